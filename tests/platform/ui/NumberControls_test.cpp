// The amount edit and a grid's cells take their places from the field: 7
// for a unit value, 4 for a quantity, 2 for an amount, typed and read back
// as the decimal typed, never through a double.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The second row's unit value, 0.0000001, is the smallest step that NUMBER(15,7) can hold, so
// losing a single place would show it as zero.
const char* const kItens = R"(
CREATE TABLE ZELVA.ITEM_NOTA_T (ID NUMBER(5) PRIMARY KEY, VALOR_UNITARIO NUMBER(15,7), QUANTIDADE NUMBER(15,4),
                                VALOR NUMBER(15,2));
INSERT INTO ZELVA.ITEM_NOTA_T VALUES (1, 12.3456789, 3.5, 43.21);
INSERT INTO ZELVA.ITEM_NOTA_T VALUES (2, 0.0000001, 1000, 0);
)";

// Holds an open query over the two items and a form to type in. Members are destroyed in reverse
// order, so the form and the edits in it go before the data source and the query they are bound
// to, and the scope ends before the responder it refers to.
class NumberControls : public ::testing::Test {
protected:
    NumberControls() : db(QString::fromUtf8(kItens))
    {
        database.SetHandle(&db.connection());
        // The statement is only a comment. No test here applies the updates, so what is typed
        // stays in the query's cache and is dropped from there.
        UPD_Item.ModifySQL.Add(QStringLiteral("/* em memória */"));
        Q_Item.CachedUpdates = true;
        Q_Item.UpdateObject = &UPD_Item;
        Q_Item.SQL.Add(
            QStringLiteral("SELECT ID, VALOR_UNITARIO, QUANTIDADE, VALOR FROM ZELVA.ITEM_NOTA_T ORDER BY ID"));
        Q_Item.Open();
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(proximo);
    }

    // Makes an edit bound to one field of the current row. The form owns it through its layout,
    // though a test may delete it sooner. The window is shown and activated because the edit must
    // be able to take the focus.
    AmountEdit* edit(const char* field)
    {
        auto* e = new AmountEdit;
        form.layout()->addWidget(e);
        e->SetDataSource(&DS_Item);
        e->SetDataField(QString::fromLatin1(field));
        form.show();
        e->show();
        QApplication::setActiveWindow(&form);
        return e;
    }
    // Types as the user does, over what the edit held, and leaves it.
    void digita(QLineEdit* e, const QString& text)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, text);
        // Leaving is part of the typing: "10" in a quantity is expected as "10,0000" only once the
        // focus has gone to the next edit.
        proximo->setFocus(Qt::TabFocusReason);
    }
    TField& field(const char* name) { return Q_Item.FieldByName(QString::fromLatin1(name)); }

    test::TestDatabase db;
    TDatabase database;
    TUpdateSQL UPD_Item;
    TQuery Q_Item{database};
    TDataSource DS_Item{&Q_Item};
    QWidget form;
    QLineEdit* proximo = new QLineEdit(&form);
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

