#include "entities/customer/U_Entidade2_Cliente_Anexo.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "entities/EntidadeFixture.h"
#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2_Cliente_Anexo_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/DataControls.h"

namespace zelva::test {
namespace {

// The customer attachments with the private folder and the desktop under
// the test's control.
class AnexosCliente : public ClienteTeste {
protected:
    void SetUp() override
    {
        ClienteTeste::SetUp();
        ASSERT_TRUE(dir.isValid());
        pasta = dir.filePath(QStringLiteral("privada"));
        qputenv("ZELVA_ANEXOS_PASTA", pasta.toUtf8());
    }
    void TearDown() override
    {
        lista.reset();
        qunsetenv("ZELVA_ANEXOS_PASTA");
        ClienteTeste::TearDown();
    }

    TF_Entidade2_Cliente_Anexo& abreLista(int cliente = 1001)
    {
        lista = std::make_unique<TF_Entidade2_Cliente_Anexo>(cliente);
        lista->FormShow();
        return *lista;
    }
    QString arquivoDeOrigem(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(f.write(conteudo), conteudo.size());
        return caminho;
    }
    QByteArray guardado(int id)
    {
        TQuery q(database);
        q.SQL.SetText(QStringLiteral("SELECT ANEXO FROM ZELVA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.Open();
        return q.IsEmpty() ? QByteArray() : q.Fields(0).AsBytes();
    }
    static QByteArray conteudo(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(não abriu)");
    }
    // The one file the desktop was asked to open: in the private folder.
    QString abertoNaPasta()
    {
        EXPECT_EQ(desktop.opened.size(), 1);
        if (desktop.opened.isEmpty())
            return {};
        const QString aberto = desktop.opened.takeFirst();
        EXPECT_EQ(QFileInfo(aberto).absolutePath(), QFileInfo(pasta).absoluteFilePath());
        return aberto;
    }
    static TF_Entidade2_Cliente_Anexo_Detalhe& detalhe(QDialog& d) { return static_cast<TF_Entidade2_Cliente_Anexo_Detalhe&>(d); }

    QTemporaryDir dir;
    QString pasta;
    RecordingFileOpener desktop;
    FileOpenerScope escopo{desktop};
    std::unique_ptr<TF_Entidade2_Cliente_Anexo> lista;
};

// The list of customer 1001 shows its attachments, oldest first; the text
// attachment opens from the user's private folder (0700), byte for byte.
TEST_F(AnexosCliente, TheListOpensAnAttachmentFromThePrivateFolder)
{
    TF_Entidade2_Cliente_Anexo& l = abreLista();
    ASSERT_EQ(l.MainTable.RecordCount(), 2);
    EXPECT_EQ(l.MainTable.FieldByName(QStringLiteral("NOME_ANEXO")).AsString(), QStringLiteral("contrato_fornecimento_2026.pdf"));
    EXPECT_TRUE(l.B_Abrir->isEnabled());
    l.MainTable.Next();
    l.B_AbrirClick();
    const QString aberto = abertoNaPasta();
    EXPECT_EQ(QFileInfo(aberto).fileName(), QStringLiteral("instrucoes_entrega.txt"));
    EXPECT_EQ(QString::fromUtf8(conteudo(aberto)),
              QStringLiteral("Descarga de segunda a sexta, das 07:00 às 11:00. Agendar com Marina Lopes.\n"));
    struct stat s{};
    ASSERT_EQ(::stat(QFile::encodeName(pasta).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u);

    TF_Entidade2_Cliente_Anexo& outro = abreLista(1002);
    EXPECT_TRUE(outro.MainTable.IsEmpty());
    EXPECT_FALSE(outro.B_Abrir->isEnabled());
}

// A new row is saved with its comment before its file is asked for: a
// cancelled choice leaves it saved without a file; the file chosen then
// goes into it whole, under its own name without folder, and a second
// choice replaces both.
TEST_F(AnexosCliente, AttachingSavesTheRowFirstAndReplacesTheFile)
{
    const QString primeiro = arquivoDeOrigem(QStringLiteral("proposta.pdf"), QByteArray("%PDF-1.4\n\x00\x01\xff", 12));
    const QString segundo = arquivoDeOrigem(QStringLiteral("ficha cadastral.txt"), QByteArray("Ficha revista\n"));
    TF_Entidade2_Cliente_Anexo& l = abreLista();
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Anexo_Detalhe"), [&](QDialog& d) {
        l.MainTable.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Proposta comercial"));
        responder.expectFileDialog(QString(), std::nullopt);
        detalhe(d).B_AnexarArquivoClick();
        EXPECT_EQ(value(QStringLiteral("SELECT ID_ANEXO || '|' || CODIGO_CLIENTE || '|' || OBSERVACAO || '|' || NVL(NOME_ANEXO, '-')"
                                       " || '|' || NVL2(ANEXO, 'arquivo', '-') || '|' || NVL2(DATA, 'data', '-') || '|' || USUARIO"
                                       " FROM ZELVA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO >= 1000")),
                  QStringLiteral("1000|1001|Proposta comercial|-|-|data|ZELVA"));
        EXPECT_EQ(l.MainTable.State(), dsEdit);

        responder.expectFileDialog(QString(), primeiro);
        detalhe(d).B_AnexarArquivoClick();
        EXPECT_EQ(l.MainTable.FieldByName(QStringLiteral("NOME_ANEXO")).AsString(), QStringLiteral("proposta.pdf"));
        EXPECT_EQ(detalhe(d).DBEdit1->text(), QStringLiteral("proposta.pdf"));
        EXPECT_EQ(guardado(1000), QByteArray("%PDF-1.4\n\x00\x01\xff", 12));

        responder.expectFileDialog(primeiro, segundo);
        detalhe(d).B_AnexarArquivoClick();
        return mrOk;
    });
    l.B_NovoClick();
    EXPECT_EQ(value(QStringLiteral("SELECT NOME_ANEXO FROM ZELVA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = 1000")),
              QStringLiteral("ficha cadastral.txt"));
    EXPECT_EQ(guardado(1000), QByteArray("Ficha revista\n"));
    ASSERT_EQ(l.MainTable.RecordCount(), 3) << "the list reads again what the attach step wrote";
    ASSERT_TRUE(l.MainTable.Locate(QStringLiteral("ID_ANEXO"), {1000}));
    EXPECT_EQ(l.MainTable.FieldByName(QStringLiteral("NOME_ANEXO")).AsString(), QStringLiteral("ficha cadastral.txt"));
}

// The comment takes 80 characters; what is typed or pasted beyond is cut.
TEST_F(AnexosCliente, TheCommentTakesEightyCharacters)
{
    TF_Entidade2_Cliente_Anexo& l = abreLista();
    TF_Entidade2_Cliente_Anexo_Detalhe d(l.MainTable, &l);
    l.MainTable.Edit();
    d.DBMemo1->setPlainText(QString(90, QLatin1Char('x')));
    d.DBMemo1->UpdateRecord();
    EXPECT_EQ(l.MainTable.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), QString(80, QLatin1Char('x')));
}

// A file that cannot be read is told and nothing but the row's own save
// is written.
TEST_F(AnexosCliente, AnUnreadableFileWritesNothing)
{
    TF_Entidade2_Cliente_Anexo& l = abreLista();
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Anexo_Detalhe"), [&](QDialog& d) {
        responder.expectFileDialog(QString(), dir.filePath(QStringLiteral("sumiu.pdf")));
        EXPECT_THROW(detalhe(d).B_AnexarArquivoClick(), Exception);
        return mrOk;
    });
    l.B_NovoClick();
    EXPECT_EQ(value(QStringLiteral("SELECT NVL(NOME_ANEXO, '-') || '|' || NVL2(ANEXO, 'arquivo', '-') FROM ZELVA_FIN.ANEXO_CLIENTE"
                                   " WHERE ID_ANEXO = 1000")),
              QStringLiteral("-|-"));
}

