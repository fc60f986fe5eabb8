#include "boletos/generation/U_EdocImpressaoBoleto.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "boletos/checks/HomologacaoBoleto.h"
#include "boletos/generation/GerenciadorEdoc.h"
#include "boletos/generation/SelecaoBoletos.h"
#include "boletos/layouts/zbBoletoImpressao.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/core/WholeFile.h"
#include "platform/database/Database.h"
#include "platform/office/PdfMerge.h"
#include "platform/shell/FileOpener.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

using namespace zelva;
using namespace zelva::boletos;
using zelva::test::EnvScope;

namespace {

// A fiscal-document manager that is open, with the tabs it is told, and
// keeps its log.
class GerenciadorFalso : public TGerenciadorEdoc {
public:
    explicit GerenciadorFalso(TGerenciadorEdoc*& global) : m_global(global) { m_global = this; }
    ~GerenciadorFalso() override { m_global = nullptr; }
    bool Showing() const override { return true; }
    bool TabSheetNFeVisivel() const override { return nfe; }
    bool TabSheetNFSeVisivel() const override { return false; }
    void exibirLog(const QString& texto, const QColor&) override { log << texto; }
    bool nfe = false;
    QStringList log;

private:
    TGerenciadorEdoc*& m_global;
};

class GeracaoBoleto : public ::testing::Test {
protected:
    explicit GeracaoBoleto(const QString& script = QString())
        : tdb(script, true), pastaPdf("ZELVA_BOLETOS_PASTA_PDF", QDir(pasta.path()).filePath(QStringLiteral("boletos")).toUtf8())
    {
        database.SetHandle(&tdb.connection());
    }
    ~GeracaoBoleto() override { EXPECT_TRUE(dialogos.verify()) << dialogos.problems().toStdString(); }

    // GerarBoleto of origin "M" on the titles, as the receivables call it
    // from a title's boleto dialog (Imprimir 0: the merged file opens).
    bool gera(const QList<int>& titulos, const QString& operacao = QStringLiteral("I"), bool regerar = false,
              bool enviar = true)
    {
        LimpaClausulaIn(kChaveTitulosBoleto);
        for (const int t : titulos)
            InsereClausulaIn(kChaveTitulosBoleto, QVariant(double(t)));
        TF_eDocImpressaoBoleto form;
        form.Imprimir = imprimir;
        form.ImpressaoBoletoPelaTelaTituloReceber = emLote;
        form.EnviaBoletoApenasSeNaoExistir = apenasSeNaoExistir;
        const bool ok = form.GerarBoleto(QStringLiteral("M"), operacao, 0, Date(), QStringLiteral("Pedido do cliente"),
                                         regerar, enviar, false);
        juntado = form.ArquivoJuntado;
        return ok;
    }

    QString valor(const QString& sql) { return tdb.value(sql); }

