// The items of the demo's customer return 8901 on note 8901 of the
// meat-packer (company 89): item 8901, 25 kg of ribs at 24,00 under ICMS-ST
// "010" with a reference unit value of 25,00 and freight 10; 8902 boxed
// sausages with freight 5. The dialog recomputes the taxes only when a
// field was changed, and the return's freight and insurance are its
// items' sums, written whatever they are.
#include "purchasing/U_NotasEntradaDetalheItemDevolucao.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "SessaoNotas.h"
#include "support/DecimalTexto.h"

namespace zelva::test {
namespace {

// Holds one item of the return in edit, with the dialog on top of it. The dialog is declared last
// and so destroyed first, as it is built on the dataset and the data source declared before it.
class ItemDevolucao : public SessaoNotas {
protected:
    // Opens the item and shows the dialog in the order the dialog depends on: dataset, data
    // source, dialog, main table, edit, show. Tests may call it again in a loop to start over from
    // the stored row; that destroys the former dialog, so a reference from an earlier call must
    // not be used afterwards.
    TF_NotasEntradaDetalheItemDevolucao& abre(double id = 8901)
    {
        AbreItemDevolucao(itens, grava, id);
        fonte.SetDataSet(&itens);
        dialogo = std::make_unique<TF_NotasEntradaDetalheItemDevolucao>(itens, fonte);
        dialogo->MainTable = &itens;
        // The row is put in edit before the dialog is shown, and the tests then assign fields
        // without calling Edit themselves.
        itens.Edit();
        dialogo->FormShow();
        return *dialogo;
    }
    TField& item(const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); }
    // Delivers the focus event directly to the edit, without a window that really has the focus.
    // The exit handlers compare with the value found on entry, so a test must call this before it
    // changes the field.
    static void entra(QWidget* w)
    {
        QFocusEvent entrada(QEvent::FocusIn);
        QCoreApplication::sendEvent(w, &entrada);
    }
    // The dialog goes before the dataset it works on is closed, and the session that owns the
    // connection ends last.
    void TearDown() override
    {
        dialogo.reset();
        itens.Close();
        SessaoNotas::TearDown();
    }
    TQuery itens{database};
    TUpdateSQL grava;
    TDataSource fonte;
    std::unique_ptr<TF_NotasEntradaDetalheItemDevolucao> dialogo;
};

TEST_F(ItemDevolucao, ShowingTheItemSetsItsEditsByTheStoredSituations)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    // 25 kg at 24,00.
    EXPECT_EQ(f.lblValorTotal->text(), QStringLiteral("600,00"));
    EXPECT_FALSE(f.DBEditRedIcms->isEnabled());  // "010" reduces no base
    EXPECT_TRUE(f.DBEditAliqSt->isEnabled());
    EXPECT_FALSE(f.Edt_IcmsDiferido->isEnabled());
    EXPECT_EQ(item("DESCRICAO_SITUACAO_IPI").AsString(), QStringLiteral("Entrada não tributada"));
}

TEST_F(ItemDevolucao, OnlyAChangedFreightRecomputesTheTaxes)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    // A marker that no calculation here would give: if it is still 1 after leaving the edit, the
    // taxes were not recomputed.
    item("VALOR_ICMS_ST").SetAsDecimal(DecimalDoTexto("1"));
    entra(f.DBEditFrete);
    f.FreteSeguroExit(f.DBEditFrete);
    EXPECT_EQ(item("VALOR_ICMS_ST").AsDecimal(), DecimalDoTexto("1"));

    // Entered again so that the stored freight of 10 is the value to compare with; the order is
    // enter, change, leave.
    entra(f.DBEditFrete);
    item("VALOR_FRETE").SetAsDecimal(DecimalDoTexto("20"));
    f.FreteSeguroExit(f.DBEditFrete);
    // (600 + 20) × 1,3 = 806,00 at 18 %, less 12 % of the own 600,00.
    EXPECT_EQ(item("BASE_CALCULO_ICMS_ST").AsDecimal(), DecimalDoTexto("806"));
    // 18 % of 806,00 is 145,08, and 12 % of 600,00 is 72,00, which leaves 73,08.
    EXPECT_EQ(item("VALOR_ICMS_ST").AsDecimal(), DecimalDoTexto("73.08"));
    // The meat-packer's ICMS follows the reference value, 25 kg at 25,00.
    EXPECT_EQ(item("BASE_CALCULO_ICMS").AsDecimal(), DecimalDoTexto("625"));
    // 12 % of 625,00. The item's own ICMS uses the reference value, while the deduction in the ST
    // above uses the sale of 600,00, so the two amounts differ.
    EXPECT_EQ(item("VALOR_ICMS_NFE").AsDecimal(), DecimalDoTexto("75"));
}

