#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <QString>

#include "platform/core/Errors.h"

// The one field-layout layer of the files of fixed layout: bank payment and
// return files, the boleto engine's collection files, and the fiscal and
// logistics texts. A record kind is a table of fields as the bank's own
// table lists them; the writer fills a record by field name (Record.h) and
// the reader reads a line by field name (RecordLine.h), both from the same
// table, so a layout is written down once.
namespace zelva::layout {

// What a field holds and how it is filled.
enum class Kind {
    Num,             // Pic 9: digits only, zero-filled on the left
    Alfa,            // Pic X: blank-filled on the right, the text as given
    AlfaMaiusculas,  // Pic X without accents and in upper case: no lower-case letter reaches the bank
    Livre,           // written as given, without filling, where a table says so
    Valor,           // an amount in cents, zero-filled; never negative
    DataDDMMAAAA,    // a missing date (0) is written as zeros
    DataAAAAMMDD,
    DataDDMMAA,
    DataAAMMDD,
    HoraHHMMSS,
};

// The kinds written in digits, and filled with zeros.
[[nodiscard]] bool isDate(Kind kind);
[[nodiscard]] bool isNumeric(Kind kind);

// Positions are 1-based and inclusive, the way banks number them, so a
// table reads field for field like the bank's own. The name is UTF-8 and
// appears in every message about the field. A constant is what the field
// holds unless a record sets it; without one an unset field is its filling
// (zeros for numbers, amounts and dates, blanks for text).
struct Field {
    std::string_view name;
    int from = 0;
    int to = 0;
    Kind kind = Kind::Alfa;
    std::string_view constant = {};

    [[nodiscard]] int width() const { return to - from + 1; }
    // "posição 8" or "posições 120-134", as the messages name the place.
    [[nodiscard]] QString positions() const;
};

// Bad input for a layout, written or read: the text names the item or the
// line, the field and its positions ("Linha 3, Valor pago (posições
// 153-167): "12A4" não é numérico").
class ELayoutError : public EConvertError {
public:
    using EConvertError::EConvertError;
};

// Whether the text is "0" to "9" only (the empty text is).
[[nodiscard]] bool onlyDigits(QStringView text);

// The payment files' filling, written at `out`: zeros on the left or blanks
// on the right up to the width, never cut; past the end of what it wrote.
QChar* writeFilled(QChar* out, QStringView text, qsizetype width, bool leftAligned, char16_t filler);

// "<where>, <field> (posições a-b): <why>": the one shape of every message
// about a field.
[[noreturn]] void failField(const QString& where, const Field& field, const QString& why);

// How the text of a Num or Alfa field is fitted to its width. Without one,
// the payment files' rule: filled, never cut; a longer number is refused as
// it is set, a longer text lengthens the line and the post-write check
// refuses it, rather than characters being lost. The boleto engine gives
// its own shaper, which trims and cuts text.
using Shaper = QString (*)(const QString& text, int width, bool leftAligned, QChar fill);

// A table of fields. The table is ours: it is checked once, when built, and
// a gap, an overlap or a field out of order raises std::logic_error, since
// it would shift every field after it.
class RecordKind {
public:
    RecordKind(std::string_view name, std::initializer_list<Field> fields, Shaper shaper = nullptr);
    // A table put together from parts that several record kinds share.
    RecordKind(std::string_view name, std::vector<Field> fields, Shaper shaper = nullptr);

    [[nodiscard]] std::string_view name() const { return m_name; }
    [[nodiscard]] const std::vector<Field>& fields() const { return m_fields; }
    // The position of the last field: the length of a whole record.
    [[nodiscard]] int length() const { return m_fields.empty() ? 0 : m_fields.back().to; }
    [[nodiscard]] Shaper shaper() const { return m_shaper; }
    // The record with no field set: each field's constant or its filling,
    // made once for the table, every record's line is copied from it where
    // its fields are not set. Field i is its characters blankAt(i) to
    // blankAt(i + 1), a constant longer than its field being written whole.
    [[nodiscard]] const QString& blank() const { return m_blank; }
    [[nodiscard]] qsizetype blankAt(std::size_t i) const { return m_blankAt[i]; }

    // The field by its name; an unknown name is our mistake (std::logic_error).
    [[nodiscard]] const Field& field(std::string_view name) const;
    [[nodiscard]] std::size_t indexOf(std::string_view name) const;

private:
    std::string_view m_name;
    std::vector<Field> m_fields;
    // Every read and write names its field: found by a hash of the name in
    // an open table (a slot holds a field's index + 1, 0 when free), not by
    // a walk along the table comparing names. The names of one table differ
    // in their length or in a letter at either end or in the middle
    // ("Ocorrência 1" to "5"): those are the hash, cheap next to the whole
    // name's, and the few that share one are told apart by the comparison
    // that follows.
    [[nodiscard]] static std::size_t hashOf(std::string_view name)
    {
        if (name.empty())
            return 0;
        const auto letter = [&](std::size_t i) { return std::size_t(static_cast<unsigned char>(name[i])); };
        return name.size() * 31 + letter(0) * 7 + letter(name.size() / 2) * 131 + letter(name.size() - 1);
    }
    std::vector<std::uint32_t> m_slots;
    Shaper m_shaper;
    QString m_blank;
    std::vector<qsizetype> m_blankAt;
};

}  // namespace zelva::layout
