/*
 * Runs the CNAB 240 return readers over fixture files and over altered copies of them, and checks
 * the rows, the confirmation kind, the caption, the button and the messages they leave on the
 * form. A test takes lines from fixtureLines, changes them with poe, comLinha or semLinha, or
 * rebuilds a one-lote file with umLote, and loads them into a ReturnFixture before le runs the
 * reader. Messages the clerk should see are announced to the responder before the reading and
 * verified after it. Each case gets a fixture of its own, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "bankfiles/return/ReturnFixture.h"
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"
#include "support/ErrorText.h"
#include "support/RecordingConnection.h"

namespace zelva::test {
namespace {

using Reader = void (*)(TF_Processar_Retorno*&);

// Keeps the form pointer in a variable because the readers take it by reference. Exceptions pass
// through, which the tests of refusals and bad input rely on; the file has to be loaded into the
// fixture beforehand.
void le(ReturnFixture& f, Reader reader)
{
    TF_Processar_Retorno* form = f.form.get();
    reader(form);
}

// Returns the records of a fixture without line ends, at 0-based indexes: element 2 is the line
// that the messages call "linha 3". A file that can't be opened throws, so it is not mistaken for
// an empty return.
QStringList fixtureLines(const char* name)
{
    QFile file(QStringLiteral(ZELVA_FIXTURES_DIR "/bankfiles/return/cnab240/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("fixture ausente: ") + QLatin1String(name));
    // The bytes are decoded before any cutting, so that one character is one position of the
    // record even where names carry accents. Only CR LF separates lines; a fixture saved with bare
    // LF would come out as one long line.
    QStringList lines = fromWindows1252(file.readAll()).split(QStringLiteral("\r\n"));
    // A file ending in CR LF splits into one empty string too many. Just that one is dropped, so
    // other blank lines would remain.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The text at 1-based positions replaced.
QString poe(QString line, int position, const QString& text)
{
    // As many characters are replaced as the text has, so the record keeps its length and what
    // lies beyond the text survives. To clear a field, the caller has to pad the text to the
    // field's width: "BD" at 231 changes one code, "BD" with eight blanks changes all five.
    line.replace(position - 1, text.size(), text);
    return line;
}

// The lines with one of them replaced, or left out.
QStringList comLinha(QStringList lines, int index, const QString& line)
{
    // Works on the copy taken by value, so the caller's list can serve the next case unchanged.
    // The index is 0-based and must exist: index 5 is the record reported as "Linha 6".
    lines[index] = line;
    return lines;
}

QStringList semLinha(QStringList lines, int index)
{
    // The trailers are left as they were, so their counts no longer match what remains; that
    // mismatch is what the callers want to see refused.
    lines.removeAt(index);
    return lines;
}

// A return of one lote made of a fixture: its file header and first lote
// header, the detail lines given, and the lote and file trailers counting
// them, as a bank sends a whole file.
QStringList umLote(const QStringList& base, const QStringList& detalhes)
{
    // Takes the first record whose type, at position 8, is "5". The base needs at least one lote
    // trailer, and its first two lines have to be the file header and a lote header.
    QString trailerLote;
    for (const QString& l : base)
        if (l.mid(7, 1) == QLatin1String("5")) {
            trailerLote = l;
            break;
        }
    // Counts are written in six places with leading zeros, as the trailers hold them: 3 becomes
    // "000003".
    const auto conta = [](qsizetype n) { return QString::number(n).rightJustified(6, u'0'); };
    return QStringList{base[0], base[1]} + detalhes
           + QStringList{poe(trailerLote, 18, conta(detalhes.size() + 2)),
                         poe(poe(base.last(), 18, conta(1)), 24, conta(detalhes.size() + 4))};
}

// The fixed start of the warning. The tests append the number as the record carries it, its line,
// and the full stop, as in "109 (linha 8).".
const QString kNaoEncontrados =
    QStringLiteral("Atenção! Registros do retorno sem pagamento a retornar no sistema, que não serão processados: ");

// main path: every reader over a return of its bank

const QStringList kBradesco{
    "1|OK|FORNECEDOR ALFA LTDA|341|01234|5|123456|7|341/01234-5/123456-7|101|1500.75|1500.75|0|1|10/03/2025|10/03/2025|00|||||5001|D|237|7001|0||",
    "2|OK|DISTRIBUIDORA DE CARNES BO|1|00456|X|9876|0|1/00456-X/9876-0|102|250|250|0|1|12/03/2025|12/03/2025|BD|||||5002|D|237|7002|1||",
    "3|REJEITADO|PECUARIA SERRA|104|00789|1|55555|2|104/00789-1/55555-2|103|300|300|0|1|15/03/2025||AG|AN||||5003|D|237|7003|0||",
    "4||TRANSPORTES RIO|237|01111|2|77777|3|237/01111-2/77777-3|104|0|0|0|1|16/03/2025||AP|||||5004|D|237|7004|||",
    "6|OK|CONCESSIONARIA ENERGIA|1|||||1/CONCESSIONARIA ENERGIA|105|987.65|987.65|0|31|20/03/2025|20/03/2025|00|||||5005|D|237|7005|0||",
    "7|OK|PREFEITURA MUNICIPAL|356|4321||7654321||356/4321-/7654321-|106|45.2|45.2|0|31|25/03/2025|25/03/2025|00|||||5006|D|237|7006|0||",
    "8|OK|SANEAMENTO BASICO|104|||||104/SANEAMENTO BASICO|107|70.1|70.1|0|31|26/03/2025|26/03/2025|BD|||||5007|D|237|7007|1||",
    "9|OK|RECEITA FEDERAL DARF|237|||||237/-/-|108|1234.56|1234.56|0|31|28/03/2025|28/03/2025|00|||||5008|D|237|7008|0||",
};

// The generic reader on Bradesco's file: the digits as they stand, and the
// J-52 whose movement type is not blank taken for a J (no key: ID 7 lost).
const QStringList kGenericoSobreBradesco{
    "1|OK|FORNECEDOR ALFA LTDA|341|01234|5|123456|7|341/01234-5/123456-7|0000101|1500.75|1500.75|0|1|10/03/2025|10/03/2025|00|||||5001|D|237|7001|0||",
    "2|OK|DISTRIBUIDORA DE CARNES BO|1|00456|X|9876|0|1/00456-X/9876-0|00000000000000000102|250|250|0|1|12/03/2025|12/03/2025|BD|||||5002|D|237|7002|1||",
    "3|REJEITADO|PECUARIA SERRA|104|00789|1|55555|2|104/00789-1/55555-2|103|300|300|0|1|15/03/2025||AG|AN||||5003|D|237|7003|0||",
    "4||TRANSPORTES RIO|237|01111|2|77777|3|237/01111-2/77777-3|104|0|0|0|1|16/03/2025||AP|||||5004|D|237|7004|||",
    "6|OK|CONCESSIONARIA ENERGIA|1|||||1/CONCESSIONARIA ENERGIA|105|987.65|987.65|0|31|20/03/2025|20/03/2025|00|||||5005|D|237|7005|0||",
    "8|OK|PREFEITURA MUNICIPAL|356|4321||7654321||356/4321-/7654321-|106|45.2|45.2|0|31|25/03/2025|25/03/2025|00|||||5006|D|237|7006|0||",
    "9|OK|SANEAMENTO BASICO|104|||||104/SANEAMENTO BASICO|107|70.1|70.1|0|31|26/03/2025|26/03/2025|BD|||||5007|D|237|7007|1||",
    "10|OK|RECEITA FEDERAL DARF|237|||||237/-/-|108|1234.56|1234.56|0|31|28/03/2025|28/03/2025|00|||||5008|D|237|7008|0||",
};

// Columns run from the row's ID and status through the payee, the item number, amounts and dates
// to five occurrence codes, the title number, the type, the file's bank and the scheduling mark.
// The bank is a number here, "001" giving 1. The item number keeps its leading zeros, unlike in
// the Bradesco reader's rows. ID 5 is missing because a record that matches no payment, item 109,
// still uses up its ID.
const QStringList kBrasil{
    "1|OK|FORNECEDOR ALFA LTDA|341|01234|5|123456|7|341/01234-5/123456-7|00000000000000000101|1500.75|1500.75|0|1|10/03/2025|10/03/2025|00|||||5001|D|1|7001|0||",
    "2|OK|DISTRIBUIDORA DE CARNES BO|1|00456|X|9876|0|1/00456-X/9876-0|00000000000000000102|250|250|0|1|12/03/2025|12/03/2025|BD|||||5002|D|1|7002|1||",
    "3|REJEITADO|PECUARIA SERRA|104|00789|1|55555|2|104/00789-1/55555-2|103|300|300|0|1|15/03/2025||AG|AN||||5003|D|1|7003|0||",
    "4||TRANSPORTES RIO|237|01111|2|77777|3|237/01111-2/77777-3|104|0|0|0|1|16/03/2025||AP|||||5004|D|1|7004|||",
    "6|OK|CONCESSIONARIA ENERGIA|1|||||1/CONCESSIONARIA ENERGIA|105|987.65|987.65|0|31|20/03/2025|20/03/2025|00|||||5005|D|1|7005|0||",
    "7|OK|PREFEITURA MUNICIPAL|356|4321||7654321||356/4321-/7654321-|106|45.2|45.2|0|31|25/03/2025|25/03/2025|00|||||5006|D|1|7006|0||",
    "8|OK|SANEAMENTO BASICO|104|||||104/SANEAMENTO BASICO|107|70.1|70.1|0|31|26/03/2025|26/03/2025|BD|||||5007|D|1|7007|1||",
    "9|OK|RECEITA FEDERAL DARF|1|||||1/-/-|108|1234.56|1234.56|0|31|28/03/2025|28/03/2025|00|||||5008|D|1|7008|0||",
};

// Item "1O4" holds a letter: not found, its ID (3) lost; the J-52 is read as
// a J without a key (ID 5 lost); N's paid amount and date share position 100.
const QStringList kItau{
    "1|OK|FORNECEDOR ALFA LTDA|341|01234|5|123456|7|341/01234-5/123456-7|101|1500|1500.75|0|1|10/03/2025|10/03/2025|00|||||5001|D|341|7001|||",
    "2|REJEITADO|PECUARIA SERRA|104|00789|1|55555|2|104/00789-1/55555-2|103|300|300|0|1|15/03/2025||AG|AN||||5003|D|341|7003|||",
    "4|OK|CONCESSIONARIA ENERGIA|1|||||1/CONCESSIONARIA ENERGIA|105|980|987.65|0|31|20/03/2025|20/03/2025|BD|||||5005|D|341|7005|||",
    "6|OK|PREFEITURA MUNICIPAL|341|4321||7654321||341/4321-/7654321-|106|45.2|45.2|0|31|25/03/2025|25/03/2025|00|||||5006|D|341|7006|||",
    "7|OK|RECEITA FEDERAL DARF|341|||||341/-/-|108|1234|1234.5|0|31|05/03/2025|05/03/2025||00||||5008|D|341|7008|||",
};

// Row 1: the effective date (11/03) over the remittance's (10/03); rows 2 and
// 3 have none, so the remittance's date stands in and the status is set.
const QStringList kReal{
    "1|OK|FORNECEDOR ALFA LTDA|356|01234|5|123456|7|356/01234-5/123456-7|101|1500|1500|0|1|10/03/2025|11/03/2025|00|||||5001|D|356|7001|||",
    "2|REJEITADO|PECUARIA SERRA|104|00789|1|55555|2|104/00789-1/55555-2|103|300|300|0|1|15/03/2025||AG|||||5003|D|356|7003|||",
    "3|OK|DISTRIBUIDORA|1|00456|X|9876|0|1/00456-X/9876-0|102|250|250|0|1|12/03/2025|12/03/2025|BD|||||5002|D|356|7002|||",
};

// Segment I, and J and O carrying the file's bank; "00" in IR2 counts.
const QStringList kSantander{
    "1|OK|FORNECEDOR ALFA LTDA|341|01234|5|123456|7|341/01234-5/123456-7|101|1500|1500.75|0|1|10/03/2025|10/03/2025|BD|00||||5001|D|33|7001|||",
    "2|REJEITADO|PECUARIA SERRA|104|00789|1|55555|2|104/00789-1/55555-2|103|300|300|0|1|15/03/2025||AG|||||5003|D|33|7003|||",
    "3|OK|SECRETARIA DA FAZENDA DO E|33|||||33/SECRETARIA DA FAZENDA DO E|110|777|777|0|11|18/03/2025|18/03/2025|00|||||5010|D|33|7010|||",
    "4|OK|CONCESSIONARIA ENERGIA|33|||||33/CONCESSIONARIA ENERGIA|105|980|987.65|0|11|20/03/2025|20/03/2025|00|||||5005|D|33|7005|||",
    "5|OK|PREFEITURA MUNICIPAL|33|||||33/PREFEITURA MUNICIPAL|106|45.2|45.2|0|11|25/03/2025|25/03/2025|00|||||5006|D|33|7006|||",
};

// One reading of a whole fixture file and the state the form should be left in.
struct ReaderCase {
    const char* name;
    Reader reader;
    const char* file;
    // Points at one of the lists above, so two readers can share an expectation: the generic
    // reader and Brasil's must agree on brasil.ret.
    const QStringList* rows;
    // 0 stands for payments and 1 for schedulings, as the captions beside these values in the
    // tests show.
    int tipoConfirmacao;
    const char* label;
    // Whether b_processa should be enabled after the reading.
    bool button;
    const char* naoEncontrados;  // the records that match no payment, as the warning lists them
};

// The generic reader appears twice, over Bradesco's file and over Brasil's, since it is not tied
// to one bank; this is why a failure prints the file beside the reader's name. Lines in the
// warnings count from 1 and include the headers: item 109 is element 7 of its file.
const ReaderCase kReaders[] = {
    {"BradescoCNAB240", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", &kBradesco, 0, "Confirmação de Pagamentos", true,
     "109 (linha 8)"},
    {"CNAB240", retorno::ProcessarRetornoCNAB240, "bradesco.ret", &kGenericoSobreBradesco, 0, "Confirmação de Pagamentos", true,
     "109 (linha 8)"},
    {"CNAB240", retorno::ProcessarRetornoCNAB240, "brasil.ret", &kBrasil, 0, "Confirmação de Pagamentos", true,
     "109 (linha 8)"},
    {"Brasil", retorno::ProcessarRetornoBrasil, "brasil.ret", &kBrasil, 0, "Confirmação de Pagamentos", true,
     "109 (linha 8)"},
    {"Itau", retorno::ProcessarRetornoItau, "itau.ret", &kItau, 0, "Confirmação de Pagamentos", true,
     "1O4 (linha 5)"},
    {"REAL", retorno::ProcessarRetornoREAL, "real.ret", &kReal, 0, "Confirmação de Pagamentos", true,
     nullptr},
    {"Santander", retorno::ProcessarRetornoSantander, "santander.ret", &kSantander, 0, "Confirmação de Pagamentos", true,
     nullptr},
};

// Compares every column of every row, IDs included, so a record skipped, read twice or taken for
// another segment shows up even if the remaining values are right.
TEST(RetornoCNAB240, EachReaderOverAReturnOfItsBank)
{
    for (const ReaderCase& c : kReaders) {
        ReturnFixture f;
        f.fixture(QStringLiteral("cnab240/") + QLatin1String(c.file));
        // The expectation is set before the reading, because the warning comes up while the reader
        // runs. A null pointer means that every record of the file finds its payment.
        if (c.naoEncontrados)
            f.responder.expectMessage(kNaoEncontrados + QString::fromUtf8(c.naoEncontrados) + u'.');
        le(f, c.reader);
        // The rows actually read are printed in full, since a difference between two long lists is
        // hard to see otherwise.
        EXPECT_EQ(f.rows(), *c.rows) << c.name << " " << c.file << "\n" << f.rows().join(u'\n').toStdString();
        EXPECT_EQ(f.form->TipoConfirmacao, c.tipoConfirmacao) << c.name;
        EXPECT_EQ(f.form->Label8->text(), QString::fromUtf8(c.label)) << c.name;
        EXPECT_EQ(f.form->b_processa->isEnabled(), c.button) << c.name;
        EXPECT_EQ(f.form->Q_Retorno.RecNo(), 1) << c.name << ": left on the first row";
        EXPECT_TRUE(f.responder.verify()) << c.name << f.responder.problems().toStdString();
    }
}

// Reads two files on the same form. The first leaves eight rows and the second only three, so rows
// left behind would make the list longer, and an ID counter that went on would give a first row
// other than 1.
TEST(RetornoCNAB240, ASecondReadingReplacesTheRows)
{
    ReturnFixture f;
    f.fixture(QStringLiteral("cnab240/brasil.ret"));
    le(f, retorno::ProcessarRetornoBrasil);
    f.fixture(QStringLiteral("cnab240/real.ret"));
    le(f, retorno::ProcessarRetornoREAL);
    EXPECT_EQ(f.rows(), kReal);
}

// confirmation kind and button, by reader

TEST(RetornoCNAB240, ConfirmationAndButtonRules)
{
    // The files are read once and serve as raw material; each case below builds its own lote from
    // them.
    const QStringList itau = fixtureLines("itau.ret");
    const QStringList santander = fixtureLines("santander.ret");
    const QStringList bradesco = fixtureLines("bradesco.ret");
    // Records with a known outcome, altered case by case at positions 231-240, which hold five
    // occurrence codes of two characters each, or at 74, where the item number starts.
    const QString itauA = itau[2];           // item 101, "00"
    const QString santanderA = santander[2]; // item 101, "BD00"
    // Each case gives the kind and caption found on the form and those expected after the reading.
    // The kind differs before and after in all cases but "Itau paid then scheduled", so a reader
    // that left it alone would be caught. In that case the paid record decides the kind, 0, and
    // the button, while the scheduled one read after it decides the caption.
    struct Case {
        const char* name;
        Reader reader;
        QStringList lines;
        int tipoAntes;
        const char* labelAntes;
        int tipo;
        const char* label;
        bool button;
        int rows;
        // Has a default, so cases whose records all match can leave it out.
        const char* naoEncontrados = nullptr;  // as the warning lists them
    } cases[] = {
        // Itau: a record without "00" is a scheduling; the last one read sets the caption.
        {"Itau all scheduled", retorno::ProcessarRetornoItau,
         umLote(itau, {poe(itauA, 231, "BD        ")}), 0, "", 1, "Confirmação de Agendamento", false, 1},
        {"Itau a rejection enables", retorno::ProcessarRetornoItau,
         umLote(itau, {poe(itauA, 231, "AG        ")}), 0, "", 1, "Confirmação de Agendamento", true, 1},
        {"Itau paid then scheduled", retorno::ProcessarRetornoItau,
         umLote(itau, {itauA, poe(poe(itauA, 74, "103 "), 231, "BD        ")}), 0, "", 0,
         "Confirmação de Agendamento", true, 2},
        {"Itau an unmatched paid record counts", retorno::ProcessarRetornoItau,
         umLote(itau, {poe(itauA, 74, "999 ")}), 1, "x", 0, "Confirmação de Pagamentos", true, 0, "999 (linha 3)"},
        // Santander: scheduling until a record carries "00"; the caption stays otherwise.
        {"Santander none paid", retorno::ProcessarRetornoSantander,
         umLote(santander, {poe(santanderA, 231, "BD        ")}), 0, "antes", 1, "antes", false,
         1},
        {"Santander paid", retorno::ProcessarRetornoSantander,
         umLote(santander, {santanderA}), 1, "antes", 0, "Confirmação de Pagamentos", true, 1},
        // The others: payments, enabled, even with no row at all.
        {"Bradesco nothing matches", retorno::ProcessarRetornoBradescoCNAB240,
         umLote(bradesco, {bradesco[7]}), 1, "antes", 0, "Confirmação de Pagamentos", true, 0, "109 (linha 3)"},
    };
    // Button and rows are judged apart on purpose: a paid Itau record without a payment in the
    // system enables the button with no row in the result, and a scheduled one leaves it disabled
    // although it has a row.
    for (const Case& c : cases) {
        ReturnFixture f;
        // The file is loaded first, and then the form gets the state a previous reading could have
        // left. Both have to come before le, which overwrites what the reader decides and leaves
        // the rest, such as Santander's "antes" caption when nothing is paid.
        f.linhas(c.lines);
        f.form->TipoConfirmacao = c.tipoAntes;
        f.form->Label8->setText(QString::fromUtf8(c.labelAntes));
        if (c.naoEncontrados)
            f.responder.expectMessage(kNaoEncontrados + QString::fromUtf8(c.naoEncontrados) + u'.');
        le(f, c.reader);
        EXPECT_EQ(f.form->TipoConfirmacao, c.tipo) << c.name;
        EXPECT_EQ(f.form->Label8->text(), QString::fromUtf8(c.label)) << c.name;
        EXPECT_EQ(f.form->b_processa->isEnabled(), c.button) << c.name;
        EXPECT_EQ(f.rows().size(), c.rows) << c.name << "\n" << f.rows().join(u'\n').toStdString();
        EXPECT_TRUE(f.responder.verify()) << c.name << ": " << f.responder.problems().toStdString();
    }
}

// status rules

TEST(RetornoCNAB240, StatusRules)
{
    // Element 2 of each fixture is its first payment record. The cases change only its codes or
    // dates, so the item keeps matching and any difference in status comes from the change.
    const QString a = fixtureLines("bradesco.ret")[2];     // item 101, paid 10/03/2025
    const QString itauA = fixtureLines("itau.ret")[2];     // item 101
    const QString realA = fixtureLines("real.ret")[2];     // item 101, paid 11/03/2025
    const QString santA = fixtureLines("santander.ret")[2];
    // Shows how the readers part ways over the same codes. With "AG00" the Bradesco and REAL
    // readers see a rejection, because only the first code counts for them, whereas Santander
    // accepts a "00" even in the fifth place and Itau accepts a "BD" in the second. An accepted
    // code with a zero date gives no status at all. The REAL case has to clear two dates, 155 and
    // 94, because the reader falls back on the second when the first is zero.
    struct Case {
        const char* name;
        Reader reader;
        const char* fixture;
        QString line;
        const char* situacao;
        // Empty for Itau, REAL and Santander, whose rows carry no scheduling mark; Bradesco's
        // reader writes "1" for a scheduling and "0" for a payment or a rejection, and leaves it
        // empty when no status is set.
        const char* agendamento;
        const char* pagamento;
    } cases[] = {
        {"Bradesco 00", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", a, "OK", "0", "10/03/2025"},
        {"Bradesco BD schedules", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", poe(a, 231, "BD"), "OK", "1",
         "10/03/2025"},
        {"Bradesco only IR1 counts", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", poe(a, 231, "AG00"),
         "REJEITADO", "0", ""},
        {"Bradesco blank date is zeros", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret",
         poe(a, 155, "        "), "", "", ""},
        {"Bradesco zero date", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", poe(a, 155, "00000000"), "", "",
         ""},
        {"Itau BD anywhere", retorno::ProcessarRetornoItau, "itau.ret", poe(itauA, 231, "AGBD"), "OK", "", "10/03/2025"},
        {"Itau zero date", retorno::ProcessarRetornoItau, "itau.ret", poe(itauA, 155, "00000000"), "", "", ""},
        {"Itau rejected with a blank date", retorno::ProcessarRetornoItau, "itau.ret",
         poe(poe(itauA, 155, "        "), 231, "AG"), "REJEITADO", "", ""},
        {"REAL BD", retorno::ProcessarRetornoREAL, "real.ret", poe(realA, 231, "BD"), "OK", "", "11/03/2025"},
        {"REAL only IR1 counts", retorno::ProcessarRetornoREAL, "real.ret", poe(realA, 231, "AG00"), "REJEITADO", "", ""},
        {"REAL both dates zero", retorno::ProcessarRetornoREAL, "real.ret", poe(poe(realA, 155, "00000000"), 94, "00000000"),
         "", "", ""},
        {"Santander BD alone rejects", retorno::ProcessarRetornoSantander, "santander.ret", poe(santA, 231, "BD  "),
         "REJEITADO", "", ""},
        {"Santander 00 in IR5", retorno::ProcessarRetornoSantander, "santander.ret", poe(santA, 231, "BDAGAGAG00"), "OK", "",
         "10/03/2025"},
    };
    for (const Case& c : cases) {
        ReturnFixture f;
        const QStringList base = fixtureLines(c.fixture);
        // The line and the base have to come from the same bank's file, since a reader tied to one
        // bank refuses another's header.
        f.linhas(umLote(base, {c.line}));
        le(f, c.reader);
        TQuery& q = f.form->Q_Retorno;
        // Ends the test when the single record gave no row, since the field checks below need a
        // current row to say anything.
        ASSERT_EQ(q.RecordCount(), 1) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO")).AsString(), QLatin1String(c.situacao)) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("AGENDAMENTO")).AsString(), QLatin1String(c.agendamento)) << c.name;
        // A rejection has to leave the payment date empty, even if the record carries one: "AG00"
        // on a record dated 10/03/2025 shows none.
        EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsString(), QLatin1String(c.pagamento)) << c.name;
    }
}

// item numbers

TEST(RetornoCNAB240, ItemNumbers)
{
    // The same payment record takes each item number in turn, so only the number decides whether a
    // row appears.
    const QString a = fixtureLines("bradesco.ret")[2];
    const QString itauA = fixtureLines("itau.ret")[2];
    struct Case {
        const char* name;
        Reader reader;
        const char* fixture;
        // Written out to the full 20 characters, blanks included, so that nothing of the fixture's
        // own number is left behind in the field.
        QString item;  // positions 74-93
        // Also shows how each reader cleans the field: from "NR 000000000101" the generic one
        // keeps "000000000101", while Bradesco's turns "X 00012345" into "12345". Itau's cleans
        // nothing away, so "101A" matches no item.
        const char* numeroPagamento;  // empty: no row
        const char* titulo;
    } cases[] = {
        {"Bradesco blanks, a letter, zeros", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret",
         "  X 00012345        ", "12345", "5000"},
        {"Bradesco blanks removed", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", "  1 0 1             ", "101",
         "5001"},
        {"Bradesco no digits is not item 0", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret",
         "SEM NUMERO          ", "", ""},
        {"CNAB240 the digits as they stand", retorno::ProcessarRetornoCNAB240, "bradesco.ret", "NR 000000000101     ",
         "000000000101", "5001"},
        {"CNAB240 empty", retorno::ProcessarRetornoCNAB240, "bradesco.ret", "                    ", "", ""},
        {"CNAB240 too many digits", retorno::ProcessarRetornoCNAB240, "bradesco.ret", "12345678901234567890", "", ""},
        {"Itau leading zeros", retorno::ProcessarRetornoItau, "itau.ret", "00000000000000000101", "00000000000000000101",
         "5001"},
        {"Itau a letter", retorno::ProcessarRetornoItau, "itau.ret", "101A                ", "", ""},
        // A transfer's key is never read as the title item of its digits.
        {"Bradesco transfer key", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", "T101                ", "", ""},
        {"CNAB240 transfer key", retorno::ProcessarRetornoCNAB240, "bradesco.ret", "T101                ", "", ""},
        {"Itau transfer key", retorno::ProcessarRetornoItau, "itau.ret", "T101                ", "", ""},
        {"CNAB240 title key", retorno::ProcessarRetornoCNAB240, "bradesco.ret", "D101                ", "101", "5001"},
    };
    for (const Case& c : cases) {
        // Two more items under title 5000. Item 0 is there as a trap: if a field without digits
        // were converted to 0, "SEM NUMERO" would find it and yield a row. Item 12345 proves that
        // letters, blanks and leading zeros are dropped before the look-up.
        ReturnFixture f(QStringLiteral(
            "INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (0, 1, 5000, 7000);\n"
            "INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (12345, 1, 5000, 7000);\n"));
        const QStringList base = fixtureLines(c.fixture);
        // Comparing with a QLatin1String compares the text; two plain char pointers would compare
        // addresses. Every case that is not Itau's uses Bradesco's record, which is also the
        // fixture those cases name.
        const QString line = poe(c.fixture == QLatin1String("itau.ret") ? itauA : a, 74, c.item);
        f.linhas(umLote(base, {line}));
        // A record no payment matches is said to the clerk, by the number it
        // carries.
        const QString numero = c.item.trimmed();
        // An empty string, not a null pointer, marks a case without a row, so its first character
        // is tested. The warning must quote the field trimmed but otherwise untouched, such as
        // "T101", and say "(sem número)" when nothing but blanks was there.
        if (*c.numeroPagamento == 0)
            f.responder.expectMessage(kNaoEncontrados + (numero.isEmpty() ? QStringLiteral("(sem número)") : numero)
                                      + QStringLiteral(" (linha 3)."));
        le(f, c.reader);
        EXPECT_TRUE(f.responder.verify()) << c.name << ": " << f.responder.problems().toStdString();
        const QStringList rows = f.rows();
        if (*c.numeroPagamento == 0) {
            EXPECT_TRUE(rows.isEmpty()) << c.name << ": " << rows.join(u'\n').toStdString();
            // There is no current row to read fields from, so the case ends here.
            continue;
        }
        ASSERT_EQ(rows.size(), 1) << c.name;
        // The cleaned text is checked apart from the title, because "000000000101" and "101" lead
        // to the same title 5001 but have to be kept as each reader leaves them.
        EXPECT_EQ(f.form->Q_Retorno.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString(),
                  QLatin1String(c.numeroPagamento))
            << c.name;
        EXPECT_EQ(f.form->Q_Retorno.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QLatin1String(c.titulo)) << c.name;
    }
}

TEST(RetornoCNAB240, TheLookUpsCarryTheReadersTagAndBindTheKey)
{
    // Checks the SQL itself instead of its result: the text must begin as expected, the key must
    // be a parameter and items already marked 'O' must be left out.
    struct Case {
        const char* name;
        Reader reader;
        const char* fixture;
        // Compared character by character, so the place of the "#" and the blank matters: it
        // differs between "PRG #8027" and "PRG# 7327". Santander's look-up has no tag.
        const char* head;  // how the item look-up begins
    } cases[] = {
        {"BradescoCNAB240", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", "select /*PRG #8027*/ rownum, sequencial_titulo_pagar"},
        {"CNAB240", retorno::ProcessarRetornoCNAB240, "brasil.ret", "select /*PRG #8027*/ rownum, sequencial_titulo_pagar"},
        {"Brasil", retorno::ProcessarRetornoBrasil, "brasil.ret", "select /*PRG #8027*/ rownum, sequencial_titulo_pagar"},
        {"Itau", retorno::ProcessarRetornoItau, "itau.ret", "select /*PRG# 7327*/ rownum, sequencial_titulo_pagar"},
        {"REAL", retorno::ProcessarRetornoREAL, "real.ret", "select /*PRG #7967*/ rownum, sequencial_titulo_pagar"},
        {"Santander", retorno::ProcessarRetornoSantander, "santander.ret", "select rownum, sequencial_titulo_pagar"},
    };
    for (const Case& c : cases) {
        ReturnFixture f;
        // Stands between the form's database and the fixture's connection and keeps the statements
        // sent, while the look-ups still run on the real data.
        RecordingConnection recording(f.db.connection());
        f.database.SetHandle(&recording);
        f.fixture(QStringLiteral("cnab240/") + QLatin1String(c.fixture));
        le(f, c.reader);
        // The recorder is declared after the fixture and so is destroyed before it. Putting the
        // old handle back keeps the database from pointing at a dead object while the fixture is
        // taken down.
        f.database.SetHandle(&f.db.connection());
        QStringList lookUps;
        // The reader may send other statements too; only those naming the item table are kept.
        for (const QString& sql : recording.sent)
            if (sql.contains(QLatin1String("ITEM_PAGAMENTO_ELETRONICO")))
                lookUps << sql;
        // Without this check a reader that sent no look-up would pass, because the loop below
        // would have nothing to test.
        ASSERT_FALSE(lookUps.isEmpty()) << c.name;
        for (const QString& sql : lookUps) {
            EXPECT_TRUE(sql.startsWith(QLatin1String(c.head))) << c.name << ": " << sql.toStdString();
            // A number spelled into the text would fail here: the name :sequencial has to stand in
            // the statement, with the value passed beside it.
            EXPECT_TRUE(sql.contains(QLatin1String("= :sequencial"))) << c.name << ": the key is bound";
            // The null test is needed because in SQL a comparison with null is neither true nor
            // false; "retorno <> 'O'" alone would drop every item that has no return yet.
            EXPECT_TRUE(sql.contains(QLatin1String("(retorno <> 'O' or retorno is null)"))) << c.name;
        }
    }
}

