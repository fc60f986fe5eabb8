// The item editor's lots page on the demo's lot item 6401 (note 6401 of
// November, company 2: 5 sacks of 60 kg of salt, 300 kg in stock, against
// purchase order 2026/6401, whose item registered lots 6401 of 3 sacks and
// 6402 of 2): the lots generated once, the checks before a lot is posted,
// the lot written at once and read back from its table, a received note's
// lots, and the lots added and removed by hand.
#include "purchasing/U_NotasEntradaDetalheItem.h"

#include <memory>

#include <QPushButton>
#include <QTabWidget>

#include "frame/DatabaseRoutines.h"
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/ui/Grid.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "SessaoNotas.h"

namespace zelva::test {
namespace {

// Drives the item editor's lots page against the demo database and compares what the page shows
// with what the lot table holds. abre walks from the list of notes to the item and then to the
// lots tab, and it must run before the helpers are used because they reach everything through
// detalhe. Tests change a lot through lotes() and lote(), post it, then read it back with gravado
// and total. A message the editor is to show is announced to responder before the call that raises
// it. Refusals surface as EAbort.
class LotesItem : public SessaoNotas {
protected:
    // The item editor on item 6401, in edit as the modify button opens it,
    // on its lots page.
    TF_NotasEntradaDetalheItem& abre()
    {
        // The period is set before the search runs, since note 6401 is of November and vaiPara has
        // to find it in the list.
        lista(2);
        notas->edtDataInicial->SetValue(EncodeDate(2026, 11, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 11, 30));
        notas->b_executaClick();
        vaiPara(6401);
        // On a second call within one test the new detail is built first and the old one is
        // destroyed by the assignment, so references taken from the earlier editor are then
        // dangling.
        detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*notas);
        detalhe->AbreItens();
        // EXPECT is used because GoogleTest's ASSERT macros need a function that returns void. A
        // miss is reported but does not stop the test here.
        EXPECT_TRUE(detalhe->Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {6401}));
        TF_NotasEntradaDetalheItem& editor = *detalhe->ItemEditor;
        editor.MainTable = &detalhe->Q_Item_Entrada;
        detalhe->Q_Item_Entrada.Edit();
        editor.FormShow();
        // Changing to this tab is what loads the lots, and on an item without lots it also
        // generates them from the order's lots. It comes after FormShow, when the editor has its
        // item.
        editor.PageControl1->setCurrentWidget(editor.TabLoteValidade);
        return editor;
    }
    TQuery& lotes() { return detalhe->ItemEditor->Q_LoteValidade; }
    // Gives the field of the lot the dataset stands on, so a test first locates or appends the row
    // it means to change.
    TField& lote(const char* nome) { return lotes().FieldByName(QString::fromLatin1(nome)); }
    // The lot as its table holds it: "item|quantity|validity|number".
    QString gravado(int id)
    {
        // Reading the table and not the dataset shows whether a post was really written. NVL turns
        // a missing item into "-", so a lot without an item reads like "-|3|30/06/2028|SAL2611-A".
        // The date has an explicit format and does not depend on the session's settings.
        return value(QStringLiteral("SELECT NVL(TO_CHAR(SEQUENCIAL_ITEM_ENTRADA), '-') || '|' || QUANTIDADE || '|'\n"
                                    "       || TO_CHAR(DATA_VALIDADE, 'DD/MM/YYYY') || '|' || NUMERO_LOTE_FABRICA\n"
                                    "  FROM ZELVA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = ")
                     + QString::number(id));
    }
    // Total of the item's lots in the stock unit: 3 + 2 sacks of 60 kg give "300". The query is
    // not reopened here, so a new total after a post shows that the editor refreshed it.
    QString total() { return detalhe->ItemEditor->Q_TotalLote.FieldByName(QStringLiteral("QUANTIDADE")).AsString(); }
    void TearDown() override
    {
        // The detail was built from notas, so it is destroyed before the base class takes the
        // session down.
        detalhe.reset();
        SessaoNotas::TearDown();
    }
    std::unique_ptr<TF_NotasEntradaDetalhe> detalhe;
};

