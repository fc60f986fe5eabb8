#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(p_sequencial_titulo_receber,
// p_json, p_json_retorno, p_resultado, p_mensagem): one row of the history
// of the calls made to the boleto-registration service, under the session's
// user and the server's clock. The screens may only read the history: the
// package writes it with its definer's rights.
void addPkgHistoricoPlugBoleto(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     context.execute("INSERT INTO ZELVA_FIN.HISTORICO_PLUGBOLETO"
                                     " (ID_HISTORICO_PLUGBOLETO, SEQUENCIAL_TITULO_RECEBER, JSON, JSON_RETORNO, RESULTADO,"
                                     "  MENSAGEM, USUARIO, DATA)"
                                     " VALUES (ZELVA_FIN.SQ_HISTORICO_PLUGBOLETO.NEXTVAL, :TITULO, :JSON, :JSON_RETORNO,"
                                     "         :RESULTADO, :MENSAGEM, USER, SYSDATE)",
                                     {{"TITULO", args.value(0)},
                                      {"JSON", args.value(1)},
                                      {"JSON_RETORNO", args.value(2)},
                                      {"RESULTADO", args.value(3)},
                                      {"MENSAGEM", args.value(4)}});
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgHistoricoPlugBoleto);

}  // namespace
}  // namespace zelva::embedded
