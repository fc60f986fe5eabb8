#include <algorithm>
#include <cmath>
#include <limits>

#include <QStringList>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Rateio.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPackage = "ZELVA_FIN.PKG_TITULO_PAGAR";

// Amounts are summed in cents, as the database's NUMBER would keep them.
double reais(qint64 cents) { return double(cents) / 100.0; }

// A date argument: a day number; null is the session's today.
double dia(RoutineContext& context, const QVariantList& args, int index)
{
    if (index < args.size() && !args[index].isNull())
        return std::floor(args[index].toDouble());
    return std::floor(context.state().clock());
}

// What was paid on the title up to the end of the day, through a bank
// movement or an invoice settlement.
qint64 liquidado(RoutineContext& context, qint64 key, double ate)
{
    return Centavos(context.value("SELECT (SELECT NVL(SUM(VALOR), 0) FROM ZELVA_FIN.PAGAMENTO_TITULO"
                                  "          WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND DATA < :ATE)"
                                  "     + (SELECT NVL(SUM(VALOR), 0) FROM ZELVA_FIN.PAGAMENTO_FATURA"
                                  "          WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND DATA < :ATE)"
                                  "  FROM DUAL",
                                  {{"TITULO", key}, {"ATE", ate + 1.0}}));
}

// The marked titles of a receipt (key 0 of ZELVA.CLAUSULA_IN) of one payee
// (the customer when the title has one, else the supplier), in due-date
// order: with a date, only those with a settlement that pays them on that
// day; with a company or a settled flag (1 settled, 0 open), only those.
std::vector<QVariantList> titulosDoRecibo(RoutineContext& context, const QVariantList& args, const char* coluna)
{
    const QString sql = QStringLiteral(
        "SELECT T.%1 FROM ZELVA_FIN.TITULO_PAGAR T"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0)"
        "   AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :FAVORECIDO"
        "   AND (:DATA IS NULL OR EXISTS (SELECT 1 FROM ZELVA_FIN.PAGAMENTO_TITULO P"
        "          JOIN ZELVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"
        "         WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')"
        "           AND P.DATA >= TRUNC(:DATA) AND P.DATA < TRUNC(:DATA) + 1"
        "        UNION ALL SELECT 1 FROM ZELVA_FIN.PAGAMENTO_FATURA P"
        "          JOIN ZELVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"
        "         WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')"
        "           AND P.DATA >= TRUNC(:DATA) AND P.DATA < TRUNC(:DATA) + 1))"
        "   AND (:EMPRESA IS NULL OR T.CODIGO_EMPRESA = :EMPRESA)"
        "   AND (:QUITADO IS NULL OR (:QUITADO = 1 AND T.DATA_BAIXA IS NOT NULL)"
        "        OR (:QUITADO <> 1 AND T.DATA_BAIXA IS NULL))"
        " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR")
                            .arg(QLatin1String(coluna));
    return context.select(sql, {{"FAVORECIDO", args.value(0)},
                                {"DATA", args.value(1)},
                                {"EMPRESA", args.value(2)},
                                {"QUITADO", args.value(3)}});
}

// The texts of a column of those titles joined, dates as dd/mm/yyyy; null
// with none.
QVariant juntaTitulos(RoutineContext& context, const QVariantList& args, const char* coluna, bool data,
                      const QString& separador)
{
    QStringList textos;
    for (const QVariantList& row : titulosDoRecibo(context, args, coluna)) {
        const QVariant& valor = row.front();
        if (valor.isNull() || valor.toString().trimmed().isEmpty())
            continue;
        textos.append(data ? DateToStr(std::floor(valor.toDouble())) : valor.toString().trimmed());
    }
    return textos.isEmpty() ? QVariant() : QVariant(textos.join(separador));
}

