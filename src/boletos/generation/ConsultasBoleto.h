#pragma once

#include <QString>

// Statements of the boleto run that its parts share.
namespace zelva::boletos {

// Q_AgenciaBoleto: one row with the agency (code and digit), the account
// (number and digit) and the boleto prefix of the charging account
// :SEQUENCIAL_CONTA_CORRENTE as the *_DEFAULT columns and of the
// correspondent account :SEQ_CONTA_CORRESPONDENTE as the *_CORRESPONDENTE
// columns, and the agency post of either.
[[nodiscard]] QString SqlAgenciaBoleto();

// Q_Observacao_Banco: the boleto observation, the account's own
// (:SEQUENCIAL_CONTA_CORRENTE) when it uses one, else the bank's (:BANCO),
// and whether its placeholders take their long texts
// (GERAR_OBS_PADRAO_VARIAVEIS, the account's, 0 for the bank's).
[[nodiscard]] QString SqlObservacaoBanco();

}  // namespace zelva::boletos
