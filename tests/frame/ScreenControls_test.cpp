/*
 * Drives the widget walks and small form helpers of the frame layer with real Qt widgets and
 * checks the state they leave behind. Most tests are tables: a row gives a name, an input or a
 * factory for one, and the expected result, and one loop runs the rows with the name as failure
 * text. Panel supplies a nested form for the two tree walks, and controlReadOnly, the focus policy
 * and the palette are read back afterwards. The Changes fixture adds a query on a test database,
 * which its tests put into different edit states before asking whether anything has changed.
 */
#include "frame/ScreenControls.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/DateEdit.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Both sides of the kind comparison go through this function, so a failure prints two words
// instead of two numbers. A new enumerator needs its own case here: two unlisted kinds would both
// read "?" and compare equal. The switch has no default branch, which lets a compiler warn about
// an enumerator that is not handled.
const char* kindName(ControlKind k)
{
    switch (k) {
    case ControlKind::Container: return "Container";
    case ControlKind::Edit: return "Edit";
    case ControlKind::Memo: return "Memo";
    case ControlKind::Button: return "Button";
    case ControlKind::SpeedButton: return "SpeedButton";
    case ControlKind::RadioGroup: return "RadioGroup";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::LookupCombo: return "LookupCombo";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::DateEdit: return "DateEdit";
    case ControlKind::CurrencyEdit: return "CurrencyEdit";
    case ControlKind::CalcEdit: return "CalcEdit";
    case ControlKind::SpinEdit: return "SpinEdit";
    case ControlKind::Grid: return "Grid";
    case ControlKind::Other: return "Other";
    }
    return "?";
}

// Base is the palette role Qt paints behind the text of entry widgets. The answer is for the
// widget's present state, since palette() selects the disabled colours while the widget is
// disabled.
QColor baseOf(const QWidget* w) { return w->palette().color(QPalette::Base); }

// The expected background of a control that cannot be edited. It is taken from the application's
// palette for QMenu, so the expectation follows the running style and needs no fixed RGB value.
QColor menuColour() { return QApplication::palette("QMenu").color(QPalette::Window); }

// the mapping

