#pragma once

#include <QString>

// A point-of-sale coupon's cancellation in the database, shared by its
// consumer note's and its CF-e's: the cash-closing check and the writer.
// Both run inside the caller's transaction, on the connection named.
namespace zelva::edoc {

// Whether the cash of the coupon's point of sale was closed at or after the
// coupon's creation: then the coupon may no longer be cancelled.
[[nodiscard]] bool fechamentoCaixaRealizado(const QString& base, double idCupom);

// The coupon written as cancelled ("C") at the date-time given as text
// ("dd/mm/aaaa hh:mm:ss"), with the reason and the user, and left for the
// offline service to send; its receipts go back to be sent again when a
// store-credit payment form (the authority's code 05) is active. Nothing
// is committed.
void setarCupomCancelado(const QString& base, double idCupom, const QString& dataCancelamento,
                         const QString& justificativa, const QString& usuario);

}  // namespace zelva::edoc
