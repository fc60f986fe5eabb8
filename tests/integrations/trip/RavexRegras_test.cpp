/*
 * Checks the rules for talking to the service one function at a time, from tables of inputs and
 * expected results, with no screen or database: sorting an answer, writing numbers and dates,
 * building the confirmation body, and reading plates and distances. The functions are called with
 * plain values and share no state, so the tests can run in any order.
 */
#include "integrations/trip/RavexRegras.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace zelva::integracao {
namespace {

TEST(RavexRegras, AnswersAreSortedBySuccessAndShape)
{
    // Success needs status 200 and an object with a "success" of true or the lower-case text
    // "true", which may lie in an inner object; "True" and status 201 do not count. With status
    // 200, valid JSON that is not an object, such as 12, null or an array, is Erro, while text
    // that is not JSON, even an empty one, is Outra.
    const struct {
        int status;
        const char* texto;
        RespostaRavex esperada;
    } cases[] = {
        {200, R"({"success": true, "data": 123})", RespostaRavex::Sucesso},
        {200, R"({"success": "true", "data": 5})", RespostaRavex::Sucesso},
        {200, R"({"resultado": {"success": true}})", RespostaRavex::Sucesso},
        {200, R"({"success": false, "message": "duplicado"})", RespostaRavex::Outra},
        {200, R"({"success": "True"})", RespostaRavex::Outra},
        {200, R"({"data": 1})", RespostaRavex::Outra},
        {201, R"({"success": true})", RespostaRavex::Outra},
        {404, R"({"success": true})", RespostaRavex::Outra},
        {200, "Serviço indisponível", RespostaRavex::Outra},
        {200, "", RespostaRavex::Outra},
        {200, "<html><body>erro</body></html>", RespostaRavex::Outra},
        {200, R"([{"success": true}])", RespostaRavex::Erro},
        {200, "true", RespostaRavex::Erro},
        {200, "12", RespostaRavex::Erro},
        {200, R"("pronto")", RespostaRavex::Erro},
        {200, "null", RespostaRavex::Erro},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassificaRespostaRavex(c.status, QString::fromUtf8(c.texto)), c.esperada)
            << c.status << " " << c.texto;
}

TEST(RavexRegras, RegionalTextHasTheDigitsAndADecimalComma)
{
    // Zeros at the end of the fraction go, and the comma goes with them if nothing is left:
    // 7500.500 gives "7500,5" and 27000.000 gives "27000". Thousands are not separated.
    const struct {
        const char* numero;
        const char* texto;
    } cases[] = {
        {"7500.500", "7500,5"}, {"90", "90"},     {"27000.000", "27000"},       {"-0.250", "-0,25"},
        {"0.0000", "0"},        {"5003", "5003"}, {"1234567.89", "1234567,89"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextoRegional(Decimal::fromString(QString::fromLatin1(c.numero))).toStdString(), c.texto) << c.numero;
}

TEST(RavexRegras, DatesAreTheUtcInstant)
{
    // The offset is taken off and may change the day: 21:30 at three hours behind UTC is 00:30 on
    // the 16th, at two hours ahead it is 19:30 on the 15th. The 7 milliseconds are padded to
    // "007".
    const QDate dia(2026, 12, 15);
    const QTime hora(21, 30, 5, 7);
    EXPECT_EQ(DataUtcIso8601(QDateTime(dia, hora, Qt::OffsetFromUTC, -3 * 3600)),
              QStringLiteral("2026-12-16T00:30:05.007Z"));
    EXPECT_EQ(DataUtcIso8601(QDateTime(dia, hora, Qt::OffsetFromUTC, 2 * 3600)),
              QStringLiteral("2026-12-15T19:30:05.007Z"));
    EXPECT_EQ(DataUtcIso8601(QDateTime(dia, hora, Qt::UTC)), QStringLiteral("2026-12-15T21:30:05.007Z"));
}

TEST(RavexRegras, EachRouteOfTheConfirmationIsAnObjectOfItsOwn)
{
    // Points are gathered by route even when another route stands between them, as POI-9 of R-78
    // does here, and keep their order within the route. No points give an empty array. The body is
    // compared as text, so its compact form counts too.
    const struct {
        std::vector<PontoRota> pontos;
        const char* corpo;
    } cases[] = {
        {{{"R-77", "POI-1"}, {"R-77", "POI-2"}, {"R-77", "POI-3"}},
         R"([{"idRoute":"R-77","pois":["POI-1","POI-2","POI-3"]}])"},
        {{{"R-77", "POI-1"}, {"R-78", "POI-9"}, {"R-77", "POI-2"}},
         R"([{"idRoute":"R-77","pois":["POI-1","POI-2"]},{"idRoute":"R-78","pois":["POI-9"]}])"},
        {{}, "[]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorpoConfirmacaoCarregamento(c.pontos).toStdString(), c.corpo) << c.corpo;
}

TEST(RavexRegras, PlatesAreComparedWithoutHyphensAndBlanks)
{
    // The last spelling has blanks at both ends and around the hyphen, so trimming the ends alone
    // would not be enough.
    for (const char* placa : {"QRS-2J34", "QRS 2J34", "QRS2J34", " QRS - 2J34 "})
        EXPECT_EQ(PlacaSemSeparadores(QString::fromLatin1(placa)), QStringLiteral("QRS2J34")) << placa;
}

TEST(RavexRegras, MetresBecomeKilometres)
{
    // Both a point and a comma are read as the decimal mark, and blanks around the number are
    // ignored: " 800 " divided by 1000 is 0.8.
    const struct {
        const char* metros;
        const char* km;
    } cases[] = {
        {"12345", "12.345"}, {"12345.6", "12.3456"}, {"12345,5", "12.3455"}, {"0", "0"}, {" 800 ", "0.8"},
    };
    for (const auto& c : cases) {
        const auto km = QuilometrosDeMetros(QString::fromLatin1(c.metros));
        // Has to be an ASSERT, since the next line reads the value and must not be reached without
        // one.
        ASSERT_TRUE(km) << c.metros;
        // Normalizing removes zeros at the end, so the text does not depend on the scale the
        // division leaves.
        EXPECT_EQ(km->normalized().toString().toStdString(), c.km) << c.metros;
    }
    // What is not a plain decimal number gives no value instead of 0, which would pass for a real
    // distance. The exponent form "1e4" is refused as well.
    for (const char* invalido : {"", "doze", "1e4", "12.3.4"})
        EXPECT_FALSE(QuilometrosDeMetros(QString::fromLatin1(invalido))) << invalido;
}

}  // namespace
}  // namespace zelva::integracao
