/*
 * Gives the screens their file services: opening and printing, standard folders, PDF merging,
 * file-name clean-up, pictures into fields and grid export. Most routines are thin layers over the
 * platform's shell and office units or over Qt's standard paths, and they keep no state between
 * calls. The grid export runs in a fixed order: ask for the target, check its extension, write the
 * workbook, tell the user. Failures are either raised as exceptions or returned as false or empty
 * text, depending on the routine.
 */
#include "frame/FileRoutines.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

#include "platform/core/Errors.h"
#include "platform/office/JpegImage.h"
#include "platform/office/PdfMerge.h"
#include "platform/office/Spreadsheet.h"
#include "platform/shell/FileOpener.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

// Adds the slash only when it is missing, so callers can append a file name directly: "/tmp"
// becomes "/tmp/" and "/tmp/" stays.
QString comBarra(const QString& pasta)
{
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

// Qt lists the user's own folder first where there is one; an empty list becomes empty text.
QString primeiraPasta(QStandardPaths::StandardLocation local)
{
    const QStringList pastas = QStandardPaths::standardLocations(local);
    return pastas.isEmpty() ? QString() : pastas.first();
}

}  // namespace

bool AbreArquivo(const QString& Arquivo) { return OpenWithDesktop(Arquivo); }

bool ImprimeArquivo(const QString& Arquivo) { return PrintWithSpooler(Arquivo); }

// Does not return a value on any path, so a caller has to expect the exception, not a false.
bool ExecutaComoAdministrador(const QString& Programa, const QString& Parametros)
{
    throw Exception(QStringLiteral("Este sistema não executa programas como administrador: \"") + Programa
                    + QLatin1Char(' ') + Parametros + QStringLiteral("\" não foi executado."));
}

void RegistraDLL(const QString&, const QString& CaminhoDLL, bool, bool MostraMensagem)
{
    if (MostraMensagem)
        MessageDlg(QStringLiteral("Este sistema não registra DLLs: %1 não foi registrada.").arg(CaminhoDLL),
                   mtInformation, {mbOK});
}

void InstalaDLLsPDF(bool MostraMensagem)
{
    // PDF files are merged by the library itself: there is no component to copy or register.
    if (MostraMensagem)
        MessageDlg(QStringLiteral("A junção de PDF deste sistema não usa DLLs: não há nada a instalar."), mtInformation,
                   {mbOK});
}

QString PegaCaminhoRegsvr32() { return QString(); }

// Loading runs the library's own start-up code and needs its dependencies too, so a file that
// exists can still give false.
bool VerificaDLL(const QString& Caminho)
{
    QLibrary biblioteca(Caminho);
    const bool carregou = biblioteca.load();
    if (carregou)
        biblioteca.unload();
    return carregou;
}

QString PegaDiretorioSistema() { return QStringLiteral("/usr/lib"); }

QString PegaDiretorioTemporario() { return comBarra(QDir::tempPath()); }

