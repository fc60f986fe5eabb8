/*
 * Builds the base forms, sends them keys and clicks, and checks what the user would notice:
 * captions, focus, visibility and dialog results. The tables hold a factory in each row where
 * several forms are compared, so every row gets a new form and no state passes to the next. Tests
 * that press keys add the controls, show the form, activate it and set the focus before the key,
 * since Qt routes keys and shortcuts by the active window and its focus. Small derived classes
 * count the calls of the click hooks, which shows whether a key or a guarded button reached them,
 * and how often.
 */
#include "frame/forms/C_Filter.h"
#include "frame/forms/C_Filter5.h"
#include "frame/forms/C_Form.h"
#include "frame/forms/C_Form5.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/forms/C_Global_Form5.h"
#include "frame/forms/C_Print_Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Shortcuts fire only in the active window, and a form just shown need not be active yet. Call it
// after show and before the first key.
void ativa(QWidget* form)
{
    if (!form->isActiveWindow())
        QApplication::setActiveWindow(form);
}

// the components the derived forms rely on

TEST(BaseForms, ComponentsByName)
{
    // Each row names one component, and shortCut decides its kind: with a text the row is a menu
    // item and hint is not read, with nullptr it is a tool button and hint is its tool tip. An
    // empty hint is compared too, so the button must then have no tool tip.
    struct Case {
        const char* form;
        // A factory and not a form, because widgets cannot be copied and each row needs its own.
        std::function<std::unique_ptr<QWidget>()> make;
        const char* component;
        const char* caption;
        const char* hint;     // tool buttons
        const char* shortCut; // menu items
    } cases[] = {
        {"TF_Single_Form", [] { return std::make_unique<TF_Single_Form>(); }, "B_Sair", "&Sair", "Cerra la pantalla", nullptr},
        {"TF_Single_Form", [] { return std::make_unique<TF_Single_Form>(); }, "Sair1", "&Salir", nullptr, "Esc"},
        {"TF_Single_Form5", [] { return std::make_unique<TF_Single_Form5>(); }, "B_Sair", "&Sair", "Fechar a tela", nullptr},
        {"TF_Single_Form5", [] { return std::make_unique<TF_Single_Form5>(); }, "Sair1", "&Sair", nullptr, "Esc"},
        {"TFilter", [] { return std::make_unique<TFilter>(); }, "B_OK", "&OK", "", nullptr},
        {"TFilter", [] { return std::make_unique<TFilter>(); }, "B_Cancela", "&Cancela", "", nullptr},
        {"TFilter5", [] { return std::make_unique<TFilter5>(); }, "SpeedButton2", "&OK", "", nullptr},
        {"TFilter5", [] { return std::make_unique<TFilter5>(); }, "SpeedButton1", "&Cancela", "", nullptr},
        {"TF_Print_Form", [] { return std::make_unique<TF_Print_Form>(); }, "B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo", nullptr},
        {"TF_Print_Form", [] { return std::make_unique<TF_Print_Form>(); }, "B_Imprime", "&Imprime", "Imprime o relatório", nullptr},
        {"TF_Print_Form", [] { return std::make_unique<TF_Print_Form>(); }, "B_Sair", "&Sair", "Fecha a tela", nullptr},
        {"TF_Print_Form", [] { return std::make_unique<TF_Print_Form>(); }, "Visualiza1", "&Visualiza", nullptr, "Ctrl+L"},
        {"TF_Print_Form", [] { return std::make_unique<TF_Print_Form>(); }, "Imprime1", "&Imprime", nullptr, "Ctrl+P"},
        {"TF_Print_Form", [] { return std::make_unique<TF_Print_Form>(); }, "Sair1", "&Sair", nullptr, "Esc"},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, "B_Novo", "&Novo", "Grava e insere um novo registro", nullptr},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, "B_Grava", "&Grava", "Grava e fecha a tela", nullptr},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, "B_Sair", "&Sair", "Fechar a tela", nullptr},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, "Novo1", "&Novo", nullptr, "Ins"},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, "Grava1", "&Grava", nullptr, "Ctrl+S"},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, "Sair1", "&Sair", nullptr, "Esc"},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, "Modifica1", "&Modifica", nullptr, "Alt+Enter"},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, "Exclui1", "&Exclui", nullptr, "Ctrl+Del"},
        {"TF_DetailGrid5", [] { return std::make_unique<TF_DetailGrid5>(); }, "B_Novo", "&Novo", "Gravar e inserir um registro", nullptr},
        {"TF_DetailGrid5", [] { return std::make_unique<TF_DetailGrid5>(); }, "B_Grava", "&Grava", "Gravar e fechar a tela", nullptr},
        {"TF_DetailGrid5", [] { return std::make_unique<TF_DetailGrid5>(); }, "B_Sair", "&Sair", "Fechar a janela", nullptr},
        {"TF_DetailGrid5", [] { return std::make_unique<TF_DetailGrid5>(); }, "Modifica1", "&Modifica", nullptr, "Enter"},
    };
    for (const Case& c : cases) {
        const auto form = c.make();
        const std::string where = std::string(c.form) + "." + c.component;
        if (c.shortCut) {
            // findChild goes by object name through all levels below the form, so renaming a
            // component or parenting it outside the form makes this fail.
            const auto* item = form->findChild<QAction*>(QString::fromLatin1(c.component));
            // ASSERT and not EXPECT: the pointer is used on the next line, so a missing component
            // has to end the test here.
            ASSERT_NE(item, nullptr) << where;
            EXPECT_EQ(item->text(), QString::fromUtf8(c.caption)) << where;
            // As the menu shows it, in the words of Qt's Portuguese texts.
            EXPECT_EQ(item->shortcut().toString(QKeySequence::NativeText), QString::fromLatin1(c.shortCut)) << where;
        } else {
            const auto* button = form->findChild<QToolButton*>(QString::fromLatin1(c.component));
            ASSERT_NE(button, nullptr) << where;
            EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << where;
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint)) << where;
        }
        // These four names must exist on every form of the table, the dialogs included.
        for (const char* frame : {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Bevel_Panel"})
            EXPECT_NE(form->findChild<QWidget*>(QString::fromLatin1(frame)), nullptr) << c.form << " has " << frame;
    }
}

