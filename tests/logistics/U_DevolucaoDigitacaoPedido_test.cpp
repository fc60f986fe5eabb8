/*
 * Drives the goods-return wizard and its order entry against a demo database, checking both the
 * screens and the rows they leave. Refaturamento holds the host screen with the note chosen;
 * assistente builds a wizard on it, registra registers the return, and the order entry opens from
 * b_PedidoClick. Messages and forms are scripted in advance: an expectation has to be queued
 * before the click that raises it, and the callback given to expectForm acts as the user while the
 * form is open. The wizard, the entry and the host screen share state such as id_devolucao_pedido,
 * so the order of the calls matters. PedidoNovo and ItensPedido add the setup for a new and for an
 * existing order.
 */
#include "logistics/reinvoicing/U_DevolucaoDigitacaoPedido.h"

#include <sqlite3.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include "host/interface/U_DevolucaoMercadoria.h"
#include "logistics/LogisticaFixture.h"
#include "logistics/reinvoicing/PedidoDevolucao.h"
#include "logistics/reinvoicing/U_DevolucaoExportacaoProdutosManual.h"
#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"
#include "logistics/transfer/U_ExportacaoProdutosExpedidos.h"
#include "payables/PortasCompras.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva::test {
namespace {

using logistics::TF_DevolucaoDigitacaoPedido;
using logistics::TF_DevolucaoMercadoriaAssistente;

// The trailing space belongs to the text the wizard shows.
const QString kConfirma = QStringLiteral("Confirma atualização do pedido? ");
const QString kConcluido = QStringLiteral("Processamento Concluído!");
const QString kZerado = QStringLiteral(
    "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?");

// The demo's return of note 61210 (order 3121 of 801, agent 51, boxes of
// picanha and costela) on the host's goods-return screen, its order desk
// by sales team (the demo user's team 10 has agent 51).
class Refaturamento : public LogisticaTeste {
protected:
    // No master database is asked for, and the last argument loads the demo's rows.
    Refaturamento() : LogisticaTeste(QString(), QString(), true)
    {
        // The tests' session is the owner's: it types orders for team 10 too.
        sql("INSERT INTO ZELVA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA_USUARIO, ID_EQUIPE_VENDA, USERNAME)"
            " VALUES (99, 1, USER)");
        // The note is chosen after the team row is in place, and each test starts from this
        // choice.
        tela.EscolheNota(3121);
    }

    // The text is read as UTF-8 because some of the statements carry accented names.
    void sql(const char* texto) { tdb.connection().prepare(QString::fromUtf8(texto))->execute(); }

    // Takes the wizard past its first step for the given return type. The type and extension are
    // set on the host screen first, because PreparaContexto and the wizard made after it work from
    // that screen.
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(int tipo, int extensao = 0)
    {
        tela.cbTipo->setCurrentIndex(tipo);
        // Not every index needs to have a button; a missing one leaves the choice as it was.
        if (QAbstractButton* b = tela.rgExtensao->Button(extensao))
            b->setChecked(true);
        tela.PreparaContexto();
        auto a = std::make_unique<TF_DevolucaoMercadoriaAssistente>(nullptr, &tela);
        a->FormShow();
        // Setting the text in code does not move the focus, so the exit handler that takes over
        // reason 3 is called by hand.
        a->CurrencyEdit1->setText(QStringLiteral("3"));
        a->CurrencyEdit1Exit(a->CurrencyEdit1);
        a->AvancarClick();
        return a;
    }

    void registra(TF_DevolucaoMercadoriaAssistente& a)
    {
        // Both answers are queued before the click, since the wizard asks and reports within that
        // one call.
        responder.expectMessage(kConfirma, mrYes).expectMessage(kConcluido);
        a.B_GerarPedidoClick();
    }

