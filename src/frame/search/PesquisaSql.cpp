/*
 * Builds and edits the SQL text of the searches, without running it. The wrapping functions put a
 * caller's SELECT inside an outer one and end it with two marker comments, which the later edits
 * look for. A typed word goes through CondicaoPesquisa and Predicado, which split it into a
 * condition line and a value to bind; AplicaCondicao then places the line between the markers. The
 * marker orderings replace the tail of the same list, so condition and order can change
 * independently. TextoOrdenaGrid instead finds its place by SQL keywords in plain text.
 */
#include "frame/search/PesquisaSql.h"

#include "platform/core/Errors.h"
#include "platform/database/SqlText.h"

namespace zelva {

namespace {

// The last line holding the text, -1 when none does.
int ultimaLinha(const TStrings& sql, const QString& texto)
{
    // Searched from the end because the caller's SQL stands before the wrapper's markers and may
    // hold the same marker text itself.
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql[i].contains(texto))
            return i;
    return -1;
}

// Never returns, so code after a call to it can rely on the marker's index being valid.
[[noreturn]] void semMarcador(const QString& marcador)
{
    throw Exception(QStringLiteral("A instrução da pesquisa não tem o marcador ") + marcador);
}

[[noreturn]] void semMarcador(const char* marcador) { semMarcador(QString::fromUtf8(marcador)); }

QString bind() { return QLatin1Char(':') + QString::fromLatin1(kPalavraPesquisa); }

// The text without its final line break, as the lines were joined.
QString semQuebraFinal(const QString& texto)
{
    // The two-character break is tested first; the single "\n" test would also match it and leave
    // the "\r" behind. At most one break is removed.
    if (texto.endsWith(QLatin1String("\r\n")))
        return texto.left(texto.size() - 2);
    if (texto.endsWith(QLatin1Char('\n')) || texto.endsWith(QLatin1Char('\r')))
        return texto.left(texto.size() - 1);
    return texto;
}

}  // namespace

