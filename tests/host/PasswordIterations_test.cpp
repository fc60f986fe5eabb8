#include <gtest/gtest.h>

#include <QProcess>

#include "platform/embedded/PasswordHash.h"
#include "support/TestDatabase.h"

namespace zelva::host {
namespace {

// The test programs hash with fewer iterations; the host of an installation
// that names none makes a user's hash anew at production's count when the
// user logs in with an older one.
TEST(HostPasswords, AnInstallationWithoutTheSettingHashesAtProductionsCount)
{
    test::TestDatabase db(QString(), true);
    const QString demoIterations = QStringLiteral("SELECT ITERATIONS FROM SYS.USER$ WHERE NAME = 'DEMO'");
    ASSERT_LT(db.value(demoIterations).toInt(), embedded::kPasswordIterations);

    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ZELVA_DATABASE_PASSWORD_ITERATIONS"));
    env.insert(QStringLiteral("ZELVA_PASSWORD"), QStringLiteral("demo"));
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(
        QStringLiteral(ZELVA_BIN_DIR "/zelva-host"),
        {QStringLiteral("--db"), db.file(), QStringLiteral("--lib"), QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so"),
         QStringLiteral("sql"), QStringLiteral("select 1 from dual")});
    ASSERT_TRUE(host.waitForFinished(120000));
    ASSERT_EQ(host.exitCode(), 0) << host.readAll().toStdString();
    EXPECT_EQ(db.value(demoIterations), QStringLiteral("600000"));
}

}  // namespace
}  // namespace zelva::host