    QTemporaryDir pasta;
    test::TestDatabase tdb;
    EnvScope pastaPdf;
    TDatabase database;
    ScriptedResponder dialogos;
    DialogResponderScope escopoDialogos{dialogos};
    RecordingFileOpener abertos;
    FileOpenerScope escopoAbertos{abertos};
    RecordingFilePrinter impressos;
    FilePrinterScope escopoImpressos{impressos};
    int imprimir = 0;
    bool emLote = false;
    int apenasSeNaoExistir = 0;
    QString juntado;
};

// Two titles: each numbered, recorded with its PDF and lines, its line on
// the title, its notice queued to both financial addresses; one merged
// file with a page each, opened. Run again, nothing is numbered or
// recorded, and the recorded PDFs are merged again.
TEST_F(GeracaoBoleto, NumbersRecordsNotifiesAndMerges)
{
    ASSERT_TRUE(gera({9001, 9002}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER IN (9001, 9002)"),
              QStringLiteral("2"));
    EXPECT_EQ(valor("SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9001"),
              QStringLiteral("1"));
    EXPECT_EQ(valor("SELECT LINHA_DIGITAVEL_BOLETO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9001"),
              QStringLiteral("23791.23405 90000.000001 01007.801101 6 16920000245080"));
    EXPECT_EQ(valor("SELECT ORIGEM || '|' || VALOR_BOLETO || '|' || JUSTIFICATIVA || '|' || LINHA_INSTRUCAO_1 || '|'"
                    " || LINHA_INSTRUCAO_2 FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 9001"),
              QStringLiteral("M|2450.8|Pedido do cliente|Multa de 2,00% após o vencimento.|Sujeito a Protesto após 5 "
                             "dias do Vencimento."));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO WHERE TABELA = 'ZELVA_FIN.TITULO_RECEBER'"
                    " AND DESTINATARIO = 'financeiro@boacarne.com.br;contas.pagar@boacarne.com.br'"),
              QStringLiteral("2"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO_ANEXO"), QStringLiteral("2"));
    ASSERT_EQ(abertos.opened, QStringList{juntado});
    EXPECT_TRUE(juntado.endsWith(QLatin1String("/Merge.pdf")));
    EXPECT_EQ(PdfPageCount(juntado), 2);
    EXPECT_EQ(QFile::permissions(juntado) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    const QString primeiro = valor("SELECT MAX(ID_TITULO_RECEBER_BOLETO) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO");
    ASSERT_TRUE(gera({9001, 9002}));
    EXPECT_EQ(valor("SELECT MAX(ID_TITULO_RECEBER_BOLETO) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO"), primeiro);
    EXPECT_EQ(valor("SELECT NUMERO_BOLETO FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 237"), QStringLiteral("1"));
    EXPECT_EQ(abertos.opened.size(), 2);
    EXPECT_EQ(PdfPageCount(juntado), 2);
    EXPECT_TRUE(impressos.printed.isEmpty());
}

namespace {

// The text of each page of a PDF as pdftotext reads it.
QStringList textoDasPaginas(const QString& pdftotext, const QString& pdf)
{
    QProcess leitor;
    leitor.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!leitor.waitForFinished() || leitor.exitCode() != 0)
        return {QStringLiteral("pdftotext failed on ") + pdf};
    QStringList paginas = QString::fromUtf8(leitor.readAllStandardOutput()).split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

}  // namespace

// The merged file, drawn slip by slip as the run draws them, reads page for
// page as the recorded slips merged file by file; and so does the merged
// file of a run that mixes a slip drawn anew with a recorded one, which
// merges the files.
TEST_F(GeracaoBoleto, TheMergedFileReadsAsTheSlipsMerged)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(gera({9001, 9002}));
    const QStringList desenhado = textoDasPaginas(pdftotext, juntado);

    TF_eDocImpressaoBoleto form;
    const QStringList gravados{form.carregarBoleto(9001), form.carregarBoleto(9002)};
    const QString referencia = QDir(pasta.path()).filePath(QStringLiteral("referencia.pdf"));
    MergePdfFiles(gravados, referencia);
    for (const QString& gravado : gravados)
        DescartaBoletoPDF(gravado);
    ASSERT_EQ(desenhado.size(), 2);
    EXPECT_EQ(desenhado, textoDasPaginas(pdftotext, referencia));
    for (const int titulo : {9001, 9002}) {
        const QString linha = valor(QStringLiteral("SELECT LINHA_DIGITAVEL_BOLETO FROM ZELVA_FIN.TITULO_RECEBER"
                                                   " WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                                        .arg(titulo));
        EXPECT_TRUE(desenhado[titulo - 9001].contains(linha)) << titulo;
    }

    TQuery apaga;
    apaga.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 9001"));
    apaga.ExecSQL();
    ASSERT_TRUE(gera({9001, 9002}));
    EXPECT_EQ(textoDasPaginas(pdftotext, juntado), desenhado);
}

namespace {

// What the run asks of the disk and of the desktop, in order: each file it
// syncs with the notices recorded by then ("Tit… 0"), each folder ("pasta"),
// each file system ("disco"), the file it opens with SQLite's safety level
// then ("aberto Merge.pdf 2").
struct Passos {
    static Passos*& atual()
    {
        static Passos* passos = nullptr;
        return passos;
    }
    // "(temporário)" for a file still under no name of its own.
    static QString nome(int fd)
    {
        const QString alvo = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        const QString nome = QFileInfo(alvo).fileName();
        return alvo.endsWith(QLatin1String("(deleted)")) || nome.startsWith(u'.') ? QStringLiteral("(temporário)")
                                                                                  : nome;
    }
    static int arquivo(int fd)
    {
        Passos& p = *atual();
        p.vistos << nome(fd) + u' '
                        + p.tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO"
                                                     " WHERE TABELA = 'ZELVA_FIN.TITULO_RECEBER' AND DESTINATARIO ="
                                                     " 'financeiro@boacarne.com.br;contas.pagar@boacarne.com.br'"));
        return 0;
    }
    static int pasta(int)
    {
        atual()->vistos << QStringLiteral("pasta");
        return 0;
    }
    static int disco(int)
    {
        atual()->vistos << QStringLiteral("disco");
        return 0;
    }

    explicit Passos(test::TestDatabase& db) : tdb(db), antes(FileBatch::Calls())
    {
        atual() = this;
        FileBatch::Calls() = {&arquivo, &pasta, &disco};
    }
    ~Passos()
    {
        FileBatch::Calls() = antes;
        atual() = nullptr;
    }

    test::TestDatabase& tdb;
    FileBatch::SystemCalls antes;
    QStringList vistos;
};

// Opens nothing; notes what it was asked to open, and the session's
// safety level then.
class AberturaAnotada : public FileOpener {
public:
    explicit AberturaAnotada(Passos& passos) : m_passos(passos) {}
    bool open(const QString& path) override
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(m_passos.tdb.connection().handle(), "PRAGMA synchronous", -1, &stmt, nullptr);
        const int seguranca = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        m_passos.vistos << QStringLiteral("aberto ") + QFileInfo(path).fileName() + u' ' + QString::number(seguranca);
        return true;
    }
    bool openAddress(const QUrl&) override { return true; }

private:
    Passos& m_passos;
};

// Each step, the slips' own names ("Tit" and the date) made "Tit".
QStringList semDatas(QStringList passos)
{
    static const QRegularExpression slip(QStringLiteral("^Tit\\S*\\.pdf"));
    for (QString& p : passos)
        p.replace(slip, QStringLiteral("Tit"));
    return passos;
}

}  // namespace

// The run's slips and records wait for the disk together, once the last
// slip is drawn: one sync of their file system, before the merged file is
// written and opened, by when the session waits for the disk at every
// commit again. With notices, each boleto's files and records reach the
// disk before its notice is recorded, so none is announced that a crash
// could take back.
TEST_F(GeracaoBoleto, TheRunWaitsForTheDiskOnceBeforeTheBoletosLeave)
{
    Passos passos(tdb);
    AberturaAnotada abertura(passos);
    FileOpenerScope escopo(abertura);
    TQuery semAviso;
    semAviso.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0"));
    semAviso.ExecSQL();
    ASSERT_TRUE(gera({9001, 9002}));
    EXPECT_EQ(semDatas(passos.vistos), QStringList({"disco", "(temporário) 0", "aberto Merge.pdf 2"}));
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER IN (9001, 9002)"),
        QStringLiteral("2"));

