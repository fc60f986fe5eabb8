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
        return context.value("SELECT DATA_INICIO FROM ZELVA_PDV.NOTA_TECNICA_VIGENCIA"
                             " WHERE CODIGO_TECNICO = :NOTA AND CODIGO_EMPRESA = :EMPRESA AND MODELO_DOCUMENTO = :MODELO"
                             "   AND ABS(VERSAO - :VERSAO) < 0.00001 AND AMBIENTE = :AMBIENTE",
                             {{"NOTA", argText(args, 0)},
                              {"EMPRESA", argInteger(args, 1, nome)},
                              {"MODELO", argText(args, 2)},
                              {"VERSAO", versao},
                              {"AMBIENTE", argText(args, 4).left(1).toUpper()}});
    });
}

const PackageRegistrar registrar(addDataVigencia);

}  // namespace
}  // namespace zelva::embedded
