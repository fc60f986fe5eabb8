/*
 * Sends NFe notes to the document server as TX2 lots, reads the answers back by lot number and
 * writes each outcome on the note in the database. The lot, the single send and the resolve all
 * end in atualizarSituacaoNFe, which turns one situation letter into database changes, a discard
 * on the server or one further send. A note is set to processing before its TX2 is built, so one
 * that gets no answer can be settled later through resolverNotas. EnviarLoteNFe does not call
 * validarSelecaoEnvioNFe itself: checking the selection first is the caller's part. The free
 * functions at the end take the connection and the log as arguments and hold no state of their
 * own.
 */
#include "edoc/server/EnvioNFe.h"

#include <map>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include "edoc/server/NotaFiscalEdoc.h"
#include "edoc/server/Tx2.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

// The database name given to each query created here; the selection queries come from the caller
// already set up.
const QString kBaseEnvio = QStringLiteral("Data_Base");

QString textoDoErroEnvio(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A column the selection does not have reads as an empty string, the same as a blank value. In
// resolverNotas an empty CHAVE_ACESSO sends the note back to typing, so a selection passed there
// must carry that column.
QString campoDaSelecao(TQuery& q, const char* nome)
{
    TField* f = q.FindField(QString::fromLatin1(nome));
    return f ? f->AsString().trimmed() : QString();
}

// The situations the server gives a note it has not settled yet.
bool emProcessamentoNoServidor(const QString& situacao)
{
    // An empty situation counts as unsettled, so a query that brought none still leads to a
    // resolve. Case and outer blanks are ignored: " enviada " becomes "ENVIADA" and gives true,
    // while "A", "C", "D" and "G" give false.
    const QString s = situacao.trimmed().toUpper();
    return s.isEmpty() || s == u"P" || s == u"REGISTRADA" || s == u"ENVIADA" || s == u"RECEBIDA";
}

// Errors after which the server's copy is kept: it has no such note, or
// its certificate expired (the note is good, the server is not).
bool mantemCopiaServidor(const QString& erro)
{
    // The exception name is matched in its exact case, the certificate message in any case, so
    // "Certificado vencido" matches as well.
    return erro.contains(u"EspdManNFeHandleNotFoundException") || erro.toUpper().contains(u"CERTIFICADO VENCIDO");
}

}  // namespace

// contextoTx2 keeps the address of the log for the TX2 builders, so the log must outlive this
// object.
TEnvioNFe::TEnvioNFe(TConexaoManager& conexao, TLogManager& log) : m_conexao(conexao), m_log(log)
{
    contextoTx2.log = &log;
}

// Operation "E" checks for sending, and any other value checks for resolving. Every refusal is
// shown as a warning and reported by false; no exception is raised for it. Most checks let the
// later ones run, so the user may see several warnings in one call.
bool TEnvioNFe::validarSelecaoEnvioNFe(TQuery& selecao, const QString& operacao)
{
    bool valido = true;
    const int quantidade = selecao.Active() ? selecao.RecordCount() : 0;
    if (quantidade == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, {mbOK});
        valido = false;
    }
    // Too many notes end the check at once, before the database is asked. The limit is also
    // written as 50 inside both messages, so a change of the constant needs the texts changed too.
    if (quantidade > kMaximoNotasSelecao) {
        MessageDlg(operacao == u"E" ? QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s")
                                    : QStringLiteral("Atenção! Resolução não permitida, selecione no máximo 50 NFe´s"),
                   mtWarning, {mbOK});
        return false;
    }
    // The count does not look at the selection query: it reads the ids stored in CLAUSULA_IN under
    // key 1, which must hold the same notes before this call.
    TQuery q(kBaseEnvio);
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL N"));
    q.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    // DECODE gives the situation the operation requires: 'D' for "E", 'P' for anything else. NVL
    // turns a null situation into a blank, because a comparison with null would leave the note out
    // of the count and let it pass.
    q.SQL.Add(QStringLiteral("   AND NVL(N.SITUACAO, ' ') <> DECODE(:OPERACAO, 'E', 'D', 'P')"));
    q.ParamByName(QStringLiteral("OPERACAO")).SetAsString(operacao);
    q.Open();
    if (q.Fields(0).AsInteger() > 0) {
        MessageDlg(operacao == u"E"
                       ? QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão "
                                        "resolver caso tenha NFe em Processamento.")
                       : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o "
                                        "botão enviar caso tenha NFe em Digitação."),
                   mtWarning, {mbOK});
        valido = false;
    }
    if (operacao == u"E") {
        const ModoNFe modo = lerModoNFe();
        // Emission form 1 needs no reason; any other form is refused while the reason is blank.
        if (modo.forma.codigo != 1 && modo.motivoContingencia.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning,
                       {mbOK});
            valido = false;
        }
    }
    return valido;
}

