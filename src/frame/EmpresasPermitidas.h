#pragma once

#include <QComboBox>

#include "frame/ScreenControls.h"
#include "platform/database/Query.h"

namespace zelva {

// The companies the user may see, as the title screens offer them in
// their company combo: the statement (CODIGO_EMPRESA, and RAZAO_SOCIAL as
// "(01) name"), a row 0 "<Todas>" first, ordered by that text.
void DefineSqlEmpresasPermitidas(TQuery& query);

// Fills the combo with the open query's rows, the code as each item's data,
// and chooses "<Todas>".
void PreencheComboEmpresas(QComboBox& combo, TQuery& empresas);

// The code of the company chosen in the combo (0 for "<Todas>").
[[nodiscard]] int EmpresaEscolhida(const QComboBox& combo);

}  // namespace zelva
