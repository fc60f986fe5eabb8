#pragma once

#include <QColor>

#include "purchasing/orders/AprovacaoCompraRegras.h"

namespace zelva::compras {

// The text colours of the approval's lists and of their legend.
[[nodiscard]] QColor CorDoTexto(CorOrdem cor);
[[nodiscard]] QColor CorDoItem(bool naoAprovado);

}  // namespace zelva::compras
