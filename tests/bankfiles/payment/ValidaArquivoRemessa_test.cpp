/*
 * Checks remittance files built in memory, without touching the disk. Small builders make the
 * lines of each bank layout, with() and without() damage them, and walk() passes them to
 * VerificaLinhasRemessa together with the writer's counters. The messages collected through the
 * callback must match in text and order. The cases fix the sequence of checks: line lengths, first
 * records, trailer, counts, total. A wrong length lets the later checks run, a wrong first record
 * ends them, and a column that is no number throws EConvertError.
 */
#include "bankfiles/payment/ValidaArquivoRemessa.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// The two-line messages break with a carriage return alone, without a line feed, and the
// comparison is exact.
const QString CR = QStringLiteral("\r");

// A line of the given length with texts placed at 1-based positions.
QString line(int length, std::initializer_list<std::pair<int, const char*>> fields = {}, QChar fill = u' ')
{
    // Each value replaces as many characters as it has, so the line keeps its length as long as
    // the value ends inside it; one running past the end would make the line longer. Sizes count
    // characters, not UTF-8 bytes.
    QString text(length, fill);
    for (const auto& [from, value] : fields) {
        const QString v = QString::fromUtf8(value);
        text.replace(from - 1, v.size(), v);
    }
    return text;
}

// CNAB 240: bank code in 1-3, record kind in 8.
QString c240(int bank, char kind)
{
    // Bank 1 becomes "001". The array is a named local because line() gets only a pointer to its
    // characters, which must stay valid during the call.
    const QByteArray code = QByteArray::number(bank).rightJustified(3, '0');
    const char kindText[2] = {kind, 0};
    return line(240, {{1, code.constData()}, {8, kindText}});
}

// Gives details + 4 lines: file header, lote header, the details, a kind 5 line and the last line.
// Passing '5' as lastKind makes a file whose final record is not a trailer, with the line count
// unchanged.
QStringList cnab240(int bank, int details, char lastKind = '9')
{
    QStringList lines{c240(bank, '0'), c240(bank, '1')};
    for (int i = 0; i < details; ++i)
        lines << c240(bank, '3');
    lines << c240(bank, '5') << c240(bank, lastKind);
    return lines;
}

// Pagfor 500 and the 320 positions: kind in 1, line number at the end.
QStringList numbered(int length, int details, int trailerCount = -1)
{
    // Every line carries its own 1-based number in its last six places, 495-500 or 315-320. A
    // trailerCount of 0 or more replaces the trailer's number only: numbered(320, 3, 4) has five
    // lines and a trailer saying 000004.
    QStringList lines;
    const int total = details + 2;
    for (int i = 1; i <= total; ++i) {
        const char* kind = i == 1 ? "0" : i == total ? "9" : "1";
        const int number = i == total && trailerCount >= 0 ? trailerCount : i;
        const QByteArray seq = QByteArray::number(number).rightJustified(6, '0');
        lines << line(length, {{1, kind}, {length - 5, seq.constData()}});
    }
    return lines;
}

// This layout has no header: 600-character PAY lines, then a 100-character TRL with the count in
// positions 4-18. The count is passed apart from the number of PAY lines so that the two can
// disagree.
QStringList citibank(int pays, int trailerCount)
{
    QStringList lines;
    for (int i = 0; i < pays; ++i)
        lines << line(600, {{1, "PAY"}});
    const QByteArray count = QByteArray::number(trailerCount).rightJustified(15, '0');
    lines << line(100, {{1, "TRL"}, {4, count.constData()}});
    return lines;
}

// The list is taken by value, so the caller's stays as it was. The number counts from 1, like the
// line numbers in the messages, and must name an existing line.
QStringList with(QStringList lines, int number, const QString& replacement)
{
    lines[number - 1] = replacement;
    return lines;
}

QStringList without(QStringList lines, int number)
{
    lines.removeAt(number - 1);
    return lines;
}

// Amounts come as text, so no binary floating-point value lies between the case and the Currency.
Currency reais(const char* text) { return Currency::fromString(QString::fromLatin1(text)); }

// Both amounts default to 100, so a case that is not about totals passes the total check without
// naming them.
ContadoresRemessa counts(int R, int C, int D, Currency arquivo = reais("100"), Currency pagamento = reais("100"))
{
    ContadoresRemessa c;
    c.QuantidadeRegistros = R;
    c.QuantidadeRegistrosControle = C;
    c.QuantidadeRegistrosDetalhe = D;
    c.ValorTotalArquivo = arquivo;
    c.ValorTotalPagamento = pagamento;
    return c;
}

