#include "payables/ParcelasTitulo.h"

namespace zelva {

NumeroParcelado DivideNumeroTitulo(const QString& numero)
{
    NumeroParcelado partes;
    QString texto = numero;
    texto.replace(QLatin1Char('/'), QLatin1Char('-'));
    const qsizetype primeiro = texto.indexOf(QLatin1Char('-'));
    if (primeiro < 0) {
        partes.parcela = texto;
    } else {
        partes.separado = true;
        partes.prefixo = texto.left(primeiro);
        const qsizetype segundo = texto.indexOf(QLatin1Char('-'), primeiro + 1);
        if (segundo < 0) {
            partes.parcela = texto.mid(primeiro + 1, 100);
        } else {
            partes.parcela = texto.mid(primeiro + 1, segundo - primeiro - 1);
            partes.sufixo = numero.mid(segundo + 1, 100);
        }
    }
    if (partes.parcela.isEmpty())
        partes.parcela = QStringLiteral("1");
    return partes;
}

qint64 PrimeiroContadorParcela(const NumeroParcelado& numero)
{
    bool inteiro = false;
    const qint64 parcela = numero.parcela.trimmed().toLongLong(&inteiro);
    return inteiro ? parcela + 1 : 1;
}

QString NumeroDaParcela(const NumeroParcelado& numero, qint64 contador)
{
    QString texto;
    if (numero.separado) {
        texto = numero.prefixo + QLatin1Char('-') + QString::number(contador);
    } else {
        bool inteiro = false;
        (void)numero.parcela.trimmed().toLongLong(&inteiro);
        // Without a separator the whole number counts on; a text that is no
        // number keeps itself as the prefix of the series.
        texto = inteiro ? QString::number(contador) : numero.parcela + QLatin1Char('-') + QString::number(contador);
    }
    if (!numero.sufixo.isEmpty())
        texto += QLatin1Char('/') + numero.sufixo;
    return texto;
}

}  // namespace zelva
