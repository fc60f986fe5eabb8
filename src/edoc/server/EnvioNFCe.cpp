/*
 * Sends one point-of-sale coupon to the document server as NFC-e or NF-e and keeps the coupon's
 * row in step with the answer. EnviarNFCe prepares and checks the row, then transmitir marks it in
 * processing, builds the TX2, posts it, queries the server by access key, and passes the parsed
 * answer on to be stored and turned into a one-letter situation. The situation column is the
 * shared state: it is committed at each change and read again at the end to decide the result.
 * Errors inside transmitir travel in the return's description rather than as exceptions, except
 * for an abort.
 */
#include "edoc/server/EnvioNFCe.h"

#include <QDateTime>

#include "edoc/server/EnvioNFe.h"
#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2NFCe.h"
#include "frame/DatabaseRoutines.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

// The order is a contract with lerRetornoConsultaNFCe, which reads the answer by position:
// nprotenvio is 0, chave 1, cstat 2, up to xmldestinatario at 12. A field added in the middle
// shifts all those after it. The XML must stay last, because the reader takes everything from
// position 12 on as XML.
const QString kCamposNFCe = QStringLiteral(
    "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario");
const QString kTracos = QStringLiteral("----------------------------------------");

QString erroNFCe(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The server's texts of a coupon left for a later send.
bool deixadoParaDepois(const QString& situacao)
{
    return situacao == u"R" || situacao == u"ENVIADA" || situacao == u"REGISTRADA";
}

}  // namespace

// The colour is dropped here: this tape keeps plain lines, and its text is what goes to the
// coupon's log column.
void TFitaNFCe::exibirLog(const QString& texto, CorLog) { linhas << texto; }

// Unwraps XML that arrives inside a CDATA section; other text comes back unchanged. The test
// includes the opening bracket of the XML itself, so an empty or plain-text section is not
// touched.
QString limparCDATA(const QString& xml)
{
    QString limpo = xml;
    if (limpo.toUpper().contains(u"<![CDATA[<")) {
        // Nine is the length of the CDATA opening mark. The closing mark may come with the literal
        // word for a line delimiter before it, 1 + 13 + 3 = 17 characters, so that longer form is
        // removed first; the plain three-character close is looked for afterwards.
        limpo.remove(0, 9);
        const qsizetype quebra = limpo.indexOf(QStringLiteral("\\linedelimiter]]>"));
        if (quebra >= 0)
            limpo.remove(quebra, 17);
        const qsizetype fim = limpo.indexOf(QStringLiteral("]]>"));
        if (fim >= 0)
            limpo.remove(fim, 3);
    }
    return limpo;
}

TEnvioNFCe::TEnvioNFCe(TConexaoManager& conexao, TLogManager& progresso, TEnvioNFe& envioNFe)
    : m_conexao(conexao), m_progresso(progresso), m_envioNFe(envioNFe), m_base(BaseCupom())
{}