// the Enter rule

enum class Control { Edit, Memo, DBGrid, DBGridLastColumn, PackGrid };
// MovesOn is judged by the focus, StaysAsLine by the text of the memo, and the two column outcomes
// by the selected index of the DB grid, whose focus must not change.
enum class Outcome { MovesOn, StaysAsLine, NextColumn, FirstColumn, StaysInGrid };

const char* nameOf(Control c)
{
    switch (c) {
    case Control::Edit: return "edit";
    case Control::Memo: return "memo";
    case Control::DBGrid: return "DB grid";
    case Control::DBGridLastColumn: return "DB grid, last column";
    case Control::PackGrid: return "pack's grid";
    }
    // The switch has no default, so a compiler can warn about an enumerator left out of it; this
    // line serves a value outside the list, which an enum class can still hold.
    return "?";
}

// Opens one query that the grids of the tests share. The members are destroyed in reverse order,
// so the query goes before the database it runs on, and the database before the connection lent to
// it; keep them declared in this order.
class EnterRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // One row with three columns, so column indexes run from 0 to 2. The cases below count on
        // 2 being the last.
        q.SQL.Add(QStringLiteral("SELECT 1 A, 2 B, 3 C FROM DUAL"));
        q.Open();
    }
    test::TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
    TQuery q{database};
};

