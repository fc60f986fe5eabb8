/*
 * Decides whether a trip-monitoring operation may go on, by testing the input against a fixed
 * sequence of rules and gathering each one that fails. Layout, button and status are first turned
 * into flags; the rules then combine those flags, and most stand alone, so one call can report
 * several failures. Nothing is read or changed outside the input struct, and the order of the
 * tests is the order of the lines the caller gets.
 */
#include "integrations/trip/ValidacaoRegras.h"

namespace zelva::integracao {

namespace {

const QString kApiFaltando = QStringLiteral(
    "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
    "Comerciais, aba Sistema Monitoramento");

FalhaValidacao semApi()
{
    return {QStringLiteral("Parametrização"), QStringLiteral("API não encontrada"), kApiFaltando};
}

}  // namespace

// Format 'g' with 15 significant digits drops trailing zeros and hides binary rounding noise:
// 5001.0 gives "5001". From 1e15 up it switches to exponent notation.
QString NumeroRomaneio(double numero) { return QString::number(numero, 'g', 15); }

std::vector<FalhaValidacao> ValidaParametrizacao(const EntradaValidacao& e)
{
    // A layout other than P, T or X can fail only the "não enviada" rule below. For example, P
    // without its API, at status 0 with "Resolve", collects the missing API first and then "viagem
    // não enviada".
    std::vector<FalhaValidacao> falhas;
    const bool p = e.layout == QLatin1String("P");
    const bool t = e.layout == QLatin1String("T");
    const bool x = e.layout == QLatin1String("X");
    const QString trafegus = QStringLiteral("Validação Romaneio Trafegus");
    const QString pathfind = QStringLiteral("Validação Romaneio Pathfind");
    const bool envia = e.botao == QLatin1String("Envia");
    const bool resolve = e.botao == QLatin1String("Resolve");
    const bool cancela = e.botao == QLatin1String("Cancela");

    if (p) {
        // The cancel test is reached only when the API is set, so the two never appear together.
        if (!e.apiPathfind)
            falhas.push_back(semApi());
        else if (e.status != 3 && cancela)
            falhas.push_back({QStringLiteral("Validação Romaneio "), QStringLiteral("Viagem não liberada"),
                              QStringLiteral("Atenção viagem não liberada!")});
    }
    if (x && !e.apiRavex)
        falhas.push_back(semApi());
    if (t) {
        if (!e.apiTrafegus)
            falhas.push_back(semApi());
        else if (!e.codigoPgr)
            falhas.push_back({QStringLiteral("Parametrização"), QStringLiteral("Código PGR Padrão não encontrada"),
                              QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento "
                                             "não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema "
                                             "Monitoramento")});
        // Outside the API chain above, so these status rules run even when the API or the PGR code
        // is missing.
        if (e.status == 1 && envia)
            falhas.push_back(
                {trafegus, e.romaneio, QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!")});
        if (e.status == 3 && cancela)
            falhas.push_back({trafegus, e.romaneio, QStringLiteral("Atenção, Viagem Cancelada")});
    }
    if (!x && e.status == 0 && resolve)
        falhas.push_back({p ? pathfind : (t ? trafegus : QStringLiteral("Validação Romaneio")), e.romaneio,
                          QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia")});
    // Status 3 depends on the layout: the messages treat it as released for P and as cancelled for
    // T, hence two rules with the same condition.
    if (p && e.status == 3 && (envia || resolve))
        falhas.push_back({pathfind, e.romaneio, QStringLiteral("Viagem Liberada")});
    if (t && e.status == 3 && (envia || resolve))
        falhas.push_back({trafegus, e.romaneio, QStringLiteral("Atenção Viagem Cancelada")});
    if (p && e.status == 2 && envia)
        falhas.push_back({pathfind, e.romaneio, QStringLiteral("Viagem em Liberação, utilize a opção Resolve")});
    if (t && e.status == 2 && envia)
        falhas.push_back({trafegus, e.romaneio, QStringLiteral("Atenção Viagem Enviada!")});
    if (p && !e.pedidoSemRota.isEmpty())
        falhas.push_back({QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem id de monitoramento"),
                          QStringLiteral("Atenção, pedido ") + e.pedidoSemRota
                              + QStringLiteral(" não possui id de monitoramento informado ")});
    // Must stay last: it reports missing points only when no earlier rule failed.
    if (p && falhas.empty() && !e.algumPontoRota)
        falhas.push_back({QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem poi de monitoramento"),
                          QStringLiteral("Atenção, pedido  não possui poi de monitoramento informado ")});
    return falhas;
}

}  // namespace zelva::integracao