// Reads one column of one coupon. The column name is spliced into the statement, since a bind
// parameter cannot stand for a name, so callers pass fixed literals. A missing coupon gives a null
// QVariant, which reads as an empty string, the same as a null column.
QVariant TEnvioNFCe::colunaCupom(const QString& coluna, double idCupom) const
{
    TQuery q(m_base);
    q.SQL.Add(QStringLiteral("SELECT %1 FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM").arg(coluna));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// Runs an update and its commit as one anonymous PL/SQL block, so a situation is durable as soon
// as this returns. The body must end in its own semicolon and use :ID_CUPOM, which is bound here;
// other parameters come in the list, a null value being bound as NULL. A failure is raised again
// with the caller's text in front.
void TEnvioNFCe::blocoCupom(const QString& corpo, double idCupom, const QString& falha,
                            const QList<std::pair<QString, QVariant>>& parametros)
{
    try {
        TQuery q(m_base);
        q.SQL.Add(QStringLiteral("BEGIN"));
        q.SQL.Add(corpo);
        q.SQL.Add(QStringLiteral("  COMMIT;"));
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        for (const auto& [nome, valor] : parametros)
            valor.isNull() ? q.ParamByName(nome).SetNull() : q.ParamByName(nome).SetValue(valor);
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(falha + erroNFCe(e));
    }
}

// The tape is stored with the line being written, so the coupon's log
// never lacks its last step.
void TEnvioNFCe::RegistrarLogNFCe(const QString& ocorrencia, TFitaNFCe* fita, double idCupom, CorLog cor)
{
    // "Gravar" is a command, not a line of the log: it stores the tape as it stands and adds
    // nothing to it.
    const bool gravar = ocorrencia == u"Gravar";
    if (fita && !gravar)
        fita->exibirLog(QStringLiteral("   ") + ocorrencia, cor);
    // From the point of sale or the sending thread, every line triggers a write. From the other
    // origins only "Gravar" does, and a coupon without a valid id is never written.
    if (!(fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || gravar) || idCupom <= 0)
        return;
    try {
        QString texto = fita ? fita->texto() : QStringLiteral("   ");
        // The manager screen appends its tape to the log already on the coupon. The other origins
        // replace the column, which loses nothing of the current tape because its whole text is
        // written each time.
        if (fOrigemEnvioNota == oeGerenciadoreDOC && gravar) {
            const QString anterior = colunaCupom(QStringLiteral("LOG_OPERACAO_VENDA"), idCupom).toString();
            texto = anterior.isEmpty() ? texto : anterior + QStringLiteral("\r\n") + texto;
        }
        TQuery q(m_base);
        q.SQL.Add(
            fita ? QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID_CUPOM")
                 : QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :LOG WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("LOG")).SetAsString(fita ? texto : ocorrencia);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ")
                        + erroNFCe(e));
    }
}

double TEnvioNFCe::GerarNFCeNumeroLote(TTipoEnvioNFCe tipo)
{
    return PegaProximoSequencial(tipo == TeNFE ? QStringLiteral("ZELVA_PDV.SQ_NUMERO_LOTE_NFE")
                                               : QStringLiteral("ZELVA_PDV.SQ_NUMERO_LOTE_NFCE"));
}

// Tells the first refusal as a warning and returns false. A send ("E") needs a coupon in typing
// ("D"), a resolve ("R") one in processing ("P"), and a send in any form other than 1 also needs a
// reason that is not blank.
bool TEnvioNFCe::validarSituacaoEnvioNFCe(const QString& situacao, const QString& operacao, const TFormaEmissao& forma)
{
    if (operacao == u"E" && situacao != u"D") {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver "
                                  "caso tenha NFCe em Processamento."),
                   mtWarning, {mbOK});
        return false;
    }
    if (operacao == u"R" && situacao != u"P") {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão "
                                  "enviar caso tenha NFCe em Digitação."),
                   mtWarning, {mbOK});
        return false;
    }
    if (operacao == u"E" && forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, {mbOK});
        return false;
    }
    return true;
}

