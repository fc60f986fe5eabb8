#pragma once

#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
class TcxGridDBTableView;

// The attachments of a purchase note and of all titles of that note,
// opened from the note tab of the payable-title editor; a click on
// "Arquivo" opens one the way the title's own open.
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista, QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;

    TQuery Q_NotaEntradaAnexos;  // :SEQUENCIAL_NOTA_ENTRADA
    TDataSource DS_NotaEntradaAnexos;
    TcxGridDBTableView* cxGridAnexosDBTV;

    // Opens the attachments of the note.
    void AbreNota(const QVariant& sequencialNotaEntrada);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    void FormShow() override;
};

}  // namespace zelva
