/*
 * These tests choose items in the combos of payment forms and check what each choice writes.
 * PassosFormaLancamento takes a combo, an item index and the screen's context, and returns steps
 * that the fake screen applies: the method code, default fields, cleared fields, captions,
 * messages and often a request to arrange the screen anew. Much depends on whether the row is
 * being inserted, since many defaults are meant for new rows only, while other writes also reach
 * existing ones. Choices made one after another on the same screen show that fields of the earlier
 * form are cleared.
 */
#include "payables/FormaLancamento.h"

#include <gtest/gtest.h>

#include "payables/ArranjoModalidade.h"
#include "payables/TelaModalidade.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using teste::TelaModalidade;

using zelva::test::q;

// The default is an existing row, so a test that expects insert-time defaults has to pass true. No
// method code is set: the choice in the combo is what writes it.
TelaModalidade tela(int banco, bool insercao = false)
{
    TelaModalidade t;
    t.registro[q("CODIGO_BANCO_MODALIDADE")] = banco;
    t.insercao = insercao;
    return t;
}

// The tests name items by their text, so they do not depend on the position in the list. EXPECT
// does not stop a test, so an unknown text is reported and -1 is passed on.
int item(ComboFormaLancamento combo, const char* texto)
{
    const auto i = ItemDaDescricao(combo, q(texto));
    EXPECT_TRUE(i.has_value()) << texto;
    return i.value_or(-1);
}

// The context is taken anew at every call, so a second choice sees the fields the first one wrote.
void escolhe(TelaModalidade& t, ComboFormaLancamento combo, const char* texto)
{
    t.aplica(PassosFormaLancamento(combo, item(combo, texto), t.contexto()));
}

QString codigo(const TelaModalidade& t) { return t.campo("MODALIDADE_PAGAMENTO").toString(); }

TEST(FormaLancamento, ItemLists)
{
    // These sizes fix the number of items. Since the steps are looked up by index, an item added
    // or removed in the middle moves every later one.
    const std::pair<ComboFormaLancamento, size_t> tamanhos[] = {
        {ComboFormaLancamento::BradescoPagfor, 8}, {ComboFormaLancamento::Hsbc, 9},
        {ComboFormaLancamento::Real, 19},          {ComboFormaLancamento::Unibanco, 9},
        {ComboFormaLancamento::Citibank, 5},       {ComboFormaLancamento::Itau, 23},
        {ComboFormaLancamento::Santander, 18},     {ComboFormaLancamento::BradescoCnab240, 33},
        {ComboFormaLancamento::Brasil, 16}};
    for (const auto& [combo, tamanho] : tamanhos) {
        EXPECT_EQ(ItensFormaLancamento(combo).size(), tamanho) << NomeComboFormaLancamento(combo).toStdString();
        for (const ItemFormaLancamento& i : ItensFormaLancamento(combo))
            EXPECT_TRUE(i.codigo.isEmpty() || i.codigo.size() == 2 || i.codigo.size() == 3);
    }
    EXPECT_EQ(ItensFormaLancamento(ComboFormaLancamento::Itau)[2].texto, q("DOC \"C\""));
    EXPECT_EQ(ItensFormaLancamento(ComboFormaLancamento::Santander)[8].texto, q("Caixa \"Autenticação\""));
    EXPECT_EQ(ItensFormaLancamento(ComboFormaLancamento::Citibank)[3].codigo, q("081"));
    // The stored Bradesco texts with their trailing blank, and without.
    EXPECT_EQ(ItensFormaLancamento(ComboFormaLancamento::BradescoCnab240)[19].texto, q("TED - Mesma Titularidade "));
    // Texts are matched with or without the trailing blank, so a description that lost it when
    // stored still finds item 19.
    EXPECT_EQ(ItemDaDescricao(ComboFormaLancamento::BradescoCnab240, q("TED - Mesma Titularidade ")), 19);
    EXPECT_EQ(ItemDaDescricao(ComboFormaLancamento::BradescoCnab240, q("TED - Mesma Titularidade")), 19);
    EXPECT_EQ(ItemDaDescricao(ComboFormaLancamento::BradescoCnab240, q("Cadastro de favorecidos")), 0);
    EXPECT_EQ(ItemDaDescricao(ComboFormaLancamento::BradescoCnab240, q("Outra")), std::nullopt);
    // The blank text is an entry of its own in the HSBC list, the last of nine; further down,
    // choosing it is shown to do nothing.
    EXPECT_EQ(ItemDaDescricao(ComboFormaLancamento::Hsbc, q(" ")), 8);
    EXPECT_EQ(ItemDaDescricao(ComboFormaLancamento::Real, q("")), std::nullopt);
    int transferencias = 0;
    // Adds up a bool flag, so the sum is the number of Santander items marked as transfers.
    for (const ItemFormaLancamento& i : ItensFormaLancamento(ComboFormaLancamento::Santander))
        transferencias += i.transferencia;
    EXPECT_EQ(transferencias, 5);
}

