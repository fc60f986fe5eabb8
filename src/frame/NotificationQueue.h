#pragma once

#include <memory>
#include <vector>

#include "frame/NotificationRules.h"

namespace zelva {

// What a run of the queue writer did: the notifications queued, and those
// that were not (each told to the user as it failed).
struct ResultadoNotificacao {
    int geradas = 0;
    int falhas = 0;
    std::vector<QVariant> chavesGeradas;  // the recipients queued, by entity id
};

// Queues each notification for the sender outside the library: its row in
// ZELVA.NOTIFICACAO (ENVIADO = 0), with the entity's variables replaced in
// the subject and the message, and a row in ZELVA.NOTIFICACAO_ANEXO per
// attachment that goes to its recipient. A notification and its
// attachments are written in one transaction, so none is queued without
// them: when one insert fails the whole notification is undone, its error
// shown, and the run goes on with the next. A failure to draw the next id
// of ZELVA.SQ_NOTIFICACAO ends the run.
ResultadoNotificacao GravaNotificacoes(const std::vector<std::unique_ptr<TNotificacoes>>& lista);

// One notification with its attachments (of its own, not the recipient
// filter of the form's list), written inside the caller's open transaction
// and never committed here, so the caller keeps both or neither. Any failed
// insert raises.
void InsereNotificacao(double idNotificacao, const TNotificacoes& notificacao,
                       const std::vector<const TAnexo*>& anexos);

// Records each recipient address the entity does not have yet among its
// e-mails of the process's kind (in lower case); failures are ignored, as
// a missing address in the registry stops no notification.
void gravarEmailsEntidade(const std::vector<std::unique_ptr<TNotificacoes>>& lista);

// Puts a notification that was not sent back in the queue: its attempts
// and its expiry reset, for the sender to try it again. Written inside the
// connection's open transaction, never committed here.
void ReincluiNotificacao(const QVariant& idNotificacao);

}  // namespace zelva
