#include "payables/U_AprovacaoTituloPagar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "banking/U_Movimento_Bancario_Detalhe_Novo.h"
#include "banking/U_Movimento_Bancario_Novo.h"
#include "frame/Library.h"
#include "frame/U_Login_Confirmacao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

const QString kNaoCombinam = QStringLiteral("Senha e usuário não combinam !");
const QString kSemSelecao = QStringLiteral("ATENÇÃO: É necessário selecionar ao menos um título. Por favor, verifique!");

// The screen on the demo rows as a user of the demo sees it, through the
// shared database the host hands over.
class AprovacaoTela : public ::testing::Test {
protected:
    void entra(const QString& usuario, const QString& senha)
    {
        sessao = tdb.login(usuario, senha);
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
        database.Params.SetValue(QStringLiteral("SERVER NAME"), tdb.file());
        database.Params.SetValue(QStringLiteral("USER NAME"), usuario);
        database.SetHandle(sessao.get());
        tela = std::make_unique<TF_AprovacaoTituloPagar>();
        tela->FormShow();
    }
    void TearDown() override
    {
        tela.reset();
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    // The re-authentication, answered with this password.
    void senha(const QString& texto, bool aceita = true)
    {
        responder.expectForm(QStringLiteral("F_Login_Confirmacao"), [this, texto, aceita](QDialog& d) {
            auto& login = static_cast<TF_Login_Confirmacao&>(d);
            EXPECT_FALSE(login.Usuario->isEnabled()) << "only the session's user confirms";
            login.Senha->setText(texto);
            if (!aceita)
                responder.expectMessage(kNaoCombinam);
            login.B_OK->click();
            return aceita ? mrOk : mrCancel;
        });
    }

    // "TIPO:CHAVE" of the rows of the list shown, read without moving its
    // cursor (the grid follows the cursor and would mark the row it is on).
    QStringList linhas()
    {
        TQuery& q = tela->Q_Titulo;
        const int tipo = fieldIndexOf(q, QStringLiteral("TIPO"));
        const int chave = fieldIndexOf(q, QStringLiteral("CHAVE"));
        QStringList out;
        for (int row = 0; row < q.RecordCount(); ++row)
            out.append(q.RowText(row, tipo) + QLatin1Char(':') + q.RowText(row, chave));
        return out;
    }

    void marca(const QStringList& itens)
    {
        const QStringList todas = linhas();
        QItemSelectionModel* selecao = tela->cxGridDBTableView1->selectionModel();
        selecao->clearSelection();
        for (const QString& item : itens) {
            const int linha = int(todas.indexOf(item));
            ASSERT_GE(linha, 0) << item.toStdString();
            selecao->select(tela->cxGridDBTableView1->model()->index(linha, 0),
                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        ASSERT_EQ(tela->LinhasMarcadas().size(), itens.size());
    }

    QString situacao(const char* tabela, const char* chave, int valor)
    {
        TQuery q(database);
        q.SQL.SetText(QStringLiteral("SELECT SITUACAO_APROVACAO FROM %1 WHERE %2 = %3")
                          .arg(QString::fromLatin1(tabela), QString::fromLatin1(chave))
                          .arg(valor));
        q.Open();
        return q.Fields(0).AsString();
    }

    int historicos()
    {
        TQuery q(database);
        q.SQL.SetText(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO"));
        q.Open();
        return q.Fields(0).AsInteger();
    }

    void mostra(QRadioButton* aba)
    {
        aba->click();
        ASSERT_TRUE(aba->isChecked());
    }

    test::TestDatabase tdb{QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY papel1;\nGRANT ZELVA_USER TO DEMO;\n"
                                          "GRANT ZELVA_USER TO CONSULTA;\n"),
                           true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    std::unique_ptr<TF_AprovacaoTituloPagar> tela;
};

TEST_F(AprovacaoTela, ApproverStartsOnEndorsedOthersOnPending)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_TRUE(tela->AdrockRadioButton2->isChecked());
    EXPECT_EQ(linhas(), (QStringList{"M:3001", "T:2002", "T:2001"}));
    EXPECT_TRUE(tela->Timer1.isActive());
    EXPECT_EQ(tela->Timer1.interval(), 300000);
    tela.reset();
    database.SetHandle(nullptr);

    entra(QStringLiteral("CONSULTA"), QStringLiteral("consulta"));
    EXPECT_TRUE(tela->AdrockRadioButton1->isChecked());
    // CONSULTA endorses; of the pending items only his own title 2005 is
    // his, which he still sees though it went to DEMO.
    EXPECT_EQ(linhas(), (QStringList{"T:2005"}));
}

TEST_F(AprovacaoTela, ApprovingMarkedRowsMovesThemToApprovedWithHistory)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const int antes = historicos();
    marca({QStringLiteral("M:3001"), QStringLiteral("T:2001")});
    senha(QStringLiteral("demo"));
    tela->b_AprovarClick();
    EXPECT_EQ(situacao("ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2001), QStringLiteral("A"));
    EXPECT_EQ(situacao("ZELVA_FIN.MOVIMENTO_BANCARIO", "SEQUENCIAL_MOVIMENTO_BANCARIO", 3001), QStringLiteral("A"));
    EXPECT_EQ(situacao("ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2002), QStringLiteral("V")) << "not marked";
    EXPECT_EQ(historicos(), antes + 2);
    EXPECT_EQ(linhas(), (QStringList{"T:2002"})) << "the list is reloaded";
    EXPECT_EQ(tela->lblResultado->text(), QStringLiteral("2 títulos aprovados."));
    EXPECT_TRUE(tela->Timer1.isActive());

    // "Aprovados" of today, as the period proposes it.
    mostra(tela->AdrockRadioButton3);
    tela->AdrockDateTimeEdit1Exit();
    EXPECT_TRUE(linhas().contains(QStringLiteral("T:2001")));
    EXPECT_TRUE(linhas().contains(QStringLiteral("M:3001")));
}

// The period of "Aprovados" is typed as every date is: a day that does not
// exist, or an end left empty, is refused when its edit is left, naming
// the edit, and the list waits; a whole period lists what it approved.
TEST_F(AprovacaoTela, TheApprovedPeriodIsTypedAsDatesAreAndRefusedByItsName)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    marca({QStringLiteral("T:2001")});
    senha(QStringLiteral("demo"));
    tela->b_AprovarClick();
    tela->show();
    QApplication::setActiveWindow(tela.get());
    mostra(tela->AdrockRadioButton3);
    EXPECT_EQ(tela->AdrockDateTimeEdit2->text(), DateToStr(Date())) << "today proposed";
    const auto digita = [](QWidget* edit, const QString& texto) {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
        QTest::keyClick(edit, Qt::Key_Tab);
    };
    const struct {
        DateEdit* edit;
        const char* digitado;
        const char* mensagem;
    } recusas[] = {
        {tela->AdrockDateTimeEdit1, "31022026", "'31/02/2026' não é uma data válida (campo Data Final)"},
        {tela->AdrockDateTimeEdit2, "", "Informe o campo Data Inicial."},
    };
    for (const auto& r : recusas) {
        responder.expectMessage(QString::fromUtf8(r.mensagem));
        digita(r.edit, QString::fromLatin1(r.digitado));
        EXPECT_TRUE(responder.verify()) << r.digitado << ": " << responder.problems().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), r.edit) << r.digitado;
        r.edit->SetValue(Date());
    }
    digita(tela->AdrockDateTimeEdit2, DateToStr(Date() - 1).remove(QLatin1Char('/')));
    digita(tela->AdrockDateTimeEdit1, DateToStr(Date()).remove(QLatin1Char('/')));
    EXPECT_TRUE(linhas().contains(QStringLiteral("T:2001"))) << linhas().join(u' ').toStdString();
}

TEST_F(AprovacaoTela, AWrongPasswordChangesNothing)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const int antes = historicos();
    marca({QStringLiteral("T:2001")});
    senha(QStringLiteral("errada"), false);
    tela->b_AprovarClick();
    EXPECT_EQ(situacao("ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2001), QStringLiteral("V"));
    EXPECT_EQ(historicos(), antes);
    EXPECT_TRUE(tela->Timer1.isActive()) << "cancelling leaves the screen as it was";
}

// The rights are checked for every marked row, not only for the focused
// one the buttons follow: rows the user may not act on are skipped with a
// message, the others are processed.
TEST_F(AprovacaoTela, RowsTheUserMayNotActOnAreSkippedWithAMessage)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    mostra(tela->AdrockRadioButton1);
    ASSERT_EQ(linhas(), (QStringList{"I:5001", "O:6001", "M:3002", "T:2003", "T:2005", "T:2004", "T:2009"}));
    // 2003 is DEMO's own title; 2004 is pending, not endorsed: neither may be
    // approved; the instruction 5001 needs no endorsement.
    marca({QStringLiteral("T:2003"), QStringLiteral("T:2004"), QStringLiteral("I:5001")});
    senha(QStringLiteral("demo"));
    responder.expectMessage(QStringLiteral("Atenção! Os itens abaixo não foram processados:\r"
                                           "TIT 2003: o item foi criado pelo próprio usuário\r"
                                           "TIT 2004: o item ainda não foi vistado"));
    tela->b_AprovarClick();
    EXPECT_EQ(situacao("ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2003), QStringLiteral("N"));
    EXPECT_EQ(situacao("ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2004), QStringLiteral("N"));
    EXPECT_EQ(situacao("ZELVA_FIN.INSTRUCAO_TITULO", "SEQUENCIAL_INSTRUCAO_RECEBER", 5001), QStringLiteral("A"));

    // Endorsing: his own title again refused, the subordinate's endorsed.
    marca({QStringLiteral("T:2003"), QStringLiteral("T:2004")});
    senha(QStringLiteral("demo"));
    responder.expectMessage(QStringLiteral("Atenção! Os itens abaixo não foram processados:\r"
                                           "TIT 2003: o item foi criado pelo próprio usuário"));
    tela->b_vistarClick();
    EXPECT_EQ(situacao("ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2004), QStringLiteral("V"));
    EXPECT_EQ(tela->lblResultado->text(), QStringLiteral("Título vistado."));

    // What he endorsed himself he does not approve.
    mostra(tela->AdrockRadioButton2);
    marca({QStringLiteral("T:2004")});
    senha(QStringLiteral("demo"));
    responder.expectMessage(QStringLiteral("Atenção! Os itens abaixo não foram processados:\r"
                                           "TIT 2004: o item foi vistado pelo próprio usuário"));
    tela->b_AprovarClick();
    EXPECT_EQ(situacao("ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2004), QStringLiteral("V"));
    EXPECT_TRUE(tela->lblResultado->text().isEmpty()) << "nothing was approved";
}

// The timer is paused while an action runs and restarts however the action
// ends: with nothing marked, and after a row that fails.
TEST_F(AprovacaoTela, TheRefreshTimerAlwaysRestarts)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    tela->cxGridDBTableView1->selectionModel()->clearSelection();
    senha(QStringLiteral("demo"));
    responder.expectMessage(kSemSelecao);
    EXPECT_THROW(tela->b_AprovarClick(), EAbort);
    EXPECT_TRUE(tela->Timer1.isActive());

    // A row approved behind the screen's back fails in the package.
    marca({QStringLiteral("T:2002")});
    TQuery muda(database);
    muda.SQL.SetText(QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 2002"));
    muda.ExecSQL();
    senha(QStringLiteral("demo"));
    EXPECT_THROW(tela->b_AprovarClick(), EDatabaseError);
    EXPECT_TRUE(tela->Timer1.isActive());
}

// A redirection changes the marked rows in one transaction, checks the
// user's rights row by row, and never opens a look-up without receivers.
TEST_F(AprovacaoTela, RedirectionIsOneCheckedTransaction)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    mostra(tela->AdrockRadioButton1);
    QString oferecido;
    tela->EscolheReceptor = [&](const QString& sql) {
        oferecido = sql;
        return QVariant(QStringLiteral("CONSULTA"));
    };
    marca({QStringLiteral("T:2004"), QStringLiteral("M:3002")});
    senha(QStringLiteral("demo"));
    tela->b_redirecionarClick();
    EXPECT_TRUE(oferecido.contains(QStringLiteral("APROVACAO_MODO IN ('V','A')")));
    TQuery q(database);
    q.SQL.SetText(QStringLiteral("SELECT USUARIO_REDIRECIONAMENTO FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2004 "
                                 "UNION ALL SELECT USUARIO_REDIRECIONAMENTO FROM ZELVA_FIN.MOVIMENTO_BANCARIO "
                                 "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3002"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("CONSULTA"));
    q.Next();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("CONSULTA"));
    EXPECT_FALSE(sessao->inTransaction()) << "committed";
    EXPECT_TRUE(tela->Timer1.isActive());

    // An approved row has no receivers: no look-up at all.
    mostra(tela->AdrockRadioButton4);
    ASSERT_EQ(linhas(), (QStringList{"T:2008"}));
    tela->Q_Titulo.First();
    oferecido.clear();
    marca({QStringLiteral("T:2008")});
    senha(QStringLiteral("demo"));
    responder.expectMessage(QStringLiteral("Atenção! Não há usuários para os quais redirecionar este item."));
    EXPECT_THROW(tela->b_redirecionarClick(), EAbort);
    EXPECT_TRUE(oferecido.isEmpty());
    EXPECT_TRUE(tela->Timer1.isActive());
}

TEST_F(AprovacaoTela, ApprovalLevelColumnsFollowTheCompany)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const auto visivel = [this](const char* campo) {
        return bool(tela->cxGridDBTableView1->GetColumnByFieldName(QString::fromLatin1(campo))->Visible);
    };
    // "<Todas>": the highest levels of every company (company 2 asks for 2).
    EXPECT_FALSE(visivel("USUARIO_APROVACAO"));
    EXPECT_TRUE(visivel("APROVACAO1"));
    EXPECT_TRUE(visivel("APROVACAO2"));
    EXPECT_FALSE(visivel("APROVACAO3"));
    tela->DBLookupComboBox1->setCurrentIndex(tela->DBLookupComboBox1->findData(1));
    tela->DBLookupComboBox1CloseUp();
    EXPECT_TRUE(visivel("USUARIO_APROVACAO"));
    EXPECT_FALSE(visivel("APROVACAO1"));
}

TEST_F(AprovacaoTela, FocusedRowEnablesItsActions)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_TRUE(tela->Q_Titulo.Locate(QStringLiteral("CHAVE"), {2001}));
    EXPECT_TRUE(tela->b_Aprovar->isEnabled());
    EXPECT_TRUE(tela->SpeedButton3->isEnabled()) << "company 1 lets approvers reject";
    EXPECT_TRUE(tela->b_Nota->isEnabled());
    EXPECT_TRUE(tela->b_OrdemCompra->isEnabled());
    EXPECT_EQ(tela->btnDetalhes->text(), QStringLiteral("Detalhes Título Pagar"));
    ASSERT_TRUE(tela->Q_Titulo.Locate(QStringLiteral("CHAVE"), {3001}));
    EXPECT_EQ(tela->btnDetalhes->text(), QStringLiteral("Detalhes Movimento"));
    EXPECT_FALSE(tela->b_Nota->isEnabled());
    EXPECT_EQ(tela->Q_Custo_Titulo_Pagar.RecordCount(), 0) << "a movement has no cost rows of its own";
}

// The underlined letters of the tool bar do what a click does, with the
// pop-up's items of the same keys on the form: Alt+A asks the password and
// approves the marked row; Alt+E marks every row.
TEST_F(AprovacaoTela, TheToolBarsLettersDoWhatAClickDoes)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    tela->show();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));

    QTest::keyClick(tela.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela->LinhasMarcadas().size() == 3; }, 1000)) << tela->LinhasMarcadas().size();

    marca({QStringLiteral("T:2001")});
    senha(QStringLiteral("demo"));
    QTest::keyClick(tela.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return situacao("ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2001) == QLatin1String("A"); }, 1000));
}

// Every caption of the tool bar is shown whole, and the blocks' legend stands
// apart from the filters before it (the company's "<Todos>", the supplier).
TEST_F(AprovacaoTela, TheToolBarsCaptionsAndTheLegendShowWhole)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // At its design size, which the test's small screen would cut down.
    tela->setAttribute(Qt::WA_DontShowOnScreen, true);
    tela->show();
    tela->resize(1180, 640);
    QCoreApplication::processEvents();
    ASSERT_EQ(tela->width(), 1180);

    int botoes = 0;
    for (QToolButton* b : tela->findChildren<QToolButton*>()) {
        if (!b->isVisible() || b->text().isEmpty() || !qobject_cast<QToolBar*>(b->parentWidget()))
            continue;
        ++botoes;
        const QString texto = QString(b->text()).remove(QLatin1Char('&'));
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(texto) + 6) << texto.toStdString();
    }
    EXPECT_GT(botoes, 5);

    auto* legenda = tela->findChild<QLabel*>(QStringLiteral("Label_Legenda"));
    ASSERT_NE(legenda, nullptr);
    const QRect onde = legenda->geometry();
    EXPECT_GE(legenda->width(), legenda->sizeHint().width()) << "the legend is cut";
    for (QWidget* w : {static_cast<QWidget*>(tela->DBLookupComboBox1), static_cast<QWidget*>(tela->lblFornecedor),
                       static_cast<QWidget*>(tela->B_Fornecedor)}) {
        const QRect r = w->geometry();
        EXPECT_GE(onde.left() - r.right(), 12) << w->objectName().toStdString();
    }
}

// The title's cost rows read as the list's amounts do.
TEST_F(AprovacaoTela, TheCostPanelShowsAmountsInTheListsForm)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_TRUE(tela->Q_Titulo.Locate(QStringLiteral("CHAVE"), {2001}));
    QAbstractItemModel* custos = tela->cxGrid2DBTableView1->model();
    ASSERT_GT(custos->rowCount(), 0);
    int coluna = -1;
    for (int c = 0; c < custos->columnCount(); ++c)
        if (custos->headerData(c, Qt::Horizontal).toString() == QLatin1String("Valor"))
            coluna = c;
    ASSERT_GE(coluna, 0);
    QStringList valores;
    for (int r = 0; r < custos->rowCount(); ++r)
        valores << custos->index(r, coluna).data().toString();
    EXPECT_EQ(valores.join(" | ").toStdString(), "24.018,95");
}

// The modal screen is refused when the server clock is more than 0.125 day
// away from the local one, in either direction.
TEST_F(AprovacaoTela, ModalScreenChecksTheServerClock)
{
    sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const TDateTime servidor = EncodeDate(2026, 12, 17) + 0.5;
    sessao->state().clock = [servidor] { return servidor; };
    database.SetHandle(sessao.get());
    const double umSegundo = 1.0 / 86400.0;
    for (const double desvio : {0.125 + umSegundo, -(0.125 + umSegundo)}) {
        responder.expectMessage(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        MostraFormulario(new TF_AprovacaoTituloPagar(), true, [&] { return servidor + desvio; });
    }
    responder.expectForm(QStringLiteral("F_AprovacaoTituloPagar"), mrCancel);
    MostraFormulario(new TF_AprovacaoTituloPagar(), true, [&] { return servidor + 0.125 - umSegundo; });
}

// A debit the user types on the movements screen under a history that asks
// for approval waits in the pending list, as his own, under the company of
// its account.
TEST_F(AprovacaoTela, MovementTypedOnTheMovementsScreenWaitsForApproval)
{
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    TF_Movimento_Bancario_Novo movimentos;
    movimentos.FormShow();
    movimentos.DBLookupComboBox1->setCurrentIndex(movimentos.DBLookupComboBox1->findData(1));
    movimentos.SetDataEscolhida(QDate(2026, 12, 18));
    movimentos.data = QDate(2026, 12, 18);
    movimentos.Edit2->setText(QStringLiteral("0054321"));
    movimentos.Edit2Change();
    movimentos.Edit2Exit();
    responder.expectForm(QStringLiteral("F_Movimento_Bancario_Detalhe_Novo"), [&movimentos](QDialog& form) {
        auto& editor = static_cast<TF_Movimento_Bancario_Detalhe_Novo&>(form);
        TQuery& q = movimentos.Q_Movimento_Bancario;
        q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetAsInteger(1);
        editor.DBEdit4Exit();
        q.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetAsString(QStringLiteral("DB"));
        editor.DBEdit1Exit();
        q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(310.25);
        editor.B_GravaClick();
        return mrOk;
    });
    movimentos.B_NovoClick();

    mostra(tela->AdrockRadioButton1);
    ASSERT_TRUE(tela->Q_Titulo.Locate(QStringLiteral("TIPO;CHAVE"), {QStringLiteral("M"), 10000}));
    EXPECT_EQ(tela->Q_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 1);
    EXPECT_EQ(tela->Q_Titulo.FieldByName(QStringLiteral("CRIACAO")).AsString(), QStringLiteral("DEMO"));
    EXPECT_EQ(tela->Q_Titulo.FieldByName(QStringLiteral("VALOR")).AsFloat(), 310.25);
}

// A user limited to some companies is offered only those, then "<Todas>"
// (the list goes by caption).
TEST_F(AprovacaoTela, CompanyListKeepsToTheUsersCompanies)
{
    tdb.connection().runScript(
        QStringLiteral("INSERT INTO ZELVA.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 2);\nCOMMIT;\n"));
    entra(QStringLiteral("DEMO"), QStringLiteral("demo"));
    QList<int> empresas;
    for (int i = 0; i < tela->DBLookupComboBox1->count(); ++i)
        empresas.append(tela->DBLookupComboBox1->itemData(i).toInt());
    EXPECT_EQ(empresas, (QList<int>{2, 0}));
}

}  // namespace
}  // namespace zelva
