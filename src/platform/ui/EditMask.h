#pragma once

#include <memory>

#include <QString>

namespace zelva {

// An edit mask in Qt's notation ("999.999.999-99;_"), applied the way the
// masked edit applies it: the masked edit and the grid's masked columns
// take it from here, so a value shows alike in both.
class TEditMask {
public:
    explicit TEditMask(const QString& mask = QString());

    [[nodiscard]] const QString& Mask() const { return m_mask; }
    [[nodiscard]] bool IsEmpty() const { return m_mask.isEmpty(); }
    // The value as the masked edit shows it ("12345678901" as
    // "123.456.789-01"); an empty value shows empty, and with no mask a
    // value shows as it is.
    [[nodiscard]] QString Shown(const QString& value) const;
    // What the field takes of an edit's text: a mask with nothing typed in
    // it is an empty field, not its separators.
    [[nodiscard]] QString Typed(const QString& text) const;
    // The characters typed into the mask's places alone, as a field that
    // keeps no literals takes them ("12.345-6" as "123456"); the edit's
    // shown text, blanks included, is read place by place.
    [[nodiscard]] QString TypedWithoutLiterals(const QString& shown) const;

private:
    struct Probe;
    QString m_mask;
    QString m_emptyText;
    // The edit that does the masking and what it showed, shared by the
    // copies of one mask.
    std::shared_ptr<Probe> m_probe;
};

// A mask of the configuration (the system's notation: "00.000.000/0000-00;1;_",
// 0 a digit, 9 an optional digit, L a letter, l an optional one, > upper
// case, \ a literal) as an edit takes it ("99.999.999/9999-99;_"). The
// field keeps the text as the mask shows it, literals included; a mask
// that asks to keep only what was typed (";0") is read the same, as the
// registry's documents are stored formatted. Empty stays empty.
[[nodiscard]] QString MascaraEdicao(const QString& mascara);
// Whether a mask of the configuration's notation keeps its literals in the
// field: not when its second part is "0" (an access key's 44 digits).
[[nodiscard]] bool MascaraGuardaLiterais(const QString& mascara);

}  // namespace zelva
