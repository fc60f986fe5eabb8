#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "platform/core/Decimal.h"

namespace zelva::integracao {

// How Ravex answered a call. A success is status 200 with a JSON object
// whose first "success" field reads "true" (the JSON value or the text);
// an answer that is JSON but no object (an array, a lone value) is the
// call's error; anything else, a text that is no JSON at all included, is
// an answer other than success, which each operation handles its own way.
enum class RespostaRavex { Sucesso, Outra, Erro };
[[nodiscard]] RespostaRavex ClassificaRespostaRavex(int status, const QString& texto);

// A number as the workstation writes it in the regional form: the digits
// it has, without the zeros its last places hold, and a decimal comma
// ("7500,5", "90", "-0,25").
[[nodiscard]] QString TextoRegional(const Decimal& numero);

// A moment of the workstation (or of the database server, which keeps the
// same zone) as the UTC instant the "Z" of ISO 8601 names, with
// milliseconds: 2026-12-15T12:30:00.000Z for 09:30 at UTC-3.
[[nodiscard]] QString DataUtcIso8601(const QDateTime& momento);

// A route point of a loading list's orders, as the PathFind confirmation
// reads them: the route's id and one of its points.
struct PontoRota {
    QString rota;
    QString ponto;
};
// The loading confirmation's body: a JSON array holding one object per
// route, in the order the routes were first met, each with "idRoute" and
// "pois", its points in the order read.
[[nodiscard]] QString CorpoConfirmacaoCarregamento(const std::vector<PontoRota>& pontos);

// A plate without its hyphens and blanks, as the fleet and the route
// optimiser are compared ("ABC-1D23", "ABC 1D23" and "ABC1D23" are one).
[[nodiscard]] QString PlacaSemSeparadores(const QString& placa);

// Kilometres from a distance in metres as the route optimiser writes it (a
// JSON number, or a text with a decimal point or comma): 12345 is 12.345.
// Nothing for a text that is no number.
[[nodiscard]] std::optional<Decimal> QuilometrosDeMetros(const QString& metros);

}  // namespace zelva::integracao
