#include "platform/device/FiscalDevice.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/RecordingFiscalDevice.h"

namespace zelva::device {
namespace {

// What a manager's routine does with the device in charge: it asks, and
// reads the answer's fields.
QString satStatus(const QString& session)
{
    // Field 0 is the session number, so the code and its text are fields 1 and 2. value() gives an
    // empty string when the answer is shorter.
    const QStringList fields = answerFields(CurrentFiscalDevice().execute(QStringLiteral("ConsultarSAT"), {session}));
    return fields.value(1) + u' ' + fields.value(2);
}

TEST(FiscalDevice, TheRecordingFakeAnswersAsScriptedAndRecordsEachCommand)
{
    EXPECT_THROW((void)CurrentFiscalDevice(), DeviceError);
    test::RecordingFiscalDevice sat;
    sat.answer(QStringLiteral("ConsultarSAT"), QStringLiteral("123456|08000|SAT em operação||"));
    // Scripted for the same command as the answer above, so order matters: the first call is
    // answered and the second fails.
    sat.fail(QStringLiteral("ConsultarSAT"), QStringLiteral("porta USB desconectada"));

    EXPECT_EQ(satStatus(QStringLiteral("123456")), QStringLiteral("08000 SAT em operação"));
    // Empty fields at the end are kept: "1|2||" has four.
    EXPECT_EQ(answerFields(QStringLiteral("1|2||")), (QStringList{"1", "2", "", ""}));
    try {
        (void)satStatus(QStringLiteral("123457"));
        FAIL() << "the scripted failure did not come";
    } catch (const DeviceError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("SAT de teste: porta USB desconectada"));
    }
    try {
        (void)CurrentFiscalDevice().execute(QStringLiteral("EnviarDadosVenda"), {QStringLiteral("123458"), QStringLiteral("<CFe/>")});
        FAIL() << "an unscripted command was answered";
    } catch (const DeviceError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("SAT de teste: nenhuma resposta prevista para EnviarDadosVenda"));
    }
    // Failed and unscripted commands are recorded too, making three. ASSERT guards the indexing
    // below.
    ASSERT_EQ(sat.calls.size(), 3u);
    EXPECT_EQ(sat.calls[0].command, QStringLiteral("ConsultarSAT"));
    EXPECT_EQ(sat.calls[2].arguments, (QStringList{"123458", "<CFe/>"}));
}

}  // namespace
}  // namespace zelva::device