    passos.vistos.clear();
    semAviso.SQL.SetText(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1"));
    semAviso.ExecSQL();
    ASSERT_TRUE(gera({9001, 9002}, QStringLiteral("I"), true));
    EXPECT_EQ(semDatas(passos.vistos),
              QStringList({"Tit 0", "pasta", "Tit 1", "pasta", "(temporário) 2", "aberto Merge.pdf 2"}));
}

// Made again on request, a boleto takes a new row, under the number the
// title already had.
TEST_F(GeracaoBoleto, RegeneratedKeepsTheNumber)
{
    ASSERT_TRUE(gera({9001}));
    ASSERT_TRUE(gera({9001}, QStringLiteral("I"), true));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 9001"),
              QStringLiteral("2"));
    EXPECT_EQ(valor("SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9001"),
              QStringLiteral("1"));
}

// Printing: the merged file goes to the spooler unless the user's
// documents are shown; when the desktop takes nothing the run says so.
TEST_F(GeracaoBoleto, PrintedShownOrRefused)
{
    imprimir = 1;
    ASSERT_TRUE(gera({9001}));
    EXPECT_EQ(impressos.printed, QStringList{juntado});

    TQuery modo;
    modo.SQL.Add(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET MODO_EMISSAO_DOCUMENTO_EDOC = 'V' WHERE USERNAME = USER"));
    modo.ExecSQL();
    modo.SQL.SetText(QStringLiteral("INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, MODO_EMISSAO_DOCUMENTO_EDOC)"
                                    " SELECT 9901, 'Dono', USER, 'V' FROM DUAL"
                                    " WHERE NOT EXISTS (SELECT 1 FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = USER)"));
    modo.ExecSQL();
    ASSERT_TRUE(gera({9001}));
    EXPECT_EQ(abertos.opened, QStringList{juntado});

    RecordingFileOpener recusa(false);
    FileOpenerScope escopo(recusa);
    EXPECT_FALSE(gera({9001}));
}

// The single boleto: the newest of two, under its recorded name or, blank,
// "Tit" + key + date and time; false when there is none or the desktop
// refuses it.
TEST_F(GeracaoBoleto, TheNewestRecordedBoleto)
{
    ASSERT_TRUE(gera({9001}));
    ASSERT_TRUE(gera({9001}, QStringLiteral("I"), true));
    TQuery q;
    q.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = 'antigo.pdf', DATA_CRIACAO = DATA_CRIACAO - 1"
                             " WHERE ID_TITULO_RECEBER_BOLETO = (SELECT MIN(ID_TITULO_RECEBER_BOLETO)"
                             " FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 9001)"));
    q.ExecSQL();
    q.SQL.SetText(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = '  '"
                                 " WHERE ID_TITULO_RECEBER_BOLETO = (SELECT MAX(ID_TITULO_RECEBER_BOLETO)"
                                 " FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 9001)"));
    q.ExecSQL();
    TF_eDocImpressaoBoleto form;
    form.Agora = [] { return EncodeDate(2026, 12, 17) + EncodeTime(10, 5, 9); };
    const QString caminho = form.carregarBoleto(9001);
    EXPECT_TRUE(caminho.endsWith(QLatin1String("/Tit900117122026100509.pdf"))) << caminho.toStdString();
    EXPECT_EQ(PdfPageCount(caminho), 1);
    EXPECT_EQ(form.carregarBoleto(9003), QString());

    EXPECT_TRUE(form.ImprimeBoletoGerado(9001, true));
    EXPECT_TRUE(form.ImprimeBoletoGerado(9001, false));
    EXPECT_EQ(abertos.opened.size(), 3);  // the two runs' merges and this one
    EXPECT_EQ(impressos.printed.size(), 1);
    EXPECT_FALSE(form.ImprimeBoletoGerado(9003, true));
    RecordingFilePrinter recusa(false);
    FilePrinterScope escopo(recusa);
    EXPECT_FALSE(form.ImprimeBoletoGerado(9001, false));
}

