/*
 * Works the cancellation dialog as a user would and checks what it asks for, what it refuses and
 * what it hands back to its manager. A test manager supplies the selected notes as an open query
 * and records the result; abrir() ties it to a new dialog and runs the test's steps while the
 * dialog is shown. Dialog, grid and test share that one query, so an edit made by one is seen by
 * the others. Transfers move boxes in the database itself, which is why many tests compare the
 * boxes' orders before and after. The last two tests need no dialog and check the plain rules for
 * panels, columns and buttons.
 */
#include "edoc/server/U_eDocCancelamento.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

const QString kTransferenciaConcluida = QStringLiteral("Transferência Concluída");

// A manager for the dialog: the chosen notes of the demo's loading list
// 9096 as its selection, and what the dialog handed back.
class GerenciadorDeTeste : public IGerenciadorCancelamento {
public:
    // Opens the selection at once, so the database must have its connection first; abrir() builds
    // the manager after SetUp for that reason.
    GerenciadorDeTeste(const QList<int>& notas, bool romaneio) : m_romaneio(romaneio)
    {
        QStringList ids;
        for (int n : notas)
            ids << QString::number(n);
        // Set before the query is opened, so edits to the rows are held in the dataset and not
        // sent to the database as they are posted.
        selecao.CachedUpdates = true;
        selecao.SQL.Add(
            QStringLiteral("SELECT N.ID_NOTA_FISCAL, N.SERIE, N.NUMERO_DOCUMENTO, N.SITUACAO, N.CHAVE_ACESSO,\n"
                           "       N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, N.TIPO_DOCUMENTO, N.FORMA_EMISSAO, "
                           "N.CODIGO_EMPRESA,\n" ZELVA_EDOC_COLUNAS_CANCELAMENTO
                           "  FROM ZELVA_NFE.NOTA_FISCAL N\n" ZELVA_EDOC_JUNCAO_CANCELAMENTO));
        // The fixed order matters to the tests: note 19191 is the first row, and it is the one
        // named in the first refusal.
        selecao.SQL.Add(
            QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (%1) ORDER BY N.NUMERO_DOCUMENTO").arg(ids.join(u',')));
        selecao.Open();
    }
    TQuery& selecaoCancelamento() override { return selecao; }
    bool faturamentoRomaneio() override { return m_romaneio; }
    int utilizaNfe() override { return 1; }
    // Keeps the last delivery. The flag tells a dialog that handed back a refusal from one that
    // has handed back nothing yet.
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int recepcao, int pedido,
                           bool confirma) override
    {
        entregue = true;
        dados = {justificativa, motivo, reimprime, recepcao, pedido, confirma};
    }

    // The numbers start at -1 because the dialog hands back 0 for "none". A test that finds 0
    // therefore knows the value was delivered.
    struct Dados {
        QString justificativa;
        QString motivo;
        int reimprime = -1;
        int recepcao = -1;
        int pedido = -1;
        bool confirma = false;
    };
    TQuery selecao{QStringLiteral("Data_Base")};
    bool entregue = false;
    Dados dados;

private:
    bool m_romaneio;
};

