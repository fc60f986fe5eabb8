#include "host/RemessaJob.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "host/CommandLine.h"
#include "host/LibraryLoader.h"
#include "host/TerminalResponder.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/ExportRegistry.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"
#include "support/LibraryPath.h"

namespace zelva::host {
namespace {

using test::errorOf;

using zelva::test::kLibrary;

// The form's handle is the address of a variable that holds the form's pointer, hence two
// indirections. The dialog's handle, read by senhaOf, is the address of the object itself; mixing
// the two up would read unrelated memory.
TF_Enviar_Pagamento_Banco& formOf(std::intptr_t form)
{
    return **reinterpret_cast<TF_Enviar_Pagamento_Banco**>(form);
}

TF_Enviar_Pagamento_Banco_Senha& senhaOf(std::intptr_t senha)
{
    return *reinterpret_cast<TF_Enviar_Pagamento_Banco_Senha*>(senha);
}

// The query names no connection, so call this where the fixture has already set one up. The text
// goes in as it stands, with no parameters.
void executa(const QString& sql)
{
    TQuery q;
    q.SQL.SetText(sql);
    q.ExecSQL();
}

// Reads the first column of the row the query opens on, as text. Callers therefore ask for a
// single value and compare numbers as strings, such as a count with "1".
QString consulta(const QString& sql)
{
    TQuery q;
    q.SQL.SetText(sql);
    q.Open();
    return q.Fields(0).AsString();
}

// A writer that does what the real ones do at their end: the file, the
// marking and the final message.
void marcaEnviado(std::intptr_t form, std::intptr_t)
{
    TF_Enviar_Pagamento_Banco& f = formOf(form);
    const QString lote = f.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsString();
    executa(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E', NOME_ARQUIVO = 'PG161200' "
                           "WHERE SEQUENCIAL_PAGAMENTO = ")
            + lote);
    // Goes to the responder in force, so a test that uses this writer must expect exactly this
    // text.
    MessageDlg(QStringLiteral("Arquivo x gerado !"), mtInformation, {mbOK});
}

// Gives each test its own database, the loaded library and an empty current folder. Tests differ
// mainly in the writer they pass to roda() and in what they then find in the output and the batch
// row.
class RemessaJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = std::make_unique<test::TestDatabase>(QString(), true);
        m_alias.SetHandle(&m_db->connection());
        // For its writers' registrations; the session stays the test's own
        // (m_alias was there first).
        m_library = std::make_unique<LibraryLoader>(kLibrary);
        ASSERT_TRUE(m_pasta.isValid());
        // The current folder belongs to the whole process. Moving it into the temporary folder
        // keeps relative remittance folders, such as the stored "remessa/", out of the place the
        // tests were started from.
        m_anterior = QDir::currentPath();
        QDir::setCurrent(m_pasta.path());
    }
    void TearDown() override
    {
        // The library goes first, while the database and the alias it may have used still exist.
        // The current folder is then moved back, because m_pasta is deleted when the fixture is
        // destroyed, after TearDown.
        m_library.reset();
        QDir::setCurrent(m_anterior);
    }

    // Returns the job's exit code and adds its text to m_saida. That string isn't cleared between
    // calls, so in a test with several runs it holds the output of them all. An exception from the
    // writer may pass through to the caller.
    int roda(const RemessaPedido& pedido, const ExportRemessa& exportacao)
    {
        QTextStream out(&m_saida);
        const int code = executaRemessa(pedido, exportacao, out);
        out.flush();
        return code;
    }

    // Declared before m_alias, which holds a handle to this database's connection. Members are
    // destroyed in reverse order, so the alias is gone before the connection is.
    std::unique_ptr<test::TestDatabase> m_db;
    TDatabase m_alias{QStringLiteral("Data_Base")};
    std::unique_ptr<LibraryLoader> m_library;
    QTemporaryDir m_pasta;
    QString m_anterior;
    QString m_saida;
};

TEST_F(RemessaJob, RefusesABatchItCannotSend)
{
    // Covers a batch already sent, one that doesn't exist, four given to a writer of another bank
    // or layout, and an unknown bank key. For a wrong writer the message names those that fit:
    // batch 4 is of bank 237 in CNAB 240, which both bradescocnab240 and cnab240 can write.
    struct Case {
        const char* banco;
        int lote;
        const char* erro;
    } cases[] = {
        {"bradesco", 14, "O lote de pagamento 14 não está aguardando envio (situação E: já enviado)."},
        {"bradesco", 99, "O lote de pagamento 99 não existe."},
        {"itau", 5, "O lote de pagamento 5 é do banco 756 (CNAB 240): use zelva-host remessa cnab240."},
        {"bradesco", 4, "O lote de pagamento 4 é do banco 237 (CNAB 240): use zelva-host remessa bradescocnab240 ou cnab240."},
        {"cnab240", 1, "O lote de pagamento 1 é do banco 237 (CNAB 500): use zelva-host remessa bradesco ou bradesco_v2."},
        {"safra", 7, "O lote de pagamento 7 é do banco 745 (CNAB 600): use zelva-host remessa citibank."},
        {"bancox", 1, "remessa: banco desconhecido: bancox"},
    };
    for (const Case& c : cases) {
        bool chamado = false;
        // The empty third member means no folder was given for the run. The writer only records
        // that it was called, so the flag shows whether the refusal came before any writing.
        const QString erro = errorOf([&] { (void)roda({QString::fromLatin1(c.banco), c.lote, {}}, [&](auto, auto) { chamado = true; }); });
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.erro))) << c.banco << " " << c.lote << ": " << erro.toStdString();
        EXPECT_FALSE(chamado) << c.banco << " " << c.lote;
    }
    // The one sent batch is number 14, which was already sent before the test; a second would mean
    // that a refused run had marked its batch.
    EXPECT_EQ(consulta(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SITUACAO = 'E'")),
              QStringLiteral("1"));
}

