/*
 * Runs the matricial command in-process through runJob, on a private copy of the demo database,
 * and checks three results: the files written, the text reported and the state left in the title
 * rows. Each test passes arguments to matricial(), which returns the exit code and leaves the
 * run's text in saida and erros. Files are compared with golden ones or searched for a known
 * fragment, and titulo() reads a row back over a separate owner connection. The fixture swaps
 * ZELVA_PASSWORD for the length of a test and puts the old value back.
 */
#include "host/MatricialJob.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "host/HostSession.h"
#include "host/Jobs.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/TestDatabase.h"

namespace zelva::host {
namespace {

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    // ASSERT_TRUE can't be used in a function that returns a value. A file that doesn't open is
    // recorded as a failure here and read as empty, so two missing files can't pass as equal.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

QByteArray golden(const char* nome)
{
    return conteudo(QStringLiteral(ZELVA_FIXTURES_DIR "/boletos/matricial/") + QString::fromLatin1(nome));
}

// zelva-host matricial on a demo database of the test's own, with the library as built.
class MatricialJob : public ::testing::Test {
protected:
    MatricialJob()
    {
        qputenv("ZELVA_PASSWORD", "demo");
        test::copyHostDemoDatabase(dir.filePath("zelva.db"));
    }
    ~MatricialJob() override
    {
        if (m_tinhaSenha)
            qputenv("ZELVA_PASSWORD", m_senha);
        else
            qunsetenv("ZELVA_PASSWORD");
    }

    // The streams are local, so they flush into the two strings before the caller reads them.
    // Clearing first means each check sees its own run's text.
    int matricial(const QStringList& argumentos)
    {
        saida.clear();
        erros.clear();
        QTextStream out(&saida);
        QTextStream err(&erros);
        const QStringList linha = QStringList{"--db", dir.filePath("zelva.db"), "--lib", ZELVA_BIN_DIR "/libzelvaext.so",
                                              "matricial"}
                                  + argumentos;
        return runJob(parseCommandLine(linha), out, err);
    }

    // Joins three columns into one text, such as "501 I G". An unknown key gives an empty string,
    // which fails the comparison.
    QString titulo(int chave)
    {
        auto owner = embedded::EmbeddedConnection::open(dir.filePath("zelva.db"), "ZELVA", ownerPassword());
        auto s = owner->prepare(QStringLiteral("SELECT NUMERO_TITULO_BANCO || ' ' || SITUACAO || ' ' || SITUACAO_DUPLICATA "
                                               "FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ")
                                + QString::number(chave));
        s->execute();
        return s->next() ? s->value(0).toString() : QString();
    }

    QTemporaryDir dir;
    QString saida;
    QString erros;

private:
    // Both members are initialized before the constructor's body overwrites the variable. The flag
    // is needed because qgetenv returns an empty array for an unset variable as well as for an
    // empty one.
    QByteArray m_senha = qgetenv("ZELVA_PASSWORD");
    bool m_tinhaSenha = qEnvironmentVariableIsSet("ZELVA_PASSWORD");
};

TEST_F(MatricialJob, TheBradescoBoletosOfThreeDemoTitlesFromForm501)
{
    const QString b = dir.filePath("b.txt");
    // Forms are numbered from --primeiro in the order of the titles: 9101 takes 501, 9102 takes
    // 502 and 9103 takes 503.
    ASSERT_EQ(matricial({"ex_imprime_boletos_nota_saida_bradesco", "--titulos", "9101,9102,9103", "--primeiro", "501", b}),
              0)
        << erros.toStdString();
    EXPECT_EQ(conteudo(b), golden("bradesco.txt"));
    EXPECT_TRUE(saida.contains(QStringLiteral("Boletos Bradesco: 3 página(s) em ") + b)) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("Título 9103 (000502/1): formulário 503, situação I"))) << saida.toStdString();
    EXPECT_EQ(titulo(9101), QStringLiteral("501 I G"));
    EXPECT_EQ(titulo(9102), QStringLiteral("502 I G"));
    EXPECT_EQ(titulo(9103), QStringLiteral("503 I G"));
}

TEST_F(MatricialJob, EachFormHasItsGoldenPages)
{
    const struct {
        const char* exportacao;
        const char* titulos;
        const char* primeiro;
        const char* arquivo;
    } formas[] = {
        {"ex_imprime_boletos_nota_saida_banco_do_brasil", "9106", "1201", "banco_do_brasil.txt"},
        {"ex_imprime_boletos_nota_saida_credinosp", "9104,9105", "1201", "credinosp.txt"},
        {"ex_imprime_boletos_nota_saida_real", "9107", "1201", "real.txt"},
        {"ex_impressao_boleto_gorvale", "9108", "77", "gorvale.txt"},
    };
    for (const auto& f : formas) {
        const QString arquivo = dir.filePath(QString::fromLatin1(f.arquivo));
        ASSERT_EQ(matricial({f.exportacao, "--titulos", f.titulos, "--primeiro", f.primeiro, arquivo}), 0)
            << f.exportacao << ": " << erros.toStdString();
        EXPECT_EQ(conteudo(arquivo), golden(f.arquivo)) << f.exportacao;
    }
}

TEST_F(MatricialJob, TheDuplicatasOfAnInvoiceAndOfTitles)
{
    const QString dup = dir.filePath("Dup.txt");
    // Only the invoice key 9203 is given; the message naming title 9115 shows that the command
    // found the invoice's title.
    ASSERT_EQ(matricial({"ex_impressao_duplicata_lunquavert", "--notas", "9203", dup}), 0) << erros.toStdString();
    EXPECT_TRUE(conteudo(dup).contains("009402/1"));
    EXPECT_TRUE(saida.contains(QStringLiteral("Título 9115 (009402/1): duplicata I"))) << saida.toStdString();

    const QString v = dir.filePath("v.txt");
    ASSERT_EQ(matricial({"ex_impressao_duplicata_vordalina", "--titulos", "9113,9114", v}), 0) << erros.toStdString();
    EXPECT_TRUE(conteudo(v).contains("001202/1"));
    // The run leaves a second file beside the one asked for, named with -2 before the extension.
    EXPECT_TRUE(conteudo(dir.filePath("v-2.txt")).contains("C/Apresen."));
    EXPECT_TRUE(saida.contains(QStringLiteral("Título 9114 (001202/2): duplicata I"))) << saida.toStdString();
}

TEST_F(MatricialJob, WhatTheCommandCannotRunIsSaid)
{
    EXPECT_EQ(matricial({"ex_imprime_boletos_nota_saida_real", dir.filePath("r.txt")}), 1);
    EXPECT_TRUE(erros.contains(QStringLiteral("dê --titulos"))) << erros.toStdString();
    // --titulos is given here so that the refusal can only concern the export itself.
    EXPECT_EQ(matricial({"ex_aprovacaotitulopagar", "--titulos", "1", dir.filePath("r.txt")}), 1);
    EXPECT_TRUE(erros.contains(QStringLiteral("não é uma impressão matricial"))) << erros.toStdString();
    EXPECT_EQ(matricial({"ex_impressao_duplicata_lunquavert", "--titulos", "9111", dir.filePath("r.txt")}), 1);
    EXPECT_TRUE(erros.contains(QStringLiteral("dê --notas"))) << erros.toStdString();
}

}  // namespace
}  // namespace zelva::host
