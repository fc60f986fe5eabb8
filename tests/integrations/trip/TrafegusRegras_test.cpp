/*
 * Pins the text helpers that shape what is sent to Trafegus: the address line, the date format,
 * the decimal separator, the registry body and the indented JSON writer. The tests compare exact
 * text, so a change in spacing, key order or escaping fails here, with no database or server
 * involved.
 */
#include "integrations/trip/TrafegusRegras.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace zelva::integracao {
namespace {

TEST(TrafegusRegras, PlaceStreetKeepsTheNumberWithinFifty)
{
    // The rows fit a cut in two steps: down to 49 characters, then, if address, comma and number
    // still pass 50, as many characters less as the number has. So 60 goes to 49 and then 45,
    // while 48 goes to 44 and ends at 49 in all. With 45 the total is exactly 50 and nothing is
    // cut.
    const struct {
        int tamanho;
        const char* numero;
        int tamanhoRua;  // of the address kept before the comma
    } cases[] = {
        {48, "1234", 44}, {60, "1234", 45}, {45, "1234", 45}, {46, "1234", 42}, {30, "", 30}, {80, "", 49},
    };
    for (const auto& c : cases) {
        QString rua;
        for (int i = 0; i < c.tamanho; ++i)
            rua += QChar(u'a' + i % 26);
        const QString numero = QString::fromLatin1(c.numero);
        // The blanks around the address must not count towards its length, and the comma stays
        // even when the number is empty.
        EXPECT_EQ(EnderecoLocal(QStringLiteral("  ") + rua + QStringLiteral(" "), numero).toStdString(),
                  (rua.left(c.tamanhoRua) + QLatin1Char(',') + numero).toStdString())
            << c.tamanho << " " << c.numero;
    }
}

TEST(TrafegusRegras, DatesCarryMillisecondsAndTheOffset)
{
    const QDate dia(2026, 3, 4);
    const QTime hora(10, 20, 30, 45);
    // Offsets are given in seconds: 5 * 3600 + 1800 is 19800, written +05:30. The 45 milliseconds
    // are padded to 045, and plain UTC ends in Z.
    EXPECT_EQ(DataIso8601(QDateTime(dia, hora, Qt::OffsetFromUTC, -3 * 3600)),
              QStringLiteral("2026-03-04T10:20:30.045-03:00"));
    EXPECT_EQ(DataIso8601(QDateTime(dia, hora, Qt::OffsetFromUTC, 5 * 3600 + 1800)),
              QStringLiteral("2026-03-04T10:20:30.045+05:30"));
    EXPECT_EQ(DataIso8601(QDateTime(dia, hora, Qt::UTC)), QStringLiteral("2026-03-04T10:20:30.045Z"));
}

TEST(TrafegusRegras, RegionalTextTakesAPoint)
{
    EXPECT_EQ(ComPonto(QStringLiteral("4250,50")), QStringLiteral("4250.50"));
    // Only the first comma is replaced; a second one stays as it was.
    EXPECT_EQ(ComPonto(QStringLiteral("1,2,3")), QStringLiteral("1.2,3"));
    EXPECT_EQ(ComPonto(QStringLiteral("10")), QStringLiteral("10"));
}

TEST(TrafegusRegras, RegistryBodyIsCompactStrings)
{
    // A null QString is written as "", not as a JSON null, and the pairs keep the order in which
    // they were given.
    EXPECT_EQ(CorpoCadastro(QStringLiteral("veiculo"), {{QStringLiteral("placa"), QStringLiteral("ABC1D23")},
                                                        {QStringLiteral("tipo_veiculo"), QString()}}),
              QStringLiteral(R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":""}]})"));
    EXPECT_EQ(CorpoCadastro(QStringLiteral("motorista"), {{QStringLiteral("nome"), QStringLiteral("Zé \"Boné\"")}}),
              QStringLiteral(R"({"motorista":[{"nome":"Zé \"Boné\""}]})"));
    EXPECT_EQ(CorpoCadastro(QStringLiteral("x"), {{QStringLiteral("a\\b"), QStringLiteral("l1\nl2\t\x01")}}),
              QStringLiteral(R"({"x":[{"a\\b":"l1\nl2\t\u0001"}]})"));
}

TEST(TrafegusRegras, IndentedWriterUsesTwoBlanksALevel)
{
    // The argument turns indentation on. Closing calls mirror the opening ones in reverse, and a
    // list or object closed while empty stays on one line, as "vazia" and "o" show.
    EscritorJson json(true);
    json.abreObjeto();
    json.abreLista(QStringLiteral("viagem"));
    json.abreObjeto();
    json.valor(QStringLiteral("a"), QStringLiteral("1"));
    json.abreLista(QStringLiteral("vazia"));
    json.fechaLista();
    json.abreObjeto(QStringLiteral("o"));
    json.fechaObjeto();
    json.fechaObjeto();
    json.fechaLista();
    json.fechaObjeto();
    EXPECT_EQ(json.texto().toStdString(),
              "{\n"
              "  \"viagem\": [\n"
              "    {\n"
              "      \"a\": \"1\",\n"
              "      \"vazia\": [],\n"
              "      \"o\": {}\n"
              "    }\n"
              "  ]\n"
              "}");
}

}  // namespace
}  // namespace zelva::integracao
