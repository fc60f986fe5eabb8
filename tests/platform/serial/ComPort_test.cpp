/*
 * Runs the serial port component against a pseudo-terminal, a missing device and its own setup
 * dialog. In the first test bytes go from the terminal's master end through TComPort to a
 * TComDataPacket, which cuts them at the stop string, while a TComLed follows the open state.
 * Packet and lamp are attached to the port before it opens, so they see the whole session. The
 * dialog test answers the form from a script, with no user.
 */
#include "platform/serial/ComPort.h"

#include <QComboBox>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/PseudoTerminal.h"

namespace zelva {
namespace {

// A pseudo-terminal as the device: what its master end writes arrives
// through QSerialPort on the slave, cut into packets.
TEST(ComPort, PacketsFromAPseudoTerminal)
{
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    TComPort porta;
    porta.Settings.Port = pty.slave();
    int aberturas = 0;
    int fechamentos = 0;
    porta.OnAfterOpen = [&](TComPort&) { ++aberturas; };
    porta.OnAfterClose = [&](TComPort&) { ++fechamentos; };
    TComDataPacket pacote;
    pacote.Framing.StopString = QByteArrayLiteral("\r\n");
    pacote.SetComPort(&porta);
    QStringList recebidos;
    pacote.OnPacket = [&](TComDataPacket&, const QString& p) { recebidos << p; };
    TComLed lampada;
    lampada.SetComPort(&porta);
    QList<bool> estados;
    lampada.OnChange = [&](TComLed&, bool ligado) { estados << ligado; };

    porta.Open();
    EXPECT_TRUE(porta.Connected());
    EXPECT_TRUE(lampada.State());
    // This piece has no stop string, so no packet may come of it yet: its 19 digits wait for the
    // next 25 and come out as one code of 44.
    ASSERT_TRUE(pty.write(QByteArrayLiteral("2379599990000123456")));
    ASSERT_TRUE(pty.write(QByteArrayLiteral("1234567890123456789012345\r\nÇ\r\n")));
    // QSerialPort delivers through the event loop, which qWaitFor keeps running; it returns as
    // soon as both packets are in, or fails after 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recebidos.size() == 2; }, 10000)) << recebidos.join(u'|').toStdString();
    EXPECT_EQ(recebidos[0], QStringLiteral("23795999900001234561234567890123456789012345"));
    EXPECT_EQ(recebidos[1].size(), 2);  // Ç in UTF-8 is two bytes of the ANSI code page

    porta.Close();
    EXPECT_FALSE(porta.Connected());
    EXPECT_FALSE(lampada.State());
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(fechamentos, 1);
    // One change for the opening and one for the closing; attaching the lamp to a closed port
    // reports nothing.
    EXPECT_EQ(estados, (QList<bool>{true, false}));
}

TEST(ComPort, OpenFailureNamesThePort)
{
    TComPort porta;
    porta.Settings.Port = QStringLiteral("/dev/zelva-sem-porta");
    try {
        porta.Open();
        ADD_FAILURE() << "opened a missing device";
    } catch (const Exception& e) {
        // The message has to carry the port as it was set, so that the user can tell which device
        // failed.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("/dev/zelva-sem-porta"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(porta.Connected());
}

TEST(ComPort, SetupDialogKeepsTheChoice)
{
    TComPort porta;
    porta.Settings.Port = QStringLiteral("COM2");
    ScriptedResponder responder;
    // The scope has to be in place before the dialog is shown, for the script to answer it. The
    // two expected forms serve the two calls below in order: the first is confirmed, the second
    // cancelled.
    DialogResponderScope scope(responder);
    responder.expectForm(QStringLiteral("TComPortSetup"), [](QDialog& d) {
        // The boxes are found by object name, so these names have to match the dialog's.
        d.findChild<QComboBox*>(QStringLiteral("cbPorta"))->setCurrentText(QStringLiteral("ttyUSB0"));
        d.findChild<QComboBox*>(QStringLiteral("cbVelocidade"))->setCurrentText(QStringLiteral("4800"));
        d.findChild<QComboBox*>(QStringLiteral("cbBitsDados"))->setCurrentText(QStringLiteral("7"));
        d.findChild<QComboBox*>(QStringLiteral("cbParidade"))->setCurrentText(QStringLiteral("Par"));
        d.findChild<QComboBox*>(QStringLiteral("cbControleFluxo"))->setCurrentText(QStringLiteral("Software"));
        return mrOk;
    });
    responder.expectForm(QStringLiteral("TComPortSetup"), mrCancel);
    EXPECT_TRUE(porta.ShowSetupDialog());
    EXPECT_EQ(porta.Settings.Port, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(porta.Settings.BaudRate, 4800);
    EXPECT_EQ(porta.Settings.DataBits, 7);
    EXPECT_EQ(porta.Settings.Parity, TParityBits::prEven);
    EXPECT_EQ(porta.Settings.FlowControl, TFlowControl::fcSoftware);
    // Cancel keeps what there was.
    EXPECT_FALSE(porta.ShowSetupDialog());
    EXPECT_EQ(porta.Settings.BaudRate, 4800);
    // Also fails if an expected dialog was never shown.
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

}  // namespace
}  // namespace zelva
