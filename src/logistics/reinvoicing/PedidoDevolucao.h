#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "logistics/reinvoicing/ItemPedidoRegras.h"

namespace zelva {

class TContextoDevolucao;
class TQuery;

namespace logistics {

class TF_DevolucaoMercadoriaAssistente;

// What the re-invoicing order writes outside its editor: its link to the
// return, the returned items it takes, its components, and what the
// closing removes or writes. Each runs in one transaction of its own, so
// nothing is left half-written.

// The link between the return and its new order, once per pair.
void VinculaPedidoRefaturado(double idDevolucao, double pedido);
// The returned items the order lacks, each as the returned order sold it.
void AdicionaItensDevolvidos(double pedido, TContextoDevolucao& contexto);
// A composed item's components, at quantity and price 0, in the unit given.
void IncluiComponentes(double pedido, const QVariantList& componentes, const QVariant& unidade);
// The order given up: its items, its links to the return, its occurrence
// rows and the order itself.
void ExcluiPedidoDevolucao(double pedido, double idDevolucao);
// The loading list of a saved order, with the return's carrier, plate and
// seal; the orders of key list 0 go on it at loading order 0. Its key.
double GravaRomaneioDevolucao(double pedido, TContextoDevolucao& contexto, const QString& observacoes);

// The floors of an item in its order's price table, and what they refuse.
struct PrecoItem {
    PisosPreco pisos;
    QVariant pesoMinimo;
    std::optional<RecusaPreco> recusa;
};
// The statements pricing an item, prepared once for every item priced.
struct ConsultasPreco {
    // The query of the floors holds the statement over
    // ZELVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO (the screen's
    // Q_PPL_TABELA_PRECO).
    explicit ConsultasPreco(TQuery& precos);
    ~ConsultasPreco();
    ConsultasPreco(const ConsultasPreco&) = delete;
    ConsultasPreco& operator=(const ConsultasPreco&) = delete;
    TQuery& precos;
    // The kind of the order's price table ('CA' and 'CO' are sold for cash).
    std::unique_ptr<TQuery> tipoTabela;
};
// Reads the floors through the price table's function for the item's
// product, unit price and weight.
[[nodiscard]] PrecoItem PrecificaItem(ConsultasPreco& consultas, TQuery& pedido, TQuery& item, int linha);
// The table value of a product, for a representative paid on composition.
[[nodiscard]] QVariant ValorUnitarioTabela(TQuery& pedido, const QVariant& produto, int linha);

// "&Gerar Pedido": the editor on a new order for the return.
void NovoPedidoDevolucao(TF_DevolucaoMercadoriaAssistente& assistente);
// The order read-only, for the payable approval's return detail.
void MostraPedidoDevolucaoConsulta(double sequencialPedido);

}  // namespace logistics
}  // namespace zelva
