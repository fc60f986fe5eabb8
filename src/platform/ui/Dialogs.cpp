/*
 * Turns messages, file choices and forms into a DialogRequest and hands it to whichever responder
 * is in charge. The public functions only fill in the request; ask passes it on and brings back
 * the answer as a TModalResult. With no responder installed, a GuiResponder runs the real Qt
 * dialogs; a DialogResponderScope puts another in its place while it lives. The current responder
 * is one pointer shared by the whole program, with no lock around it.
 */
#include "platform/ui/Dialogs.h"

#include <vector>

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace zelva {
namespace {

// Ties a button to its UTF-8 text, with & marking the shortcut key, to the role by which Qt places
// it, and to the result a click gives.
struct ButtonInfo {
    TMsgDlgBtn button;
    const char* text;
    QMessageBox::ButtonRole role;
    TModalResult result;
};

// In TMsgDlgBtn order, which is also the order the buttons are offered in;
// the texts are the system's Portuguese ones.
constexpr ButtonInfo kButtons[] = {
    {mbYes, "&Sim", QMessageBox::YesRole, mrYes},
    {mbNo, "&Não", QMessageBox::NoRole, mrNo},
    {mbOK, "OK", QMessageBox::AcceptRole, mrOk},
    {mbCancel, "Cancelar", QMessageBox::RejectRole, mrCancel},
    {mbAbort, "&Abortar", QMessageBox::RejectRole, mrAbort},
    {mbRetry, "&Repetir", QMessageBox::AcceptRole, mrRetry},
    {mbIgnore, "&Ignorar", QMessageBox::AcceptRole, mrIgnore},
    {mbAll, "&Todos", QMessageBox::YesRole, mrAll},
    {mbNoToAll, "N&ão para todos", QMessageBox::NoRole, mrNoToAll},
    {mbYesToAll, "Sim para t&odos", QMessageBox::YesRole, mrYesToAll},
    {mbHelp, "Aj&uda", QMessageBox::HelpRole, mrNone},
    {mbClose, "&Fechar", QMessageBox::RejectRole, mrClose},
};

class GuiResponder final : public DialogResponder {
    static TModalResult chooseFile(const DialogRequest& request)
    {
        const QFileInfo proposed(request.fileName);
        QFileDialog dialog(nullptr, request.caption, proposed.absolutePath(), request.filter);
        // The open-file dialog of the payment files asks for a name that is
        // not there yet, so any name is taken.
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A folder choice takes directories only.
        dialog.setFileMode(request.folder ? QFileDialog::Directory : QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultExt);
        if (request.folder)
            dialog.setDirectory(request.fileName);
        else if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        // Leaving the dialog and accepting it with no selection both count as a cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return mrCancel;
        // chosenFile may be null: the answer is still mrOk, but the path is lost.
        if (request.chosenFile)
            *request.chosenFile = dialog.selectedFiles().first();
        return mrOk;
    }

public:
    TModalResult answer(const DialogRequest& request) override
    {
        switch (request.kind) {
        case DialogRequest::ModalForm: {
            // A form's own done(n) passes through unchanged, and Accepted is already 1, as mrOk
            // is. Only Rejected, 0, is turned into mrCancel, so that a closed form doesn't read as
            // mrNone.
            const int result = request.form->exec();
            return result == QDialog::Rejected ? mrCancel : result;
        }
        case DialogRequest::ModelessForm:
            // show alone does nothing for a form already open behind others; raise and
            // activateWindow bring it to the front.
            request.form->show();
            request.form->raise();
            request.form->activateWindow();
            return mrNone;
        case DialogRequest::FileChoice:
            return chooseFile(request);
        case DialogRequest::Message:
            break;
        }
        QMessageBox box;
        box.setWindowTitle(request.caption);
        box.setText(request.text);
        switch (request.type) {
        case mtWarning: box.setIcon(QMessageBox::Warning); break;
        case mtError: box.setIcon(QMessageBox::Critical); break;
        case mtInformation: box.setIcon(QMessageBox::Information); break;
        case mtConfirmation: box.setIcon(QMessageBox::Question); break;
        case mtCustom: break;
        }
        std::vector<std::pair<QPushButton*, TModalResult>> shown;
        for (const ButtonInfo& info : kButtons) {
            if (!request.buttons.Contains(info.button))
                continue;
            QPushButton* b = box.addButton(QString::fromUtf8(info.text), info.role);
            // The size before the button is added is its own index. With {mbYes, mbNo} and
            // defaultButton 1, Yes is tested at 0 and No at 1, so No becomes the default. An index
            // past the last button sets none.
            if (int(shown.size()) == request.defaultButton)
                box.setDefaultButton(b);
            shown.emplace_back(b, info.result);
        }
        // This OK is not recorded in shown, so a click on it matches nothing in the loop below and
        // ends in the last return as mrOk.
        if (shown.empty())
            box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        // A short text makes a narrow box, whose title the window system
        // would cut ("Ate...ao"): the box is at least as wide as its title.
        if (auto* grade = qobject_cast<QGridLayout*>(box.layout()))
            grade->addItem(new QSpacerItem(box.fontMetrics().horizontalAdvance(request.caption) + 160, 0,
                                           QSizePolicy::Minimum, QSizePolicy::Expanding),
                           grade->rowCount(), 0, 1, grade->columnCount());
        // With buttons added by hand, exec's return value does not tell which was clicked, so
        // clickedButton is asked instead.
        box.exec();
        for (const auto& [b, result] : shown)
            if (box.clickedButton() == b)
                return result;
        // Closed with Esc or the window's close box.
        return request.buttons.Contains(mbCancel) ? mrCancel : shown.empty() ? mrOk : mrNone;
    }
};

// The single slot for the installed responder, given by reference so that the scope can read and
// replace it. Null means the GUI answers.
DialogResponder*& installed()
{
    static DialogResponder* responder = nullptr;
    return responder;
}

// Every dialog function here goes through this call, so an installed responder sees them all.
TModalResult ask(DialogRequest request)
{
    return CurrentDialogResponder().answer(request);
}

}  // namespace

// The previous responder is saved before the body overwrites the slot. Only a pointer is kept, so
// the responder must outlive the scope, and nested scopes must end in reverse order for the right
// one to come back.
DialogResponderScope::DialogResponderScope(DialogResponder& responder) : m_previous(installed())
{
    installed() = &responder;
}

DialogResponderScope::~DialogResponderScope()
{
    installed() = m_previous;
}

DialogResponder& CurrentDialogResponder()
{
    static GuiResponder gui;
    DialogResponder* responder = installed();
    return responder ? *responder : gui;
}

bool DialogResponderInstalled() { return installed() != nullptr; }

QString MessageDlgCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QString::fromUtf8(kCaptionAdvertencia);
    case mtError: return QString::fromUtf8(kCaptionErro);
    case mtInformation: return QString::fromUtf8(kCaptionInformacao);
    case mtConfirmation: return QStringLiteral("Confirmação");
    case mtCustom: break;
    }
    // mtCustom has no caption of its own and takes the application's name.
    return QGuiApplication::applicationDisplayName();
}

