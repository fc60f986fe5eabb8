/*
 * Runs the duplicata-padrao job in process against a copied demo database and checks its exit
 * code, messages and PDF page counts, then checks the argument parser by itself. The fixture holds
 * the temporary folder, the captured output and the saved ZELVA_PASSWORD, which each run
 * overwrites and the destructor puts back. The parser test needs no job run: it builds
 * CommandArguments by hand and expects a UsageError for each case.
 */
#include "host/DuplicataPadraoJob.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "host/Jobs.h"
#include "platform/office/PdfMerge.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::host {
namespace {

// zelva-host duplicata-padrao on a demo database of the test's own, with
// the library as built.
class DuplicataPadraoJob : public ::testing::Test {
protected:
    DuplicataPadraoJob() { test::copyHostDemoDatabase(dir.filePath("zelva.db")); }
    ~DuplicataPadraoJob() override
    {
        if (m_tinhaSenha)
            qputenv("ZELVA_PASSWORD", m_senha);
        else
            qunsetenv("ZELVA_PASSWORD");
    }

    int duplicata(const QStringList& argumentos, const QString& usuario = QStringLiteral("DEMO"))
    {
        // The password is the user name in lower case, so DEMO signs in with "demo".
        qputenv("ZELVA_PASSWORD", usuario.toLower().toUtf8());
        saida.clear();
        erros.clear();
        QTextStream out(&saida);
        QTextStream err(&erros);
        const QStringList linha = QStringList{"--db", dir.filePath("zelva.db"), "--lib", ZELVA_BIN_DIR "/libzelvaext.so",
                                              "--user", usuario, "duplicata-padrao"}
                                  + argumentos;
        return runJob(parseCommandLine(linha), out, err);
    }

    QTemporaryDir dir;
    QString saida;
    QString erros;

private:
    // Read as the fixture is constructed, before a run changes the variable. The flag is kept
    // apart because qgetenv gives an empty array both for an unset variable and for an empty one.
    QByteArray m_senha = qgetenv("ZELVA_PASSWORD");
    bool m_tinhaSenha = qEnvironmentVariableIsSet("ZELVA_PASSWORD");
};

// A page per title of the demo's notes; the user of company 1 alone gets
// none for note 7002, of company 2.
TEST_F(DuplicataPadraoJob, APagePerTitleOfTheCompaniesTheUserWorksWith)
{
    const QString d = dir.filePath(QStringLiteral("d.pdf"));
    ASSERT_EQ(duplicata({"--notas", "7001,7002", d}), 0) << erros.toStdString();
    EXPECT_TRUE(saida.endsWith(QStringLiteral("Duplicatas: 4 página(s) em ") + d + u'\n')) << saida.toStdString();
    EXPECT_EQ(PdfPageCount(d), 4);

    const QString f = dir.filePath(QStringLiteral("f.pdf"));
    ASSERT_EQ(duplicata({"--notas", "7001,7002", f}, QStringLiteral("FATURISTA")), 0) << erros.toStdString();
    // Of the four pages DEMO gets, two are left, all from note 7001.
    EXPECT_EQ(PdfPageCount(f), 2);

    const QString g = dir.filePath(QStringLiteral("g.pdf"));
    // Having nothing to print still exits with 0; the message and the absent file tell it apart.
    ASSERT_EQ(duplicata({"--notas", "7002", g}, QStringLiteral("FATURISTA")), 0) << erros.toStdString();
    EXPECT_TRUE(saida.endsWith(QStringLiteral("Duplicatas: as notas 7002 não têm títulos a imprimir; nenhum arquivo gravado\n")))
        << saida.toStdString();
    EXPECT_FALSE(QFile::exists(g));
}

TEST_F(DuplicataPadraoJob, TheCommandLine)
{
    const struct {
        QStringList argumentos;
        const char* erro;
    } casos[] = {
        {{"d.pdf"}, "duplicata-padrao: dê as notas com --notas K,K"},
        {{"--notas", "7001"}, "duplicata-padrao: dê as notas e o arquivo"},
        {{"--notas", "7001,x", "d.pdf"}, "--notas"},
        {{"--notas", ",", "d.pdf"}, "duplicata-padrao: --notas sem nenhum número"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        CommandArguments a;
        a.positional = QStringList(c.argumentos);
        // Moves each --notas and its value from positional to options. After a removal i stays, as
        // the next argument slides into its place: "--notas", "7001,x", "d.pdf" leaves just
        // "d.pdf". The i + 1 bound guarantees that a value follows.
        for (qsizetype i = 0; i + 1 < a.positional.size();)
            if (a.positional[i] == QLatin1String("--notas")) {
                a.options.emplace_back(a.positional[i], a.positional[i + 1]);
                a.positional.remove(i, 2);
            } else {
                ++i;
            }
        try {
            (void)parseDuplicataPadrao(a);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.erro))) << e.Message().toStdString();
        }
    }
}

}  // namespace
}  // namespace zelva::host
