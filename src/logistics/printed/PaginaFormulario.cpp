/*
 * Chooses the page measures of a guide or certificate from a constant table. The search goes by
 * document type and routine name, then falls back to the type's entry with an empty key. The entry
 * found is laid over a copy of the screen's page, so nothing carries over from one call to the
 * next.
 */
#include "logistics/printed/PaginaFormulario.h"

#include <array>
#include <string_view>

namespace zelva::formularios {
namespace {

// What a form sets of the page; what it leaves out stays as it stands.
struct Ajuste {
    // Lines are mandatory and the rest starts unset, so a table entry can be as short as {51}.
    Ajuste(int l, std::optional<int> c = std::nullopt, std::optional<TLinhasPorPolegada> p = std::nullopt,
           std::optional<TTamanhoFonte> f = std::nullopt)
        : linhas(l), colunas(c), lpp(p), cpp(f)
    {}
    int linhas;
    std::optional<int> colunas;
    std::optional<TLinhasPorPolegada> lpp;
    std::optional<TTamanhoFonte> cpp;
};

// An empty chave marks the entry used for its type when no name matches; the search by name skips
// it.
struct Formulario {
    TipoDocumento tipo;
    std::string_view chave;
    Ajuste pagina;
    // The page of a load of edible products, where the form has one.
    std::optional<Ajuste> comestivel = std::nullopt;
};

constexpr auto G = TipoDocumento::GuiaTransito;
constexpr auto C = TipoDocumento::CertificadoSanitario;

// The inspection service's paper of each plant, by the name of its print
// routine.
// clang-format off
const std::array<Formulario, 26> kFormularios{{
    {G, "ex_impressao_guia_transito_bestrano_para", {51, 136}},
    {G, "ex_impressao_guia_transito_corvida", {57, 155, Oito, S20cpp}},
    {G, "ex_ImpressaoGuiaTransitoCorvidaSinop", {57, 155, Oito, S20cpp}},
    {G, "ex_impressao_guia_transito_corvida_iguatemi", {57, 155, Oito, S20cpp}},
    {G, "ex_impressao_guia_transito_sinop", {44, 136, Seis, S20cpp}},
    {G, "ex_impressao_guia_transito_mirquesa", {64, 160, Oito, S17cpp}},
    {G, "ex_impressao_guia_transito_lonvetra", {51, 136, Seis, S17cpp}},
    {G, "ex_ImpressaoGuiaTransitoPelstrom", {48, 133, Seis, S17cpp}},
    {G, "ex_impressao_guia_transito_garnupe", {64, 133, Oito, S17cpp}},
    {G, "ex_impressao_guia_transito_tavrelo_cassilandia", {48, 136}},
    {G, "ex_impressao_guia_transito_huldane", {44, 136, Seis, S17cpp}, Ajuste{63, 140, Oito, S17cpp}},
    {G, "ex_impressao_guia_transito_skarvino", {44, 136, Seis, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_dembrava", {51}},
    {C, "ex_impressao_certificado_sanitario_bestrano_para", {51}},
    {C, "ex_impressao_certificado_sanitario_corvida", {57, 155, Oito, S20cpp}},
    {C, "ex_impressao_certificado_sanitario_matupa", {57, 155, Oito, S20cpp}},
    {C, "ex_impressao_certificado_sanitario_corvida_iguatemi", {57, 155, Oito, S20cpp}},
    {C, "ex_ImpressaoCertificadoSanitarioCorvidaSinop", {57, 155, Oito, S20cpp}},
    {C, "ex_impressao_certificado_sanitario_corvida_jiparana", {57, 155, Oito, S20cpp}},
    {C, "ex_impressao_certificado_sanitario_mirquesa", {64, 160, Oito, S17cpp}},
    {C, "ex_ImpressaoCertificadoSanitarioPelstrom", {48, 133, Seis, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_garnupe", {64, 133, Oito, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_huldane", {44, 136, Seis, S17cpp}},
    {C, "ex_impressao_certificado_sanitario_skarvino", {48, 136, Seis, S17cpp}},
    // A guide of another plant has the guides' first page, a certificate
    // only the lines.
    {G, "", {44, 136}},
    {C, "", {44}},
}};
// clang-format on

const Formulario& formulario(TipoDocumento tipo, const QString& chave)
{
    // The bytes need a variable of their own: the string_view compared in the loop points into
    // them.
    const QByteArray nome = chave.toUtf8();
    for (const Formulario& f : kFormularios)
        if (f.tipo == tipo && !f.chave.empty()
            && std::string_view(nome.constData(), std::size_t(nome.size())) == f.chave)
            return f;
    // The guide "ex_impressao_guia_transito_tavrelo", for one, has no entry and ends here with 44
    // lines by 136 columns.
    for (const Formulario& f : kFormularios)
        if (f.tipo == tipo && f.chave.empty())
            return f;
    // Both document types have an empty-key entry, so this serves only a value outside the
    // enumeration.
    return kFormularios.back();
}

}  // namespace

bool PaginaPedeComestivel(TipoDocumento tipo, const QString& chave)
{
    return tipo == G
           && (chave == u"ex_impressao_guia_transito_huldane" || chave == u"ex_impressao_guia_transito_skarvino");
}

FormatoPagina PaginaDoFormulario(TipoDocumento tipo, const QString& chave, int comestivel)
{
    const Formulario& f = formulario(tipo, chave);
    // Any nonzero answer picks the edible page, but only where the entry has one: the huldane
    // guide then goes from 44 by 136 at Seis to 63 by 140 at Oito.
    const Ajuste& a = comestivel != 0 && f.comestivel ? *f.comestivel : f.pagina;
    FormatoPagina pagina = kPaginaDaTela;
    pagina.linhas = a.linhas;
    // An unset measure keeps the screen's value: the dembrava certificate sets just 51 lines and
    // comes out as 51 by 142, Seis, S17cpp.
    pagina.colunas = a.colunas.value_or(pagina.colunas);
    pagina.linhasPorPolegada = a.lpp.value_or(pagina.linhasPorPolegada);
    pagina.tamanhoPadrao = a.cpp.value_or(pagina.tamanhoPadrao);
    return pagina;
}

}  // namespace zelva::formularios
