/*
 * Supplies the SQL text of the title searches, the account candidates and the local companies;
 * nothing is run here. The open-title statements share one body and differ only by a period
 * condition added at its end, while the closed-folders statement has joins of its own but gives
 * the same columns in the same order. Callers can thus wrap whichever they choose and read it by
 * the same column names.
 */
#include "receivables/instrucoes/InstrucaoTituloSql.h"

namespace zelva {
namespace {

QString titulosAbertos(const QString& periodo)
{
    // The period text lands right after the last condition, so it must open with AND and may use
    // the aliases V and T. Binding 0 to a company parameter makes its OR true for every row, which
    // lifts that condition.
    return QStringLiteral(
               "SELECT V.SEQUENCIAL_TITULO_RECEBER \"Chave\", V.NUMERO_TITULO \"Numero\", V.CODIGO_EMPRESA \"Codigo Empresa\",\n"
               "       V.CODIGO_ESPECIE \"Especie\", V.DESCRICAO \"Favorecido\", V.DATA_VENCIMENTO \"Vencimento\",\n"
               "       V.VALOR \"Valor\", V.CODIGO_CLIENTE \"Codigo Cliente\", V.DATA_EMISSAO \"Data Emissão\",\n"
               "       V.ORIGEM \"Origem\", V.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO, T.NUMERO_TITULO_BANCO,\n"
               "       T.SEQUENCIAL_BORDERO \"Borderô\",\n"
               "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(V.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
               "  FROM ZELVA_FIN.V_TITULO_RECEBER V, ZELVA_FIN.TITULO_RECEBER T\n"
               " WHERE T.SEQUENCIAL_TITULO_RECEBER = V.SEQUENCIAL_TITULO_RECEBER\n"
               "   AND V.DATA_BAIXA IS NULL\n"
               "   AND (V.CODIGO_EMPRESA = :empresa OR :empresa = 0)\n"
               "   AND (V.CODIGO_EMPRESA_LOCAL = :codigo_empresa_local OR :codigo_empresa_local = 0)")
           + periodo;
}

}  // namespace

QString SqlTitulosAbertos() { return titulosAbertos(QString()); }

QString SqlTitulosVencimento()
{
    // BETWEEN takes in both bounds. The two date parameters exist only in the period statements,
    // so they have to be looked up before they are bound.
    return titulosAbertos(QStringLiteral("\n   AND V.DATA_VENCIMENTO BETWEEN :data_inicial AND :data_final"));
}

QString SqlTitulosEmissao()
{
    return titulosAbertos(QStringLiteral("\n   AND V.DATA_EMISSAO BETWEEN :data_inicial AND :data_final"));
}

QString SqlPastasFechadas()
{
    // DISTINCT is needed because a title can meet several orders and loading-list items through R
    // and I, and would come back once for each. NOT EXISTS drops a title as soon as one of its
    // instructions has GERA_REMESSA = 1, whatever its other instructions are.
    return QStringLiteral(
        "SELECT DISTINCT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
        "       E.CODIGO_ESPECIE \"Especie\",\n"
        "       SUBSTR(ZELVA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) \"Favorecido\",\n"
        "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\",\n"
        "       T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO,\n"
        "       T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO \"Borderô\",\n"
        "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.ESPECIE_TITULO E, ZELVA_FIN.ESPECIE_COBRANCA C,\n"
        "       ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_VEN.ITEM_ROMANEIO I, ZELVA_VEN.ROMANEIO RO\n"
        " WHERE T.DATA_BAIXA IS NULL\n"
        "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "   AND E.REMESSA_BANCARIA = 1\n"
        "   AND C.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
        "   AND C.TIPO = 'CO'\n"
        "   AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "   AND I.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
        "   AND RO.SEQUENCIAL_ROMANEIO = I.SEQUENCIAL_ROMANEIO\n"
        "   AND RO.DATA_BAIXA IS NOT NULL\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.INSTRUCAO_TITULO IT, ZELVA_FIN.INSTRUCAO_COBRANCA IC\n"
        "                    WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "                      AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA\n"
        "                      AND IC.GERA_REMESSA = 1)\n"
        "   AND (T.CODIGO_EMPRESA = :empresa OR :empresa = 0)\n"
        "   AND (T.CODIGO_EMPRESA_LOCAL = :codigo_empresa_local OR :codigo_empresa_local = 0)");
}

// Goes at the end of SqlPastasFechadas, whose text stops inside its WHERE and which joins the
// alias E; the body of titulosAbertos has no such alias.
QString CondicaoEspeciePastas() { return QStringLiteral("\n   AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE"); }

QString SqlContasCorrentesCandidatas()
{
    // The subquery climbs from a branch to its company: with a FILIAL row of company 1 and branch
    // 3, binding 3 offers the accounts of both 3 and 1.
    return QStringLiteral(
        "SELECT C.NUMERO_CONTA \"Número\", C.NOME \"Descrição\", B.CODIGO_BANCO \"Banco\", B.NOME \"Nome Banco\",\n"
        "       A.CODIGO_AGENCIA \"Agência\", A.NOME \"Nome Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"Chave\"\n"
        "  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A, ZELVA_FIN.BANCO B\n"
        " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        "   AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        "   AND B.CODIGO_BANCO = :codigo_banco\n"
        "   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
        "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F\n"
        "                                 WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))\n"
        " ORDER BY B.CODIGO_BANCO, C.NUMERO_CONTA");
}

QString SqlEmpresasLocais()
{
    return QStringLiteral(
        "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
        "  FROM ZELVA_FIS.EMPRESA\n"
        " WHERE ZELVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
        " ORDER BY CODIGO_EMPRESA");
}

}  // namespace zelva