// Runs seven forms against five controls, 35 combinations, each on a new form. A row of the form
// table holds only what differs between forms: whether a memo and a pack's grid keep Enter for
// themselves. An edit and a DB grid behave alike everywhere.
TEST_F(EnterRule, ByFormAndControl)
{
    using Make = std::function<std::unique_ptr<TForm>()>;
    struct Form {
        const char* name;
        Make make;
        bool memoKeepsEnter;
        bool packGridKeepsEnter;
    } forms[] = {
        {"TF_Single_Form", [] { return std::make_unique<TF_Single_Form>(); }, false, false},
        {"TF_Single_Form5", [] { return std::make_unique<TF_Single_Form5>(); }, true, true},
        {"TFilter", [] { return std::make_unique<TFilter>(); }, true, false},
        {"TFilter5", [] { return std::make_unique<TFilter5>(); }, false, false},
        {"TF_Print_Form", [] { return std::make_unique<TF_Print_Form>(); }, false, false},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, true, false},
        {"TF_DetailGrid5", [] { return std::make_unique<TF_DetailGrid5>(); }, true, false},
    };
    for (const Form& f : forms) {
        for (const Control control :
             {Control::Edit, Control::Memo, Control::DBGrid, Control::DBGridLastColumn, Control::PackGrid}) {
            const std::string name = std::string(f.name) + ", " + nameOf(control);
            const auto form = f.make();
            // Qt's default tab order follows the order of creation, so edit, memo, dbGrid,
            // packGrid, after is also the order in which the focus travels. The expected next
            // controls below depend on it; after exists to give packGrid a successor.
            auto* edit = new QLineEdit(form.get());
            auto* memo = new QPlainTextEdit(form.get());
            auto* dbGrid = new TDBGrid(form.get());
            auto* packGrid = new TcxGridDBTableView(form.get());
            auto* after = new QLineEdit(form.get());
            for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(memo), static_cast<QWidget*>(dbGrid),
                               static_cast<QWidget*>(packGrid), static_cast<QWidget*>(after)})
                form->layout()->addWidget(w);
            // Both grids show the query of the fixture, which outlives the form. This one gets no
            // columns of its own and is expected to count the three of the query.
            dbGrid->SetDataSet(&q);
            packGrid->AddColumn(QStringLiteral("A"));
            packGrid->SetDataSet(&q);
            form->show();
            ativa(form.get());

            QWidget* target = nullptr;
            // Stays null for the outcomes that keep the focus in place, which do not read it. A
            // new case that moves on has to set it.
            QWidget* next = nullptr;
            Outcome expected = Outcome::MovesOn;
            switch (control) {
            case Control::Edit:
                target = edit;
                next = memo;
                break;
            case Control::Memo:
                target = memo;
                next = dbGrid;
                // With memoKeepsEnter, as in TFilter, the memo gets a line; without it, as in
                // TFilter5, Enter leaves the memo for the DB grid.
                expected = f.memoKeepsEnter ? Outcome::StaysAsLine : Outcome::MovesOn;
                break;
            case Control::DBGrid:
                target = dbGrid;
                dbGrid->SetSelectedIndex(0);
                // From column 0 the index becomes 1 and the focus stays in the grid.
                expected = Outcome::NextColumn;
                break;
            case Control::DBGridLastColumn:
                target = dbGrid;
                dbGrid->SetSelectedIndex(2);
                // From column 2, the last, the index wraps to 0 instead of leaving the grid for
                // the next control.
                expected = Outcome::FirstColumn;
                break;
            case Control::PackGrid:
                target = packGrid;
                next = after;
                expected = f.packGridKeepsEnter ? Outcome::StaysInGrid : Outcome::MovesOn;
                break;
            }
            target->setFocus();
            // If the focus had not arrived, the key would be judged against the wrong starting
            // point, so the test stops before pressing it.
            ASSERT_EQ(form->focusWidget(), target) << name;
            QTest::keyClick(target, Qt::Key_Return);
            switch (expected) {
            case Outcome::MovesOn:
                EXPECT_EQ(form->focusWidget(), next) << name << ": focus moves to the next control";
                // Covers two situations: the memo was the target and must not keep the key, or the
                // edit was and the key must not be delivered again to the memo that has just
                // received the focus.
                EXPECT_FALSE(memo->toPlainText().contains(QLatin1Char('\n'))) << name << ": no line reaches the memo";
                break;
            case Outcome::StaysAsLine:
                EXPECT_EQ(form->focusWidget(), memo) << name;
                // Exactly one line break: a key handled twice would leave two.
                EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n")) << name << ": the memo takes the line";
                break;
            case Outcome::NextColumn:
                EXPECT_EQ(form->focusWidget(), dbGrid) << name;
                EXPECT_EQ(dbGrid->SelectedIndex(), 1) << name;
                break;
            case Outcome::FirstColumn:
                EXPECT_EQ(form->focusWidget(), dbGrid) << name;
                EXPECT_EQ(dbGrid->SelectedIndex(), 0) << name;
                break;
            case Outcome::StaysInGrid:
                EXPECT_EQ(form->focusWidget(), packGrid) << name;
                break;
            }
            EXPECT_TRUE(edit->text().isEmpty()) << name;
            // In a Qt dialog Enter may press a default button, so the form still being visible is
            // checked for each control.
            EXPECT_TRUE(form->isVisible()) << name << ": Enter closes nothing";
        }
    }
}

