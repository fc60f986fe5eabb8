// The purchase-note item editor on the demo's note 6201 (November, company 2): its roundings,
// the distribution check that keeps a refused item unwritten, the item
// written back as its save statement stores it, the quantity conversion and
// the lock boxes of the tax values.
#include "purchasing/U_NotasEntradaDetalheItem.h"

#include <memory>

#include <QGroupBox>

#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "SessaoNotas.h"

namespace zelva::test {
namespace {

// Exercises the item editor on an item of note 6201, mostly by setting fields of the item's
// dataset and calling the editor's handlers directly. abre goes from the list to the detail and on
// to the editor, and leaves the item in edit. A derived fixture adds a cost distribution that is
// one cent short, for the tests of saving and closing. Refused posts and saves must end in EAbort
// with the dataset still in edit, and the table is queried to see what was written.
class DetalheItem : public SessaoNotas {
protected:
    // The item editor on the item, in edit, as the modify button opens it.
    TF_NotasEntradaDetalheItem& abre(double item)
    {
        // Company and period come before the search, because note 6201 must be in the list for
        // vaiPara to reach it.
        lista(2);
        notas->edtDataInicial->SetValue(EncodeDate(2026, 11, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 11, 30));
        notas->b_executaClick();
        vaiPara(6201);
        detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*notas);
        detalhe->AbreItens();
        EXPECT_TRUE(detalhe->Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {item})) << item;
        TF_NotasEntradaDetalheItem& editor = *detalhe->ItemEditor;
        // Main table and edit state are set before FormShow, which prepares the editor from the
        // row being edited.
        editor.MainTable = &detalhe->Q_Item_Entrada;
        detalhe->Q_Item_Entrada.Edit();
        editor.FormShow();
        return editor;
    }
    // Returns the field of the dataset that the editor works on, so a change made here is what its
    // handlers see.
    TField& item(const char* nome) { return detalhe->Q_Item_Entrada.FieldByName(QString::fromLatin1(nome)); }
    void TearDown() override
    {
        detalhe.reset();
        SessaoNotas::TearDown();
    }
    std::unique_ptr<TF_NotasEntradaDetalhe> detalhe;
};

TEST_F(DetalheItem, RoundingsOfTheDatabaseAndOfTheProgram)
{
    TF_NotasEntradaDetalheItem& editor = abre(6201);
    // Redonda takes a half away from zero: 0.125 gives 0.13 and -0.125 gives -0.13. RedondaValores
    // takes a half to the even digit: 0.125 gives 0.12, 0.135 gives 0.14 and 10.00005 gives
    // 10.0000. The value 2.675 has no exact double and lies slightly below the half, yet both must
    // give 2.68.
    struct Caso {
        double valor;
        int casas;
        double redonda, redondaValores;
    } casos[] = {{0.125, 2, 0.13, 0.12},
                 {0.135, 2, 0.14, 0.14},
                 {2.675, 2, 2.68, 2.68},
                 {-0.125, 2, -0.13, -0.12},
                 {10.00005, 4, 10.0001, 10.0000}};
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(editor.Redonda(c.valor, c.casas), c.redonda) << c.valor;
        EXPECT_DOUBLE_EQ(editor.RedondaValores(c.valor, c.casas), c.redondaValores) << c.valor;
    }
}

class DetalheItemRateio : public DetalheItem {
protected:
    void SetUp() override
    {
        // The base class opens the session first, as the statements below need it.
        DetalheItem::SetUp();
        // The two shares add up to 1000.00 + 234.55 = 1234.55 against an item of 1234.56. The '70'
        // for COFINS and the two nulls are there for the saving test, which expects other values
        // in their place.
        run(QStringLiteral(
            "UPDATE ZELVA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 WHERE "
            "ID_CATEGORIA_NOTA_ENTRADA = 1;\n"
            "UPDATE ZELVA_MAT.ITEM_ENTRADA SET VALOR_MERCADORIA = 1234.56, VALOR_IPI = 0, VALOR_TOTAL = 1234.56,\n"
            "       VALOR_UNITARIO_ITEM = 123.456, SITUACAO_TRIBUTARIA_COFINS = '70', VALOR_DESONERACAO = NULL,\n"
            "       LIBERA_QBCMONORETEN = NULL\n"
            " WHERE ID_ITEM_ENTRADA = 6201;\n"
            "INSERT INTO ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
            "       CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) VALUES (1, 6201, 9001, 2, '3.1.01', "
            "1000.00);\n"
            "INSERT INTO ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
            "       CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) VALUES (2, 6201, 9001, 2, '3.1.02', "
            "234.55);\n"));
    }
};

