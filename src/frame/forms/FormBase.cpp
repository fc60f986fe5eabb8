/*
 * Turns Qt's show, activate and close events into the handlers that derived forms override, each
 * run inside RunGuarded, with typed keys reaching FormKeyPress through a KeyPreview object that
 * exists only while preview is on.
 */
#include "frame/forms/FormBase.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "platform/ui/Application.h"

namespace zelva {

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    // The virtual call happens at show time, after construction, so a derived FormShow is reached.
    OnShow = [this] { FormShow(); };
    reservaEscAosPopups();
    precedenciaDeAtalhos();
}

void TForm::SetKeyPreview(bool on)
{
    // A second filter would run FormKeyPress twice for one key.
    if (on == KeyPreview())
        return;
    if (on) {
        m_keyPreview = new zelva::KeyPreview(this, [this](QObject* sender, QChar& key) { FormKeyPress(sender, key); });
    } else {
        delete m_keyPreview;
        m_keyPreview = nullptr;
    }
}

void TForm::setDesignSize(QSize size)
{
    m_designSize = size;
    resize(size);
}

// The larger of each dimension: design 400x300 with a layout needing 350x320 gives 400x320.
QSize TForm::sizeHint() const { return QDialog::sizeHint().expandedTo(m_designSize); }

void TForm::SetActiveControl(QWidget* control)
{
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget* active = focusWidget())
        active->clearFocus();
}

void TForm::SetModalResult(TModalResult result)
{
    if (result != mrNone)
        done(result);
}

void TForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows that come from the window system, such as restoring a minimised window, do not run
    // OnShow again.
    if (event->spontaneous())
        return;
    RunGuarded([this] {
        if (OnShow)
            OnShow();
    });
    RunGuarded([this] { FormActivate(); });
}

void TForm::closeEvent(QCloseEvent* event)
{
    TCloseAction action = caHide;
    bool handled = false;
    RunGuarded([&] {
        FormClose(action);
        handled = true;
    });
    // A close handler that failed keeps the form as it is.
    if (!handled || action == caNone) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool TForm::event(QEvent* event)
{
    const bool result = QDialog::event(event);
    // FormActivate also runs from showEvent, so overrides must tolerate repeated calls.
    if (event->type() == QEvent::WindowActivate)
        RunGuarded([this] { FormActivate(); });
    return result;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Accepted here, plain Esc never reaches QDialog, which would reject the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zelva