TEST(ScreenControls, KindOfEachWidget)
{
    // Owns the widgets made in the table below. They are raw pointers with no delete of their own
    // and go when this form goes out of scope.
    QWidget form;
    // The two group boxes have the same class and differ in their children: two radio buttons make
    // a RadioGroup, a check box beside a radio button makes a Container. They must be filled
    // before kindOf sees them, because the contents decide the answer.
    auto* radios = new QGroupBox(&form);
    new QRadioButton(QStringLiteral("a"), radios);
    new QRadioButton(QStringLiteral("b"), radios);
    auto* boxes = new QGroupBox(&form);
    new QCheckBox(boxes);
    new QRadioButton(boxes);
    // The data-aware rows are not repeats of the plain ones. A plain QComboBox is expected as
    // LookupCombo while TDBComboBox is a ComboBox, and a TDBRadioGroup is a RadioGroup even before
    // it has any items.
    struct Case {
        const char* name;
        QWidget* widget;
        ControlKind kind;
    } cases[] = {
        {"QLineEdit", new QLineEdit(&form), ControlKind::Edit},
        {"QPlainTextEdit", new QPlainTextEdit(&form), ControlKind::Memo},
        {"QPushButton", new QPushButton(&form), ControlKind::Button},
        {"QToolButton", new QToolButton(&form), ControlKind::SpeedButton},
        {"QCheckBox", new QCheckBox(&form), ControlKind::CheckBox},
        {"QComboBox", new QComboBox(&form), ControlKind::LookupCombo},
        {"QDateEdit", new QDateEdit(&form), ControlKind::DateEdit},
        {"QDoubleSpinBox", new QDoubleSpinBox(&form), ControlKind::CurrencyEdit},
        {"QSpinBox", new QSpinBox(&form), ControlKind::SpinEdit},
        {"QTableView", new QTableView(&form), ControlKind::Grid},
        {"TDBEdit", new TDBEdit(&form), ControlKind::Edit},
        {"TDBMaskEdit", new TDBMaskEdit(&form), ControlKind::Edit},
        {"TDBMemo", new TDBMemo(&form), ControlKind::Memo},
        {"TDBCheckBox", new TDBCheckBox(&form), ControlKind::CheckBox},
        {"TDBComboBox", new TDBComboBox(&form), ControlKind::ComboBox},
        {"TDBLookupComboBox", new TDBLookupComboBox(&form), ControlKind::LookupCombo},
        {"TDBRadioGroup without items", new TDBRadioGroup(&form), ControlKind::RadioGroup},
        {"DateEdit", new DateEdit(&form), ControlKind::DateEdit},
        {"TDBTimeEdit", new TDBTimeEdit(&form), ControlKind::DateEdit},
        {"TcxDBCurrencyEdit", new TcxDBCurrencyEdit(&form), ControlKind::CurrencyEdit},
        {"TcxDBCalcEdit", new TcxDBCalcEdit(&form), ControlKind::CalcEdit},
        {"TcxDBSpinEdit", new TcxDBSpinEdit(&form), ControlKind::SpinEdit},
        {"TDBText", new TDBText(&form), ControlKind::Other},
        {"group box of radios", radios, ControlKind::RadioGroup},
        {"group box of mixed controls", boxes, ControlKind::Container},
        {"plain panel", new QWidget(&form), ControlKind::Container},
        {"tab widget", new QTabWidget(&form), ControlKind::Container},
        {"label", new QLabel(&form), ControlKind::Other},
        {"radio button alone", new QRadioButton(&form), ControlKind::Other},
        {"null", nullptr, ControlKind::Other},
    };
    // The last row passes a null pointer, so kindOf has to accept one and answer Other.
    for (const Case& c : cases)
        EXPECT_STREQ(kindName(kindOf(c.widget)), kindName(c.kind)) << c.name;
}

// HabilitaComponentes

struct Panel {
    // The members below are initialised in the order they are declared, so a parent has to stand
    // before its children. The form is held by value and owns the rest through Qt's parent chain;
    // the pointers must not be deleted by hand.
    QWidget form;
    QWidget* painel = new QWidget(&form);
    QLineEdit* edit = new QLineEdit(painel);
    QPlainTextEdit* memo = new QPlainTextEdit(painel);
    QPushButton* button = new QPushButton(painel);
    QToolButton* speed = new QToolButton(painel);
    QCheckBox* check = new QCheckBox(painel);
    QComboBox* combo = new QComboBox(painel);
    DateEdit* date = new DateEdit(painel);
    QDoubleSpinBox* money = new QDoubleSpinBox(painel);
    QSpinBox* spin = new QSpinBox(painel);
    QTableView* grid = new QTableView(painel);
    // A second level of nesting, to show that a walk goes on below the first panel. It holds an
    // edit and a button because HabilitaEdicaoControles does not search a panel whose sole content
    // is one edit.
    QWidget* inner = new QWidget(painel);
    QLineEdit* innerEdit = new QLineEdit(inner);
    QPushButton* innerButton = new QPushButton(inner);
    QLabel* label = new QLabel(painel);
    // The controls on a tab page are reached as well.
    QTabWidget* abas = new QTabWidget(painel);
    // Has no parent until the constructor hands it to the tab widget.
    QWidget* pagina = new QWidget;
    QLineEdit* pageEdit = new QLineEdit(pagina);
    QToolButton* pageButton = new QToolButton(pagina);
    // addTab reparents the page into the tab widget, which makes pageEdit and pageButton
    // descendants of the form. Without this call a walk from the form could not reach them, and
    // nothing would delete the page.
    Panel() { abas->addTab(pagina, QStringLiteral("Página")); }
};

