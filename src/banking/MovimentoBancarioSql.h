#pragma once

namespace zelva {

class TQuery;
class TUpdateSQL;

// The statements of the movements list (screen 3721), each set once on its
// query as the list is built.

// The companies the user may see, "(nn) name" as razao_social.
void DefineSqlEmpresa(TQuery& Q_Empresa);
// The user's rights on movements, by :USUARIO.
void DefineSqlPermissao(TQuery& Q_VerificaPermissao);
// Whether a commitment (:codigo_empenho) may be used in bank movements.
void DefineSqlEmpenho(TQuery& Q_Empenho);
// The six balances of the account :CONTA on the day :DATA.
void DefineSqlSaldo(TQuery& Q_Saldo);
// The movements of :SEQ_CONTA on :DATA (every species with :ESPECIE 1, DEV
// left out otherwise; one movement with :CHAVE not 0), with their update
// object.
void DefineSqlMovimento(TQuery& Q_Movimento_Bancario, TUpdateSQL& Upd_Movimento_Bancario);

}  // namespace zelva
