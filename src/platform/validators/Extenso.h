#pragma once

#include <cstdint>

#include <QString>

#include "platform/core/Currency.h"

namespace zelva {

// The amount-in-words component: set the currency names, then read Texto.
// Receipts, promissory notes, cheques and duplicatas all spell their amounts
// through it, so the words of a printed amount are the same wherever it is
// printed. With the four names blank it spells plain numbers (a day, a year).
//
// The words follow the way amounts are written on Brazilian documents: "e"
// joins the last group when it is below a hundred or a round hundred ("mil
// e cem", "mil e vinte"), a comma follows the millions and above ("um
// milhão, duzentos mil e um"), a blank the thousands ("mil duzentos e
// trinta"), and a round million takes "de" before the currency ("um milhão
// de reais").
class TExtenso {
public:
    QString MoedaSingular = QStringLiteral("real");
    QString MoedaPlural = QStringLiteral("reais");
    QString CentavoSingular = QStringLiteral("centavo");
    QString CentavoPlural = QStringLiteral("centavos");

    // The amount rounded to cents. A negative amount, or one of a thousand
    // trillion or more, raises EConvertError: no document spells those.
    [[nodiscard]] QString Texto(Currency valor) const;
    [[nodiscard]] QString Texto(double valor) const { return Texto(Currency::fromDouble(valor)); }

    // The component with blank currency names: for plain numbers.
    [[nodiscard]] static TExtenso SemMoeda();
};

// A whole number from 0 below a thousand trillion in words ("dois mil e
// vinte e cinco"); outside that range raises EConvertError.
[[nodiscard]] QString NumeroPorExtenso(std::int64_t numero);

}  // namespace zelva
