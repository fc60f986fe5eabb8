/*
 * Checks a payable title's attachments on their way from a file to the database and back to the
 * desktop. Stored names are reduced to plain local ones, and types and contents are screened
 * before anything is opened. The fixture runs the screens against a folder of its own and an
 * opener that keeps the paths it is given. A file is picked in the dialog, saved with its row,
 * written out under its local name and handed to that opener. The query must stand on the wanted
 * row before its file is opened.
 */
#include "payables/AnexosTitulo.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "payables/SessaoCompanheiros.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/core/Errors.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/DataControls.h"

namespace zelva {
namespace {

using anexos::NomeLocal;

TEST(NomeLocalAnexo, TheStoredNameSanitisedWithoutItsFolder)
{
    // Only the last point starts the extension; the one before it becomes an underscore.
    EXPECT_EQ(NomeLocal(QStringLiteral("relatorio.final.pdf")), QStringLiteral("relatorio_final.pdf"));
    // A doubled extension is dropped once. By the rule above alone the result would be a_pdf.pdf.
    EXPECT_EQ(NomeLocal(QStringLiteral("a.pdf.pdf")), QStringLiteral("a.pdf"));
    EXPECT_EQ(NomeLocal(QStringLiteral("canhoto 3305.txt")), QStringLiteral("canhoto_3305.txt"));
    // Both kinds of slash end a folder, as the next case shows too, so only the last part of the
    // path is left.
    EXPECT_EQ(NomeLocal(QStringLiteral("../../home/outro/.ssh/nota.pdf")), QStringLiteral("nota.pdf"));
    EXPECT_EQ(NomeLocal(QStringLiteral("C:\\Users\\fulano\\nota fiscal.pdf")), QStringLiteral("nota_fiscal.pdf"));
    // Nothing usable is left of two points, so a fixed name takes their place.
    EXPECT_EQ(NomeLocal(QStringLiteral("..")), QStringLiteral("anexo"));
    EXPECT_EQ(NomeLocal(QStringLiteral("semextensao")), QStringLiteral("semextensao"));
    // The line break is replaced like the blank after it, by one underscore.
    EXPECT_EQ(NomeLocal(QStringLiteral("quebra\nde linha.pdf")), QStringLiteral("quebra_de_linha.pdf"));
}

TEST(TipoAnexo, OnlyDocumentsNeverPrograms)
{
    // The extension may come with its point and in capitals: ".PDF" is as good as "pdf".
    for (const char* e : {"pdf", ".PDF", "txt", "png", "jpeg", "xlsx", "docx", "odt", "csv", "xml"})
        EXPECT_TRUE(anexos::TipoDocumento(QString::fromLatin1(e))) << e;
    // html and svg can carry scripts and docm macros, so they are refused along with plain
    // programs, while docx passes. An empty extension is no document either.
    for (const char* e : {"exe", "sh", "bat", "desktop", "jar", "py", "html", "svg", "docm", "", "bashrc"})
        EXPECT_FALSE(anexos::TipoDocumento(QString::fromLatin1(e))) << e;
    // The content is judged by its opening bytes. The literal is split because E is a hex digit:
    // written in one piece, the escape \x7f would take the E of ELF into it.
    EXPECT_TRUE(anexos::ConteudoExecutavel(QByteArray("\x7f" "ELF\x02\x01", 6)));
    // The length is passed because the content ends in a zero byte, which would be lost if the
    // literal were read as a C string.
    EXPECT_TRUE(anexos::ConteudoExecutavel(QByteArray("MZ\x90\x00", 4)));
    EXPECT_TRUE(anexos::ConteudoExecutavel(QByteArray("#!/bin/sh\nrm -rf ~\n")));
    EXPECT_FALSE(anexos::ConteudoExecutavel(QByteArray("%PDF-1.4\n")));
}

// The attachments' folder and the desktop under the test's control.
class Anexos : public test::SessaoCompanheiros {
protected:
    void SetUp() override
    {
        SessaoCompanheiros::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The folder is only named here. The code under test has to create it, and one test checks
        // the permissions it gets.
        pasta = dir.filePath(QStringLiteral("anexos"));
        // The variable belongs to the whole process, so TearDown unsets it; otherwise later tests
        // would be pointed at a folder already removed.
        qputenv("ZELVA_ANEXOS_PASTA", pasta.toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("ZELVA_ANEXOS_PASTA");
        SessaoCompanheiros::TearDown();
    }

    // Looked up by object name at each call and dereferenced at once, so a title's editor must be
    // open first.
    AnexosTitulo& controle() { return *editor().findChild<AnexosTitulo*>(QStringLiteral("AnexosTitulo")); }
    TF_Titulo_Pagar_Detalhe_Anexos& dialogo() { return *editor().F_Titulo_Pagar_Detalhe_Anexos; }
    TQuery& anexosTitulo() { return editor().Q_TituloPagarAnexos; }
    // A missing row and an empty file both give an empty array, so a caller that compares two
    // reads has to check that the first holds something.
    QByteArray arquivoGravado(int id)
    {
        TQuery q(database);
        q.SQL.SetText(QStringLiteral("SELECT ARQUIVO FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.Open();
        return q.IsEmpty() ? QByteArray() : q.Fields(0).AsBytes();
    }

    // Removes itself and its content when the test object is destroyed, so the copies written need
    // no clean-up.
    QTemporaryDir dir;
    QString pasta;
    RecordingFileOpener desktop;
    // Declared after desktop, so the scope ends before the opener it refers to is destroyed.
    FileOpenerScope escopo{desktop};
};

// Mended (4.114): the file is stored whole, however large, and opens byte
// for byte under its sanitised name from the user's own folder.
TEST_F(Anexos, AnAttachmentRoundTripsByteExact)
{
    QByteArray conteudo("%PDF-1.7\n");
    // Room for the whole content is taken at once, so the appends below do not move the buffer as
    // it grows.
    conteudo.reserve(3 * 1024 * 1024 + 100);
    auto* gerador = QRandomGenerator::global();
    while (conteudo.size() < 3 * 1024 * 1024 + 17)
        conteudo.append(char(gerador->bounded(256)));
    // Five zero bytes close the content, so a store that stops at zeros or trims them would be
    // found out. The whole is 3 * 1024 * 1024 + 17 + 5 = 3145750 bytes.
    conteudo.append(QByteArray(5, '\0'));
    const QString origem = dir.filePath(QStringLiteral("relatorio.final.pdf"));
    {
        // The block ends the life of the QFile, which flushes and closes it before the dialog
        // reads the same path.
        QFile f(origem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(conteudo), conteudo.size());
    }
    abreTitulo(2020);
    editor().PageControl1->setCurrentWidget(editor().tabAnexos);
    // Runs when the click below opens the dialog. The file chooser is queued inside it, because
    // only the attach button raises that one.
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"), [&](QDialog&) {
        responder.expectFileDialog(QString(), origem);
        dialogo().B_Anexo->click();
        // The row keeps the file's name as it was, without the folder; points and blanks are
        // replaced only when the file is opened.
        EXPECT_EQ(anexosTitulo().FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(), QStringLiteral("relatorio.final.pdf"));
        anexosTitulo().FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Relatório final assinado"));
        dialogo().B_Grava->click();
        return mrOk;
    });
    editor().B_AdicionaAnexos->click();
    // The demo rows these tests use have the keys 1 and 2, so keys from 1000 up leave just the row
    // added here.
    const QStringList novo = linhas(QStringLiteral("SELECT ID_TITULO_PAGAR_ANEXOS, DESCRICAO, NOME_ARQUIVO FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS\n"
                                                   " WHERE SEQUENCIAL_TITULO_PAGAR = 2020 AND ID_TITULO_PAGAR_ANEXOS >= 1000"));
    ASSERT_EQ(novo.size(), 1);
    EXPECT_EQ(novo.front().section(QLatin1Char('|'), 1), QStringLiteral("Relatório final assinado|relatorio.final.pdf"));
    const int id = novo.front().section(QLatin1Char('|'), 0, 0).toInt();
    EXPECT_EQ(arquivoGravado(id), conteudo) << "stored whole";
    // The picked file is let go once it is saved, so it cannot end up in the next attachment.
    EXPECT_TRUE(dialogo().arquivoAnexado.isEmpty());

    // AbreAnexoAtual opens the row the query stands on, so the new row is located first.
    ASSERT_TRUE(anexosTitulo().Locate(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), {id}));
    controle().AbreAnexoAtual();
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString aberto = desktop.opened.front();
    EXPECT_EQ(QFileInfo(aberto).fileName(), QStringLiteral("relatorio_final.pdf"));
    EXPECT_EQ(QFileInfo(aberto).absolutePath(), QFileInfo(pasta).absoluteFilePath());
    QFile copia(aberto);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), conteudo) << "opened byte for byte";
    struct stat s{};
    ASSERT_EQ(::stat(QFile::encodeName(pasta).constData(), &s), 0);
    // The mask keeps the permission bits and drops the file type. 0700 lets only the owner into
    // the folder, and 0600 lets only the owner read or write the copy.
    EXPECT_EQ(s.st_mode & 0777, 0700u) << "the folder is the user's alone";
    ASSERT_EQ(::stat(QFile::encodeName(aberto).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    // Opened again: the copy is replaced.
    controle().AbreAnexoAtual();
    EXPECT_EQ(desktop.opened.size(), 2);
}

TEST_F(Anexos, TheDemoAttachmentReopensUnderItsSanitisedName)
{
    abreTitulo(2020, false);
    ASSERT_TRUE(anexosTitulo().Locate(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), {1}));
    controle().AbreAnexoAtual();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.front(), QDir(pasta).filePath(QStringLiteral("relatorio_final.pdf")));
    QFile copia(desktop.opened.front());
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    // Compared with the bytes read straight from the table, so the test need not know what the
    // demo file holds.
    EXPECT_EQ(copia.readAll(), arquivoGravado(1));
}

