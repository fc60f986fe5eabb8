/*
 * Checks the text report that TzbCobranca builds, line by line, for a file header alone, for one
 * complete title and for titles changed in a single respect. The expected header comes from one
 * helper and the sample title from another, so a test states just what differs. Whole reports are
 * compared in order; the conditional cases look for one line that must appear and one that must
 * not. The last test expects an exception instead of a report.
 */
#include "boletos/engine/zbCobranca.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

// Builds the nine header lines. File name "ret.txt" and number 42 are fixed here, so a test that
// compares against this header must set NomeArquivo and NumeroArquivo to the same values. The
// movement is read as UTF-8, the layout and date as Latin-1, so an accented layout name would come
// out garbled.
QStringList cabecalho(const char* layout, const char* movimento, const char* data)
{
    return {QString(80, u'='), QString(), QStringLiteral("Nome do arquivo  : ret.txt"), QStringLiteral("Número do arquivo: 42"),
            QStringLiteral("Data do arquivo  : ") + QString::fromLatin1(data),
            QStringLiteral("Layout do arquivo: ") + QString::fromLatin1(layout),
            QStringLiteral("Tipo de movimento: ") + QString::fromUtf8(movimento), QString(), QString(80, u'=')};
}

// Stops at the first difference, because one missing line would shift the rest and report them
// too. ASSERT_EQ leaves just this helper, not the calling test, and needs the helper to return
// void.
void expectLines(const QStringList& got, const QStringList& want)
{
    // Running to the longer size catches both missing and surplus lines: the shorter list supplies
    // "<fim>" past its end, so 9 lines against 10 fail at "linha 10".
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        const QString g = i < got.size() ? got[i] : QStringLiteral("<fim>");
        const QString w = i < want.size() ? want[i] : QStringLiteral("<fim>");
        ASSERT_EQ(g, w) << "linha " << i + 1;
    }
}

TEST(Relatorio, HeaderOnly)
{
    struct Case { TLayoutArquivo layout; TTipoMovimento movimento; TDateTime data; const char* l; const char* m; const char* d; };
    // The time is printed only when the date has one: midnight gives "21/02/2025", 14:30:15 is
    // appended to it.
    const Case cases[] = {
        {laCNAB240, tmRemessa, EncodeDate(2025, 2, 21), "CNAB240", "Remessa", "21/02/2025"},
        {laCNAB400, tmRetorno, EncodeDate(2025, 2, 21) + EncodeTime(14, 30, 15), "CNAB400", "Retorno", "21/02/2025 14:30:15"},
        {laOutro, tmRemessaTeste, EncodeDate(2025, 2, 21), "Outro", "Remessa - Teste", "21/02/2025"},
        {laOutro, tmRetornoTeste, EncodeDate(2025, 2, 21), "Outro", "Retorno - Teste", "21/02/2025"},
        {laOutro, tmOutro, EncodeDate(2025, 2, 21), "Outro", "Outro", "21/02/2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        TzbCobranca cobranca;
        cobranca.NomeArquivo = QStringLiteral("ret.txt");
        cobranca.NumeroArquivo = 42;
        cobranca.LayoutArquivo = c.layout;
        cobranca.TipoMovimento = c.movimento;
        cobranca.DataArquivo = c.data;
        expectLines(cobranca.Relatorio(), cabecalho(c.l, c.m, c.d));
    }
}

// Sample title shared by the tests below, whose expected texts depend on these values.
// DataDesconto is left unset, so the discount prints as a plain amount, while the credit and
// interest dates are set and bring out their own lines.
TzbTitulo tituloRelatorio()
{
    TzbTitulo t;
    t.TipoOcorrencia = toRetornoLiquidado;
    // Blanks alone count as no reason: the full report has no "Motivo rejeição" line.
    t.MotivoRejeicaoComando = QStringLiteral("  ");
    t.SeuNumero = QStringLiteral("SN-1");
    t.NossoNumero = QStringLiteral("12345678");
    t.Carteira = QStringLiteral("109");
    t.DataVencimento = EncodeDate(2025, 3, 10);
    t.DataCredito = EncodeDate(2025, 3, 12);
    t.ValorDocumento = Currency::fromString(QStringLiteral("1234.56"));
    t.ValorDespesaCobranca = Currency::fromString(QStringLiteral("2.50"));
    t.ValorDesconto = Currency::fromString(QStringLiteral("10"));
    t.ValorMoraJuros = Currency::fromString(QStringLiteral("0.41"));
    t.DataMoraJuros = EncodeDate(2025, 3, 11);
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.Nome = QStringLiteral("Zelva");
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    // The surrounding blanks are deliberate, as in CodigoAgencia below: the report must trim them
    // before adding "-6".
    t.Cedente.CodigoCedente = QStringLiteral(" 12345 ");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("6");
    TzbContaBancaria& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(QStringLiteral("341"));
    c.CodigoAgencia = QStringLiteral("0123 ");
    c.NumeroConta = QStringLiteral("12345");
    c.DigitoConta = QStringLiteral("6");
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.Nome = QStringLiteral("José");
    // Eleven digits go into a mask with room for fourteen, so the report shows three blanks before
    // ".123.456.789-01".
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678901");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua A");
    t.Sacado.Endereco.Numero = QStringLiteral("1");
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    t.Sacado.Endereco.Cidade = QStringLiteral("São Paulo");
    t.Sacado.Endereco.Estado = QStringLiteral("SP");
    t.Sacado.Endereco.CEP = QStringLiteral("01310100");
    t.Instrucoes = {QStringLiteral("Linha 1"), QStringLiteral("Linha 2")};
    return t;
}