class DialogoCancelamento : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }
    // The order each box of order 9611's items stands on now.
    QString pedidosDasCaixas()
    {
        // Finds the order through the item each box is tied to and lists the three boxes by
        // number. It starts as "9611,9611,9611" and reads "9613,9613,9613" once all three have
        // moved.
        return valor(
            QStringLiteral("SELECT LISTAGG(I.SEQUENCIAL_PEDIDO, ',') WITHIN GROUP (ORDER BY L.NUMERO_CAIXA) FROM "
                           "ZELVA_VEN.ITEM_PEDIDO_LOTE L"
                           "  JOIN ZELVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
                           " WHERE L.NUMERO_CAIXA BETWEEN 700961101 AND 700961103"));
    }
    // The dialog on the notes, shown; `acao` works it while it is open.
    void abrir(const QList<int>& notas, bool romaneio, const std::function<void(TF_eDocCancelamento&)>& acao)
    {
        // Manager and dialog are kept in the fixture, so a test can still read the delivered data
        // and the dialog's state after the dialog has closed.
        gerenciador = std::make_unique<GerenciadorDeTeste>(notas, romaneio);
        dialogo = std::make_unique<TF_eDocCancelamento>();
        dialogo->ligarGerenciador(*gerenciador);
        // Scripted before ShowModal, which does not return until the dialog is done. The steps
        // press the dialog's own buttons, so what counts is the data handed to the manager; the
        // modal result is ignored.
        responder.expectForm(QStringLiteral("TF_eDocCancelamento"), [acao](QDialog& d) {
            acao(static_cast<TF_eDocCancelamento&>(d));
            return mrOk;
        });
        (void)ShowModal(*dialogo);
    }
    // The transfer screen, which moves every box as it opens.
    void transferencia()
    {
        // Must be scripted before the transfer button is pressed. Closing the screen at once with
        // mrCancel takes nothing back, because the boxes have already moved by then.
        responder.expectForm(QStringLiteral("F_ExportacaoProdutosExpedidos"), [](QDialog& d) {
            d.close();
            return mrCancel;
        });
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    // Declared before the dialog, so at the end of a test the dialog is destroyed while its
    // manager still exists.
    std::unique_ptr<GerenciadorDeTeste> gerenciador;
    std::unique_ptr<TF_eDocCancelamento> dialogo;
};

TEST_F(DialogoCancelamento, AJustificationNeedsFifteenCharacters)
{
    abrir({9192}, true, [this](TF_eDocCancelamento& d) {
        // Fourteen characters, one short. The same text with a fifteenth is accepted below, so the
        // bound includes 15.
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("12345678901234"));
        responder.expectMessage(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
        d.B_Sair->click();
        EXPECT_FALSE(gerenciador->entregue) << "the dialog stays open and hands nothing";
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("123456789012345"));
        d.B_Sair->click();
    });
    EXPECT_TRUE(gerenciador->dados.confirma);
    EXPECT_EQ(gerenciador->dados.justificativa, QStringLiteral("123456789012345"));
    // The dialog's own flag has to agree with the one given to the manager.
    EXPECT_TRUE(dialogo->vConfirma);
}

TEST_F(DialogoCancelamento, SairHandsBackNoCancellationAndNoReprint)
{
    abrir({9192}, true, [](TF_eDocCancelamento& d) {
        // Asks for a reprint first, so the 0 found afterwards shows that leaving clears it and not
        // that it was never set.
        d.setarImprime(1);
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Cliente desistiu da compra"));
        d.SpeedButton3->click();
    });
    EXPECT_TRUE(gerenciador->entregue);
    EXPECT_FALSE(gerenciador->dados.confirma);
    EXPECT_EQ(gerenciador->dados.reimprime, 0);
}

// Outside a loading list's invoicing, and for a list's note shipped by
// weight, only the justification is asked.
TEST_F(DialogoCancelamento, WithoutReaderShippedGoodsOnlyTheJustificationIsShown)
{
    // The first pair is a reader-shipped note without a loading list, the second a list's note
    // shipped by weight. Either condition alone is enough to hide the panels.
    for (const auto& [notas, romaneio] : {std::pair{QList<int>{9191}, false}, std::pair{QList<int>{9192}, true}}) {
        abrir(notas, romaneio, [](TF_eDocCancelamento& d) {
            // isHidden() is asked and not isVisible(), since the latter also depends on whether
            // the parents are shown.
            for (QWidget* painel :
                 std::initializer_list<QWidget*>{d.pnlMotivoCancelamento, d.pnlRecepcaoFisica, d.pnlPedidoDestino,
                                                 d.pnlRealizouTransferencia, d.pnlDocumentosItensLeitor})
                EXPECT_TRUE(painel->isHidden()) << painel->objectName().toStdString();
            EXPECT_FALSE(d.pnlJustificativa->isHidden());
            d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Nota emitida com erro de valor"));
            d.B_Sair->click();
        });
        EXPECT_TRUE(gerenciador->dados.confirma);
        // The 0 is a delivered "none"; the record would hold -1 had nothing come.
        EXPECT_EQ(gerenciador->dados.recepcao, 0);
        EXPECT_EQ(gerenciador->dados.pedido, 0);
    }
}