// Opened from the approval screen the attachments are only looked at: the
// buttons are off, a double click opens the file.
TEST_F(Anexos, FromTheApprovalScreenADoubleClickOpens)
{
    abreTitulo(2020, false);
    // Set before the tab's show handler is called, so that the handler finds it when it settles
    // the buttons.
    editor().tela_aprovacao_titulo_chamou = QStringLiteral("SIM");
    controle().tabAnexosShow();
    for (QToolButton* b : {editor().B_AdicionaAnexos, editor().B_ModificaAnexos, editor().B_ExcluiAnexos})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    ASSERT_TRUE(anexosTitulo().Locate(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), {2}));
    controle().cxGridAnexosDBTVDblClick();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.front(), QDir(pasta).filePath(QStringLiteral("canhoto_3305.txt")));
}

// Mended: a stored program is never written out nor opened, whatever its
// name says; a stored name brings no folder with it.
TEST_F(Anexos, ProgramsAreRefusedAndNamesBringNoFolder)
{
    // Only the stored name changes, so the refusal comes from the extension and not from the
    // content. Both names are changed before the title is opened, so that its query reads them.
    executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR_ANEXOS SET NOME_ARQUIVO = 'atualizacao.sh' WHERE ID_TITULO_PAGAR_ANEXOS = 2"));
    executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR_ANEXOS SET NOME_ARQUIVO = '../../../.bashrc.d/nota.pdf' WHERE ID_TITULO_PAGAR_ANEXOS = 1"));
    abreTitulo(2020, false);
    ASSERT_TRUE(anexosTitulo().Locate(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), {2}));
    responder.expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O anexo \"atualizacao.sh\" não é um documento que o sistema abra "
                                           "(PDF, imagens, textos, planilhas e documentos de escritório). Por favor verifique."));
    // The message is shown first and EAbort then ends the opening, so nothing reaches the desktop.
    EXPECT_THROW(controle().AbreAnexoAtual(), EAbort);
    EXPECT_TRUE(desktop.opened.isEmpty());
    // The refusal comes before the write: no copy is left in the folder either.
    EXPECT_FALSE(QFileInfo::exists(QDir(pasta).filePath(QStringLiteral("atualizacao.sh"))));

    ASSERT_TRUE(anexosTitulo().Locate(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), {1}));
    controle().AbreAnexoAtual();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.front(), QDir(pasta).filePath(QStringLiteral("nota.pdf")));

    responder.expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O anexo \"boleto.pdf\" não é um documento que o sistema abra "
                                           "(PDF, imagens, textos, planilhas e documentos de escritório). Por favor verifique."));
    // The opposite case: the name passes as a PDF but the content begins like a program, so the
    // name alone must not decide.
    EXPECT_THROW(anexos::Abre(QStringLiteral("boleto.pdf"), QByteArray("\x7f" "ELF\x02\x01\x01", 7)), EAbort);
    // Still 1, from the note opened above; the refused content added nothing.
    EXPECT_EQ(desktop.opened.size(), 1);
}