TEST(Relatorio, OneTitle)
{
    // LayoutArquivo and TipoMovimento stay unset, so the expected "CNAB400" and "Retorno" also pin
    // their defaults.
    TzbCobranca cobranca;
    cobranca.NomeArquivo = QStringLiteral("ret.txt");
    cobranca.NumeroArquivo = 42;
    cobranca.DataArquivo = EncodeDate(2025, 2, 21);
    cobranca.Titulos.Add(tituloRelatorio());
    TzbBanco itau;
    itau.SetCodigo(QStringLiteral("341"));
    QStringList want = cabecalho("CNAB400", "Retorno", "21/02/2025");
    // The credit is the document less expense and discount plus interest: 1234.56 - 2.50 - 10.00 +
    // 0.41 = 1222.47. The bank name is taken from the engine, so this test does not fix its
    // wording. The double blank after "Rua A 1" is part of the expected text.
    want << QString() << QStringLiteral("Tipo ocorrência  : O título foi liquidado")
         << QStringLiteral("Seu número       : SN-1") << QStringLiteral("Nosso número     : 12345678")
         << QStringLiteral("Carteira         : 109") << QStringLiteral("Data vencimento  : 10/03/2025")
         << QStringLiteral("Data crédito     : 12/03/2025") << QStringLiteral("Valor documento  : 1.234,56")
         << QStringLiteral("Despesa cobrança : 2,50") << QStringLiteral("Valor desconto   : 10,00")
         << QStringLiteral("Juros a partir de: 11/03/2025") << QStringLiteral("Valor juros/dia  : 0,41")
         << QStringLiteral("Valor do crédito : 1.222,47") << QStringLiteral("CEDENTE")
         << QStringLiteral(" Nome / CNPJ     : Zelva / 12.345.678/0001-95")
         << QStringLiteral(" Banco/Ag./Conta : 341-7 - ") + itau.Nome() + QStringLiteral(" / 0123 / 12345-6")
         << QStringLiteral(" Código cedente  : 12345-6") << QStringLiteral("SACADO")
         << QStringLiteral(" Nome / CPF      : José /    .123.456.789-01")
         << QStringLiteral(" Endereço        : Rua A 1  - Centro - São Paulo - SP - 01310-100")
         << QStringLiteral("<INSTRUÇÕES>     :") << QStringLiteral("Linha 1") << QStringLiteral("Linha 2") << QString()
         << QString(80, u'-');
    expectLines(cobranca.Relatorio(), want);
}

