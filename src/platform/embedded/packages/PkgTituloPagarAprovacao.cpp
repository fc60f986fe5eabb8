#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPackage = "ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO";

// One kind of item that waits for financial approval: its table and key,
// the column of the history table that names it, and how its company is
// found (the approval levels are the company's).
struct ItemKind {
    const char* suffix;   // of the routine names: "" (title), "_MOVIMENTO", ...
    const char* table;    // quoted SQLite name
    const char* key;
    const char* historyKey;
    const char* companySql;  // ?1 the key
};

const ItemKind kKinds[] = {
    {"", "\"ZELVA_FIN.TITULO_PAGAR\"", "SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR",
     "SELECT CODIGO_EMPRESA FROM \"ZELVA_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = ?1"},
    {"_MOVIMENTO", "\"ZELVA_FIN.MOVIMENTO_BANCARIO\"", "SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_MOVIMENTO_BANCARIO",
     "SELECT C.CODIGO_EMPRESA FROM \"ZELVA_FIN.MOVIMENTO_BANCARIO\" M JOIN \"ZELVA_FIN.CONTA_CORRENTE\" C "
     "ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = ?1"},
    {"_INSTRUCAO", "\"ZELVA_FIN.INSTRUCAO_TITULO\"", "SEQUENCIAL_INSTRUCAO_RECEBER", "SEQUENCIAL_INSTRUCAO_RECEBER",
     "SELECT R.CODIGO_EMPRESA FROM \"ZELVA_FIN.INSTRUCAO_TITULO\" I JOIN \"ZELVA_FIN.TITULO_RECEBER\" R "
     "ON R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER WHERE I.SEQUENCIAL_INSTRUCAO_RECEBER = ?1"},
    {"_OCORRENCIA", "\"ZELVA_FIN.HISTORICO_OCORRENCIA\"", "ID_HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA",
     "SELECT T.CODIGO_EMPRESA FROM \"ZELVA_FIN.HISTORICO_OCORRENCIA\" H JOIN \"ZELVA_FIN.TITULO_PAGAR\" T "
     "ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR WHERE H.ID_HISTORICO_OCORRENCIA = ?1"},
};

// The approval levels of the item's company (1 to 3; 1 when not set).
qint64 niveis(RoutineContext& context, const ItemKind& kind, qint64 key)
{
    const auto empresa = context.run(kind.companySql, {key});
    if (empresa.empty())
        return 1;
    const auto rows = context.run("SELECT QTDE_APROVACAO_FINANCEIRA FROM \"ZELVA_FIN.PARAMETROS\" WHERE CODIGO_EMPRESA = ?1",
                                  {empresa.front().front()});
    if (rows.empty() || rows.front().front().isNull())
        return 1;
    return std::clamp<qint64>(rows.front().front().toLongLong(), 1, 3);
}

QString situacao(RoutineContext& context, const ItemKind& kind, qint64 key, const QString& routine)
{
    const auto rows = context.run((QStringLiteral("SELECT SITUACAO_APROVACAO FROM ") + QString::fromLatin1(kind.table)
                                   + QStringLiteral(" WHERE ") + QString::fromLatin1(kind.key) + QStringLiteral(" = ?1"))
                                      .toUtf8()
                                      .constData(),
                                  {key});
    if (rows.empty())
        throw EDatabaseError(QStringLiteral("ORA-20001: ") + routine + QStringLiteral(": item ") + QString::number(key)
                             + QStringLiteral(" não encontrado"));
    return rows.front().front().toString();
}

void registraHistorico(RoutineContext& context, const ItemKind& kind, qint64 key, const char* tipo)
{
    const QByteArray sql = QByteArrayLiteral("INSERT INTO \"ZELVA_FIN.TITULO_PAGAR_APROVACAO\" (ID_TITULO_PAGAR_APROVACAO, ")
                           + kind.historyKey
                           + QByteArrayLiteral(", TIPO, USUARIO, DATA) SELECT COALESCE(MAX(ID_TITULO_PAGAR_APROVACAO), 0) + 1, "
                                               "?1, ?2, ?3, ?4 FROM \"ZELVA_FIN.TITULO_PAGAR_APROVACAO\"");
    context.run(sql.constData(), {key, QString::fromLatin1(tipo), context.state().user, context.state().clock()});
}

