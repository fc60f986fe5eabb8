/*
 * Drives data-bound widgets with focus changes and key presses over a small table, checking what
 * they show and what reaches their field. The fixture opens the queries; place() binds a control
 * to the current row, digita() or escolhe() plays the user, sai() moves the focus away so the
 * control hands over its value, and shown() reads the widget back. Edits stay in the query's
 * cache, so looping tests drop them between cases. Expected dialogs are scripted before the step
 * that raises them. Many tests reopen the query on an unchanged row, to see whether a control
 * notices that it no longer shows its field.
 */
#include "platform/ui/DataControls.h"

#include <functional>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Row 1 fills each column; row 2 leaves OBS, DT, VALOR, QTD and CEP null, so moving to it shows
// how a control displays null. Both BANCO values, 237 and 1, are keys in BANCO_T, and 341 is there
// for code to write. Changing these values breaks expectations throughout the tests below.
const char* const kCadastro =
    "CREATE TABLE ZELVA.CADASTRO_T (CD NUMBER(5) PRIMARY KEY, SIGLA VARCHAR2(6), OBS VARCHAR2(200),\n"
    "    ATIVO VARCHAR2(5), FLAG NUMBER(1), UF VARCHAR2(2), BANCO NUMBER(5), TIPO VARCHAR2(1), DT DATE,\n"
    "    VALOR NUMBER(15,2), QTD NUMBER(5), CEP VARCHAR2(9));\n"
    "INSERT INTO ZELVA.CADASTRO_T VALUES (1, 'UN', 'primeira', 'True', 1, 'SP', 237, 'F',\n"
    "    TO_DATE('10/01/2024','DD/MM/YYYY'), 24018.95, 12, '01310-100');\n"
    "INSERT INTO ZELVA.CADASTRO_T VALUES (2, 'KG', NULL, 'False', 0, 'RJ', 1, 'J', NULL, NULL, NULL, NULL);\n"
    "CREATE TABLE ZELVA.BANCO_T (COD NUMBER(5), NOME VARCHAR2(30));\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (1, 'Banco do Brasil');\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (237, 'Bradesco');\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (341, 'Itaú');\n";

// A form holding the control under test and a plain edit to move on to,
// over the first row of the table; changes stay in the query's cache.
class DataControls : public ::testing::Test {
public:
    // The database gets its connection before either query opens. Both queries are open before any
    // control exists, so a control shows its value as soon as place() binds it. The script is read
    // as UTF-8 because a bank name has an accent.
    DataControls() : db(QString::fromUtf8(kCadastro))
    {
        database.SetHandle(&db.connection());
        // The update statements hold nothing but an SQL comment: no test here asks for the cache
        // to be applied to the table.
        UPD_Cadastro.ModifySQL.Add(QStringLiteral("/* em memória */"));
        UPD_Cadastro.InsertSQL.Add(QStringLiteral("/* em memória */"));
        Q_Cadastro.CachedUpdates = true;
        Q_Cadastro.UpdateObject = &UPD_Cadastro;
        Q_Cadastro.SQL.Add(QStringLiteral("SELECT * FROM ZELVA.CADASTRO_T ORDER BY CD"));
        Q_Cadastro.Open();
        Q_Banco.SQL.Add(QStringLiteral("SELECT COD, NOME FROM ZELVA.BANCO_T ORDER BY COD"));
        Q_Banco.Open();
        new QVBoxLayout(&form);
        form.layout()->addWidget(proximo);
    }

    // Puts the control on the form, shown and active, so that focus moves
    // between controls as the user moves it.
    template <class Control>
    Control* place(Control* control, const QString& field)
    {
        // The layout makes the form the control's parent, so a control that a test does not delete
        // goes with the form. The field is named after the source is set, and the query is already
        // open, so the field's value can be read from the control right after this returns.
        form.layout()->addWidget(control);
        control->SetDataSource(&DS_Cadastro);
        control->SetDataField(field);
        form.show();
        control->show();
        // Qt gives the keyboard focus to a widget of the active window. Without this line
        // hasFocus() would stay false, and the tests that depend on entering or leaving a control
        // would not exercise it.
        QApplication::setActiveWindow(&form);
        return control;
    }
    // Looks the field up by name at each call, so a test holds no field across a reopening.
    TField& field(const char* name) { return Q_Cadastro.FieldByName(QString::fromLatin1(name)); }
    // Leaving is what makes a control write its typed text into the field and run OnExit, so tests
    // call this before reading the field. When the value is refused, the focus is back in the
    // control once this returns.
    void sai() { proximo->setFocus(Qt::TabFocusReason); }

    // The order of these members matters. They are built downwards: the database before its
    // queries, the queries before their sources, the form before the edit placed on it, the
    // responder before the scope that installs it. They are destroyed upwards, so the form and the
    // controls left on it go while the data sources and queries they are bound to still exist.
    test::TestDatabase db;
    TDatabase database;
    TUpdateSQL UPD_Cadastro;
    TQuery Q_Cadastro{database};
    TQuery Q_Banco{database};
    TDataSource DS_Cadastro{&Q_Cadastro};
    TDataSource DS_Banco{&Q_Banco};
    QWidget form;
    QLineEdit* proximo = new QLineEdit(&form);
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

// What a control shows, whatever its kind.
QString shown(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    // Trimmed, so a spin box showing nothing but spaces compares equal to the empty text.
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->text().trimmed();
    // ItemIndex is -1 when no button is checked, and Button must not be asked for that index. The
    // null string returned then compares equal to an empty one.
    if (auto* r = dynamic_cast<TDBRadioGroup*>(w))
        return r->ItemIndex() >= 0 ? r->Button(r->ItemIndex())->text() : QString();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    // Matches no expected text, so a widget kind not handled above fails its comparison instead of
    // passing as blank.
    return QStringLiteral("?");
}

// Types into a line-like control as the user does: everything it held
// selected first, so the text replaces it.
void digita(QWidget* w, const QString& text)
{
    // The focus comes first because entering a control can change the text it shows, and the
    // selection must cover that text. An empty text types nothing and leaves the old content
    // standing, so tests that empty a control press Delete instead.
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, text);
}

// A click on a radio button, which takes the focus as a user's click does.
void escolhe(TDBRadioGroup* group, int index)
{
    // click() alone does not move the focus. The button takes it, not the group, so a later sai()
    // counts as leaving the group.
    group->Button(index)->setFocus(Qt::MouseFocusReason);
    group->Button(index)->click();
}

// each kind: code writes, the user types, Cancel