// Returns the text after the first "=" of the NumeroAutomatico line, so "NumeroAutomatico = 1"
// gives "1". An unknown document type, or an answer without that line, gives an empty string,
// which EnviarLoteNFe takes as numbering not being automatic.
QString TEnvioNFe::verificarNumeracaoAutomatica(const QString& tipo)
{
    static const QStringList kTipos{QStringLiteral("NFCE"), QStringLiteral("NFE"), QStringLiteral("MDFE"),
                                    QStringLiteral("CTE")};
    // The type becomes part of the request path, so it is checked against the fixed list first:
    // "NFe" passes and asks /ManagerAPIWeb/nfe/modo.
    if (!kTipos.contains(tipo.toUpper()))
        return {};
    // The server's own address when the screen has one; a path alone goes
    // to the host of the previous request, the same server.
    const QString resposta = m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/") + tipo.toLower()
                                           + QStringLiteral("/modo?GetConfig=1"));
    for (const QString& linha : resposta.split(QRegularExpression(QStringLiteral("\r?\n"))))
        if (linha.section(u'=', 0, 0).trimmed().compare(u"NumeroAutomatico", Qt::CaseInsensitive) == 0)
            return linha.section(u'=', 1).trimmed();
    return {};
}

// Sends the whole selection as one lot and applies the answers one by one. On return, retorno
// holds the last answer that matched a note of the lot; with no match it is left as the caller
// passed it.
void TEnvioNFe::EnviarLoteNFe(TQuery& selecao, TRetornoManager& retorno)
{
    // Checked before anything is written, so a refusal leaves every note as it was.
    if (verificarNumeracaoAutomatica(QStringLiteral("NFE")) == u"1")
        throw Exception(
            QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      "
                           "automática ativa no ManagerEdoc."));
    if (paginaOrdemCompra) {
        bool entrada = false;
        bool saida = false;
        // A first pass over the selection looks for types 0 and 1 together. The mix is refused
        // before a lot number is drawn or a note changes situation, and retorno stays untouched.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            entrada = entrada || campoDaSelecao(selecao, "TIPO_DOCUMENTO") == u"0";
            saida = saida || campoDaSelecao(selecao, "TIPO_DOCUMENTO") == u"1";
        }
        if (entrada && saida) {
            MessageDlg(
                QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"),
                mtError, {mbOK});
            return;
        }
    }
    m_log.exibirLog(QStringLiteral("Montando lote de envio NFe..."), CorLog::Preto);
    // The same number goes into the lot's TX2 and into the query for its answers; it is what ties
    // the two requests together.
    const qint64 lote = qint64(PegaProximoSequencial(QStringLiteral("ZELVA_NFE.SQ_NUMERO_LOTE")));
    // Read once, so that all notes of the lot and their answers are handled under the same
    // emission form.
    const ModoNFe modo = lerModoNFe();
    QStringList documentos;
    // The key each note was built with: the answers come back by key.
    std::map<QString, double> notasPorChave;
    TTx2NFe montador(contextoTx2);
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        // Notes still on form 1 take the form now in force, and this must be stored before the TX2
        // is built. A note already on another form keeps its own form and reason.
        if (campoDaSelecao(selecao, "FORMA_EMISSAO") == u"1")
            setarFormaEmissaoNFe(id, modo.forma.codigo, modo.motivoContingencia);
        setarSituacaoNFeProcessamento(id);
        validarRegraTransportadora(id);
        TNFe nfe;
        nfe.id_nota = int(id);
        montador.MontarTX2NFe(nfe);
        documentos += nfe.NFe;
        // chave_acesso is read after MontarTX2NFe, on the same nfe the builder was given, and is
        // trimmed like the key cut from the answer line, so that the two compare equal.
        notasPorChave[nfe.chave_acesso.trimmed()] = id;
        m_log.exibirLog(QStringLiteral("NFe ") + campoDaSelecao(selecao, "NUMERO_DOCUMENTO")
                            + QStringLiteral(" adicionado ao lote."),
                        CorLog::Preto);
    }
    m_log.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), CorLog::Preto);
    (void)m_conexao.enviarLoteNFe(TextoTX2(LoteTX2(lote, documentos)));
    m_log.exibirLog(QStringLiteral("Processando retorno..."), CorLog::Preto);
    const QStringList linhas = m_conexao.consultarLoteNFe(lote);
    for (const QString& linha : linhas) {
        // The key is the second field of the line, as section counts from zero: with "|" as the
        // delimiter, "x|K1|y" gives "K1".
        const QString chave = linha.section(m_conexao.delimitador(), 1, 1).trimmed();
        const auto nota = notasPorChave.find(chave);
        // A line whose key belongs to no note of this lot is skipped, because there is no id to
        // apply it to.
        if (nota == notasPorChave.end())
            continue;
        TRetornoManager lido;
        m_conexao.TratarRetornoManager(nota->second, chave, linha, modo.forma.descricao, false, lido);
        // True allows a note answered as EPEC and still in processing to be discarded and sent
        // again on its own.
        atualizarSituacaoNFe(lido, true);
        exibirRetornoDocumento(lido, QStringLiteral("NFe"));
        retorno = lido;
    }
}

