#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "platform/core/DateTime.h"

namespace zelva::embedded {

// Oracle's date format models (TO_CHAR, TO_DATE, TRUNC and ROUND of a date):
// YYYY YYY YY Y RRRR RR CC MM MON MONTH RM DD DDD D DAY DY HH HH12 HH24 MI SS
// SSSSS AM PM A.M. P.M. Q WW W IW J, the FM and FX modifiers, "quoted text"
// and punctuation. Elements are matched without regard to case; the case of
// MONTH/Month/month, DAY, DY, MON and AM decides the case of the name.
// Names are English, as an Oracle session with the default NLS_DATE_LANGUAGE
// shows them; TO_CHAR also writes them in Portuguese when asked. Each function throws EConvertError with Oracle's error text
// naming the model or the value.

// The value when it names a date of Oracle's range (isInDateRange), else
// EConvertError with Oracle's ORA-01841.
[[nodiscard]] TDateTime checkedDate(TDateTime value);
[[noreturn]] void refuseDateOutOfRange();

// The NLS_DATE_LANGUAGE of a TO_CHAR: the names of months and days. A
// Portuguese MONTH pads to "FEVEREIRO", its longest name, as Oracle pads
// to the longest of the language.
enum class DateLanguage { English, Portuguese };

// How many times a model was read from its text: the models a thread used
// last are kept read.
[[nodiscard]] std::uint64_t dateModelsRead();

// TO_CHAR(date, model).
[[nodiscard]] QString formatDate(TDateTime value, const QString& model,
                                 DateLanguage language = DateLanguage::English);

// A model that holds only YYYY, RRRR, MM, DD, D, HH24, MI and SS between
// ASCII text, the models a query formats a date with on every row, read
// into its parts once for a TO_CHAR that writes each row's date with it.
class DateDigitsModel {
public:
    // Nothing for any other model.
    [[nodiscard]] static std::optional<DateDigitsModel> read(const QString& model);
    // TO_CHAR(date, model) as formatDate writes it, as bytes into out, for
    // a year of 1 to 9999; false, out left as it was, for any other date.
    [[nodiscard]] bool write(TDateTime value, std::string& out) const;

private:
    enum class Digits : char { Year, Month, Day, WeekDay, Hour, Minute, Second, Literal };
    struct Part {
        Digits digits;
        std::string literal;
    };
    std::vector<Part> m_parts;
};

// TO_DATE(text, model). Parts the text leaves out take Oracle's defaults
// from now: the current year and month, day 1, midnight. RR and a two-digit
// RRRR choose the century nearest to now's year.
[[nodiscard]] TDateTime parseDate(const QString& text, const QString& model, TDateTime now);

// TRUNC(date, unit) and ROUND(date, unit): unit is YYYY/YEAR, Q, MM/MONTH,
// WW, IW, W, DD, D/DAY, HH, MI, CC and their synonyms.
[[nodiscard]] TDateTime truncDate(TDateTime value, const QString& unit);
[[nodiscard]] TDateTime roundDate(TDateTime value, const QString& unit);

// The date part of a date-time (TRUNC(date)), and the calendar arithmetic
// ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN and NEXT_DAY keep with it.
[[nodiscard]] TDateTime addMonths(TDateTime value, int months);
[[nodiscard]] TDateTime lastDay(TDateTime value);
[[nodiscard]] double monthsBetween(TDateTime later, TDateTime earlier);
// dayName in English, whole or abbreviated, any case; throws ORA-01846 otherwise.
[[nodiscard]] TDateTime nextDay(TDateTime value, const QString& dayName);

}  // namespace zelva::embedded
