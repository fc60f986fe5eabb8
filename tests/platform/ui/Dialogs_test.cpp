/*
 * Checks the dialog functions in two ways: against a ScriptedResponder that answers from a list of
 * expectations, and against real Qt dialogs driven through the event loop. In a scripted test a
 * DialogResponderScope puts the responder in place, the call under test runs, and the test then
 * reads the recorded requests and asks verify() whether expectations and requests matched. The GUI
 * tests install no responder; they queue a zero-delay timer before the blocking call, and the
 * timer's code finds the active modal widget, reads it and closes it. That order matters, because
 * the call returns only after the dialog is closed.
 */
#include "platform/ui/Dialogs.h"

#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/ui/ScriptedResponder.h"

namespace zelva {
namespace {

// Accented literals such as "Atenção" are decoded as UTF-8 here, on both the shown and the
// expected side, so the comparison is between equal QStrings and not between raw bytes.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// MessageDlg takes no caption, so the expected one follows from the type: mtWarning gives ".::
// Advertência ::.". MessageBox is the reverse: the caller gives the caption, and the type follows
// from the icon flag, with mtCustom when there is no icon.
TEST(Dialogs, MessagesAreRecordedWithCaptionTypeAndButtons)
{
    struct Case {
        const char* name;
        // Held as a callable so that the dialog is requested inside the loop, once the responder
        // is in place, and not while the table is being built.
        std::function<TModalResult()> show;
        TModalResult answer;
        const char* caption;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        // Zero-based position in buttons: MB_DEFBUTTON2 with yes and no gives 1, the "no" button.
        int defaultButton;
    };
    const Case cases[] = {
        {"warning", [] { return MessageDlg(u("Atenção! Texto"), mtWarning, {mbOK}); }, mrOk,
         ".:: Advertência ::.", mtWarning, {mbOK}, 0},
        {"error", [] { return MessageDlg(u("Atenção! Texto"), mtError, {mbOK}); }, mrOk, ".:: Erro ::.", mtError,
         {mbOK}, 0},
        {"information", [] { return MessageDlg(u("Atenção! Texto"), mtInformation, {mbOK}); }, mrOk,
         ".:: Informação ::.", mtInformation, {mbOK}, 0},
        {"confirmation answered no", [] { return MessageDlg(u("Atenção! Texto"), mtConfirmation, mbYesNo); }, mrNo,
         "Confirmação", mtConfirmation, {mbYes, mbNo}, 0},
        {"MessageBox yes/no, question, second default",
         [] { return MessageBox(u("Atenção! Texto"), u(kCaptionOpcaoNaoDisponivel), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2); },
         mrYes, ".:: Opção Não Disponível ::.", mtConfirmation, {mbYes, mbNo}, 1},
        {"MessageBox plain", [] { return MessageBox(u("Atenção! Texto"), u("Título")); }, mrOk, "Título", mtCustom,
         {mbOK}, 0},
        {"MessageBox ok/cancel warning",
         [] { return MessageBox(u("Atenção! Texto"), u(kCaptionAdvertencia), MB_OKCANCEL | MB_ICONWARNING); },
         mrCancel, ".:: Advertência ::.", mtWarning, {mbOK, mbCancel}, 0},
    };
    for (const Case& c : cases) {
        // A new responder for each case keeps the recorded list at one request and stops an unmet
        // expectation from leaking into the next case.
        ScriptedResponder responder;
        DialogResponderScope scope(responder);
        responder.expectMessage(u("Atenção! Texto"), c.answer);
        EXPECT_EQ(c.show(), c.answer) << c.name;
        // This has to be an ASSERT: front() on an empty list is undefined, so the test must stop
        // here if nothing was recorded.
        ASSERT_EQ(responder.requests().size(), 1u) << c.name;
        const DialogRequest& r = responder.requests().front();
        EXPECT_EQ(r.kind, DialogRequest::Message) << c.name;
        EXPECT_EQ(r.caption, u(c.caption)) << c.name;
        EXPECT_EQ(r.type, c.type) << c.name;
        EXPECT_TRUE(r.buttons == c.buttons) << c.name;
        EXPECT_EQ(r.defaultButton, c.defaultButton) << c.name;
        EXPECT_TRUE(responder.verify()) << c.name << ": " << responder.problems().toStdString();
    }
}

// A request that matches no expectation is answered mrCancel, even though this box offers just yes
// and no. It is still recorded, and its text appears in problems(), so a failing screen test names
// the message that surprised it.
TEST(Dialogs, UnexpectedRequestsFailVerifyAndAnswerCancel)
{
    struct Case {
        const char* name;
        const char* expected;  // nullptr: nothing expected
        const char* shown;
    };
    const Case cases[] = {
        {"nothing expected", nullptr, "Atenção! Outra"},
        {"another text expected", "Atenção! Esperada", "Atenção! Outra"},
    };
    for (const Case& c : cases) {
        ScriptedResponder responder;
        DialogResponderScope scope(responder);
        // In the second case mrYes is queued for a different text, so getting mrCancel below also
        // shows that the answer is tied to the text and not to the order of calls.
        if (c.expected)
            responder.expectMessage(u(c.expected), mrYes);
        EXPECT_EQ(MessageDlg(u(c.shown), mtConfirmation, mbYesNo), mrCancel) << c.name;
        EXPECT_FALSE(responder.verify()) << c.name;
        EXPECT_TRUE(responder.problems().contains(u(c.shown))) << c.name;
        ASSERT_EQ(responder.requests().size(), 1u) << c.name;
        EXPECT_EQ(responder.requests().front().text, u(c.shown)) << c.name;
    }
}

// No scope is needed here, since the request is handed straight to the responder. verify() reports
// the state at the time of the call: false while the expectation is open, true once the request
// has met it.
TEST(Dialogs, ExpectationsNotMetFailVerify)
{
    ScriptedResponder responder;
    responder.expectMessage(u("Atenção! Nunca mostrada"));
    EXPECT_FALSE(responder.verify());
    EXPECT_TRUE(responder.problems().contains(u("Atenção! Nunca mostrada")));
    // Only the text is filled in. That is enough for a match because the expectation named no
    // caption.
    responder.answer([] {
        DialogRequest r;
        r.text = u("Atenção! Nunca mostrada");
        return r;
    }());
    EXPECT_TRUE(responder.verify());
}

TEST(Dialogs, CaptionIsCheckedWhenGiven)
{
    ScriptedResponder responder;
    DialogResponderScope scope(responder);
    // The text matches but the caption does not: mtWarning brings the warning caption while the
    // expectation asks for the error one. The request therefore counts as unexpected and gets
    // mrCancel in place of mrOk.
    responder.expectMessage(u("Atenção!"), mrOk, u(kCaptionErro));
    EXPECT_EQ(MessageDlg(u("Atenção!"), mtWarning, {mbOK}), mrCancel);
    EXPECT_FALSE(responder.verify());
}

TEST(Dialogs, ScopesNestAndRestore)
{
    ScriptedResponder outer;
    ScriptedResponder inner;
    DialogResponderScope outerScope(outer);
    outer.expectMessage(u("depois"));
    {
        // Takes over from the outer scope until the closing brace, where its destructor puts the
        // outer responder back. Without that, the last message would not reach outer and its
        // verify() would fail.
        DialogResponderScope innerScope(inner);
        inner.expectMessage(u("dentro"));
        ShowMessage(u("dentro"));
    }
    ShowMessage(u("depois"));
    EXPECT_TRUE(inner.verify()) << inner.problems().toStdString();
    EXPECT_TRUE(outer.verify()) << outer.problems().toStdString();
}

// A small form with an edit and an OK button, as screens are built.
class FormaTeste : public QDialog {
public:
    FormaTeste()
    {
        // The object name is the key: expectForm() is given this string, and the recorded request
        // carries it as formName.
        setObjectName(QStringLiteral("F_Teste"));
        E_Nome = new QLineEdit(this);
        E_Nome->setObjectName(QStringLiteral("E_Nome"));
        B_OK = new QPushButton(QStringLiteral("OK"), this);
        B_OK->setObjectName(QStringLiteral("B_OK"));
        // done() stores the result and hides the dialog at once, so code that clicks the button
        // can read result() straight afterwards.
        connect(B_OK, &QPushButton::clicked, this, [this] { done(mrOk); });
    }
    // Counting the shows separates a form that was shown and closed again from one that was not
    // shown at all; isVisible() is false for both.
    void showEvent(QShowEvent*) override { ++shows; }
    QLineEdit* E_Nome;
    QPushButton* B_OK;
    int shows = 0;
};

TEST(Dialogs, ModalFormCallbackActsOnTheShownForm)
{
    FormaTeste form;
    ScriptedResponder responder;
    DialogResponderScope scope(responder);
    // The callback plays the user while the form is on screen, and its return value becomes the
    // result of ShowModal. click() runs the connected lambda before it returns, so result()
    // already holds mrOk when it is read.
    responder.expectForm(QStringLiteral("F_Teste"), [](QDialog& shown) {
        EXPECT_TRUE(shown.isVisible());
        shown.findChild<QLineEdit*>(QStringLiteral("E_Nome"))->setText(QStringLiteral("Fulano"));
        shown.findChild<QPushButton*>(QStringLiteral("B_OK"))->click();
        return TModalResult(shown.result());
    });
    EXPECT_EQ(ShowModal(form), mrOk);
    EXPECT_EQ(form.E_Nome->text(), QStringLiteral("Fulano"));
    EXPECT_EQ(form.shows, 1);
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.requests().front().kind, DialogRequest::ModalForm);
    EXPECT_EQ(responder.requests().front().formName, QStringLiteral("F_Teste"));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST(Dialogs, FormsByKind)
{
    struct Case {
        const char* name;
        bool modal;
        DialogRequest::Kind kind;
        TModalResult result;
        bool visibleAfter;
    };
    const Case cases[] = {
        {"modal answered", true, DialogRequest::ModalForm, mrYes, false},
        {"modeless stays shown", false, DialogRequest::ModelessForm, mrNone, true},
    };
    for (const Case& c : cases) {
        FormaTeste form;
        ScriptedResponder responder;
        DialogResponderScope scope(responder);
        responder.expectForm(QStringLiteral("F_Teste"), mrYes);
        // Show() returns nothing, so in the modeless case this stays mrNone although the
        // expectation carries mrYes.
        TModalResult result = mrNone;
        if (c.modal)
            result = ShowModal(form);
        else
            Show(form);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(form.isVisible(), c.visibleAfter) << c.name;
        ASSERT_EQ(responder.requests().size(), 1u) << c.name;
        EXPECT_EQ(responder.requests().front().kind, c.kind) << c.name;
        EXPECT_TRUE(responder.verify()) << c.name << ": " << responder.problems().toStdString();
    }
}

TEST(Dialogs, UnexpectedFormIsNotShown)
{
    FormaTeste form;
    ScriptedResponder responder;
    DialogResponderScope scope(responder);
    EXPECT_EQ(ShowModal(form), mrCancel);
    // The refusal comes before the form is shown, so the show handler has not run even once.
    EXPECT_EQ(form.shows, 0);
    EXPECT_FALSE(responder.verify());
    EXPECT_TRUE(responder.problems().contains(QStringLiteral("F_Teste")));
}

}  // namespace
}  // namespace zelva

