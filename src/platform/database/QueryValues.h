#pragma once

#include <optional>

#include <QString>
#include <QVariant>

#include "platform/core/DateTime.h"
#include "platform/database/Connection.h"

namespace zelva {
class TStrings;
}

namespace zelva::dataset {

// Shortest text that reads back as the same double, with '.' whatever the
// locale, in plain notation whatever its size: 1.5, 10, 0.125, 100000,
// 0.0001, 100000000000000000000.
[[nodiscard]] QString floatText(double value);
// A number of a column as AsString writes it: every place of the column's
// scale ("100000.00"), or floatText's plain digits where it has none (-1).
[[nodiscard]] QString numberText(double value, int scale);
[[nodiscard]] QString numberText(qint64 value, int scale);
[[nodiscard]] bool isNumber(const QVariant& v);
// A raw value as AsString reads it (dates as DateTimeToStr, numbers as
// numberText at the scale given).
[[nodiscard]] QString valueText(const QVariant& v, db::FieldType type, int scale = -1);
// Text as a float with '.' as the decimal separator, or ',' when it is the
// only separator the text has (as the users of this system type amounts).
[[nodiscard]] std::optional<double> parseFloat(const QString& text);
[[nodiscard]] std::optional<TDateTime> parseDateTime(const QString& text);

// The statement as a message names it: on one line, cut at 200 characters.
[[nodiscard]] QString statementSummary(const TStrings& sql);
[[noreturn]] void closedDataSet();

}  // namespace zelva::dataset