// Sends one note as a lot of its own. It applies the answer with the EPEC resend switched off,
// which is what stops atualizarSituacaoNFe and this method from calling each other without end.
void TEnvioNFe::TransmitirNFe(const QString& id, const QString& chave, TRetornoManager& retorno)
{
    m_log.exibirLog(QStringLiteral("Envio NFe..."), CorLog::Preto);
    const qint64 lote = qint64(PegaProximoSequencial(QStringLiteral("ZELVA_NFE.SQ_NUMERO_LOTE")));
    setarSituacaoNFeProcessamento(id.toDouble());
    TNFe nfe;
    nfe.id_nota = id.toInt();
    TTx2NFe(contextoTx2).MontarTX2NFe(nfe);
    m_log.exibirLog(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"), CorLog::Preto);
    (void)m_conexao.enviarLoteNFe(TextoTX2(LoteTX2(lote, nfe.NFe, true)));
    m_log.exibirLog(QStringLiteral("Processando retorno..."), CorLog::Preto);
    const QStringList linhas = m_conexao.consultarLoteNFe(lote);
    // With no answer line the note stays in processing and retorno is left unchanged; a resolve
    // can settle it later.
    if (linhas.isEmpty())
        return;
    m_conexao.TratarRetornoManager(id.toDouble(), chave, linhas.first(), lerModoNFe().forma.descricao, false, retorno);
    atualizarSituacaoNFe(retorno, false);
    exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
}

// The one place where a situation letter becomes an effect: A authorised, G denied, C cancelled, P
// processing, D back to typing. Any other letter, or an empty one, changes nothing.
void TEnvioNFe::atualizarSituacaoNFe(const TRetornoManager& retorno, bool reenviarEPEC)
{
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == u"A") {
        setarSituacaoNFeAutorizada(retorno);
        // The authorisation is recorded before the XML is fetched, so an exception text received
        // in place of the XML costs the note its file but not its situation.
        gravarXmlNFe(retorno);
    } else if (s == u"G") {
        setarSituacaoNFeDenegada(id);
    } else if (s == u"C") {
        setarSituacaoNFeCancelada(id, retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento);
    } else if (s == u"P") {
        setarSituacaoNFeProcessamento(id);
        validarRegraTransportadora(id);
        if (retorno.EPEC && reenviarEPEC) {
            // The server's copy is discarded first and the note is then built and sent anew. A
            // failed discard raises an exception, so the second send does not happen.
            descartarNFe(retorno.chaveAcesso);
            TRetornoManager novo;
            // The id goes through qint64 because QString::number on a double keeps six significant
            // digits: 1234567 would become "1.23457e+06", which toInt in TransmitirNFe reads as 0.
            TransmitirNFe(QString::number(qint64(id)), retorno.chaveAcesso, novo);
        }
    } else if (s == u"D") {
        // The discard comes first and raises on failure, so a note does not return to typing while
        // its copy still stands on the server. The emission form then goes back to 1 with no
        // reason.
        descartarNFe(retorno.chaveAcesso);
        setarSituacaoNFeDigitacao(id);
        setarFormaEmissaoNFe(id, 1, QString());
    }
}

