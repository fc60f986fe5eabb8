/*
 * Checks the functions that turn an observation template into printed text.
 * SubstituiMarcadoresObservacao replaces placeholders such as <numero nota> with entries of a
 * ValoresObservacao and reports whether the text mentioned abatement or protest days. The Pede
 * functions tell from the template alone which look-ups are needed, and FrasesObservacao cuts a
 * text into a fixed number of lines. The substitution tests share completos(), a set with every
 * value they use filled, and most of them remove or change a few entries to see the effect.
 */
#include "boletos/observation/ObservacaoBoleto.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

using namespace zelva::boletos;
using zelva::Currency;

namespace {

// Every value is present, so a placeholder that survives in a result was left there by the rule
// under test and not by a gap in the data. Tests take a copy and reset or change what they need.
ValoresObservacao completos()
{
    ValoresObservacao v;
    v.notaSaida = QStringLiteral("17001");
    v.numeroPedido = QStringLiteral("P-88");
    v.codigoCliente = QStringLiteral("7701");
    v.codigoAgente = QStringLiteral("12");
    // Amounts are built from cents: 123450 prints as 1.234,50.
    v.descontoAbatimento = Currency::fromCents(123450);
    v.valorMulta = Currency::fromCents(200);
    v.diasProtesto = 5;
    v.multa = 2;
    v.moraDiaria = Currency::fromCents(51);
    // Printed with two decimals, so the expected text is 0,03.
    v.percentualMoraDiaria = 0.0333;
    v.valorDesconto = Currency::fromCents(1530);
    v.desconto = 1;
    v.dataDesconto = QStringLiteral("05/01/2027");
    // Days are counted from 30/12/1899, the usual zero of such day numbers. Five digits also fit
    // QString::number's default six significant digits, so no exponent appears. The discount date
    // above is written as dd/MM/yyyy, so both forms get read.
    v.dataProtesto = QString::number(46397.0);  // a day number: 10/01/2027
    return v;
}

}  // namespace

