// The item editor's controls as the item checks and the item change reach
// them, on the demo's item 6201: the edit a refusal focuses (its tab first),
// the controls a change prepares, the item's lots, and the DIEF set-up that
// follows a change of the ST value alone.
#include "purchasing/NotasEntradaItemFluxo.h"

#include <memory>

#include <QTabWidget>

#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "SessaoNotas.h"

namespace zelva::test {
namespace {

class ItemNaTela : public SessaoNotas {
protected:
    TF_NotasEntradaDetalheItem& abre()
    {
        lista(2);
        notas->edtDataInicial->SetValue(EncodeDate(2026, 11, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 11, 30));
        notas->b_executaClick();
        vaiPara(6201);
        detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*notas);
        detalhe->AbreItens();
        EXPECT_TRUE(detalhe->Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {6201}));
        TF_NotasEntradaDetalheItem& editor = *detalhe->ItemEditor;
        editor.MainTable = &detalhe->Q_Item_Entrada;
        detalhe->Q_Item_Entrada.Edit();
        editor.FormShow();
        return editor;
    }
    TField& item(const char* nome) { return detalhe->Q_Item_Entrada.FieldByName(QString::fromLatin1(nome)); }
    void TearDown() override
    {
        // detalhe refers to *notas, so it is destroyed before the base class tears the session
        // down.
        detalhe.reset();
        SessaoNotas::TearDown();
    }
    std::unique_ptr<TF_NotasEntradaDetalhe> detalhe;
};

TEST_F(ItemNaTela, TheChecksReadTheEditorsControls)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    EditorItemTela tela(editor);
    EXPECT_EQ(tela.AliquotaIcms().Valor(), 12);
    EXPECT_EQ(tela.ValorIpi().Valor(), 100);
    EXPECT_EQ(tela.TotalLote(6201), Decimal::fromInteger(0));  // no lots
    // The first tab is brought up beforehand so that Foca has to switch to TabSheet4 by itself; a
    // control on a hidden page cannot take the focus.
    editor.PageControl2->setCurrentIndex(0);
    tela.Foca(CampoItemNota::FormatoIcmsSt);
    EXPECT_EQ(editor.PageControl2->currentWidget(), editor.TabSheet4);

    AlteracaoItemTela alteracao(editor);
    // Enabled by hand first, so that finding it disabled below is the work of PreparaAlteracao().
    // After that call DBEdit1 is read-only, while DBEdit11 and b_almoxarifado can be used.
    editor.b_fornecedor->setEnabled(true);
    alteracao.PreparaAlteracao();
    EXPECT_TRUE(editor.DBEdit1->isReadOnly());
    EXPECT_FALSE(editor.b_fornecedor->isEnabled());
    EXPECT_TRUE(editor.DBEdit11->isEnabled());
    EXPECT_TRUE(editor.b_almoxarifado->isEnabled());
}

TEST_F(ItemNaTela, OnlyAChangeOfTheStValueSetsTheDiefUpAgain)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    item("TIPO_NATUREZA").SetAsString(QStringLiteral("EI"));  // an import
    // The field gets a value and the combo is enabled so that both effects of the set-up, clearing
    // the one and disabling the other, can be seen.
    item("OPERACAO_ST_DIEF").SetAsInteger(1);
    editor.lkpcb_Dief->setEnabled(true);
    // The first argument tells which field changed. With VALOR_TOTAL the combo and the stored
    // value stay as they are; the same call with VALOR_ICMS_ST clears the value and disables the
    // combo for this import.
    ConfiguraDiefDoItem(&item("VALOR_TOTAL"), detalhe->Q_Item_Entrada, editor);
    EXPECT_TRUE(editor.lkpcb_Dief->isEnabled());
    EXPECT_FALSE(item("OPERACAO_ST_DIEF").IsNull());
    ConfiguraDiefDoItem(&item("VALOR_ICMS_ST"), detalhe->Q_Item_Entrada, editor);
    EXPECT_FALSE(editor.lkpcb_Dief->isEnabled());
    EXPECT_TRUE(item("OPERACAO_ST_DIEF").IsNull());
}

}  // namespace
}  // namespace zelva::test
