/*
 * Exercises the error dialog by passing exceptions to Translate while a scripted responder plays
 * the user. A test first queues the form it expects with an action; Translate then opens that
 * form, and the action reads or clicks in it and supplies the modal result. Ordinary errors end in
 * F_Erro with a wording for the user and the raw text kept aside, while a message containing
 * CTB_ONLINE leads to the list of accounting inconsistencies. The Erro fixture holds the state
 * both routes share: the connection, the rows kept in package memory, the responder and the
 * dialog. The remaining tests check the looks of the two forms.
 */
#include "frame/U_Erro.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The last row has a wording of blanks, for the case in which the dialog must fall back on the
// error's own text. The company's name is in mixed case, and the header test expects it in
// capitals.
constexpr const char* kRowsErro = R"(
INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Modelo');
INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES ('ORA-00001', 'Registro já cadastrado.');
INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES ('ORA-02292', 'Registro possui dependentes.');
INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES ('ORA-99998', '   ');
)";

// The key under which the test database keeps the session's package rows; the tests add rows under
// it and later check that it is gone.
const QString kPackage = QStringLiteral("ZELVA_FIS.PKG_INCONSISTENCIA_CONTABIL");
const QString kFormErro = QStringLiteral("F_Erro");
const QString kFormLista = QStringLiteral("F_ProcessarContabilizacaoInconsistencia");

// The members are public because the lambdas in FailedTranslationShowsTheOriginalText reach them
// through an Erro reference, which protected access would not allow from a derived test class.
// Their order matters as well: the scope refers to the responder above it, and the dialog comes
// last, so it is destroyed before the database and the connection.
class Erro : public ::testing::Test {
public:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    // Runs the responder's own check after each test of the fixture, so the tests need not repeat
    // it. The problems it noted become the failure text.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Goes straight to the test connection and not through database, so it does not depend on the
    // handle that some tests take away.
    void exec(const QString& sql) { tdb.connection().prepare(sql)->execute(); }
    qint64 count(const QString& sql)
    {
        auto s = tdb.connection().prepare(sql);
        s->execute();
        EXPECT_TRUE(s->next()) << sql.toStdString();
        return s->value(0).toLongLong();
    }
    // What the posting would have kept in the package's memory.
    void pendente(int empresa, TDateTime data, const char* chave, const char* especie, const char* documento,
                  const QString& descricao)
    {
        // The values stand in the order of the list's columns: company, date, key, kind, document
        // and description.
        tdb.state().packageRows[kPackage].append(QVariantList{qint64(empresa), data, QString::fromUtf8(chave),
                                                              QString::fromUtf8(especie),
                                                              QString::fromUtf8(documento), descricao});
    }
    // Puts a row for the user OUTRO directly into the table, not into package memory. The tests
    // use it to show that listing and clearing stay within one user's rows.
    void linhaDeOutroUsuario()
    {
        exec(QStringLiteral("INSERT INTO ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                            "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, USUARIO) "
                            "VALUES (1, TO_DATE('02/03/2026', 'DD/MM/YYYY'), 'K9', 'NF', '900', 'de outro', 'OUTRO')"));
    }
    qint64 linhas(const char* usuario)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE USUARIO = '")
                     + QString::fromUtf8(usuario) + QStringLiteral("'"));
    }

    test::TestDatabase tdb{QString::fromUtf8(kRowsErro)};
    TDatabase database{QStringLiteral("Data_Base")};
    TApplication application;
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    TF_Erro erro;
};

// What the dialog showed while it was up.
struct Shown {
    QString memo;
    bool visible = false;
};

// The action keeps a reference to shown, so that object has to live until Translate has returned.
// Visibility must be read inside the action, because the dialog is up just for that time;
// returning mrOk then ends it.
ScriptedResponder::FormAction captura(Shown& shown)
{
    return [&shown](QDialog& form) {
        shown.memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        shown.visible = form.isVisible();
        return mrOk;
    };
}

