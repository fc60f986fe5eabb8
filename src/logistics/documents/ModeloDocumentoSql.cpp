/*
 * Holds the SQL that finds a model's data sets, their parameters and their master and detail
 * names. The three data-set statements leave out rows whose PESQUISA is not zero, with NULL
 * counted as zero.
 */
#include "logistics/documents/ModeloDocumentoSql.h"

namespace zelva::documentos {

// The outer join keeps a set without a master, with NOME_MASTER null. NVL sorts such a set under
// 0: a set 12 with no master comes before a set 7 whose master is 12.
QString SqlConsultasModelo()
{
    return QStringLiteral(
        "/*PRG #7730*/\n"
        "SELECT Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, M.NOME NOME_MASTER\n"
        "  FROM ZELVA.MODELO_DOCUMENTO_QUERY Q, ZELVA.MODELO_DOCUMENTO_QUERY M\n"
        " WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
        "   AND NVL(Q.PESQUISA, 0) = 0\n"
        "   AND M.ID_MODELO_DOCUMENTO_QUERY(+) = Q.ID_QUERY_MASTER\n"
        " ORDER BY NVL(Q.ID_QUERY_MASTER, 0), Q.ID_MODELO_DOCUMENTO_QUERY");
}

QString SqlParametrosConsultasModelo()
{
    return QStringLiteral(
        "/*PRG #7730*/\n"
        "SELECT P.NOME, P.TIPO, P.VALOR_DEFAULT, P.PARAMETRO_INTERNO\n"
        "  FROM ZELVA.MODELO_DOCUMENTO_PARAMETRO P\n"
        " WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
        " ORDER BY P.ORDEM");
}

QString SqlConsultasMestreModelo()
{
    return QStringLiteral(
        "/*PRG #7730*/\n"
        "SELECT Q.NOME\n"
        "  FROM ZELVA.MODELO_DOCUMENTO_QUERY Q\n"
        " WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
        "   AND NVL(Q.PESQUISA, 0) = 0\n"
        "   AND NVL(Q.ID_QUERY_MASTER, 0) = 0\n"
        " ORDER BY Q.ID_MODELO_DOCUMENTO_QUERY");
}

// Joins through the master's row, so the model filter applies to the master. DISTINCT folds
// details of the same NOME into one row.
QString SqlConsultasDetalheModelo()
{
    return QStringLiteral(
        "/*PRG #7730*/\n"
        "SELECT DISTINCT Q.NOME\n"
        "  FROM ZELVA.MODELO_DOCUMENTO_QUERY Q, ZELVA.MODELO_DOCUMENTO_QUERY M\n"
        " WHERE M.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER\n"
        "   AND M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
        "   AND M.NOME = :NOME\n"
        "   AND NVL(Q.PESQUISA, 0) = 0");
}

}  // namespace zelva::documentos
