/*
 * Checks titles from the bank code upward: how a code is normalised and looked up, what a new
 * title holds, how a list copies and owns titles, and what bar code, typed line and check digits
 * come out. In the bar code tests a title gets its bank through SetCodigo, then its dates and
 * amount, and CodigoBarra picks the bank's rules by that code. CodigoBarra also writes ChaveASBACE
 * into the title, so the order of calls matters there. Refusals are mostly compared by their exact
 * Portuguese text, caught through errorOf.
 */
#include "boletos/engine/zbTitulo.h"

#include <gtest/gtest.h>

#include "boletos/engine/DemonstracaoBoleto.h"
#include "boletos/engine/zbBancoRegras.h"
#include "platform/core/Errors.h"
#include "support/ErrorText.h"

namespace zelva::boletos {
namespace {

using zelva::test::errorOf;

// A long code keeps its last three characters ("12345" gives "345"); a short one is trimmed and
// filled with zeros on the left (" 41 " gives "041"). Zeros or blanks alone become the empty code,
// so "no bank" has a single form however it was written.
TEST(TzbBanco, CodigoIsNormalised)
{
    struct Case { const char* escrito; const char* guardado; };
    const Case cases[] = {
        {"1", "001"}, {"12345", "345"}, {" 41 ", "041"}, {"237", "237"},
        {"0", ""}, {"000", ""}, {"", ""}, {"   ", ""},
    };
    for (const Case& c : cases) {
        TzbBanco b;
        b.SetCodigo(QString::fromLatin1(c.escrito));
        EXPECT_EQ(b.Codigo(), QString::fromLatin1(c.guardado)) << "\"" << c.escrito << "\"";
    }
}

TEST(TzbBanco, Digito)
{
    struct Case { const char* codigo; const char* digito; };
    // The digits agree with modulo 11 and the weights 2, 3, 4 from the right. For 237: 7*2 + 3*3 +
    // 2*4 = 31, remainder 9, and 11 - 9 = 2. For 104 the sum is 12, remainder 1, and the resulting
    // 10 is given as 0. An empty code has no digit.
    const Case cases[] = {{"001", "9"}, {"237", "2"}, {"341", "7"}, {"104", "0"}, {"", ""}};
    for (const Case& c : cases) {
        TzbBanco b;
        b.SetCodigo(QString::fromLatin1(c.codigo));
        EXPECT_EQ(b.Digito(), QString::fromLatin1(c.digito)) << c.codigo;
    }
}

TEST(TzbBanco, NomeLookUp)
{
    struct Case { const char* codigo; const char* mensagem; };
    const Case cases[] = {
        // an empty code reaches the look-up as "000"
        {"", "O banco 000 não está disponível"},
        {"999", "O banco 999 não está disponível"},
        // 229 has boletos by 237's rules, but no name of its own
        {"229", "O banco 229 não está disponível"},
    };
    for (const Case& c : cases) {
        TzbBanco b;
        b.SetCodigo(QString::fromLatin1(c.codigo));
        EXPECT_EQ(errorOf([&] { (void)b.Nome(); }), QString::fromUtf8(c.mensagem)) << c.codigo;
    }
    TzbBanco itau;
    itau.SetCodigo(QStringLiteral("341"));
    // Only the presence of a name is checked, so its wording can change without breaking this
    // test.
    EXPECT_FALSE(itau.Nome().isEmpty());
}

// A caller that fills in only part of a title relies on these values, so changing a default
// changes the boletos of callers that never set the field.
TEST(TzbTitulo, DefaultsAtCreation)
{
    const TzbTitulo t;
    EXPECT_EQ(t.LocalPagamento, QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    // Zero stands for "no due date"; CodigoBarraRefusals shows that such a title gets no bar code.
    EXPECT_EQ(t.DataVencimento, 0);
    EXPECT_EQ(t.ValorDocumento, Currency());
    EXPECT_TRUE(t.Instrucoes.isEmpty());
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 0);
    // the enumerations keep their declared numbering
    EXPECT_EQ(int(edWarrant), 30);
    // Compared as int because the names alone would still compile if an enumerator were added or
    // taken out before them, while the numbers would shift.
    EXPECT_EQ(int(toRetornoRegistroConfirmado), 14);
    EXPECT_EQ(int(toRetornoOutrasOcorrencias), 70);
}

// The cut keeps the beginning: "SPX" becomes "SP" and the nine characters of "013101009" become
// the first eight. This is the opposite of the bank code, which keeps its end.
TEST(TzbEndereco, ShortTextsAreCut)
{
    TzbEndereco e;
    e.Estado = QStringLiteral("SPX");
    e.CEP = QStringLiteral("013101009");
    EXPECT_EQ(e.Estado.text(), QStringLiteral("SP"));
    EXPECT_EQ(e.CEP.text(), QStringLiteral("01310100"));
}

// Fills the fields whose survival the copy test checks. A field missing both here and in that
// test's expectations could be lost by a copy without any test noticing.
TzbTitulo tituloCompleto()
{
    TzbTitulo t;
    t.NossoNumero = QStringLiteral("123");
    t.DataJuliana = QStringLiteral("3652");
    t.Instrucoes = QStringList{QStringLiteral("Não receber após o vencimento")};
    // A reference, not a copy: the lines below must change the account inside t.
    TzbContaBancaria& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(QStringLiteral("237"));
    c.BancoCorrespondente = QStringLiteral("320");
    c.CodigoAgenciaCorrespondente = QStringLiteral("12");
    c.CIP = QStringLiteral("130");
    c.BoletoResponsabilidade = QStringLiteral("S");
    c.ImprimirDigitoBoleto = 1;
    c.NossoNumeroRegraPadrao = 1;
    t.Cedente.IdentificacaoEmpresa = QStringLiteral("EMP");
    t.Cedente.CodigoEmpresaBanco = QStringLiteral("77");
    return t;
}

// Fixed fault: the list's copies lost the correspondent bank, CIP, the
// printing flags and the Julian date, so a copy gave another nosso-número
// digit and another printout than its original. A copy is now whole.
TEST(TzbTituloList, AddKeepsAWholeIndependentCopy)
{
    TzbTitulo original = tituloCompleto();
    TzbTituloList lista;
    EXPECT_EQ(lista.Add(original), 0);
    // The original is changed after Add, so a copy that still shared its data with it would show
    // "999" or an empty list of instructions below.
    original.NossoNumero = QStringLiteral("999");
    original.Instrucoes.clear();

    const TzbTitulo& copia = lista[0];
    EXPECT_EQ(copia.NossoNumero, QStringLiteral("123"));
    EXPECT_EQ(copia.Instrucoes.size(), 1);
    const TzbContaBancaria& c = copia.Cedente.ContaBancaria;
    EXPECT_EQ(c.Banco.Codigo(), QStringLiteral("237"));
    EXPECT_EQ(c.BancoCorrespondente, QStringLiteral("320"));
    EXPECT_EQ(c.CodigoAgenciaCorrespondente, QStringLiteral("12"));
    EXPECT_EQ(c.CIP, QStringLiteral("130"));
    EXPECT_EQ(c.BoletoResponsabilidade, QStringLiteral("S"));
    EXPECT_EQ(c.ImprimirDigitoBoleto, 1);
    EXPECT_EQ(c.NossoNumeroRegraPadrao, 1);
    EXPECT_EQ(copia.DataJuliana, QStringLiteral("3652"));
    EXPECT_EQ(copia.Cedente.IdentificacaoEmpresa, QStringLiteral("EMP"));
    EXPECT_EQ(copia.Cedente.CodigoEmpresaBanco, QStringLiteral("77"));
    // Compared with a fresh title, because original now carries the nosso número "999" and could
    // rightly have another digit.
    EXPECT_EQ(copia.CalcularDigitoNossoNumero(), tituloCompleto().CalcularDigitoNossoNumero());
}

// Adds nothing to its base; it exists so that a search by exact type can be told from one that
// also accepts derived types.
struct TituloDerivado : TzbTitulo {};

TEST(TzbTituloList, OwnershipAndIndexes)
{
    TzbTituloList lista;
    lista.Add(TzbTitulo());
    auto proprio = std::make_unique<TituloDerivado>();
    // Taken before the move: ownership passes to the list, but the object stays at the same
    // address, so p can still be used to look it up.
    TzbTitulo* p = proprio.get();
    lista.Insert(0, std::move(proprio));
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.IndexOf(p), 0);
    // The list is now {TituloDerivado, TzbTitulo}. The first argument asks for the exact type, the
    // second is the index where the search starts.
    EXPECT_EQ(lista.FindInstanceOf<TituloDerivado>(true), 0);
    EXPECT_EQ(lista.FindInstanceOf<TituloDerivado>(true, 1), -1);
    EXPECT_EQ(lista.FindInstanceOf<TzbTitulo>(false, 1), 1);
    // The exact search for the base type skips the derived title at 0 and gives 1. A start past
    // the end, as in the next line, gives -1 and no error.
    EXPECT_EQ(lista.FindInstanceOf<TzbTitulo>(true), 1);
    EXPECT_EQ(lista.FindInstanceOf<TzbTitulo>(false, 5), -1);
    EXPECT_EQ(lista.Remove(p), 0);
    // Removing what is no longer there answers -1 instead of raising.
    EXPECT_EQ(lista.Remove(p), -1);
    EXPECT_EQ(lista.Count(), 1);
    // With one title left, index 1 is the first one out of range. The message carries the rejected
    // index, negative ones included.
    EXPECT_EQ(errorOf([&] { (void)lista.GetItem(1); }), QStringLiteral("Índice da lista fora dos limites (1)"));
    EXPECT_EQ(errorOf([&] { (void)lista.GetItem(-1); }), QStringLiteral("Índice da lista fora dos limites (-1)"));
    // SetItem replaces and does not insert: index 0 held the plain title, and the exact search now
    // finds the derived one there.
    lista.SetItem(0, std::make_unique<TituloDerivado>());
    EXPECT_EQ(lista.FindInstanceOf<TituloDerivado>(true), 0);
}

TEST(BancoRegras, LookUpMessages)
{
    struct Case { const char* codigo; OperacaoBanco operacao; const char* mensagem; };
    // For an unknown bank the operation chooses the wording: the name has its own message, digit
    // and bar code share one, remessa and retorno share another. A code that is not a number, such
    // as "ABC", is repeated in the message as given.
    const Case cases[] = {
        {"999", OperacaoBanco::Nome, "O banco 999 não está disponível"},
        {"999", OperacaoBanco::CalcularDigitoNossoNumero, "Os boletos para o banco 999 não estão disponíveis"},
        {"999", OperacaoBanco::CodigoBarra, "Os boletos para o banco 999 não estão disponíveis"},
        {"999", OperacaoBanco::GerarRemessa,
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"999", OperacaoBanco::LerRetorno,
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"ABC", OperacaoBanco::LerRetorno,
         "Processamento de arquivos remessa / retorno para o banco ABC não está disponível"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { (void)RegrasParaOperacao(QString::fromLatin1(c.codigo), c.operacao); }),
                  QString::fromUtf8(c.mensagem))
            << c.codigo << " " << int(c.operacao);

    // A bank row without the operation is told apart from a missing bank.
    const TzbBancoRegras vazio{"123", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // ExigirOperacao receives the row itself, so a bank without operations can be tried without
    // adding one to the real table. Here the five operations have five different messages.
    const Case semOperacao[] = {
        {"123", OperacaoBanco::Nome, "O nome do banco 123 não está disponível"},
        {"123", OperacaoBanco::CalcularDigitoNossoNumero,
         "O cálculo do dígito do nosso número para o banco 123 não está disponível"},
        {"123", OperacaoBanco::CodigoBarra,
         "A geração de código de barras para títulos do banco 123 não está disponível"},
        {"123", OperacaoBanco::GerarRemessa, "A geração de arquivo remessa para o banco 123 não está disponível"},
        {"123", OperacaoBanco::LerRetorno, "O processamento de arquivo retorno do banco 123 não está disponível"},
    };
    for (const Case& c : semOperacao)
        EXPECT_EQ(errorOf([&] { (void)ExigirOperacao(&vazio, QString::fromLatin1(c.codigo), c.operacao); }),
                  QString::fromUtf8(c.mensagem))
            << int(c.operacao);
}

TEST(BancoRegras, TableHasEveryBankOnce)
{
    const char* codigos[] = {"707", "237", "001", "004", "275", "356", "033", "341", "453", "422",
                             "399", "479", "409", "347", "653", "745", "748", "756", "104", "246",
                             "212", "643", "224", "021", "604", "329", "457", "094", "274", "594"};
    // The thirty codes listed are distinct, so an equal size together with a successful look-up of
    // each one rules out both duplicates and extra rows.
    EXPECT_EQ(TabelaBancosRegras().size(), std::size(codigos));
    for (const char* c : codigos) {
        const TzbBancoRegras* r = RegrasDoBanco(QString::fromLatin1(c));
        // ASSERT, not EXPECT: a null row must end the test before the next line reads through it.
        ASSERT_NE(r, nullptr) << c;
        EXPECT_STREQ(r->Codigo, c);
    }
    // 229 has no row of its own, so its use of 237's rules cannot come from this table;
    // Bank229UsesTheRulesOf237 covers it on the title.
    EXPECT_EQ(RegrasDoBanco(QStringLiteral("229")), nullptr);
    EXPECT_EQ(RegrasDoBanco(QStringLiteral("41")), nullptr);
}

TEST(TzbTitulo, CodigoBarraOfBank001)
{
    // Empty nosso número, portfolio and account: 001's free field is all zeros.
    TzbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("1"));
    t.DataVencimento = EncodeDate(2025, 2, 22);
    t.ValorDocumento = Currency::fromCents(100);
    const TzbCobCodBar codigo = t.CodigoBarra();
    // Read as 001, currency 9, check digit 3, due factor 1000, amount 0000000100 and 25 zeros. The
    // check digit is modulo 11 with weights 2 to 9 from the right: 1*5 + 1*8 + 9*9 + 1*2 = 96,
    // remainder 8, and 11 - 8 = 3.
    EXPECT_EQ(codigo.Codigo, QStringLiteral("00193100000000001000000000000000000000000000"));
    EXPECT_EQ(codigo.LinhaDigitavel(), QStringLiteral("00190.00009 00000.000000 00000.000000 3 10000000000100"));
}

TEST(TzbTitulo, CodigoBarraAmountRoundsToCents)
{
    struct Case { std::int64_t raw; const char* valor; };
    // The raw value counts ten-thousandths: 10050 is 1.0050 and becomes 101 cents, 10049 becomes
    // 100. Exactly half a cent goes up; rounding to the even neighbour would give 100 for the
    // first case.
    const Case cases[] = {{10050, "0000000101"}, {10049, "0000000100"}, {0, "0000000000"}};
    for (const Case& c : cases) {
        TzbTitulo t;
        t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("001"));
        t.DataVencimento = EncodeDate(2025, 2, 22);
        t.ValorDocumento = Currency::fromRaw(c.raw);
        // The ten digits of the amount start at position 9, after bank (3), currency (1), check
        // digit (1) and due factor (4).
        EXPECT_EQ(t.CodigoBarra().Codigo.mid(9, 10), QString::fromLatin1(c.valor)) << c.raw;
    }
}

