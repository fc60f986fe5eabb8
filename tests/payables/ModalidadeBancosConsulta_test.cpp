/*
 * Checks the rules that turn a paying bank's number and a payment modality into what the payment
 * screen shows, enables and writes. A test fills a TelaModalidade, passes its contexto() to a rule
 * function, applies the returned steps to the same object and then reads the outcome from it.
 * Configuring a sheet, cleaning up a new row, clicking the clearing-house group and checking PIX
 * data are separate calls, so a step returned by one is not seen until it is applied. The screens
 * are built inside the tests, and nothing carries over from one test to the next.
 */
#include "payables/ModalidadeBancosConsulta.h"

#include <gtest/gtest.h>

#include "payables/TelaModalidade.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using teste::TelaModalidade;

using zelva::test::q;

// Builds the starting record and stops there, so a test can still add fields to registro or
// fornecedor before it takes contexto(). By default the row is being edited and is not new, which
// is the state where configuring may write fields but the clean-up returns nothing.
TelaModalidade tela(int banco, const char* modalidade, bool insercao = false, bool edicao = true)
{
    TelaModalidade t;
    t.registro[q("CODIGO_BANCO_MODALIDADE")] = banco;
    t.registro[q("MODALIDADE_PAGAMENTO")] = q(modalidade);
    t.insercao = insercao;
    t.edicao = edicao;
    return t;
}

// Runs the configuration once and applies its steps. The context is taken before aplica, so the
// rules see the record as tela left it and none of their own writes. The empty last argument
// supplies no group callbacks; a test that needs a group's selection has to call
// ConfiguraModalidadeBanco itself.
TelaModalidade configurada(int banco, const char* modalidade, bool insercao = false, bool edicao = true)
{
    TelaModalidade t = tela(banco, modalidade, insercao, edicao);
    t.aplica(ConfiguraModalidadeBanco(banco, t.contexto(), {}));
    return t;
}

// Each modality of the four banks shows its own sheet, alone, with the
// favoured-party panel; a code of no branch shows none.
TEST(ModalidadeBancosConsulta, EachModalityShowsItsSheet)
{
    // The same code can lead to different sheets, or to none, depending on the bank: 45 opens a
    // sheet for bank 41 and none for 756, and 01 does so for 41 but not for 422. A new row here
    // therefore needs both the bank and the modality.
    struct Caso {
        int banco;
        const char* modalidade;
        const char* folha;  // "" for none
    } casos[] = {
        {41, "01", "tabBanrisulContaCorrente"},
        {41, "45", "tabBanrisulContaCorrente"},
        {41, "20", "tabBanrisulTT"},
        {41, "31", "tabBanrisulTT"},
        {41, "11", "tabBanrisulContasTributosComCodigoBarras"},
        {41, "17", "tabBanrisulTributo"},
        {41, "99", ""},
        {422, "TED", "tabSafraContaCorrente"},
        {422, "CHQ", "tabSafraContaCorrente"},
        {422, "COB", "tabSafraTitulo"},
        {422, "01", ""},
        {637, "44", "tabSofisaContaCorrente"},
        {637, "70", "tabSofisaContaCorrente"},
        {637, "31", "tabSofisaTT"},
        {637, "11", "tabSofisaContasTributosComCodigoBarras"},
        {637, "22", "tabSofisaTributo"},
        {637, "47", "tabSofisaPIX"},
        {756, "43", "TbSCreditoCCSicoob"},
        {756, "30", "TbSDupBancariaSicoob"},
        {756, "11", "TbSContasTributosComCodigoBarrasSicoob"},
        {756, "18", "TbSTributoSicoob"},
        {756, "45", ""},
    };
    for (const Caso& c : casos) {
        const TelaModalidade t = configurada(c.banco, c.modalidade);
        const NomesBancoConsulta* n = NomesDoBancoConsulta(c.banco);
        // Stops the test here, because the lines below dereference the pointer.
        ASSERT_NE(n, nullptr);
        const std::string caso = std::to_string(c.banco) + " " + c.modalidade;
        EXPECT_EQ(t.ativa(), q(c.folha)) << caso;
        // Goes through the bank's whole list of sheets, so a sheet left visible beside the right
        // one fails too. For 41 with 20, tabBanrisulTT must be shown and the bank's other sheets
        // hidden.
        for (const char* f : n->folhas)
            EXPECT_EQ(t.mostrado(q(f)), q(f) == q(c.folha)) << caso << " " << f;
        // The bank's page follows its sheets: it is shown when the case names a sheet and hidden
        // when it names none, as with 41 and 99.
        EXPECT_EQ(t.mostrado(q(n->pagina)), *c.folha != '\0') << caso;
    }
    // Bank 341 yields an empty list of steps, and BancoDeConsulta tells it apart from the four
    // banks handled here.
    EXPECT_TRUE(ConfiguraModalidadeBanco(341, tela(341, "01").contexto(), {}).empty()) << "Itaú's tab is not read from the database";
    EXPECT_FALSE(BancoDeConsulta(341));
    for (int banco : {41, 422, 637, 756})
        EXPECT_TRUE(BancoDeConsulta(banco)) << banco;
}

