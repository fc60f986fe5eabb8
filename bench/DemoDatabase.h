#pragma once

#include <memory>

#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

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

// A floor's statement, prepared once straight on SQLite.
inline sqlite3_stmt* Prepara(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    return stmt;
}

}  // namespace zelva::bench
