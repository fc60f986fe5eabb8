#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <QString>

#include "frame/layout/RecordKind.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Decimal.h"

namespace zelva::layout {

// One record being written, filled by field name in any order; text() lays
// the fields out in the table's order. What a field receives is checked as
// it is set: a Num, Valor or date field takes digits only, and no more than
// its width, so a sign, a letter, a negative amount or a number too long
// raises ELayoutError naming the item and the field, and nothing of it is
// ever written. Setting a field of the wrong kind (a date into an Alfa) is
// our mistake and raises std::logic_error.
class Record {
public:
    // `item` names what the record is written for ("Item D4711") in the
    // messages; empty, the record kind's name stands for it.
    explicit Record(const RecordKind& kind, QString item = {});
    // The same name, made only when a message needs it: an item's name
    // reads several of its fields, and nearly every record is written
    // without one. It is made while the record is being filled, so it reads
    // the item the record is for.
    Record(const RecordKind& kind, std::function<QString()> item);

    // Num, Alfa, AlfaMaiusculas, Livre. A Num takes digits only, blanks
    // around them aside; empty is all zeros.
    Record& set(std::string_view field, const QString& value);
    Record& set(std::string_view field, const char* value) { return set(field, QString::fromUtf8(value)); }
    // Num and Valor (cents): never negative.
    Record& set(std::string_view field, std::int64_t value);
    Record& set(std::string_view field, int value) { return set(field, std::int64_t(value)); }
    // Valor: the amount's whole cents.
    Record& set(std::string_view field, Currency value) { return set(field, value.cents()); }
    // A number at its scale: a Num takes its digits with the point implied
    // (12.345 at three places is 12345), a Valor its whole cents, a text
    // field its text with every place ("100000.00"), never an exponent.
    // Negative is refused where only digits go.
    Record& set(std::string_view field, const Decimal& value);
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
    void refuseLonger(std::string_view field, const Field& f, QStringView digits) const;
    // `size` characters of m_texts for field i, to be written at once: the
    // address holds until the next field is placed.
    [[nodiscard]] QChar* place(std::size_t i, qsizetype size);
    void keep(std::size_t i, QStringView text);
    void keepFilled(std::size_t i, QStringView text, int width, bool leftAligned, char16_t filler);

    const RecordKind& m_kind;
    QString m_item;
    std::function<QString()> m_itemName;
    // The shaped text of every field set, one after another as they were
    // set, in the one text the record keeps: a record sets dozens of fields,
    // and a text of its own each would cost as much again as the filling.
    // A field set again leaves its former text unused.
    QString m_texts;
    // Where each field's text is in m_texts, by the table's order; a field
    // not set (its constant or filling) is at -1, an omitted one is empty.
    struct Span {
        qsizetype at = -1;
        qsizetype size = 0;
    };
    std::vector<Span> m_spans;
};

// The text of a date or time field: "DDMMAAAA", "AAAAMMDD", "DDMMAA",
// "AAMMDD", "HHMMSS"; a date of 0 is zeros.
[[nodiscard]] QString dateText(Kind kind, TDateTime value);

// The one transliteration to the banks' alphabet, of every upper-case text
// field (Kind::AlfaMaiusculas) and of what a writer upper-cases itself: A-Z,
// 0-9, the blank and the punctuation the layouts take (. , - / ( ) & @ : ;
// _ + * % $ # ! ? = < >). Every letter becomes its base letter, upper-cased
// ("Ipê" is "IPE", "Müller" "MULLER"); ß, Œ, Æ, Ø, Ð and Þ are SS, OE, AE, O,
// D and TH; anything else (quotes, symbols, letters of no Latin base) a
// blank. One character may become two: "Straße" is "STRASSE".
[[nodiscard]] QString toBankAlphabet(const QString& text);

}  // namespace zelva::layout