TEST_F(ItemDevolucao, TheRatesAreComparedAsNumbersOnLeaving)
{
    // The rate shows "12,00" and the reduction "0,0000": typing "12" or
    // leaving an emptied reduction changes neither number.
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    // Again a marker, which has to survive both exits that follow.
    item("VALOR_ICMS_NFE").SetAsDecimal(DecimalDoTexto("1"));
    entra(f.DBEditAliqIcms);
    item("ALIQUOTA_ICMS_NFE").SetAsDecimal(DecimalDoTexto("12"));
    f.AliquotaIcmsExit(f.DBEditAliqIcms);
    entra(f.DBEditRedIcms);
    // An emptied field is null, and against the stored 0,0000 it must count as zero, not as a
    // change.
    item("REDUCAO_BASE_ICMS").Clear();
    f.ReducaoIcmsExit(f.DBEditRedIcms);
    EXPECT_EQ(item("VALOR_ICMS_NFE").AsDecimal(), DecimalDoTexto("1"));

    // Now the number really differs, 7 against 12, so leaving the edit replaces the marker.
    entra(f.DBEditAliqIcms);
    item("ALIQUOTA_ICMS_NFE").SetAsDecimal(DecimalDoTexto("7"));
    f.AliquotaIcmsExit(f.DBEditAliqIcms);
    // 7 % of the reference value's 625,00.
    EXPECT_EQ(item("VALOR_ICMS_NFE").AsDecimal(), DecimalDoTexto("43.75"));
}

TEST_F(ItemDevolucao, LeavingTheDeferralAlwaysRecomputes)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    item("VALOR_ICMS_NFE").SetAsDecimal(DecimalDoTexto("1"));
    // Called without a focus event and without any change, and still the marker gives way to 12 %
    // of 625,00. This handler makes no comparison, unlike those of freight and rates.
    f.IcmsDiferidoExit(f.Edt_IcmsDiferido);
    EXPECT_EQ(item("VALOR_ICMS_NFE").AsDecimal(), DecimalDoTexto("75"));
}

TEST_F(ItemDevolucao, TheRowCheckRefusesADeferralOutsideNoughtToAHundred)
{
    // One dialog serves the whole test: a refusal leaves the item in edit, and the next value
    // simply replaces the refused one.
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    struct Caso {
        const char* diferido;
        const char* mensagem;
    };
    for (const Caso& c :
         {Caso{"100.01", "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"},
          Caso{"-1", "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"}}) {
        item("ICMS_DIFERIDO").SetAsDecimal(DecimalDoTexto(c.diferido));
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        // A refusal is a message followed by EAbort, so the caller stops without a second message.
        EXPECT_THROW(f.VerificaItem(), EAbort) << c.diferido;
    }
    // The upper limit itself is allowed: 100 passes where 100.01 was refused.
    item("ICMS_DIFERIDO").SetAsDecimal(DecimalDoTexto("100"));
    EXPECT_NO_THROW(f.VerificaItem());
}