// The expected texts are written out in full, accents and spacing included. Some faults have a
// different wording per layout, so a case must pick the constant of its own bank.
const QString kTamanho3 = QStringLiteral("Arquivo com erro na linha 3 (Tamanho inválido).") + CR
                          + QStringLiteral("Tente gerá-lo novamente!");
const QString kTamanho1 = QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).") + CR
                          + QStringLiteral("Tente gerá-lo novamente!");
const QString kHeaderArquivo = QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
const QString kHeaderLote = QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!");
const QString kHeader320 = QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!");
const QString kSemTrailer =
    QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
// Takes the number of the file's last line, where the trailer should stand: 4 when the trailer of
// a five-line file is missing.
QString trailerNaLinha(int n)
{
    return QStringLiteral("Problemas com o registro Trailler(linha %1)! Tente gerá-lo novamente!").arg(n);
}
const QString kFaltando = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
const QString kQuantidade = QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,") + CR
                            + QStringLiteral("não confere com a quantidade gerada!");
const QString kQuantidadeBrasil = QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,")
                                  + CR + QStringLiteral("não confere com a quantidade gerada!");
const QString kTotal = QStringLiteral("O Valor Total a Pagar não confere com a soma ") + CR
                       + QStringLiteral("dos valores de pagamento de cada título!");

struct Case {
    const char* name;
    QStringList lines;
    int bank;
    const char* layout;
    ContadoresRemessa counters;
    QStringList expected;  // the messages, in order; none when the file passes
};

// Uses EXPECT, so one failing case does not hide those after it. The result is 1 for a refused
// file however many messages it gave, and 0 when there were none.
void walk(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        QStringList shown;
        const int result = VerificaLinhasRemessa(c.lines, c.bank, QString::fromUtf8(c.layout), c.counters,
                                                 [&shown](const QString& m) { shown << m; });
        EXPECT_EQ(shown, c.expected) << c.name << " (bank " << c.bank << ", \"" << c.layout << "\")";
        EXPECT_EQ(result, c.expected.isEmpty() ? 0 : 1) << c.name;
    }
}

TEST(ValidaArquivoRemessa, FilesThatPass)
{
    // In the CNAB 240 cases with counts, R - C must equal D: 7 - 4 = 3 for Banco do Brasil. The
    // 320 positions add instead, 3 + 2 = 5. The Citibank trailer counts the lines before it and
    // not the PAY lines: one PAY and one other line need a TRL of 2. Zeros or 9, 9, 9 mark layouts
    // whose counters are not compared, and bank 1000 has no rule of its own, so the layout text
    // decides.
    walk({
        {"Banco do Brasil", cnab240(1, 3), 1, "", counts(7, 4, 3), {}},
        {"Bradesco CNAB 240", cnab240(237, 2), 237, "CNAB 240", counts(6, 4, 2), {}},
        {"Itaú", cnab240(341, 1), 341, "", counts(5, 4, 1), {}},
        {"Banco Real", cnab240(356, 1), 356, "", counts(5, 4, 1), {}},
        {"HSBC", cnab240(399, 1), 399, "", counts(5, 4, 1), {}},
        {"Santander: lengths and total only", cnab240(33, 1), 33, "", counts(0, 0, 0), {}},
        {"Sicoob: lengths and total only", cnab240(756, 1), 756, "", counts(0, 0, 0), {}},
        {"any bank with CNAB 240", cnab240(748, 1), 748, "CNAB 240", counts(0, 0, 0), {}},
        {"Pagfor 500", numbered(500, 3), 237, "CNAB 500", counts(0, 0, 3), {}},
        {"Unibanco 320: R + C = D", numbered(320, 3), 409, "", counts(3, 2, 5), {}},
        {"Citibank: 3 PAY and a TRL of 3", citibank(3, 3), 745, "", counts(0, 0, 0), {}},
        {"Citibank: other lines are not measured",
         QStringList{line(600, {{1, "PAY"}}), QStringLiteral("XYZ curta"), line(100, {{1, "TRL"}, {4, "000000000000002"}})},
         745, "", counts(0, 0, 0), {}},
        {"Safra CNAB 400: no record checks", QStringList{line(400), line(400)}, 422, "CNAB 400", counts(9, 9, 9), {}},
        {"Bradesco with CNAB 400: measured against 400, no record checks", QStringList{line(400, {{1, "X"}})}, 237,
         "CNAB 400", counts(1, 2, 3), {}},
        {"any bank with CNAB 320", QStringList{line(320)}, 1000, "CNAB 320", counts(0, 0, 0), {}},
        {"any bank with CNAB 600", QStringList{line(600)}, 1000, "CNAB 600", counts(0, 0, 0), {}},
        {"any bank with CNAB 500 is not the Pagfor", QStringList{line(500, {{1, "X"}})}, 1000, "CNAB 500",
         counts(0, 0, 0), {}},
        // the header columns are read as whole numbers
        {"Pagfor header numbered 0001 in six places", with(numbered(500, 1), 1, line(500, {{1, "0"}, {495, "  0001"}})),
         237, "CNAB 500", counts(0, 0, 1), {}},
    });
}

