/*
 * Runs whole command lines of zelva-host inside the test process and checks the exit code, the
 * output and the errors. HostJobs gives each test a folder with a copy of the demo database; its
 * run method adds the database and library options, parses the line and calls runJob with streams
 * that write into strings. Tests that open screens install a DialogResponder first, which answers
 * in place of a user and records what was shown. The library is loaded and unloaded within a run,
 * so text that comes from it is copied before the run ends. The last test covers the choice of Qt
 * platform from the environment.
 */
#include "host/Jobs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>

#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "platform/core/Settings.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "support/EnvScope.h"
#include "support/FileOpens.h"
#include "support/LibraryPath.h"
#include "support/TestDatabase.h"

namespace zelva::host {
namespace {

using zelva::test::kLibrary;

// The jobs as zelva-host runs them, in this process, on a database of their
// own and the library as built: a copy of the demo database as the host
// builds it, unless the test watches the host build one.
struct HostJobs : ::testing::Test {
    QTemporaryDir dir;
    // Initialised before the constructor's body replaces the variable, so it holds the value from
    // outside the test.
    QByteArray savedPassword = qgetenv("ZELVA_PASSWORD");
    // Kept apart from the value because an unset variable and an empty one both read as empty, yet
    // must be restored differently.
    bool hadPassword = qEnvironmentVariableIsSet("ZELVA_PASSWORD");

    HostJobs()
    {
        // The command line built by run has no password; the jobs take it from this variable.
        // Tests that log in as another user set it again, and the destructor restores it in any
        // case.
        qputenv("ZELVA_PASSWORD", "demo");
        test::copyHostDemoDatabase(file());
    }
    ~HostJobs() override
    {
        if (hadPassword)
            qputenv("ZELVA_PASSWORD", savedPassword);
        else
            qunsetenv("ZELVA_PASSWORD");
    }

    [[nodiscard]] QString file() const { return dir.filePath("zelva.db"); }
    // As on a user's first run: no database yet, so the host builds it.
    void withoutDatabase() const
    {
        // The password file goes too, so that nothing of the former build is left for the host to
        // find.
        for (const char* suffix : {"", ".funcao"})
            QFile::remove(file() + QLatin1String(suffix));
    }

