#pragma once

#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBGrid;

namespace logistics {

// "Exportação dos Produtos Expedidos - Manual": the shipped quantity and
// weight of each item of a re-invoicing order typed by hand, where the
// invoicing is computed from them instead of the shipped boxes. The orders
// offered are those the order checks let through (key list 0); typing a
// quantity sets the quantity to invoice as well.
class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_DevolucaoExportacaoProdutosManual(QWidget* parent = nullptr);

    TQuery Q_Pedidos;
    TQuery Q_Item_Pedido;
    TUpdateSQL Upd_Item;
    TDataSource DS_Item_Pedido;
    TDBEdit* edtPedido;
    LookupButton* btnPedido;
    QLabel* lblCliente;
    TDBGrid* DBGrid1;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void edtPedidoExit(QObject* Sender);
    void btnPedidoClick();
    void Q_Item_PedidoAfterInsert(TQuery& DataSet);
    void Q_Item_PedidoBeforePost(TQuery& DataSet);
    void Q_Item_PedidoAfterPost(TQuery& DataSet);

    // The order in the field (0 when none).
    [[nodiscard]] double pedido() const;
};

}  // namespace logistics
}  // namespace zelva