TEST(ScreenControls, HabilitaComponentes)
{
    for (const bool enabled : {false, true}) {
        Panel p;
        // Fresh Qt widgets are enabled and editable, so without this first call the round for true
        // would pass even if the walk did nothing.
        HabilitaComponentes(&p.form, !enabled);  // start from the other state
        HabilitaComponentes(&p.form, enabled);
        const std::string when = enabled ? "enabled" : "disabled";
        // Edits change their read-only state and stay enabled.
        for (QLineEdit* e : {p.edit, p.innerEdit, p.pageEdit}) {
            // isEnabled is false when any ancestor is disabled, so for the nested edits this also
            // shows that the inner panel and the tab page were left enabled.
            EXPECT_TRUE(e->isEnabled()) << when;
            EXPECT_EQ(e->isReadOnly(), !enabled) << when;
        }
        // The list type is spelled out because the pointers have different classes, and a braced
        // list of mixed types cannot be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{p.memo, p.button, p.speed, p.check, p.combo, p.date, p.money,
                                                          p.spin, p.grid, p.innerButton, p.pageButton})
            EXPECT_EQ(w->isEnabled(), enabled) << when << " " << w->metaObject()->className();
        // Containers and labels are only searched.
        EXPECT_TRUE(p.painel->isEnabled()) << when;
        // Disabling a container would make Qt disable everything inside it, and the edits, which
        // must stay enabled and merely turn read-only, would be lost with it.
        EXPECT_TRUE(p.inner->isEnabled()) << when;
        EXPECT_TRUE(p.label->isEnabled()) << when;
        // A spin box's own line edit is part of the spin box, not a control.
        EXPECT_FALSE(p.spin->findChild<QLineEdit*>()->isReadOnly()) << when;
    }
}

// A control switched on and off again and again shows white while enabled
// and the menu's colour while not, from one palette set once.
TEST(ScreenControls, StateBackgroundsSetOnceFollowTheState)
{
    // Counts the palette changes that reach the watched widget. Returning false passes the event
    // on, so the widget still reacts as it would without the filter.
    struct PaletteChanges : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The comparison adds 1 for a palette change and 0 for any other event.
            count += event->type() == QEvent::PaletteChange;
            return false;
        }
    };
    QWidget form;
    QLineEdit* edit = new QLineEdit(&form);
    // Gives the enabled edit the menu's colour where white is wanted, so that the first call of
    // setStateBackgrounds has something to change.
    setBackground(edit, menuColour());
    PaletteChanges changes;
    // Installed after setBackground, so the palette change made by the preparation is not counted.
    edit->installEventFilter(&changes);
    setStateBackgrounds(edit, QColor(Qt::white), menuColour());
    EXPECT_EQ(changes.count, 1) << "a control of another colour takes the new palette";
    // From here the count must stay at zero. A QPalette keeps separate colours for the enabled and
    // disabled groups, so once both are stored, toggling the edit four times merely selects
    // between them. Setting the palette again on each toggle would show up as a count above zero.
    changes.count = 0;
    for (const bool enabled : {false, true, false, true}) {
        edit->setEnabled(enabled);
        setStateBackgrounds(edit, QColor(Qt::white), menuColour());
        // palette() answers for the current state, so the same role gives white after
        // setEnabled(true) and the menu's colour after setEnabled(false).
        EXPECT_EQ(edit->palette().color(QPalette::Base), enabled ? QColor(Qt::white) : menuColour()) << enabled;
    }
    EXPECT_EQ(changes.count, 0);
}

