/*
 * Registers that an entity holds a role, using three statements built once in the constructor and
 * run again with new parameters. Registering goes through the existence check, then the sequence,
 * then the insert; no commit is issued here.
 */
#include "entities/registry/RelacionamentoEntidade.h"

namespace zelva {

RelacionamentoEntidade::RelacionamentoEntidade(int tela)
{
    const QString tag = tela > 0 ? QStringLiteral(" /*PRG#%1*/").arg(tela) : QString();
    m_busca.SQL.Add(QStringLiteral("SELECT") + tag
                    + QStringLiteral(" ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE"));
    m_busca.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE"));
    m_busca.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"));
    m_chave.SQL.Add(QStringLiteral("SELECT") + tag
                    + QStringLiteral(" ZELVA_VEN.SQ_RELACIONAMENTO_ENTIDADE.NEXTVAL RESULT FROM DUAL"));
    m_insere.SQL.Add(
        QStringLiteral("INSERT") + tag
        + QStringLiteral(
            " INTO ZELVA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"));
    m_insere.SQL.Add(QStringLiteral("VALUES (:ID_RELACIONAMENTO_ENTIDADE, :ID_ENTIDADE, :ID_TIPO_ENTIDADE)"));
}

bool RelacionamentoEntidade::Existe(double idEntidade, double idTipoEntidade)
{
    // Closed before the parameters change and again after reading, so each call opens the query
    // afresh for its own pair.
    m_busca.Close();
    m_busca.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    m_busca.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(idTipoEntidade);
    m_busca.Open();
    const bool existe = !m_busca.IsEmpty();
    m_busca.Close();
    return existe;
}

void RelacionamentoEntidade::Registra(double idEntidade, double idTipoEntidade)
{
    // Returning here also avoids drawing a sequence number, which NEXTVAL uses up even if no row
    // is then inserted.
    if (Existe(idEntidade, idTipoEntidade))
        return;
    m_chave.Close();
    m_chave.Open();
    // RESULT is the alias given in the sequence statement; the two must stay the same.
    const double id = m_chave.FieldByName(QStringLiteral("RESULT")).AsFloat();
    m_chave.Close();
    m_insere.ParamByName(QStringLiteral("ID_RELACIONAMENTO_ENTIDADE")).SetAsFloat(id);
    m_insere.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    m_insere.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(idTipoEntidade);
    m_insere.ExecSQL();
}

}  // namespace zelva