// Returns true when the coupon may be treated as issued: authorised, denied, or kept by the server
// under contingency. A missing coupon raises, and a refused check aborts.
bool TEnvioNFCe::EnviarNFCe(double idCupom, TFitaNFCe* fita, const TFormaEmissao& forma, TTipoEnvioNFCe tipo)
{
    TQuery cupom(m_base);
    cupom.SQL.Add(
        QStringLiteral("SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE,"
                       "       SITUACAO_CUPOM_IGNORADO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"));
    cupom.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(idCupom);
    cupom.Open();
    if (cupom.IsEmpty())
        throw Exception(QStringLiteral("O cupom %1 não existe.").arg(qint64(idCupom)));
    // The situation is taken before anything is sent, because transmitir changes it to "P" and the
    // check below must judge the state the coupon arrived in.
    const QString situacao = cupom.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
    if (cupom.FieldByName(QStringLiteral("TIPO_EMISSAO_NFCE")).AsInteger() != forma.codigo) {
        TQuery q(m_base);
        // The emission form follows the one chosen for this send, but only while the coupon has no
        // ID_TRANSMITIDO; NVL makes a null count as zero.
        q.SQL.Add(
            QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :CODIGO"
                           " WHERE ID_CUPOM = :ID_CUPOM AND NVL(ID_TRANSMITIDO, 0) = 0"));
        q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(forma.codigo);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
    }
    // The issue date moves to now only within the same month and before authorisation: a coupon of
    // 5 March sent on 20 March takes the 20th, while one of 31 January sent on 1 February keeps
    // its date. The block commits, so the new date stays even if the check below refuses the send.
    blocoCupom(
        QStringLiteral("  UPDATE ZELVA_PDV.CUPOM SET DATA_EMISSAO = SYSDATE WHERE ID_CUPOM = :ID_CUPOM"
                       "     AND TRUNC(DATA_EMISSAO, 'MM') = TRUNC(SYSDATE, 'MM') AND DATA_AUTORIZACAO IS NULL;"),
        idCupom, QStringLiteral("Problemas ao atualizar a data de emissão da NFCe!\r"));
    if (!validarSituacaoEnvioNFCe(situacao, QStringLiteral("E"), forma))
        Abort();
    TRetornoManager retorno;
    if (tipo == TeNFE)
        TransmitirNFeCupom(fita, forma, retorno, tipo, idCupom);
    else if (tipo == teNFCE)
        TransmitirNFCe(fita, forma, retorno, tipo, idCupom);
    else
        return false;
    // transmitir does not rethrow its errors; it leaves the message in the description. This is
    // where such a failure is recognised, by the word "Exception" in any letter case.
    if (retorno.descricaoRetorno.contains(u"Exception", Qt::CaseInsensitive))
        return false;
    // The row is read again because aplicarSituacaoCupom has written the outcome there. A denied
    // coupon ("G") counts as finished just like an authorised one.
    const QString agora = colunaCupom(QStringLiteral("SITUACAO"), idCupom).toString().trimmed();
    if (agora == u"A" || agora == u"G")
        return true;
    // In contingency only a coupon the server kept to send later is issued;
    // one the authority refused is not.
    return forma.codigo != 1 && deixadoParaDepois(retorno.situacao);
}

void TEnvioNFCe::TransmitirNFCe(TFitaNFCe* fita, const TFormaEmissao& forma, TRetornoManager& retorno,
                                TTipoEnvioNFCe tipo, double idCupom)
{
    transmitir(fita, forma, retorno, tipo, idCupom);
}

void TEnvioNFCe::TransmitirNFeCupom(TFitaNFCe* fita, const TFormaEmissao& forma, TRetornoManager& retorno,
                                    TTipoEnvioNFCe tipo, double idCupom)
{
    limparProgresso();
    transmitir(fita, forma, retorno, tipo, idCupom);
}

