#pragma once

#include <QString>

// The statements of the payable-title editor's datasets ("/*PRG #4044*/"),
// each with the parameters it takes. What the datasets read is the title's
// own history; none of them is written.
namespace zelva {

// The payment history (:sequencial, :HOJE): bank payments, invoice
// settlements, settlements awaiting approval, reversed payments and
// reversal entries, ordered by date and creation. Every row carries the
// whole history's VALOR_LIQUIDADO and the title's VALOR_ABERTO. The marker
// "/*FILTRO*/" closes the bank payments' condition.
[[nodiscard]] QString SqlBaixa();
inline constexpr const char* kMarcadorFiltroBaixa = "/*FILTRO*/";
// What takes the marker's place to leave out the payments made through a
// payment modality.
inline constexpr const char* kFiltroBaixaSemModalidade = "AND P.ID_TITULO_PAGAR_MODALIDADE IS NULL";

// CONTA_MOEDA_INTERNACIONAL and the first and second currency other than
// the national one the title was paid in, in the order of the payments'
// movements (:sequencial).
[[nodiscard]] QString SqlConfigZelva();
// The net settled per currency (:sequencial, :moeda_internacional1,
// :moeda_internacional2): VALOR_LIQUIDADO_N, VALOR_LIQUIDADO1_E, VALOR_LIQUIDADO2_E.
[[nodiscard]] QString SqlResumo();

// The exchange value and today's quotation of a title (:ORIGEM, :VALOR,
// :CODIGO_INDICE, :HOJE).
[[nodiscard]] QString SqlCotacao();
// The title's updated value today, from the database (:sequencial_titulo_pagar).
[[nodiscard]] QString SqlValorAtualizado();

// The rows the tabs of the cost distribution, the payment modalities, the
// occurrences and the attachments list (:SEQUENCIAL_TITULO_PAGAR).
[[nodiscard]] QString SqlCustoTituloPagar();
[[nodiscard]] QString SqlTotalCusto();
[[nodiscard]] QString SqlTituloModalidade();
[[nodiscard]] QString SqlTotalModalidade();
[[nodiscard]] QString SqlHistoricoOcorrencia();
[[nodiscard]] QString SqlTituloPagarAnexos();

// The purchase notes behind the title (:SEQUENCIAL_TITULO_PAGAR): its own
// note, the notes whose due dates it pays and those of the cattle
// settlement it is a payment form of.
[[nodiscard]] QString SqlNotaEntrada();
// The balance of an advance (:Chave): one row for an advance title.
[[nodiscard]] QString SqlTotal();
// The titles paid with this advance (:CHAVE), and the advances that paid
// this title (:sequencial_titulo_pagar).
[[nodiscard]] QString SqlTipoBaixa();
[[nodiscard]] QString SqlTitulosAdiantamento();

// The conversion the title belongs to (:titulo), its origin and destination
// titles (:SEQUENCIAL_CONVERSAO), and the items whose destination is the
// title (:SEQUENCIAL_TITULO_PAGAR).
[[nodiscard]] QString SqlPrimeiraConversao();
[[nodiscard]] QString SqlConversaoOrigem();
[[nodiscard]] QString SqlConversaoDestino();
[[nodiscard]] QString SqlConversao();

// The histories: cancelled electronic payments (:sequencial_titulo_pagar),
// cancelled settlements (:sequencial_titulo), the approval history
// (:sequencial) and the company's approval levels (:CODIGO_EMPRESA).
[[nodiscard]] QString SqlHistoricoCancelamentoPagFor();
[[nodiscard]] QString SqlHistoricoCancelamento();
[[nodiscard]] QString SqlHistoricoAprovacao();
[[nodiscard]] QString SqlParametros();

// How many compensations against receivable settlements the title has
// (:sequencial_titulo_pagar).
[[nodiscard]] QString SqlTitulosCompensados();

// The edit mask of a favoured party's document by person type (:TIPO).
[[nodiscard]] QString SqlMascaraDocumento();

}  // namespace zelva
