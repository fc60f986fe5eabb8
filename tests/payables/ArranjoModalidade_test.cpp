/*
 * These tests drive the functions that decide how the payment-method screen looks and what a new
 * row starts with. The functions touch no widgets: they read a context taken from the screen and
 * return a list of steps, and the fake TelaModalidade applies those steps and records pages,
 * captions, enabled controls and field values for the assertions. The paying bank and the method
 * code in the record, plus the layout name for bank 237, select the arrangement. PadroesFavorecido
 * depends on the result of ConfiguraTelaModalidade, because it asks which controls are shown, so
 * the arrangement has to be applied first.
 */
#include "payables/ArranjoModalidade.h"

#include <gtest/gtest.h>

#include "payables/TelaModalidade.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using teste::TelaModalidade;

using zelva::test::q;

// The bank is a QVariant, not an int, so that a test can pass it as a number, as text such as
// "033" or as null. These two fields are enough to select an arrangement; anything else a case
// depends on is set afterwards by the test.
TelaModalidade tela(const QVariant& banco, const char* codigo)
{
    TelaModalidade t;
    t.registro[q("CODIGO_BANCO_MODALIDADE")] = banco;
    t.registro[q("MODALIDADE_PAGAMENTO")] = q(codigo);
    return t;
}

// Calling this again on the same screen keeps what the earlier run showed. Several tests change
// the record and call it twice for that reason: a page left over from the first method must be
// hidden by an explicit step.
void configura(TelaModalidade& t) { t.aplica(ConfiguraTelaModalidade(t.contexto())); }

TEST(PassosModalidade, CodigoBanco)
{
    // Number, zero-padded text, blank-padded text and a whole double come down to one integer, 33.
    // Null, empty, partly numeric and fractional input give nullopt, so a value like "3a" is never
    // cut short to bank 3.
    EXPECT_EQ(CodigoBanco(33), 33);
    EXPECT_EQ(CodigoBanco(q("033")), 33);
    EXPECT_EQ(CodigoBanco(q(" 33 ")), 33);
    EXPECT_EQ(CodigoBanco(33.0), 33);
    EXPECT_EQ(CodigoBanco(QVariant()), std::nullopt);
    EXPECT_EQ(CodigoBanco(q("")), std::nullopt);
    EXPECT_EQ(CodigoBanco(q("3a")), std::nullopt);
    EXPECT_EQ(CodigoBanco(q("3.5")), std::nullopt);
    EXPECT_TRUE(MesmoBanco(q("033"), 33));
    // The comparison is between whole numbers, not text prefixes: "0331" reads as 331 and so
    // differs from 33, although it starts with "033".
    EXPECT_FALSE(MesmoBanco(q("0331"), 33));
}

TEST(PassosModalidade, LaterStepsReadEarlierWrites)
{
    TelaModalidade t = tela(1, "01");
    Passos p(t.contexto());
    EXPECT_EQ(p.modalidade(), q("01"));
    // The steps are written and read with differing letter case on purpose: the field set as
    // "modalidade_pagamento" is what em() checks, and the one cleared in capitals is found empty
    // under its lower-case name.
    p.atribui("modalidade_pagamento", q("30")).limpa({"CODIGO_BANCO_MODALIDADE"});
    EXPECT_TRUE(p.em({"30", "31"}));
    EXPECT_TRUE(p.vazio(q("codigo_banco_modalidade")));
    // One assignment and one clearing make two steps. They are only queued in Passos, which is why
    // the record in the assertion after this one still holds "01" while p already answers "30".
    EXPECT_EQ(p.lista().size(), 2u);
    EXPECT_EQ(t.campo("MODALIDADE_PAGAMENTO"), QVariant(q("01")));  // the record is the editor's to change
}

