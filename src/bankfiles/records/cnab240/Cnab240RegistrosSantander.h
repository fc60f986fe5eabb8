#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "platform/core/DateTime.h"

// The records of Santander's CNAB 240 payment file, each from the paying
// account's row (Q_Parametro), the item's row (Q_Arquivo) and the values of
// the run, without its line end. Segment J-52 and the lote trailer are the
// shared builders of Cnab240Registros.h.
namespace zelva::cnab240::santander {

using remessa::FonteCampos;

// The records an item of a modality gets, compared as text ("1" is not "01").
enum class Forma {
    Nenhuma,  // no record: such items are refused before writing
    AB,       // 01, 03, 05, 10, 20: credit to an account, DOC, TED
    I,        // 35: the bank's credit order "OCT identificada"
    J,        // 30, 31: boletos, with J-52
    NB,       // 16, 17, 18, 22-27: taxes without a bar code, with B
    O,        // 11: bills and taxes with a bar code
};
[[nodiscard]] Forma FormaDaModalidade(const QString& modalidade);
// Positions 14-16 of the lote header: "031", "030" or "010".
[[nodiscard]] QString VersaoLote(Forma forma);

// Positions 176-184 of segment I take the agreement code in 9 digits. The
// code is the bank, the agency and the company's code at the bank in 12;
// the bank and agency are already in the headers, so the 9 are that code's
// last 9, which hold all of it when what precedes them is zeros. Nothing
// when the company's code does not fit in 9 digits (or is not digits).
[[nodiscard]] std::optional<QString> ConvenioSegmentoI(const QString& convenio);

// The headers. `formaLancamento` goes to positions 12-13 when it is not
// blank, else the lote's modality.
[[nodiscard]] QString HeaderArquivo(const FonteCampos& parametro, const QString& numeroPagamento,
                                    TDateTime gravacao);
[[nodiscard]] QString HeaderLote(const FonteCampos& parametro, const Lote& lote, const QString& formaLancamento);

// The detail records; `v.nominal()` is the item value (gross less additions
// plus deductions), d.codigoBanco positions 1-3 and d.dataPagamento the
// batch's payment date.
[[nodiscard]] QString SegmentoA(const Detalhe& d, const FonteCampos& item, const ValoresItem& v);
[[nodiscard]] QString SegmentoB(const Detalhe& d, const FonteCampos& item, const ValoresItem& v, TDateTime gravacao);
// Raises when the agreement does not fit (refused before writing).
[[nodiscard]] QString SegmentoI(const Detalhe& d, const FonteCampos& item, const FonteCampos& parametro,
                                const ValoresItem& v);
[[nodiscard]] QString SegmentoJ(const Detalhe& d, const FonteCampos& item, const FonteCampos& parametro,
                                const ValoresItem& v);
[[nodiscard]] QString SegmentoO(const Detalhe& d, const FonteCampos& item, const FonteCampos& parametro);
[[nodiscard]] QString SegmentoN(const Detalhe& d, const FonteCampos& item, const FonteCampos& parametro,
                                const ValoresItem& v);

[[nodiscard]] QString TrailerArquivo(int quantidadeLotes, int quantidadeRegistros);

}  // namespace zelva::cnab240::santander
