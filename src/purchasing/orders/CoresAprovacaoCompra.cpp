/*
 * Turns the approval's colour categories, and an item's rejection, into the text colours of the
 * lists, with red for any order value not matched above.
 */
#include "purchasing/orders/CoresAprovacaoCompra.h"

namespace zelva::compras {

QColor CorDoTexto(CorOrdem cor)
{
    switch (cor) {
    case CorOrdem::AguardandoAprovacao: return QColor(Qt::black);
    case CorOrdem::EmAprovacao: return QColor(Qt::blue);
    case CorOrdem::EmAprovacaoComItensNaoAprovados: return QColor(128, 0, 128);
    case CorOrdem::NaoAprovado: break;
    }
    return QColor(Qt::red);
}

QColor CorDoItem(bool naoAprovado) { return naoAprovado ? QColor(Qt::red) : QColor(Qt::black); }

}  // namespace zelva::compras
