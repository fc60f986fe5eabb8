#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_PDV.DATAVIGENCIANOTATECNICA (technical note, company, model,
// version, environment): the day the authority's technical note comes into
// force for them, from ZELVA_PDV.NOTA_TECNICA_VIGENCIA; null when none is
// recorded, which the callers read as "not in force". The environment is
// its first letter ("P" production, "H" homologation).
void addDataVigencia(PackageRegistry& registry)
{
    const QString nome = QStringLiteral("ZELVA_PDV.DATAVIGENCIANOTATECNICA");
    registry.add(nome, true, [nome](RoutineContext& context, const QVariantList& args) {
        if (args.size() < 5)
            return QVariant();
        bool versaoOk = false;
        const double versao = args.at(3).toDouble(&versaoOk);
        if (!versaoOk)
            return QVariant();
        const auto rows = context.run(
            "SELECT DATA_INICIO FROM \"ZELVA_PDV.NOTA_TECNICA_VIGENCIA\""
            " WHERE CODIGO_TECNICO = ?1 AND CODIGO_EMPRESA = ?2 AND MODELO_DOCUMENTO = ?3"
            "   AND ABS(VERSAO - ?4) < 0.00001 AND AMBIENTE = ?5",
            {argText(args, 0), argInteger(args, 1, nome), argText(args, 2), versao, argText(args, 4).left(1).toUpper()});
        return rows.empty() ? QVariant() : rows.front().front();
    });
}

const PackageRegistrar registrar(addDataVigencia);

}  // namespace
}  // namespace zelva::embedded
