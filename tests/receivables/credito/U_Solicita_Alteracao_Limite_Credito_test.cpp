/*
 * Drives the credit limit request list and its detail dialog on the demo database, checking both
 * what the screens show and what reaches the table. The dialog edits the list's own MainTable, so
 * tests fill a request by setting fields of that query while the dialog is open. Modal forms and
 * messages are answered by expectations queued on the responder, which have to be in place before
 * the click or call that opens them. Saved rows are then read back with value(), on the owner's
 * connection instead of DEMO's session.
 */
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "receivables/credito/CreditoFixture.h"
#include "support/VisualizacaoRelatorio.h"
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

namespace zelva::test {
namespace {

// Expected word for word, both when the company's parameter is off and when the user has no
// permission row at all.
const QString kSemControle = QStringLiteral(
    "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de Crédito\" "
    "estiver marcado. Por favor, verifique!");
// For a user whose permission row exists with SOLICITAR_CREDITO at 0. The list gives it on
// opening, and DadosCliente gives it when a request is asked for from outside the list.
const QString kSemPermissao = QStringLiteral(
    "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em Parâmetros de "
    "Vendas, abas Crédito e Cobrança, Análise de Crédito.");

// The demo's requests: 1 (1001, approved), 2 (1001, pending), 101 (802,
// pending, 10/02/2026 08:30), 102 to 105 in the other situations and 106
// (1002) made today at 09:00.
class Solicitacoes : public Credito {
protected:
    void SetUp() override
    {
        // The base comes first: it opens the session, sets the role and installs the shared
        // search, and the form is built on top of these. The list is only constructed here, not
        // shown, so a test can still look at its opening state.
        Credito::SetUp();
        lista = std::make_unique<TF_Solicita_Alteracao_Limite_Credito>();
    }
    void TearDown() override
    {
        // The form goes while the session and the search still exist; Credito::TearDown then
        // clears both the database handle and the search pointer.
        lista.reset();
        Credito::TearDown();
    }
    // The list shown for the period and customer: its keys in order.
    QStringList mostra(const QDate& inicio, const QDate& fim, const QString& cliente = QString())
    {
        // The filter is filled before FormShow because FormShow does the search with what it finds
        // there. With no customer given the field is emptied, which lists every customer.
        lista->edtDataInicio->SetValue(fromQDate(inicio));
        lista->edtDataFinal->SetValue(fromQDate(fim));
        lista->edtCliente->setText(cliente);
        lista->FormShow();
        return chaves();
    }
    QStringList chaves()
    {
        // Walks the list's own cursor and leaves it at the end, so a test that needs a certain row
        // calls vaiPara after this or after mostra.
        QStringList ids;
        TQuery& q = lista->MainTable;
        for (q.First(); !q.Eof(); q.Next())
            ids << q.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO")).AsString();
        return ids;
    }
    // Reached through a global that no test here assigns, so it must already point at a form when
    // this is called.
    TF_Solicita_Alteracao_Limite_Credito_Detalhe& detalhe() { return *F_Solicita_Alteracao_Limite_Credito_Detalhe; }
    void vaiPara(int id)
    {
        // ASSERT works only in a function returning void and leaves just this helper: after a miss
        // the calling test goes on.
        ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), {id})) << id;
    }

    // Held by pointer so that its life can begin after Credito::SetUp and end before
    // Credito::TearDown.
    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito> lista;
};

