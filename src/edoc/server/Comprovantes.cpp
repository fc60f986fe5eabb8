/*
 * Decides which outgoing notes get a delivery receipt, splits their items into pages and words the
 * warning for the rest. The fiscal value flag read from the database is one of the inputs
 * notaComComprovante takes from its caller.
 */
#include "edoc/server/Comprovantes.h"

#include "platform/database/Query.h"

namespace zelva::edoc {

QList<QuebraComprovante> quebrasComprovante(int itens, int linhas)
{
    QList<QuebraComprovante> paginas;
    if (linhas <= 0)
        return paginas;
    // Rounds up: 25 items at 10 a page give (25 + 9) / 10 = 3 pages, holding 1-10, 11-20 and
    // 21-30. The last range may run past the last item.
    const int total = itens <= 0 ? 1 : (itens + linhas - 1) / linhas;
    for (int quebra = 1; quebra <= total; ++quebra)
        paginas.append({.quebra = quebra,
                        .quebraFinal = total,
                        .inicioSelecao = quebra * linhas - (linhas - 1),
                        .fimSelecao = quebra * linhas});
    return paginas;
}

bool notaComComprovante(const QString& situacao, int formaEmissao, bool semValidadeFiscal)
{
    if (situacao == u"A" || situacao == u"C" || situacao == u"G")
        return true;
    // Reached only when the situation alone gives no right to a receipt.
    return formaEmissao != 1 || semValidadeFiscal;
}

int verificarDocumentoSemValidadeFiscal(double idNotaFiscal)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(
        QStringLiteral("SELECT NVL(C.GERA_DOC_SEM_VALIDADE_FISCAL, 0) GERA"
                       "  FROM ZELVA_NFE.NOTA_FISCAL N, ZELVA_VEN.CATEGORIA_PEDIDO C"
                       " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
                       "   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA"));
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(idNotaFiscal);
    q.Open();
    // A note without a matching category gives no row and counts as 0.
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("GERA")).AsInteger();
}

QString avisoNotasSemComprovante(const QStringList& numeros, bool outrasImpressas)
{
    QString aviso =
        QStringLiteral("Os Documentos ") + numeros.join(QStringLiteral(", "))
        + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    if (outrasImpressas)
        aviso += u'\r' + QStringLiteral("OS outros Documentos Selecionados foram impressos!");
    return aviso;
}

}  // namespace zelva::edoc