TEST_F(ItemDevolucao, TheRowCheckRunsTheItemEditorsChecks)
{
    // Each case spoils one field of an otherwise acceptable item and names the message that must
    // answer it.
    struct Caso {
        const char* campo;
        const char* valor;
        const char* mensagem;
    };
    for (const Caso& c : {
             Caso{"CODIGO_NATUREZA_OPERACAO", "5102", "O CFOP informado não é de Entrada! Por favor, verifique! "},
             Caso{"CODIGO_BASE_CREDITO", "99", "Base de Crédito não permitido para o CFOP 1102! "},
             Caso{"CODIGO_TIPO_CREDITO", "99", "Tipo de Crédito não permitido para o CFOP 1102! "},
             Caso{"SITUACAO_TRIBUTARIA_ICMS", "999",
                  "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"},
             Caso{"VALOR_ICMS_NFE", "0", "O valor de ICMS deve ser maior que zero. Por favor verifique!"},
             Caso{"NCM", "12345678",
                  "NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!"},
         }) {
        // The item is opened anew for each case. Otherwise the wrong value of the case before
        // would still be there and could be refused in place of the one meant.
        TF_NotasEntradaDetalheItemDevolucao& f = abre();
        // Set as text for numeric and character fields alike, which lets one table of cases hold
        // them all.
        item(c.campo).SetAsString(QString::fromLatin1(c.valor));
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(f.VerificaItem(), EAbort) << c.campo;
    }
}

TEST_F(ItemDevolucao, AnUnknownSituationIsRefusedOnItsEditWithItsPageShown)
{
    // The last two members point to members of the dialog: the exit handler to run and the page
    // that must be in front afterwards.
    struct Caso {
        const char* campo;
        const char* mensagem;
        void (TF_NotasEntradaDetalheItemDevolucao::*saida)(QObject*);
        QWidget* TF_NotasEntradaDetalheItemDevolucao::*pagina;
    };
    for (const Caso& c :
         {Caso{"SITUACAO_TRIBUTARIA_ICMS", "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!",
               &TF_NotasEntradaDetalheItemDevolucao::SitIcmsExit, &TF_NotasEntradaDetalheItemDevolucao::TabICMS},
          Caso{"SITUACAO_TRIBUTARIA_IPI", "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!",
               &TF_NotasEntradaDetalheItemDevolucao::SitIpiExit, &TF_NotasEntradaDetalheItemDevolucao::TabIPI},
          Caso{"SITUACAO_TRIBUTARIA_PIS",
               "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!",
               &TF_NotasEntradaDetalheItemDevolucao::SitPisExit, &TF_NotasEntradaDetalheItemDevolucao::TabPisCofins}}) {
        TF_NotasEntradaDetalheItemDevolucao& f = abre();
        // Starts on a page that none of the cases expects, so the check below passes only if the
        // handler changed the page.
        f.PageControl1->setCurrentWidget(f.TabICMSST);
        item(c.campo).SetAsString(QStringLiteral("97"));
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        // The parentheses are needed because a call binds more tightly than .*; the handler gets a
        // null sender, so it has to do without one.
        EXPECT_THROW((f.*c.saida)(nullptr), EAbort) << c.campo;
        EXPECT_EQ(f.PageControl1->currentWidget(), f.*c.pagina) << c.campo;
    }
}

TEST_F(ItemDevolucao, TheRowCheckTakesTheProductsKeyFromItsCode)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    // Only the key is emptied and the product's code stays, so the row check has something to find
    // the key by.
    item("SEQUENCIAL_PRODUTO").Clear();
    f.VerificaItem();
    EXPECT_EQ(item("SEQUENCIAL_PRODUTO").AsInteger(), 8901);
}

TEST_F(ItemDevolucao, AnOutgoingCfopIsRefusedOnItsEditAndLosesItsName)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    item("CODIGO_NATUREZA_OPERACAO").SetAsInteger(5102);
    responder.expectMessage(QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "));
    EXPECT_THROW(f.CFOPExit(f.DBEditCFOP), EAbort);
    // The name of the former CFOP, 1102, must not stay beside the refused code.
    EXPECT_TRUE(item("DESCRICAO_NATUREZA_OPERACAO").IsNull());
}

