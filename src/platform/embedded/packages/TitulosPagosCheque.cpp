#include <QStringList>

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.F_TITULOS_PAGOS_CHEQUE: the titles a bank movement pays, their
// numbers joined by ", " in the order of their keys; null when it pays none.
void addTitulosPagosCheque(PackageRegistry& registry)
{
    const QString name = QStringLiteral("ZELVA_FIN.F_TITULOS_PAGOS_CHEQUE");
    registry.add(name, true, [name](RoutineContext& context, const QVariantList& args) {
        const auto rows = context.select("SELECT T.NUMERO_TITULO FROM ZELVA_FIN.PAGAMENTO_TITULO P"
                                         "  JOIN ZELVA_FIN.TITULO_PAGAR T"
                                         "    ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"
                                         " WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO"
                                         " ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
                                         {{"MOVIMENTO", argInteger(args, 0, name)}});
        QStringList numeros;
        for (const auto& row : rows)
            numeros << row.front().toString();
        return numeros.isEmpty() ? QVariant() : QVariant(numeros.join(QStringLiteral(", ")));
    });
}

const PackageRegistrar registrar(addTitulosPagosCheque);

}  // namespace
}  // namespace zelva::embedded