// A run that reuses recorded boletos writes them out to merge them and
// removes them once merged, whether it prints or only notifies; a copy
// written outside a run is the process's, removed with its other PDFs.
TEST_F(GeracaoBoleto, TheRecordedBoletosWrittenOutAreRemovedOnceUsed)
{
    ASSERT_TRUE(gera({9001, 9002}));
    QDir boletos(QDir(pasta.path()).filePath(QStringLiteral("boletos")));
    // What the first run left is gone, as when its program has ended.
    for (const QString& arquivo : boletos.entryList(QDir::Files))
        ASSERT_TRUE(boletos.remove(arquivo));

    for (const char* operacao : {"I", "N"}) {
        SCOPED_TRACE(operacao);
        ASSERT_TRUE(gera({9001, 9002}, QString::fromLatin1(operacao)));
        EXPECT_EQ(PdfPageCount(juntado), 2);
        EXPECT_EQ(boletos.entryList(QDir::Files), QStringList{QStringLiteral("Merge.pdf")});
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO_ANEXO"), QStringLiteral("4"));

    TF_eDocImpressaoBoleto form;
    const QString copia = form.carregarBoleto(9001);
    ASSERT_TRUE(QFile::exists(copia));
    DescartaBoletoPDF(copia);
    EXPECT_FALSE(QFile::exists(copia));
}

TEST_F(GeracaoBoleto, AnEmptyListToPrint)
{
    TF_eDocImpressaoBoleto form;
    dialogos.expectMessage(QStringLiteral("Nenhum Boleto a Ser Impresso!"));
    EXPECT_TRUE(form.ImprimeBoletosGerados({}));
    form.ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_FALSE(form.ImprimeBoletosGerados({}));
    EXPECT_FALSE(form.ImprimeBoletosGerados({QDir(pasta.path()).filePath(QStringLiteral("nao-existe.pdf"))}));
}

// Every title is checked for its bank and account before any is numbered.
TEST_F(GeracaoBoleto, ALaterTitleWithoutAccountStopsTheRunBeforeItStarts)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 9002"));
    q.ExecSQL();
    q.SQL.SetText(QStringLiteral("UPDATE ZELVA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE CODIGO_BANCO = 341"));
    q.ExecSQL();
    emLote = true;
    try {
        (void)gera({9001, 9002});
        FAIL() << "the run went on";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    }
    EXPECT_EQ(valor("SELECT NVL(NUMERO_TITULO_BANCO, 'nenhum') FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9001"),
              QStringLiteral("nenhum"));

    emLote = false;
    dialogos.expectMessage(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    EXPECT_THROW((void)gera({9001, 9002}), EAbort);
}

TEST_F(GeracaoBoleto, NothingToPrint)
{
    dialogos.expectMessage(QStringLiteral("Não há boletos a serem impressos!"));
    EXPECT_THROW((void)gera({123456}), EAbort);
}

// A title of a note not authorised gets no boleto.
TEST_F(GeracaoBoleto, ATitleNotApproved)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 9001"));
    q.ExecSQL();
    emLote = true;
    EXPECT_THROW((void)gera({9001}), Exception);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 9001"),
              QStringLiteral("0"));
}

