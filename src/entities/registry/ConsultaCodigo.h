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

}  // namespace zelva
