/*
 * Forwards start, commit and rollback to the connection; the options argument is ignored.
 */
#include "frame/Transactions.h"

namespace zelva {

void IniciaTransacao(TDatabase& Conexao, TTxOptions) { Conexao.StartTransaction(); }

void ConfirmaTransacao(TDatabase& Conexao) { Conexao.Commit(); }

void DesfazTransacao(TDatabase& Conexao) { Conexao.Rollback(); }

}  // namespace zelva