// defaultButton stays 0, so the default is the first button in table order, however the caller
// listed them: {mbNo, mbYes} still defaults to Yes.
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    DialogRequest request;
    request.caption = MessageDlgCaption(type);
    request.text = text;
    request.type = type;
    request.buttons = buttons;
    return ask(request);
}

// The type is left at mtCustom, so the box carries no icon.
void ShowMessage(const QString& text)
{
    DialogRequest request;
    request.caption = QGuiApplication::applicationDisplayName();
    request.text = text;
    request.buttons = {mbOK};
    ask(request);
}

// The flags hold three separate groups of bits: buttons in the lowest four, icon in the next four,
// default button in the four above. MB_YESNO, MB_ICONQUESTION and MB_DEFBUTTON2 together make
// 0x124: 0x20 gives the question icon, 0x04 gives Yes and No, and 0x100 shifted right by 8 gives
// index 1, the No button.
TModalResult MessageBox(const QString& text, const QString& caption, int flags)
{
    DialogRequest request;
    request.caption = caption;
    request.text = text;
    switch (flags & 0xF0) {
    case MB_ICONERROR: request.type = mtError; break;
    case MB_ICONQUESTION: request.type = mtConfirmation; break;
    case MB_ICONWARNING: request.type = mtWarning; break;
    case MB_ICONINFORMATION: request.type = mtInformation; break;
    default: request.type = mtCustom; break;
    }
    switch (flags & 0x0F) {
    case MB_OKCANCEL: request.buttons = mbOKCancel; break;
    case MB_ABORTRETRYIGNORE: request.buttons = mbAbortRetryIgnore; break;
    case MB_YESNOCANCEL: request.buttons = mbYesNoCancel; break;
    case MB_YESNO: request.buttons = mbYesNo; break;
    case MB_RETRYCANCEL: request.buttons = {mbRetry, mbCancel}; break;
    default: request.buttons = {mbOK}; break;
    }
    request.defaultButton = (flags & 0xF00) >> 8;
    return ask(request);
}

namespace {

// The request only points to the form, which stays the caller's. A form with no "aviso" property
// gives an empty text.
DialogRequest formRequest(QDialog& form, DialogRequest::Kind kind)
{
    DialogRequest request;
    request.kind = kind;
    request.caption = form.windowTitle();
    request.form = &form;
    request.formName = form.objectName();
    request.text = form.property("aviso").toString();
    return request;
}

// The responder writes into the local chosen through the pointer, so it must do so before answer
// returns. An mrOk with an empty path is treated as a cancel.
std::optional<QString> chooseFile(const QString& caption, const QString& proposed, const QString& filter,
                                  const QString& defaultExt, bool save, bool folder = false)
{
    QString chosen;
    DialogRequest request;
    request.kind = DialogRequest::FileChoice;
    request.caption = caption;
    request.fileName = proposed;
    request.filter = filter;
    request.defaultExt = defaultExt;
    request.chosenFile = &chosen;
    request.save = save;
    request.folder = folder;
    if (ask(request) != mrOk || chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

}  // namespace

std::optional<QString> ChooseFile(const QString& caption, const QString& proposed, const QString& filter,
                                  const QString& defaultExt)
{
    return chooseFile(caption, proposed, filter, defaultExt, false);
}

std::optional<QString> ChooseFileToSave(const QString& caption, const QString& proposed, const QString& filter,
                                        const QString& defaultExt)
{
    return chooseFile(caption, proposed, filter, defaultExt, true);
}

std::optional<QString> ChooseFolder(const QString& caption, const QString& proposed)
{
    // A folder needs neither filter nor extension, so both go empty.
    return chooseFile(caption, proposed, QString(), QString(), false, true);
}

TModalResult ShowModal(QDialog& form) { return ask(formRequest(form, DialogRequest::ModalForm)); }

// The GUI returns while the form is still open, so the caller must keep the form alive after this
// call.
void Show(QDialog& form) { ask(formRequest(form, DialogRequest::ModelessForm)); }

}  // namespace zelva
