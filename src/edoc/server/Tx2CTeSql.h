#pragma once

#include <QString>

// The CT-e's tag queries. Every column alias is a field of the authority's
// layout, quoted so its case reaches the TX2 as the layout writes it; the
// last column of each is the query's key, which never becomes a tag. Each
// takes the CT-e as :id_cte.
namespace zelva::edoc::sqlcte {

// The layouts the CT-e is written in: its own version ("4.00", "3.00", any
// other the old one).
enum class LayoutCTe { Antigo, V300, V400 };
[[nodiscard]] LayoutCTe layoutCTe(const QString& versaoModal);

// The CT-e itself (block 1): identification, payer, issuer and parties,
// values and ICMS, cargo, billing, substitute and annulment, road modal,
// the destination state's share and the technical responsible; :hashCSRT.
[[nodiscard]] QString TagsCTe(LayoutCTe layout);
// Its layout version, the key a hash is taken of, and the payer's role.
[[nodiscard]] QString CabecalhoCTe();

[[nodiscard]] QString DocumentosNFCTe(LayoutCTe layout);
[[nodiscard]] QString DocumentosOutrosCTe();
[[nodiscard]] QString ComponentesCTe();
[[nodiscard]] QString CargaCTe();
[[nodiscard]] QString SeguroCTe();
[[nodiscard]] QString EmissorDocAnteriorCTe();
[[nodiscard]] QString DocAnteriorCTe();
[[nodiscard]] QString MultimodalCTe();
// The complemented CT-e; for layouts 4 and later also the complement's own
// key. Their components by :id_cte_complemento.
[[nodiscard]] QString ComplementosCTe(bool layout4OuPosterior);
[[nodiscard]] QString ComponentesComplementoCTe();
[[nodiscard]] QString ValePedagioCTe();
// The first four vehicles, trailers first; the drivers in their order.
[[nodiscard]] QString VeiculosCTe(LayoutCTe layout);
[[nodiscard]] QString MotoristasCTe(LayoutCTe layout);
// The billing e-mails (FA) of the party that pays the freight, with its id
// and name.
[[nodiscard]] QString EmailsTomadorCTe();

}  // namespace zelva::edoc::sqlcte
