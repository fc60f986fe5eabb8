#include "frame/forms/EntryGridSql.h"

#include "frame/search/PesquisaSql.h"

namespace zelva {

QString TextoCliqueTitulo(const QString& sqlText, const QString& fieldName, bool alterna)
{
    const QString coluna = ColunaEntreAspas(fieldName);
    static const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
    static const QString desc = QStringLiteral(" DESC /* ORDER DESC */");
    const bool decrescente = alterna && sqlText.contains(QStringLiteral("ORDER BY ") + coluna + asc);
    const QString marcador = QString::fromUtf8(kClausulaOrderBy);
    const qsizetype at = sqlText.lastIndexOf(marcador);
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