// Calls FormKeyPress directly, without showing the form. The handler takes the key by reference
// and answers through it: a null character means the key was used up, an unchanged one that it
// goes on to the control.
TEST(EnterRuleLimits, OtherKeysAndNoActiveControl)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TForm>()> make;
        bool withControl;
        QChar key;
        QChar expected;
    } cases[] = {
        {"a letter is left alone", [] { return std::make_unique<TF_Single_Form>(); }, true, QLatin1Char('a'), QLatin1Char('a')},
        {"TFilter5 acts only on an active control", [] { return std::make_unique<TFilter5>(); }, false, QChar(13), QChar(13)},
        {"TFilter5 with an active control", [] { return std::make_unique<TFilter5>(); }, true, QChar(13), QChar()},
    };
    for (const Case& c : cases) {
        const auto form = c.make();
        auto* edit = new QLineEdit(form.get());
        form->layout()->addWidget(edit);
        // A second edit gives the focus somewhere to go when Enter is taken.
        form->layout()->addWidget(new QLineEdit(form.get()));
        if (c.withControl)
            edit->setFocus();
        // The handler may overwrite its argument, and the row is const, so it gets a copy.
        QChar key = c.key;
        form->FormKeyPress(form.get(), key);
        EXPECT_EQ(key, c.expected) << c.name;
    }
}

// Esc

class Tela : public TF_Single_Form {
public:
    // Counts the runs of the hook. The override does not call the base, so nothing closes the
    // form, and a form that vanishes was closed by some other path than the hook.
    int saidas = 0;
    // The screen's own exit: it asks something first and stays.
    void B_SairClick() override { ++saidas; }
};

TEST(BaseForms, EscRunsTheScreensExitHook)
{
    Tela tela;
    auto* edit = new QLineEdit(&tela);
    tela.layout()->addWidget(edit);
    tela.show();
    ativa(&tela);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(tela.saidas, 1) << "Esc runs the hook on B_Sair";
    EXPECT_TRUE(tela.isVisible()) << "and only the hook";
    // Takes the first entry of the menu as the exit item, so a new item placed before it would
    // break this test. Triggering it adds 1 to the 1 left by Esc.
    tela.PopupMenu3->actions().front()->trigger();
    EXPECT_EQ(tela.saidas, 2) << "the menu item does the same";
}

