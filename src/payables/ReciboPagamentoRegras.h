#pragma once

#include <optional>

#include <QString>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

// What the payment receipts of payable titles decide without a widget or a
// database: the layout a configuration names, the date a receipt is asked
// for, and the texts that change with the payments.
namespace zelva {

// The six receipts; A is every configuration that names none of the others.
enum class LeiauteRecibo { A, B, C, D, E, F };

// IMPRIME_RECIBO_PAGAR as the configuration holds it ("LAYOUT_B", ...).
[[nodiscard]] LeiauteRecibo LeiauteDoRecibo(const QString& imprimeReciboPagar);
// C and D print the payments of one day, asked before the receipt.
[[nodiscard]] bool PerguntaDataPagamento(LeiauteRecibo leiaute);

// The date the receipt statements take: the one typed when it lies from
// 01/01/1970 to ten years (3650 days) after today, else none (the receipt
// is then dated today, and no day's payments count).
[[nodiscard]] std::optional<TDateTime> DataDoRecibo(std::optional<TDateTime> informada, TDateTime hoje);

// What the first settlement of a day says of the receipt: qtdBaixas is how
// many settlements of its title the day has, quitadaNoDia whether the title
// was settled on that day.
[[nodiscard]] QString TextoReferencia(int qtdBaixas, bool quitadaNoDia);
inline constexpr const char* kReferenciaPadrao = "referente ao pagamento do(s):";

// The closing line: the full release only for settled titles.
[[nodiscard]] QString TextoFechamento(bool liquidada);

// "DECLARO, ... ter recebido da firma <firma> a importância líquida de R$
// 24.018,95"; layout F names "empresa" where the others say "firma".
[[nodiscard]] QString TextoDeclaracao(bool empresa, const QString& firma, Currency valor);

// An amount as the receipts print it: "24.018,95".
[[nodiscard]] QString ValorRecibo(Currency valor);

// The refusal when the receipt's payee has nothing paid.
[[nodiscard]] QString MensagemSemPagamento(const QString& numeroTitulo);

}  // namespace zelva
