#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_NFE.DESCRICAO_SITUACAO (letter): the name the fiscal screens show
// for a document's situation letter; null for a letter the system does not
// use.
void addDescricaoSituacao(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_NFE.DESCRICAO_SITUACAO"), true, [](RoutineContext&, const QVariantList& args) {
        static const QHash<QString, QString> nomes{
            {QStringLiteral("D"), QStringLiteral("Digitação")},     {QStringLiteral("P"), QStringLiteral("Processamento")},
            {QStringLiteral("A"), QStringLiteral("Autorizada")},    {QStringLiteral("C"), QStringLiteral("Cancelada")},
            {QStringLiteral("G"), QStringLiteral("Denegada")},      {QStringLiteral("E"), QStringLiteral("Encerrada")},
            {QStringLiteral("X"), QStringLiteral("Consumo Indevido")},
        };
        const auto nome = nomes.constFind(argText(args, 0).trimmed().toUpper());
        return nome == nomes.constEnd() ? QVariant() : QVariant(*nome);
    });
    // ZELVA_NFE.DESCRICAO_FORMA_EMISSAO (code): the authority's emission
    // types by name; null for a code it does not have.
    registry.add(QStringLiteral("ZELVA_NFE.DESCRICAO_FORMA_EMISSAO"), true, [](RoutineContext&, const QVariantList& args) {
        static const QHash<QString, QString> formas{
            {QStringLiteral("1"), QStringLiteral("Normal")}, {QStringLiteral("3"), QStringLiteral("SCAN")},
            {QStringLiteral("4"), QStringLiteral("EPEC")},   {QStringLiteral("5"), QStringLiteral("FS-DA")},
            {QStringLiteral("6"), QStringLiteral("SVC-AN")}, {QStringLiteral("7"), QStringLiteral("SVC-RS")},
            {QStringLiteral("8"), QStringLiteral("SVC-SP")},
        };
        const auto forma = formas.constFind(argText(args, 0).trimmed());
        return forma == formas.constEnd() ? QVariant() : QVariant(*forma);
    });
}

const PackageRegistrar registrar(addDescricaoSituacao);

}  // namespace
}  // namespace zelva::embedded
