#pragma once

#include "platform/database/Query.h"

namespace zelva {

// The host's dataset of titles that the boleto printouts receive: a query
// the host prepared on its session, one record per title in printing order,
// which the printouts open and read by field name. How the host selects the
// titles and the first form number is its own.
class TDataSet : public TQuery {
public:
    using TQuery::TQuery;
};

}  // namespace zelva
