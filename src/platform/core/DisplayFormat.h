#pragma once

#include <optional>

#include <QString>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace zelva {

class Decimal;

// The masks of the data texts, free of the locale: numbers as "0", "0.00",
// "#,##0.00" (in the mask comma and point stand for the thousands and
// decimal separators, printed as "." and ","), with text around the digit
// places printed as it stands and the sections "positive;negative;zero"
// (",0.00;-R$ ,0.00"); dates as "dd/mm/yyyy",
// "dd/mm/yy hh:nn:ss" and the like (mm after hh are minutes).
// A number is rounded to the mask's places half away from zero, on its own
// decimal digits, so no binary fraction moves the last place: a double as
// the decimal it stands for (Decimal::fromDouble), an amount and a decimal
// as they are.
[[nodiscard]] QString FormatNumberMask(double value, const QString& mask);
[[nodiscard]] QString FormatNumberMask(Currency value, const QString& mask);
[[nodiscard]] QString FormatNumberMask(const Decimal& value, const QString& mask);
[[nodiscard]] QString FormatDateMask(TDateTime value, const QString& mask);

// A number of no declared decimals as the system shows it: two decimals when
// it has no more ("24.018,95", "20,00"), else every one it has ("0,125");
// thousands grouped when asked.
[[nodiscard]] QString FormatFloatText(double value, bool grouped);

// What a user typed as a number, in the Brazilian form ("24.018,95",
// "24018,95", "-0,5"), written as the C locale reads it ("24018.95"). A point
// groups thousands only when three digits follow it, so "1.5" is refused
// (nullopt) rather than guessed. Blank text is refused too.
[[nodiscard]] std::optional<QString> PlainNumberText(const QString& typed);

// What a user typed as a date: "dd/mm/yyyy" or "dd/mm/yy" (00 to 49 are
// 2000 to 2049, 50 to 99 the 1900s), with " hh:nn" or " hh:nn:ss" after it
// when a time is given; nullopt for anything else or a day that does not exist.
[[nodiscard]] std::optional<TDateTime> DateTimeFromText(const QString& typed);

}  // namespace zelva