TPredicado Predicado(const QString& operador, const QString& valor)
{
    // A blank word still gives a valid LIKE value: "%%" for Contendo, "%" for the other two, which
    // match every non-null text.
    const QString v = valor.trimmed();
    const QString like = QStringLiteral("LIKE ") + bind() + QLatin1Char(' ');
    if (operador == QLatin1String("Contendo"))
        return {like, QLatin1Char('%') + v + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado"))
        return {like, v + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado"))
        return {like, QLatin1Char('%') + v};
    static const QStringList comparacoes{QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                                         QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    // The operator is written into the statement itself, unlike the value, so only an exact match
    // with this list gets through.
    if (comparacoes.contains(operador))
        return {operador + QLatin1Char(' ') + bind() + QLatin1Char(' '), v};
    throw Exception(QStringLiteral("Operador de pesquisa desconhecido: \"") + operador + QLatin1Char('"'));
}

QString ColunaEntreAspas(const QString& fieldName)
{
    // Quoted names are case-sensitive in SQL, so the name must be spelled exactly as the result
    // column is.
    const QString quoted = QLatin1Char('"') + fieldName + QLatin1Char('"');
    return CheckedIdentifier(quoted);
}

TStrings SqlPesquisaReport(const QString& sql)
{
    TStrings lines;
    lines.Add(QStringLiteral("SELECT T.*  FROM ("));
    lines.Add(sql);
    lines.Add(QStringLiteral(") T "));
    lines.Add(QString::fromLatin1(kClausulaWhere));
    lines.Add(QString::fromLatin1(kClausulaOrderBy));
    return lines;
}

QString LinhaFiltroAtivo(const QString& colunaAtivo, bool ativos, bool inativos)
{
    // With neither box ticked the result is also unfiltered, and the column name is not checked.
    // The line otherwise begins with AND, so it needs a WHERE condition before it.
    if (ativos == inativos)
        return {};
    return QStringLiteral(" AND ") + ColunaEntreAspas(colunaAtivo) + (ativos ? QStringLiteral(" = 1 ") : QStringLiteral(" = 0 "));
}

TCondicaoPesquisa CondicaoPesquisa(const QString& coluna, const QString& operador, const QString& palavra,
                                   TCaixaPesquisa caixa)
{
    QString expressao = ColunaEntreAspas(coluna);
    QString valor = palavra;
    switch (caixa) {
    case TCaixaPesquisa::Maiusculas:
        expressao = QStringLiteral("Upper(") + expressao + QLatin1Char(')');
        valor = valor.toUpper();
        break;
    case TCaixaPesquisa::Minusculas:
        expressao = QStringLiteral("Lower(") + expressao + QLatin1Char(')');
        valor = valor.toLower();
        break;
    case TCaixaPesquisa::Identico: break;
    }
    // The case is changed on both sides before the percent signs are added. For NOME, Contendo,
    // "silva" and Maiusculas, the line compares Upper("NOME") and the bound value is %SILVA%.
    const TPredicado predicado = Predicado(operador, valor);
    return {QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + predicado.Texto, predicado.Valor};
}

TStrings SqlPesquisa(const QString& sql, const QString& orderField)
{
    TStrings linhas;
    linhas.Add(QStringLiteral("SELECT * FROM ("));
    linhas.Add(sql);
    linhas.Add(QStringLiteral(")"));
    linhas.Add(QString::fromUtf8(kClausulaWhere));
    linhas.Add(QString::fromUtf8(kClausulaOrderBy));
    // Placed after the ORDER BY marker, this line survives AplicaCondicao, which stops at that
    // marker, and is replaced by the next marker ordering.
    if (!orderField.trimmed().isEmpty())
        linhas.Add(QStringLiteral("ORDER BY ") + ColunaEntreAspas(orderField.trimmed()));
    return linhas;
}

void AplicaCondicao(TStrings& sql, const QString& linhaCondicao, const QString& marcadorWhere)
{
    const int where = ultimaLinha(sql, marcadorWhere);
    const int orderBy = ultimaLinha(sql, QString::fromUtf8(kClausulaOrderBy));
    if (where < 0)
        semMarcador(marcadorWhere);
    if (orderBy < where)
        semMarcador(kClausulaOrderBy);
    // Each deletion moves the next line up to the same index. With the markers at 3 and 6, three
    // deletions at 3 bring the ORDER BY marker to 3, and the two insertions push it to 5.
    for (int i = where; i < orderBy; ++i)
        sql.Delete(where);
    sql.Insert(where, marcadorWhere);
    sql.Insert(where + 1, linhaCondicao);
}

void OrdenaPorMarcador(TStrings& sql, const QString& fieldName)
{
    // Quoted before the list is touched, so a refused name leaves the SQL as it was.
    const QString coluna = ColunaEntreAspas(fieldName);
    const int orderBy = ultimaLinha(sql, QString::fromUtf8(kClausulaOrderBy));
    if (orderBy < 0)
        semMarcador(kClausulaOrderBy);
    while (sql.Count() > orderBy)
        sql.Delete(sql.Count() - 1);
    sql.Add(QString::fromUtf8(kClausulaOrderBy));
    sql.Add(QStringLiteral("ORDER BY ") + coluna);
}

void OrdenaConsulta(TStrings& sql, const QString& fieldName)
{
    const QString coluna = ColunaEntreAspas(fieldName);
    const int orderBy = ultimaLinha(sql, QString::fromUtf8(kClausulaOrderBy));
    if (orderBy > 0) {
        while (sql.Count() > orderBy)
            sql.Delete(sql.Count() - 1);
    } else {
        sql.Add(QString::fromUtf8(kClausulaWhere));
    }
    sql.Add(QString::fromUtf8(kClausulaOrderBy));
    sql.Add(QStringLiteral("ORDER BY ") + coluna);
}

// The first "where" and the first "order by" split the text; the direction
// is read back from the tag the previous click left after the column.
QString TextoOrdenaGrid(const QString& sqlText, const QString& fieldName)
{
    const QString coluna = ColunaEntreAspas(fieldName);
    const QString corpo = semQuebraFinal(sqlText);
    const QString minusculo = sqlText.toLower();
    const qsizetype where = minusculo.indexOf(QLatin1String("where"));
    const qsizetype orderBy = minusculo.indexOf(QLatin1String("order by"));

    QString cabeca = sqlText;
    if (where >= 0)
        cabeca = sqlText.left(where);
    else if (orderBy >= 0)
        cabeca = sqlText.left(orderBy);

    QString condicao;
    if (where >= 0) {
        // Skips the five letters of "where" and the one separator after them; the order part below
        // skips eight and one in the same way.
        const qsizetype inicio = where + 6;
        const qsizetype fim = orderBy > where ? orderBy : corpo.size();
        // The lower bound of 0 matters when the text ends right at "where": the length would be
        // -1, which mid takes as all the rest.
        condicao = corpo.mid(inicio, std::max<qsizetype>(0, fim - inicio));
    }
    QString ordem;
    if (orderBy >= 0)
        ordem = corpo.mid(orderBy + 9);

    QString texto = cabeca;
    if (!condicao.trimmed().isEmpty())
        texto += QStringLiteral(" where ") + condicao.trimmed();

    // The trailing comment is the toggle's memory. A first click on NOME writes ASC with its tag,
    // a second finds that exact text and writes DESC, and a third no longer finds it and returns
    // to ASC.
    const QString ascendente = QStringLiteral(" order by ") + coluna + QStringLiteral(" ASC /* ORDER ASC */");
    const bool descendente = sqlText.contains(ascendente);
    if (ordem != coluna)
        texto += descendente ? QStringLiteral(" order by ") + coluna + QStringLiteral(" DESC /* ORDER DESC */")
                             : ascendente;
    return texto;
}

QString ValorPalavra(const QString& palavra, TModoPalavra modo)
{
    const QString v = palavra.trimmed().toUpper();
    switch (modo) {
    case TModoPalavra::Conteudo: return QLatin1Char('%') + v + QLatin1Char('%');
    case TModoPalavra::IniciadoPor: return v + QLatin1Char('%');
    // Leaves the switch for the shared return below, which puts the percent sign only in front: "
    // silva " becomes %SILVA.
    case TModoPalavra::FinalizadoPor: break;
    }
    return QLatin1Char('%') + v;
}

}  // namespace zelva
