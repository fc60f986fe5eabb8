#pragma once

#include <vector>

#include <QString>

// The NF-e's tag queries. Every column alias is a field of the authority's
// layout, written quoted so its case reaches the TX2 as the layout writes
// it; the last column of each is the query's key, which never becomes a
// tag. Amounts are written with a point and their layout's decimals.
namespace zelva::edoc::sqlnfe {

// The note: identification (A, B), issuer (C), addressee (E), totals (W),
// transport (X), additional information (Z), the technical responsible
// (ZD, sent null), the server printer. Parameters id_nota, AMBIENTE ("P" or
// "H"), existeCST51, existeCST900, existeCSTMonofasica (1 or 0),
// NAO_ENVIA_TRANSP, impressora_edoc.
[[nodiscard]] QString TagsNFe();
[[nodiscard]] QString ExisteCST(const QStringList& situacoes);

// The items (H, I, N, O, Q, S, NA): id_nota_fiscal, MODELO_DOC, AMBIENTE,
// EMPRESA.
[[nodiscard]] QString TagsNFeItem();
// Of all the note's items at once (id_nota_fiscal), each row's key the item
// it belongs to, its rows in the item's order: the import declaration (not
// on NFC-e: MODELO_DOC), its additions, the presumed credit, the export
// fields of the version 2 layout, the drawback number, the indirect
// exports, the fuel's origin (version 3 layouts).
[[nodiscard]] QString TagsNFeItemDI();
[[nodiscard]] QString TagsNFeItemDIAdicoes();
[[nodiscard]] QString TagsNFeItemCredPresumido();
[[nodiscard]] QString TagsNFeItemExportacao();
[[nodiscard]] QString BuscaDrawBack();
[[nodiscard]] QString DetExportIndireta();
[[nodiscard]] QString TagsNFeItemIndicadorOrigemCombustivel();

// The documents the note refers to, in the order the TX2 writes them.
struct ConsultaReferencia {
    const char* nome;
    QString sql;
};
[[nodiscard]] const std::vector<ConsultaReferencia>& ReferenciasNFe();

[[nodiscard]] QString TagsNFeFatura();
[[nodiscard]] QString TagsNFeDuplicatas();
[[nodiscard]] QString TagsNFeExportacao();
[[nodiscard]] QString ObsCont();
[[nodiscard]] QString TagsNFeAutorizaXML();

// The payment parts: a card sale (id_nota_fiscal, ENVIOU_B25C,
// CNPJ_INTERMED, EMPRESA, MODELO_DOC, AMBIENTE), any other sale (the same
// parameters, ID_NOTA_FISCAL) and the intermediary (ENVIOU_B25C,
// CNPJ_INTERMED, ID_PERFIL). The card's acquirer goes as a pair, its CNPJ
// and the state of the entity registered with that CNPJ, or not at all:
// the authority's schema takes the one only with the other.
[[nodiscard]] QString TagsNFePagamentoCartao();
[[nodiscard]] QString ParteNFe();
[[nodiscard]] QString ParteYB();

}  // namespace zelva::edoc::sqlnfe