TEST(FormaLancamento, BradescoCnab240IpvaAndOwnBank)
{
    TelaModalidade t = tela(237);
    t.leiaute = q("CNAB 240");
    escolhe(t, ComboFormaLancamento::BradescoCnab240, "Tributo - IPVA");
    EXPECT_EQ(codigo(t), q("25"));
    EXPECT_EQ(t.configuracoes, 1);
    // Choosing the item only requests the arrangement, which the fake counts in configuracoes. The
    // test applies ConfiguraTelaModalidade itself to see that code 25 leads to the vehicle-tax
    // page.
    t.aplica(ConfiguraTelaModalidade(t.contexto()));
    EXPECT_EQ(t.ativa(), q("TabIpvaBradeco"));
    escolhe(t, ComboFormaLancamento::BradescoCnab240, "Liquidação de Títulos do Próprio Banco");
    EXPECT_EQ(codigo(t), q("30"));
}

TEST(FormaLancamento, HsbcAccountKind)
{
    TelaModalidade t = tela(399);
    // A value that neither item writes, so it is easy to tell "left alone" from "overwritten".
    // Checking account leaves the 3 on an existing row and writes 1 only on insert; savings writes
    // 2 in both cases.
    t.registro[q("TIPO_CONTA")] = 3;
    escolhe(t, ComboFormaLancamento::Hsbc, "Crédito Conta Corrente");
    EXPECT_EQ(t.campo("TIPO_CONTA"), QVariant(3));  // only on insert
    EXPECT_EQ(t.campo("CODIGO_BANCO_FORNECEDOR"), QVariant(399));
    EXPECT_EQ(t.saidas, std::vector<QString>{q("DBEdit6")});
    EXPECT_EQ(t.configuracoes, 0);
    escolhe(t, ComboFormaLancamento::Hsbc, "Crédito em Conta Poupança");
    EXPECT_EQ(t.campo("TIPO_CONTA"), QVariant(2));  // even on an existing record
    EXPECT_FALSE(t.editavel[q("DBEdit7")]);
    EXPECT_TRUE(t.editavel[q("DBEdit8")]);
    t = tela(399, true);
    escolhe(t, ComboFormaLancamento::Hsbc, "Crédito Conta Corrente");
    EXPECT_EQ(t.campo("TIPO_CONTA"), QVariant(1));
    EXPECT_TRUE(t.campo("CODIGO_PARAMETRO_PAG_INSS").isNull());
    EXPECT_FALSE(t.mostrado(q("DBEdit11")));
    escolhe(t, ComboFormaLancamento::Hsbc, "Arrecadação de Tributos Federais");
    // HSBC purposes are expected as numbers, here 95, where the other banks' tests expect texts
    // such as "98".
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(95));
    EXPECT_TRUE(t.mostrado(q("DBEdit11")));
    EXPECT_EQ(t.legenda[q("TabSheet1")], q("Arrecadação de Tributos Federeais"));
}

