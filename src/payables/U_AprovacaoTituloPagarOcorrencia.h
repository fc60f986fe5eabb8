#pragma once

#include "frame/forms/C_Form.h"
#include "platform/database/Query.h"

namespace zelva {

class TcxGridDBTableView;

// The endorsements and approvals of one item that were undone, with who
// released them, who asked and why. The item is named by one of the four
// keys; the other three are bound to 0.
class TF_AprovacaoTituloPagarOcorrencia : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_AprovacaoTituloPagarOcorrencia(QWidget* parent = nullptr);

    TQuery Q_Ocorrencia;
    TcxGridDBTableView* cxGrid1DBTableView1;

    // Binds the item's key to the parameter of its kind ("T", "M", "I",
    // "O") and 0 to the others, and opens.
    void AbreItem(const QString& tipo, double chave);
};

}  // namespace zelva
