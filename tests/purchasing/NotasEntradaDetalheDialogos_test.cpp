// The header editor's buttons that open the dialogs of its lists: the
// summary tax, the other taxes and withholdings, the service items and the
// cattle-species items, each opened by name on the editor's own rows and
// saved from there.
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include "frame/forms/DetailGridForm.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "purchasing/SessaoNotas.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva::test {
namespace {

// Drives modal dialogs from a test: the answer to a dialog is registered with the responder first,
// and the click that opens it comes after. abre does this for the note's editor, and gravaEm does
// it for a dialog opened from inside that editor.
class DialogosDaNota : public SessaoNotas {
protected:
    // The demo's notes of taxes and of free-text items are moved into the
    // browser's December.
    DialogosDaNota()
        : SessaoNotas(
            QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET DATA_LIVRO = TO_DATE('10/12/2026', 'DD/MM/YYYY'),\n"
                           "       DATA_EMISSAO = TO_DATE('10/12/2026', 'DD/MM/YYYY'),\n"
                           "       DATA_ENTRADA = TO_DATE('10/12/2026', 'DD/MM/YYYY')\n"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA IN (6201, 6211, 6801);\n"))
    {}

    // The note opened from the browser; the check's answer closes it.
    void abre(double nota, const std::function<void(TF_NotasEntradaDetalhe&)>& verifica)
    {
        // The list must be loaded before vaiPara can stand on the note, because the browser's
        // modify button works on the current row.
        lista();
        vaiPara(nota);
        // verifica is captured by copy, so the answer stays valid until the dialog runs it. A
        // failed ASSERT inside it only leaves verifica: the editor is still closed and the checks
        // after abre still run.
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalhe"), [verifica](QDialog& d) {
            verifica(static_cast<TF_NotasEntradaDetalhe&>(d));
            return mrCancel;
        });
        // The editor is shown, checked and closed inside this call; when it returns, the tables
        // can be queried.
        notas->B_AlteraClick();
    }
    // The dialog's expected show, the change made in it and its save.
    void gravaEm(const char* dialogo, const std::function<void(QDialog&)>& altera)
    {
        // Only registers the answer; nothing is changed until the caller clicks the button that
        // opens the dialog. altera is copied because the lambda passed in is gone by then.
        responder.expectForm(QString::fromLatin1(dialogo), [altera](QDialog& d) {
            altera(d);
            // The cast to a reference throws if the dialog is not a detail form, so a wrong dialog
            // cannot pass unnoticed.
            dynamic_cast<TDetailGridForm&>(d).Grava();
            return mrOk;
        });
    }
    static void defineCampo(TQuery& linha, const char* campo, const QVariant& valor)
    {
        // Edit is called only when the row is not being edited yet, so several calls in a row
        // build up one pending change.
        if (!linha.Editing())
            linha.Edit();
        linha.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }
};

// The change is typed into the editor's own query while the dialog is open, saved by the dialog,
// and then looked for in two places: the editor's flag and the stored row.
TEST_F(DialogosDaNota, ModificaOfTheSummaryWritesTheAnnotationAndMarksTheTaxesChanged)
{
    abre(6201, [this](TF_NotasEntradaDetalhe& e) {
        ASSERT_TRUE(e.b_update_tributacao->isEnabled());
        // The dialog works on the current row of the grid's query, so the row is chosen before the
        // click.
        e.Q_Grid_Tributacao.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), {901});
        gravaEm("F_NotasEntradaDetalheTributacao", [&e](QDialog&) {
            defineCampo(e.Q_Grid_Tributacao, "OBSERVACOES", QStringLiteral("Conferido com o DANFE"));
        });
        e.b_update_tributacaoClick();
        EXPECT_TRUE(e.alterou_tributacao);
    });
    // Read after the editor was closed with Cancel: the dialog's save does not depend on the
    // editor's own.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT OBSERVACOES FROM ZELVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = 901")),
              QStringLiteral("Conferido com o DANFE"));
}

