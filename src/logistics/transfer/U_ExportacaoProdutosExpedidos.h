#pragma once

#include <QString>

#include "frame/forms/C_Form.h"
#include "logistics/transfer/TransferenciaEtiquetas.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zelva {

class LookupButton;
class TDBEdit;
class TcxGridDBTableView;

// The transfer of shipped boxes from one sales order to another, either of
// which may live in the local or in the master database ("LOCAL" or
// "REMOTO"). The user picks the two orders (and a product of each), chooses
// boxes in the source grid with CTRL and a click and moves them with ">",
// or all of them with ">>", and back with "<" and "<<".
//
// What the fiscal-document managers' cancellation dialogs use (they stand
// above this area and include this header): they create the screen, keep it
// in F_ExportacaoProdutosExpedidos, then
// - SetarPedidoOrigemDestino(origem, destino) when an invoice is cancelled
//   and its goods are billed again under a new order: without composed or
//   similar products every box moves at once, without a question, and the
//   screen stays locked; with them the user moves them product by product.
//   After the screen closes, vFinalizadaTransferencia tells whether every
//   box left the old order;
// - DesfazerTransferenciaPedidoOrigemDestino(origem, destino) when the
//   cancellation is undone: every box goes back, without showing the
//   screen; false (after its message) when boxes were moved by hand and
//   some are still to go back;
// and free the screen. A transfer runs in the caller's open transaction
// when there is one, which it leaves to the caller to end; else in one of
// its own.
// The goods-return wizard sets executandoDevolucao before it fills the
// orders.
class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_ExportacaoProdutosExpedidos(QWidget* parent = nullptr);
    ~TF_ExportacaoProdutosExpedidos() override;

    // The order number last loaded on each side: a side is loaded again
    // only when its number changes.
    double pedidoOrigemAntigo = 0;
    double pedidoDestinoAntigo = 0;
    // The order item chosen on each side, 0 for all.
    double nSeqItemPedidoOrigem = 0;
    double nSeqItemPedidoDestino = 0;
    // The last transfer command: 0 the chosen boxes, 1 all the source's,
    // 2 all the destination's.
    double nTodos = 0;
    // "LOCAL" or "REMOTO", where each order was found.
    QString link_PedidoOrigem;
    QString link_PedidoDestino;
    // The source order holds composed or similar products: its boxes move
    // product by product, by hand.
    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;
    bool executandoDevolucao = false;
    bool executandoCancelamentoNFe = false;
    // For the cancellation dialogs: every box left the source order.
    bool vFinalizadaTransferencia = false;

    TQuery Q_Origem;
    TQuery Q_Destino;
    TDataSource DS_Origem;
    TDataSource DS_Destino;
    QGroupBox* pnlOrigem;
    QFrame* pnlBotoes;
    QGroupBox* pnlDestino;
    TDBEdit* nedtPedOrigem;
    LookupButton* btnPedidoOrigem;
    QLabel* lblClienteOrigem;
    TDBEdit* Edt_ItemOrigem;
    LookupButton* btnItemOrigem;
    QLabel* lblItemOrigem;
    TcxGridDBTableView* grdOrigem;
    TDBEdit* nedtPedDestino;
    LookupButton* btnPedidoDestino;
    QLabel* lblClienteDestino;
    TDBEdit* Edt_ItemDestino;
    LookupButton* btnItemDestino;
    QLabel* lblItemDestino;
    TcxGridDBTableView* grdDestino;
    QPushButton* btnOrigemDestino;
    QPushButton* btnOrigemDestinoTodos;
    QPushButton* btnDestinoOrigem;
    QPushButton* btnDestinoOrigemTodos;

    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    [[nodiscard]] bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void nedtPedOrigemExit(QObject* Sender);
    void nedtPedDestinoExit(QObject* Sender);
    void Edt_ItemOrigemExit(QObject* Sender);
    void Edt_ItemDestinoExit(QObject* Sender);
    void btnPedidoOrigemClick();
    void btnPedidoDestinoClick();
    void btnItemOrigemClick();
    void btnItemDestinoClick();
    void btnOrigemDestinoClick();
    void btnOrigemDestinoTodosClick();
    void btnDestinoOrigemClick();
    void btnDestinoOrigemTodosClick();
    void ListaMudou(TQuery& DataSet);
    void AtualizaBotoesTransferencia();

    // Moves the boxes chosen in the source grid (all of them with
    // select-all) to the destination order, after the checks the screen
    // makes; the lists show the result.
    void TransfereEtiquetasPedido(TcxGridDBTableView& gridOrigem, TcxGridDBTableView& gridDestino, double pedidoOrigem,
                                  double pedidoDestino, double itemDestino, const QString& ladoOrigem,
                                  const QString& ladoDestino, bool selecionaTodos);

    // The order numbers and product codes the edits hold (0 when empty).
    void escolheProduto(TDBEdit* edit, double pedido, void (TF_ExportacaoProdutosExpedidos::*saida)(QObject*));
    [[nodiscard]] double pedidoOrigem() const;
    [[nodiscard]] double pedidoDestino() const;

private:
    // The side of an order: its customer's name, looked up locally, then
    // over the link; empty when neither has it (with the condition of the
    // side: not invoiced, or not invoiced nor cancelled).
    struct Pedido {
        QString cliente;
        QString lado;
    };
    [[nodiscard]] Pedido procuraPedido(double pedido, bool destino) const;
    void carregaPedido(bool destino);
    void carregaCaixas(bool destino);
    void abreCaixas(TQuery& lista, LadoPedido lado, double pedido, qint64 produto);
    void confirmaETransfere(const QString& pergunta, bool origemParaDestino, bool todos);
};

extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;

// The composed-product check of the source order (its first item's product
// is sent as the sum of others) and the similar-product one (some item's
// product stands for, or is stood for by, another), on the side given.
[[nodiscard]] bool PedidoTemProdutoComposto(double pedido, LadoPedido lado = LadoPedido::Local);
[[nodiscard]] bool PedidoTemProdutoSimilar(double pedido, LadoPedido lado = LadoPedido::Local);

}  // namespace zelva
