#pragma once

namespace zelva::logistics {

// The re-invoicing order as the goods-return wizard keeps it (Q_Pedido) and
// the order entry edits it: one order by its key, with its customer,
// representative, price table, condition, team and the totals of its items;
// and the statements that write it (UPD_Pedido).
extern const char* const kSqlPedidoDevolucao;
extern const char* const kInsertPedidoDevolucao;
extern const char* const kModifyPedidoDevolucao;
extern const char* const kDeletePedidoDevolucao;

}  // namespace zelva::logistics