TEST_F(RemessaJob, HandsTheBatchAndAFreshDialogToTheWriter)
{
    QString visto;
    const auto exportacao = [&](std::intptr_t form, std::intptr_t senha) {
        TF_Enviar_Pagamento_Banco& f = formOf(form);
        TF_Enviar_Pagamento_Banco_Senha& s = senhaOf(senha);
        // Gathers what the writer finds into one text. The expected "13 748 0 REM 0" reads: batch
        // 13, bank 748, no control records counted yet, default extension REM, and 0 for
        // isEmpty(), so SQLArquivo already has text.
        visto = f.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsString() + QLatin1Char(' ')
                + f.Q_Parametro.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString() + QLatin1Char(' ')
                + QString::number(s.QuantidadeRegistrosControle) + QLatin1Char(' ') + s.OpenDialog1.DefaultExt
                + QLatin1Char(' ') + QString::number(f.SQLArquivo.isEmpty());
        marcaEnviado(form, senha);
    };
    ScriptedResponder respostas;
    respostas.expectMessage(QStringLiteral("Arquivo x gerado !"));
    // Declared after the responder it installs, so it is removed before that responder is
    // destroyed.
    const DialogResponderScope escopo(respostas);
    EXPECT_EQ(roda({QStringLiteral("cnab240"), 13, {}}, exportacao), 0);
    EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
    EXPECT_EQ(visto, QStringLiteral("13 748 0 REM 0"));
    // The writer returns nothing, so the job can know this file name only from the row that
    // marcaEnviado updated.
    EXPECT_TRUE(m_saida.contains(QStringLiteral("Lote 13 marcado como enviado (arquivo PG161200)."))) << m_saida.toStdString();
}

