/*
 * Pins down, bank by bank, what the rules produce: names and file support in the registry, check
 * digit and free field, and the texts printed on the boleto. Rows are turned into titles by titulo
 * and judged by one of two confere overloads, the first for digit and free field, the second for
 * printed texts. Two tables run one shared title, tipico, through thirty banks, and the tables
 * beside them hold the special cases. The last tests call two check digit routines directly,
 * without a title. The expected values are literals, so a changed rule shows up as a changed row.
 */
#include <gtest/gtest.h>

#include "boletos/banks/BoletoTeste.h"
#include "boletos/engine/banks/zbCobBancos.h"
#include "boletos/engine/zbBancoRegras.h"
#include "boletos/engine/zbCobranca.h"
#include "platform/core/Errors.h"

namespace zelva::boletos::teste {
namespace {

// One title that fills every field a bank reads, so each bank's row below
// shows where each piece lands in its digit, free field and printed texts.
Entrada tipico(const char* banco)
{
    // The check digits differ (agency 5, account 8, assignor 3, contract 2) so that an expected
    // text tells which one a bank used: bank 275 prints 0654321-8 with the account's, bank 237
    // prints 7654321-3 with the assignor's. Fields not named keep Entrada's defaults: registered
    // collection, no correspondent, due on 2025-03-01. Changing a value here touches the rows of
    // both shared tables and the long-number test.
    return {.banco = banco,
            .nossoNumero = "12345678",
            .carteira = "09",
            .agencia = "1234",
            .digitoAgencia = "5",
            .postoAgencia = "07",
            .conta = "654321",
            .digitoConta = "8",
            .codigoCedente = "7654321",
            .digitoCedente = "3",
            .convenio = "1234567",
            .codigoEmpresaBanco = "11223344",
            .tipoContrato = "01",
            .numeroContrato = "7654321",
            .digitoContrato = "2",
            .parcela = "001"};
}

// Main path: the registry

TEST(TabelaBancos, CadaCodigoTemSeuNome)
{
    struct Caso { const char* codigo; const char* nome; };
    // Names are compared to the last character, including bank 212's leading blank, because they
    // also end up in the refusal messages tested below.
    const Caso casos[] = {
        {"707", "DAYCOVAL"}, {"237", "BRADESCO S.A."}, {"001", "Banco do Brasil SA"},
        {"004", "BANCO DO NORDESTE"}, {"275", "Banco Real S.A."}, {"356", "Banco Real ABN AMRO"},
        {"033", "Santander"}, {"341", "Banco Itaú S.A."}, {"453", "BANCO RURAL"}, {"422", "Banco Safra"},
        {"399", "HSBC"}, {"479", "Bank Boston"}, {"409", "UNIBANCO"}, {"347", "SUDAMERIS"},
        {"653", "Banco Indusval S. A. - Voiter"}, {"745", "CITIBANK"}, {"748", "SICREDI"}, {"756", "SICOOB"},
        {"104", "Caixa Econ. Federal"}, {"246", "ABC do Brasil"}, {"212", " Banco Original S/A"},
        {"643", "Banco Pine S/A"}, {"224", "BANCO FIBRA"}, {"021", "BANESTES"},
        {"604", "BANCO INDUSTRIAL DO BRASIL"}, {"329", "QI SCD"}, {"457", "UY3"}, {"094", "Banco FINAXIS"},
        {"274", "Banco BMP"}, {"594", "ASA SCD."},
    };
    // Equal sizes mean that a bank added to the registry has to get a row here too. The check is
    // fatal, as a list out of step makes the rest hard to read.
    ASSERT_EQ(TabelaBancosRegras().size(), std::size(casos));
    for (const Caso& c : casos) {
        const TzbBancoRegras* r = RegrasDoBanco(QString::fromLatin1(c.codigo));
        // The lookup returns a pointer, so a missing bank has to end the test before the pointer
        // is used.
        ASSERT_NE(r, nullptr) << c.codigo;
        EXPECT_EQ(r->GetNomeBanco(), QString::fromUtf8(c.nome)) << c.codigo;
        // The three operations are reached through pointers in the bank's row, and the other tests
        // call them without checking, so an empty one is caught here by bank code.
        EXPECT_NE(r->CalcularDigitoNossoNumero, nullptr) << c.codigo;
        EXPECT_NE(r->GetCampoLivreCodigoBarra, nullptr) << c.codigo;
        EXPECT_NE(r->FormatarBoleto, nullptr) << c.codigo;
    }
}

// Banks without files either report that nothing is to be saved or refuse,
// naming themselves; 341, 653 and 104 write and read their own.
TEST(TabelaBancos, ArquivosDosBancosSemLayout)
{
    struct Caso { const char* codigo; const char* recusa; };  // nullptr: reports false
    // These 27 rows and the three banks with files of their own make up the thirty of the
    // registry. The refusal text is code, dash and name, so bank 212 shows two blanks after the
    // dash, the second being part of its name.
    const Caso casos[] = {
        {"237", nullptr}, {"329", nullptr}, {"457", nullptr}, {"274", nullptr}, {"094", nullptr},
        {"707", nullptr}, {"224", nullptr}, {"748", nullptr}, {"756", nullptr},
        {"246", "246 - ABC do Brasil"}, {"212", "212 -  Banco Original S/A"}, {"643", "643 - Banco Pine S/A"},
        {"604", "604 - BANCO INDUSTRIAL DO BRASIL"}, {"594", "594 - ASA SCD."},
        {"001", "001 - Banco do Brasil SA"}, {"033", "033 - Santander"}, {"004", "004 - BANCO DO NORDESTE"},
        {"275", "275 - Banco Real S.A."}, {"356", "356 - Banco Real ABN AMRO"}, {"347", "347 - SUDAMERIS"},
        {"453", "453 - BANCO RURAL"}, {"422", "422 - Banco Safra"}, {"399", "399 - HSBC"},
        {"479", "479 - Bank Boston"}, {"409", "409 - UNIBANCO"}, {"745", "745 - CITIBANK"},
        {"021", "021 - BANESTES"},
    };
    for (const Caso& c : casos) {
        const TzbBancoRegras* r = RegrasDoBanco(QString::fromLatin1(c.codigo));
        ASSERT_NE(r, nullptr) << c.codigo;
        // Both objects are new for each bank and stay empty, so no bank sees what another left
        // behind. The answers are therefore shown for an empty collection.
        TzbCobranca cobranca;
        QStringList linhas;
        // A null recusa means that both operations must return false without throwing; continue
        // then skips the refusal checks, which need a name.
        if (c.recusa == nullptr) {
            EXPECT_FALSE(r->GerarRemessa(cobranca, linhas)) << c.codigo;
            EXPECT_FALSE(r->LerRetorno(cobranca, linhas)) << c.codigo;
            continue;
        }
        const QString nome = QString::fromUtf8(c.recusa);
        // The exception is caught by hand because its message has to be compared too. If nothing
        // is thrown, the line after the call records the failure and the test goes on.
        try {
            (void)r->GerarRemessa(cobranca, linhas);
            ADD_FAILURE() << c.codigo << ": a remessa não foi recusada";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Geração de arquivo remessa não está disponível para o banco " + nome) << c.codigo;
        }
        // A second try block lets the return file be checked even when the remittance check has
        // failed.
        try {
            (void)r->LerRetorno(cobranca, linhas);
            ADD_FAILURE() << c.codigo << ": o retorno não foi recusado";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Processamento de arquivo retorno não está disponível para o banco " + nome)
                << c.codigo;
        }
    }
}

// Main path: digit and free field

struct CasoCampo {
    // The digit is compared for each row, while the free field may be left out by rows that are
    // only about the digit and set no agency or account.
    Entrada entrada;
    const char* digito;
    const char* campoLivre;  // nullptr: not checked by this row
};

// Both results come from the same title and the same rules, found through regras, so a row for
// bank 229 works as well. A null campoLivre also means that the free field is not even computed.
// Mismatches are not fatal: a wrong digit still lets the free field be compared, and the loop goes
// on to the next row.
void confere(const CasoCampo& c)
{
    const TzbTitulo t = titulo(c.entrada);
    const TzbBancoRegras& r = regras(t);
    EXPECT_EQ(r.CalcularDigitoNossoNumero(t), QLatin1String(c.digito)) << qPrintable(descreve(c.entrada));
    if (c.campoLivre != nullptr) {
        EXPECT_EQ(r.GetCampoLivreCodigoBarra(t), QLatin1String(c.campoLivre)) << qPrintable(descreve(c.entrada));
    }
}

// Each row sets only the fields its case depends on, so the zeros in an expected field show which
// pieces were left blank. Pairs of rows differ in one respect to isolate a rule. For bank 104,
// code 123456 with digit 7 and the seven-digit code 1234567 give the same field, and the second
// shows that digit 9 is then left out. For bank 748, dropping registration turns the first digit
// from 1 into 3 and the last from 0 into 4.
TEST(DigitoECampoLivre, CasosDosBancos)
{
    // Bradesco's digit weighs portfolio and eleven-digit number by 2 to 7 from the right. Number 2
    // in portfolio 19 sums to 4 + 63 + 2 = 69, remainder 3, digit 11 - 3 = 8; in portfolio 09 the
    // sum is 67, remainder 1, digit P. To read a free field, cut it into its pieces: bank 341's is
    // 110, 12345678, 8, 0057, 12345, 7, 000, and bank 453's is 0001, 01, 1234567, 8, 0000123, 8,
    // 000.
    const CasoCampo casos[] = {
        // Bradesco digit: remainders 0 and 1 have digits of their own.
        {{.banco = "237", .nossoNumero = "2", .carteira = "19"}, "8", nullptr},
        {{.banco = "237", .nossoNumero = "2", .carteira = "09"}, "P", nullptr},
        {{.banco = "237", .nossoNumero = "12345678901", .carteira = "09"}, "0", nullptr},
        // Correspondent 320 weighs its agency between portfolio and a 9-digit number.
        {{.banco = "237", .nossoNumero = "123456789", .carteira = "09", .agencia = "1234", .conta = "7654321",
          .correspondente = "320", .agenciaCorrespondente = "12"},
         "0", "1234090012345678976543210"},
        // Correspondents 229 and 707 carry the assignor code, not the account.
        {{.banco = "237", .nossoNumero = "12345678901", .carteira = "09", .agencia = "1234", .conta = "99",
          .codigoCedente = "7654321", .correspondente = "707"},
         "0", "1234091234567890176543210"},
        {{.banco = "237", .nossoNumero = "12345678901", .carteira = "09", .agencia = "1234", .conta = "99",
          .codigoCedente = "7654321", .correspondente = "229"},
         "0", "1234091234567890176543210"},
        // A longer account keeps its last seven digits.
        {{.banco = "237", .nossoNumero = "1", .carteira = "09", .agencia = "1234", .conta = "123456789"},
         "1", "1234090000000000134567890"},
        // Bank 229's boletos are bank 237's.
        {{.banco = "229", .nossoNumero = "12345678901", .carteira = "09", .agencia = "1234", .conta = "7654321"},
         "0", "1234091234567890176543210"},
        {{.banco = "341", .nossoNumero = "12345678", .carteira = "110", .agencia = "0057", .conta = "12345"},
         "8", "1101234567880057123457000"},
        {{.banco = "104", .nossoNumero = "14000000000000019", .codigoCedente = "123456", .digitoCedente = "7"},
         "7", "1234567000100040000000197"},
        {{.banco = "104", .nossoNumero = "14000000000000019", .codigoCedente = "1234567", .digitoCedente = "9",
          .cedente7 = true},
         "7", "1234567000100040000000197"},
        // Bank 001: a seven-character agreement carries 17 digits alone.
        {{.banco = "001", .nossoNumero = "12345678901234567", .carteira = "18", .agencia = "1234",
          .codigoCedente = "87654321", .convenio = "1234567"},
         "5", "0000001234567890123456718"},
        {{.banco = "001", .nossoNumero = "12345678901", .carteira = "18", .agencia = "1234",
          .codigoCedente = "87654321", .convenio = "123456"},
         "0", "1234567890112348765432118"},
        // Bank 033: seven digits or eleven with leading zeros weigh the same.
        {{.banco = "033", .nossoNumero = "1234567", .carteira = "101", .codigoCedente = "7654321"},
         "9", "9765432100000123456790101"},
        {{.banco = "033", .nossoNumero = "00001234567", .carteira = "101", .codigoCedente = "7654321"},
         "9", "9765432100000123456790101"},
        {{.banco = "453", .nossoNumero = "123", .agencia = "0001", .tipoContrato = "01", .numeroContrato = "1234567",
          .digitoContrato = "8"},
         "8", "0001011234567800001238000"},
        {{.banco = "422", .nossoNumero = "12345678"}, "9", nullptr},
        {{.banco = "745", .nossoNumero = "1234"}, "3", nullptr},
        {{.banco = "756", .nossoNumero = "123", .carteira = "1", .agencia = "4321", .codigoCedente = "123456",
          .digitoCedente = "7", .parcela = "001"},
         "3", "1432101123456700001233001"},
        {{.banco = "021", .nossoNumero = "12345678", .conta = "1234567890", .digitoConta = "1"},
         "90", "1234567812345678901402131"},
        {{.banco = "748", .nossoNumero = "24200003", .carteira = "1", .agencia = "0710", .postoAgencia = "05",
          .codigoCedente = "12345"},
         "9", "1124200003907100512345100"},
        // Without an assignor code the account takes its five positions.
        {{.banco = "748", .nossoNumero = "24200003", .carteira = "1", .agencia = "0710", .postoAgencia = "05",
          .conta = "12345"},
         "9", "1124200003907100512345100"},
        {{.banco = "748", .nossoNumero = "24200003", .carteira = "1", .agencia = "0710", .postoAgencia = "05",
          .codigoCedente = "12345", .cobrancaRegistrada = 0},
         "9", "3124200003907100512345104"},
        {{.banco = "409", .nossoNumero = "1", .agencia = "1234", .digitoAgencia = "5", .vencimento = "2025-03-01"},
         "9", "0425030112345000000000197"},
        // Bank 399 without registration drops the number's last three digits
        // and carries the Julian date in positions 21 to 24.
        {{.banco = "399", .nossoNumero = "1234567890123456", .codigoCedente = "7654321", .cobrancaRegistrada = 0,
          .dataJuliana = "0455"},
         "5", "7654321123456789012304552"},
        // With correspondent 637 the account's width follows its digit's.
        {{.banco = "399", .nossoNumero = "12345678", .agencia = "1234", .conta = "654321", .digitoConta = "5",
          .correspondente = "637"},
         "5", "0012345678512346543215001"},
        {{.banco = "399", .nossoNumero = "12345678", .agencia = "1234", .conta = "654321", .digitoConta = "05",
          .correspondente = "637"},
         "5", "0012345678512345432105001"},
    };
    for (const CasoCampo& c : casos)
        confere(c);
}

// The agreement layout is one rule for all its banks.
TEST(DigitoECampoLivre, LayoutConvenio)
{
    // The pieces are agency 1234, portfolio 110, agreement 7654321, the number in ten positions
    // and its digit: 4 + 3 + 7 + 10 + 1 = 25. In the shared table below, these seven banks again
    // have one field in common, 1234009123456700123456789.
    for (const char* banco : {"707", "246", "212", "643", "224", "604", "594"})
        confere({{.banco = banco, .nossoNumero = "1", .carteira = "110", .agencia = "1234", .convenio = "7654321"},
                 "1", "1234110765432100000000011"});
}

// Runs one title through all thirty banks of the registry, so two rows can be compared directly:
// what differs is the bank's rule and not the input. Banks 237, 329, 457 and 274 come out alike,
// in digit and in free field.
TEST(DigitoECampoLivre, TituloTipicoEmCadaBanco)
{
    struct Caso { const char* banco; const char* digito; const char* campoLivre; };
    // Widths decide what is left of the number 12345678. Bank 756 has seven positions and keeps
    // 2345678, followed by its digit 4 and the installment 001. Bank 001 takes the seven-character
    // agreement as the sign for its long form: six zeros, the number in seventeen positions and
    // portfolio 09, with no agency or account. Bank 021 has a digit of two characters, 90, and
    // ends its field with another pair, 75.
    const Caso casos[] = {
    {"707", "9", "1234009123456700123456789"},
    {"237", "8", "1234090001234567806543210"},
    {"001", "9", "0000000000000001234567809"},
    {"004", "7", "1234065432182345678709000"},
    {"275", "1", "1234065432180000012345678"},
    {"356", "1", "1234065432110000012345678"},
    {"033", "9", "9765432100001234567890009"},
    {"341", "6", "0091234567861234543211000"},
    {"453", "9", "0234017654321223456789000"},
    {"422", "9", "7012340065432131234567892"},
    {"399", "5", "0012345678512345432108001"},
    {"479", "9", "0076543210000001234567898"},
    {"409", "9", "0425030112345001234567892"},
    {"347", "6", "1234765432160000012345678"},
    {"653", "2", "3000012345678112233440000"},
    {"745", "9", "3009001234567000123456789"},
    {"748", "3", "1912345678312340754321105"},
    {"756", "4", "9123409654321323456784001"},
    {"104", "9", "6543213000000000123456780"},
    {"246", "9", "1234009123456700123456789"},
    {"212", "9", "1234009123456700123456789"},
    {"643", "9", "1234009123456700123456789"},
    {"224", "9", "1234009123456700123456789"},
    {"021", "90", "1234567800006543218402175"},
    {"604", "9", "1234009123456700123456789"},
    {"329", "8", "1234090001234567806543210"},
    {"457", "8", "1234090001234567806543210"},
    {"094", "6", "0000076543210012345678093"},
    {"274", "8", "1234090001234567806543210"},
    {"594", "9", "1234009123456700123456789"},    };
    for (const Caso& c : casos)
        confere({tipico(c.banco), c.digito, c.campoLivre});
}

// A number longer than a piece keeps its last digits there, while a wider
// piece of the same rule still weighs the digits in front.
TEST(DigitoECampoLivre, NossoNumeroMaiorQueOCampo)
{
    struct Caso { const char* banco; const char* nossoNumero; const char* digito; const char* campoLivre; };
    // Bank 356 cuts 987654321012345 to its last thirteen digits, 7654321012345, and bank 653 cuts
    // 123456789 to 23456789. Bank 347 likewise drops the leading 9 of a fourteen-digit number. In
    // banks 356 and 347 the digit in front of the number changes along with it, while in bank 275
    // that place keeps the account digit 8.
    const Caso casos[] = {
        {"356", "987654321012345", "7", "1234065432137654321012345"},
        {"275", "987654321012345", "7", "1234065432187654321012345"},
        {"653", "123456789", "9", "3000023456789112233440000"},
        {"347", "98765432101234", "1", "1234765432128765432101234"},
    };
    for (const Caso& c : casos) {
        // Only the number is replaced in this copy of the shared title, so these rows can be set
        // against the same banks in the table above: bank 653's digit goes from 2 to 9 and nothing
        // but the number moves in its field.
        Entrada e = tipico(c.banco);
        e.nossoNumero = c.nossoNumero;
        confere({e, c.digito, c.campoLivre});
    }
}

// Main path: printed texts

struct CasoImpresso {
    // The expected texts are listed by position, in the order agency and code, number, portfolio,
    // document kind, bank use. All five are strings, so a new order in Impressos would compile and
    // shift the rows silently.
    Entrada entrada;
    Impressos esperado;
};

// Takes the texts as formatarBoleto leaves them, so an expected value may be the bank's own form
// or an untouched default. Each text has its own check, which tells in one run which of the five
// are wrong.
void confere(const CasoImpresso& c)
{
    const Impressos p = formatarBoleto(titulo(c.entrada));
    const QString entrada = descreve(c.entrada);
    EXPECT_EQ(p.agenciaCodigoCedente, c.esperado.agenciaCodigoCedente) << qPrintable(entrada);
    EXPECT_EQ(p.nossoNumero, c.esperado.nossoNumero) << qPrintable(entrada);
    EXPECT_EQ(p.carteira, c.esperado.carteira) << qPrintable(entrada);
    EXPECT_EQ(p.especieDocumento, c.esperado.especieDocumento) << qPrintable(entrada);
    EXPECT_EQ(p.usoBanco, c.esperado.usoBanco) << qPrintable(entrada);
}

// Covers choices the shared title cannot reach: other document kinds, correspondents, missing
// registration, the alternative number form, and values shorter or longer than their place. Blanks
// inside the expected texts count, as padding and trimming are part of what is tested.
TEST(FormatarBoleto, CasosDosBancos)
{
    // Bank 409 pads agency 12 with blanks to four places and prints number 1 as 00000000019/7: ten
    // digits, the digit 9, then a second digit 7, the same twelve digits that end its free field.
    // Bank 745 gives one result for agreement 123 with or without blanks around it. Bank 033
    // prints 1234 in seven places but 123456789 in twelve. Bank 399 without registration shows the
    // defaults from formatarBoleto. A kind that a bank has no text for, such as edWarrant in bank
    // 104, prints as empty.
    const CasoImpresso casos[] = {
        // Bradesco's alternative form shows the number split 4 + 7.
        {{.banco = "237", .nossoNumero = "12345678901", .carteira = "9", .agencia = "1234", .digitoAgencia = "5",
          .codigoCedente = "7654321", .digitoCedente = "3", .regraPadrao = 1},
         {"1234-5/7654321-3", "009/1234/5678901-0", "009", "DM", ""}},
        {{.banco = "237", .nossoNumero = "12345678901", .carteira = "9", .agencia = "1234", .digitoAgencia = "5",
          .codigoCedente = "7654321", .digitoCedente = "3", .usoBanco = "12", .regraPadrao = 1},
         {"1234-5/7654321-3", "009/1234/5678901-0", "009", "DM", "0000012"}},
        {{.banco = "237", .nossoNumero = "12345678901", .carteira = "9", .agencia = "1234", .digitoAgencia = "5",
          .codigoCedente = "7654321", .digitoCedente = "3"},
         {"1234-5/7654321-3", "09/12345678901-0", "09", "DM", ""}},
        // Only without a correspondent does the alternative form apply.
        {{.banco = "237", .nossoNumero = "12345678901", .carteira = "9", .agencia = "1234", .digitoAgencia = "5",
          .codigoCedente = "7654321", .digitoCedente = "3", .correspondente = "707", .usoBanco = " X ",
          .regraPadrao = 1},
         {"1234-5/7654321-3", "09/12345678901-0", "09", "DM", " X "}},
        // A code longer than seven is printed whole.
        {{.banco = "237", .nossoNumero = "1", .carteira = "9", .agencia = "1234", .digitoAgencia = "5",
          .codigoCedente = "123456789", .digitoCedente = "3"},
         {"1234-5/123456789-3", "09/00000000001-1", "09", "DM", ""}},
        // Correspondent 422: the year of the document, 8 digits, the Safra digit.
        {{.banco = "237", .nossoNumero = "12345678", .carteira = "9", .agencia = "1234", .digitoAgencia = "5",
          .codigoCedente = "7654321", .digitoCedente = "3", .correspondente = "422", .documento = "2024-12-30"},
         {"1234-5/7654321-3", "09/24123456789-6", "09", "DM", "CIP130"}},
        {{.banco = "237", .nossoNumero = "12345678", .carteira = "9", .agencia = "1234", .digitoAgencia = "5",
          .codigoCedente = "7654321", .digitoCedente = "3", .correspondente = "422", .usoBanco = " CIP9 ",
          .documento = "2024-12-30"},
         {"1234-5/7654321-3", "09/24123456789-6", "09", "DM", "CIP9"}},
        {{.banco = "409", .nossoNumero = "1", .carteira = "1", .agencia = "12", .digitoAgencia = "5",
          .codigoCedente = "654321", .digitoCedente = "3"},
         {"  12-5/654321-3", "1/00000000019/7", "1  ", "DM", ""}},
        {{.banco = "745", .nossoNumero = "1234", .agencia = "1234", .convenio = " 123 ",
          .especie = edDuplicataMercantialIndicacao},
         {"1234/000000123", "0000001234-3", "", "DMI", ""}},
        {{.banco = "745", .nossoNumero = "1234", .agencia = "1234", .convenio = "123", .especie = edDuplicataMercantil},
         {"1234/000000123", "0000001234-3", "", "DM", ""}},
        // Bank 399: only registered collection prints its own forms.
        {{.banco = "399", .nossoNumero = "12345678", .agencia = "1234", .conta = "654321", .digitoConta = "5",
          .correspondente = "637", .usoBanco = " U "},
         {"1234/654321-5", "0012345678-5", "", "", "U"}},
        {{.banco = "399", .nossoNumero = "12345678", .agencia = "1234", .conta = "654321", .digitoConta = "05",
          .correspondente = "637"},
         {"1234/54321-05", "0012345678-5", "", "", ""}},
        {{.banco = "399", .nossoNumero = "1234567890123456", .codigoCedente = "7654321", .cobrancaRegistrada = 0},
         {"7654321", "1234567890123456", "", "", ""}},
        {{.banco = "399", .nossoNumero = "12345678", .codigoCedente = "7654321", .cobrancaRegistrada = 2},
         {"7654321", "12345678", "", "", ""}},
        {{.banco = "001", .nossoNumero = "123", .carteira = "18", .agencia = "1234", .digitoAgencia = "5",
          .codigoCedente = "87654321", .digitoCedente = "3", .convenio = "1234567", .imprimirDigito = 1},
         {"1234-5/87654321-3", "00000000000000123-6", "18", "DM", ""}},
        {{.banco = "033", .nossoNumero = "1234", .carteira = "101", .agencia = "1234", .codigoCedente = "12345678"},
         {"1234/012345678", "0001234-3", "101", "DM", ""}},
        {{.banco = "033", .nossoNumero = "123456789", .carteira = "101", .agencia = "1234", .codigoCedente = "1234567"},
         {"1234/1234567", "000123456789-7", "101", "DM", ""}},
        {{.banco = "104", .nossoNumero = "14000000000000019", .carteira = "1", .agencia = "1234",
          .codigoCedente = "123456", .digitoCedente = "7", .especie = edNotaPromissoriaRural},
         {"1234/123456-7", "14000000000000019-7", "1 ", "NPR", ""}},
        {{.banco = "104", .nossoNumero = "14000000000000019", .carteira = "RG", .agencia = "1234",
          .codigoCedente = "1234567", .digitoCedente = "7", .cedente7 = true, .especie = edWarrant},
         {"1234/1234567-7", "14000000000000019-7", "RG", "", ""}},
        {{.banco = "347", .nossoNumero = "123", .carteira = "1", .agencia = "1234", .codigoCedente = "7654321",
          .especie = edDuplicataServicoIndicacao},
         {"1234.7654321.2", "0000000000123", "1 ", "08", ""}},
        {{.banco = "347", .nossoNumero = "123", .carteira = "1", .agencia = "1234", .codigoCedente = "7654321",
          .especie = edCheque},
         {"1234.7654321.2", "0000000000123", "1 ", "", ""}},
        {{.banco = "756", .nossoNumero = "123", .carteira = "1", .agencia = "4321", .codigoCedente = "00123456",
          .digitoCedente = "7", .imprimirDigito = 1},
         {"4321/1234567", "0000123-3", "1", "DM", ""}},
        {{.banco = "748", .nossoNumero = "24200003", .carteira = "1", .agencia = "0710", .postoAgencia = "05",
          .codigoCedente = "12345", .usoBanco = "ABC"},
         {"0710.05.12345", "24/200003-9", "001", "DM", "0000ABC"}},
        {{.banco = "021", .nossoNumero = "12345678", .carteira = "1", .agencia = "1234", .codigoCedente = "1",
          .digitoCedente = "2"},
         {"1234/00000000001-2", "12345678-90", "01", "DM", ""}},
    };
    for (const CasoImpresso& c : casos)
        confere(c);
}

// The printed counterpart of the shared table above, with the same title and the same thirty
// banks. Printed and encoded widths need not agree: bank 001 prints the number in seventeen
// places, as its free field does, while bank 275 prints fifteen and encodes thirteen.
TEST(FormatarBoleto, TituloTipicoEmCadaBanco)
{
    struct Caso { const char* banco; Impressos esperado; };
    // The title does not set a document kind, so it is edRecibo. Bank 104 prints that as RC and
    // bank 347 as 05, while many of the others print DM even for a receipt. Banks 246 and 212 run
    // the assignor's digit into its code, 076543213, where bank 237 sets it apart as 7654321-3.
    // ImprimirDigitoBoleto is 0 here, and bank 756 shows its number without a digit, unlike its
    // row in the table above, which sets the flag to 1.
    const Caso casos[] = {
    {"707", {"1234-5/7654321-3", "12345/009/0012345678-9", "009", "DM", ""}},
    {"237", {"1234-5/7654321-3", "09/00012345678-8", "09", "DM", ""}},
    {"001", {"1234-5/07654321-3", "00000000012345678", "09", "DM", ""}},
    {"004", {"1234-5/7654321-3", "2345678-7", "09", "DM", ""}},
    {"275", {"1234/0654321-8", "000000012345678-1", "9", "", ""}},
    {"356", {"1234/0654321-3", "2345678", "09", "DM", ""}},
    {"033", {"1234/7654321", "000012345678-9", "009", "DM", ""}},
    {"341", {"1234/54321-3", "009/12345678-6", "009", "DM", ""}},
    {"453", {"1234 00.0654321-8", "2345678-9", "CV", "DM", "0000000000"}},
    {"422", {"01234/07654321-3", "12345678-9", "09", "DM", ""}},
    {"399", {"1234/54321-08", "0012345678-5", "09", "", ""}},
    {"479", {"1234/7654321", "      12345678-9", "09 ", "DM", ""}},
    {"409", {"1234-5/654321-3", "1/00123456789/2", "09 ", "DM", ""}},
    {"347", {"1234.7654321.6", "0000012345678", "09", "05", ""}},
    {"653", {"1234/007654321-3", "12345678", "009", "DM", ""}},
    {"745", {"1234/001234567", "0012345678-9", "09", "", ""}},
    {"748", {"1234.07.54321", "12/345678-3", "009", "DM", ""}},
    {"756", {"1234/6543213", "2345678", "9", "DM", ""}},
    {"104", {"1234/654321-3", "00000000012345678-9", "09", "RC", ""}},
    {"246", {"01234/076543213", "12345/009/0012345678-9", "009", "DM", ""}},
    {"212", {"01234/076543213", "12345/009/0012345678-9", "009", "DM", ""}},
    {"643", {"1234/7654321", "1234/009/00123456789", "009", "DM", ""}},
    {"224", {"1234/0076543213", "1234/009/0012345678-9", "009", "DM", ""}},
    {"021", {"1234/00007654321-3", "12345678-90", "09", "DM", ""}},
    {"604", {"12345/076543213", "12345/009/0012345678-9", "009", "DM", ""}},
    {"329", {"1234/7654321-3", "00012345678-8", "009", "DM", ""}},
    {"457", {"1234-5/7654321-3", "09/00012345678-8", "09", "DM", ""}},
    {"094", {"1234-5/7654321-3", "0012345678-6", "09", "DM", ""}},
    {"274", {"1234-5/7654321-3", "09/00012345678-8", "09", "DM", ""}},
    {"594", {"1234/7654321-3", "00012345678-9", "009", "DM", ""}},    };
    // The type is written out so that the overload for printed texts is called.
    for (const Caso& c : casos)
        confere(CasoImpresso{tipico(c.banco), c.esperado});
}

// Routines of their own

TEST(RotinasProprias, DigitosAsbace)
{
    struct Caso { const char* chave; const char* digitos; };
    // The first key is bank 021's free field without its last two digits, and 31 is how that field
    // ends. For the second key, doubling alternate digits from the right sums to 42, so the first
    // digit is 10 - 2 = 8. Weighing key and digit by 2 to 7 then gives 232, remainder 1, which has
    // no second digit. With 9 the sum is 234, remainder 3, and the second digit is 11 - 3 = 8,
    // hence 98. An empty key gives 00 and is not refused.
    const Caso casos[] = {
        {"12345678123456789014021", "31"},
        // Remainder 1 raises the first digit: 8 becomes 9.
        {"00000011000065432184021", "98"},
        {"", "00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CalcularDigitosAsbace(QLatin1String(c.chave)), QLatin1String(c.digitos)) << c.chave;
}

TEST(RotinasProprias, DigitoSicoob)
{
    struct Caso { const char* agencia; const char* cliente; const char* nossoNumero; const char* digito; };
    // The digits of agency, client and seven-digit number are weighed by 3, 1, 9, 7 in turn. The
    // first row sums to 40 + 112 + 32 = 184, remainder 8, digit 11 - 8 = 3, the digit bank 756
    // gives for the same title in the table of special cases. The last row sums to 7 + 15 = 22, a
    // multiple of 11, and so gives 0. Empty texts count as zeros and end the same way.
    const Caso casos[] = {
        {"4321", "0001234567", "123", "3"},
        {"", "", "", "0"},
        // 11 - 0 and 11 - 1 both give 0.
        {"0001", "0000000000", "5", "0"},
    };
    // The routine is called with its three texts already joined and padded: the client is code
    // 123456 followed by digit 7, filled with zeros to ten positions.
    for (const Caso& c : casos)
        EXPECT_EQ(TzbBanco756::CalcularDigitoSicoob(QLatin1String(c.agencia), QLatin1String(c.cliente),
                                                    QLatin1String(c.nossoNumero)),
                  QLatin1String(c.digito))
            << c.agencia << " " << c.cliente << " " << c.nossoNumero;
}

}  // namespace
}  // namespace zelva::boletos::teste
