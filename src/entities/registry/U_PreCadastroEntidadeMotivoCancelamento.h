#pragma once

#include "frame/forms/C_Form5.h"

class QAction;
class QPlainTextEdit;
class QToolButton;

namespace zelva {

// Asks why a pre-registration is cancelled: at least ten characters, in
// capitals as typed, and a confirmation. It closes with OK only then.
class TF_PreCadastroEntidadeMotivoCancelamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PreCadastroEntidadeMotivoCancelamento(QWidget* parent = nullptr);

    QToolButton* B_Confirmar;
    QAction* Confirmar1;
    QPlainTextEdit* mmMotivoCancelamento;

    void FormShow() override;
    void B_ConfirmarClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelva
