#pragma once

#include <QString>

namespace zelva {

// The number of a payable title split as the installment generator reads
// it (statement "/*PRG #6123*/"): with every "/" taken as "-", the prefix is
// the text before the first separator, the installment part the text
// between the first and the second (to the end without a second), the
// suffix the stored text after the second separator.
struct NumeroParcelado {
    QString prefixo;
    QString parcela;
    QString sufixo;
    // The number had a separator at all.
    bool separado = false;
};
[[nodiscard]] NumeroParcelado DivideNumeroTitulo(const QString& numero);

// The installment counter of the first new installment: the installment
// part as an integer plus one ("1" when empty); a part that is no integer
// starts at 1.
[[nodiscard]] qint64 PrimeiroContadorParcela(const NumeroParcelado& numero);

// The number of the installment of counter n: prefix "-" n, then "/" suffix
// when there is one. A number without separator is itself the installment
// part: 5500 gives 5501 (not "-5501"), and a text that is not a number,
// such as ABC, gives ABC-1.
[[nodiscard]] QString NumeroDaParcela(const NumeroParcelado& numero, qint64 contador);

}  // namespace zelva
