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
                     QVariantList binds = args;
                     binds.resize(5);
                     binds << context.state().user << context.state().clock();
                     context.run("INSERT INTO \"ZELVA_FIN.HISTORICO_PLUGBOLETO\""
                                 " (ID_HISTORICO_PLUGBOLETO, SEQUENCIAL_TITULO_RECEBER, JSON, JSON_RETORNO, RESULTADO,"
                                 "  MENSAGEM, USUARIO, DATA)"
                                 " VALUES (ora_nextval('ZELVA_FIN.SQ_HISTORICO_PLUGBOLETO'), ?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                                 binds);
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgHistoricoPlugBoleto);

}  // namespace
}  // namespace zelva::embedded