TEST(FormaLancamento, HsbcOtherBanksClearsOnly399)
{
    // Moving to a title of another bank must drop the bank's own number, whether stored as 399 or
    // "399", but must not lose a different bank already entered: 341 stays 341.
    for (const auto& [antes, depois] : {std::pair{QVariant(399), QVariant()}, std::pair{QVariant(q("399")), QVariant()},
                                        std::pair{QVariant(341), QVariant(341)}}) {
        TelaModalidade t = tela(399);
        t.registro[q("CODIGO_BANCO_FORNECEDOR")] = antes;
        escolhe(t, ComboFormaLancamento::Hsbc, "Liquidação de Títulos em Carteira em outros Bancos");
        EXPECT_EQ(codigo(t), q("31"));
        EXPECT_EQ(t.campo("CODIGO_BANCO_FORNECEDOR"), depois) << antes.toString().toStdString();
        EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(1));
        EXPECT_EQ(t.ativa(), q("TabSheet2"));
        // This caption belongs to the choice in the combo; ArranjoAbertura sets a shorter one for
        // the same code when the form opens.
        EXPECT_EQ(t.legenda[q("TabSheet2")], q("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
        EXPECT_TRUE(t.saidas.empty());
    }
    TelaModalidade t = tela(399);
    escolhe(t, ComboFormaLancamento::Hsbc, "Liquidação de Títulos em Carteira de Cobrança no HSBC");
    EXPECT_EQ(t.campo("CODIGO_BANCO_FORNECEDOR"), QVariant(399));
    EXPECT_EQ(t.saidas, std::vector<QString>{q("DBEdit13")});
    // The blank item does nothing.
    EXPECT_TRUE(PassosFormaLancamento(ComboFormaLancamento::Hsbc, 8, t.contexto()).empty());
}

TEST(FormaLancamento, RealBillPurposeByFgts)
{
    // The purpose follows the FGTS flag, 1 giving "22" and 0 giving "98". The contributor type 2
    // is written in both cases.
    for (const auto& [fgts, finalidade] : {std::pair{1, "22"}, std::pair{0, "98"}}) {
        TelaModalidade t = tela(356, true);
        t.registro[q("PAGAMENTO_FGTS")] = fgts;
        escolhe(t, ComboFormaLancamento::Real, "Pagamento de Contas e Tributos com Código de Barras");
        EXPECT_EQ(codigo(t), q("11"));
        EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q(finalidade))) << fgts;
        EXPECT_EQ(t.campo("TIPO_CONTRIBUINTE"), QVariant(2));
    }
    // Not on an existing record.
    TelaModalidade t = tela(356);
    // "20" is neither of the two purposes above, so finding it unchanged shows that on an existing
    // row the form writes none.
    t.registro[q("FINALIDADE_DOC")] = q("20");
    escolhe(t, ComboFormaLancamento::Real, "Pagamento de Contas e Tributos com Código de Barras");
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("20")));
}

TEST(FormaLancamento, RealTaxItemsEmptyTheFavoured)
{
    const auto& itens = ItensFormaLancamento(ComboFormaLancamento::Real);
    for (int i = 0; i < int(itens.size()); ++i) {
        TelaModalidade t = tela(356);
        t.registro[q("RAZAO_SOCIAL_FAVORECIDO")] = q("Favorecido");
        t.registro[q("TIPO_PESSOA_FAVORECIDO")] = q("J");
        t.aplica(PassosFormaLancamento(ComboFormaLancamento::Real, i, t.contexto()));
        // The tax items of this list are the ten at indexes 5 to 14. Choosing one empties the
        // favoured party even on an existing row; outside that range the party must survive. An
        // item inserted before them shifts these bounds.
        const bool esvaziado = i >= 5 && i <= 14;
        EXPECT_EQ(t.campo("RAZAO_SOCIAL_FAVORECIDO").isNull(), esvaziado) << itens[size_t(i)].texto.toStdString();
        EXPECT_EQ(t.campo("TIPO_PESSOA_FAVORECIDO").isNull(), esvaziado);
        EXPECT_EQ(t.configuracoes, 1);
    }
    TelaModalidade t = tela(356);
    escolhe(t, ComboFormaLancamento::Real, "Tributo - DPVAT SP");
    EXPECT_EQ(t.campo("NUMERO_PARCELA_NOTIFICACAO"), QVariant(q("5")));
    // This purpose is written although the row is not being inserted, unlike the bill's purpose in
    // the test before. The instalment "5" is likewise tied to this item.
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("22")));
    escolhe(t, ComboFormaLancamento::Real, "Recibo (OP à Disposição)");
    EXPECT_EQ(t.campo("CODIGO_BANCO_FORNECEDOR"), QVariant(356));
    // A payment order is collected in person, so the bank becomes the paying bank itself and no
    // account may remain.
    EXPECT_TRUE(t.campo("CONTA_CORRENTE_FORNECEDOR").isNull());
}

