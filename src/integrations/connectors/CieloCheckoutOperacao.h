#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "integrations/connectors/CieloCheckout.h"
#include "platform/database/Database.h"

namespace zelva::integracao {

// What one checkout operation asks of the frame that every operation runs
// in: its request, built after the order was read and checked.
struct Requisicao {
    JsonOrdenado corpo = JsonOrdenado::objeto();
    QString parametro = {};
    bool verificaVigencia = false;
    bool dataVigente = true;
};

struct TCieloCheckout::Operacao {
    QString recurso = {};
    QString letra = {};
    // Runs before the order is read.
    std::function<void(const QString& idPedido, TDatabase& database)> antes = {};
    // The operation's own checks (raising its message) and its request.
    std::function<Requisicao(const DadosPedido& pedido, TDatabase& database)> prepara = {};
    // Reads the answer and records what it says.
    std::function<void(const DadosPedido& pedido, const QString& resposta, TDatabase& database)> leitor = {};
    // Without its resource the operation does nothing and says so, instead
    // of recording what was never sent.
    bool exigeRecurso = false;
};

// The order as the operations read it, on the connector's session; none
// when there is no such order with a collection kind.
[[nodiscard]] std::optional<TCieloCheckout::DadosPedido> LePedidoCheckout(TDatabase& database, const QString& idPedido);

}  // namespace zelva::integracao
