#pragma once

#include <functional>

#include <QChar>
#include <QDialog>

#include "frame/forms/FormRules.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

// The platform's form as the base forms use it: its show handler as a
// property that can be detached (the read-only mode of the detail forms
// does), the key preview, the close, activate and key-press handlers, the
// active control and the modal result.
//
// Handlers a derived form replaces are virtual here; the derived one calls
// the base one first, as the original called "inherited".
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Run at each show; initially the form's FormShow. Empty: nothing runs.
    std::function<void()> OnShow;

    // With key preview on, FormKeyPress sees every key first.
    [[nodiscard]] bool KeyPreview() const { return m_keyPreview != nullptr; }
    void SetKeyPreview(bool on);

    // The control with the focus. Clearing it (nullptr) takes the focus off
    // the control, so that its exit runs and its value is posted.
    [[nodiscard]] QWidget* ActiveControl() const { return focusWidget(); }
    void SetActiveControl(QWidget* control);

    // Closes a modal form with this result (mrNone leaves it open).
    void SetModalResult(TModalResult result);
    [[nodiscard]] TModalResult ModalResult() const { return result(); }

    // The size the form was designed at: it opens at it, and a layout that
    // fits in less does not shrink it.
    void setDesignSize(QSize size);
    [[nodiscard]] QSize sizeHint() const override;

    virtual void FormShow() {}
    virtual void FormActivate() {}
    // Action caNone keeps the form open.
    virtual void FormClose(TCloseAction& Action) {}
    // Key is the typed character (13 for Enter); set to 0 it never reaches
    // the control.
    virtual void FormKeyPress(QObject* Sender, QChar& Key) {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    // Esc closes a form only through a menu item whose short cut it is.
    void keyPressEvent(QKeyEvent* event) override;

private:
    zelva::KeyPreview* m_keyPreview = nullptr;
    QSize m_designSize;
};

}  // namespace zelva