TEST_F(DetalheItemRateio, DistributionOffByACentKeepsTheItemUnwritten)
{
    TF_NotasEntradaDetalheItem& editor = abre(6201);
    // A change that would be visible in the table if the refused save had written anything.
    item("QUANTIDADE_CAIXA").SetAsInteger(7);
    responder.expectMessage(
        QStringLiteral("O total do rateio custo ( 1.234,55 ) não confere com o \r\nvalor da nota ( 1.234,56 ) !"));
    EXPECT_THROW(editor.B_GravaClick(), EAbort);
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT NVL(QUANTIDADE_CAIXA, 0) FROM ZELVA_MAT.ITEM_ENTRADA WHERE ID_ITEM_ENTRADA = 6201")),
              QStringLiteral("0"));
    // The row is still in edit, so the user's changes are kept and the distribution can be
    // corrected.
    EXPECT_EQ(detalhe->Q_Item_Entrada.State(), dsEdit);

    // "Sair" cannot leave it either while the distribution is off.
    responder.expectMessage(
        QStringLiteral("O total do rateio custo ( 1.234,55 ) não confere com o \r\nvalor da nota ( 1.234,56 ) !"));
    TCloseAction acao = caHide;
    // The close runs the same check as the save, so it needs its own announced message and also
    // ends in EAbort.
    EXPECT_THROW(editor.FormClose(acao), EAbort);
}

TEST_F(DetalheItemRateio, AgreeingDistributionSavesTheItemAsItsStatementStoresIt)
{
    // Adds the missing cent, 1000.00 + 234.56 = 1234.56, and does so before the editor opens.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = 234.56 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 2;\n"));
    TF_NotasEntradaDetalheItem& editor = abre(6201);
    item("QUANTIDADE_CAIXA").SetAsInteger(7);
    editor.B_GravaClick();
    // Only the 7 was typed. COFINS is stored as 50 where the table had 70, and the two columns
    // that were null are stored as 0.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT QUANTIDADE_CAIXA || '|' || SITUACAO_TRIBUTARIA_COFINS || '|' || VALOR_DESONERACAO\n"
                  "       || '|' || LIBERA_QBCMONORETEN || '|' || QUANTIDADE || '|' || APLICACAO_DIRETA\n"
                  "  FROM ZELVA_MAT.ITEM_ENTRADA WHERE ID_ITEM_ENTRADA = 6201")),
              QStringLiteral("7|50|0|0|120|0"));
    // Tells the detail that the item was really changed.
    EXPECT_TRUE(detalhe->v_ConfirmaAlteracao);
}

TEST_F(DetalheItem, PurchaseQuantityConvertsByTheUnitsFactor)
{
    TF_NotasEntradaDetalheItem& editor = abre(6201);
    // As shown: the stock quantity is left alone.
    editor.DBEdit2Enter(nullptr);
    // The handler runs without a new purchase quantity, so the stock quantity must not move from
    // 120.
    EXPECT_EQ(item("QUANTIDADE_UND").AsDecimal(), Decimal::fromInteger(120));
    item("QUANTIDADE_CONVERSAO").SetAsInteger(11);
    editor.DBEdit2Enter(nullptr);
    // The unit's factor is 12, so 11 purchased units become 11 x 12 = 132 in stock.
    EXPECT_EQ(item("QUANTIDADE_UND").AsDecimal(), Decimal::fromInteger(132));
    EXPECT_DOUBLE_EQ(editor.Qtde_Conv, 132);
    // The merchandise value follows the purchase quantity and not the stock one: 11 x 100 = 1100.
    EXPECT_EQ(item("VALOR_MERCADORIA").AsDecimal(), Decimal::fromInteger(1100));
}

