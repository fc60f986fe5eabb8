/*
 * Checks how a title's row and the run's input become a filled slip, and how an observation
 * becomes record lines. titulo builds a row of bank 237 and entrada the matching input; a case
 * changes only the columns or settings it is about, and PreencheBoleto fills the slip from both.
 * The tests then read the slip and the returned ResultadoPreenchimento, which also tells whether
 * the observation used certain placeholders. Row and input both carry the bank code, so a case for
 * another bank has to change the two together.
 */
#include "boletos/generation/PreenchimentoBoleto.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Errors.h"
#include "support/QtPrinters.h"

using namespace zelva;
using namespace zelva::boletos;

namespace {

// A title row of bank 237 as the selection gives it; a case changes what
// it is about.
LinhaBoleto titulo(std::initializer_list<std::pair<const char*, QVariant>> mudancas = {})
{
    // A case that wants one of these columns empty must pass it with a null QVariant, as leaving
    // it out keeps the value given here. LOCAL_PAGAMENTO is not among them, which is why the
    // default row prints its city as payment place.
    std::vector<std::pair<const char*, QVariant>> colunas = {
        {"CODIGO_BANCO", 237},         {"CODIGO_CEDENTE", "78011"},    {"DIGITO_CEDENTE", "2"},
        {"CODIGO_EMPRESA_BANCO", "4567890"}, {"CIDADE", "Campinas"},   {"VALOR", 1000.0},
        {"VALOR_DESCONTO", 10.0},      {"DATA_DESCONTO", 46400.0},     {"MORA_DIARIA", 0.5},
        {"MULTA", 2.0},                {"NOME_CLIENTE", "Frigorífico Boa Carne S.A."},
        {"TIPO_INSCRICAO", "J"},       {"CNPJ_CLIENTE", "23456789000109"}, {"CNPJ", "11.222.333/0001-81"},
        {"CARTEIRA", "1"},             {"CARTEIRA_IMPRESSAO", "09"},   {"COBRANCA_REGISTRADA", 1},
        {"TIPO_COBRANCA_CARTEIRA", 0}, {"NUMERO_TITULO", "30001/1"},   {"EMPRESA_LOCAL", 1},
        {"DESCONTO_ABATIMENTO", 25.0}, {"NOTA_SAIDA", 7001.0},         {"CODIGO_CLIENTE_REPRESENTANTE", "802/51"},
    };
    // A change replaces the column of the same name or, when there is none, is appended: VALOR can
    // go from 1000 to 300, while ESPECIE_BOLETO is added.
    for (const auto& [c, v] : mudancas) {
        bool trocou = false;
        for (auto& [nome, valor] : colunas)
            if (QLatin1String(nome) == QLatin1String(c)) {
                valor = v;
                trocou = true;
            }
        if (!trocou)
            colunas.emplace_back(c, v);
    }
    LinhaBoleto linha;
    for (const auto& [c, v] : colunas) {
        const bool numero = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int;
        // A column carries its value and its text. Fifteen significant digits keep numbers of this
        // size out of exponent form: 1000.0 gives "1000", and 1234567 stays as it is where six
        // digits would give 1.23457e+06. A null value has an empty text.
        linha.define(QLatin1String(c), v, v.isNull() ? QString() : numero ? QString::number(v.toDouble(), 'g', 15) : v.toString());
    }
    return linha;
}

EntradaPreenchimento entrada()
{
    EntradaPreenchimento e;
    e.codigoBanco = 237;
    e.nossoNumero = QStringLiteral("1");
    e.dadosCedente.define(QStringLiteral("CEDENTE"), QStringLiteral("Comercial Ipê Amarelo Ltda"), QStringLiteral("Comercial Ipê Amarelo Ltda"));
    e.dadosCedente.define(QStringLiteral("CGC"), QStringLiteral("11.222.333/0001-81"), QStringLiteral("11.222.333/0001-81"));
    return e;
}

struct Preenchido {
    TzbTitulo boleto;
    ResultadoPreenchimento resultado;
};

Preenchido preenche(const LinhaBoleto& linha, const EntradaPreenchimento& e)
{
    Preenchido p;
    p.resultado = PreencheBoleto(p.boleto, linha, e);
    return p;
}

}  // namespace