TEST_F(RemessaJob, FolderOfTheRunLeavesTheStoredOneAlone)
{
    struct Case {
        const char* caso;
        std::optional<QString> dir;
        QString esperado;  // under the test's current folder unless absolute
    } cases[] = {
        {"stored relative folder", std::nullopt, QStringLiteral("remessa/")},
        {"given relative folder", QStringLiteral("saida/lotes"), QStringLiteral("saida/lotes/")},
        {"given absolute folder", QStringLiteral("/tmp/zelva-remessa-teste/"), QStringLiteral("/tmp/zelva-remessa-teste/")},
    };
    // One batch serves all three cases. Each run ends in Abort(), which leaves it unsent and open
    // to the next run.
    int lote = 5;
    for (const Case& c : cases) {
        // A folder given for the run has to exist beforehand. In the stored case nothing is
        // created here, so the check for existence further down shows that the job made that
        // folder itself.
        if (c.dir) {
            ASSERT_TRUE(QDir().mkpath(*c.dir)) << c.caso;
        }
        QString pasta;
        const int code = roda({QStringLiteral("cnab240"), lote, c.dir}, [&](std::intptr_t form, std::intptr_t) {
            // The writer takes its folder from this field. A run's own folder replaces the value
            // here, made absolute and ended with a slash: "saida/lotes" arrives as the current
            // folder followed by "/saida/lotes/".
            pasta = formOf(form).Q_Parametro.FieldByName(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA")).AsString();
            // Ends the writer without an error text, and the job turns that into exit code 2.
            Abort();
        });
        EXPECT_EQ(code, 2) << c.caso;
        const QString esperado = QDir(c.esperado).isAbsolute() ? c.esperado : QDir::currentPath() + QLatin1Char('/') + c.esperado;
        EXPECT_EQ(pasta, esperado) << c.caso;
        EXPECT_TRUE(QDir(esperado).exists()) << c.caso;
        // The stored setting has to read "remessa/" after each case, even when the run was given
        // another folder; otherwise one run's choice would carry over to later ones.
        EXPECT_EQ(consulta(QStringLiteral("SELECT DIRETORIO_ARQUIVO_REMESSA FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                          "WHERE SEQUENCIAL_CONTA_CORRENTE = 11")),
                  QStringLiteral("remessa/"))
            << c.caso;
    }
    // This folder lies outside m_pasta, so the temporary folder's own cleanup doesn't reach it.
    QDir(QStringLiteral("/tmp/zelva-remessa-teste")).removeRecursively();
}

// A folder given for the run that does not exist is refused before the
// writer runs: created, a mistyped folder would receive the file where no
// one looks for it. The stored folder is still created (a new installation
// has none yet: FolderOfTheRunLeavesTheStoredOneAlone).
TEST_F(RemessaJob, AGivenFolderThatDoesNotExistIsRefused)
{
    bool chamado = false;
    const QString erro =
        errorOf([&] { (void)roda({QStringLiteral("cnab240"), 5, QStringLiteral("saida/lotez")}, [&](auto, auto) { chamado = true; }); });
    // The message gives the full path, not the relative one typed, so the user can see which
    // folder the command resolved.
    EXPECT_EQ(erro, QStringLiteral("A pasta de remessa ") + QDir::currentPath()
                        + QStringLiteral("/saida/lotez/ não existe: crie-a ou dê outra em --dir. Nenhum arquivo foi gerado."));
    EXPECT_FALSE(chamado);
    // Looks for the parent, which would exist if even part of the path had been created.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("saida")));
    EXPECT_EQ(consulta(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 5")),
              QStringLiteral("A"));
}

// Every writer of the library sends its demo batch, as scripts/demo does:
// each file is written, passes the writer's own check and its batch is
// marked sent. The batches share their payment date, so each file takes the
// next remittance number.
TEST_F(RemessaJob, EveryDemoBatchIsSentByItsWriter)
{
    // The writers put day and month into the file name, so the clock is fixed: 14 December gives
    // names that begin with PG1412.
    m_db->state().clock = [] { return EncodeDate(2026, 12, 14) + EncodeTime(10, 20, 30); };
    struct Case {
        const char* banco;
        int lote;
        const char* extensao = ".REM";
        const char* fimDaMensagem = " gerado !";
    } cases[] = {{"bradesco", 1},    {"bradesco_v2", 2}, {"safra", 3},     {"bradescocnab240", 4},
                 {"cnab240", 5},     {"brasil", 6},      {"citibank", 7},  {"hsbc", 8},
                 {"itau", 9},        {"real", 10},       {"unibanco", 11}, {"santander", 12, ".TXT", " gerado!"}};
    // Counts the files of the day, which makes the order of the cases matter. The first, bradesco,
    // is expected as PG141200.REM, the second as PG141201.REM, and santander, the twelfth, as
    // PG141211.TXT.
    int remessa = 0;
    for (const Case& c : cases) {
        const QString banco = QString::fromLatin1(c.banco);
        const QString pasta = m_pasta.path() + QLatin1Char('/') + banco + QLatin1Char('/');
        // The folder is passed as the run's own, and such a folder is refused when it doesn't
        // exist.
        ASSERT_TRUE(QDir().mkpath(pasta)) << c.banco;
        const QString arquivo = pasta + QStringLiteral("PG1412%1").arg(remessa++, 2, 10, QLatin1Char('0'))
                                + QString::fromLatin1(c.extensao);
        ScriptedResponder respostas;
        // The expected text holds the full path, so a wrong folder, number or extension already
        // fails at the message, before the file is looked for.
        respostas.expectMessage(QStringLiteral("Arquivo ") + arquivo + QString::fromLatin1(c.fimDaMensagem));
        const DialogResponderScope escopo(respostas);
        // exportRemessa turns the bank's key into the exported name, such as
        // ex_gera_pagamento_eletronico_itau for itau. The function belongs to the library, so it
        // may be called only while m_library is loaded.
        const auto escritor = m_library->function<void(std::intptr_t, std::intptr_t)>(
            exportRemessa(banco).toLatin1().constData());
        EXPECT_EQ(roda({banco, c.lote, pasta}, escritor), 0) << c.banco << ": " << m_saida.toStdString();
        EXPECT_TRUE(respostas.verify()) << c.banco << ": " << respostas.problems().toStdString();
        EXPECT_TRUE(QFile::exists(arquivo)) << c.banco;
        EXPECT_EQ(consulta(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = ")
                           + QString::number(c.lote)),
                  QStringLiteral("E"))
            << c.banco;
    }
}

// Demo batch 12 holds every Santander record kind; the generic CNAB 240
// writer, which has no records for its OCT and IPVA items, refuses it.
TEST_F(RemessaJob, TheDemoSantanderBatchIsSentWhereTheGenericWriterRefusesIt)
{
    m_db->state().clock = [] { return EncodeDate(2026, 12, 14) + EncodeTime(10, 20, 30); };
    const QString pasta = m_pasta.path() + QStringLiteral("/santander/");
    ASSERT_TRUE(QDir().mkpath(pasta));
    {
        // The block ends the first responder's scope before the second is installed, so the
        // messages expected of the two runs can't mix.
        ScriptedResponder respostas;
        // A rejection shows the preview form first and then the cancellation; both have to be
        // expected, in this order.
        respostas.expectForm(QStringLiteral("F_Preview"));
        respostas.expectMessage(QStringLiteral("Envio do arquivo cancelado !"));
        const DialogResponderScope escopo(respostas);
        const auto generico = m_library->function<void(std::intptr_t, std::intptr_t)>(
            exportRemessa(QStringLiteral("cnab240")).toLatin1().constData());
        EXPECT_NE(roda({QStringLiteral("cnab240"), 12, pasta}, generico), 0);
        EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
        EXPECT_TRUE(m_saida.contains(QString::fromUtf8(
            "Rejeitado: título 91 (120091/1), fornecedor 7 (Receita Federal do Brasil): "
            "A modalidade de pagamento 25 não tem registro no arquivo CNAB 240!\n")))
            << m_saida.toStdString();
    }
    // Number 00 is still free although a run came before: the refused one used up no remittance
    // number. The same batch can also be sent straight away, so the refusal left it open.
    const QString arquivo = pasta + QStringLiteral("PG141200.TXT");
    ScriptedResponder respostas;
    respostas.expectMessage(QStringLiteral("Arquivo ") + arquivo + QStringLiteral(" gerado!"));
    const DialogResponderScope escopo(respostas);
    const auto santander = m_library->function<void(std::intptr_t, std::intptr_t)>(
        exportRemessa(QStringLiteral("santander")).toLatin1().constData());
    EXPECT_EQ(roda({QStringLiteral("santander"), 12, pasta}, santander), 0) << m_saida.toStdString();
    EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(consulta(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 12")),
              QStringLiteral("E"));
}

TEST_F(RemessaJob, ARunThatStopsLeavesTheBatchAndListsTheRejections)
{
    // Writes three kinds of rejection and stops, as a writer does that finds errors. The rows must
    // outlive the Abort(), because the job lists them after the writer has ended.
    const auto rejeita = [](std::intptr_t, std::intptr_t) {
        // The row holds only numbers. The job adds the title's document and the supplier's name,
        // giving "título 1 (010001/1), fornecedor 1 (Frigorífico Boi Gordo Ltda)".
        executa(QStringLiteral("INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
                               "VALUES (1, 1, 'Título já está liquidado!')"));
        // With title 0 and a document, the code 2 in CODIGO_FORNECEDOR is reported as a company,
        // "empresa 2", and not as a supplier.
        executa(QStringLiteral("INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO, "
                               "DOCUMENTO) VALUES (0, 2, 'Modalidade de pagamento inválida ou não preenchida!', "
                               "'TRF005/12/2026')"));
        // Title 0, supplier 0 and no document: nothing narrower can be named, so the line speaks
        // of the batch as a whole.
        executa(QStringLiteral("INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
                               "VALUES (0, 0, 'O CNPJ da empresa não está preenchido no cadastro da empresa!')"));
        Abort();
    };
    EXPECT_EQ(roda({QStringLiteral("bradesco"), 1, {}}, rejeita), 2);
    EXPECT_TRUE(m_saida.contains(QString::fromUtf8(
        "Rejeitado: título 1 (010001/1), fornecedor 1 (Frigorífico Boi Gordo Ltda): Título já está liquidado!\n")))
        << m_saida.toStdString();
    // A transfer has no title: its document names it, not "título 0".
    EXPECT_TRUE(m_saida.contains(QString::fromUtf8(
        "Rejeitado: transferência TRF005/12/2026, empresa 2: Modalidade de pagamento inválida ou não preenchida!\n")))
        << m_saida.toStdString();
    EXPECT_TRUE(m_saida.contains(QString::fromUtf8(
        "Rejeitado: o lote: O CNPJ da empresa não está preenchido no cadastro da empresa!\n")))
        << m_saida.toStdString();
    EXPECT_TRUE(m_saida.contains(QStringLiteral("Lote 1 não foi marcado como enviado."))) << m_saida.toStdString();
    // The stopped run leaves the batch at A, so it can be sent again once the rejections are dealt
    // with.
    EXPECT_EQ(consulta(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1")),
              QStringLiteral("A"));
}

TEST_F(RemessaJob, AWriterNotBuiltYetSaysSo)
{
    // Unlike Abort(), which becomes exit code 2, an exception with a text leaves executaRemessa as
    // an exception. The text has to arrive unchanged, and the batch must stay at A.
    const auto naoFeito = [](std::intptr_t, std::intptr_t) {
        throw Exception(QStringLiteral("GeraPagamentoEletronicoCNAB240: o gerador de remessa deste banco ainda não está disponível"));
    };
    EXPECT_EQ(errorOf([&] { (void)roda({QStringLiteral("cnab240"), 5, {}}, naoFeito); }),
              QStringLiteral("GeraPagamentoEletronicoCNAB240: o gerador de remessa deste banco ainda não está disponível"));
    EXPECT_EQ(consulta(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 5")),
              QStringLiteral("A"));
}

// The library's writers, as their units registered them.
TEST(RemessaBancos, EachLayoutGoesToItsWriters)
{
    // Kept alive for the whole test, since the registry entries looked up below come from this
    // library.
    const LibraryLoader library(kLibrary);
    // The expected list is in order: a bank's own writers come first and the generic cnab240 last.
    // The generic one serves any bank listed here with CNAB 240, but bank 748 with CNAB 400 finds
    // no writer, and neither does an empty layout.
    struct Case {
        int banco;
        const char* leiaute;
        const char* bancos;
    } cases[] = {
        {237, "CNAB 500", "bradesco bradesco_v2"},
        {237, "CNAB 240", "bradescocnab240 cnab240"},
        {422, "CNAB 400", "safra"},
        {1, "CNAB 240", "brasil cnab240"},
        {745, "CNAB 600", "citibank"},
        {399, "CNAB 240", "hsbc cnab240"},
        {341, "CNAB 240", "itau cnab240"},
        {356, "CNAB 240", "real cnab240"},
        {409, "CNAB 320", "unibanco"},
        {33, "CNAB 240", "santander cnab240"},
        {756, "CNAB 240", "cnab240"},
        {748, "CNAB 240", "cnab240"},
        {748, "CNAB 400", ""},
        {237, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportRegistry::instance().writersFor(c.banco, QString::fromLatin1(c.leiaute)).join(QLatin1Char(' ')),
                  QString::fromLatin1(c.bancos))
            << c.banco << " " << c.leiaute;
    // Holds the naming rule for each registered key: the exported name is the fixed prefix
    // followed by the key. A writer exported under another name would fail here.
    for (const QString& banco : ExportRegistry::instance().keys(ExportKind::PaymentWriter))
        EXPECT_EQ(exportRemessa(banco), QStringLiteral("ex_gera_pagamento_eletronico_") + banco);

    const auto generico = ExportRegistry::instance().find(ExportKind::PaymentWriter, QStringLiteral("cnab240"));
    ASSERT_TRUE(generico.has_value());
    EXPECT_EQ(generico->name, QStringLiteral("ex_gera_pagamento_eletronico_cnab240"));
    // Bank code 0 marks a writer tied to no single bank, which is why cnab240 also turns up for
    // banks 756 and 748, where no other writer is listed.
    EXPECT_EQ(generico->bankCode, 0);
    EXPECT_EQ(generico->layout, QStringLiteral("CNAB 240"));
    const QString erro = errorOf([] { (void)exportRemessa(QStringLiteral("bancox")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("remessa: banco desconhecido: bancox (use um de: bradesco, bradesco_v2, ")))
        << erro.toStdString();
    // The leading space matters: without it, "bradescocnab240, " would satisfy the check even if
    // the generic writer were missing from the list.
    EXPECT_TRUE(erro.contains(QStringLiteral(" cnab240, "))) << erro.toStdString();
}

TEST(RemessaLinhaDeComando, ReadsBankBatchAndFolder)
{
    // A value may follow its option after a space or an equals sign, and options may stand before
    // the command's name. Without --dir the folder stays nullopt, which the job takes as the order
    // to use the stored one.
    struct Case {
        QStringList input;
        const char* banco;
        int lote;
        std::optional<QString> dir;
    } cases[] = {
        {{"remessa", "cnab240", "--lote", "5"}, "cnab240", 5, std::nullopt},
        {{"remessa", "bradesco", "--lote=1", "--dir", "/tmp/x"}, "bradesco", 1, QStringLiteral("/tmp/x")},
        {{"--lote", "12", "--dir=saida", "remessa", "santander"}, "santander", 12, QStringLiteral("saida")},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine line = parseCommandLine(c.input);
        EXPECT_EQ(line.command->name(), QStringLiteral("remessa")) << c.input.join(' ').toStdString();
        const RemessaPedido& o = line.argumentsAs<RemessaPedido>();
        EXPECT_EQ(o.banco, QString::fromLatin1(c.banco));
        EXPECT_EQ(o.lote, c.lote);
        EXPECT_EQ(o.diretorio, c.dir);
    }
}

TEST(TerminalResponder, AnswersOnTheTerminal)
{
    // The field texto is the message or the proposed file name, depending on the kind. No message
    // waits for input: a question with Yes and No is answered Yes with nothing typed. A file
    // choice, by contrast, is cancelled by a blank line, even one of spaces, and by the end of
    // input. A carriage return in a message comes out as a line break.
    struct Case {
        const char* caso;
        DialogRequest::Kind kind;
        const char* texto;
        TMsgDlgButtons botoes;
        const char* entrada;
        TModalResult resposta;
        const char* escolhido;
        const char* saida;
    } cases[] = {
        {"message", DialogRequest::Message, "Arquivo /tmp/PG161200.REM gerado !", {mbOK}, "", mrOk, "",
         "Mensagem: Arquivo /tmp/PG161200.REM gerado !\n"},
        {"carriage return of a message", DialogRequest::Message, "Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!",
         {mbOK}, "", mrOk, "", "Mensagem: Arquivo com erro na linha 3 (Tamanho inválido).\nTente gerá-lo novamente!\n"},
        {"question", DialogRequest::Message, "Confirma?", mbYesNo, "", mrYes, "", "Mensagem: Confirma?\n"},
        {"another name", DialogRequest::FileChoice, "/tmp/PG161200.REM", {}, "/tmp/lote1.txt\n", mrOk, "/tmp/lote1.txt",
         "Outro nome de arquivo (linha vazia cancela) [/tmp/PG161200.REM]: "},
        {"blank line cancels", DialogRequest::FileChoice, "/tmp/PG161200.REM", {}, "  \n", mrCancel, "",
         "Outro nome de arquivo (linha vazia cancela) [/tmp/PG161200.REM]: (cancelado)\n"},
        {"end of input cancels", DialogRequest::FileChoice, "/tmp/PG161200.REM", {}, "", mrCancel, "",
         "Outro nome de arquivo (linha vazia cancela) [/tmp/PG161200.REM]: (cancelado)\n"},
    };
    for (const Case& c : cases) {
        QString entrada = QString::fromUtf8(c.entrada);
        QString saida;
        QTextStream in(&entrada);
        QTextStream out(&saida);
        TerminalResponder responder(in, out);
        DialogRequest pedido;
        pedido.kind = c.kind;
        QString escolhido;
        if (c.kind == DialogRequest::FileChoice) {
            pedido.fileName = QString::fromUtf8(c.texto);
            // The chosen name comes back through this pointer. On a cancel the string has to stay
            // empty, so the proposed name can't be taken for a choice.
            pedido.chosenFile = &escolhido;
        } else {
            pedido.text = QString::fromUtf8(c.texto);
            pedido.buttons = c.botoes;
        }
        EXPECT_EQ(responder.answer(pedido), c.resposta) << c.caso;
        // The stream still exists at this point and may hold text in its buffer, so it's flushed
        // before the string is compared.
        out.flush();
        EXPECT_EQ(saida, QString::fromUtf8(c.saida)) << c.caso;
        EXPECT_EQ(escolhido, QString::fromUtf8(c.escolhido)) << c.caso;
    }
}

}  // namespace
}  // namespace zelva::host

namespace zelva::host {
namespace {

// zelva-host on a database file, as a user's terminal runs it.
QProcess* zelvaHost(QObject* dono, const QString& banco, const QStringList& argumentos)
{
    // The process belongs to dono and ends with it: destroying a running QProcess kills it. A test
    // that leaves early through an ASSERT therefore leaves no host behind.
    auto* p = new QProcess(dono);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELVA_PASSWORD"), QStringLiteral("demo"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    // Returns without waiting, so the caller can hold one run open while it starts another.
    p->start(QStringLiteral(ZELVA_BIN_DIR "/zelva-host"),
             QStringList{QStringLiteral("--db"), banco, QStringLiteral("--lib"), kLibrary} + argumentos);
    return p;
}

QString saidaDe(QProcess* p)
{
    // Closing the input lets a host that is waiting at a question see the end of input and cancel,
    // where it would otherwise wait until the time limit. Any answer has to be written before this
    // call. The result holds just the output not read earlier.
    p->closeWriteChannel();
    EXPECT_TRUE(p->waitForFinished(120000));
    return QString::fromUtf8(p->readAll());
}

// Fixed fault: two runs of one batch at the same moment both wrote the
// file and both marked it sent. The first run is held where a run waits
// longest, at the terminal's question for another file name, while the
// second runs whole into another folder: the second finds the batch
// claimed, so one file exists and the batch is marked once.
TEST(RemessaConcorrente, TwoRunsOfOneBatchWriteOneFileAndMarkItOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Declared after dir, so the processes are ended before the folder with their database is
    // removed.
    QObject dono;
    const QString banco = dir.filePath(QStringLiteral("zelva.db"));
    test::copyHostDemoDatabase(banco);
    const QString pastaA = dir.filePath(QStringLiteral("a"));
    const QString pastaB = dir.filePath(QStringLiteral("b"));
    const QString contador = QStringLiteral("select SUM(SEQUENCIAL_PAGA_ELETRONICO) from ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO");
    const QString antes = saidaDe(zelvaHost(&dono, banco, {QStringLiteral("sql"), contador}));
    ASSERT_TRUE(QDir().mkpath(pastaA) && QDir().mkpath(pastaB));
    // The name the run proposes today is taken in the first folder.
    const QString proposto = QStringLiteral("PG") + QDate::currentDate().toString(QStringLiteral("ddMM")) + QStringLiteral("00.REM");
    {
        // An empty file is enough to make the name taken. The block closes it before any host
        // starts.
        QFile ocupado(pastaA + QLatin1Char('/') + proposto);
        ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    }
    const auto remessa = [](const QString& pasta) {
        return QStringList{QStringLiteral("remessa"), QStringLiteral("cnab240"), QStringLiteral("--lote"),
                           QStringLiteral("5"), QStringLiteral("--dir"), pasta};
    };

    QProcess* primeiro = zelvaHost(&dono, banco, remessa(pastaA));
    QString saidaPrimeiro;
    // Reads until the question appears, because only then is the first run known to be holding the
    // batch. Should the host end, or stay silent for a minute, the loop stops and the check below
    // fails with the output so far.
    while (!saidaPrimeiro.contains(QStringLiteral("Outro nome de arquivo")) && primeiro->waitForReadyRead(60000))
        saidaPrimeiro += QString::fromUtf8(primeiro->readAll());
    ASSERT_TRUE(saidaPrimeiro.contains(QStringLiteral("Outro nome de arquivo"))) << saidaPrimeiro.toStdString();

    const QString saidaSegundo = saidaDe(zelvaHost(&dono, banco, remessa(pastaB)));
    // The answer is a free name in the same folder, so the first run goes on to write its file
    // there.
    primeiro->write((pastaA + QStringLiteral("/OUTRO.REM\n")).toUtf8());
    saidaPrimeiro += saidaDe(primeiro);
    const QString saidas = saidaPrimeiro + QStringLiteral("\n----\n") + saidaSegundo;

    // Lists hidden files too, so a temporary file left behind would show. Sorting by name puts
    // OUTRO.REM before the PG file, which is the empty one made above.
    EXPECT_EQ(QDir(pastaA).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("OUTRO.REM"), proposto}))
        << saidas.toStdString();
    EXPECT_EQ(QDir(pastaB).entryList(QDir::Files | QDir::Hidden), QStringList{}) << saidas.toStdString();
    EXPECT_TRUE(saidaSegundo.contains(QStringLiteral("sendo enviado em outra sessão")))
        << saidaSegundo.toStdString();
    // Counted over both outputs joined together: one file message in all, whichever run printed
    // it.
    EXPECT_EQ(saidas.count(QStringLiteral(" gerado !")), 1) << saidas.toStdString();
    // The writer advances every account's counter once per file: twelve
    // accounts, one file.
    const QString depois = saidaDe(zelvaHost(&dono, banco, {QStringLiteral("sql"), contador}));
    // The space before the number keeps a value such as 10 from passing as 0. The sum goes from 0
    // to 12, one step for each account; a second file would have made it 24.
    EXPECT_TRUE(antes.contains(QStringLiteral(" 0\n"))) << antes.toStdString();
    EXPECT_TRUE(depois.contains(QStringLiteral(" 12\n"))) << depois.toStdString();
}

// Fixed fault: a run killed after its claim left the batch claimed for
// good, refused by every later run. While the first run lives (held at the
// terminal's question for another file name), a second is refused, told
// whose session holds it; once the first is killed, the next run takes the
// batch over, says so, and sends it once.
TEST(RemessaConcorrente, AKilledRunsBatchIsTakenOverOnlyOnceItsSessionIsGone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QObject dono;
    const QString banco = dir.filePath(QStringLiteral("zelva.db"));
    test::copyHostDemoDatabase(banco);
    const QString pastaA = dir.filePath(QStringLiteral("a"));
    const QString pastaB = dir.filePath(QStringLiteral("b"));
    ASSERT_TRUE(QDir().mkpath(pastaA) && QDir().mkpath(pastaB));
    const QString proposto =
        QStringLiteral("PG") + QDate::currentDate().toString(QStringLiteral("ddMM")) + QStringLiteral("00.REM");
    {
        QFile ocupado(pastaA + QLatin1Char('/') + proposto);
        ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    }
    const auto remessa = [](const QString& pasta) {
        return QStringList{QStringLiteral("remessa"), QStringLiteral("cnab240"), QStringLiteral("--lote"),
                           QStringLiteral("5"),       QStringLiteral("--dir"),   pasta};
    };
    const QString lote = QStringLiteral(
        "select SITUACAO, SESSAO_ENVIO from ZELVA_FIN.PAGAMENTO_ELETRONICO where SEQUENCIAL_PAGAMENTO = 5");

    QProcess* primeiro = zelvaHost(&dono, banco, remessa(pastaA));
    QString saidaPrimeiro;
    while (!saidaPrimeiro.contains(QStringLiteral("Outro nome de arquivo")) && primeiro->waitForReadyRead(60000))
        saidaPrimeiro += QString::fromUtf8(primeiro->readAll());
    ASSERT_TRUE(saidaPrimeiro.contains(QStringLiteral("Outro nome de arquivo"))) << saidaPrimeiro.toStdString();

    const QString enquantoVive = saidaDe(zelvaHost(&dono, banco, remessa(pastaB)));
    EXPECT_TRUE(
        enquantoVive.contains(QStringLiteral("O lote de pagamento 5 está sendo enviado em outra sessão (DEMO em ")))
        << enquantoVive.toStdString();
    // The refusal names the process that holds the batch, which must be the first run, still
    // waiting at its question.
    EXPECT_TRUE(enquantoVive.contains(QStringLiteral("(processo %1), desde ").arg(primeiro->processId())))
        << enquantoVive.toStdString();

    // A killed process can't tidy up after itself, so its claim stays in the database. Waiting for
    // the end makes sure the session is gone before the next run looks at it.
    primeiro->kill();
    ASSERT_TRUE(primeiro->waitForFinished(30000));
    const QString morto = saidaDe(zelvaHost(&dono, banco, {QStringLiteral("sql"), lote}));
    // The batch row still reads G with the dead run's session beside it: the claim isn't lifted by
    // the kill, but by the run that takes the batch over.
    EXPECT_TRUE(morto.contains(QRegularExpression(QStringLiteral("\\nG +DEMO em ")))) << morto.toStdString();

    const QString depois = saidaDe(zelvaHost(&dono, banco, remessa(pastaB)));
    EXPECT_TRUE(depois.contains(QStringLiteral("O lote de pagamento 5 estava reservado por outro envio (DEMO em ")))
        << depois.toStdString();
    EXPECT_TRUE(
        depois.contains(QStringLiteral("cuja sessão terminou sem concluí-lo: o lote foi retomado por esta sessão.")))
        << depois.toStdString();
    EXPECT_EQ(depois.count(QStringLiteral(" gerado !")), 1) << depois.toStdString();
    EXPECT_EQ(QDir(pastaA).entryList(QDir::Files | QDir::Hidden), QStringList{proposto});
    // The proposed name is free in the second folder, so this run asks nothing and needs no
    // answer. The first folder keeps just the file that was put there to block the name.
    EXPECT_EQ(QDir(pastaB).entryList(QDir::Files | QDir::Hidden), QStringList{proposto});
    const QString enviado = saidaDe(zelvaHost(&dono, banco, {QStringLiteral("sql"), lote}));
    EXPECT_TRUE(enviado.contains(QRegularExpression(QStringLiteral("\\nE +DEMO em ")))) << enviado.toStdString();
    EXPECT_FALSE(enviado.contains(QStringLiteral("(processo %1)").arg(primeiro->processId()))) << enviado.toStdString();
}

// A script tells by the exit code whether the batch went: nothing sent is
// never 0, whether the folder given does not exist (refused, not created)
// or the clerk cancels at the question for another file name.
TEST(RemessaLinhaDeComando, NothingSentExitsNonZero)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QObject dono;
    const QString banco = dir.filePath(QStringLiteral("zelva.db"));
    test::copyHostDemoDatabase(banco);
    const QString situacao = QStringLiteral("select SITUACAO from ZELVA_FIN.PAGAMENTO_ELETRONICO where SEQUENCIAL_PAGAMENTO = 5");
    const QString ocupada = dir.filePath(QStringLiteral("ocupada"));
    ASSERT_TRUE(QDir().mkpath(ocupada));
    const QString proposto = QStringLiteral("PG") + QDate::currentDate().toString(QStringLiteral("ddMM")) + QStringLiteral("00.REM");
    {
        QFile f(ocupada + QLatin1Char('/') + proposto);
        // Known contents let the end of the test tell an untouched file from one that was replaced
        // under the same name.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("antigo") == 6);
    }
    // In the first case the run is refused before any question, so it gets no input. In the
    // second, the single line break is the blank answer that cancels the choice of another name.
    struct Case {
        const char* caso;
        QString pasta;
        const char* entrada;
        const char* diz;
    } cases[] = {
        {"a folder that does not exist", dir.filePath(QStringLiteral("naoexiste")), "", "não existe: crie-a ou dê outra em --dir"},
        {"cancel at the existing file", ocupada, "\n", "(cancelado)"},
    };
    for (const Case& c : cases) {
        QProcess* p = zelvaHost(&dono, banco,
                                {QStringLiteral("remessa"), QStringLiteral("cnab240"), QStringLiteral("--lote"),
                                 QStringLiteral("5"), QStringLiteral("--dir"), c.pasta});
        // Written before saidaDe closes the input, so the host reads the answer first and the end
        // of input after it.
        p->write(c.entrada);
        const QString saida = saidaDe(p);
        EXPECT_NE(p->exitCode(), 0) << c.caso << ": " << saida.toStdString();
        EXPECT_TRUE(saida.contains(QString::fromUtf8(c.diz))) << c.caso << ": " << saida.toStdString();
        // Besides checking the outcome, this shows that the batch is open again for the next case,
        // which uses the same database.
        EXPECT_TRUE(saidaDe(zelvaHost(&dono, banco, {QStringLiteral("sql"), situacao})).contains(QStringLiteral("A\n")))
            << c.caso;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("naoexiste"))));
    EXPECT_EQ(QDir(ocupada).entryList(QDir::Files | QDir::Hidden), QStringList{proposto});
    QFile antigo(ocupada + QLatin1Char('/') + proposto);
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    // Cancelling must leave the existing file as it was: neither emptied nor overwritten.
    EXPECT_EQ(antigo.readAll(), QByteArray("antigo"));
}

}  // namespace
}  // namespace zelva::host