// Banrisul's transfers write their clearing house while the row is edited
// and fix the group; PIX opens its panel; Safra's group names the transfer
// and is fixed; its cheque has no clearing house at all.
TEST(ModalidadeBancosConsulta, ClearingHouseOfTheTransfers)
{
    // A written clearing house and a disabled group go together in these rows. The code alone does
    // not decide: 05 writes 700 for bank 41, while for 756 it writes nothing and leaves the group
    // enabled.
    struct Caso {
        int banco;
        const char* modalidade;
        const char* camara;  // nullptr: not written
        bool grupoHabilitado;
    } casos[] = {
        {41, "03", "700", false}, {41, "05", "700", false}, {41, "41", "018", false},
        {41, "45", "009", false}, {41, "01", nullptr, true},  {41, "10", nullptr, true},
        {637, "03", "700", false}, {637, "44", "018", false}, {637, "01", nullptr, true},
        {756, "43", "018", false}, {756, "05", nullptr, true},
    };
    for (const Caso& c : casos) {
        const TelaModalidade t = configurada(c.banco, c.modalidade);
        const std::string caso = std::to_string(c.banco) + " " + c.modalidade;
        // A modality without a clearing house must leave the field null, which is a different
        // result from writing some value into it.
        if (c.camara)
            EXPECT_EQ(t.campo("CODIGO_COMPENSACAO").toString(), q(c.camara)) << caso;
        else
            EXPECT_TRUE(t.campo("CODIGO_COMPENSACAO").isNull()) << caso;
        EXPECT_EQ(t.habilitado.at(q(NomesDoBancoConsulta(c.banco)->grupoCamara)), c.grupoHabilitado) << caso;
    }
    // Only looked at, nothing is written.
    EXPECT_TRUE(configurada(41, "03", false, false).campo("CODIGO_COMPENSACAO").isNull());
    // A new Sofisa or Sicoob row takes its clearing house from its clean-up.
    EXPECT_TRUE(configurada(637, "03", true).campo("CODIGO_COMPENSACAO").isNull());

    const TelaModalidade pix = configurada(41, "45");
    EXPECT_TRUE(pix.habilitado.at(q("pnlBanrisulPix")));
    EXPECT_TRUE(pix.editavel.at(q("edt_Banrisul_chave_pix")));
    // Comparing the whole vector means exactly one click is expected, on the key type control; a
    // second click or one elsewhere fails.
    EXPECT_EQ(pix.cliques, std::vector<QString>{q("ckb_Banrisul_tipo_chave_pix")});
    const TelaModalidade conta = configurada(41, "01");
    EXPECT_FALSE(conta.habilitado.at(q("pnlBanrisulPix")));
    EXPECT_FALSE(conta.editavel.at(q("edt_Banrisul_chave_pix")));

    // The first element spells out std::pair because the element type is deduced from it; the
    // braced ones after it convert to that type. The number is the group item that must be
    // selected: DOC 0, TED 1, CC 2.
    for (const auto& [modalidade, item] : {std::pair{"DOC", 0}, {"TED", 1}, {"CC", 2}}) {
        const TelaModalidade t = configurada(422, modalidade);
        EXPECT_EQ(t.selecionado.at(q("rgpSafraCamaraCompensacao")), item) << modalidade;
        EXPECT_FALSE(t.habilitado.at(q("rgpSafraCamaraCompensacao"))) << modalidade;
        EXPECT_TRUE(t.mostrado(q("pnlSafraCamaraCompensacao"))) << modalidade;
        EXPECT_EQ(t.legenda.at(q("tabSafraContaCorrente")), q("DOC / TED / Crédito em Conta")) << modalidade;
    }
    const TelaModalidade cheque = configurada(422, "CHQ");
    EXPECT_FALSE(cheque.mostrado(q("pnlSafraCamaraCompensacao")));
    EXPECT_EQ(cheque.legenda.at(q("tabSafraContaCorrente")), q("Cheque Administrativo"));
}