TEST_F(LotesItem, TheFirstOpeningGeneratesTheLotsAndTheNextOnesDoNot)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    ASSERT_EQ(lotes().RecordCount(), 2);
    EXPECT_EQ(gravado(6401), QStringLiteral("6401|3|30/06/2028|SAL2611-A"));
    EXPECT_EQ(gravado(6402), QStringLiteral("6401|2|31/08/2028|SAL2611-B"));
    EXPECT_EQ(total(), QStringLiteral("300"));
    EXPECT_TRUE(editor.b_ModificaLote->isEnabled());

    // A further lot of the order, registered since: the item has lots, so
    // the page no longer generates.
    run(
        QStringLiteral("INSERT INTO ZELVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_PRODUTO, QUANTIDADE,\n"
                       "       DATA_VALIDADE, NUMERO_LOTE_FABRICA, ID_ITEM_COMPRA)\n"
                       "    VALUES (6405, 9411, 1, TO_DATE('30/09/2028', 'DD/MM/YYYY'), 'SAL2611-C', 6401);\n"));
    // Going to another tab first is needed because a QTabWidget reports a change only when the
    // current page really differs.
    editor.PageControl1->setCurrentWidget(editor.TabSheet1);
    editor.PageControl1->setCurrentWidget(editor.TabLoteValidade);
    // The order now has three lots but the item keeps its two, and the new one still has no item
    // in the table.
    EXPECT_EQ(lotes().RecordCount(), 2);
    EXPECT_EQ(gravado(6405), QStringLiteral("-|1|30/09/2028|SAL2611-C"));
}

TEST_F(LotesItem, AValidityOfTodayIsRefusedAndTomorrowIsWritten)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    ASSERT_TRUE(lotes().Locate(QStringLiteral("ID_LOTE_VALIDADE"), {6401}));
    // This puts the lot in edit, which is why its date can be set without a call to Edit.
    editor.b_ModificaLoteClick();
    // The demo's current day is the boundary: 17/12/2026 is refused for being equal to it, and
    // 18/12/2026 below is accepted.
    lote("DATA_VALIDADE").SetAsDateTime(EncodeDate(2026, 12, 17));
    responder.expectMessage(QStringLiteral("Data de Validade tem que ser maior que a Data Atual !"));
    EXPECT_THROW(lotes().Post(), EAbort);
    EXPECT_EQ(gravado(6401), QStringLiteral("6401|3|30/06/2028|SAL2611-A"));
    // After a refusal the grid's focus is on the column at fault.
    EXPECT_EQ(editor.DBGrid2->FocusedColumn()->BoundFieldName(), QStringLiteral("DATA_VALIDADE"));

    // The refused post left the row in edit, so the date is corrected and posted again without a
    // new Edit.
    lote("DATA_VALIDADE").SetAsDateTime(EncodeDate(2026, 12, 18));
    lotes().Post();
    EXPECT_EQ(gravado(6401), QStringLiteral("6401|3|18/12/2026|SAL2611-A"));
    // Nothing stays cached for the item's own save to write later, as the lot went to the table
    // with its post.
    EXPECT_FALSE(lotes().UpdatesPending());
}

TEST_F(LotesItem, ALotWithoutQuantityValidityOrNumberIsNotPosted)
{
    abre();
    struct Caso {
        const char* campo;
        const char* mensagem;
    } casos[] = {{"QUANTIDADE", "Quantidade do Lote não pode ser zero! "},
                 {"DATA_VALIDADE", "Data de Validade não pode ser nula! "},
                 {"NUMERO_LOTE_FABRICA", "Número do Lote não pode ser nulo! "}};
    // Each pass empties one field of a complete lot, so only that field's check can refuse it.
    // Cancel restores the lot, otherwise the next pass would start with two empty fields.
    for (const Caso& c : casos) {
        ASSERT_TRUE(lotes().Locate(QStringLiteral("ID_LOTE_VALIDADE"), {6402}));
        lotes().Edit();
        lote(c.campo).Clear();
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(lotes().Post(), EAbort) << c.campo;
        lotes().Cancel();
    }
    lotes().Edit();
    // Zero and null are separate inputs that must give the same message; the loop covered null.
    lote("QUANTIDADE").SetAsFloat(0);
    responder.expectMessage(QStringLiteral("Quantidade do Lote não pode ser zero! "));
    EXPECT_THROW(lotes().Post(), EAbort);
    lotes().Cancel();
    EXPECT_EQ(gravado(6402), QStringLiteral("6401|2|31/08/2028|SAL2611-B"));
}