// main path

TEST_F(Erro, OrdinaryErrorsShowTheDatabaseWordingAndKeepTheRawText)
{
    // The code is looked for anywhere in the message, not just at its start. ORA-00001 has two
    // outcomes: with a constraint named in brackets the user gets a general sentence that is not
    // among the table's wordings, and without one the wording from the table. Without a usable
    // wording the message is shown as it came.
    struct Case {
        const char* why;
        const char* message;
        const char* shown;
    } cases[] = {
        {"known code", "ORA-00001: unique constraint violated", "Registro já cadastrado."},
        {"a constraint named: told without its name", "ORA-00001: unique constraint (ZELVA_FIN.PK_BANCO) violated",
         "Já existe um registro com estes dados."},
        {"code amid other text", "Falha ao gravar: ORA-02292: child record found", "Registro possui dependentes."},
        {"no known code: the text itself", "Saldo insuficiente na conta 12", "Saldo insuficiente na conta 12"},
        {"blank wording: the text itself", "ORA-99998: x", "ORA-99998: x"},
        {"apostrophe reaches the package bound", "ORA-00001: nome 'O''Brien'", "Registro já cadastrado."},
        {"accents kept", "Título não encontrado", "Título não encontrado"},
    };
    for (const Case& c : cases) {
        Shown shown;
        // The form has to be queued before Translate is called, since Translate does not return
        // until the dialog has been answered.
        responder.expectForm(kFormErro, captura(shown));
        erro.Translate(&application, Exception(QString::fromUtf8(c.message)));
        EXPECT_TRUE(shown.visible) << c.why;
        EXPECT_EQ(shown.memo, QString::fromUtf8(c.shown)) << c.why << ": " << c.message;
        // The raw text is kept whether or not a wording was found, because the copy menu offers it
        // later.
        EXPECT_EQ(erro.sMensagemTecnica, QString::fromUtf8(c.message)) << c.why;
    }
}

TEST_F(Erro, TheApplicationRouteReachesTheDialog)
{
    application.OnException = [this](const std::exception& e) { erro.Translate(&application, e); };
    Shown shown;
    responder.expectForm(kFormErro, captura(shown));
    // The exception is thrown inside RunGuarded and comes to Translate by way of OnException, so
    // this covers the path of an error that no screen catches itself.
    RunGuarded([] { throw EDatabaseError(QStringLiteral("ORA-00001: unique constraint violated")); });
    EXPECT_EQ(shown.memo, QStringLiteral("Registro já cadastrado."));
}

// The user reads the database's words; the statement that failed is only in
// the technical text the copy menu gives.
TEST_F(Erro, TheFailedStatementIsTechnicalDetailOnly)
{
    Shown shown;
    responder.expectForm(kFormErro, captura(shown));
    erro.Translate(&application, EDatabaseError(QStringLiteral("ORA-01400: cannot insert NULL into "
                                                               "(\"ZELVA_FIN\".\"BANCO\".\"NOME_BANCO\")"),
                                                QStringLiteral("INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO) VALUES (:1)")));
    // The field's name is made from the last part of the quoted column: NOME_BANCO becomes "Nome
    // banco", with the underscore as a space and a single capital.
    EXPECT_EQ(shown.memo, QStringLiteral("Campo obrigatório não preenchido: Nome banco."));
    // The statement given as the exception's second argument follows the message on a line of its
    // own, after "Comando: ".
    EXPECT_EQ(erro.sMensagemTecnica, QStringLiteral("ORA-01400: cannot insert NULL into (\"ZELVA_FIN\".\"BANCO\".\"NOME_BANCO\")\n"
                                                    "Comando: INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO) VALUES (:1)"));
}