TEST(ConfiguraTelaModalidade, CommonStartForEveryBank)
{
    for (const QVariant& banco : {QVariant(1), QVariant(399), QVariant(41), QVariant()}) {
        TelaModalidade t = tela(banco, "01");
        // Both controls are made visible beforehand, so finding them hidden proves that a step hid
        // them and not that they started that way.
        t.visivel[q("TabPix")] = true;
        t.visivel[q("pnlObservacao")] = true;
        configura(t);
        EXPECT_FALSE(t.mostrado(q("TabPix"))) << banco.toString().toStdString();
        EXPECT_FALSE(t.mostrado(q("pnlObservacao")));
    }
    // HSBC and the look-up banks arrange nothing here.
    EXPECT_EQ(ConfiguraTelaModalidade(tela(399, "01").contexto()).size(), 2u);
}

TEST(ConfiguraTelaModalidade, BrasilBoletoWithAndWithoutFgts)
{
    TelaModalidade t = tela(1, "11");
    // With the FGTS flag at 1, a bill of method 11 also opens the tribute page with its FGTS
    // panel, and the purpose "20" is left alone. The second half sets the flag to 0 on the same
    // screen: page and panel must go away again and the purpose becomes "98".
    t.registro[q("PAGAMENTO_FGTS")] = 1;
    t.registro[q("FINALIDADE_DOC")] = q("20");
    configura(t);
    EXPECT_EQ(t.ativa(), q("TabDupBancariaBB"));
    EXPECT_TRUE(t.mostrado(q("TabDupBancariaBB")));
    EXPECT_TRUE(t.mostrado(q("TabTributoBB")));
    EXPECT_TRUE(t.mostrado(q("pnlFGTSBB")));
    EXPECT_FALSE(t.mostrado(q("pnlDataExercicioBB")));
    EXPECT_TRUE(t.mostrado(q("ckPagFGTSBB")));
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("20")));
    EXPECT_EQ(t.camposBoleto, 1);

    t.registro[q("PAGAMENTO_FGTS")] = 0;
    configura(t);
    EXPECT_FALSE(t.mostrado(q("TabTributoBB")));
    EXPECT_FALSE(t.mostrado(q("pnlFGTSBB")));
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("98")));
}

TEST(ConfiguraTelaModalidade, BrasilTributesAndFields)
{
    TelaModalidade t = tela(1, "21");
    configura(t);
    EXPECT_EQ(t.ativa(), q("TabTributoBB"));
    EXPECT_EQ(t.legenda[q("lblExercicioBB")], q("Exercício (MMAAAA) / N° Parcela"));
    EXPECT_TRUE(t.mostrado(q("pnlIeTributoBB")));
    EXPECT_FALSE(t.mostrado(q("pnlReceitaTributoBB")));
    EXPECT_FALSE(t.mostrado(q("pnlFavorecidoBB")));

    // A fresh screen replaces the old one, so nothing enabled or captioned for method 21 can leak
    // into the checks for method 10.
    t = tela(1, "10");
    configura(t);
    EXPECT_FALSE(t.habilitado[q("dbeCodBancoForn")]);
    EXPECT_FALSE(t.habilitado[q("dbCcFornBB")]);
    EXPECT_TRUE(t.mostrado(q("pnlTipoServPagBB")));
    t = tela(1, "05");
    configura(t);
    // The key is a pair of group name and item index. The extra parentheses are needed because the
    // preprocessor would otherwise split the macro argument at the comma inside the braces.
    EXPECT_FALSE((t.itens[{q("rgTipoServicoBB"), 0}]));
    EXPECT_TRUE(t.habilitado[q("dbCcFornBB")]);
}