// A plain QDialog closes on Esc by itself. The rows with closes false demand that the form stays,
// so the key must not reach that default behaviour; only an item with a handler may close it.
TEST(BaseForms, EscClosesOnlyThroughAMenuItem)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TForm>()> make;
        bool closes;
    } cases[] = {
        {"TF_Single_Form", [] { return std::make_unique<TF_Single_Form>(); }, true},
        {"TF_Single_Form5", [] { return std::make_unique<TF_Single_Form5>(); }, true},
        {"TF_DetailGrid2", [] { return std::make_unique<TF_DetailGrid2>(); }, true},
        {"TFilter: no item on Esc", [] { return std::make_unique<TFilter>(); }, false},
        {"TF_Global_Form: no item on Esc", [] { return std::make_unique<TF_Global_Form>(); }, false},
        {"TF_Print_Form: its Esc item has no handler", [] { return std::make_unique<TF_Print_Form>(); }, false},
    };
    for (const Case& c : cases) {
        const auto form = c.make();
        // Receives the key as a control on a real screen would, so Esc has to get from the control
        // to the form.
        auto* edit = new QLineEdit(form.get());
        form->layout()->addWidget(edit);
        form->show();
        ativa(form.get());
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        // closes true expects a hidden form, closes false a visible one.
        EXPECT_EQ(form->isVisible(), !c.closes) << c.name;
    }
}

// Esc on an open drop-down is the drop-down's: it closes the list, and the
// form stays; the next Esc closes the form.
TEST(BaseForms, EscOnAnOpenDropDownClosesOnlyTheDropDown)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TForm>()> make;
    } cases[] = {
        {"TF_Single_Form", [] { return std::make_unique<TF_Single_Form>(); }},
        {"TF_Single_Form5", [] { return std::make_unique<TF_Single_Form5>(); }},
        {"TF_DetailGrid5", [] { return std::make_unique<TF_DetailGrid5>(); }},
    };
    for (const Case& c : cases) {
        const auto form = c.make();
        auto* combo = new QComboBox(form.get());
        // The list must not be empty, since showPopup does nothing on a combo box without items.
        combo->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira")});
        form->layout()->addWidget(combo);
        form->show();
        ativa(form.get());
        combo->setFocus();
        combo->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        // Without an open list the first Esc would go straight to the form, and the test would no
        // longer be about the drop-down.
        ASSERT_NE(popup, nullptr) << c.name;
        // The key goes to the view, because an open popup takes the keyboard from the combo box.
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        EXPECT_FALSE(combo->view()->isVisible()) << c.name << ": the list closes";
        EXPECT_TRUE(form->isVisible()) << c.name << ": the form stays";
        QTest::keyClick(combo, Qt::Key_Escape);
        // With the list closed, the same key on the combo box reaches the form and closes it.
        EXPECT_FALSE(form->isVisible()) << c.name << ": a second Esc is the form's";
    }
}

// one key, one thing done

