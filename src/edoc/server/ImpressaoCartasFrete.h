#pragma once

#include <functional>

#include <QString>

namespace zelva {
class TQuery;
class TQuickRep;
}  // namespace zelva

namespace zelva::edoc {

// How a run of freight letters prints: on the printer (no dialog) or in the
// preview, and whether the copies carry the "Sem Valor" draft marking.
struct ImpressaoCartaFrete {
    bool imprimir = false;
    bool semValor = true;
};

// The freight-letter print run of the manager's selection of letters: a
// user without the second-copy right always prints letters marked "Sem
// Valor" and leaves no print record; one with it is asked whether to
// reprint, with a ticked "Modo Rascunho." box; printed not as draft, each
// letter gets a print record.
class TImpressaoCartasFrete {
public:
    // The letter report itself, printed or previewed as told.
    std::function<void(const ImpressaoCartaFrete&)> imprimirCartaFreteRelatorio;

    // False when the user answered no and nothing printed.
    bool imprimirCartasFrete(TQuery& Q_CartaFreteImpressa, bool imprimir);
    // Whether the current database user may print second copies.
    [[nodiscard]] static bool permiteSegundaVia();
    // A print record of the letter by the current user, at the server's
    // time, written at once.
    static void registrarImpressaoCartaFrete(double sequencial_carta_frete);
    // The question as shown: "Carta Frete  Nº [..] já impressa." ...
    [[nodiscard]] static QString perguntaReimpressao(TQuery& Q_CartaFreteImpressa);
};

// The issuer block of the freight letter: the three logos, the elements
// named "ppEmitente..." (issuer name, CNPJ, state registration, address and
// postal code of each copy) and the labels "ADIANTAMENTO DE FRETE",
// "MOTORISTA" and "RODOVIARIO DE BENS". A carrier whose parameters take
// the block off (RETIRAR_CABECALHO_CARTA_FRETE 1) shows it only on letters
// registered as transport contracts (with a CIOT); the others keep the
// report as it is. The contract title "pplblcontrato" is hidden whenever
// the carrier takes the block off.
[[nodiscard]] bool RetirarCabecalhoCartaFrete(double emitente_id_entidade);
void exibirCabecalhoCartaFrete(TQuickRep& ppCartaFrete, bool comCiot);
void verificarCabecalhoCartaFrete(TQuickRep& ppCartaFrete, double emitente_id_entidade, const QString& registro_ciot);

}  // namespace zelva::edoc
