#pragma once

#include <QString>

#include "frame/Door.h"
#include "platform/core/Currency.h"

class QWidget;

namespace zelva {

// What the customer form's "Crédito" tab needs of the credit screens that
// the receivables build and open these doors onto.

// TF_Solicita_Alteracao_Limite_Credito.
class PortaSolicitacaoCredito : public Door<PortaSolicitacaoCredito> {
public:
    // A new credit-limit request of the customer, from `origem`, in the
    // requests' detail with its customer fixed, for a user the sales
    // parameters let ask for credit (anyone else is told why not).
    virtual void SolicitaCredito(const QString& origem, double codigoCliente) const = 0;

protected:
    ~PortaSolicitacaoCredito() = default;
};

// TF_Simulador_Credito.
class PortaSimuladorCredito : public Door<PortaSimuladorCredito> {
public:
    // The simulator on `valor`, modal over `dono`, its OK enabled only when
    // `confirma`: the amount its OK took, or `valor` as given.
    [[nodiscard]] virtual Currency SimulaCredito(Currency valor, bool confirma, QWidget* dono) const = 0;

protected:
    ~PortaSimuladorCredito() = default;
};

}  // namespace zelva
