/*
 * Registers the endorse, approve and reject routines for each kind of item in one table, so that a
 * single set of helpers serves them. A call first reads the item's current state, which also
 * proves that the item exists, then writes a history row, and only then changes the state column.
 * Approval alone goes further: it counts the history rows and compares them with the number of
 * levels of the item's company. The tables hold the state between calls; nothing is kept in
 * memory.
 */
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
    const char* table;
    const char* key;
    // Column of TITULO_PAGAR_APROVACAO that receives the key. It equals the item's own key column
    // in each row of kKinds, but the two are used against different tables.
    const char* historyKey;
    const char* companySql;  // :CHAVE the key
};

// These texts are concatenated into SQL as identifiers, so they must stay constants of the
// program; key values go through binds instead.
const ItemKind kKinds[] = {
    {"", "ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR",
     "SELECT CODIGO_EMPRESA FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"},
    {"_MOVIMENTO", "ZELVA_FIN.MOVIMENTO_BANCARIO", "SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_MOVIMENTO_BANCARIO",
     "SELECT C.CODIGO_EMPRESA FROM ZELVA_FIN.MOVIMENTO_BANCARIO M JOIN ZELVA_FIN.CONTA_CORRENTE C"
     "    ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE"},
    {"_INSTRUCAO", "ZELVA_FIN.INSTRUCAO_TITULO", "SEQUENCIAL_INSTRUCAO_RECEBER", "SEQUENCIAL_INSTRUCAO_RECEBER",
     "SELECT R.CODIGO_EMPRESA FROM ZELVA_FIN.INSTRUCAO_TITULO I JOIN ZELVA_FIN.TITULO_RECEBER R"
     "    ON R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER WHERE I.SEQUENCIAL_INSTRUCAO_RECEBER = :CHAVE"},
    {"_OCORRENCIA", "ZELVA_FIN.HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA",
     "SELECT T.CODIGO_EMPRESA FROM ZELVA_FIN.HISTORICO_OCORRENCIA H JOIN ZELVA_FIN.TITULO_PAGAR T"
     "    ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR WHERE H.ID_HISTORICO_OCORRENCIA = :CHAVE"},
};

QString latin1(const char* text) { return QString::fromLatin1(text); }

// The approval levels of the item's company (1 to 3; 1 when not set).
qint64 niveis(RoutineContext& context, const ItemKind& kind, qint64 key)
{
    // An item whose joins find no company row, such as a movement without a matching account,
    // falls back to one level.
    const auto empresa = context.select(latin1(kind.companySql), {{"CHAVE", key}});
    if (empresa.empty())
        return 1;
    const QVariant niveis = context.value("SELECT QTDE_APROVACAO_FINANCEIRA FROM ZELVA_FIN.PARAMETROS"
                                          " WHERE CODIGO_EMPRESA = :EMPRESA",
                                          {{"EMPRESA", empresa.front().front()}});
    if (niveis.isNull())
        return 1;
    // Keeps a stored value within the range: 0 becomes 1 and 5 becomes 3, so at least one approval
    // is needed.
    return std::clamp<qint64>(niveis.toLongLong(), 1, 3);
}

// Returns the item's state and throws when the key has no row, so callers run it before any write.
// A null state comes back as an empty string, which matches neither 'A' nor 'R' and so passes as
// pending.
QString situacao(RoutineContext& context, const ItemKind& kind, qint64 key, const QString& routine)
{
    const auto rows = context.select(QStringLiteral("SELECT SITUACAO_APROVACAO FROM ") + latin1(kind.table)
                                         + QStringLiteral(" WHERE ") + latin1(kind.key) + QStringLiteral(" = :CHAVE"),
                                     {{"CHAVE", key}});
    if (rows.empty())
        throw EDatabaseError(QStringLiteral("ORA-20001: ") + routine + QStringLiteral(": item ") + QString::number(key)
                             + QStringLiteral(" não encontrado"));
    return rows.front().front().toString();
}