TEST_F(Solicitacoes, ThePeriodEndsAfterItsLastDayAndTheCustomerNarrowsIt)
{
    // Request 101 was made at 08:30, so a period of 10/02 to 10/02 finds it only if the end
    // reaches past midnight of the last day. Customer "0" means all of them. Request 105 is
    // missing from the third case because it falls on 01/07/2026, one day after the period ends.
    const struct {
        const char* caso;
        QDate inicio, fim;
        const char* cliente;
        QStringList ids;
    } casos[] = {
        {"a one-day period holds that day's request", QDate(2026, 2, 10), QDate(2026, 2, 10), "", {"101"}},
        {"the day after is outside", QDate(2026, 2, 11), QDate(2026, 3, 2), "", {}},
        {"every customer in date order", QDate(2025, 1, 1), QDate(2026, 6, 30), "0",
         {"1", "2", "101", "102", "103", "104"}},
        {"one customer", QDate(2025, 1, 1), QDate(2026, 6, 30), "1001", {"1", "2"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(mostra(c.inicio, c.fim, QString::fromLatin1(c.cliente)), c.ids) << c.caso;

    // F9 searches again with what the filter holds now.
    lista->edtCliente->setText(QStringLiteral("802"));
    // Only the customer changed: the dates are still those of the last case, 01/01/2025 to
    // 30/06/2026. The search also has to refresh the customer's name, as the field was never left.
    lista->Localiza1->trigger();
    EXPECT_EQ(chaves(), QStringList{QStringLiteral("101")});
    EXPECT_EQ(lista->lblCliente->text(), QStringLiteral("Frigorífico Boa Carne S.A."));

    // Today's list, as it opens, holds what was asked a moment ago.
    run(QStringLiteral("UPDATE ZELVA_FIN.LIMITE_SOLICITACAO SET DATA = SYSDATE WHERE ID_LIMITE_SOLICITACAO = 103"));
    // Checked with contains, since request 106 is of today as well.
    const QDate hoje = toQDate(Date());
    EXPECT_TRUE(mostra(hoje, hoje).contains(QStringLiteral("103")));
}

// A period left empty, or holding a day that does not exist, is asked for
// by its name before the list is searched again, and the list keeps what it
// showed.
TEST_F(Solicitacoes, AnEmptyOrImpossiblePeriodIsAskedForByItsName)
{
    // The rows that must survive each refused search below.
    const QStringList antes = mostra(QDate(2025, 1, 1), QDate(2026, 6, 30));
    // One case for each end left empty, and one for a day that can be typed but is in no calendar,
    // as June has 30 days.
    const struct {
        const char* inicio;
        const char* fim;
        const char* mensagem;
    } casos[] = {
        {"", "30/06/2026", "Informe o campo Período (Data Inicial)."},
        {"01/01/2025", "", "Informe o campo Período (Data Final)."},
        {"01/01/2025", "31/06/2026", "'31/06/2026' não é uma data válida (campo Período (Data Final))"},
    };
    for (const auto& c : casos) {
        // Entered as text, the way a user would type it, because no date value stands for
        // 31/06/2026.
        lista->edtDataInicio->setText(QString::fromLatin1(c.inicio));
        lista->edtDataFinal->setText(QString::fromLatin1(c.fim));
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        lista->Localiza1->trigger();
        // Verified in each turn so that a message that did not come is reported with its case and
        // not just at TearDown.
        EXPECT_TRUE(responder.verify()) << c.mensagem << ": " << responder.problems().toStdString();
        EXPECT_EQ(chaves(), antes) << c.mensagem;
    }
}

TEST_F(Solicitacoes, TheListOpensOnTodayAndShowsTheSituationsAndOrigins)
{
    // Read before mostra overwrites both ends: today's date comes from building the form, not from
    // showing it.
    EXPECT_EQ(lista->edtDataInicio->Value(), Date());
    EXPECT_EQ(lista->edtDataFinal->Value(), Date());
    // Ending on 01/07/2026 brings in request 105, the seventh row, which the periods ending on
    // 30/06 leave out.
    mostra(QDate(2025, 1, 1), QDate(2026, 7, 1));
    QStringList linhas;
    TQuery& q = lista->MainTable;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("INFO_SITUACAO")).AsString() + u'|'
                      + q.FieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).AsString() + u'|'
                      + q.FieldByName(QStringLiteral("VALOR_SOLICITADO")).DisplayText();
    // In date order, requests 1, 2 and 101 to 105. Together they cover four situations and six
    // origins. The amount is compared through DisplayText, so its format is checked too.
    EXPECT_EQ(linhas, (QStringList{"Aprovada|Entidade Solicitação|50.000,00", "Pendente|Entidade Solicitação|80.000,00",
                                   "Pendente|Manual|75.000,00", "Em Avaliação|Telemarketing|40.000,00",
                                   "Aprovada|Pedido Desktop|12.000,00", "Recusada|Pedido Web|90.000,00",
                                   "Pendente|Perfil Cliente|24.018,95"}));
}

// Pending requests in red, the others black; any selected row white on
// dark blue.
TEST_F(Solicitacoes, PendingRowsAreDrawnRed)
{
    mostra(QDate(2025, 1, 1), QDate(2026, 6, 30));
    // Rows count from 0 in list order: row 0 is request 1 (approved), row 1 is request 2 (pending)
    // and row 3 is request 102, under evaluation and so black although not yet decided. Row 1
    // appears twice to show that the selection wins over the red.
    const struct {
        int row;
        bool selected;
        QColor font, brush;
    } casos[] = {
        {0, false, Qt::black, Qt::white},
        {1, false, Qt::red, Qt::white},
        {1, true, Qt::white, QColor(10, 36, 106)},
        {3, false, Qt::black, Qt::white},
    };
    for (const auto& c : casos) {
        // Both start as invalid colours, so a handler that left either one unset would fail the
        // comparison, even for a plain black on white row.
        QColor font, brush;
        lista->cxGrid1DBBandedTableView1CustomDrawCell(c.row, c.selected, font, brush);
        EXPECT_EQ(font, c.font) << c.row << c.selected;
        EXPECT_EQ(brush, c.brush) << c.row << c.selected;
    }
}

TEST_F(Solicitacoes, WithoutTheSalesParameterOrTheRightTheListSaysSoAndCloses)
{
    // The last two cases differ: a permission row with 0 gives kSemPermissao, while no row at all
    // gives the same message as a company without the control.
    const struct {
        const char* caso;
        const char* script;
        QString mensagem;
    } casos[] = {
        {"credit analysis not controlled", "UPDATE ZELVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 0", kSemControle},
        {"the user may not ask", "UPDATE ZELVA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 0", kSemPermissao},
        {"the user has no right at all", "DELETE FROM ZELVA_VEN.PERMISSAO_ANALISE_CREDITO", kSemControle},
    };
    for (const auto& c : casos) {
        // Every turn starts from the parameter on and a single row granting DEMO the right, then
        // applies its own change. Without the reset, the 0 left by the first case would still be
        // in force in the second and decide its message.
        run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1;"
                           "DELETE FROM ZELVA_VEN.PERMISSAO_ANALISE_CREDITO;"
                           "INSERT INTO ZELVA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_ANALISE_CREDITO, CODIGO_EMPRESA,"
                           " USUARIO, SOLICITAR_CREDITO) VALUES (1, 1, 'DEMO', 1);")
            + QString::fromLatin1(c.script));
        // A new form for each case, leaving the fixture's list unshown for the last check.
        auto tela = std::make_unique<TF_Solicita_Alteracao_Limite_Credito>();
        responder.expectMessage(c.mensagem);
        tela->show();
        // The form is still visible when show() returns and closes only from the event queue,
        // hence the check on each side of processEvents.
        EXPECT_TRUE(tela->isVisible()) << c.caso;
        QApplication::processEvents();
        EXPECT_FALSE(tela->isVisible()) << c.caso;
    }
    // With both, it stays.
    run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1;"
                       "INSERT INTO ZELVA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_ANALISE_CREDITO, CODIGO_EMPRESA,"
                       " USUARIO, SOLICITAR_CREDITO) VALUES (1, 1, 'DEMO', 1);"));
    // The last case had deleted the permission row, so the script above can insert it again
    // without a delete.
    lista->show();
    // Gives the form its chance to close; without this, being visible would prove nothing.
    QApplication::processEvents();
    EXPECT_TRUE(lista->isVisible());
}