TEST(ValidaArquivoRemessa, Lengths)
{
    walk({
        {"one character too long: named, record checks still run",
         with(cnab240(341, 2), 3, c240(341, '3') + u'X'), 341, "", counts(6, 4, 2), {kTamanho3}},
        {"only the first wrong line is named", with(with(cnab240(341, 2), 3, line(10)), 4, line(10)), 341, "",
         counts(6, 4, 2), {kTamanho3}},
        {"length and count faults both shown", with(cnab240(341, 2), 3, line(239, {{1, "341"}, {8, "3"}})), 341, "",
         counts(6, 4, 5), {kTamanho3, kQuantidade}},
        {"bank outside the table, empty layout: line 1, then the total", QStringList{line(400), line(400)}, 422, "",
         counts(0, 0, 0, reais("10"), reais("11")), {kTamanho1, kTotal}},
        {"layout compared exactly", QStringList{line(240, {{1, "237"}, {8, "0"}})}, 237, "cnab 240",
         counts(0, 0, 0), {kTamanho1}},
        {"Bradesco CNAB 400 file with a 500 line", QStringList{line(400), line(500), line(400)}, 237, "CNAB 400",
         counts(0, 0, 0), {QStringLiteral("Arquivo com erro na linha 2 (Tamanho inválido).") + CR
                           + QStringLiteral("Tente gerá-lo novamente!")}},
        {"Citibank PAY line of 599", with(citibank(2, 2), 2, line(599, {{1, "PAY"}})), 745, "", counts(0, 0, 0),
         {QStringLiteral("Arquivo com erro na linha 2 (Tamanho inválido).") + CR
          + QStringLiteral("Tente gerá-lo novamente!")}},
        {"Citibank with CNAB 240 is measured against 240", citibank(1, 1), 745, "CNAB 240", counts(0, 0, 0),
         {QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).") + CR
          + QStringLiteral("Tente gerá-lo novamente!")}},
    });
}

TEST(ValidaArquivoRemessa, FirstRecords)
{
    // A fault here ends the check: the wrong counts and totals are not reported.
    const ContadoresRemessa wrong = counts(1, 1, 9, reais("1"), reais("2"));
    walk({
        {"CNAB 240 header of another bank", with(cnab240(341, 1), 1, c240(237, '0')), 341, "", wrong, {kHeaderArquivo}},
        {"CNAB 240 header kind 1", with(cnab240(1, 1), 1, c240(1, '1')), 1, "", wrong, {kHeaderArquivo}},
        {"CNAB 240 lote header kind 3", with(cnab240(399, 1), 2, c240(399, '3')), 399, "", wrong, {kHeaderLote}},
        {"CNAB 240 lote header of another bank", with(cnab240(237, 1), 2, c240(341, '1')), 237, "CNAB 240", wrong,
         {kHeaderLote}},
        {"Pagfor header kind 1", with(numbered(500, 1), 1, line(500, {{1, "1"}, {495, "000001"}})), 237, "CNAB 500",
         wrong, {kHeaderArquivo}},
        {"Pagfor header numbered 2", with(numbered(500, 1), 1, line(500, {{1, "0"}, {495, "000002"}})), 237,
         "CNAB 500", wrong, {kHeaderArquivo}},
        {"320 header numbered 0", with(numbered(320, 1), 1, line(320, {{1, "0"}, {315, "000000"}})), 409, "", wrong,
         {kHeader320}},
    });
}