// The data-aware classes each take the rules of their own kind in both walks.
TEST(ScreenControls, DataAwareControlsInBothWalks)
{
    // The row holds a factory and not a widget because it needs two fresh controls, one for each
    // walk. Two false flags for a walk mean that it leaves the control alone. TDBComboBox, for
    // instance, is untouched by HabilitaComponentes and turned read-only by
    // HabilitaEdicaoControles, while TcxDBCurrencyEdit is disabled by the first and untouched by
    // the second, unlike the plain QDoubleSpinBox, which the second walk does make read-only.
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        // After HabilitaComponentes(false): disabled, read-only.
        bool disabledByComponentes, readOnlyByComponentes;
        // After HabilitaEdicaoControles(0): disabled, read-only.
        bool disabledByEdicao, readOnlyByEdicao;
    } const cases[] = {
        {"TDBEdit", [](QWidget* f) { return new TDBEdit(f); }, false, true, false, true},
        {"TDBMemo", [](QWidget* f) { return new TDBMemo(f); }, true, false, false, true},
        {"TDBCheckBox", [](QWidget* f) { return new TDBCheckBox(f); }, true, false, true, false},
        {"TDBComboBox", [](QWidget* f) { return new TDBComboBox(f); }, false, false, false, true},
        {"TDBLookupComboBox", [](QWidget* f) { return new TDBLookupComboBox(f); }, true, false, false, true},
        {"DateEdit", [](QWidget* f) { return new DateEdit(f); }, true, false, false, true},
        {"TcxDBCurrencyEdit", [](QWidget* f) { return new TcxDBCurrencyEdit(f); }, true, false, false, false},
        {"TcxDBCalcEdit", [](QWidget* f) { return new TcxDBCalcEdit(f); }, false, false, false, true},
        {"TcxDBSpinEdit", [](QWidget* f) { return new TcxDBSpinEdit(f); }, true, false, false, false},
    };
    for (const Case& c : cases) {
        QWidget form;
        auto* painel = new QWidget(&form);
        QWidget* control = c.make(painel);
        new QPushButton(painel);  // a panel of one control is not searched by the second walk
        HabilitaComponentes(&form, false);
        EXPECT_EQ(!control->isEnabled(), c.disabledByComponentes) << c.name;
        EXPECT_EQ(controlReadOnly(control), c.readOnlyByComponentes) << c.name;

        // The second walk gets a tree of its own, so that a control already disabled or read-only
        // from the first walk cannot satisfy its checks.
        QWidget other;
        auto* outro = new QWidget(&other);
        QWidget* second = c.make(outro);
        new QPushButton(outro);
        HabilitaEdicaoControles(&other, 0);
        EXPECT_EQ(!second->isEnabled(), c.disabledByEdicao) << c.name;
        EXPECT_EQ(controlReadOnly(second), c.readOnlyByEdicao) << c.name;
    }
}

// HabilitaEdicaoControles

TEST(ScreenControls, HabilitaEdicaoControles)
{
    // Mode 0 takes editing away and mode 1 allows it. Text-like controls change their read-only
    // state, while buttons, check boxes and radio groups are enabled or disabled. The widgets
    // begin editable and enabled, so the round for mode 1 checks that the walk leaves them that
    // way.
    for (const int mode : {0, 1}) {
        Panel p;
        // This panel and its one edit are the exception to the walk. Its parent, painel, holds
        // many controls and is searched, so the edit is skipped on account of its own panel alone.
        auto* single = new QWidget(p.painel);
        auto* alone = new QLineEdit(single);
        // A group box with nothing but radio buttons counts as one control, so the box itself is
        // expected to be switched.
        auto* radios = new QGroupBox(p.painel);
        new QRadioButton(radios);
        HabilitaEdicaoControles(&p.form, mode);
        const std::string when = "mode " + std::to_string(mode);
        for (QWidget* w : std::initializer_list<QWidget*>{p.edit, p.innerEdit, p.memo, p.combo, p.date, p.money})
            EXPECT_EQ(controlReadOnly(w), mode == 0) << when << " " << w->metaObject()->className();
        for (QWidget* w : std::initializer_list<QWidget*>{p.button, p.speed, p.check, p.innerButton, radios})
            EXPECT_EQ(w->isEnabled(), mode == 1) << when << " " << w->metaObject()->className();
        // Spin edits and grids are not switched by this walk.
        EXPECT_TRUE(p.spin->isEnabled()) << when;
        // A spin edit stays editable even in mode 0, although the QDoubleSpinBox beside it becomes
        // read-only in the same walk.
        EXPECT_FALSE(p.spin->isReadOnly()) << when;
        EXPECT_TRUE(p.grid->isEnabled()) << when;
        // A panel holding a single edit is not searched.
        EXPECT_FALSE(alone->isReadOnly()) << when;
        // The background is compared with that of a newly made edit, since the walk must not paint
        // an edit that it skips.
        EXPECT_EQ(baseOf(alone), QLineEdit().palette().color(QPalette::Base)) << when;
    }
}