// A key that a button shows, a menu item of the form holds, or a list takes
// for itself is done by one of them, as the system's forms do: the list's
// own item with the focus in the list, else the underlined letter, else the
// form's item. Two underlined letters alike stay a fault nothing resolves.
TEST(BaseForms, AKeyOfTwoShortCutsRunsTheOneThatComesFirst)
{
    TF_Single_Form form;
    auto* edit = new QLineEdit(&form);
    auto* lista = new QListWidget(&form);
    // Counts per name what a key set off. Comparing the whole map catches a second handler as well
    // as one that ran twice.
    QMap<QString, int> feitos;
    // Hooks a counter to a button's clicked or to an item's triggered. Whatever is not a button is
    // cast to QAction without a check, so pass nothing else. The name is kept as a pointer, which
    // suits the literals used here.
    const auto conta = [&](QObject* quem, const char* nome) {
        if (auto* botao = qobject_cast<QAbstractButton*>(quem))
            QObject::connect(botao, &QAbstractButton::clicked, &form, [&feitos, nome] { ++feitos[QString::fromLatin1(nome)]; });
        else
            QObject::connect(static_cast<QAction*>(quem), &QAction::triggered, &form,
                             [&feitos, nome] { ++feitos[QString::fromLatin1(nome)]; });
    };
    auto* aprovar = new QPushButton(QStringLiteral("&Aprovar"), &form);
    conta(aprovar, "botão Aprovar");
    auto* grava = new QPushButton(QStringLiteral("&Grava"), &form);
    conta(grava, "botão Grava");
    // Shares the letter G with Grava on purpose, for the case where Alt+G runs neither.
    auto* gera = new QPushButton(QStringLiteral("&Gera"), &form);
    conta(gera, "botão Gera");
    QMenu menu;
    conta(criaItemMenu(&menu, &form, "Aprovar1", QStringLiteral("&Aprovar"), QKeySequence(Qt::ALT | Qt::Key_A)), "item Aprovar");
    conta(criaItemMenu(&menu, &form, "Novo1", QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert)), "item Novo");
    // Gets no form, and the next line adds it to the list instead. That makes two items on Insert,
    // one held by the form and one by the list, and the focus decides between them.
    QAction* adiciona = criaItemMenu(&menu, nullptr, "Adiciona1", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    lista->addAction(adiciona);
    conta(adiciona, "item Adiciona da lista");
    for (QWidget* w : std::initializer_list<QWidget*>{edit, lista, aprovar, grava, gera})
        form.layout()->addWidget(w);
    form.show();
    ativa(&form);

    const struct {
        const char* caso;
        QWidget* foco;
        QKeySequence tecla;
        const char* feito;  // nullptr: nothing
    } cases[] = {
        {"a button's letter before the form's item", edit, QKeySequence(Qt::ALT | Qt::Key_A), "botão Aprovar"},
        {"the list's own item, with the focus in the list", lista, QKeySequence(Qt::Key_Insert), "item Adiciona da lista"},
        {"the form's item, with the focus elsewhere", edit, QKeySequence(Qt::Key_Insert), "item Novo"},
        {"two buttons of one letter", edit, QKeySequence(Qt::ALT | Qt::Key_G), nullptr},
    };
    for (const auto& c : cases) {
        // Each case counts from zero; otherwise the runs of the one before would be in the map.
        feitos.clear();
        c.foco->setFocus();
        QTest::keySequence(c.foco, c.tecla);
        // A button's letter clicks it as a short press does, a moment later.
        QTest::qWait(250);
        // A row with a name expects that one entry with the count 1, and a row with nullptr an
        // empty map.
        const QMap<QString, int> esperados
            = c.feito ? QMap<QString, int>{{QString::fromLatin1(c.feito), 1}} : QMap<QString, int>{};
        EXPECT_EQ(feitos, esperados) << c.caso << ": " << QStringList(feitos.keys()).join(", ").toStdString();
    }
    // The items come back for the next key.
    edit->setFocus();
    // The last case of the table ran nothing and left the map empty, so this single Insert must
    // bring the count of the form's item to exactly 1.
    QTest::keySequence(edit, QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(feitos.value(QStringLiteral("item Novo")), 1);
}

// the parameter dialogs

class Parametros : public TFilter {
public:
    // Sets the result without calling the base or closing anything, so its row below also shows
    // that SetModalResult alone takes the form off the screen.
    void B_OKClick() override { SetModalResult(mrOk); }
};

// Shows each dialog without a modal loop, clicks one button and reads the result afterwards.
// TFilter gives Rejected for both of its buttons, so a caller learns of an OK only from a derived
// class that sets the result; TFilter5 sets it for both.
TEST(BaseForms, FilterResults)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TForm>()> make;
        const char* button;
        int result;
    } cases[] = {
        {"TFilter OK only closes: the caller hears Cancel", [] { return std::make_unique<TFilter>(); }, "B_OK", QDialog::Rejected},
        {"TFilter Cancel", [] { return std::make_unique<TFilter>(); }, "B_Cancela", QDialog::Rejected},
        {"a derived OK that sets the result", [] { return std::make_unique<Parametros>(); }, "B_OK", mrOk},
        {"TFilter5 OK", [] { return std::make_unique<TFilter5>(); }, "SpeedButton2", mrOk},
        {"TFilter5 Cancel", [] { return std::make_unique<TFilter5>(); }, "SpeedButton1", mrCancel},
    };
    for (const Case& c : cases) {
        const auto form = c.make();
        form->show();
        form->findChild<QToolButton*>(QString::fromLatin1(c.button))->click();
        EXPECT_FALSE(form->isVisible()) << c.name;
        EXPECT_EQ(form->result(), c.result) << c.name;
    }
}