TEST(ValidaArquivoRemessa, LastRecordsCountsAndTotals)
{
    // Totals are compared after rounding to cents: 10.004 equals 10.00, 10.005 becomes 10.01, and
    // 10.00 against 10.01 is refused. These later faults add up instead of ending the check: the
    // Pagfor file cut to four lines has a trailer saying 5, 4 - 2 = 2 details against 3, and 30
    // against 40, hence three messages in that order.
    walk({
        // trailers
        {"Banco do Brasil last line kind 5", cnab240(1, 1, '5'), 1, "", counts(5, 4, 1), {kSemTrailer}},
        {"HSBC last line kind 5", cnab240(399, 1, '5'), 399, "", counts(5, 4, 1), {kSemTrailer}},
        {"Itaú last line kind 5 names line 5", cnab240(341, 1, '5'), 341, "", counts(5, 4, 1), {trailerNaLinha(5)}},
        {"Bradesco CNAB 240 last line kind 5", cnab240(237, 3, '5'), 237, "CNAB 240", counts(7, 4, 3),
         {trailerNaLinha(7)}},
        {"Banco Real last line kind 5", cnab240(356, 1, '5'), 356, "", counts(5, 4, 1), {trailerNaLinha(5)}},
        {"320 trailer 000004 in a 5-line file", numbered(320, 3, 4), 409, "", counts(3, 2, 5), {kFaltando}},
        {"320 last line kind 1", without(numbered(320, 3), 5), 409, "", counts(3, 2, 5), {trailerNaLinha(4)}},
        {"Citibank TRL of 2 after 3 PAY", citibank(3, 2), 745, "", counts(0, 0, 0), {kFaltando}},
        // counts against the writer's counters
        {"Banco do Brasil R - C differs", cnab240(1, 3), 1, "", counts(7, 4, 2), {kQuantidadeBrasil}},
        {"Itaú R - C differs", cnab240(341, 3), 341, "", counts(8, 4, 3), {kQuantidade}},
        {"Pagfor: n - 2 against D", numbered(500, 3), 237, "CNAB 500", counts(0, 0, 4), {kQuantidade}},
        {"320: R + C against D", numbered(320, 3), 409, "", counts(3, 2, 4), {kQuantidade}},
        {"Santander counts are not compared", cnab240(33, 1), 33, "", counts(9, 1, 1), {}},
        // totals as cents
        {"totals equal after rounding", cnab240(341, 1), 341, "",
         counts(5, 4, 1, reais("0.1") + reais("0.2"), reais("0.3")), {}},
        {"totals differing beyond the cents", cnab240(341, 1), 341, "",
         counts(5, 4, 1, reais("10.004"), reais("10.0")), {}},
        {"half a cent rounds up on both sides", cnab240(341, 1), 341, "",
         counts(5, 4, 1, reais("10.005"), reais("10.01")), {}},
        {"one cent apart", cnab240(341, 1), 341, "", counts(5, 4, 1, reais("10.00"), reais("10.01")), {kTotal}},
        {"large totals one cent apart", cnab240(341, 1), 341, "",
         counts(5, 4, 1, reais("1234567.89"), reais("1234567.90")), {kTotal}},
        {"total checked for Citibank too", citibank(1, 1), 745, "", counts(0, 0, 0, reais("5"), reais("6")), {kTotal}},
        // several faults one after another
        {"Pagfor: trailer count, detail count and total", without(numbered(500, 3), 4), 237, "CNAB 500",
         counts(0, 0, 3, reais("30"), reais("40")), {kFaltando, kQuantidade, kTotal}},
        {"Itaú: trailer, count and total", cnab240(341, 2, '3'), 341, "", counts(6, 4, 1, reais("1"), reais("2")),
         {trailerNaLinha(6), kQuantidade, kTotal}},
    });
}

// Shows how much each layout notices. For Banco do Brasil, HSBC, Itaú and the 320 positions the
// count check uses the writer's counters alone, which still agree (7 - 4 = 3, 3 + 2 = 5), so a
// lost line shows in the trailer check only. Pagfor counts the file's own lines, 4 - 2 = 2 against
// 3, and reports the quantity as well.
TEST(ValidaArquivoRemessa, ShortFilesPerLayout)
{
    // A file cut short after the writer counted three items: without its
    // last line, or without a detail line while its trailer is there.
    walk({
        {"Banco do Brasil without trailer", without(cnab240(1, 3), 7), 1, "",
         counts(7, 4, 3, reais("3"), reais("3")), {kSemTrailer}},
        {"HSBC without trailer", without(cnab240(399, 3), 7), 399, "",
         counts(7, 4, 3, reais("3"), reais("3")), {kSemTrailer}},
        {"Itaú without trailer", without(cnab240(341, 3), 7), 341, "",
         counts(7, 4, 3, reais("3"), reais("3")), {trailerNaLinha(6)}},
        {"Pagfor 500 without trailer", without(numbered(500, 3), 5), 237, "CNAB 500",
         counts(0, 0, 3, reais("3"), reais("3")),
         {kSemTrailer, kQuantidade}},
        {"Pagfor 500 without a detail", without(numbered(500, 3), 4), 237, "CNAB 500",
         counts(0, 0, 3, reais("3"), reais("3")),
         {kFaltando, kQuantidade}},
        {"320 positions without trailer", without(numbered(320, 3), 5), 409, "",
         counts(3, 2, 5, reais("3"), reais("3")),
         {trailerNaLinha(4)}},
        {"320 positions without a detail", without(numbered(320, 3), 4), 409, "",
         counts(3, 2, 5, reais("3"), reais("3")), {kFaltando}},
        {"Citibank without TRL", without(citibank(3, 3), 4), 745, "",
         counts(0, 0, 0, reais("3"), reais("3")), {trailerNaLinha(3)}},
        {"Citibank without a PAY", without(citibank(3, 3), 3), 745, "",
         counts(0, 0, 0, reais("3"), reais("3")), {kFaltando}},
    });
}

