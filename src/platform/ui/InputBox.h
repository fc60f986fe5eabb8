#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelva {

// The small dialog that asks one value: the caption, a prompt, an edit and
// OK / Cancel. Shown modally through the dialogs service (objectName
// "InputBox"), so a test answers it as any form: it types into Edit and
// gives mrOk.
class TInputBox : public QDialog {
    Q_OBJECT
public:
    TInputBox(const QString& caption, const QString& prompt, const QString& value, QWidget* parent = nullptr);

    QLabel* Prompt;
    QLineEdit* Edit;
    QPushButton* B_OK;
    QPushButton* B_Cancel;
};

// Asks the value, proposing the given one: whether the user pressed OK,
// with what the edit held then in value.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// The same giving the value typed, or the proposed one on Cancel.
[[nodiscard]] QString InputBox(const QString& caption, const QString& prompt, const QString& value);

}  // namespace zelva
