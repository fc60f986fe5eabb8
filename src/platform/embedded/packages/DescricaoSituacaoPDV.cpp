#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_PDV.DESCRICAO_SITUACAO (letter): the name the point of sale shows
// for a coupon's situation; null for a letter it does not use.
void addDescricaoSituacaoPDV(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_PDV.DESCRICAO_SITUACAO"), true, [](RoutineContext&, const QVariantList& args) {
        static const QHash<QString, QString> nomes{
            {QStringLiteral("D"), QStringLiteral("Digitação")},
            {QStringLiteral("P"), QStringLiteral("Processamento")},
            {QStringLiteral("A"), QStringLiteral("Autorizada")},
            {QStringLiteral("C"), QStringLiteral("Cancelada")},
            {QStringLiteral("G"), QStringLiteral("Denegada")},
            {QStringLiteral("R"), QStringLiteral("Em Digitação")},
            {QStringLiteral("I"), QStringLiteral("Inutilizada")},
        };
        const auto nome = nomes.constFind(argText(args, 0).trimmed().toUpper());
        return nome == nomes.constEnd() ? QVariant() : QVariant(*nome);
    });
}

const PackageRegistrar registrar(addDescricaoSituacaoPDV);

}  // namespace
}  // namespace zelva::embedded