TEST_F(Solicitacoes, TheCustomerFilterNamesTheCustomerOrRefusesAnUnknownCode)
{
    // "0" and an empty field both mean every customer and stay as typed. Code 999 is not
    // registered: it brings the message, the field is emptied and the label goes back to all
    // customers.
    const struct {
        const char* codigo;
        const char* rotulo;
        const char* campo;
        bool aviso;
    } casos[] = {
        {"802", "Frigorífico Boa Carne S.A.", "802", false},
        {"0", "< Todos >", "0", false},
        {"", "< Todos >", "", false},
        {"999", "< Todos >", "", true},
    };
    for (const auto& c : casos) {
        if (c.aviso)
            responder.expectMessage(QStringLiteral("Cliente não Cadastrado no Sistema!"));
        lista->edtCliente->setText(QString::fromLatin1(c.codigo));
        lista->edtClienteExit();
        // The names have accents and are UTF-8 in the source, so fromLatin1 would turn "í" into
        // two characters. The codes are plain digits and read the same either way.
        EXPECT_EQ(lista->lblCliente->text(), QString::fromUtf8(c.rotulo)) << c.codigo;
        EXPECT_EQ(lista->edtCliente->text(), QString::fromLatin1(c.campo)) << c.codigo;
    }
}

TEST_F(Solicitacoes, TheCustomerSearchPutsTheChosenCustomerInTheFilter)
{
    // Queued before the click, since the click opens the search modally. The callback plays the
    // user while the form is open.
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        pesquisa.Word_Search->setText(QStringLiteral("Boa Carne"));
        pesquisa.B_LocalizaClick();
        // Closes with the result the search itself left, so the test does not choose an answer of
        // its own.
        return TModalResult(pesquisa.result());
    });
    lista->B_ClienteSolicitaLimite->click();
    EXPECT_EQ(lista->edtCliente->text(), QStringLiteral("802"));
    EXPECT_EQ(lista->lblCliente->text(), QStringLiteral("Frigorífico Boa Carne S.A."));
}