// The common road of both document types; the type selects the server path, the view, the lot
// sequence and the wording. Apart from an abort, a failure inside the try ends in the tape and in
// the return's description, and the closing lines of the log are still written.
void TEnvioNFCe::transmitir(TFitaNFCe* fita, const TFormaEmissao& forma, TRetornoManager& retorno, TTipoEnvioNFCe tipo,
                            double idCupom)
{
    const bool nfe = tipo == TeNFE;
    const QString doc = nfe ? QStringLiteral("NFe") : QStringLiteral("NFCe");
    const QString caminho = nfe ? QStringLiteral("nfe") : QStringLiteral("nfce");
    try {
        // Tested before the lot number is drawn and the situation changed, so a refusal here uses
        // no number and leaves the coupon as it was.
        if (m_envioNFe.verificarNumeracaoAutomatica(nfe ? QStringLiteral("NFE") : QStringLiteral("NFCE")) == u"1")
            throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento %1 está com "
                                           "numeração\r      automática ativa no ManagerEdoc.")
                                .arg(nfe ? QStringLiteral("NF-e") : QStringLiteral("NFC-e")));
        // The lot number comes as a double and is turned into an integer before printing:
        // QString::number on a double keeps six significant digits, so 1234567 would become
        // 1.23457e+06.
        QStringList lote{QStringLiteral("Formato=tx2"),
                         QStringLiteral("NumLote=") + QString::number(qint64(GerarNFCeNumeroLote(tipo)))};
        RegistrarLogNFCe(QString(), fita, idCupom);
        RegistrarLogNFCe(kTracos, fita, idCupom);
        RegistrarLogNFCe(QStringLiteral("Início do Envio da %1 a SEFAZ").arg(doc), fita, idCupom);
        RegistrarLogNFCe(QStringLiteral(" "), fita, idCupom);
        // Committed before the TX2 is built and posted. If the send breaks off after this point,
        // the coupon is found in processing, the state a resolve accepts, and not in typing, from
        // where it could be sent twice.
        setarCupomProcessamento(idCupom);
        ContextoTx2NFCe contexto;
        contexto.ambiente = ambiente;
        contexto.log = &m_progresso;
        // The builder takes the id and type set here and fills in the TX2 lines and the access
        // key. The lines go after the lot's two header lines, and the key is what the query after
        // the post searches by.
        TNFCe documento;
        documento.id_NFCe = idCupom;
        documento.TipoEnvio = tipo;
        TTx2NFCe(contexto).MontarTX2NFCe(documento);
        lote += documento.NFCe;
        const QString chave = documento.chave_acesso;
        // Index 34 of the access key is the digit of the emission form. A key made with form 9 but
        // sent under form 1 gets the extra line; under form 9 the two agree and nothing is added.
        if (!nfe && chave.mid(34, 1) == u"9" && QString::number(forma.codigo) != chave.mid(34, 1))
            lote << QStringLiteral("ignorarmodo=true");
        try {
            TQuery q(m_base);
            q.SQL.Add(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM"));
            q.ParamByName(QStringLiteral("TXT2")).SetAsString(TextoTX2(lote));
            q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
            q.ExecSQL();
        } catch (const EDatabaseError&) {
            // The stored text is a copy for reference: the send goes on.
        }
        RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), fita, idCupom);
        RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), fita, idCupom);
        // The reply to the post serves only to detect errors. The data written to the coupon comes
        // from the query by key that follows.
        const QString envio =
            m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/%1/envia").arg(caminho),
                               {{QStringLiteral("arquivo"), CodificaURL(TextoTX2(lote))}});
        const QString resposta = m_conexao.get(
            m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/%1/consulta?&").arg(caminho) + kCamposNFCe
            + (nfe ? QStringLiteral("&Visao=TspdNFe&Filtro=chave=") : QStringLiteral("&Visao=TspdNFCe&Filtro=chave="))
            + chave);
        // Field 1 of the answer is the key. When the answer brings none, the key just built is
        // used, so the coupon does not lose it.
        const QString chaveResposta = resposta.section(m_conexao.delimitador(), 1, 1).trimmed();
        RegistrarLogNFCe(QStringLiteral("   Processando retorno da SEFAZ..."), fita, idCupom);
        TratarRetornoManagerNFCe(chaveResposta.isEmpty() ? chave : chaveResposta, resposta, retorno, forma.descricao,
                                 tipo, idCupom);
        // The XML, the raw answer and the situation are written before the answer is checked for
        // an exception, so an error raised by that check does not keep them from the coupon.
        GravarXMLRetornoSefaz(retorno.xmlDestinatario, resposta, idCupom);
        aplicarSituacaoCupom(retorno, fita, tipo);
        const QString verificado = nfe ? retorno.descricaoRetorno + envio : envio;
        if (retorno.situacao == u"A")
            (void)TConexaoManager::validaExceptionSemRetornarExcecao(nfe ? retorno.descricaoRetorno : envio);
        else
            m_conexao.validaException(verificado);
        if (retorno.situacao == u"A") {
            RegistrarLogNFCe(QStringLiteral("Autorizado o uso da %1").arg(doc), fita, idCupom, CorLog::Verde);
            imprimirPrimeiraVia(idCupom, tipo);
        } else if (forma.codigo == 1) {
            // In the normal form, anything but an authorisation is an error. In contingency, a
            // coupon the server kept for later is a success and gets its first copy printed; other
            // outcomes are shown in red without printing.
            RegistrarLogNFCe(retorno.descricaoRetorno, fita, idCupom, CorLog::Vermelho);
        } else if (deixadoParaDepois(retorno.situacao)) {
            RegistrarLogNFCe(retorno.descricaoRetorno, fita, idCupom, CorLog::Verde);
            imprimirPrimeiraVia(idCupom, tipo);
        } else {
            RegistrarLogNFCe(retorno.descricaoRetorno, fita, idCupom, CorLog::Vermelho);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The line goes straight to the tape, without a database write that could fail inside the
        // handler. The next logged line stores the whole tape, this message included, when the
        // origin is one that writes line by line.
        const QString mensagem = erroNFCe(e);
        if (fita)
            fita->exibirLog(QStringLiteral("   ") + mensagem, CorLog::Vermelho);
        retorno.descricaoRetorno = mensagem;
        if (!nfe && mensagem.toUpper().contains(u"ESPDMANNFCESTANDBYEXCEPTION"))
            exceptionStandBy = true;
    }
    // These lines are outside the try: a database error while storing them reaches the caller.
    RegistrarLogNFCe(QStringLiteral(" "), fita, idCupom);
    RegistrarLogNFCe(QStringLiteral("Término do Envio da %1 a SEFAZ").arg(doc), fita, idCupom);
    RegistrarLogNFCe(kTracos, fita, idCupom);
}

