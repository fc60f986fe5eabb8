/*
 * Opens a second database session from a set of named parameters and prepares it before anyone can
 * use it. The constructor does all the set-up in order: alias, parameters, Open, application role,
 * NLS settings, company. An object that exists is therefore ready for queries, and a step that
 * throws leaves no object at all.
 */
#include "integrations/connectors/ConexaoPropria.h"

#include <atomic>

#include "frame/DataModuleLibrary.h"
#include "frame/Library.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/database/SessionRights.h"

namespace zelva::integracao {
namespace {

// Each session its own alias, so no query of the host's alias ever lands on it.
QString novoAlias()
{
    // Atomic, so sessions opened from different threads at the same moment still draw different
    // numbers; the first alias is ConexaoPropria_1.
    static std::atomic<int> contador{0};
    return QStringLiteral("ConexaoPropria_") + QString::number(++contador);
}

}  // namespace

ConexaoPropria::ConexaoPropria(const TStrings& parametros) : m_database(novoAlias())
{
    if (parametros.Values(QStringLiteral("SERVER NAME")).trimmed().isEmpty())
        throw Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
    m_database.LoginPrompt = false;
    for (const char* nome : {"SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY"}) {
        const QString chave = QString::fromLatin1(nome);
        const QString valor = parametros.Values(chave);
        // A parameter without a value is left out altogether rather than added as "NAME=".
        if (!valor.isEmpty())
            m_database.Params.Add(chave + u'=' + valor);
    }
    m_database.Open();
    enableApplicationRole(m_database, parametros.Values(QStringLiteral("SERVER NAME")));
    TQuery q(m_database);
    q.SQL.Add(QStringLiteral(" BEGIN ZELVA.SET_NLS_PARAMETERS; END;"));
    q.ExecSQL();
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa"))
        .SetAsFloat(EmpresaPadrao(parametros.Values(QStringLiteral("DEFAULT COMPANY"))));
    q.ExecSQL();
}

ConexaoPropria::~ConexaoPropria() { m_database.Close(); }

TStrings ConexaoPropria::ParametrosHost()
{
    if (!DataModule_Library
        || DataModule_Library->Database1.Params.Values(QStringLiteral("SERVER NAME")).trimmed().isEmpty())
        throw Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
    return DataModule_Library->Database1.Params;
}

double ConexaoPropria::Sequencia(const QString& nome)
{
    // Oracle binds values, not identifiers, so the trimmed name becomes part of the statement's
    // text. A number drawn by NEXTVAL is spent even if the row meant for it is never written.
    const QString sequencia = nome.trimmed();
    try {
        TQuery q(m_database);
        q.SQL.Add(QStringLiteral("SELECT ") + sequencia + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Sequence ") + sequencia + QStringLiteral(" não existe!"));
    }
}

}  // namespace zelva::integracao
