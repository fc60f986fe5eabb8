#pragma once

#include <functional>
#include <memory>

#include "edoc/server/BoletosAposAutorizacao.h"

namespace zelva {
class TQuery;
}

// The financial papers of invoiced notes that "Documentos" prints: the trade
// bills and the boletos of the selected notes' outgoing notes.
namespace zelva::edoc {

class TDocumentosFinanceiros {
public:
    explicit TDocumentosFinanceiros(TBoletosAposAutorizacao& boletos);

    // Refuses a selection that may not be printed (raises EAbort).
    std::function<void(TQuery& selecao)> verificaSelecaoAutorizada;

    // The selection holds the notes (ID_NOTA_FISCAL, CODIGO_EMPRESA and,
    // when read, ORIGEM). Keys 7, 8 and 9 are cleared again at the end.
    void imprimir(TQuery& selecao);

private:
    // Raises EAbort when the configured trade-bill layout is unknown.
    void imprimirDuplicatas();
    void imprimirBoletos(FormularioBoletoNotas& formulario);

    TBoletosAposAutorizacao& m_boletos;
};

}  // namespace zelva::edoc