// One handler serves both buttons and tells them apart by the sender it is given: first the modify
// button on the existing row, then the add button for a new one.
TEST_F(DialogosDaNota, TheOtherTaxesAreAddedAndChangedWithEveryColumnOfTheirDialog)
{
    // The transfer category debits an account: its notes show their other
    // taxes.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTA_DEBITO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 7;\n"));
    abre(6211, [this](TF_NotasEntradaDetalhe& e) {
        // The page is brought to the front first, because Qt hides the pages that are not current
        // and isVisibleTo would be false for a group on one of them.
        e.PageControl1->setCurrentWidget(e.TabSheet3);
        ASSERT_TRUE(e.GrOutrosImpostos->isVisibleTo(&e));
        ASSERT_TRUE(e.b_modifica_outros_impostos->isEnabled());
        // The description belongs to the retention code, so the list must bring more than the code
        // alone.
        EXPECT_EQ(e.Q_Outra_Tributacao.FieldByName(QStringLiteral("DESCRICAO_CODIGO_RETENCAO")).AsString().isEmpty(),
                  false);
        gravaEm("F_NotasEntradaDetalheOutraTributacao",
                [&e](QDialog&) { defineCampo(e.Q_Outra_Tributacao, "ALIQUOTA", 2); });
        e.b_adiciona_outros_impostosClick(e.b_modifica_outros_impostos);

        gravaEm("F_NotasEntradaDetalheOutraTributacao", [&e](QDialog&) {
            TQuery& q = e.Q_Outra_Tributacao;
            // The test has not set this column yet: a new row starts with it at 1.
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESTACADO")).AsInteger(), 1);
            // The figures agree with each other: 1.5% of a base of 100 is a tax of 1.50.
            defineCampo(q, "CODIGO_TIPO_IMPOSTO", 5);
            defineCampo(q, "CODIGO_NATUREZA_OPERACAO", 1152);
            defineCampo(q, "CODIGO_RETENCAO", QStringLiteral("1708"));
            defineCampo(q, "BASE_CALCULO", 100);
            defineCampo(q, "ALIQUOTA", 1.5);
            defineCampo(q, "IMPOSTO_CREDITADO", 1.5);
        });
        e.b_adiciona_outros_impostosClick(e.b_adiciona_outros_impostos);
        // The existing row was changed in place and one was added, so the list holds two.
        EXPECT_EQ(e.Q_Outra_Tributacao.RecordCount(), 2);
    });
    // The rate is now 2, and the other two columns must still hold their values after the save.
    EXPECT_EQ(value(QStringLiteral("SELECT ALIQUOTA || '|' || CODIGO_NATUREZA_OPERACAO || '|' || ID_TIPO_RETENCAO_IRRF"
                                   "  FROM ZELVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = 911")),
              QStringLiteral("2|1152|1"));
    // The new row's key is not known to the test, so it is found as the type 5 row of the note
    // that is not 911. ID_TIPO_RETENCAO_IRRF and ORIGEM were not typed in the dialog: the
    // retention code "1708" has to end up as id 1, and the origin as "M".
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT DESTACADO || '|' || CODIGO_NATUREZA_OPERACAO || '|' || ID_TIPO_RETENCAO_IRRF || '|' || ORIGEM"
                  "  FROM ZELVA_MAT.TRIBUTACAO_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = 6211 AND SEQUENCIAL_TRIBUTACAO_ENTRADA <> 911"
                  "   AND CODIGO_TIPO_IMPOSTO = 5")),
              QStringLiteral("1|1152|1|M"));
}

// The save has two effects to check: the weight in the item's table and the note's taxes, first in
// the open editor and then in the database.
TEST_F(DialogosDaNota, ModificaOfAServiceItemSavesItAndMakesTheNotesTaxesAnew)
{
    // Takes the note's species items away, so the service items are the ones left when the taxes
    // are made.
    run(QStringLiteral("DELETE FROM ZELVA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = 6801;\n"));
    abre(6801, [this](TF_NotasEntradaDetalhe& e) {
        ASSERT_FALSE(e.Q_ItemNotaServico.IsEmpty());
        EXPECT_FALSE(e.Q_ItemNotaServico.FieldByName(QStringLiteral("NOME_NATUREZA_OPERACAO")).AsString().isEmpty());
        gravaEm("F_NotasEntradaDetalheItemNota", [&e](QDialog& d) {
            // The dialog also protects its first field when an existing item is modified.
            EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("DBEdit1"))->isEnabled());
            defineCampo(e.Q_ItemNotaServico, "PESO", 12500);
        });
        e.SpeedButton2Click();
        // Checked while the editor is still open, so the grid itself has to show the new taxes.
        EXPECT_FALSE(e.Q_Grid_Tributacao.IsEmpty());
    });
    EXPECT_EQ(
        value(QStringLiteral("SELECT PESO FROM ZELVA_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = 6801")),
        QStringLiteral("12500"));
    // Only the presence of tax rows is required; their number is left open.
    EXPECT_NE(
        value(QStringLiteral("SELECT COUNT(1) FROM ZELVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6801")),
        QStringLiteral("0"));
}

