#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>

#include "frame/layout/RecordKind.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace zelva::layout {

// One record being written, filled by field name in any order; text() lays
// the fields out in the table's order. What a field receives is checked as
// it is set: a Num, Valor or date field takes digits only, so a sign, a
// letter or a negative amount raises ELayoutError naming the item and the
// field, and nothing of it is ever written. Setting a field of the wrong
// kind (a date into an Alfa) is our mistake and raises std::logic_error.
class Record {
public:
    // `item` names what the record is written for ("Item D4711") in the
    // messages; empty, the record kind's name stands for it.
    explicit Record(const RecordKind& kind, QString item = {});

    // Num, Alfa, AlfaMaiusculas, Livre. A Num takes digits only, blanks
    // around them aside; empty is all zeros.
    Record& set(std::string_view field, const QString& value);
    Record& set(std::string_view field, const char* value) { return set(field, QString::fromUtf8(value)); }
    // Num and Valor (cents): never negative.
    Record& set(std::string_view field, std::int64_t value);
    Record& set(std::string_view field, int value) { return set(field, std::int64_t(value)); }
    // Valor: the amount's whole cents.
    Record& set(std::string_view field, Currency value) { return set(field, value.cents()); }
    // Date and time kinds; 0 (no date) is written as zeros.
    Record& setDate(std::string_view field, TDateTime value);
    // Checked as the field's kind but written as given, without filling,
    // where one case of a table says so (a document the query has already
    // laid out): a shorter value shortens the line.
    Record& setUnfilled(std::string_view field, const QString& value);
    // A field the table leaves out of this record: the next field follows at
    // once, so the line is shorter than the layout.
    Record& omit(std::string_view field);

    [[nodiscard]] const RecordKind& kind() const { return m_kind; }
    [[nodiscard]] QString text() const;

    // ELayoutError for this record's item and the field.
    [[noreturn]] void fail(std::string_view field, const QString& why) const;

private:
    const RecordKind& m_kind;
    QString m_item;
    // The shaped text of each field, by the table's order; nothing is the
    // field's constant or filling; omitted fields hold an empty text.
    std::vector<std::optional<QString>> m_values;
};

// The text of a date or time field: "DDMMAAAA", "AAAAMMDD", "DDMMAA",
// "AAMMDD", "HHMMSS"; a date of 0 is zeros.
[[nodiscard]] QString dateText(Kind kind, TDateTime value);

// No accents, then upper case: "Ipê" is "IPE" and "São" "SAO".
[[nodiscard]] QString upperWithoutAccents(const QString& text);

}  // namespace zelva::layout