void TEnvioNFe::gravarXmlNFe(const TRetornoManager& retorno)
{
    // The XML that came with the answer is used when there is one; the server is asked for it by
    // key only when it is empty.
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty())
        xml = m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=")
                            + retorno.chaveAcesso);
    // An exception in place of the XML is no XML: the note keeps the one
    // it has (the server's copy can be fetched again later).
    if (TConexaoManager::validaExceptionSemRetornarExcecao(xml)) {
        m_log.exibirLog(QStringLiteral("O XML da NFe não foi recuperado do Manager e-Doc: ") + xml.left(300),
                        CorLog::Vermelho);
        return;
    }
    TQuery q(kBaseEnvio);
    q.SQL.Add(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = :ID_NOTA"));
    q.ParamByName(QStringLiteral("XML")).SetAsString(xml);
    q.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(retorno.id_documento);
    q.ExecSQL();
}

// Any failure, in the request or in the answer's text, leaves as one Exception with a fixed
// prefix. Callers rely on this to stop before they change the note.
void TEnvioNFe::descartarNFe(const QString& chave)
{
    try {
        m_conexao.validaException(
            m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/descarta"),
                               {{QStringLiteral("chaveNota"), CodificaURL(chave)}}));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!") + textoDoErroEnvio(e));
    }
}

TRetornoManager TEnvioNFe::consultarNFePorChave(const QString& chave, double id)
{
    return m_conexao.consultarNFePorChave(chave, id);
}

// A failed request or an exception answer gives an empty string instead of an error, so a
// cancellation can still be recorded without its XML.
QString TEnvioNFe::buscarXMLCancelamentoNFe(const QString& chave)
{
    try {
        const QString resposta = m_conexao.get(
            m_conexao.ServerURL()
            + QStringLiteral(
                "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=")
            + chave);
        m_conexao.validaException(resposta);
        // Drops a fixed nine characters ahead of the XML, then cuts after the closing tag; 14 is
        // the length of "</procCancNFe>". Without that tag, all that follows the nine characters
        // is returned.
        const QString xml = resposta.mid(9);
        const qsizetype fim = xml.indexOf(u"</procCancNFe>");
        return fim < 0 ? xml : xml.left(fim + 14);
    } catch (const std::exception&) {
        return {};
    }
}