// One reader-shipped note, its sale withdrawn: the company asks for a
// closed reception of its goods.
TEST_F(DialogoCancelamento, AWithdrawnSaleNeedsAClosedReception)
{
    // Two notes are selected but 9191 alone is reader-shipped, so the panels for a single note are
    // used and not the grid.
    abrir({9191, 9192}, true, [this](TF_eDocCancelamento& d) {
        EXPECT_FALSE(d.pnlMotivoCancelamento->isHidden());
        EXPECT_FALSE(d.pnlRecepcaoFisica->isHidden());
        EXPECT_FALSE(d.pnlPedidoDestino->isHidden());
        // Withdrawal is the reason set on opening, so the reception can be typed and the
        // destination order cannot.
        EXPECT_TRUE(d.edtRecepcaoFisica->isEnabled());
        EXPECT_FALSE(d.edtPedidoDestino->isEnabled());
        EXPECT_TRUE(d.rdbDesistenciaVenda->isChecked());
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Cliente desistiu da compra"));
        responder.expectMessage(QStringLiteral(
            "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a "
            "mesma se encontra sem preenchimento! Por favor, verifique!"));
        d.B_Sair->click();
        // Still open: a reception not closed is refused on leaving the edit.
        d.edtRecepcaoFisica->setText(QStringLiteral("9622"));
        responder.expectMessage(
            QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não "
                           "foi Encerrado! Por favor, verifique!"));
        EXPECT_FALSE(d.ValidarRecepcaoFisica());
        d.edtRecepcaoFisica->setText(QStringLiteral("9621"));
        EXPECT_TRUE(d.ValidarRecepcaoFisica());
        // The search lists the closed receptions of the note.
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), mrCancel);
        d.spBtnPesquisaRecepFisica->click();
        d.B_Sair->click();
    });
    EXPECT_TRUE(gerenciador->dados.confirma);
    EXPECT_EQ(gerenciador->dados.motivo, QStringLiteral("D"));
    EXPECT_EQ(gerenciador->dados.recepcao, 9621);
    // Under a withdrawal no destination order is handed back.
    EXPECT_EQ(gerenciador->dados.pedido, 0);
}

TEST_F(DialogoCancelamento, TheDestinationOrderIsChecked)
{
    abrir({9191}, true, [this](TF_eDocCancelamento& d) {
        // click() and not setChecked(), because the handler that switches the fields hangs on the
        // click.
        d.rdbNovoFaturamento->click();
        EXPECT_TRUE(d.edtPedidoDestino->isEnabled());
        EXPECT_FALSE(d.btnTranferenciaExpedicao->isHidden());
        responder.expectMessage(
            QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido "
                           "Origem! "));
        // Origin and destination are both 9611, which is refused for that reason alone.
        EXPECT_FALSE(d.ValidaPedido(9611, 9611, 0));
        // An invoiced order, not approved: not a destination.
        d.edtPedidoDestino->setText(QStringLiteral("9612"));
        responder.expectMessage(QStringLiteral(
            "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na "
            "situação de Aprovado! Por favor, verifique!"));
        EXPECT_FALSE(d.ValidaPedidoDestino());
        // Boxes already shipped on the destination order.
        run(QStringLiteral(
            "UPDATE ZELVA_VEN.ROMANEIO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = 9097;"
            "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
            " NUMERO_CAIXA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (961301, 96131, 700961301, 3101, 1);"));
        d.edtPedidoDestino->setText(QStringLiteral("9613"));
        responder.expectMessage(QStringLiteral(
            "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!"));
        EXPECT_FALSE(d.ValidaPedidoDestino());
        EXPECT_TRUE(d.edtPedidoDestino->text().isEmpty()) << "the typed order is removed";
        // Takes back the list's mark and the box, so that the next refusal can come from the
        // similar product and nothing else.
        run(
            QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET EXPEDIDO = 0 WHERE SEQUENCIAL_ROMANEIO = 9097;"
                           "DELETE FROM ZELVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 961301;"));
        // A similar product on the destination: the boxes go by hand.
        run(
            QStringLiteral("INSERT INTO ZELVA_VEN.GRUPO_PRODUTO (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO,"
                           " PRODUTO_SUBSTITUIDO) VALUES (1, 3101, 3104);"));
        d.edtPedidoDestino->setText(QStringLiteral("9613"));
        responder.expectMessage(
            QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e "
                           "será obrigado a fazer a transferência de produtos Expedidos "
                           "manualmente! "));
        EXPECT_FALSE(d.ValidaPedidoDestino());
        run(QStringLiteral("DELETE FROM ZELVA_VEN.GRUPO_PRODUTO;"));
        EXPECT_TRUE(d.ValidaPedidoDestino());
        d.SpeedButton3->click();
    });
}

