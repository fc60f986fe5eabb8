// The header editor's side of a customer return (note 8901 of the
// meat-packer, its items 8901 with freight 10 and 8902 with freight 5):
// "Modifica" opens the returned item's dialog by name on the editor's own
// list, and a saved item refreshes the note from its return.
#include <QPushButton>

#include "frame/forms/DetailGridForm.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "purchasing/SessaoNotas.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva::test {
namespace {

// Works through the real browser and header editor instead of calling the rules directly. Both
// notes are redated by the script given to the base class, so that the list can find them.
class ItensDevolucaoDaNota : public SessaoNotas {
protected:
    // The return note and a note of taxes are moved into the browser's
    // December.
    ItensDevolucaoDaNota()
        : SessaoNotas(
            QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET DATA_LIVRO = TO_DATE('10/12/2026', 'DD/MM/YYYY'),\n"
                           "       DATA_ENTRADA = TO_DATE('10/12/2026', 'DD/MM/YYYY')\n"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA IN (6201, 8901);\n"))
    {}

    // The note opened from the browser; the check's answer closes it.
    void abre(double nota, const std::function<void(TF_NotasEntradaDetalhe&)>& verifica)
    {
        lista();
        vaiPara(nota);
        // The expectation has to be registered before the click, because the editor opens and
        // closes within B_AlteraClick. It answers with cancel, so what the tests read from the
        // database afterwards does not come from confirming the header.
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalhe"), [verifica](QDialog& d) {
            verifica(static_cast<TF_NotasEntradaDetalhe&>(d));
            return mrCancel;
        });
        notas->B_AlteraClick();
    }
    QString daNota(const char* coluna)
    {
        // A column name cannot be bound as a parameter, so it is pasted into the text; callers
        // pass literals.
        return value(QStringLiteral("SELECT %1 FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 8901")
                         .arg(QLatin1String(coluna)));
    }
};

TEST_F(ItensDevolucaoDaNota, ModificaSavesTheReturnedItemAndRefreshesTheNoteFromItsReturn)
{
    abre(8901, [this](TF_NotasEntradaDetalhe& e) {
        ASSERT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet4)));
        ASSERT_TRUE(e.Q_Item_Devolucao.Locate(QStringLiteral("ID_DEVOLUCAO_CLIENTE_ITEM"), {8901}));
        EXPECT_TRUE(e.b_modifica_item_devolucao->isEnabled());
        // Registered while the outer editor is open, since the item dialog is answered inside the
        // click below. Capturing e by reference works because the editor outlives that dialog.
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheItemDevolucao"), [&e](QDialog& d) {
            // Calls Edit only when the list is not yet in edit, so the test does not depend on
            // whether the opening already did it.
            if (!e.Q_Item_Devolucao.Editing())
                e.Q_Item_Devolucao.Edit();
            e.Q_Item_Devolucao.FieldByName(QStringLiteral("VALOR_FRETE")).SetAsInteger(20);
            dynamic_cast<TDetailGridForm&>(d).B_GravaClick();
            return mrOk;
        });
        e.b_modifica_item_devolucaoClick();
        // 600 + 420 of goods, 70,74 of ICMS-ST and 20 + 5 of freight.
        EXPECT_EQ(campo("VALOR_TOTAL").AsDecimal(), Decimal::fromString(u"1115.74"));
        // The refresh leaves the note itself in edit, so the user can go on changing the header.
        EXPECT_TRUE(notas->Q_Nota_Entrada.Editing());
    });
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT VALOR_FRETE FROM ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 8901")),
              QStringLiteral("20"));
    // 20 typed on item 8901 plus the 5 of item 8902.
    EXPECT_EQ(daNota("FRETE"), QStringLiteral("25"));
    EXPECT_EQ(daNota("VALOR_TOTAL"), QStringLiteral("1115.74"));
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_FRETE || '/' || VALOR_SEGURO FROM ZELVA_VEN.DEVOLUCAO_CLIENTE"
                                   " WHERE ID_DEVOLUCAO_CLIENTE = 8901")),
              QStringLiteral("25/0"));
}

TEST_F(ItensDevolucaoDaNota, ModificaOfAnEmptyReturnListDoesNothing)
{
    // The 7 is a marker: a refresh over the emptied list would replace it with a sum of no items,
    // so finding it unchanged shows that nothing ran.
    run(
        QStringLiteral("DELETE FROM ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE SEQUENCIAL_NOTA_ENTRADA = 8901;\n"
                       "UPDATE ZELVA_MAT.NOTA_ENTRADA SET FRETE = 7 WHERE SEQUENCIAL_NOTA_ENTRADA = 8901;\n"));
    abre(8901, [](TF_NotasEntradaDetalhe& e) {
        ASSERT_TRUE(e.Q_Item_Devolucao.IsEmpty());
        EXPECT_FALSE(e.b_modifica_item_devolucao->isEnabled());
        // Calls the handler despite the disabled button, so the handler's own guard is tested. No
        // item dialog is expected here.
        e.b_modifica_item_devolucaoClick();
    });
    EXPECT_EQ(daNota("FRETE"), QStringLiteral("7"));
}

TEST_F(ItensDevolucaoDaNota, TheRefreshLeavesANoteThatIsNoReturnUntouched)
{
    const QString antes = value(QStringLiteral(
        "SELECT FRETE || '/' || VALOR_TOTAL FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6201"));
    abre(6201, [this](TF_NotasEntradaDetalhe& e) {
        // Called directly on a purchase note. The stored freight and total, read before the editor
        // opened, must be the same afterwards.
        e.CalculaValores();
        EXPECT_EQ(campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 6201);
    });
    EXPECT_EQ(
        value(QStringLiteral(
            "SELECT FRETE || '/' || VALOR_TOTAL FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6201")),
        antes);
}

}  // namespace
}  // namespace zelva::test
