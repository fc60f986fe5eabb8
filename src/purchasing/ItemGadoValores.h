#pragma once

#include <functional>

#include "platform/core/Decimal.h"

// The taxes of a cattle item by species of a purchase note, as its dialog
// makes them again from the item's total by the kinds of its three tax
// situations. Nothing is rounded here: the item's columns keep the values
// at their own scale.
namespace zelva::item_especie {

// The kinds read for the item's situations; a situation that does not
// exist reads as 0 throughout.
struct TiposSituacao {
    int icms = 0;         // 1 taxed
    int reducao = 0;      // not 0: a base reduction applies
    int diferimento = 0;  // 1: the ICMS may be deferred
    int ipi = 0;          // 1 taxed
    int pisCofins = 0;    // 1 taxed
};

// The item's values; a null column reads as 0.
struct Valores {
    Decimal total;
    Decimal aliquotaIcms, reducaoBaseIcms, baseIcms, valorIcms, icmsDiferido;
    Decimal aliquotaIpi, baseIpi, valorIpi;
    Decimal basePis, aliquotaPis, aliquotaCofins, credPresumido, valorPis, valorCofins;

    bool operator==(const Valores&) const = default;
};

// What the caller asks to be made again: with pergunta the user is asked
// before a stored ICMS base is replaced (only when atualiza is not set).
struct Chaves {
    bool pergunta = false;
    bool atualiza = false;
    bool atualizaBaseIpi = false;
    bool atualizaValorIpi = false;
    bool atualizaPisCofins = false;
};

// Which tax edits take input afterwards.
struct Estado {
    bool aliquotaIcms = false;
    bool reducaoIcms = false;
    bool baseIcms = false;
    bool ipi = false;        // rate and value
    bool pisCofins = false;  // both rates, presumed credit, both values
    bool diferimento = false;

    bool operator==(const Estado&) const = default;
};

// The ICMS, IPI and PIS/COFINS of the item by the kinds of its situations;
// reprocessa answers the question (asked at most once).
Estado VerificaSituacao(Valores& v, const TiposSituacao& tipos, const Chaves& chaves,
                        const std::function<bool()>& reprocessa);

}  // namespace zelva::item_especie