// Records the cancellation in one PL/SQL block. With cancelarNoBanco the package's own
// cancellation runs first in the same block, so both changes reach the single COMMIT together, or
// neither does if one raises.
void TEnvioNFe::setarSituacaoNFeCancelada(double id, const QString& chave, const QString& protocolo,
                                          const QString& data, bool cancelarNoBanco)
{
    const QString xml = buscarXMLCancelamentoNFe(chave);
    try {
        TQuery banco(kBaseEnvio);
        banco.SQL.Add(QStringLiteral("BEGIN"));
        if (cancelarNoBanco) {
            banco.SQL.Add(QStringLiteral("  ZELVA.PKG_ZELVA.SET_USUARIO(USER);"));
            banco.SQL.Add(
                QStringLiteral("  ZELVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:ID_NOTA, 0, NULL, TO_DATE(:DATA_CANCELAMENTO,"
                               " 'dd/MM/YYYY HH24:MI:ss'), NULL, NULL, NULL);"));
        }
        // The inner block exists for its handler: replication mode is switched off after the
        // update and also when the update fails, and RAISE then passes the error on, which skips
        // the COMMIT.
        banco.SQL.Add(QStringLiteral("  BEGIN"));
        banco.SQL.Add(QStringLiteral("    ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE;"));
        banco.SQL.Add(QStringLiteral("    UPDATE ZELVA_NFE.NOTA_FISCAL SET XML_CANCELAMENTO = :XML_CANCELAMENTO,"));
        banco.SQL.Add(QStringLiteral("           NUMERO_PROTOCOLO_CANCELAMENTO = :NUMERO_PROTOCOLO, SITUACAO = 'C',"));
        banco.SQL.Add(
            QStringLiteral("           DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY HH24:MI:ss')"));
        banco.SQL.Add(QStringLiteral("     WHERE ID_NOTA_FISCAL = :ID_NOTA;"));
        banco.SQL.Add(QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"));
        banco.SQL.Add(QStringLiteral("  EXCEPTION WHEN OTHERS THEN"));
        banco.SQL.Add(QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"));
        banco.SQL.Add(QStringLiteral("    RAISE;"));
        banco.SQL.Add(QStringLiteral("  END;"));
        banco.SQL.Add(QStringLiteral("  COMMIT;"));
        banco.SQL.Add(QStringLiteral("END;"));
        // Each parameter appears in the UPDATE, so all four are set whether or not the package
        // call was added; the call reuses the same names. The date must arrive as day/month/year
        // and 24-hour time text, to fit the TO_DATE mask.
        banco.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(id);
        banco.ParamByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsString(data);
        banco.ParamByName(QStringLiteral("XML_CANCELAMENTO")).SetAsString(xml);
        banco.ParamByName(QStringLiteral("NUMERO_PROTOCOLO")).SetAsString(protocolo);
        banco.ExecSQL();
    } catch (const EDatabaseError& e) {
        throw Exception(PegaMensagemErro(textoDoErroEnvio(e)));
    }
}

// A note without a key is returned to typing without asking the server. One with a key goes to
// resolverNFe, which logs its failures instead of raising them, so a failed note does not hold
// back the rest; an EAbort does end the loop.
void TEnvioNFe::resolverNotas(TQuery& selecao)
{
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        const QString chave = campoDaSelecao(selecao, "CHAVE_ACESSO");
        if (!chave.isEmpty()) {
            TRetornoManager retorno;
            resolverNFe(id, chave, retorno);
        } else {
            m_log.exibirLog(QStringLiteral("Resolvendo NFe..."), CorLog::Preto);
            setarSituacaoNFeDigitacao(id);
            m_log.exibirLog(QStringLiteral("NFe Resolvida!!"), CorLog::Verde);
        }
        m_log.exibirLog(QString(), CorLog::Preto);
    }
}

// Asks the server for the note, has it resolved if still unsettled, and applies the result. A note
// already settled skips the resolve request and is applied straight from the first query.
void TEnvioNFe::resolverNFe(double id, const QString& chave, TRetornoManager& retorno)
{
    try {
        m_log.exibirLog(QStringLiteral("Consultando NFe ..."), CorLog::Preto);
        retorno = consultarNFePorChave(chave, id);
        if (emProcessamentoNoServidor(retorno.situacao)) {
            m_log.exibirLog(QStringLiteral("Setando parâmetros ..."), CorLog::Preto);
            m_log.exibirLog(QStringLiteral("Resolvendo NFe..."), CorLog::Preto);
            try {
                m_conexao.validaException(
                    m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/resolve"),
                                       {{QStringLiteral("chaveNota"), CodificaURL(chave)}}));
            } catch (const std::exception& e) {
                const QString erro = textoDoErroEnvio(e);
                // A failed request says nothing of the note: the authority may
                // have authorised it. Only a note the server shows settled
                // otherwise goes back to typing; one authorised is applied,
                // one still in process stays in processing for a later resolve.
                TRetornoManager atual;
                bool consultado = false;
                try {
                    atual = consultarNFePorChave(chave, id);
                    consultado = true;
                } catch (const std::exception&) {
                }
                // This second answer is applied with the EPEC resend off, so a failed resolve does
                // not start a new transmission. If the second query failed as well, the note is
                // left as it is.
                if (consultado && !emProcessamentoNoServidor(atual.situacao) && atual.situacao != u"D") {
                    atualizarSituacaoNFe(atual, false);
                    exibirRetornoDocumento(atual, QStringLiteral("NFe"));
                } else if (consultado && atual.situacao == u"D") {
                    // When the server's copy is kept, the emission form is kept too; the note
                    // still returns to typing. When it is not kept, a failed discard leaves this
                    // handler before the situation is changed.
                    if (!mantemCopiaServidor(erro)) {
                        descartarNFe(chave);
                        setarFormaEmissaoNFe(id, 1, QString());
                    }
                    setarSituacaoNFeDigitacao(id);
                }
                // Raises the resolve's own error again, since the inner handler has already ended
                // by now. The outer handler logs it, and the final update below is skipped because
                // it would apply the answer read before the failure.
                throw;
            }
            m_conexao.TratarRetornoManager(id, chave, QString(), lerModoNFe().forma.descricao, true, retorno);
        }
        m_log.exibirLog(QStringLiteral("Processando retorno..."), CorLog::Preto);
        atualizarSituacaoNFe(retorno, true);
        exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        m_log.exibirLog(textoDoErroEnvio(e), CorLog::Vermelho);
    }
}

