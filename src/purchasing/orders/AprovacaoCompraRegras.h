#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/core/Decimal.h"

namespace zelva::compras {

// What an order's colour in the approval list is read from.
struct EstadoOrdem {
    // ORDEM_COMPRA.APROVADO holds a decision ("S" approved, "N" rejected).
    bool decidida = false;
    // Items approved or not decided yet, and items rejected.
    int itensAprovados = 0;
    int itensNaoAprovados = 0;
    // The last signer's pass over the order ("S" signed), "PE" with none.
    QString situacao = QStringLiteral("PE");
};

// The four colours of the legend, by what each tells the approver.
enum class CorOrdem { AguardandoAprovacao, EmAprovacao, EmAprovacaoComItensNaoAprovados, NaoAprovado };

[[nodiscard]] CorOrdem CorDaOrdem(const EstadoOrdem& estado);
// Counts an item of the order by its decision (1, 0, or none yet).
void ContaItem(EstadoOrdem& estado, std::optional<int> aprovado);
// The legend's text of the colour.
[[nodiscard]] QString LegendaCor(CorOrdem cor);

// The approvers after a partial approval: the confirmed user after those
// who signed before, "; " between them.
[[nodiscard]] QString NomesComAssinante(const QString& nomes, const QString& usuario);

// One month of a material's issues, as the consumption query gives it.
struct MesConsumo {
    QString mes;  // "MON/YYYY"
    Decimal quantidade;
};

struct ResumoConsumo {
    QString texto;  // "NOV/2026: 1.250,00 - OUT/2026: ..."
    Decimal media;
};

// The six most recent months of issues (most recent first, as the query
// orders them), each once: a material with fewer months counts the missing
// ones as nothing, and the average is always over six months.
[[nodiscard]] ResumoConsumo ResumoSeisMeses(const std::vector<MesConsumo>& meses);

}  // namespace zelva::compras
