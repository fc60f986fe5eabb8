#pragma once

#include <QString>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/ui/OpenDialog.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;

// One attachment of a payable title, on the editor's
// Q_TituloPagarAnexos: the file chosen from the user's disk and its
// description. The file itself is stored whole with the row's save.
class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Anexos(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista, QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;

    TDBEdit* edtArquivo;
    QToolButton* B_Anexo;
    TDBEdit* edtDescricao;
    TOpenDialog OpenDialogAnexo;
    // The full path of the file chosen in this opening; empty otherwise.
    QString arquivoAnexado;

    void FormShow() override;
    void B_NovoClick() override;
    void B_AnexoClick();

private:
    TF_Titulo_Pagar_Detalhe& m_editor;
};

}  // namespace zelva
