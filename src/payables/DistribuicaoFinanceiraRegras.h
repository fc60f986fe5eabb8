#pragma once

#include <QString>
#include <QVariant>

#include "platform/database/Query.h"

namespace zelva::distribuicao_financeira {

// What the cost distributions of a payable title and of a purchase note
// share: the look-ups of a commitment and its ledger account, the searches
// of commitments and apportionment tables, and the user's rights over a
// distribution. The statements bind every value by name.

// An account (alias CC) of the company :EMPRESA or of a company that has it
// as a branch.
inline constexpr char kContaDaEmpresa[] =
    "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN\n"
    "   (SELECT FI.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// A financial commitment (alias E), active, of an expense or non-operating
// group.
inline constexpr char kEmpenhoFinanceiro[] =
    "E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND E.CODIGO_GRUPO_EMPENHO IN (SELECT G.CODIGO_GRUPO_EMPENHO FROM ZELVA_GER.GRUPO_EMPENHO G WHERE G.TIPO IN "
    "('D', 'I'))";

// The ledger account whose number is the commitment (:codigo_empenho) in
// the company (:codigo_empresa) or its head company: whether it takes a
// cost centre, how many cost objects it lists, the one object when it
// lists exactly one (with its description), its key and its number.
inline constexpr char kSqlContaContabil[] =
    "SELECT /*PRG #4046*/ X.CODIGO_EMPENHO, X.POSSUI_CENTRO_CUSTO, X.POSSUI_OBJETO_CUSTO, X.CODIGO_OBJETO_CUSTO,\n"
    "       X.CODIGO_CONTA_CONTABIL, X.CONTA, O.DESCRICAO\n"
    "  FROM (SELECT E.CODIGO_EMPENHO, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL,\n"
    "               CC.CONTA,\n"
    "               (SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "                 WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
    "               (SELECT DECODE(COUNT(*), 1, MAX(CO.CODIGO_OBJETO_CUSTO), NULL)\n"
    "                  FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "                 WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO\n"
    "          FROM ZELVA_FIS.CONTA_CONTABIL CC, ZELVA_GER.EMPENHO E\n"
    "         WHERE E.CODIGO_EMPENHO = CC.CONTA AND E.CODIGO_EMPENHO = :codigo_empenho\n"
    "           AND (CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN\n"
    "                (SELECT FI.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL FI\n"
    "                  WHERE FI.CODIGO_EMPRESA_FILIAL = :codigo_empresa))) X\n"
    "  LEFT JOIN ZELVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO";

// Counts the commitment :EMPENHO when the company :EMPRESA may charge it:
// under the unified chart an active financial commitment that is a
// last-level account of the company; otherwise one its commitment accounts
// list for a cost object of the user.
[[nodiscard]] QString SqlEmpenhoValido(bool unificado);
[[nodiscard]] QString MensagemEmpenhoInvalido(bool unificado);

// The commitments the company :EMPRESA may charge, for the single-choice
// search ("Descrição" and the code, the second column returned).
[[nodiscard]] QString SqlPesquisaEmpenho(bool unificado);

// The commitment belongs to a group of expenses ("D") or non-operating
// ones ("I").
[[nodiscard]] bool EmpenhoDeDespesa(const QVariant& empenho);
inline constexpr char kMensagemGrupoEmpenho[] =
    "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !";

// The apportionment tables ("Tabela", "Descrição"), and a table's
// description (empty for a text that is no table's number).
[[nodiscard]] QString SqlPesquisaTabelaRateio();
[[nodiscard]] QString DescricaoTabelaRateio(const QString& tabela);

// The connected user's employee row lets him change and delete cost rows
// (PERMITE_EXCLUIR_DISTRIB_FIN 1); a user without the row may not.
[[nodiscard]] bool PodeAlterarDistribuicao();
// The user may change the distribution of approved or endorsed titles:
// only an employee row whose ALTERAR_DISTRIBUICAO is 0 refuses.
[[nodiscard]] bool PodeAlterarDistribuicaoAprovada();

// What a row's ledger account (open on kSqlContaContabil) does to the row's
// cost object: an account with cost centres and exactly one object imposes
// it, one with cost centres leaves the choice to the user, one without takes
// none. The row (CODIGO_OBJETO_CUSTO, DESCRICAO_OBJETO_CUSTO, in edit) is
// filled or cleared to match; true when the user may choose the object.
[[nodiscard]] bool AplicaObjetoCustoDaConta(TQuery& contaContabil, TQuery& linha);

}  // namespace zelva::distribuicao_financeira
