#pragma once

#include <QString>

namespace zelva {

// The statements of the employee row that the employee and outsourced-worker
// forms and the benches share: the record's query and its update object, whose columns are the
// record's and the rights table's.
[[nodiscard]] const char* SqlFuncionario();
[[nodiscard]] const char* SqlInsereFuncionario();
[[nodiscard]] const char* SqlAlteraFuncionario();
// The outsourced worker's: the same row with fewer look-ups and columns.
[[nodiscard]] const char* SqlTerceiro();
[[nodiscard]] const char* SqlInsereTerceiro();
[[nodiscard]] const char* SqlAlteraTerceiro();

}  // namespace zelva
