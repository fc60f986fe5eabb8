/*
 * Runs ExecutaPagamentoEletronico on the fixture's batch and checks what it leaves behind: the
 * file, the batch's status and stored name, the account counters, the rejection log and the
 * dialogs shown. The tables of cases build a new fixture for each case, so nothing carries over
 * between them. The order matters: rows are changed first, abreLote() selects the batch, the
 * expected messages are scripted, and only then does roda() run. Afterwards verify() tells whether
 * the dialogs matched the script. The status is A while the batch waits, G while a run has claimed
 * it and E once it is sent.
 */
#include "bankfiles/payment/PaymentRun.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "PaymentRunFixture.h"
#include "platform/report/U_Preview.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using test::PaymentRunFixture;
using test::testWriter;

// Shown after the rejection report; in these tests the run then ends in Abortou.
const QString kCancelado = QStringLiteral("Envio do arquivo cancelado !");

// Takes the full path with its extension, exactly as the run built it.
QString gerado(const QString& path) { return QStringLiteral("Arquivo ") + path + QStringLiteral(" gerado !"); }
QString existe(const QString& path)
{
    return QStringLiteral("O arquivo ") + path + QStringLiteral(" já existe no diretório! Por favor, digite outro nome!");
}

using zelva::test::s;
// Sits beside the QString overload brought in by the using line, so a failure message can print a
// text or a whole list through the same name.
std::string s(const QStringList& l) { return l.join(QStringLiteral(" / ")).toStdString(); }

// What the rejection report printed: its header labels and, per detail
// line, the title key, supplier code and observation.
struct Relatorio {
    // The company, payment date and payment number labels, taken from one page only.
    QStringList cabecalho;
    // One text per detail line over all pages, in the form key|supplier|observation, which is also
    // the form PaymentRunFixture::log() returns.
    QStringList linhas;
};

// Returns an action that reads the preview while it is open. It keeps a reference to the
// Relatorio, which must therefore outlive the run. The cast is unchecked, so the action belongs
// only with an expectation for F_Preview.
ScriptedResponder::FormAction lerRelatorio(Relatorio& into)
{
    return [&into](QDialog& form) {
        const auto& preview = static_cast<TF_Preview&>(form);
        for (const ReportPage& page : preview.Pages().pages) {
            // The labels are read only while the list is still empty, so a report of several pages
            // does not repeat them.
            if (into.cabecalho.isEmpty())
                into.cabecalho << page.TextOf(QStringLiteral("QRLabel2")) << page.TextOf(QStringLiteral("QRLabel3"))
                               << page.TextOf(QStringLiteral("QRLabel11"));
            const auto chaves = page.FindAll(QStringLiteral("QRDBText1"));
            const auto fornecedores = page.FindAll(QStringLiteral("QRDBText3"));
            const auto observacoes = page.FindAll(QStringLiteral("QRDBText5"));
            // The three lists are matched by position and the observations set the count. A
            // missing key or supplier becomes an empty part, as in |100|text, instead of an access
            // past the end.
            for (std::size_t i = 0; i < observacoes.size(); ++i)
                into.linhas << (i < chaves.size() ? chaves[i]->text : QString()) + u'|'
                                   + (i < fornecedores.size() ? fornecedores[i]->text : QString()) + u'|'
                                   + observacoes[i]->text;
        }
        return mrOk;
    };
}

// Follows a batch without errors from start to finish, once for each way of advancing the
// counters. The fixture starts account 10 at 5 and account 11 at 8, so 6|8 means that only the
// batch's own account moved and 6|9 that both did.
TEST(PaymentRun, CleanBatchIsWrittenCheckedAndMarked)
{
    struct Case {
        const char* name;
        bool onlyBatchAccount;
        const char* counters;  // account 10 | account 11 after the run
    } cases[] = {
        {"Pagfor and Safra: only the batch's account advances", true, "6|8"},
        {"the other nine: every parameter row advances", false, "6|9"},
    };
    for (const Case& c : cases) {
        PaymentRunFixture t;
        t.abreLote();
        PaymentWriter w = testWriter();
        w.advancesOnlyBatchAccount = c.onlyBatchAccount;
        // No other batch has a file for this payment date, so the remittance number is 00.
        const QString nome = PaymentRunFixture::nomeDeHoje(QStringLiteral("00"));
        t.responder.expectMessage(gerado(t.pasta() + nome + QStringLiteral(".REM")), mrOk,
                                  MessageDlgCaption(mtInformation));
        const auto r = t.roda(w);
        EXPECT_EQ(r.fim, PaymentRunFixture::Retornou) << c.name << ": " << s(r.erro);
        EXPECT_TRUE(t.responder.verify()) << c.name << ": " << s(t.responder.problems());
        EXPECT_EQ(t.arquivos(), QStringList{nome + QStringLiteral(".REM")}) << c.name;
        const QByteArray file = t.conteudo(nome + QStringLiteral(".REM"));
        const QList<QByteArray> lines = file.split('\n');
        // Five lines that each end in CR LF split into six parts, the last one empty. ASSERT stops
        // the test here because the checks below index into the list.
        ASSERT_EQ(lines.size(), 6) << c.name;  // header, three items, trailer, and nothing after the last CR LF
        // The 31 characters are the record type 1, the item key 7001 in 15 digits and 150.25 as
        // 15025 cents in 15 digits.
        EXPECT_EQ(lines[1].left(31), QByteArray("1000000000007001000000000015025")) << c.name;
        // The transfer comes after both titles: item key 8001 and 100.00 as 10000 cents.
        EXPECT_EQ(lines[3].left(31), QByteArray("1000000000008001000000000010000")) << c.name;
        EXPECT_EQ(lines[4].left(7), QByteArray("9000003")) << c.name;
        // The split removed the LF but left the CR, so the last seven characters are the six-digit
        // line number and the CR.
        EXPECT_EQ(lines[4].right(7), QByteArray("000005\r")) << c.name;
        EXPECT_EQ(t.situacao(), QStringLiteral("E")) << c.name;
        // The batch stores the name without its extension, although the message and the folder
        // show it with one.
        EXPECT_EQ(t.nomeArquivo(), nome) << c.name;
        EXPECT_EQ(t.column(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"
                                          " ORDER BY SEQUENCIAL_CONTA_CORRENTE"))
                      .join(u'|'),
                  QString::fromUtf8(c.counters))
            << c.name;
    }
}