TEST_F(DataControls, EachKindShowsWhatCodeWritesTakesWhatTheUserTypesAndComesBackOnCancel)
{
    // One row per kind of control. The field's value is compared through AsString, which is not
    // the text on screen: "1.500,25" typed into a currency edit becomes "1500.25", and "7,5"
    // becomes "7.50". The texts shown must be those of row 1, to which each round comes back.
    struct Case {
        const char* kind;
        std::function<QWidget*(DataControls&)> make;
        const char* shownAtFirst;
        const char* fieldName;
        QVariant written;         // set by code
        const char* shownWritten;
        std::function<void(QWidget*)> user;
        const char* fieldAfterUser;  // AsString
    };
    // clang-format off
    const Case cases[] = {
        {"TDBEdit", [](DataControls& t) { return t.place(new TDBEdit, QStringLiteral("SIGLA")); }, "UN", "SIGLA",
         QStringLiteral("CX"), "CX", [](QWidget* w) { digita(w, QStringLiteral("pc")); }, "pc"},
        {"TDBMaskEdit",
         [](DataControls& t) {
             // The mask is given before binding, so the first show already goes through it. Typing
             // the eight digits 70040900 fills the places around the dash and stores "70040-900".
             auto* edit = new TDBMaskEdit;
             edit->SetEditMask(QStringLiteral("99999-999"));
             return t.place(edit, QStringLiteral("CEP"));
         },
         "01310-100", "CEP", QStringLiteral("20040-002"), "20040-002",
         [](QWidget* w) { digita(w, QStringLiteral("70040900")); }, "70040-900"},
        {"TDBMemo", [](DataControls& t) { return t.place(new TDBMemo, QStringLiteral("OBS")); }, "primeira", "OBS",
         QStringLiteral("duas\nlinhas"), "duas\nlinhas",
         [](QWidget* w) {
             // The cursor goes to the end with nothing selected, so the typing adds to the text:
             // "primeira" becomes "primeira linha".
             w->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClicks(w, QStringLiteral(" linha"));
         },
         "primeira linha"},
        {"TDBCheckBox", [](DataControls& t) { return t.place(new TDBCheckBox, QStringLiteral("ATIVO")); }, "[x]", "ATIVO",
         QStringLiteral("False"), "[ ]",
         [](QWidget* w) {
             w->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w, Qt::Key_Space);
         },
         "False"},
        {"TDBComboBox",
         [](DataControls& t) {
             auto* combo = new TDBComboBox;
             combo->SetItems({QStringLiteral("SP"), QStringLiteral("RJ"), QStringLiteral("MG")});
             return t.place(combo, QStringLiteral("UF"));
         },
         "SP", "UF", QStringLiteral("MG"), "MG", [](QWidget* w) { digita(w, QStringLiteral("BA")); }, "BA"},
        {"TDBComboBox, items standing for values",
         [](DataControls& t) {
             // Items and values pair up by position: SP is shown as "São Paulo", and one step down
             // picks "Rio de Janeiro", which writes RJ and not the item's text.
             auto* combo = new TDBComboBox;
             combo->SetStyle(csDropDownList);
             combo->SetItems({QStringLiteral("São Paulo"), QStringLiteral("Rio de Janeiro"), QStringLiteral("Minas Gerais")});
             combo->SetValues({QStringLiteral("SP"), QStringLiteral("RJ"), QStringLiteral("MG")});
             return t.place(combo, QStringLiteral("UF"));
         },
         "São Paulo", "UF", QStringLiteral("MG"), "Minas Gerais",
         [](QWidget* w) {
             w->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w, Qt::Key_Down);
         },
         "RJ"},
        {"TDBComboBox, an item's text typed",
         [](DataControls& t) {
             // Typing an item's text writes that item's value, here MG. The reverse has no pair:
             // BA written by code is not among the values, so it is shown as it stands.
             auto* combo = new TDBComboBox;
             combo->SetItems({QStringLiteral("São Paulo"), QStringLiteral("Minas Gerais")});
             combo->SetValues({QStringLiteral("SP"), QStringLiteral("MG")});
             return t.place(combo, QStringLiteral("UF"));
         },
         "São Paulo", "UF", QStringLiteral("BA"), "BA", [](QWidget* w) { digita(w, QStringLiteral("Minas Gerais")); },
         "MG"},
        {"TDBLookupComboBox",
         [](DataControls& t) {
             // The list is ordered by COD, so 237 is the second of three items; one step up
             // reaches "Banco do Brasil", and its key 1 goes into the field, not its name.
             auto* combo = new TDBLookupComboBox;
             combo->SetListSource(&t.DS_Banco);
             combo->SetKeyField(QStringLiteral("COD"));
             combo->SetListField(QStringLiteral("NOME"));
             return t.place(combo, QStringLiteral("BANCO"));
         },
         "Bradesco", "BANCO", QVariant(341), "Itaú",
         [](QWidget* w) {
             w->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w, Qt::Key_Up);
         },
         "1"},
        {"TDBRadioGroup",
         [](DataControls& t) {
             auto* group = new TDBRadioGroup;
             group->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica"), QStringLiteral("Estrangeira")});
             group->SetValues({QStringLiteral("F"), QStringLiteral("J"), QStringLiteral("E")});
             return t.place(group, QStringLiteral("TIPO"));
         },
         "Física", "TIPO", QStringLiteral("J"), "Jurídica",
         [](QWidget* w) { escolhe(static_cast<TDBRadioGroup*>(w), 2); }, "E"},
        {"DateEdit", [](DataControls& t) { return t.place(new DateEdit, QStringLiteral("DT")); }, "10/01/2024", "DT",
         QDate(2026, 12, 24), "24/12/2026", [](QWidget* w) { digita(w, QStringLiteral("05032025")); }, "05/03/2025"},
        {"TcxDBCurrencyEdit", [](DataControls& t) { return t.place(new TcxDBCurrencyEdit, QStringLiteral("VALOR")); },
         "24.018,95", "VALOR", QVariant(1234.5), "1.234,50", [](QWidget* w) { digita(w, QStringLiteral("1.500,25")); },
         "1500.25"},
        {"TcxDBCalcEdit", [](DataControls& t) { return t.place(new TcxDBCalcEdit, QStringLiteral("VALOR")); },
         "24.018,95", "VALOR", QVariant(0.1), "0,10", [](QWidget* w) { digita(w, QStringLiteral("7,5")); }, "7.50"},
        {"TcxDBSpinEdit", [](DataControls& t) { return t.place(new TcxDBSpinEdit, QStringLiteral("QTD")); }, "12", "QTD",
         QVariant(40), "40", [](QWidget* w) { digita(w, QStringLiteral("7")); }, "7"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Posted changes of the previous case are still in the cache. Dropping them and going to
        // the first row gives each case the values of the script again.
        Q_Cadastro.CancelUpdates();
        Q_Cadastro.First();
        QWidget* w = c.make(*this);
        const QString fieldName = QString::fromLatin1(c.fieldName);
        EXPECT_EQ(shown(w), QString::fromUtf8(c.shownAtFirst)) << c.kind;

        // The focus is not in the control here, so the field's new value must appear at once, and
        // Cancel must bring the old one back without any reopening.
        Q_Cadastro.Edit();
        Q_Cadastro.FieldByName(fieldName).SetValue(c.written);
        EXPECT_EQ(shown(w), QString::fromUtf8(c.shownWritten)) << c.kind << ": code wrote";
        Q_Cadastro.Cancel();
        EXPECT_EQ(shown(w), QString::fromUtf8(c.shownAtFirst)) << c.kind << ": cancelled";

        c.user(w);
        // The test did not call Edit this time: the control must have started the edit itself,
        // before its value reached the field.
        EXPECT_EQ(Q_Cadastro.State(), dsEdit) << c.kind << ": the first key edits";
        sai();
        EXPECT_EQ(Q_Cadastro.FieldByName(fieldName).AsString(), QString::fromUtf8(c.fieldAfterUser))
            << c.kind << ": left the control";
        Q_Cadastro.Cancel();
        EXPECT_EQ(shown(w), QString::fromUtf8(c.shownAtFirst)) << c.kind << ": cancelled after typing";

        // Posting hands over what is typed, focus still in the control.
        c.user(w);
        Q_Cadastro.Post();
        EXPECT_EQ(Q_Cadastro.FieldByName(fieldName).AsString(), QString::fromUtf8(c.fieldAfterUser))
            << c.kind << ": posted";
        // The focus returns to the plain edit, so the next case does not begin with it in a
        // control about to be deleted.
        sai();
        delete w;
        // Nothing was scripted, so a dialog raised anywhere in the round shows up as a problem
        // here.
        EXPECT_TRUE(responder.verify()) << c.kind << ": " << responder.problems().toStdString();
    }
}

// The edit shows what code writes into its field, not what was typed
// before.
TEST_F(DataControls, CodeWritingTheFieldReplacesWhatWasTyped)
{
    auto* sigla = place(new TDBEdit, QStringLiteral("SIGLA"));
    digita(sigla, QStringLiteral("cx"));
    // The typed "cx" is still waiting in the edit when code writes the field. The edit must drop
    // it and its modified mark; otherwise leaving would write "cx" back over "CX".
    field("SIGLA").SetAsString(QStringLiteral("CX"));
    EXPECT_EQ(sigla->text(), QStringLiteral("CX"));
    EXPECT_FALSE(sigla->Modified());
    sai();
    EXPECT_EQ(field("SIGLA").AsString(), QStringLiteral("CX"));
}

TEST_F(DataControls, ScrollAndReopenShowTheCurrentRow)
{
    auto* sigla = place(new TDBEdit, QStringLiteral("SIGLA"));
    auto* texto = place(new TDBText, QStringLiteral("SIGLA"));
    Q_Cadastro.Next();
    EXPECT_EQ(sigla->text(), QStringLiteral("KG"));
    EXPECT_EQ(texto->text(), QStringLiteral("KG"));
    // A closed query leaves a control nothing to show, so it must go blank rather than keep "KG".
    // Opening again starts at the first row, hence "UN".
    Q_Cadastro.Close();
    EXPECT_EQ(sigla->text(), QString());
    EXPECT_EQ(texto->text(), QString());
    Q_Cadastro.Open();
    EXPECT_EQ(sigla->text(), QStringLiteral("UN"));
    // A disabled source blanks its controls although the query stays open, and enabling it again
    // shows the row without a reopening.
    DS_Cadastro.SetEnabled(false);
    EXPECT_EQ(sigla->text(), QString());
    DS_Cadastro.SetEnabled(true);
    EXPECT_EQ(texto->text(), QStringLiteral("UN"));
}

