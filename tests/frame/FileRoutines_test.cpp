/*
 * Checks the file helpers: adjusting names, opening and printing, special folders, merging PDFs,
 * loading a picture into a field and exporting a grid to a workbook. Where a helper would reach
 * the desktop or ask the user, a recorder or a scripted responder takes that place through a scope
 * object, and the test compares what was asked. Input files go into temporary directories that
 * vanish with the test. The picture and grid fixtures keep a query open on a test database and
 * close it before the handle is taken away.
 */
#include "frame/FileRoutines.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/office/JpegImage.h"
#include "platform/office/PdfMerge.h"
#include "platform/shell/FileOpener.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Returns the full path of the new file. The QFile closes, and so writes out its buffer, as it
// goes out of scope on return, which lets the caller use the file at once.
QString touch(const QTemporaryDir& dir, const char* name, const QByteArray& bytes = {})
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(FileRoutines, AjustaNomeArquivo)
{
    const struct { const char* nome; const char* ajustado; } cases[] = {
        {"Boleto 12:30/2026.pdf", "Boleto 12-30-2026.pdf"},
        {"a\"b*c/d:e<f>g?h\\i|j", "a-b-c-d-e-f-g-h-i-j"},
        {"Relação de títulos (1).xlsx", "Relação de títulos (1).xlsx"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AjustaNomeArquivo(QString::fromUtf8(c.nome)).toStdString(), c.ajustado) << c.nome;
}

TEST(FileRoutines, OpeningAndPrintingHandOnlyExistingFiles)
{
    QTemporaryDir dir;
    // The semicolon, blanks and tilde would mean something to a shell. The path has to arrive at
    // the opener and the printer as one unchanged string.
    const QString arquivo = touch(dir, "remessa; rm -rf ~.pdf");
    RecordingFileOpener opener;
    RecordingFilePrinter printer;
    const FileOpenerScope abre(opener);
    const FilePrinterScope imprime(printer);

    EXPECT_FALSE(AbreArquivo(dir.filePath(QStringLiteral("falta.pdf"))));
    EXPECT_FALSE(ImprimeArquivo(dir.filePath(QStringLiteral("falta.pdf"))));
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(printer.printed.isEmpty());
    EXPECT_TRUE(AbreArquivo(arquivo));
    EXPECT_TRUE(ImprimeArquivo(arquivo));
    EXPECT_EQ(opener.opened, QStringList{arquivo});
    EXPECT_EQ(printer.printed, QStringList{arquivo});
}

TEST(FileRoutines, WindowsOnlyStepsSaySoAndDoNothing)
{
    ScriptedResponder responder;
    const DialogResponderScope scope(responder);
    try {
        ExecutaComoAdministrador(QStringLiteral("regsvr32"), QStringLiteral("/s x.dll"));
        ADD_FAILURE() << "ran";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Este sistema não executa programas como administrador: \"regsvr32 /s "
                                              "x.dll\" não foi executado."));
    }
    // The last argument decides whether a message is shown: with false the responder gets no
    // request, with true each call shows one.
    RegistraDLL(PegaCaminhoRegsvr32(), QStringLiteral("PDFSplitMerge.DLL"), true, false);
    InstalaDLLsPDF(false);
    EXPECT_TRUE(responder.requests().empty());

    // Answers are queued before the calls that use them up, in the order in which the messages
    // will appear.
    responder.expectMessage(QStringLiteral("Este sistema não registra DLLs: PDFSplitMerge.DLL não foi registrada."));
    responder.expectMessage(QStringLiteral("A junção de PDF deste sistema não usa DLLs: não há nada a instalar."));
    RegistraDLL(QString(), QStringLiteral("PDFSplitMerge.DLL"), true, true);
    InstalaDLLsPDF(true);
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_EQ(PegaCaminhoRegsvr32(), QString());

    QTemporaryDir dir;
    // The extension is not enough: a text file named .so is refused, while a library from the
    // build's own directory is accepted.
    EXPECT_FALSE(VerificaDLL(touch(dir, "nao-e-biblioteca.so", "texto")));
    EXPECT_TRUE(VerificaDLL(QString::fromLatin1(ZELVA_BIN_DIR) + QStringLiteral("/libzelva_core.so")));
}

TEST(FileRoutines, Folders)
{
    // The closing slash is a rule that callers depend on; the PDF test below appends a file name
    // straight to this folder.
    EXPECT_TRUE(PegaDiretorioTemporario().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(PegaDiretorioTemporario()).isDir());
    EXPECT_FALSE(PegaDiretorioEspecial(CSIDL_PROFILE).isEmpty());
    EXPECT_EQ(PegaDiretorioEspecial(0x7fff), QString()) << "a folder this desktop has not";
    EXPECT_EQ(PegaDiretorioDadosComuns(), PegaDiretorioEspecial(CSIDL_COMMON_APPDATA));
}

