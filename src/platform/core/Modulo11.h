#pragma once

#include <QStringView>

namespace zelva {

// The weighted sum of a mod-11 check digit: weights 2 up to pesoMaximo and
// back to 2, from the right; what is not a digit is skipped without
// advancing the weight. Inline: the boleto paths sum thousands of codes.
[[nodiscard]] inline int SomaModulo11(QStringView digitos, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype p = digitos.size(); p-- > 0;) {
        const char16_t c = digitos[p].unicode();
        if (c < u'0' || c > u'9')
            continue;
        soma += (c - u'0') * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

// The digit: 11 less the remainder, 0 for a remainder of 0 or 1.
[[nodiscard]] inline int DigitoModulo11(QStringView digitos, int pesoMaximo)
{
    const int resto = SomaModulo11(digitos, pesoMaximo) % 11;
    return resto >= 2 ? 11 - resto : 0;
}

}  // namespace zelva