    // The header of a new order as the user types it for customer 801.
    static void digitaCabecalho(TF_DevolucaoDigitacaoPedido& e)
    {
        // The values go straight into the dataset's fields and not through the edit controls, so
        // the exit handlers of those controls play no part. Both the entity keys and the codes are
        // given, 2006 with 51 and 2001 with 801, because no lookup fills one from the other here.
        TQuery& p = e.Pedido();
        const std::pair<const char*, QVariant> campos[] = {{"CODIGO_ENTIDADE_REPRESENTANTE", 2006},
                                                           {"CODIGO_REPRESENTANTE", 51},
                                                           {"CODIGO_ENTIDADE_CLIENTE", 2001},
                                                           {"CODIGO_CLIENTE", 801},
                                                           {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                                                           {"NUMERO_TABELA", 70},
                                                           {"CODIGO_CONDICAO_PAGAMENTO", 30},
                                                           {"ID_ESPECIE_COBRANCA", 2},
                                                           {"CODIGO_EQUIPE_VENDA", 10}};
        for (const auto& [campo, valor] : campos)
            p.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }

    // As a member of the derived class, the screen is built after the database session and the
    // responder of the base and destroyed before them, so it never outlives what it uses.
    TF_DevolucaoMercadoria tela;
};

// Type 1: registered, the new order typed, its returned items added and
// priced, saved with one loading list, and the boxes moved to it by ">>".
TEST_F(Refaturamento, AReinvoicingReturnRegistersTypesAndShipsItsNewOrder)
{
    sql("UPDATE ZELVA_VEN.PEDIDO SET SITUACAO = 'E' WHERE SEQUENCIAL_PEDIDO = 3121");
    auto a = assistente(1, 1);
    registra(*a);
    const double devolucao = tela.id_devolucao_pedido;
    // The key is a double and goes into SQL text below. The format 'f' with 0 decimals keeps it
    // whole; the default format would turn 1234567 into 1.23457e+06.
    ASSERT_GT(devolucao, 0);
    EXPECT_EQ(
        rows(QStringLiteral(
                 "SELECT SEQUENCIAL_PEDIDO, TIPO_DEVOLUCAO, CODIGO_MOTIVO_DEVOLUCAO FROM ZELVA_VEN.DEVOLUCAO_PEDIDO"
                 " WHERE ID_DEVOLUCAO_PEDIDO = ")
             + QString::number(devolucao, 'f', 0)),
        QStringList{QStringLiteral("3121|R|3")});
    // Both items are marked R with their whole quantities, 3 and 2 boxes; the new order below must
    // show the same quantities.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE_DEVOLVIDA, TIPO_DEVOLUCAO FROM ZELVA_VEN.ITEM_PEDIDO"
                            " WHERE SEQUENCIAL_PEDIDO = 3121 ORDER BY 1")),
        (QStringList{QStringLiteral("3101|3|R"), QStringLiteral("3104|2|R")}));
    a->AvancarClick();  // page 4

    // The callback runs inside b_PedidoClick further down, so it is set up before that call and
    // may use the locals it captures by reference.
    responder.expectForm(QStringLiteral("F_DevolucaoDigitacaoPedido"), [&](QDialog& d) {
        auto& e = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        EXPECT_EQ(e.Pedido().State(), dsInsert);
        EXPECT_FALSE(e.Panel_RegiaoVenda->isVisibleTo(&e));  // sales-team mode
        EXPECT_TRUE(e.Panel_EquipeVenda->isVisibleTo(&e));
        digitaCabecalho(e);
        e.b_adicionaClick();
        e.b_adicionaClick();  // disabled now: nothing more
        EXPECT_FALSE(e.b_adiciona->isEnabled());
        EXPECT_TRUE(e.b_Composicao->isEnabled());
        // Still two items after the second click: the returned items were not added twice.
        EXPECT_EQ(e.Q_Item_Pedido.RecordCount(), 2);
        e.B_GravaClick();
        return mrOk;
    });
    a->b_PedidoClick();
    const QString pedido = QString::number(a->pedido, 'f', 0);
    ASSERT_NE(pedido, QStringLiteral("0"));
    // The items carry the price of the returned order, 42.9 and 19.5, next to the price table's
    // 41.5 and 18.5, so the two columns cannot be confused.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,"
                            " VALOR_UNITARIO_TABELA FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = ")
             + pedido + QStringLiteral(" ORDER BY 1")),
        (QStringList{QStringLiteral("3101|3|42.9|U|B|41.5"), QStringLiteral("3104|2|19.5|U|B|18.5")}));
    // The link to the return is written with the order, exactly once.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = ")
              + pedido),
        QStringLiteral("1"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido),
        QStringLiteral("1"));
    // One loading list, the order on it at loading order 0.
    EXPECT_EQ(
        rows(QStringLiteral(
                 "SELECT P.ORDEM_CARREGAMENTO, R.LIBERADO, R.USUARIO_VISTO, R.CODIGO_EMPRESA"
                 "  FROM ZELVA_VEN.PEDIDO P JOIN ZELVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                 " WHERE P.SEQUENCIAL_PEDIDO = ")
             + pedido),
        QStringList{QStringLiteral("0|1|ZELVA|1")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO >= 900000")),
              QStringLiteral("1"));

    a->AvancarClick();  // page 8
    // These questions are queued only now because the first one quotes the key of the order just
    // created.
    responder
        .expectMessage(QStringLiteral("Deseja exportar todas as caixas do pedido origem (3121) para o pedido destino (")
                           + pedido + QStringLiteral(") gerado?"),
                       mrYes)
        .expectMessage(QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido "
                                      "origem/destino ?"),
                       mrYes);
    a->SpeedButton22Click();
    // The five boxes of the returned order hang under the new order's items now.
    EXPECT_EQ(
        rows(QStringLiteral(
                 "SELECT I.SEQUENCIAL_PRODUTO, COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE L, ZELVA_VEN.ITEM_PEDIDO I"
                 " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = ")
             + pedido + QStringLiteral(" GROUP BY I.SEQUENCIAL_PRODUTO ORDER BY 1")),
        (QStringList{QStringLiteral("3101|3"), QStringLiteral("3104|2")}));
    // The labels point at the new order too, 3 + 2 = 5 of them, in step with the boxes counted
    // above.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.CONTROLE_ETIQUETA WHERE SEQUENCIAL_PEDIDO_DESTINO = ")
              + pedido),
        QStringLiteral("5"));
}

