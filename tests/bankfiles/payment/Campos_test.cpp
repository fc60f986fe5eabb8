/*
 * Runs the rules that turn a payment item's columns into bank file fields, and that refuse items
 * the file cannot carry, on small hand-made rows. A row is a QVariantMap wrapped in CamposMapa, so
 * the writers' functions read their columns by name with no query behind them. Most tests walk a
 * local table of cases and stream the case name or input into the failure text. Amounts are
 * compared as whole cents, and rejection lists are joined with "|" before comparing, so the order
 * of the messages counts as much as their words. The tests share two constants and one map helper
 * and keep no state between them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/records/pagfor/PagforRegistros.h"
#include "frame/layout/Record.h"
#include "platform/core/DateTime.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using remessa::CamposMapa;

using zelva::test::s;

// The payment date the amount tests hand to the writers. Rows place their other dates around it in
// whole days: kPagamento - 1 is a discount date that has passed by one day, kPagamento + 4 a due
// date four days ahead. Moving it moves those dates along, so the expected amounts stay the same.
const TDateTime kPagamento = EncodeDate(2026, 12, 15);
// Exactly 25 characters, the length the free-field check demands. Rows that test something else
// use it so that the length message does not join their expected list; changing its length would
// make them fail for the wrong reason.
const char* const kCampoLivre = "1091234567890123456789012";

// A row of columns: the base with some columns set otherwise.
QVariantMap com(QVariantMap base, const QVariantMap& mais)
{
    // QMap::insert replaces the value of a key already there, so the columns in mais win over the
    // base, and a key the base lacks is added, as NOSSO_NUMERO is for the rows of bank 237. A
    // column cannot be taken away like this; a row that wants one missing sets it to a null
    // QVariant or to blanks.
    for (auto i = mais.cbegin(); i != mais.cend(); ++i)
        base.insert(i.key(), i.value());
    // The base came in by value, so the caller's map is untouched and one base can serve many rows
    // of a table.
    return base;
}

// Where a layout writes "no accents, upper", no lower-case letter is left:
// the accents go first, so the accented letters are upper-cased too.
TEST(CamposRemessa, NoAccentsThenUpperCase)
{
    struct Case {
        const char* entrada;
        const char* esperado;
    } cases[] = {
        {"Ação", "ACAO"},
        {"José da Silva", "JOSE DA SILVA"},
        {"SÃO PAULO", "SAO PAULO"},
        {"rua 12", "RUA 12"},
        {"", ""},
    };
    // The inputs are read as UTF-8 because an accented letter takes more than one byte in the
    // literal. Digits and blanks must come through as they were, and an empty text stays empty.
    for (const Case& c : cases)
        EXPECT_EQ(s(layout::toBankAlphabet(QString::fromUtf8(c.entrada))), c.esperado) << c.entrada;
}

// The payment files fill their fields and never cut them: a longer text
// lengthens the line, which the post-write check refuses; a longer number is
// refused by its field (ANumberLongerThanItsFieldIsRefused in the layout's
// tests).
TEST(CamposRemessa, FieldsFillButNeverCut)
{
    // Three adjoining fields given by first and last position: four digits, four characters, and a
    // last field with the constant "9" that no test sets. The constant marks where the record
    // really ends: with a text of six characters it lands on position 11 instead of 9.
    static const layout::RecordKind kind("Teste", {{"Número", 1, 4, layout::Kind::Num},
                                                   {"Texto", 5, 8, layout::Kind::Alfa},
                                                   {"Fim", 9, 9, layout::Kind::Alfa, "9"}});
    struct Case {
        const char* name;
        const char* numero;
        const char* texto;
        const char* esperado;
    } cases[] = {
        {"Pic 9 zero-fills on the left, Pic X blank-fills on the right", "42", "AB", "0042AB  9"},
        {"a longer Pic X value is written whole", "", "ABCDEF", "0000ABCDEF9"},
        {"blanks around Pic 9 digits are no digits", " 7 ", "", "0007    9"},
    };
    for (const Case& c : cases) {
        // A fresh record for each row, so that no value set for one case can be left in the next.
        layout::Record r(kind);
        // An empty number still fills its field with zeros, as in "0000ABCDEF9", and the blanks
        // around " 7 " are dropped before filling, which gives "0007" and not digits mixed with
        // blanks.
        r.set("Número", QString::fromUtf8(c.numero)).set("Texto", QString::fromUtf8(c.texto));
        EXPECT_EQ(s(r.text()), c.esperado) << c.name;
    }
    layout::Record r(kind);
    // Leaving a field out is not the same as setting it empty. An empty "Texto" would be written
    // as four blanks; omitted, it gives no characters at all, so "0001" is followed at once by the
    // closing "9".
    r.set("Número", QStringLiteral("1")).omit("Texto");
    EXPECT_EQ(s(r.text()), "00019") << "a left-out field shortens the record";
}

// An amount is read to the ten-thousandth whatever the column holds: a REAL
// 19.99 (19.98999... in binary) is 1999 cents, and a REAL 1.005 (1.00499...)
// the 1.01 its decimal text rounds to, never the 1.00 that times 100 in
// binary gives.
TEST(CamposRemessa, AmountsInCents)
{
    struct Case {
        const char* name;
        // A QVariant, so that each row hands over its own type as a database column might: a
        // double, a decimal text, an integer or a null. All have to end as the same kind of exact
        // amount.
        QVariant valor;
        std::int64_t centavos;
    } cases[] = {
        {"REAL 19.99", 19.99, 1999},
        {"REAL 0.29", 0.29, 29},
        {"REAL 1.005", 1.005, 101},
        {"a sum of REALs", 0.1 + 0.2, 30},
        {"decimal text", QStringLiteral("1234.56"), 123456},
        {"a whole number", 1000000, 100000000},
        {"null", QVariant(), 0},
    };
    // Rounding goes in two steps: first to four decimals, then to cents with the half going up.
    // The binary 1.00499... becomes 1.0050 and then 1.01, or 101 cents, where one step from the
    // double would give 100. A null column reads as zero and is no error.
    for (const Case& c : cases)
        EXPECT_EQ(CamposMapa().Define(QStringLiteral("VALOR"), c.valor).Valor(QStringLiteral("VALOR")).cents(),
                  c.centavos)
            << c.name;
}

// The base is in cents and the percentage is per hundred, so 0.57 on 5000 is 5000 x 0.57 / 100 =
// 28.5, written as 29. Halves go away from zero on both sides: 0.5 becomes 1 and -0.5 becomes -1,
// so a negated base gives the negated result.
TEST(CamposRemessa, PercentagesOfAnAmount)
{
    struct Case {
        // The largest base is 10^14 cents. A percentage of 100 kept to the ten-thousandth is 10^6,
        // so the product is 10^20, well past the 9.2 x 10^18 an int64 holds, though the result
        // fits again after the division. An implementation that multiplies in 64 bits breaks on
        // this row alone.
        std::int64_t base;
        // Kept as text and parsed straight into a Currency, so 0.57 stays exact. Passed through a
        // double it would already lie a little beside the half cent that the first row is about.
        const char* percentual;
        std::int64_t centavos;
    } cases[] = {
        {5000, "0.57", 29},  // 28.5 cents, which binary floating point sees as 28.4999...
        {1010, "2.5", 25},   // 25.25
        {1, "50", 1},        // half a cent, away from zero
        {-1, "50", -1},
        {0, "10", 0},
        {100000000000000, "100", 100000000000000},  // the product passes 2^63
    };
    for (const Case& c : cases)
        EXPECT_EQ(remessa::PercentualCentavos(c.base, Currency::fromString(QString::fromLatin1(c.percentual))),
                  c.centavos)
            << c.percentual << "% of " << c.base;
}

// Day, month, hour, minute and second all have one digit here, so a format that forgets a leading
// zero, or that swaps day and month, gives another text.
TEST(CamposRemessa, DatesOfTheLayouts)
{
    using layout::Kind;
    EXPECT_EQ(s(layout::dateText(Kind::DataDDMMAAAA, EncodeDate(2026, 3, 7))), "07032026");
    EXPECT_EQ(s(layout::dateText(Kind::DataAAAAMMDD, EncodeDate(2026, 3, 7))), "20260307");
    EXPECT_EQ(s(layout::dateText(Kind::DataDDMMAA, EncodeDate(2026, 3, 7))), "070326");
    // The value holds a date and a time of day together, and the time format has to take the time
    // part alone: 9:05:03 gives "090503" whatever the day.
    EXPECT_EQ(s(layout::dateText(Kind::HoraHHMMSS, EncodeDate(2026, 3, 7) + EncodeTime(9, 5, 3))), "090503");
    // A date the item does not have.
    EXPECT_EQ(s(layout::dateText(Kind::DataDDMMAAAA, 0)), "00000000");
}

// Cleaning takes out one "-" and one "/" and keeps at most ten characters; a number is valid when
// what is left is not empty and all digits. So "12-34/5" becomes "12345" and passes, while "1-2-3"
// becomes "12-3" and fails on the dash that stays. "-/" cleans to nothing and fails just like an
// empty number.
TEST(CamposRemessa, TitleNumberOfModality01)
{
    struct Case {
        const char* numero;
        const char* limpo;
        bool valido;
    } cases[] = {
        {"12-34/5", "12345", true},
        {"0001234567/8", "0001234567", true},  // the first 10, then the "/" is beyond them
        {"1-2-3", "12-3", false},              // only the first "-" goes
        {"NF-12", "NF12", false},
        {"", "", false},
        {"-/", "", false},
    };
    for (const Case& c : cases) {
        // The cleaned text and the verdict are checked side by side from the same raw number, so a
        // change to the cleaning that alters which numbers pass shows up in both.
        EXPECT_EQ(s(remessa::NumeroTituloLimpo(QString::fromUtf8(c.numero))), c.limpo) << c.numero;
        EXPECT_EQ(remessa::NumeroTituloValido(QString::fromUtf8(c.numero)), c.valido) << c.numero;
    }
}

// The title number and bar-code checks every writer makes alike.
TEST(CamposRemessa, ChecksTheWritersShare)
{
    // The three refusals are spelled out in full because the checks return finished sentences. A
    // change of wording in the shared checks has to be made here too.
    const QString numero =
        QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    const QString leitura =
        QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
    const QString fator =
        QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    // A boleto that passes every check below, which the rows then spoil one column at a time. Its
    // free field has just five characters, the fewest these shared checks accept: " 1234 " is six
    // characters long but four without its blanks, and is refused. The full 25 characters are
    // asked for by the checks of each file layout, not by these.
    const QVariantMap boleto{{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "341"},
                             {"CAMPO_LIVRE", "12345"}, {"DIGITO_CODIGO_BARRA", "1"}, {"CODIGO_INDICE", "9"},
                             {"FATOR_VENCIMENTO", "1000"}};
    struct Case {
        const char* name;
        QVariantMap item;
        QStringList rejeicoes;
    } cases[] = {
        {"a whole boleto of another bank", boleto, {}},
        {"another bank's free field of 4", com(boleto, {{"CAMPO_LIVRE", " 1234 "}}), {leitura}},
        {"without check digit and factor", com(boleto, {{"DIGITO_CODIGO_BARRA", " "}, {"FATOR_VENCIMENTO", ""}}),
         {leitura, fator}},
        {"without the currency index", com(boleto, {{"CODIGO_INDICE", QVariant()}}), {leitura}},
        {"Bradesco reads its nosso número, not the free field",
         com(boleto, {{"CODIGO_BANCO_FORNECEDOR", "237"}, {"CAMPO_LIVRE", ""}, {"NOSSO_NUMERO", "12345"}}), {}},
        {"Bradesco with a short nosso número",
         com(boleto, {{"CODIGO_BANCO_FORNECEDOR", "237"}, {"NOSSO_NUMERO", "1234"}}), {leitura}},
        {"Bradesco kept with blanks is Bradesco",
         com(boleto, {{"CODIGO_BANCO_FORNECEDOR", "237 "}, {"CAMPO_LIVRE", ""}, {"NOSSO_NUMERO", "12345"}}), {}},
        {"a modality padded with blanks", com(boleto, {{"MODALIDADE_PAGAMENTO", "31 "}, {"CAMPO_LIVRE", ""}}),
         {leitura}},
        {"no boleto: no bar code", {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "30"}}, {}},
        {"a title of modality 01 with a letter in its number",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "03"}, {"NUMERO_TITULO", "NF-12"}},
         {numero}},
        {"the same as document type 02",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "02"}, {"NUMERO_TITULO", "NF-12"}}, {}},
        {"the same as a transfer",
         {{"TIPO", "T"}, {"MODALIDADE_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "01"}, {"NUMERO_TITULO", "NF-12"}}, {}},
        {"a title without number",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "01"}}, {numero}},
    };
    // The two checks differ in what they return: the title number gives at most one refusal, the
    // bar code a list that can hold several. The title's refusal goes first into the list, so an
    // expected list has to name it first as well.
    for (const Case& c : cases) {
        const CamposMapa item(c.item);
        QStringList obtidas;
        if (const auto r = remessa::RejeicaoNumeroTitulo(item))
            obtidas << *r;
        obtidas << remessa::RejeicoesCodigoBarras(item);
        // Joined, an item without refusals is an empty text, and a failed comparison prints the
        // sentences themselves.
        EXPECT_EQ(s(obtidas.join(u'|')), s(c.rejeicoes.join(u'|'))) << c.name;
    }
}

// Every code an item carries is checked by its FEBRABAN digits before any
// writer writes it: the bar code or collection code, the line, and the code
// a boleto's parts make. A code of no FEBRABAN length is the writer's to
// refuse by its length (RejeicoesCodigoBarras, VerificaItemCNAB240).
TEST(CamposRemessa, TheFebrabanDigitsOfEveryCode)
{
    // Builds the refusal as the check words it, with the code in the middle, so each row names
    // just the kind of code and its digits. The row for a code put together from its parts swaps
    // in a longer ending, since there the user has columns to correct and no single code.
    const auto errado = [](const char* o, const char* codigo) {
        return QString::fromUtf8(o) + QString::fromLatin1(codigo)
               + QStringLiteral(" não confere com os seus dígitos verificadores (FEBRABAN)!");
    };
    // Itaú 341, due factor 1234, 1234.56 and a free field: general digit 2.
    const QVariantMap partes{{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "341"},
                             {"CODIGO_INDICE", "9"}, {"DIGITO_CODIGO_BARRA", "2"}, {"FATOR_VENCIMENTO", "1234"},
                             {"VALOR_DOCUMENTO", 1234.56}, {"CAMPO_LIVRE", "1091234567890123456789012"}};
    // The parts join as bank 341, index 9, general digit, factor 1234, amount 0000123456 and the
    // free field: 3 + 1 + 1 + 4 + 10 + 25 = 44 digits. With digit 7 in place of 2 the refusal
    // shows that joined code, although no column holds it. A letter in a code of 44 characters is
    // refused here, while a code of 43 digits gives no message because its length belongs to
    // another check.
    struct Case {
        const char* name;
        QVariantMap item;
        QStringList rejeicoes;
    } cases[] = {
        {"a boleto's parts that make a right code", partes, {}},
        {"a boleto's parts with a wrong general digit", com(partes, {{"DIGITO_CODIGO_BARRA", "7"}}),
         {errado("O código de barras ", "34197123400001234561091234567890123456789012")
              .replace(QStringLiteral(" não confere"),
                       QStringLiteral(" (banco, dígito, fator de vencimento, valor e campo livre do boleto) não confere"))}},
        {"parts without the document's amount are rebuilt by the writer, not checked here",
         com(partes, {{"DIGITO_CODIGO_BARRA", "7"}, {"VALOR_DOCUMENTO", 0}}), {}},
        {"an FGTS collection code", {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "11"},
                                      {"CODIGO_BARRA_BOLETO", "85810000012345601792023612150000000000000001"}}, {}},
        {"the same code with another general digit",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "11"},
          {"CODIGO_BARRA_BOLETO", "85800000012345601792023612150000000000000001"}},
         {errado("O código de barras ", "85800000012345601792023612150000000000000001")}},
        {"a 48-digit collection line", {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "13"},
                                         {"LINHA_DIGITAVEL_BOLETO", "826900000033124501230906000642026124210000000013"}},
         {}},
        {"a boleto's line with a wrong field digit",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "31"},
          {"LINHA_DIGITAVEL_BOLETO", "74591090320000174091910456781003616720000050000"}},
         {errado("A linha digitável ", "74591090320000174091910456781003616720000050000")}},
        {"a code of a FEBRABAN length with a letter",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "11"},
          {"CODIGO_BARRA_BOLETO", "8581000001234560179202361215000000000000000X"}},
         {errado("O código de barras ", "8581000001234560179202361215000000000000000X")}},
        {"a code one digit short", {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "11"},
                                     {"CODIGO_BARRA_BOLETO", "8581000001234560179202361215000000000000000"}}, {}},
        {"blanks are no code", {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "11"}, {"CODIGO_BARRA_BOLETO", "   "}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s(remessa::RejeicoesDigitosFebraban(CamposMapa(c.item)).join(u'|')), s(c.rejeicoes.join(u'|')))
            << c.name;
}

// The factor of a rebuilt bar code follows the bank's restart at 1000 on
// 22/02/2025, and the general check digit is worked out again.
TEST(Cnab240Campos, RebuiltBarCodeAcrossTheFactorRestart)
{
    // The cases are the day before the restart, the day itself and the day after, with factors
    // 9999, 1000 and 1001. The bank, amount and free field are the same in all three, yet the
    // fifth digit runs 1, 7, 2, because the general check digit covers the factor too.
    struct Case {
        TDateTime vencimento;
        const char* codigo;
    } cases[] = {
        {EncodeDate(2025, 2, 21), "23791999900000089900448123456789012345678900"},
        {EncodeDate(2025, 2, 22), "23797100000000089900448123456789012345678900"},
        {EncodeDate(2025, 2, 23), "23792100100000089900448123456789012345678900"},
    };
    for (const Case& c : cases) {
        CamposMapa item;
        // The document value of zero is what asks for a rebuilt code. The amount then comes from
        // VALOR_BRUTO, 89.90 written as 0000008990, and the factor from the original due date; no
        // factor or check digit column is set, so neither can be copied from the item.
        item.Define(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("237"))
            .Define(QStringLiteral("VALOR_DOCUMENTO"), 0.0)
            .Define(QStringLiteral("VALOR_BRUTO"), 89.9)
            .Define(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), c.vencimento)
            .Define(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("0448123456789012345678900"));
        EXPECT_EQ(s(cnab240::CodigoBarrasSegmentoJ(item)), c.codigo) << s(DateToStr(c.vencimento));
    }
}

// A rebuilt code takes its factor from the due date. With a document value of zero and no original
// due date there is nothing to count from, and the call has to throw instead of returning a code
// with a made-up factor.
TEST(Cnab240Campos, BarCodeWithoutADueDateIsRefused)
{
    CamposMapa item;
    item.Define(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("237"))
        .Define(QStringLiteral("VALOR_DOCUMENTO"), 0.0)
        .Define(QStringLiteral("VALOR_BRUTO"), 10.0);
    // The test asks for an exception of whatever type, and the cast to void says that the returned
    // text is dropped on purpose.
    EXPECT_ANY_THROW((void)cnab240::CodigoBarrasSegmentoJ(item));
}

// With a document value above zero the code is joined from the item's own parts and its digit is
// taken as it stands, not worked out again. The result reads 001, 9, 3, 0987, 0000030000 and then
// the free field. The 9 in fourth place is there although the item has no CODIGO_INDICE, and the
// literal is split in the middle of the amount.
TEST(Cnab240Campos, BarCodeFromItsParts)
{
    CamposMapa item;
    item.Define(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("1"))
        .Define(QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("37"))
        .Define(QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("987"))
        .Define(QStringLiteral("VALOR_DOCUMENTO"), 300.0)
        .Define(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("ação"));
    // Bank to 3, the first digit only, factor to 4, the free field without
    // accents, upper-cased and blank-filled to 25.
    EXPECT_EQ(s(cnab240::CodigoBarrasSegmentoJ(item)), "00193098700000300" "00ACAO                     ");
}

// The column DIGITO_CONTA can hold up to two characters, which fill positions 71 and 72 in that
// order: "7x" gives "7X", "4" gives "4" and a blank. Positions 172 to 174 say "PIX" just when the
// header is asked for a PIX file, and are blank otherwise.
TEST(Cnab240Campos, FileHeaderAccountDigitsAndPixFlag)
{
    struct Case {
        const char* name;
        const char* digitoConta;
        bool pix;
        const char* posicoes71e72;
        const char* posicoes172a174;
    } cases[] = {
        {"account digit and agency/account digit, upper-cased", "7x", false, "7X", "   "},
        {"one digit leaves position 72 blank", "4", true, "4 ", "PIX"},
        {"no digit at all", "", false, "  ", "   "},
    };
    for (const Case& c : cases) {
        // The company's columns come from the parameter row, while the bank, the PIX flag and the
        // time of writing are handed over in the header struct. The registration type is given as
        // "01" but has one position, so it must be read as a number to fit.
        const CamposMapa parametro({{"DIGITO_CONTA", c.digitoConta}, {"TIPO_INSCRICAO_EMPRESA", "01"}});
        cnab240::HeaderArquivo h;
        h.codigoBanco = QStringLiteral("1");
        h.pix = c.pix;
        h.gravacao = EncodeDate(2026, 12, 14);
        const QString linha = cnab240::RegistroHeaderArquivo(parametro, h);
        // The length is checked first because fields are not cut: a value too long for its field
        // would push everything after it to the right, and the position checks below would then
        // read the wrong columns.
        EXPECT_EQ(linha.size(), 240) << c.name;
        EXPECT_EQ(s(linha.left(3)), "001") << c.name;
        EXPECT_EQ(s(linha.mid(17, 1)), "1") << c.name << ": \"01\" as the number 1";
        // mid counts from zero and the layout from one, so mid(70, 2) is positions 71 and 72, and
        // mid(171, 3) is positions 172 to 174.
        EXPECT_EQ(s(linha.mid(70, 2)), c.posicoes71e72) << c.name;
        EXPECT_EQ(s(linha.mid(171, 3)), c.posicoes172a174) << c.name;
    }
}

// Charges and deductions are summed apart, in cents. A discount counts when its date is the
// payment date, and no longer when that date was the day before. Ten per cent of 500.00 with a
// rebate of 5.00 gives 5000 + 500 = 5500; a daily discount of 1.50 over the four days to the due
// date gives 600. A transfer gets zero for both, even with expenses and a rebate in its row.
TEST(Cnab240Campos, ItemAmounts)
{
    struct Case {
        const char* name;
        QVariantMap item;
        std::int64_t acrescimos, deducoes;
    } cases[] = {
        {"a transfer has neither",
         {{"TIPO", "T"}, {"VALOR_BRUTO", 100.0}, {"DESPESAS", 5.0}, {"ABATIMENTO", 3.0}},
         0, 0},
        {"charges add up: expenses, boleto fee, interest, fine",
         {{"TIPO", "D"}, {"VALOR_BRUTO", 100.0}, {"DESPESAS", 1.0}, {"TAXA_BOLETO", 2.0}, {"VALOR_MORA", 3.0},
          {"MULTA", 4.0}},
         1000, 0},
        {"percentage discount on the payment date, with the rebate",
         {{"TIPO", "D"}, {"VALOR_BRUTO", 500.0}, {"TIPO_DESCONTO", "P"}, {"DESCONTO", 10.0},
          {"DATA_DESCONTO1", kPagamento}, {"ABATIMENTO", 5.0}},
         0, 5500},
        {"a value discount whose date has passed does not count",
         {{"TIPO", "D"}, {"VALOR_BRUTO", 500.0}, {"TIPO_DESCONTO", "V"}, {"DESCONTO", 10.0},
          {"DATA_DESCONTO1", kPagamento - 1}},
         0, 0},
        {"the daily discount runs from the payment date to the due date",
         {{"TIPO", "D"}, {"VALOR_BRUTO", 500.0}, {"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", kPagamento + 4}},
         0, 600},
        {"no daily discount when paid on the due date",
         {{"TIPO", "D"}, {"VALOR_BRUTO", 500.0}, {"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", kPagamento}},
         0, 0},
        {"0.57% of 50.00 is 0.285, a half cent that rounds up",
         {{"TIPO", "D"}, {"VALOR_BRUTO", 50.0}, {"TIPO_DESCONTO", "P"}, {"DESCONTO", 0.57},
          {"DATA_DESCONTO1", kPagamento}},
         0, 29},
    };
    for (const Case& c : cases) {
        // The payment date is an argument and not a column of the item, so the same item can give
        // other deductions when it is paid on another day.
        const cnab240::ValoresItem v = cnab240::ValoresItemCNAB240(CamposMapa(c.item), kPagamento);
        EXPECT_EQ(v.acrescimos, c.acrescimos) << c.name;
        EXPECT_EQ(v.deducoes, c.deducoes) << c.name;
    }
}

// The version depends on modality and bank together, and the third argument is the "087" that the
// rows for modalities 01 and 03 expect back. Those rows write the bank once as "41" and once as
// "041", and both must count as the same bank. Modalities 31 and 18 of that bank still expect
// "040" and "012", like 30 and 11 of bank 756.
TEST(Cnab240Campos, LoteLayoutVersion)
{
    struct Case {
        const char* modalidade;
        const char* banco;
        const char* versao;
    } cases[] = {
        {"41", "756", "045"}, {"45", "237", "045"}, {"01", "41", "087"}, {"03", "041", "087"},
        {"31", "41", "040"},  {"30", "756", "040"}, {"11", "756", "012"}, {"18", "41", "012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s(cnab240::VersaoLoteCNAB240(QString::fromLatin1(c.modalidade), QString::fromLatin1(c.banco),
                                               QStringLiteral("087"))),
                  c.versao)
            << c.modalidade << " of bank " << c.banco;
}

// The result is the share in hundredths of a per cent: 42500 of 2000000 is 2.125%, or 212.5, and
// goes down to the even 212, while 213.5 goes up to 214. PercentualCentavos sends halves away from
// zero and would give 213 for the first, so the two roundings cannot be merged into one helper.
TEST(Cnab240Campos, GrossRevenueShareRoundsHalvesToEven)
{
    EXPECT_EQ(cnab240::PercentualReceitaBruta(42500, 2000000), 212);  // 212.5
    EXPECT_EQ(cnab240::PercentualReceitaBruta(42700, 2000000), 214);  // 213.5
    EXPECT_EQ(cnab240::PercentualReceitaBruta(765000, 18000000), 425);
    EXPECT_EQ(cnab240::PercentualReceitaBruta(100, 300), 3333);       // 3333.33
    // With no revenue there is no share to state. The empty optional keeps that apart from a share
    // of zero, which a caller would write as a real percentage.
    EXPECT_FALSE(cnab240::PercentualReceitaBruta(100, 0).has_value());
}

// Which columns an item must have follows from its modality: credits and TEDs need the payee's
// account, boletos the parts of their bar code, and bills a code of 44 digits. Several refusals
// can come from one item, in a fixed order. A blank modality gives none here, whereas 47, which
// the layout has no record for, is refused by name.
TEST(Cnab240Campos, ItemChecks)
{
    const CamposMapa parametro({{"CODIGO_BANCO", "756"}, {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "081"},
                                {"DENSIDADE_GRAVACAO_PAGFOR", "01600"}});
    // A complete payee account, from which each row removes or blanks one part. The agency digit
    // is "0" on purpose: a zero is a digit that was filled in, and the complete TED must pass with
    // it.
    const QVariantMap conta{{"CODIGO_BANCO_FORNECEDOR", "341"}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                            {"DIGITO_AGENCIA_FORNECEDOR", "0"}, {"CONTA_CORRENTE", "5678"},
                            {"DIGITO_CONTA_CORRENTE", "9"}};
    // The row due on 14/10/2049 rests on the factor's count: it starts at 1000 on 22/02/2025 and
    // grows by one a day, so 9999 falls on 13/10/2049 and the next day starts over. Such an item
    // must pass, not be refused for having no factor. Its document value is missing, so the factor
    // has to be worked out from the date.
    struct Case {
        const char* name;
        QVariantMap item;
        QStringList rejeicoes;
    } cases[] = {
        {"a complete TED", com(conta, {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "41"}}), {}},
        {"a TED without the payee's bank",
         com(conta, {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "41"}, {"CODIGO_BANCO_FORNECEDOR", " "}}),
         {QStringLiteral("Código banco fornecedor incorreto!")}},
        {"a credit without the account digit",
         com(conta, {{"TIPO", "T"}, {"MODALIDADE_PAGAMENTO", "01"}, {"DIGITO_CONTA_CORRENTE", ""}}),
         {QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!")}},
        {"a title number with letters in modality 01",
         com(conta, {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "01"}, {"NUMERO_TITULO", "NF-12"}}),
         {QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
                         "válido!")}},
        {"a Bradesco boleto without wallet and a short nosso numero",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "237"}, {"NOSSO_NUMERO", "1234"},
          {"DIGITO_CODIGO_BARRA", "1"}, {"CODIGO_INDICE", "9"}, {"FATOR_VENCIMENTO", "1000"},
          {"CAMPO_LIVRE", kCampoLivre}, {"VALOR_DOCUMENTO", 10.0}, {"DATA_VENCIMENTO_ORIGINAL", kPagamento}},
         {QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"),
          QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!")}},
        {"another bank's boleto without its factor",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "341"}, {"CAMPO_LIVRE", kCampoLivre},
          {"DIGITO_CODIGO_BARRA", "1"}, {"CODIGO_INDICE", "9"}, {"DATA_VENCIMENTO_ORIGINAL", kPagamento}},
         {QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!")}},
        {"a boleto without due date or a whole free field",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "30"}, {"CODIGO_BANCO_FORNECEDOR", "341"}, {"CAMPO_LIVRE", "12345"}},
         {QStringLiteral("A data de vencimento não está preenchida: o arquivo a exige!"),
          QStringLiteral("O campo livre do código de barras deve ter 25 caracteres!")}},
        {"a boleto due after the factor's last day before its restart reads a factor again",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "30"}, {"CODIGO_BANCO_FORNECEDOR", "341"}, {"CAMPO_LIVRE", kCampoLivre},
          {"VALOR_BRUTO", 10.0}, {"DATA_VENCIMENTO_ORIGINAL", EncodeDate(2049, 10, 14)}},
         {}},
        {"a bill whose bar code is one digit short",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "11"}, {"DATA_VENCIMENTO_BOLETO", kPagamento},
          {"CODIGO_BARRA_BOLETO", "8580000001234560179202361215000000000000000"}},
         {QStringLiteral("O código de barras deve ter 44 dígitos!")}},
        {"a PIX QR-code payment has no record here",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "47"}},
         {QStringLiteral("A modalidade de pagamento 47 não tem registro no arquivo CNAB 240!")}},
        {"an empty modality is left to the shared check", {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", " "}}, {}},
    };
    // The parameter row is the same for every case, so a difference between two results comes from
    // the item alone.
    for (const Case& c : cases)
        EXPECT_EQ(s(cnab240::VerificaItemCNAB240(CamposMapa(c.item), parametro).join(u'|')), s(c.rejeicoes.join(u'|')))
            << c.name;
}

// Outside boletos the document value is worked back from the amount paid: gross plus discounts
// less additions. With 1000.00 paid, a discount of 20.00 and expenses of 4.00 it is 100000 + 2000
// - 400 = 101600. A boleto keeps its own document value, and without one it reports zero in all
// five amounts. A transfer reports zeros too.
TEST(PagforCampos, ItemAmounts)
{
    // Interest is dropped just when expenses and a fine are both there: 10.00 + 5.00 gives 1500
    // and leaves out the 3.00, while 5.00 + 3.00 gives 800 and 2.00 + 3.00 gives 500. The CNAB 240
    // amounts add all of them, so the two sums cannot share code. A discount whose date has passed
    // gives way to the daily one: 1.00 of rebate plus two days at 0.50 makes 200.
    struct Case {
        const char* name;
        QVariantMap item;
        // The first three are the amounts as calculated, the last two what goes into the discount
        // and addition fields. The two sets differ when an item has both: the addition of 400 is
        // still part of the sum for the document value, but its field gets 0 because the discount
        // of 2000 takes precedence.
        std::int64_t acrescimos, descontos, documento, campoDesconto, campoAcrescimo;
    } cases[] = {
        {"expenses and a fine when late: the interest is dropped",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "01"}, {"VALOR_BRUTO", 100.0}, {"DESPESAS", 10.0}, {"MULTA", 5.0},
          {"DIAS_ATRASO", 3}, {"MORA_DIARIA", 1.0}, {"VALOR_MORA", 3.0}},
         1500, 0, 8500, 0, 1500},
        {"without expenses: the fine and the interest",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "01"}, {"VALOR_BRUTO", 100.0}, {"MULTA", 5.0}, {"DIAS_ATRASO", 3},
          {"MORA_DIARIA", 1.0}, {"VALOR_MORA", 3.0}},
         800, 0, 9200, 0, 800},
        {"expenses, no fine, interest: expenses and interest",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "01"}, {"VALOR_BRUTO", 100.0}, {"DESPESAS", 2.0}, {"DIAS_ATRASO", 3},
          {"MORA_DIARIA", 1.0}, {"VALOR_MORA", 3.0}},
         500, 0, 9500, 0, 500},
        {"a percentage discount of 2 on 1000.00 with an addition: the discount hides the addition",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "03"}, {"VALOR_BRUTO", 1000.0}, {"DESPESAS", 4.0},
          {"TIPO_DESCONTO", "P"}, {"DESCONTO", 2.0}, {"DATA_DESCONTO1", kPagamento}},
         400, 2000, 101600, 2000, 0},
        {"a rebate, and the discount on top of it",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "03"}, {"VALOR_BRUTO", 100.0}, {"ABATIMENTO", 1.0},
          {"TIPO_DESCONTO", "V"}, {"DESCONTO", 2.0}, {"DATA_DESCONTO1", kPagamento + 1}},
         0, 300, 10300, 300, 0},
        {"a rebate, the discount's date passed: the daily discount instead",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "03"}, {"VALOR_BRUTO", 100.0}, {"ABATIMENTO", 1.0},
          {"TIPO_DESCONTO", "V"}, {"DESCONTO", 2.0}, {"DATA_DESCONTO1", kPagamento - 1}, {"DESCONTO_DIARIO", 0.5},
          {"DATA_VENCIMENTO_ORIGINAL", kPagamento + 2}},
         0, 200, 10200, 200, 0},
        {"the daily discount counts the days from the payment date",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "05"}, {"VALOR_BRUTO", 480.0}, {"DESCONTO_DIARIO", 0.5},
          {"DATA_VENCIMENTO_ORIGINAL", kPagamento + 4}},
         0, 200, 48200, 200, 0},
        {"a boleto without document value carries no amounts but the payment",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "31"}, {"VALOR_BRUTO", 250.5}, {"VALOR_DOCUMENTO", 0.0},
          {"MULTA", 5.0}, {"DIAS_ATRASO", 2}},
         0, 0, 0, 0, 0},
        {"a boleto's document value is its own",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "31"}, {"VALOR_BRUTO", 510.0}, {"VALOR_DOCUMENTO", 500.0},
          {"DESPESAS", 10.0}},
         1000, 0, 50000, 0, 1000},
        {"a transfer: none, and no document value",
         {{"TIPO", "T"}, {"MODALIDADE_PAGAMENTO", "08"}, {"VALOR_BRUTO", 1000.0}, {"DESPESAS", 10.0}},
         0, 0, 0, 0, 0},
        {"0.57% of 50.00 is 0.285, a half cent that rounds up",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "03"}, {"VALOR_BRUTO", 50.0}, {"TIPO_DESCONTO", "P"},
          {"DESCONTO", 0.57}, {"DATA_DESCONTO1", kPagamento}},
         0, 29, 5029, 29, 0},
    };
    for (const Case& c : cases) {
        const pagfor::ValoresPagfor v = pagfor::ValoresItemPagfor(CamposMapa(c.item), kPagamento);
        EXPECT_EQ(v.acrescimos, c.acrescimos) << c.name;
        EXPECT_EQ(v.descontos, c.descontos) << c.name;
        EXPECT_EQ(v.documento, c.documento) << c.name;
        // These are methods and not stored values: each looks at the calculated discount to decide
        // what its field shows, so they have to be checked apart from the amounts above.
        EXPECT_EQ(v.campoDesconto(), c.campoDesconto) << c.name;
        EXPECT_EQ(v.campoAcrescimo(), c.campoAcrescimo) << c.name;
    }
}

// The account parts asked for change with the modality, and so does the sentence: 01 wants agency,
// account and both digits, 02 just the agency and its digit, 03 and 07 leave the agency digit out.
// Checking goes on after the first refusal, which is why a boleto of bank 237 with no other data
// collects five sentences in one pass.
TEST(PagforCampos, ItemChecks)
{
    // A due date of "00000000" counts as not filled in, the same as an empty one. A transfer
    // passes with an empty due date because its payment date is used instead. The free field in
    // the last row has 24 characters, one short of the 25 required.
    struct Case {
        const char* name;
        QVariantMap item;
        QStringList rejeicoes;
    } cases[] = {
        {"a complete credit at Bradesco",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_AGENCIA_FORNECEDOR", "1"},
          {"DIGITO_AGENCIA_FORNECEDOR", "2"}, {"CONTA_CORRENTE", "3"}, {"DIGITO_CONTA_CORRENTE", "4"},
          {"TIPO_DOCUMENTO", "01"}, {"NUMERO_TITULO", "12-34/5"}},
         {}},
        {"a TED needs no agency digit, but the account digit",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "07"}, {"CODIGO_BANCO_FORNECEDOR", "104"},
          {"CODIGO_AGENCIA_FORNECEDOR", "1"}, {"CONTA_CORRENTE", "3"}},
         {QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!")}},
        {"a payment order without the agency digit",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_AGENCIA_FORNECEDOR", "1"}},
         {QStringLiteral("Verifique a Agencia e dígito da Agência!")}},
        {"a Bradesco boleto with nothing but its bank",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "237"}},
         {QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"),
          QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"),
          QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"),
          QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"),
          QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!")}},
        {"a DOC without the payee's bank",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_AGENCIA_FORNECEDOR", "1"}, {"CONTA_CORRENTE", "3"},
          {"DIGITO_CONTA_CORRENTE", "4"}},
         {QStringLiteral("Código banco fornecedor incorreto!")}},
        {"a title without its due date",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_AGENCIA_FORNECEDOR", "1"},
          {"DIGITO_AGENCIA_FORNECEDOR", "2"}, {"DATA_VENCIMENTO", "00000000"}},
         {QStringLiteral("A data de vencimento não está preenchida: o arquivo a exige!")}},
        {"a transfer's due date is the payment date",
         {{"TIPO", "T"}, {"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_AGENCIA_FORNECEDOR", "1"},
          {"DIGITO_AGENCIA_FORNECEDOR", "2"}, {"DATA_VENCIMENTO", ""}},
         {}},
        {"another bank's tracked boleto with a free field short of 25 characters",
         {{"TIPO", "D"}, {"MODALIDADE_PAGAMENTO", "30"}, {"CODIGO_BANCO_FORNECEDOR", "001"},
          {"CAMPO_LIVRE", "123456789012345678901234"}},
         {QStringLiteral("O campo livre do código de barras deve ter 25 caracteres!")}},
    };
    // What decides is whether the row has the key, not what it holds, so the rows that set an
    // empty or all-zero due date keep it and reach the check as written. Without the added date
    // every other title would also get the missing due date message.
    for (const Case& c : cases) {
        // A due date unless the case is about it.
        const QVariantMap item = c.item.contains(QStringLiteral("DATA_VENCIMENTO"))
                                     ? c.item
                                     : com(c.item, {{"DATA_VENCIMENTO", "20261220"}});
        EXPECT_EQ(s(pagfor::VerificaItemPagfor(CamposMapa(item)).join(u'|')), s(c.rejeicoes.join(u'|'))) << c.name;
    }
}

}  // namespace
}  // namespace zelva