// Uses the fixture for its database only. It builds an empty row in memory, types into an edit
// bound to it and presses OK, to see that the text reaches the field.
TEST_F(EnterRule, Filter5PostsTheActiveControl)
{
    TQuery tabela(database);
    TUpdateSQL memoria;
    // The statement is only a comment and names no table to write to.
    memoria.InsertSQL.Add(QStringLiteral("/* em memória */"));
    // The condition is false for every row, so the query brings the column VALOR, ten characters
    // wide, and no data; Append then supplies the row to edit.
    tabela.SQL.Add(QStringLiteral("SELECT rpad(' ',10) VALOR FROM DUAL WHERE 1 = 0"));
    tabela.CachedUpdates = true;
    tabela.UpdateObject = &memoria;
    tabela.Open();
    tabela.Append();
    TDataSource DS_Tabela(&tabela);
    // Declared after the data source its edit points to, so it is destroyed first.
    TFilter5 dialog;
    auto* valor = new TDBEdit(&dialog);
    dialog.layout()->addWidget(valor);
    valor->SetDataSource(&DS_Tabela);
    valor->SetDataField(QStringLiteral("VALOR"));
    dialog.show();
    ativa(&dialog);
    valor->setFocus();
    QTest::keyClicks(valor, QStringLiteral("abc"));
    // click() does not move the focus, so the edit never loses it and has no exit on which to hand
    // over its text. The OK handler itself must pass the typed value to the field before the
    // dialog closes.
    dialog.SpeedButton2->click();
    EXPECT_EQ(tabela.FieldByName(QStringLiteral("VALOR")).AsString(), QStringLiteral("abc"));
    EXPECT_EQ(dialog.result(), mrOk);
}

// the print dialog's guard

class Impressao : public TF_Print_Form {
public:
    // The handlers below count first and then do what the flags ask, so a call is seen even when
    // it ends in an exception.
    int visualizacoes = 0;
    int impressoes = 0;
    bool falha = false;
    // Presses the other button from inside the running handler, which is how a click during a
    // report is imitated without a second thread.
    bool clicaImprimeDurante = false;
    bool clicaVisualizaDurante = false;
    QObject* remetente = nullptr;
    void B_VisualizaClick(QObject* Sender) override
    {
        ++visualizacoes;
        remetente = Sender;
        if (clicaImprimeDurante)
            B_Imprime->click();
        if (falha)
            throw Exception(QStringLiteral("Relatório sem dados."));
    }
    void B_ImprimeClick(QObject*) override
    {
        ++impressoes;
        if (clicaVisualizaDurante)
            B_Visualiza->click();
    }
};

