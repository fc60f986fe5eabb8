#pragma once

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

#include "bankfiles/records/FonteCampos.h"
#include "platform/core/DateTime.h"

// Unibanco's payment remittance, 320 positions a line: a header, one detail
// per item by its modality, a trailer.
namespace zelva::unibanco {

using remessa::FonteCampos;

// The modalities the file has a record for.
[[nodiscard]] bool ModalidadeGerada(const QString& modalidade);

// The writer's own checks of a title item (TIPO "D"), in their order.
[[nodiscard]] QStringList VerificaTituloUnibanco(const FonteCampos& item);
// Of every item: a modality without a record, and what the record cannot
// be written without, are refused before the file is made, so that no item
// is left out of a file that is then marked sent.
[[nodiscard]] QStringList VerificaItemUnibanco(const FonteCampos& item);

// An item's amounts in cents; a transfer has no additions or deductions.
struct ValoresUnibanco {
    std::int64_t bruto = 0;
    std::int64_t acrescimos = 0;  // A
    std::int64_t descontos = 0;   // D
    // V: the title value.
    [[nodiscard]] std::int64_t titulo() const { return bruto - acrescimos + descontos; }
};
[[nodiscard]] ValoresUnibanco ValoresItemUnibanco(const FonteCampos& item, TDateTime dataPagamento);

// The control value of a "2" record: (payee data + V in cents) times the
// operation kind, as 18 digits. The bank's field is 18 digits wide: a
// product of 19 digits or more keeps its last 18, the low-order digits of
// the sum, as any counter of fixed width does. Computed here, exactly,
// without the database: the payee data are up to 18 digits, the amount 13,
// the operation kind one, and the product fits in 128 bits. Nothing when
// an operand is not a number (an account with a hyphen or a letter).
[[nodiscard]] std::optional<QString> ValorControle(const QString& dadosFavorecido, std::int64_t valorCentavos,
                                    const QString& tipoOperacao);

struct Gravacao {
    TDateTime hoje;       // the date of writing
    TDateTime pagamento;  // the batch's payment date
};

[[nodiscard]] QString RegistroHeaderUnibanco(const FonteCampos& parametro, TDateTime hoje);
// The detail of the item's modality; the modality must be one ModalidadeGerada accepts.
[[nodiscard]] QString RegistroDetalheUnibanco(const FonteCampos& item, const FonteCampos& parametro,
                                              const ValoresUnibanco& v, const Gravacao& datas, int sequencia);
[[nodiscard]] QString RegistroTrailerUnibanco(const QString& quantidadePagamentos, std::int64_t totalCentavos,
                                              int sequencia);

}  // namespace zelva::unibanco