// HabilitaEdicaoControle

TEST(ScreenControls, HabilitaEdicaoControle)
{
    // For rows with switched set to false the loop checks that nothing moved and then goes on, so
    // their keepsTabStop value is not read. For the others keepsTabStop is the expected result:
    // false for a read-only edit, true for an editable one, and true for a memo even when it is
    // read-only.
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        // An int and not a bool, because any non-zero value means editable; one row passes -7.
        int editable;
        bool switched;      // whether the routine acts on it at all
        bool keepsTabStop;  // read-only and still in the tab order
    } cases[] = {
        // main path
        {"edit read-only", [](QWidget* f) { return new QLineEdit(f); }, 0, true, false},
        {"edit editable", [](QWidget* f) { return new QLineEdit(f); }, 1, true, true},
        {"edit editable by any non-zero", [](QWidget* f) { return new QLineEdit(f); }, -7, true, true},
        {"memo read-only keeps its tab stop", [](QWidget* f) { return new QPlainTextEdit(f); }, 0, true, true},
        {"date edit", [](QWidget* f) { return new DateEdit(f); }, 0, true, false},
        {"date edit editable", [](QWidget* f) { return new DateEdit(f); }, 1, true, true},
        {"currency edit", [](QWidget* f) { return new QDoubleSpinBox(f); }, 0, true, false},
        {"combo box", [](QWidget* f) { return new QComboBox(f); }, 0, true, false},
        // the data-aware classes it names
        {"TDBEdit", [](QWidget* f) { return new TDBEdit(f); }, 0, true, false},
        {"TDBMemo keeps its tab stop", [](QWidget* f) { return new TDBMemo(f); }, 0, true, true},
        {"TDBComboBox", [](QWidget* f) { return new TDBComboBox(f); }, 0, true, false},
        {"TDBLookupComboBox", [](QWidget* f) { return new TDBLookupComboBox(f); }, 0, true, false},
        {"TDBTimeEdit", [](QWidget* f) { return new TDBTimeEdit(f); }, 0, true, false},
        {"TcxDBCalcEdit", [](QWidget* f) { return new TcxDBCalcEdit(f); }, 0, true, false},
        // limits: controls it leaves alone, the classes derived from a named one too
        {"TDBMaskEdit, derived from TDBEdit", [](QWidget* f) { return new TDBMaskEdit(f); }, 0, false, true},
        {"TcxDBCurrencyEdit", [](QWidget* f) { return new TcxDBCurrencyEdit(f); }, 0, false, true},
        {"TcxDBSpinEdit", [](QWidget* f) { return new TcxDBSpinEdit(f); }, 0, false, true},
        {"TDBCheckBox", [](QWidget* f) { return new TDBCheckBox(f); }, 0, false, true},
        {"spin edit", [](QWidget* f) { return new QSpinBox(f); }, 0, false, true},
        {"button", [](QWidget* f) { return new QPushButton(f); }, 0, false, true},
        {"check box", [](QWidget* f) { return new QCheckBox(f); }, 0, false, true},
    };
    for (const Case& c : cases) {
        QWidget form;
        QWidget* w = c.make(&form);
        const Qt::FocusPolicy before = w->focusPolicy();
        // Starting from disabled separates the two directions. With editable 1 the routine has to
        // enable the control, and with 0 it must leave it disabled, so in both cases isEnabled
        // equals editable. Starting from enabled, the first direction could not be told from doing
        // nothing.
        w->setEnabled(false);
        // Read after setEnabled(false), because the palette gives another colour group for a
        // disabled widget. Taken earlier, it could differ from the later reading though nobody had
        // touched the palette.
        const QColor baseBefore = baseOf(w);
        HabilitaEdicaoControle(w, c.editable);
        // A control outside the routine's list must come out unchanged in three respects: still
        // disabled, with the same focus policy and the same background. This includes TDBMaskEdit,
        // so the match is on the exact class and not on its base.
        if (!c.switched) {
            EXPECT_FALSE(w->isEnabled()) << c.name;
            EXPECT_EQ(w->focusPolicy(), before) << c.name;
            EXPECT_EQ(baseOf(w), baseBefore) << c.name;
            continue;
        }
        const bool editable = c.editable != 0;
        EXPECT_EQ(controlReadOnly(w), !editable) << c.name;
        // Read-only leaves the enabled state as it was.
        EXPECT_EQ(w->isEnabled(), editable) << c.name;
        // A read-only control is still disabled at this point, so this compares the colour of its
        // disabled group; an editable one has been enabled and answers with the enabled group.
        EXPECT_EQ(baseOf(w), editable ? QColor(Qt::white) : menuColour()) << c.name;
        // TabFocus is one bit of the policy. Masking it asks whether Tab reaches the control and
        // ignores whether a click or the wheel does.
        EXPECT_EQ((w->focusPolicy() & Qt::TabFocus) != 0, c.keepsTabStop) << c.name;
    }
}

