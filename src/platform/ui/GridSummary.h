#pragma once

#include <QString>

namespace zelva {

class TQuery;

// What a grid column's footer cell shows of all the rows: the sum of its
// amounts, or the count of the rows.
enum TcxSummaryKind { skNone, skSum, skCount };

// The footer cell of a column over the rows the query has read (the grid
// that shows a footer reads them all), without moving its cursor. Amounts are added as exact amounts, so 0,10 and 0,20
// make 0,30. The format is a display format ("Total:,0"); with none, the
// sum reads as an amount ("24.018,95") and the count with its thousands
// ("1.234"). Empty for no summary, a closed query or a field it lacks.
[[nodiscard]] QString footerSummary(TQuery* query, const QString& fieldName, TcxSummaryKind kind,
                                    const QString& format);

}  // namespace zelva