TEST(Relatorio, ConditionalLines)
{
    struct Case { const char* nome; void (*ajustar)(TzbTitulo&); const char* presente; const char* ausente; };
    const Case cases[] = {
        {"discount with a date", [](TzbTitulo& t) { t.DataDesconto = EncodeDate(2025, 3, 1); },
         "Vr. desconto/dia : 10,00", "Valor desconto   : 10,00"},
        {"discount date without amount",
         [](TzbTitulo& t) { t.ValorDesconto = Currency(); t.DataDesconto = EncodeDate(2025, 3, 1); },
         "Valor documento  : 1.234,56", "Desconto até     : 01/03/2025"},
        {"interest without date", [](TzbTitulo& t) { t.DataMoraJuros = 0; }, "Valor mora/juros : 0,41",
         "Juros a partir de: 11/03/2025"},
        {"credit line with every amount 0",
         [](TzbTitulo& t) {
             // The credit date remains, so the credit line prints even at 0,00, whereas the zero
             // expense loses its line.
             t.ValorDocumento = t.ValorDespesaCobranca = t.ValorDesconto = t.ValorMoraJuros = Currency();
         },
         "Valor do crédito : 0,00", "Despesa cobrança : 0,00"},
        {"no credit date", [](TzbTitulo& t) { t.DataCredito = 0; }, "Valor documento  : 1.234,56", "Valor do crédito : 1.222,47"},
        {"digit printed", [](TzbTitulo& t) { t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1; }, "Nosso número     : 12345678-",
         "Nosso número     : 12345678"},
        {"rejection reason", [](TzbTitulo& t) { t.MotivoRejeicaoComando = QStringLiteral("A1"); }, "Motivo rejeição  : A1", "<none>"},
        {"blank instructions", [](TzbTitulo& t) { t.Instrucoes = {QStringLiteral(" "), QString()}; }, "CEDENTE",
         "<INSTRUÇÕES>     :"},
        {"other occurrence", [](TzbTitulo& t) { t.TipoOcorrencia = toRetornoLiquidadoPorConta; },
         "Tipo ocorrência  : Outra ocorrência não identificada", "<none>"},
        {"other inscription", [](TzbTitulo& t) { t.Sacado.TipoInscricao = tiOutro; }, " Nome / Inscrição: José / 12345678901",
         "<none>"},
    };
    for (const Case& c : cases) {
        TzbCobranca cobranca;
        TzbTitulo t = tituloRelatorio();
        // Changed before Add, so the result does not depend on whether the list keeps a copy.
        c.ajustar(t);
        cobranca.Titulos.Add(t);
        const QStringList linhas = cobranca.Relatorio();
        const QString presente = QString::fromUtf8(c.presente);
        const QString ausente = QString::fromUtf8(c.ausente);
        EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.startsWith(presente); }))
            << c.nome;
        EXPECT_FALSE(linhas.contains(ausente)) << c.nome;
    }
}

TEST(Relatorio, UnknownBankStopsTheReport)
{
    TzbCobranca cobranca;
    TzbTitulo t = tituloRelatorio();
    // Set outside the try: the code itself must be accepted, and the refusal must come from
    // Relatorio.
    t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("998"));
    cobranca.Titulos.Add(t);
    try {
        (void)cobranca.Relatorio();
        // Without this, a report that succeeds would pass unnoticed, since the message is checked
        // only in the catch.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O banco 998 não está disponível"));
    }
}

}  // namespace
}  // namespace zelva::boletos