TEST_F(DetalheItem, ValueBoxesFreeAndLockTheirValues)
{
    TF_NotasEntradaDetalheItem& editor = abre(6201);
    // Ticked by the user: the value may be typed and survives recomputations.
    editor.chkLiberadoICMS->click();
    // The box is ticked with click() because that emits the signal a user's click would;
    // setChecked would not emit clicked.
    EXPECT_FALSE(editor.DBEdit5->ReadOnly());
    EXPECT_EQ(item("LIBERADO_VALOR_ICMS_NFE").AsInteger(), 1);
    item("VALOR_ICMS_NFE").SetAsFloat(99);
    // The box is ticked, so the flag passed is false and the typed 99 must survive the
    // recomputation.
    editor.verifica_situacao(QStringLiteral("000"), QStringLiteral("00"), QStringLiteral("50"),
                             {.atualiza_valor_imposto = !editor.chkLiberadoICMS->isChecked()});
    EXPECT_DOUBLE_EQ(item("VALOR_ICMS_NFE").AsFloat(), 99);
    // Cleared by the user: recomputed at once and locked.
    editor.chkLiberadoICMS->click();
    // 12% of the base of 1000 takes the place of the typed 99.
    EXPECT_DOUBLE_EQ(item("VALOR_ICMS_NFE").AsFloat(), 120);
    EXPECT_TRUE(editor.DBEdit5->ReadOnly());

    // The base box unticks the value box; clearing it recomputes the base.
    editor.chkLiberadoICMS->click();
    editor.chkLiberadaBaseICMS->click();
    EXPECT_FALSE(editor.chkLiberadoICMS->isChecked());
    // A typed base of 10 is given up when the box is cleared: the base returns to 1000 and the tax
    // follows it to 120.
    item("BASE_CALCULO_ICMS").SetAsFloat(10);
    editor.chkLiberadaBaseICMS->click();
    EXPECT_DOUBLE_EQ(item("BASE_CALCULO_ICMS").AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(item("VALOR_ICMS_NFE").AsFloat(), 120);

    // Without a PIS/COFINS code neither box stays ticked.
    item("SITUACAO_TRIBUTARIA_PIS").Clear();
    // One click on the PIS box is enough to check both, as neither it nor the COFINS box may end
    // up ticked without a code.
    editor.chkLiberadoPIS->click();
    EXPECT_FALSE(editor.chkLiberadoPIS->isChecked());
    EXPECT_FALSE(editor.chkLiberadoCOFINS->isChecked());
    EXPECT_TRUE(editor.DBEdit56->ReadOnly());
    EXPECT_TRUE(editor.DBEdit57->ReadOnly());

    // No occurrence report, no relief reason, no special regime: no relief.
    item("ALIQUOTA_DESONERACAO").SetAsFloat(40);
    item("VALOR_DESONERACAO").SetAsFloat(7.2);
    // The rate of 40 and the value of 7.2 were set just before, so the zeros below come from this
    // call.
    editor.HabilitaCamposDesoneracao(editor.DBEdit25, editor.DBEdit26, 0);
    EXPECT_DOUBLE_EQ(item("ALIQUOTA_DESONERACAO").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(item("VALOR_DESONERACAO").AsFloat(), 0);
    EXPECT_FALSE(editor.DBEdit25->isEnabled());
}

TEST_F(DetalheItem, PostOfTheItemRunsTheItemChecks)
{
    // Each case breaks one rule on one item, so the message shows which check refused the post.
    struct Caso {
        const char* nome;
        const char* sql;  // the item's change
        const char* mensagem;
    } casos[] = {
        {"CFOP de saída",
         "UPDATE ZELVA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 5102 WHERE ID_ITEM_ENTRADA = 6202",
         "O CFOP informado não é de Entrada! Por favor, verifique! "},
        // On a code that defers; any other clears the deferred share when shown.
        {"diferido acima de 100", "UPDATE ZELVA_MAT.ITEM_ENTRADA SET ICMS_DIFERIDO = 120 WHERE ID_ITEM_ENTRADA = 6205",
         "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"},
        {"redução sem alíquota", "UPDATE ZELVA_MAT.ITEM_ENTRADA SET REDUCAO_ICMS = 0 WHERE ID_ITEM_ENTRADA = 6202",
         "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de "
         "Redução."},
        {"tipo de crédito que o CFOP não aceita",
         "UPDATE ZELVA_MAT.ITEM_ENTRADA SET CODIGO_TIPO_CREDITO = 102 WHERE ID_ITEM_ENTRADA = 6202",
         "Tipo de Crédito não permitido para o CFOP 1102! "},
    };
    for (const Caso& c : casos) {
        run(QString::fromUtf8(c.sql) + QStringLiteral(";\n"));
        // Drops the detail of the previous case first. abre alone would build the new one while
        // the old one still existed.
        detalhe.reset();
        // The item is read from the end of the statement: one ending in 6205 opens that item, and
        // anything else opens 6202. A new case on another item needs a change here.
        abre(QString::fromUtf8(c.sql).endsWith(QLatin1String("6205")) ? 6205 : 6202);
        item("QUANTIDADE_CAIXA").SetAsInteger(3);
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        // The post is called on the dataset and not through the save button, which shows that the
        // checks belong to the post itself.
        EXPECT_THROW(detalhe->Q_Item_Entrada.Post(), EAbort) << c.nome;
        EXPECT_EQ(detalhe->Q_Item_Entrada.State(), dsEdit) << c.nome;
        // Leaves the edit state that the refusal kept, before the table is put right and the next
        // detail is opened.
        detalhe->Q_Item_Entrada.Cancel();
        // Restores the columns the cases touch. Otherwise the outgoing CFOP 5102 of the first case
        // would still be on item 6202 when the third case opens it.
        run(
            QStringLiteral("UPDATE ZELVA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 1102, REDUCAO_ICMS = 10,\n"
                           "       CODIGO_TIPO_CREDITO = 101 WHERE ID_ITEM_ENTRADA = 6202;\n"
                           "UPDATE ZELVA_MAT.ITEM_ENTRADA SET ICMS_DIFERIDO = 100 WHERE ID_ITEM_ENTRADA = 6205;\n"));
    }
}

}  // namespace
}  // namespace zelva::test
