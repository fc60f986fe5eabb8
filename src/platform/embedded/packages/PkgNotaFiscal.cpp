#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPackageNotaFiscal = "ZELVA_NFE.PKG_NOTA_FISCAL";

QString rotinaNotaFiscal(const char* nome)
{
    return QString::fromLatin1(kPackageNotaFiscal) + u'.' + QString::fromLatin1(nome);
}

// ZELVA_NFE.PKG_NOTA_FISCAL, as far as the e-document managers call it:
// - VALIDAREGRATRANSPORTADORA(id_nota): the note's carrier may carry it;
//   a carrier blocked for NF-e (BLOQUEADA_NFE = 1) raises ORA-20501;
// - DENEGAR_NFE_FACADE(id_nota): the authority denied the note: "G";
// - SETARFORMAEMISSAO(id_nota, forma, motivo): the note's emission type and
//   the reason of its contingency;
// - CANCELAR_NFE(id_nota, reimprime, justificativa, data, motivo,
//   recepcao, pedido_destino): the note's cancellation on the database's
//   side (its justification and date), before or after the authority's.
void addPkgNotaFiscal(PackageRegistry& registry)
{
    const QString valida = rotinaNotaFiscal("VALIDAREGRATRANSPORTADORA");
    registry.add(valida, false, [valida](RoutineContext& context, const QVariantList& args) {
        const auto linhas = context.select(
            "SELECT T.RAZAO_SOCIAL FROM ZELVA_NFE.NOTA_FISCAL N"
            "  JOIN ZELVA_VEN.TRANSPORTADORA T"
            "    ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA"
            " WHERE N.ID_NOTA_FISCAL = :ID AND NVL(T.BLOQUEADA_NFE, 0) = 1",
            {{"ID", argInteger(args, 0, valida)}});
        if (!linhas.empty())
            throw EDatabaseError(
                QStringLiteral("ORA-20501: A transportadora %1 está bloqueada para o transporte de NF-e.")
                    .arg(linhas.front()[0].toString()));
        return QVariant();
    });
    const QString denega = rotinaNotaFiscal("DENEGAR_NFE_FACADE");
    registry.add(denega, false, [denega](RoutineContext& context, const QVariantList& args) {
        context.execute("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = :ID",
                        {{"ID", argInteger(args, 0, denega)}});
        return QVariant();
    });
    const QString forma = rotinaNotaFiscal("SETARFORMAEMISSAO");
    registry.add(forma, false, [forma](RoutineContext& context, const QVariantList& args) {
        context.execute(
            "UPDATE ZELVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = :FORMA, MOTIVO_CONTINGENCIA = :MOTIVO"
            " WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", argInteger(args, 0, forma)}, {"FORMA", argInteger(args, 1, forma)}, {"MOTIVO", argText(args, 2)}});
        return QVariant();
    });
    const QString cancela = rotinaNotaFiscal("CANCELAR_NFE");
    registry.add(cancela, false, [cancela](RoutineContext& context, const QVariantList& args) {
        const qint64 id = argInteger(args, 0, cancela);
        if (context.select("SELECT 1 FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", id}}).empty())
            throw EDatabaseError(QStringLiteral("ORA-20502: A nota %1 não existe.").arg(id));
        context.execute(
            "UPDATE ZELVA_NFE.NOTA_FISCAL SET JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,"
            "       DATA_CANCELAMENTO = :DATA WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", id}, {"JUSTIFICATIVA", argText(args, 2)}, {"DATA", args.value(3)}});
        return QVariant();
    });
}

const PackageRegistrar registrarNotaFiscal(addPkgNotaFiscal);

}  // namespace
}  // namespace zelva::embedded
