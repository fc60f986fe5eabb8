#pragma once

#include <QString>

#include "integrations/safetrace/WSIntegracaoSafeTrace.h"
#include "platform/database/Strings.h"

class QColor;
class QTextEdit;

namespace zelva::safetrace {

// Sends the traceability document of each qualifying order of a loading
// list to Safe Trace through the installed sender (EnvioSafeTrace.h), when
// the company's sales parameters have INTEGRA_SAFE_TRACE 1 (otherwise it
// does nothing). With gravaXML the documents built are stored on the list's
// and each order's traceability rows (ZELVA_VEN.SAFETRACE, SAFETRACE_PEDIDO)
// and the order's document just built is sent; without it the order's
// stored document is. An accepted send marks the list "E" with the send's
// date and user. Anything failing (a missing setting raises before anything
// is written) stops the list: it is marked "P", a notification of the
// failure is queued for the company's recipient on a database session of
// the module's own, and "Falha no envio do XML. Erro: " with the cause is
// raised. The rows of the list are written on the host session.
// parametros: the host session's, for the module's own session.
void EnviarRomaneioSafeTrace(double sequencialRomaneio, double codigoEmpresa, bool gravaXML, QString& retorno,
                             const TStrings& parametros);
void EnviarRomaneioSafeTrace(double sequencialRomaneio, double codigoEmpresa, bool gravaXML, QString& retorno);

// Stores the list's document (the whole romaneio) and each order's.
void GravaXMLRemessaSafeTrace(const romaneio& documento, double sequencialRomaneio);

// One line of a manager's log, as the Ravex SOAP module writes its own.
void ExibirLogSafeTrace(QTextEdit* log, const QString& linha, const QColor& cor);

}  // namespace zelva::safetrace