// The account near the end of its range warns at each boleto, and the
// boleto is made all the same.
TEST_F(GeracaoBoleto, TheRangeWarningStopsNothing)
{
    dialogos.expectForm(QStringLiteral("F_MensagemNossoNumero"), [](QDialog& form) {
        const auto* rotulo = form.findChild<QLabel*>(QStringLiteral("lblMensagem"));
        EXPECT_TRUE(rotulo && rotulo->text().contains(QStringLiteral("está acabando!!")));
        EXPECT_TRUE(rotulo && rotulo->text().contains(QStringLiteral(" Atual  -> 996")));
        // The account's number and its name, apart.
        EXPECT_TRUE(rotulo
                    && rotulo->text().contains(QStringLiteral("conta corrente 55501-2 (Caixa 55501 (cobrança))")))
            << (rotulo ? rotulo->text().toStdString() : std::string());
        return mrOk;
    });
    ASSERT_TRUE(gera({9003}));
    EXPECT_EQ(valor("SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9003"),
              QStringLiteral("995"));
    EXPECT_EQ(valor("SELECT NUMERO_BOLETO FROM ZELVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 7803"),
              QStringLiteral("995"));
}

// An account that numbers its own boletos and has never numbered one starts
// at 1, far from its range's end: nothing to warn.
TEST_F(GeracaoBoleto, AnAccountsFirstNumberIsOne)
{
    TQuery limpa(database);
    limpa.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 7803"));
    limpa.ExecSQL();
    ASSERT_TRUE(gera({9003}));
    EXPECT_EQ(valor("SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9003"),
              QStringLiteral("1"));
    EXPECT_EQ(valor("SELECT NUMERO_BOLETO FROM ZELVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 7803"),
              QStringLiteral("1"));
}