// The boxes of the cancelled note's order move to the destination order
// with the expedition transfer, and back when the dialog is left.
TEST_F(DialogoCancelamento, TheTransferMovesTheBoxesAndLeavingUndoesIt)
{
    // Fatal, as the comparisons after the move mean nothing if the boxes start on another order.
    ASSERT_EQ(pedidosDasCaixas(), QStringLiteral("9611,9611,9611"));
    abrir({9191}, true, [this](TF_eDocCancelamento& d) {
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Faturar novamente no pedido 69613"));
        d.rdbNovoFaturamento->click();
        d.edtPedidoDestino->setText(QStringLiteral("9613"));
        // The destination is filled in but nothing has been moved, so the confirmation is refused
        // and the dialog stays open.
        responder.expectMessage(QStringLiteral(
            "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
            "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição."));
        d.B_Sair->click();
        transferencia();
        responder.expectMessage(kTransferenciaConcluida);
        d.btnTranferenciaExpedicao->click();
        // The box is ticked by the finished transfer and not by the test.
        EXPECT_TRUE(d.ckbRealizaTransferencia->isChecked());
        EXPECT_EQ(pedidosDasCaixas(), QStringLiteral("9613,9613,9613"));
        // No transfer screen is scripted for the way back: the undo must do without it.
        d.SpeedButton3->click();
    });
    EXPECT_FALSE(gerenciador->dados.confirma);
    EXPECT_EQ(pedidosDasCaixas(), QStringLiteral("9611,9611,9611")) << "left with \"&Sair\": the boxes went back";
}

TEST_F(DialogoCancelamento, AConfirmedTransferStays)
{
    abrir({9191}, true, [this](TF_eDocCancelamento& d) {
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Faturar novamente no pedido 69613"));
        d.rdbNovoFaturamento->click();
        d.edtPedidoDestino->setText(QStringLiteral("9613"));
        transferencia();
        responder.expectMessage(kTransferenciaConcluida);
        d.btnTranferenciaExpedicao->click();
        d.B_Sair->click();
    });
    EXPECT_TRUE(gerenciador->dados.confirma);
    // "N" is the reason for a new invoicing, against "D" for a withdrawal, and it comes with the
    // destination order. Confirming keeps the boxes where the transfer put them, while leaving
    // takes them back.
    EXPECT_EQ(gerenciador->dados.motivo, QStringLiteral("N"));
    EXPECT_EQ(gerenciador->dados.pedido, 9613);
    EXPECT_EQ(pedidosDasCaixas(), QStringLiteral("9613,9613,9613"));
}