// The tax sheets: DARF normal and simple take the exercise as DDMMAAAA
// (8), the rest as MMAAAA (6); only the DARF normal shows its reference
// and payment code; the favoured-party panel goes.
TEST(ModalidadeBancosConsulta, TaxSheetsAndTheirExercise)
{
    for (int banco : {41, 637, 756}) {
        const NomesBancoConsulta* n = NomesDoBancoConsulta(banco);
        // The flag tells whether the long, eight-character exercise is expected. Modality 18
        // shares it with 16 but not the reference controls, so the two are checked apart below.
        for (const auto& [modalidade, longo] : {std::pair{"16", true}, {"18", true}, {"17", false}}) {
            const TelaModalidade t = configurada(banco, modalidade);
            const std::string caso = std::to_string(banco) + " " + modalidade;
            EXPECT_EQ(t.legenda.at(q(n->rotuloExercicio)), longo ? q("Exercício (DDMMAAAA)") : q("Exercício (MMAAAA)"))
                << caso;
            EXPECT_EQ(t.tamanhos.at(q(n->exercicio)), longo ? 8 : 6) << caso;
            for (const char* c : n->referencia)
                EXPECT_EQ(t.mostrado(q(c)), q(modalidade) == u"16") << caso << " " << c;
            EXPECT_FALSE(t.mostrado(q(n->painelFavorecido))) << caso;
        }
    }
    // The bills sheet takes a bar code or a digitable line by its layout group.
    TelaModalidade t = tela(756, "11");
    TelaBancoConsulta grupos;
    // Stands in for the screen's radio groups: the layout group reports item 1 and any other group
    // reports -1.
    grupos.item = [](const QString& g) { return g == u"RdGTipoLayoutTributosSicoob" ? 1 : -1; };
    const std::vector<Passo> passos = ConfiguraModalidadeBanco(756, t.contexto(), grupos);
    bool linha = false;
    // Looks for the step itself instead of applying the list, and keeps a match once found, so its
    // position among the steps does not matter. Item 1 of the layout group must give the value L.
    for (const Passo& p : passos)
        linha = linha || (p.tipo == Passo::Tipo::AlternaEntradaCodigoBarra && p.valor.toString() == u"L");
    EXPECT_TRUE(linha);
}

// The clean-up runs on a new row only; it sets the defaults of the branch
// and gives the modality it applied. Banrisul keeps the purposes the user
// chose; a PIX transfer takes the supplier's key.
TEST(ModalidadeBancosConsulta, CleanUpOfANewRow)
{
    TelaModalidade editada = tela(41, "03", false);
    EXPECT_TRUE(LimpaCamposBanco(41, editada.contexto(), {}).passos.empty());
    EXPECT_FALSE(LimpaCamposBanco(41, editada.contexto(), {}).modalidade);

    TelaModalidade doc = tela(637, "03", true);
    // A value is put in beforehand so the test can tell overwriting from filling an empty field:
    // 07 has to become 20 here, while the same start for bank 41 below has to stay 07.
    doc.registro[q("FINALIDADE_DOC")] = q("07");
    // The result is kept whole because it carries two things: the steps to apply and the modality
    // whose branch was taken.
    LimpezaBanco l = LimpaCamposBanco(637, doc.contexto(), {});
    doc.aplica(l.passos);
    EXPECT_EQ(l.modalidade, q("03"));
    EXPECT_EQ(doc.campo("CODIGO_COMPENSACAO").toString(), q("700"));
    EXPECT_EQ(doc.campo("FINALIDADE_DOC").toString(), q("20")) << "Sofisa's default wins";
    EXPECT_EQ(doc.campo("FINALIDADE_TED").toString(), q("5"));
    EXPECT_EQ(doc.campo("INDICATIVO_FORMA_PAGAMENTO").toString(), q("01"));
    EXPECT_EQ(doc.campo("TIPO_PESSOA_FAVORECIDO").toString(), q("F"));

    TelaModalidade banrisul = tela(41, "41", true);
    banrisul.registro[q("FINALIDADE_DOC")] = q("07");
    banrisul.aplica(LimpaCamposBanco(41, banrisul.contexto(), {}).passos);
    EXPECT_EQ(banrisul.campo("FINALIDADE_DOC").toString(), q("07")) << "Banrisul keeps the user's";
    EXPECT_EQ(banrisul.campo("CODIGO_COMPENSACAO").toString(), q("018"));

    TelaModalidade pix = tela(41, "45", true);
    // The row starts with a supplier bank so that its removal can be seen; the key and its type
    // come from the supplier's record, not from the row.
    pix.registro[q("CODIGO_BANCO_FORNECEDOR")] = 237;
    pix.fornecedor[q("CHAVE_PIX")] = q("7d9f0335-8dcc-4054-9bf9-0dbd61d36906");
    pix.fornecedor[q("TIPO_CHAVE")] = q("04");
    pix.aplica(LimpaCamposBanco(41, pix.contexto(), {}).passos);
    EXPECT_EQ(pix.campo("CODIGO_COMPENSACAO").toString(), q("009"));
    EXPECT_TRUE(pix.campo("CODIGO_BANCO_FORNECEDOR").isNull()) << "a key pays no account";
    EXPECT_EQ(pix.campo("CHAVE_PIX").toString(), q("7d9f0335-8dcc-4054-9bf9-0dbd61d36906")) << "the case kept";
    EXPECT_EQ(pix.campo("TIPO_CHAVE").toString(), q("04"));

    TelaModalidade boleto = tela(422, "COB", true);
    boleto.registro[q("ID_TIPO_CODBAR")] = 3;
    boleto.aplica(LimpaCamposBanco(422, boleto.contexto(), {}).passos);
    EXPECT_TRUE(boleto.campo("ID_TIPO_CODBAR").isNull());
    EXPECT_EQ(boleto.campo("TIPO_DOCUMENTO").toString(), q("OUT"));

    TelaModalidade outra = tela(756, "99", true);
    EXPECT_FALSE(LimpaCamposBanco(756, outra.contexto(), {}).modalidade) << "no branch, no modality applied";
}