// Checks that the writer's tag reaches the statements the run sends and that values travel as
// parameters. The last loop looks for codigo_fornecedor = 1, which is how the text would begin if
// supplier 100 or 101 were written into it.
TEST(PaymentRun, StatementsCarryTheWriterTagAndBindTheirValues)
{
    PaymentRunFixture t;
    t.abreLote();
    PaymentWriter w = testWriter();
    w.tag = QStringLiteral("/*PRG #7968*/");
    // Needed for the DELETE in the expected list, which is sent only by writers that empty the log
    // first.
    w.emptiesLogFirst = true;
    t.responder.expectMessage(gerado(t.pasta() + PaymentRunFixture::nomeDeHoje(QStringLiteral("00")) + QStringLiteral(".REM")));
    // Cleared after abreLote(), so that the search below covers the run's statements and not those
    // that set up the test.
    t.session.sent.clear();
    // A run that stopped early would have sent only part of its statements, so the test goes no
    // further in that case.
    ASSERT_EQ(t.roda(w).fim, PaymentRunFixture::Retornou) << s(t.responder.problems());
    // These are beginnings of statements, with line breaks and letter case as sent. Their order is
    // not checked, only that each one occurs.
    const char* const expected[] = {
        "DELETE /*PRG #7968*/ ZELVA_FIN.LOG_REMESSA_PAGFOR",
        "select /*PRG #7968*/ sequencial_titulo_pagar, codigo_fornecedor",
        "select /*PRG #7968*/ tipo_pessoa from zelva_mat.fornecedor\r\n where codigo_fornecedor = :codigo",
        "select /*PRG #7968*/ * from zelva_fin.log_remessa_pagfor",
        "UPDATE /*PRG #7968*/ ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO",
        "UPDATE /*PRG #7968*/ ZELVA_FIN.PAGAMENTO_ELETRONICO\r\n   SET NOME_ARQUIVO = :nome_arquivo_puro, SITUACAO = 'E' ",
    };
    for (const char* statement : expected) {
        bool found = false;
        for (const QString& sent : t.session.sent)
            found = found || sent.startsWith(QString::fromUtf8(statement));
        EXPECT_TRUE(found) << statement << "\nsent:\n" << s(t.session.sent);
    }
    // The rejection is bound into an anonymous block that commits it alone.
    for (const QString& sent : t.session.sent)
        EXPECT_FALSE(sent.contains(QStringLiteral("codigo_fornecedor = 1"))) << s(sent);
}

