/*
 * Runs the built zelva-host program in a child process for several kinds of electronic document
 * and compares the file it writes with a stored fixture, or for the service note with a few
 * expected lines. The tests that start it copy demo.db and its .funcao companion into a temporary
 * folder and pass that path to zelvaHost along with the edoc arguments. They check the exit code
 * and the printed text, and several then run the sql command on the same copy to see what the row
 * kept. Since each call is a new process, a later call sees just what an earlier one committed.
 * The last test calls parseEdoc in this process and needs no database.
 */
#include "host/EdocJob.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

namespace zelva::host {
namespace {

// A file that cannot be opened gives a marker instead of empty bytes, so a missing output differs
// from an empty one and shows as such when a comparison fails.
QByteArray bytesDe(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// zelva-host on a copy of the demo database, as a user's terminal runs it.
QString zelvaHost(const QString& banco, const QStringList& argumentos, int* codigo = nullptr,
                  const QString& usuario = QStringLiteral("DEMO"))
{
    QProcess p;
    // The child inherits the whole environment and has three variables replaced, so search paths
    // and other settings of the test run still reach it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The password is derived from the user's name in lower case: DEMO logs in with demo, CONSULTA
    // with consulta. A test that names another user needs one whose password follows this rule.
    env.insert(QStringLiteral("ZELVA_PASSWORD"), usuario.toLower());
    env.insert(QStringLiteral("ZELVA_USER"), usuario);
    // Qt's offscreen platform lets the program start on a machine with no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    // Normal output and errors arrive in one stream, so a test can look for a message without
    // knowing which of the two carried it.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // ZELVA_BIN_DIR is a string literal set at build time and joined to the file names by the
    // compiler. The database and library options go before the caller's arguments.
    p.start(QStringLiteral(ZELVA_BIN_DIR "/zelva-host"),
            QStringList{QStringLiteral("--db"), banco, QStringLiteral("--lib"), QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so")}
                + argumentos);
    // The limit is in milliseconds, two minutes. It is an EXPECT because a function that returns a
    // value cannot use ASSERT, which returns nothing.
    EXPECT_TRUE(p.waitForFinished(120000));
    // The exit code has a meaning once the process has finished, so it is read after the wait.
    // Callers that judge by the output alone leave the pointer null.
    if (codigo)
        *codigo = p.exitCode();
    // Decoding as UTF-8 lets the accented messages compare equal to the literals in the tests.
    return QString::fromUtf8(p.readAll());
}

// The demo's note 9001 as the document server receives it: the fixture was
// written from the layout and the demo's rows, field by field.
TEST(EdocJob, TheDemoNoteIsWrittenAsTheFixture)
{
    // The folder and all that the runs wrote into it are deleted when the test leaves its scope.
    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("zelva.db"));
    // With the application role's password the host keeps beside it.
    for (const QString& sufixo : {QString(), QStringLiteral(".funcao")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVA_TEST_DATABASES_DIR "/demo.db") + sufixo, banco + sufixo));
    const QString arquivo = dir.filePath(QStringLiteral("n.tx2"));
    // Starting from -1 means that a value which was not filled in cannot pass for success.
    int codigo = -1;
    const QString saida = zelvaHost(banco, {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("nfe"),
                                            QStringLiteral("9001"), arquivo},
                                    &codigo);
    // The checks below have no sense after a failed run, so the test stops here and prints what
    // the program said.
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("TX2 da NFE 9001: 222 linha(s) em ") + arquivo)) << saida.toStdString();
    // Bytes are compared, not text, so line ends and character encoding count as well.
    EXPECT_EQ(bytesDe(arquivo), bytesDe(QStringLiteral(ZELVA_FIXTURES_DIR "/edoc/nfe-9001.tx2")));

    // The query counts line feeds: the length of the text less its length with CHR(10) removed. A
    // text of 222 lines with breaks between them, and none after the last, gives 221.
    const QString guardado = zelvaHost(banco, {QStringLiteral("sql"),
                                               QStringLiteral("SELECT LENGTH(ARQUIVO_TX2) - LENGTH(REPLACE(ARQUIVO_TX2, CHR(10), ''))"
                                                              " QUEBRAS FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001")});
    // The space before and the newline after pin the whole number, so 1221 or 2210 would not
    // match.
    EXPECT_TRUE(guardado.contains(QStringLiteral(" 221\n"))) << "the text stored on the note: " << guardado.toStdString();