// The writers key a transfer "T" + its own number: paid or refused, the
// bank's answer shows its row, found by the transfer look-up, never as a
// title item of the same number.
TEST(RetornoCNAB240, ATransferShowsItsRow)
{
    struct Case {
        const char* name;
        Reader reader;
        const char* fixture;
        // Element 2 is the first payment record in all six fixtures. The refused one sits at
        // element 5 or 3, depending on how many records the file has before it.
        int paga;       // 0-based lines of a paid and a refused segment A
        int recusada;
        // The row's ID counts payment records, not lines: in Bradesco's file element 5 is the
        // third payment, because the record at element 3 takes no ID.
        int idRecusada;
    } cases[] = {
        {"BradescoCNAB240", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", 2, 5, 3},
        {"CNAB240", retorno::ProcessarRetornoCNAB240, "brasil.ret", 2, 5, 3},
        {"Brasil", retorno::ProcessarRetornoBrasil, "brasil.ret", 2, 5, 3},
        {"Itau", retorno::ProcessarRetornoItau, "itau.ret", 2, 3, 2},
        {"REAL", retorno::ProcessarRetornoREAL, "real.ret", 2, 3, 2},
        {"Santander", retorno::ProcessarRetornoSantander, "santander.ret", 2, 3, 2},
    };
    for (const Case& c : cases) {
        // Adds transfer 303 with no return yet, so the refused record can find it. Transfer 301 is
        // not inserted here, as the fixture's data has to hold it already.
        ReturnFixture f(QStringLiteral(
            "INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_CONTA_CORRENTE_DESTINO, VALOR, RETORNO) VALUES (303, 1, 2, 10, NULL);\n"));
        QStringList lines = fixtureLines(c.fixture);
        // The key is filled up to its 20 places so that no digit of the old item number remains
        // after it. All five codes are rewritten as well, because the fixtures differ there:
        // Santander's record has "BD" before its "00".
        lines[c.paga] = poe(poe(lines[c.paga], 74, QStringLiteral("T301").leftJustified(20)), 231, "00        ");
        // Only the key changes; the record keeps the codes of a rejection it already has in the
        // fixture.
        lines[c.recusada] = poe(lines[c.recusada], 74, QStringLiteral("T303").leftJustified(20));
        f.linhas(lines);
        le(f, c.reader);
        TQuery& q = f.form->Q_Retorno;
        // The paid transfer is the first record read, hence ID 1.
        ASSERT_TRUE(q.Locate(QStringLiteral("ID"), {1})) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO")).AsString().toStdString(), "OK") << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO")).AsString().toStdString(), "T") << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString().toStdString(), "301") << c.name;
        // For a transfer both numbers are its own, without the "T". The type "T" is what tells it
        // from a title item numbered 301.
        EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().toStdString(), "301") << c.name;
        // A transfer has no title behind it and so no modality of one; 0 stands in its place.
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsString().toStdString(), "0") << c.name;
        ASSERT_TRUE(q.Locate(QStringLiteral("ID"), {c.idRecusada})) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO")).AsString().toStdString(), "REJEITADO") << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO")).AsString().toStdString(), "T") << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().toStdString(), "303") << c.name;
    }
    // A transfer already returned is found no more.
    ReturnFixture f;
    // Transfer 302 is already marked as returned in the fixture's data. Its record uses up ID 1
    // without giving a row, so that ID must be absent although the other rows of the file are
    // there.
    QStringList lines = fixtureLines("bradesco.ret");
    lines[2] = poe(lines[2], 74, QStringLiteral("T302").leftJustified(20));
    f.linhas(lines);
    le(f, retorno::ProcessarRetornoBradescoCNAB240);
    EXPECT_FALSE(f.form->Q_Retorno.Locate(QStringLiteral("ID"), {1}));
}