// A registration that fails half-way undoes what it did and says so: the
// return can then be registered again whole.
TEST_F(Refaturamento, AFailedRegistrationIsRolledBackAndTold)
{
    auto a = assistente(0);
    char* erro = nullptr;
    // The trigger goes in through the raw SQLite handle and makes the update of product 3104 fail.
    // Product 3101 belongs to the same return, so the failure comes inside the registration and
    // not before it.
    ASSERT_EQ(
        sqlite3_exec(tdb.connection().handle(),
                     "CREATE TRIGGER ITEM_TRAVADO BEFORE UPDATE OF QUANTIDADE_DEVOLVIDA ON \"ZELVA_VEN.ITEM_PEDIDO\""
                     " WHEN NEW.SEQUENCIAL_PRODUTO = 3104 BEGIN SELECT RAISE(ABORT, 'item travado'); END",
                     nullptr, nullptr, &erro),
        SQLITE_OK)
        << (erro ? erro : "");
    responder.expectMessage(kConfirma, mrYes);
    // The database error is shown beneath the wizard's own sentence, so the user learns both that
    // nothing changed and why.
    responder.expectMessage(
        QStringLiteral("A devolução não foi registrada; nada foi alterado no pedido devolvido.\n\n"
                       "item travado\nORA-06512: em \"ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO\""));
    a->B_GerarPedidoClick();
    EXPECT_FALSE(a->atualiza_item);
    // The host screen must not keep the key of a return that was rolled back, or later steps would
    // refer to a row that is not there.
    EXPECT_EQ(tela.id_devolucao_pedido, 0);
    // 3201 is the demo's own return of this order and is left out of the count.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.DEVOLUCAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3121"
                                   " AND ID_DEVOLUCAO_PEDIDO <> 3201")),
              QStringLiteral("0"));
    // The sum covers both items: an update of 3101 made before the failure has to be undone as
    // well.
    EXPECT_EQ(
        value(QStringLiteral(
            "SELECT NVL(SUM(QUANTIDADE_DEVOLVIDA), 0) FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3121")),
        QStringLiteral("0"));
    EXPECT_TRUE(a->B_GerarPedido->isEnabled());
}

}  // namespace
}  // namespace zelva::test

namespace zelva::test {
namespace {

// A new order of the demo's return, its header typed and its returned
// items added, while the entry is on screen.
class PedidoNovo : public Refaturamento {
protected:
    // Runs `naTela` on the entry of a new order, after the header and the
    // items; the order's key afterwards.
    QString abre(const std::function<void(TF_DevolucaoDigitacaoPedido&)>& naTela)
    {
        // The wizard made before goes first: the one living is the latest.
        a.reset();
        // The old wizard was released above because the assignment alone would build the new one
        // first and destroy the old one after it, leaving two alive on the same host screen for a
        // moment.
        a = assistente(1);
        registra(*a);
        a->AvancarClick();
        // naTela is captured by reference, which holds because the form opens and closes within
        // b_PedidoClick, before abre returns.
        responder.expectForm(QStringLiteral("F_DevolucaoDigitacaoPedido"), [&](QDialog& d) {
            auto& e = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
            digitaCabecalho(e);
            e.b_adicionaClick();
            naTela(e);
            return mrOk;
        });
        a->b_PedidoClick();
        // The wizard keeps the key even when closing the entry has removed the order, so callers
        // can query for rows that should be gone.
        return QString::number(a->pedido, 'f', 0);
    }
    QString conta(const char* tabela, const QString& pedido)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)
                     + QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = ") + pedido);
    }
    // Held by the fixture so that the wizard outlives abre and stays alive while the test checks
    // the database.
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> a;
};

