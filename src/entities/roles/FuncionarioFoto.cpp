/*
 * Moves an employee's photo and signature between files, the FOTO and ASSINATURA columns and the
 * labels of a form. Choosing a picture reads the file and updates the row at once, apart from any
 * record open on screen, so the row must already exist. The choosing functions return true once
 * the picture is written but redraw nothing; MostraFotoFuncionario reads it back for display.
 * Stored files are opened through a copy in a temporary folder.
 */
#include "entities/roles/FuncionarioFoto.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include "entities/roles/FuncionarioRegras.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "platform/core/Errors.h"
#include "platform/core/PrivateFolder.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/OpenDialog.h"

namespace zelva {

namespace {

// Holds the whole file in memory. A file that cannot be opened raises an exception, so the callers
// never reach their UPDATE with missing contents.
QByteArray leArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
    return arquivo.readAll();
}

// The assignments become part of the SQL text, so pass fixed text with placeholders and let the
// values travel as parameters. Each name in valores needs its placeholder, and CODIGO_FUNCIONARIO
// is taken by the WHERE clause.
void gravaNoFuncionario(const QString& atribuicoes, const std::vector<std::pair<QString, QVariant>>& valores,
                        double codigoFuncionario)
{
    TQuery grava(QStringLiteral("Data_Base"));
    grava.SQL.Add(QStringLiteral("UPDATE /*PRG #4375*/ ZELVA_RH.FUNCIONARIO SET ") + atribuicoes
                  + QStringLiteral(" WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"));
    for (const auto& [nome, valor] : valores)
        grava.ParamByName(nome).SetValue(valor);
    grava.ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetAsFloat(codigoFuncionario);
    grava.ExecSQL();
}

void mostra(QLabel* imagem, const QVariant& bytes)
{
    // A null column leaves the label as it was, so a picture from the previous employee stays
    // unless the caller clears it first.
    if (!imagem || bytes.isNull())
        return;
    // The picture is fitted whole inside the label: 300 by 400 in a label of 150 by 100 is scaled
    // by 0.25 to 75 by 100.
    imagem->setPixmap(
        ImagemGuardada(bytes.toByteArray()).scaled(imagem->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// The format comes from the bytes, not from the stored file name, which may carry any extension
// since the photo dialog also offers all files. Unknown or undecodable content gives a null
// pixmap, which empties the label it is set on.
QPixmap ImagemGuardada(const QByteArray& bytes)
{
    QImage img;
    switch (FormatoPeloConteudo(bytes)) {
    case FormatoImagem::Bitmap: img.loadFromData(bytes, "BMP"); break;
    case FormatoImagem::Jpeg: img.loadFromData(bytes, "JPEG"); break;
    case FormatoImagem::Desconhecido: break;
    }
    return QPixmap::fromImage(img);
}

// Either label may be null when a form shows only one picture. An unknown code leaves both labels
// untouched.
void MostraFotoFuncionario(double codigoFuncionario, QLabel* foto, QLabel* assinatura)
{
    const auto linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG #4375*/ FOTO, ASSINATURA"
                                         " FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO"),
                          {{QStringLiteral("CODIGO"), codigoFuncionario}});
    if (linha.empty())
        return;
    mostra(foto, linha[0]);
    mostra(assinatura, linha[1]);
}

void MostraFotoDoRegistro(TQuery& registro, QLabel* foto, QLabel* assinatura)
{
    // A row being inserted is not in the table yet, so there is nothing to read for it.
    if (registro.IsEmpty() || registro.State() == dsInsert)
        return;
    MostraFotoFuncionario(registro.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsFloat(), foto, assinatura);
}

// Suited to an event filter: true means the double click was consumed, false lets the event go on
// to its target.
bool CliqueDuploNaFoto(QObject* alvo, QEvent* evento, QLabel* foto, QLabel* assinatura,
                       const std::function<void()>& naFoto, const std::function<void()>& naAssinatura)
{
    if (evento->type() != QEvent::MouseButtonDblClick)
        return false;
    if (alvo == foto) {
        // The photo action may end in Abort or a read error, and Qt does not support exceptions
        // passing through its event delivery, so both actions run under RunGuarded.
        RunGuarded(naFoto);
        return true;
    }
    if (alvo == assinatura) {
        RunGuarded(naAssinatura);
        return true;
    }
    return false;
}

bool EscolheFotoFuncionario(double codigoFuncionario)
{
    TOpenDialog dialogo;
    dialogo.Filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp|Jpg (*.jpg)|*.jpg|(*.*)|*.*");
    if (!dialogo.Execute())
        return false;
    const QString nome = QFileInfo(dialogo.FileName).fileName();
    // Checked before the file is read, and on the bare name without its folder, since that is what
    // gets stored. A name that is too long aborts, whereas a cancelled dialog returns false.
    if (!NomeFotoCabe(nome)) {
        MessageDlg(QStringLiteral("O nome do arquivo não pode ter mais que trinta caracteres!"), mtInformation, {mbOK});
        Abort();
    }
    // Picture and name go in one UPDATE, so the stored name always belongs to the stored picture.
    gravaNoFuncionario(
        QStringLiteral("FOTO = :FOTO, NOME_ARQUIVO_FOTO = :NOME_ARQUIVO_FOTO"),
        {{QStringLiteral("FOTO"), leArquivo(dialogo.FileName)}, {QStringLiteral("NOME_ARQUIVO_FOTO"), nome}},
        codigoFuncionario);
    return true;
}

bool EscolheAssinaturaFuncionario(double codigoFuncionario)
{
    TOpenDialog dialogo;
    dialogo.Filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    if (!dialogo.Execute())
        return false;
    // The dialog's filter does not stop a typed name with another extension, hence this second
    // test; case is ignored, so "BMP" passes. Only the extension is judged here, the content when
    // the picture is shown.
    if (QFileInfo(dialogo.FileName).suffix().compare(QStringLiteral("bmp"), Qt::CaseInsensitive) != 0) {
        MessageDlg(QStringLiteral(" Arquivo Bitmap(bmp) inválido! "), mtError, {mbOK});
        return false;
    }
    gravaNoFuncionario(QStringLiteral("ASSINATURA = :ASSINATURA"),
                       {{QStringLiteral("ASSINATURA"), leArquivo(dialogo.FileName)}}, codigoFuncionario);
    return true;
}

void AbreArquivoGuardado(const QString& nomeGuardado, const QByteArray& bytes)
{
    // The temporary directory is joined without a separator, so it has to end in one.
    const QString pasta = PegaDiretorioTemporario() + QStringLiteral("zelva-funcionario-arquivos");
    preparePrivateFolder(pasta, QStringLiteral("Pasta dos arquivos do funcionário"));
    const QString caminho = pasta + u'/' + NomeArquivoSeguro(nomeGuardado);
    // Drops the copy left by an earlier opening, so the file is created anew. Nothing here deletes
    // the new copy afterwards, as the program that opens it may still be reading it.
    QFile::remove(caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) < 0)
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho);
    // Closing flushes the buffered bytes to disk; otherwise the file could be opened while
    // incomplete.
    arquivo.close();
    AbreArquivo(caminho);
}

}  // namespace zelva
