/*
 * Checks the rule functions that turn the geo service's texts, codes and JSON values into the
 * forms the program uses. The functions keep no state between calls, so the tests can run in any
 * order. Input that is blank, unknown or absent is expected to give an empty text or zero.
 */
#include "integrations/geo/NicePlanetRegras.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace zelva::geo {
namespace {

TEST(NicePlanetRegras, IsoDatesReadAsBrazilian)
{
    // Outer spaces are dropped, and a text of spaces only counts as empty.
    const struct {
        const char* iso;
        const char* br;
    } cases[] = {
        {"2024-03-05 14:30:00", "05/03/2024 14:30:00"},
        {"  2024-12-31  ", "31/12/2024"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConverteDataIsoParaBr(QString::fromLatin1(c.iso)), QString::fromLatin1(c.br)) << c.iso;
}

TEST(NicePlanetRegras, ServiceDatesBecomeMomentsOrZero)
{
    // A moment is the date value plus the time value, so a text without a time equals the date
    // alone.
    EXPECT_DOUBLE_EQ(DataDoServico(QStringLiteral("2024-03-05 14:30:00")),
                     EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 0));
    EXPECT_DOUBLE_EQ(DataDoServico(QStringLiteral("2024-03-05")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(DataDoServico(QString()), 0);
    EXPECT_EQ(DataDoServico(QStringLiteral("amanhã")), 0);
}

TEST(NicePlanetRegras, AnswerIsCutAfterItsLastBrace)
{
    // The cut goes by the last brace, not the matching one: the second text keeps " x }" and loses
    // only " y".
    const struct {
        const char* texto;
        const char* cortado;
    } cases[] = {
        {R"({"a":1}tail)", R"({"a":1})"},
        {R"({"a":{"b":2}} x } y)", R"({"a":{"b":2}} x })"},
        {"sem chave", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CortaTextoAteUltimaChave(QString::fromLatin1(c.texto)), QString::fromLatin1(c.cortado)) << c.texto;
    // Positions count from 1, which leaves 0 free to mean not found.
    EXPECT_EQ(PosicaoUltimoCaractere(QStringLiteral("a}b}"), QLatin1Char('}')), 4);
    EXPECT_EQ(PosicaoUltimoCaractere(QStringLiteral("ab"), QLatin1Char('}')), 0);
}

TEST(NicePlanetRegras, StatesAreDescribed)
{
    // One code reads differently for a request and for its monitoring, except 0; a code above 3
    // has no text.
    const struct {
        const char* codigo;
        const char* solicitacao;
        const char* monitoramento;
    } cases[] = {
        {"0", "Em Aberto", "Em Aberto"},
        {"1", "Em Análise", "Liberado"},
        {"2", "Respondida", "Alerta"},
        {"3", "Dados Insuficientes", "Bloqueado"},
        {"4", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescricaoSolicitacao(QString::fromLatin1(c.codigo)), QString::fromUtf8(c.solicitacao)) << c.codigo;
        EXPECT_EQ(DescricaoMonitoramento(QString::fromLatin1(c.codigo)), QString::fromUtf8(c.monitoramento))
            << c.codigo;
    }
}

TEST(NicePlanetRegras, JsonValuesAsTheServiceMeansThem)
{
    const QJsonObject o =
        QJsonDocument::fromJson(R"({"i":4321,"f":1.5,"s":"x","t":true,"n":null,"g":7.2e66})").object();
    EXPECT_EQ(TextoJson(o.value(QStringLiteral("i"))), QStringLiteral("4321"));
    EXPECT_EQ(TextoJson(o.value(QStringLiteral("f"))), QStringLiteral("1.5"));
    // A number too large for plain digits keeps its exponent form.
    EXPECT_EQ(TextoJson(o.value(QStringLiteral("g"))), QStringLiteral("7.2e+66"));
    EXPECT_EQ(TextoJson(o.value(QStringLiteral("s"))), QStringLiteral("x"));
    EXPECT_EQ(TextoJson(o.value(QStringLiteral("t"))), QStringLiteral("true"));
    EXPECT_EQ(TextoJson(o.value(QStringLiteral("n"))), QString());
    EXPECT_EQ(TextoJson(o.value(QStringLiteral("ausente"))), QString());
    EXPECT_EQ(MontaJsonErro(QStringLiteral("sem rede")), QStringLiteral(R"({"Erro":"sem rede"})"));
}

}  // namespace
}  // namespace zelva::geo