// The taxes are made anew inside the service item's save: when they fail,
// the item is not saved either.
TEST_F(DialogosDaNota, AServiceItemWhoseTaxesFailIsNotSaved)
{
    run(QStringLiteral("DELETE FROM ZELVA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = 6801;\n"));
    abre(6801, [this](TF_NotasEntradaDetalhe& e) {
        // A company the package does not know, as the header holds it.
        defineCampo(notas->Q_Nota_Entrada, "CODIGO_EMPRESA", 99);
        // gravaEm is not used because it would let the failure of Grava escape. Here the exception
        // is caught inside the dialog's answer, and the dialog then closes with Cancel.
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheItemNota"), [&e](QDialog& d) {
            defineCampo(e.Q_ItemNotaServico, "PESO", 12500);
            EXPECT_THROW(dynamic_cast<TDetailGridForm&>(d).Grava(), EDatabaseError);
            return mrCancel;
        });
        e.SpeedButton2Click();
        // Company 99 exists only in the header's pending edit; it is dropped here so that it never
        // reaches the note.
        notas->Q_Nota_Entrada.Cancel();
    });
    // 12000 is the weight from before the dialog: the 12500 must not survive the failed save.
    EXPECT_EQ(
        value(QStringLiteral("SELECT PESO FROM ZELVA_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = 6801")),
        QStringLiteral("12000"));
}

// Unlike the service item tests, this one keeps the note's species items, since one of them is
// what the dialog changes.
TEST_F(DialogosDaNota, ModificaOfASpeciesItemSavesItInItsDialog)
{
    abre(6801, [this](TF_NotasEntradaDetalhe& e) {
        ASSERT_FALSE(e.Q_ItemEspecieNota.IsEmpty());
        EXPECT_EQ(e.Q_ItemEspecieNota.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Boi gordo"));
        // The answer is registered before the button is pressed, and the change goes to the row
        // the editor stands on.
        gravaEm("F_NotasEntradaDetalheItemEspecie",
                [&e](QDialog&) { defineCampo(e.Q_ItemEspecieNota, "QUANTIDADE", 11); });
        e.SpeedButton3Click();
    });
    // The item is read by its own key, 6811, not by that of the note.
    EXPECT_EQ(
        value(QStringLiteral("SELECT QUANTIDADE FROM ZELVA_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = 6811")),
        QStringLiteral("11"));
}

// Leaving the discount field with a new discount on a note whose taxes were
// changed by hand asks first; "No" gives the note its discount back, and
// leaving the field again asks nothing.
TEST_F(DialogosDaNota, ANewDiscountOverHandChangedTaxesIsAskedForOnce)
{
    // Marks an item's taxes as changed by hand, which is what makes the editor ask. It is stored
    // before the note is opened.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 6201;\n"));
    abre(6201, [this](TF_NotasEntradaDetalhe& e) {
        TQuery& nota = notas->Q_Nota_Entrada;
        // Kept before the new value is typed, to compare with what "No" gives back.
        const Currency antes = nota.FieldByName(QStringLiteral("DESCONTOS")).AsCurrency();
        defineCampo(nota, "DESCONTOS", 50);
        responder.expectMessage(
            QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as "
                           "tributações serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?"),
            mrNo);
        // The exit handler is called directly, since no focus moves in the test.
        e.DBEdit_DescontosExit(nullptr);
        EXPECT_EQ(nota.FieldByName(QStringLiteral("DESCONTOS")).AsCurrency(), antes);
        // The field holds its old discount again, so there is no new value to ask about, and no
        // answer is registered for a second question.
        e.DBEdit_DescontosExit(nullptr);
    });
}

}  // namespace
}  // namespace zelva::test
