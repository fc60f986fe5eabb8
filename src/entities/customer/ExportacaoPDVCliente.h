#pragma once

#include <QVariant>

namespace zelva {

// A customer's deliveries to the point-of-sale module: the rows of
// ZELVA_PDV.TABELA_EXPORTAR keyed by the customer's code under the base
// table ZELVA_FIN.CLIENTE, and their deliveries to the points of sale.

// Whether a point of sale already took the customer in (an integrated
// delivery never cancelled): from then on it stays exported.
[[nodiscard]] bool ClienteIntegradoPDV(const QVariant& codigoCliente);

// Withdraws every pending delivery of the customer (none of its two
// cancellation columns filled), signed with the database's date and user;
// deliveries already cancelled keep who cancelled them and when.
void CancelaEntregasPendentesPDV(const QVariant& codigoCliente);

}  // namespace zelva
