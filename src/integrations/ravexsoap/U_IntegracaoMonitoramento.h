#pragma once

#include <QColor>
#include <QString>

#include "integrations/ravexsoap/WSIntegracaoRavex.h"

class QTextEdit;

// A loading list as a trip of Ravex's SOAP service, for a company whose
// sales parameters monitor trips with the layout "R": registered once its
// fiscal documents are authorised, cancelled when they are cancelled. The
// fiscal-document managers call it list by list; it has no screen.
namespace zelva::ravex {

// The two operations called; their names name the record copies' elements.
enum class TServico { ImportarViagem, CancelarViagem };

struct RetornoEnvioRavex {
    // The record copies of the request and of the answer, as SOAP envelopes.
    QString XMLEnvio;
    QString XMLRetorno;
    // The answer's Id (the trip's at Ravex when above 0); -1 until an
    // answer arrives.
    int IdRetorno = -1;
    // The answer ("Id - message") or why nothing was done.
    QString Mensagem;
};

struct RetornoCancelamentoRavex {
    QString Mensagem;
    int IdRetorno = -1;
    QString XMLRetorno;
};

// Registers the list as a trip: does nothing unless the company monitors
// trips with the layout "R"; refuses a company whose address, user or
// password of the service is not set, and a list with nothing to send.
// With GravaRetorno, writes the outcome back to the list (the copies, and
// status "A" with the send's date, user and the trip's Id, or "P"). A
// failure is the message's "Falha no envio do XML. Erro: "; only a failure
// to read the company's settings raises.
[[nodiscard]] RetornoEnvioRavex EnviarViagemRavex(double SequencialRomaneio, double CodigoEmpresa, bool GravaRetorno);

// Cancels the trip of Id IdViagem (the list's PROTOCOLO_ENVIO_MONI), the
// list named by Identificador; with GravaRetorno, a cancelled trip leaves
// the list "C" with the cancellation's date and user. A cancellation the
// service refuses leaves the list as it was: the trip is still there.
[[nodiscard]] RetornoCancelamentoRavex CancelarViagemRavex(int IdViagem, const QString& Identificador,
                                                           const QString& Cnpj, double CodigoEmpresa,
                                                           bool GravaRetorno);

// One line of a manager's log, in its colour, bold but in black; shown at
// once during a long run.
void ExibirLogRavex(QTextEdit* log, const QString& linha, const QColor& cor);

// The record copy of a message as a SOAP 1.1 envelope (XML declaration
// included): the request's operation element holding the login, an empty
// password and the message; an answer's, the operation followed by
// "Response" holding the answer under that same name. In the namespace
// given (the caller's WEB_SERVICE_URL).
[[nodiscard]] QString GravaXMLEnvelopeRavex(const net::SoapMessage& mensagem, const QString& login, TServico operacao,
                                            bool resposta, const QString& ns);

}  // namespace zelva::ravex
