#pragma once

#include <QString>

// The statements of the payment receipts of payable titles. The titles of a
// receipt are the marked ones, under key 0 of ZELVA.CLAUSULA_IN; one
// receipt row (Q_Recibo) is one payee (the title's customer when it has
// one, else its supplier), company and settled flag, and every statement of
// a row's payments takes those three as :CODIGO_FORNECEDOR, :CODIGO_EMPRESA
// and :BAIXA_LIQUIDADA (1 settled, 0 open; null company and flag: all the
// payee's titles), with :LISTA_VALOR_LIQUIDADO ('S': settled titles only).
namespace zelva {

// The company heading the receipt (:CODIGO_EMPRESA), with its documents
// formatted, and the paying firm named in its statement.
[[nodiscard]] QString SqlEmpresaReport();
[[nodiscard]] QString SqlFirma();

// One row per payee, company and settled flag (:DATA, :LISTA_VALOR_LIQUIDADO).
// Under "LAYOUT_C" and "LAYOUT_D" only the titles with a settlement that
// pays them (a settlement kind with PAGAR 1 and TIPO 'B', 'C' or 'D') on
// :DATA count, so that no receipt of a day prints without a payment of
// that day.
[[nodiscard]] QString SqlRecibo();

// The settlements of a row's titles on :DATA that pay them, with the
// description each prints under "Através das formas de pagamento:".
[[nodiscard]] QString SqlHistoricoPagamento();

// Every payment line of a row's titles, by date: bank and invoice
// settlements, both sides of reversed payments and amount occurrences, as
// the four texts the receipt prints.
[[nodiscard]] QString SqlFormaPagamento();
// VALOR_PAGO: the sum of those lines; 0 when no money was paid (only
// abatements).
[[nodiscard]] QString SqlPagamento();

// One row per marked title, for the receipt of one title each.
[[nodiscard]] QString SqlReciboLayoutA();

// The latest day a settlement paid the title :CHAVE.
[[nodiscard]] QString SqlUltimaDataPagamento();

}  // namespace zelva
