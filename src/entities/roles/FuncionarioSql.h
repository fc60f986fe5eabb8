#pragma once

#include <QString>

namespace zelva {

// The statements of the employee row that the employee form and the bench
// share: the record's query and its update object, whose columns are the
// record's and the rights table's.
[[nodiscard]] const char* SqlFuncionario();
[[nodiscard]] const char* SqlInsereFuncionario();
[[nodiscard]] const char* SqlAlteraFuncionario();

}  // namespace zelva
