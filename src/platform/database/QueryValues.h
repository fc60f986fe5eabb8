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
// locale: 1.5, 10, 0.125.
[[nodiscard]] QString floatText(double value);
[[nodiscard]] bool isNumber(const QVariant& v);
// A raw value as AsString reads it (dates as DateTimeToStr).
[[nodiscard]] QString valueText(const QVariant& v, db::FieldType type);
// Text as a float with '.' as the decimal separator, or ',' when it is the
// only separator the text has (as the users of this system type amounts).
[[nodiscard]] std::optional<double> parseFloat(const QString& text);
[[nodiscard]] std::optional<TDateTime> parseDateTime(const QString& text);

// The statement as a message names it: on one line, cut at 200 characters.
[[nodiscard]] QString statementSummary(const TStrings& sql);
[[noreturn]] void closedDataSet();

}  // namespace zelva::dataset
