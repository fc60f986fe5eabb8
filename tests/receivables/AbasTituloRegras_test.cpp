/*
 * Checks, on plain values alone, the decisions behind a title's tabs: boleto buttons, the zeroed
 * rate, comment deletion, complete observations, the bordereau's negotiation and the commission
 * text. Each test calls one free function and compares its result, so the tests share no state and
 * need no order.
 */
#include "receivables/AbasTituloRegras.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

TEST(AbasTituloRegras, BoletoButtonsFollowTheTitle)
{
    struct Caso {
        const char* nome;
        TituloBoleto titulo;
        bool habilitados;
    };
    // After the name come has species, has note, method, species and origin. A typed CA title
    // needs both no note and METODO_A: the second row fails on the note alone, the fourth on the
    // method alone.
    const Caso casos[] = {
        {"invoiced, species of another type", {true, true, "METODO_B", "CA", "F"}, true},
        {"typed, other type, outgoing note", {true, true, "METODO_A", "CA", "D"}, false},
        {"typed, no note, METODO_A", {true, false, "METODO_A", "CA", "D"}, true},
        {"typed, no note, other method", {true, false, "METODO_C", "CA", "D"}, false},
        {"typed, no species, METODO_A", {false, false, "METODO_A", "", "D"}, false},
        {"collection species", {true, true, "METODO_C", "CO", "D"}, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BotoesBoletoHabilitados(c.titulo), c.habilitados) << c.nome;
}

TEST(AbasTituloRegras, TheRateOfASettledTitleGoesToZero)
{
    const Currency zero, umCentavo = Currency::fromCents(1);
    EXPECT_TRUE(ZeraCotacaoHoje(zero, Currency::fromCents(10000), zero, zero));
    EXPECT_TRUE(ZeraCotacaoHoje(zero, zero, zero, Currency::fromCents(3550)));
    EXPECT_TRUE(ZeraCotacaoHoje(zero, zero, Currency::fromCents(1200), zero));
    EXPECT_FALSE(ZeraCotacaoHoje(zero, zero, zero, zero)) << "nothing settled";
    // Differs from the first check only in the first amount: one cent there keeps the rate,
    // although 100,00 stands in the second.
    EXPECT_FALSE(ZeraCotacaoHoje(umCentavo, Currency::fromCents(10000), zero, zero)) << "still open";
}

TEST(AbasTituloRegras, WhoDeletesAComment)
{
    struct Caso {
        ExclusaoComentario exclusao;
        bool pode;
    };
    // The flags are own comments allowed, others' allowed, is the creator, is a collection user.
    // The first counts only with the third and the second only with the fourth, so a right without
    // its matching role gives nothing.
    const Caso casos[] = {
        {{true, false, true, false}, true},   // the creator, own comments allowed
        {{false, false, true, true}, false},  // nothing allowed
        {{true, false, false, true}, false},  // another's, others not allowed
        {{false, true, false, true}, true},   // a collection user, others allowed
        {{false, true, false, false}, false}, // others allowed, not a collection user
        {{false, true, true, false}, false},  // own comment, only others allowed
    };
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(PodeExcluirComentario(casos[i].exclusao), casos[i].pode) << i;
}

TEST(AbasTituloRegras, AnObservationNeedsDayAndValue)
{
    EXPECT_FALSE(ObservacaoIncompleta(QStringLiteral("10/12"), 150.0));
    EXPECT_TRUE(ObservacaoIncompleta(QStringLiteral("10/12"), QVariant()));
    // Spaces alone count as no day.
    EXPECT_TRUE(ObservacaoIncompleta(QStringLiteral("  "), 150.0));
    EXPECT_TRUE(ObservacaoIncompleta(QVariant(), QVariant()));
}

TEST(AbasTituloRegras, HowTheBordereauNegotiated)
{
    EXPECT_EQ(NegociacaoDoBordero(QVariant(), 341, QVariant()), NegociacaoBordero::Banco);
    EXPECT_EQ(NegociacaoDoBordero(QVariant(), 341, 12), NegociacaoBordero::Banco) << "the bank first";
    EXPECT_EQ(NegociacaoDoBordero(QVariant(), QVariant(), 12), NegociacaoBordero::Factoring);
    // The associated company, the first argument, outranks both the bank and the factoring.
    EXPECT_EQ(NegociacaoDoBordero(3, 341, 12), NegociacaoBordero::Nenhuma) << "an associated company's";
    EXPECT_EQ(NegociacaoDoBordero(QVariant(), QVariant(), QVariant()), NegociacaoBordero::Nenhuma);
}

TEST(AbasTituloRegras, TheTitlesThatTookTheCommission)
{
    EXPECT_EQ(TextoComissaoTransferida({}), QString());
    // Each entry ends in a carriage return, the last one included.
    EXPECT_EQ(TextoComissaoTransferida({{QStringLiteral("NP-1"), QStringLiteral("100001")},
                                        {QStringLiteral("NP-2"), QStringLiteral("100002")}}),
              QStringLiteral("NP-1, chave 100001\rNP-2, chave 100002\r"));
}

}  // namespace
}  // namespace zelva
