/*
 * Builds a small form in code and wraps it in two calls that ask for one text. InputBox goes
 * through InputQuery, which shows the form with ShowModal and reads its edit only after mrOk, so a
 * cancel leaves the caller's string untouched.
 */
#include "platform/ui/InputBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/Dialogs.h"

namespace zelva {

TInputBox::TInputBox(const QString& caption, const QString& prompt, const QString& value, QWidget* parent)
    : QDialog(parent), Prompt(new QLabel(prompt, this)), Edit(new QLineEdit(value, this))
{
    setObjectName(QStringLiteral("InputBox"));
    setWindowTitle(caption);
    Prompt->setObjectName(QStringLiteral("Prompt"));
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->selectAll();
    auto* buttons = new QDialogButtonBox(this);
    B_OK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setDefault(true);
    B_Cancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    // The button box's own accepted and rejected signals are not connected: each button ends the
    // dialog with its mr code, and InputQuery compares that result with mrOk.
    connect(B_OK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(B_Cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Prompt);
    layout->addWidget(Edit);
    layout->addWidget(buttons);
    setMinimumWidth(300);
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    TInputBox box(caption, prompt, value);
    if (ShowModal(box) != mrOk)
        return false;
    value = box.Edit->text();
    return true;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& value)
{
    // InputQuery writes through its reference, so it gets a copy.
    QString typed = value;
    return InputQuery(caption, prompt, typed) ? typed : value;
}

}  // namespace zelva