// Turning back to "Desistência da Venda" undoes the transfer made; when
// the undo fails the reason stays "Novo Faturamento".
TEST_F(DialogoCancelamento, ChoosingWithdrawalUndoesTheTransfer)
{
    abrir({9191}, true, [this](TF_eDocCancelamento& d) {
        d.rdbNovoFaturamento->click();
        d.edtPedidoDestino->setText(QStringLiteral("9613"));
        transferencia();
        responder.expectMessage(kTransferenciaConcluida);
        d.btnTranferenciaExpedicao->click();
        d.rdbDesistenciaVenda->click();
        EXPECT_TRUE(d.rdbDesistenciaVenda->isChecked());
        EXPECT_EQ(pedidosDasCaixas(), QStringLiteral("9611,9611,9611"));
        // The mark goes with the boxes, so a later confirmation cannot count a transfer that was
        // undone.
        EXPECT_FALSE(d.ckbRealizaTransferencia->isChecked());

        // Moved again, and one box moved by hand beyond what can come back:
        // the source order now holds a similar product, the undo refuses.
        d.rdbNovoFaturamento->click();
        d.edtPedidoDestino->setText(QStringLiteral("9613"));
        transferencia();
        responder.expectMessage(kTransferenciaConcluida);
        d.btnTranferenciaExpedicao->click();
        // Added after the move, so the transfer itself succeeded and it is the undo that meets the
        // obstacle.
        run(
            QStringLiteral("INSERT INTO ZELVA_VEN.GRUPO_PRODUTO (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO,"
                           " PRODUTO_SUBSTITUIDO) VALUES (1, 3101, 3104);"));
        responder.expectMessage(QStringLiteral(
            "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
            "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os Pedidos "
            "de Destino"));
        d.rdbDesistenciaVenda->click();
        // The reason springs back although the other button was clicked: with the boxes still on
        // 9613, a withdrawal would not match the database.
        EXPECT_TRUE(d.rdbNovoFaturamento->isChecked());
        // The obstacle has to go before leaving, since leaving undoes the transfer too and the
        // check below expects the boxes back on 9611.
        run(QStringLiteral("DELETE FROM ZELVA_VEN.GRUPO_PRODUTO;"));
        d.SpeedButton3->click();
    });
    EXPECT_EQ(pedidosDasCaixas(), QStringLiteral("9611,9611,9611"));
}

// Two reader-shipped notes: the grid asks for a destination and a finished
// transfer on each row.
TEST_F(DialogoCancelamento, SeveralReaderShippedNotesNeedADestinationAndATransferEach)
{
    // Makes the goods of order 9612 reader-shipped, so that 9192 counts as a second such note and
    // the dialog turns to the grid.
    run(QStringLiteral("UPDATE ZELVA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_PEDIDO = 9612;"));
    abrir({9191, 9192}, true, [this](TF_eDocCancelamento& d) {
        EXPECT_FALSE(d.pnlDocumentosItensLeitor->isHidden());
        EXPECT_TRUE(d.variosDocumentosComLeitor());
        EXPECT_TRUE(d.pnlRecepcaoFisica->isHidden());
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Faturar novamente os dois pedidos"));
        d.rdbNovoFaturamento->click();
        EXPECT_FALSE(d.pnlDocumentosItensLeitor->isHidden());
        EXPECT_TRUE(d.btnTranferenciaExpedicao->isHidden());
        // The check stops at the first row without a destination, 19191, and names that note
        // alone.
        responder.expectMessage(
            QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino "
                           "para Documento Nº "
                           "19191,\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
        d.B_Sair->click();
        // This is the query behind the dialog's grid, so filling in the destination here has the
        // effect of typing it there.
        TQuery& q = gerenciador->selecao;
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).SetAsInteger(9613);
            q.Post();
        }
        responder.expectMessage(QStringLiteral(
            "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
            "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição."));
        d.B_Sair->click();
        // Two refused confirmations have handed nothing to the manager.
        EXPECT_FALSE(gerenciador->entregue);
        // Sets the finished mark by hand without moving a box. The confirmation then passes, so
        // for several notes it goes by this mark on the rows.
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).SetAsInteger(1);
            q.Post();
        }
        d.B_Sair->click();
    });
    EXPECT_TRUE(gerenciador->dados.confirma);
}

// The transfer button of each grid row moves that note's boxes; leaving
// the dialog undoes every row's transfer.
TEST_F(DialogoCancelamento, TheGridTransfersEachRowAndLeavingUndoesThem)
{
    run(QStringLiteral("UPDATE ZELVA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_PEDIDO = 9612;"));
    abrir({9191, 9192}, true, [this](TF_eDocCancelamento& d) {
        d.rdbNovoFaturamento->click();
        TQuery& q = gerenciador->selecao;
        // The button's handler works on the current row, so the loop's cursor decides which note
        // is transferred. Each pass scripts a transfer screen and a closing message of its own.
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).SetAsInteger(9613);
            q.Post();
            transferencia();
            responder.expectMessage(kTransferenciaConcluida);
            d.cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick();
            EXPECT_EQ(q.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).AsInteger(), 1);
        }
        // These are the boxes of order 9611, the first note's.
        EXPECT_EQ(pedidosDasCaixas(), QStringLiteral("9613,9613,9613"));
        d.SpeedButton3->click();
    });
    EXPECT_EQ(pedidosDasCaixas(), QStringLiteral("9611,9611,9611"));
    // Leaving also has to clear the finished marks, or the rows would still claim transfers that
    // no longer exist.
    TQuery& q = gerenciador->selecao;
    for (q.First(); !q.Eof(); q.Next())
        EXPECT_EQ(q.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).AsInteger(), 0);
}

