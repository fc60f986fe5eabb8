#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zelva::edoc {

// The delivery receipts of outgoing notes: which notes may have one, and
// how a note's items split into the receipt's pages.

// One page of a note's receipt: its number, the note's page count and the
// range of items (from 1) it holds.
struct QuebraComprovante {
    int quebra = 0;
    int quebraFinal = 0;
    int inicioSelecao = 0;
    int fimSelecao = 0;
    friend bool operator==(const QuebraComprovante&, const QuebraComprovante&) = default;
};

// The pages of a note of `itens` items at `linhas` items a page. A note
// without items still has its one page, for its totals.
[[nodiscard]] QList<QuebraComprovante> quebrasComprovante(int itens, int linhas);

// Authorised, cancelled and denied notes, notes issued in contingency and
// documents of a category without fiscal value have a receipt.
[[nodiscard]] bool notaComComprovante(const QString& situacao, int formaEmissao, bool semValidadeFiscal);

// 1 when the category of the note's order issues documents without fiscal
// value, 0 otherwise.
[[nodiscard]] int verificarDocumentoSemValidadeFiscal(double idNotaFiscal);

// The warning of the notes that have no receipt; it tells whether the
// others were printed.
[[nodiscard]] QString avisoNotasSemComprovante(const QStringList& numeros, bool outrasImpressas);

}  // namespace zelva::edoc