// ZELVA_FIN.PKG_TITULO_PAGAR: the amounts of a payable title on a date.
// VALOR_ABERTO is its value less what was paid, never below 0 (interest
// and fines paid on top leave nothing open); VALOR_ATUALIZADO adds the
// expenses and, once due, the fine and the daily interest, and takes off the
// abatement and, up to its date, the discount; a title paid in full is 0.
// VALOR_PAGO is all that was ever paid on it. The CONCATENA functions give
// a receipt's joined texts (payee, date, company, settled flag: see
// titulosDoRecibo).
void addPkgTituloPagar(PackageRegistry& registry)
{
    const QString package = QString::fromLatin1(kPackage);

    const QString liquidadoName = package + QStringLiteral(".VALOR_LIQUIDADO");
    registry.add(liquidadoName, true, [liquidadoName](RoutineContext& context, const QVariantList& args) {
        return QVariant(reais(liquidado(context, argInteger(args, 0, liquidadoName), dia(context, args, 1))));
    });

    const QString abertoName = package + QStringLiteral(".VALOR_ABERTO");
    registry.add(abertoName, true, [abertoName](RoutineContext& context, const QVariantList& args) {
        const qint64 key = argInteger(args, 0, abertoName);
        const auto rows = context.select("SELECT VALOR_TITULO FROM ZELVA_FIN.TITULO_PAGAR"
                                         " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                                         {{"TITULO", key}});
        if (rows.empty())
            return QVariant();
        return QVariant(reais(std::max<qint64>(Centavos(rows.front()[0]) - liquidado(context, key, dia(context, args, 1)), 0)));
    });

    const QString atualizadoName = package + QStringLiteral(".VALOR_ATUALIZADO");
    registry.add(atualizadoName, true, [atualizadoName](RoutineContext& context, const QVariantList& args) {
        const qint64 key = argInteger(args, 0, atualizadoName);
        const double hoje = dia(context, args, 1);
        const auto rows = context.select("SELECT VALOR_TITULO, DESPESAS, ABATIMENTO, MULTA, MORA_DIARIA, DESCONTO,"
                                         "       DATA_DESCONTO, DATA_VENCIMENTO"
                                         "  FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                                         {{"TITULO", key}});
        if (rows.empty())
            return QVariant();
        const QVariantList& t = rows.front();
        const qint64 aberto = Centavos(t[0]) - liquidado(context, key, hoje);
        if (aberto <= 0)
            return QVariant(0.0);
        qint64 valor = aberto + Centavos(t[1]) - Centavos(t[2]);
        if (!t[7].isNull() && hoje > std::floor(t[7].toDouble())) {
            const auto diasAtraso = qint64(hoje - std::floor(t[7].toDouble()));
            valor += Centavos(t[3]) + Centavos(t[4]) * diasAtraso;
        }
        if (!t[6].isNull() && hoje <= std::floor(t[6].toDouble()))
            valor -= Centavos(t[5]);
        return QVariant(reais(std::max<qint64>(valor, 0)));
    });

    const QString pagoName = package + QStringLiteral(".VALOR_PAGO");
    registry.add(pagoName, true, [pagoName](RoutineContext& context, const QVariantList& args) {
        return QVariant(reais(liquidado(context, argInteger(args, 0, pagoName), std::numeric_limits<double>::infinity())));
    });

    const struct {
        const char* nome;
        const char* coluna;
        bool data;
        const char* separador;
    } juncoes[] = {
        {"CONCATENA_NUMERO_TITULO", "NUMERO_TITULO", false, ", "},
        {"CONCATENA_DATA_EMISSAO", "DATA_EMISSAO", true, ", "},
        {"CONCATENA_DATA_VENCIMENTO", "DATA_VENCIMENTO", true, ", "},
        {"CONCATENA_OBS_TITULO_RECIBO", "OBSERVACAO", false, "; "},
    };
    for (const auto& juncao : juncoes)
        registry.add(package + QLatin1Char('.') + QLatin1String(juncao.nome), true,
                     [juncao](RoutineContext& context, const QVariantList& args) {
                         return juntaTitulos(context, args, juncao.coluna, juncao.data, QString::fromLatin1(juncao.separador));
                     });

    // The commitments the title's cost rows carry, their descriptions joined.
    const QString empenhoName = package + QStringLiteral(".NOME_EMPENHO");
    registry.add(empenhoName, true, [empenhoName](RoutineContext& context, const QVariantList& args) {
        const auto rows = context.select("SELECT DISTINCT E.DESCRICAO FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C"
                                         "  JOIN ZELVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"
                                         " WHERE C.SEQUENCIAL_TITULO_PAGAR = :TITULO ORDER BY E.DESCRICAO",
                                         {{"TITULO", argInteger(args, 0, empenhoName)}});
        QStringList nomes;
        for (const QVariantList& row : rows)
            nomes.append(row.front().toString());
        return nomes.isEmpty() ? QVariant() : QVariant(nomes.join(QStringLiteral(", ")));
    });

    // LIBERACAOVENCIMENTOPAGAR(empresa, fornecedor, numero, usuario, vencimento):
    // 1 when a due date shorter than the minimum term was released for the
    // user (ZELVA_FIN.LIBERACAO_VENCIMENTO_PAGAR, the same day), 0 when not.
    registry.add(package + QStringLiteral(".LIBERACAOVENCIMENTOPAGAR"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     const QVariant liberacoes = context.value(
                         "SELECT COUNT(*) FROM ZELVA_FIN.LIBERACAO_VENCIMENTO_PAGAR"
                         " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_FORNECEDOR = :FORNECEDOR AND NUMERO_TITULO = :NUMERO"
                         "   AND UPPER(USUARIO_LIBERADO) = UPPER(:USUARIO) AND TRUNC(DATA_VENCIMENTO) = TRUNC(:VENCIMENTO)",
                         {{"EMPRESA", args.value(0)},
                          {"FORNECEDOR", args.value(1)},
                          {"NUMERO", args.value(2)},
                          {"USUARIO", args.value(3)},
                          {"VENCIMENTO", args.value(4)}});
                     return QVariant(qint64(liberacoes.toLongLong() > 0 ? 1 : 0));
                 });
}

const PackageRegistrar registrar(addPkgTituloPagar);

}  // namespace
}  // namespace zelva::embedded
