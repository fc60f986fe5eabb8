/*
 * Checks which page size, line pitch and character pitch a printed form is given from its document
 * kind, its routine name and the edible answer. One table holds the expected pages and one loop
 * asks for them in turn, so a further form needs only a further row. A second test checks which
 * forms need the edible answer at all.
 */
#include "logistics/printed/PaginaFormulario.h"

#include <gtest/gtest.h>

namespace zelva::formularios {
namespace {

constexpr auto G = TipoDocumento::GuiaTransito;
constexpr auto C = TipoDocumento::CertificadoSanitario;

// One row is one call of PaginaDoFormulario: the first three fields are its arguments, the last is
// the page it must return.
struct PaginaEsperada {
    // The kind counts as much as the key: the mirquesa certificate's name asked as a guide gets
    // the guides' 44 lines and 136 columns, not the certificate's 64 and 160.
    TipoDocumento tipo;
    const char* chave;
    // The huldane guide stands twice because of this answer: 63 lines by 140 columns with 1, 44 by
    // 136 with 0.
    int comestivel;
    FormatoPagina pagina;
};

// The guides' and the certificates' forms in one table; "as set" is the
// screen's own page (44 lines, 142 columns, 6 lines per inch, 17 cpi).
// clang-format off
const PaginaEsperada kPaginasEsperadas[] = {
    {G, "ex_impressao_guia_transito_bestrano_para", 0, {51, 136, Seis, S17cpp}},
    {G, "ex_impressao_guia_transito_corvida", 0, {57, 155, Oito, S20cpp}},
    {G, "ex_ImpressaoGuiaTransitoCorvidaSinop", 0, {57, 155, Oito, S20cpp}},
    {G, "ex_impressao_guia_transito_corvida_iguatemi", 0, {57, 155, Oito, S20cpp}},
    {G, "ex_impressao_guia_transito_sinop", 0, {44, 136, Seis, S20cpp}},
    {G, "ex_impressao_guia_transito_mirquesa", 0, {64, 160, Oito, S17cpp}},
    {G, "ex_impressao_guia_transito_lonvetra", 0, {51, 136, Seis, S17cpp}},
    {G, "ex_ImpressaoGuiaTransitoPelstrom", 0, {48, 133, Seis, S17cpp}},
    {G, "ex_impressao_guia_transito_garnupe", 0, {64, 133, Oito, S17cpp}},
    {G, "ex_impressao_guia_transito_tavrelo_cassilandia", 0, {48, 136, Seis, S17cpp}},
    {G, "ex_impressao_guia_transito_huldane", 1, {63, 140, Oito, S17cpp}},
    {G, "ex_impressao_guia_transito_huldane", 0, {44, 136, Seis, S17cpp}},
    {G, "ex_impressao_guia_transito_skarvino", 1, {44, 136, Seis, S17cpp}},
    {G, "ex_impressao_guia_transito_outra_planta", 0, {44, 136, Seis, S17cpp}},
    {G, "", 0, {44, 136, Seis, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_dembrava", 0, {51, 142, Seis, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_bestrano_para", 0, {51, 142, Seis, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_corvida", 0, {57, 155, Oito, S20cpp}},
    {C, "ex_impressao_certificado_sanitario_matupa", 0, {57, 155, Oito, S20cpp}},
    {C, "ex_impressao_certificado_sanitario_corvida_iguatemi", 0, {57, 155, Oito, S20cpp}},
    {C, "ex_ImpressaoCertificadoSanitarioCorvidaSinop", 0, {57, 155, Oito, S20cpp}},
    {C, "ex_impressao_certificado_sanitario_corvida_jiparana", 0, {57, 155, Oito, S20cpp}},
    {C, "ex_impressao_certificado_sanitario_mirquesa", 0, {64, 160, Oito, S17cpp}},
    {C, "ex_ImpressaoCertificadoSanitarioPelstrom", 0, {48, 133, Seis, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_garnupe", 0, {64, 133, Oito, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_huldane", 1, {44, 136, Seis, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_skarvino", 0, {48, 136, Seis, S17cpp}},
    // A key no form has keeps 44 lines and the screen's own columns.
    {C, "ex_impressao_certificado_sanitario_tavrelo", 0, {44, 142, Seis, S17cpp}},
    // The keys are the routines' names, exactly.
    {C, "EX_IMPRESSAO_CERTIFICADO_SANITARIO_MIRQUESA", 0, {44, 142, Seis, S17cpp}},
    {G, "ex_impressao_certificado_sanitario_mirquesa", 0, {44, 136, Seis, S17cpp}},
};
// clang-format on

TEST(PaginaFormulario, EachFormOfBothKindsSetsItsPage)
{
    for (const PaginaEsperada& c : kPaginasEsperadas) {
        const FormatoPagina p = PaginaDoFormulario(c.tipo, QString::fromLatin1(c.chave), c.comestivel);
        // Both pages go through the same text, so one comparison covers the four fields and a
        // failure prints two readable pages.
        const auto texto = [](const FormatoPagina& f) {
            // The pitches are cast to int because std::to_string takes only numbers.
            return std::to_string(f.linhas) + "x" + std::to_string(f.colunas) + " lpp "
                   + std::to_string(int(f.linhasPorPolegada)) + " cpp " + std::to_string(int(f.tamanhoPadrao));
        };
        // EXPECT lets the loop go on to the remaining rows. Every failure comes from this one
        // line, so the kind, key and answer are printed to tell the row.
        EXPECT_EQ(texto(p), texto(c.pagina))
            << (c.tipo == G ? "guia " : "certificado ") << c.chave << " comestível " << c.comestivel;
    }
}

TEST(PaginaFormulario, OnlyTwoGuidesAskTheEdibleAnswer)
{
    EXPECT_TRUE(PaginaPedeComestivel(G, QStringLiteral("ex_impressao_guia_transito_huldane")));
    EXPECT_TRUE(PaginaPedeComestivel(G, QStringLiteral("ex_impressao_guia_transito_skarvino")));
    // The huldane guide asks and the huldane certificate does not, so the kind must take part in
    // the decision.
    EXPECT_FALSE(PaginaPedeComestivel(C, QStringLiteral("ex_impressao_certificado_sanitario_huldane")));
    EXPECT_FALSE(PaginaPedeComestivel(G, QStringLiteral("ex_impressao_guia_transito_mirquesa")));
}

}  // namespace
}  // namespace zelva::formularios