// Builds one log line in which empty parts vanish along with their separators: number 12,
// description X, code 7 and text Y give "NFe 12: X - 7 Y", and without the code "NFe 12: X Y".
// Authorised and cancelled show green, processing black, all else red.
void TEnvioNFe::exibirRetornoDocumento(const TRetornoManager& retorno, const QString& tipo)
{
    const bool sucesso = retorno.situacao == u"A" || retorno.situacao == u"C";
    const QString numero = retorno.numero_documento.isEmpty() ? QString() : u' ' + retorno.numero_documento;
    m_log.exibirLog(
        tipo + numero + QStringLiteral(": ") + retorno.descricaoSituacao
            + (retorno.codigoRetorno.isEmpty() ? QString() : QStringLiteral(" - ") + retorno.codigoRetorno)
            + (retorno.descricaoRetorno.isEmpty() ? QString() : QStringLiteral(" ") + retorno.descricaoRetorno),
        sucesso ? CorLog::Verde : (retorno.situacao == u"P" ? CorLog::Preto : CorLog::Vermelho));
}

void TEnvioNFe::enviarEmailNFe(const QString& chave, const QString& destinatario, const QString& numero,
                               double idEntidade)
{
    enviarEmailsFaturamento(
        m_conexao, m_log, idEntidade, QStringLiteral("/ManagerAPIWeb/nfe/email"),
        QStringLiteral("Não  existe email cadastrado para destinatário: "), destinatario, numero,
        [&](const QString& email) {
            // The values are given plain, because postarEmailDocumento encodes them; encoding here
            // as well would encode them twice.
            return QList<std::pair<QString, QString>>{
                {QStringLiteral("EmailDestinatario"), email},
                {QStringLiteral("ChaveNota"), chave},
                {QStringLiteral("EmailCCo"), QString()},
                {QStringLiteral("EmailCC"), QString()},
                {QStringLiteral("Assunto"), QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero},
                {QStringLiteral("Texto"), QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica")},
                {QStringLiteral("AnexaPDF"), QStringLiteral("1")}};
        });
}

// An NFe is fetched by its key and saved under it, with id unused. A service note is looked up by
// id, with the key unused, and takes two requests: one that returns the file's address and one
// that fetches the file. Its file is named after the note's number.
void TEnvioNFe::exportarXmlDocumento(const QString& chave, const QString& pasta, double id, bool nfse)
{
    m_log.exibirLog(QStringLiteral("Recuperando XML"), CorLog::Preto);
    if (!nfse) {
        const QString xml =
            m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + chave);
        // Checked before the file is written, so that an exception text is not saved as XML.
        m_conexao.validaException(xml);
        gravarArquivoDocumento(QDir(pasta).filePath(chave + QStringLiteral(".xml")), xml.toUtf8());
        return;
    }
    TQuery nota(kBaseEnvio);
    nota.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ N.NUMERO_DOCUMENTO, N.SERIE, N.DATA_EMISSAO, E.CIDADE"));
    nota.SQL.Add(QStringLiteral(
        "  FROM ZELVA_NFE.NOTA_FISCAL N JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"));
    nota.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL = :ID_NOTA"));
    nota.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(id);
    nota.Open();
    if (nota.IsEmpty())
        throw Exception(QStringLiteral("A nota %1 não existe.").arg(qint64(id)));
    const QString numero = nota.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    const QString emissao = nota.FieldByName(QStringLiteral("DATA_EMISSAO")).AsString();
    const auto parametros = LerParametrosEdocEmpresa(buscarEmpresaNotaFiscal(id));
    // The export takes ranges; giving the same date and the same number at both ends narrows it to
    // this note's own. Without parameters for the company, the CNPJ goes empty.
    const QList<std::pair<QString, QString>> campos{
        {QStringLiteral("DtInicial"), emissao},
        {QStringLiteral("DtFinal"), emissao},
        {QStringLiteral("NInicial"), numero},
        {QStringLiteral("NFinal"), numero},
        {QStringLiteral("Tipo"), QStringLiteral("EMISSAO")},
        {QStringLiteral("NomeCidade"), nota.FieldByName(QStringLiteral("CIDADE")).AsString()},
        {QStringLiteral("URL"), QStringLiteral("1")},
        {QStringLiteral("CNPJ"), parametros ? parametros->cnpj : QString()}};
    QList<std::pair<QString, QString>> codificados;
    for (const auto& [nome, valor] : campos)
        codificados.append({nome, CodificaURL(valor)});
    const QString endereco =
        m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"), codificados)
            .trimmed();
    m_conexao.validaException(endereco);
    // The file is fetched only from the server the account talks to: an
    // address elsewhere would send the account's cookie to a stranger.
    const QUrl destino(endereco);
    const QUrl servidor(m_conexao.ServerURL());
    if (!destino.isValid() || destino.host().compare(servidor.host(), Qt::CaseInsensitive) != 0
        || destino.port(servidor.scheme() == u"http" ? 80 : 443)
               != servidor.port(servidor.scheme() == u"http" ? 80 : 443)
        || destino.scheme() != servidor.scheme())
        throw Exception(QStringLiteral("O endereço do XML não é do Manager e-Doc: ") + endereco);
    const QByteArray conteudo = m_conexao.get(destino.toString()).toUtf8();
    gravarArquivoDocumento(QDir(pasta).filePath(numero + QStringLiteral(".xml")), conteudo);
}