TEST(FormaLancamento, InssKeptOnlyFor16)
{
    for (const auto combo : {ComboFormaLancamento::Itau, ComboFormaLancamento::BradescoCnab240,
                             ComboFormaLancamento::Santander}) {
        const auto& itens = ItensFormaLancamento(combo);
        for (int i = 0; i < int(itens.size()); ++i) {
            TelaModalidade t = tela(combo == ComboFormaLancamento::Itau ? 341 : 237);
            // Both fields are filled first, so that an empty result can come only from a clearing
            // step. The loops run over the full lists, 23, 33 and 18 items, so a new item is
            // covered without a change here.
            t.registro[q("CODIGO_PARAMETRO_PAG_INSS")] = 4;
            t.registro[q("ID_PARAMETRO_PAGAMENTO_INSS")] = 9;
            t.aplica(PassosFormaLancamento(combo, i, t.contexto()));
            // Santander clears it first, whatever the code.
            const bool mantido = itens[size_t(i)].codigo == u"16" && combo != ComboFormaLancamento::Santander;
            // Kept and cleared are two sides of one condition: for Itaú and Bradesco the pair
            // survives with code "16" and is emptied with the others.
            EXPECT_EQ(t.campo("CODIGO_PARAMETRO_PAG_INSS").isNull(), !mantido) << itens[size_t(i)].texto.toStdString();
            EXPECT_EQ(t.campo("ID_PARAMETRO_PAGAMENTO_INSS").isNull(), !mantido);
        }
    }
}

TEST(FormaLancamento, PixTakesTheSuppliersKey)
{
    TelaModalidade t = tela(341, true);
    // Bank, account and QR code are filled to show that a transfer by key removes them: the key
    // alone says where the money goes, and left-over account data would contradict it.
    t.registro[q("CODIGO_BANCO_FORNECEDOR")] = 341;
    t.registro[q("CONTA_CORRENTE_FORNECEDOR")] = q("12345");
    t.registro[q("PIX_QRCODE")] = q("000201...");
    // The key comes from the supplier's own record, and its type is copied along with it, since a
    // key is of no use without its kind.
    t.fornecedor = {{q("CHAVE_PIX"), q("Financeiro@Fornecedor.com.br")}, {q("TIPO_CHAVE"), q("02")}};
    escolhe(t, ComboFormaLancamento::Itau, "PIX TRANSFERÊNCIA");
    EXPECT_EQ(codigo(t), q("45"));
    EXPECT_EQ(t.campo("CHAVE_PIX"), QVariant(q("Financeiro@Fornecedor.com.br")));
    EXPECT_EQ(t.campo("TIPO_CHAVE"), QVariant(q("02")));
    EXPECT_TRUE(t.campo("CODIGO_BANCO_FORNECEDOR").isNull());
    EXPECT_TRUE(t.campo("CONTA_CORRENTE_FORNECEDOR").isNull());
    EXPECT_TRUE(t.campo("PIX_QRCODE").isNull());
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("20")));
    EXPECT_EQ(t.ativa(), q("tbPIX"));
    // A key already typed stays; the QR-code form clears the key.
    t.registro[q("CHAVE_PIX")] = q("minha-chave");
    // Choosing the same form again must not put the supplier's key over one the user has typed;
    // the copy is made only into an empty field.
    escolhe(t, ComboFormaLancamento::Itau, "PIX TRANSFERÊNCIA");
    EXPECT_EQ(t.campo("CHAVE_PIX"), QVariant(q("minha-chave")));
    // The two Pix forms exclude each other: a QR code carries its own destination, so the key and
    // its type are cleared together.
    escolhe(t, ComboFormaLancamento::Itau, "PIX QR-CODE");
    EXPECT_TRUE(t.campo("CHAVE_PIX").isNull());
    EXPECT_TRUE(t.campo("TIPO_CHAVE").isNull());

    TelaModalidade b = tela(237, true);
    b.leiaute = q("CNAB 240");
    b.fornecedor = t.fornecedor;
    escolhe(b, ComboFormaLancamento::BradescoCnab240, "Pix Transferência");
    EXPECT_EQ(b.campo("CHAVE_PIX"), QVariant(q("Financeiro@Fornecedor.com.br")));
    EXPECT_EQ(b.ativa(), q("TabPix"));
    // The same supplier and the same kind of payment give another purpose and page in this bank:
    // "01" and TabPix, against "20" and tbPIX for Itaú.
    EXPECT_EQ(b.campo("FINALIDADE_DOC"), QVariant(q("01")));
}