TEST(ConfiguraTelaModalidade, SantanderObservationPanel)
{
    for (const char* codigo : {"01", "03", "05", "10", "20", "35", "11", "30"}) {
        // Fixed fault: the bank given as "033" is Santander all the same.
        TelaModalidade t = tela(q("033"), codigo);
        t.registro[q("DESCRICAO_MODALIDADE")] = q("Descrição");
        configura(t);
        // This is a substring search, so the blanks between the codes matter. Run together as
        // "0103051020", the list would also contain "30", one of the codes that must not show the
        // panel.
        const bool observacao = QByteArray("01 03 05 10 20").contains(codigo);
        EXPECT_EQ(t.mostrado(q("pnlObservacao")), observacao) << codigo;
        // The pages activated are recorded in order, and the outer Santander page has to come
        // first. An inner page may follow it, as with method 35 below, where ativa() gives
        // TabCreditoCCSantander.
        EXPECT_EQ(t.ativas.front(), q("TabSantander")) << codigo;
    }
    TelaModalidade t = tela(33, "35");
    // The context carries no combo text here, so the caption falls back to the description stored
    // in the record.
    t.registro[q("DESCRICAO_MODALIDADE")] = q("Ordem de Crédito por Teleprocessamento - OCT");
    configura(t);
    EXPECT_EQ(t.ativa(), q("TabCreditoCCSantander"));
    EXPECT_EQ(t.legenda[q("TabCreditoCCSantander")], q("Ordem de Crédito por Teleprocessamento - OCT"));
    // The combo's text, when there is one, is the caption.
    t = tela(33, "16");
    t.registro[q("DESCRICAO_MODALIDADE")] = q("antiga");
    // The combo text is set on a separate context object so that it competes with the stored
    // "antiga". It wins, and for this tribute page it is put after a fixed prefix instead of
    // replacing the whole caption.
    ContextoModalidade c = t.contexto();
    c.textoFormaLancamento = q("Tributo - DARF Normal");
    t.aplica(ConfiguraTelaModalidade(c));
    EXPECT_EQ(t.legenda[q("TabTributoSantander")], q("Tributos e Impostos SEM código de barras - Tributo - DARF Normal"));
    EXPECT_TRUE(t.habilitado[q("dbeReferenciaTributoSantander")]);
    EXPECT_EQ(t.legenda[q("lblExercicioSantander")], q("Exercício (\"DDMMAAAA\")"));
}

TEST(ConfiguraTelaModalidade, SantanderPayeeBankOnlyWithoutFavoured)
{
    TelaModalidade t = tela(33, "03");
    configura(t);
    EXPECT_TRUE(t.habilitado[q("dbeCodBancoFornSantander")]);
    // Naming a favoured party on the title locks the payee bank for method 03, since the bank then
    // comes with that party. For method 01 it is locked even with no favoured party, as the last
    // case shows.
    t.titulo[q("CODIGO_FAVORECIDO")] = 12;
    configura(t);
    EXPECT_FALSE(t.habilitado[q("psqBancoSantander1")]);
    t = tela(33, "01");
    configura(t);
    EXPECT_FALSE(t.habilitado[q("dbeCodBancoFornSantander")]);
}

TEST(ConfiguraTelaModalidade, BradescoCnab240)
{
    TelaModalidade t = tela(237, "18");
    t.leiaute = q("CNAB 240");
    configura(t);
    EXPECT_EQ(t.ativa(), q("TabTributoBradesco"));
    EXPECT_TRUE(t.mostrado(q("pnlReceitaTributoBradesco")));
    EXPECT_TRUE(t.mostrado(q("pnlValorOutrasEntidadesBradesco")));
    EXPECT_FALSE(t.mostrado(q("pnlHonorarioBradesco")));
    EXPECT_EQ(t.legenda[q("lblExercicioBradesco")], q("Exercício (DDMMAAAA)"));
    EXPECT_TRUE((t.itens[{q("rgTipoServicoBradesco"), 3}]));
    EXPECT_FALSE((t.itens[{q("rgTipoServicoBradesco"), 0}]));

    // Same screen, new method: the tribute page opened for 18 must be closed when 47 brings up the
    // Pix page. Method 47 takes the QR code, so that box is enabled and the key box is not.
    t.registro[q("MODALIDADE_PAGAMENTO")] = q("47");
    configura(t);
    EXPECT_TRUE(t.mostrado(q("TabPix")));
    EXPECT_FALSE(t.mostrado(q("TabTributoBradesco")));
    EXPECT_TRUE(t.habilitado[q("DBM_pix_qrcode")]);
    EXPECT_FALSE(t.habilitado[q("DBM_chave_pix")]);
    EXPECT_EQ(t.selecionado[q("cxDBRG_tipo_do_pagamento")], 0);
    // Item 8: the second of its two lists holds.
    EXPECT_FALSE((t.itens[{q("rgTipoServicoBradesco"), 8}]));
    t.registro[q("MODALIDADE_PAGAMENTO")] = q("06");
    configura(t);
    EXPECT_TRUE((t.itens[{q("rgTipoServicoBradesco"), 8}]));
}