// A request made on the list is pending, of origin "MA", by the user, at
// the server's time, and shows in the list searched again.
TEST_F(Solicitacoes, ANewRequestIsPendingManualAndListedAgain)
{
    const QDate hoje = toQDate(Date());
    // The period is today, so that the request about to be made falls inside it when the list
    // searches again.
    mostra(hoje, hoje);
    responder.expectForm(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](QDialog&) {
        TF_Solicita_Alteracao_Limite_Credito_Detalhe& d = detalhe();
        EXPECT_TRUE(d.DBE_Codigo->isEnabled());
        EXPECT_EQ(d.DBT_Situacao->text(), QStringLiteral("Pendente"));
        TQuery& q = lista->MainTable;
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(802);
        // Setting the field in code moves no focus, so the exit handler is called by hand; it
        // brings the customer's name and debts.
        d.DBE_CodigoExit();
        EXPECT_EQ(d.DBE_RazaoSocial->text(), QStringLiteral("Frigorífico Boa Carne S.A."));
        EXPECT_EQ(d.DBT_DebitoPedidos->text(), QStringLiteral("6.000,00"));
        q.FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(70000);
        q.FieldByName(QStringLiteral("MOTIVO")).SetAsString(QStringLiteral("Safra recorde"));
        d.B_GravaClick();
        return mrOk;
    });
    lista->B_NovoClick();
    // The demo's keys stop at 106 and the tests count on new requests being numbered from 1000, so
    // this condition picks out just the row written here.
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || SITUACAO || '|' || ORIGEM || '|' || USUARIO || '|' ||"
                                   " VALOR_SOLICITADO || '|' || MOTIVO || '|' || TO_CHAR(DATA, 'DD/MM/YYYY')"
                                   "  FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO >= 1000")),
              QStringLiteral("802|P|MA|DEMO|70000|Safra recorde|") + hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // No mostra in between: B_NovoClick has to refresh the list by itself.
    EXPECT_TRUE(chaves().contains(
        value(QStringLiteral("SELECT ID_LIMITE_SOLICITACAO FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO >= 1000"))));
}

