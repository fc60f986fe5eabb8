#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zelva {

class TDatabase;

// Where a sales order lives: in the session's own database ("LOCAL") or in
// the master database the installation reaches over the link "@MASTER"
// ("REMOTO"). The box lists and the moves take their statements by it.
enum class LadoPedido { Local, Remoto };
[[nodiscard]] QString NomeLado(LadoPedido lado);
// "REMOTO" is the master's; anything else the local one.
[[nodiscard]] LadoPedido LadoDoNome(const QString& nome);

// A shipped box chosen to move, as the box list shows it.
struct CaixaTransferencia {
    qint64 idItemPedidoLote = 0;
    qint64 sequencialItemPedido = 0;  // the item it hangs under now
    qint64 numeroCaixa = 0;
    qint64 produtoExpedido = 0;  // the product in the box
    QString produto;             // "00001101 - PICANHA ...", as the refusals name it
};

// The boxes to move from one order to another, and how.
struct PedidoTransferencia {
    double origem = 0;
    double destino = 0;
    LadoPedido ladoOrigem = LadoPedido::Local;
    LadoPedido ladoDestino = LadoPedido::Local;
    // The destination item the boxes must go to; 0: the first item of the
    // destination order that takes each box's product.
    double itemDestino = 0;
    // The items a local source order's boxes left have their shipped
    // quantities made anew; not when the goods return or an invoice
    // cancellation moves them, whose source order is the returned or
    // cancelled one.
    bool atualizaItensOrigem = true;
    // In the order the user chose them.
    std::vector<CaixaTransferencia> caixas;
};

// What a transfer did: the boxes moved, and the products of the boxes no
// item of the destination order takes, which stayed where they were.
struct ResultadoTransferencia {
    std::vector<CaixaTransferencia> movidas;
    QStringList produtosRecusados;
    // The information shown when some box stayed: its products, one a
    // line, a product once for boxes chosen one after the other; empty
    // when every box moved.
    [[nodiscard]] QString MensagemRecusa() const;
};

// Moves the chosen boxes to the destination order (TransfereEtiquetasPedido
// without its screen), on the database of the alias "Data_Base":
// - each box goes under the first item of the destination order whose
//   product is the box's, or has it as a component, or has a component that
//   has it as one (the destination item alone when one is given); a box no
//   item takes stays and names its product in the result;
// - a box re-hangs under its item within the side, or is copied to the
//   other side (a new key of that side's sequence) and deleted from its
//   own, the writes on the master in replication mode on both sides;
// - where the source order's category checks the reception box by box,
//   the consistency rows of each moved box in the source order go;
// - the items the boxes reached (and left, see atualizaItensOrigem) have
//   their shipped quantities made anew, the reached ones marked shipped;
// - each moved box gets its control row, or loses the one of a move between
//   the same two orders when it goes back (ExcluiControleEtiqueta).
// Key lists 1 and 2 of ZELVA.CLAUSULA_IN hold the source and destination
// items of the moved boxes afterwards. The transfer runs in the caller's
// transaction when one is open, which it neither commits nor rolls back;
// otherwise in one of its own, committed when whole and rolled back on any
// error, which travels on.
[[nodiscard]] ResultadoTransferencia TransfereEtiquetas(const PedidoTransferencia& pedido);

// The first control row of the box (by its key): when it records a move
// between the two orders, either way, it is deleted and the answer is true
// (the box went back where it came from); otherwise false.
bool ExcluiControleEtiqueta(qint64 numeroCaixa, double pedidoA, double pedidoB);

}  // namespace zelva
