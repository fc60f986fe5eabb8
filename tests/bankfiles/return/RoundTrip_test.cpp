/*
 * Builds a small payment remittance, has it answered as a bank would and checks that the readers
 * find its items again. Each run fills a fresh ReturnFixture with the answered lines, hands its
 * form to one reader and walks Q_Retorno from the first row. The item numbers written in the
 * records come back as title numbers through the fixture's database, so the remittance and that
 * database have to agree. One item is refused on purpose, which shows that a rejection keeps its
 * row.
 */
#include <gtest/gtest.h>

#include "bankfiles/return/ReturnFixture.h"
#include "bankfiles/return/RetornoBuilder.h"
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"

namespace zelva::test {
namespace {

// Starts from 240 blanks and overwrites, so a position left out stays blank. The length holds as
// long as each text ends by position 240; a longer one would make the record grow. Positions count
// from 1: {8, "3"} lands at index 7.
QString registro(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(240, u' ');
    for (const auto& [posicao, texto] : campos)
        l.replace(posicao - 1, texto.size(), texto);
    return l;
}

// Pads but never cuts: a number wider than w comes out whole and runs into the next field. Amounts
// are written in cents, so n(150075, 15) is read back as 1500.75.
QString n(qint64 v, int w) { return QString::number(v).rightJustified(w, u'0'); }

// A payment remittance as the CNAB 240 writers lay it out: the item number
// in the "seu número" of each payment record, zero-filled to its 20 places;
// the trailers count the records of their lote and of the file.
QStringList remessa(const QString& banco)
{
    // The counts in the trailers have to follow any record added here: 5 and 6 for the lotes,
    // their own header and trailer included, and 13 in all, which is 5 + 6 plus the file's header
    // and trailer.
    const QString h = banco;
    return {
        registro({{1, h}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, "11222333000181"}, {143, "1"}, {144, "17032025"}}),
        registro({{1, h}, {4, "0001"}, {8, "1"}, {9, "C"}, {10, "20"}, {12, "01"}, {14, "045"}}),
        registro({{1, h}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "A"}, {15, "0"}, {18, "000"}, {21, "341"}, {24, "01234"},
                  {29, "5"}, {30, "000000123456"}, {42, "7"}, {44, "FORNECEDOR ALFA LTDA"}, {74, n(101, 20)},
                  {94, "10032025"}, {102, "BRL"}, {120, n(150075, 15)}, {155, "00000000"}, {163, n(0, 15)}}),
        registro({{1, h}, {4, "0001"}, {8, "3"}, {9, "00002"}, {14, "B"}}),
        registro({{1, h}, {4, "0001"}, {8, "3"}, {9, "00003"}, {14, "A"}, {15, "0"}, {18, "000"}, {21, "001"}, {24, "00456"},
                  {29, "X"}, {30, "000000009876"}, {42, "0"}, {44, "DISTRIBUIDORA"}, {74, n(102, 20)}, {94, "12032025"},
                  {102, "BRL"}, {120, n(25000, 15)}, {155, "00000000"}, {163, n(0, 15)}}),
        registro({{1, h}, {4, "0001"}, {8, "5"}, {18, n(5, 6)}}),
        registro({{1, h}, {4, "0002"}, {8, "1"}, {9, "C"}, {10, "20"}, {12, "31"}, {14, "045"}}),
        registro({{1, h}, {4, "0002"}, {8, "3"}, {9, "00001"}, {14, "J"}, {15, "0"}, {18, "0019" + QString(40, u'1')},
                  {62, "CONCESSIONARIA ENERGIA"}, {92, "20032025"}, {100, n(98765, 15)}, {145, "20032025"},
                  {153, n(98765, 15)}, {183, n(105, 20)}}),
        registro({{1, h}, {4, "0002"}, {8, "3"}, {9, "00002"}, {14, "J"}, {15, " "}, {18, "52"}, {20, "2"},
                  {21, n(11222333000181, 15)}}),
        registro({{1, h}, {4, "0002"}, {8, "3"}, {9, "00003"}, {14, "O"}, {15, "0"}, {18, "104" + QString(41, u'8')},
                  {62, "SANEAMENTO BASICO"}, {92, "26032025"}, {100, "26032025"}, {108, n(7010, 15)}, {123, n(106, 20)}}),
        registro({{1, h}, {4, "0002"}, {8, "3"}, {9, "00004"}, {14, "N"}, {15, "0"}, {18, n(108, 20)},
                  {58, "RECEITA FEDERAL DARF"}, {88, "28032025"}, {96, n(123456, 15)}}),
        registro({{1, h}, {4, "0002"}, {8, "5"}, {18, n(6, 6)}}),
        registro({{1, h}, {4, "9999"}, {8, "9"}, {18, n(2, 6)}, {24, n(13, 6)}}),
    };
}

TEST(RoundTrip, EveryItemOfARemittanceIsFoundInItsReturn)
{
    using Reader = void (*)(TF_Processar_Retorno*&);
    struct Case {
        const char* name;
        Reader reader;
        const char* banco;
    } cases[] = {
        {"BradescoCNAB240", retorno::ProcessarRetornoBradescoCNAB240, "237"},
        {"CNAB240", retorno::ProcessarRetornoCNAB240, "104"},
        {"Brasil", retorno::ProcessarRetornoBrasil, "001"},
        {"REAL", retorno::ProcessarRetornoREAL, "356"},
        {"Santander", retorno::ProcessarRetornoSantander, "033"},
    };
    // The titles of items 101, 102, 105, 106 and 108, in the order of their records. Segment B and
    // the J-52 carry no item and must add no row.
    const QStringList titulos{"5001", "5002", "5005", "5006", "5008"};
    for (const Case& c : cases) {
        ReturnFixture f;
        f.linhas(retornoDaRemessa(remessa(QLatin1String(c.banco)), [](const QString& linha) {
            // The bank rejects item 102, pays the rest.
            return linha.mid(73, 20).endsWith(QLatin1String("102")) ? RespostaBanco{QStringLiteral("AG"), {}}
                                                                     : RespostaBanco{};
        }));
        // The readers take the pointer by reference, so it needs a variable of its own; the result
        // of get() would not bind.
        TF_Processar_Retorno* form = f.form.get();
        c.reader(form);
        TQuery& q = f.form->Q_Retorno;
        QStringList found, situacoes;
        for (q.First(); !q.Eof(); q.Next()) {
            found << q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
            situacoes << q.FieldByName(QStringLiteral("SITUACAO")).AsString();
        }
        EXPECT_EQ(found, titulos) << c.name;
        EXPECT_EQ(situacoes, QStringList({"OK", "REJEITADO", "OK", "OK", "OK"})) << c.name;
        // Moves to the row the next two checks read. A failed ASSERT leaves the whole test, the
        // readers still to come included.
        ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_TITULO"), {QStringLiteral("5001")})) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_PAGAMENTO")).AsString(), QStringLiteral("1500.75")) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsString(), QStringLiteral("10/03/2025")) << c.name;
    }
}

}  // namespace
}  // namespace zelva::test