void mudaSituacao(RoutineContext& context, const ItemKind& kind, qint64 key, const char* nova)
{
    const QByteArray sql = QByteArrayLiteral("UPDATE ") + kind.table + QByteArrayLiteral(" SET SITUACAO_APROVACAO = ?1 WHERE ")
                           + kind.key + QByteArrayLiteral(" = ?2");
    context.run(sql.constData(), {QString::fromLatin1(nova), key});
}

qint64 aprovacoes(RoutineContext& context, const ItemKind& kind, qint64 key)
{
    const QByteArray sql = QByteArrayLiteral("SELECT COUNT(*) FROM \"ZELVA_FIN.TITULO_PAGAR_APROVACAO\" WHERE TIPO = 'A' AND ")
                           + kind.historyKey + QByteArrayLiteral(" = ?1");
    return context.run(sql.constData(), {key}).front().front().toLongLong();
}

// ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO: the state changes of the four kinds
// of item and their history rows. Endorsing moves a pending item to 'V';
// each approval writes a row of its level, and the item is 'A' once the
// company's levels are all there; rejecting makes it 'R'. An item already
// approved or rejected is not endorsed again, and an approved one is not
// approved again.
void addPkgTituloPagarAprovacao(PackageRegistry& registry)
{
    const QString package = QString::fromLatin1(kPackage);
    for (const ItemKind& kind : kKinds) {
        const QString suffix = QString::fromLatin1(kind.suffix);

        const QString vistar = package + QStringLiteral(".VISTAR") + suffix;
        registry.add(vistar, false, [kind, vistar](RoutineContext& context, const QVariantList& args) {
            const qint64 key = argInteger(args, 0, vistar);
            const QString atual = situacao(context, kind, key, vistar);
            if (atual == QLatin1String("A") || atual == QLatin1String("R"))
                throw EDatabaseError(QStringLiteral("ORA-20002: ") + vistar + QStringLiteral(": item ") + QString::number(key)
                                     + QStringLiteral(" já foi ") + (atual == QLatin1String("A") ? QStringLiteral("aprovado")
                                                                                                   : QStringLiteral("reprovado")));
            registraHistorico(context, kind, key, "V");
            mudaSituacao(context, kind, key, "V");
            return QVariant();
        });

        const QString aprovar = package + QStringLiteral(".APROVAR") + suffix;
        registry.add(aprovar, false, [kind, aprovar](RoutineContext& context, const QVariantList& args) {
            const qint64 key = argInteger(args, 0, aprovar);
            if (situacao(context, kind, key, aprovar) == QLatin1String("A"))
                throw EDatabaseError(QStringLiteral("ORA-20003: ") + aprovar + QStringLiteral(": item ") + QString::number(key)
                                     + QStringLiteral(" já está aprovado"));
            registraHistorico(context, kind, key, "A");
            if (aprovacoes(context, kind, key) >= niveis(context, kind, key))
                mudaSituacao(context, kind, key, "A");
            return QVariant();
        });

        const QString naoAprovar = package + QStringLiteral(".NAO_APROVAR") + suffix;
        registry.add(naoAprovar, false, [kind, naoAprovar](RoutineContext& context, const QVariantList& args) {
            const qint64 key = argInteger(args, 0, naoAprovar);
            (void)situacao(context, kind, key, naoAprovar);
            registraHistorico(context, kind, key, "R");
            mudaSituacao(context, kind, key, "R");
            return QVariant();
        });
    }
}

const PackageRegistrar registrar(addPkgTituloPagarAprovacao);

}  // namespace
}  // namespace zelva::embedded