// QSaveFile writes to a temporary file and replaces the target at commit, so a failed write leaves
// an earlier file of that name whole. Empty content is no error and gives an empty file.
void gravarArquivoDocumento(const QString& caminho, const QByteArray& conteudo)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) < 0 || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar %1: %2").arg(caminho, arquivo.errorString()));
}

// Encodes the values but not the field names, posts them and returns the server's answer once
// validaException has let it through.
QString postarEmailDocumento(TConexaoManager& conexao, TLogManager& log, const QString& caminho,
                             const QList<std::pair<QString, QString>>& campos)
{
    QList<std::pair<QString, QString>> codificados;
    for (const auto& [nome, valor] : campos)
        codificados.append({nome, CodificaURL(valor)});
    log.exibirLog(QStringLiteral("Enviando email..."), CorLog::Preto);
    const QString resposta = conexao.postForm(conexao.ServerURL() + caminho, codificados);
    log.exibirLog(QStringLiteral("Recuperando retorno..."), CorLog::Preto);
    conexao.validaException(resposta);
    return resposta;
}

// Sends one request for each address of type 'FA' of the entity, in order of registration id. The
// caller supplies the fields through campos, which is called once per address.
void enviarEmailsFaturamento(TConexaoManager& conexao, TLogManager& log, double idEntidade, const QString& caminho,
                             const QString& semEmail, const QString& destinatario, const QString& numero,
                             const CamposEmail& campos, const RotulosEmail& rotulos)
{
    log.exibirLog(QStringLiteral("Configurando envio de email..."), CorLog::Preto);
    log.exibirLog(QStringLiteral("Carregando parâmetros..."), CorLog::Preto);
    TQuery emails(kBaseEnvio);
    emails.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ EMAIL FROM ZELVA_VEN.ENTIDADE_EMAIL"));
    emails.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA' ORDER BY ID_ENTIDADE_EMAIL"));
    emails.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    emails.Open();
    // Having no address is reported in red and is not raised, so the caller cannot tell it from a
    // completed send.
    if (emails.IsEmpty()) {
        log.exibirLog(semEmail + destinatario + rotulos.semEmail + numero, CorLog::Vermelho);
        return;
    }
    for (emails.First(); !emails.Eof(); emails.Next()) {
        // An exception here ends the loop: the addresses before it have already been sent to, and
        // those after it have not.
        const QString resposta =
            postarEmailDocumento(conexao, log, caminho, campos(emails.Fields(0).AsString().trimmed()));
        // remove changes the string in place, so it works on a copy of the constant answer:
        // "OK,abc" is logged as "abc".
        log.exibirLog(QString(resposta).remove(QStringLiteral("OK,")) + rotulos.enviado + numero
                          + QStringLiteral(" ! Destinatário :") + destinatario,
                      CorLog::Verde);
    }
}

}  // namespace zelva::edoc
