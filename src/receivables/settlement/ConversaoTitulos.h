#pragma once

#include <vector>

#include <QVariant>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

// What the conversion of a customer's open titles into new titles writes,
// on "Data_Base". The new titles are saved one by one as they are made;
// the conversion record only links them to the titles they replace.
namespace zelva {

// What a new title proposes: what the origins' gross total still lacks
// once the titles already made are counted, never below 0.
[[nodiscard]] Currency ValorNovoTitulo(Currency totalOrigens, const std::vector<Currency>& valoresDestino);

struct ConversaoTitulos {
    TDateTime data = 0;  // the settlement's day
    QVariant cliente;
    std::vector<double> origens;   // the titles settled, in the work rows' order
    std::vector<double> destinos;  // the titles made for them
};

class WorkRecebimento;

// The conversion record (its key from ZELVA_FIN.SQ_CONVERSAO_TITULO_RECEBER),
// one item per origin, then one per destination, and each origin settled by
// its work row (its RECEBIMENTO_FATURA of the conversion's type), all in one
// transaction: a failure leaves nothing written and travels on. Returns
// the conversion's key.
double GravaConversao(const WorkRecebimento& work, const ConversaoTitulos& conversao);

}  // namespace zelva
