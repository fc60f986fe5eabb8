#pragma once

#include "frame/forms/C_Form.h"

class QFormLayout;

namespace zelva {

class TDataSource;
class TcxDBSpinEdit;

// What the seven cheque-item dialogs share: the line and column of one item
// of the bank's cheque layout, bound to the bank row being edited in the
// list, so a value typed stays pending in that row and is stored, or
// discarded, with the bank.
class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
    Q_OBJECT
public:
    TcxDBSpinEdit* AdrockDBSpinEdit1;  // "Linha"
    TcxDBSpinEdit* AdrockDBSpinEdit2;  // "Coluna"

    // Base show, then the focus on "Linha".
    void FormShow() override;
    // The value being typed reaches the bank row before the dialog closes.
    void B_SairClick() override;

protected:
    TF_Detalhe_Banco_Cheque(TDataSource& banco, const char* name, const QString& caption, const char* campoLinha,
                            const char* campoColuna, QWidget* parent);

    // Where a dialog adds its own fields, under "Linha" and "Coluna".
    QFormLayout* m_campos;
};

}  // namespace zelva