// 4 sacks beside the other lot's 2 make 360 kg on a note of 300 kg: refused
// before anything is written; 2,5 sacks (270 kg) are written.
TEST_F(LotesItem, LotsAboveTheItemsQuantityAreRefusedBeforeTheWrite)
{
    abre();
    ASSERT_TRUE(lotes().Locate(QStringLiteral("ID_LOTE_VALIDADE"), {6401}));
    lotes().Edit();
    // Only this lot is raised. The check has to add the other lot: (4 + 2) x 60 = 360, above 300,
    // though 4 sacks alone would be 240.
    lote("QUANTIDADE").SetAsFloat(4);
    responder.expectMessage(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"));
    EXPECT_THROW(lotes().Post(), EAbort);
    EXPECT_EQ(gravado(6401), QStringLiteral("6401|3|30/06/2028|SAL2611-A"));
    EXPECT_EQ(total(), QStringLiteral("300"));

    // (2.5 + 2) x 60 = 270, below the note's 300. A post refuses only an excess, because lots are
    // typed one after another; a shortage is left for the close to find.
    lote("QUANTIDADE").SetAsFloat(2.5);
    lotes().Post();
    EXPECT_EQ(gravado(6401), QStringLiteral("6401|2.5|30/06/2028|SAL2611-A"));
    EXPECT_EQ(total(), QStringLiteral("270"));
}

TEST_F(LotesItem, AReceivedNoteStoresOnlyTheValidity)
{
    // The origin is changed before abre so that the note is already a received one when the editor
    // opens on it.
    run(QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET ORIGEM = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = 6401;\n"));
    TF_NotasEntradaDetalheItem& editor = abre();
    EXPECT_FALSE(editor.b_ModificaLote->isEnabled());
    ASSERT_TRUE(lotes().Locate(QStringLiteral("ID_LOTE_VALIDADE"), {6401}));
    // The modify button is disabled, so the dataset is edited directly to show what a post stores
    // in this case.
    lotes().Edit();
    lote("QUANTIDADE").SetAsFloat(1);
    lote("NUMERO_LOTE_FABRICA").SetAsString(QStringLiteral("OUTRO"));
    lote("DATA_VALIDADE").SetAsDateTime(EncodeDate(2027, 12, 18));
    // The post raises no error and shows no message, yet the quantity 1 and the number OUTRO do
    // not reach the table; the date alone does.
    lotes().Post();
    EXPECT_EQ(gravado(6401), QStringLiteral("6401|3|18/12/2027|SAL2611-A"));
}

// The row is posted when the last column shown is left: the lot number, or
// the reference of a family whose lots carry a document and a reference.
TEST_F(LotesItem, LeavingTheLastColumnPostsTheLot)
{
    // With 0 the reference column is hidden and the lot number is the last one shown. With 1 the
    // reference follows it, so leaving the number must not post yet.
    struct Caso {
        int documentos;
        const char* deixada;
        bool grava;
    } casos[] = {{0, "NUMERO_LOTE_FABRICA", true}, {1, "NUMERO_LOTE_FABRICA", false}, {1, "REFERENCIA", true}};
    for (const Caso& c : casos) {
        // The family is updated before abre because the editor chooses its visible columns when it
        // opens.
        run(QStringLiteral("UPDATE ZELVA_MAT.FAMILIA SET LOTE_VALIDADE_COMPRA = %1 WHERE CODIGO_FAMILIA = 94;\n")
                .arg(c.documentos));
        TF_NotasEntradaDetalheItem& editor = abre();
        EXPECT_EQ(editor.DBGrid2->Columns.FindByField(QStringLiteral("REFERENCIA"))->Visible.Value(),
                  c.documentos == 1);
        ASSERT_TRUE(lotes().Locate(QStringLiteral("ID_LOTE_VALIDADE"), {6402}));
        lotes().Edit();
        lote("NUMERO_LOTE_FABRICA").SetAsString(QStringLiteral("NOVO"));
        editor.DBGrid2ColExit(*editor.DBGrid2->Columns.FindByField(QString::fromLatin1(c.deixada)));
        EXPECT_EQ(gravado(6402).endsWith(QStringLiteral("|NOVO")), c.grava) << c.documentos << " " << c.deixada;
        // A row that was not posted must still be in edit, so the user can go on to the reference.
        EXPECT_EQ(lotes().Editing(), !c.grava) << c.documentos << " " << c.deixada;
        lotes().Cancel();
        // Puts the number back after a pass that wrote it. Otherwise the second pass would find
        // NOVO from the first one in the table and take it for its own write.
        run(
            QStringLiteral("UPDATE ZELVA_MAT.LOTE_VALIDADE SET NUMERO_LOTE_FABRICA = 'SAL2611-B'"
                           " WHERE ID_LOTE_VALIDADE = 6402;\n"));
    }
}

TEST_F(LotesItem, ABlankRowAppendedIsDroppedWhenItsLastColumnIsLeft)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    lotes().Append();
    // No message is announced: the blank row is dropped by a silent EAbort, and the two stored
    // lots remain.
    EXPECT_THROW(editor.DBGrid2ColExit(*editor.DBGrid2->Columns.FindByField(QStringLiteral("NUMERO_LOTE_FABRICA"))),
                 EAbort);
    EXPECT_FALSE(lotes().Editing());
    EXPECT_EQ(lotes().RecordCount(), 2);
}

TEST_F(LotesItem, LotsAreAddedAndRemovedByHand)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    ASSERT_TRUE(lotes().Locate(QStringLiteral("ID_LOTE_VALIDADE"), {6402}));
    lotes().Edit();
    // Makes room for a new lot: 3 + 1 sacks are 240 kg, so one more sack brings the item back to
    // exactly 300.
    lote("QUANTIDADE").SetAsFloat(1);
    lotes().Post();

    editor.b_AdicionaLoteClick();
    ASSERT_EQ(lotes().State(), dsInsert);
    EXPECT_EQ(lote("DESCRICAO").AsString(), QStringLiteral("Sal refinado iodado saca 60 kg"));
    EXPECT_EQ(editor.DBGrid2->FocusedColumn()->BoundFieldName(), QStringLiteral("QUANTIDADE"));
    // The id is already set while the row is being inserted. It is kept here for finding the lot
    // in the table and, later, for removing it.
    const int novo = lote("ID_LOTE_VALIDADE").AsInteger();
    lote("QUANTIDADE").SetAsFloat(1);
    lote("DATA_VALIDADE").SetAsDateTime(EncodeDate(2028, 9, 30));
    lote("NUMERO_LOTE_FABRICA").SetAsString(QStringLiteral("SAL2612-A"));
    lotes().Post();
    // The test never set the item, so the 6401 shows that the page linked the new lot by itself.
    EXPECT_EQ(gravado(novo), QStringLiteral("6401|1|30/09/2028|SAL2612-A"));
    EXPECT_EQ(total(), QStringLiteral("300"));

    // The lot made by hand goes; the order's lot goes back to the order.
    ASSERT_TRUE(lotes().Locate(QStringLiteral("ID_LOTE_VALIDADE"), {novo}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    editor.b_ExcluiLoteClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = ")
                    + QString::number(novo)),
              QStringLiteral("0"));
    ASSERT_TRUE(lotes().Locate(QStringLiteral("ID_LOTE_VALIDADE"), {6401}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    editor.b_ExcluiLoteClick();
    // The row of an order's lot is kept with its quantity, date and number, and only its item is
    // emptied. The hand-made lot above was deleted outright.
    EXPECT_EQ(gravado(6401), QStringLiteral("-|3|30/06/2028|SAL2611-A"));
    EXPECT_EQ(lotes().RecordCount(), 1);
    // Lot 6402 is the one left, with the 1 sack it was cut to above.
    EXPECT_EQ(total(), QStringLiteral("60"));

    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrNo);
    editor.b_ExcluiLoteClick();
    EXPECT_EQ(lotes().RecordCount(), 1);
}

// The close writes a lot still being typed before it compares the totals,
// and stays open while they differ.
TEST_F(LotesItem, TheCloseWritesTheLotBeingTypedAndChecksTheTotal)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    ASSERT_TRUE(lotes().Locate(QStringLiteral("ID_LOTE_VALIDADE"), {6402}));
    lotes().Edit();
    lote("QUANTIDADE").SetAsFloat(1);
    responder.expectMessage(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
    TCloseAction acao = caHide;
    // The row is still in edit when the close begins. It is posted first, giving 3 + 1 sacks or
    // 240 kg against 300, and then the comparison aborts the close.
    EXPECT_THROW(editor.FormClose(acao), EAbort);
    // The typed lot stays written even though the close was refused.
    EXPECT_EQ(gravado(6402), QStringLiteral("6401|1|31/08/2028|SAL2611-B"));
    EXPECT_EQ(total(), QStringLiteral("240"));
}

// A lot transferred to an item lists and counts the transferred quantity.
TEST_F(LotesItem, ATransferredLotShowsTheTransferredQuantity)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    // Lot 6401 holds 3 sacks and passes 1 of them to item 6211.
    run(
        QStringLiteral("INSERT INTO ZELVA_MAT.LOTE_VALIDADE_TRANSFERENCIA (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,\n"
                       "       QUANTIDADE) VALUES (6401, 6211, 1);\n"));
    // Both queries are reopened with the other item's number, which avoids opening a second
    // editor.
    ReabreQuery(editor.Q_LoteValidade, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 6211}});
    ReabreQuery(editor.Q_TotalLote, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 6211}});
    ASSERT_EQ(lotes().RecordCount(), 1);
    EXPECT_EQ(lote("QUANTIDADE").AsDecimal(), Decimal::fromInteger(1));
    // The row still names the item that owns the lot, not the one it was transferred to.
    EXPECT_EQ(lote("SEQUENCIAL_ITEM_ENTRADA").AsString(), QStringLiteral("6401"));
    EXPECT_EQ(total(), QStringLiteral("60"));
}

}  // namespace
}  // namespace zelva::test
