/*
 * Checks the rules behind the Apisul trip message by direct calls, with no form, database or
 * server: the departure with its zone, the cargo value read from text, the message lines, the
 * identity text and the vehicle class. The first two run over tables and stream the input text
 * into each failure, so a broken row names itself.
 */
#include "integrations/trip/ApisulRegras.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/xml/XmlBuilder.h"

namespace zelva::integracao {
namespace {

TEST(ApisulRegras, TheStartTakesTheStateZoneWhenItIsAnOffset)
{
    const QDate dia(2026, 12, 16);
    // The 400 ms must be dropped: QTime equality counts milliseconds, so a start that kept them
    // would not equal 07:30:15.
    const QTime hora(7, 30, 15, 400);
    // A signed hh:mm text is an offset: "+01:30" gives 3600 + 1800 = 5400 seconds. "-3" or a place
    // name falls back to local time.
    const struct {
        const char* fuso;
        int desvio;  // seconds from UTC; INT_MIN: the workstation's zone
    } cases[] = {{"-03:00", -3 * 3600}, {"-04:00", -4 * 3600}, {"+01:30", 5400},
                 {"", INT_MIN},         {"Brasília", INT_MIN}, {"-3", INT_MIN}};
    for (const auto& c : cases) {
        const auto inicio = InicioViagemSMP(dia, hora, QString::fromUtf8(c.fuso));
        ASSERT_TRUE(inicio) << c.fuso;
        EXPECT_EQ(inicio->date(), dia) << c.fuso;
        EXPECT_EQ(inicio->time(), QTime(7, 30, 15)) << c.fuso;
        if (c.desvio == INT_MIN)
            EXPECT_EQ(inicio->timeSpec(), Qt::LocalTime) << c.fuso;
        else
            EXPECT_EQ(inicio->offsetFromUtc(), c.desvio) << c.fuso;
    }
    EXPECT_EQ(xml::XmlBuilder::dateTimeText(*InicioViagemSMP(dia, hora, QStringLiteral("-03:00"))),
              QStringLiteral("2026-12-16T07:30:15-03:00"));
    EXPECT_FALSE(InicioViagemSMP(QDate(), hora, QStringLiteral("-03:00")));
}

TEST(ApisulRegras, TheCargoValueIsTheDecimalOfItsText)
{
    const struct {
        const char* texto;
        const char* valor;
    } cases[] = {{"1234,5", "1234.5"}, {"1234.5", "1234.5"}, {"8694,36", "8694.36"}, {"", "0"}, {" 7 ", "7"}};
    for (const auto& c : cases)
        EXPECT_EQ(ValorCargaSMP(QString::fromUtf8(c.texto)).toString(), QLatin1String(c.valor)) << c.texto;
    // A thousands point beside a decimal comma is refused, not guessed at, though "1234,5" and
    // "1234.5" both give 1234.5.
    EXPECT_THROW((void)ValorCargaSMP(QStringLiteral("1.234,5")), EConvertError);
}

TEST(ApisulRegras, MessagesAndIdentity)
{
    // The flag true puts "Mensagem: " before the text; false leaves it out.
    EXPECT_EQ(LinhaMensagemSMP(12, QStringLiteral("Placa inválida"), true),
              QStringLiteral("Código: 12 - Mensagem: Placa inválida"));
    EXPECT_EQ(LinhaMensagemSMP(1, QStringLiteral("SMP cadastrada"), false),
              QStringLiteral("Código: 1 - SMP cadastrada"));
    EXPECT_EQ(IdentidadeSMP(1234, 2024), QStringLiteral("1234/2024"));
    EXPECT_EQ(ClassificacaoVeiculoSMP(QStringLiteral("PLACA_VEICULO")), 1);
    EXPECT_EQ(ClassificacaoVeiculoSMP(QStringLiteral("PLACA_CARRETA2")), 2);
}

}  // namespace
}  // namespace zelva::integracao