// Two attachments of one name share their place in the folder: the one
// opened last is the one there. A stored name's folders are dropped.
TEST_F(AnexosCliente, TheSameNameOpenedTwiceKeepsTheLastOne)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.ANEXO_CLIENTE SET NOME_ANEXO = 'C:\\docs\\..\\nota.txt', ANEXO = 'primeira' WHERE ID_ANEXO = 1;"
                       "UPDATE ZELVA_FIN.ANEXO_CLIENTE SET NOME_ANEXO = '../../nota.txt', ANEXO = 'segunda' WHERE ID_ANEXO = 2;"));
    TF_Entidade2_Cliente_Anexo& l = abreLista();
    l.B_AbrirClick();
    const QString primeiro = abertoNaPasta();
    l.MainTable.Next();
    l.B_AbrirClick();
    const QString segundo = abertoNaPasta();
    EXPECT_EQ(primeiro, segundo);
    EXPECT_EQ(QFileInfo(segundo).fileName(), QStringLiteral("nota.txt"));
    EXPECT_EQ(conteudo(segundo), QByteArray("segunda"));
}

// A program is never written out nor run, whatever it is named.
TEST_F(AnexosCliente, AProgramIsNotOpened)
{
    struct Caso {
        const char* nome;
        const char* conteudo;
        const char* local;
    };
    const Caso casos[] = {
        {"contrato.pdf.sh", "#!/bin/sh\nrm -rf ~\n", "contrato_pdf.sh"},
        {"contrato.pdf", "#!/bin/sh\nrm -rf ~\n", "contrato.pdf"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        run(QStringLiteral("UPDATE ZELVA_FIN.ANEXO_CLIENTE SET NOME_ANEXO = '%1', ANEXO = '%2' WHERE ID_ANEXO = 1")
                .arg(QString::fromLatin1(caso.nome), QString::fromLatin1(caso.conteudo)));
        TF_Entidade2_Cliente_Anexo& l = abreLista();
        responder.expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O anexo \"") + QString::fromLatin1(caso.local)
                                + QStringLiteral("\" não é um documento que o sistema abra (PDF, imagens, textos, planilhas e "
                                                 "documentos de escritório). Por favor verifique."));
        EXPECT_THROW(l.B_AbrirClick(), EAbort);
        EXPECT_TRUE(desktop.opened.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(QDir(pasta).filePath(QString::fromLatin1(caso.local))));
    }
}