// Another destination typed in the grid after a transfer: Enter undoes the
// transfer to the previous one, then checks the new order.
TEST_F(DialogoCancelamento, ANewDestinationInTheGridUndoesThePreviousTransfer)
{
    run(QStringLiteral("UPDATE ZELVA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_PEDIDO = 9612;"));
    abrir({9191, 9192}, true, [this](TF_eDocCancelamento& d) {
        d.rdbNovoFaturamento->click();
        TQuery& q = gerenciador->selecao;
        q.First();
        q.Edit();
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).SetAsInteger(9613);
        q.Post();
        transferencia();
        responder.expectMessage(kTransferenciaConcluida);
        d.cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick();
        ASSERT_EQ(pedidosDasCaixas(), QStringLiteral("9613,9613,9613"));

        // The key handler goes by the focused column, so the destination column has to be focused
        // before Enter is passed to it.
        d.cxGrid2Level1NotasFat->SetFocusedColumn(
            d.cxGrid2Level1NotasFat->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))->Index());
        // Left in edit without a Post, as in a grid cell while the user is still typing. Order
        // 9699 is not accepted as a destination, so the message that follows comes from the check
        // of the new order.
        q.Edit();
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).SetAsInteger(9699);
        responder.expectMessage(QStringLiteral(
            "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na "
            "situação de Aprovado! Por favor, verifique!"));
        // Passed by reference: the handler sets it to 0 to show that the key needs no further
        // handling.
        int tecla = Qt::Key_Return;
        d.cxGrid2Level1NotasFatEditKeyDown(tecla);
        EXPECT_EQ(tecla, 0) << "the key is consumed";
        // The boxes are back although the new order was refused, so the undo comes before the
        // check and does not depend on its outcome.
        EXPECT_EQ(pedidosDasCaixas(), QStringLiteral("9611,9611,9611"));
        EXPECT_EQ(q.RecNo(), 2) << "the focus moves to the next note";
        d.SpeedButton3->click();
    });
}

TEST_F(DialogoCancelamento, F3OpensTheOrderSearchOnlyWhileItsButtonIsEnabled)
{
    abrir({9191}, true, [this](TF_eDocCancelamento& d) {
        // Keyboard focus needs an active window, which a test run does not give by itself.
        QApplication::setActiveWindow(&d);
        EXPECT_FALSE(d.spBtnPesquisaPedidoDestino->isEnabled());
        d.edtPedidoDestino->setFocus();
        // No form is scripted yet. With the search button disabled the key must open nothing;
        // after the click on the other reason the same key opens the search.
        QTest::keyClick(d.edtPedidoDestino, Qt::Key_F3);
        d.rdbNovoFaturamento->click();
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), mrCancel);
        d.edtPedidoDestino->setFocus();
        QTest::keyClick(d.edtPedidoDestino, Qt::Key_F3);
        d.SpeedButton3->click();
    });
}

