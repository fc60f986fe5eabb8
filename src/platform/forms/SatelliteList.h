#pragma once

#include "platform/forms/FormDeclaration.h"

namespace zelva {
class TDataSource;
class TQuery;
}  // namespace zelva

namespace zelva::forms {

// Runs a declared satellite list on its query: a new row's key and the key
// of its record set before the screen's own new-row hook, the question
// asked before its own before-delete hook. `master` is the declared data
// source of the record, or null when the key is the list's parameter.
void InstallSatellite(const SatelliteDeclaration& satellite, TQuery& list, TDataSource* master);

}  // namespace zelva::forms