    // codigo still holds 0 from the first run, so a non-zero value below comes from this one.
    const QString semNota = zelvaHost(banco, {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("nfe"),
                                              QStringLiteral("9099"), arquivo},
                                      &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(semNota.contains(QStringLiteral("A nota 9099 não existe."))) << semNota.toStdString();
}

// The demo's CT-e in each layout as the document server receives it; the
// fixtures were written from the layout and the demo's rows.
TEST(EdocJob, TheDemoCteOfEachLayoutIsWrittenAsItsFixture)
{
    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("zelva.db"));
    for (const QString& sufixo : {QString(), QStringLiteral(".funcao")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVA_TEST_DATABASES_DIR "/demo.db") + sufixo, banco + sufixo));
    const struct {
        const char* id;
        const char* fixture;
    } casos[] = {{"7461", "cte-400.tx2"}, {"7462", "cte-300.tx2"}, {"7463", "cte-200.tx2"}};
    for (const auto& caso : casos) {
        // The cases share one file name, so each run has to replace what the one before wrote. If
        // 7462 wrote nothing, the text of 7461 would be left there and compared with cte-300.tx2.
        const QString arquivo = dir.filePath(QStringLiteral("c.tx2"));
        int codigo = -1;
        const QString saida = zelvaHost(
            banco,
            {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("cte"), QLatin1String(caso.id), arquivo},
            &codigo);
        ASSERT_EQ(codigo, 0) << saida.toStdString();
        // The check stops before the line count, which differs from note to note and is already
        // covered by the comparison of bytes.
        EXPECT_TRUE(saida.contains(QStringLiteral("TX2 da CTE %1: ").arg(QLatin1String(caso.id))))
            << saida.toStdString();
        EXPECT_EQ(bytesDe(arquivo), bytesDe(QStringLiteral(ZELVA_FIXTURES_DIR "/edoc/") + QLatin1String(caso.fixture)))
            << caso.fixture;
    }
    // One query covers the three cases after the loop. LIKE is anchored at the start, so a row
    // counts when its text begins with incluirCTe and has emaildestinatario= somewhere later; a
    // row left without text is null and does not count.
    const QString guardado = zelvaHost(
        banco, {QStringLiteral("sql"),
                QStringLiteral("SELECT COUNT(*) GUARDADOS FROM ZELVA_FIS.CTE WHERE ID_CTE IN (7461, 7462, 7463)"
                               " AND ARQUIVO_TX2 LIKE 'incluirCTe%emaildestinatario=%'")});
    EXPECT_TRUE(guardado.contains(QStringLiteral(" 3\n")))
        << "the text stored on each CT-e: " << guardado.toStdString();

    // Here the start value is 0, the reverse of the runs meant to succeed, so a code that was not
    // filled in fails the check for non-zero.
    int codigo = 0;
    const QString semCte = zelvaHost(banco,
                                     {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("cte"),
                                      QStringLiteral("7499"), dir.filePath(QStringLiteral("x.tx2"))},
                                     &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(semCte.contains(QStringLiteral("O CTe 7499 não existe."))) << semCte.toStdString();
}

// The demo's manifest in typing as the document server receives it: its
// CT-e and notes unloaded in two cities, its third party's trailer, CIOT,
// toll vouchers, endorsed insurance and PIX payment in instalments; the
// fixture was written from the layout and the demo's rows.
TEST(EdocJob, TheDemoManifestIsWrittenAsTheFixture)
{
    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("zelva.db"));
    for (const QString& sufixo : {QString(), QStringLiteral(".funcao")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVA_TEST_DATABASES_DIR "/demo.db") + sufixo, banco + sufixo));
    const QString arquivo = dir.filePath(QStringLiteral("m.tx2"));
    int codigo = -1;
    const QString saida = zelvaHost(
        banco, {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("mdfe"), QStringLiteral("7581"), arquivo},
        &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("TX2 da MDFE 7581: "))) << saida.toStdString();
    EXPECT_EQ(bytesDe(arquivo), bytesDe(QStringLiteral(ZELVA_FIXTURES_DIR "/edoc/mdfe-1.tx2")));
    // This pattern has no % at its end, so the stored text must finish exactly with
    // salvarinfPrazo; even a line break after it would bring the count to 0.
    const QString guardado = zelvaHost(
        banco,
        {QStringLiteral("sql"), QStringLiteral("SELECT COUNT(*) GUARDADOS FROM ZELVA_FIS.MDFE WHERE ID_MDFE = 7581"
                                               " AND ARQUIVO_TX2 LIKE 'incluirenviMDFe%salvarinfPrazo'")});
    EXPECT_TRUE(guardado.contains(QStringLiteral(" 1\n")))
        << "the text stored on the manifest: " << guardado.toStdString();

    // The missing manifest gets a file name of its own, which leaves m.tx2 from the first run
    // alone.
    const QString semMdfe = zelvaHost(banco,
                                      {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("mdfe"),
                                       QStringLiteral("7599"), dir.filePath(QStringLiteral("x.tx2"))},
                                      &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(semMdfe.contains(QStringLiteral("O MDFe 7599 não existe."))) << semMdfe.toStdString();
}