// Changing only the description keeps the stored file.
TEST_F(Anexos, ADescriptionChangeKeepsTheFile)
{
    const QByteArray antes = arquivoGravado(1);
    // Without this, an empty start would let the last comparison pass with no file kept at all.
    ASSERT_FALSE(antes.isEmpty());
    abreTitulo(2020);
    editor().PageControl1->setCurrentWidget(editor().tabAnexos);
    ASSERT_TRUE(editor().B_ModificaAnexos->isEnabled());
    ASSERT_TRUE(anexosTitulo().Locate(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), {1}));
    // The attach button is not clicked here, so the row is saved with no new file at hand, and the
    // save must leave ARQUIVO as it was.
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"), [&](QDialog&) {
        anexosTitulo().FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Relatório de entrega (revisto)"));
        dialogo().B_Grava->click();
        return mrOk;
    });
    editor().B_ModificaAnexos->click();
    EXPECT_EQ(linhas(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = 1")),
              (QStringList{"Relatório de entrega (revisto)"}));
    EXPECT_EQ(arquivoGravado(1), antes);
}

TEST_F(Anexos, AnAttachmentNeedsItsFileAndDescription)
{
    abreTitulo(2020);
    // The new row lacks both file and description, and only the file is asked for: the checks run
    // one at a time.
    anexosTitulo().Insert();
    responder.expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    // The row stays in insert after EAbort, so the same row can be filled further and posted
    // again.
    EXPECT_THROW(anexosTitulo().Post(), EAbort);
    // The name satisfies the first check, so the second Post gets as far as the description.
    anexosTitulo().FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QStringLiteral("x.pdf"));
    responder.expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
    EXPECT_THROW(anexosTitulo().Post(), EAbort);
    // The row never became complete, so it is given up before the test ends.
    anexosTitulo().Cancel();
}