QString PegaDiretorioEspecial(int Identificador)
{
    switch (Identificador) {
    case CSIDL_DESKTOP: return primeiraPasta(QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL: return primeiraPasta(QStandardPaths::DocumentsLocation);
    case CSIDL_MYMUSIC: return primeiraPasta(QStandardPaths::MusicLocation);
    case CSIDL_MYVIDEO: return primeiraPasta(QStandardPaths::MoviesLocation);
    case CSIDL_FONTS: return primeiraPasta(QStandardPaths::FontsLocation);
    case CSIDL_APPDATA: return primeiraPasta(QStandardPaths::GenericConfigLocation);
    case CSIDL_LOCAL_APPDATA: return primeiraPasta(QStandardPaths::GenericDataLocation);
    case CSIDL_INTERNET_CACHE: return primeiraPasta(QStandardPaths::GenericCacheLocation);
    case CSIDL_MYPICTURES: return primeiraPasta(QStandardPaths::PicturesLocation);
    case CSIDL_PROFILE: return primeiraPasta(QStandardPaths::HomeLocation);
    case CSIDL_COMMON_APPDATA: {
        // The system-wide data folders come after the user's own.
        const QStringList pastas = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        // With a single entry there is only the user's own folder, so the answer is empty text,
        // not a private folder passed off as the shared one.
        return pastas.size() > 1 ? pastas.last() : QString();
    }
    default: return QString();
    }
}

QString PegaDiretorioDadosComuns() { return PegaDiretorioEspecial(CSIDL_COMMON_APPDATA); }

QString JuntaPDF(const QStringList& Arquivos, const QString& NomeArquivo, const QString& Pasta)
{
    // A name, not a path: the merged file never lands outside the temporary folder.
    if (NomeArquivo.isEmpty() || QFileInfo(NomeArquivo).fileName() != NomeArquivo || NomeArquivo == u".."
        || NomeArquivo == u".")
        throw Exception(QStringLiteral("Nome de arquivo inválido para o PDF: \"") + NomeArquivo + QLatin1Char('"'));
    // No separator is added here: a Pasta of "/tmp/x" with the name "a.pdf" would give
    // "/tmp/xa.pdf", hence the rule that it ends with "/".
    const QString destino = (Pasta.isEmpty() ? PegaDiretorioTemporario() : Pasta) + NomeArquivo;
    MergePdfFiles(Arquivos, destino);
    return destino;
}

// Works on a copy and swaps one character for one, so the length stays the same. With
// AjustaNomeArquivo, "NF 10/2:A" becomes "NF 10-2-A".
QString TrocaCaracteres(const QString& texto, QStringView proibidos, QChar substituto)
{
    QString trocado = texto;
    for (QChar& c : trocado)
        if (proibidos.contains(c))
            c = substituto;
    return trocado;
}

QString AjustaNomeArquivo(const QString& Nome) { return TrocaCaracteres(Nome, u"\"*/:<>?\\|", u'-'); }

void CarregaImagemCampo(TQuery& Query, const QString& Campo, const QString& Arquivo)
{
    // Checked before the file is read; the new value stays in the pending record, and posting it
    // is left to the caller.
    if (Query.State() != dsEdit && Query.State() != dsInsert)
        return;
    Query.FieldByName(Campo).SetValue(JpegFromPictureFile(Arquivo));
}

QString PegaArquivoExportacao()
{
    // Asked as a name to write, without the file dialog's own replace
    // question: the system asks its own below.
    const auto escolhido = ChooseFile(QStringLiteral("Exportar dados do grid"), QString(),
                                      QStringLiteral("Excel XLSX (*.xlsx)"), QStringLiteral("xlsx"));
    if (!escolhido)
        return QString();
    if (QFileInfo::exists(*escolhido)
        && MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mtConfirmation, {mbYes, mbNo})
               == mrNo)
        return QString();
    return *escolhido;
}

void ExportaGridExcel(const TGridView& Grid)
{
    const QString arquivo = PegaArquivoExportacao();
    if (arquivo.isEmpty())
        return;
    // The upper-casing makes the check ignore case, and suffix() takes only what follows the last
    // dot: "vendas.2.xlsx" gives "XLSX". Both refusals come before anything is written, so an
    // existing file is still intact.
    const QString extensao = QFileInfo(arquivo).suffix().toUpper();
    if (extensao == u"XLS")
        throw Exception(QStringLiteral("O formato XLS não é gerado por este sistema: escolha um arquivo XLSX."));
    if (extensao != u"XLSX")
        throw Exception(QStringLiteral("Extensão de arquivo não suportada!"));
    WriteXlsx(SheetFromGrid(Grid), arquivo);
    MessageDlg(QStringLiteral("Exportação do grid concluída."), mtInformation, {mbOK});
}

// The dot is replaced as well, so an extension must be added afterwards: "NF 1.pdf" becomes
// "NF_1_pdf".
QString SubstituiCaracteresNomeArquivo(const QString& texto) { return TrocaCaracteres(texto, u" \"%*,./:<>?\\|", u'_'); }

}  // namespace zelva
