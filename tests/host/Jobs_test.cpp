#include "host/Jobs.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "host/HostSession.h"
#include "platform/embedded/EmbeddedConnection.h"

namespace zelva::host {
namespace {

// The jobs as zelva-host runs them, in this process, on a database of their
// own and the library as built.
struct HostJobs : ::testing::Test {
    QTemporaryDir dir;
    QByteArray savedPassword = qgetenv("ZELVA_PASSWORD");
    bool hadPassword = qEnvironmentVariableIsSet("ZELVA_PASSWORD");

    HostJobs() { qputenv("ZELVA_PASSWORD", "demo"); }
    ~HostJobs() override
    {
        if (hadPassword)
            qputenv("ZELVA_PASSWORD", savedPassword);
        else
            qunsetenv("ZELVA_PASSWORD");
    }

    [[nodiscard]] QString file() const { return dir.filePath("zelva.db"); }

    HostOptions options(Job job) const
    {
        HostOptions o;
        o.job = job;
        o.database = file();
        o.library = QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so");
        return o;
    }

    struct Result {
        int code;
        QString out;
        QString err;
    };
    static Result run(const HostOptions& o)
    {
        Result r{0, {}, {}};
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        r.code = runJob(o, out, err);
        return r;
    }
};

TEST_F(HostJobs, MainJobShowsWhatTheLibraryAdopted)
{
    HostOptions o = options(Job::Main);
    o.language = 3;
    o.empresa = 2;
    const Result r = run(o);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.toStdString(), "");
    const QString expectedStart = "Banco de dados criado: " + file() + "\n"
                                  "Parâmetros da sessão (Data_Base):\n"
                                  "  USER NAME=DEMO\n"
                                  "  SERVER NAME=" + file() + "\n"
                                  "  PASSWORD=********\n"
                                  "  LANGUAGE=3\n"
                                  "  DEFAULT COMPANY=2\n"
                                  "Idioma: 3 - English\n"
                                  "Empresa: 2 - Indústria de Alimentos Serra Azul S.A.\n"
                                  "Data do servidor: ";
    EXPECT_TRUE(r.out.startsWith(expectedStart)) << r.out.toStdString();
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
    ASSERT_EQ(run(options(Job::Main)).code, 0);
    const Result r = run(options(Job::Main));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Parâmetros da sessão (Data_Base):\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Empresa: 1 - Comercial Ipê Amarelo Ltda\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Idioma: 1 - Portuguese\n")) << r.out.toStdString();
}

TEST_F(HostJobs, SqlJobPrintsATable)
{
    HostOptions o = options(Job::Sql);
    o.statement = "select CODIGO_EMPRESA, CNPJ, NOME_FANTASIA from ZELVA_FIS.EMPRESA order by 1";
    const Result r = run(o);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "Banco de dados criado: " + file().toStdString() + "\n"
                                   "CODIGO_EMPRESA  CNPJ                NOME_FANTASIA\n"
                                   "--------------  ------------------  -------------\n"
                                   "             1  11.222.333/0001-81  Ipê Amarelo\n"
                                   "             2  44.555.666/0001-81  Serra Azul\n"
                                   "(2 linha(s))\n");
}

TEST_F(HostJobs, FailuresArePrintedAndGiveExitCodeOne)
{
    struct Case {
        const char* why;
        HostOptions options;
        const char* errorPart;
    } cases[] = {
        {"database error", options(Job::Sql), "Erro: "},
        {"missing library", options(Job::Main), "Erro: Biblioteca não encontrada: "},
        {"form not built yet", options(Job::Abrir), "Erro: "},
        {"not a form export", options(Job::Abrir), "não é uma exportação que abre formulário"},
    };
    cases[0].options.statement = "select * from ZELVA.NAO_EXISTE";
    cases[1].options.library = dir.filePath("falta.so");
    cases[2].options.exportName = "ex_aprovacaotitulopagar";
    cases[2].options.modal = true;
    cases[3].options.exportName = "LibExit";
    for (const Case& c : cases) {
        const Result r = run(c.options);
        EXPECT_EQ(r.code, 1) << c.why;
        EXPECT_TRUE(r.err.startsWith("Erro: ")) << c.why << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.errorPart))) << c.why << ": " << r.err.toStdString();
        // The password as a word: the list of exports names ex_demonstracao_pesquisa.
        EXPECT_FALSE(r.err.contains(QRegularExpression(QStringLiteral("\\bdemo\\b")))) << c.why << ": " << r.err.toStdString();
    }
}

TEST_F(HostJobs, AWrongPasswordIsRefusedWithoutShowingIt)
{
    ASSERT_EQ(run(options(Job::Main)).code, 0);
    qputenv("ZELVA_PASSWORD", "errada");
    HostOptions o = options(Job::Sql);
    o.statement = "select 1 from dual";
    const Result r = run(o);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("ORA-01017")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("errada")) << r.err.toStdString();
}

// The environment as it was, put back when the test ends.
struct SavedEnvironment {
    struct Variable {
        const char* name;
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
        Job job;
        const char* platformAfter;  // nullptr: left unset
        bool refused;
    } cases[] = {
        {nullptr, nullptr, nullptr, Job::Main, "offscreen", false},
        {nullptr, nullptr, nullptr, Job::Sql, "offscreen", false},
        {nullptr, nullptr, nullptr, Job::Janela, nullptr, true},
        {":0", nullptr, nullptr, Job::Main, nullptr, false},
        {":0", nullptr, nullptr, Job::Janela, nullptr, false},
        {nullptr, "wayland-0", nullptr, Job::Abrir, nullptr, false},
        {nullptr, nullptr, "xcb", Job::Main, "xcb", false},
    };
    for (const Case& c : cases) {
        for (auto [name, value] : {std::pair{"DISPLAY", c.display}, std::pair{"WAYLAND_DISPLAY", c.wayland},
                                   std::pair{"QT_QPA_PLATFORM", c.platform}})
            value ? qputenv(name, value) : qunsetenv(name);
        const std::string what = std::string(c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-")
                                 + " " + (c.platform ? c.platform : "-") + " job " + std::to_string(int(c.job));
        bool refused = false;
        try {
            preparePlatform(c.job);
        } catch (const UsageError& e) {
            refused = true;
            EXPECT_TRUE(e.Message().contains("DISPLAY")) << what << ": " << e.what();
        }
        EXPECT_EQ(refused, c.refused) << what;
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), c.platformAfter != nullptr) << what;
        if (c.platformAfter) {
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.platformAfter) << what;
        }
    }
}

}  // namespace
}  // namespace zelva::host
