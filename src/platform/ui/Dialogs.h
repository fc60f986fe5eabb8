#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include <QString>

class QDialog;

namespace zelva {

// Message kinds and buttons as the screens name them.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };

// A set of buttons: MessageDlg(text, mtConfirmation, {mbYes, mbNo}).
class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (TMsgDlgBtn b : buttons)
            m_bits |= bit(b);
    }
    [[nodiscard]] constexpr bool Contains(TMsgDlgBtn b) const { return (m_bits & bit(b)) != 0; }
    [[nodiscard]] constexpr bool Empty() const { return m_bits == 0; }
    constexpr bool operator==(const TMsgDlgButtons&) const = default;

private:
    static constexpr std::uint32_t bit(TMsgDlgBtn b) { return std::uint32_t(1) << int(b); }
    std::uint32_t m_bits = 0;
};

inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// What a message or a modal form answered; forms may end with any number of
// their own (QDialog::done(n)).
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;
inline constexpr TModalResult mrClose = 11;

// Flags of MessageBox, with the values the original passed; the answer is
// the TModalResult of the button (IDOK = mrOk, IDYES = mrYes, ...).
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_OKCANCEL = 0x01;
inline constexpr int MB_ABORTRETRYIGNORE = 0x02;
inline constexpr int MB_YESNOCANCEL = 0x03;
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_RETRYCANCEL = 0x05;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONSTOP = MB_ICONERROR;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_DEFBUTTON1 = 0x000;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;

// The system's captions.
inline constexpr const char* kCaptionAdvertencia = ".:: Advertência ::.";
inline constexpr const char* kCaptionErro = ".:: Erro ::.";
inline constexpr const char* kCaptionInformacao = ".:: Informação ::.";
inline constexpr const char* kCaptionOpcaoNaoDisponivel = ".:: Opção Não Disponível ::.";

// One thing shown to the user, as the responder sees it.
struct DialogRequest {
    enum Kind { Message, ModalForm, ModelessForm, FileChoice };
    Kind kind = Message;
    QString caption;
    QString text;
    TMsgDlgType type = mtCustom;
    TMsgDlgButtons buttons;
    // Index among the shown buttons (in TMsgDlgBtn order) of the default one.
    int defaultButton = 0;
    QDialog* form = nullptr;  // forms only
    QString formName;         // the form's objectName
    // A form that stands for a warning also gives its words as text (its
    // "aviso" property), for a responder that shows no window.
    // File choices: the proposed path, the filter ("Remessa (*.REM)") and
    // the extension added to a name typed without one. The responder puts
    // the chosen path into *chosenFile and answers mrOk, or answers mrCancel.
    QString fileName;
    QString filter;
    QString defaultExt;
    QString* chosenFile = nullptr;
    // A file to write: the dialog is a save dialog, which asks before
    // replacing a file that is there.
    bool save = false;
    // A folder to choose instead of a file (an existing one).
    bool folder = false;
};

// Answers what the dialogs service shows. The GUI one runs real Qt dialogs;
// tests install a ScriptedResponder.
class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    // Messages and modal forms: the answer. Modeless forms: shown, mrNone.
    virtual TModalResult answer(const DialogRequest& request) = 0;
};

// Installs a responder for the life of the scope, then puts back the one
// that was there.
class DialogResponderScope {
public:
    explicit DialogResponderScope(DialogResponder& responder);
    ~DialogResponderScope();
    DialogResponderScope(const DialogResponderScope&) = delete;
    DialogResponderScope& operator=(const DialogResponderScope&) = delete;

private:
    DialogResponder* m_previous;
};

// The responder in charge: the installed one, else the GUI.
[[nodiscard]] DialogResponder& CurrentDialogResponder();
// Whether one is installed: the GUI does not answer.
[[nodiscard]] bool DialogResponderInstalled();

// The caption MessageDlg shows for a kind of message.
[[nodiscard]] QString MessageDlgCaption(TMsgDlgType type);

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
void ShowMessage(const QString& text);
TModalResult MessageBox(const QString& text, const QString& caption, int flags = MB_OK);

// Asks for a file, proposing a path (caption, filter and default extension
// as the open-file dialog has them): the chosen path, or nothing when the
// user cancelled.
[[nodiscard]] std::optional<QString> ChooseFile(const QString& caption, const QString& proposed,
                                                const QString& filter, const QString& defaultExt);
// The same for a file to be written.
[[nodiscard]] std::optional<QString> ChooseFileToSave(const QString& caption, const QString& proposed,
                                                      const QString& filter, const QString& defaultExt);
// The same for a folder that exists, proposing one.
[[nodiscard]] std::optional<QString> ChooseFolder(const QString& caption, const QString& proposed);

// Forms: modal (the form's result; closing it without one is mrCancel) or
// modeless (shown, returns at once).
TModalResult ShowModal(QDialog& form);
void Show(QDialog& form);

}  // namespace zelva