TEST(ConfiguraTelaModalidade, ItauOtherEntitiesOnlyFor16To18)
{
    for (const char* codigo : {"16", "17", "18", "22"}) {
        TelaModalidade t = tela(341, codigo);
        configura(t);
        EXPECT_EQ(t.ativa(), q("TabTributoItau"));
        // Four codes share one page and differ in their panels: 16, 17 and 18 show the
        // other-entities panel, 16 alone adds the payment code, and 22 alone shows the fees panel.
        EXPECT_EQ(t.mostrado(q("pnlValorOutrasEntidadesItau")), QByteArray(codigo) != "22") << codigo;
        EXPECT_EQ(t.mostrado(q("pnlCodigoPagamento")), QByteArray(codigo) == "16") << codigo;
        EXPECT_EQ(t.mostrado(q("pnlHonorarioItau")), QByteArray(codigo) == "22") << codigo;
    }
    TelaModalidade t = tela(341, "30");
    configura(t);
    EXPECT_TRUE(t.mostrado(q("pnlPagadorItau")));
    EXPECT_EQ(t.camposBoleto, 1);
    t = tela(341, "45");
    configura(t);
    EXPECT_TRUE(t.mostrado(q("tbPIX")));
    EXPECT_TRUE(t.ativas.empty());  // the credit page and the active page stay
    EXPECT_EQ(t.selecionado[q("cxDBRG_itau_pix")], 2);
}

TEST(ConfiguraTelaModalidade, PagforDdaCurrencyPanel)
{
    for (const auto& [banco, shown] : {std::pair{QVariant(237), false}, std::pair{QVariant(), false},
                                       std::pair{QVariant(q("")), false}, std::pair{QVariant(341), true}}) {
        TelaModalidade t = tela(237, "30");
        t.registro[q("CODIGO_BANCO_FORNECEDOR")] = banco;
        // The panel starts in the opposite state to the expected one, so the assertion can pass
        // only if a step set it. The panel is hidden when the payee bank is 237 or missing, and
        // shown for another bank such as 341.
        t.visivel[q("Panel14")] = !shown;
        configura(t);
        EXPECT_EQ(t.mostrado(q("Panel14")), shown) << banco.toString().toStdString();
        EXPECT_EQ(t.ativa(), q("TabDDA"));
    }
    TelaModalidade t = tela(237, "31");
    // A page is made active by hand first. Method 31 shows its own sheet without activating it, so
    // the page chosen here must still be the active one.
    t.ativas.push_back(q("TabSheet_cc"));
    configura(t);
    EXPECT_TRUE(t.mostrado(q("TabSheet_terceiro")));
    EXPECT_EQ(t.ativa(), q("TabSheet_cc"));  // the active page unchanged
}

