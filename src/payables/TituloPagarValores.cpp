/*
 * Computes the net value of a payable title for a given day, rounds amounts and cleans typed title
 * numbers. The three functions are independent of each other, keep no state and work on their
 * arguments alone, so the caller supplies today's date.
 */
#include "payables/TituloPagarValores.h"

#include <algorithm>

#include "frame/FileRoutines.h"
#include "platform/core/Decimal.h"

namespace zelva {

Currency CalculaValorLiquidoTitulo(const ValoresTitulo& t, QDate hoje)
{
    if (t.baixado)
        return {};
    const Currency zero;
    const bool comAbatimento = t.abatimento > zero;
    const Currency base = comAbatimento ? t.valor - t.abatimento : t.valor;

    Currency multa;
    Currency mora;
    if (t.vencimentoOriginal.isValid()) {
        // A due date on a weekend is paid on the Monday: only on that Monday
        // is it not yet late.
        QDate referencia = t.vencimentoOriginal;
        // Due on Saturday, a title is 0 days late on Monday; on Tuesday the shift no longer
        // applies and it is 3 days late, counted from Saturday.
        if (hoje.dayOfWeek() == Qt::Monday) {
            if (referencia.dayOfWeek() == Qt::Saturday)
                referencia = referencia.addDays(2);
            else if (referencia.dayOfWeek() == Qt::Sunday)
                referencia = referencia.addDays(1);
        }
        const qint64 atraso = referencia.daysTo(hoje);
        if (atraso > 0 && t.multa > zero)
            multa = t.multa;
        if (atraso > 0 && t.moraDiaria > zero)
            mora = t.moraDiaria * atraso;
    }
    const Currency juros = t.valorJuros > zero ? t.valorJuros : zero;

    Currency descontoData;
    // The limit day itself still earns the discount. A percentage is taken of the full value, not
    // of the value less the abatement.
    if (t.dataDesconto.isValid() && t.dataDesconto >= hoje && t.desconto > zero)
        descontoData = t.descontoPercentual ? t.valor.aplicaPercentual(t.desconto.toDouble()) : t.desconto;
    Currency descontoDiario;
    if (t.vencimentoOriginal.isValid() && t.descontoDiario > zero) {
        const qint64 antecedencia = hoje.daysTo(t.vencimentoOriginal);
        if (antecedencia > 0)
            descontoDiario = t.descontoDiario * antecedencia;
    }

    const Currency bruto = base + multa + mora + juros;
    // With an abatement the dated discount wins, and the daily one counts only when there is no
    // dated one.
    Currency liquido;
    if (!comAbatimento)
        liquido = bruto - descontoData - descontoDiario;
    else
        liquido = descontoData > zero ? bruto - descontoData : bruto - descontoDiario;
    return liquido + t.taxaBoleto;
}

Currency ArredondaValor(int casas, Currency valor)
{
    // A number of places outside 0 to 4 is brought to the nearest limit. At 2 places, 2.345 gives
    // 2.34 and 2.355 gives 2.36.
    return Decimal(valor).rounded(std::clamp(casas, 0, 4), Rounding::HalfEven).toCurrency();
}

QString NormalizaNumeroTitulo(const QString& numero)
{
    struct Troca {
        const char16_t* de;
        char16_t para;
    };
    static const Troca trocas[] = {
        {u"$@^`~ª´º", u'.'},  {u"ÀÁÂÃÄ", u'A'}, {u"ÈÉÊË", u'E'}, {u"ÌÍÎÏ", u'I'}, {u"ÒÓÔÕÖ", u'O'},
        {u"ÙÚÛÜ", u'U'},      {u"àáâãä", u'a'}, {u"èéêë", u'e'}, {u"ìíîï", u'i'}, {u"òóôõö", u'o'},
        {u"ùúûü", u'u'},
    };
    QString texto = numero;
    for (QChar& c : texto)
        for (const Troca& t : trocas)
            if (QStringView(t.de).contains(c)) {
                c = QChar(t.para);
                break;
            }
    return texto;
}

}  // namespace zelva
