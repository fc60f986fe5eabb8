#pragma once

#include <cstdint>

#include <QString>

#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"

// Banco do Brasil's CNAB 240 payment records, on the shared builders: what
// the bank writes otherwise is set over them.
namespace zelva::cnab240::brasil {

// The modalities this layout writes, by the records of their items: A and
// B; J and J-52; O (and W for the FGTS); N.
[[nodiscard]] bool GrupoA(const QString& modalidade);
[[nodiscard]] bool GrupoJ(const QString& modalidade);
[[nodiscard]] bool GrupoN(const QString& modalidade);
[[nodiscard]] bool TemRegistro(const QString& modalidade);

// The item's number as the bank returns it: SEQUENCIAL_ITEM_PAGAMENTO
// alone, trimmed, without the item's kind.
[[nodiscard]] QString NumeroItem(const FonteCampos& item);

// Positions 18-20 of segment A: "000" to a payee at this bank and for the
// payment order, salary card and savings credit; a DOC (clearing "018") goes
// by TED ("018") from 5,000.00 of document or payment value, else by
// clearing "700"; otherwise the item's own clearing code.
[[nodiscard]] QString CamaraCompensacao(const QString& modalidade, const FonteCampos& item);

[[nodiscard]] QString HeaderArquivo(const FonteCampos& parametro, const cnab240::HeaderArquivo& h);
[[nodiscard]] QString HeaderLote(const FonteCampos& parametro, const Lote& lote);
[[nodiscard]] QString SegmentoA(const Detalhe& d, const FonteCampos& item, const ValoresItem& v);
[[nodiscard]] QString SegmentoB(const Detalhe& d, const FonteCampos& item, const ValoresItem& v);
// J's due date and its rebuilt bar code's factor are DATA_VENCIMENTO_SEM_FORMATO.
[[nodiscard]] QString SegmentoJ(const Detalhe& d, const FonteCampos& item, const ValoresItem& v);
// J-52 names the paying bank (Q_Parametro's CODIGO_BANCO) at 1-3.
[[nodiscard]] QString SegmentoJ52(const Detalhe& d, const FonteCampos& item, const QString& bancoPagador);
// O's dates are the due date and the batch's payment date.
[[nodiscard]] QString SegmentoO(const Detalhe& d, const FonteCampos& item);
[[nodiscard]] QString SegmentoW(const Detalhe& d, const FonteCampos& item);
[[nodiscard]] QString SegmentoN(const Detalhe& d, const FonteCampos& item);
[[nodiscard]] QString TrailerLote(const Lote& lote, int quantidadeRegistros, std::int64_t valorCentavos);

}  // namespace zelva::cnab240::brasil
