#pragma once

#include <QString>

#include "receivables/settlement/BaixaDesfazer.h"

// The statements of "Títulos Liquidados": the settlements of a period, one
// row each whatever its kind, the titles of one settlement, and the
// receipt row an account edit reads.
namespace zelva {

// Parameters DATA_INICIAL, DATA_FINAL, EMPRESA (0 every company), LOCAL and
// TIPO_BAIXA (0 every type); with VALOR_TOTAL and QUANTIDADE_TOTAL of the
// rows kept, ordered by day.
[[nodiscard]] QString SqlBaixasLiquidadas();

// The titles of a settlement of the kind, with its key as the parameter
// SEQUENCIAL_RECEBIMENTO_FATURA, MOVIMENTO_BANCARIO, CHEQUE_PRE or
// SEQUENCIAL_CONVERSAO.
[[nodiscard]] QString SqlTitulosDaLiquidacao(TipoLiquidacao tipo);

// The receipt row of a settled title with the columns of the screen's work
// rows, under the alias WORK_RECEBIMENTO, restricted by the kind's keys:
// SEQUENCIAL_RECEBIMENTO_FATURA; SEQUENCIAL_MOVIMENTO_BANCARIO and
// SEQUENCIAL_TITULO_RECEBER; or ID_RECEBIMENTO_TITULO_CHEQUE.
[[nodiscard]] QString SqlRecebimentoLiquidado(TipoLiquidacao tipo);

}  // namespace zelva
