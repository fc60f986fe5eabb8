/*
 * Builds one SELECT that joins TIPO_ENTIDADE to itself once per entry of Papeis(), each copy held
 * to a single type code, then binds those codes. Lines are appended, so the query must arrive with
 * empty SQL text.
 */
#include "entities/registry/TiposEntidadeSql.h"

#include <QStringList>

#include "entities/registry/EntidadeRegras.h"

namespace zelva {

void DefineConsultaTiposEntidade(TQuery& q, bool comSituacao)
{
    QStringList colunas;
    QStringList tabelas;
    QStringList condicoes;
    int n = 0;
    // If Cliente came first, it would add T1.ID_TIPO_ENTIDADE "Cliente" to the columns and
    // T1.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_CLIENTE to the conditions.
    for (const TPapelInfo& p : Papeis()) {
        const QString alias = QStringLiteral("T%1").arg(++n);
        const QString coluna = QString::fromLatin1(p.coluna);
        colunas << alias + QStringLiteral(".ID_TIPO_ENTIDADE \"") + coluna + u'"';
        if (comSituacao)
            colunas << alias + QStringLiteral(".ATIVADO \"Situacao_") + coluna + u'"';
        tabelas << QStringLiteral("ZELVA_VEN.TIPO_ENTIDADE ") + alias;
        condicoes << alias + QStringLiteral(".CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_") + coluna.toUpper();
    }
    q.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ ") + colunas.join(QStringLiteral(", ")));
    q.SQL.Add(QStringLiteral("  FROM ") + tabelas.join(QStringLiteral(", ")));
    q.SQL.Add(QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND ")));
    for (const TPapelInfo& p : Papeis())
        q.ParamByName(QStringLiteral("CODIGO_TIPO_") + QString::fromLatin1(p.coluna).toUpper()).SetAsInteger(p.codigo);
}

}  // namespace zelva
