#pragma once

#include <functional>

#include <QString>

namespace zelva {
class TQuery;
}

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

}  // namespace zelva::edoc