// Splits the answer by the server's delimiter and translates its situation into the coupon's
// letters. Missing fields come out empty. It writes nothing to the coupon.
TRetornoManager TEnvioNFCe::lerRetornoConsultaNFCe(const QString& resposta, double idCupom) const
{
    TRetornoManager r;
    r.id_documento = idCupom;
    const QString& d = m_conexao.delimitador();
    const QString linha = resposta.trimmed();
    const auto campo = [&](int i) { return linha.section(d, i, i); };
    r.protocolo = campo(0);
    r.chaveAcesso = campo(1);
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.codigoRetorno = campo(2);
    r.descricaoRetorno = campo(3);
    r.situacao = campo(4);
    r.eMailEnviado = campo(5);
    r.destinatariosEmail = campo(6);
    r.dataCancelamento = campo(7);
    r.dataAutorizacao = campo(8);
    r.numero_documento = campo(9);
    r.serie_documento = campo(10);
    r.protocoloCancelamento = campo(11);
    // Everything from field 12 to the end is taken, so an XML that itself contains the delimiter
    // is not cut short.
    const QString resto = linha.section(d, 12);
    if (!resto.trimmed().isEmpty())
        r.xmlDestinatario = resto;
    // Texts outside this list, such as "REGISTRADA", stay as the server sent them;
    // deixadoParaDepois and aplicarSituacaoCupom look for them by name.
    const QString s = r.situacao.trimmed().toUpper();
    if (s == u"AUTORIZADA")
        r.situacao = QStringLiteral("A");
    else if (s == u"CANCELADA")
        r.situacao = QStringLiteral("C");
    else if (s == u"DENEGADA")
        r.situacao = QStringLiteral("G");
    else if (s == u"REJEITADA" || s == u"INUTILIZADA")
        r.situacao = QStringLiteral("D");
    // The reason outweighs the situation: "REJEITADA" with a reason containing "Duplicidade" first
    // becomes "D", then "P". The coupon thus waits for a resolve instead of being discarded at the
    // server and put back in typing.
    const QString motivo = r.descricaoRetorno.toUpper();
    for (const char16_t* trecho :
         {u"INDEVIDO", u"EXISTE NFE JA AUTORIZADO", u"LOTE EM PROCESSAMENTO", u"DUPLICIDADE", u"INVALIDCONTENTTYPE",
          u"OPERATION TIMED OUT", u"NAO CONSTA NA BASE DE DADOS DA SEFAZ", u"NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
          u"ENVIADA", u"ENVIADO"})
        if (motivo.contains(trecho)) {
            r.situacao = QStringLiteral("P");
            break;
        }
    // A reason containing "NULL" also means processing, but it does not override a final
    // situation: authorised, cancelled or denied.
    if (motivo.contains(u"NULL") && r.situacao != u"A" && r.situacao != u"C" && r.situacao != u"G")
        r.situacao = QStringLiteral("P");
    if (!r.situacao.isEmpty()) {
        try {
            r.descricaoSituacao =
                PegaValorConsulta(QStringLiteral("SELECT SUBSTR(ZELVA_PDV.DESCRICAO_SITUACAO(:S), 1, 100) FROM DUAL"),
                                  {{QStringLiteral("S"), r.situacao}})
                    .toString();
        } catch (const std::exception& e) {
            MessageDlg(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + erroNFCe(e), mtWarning,
                       {mbOK});
        }
    }
    return r;
}