TEST(ValidaArquivoRemessa, ColumnsThatAreNoNumbers)
{
    // A line beyond the end of the file is read as empty, so a file that is too short fails on its
    // first numeric column. The message names line, field and 1-based positions and quotes the
    // text found. Blanks before digits are accepted elsewhere, but a column of blanks alone is not
    // a number.
    struct NotNumber {
        const char* name;
        QStringList lines;
        int bank;
        const char* layout;
        const char* message;  // the line and the field it names
    } cases[] = {
        {"CNAB 240 file of one line: its empty second line", QStringList{c240(341, '0')}, 341, "",
         "Linha 2, Banco (posições 1-3): \"\" não é um valor inteiro válido"},
        {"CNAB 240 header with letters in the bank code", QStringList{line(240, {{1, "ABC"}, {8, "0"}})}, 341, "",
         "Linha 1, Banco (posições 1-3): \"ABC\" não é um valor inteiro válido"},
        {"empty Pagfor file", QStringList{}, 237, "CNAB 500",
         "Linha 1, Tipo de registro (posição 1): \"\" não é um valor inteiro válido"},
        {"Pagfor trailer with letters in the count",
         with(numbered(500, 1), 3, line(500, {{1, "9"}, {495, "00000X"}})), 237, "CNAB 500",
         "Linha 3, Número sequencial (posições 495-500): \"00000X\" não é um valor inteiro válido"},
        {"Citibank trailer count blank", QStringList{line(600, {{1, "PAY"}}), line(100, {{1, "TRL"}})}, 745, "",
         "Linha 2, Quantidade de pagamentos (posições 4-18): \"               \" não é um valor inteiro válido"},
    };
    // Messages given before the exception are discarded, as the case is about the exception.
    // Another exception type is not caught here and fails the test.
    for (const NotNumber& c : cases) {
        try {
            (void)VerificaLinhasRemessa(c.lines, c.bank, QString::fromUtf8(c.layout), counts(0, 0, 0),
                                        [](const QString&) {});
            // Reached only when the call returned normally, which would mean that the bad column
            // was accepted.
            ADD_FAILURE() << c.name << ": no conversion error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message().toStdString(), c.message) << c.name;
        }
    }
}

TEST(ValidaArquivoRemessa, RequiredLength)
{
    // For some banks the bank outweighs the layout: 356 stays at 240 with CNAB 400, and 409 at 320
    // with CNAB 240. Bank 745 is 600 by default but follows CNAB 240. Bank 237 has no default, so
    // an empty layout gives 0, the value for no known length, as does an unknown layout such as
    // CNAB 700.
    struct Row {
        int bank;
        const char* layout;
        int expected;
    } rows[] = {
        {1, "CNAB 500", 240},    {237, "CNAB 500", 500}, {237, "CNAB 240", 240}, {237, "CNAB 400", 400},
        {237, "", 0},            {341, "", 240},         {356, "CNAB 400", 240}, {399, "", 240},
        {409, "CNAB 240", 320},  {33, "", 240},          {756, "", 240},         {745, "", 600},
        {745, "CNAB 240", 240},  {422, "CNAB 400", 400}, {422, "", 0},           {100, "CNAB 320", 320},
        {100, "CNAB 600", 600},  {100, "CNAB 500", 500}, {100, "CNAB 700", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TamanhoLinhaRemessa(r.bank, QString::fromUtf8(r.layout)), r.expected)
            << "bank " << r.bank << ", \"" << r.layout << "\"";
}

}  // namespace
}  // namespace zelva