// refusals and bad input

TEST(RetornoCNAB240, ARemittanceIsRefusedByEveryReader)
{
    struct Case {
        const char* name;
        Reader reader;
        const char* fixture;
        // Itau and Santander begin with 1, scheduling, and change it only when a paid record turns
        // up; the others begin with 0. The refusal comes after this start value is set, so it is
        // what remains on the form.
        int tipo;  // what the reader set before the test
    } cases[] = {
        {"Santander", retorno::ProcessarRetornoSantander, "santander.ret", 1},
        {"BradescoCNAB240", retorno::ProcessarRetornoBradescoCNAB240, "bradesco.ret", 0},
        {"CNAB240", retorno::ProcessarRetornoCNAB240, "brasil.ret", 0},
        {"Brasil", retorno::ProcessarRetornoBrasil, "brasil.ret", 0},
        {"Itau", retorno::ProcessarRetornoItau, "itau.ret", 1},
        {"REAL", retorno::ProcessarRetornoREAL, "real.ret", 0},
    };
    for (const Case& c : cases) {
        ReturnFixture f;
        QStringList lines = fixtureLines(c.fixture);
        // Position 143 of the file header tells a remittance, "1", from a return. The rest of the
        // file stays a whole and valid return, so nothing else can cause the refusal.
        lines[0] = poe(lines[0], 143, "1");
        f.linhas(lines);
        f.form->b_processa->setEnabled(true);
        // 7 is a value none of the readers sets, so finding 0 or 1 afterwards proves that the
        // reader wrote it. The button is enabled above for the same reason: its being disabled has
        // to be the reader's doing.
        f.form->TipoConfirmacao = 7;
        f.responder.expectMessage(QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
        // The message has already been shown when EAbort is thrown, so the exception only ends the
        // reading; the text is checked through the responder.
        EXPECT_THROW(le(f, c.reader), EAbort) << c.name;
        EXPECT_TRUE(f.responder.verify()) << c.name << f.responder.problems().toStdString();
        EXPECT_TRUE(f.rows().isEmpty()) << c.name;
        EXPECT_FALSE(f.form->b_processa->isEnabled()) << c.name << ": nothing to process";
        EXPECT_EQ(f.form->TipoConfirmacao, c.tipo) << c.name;
    }
}

// A file that is not whole is read not at all: its trailers must count what
// was read, lote by lote and in all, and nothing may follow the file's.
TEST(RetornoCNAB240, AnIncompleteReturnIsRefused)
{
    const QStringList bradesco = fixtureLines("bradesco.ret");  // lotes at lines 2-9 and 10-17
    struct Case {
        const char* name;
        QStringList lines;
        const char* falta;
    } cases[] = {
        {"an empty file", {}, "o arquivo está vazio"},
        {"blank lines only", {QString(), QStringLiteral("   ")}, "o arquivo está vazio"},
        {"cut at a line: no file trailer", bradesco.mid(0, 17),
         "falta o trailer do arquivo; o que foi recebido termina na linha 17"},
        {"cut in the middle of a line", bradesco.mid(0, 12) + QStringList{bradesco[12].left(100)},
         "falta o trailer do arquivo; o que foi recebido termina na linha 13"},
        {"a lote without its trailer", semLinha(bradesco, 8), "falta o trailer do lote 1 (aberto na linha 2)"},
        {"a lote trailer counting other records", comLinha(bradesco, 8, poe(bradesco[8], 18, "000007")),
         "o trailer de lote da linha 9 conta 7 registros, e o lote lido tem 8"},
        {"a record missing from a lote", semLinha(bradesco, 4),
         "o trailer de lote da linha 8 conta 8 registros, e o lote lido tem 7"},
        {"a file trailer counting another lote", comLinha(bradesco, 17, poe(bradesco[17], 18, "000003")),
         "o trailer do arquivo conta 3 lotes e 18 registros, e foram lidos 2 e 18"},
        {"records after the file trailer", bradesco + QStringList{bradesco[2]},
         "há registros depois do trailer do arquivo (linha 18)"},
    };
    for (const Case& c : cases) {
        ReturnFixture f;
        f.linhas(c.lines);
        // Enabled beforehand, so that finding it disabled shows that the reader turned it off and
        // not that it was never on.
        f.form->b_processa->setEnabled(true);
        // The shared frame of the message; a case supplies just the middle part, without the full
        // stop that follows it.
        f.responder.expectMessage(QStringLiteral("Atenção! O arquivo de retorno está incompleto: ")
                                  + QString::fromUtf8(c.falta)
                                  + QStringLiteral(". Nada foi lido; peça ao banco o arquivo inteiro."));
        // One reader, Bradesco's, goes through all these cases, as the lines come from its own
        // fixture.
        EXPECT_THROW(le(f, retorno::ProcessarRetornoBradescoCNAB240), EAbort) << c.name;
        EXPECT_TRUE(f.responder.verify()) << c.name << ": " << f.responder.problems().toStdString();
        EXPECT_TRUE(f.rows().isEmpty()) << c.name;
        EXPECT_FALSE(f.form->b_processa->isEnabled()) << c.name << ": nothing to process";
    }
}

TEST(RetornoCNAB240, BadInputEndsTheReadingWithNothingInTheResult)
{
    const QStringList bradesco = fixtureLines("bradesco.ret");
    const QStringList itau = fixtureLines("itau.ret");
    // Unlike the refusals above, these errors carry their text in the exception, with the line and
    // mostly the field, its positions and its content. The counts in the trailers stay right where
    // a single record is altered, so the fault in the record is what gets reported. The line of
    // 400 positions is refused for its length before its content matters, and the generic reader,
    // though tied to no bank, still wants a numeric one.
    struct Case {
        const char* name;
        Reader reader;
        QStringList lines;
        const char* message;
    } cases[] = {
        {"a line longer than its record", retorno::ProcessarRetornoBradescoCNAB240,
         comLinha(bradesco, 5, QString(bradesco[5]).insert(50, u'X')),
         "Linha 6: a linha tem 241 posições, mais que as 240 do registro CNAB 240"},
        {"an amount with a letter", retorno::ProcessarRetornoBradescoCNAB240,
         comLinha(bradesco, 4, poe(bradesco[4], 163, "00000000002500O")),
         "Linha 5, Valor real do pagamento (posições 163-177): \"00000000002500O\" não é numérico"},
        {"a blank amount", retorno::ProcessarRetornoBradescoCNAB240, comLinha(bradesco, 4, poe(bradesco[4], 163, QString(15, u' '))),
         "Linha 5, Valor real do pagamento (posições 163-177): \"               \" não é numérico"},
        {"a payment date with letters (a later row)", retorno::ProcessarRetornoBradescoCNAB240,
         comLinha(bradesco, 12, poe(bradesco[12], 100, "25MAR025")),
         "Linha 13, Data do pagamento (posições 100-107): \"25MAR025\" não é uma data"},
        {"a payment date that is no day", retorno::ProcessarRetornoBradescoCNAB240,
         comLinha(bradesco, 2, poe(bradesco[2], 155, "31022025")),
         "Linha 3, Data real do pagamento (posições 155-162): \"31022025\" não é uma data válida"},
        {"a blank payment date on an accepted Itau record", retorno::ProcessarRetornoItau,
         comLinha(itau, 2, poe(itau[2], 155, "        ")),
         "Linha 3: a data do pagamento de um registro aceito está em branco"},
        {"a payee bank with a letter", retorno::ProcessarRetornoBradescoCNAB240,
         comLinha(bradesco, 2, poe(bradesco[2], 21, "34X")),
         "Linha 3, Banco do favorecido (posições 21-23): \"34X\" não é numérico"},
        {"no file header", retorno::ProcessarRetornoBradescoCNAB240, bradesco.mid(1),
         "Linha 1, Tipo de registro (posição 8): \"1\": o arquivo não começa pelo header de arquivo (tipo \"0\")"},
        {"another bank's file", retorno::ProcessarRetornoBradescoCNAB240, itau,
         "Linha 1, Banco (posições 1-3): \"341\": o arquivo não é do banco 237, que este leitor lê"},
        {"another bank's file (Brasil)", retorno::ProcessarRetornoBrasil, bradesco,
         "Linha 1, Banco (posições 1-3): \"237\": o arquivo não é do banco 001, que este leitor lê"},
        {"another layout", retorno::ProcessarRetornoCNAB240, {bradesco[0] + QString(160, u' '), bradesco[1]},
         "Linha 1: a linha tem 400 posições, mais que as 240 do registro CNAB 240"},
        {"a header without a bank", retorno::ProcessarRetornoCNAB240, comLinha(bradesco, 0, poe(bradesco[0], 1, "ABC")),
         "Linha 1, Banco (posições 1-3): \"ABC\" não é numérico"},
    };
    for (const Case& c : cases) {
        ReturnFixture f;
        f.linhas(c.lines);
        // Catches what the reader throws and gives back its text, which has to match to the
        // letter, the quoted field with its blanks included.
        const QString message = errorOf([&] { le(f, c.reader); });
        EXPECT_EQ(message.toStdString(), std::string(c.message)) << c.name;
        EXPECT_TRUE(f.rows().isEmpty()) << c.name << ": " << f.rows().join(u'\n').toStdString();
        // The button was not enabled before the reading, so this shows that a failed reading does
        // not turn it on.
        EXPECT_FALSE(f.form->b_processa->isEnabled()) << c.name << ": the button stays as it was";
    }
}

// Blank lines after the file trailer, as a transfer may add, are not records.
TEST(RetornoCNAB240, NothingAfterTheFileTrailerIsRead)
{
    ReturnFixture f;
    QStringList lines = fixtureLines("real.ret");
    // One line is empty and the other holds three blanks, so both forms of a blank line are
    // covered. A real record in this place is refused, as the incomplete returns show.
    lines << QString() << QStringLiteral("   ");
    f.linhas(lines);
    le(f, retorno::ProcessarRetornoREAL);
    // The rows must be those of the untouched file, with no extra row and no error from the added
    // lines.
    EXPECT_EQ(f.rows(), kReal);
}

}  // namespace
}  // namespace zelva::test
