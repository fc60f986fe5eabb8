/*
 * Drives the box-transfer screen between two orders against seeded local and master databases,
 * then reads the tables back to see where each box ended. A test fills in the order and product
 * fields, calls their exit handlers so the two lists load, queues the expected answers in the
 * responder, and only then presses a transfer button or calls the transfer itself. Besides the
 * box's item, the checks cover the control rows, reception rows and shipped quantities that go
 * with a move. Other tests cover the automatic transfer of an invoice cancellation, its undoing, a
 * transaction owned by the caller, and the refusals that must leave no control row.
 */
#include "logistics/transfer/U_ExportacaoProdutosExpedidos.h"

#include <memory>

#include <QPushButton>

#include <sqlite3.h>

#include "logistics/LogisticaFixture.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/ErrorText.h"

namespace zelva::test {
namespace {

// Order 1 (category "Troca", whose reception is checked box by box) holds
// boxes 101 and 102 of picanha, 103 of contrafilé and 104 of alcatra, each
// with its reception row; order 2 takes picanha and contrafilé, and a kit
// made of a cut made of file mignon (two levels of composition); order 6 two
// boxes of picanha. Order 4 is invoiced, 5 cancelled, 7 has no items.
const char* const kLocal = R"(
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF) VALUES (801, 'Mercado Bom Preço Ltda', 'SP');
INSERT INTO ZELVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_CONSISTENCIA_ENTRADA) VALUES (1, 'Venda', 0);
INSERT INTO ZELVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_CONSISTENCIA_ENTRADA) VALUES (3, 'Troca', 1);
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 101, 'PICANHA');
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 102, 'CONTRAFILE');
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (3, 103, 'ALCATRA');
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (5, 105, 'TIRAS DE FILE');
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (6, 106, 'FILE MIGNON');
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (9, 109, 'KIT CHURRASCO');
INSERT INTO ZELVA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (1, 9, 5);
INSERT INTO ZELVA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (2, 5, 6);
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO)
    VALUES (1, 1, 801, 'P', 3);
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO)
    VALUES (2, 1, 801, 'P', 1);
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES (4, 1, 801, 'F');
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES (5, 1, 801, 'C');
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO)
    VALUES (6, 1, 801, 'P', 1);
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES (7, 1, 801, 'P');
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_EXPEDIDO) VALUES (11, 1, 1, 2);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_EXPEDIDO) VALUES (12, 1, 2, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_EXPEDIDO) VALUES (13, 1, 3, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (21, 2, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (22, 2, 2);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (29, 2, 9);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (61, 6, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (63, 6, 6);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE)
    VALUES (101, 11, 9101, 1, 20.1, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE)
    VALUES (102, 11, 9102, 1, 20.3, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE)
    VALUES (103, 12, 9103, 2, 25.2, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE)
    VALUES (104, 13, 9104, 3, 22.4, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE)
    VALUES (601, 61, 9601, 1, 19.9, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE)
    VALUES (602, 61, 9602, 1, 20.0, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE)
    VALUES (603, 63, 9603, 6, 3.5, 1);
INSERT INTO ZELVA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, NUMERO_CAIXA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM_PEDIDO)
    SELECT ID_ITEM_PEDIDO_LOTE, NUMERO_CAIXA, 1, SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO_LOTE
     WHERE SEQUENCIAL_ITEM_PEDIDO IN (11, 12, 13);
INSERT INTO ZELVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_SIF) VALUES (1, 9101, 2485);
)";

// Order 3 of the master: two boxes of picanha.
const char* const kMaster = R"(
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF) VALUES (801, 'Mercado Bom Preço Ltda', 'SP');
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 101, 'PICANHA');
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES (3, 1, 801, 'P');
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_EXPEDIDO) VALUES (31, 3, 1, 2);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE)
    VALUES (301, 31, 9301, 1, 20.0, 1);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE)
    VALUES (302, 31, 9302, 1, 20.2, 1);
)";

