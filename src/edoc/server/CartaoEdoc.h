#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "edoc/common/LogManager.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace zelva::integracao {
class TCieloCheckout;
}

namespace zelva::edoc {

// The card steps around the NF-e of a loading list whose orders were paid
// by card through the checkout: before the notes go, each pre-authorisation
// is checked; after they are authorised, the invoiced amount is captured.
// Both work on the selected notes (key 1 of ZELVA.CLAUSULA_IN) already
// authorised whose order's collection kind is a card one ("CT") of the
// checkout. A note that fails is put back into processing, where the
// resolve finds it again; the loop always goes on to the next note.
class TCartaoEdoc {
public:
    explicit TCartaoEdoc(TLogManager& log);

    void consultarPagamentosCartao();
    void capturarTransacoesCartao();

    // The checkout the steps call, one per run; the host session's by
    // default.
    std::function<std::unique_ptr<integracao::TCieloCheckout>()> criarCheckout;

private:
    TLogManager& m_log;
};

// The newest pre-authorisation of an order, as the history keeps it.
struct PreAutorizacaoCartao {
    TDateTime vigencia = 0;
    int status = 0;
    QString descricaoStatus;
    Currency valor;
};

// Why a pre-authorisation does not cover a note (empty when it does): its
// validity ended before the server's date and time, its status is neither
// paid (2) nor authorised (7), or the note's total exceeds the authorised
// amount.
[[nodiscard]] QString recusaPreAutorizacao(const QString& pedido, const PreAutorizacaoCartao& autorizacao,
                                           Currency totalNota, TDateTime agora);

// The name of a card status number ("Chargeback" for any unknown one).
[[nodiscard]] QString descricaoStatusCartao(int status);

}  // namespace zelva::edoc