// The Banrisul clearing-house group: PIX only for modality 45, refused
// (and the group goes back) elsewhere; a key is dropped outside 45.
TEST(ModalidadeBancosConsulta, BanrisulClearingHouseClickAndSave)
{
    TelaModalidade conta = tela(41, "01");
    conta.registro[q("CHAVE_PIX")] = q("a@b.com");
    // Item 2 is the PIX choice of the group, refused here because the modality is 01. The refusal
    // still returns steps, and they must be applied even though aborta is set: they clear the key
    // and give the message.
    const CliqueCamara recusado = CliqueCamaraCompensacao(conta.contexto(), true, 2);
    EXPECT_TRUE(recusado.aborta);
    conta.aplica(recusado.passos);
    EXPECT_TRUE(conta.campo("CHAVE_PIX").isNull());
    // Stops the test unless there is exactly one message, since the next check reads the first
    // element.
    ASSERT_EQ(conta.mensagens.size(), 1u);
    EXPECT_EQ(conta.mensagens[0], LegendaOpcaoNaoDisponivel()
                                      + q("|Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));

    TelaModalidade pix = tela(41, "45");
    pix.registro[q("CHAVE_PIX")] = q("a@b.com");
    // The same click as above with modality 45 is accepted: the key stays and the PIX panel is
    // enabled.
    const CliqueCamara aceito = CliqueCamaraCompensacao(pix.contexto(), true, 2);
    EXPECT_FALSE(aceito.aborta);
    pix.aplica(aceito.passos);
    EXPECT_EQ(pix.campo("CHAVE_PIX").toString(), q("a@b.com"));
    EXPECT_TRUE(pix.habilitado.at(q("pnlBanrisulPix")));

    // Takes modality, group item, key type and key, always for bank 41. A result that tests false
    // means there is no objection; otherwise it holds the message for the user.
    const auto verifica = [](const char* modalidade, int camara, int tipo, const char* chave) {
        return VerificaPixBanrisul(tela(41, modalidade).contexto(), camara, tipo, q(chave));
    };
    EXPECT_FALSE(verifica("45", 2, 1, "a@b.com"));
    EXPECT_FALSE(verifica("01", 0, -1, ""));
    // The key type and the key are missing as well, yet the message is about the modality, so that
    // check comes first.
    EXPECT_EQ(verifica("01", 2, -1, ""),
              q("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
    // With both the type and the key missing, the type is reported first; -1 means no type is
    // selected.
    EXPECT_EQ(verifica("45", 2, -1, ""), q("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório "
                                          "o campo \"Tipo PIX\" prenchido! Por favor verifique"));
    // A key made up of blanks counts as missing, although its text is not empty.
    EXPECT_EQ(verifica("45", 2, 3, "  "), q("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório "
                                           "o campo \"CHAVE PIX\" prenchido! Por favor verifique"));
    EXPECT_FALSE(verifica("45", 2, 4, "")) << "bank data: no key";
    // The same item and missing type that bank 41 refuses for modality 01 pass without a message
    // for bank 637.
    EXPECT_FALSE(VerificaPixBanrisul(tela(637, "01").contexto(), 2, -1, q(""))) << "another paying bank";
}

}  // namespace
}  // namespace zelva