// Asked when only the chosen boxes move, in either direction. The expected text is compared with
// what the screen shows, so it follows the screen's wording to the letter, the space before the
// question mark included.
const QString kSelecionadas = QStringLiteral(
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?");
const QString kTodas =
    QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?");

// Holds the steps that the tests share: loading the screen, choosing boxes by key, and reading
// back boxes and control rows. Both readers query the local data, so what is left in the master
// needs masterRows instead.
class Exportacao : public LogisticaTeste {
protected:
    // The first script seeds the local database and the second the master. Customer 801 and
    // product 1 carry the same keys in both, which is what lets a master box of picanha find item
    // 21 of local order 2. The text is decoded as UTF-8 because of the accented customer name.
    Exportacao() : LogisticaTeste(QString::fromUtf8(kLocal), QString::fromUtf8(kMaster)) {}

    // The screen on two orders, each with all its products.
    std::unique_ptr<TF_ExportacaoProdutosExpedidos> tela(double origem, double destino)
    {
        auto t = std::make_unique<TF_ExportacaoProdutosExpedidos>();
        // Setting the text from code does not move the focus, so each exit handler is called by
        // hand. The number goes through a double, which QString::number writes with up to six
        // significant digits: order 3 becomes "3".
        t->nedtPedOrigem->setText(QString::number(origem));
        t->nedtPedOrigemExit(nullptr);
        // The product field is left empty here, which lists the boxes of all the order's products.
        // The order's own handler has to run first, since the product is looked up within that
        // order.
        t->Edt_ItemOrigemExit(nullptr);
        t->nedtPedDestino->setText(QString::number(destino));
        t->nedtPedDestinoExit(nullptr);
        t->Edt_ItemDestinoExit(nullptr);
        return t;
    }
    // Chooses the boxes of the grid, in this order, by their key.
    static void escolhe(TcxGridDBTableView& grade, std::initializer_list<int> caixas)
    {
        TQuery& lista = *grade.DataSet();
        // The outer loop follows the caller's keys, so rows are selected in the order given and
        // not in grid order. A key absent from the list selects nothing and raises no error; a
        // wrong key shows up only in the later expectations.
        for (const int caixa : caixas) {
            for (int linha = 0; linha < lista.RecordCount(); ++linha)
                if (lista.RowValue(linha, lista.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).Index()).toInt()
                    == caixa)
                    grade.SetRowSelected(linha, true);
        }
    }
    // Gives one "box|item" string per box held by the listed items, sorted by box key: box 101 on
    // item 21 reads "101|21". The item list is pasted into the IN clause, so it is written as
    // comma-separated numbers.
    QStringList caixasDe(const QString& itens)
    {
        return rows(QStringLiteral("SELECT ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO_LOTE"
                                   " WHERE SEQUENCIAL_ITEM_PEDIDO IN (")
                    + itens + QStringLiteral(") ORDER BY 1"));
    }
    // Gives one "box number|source order|destination order|user" string per control row, such as
    // "9101|1|2|ZELVA". Rows come in the order of their own key, not of the box number.
    QStringList controles()
    {
        return rows(
            QStringLiteral("SELECT NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO,"
                           " USUARIO_TRANSFERENCIA FROM ZELVA_VEN.CONTROLE_ETIQUETA ORDER BY ID_CONTROLE_ETIQUETA"));
    }
};