// Fills the return from the answer, then adjusts it for contingency. The mode is the description
// of the emission form, and the words that prove the contingency are sought in the whole
// uppercased answer, not in a single field.
void TEnvioNFCe::TratarRetornoManagerNFCe(const QString& chave, const QString& resposta, TRetornoManager& retorno,
                                          const QString& modo, TTipoEnvioNFCe tipo, double idCupom)
{
    try {
        const QString maiusculo = resposta.toUpper();
        bool contingencia = false;
        if (modo == u"FS-DA")
            contingencia = maiusculo.contains(u"REGISTRADA") && maiusculo.contains(u"999");
        else if (modo == u"DPEC")
            contingencia = maiusculo.contains(u"DPEC") && maiusculo.contains(u"124") && maiusculo.contains(u"RECEBIDO");
        else if (modo == u"OFFLINE")
            contingencia = maiusculo.contains(u"REGISTRADA");
        else if (modo == u"FSDA" || modo == u"Contingencia Offline")
            contingencia = true;
        const TRetornoManager lido = lerRetornoConsultaNFCe(resposta, idCupom);
        retorno.id_documento = idCupom;
        retorno.protocolo = lido.protocolo;
        retorno.chaveAcesso = lido.chaveAcesso.isEmpty() ? chave : lido.chaveAcesso;
        retorno.digitoChaveAcesso = lido.digitoChaveAcesso;
        retorno.codigoRetorno = lido.codigoRetorno;
        retorno.descricaoRetorno = lido.descricaoRetorno;
        retorno.situacao = lido.situacao;
        retorno.descricaoSituacao = lido.descricaoSituacao;
        retorno.eMailEnviado = lido.eMailEnviado;
        retorno.destinatariosEmail = lido.destinatariosEmail;
        retorno.dataCancelamento = lido.dataCancelamento;
        retorno.dataAutorizacao = lido.dataAutorizacao;
        retorno.serie_documento = lido.serie_documento;
        retorno.numero_documento = lido.numero_documento;
        retorno.xmlDestinatario = lido.xmlDestinatario;
        // Offline turns the situation into "R", which puts the coupon back in typing yet lets
        // EnviarNFCe report it as issued. FS-DA and DPEC change only the code. The remaining modes
        // keep "REGISTRADA" and turn any other situation into "P". In all of them the server's
        // reason is replaced by the contingency text.
        if (contingencia) {
            if (modo == u"FS-DA") {
                retorno.codigoRetorno = QStringLiteral("999");
            } else if (modo == u"DPEC") {
                retorno.codigoRetorno = QStringLiteral("124");
            } else if (modo == u"OFFLINE") {
                retorno.situacao = QStringLiteral("R");
                retorno.descricaoSituacao = QStringLiteral("Em Digitação");
            } else if (retorno.situacao.toUpper() != u"REGISTRADA") {
                retorno.situacao = QStringLiteral("P");
                retorno.descricaoSituacao = QStringLiteral("Processamento");
            }
            retorno.descricaoRetorno = (tipo == TeNFE ? QStringLiteral("NFe emitida em Contingência ")
                                                      : QStringLiteral("NFCe emitida em Contingência "))
                                       + modo;
            retorno.descricaoFormaEmissao = modo;
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r")
                        + erroNFCe(e));
    }
}