TEST(ConfiguraTelaModalidade, RealUnibancoCitibank)
{
    TelaModalidade t = tela(356, "27");
    t.visivel[q("pnlParcelaIpvaReal")] = true;
    configura(t);
    EXPECT_EQ(t.ativa(), q("TabIpvaReal"));
    EXPECT_FALSE(t.mostrado(q("pnlParcelaIpvaReal")));

    // With no method chosen yet, the service-type group is still arranged: items 4 and 5 are open
    // and item 0 is closed.
    t = tela(409, "");
    configura(t);
    EXPECT_TRUE((t.itens[{q("rgTipoServicoUnb"), 4}]));
    EXPECT_TRUE((t.itens[{q("rgTipoServicoUnb"), 5}]));
    EXPECT_FALSE((t.itens[{q("rgTipoServicoUnb"), 0}]));
    t = tela(409, "07");
    configura(t);
    EXPECT_EQ(t.legenda[q("lblExercicioUnb")], q("Exercício (AAAAMM)"));
    EXPECT_TRUE(t.mostrado(q("pnlTipoDocumentoTribUnb")));
    EXPECT_TRUE(t.mostrado(q("psqCodPagGPSUnb")));
    EXPECT_FALSE(t.mostrado(q("pnlReceitaTributoUnb")));

    t = tela(745, "073");
    configura(t);
    EXPECT_TRUE(t.mostrado(q("pnlFilialCCCtb")));
    // saidas lists the controls whose exit handling a step asks for. Method "073" shows the branch
    // panel and runs the exit of the branch box; "081" asks for none.
    EXPECT_EQ(t.saidas, std::vector<QString>{q("dbeFilialCitiBank")});
    t = tela(745, "081");
    configura(t);
    EXPECT_TRUE(t.saidas.empty());  // the credit page's tab is not shown
}

TelaModalidade novaComTitulo(const QVariant& banco, const char* codigo)
{
    TelaModalidade t = tela(banco, codigo);
    t.insercao = true;
    // This assignment replaces the whole title map, so a test that needs a favoured party adds its
    // fields after calling this helper.
    t.titulo = {{q("RAZAO_SOCIAL_FORNECEDOR"), q("Fornecedor Ltda")},
                {q("TIPO_PESSOA_FORNECEDOR"), q("J")},
                {q("CGC_FORNECEDOR"), q("11222333000181")}};
    return t;
}

void padroes(TelaModalidade& t, const std::optional<EmpresaLocal>& empresa = std::nullopt)
{
    // The arrangement must be applied before the defaults are computed, because the callback
    // answers from the screen as it then stands. In the reverse order the defaults would be
    // decided on blocks not yet shown or hidden.
    configura(t);
    t.aplica(PadroesFavorecido(t.contexto(), [&](const QString& n) { return t.mostrado(n); }, empresa));
}

TEST(PadroesFavorecido, SupplierThenFavouredThenWhatThePageHides)
{
    // Steps 1 and 3 take the supplier; step 5 the title's favoured party.
    TelaModalidade t = novaComTitulo(1, "01");
    // The title now names both a supplier and a favoured party with different data, so the final
    // values tell which step wrote last: the favoured party's name, document, bank and branch win.
    t.titulo[q("CODIGO_FAVORECIDO")] = 7;
    t.titulo[q("CGC_FAVORECIDO")] = q("52998224725");
    t.titulo[q("RAZAO_FAVORECIDO")] = q("Favorecido");
    t.titulo[q("TIPO_PESSOA_FORNECEDOR")] = q("J");
    t.titulo[q("CODIGO_BANCO_FAVORECIDO_CCE")] = 341;
    t.titulo[q("AGENCIA_FAVORECIDO_CCE")] = q("1234");
    padroes(t);
    EXPECT_EQ(t.campo("RAZAO_SOCIAL_FAVORECIDO"), QVariant(q("Favorecido")));
    EXPECT_EQ(t.campo("CNPJ_CPF_FAVORECIDO"), QVariant(q("52998224725")));
    EXPECT_EQ(t.campo("CODIGO_BANCO_FORNECEDOR"), QVariant(341));
    EXPECT_EQ(t.campo("CODIGO_AGENCIA_FORNECEDOR"), QVariant(q("1234")));

    // On a tribute page of Banco do Brasil both blocks are hidden: cleared.
    t.registro.clear();
    // Clearing the record dropped the bank and the method too, so both are set again. The title
    // keeps its party data, which means the fields below are empty because of the hidden blocks
    // and not for want of a source.
    t.registro[q("CODIGO_BANCO_MODALIDADE")] = 1;
    t.registro[q("MODALIDADE_PAGAMENTO")] = q("16");
    padroes(t);
    EXPECT_TRUE(t.campo("RAZAO_SOCIAL_FAVORECIDO").isNull());
    EXPECT_TRUE(t.campo("CNPJ_CPF_FAVORECIDO").isNull());
    EXPECT_TRUE(t.campo("TIPO_PESSOA_FAVORECIDO").isNull());
}

