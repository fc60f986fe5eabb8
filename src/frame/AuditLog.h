#pragma once

#include <QString>
#include <QVariant>

namespace zelva {

// The library-wide audit switch: off at load, on from the creation of the
// first browse form, and never off again while the library is loaded.
void LigaAuditoria();
[[nodiscard]] bool AuditoriaLigada();
// Back to the state at load, for a new library life (the tests' fixtures).
void ReiniciaAuditoria();

// Whether the configuration's ativa_log_auditoria asks for the audit log:
// any value but 0 and null.
[[nodiscard]] bool ConfiguracaoAtivaLog(const QVariant& AtivaLogAuditoria);

// Writes one row into ZELVA.LOG_ZELVA (user, server time, form, action, the
// text) when the switch is on, the configuration asks for it and the user
// is not the schema owner ZELVA. The insert commits on its own and its
// failure is swallowed by the database; the caller never sees it.
void GravaLogAuditoria(const QString& Log, const QString& Acao, const QString& NomeForm);

// The same row written whatever the switches say: the logs a routine keeps
// for itself (the document server's answers). Committed on its own; a
// failure is swallowed.
void GravaLinhaLogZelva(const QString& Log, const QString& Acao, const QString& NomeForm);

}  // namespace zelva