// A request of no registered customer, or of no amount, is not written.
TEST_F(Solicitacoes, ARequestNeedsARegisteredCustomerAndAnAmount)
{
    // The customer is a QVariant so that the first case can leave the field null, which is refused
    // with the same message as an unknown code.
    const struct {
        const char* caso;
        QVariant cliente;
        double valor;
        const char* mensagem;
    } casos[] = {
        {"no customer", QVariant(), 1000, "Cliente não Cadastrado no Sistema!"},
        {"unknown customer", 999, 1000, "Cliente não Cadastrado no Sistema!"},
        {"no amount", 802, 0, "Atenção! Informe o Valor Solicitado."},
    };
    mostra(QDate(2026, 2, 1), QDate(2026, 2, 28));
    for (const auto& c : casos) {
        responder.expectForm(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](QDialog&) {
            TQuery& q = lista->MainTable;
            q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(c.cliente);
            q.FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(c.valor);
            // Queued from inside the form's callback because the message comes while the dialog is
            // open.
            responder.expectMessage(QString::fromUtf8(c.mensagem));
            // The refusal shows its message and then raises EAbort, which stops the save and
            // leaves the dialog open to be corrected.
            EXPECT_THROW(detalhe().B_GravaClick(), EAbort) << c.caso;
            EXPECT_TRUE(detalhe().isVisible()) << c.caso;
            return mrCancel;
        });
        // Calls the dialog directly with the list's query, without going through the list's
        // button.
        detalhe().NovoRegistro(lista->MainTable);
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO >= 1000")),
              QStringLiteral("0"));
}

// Only the reason and the amount of a request change; an approved one
// opens locked (here by a double click on its row).
TEST_F(Solicitacoes, AChangedRequestKeepsItsCustomerAndAnApprovedOneOpensLocked)
{
    mostra(QDate(2025, 1, 1), QDate(2026, 6, 30));
    vaiPara(103);
    responder.expectForm(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](QDialog&) {
        TF_Solicita_Alteracao_Limite_Credito_Detalhe& d = detalhe();
        // Locked means more than the data fields: the customer search, the new request button and
        // the save button are off too.
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBE_Codigo, d.B_ProcuraCliente, d.B_Novo, d.DBE_ValorSolicitado,
                                                          d.DBM_Motivo, d.B_Grava})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // The situation has its own colour in the dialog: navy for approved here, red for pending
        // further down.
        EXPECT_EQ(d.DBT_Situacao->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        d.B_SairClick();
        return mrCancel;
    });
    lista->cxGrid1DBBandedTableView1CellDblClick();
    // Closed, the form gives its controls back for the next request.
    EXPECT_TRUE(detalhe().B_Grava->isEnabled());

    vaiPara(101);
    responder.expectForm(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](QDialog&) {
        TF_Solicita_Alteracao_Limite_Credito_Detalhe& d = detalhe();
        EXPECT_FALSE(d.DBE_Codigo->isEnabled());
        EXPECT_TRUE(d.DBE_ValorSolicitado->isEnabled());
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_EQ(d.DBT_Situacao->palette().color(QPalette::WindowText), QColor(Qt::red));
        TQuery& q = lista->MainTable;
        q.FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(77000);
        q.FieldByName(QStringLiteral("MOTIVO")).SetAsString(QStringLiteral("Duas lojas novas"));
        // Set straight on the field, past the disabled edit. The row read back still has customer
        // 802, with 77000 and the new reason, so saving must not carry the customer along.
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(803);
        d.B_GravaClick();
        return mrOk;
    });
    lista->B_AlteraClick();
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || VALOR_SOLICITADO || '|' || MOTIVO || '|' || SITUACAO"
                                   "  FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = 101")),
              QStringLiteral("802|77000|Duas lojas novas|P"));
}