// The read-only user may write the text to a file, not onto the note: the
// job says so and ends as a failure, the file whole and the note as it was.
TEST(EdocJob, ANoteThatCannotKeepItsTextFailsTheJob)
{
    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("zelva.db"));
    for (const QString& sufixo : {QString(), QStringLiteral(".funcao")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVA_TEST_DATABASES_DIR "/demo.db") + sufixo, banco + sufixo));
    const QString arquivo = dir.filePath(QStringLiteral("n.tx2"));
    int codigo = 0;
    // The fourth argument changes both the user and, through zelvaHost, the password.
    const QString saida = zelvaHost(
        banco, {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("nfe"), QStringLiteral("9001"), arquivo},
        &codigo, QStringLiteral("CONSULTA"));
    EXPECT_NE(codigo, 0) << saida.toStdString();
    // The message has to carry the file, the number of lines and the exact right that is missing,
    // so the user knows the file can be used and what to ask for.
    EXPECT_TRUE(saida.contains(QStringLiteral("O TX2 da nota 9001 foi gravado em ") + arquivo
                               + QStringLiteral(" (222 linha(s)), mas não foi guardado na nota: Seu usuário não tem "
                                                "permissão para esta operação no banco de dados: falta-lhe o direito "
                                                "UPDATE em ZELVA_NFE.NOTA_FISCAL.")))
        << saida.toStdString();
    // The success line must be absent although the file was written. The failure text also holds
    // "222 linha(s)", so the search includes the "TX2 da NFE 9001:" that starts the other message.
    EXPECT_FALSE(saida.contains(QStringLiteral("TX2 da NFE 9001: 222 linha(s)"))) << saida.toStdString();
    EXPECT_EQ(bytesDe(arquivo), bytesDe(QStringLiteral(ZELVA_FIXTURES_DIR "/edoc/nfe-9001.tx2")));
    // This run goes back to the default user DEMO. LENGTH of a null text is null, which NVL turns
    // into 0, so the row prints a number even when it holds no text.
    const QString guardado = zelvaHost(
        banco, {QStringLiteral("sql"), QStringLiteral("SELECT NVL(LENGTH(ARQUIVO_TX2), 0) TAMANHO"
                                                      " FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001")});
    EXPECT_TRUE(guardado.contains(QStringLiteral(" 0\n"))) << "the note kept no text: " << guardado.toStdString();
}

// A service note of the city with its own layout, written alone as its RPS.
TEST(EdocJob, AServiceNoteIsWrittenAsItsRps)
{
    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("zelva.db"));
    for (const QString& sufixo : {QString(), QStringLiteral(".funcao")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVA_TEST_DATABASES_DIR "/demo.db") + sufixo, banco + sufixo));
    const QString arquivo = dir.filePath(QStringLiteral("s.tx2"));
    int codigo = -1;
    const QString saida = zelvaHost(
        banco, {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("nfse"), QStringLiteral("9771"), arquivo},
        &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    // No fixture exists for this note, so the bytes are kept to be searched several times.
    const QByteArray rps = bytesDe(arquivo);
    EXPECT_TRUE(rps.startsWith("INCLUIRRPS\r\nNumerort=57\r\n")) << rps.toStdString();
    // The line end belongs to the pattern, so a longer word that starts the same way is not
    // counted. Two matches stand for two service blocks.
    EXPECT_EQ(rps.count("INCLUIRSERVICO\r\n"), 2);
    // In this encoding the two accented letters are the single bytes E7 and E3; in UTF-8 they
    // would be C3 A7 and C3 A3 and the search would fail. The second escape ends at the letter o,
    // which is not a hexadecimal digit.
    EXPECT_TRUE(rps.contains("Descricao=Instala\xe7\xe3o de compressor\r\n")) << "in Windows-1252";
}

