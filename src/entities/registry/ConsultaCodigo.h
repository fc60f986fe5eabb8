#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

class QWidget;

namespace zelva {

class TQuery;

// What the registry's record dialogs do with a code: the single-choice
// search over a statement of the calling code's own, its values bound by
// name (the typed word in :WordSearch when palavra), giving the chosen
// row's column or null; and a value written into a row, the row put into
// edit first.
[[nodiscard]] QVariant PesquisaCodigo(const QString& sql, int coluna,
                                      const std::vector<std::pair<QString, QVariant>>& valores = {}, bool palavra = false);
// Nothing when nothing was chosen; else the row in edit, the code stored
// and the code's exit run.
void PoeCodigoEscolhido(TQuery& linha, const QString& campo, const QVariant& escolhido, const std::function<void()>& saida);
// A description looked up: cleared when the look-up found none.
void PoeDescricao(TQuery& linha, const QString& campo, const QVariant& valor);
// What leaving a code does while the row is being changed: the column
// descricao of the table's row whose chave is the code goes into destino,
// which is cleared for an empty code or a code of no row.
void PoeDescricaoDoCodigo(TQuery& linha, const QString& campo, const QString& destino, const QString& tabela,
                          const QString& descricao, const QString& chave);

}  // namespace zelva
