#include <cmath>

#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPackage = "ZELVA_FIN.PKG_TITULO_PAGAR";

// Amounts are summed in cents, as the database's NUMBER would keep them.
qint64 centavos(const QVariant& value) { return value.isNull() ? 0 : qint64(std::llround(value.toDouble() * 100.0)); }
double reais(qint64 cents) { return double(cents) / 100.0; }

// A date argument: a day number; null is the session's today.
double dia(RoutineContext& context, const QVariantList& args, int index)
{
    if (index < args.size() && !args[index].isNull())
        return std::floor(args[index].toDouble());
    return std::floor(context.state().clock());
}

// What was paid on the title up to the end of the day.
qint64 liquidado(RoutineContext& context, qint64 key, double ate)
{
    const auto rows = context.run("SELECT SUM(VALOR) FROM \"ZELVA_FIN.PAGAMENTO_TITULO\" "
                                  "WHERE SEQUENCIAL_TITULO_PAGAR = ?1 AND DATA < ?2",
                                  {key, ate + 1.0});
    return centavos(rows.front().front());
}

// ZELVA_FIN.PKG_TITULO_PAGAR: the amounts of a payable title on a date.
// VALOR_ABERTO is its value less what was paid; VALOR_ATUALIZADO adds the
// expenses and, once due, the fine and the daily interest, and takes off the
// abatement and, up to its date, the discount; a title paid in full is 0.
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
        const auto rows = context.run("SELECT VALOR_TITULO FROM \"ZELVA_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = ?1", {key});
        if (rows.empty())
            return QVariant();
        return QVariant(reais(centavos(rows.front()[0]) - liquidado(context, key, dia(context, args, 1))));
    });

    const QString atualizadoName = package + QStringLiteral(".VALOR_ATUALIZADO");
    registry.add(atualizadoName, true, [atualizadoName](RoutineContext& context, const QVariantList& args) {
        const qint64 key = argInteger(args, 0, atualizadoName);
        const double hoje = dia(context, args, 1);
        const auto rows = context.run("SELECT VALOR_TITULO, DESPESAS, ABATIMENTO, MULTA, MORA_DIARIA, DESCONTO, "
                                      "DATA_DESCONTO, DATA_VENCIMENTO FROM \"ZELVA_FIN.TITULO_PAGAR\" "
                                      "WHERE SEQUENCIAL_TITULO_PAGAR = ?1",
                                      {key});
        if (rows.empty())
            return QVariant();
        const QVariantList& t = rows.front();
        const qint64 aberto = centavos(t[0]) - liquidado(context, key, hoje);
        if (aberto <= 0)
            return QVariant(0.0);
        qint64 valor = aberto + centavos(t[1]) - centavos(t[2]);
        if (!t[7].isNull() && hoje > std::floor(t[7].toDouble())) {
            const auto diasAtraso = qint64(hoje - std::floor(t[7].toDouble()));
            valor += centavos(t[3]) + centavos(t[4]) * diasAtraso;
        }
        if (!t[6].isNull() && hoje <= std::floor(t[6].toDouble()))
            valor -= centavos(t[5]);
        return QVariant(reais(std::max<qint64>(valor, 0)));
    });

    // The commitments the title's cost rows carry, their descriptions joined.
    const QString empenhoName = package + QStringLiteral(".NOME_EMPENHO");
    registry.add(empenhoName, true, [empenhoName](RoutineContext& context, const QVariantList& args) {
        const auto rows = context.run("SELECT DISTINCT E.DESCRICAO FROM \"ZELVA_FIN.CUSTO_TITULO_PAGAR\" C "
                                      "JOIN \"ZELVA_GER.EMPENHO\" E ON E.ID_EMPENHO = C.ID_EMPENHO "
                                      "WHERE C.SEQUENCIAL_TITULO_PAGAR = ?1 ORDER BY E.DESCRICAO",
                                      {argInteger(args, 0, empenhoName)});
        QStringList nomes;
        for (const QVariantList& row : rows)
            nomes.append(row.front().toString());
        return nomes.isEmpty() ? QVariant() : QVariant(nomes.join(QStringLiteral(", ")));
    });
}

const PackageRegistrar registrar(addPkgTituloPagar);

}  // namespace
}  // namespace zelva::embedded