TEST_F(Solicitacoes, ARequestIsDeletedOnlyWhenConfirmed)
{
    // February 2026 holds request 101 alone, so it is the current row without a vaiPara, and the
    // list must be empty once it is gone.
    mostra(QDate(2026, 2, 1), QDate(2026, 2, 28));
    // The refusal goes first, as a confirmed deletion would leave no row for the second turn to
    // ask about.
    for (const TModalResult resposta : {mrNo, mrYes}) {
        responder.expectMessage(QStringLiteral("Deseja excluir registro?"), resposta);
        lista->B_ExcluiClick();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = 101")),
              QStringLiteral("0"));
    EXPECT_TRUE(chaves().isEmpty());
}

// What the customer owes and may still buy: the limit and the category's
// tolerance (none bound here) less the open titles and the pending orders;
// the network's column only for a customer with a head office.
TEST_F(Solicitacoes, TheDetailShowsTheCustomersCreditSituation)
{
    mostra(QDate(2025, 1, 1), QDate(2026, 6, 30));
    // For request 101: debit 60.517,20 plus orders 6.000,00 gives 66.517,20, and credit 60.000,00
    // less that gives -6.517,20, shown negative and not cut at zero. For request 2: 50.000,00 less
    // 2.760,00 gives 47.240,00. The order limit, first in each list, does not enter the sum.
    const struct {
        int id;
        bool rede;
        QStringList valores;  // order limit, credit, tolerance, debit, orders, total, available
        const char* documento;
        const char* nome;
    } casos[] = {
        {101, false, {"8.000,00", "60.000,00", "0,00", "60.517,20", "6.000,00", "66.517,20", "-6.517,20"}, "CNPJ ",
         "Razão Social "},
        {2, true, {"15.000,00", "50.000,00", "0,00", "2.760,00", "0,00", "2.760,00", "47.240,00"}, "CNPJ ", "Razão Social "},
    };
    for (const auto& c : casos) {
        vaiPara(c.id);
        responder.expectForm(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](QDialog&) {
            TF_Solicita_Alteracao_Limite_Credito_Detalhe& d = detalhe();
            const QStringList mostrados = {d.DBT_LimitePedido->text(), d.DBT_CreditoTotal->text(), d.DBT_ToleranciaCtg->text(),
                                           d.DBT_DebitoFinanceiro->text(), d.DBT_DebitoPedidos->text(),
                                           d.DBT_DebitoTotal->text(), d.DBT_Disponivel->text()};
            EXPECT_EQ(mostrados, c.valores) << c.id;
            // Has to be asked inside the callback: isVisible is false for any widget whose window
            // is not shown.
            EXPECT_EQ(d.DBT_LimitePedidoRede->isVisible(), c.rede) << c.id;
            EXPECT_EQ(d.DBT_DisponivelRede->isVisible(), c.rede) << c.id;
            EXPECT_EQ(d.lblDocumento->text(), QString::fromLatin1(c.documento)) << c.id;
            EXPECT_EQ(d.lblNome->text(), QString::fromUtf8(c.nome)) << c.id;
            return mrCancel;
        });
        lista->B_AlteraClick();
    }
}

