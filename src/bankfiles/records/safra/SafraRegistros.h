#pragma once

#include <cstdint>

#include <QString>

#include "bankfiles/records/FonteCampos.h"
#include "platform/core/DateTime.h"

// Safra's supplier-payment file, 400 positions: a header, one detail per
// item in the form of its group, a trailer with the bill group's totals.
namespace zelva::safra {

using remessa::FonteCampos;

// The form of positions 143-394, by the item's modality.
enum class Grupo { Transferencia, Cheque, Cobranca };

// CC, DOC and TED transfer, CHQ is the administrative cheque; every other
// code (COB, CAB, ...) settles a bill. The codes are compared whole: a
// fragment such as "C" or "DO" is no transfer the bank knows.
[[nodiscard]] Grupo GrupoDaModalidade(const QString& modalidade);

// An item's amounts in cents.
struct ValoresSafra {
    std::int64_t bruto = 0;       // VALOR_BRUTO
    std::int64_t acrescimos = 0;
    std::int64_t descontos = 0;
    // The title value: gross less additions plus deductions.
    [[nodiscard]] std::int64_t titulo() const { return bruto - acrescimos + descontos; }
};

// The amounts of an item for the batch's payment date; a bill of COB or CAB
// without a document value has neither additions nor deductions.
[[nodiscard]] ValoresSafra ValoresItemSafra(const FonteCampos& item, TDateTime dataPagamento);

// Record 1; gravacao is the date of writing.
[[nodiscard]] QString RegistroHeaderSafra(const FonteCampos& parametro, const QString& numeroPagamento,
                                          TDateTime gravacao);
[[nodiscard]] QString RegistroDetalheSafra(const FonteCampos& item, const FonteCampos& parametro,
                                           const ValoresSafra& v, int sequencia);
[[nodiscard]] QString RegistroTrailerSafra(std::int64_t totalCentavos, std::int64_t acrescimosCobranca,
                                           std::int64_t descontosCobranca, int sequencia);

}  // namespace zelva::safra
