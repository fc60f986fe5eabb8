#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.DESCRICAO_TITULO: the favoured name of a payable title, its
// customer's when it has one, else its supplier's; and the names the
// receivable screens show beside a title and an agent.
void addDescricaoTitulo(PackageRegistry& registry)
{
    const QString descricaoName = QStringLiteral("ZELVA_FIN.DESCRICAO_TITULO");
    registry.add(descricaoName, true, [descricaoName](RoutineContext& context, const QVariantList& args) {
        return context.value("SELECT NVL(C.NOME, F.RAZAO_SOCIAL) FROM ZELVA_FIN.TITULO_PAGAR T"
                             "  LEFT JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
                             "  LEFT JOIN ZELVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO",
                             {{"TITULO", argInteger(args, 0, descricaoName)}});
    });
    // ZELVA_FIN.DESCRICAO_TITULO_RECEBER: the name of a receivable title's
    // customer.
    const QString receberName = QStringLiteral("ZELVA_FIN.DESCRICAO_TITULO_RECEBER");
    registry.add(receberName, true, [receberName](RoutineContext& context, const QVariantList& args) {
        return context.value("SELECT C.NOME FROM ZELVA_FIN.TITULO_RECEBER T"
                             "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
                             " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO",
                             {{"TITULO", argInteger(args, 0, receberName)}});
    });
    // ZELVA_FIN.DESCRICAO_REPRESENTANTE: an agent's name; null for none.
    const QString representanteName = QStringLiteral("ZELVA_FIN.DESCRICAO_REPRESENTANTE");
    registry.add(representanteName, true, [](RoutineContext& context, const QVariantList& args) {
        if (args.isEmpty() || args.front().isNull())
            return QVariant();
        return context.value("SELECT RAZAO_SOCIAL FROM ZELVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :REPRESENTANTE",
                             {{"REPRESENTANTE", args.front()}});
    });
}

const PackageRegistrar registrar(addDescricaoTitulo);

}  // namespace
}  // namespace zelva::embedded
