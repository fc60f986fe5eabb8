#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/packages/Centavos.h"

#include <QStringList>

namespace zelva::embedded {
namespace {

constexpr const char* kPackage = "ZELVA_FIN.PKG_CLIENTE";
constexpr int kTamanhoSifBloqueado = 250;

QString nome(const char* rotina) { return QString::fromLatin1(kPackage) + u'.' + QString::fromLatin1(rotina); }

// The amounts of the rows, summed in cents as NUMBER would keep them.
QVariant soma(const std::vector<QVariantList>& rows)
{
    qint64 total = 0;
    for (const QVariantList& row : rows)
        total += centavos(row.front());
    return reais(total);
}

// ZELVA_FIN.PKG_CLIENTE: what the customer's credit stands on, and the SIF
// codes it refuses.
// LIMITE_CREDITO(cliente) is the customer's credit limit (null for a code
// without customer). VALOR_DEBITO(cliente) is what its titles still have
// open, title by title as PKG_TITULO_RECEBER.VALOR_ABERTO gives it.
// PEDIDOS_PENDENTES(cliente, pedido, empresa) is the worth of its orders
// not yet invoiced ('P'), leaving out the order given (an order weighing
// its own credit) and, with a company other than 0, the other companies'.
void addPkgCliente(PackageRegistry& registry)
{
    const QString limite = nome("LIMITE_CREDITO");
    registry.add(limite, true, [limite](RoutineContext& context, const QVariantList& args) {
        return context.value("SELECT LIMITE_CREDITO FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE",
                             {{"CLIENTE", argInteger(args, 0, limite)}});
    });
    const QString debito = nome("VALOR_DEBITO");
    registry.add(debito, true, [debito](RoutineContext& context, const QVariantList& args) {
        return soma(context.select("SELECT ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER)"
                                   "  FROM ZELVA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE = :CLIENTE AND DATA_BAIXA IS NULL",
                                   {{"CLIENTE", argInteger(args, 0, debito)}}));
    });
    const QString pedidos = nome("PEDIDOS_PENDENTES");
    registry.add(pedidos, true, [pedidos](RoutineContext& context, const QVariantList& args) {
        return soma(context.select("SELECT VALOR_TOTAL FROM ZELVA_VEN.PEDIDO"
                                   " WHERE CODIGO_CLIENTE = :CLIENTE AND SITUACAO = 'P'"
                                   "   AND SEQUENCIAL_PEDIDO <> :PEDIDO AND (:EMPRESA = 0 OR CODIGO_EMPRESA = :EMPRESA)",
                                   {{"CLIENTE", argInteger(args, 0, pedidos)},
                                    {"PEDIDO", args.value(1).isNull() ? 0 : argInteger(args, 1, pedidos)},
                                    {"EMPRESA", args.value(2).isNull() ? 0 : argInteger(args, 2, pedidos)}}));
    });
    // SIF_BLOQUEADO(id_linha_cliente): the SIF codes the customer refuses
    // for that product line, in the order they were recorded, joined by ", "
    // and cut to the 250 characters the line lists show; null when the line
    // refuses none.
    registry.add(nome("SIF_BLOQUEADO"), true, [](RoutineContext& context, const QVariantList& args) {
        QStringList codigos;
        for (const QVariantList& linha : context.select("SELECT CODIGO_SIF FROM ZELVA_VEN.RESTRICAO_SIF_CLIENTE"
                                                        " WHERE ID_LINHA_CLIENTE = :LINHA ORDER BY ID_RESTRICAO_SIF_CLIENTE",
                                                        {{"LINHA", args.value(0)}}))
            codigos << linha.value(0).toString();
        if (codigos.isEmpty())
            return QVariant();
        return QVariant(codigos.join(QStringLiteral(", ")).left(kTamanhoSifBloqueado));
    });
}

const PackageRegistrar registrar(addPkgCliente);

}  // namespace
}  // namespace zelva::embedded
