#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include <QString>

#include "frame/layout/RecordKind.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace zelva::layout {

// How a text reads as a date of a date kind (of "Kind"): no date when blank
// or all zeros (the bank's "no date"), not a date when not all digits of
// the kind's length, or a day the calendar lacks. Two-digit years are placed
// by `fullYear`.
enum class DateText { None, Valid, NotADate, NoSuchDay };
[[nodiscard]] bool isNoDate(const QString& text);
[[nodiscard]] DateText readDate(const QString& text, Kind kind, const std::function<int(int)>& fullYear,
                                TDateTime& value);

// One line of a file read by the fields of a record kind. Banks and mail
// systems trim trailing blanks, so a field that lies past the end of a short
// line reads empty: a trimmed file reads as the untrimmed one. Bad content
// raises ELayoutError "Linha N, <campo> (posições a-b): ...".
class RecordLine {
public:
    // `number` is the 1-based line number of the file.
    RecordLine(const RecordKind& kind, const QString& text, int number);

    [[nodiscard]] const RecordKind& kind() const { return m_kind; }
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] int number() const { return m_number; }
    // The same line read by another table (a detail by its segment's, after
    // the fields every record shares), sharing its text.
    [[nodiscard]] RecordLine as(const RecordKind& kind) const { return RecordLine(kind, m_text, m_number); }

    // A line longer than its record is not one of its layout (an accented
    // name in UTF-8 shifts every field after it): "Linha N: ...".
    void requireNotLonger() const;

    // The field's text with the blanks around it removed; empty past the end.
    [[nodiscard]] QString text(std::string_view field) const;
    // The same, untrimmed: what the line holds at the positions.
    [[nodiscard]] QString raw(std::string_view field) const;
    // The field's digits as a number; blanks around them allowed. Anything
    // else, an empty field or more than 18 digits after the leading zeros
    // raises.
    [[nodiscard]] std::int64_t number(std::string_view field) const;
    // Nothing for an empty field; else as number().
    [[nodiscard]] std::optional<std::int64_t> numberIfAny(std::string_view field) const;
    // The field's number as cents.
    [[nodiscard]] Currency amount(std::string_view field) const;
    // A date field of the table's date kind. Nothing when blank or all
    // zeros (the bank's "no date"); a text that is no day raises. Two-digit
    // years are placed by `fullYear`, which the six-digit kinds require.
    [[nodiscard]] std::optional<TDateTime> date(std::string_view field,
                                                const std::function<int(int)>& fullYear = {}) const;

    // ELayoutError for this line and the field; for the whole line.
    [[noreturn]] void fail(std::string_view field, const QString& why) const;
    [[noreturn]] void fail(const QString& why) const;

private:
    const RecordKind& m_kind;
    QString m_text;
    int m_number;
};

// The number of a text of digits (blanks around allowed): leading zeros are
// the fields' filling, so a 20-digit field of zeros and a small number is
// that number. Nothing when it holds anything else, nothing at all, or more
// than 18 digits after the leading zeros.
[[nodiscard]] std::optional<std::int64_t> digitsNumber(const QString& text);

}  // namespace zelva::layout