TEST(ObservacaoBoleto, EachPlaceholderTakesItsValue)
{
    const struct {
        const char* texto;
        int gerarVariaveis;
        int opcaoValor;
        const char* esperado;
    } casos[] = {
        {"NF <numero nota>, pedido <numero pedido>.", 1, 0, "NF 17001, pedido P-88."},
        {"<codigo cliente>/<codigo agente> e <codigo cliente>", 1, 0, "7701/12 e 7701"},
        {"A<valor abatimento>.", 1, 0, "A Conceder Abatimento de R$1.234,50 sobre o Valor do Título."},
        {"A<valor abatimento>.", 1, 1, "A."},
        {"A <valor abatimento>.", 0, 0, "A 1.234,50."},
        {"Multa R$ <valor_multa>.", 1, 0, "Multa R$ 2,00."},
        {"<dias protesto>.", 1, 0, "Sujeito a Protesto após 5 dias do Vencimento."},
        {"Protesto em <dias protesto> dias.", 0, 0, "Protesto em 5 dias."},
        {"<valor multa> <multa> <percentual multa>", 1, 0, "2,00 2,00 2,00"},
        {"<valor mora diaria> <percentual mora diaria>", 1, 0, "0,51 0,03"},
        {"<valor desconto> <percentual desconto>", 1, 0, "15,30 1,00"},
        {"até <data desconto>, protesto <data protesto>", 1, 0, "até 05/01/2027, protesto 10/01/2027"},
        {"sem marcadores", 1, 0, "sem marcadores"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(SubstituiMarcadoresObservacao(QString::fromUtf8(c.texto), completos(), c.gerarVariaveis, c.opcaoValor).texto,
                  QString::fromUtf8(c.esperado));
    }
}

TEST(ObservacaoBoleto, AMissingValueLeavesItsPlaceholders)
{
    const QString texto = QStringLiteral("<numero nota>|<numero pedido>|<codigo cliente>|<valor_multa>|<dias protesto>");
    ValoresObservacao v = completos();
    v.notaSaida.reset();
    // Resetting the agent code alone also leaves <codigo cliente> in place, although the client
    // code still has its value.
    v.codigoAgente.reset();  // the codes go together
    v.diasProtesto.reset();
    EXPECT_EQ(SubstituiMarcadoresObservacao(texto, v, 1, 0).texto,
              QStringLiteral("<numero nota>|P-88|<codigo cliente>|2,00|<dias protesto>"));
}

TEST(ObservacaoBoleto, NoAbatementOrProtestDaysGiveNothing)
{
    // Zero is not the same as missing: a zero amount or day count removes the placeholder, whereas
    // a missing value leaves it in the text.
    ValoresObservacao v = completos();
    v.descontoAbatimento = Currency();
    v.diasProtesto = 0;
    const ObservacaoSubstituida r =
        SubstituiMarcadoresObservacao(QStringLiteral("Pague.<valor abatimento><dias protesto>"), v, 1, 0);
    EXPECT_EQ(r.texto, QStringLiteral("Pague."));
    EXPECT_TRUE(r.valorAbatimento) << "the text spoke of them";
    EXPECT_TRUE(r.diasProtesto);
    // The flag reports what the template mentions, not what the values hold: with the same zero
    // amount it is false once the placeholder is gone.
    EXPECT_FALSE(SubstituiMarcadoresObservacao(QStringLiteral("Pague."), v, 1, 0).valorAbatimento);
}

TEST(ObservacaoBoleto, TheLastGroupStopsTheReplacing)
{
    const QString texto = QStringLiteral("<dias protesto> <valor multa> <data desconto>");
    // The last argument, omitted in the other tests, ends the replacing early. All three
    // placeholders have values in completos(), so the two that remain were left by this limit
    // alone.
    EXPECT_EQ(SubstituiMarcadoresObservacao(texto, completos(), 1, 0, 6).texto,
              QStringLiteral("Sujeito a Protesto após 5 dias do Vencimento <valor multa> <data desconto>"));
}

TEST(ObservacaoBoleto, ADateThatDoesNotReadStays)
{
    ValoresObservacao v = completos();
    // Text that can't be read as a date keeps its placeholder, while the empty protest date below
    // simply removes its own.
    v.dataDesconto = QStringLiteral("amanhã");
    v.dataProtesto = QString();
    EXPECT_EQ(SubstituiMarcadoresObservacao(QStringLiteral("<data desconto>|<data protesto>"), v, 1, 0).texto,
              QStringLiteral("<data desconto>|"));
}

TEST(ObservacaoBoleto, TheLookUpsAreAskedOnlyWhenTheTextNeedsThem)
{
    EXPECT_TRUE(PedeNotaSaida(QStringLiteral("NF <numero nota>")));
    EXPECT_FALSE(PedeNotaSaida(QStringLiteral("NF <numero pedido>")));
    EXPECT_TRUE(PedeNumeroPedido(QStringLiteral("<numero pedido>")));
    // Client and agent codes share one look-up, so the agent placeholder by itself is enough to
    // ask for it.
    EXPECT_TRUE(PedeCodigosTitulo(QStringLiteral("<codigo agente>")));
    EXPECT_FALSE(PedeCodigosTitulo(QStringLiteral("<Codigo Cliente>"))) << "placeholders are case-sensitive";
}

TEST(ObservacaoBoleto, TheSentencesOfTheLines)
{
    // 89 letters and a period make 90 characters, more than the width of 70 used below, so the cut
    // falls inside the sentence.
    const QString noventa = QString(89, u'x') + u'.';
    const struct {
        QString texto;
        int quantidade;
        int largura;
        bool comResto;
        QStringList esperado;
    } casos[] = {
        {QStringLiteral(" Uma. \r\n Duas.  resto sem ponto"), 3, 70, false, {"Uma.", "Duas.", ""}},
        {QStringLiteral(" Uma. \r\n Duas.  resto sem ponto"), 3, 70, true, {"Uma.", "Duas.", "resto sem ponto"}},
        {QStringLiteral("Uma. Duas. Três."), 2, 70, true, {"Uma.", "Duas."}},
        {noventa, 1, 70, true, {QString(70, u'x')}},
        {QStringLiteral("   "), 2, 70, true, {"", ""}},
        {QString(), 1, 70, false, {""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(FrasesObservacao(c.texto, c.quantidade, c.largura, c.comResto), c.esperado);
    }
}