TEST(PadroesFavorecido, BradescoCnab240TributeEndsWithoutName)
{
    // The name rule of that bank looks at the account block, hidden here.
    TelaModalidade t = novaComTitulo(237, "16");
    t.leiaute = q("CNAB 240");
    padroes(t);
    EXPECT_TRUE(t.mostrado(q("pnlFavorecidoBradesco")));
    EXPECT_TRUE(t.campo("RAZAO_SOCIAL_FAVORECIDO").isNull());
    EXPECT_TRUE(t.campo("CNPJ_CPF_FAVORECIDO").isNull());

    t = novaComTitulo(237, "01");
    t.leiaute = q("CNAB 240");
    padroes(t);
    EXPECT_EQ(t.campo("RAZAO_SOCIAL_FAVORECIDO"), QVariant(q("Fornecedor Ltda")));
    EXPECT_EQ(t.campo("TIPO_PESSOA_FAVORECIDO"), QVariant(q("J")));
}

TEST(PadroesFavorecido, EditedRowKeepsItsParty)
{
    TelaModalidade t = novaComTitulo(1, "16");
    // Method 16 is the one that empties the party on a new row in the tests above. With insercao
    // off, neither that clearing nor the supplier defaults may touch the stored name.
    t.insercao = false;
    t.registro[q("RAZAO_SOCIAL_FAVORECIDO")] = q("Guardado");
    padroes(t);
    EXPECT_EQ(t.campo("RAZAO_SOCIAL_FAVORECIDO"), QVariant(q("Guardado")));
}

TEST(PadroesFavorecido, ItauPayerAndDrawer)
{
    // The supplier defaults name no Itaú block: the drawer is the favoured
    // party the row already holds.
    TelaModalidade t = novaComTitulo(341, "30");
    t.registro[q("RAZAO_SOCIAL_FAVORECIDO")] = q("Favorecido");
    t.registro[q("TIPO_PESSOA_FAVORECIDO")] = q("F");
    t.registro[q("CNPJ_CPF_FAVORECIDO")] = q("52998224725");
    padroes(t, EmpresaLocal{q("99888777000166"), q("Empresa Local SA"), q("J")});
    EXPECT_EQ(t.campo("RAZAO_SOCIAL_SACADOR"), QVariant(q("Favorecido")));
    EXPECT_EQ(t.campo("CNPJ_CPF_SACADOR"), QVariant(q("52998224725")));
    EXPECT_EQ(t.campo("TIPO_PESSOA_SACADOR"), QVariant(q("F")));
    EXPECT_EQ(t.campo("RAZAO_SOCIAL_FAVORECIDO"), QVariant(q("Favorecido")));
    EXPECT_EQ(t.campo("RAZAO_SOCIAL_PAGADOR"), QVariant(q("Empresa Local SA")));
    EXPECT_EQ(t.campo("CNPJ_CPF_PAGADOR"), QVariant(q("99888777000166")));
    // A payer already named stays; no company found, nothing written.
    t = novaComTitulo(341, "30");
    t.registro[q("RAZAO_SOCIAL_PAGADOR")] = q("Outro");
    padroes(t, EmpresaLocal{q("1"), q("Empresa"), q("J")});
    EXPECT_EQ(t.campo("RAZAO_SOCIAL_PAGADOR"), QVariant(q("Outro")));
    // The payer is filled as a block or not at all: the name "Outro" was present, so the document
    // number stays unwritten too. Mixing them would pair one party's name with another's number.
    EXPECT_FALSE(t.campo("CNPJ_CPF_PAGADOR").isValid());
}