namespace zelva {
namespace {

// The GUI responder, driven as a user would: the box is found once it is
// shown and one of its buttons is pressed.
TEST(GuiDialogs, ButtonsAnswerTheirResult)
{
    struct Case {
        const char* name;
        TMsgDlgButtons buttons;
        const char* press;  // button text; nullptr: Esc
        TModalResult result;
    };
    // The press texts include the "&" of the keyboard shortcut because text() returns it too:
    // "Sim" alone would not find the button.
    const Case cases[] = {
        {"yes", mbYesNo, "&Sim", mrYes},
        {"no", mbYesNo, "&Não", mrNo},
        {"ok", {mbOK}, "OK", mrOk},
        {"cancel", mbOKCancel, "Cancelar", mrCancel},
        {"retry", mbAbortRetryIgnore, "&Repetir", mrRetry},
        {"Esc with cancel", mbYesNoCancel, nullptr, mrCancel},
    };
    for (const Case& c : cases) {
        QString caption;
        // Queued now, run by the event loop that the message box starts. MessageDlg blocks until
        // the box closes, so the captured references are still alive when this runs.
        QTimer::singleShot(0, [&c, &caption] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << c.name;
            caption = box->windowTitle();
            if (!c.press) {
                box->reject();
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(c.press)) {
                    b->click();
                    return;
                }
            ADD_FAILURE() << c.name << ": no button " << c.press;
            // The box must be closed on this path too, or MessageDlg would not return and the test
            // would hang instead of failing.
            box->reject();
        });
        EXPECT_EQ(MessageDlg(QStringLiteral("Atenção! Confirma?"), mtConfirmation, c.buttons), c.result) << c.name;
        EXPECT_EQ(caption, QStringLiteral("Confirmação")) << c.name;
    }
}

// Qt's own file dialog, in Portuguese: a file to read is asked with an open
// dialog, a file to write with a save dialog.
TEST(GuiDialogs, FileChoicesOpenOrSave)
{
    struct Case {
        const char* name;
        bool save;
        QFileDialog::AcceptMode mode;
        const char* accept;
    } cases[] = {
        {"open", false, QFileDialog::AcceptOpen, "&Abrir"},
        {"save", true, QFileDialog::AcceptSave, "&Salvar"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // Starts empty, so if the timer finds no dialog the comparison below fails and cannot
        // match by a default value.
        std::optional<QFileDialog::AcceptMode> mode;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << c.name;
            mode = dialog->acceptMode();
            for (const QPushButton* b : dialog->findChildren<QPushButton*>())
                buttons << b->text();
            // Cancelling is what makes both functions return an empty optional. The mode and
            // button texts are copied out before this.
            dialog->reject();
        });
        const QString proposed = dir.filePath(QStringLiteral("relatorio.pdf"));
        const QString filter = QStringLiteral("PDF (*.pdf)");
        const auto chosen = c.save ? ChooseFileToSave(QStringLiteral("Salvar PDF"), proposed, filter, QStringLiteral("pdf"))
                                   : ChooseFile(QStringLiteral("Abrir"), proposed, filter, QStringLiteral("pdf"));
        EXPECT_FALSE(chosen.has_value()) << c.name << ": cancelled";
        EXPECT_EQ(mode, c.mode) << c.name;
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(c.accept))) << c.name << ": " << buttons.join('|').toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Cancelar"))) << c.name << ": " << buttons.join('|').toStdString();
    }
}

}  // namespace
}  // namespace zelva
