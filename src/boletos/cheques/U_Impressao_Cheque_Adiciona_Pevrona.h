#pragma once

#include <QDate>

#include "frame/forms/C_Form.h"
#include "platform/database/Query.h"
#include "platform/ui/DateEdit.h"

class QRadioButton;

namespace zelva {

class TDBGrid;
class TF_Impressao_Cheque_Pevrona;

// Adds cheques of the form's account to its work list ("Adicionar
// Cheques"): those waiting for a number, or those printed between two
// dates, to print their backs, copies or receipts again. "&OK" (or a double
// click) adds the current one and the dialog stays open.
class TF_Impressao_Cheque_Adiciona_Pevrona : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Adiciona_Pevrona(TF_Impressao_Cheque_Pevrona& form, QWidget* parent = nullptr);

    TQuery Q_Movimento;
    QRadioButton* rbNaoImpressos;
    QRadioButton* rbImpressos;
    DateEdit* E_DataInicial;
    DateEdit* E_DataFinal;
    QToolButton* B_Executa;
    QToolButton* B_Cancela;
    TDBGrid* DBGrid1;

    void TipoClick();
    // "Executa a consulta"; false when the dates refuse it.
    bool B_ExecutaClick();
    // "&OK": adds the grid's current movement.
    void B_SairClick() override;
    void Sair1Click() override;
    // Adds the movement to the form's list; false, with the message, when it
    // is there already.
    bool AdicionaMovimento(int movimento);

    [[nodiscard]] QDate DataInicial() const;
    [[nodiscard]] QDate DataFinal() const;
    void SetDatas(const QDate& inicial, const QDate& final);

private:
    TF_Impressao_Cheque_Pevrona& m_form;
};

}  // namespace zelva
