#include "platform/embedded/SessionLocks.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/TestDatabase.h"

namespace zelva::embedded {
namespace {

// Two sessions of one process are told apart as two processes are: the
// lock is the session's, not the process's. It goes when let go, and names
// do not meet.
TEST(SessionLocks, OneSessionHoldsANameUntilItLetsItGo)
{
    zelva::test::TestDatabase tdb;
    const auto outra =
        tdb.login(QStringLiteral("ZELVA"), QString::fromLatin1(zelva::test::TestDatabase::kOwnerPassword));
    const QString lote = QStringLiteral("ZELVA_FIN.PAGAMENTO_ELETRONICO 5");

    auto primeira = tdb.connection().tryLock(lote);
    ASSERT_TRUE(primeira && *primeira);
    EXPECT_EQ(outra->tryLock(lote)->get(), nullptr) << "held by the first session";
    EXPECT_EQ(tdb.connection().tryLock(lote)->get(), nullptr) << "a second run of the same session";
    const auto outroLote = outra->tryLock(QStringLiteral("ZELVA_FIN.PAGAMENTO_ELETRONICO 6"));
    EXPECT_NE(outroLote->get(), nullptr) << "another name";

    primeira->reset();
    EXPECT_NE(outra->tryLock(lote)->get(), nullptr) << "let go";
    EXPECT_TRUE(QFileInfo(tdb.file() + QStringLiteral("-locks")).permissions()
                == (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
}

}  // namespace
}  // namespace zelva::embedded