TEST(FormaLancamento, SantanderAccountCreditComparesTheBankAsANumber)
{
    // The expected text holds the dialog's heading and its body in one string, parted by a bar,
    // and is compared whole.
    const QString mensagem = q(".:: Somente Transferência Bancária ::.|Atenção !\r\n\r\nÉ necessário que o fornecedor, "
                               "possua uma conta no Banco Santander para efetuar o pagamento!!");
    // Fixed fault: a stored 33 never matched the text "033".
    for (const QVariant& banco : {QVariant(33), QVariant(q("33")), QVariant(q("033")), QVariant(33.0)}) {
        TelaModalidade t = tela(33);
        t.registro[q("CODIGO_BANCO_FORNECEDOR")] = banco;
        escolhe(t, ComboFormaLancamento::Santander, "Crédito em Conta Corrente");
        EXPECT_TRUE(t.mensagens.empty()) << banco.toString().toStdString();
        // An account credit stays within the bank, and its clearing code is "000"; the transfer to
        // other banks in the next test gets "700".
        EXPECT_EQ(t.campo("CODIGO_COMPENSACAO"), QVariant(q("000")));
        EXPECT_EQ(codigo(t), q("01"));
    }
    // A different bank, no bank at all, and "0331", which reads as 331 and so is not 33 despite
    // its first digits. The message does not block the choice: the payee bank is then set to 33.
    for (const QVariant& banco : {QVariant(237), QVariant(), QVariant(q("0331"))}) {
        TelaModalidade t = tela(33);
        t.registro[q("CODIGO_BANCO_FORNECEDOR")] = banco;
        escolhe(t, ComboFormaLancamento::Santander, "Crédito em Conta Corrente");
        EXPECT_EQ(t.mensagens, std::vector<QString>{mensagem}) << banco.toString().toStdString();
        EXPECT_EQ(t.campo("CODIGO_BANCO_FORNECEDOR"), QVariant(33));
    }
}

TEST(FormaLancamento, SantanderTitlePayeeBank)
{
    TelaModalidade t = tela(33);
    // The title's payee bank is copied into the row, and its name is looked up by number in
    // bancos, so 341 brings "BANCO ITAU" with it.
    t.bancoFavorecidoTitulo = 341;
    t.bancos = {{341, q("BANCO ITAU")}};
    escolhe(t, ComboFormaLancamento::Santander, "Transferências para outros bancos (DOC, TED CIP e TED STR)");
    EXPECT_EQ(t.campo("CODIGO_BANCO_FORNECEDOR"), QVariant(341));
    EXPECT_EQ(t.campo("BANCO_CREDITO"), QVariant(q("BANCO ITAU")));
    EXPECT_EQ(t.campo("CODIGO_COMPENSACAO"), QVariant(q("700")));
    // Not for item 0, not outside editing, not without a row.
    for (const auto& [edicao, texto] : {std::pair{true, "Crédito em Conta Corrente"},
                                        std::pair{false, "Crédito em Conta Poupança"}}) {
        // Each pair fails one condition only. The first edits but picks item 0, the credit within
        // the bank; the second picks another item but is not editing. In both, the title's 341
        // must not replace the 33.
        TelaModalidade u = tela(33);
        u.edicao = edicao;
        u.registro[q("CODIGO_BANCO_FORNECEDOR")] = 33;
        u.bancoFavorecidoTitulo = 341;
        escolhe(u, ComboFormaLancamento::Santander, texto);
        EXPECT_EQ(u.campo("CODIGO_BANCO_FORNECEDOR"), QVariant(33)) << texto;
    }
    TelaModalidade u = tela(33);
    // Here the title has no payee bank, so there is nothing to copy, and the 237 already in the
    // row has to stay instead of being blanked.
    u.registro[q("CODIGO_BANCO_FORNECEDOR")] = 237;
    escolhe(u, ComboFormaLancamento::Santander, "Crédito em Conta Poupança");
    EXPECT_EQ(u.campo("CODIGO_BANCO_FORNECEDOR"), QVariant(237));
}

TEST(FormaLancamento, SantanderElectronicPaymentNote)
{
    TelaModalidade t = tela(33, true);
    // The note sits on the title being edited, not in the payment row. A tribute is not an
    // electronic transfer, so it conflicts with the note and a notice appears; savings credit does
    // not conflict.
    t.tituloEditado = {{q("OBSERVACAO_PAGFOR"), q("PAGAR VIA PIX")}};
    escolhe(t, ComboFormaLancamento::Santander, "Tributo - DARF Normal");
    EXPECT_EQ(t.avisos, std::vector<QString>{AvisoObservacaoPagfor()});
    EXPECT_EQ(codigo(t), q("16"));  // the choice stands
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("20")));
    // The list keeps growing across choices, so it is emptied here to let the next check see only
    // its own notices.
    t.avisos.clear();
    escolhe(t, ComboFormaLancamento::Santander, "Crédito em Conta Poupança");
    EXPECT_TRUE(t.avisos.empty());
    t.tituloEditado.clear();
    escolhe(t, ComboFormaLancamento::Santander, "Tributo - DARF Normal");
    EXPECT_TRUE(t.avisos.empty());
}