// The homologated account whose settings changed gets no boleto: the user
// is told and sees what changed.
TEST_F(GeracaoBoleto, ADriftedHomologatedAccountGetsNoBoleto)
{
    dialogos.expectMessage(
        QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!"));
    dialogos.expectForm(QStringLiteral("F_Preview"), mrOk);
    dialogos.expectMessage(QStringLiteral("Nenhum Boleto a Ser Impresso!"));
    (void)gera({9005});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 9005"),
              QStringLiteral("0"));
    EXPECT_TRUE(existeDivergenciaHomologacao());
    EXPECT_EQ(valor("SELECT CAMPO_ALTERADO || ': ' || VALOR_ANTIGO || ' > ' || VALOR_NOVO"
                    "  FROM ZELVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE CAMPO_ALTERADO = 'Dias Protesto'"),
              QStringLiteral("Dias Protesto: 5 > 10"));
}

// The boleto row and the title's line are written together: a title whose
// line does not fit keeps no boleto row either.
class GeracaoBoletoLinhaCurta : public GeracaoBoleto {
protected:
    GeracaoBoletoLinhaCurta()
        : GeracaoBoleto(QStringLiteral("ALTER TABLE ZELVA_FIN.TITULO_RECEBER DROP COLUMN LINHA_DIGITAVEL_BOLETO;\n"
                                       "ALTER TABLE ZELVA_FIN.TITULO_RECEBER ADD LINHA_DIGITAVEL_BOLETO VARCHAR2(10);\n"))
    {
    }
};

TEST_F(GeracaoBoletoLinhaCurta, TheRecordAndTheLineGoTogether)
{
    EXPECT_ANY_THROW((void)gera({9001}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 9001"),
              QStringLiteral("0"));
}

// The notice: nothing is asked when none is wanted or the company sends no
// boleto e-mails; both financial addresses; no attachment without a PDF;
// the missing-address warning once per form, and only into a running
// manager's log.
TEST_F(GeracaoBoleto, TheNotice)
{
    TF_eDocImpressaoBoleto form;
    const auto notificacoes = [this] {
        return valor("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO WHERE TABELA = 'ZELVA_FIN.TITULO_RECEBER'");
    };
    EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(9001, false));
    EXPECT_EQ(notificacoes(), QStringLiteral("0"));

    EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(9001, true));
    EXPECT_EQ(valor("SELECT DESTINATARIO || '|' || NVL(MENSAGEM, '') FROM ZELVA.NOTIFICACAO"
                    " WHERE TABELA = 'ZELVA_FIN.TITULO_RECEBER'"),
              QStringLiteral("financeiro@boacarne.com.br;contas.pagar@boacarne.com.br|Prezado cliente Frigorífico Boa "
                             "Carne S.A., segue o boleto com vencimento em 15/01/2027: <LISTA_ANEXO>."));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO_ANEXO"), QStringLiteral("0"));

    TQuery q;
    q.SQL.Add(QStringLiteral("DELETE FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE_EMAIL IN (7801, 7802)"));
    q.ExecSQL();
    EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(9001, true));  // no manager: nothing said
    {
        GerenciadorFalso gerenciador(F_eDoc_Nativo);
        TF_eDocImpressaoBoleto outra;
        EXPECT_FALSE(outra.GerarNotificacaoEnvioBoleto(9001, true));
        EXPECT_TRUE(outra.GerarNotificacaoEnvioBoleto(9002, true));
        EXPECT_EQ(gerenciador.log,
                  QStringList{QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails "
                                             "da Entidade) para a NFe  série ")});
    }
    EXPECT_EQ(notificacoes(), QStringLiteral("1"));

    q.SQL.SetText(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0"));
    q.ExecSQL();
    EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(9002, true));
    EXPECT_EQ(notificacoes(), QStringLiteral("1"));
}

}  // namespace