// An order left without items goes with its link to the return and its
// occurrence.
TEST_F(PedidoNovo, ClosingWithoutItemsRemovesTheOrderItsLinkAndItsOccurrence)
{
    QString chave;
    // The key is read while the entry is open, because the order will be deleted by the time abre
    // returns.
    const QString pedido = abre([&](TF_DevolucaoDigitacaoPedido& e) {
        chave = QString::number(e.Pedido().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), 'f', 0);
        // Adding the items has already stored the order, so leaving without items has real rows to
        // remove.
        EXPECT_EQ(conta("ZELVA_VEN.PEDIDO", chave), QStringLiteral("1"));
        // One click deletes one item, and the return brought in two. With the last one gone,
        // adding is possible again.
        e.SpeedButton4Click();
        e.SpeedButton4Click();
        EXPECT_TRUE(e.b_adiciona->isEnabled());
        // Closes by the window and not by the save button: the clean-up belongs to the closing
        // itself.
        e.close();
    });
    // The wizard still reports the removed order's key, which confirms that the counts below look
    // for the right order.
    EXPECT_EQ(pedido, chave);
    for (const char* tabela : {"ZELVA_VEN.PEDIDO", "ZELVA_VEN.ITEM_PEDIDO", "ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO",
                               "ZELVA_VEN.OCORRENCIA_PEDIDO"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(conta(tabela, pedido), QStringLiteral("0"));
    }
}

// Adding again after a deletion brings back what is missing, and the
// order stays linked to the return once.
TEST_F(PedidoNovo, AddingAgainLinksTheOrderOnce)
{
    const QString pedido = abre([&](TF_DevolucaoDigitacaoPedido& e) {
        e.Q_Item_Pedido.First();
        e.SpeedButton4Click();
        EXPECT_EQ(e.Q_Item_Pedido.RecordCount(), 1);
        // One item is left, so the second adding brings in just the deleted one and the count goes
        // from 1 to 2, not to 3.
        e.b_adicionaClick();
        EXPECT_EQ(e.Q_Item_Pedido.RecordCount(), 2);
        e.B_GravaClick();
    });
    // The stored rows are counted as well as the dataset's, since a doubled link would not show on
    // the screen.
    EXPECT_EQ(conta("ZELVA_VEN.ITEM_PEDIDO", pedido), QStringLiteral("2"));
    EXPECT_EQ(conta("ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO", pedido), QStringLiteral("1"));
}

// Yes to the question about an unpriced item takes the order away, and no
// loading list is written for it; No keeps the entry open.
TEST_F(PedidoNovo, AnUnpricedItemOnClosing)
{
    for (const TModalResult resposta : {mrYes, mrNo}) {
        SCOPED_TRACE(resposta == mrYes ? "Yes" : "No");
        // Counted before the entry opens, to compare after each answer.
        const QString romaneios = value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO"));
        bool fechou = false;
        const QString pedido = abre([&](TF_DevolucaoDigitacaoPedido& e) {
            // The price is set to zero in the table itself, not through the entry's dataset. The
            // order just made has the highest key, which is how the subquery finds it.
            sql("UPDATE ZELVA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_PRODUTO = 3104"
                "   AND SEQUENCIAL_PEDIDO = (SELECT MAX(SEQUENCIAL_PEDIDO) FROM ZELVA_VEN.PEDIDO)");
            responder.expectMessage(kZerado, resposta);
            e.B_GravaClick();
            // Visibility has to be read inside the callback: the entry is finished once the
            // callback returns.
            fechou = !e.isVisible();
        });
        // Yes closes the entry and removes the order with its items; No leaves the window open and
        // the order with both items in the database.
        EXPECT_EQ(fechou, resposta == mrYes);
        EXPECT_EQ(conta("ZELVA_VEN.PEDIDO", pedido), resposta == mrYes ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(conta("ZELVA_VEN.ITEM_PEDIDO", pedido),
                  resposta == mrYes ? QStringLiteral("0") : QStringLiteral("2"));
        // The number of loading lists is the same after both answers: the question comes before a
        // list is written.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO")), romaneios);
        // The same host screen serves the second pass, which registers a return again and must not
        // start with the key of the first.
        tela.id_devolucao_pedido = 0;
    }
}

// Cancel to the save question keeps the entry open, and none of the
// closing steps runs: the order without items is still there.
TEST_F(PedidoNovo, CancelToTheSaveQuestionRunsNoClosingStep)
{
    const QString pedido = abre([&](TF_DevolucaoDigitacaoPedido& e) {
        e.SpeedButton4Click();
        e.SpeedButton4Click();
        // An edited field makes the entry ask about saving when it closes. Without the edit the
        // close would go straight to removing the empty order, as in the test of closing without
        // items.
        e.Pedido().FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Entregar pela manhã"));
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrCancel);
        e.close();
        // Checked before the callback returns, while the entry can still be on screen.
        EXPECT_TRUE(e.isVisible());
    });
    // The order has no items left, yet it and its link remain, since the removal is one of the
    // closing steps that Cancel held back.
    EXPECT_EQ(conta("ZELVA_VEN.PEDIDO", pedido), QStringLiteral("1"));
    EXPECT_EQ(conta("ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO", pedido), QStringLiteral("1"));
}