// Runs both directions on the same edit. Making it read-only takes the Tab bit out of the focus
// policy, and making it editable has to put it back, or the user could no longer reach the field
// from the keyboard.
TEST(ScreenControls, HabilitaEdicaoCampoAndBack)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    HabilitaEdicaoCampo(edit, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->focusPolicy() & Qt::TabFocus, 0);
    HabilitaEdicaoCampo(edit, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_NE(edit->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(baseOf(edit), QColor(Qt::white));
    HabilitaEdicaoCampo(nullptr, true);  // nothing to do
}

// FocaControle

TEST(ScreenControls, FocaControleShowsTheTabPage)
{
    // The target edit lies two tab widgets deep: on page B of innerTabs, which itself sits on the
    // second page of tabs. Both tab widgets start on their first page, so FocaControle has to turn
    // a page on each level on the way to the control.
    QDialog form;
    auto* tabs = new QTabWidget(&form);
    auto* first = new QWidget;
    auto* second = new QWidget;
    tabs->addTab(first, QStringLiteral("Um"));
    tabs->addTab(second, QStringLiteral("Dois"));
    auto* innerTabs = new QTabWidget(second);
    innerTabs->addTab(new QWidget, QStringLiteral("A"));
    auto* page = new QWidget;
    innerTabs->addTab(page, QStringLiteral("B"));
    auto* edit = new QLineEdit(page);
    auto* other = new QLineEdit(first);
    form.show();
    // Puts the focus on the first outer page, so the final check cannot be met by the focus the
    // dialog happened to start with.
    other->setFocus();
    FocaControle(edit);
    EXPECT_EQ(tabs->currentWidget(), second);
    EXPECT_EQ(innerTabs->currentWidget(), page);
    // The form is asked for its own focus widget, which does not depend on the window being the
    // active one on the desktop.
    EXPECT_EQ(form.focusWidget(), edit);
    // A null control has to be accepted; returning from the call is the whole check.
    FocaControle(nullptr);
}

// OrganizaBotoesBarra

TEST(ScreenControls, OrganizaBotoesBarra)
{
    // The tag is the wanted position in the bar, counted from zero. The left values are
    // deliberately not the final ones, so a button that should move is seen to move. With tags 0,
    // 2 and 5 and three buttons, 0 goes to x 0, nobody has tag 1, 2 goes to x 30, and 5 stays at
    // 300. With tag 1 hidden at 10, it stays there and tag 2 moves to 30 instead of 60.
    struct Button {
        int tag;
        bool visible;
        int left;      // before
        int expected;  // after
    };
    struct Case {
        const char* name;
        std::vector<Button> buttons;  // in the bar's order, each 30 wide
    } cases[] = {
        {"tags 0, 2, 5: the last is not below the count and stays", {{0, true, 100, 0}, {2, true, 200, 30}, {5, true, 300, 300}}},
        {"order of tags, not of the bar", {{2, true, 0, 60}, {1, true, 50, 30}, {0, true, 90, 0}}},
        {"a hidden one keeps its place and takes no room", {{0, true, 70, 0}, {1, false, 10, 10}, {2, true, 5, 30}}},
        {"a repeated tag: only the first takes it", {{0, true, 40, 0}, {0, true, 80, 80}, {1, true, 0, 30}}},
        {"empty bar", {}},
    };
    for (const Case& c : cases) {
        QWidget bar;
        std::vector<QWidget*> widgets;
        for (const Button& b : c.buttons) {
            // The buttons are created in table order, which makes that their order among the bar's
            // children. The case with the repeated tag depends on it: the first of the two goes to
            // 0 and the second stays at 80.
            auto* w = new QToolButton(&bar);
            w->setGeometry(b.left, 3, 30, 20);
            w->setProperty("Tag", b.tag);
            // The bar itself is not shown, so isVisible would be false for every button here. The
            // routine has to judge by the button's own hidden flag, or the visible rows would not
            // be moved at all.
            w->setVisible(b.visible);
            widgets.push_back(w);
        }
        OrganizaBotoesBarra(&bar);
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            EXPECT_EQ(widgets[i]->x(), c.buttons[i].expected) << c.name << ", button " << i;
            // The arrangement is horizontal, so the height at which a button was placed must
            // survive.
            EXPECT_EQ(widgets[i]->y(), 3) << c.name << ", button " << i;
        }
    }
}

