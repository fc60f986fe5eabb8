#pragma once

#include "integrations/ravexsoap/WSIntegracaoRavex.h"

namespace zelva::ravex {

// The loading list seen from the road, as Ravex takes a trip: one delivery
// per delivery place (or per client without one), the authorised notes
// delivered at each, and each note's product lines with the batches they
// came from. A master list whose load was transshipped travels as its
// transshipment lists. Reads 2 + D + N statements for D deliveries and N
// notes, and writes nothing.
//
// False, with the trip left empty, when the list has no header to send: no
// such list, or one without its sales region, its company's postal code,
// that code's city or the company's sales parameters. Database errors reach
// the caller.
[[nodiscard]] bool MontaViagemRavex(Viagem& viagem, double sequencialRomaneio);

// Its four statements, for whoever reads the same rows: the header and the
// deliveries by SEQUENCIAL_ROMANEIO, a delivery's notes by that and the
// delivery's LOCAL_ENTREGA and CODIGO_CLIENTE, a note's lines by its
// SEQUENCIAL_NOTA_SAIDA.
namespace sql {
extern const char* const kCabecalho;
extern const char* const kEntregas;
extern const char* const kNotas;
extern const char* const kItens;
}  // namespace sql

}  // namespace zelva::ravex
