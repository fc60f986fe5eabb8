#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_VEN.PKG_SUPPLIER_PAY: the credit programme's calls for one note
// (id_nota_fiscal). The programme knows the note's order by its
// transaction code: a note whose order has none is refused, as the
// programme refuses a sale it never pre-authorised. Each accepted call is
// kept in ZELVA_VEN.SUPPLIER_PAY_HISTORICO; the cancellation also stamps
// the note so it is not cancelled twice.
void addPkgSupplierPay(PackageRegistry& registry)
{
    for (const char* procedimento :
         {"REVALIDARPREAUTORIZACAO", "ENVIARFATURAMENTO", "SOLICITARBOLETOS", "CANCELARFATURAMENTO"}) {
        const QString operacao = QString::fromLatin1(procedimento);
        const QString nome = QStringLiteral("ZELVA_VEN.PKG_SUPPLIER_PAY.") + operacao;
        registry.add(nome, false, [nome, operacao](RoutineContext& context, const QVariantList& args) {
            const qint64 nota = argInteger(args, 0, nome);
            const QVariant transacao = context.value(
                "SELECT P.SUPPLIER_CODIGO_TRANSACAO FROM ZELVA_NFE.NOTA_FISCAL N"
                "  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                "  JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
                " WHERE N.ID_NOTA_FISCAL = :NOTA",
                {{"NOTA", nota}});
            if (transacao.isNull() || transacao.toString().isEmpty())
                throw EDatabaseError(
                    QStringLiteral("ORA-20810: A nota %1 não possui transação no Supplier Pay.").arg(nota));
            context.execute(
                "INSERT INTO ZELVA_VEN.SUPPLIER_PAY_HISTORICO (ID_NOTA_FISCAL, OPERACAO, USUARIO, DATA)"
                " VALUES (:NOTA, :OPERACAO, USER, SYSDATE)",
                {{"NOTA", nota}, {"OPERACAO", operacao}});
            if (operacao == u"CANCELARFATURAMENTO")
                context.execute(
                    "UPDATE ZELVA_NFE.NOTA_FISCAL SET SUPPLIER_PAY_DATA_CANCELADA = SYSDATE WHERE ID_NOTA_FISCAL = "
                    ":NOTA",
                    {{"NOTA", nota}});
            return QVariant();
        });
    }
}

const PackageRegistrar registrarSupplierPay(addPkgSupplierPay);

}  // namespace
}  // namespace zelva::embedded