// Deleting asks first; the row goes only on Yes.
TEST_F(AnexosCliente, DeletingAsksFirst)
{
    TF_Entidade2_Cliente_Anexo& l = abreLista();
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrNo);
    l.B_ExcluiClick();
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    l.B_ExcluiClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.ANEXO_CLIENTE WHERE CODIGO_CLIENTE = 1001")), QStringLiteral("1"));
}

// An occurrence's file: its bytes when it has them, else its text; a name
// with no content at all still opens, empty; no name is told.
TEST_F(AnexosCliente, TheFileOfAnOccurrence)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.OCORRENCIA_CLIENTE SET ARQUIVO = NULL, ARQUIVO_OCORRENCIA = NULL"
                       " WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = 1"));
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.Q_Ocorrencia.Locate(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"), {1}));
    c.btnAbrirAnexo->click();
    const QString vazio = abertoNaPasta();
    EXPECT_EQ(QFileInfo(vazio).fileName(), QStringLiteral("serasa_1001_outubro.pdf"));
    EXPECT_TRUE(QFileInfo(vazio).exists());
    EXPECT_EQ(QFileInfo(vazio).size(), 0);

    run(QStringLiteral("UPDATE ZELVA_FIN.OCORRENCIA_CLIENTE SET ARQUIVO = 'texto', ARQUIVO_OCORRENCIA = NULL"
                       " WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = 1"));
    c.btnAbrirAnexoClick();
    EXPECT_EQ(conteudo(abertoNaPasta()), QByteArray("texto"));
    run(QStringLiteral("UPDATE ZELVA_FIN.OCORRENCIA_CLIENTE SET ARQUIVO_OCORRENCIA = '%PDF-bytes' WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = 1"));
    c.btnAbrirAnexoClick();
    EXPECT_EQ(conteudo(abertoNaPasta()), QByteArray("%PDF-bytes"));

    run(QStringLiteral("UPDATE ZELVA_FIN.OCORRENCIA_CLIENTE SET NOME_ARQUIVO = NULL WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = 1"));
    responder.expectMessage(QStringLiteral("Não há aquivo em anexo! Verifique."));
    c.btnAbrirAnexoClick();
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// "&Anexar Arquivo" of the customer form shows the customer's list.
TEST_F(AnexosCliente, TheCustomerFormOpensItsList)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    int linhas = -1;
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Anexo"), [&](QDialog& d) {
        linhas = static_cast<TF_Entidade2_Cliente_Anexo&>(d).MainTable.RecordCount();
        return mrCancel;
    });
    c.SpeedButton20->click();
    EXPECT_EQ(linhas, 2);
}

}  // namespace
}  // namespace zelva::test
