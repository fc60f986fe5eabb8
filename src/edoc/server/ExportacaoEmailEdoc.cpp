/*
 * Decides whether a selection of NF-e or CT-e rows may be exported or mailed, and carries out both
 * operations for one CT-e. Both refusals read the selection through the same walk and differ only
 * in their wording. The export and the e-mail do not look at the document's situation, so a caller
 * that wants the rule kept must ask for the refusal first. The entity and name found for the
 * CT-e's taker are what the e-mail function takes, and the loop over addresses is left to the
 * routine shared with the other documents.
 */
#include "edoc/server/ExportacaoEmailEdoc.h"

#include <QDir>

#include "edoc/server/EnvioNFe.h"
#include "frame/text/UrlText.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

struct SelecaoAutorizada {
    // The numbers of the rows neither authorised nor cancelled, in order.
    QStringList recusados;
    // Counts every row, accepted or refused; zero is what tells an empty selection from one with
    // nothing to refuse.
    int linhas = 0;
};

// Only the first letter counts: an empty situation is refused too.
SelecaoAutorizada lerSelecaoAutorizada(TQuery& selecao)
{
    SelecaoAutorizada lida;
    // The walk starts from the first row wherever the caller left the cursor.
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++lida.linhas;
        const QString situacao = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (!situacao.startsWith(u'A') && !situacao.startsWith(u'C'))
            lida.recusados << selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString().trimmed();
    }
    // The cursor goes back to the first row, not to the one it stood on, so a caller must not
    // count on its position after a refusal check.
    selecao.First();
    return lida;
}

QString selecioneDocumento(DocumentoExportado tipo)
{
    return tipo == DocumentoExportado::CTe ? QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ")
                                           : QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
}

}  // namespace

QString recusaExportacaoXml(TQuery& selecao, DocumentoExportado tipo)
{
    const SelecaoAutorizada lida = lerSelecaoAutorizada(selecao);
    if (!lida.recusados.isEmpty()) {
        const QString numeros = lida.recusados.join(u',');
        return tipo == DocumentoExportado::CTe
                   ? QStringLiteral("A(s) CTe(s) ") + numeros
                         + QStringLiteral(
                             " selecionada(s) não podem ser exportadas! Somente é permitido exportar "
                             "XML de CTes Autorizadas ou Canceladas! ")
                   : QStringLiteral("A(s) nota(s) ") + numeros
                         + QStringLiteral(
                             " selecionada(s) não podem ser exportadas! Somente é permitido exportar "
                             "XML de notas fiscais Autorizadas ou Canceladas! ");
    }
    // No row was refused here, which is also true of an empty selection, so the row count decides
    // between the warning and the empty text that lets the operation go on.
    return lida.linhas == 0 ? selecioneDocumento(tipo) : QString();
}

QString recusaReenvioEmail(TQuery& selecao, DocumentoExportado tipo)
{
    const SelecaoAutorizada lida = lerSelecaoAutorizada(selecao);
    if (!lida.recusados.isEmpty()) {
        const QString numeros = lida.recusados.join(u',');
        return tipo == DocumentoExportado::CTe
                   ? QStringLiteral("Para a(s) cte(s) ") + numeros
                         + QStringLiteral(
                             " selecionada(s) não é permitido envio de email! Somente é permitido "
                             "enviar e-mail de CTes Autorizadas ou Canceladas! ")
                   : QStringLiteral("Para a(s) nota(s) ") + numeros
                         + QStringLiteral(
                             " selecionada(s) não é permitido envio de email! Somente é permitido "
                             "enviar e-mail de notas fiscais Autorizadas ou Canceladas! ");
    }
    return lida.linhas == 0 ? selecioneDocumento(tipo) : QString();
}

// The part's number picks a name, and the name picks the columns: 3 gives "DESTINATARIO", read
// from DESTINATARIO_ID_ENTIDADE and NOME_DESTINATARIO. The query must therefore carry both columns
// for each of the five parts, in this naming.
DestinatarioEmailCTe destinatarioEmailCTe(TQuery& cte)
{
    static const char* const kPartes[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
    const TField& papel = cte.FieldByName(QStringLiteral("TOMADOR_PAPEL"));
    // A null part becomes -1 so that it is not taken for 0, which is the sender.
    const int parte = papel.IsNull() ? -1 : papel.AsInteger();
    // Keeps the index inside the five names; a part such as 5 returns entity 0 and an empty name.
    if (parte < 0 || parte > 4)
        return {};
    const QString nome = QString::fromLatin1(kPartes[parte]);
    return {.idEntidade = cte.FieldByName(nome + QStringLiteral("_ID_ENTIDADE")).AsFloat(),
            .nome = cte.FieldByName(QStringLiteral("NOME_") + nome).AsString()};
}

void exportarXMLCTe(TConexaoManager& conexao, TLogManager& log, const QString& grupo, const QString& cnpj,
                    const QString& chave, const QString& pasta)
{
    log.exibirLog(QStringLiteral("Recuperando XML"), CorLog::Preto);
    // Each value is encoded on its own, so a "&" inside one cannot start another parameter of the
    // query.
    const QString xml = conexao.get(conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/cte/xml?Grupo=")
                                    + CodificaURL(grupo) + QStringLiteral("&CNPJ=") + CodificaURL(cnpj)
                                    + QStringLiteral("&chavenota=") + CodificaURL(chave));
    // The answer is tested before anything is written, so an error raised here leaves no .xml file
    // holding the server's message.
    conexao.validaException(xml);
    // `filePath` puts the separator between folder and name when `pasta` does not end in one.
    gravarArquivoDocumento(QDir(pasta).filePath(chave + QStringLiteral(".xml")), xml.toUtf8());
}

void enviarEmailCTe(TConexaoManager& conexao, TLogManager& log, const QString& chave, const QString& nome,
                    const QString& numero, double idEntidade)
{
    // The form is built anew for each address, and only EmailDestinatario changes between them.
    // The lambda holds `chave` and `numero` by reference, so it is valid only while this call
    // runs. The labels at the end replace the default ones, which would call the document a "nota"
    // in the log.
    enviarEmailsFaturamento(
        conexao, log, idEntidade, QStringLiteral("/ManagerAPIWeb/cte/email"),
        QStringLiteral("Não existe email cadastrado para destinatário: "), nome, numero,
        [&](const QString& email) {
            // The values stay raw because `enviarEmailsFaturamento` encodes them when it posts the
            // form.
            return QList<std::pair<QString, QString>>{
                {QStringLiteral("EmailDestinatario"), email},
                {QStringLiteral("ChaveNota"), chave},
                {QStringLiteral("EmailCCo"), QString()},
                {QStringLiteral("EmailCC"), QString()},
                {QStringLiteral("Assunto"),
                 QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero},
                {QStringLiteral("Texto"),
                 QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico")},
                {QStringLiteral("AnexaPDF"), QStringLiteral("1")}};
        },
        {.semEmail = QStringLiteral(", cte :"), .enviado = QStringLiteral("! CTe: ")});
}

}  // namespace zelva::edoc
