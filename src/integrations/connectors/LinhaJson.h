#pragma once

#include "integrations/connectors/JsonOrdenado.h"

namespace zelva {
class TQuery;
}

namespace zelva::integracao {

// The current row of a query as a JSON object: one member per column, named
// by the column in lower case, in the query's order; text columns give
// strings, number columns numbers, date columns "yyyy-mm-dd hh:nn:ss", and a
// null any column gives null.
[[nodiscard]] JsonOrdenado LinhaJson(TQuery& query);

}  // namespace zelva::integracao