// The entry on the demo's order 3201, being changed: its items priced
// against price table 71 (key 9), whose floor for picanha is 9.99.
class ItensPedido : public Refaturamento {
protected:
    // Builds the wizard and the entry by hand, without registering a return. The order query is
    // opened and put in edit before the entry's FormShow, so the entry finds an order being
    // changed and the price table already set to 9.
    ItensPedido()
    {
        tela.cbTipo->setCurrentIndex(0);
        tela.PreparaContexto();
        tela.id_devolucao_pedido = 3201;
        assistenteDemo = std::make_unique<TF_DevolucaoMercadoriaAssistente>(nullptr, &tela);
        assistenteDemo->pedido = 3201;
        TQuery& q = assistenteDemo->Q_Pedido;
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(3201);
        q.Open();
        // The entry works on the wizard it is given, so the wizard must exist first and live
        // longer.
        editor = std::make_unique<TF_DevolucaoDigitacaoPedido>(*assistenteDemo);
        editor->MainTable = &q;
        q.Edit();
        q.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsInteger(9);
        editor->FormShow();
    }
    // Prices product 3101 and posts it, which is the moment the floor is checked; a refused price
    // leaves by EAbort.
    void precifica(const char* unitario)
    {
        TQuery& itens = editor->Q_Item_Pedido;
        ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {3101}));
        // After a refused post the dataset stays in edit, so Edit is called only when it is not
        // editing already.
        if (!itens.Editing())
            itens.Edit();
        itens.FieldByName(QStringLiteral("VALOR_UNITARIO"))
            .SetAsCurrency(Currency::fromString(QString::fromLatin1(unitario)));
        itens.Post();
    }
    // Declared before the entry, so it is destroyed after it.
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistenteDemo;
    std::unique_ptr<TF_DevolucaoDigitacaoPedido> editor;
};

TEST_F(ItensPedido, APostedPriceIsComparedWithTheFloorAtTwoPlaces)
{
    // 9.994 rounds to 9.99 and so meets the floor, but the row keeps the price as typed: rounding
    // serves the comparison and not the storage.
    precifica("9.994");
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_UNITARIO || '|' || VALOR_UNITARIO_TABELA FROM ZELVA_VEN.ITEM_PEDIDO"
                                   " WHERE SEQUENCIAL_ITEM_PEDIDO = 32011")),
              QStringLiteral("9.994|9.99"));
    responder.expectMessage(QStringLiteral("Valor unitário não pode ser menor que 9,99 !"));
    // 9.984 rounds to 9.98, below 9.99. The message is shown first, and then EAbort stops the
    // post.
    EXPECT_THROW(precifica("9.984"), EAbort);
    EXPECT_EQ(
        value(QStringLiteral("SELECT VALOR_UNITARIO FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 32011")),
        QStringLiteral("9.994"));
    EXPECT_EQ(editor->Q_Item_Pedido.State(), dsEdit);  // kept in edit with what was typed
}

TEST_F(ItensPedido, AProductOutsideTheOrdersTableIsRefused)
{
    // The order moves to table 8, and the product's row in that table is deleted. The refusal then
    // comes from the missing row and not from a price of 50 lying under a floor.
    editor->Pedido().FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsInteger(8);
    sql("DELETE FROM ZELVA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = 8 AND SEQUENCIAL_PRODUTO = 3101");
    responder.expectMessage(QStringLiteral("Este produto não pertence à esta tabela! "));
    EXPECT_THROW(precifica("50"), EAbort);
}

