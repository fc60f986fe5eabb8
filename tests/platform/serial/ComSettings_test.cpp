/*
 * Checks how a reader's database row turns into port settings, how a port name turns into a Linux
 * device, and how PacketFraming cuts a byte stream into packets. AplicaParametrosLeitor takes the
 * form's settings as the base and returns a new set with the row's values laid over them.
 * PacketFraming keeps unfinished bytes between calls to Add, so the framing tests feed one object
 * piece by piece and the order of the pieces matters.
 */
#include "platform/serial/ComSettings.h"

#include <gtest/gtest.h>

#include "platform/serial/PacketFraming.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

// A row with every reader column, the others as given.
ParametrosLeitor linha(QVariant velocidade, QVariant dados, QVariant parada, QVariant paridade, QVariant fluxo)
{
    return {q("COM3"), std::move(velocidade), std::move(dados), std::move(parada), std::move(paridade), std::move(fluxo)};
}

TEST(ComSettings, AplicaParametrosLeitor)
{
    // The form's values differ from the first row's, so each one checked below shows that the row
    // won.
    TComSettings forma;
    forma.Port = q("COM2");
    forma.BaudRate = 9600;
    forma.DataBits = 8;
    forma.FlowControl = TFlowControl::fcHardware;

    const TComSettings s = AplicaParametrosLeitor(forma, linha(19200, 7, 1, q("Par"), q("Software")));
    EXPECT_EQ(s.Port, q("COM3"));
    EXPECT_EQ(s.BaudRate, 19200);
    EXPECT_EQ(s.DataBits, 7);
    EXPECT_EQ(s.StopBits, TStopBits::sbOneStopBit);
    EXPECT_EQ(s.Parity, TParityBits::prEven);
    EXPECT_EQ(s.FlowControl, TFlowControl::fcSoftware);

    // Values the table does not know keep the form's speed, data bits and
    // flow, and give two stop bits and space parity.
    const TComSettings outros = AplicaParametrosLeitor(forma, linha(115200, 9, 3, q("Qualquer"), q("RTS")));
    EXPECT_EQ(outros.BaudRate, 9600);
    EXPECT_EQ(outros.DataBits, 8);
    EXPECT_EQ(outros.StopBits, TStopBits::sbTwoStopBits);
    EXPECT_EQ(outros.Parity, TParityBits::prSpace);
    EXPECT_EQ(outros.FlowControl, TFlowControl::fcHardware);

    // Only 1 and 1.5 are told apart: 2, an unknown number and a null column all end in two stop
    // bits.
    struct Parada { QVariant valor; TStopBits esperado; } paradas[] = {
        {1, TStopBits::sbOneStopBit}, {1.5, TStopBits::sbOne5StopBits}, {2, TStopBits::sbTwoStopBits},
        {QVariant(), TStopBits::sbTwoStopBits}};
    for (const auto& p : paradas)
        EXPECT_EQ(AplicaParametrosLeitor(forma, linha(9600, 8, p.valor, q("Nenhum"), q("Nenhum"))).StopBits, p.esperado)
            << p.valor.toString().toStdString();
    struct Paridade { const char* texto; TParityBits esperado; } paridades[] = {
        {"Nenhum", TParityBits::prNone}, {"Ímpar", TParityBits::prOdd}, {"Marca", TParityBits::prMark}};
    for (const auto& p : paridades)
        EXPECT_EQ(AplicaParametrosLeitor(forma, linha(9600, 8, 1, q(p.texto), q("Nenhum"))).Parity, p.esperado) << p.texto;
    // Nenhum is a known value and turns the flow control off; an unknown one would have left the
    // form's fcHardware.
    EXPECT_EQ(AplicaParametrosLeitor(forma, linha(2400, 5, 1, q("Nenhum"), q("Nenhum"))).FlowControl, TFlowControl::fcNone);
    EXPECT_EQ(AplicaParametrosLeitor(forma, linha(2400, 5, 1, q("Nenhum"), q("Hardware"))).DataBits, 5);
}

TEST(ComSettings, DispositivoSerial)
{
    // COM ports count from 1 and ttyS devices from 0, so COM12 is ttyS11. Case does not matter.
    EXPECT_EQ(DispositivoSerial(q("COM1")), q("/dev/ttyS0"));
    EXPECT_EQ(DispositivoSerial(q("com2")), q("/dev/ttyS1"));
    EXPECT_EQ(DispositivoSerial(q("COM12")), q("/dev/ttyS11"));
    // Other names pass through with the blanks around them cut. COM0 does too, as it has no ttyS
    // number below it.
    EXPECT_EQ(DispositivoSerial(q("ttyUSB0")), q("ttyUSB0"));
    EXPECT_EQ(DispositivoSerial(q(" /dev/pts/4 ")), q("/dev/pts/4"));
    EXPECT_EQ(DispositivoSerial(q("COM0")), q("COM0"));
}

std::vector<QByteArray> pedacos(PacketFraming& f, std::initializer_list<const char*> partes)
{
    // Gathers the packets of all the pieces in order of arrival. What the last piece leaves
    // unfinished stays in f for the next call.
    std::vector<QByteArray> todos;
    for (const char* p : partes)
        for (QByteArray& pacote : f.Add(QByteArray(p)))
            todos.push_back(std::move(pacote));
    return todos;
}

TEST(PacketFraming, StopStringOnly)
{
    PacketFraming f(QByteArray(), QByteArrayLiteral("\r\n"));
    // A code in pieces, two codes in one piece, a stop string split in two.
    EXPECT_EQ(pedacos(f, {"2379", "5999\r", "\n8364\r\n83", "65\r\n"}),
              (std::vector<QByteArray>{"23795999", "8364", "8365"}));
    // A stop string with nothing before it gives an empty packet, not none.
    EXPECT_EQ(pedacos(f, {"\r\n"}), (std::vector<QByteArray>{""}));
    EXPECT_TRUE(pedacos(f, {"sem fim"}).empty());
    // Without Clear the next packet would be "sem fimabc".
    f.Clear();
    EXPECT_EQ(pedacos(f, {"abc\r\n"}), (std::vector<QByteArray>{"abc"}));
}

TEST(PacketFraming, StartAndStopStrings)
{
    // The cheque reader's framing: STX "<" ... ":" ETX.
    PacketFraming f(QByteArrayLiteral("\x02<"), QByteArrayLiteral(":\x03"));
    // Bytes outside a frame, here ruído and lixo, are dropped, and the start string may itself be
    // split between pieces. Inside a frame a lone "<" is data.
    EXPECT_EQ(pedacos(f, {"ruído\x02", "<12345678<0180001", "23>123456789012:\x03lixo\x02<9:\x03"}),
              (std::vector<QByteArray>{"12345678<018000123>123456789012", "9"}));
}

TEST(PacketFraming, RunawayStreamIsDropped)
{
    PacketFraming f(QByteArray(), QByteArrayLiteral("\r\n"));
    // One byte over the limit with no stop string empties the buffer, so the 42 that follows comes
    // out without the ones before it.
    EXPECT_TRUE(f.Add(QByteArray(PacketFraming::kMaximoPendente + 1, '1')).empty());
    EXPECT_EQ(pedacos(f, {"42\r\n"}), (std::vector<QByteArray>{"42"}));
}

}  // namespace
}  // namespace zelva
