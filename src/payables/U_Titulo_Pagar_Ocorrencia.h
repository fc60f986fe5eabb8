#pragma once

#include "frame/forms/C_Form.h"

class QPlainTextEdit;

namespace zelva {

// The whole remark of one occurrence of a payable title, to read.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* parent = nullptr);

    QPlainTextEdit* mObservacao;
};

}  // namespace zelva
