#pragma once

#include <optional>

#include <QString>
#include <QVariant>

namespace zelva {

// The look-ups of a bank movement's commitment and cost object that both the
// save rules of the movements list and the exits of the movement editor
// make, so that a value the editor lets through on exit is judged alike on
// save. Each runs one bound statement on "Data_Base".

// Outside the unified chart: the cost object's ATIVO when it is linked to the
// commitment (ZELVA_GER.EMPENHO_CONTA), nothing when it is not.
[[nodiscard]] std::optional<int> AtivoObjetoCustoEmpenho(const QVariant& empenho, const QVariant& objetoCusto);

// With the unified chart: whether the cost object is active and in the
// apportionment table of the ledger account whose CONTA is the commitment.
[[nodiscard]] bool ObjetoCustoNaContaContabil(const QVariant& empenho, const QVariant& objetoCusto);

// The ledger account of a commitment, for the editors that book to one: of
// the company :codigo_empresa or of a company whose branch it is, with the
// commitment :codigo_empenho as its CONTA. POSSUI_CENTRO_CUSTO,
// POSSUI_OBJETO_CUSTO (its cost objects), CODIGO_OBJETO_CUSTO and DESCRICAO
// (that one cost object when it has only one), CODIGO_CONTA_CONTABIL, CONTA.
// The tag names the screen in the database's statistics.
[[nodiscard]] QString SqlContaContabilEmpenho(const QString& tag);

}  // namespace zelva
