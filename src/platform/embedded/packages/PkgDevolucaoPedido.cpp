#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPackage = "ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO";

QString nome(const char* rotina) { return QString::fromLatin1(kPackage) + u'.' + QString::fromLatin1(rotina); }

// ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO: the goods returns of the sales orders.
// INCLUI_DEVOLUCAO(pedido, nota, motivo, tipo, pedido_abatimento, id out)
// registers one return of the order, its key drawn from
// ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO (the session's CURRVAL of it afterwards).
// ATUALIZA_PEDIDO(id, pedido, motivo, produto, tipo, desconto, quantidade,
// pedido_abatimento) applies one returned product to the returned order's
// item of it: the quantity returned adds up, the discount and the reason
// are the return's. RELACIONA_INSTRUCAO(id, instrucao) links a collection
// instruction given for the return.
void addPkgDevolucaoPedido(PackageRegistry& registry)
{
    registry.add(nome("INCLUI_DEVOLUCAO"), false, [](RoutineContext& context, const QVariantList& args) {
        const QVariant pedido = args.value(0);
        if (context
                .value("SELECT SEQUENCIAL_PEDIDO FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
                       {{"PEDIDO", pedido}})
                .isNull())
            throw EDatabaseError(QStringLiteral("ORA-20001: Pedido ") + pedido.toString()
                                 + QStringLiteral(" não encontrado para a devolução."));
        context.execute(
            "INSERT INTO ZELVA_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA,"
            "  CODIGO_MOTIVO_DEVOLUCAO, TIPO_DEVOLUCAO, SEQUENCIAL_PEDIDO_ABATIMENTO, DATA_DEVOLUCAO, USUARIO)"
            " VALUES (ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO.NEXTVAL, :PEDIDO, :NOTA, :MOTIVO, :TIPO, :ABATIMENTO, SYSDATE, "
            "USER)",
            {{"PEDIDO", pedido},
             {"NOTA", args.value(1)},
             {"MOTIVO", args.value(2)},
             {"TIPO", args.value(3)},
             {"ABATIMENTO", args.value(4)}});
        return QVariant();
    });
    registry.add(nome("ATUALIZA_PEDIDO"), false, [](RoutineContext& context, const QVariantList& args) {
        context.execute(
            "UPDATE ZELVA_VEN.ITEM_PEDIDO"
            "   SET QUANTIDADE_DEVOLVIDA = NVL(QUANTIDADE_DEVOLVIDA, 0) + NVL(:QUANTIDADE, 0),"
            "       DESCONTO = NVL(:DESCONTO, 0), TIPO_DEVOLUCAO = :TIPO,"
            "       ID_MOTIVO_DEVOLUCAO_VENDA = (SELECT M.ID_MOTIVO_DEVOLUCAO_VENDA FROM "
            "ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA M"
            "                                     WHERE M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = :MOTIVO)"
            " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_PRODUTO = :PRODUTO",
            {{"QUANTIDADE", args.value(6)},
             {"DESCONTO", args.value(5)},
             {"TIPO", args.value(4)},
             {"MOTIVO", args.value(2)},
             {"PEDIDO", args.value(1)},
             {"PRODUTO", args.value(3)}});
        return QVariant();
    });
    registry.add(nome("RELACIONA_INSTRUCAO"), false, [](RoutineContext& context, const QVariantList& args) {
        context.execute(
            "INSERT INTO ZELVA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO (ID_DEVOLUCAO_PEDIDO_INSTRUCAO,"
            "  ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_INSTRUCAO_RECEBER)"
            " VALUES (ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO_INSTRUCAO.NEXTVAL, :DEVOLUCAO, :INSTRUCAO)",
            {{"DEVOLUCAO", args.value(0)}, {"INSTRUCAO", args.value(1)}});
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgDevolucaoPedido);

}  // namespace
}  // namespace zelva::embedded