// The customer's balance: its limit less what its titles and cheques keep
// open and its orders not yet invoiced.
TEST_F(ItensPedido, TheCreditPanelsBalance)
{
    // Due in 30 days, so its 1250.35 counts as open debt.
    sql("INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, CODIGO_BANCO, CONTA, DATA_VENCIMENTO, "
        "VALOR,"
        " CODIGO_CLIENTE) VALUES (99321, 4455, 341, '1234', SYSDATE + 30, 1250.35, 801)");
    // Due 30 days ago, so its 999.99 must stay out of the debt; the odd amounts make it visible
    // which cheque was added.
    sql("INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, CODIGO_BANCO, CONTA, DATA_VENCIMENTO, "
        "VALOR,"
        " CODIGO_CLIENTE) VALUES (99322, 4456, 341, '1234', SYSDATE - 30, 999.99, 801)");
    // The fixture has shown the entry once already, before the cheques existed; showing it again
    // reads the balance anew.
    editor->FormShow();
    TQuery& c = editor->Q_Credito_Cliente;
    // The open titles are summed by the database at run time, so the expectation does not depend
    // on the demo's amounts.
    const Currency titulos = Currency::fromString(value(QStringLiteral(
        "SELECT SUM(ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER)) FROM ZELVA_FIN.TITULO_RECEBER"
        " WHERE CODIGO_CLIENTE = 801 AND DATA_BAIXA IS NULL")));
    EXPECT_EQ(c.FieldByName(QStringLiteral("LIMITE_DEBITO")).AsCurrency(),
              titulos + Currency::fromString(QStringLiteral("1250.35")));
    // The balance is the limit less the debt less the pending orders, taken from the same row the
    // panel shows.
    EXPECT_EQ(c.FieldByName(QStringLiteral("SALDO")).AsCurrency(),
              c.FieldByName(QStringLiteral("LIMITE_CREDITO")).AsCurrency()
                  - c.FieldByName(QStringLiteral("LIMITE_DEBITO")).AsCurrency()
                  - c.FieldByName(QStringLiteral("PEDIDOS_PENDENTES")).AsCurrency());
    EXPECT_EQ(c.FieldByName(QStringLiteral("LIMITE_CREDITO")).AsCurrency(),
              Currency::fromString(QStringLiteral("50000")));
    // The amount is displayed with a decimal comma.
    EXPECT_EQ(c.FieldByName(QStringLiteral("SALDO")).DisplayText().contains(u','), true);
}

// The payable approval's return detail shows an order to be looked at only.
TEST_F(Refaturamento, TheApprovalDetailShowsTheOrderReadOnlyThroughTheDoor)
{
    // The call below goes through this door, so the test stops here if it is closed.
    ASSERT_NE(PortaDevolucaoMercadoria::current(), nullptr);
    // The callback captures nothing: it looks only at the form it is given, which
    // MostraPedidoDevolucao opens without a wizard of this test.
    responder.expectForm(QStringLiteral("F_DevolucaoDigitacaoPedido"), [](QDialog& d) {
        auto& e = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        EXPECT_EQ(e.Pedido().FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString(), QStringLiteral("3201"));
        EXPECT_EQ(e.Q_Item_Pedido.RecordCount(), 2);
        EXPECT_TRUE(e.DBEdit4->isReadOnly());
        EXPECT_FALSE(e.b_adiciona->isEnabled());
        EXPECT_FALSE(e.B_Grava->isEnabled());
        // Leaving has to stay possible when editing, adding and saving are switched off.
        EXPECT_TRUE(e.B_Sair->isEnabled());
        e.B_Sair->click();
        return mrCancel;
    });
    MostraPedidoDevolucao(3201);
    // Looking at an order must not set off the closing steps that delete: both items are still
    // stored.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3201")),
              QStringLiteral("2"));
}

// The manual export over the orders the checks let through.
class ExportacaoManual : public Refaturamento {};

TEST_F(ExportacaoManual, TypedQuantitiesAreShippedAndInvoiced)
{
    // The export reads its orders from key list 0, so the list is emptied first to see the screen
    // without an order.
    sql("DELETE FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0");
    {
        logistics::TF_DevolucaoExportacaoProdutosManual vazia;
        vazia.FormShow();
        // With no order on the list the number shows as 0 and the item query is not opened.
        EXPECT_EQ(vazia.edtPedido->text(), QStringLiteral("0"));
        EXPECT_FALSE(vazia.Q_Item_Pedido.Active());
    }
    sql("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 3201)");
    // This local screen hides the fixture's member of the same name for the rest of the test.
    logistics::TF_DevolucaoExportacaoProdutosManual tela;
    tela.FormShow();
    EXPECT_EQ(tela.edtPedido->text(), QStringLiteral("3201"));
    EXPECT_EQ(tela.lblCliente->text(), QStringLiteral("Mercado Bom Preço Ltda"));
    TQuery& itens = tela.Q_Item_Pedido;
    ASSERT_EQ(itens.RecordCount(), 2);
    itens.First();
    itens.Edit();
    // Two quantities are typed; the third one in the stored row, the quantity to invoice, comes
    // from the screen.
    itens.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).SetAsFloat(3);
    itens.FieldByName(QStringLiteral("QUANTIDADE_PESO")).SetAsFloat(60.75);
    itens.Post();
    // The quantity to invoice follows the 3 boxes shipped and not the weight of 60.75.
    EXPECT_EQ(value(QStringLiteral("SELECT QUANTIDADE_EXPEDIDO || '|' || QUANTIDADE_PESO || '|' || QUANTIDADE_FATURAR"
                                   "  FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 32011")),
              QStringLiteral("3|60.75|3"));
    // An order without a customer row leaves the list shown.
    sql("INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (3299, 1)");
    // Order 3299 exists but names no customer. The exit handler is called directly because setting
    // the text does not trigger it.
    tela.edtPedido->setText(QStringLiteral("3299"));
    tela.edtPedidoExit(tela.edtPedido);
    // The list and the customer's name still belong to order 3201, so a number that leads nowhere
    // does not empty the screen.
    EXPECT_EQ(itens.RecordCount(), 2);
    EXPECT_EQ(tela.lblCliente->text(), QStringLiteral("Mercado Bom Preço Ltda"));
}

}  // namespace
}  // namespace zelva::test

