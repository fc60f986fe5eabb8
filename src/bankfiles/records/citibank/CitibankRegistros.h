#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "bankfiles/records/FonteCampos.h"
#include "platform/core/DateTime.h"

// Citibank's payment file: a PAY record per item, then a TRL record.
namespace zelva::citibank {

using remessa::FonteCampos;

// A title item of the administrative cheque (modality 073) must name the
// branch that hands the cheque over.
[[nodiscard]] std::optional<QString> VerificaTituloCitibank(const FonteCampos& item);

// The PAY amount in cents: gross less additions plus deductions.
[[nodiscard]] std::int64_t ValorPagamentoCitibank(const FonteCampos& item, TDateTime dataPagamento);

// The k-th PAY record carries the sequence number k + 1.
[[nodiscard]] QString RegistroPagamentoCitibank(const FonteCampos& item, const FonteCampos& parametro,
                                                TDateTime dataPagamento, std::int64_t valorCentavos, int sequencia);
[[nodiscard]] QString RegistroTrailerCitibank(const QString& quantidadePagamentos, std::int64_t totalCentavos);

}  // namespace zelva::citibank
