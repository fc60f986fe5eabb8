/*
 * Takes an attachment's stored name and bytes, decides whether they may reach the disk, and hands
 * the written file to the desktop. Abre calls Grava, and Grava calls ExigeTipo before it touches
 * the folder, so a refused file leaves nothing behind. The check and the path both take the name
 * through NomeLocal, so the extension judged is the extension written. Files stay in the folder
 * after they are opened.
 */
#include "frame/AnexosArquivo.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "frame/FileRoutines.h"
#include "platform/core/Errors.h"
#include "platform/core/PrivateFolder.h"
#include "platform/core/Settings.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace anexos {

QString NomeLocal(const QString& nomeArquivo)
{
    // The last component only: a stored name brings no folder with it.
    QString nome = nomeArquivo;
    // Backslashes become slashes first, so a Windows path such as "C:\docs\nota.pdf" is also cut
    // down to "nota.pdf".
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = nome.section(QLatin1Char('/'), -1).trimmed();
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    QString extensao = ponto >= 0 ? nome.mid(ponto) : QString();
    QString base = nome;
    if (!extensao.isEmpty())
        base.remove(extensao);
    base = SubstituiCaracteresNomeArquivo(base);
    // The dot is taken off before the cleaning and put back after it, so the cleaning cannot
    // replace it. A name with no extension, or one ending in a dot, leaves a lone "." here, which
    // the size test of the return drops.
    extensao = QLatin1Char('.') + SubstituiCaracteresNomeArquivo(extensao.mid(1));
    for (QString* parte : {&base, &extensao})
        for (QChar& c : *parte)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                c = QLatin1Char('_');
    // A stored name that is empty or ends in a slash has no base left, and the file still needs a
    // name.
    if (base.isEmpty())
        base = QStringLiteral("anexo");
    return extensao.size() > 1 ? base + extensao : base;
}

bool TipoDocumento(const QString& extensao)
{
    static const QStringList documentos = {
        QStringLiteral("pdf"),  QStringLiteral("txt"),  QStringLiteral("csv"),  QStringLiteral("xml"),  QStringLiteral("png"),
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("gif"),  QStringLiteral("bmp"),  QStringLiteral("tif"),
        QStringLiteral("tiff"), QStringLiteral("webp"), QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("odt"),
        QStringLiteral("rtf"),  QStringLiteral("xls"),  QStringLiteral("xlsx"), QStringLiteral("ods"),  QStringLiteral("ppt"),
        QStringLiteral("pptx"), QStringLiteral("odp"),  QStringLiteral("eml"),  QStringLiteral("ofx"),  QStringLiteral("ret"),
        QStringLiteral("rem")};
    // ".PDF", " pdf" and "pdf" all compare as "pdf". An empty extension is not in the list, so a
    // file without one is refused.
    QString e = extensao.trimmed().toLower();
    if (e.startsWith(QLatin1Char('.')))
        e.remove(0, 1);
    return documentos.contains(e);
}

bool TipoPdfImagem(const QString& extensao)
{
    static const QStringList tipos = {QStringLiteral("pdf"),  QStringLiteral("png"),  QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("gif"),  QStringLiteral("bmp"),
                                      QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("webp")};
    QString e = extensao.trimmed().toLower();
    if (e.startsWith(QLatin1Char('.')))
        e.remove(0, 1);
    return tipos.contains(e);
}

const TiposArquivo kDocumentos{TipoDocumento, "PDF, imagens, textos, planilhas e documentos de escritório"};
const TiposArquivo kPdfImagens{TipoPdfImagem, "PDF e imagens"};

bool ConteudoExecutavel(const QByteArray& bytes)
{
    // The first literal is split because "E" is a hexadecimal digit and would otherwise be read as
    // part of the \x7f escape.
    static const QByteArray assinaturas[] = {
        QByteArray("\x7f" "ELF", 4), QByteArray("MZ", 2), QByteArray("#!", 2),
        QByteArray("\xfe\xed\xfa\xce", 4), QByteArray("\xfe\xed\xfa\xcf", 4), QByteArray("\xce\xfa\xed\xfe", 4),
        QByteArray("\xcf\xfa\xed\xfe", 4), QByteArray("\xca\xfe\xba\xbe", 4)};
    for (const QByteArray& a : assinaturas)
        if (bytes.startsWith(a))
            return true;
    return false;
}

QString Pasta()
{
    // The user id in the default name keeps users who share one temporary folder out of each
    // other's attachments.
    const QString pasta = Settings::value(QStringLiteral("anexos"), QStringLiteral("pasta"),
                                          QDir(QDir::tempPath()).filePath(QStringLiteral("zelva-anexos-%1").arg(::getuid())));
    preparePrivateFolder(pasta, QStringLiteral("Pasta dos anexos"));
    return pasta;
}

void ExigeTipo(const QString& nomeArquivo, const QByteArray& bytes, const TiposArquivo& tipos)
{
    const QString nome = NomeLocal(nomeArquivo);
    // Both tests must pass: the extension has to be of an accepted kind, and the content must not
    // begin as a program, so a program renamed to "nota.pdf" is still refused.
    if (tipos.aceita(QFileInfo(nome).suffix()) && !ConteudoExecutavel(bytes))
        return;
    MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O anexo \"") + nome
                   + QStringLiteral("\" não é um documento que o sistema abra (") + QString::fromUtf8(tipos.descricao)
                   + QStringLiteral("). Por favor verifique."),
               mtWarning, {mbOK});
    // Leaves by exception, which is why Grava can write straight after calling this.
    Abort();
}

QString Grava(const QString& nomeArquivo, const QByteArray& bytes, const TiposArquivo& tipos)
{
    ExigeTipo(nomeArquivo, bytes, tipos);
    const QString nome = NomeLocal(nomeArquivo);
    const QString caminho = QDir(Pasta()).filePath(nome);
    // Written aside and moved into place: a copy there (or anything planted
    // under the name) is replaced, never written through.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Não foi possível gravar o anexo em ") + caminho + QStringLiteral(": ") + arquivo.errorString());
    // Set before the first byte is written, so the temporary file does not hold the content under
    // wider permissions.
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Until commit succeeds the final path is untouched; on a short write the exception destroys
    // the QSaveFile, which discards the temporary file.
    if (arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o anexo em ") + caminho + QStringLiteral(": ") + arquivo.errorString());
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return caminho;
}

void Abre(const QString& nomeArquivo, const QByteArray& bytes, const TiposArquivo& tipos)
{
    const QString caminho = Grava(nomeArquivo, bytes, tipos);
    // A refusal or a failed write leaves through Grava's exception; a desktop that cannot open the
    // file only warns, and the copy stays.
    if (!OpenWithDesktop(caminho))
        MessageDlg(QStringLiteral("Não foi possível abrir o anexo ") + QFileInfo(caminho).fileName()
                       + QStringLiteral(": nenhum programa do sistema o abriu."),
                   mtWarning, {mbOK});
}

}  // namespace anexos

}  // namespace zelva