namespace zelva::test {
namespace {

// Type 7: the payable title of the returned value is made on page 0 and
// linked to the return once; a detail left without saving links nothing.
TEST_F(Refaturamento, AReturnWithAPayableTitleLinksItsSavedTitleOnce)
{
    // Gives the customer of the returned order a supplier record, which the payable title needs;
    // registering then finds 3801.
    sql("INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CNPJ_CPF, "
        "ATIVO,"
        " ID_ENTIDADE) VALUES (3801, 'Mercado Bom Preço Ltda', 'BOM PREÇO', 'J', '12.345.678/0001-95', 1, 4)");
    sql("INSERT INTO ZELVA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) VALUES (1, USER)");
    // The note was read when the fixture was built, before the supplier existed. The query is
    // reopened and the note chosen again so that the new row is seen.
    tela.Q_Nota.Close();
    tela.Q_Nota.Open();
    tela.EscolheNota(3121);
    auto a = assistente(7);
    registra(*a);
    EXPECT_EQ(tela.codigo_fornecedor_cliente, 3801);
    // Reads the return's key at each call, so the same lambda serves before and after the title is
    // saved.
    const auto ligados = [this] {
        return value(
            QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.DEVOLUCAO_PEDIDO_PAGAR WHERE ID_DEVOLUCAO_PEDIDO = ")
            + QString::number(tela.id_devolucao_pedido, 'f', 0));
    };
    // First the user leaves the detail without saving: no title key is kept and no link is
    // written.
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), mrCancel);
    a->AvancarClick();
    EXPECT_EQ(a->gerou_titulo, 0);
    EXPECT_EQ(ligados(), QStringLiteral("0"));
    // The first attempt left the wizard where it was, so advancing again opens the detail a second
    // time.
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [this](QDialog& d) {
        auto& detalhe = static_cast<TF_DetailGrid2&>(d);
        TQuery& titulo = *detalhe.MainTable;
        // Supplier and value arrive filled in from the return; the fields set below are the ones
        // the user still has to give.
        EXPECT_EQ(titulo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger(), 3801);
        EXPECT_EQ(titulo.FieldByName(QStringLiteral("VALOR")).AsCurrency(),
                  Currency::fromString(QStringLiteral("2610")));
        titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QStringLiteral("DEV-61210"));
        titulo.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetAsInteger(1);
        titulo.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(QStringLiteral("DUP"));
        titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).SetAsDateTime(EncodeDate(2027, 1, 15));
        titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDateTime(EncodeDate(2027, 1, 15));
        // In return mode the saved title stays in edit for the return's
        // flow: the detail closes asking, and "No" keeps what was saved.
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        // The question about saving is queued above because it comes up within this click.
        detalhe.B_Grava->click();
        return mrOk;
    });
    a->AvancarClick();
    // A key must exist before it is used to look up the title.
    ASSERT_NE(a->gerou_titulo, 0);
    EXPECT_EQ(ligados(), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT NUMERO_TITULO FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ")
                    + QString::number(a->gerou_titulo, 'f', 0)),
              QStringLiteral("DEV-61210"));
    // The title is the last thing this kind of return needs, and the button now offers to finish.
    EXPECT_EQ(a->SpeedButton2->text(), QStringLiteral("&Concluir"));
}

}  // namespace
}  // namespace zelva::test

