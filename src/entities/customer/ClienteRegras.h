#pragma once

#include <optional>

#include <QChar>
#include <QList>
#include <QString>
#include <QUrl>

#include "platform/core/Currency.h"

namespace zelva {

// The hour a new customer buys from on each weekday, as the day fraction a
// time is stored in: 08:00.
inline constexpr double kHorarioCompraPadrao = 8.0 / 24.0;

// The key filter of the coordinate edits, given what the edit holds: copy,
// paste and cut (3, 22, 24) pass; besides them only backspace, Enter, 15,
// digits, one point and a minus sign that starts an empty text.
[[nodiscard]] bool FiltraTeclaCoordenada(const QString& texto, QChar tecla);

// The public map-search page of a point: the service's address, the path
// "/maps/search/" and the query api=1, query=<latitude>,<longitude>, the
// query encoded. The coordinates must read as numbers (a point for the
// decimals) within -90..90 and -180..180, and the address must be an
// http or https one with a host; anything else raises with what is wrong,
// so no typed text can reach the desktop as anything but a coordinate.
[[nodiscard]] QUrl EnderecoMapa(const QString& servico, const QString& latitude, const QString& longitude);

// Where the customer form sends the user after the database refused the
// customer row, by the constraint the database's message names; any other
// refusal is told in the user's words when given (else the database's).
enum class TAbaCliente { Nenhuma, DadosPessoais, Preferencias };
struct TErroGravacaoCliente {
    QString Mensagem;
    // A refusal the form explains in a box of its own ("Mensagem"), not
    // the error dialog.
    bool Conhecido = false;
    TAbaCliente Aba = TAbaCliente::Nenhuma;
    bool FocaSituacao = false;
};
[[nodiscard]] TErroGravacaoCliente ErroGravacaoCliente(const QString& mensagemBanco,
                                                         const QString& mensagemUsuario = QString());

// The name of an occurrence's source (E Serasa, S SCI, P SPC, Z Sefaz,
// B SCPC Boa Vista, O Outras); none for another code.
[[nodiscard]] std::optional<QString> DescricaoTipoConsulta(const QString& tipo);

// The credit situation an existing customer's limit shows: above 0
// "Aprovado", 0 "Pendente"; a negative limit keeps the request's.
[[nodiscard]] std::optional<QString> SituacaoLimiteCredito(Currency limite);

// Whether a customer is a final consumer by its economic activities, given
// the resale flag of each: not with no activity, not with one of resale,
// and so with activities of other kinds only.
[[nodiscard]] bool ConsumidorFinalPelasAtividades(const QList<bool>& revendas);

}  // namespace zelva