TEST_F(ItemDevolucao, TheCfopMustSuitTheReturningCustomersPlaceOutsideAFreightNote)
{
    // The meat-packer is in PR; its in-state CFOP 1102.
    struct Caso {
        // The state written to the customer; the item's CFOP stays 1102 throughout, so it is the
        // customer that stops suiting it.
        const char* uf;
        int frete;
        // Null where the CFOP must be accepted.
        const char* mensagem;
    };
    // SP calls for an out-of-state CFOP and EX for a foreign one, so 1102 is refused for both. The
    // last case repeats SP with the note marked as freight, and there the check does not apply.
    for (const Caso& c :
         {Caso{"SP", 0, "Não pode utilizar esta CFOP, pois não é Fora do Estado!"},
          Caso{"EX", 0, "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"}, Caso{"SP", 1, nullptr}}) {
        // Customer and note are changed before the item is opened, so the dialog finds the new
        // values whenever it reads them.
        run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET UF = '%1' WHERE CODIGO_CLIENTE = 8901;\n"
                           "UPDATE ZELVA_MAT.NOTA_ENTRADA SET EH_FRETE = %2 WHERE SEQUENCIAL_NOTA_ENTRADA = 8901;\n")
                .arg(QLatin1String(c.uf))
                .arg(c.frete));
        TF_NotasEntradaDetalheItemDevolucao& f = abre();
        if (c.mensagem) {
            responder.expectMessage(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(f.CFOPExit(f.DBEditCFOP), EAbort) << c.uf;
        } else {
            EXPECT_NO_THROW(f.CFOPExit(f.DBEditCFOP));
        }
    }
}

TEST_F(ItemDevolucao, ACfopWithoutCreditSetUpClearsBothCreditsAndStops)
{
    // Only the credit bases of the CFOP are deleted, yet the item loses its credit type as well:
    // one missing half is enough to clear both.
    run(QStringLiteral("DELETE FROM ZELVA_FIS.BASE_CREDITO_CFOP WHERE CODIGO_NATUREZA_OPERACAO = 1102;\n"));
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    responder.expectMessage(
        QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de "
                       "Operação, para o CFOP 1102! Por favor, verifique!"));
    EXPECT_THROW(f.CFOPExit(f.DBEditCFOP), EAbort);
    EXPECT_TRUE(item("CODIGO_BASE_CREDITO").IsNull());
    EXPECT_TRUE(item("CODIGO_TIPO_CREDITO").IsNull());
}

TEST_F(ItemDevolucao, ACreditBaseTheCfopDoesNotAllowIsRefusedOnItsEdit)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    item("CODIGO_BASE_CREDITO").SetAsInteger(99);
    responder.expectMessage(QStringLiteral("Base de Crédito não permitido para o CFOP 1102! "));
    EXPECT_THROW(f.BaseCreditoExit(f.DBEditBaseCredito), EAbort);
    // The same dialog goes on after the refusal: an allowed code passes and brings its
    // description.
    item("CODIGO_BASE_CREDITO").SetAsInteger(1);
    EXPECT_NO_THROW(f.BaseCreditoExit(f.DBEditBaseCredito));
    EXPECT_FALSE(item("DESCRICAO_BASE_CREDITO").AsString().isEmpty());
}

