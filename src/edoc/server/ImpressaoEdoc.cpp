/*
 * Fetches rendered documents from the document server, asks it to print, and holds the checks and
 * messages around a print run. baixarPdf gets an address from the server, checks it and saves the
 * PDF in the temporary folder; juntarPdfs can then merge such files into one. The selection checks
 * stop the caller by raising Abort after telling the user. mostrarResultadoImpressao turns the
 * numbers gathered during a run into one closing message.
 */
#include "edoc/server/ImpressaoEdoc.h"

#include <QDateTime>
#include <QSaveFile>
#include <QUrl>

#include "edoc/common/PastaTemporariaEdoc.h"
#include "frame/FileRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

// Scheme, host and port: what makes two addresses the same server.
bool mesmoServidor(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == u"http" ? 80 : 443) == b.port(b.scheme() == u"http" ? 80 : 443);
}

QString textoImpressao(TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); }

}  // namespace

void avisaNenhumDocumentoImpressao()
{
    MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, {mbOK});
}

void exigeSelecaoImpressao(TQuery& selecao)
{
    if (selecao.IsEmpty()) {
        avisaNenhumDocumentoImpressao();
        Abort();
    }
}

// Works in three stages, address, download and saving, and each raises on failure, so a returned
// path names a completely written file.
QString TImpressaoEdoc::baixarPdf(const QString& pedido, const QString& nomeArquivo)
{
    const QString resposta = m_conexao.get(pedido).trimmed();
    // The first call only tells whether the answer reports an exception; the second raises it with
    // the server's text.
    if (TConexaoManager::validaExceptionSemRetornarExcecao(resposta))
        m_conexao.validaException(resposta);
    const QUrl servidor(m_conexao.ServerURL());
    QUrl endereco(resposta);
    if (endereco.isRelative() && resposta.startsWith(u'/'))
        endereco = servidor.resolved(endereco);
    // The address comes from the server's answer: a file is fetched from
    // the server itself and nowhere else.
    if (!endereco.isValid() || endereco.host().isEmpty() || !mesmoServidor(endereco, servidor))
        throw Exception(QStringLiteral("O endereço do documento informado pelo Manager eDoc não é do servidor de "
                                       "documentos: ")
                        + resposta.left(200));
    // Fetched without the account's cookie, which is for the server's API.
    net::HttpClient semConta(m_conexao.http().settings());
    const net::HttpResponse arquivo = semConta.get(endereco.toString(QUrl::FullyEncoded));
    // A successful status with an empty body is also a failure, so no empty PDF is saved.
    if (!arquivo.ok() || arquivo.body.isEmpty())
        throw Exception(QStringLiteral("O Manager eDoc respondeu %1 ao download do documento %2.")
                            .arg(arquivo.status)
                            .arg(nomeArquivo));
    // Folder and name are joined without a separator, so the folder's text has to end in one.
    const QString caminho = PegaDiretorioTemporarioEdoc() + nomeArquivo;
    // The file takes its final name only on commit(); a failure before that leaves no partial PDF
    // under it.
    QSaveFile saida(caminho);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(arquivo.body) != arquivo.body.size() || !saida.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o documento ") + caminho + QStringLiteral(": ")
                        + saida.errorString());
    return caminho;
}

// The answer's text serves only to detect a reported exception.
void TImpressaoEdoc::imprimirNoServidor(const QString& pedido)
{
    const QString resposta = m_conexao.get(pedido);
    if (TConexaoManager::validaExceptionSemRetornarExcecao(resposta))
        m_conexao.validaException(resposta);
}

QString TImpressaoEdoc::juntarPdfs(const QStringList& arquivos, const QString& prefixo)
{
    // In Qt's format MM is the month and mm the minutes, so the case of the letters matters. The
    // stamp goes down to the second.
    return JuntaPDF(
        arquivos,
        prefixo + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf"),
        PegaDiretorioTemporarioEdoc());
}

// Form 1 is normal emission. A note in status "D" with form 1 gives true; the same status with
// form 9 gives false, as does status "A" with either.
bool linhaConferencia(TQuery& query)
{
    return textoImpressao(query, "SITUACAO") != u"A"
           && query.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1;
}

void verificaSelecaoAutorizada(TQuery& query)
{
    if (query.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, {mbOK});
        Abort();
    }
    QStringList recusadas;
    // The whole selection is read before anything is told, so one message names all the refused
    // notes.
    for (query.First(); !query.Eof(); query.Next()) {
        const QString situacao = textoImpressao(query, "SITUACAO");
        if (situacao == u"A")
            continue;
        // Being in progress is not enough: "D" or "P" passes only with a form other than 1. So "D"
        // with form 9 passes, "D" with form 1 is refused, and "C" is refused with either.
        const bool emAndamento = situacao == u"D" || situacao == u"P";
        if (!emAndamento || query.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1)
            recusadas << textoImpressao(query, "NUMERO_DOCUMENTO");
    }
    // Done before both outcomes, so the selection is back on its first row whether the notes pass
    // or not.
    query.First();
    if (recusadas.isEmpty())
        return;
    MessageDlg(QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ") + recusadas.join(u',')
                   + QStringLiteral(" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas "
                                    "ou Emitidas em Contingência! "),
               mtWarning, {mbOK});
    // Abort raises, so the caller's printing code after this check is not reached.
    Abort();
}

void mostrarResultadoImpressao(const QStringList& naoImpressos, const QStringList& falhas, bool algumImpresso)
{
    QStringList partes;
    if (!naoImpressos.isEmpty())
        partes << QStringLiteral("Os Documentos ") + naoImpressos.join(QStringLiteral(", "))
                      + QStringLiteral(
                          " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                          "Denegados!");
    // The server's failures are told, never taken for a print.
    if (!falhas.isEmpty())
        partes << QStringLiteral("Os Documentos ") + falhas.join(QStringLiteral(", "))
                      + QStringLiteral(" não foram impressos pelo Manager eDoc!");
    // Tested before the sentence about the other documents is added, since that sentence would
    // make the list non-empty and turn a full success into a warning.
    if (partes.isEmpty()) {
        MessageDlg(QStringLiteral("Documentos impressos na impressora padrão!"), mtInformation, {mbOK});
        return;
    }
    if (algumImpresso)
        partes << QStringLiteral("OS outros Documentos Selecionados foram impressos!");
    MessageDlg(partes.join(u'\n'), mtWarning, {mbOK});
}

}  // namespace zelva::edoc
