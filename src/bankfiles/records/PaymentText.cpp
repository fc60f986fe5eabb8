/*
 * Fills, cuts and checks the short texts and amounts that go into payment records. The functions
 * keep no state, and none of them raises an error on short or empty text.
 */
#include "bankfiles/records/PaymentText.h"

namespace zelva::remessa {

QString CompletaZerosEsquerdaSemAparar(const QString& text, int width)
{
    const qsizetype missing = width - text.size();
    return missing > 0 ? QString(missing, u'0') + text : text;
}

QString Primeiros(const QString& texto, int n) { return texto.left(n); }

QString Caractere(const QString& texto, int posicao)
{
    return posicao >= 1 && posicao <= texto.size() ? QString(texto[posicao - 1]) : QString();
}

std::int64_t PercentualCentavos(std::int64_t baseCentavos, Currency percentual)
{
    // cents x (percent x 10000) / (100 x 10000). The product is taken in 128
    // bits: a large amount times a percentage with four decimals passes 2^63.
    const __int128 produto = __int128(baseCentavos) * percentual.raw();
    const __int128 absoluto = produto < 0 ? -produto : produto;
    constexpr __int128 divisor = 1'000'000;
    // Half the divisor is added to the absolute value and the sign put back afterwards, so both
    // signs round alike: 100 cents at 2.5% give 2,500,000, then 3 cents, and -100 cents give -3.
    const auto centavos = std::int64_t((absoluto + divisor / 2) / divisor);
    return produto < 0 ? -centavos : centavos;
}

QString NumeroTituloLimpo(const QString& numeroTitulo)
{
    // The cut comes before the removals, so "12345-6789/1" becomes "12345-6789" and then
    // "123456789".
    QString n = numeroTitulo.left(10);
    const qsizetype traco = n.indexOf(u'-');
    if (traco >= 0)
        n.remove(traco, 1);
    const qsizetype barra = n.indexOf(u'/');
    if (barra >= 0)
        n.remove(barra, 1);
    return n;
}

bool NumeroTituloValido(const QString& numeroTitulo)
{
    const QString n = NumeroTituloLimpo(numeroTitulo);
    if (n.isEmpty())
        return false;
    // Just one "-" and one "/" were removed, so a second one fails here: "1-2-3" leaves "12-3".
    for (const QChar c : n)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

}  // namespace zelva::remessa