TEST(ArranjoAbertura, PagforAndHsbc)
{
    TelaModalidade t = tela(237, "07");
    t.insercao = true;
    t.aplica(ArranjoAbertura(t.contexto()));
    EXPECT_TRUE(t.mostrado(q("PageControl2")));
    EXPECT_EQ(t.ativa(), q("TabSheet_doc"));
    EXPECT_EQ(t.legenda[q("TabSheet_doc")], q("TED CIP"));
    EXPECT_FALSE(t.mostrado(q("TabSheet_cc")));
    EXPECT_EQ(t.visivel.count(q("TabDDA")), 0u);  // the show switches pages 0-3 only
    EXPECT_FALSE(t.editavel[q("DBEdit1")]);
    EXPECT_EQ(t.cliques, std::vector<QString>{q("AdrockRadioGroup2")});
    EXPECT_FALSE(t.campo("CAMPO_LIVRE").isValid());  // ConfiguraTelaModalidade writes it on insert
    configura(t);
    EXPECT_EQ(t.campo("CAMPO_LIVRE"), QVariant(q("C")));

    // For the DDA method the opening returns no steps, while ConfiguraTelaModalidade does arrange
    // a page for it, as the currency-panel test shows.
    t = tela(237, "30");
    EXPECT_TRUE(ArranjoAbertura(t.contexto()).empty());
    t = tela(237, "31");
    // The payee bank is already filled, and the opening then runs the exit of the bank box, as if
    // the user had just left it.
    t.registro[q("CODIGO_BANCO_FORNECEDOR")] = q("341");
    t.aplica(ArranjoAbertura(t.contexto()));
    EXPECT_EQ(t.saidas, std::vector<QString>{q("edBanco")});

    t = tela(399, "02");
    t.aplica(ArranjoAbertura(t.contexto()));
    EXPECT_EQ(t.legenda[q("TabSheet1")], q("Crédito Administrativo"));
    EXPECT_TRUE(t.editavel[q("DBEdit7")]);
    EXPECT_FALSE(t.editavel[q("DBEdit8")]);
    EXPECT_TRUE(t.editavel[q("DBEdit3")]);
    EXPECT_FALSE(t.mostrado(q("DBEdit11")));
    t = tela(399, "34");
    t.aplica(ArranjoAbertura(t.contexto()));
    EXPECT_FALSE(t.editavel[q("AdrockDBRadioGroup12")]);
    EXPECT_TRUE(t.mostrado(q("SpeedButton9")));
    // A count of zero means that no step mentioned the box, which is different from a step that
    // made it read-only.
    EXPECT_EQ(t.editavel.count(q("DBEdit3")), 0u);
    t = tela(399, "31");
    t.registro[q("CODIGO_BANCO_FORNECEDOR")] = 1;
    t.aplica(ArranjoAbertura(t.contexto()));
    EXPECT_EQ(t.ativa(), q("TabSheet2"));
    // The caption set on opening is a text of its own. Choosing the same method in the combo gives
    // one that also says "de Cobrança", so the two must be changed separately.
    EXPECT_EQ(t.legenda[q("TabSheet2")], q("Liquidação de Títulos em Carteira em outros Bancos"));
    EXPECT_EQ(t.saidas, std::vector<QString>{q("DBEdit13")});
    EXPECT_TRUE(ArranjoAbertura(tela(341, "01").contexto()).empty());
}

}  // namespace
}  // namespace zelva
