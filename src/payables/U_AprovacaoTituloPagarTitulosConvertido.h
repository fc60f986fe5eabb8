#pragma once

#include "frame/forms/C_Form.h"
#include "platform/database/Query.h"

class QToolButton;

namespace zelva {

class TcxGridDBTableView;

// The origin titles a converted payable title replaced, with the door to
// each one's purchase note.
class TF_AprovacaoTituloPagarTitulosConvertido : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_AprovacaoTituloPagarTitulosConvertido(QWidget* parent = nullptr);

    // :sequencial_titulo_pagar, the destination title.
    TQuery Q_TItulos;
    TcxGridDBTableView* cxGrid1DBTableView1;
    QToolButton* B_NotaFiscal;

    void Q_TItulosAfterScroll();
    void B_NotaFiscalClick();
};

}  // namespace zelva