// A control the user typed into shows its field again when the query opens
// again on the same value: what it held is not what it showed.
TEST_F(DataControls, ReopeningOnTheSameValueShowsItOverWhatWasTyped)
{
    const struct {
        const char* kind;
        std::function<QWidget*(DataControls&)> make;
        std::function<void(QWidget*)> user;
        const char* shown;
    } cases[] = {
        {"DateEdit, its day erased", [](DataControls& t) { return t.place(new DateEdit, QStringLiteral("DT")); },
         [](QWidget* w) {
             // Deleting at the start leaves an incomplete date, which holds no valid value to
             // compare with the field's. The control must notice that its text changed.
             w->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w, Qt::Key_Home);
             QTest::keyClick(w, Qt::Key_Delete);
             QTest::keyClick(w, Qt::Key_Delete);
         },
         "10/01/2024"},
        {"DateEdit, another date", [](DataControls& t) { return t.place(new DateEdit, QStringLiteral("DT")); },
         [](QWidget* w) { digita(w, QStringLiteral("05032025")); }, "10/01/2024"},
        {"DateEdit", [](DataControls& t) { return t.place(new DateEdit, QStringLiteral("DT")); },
         [](QWidget* w) { digita(w, QStringLiteral("31/0")); }, "10/01/2024"},
        {"AmountEdit", [](DataControls& t) { return t.place(new AmountEdit, QStringLiteral("VALOR")); },
         [](QWidget* w) { digita(w, QStringLiteral("7,5")); }, "24.018,95"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget* w = c.make(*this);
        ASSERT_EQ(shown(w), QString::fromLatin1(c.shown));
        c.user(w);
        // A guard for the check below: had the typing changed nothing, the comparison after Reopen
        // would hold by itself.
        ASSERT_NE(shown(w), QString::fromLatin1(c.shown));
        Q_Cadastro.Reopen();
        // The focus is still in the control. AmountEdit shows its grouped text even so, unlike a
        // TDBEdit, which switches to the edit text "24018,95" while focused.
        EXPECT_EQ(shown(w), QString::fromLatin1(c.shown));
        sai();
        delete w;
        Q_Cadastro.CancelUpdates();
    }
}

