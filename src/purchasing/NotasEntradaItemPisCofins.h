#pragma once

#include <optional>

#include <QString>

// The PIS/COFINS rates an entry code brings to a purchase-note item: those
// the item's fiscal classification sets for the CFOP and the code, by the
// supplier's kind of person, else the code's defaults for the company's
// regime; and whether the credit boxes stand checked. The rates are
// doubles, as the item's tax recomputation holds them.
namespace zelva {

// What the rule reads of the item and its note.
struct ItemPisCofins {
    QString ncm;  // as typed, with or without its punctuation
    double fornecedor = 0;
    double cfop = 0;
    int empresa = 0;
};

// The deduction flags an entry code sets on the item (0 or 1).
struct FlagsPisCofins {
    int possuiExcecaoBase = 0;
    int deduzIcmsPis = 0, deduzIcmsCofins = 0, deduzFecpPis = 0, deduzFecpCofins = 0;

    bool operator==(const FlagsPisCofins&) const = default;
};

// What the code's exit must do to the item; a part left empty leaves the
// item as it is.
struct RegraPisCofins {
    // The credit boxes' state, both checked or both unchecked, and then
    // both disabled.
    std::optional<bool> credita;
    std::optional<double> aliquotaPis, aliquotaCofins;
    std::optional<FlagsPisCofins> flags;
    // The taxes recomputed once more with the new rates.
    bool recalcula = false;
};

// The credit boxes are checked for a taxed code (type 1) whose credit goes
// to the average cost.
[[nodiscard]] bool CreditaPisCofins(int tipoTributacao, int incideCustoMedio);

// The rule for the code typed; mudou says it differs from the code on
// entry, without which typed rates are kept.
[[nodiscard]] RegraPisCofins RegraSituacaoPisCofins(const QString& cst, bool mudou, const ItemPisCofins& item);

// The credit-box state the code alone sets; empty for a code without a row.
[[nodiscard]] std::optional<bool> CreditaDaSituacao(const QString& cst);

}  // namespace zelva