TEST_F(ItemDevolucao, AnUnknownProductIsRefusedAndCleared)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    item("CODIGO_PRODUTO").SetAsString(QStringLiteral("77777"));
    responder.expectMessage(QStringLiteral("Produto inexistente !"));
    EXPECT_THROW(f.ProdutoExit(f.DBEditProduto), EAbort);
    // The refused code is cleared, not left for the user to correct.
    EXPECT_TRUE(item("CODIGO_PRODUTO").IsNull());
    // A known code fills in the key and the description, which replace those of item 8901's
    // product.
    item("CODIGO_PRODUTO").SetAsString(QStringLiteral("8902"));
    f.ProdutoExit(f.DBEditProduto);
    EXPECT_EQ(item("SEQUENCIAL_PRODUTO").AsInteger(), 8902);
    EXPECT_EQ(item("DESCRICAO_PRODUTO").AsString(), QStringLiteral("LINGUICA TOSCANA CX 5KG"));
}

// A changed freight recomputes every group of the item.
void mudaFrete(TF_NotasEntradaDetalheItemDevolucao& f, TQuery& itens)
{
    // Sends the event itself because entra is a protected member of the fixture and this is a free
    // function.
    QFocusEvent entrada(QEvent::FocusIn);
    QCoreApplication::sendEvent(f.DBEditFrete, &entrada);
    // 11 differs from the stored freight of both items, 10 and 5, so the exit handler sees a
    // change with either.
    itens.FieldByName(QStringLiteral("VALOR_FRETE")).SetAsDecimal(DecimalDoTexto("11"));
    f.FreteSeguroExit(f.DBEditFrete);
}

TEST_F(ItemDevolucao, TheCustomersPisCofinsBenefitLowersAnUntaxedBase)
{
    // The sausages without ICMS rate: 420,00 less 1,65 % and 7,6 % of it.
    for (const auto& [beneficio, base] : {std::pair{0, "420"}, std::pair{1, "381.15"}}) {
        // With the benefit, 1,65 % of 420,00 is 6,93 and 7,6 % is 31,92; taking both off leaves
        // 381,15. The new freight of 11 does not enter this base.
        run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET BENEFICIO_PIS_COFINS = %1 WHERE CODIGO_CLIENTE = 8901;\n")
                .arg(beneficio));
        TF_NotasEntradaDetalheItemDevolucao& f = abre(8902);
        // Set before the freight is changed, as the recalculation works with the rate it finds in
        // the row.
        item("ALIQUOTA_ICMS_NFE").SetAsInteger(0);
        mudaFrete(f, itens);
        EXPECT_EQ(item("BASE_CALCULO_ICMS").AsDecimal(), DecimalDoTexto(base)) << beneficio;
    }
}

TEST_F(ItemDevolucao, AValidSuframaRegistrationKeepsTheIpiBase)
{
    // The ribs' IPI base is their net sale, 600,00, unless the customer's
    // registration is valid on the note's emission (17/11/2026).
    struct Caso {
        // This text and the date go into the statement as SQL expressions, so they carry their own
        // quotes and NULL can be given as it is.
        const char* suframa;
        const char* validade;
        const char* base;
    };
    // The emission day itself still counts as valid: a registration ending on 17/11 keeps the
    // base, one ending on 16/11 does not.
    for (const Caso& c : {Caso{"NULL", "NULL", "600"}, Caso{"'200145672'", "TO_DATE('17/11/2026', 'DD/MM/YYYY')", "1"},
                          Caso{"'200145672'", "TO_DATE('16/11/2026', 'DD/MM/YYYY')", "600"}}) {
        run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET SUFRAMA = %1, DATA_VALIDADE_SUFRAMA = %2"
                           " WHERE CODIGO_CLIENTE = 8901;\n")
                .arg(QLatin1String(c.suframa), QLatin1String(c.validade)));
        TF_NotasEntradaDetalheItemDevolucao& f = abre();
        // A marker: an expected "1" means that the recalculation left the base alone, and "600"
        // that it replaced it.
        item("BASE_CALCULO_IPI").SetAsDecimal(DecimalDoTexto("1"));
        mudaFrete(f, itens);
        EXPECT_EQ(item("BASE_CALCULO_IPI").AsDecimal(), DecimalDoTexto(c.base)) << c.validade;
    }
}