    struct Result {
        int code;
        QString out;
        QString err;
    };
    // The line as zelva-host reads it, on the test's database and the
    // library as built unless the line names others.
    Result run(const QStringList& arguments) const
    {
        Result r{0, {}, {}};
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        // The test's own options stand first, so an option repeated later in arguments takes their
        // place; the missing library case relies on this with its second --lib.
        r.code = runJob(parseCommandLine(QStringList{"--db", file(), "--lib", kLibrary} + arguments), out, err);
        return r;
    }
};

TEST_F(HostJobs, MainJobShowsWhatTheLibraryAdopted)
{
    withoutDatabase();
    const Result r = run({"--language", "3", "--empresa", "2"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.toStdString(), "");
    // The comparison stops after the label of the server's date, which changes from run to run.
    // The password is shown as eight asterisks although "demo" has four letters, so not even its
    // length can be read.
    const QString expectedStart = "Banco de dados criado: " + file() + "\n"
                                  "Parâmetros da sessão (Data_Base):\n"
                                  "  USER NAME=DEMO\n"
                                  "  SERVER NAME=" + file() + "\n"
                                  "  PASSWORD=********\n"
                                  "  LANGUAGE=3\n"
                                  "  DEFAULT COMPANY=2\n"
                                  "Idioma: 3 - Inglês\n"
                                  "Empresa: 2 - Indústria de Alimentos Serra Azul S.A.\n"
                                  "Data do servidor: ";
    EXPECT_TRUE(r.out.startsWith(expectedStart)) << r.out.toStdString();
    // In the list of parameters a password would follow an equals sign. The search is
    // case-sensitive, so USER NAME=DEMO does not match.
    EXPECT_FALSE(r.out.contains("=demo")) << r.out.toStdString();

    // DBSync took the rows away before the host committed: none reached the file.
    auto owner = embedded::EmbeddedConnection::open(file(), "ZELVA", ownerPassword());
    auto rows = owner->prepare("select count(*) from ZELVA.ZELVA_SESSION");
    rows->execute();
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->value(0).toLongLong(), 0);
}

TEST_F(HostJobs, SecondRunOpensTheDatabaseItMade)
{
    withoutDatabase();
    // Builds the database; the run after it is the one under test.
    ASSERT_EQ(run({}).code, 0);
    const Result r = run({});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The output starts with the parameters at once, without the line that announces a new
    // database.
    EXPECT_TRUE(r.out.startsWith("Parâmetros da sessão (Data_Base):\n")) << r.out.toStdString();
    // Neither option was given, so company 1 and language 1 are the defaults.
    EXPECT_TRUE(r.out.contains("Empresa: 1 - Comercial Ipê Amarelo Ltda\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Idioma: 1 - Português\n")) << r.out.toStdString();
}

TEST_F(HostJobs, SqlJobPrintsATable)
{
    withoutDatabase();
    const Result r = run({"sql", "select CODIGO_EMPRESA, CNPJ, NOME_FANTASIA from ZELVA_FIS.EMPRESA order by 1"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Columns are as wide as their longest cell or heading: CODIGO_EMPRESA takes 14, so its
    // numbers are set to the right after 13 spaces. The last column takes 16 from "Técnicos
    // Birigui", counted in characters, since é has two bytes in UTF-8. The last cell of a row gets
    // no padding.
    EXPECT_EQ(r.out.toStdString(), "Banco de dados criado: " + file().toStdString() + "\n"
                                   "CODIGO_EMPRESA  CNPJ                NOME_FANTASIA\n"
                                   "--------------  ------------------  ----------------\n"
                                   "             1  11.222.333/0001-81  Ipê Amarelo\n"
                                   "             2  44.555.666/0001-81  Serra Azul\n"
                                   "             3  77.888.999/0001-81  Serra Gaúcha\n"
                                   "             4  55.666.777/0001-81  Campos Gerais\n"
                                   "             7  22.333.444/0001-81  Técnicos Birigui\n"
                                   "(5 linha(s))\n");
}

// A statement typed for the sql job runs with the user's own grants: the
// demo's read-only user reads, but neither gives itself every right nor
// redirects the remittance files, and the refusal names the right missing.
TEST_F(HostJobs, TypedStatementsRunWithTheUsersOwnGrants)
{
    // Replaces the password that the fixture set, to match the user CONSULTA given on the lines
    // below.
    qputenv("ZELVA_PASSWORD", "consulta");
    const struct {
        const char* sql;
        const char* missing;
    } refused[] = {
        {"delete from ZELVA.DIREITO_USUARIO where USUARIO = 'CONSULTA'", "DELETE em ZELVA.DIREITO_USUARIO"},
        {"update ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO set DIRETORIO_ARQUIVO_REMESSA = '/tmp/'",
         "UPDATE em ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"},
        {"delete from ZELVA_FIN.TITULO_PAGAR", "DELETE em ZELVA_FIN.TITULO_PAGAR"},
        {"begin ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.APROVAR_MOVIMENTO(3001); end;",
         "EXECUTE em ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO"},
    };
    for (const auto& c : refused) {
        const Result r = run({"--user", "CONSULTA", "sql", QString::fromUtf8(c.sql)});
        EXPECT_EQ(r.code, 1) << c.sql;
        // The full stop and line break after the right pin the end of the message, so a longer
        // name that begins the same way would not pass.
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("Erro: Seu usuário não tem permissão para esta operação no banco de "
                                                    "dados: falta-lhe o direito ")
                                     + QString::fromUtf8(c.missing) + QStringLiteral(".\n")))
            << r.err.toStdString();
    }
    // USER is the name of the session's own login, so the query reads the row of CONSULTA and
    // shows that reading is still allowed.
    const Result read = run({"--user", "CONSULTA", "sql", "select NO_DELETE from ZELVA.DIREITO_USUARIO where USUARIO = USER"});
    EXPECT_EQ(read.code, 0) << read.err.toStdString();
    EXPECT_TRUE(read.out.endsWith("NO_DELETE\n---------\n        1\n(1 linha(s))\n")) << read.out.toStdString();
    // The job without a command must work for this user too; the refusals apply to the statements
    // and not to the session.
    const Result main = run({"--user", "CONSULTA"});
    EXPECT_EQ(main.code, 0) << main.err.toStdString();
}

// The read-only user, as the host opens its session for the screens, sends,
// approves and settles nothing: each is refused, naming the right missing,
// before anything is written.
TEST_F(HostJobs, TheReadOnlyUserSendsApprovesAndSettlesNothing)
{
    qputenv("ZELVA_PASSWORD", "consulta");
    const QString pasta = dir.filePath("remessas");
    const Result remessa = run({"--user", "CONSULTA", "remessa", "cnab240", "--lote", "5", "--dir", pasta});
    EXPECT_EQ(remessa.code, 1);
    EXPECT_TRUE(remessa.err.contains("O usuário CONSULTA não pode enviar pagamentos ao banco: falta-lhe o direito "
                                     "UPDATE em ZELVA_FIN.PAGAMENTO_ELETRONICO. Nenhum arquivo foi gerado."))
        << remessa.err.toStdString();
    // The folder did not exist before, so its absence shows that the refusal came before anything
    // was created on disk.
    EXPECT_FALSE(QFileInfo::exists(pasta));

    // Joins five facts into one text, so a single comparison covers them all: the payment's state
    // and file name, the count of log rows, the movement's approval, the count of cheques and the
    // count of work rows. It logs in anew on each call and so reads what is committed.
    const auto estado = [this] {
        auto owner = embedded::EmbeddedConnection::open(file(), "ZELVA", ownerPassword());
        auto q = owner->prepare(
            "SELECT (SELECT SITUACAO || NVL(NOME_ARQUIVO, '-') FROM ZELVA_FIN.PAGAMENTO_ELETRONICO "
            "WHERE SEQUENCIAL_PAGAMENTO = 5) || ' ' || (SELECT COUNT(*) FROM ZELVA_FIN.LOG_REMESSA_PAGFOR) || ' ' || "
            "(SELECT SITUACAO_APROVACAO FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3001) "
            "|| ' ' || (SELECT COUNT(*) FROM ZELVA_FIN.CHEQUE_PRE) || ' ' || "
            "(SELECT COUNT(*) FROM ZELVA_FIN.WORK_RECEBIMENTO) FROM DUAL");
        q->execute();
        // Without a row the result is empty, which the check of the first reading does not accept.
        return q->next() ? q->value(0).toString() : QString();
    };
    const QString antes = estado();
    // "A-" is state A followed by the dash that NVL puts for a missing file name. Without this
    // check, two empty readings would also be equal at the end.
    ASSERT_TRUE(antes.startsWith("A-")) << antes.toStdString();

    // Opened directly, as the screens get it, so the statements below reach the server without any
    // check a job might make first.
    HostSession consulta(SessionSettings{file(), QStringLiteral(ZELVA_SOURCE_DIR "/db"), "CONSULTA", 1}, "consulta");
    const struct {
        const char* what;
        const char* sql;
        const char* missing;
    } cases[] = {
        {"approval", "BEGIN ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.APROVAR_MOVIMENTO(3001); COMMIT; END;",
         "EXECUTE em ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO"},
        {"a settlement's work row", "INSERT INTO ZELVA_FIN.WORK_RECEBIMENTO (ID_FORMULARIO, SEQUENCIAL_MOVIMENTO_BANCARIO, "
                                     "SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER) VALUES (1, 0, 0, 7009)",
         "INSERT em ZELVA_FIN.WORK_RECEBIMENTO"},
        {"a cheque's settlement undone", "BEGIN ZELVA_FIN.PKG_CHEQUE_PRE.EXCLUIR(96); COMMIT; END;",
         "EXECUTE em ZELVA_FIN.PKG_CHEQUE_PRE"},
    };
    for (const auto& c : cases) {
        TQuery q(consulta.database());
        q.SQL.Add(QString::fromUtf8(c.sql));
        // Stays empty if the statement succeeds, and then fails the check of the beginning below.
        QString erro;
        try {
            q.ExecSQL();
        } catch (const EDatabaseError& e) {
            erro = e.ServerMessage();
        }
        // For the first case the text is "ORA-01031: insufficient privileges (falta EXECUTE em
        // ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO)". The server's own text is compared here, not the
        // sentence made for the user.
        EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-01031: insufficient privileges (falta ")
                                    + QString::fromUtf8(c.missing) + u')'))
            << c.what << ": " << erro.toStdString();
    }
    EXPECT_EQ(estado(), antes);
}

// A run asks for settings at every step; the installation's file is read
// once for all of them.
TEST_F(HostJobs, ARunReadsTheConfigurationOnce)
{
    const QString conf = dir.filePath("zelva.conf");
    {
        // The block closes the file, so its content is on disk before the settings are read.
        QFile out(conf);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[net]\ntimeout=60\n");
    }
    // After the variable is gone, so later tests read no file of this one.
    const auto forget = qScopeGuard([] { Settings::reload(); });
    // Declared after the guard above because locals are destroyed in reverse order: first the
    // variable goes, then the settings are reloaded without it.
    const test::EnvScope named("ZELVA_CONFIG", QFile::encodeName(conf));
    Settings::reload();
    // The watch begins after the reload, so the count covers what is opened from here on.
    test::FileOpens opens(conf);
    // If the watch could not be set up, the count would say nothing about the run.
    ASSERT_TRUE(opens.watching());
    const QString pasta = dir.filePath("remessas");
    ASSERT_TRUE(QDir().mkpath(pasta));
    const Result r = run({"remessa", "cnab240", "--lote", "5", "--dir", pasta});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // One file in the folder proves that the job did its work, so the count below belongs to a
    // full run.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(opens.count(), 1);
}

TEST_F(HostJobs, FailuresArePrintedAndGiveExitCodeOne)
{
    struct Case {
        const char* why;
        QStringList arguments;
        // Looked for anywhere in the error text; the "Erro: " at its start is checked for every
        // case.
        const char* errorPart;
    } cases[] = {
        {"database error", {"sql", "select * from ZELVA.NAO_EXISTE"}, "Erro: "},
        {"missing library", {"--lib", dir.filePath("falta.so")}, "Erro: Biblioteca não encontrada: "},
        {"not a form export", {"abrir", "LibExit"}, "não é uma exportação que abre formulário"},
        {"unknown screen", {"abrir", "TF_Nenhuma"}, "\"TF_Nenhuma\" não é uma tela registrada; use uma destas: "},
        {"unknown bank's writer", {"remessa", "bancox", "--lote", "1"}, "remessa: banco desconhecido: bancox (use um de: "},
        {"unknown bank's reader", {"retorno", "citibank", "RET.TXT"}, "retorno: banco desconhecido \"citibank\"; use um de: "},
    };
    for (const Case& c : cases) {
        const Result r = run(c.arguments);
        EXPECT_EQ(r.code, 1) << c.why;
        EXPECT_TRUE(r.err.startsWith("Erro: ")) << c.why << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.errorPart))) << c.why << ": " << r.err.toStdString();
        // The password as a word: the list of exports names ex_demonstracao_pesquisa.
        EXPECT_FALSE(r.err.contains(QRegularExpression(QStringLiteral("\\bdemo\\b")))) << c.why << ": " << r.err.toStdString();
    }
}

