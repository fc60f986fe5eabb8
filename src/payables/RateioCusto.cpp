#include "payables/RateioCusto.h"

#include "platform/core/DisplayFormat.h"

namespace zelva {

QString TextoRateio(const QVariant& valor)
{
    return FormatNumberMask(valor.isNull() ? 0.0 : valor.toDouble(), QStringLiteral("##,###,###,##0.00"));
}

bool RateioConfere(const QVariant& valorTitulo, const QVariant& totalRateio)
{
    return TextoRateio(valorTitulo) == TextoRateio(totalRateio);
}

QString MensagemRateioNaoConfere(const QVariant& valorTitulo, const QVariant& totalRateio)
{
    return QStringLiteral("O total do rateio custo ( ") + TextoRateio(totalRateio) + QStringLiteral(" ) não confere com o \r\n")
           + QStringLiteral("valor do título ( ") + TextoRateio(valorTitulo) + QStringLiteral(" ) !");
}

}  // namespace zelva