// ">" with three boxes chosen, one of a product order 2 does not take:
// the two others move, each with its control row, the refused one is
// named, and only the moved boxes lose their reception rows in order 1.
TEST_F(Exportacao, SelectedBoxesMoveAndTheRefusedOneStays)
{
    // Order 1 exists in the local script, hence the "LOCAL" link checked next; the master's order
    // 3 gives "REMOTO" in a later test.
    auto t = tela(1, 2);
    EXPECT_EQ(t->link_PedidoOrigem, QStringLiteral("LOCAL"));
    EXPECT_EQ(t->lblClienteDestino->text(), QStringLiteral("Mercado Bom Preço Ltda"));
    EXPECT_TRUE(t->btnOrigemDestino->isEnabled());
    // Box 104 is alcatra, product 3, which is neither an item of order 2 nor part of its kit. It
    // is chosen between the two acceptable boxes, so its refusal must not hold back the others.
    escolhe(*t->grdOrigem, {101, 104, 103});
    // The question comes first and the list of refused products after it. Both expectations are
    // queued before the click, because the handler shows its messages while it runs.
    responder.expectMessage(kSelecionadas, mrYes, QStringLiteral(".:: Confirmação ::."));
    responder.expectMessage(
        QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam "
                       "ser transferidos.\n00000103 - ALCATRA"));
    t->btnOrigemDestinoClick();
    // Box 101 goes from item 11 to item 21 and box 103 from item 12 to item 22, matched by
    // product. Box 102 was not chosen and 104 was refused, so both keep their items. The box keys
    // do not change: within the local database a move rewrites the item and makes no new box.
    EXPECT_EQ(caixasDe(QStringLiteral("11, 12, 13, 21, 22")),
              (QStringList{QStringLiteral("101|21"), QStringLiteral("102|11"), QStringLiteral("103|22"),
                           QStringLiteral("104|13")}));
    // A control row keeps the printed box number, 9101, and not the box key 101. The refused box
    // 104 gets none.
    EXPECT_EQ(controles(), (QStringList{QStringLiteral("9101|1|2|ZELVA"), QStringLiteral("9103|1|2|ZELVA")}));
    // Order 1 starts with reception rows for boxes 9101 to 9104. The two that moved lose theirs,
    // while the refused 9104 and the unchosen 9102 must keep them.
    EXPECT_EQ(rows(QStringLiteral("SELECT NUMERO_CAIXA FROM ZELVA_VEN.CONSISTENCIA_ITEM_RECEPCAO ORDER BY 1")),
              (QStringList{QStringLiteral("9102"), QStringLiteral("9104")}));
    // The items the boxes reached are shipped; those they left counted anew.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPEDIDO, EXPEDIDO FROM ZELVA_VEN.ITEM_PEDIDO"
                            " WHERE SEQUENCIAL_ITEM_PEDIDO IN (11, 12, 21, 22) ORDER BY 1")),
        (QStringList{QStringLiteral("11|1|0"), QStringLiteral("12|0|0"), QStringLiteral("21|1|1"),
                     QStringLiteral("22|1|1")}));
    // Both lists show where the boxes are now.
    EXPECT_EQ(t->Q_Origem.RecordCount(), 2);
    EXPECT_EQ(t->Q_Destino.RecordCount(), 2);
    // Box 9101 is the one box with an entry lot in the seed data, so it is the row that can show
    // that the reloaded list still brings the lot's code along. The ASSERT stops the test if the
    // box is absent, as the next line would otherwise read another row.
    ASSERT_TRUE(t->Q_Destino.Locate(QStringLiteral("NUMERO_CAIXA"), {9101}));
    EXPECT_EQ(t->Q_Destino.FieldByName(QStringLiteral("CODIGO_SIF")).AsString(), QStringLiteral("2485"));
    // With no transaction open beforehand, the screen has to finish the one it works in.
    EXPECT_FALSE(database.InTransaction());
}

// A box moved back to the order it came from loses its control row
// instead of getting a second one; ">>" writes a row per box moved.
TEST_F(Exportacao, ABoxMovedBackLosesItsControlRow)
{
    // Order 6 holds two boxes of picanha on item 61 and one of file mignon on item 63. Order 2 has
    // no file mignon item, but its kit, product 9, contains product 5, which in turn contains
    // product 6.
    auto t = tela(6, 2);
    responder.expectMessage(kTodas, mrYes);
    t->btnOrigemDestinoTodosClick();
    EXPECT_EQ(controles(), (QStringList{QStringLiteral("9601|6|2|ZELVA"), QStringLiteral("9602|6|2|ZELVA"),
                                        QStringLiteral("9603|6|2|ZELVA")}));
    // File mignon reached the kit, two levels up.
    EXPECT_EQ(caixasDe(QStringLiteral("21, 29")),
              (QStringList{QStringLiteral("601|21"), QStringLiteral("602|21"), QStringLiteral("603|29")}));
    // Only 602 goes back. Its control row says 6 to 2, so the return from 2 to 6 cancels that row
    // and writes no 2 to 6 row; the rows of 9601 and 9603 stay as they were.
    escolhe(*t->grdDestino, {602});
    responder.expectMessage(kSelecionadas, mrYes);
    t->btnDestinoOrigemClick();
    EXPECT_EQ(caixasDe(QStringLiteral("61")), QStringList{QStringLiteral("602|61")});
    EXPECT_EQ(controles(), (QStringList{QStringLiteral("9601|6|2|ZELVA"), QStringLiteral("9603|6|2|ZELVA")}));
}