// The four kinds share this history table, and a row fills only the column of its own kind. MAX
// without GROUP BY yields one row even from an empty table, so the first id is 1.
void registraHistorico(RoutineContext& context, const ItemKind& kind, qint64 key, const char* tipo)
{
    context.execute(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, ")
                        + latin1(kind.historyKey)
                        + QStringLiteral(", TIPO, USUARIO, DATA)"
                                         " SELECT NVL(MAX(ID_TITULO_PAGAR_APROVACAO), 0) + 1, :CHAVE, :TIPO, USER, SYSDATE"
                                         "   FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO"),
                    {{"CHAVE", key}, {"TIPO", latin1(tipo)}});
}

// Updates without looking at the present state; the callers decide beforehand whether the change
// is allowed.
void mudaSituacao(RoutineContext& context, const ItemKind& kind, qint64 key, const char* nova)
{
    context.execute(QStringLiteral("UPDATE ") + latin1(kind.table) + QStringLiteral(" SET SITUACAO_APROVACAO = :SITUACAO WHERE ")
                        + latin1(kind.key) + QStringLiteral(" = :CHAVE"),
                    {{"SITUACAO", latin1(nova)}, {"CHAVE", key}});
}

// Counts 'A' rows only, so endorsements and rejections in the history don't add to the approvals.
qint64 aprovacoes(RoutineContext& context, const ItemKind& kind, qint64 key)
{
    return context
        .value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO WHERE TIPO = 'A' AND ")
                   + latin1(kind.historyKey) + QStringLiteral(" = :CHAVE"),
               {{"CHAVE", key}})
        .toLongLong();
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
    // Each kind gets three routines, told apart by the suffix: VISTAR for titles, VISTAR_MOVIMENTO
    // for bank movements.
    for (const ItemKind& kind : kKinds) {
        const QString suffix = QString::fromLatin1(kind.suffix);

        const QString vistar = package + QStringLiteral(".VISTAR") + suffix;
        registry.add(vistar, false, [kind, vistar](RoutineContext& context, const QVariantList& args) {
            const qint64 key = argInteger(args, 0, vistar);
            const QString atual = situacao(context, kind, key, vistar);
            // A state of 'V' gets through, so endorsing again adds another history row and leaves
            // the state as it was.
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
            // Only 'A' stops an approval; a prior endorsement is not required.
            if (situacao(context, kind, key, aprovar) == QLatin1String("A"))
                throw EDatabaseError(QStringLiteral("ORA-20003: ") + aprovar + QStringLiteral(": item ") + QString::number(key)
                                     + QStringLiteral(" já está aprovado"));
            // The row must be written before the count below, which has to include this approval.
            registraHistorico(context, kind, key, "A");
            // With two levels, the first approval gives 1 >= 2 and leaves the state alone; the
            // second gives 2 >= 2 and sets 'A'. Using >= also covers a company whose number of
            // levels was lowered in the meantime.
            if (aprovacoes(context, kind, key) >= niveis(context, kind, key))
                mudaSituacao(context, kind, key, "A");
            return QVariant();
        });

        const QString naoAprovar = package + QStringLiteral(".NAO_APROVAR") + suffix;
        registry.add(naoAprovar, false, [kind, naoAprovar](RoutineContext& context, const QVariantList& args) {
            // The state read next is discarded; that call is there for its exception when the item
            // doesn't exist.
            const qint64 key = argInteger(args, 0, naoAprovar);
            (void)situacao(context, kind, key, naoAprovar);
            // One rejection is enough whatever the number of levels, so nothing is counted here.
            registraHistorico(context, kind, key, "R");
            mudaSituacao(context, kind, key, "R");
            return QVariant();
        });
    }
}

const PackageRegistrar registrar(addPkgTituloPagarAprovacao);

}  // namespace
}  // namespace zelva::embedded
