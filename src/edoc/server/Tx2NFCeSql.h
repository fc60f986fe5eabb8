#pragma once

#include <QString>

// The point-of-sale coupon's tag queries, all with the coupon P_ID_CUPOM
// and run on the point of sale's connection. The column aliases are the
// fields of the NF-e layout as the server reads them; the last column of
// each is the query's key, which never becomes a tag. Numbers go through
// ZELVA_PDV.FORMAT_VALOR_NFCE: four places for quantities, two for values.
namespace zelva::edoc::sqlnfce {

// Identification, issuer, addressee, additional information and the
// technical responsible. Parameters PVERSAO_XML (the NFC-e layout's
// version), PVERSAO_XML_NFE, PTIPO_ENVIO ("NFCE" or "NFE"), AMBIENTE ("P"
// or "H"), EMPRESA, MODELO_DOC.
[[nodiscard]] QString TagsNFCe();
// The totals (W) and the freight mode. Parameters PVERSAO_XML_NFE and
// PEXISTECST900 (1 or 0).
[[nodiscard]] QString TagsNFCeSomaTotais();
// EXISTE: whether an item is of ICMS tax situation 900.
[[nodiscard]] QString ExisteCST900NFCe();
// One row per item, numbered in their order. Parameters MODELO_DOC,
// AMBIENTE, EMPRESA.
[[nodiscard]] QString TagsNFCeItem();
// The payments (YA): the card terminal's, then those typed by hand.
// Parameters PVERSAO_XML, ENVIOU_B25C, CNPJ_INTERMED, EMPRESA, MODELO_DOC,
// AMBIENTE. tBand_YA06 comes as the card's operator or administrator name,
// coded by the brand table (BandeiraCartao.h).
[[nodiscard]] QString ParteNFCe();
// ValorTroco: the coupon's change (the 3.10 layout).
[[nodiscard]] QString TagsNFCeExtra();

}  // namespace zelva::edoc::sqlnfce
