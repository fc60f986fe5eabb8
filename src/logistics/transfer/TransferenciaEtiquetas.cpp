/*
 * Moves boxes from one order to another, where each order may be in the local database or behind
 * the @MASTER link. TransfereEtiquetas clears the shared IN lists, opens a transaction unless the
 * caller has one, and runs a Transferencia, whose statements are chosen once from the two sides.
 * For each box it finds the destination item, moves the box and, where the source order's category
 * asks for it, deletes its reception check. The touched items are then updated once each, and the
 * control rows are written last. Boxes without a destination item are reported in the result and
 * do not stop the others.
 */
#include "logistics/transfer/TransferenciaEtiquetas.h"

#include <algorithm>
#include <map>
#include <optional>

#include <QScopeGuard>

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva {
namespace {

// The items of the destination order that take a box of the product: its
// own, one made of it, one made of something made of it, the lowest key of
// them first (UNION sorts).
constexpr const char* kItemDestinoLocal =
    "SELECT /*PRG#5161*/ I.SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO I\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_EXPEDIDO\n"
    "   AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)\n"
    "UNION\n"
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.COMPOSICAO C\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND C.SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO_EXPEDIDO\n"
    "   AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)\n"
    "UNION\n"
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.COMPOSICAO C1, ZELVA_VEN.COMPOSICAO C2\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND C1.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND C2.SEQUENCIAL_PRODUTO = C1.SEQUENCIAL_PRODUTO_FILHO AND C2.SEQUENCIAL_PRODUTO_FILHO = "
    ":SEQUENCIAL_PRODUTO_EXPEDIDO\n"
    "   AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";
// The same search through @MASTER, to be kept in step with the local one. An item key of 0 lets
// any item of the order match; another value limits all three branches to that item. As an example
// of the third branch, if product 50 is made of 20 and 20 is made of 7, a box of 7 can go to the
// item of 50: C1 links 50 to 20 and C2 links 20 to 7.
constexpr const char* kItemDestinoRemoto =
    "SELECT /*PRG#5161*/ I.SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO@MASTER I\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_EXPEDIDO\n"
    "   AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)\n"
    "UNION\n"
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO@MASTER I, ZELVA_VEN.COMPOSICAO@MASTER C\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND C.SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO_EXPEDIDO\n"
    "   AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)\n"
    "UNION\n"
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO@MASTER I, ZELVA_VEN.COMPOSICAO@MASTER C1,\n"
    "       ZELVA_VEN.COMPOSICAO@MASTER C2\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND C1.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND C2.SEQUENCIAL_PRODUTO = C1.SEQUENCIAL_PRODUTO_FILHO AND C2.SEQUENCIAL_PRODUTO_FILHO = "
    ":SEQUENCIAL_PRODUTO_EXPEDIDO\n"
    "   AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";

// One box to its destination item, by the sides of the two orders: within
// a side it re-hangs under the item; across them it is copied to the other
// side (a new key of that side's sequence, the columns its invoicing,
// return and reception set starting again) and deleted from its own, in
// replication mode on both sides, switched off also when a write fails.
QString moveEntre(LadoPedido origem, LadoPedido destino)
{
    // Both shapes of the block use the same two parameters, ID_ITEM_PEDIDO_LOTE and
    // SEQ_ITEM_PEDIDO_DESTINO, so move() can bind them without knowing which one it got.
    if (origem == destino) {
        const QString link = origem == LadoPedido::Remoto ? QStringLiteral("@MASTER") : QString();
        // The package call comes after the update, so it sees the box already under its new item.
        // The link goes on the table and on the procedure alike, so both run on the side that
        // holds the box.
        const QString corpo =
            QStringLiteral(
                "UPDATE ZELVA_VEN.ITEM_PEDIDO_LOTE%1 SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO\n"
                "     WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
                "    ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO%1(:ID_ITEM_PEDIDO_LOTE);\n")
                .arg(link);
        if (link.isEmpty())
            return QStringLiteral("BEGIN /*PRG#5161*/\n    ") + corpo + QStringLiteral("END;");
        // The handler ends with RAISE, so the error still reaches ExecSQL and TransfereEtiquetas
        // can roll back.
        return QStringLiteral(
                   "BEGIN /*PRG#5161*/\n"
                   "  BEGIN\n"
                   "    ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
                   "    %1"
                   "    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
                   "  EXCEPTION WHEN OTHERS THEN\n"
                   "    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
                   "    RAISE;\n"
                   "  END;\n"
                   "END;")
            .arg(corpo);
    }
    // For a move from Local to Remoto, para is "@MASTER" and de is empty: the insert and its
    // sequence run on the remote side, while the select and the delete read the local table.
    const QString para = destino == LadoPedido::Remoto ? QStringLiteral("@MASTER") : QString();
    const QString de = origem == LadoPedido::Remoto ? QStringLiteral("@MASTER") : QString();
    // The insert must come before the delete, because it selects from the very row that the delete
    // removes. Columns and values are matched by position: the five NULLs fall on
    // SEQUENCIAL_CONTA_CORRENTE to CONTA_CORRENTE_CANCELADA, the 1 on LIBERADO and USER on
    // USUARIO_CRIACAO.
    return QStringLiteral(
               "BEGIN /*PRG#5161*/\n"
               "  BEGIN\n"
               "    ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
               "    ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
               "    INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE%1 (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, "
               "PESO,\n"
               "           NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, "
               "PESO_EMBALAGEM,\n"
               "           DISTRIBUIDO, ID_LOTE_VALIDADE, ID_ITEM_PRATELEIRA, CODIGO_ALMOXARIFADO, "
               "SEQUENCIAL_CONTA_CORRENTE,\n"
               "           DATA_DEVOLUCAO, ID_ITEM_RECEPCAO_PRODUTO, ID_ITEM_SAIDA_PRODUTO, CONTA_CORRENTE_CANCELADA, "
               "LIBERADO,\n"
               "           USUARIO_CRIACAO)\n"
               "    SELECT ZELVA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL%1, :SEQ_ITEM_PEDIDO_DESTINO, L.ID_LOTE, L.PESO, "
               "L.NUMERO_CAIXA,\n"
               "           L.DATA_PRODUCAO, L.SEQUENCIAL_PRODUTO, L.QUANTIDADE, L.DATA_MOVIMENTACAO, "
               "L.PESO_EMBALAGEM,\n"
               "           L.DISTRIBUIDO, L.ID_LOTE_VALIDADE, L.ID_ITEM_PRATELEIRA, L.CODIGO_ALMOXARIFADO, NULL, NULL, "
               "NULL,\n"
               "           NULL, NULL, 1, USER\n"
               "      FROM ZELVA_VEN.ITEM_PEDIDO_LOTE%2 L WHERE L.ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
               "    DELETE ZELVA_VEN.ITEM_PEDIDO_LOTE%2 WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
               "    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
               "    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
               "  EXCEPTION WHEN OTHERS THEN\n"
               "    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
               "    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
               "    RAISE;\n"
               "  END;\n"
               "END;")
        .arg(para, de);
}

// The items' shipped quantities, on the side of each.
constexpr const char* kAtualizaItem =
    "BEGIN /*PRG#5161*/ ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(:SEQUENCIAL_ITEM_PEDIDO); END;";
// EXPEDIDO is set before the package recalculates the item, so the procedure finds it already
// marked as shipped.
constexpr const char* kExpedidoLocal =
    "BEGIN /*PRG#5161*/\n"
    "  UPDATE ZELVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;\n"
    "  ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(:SEQUENCIAL_ITEM_PEDIDO);\n"
    "END;";
// Both the update and the procedure carry the link, so the item is marked and recalculated in the
// database that holds it.
constexpr const char* kExpedidoRemoto =
    "BEGIN /*PRG#5161*/\n"
    "  UPDATE ZELVA_VEN.ITEM_PEDIDO@MASTER SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;\n"
    "  ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO@MASTER(:SEQUENCIAL_ITEM_PEDIDO);\n"
    "END;";

// The control rows of the boxes: the first of a box read, and one deleted.
class ControleEtiquetas {
public:
    ControleEtiquetas()
    {
        Q_Le.SQL.SetText(QStringLiteral(
            "SELECT /*PRG#5161*/ ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO\n"
            "  FROM ZELVA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :NUMERO_CAIXA\n"
            " ORDER BY ID_CONTROLE_ETIQUETA"));
        Q_Exclui.SQL.SetText(
            QStringLiteral("DELETE /*PRG#5161*/ FROM ZELVA_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :ID"));
    }

    // Only the box's row with the lowest ID_CONTROLE_ETIQUETA is looked at. It is deleted if it
    // joins the two orders in either direction, and true means a row was deleted. With a row from
    // 10 to 20, both (10, 20) and (20, 10) match, while (10, 30) leaves it in place.
    bool exclui(qint64 numeroCaixa, double pedidoA, double pedidoB)
    {
        Q_Le.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsInteger(numeroCaixa);
        Q_Le.Open();
        // Closes the query on every way out, including the early returns and an exception from the
        // delete, so the next box can bind and open it again.
        const auto fecha = qScopeGuard([this] { Q_Le.Close(); });
        if (Q_Le.IsEmpty())
            return false;
        const double origem = Q_Le.Fields(1).AsFloat();
        const double destino = Q_Le.Fields(2).AsFloat();
        if (!((origem == pedidoA && destino == pedidoB) || (origem == pedidoB && destino == pedidoA)))
            return false;
        // The key is read while Q_Le is still open; the guard closes it only after the delete has
        // run.
        Q_Exclui.ParamByName(QStringLiteral("ID")).SetValue(Q_Le.Fields(0).Value());
        Q_Exclui.ExecSQL();
        return true;
    }

private:
    TQuery Q_Le;
    TQuery Q_Exclui;
};

// Only the text is set here; the parameters are bound by whoever runs the query.
TQuery& preparada(TQuery& query, const char* sql)
{
    query.SQL.SetText(QString::fromUtf8(sql));
    return query;
}

// The statements of one transfer, each prepared once for all its boxes.
class Transferencia {
public:
    explicit Transferencia(const PedidoTransferencia& pedido) : m_pedido(pedido)
    {
        // The destination's side alone decides where items are searched, since the search never
        // reads the source order.
        preparada(Q_Item_Pedido_Destino,
                  pedido.ladoDestino == LadoPedido::Local ? kItemDestinoLocal : kItemDestinoRemoto);
        Q_Move.SQL.SetText(moveEntre(pedido.ladoOrigem, pedido.ladoDestino));
        preparada(Q_Consistencia,
                  "DELETE /*PRG#5161*/ FROM ZELVA_VEN.CONSISTENCIA_ITEM_RECEPCAO\n"
                  " WHERE NUMERO_CAIXA = :NUMERO_CAIXA AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
        // Control rows have no link in their SQL, so they are kept in the local database even when
        // both orders are remote.
        preparada(Q_Controle,
                  "INSERT /*PRG#5161*/ INTO ZELVA_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA,\n"
                  "       SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA,\n"
                  "       USUARIO_TRANSFERENCIA)\n"
                  "VALUES (ZELVA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :NUMERO_CAIXA, :ORIGEM, :DESTINO,\n"
                  "        :DATA_TRANSFERENCIA, USER)");
    }

    // Runs the whole transfer in a fixed order: move the boxes, update the items, then write the
    // control rows. It starts no transaction and catches nothing, so a failing statement leaves
    // the earlier ones to be undone by whoever owns the transaction.
    ResultadoTransferencia move()
    {
        ResultadoTransferencia resultado;
        // Asked once before the loop, because the answer depends on the source order and not on
        // the box.
        const bool limpaConsistencia = geraConsistencia();
        std::vector<double> itensOrigem;
        std::vector<double> itensDestino;
        // Keeps each item once, in the order first met: boxes from items 11, 11 and 12 give 11,
        // 12. Each item is then updated once, however many boxes it had.
        const auto junta = [](std::vector<double>& lista, double item) {
            if (std::find(lista.begin(), lista.end(), item) == lista.end())
                lista.push_back(item);
        };
        QString ultimoRecusado;
        for (const CaixaTransferencia& caixa : m_pedido.caixas) {
            const std::optional<double> item = itemDestino(caixa.produtoExpedido);
            if (!item) {
                // Consecutive refused boxes of one product are named once. The comparison is only
                // with the last refused one, so boxes refused as A, A, B give A, B. The search
                // goes by produtoExpedido, but the message shows produto.
                if (caixa.produto != ultimoRecusado)
                    resultado.produtosRecusados << caixa.produto;
                ultimoRecusado = caixa.produto;
                continue;
            }
            Q_Move.ParamByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).SetAsInteger(caixa.idItemPedidoLote);
            Q_Move.ParamByName(QStringLiteral("SEQ_ITEM_PEDIDO_DESTINO")).SetAsFloat(*item);
            Q_Move.ExecSQL();
            resultado.movidas.push_back(caixa);
            junta(itensOrigem, double(caixa.sequencialItemPedido));
            junta(itensDestino, *item);
            // Only a box that left the order leaves its reception behind.
            if (limpaConsistencia) {
                // The row is keyed by the source order as well as the box number, so checks of the
                // same box in other orders stay.
                Q_Consistencia.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsInteger(caixa.numeroCaixa);
                Q_Consistencia.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(m_pedido.origem);
                Q_Consistencia.ExecSQL();
            }
        }
        // List 1 receives the source items and list 2 the destination items, both before
        // atualizaItens runs. TransfereEtiquetas emptied them at the start, so they hold this
        // transfer's items only.
        for (const double item : itensOrigem)
            InsereClausulaIn(1, item);
        for (const double item : itensDestino)
            InsereClausulaIn(2, item);
        if (!resultado.movidas.empty())
            atualizaItens(itensOrigem, itensDestino);
        // Read once, so that all boxes of the transfer carry the same time.
        const TDateTime agora = Now();
        for (const CaixaTransferencia& caixa : resultado.movidas) {
            // Moving a box back cancels its record instead of adding another. After a move from 10
            // to 20 the row 10/20 exists; the move from 20 to 10 deletes it and skips the insert,
            // so no control row is left for that trip.
            if (m_controle.exclui(caixa.numeroCaixa, m_pedido.origem, m_pedido.destino))
                continue;
            Q_Controle.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsInteger(caixa.numeroCaixa);
            Q_Controle.ParamByName(QStringLiteral("ORIGEM")).SetAsFloat(m_pedido.origem);
            Q_Controle.ParamByName(QStringLiteral("DESTINO")).SetAsFloat(m_pedido.destino);
            Q_Controle.ParamByName(QStringLiteral("DATA_TRANSFERENCIA")).SetAsDateTime(agora);
            Q_Controle.ExecSQL();
        }
        return resultado;
    }

private:
    // The source order's category checks the reception box by box (local
    // tables, whatever the side).
    [[nodiscard]] bool geraConsistencia() const
    {
        // Only a flag of exactly 1 turns the clean-up on; NVL makes a NULL flag count as 0.
        return PegaValorConsulta(QStringLiteral("SELECT /*PRG#5161*/ NVL(C.GERA_CONSISTENCIA_ENTRADA, 0)\n"
                                                "  FROM ZELVA_VEN.PEDIDO P, ZELVA_VEN.CATEGORIA_PEDIDO C\n"
                                                " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                                "   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                                 {{QStringLiteral("SEQUENCIAL_PEDIDO"), m_pedido.origem}})
                   .toInt()
               == 1;
    }

    // The destination item of a product: the same for every box of it in
    // one transfer, as the destination order's items do not change meanwhile.
    std::optional<double> itemDestino(qint64 produto)
    {
        // A product without an item is remembered too, as an empty optional. The test is therefore
        // on finding the entry and not on its value, and a refused product is searched only once.
        if (const auto known = m_itens.find(produto); known != m_itens.end())
            return known->second;
        Q_Item_Pedido_Destino.Close();
        Q_Item_Pedido_Destino.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(m_pedido.destino);
        Q_Item_Pedido_Destino.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO_EXPEDIDO")).SetAsInteger(produto);
        Q_Item_Pedido_Destino.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(m_pedido.itemDestino);
        Q_Item_Pedido_Destino.Open();
        std::optional<double> item;
        // The first row is the lowest item key: if items 31 and 45 both take the product, the box
        // goes to 31.
        if (!Q_Item_Pedido_Destino.IsEmpty())
            item = Q_Item_Pedido_Destino.Fields(0).AsFloat();
        Q_Item_Pedido_Destino.Close();
        m_itens.emplace(produto, item);
        return item;
    }

    // Called after all boxes have moved, so each item is recalculated once from its final set of
    // boxes.
    void atualizaItens(const std::vector<double>& itensOrigem, const std::vector<double>& itensDestino)
    {
        // Source items are recalculated only when they are local and the caller asked for it with
        // atualizaItensOrigem. The destination items below are updated in any case.
        if (m_pedido.ladoOrigem == LadoPedido::Local && m_pedido.atualizaItensOrigem) {
            TQuery atualiza;
            preparada(atualiza, kAtualizaItem);
            for (const double item : itensOrigem) {
                atualiza.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(item);
                atualiza.ExecSQL();
            }
        }
        TQuery expedido;
        preparada(expedido, m_pedido.ladoDestino == LadoPedido::Local ? kExpedidoLocal : kExpedidoRemoto);
        for (const double item : itensDestino) {
            expedido.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(item);
            expedido.ExecSQL();
        }
    }

    // A reference, not a copy: the order must outlive this object. TransfereEtiquetas ensures this
    // by using the object within a single statement.
    const PedidoTransferencia& m_pedido;
    TQuery Q_Item_Pedido_Destino;
    TQuery Q_Move;
    TQuery Q_Consistencia;
    TQuery Q_Controle;
    ControleEtiquetas m_controle;
    // Destination item by shipped product, for one transfer only; an empty optional means the
    // order has no item for it.
    std::map<qint64, std::optional<double>> m_itens;
};

}  // namespace

QString NomeLado(LadoPedido lado)
{
    return lado == LadoPedido::Remoto ? QStringLiteral("REMOTO") : QStringLiteral("LOCAL");
}

// The inverse of NomeLado, ignoring case. Any name other than REMOTO, an empty one included, gives
// Local.
LadoPedido LadoDoNome(const QString& nome)
{
    return nome.compare(QLatin1String("REMOTO"), Qt::CaseInsensitive) == 0 ? LadoPedido::Remoto : LadoPedido::Local;
}

// Empty when nothing was refused, so the caller can test the text itself; otherwise a heading
// followed by one product per line.
QString ResultadoTransferencia::MensagemRecusa() const
{
    if (produtosRecusados.isEmpty())
        return {};
    return QStringLiteral(
               "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
               "transferidos.\n")
           + produtosRecusados.join(u'\n');
}

ResultadoTransferencia TransfereEtiquetas(const PedidoTransferencia& pedido)
{
    // The IN lists are shared state outside this function, so what an earlier use left in them is
    // removed before move() fills them.
    LimpaClausulaIn(1);
    LimpaClausulaIn(2);
    TDatabase& base = BaseDeDados();
    // A caller's transaction (an invoice cancellation's) is the caller's to end.
    const bool propria = !base.InTransaction();
    if (propria)
        base.StartTransaction();
    try {
        // Transferencia is a temporary, so its queries are destroyed at the end of this statement,
        // before the commit. Refused products raise no exception: the boxes that did move are
        // committed and the rest are listed in the result.
        ResultadoTransferencia resultado = Transferencia(pedido).move();
        if (propria)
            base.Commit();
        return resultado;
    } catch (...) {
        // The second test covers a failure that has already ended the transaction, where there is
        // nothing left to roll back. With a caller's transaction the writes made so far stay in
        // it, and the rethrown error tells the caller to deal with them.
        if (propria && base.InTransaction())
            base.Rollback();
        throw;
    }
}

// Gives other code the same deletion outside a transfer. It starts no transaction of its own, and
// the order of pedidoA and pedidoB does not matter.
bool ExcluiControleEtiqueta(qint64 numeroCaixa, double pedidoA, double pedidoB)
{
    return ControleEtiquetas().exclui(numeroCaixa, pedidoA, pedidoB);
}

}  // namespace zelva