// The purchase note's attachments and those of its titles; from the list,
// one opens the way the title's do.
TEST_F(Anexos, TheNotesAttachments)
{
    abreTitulo(2020);
    // The button works on the purchase note of the title, so the test needs a title that has one.
    ASSERT_FALSE(editor().Q_NotaEntrada.IsEmpty());
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"), [&](QDialog& d) {
        auto& form = static_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada&>(d);
        QStringList origens;
        // Walked in the query's own order: the note's file comes first, then those of its title,
        // each with its origin before the colon.
        for (form.Q_NotaEntradaAnexos.First(); !form.Q_NotaEntradaAnexos.Eof(); form.Q_NotaEntradaAnexos.Next())
            origens.append(form.Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ORIGEM")).AsString() + QLatin1Char(':')
                           + form.Q_NotaEntradaAnexos.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString());
        EXPECT_EQ(origens, (QStringList{"Nota Entrada:danfe_3305.pdf", "Título - 3305-1:relatorio.final.pdf",
                                        "Título - 3305-1:canhoto 3305.txt"}));
        // The walk ended past the last row, so the query returns to the first, whose file the next
        // call opens.
        form.Q_NotaEntradaAnexos.First();
        form.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
        return mrOk;
    });
    editor().B_AnexosNotaEntrada->click();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(QFileInfo(desktop.opened.front()).fileName(), QStringLiteral("danfe_3305.pdf"));

    // Both tables are emptied, since rows in either would still fill the list. The editor stays
    // open meanwhile, so the click has to read them anew to find nothing and give the message in
    // place of the form.
    executa(QStringLiteral("DELETE FROM ZELVA_MAT.NOTA_ENTRADA_ANEXOS"));
    executa(QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS"));
    responder.expectMessage(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
    editor().B_AnexosNotaEntrada->click();
}

}  // namespace
}  // namespace zelva