TEST_F(NumberControls, TheAmountEditTakesItsFieldsPlaces)
{
    // The typed texts show that a surplus digit is dropped, not rounded: "7,505" in an amount
    // stays "7,50" and does not become "7,51". The edit shows a decimal comma and grouping, while
    // the field's decimal is written with a point and no grouping.
    const struct {
        const char* field;
        int places;
        const char* shown;  // at the first row
        const char* typed;
        const char* kept;  // in the edit once left: a key past the places is refused
        const char* read;  // the field's decimal
    } cases[] = {
        {"VALOR_UNITARIO", 7, "12,3456789", "1.234,56789015", "1.234,5678901", "1234.5678901"},
        {"VALOR_UNITARIO", 7, "12,3456789", "0,0000005", "0,0000005", "0.0000005"},
        {"QUANTIDADE", 4, "3,5000", "2,12345", "2,1234", "2.1234"},
        {"QUANTIDADE", 4, "3,5000", "10", "10,0000", "10.0000"},
        {"VALOR", 2, "43,21", "7,505", "7,50", "7.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Drops what the case before typed and goes back to the first row. VALOR_UNITARIO comes
        // twice, and its second case expects 12,3456789 again.
        Q_Item.CancelUpdates();
        Q_Item.First();
        AmountEdit* e = edit(c.field);
        EXPECT_EQ(e->Decimals(), c.places);
        EXPECT_EQ(e->text(), QString::fromLatin1(c.shown));
        digita(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_EQ(field(c.field).AsDecimal().toString(), QString::fromLatin1(c.read)) << c.typed;
        EXPECT_EQ(e->DecimalValue()->toString(), QString::fromLatin1(c.read)) << c.typed;
        // Removes the edit from the form, so that each case has just its own edit bound to the
        // data source.
        delete e;
    }
    Q_Item.CancelUpdates();
    // No dialog was scripted, so the refused digits must not have raised one.
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// Standing alone, the edit keeps two places unless given others.
TEST_F(NumberControls, AnEditOfItsOwnKeepsThePlacesItIsGiven)
{
    AmountEdit e;
    EXPECT_EQ(e.Decimals(), 2);
    e.SetDecimals(7);
    // A value set by code is rounded to the places, unlike typed digits: the eighth digit of
    // 0.12345675 is a 5, so the seventh goes from 7 to 8.
    e.SetValue(Decimal::fromString(u"0.12345675"));
    EXPECT_EQ(e.text(), QStringLiteral("0,1234568")) << "rounded half away from zero";
    // 100 cents are 1, shown with all seven places, and must read back as the same 100 cents.
    e.SetValue(Currency::fromCents(100));
    EXPECT_EQ(e.text(), QStringLiteral("1,0000000"));
    EXPECT_EQ(e.Value(), Currency::fromCents(100));
}

// A grid's cell of a 7-place field is typed at its places and read back
// as typed.
TEST_F(NumberControls, AGridCellOfSevenPlaces)
{
    auto* grid = new TDBGrid;
    form.layout()->addWidget(grid);
    grid->SetDataSet(&Q_Item);
    grid->SetEditsByRow(true);
    form.resize(600, 200);
    form.show();
    grid->show();
    QApplication::setActiveWindow(&form);
    QAbstractItemModel* m = grid->model();
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("12,3456789"));
    EXPECT_EQ(m->index(1, 1).data().toString(), QStringLiteral("0,0000001"));

    grid->setFocus(Qt::TabFocusReason);
    // Makes the second item the query's current row as well. The field read after the typing is
    // that of the current row, so it would otherwise be the first item's.
    grid->setCurrentIndex(m->index(1, 1));
    grid->edit(grid->currentIndex());
    // The open cell editor is reached through the focus. The cast gives null for any other widget,
    // and the assertion stops the test before it is used.
    auto* editor = qobject_cast<AmountEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the cell is typed in the amount edit";
    EXPECT_EQ(editor->Decimals(), 7);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("98,76543219"));
    EXPECT_EQ(editor->text(), QStringLiteral("98,7654321")) << "the eighth place is refused";
    QTest::keyClick(editor, Qt::Key_Return);
    // A Qt delegate may queue the commit that Return asks for, so pending events are run before
    // the field is read.
    QApplication::processEvents();
    // 987654321 units at 7 places are 98.7654321, compared as a decimal so that no binary rounding
    // can hide a lost digit.
    EXPECT_EQ(field("VALOR_UNITARIO").AsDecimal(), Decimal::fromUnits(987654321, 7));
    EXPECT_EQ(m->index(1, 1).data().toString(), QStringLiteral("98,7654321"));

    // Same row, next column: QUANTIDADE must get an editor with its own places, not the 7 of the
    // cell before.
    grid->setCurrentIndex(m->index(1, 2));
    grid->edit(grid->currentIndex());
    editor = qobject_cast<AmountEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Decimals(), 4) << "a quantity's four";
    // Nothing was typed in the quantity; the edit it may have begun is abandoned.
    Q_Item.Cancel();
}

}  // namespace
}  // namespace zelva