// From the master to the local database: a local copy with the local
// sequence's key and a delete in the master, both in replication mode on
// both sides, switched off afterwards.
TEST_F(Exportacao, FromTheMasterALocalInsertAndARemoteDeleteInReplicationMode)
{
    // One write to the box table, with the replication state of both sides as it was at that very
    // moment. Looking at the state after the transfer would not do, since the mode is off again by
    // then.
    struct Escrita {
        int operacao;
        QString banco;
        QString tabela;
        bool local;
        bool master;
    };
    // The SQLite hook is a plain C callback and its lambda cannot capture anything, so the session
    // state and the list of writes travel together through the void pointer.
    struct Gancho {
        embedded::SessionState* estado;
        std::vector<Escrita> escritas;
    } gancho{&tdb.state(), {}};
    // Installed once the fixture has seeded its data, so the seed rows are not recorded. SQLite
    // calls it for each row inserted, updated or deleted through this connection, the attached
    // master included, and the callback itself must not change the database.
    sqlite3_update_hook(
        tdb.connection().handle(),
        [](void* dados, int operacao, const char* banco, const char* tabela, sqlite3_int64) {
            auto* g = static_cast<Gancho*>(dados);
            // Control rows, item quantities and other tables are written too; the filter keeps
            // just the boxes. The owner prefix is part of the table name here, while the database
            // name tells local from master.
            if (QByteArray(tabela) == "ZELVA_VEN.ITEM_PEDIDO_LOTE")
                g->escritas.push_back({operacao, QString::fromUtf8(banco), QString::fromUtf8(tabela),
                                       g->estado->replicationMode.contains(QString()),
                                       g->estado->replicationMode.contains(QStringLiteral("MASTER"))});
        },
        &gancho);
    auto t = tela(3, 2);
    EXPECT_EQ(t->link_PedidoOrigem, QStringLiteral("REMOTO"));
    EXPECT_EQ(t->Q_Origem.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("REMOTO"));
    responder.expectMessage(kTodas, mrYes);
    t->btnOrigemDestinoTodosClick();
    // The hook holds the address of a local variable, so it is removed before that variable goes
    // out of scope. It also keeps later statements out of the count.
    sqlite3_update_hook(tdb.connection().handle(), nullptr, nullptr);

    // Two boxes with two writes each make four. It is an ASSERT because the loop indexes the list;
    // a fifth write, such as an update of the new copy, would fail here as well.
    ASSERT_EQ(gancho.escritas.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Escrita& e = gancho.escritas[i];
        // Even positions are inserts into "main" and odd ones deletes from "MASTER". Box by box,
        // the local copy is written before the remote original goes: insert, delete, insert,
        // delete.
        EXPECT_EQ(e.operacao, i % 2 == 0 ? SQLITE_INSERT : SQLITE_DELETE);
        EXPECT_EQ(e.banco, i % 2 == 0 ? QStringLiteral("main") : QStringLiteral("MASTER"));
        // Both sides must be in replication mode for both kinds of write, not just the side being
        // written.
        EXPECT_TRUE(e.local && e.master);
    }
    // The mode belongs to the session, not to the transfer, so leaving it on would affect whatever
    // this connection writes next.
    EXPECT_TRUE(tdb.state().replicationMode.isEmpty());
    // The copies take new keys, 1000000 and 1000001, instead of the master's 301 and 302, so they
    // are found by box number, which does not change. Both land on item 21, the picanha of order
    // 2.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, LIBERADO, USUARIO_CRIACAO"
                  "  FROM ZELVA_VEN.ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA IN (9301, 9302) ORDER BY 3")),
              (QStringList{QStringLiteral("1000000|21|9301|1|ZELVA"), QStringLiteral("1000001|21|9302|1|ZELVA")}));
    // No box may remain in the master, or the same box would exist in both databases.
    EXPECT_TRUE(masterRows(QStringLiteral("SELECT 1 FROM ZELVA_VEN.ITEM_PEDIDO_LOTE")).isEmpty());
    EXPECT_EQ(controles(), (QStringList{QStringLiteral("9301|3|2|ZELVA"), QStringLiteral("9302|3|2|ZELVA")}));
}

