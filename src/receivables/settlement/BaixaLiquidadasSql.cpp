/*
 * Composes the statements behind the list of settled receivables: the list itself, the titles of
 * one settled row and the full record of one receipt. The kind of a settlement, worked out
 * elsewhere from the key columns of the list, selects the tables and key conditions of the other
 * two. Nothing is executed here; the caller binds the named parameters, which differ by kind.
 * Shared fragments keep the variants alike, and each begins or ends so that it fits its
 * neighbours, which makes the order of concatenation part of the SQL.
 */
#include "receivables/settlement/BaixaLiquidadasSql.h"

#include "frame/search/PesquisaSql.h"

namespace zelva {

namespace {

// The titles every block lists: of the company chosen (0 every one) held by
// the local company, settled with a receivable type the user may use.
const char* const kCondicoesTitulo =
    "   AND TRUNC(TITULO_RECEBER.CODIGO_EMPRESA) = decode(:EMPRESA, 0, TITULO_RECEBER.CODIGO_EMPRESA, :EMPRESA)\n"
    "   AND TITULO_RECEBER.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND TIPO_BAIXA.RECEBER = 1\n"
    "   AND ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TIPO_BAIXA.CODIGO_TIPO_BAIXA) = 1\n";

// The received-value condition of the bank and cheque blocks holds for any
// value that is there, 0 included: a full goods return settles at zero, and
// its settlement must stay listed to be undone. Only a title without any
// value received is left out.
const char* const kCondicaoValorRecebido =
    "   AND (TITULO_RECEBER.VALOR_RECEBIDO <> 0 OR TITULO_RECEBER.VALOR_RECEBIDO IS NOT NULL)\n";

// %1 takes the key column of the receipt, which depends on the kind; everything else is common.
// Each statement using this must give its receipt table the alias R and leave the other two tables
// under their own names. NVL is applied to each part before adding, because a null would void the
// sum: 5 and null give 5.
const char* const kColunasDetalhe =
    "SELECT ESPECIE_TITULO.CODIGO_ESPECIE, TITULO_RECEBER.NUMERO_TITULO, TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER,\n"
    "       %1, TITULO_RECEBER.CODIGO_CLIENTE,\n"
    "       SUBSTR(ZELVA_FIN.DESCRICAO_TITULO_RECEBER(TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER),0,40) DESCRICAO,\n"
    "       R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "       NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO\n";

// Begins with AND, so it can only follow a WHERE that already has a condition. The outer join
// keeps titles without a species; a plain join would drop them from the list.
const char* const kJuncaoDetalhe =
    "   AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO(+) = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO\n";

// A column's title orders the lists by it, in place of their own order.
QString ordem(const char* colunas)
{
    // This must be the last piece of a statement. kClausulaOrderBy stands directly before the
    // ORDER BY and has to stay there, as it belongs to the search code that reorders the lists.
    return QString::fromUtf8(kClausulaOrderBy) + QStringLiteral("\n ORDER BY ") + QString::fromLatin1(colunas);
}

}  // namespace

// Four blocks, one for each kind, joined by position: the first block names the columns and the
// others must keep their number and order. The three key columns tell the kinds apart, so the
// zeros are meaningful. A title fills its receipt and title keys, a movement or a cheque only its
// own key, and a conversion puts its key in the receipt column with the others at 0.
// TipoDaLiquidacao depends on exactly this pattern.
QString SqlBaixasLiquidadas()
{
    // The joins give one row per title, and DISTINCT folds them: a movement settling three titles
    // of one type appears once. Type 'V' is excluded from the title block and required in the
    // conversion block, so the receipts of converted titles show only as their conversion, valued
    // at the sum of the titles it made. Movements and cheques are filtered by receipt date but
    // show their own. The outer WHERE acts before the OVER() totals, so these cover only listed
    // rows: 100 and 50 both carry 150 and 2. A TIPO_BAIXA of 0 keeps every type.
    return QStringLiteral("SELECT V.*,\n"
                          "       SUM( V.VALOR ) OVER() VALOR_TOTAL,\n"
                          "       COUNT( 1 )     OVER() QUANTIDADE_TOTAL\n"
                          "  FROM (\n"
                          // A single title's settlement.
                          "SELECT DISTINCT RECEBIMENTO_FATURA.DATA DATA, 'T I T' ESPECIE, TITULO_RECEBER.NUMERO_TITULO DOCUMENTO,\n"
                          "       RECEBIMENTO_FATURA.VALOR_LIQUIDO VALOR,\n"
                          "       RECEBIMENTO_FATURA.SEQUENCIAL_RECEBIMENTO_FATURA SEQUENCIAL_RECEBIMENTO_FATURA,\n"
                          "       TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER TITULO, 0 MOVIMENTO_BANCARIO, 0 CHEQUE_PRE,\n"
                          "       TIPO_BAIXA.DESCRICAO DESCRICAO_HISTORICO, RECEBIMENTO_FATURA.CODIGO_TIPO_BAIXA CODIGO_TIPO_BAIXA\n"
                          "  FROM ZELVA_FIN.RECEBIMENTO_FATURA, ZELVA_FIN.TITULO_RECEBER, ZELVA_FIN.TIPO_BAIXA\n"
                          " WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RECEBIMENTO_FATURA.SEQUENCIAL_TITULO_RECEBER\n"
                          "   AND TIPO_BAIXA.CODIGO_TIPO_BAIXA = RECEBIMENTO_FATURA.CODIGO_TIPO_BAIXA\n")
           + QString::fromLatin1(kCondicoesTitulo)
           + QStringLiteral("   AND RECEBIMENTO_FATURA.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
                            "   AND TIPO_BAIXA.TIPO <> 'V'\n"
                            "UNION ALL\n"
                            // A bank movement, once per type of its titles.
                            "SELECT DISTINCT TRUNC(MOVIMENTO_BANCARIO.DATA), MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO,\n"
                            "       MOVIMENTO_BANCARIO.DOCUMENTO, MOVIMENTO_BANCARIO.VALOR, 0, 0,\n"
                            "       MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO, 0, HISTORICO_BANCARIO.DESCRICAO,\n"
                            "       RECEBIMENTO_TITULO.CODIGO_TIPO_BAIXA\n"
                            "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO, ZELVA_FIN.RECEBIMENTO_TITULO, ZELVA_FIN.TITULO_RECEBER,\n"
                            "       ZELVA_FIN.TIPO_BAIXA, ZELVA_FIN.HISTORICO_BANCARIO\n"
                            " WHERE RECEBIMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO = MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                            "   AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RECEBIMENTO_TITULO.SEQUENCIAL_TITULO_RECEBER\n"
                            "   AND TIPO_BAIXA.CODIGO_TIPO_BAIXA = RECEBIMENTO_TITULO.CODIGO_TIPO_BAIXA\n"
                            "   AND HISTORICO_BANCARIO.CODIGO_HISTORICO_BANCARIO = MOVIMENTO_BANCARIO.CODIGO_HISTORICO\n")
           + QString::fromLatin1(kCondicoesTitulo)
           + QStringLiteral("   AND RECEBIMENTO_TITULO.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n")
           + QString::fromLatin1(kCondicaoValorRecebido)
           + QStringLiteral("UNION ALL\n"
                            // A pre-dated cheque.
                            "SELECT DISTINCT TRUNC(CHEQUE_PRE.DATA), 'P R E', TO_CHAR(CHEQUE_PRE.NUMERO_CHEQUE), CHEQUE_PRE.VALOR,\n"
                            "       0, 0, 0, CHEQUE_PRE.SEQUENCIAL_CHEQUE_PRE, TIPO_BAIXA.DESCRICAO,\n"
                            "       RECEBIMENTO_TITULO_CHEQUE.CODIGO_TIPO_BAIXA\n"
                            "  FROM ZELVA_FIN.CHEQUE_PRE, ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE, ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE,\n"
                            "       ZELVA_FIN.TITULO_RECEBER, ZELVA_FIN.TIPO_BAIXA\n"
                            " WHERE LINK_RECEBIMENTO_CHEQUE.SEQUENCIAL_CHEQUE_PRE = CHEQUE_PRE.SEQUENCIAL_CHEQUE_PRE\n"
                            "   AND RECEBIMENTO_TITULO_CHEQUE.ID_RECEBIMENTO_TITULO_CHEQUE = LINK_RECEBIMENTO_CHEQUE.ID_RECEBIMENTO_TITULO_CHEQUE\n"
                            "   AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RECEBIMENTO_TITULO_CHEQUE.SEQUENCIAL_TITULO_RECEBER\n"
                            "   AND TIPO_BAIXA.CODIGO_TIPO_BAIXA = RECEBIMENTO_TITULO_CHEQUE.CODIGO_TIPO_BAIXA\n")
           + QString::fromLatin1(kCondicoesTitulo)
           + QStringLiteral("   AND RECEBIMENTO_TITULO_CHEQUE.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n")
           + QString::fromLatin1(kCondicaoValorRecebido)
           + QStringLiteral("UNION ALL\n"
                            // A conversion, on its origin titles.
                            "SELECT DISTINCT C.DATA, 'CONV.', TO_CHAR(C.SEQUENCIAL_CONVERSAO),\n"
                            "       (SELECT SUM(D.VALOR) FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER ID, ZELVA_FIN.TITULO_RECEBER D\n"
                            "         WHERE ID.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
                            "           AND D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO),\n"
                            "       C.SEQUENCIAL_CONVERSAO, 0, 0, 0, 'CONVERSÃO DE TÍTULOS', RECEBIMENTO_FATURA.CODIGO_TIPO_BAIXA\n"
                            "  FROM ZELVA_FIN.CONVERSAO_TITULO_RECEBER C, ZELVA_FIN.ITEM_CONVERSAO_RECEBER I,\n"
                            "       ZELVA_FIN.TITULO_RECEBER, ZELVA_FIN.RECEBIMENTO_FATURA, ZELVA_FIN.TIPO_BAIXA\n"
                            " WHERE I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
                            "   AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
                            "   AND RECEBIMENTO_FATURA.SEQUENCIAL_TITULO_RECEBER = TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER\n"
                            "   AND TIPO_BAIXA.CODIGO_TIPO_BAIXA = RECEBIMENTO_FATURA.CODIGO_TIPO_BAIXA\n")
           + QString::fromLatin1(kCondicoesTitulo)
           + QStringLiteral("   AND C.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
                            "   AND TIPO_BAIXA.TIPO = 'V'\n"
                            ") V\n"
                            " WHERE CODIGO_TIPO_BAIXA = DECODE(:TIPO_BAIXA,0,CODIGO_TIPO_BAIXA,:TIPO_BAIXA)\n")
           + ordem("DATA");
}

// Lists the receipts of one settled row with their titles, in the same columns for each kind
// except the receipt key, whose name follows the table. The key is bound under a different
// parameter name in each branch, so the caller has to bind by kind as well.
QString SqlTitulosDaLiquidacao(TipoLiquidacao tipo)
{
    const QString colunas = QString::fromLatin1(kColunasDetalhe);
    // Shared by all branches and added last, since it continues the WHERE and then closes the
    // statement with its order: by species, then by title number within a species.
    const QString juncao =
        QString::fromLatin1(kJuncaoDetalhe) + ordem("ESPECIE_TITULO.CODIGO_ESPECIE, TITULO_RECEBER.NUMERO_TITULO");
    switch (tipo) {
    // The receipt key identifies one receipt, so this list has a single title.
    case TipoLiquidacao::Titulo:
        return colunas.arg(QStringLiteral("R.SEQUENCIAL_RECEBIMENTO_FATURA"))
               + QStringLiteral("  FROM ZELVA_FIN.RECEBIMENTO_FATURA R, ZELVA_FIN.TITULO_RECEBER, ZELVA_FIN.ESPECIE_TITULO\n"
                                " WHERE R.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA\n")
               + juncao;
    // One row for each receipt of the movement, all with the same movement key; the title key
    // among the common columns is what tells them apart.
    case TipoLiquidacao::Movimento:
        return colunas.arg(QStringLiteral("R.SEQUENCIAL_MOVIMENTO_BANCARIO"))
               + QStringLiteral("  FROM ZELVA_FIN.RECEBIMENTO_TITULO R, ZELVA_FIN.TITULO_RECEBER, ZELVA_FIN.ESPECIE_TITULO\n"
                                " WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO\n")
               + juncao;
    // A cheque has no key in the receipt table. Its receipts are found through the link table, and
    // the row gives the receipt's own key, which an account edit needs.
    case TipoLiquidacao::Cheque:
        return colunas.arg(QStringLiteral("R.ID_RECEBIMENTO_TITULO_CHEQUE"))
               + QStringLiteral("  FROM ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE R, ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE L,\n"
                                "       ZELVA_FIN.TITULO_RECEBER, ZELVA_FIN.ESPECIE_TITULO\n"
                                " WHERE L.SEQUENCIAL_CHEQUE_PRE = :CHEQUE_PRE\n"
                                "   AND R.ID_RECEBIMENTO_TITULO_CHEQUE = L.ID_RECEBIMENTO_TITULO_CHEQUE\n")
               + juncao;
    // Shows the titles that were converted, not the ones the conversion made: the item's origin
    // title leads to its receipt. The key returned is that receipt's, although the parameter is
    // the conversion's.
    case TipoLiquidacao::Conversao:
        return colunas.arg(QStringLiteral("R.SEQUENCIAL_RECEBIMENTO_FATURA"))
               + QStringLiteral("  FROM ZELVA_FIN.RECEBIMENTO_FATURA R, ZELVA_FIN.ITEM_CONVERSAO_RECEBER I,\n"
                                "       ZELVA_FIN.TITULO_RECEBER, ZELVA_FIN.ESPECIE_TITULO\n"
                                " WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO\n"
                                "   AND R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n")
               + juncao;
    }
    // Reached only by a value outside the enumeration; the four kinds return above.
    return {};
}

// Reads one receipt with its title, species and account numbers. Three pieces vary by kind: the
// table, the key condition and an optional extra column. The alias WORK_RECEBIMENTO hides which
// table is read, so the rest of the text is the same for all kinds.
QString SqlRecebimentoLiquidado(TipoLiquidacao tipo)
{
    QString tabela;
    QString restricao;
    // Stays empty where the receipt table is RECEBIMENTO_FATURA. The other two add a null
    // OBSERVACAO, so a reader can ask for that column by name whatever the kind.
    QString observacao;
    switch (tipo) {
    case TipoLiquidacao::Titulo:
    // A conversion's titles are settled by receipts in the same table as single titles, and
    // SqlTitulosDaLiquidacao returns the receipt key for both, so they share this branch.
    case TipoLiquidacao::Conversao:
        tabela = QStringLiteral("RECEBIMENTO_FATURA");
        restricao = QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA ");
        break;
    case TipoLiquidacao::Movimento:
        tabela = QStringLiteral("RECEBIMENTO_TITULO");
        // Both keys are needed, since the movement key alone matches a receipt for each of its
        // titles.
        restricao = QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO \n"
                                   "AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER     = :SEQUENCIAL_TITULO_RECEBER ");
        observacao = QStringLiteral(", NULL OBSERVACAO");
        break;
    case TipoLiquidacao::Cheque:
        tabela = QStringLiteral("RECEBIMENTO_TITULO_CHEQUE");
        // The receipt's own key, not the cheque's: a cheque may be linked to several receipts.
        restricao = QStringLiteral("AND WORK_RECEBIMENTO.ID_RECEBIMENTO_TITULO_CHEQUE = :ID_RECEBIMENTO_TITULO_CHEQUE ");
        observacao = QStringLiteral(", NULL OBSERVACAO");
        break;
    }
    // The account table is joined four times, once for each account column, to turn stored codes
    // into account numbers. The joins are outer ones, so a receipt with no matching account is
    // still returned, with null in that number; a plain join would lose the receipt when even one
    // of the four was unset. The species is joined the same way, while the title must exist. The
    // open value is computed by the database package when the statement runs, not read from a
    // column.
    return QStringLiteral(
               "SELECT WORK_RECEBIMENTO.*, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.CODIGO_INDICE,\n"
               "       T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE,\n"
               "       T.ID_ESPECIE_COBRANCA, E.CODIGO_ESPECIE, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2,\n"
               "       CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
               "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
               "       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2, 0) ACRESCIMOS,\n"
               "       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2, 0) DESCONTOS")
           + observacao + QStringLiteral("\n  FROM ZELVA_FIN.") + tabela
           + QStringLiteral(" WORK_RECEBIMENTO, ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.ESPECIE_TITULO E,\n"
                            "       ZELVA_FIS.CONTA_CONTABIL CA1, ZELVA_FIS.CONTA_CONTABIL CA2, ZELVA_FIS.CONTA_CONTABIL CD1,\n"
                            "       ZELVA_FIS.CONTA_CONTABIL CD2\n"
                            " WHERE T.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER\n"
                            "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
                            "   AND CA1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO1\n"
                            "   AND CA2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO2\n"
                            "   AND CD1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO1\n"
                            "   AND CD2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO2\n")
           + restricao;
}

}  // namespace zelva
