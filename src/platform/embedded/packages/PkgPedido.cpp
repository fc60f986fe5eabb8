#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_VEN.PKG_PEDIDO, the card checkout's calls on an order:
//
// ATUALIZA_PERC_PRE_AUTORIZACAO(p_sequencial_pedido): the order takes the
// surcharge its collection kind adds to a pre-authorisation.
//
// BUSCA_VALOR_PRE_AUTORIZACAO(order): the order's value with that
// surcharge, rounded to cents; null for an order that is not there.
//
// INSERIR_NOTIFICACAO_LINK_PGTO(order): queues the e-mail that takes the
// order's payment link to its customer (ZELVA.NOTIFICACAO, ENVIADO 0),
// from the collection kind's notification template when it has one.
void addPkgPedido(PackageRegistry& registry)
{
    const QString atualiza = QStringLiteral("ZELVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO");
    registry.add(atualiza, false, [atualiza](RoutineContext& context, const QVariantList& args) {
        context.execute(
            "UPDATE ZELVA_VEN.PEDIDO P"
            "   SET PERC_PRE_AUTORIZACAO = (SELECT NVL(E.PREC_ACRESC_PRE_AUTORIZADO, 0)"
            "                                 FROM ZELVA_FIN.ESPECIE_COBRANCA E"
            "                                WHERE E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA)"
            " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO",
            {{"PEDIDO", argInteger(args, 0, atualiza)}});
        return QVariant();
    });
    const QString busca = QStringLiteral("ZELVA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO");
    registry.add(busca, true, [busca](RoutineContext& context, const QVariantList& args) {
        return context.value(
            "SELECT ROUND(NVL(VALOR_TOTAL, 0) * (1 + NVL(PERC_PRE_AUTORIZACAO, 0) / 100), 2)"
            "  FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
            {{"PEDIDO", argInteger(args, 0, busca)}});
    });
    const QString notifica = QStringLiteral("ZELVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO");
    registry.add(notifica, false, [notifica](RoutineContext& context, const QVariantList& args) {
        context.execute(
            "INSERT INTO ZELVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO,"
            "       TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"
            " SELECT ZELVA.SQ_NOTIFICACAO.NEXTVAL, T.ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), USER, 'E',"
            "        PN.REMETENTE_DEFAULT, C.EMAIL_LINK_PAGAMENTO,"
            "        NVL(T.ASSUNTO, 'Link de pagamento do pedido ' || P.NUMERO_PEDIDO),"
            "        NVL(T.MENSAGEM, 'Pague o seu pedido ' || P.NUMERO_PEDIDO || ' por este link: ') || P.URL_LINK,"
            "        0, 'ZELVA_VEN.PEDIDO', TO_CHAR(P.SEQUENCIAL_PEDIDO), P.CODIGO_EMPRESA"
            "   FROM ZELVA_VEN.PEDIDO P, ZELVA_FIN.ESPECIE_COBRANCA E, ZELVA.AUTO_TEXTO T,"
            "        ZELVA.PROCESSO_NOTIFICACAO PN, ZELVA_FIN.CLIENTE C"
            "  WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"
            "    AND E.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA"
            "    AND T.ID_AUTO_TEXTO(+) = E.ID_AUTO_TEXTO_INTEGRACAO"
            "    AND PN.ID_PROCESSO_NOTIFICACAO(+) = T.ID_PROCESSO_NOTIFICACAO"
            "    AND C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE",
            {{"PEDIDO", argInteger(args, 0, notifica)}});
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgPedido);

}  // namespace
}  // namespace zelva::embedded
