#pragma once

#include "edoc/common/RetornoManager.h"

namespace zelva::edoc {

// The situations the manager writes of a CT-e, each in a statement of its
// own and committed at once; a failure raises its text, a carriage return
// and the database's.

// In processing ("P") by the database's user, before any request that
// changes the CT-e at the authority.
void setarSituacaoCTeProcessamento(double id_cte);
// Back in typing ("D"), emission type normal.
void setarSituacaoCTeDigitacao(double id_cte);
// Denied ("G") under replication mode, then closed as denied by the fiscal
// package.
void setarSituacaoCTeDenegado(double id_cte);
// An answer of situation "A": authorised with its protocol and the answer's
// date-time ("dd/mm/yyyy hh:nn:ss"); any other answer changes nothing.
void setarSituacaoCTeAutorizado(const TRetornoManager& retorno);
// Cancelled ("C") under replication mode, with the cancellation event's XML
// and its date-time ("dd/mm/yyyy hh:nn:ss"); on the resolve road (the
// authority cancelled a CT-e the database had not) the fiscal package then
// closes it as cancelled.
void gravarSituacaoCTeCancelado(double id_cte, const QString& xmlCancelamento, const QString& dataCancelamento,
                                bool resolvendo);

}  // namespace zelva::edoc
