#pragma once

#include <QString>

// The statements of the payable-title editor ("/*PRG #4044*/") that more
// than its declaration runs, each with the parameters it takes. Its
// datasets' own texts are in its declaration (U_Titulo_Pagar_Detalhe.cpp).
namespace zelva {

// The marker that closes the bank payments' condition in the payment
// history (Q_Baixa), and what takes its place to leave out the payments
// made through a payment modality.
inline constexpr const char* kMarcadorFiltroBaixa = "/*FILTRO*/";
inline constexpr const char* kFiltroBaixaSemModalidade = "AND P.ID_TITULO_PAGAR_MODALIDADE IS NULL";

// CONTA_MOEDA_INTERNACIONAL and the first and second currency other than
// the national one the title was paid in, in the order of the payments'
// movements (:sequencial): the text of Q_ConfigZelva, and the same as a
// QString for a query made in code.
extern const char* const kSqlConfigZelva;
[[nodiscard]] QString SqlConfigZelva();

// The conversion the title belongs to (:titulo).
[[nodiscard]] QString SqlPrimeiraConversao();

// The symbols of the national and the first foreign currency with their
// codes, and CONTA_MOEDA_INTERNACIONAL, for the history's captions.
[[nodiscard]] QString SqlMoedasConfig();

// A currency's symbol (:CODIGO_MOEDA).
[[nodiscard]] QString SqlCifraIndice();

// Whether a cheque was asked for the title (:1, the key as text).
[[nodiscard]] QString SqlPedidoCheque();

// How many compensations against receivable settlements the title has
// (:sequencial_titulo_pagar).
[[nodiscard]] QString SqlTitulosCompensados();

}  // namespace zelva