TEST_F(HostJobs, AWrongPasswordIsRefusedWithoutShowingIt)
{
    // The run with the right password comes first, so the refusal after it can be put down to the
    // password.
    ASSERT_EQ(run({}).code, 0);
    qputenv("ZELVA_PASSWORD", "errada");
    const Result r = run({"sql", "select 1 from dual"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("ORA-01017")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("errada")) << r.err.toStdString();
}

// Answers every form and message and keeps what each form showed: its
// name and the rows of its first grid.
class FormRecorder : public DialogResponder {
public:
    struct Shown {
        DialogRequest::Kind kind;
        QString formName;
        int rows;
    };
    // Called in place of a user for each form or message. It records what was shown and answers at
    // once, so a modal form does not block the run.
    TModalResult answer(const DialogRequest& request) override
    {
        // -1 stands for no form, no grid or a grid without a model, which differs from 0, a grid
        // that is there but empty.
        int rows = -1;
        if (request.form)
            if (const auto* grid = request.form->findChild<QTableView*>(); grid && grid->model())
                rows = grid->model()->rowCount();
        // A deep copy: the name may be a literal of the library, which the
        // job unloads before the test reads it.
        const QString& name = request.kind == DialogRequest::Message ? request.text : request.formName;
        shown.push_back({request.kind, QString(name.constData(), name.size()), rows});
        // A modeless form gets mrNone and is not closed by an answer; a message or a modal form is
        // cancelled.
        return request.kind == DialogRequest::ModelessForm ? mrNone : mrCancel;
    }
    std::vector<Shown> shown;
};

TEST_F(HostJobs, AbrirOpensARegisteredScreenOnTheDemoData)
{
    struct Case {
        const char* screen;
        bool modal;
        // The name of the form shown, which cannot be derived from the screen in every case:
        // TF_Relatorio_Log_Remessa_Pagfor shows F_Preview.
        const char* formName;
        bool hasRows;  // the demo rows its registration chose
    } cases[] = {
        {"TF_Enviar_Pagamento_Banco", true, "F_Enviar_Pagamento_Banco", true},
        {"TF_ProcessarContabilizacaoInconsistencia", true, "F_ProcessarContabilizacaoInconsistencia", true},
        {"TF_PesquisaGlobal5", false, "F_PesquisaGlobal5", true},
        {"TF_Erro", true, "F_Erro", false},
        {"TF_Relatorio_Log_Remessa_Pagfor", true, "F_Preview", false},
        {"TF_DemonstracaoBoleto", true, "F_DemonstracaoBoleto", false},
        {"TF_Processar_Retorno", false, "F_Processar_Retorno", false},
        {"TFilter5", true, "Filter5", false},
    };
    for (const Case& c : cases) {
        FormRecorder recorder;
        // Declared after recorder and therefore destroyed before it, so the responder in force
        // does not outlive the object it points to.
        const DialogResponderScope scope(recorder);
        QStringList line{"abrir", c.screen};
        // The option decides whether the screen is shown as a modal or a modeless form, and the
        // recorded kind must follow it.
        if (c.modal)
            line << "--modal";
        const Result r = run(line);
        EXPECT_EQ(r.code, 0) << c.screen << ": " << r.err.toStdString();
        // Exactly one entry: a message shown beside the form would be a second one, and front()
        // below needs at least one.
        ASSERT_EQ(recorder.shown.size(), 1u) << c.screen;
        const FormRecorder::Shown& shown = recorder.shown.front();
        EXPECT_EQ(shown.kind, c.modal ? DialogRequest::ModalForm : DialogRequest::ModelessForm) << c.screen;
        EXPECT_EQ(shown.formName, QString::fromLatin1(c.formName)) << c.screen;
        // For the other cases nothing is claimed about the rows; some of them have no grid, which
        // gives -1.
        if (c.hasRows) {
            EXPECT_GT(shown.rows, 0) << c.screen;
        }
    }
}

// Keeps the texts some labels of the first form showed.
class LabelRecorder : public DialogResponder {
public:
    // The names are object names of labels, and the texts are kept in this same order.
    explicit LabelRecorder(QStringList names) : m_names(std::move(names)) {}
    TModalResult answer(const DialogRequest& request) override
    {
        // A plain message has no form to search, so it is confirmed and leaves no trace.
        if (!request.form)
            return mrOk;
        // Filled once, by the first form; forms that open later are cancelled without being read.
        if (texts.isEmpty())
            for (const QString& name : m_names) {
                const auto* label = request.form->findChild<QLabel*>(name);
                // Deep copies: the texts are the library's, which unloads first.
                texts << (label ? QString(label->text().constData(), label->text().size()) : QStringLiteral("(nenhum)"));
            }
        return mrCancel;
    }
    QStringList texts;

private:
    QStringList m_names;
};

// A screen that offers it opens on the demo record chosen: the entity
// without a customer row starts a new customer from its own data, kept in
// this registry; a key the screen has no record for, or a screen that
// opens on fixed data, is refused.
TEST_F(HostJobs, AScreenOpensOnTheDemoRecordChosen)
{
    {
        LabelRecorder recorder({QStringLiteral("dbtRazaoSocial"), QStringLiteral("dbtOrigem"), QStringLiteral("Label5")});
        const DialogResponderScope scope(recorder);
        const Result r = run({"abrir", "TF_Entidade2_Cliente", "--modal", "--registro", "1006"});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        // The texts follow the order of the names given to the recorder: the name, the origin and
        // the caption of the document label.
        EXPECT_EQ(recorder.texts, (QStringList{QStringLiteral("MARIA APARECIDA SILVA SANTOS"), QStringLiteral("C"),
                                               QStringLiteral("CPF")}));
    }
    const QString png = dir.filePath(QStringLiteral("novo.png"));
    // The screenshot takes the same option, and a file that loads as an image proves that the
    // screen was drawn.
    const Result foto = run({"screenshot", "TF_Entidade2_Cliente", png, "--registro", "1006"});
    EXPECT_EQ(foto.code, 0) << foto.err.toStdString();
    EXPECT_FALSE(QImage(png).isNull());

    // Three reasons to refuse: the value is not a number, no entity has that number, or the screen
    // does not take a record at all.
    const struct {
        QStringList line;
        const char* errorPart;
    } refused[] = {
        {{"abrir", "TF_Entidade2_Cliente", "--modal", "--registro", "Maria"}, "\"Maria\" não é o código de uma entidade"},
        {{"abrir", "TF_Entidade2_Cliente", "--modal", "--registro", "4242"}, "A entidade 4242 da demonstração não está cadastrada."},
        {{"abrir", "TF_Erro", "--modal", "--registro", "1"}, "A tela TF_Erro abre sempre sobre os mesmos dados de demonstração"},
    };
    for (const auto& c : refused) {
        FormRecorder recorder;
        // With a responder in force, a line that opened a form by mistake would be answered and
        // would not leave the test waiting.
        const DialogResponderScope scope(recorder);
        const Result r = run(c.line);
        EXPECT_EQ(r.code, 1) << c.line.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.errorPart))) << r.err.toStdString();
    }
}

