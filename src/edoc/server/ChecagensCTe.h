#pragma once

#include <functional>

#include <QString>

#include "edoc/common/LogManager.h"

namespace zelva {

class TQuery;

namespace edoc {

class TF_eDoc;

// The checks a CT-e passes before it is written as TX2, and the small
// readings of the server's CT-e answers.

// The vehicles' and the tag query's values that the authority refuses,
// each logged in red (the first after an empty red line). Both queries
// carry the CT-e TX2's aliases (placa_334, capKG_336, uf_342, UF_349; the
// ICMS groups from cst_609 to pICMSSTRet_622) and are opened here on the
// CT-e, through their parameter ID_CTE when they have one. False when a
// fault was found; a CT-e without a vehicle is only told, in black.
[[nodiscard]] bool validarTagsCTe(const QString& numero, double idCte, TQuery& veiculos, TQuery& tags,
                                  TLogManager& log);

// True for an empty text or a state's two-letter abbreviation, in any case.
[[nodiscard]] bool validarUF(const QString& uf);

// The answer tells that the authority's service stopped (status 108 for a
// while, 109 without a forecast): logged in red and true.
[[nodiscard]] bool verificarServicoParalisado(const QString& resposta, TLogManager& log);

// The event XML of a CT-e event answer: what follows its 9-character head,
// up to and including "</procEventoCTe>". Without that closing tag, all
// that follows the head.
[[nodiscard]] QString buscarXMLEventoCTe(const QString& resposta);

// A CT-e ticked or unticked in the trip grid or in the stand-alone CT-e
// grid: key 1 of ZELVA.CLAUSULA_IN gets the ticked CT-e (marcarSelecao),
// the selection query is reopened and its last row sets the actions: an
// electronic CT-e all of them, a paper CT only printing and preview,
// nothing ticked none; one issued outside the system may be cancelled in
// any case.
void selecaoCTeAlterada(TF_eDoc& tela, TQuery& Q_CTeSelecionado, const std::function<void()>& marcarSelecao);

}  // namespace edoc
}  // namespace zelva
