#pragma once

#include <optional>

#include <QString>
#include <QVariant>

#include "platform/core/Currency.h"
#include "platform/core/Decimal.h"

namespace zelva::logistics {

// Two decimals, an exact half to the even cent: every price comparison of
// an order item compares prices rounded so.
[[nodiscard]] Currency ArredondaValor(Currency valor);

// The floors the price table gives a product (the columns of
// ZELVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO).
struct PisosPreco {
    Currency PRECO_MINIMO;
    // 0: no base table.
    double TABELA_PRECO_BASE = 0;
    // Null when the base table lacks the product.
    QVariant SEQUENCIAL_PRODUTO_BASE;
    QVariant NUMERO_TABELA_BASE;
    Currency PRECO_BASE;
    Currency PRECO_LIBERADO;
    Currency PRECO_PROMOCAO;
};

// Why an item's price is refused: its message ("Valor unitário não pode ser
// menor que 9,99 !") and whether it is the product missing from the base
// table.
struct RecusaPreco {
    QString mensagem;
};

// The price floor an item's unit price must reach: with a base table its
// released price when there is one, else its promotional price, else the
// base price; without one the table's minimum. nullopt: the price passes.
[[nodiscard]] std::optional<RecusaPreco> VerificaPisoPreco(const PisosPreco& pisos, Currency valorUnitario,
                                                           const QString& codigoProduto);

// The item limit of an order: more stored items than the limit are refused
// (a limit of 0 or less sets none).
[[nodiscard]] bool ExcedeLimiteItens(int itensGravados, int limite);

// The unit a key gives the "Und" column: G, K and P weigh ("KG"), N and U
// count ("UN"); empty for any other key.
[[nodiscard]] QString UnidadePorTecla(QChar tecla);

// The stored unit of the one shown ("KG" 'P', "UN" 'U'); any other as it is.
[[nodiscard]] QString UnidadeGravada(const QString& mostrada);

// The total of an item: a weighed one's quantity times its price, a
// counted one's quantity times its box's net weight times its price, in
// cents. The grid's preview and the stored totals take the same weight.
[[nodiscard]] Currency TotalItem(const QString& unidadeGravada, const Decimal& quantidade, const Decimal& pesoLiquido,
                                 Currency valorUnitario);

}  // namespace zelva::logistics
