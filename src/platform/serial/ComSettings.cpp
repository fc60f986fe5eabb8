/*
 * Turns port names into devices and table rows into port settings, working only on its arguments,
 * so the result can be given to a port before it opens.
 */
#include "platform/serial/ComSettings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QRegularExpression>

namespace zelva {

// Only COM1 to COM99 are translated, in either case and counting from zero: "com10" gives
// /dev/ttyS9. COM0 and COM100 do not match and come back as they are, trimmed.
QString DispositivoSerial(const QString& porta)
{
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]?)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(porta.trimmed());
    if (m.hasMatch())
        return QStringLiteral("/dev/ttyS") + QString::number(m.captured(1).toInt() - 1);
    return porta.trimmed();
}

TComSettings AplicaParametrosLeitor(TComSettings atual, const ParametrosLeitor& linha)
{
    // Taken without a check, unlike the speed: an empty column empties the port name.
    atual.Port = linha.porta.toString();

    bool ok = false;
    const int velocidade = linha.bitsSegundos.toInt(&ok);
    if (ok && std::find(std::begin(kBaudRates), std::end(kBaudRates), velocidade) != std::end(kBaudRates))
        atual.BaudRate = velocidade;

    // Each conversion sets ok anew, so a bad speed does not keep good data bits from being taken.
    const int dados = linha.bitsDados.toInt(&ok);
    if (ok && dados >= 5 && dados <= 8)
        atual.DataBits = dados;

    // 1.0 and 1.5 are exact in binary, so comparing with == is reliable here.
    const double parada = linha.bitsParada.toDouble(&ok);
    atual.StopBits = !ok ? TStopBits::sbTwoStopBits
                     : parada == 1.0 ? TStopBits::sbOneStopBit
                     : parada == 1.5 ? TStopBits::sbOne5StopBits
                                     : TStopBits::sbTwoStopBits;

    // The comparison minds case and accents: "par" is not "Par" and ends as space parity.
    const QString paridade = linha.paridade.toString();
    atual.Parity = paridade == u"Nenhum" ? TParityBits::prNone
                   : paridade == u"Par" ? TParityBits::prEven
                   : paridade == u"Ímpar" ? TParityBits::prOdd
                   : paridade == u"Marca" ? TParityBits::prMark
                                          : TParityBits::prSpace;

    const QString fluxo = linha.controleFluxo.toString();
    if (fluxo == u"Nenhum")
        atual.FlowControl = TFlowControl::fcNone;
    else if (fluxo == u"Hardware")
        atual.FlowControl = TFlowControl::fcHardware;
    else if (fluxo == u"Software")
        atual.FlowControl = TFlowControl::fcSoftware;
    return atual;
}

}  // namespace zelva
