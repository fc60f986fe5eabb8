#pragma once

#include <cstdint>

#include <QString>

#include "frame/forms/C_Form.h"
#include "platform/core/Currency.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

class DateEdit;
class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;

// The installment generator of the payable-title editor: the
// title being edited becomes the first of a series of titles copied from
// it, each with its own key, number, due date, value and a copy of the cost
// distribution.
//
// The whole series is one transaction: every installment is written
// without a COMMIT of its own and the series is committed at the end, so a
// stop midway (a number that exists, the distribution check, missing
// forecast data, a database error) leaves no installment behind. The
// distribution is copied in proportion to each installment's value, the
// rounding cent on the last row. A count of 0 or less creates nothing and
// says so; a number without separator counts on (5500 gives 5501).
class TF_GerarParcelasContasPagar : public TF_Single_Form {
    Q_OBJECT
public:
    TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista, QWidget* parent = nullptr);
    ~TF_GerarParcelasContasPagar() override;

    enum Prazo { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

    QLineEdit* Edit1;  // "Parcelas"
    QLabel* Label4;    // "Valor Parcela"
    QLabel* Label7;
    QGroupBox* AdrockRadioGroup1;  // "Prazo"
    QButtonGroup* m_prazo;
    DateEdit* cxDateEdit1;
    QLineEdit* edtDiaFixo;
    QLineEdit* Edit2;  // days of the projection
    QGroupBox* cxRadioGroup1;  // "Manter  Origem" / "Previsão"
    QButtonGroup* m_origem;
    QFrame* Panel2;
    QLineEdit* EditEmpresaLocal;
    QToolButton* B_Local;
    QLabel* Label10;
    DateEdit* cxDateEdit2;
    QToolButton* B_OK;

    QString v_numero_titulo;
    double v_new_sequencial = 0;

    [[nodiscard]] int ItemPrazo() const;
    void DefinePrazo(int item);
    [[nodiscard]] bool Previsao() const;
    void DefinePrevisao(bool previsao);

    // The editor's button "Gerar Parcelas".
    void b_parcelaClick();

    void FormShow() override;
    void Edit1Exit();
    void AdrockRadioGroup1Click();
    void cxRadioGroup1Click();
    void B_LocalClick();
    void EditEmpresaLocalExit();
    void B_OKClick();

private:
    void CopiaRateioCusto(Currency total, double novo, double origem);

    TF_Titulo_Pagar_Detalhe& m_editor;
    TF_Titulo_Pagar& m_lista;
};

}  // namespace zelva
