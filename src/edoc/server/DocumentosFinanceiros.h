#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QString>

#include "edoc/server/BoletosAposAutorizacao.h"

namespace zelva {
class TQuery;
}

// The financial papers of invoiced notes that "Documentos" prints: the trade
// bills and the boletos of the selected notes' outgoing notes, the current
// note's return voucher, the stubs the manager's loading lists still owe
// and the current note's pallet voucher.
namespace zelva::edoc {

class TDocumentosFinanceiros {
public:
    explicit TDocumentosFinanceiros(TBoletosAposAutorizacao& boletos);

    // Refuses a selection that may not be printed (raises EAbort).
    std::function<void(TQuery& selecao)> verificaSelecaoAutorizada;

    // The trade-bill text a company's own duplicata routine prints from,
    // chosen by the last run for its notes.
    QString sql_impressao_duplicata;

    // What a company's own duplicata routine receives (the address of this
    // field): the manager.
    void* gerenciador = nullptr;

    // The selection holds the notes (ID_NOTA_FISCAL, CODIGO_EMPRESA and,
    // when read, ORIGEM). Keys 7, 8 and 9 are cleared again at the end.
    void imprimir(TQuery& selecao);

private:
    // Raises EAbort when the configured trade-bill layout is unknown.
    void imprimirDuplicatas(const QList<qint64>& notasSaida);
    void imprimirBoletos(FormularioBoletoNotas& formulario);

    TBoletosAposAutorizacao& m_boletos;
};

// The trade-bill text for the notes' financial rows (their first row: the
// company, its loading list's DISTRIBUIR and MARCHANT count).
[[nodiscard]] QString escolheSqlImpressaoDuplicata(TQuery& financeiros);

// A company's own duplicata routine: an export of this library of exactly
// that name, called with the argument (for "Documentos", the address of its
// manager field). False when there is no such export.
bool executaRotinaDuplicata(const QString& nome, void* argumento);

}  // namespace zelva::edoc
