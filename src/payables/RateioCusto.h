#pragma once

#include <QString>
#include <QVariant>

namespace zelva {

// The check of a payable title's cost distribution (Verifica_Rateio): the
// title's value and the sum of its stored cost rows, both written with
// "##,###,###,##0.00", agree when the texts agree, so amounts equal to the
// cent are equal (1000.004 against 1000.00 agrees, 999.99 does not). A
// missing sum (no rows) is written as zero.
[[nodiscard]] QString TextoRateio(const QVariant& valor);
[[nodiscard]] bool RateioConfere(const QVariant& valorTitulo, const QVariant& totalRateio);
// "O total do rateio custo ( total ) não confere com o \r\nvalor do título ( valor ) !"
[[nodiscard]] QString MensagemRateioNaoConfere(const QVariant& valorTitulo, const QVariant& totalRateio);

}  // namespace zelva
