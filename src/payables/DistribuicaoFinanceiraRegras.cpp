/*
 * Builds the SQL that checks and searches commitments, and answers small questions about groups,
 * apportionment tables and user rights through companheiros::valor. The Sql functions return text
 * alone: the caller binds :EMPRESA, and :EMPENHO for the check. AplicaObjetoCustoDaConta runs no
 * statement and works on the two queries it is given.
 */
#include "payables/DistribuicaoFinanceiraRegras.h"

#include "payables/CompanheirosApoio.h"

namespace zelva::distribuicao_financeira {

using companheiros::Parametros;

QString SqlEmpenhoValido(bool unificado)
{
    // The shared fragments fix the aliases, so the commitment must stay E and the account CC.
    // POSSUI_FILHOS = 0 keeps the accounts without children.
    if (unificado)
        return QStringLiteral(
                   "SELECT /*PRG #4046*/ COUNT(*) FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL CC\n"
                   " WHERE E.CODIGO_EMPENHO = :EMPENHO AND ")
               + QLatin1String(kEmpenhoFinanceiro) + QStringLiteral("\n   AND CC.CONTA = E.CODIGO_EMPENHO AND ")
               + QLatin1String(kContaDaEmpresa)
               + QStringLiteral("\n   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");
    // The join counts rows, not commitments: one listed for three of the user's cost objects gives
    // 3, so a caller should test for zero rather than for 1.
    return QStringLiteral(
               "SELECT /*PRG #4046*/ COUNT(*) FROM ZELVA_GER.EMPENHO E, ZELVA_GER.EMPENHO_CONTA EC\n"
               " WHERE E.CODIGO_EMPENHO = :EMPENHO AND ")
           + QLatin1String(kEmpenhoFinanceiro)
           + QStringLiteral(
               "\n   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA\n"
               "   AND EC.CODIGO_OBJETO_CUSTO IN (")
           + QLatin1String(companheiros::kObjetosUsuario) + QLatin1Char(')');
}

QString MensagemEmpenhoInvalido(bool unificado)
{
    // Pass the flag given to SqlEmpenhoValido, as each text lists the conditions of its own
    // branch.
    return unificado ? QStringLiteral(
               "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
               "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                     : QStringLiteral(
                         "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                         "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!");
}

QString SqlPesquisaEmpenho(bool unificado)
{
    // DISTINCT is needed in both branches, because the joins repeat a commitment for each matching
    // account or cost object.
    if (unificado)
        return QStringLiteral(
                   "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"\n"
                   "  FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL CC\n"
                   " WHERE CC.CONTA = E.CODIGO_EMPENHO AND ")
               + QLatin1String(kEmpenhoFinanceiro) + QStringLiteral("\n   AND ") + QLatin1String(kContaDaEmpresa)
               + QStringLiteral("\n   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");
    return QStringLiteral(
               "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
               "  FROM ZELVA_GER.EMPENHO E, ZELVA_GER.EMPENHO_CONTA EC\n"
               " WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA AND ")
           + QLatin1String(kEmpenhoFinanceiro) + QStringLiteral("\n   AND EC.CODIGO_OBJETO_CUSTO IN (")
           + QLatin1String(companheiros::kObjetosUsuario) + QLatin1Char(')');
}

bool EmpenhoDeDespesa(const QVariant& empenho)
{
    const QString tipo =
        companheiros::valor(QStringLiteral("SELECT G.TIPO FROM ZELVA_GER.EMPENHO E, ZELVA_GER.GRUPO_EMPENHO G\n"
                                           " WHERE E.CODIGO_EMPENHO = :EMPENHO"
                                           " AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"),
                            {{QStringLiteral("EMPENHO"), empenho}})
            .toString();
    // A commitment without a row or a group yields an empty text, and so false.
    return tipo == QLatin1String("D") || tipo == QLatin1String("I");
}

QString SqlPesquisaTabelaRateio()
{
    return QStringLiteral(
        "SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM zelva_ger.tabela_rateio t");
}

QString DescricaoTabelaRateio(const QString& tabela)
{
    // The text must be a whole number once trimmed: " 12 " looks up table 12, while "12a" or an
    // empty text returns before a statement runs.
    bool inteiro = false;
    const qint64 numero = tabela.trimmed().toLongLong(&inteiro);
    if (!inteiro)
        return {};
    return companheiros::valor(
               QStringLiteral("SELECT DESCRICAO FROM ZELVA_GER.TABELA_RATEIO WHERE ID_TABELA_RATEIO = :TABELA"),
               {{QStringLiteral("TABELA"), numero}})
        .toString();
}

bool PodeAlterarDistribuicao()
{
    const QVariant permite = companheiros::valor(QStringLiteral(
        "SELECT /*PRG #4050*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = USER"));
    // Null, from a missing row or an empty column, refuses here.
    return !permite.isNull() && permite.toInt() != 0;
}

bool PodeAlterarDistribuicaoAprovada()
{
    const QVariant altera = companheiros::valor(
        QStringLiteral("SELECT /*PRG #4050*/ ALTERAR_DISTRIBUICAO FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = USER"));
    // Null permits here, the reverse of PodeAlterarDistribuicao: no row, an empty column or 1
    // gives true, and 0 gives false.
    return altera.isNull() || altera.toInt() != 0;
}

bool AplicaObjetoCustoDaConta(TQuery& contaContabil, TQuery& linha)
{
    // A closed or empty account query reads as 0, the same as an account without cost centres, so
    // the row's object is cleared further down.
    const auto coluna = [&](const char* nome) {
        return contaContabil.Active() && !contaContabil.IsEmpty()
                   ? contaContabil.FieldByName(QString::fromLatin1(nome)).AsInteger()
                   : 0;
    };
    const int centro = coluna("POSSUI_CENTRO_CUSTO");
    TField& codigo = linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    TField& descricao = linha.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    // With a cost centre and one listed object, that object is written and false returned. With a
    // cost centre and three objects this test fails, and the next one returns true.
    if (centro == 1 && coluna("POSSUI_OBJETO_CUSTO") == 1) {
        codigo.SetValue(contaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        descricao.SetValue(contaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        return false;
    }
    // The row is left untouched here, so an object chosen earlier survives.
    if (centro != 0)
        return true;
    codigo.Clear();
    descricao.Clear();
    return false;
}

}  // namespace zelva::distribuicao_financeira