// VerificaDadosAlterados

class Changes : public ::testing::Test {
protected:
    // The query must work with cached updates for these tests, since the loop in Cases posts a
    // change and then expects CancelUpdates to drop it. The SQL is set here but the query is left
    // closed, which one of the tests relies on.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        q.CachedUpdates = true;
        q.UpdateObject = &upd;
        q.SQL.Add(QStringLiteral("SELECT ID, NOME, FOTO FROM ZELVA.T_ALTERACAO ORDER BY ID"));
    }
    // Declared before the database and the query, so it is destroyed after them and the connection
    // they use outlives both. The one row has ID 1, the name 'um' and no value in FOTO.
    test::TestDatabase tdb{QStringLiteral("CREATE TABLE ZELVA.T_ALTERACAO (ID NUMBER(9), NOME VARCHAR2(20), FOTO BLOB);\n"
                                          "INSERT INTO ZELVA.T_ALTERACAO (ID, NOME) VALUES (1, 'um');\n")};
    TDatabase database{QStringLiteral("Data_Base")};
    TUpdateSQL upd;
    TQuery q{database};
};

TEST_F(Changes, Cases)
{
    // The step leaves the query in the state that is to be judged. The answer goes by values and
    // not by the state alone: changing 'um' to 'UM' counts, writing 'um' over 'um' does not, and
    // neither does Edit or Append with nothing set. Clearing a number and filling an empty blob
    // both count.
    struct Case {
        const char* name;
        std::function<void(TQuery&)> step;
        bool changed;
    } cases[] = {
        // main path
        {"edit of a text", [](TQuery& q) { q.Edit(); q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("UM")); }, true},
        {"insert with a value", [](TQuery& q) { q.Append(); q.FieldByName(QStringLiteral("ID")).SetAsInteger(2); }, true},
        {"blob set in edit", [](TQuery& q) { q.Edit(); q.FieldByName(QStringLiteral("FOTO")).SetValue(QByteArray("\x89PNG", 4)); }, true},
        {"number edited to null", [](TQuery& q) { q.Edit(); q.FieldByName(QStringLiteral("ID")).Clear(); }, true},
        // limits
        {"edit back to the same text", [](TQuery& q) { q.Edit(); q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("um")); }, false},
        {"edit without a change", [](TQuery& q) { q.Edit(); }, false},
        {"insert with nothing set", [](TQuery& q) { q.Append(); }, false},
        {"browse", [](TQuery&) {}, false},
        {"posted change is no longer pending here",
         [](TQuery& q) { q.Edit(); q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x")); q.Post(); }, false},
    };
    for (const Case& c : cases) {
        // Reopening puts the query back on the first row with its stored values, so the rows of
        // the table do not build on each other.
        q.Close();
        q.Open();
        c.step(q);
        EXPECT_EQ(VerificaDadosAlterados(&q), c.changed) << c.name;
        // The browse row and the posted row have no open edit to cancel. The others are still in
        // edit or insert state and have to leave it before the updates are dropped.
        if (q.State() != dsBrowse)
            q.Cancel();
        // Drops the 'x' that the last row posted into the cache.
        q.CancelUpdates();
    }
}