// Enter closes the dialog through Fechar1, from either Enter key, with the
// menu closed; the menu names the key as the system does.
TEST_F(Erro, EnterClosesTheDialog)
{
    EXPECT_EQ(erro.Fechar1->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Enter"));
    // Qt reports the main key as Key_Return and the one on the keypad as Key_Enter, so a shortcut
    // for one does not cover the other.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        TModalResult result = mrNone;
        bool closed = false;
        responder.expectForm(kFormErro, [&](QDialog& form) {
            // Shortcuts are matched within the active window, so the dialog is made active and its
            // memo given the focus before the key is sent.
            QApplication::setActiveWindow(&form);
            erro.Memo1->setFocus();
            QTest::keyClick(erro.Memo1, key);
            // Read right after the key press, while the action is still running. The dialog must
            // have closed by itself at this point, before the action's return value can have any
            // part in it.
            closed = !form.isVisible();
            result = form.result();
            return result;
        });
        erro.Translate(&application, Exception(QStringLiteral("x")));
        EXPECT_TRUE(closed) << key;
        EXPECT_EQ(result, mrOk) << key;
    }
}

TEST_F(Erro, OkAndFecharCloseWithOk)
{
    struct Case {
        const char* why;
        const char* component;
    } cases[] = {{"button", "SpeedButton1"}, {"menu item", "Fechar1"}};
    for (const Case& c : cases) {
        TModalResult result = mrNone;
        responder.expectForm(kFormErro, [&](QDialog& form) {
            // One lookup serves both rows. SpeedButton1 is found as a tool button; Fechar1 is an
            // action, so the search for a button gives null and the else branch triggers it.
            if (auto* b = form.findChild<QToolButton*>(QString::fromUtf8(c.component)))
                b->click();
            else
                form.findChild<QAction*>(QString::fromUtf8(c.component))->trigger();
            // The result is taken from the form after the click, so an mrOk here was set by the
            // component and not by the test.
            result = form.result();
            return form.result();
        });
        erro.Translate(&application, Exception(QStringLiteral("x")));
        EXPECT_EQ(result, mrOk) << c.why;
    }
}

// The message stands in the middle of the window the user was working in,
// wherever that window is, and mid-screen when there is none.
TEST_F(Erro, StandsOverTheWindowItInterrupts)
{
    QWidget tela;
    // Placed and sized away from the middle of the screen, so that a dialog centred on the screen
    // would normally miss the expected point.
    tela.setGeometry(300, 200, 900, 600);
    tela.show();
    QApplication::setActiveWindow(&tela);
    QPoint centro;
    responder.expectForm(kFormErro, [&](QDialog& form) {
        centro = form.frameGeometry().center();
        return mrOk;
    });
    erro.Translate(&tela, Exception(QStringLiteral("x")));
    // The length is the sum of the horizontal and vertical distances. Two pixels leave room for
    // rounding on each axis when a centre falls between two pixels.
    EXPECT_LE((centro - tela.frameGeometry().center()).manhattanLength(), 2) << centro.x() << "," << centro.y();
    tela.hide();
    // With the window hidden, none active and the application as sender, there is nothing left to
    // stand over, and the middle of the primary screen's usable area is expected.
    QApplication::setActiveWindow(nullptr);
    responder.expectForm(kFormErro, [&](QDialog& form) {
        centro = form.frameGeometry().center();
        return mrOk;
    });
    erro.Translate(&application, Exception(QStringLiteral("x")));
    const QPoint meio = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((centro - meio).manhattanLength(), 2) << centro.x() << "," << centro.y();
}

TEST_F(Erro, CopyMenuGivesShownAndTechnicalText)
{
    responder.expectForm(kFormErro, mrOk);
    erro.Translate(&application, Exception(QStringLiteral("ORA-00001: unique constraint violated")));
    // Emptied first, so that text left there from before cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    // Triggered after the dialog has been closed, so both texts have to outlast the modal run.
    erro.Copiarinformaestcnicas1->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const QStringList expected{QStringLiteral("****** Mensagem Exibida ******"), QStringLiteral("Registro já cadastrado."),
                               QString(), QStringLiteral("****** Mensagem Técnica ******"),
                               QStringLiteral("ORA-00001: unique constraint violated")};
    EXPECT_EQ(lines, expected) << QGuiApplication::clipboard()->text().toStdString();
}

