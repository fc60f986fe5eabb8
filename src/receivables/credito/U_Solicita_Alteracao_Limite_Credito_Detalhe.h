#pragma once

#include <vector>

#include <QString>

#include "frame/forms/C_DetailGrid5.h"

class QLabel;
class QToolButton;

namespace zelva {

class TDBEdit;
class TDBMemo;
class TF_Solicita_Alteracao_Limite_Credito;

// One credit-limit request of the list (its query is the main table).
// DadosCliente opens a new request for one customer, the customer fixed.
class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TF_Solicita_Alteracao_Limite_Credito& lista,
                                                          QWidget* parent = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    TF_Solicita_Alteracao_Limite_Credito& Lista;
    TDBEdit* edtCodigoCliente;
    QToolButton* btnPesquisaCliente;
    QLabel* lblNomeCliente;
    TDBEdit* edtValorSolicitado;
    TDBMemo* mmoObservacao;

    // A new request of the customer with the origin ("ES": the customer
    // form's button), shown modally; the customer cannot be changed in it.
    void DadosCliente(const QString& AOrigem, double ACodigoCliente);
    // The customer's name and current limit, from its code.
    void edtCodigoClienteExit();

    // Each call of DadosCliente, in order: what the callers asked for.
    struct TChamada {
        QString Origem;
        double CodigoCliente;
    };
    static std::vector<TChamada>& Chamadas();
};

extern TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe;

}  // namespace zelva