// Whatever the registered screens are, each renders on the demo database.
TEST_F(HostJobs, ScreenshotOfEveryRegisteredScreen)
{
    QStringList telas;
    {
        // The library's screens are registered while it is loaded.
        const LibraryLoader library(kLibrary);
        telas = ScreenRegistry::instance().names();
    }
    // An empty list would let the loop pass without a single screen, so one known name is required
    // first.
    EXPECT_TRUE(telas.contains(QStringLiteral("TF_Erro"))) << telas.join(' ').toStdString();
    for (const QString& tela : telas) {
        const QString png = dir.filePath(tela + QStringLiteral(".png"));
        const Result r = run({"screenshot", tela, png});
        EXPECT_EQ(r.code, 0) << tela.toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral(" gravada em ") + png)) << r.out.toStdString();
        const QImage image(png);
        ASSERT_FALSE(image.isNull()) << tela.toStdString();
        QSet<QRgb> colours;
        // Every second pixel in both directions is enough, a quarter of the image, and keeps the
        // loop short over all the screens.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        // A blank image has one colour. At least nine are asked for, so a bare background with a
        // frame does not pass either.
        EXPECT_GT(colours.size(), 8) << tela.toStdString() << ": a blank grab";
    }
}

// The list of the screens: each registered one once, in name order, with
// the caption and what opens it as its registration tells.
TEST_F(HostJobs, TelasListsEveryRegisteredScreenOnce)
{
    std::vector<RegisteredScreen> telas;
    {
        const LibraryLoader library(kLibrary);
        telas = ScreenRegistry::instance().screens();
    }
    const Result r = run({"telas"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList linhas = r.out.split(u'\n');
    qsizetype anterior = -1;
    for (const RegisteredScreen& tela : telas) {
        // Anchored at the start of the line and closed by a space, so TF_Erro does not also match
        // a screen whose name merely begins with it.
        const QStringList dela = linhas.filter(QRegularExpression(QStringLiteral("^") + tela.name + QStringLiteral(" ")));
        ASSERT_EQ(dela.size(), 1) << tela.name.toStdString() << "\n" << r.out.toStdString();
        EXPECT_TRUE(dela.first().contains(tela.caption.trimmed())) << dela.first().toStdString();
        // A screen that takes a record has the kind of record added in brackets, as in "openedBy
        // (--registro: record)"; the others show just what opens them.
        const QString aberta = tela.record.isEmpty() ? tela.openedBy
                                                     : tela.openedBy + QStringLiteral(" (--registro: ") + tela.record + u')';
        // When the registration does not tell what opens the screen, the line ends with the
        // caption, without blanks after it.
        EXPECT_TRUE(dela.first().endsWith(aberta.isEmpty() ? tela.caption.trimmed() : aberta)) << dela.first().toStdString();
        const qsizetype onde = linhas.indexOf(dela.first());
        // Each line must be further down than the one before, so the printed order is that of the
        // registry.
        EXPECT_GT(onde, anterior) << tela.name.toStdString();
        anterior = onde;
    }
    // The blanks may repeat, so the check does not depend on the width of the columns, while the
    // line breaks make it cover the whole line.
    const QRegularExpression erro(QStringLiteral("\nTF_Erro +Mensagem +toda exceção que nenhuma tela trata\n"));
    EXPECT_TRUE(r.out.contains(erro)) << r.out.toStdString();
}

// The environment as it was, put back when the test ends.
struct SavedEnvironment {
    struct Variable {
        const char* name;
        // Whether the variable existed: an empty value cannot tell, and restoring it as empty
        // would leave it set.
        bool set;
        QByteArray value;
    };
    std::vector<Variable> saved;
    explicit SavedEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~SavedEnvironment()
    {
        // Runs on every way out of the test, also after a failed ASSERT, so the tests that follow
        // find the variables as they were.
        for (const Variable& v : saved)
            v.set ? qputenv(v.name, v.value) : qunsetenv(v.name);
    }
};

TEST(HostPlatform, HeadlessWithoutADisplayButTheWindowNeedsOne)
{
    SavedEnvironment saved{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    struct Case {
        const char* display;
        const char* wayland;
        const char* platform;
        const char* command;
        // The value expected after the call. With no display and no platform chosen it becomes
        // "offscreen"; with a display it is left for Qt to decide, and a choice already made, such
        // as "xcb", is kept.
        const char* platformAfter;  // nullptr: left unset
        bool refused;
    } cases[] = {
        {nullptr, nullptr, nullptr, "", "offscreen", false},
        {nullptr, nullptr, nullptr, "sql", "offscreen", false},
        {nullptr, nullptr, nullptr, "janela", nullptr, true},
        {":0", nullptr, nullptr, "", nullptr, false},
        {":0", nullptr, nullptr, "janela", nullptr, false},
        {nullptr, "wayland-0", nullptr, "abrir", nullptr, false},
        {nullptr, nullptr, "xcb", "", "xcb", false},
    };
    for (const Case& c : cases) {
        // All three variables are set or removed in each pass, because the call under test may
        // change one: the first case leaves "offscreen" behind, which would otherwise count as a
        // choice in the second.
        for (auto [name, value] : {std::pair{"DISPLAY", c.display}, std::pair{"WAYLAND_DISPLAY", c.wayland},
                                   std::pair{"QT_QPA_PLATFORM", c.platform}})
            value ? qputenv(name, value) : qunsetenv(name);
        // Names the case in the messages: the third one reads "- - - command janela", with a dash
        // for each variable that is unset.
        const std::string what = std::string(c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-")
                                 + " " + (c.platform ? c.platform : "-") + " command " + c.command;
        bool refused = false;
        try {
            // The pointer is used without a check, so a command in the table has to be one that
            // findCommand knows. The empty name stands for the job without a command.
            preparePlatform(*findCommand(QString::fromLatin1(c.command)));
        } catch (const UsageError& e) {
            refused = true;
            // The refusal must mention DISPLAY, so that the user learns which variable is wanting.
            EXPECT_TRUE(e.Message().contains("DISPLAY")) << what << ": " << e.what();
        }
        EXPECT_EQ(refused, c.refused) << what;
        // Checked for the refused case as well: a refusal must not leave a platform set.
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), c.platformAfter != nullptr) << what;
        if (c.platformAfter) {
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.platformAfter) << what;
        }
    }
}

}  // namespace
}  // namespace zelva::host