// Coupon 5001 of the demo's point of sale as the document server receives
// its NFC-e.
TEST(EdocJob, TheDemoCouponIsWrittenAsTheFixture)
{
    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("zelva.db"));
    for (const QString& sufixo : {QString(), QStringLiteral(".funcao")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVA_TEST_DATABASES_DIR "/demo.db") + sufixo, banco + sufixo));
    const QString arquivo = dir.filePath(QStringLiteral("c.tx2"));
    int codigo = -1;
    const QString saida = zelvaHost(
        banco, {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("nfce"), QStringLiteral("5001"), arquivo},
        &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    EXPECT_EQ(bytesDe(arquivo), bytesDe(QStringLiteral(ZELVA_FIXTURES_DIR "/edoc/nfce-5001.tx2")));
    // The refused coupon is given the same file name as the good one, after the comparison with
    // the fixture has been made.
    const QString semCupom = zelvaHost(
        banco, {QStringLiteral("edoc"), QStringLiteral("tx2"), QStringLiteral("nfce"), QStringLiteral("5099"), arquivo},
        &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(semCupom.contains(QStringLiteral("O cupom 5099 não existe."))) << semCupom.toStdString();
}

TEST(EdocJob, TheCommandLine)
{
    const struct {
        // The words after edoc, as the parser receives them: the first is the subcommand.
        QStringList argumentos;
        // A part of the expected message. For a number that does not parse, just the placeholder
        // of the argument is looked for, such as <id> for "nove".
        const char* erro;
    } casos[] = {
        {{}, "edoc: dê o subcomando"},
        {{"cupom", "x"}, "edoc: subcomando desconhecido \"cupom\""},
        {{"pdv", "5001"}, "edoc pdv: dê a operação e o cupom"},
        {{"pdv", "cancelar", "5001"}, "edoc pdv: operação desconhecida \"cancelar\""},
        {{"pdv", "enviar", "cinco"}, "<cupom>"},
        {{"tx2", "nfe", "9001"}, "edoc tx2: dê o tipo, o documento e o arquivo"},
        {{"tx2", "cfe", "9001", "c.tx2"}, "edoc tx2: tipo desconhecido \"cfe\""},
        {{"tx2", "nfe", "nove", "n.tx2"}, "<id>"},
    };
    for (const auto& c : casos) {
        // Adds the expected text to any failure in this pass, since the checks below do not say
        // which case they belong to.
        SCOPED_TRACE(c.erro);
        CommandArguments a;
        a.positional = c.argumentos;
        try {
            (void)parseEdoc(a);
            // Reached when parseEdoc returned instead of throwing. An exception of another type is
            // not caught here and makes the test fail by itself.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.erro))) << e.Message().toStdString();
        }
    }
    // A full line after the refused ones: of its four words the third becomes the id and the
    // fourth the file.
    CommandArguments certo;
    certo.positional = QStringList{QStringLiteral("tx2"), QStringLiteral("nfe"), QStringLiteral("9001"), QStringLiteral("n.tx2")};
    const EdocPedido pedido = parseEdoc(certo);
    EXPECT_EQ(pedido.id, QStringLiteral("9001"));
    EXPECT_EQ(pedido.arquivo, QStringLiteral("n.tx2"));
    CommandArguments pdv;
    pdv.positional = QStringList{QStringLiteral("pdv"), QStringLiteral("enviar"), QStringLiteral("5001")};
    // Options are kept apart from the positional words, under their names with the dashes.
    pdv.options = {{QStringLiteral("--fita"), QStringLiteral("f.txt")}};
    // For pdv the second word is the operation and the third the coupon, so the id is again the
    // third word; the file of --fita comes from the options.
    const EdocPedido envio = parseEdoc(pdv);
    EXPECT_EQ(envio.operacao, QStringLiteral("enviar"));
    EXPECT_EQ(envio.id, QStringLiteral("5001"));
    EXPECT_EQ(envio.fita, QStringLiteral("f.txt"));
}

}  // namespace
}  // namespace zelva::host
