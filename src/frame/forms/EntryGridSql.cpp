#include "frame/forms/EntryGridSql.h"

#include "frame/search/PesquisaSql.h"
#include "platform/database/SqlTokenizer.h"

namespace zelva {

namespace {

// Where the last ORDER BY marker of the statement itself begins: one inside
// parentheses belongs to a wrapped select (a filtered list keeps its base
// SQL, markers and all, as a subquery), and cutting there would leave the
// parenthesis open. -1 when the statement has none of its own.
qsizetype marcadorDoComando(const QString& sqlText)
{
    qsizetype at = -1;
    int profundidade = 0;
    for (const db::Token& t : db::tokenize(sqlText)) {
        const QStringView texto = QStringView(sqlText).mid(t.begin, t.length);
        if (t.kind == db::TokenKind::Punct && texto == u"(")
            ++profundidade;
        else if (t.kind == db::TokenKind::Punct && texto == u")")
            --profundidade;
        else if (t.kind == db::TokenKind::Comment && profundidade == 0 && texto.contains(QLatin1String(kClausulaOrderBy)))
            at = t.begin;
    }
    return at;
}

}  // namespace

QString TextoCliqueTitulo(const QString& sqlText, const QString& fieldName, bool alterna)
{
    const QString coluna = ColunaEntreAspas(fieldName);
    static const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
    static const QString desc = QStringLiteral(" DESC /* ORDER DESC */");
    const bool decrescente = alterna && sqlText.contains(QStringLiteral("ORDER BY ") + coluna + asc);
    const QString marcador = QString::fromUtf8(kClausulaOrderBy);
    const qsizetype at = marcadorDoComando(sqlText);
    QString texto = at >= 0 ? sqlText.left(at) : QStringLiteral("SELECT * FROM (") + sqlText + QStringLiteral(") X");
    if (!texto.endsWith(QLatin1Char('\n')))
        texto += QStringLiteral("\r\n");
    texto += marcador + QStringLiteral("\r\nORDER BY ") + coluna;
    if (alterna)
        texto += decrescente ? desc : asc;
    return texto + QStringLiteral("\r\n");
}

void OrdenaCliqueTitulo(TStrings& sql, const QString& fieldName, const QString& direcao)
{
    const QString coluna = ColunaEntreAspas(fieldName);
    const bool temWhere = sql.Text().contains(QLatin1String(kClausulaWhere));
    for (int i = sql.Count() - 1; i > 0; --i)
        if (sql[i].contains(QLatin1String(kClausulaOrderBy))) {
            while (sql.Count() > i)
                sql.Delete(sql.Count() - 1);
            break;
        }
    if (!temWhere)
        sql.Add(QString::fromUtf8(kClausulaWhere));
    sql.Add(QString::fromUtf8(kClausulaOrderBy));
    sql.Add(QStringLiteral("ORDER BY ") + coluna + (direcao.isEmpty() ? QString() : QLatin1Char(' ') + direcao));
}

}  // namespace zelva
