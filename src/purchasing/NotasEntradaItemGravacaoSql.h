#pragma once

// The save statements of the header editor's material item list
// (Upd_Item_Entrada: modify and delete of ZELVA_MAT.ITEM_ENTRADA by the item's
// key as read; the list inserts nothing). Its declaration takes them:
//
//     {.name = "Q_Item_Entrada", ..., .update = "Upd_Item_Entrada",
//      .modifySql = kSqlModificaItemEntrada, .deleteSql = kSqlExcluiItemEntrada, .cachedUpdates = true}
namespace zelva {

// Every column of the item written with the row's value; the amounts,
// quantities, rates and flags the item editor may leave empty stored as 0;
// the PIS and COFINS rates from their percentage rates, which are also
// stored as they stand; the COFINS situation from the PIS one.
extern const char* const kSqlModificaItemEntrada;
extern const char* const kSqlExcluiItemEntrada;

}  // namespace zelva
