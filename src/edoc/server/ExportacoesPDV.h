#pragma once

#include <QString>

namespace zelva::edoc {

// A point of sale's operation on a coupon, as a point of sale calls the
// manager without a screen: "enviar", "consultar", "resolver", "reenviar",
// "cancelar", "descartar", "imprimir" or "email". The options are a
// "nome=valor" line each (justificativa, usuario, emails); the tape goes to
// the file named (none when empty), also when the operation fails. The
// point of sale's own server account is used, and the coupon is sent in
// its point of sale's emission form. True when the coupon ended as the
// operation meant: issued by a send or a resend, authorised after a query
// or a resolve, cancelled after a cancellation; for the others, the
// request made.
bool executarOperacaoPDV(const QString& operacao, const QString& cupom, const QString& arquivoFita,
                         const QString& opcoes);

}  // namespace zelva::edoc