TEST(FileRoutines, JuntaPDFWritesIntoTheTemporaryFolder)
{
    QTemporaryDir dir;
    QStringList arquivos;
    for (int paginas : {1, 2}) {
        arquivos << dir.filePath(QStringLiteral("boleto%1.pdf").arg(paginas));
        // The painter is declared after the writer, so it is destroyed first and ends the painting
        // while the writer still exists. The file is complete once the loop body ends.
        QPdfWriter writer(arquivos.last());
        QPainter painter(&writer);
        // A writer starts with one page, so newPage runs one time fewer than the pages wanted: not
        // at all for 1, once for 2. The merged file therefore has 3.
        for (int i = 1; i < paginas; ++i)
            writer.newPage();
    }
    // The process id keeps two runs at the same time from writing one file in the shared temporary
    // folder.
    const QString nome = QStringLiteral("zelva-juntapdf-%1.pdf").arg(QCoreApplication::applicationPid());
    const QString juntado = JuntaPDF(arquivos, nome);
    EXPECT_EQ(juntado, PegaDiretorioTemporario() + nome);
    EXPECT_EQ(PdfPageCount(juntado), 3);
    // The merged file lies outside dir, whose clean-up would not reach it.
    QFile::remove(juntado);
    // Only a plain file name is accepted; a slash, an empty name or .. throws, so the result
    // cannot land outside the temporary folder.
    for (const char* nome : {"../fora.pdf", "a/b.pdf", "", ".."})
        EXPECT_THROW((void)JuntaPDF(arquivos, QString::fromLatin1(nome)), Exception) << nome;
}

class Picture : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // Unequal sides, 8 by 6, so that a swap of width and height would show.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::blue);
        bitmap = dir.filePath(QStringLiteral("logo.bmp"));
        ASSERT_TRUE(image.save(bitmap, "BMP"));
        q.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA, LOGOTIPO FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
        q.CachedUpdates = true;
        q.Open();
    }
    void TearDown() override
    {
        // The query is closed while the session it reads from is still attached.
        q.Close();
        database.SetHandle(nullptr);
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    QTemporaryDir dir;
    QString bitmap;
    TQuery q{database};
};

TEST_F(Picture, CarregaImagemCampoOnlyWhileEditing)
{
    const QByteArray antes = q.FieldByName(QStringLiteral("LOGOTIPO")).AsBytes();
    CarregaImagemCampo(q, QStringLiteral("LOGOTIPO"), bitmap);
    EXPECT_EQ(q.FieldByName(QStringLiteral("LOGOTIPO")).AsBytes(), antes) << "browse state changes nothing";
    EXPECT_EQ(q.State(), dsBrowse);

    q.Edit();
    // The source is a BMP, yet the field must hold a JPEG of the same size, so the picture is
    // converted and not copied byte for byte.
    CarregaImagemCampo(q, QStringLiteral("LOGOTIPO"), bitmap);
    JpegInfo info;
    ASSERT_TRUE(ReadJpegInfo(q.FieldByName(QStringLiteral("LOGOTIPO")).AsBytes(), &info));
    EXPECT_EQ(info.width, 8);
    EXPECT_EQ(info.height, 6);
    // While editing, a missing file is an error, unlike the silent return in browse state.
    EXPECT_THROW(CarregaImagemCampo(q, QStringLiteral("LOGOTIPO"), dir.filePath(QStringLiteral("falta.jpg"))), Exception);
}

class GridExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        q.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
        q.Open();
        grid.SetDataSet(&q);
        grid.AddColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 50);
        grid.AddColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 200);
    }
    void TearDown() override
    {
        q.Close();
        database.SetHandle(nullptr);
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    TQuery q{database};
    TcxGridDBTableView grid;
    QTemporaryDir dir;
    ScriptedResponder responder;
    // Declared after responder, so that it is destroyed first, while the responder it refers to
    // still exists.
    DialogResponderScope scope{responder};
};

TEST_F(GridExport, WritesAWorkbookThatOpens)
{
    const QString arquivo = dir.filePath(QStringLiteral("empresas.xlsx"));
    // The answers follow the order of the dialogs: the file is chosen first, and the message comes
    // once the workbook is written.
    responder.expectFileDialog(QString(), arquivo).expectMessage(QStringLiteral("Exportação do grid concluída."));
    ExportaGridExcel(grid);
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    int error = 0;
    // An xlsx file is a zip archive, so finding the first sheet inside shows that a real workbook
    // was written. zip_name_locate gives -1 for an absent entry, which makes index 0 a hit.
    zip_t* archive = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    EXPECT_GE(zip_name_locate(archive, "xl/worksheets/sheet1.xml", 0), 0);
    zip_close(archive);
    ASSERT_EQ(responder.requests().front().caption, QStringLiteral("Exportar dados do grid"));
    EXPECT_EQ(responder.requests().front().defaultExt, QStringLiteral("xlsx"));
}

TEST_F(GridExport, AskedBeforeReplacingAndRefusingOtherExtensions)
{
    // Known content makes the answer No visible afterwards: the file must still read antigo.
    const QString existente = touch(dir, "existente.xlsx", "antigo");
    responder.expectFileDialog(QString(), existente)
        .expectMessage(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mrNo);
    ExportaGridExcel(grid);
    QFile file(existente);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("antigo"));

    // Without a chosen file the export ends quietly; a message here would be one the script does
    // not expect.
    responder.expectFileDialog(QString(), std::nullopt);
    ExportaGridExcel(grid);

    // The two refusals have texts of their own, and XLS is recognised in capitals. Neither may
    // leave a file behind, so the extension is judged before anything is written.
    const struct { const char* nome; const char* mensagem; } recusados[] = {
        {"empresas.csv", "Extensão de arquivo não suportada!"},
        {"empresas.XLS", "O formato XLS não é gerado por este sistema: escolha um arquivo XLSX."},
    };
    for (const auto& c : recusados) {
        responder.expectFileDialog(QString(), dir.filePath(QString::fromLatin1(c.nome)));
        try {
            ExportaGridExcel(grid);
            ADD_FAILURE() << c.nome;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), c.mensagem);
        }
        EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(c.nome))));
    }
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

}  // namespace
}  // namespace zelva