TEST_F(ItemDevolucao, TheCfopsPisRulesReachAFinalConsumerOrAProductNotExempt)
{
    // By the rules the PIS base is the ICMS base of the reference value,
    // 625,00; without them it stays at the stored 600,00.
    struct Caso {
        int isento;
        int consumidorFinal;
        const char* base;
    };
    // The product's exemption turns the rules off, and a final consumer turns them on again in
    // spite of it.
    for (const Caso& c : {Caso{0, 0, "625"}, Caso{1, 0, "600"}, Caso{1, 1, "625"}}) {
        run(QStringLiteral("UPDATE ZELVA_FIS.CLASSIFICACAO_FISCAL SET ISENCAO_PIS_COFINS = %1"
                           " WHERE ID_CLASSIFICACAO_FISCAL = 8901;\n"
                           "UPDATE ZELVA_FIN.CLIENTE SET CONSUMIDOR_FINAL = %2 WHERE CODIGO_CLIENTE = 8901;\n")
                .arg(c.isento)
                .arg(c.consumidorFinal));
        TF_NotasEntradaDetalheItemDevolucao& f = abre();
        mudaFrete(f, itens);
        EXPECT_EQ(item("BASE_CALCULO_PIS").AsDecimal(), DecimalDoTexto(c.base)) << c.isento << c.consumidorFinal;
    }
}

TEST_F(ItemDevolucao, TheReturnTakesBothSumsEvenWhenTheyFallToZero)
{
    // Stores sums that fit no item, so that both must visibly change: the freight to 10 + 5 and
    // the insurance, which no item has, down to 0.
    run(
        QStringLiteral("UPDATE ZELVA_VEN.DEVOLUCAO_CLIENTE SET VALOR_FRETE = 99, VALOR_SEGURO = 7"
                       " WHERE ID_DEVOLUCAO_CLIENTE = 8901;\n"));
    // Works on the database by the return's key; no dialog is opened in this test.
    const FreteSeguroDevolucao somas = AtualizaValorNotaDevolucao(8901);
    EXPECT_EQ(somas.frete, DecimalDoTexto("15"));
    // Joins both columns into one text, so a single query checks the pair.
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_FRETE || '/' || VALOR_SEGURO FROM ZELVA_VEN.DEVOLUCAO_CLIENTE"
                                   " WHERE ID_DEVOLUCAO_CLIENTE = 8901")),
              QStringLiteral("15/0"));
    // With no freight left on any item, the sum is zero and must still overwrite the 15 stored
    // before.
    run(QStringLiteral(
        "UPDATE ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM SET VALOR_FRETE = 0 WHERE ID_DEVOLUCAO_CLIENTE = 8901;\n"));
    (void)AtualizaValorNotaDevolucao(8901);
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_FRETE || '/' || VALOR_SEGURO FROM ZELVA_VEN.DEVOLUCAO_CLIENTE"
                                   " WHERE ID_DEVOLUCAO_CLIENTE = 8901")),
              QStringLiteral("0/0"));
}

TEST_F(ItemDevolucao, ThePackageTotalsTheNoteFromItsReturnedItems)
{
    TQuery bloco{database};
    bloco.SQL.Add(QStringLiteral("BEGIN ZELVA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA(8901, 8901); END;"));
    // The ICMS-ST is that of the ribs with their stored freight of 10: (600 + 10) × 1,3 = 793,00,
    // of which 18 % is 142,74, less 72,00, gives 70,74. The note's total is then 1020 + 70,74 + 15
    // = 1105,74.
    bloco.ExecSQL();
    // 600 + 420 of goods, 70,74 of ICMS-ST and 15 of freight.
    EXPECT_EQ(value(QStringLiteral("SELECT TOTAL_PRODUTOS || '/' || VALOR_TOTAL FROM ZELVA_MAT.NOTA_ENTRADA"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 8901")),
              QStringLiteral("1020/1105.74"));
}

}  // namespace
}  // namespace zelva::test