TEST(PaineisCancelamento, ThePanelsFollowTheFlags)
{
    // The flags and the expected panels are written with named fields; what a case leaves out
    // keeps its default, so {} expects no panel at all.
    struct Caso {
        const char* caso;
        FlagsCancelamento flags;
        PaineisCancelamento esperado;
    };
    // Neighbouring cases differ in little, so each shows what one flag does. An open selection and
    // a loading list's invoicing are both required. The reception panel appears for one reader
    // note when the company asks for it, and from two such notes on the grid replaces the single
    // panels.
    const Caso casos[] = {
        {"outside a loading list",
         {.selecaoAberta = true, .existePedidoItensLeitor = true, .qtdNfeSelecComLeitor = 1},
         {}},
        {"no reader-shipped note", {.selecaoAberta = true, .notaFaturamento = true}, {}},
        {"one reader note, reception required",
         {.selecaoAberta = true,
          .notaFaturamento = true,
          .exigeRecepcaoFisicaDesistencia = true,
          .existePedidoItensLeitor = true,
          .qtdNfeSelecComLeitor = 1},
         {.motivo = true, .recepcaoFisica = true, .edtRecepcaoFisica = true, .pedidoDestino = true}},
        {"one reader note, no reception required",
         {.selecaoAberta = true, .notaFaturamento = true, .existePedidoItensLeitor = true, .qtdNfeSelecComLeitor = 1},
         {.motivo = true, .pedidoDestino = true}},
        {"two reader notes, reception required",
         {.selecaoAberta = true,
          .notaFaturamento = true,
          .exigeRecepcaoFisicaDesistencia = true,
          .existePedidoItensLeitor = true,
          .qtdNfeSelecComLeitor = 2},
         {.motivo = true, .documentosItensLeitor = true}},
        {"selection closed", {.notaFaturamento = true, .existePedidoItensLeitor = true, .qtdNfeSelecComLeitor = 1}, {}},
    };
    for (const Caso& c : casos) {
        // Adds the case's name to a failure, which would otherwise point to the same lines for
        // every case.
        SCOPED_TRACE(c.caso);
        const PaineisCancelamento p = configurarPaineis(c.flags);
        EXPECT_EQ(p.motivo, c.esperado.motivo);
        EXPECT_EQ(p.recepcaoFisica, c.esperado.recepcaoFisica);
        EXPECT_EQ(p.edtRecepcaoFisica, c.esperado.edtRecepcaoFisica);
        EXPECT_EQ(p.pedidoDestino, c.esperado.pedidoDestino);
        EXPECT_EQ(p.documentosItensLeitor, c.esperado.documentosItensLeitor);
    }
}

// Several reader notes: the grid shows the reception column under a
// withdrawal and the destination column under a new invoicing; with the
// company receiving the goods itself the grid is always shown and its
// reception is not typed.
TEST(PaineisCancelamento, TheGridOfSeveralNotesFollowsTheReason)
{
    // Two reader notes with no reception required. The same flags are used for both reasons first,
    // so the change in the result comes from the reason alone.
    FlagsCancelamento f{
        .selecaoAberta = true, .notaFaturamento = true, .existePedidoItensLeitor = true, .qtdNfeSelecComLeitor = 2};
    // The second argument is true for a withdrawal and false for a new invoicing.
    CamposMotivo c = habilitarCamposMotivo(f, true, configurarPaineis(f));
    EXPECT_FALSE(c.documentosItensLeitor) << "no reception required: the grid only for a new invoicing";
    c = habilitarCamposMotivo(f, false, configurarPaineis(f));
    EXPECT_TRUE(c.documentosItensLeitor);
    EXPECT_TRUE(c.colunaPedidoDestino);
    EXPECT_FALSE(c.colunaRecepcao);
    // Now the grid is shown for a withdrawal as well, with the reception column in view but closed
    // to typing.
    f.recepcaoAutomatica = true;
    c = habilitarCamposMotivo(f, true, configurarPaineis(f));
    EXPECT_TRUE(c.documentosItensLeitor);
    EXPECT_TRUE(c.colunaRecepcao);
    EXPECT_FALSE(c.colunaRecepcaoEditavel);
    // With both arguments true the transfer is offered in the grid's columns and the panel's
    // button is off. With the first false and the second true the button takes over, and with both
    // false it is off.
    EXPECT_EQ(habilitarTransferencia(true, true).colunasGrade, true);
    EXPECT_EQ(habilitarTransferencia(true, true).botaoPainel, false);
    EXPECT_EQ(habilitarTransferencia(false, true).botaoPainel, true);
    EXPECT_EQ(habilitarTransferencia(false, false).botaoPainel, false);
}

}  // namespace
}  // namespace zelva::edoc