// A date edit knows its text changed from the edit's own signal: whatever
// changed it, the date is shown again at the next reopening.
TEST_F(DataControls, ADateEditShowsItsDateOverAnyChangeOfItsText)
{
    const struct {
        const char* change;
        std::function<void(DateEdit&)> apply;
    } changes[] = {
        {"the text set by code", [](DateEdit& e) { e.setText(QStringLiteral("01/01/2001")); }},
        {"the text cleared", [](DateEdit& e) { e.clear(); }},
        {"the date set by code", [](DateEdit& e) { e.SetValue(EncodeDate(2001, 1, 1)); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        auto* data = place(new DateEdit, QStringLiteral("DT"));
        // This first reopening leaves the control showing an unchanged row, so the second one
        // tests a change made since the last show and not one left from binding.
        Q_Cadastro.Reopen();
        ASSERT_EQ(data->text(), QStringLiteral("10/01/2024"));
        c.apply(*data);
        ASSERT_NE(data->text(), QStringLiteral("10/01/2024"));
        Q_Cadastro.Reopen();
        EXPECT_EQ(data->text(), QStringLiteral("10/01/2024"));
        // The value is checked besides the text, since a date set by code changes both and both
        // must come back.
        EXPECT_EQ(data->Value(), EncodeDate(2024, 1, 10));
        sai();
        delete data;
        Q_Cadastro.CancelUpdates();
    }
}

// A label keeps a number's or date's text while what it is made from stays:
// each step changes one thing the text comes from, or the label itself.
TEST_F(DataControls, ALabelShowsAgainWhatItsTextIsMadeFrom)
{
    auto* valor = place(new TDBText, QStringLiteral("VALOR"));
    auto* data = place(new TDBText, QStringLiteral("DT"));
    // The steps build on one another: each starts from the formats, row and edit state the
    // previous one left, so they cannot be reordered or run alone.
    const struct {
        const char* step;
        std::function<void(DataControls&)> apply;
        const char* valor;
        const char* data;
    } steps[] = {
        {"opened", [](DataControls&) {}, "24.018,95", "10/01/2024"},
        {"reopened on the same row", [](DataControls& t) { t.Q_Cadastro.Reopen(); }, "24.018,95", "10/01/2024"},
        {"another format",
         [](DataControls& t) {
             // The formats change inside the callback given to Reopen, so the row comes back with
             // the same values. A label comparing values alone would keep its old text; with three
             // decimals 24018.95 must become "24.018,950".
             t.Q_Cadastro.Reopen([&] {
                 t.Q_Cadastro.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("#,##0.000"));
                 t.Q_Cadastro.SetDisplayFormat(QStringLiteral("DT"), QStringLiteral("mm/yyyy"));
             });
         },
         "24.018,950", "01/2024"},
        {"the format taken away",
         [](DataControls& t) {
             // An empty format means the default one, so both labels return to the texts they
             // opened with.
             t.Q_Cadastro.Reopen([&] {
                 t.Q_Cadastro.SetDisplayFormat(QStringLiteral("VALOR"), QString());
                 t.Q_Cadastro.SetDisplayFormat(QStringLiteral("DT"), QString());
             });
         },
         "24.018,95", "10/01/2024"},
        {"a row of nulls", [](DataControls& t) { t.Q_Cadastro.Next(); }, "", ""},
        {"back", [](DataControls& t) { t.Q_Cadastro.Prior(); }, "24.018,95", "10/01/2024"},
        {"the value set",
         [](DataControls& t) {
             // 100 cents show as "1,00" while the edit is still unposted; the date's label keeps
             // its text because its field did not change.
             t.Q_Cadastro.Edit();
             t.field("VALOR").SetAsCurrency(Currency::fromCents(100));
         },
         "1,00", "10/01/2024"},
        {"the label set by code, then reopened",
         [valor, data](DataControls& t) {
             // Cancel first returns VALOR to 24018.95. The labels are then overwritten directly,
             // so the fields stay as they were and just the labels' own text tells that a new show
             // is due.
             t.Q_Cadastro.Cancel();
             valor->setText(QStringLiteral("x"));
             data->setText(QStringLiteral("y"));
             t.Q_Cadastro.Reopen();
         },
         "24.018,95", "10/01/2024"},
        {"closed", [](DataControls& t) { t.Q_Cadastro.Close(); }, "", ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.apply(*this);
        EXPECT_EQ(valor->text(), QString::fromLatin1(s.valor));
        EXPECT_EQ(data->text(), QString::fromLatin1(s.data));
    }
}

// A control holds its field by name: whatever changes the fields, it shows
// and gives the field of its name in the query as it now stands.
TEST_F(DataControls, AControlFollowsItsFieldWhereverTheFieldsChange)
{
    auto* edit = place(new TDBEdit, QStringLiteral("SIGLA"));
    // Makes a step that reopens the query with another statement. The pointer is captured by
    // value, and that is enough because the callers pass string literals, which outlive the steps.
    const auto reopen = [](const char* sql) {
        return [sql](DataControls& f, TDBEdit&) {
            f.Q_Cadastro.Reopen([&] { f.Q_Cadastro.SQL.SetText(QString::fromLatin1(sql)); });
        };
    };
    const struct {
        const char* change;
        std::function<void(DataControls&, TDBEdit&)> apply;
        const char* name;  // the field the control must give; empty: none
        const char* shown;
    } steps[] = {
        {"the columns in another order", reopen("SELECT UF, OBS, SIGLA, CD FROM ZELVA.CADASTRO_T ORDER BY CD"), "SIGLA",
         "UN"},
        {"a statement without the field", reopen("SELECT CD, UF FROM ZELVA.CADASTRO_T ORDER BY CD"), "", ""},
        {"a field of the query's own of its name",
         [](DataControls& f, TDBEdit&) {
             // The statement of the step before has no SIGLA, so the calculated field is the one
             // the name can find. The control must pick it up without being bound again, and show
             // the text that OnCalcFields gives it.
             f.Q_Cadastro.OnCalcFields = [](TQuery& q) {
                 q.FieldByName(QStringLiteral("SIGLA")).SetAsString(QStringLiteral("calc"));
             };
             (void)f.Q_Cadastro.AddCalculatedField(QStringLiteral("SIGLA"), TFieldType::String, 6);
         },
         "SIGLA", "calc"},
        {"closed", [](DataControls& f, TDBEdit&) { f.Q_Cadastro.Close(); }, "", ""},
        {"another field",
         [](DataControls& f, TDBEdit& e) {
             f.Q_Cadastro.Open();
             e.SetDataField(QStringLiteral("UF"));
         },
         "UF", "SP"},
        {"another query",
         [](DataControls& f, TDBEdit& e) {
             // The source moves to the bank query, already open on its first row. SIGLA means
             // nothing there, so the control is given a field of the new query afterwards.
             f.DS_Cadastro.SetDataSet(&f.Q_Banco);
             e.SetDataField(QStringLiteral("NOME"));
         },
         "NOME", "Banco do Brasil"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.change);
        s.apply(*this, *edit);
        // Looked up after the step, as the fields may have been replaced during it. Comparing
        // pointers demands the very field of the current query; an older field with the same name
        // would fail.
        TField* wanted = *s.name ? DS_Cadastro.DataSet()->FindField(QString::fromLatin1(s.name)) : nullptr;
        // Without this check, a field missing from the query would make both sides null and let
        // the comparison below pass.
        if (*s.name) {
            ASSERT_NE(wanted, nullptr);
        }
        EXPECT_EQ(edit->Field(), wanted);
        EXPECT_EQ(edit->text(), QString::fromUtf8(s.shown));
    }
}

// the check box's values

TEST_F(DataControls, CheckBoxComparesTheFieldsText)
{
    // Each row sets a value by code, then toggles the box with Space. "true" matches "True", so
    // case does not count. "RJ" matches one entry of the list "SP;RJ", and unticking writes "XX".
    // A value matching neither side, such as "talvez", shows unticked, so the first toggle ticks
    // the box and writes "True".
    struct Case {
        const char* what;
        const char* fieldName;
        const char* checked;
        const char* unchecked;
        QVariant value;
        bool shownChecked;
        const char* writtenWhenClicked;
    } const cases[] = {
        {"the defaults", "ATIVO", "True", "False", QStringLiteral("true"), true, "False"},
        {"neither value shows unchecked", "ATIVO", "True", "False", QStringLiteral("talvez"), false, "True"},
        {"null shows unchecked", "ATIVO", "True", "False", QVariant(), false, "True"},
        {"a number column", "FLAG", "1", "0", QVariant(1), true, "0"},
        {"a list of values", "UF", "SP;RJ", "XX", QStringLiteral("RJ"), true, "XX"},
    };
    for (const Case& c : cases) {
        Q_Cadastro.CancelUpdates();
        auto* box = new TDBCheckBox;
        // Both texts are set before binding, so the first show already compares the field with
        // them.
        box->ValueChecked = QString::fromLatin1(c.checked);
        box->ValueUnchecked = QString::fromLatin1(c.unchecked);
        place(box, QString::fromLatin1(c.fieldName));
        Q_Cadastro.Edit();
        field(c.fieldName).SetValue(c.value);
        EXPECT_EQ(box->isChecked(), c.shownChecked) << c.what;
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        // The value is read from the field after the focus has left, not straight after the key.
        sai();
        EXPECT_EQ(field(c.fieldName).AsString(), QString::fromLatin1(c.writtenWhenClicked)) << c.what;
        Q_Cadastro.Cancel();
        delete box;
    }
}

// lists that follow their own query

TEST_F(DataControls, LookupListFollowsItsQuery)
{
    auto* banco = new TDBLookupComboBox;
    banco->SetListSource(&DS_Banco);
    banco->SetKeyField(QStringLiteral("COD"));
    banco->SetListField(QStringLiteral("NOME"));
    place(banco, QStringLiteral("BANCO"));
    EXPECT_EQ(banco->count(), 3);
    EXPECT_EQ(banco->currentText(), QStringLiteral("Bradesco"));

    // The row is deleted in the table itself, behind the open list query. The combo learns of it
    // when that query is closed and opened again, even though its own field still holds 237.
    db.connection().runScript(QStringLiteral("DELETE FROM ZELVA.BANCO_T WHERE COD = 237;\n"));
    Q_Banco.Close();
    Q_Banco.Open();
    EXPECT_EQ(banco->count(), 2);
    EXPECT_EQ(banco->currentIndex(), -1) << "the field's key is no longer in the list";
    // The second row holds key 1, still in the rebuilt list, so the combo must find it and not
    // stay at -1.
    Q_Cadastro.Next();
    EXPECT_EQ(banco->currentText(), QStringLiteral("Banco do Brasil"));
}

TEST_F(DataControls, RadioGroupValuesFallBackToTheItemText)
{
    auto* tipo = new TDBRadioGroup;
    tipo->SetItems({QStringLiteral("F"), QStringLiteral("Jurídica")});
    // An empty value lets the item's own text stand for it: the first item matches the field by
    // its text F, the second by its value J and not by "Jurídica". With X in the field neither
    // matches, and no button stays checked.
    tipo->SetValues({QString(), QStringLiteral("J")});
    place(tipo, QStringLiteral("TIPO"));
    EXPECT_EQ(tipo->ItemIndex(), 0);
    Q_Cadastro.Edit();
    field("TIPO").SetAsString(QStringLiteral("X"));
    EXPECT_EQ(tipo->ItemIndex(), -1) << "no item holds the value";
    escolhe(tipo, 1);
    sai();
    EXPECT_EQ(field("TIPO").AsString(), QStringLiteral("J"));
}

// Every show reopens its queries: each control shows the field again over
// whatever changed its items or its state since the last show.
TEST_F(DataControls, ComboShowsTheFirstItemOfTheFieldsTextWhateverChangedItsItems)
{
    // The field holds SP throughout and the items start as SP, RJ, MG; the index expected is the
    // first item reading SP after the change. Putting BA in front moves it to 1, and renaming it
    // leaves none, so -1. With SP, RJ, SP the first one wins, and once that is removed RJ, SP
    // gives 1. Remembering an index from the last show would fail several of these.
    const struct {
        const char* change;
        std::function<void(QComboBox&)> changes;
        int item;
    } cases[] = {
        {"nothing", [](QComboBox&) {}, 0},
        {"an item put before", [](QComboBox& c) { c.insertItem(0, QStringLiteral("BA")); }, 1},
        {"its text changed", [](QComboBox& c) { c.setItemText(0, QStringLiteral("BA")); }, -1},
        {"another item given its text", [](QComboBox& c) { c.setItemText(2, QStringLiteral("SP")); }, 0},
        {"the first of two removed",
         [](QComboBox& c) {
             c.setItemText(2, QStringLiteral("SP"));
             c.removeItem(0);
         },
         1},
        {"another model",
         [](QComboBox& c) {
             // The new model gets the combo as its parent, so it is freed together with it.
             c.setModel(new QStringListModel({QStringLiteral("RJ"), QStringLiteral("SP")}, &c));
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto* uf = place(new TDBComboBox, QStringLiteral("UF"));
        // Style and items are set after binding, when the combo has already shown the field over
        // an empty list; the reopening must look the item up again.
        uf->SetStyle(csDropDownList);
        uf->SetItems({QStringLiteral("SP"), QStringLiteral("RJ"), QStringLiteral("MG")});
        c.changes(*uf);
        Q_Cadastro.Reopen();
        EXPECT_EQ(uf->currentIndex(), c.item);
        delete uf;
    }
}

TEST_F(DataControls, RadioGroupShowsTheFieldOverButtonsChangedSinceItsLastShow)
{
    // TIPO stays F in each case, so the field gives no hint that a show is due. Buttons made again
    // or checked by code must be noticed on the group itself, or the wrong button, or none, would
    // stay checked.
    const struct {
        const char* change;
        std::function<void(TDBRadioGroup&)> changes;
    } cases[] = {
        {"nothing", [](TDBRadioGroup&) {}},
        {"the buttons made again", [](TDBRadioGroup& g) { g.SetItems(g.Items()); }},
        {"another checked by code", [](TDBRadioGroup& g) { g.Button(1)->setChecked(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto* tipo = new TDBRadioGroup;
        tipo->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
        tipo->SetValues({QStringLiteral("F"), QStringLiteral("J")});
        place(tipo, QStringLiteral("TIPO"));
        c.changes(*tipo);
        Q_Cadastro.Reopen();
        EXPECT_EQ(tipo->ItemIndex(), 0);
        delete tipo;
    }
}

// Whatever code did to an edit's text, a reopening shows its field again.
TEST_F(DataControls, AReopenShowsTheFieldOverWhatCodeDidToAnEdit)
{
    const struct {
        const char* change;
        std::function<void(TDBEdit&)> changes;
    } cases[] = {
        {"setText", [](TDBEdit& e) { e.setText(QStringLiteral("XX")); }},
        {"clear", [](TDBEdit& e) { e.clear(); }},
        {"insert", [](TDBEdit& e) { e.insert(QStringLiteral("X")); }},
        {"undo",
         [](TDBEdit& e) {
             // The second undo asks for one step more than the insertion made, so the edit is also
             // tried past the end of its own history.
             e.insert(QStringLiteral("X"));
             e.undo();
             e.undo();
         }},
        {"an input mask", [](TDBEdit& e) { e.setInputMask(QStringLiteral("9999")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto* sigla = place(new TDBEdit, QStringLiteral("SIGLA"));
        c.changes(*sigla);
        // Taken off in each case, so the text below is compared without a mask. The text the mask
        // left behind may differ from "UN", and the reopening must replace it.
        sigla->setInputMask(QString());
        Q_Cadastro.Reopen();
        EXPECT_EQ(sigla->text(), QStringLiteral("UN"));
        // A show must leave the edit unmodified; a mark left standing would make it look as if the
        // user had typed.
        EXPECT_FALSE(sigla->isModified());
        delete sigla;
    }
}

// A control counting the times it shows its field.
struct ShowCount {
    // Not a template, so a test holding a plain QWidget can reach the count with one dynamic_cast,
    // whatever control was wrapped.
    int shows = 0;
};
template <class Control>
class Counted : public Control, public ShowCount {
protected:
    // The count goes up here because the control shows its field through this virtual method. Text
    // set directly on the widget by code does not pass through it and is not counted.
    void showField(const TField* field) override
    {
        ++shows;
        Control::showField(field);
    }
};

// A reopening on a row that came again as it was shows again only the
// controls changed since they showed it: whatever changed the control, the
// row or its fields, each shows what a control bound afresh shows, and a
// handler reads the same of it.
TEST_F(DataControls, AnUnchangedRowIsShownAgainOnlyWhereTheControlChanged)
{
    // For each kind: a change by code, one by the user, and three SET clauses for row 1. The
    // update must differ from the original, or the row would come back as it was. DateEdit comes
    // twice, for a change of its text and a change of its value.
    const struct {
        const char* kind;
        std::function<QWidget*(DataControls&)> make;
        std::function<void(QWidget*)> code;
        std::function<void(QWidget*)> user;
        const char* update;  // the field set anew in the table
        const char* null;
        const char* original;
    } kinds[] = {
        {"TDBEdit", [](DataControls& t) { return t.place(new Counted<TDBEdit>, QStringLiteral("SIGLA")); },
         [](QWidget* w) { static_cast<QLineEdit*>(w)->setText(QStringLiteral("XX")); },
         [](QWidget* w) { digita(w, QStringLiteral("pc")); }, "SIGLA = 'MT'", "SIGLA = NULL", "SIGLA = 'UN'"},
        {"TDBMaskEdit",
         [](DataControls& t) {
             auto* edit = new Counted<TDBMaskEdit>;
             edit->SetEditMask(QStringLiteral("99999-999"));
             return t.place(edit, QStringLiteral("CEP"));
         },
         [](QWidget* w) { static_cast<QLineEdit*>(w)->clear(); },
         [](QWidget* w) { digita(w, QStringLiteral("70040900")); }, "CEP = '20040-002'", "CEP = NULL",
         "CEP = '01310-100'"},
        {"AmountEdit", [](DataControls& t) { return t.place(new Counted<AmountEdit>, QStringLiteral("VALOR")); },
         [](QWidget* w) { static_cast<AmountEdit*>(w)->SetValue(Currency::fromCents(100)); },
         [](QWidget* w) { digita(w, QStringLiteral("7,5")); }, "VALOR = 10", "VALOR = NULL", "VALOR = 24018.95"},
        {"DateEdit", [](DataControls& t) { return t.place(new Counted<DateEdit>, QStringLiteral("DT")); },
         [](QWidget* w) { static_cast<QLineEdit*>(w)->setText(QStringLiteral("01/01/2001")); },
         [](QWidget* w) { digita(w, QStringLiteral("31/0")); }, "DT = TO_DATE('05/03/2025','DD/MM/YYYY')", "DT = NULL",
         "DT = TO_DATE('10/01/2024','DD/MM/YYYY')"},
        {"DateEdit", [](DataControls& t) { return t.place(new Counted<DateEdit>, QStringLiteral("DT")); },
         [](QWidget* w) { static_cast<DateEdit*>(w)->SetValue(EncodeDate(2001, 1, 1)); },
         [](QWidget* w) { digita(w, QStringLiteral("05032025")); }, "DT = TO_DATE('24/12/2026','DD/MM/YYYY')",
         "DT = NULL", "DT = TO_DATE('10/01/2024','DD/MM/YYYY')"},
        {"TDBRadioGroup",
         [](DataControls& t) {
             auto* group = new Counted<TDBRadioGroup>;
             group->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
             group->SetValues({QStringLiteral("F"), QStringLiteral("J")});
             return t.place(group, QStringLiteral("TIPO"));
         },
         [](QWidget* w) { static_cast<TDBRadioGroup*>(w)->Button(1)->setChecked(true); },
         [](QWidget* w) { escolhe(static_cast<TDBRadioGroup*>(w), 1); }, "TIPO = 'J'", "TIPO = NULL", "TIPO = 'F'"},
        {"TDBLookupComboBox",
         [](DataControls& t) {
             auto* combo = new Counted<TDBLookupComboBox>;
             combo->SetListSource(&t.DS_Banco);
             combo->SetKeyField(QStringLiteral("COD"));
             combo->SetListField(QStringLiteral("NOME"));
             return t.place(combo, QStringLiteral("BANCO"));
         },
         [](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(2); },
         [](QWidget* w) {
             // Bradesco stands second in the list, so one step up reaches "Banco do Brasil".
             w->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w, Qt::Key_Up);
         },
         "BANCO = 341", "BANCO = NULL", "BANCO = 237"},
    };
    // Writes straight into the table, so the open query keeps its old row until it is reopened;
    // the steps rely on that to change the row unseen.
    const auto table = [](DataControls& t, const char* set) {
        t.db.connection().runScript(QStringLiteral("UPDATE ZELVA.CADASTRO_T SET ") + QString::fromLatin1(set)
                                    + QStringLiteral(" WHERE CD = 1;\n"));
    };
    const char* const kSelect = "SELECT * FROM ZELVA.CADASTRO_T ORDER BY CD";
    // The same columns with the same values in another order: the row's content is equal but the
    // fields are not, so the control must show again.
    const char* const kReordered =
        "SELECT CEP, QTD, VALOR, DT, TIPO, BANCO, UF, FLAG, ATIVO, OBS, SIGLA, CD "
        "FROM ZELVA.CADASTRO_T ORDER BY CD";
    for (const auto& k : kinds) {
        // The list is made inside the loop because its lambdas refer to the current kind. The
        // steps run in order on one control. The user's step leaves the focus in it during the
        // reopening, and a focused control's show depends on more than the row; the step after it
        // therefore reopens once more without the focus before a skipped show can be expected.
        const struct {
            const char* change;
            std::function<void(DataControls&, QWidget*)> apply;
            bool shownAgain;
        } steps[] = {
            {"nothing", [](DataControls&, QWidget*) {}, false},
            {"code changed it", [&](DataControls&, QWidget* w) { k.code(w); }, true},
            {"a handler changed it after the last reopening",
             [&](DataControls& t, QWidget* w) {
                 // The handler runs as part of the reopening and changes the control. That change
                 // must not be taken for what the reopening showed: the next one, made by the
                 // loop, has to show the field again.
                 t.DS_Cadastro.OnDataChange = [&](TDataSource&, TField*) { k.code(w); };
                 t.Q_Cadastro.Reopen();
                 // Removed before this function returns: the handler refers to its parameters by
                 // reference and would otherwise run later on variables that are gone. It would
                 // also change the control again at each reopening.
                 t.DS_Cadastro.OnDataChange = nullptr;
             },
             true},
            {"the user changed it", [&](DataControls&, QWidget* w) { k.user(w); }, true},
            {"nothing since it showed the row without the focus",
             [](DataControls& t, QWidget*) { t.Q_Cadastro.Reopen(); }, false},
            {"the row changed", [&](DataControls& t, QWidget*) { table(t, k.update); }, true},
            {"the field made null", [&](DataControls& t, QWidget*) { table(t, k.null); }, true},
            {"other fields",
             [&](DataControls& t, QWidget*) { t.Q_Cadastro.SQL.SetText(QString::fromLatin1(kReordered)); }, true},
            {"nothing at last", [](DataControls&, QWidget*) {}, false},
        };
        // The previous kind may have left its field null and the columns reordered. Row and
        // statement are put back before the control is made, so its first show is of the original
        // value.
        table(*this, k.original);
        Q_Cadastro.Reopen([&] { Q_Cadastro.SQL.SetText(QString::fromLatin1(kSelect)); });
        QWidget* w = k.make(*this);
        auto* count = dynamic_cast<ShowCount*>(w);
        ASSERT_NE(count, nullptr);
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(k.kind) + ": " + s.change);
            s.apply(*this, w);
            // Taken after the step, so shows that the step itself caused do not count; what is
            // measured is the reopening below.
            const int before = count->shows;
            Q_Cadastro.Reopen();
            sai();
            // A control bound at this moment has no past to rely on, so it serves as the
            // reference: whether the older control showed again or skipped, both must read the
            // same.
            QWidget* fresh = k.make(*this);
            EXPECT_EQ(shown(w), shown(fresh));
            // The index is compared too, as a handler would read it; the text alone cannot tell an
            // unchecked group from a button with an empty text.
            if (auto* group = dynamic_cast<TDBRadioGroup*>(w)) {
                EXPECT_EQ(group->ItemIndex(), static_cast<TDBRadioGroup*>(fresh)->ItemIndex());
            }
            delete fresh;
            // Compares for more, not for an exact number, since one reopening may show a control
            // several times. For a skipped show the count must not move at all.
            EXPECT_EQ(count->shows > before, s.shownAgain);
            // Neither the change made by code nor the show itself may be mistaken for an edit by
            // the user and leave the query editing.
            EXPECT_EQ(Q_Cadastro.State(), dsBrowse);
        }
        delete w;
        EXPECT_TRUE(responder.verify()) << k.kind << ": " << responder.problems().toStdString();
    }
}

// An edit with the focus shows the edit text: a reopening shows it again
// whatever came, as its show depends on more than its row.
TEST_F(DataControls, AnEditWithTheFocusIsShownEveryRow)
{
    auto* edit = place(new Counted<TDBEdit>, QStringLiteral("VALOR"));
    Q_Cadastro.Reopen();
    // Entering switches the edit from "24.018,95" to its edit text without the thousands point.
    // Because the text now depends on the focus, an unchanged row is no reason to skip the show.
    edit->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(edit->text(), QStringLiteral("24018,95"));
    const int before = edit->shows;
    Q_Cadastro.Reopen();
    EXPECT_GT(edit->shows, before);
    // The focus stays where it is, so the read-only state alone brings the display text back at
    // the next reopening.
    edit->SetReadOnly(true);
    Q_Cadastro.Reopen();
    EXPECT_EQ(edit->text(), QStringLiteral("24.018,95")) << "read-only, it shows the display text";
    sai();
    edit->SetReadOnly(false);
    Q_Cadastro.Reopen();
    EXPECT_EQ(edit->text(), QStringLiteral("24.018,95"));
    delete edit;
}

// The memo knows its text between its changes: any of them, by code or
// through its document, is seen at the next reopening.
TEST_F(DataControls, AReopenShowsTheFieldOverWhatCodeDidToAMemo)
{
    const struct {
        const char* change;
        std::function<void(TDBMemo&)> changes;
    } cases[] = {
        {"nothing", [](TDBMemo&) {}},
        {"setPlainText", [](TDBMemo& m) { m.setPlainText(QStringLiteral("outra")); }},
        {"clear", [](TDBMemo& m) { m.clear(); }},
        {"appendPlainText", [](TDBMemo& m) { m.appendPlainText(QStringLiteral("linha")); }},
        {"the document itself", [](TDBMemo& m) { m.document()->setPlainText(QStringLiteral("outra")); }},
        {"another document",
         [](TDBMemo& m) {
             // QPlainTextEdit accepts just documents laid out by QPlainTextDocumentLayout, so the
             // layout is set before the document is handed over. The memo must then follow the new
             // document's changes, not those of the one it was built with.
             auto* outro = new QTextDocument(&m);
             outro->setPlainText(QStringLiteral("outra"));
             outro->setDocumentLayout(new QPlainTextDocumentLayout(outro));
             m.setDocument(outro);
         }},
        {"undo",
         [](TDBMemo& m) {
             m.insertPlainText(QStringLiteral("X"));
             m.undo();
             m.undo();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto* obs = place(new TDBMemo, QStringLiteral("OBS"));
        // Settles the memo on the unchanged row first, so the second reopening has nothing but the
        // change made in between to go by.
        Q_Cadastro.Reopen();
        c.changes(*obs);
        Q_Cadastro.Reopen();
        EXPECT_EQ(obs->toPlainText(), QStringLiteral("primeira"));
        // Text changed by code is no edit of the field, so the query must not be left in its edit
        // state.
        EXPECT_EQ(Q_Cadastro.State(), dsBrowse);
        delete obs;
    }
}

// Setting a memo's state is told to its widget only when the state changes.
TEST_F(DataControls, AMemoIsToldOfItsReadOnlyStateOnlyWhenItChanges)
{
    // Watches the events sent to the memo and adds one for each ReadOnlyChange. Returning false
    // lets every event go on to the memo.
    struct Counter : QObject {
        int told = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            told += event->type() == QEvent::ReadOnlyChange;
            return false;
        }
    } counter;
    // The count is a running total. The memo starts writable, so setting false tells nothing; true
    // raises it to 1, true again leaves it there, false makes it 2, and repeating false changes
    // nothing.
    const struct {
        bool readOnly;
        int told;
    } steps[] = {{false, 0}, {true, 1}, {true, 1}, {false, 2}, {false, 2}};
    auto* obs = place(new TDBMemo, QStringLiteral("OBS"));
    obs->installEventFilter(&counter);
    for (const auto& s : steps) {
        obs->SetReadOnly(s.readOnly);
        EXPECT_EQ(obs->ReadOnly(), s.readOnly);
        EXPECT_EQ(counter.told, s.told);
    }
    delete obs;
}

// The edit text only in the edit the user may type into; the display text
// everywhere else.
TEST_F(DataControls, AReopenShowsTheEditTextOnlyInTheEditWithTheFocus)
{
    // VALOR has different texts for display and editing, so it tells the three states apart; SIGLA
    // reads "UN" with or without the focus.
    const struct {
        const char* field;
        bool focused;
        bool readOnly;
        const char* text;
    } cases[] = {
        {"VALOR", false, false, "24.018,95"}, {"VALOR", true, false, "24018,95"}, {"VALOR", true, true, "24.018,95"},
        {"SIGLA", true, false, "UN"},         {"SIGLA", false, false, "UN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.focused ? " focused" : "") + (c.readOnly ? " read-only" : ""));
        auto* edit = place(new TDBEdit, QString::fromLatin1(c.field));
        edit->SetReadOnly(c.readOnly);
        if (c.focused)
            edit->setFocus(Qt::TabFocusReason);
        // Makes sure the case tests what it says: an inactive form would leave a "focused" edit
        // without the focus, and the edit just deleted may have held it.
        ASSERT_EQ(edit->hasFocus(), c.focused);
        Q_Cadastro.Reopen();
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text));
        delete edit;
    }
}

// empty is null

TEST_F(DataControls, EmptiedEditsWriteNull)
{
    // The blank text depends on the mask: QLineEdit drops the unfilled places from its text but
    // keeps the literals, so an empty CEP reads "-" and an empty date "//". These leftovers must
    // still count as empty and write null, not be stored or refused.
    struct Case {
        const char* kind;
        std::function<QWidget*(DataControls&)> make;
        const char* fieldName;
        const char* blank;  // what an empty control shows
    };
    const Case cases[] = {
        {"TDBEdit", [](DataControls& t) { return t.place(new TDBEdit, QStringLiteral("OBS")); }, "OBS", ""},
        {"TDBMaskEdit",
         [](DataControls& t) {
             auto* edit = new TDBMaskEdit;
             edit->SetEditMask(QStringLiteral("99999-999"));
             return t.place(edit, QStringLiteral("CEP"));
         },
         "CEP", "-"},
        {"DateEdit", [](DataControls& t) { return t.place(new DateEdit, QStringLiteral("DT")); }, "DT", "//"},
        {"TcxDBCurrencyEdit", [](DataControls& t) { return t.place(new TcxDBCurrencyEdit, QStringLiteral("VALOR")); },
         "VALOR", ""},
        {"TcxDBSpinEdit", [](DataControls& t) { return t.place(new TcxDBSpinEdit, QStringLiteral("QTD")); }, "QTD", ""},
    };
    for (const Case& c : cases) {
        Q_Cadastro.CancelUpdates();
        QWidget* w = c.make(*this);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        EXPECT_EQ(shown(w), QString::fromLatin1(c.blank)) << c.kind;
        sai();
        EXPECT_TRUE(field(c.fieldName).IsNull()) << c.kind << ": " << field(c.fieldName).AsString().toStdString();
        // A null field shows blank.
        Q_Cadastro.Cancel();
        // The cancel before this drops the emptied value, so the blank seen here comes from the
        // second row, where each of the tested columns is null.
        Q_Cadastro.Next();
        EXPECT_EQ(shown(w), QString::fromLatin1(c.blank)) << c.kind << ": second row";
        Q_Cadastro.First();
        delete w;
    }
}

TEST(EditMasks, ConfiguredMasksBecomeEditMasks)
{
    // Configured masks use 0 and 9 the other way round from Qt, where 9 demands a digit and 0
    // allows one, so the two swap; L becomes A, a required letter. The middle part after the first
    // semicolon is dropped and the blank character kept. Without any suffix ";_" is added, and an
    // escaped literal stays escaped.
    EXPECT_EQ(MascaraEdicao(QStringLiteral("00.000.000/0000-00;1;_")), QStringLiteral("99.999.999/9999-99;_"));
    EXPECT_EQ(MascaraEdicao(QStringLiteral("000.000.000-00;0;*")), QStringLiteral("999.999.999-99;*"));
    EXPECT_EQ(MascaraEdicao(QStringLiteral(">LL-9999")), QStringLiteral(">AA-0000;_"));
    EXPECT_EQ(MascaraEdicao(QStringLiteral("00000\\-000;1;_")), QStringLiteral("99999\\-999;_"));
    // A mask of spaces counts as none; an empty result means that the edit has no mask.
    EXPECT_EQ(MascaraEdicao(QStringLiteral("  ")), QString());
}

// A configured mask given to the edit as it stands reads its keep-literals
// flag as the blank character: every 1 (or 0) typed was lost on saving.
TEST_F(DataControls, AConfiguredMaskKeepsEveryDigitTyped)
{
    struct Case {
        const char* configured;
        const char* typed;
        const char* stored;
    } const cases[] = {
        {"000.000.000-00;1;_", "11144477735", "111.444.777-35"},
        {"999.99999.99-9;0;_", "10000000401", "100.00000.40-1"},
        {"9999-99;0;_", "100010", "1000-10"},
    };
    for (const Case& c : cases) {
        Q_Cadastro.CancelUpdates();
        auto* edit = place(new TDBMaskEdit, QStringLiteral("OBS"));
        // MascaraEdicao drops the 0 or 1 in the middle, and with SetEditMask given the mask alone
        // the literals are stored. So "9999-99;0;_" with 100010 typed still stores "1000-10";
        // leaving the literals out takes the second argument, as in the next test.
        edit->SetEditMask(MascaraEdicao(QString::fromLatin1(c.configured)));
        digita(edit, QString::fromLatin1(c.typed));
        sai();
        EXPECT_EQ(field("OBS").AsString(), QString::fromLatin1(c.stored)) << c.configured;
        delete edit;
    }
}

// A mask that keeps no literals (";0", an access key's) gives the field
// the typed characters alone, and shows them in their places again.
TEST_F(DataControls, AMaskWithoutLiteralsStoresTheTypedCharactersAlone)
{
    // The mask has 44 digit places, matching the 44 digits typed below. Its flag 0 means that
    // literals are not kept; a flag of 1, or no flag at all, means that they are.
    const QString chave = QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
    EXPECT_FALSE(MascaraGuardaLiterais(chave));
    EXPECT_TRUE(MascaraGuardaLiterais(QStringLiteral("000.000.000-00;1;_")));
    EXPECT_TRUE(MascaraGuardaLiterais(QStringLiteral("9999-99")));
    auto* edit = place(new TDBMaskEdit, QStringLiteral("OBS"));
    // The flag is lost in the converted mask, so it is read from the configured one and passed
    // separately. Without it the field would receive the dashes, points and slash as well.
    edit->SetEditMask(MascaraEdicao(chave), MascaraGuardaLiterais(chave));
    digita(edit, QStringLiteral("35261211222333000181550010000045011123456783"));
    sai();
    EXPECT_EQ(field("OBS").AsString(), QStringLiteral("35261211222333000181550010000045011123456783"));
    // The field holds bare digits, while displayText() shows them set back among the mask's
    // literals.
    EXPECT_EQ(edit->displayText(), QStringLiteral("35-2612-11.222.333/0001-81-55-001-000004501-112345678-3"));
    // A partly filled mask: the unfilled places are dropped together with the literals, so four
    // typed digits remain and no blank character is taken for input.
    EXPECT_EQ(TEditMask(MascaraEdicao(chave))
                  .TypedWithoutLiterals(QStringLiteral("35-26__-__.___.___/____-__-__-___-_________-_________-_")),
              QStringLiteral("3526"));
    delete edit;
}

// A control bound to no data source (a screen's filter) keeps what the
// user typed, ticked or chose.
TEST_F(DataControls, AControlStandingAloneKeepsWhatTheUserChose)
{
    // A separate window, built without place(), which would bind the controls. With no field to go
    // back to, a bound control's habit of restoring its field's text must not wipe what was
    // entered.
    QWidget janela;
    auto* edit = new TDBEdit(&janela);
    auto* caixa = new TDBCheckBox(&janela);
    auto* memo = new TDBMemo(&janela);
    janela.show();
    digita(edit, QStringLiteral("texto livre"));
    EXPECT_EQ(edit->text(), QStringLiteral("texto livre"));
    caixa->setFocus(Qt::TabFocusReason);
    QTest::keyClick(caixa, Qt::Key_Space);
    EXPECT_TRUE(caixa->isChecked());
    memo->setPlainText(QStringLiteral("linha"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("linha"));
}

// read-only

TEST_F(DataControls, ReadOnlyControlsTakeNoChange)
{
    // The controls are handled through their common base TDataControl, which offers SetReadOnly;
    // Widget() gives the same control as the widget to type into or delete.
    struct Case {
        const char* kind;
        std::function<TDataControl*(DataControls&)> make;
        std::function<void(QWidget*)> user;
    };
    const Case cases[] = {
        {"TDBEdit", [](DataControls& t) { return t.place(new TDBEdit, QStringLiteral("SIGLA")); },
         [](QWidget* w) { digita(w, QStringLiteral("x")); }},
        {"TDBCheckBox", [](DataControls& t) { return t.place(new TDBCheckBox, QStringLiteral("ATIVO")); },
         [](QWidget* w) {
             w->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w, Qt::Key_Space);
         }},
        {"TDBLookupComboBox",
         [](DataControls& t) {
             auto* combo = new TDBLookupComboBox;
             combo->SetListSource(&t.DS_Banco);
             combo->SetKeyField(QStringLiteral("COD"));
             combo->SetListField(QStringLiteral("NOME"));
             return t.place(combo, QStringLiteral("BANCO"));
         },
         [](QWidget* w) {
             w->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w, Qt::Key_Down);
         }},
        {"TDBRadioGroup",
         [](DataControls& t) {
             auto* group = new TDBRadioGroup;
             group->SetItems({QStringLiteral("F"), QStringLiteral("J")});
             return t.place(group, QStringLiteral("TIPO"));
         },
         [](QWidget* w) { escolhe(static_cast<TDBRadioGroup*>(w), 1); }},
        {"TcxDBSpinEdit", [](DataControls& t) { return t.place(new TcxDBSpinEdit, QStringLiteral("QTD")); },
         [](QWidget* w) { digita(w, QStringLiteral("9")); }},
    };
    for (const Case& c : cases) {
        TDataControl* control = c.make(*this);
        control->SetReadOnly(true);
        const QString before = shown(control->Widget());
        c.user(control->Widget());
        sai();
        // The attempt must not even start an edit: a query left in dsEdit would hold the row
        // although no value had changed.
        EXPECT_EQ(Q_Cadastro.State(), dsBrowse) << c.kind;
        EXPECT_EQ(shown(control->Widget()), before) << c.kind;
        delete control->Widget();
    }
}

// exits

TEST_F(DataControls, ExitHandlerSeesTheFieldAndARefusalKeepsTheFocus)
{
    auto* sigla = place(new TDBEdit, QStringLiteral("SIGLA"));
    QString visto;
    // Runs after the typed text is in the field, so the handler can check the field itself.
    // Throwing refuses the exit: the message is shown and the focus stays with the control.
    sigla->OnExit = [&](QObject* sender) {
        EXPECT_EQ(sender, sigla);
        visto = field("SIGLA").AsString();
        if (visto.contains(QLatin1Char(' ')))
            throw Exception(QStringLiteral("A sigla não pode ter espaços."));
    };
    digita(sigla, QStringLiteral("ok"));
    sai();
    EXPECT_EQ(visto, QStringLiteral("ok"));
    EXPECT_FALSE(sigla->ExitRejected());

    responder.expectMessage(QStringLiteral("A sigla não pode ter espaços."));
    digita(sigla, QStringLiteral("o k"));
    // Leaves with a real Tab key instead of sai(), so the refusal is also tried on the way a user
    // moves on.
    QTest::keyClick(sigla, Qt::Key_Tab);
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_EQ(form.focusWidget(), sigla) << "the refused value keeps the focus";
    EXPECT_TRUE(sigla->ExitRejected());
    // Both values typed are undone, the accepted "ok" as well as "o k", as neither was posted; the
    // edit returns to "UN".
    Q_Cadastro.Cancel();
    EXPECT_FALSE(sigla->ExitRejected()) << "the value is gone with the cancel";
    EXPECT_EQ(sigla->text(), QStringLiteral("UN"));
}

// The focus going back to a refused control passes through the control the
// user was moving to: that control was never left by him, so its own exit
// does not run (it would check the refused value a second time).
TEST_F(DataControls, TheFocusGoingBackToARefusedControlIsNoExitOfTheNext)
{
    auto* sigla = place(new TDBEdit, QStringLiteral("SIGLA"));
    auto* obs = place(new TDBEdit, QStringLiteral("OBS"));
    sigla->OnExit = [&](QObject*) {
        if (field("SIGLA").AsString().contains(QLatin1Char(' ')))
            throw Exception(QStringLiteral("A sigla não pode ter espaços."));
    };
    // Counts the exits of the second edit. In the first move it receives the focus and loses it
    // again at once when SIGLA is refused, which must not count. After SIGLA is corrected it is
    // entered and left properly, which makes one.
    int saidasObs = 0;
    obs->OnExit = [&](QObject*) { ++saidasObs; };
    responder.expectMessage(QStringLiteral("A sigla não pode ter espaços."));
    digita(sigla, QStringLiteral("o k"));
    obs->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_EQ(form.focusWidget(), sigla);
    EXPECT_EQ(saidasObs, 0);
    digita(sigla, QStringLiteral("ok"));
    obs->setFocus(Qt::TabFocusReason);
    sai();
    EXPECT_EQ(saidasObs, 1) << "left by the user, it runs";
    Q_Cadastro.Cancel();
}

TEST_F(DataControls, ValueTheFieldRefusesStaysTypedWithTheFocus)
{
    auto* qtd = place(new TDBEdit, QStringLiteral("QTD"));
    // QTD is a number column, so "12a" fails on its way into the field. The message names the
    // field, the text stays for correction, and the field keeps its 12.
    responder.expectMessage(QStringLiteral("'12a' não é um valor inteiro válido (campo Qtd)"));
    digita(qtd, QStringLiteral("12a"));
    sai();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_EQ(qtd->text(), QStringLiteral("12a"));
    EXPECT_EQ(form.focusWidget(), qtd);
    EXPECT_EQ(field("QTD").AsInteger(), 12);
    Q_Cadastro.Cancel();
}

// The time edit shows the field's hour and writes the time typed on the
// field's day (on the day the system counts from when the field had none);
// emptied, the field is null; an hour that does not exist is refused naming
// the field, and stays typed with the focus.
TEST_F(DataControls, ATimeEditWritesTheHourTypedOnTheFieldsDay)
{
    auto* hora = place(new TDBTimeEdit, QStringLiteral("DT"));
    EXPECT_EQ(hora->text(), QStringLiteral("00:00"));
    // The cases run on the same field in order. The first two keep the day 10/01/2024 and replace
    // the hour. The empty one makes the field null and loses the day, which is why 0815 then lands
    // on 30/12/1899. Moving the empty case would change the results after it.
    const struct {
        const char* typed;
        const char* field;  // empty: null
    } cases[] = {
        {"0930", "10/01/2024 09:30:00"},
        {"2359", "10/01/2024 23:59:00"},
        {"", ""},
        {"0815", "30/12/1899 08:15:00"},
    };
    for (const auto& c : cases) {
        // digita() with an empty text would leave the old hour in place, so emptying is done with
        // Delete over the selection.
        if (*c.typed)
            digita(hora, QString::fromLatin1(c.typed));
        else {
            hora->setFocus(Qt::TabFocusReason);
            QTest::keyClick(hora, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(hora, Qt::Key_Delete);
        }
        sai();
        const TField& dt = field("DT");
        EXPECT_EQ(dt.IsNull() ? QString() : DateTimeToStr(dt.AsDateTime()), QString::fromLatin1(c.field)) << c.typed;
    }
    responder.expectMessage(QStringLiteral("'25:10' não é uma hora válida (campo Dt)"));
    digita(hora, QStringLiteral("2510"));
    sai();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_EQ(hora->text(), QStringLiteral("25:10"));
    EXPECT_EQ(form.focusWidget(), hora);
    // The refused 25:10 leaves the field as the last accepted case wrote it.
    EXPECT_EQ(DateTimeToStr(field("DT").AsDateTime()), QStringLiteral("30/12/1899 08:15:00"));
    Q_Cadastro.Cancel();
}

// A date edit with no label of its own is named, in its refusals, by the
// name given to it; a day the screen needs is asked for by that name.
TEST_F(DataControls, ADateEditWithoutALabelIsNamedByItsGivenName)
{
    // This edit has no data source and so no field to take a name from. The unrelated label "a"
    // placed above it must not be used either: the messages are to carry the accessible name.
    auto* final = new DateEdit;
    final->setAccessibleName(QStringLiteral("Data Final"));
    form.layout()->addWidget(new QLabel(QStringLiteral("a")));
    form.layout()->addWidget(final);
    form.show();
    QApplication::setActiveWindow(&form);
    responder.expectMessage(QStringLiteral("'31/02/2026' não é uma data válida (campo Data Final)"));
    digita(final, QStringLiteral("31022026"));
    sai();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_EQ(form.focusWidget(), final) << "the impossible day keeps the focus";

    // Clearing also gets rid of the refused 31/02. With no day to return, DiaInformado shows its
    // message and then aborts with EAbort, so the caller's work stops without a second box; with a
    // day present it returns that day.
    final->clear();
    responder.expectMessage(QStringLiteral("Informe o campo Data Final."));
    EXPECT_THROW((void)DiaInformado(*final, captionOf(final)), EAbort);
    final->SetValue(EncodeDate(2026, 2, 28));
    EXPECT_EQ(DiaInformado(*final, captionOf(final)), EncodeDate(2026, 2, 28));
}

// The date edit's calendar speaks Portuguese and opens on the day shown,
// or on today when the edit is empty (never on the widget's first day); a
// day clicked is typed in. An edit only shown offers no calendar.
TEST(DateEditCalendar, OpensOnTodayInPortugueseAndTypesTheDayChosen)
{
    // Holds the clock at a known day while the object lives, so "today" is predictable. The 0.4 is
    // a part of the day, about 09:36, and shows that the hour does not disturb the day picked.
    const WorkstationClockScope hoje(EncodeDate(2026, 12, 17) + 0.4);
    DateEdit edit;
    edit.show();
    edit.AbreCalendario();
    QCalendarWidget* calendario = edit.Calendario();
    EXPECT_EQ(calendario->locale().language(), QLocale::Portuguese);
    EXPECT_EQ(calendario->selectedDate(), QDate(2026, 12, 17));
    EXPECT_EQ(calendario->monthShown(), 12);
    EXPECT_EQ(calendario->yearShown(), 2026);
    // The signal is raised directly, standing in for a click on a day. The day lies in another
    // year, so the next opening must move both month and year to match it.
    emit calendario->clicked(QDate(2027, 1, 5));
    EXPECT_EQ(edit.text(), QStringLiteral("05/01/2027"));
    edit.AbreCalendario();
    EXPECT_EQ(calendario->selectedDate(), QDate(2027, 1, 5)) << "opens on the day shown";

    // The button is found by its object name, which the edit must therefore keep. It is checked
    // visible first, so that its hiding below is a result of SetReadOnly.
    QAction* botao = edit.findChild<QAction*>(QStringLiteral("Calendario"));
    ASSERT_NE(botao, nullptr);
    EXPECT_TRUE(botao->isVisible());
    edit.SetReadOnly(true);
    EXPECT_FALSE(botao->isVisible());
}

}  // namespace
}  // namespace zelva
