#pragma once

#include <QChar>

#include "frame/ChavePix.h"

class QLineEdit;

namespace zelva {

// A key typed into the box of a PIX key: the box's text made what the rule
// says (a phone's "+55" put in front), then whether the key goes in.
[[nodiscard]] bool DigitaNaChavePix(QLineEdit& caixa, TipoChavePix tipo, QChar tecla);

}  // namespace zelva
