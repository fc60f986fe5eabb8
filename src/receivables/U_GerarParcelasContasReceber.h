#pragma once

#include <QString>

#include "frame/forms/C_Form.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

class TF_Titulo_Receber_Novo_Detalhe;

// The installments of a receivable title: copies of the list's current
// title, numbered after its own installment number, with its full value and
// either its due date or due dates so many days apart. Each installment is
// written and committed alone; a number the company already has for the
// customer, species and emission date stops the run there.
class TF_GerarParcelasContasReceber : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe& editor, QWidget* parent = nullptr);

    TF_Titulo_Receber_Novo_Detalhe& Editor;

    QLineEdit* Edit1;  // installments
    QGroupBox* AdrockRadioGroup1;
    QRadioButton* RadioFixo;
    QRadioButton* RadioProjecao;
    QLineEdit* Edit2;  // days between due dates
    QLabel* Label3;    // the due date, for "Fixo"
    QLabel* Label4;    // "Valor Parcela"
    QLabel* Label7;    // the title's value
    QLabel* Label5;    // "Valor Total Parcela"
    QLabel* Label8;
    QLabel* Label6;    // "Valor Contrato"
    QLabel* DBText1;
    QToolButton* B_OK;

    // "/*PRG #6085*/": the source title's PREFIXO, PARCELA and SUFIXO.
    TQuery Q_Parcela;

    QString v_numero_titulo;
    double v_new_sequencial = 0;

    // Made ready on the editor's current title: its original due date for
    // "Fixo", its value, one installment, due dates 30 days apart by
    // default; the contract's totals stay hidden.
    void Prepara();
    void FormShow() override;
    void B_OKClick();
    void Edit1Exit();
    void AdrockRadioGroup1Click();
    // 0 "Fixo", 1 "Projeção Dias".
    void SetPrazo(int itemIndex);
};

extern TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber;

}  // namespace zelva
