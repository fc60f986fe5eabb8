/*
 * Four free functions behind the e-document pages are checked here: the combo item for an
 * operation-mode word, one value out of a configuration answer, the look of a failure text, and
 * the panel arrangement of a tab. Plain values go in and the result is compared, so the tests
 * share no state and need no order.
 */
#include <gtest/gtest.h>

#include "edoc/server/PaginasEdoc.h"

namespace zelva::edoc {
namespace {

TEST(PaginasEdoc, TheServerModeWordGivesItsComboItem)
{
    // An empty item means an unknown word, which differs from item 0 (Normal). Case and outer
    // blanks are ignored, but a hyphen counts: SVCAN gives 2, SVC-AN nothing.
    const struct {
        const char* palavra;
        std::optional<int> item;
    } casos[] = {
        {"Normal", 0}, {"FSDA", 1},   {"fs", 1},    {"SVCAN", 2},   {"svcrs", 2},
        {"EPEC", 3},   {" epec ", 3}, {"SCAN", {}}, {"SVC-AN", {}}, {"", {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(indiceModoOperacao(QString::fromUtf8(caso.palavra)), caso.item) << caso.palavra;
}

TEST(PaginasEdoc, TheConfigurationValueIsReadByItsName)
{
    // Blanks around the equals sign are dropped and the split is at the first one, so Outro=x=y
    // yields x=y.
    const QString resposta = QStringLiteral("Ambiente=2\r\nmodooperacao = FSDA\r\nOutro=x=y\n");
    EXPECT_EQ(valorConfiguracao(resposta, QStringLiteral("ModoOperacao")), QStringLiteral("FSDA"));
    EXPECT_EQ(valorConfiguracao(resposta, QStringLiteral("Outro")), QStringLiteral("x=y"));
    EXPECT_TRUE(valorConfiguracao(resposta, QStringLiteral("Modo")).isEmpty());
}

TEST(PaginasEdoc, ALongFailureIsShownSmallAndLeftAligned)
{
    const ApresentacaoFalha curta = apresentarFalhaComunicacao(QString(99, u'x'));
    EXPECT_EQ(curta.pontos, 12);
    EXPECT_TRUE(curta.negrito);
    EXPECT_TRUE(curta.centralizado);
    EXPECT_EQ(curta.texto, QStringLiteral("\r\n\r\n") + QString(99, u'x'));

    // The limit lies between 99 and 100 characters; the longer text also loses the two leading
    // line breaks.
    const ApresentacaoFalha longa = apresentarFalhaComunicacao(QString(100, u'x'));
    EXPECT_EQ(longa.pontos, 8);
    EXPECT_FALSE(longa.negrito);
    EXPECT_FALSE(longa.centralizado);
    EXPECT_EQ(longa.texto, QString(100, u'x'));
}

TEST(PaginasEdoc, EachPageShowsItsButtonsAndNamesWhatItPrints)
{
    const ArranjoPagina viagem = arranjoPagina(AbaEdoc::Viagem);
    EXPECT_EQ(viagem.documentoImpresso, QStringLiteral("DACTE"));
    // The flags are optionals: an unset one would fail this comparison too.
    EXPECT_EQ(viagem.comprovantes, false);
    EXPECT_EQ(viagem.termoCompromisso, false);
    EXPECT_EQ(viagem.encerra, false);
    EXPECT_EQ(viagem.certificados, false);
    EXPECT_EQ(viagem.documentos, true);
    EXPECT_EQ(viagem.inutiliza, true);

    const ArranjoPagina romaneio = arranjoPagina(AbaEdoc::Romaneio);
    EXPECT_EQ(romaneio.documentoImpresso, QStringLiteral("DANFE"));
    EXPECT_EQ(romaneio.comprovantes, true);
    EXPECT_EQ(romaneio.termoCompromisso, true);
    EXPECT_EQ(romaneio.encerra, false);

    const ArranjoPagina mdfe = arranjoPagina(AbaEdoc::MDFe);
    EXPECT_EQ(mdfe.documentoImpresso, QStringLiteral("DAMDFE"));
    EXPECT_EQ(mdfe.encerra, true);
    EXPECT_EQ(mdfe.exporta, true);
    EXPECT_EQ(mdfe.preview, false);
    EXPECT_EQ(mdfe.documentos, false);

    // Another page leaves the panel as it is.
    const ArranjoPagina outra = arranjoPagina(AbaEdoc::Outra);
    EXPECT_FALSE(outra.comprovantes.has_value());
    EXPECT_FALSE(outra.encerra.has_value());
    EXPECT_TRUE(outra.documentoImpresso.isEmpty());
}

}  // namespace
}  // namespace zelva::edoc