TEST(FormaLancamento, UnibancoCitibank)
{
    TelaModalidade t = tela(409, true);
    // A new row gets the full set at once: contributor 1, purpose "6", revenue code "6106" and
    // clearing code "5". The purposes of this bank are texts of one digit.
    escolhe(t, ComboFormaLancamento::Unibanco, "Tributo - DARF Simples");
    EXPECT_EQ(codigo(t), q("05"));
    EXPECT_EQ(t.campo("TIPO_CONTRIBUINTE"), QVariant(1));
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("6")));
    EXPECT_EQ(t.campo("CODIGO_RECEITA_TRIBUTO"), QVariant(q("6106")));
    EXPECT_EQ(t.campo("CODIGO_COMPENSACAO"), QVariant(q("5")));
    escolhe(t, ComboFormaLancamento::Unibanco, "Ordem Pagamento/Cheque Administrativo");
    EXPECT_EQ(t.campo("CODIGO_BANCO_FORNECEDOR"), QVariant(409));
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("7")));
    // The contributor type was written by the tax item chosen before. An order has none, so the
    // choice must clear it and not just leave it unset.
    EXPECT_TRUE(t.campo("TIPO_CONTRIBUINTE").isNull());

    TelaModalidade c = tela(745);
    // A branch already in the row is needed by the cheque, which is collected there, and is kept.
    // Changing to a transfer removes it.
    c.registro[q("CODIGO_FILIAL")] = 12;
    escolhe(c, ComboFormaLancamento::Citibank, "Cheque administrativo");
    EXPECT_EQ(codigo(c), q("073"));
    EXPECT_EQ(c.campo("CODIGO_FILIAL"), QVariant(12));
    escolhe(c, ComboFormaLancamento::Citibank, "TED (novo)");
    EXPECT_TRUE(c.campo("CODIGO_FILIAL").isNull());
}

TEST(FormaLancamento, PagforSheets)
{
    TelaModalidade t = tela(237, true);
    escolhe(t, ComboFormaLancamento::BradescoPagfor, "TED CIP");
    EXPECT_EQ(codigo(t), q("07"));
    EXPECT_EQ(t.campo("CAMPO_LIVRE"), QVariant(q("C")));
    EXPECT_EQ(t.ativa(), q("TabSheet_doc"));
    EXPECT_FALSE(t.mostrado(q("TabDDA")));
    // This combo switches its sheets and captions by its own steps and requests no arrangement, in
    // contrast to the Bradesco CNAB 240 combo.
    EXPECT_EQ(t.configuracoes, 0);
    escolhe(t, ComboFormaLancamento::BradescoPagfor, "Rastreamento de Titulo (DDA)");
    EXPECT_EQ(t.ativa(), q("TabDDA"));
    EXPECT_TRUE(t.mostrado(q("TabDDA")));
    // Sheets are swapped, not added: choosing DDA hides the document sheet that the previous
    // choice had opened, just as that choice kept TabDDA hidden.
    EXPECT_FALSE(t.mostrado(q("TabSheet_doc")));
    EXPECT_EQ(t.legenda[q("TabDDA")], q("Rastreamento de Titulos (DDA)"));
    // With a payee bank present, choosing a third-party title also runs the exit of the bank box,
    // the same request ArranjoAbertura makes when opening such a row.
    t.registro[q("CODIGO_BANCO_FORNECEDOR")] = 1;
    escolhe(t, ComboFormaLancamento::BradescoPagfor, "Título de Terceiro (Boleto Bancário)");
    EXPECT_EQ(t.ativa(), q("TabSheet_terceiro"));
    EXPECT_EQ(t.saidas, std::vector<QString>{q("edBanco")});
    EXPECT_FALSE(t.editavel[q("DBEdit1")]);
}