namespace zelva::test {
namespace {

// A returned order billed inside a distribution registers the
// distribution's invoice; a weight break is a "Q" whatever the kind; a
// return whose items were all taken off applies nothing to the order.
TEST_F(Refaturamento, WhatTheRegistrationSendsForTheReturn)
{
    // Together these rows put the returned order 3121 inside distribution 1, which belongs to
    // order 3290. Invoice 3290 bills that order, so it is the one a grouped return should
    // register.
    sql("INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES (3290, 1, "
        "801, 'F')");
    sql("INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE, "
        "CODIGO_CLIENTE,"
        " DATA_EMISSAO, SEQUENCIAL_PEDIDO, VALOR_TOTAL) VALUES (3290, 1, 61290, 'NFE', '1', 801, SYSDATE, 3290, 9000)");
    sql("INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_PEDIDO)"
        " VALUES (7001, 3290, 3290)");
    sql("INSERT INTO ZELVA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 3290)");
    sql("INSERT INTO ZELVA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO, ID_DISTRIBUICAO_PEDIDO, "
        "SEQUENCIAL_PEDIDO)"
        " VALUES (1, 1, 3121)");
    // The invoice and kind stored for the return registered last, as the host screen's key names
    // it.
    const auto ultima = [this] {
        return value(
            QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA || '|' || TIPO_DEVOLUCAO FROM ZELVA_VEN.DEVOLUCAO_PEDIDO"
                           " WHERE ID_DEVOLUCAO_PEDIDO = ")
            + QString::number(tela.id_devolucao_pedido, 'f', 0));
    };
    {
        auto a = assistente(0);
        // Set after assistente, which has prepared the context by then, and before the
        // registration that reads it.
        tela.pedido_agrupado = 1;
        registra(*a);
        EXPECT_EQ(ultima(), QStringLiteral("3290|D"));
    }
    {
        // Type 1 is otherwise stored as R; the weight break overrides that with Q. The invoice is
        // the order's own again, 3121, since this return is not grouped.
        tela.chkQuebraPeso->setChecked(true);
        auto a = assistente(1);
        registra(*a);
        EXPECT_EQ(ultima(), QStringLiteral("3121|Q"));
        // The box is cleared because the next return uses the same screen and is expected to be a
        // B.
        tela.chkQuebraPeso->setChecked(false);
    }
    // The earlier registrations have already changed these quantities, so the comparison starts
    // from the present sum and not from 0.
    const QString itens = value(
        QStringLiteral("SELECT SUM(QUANTIDADE_DEVOLVIDA) FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3121"));
    {
        // assistente cannot be used here: the returned items have to be taken off after the
        // context is prepared and before the wizard is built on it.
        tela.cbTipo->setCurrentIndex(3);
        tela.PreparaContexto();
        // Each call takes one item off, and the loop ends when the list is empty.
        while (!tela.itens_devolvidos().IsEmpty())
            tela.RemoveItemDevolvido();
        TF_DevolucaoMercadoriaAssistente a(nullptr, &tela);
        a.FormShow();
        a.CurrencyEdit1->setText(QStringLiteral("3"));
        a.CurrencyEdit1Exit(a.CurrencyEdit1);
        a.AvancarClick();
        registra(a);
        EXPECT_EQ(ultima(), QStringLiteral("3121|B"));
    }
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT SUM(QUANTIDADE_DEVOLVIDA) FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3121")),
              itens);
}

}  // namespace
}  // namespace zelva::test

namespace zelva::test {
namespace {

// An order goes on key list 0 (the loading list's and the manual export's)
// only once every check let it through: a section refused keeps it off.
TEST_F(Refaturamento, OnlyAnOrderEveryCheckPassedGoesOnTheKeyList)
{
    // Customer 801 gets section 1 and no other, so section 2 will be refused.
    sql("INSERT INTO ZELVA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL_CLIENTE, ID_SECAO_COMERCIAL, CODIGO_CLIENTE)"
        " VALUES (3801, 1, 801)");
    auto a = assistente(1);
    registra(*a);
    a->AvancarClick();
    responder.expectForm(QStringLiteral("F_DevolucaoDigitacaoPedido"), [&](QDialog& d) {
        auto& e = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        digitaCabecalho(e);
        TQuery& p = e.Pedido();
        // The key is already assigned while the order is still being typed, which lets the list be
        // searched for it before and after.
        const QString chave = p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
        const auto naLista = [&] {
            return value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0 AND NUMERO = ")
                         + chave);
        };
        p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).SetAsInteger(2);
        responder.expectMessage(QStringLiteral("Seção inválida para o cliente informado !"));
        // The refusal shows its message and then aborts the click, so nothing after the checks
        // runs, the entry on the key list included.
        EXPECT_THROW(e.b_adicionaClick(), EAbort);
        EXPECT_EQ(naLista(), QStringLiteral("0"));
        // The same entry goes on after the refusal: correcting the section is enough for the next
        // click to pass and list the order.
        p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).SetAsInteger(1);
        e.b_adicionaClick();
        EXPECT_EQ(naLista(), QStringLiteral("1"));
        // The accepted section is stored with the order and not cleared.
        EXPECT_EQ(
            value(QStringLiteral("SELECT ID_SECAO_COMERCIAL FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + chave),
            QStringLiteral("1"));
        e.B_GravaClick();
        return mrOk;
    });
    a->b_PedidoClick();
}

}  // namespace
}  // namespace zelva::test