// Fixed fault: a run killed after its claim left its batch 'G' for good,
// refused by every later run. A claim whose session still holds the batch's
// lock refuses the run, naming that session; one whose session is gone is
// taken over, saying whose it was.
TEST(PaymentRun, AClaimIsTakenOverOnlyOnceItsSessionIsGone)
{
    PaymentRunFixture t;
    // The text a claim stores in SESSAO_ENVIO. The run repeats it word for word in its messages,
    // so the same variable builds both the row and the expected texts.
    const QString anterior = QStringLiteral("CAIXA em outra (processo 99), desde 13/12/2026 18:00");
    t.exec(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'G', SESSAO_ENVIO = '") + anterior
           + QStringLiteral("' WHERE SEQUENCIAL_PAGAMENTO = 1"));
    // abreLote() throws when the form does not select the batch, so this also relies on a batch in
    // status G still being selectable.
    t.abreLote();
    {
        // The lock is held by a second login, as another running program would hold it. Both the
        // lock and the login are local to this block: when it closes they are gone, and the next
        // part finds a claim without a living session.
        const auto outra =
            t.tdb.login(QStringLiteral("ZELVA"), QString::fromLatin1(test::TestDatabase::kOwnerPassword));
        // The lock's name is the table followed by the batch number, so it stands for batch 1
        // alone.
        const auto trava = outra->tryLock(QStringLiteral("ZELVA_FIN.PAGAMENTO_ELETRONICO 1"));
        ASSERT_TRUE(trava && *trava);
        t.responder.expectMessage(QStringLiteral("O lote de pagamento 1 está sendo enviado em outra sessão (")
                                  + anterior + QStringLiteral("). Nenhum arquivo foi gerado."));
        EXPECT_EQ(t.roda(testWriter()).fim, PaymentRunFixture::Abortou);
        EXPECT_TRUE(t.responder.verify()) << s(t.responder.problems());
        // A refused run leaves the other session's claim as it was; setting the status back to A
        // here would free a batch that is still being sent.
        EXPECT_EQ(t.situacao(), QStringLiteral("G"));
        EXPECT_EQ(t.arquivos(), QStringList());
    }

    // Two messages in this order: first the take-over, naming the former owner, and then the usual
    // one for the finished file.
    t.responder.expectMessage(
        QStringLiteral("O lote de pagamento 1 estava reservado por outro envio (") + anterior
        + QStringLiteral("), cuja sessão terminou sem concluí-lo: o lote foi retomado por esta sessão."));
    t.responder.expectMessage(
        gerado(t.pasta() + PaymentRunFixture::nomeDeHoje(QStringLiteral("00")) + QStringLiteral(".REM")));
    EXPECT_EQ(t.roda(testWriter()).fim, PaymentRunFixture::Retornou);
    EXPECT_TRUE(t.responder.verify()) << s(t.responder.problems());
    EXPECT_EQ(t.situacao(), QStringLiteral("E"));
    // Only the beginning is compared, because the rest of the text depends on the machine, the
    // process and the time.
    EXPECT_TRUE(
        t.text(QStringLiteral("SELECT SESSAO_ENVIO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"))
            .startsWith(QStringLiteral("ZELVA em ")));

    // A batch awaiting sending whose lock another run holds (it is about to
    // claim it) is refused all the same.
    t.exec(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A' WHERE SEQUENCIAL_PAGAMENTO = 1"));
    // The batch is selected again, because its status was changed behind the form's back.
    t.abreLote();
    const auto outra = t.tdb.login(QStringLiteral("ZELVA"), QString::fromLatin1(test::TestDatabase::kOwnerPassword));
    // This lock is not in a block of its own, so it lasts through the run below to the end of the
    // test.
    const auto trava = outra->tryLock(QStringLiteral("ZELVA_FIN.PAGAMENTO_ELETRONICO 1"));
    // No session is named here, although SESSAO_ENVIO still holds the text of the run that just
    // finished: the update above changed only SITUACAO, and a batch in status A has no claim to
    // report.
    t.responder.expectMessage(
        QStringLiteral("O lote de pagamento 1 está sendo enviado em outra sessão. Nenhum arquivo foi gerado."));
    EXPECT_EQ(t.roda(testWriter()).fim, PaymentRunFixture::Abortou);
    EXPECT_TRUE(t.responder.verify()) << s(t.responder.problems());
    EXPECT_EQ(t.situacao(), QStringLiteral("A"));
}

// Shows how the remittance number is found: one more than the number in the name of another batch
// with the same payment date, and 00 when there is none. PG011206 gives 07, and PG0112099 gives
// 100, so the number can outgrow two digits. Those names carry 0112 in every case, so it is
// DATA_PAGAMENTO that groups the files, not the day inside the name.
TEST(PaymentRun, RemittanceNameAndDirectory)
{
    struct Case {
        const char* name;
        const char* otherFile;  // NOME_ARQUIVO of another batch of the same payment date, or null
        const char* otherDate;  // that batch's payment date
        // The path of the temporary folder has no closing separator, so the suffix has to bring
        // it.
        const char* folderSuffix;  // appended to the test folder as stored
        const char* extension;
        const char* remessa;
        const char* subfolder;  // where the file lands, relative to the test folder
    } cases[] = {
        {"first file of the payment date", nullptr, "14/12/2026", "/", ".REM", "00", ""},
        {"remessa 7", "PG011206", "14/12/2026", "/", ".REM", "07", ""},
        {"remessa 100: a pure name of 9 characters", "PG0112099", "14/12/2026", "/", ".REM", "100", ""},
        {"another payment date does not count", "PG011206", "15/12/2026", "/", ".REM", "00", ""},
        {"the time of the payment date does not count", "PG011203", "14/12/2026 10:30", "/", ".REM", "04", ""},
        {"directory without its closing separator", nullptr, "14/12/2026", "/PAGTOS", ".REM", "00", "PAGTOS"},
        {"the Santander extension", nullptr, "14/12/2026", "/", ".TXT", "00", ""},
    };
    for (const Case& c : cases) {
        PaymentRunFixture t;
        // The other batch belongs to account 11 while the run sends one of account 10, so the
        // numbering counts files across accounts.
        if (c.otherFile)
            t.exec(QStringLiteral("INSERT INTO ZELVA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
                                  " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, NOME_ARQUIVO)"
                                  " VALUES (2, 1, 11, TO_DATE('%1', 'DD/MM/YYYY HH24:MI'), 'E', '%2')")
                       .arg(QString::fromUtf8(c.otherDate), QString::fromUtf8(c.otherFile)));
        const QString stored = t.dir.path() + QString::fromUtf8(c.folderSuffix);
        t.diretorio(stored);
        t.abreLote();
        PaymentWriter w = testWriter();
        w.extension = QString::fromUtf8(c.extension);
        const QString nome = PaymentRunFixture::nomeDeHoje(QString::fromUtf8(c.remessa));
        // Folder text and name are joined exactly as they stand. With /PAGTOS and no closing
        // separator, the file on 14 December is PAGTOSPG141200.REM inside the test folder, and not
        // a file in a folder called PAGTOS.
        const QString path = stored + nome + w.extension;
        t.responder.expectMessage(gerado(path));
        const auto r = t.roda(w);
        EXPECT_EQ(r.fim, PaymentRunFixture::Retornou) << c.name << ": " << s(r.erro);
        EXPECT_TRUE(t.responder.verify()) << c.name << ": " << s(t.responder.problems());
        // Looks for the exact path, since a listing of the folder would show only the names.
        EXPECT_TRUE(QFileInfo::exists(path)) << c.name << ": " << s(path) << " in " << s(t.arquivos());
        EXPECT_EQ(t.nomeArquivo(), nome) << c.name;
    }
}

// A null folder, one of blanks only and an account without a parameter row are treated alike: an
// error message, an abort and a batch that still waits.
TEST(PaymentRun, DirectoryNotSet)
{
    struct Case {
        const char* name;
        const char* setup;  // statement run before the batch is opened
    } cases[] = {
        {"empty", "UPDATE ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL"},
        {"blank", "UPDATE ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '   '"},
        {"no parameter row", "DELETE FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_CONTA_CORRENTE = 10"},
    };
    for (const Case& c : cases) {
        PaymentRunFixture t;
        t.exec(QString::fromUtf8(c.setup));
        t.abreLote();
        t.responder.expectMessage(QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"), mrOk,
                                  MessageDlgCaption(mtError));
        EXPECT_EQ(t.roda(testWriter()).fim, PaymentRunFixture::Abortou) << c.name;
        EXPECT_TRUE(t.responder.verify()) << c.name << ": " << s(t.responder.problems());
        EXPECT_EQ(t.situacao(), QStringLiteral("A")) << c.name;
    }
}

// Covers the checks made before anything is written. A failing check does not stop the others, so
// one item can give several rows; the run then shows the report, says it was cancelled and aborts.
// Title rows carry the title key and supplier, a transfer has key 0 and the destination company,
// and a problem of the sending company has 0|0.
TEST(PaymentRun, RejectionsAreLoggedReportedAndStopTheRun)
{
    struct Case {
        const char* name;
        const char* setup;    // statements separated by ';'
        // With 0 the supplier's document is not checked, so only the rule under test can add rows.
        // The cases on the company's own CNPJ use 0 as well, to show that this check does not
        // depend on the setting.
        const char* validar;  // validar_cnpj_cpf
        QStringList log;      // title key | supplier code | text, ordered by key and text
    } cases[] = {
        {"settled title", "UPDATE ZELVA_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1000",
         "1", {"1000|100|Título já está liquidado!"}},
        {"CNPJ with its punctuation and wrong digits",
         "UPDATE ZELVA_MAT.FORNECEDOR SET CNPJ_CPF = '11.222.333/0001-82' WHERE CODIGO_FORNECEDOR = 100", "1",
         {"1000|100|CNPJ 11.222.333/0001-82 está inválido!"}},
        {"CPF of a person", "UPDATE ZELVA_MAT.FORNECEDOR SET CNPJ_CPF = '111.444.777-36' WHERE CODIGO_FORNECEDOR = 101",
         "1", {"1001|101|CPF 111.444.777-36 está inválido!"}},
        {"a person's type neither F nor J is checked as a company",
         "UPDATE ZELVA_MAT.FORNECEDOR SET TIPO_PESSOA = 'X' WHERE CODIGO_FORNECEDOR = 101", "1",
         {"1001|101|CNPJ 111.444.777-35 está inválido!"}},
        {"a person's type empty is checked as a company",
         "UPDATE ZELVA_MAT.FORNECEDOR SET TIPO_PESSOA = NULL WHERE CODIGO_FORNECEDOR = 101", "1",
         {"1001|101|CNPJ 111.444.777-35 está inválido!"}},
        {"one item failing three checks gives three rows",
         "UPDATE ZELVA_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1000;"
         "UPDATE ZELVA_MAT.FORNECEDOR SET CNPJ_CPF = '11.222.333/0001-82' WHERE CODIGO_FORNECEDOR = 100;"
         "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '  ' WHERE ID_TITULO_PAGAR_MODALIDADE = 5000",
         "1",
         {"1000|100|CNPJ 11.222.333/0001-82 está inválido!", "1000|100|Modalidade de pagamento inválida ou não preenchida!",
          "1000|100|Título já está liquidado!"}},
        {"transfer without modality: title key 0 and the destination company",
         "UPDATE ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET MODALIDADE_PAGAMENTO = NULL", "1",
         {"0|2|Modalidade de pagamento inválida ou não preenchida!"}},
        {"a transfer's document is not checked",
         "UPDATE ZELVA_FIS.EMPRESA SET CNPJ = '99' WHERE CODIGO_EMPRESA = 2;"
         "UPDATE ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET MODALIDADE_PAGAMENTO = NULL", "1",
         {"0|2|Modalidade de pagamento inválida ou não preenchida!"}},
        {"a payment of 0 and a negative one", "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET VALOR = 0"
         " WHERE ID_TITULO_PAGAR_MODALIDADE = 5000;"
         "UPDATE ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET VALOR = -150", "0",
         {"0|2|O valor do pagamento deve ser maior que zero!", "1000|100|O valor do pagamento deve ser maior que zero!"}},
        // The amount is checked in the cents the file carries.
        {"a payment of 0,001 is written as 0,00", "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET VALOR = 0.001"
         " WHERE ID_TITULO_PAGAR_MODALIDADE = 5000", "0", {"1000|100|O valor do pagamento deve ser maior que zero!"}},
        // Every writer's header carries the company's CNPJ, and the bank
        // refuses a wrong one, whatever validar_cnpj_cpf says.
        {"the company's CNPJ with wrong digits",
         "UPDATE ZELVA_FIS.EMPRESA SET CNPJ = '12.345.678/0001-96' WHERE CODIGO_EMPRESA = 1", "0",
         {"0|0|O CNPJ da empresa 12.345.678/0001-96 está inválido no cadastro da empresa!"}},
        // Bar codes and lines are checked by their FEBRABAN digits.
        {"a boleto bar code with a wrong general digit",
         "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BARRA = '34192123400001234561091234567890123456789013'"
         " WHERE ID_TITULO_PAGAR_MODALIDADE = 5000", "0",
         {"1000|100|O código de barras 34192123400001234561091234567890123456789013 não confere com os seus dígitos "
          "verificadores (FEBRABAN)!"}},
        {"a digitable line with a wrong field digit",
         "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET LINHA_DIGITAVEL = '74591090320000174091910456781003616720000050000'"
         " WHERE ID_TITULO_PAGAR_MODALIDADE = 5000", "0",
         {"1000|100|A linha digitável 74591090320000174091910456781003616720000050000 não confere com os seus dígitos "
          "verificadores (FEBRABAN)!"}},
        {"a collection code with a wrong general digit",
         "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BARRA = '85800000012345601792023612150000000000000001'"
         " WHERE ID_TITULO_PAGAR_MODALIDADE = 5000", "0",
         {"1000|100|O código de barras 85800000012345601792023612150000000000000001 não confere com os seus dígitos "
          "verificadores (FEBRABAN)!"}},
        {"the company without its CNPJ", "UPDATE ZELVA_FIS.EMPRESA SET CNPJ = NULL WHERE CODIGO_EMPRESA = 1", "0",
         {"0|0|O CNPJ da empresa não está preenchido no cadastro da empresa!"}},
        {"rows of an earlier run refuse a clean batch",
         "INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO)"
         " VALUES (999, 555, 'De outro lote')", "0", {"999|555|De outro lote"}},
    };
    // The last case has nothing wrong in its own batch: a row already in the log table is enough
    // to refuse it, because testWriter() does not ask for the log to be emptied first.
    for (const Case& c : cases) {
        PaymentRunFixture t;
        // Each part runs as one statement. A setup therefore must not end in a semicolon, which
        // would leave an empty statement, nor contain one inside a text.
        for (const QString& statement : QString::fromUtf8(c.setup).split(u';'))
            t.exec(statement);
        t.exec(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = %1").arg(QString::fromUtf8(c.validar)));
        t.abreLote();
        // Declared before the expectation because the action keeps a reference to it and fills it
        // during the run.
        Relatorio relatorio;
        // The report comes first and the cancel message after it, and the script lists them in
        // that order.
        t.responder.expectForm(QStringLiteral("F_Preview"), lerRelatorio(relatorio));
        t.responder.expectMessage(kCancelado, mrOk, MessageDlgCaption(mtInformation));
        const auto r = t.roda(testWriter());
        EXPECT_EQ(r.fim, PaymentRunFixture::Abortou) << c.name << ": " << s(r.erro);
        EXPECT_TRUE(t.responder.verify()) << c.name << ": " << s(t.responder.problems());
        EXPECT_EQ(t.log(), c.log) << c.name << ": " << s(t.log());
        // The report may print its lines in an order other than the one log() sorts by, so both
        // lists are sorted before they are compared.
        QStringList impressas = relatorio.linhas;
        impressas.sort();
        QStringList esperadas = c.log;
        esperadas.sort();
        EXPECT_EQ(impressas, esperadas) << c.name << ": " << s(relatorio.linhas);
        EXPECT_EQ(relatorio.cabecalho,
                  (QStringList{QStringLiteral("Empresa: Comércio Zelva Ltda"), QStringLiteral("Data Pagamento: 14/12/2026"),
                               QStringLiteral("Número Pagamento: 1")}))
            << c.name << ": " << s(relatorio.cabecalho);
        EXPECT_TRUE(t.arquivos().isEmpty()) << c.name << ": " << s(t.arquivos());
        EXPECT_EQ(t.situacao(), QStringLiteral("A")) << c.name;
        // The name is written only when the batch is marked as sent, so a refused batch still has
        // none.
        EXPECT_EQ(t.nomeArquivo(), QStringLiteral("<nulo>")) << c.name;
    }
}

// The settled titles are looked up once for the whole batch: a title that
// several items pay is refused for each of them, its unsettled neighbours
// for none.
TEST(PaymentRun, SettledTitleIsRefusedForEveryItemPayingIt)
{
    // A second item, 7003, is added for title 1000, which item 7001 already pays.
    PaymentRunFixture t;
    t.exec(QStringLiteral(
        "INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,"
        " SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (7003, 1, 1000, 5000)"));
    t.exec(
        QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1000"));
    // The document check is turned off, so the log can hold only what the settled title causes.
    t.exec(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = 0"));
    t.abreLote();
    t.responder.expectForm(QStringLiteral("F_Preview"), [](QDialog&) { return mrOk; });
    t.responder.expectMessage(kCancelado, mrOk, MessageDlgCaption(mtInformation));
    EXPECT_EQ(t.roda(testWriter()).fim, PaymentRunFixture::Abortou);
    EXPECT_TRUE(t.responder.verify()) << s(t.responder.problems());
    // Two equal rows, one for each item, and none for title 1001 or for the transfer.
    EXPECT_EQ(t.log(), (QStringList{QStringLiteral("1000|100|Título já está liquidado!"),
                                    QStringLiteral("1000|100|Título já está liquidado!")}))
        << s(t.log());
}

// An exception from the report, such as a missing printer, must not replace the result of the
// checks: the run still shows the cancel message and ends in Abortou, not in Falhou.
TEST(PaymentRun, ReportThatFailsStillCancels)
{
    PaymentRunFixture t;
    t.exec(QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1000"));
    t.abreLote();
    // The return type is written out because the body only throws. Without it the lambda would
    // return void and would not fit an action that returns a modal result.
    t.responder.expectForm(QStringLiteral("F_Preview"), [](QDialog&) -> TModalResult {
        throw Exception(QStringLiteral("Impressora indisponível"));
    });
    t.responder.expectMessage(kCancelado);
    EXPECT_EQ(t.roda(testWriter()).fim, PaymentRunFixture::Abortou);
    EXPECT_TRUE(t.responder.verify()) << s(t.responder.problems());
    EXPECT_TRUE(t.arquivos().isEmpty()) << s(t.arquivos());
    EXPECT_EQ(t.situacao(), QStringLiteral("A"));
}

TEST(PaymentRun, EachRejectionIsCommittedOnItsOwn)
{
    // Another session sees only what was committed: the rows outlive the
    // abort, and a transaction the caller left open does not hold them.
    struct Case {
        const char* name;
        // When true, a transaction is opened after the batch is selected and is still open when
        // the run logs its rejections.
        bool callerTransaction;
    } cases[] = {
        {"no transaction open", false},
        {"the caller's transaction open", true},
    };
    for (const Case& c : cases) {
        PaymentRunFixture t;
        // No WHERE, so both titles are settled and two rejections are expected; the transfer pays
        // no title and adds none.
        t.exec(QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE"));
        t.abreLote();
        if (c.callerTransaction)
            t.database.StartTransaction();
        t.responder.expectForm(QStringLiteral("F_Preview")).expectMessage(kCancelado);
        EXPECT_EQ(t.roda(testWriter()).fim, PaymentRunFixture::Abortou) << c.name;
        // The rollback discards whatever the caller's transaction still holds. If the rejections
        // had been part of it, the count below would be 0.
        if (t.database.InTransaction())
            t.database.Rollback();
        // The count is made through a separate login, since the session that wrote the rows would
        // see them even before a commit.
        auto other = t.tdb.login(QStringLiteral("ZELVA"), QString::fromLatin1(test::TestDatabase::kOwnerPassword));
        TDatabase otherDatabase(QStringLiteral("Outra_Base"));
        otherDatabase.SetHandle(other.get());
        TQuery q(otherDatabase);
        q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"));
        q.Open();
        // One row for each settled title, present whether or not the caller had a transaction
        // open.
        EXPECT_EQ(q.Fields(0).AsInteger(), 2) << c.name;
        q.Close();
        otherDatabase.SetHandle(nullptr);
    }
}

// The counterpart of the rejections: here the same data or settings must let the batch through to
// a written file. A null validar_cnpj_cpf acts like 0, and punctuation in a right document does no
// harm. SELECT 1 FROM DUAL is there only because exec() needs a statement; it changes nothing.
TEST(PaymentRun, ChecksThatLetItemsPass)
{
    struct Case {
        const char* name;
        const char* setup;
        const char* validar;  // SQL value of validar_cnpj_cpf
    } cases[] = {
        {"validar_cnpj_cpf 0: a wrong CNPJ passes",
         "UPDATE ZELVA_MAT.FORNECEDOR SET CNPJ_CPF = '11.222.333/0001-82' WHERE CODIGO_FORNECEDOR = 100", "0"},
        {"validar_cnpj_cpf empty: a wrong CNPJ passes",
         "UPDATE ZELVA_MAT.FORNECEDOR SET CNPJ_CPF = '11.222.333/0001-82' WHERE CODIGO_FORNECEDOR = 100", "NULL"},
        {"validar_cnpj_cpf 1 and right documents with punctuation", "SELECT 1 FROM DUAL", "1"},
        {"an unsettled title passes", "UPDATE ZELVA_FIN.TITULO_PAGAR SET DATA_BAIXA = NULL", "1"},
    };
    for (const Case& c : cases) {
        PaymentRunFixture t;
        t.exec(QString::fromUtf8(c.setup));
        // The value goes into the statement without quotes, so the text NULL becomes an SQL null
        // and not a word.
        t.exec(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = %1").arg(QString::fromUtf8(c.validar)));
        t.abreLote();
        const PaymentWriter w = testWriter();
        t.responder.expectMessage(gerado(t.pasta() + PaymentRunFixture::nomeDeHoje(QStringLiteral("00")) + QStringLiteral(".REM")));
        const auto r = t.roda(w);
        EXPECT_EQ(r.fim, PaymentRunFixture::Retornou) << c.name << ": " << s(r.erro);
        EXPECT_TRUE(t.responder.verify()) << c.name << ": " << s(t.responder.problems());
        EXPECT_TRUE(t.log().isEmpty()) << c.name << ": " << s(t.log());
        EXPECT_EQ(t.situacao(), QStringLiteral("E")) << c.name;
    }
}

// Tries the members of PaymentWriter that change the checks, one at a time. checkTitleItem runs
// for titles 1000 and 1001 only, while checkEveryItem also sees the transfer, logged as 0|2. A
// null FINALIDADE_DOC refuses an item only when refusesEmptyFinalidadeDoc is set.
TEST(PaymentRun, WriterChecksAndItsDescription)
{
    struct Case {
        const char* name;
        // Applied to a finished testWriter(), so a case states only what differs from it.
        std::function<void(PaymentWriter&)> describe;
        const char* setup;
        QStringList log;  // empty: the file is written
    } cases[] = {
        {"title check runs for title items only",
         [](PaymentWriter& w) { w.checkTitleItem = [](PaymentRunContext& ctx) { ctx.Rejeita(QStringLiteral("só título")); }; },
         "SELECT 1 FROM DUAL", {"1000|100|só título", "1001|101|só título"}},
        {"every-row check sees the transfer too",
         [](PaymentWriter& w) { w.checkEveryItem = [](PaymentRunContext& ctx) { ctx.Rejeita(QStringLiteral("todos")); }; },
         "SELECT 1 FROM DUAL", {"0|2|todos", "1000|100|todos", "1001|101|todos"}},
        {"Banco Real's missing-modality text",
         [](PaymentWriter& w) { w.missingModalityText = QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"); },
         "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 5001",
         {"1001|101|Modalidade/Lançamento de pagamento inválida ou não preenchida!"}},
        {"CNAB 240: an item without FINALIDADE_DOC is refused",
         [](PaymentWriter& w) { w.refusesEmptyFinalidadeDoc = true; },
         "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 5000",
         {"1000|100|Finalidade do pagamento (FINALIDADE_DOC) não preenchida: o item ficaria fora do arquivo!"}},
        {"CNAB 240: a transfer without FINALIDADE_DOC is refused",
         [](PaymentWriter& w) { w.refusesEmptyFinalidadeDoc = true; },
         "UPDATE ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET FINALIDADE_DOC = NULL",
         {"0|2|Finalidade do pagamento (FINALIDADE_DOC) não preenchida: o item ficaria fora do arquivo!"}},
        {"other layouts need no FINALIDADE_DOC", [](PaymentWriter&) {},
         "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = NULL", {}},
        {"Banco Real and Unibanco empty the log of earlier runs first",
         [](PaymentWriter& w) { w.emptiesLogFirst = true; },
         "INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO)"
         " VALUES (999, 555, 'De outro lote')",
         {}},
    };
    for (const Case& c : cases) {
        PaymentRunFixture t;
        t.exec(QString::fromUtf8(c.setup));
        t.abreLote();
        PaymentWriter w = testWriter();
        c.describe(w);
        // The expected log decides the whole outcome: when it is empty, the file is written and
        // the status becomes E; otherwise the report and the cancel message appear and the batch
        // stays at A.
        if (c.log.isEmpty())
            t.responder.expectMessage(gerado(t.pasta() + PaymentRunFixture::nomeDeHoje(QStringLiteral("00")) + QStringLiteral(".REM")));
        else
            t.responder.expectForm(QStringLiteral("F_Preview")).expectMessage(kCancelado);
        const auto r = t.roda(w);
        EXPECT_EQ(r.fim, c.log.isEmpty() ? PaymentRunFixture::Retornou : PaymentRunFixture::Abortou)
            << c.name << ": " << s(r.erro);
        EXPECT_TRUE(t.responder.verify()) << c.name << ": " << s(t.responder.problems());
        // In the case with emptiesLogFirst the setup inserts a row for title 999. An empty log
        // afterwards shows that the run deleted it, and that it therefore no longer refuses the
        // batch.
        EXPECT_EQ(t.log(), c.log) << c.name << ": " << s(t.log());
        EXPECT_EQ(t.situacao(), c.log.isEmpty() ? QStringLiteral("E") : QStringLiteral("A")) << c.name;
    }
}

// Covers the loop that asks for another name while the chosen file exists. The file is created
// with its name in capitals, but the message and NOME_ARQUIVO keep the name as picked, so
// lote1.txt becomes LOTE1.TXT on disk and lote1 in the batch.
TEST(PaymentRun, ExistingFile)
{
    // Today's name with its extension, which the run proposes when no other batch has a file for
    // the payment date.
    const QString proposto = PaymentRunFixture::nomeDeHoje(QStringLiteral("00")) + QStringLiteral(".REM");
    struct Case {
        const char* name;
        QStringList existing;     // files already in the folder
        QStringList choices;      // the names picked, in the order the dialog is opened; "" cancels
        const char* written;      // the file the run creates, "" for none
        const char* nomeArquivo;  // NOME_ARQUIVO afterwards
        bool bare = false;        // the names are typed without a folder
    } cases[] = {
        {"another name is picked: created upper-cased, stored as picked", {proposto}, {"lote1.txt"}, "LOTE1.TXT", "lote1"},
        {"a name without extension gets the dialog's", {proposto}, {"lote1"}, "LOTE1.REM", "lote1"},
        {"the name of the last extension only is cut", {proposto}, {"lote.1.txt"}, "LOTE.1.TXT", "lote.1"},
        {"cancel: nothing written, nothing overwritten", {proposto}, {""}, "", "<nulo>"},
        // The bank's program takes the files from the remittance folder.
        {"a bare name typed goes to the remittance folder", {proposto}, {"lote3.txt"}, "LOTE3.TXT", "lote3", true},
        // the test runs on the path really created: lote1.txt would become LOTE1.TXT
        {"a pick whose upper-cased file exists is asked again", {proposto, "LOTE1.TXT"}, {"lote1.txt", "lote2.txt"},
         "LOTE2.TXT", "lote2"},
        {"a file differing only in case from the proposal is not the same file", {proposto.toLower()}, {}, "",
         "<proposto>"},
    };
    for (const Case& c : cases) {
        PaymentRunFixture t;
        for (const QString& name : c.existing)
            t.criaArquivo(name, "antigo");
        t.abreLote();
        // Holds the path the run is working with at each step: the proposal at first, then the
        // name picked last.
        QString shown = t.pasta() + proposto;
        // Each pick answers one warning about the current path. With lote1.txt and then lote2.txt,
        // the first warning names the proposal, the second names lote1.txt because LOTE1.TXT
        // exists, and lote2.txt is free.
        for (const QString& choice : c.choices) {
            t.responder.expectMessage(existe(shown), mrOk, MessageDlgCaption(mtWarning));
            // An empty pick becomes nullopt, which closes the dialog as a cancel. For a bare name
            // the folder is left out of the answer.
            t.responder.expectFileDialog(shown, choice.isEmpty() ? std::nullopt
                                                                 : std::optional<QString>((c.bare ? QString() : t.pasta())
                                                                                          + choice));
            // The folder is added even when the name was typed bare, because the run puts such a
            // file in the remittance folder. A name without a suffix gets .REM, so lote1 is shown
            // as lote1.REM.
            shown = t.pasta() + choice + (QFileInfo(choice).suffix().isEmpty() ? QStringLiteral(".REM") : QString());
        }
        // Only an empty last pick cancels. A case without picks never opens the dialog and writes
        // the proposal.
        const bool cancels = !c.choices.isEmpty() && c.choices.last().isEmpty();
        if (!cancels)
            t.responder.expectMessage(gerado(shown));  // the name as built, not upper-cased
        const auto r = t.roda(testWriter());
        EXPECT_EQ(r.fim, cancels ? PaymentRunFixture::Abortou : PaymentRunFixture::Retornou) << c.name << ": " << s(r.erro);
        EXPECT_TRUE(t.responder.verify()) << c.name << ": " << s(t.responder.problems());
        // Existing files must keep their bytes in every case, including the cancelled one.
        for (const QString& name : c.existing)
            EXPECT_EQ(t.conteudo(name), QByteArray("antigo")) << c.name << ": " << s(name);
        // The folder should hold the old files plus at most one new one: the name in the table, or
        // the proposal when the table gives none and nothing was cancelled. The last case expects
        // two names that differ only in case, so it needs a file system that tells them apart.
        QStringList expected = c.existing;
        const QString written = QString::fromUtf8(c.written);
        if (!written.isEmpty())
            expected << written;
        else if (!cancels)
            expected << proposto;
        expected.sort();
        EXPECT_EQ(t.arquivos(), expected) << c.name << ": " << s(t.arquivos());
        // The proposal depends on the day, so the table uses a marker for it, replaced here by
        // today's name without an extension.
        const QString nome = QString::fromUtf8(c.nomeArquivo) == QStringLiteral("<proposto>")
                                 ? PaymentRunFixture::nomeDeHoje(QStringLiteral("00"))
                                 : QString::fromUtf8(c.nomeArquivo);
        EXPECT_EQ(t.nomeArquivo(), nome) << c.name;
        EXPECT_EQ(t.situacao(), cancels ? QStringLiteral("A") : QStringLiteral("E")) << c.name;
    }
}

// A file that fails the check after writing is not an exception for the caller: the run shows what
// is wrong and returns normally. What tells it from a success is the state left behind, with no
// file, status A, no stored name and the counter still at 5.
TEST(PaymentRun, FailedCheckLeavesTheBatchUnmarked)
{
    PaymentRunFixture t;
    t.abreLote();
    const QString nome = PaymentRunFixture::nomeDeHoje(QStringLiteral("00")) + QStringLiteral(".REM");
    const QString path = t.pasta() + nome;
    // The missing trailer brings two messages, one for the trailer itself and one for the count
    // that no longer agrees.
    t.responder
        .expectMessage(QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!"),
                       mrOk, MessageDlgCaption(mtInformation))
        .expectMessage(QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a "
                                      "quantidade gerada!"));
    test::TestWriterFaults semTrailer;
    // The writer still counts the trailer it leaves out, which is what makes the file and the
    // counters disagree.
    semTrailer.dropTrailer = true;
    EXPECT_EQ(t.roda(testWriter(semTrailer)).fim, PaymentRunFixture::Retornou);
    EXPECT_TRUE(t.responder.verify()) << s(t.responder.problems());
    EXPECT_TRUE(t.arquivos().isEmpty()) << "a file that failed its check never exists: " << s(t.arquivos());
    EXPECT_EQ(t.situacao(), QStringLiteral("A"));
    EXPECT_EQ(t.nomeArquivo(), QStringLiteral("<nulo>"));
    EXPECT_EQ(t.text(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"
                                    " WHERE SEQUENCIAL_CONTA_CORRENTE = 10")),
              QStringLiteral("5"));

    // The next attempt proposes the same name, finds nothing in its way and
    // writes the file whole.
    ScriptedResponder again;
    // A second responder takes over for the new attempt, since the first has already been
    // verified. It is declared after the fixture and so goes away before the fixture's own scope
    // does.
    DialogResponderScope scope(again);
    again.expectMessage(gerado(path));
    // The batch is not selected again: after a failed check the form can be used for another run
    // as it is.
    EXPECT_EQ(t.roda(testWriter()).fim, PaymentRunFixture::Retornou);
    EXPECT_TRUE(again.verify()) << s(again.problems());
    EXPECT_EQ(t.arquivos(), QStringList{nome});
    EXPECT_EQ(t.situacao(), QStringLiteral("E"));
}

// Makes the database refuse the last step of the marking and checks that the earlier steps are
// undone with it.
TEST(PaymentRun, MarkingIsAllOrNothing)
{
    // The third update fails: the counter and the name written before it go
    // back, the batch stays unsent, and the file, which takes its name only
    // with the marking, is not there.
    PaymentRunFixture t;
    // The trigger fires only when the status becomes E, so the change to G that claims the batch
    // still passes. The table name is quoted because here the dot is part of a single name. ASSERT
    // makes sure the trigger exists, as without it the run would simply succeed.
    ASSERT_EQ(sqlite3_exec(t.tdb.connection().handle(),
                           "CREATE TRIGGER RECUSA_SITUACAO BEFORE UPDATE OF SITUACAO ON \"ZELVA_FIN.PAGAMENTO_ELETRONICO\""
                           " WHEN NEW.SITUACAO = 'E' BEGIN SELECT RAISE(ABORT, 'situação recusada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    t.abreLote();
    const auto r = t.roda(testWriter());
    // A database error is neither a rejection nor an abort: it reaches the caller with its own
    // text, and no message is expected from the run.
    EXPECT_EQ(r.fim, PaymentRunFixture::Falhou);
    EXPECT_TRUE(r.erro.contains(QStringLiteral("situação recusada"))) << s(r.erro);
    EXPECT_TRUE(t.responder.verify()) << s(t.responder.problems());
    // The claim is given back as well, so the batch waits at A and can be sent again.
    EXPECT_EQ(t.situacao(), QStringLiteral("A"));
    EXPECT_EQ(t.nomeArquivo(), QStringLiteral("<nulo>"));
    EXPECT_EQ(t.text(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"
                                    " WHERE SEQUENCIAL_CONTA_CORRENTE = 10")),
              QStringLiteral("5"));
    EXPECT_TRUE(t.arquivos().isEmpty()) << s(t.arquivos());
}

// A conversion error inside the writer ends like a rejected item: one row in the log, the report,
// the cancel message and an abort, with no partial file in the folder.
TEST(PaymentRun, FailurePartWayLeavesNoRemittanceFile)
{
    struct Case {
        const char* name;
        // With 0 the first item, D7001, is current when the error is raised. With 2 both titles
        // are already written and the error falls on the transfer T8001, logged as 0|2.
        int throwAfterDetails;
        const char* log;
    } cases[] = {
        {"before any detail", 0, "1000|100|Item D7001 do título NF 123/1: 'x' não é um valor válido"},
        {"after two details", 2, "0|2|Item T8001 da transferência /: 'x' não é um valor válido"},
    };
    for (const Case& c : cases) {
        PaymentRunFixture t;
        t.abreLote();
        test::TestWriterFaults faults;
        faults.throwAfterDetails = c.throwAfterDetails;
        // A value an item's field cannot give refuses the run as a rejected
        // item does, naming the item being written.
        t.responder.expectForm(QStringLiteral("F_Preview")).expectMessage(kCancelado);
        const auto r = t.roda(testWriter(faults));
        EXPECT_EQ(r.fim, PaymentRunFixture::Abortou) << c.name << ": " << s(r.erro);
        // Exactly one row: the error ends the writing, so no later item is reached.
        EXPECT_EQ(t.log(), QStringList{QString::fromUtf8(c.log)}) << c.name << ": " << s(t.log());
        EXPECT_TRUE(t.responder.verify()) << c.name << ": " << s(t.responder.problems());
        EXPECT_TRUE(t.arquivos().isEmpty()) << c.name << ": " << s(t.arquivos());
        EXPECT_EQ(t.situacao(), QStringLiteral("A")) << c.name;
    }
}

// A batch without items ends in a normal return with no new file and status A. The kinds of writer
// differ only in how far they go before that: NothingAtAll stops before the name matters, while
// NamesOnly still settles the name.
TEST(PaymentRun, EmptyBatch)
{
    struct Case {
        const char* name;
        PaymentWriter::EmptyBatch emptyBatch;
        // For NothingAtAll the existing file causes no warning, which shows that the name is not
        // even tested.
        bool proposalExists;
        bool written;
    } cases[] = {
        {"Pagfor and Safra: nothing at all", PaymentWriter::NothingAtAll, true, false},
        {"Citibank and Unibanco: named, then nothing", PaymentWriter::NamesOnly, false, false},
        {"Citibank and Unibanco: the existing-file loop still runs", PaymentWriter::NamesOnly, true, false},
        // A file of no payments would be sent and the batch marked: refused
        // in the validation pass instead (RejectionsAreLoggedReportedAndStopTheRun).
    };
    for (const Case& c : cases) {
        PaymentRunFixture t;
        // Titles and transfers are kept in two tables, and both must be emptied for the batch to
        // have no items.
        t.exec(QStringLiteral("DELETE FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO"));
        t.exec(QStringLiteral("DELETE FROM ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA"));
        const QString nome = PaymentRunFixture::nomeDeHoje(QStringLiteral("00")) + QStringLiteral(".REM");
        if (c.proposalExists)
            t.criaArquivo(nome, "antigo");
        t.abreLote();
        PaymentWriter w = testWriter();
        w.emptyBatch = c.emptyBatch;
        // The user is asked for another name and picks outro.rem, yet that file is not created
        // either.
        if (c.proposalExists && c.emptyBatch == PaymentWriter::NamesOnly)
            t.responder.expectMessage(existe(t.pasta() + nome))
                .expectFileDialog(t.pasta() + nome, t.pasta() + QStringLiteral("outro.rem"));
        if (c.written)
            t.responder.expectMessage(gerado(t.pasta() + nome));
        const auto r = t.roda(w);
        EXPECT_EQ(r.fim, PaymentRunFixture::Retornou) << c.name << ": " << s(r.erro);
        EXPECT_TRUE(t.responder.verify()) << c.name << ": " << s(t.responder.problems());
        EXPECT_EQ(t.arquivos(), c.proposalExists || c.written ? QStringList{nome} : QStringList{})
            << c.name << ": " << s(t.arquivos());
        if (c.written) {
            EXPECT_EQ(t.conteudo(nome).count('\n'), 2) << c.name;
        }
        EXPECT_EQ(t.situacao(), c.written ? QStringLiteral("E") : QStringLiteral("A")) << c.name;
    }
}

// Sends two batches one after the other through the same form and dialog.
TEST(PaymentRun, ReusedDialogCountsEachRunAlone)
{
    // The host may keep one dialog for several sendings; writers add to the
    // counters, so a second run would otherwise compare two runs' counts.
    PaymentRunFixture t;
    t.exec(QStringLiteral("INSERT INTO ZELVA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
                          " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, TIPO)"
                          " VALUES (2, 1, 11, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'A', 'E')"));
    // Item 7002 moves to batch 2, which leaves the first batch with two items, 7001 and the
    // transfer, and the second with one. If the counters were kept, the second run would stand at
    // three details for a file that holds one.
    t.exec(QStringLiteral("UPDATE ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO SET SEQUENCIAL_PAGAMENTO = 2 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 7002"));
    // Both batches have the same payment date, so the first file takes number 00 and the second
    // 01. The two messages are scripted in advance and must come in this order.
    t.responder.expectMessage(gerado(t.pasta() + PaymentRunFixture::nomeDeHoje(QStringLiteral("00")) + QStringLiteral(".REM")))
        .expectMessage(gerado(t.pasta() + PaymentRunFixture::nomeDeHoje(QStringLiteral("01")) + QStringLiteral(".REM")));
    for (int lote : {1, 2}) {
        t.abreLote(lote);
        const auto r = t.roda(testWriter());
        EXPECT_EQ(r.fim, PaymentRunFixture::Retornou) << "lote " << lote << ": " << s(r.erro);
        EXPECT_EQ(t.situacao(lote), QStringLiteral("E")) << "lote " << lote;
    }
    // Verified once after both runs, because the script covers the two together.
    EXPECT_TRUE(t.responder.verify()) << s(t.responder.problems());
}

}  // namespace
}  // namespace zelva
