#pragma once

#include <optional>

#include <QString>

#include "platform/core/DateTime.h"

// Text shaping of the export files whose layouts a company registers
// itself: every field is a format text (a width template, an edit mask, a
// date mask or a fixed text) rather than positions of a bank's table.
namespace zelva::layout {

// The value left-aligned in the format's width: filled with blanks, or cut
// where longer. A null or empty value is one blank, so an empty field still
// takes its width; an empty format gives an empty text.
[[nodiscard]] QString completarTextoLayout(const QString& formato, const QString& valor);

// The text laid into an edit mask with blanks as the empty character, the
// mask's literals kept: 0 9 # take a digit (9 and # also a blank or a
// sign), L l A a C c any letter or character; the text's own copy of a
// literal is taken by that literal, and where the text reaches a literal
// early the mask's places before it stay blank. A mask's ";" ends it (the
// keep-literals and empty-character parts of an edit mask).
[[nodiscard]] QString aplicarMascaraTexto(const QString& mascara, const QString& texto);

// The date a text reads as in the library's short format: "dd/mm/aaaa",
// with an optional "hh:nn" or "hh:nn:ss"; nothing for any other text.
[[nodiscard]] std::optional<TDateTime> lerDataTexto(const QString& texto);

// The date written by a date-time format: d dd m mm yy yyyy h hh n nn s ss
// (an m or mm after an h is the minutes), a text in quotes as it stands,
// anything else written as given.
[[nodiscard]] QString formatarDataHora(const QString& formato, TDateTime valor);

}  // namespace zelva::layout