// An invoice cancellation whose old order holds no composed or similar
// product: the screen moves every box as it opens, without a question,
// stays locked, and tells on closing that the old order is empty.
TEST_F(Exportacao, CancellationMovesEveryBoxWithoutAQuestion)
{
    auto t = std::make_unique<TF_ExportacaoProdutosExpedidos>();
    // The global only points at the screen. The unique_ptr keeps the ownership, so the screen has
    // to outlive its use through the global.
    F_ExportacaoProdutosExpedidos = t.get();
    // The callback runs while SetarPedidoOrigemDestino is showing the screen, so its checks see
    // the state at opening. That is why it is registered before the call.
    responder.expectForm(QStringLiteral("F_ExportacaoProdutosExpedidos"), [this](QDialog& d) {
        auto& tela = static_cast<TF_ExportacaoProdutosExpedidos&>(d);
        // Order 6 is already empty when the screen appears, so the boxes moved before the user
        // could press anything.
        EXPECT_EQ(caixasDe(QStringLiteral("61, 63")), QStringList());
        // One control of each sort is tried: an order field, a product field, the transfer buttons
        // of both directions and an order search.
        for (QWidget* w :
             std::initializer_list<QWidget*>{tela.nedtPedOrigem, tela.Edt_ItemDestino, tela.btnOrigemDestinoTodos,
                                             tela.btnDestinoOrigem, tela.btnPedidoOrigem})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        tela.B_SairClick();
        return mrCancel;
    });
    t->SetarPedidoOrigemDestino(6, 2);
    // These two flags stay readable after the screen closes: no similar or composed product needed
    // a choice, and the transfer was completed.
    EXPECT_FALSE(t->vSimilarComposicao);
    EXPECT_TRUE(t->vFinalizadaTransferencia);
    // Boxes 601 and 602 are on item 21 and box 603 is on the kit's item 29.
    EXPECT_EQ(caixasDe(QStringLiteral("21, 29")).size(), 3);

    // Undone, every box goes back, without a question nor the screen.
    auto desfaz = std::make_unique<TF_ExportacaoProdutosExpedidos>();
    // The orders are given as in the original transfer, source 6 and destination 2, not swapped;
    // the method itself turns the direction round. Each undo uses a new screen, so nothing depends
    // on lists loaded earlier.
    EXPECT_TRUE(desfaz->DesfazerTransferenciaPedidoOrigemDestino(6, 2));
    EXPECT_EQ(caixasDe(QStringLiteral("61, 63")).size(), 3);
    // Every box went back to where it came from, so all three control rows are gone, as with a
    // single box moved back by hand.
    EXPECT_EQ(controles(), QStringList());
    // An order with nothing left to bring back: done, without a message.
    auto vazio = std::make_unique<TF_ExportacaoProdutosExpedidos>();
    // The three boxes are home again, and a second undo finds nothing to do. That counts as
    // success, so a caller may repeat the undo without harm.
    EXPECT_TRUE(vazio->DesfazerTransferenciaPedidoOrigemDestino(6, 2));
}

// The cancellation dialog's own transaction is the dialog's: the transfer
// run inside it neither commits nor ends it.
TEST_F(Exportacao, ACallersTransactionIsLeftToTheCaller)
{
    // The form opens while the caller's transaction is still running, which the responder has to
    // be told to accept beforehand.
    responder.allowOpenTransaction();
    database.StartTransaction();
    {
        // The inner block destroys the screen before the checks, so they also cover what its
        // closing and destruction do to the caller's transaction.
        TF_ExportacaoProdutosExpedidos t;
        responder.expectForm(QStringLiteral("F_ExportacaoProdutosExpedidos"), mrCancel);
        t.SetarPedidoOrigemDestino(6, 2);
    }
    EXPECT_TRUE(database.InTransaction());
    // The moves are visible inside the still open transaction. After the rollback the boxes are
    // back in order 6 and the control rows are gone, which could not happen had the transfer
    // committed on its own.
    EXPECT_EQ(caixasDe(QStringLiteral("21, 29")).size(), 3);
    database.Rollback();
    EXPECT_EQ(caixasDe(QStringLiteral("61, 63")).size(), 3);
    EXPECT_EQ(controles(), QStringList());
}

