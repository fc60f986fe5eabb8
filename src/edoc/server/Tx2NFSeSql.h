#pragma once

#include <QString>

// The service note's (RPS) tag queries, all with the parameter
// id_nota_fiscal. Every column alias is a field of the document server's
// RPS layout, quoted so its case reaches the TX2 as the layout writes it;
// the last column of each is the query's key, which never becomes a tag.
// Amounts are written with a point and two decimals, dates as dd/mm/yyyy.
namespace zelva::edoc::sqlnfse {

// The server's standard layout: one row for a note of a company whose city
// is not the one of the city's own layout. Parameter dados_impressao.
[[nodiscard]] QString TagsNFSe();
// The layout of the one city with a layout of its own (Birigui): one row
// only for a company in that city. Parameter DADOS_IMPRESSAO.
[[nodiscard]] QString TagsNFSeBirigui();
// The printing data from the note's receivable titles, one text column
// DADOSIMPRESSAO; no row when the note has no title.
[[nodiscard]] QString DadosImpressaoNFSe();
// The note's titles: VALOR, NUMERO_TITULO, DATA_VENCIMENTO and their
// count CONT.
[[nodiscard]] QString FaturaNFSe();
// The service items in their order, for the city's own layout.
[[nodiscard]] QString ItensNFSeBirigui();

}  // namespace zelva::edoc::sqlnfse