// The bank rules of the slip, one row per edge of the rules: what a bank's
// title prints as bank, portfolio, payment place and assignor code.
TEST(PreenchimentoBoleto, TheBankRules)
{
    // sete is the expected Cedente7posicoes. Codes are padded to nine digits, 78011 to 000078011,
    // but bank 33 leaves a seven-digit code as it is. Bank 104 pads seven characters too, and sets
    // sete for them. Of the portfolios, 741 prints 19 and unregistered 399 prints CNR although the
    // row says 09, whereas 107 keeps the 09.
    const struct {
        const char* caso;
        int banco;
        std::vector<std::pair<const char*, QVariant>> mudancas;
        const char* bancoBoleto;
        const char* carteira;
        const char* local;
        const char* cedente;
        bool sete;
    } casos[] = {
        {"741 prints as 237, portfolio 19", 741, {{"CODIGO_BANCO", 741}}, "237", "19", "Campinas", "000078011", false},
        {"741 without printed portfolio", 741, {{"CODIGO_BANCO", 741}, {"CARTEIRA_IMPRESSAO", QVariant()}}, "237", "19",
         "Campinas", "000078011", false},
        {"107 prints as 237", 107, {{"CODIGO_BANCO", 107}}, "237", "09", "Campinas", "000078011", false},
        {"341 without payment place", 341, {{"CODIGO_BANCO", 341}}, "341", "09",
         "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ", "000078011", false},
        {"237 without payment place takes the city", 237, {}, "237", "09", "Campinas", "000078011", false},
        {"a payment place of its own", 237, {{"LOCAL_PAGAMENTO", "PAGÁVEL NA REDE BRADESCO"}}, "237", "09",
         "PAGÁVEL NA REDE BRADESCO", "000078011", false},
        {"33 with seven digits", 33, {{"CODIGO_BANCO", 33}, {"CODIGO_CEDENTE", "1234567"}}, "033", "09", "Campinas",
         "1234567", false},
        {"33 with eight digits", 33, {{"CODIGO_BANCO", 33}, {"CODIGO_CEDENTE", "12345678"}}, "033", "09", "Campinas",
         "012345678", false},
        {"104 with seven characters", 104, {{"CODIGO_BANCO", 104}, {"CODIGO_CEDENTE", "1234567"}}, "104", "09",
         "Campinas", "001234567", true},
        {"104 with six characters", 104, {{"CODIGO_BANCO", 104}, {"CODIGO_CEDENTE", "123456"}}, "104", "09",
         "Campinas", "000123456", false},
        {"399 registered without printed portfolio", 399, {{"CODIGO_BANCO", 399}, {"CARTEIRA_IMPRESSAO", QVariant()}},
         "399", "CSB", "Campinas", "000078011", false},
        {"399 unregistered", 399, {{"CODIGO_BANCO", 399}, {"COBRANCA_REGISTRADA", 0}}, "399", "CNR", "Campinas",
         "000078011", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        LinhaBoleto linha = titulo({});
        for (const auto& [col, v] : c.mudancas) {
            const bool numero = v.typeId() == QMetaType::Int;
            linha.define(QLatin1String(col), v, v.isNull() ? QString() : numero ? QString::number(v.toInt()) : v.toString());
        }
        EntradaPreenchimento e = entrada();
        // Changed along with CODIGO_BANCO in the row; the printed bank can still be another, as
        // 741 gives 237.
        e.codigoBanco = c.banco;
        const Preenchido p = preenche(linha, e);
        EXPECT_EQ(p.boleto.Cedente.ContaBancaria.Banco.Codigo(), QLatin1String(c.bancoBoleto));
        EXPECT_EQ(p.boleto.Carteira, QLatin1String(c.carteira));
        EXPECT_EQ(p.boleto.LocalPagamento, QString::fromUtf8(c.local));
        EXPECT_EQ(p.boleto.Cedente.CodigoCedente, QLatin1String(c.cedente));
        EXPECT_EQ(p.boleto.Cedente.Cedente7posicoes, c.sete);
    }
}

// The observation's placeholders, the abatement they hold back, and the
// lines of the billing methods.
TEST(PreenchimentoBoleto, ObservationAndMethodLines)
{
    // The abatement appears in one place only. With 25 in the row, a text that has the placeholder
    // prints 25,00 and the slip's own field is 0; a text without it, or no text, leaves 25 in the
    // field. obsAbatimento is 1 even when the abatement is 0 and the placeholder just disappears.
    // The lines are compared whole and in order, blank ones included.
    const struct {
        const char* caso;
        const char* observacao;  // nullptr: none
        int gerar;
        const char* metodo;
        int opcaoValor;
        double valor;
        double abatimento;  // DESCONTO_ABATIMENTO of the row
        QStringList instrucoes;
        int obsAbatimento;
        double descontoAbatimento;
        TEspecieDocumento especie;
    } casos[] = {
        {"an empty discount date is removed alone", "Desconto até <data desconto>. Obrigado.", 0, "", 0, 1000, 25,
         {"  ", "Desconto até . Obrigado."}, 0, 25, edDuplicataMercantil},
        {"abatement placeholder, flag 1, no abatement", "Pague em dia.<valor abatimento>", 1, "", 0, 1000, 0,
         {"  ", "Pague em dia."}, 1, 0, edDuplicataMercantil},
        {"abatement placeholder holds the abatement back", "Abatimento: <valor abatimento>.", 0, "", 0, 1000, 25,
         {"  ", "Abatimento: 25,00."}, 1, 0, edDuplicataMercantil},
        {"no observation gives the abatement", nullptr, 0, "", 0, 1000, 25, {}, 0, 25, edDuplicataMercantil},
        {"updated value: closing lines, no fine line", nullptr, 0, "METODO_E", 2, 1000, 0,
         {"***Ordem de pagamento nao quita o boleto***", "Sujeito a protesto apos 03 dias do vencimento",
          "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.",
          "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."},
         0, 0, edFatura},
        {"METODO_B at exactly 300 protests after 20 days", nullptr, 0, "METODO_B", 0, 300, 0,
         {"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", "  ", "C.N.P.J./CEDENTE - 11.222.333/0001-81", "  ",
          "  ", "  ", "(802/51) (NF: 7001)"},
         0, 0, edDuplicataMercantil},
        {"METODO_E with an observation: no method lines", "Obs.", 0, "METODO_E", 0, 1000, 0, {"  ", "Obs."}, 0, 0,
         edDuplicataMercantil},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const LinhaBoleto linha = titulo({{"VALOR", c.valor}, {"ESPECIE_BOLETO", "DM"}, {"DESCONTO_ABATIMENTO", c.abatimento}});
        EntradaPreenchimento e = entrada();
        if (c.observacao)
            e.observacaoBoleto = QString::fromUtf8(c.observacao);
        e.gerarObsPadraoVariaveis = c.gerar;
        e.descontoAbatimentoBoleto = 1;
        e.metodoFaturamento = QLatin1String(c.metodo);
        e.opcaoValor = c.opcaoValor;
        // The same number goes into the row and into the observation's values, so the printed text
        // and the slip's field can be checked against one abatement.
        e.valoresObservacao.descontoAbatimento = Currency::fromDouble(c.abatimento);
        e.valoresObservacao.dataDesconto = QString();
        const Preenchido p = preenche(linha, e);
        EXPECT_EQ(p.boleto.Instrucoes, c.instrucoes);
        EXPECT_EQ(p.resultado.observacaoValorAbatimento, c.obsAbatimento);
        EXPECT_EQ(p.boleto.DescontoAbatimento, Currency::fromDouble(c.descontoAbatimento));
        EXPECT_EQ(p.boleto.EspecieDocumento, c.especie);
        // This has to be asked first: the updated-value case is METODO_E too, but its amounts are
        // zero although the row has a discount of 10, which the next branch would expect. In the
        // other cases VALOR_DESCONTO ends up as the abatement with METODO_E and as the discount
        // without it.
        if (c.opcaoValor == 2) {
            EXPECT_EQ(p.boleto.ValorAbatimento, Currency());
            EXPECT_EQ(p.boleto.ValorDesconto, Currency());
            EXPECT_EQ(p.boleto.ValorMoraJuros, Currency());
        } else if (e.metodoFaturamento == QLatin1String("METODO_E")) {
            EXPECT_EQ(p.boleto.ValorAbatimento, Currency::fromDouble(10));
        } else {
            EXPECT_EQ(p.boleto.ValorDesconto, Currency::fromDouble(10));
        }
    }
}

// The guarantor's document is reduced to digits and filled with zeros on the left to 14:
// 123.456.789-09 has eleven digits and becomes 00012345678909. A text without digits falls back on
// the company's CNPJ, and with neither the field is all zeros.
TEST(PreenchimentoBoleto, TheGuarantorsDocument)
{
    const struct {
        const char* avalista;
        const char* empresa;
        const char* esperado;
    } casos[] = {
        {"12.345.678/0001-95", "11.222.333/0001-81", "12345678000195"},
        {"123.456.789-09", "", "00012345678909"},
        {"sem documento", "11.222.333/0001-81", "11222333000181"},
        {"", "", "000000000000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.avalista);
        EntradaPreenchimento e = entrada();
        e.bancoCorrespondente = 320;
        const LinhaBoleto linha = titulo({{"SACADOR_AVALISTA", "Avalista"}, {"SACADOR_AVALISTA_CNPJ", c.avalista},
                                          {"CNPJ", c.empresa}});
        EXPECT_EQ(preenche(linha, e).boleto.SacadoAvalista.NumeroCPFCGC, QLatin1String(c.esperado));
    }
    // The formatter on its own gives the same zeros for an empty text as the slip does when
    // neither document is known.
    EXPECT_EQ(FormataDocumentoAvalista(QString()), QStringLiteral("000000000000000"));
}

// The slip object serves a whole run: a title without observation after one
// with it starts clean.
TEST(PreenchimentoBoleto, ATitleWithoutObservationAfterOneWithIt)
{
    EntradaPreenchimento com = entrada();
    com.observacaoBoleto = QStringLiteral("Protesto: <dias protesto>.");
    com.valoresObservacao.diasProtesto = 5.0;
    TzbTitulo boleto;
    const ResultadoPreenchimento primeiro = PreencheBoleto(boleto, titulo(), com);
    EXPECT_EQ(primeiro.observacaoDiasProtesto, 1);
    // The caller empties the slip between titles by assigning a new one, so the instructions of
    // the first title are gone before the second is filled. The result object is a new one at each
    // call.
    boleto = TzbTitulo();
    const ResultadoPreenchimento segundo = PreencheBoleto(boleto, titulo(), entrada());
    EXPECT_EQ(segundo.observacao, QString());
    EXPECT_EQ(segundo.observacaoDiasProtesto, 0);
    EXPECT_EQ(segundo.observacaoValorAbatimento, 0);
    EXPECT_TRUE(boleto.Instrucoes.isEmpty());
}

// The assignor code must convert to a number: 78011 is padded as in the bank rules, while 78A11
// raises EConvertError out of PreencheBoleto instead of being printed.
TEST(PreenchimentoBoleto, ANonNumericAssignorCodeIsRefused)
{
    TzbTitulo boleto;
    EXPECT_THROW((void)PreencheBoleto(boleto, titulo({{"CODIGO_CEDENTE", "78A11"}}), entrada()), EConvertError);
}

// The record lines: sentences of the observation, else the slip's
// instructions. Text after the last full stop keeps a line of its own, as
// the registration service sends it.
TEST(LinhasRegistroBoleto, SentencesOrInstructions)
{
    // The result is filled up to eight entries, here two sentences and six empty strings. A
    // sentence keeps its full stop and loses the space that follows it.
    const QStringList duas = LinhasRegistroBoleto(QStringLiteral("Pague até o vencimento. Após, multa de 2%"), {});
    EXPECT_EQ(duas, (QStringList{"Pague até o vencimento.", "Após, multa de 2%", "", "", "", "", "", ""}));

    QString longa;
    // Nine sentences for eight lines: the ninth is dropped, not joined to the eighth.
    for (int i = 1; i <= 9; ++i)
        longa += QStringLiteral("Frase %1. ").arg(i);
    const QStringList oito = LinhasRegistroBoleto(longa, {});
    EXPECT_EQ(oito.size(), 8);
    EXPECT_EQ(oito.last(), QStringLiteral("Frase 8."));

    // An observation of blanks counts as none, so the instructions are used. The one of 90
    // characters is cut to 70 and the other 20 do not run on, since the next line is already
    // "Linha 2".
    const QString comprida(90, u'x');
    const QStringList instrucoes = LinhasRegistroBoleto(QStringLiteral("  "), {comprida, QStringLiteral("Linha 2")});
    EXPECT_EQ(instrucoes[0], QString(70, u'x'));
    EXPECT_EQ(instrucoes[1], QStringLiteral("Linha 2"));
    EXPECT_EQ(instrucoes[2], QString());
}