// Each row presses one button, lets the handler press the other or fail, and then compares both
// counters. In the second row the preview counts 1 and print stays at 0, though its button was
// clicked meanwhile.
TEST(PrintGuard, ClicksWhileAReportRuns)
{
    struct Case {
        const char* name;
        bool falha, imprimeDurante, visualizaDurante;
        const char* first;  // the button pressed
        int visualizacoes, impressoes;
    } cases[] = {
        {"preview alone", false, false, false, "B_Visualiza", 1, 0},
        {"print pressed while the preview runs does nothing", false, true, false, "B_Visualiza", 1, 0},
        {"preview pressed while printing does nothing", false, false, true, "B_Imprime", 0, 1},
        {"a failing preview", true, false, false, "B_Visualiza", 1, 0},
    };
    for (const Case& c : cases) {
        ScriptedResponder responder;
        // The responder answers for the user during this row, so the error message of the failing
        // preview cannot stop the test waiting for someone to close it.
        const DialogResponderScope scope(responder);
        Impressao dialog;
        dialog.falha = c.falha;
        dialog.clicaImprimeDurante = c.imprimeDurante;
        dialog.clicaVisualizaDurante = c.visualizaDurante;
        dialog.show();
        // The message has to be announced before the click, since it appears while the click is
        // still being handled.
        if (c.falha)
            responder.expectMessage(QStringLiteral("Relatório sem dados."), mrOk, QString::fromUtf8(kCaptionErro));
        dialog.findChild<QToolButton*>(QString::fromLatin1(c.first))->click();
        EXPECT_EQ(dialog.visualizacoes, c.visualizacoes) << c.name;
        EXPECT_EQ(dialog.impressoes, c.impressoes) << c.name;
        // Also holds for the row that throws: the flag must be lowered on the way out of an
        // exception too, or both buttons would stay dead.
        EXPECT_FALSE(dialog.Clicado()) << c.name << ": the guard is down again";
        if (c.visualizacoes) {
            EXPECT_EQ(dialog.remetente, dialog.B_Visualiza) << c.name << ": the handler gets the button";
        }
        // Afterwards both buttons work again.
        dialog.falha = false;
        // The flags are lowered so that the second round runs plainly; each counter must then rise
        // by exactly 1, which shows that no click was lost to a guard left up.
        dialog.clicaImprimeDurante = dialog.clicaVisualizaDurante = false;
        dialog.B_Visualiza->click();
        dialog.B_Imprime->click();
        EXPECT_EQ(dialog.visualizacoes, c.visualizacoes + 1) << c.name;
        EXPECT_EQ(dialog.impressoes, c.impressoes + 1) << c.name;
        EXPECT_TRUE(responder.verify()) << c.name << ": " << responder.problems().toStdString();
    }
}

// A guarded runner called while one runs ends in the silent abort.
class Reentra : public Impressao {
public:
    bool aborted = false;
    // Runs inside the preview's guard and asks for the print runner. It catches the abort itself,
    // so the outer run ends normally and the test can look at the flag.
    void B_VisualizaClick(QObject* Sender) override
    {
        try {
            ExecutaImprimeFilho(Sender);
        } catch (const EAbort&) {
            aborted = true;
        }
    }
};

TEST(PrintGuard, SecondRunAbortsSilently)
{
    Reentra dialog;
    // Calls the runner directly and not through the button, so the test depends on the guard
    // alone.
    dialog.ExecutaVisualizaFilho(dialog.B_Visualiza);
    EXPECT_TRUE(dialog.aborted);
    // The refusal comes before the handler: B_ImprimeClick, which would have counted, was not
    // reached.
    EXPECT_EQ(dialog.impressoes, 0);
    // The refused inner call and the end of the outer one together leave the guard down.
    EXPECT_FALSE(dialog.Clicado());
}

TEST(PrintGuard, ShowEnablesBothButtons)
{
    TF_Print_Form dialog;
    // Both buttons are switched off before the form appears, so finding them enabled afterwards
    // can only be the work of showing it.
    dialog.B_Imprime->setEnabled(false);
    dialog.B_Visualiza->setEnabled(false);
    dialog.show();
    EXPECT_TRUE(dialog.B_Imprime->isEnabled());
    EXPECT_TRUE(dialog.B_Visualiza->isEnabled());
}

}  // namespace
}  // namespace zelva
