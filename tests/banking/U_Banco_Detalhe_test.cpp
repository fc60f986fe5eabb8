/*
 * Drives the bank editor and its dialogs against the demo database, with bank 237 already in edit
 * when a test body starts. The editor and the cheque dialogs work on the list's own Q_Banco row,
 * so what they change stays pending until the bank is saved or cancelled, while products and
 * statement histories have queries of their own and are stored apart from it. Form events are
 * mostly called directly instead of through the mouse. Messages and modal forms are answered from
 * the responder's script, so an answer must be registered before the call that raises it.
 */
#include "banking/U_Banco_Detalhe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "banking/BancoFixture.h"
#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"
#include "banking/U_Detalhe_Banco_Cheque_Ano.h"
#include "banking/U_Detalhe_Banco_Cheque_Valores.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Grid.h"
#include "support/ErrorText.h"

namespace zelva {
namespace {

using zelva::test::kAbortado;

class BancoDetalhe : public test::BancoFixture {
protected:
    // abreBanco stops with a fatal failure if the bank is not in the list, and after a fatal
    // failure in the constructor googletest skips the test body, so no test runs on the wrong row.
    BancoDetalhe() { abreBanco(237); }
    TQuery& historicos() { return editor().Q_HistConcBanco; }
    TQuery& produtos() { return editor().Q_ProdutoFinanceiro; }
};

// Tab goes from the bank's code to its name and page, and only then to the
// box beside the code.
TEST_F(BancoDetalhe, TabTypesCodeNameAndPageInTurn)
{
    abreBanco(1);  // no boleto of its own locks its identity
    TF_Banco_Detalhe& e = editor();
    e.show();
    // The keys go to QApplication::focusWidget(), which is null while the application has no
    // active window.
    QApplication::setActiveWindow(&e);
    e.DBEdit1->setFocus();
    QStringList ordem;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordem << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(ordem, (QStringList{"DBEdit2", "DBEdit3", "DBCheckBox1"}));
}

// A history code is checked on leaving it: it must exist and be of the
// side's kind; empty clears the description.
TEST_F(BancoDetalhe, AStatementTextTakesACreditAndADebitHistory)
{
    TF_Banco_Detalhe_Extrato_Bancario& dialogo = *editor().F_Banco_Detalhe_Extrato_Bancario;
    // This one new row stays in insert through all the cases below until Grava stores it. Its bank
    // code, 237, comes from the bank being edited.
    historicos().Append();
    EXPECT_EQ(historicos().FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger(), 237);
    EXPECT_EQ(historicos().FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).AsString(), QStringLiteral("0"));
    EXPECT_EQ(historicos().FieldByName(QStringLiteral("ATUALIZA_EXTRATO")).AsString(), QStringLiteral("1"));
    const struct {
        bool credito;
        const char* codigo;
        const char* mensagem;  // empty: accepted
        const char* descricao;
    } casos[] = {
        {true, "61", "Histórico Bancário não é do tipo 'Crédito'.", ""},
        {true, "999", "Histórico Bancário Inexistente.", ""},
        {true, "62", "", "RECEBIMENTO DE COBRANÇA"},
        {true, "", "", ""},
        {false, "62", "Histórico Bancário não é do tipo 'Débito'.", ""},
        {false, "61", "", "TARIFA BANCÁRIA"},
    };
    for (const auto& c : casos) {
        const QString campo = c.credito ? QStringLiteral("CODIGO_HISTORICO_BANCARIO") : QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB");
        const QString descricao = c.credito ? QStringLiteral("DESC_HIST_CRE") : QStringLiteral("DESC_HIST_DEB");
        // Emptied before each case, so that the text compared at the end can only come from this
        // exit and not from the case before.
        historicos().FieldByName(descricao).Clear();
        historicos().FieldByName(campo).SetAsString(QString::fromLatin1(c.codigo));
        // A case with a message is a refusal: the message has to be shown and the exit must then
        // abort. A case without one must end with no error and no message.
        const bool recusa = *c.mensagem != 0;
        if (recusa)
            responder.expectMessage(QString::fromUtf8(c.mensagem));
        const QString erro = test::errorOf([&] {
            if (c.credito)
                dialogo.DBEdit2Exit(dialogo.DBEdit2);
            else
                dialogo.DBEdit3Exit(dialogo.DBEdit3);
        });
        EXPECT_EQ(erro, recusa ? kAbortado : test::kNoError) << c.codigo;
        EXPECT_EQ(historicos().FieldByName(descricao).AsString(), QString::fromUtf8(c.descricao)) << c.codigo;
    }
    // After the loop the row holds no credit code and debit code 61, the last accepted on each
    // side. Post is refused for want of the description, but the row stays in insert, so filling
    // that one field is enough for Grava to succeed.
    responder.expectMessage(QStringLiteral("Campo descrição precisa ser preenchido."));
    EXPECT_EQ(test::errorOf([&] { historicos().Post(); }), kAbortado);
    historicos().FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).SetAsString(QStringLiteral("COBRANCA"));
    // The dialog is not shown in this test, so its table is set by hand before Grava.
    dialogo.MainTable = &historicos();
    dialogo.Grava();
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE CODIGO_BANCO = 237 AND "
                                     "HISTORICO_CORRESPONDENTE = 'COBRANCA' AND CODIGO_HISTORICO_BANCARIO_DEB = 61")),
              1);
}

