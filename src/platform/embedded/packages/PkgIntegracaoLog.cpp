#include "platform/core/CallLogText.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(p_id_integracao_recurso,
// p_identificador, p_chave, p_situacao, p_jsonenvio, p_jsonretorno,
// p_mensagemretorno, p_resolve_pendencia, p_id_morvenixapi_contingencia):
// one row of the outside services' call log at the server's clock, the
// reply and the message cut as every writer of the log cuts them. It
// commits nothing: the row joins the caller's transaction. The contingency
// id names a row of a queue this installation does not keep.
void addPkgIntegracaoLog(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     const auto cortado = [&](int i) {
                         return args.value(i).isNull() ? QVariant()
                                                       : QVariant(CortaRetornoLog(args.value(i).toString()));
                     };
                     context.execute(
                         "INSERT INTO ZELVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO,"
                         "  TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO,"
                         "  MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)"
                         " VALUES (ZELVA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, :RECURSO, SYSDATE, :IDENTIFICADOR,"
                         "         :CHAVE, :SITUACAO, :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM, :RESOLVE)",
                         {{"RECURSO", args.value(0)},
                          {"IDENTIFICADOR", args.value(1)},
                          {"CHAVE", args.value(2)},
                          {"SITUACAO", args.value(3)},
                          {"JSON_ENVIO", args.value(4)},
                          {"JSON_RETORNO", cortado(5)},
                          {"MENSAGEM", cortado(6)},
                          {"RESOLVE", args.value(7)}});
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgIntegracaoLog);

}  // namespace
}  // namespace zelva::embedded
