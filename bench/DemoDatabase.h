#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/SourceScripts.h"

namespace zelva::bench {

// The demo database made afresh from db/schema and db/demo in the folder,
// opened as its owner ZELVA.
inline std::unique_ptr<embedded::EmbeddedConnection> BaseDemo(const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("demo.db"));
    embedded::EmbeddedConnection::create(
        file, test::sourceScripts(QStringLiteral("db/schema")) + test::sourceScripts(QStringLiteral("db/demo")),
        QStringLiteral("bench"));
    return embedded::EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("bench"));
}

// One statement copying the demo's receivable title `origem` under the key
// `chave` and the number `numero`, its value raised by `acrescimo` so that the
// slips differ, made by the session's user: the copies a boleto run is timed
// over.
inline QString CopiaTituloReceber(int origem, int chave, const QString& numero, int acrescimo)
{
    return QStringLiteral(
               "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,\n"
               "       NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_EMPENHO,\n"
               "       DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA, ORIGEM, MANUAL,\n"
               "       SITUACAO_APROVACAO, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,\n"
               "       USUARIO_CRIACAO, DATA_CRIACAO)\n"
               "SELECT %1, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, '%2', SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE,\n"
               "       CODIGO_REPRESENTANTE, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO,\n"
               "       VALOR + %3, MULTA, MORA_DIARIA, ORIGEM, MANUAL, SITUACAO_APROVACAO, CODIGO_INDICE, CODIGO_BANCO,\n"
               "       SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, USER, DATA_CRIACAO\n"
               "  FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %4;\n")
        .arg(chave)
        .arg(numero)
        .arg(acrescimo)
        .arg(origem);
}

// Sets a named parameter of a statement where the statement has it.
using Binder = std::function<void(const char* name, const std::function<void(sqlite3_stmt*, int)>& set)>;

// Runs a script of SQLite statements (the bench's grow-*.sql) on the
// engine's own handle, whose functions the tables' checks call, each
// statement's parameters set by `binds`; the first failure raises.
inline void RunScript(sqlite3* db, const QByteArray& script, const std::function<void(const Binder&)>& binds)
{
    const char* next = script.constData();
    while (*next != '\0') {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, next, -1, &stmt, &next) != SQLITE_OK)
            throw Exception(QString::fromUtf8(sqlite3_errmsg(db)));
        if (stmt == nullptr)
            continue;
        binds([stmt](const char* name, const std::function<void(sqlite3_stmt*, int)>& set) {
            if (const int i = sqlite3_bind_parameter_index(stmt, name))
                set(stmt, i);
        });
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw Exception(QString::fromUtf8(sqlite3_errmsg(db)));
    }
}

// A floor's statement, prepared once straight on SQLite.
inline sqlite3_stmt* Prepara(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    return stmt;
}

// The TX2 floors' work: every non-null column of the statements' rows read
// as a "NAME=value" line, as a TX2 holds its tags; the lines read.
template <std::size_t N>
inline qsizetype LeLinhasTags(sqlite3* db, const char* const (&consultas)[N])
{
    QStringList linhas;
    for (const char* sql : consultas) {
        sqlite3_stmt* stmt = Prepara(db, sql);
        const int colunas = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < colunas; ++c)
                if (sqlite3_column_type(stmt, c) != SQLITE_NULL)
                    linhas << QString::fromUtf8(sqlite3_column_name(stmt, c)) + u'='
                                  + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
        sqlite3_finalize(stmt);
    }
    return linhas.size();
}

}  // namespace zelva::bench
