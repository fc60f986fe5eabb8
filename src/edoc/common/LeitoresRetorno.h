#pragma once

#include <QString>

#include "edoc/common/RetornoManager.h"
#include "platform/core/DateTime.h"

// The readers of the tax authority's XML replies (as the component kit and
// the stored procedures hand them over) into the shared answer records, the
// status-code maps and the date converters. Plain functions: text in,
// record out. Each reader visits the direct children of the elements it
// names in document order, skips the others, and lets a later element of a
// name overwrite an earlier one. A text that is not well-formed XML, or one
// past the XML layer's caps, raises with the reader's reason; an empty
// text gives an empty record. Every record's XML holds the reply's lines.
namespace zelva::edoc {

// Root children xMotivo (descricaoRetorno) and cStat (situacao).
[[nodiscard]] TRetornoManager LerRetornoStatus(const QString& texto);
// A lot sent: status and reason (into situacao and descricaoSituacao), the
// receipt of infRec and, for CT-e and MDF-e, the protocol of the first
// document. An NF-e lot's protocols are the receipt query's.
[[nodiscard]] TRetornoManager LerRetornoEnvioLote(const QString& texto);
[[nodiscard]] TRetornoManager LerRetornoEventoCTe(const QString& texto);
// A document queried: its status, authorisation, cancellation (by the old
// reply or by a cancellation event) and, for an MDF-e, its closing.
[[nodiscard]] TRetornoManager LerRetornoProtocoloNFe(const QString& texto);
// A lot's receipt: one entry per note of the lot (quantidade of them),
// filled in the order of the reply's protNFe. A reply with more protocols
// than the lot has notes is refused, naming both counts.
[[nodiscard]] TRetornoRecibo LerRetornoRecibo(const QString& texto, int quantidade);
[[nodiscard]] TRetornoManager LerRetornoEventoNFe(const QString& texto);
[[nodiscard]] TRetornoManager LerRetornoInutilizacao(const QString& texto);
// The events of a document. A reply whose root carries status 656 raises
// "656 - Consumo Indevido".
[[nodiscard]] TRetEventos LerProcEvento(const QString& texto);

// The authority's status code as the situation letter of the document
// tables: A authorised, C cancelled, P in processing, G denied, E closed,
// X (656), D back to typing for every other code.
[[nodiscard]] QString ConverterCStatSituacao(int codigo);
// 135 (event registered) gives "A", every other code "P".
[[nodiscard]] QString ConverterCStatSituacaoEvento(int codigo);
// 110110 "Carta de Correção", 110111 "Cancelamento", 110112
// "Encerramento", other codes empty. A code that is no whole number raises
// EConvertError.
[[nodiscard]] QString DescricaoTipoEvento(const QString& codigo);

// "2024-05-06T14:03:09-03:00" as "06/05/2024 14:03:09": the first 19
// characters, the time zone dropped; empty for an empty text.
[[nodiscard]] QString ConverterDataHoraXml(const QString& texto);
// "yyyy-mm-ddThh:nn:ss" and then the suffix (a UTC offset) when given.
[[nodiscard]] QString FormatarDataHoraXml(const QString& sufixo, TDateTime data);
// The text after the first `abertura` and one character more (the ">" the
// caller leaves out: "<cStat"), up to the first `fechamento` ("</cStat");
// empty when the opening is missing, or the closing is missing or comes
// first.
[[nodiscard]] QString ExtrairValorEntreTags(const QString& texto, const QString& abertura, const QString& fechamento);

}  // namespace zelva::edoc