// Queries one document by key and returns it parsed, without touching the coupon. A type other
// than teNFCE goes to the NF-e path.
TRetornoManager TEnvioNFCe::consultarDocumentoPorChave(const QString& chave, TTipoEnvioNFCe tipo, double idCupom)
{
    const bool nfce = tipo == teNFCE;
    const QString resposta = m_conexao.get(
        m_conexao.ServerURL()
        + (nfce ? QStringLiteral("/ManagerAPIWeb/nfce/consulta?limite=1&")
                : QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&"))
        + kCamposNFCe
        + (nfce ? QStringLiteral("&Visao=TspdNFCe&Filtro=chave=") : QStringLiteral("&Visao=TspdNFe&Filtro=chave="))
        + chave);
    TRetornoManager r = lerRetornoConsultaNFCe(resposta, idCupom);
    // Only the description is rewritten; the situation stays as read. Code 150 has its own wording
    // for NFC-e, an authorisation out of time, while NF-e uses one text for both codes.
    if (r.descricaoRetorno == u"100" || r.codigoRetorno == u"100" || r.codigoRetorno == u"150") {
        if (!nfce)
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else if (r.codigoRetorno == u"150")
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
        else
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
    }
    return r;
}

// Stores the unwrapped XML beside the raw answer, replacing those of an earlier send.
void TEnvioNFCe::GravarXMLRetornoSefaz(const QString& xml, const QString& retornoSefaz, double idCupom)
{
    try {
        TQuery q(m_base);
        q.SQL.Add(
            QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET XML_SEFAZ = :XML, RETORNO_SEFAZ = :RETORNO"
                           " WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("XML")).SetAsString(limparCDATA(xml));
        q.ParamByName(QStringLiteral("RETORNO")).SetAsString(retornoSefaz);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + erroNFCe(e));
    }
}

// Turns the answer's letter into the coupon's situation. Values not listed, such as "C", leave the
// row untouched.
void TEnvioNFCe::aplicarSituacaoCupom(const TRetornoManager& retorno, TFitaNFCe*, TTipoEnvioNFCe tipo)
{
    const QString s = retorno.situacao.trimmed().toUpper();
    const double id = retorno.id_documento;
    if (s == u"A") {
        setarCupomAutorizado(retorno);
    } else if (s == u"G") {
        // A denial also has a protocol, date and key, which only the authorised update writes. It
        // runs first and the letter is then changed to "G"; in the reverse order the coupon would
        // end as authorised.
        setarCupomAutorizado(retorno);
        setarCupomDenegado(id);
    } else if (s == u"P") {
        setarCupomProcessamento(id);
    } else if (s == u"D") {
        // The discard at the server comes before the return to typing, so if it raises, the coupon
        // does not become free to send again. The hook is optional.
        if (descartarNFCe)
            descartarNFCe(id, retorno.chaveAcesso, tipo);
        setarCupomDigitacao(id);
    } else if (s.isEmpty() || s == u"R" || s == u"ENVIADA" || s == u"RECEBIDA" || s == u"REGISTRADA") {
        setarCupomDigitacao(id);
    }
}

// Writes the protocol, date and key along with the letter. A blank date is bound as NULL, and NVL
// then takes the database's clock; otherwise the text must be day first with a 24-hour time, such
// as 05/03/2024 14:30:00.
void TEnvioNFCe::setarCupomAutorizado(const TRetornoManager& retorno)
{
    blocoCupom(
        QStringLiteral("  UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO,"
                       "         DATA_AUTORIZACAO = NVL(TO_DATE(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'), SYSDATE),"
                       "         CHAVE_ACESSO = :CHAVE WHERE ID_CUPOM = :ID_CUPOM;"),
        retorno.id_documento, QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "),
        {{QStringLiteral("PROTOCOLO"), retorno.protocolo},
         {QStringLiteral("DATA_AUTORIZACAO"),
          retorno.dataAutorizacao.trimmed().isEmpty() ? QVariant() : QVariant(retorno.dataAutorizacao.trimmed())},
         {QStringLiteral("CHAVE"), retorno.chaveAcesso}});
}

void TEnvioNFCe::setarCupomDenegado(double idCupom)
{
    blocoCupom(QStringLiteral("  UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'G' WHERE ID_CUPOM = :ID_CUPOM;"), idCupom,
               QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!\r"));
}

void TEnvioNFCe::setarCupomDigitacao(double idCupom)
{
    blocoCupom(QStringLiteral("  UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = :ID_CUPOM;"), idCupom,
               QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
}

void TEnvioNFCe::setarCupomProcessamento(double idCupom)
{
    blocoCupom(QStringLiteral("  UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = :ID_CUPOM;"), idCupom,
               QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
}

}  // namespace zelva::edoc
