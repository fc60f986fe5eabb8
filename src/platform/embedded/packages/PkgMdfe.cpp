#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// A name by its code; null for a code the manifest does not take.
QVariant nomePorCodigo(const QHash<QString, QString>& nomes, const QVariantList& args)
{
    const auto nome = nomes.constFind(argText(args, 0).trimmed().toUpper());
    return nome == nomes.constEnd() ? QVariant() : QVariant(*nome);
}

void addPkgMdfe(PackageRegistry& registry)
{
    // ZELVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(letter): the name the manager's
    // list shows for a manifest's situation.
    registry.add(QStringLiteral("ZELVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO"), true,
                 [](RoutineContext&, const QVariantList& args) {
                     static const QHash<QString, QString> nomes{
                         {QStringLiteral("D"), QStringLiteral("Digitação")},
                         {QStringLiteral("P"), QStringLiteral("Processamento")},
                         {QStringLiteral("A"), QStringLiteral("Autorizada")},
                         {QStringLiteral("C"), QStringLiteral("Cancelada")},
                         {QStringLiteral("G"), QStringLiteral("Denegada")},
                         {QStringLiteral("E"), QStringLiteral("Encerrada")},
                     };
                     return nomePorCodigo(nomes, args);
                 });
    // ZELVA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(code): 1 normal, 2
    // contingency.
    registry.add(QStringLiteral("ZELVA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO"), true,
                 [](RoutineContext&, const QVariantList& args) {
                     static const QHash<QString, QString> nomes{
                         {QStringLiteral("1"), QStringLiteral("Normal")},
                         {QStringLiteral("2"), QStringLiteral("Contingência")},
                     };
                     return nomePorCodigo(nomes, args);
                 });
    // ZELVA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE(code): 1 a transport
    // service provider, 2 a carrier of its own cargo, 3 a provider issuing
    // for a CT-e in its own name.
    registry.add(
        QStringLiteral("ZELVA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE"), true,
        [](RoutineContext&, const QVariantList& args) {
            static const QHash<QString, QString> nomes{
                {QStringLiteral("1"), QStringLiteral("Prestador de serviço de transporte")},
                {QStringLiteral("2"), QStringLiteral("Transportador de carga própria")},
                {QStringLiteral("3"), QStringLiteral("Prestador de serviço de transporte com CT-e globalizado")},
            };
            return nomePorCodigo(nomes, args);
        });
}

const PackageRegistrar registrarMdfe(addPkgMdfe);

}  // namespace
}  // namespace zelva::embedded