TEST_F(Erro, ComponentsAsTheScreenNamesThem)
{
    EXPECT_EQ(erro.windowTitle(), QStringLiteral("Mensagem"));
    EXPECT_TRUE(erro.Memo1->isReadOnly());
    // The ampersand is Qt's mark for the keyboard mnemonic and does not appear on the button.
    EXPECT_EQ(erro.SpeedButton1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(erro.Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    EXPECT_EQ(erro.Fechar1->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(erro.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// The borderless dialog reads as one: an edge all round, the error icon at
// the top left on a band of its own, and the text beside the icon.
TEST_F(Erro, TheBackgroundPictureHasAnEdgeAndTheErrorIcon)
{
    // The dialog is filled and shown without Translate, so no form has to be queued and the
    // picture can be taken from the test itself.
    erro.preparaMensagem(QStringLiteral("Falha"));
    erro.show();
    const QImage imagem = erro.grab().toImage();
    // The fixed points below depend on this size, with 478 as the last column and 207 as the last
    // row. A different size therefore ends the test here instead of giving misleading pixel
    // failures.
    ASSERT_EQ(imagem.size(), QSize(479, 208));
    const auto branco = [&](int x, int y) { return imagem.pixelColor(x, y) == QColor(Qt::white); };
    for (const QPoint p : {QPoint(0, 0), QPoint(478, 0), QPoint(0, 207), QPoint(478, 207), QPoint(240, 0), QPoint(240, 207)})
        EXPECT_FALSE(branco(p.x(), p.y())) << "edge at " << p.x() << "," << p.y();
    int vermelhos = 0;
    for (int y = 16; y < 64; ++y)
        for (int x = 16; x < 64; ++x) {
            const QColor c = imagem.pixelColor(x, y);
            // A pixel counts as red with red above 150 and green and blue both below 110. The
            // square from 16 to 63 has 48 by 48, or 2304, pixels; asking for more than 200 proves
            // that a red shape is there without tying the test to one drawing of the icon.
            vermelhos += c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
    EXPECT_GT(vermelhos, 200) << "the error icon";
    EXPECT_GE(erro.Memo1->geometry().left(), 64) << "the text stands beside the icon";
    EXPECT_TRUE(branco(300, 100)) << "the text's ground stays white";
}

// blank, silent and failing

TEST_F(Erro, EAbortIsSilent)
{
    // Tried twice, directly and through RunGuarded with the handler set, since a silent abort must
    // stay silent on both paths. No form may be requested, and the technical text must not be
    // filled either.
    erro.Translate(&application, EAbort());
    application.OnException = [this](const std::exception& e) { erro.Translate(&application, e); };
    RunGuarded([] { Abort(); });
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_TRUE(erro.sMensagemTecnica.isEmpty());
}

// A null message is still an error, so the dialog has to open although it has nothing to say.
TEST_F(Erro, EmptyMessageShowsTheDialogEmpty)
{
    Shown shown;
    responder.expectForm(kFormErro, captura(shown));
    erro.Translate(&application, Exception(QString()));
    EXPECT_TRUE(shown.memo.isEmpty());
}

// A translation that fails used to leave the user with the translation's
// failure instead of his error: the original text is shown now.
TEST_F(Erro, FailedTranslationShowsTheOriginalText)
{
    // The order of the rows matters. The lost connection is restored at the end of the loop body,
    // but the dropped table stays dropped for the rest of the test, so that row has to come last.
    struct Case {
        const char* why;
        std::function<void(Erro&)> breakIt;
    } cases[] = {
        {"connection lost", [](Erro& t) { t.database.SetHandle(nullptr); }},
        {"error table gone", [](Erro& t) { t.exec(QStringLiteral("DROP TABLE ZELVA.MENSAGEM_ERRO")); }},
    };
    for (const Case& c : cases) {
        c.breakIt(*this);
        Shown shown;
        responder.expectForm(kFormErro, captura(shown));
        erro.Translate(&application, Exception(QStringLiteral("ORA-00001: unique constraint violated")));
        EXPECT_EQ(shown.memo, QStringLiteral("ORA-00001: unique constraint violated")) << c.why;
        EXPECT_EQ(erro.sMensagemTecnica, QStringLiteral("ORA-00001: unique constraint violated")) << c.why;
        // Undoes the first row's damage, so the second one fails on the missing table and not on
        // the connection.
        database.SetHandle(&tdb.connection());
    }
}

// accounting inconsistencies

TEST_F(Erro, AccountingErrorListsTheSessionsInconsistenciesAndClearsThem)
{
    // A marker from an earlier error. The accounting route has to leave it alone, which is checked
    // at the end.
    erro.sMensagemTecnica = QStringLiteral("anterior");
    linhaDeOutroUsuario();
    // Longer than the list keeps: of the 300 characters the grid is expected to show the first
    // 250.
    const QString longa = QString(300, QLatin1Char('x'));
    // Added out of order so that the sorting can be seen. K1 and K3 share 4 March and are ordered
    // by kind, NF before TP; K2 is from 5 March and comes last.
    pendente(1, EncodeDate(2026, 3, 5), "K2", "NF", "102", QStringLiteral("Conta não cadastrada"));
    pendente(1, EncodeDate(2026, 3, 4), "K3", "TP", "77", longa);
    pendente(1, EncodeDate(2026, 3, 4), "K1", "NF", "101", QStringLiteral("Centro de custo inativo"));

    QStringList chaves;
    QString total;
    QString descricaoLonga;
    QStringList cabecalhos;
    // Everything is copied out inside the action, because the list form belongs to Translate and
    // is not available to the test afterwards. The cast relies on the responder calling this
    // action for the form named kFormLista.
    responder.expectForm(kFormLista, [&](QDialog& form) {
        auto& lista = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(form);
        const QAbstractItemModel* model = lista.cxGrid1->model();
        for (int c = 0; c < model->columnCount(); ++c)
            cabecalhos << model->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < model->rowCount(); ++r)
            chaves << model->data(model->index(r, 2)).toString();
        // Row 1 is K3, the one with the long text, and column 5 is the description; the keys above
        // come from column 2.
        descricaoLonga = model->data(model->index(1, 5)).toString();
        total = lista.cxGrid1->FooterText(0);
        return mrOk;
    });
    erro.Translate(&application, EDatabaseError(QStringLiteral("ORA-20001: CTB_ONLINE: lançamento rejeitado")));

    EXPECT_EQ(cabecalhos, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    // By date, then kind; another user's row is not his to see.
    EXPECT_EQ(chaves, (QStringList{"K1", "K3", "K2"}));
    EXPECT_EQ(descricaoLonga, QString(250, QLatin1Char('x'))) << descricaoLonga.toStdString();
    EXPECT_EQ(total, QStringLiteral("Total:3"));
    // Clearing covers both places, the user's rows in the table and the rows in package memory,
    // while the other user's row stays.
    EXPECT_EQ(linhas("ZELVA"), 0);
    EXPECT_EQ(linhas("OUTRO"), 1);
    EXPECT_FALSE(tdb.state().packageRows.contains(kPackage));
    EXPECT_EQ(erro.sMensagemTecnica, QStringLiteral("anterior"));
}

// The table is not empty here, but its one row belongs to another user. No list may open for it,
// and the clearing that follows must not take it away.
TEST_F(Erro, AccountingErrorWithoutInconsistenciesShowsNothingAndStillClears)
{
    linhaDeOutroUsuario();
    erro.Translate(&application, Exception(QStringLiteral("CTB_ONLINE")));
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(linhas("OUTRO"), 1);
    EXPECT_TRUE(erro.sMensagemTecnica.isEmpty());
}

// The exception raised inside the list leaves Translate, yet the rows must be gone. The clearing
// therefore has to run on the way out of a failure as well, or the same inconsistencies would turn
// up again with the next error.
TEST_F(Erro, AccountingListClearedEvenWhenTheListFails)
{
    pendente(1, EncodeDate(2026, 3, 4), "K1", "NF", "101", QStringLiteral("Centro de custo inativo"));
    responder.expectForm(kFormLista, [](QDialog&) -> TModalResult { throw Exception(QStringLiteral("falhou na lista")); });
    EXPECT_THROW(erro.Translate(&application, Exception(QStringLiteral("CTB_ONLINE"))), Exception);
    EXPECT_EQ(linhas("ZELVA"), 0);
    EXPECT_FALSE(tdb.state().packageRows.contains(kPackage));
}

TEST_F(Erro, AccountingPrintGoesStraightToThePrinter)
{
    // Takes the place of the printer and keeps a copy of each report, since the report is not
    // guaranteed to live beyond the call.
    struct Captura : ReportPrinter {
        void print(const PreparedReport& report) override { printed.push_back(report); }
        std::vector<PreparedReport> printed;
    } printer;
    // Declared after the printer, so the redirection ends before the object it points to is
    // destroyed.
    ReportPrinterScope printing(printer);
    pendente(1, EncodeDate(2026, 3, 4), "K1", "NF", "101", QStringLiteral("Centro de custo inativo"));
    responder.expectForm(kFormLista, [](QDialog& form) {
        // The button is clicked while the list is open with its row loaded. No further form is
        // queued, because printing is expected to ask nothing.
        form.findChild<QToolButton*>(QStringLiteral("B_Imprime"))->click();
        return mrOk;
    });
    erro.Translate(&application, Exception(QStringLiteral("CTB_ONLINE")));
    // Ends the test if nothing was printed, since the next line would otherwise index an empty
    // vector.
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].pages.at(0).TextOf(QStringLiteral("ppDBCHAVE")), QStringLiteral("K1"));
}

TEST_F(Erro, AccountingListHeaderTexts)
{
    // Fixes the clock at noon on 9 March 2026; the half added to the date is half a day. It must
    // be set before the form is constructed, because the header texts are read right after
    // construction. Without any posting both ends of the period are that day.
    tdb.state().clock = [] { return EncodeDate(2026, 3, 9) + 0.5; };
    TF_ProcessarContabilizacaoInconsistencia lista;
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(lista.sEmpresaContabil, QStringLiteral("FRIGORÍFICO MODELO"));
    EXPECT_EQ(lista.sPeriodoContabil, QStringLiteral("09/03/2026 a 09/03/2026"));
    EXPECT_EQ(lista.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
}

// The list is a plain screen of the framework: its print button sits on the
// base form's tool bar, ahead of the base's Sair.
TEST_F(Erro, AccountingListPrintsFromTheBaseFormsToolBar)
{
    TF_ProcessarContabilizacaoInconsistencia lista;
    QStringList botoes;
    // Follows the order of the actions on the bar, which is the order in which they appear. An
    // action without a widget is passed over.
    for (QAction* action : lista.ToolBar1->actions())
        if (QWidget* widget = lista.ToolBar1->widgetForAction(action))
            botoes << widget->objectName();
    EXPECT_EQ(botoes, (QStringList{"Panel_Separator_1", "B_Imprime", "B_Sair"}));
    // A single tool bar in the whole form shows that the list uses the one it inherits and does
    // not add its own.
    EXPECT_EQ(lista.findChildren<QToolBar*>().size(), 1);
}

}  // namespace
}  // namespace zelva