// The product search offers only what the bank does not have; a product
// added or removed is stored at once, whatever becomes of the bank.
TEST_F(BancoDetalhe, FinancialProductsAreStoredAtOnce)
{
    QStringList oferecidos;
    // This runs while the search is open. It notes what the grid offers and then double-clicks the
    // second row, index 1, which is product 4 in the list {2, 4} expected below.
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        const QAbstractItemModel* model = pesquisa5.DBGrid1->model();
        for (int r = 0; r < model->rowCount(); ++r)
            oferecidos << model->data(model->index(r, 0)).toString();
        pesquisa5.DBGrid1->setCurrentIndex(model->index(1, 0));
        pesquisa5.DBGrid1DblClick();
        return TModalResult(pesquisa5.result());
    });
    editor().SpeedButton2Click();
    EXPECT_EQ(oferecidos, QStringList({"2", "4"})) << "CDB and Capital de Giro are Bradesco's already";
    // Cancelling the bank's edit must not take the new product with it: the count below reads the
    // database, not the editor's query.
    lista.Q_Banco.Cancel();
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = 237 AND ID_PRODUTO_FINANCEIRO = 4")), 1);
    EXPECT_EQ(produtos().FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Desconto de Duplicatas"));

    // The first answer, no, must leave product 1 in place; the second, yes, removes it. The bank
    // had two products and gained one, so 2 + 1 - 1 leaves 2. Had the refusal deleted a row as
    // well, the count would be 1.
    ASSERT_TRUE(produtos().Locate(QStringLiteral("ID_PRODUTO_FINANCEIRO"), {1}));
    responder.expectMessage(QStringLiteral("Deseja excluir o registro ?"), mrNo);
    editor().SpeedButton4Click();
    responder.expectMessage(QStringLiteral("Deseja excluir o registro ?"), mrYes);
    editor().SpeedButton4Click();
    lista.Q_Banco.Cancel();
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = 237")), 2);
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE ID_PRODUTO_FINANCEIRO = 1")), 0);
}

TEST_F(BancoDetalhe, TheDefaultTypeIsWrittenInBlue)
{
    const QAbstractItemModel* model = editor().DBGrid1->model();
    ASSERT_EQ(model->rowCount(), 2);
    // The colour is given through the model's ForegroundRole. The row that is not the default
    // returns an invalid value instead of black, which leaves the choice of colour to the view.
    EXPECT_EQ(model->data(model->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_FALSE(model->data(model->index(1, 1), Qt::ForegroundRole).isValid());
}

// A position typed in a cheque dialog stays pending in the bank row: kept
// with the bank's save, gone with its cancel.
TEST_F(BancoDetalhe, ChequePositionsStayWithTheBanksRow)
{
    // Built on the list's own data source, so the dialog edits the row that abreBanco put in edit
    // and not a copy of it.
    TF_Detalhe_Banco_Cheque_Valores dialogo(lista.DS_Banco);
    responder.expectForm(QStringLiteral("F_Detalhe_Banco_Cheque_Valores"), [&](QDialog&) {
        EXPECT_EQ(dialogo.AdrockDBSpinEdit1->value(), 2);
        dialogo.AdrockDBSpinEdit1->setFocus();
        dialogo.AdrockDBSpinEdit1->setValue(7);
        dialogo.B_SairClick();
        return mrOk;
    });
    ShowModal(dialogo);
    // The same value is seen in three states: 7 in the row being edited, still 2 in the database
    // because nothing was posted, and 2 again in the row once Cancel drops the edit.
    EXPECT_EQ(lista.Q_Banco.FieldByName(QStringLiteral("LINHA_VALOR")).AsInteger(), 7);
    EXPECT_EQ(lista.Q_Banco.State(), dsEdit);
    EXPECT_EQ(valor(QStringLiteral("SELECT LINHA_VALOR FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 237")).toInt(), 2);
    lista.Q_Banco.Cancel();
    EXPECT_EQ(lista.Q_Banco.FieldByName(QStringLiteral("LINHA_VALOR")).AsInteger(), 2);
}

// The dialog is not run modally here, so FormShow is called by hand before its choices are read.
// The bank's row must then select the four-digit entry.
TEST_F(BancoDetalhe, TheYearPrintsInFourOrTwoDigits)
{
    TF_Detalhe_Banco_Cheque_Ano dialogo(lista.DS_Banco);
    dialogo.FormShow();
    QStringList escolhas;
    for (int i = 0; i < dialogo.DBLookupComboBox1->count(); ++i)
        escolhas << dialogo.DBLookupComboBox1->itemText(i);
    EXPECT_EQ(escolhas, QStringList({"4 - AAAA", "2 - AA"}));
    EXPECT_EQ(dialogo.DBLookupComboBox1->currentText(), QStringLiteral("4 - AAAA"));
}

}  // namespace
}  // namespace zelva
