/*
 * Turns the paying bank, its layout and the payment code into an ordered list of screen steps:
 * pages, panels, captions, enabling, field values. Each function records into a Passos and the
 * public ones return its list, so order counts: a later step on the same widget overrides an
 * earlier one. ConfiguraTelaModalidade picks one function per bank; in it a chain of codes chooses
 * the page, and the settings after the chain apply to every code. PadroesFavorecido works on field
 * values instead, asking its caller which panels are shown. ArranjoAbertura covers bank 399 and
 * bank 237 outside CNAB 240, through two arrangers that take a Passos from their caller.
 */
#include "payables/ArranjoModalidade.h"

namespace zelva {
namespace {

// Page P of a bank: its tab shown and made the active page, the bank's
// other pages named hidden.
void pagina(Passos& p, const QString& folha, std::initializer_list<QString> escondidas = {})
{
    p.mostra(folha).ativa(folha);
    // With the default empty list no other page is touched, so pages left open by an earlier code
    // keep their state unless the caller names them.
    p.visivel(escondidas, false);
}

// The tribute panels of a bank tab.
struct PaineisTributo {
    // Holds widget names, not widgets. All are panels except rotuloPeriodo, the label whose
    // caption tributo rewrites.
    QString fgts, periodo, rotuloPeriodo, parcela, receita, outrasEntidades, inscricaoEstadual, dividaAtiva, tipoServico;
};

// The tribute panels of a bank tab by the bank's suffix; the Real tab names
// its period panel and caption without one.
PaineisTributo paineis(const QString& banco, const QString& periodo)
{
    // Filled by position, so the order here must match the field order of PaineisTributo; every
    // field is a QString and a swap would still compile. With banco "Real" and an empty periodo
    // the result has "pnlFGTSReal" but "pnlDataExercicio".
    return {QStringLiteral("pnlFGTS") + banco,           QStringLiteral("pnlDataExercicio") + periodo,      QStringLiteral("lblExercicio") + periodo,
            QStringLiteral("pnlParcelaTributo") + banco, QStringLiteral("pnlReceitaTributo") + banco,       QStringLiteral("pnlValorOutrasEntidades") + banco,
            QStringLiteral("pnlIeTributo") + banco,      QStringLiteral("pnlDividaAtivaTributo") + banco,   QStringLiteral("pnlTipoServicoTributo") + banco};
}
// For banks whose period panel carries the same suffix as the rest: "BB" gives
// "pnlDataExercicioBB".
PaineisTributo paineis(const QString& banco) { return paineis(banco, banco); }

// The favoured party's name block and account block of a bank tab.
void favorecido(Passos& p, const QString& banco, bool nome, bool conta)
{
    // Both blocks are set on each call, shown or hidden, so nothing of an earlier code's choice is
    // left in them.
    p.visivel(QStringLiteral("pnlFavorecido") + banco, nome).visivel(QStringLiteral("pnlDadosFavorecido") + banco, conta);
}

// Which tribute panels a code shows; the others are hidden, the FGTS panel
// too unless the code leaves it as it was (semFgts).
struct Tributo {
    // Everything defaults to hidden, so a call names just the panels it wants. Designated
    // initializers must follow this declaration order, which matters when a flag is added or
    // moved.
    bool fgts = false, periodo = false, parcela = false, receita = false, outras = false, ie = false, divida = false,
         servico = false, semFgts = false;
};

void tributo(Passos& p, const PaineisTributo& n, const Tributo& t, const QString& rotulo = {})
{
    // With semFgts no step is recorded at all for the FGTS panel, which differs from hiding it: it
    // stays as the previous code left it.
    if (!t.semFgts)
        p.visivel(n.fgts, t.fgts);
    p.visivel(n.periodo, t.periodo);
    // An empty caption means "leave the label alone", not "blank it"; contaComFgts relies on this,
    // since it passes none.
    if (!rotulo.isEmpty())
        p.legenda(n.rotuloPeriodo, rotulo);
    p.visivel(n.parcela, t.parcela).visivel(n.receita, t.receita).visivel(n.outrasEntidades, t.outras);
    p.visivel(n.inscricaoEstadual, t.ie).visivel(n.dividaAtiva, t.divida).visivel(n.tipoServico, t.servico);
}

// The GARE codes "22", "23" and "24"; their tables do not name the FGTS panel.
void gare(Passos& p, const PaineisTributo& n, bool outrasEntidades, const QString& rotulo)
{
    // The other-entities panel and the service-type panel exclude each other here. The call from
    // brasil passes true and shows the first; santander and real pass false and show the second.
    tributo(p, n,
            {.periodo = true, .parcela = true, .outras = outrasEntidades, .ie = true, .divida = true,
             .servico = !outrasEntidades, .semFgts = true},
            rotulo);
}

// The bill code "11" of Banco do Brasil and Real: an FGTS payment also
// reaches the tribute page and its FGTS panel; any other takes purpose 98.
void contaComFgts(Passos& p, const PaineisTributo& n, const char* folhaTributo)
{
    // The field decides the whole branch. With 1 the tribute page and its FGTS panel are shown and
    // the purpose is left alone; with 0 or no number the page and all its panels are hidden and
    // the purpose becomes 98.
    const bool fgts = p.valor(QStringLiteral("PAGAMENTO_FGTS")).toInt() == 1;
    // Shown but not made active: the bill page the caller activated just before stays in front.
    p.visivel(folhaTributo, fgts);
    tributo(p, n, {.fgts = fgts});
    if (!fgts)
        p.atribui("FINALIDADE_DOC", QStringLiteral("98"));
    p.carregaCamposBoleto();
}

// Items of a purpose group enabled only for their codes.
void itens(Passos& p, const char* grupo, std::initializer_list<std::pair<int, std::initializer_list<const char*>>> lista)
{
    // Each listed item gets a step either way, so a code missing from its list disables it. Items
    // not listed are untouched.
    for (const auto& [item, codigos] : lista)
        p.itemHabilitado(grupo, item, p.em(codigos));
}

// Two spellings of the same two captions: the plain ones serve brasil and tributoBradescoItau, the
// quoted ones santander and real. They are shown text, so one set does not stand in for the other.
const QString kDDMMAAAA = QStringLiteral("Exercício (DDMMAAAA)");
const QString kMMAAAA = QStringLiteral("Exercício (MMAAAA)");
const QString kDDMMAAAAQuoted = QStringLiteral("Exercício (\"DDMMAAAA\")");
const QString kMMAAAAQuoted = QStringLiteral("Exercício (\"MMAAAA\")");

// The chain selects the page; the settings after it run even for a code that no branch takes,
// which then changes no page but still gets its fields enabled or disabled.
void brasil(Passos& p)
{
    const PaineisTributo n = paineis(QStringLiteral("BB"));
    // The local name hides the namespace function, hence the zelva:: in the body; unqualified, it
    // would refer to the variable still being declared.
    const auto favorecido = [&](bool nome, bool conta) { zelva::favorecido(p, QStringLiteral("BB"), nome, conta); };
    if (p.em({"01", "02", "03", "04", "05", "10"})) {
        pagina(p, "TabCreditoCCBB", {"TabDupBancariaBB", "TabTributoBB"});
        favorecido(true, true);
    } else if (p.em({"30", "31"})) {
        pagina(p, "TabDupBancariaBB", {"TabCreditoCCBB", "TabTributoBB"});
        favorecido(true, true);
        p.carregaCamposBoleto();
    } else if (p.em({"11"})) {
        // No page is named hidden because contaComFgts, two steps on, decides whether the tribute
        // page shows.
        pagina(p, "TabDupBancariaBB");
        favorecido(true, false);
        contaComFgts(p, n, "TabTributoBB");
    } else if (p.em({"16", "17"})) {
        pagina(p, "TabTributoBB");
        favorecido(false, false);
        // Both codes show the same panels and differ in the caption: "16" asks for a full date,
        // "17" for month and year.
        tributo(p, n, {.periodo = true, .outras = true}, p.em({"16"}) ? kDDMMAAAA : kMMAAAA);
    } else if (p.em({"18"})) {
        pagina(p, "TabTributoBB");
        favorecido(false, false);
        tributo(p, n, {.periodo = true, .receita = true, .outras = true}, kMMAAAA);
    } else if (p.em({"21"})) {
        pagina(p, "TabTributoBB");
        favorecido(false, false);
        tributo(p, n, {.periodo = true, .ie = true}, QStringLiteral("Exercício (MMAAAA) / N° Parcela"));
    } else if (p.em({"22", "23", "24"})) {
        pagina(p, "TabTributoBB");
        favorecido(false, false);
        gare(p, n, true, kMMAAAA);
    }
    // Code "10" locks the bank code, agency and account; "02" locks agency and account but keeps
    // the bank code open. Each setting is written for both outcomes, so changing the code back
    // unlocks them.
    p.habilitado("dbeCodBancoForn", !p.em({"10"}));
    p.habilitado({"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"}, !p.em({"02", "10"}));
    p.itemHabilitado("rgTipoServicoBB", 0, !p.em({"05"}));
    p.habilitado("rgTipoServicoDupBB", !p.em({"30", "31"}));
    p.visivel("pnlTipoServPagBB", !p.em({"04"}));
    p.visivel("ckPagFGTSBB", p.em({"11"}));
}

void santander(Passos& p)
{
    const PaineisTributo n = paineis(QStringLiteral("Santander"));
    // The entry-form text from the context wins; the modality's description is used when that is
    // empty. It becomes the page caption in the credit, bill and bar-code branches, and the tail
    // of the tribute captions.
    const QString t = !p.contexto().textoFormaLancamento.isEmpty() ? p.contexto().textoFormaLancamento
                                                                     : p.texto(QStringLiteral("DESCRICAO_MODALIDADE"));
    const QString semCodigo = QStringLiteral("Tributos e Impostos SEM código de barras - ") + t;
    const auto favorecido = [&](bool sim) { zelva::favorecido(p, QStringLiteral("Santander"), sim, sim); };
    // The flags act differently: fgtsEscondido false leaves the FGTS panel as it was, while
    // contaECamara false hides its two panels. Code "03" is the one that shows the account-type
    // and clearing panels.
    const auto credito = [&](bool fgtsEscondido, bool contaECamara) {
        pagina(p, "TabCreditoCCSantander");
        p.legenda("TabCreditoCCSantander", t);
        favorecido(true);
        if (fgtsEscondido)
            p.esconde(n.fgts);
        p.visivel({"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander"}, contaECamara);
        p.mostra("pnlTipoServicoSantander");
    };
    const auto tributoSantander = [&](const char* folha) {
        pagina(p, folha);
        p.legenda(folha, semCodigo);
        favorecido(false);
    };
    // Recorded before the chain and for every code, so the bank's tab is active even when no
    // branch matches; the page chosen by a branch is activated after it.
    p.ativa("TabSantander");
    // Collected during the chain and applied once at the end, so a code that does not set it hides
    // the panel. Codes "01", "03", "05", "10" and "20" set it; "35" uses the same credit page
    // without it.
    bool observacao = false;
    if (p.em({"01"})) {
        credito(true, false);
        observacao = true;
    } else if (p.em({"03"})) {
        credito(true, true);
        observacao = true;
    } else if (p.em({"05", "10"})) {
        credito(true, false);
        observacao = true;
    } else if (p.em({"20"})) {
        credito(false, false);
        observacao = true;
    } else if (p.em({"35"})) {
        credito(false, false);
    } else if (p.em({"11"})) {
        pagina(p, "TabContasTributosComCodigoBarrasSantander");
        p.legenda("TabContasTributosComCodigoBarrasSantander", t);
        favorecido(true);
        // Purpose 98 is assigned here without looking at PAGAMENTO_FGTS, unlike contaComFgts,
        // which serves code "11" of brasil and real.
        p.alternaEntradaCodigoBarra("B").atribui("FINALIDADE_DOC", QStringLiteral("98")).carregaCamposBoleto();
    } else if (p.em({"16", "17"})) {
        tributoSantander("TabTributoSantander");
        tributo(p, n, {.periodo = true, .outras = true, .servico = true}, p.em({"16"}) ? kDDMMAAAAQuoted : kMMAAAAQuoted);
        // Sets the reference field both ways inside this branch: open for "16", locked for "17".
        // Codes of other branches leave it as it was.
        p.habilitado({"lblReferenciaTributoSantander", "dbeReferenciaTributoSantander"}, p.em({"16"}));
    } else if (p.em({"18"})) {
        tributoSantander("TabTributoSantander");
        tributo(p, n, {.periodo = true, .receita = true, .outras = true, .servico = true}, kDDMMAAAAQuoted);
    } else if (p.em({"22", "23", "24"})) {
        tributoSantander("TabTributoSantander");
        gare(p, n, false, kMMAAAAQuoted);
    } else if (p.em({"25", "26", "27"})) {
        tributoSantander("TabIpvaSantander");
    } else if (p.em({"30", "31"})) {
        pagina(p, "TabDupBancariaSantander");
        p.legenda("TabDupBancariaSantander", t);
        favorecido(true);
        p.carregaCamposBoleto();
    }
    // Zero, or a value that is no number, means the title names no favoured party of its own. When
    // it names one, the bank comes from the title on insertion, through PadroesFavorecido, so its
    // edit and look-up are locked here. Code "01" locks them in either case.
    const bool semFavorecido = p.titulo(QStringLiteral("CODIGO_FAVORECIDO")).toInt() == 0;
    p.habilitado({"dbeCodBancoFornSantander", "psqBancoSantander1"}, !p.em({"01"}) && semFavorecido);
    p.visivel("pnlObservacao", observacao);
}

// The tribute page of Bradesco CNAB 240 and of Itaú, alike but for the
// suffix and the payment-code panel's name.
void tributoBradescoItau(Passos& p, const QString& banco, const QString& codigoPagamento)
{
    // Called for codes "16", "17", "18" and "22". Period and service type show for all four. "16"
    // adds payment code, reference and other entities; "17" just other entities; "18" revenue and
    // other entities; "22" instalment, state registration, active debt and fees. The FGTS panel is
    // not touched.
    const PaineisTributo n = paineis(banco);
    const bool c16 = p.em({"16"});
    const bool c18 = p.em({"18"});
    const bool c22 = p.em({"22"});
    p.mostra(n.periodo);
    p.visivel(n.parcela, c22).visivel(n.receita, c18).visivel(n.outrasEntidades, !c22);
    p.visivel(n.inscricaoEstadual, c22).visivel(n.dividaAtiva, c22).visivel(QStringLiteral("pnlHonorario") + banco, c22);
    p.visivel(codigoPagamento, c16).mostra(n.tipoServico).visivel(QStringLiteral("pnlNumReferencia") + banco, c16);
    // "16" and "18" take a full date; "17" and "22" take month and year.
    p.legenda(n.rotuloPeriodo, c16 || c18 ? kDDMMAAAA : kMMAAAA);
}

void bradescoCnab240(Passos& p)
{
    // Needed by the PIX branch alone, to hide the five other pages at once. The list must be
    // initialised directly as here: its strings live as long as this object, whereas a list
    // assigned to it later would point at destroyed ones.
    const std::initializer_list<QString> folhas = {"TabCreditoCCBradesco", "TabDupBancariaBradesco",
                                                       "TabTributoBradesco", "TabIpvaBradeco",
                                                       "TabContasTributosComCodigoBarras"};
    const auto favorecido = [&](bool nome, bool conta) { zelva::favorecido(p, QStringLiteral("Bradesco"), nome, conta); };
    if (p.em({"01", "02", "03", "04", "05", "10", "41", "43"})) {
        pagina(p, "TabCreditoCCBradesco");
        favorecido(true, true);
    } else if (p.em({"11"})) {
        pagina(p, "TabContasTributosComCodigoBarras");
        favorecido(true, true);
        p.alternaEntradaCodigoBarra("B");
    } else if (p.em({"19", "30", "31"})) {
        pagina(p, "TabDupBancariaBradesco");
        favorecido(true, true);
        p.carregaCamposBoleto();
    } else if (p.em({"16", "17", "18", "22"})) {
        pagina(p, "TabTributoBradesco");
        favorecido(true, false);
        tributoBradescoItau(p, QStringLiteral("Bradesco"), QStringLiteral("pnlCodigoPagamentoBradesco"));
    } else if (p.em({"25", "27"})) {
        pagina(p, "TabIpvaBradeco");
        favorecido(true, false);
    } else if (p.em({"45", "47"})) {
        // "45" pays by key and "47" by QR code: the key type and key are enabled exactly when the
        // QR code field is not.
        const bool chave = p.em({"45"});
        // The PIX page's tab is shown; the active page is left as it was.
        p.mostra("TabPix").visivel(folhas, false);
        p.habilitado({"cxDBRG_tipo_chave_pix", "DBM_chave_pix"}, chave).habilitado("DBM_pix_qrcode", !chave);
        p.seleciona("cxDBRG_tipo_do_pagamento", 0);
    }
    p.habilitado({"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco",
                  "lblAgFornBradesco", "lblDigAgFornBradesco", "lblContaFornBradesco", "lblDigContaFornBradesco"},
                 !p.em({"02", "10"}));
    // The lists are read by column: a code enables the items that name it and disables the rest.
    // "16" leaves item 3 alone enabled, "30" items 2 and 8, "04" item 4; "11" is in no list, so
    // all nine are disabled.
    itens(p, "rgTipoServicoBradesco",
          {{0, {"01", "02", "03", "05", "10", "41"}},
           {1, {"01", "02", "03", "10", "41"}},
           {2, {"01", "02", "03", "05", "10", "30", "31", "41", "43"}},
           {3, {"16", "17", "18", "19", "21", "22", "25", "27"}},
           {4, {"01", "02", "03", "04", "10", "41"}},
           {5, {"01", "02", "03", "05", "10", "41"}},
           {6, {"01", "02", "03", "10", "41"}},
           {7, {"01", "02", "03", "10", "41"}},
           // Item 8 was switched twice in a row; the second list holds.
           {8, {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"}}});
    // "30" and "31" enable items 0 and 1; "19" enables item 2. For the credit codes the whole
    // group is disabled.
    itens(p, "rgTipoServicoDupBradesco", {{0, {"30", "31"}}, {1, {"13", "30", "31"}}, {2, {"19", "28"}}});
}

void bradescoPagfor(Passos& p)
{
    // The page numbers passed to the lambda below are indexes into this array, so its order must
    // not change without them.
    const char* const folhas[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"};
    // Page `mostrada` shown and active, the others of `escondidas` hidden.
    const auto so = [&](int mostrada, std::initializer_list<int> escondidas, const QString& rotulo = {}) {
        // An empty caption, as with "02", keeps the page's present one. Shown and hidden pages are
        // separate arguments, so a new page has to be added to the hidden list of each call.
        p.mostra(folhas[mostrada]).ativa(folhas[mostrada]);
        if (!rotulo.isEmpty())
            p.legenda(folhas[mostrada], rotulo);
        for (const int e : escondidas)
            p.esconde(folhas[e]);
    };
    // Handled before the guard because it returns without the PageControl2 step that the other
    // accepted codes share.
    if (p.em({"01"})) {
        so(0, {1, 2, 3, 4}, QStringLiteral("Crédito em Conta Corrente"));
        p.naInsercao("TIPO_DOCUMENTO", QStringLiteral("05"));
        return;
    }
    // An unknown code records nothing here. The guard is also what lets the final else below stand
    // for "30": a code added to this list without a branch of its own would be treated as "30".
    if (!p.em({"02", "03", "05", "07", "08", "31", "30"}))
        return;
    p.mostra("PageControl2");
    if (p.em({"02"})) {
        so(3, {0, 1, 2, 4});
    } else if (p.em({"03"})) {
        so(1, {0, 2, 3, 4}, QStringLiteral("DOC - Documento de Ordem de Crédito"));
    } else if (p.em({"05"})) {
        so(0, {1, 2, 3, 4}, QStringLiteral("Crédito em Conta Corrente Real Time"));
    } else if (p.em({"07"})) {
        so(1, {0, 2, 3, 4}, QStringLiteral("TED CIP"));
        p.naInsercao("CAMPO_LIVRE", QStringLiteral("C"));
    } else if (p.em({"08"})) {
        so(1, {0, 2, 3, 4}, QStringLiteral("TED STR"));
    } else if (p.em({"31"})) {
        // Page 4 and the active page stay as they were.
        p.mostra(folhas[2]).visivel({folhas[0], folhas[1], folhas[3]}, false);
    } else {
        so(4, {0, 1, 2, 3}, QStringLiteral("Rastreamento de Titulos (DDA)"));
        // The panel shows for a known supplier bank other than 237: 341 shows it, 237 hides it,
        // and a code that yields no number hides it too.
        const auto banco = CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR")));
        p.visivel("Panel14", banco.has_value() && *banco != 237);
    }
}

void itau(Passos& p)
{
    const auto favorecido = [&](bool nome, bool conta) { zelva::favorecido(p, QStringLiteral("Itau"), nome, conta); };
    if (p.em({"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"})) {
        // This bank names the pages to hide branch by branch, so a new page must be added to each
        // list by hand.
        pagina(p, "TabCreditoCCItau", {"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"});
        favorecido(true, true);
    } else if (p.em({"13", "19", "28", "30", "31"})) {
        pagina(p, "TabDupBancariaItau", {"TabCreditoCCItau", "TabTributoItau", "TabIpvaItau", "tbPIX"});
        favorecido(true, true);
        // The five codes share the bill page, but the payer panel belongs to "30" and "31"; it is
        // hidden for "13", "19" and "28".
        p.visivel("pnlPagadorItau", p.em({"30", "31"}));
        p.carregaCamposBoleto();
    } else if (p.em({"16", "17", "18", "22"})) {
        pagina(p, "TabTributoItau", {"TabDupBancariaItau", "TabIpvaItau", "tbPIX"});
        favorecido(true, false);
        tributoBradescoItau(p, QStringLiteral("Itau"), QStringLiteral("pnlCodigoPagamento"));
    } else if (p.em({"25", "27"})) {
        pagina(p, "TabIpvaItau", {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "tbPIX"});
        favorecido(true, false);
    } else if (p.em({"45", "47"})) {
        const bool chave = p.em({"45"});
        // As with Bradesco's PIX page, the tab is shown without being activated.
        p.mostra("tbPIX").visivel({"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau"}, false);
        p.habilitado("memoQRCode", !chave).habilitado({"cxTipoChave", "memoChave"}, chave);
        p.seleciona("cxDBRG_itau_pix", 2);
    }
    p.habilitado({"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau",
                  "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau"},
                 !p.em({"02", "10"}));
    // Read as in bradescoCnab240, with different codes per item: "60" enables item 4 alone, "06"
    // items 2 and 8, "16" item 3 alone.
    itens(p, "rgTipoServicoItau",
          {{0, {"01", "02", "03", "05", "10", "41"}},
           {1, {"01", "02", "03", "10", "41"}},
           {2, {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}},
           {3, {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"}},
           {4, {"01", "02", "03", "10", "41", "60"}},
           {5, {"01", "02", "03", "05", "10", "41"}},
           {6, {"01", "02", "03", "10", "41"}},
           {7, {"01", "02", "03", "10", "41"}},
           // Item 8 was switched twice in a row; the second list holds.
           {8, {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}}});
    itens(p, "rgTipoServicoDupItau", {{0, {"13", "30", "31"}}, {1, {"13", "30", "31"}}, {2, {"19", "28"}}});
}

void real(Passos& p)
{
    // The empty second argument gives the period panel and its label their names without a suffix;
    // the one-argument form would build "pnlDataExercicioReal".
    const PaineisTributo n = paineis(QStringLiteral("Real"), QString());
    const auto favorecido = [&](bool nome, bool conta) { zelva::favorecido(p, QStringLiteral("Real"), nome, conta); };
    if (p.em({"01", "02", "03", "10"})) {
        pagina(p, "TabCreditoCCReal", {"TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"});
        favorecido(true, true);
        // These codes also hide the period and FGTS panels; "20", "41" and "43" open the same page
        // but leave both as they were.
        p.visivel({n.periodo, n.fgts}, false);
    } else if (p.em({"20", "41", "43"})) {
        pagina(p, "TabCreditoCCReal", {"TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"});
        favorecido(true, true);
    } else if (p.em({"11"})) {
        pagina(p, "TabDupBancariaReal", {"TabCreditoCCReal", "TabIpvaReal"});
        favorecido(true, false);
        contaComFgts(p, n, "TabTributoReal");
    } else if (p.em({"16", "17"})) {
        pagina(p, "TabTributoReal");
        favorecido(false, false);
        tributo(p, n, {.periodo = true, .outras = true, .servico = true}, p.em({"16"}) ? kDDMMAAAAQuoted : kMMAAAAQuoted);
        p.habilitado({"lblReferenciaTributo", "dbeReferenciaTributo"}, p.em({"16"}));
    } else if (p.em({"18"})) {
        pagina(p, "TabTributoReal");
        favorecido(false, false);
        tributo(p, n, {.periodo = true, .receita = true, .outras = true, .servico = true}, kDDMMAAAAQuoted);
    } else if (p.em({"19"})) {
        pagina(p, "TabTributoReal");
        favorecido(false, false);
        // Only the service-type panel shows, and the period label keeps its caption because none
        // is given.
        tributo(p, n, {.servico = true});
    } else if (p.em({"22", "23", "24"})) {
        pagina(p, "TabTributoReal");
        favorecido(false, false);
        gare(p, n, false, kMMAAAAQuoted);
    } else if (p.em({"25", "26", "27"})) {
        pagina(p, "TabIpvaReal");
        favorecido(false, false);
    } else if (p.em({"30", "31"})) {
        pagina(p, "TabDupBancariaReal");
        favorecido(true, true);
        p.carregaCamposBoleto();
    }
    // These run for every code, whichever page is open: the IPVA instalment panel is hidden for
    // "27" alone. The bank code is locked for "01" without asking about the title's favoured
    // party, which santander does ask.
    p.visivel("pnlParcelaIpvaReal", !p.em({"27"}));
    p.habilitado({"dbeCodBancoFornReal", "psqBancoReal1"}, !p.em({"01"}));
    p.habilitado({"dbCcFornReal", "dbDigCcFornReal"}, !p.em({"02", "10"}));
    p.habilitado("rgTipoServicoDupReal", !p.em({"30", "31"}));
    p.visivel("ckPagFGTSReal", p.em({"11"}));
}

// The codes have their own meaning at this bank: "05", "06" and "07" open the tribute page, while
// brasil takes "05" and itau takes all three as credits. Code lists cannot be shared with the
// other functions.
void unibanco(Passos& p)
{
    const PaineisTributo n = paineis(QStringLiteral("Unb"));
    const auto favorecido = [&](bool nome, bool conta) { zelva::favorecido(p, QStringLiteral("Unb"), nome, conta); };
    if (p.em({"01", "02", "03", "04"})) {
        pagina(p, "TabCreditoCCUnb");
        favorecido(true, true);
    } else if (p.em({"30", "31"})) {
        pagina(p, "TabDupBancariaUnb");
        favorecido(true, true);
        p.carregaCamposBoleto();
    } else if (p.em({"05", "06", "07"})) {
        const bool c05 = p.em({"05"});
        pagina(p, "TabTributoUnb");
        favorecido(true, false);
        // "05" and "06" take a year-month-day caption, "07" year and month. "05" alone shows the
        // revenue panel and locks the reference field.
        tributo(p, n, {.periodo = true, .receita = c05, .outras = true, .servico = true},
                p.em({"07"}) ? QStringLiteral("Exercício (AAAAMM)") : QStringLiteral("Exercício (AAAAMMDD)"));
        p.visivel("pnlTipoDocumentoTribUnb", p.em({"07"}));
        p.habilitado({"lblReferenciaTributoUnb", "dbeReferenciaTributoUnb"}, !c05);
    }
    // Repeats for "05" to "07" what tributo already set; its effect is on the other codes, for
    // which it hides the panel.
    p.visivel("pnlReceitaTributoUnb", p.em({"05"}));
    p.visivel("psqCodPagGPSUnb", p.em({"07"}));
    p.itemHabilitado("rgCamaraCompensacaoUnb", 2, p.em({"01"}));
    // Items 0 to 3 belong to "01" and "02", items 4 and 5 to "04". While no code is chosen items 4
    // and 5 are enabled as well; "03" disables all six.
    for (int item = 0; item < 4; ++item)
        p.itemHabilitado("rgTipoServicoUnb", item, p.em({"01", "02"}));
    for (int item = 4; item < 6; ++item)
        p.itemHabilitado("rgTipoServicoUnb", item, p.em({"04"}) || p.modalidade().isEmpty());
}

// This bank's codes have three digits, so none of the two-digit lists above applies to it.
void citibank(Passos& p)
{
    if (p.em({"071", "072", "073", "083"})) {
        pagina(p, "TabCreditoCCCtb");
        favorecido(p, QStringLiteral("Ctb"), true, true);
    } else if (p.em({"081"})) {
        pagina(p, "TabDupBancariaCtb");
        favorecido(p, QStringLiteral("Ctb"), true, true);
        p.carregaCamposBoleto();
    }
    p.visivel("pnlFilialCCCtb", p.em({"073"}));
    // Recorded for every code, after the page and the branch panel have been settled.
    p.executaSaida("dbeFilialCitiBank", "TabCreditoCCCtb");
}

// An exact comparison: any other layout text, an empty one included, counts as not CNAB 240 and
// sends bank 237 to bradescoPagfor.
bool cnab240(const ContextoModalidade& c) { return c.leiaute == u"CNAB 240"; }

}  // namespace

std::vector<Passo> ConfiguraTelaModalidade(const ContextoModalidade& contexto)
{
    Passos p(contexto);
    // Hidden first so that a bank can show them again: bradescoCnab240 reopens TabPix, santander
    // pnlObservacao. After the switch these steps would undo that.
    p.esconde("TabPix").esconde("pnlObservacao");
    // A missing bank becomes 0 and falls to the default, as does a bank without a function here,
    // such as 399; the list then holds just the two hiding steps.
    switch (CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"))).value_or(0)) {
    case 1: brasil(p); break;
    case 33: santander(p); break;
    case 237: cnab240(contexto) ? bradescoCnab240(p) : bradescoPagfor(p); break;
    case 341: itau(p); break;
    case 356: real(p); break;
    case 409: unibanco(p); break;
    case 745: citibank(p); break;
    default: break;
    }
    return p.lista();
}

std::vector<Passo> PadroesFavorecido(const ContextoModalidade& contexto, const std::function<bool(const QString&)>& mostrado,
                                     const std::optional<EmpresaLocal>& empresa)
{
    Passos p(contexto);
    // True as soon as one of the panels is shown; the names after it are not asked.
    const auto algum = [&](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            if (mostrado(QString::fromLatin1(n)))
                return true;
        return false;
    };
    const bool novo = contexto.insercao;
    // Three conditions guard the supplier's name: a new record, an empty field and a visible block
    // to show it in. An existing record or a name already typed is kept.
    if (novo && p.vazio(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"))
        && algum({"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander",
                  "pnlFavorecidoUnb", "pnlFavorecidoCtb", "PnlFavorecidoSicoob", "TabBradesco", "TabBradescoCNAB240",
                  "TabHSBC"}))
        p.atribui("RAZAO_SOCIAL_FAVORECIDO", p.titulo(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")));
    const bool itau = mostrado(QStringLiteral("pnlFavorecidoItau"));
    if (itau) {
        // Not tied to insertion, unlike the favoured party's fields: an existing record with an
        // empty drawer name is filled too, from the favoured party.
        if (p.vazio(QStringLiteral("RAZAO_SOCIAL_SACADOR")))
            p.atribui("RAZAO_SOCIAL_SACADOR", p.valor(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")));
        // The payer's name alone is tested, yet type and tax number are written with it, so the
        // three come from the same company. Without a company nothing is written.
        if (empresa && p.vazio(QStringLiteral("RAZAO_SOCIAL_PAGADOR")))
            p.atribui("RAZAO_SOCIAL_PAGADOR", empresa->razaoSocial)
                .atribui("TIPO_PESSOA_PAGADOR", empresa->tipoPessoa)
                .atribui("CNPJ_CPF_PAGADOR", empresa->cgc);
    }
    // The tax number goes by its own panel list, which for some banks asks for the account block
    // instead of the name block. With code "11" in brasil the name block shows and the account
    // block does not, so the name is taken from the supplier here but the tax number is not.
    if (novo && p.vazio(QStringLiteral("CNPJ_CPF_FAVORECIDO"))
        && algum({"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb",
                  "pnlDadosFavorecidoCtb", "pnlFavorecidoSantander", "pnlFavorecidoBradesco", "PnlFavorecidoSicoob"}))
        p.atribui("TIPO_PESSOA_FAVORECIDO", p.titulo(QStringLiteral("TIPO_PESSOA_FORNECEDOR")))
            .atribui("CNPJ_CPF_FAVORECIDO", p.titulo(QStringLiteral("CGC_FORNECEDOR")));
    if (itau && p.vazio(QStringLiteral("CNPJ_CPF_SACADOR")))
        p.atribui("TIPO_PESSOA_SACADOR", p.valor(QStringLiteral("TIPO_PESSOA_FAVORECIDO")))
            .atribui("CNPJ_CPF_SACADOR", p.valor(QStringLiteral("CNPJ_CPF_FAVORECIDO")));
    // A title with its own favoured party takes precedence. These assignments come after the
    // supplier's and test neither whether the target is filled nor whether the title's column has
    // a value, so they replace the defaults queued above.
    if (novo && p.titulo(QStringLiteral("CODIGO_FAVORECIDO")).toInt() != 0) {
        const auto doTitulo = [&](const char* coluna, const char* doTitulo) {
            p.atribui(coluna, p.titulo(QString::fromLatin1(doTitulo)));
        };
        doTitulo("TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FORNECEDOR");
        doTitulo("CNPJ_CPF_FAVORECIDO", "CGC_FAVORECIDO");
        doTitulo("CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO_FAVORECIDO_CCE");
        doTitulo("CODIGO_AGENCIA_FORNECEDOR", "AGENCIA_FAVORECIDO_CCE");
        doTitulo("CONTA_CORRENTE_FORNECEDOR", "CONTA_FAVORECIDO_CCE");
        doTitulo("DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_CCE");
        doTitulo("DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_FAVORECIDO_CCE");
        doTitulo("RAZAO_SOCIAL_FAVORECIDO", "RAZAO_FAVORECIDO");
    }
    // What the paying bank's page does not show of the favoured party goes.
    struct Blocos { int banco; int leiaute; const char* nome; const char* conta; };  // leiaute: 0 any, 1 CNAB 240, 2 other
    // nome is the panel that must be visible to keep the name, conta the one to keep person type
    // and tax number. Both are the same where a single block decides. Bank 237 has two rows, told
    // apart by layout.
    static constexpr Blocos blocos[] = {
        {1, 0, "pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
        {33, 0, "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"},
        {41, 0, "PnlBanrisulFavorecido", "PnlBanrisulFavorecido"},
        {237, 2, "TabBradesco", "TabBradesco"},
        {237, 1, "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoBradesco"},
        {341, 0, "pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
        {356, 0, "pnlFavorecidoReal", "pnlDadosFavorecidoReal"},
        {399, 0, "TabHSBC", "TabHSBC"},
        {409, 0, "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"},
        {422, 0, "PnlSafraFavorecido", "PnlSafraFavorecido"},
        {637, 0, "pnlSofisaFavorecido", "pnlSofisaFavorecido"},
        {745, 0, "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"},
        {756, 0, "PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob"},
    };
    // An existing record is never cleared here, whatever its panels show.
    if (novo) {
        const int banco = CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"))).value_or(0);
        const int leiaute = cnab240(contexto) ? 1 : 2;
        for (const Blocos& b : blocos) {
            // A row with leiaute 0 fits either layout. For bank 237 in CNAB 240 leiaute is 1, so
            // the "TabBradesco" row is skipped and the next one used. A bank without a row clears
            // nothing.
            if (b.banco != banco || (b.leiaute != 0 && b.leiaute != leiaute))
                continue;
            if (!p.vazio(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")) && !mostrado(QString::fromLatin1(b.nome)))
                p.limpa({"RAZAO_SOCIAL_FAVORECIDO"});
            // The person type has no test of its own: it goes together with the tax number, and
            // stays when that is empty.
            if (!p.vazio(QStringLiteral("CNPJ_CPF_FAVORECIDO")) && !mostrado(QString::fromLatin1(b.conta)))
                p.limpa({"TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO"});
        }
    }
    return p.lista();
}

// paginas says how many entries of folhas the screen has, counted from the first; it must not
// exceed five, the size of the array. With 4, TabDDA is out of reach and is not touched.
void ArranjaFolhaPagfor(Passos& p, int paginas)
{
    const char* const folhas[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"};
    struct Folha { const char* codigo; int folha; const char* legenda; };
    static constexpr Folha tabela[] = {
        {"01", 0, "Crédito em Conta Corrente"}, {"02", 3, ""}, {"03", 1, "DOC - Documento de Ordem de Crédito"},
        {"05", 0, "Crédito em Conta Corrente Real Time"}, {"07", 1, "TED CIP"}, {"08", 1, "TED STR"},
        {"31", 2, ""}, {"30", 4, "Rastreamento de Titulos (DDA)"},
    };
    const Folha* folha = nullptr;
    // A row counts only if its page exists: with four pages "30" (page 4) finds none, and the
    // function returns before recording a step, as for an unknown code.
    for (const Folha& f : tabela)
        if (p.modalidade() == QLatin1String(f.codigo) && f.folha < paginas)
            folha = &f;
    if (folha == nullptr)
        return;
    p.mostra("PageControl2");
    // Unlike bradescoPagfor, every page within paginas is set, so exactly one of them ends up
    // visible.
    for (int i = 0; i < paginas; ++i)
        p.visivel(folhas[i], i == folha->folha);
    p.ativa(folhas[folha->folha]);
    // Codes "02" and "31" have no caption in the table and keep the one the page has.
    if (*folha->legenda != '\0')
        p.legenda(folhas[folha->folha], QString::fromUtf8(folha->legenda));
    const auto valor = [&](bool sim) { p.editavel("DBEdit1", sim); };
    // Shared by "03", "07" and "08". The click on the second group is recorded after enabling it
    // and before groups 3 and 4 are enabled, so those two end enabled whatever the click changes.
    // hora adds the time field, which "03" hides.
    const auto doc = [&](bool hora) {
        p.habilitado("AdrockRadioGroup2", true).executaClique("AdrockRadioGroup2");
        p.habilitado({"AdrockRadioGroup3", "AdrockRadioGroup4"}, true);
        p.visivel({"AdrockDBDateTimeEdit4", "Label2"}, hora);
    };
    // "01" and "05" share a page and mirror each other: "01" shows the radio group and hides the
    // date field, "05" the reverse. "01" also empties INSTRUCAO.
    if (p.em({"01"})) {
        p.atribui("INSTRUCAO", QVariant());
        p.visivel({"AdrockRadioGroup5", "Label45"}, true);
        valor(true);
        p.visivel({"AdrockDBDateTimeEdit1", "Label3"}, false);
        p.naInsercao("TIPO_DOCUMENTO", QStringLiteral("05"));
    } else if (p.em({"02"})) {
        valor(false);
    } else if (p.em({"03"})) {
        doc(false);
        valor(true);
    } else if (p.em({"05"})) {
        p.visivel({"AdrockRadioGroup5", "Label45"}, false);
        valor(true);
        p.visivel({"AdrockDBDateTimeEdit1", "Label3"}, true);
    } else if (p.em({"07", "08"})) {
        doc(true);
        // On the shared page the value edit is writable for "08" and read-only for "07".
        valor(p.em({"08"}));
        // Needs the five-page form, so ArranjoAbertura, which passes 4, does not record it.
        if (p.em({"07"}) && paginas == 5)
            p.naInsercao("CAMPO_LIVRE", QStringLiteral("C"));
    } else if (p.em({"31"})) {
        valor(false);
        // The bank field's exit step is recorded only when there is a positive bank code to work
        // on.
        if (CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))).value_or(0) > 0)
            p.executaSaida("edBanco");
    } else {
        // Left for "30", the one table code without a branch above, and reached with five pages
        // only. The test is the one bradescoPagfor makes.
        const auto banco = CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR")));
        p.visivel("Panel14", banco.has_value() && *banco != 237);
    }
}

namespace {

// Four widgets that appear and disappear together; in the table below just code "34" shows them.
const char* const kInss[] = {"Label17", "DBEdit11", "DBText4", "SpeedButton9"};

}  // namespace

// combo tells a change of code in the combo (true) from the opening of the screen (false). It
// alters the caption of "31" and which column governs the value edit.
void ArranjaFolhaHsbc(Passos& p, bool combo)
{
    p.mostra("PageControl3");
    if (p.em({"30", "31"})) {
        p.mostra("TabSheet2").ativa("TabSheet2").esconde("TabSheet1");
        QString legenda = QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC");
        if (p.em({"31"}))
            legenda = combo ? QStringLiteral("Liquidação de Títulos em Carteira de Cobrança em outros Bancos")
                            : QStringLiteral("Liquidação de Títulos em Carteira em outros Bancos");
        p.legenda("TabSheet2", legenda);
        return;
    }
    // Any code other than "30" and "31" lands here, even an unknown or empty one; without a table
    // row it gets the page but keeps caption and fields as they were.
    p.mostra("TabSheet1").ativa("TabSheet1").esconde("TabSheet2");
    // valor: the value edit made writable at show and by the combo; the
    // codes without it leave it as it was.
    struct Hsbc { const char* codigo; const char* legenda; bool finalidade, agencia, conta, valorAbertura, valorCombo, inss; };
    // "02" shows why the value edit has two columns: it is made writable on opening but not by the
    // combo. "07" has neither, so no step is recorded for it.
    static constexpr Hsbc tabela[] = {
        {"01", "Crédito em Conta Corrente", true, true, true, true, true, false},
        {"02", "Crédito Administrativo", true, true, false, true, false, false},
        {"03", "DOC - Documento de Ordem de Crédito", true, true, true, true, true, false},
        {"05", "Crédito em Conta Poupança", true, false, true, true, true, false},
        {"07", "Emissão de Cheque Salário", true, false, false, false, false, false},
        {"34", "Arrecadação de Tributos Federeais", false, false, false, false, false, true},
    };
    for (const Hsbc& h : tabela) {
        if (p.modalidade() != QLatin1String(h.codigo))
            continue;
        p.legenda("TabSheet1", QString::fromUtf8(h.legenda));
        p.editavel("AdrockDBRadioGroup12", h.finalidade);
        // Agency and account are set apart, in pairs of edits: "02" opens the agency and locks the
        // account, "05" does the opposite.
        p.editavel({"DBEdit7", "DBEdit9"}, h.agencia).editavel({"DBEdit8", "DBEdit10"}, h.conta);
        // Only ever unlocks: a false column records nothing, so an edit opened by an earlier code
        // stays writable.
        if (combo ? h.valorCombo : h.valorAbertura)
            p.editavel("DBEdit3", true);
        for (const char* c : kInss)
            p.visivel(c, h.inss);
    }
}

// Banks other than 237 and 399, and bank 237 in CNAB 240, yield an empty list; their screens are
// laid out by ConfiguraTelaModalidade.
std::vector<Passo> ArranjoAbertura(const ContextoModalidade& contexto)
{
    Passos p(contexto);
    const int banco = CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"))).value_or(0);
    if (banco == 237 && !cnab240(contexto)) {
        // Four pages: TabDDA is left out, so opening on code "30" records nothing.
        ArranjaFolhaPagfor(p, 4);
    } else if (banco == 399) {
        ArranjaFolhaHsbc(p, false);
        // Follows the page arrangement, and only for the two bill codes with a positive supplier
        // bank; a missing code counts as 0 and records no exit step.
        if (p.em({"30", "31"}) && CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))).value_or(0) > 0)
            p.executaSaida("DBEdit13");
    }
    return p.lista();
}

}  // namespace zelva
