#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/packages/Centavos.h"

namespace zelva::embedded {
namespace {

constexpr const char* kExcluir = "ZELVA_FIN.PKG_CHEQUE_PRE.EXCLUIR";
constexpr const char* kValorAberto = "ZELVA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO";

[[noreturn]] void refuse(int code, const QString& text)
{
    throw EDatabaseError(QStringLiteral("ORA-%1: ").arg(code) + text);
}

// ZELVA_FIN.PKG_CHEQUE_PRE.EXCLUIR(sequencial_cheque_pre): undoes the
// settlement the cheque paid, whole: the title receipts linked to it, every
// link of those receipts, the cheque and the cheques paid with it that are
// left with no receipt. The titles follow their receipts. A cheque that
// came back from the bank (DATA_DEVOLUCAO) is a debt of its own by then:
// neither it nor its settlement is undone here.
void addPkgChequePre(PackageRegistry& registry)
{
    // VALOR_ABERTO(sequencial_cheque_pre, data): what the cheque still
    // weighs on its customer's credit on that day: its whole value until it
    // is due, and for ever once it came back from the bank; 0 after a due
    // date passed without its return, or for no such cheque.
    registry.add(QString::fromLatin1(kValorAberto), true, [](RoutineContext& context, const QVariantList& args) {
        const auto cheque = context.select(
            "SELECT VALOR, DATA_VENCIMENTO, DATA_DEVOLUCAO FROM ZELVA_FIN.CHEQUE_PRE"
            " WHERE SEQUENCIAL_CHEQUE_PRE = :CHEQUE",
            {{"CHEQUE", args.value(0)}});
        if (cheque.empty())
            return QVariant(0.0);
        const QVariantList& c = cheque.front();
        const bool devolvido = !c.value(2).isNull();
        const bool aVencer = !c.value(1).isNull() && std::floor(c.value(1).toDouble()) >= dia(context, args, 1);
        return QVariant(devolvido || aVencer ? reais(centavos(c.value(0))) : 0.0);
    });
    registry.add(QString::fromLatin1(kExcluir), false, [](RoutineContext& context, const QVariantList& args) {
        const QVariant cheque = args.value(0);
        if (context.select("SELECT NUMERO_CHEQUE FROM ZELVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :CHEQUE",
                           {{"CHEQUE", cheque}})
                .empty())
            refuse(20001, QStringLiteral("Cheque pré-datado ") + cheque.toString() + QStringLiteral(" não encontrado."));
        // The cheques of the settlement: this one and those linked to its receipts.
        const QString doAcerto = QStringLiteral(
            "SELECT DISTINCT L2.SEQUENCIAL_CHEQUE_PRE FROM ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE L1"
            "  JOIN ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE L2 ON L2.ID_RECEBIMENTO_TITULO_CHEQUE = L1.ID_RECEBIMENTO_TITULO_CHEQUE"
            " WHERE L1.SEQUENCIAL_CHEQUE_PRE = :CHEQUE");
        const auto devolvidos = context.select(
            QStringLiteral("SELECT C.NUMERO_CHEQUE FROM ZELVA_FIN.CHEQUE_PRE C WHERE C.DATA_DEVOLUCAO IS NOT NULL"
                           "   AND (C.SEQUENCIAL_CHEQUE_PRE = :CHEQUE OR C.SEQUENCIAL_CHEQUE_PRE IN (")
                + doAcerto + QStringLiteral("))"),
            {{"CHEQUE", cheque}});
        if (!devolvidos.empty())
            refuse(20002, QStringLiteral("O cheque ") + devolvidos.front().front().toString()
                              + QStringLiteral(" foi devolvido: a baixa não pode ser cancelada."));
        const auto cheques = context.select(doAcerto, {{"CHEQUE", cheque}});
        const auto recebimentos = context.select("SELECT DISTINCT ID_RECEBIMENTO_TITULO_CHEQUE"
                                                 "  FROM ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = :CHEQUE",
                                                 {{"CHEQUE", cheque}});
        for (const QVariantList& r : recebimentos) {
            context.execute("DELETE FROM ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :RECEBIMENTO",
                            {{"RECEBIMENTO", r.front()}});
            context.execute("DELETE FROM ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :RECEBIMENTO",
                            {{"RECEBIMENTO", r.front()}});
        }
        context.execute("DELETE FROM ZELVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :CHEQUE", {{"CHEQUE", cheque}});
        for (const QVariantList& c : cheques)
            context.execute("DELETE FROM ZELVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :CHEQUE"
                            "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE L"
                            "                    WHERE L.SEQUENCIAL_CHEQUE_PRE = :CHEQUE)",
                            {{"CHEQUE", c.front()}});
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgChequePre);

}  // namespace
}  // namespace zelva::embedded
