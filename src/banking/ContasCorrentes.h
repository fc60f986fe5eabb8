#pragma once

#include <QString>
#include <QVariant>

namespace zelva {

class TQuery;

// The company's bank accounts as the movement screens find them: by the
// number typed in a company, or chosen in the account search. The typed
// number is always bound, never pasted into the statement.

// One active account by :sequencial_conta_corrente, with its agency and bank
// (numero_conta, nome_conta, codigo_indice, codigo_agencia, nome_agencia,
// codigo_banco, nome_banco), tagged with the movements list's screen.
void DefineSqlContaAtiva(TQuery& Q_Conta);

// How many accounts of the company have this number.
[[nodiscard]] int QuantidadeContas(const QString& numeroConta, const QVariant& empresa);
// The account of the company with this number; Null when there is none.
[[nodiscard]] QVariant SequencialConta(const QString& numeroConta, const QVariant& empresa);

// The account search over the company's active accounts ("Número Conta",
// "Nome", "Agência", "ID"); with a number, only the accounts of that number.
// The chosen account's SEQUENCIAL_CONTA_CORRENTE, or Null when cancelled.
[[nodiscard]] QVariant PesquisaContaCorrente(const QVariant& empresa, const QString& numeroRestrito = QString());

// The text of an account's bank or agency label: code, blank, name.
[[nodiscard]] QString CodigoNome(TQuery& Q_Conta, const char* codigo, const char* nome);

}  // namespace zelva