TEST(TzbTitulo, Bank229UsesTheRulesOf237)
{
    TzbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("229"));
    t.DataVencimento = EncodeDate(2025, 3, 1);
    t.DataDocumento = EncodeDate(2025, 2, 1);
    t.NossoNumero = QStringLiteral("1");
    t.Carteira = QStringLiteral("9");
    // Copied after the other fields are set, so the two titles differ in nothing but the bank
    // code.
    TzbTitulo mesmo237 = t;
    mesmo237.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237"));
    const QString codigo = t.CodigoBarra().Codigo;
    // The code printed at the front is 237 as well, so it is not just the calculation that is
    // borrowed.
    EXPECT_TRUE(codigo.startsWith(QLatin1String("237"))) << codigo.toStdString();
    EXPECT_EQ(codigo, mesmo237.CodigoBarra().Codigo);
    EXPECT_EQ(t.CalcularDigitoNossoNumero(), mesmo237.CalcularDigitoNossoNumero());
}

TEST(TzbTitulo, CodigoBarraRefusals)
{
    TzbTitulo t;
    // A due date is set first so that the refusals below come from the bank and not from the date.
    t.DataVencimento = EncodeDate(2025, 3, 1);
    EXPECT_EQ(errorOf([&] { (void)t.CodigoBarra(); }),
              QStringLiteral("Os boletos para o banco 000 não estão disponíveis"));
    t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("998"));
    EXPECT_EQ(errorOf([&] { (void)t.CodigoBarra(); }),
              QStringLiteral("Os boletos para o banco 998 não estão disponíveis"));
    EXPECT_EQ(errorOf([&] { (void)t.CalcularDigitoNossoNumero(); }),
              QStringLiteral("Os boletos para o banco 998 não estão disponíveis"));
    // fixed fault: a boleto with no due date gets no bar code
    t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("001"));
    t.DataVencimento = 0;
    EXPECT_THROW((void)t.CodigoBarra(), Exception);
}

