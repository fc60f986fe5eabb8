#pragma once

#include <cstdint>

#include <QString>

#include "platform/core/Currency.h"

#include "frame/text/TextRoutines.h"

// The field fillers and text rules of the payment files.
namespace zelva::remessa {

// (width - length) characters '0' in front when that is positive, else the
// text unchanged; neither trimmed nor cut, unlike the frame's
// CompletaZerosEsquerda, which trims first: a value with a blank in it keeps
// the blank, and the check sees the line as the writer built it.
[[nodiscard]] QString CompletaZerosEsquerdaSemAparar(const QString& text, int width);
// The frame's blank filler already keeps the text whole.
using zelva::CompletaEspacosDireita;

// "first n": the first n characters.
[[nodiscard]] QString Primeiros(const QString& texto, int n);
// The character at the 1-based position, or an empty text when the text is
// shorter.
[[nodiscard]] QString Caractere(const QString& texto, int posicao);

// A percentage of an amount in cents, to the nearest cent, halves away from
// zero: 0.57% of 50.00 is 0.285 and gives 29 cents, where binary floating
// point would see 28.4999... cents and give 28.
[[nodiscard]] std::int64_t PercentualCentavos(std::int64_t baseCentavos, Currency percentual);

// The title number of the modality 01 rules: its first 10 characters less
// the first "-" and then the first "/". Valid when what is left is a whole
// number (digits only, at least one).
[[nodiscard]] QString NumeroTituloLimpo(const QString& numeroTitulo);
[[nodiscard]] bool NumeroTituloValido(const QString& numeroTitulo);

}  // namespace zelva::remessa
