#pragma once

#include "platform/database/Query.h"

namespace zelva {

// The instruction list of the collection instructions screen: held in
// memory only (cached updates never applied), its columns and sizes those
// of a one-row template the caller deletes after opening.
void DefineListaInstrucao(TQuery& lista);
// Opens the list empty, ready for rows to be appended.
void AbreListaInstrucaoVazia(TQuery& lista);

}  // namespace zelva