// What the screen refuses, each with its message, before anything moves.
TEST_F(Exportacao, Refusals)
{
    struct Caso {
        const char* nome;
        std::function<void(TF_ExportacaoProdutosExpedidos&)> passo;
        const char* mensagem;  // nullptr: none
    };
    // Types into order and product fields alike, without running any handler; each step calls the
    // exit handlers itself.
    const auto pedido = [](TDBEdit* edit, const char* numero) { edit->setText(QString::fromLatin1(numero)); };
    const Caso casos[] = {
        {"invoiced source order",
         [&](auto& t) {
             pedido(t.nedtPedOrigem, "4");
             t.nedtPedOrigemExit(nullptr);
         },
         "Pedido Inexistente ou já Faturado!"},
        {"unknown source order",
         [&](auto& t) {
             pedido(t.nedtPedOrigem, "99");
             t.nedtPedOrigemExit(nullptr);
         },
         "Pedido Inexistente ou já Faturado!"},
        {"cancelled destination order",
         [&](auto& t) {
             pedido(t.nedtPedDestino, "5");
             t.nedtPedDestinoExit(nullptr);
         },
         "Pedido Inexistente, Cancelado ou já Faturado!"},
        {"the same order on both sides",
         [&](auto& t) {
             // Each order is acceptable alone, and the comparison happens on leaving the second
             // field. The next case leaves both fields empty: equal but blank values are no
             // refusal.
             pedido(t.nedtPedOrigem, "2");
             t.nedtPedOrigemExit(nullptr);
             pedido(t.nedtPedDestino, "2");
             t.nedtPedDestinoExit(nullptr);
         },
         "Pedido de Origem e Destino iguais, verifique!"},
        {"both orders empty", [&](auto& t) { t.nedtPedDestinoExit(nullptr); }, nullptr},
        {"a product the order lacks",
         [&](auto& t) {
             pedido(t.nedtPedOrigem, "1");
             t.nedtPedOrigemExit(nullptr);
             // 109 is the kit, a product that exists but is not an item of order 1. The refusal is
             // therefore about the order's items and not about an unknown product.
             pedido(t.Edt_ItemOrigem, "109");
             t.Edt_ItemOrigemExit(nullptr);
         },
         "Item Pedido inexistente!"},
        {"nothing chosen",
         [&](auto& t) {
             pedido(t.nedtPedOrigem, "1");
             t.nedtPedOrigemExit(nullptr);
             t.Edt_ItemOrigemExit(nullptr);
             pedido(t.nedtPedDestino, "2");
             t.nedtPedDestinoExit(nullptr);
             t.Edt_ItemDestinoExit(nullptr);
             // Called directly, without a button or its question. The last argument, false, limits
             // the transfer to the selected rows, and none is selected; the cases below pass true
             // and so get past this check.
             t.TransfereEtiquetasPedido(*t.grdOrigem, *t.grdDestino, 1, 2, 0, QStringLiteral("LOCAL"),
                                        QStringLiteral("LOCAL"), false);
         },
         "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"},
        {"a source product without a destination one",
         [&](auto& t) {
             pedido(t.nedtPedOrigem, "1");
             t.nedtPedOrigemExit(nullptr);
             // 101 is the product code of picanha here, not the box of that key. With the source
             // narrowed to one product and the destination showing all its items, the screen wants
             // the destination item named.
             pedido(t.Edt_ItemOrigem, "101");
             t.Edt_ItemOrigemExit(nullptr);
             pedido(t.nedtPedDestino, "2");
             t.nedtPedDestinoExit(nullptr);
             t.Edt_ItemDestinoExit(nullptr);
             t.TransfereEtiquetasPedido(*t.grdOrigem, *t.grdDestino, 1, 2, 0, QStringLiteral("LOCAL"),
                                        QStringLiteral("LOCAL"), true);
         },
         "Selecione o item de destino!"},
        {"an empty source list",
         [&](auto& t) {
             pedido(t.nedtPedOrigem, "7");
             t.nedtPedOrigemExit(nullptr);
             pedido(t.nedtPedDestino, "2");
             t.nedtPedDestinoExit(nullptr);
             t.Edt_ItemDestinoExit(nullptr);
             t.TransfereEtiquetasPedido(*t.grdDestino, *t.grdOrigem, 2, 7, 0, QStringLiteral("LOCAL"),
                                        QStringLiteral("LOCAL"), true);
             t.TransfereEtiquetasPedido(*t.grdOrigem, *t.grdDestino, 7, 2, 0, QStringLiteral("LOCAL"),
                                        QStringLiteral("LOCAL"), true);
         },
         "Nenhum Registro encontrado para transferir !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case gets a new screen, so no order number or loaded list carries over to the next
        // one.
        TF_ExportacaoProdutosExpedidos t;
        if (c.mensagem)
            responder.expectMessage(QString::fromUtf8(c.mensagem));
        // A refusal shows its message and then aborts by exception, which errorOf turns into text.
        // The abort keeps the rest of the step from running; the case without a message must end
        // with no error at all.
        const QString erro = errorOf([&] { c.passo(t); });
        EXPECT_EQ(erro, c.mensagem ? kAbortado : kNoError);
    }
    // Checked once after the loop, since a move in any of the cases would have left a control row
    // behind.
    EXPECT_EQ(controles(), QStringList());
}

}  // namespace
}  // namespace zelva::test