// Walks one query through the states without a current row. The order matters: the closed check
// must come before the first Open, and the SQL is replaced while the query is still closed.
TEST_F(Changes, NoQueryClosedOrEmpty)
{
    EXPECT_FALSE(VerificaDadosAlterados(nullptr));
    EXPECT_FALSE(VerificaDadosAlterados(&q)) << "closed";
    q.SQL.Clear();
    // The table's single row has ID 1, so this condition matches nothing.
    q.SQL.Add(QStringLiteral("SELECT ID, NOME FROM ZELVA.T_ALTERACAO WHERE ID = 0"));
    q.Open();
    EXPECT_FALSE(VerificaDadosAlterados(&q)) << "empty";
    // The first row of an empty query is a change like any other.
    q.Append();
    q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("novo"));
    EXPECT_TRUE(VerificaDadosAlterados(&q)) << "insert into an empty query";
}

// A colour as the tables name it: by its name, or blue, green and red in
// hexadecimal; anything else is no colour.
TEST(ScreenControls, ColoursByTheirNamesInTheTables)
{
    // In the hexadecimal form the lowest byte is red: $6A240A is blue 6A, green 24 and red 0A, and
    // $FF alone is pure red. Names match without regard to case, as in clred, and spaces around
    // them are ignored. A default QColor is invalid and differs from black, so an unreadable name
    // cannot pass for a real colour.
    const struct {
        const char* nome;
        QColor cor;
    } casos[] = {{"clBlue", QColor(0, 0, 255)},
                 {"clred", QColor(255, 0, 0)},
                 {"clPurple", QColor(128, 0, 128)},
                 {" clTeal ", QColor(0, 128, 128)},
                 {"$6A240A", QColor(0x0A, 0x24, 0x6A)},
                 {"$FF", QColor(255, 0, 0)},
                 {"azul", QColor()},
                 {"$XYZ", QColor()},
                 {"", QColor()}};
    for (const auto& c : casos)
        EXPECT_EQ(StringToColor(QString::fromUtf8(c.nome)), c.cor) << c.nome;
}

// Holds the answer to true both for a named action on a named form and for two null strings.
TEST(ScreenControls, VerificaPermissaoAcaoGrantsEverything)
{
    EXPECT_TRUE(VerificaPermissaoAcao(QStringLiteral("print"), QStringLiteral("TF_Exemplo")));
    EXPECT_TRUE(VerificaPermissaoAcao(QString(), QString()));
}

}  // namespace
}  // namespace zelva
