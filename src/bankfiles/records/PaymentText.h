#pragma once

#include <QString>

#include "frame/text/TextRoutines.h"

// The field fillers of the payment files. The frame's CompletaZerosEsquerda
// trims the text first; the payment writers' does not, so a value with a
// blank in it keeps the blank and the check sees the line as the writer
// built it. Call these qualified (remessa::CompletaZerosEsquerda) inside
// namespace zelva.
namespace zelva::remessa {

// (width - length) characters '0' in front when that is positive, else the
// text unchanged; neither trimmed nor cut.
[[nodiscard]] QString CompletaZerosEsquerda(const QString& text, int width);
// The frame's blank filler already keeps the text whole.
using zelva::CompletaEspacosDireita;

}  // namespace zelva::remessa
