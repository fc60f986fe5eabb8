#pragma once

#include <QString>

// The title selection of the boleto run: one row per receivable title of a
// charging kind ('CO') not yet settled, with everything its slip, its
// record, its homologation key and its nosso-número check read. Two
// optional blocks choose the titles: "CRITERIO-00" those listed in
// ZELVA.CLAUSULA_IN under key 10, "CRITERIO-01" the titles of the notes
// listed under key 9. :DATA_BASE and :OPCAO_VALOR (0 face value, 1 open
// value, 2 value updated to :DATA_BASE, which is then the due date) are
// bound by the run; its caller appends the ORDER BY on the outer alias "t".
namespace zelva::boletos {

// The text of the managers' screens (avulso) differs from the laser one
// only where a title must come from a note: every title hangs on a note,
// the order is the note's, the bank is inner-joined, the document is the
// customer's as stored, the representative is the title's, and the
// account's Daycoval codes come from the charging parameters.
[[nodiscard]] QString SqlSelecaoBoletos(bool avulso);

// The keys of ZELVA.CLAUSULA_IN the two blocks read.
inline constexpr int kChaveTitulosBoleto = 10;
inline constexpr int kChaveNotasBoleto = 9;

}  // namespace zelva::boletos