TEST_F(Solicitacoes, ThePersonsDocumentIsACpf)
{
    TF_Solicita_Alteracao_Limite_Credito_Detalhe& d = detalhe();
    // Called on the form without opening it. The masks hold 11 digits for a person (CPF) and 14
    // for a company (CNPJ).
    d.AjustaMascaraDocumento(QStringLiteral("F"));
    EXPECT_EQ(d.lblDocumento->text(), QStringLiteral("CPF "));
    EXPECT_EQ(d.lblNome->text(), QStringLiteral("Nome "));
    EXPECT_EQ(d.DBE_CGC->EditMask(), QStringLiteral("999.999.999-99;_"));
    // A type that is neither "F" nor "J", coming after "F", still shows CPF; the "J" that follows
    // shows that the labels and mask can change back.
    d.AjustaMascaraDocumento(QStringLiteral("X"));
    EXPECT_EQ(d.lblDocumento->text(), QStringLiteral("CPF "));
    d.AjustaMascaraDocumento(QStringLiteral("J"));
    EXPECT_EQ(d.lblDocumento->text(), QStringLiteral("CNPJ "));
    EXPECT_EQ(d.DBE_CGC->EditMask(), QStringLiteral("99.999.999/9999-99;_"));
}

// From the customer's form: a request of origin "ES" whose customer cannot
// change, and none for a user without the right to ask.
TEST_F(Solicitacoes, TheCustomersFormAsksOnlyWithTheRight)
{
    responder.expectForm(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](QDialog&) {
        TF_Solicita_Alteracao_Limite_Credito_Detalhe& d = detalhe();
        EXPECT_FALSE(d.DBE_Codigo->isEnabled());
        EXPECT_FALSE(d.B_ProcuraCliente->isEnabled());
        EXPECT_FALSE(d.Novo1->isEnabled());
        // The dialog works on the list's query here too, although the list was never shown and the
        // request does not start from it.
        lista->MainTable.FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(9000);
        d.B_GravaClick();
        return mrOk;
    });
    detalhe().DadosCliente(QStringLiteral("ES"), 1002);
    // The lock on the customer lasts only while the dialog is open; left on, it would stop the
    // next request made from the list.
    EXPECT_TRUE(detalhe().DBE_Codigo->isEnabled());
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || ORIGEM || '|' || SITUACAO FROM ZELVA_FIN.LIMITE_SOLICITACAO"
                                   " WHERE ID_LIMITE_SOLICITACAO >= 1000")),
              QStringLiteral("1002|ES|P"));

    // The right is taken away after a first request succeeded, so the second call has to read it
    // afresh. No form is queued for that call: only the message may appear.
    run(QStringLiteral("UPDATE ZELVA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 0"));
    responder.expectMessage(kSemPermissao);
    detalhe().DadosCliente(QStringLiteral("ES"), 1002);
    // Still 1, the request written in the first half of the test.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO >= 1000")),
              QStringLiteral("1"));
}

// The listing of the grid's columns, as many as the page holds.
TEST_F(Solicitacoes, PrintsTheListedRequests)
{
    // Two months, to list request 101 together with the Telemarketing one that follows it.
    mostra(QDate(2026, 2, 1), QDate(2026, 3, 31));
    // The lambda presses the print button, and the helper hands back the pages that were
    // previewed.
    const PreparedReport paginas = PaginasVisualizadas(responder, [this] { lista->B_Print->click(); });
    // ASSERT and not EXPECT, since taking page 0 below needs that page to exist.
    ASSERT_EQ(paginas.PageCount(), 1);
    const ReportPage& pagina = paginas.pages.at(0);
    EXPECT_EQ(pagina.TextOf(QStringLiteral("QRLabel1")), QStringLiteral("Listagem Solicitação de Limite de Crédito"));
    QStringList textos;
    for (const QString& t : pagina.Texts(QString()))
        textos << t.trimmed();
    // Looks for a few known texts rather than the whole page, as not every column of the grid need
    // fit on it. The date is expected with its time, down to the seconds.
    for (const char* t : {"Frigorífico Boa Carne S.A.", "Supermercados Horizonte Ltda", "Telemarketing", "10/02/2026 08:30:00"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " in " << textos.join(u'|').toStdString();
}

}  // namespace
}  // namespace zelva::test