TEST(FormaLancamento, Brasil)
{
    TelaModalidade t = tela(1, true);
    t.registro[q("MODALIDADE_PAGAMENTO")] = q("01");
    // An index of -1 stands for "nothing selected". The stored code survives, but the defaults of
    // a new row are still written, so the purpose becomes "20".
    t.aplica(AplicaFormaLancamentoBrasil(-1, t.contexto()));
    EXPECT_EQ(codigo(t), q("01"));  // no item, no code
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("20")));
    escolhe(t, ComboFormaLancamento::Brasil, "Tributo - DARF Simples");
    EXPECT_EQ(codigo(t), q("18"));
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("98")));
    EXPECT_EQ(t.campo("VALOR_RECEITA_BRUTA_ACUMULADA"), QVariant(0));
    // One request after two calls: AplicaFormaLancamentoBrasil writes fields only, and it is
    // PassosFormaLancamento that adds the request to arrange the screen.
    EXPECT_EQ(t.configuracoes, 1);
    escolhe(t, ComboFormaLancamento::Brasil, "Cartão Salário");
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("30")));
    escolhe(t, ComboFormaLancamento::Brasil, "OP à disposição");
    EXPECT_TRUE(t.campo("BANCO_CREDITO").isNull());
    // Another paying bank: nothing but the screen set-up.
    TelaModalidade o = tela(341);
    // Bank 341 pays here, so the Brasil defaults must not reach its row. The single step left is
    // the request to arrange the screen.
    const auto passos = PassosFormaLancamento(ComboFormaLancamento::Brasil, 0, o.contexto());
    ASSERT_EQ(passos.size(), 1u);
    EXPECT_EQ(passos[0].tipo, Passo::Tipo::ConfiguraTela);
}

TEST(FormaLancamento, SmallFieldDefaults)
{
    TelaModalidade t = tela(237);
    t.registro[q("CAMPO_LIVRE")] = q("D");
    t.aplica(SaidaHoraConsultaSaldoDoc(t.contexto()));
    // "D" is an accepted value and stays. The "X" tried next is not, and is replaced by the
    // default "C".
    EXPECT_EQ(t.campo("CAMPO_LIVRE"), QVariant(q("D")));
    EXPECT_EQ(t.focos, std::vector<QString>{q("AdrockRadioGroup2")});
    t.registro[q("CAMPO_LIVRE")] = q("X");
    t.aplica(SaidaHoraConsultaSaldoDoc(t.contexto()));
    EXPECT_EQ(t.campo("CAMPO_LIVRE"), QVariant(q("C")));

    // With no name there is nothing to default. Once a name is present, an empty person type
    // becomes "F".
    EXPECT_TRUE(SaidaNomeFavorecido(t.contexto()).empty());
    t.registro[q("RAZAO_SOCIAL_FAVORECIDO")] = q("Nome");
    t.aplica(SaidaNomeFavorecido(t.contexto()));
    EXPECT_EQ(t.campo("TIPO_PESSOA_FAVORECIDO"), QVariant(q("F")));

    t.aplica(SaidaTipoContaHsbc(t.contexto()));
    // The default is the number 20 and goes only into an empty field: the "98" set afterwards is
    // still there when the exit runs again.
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(20));
    t.registro[q("FINALIDADE_DOC")] = q("98");
    t.aplica(SaidaTipoContaHsbc(t.contexto()));
    EXPECT_EQ(t.campo("FINALIDADE_DOC"), QVariant(q("98")));

    // The second argument decides whether anything happens at all. With false the list is empty,
    // so neither the document type nor the focus moves.
    EXPECT_TRUE(SaidaTipoContaDda(t.contexto(), false).empty());
    t.aplica(SaidaTipoContaDda(t.contexto(), true));
    EXPECT_EQ(t.campo("TIPO_DOCUMENTO"), QVariant(q("01")));
    EXPECT_EQ(t.focos.back(), q("cxDBRadioGroup18"));

    TelaModalidade f = tela(1, true);
    f.registro[q("PAGAMENTO_FGTS")] = 1;
    f.aplica(MudancaPagamentoFgts(f.contexto()));
    EXPECT_EQ(f.campo("TIPO_CONTRIBUINTE"), QVariant(2));
    EXPECT_EQ(f.configuracoes, 1);
    // Outside editing the change must give no steps, since merely showing a row with the flag set
    // would otherwise write to it.
    f.edicao = false;
    EXPECT_TRUE(MudancaPagamentoFgts(f.contexto()).empty());
}

}  // namespace
}  // namespace zelva
