#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPackage = "ZELVA_FIS.PKG_INCONSISTENCIA_CONTABIL";

// ZELVA_FIS.PKG_INCONSISTENCIA_CONTABIL: the online accounting posting keeps
// what it could not post in the package's memory (rows of CODIGO_EMPRESA,
// DATA as a day number, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO), because
// the posting's own failure rolls its transaction back. These two routines
// are all its callers see of it.
void addPkgInconsistenciaContabil(PackageRegistry& registry)
{
    const QString package = QString::fromLatin1(kPackage);

    // Writes the kept rows to ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO under
    // the session's user; the memory stays until zera_inconsistencia.
    registry.add(package + QStringLiteral(".GRAVA_INCONSISTENCIA"), false, [package](RoutineContext& context, const QVariantList&) {
        const QList<QVariantList> rows = context.state().packageRows.value(package);
        for (const QVariantList& row : rows)
            context.execute("INSERT INTO ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO"
                            " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, USUARIO)"
                            " VALUES (:EMPRESA, :DATA, :CHAVE, :ESPECIE, :DOCUMENTO, :DESCRICAO, USER)",
                            {{"EMPRESA", row.value(0)},
                             {"DATA", row.value(1)},
                             {"CHAVE", row.value(2)},
                             {"ESPECIE", row.value(3)},
                             {"DOCUMENTO", row.value(4)},
                             {"DESCRICAO", row.value(5)}});
        return QVariant();
    });

    registry.add(package + QStringLiteral(".ZERA_INCONSISTENCIA"), false, [package](RoutineContext& context, const QVariantList&) {
        context.state().packageRows.remove(package);
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgInconsistenciaContabil);

}  // namespace
}  // namespace zelva::embedded