TEST(TzbTitulo, ChaveASBACEFollowsTheLastBarCode)
{
    TzbTitulo t;
    t.DataVencimento = EncodeDate(2025, 3, 1);
    t.DataDocumento = EncodeDate(2025, 2, 1);
    t.NossoNumero = QStringLiteral("12345678");
    t.Cedente.CodigoCedente = QStringLiteral("1234567");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("12345678901");
    t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("021"));
    const QString codigo = t.CodigoBarra().Codigo;
    // The free field is what follows the first 19 digits, 25 digits in all, and it is the key
    // itself for bank 021.
    EXPECT_EQ(t.ChaveASBACE, codigo.mid(19));
    t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("001"));
    (void)t.CodigoBarra();
    // A second bar code for a bank without this key must clear it, or the title would keep the key
    // of bank 021.
    EXPECT_TRUE(t.ChaveASBACE.isEmpty());
}

TEST(TzbTitulo, ModuloHsbc)
{
    struct Case { const char* a; const char* b; const char* c; const char* soma; };
    // Despite its name the method is tested as a plain sum of three numbers in text. The second
    // case shows that a large result keeps its digits and gets no exponent, the third that the
    // comma is the decimal sign both ways.
    const Case cases[] = {
        {"1", "2", "3", "6"},
        {"123456789", "1000", "0", "123457789"},
        {"1,5", "1", "0", "2,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TzbTitulo::ModuloHsbc(QString::fromLatin1(c.a), QString::fromLatin1(c.b), QString::fromLatin1(c.c)),
                  QString::fromLatin1(c.soma))
            << c.a << "+" << c.b << "+" << c.c;
    EXPECT_THROW((void)TzbTitulo::ModuloHsbc(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("1")), EConvertError);
}

TEST(DemonstracaoBoleto, PrintsCodeAndLine)
{
    DadosDemonstracao d;
    d.banco = QStringLiteral("001");
    d.vencimento = EncodeDate(2025, 2, 22);
    d.valor = Currency::fromCents(100);
    const QStringList linhas = DemonstracaoBoleto(d);
    // The lines are read by index below, so a shorter list has to stop the test here.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].startsWith(QLatin1String("Banco: 001-9 "))) << linhas[0].toStdString();
    // Same bank, date and amount as in CodigoBarraOfBank001, so both tests must change together if
    // the calculation does.
    EXPECT_EQ(linhas[2], QStringLiteral("Código de barras: 00193100000000001000000000000000000000000000"));
    EXPECT_EQ(linhas[3], QStringLiteral("Linha digitável: 00190.00009 00000.000000 00000.000000 3 10000000000100"));
}

}  // namespace
}  // namespace zelva::boletos
