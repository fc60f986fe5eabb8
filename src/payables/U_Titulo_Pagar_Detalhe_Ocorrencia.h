#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QLineEdit;
class QToolButton;

namespace zelva {

class DateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;

// One new occurrence of a payable title, on the editor's
// Q_HistoricoOcorrencia through its DS_HistoricoOcorrencia: its type, with
// the complement the type asks for, and the remark. The date is the
// server's, fixed when the row is made.
class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista, QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

    DateEdit* AdrockDBDateTimeEdit1;
    TDBEdit* DBEdit1;  // the type
    QToolButton* b_ocorrencia;
    TDBText* DBText3;
    QLineEdit* AdrockMaskEdit1;  // the complement, copied into COMPLEMENTO
    TDBMemo* DBMemo1;

    void FormShow() override;
    void B_NovoClick() override;
    void b_ocorrenciaClick();
    void DBEdit1Exit();
    void AdrockMaskEdit1Change();

    // The refusal of a type the user may not use, as the exit and the
    // post give it.
    [[nodiscard]] static QString MensagemSemPermissao(const QString& descricao);

private:
    TF_Titulo_Pagar_Detalhe& m_editor;
    TF_Titulo_Pagar& m_lista;
    bool m_data = false;  // the complement is a date: its digits only
};

}  // namespace zelva
