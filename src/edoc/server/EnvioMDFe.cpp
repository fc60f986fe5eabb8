/*
 * Sends the manifests of a selection to the document server as one lot, resolves those left in
 * processing, and records the outcomes in ZELVA_FIS.MDFE. A send checks the loading list's notes
 * and the selection, prepares each manifest, posts the lot, then queries each key named in the
 * answer. Both roads apply an answer through tratarSituacaoMDFe, which stores the XML before it
 * writes the situation. The database writes commit at once, so a step already done stays done when
 * a later one fails. The connection is switched to the MDF-e page during the exchange and put back
 * afterwards.
 */
#include "edoc/server/EnvioMDFe.h"

#include <QRegularExpression>

#include "edoc/server/ContingenciaEdoc.h"
#include "edoc/server/EnvioNFe.h"
#include "edoc/server/Tx2.h"
#include "frame/DatabaseRoutines.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kBaseEnvioMDFe = QStringLiteral("Data_Base");
const QString kFormEnvioMDFe = QStringLiteral("F_eDoc");

QString erroMDFe(const std::exception& e) { return QString::fromUtf8(e.what()); }

// An absent column and a blank one both come back as an empty string.
QString campoMDFe(TQuery& q, const char* nome)
{
    TField* f = q.FindField(QString::fromLatin1(nome));
    return f ? f->AsString().trimmed() : QString();
}

// One committed block on the manifest; a failure raises `falha`, a carriage
// return and the database's message.
void blocoDoMDFe(const QStringList& corpo, double id, const QString& falha,
                 const QList<std::pair<QString, QVariant>>& valores = {})
{
    // The body brings its own COMMIT; only BEGIN and END are added around it. A body without one
    // would leave its change uncommitted by the block.
    try {
        TQuery q(kBaseEnvioMDFe);
        q.SQL.Add(QStringLiteral("BEGIN"));
        for (const QString& linha : corpo)
            q.SQL.Add(linha);
        q.SQL.Add(QStringLiteral("END;"));
        // Bound without a test, so each body has to use :ID_MDFE. The other names come from
        // `valores`.
        q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
        for (const auto& [nome, valor] : valores)
            q.ParamByName(nome).SetValue(valor);
        q.ExecSQL();
    } catch (const std::exception& e) {
        // With an empty `falha` the database's message stands alone, without a leading carriage
        // return.
        throw Exception(falha + (falha.isEmpty() ? QString() : QStringLiteral("\r")) + erroMDFe(e));
    }
}

// The situations the server gives a manifest it has not settled yet.
bool abertoNoServidorMDFe(const QString& situacao)
{
    // An empty situation is open as well, so resolverMDFe posts a resolve when the answer names
    // none.
    const QString s = situacao.trimmed().toUpper();
    return s.isEmpty() || s == u"P" || s == u"REGISTRADA" || s == u"ENVIADA" || s == u"REJEITADA";
}

// An answer's piece as the answer log keeps it.
QString trechoLogMDFe(const QString& titulo, const QString& numero, const QString& resposta)
{
    // The answer is cut first and trimmed afterwards, so the piece can be shorter than the limit
    // but not longer. Title and number come on top of it.
    return titulo + QStringLiteral(" - ") + numero + QStringLiteral(" - ")
           + resposta.left(kMaximoLogRetornoMDFe).trimmed();
}

// The answers are read as the MDF-e page's (closing date and protocol
// after the twelfth field) while the manifests' road runs.
class PaginaMDFeAtiva {
public:
    // Saving in the initialiser list comes before the switch in the body. resolverMDFe and
    // consultarMDFePorChave nest two guards: the inner one restores MDFe, the outer one the page
    // from before.
    explicit PaginaMDFeAtiva(TConexaoManager& conexao) : m_conexao(conexao), m_antes(conexao.pagina)
    {
        conexao.pagina = PaginaEdoc::MDFe;
    }
    // Also runs when an exception leaves the scope, so the next page to use the connection gets
    // its own setting back.
    ~PaginaMDFeAtiva() { m_conexao.pagina = m_antes; }
    PaginaMDFeAtiva(const PaginaMDFeAtiva&) = delete;
    PaginaMDFeAtiva& operator=(const PaginaMDFeAtiva&) = delete;

private:
    TConexaoManager& m_conexao;
    PaginaEdoc m_antes;
};

// Writes the letter and nothing else; an error carries the database's text with no heading, as
// `falha` is empty.
void gravarLetraMDFe(double id, const char* letra)
{
    blocoDoMDFe({QStringLiteral("  UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = :SITUACAO WHERE ID_MDFE = :ID_MDFE;"),
                 QStringLiteral("  COMMIT;")},
                id, QString(), {{QStringLiteral("SITUACAO"), QString::fromLatin1(letra)}});
}

}  // namespace

// Also records the database user of the session as the one who transmitted. As the block commits,
// the mark survives a failure later in the send, and the resolve road can find the manifest by it.
void setarSituacaoMDFeProcessamento(double id_mdfe)
{
    blocoDoMDFe({QStringLiteral("  UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"),
                 QStringLiteral("   WHERE ID_MDFE = :ID_MDFE;"), QStringLiteral("  COMMIT;")},
                id_mdfe, QStringLiteral("Problemas ao setar a MDFe em processamento"));
}

// The emission form goes back to 1 together with the letter, so a manifest returned from
// contingency is not left in that form. The contingency date and reason remain until
// setarFormaEmissaoMDFe next runs.
void setarSituacaoMDFeDigitacao(double id_mdfe)
{
    blocoDoMDFe({QStringLiteral("  UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1"),
                 QStringLiteral("   WHERE ID_MDFE = :ID_MDFE;"), QStringLiteral("  COMMIT;")},
                id_mdfe, QStringLiteral("Problemas ao setar a MDFe em digitação"));
}

// Replication mode is on only around the update and its commit. The handler switches it off on an
// error too and then raises again; without it the mode would stay on, and without RAISE the caller
// would take the failure for success.
void setarSituacaoMDFeDenegado(double id_mdfe)
{
    blocoDoMDFe({QStringLiteral("  ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE;"),
                 QStringLiteral("  UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID_MDFE;"),
                 QStringLiteral("  COMMIT;"), QStringLiteral("  ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"),
                 QStringLiteral("EXCEPTION WHEN OTHERS THEN"),
                 QStringLiteral("  ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"), QStringLiteral("  RAISE;")},
                id_mdfe, QString());
}

// The date travels as text and is converted by the database, so it must fit the mask: "05/03/2024
// 14:07:09" does. An empty text is NULL to Oracle and leaves the date empty.
void setarSituacaoMDFeAutorizado(const TRetornoManager& retorno)
{
    blocoDoMDFe({QStringLiteral("  UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'A',"),
                 QStringLiteral("         DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'),"),
                 QStringLiteral("         NUMERO_PROTOCOLO = :PROTOCOLO"),
                 QStringLiteral("   WHERE ID_MDFE = :ID_MDFE;"), QStringLiteral("  COMMIT;")},
                retorno.id_documento, QStringLiteral("Problemas ao setar a MDFe para Autorizada"),
                {{QStringLiteral("DATA_AUTORIZACAO"), retorno.dataAutorizacao},
                 {QStringLiteral("PROTOCOLO"), retorno.protocolo}});
}

// Sets the default writers for closed and cancelled manifests, which record the letter alone: the
// closing date and protocol in the answer and the key of a cancelled one are not used by them. The
// other letters have no entry here, as tratarSituacaoMDFe calls their functions directly.
TEnvioMDFe::TEnvioMDFe(TConexaoManager& conexao, TLogManager& log) : m_conexao(conexao), m_log(log)
{
    situacoes.encerrado = [](const TRetornoManager& r) { gravarLetraMDFe(r.id_documento, "E"); };
    situacoes.cancelado = [](double id, const QString&) { gravarLetraMDFe(id, "C"); };
}

// Two gates stand before the send, the notes and then the selection, and a refusal at either
// returns before the ticks or the log are touched. From there on the ticks are put back on each
// way out: success, abort or error.
void TEnvioMDFe::gerenciaEnvioMDFe(TQuery& selecao)
{
    if (selecao.Active() && !selecao.IsEmpty()) {
        selecao.First();
        TQuery notas(kBaseEnvioMDFe);
        notas.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_MAT.NOTA_SAIDA NS"));
        notas.SQL.Add(QStringLiteral("  JOIN ZELVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"));
        notas.SQL.Add(QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO ="));
        notas.SQL.Add(
            QStringLiteral("       (SELECT M.SEQUENCIAL_ROMANEIO FROM ZELVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)"));
        // A note is no obstacle when its situation is A, T or C, or when it is D with emission
        // form 2. A null form reads as 1, so a note in D without a form is counted and stops the
        // send.
        notas.SQL.Add(QStringLiteral("   AND NVL(N.SITUACAO, ' ') NOT IN ('A', 'T', 'C')"));
        notas.SQL.Add(QStringLiteral("   AND NOT (NVL(N.SITUACAO, ' ') = 'D' AND NVL(N.FORMA_EMISSAO, 1) = 2)"));
        notas.ParamByName(QStringLiteral("ID_MDFE"))
            .SetAsFloat(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
        notas.Open();
        if (notas.Fields(0).AsInteger() > 0) {
            MessageDlg(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ")
                           + campoMDFe(selecao, "NUMERO_MDFE")
                           + QStringLiteral("\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou "
                                            "Contingência."),
                       mtWarning, {mbOK});
            return;
        }
    }
    if (!verificarSelecaoOperacaoMDFe(selecao, QStringLiteral("E")))
        return;
    try {
        if (selecao.Active() && !selecao.IsEmpty())
            consultarStatusServicoMDFe();
        limparProgresso();
        (void)TransmitirMDFe(selecao);
        m_log.exibirLog(QString(), CorLog::Preto);
        remarcarSelecaoMDFe(selecao);
    } catch (const EAbort&) {
        // The ticks are restored before the abort goes on to the caller, which gets no log line
        // from here.
        remarcarSelecaoMDFe(selecao);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoMDFe(selecao);
        m_log.exibirLog(erroMDFe(e), CorLog::Vermelho);
    }
}

// The checks run to the end and each gives its own warning, so a user sees together what has to be
// corrected. The count goes by the keys in ZELVA.CLAUSULA_IN and not by `selecao`, so the two must
// agree.
bool TEnvioMDFe::verificarSelecaoOperacaoMDFe(TQuery& selecao, const QString& operacao)
{
    bool valida = true;
    const bool envio = operacao == u"E";
    if (!selecao.Active() || selecao.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "), mtWarning, {mbOK});
        valida = false;
    }
    TQuery estado(kBaseEnvioMDFe);
    estado.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_FIS.MDFE M"));
    estado.SQL.Add(QStringLiteral(" WHERE M.ID_MDFE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    // A manifest with a null situation reads as ' ' and is counted. Without NVL the comparison
    // would be unknown and the row would pass unseen.
    estado.SQL.Add(QStringLiteral("   AND NVL(M.SITUACAO_MDFE, ' ') <> :SITUACAO"));
    estado.ParamByName(QStringLiteral("SITUACAO")).SetAsString(envio ? QStringLiteral("D") : QStringLiteral("P"));
    estado.Open();
    if (estado.Fields(0).AsInteger() > 0) {
        MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão "
                                          "resolver caso tenha MDFe em Processamento.")
                         : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o "
                                          "botão enviar caso tenha MDFe em Digitação."),
                   mtWarning, {mbOK});
        valida = false;
    }
    if (envio) {
        const ModoMDFe modo = lerModoMDFe();
        // Form 2 needs a reason, and one of blanks alone is refused. A resolve doesn't look at the
        // mode here, as gerenciaResolucaoMDFe has already tested it.
        if (modo.forma.codigo == 2 && modo.motivoContingencia.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning,
                       {mbOK});
            valida = false;
        }
    }
    return valida;
}

// Writes the form to the database and puts its description in `mdfe`. TransmitirMDFe calls it
// before the text is built, and once more for a manifest whose answer could not be applied.
void TEnvioMDFe::setarFormaEmissaoMDFe(TMDFe& mdfe, const ModoMDFe& modo)
{
    mdfe.descricaoFormaEmissao = modo.forma.descricao;
    const bool contingencia = modo.forma.codigo == 2;
    try {
        TQuery q(kBaseEnvioMDFe);
        q.SQL.Add(QStringLiteral("BEGIN"));
        q.SQL.Add(QStringLiteral("  UPDATE ZELVA_FIS.MDFE SET FORMA_EMISSAO = :FORMA, CONTINGENCIA_DATA = :DATA,"));
        q.SQL.Add(QStringLiteral("         CONTINGENCIA_JUSTIFICATIVA = :MOTIVO WHERE ID_MDFE = :ID_MDFE;"));
        q.SQL.Add(QStringLiteral("  COMMIT;"));
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("FORMA")).SetAsInteger(modo.forma.codigo);
        // Date and reason belong to contingency. For another form both are set to null, which
        // clears what an earlier attempt left: code 2 stores the server date and the reason, code
        // 1 empties both columns.
        if (contingencia) {
            q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(PegaDataServidor());
            q.ParamByName(QStringLiteral("MOTIVO")).SetAsString(modo.motivoContingencia);
        } else {
            q.ParamByName(QStringLiteral("DATA")).SetNull();
            q.ParamByName(QStringLiteral("MOTIVO")).SetNull();
        }
        q.ParamByName(QStringLiteral("ID_MDFE")).SetAsInteger(mdfe.id_mdfe);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! ") + erroMDFe(e));
    }
}

// Returns the last answer applied, or an untouched result when no line matched the selection.
// Preparation or post errors end the send and raise; an error in one manifest's answer is logged
// and the others go on.
TRetornoManager TEnvioMDFe::TransmitirMDFe(TQuery& selecao)
{
    TRetornoManager retorno;
    try {
        // Tested before the lot number is drawn and before a manifest is marked, so a refusal
        // leaves nothing behind.
        if (TEnvioNFe(m_conexao, m_log).verificarNumeracaoAutomatica(QStringLiteral("MDFE")) == u"1")
            throw Exception(
                QStringLiteral("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      "
                               "automática ativa no ManagerEdoc."));
        const PaginaMDFeAtiva pagina(m_conexao);
        const ModoMDFe modo = lerModoMDFe();
        m_log.exibirLog(QStringLiteral("Montando lote de envio MDFe..."), CorLog::Preto);
        // One number for all the manifests of the send. It comes from a sequence, so a send that
        // fails afterwards leaves a gap and the next attempt gets another number.
        const qint64 lote = qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIS.SQ_MDFE_NUMERO_LOTE")));
        QStringList texto{QStringLiteral("Formato=tx2")};
        TMDFe mdfe;
        // Declared outside the loop because the answer log below uses it: after the loop it holds
        // the number of the last manifest added.
        QString numero;
        TTx2MDFe montador(&m_log);
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            mdfe.id_mdfe = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger();
            numero = campoMDFe(selecao, "NUMERO_MDFE");
            // Form, processing mark and text, in this order. The first two are committed for each
            // manifest, so if a later one fails to build, the earlier ones are already in
            // processing although the lot was not posted.
            setarFormaEmissaoMDFe(mdfe, modo);
            setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
            montador.MontarTX2MDFe(mdfe, lote);
            texto += mdfe.MDFe;
            m_log.exibirLog(QStringLiteral("MDFe ") + numero + QStringLiteral(" adicionado ao lote."), CorLog::Preto);
        }
        m_log.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), CorLog::Preto);
        const QString resposta = m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
                                                    {{QStringLiteral("arquivo"), CodificaURL(TextoTX2(texto))}});
        // Logged before it is checked, so that an answer reporting a failure is kept as well.
        Registra_Log_Retorno(kFormEnvioMDFe, QStringLiteral("insert"),
                             trechoLogMDFe(QStringLiteral("Retorno MDFE"), numero, resposta));
        m_conexao.validaException(resposta);

        const QString& d = m_conexao.delimitador();
        QStringList consultas;
        for (const QString& linha : resposta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
            QString resto = linha;
            // An ordinary line starts with a field before the key, which is cut off: with a comma
            // as delimiter, "57,3524,ok" becomes "3524,ok" and the key is "3524". A line that
            // mentions 999 or contingency is read from its start. An ordinary line without a
            // delimiter becomes empty and is skipped.
            if (!linha.contains(u"999") && !linha.toUpper().contains(QStringLiteral("CONTINGÊNCIA")))
                resto = linha.mid(linha.indexOf(d) < 0 ? linha.size() : linha.indexOf(d) + d.size());
            const QString chave = resto.section(d, 0, 0).trimmed();
            if (chave.isEmpty())
                continue;
            // The post's answer serves only to find the keys; what is applied comes from this
            // query. `chave` must stay second in Campos, because the next loop looks for it there.
            consultas << m_conexao.get(m_conexao.ServerURL()
                                       + QStringLiteral("/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,motivo,"
                                                        "situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,"
                                                        "serie,nprotcanc,dtEncerramento,nprotenc,nlote&Filtro=chave=")
                                       + CodificaURL(chave));
            Registra_Log_Retorno(kFormEnvioMDFe, QStringLiteral("insert"),
                                 trechoLogMDFe(QStringLiteral("Consulta MDFE"), numero, consultas.join(u'\n')));
        }
        // The answers are joined and split again, so one that spans several lines gives a separate
        // entry for each line.
        for (const QString& linha :
             consultas.join(u'\n').split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
            // Field 1 counted from zero. Lines whose key is empty or not in the selection are
            // passed over without a message.
            const QString chave = linha.section(d, 1, 1).trimmed();
            if (chave.isEmpty() || !selecao.Locate(QStringLiteral("CHAVE_ACESSO"), {chave}))
                continue;
            const double id = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat();
            try {
                m_conexao.TratarRetornoManager(id, chave, linha, modo.forma.descricao, false, retorno);
                // The line is read a second time for the closing date and protocol, which the
                // writer for "E" receives through `retorno`. As `retorno` is shared by the whole
                // loop, setting both for each line also keeps the previous manifest's values out.
                const TRetornoManager lido = m_conexao.LerRetornoManager(linha, id);
                retorno.dataEncerramento = lido.dataEncerramento;
                retorno.protocoloEncerramento = lido.protocoloEncerramento;
                tratarSituacaoMDFe(retorno, false);
                exibirRetornoMDFe(retorno);
            } catch (const EAbort&) {
                // An abort stops the remaining lines too, whereas an ordinary error costs just
                // this manifest.
                throw;
            } catch (const std::exception& e) {
                // A best effort: if writing the form fails as well, that error is dropped and the
                // original one is logged.
                try {
                    TMDFe deNovo;
                    deNovo.id_mdfe = int(id);
                    setarFormaEmissaoMDFe(deNovo, modo);
                } catch (const std::exception&) {
                }
                m_log.exibirLog(erroMDFe(e), CorLog::Vermelho);
            }
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(erroMDFe(e));
    }
    return retorno;
}

// Storing the XML comes first, and a database error there raises before the letter is written. "E"
// and "C" go through the replaceable writers. Letters not listed change no situation, and "D" is
// ignored during a send.
void TEnvioMDFe::tratarSituacaoMDFe(const TRetornoManager& retorno, bool resolvendo)
{
    gravarXmlMDFe(retorno);
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == u"E") {
        situacoes.encerrado(retorno);
    } else if (s == u"A") {
        setarSituacaoMDFeAutorizado(retorno);
    } else if (s == u"G") {
        setarSituacaoMDFeDenegado(id);
    } else if (s == u"C") {
        situacoes.cancelado(id, retorno.chaveAcesso);
    } else if (s == u"P") {
        // This also overwrites the transmitting user with the user of the current session.
        setarSituacaoMDFeProcessamento(id);
    } else if (s == u"D" && resolvendo) {
        // Typing is committed before the discard, the reverse of the CT-e road. If the server
        // refuses the discard, the error is raised but the manifest can already be corrected.
        setarSituacaoMDFeDigitacao(id);
        descartarMDFe(retorno.chaveAcesso);
    }
}

// Takes the XML from the answer when it is there and otherwise queries it by key. A failed query
// ends quietly with nothing written; a failed update raises and thereby holds back the situation.
void TEnvioMDFe::gravarXmlMDFe(const TRetornoManager& retorno)
{
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = m_conexao.get(m_conexao.ServerURL()
                                + QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe"
                                                 "&Filtro=chave=")
                                + CodificaURL(retorno.chaveAcesso));
        } catch (const std::exception&) {
            xml.clear();
        }
    }
    // A failure answer in place of the XML is no XML: the manifest keeps the
    // one it has, and the server's copy can be fetched again later.
    if (xml.isEmpty() || TConexaoManager::validaExceptionSemRetornarExcecao(xml))
        return;
    blocoDoMDFe({QStringLiteral("  UPDATE ZELVA_FIS.MDFE SET ARQUIVO_MDFE = :XML WHERE ID_MDFE = :ID_MDFE;"),
                 QStringLiteral("  COMMIT;")},
                retorno.id_documento, QStringLiteral("Problemas ao setar o XML no MDFe!"),
                {{QStringLiteral("XML"), xml}});
}

void TEnvioMDFe::exibirRetornoMDFe(const TRetornoManager& retorno)
{
    const QString inicio = QStringLiteral("MDFe: ") + retorno.numero_documento + QStringLiteral(" : Resultado: ");
    const QString& s = retorno.situacao;
    // A manifest issued in contingency is expected to be in processing, so it is shown in green
    // and without the code. The word is compared without an accent and must equal the emission
    // form's description.
    if (s == u"C" || (s == u"P" && retorno.descricaoFormaEmissao == u"CONTINGENCIA")) {
        m_log.exibirLog(inicio + retorno.descricaoRetorno, CorLog::Verde);
        return;
    }
    // Red asks the user to act, green is a settled good outcome, closed included, and an unlisted
    // letter such as "REGISTRADA" comes out in black.
    const CorLog cor = (s == u"P" || s == u"D" || s == u"G") ? CorLog::Vermelho
                       : (s == u"A" || s == u"E")            ? CorLog::Verde
                                                             : CorLog::Preto;
    m_log.exibirLog(inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno, cor);
}

TRetornoManager TEnvioMDFe::consultarMDFePorChave(const QString& chave, double id)
{
    const PaginaMDFeAtiva pagina(m_conexao);
    // The account of the manifest's company itself, whatever CNPJ the page
    // was connected by.
    const QVariant empresa = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG# 9100*/ CODIGO_EMPRESA FROM ZELVA_FIS.MDFE WHERE ID_MDFE = :ID_MDFE"),
        {{QStringLiteral("ID_MDFE"), id}});
    m_conexao.ConfigurarConexaoManager(QVariant(), empresa.toDouble());
    const QString resposta =
        m_conexao.get(m_conexao.ServerURL()
                      + QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,"
                                       "situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
                                       "dtencerramento,nprotenc&Filtro=chave=")
                      + CodificaURL(chave));
    // Only the first line is read, matching the limit of one in the request; whatever follows a
    // line break is ignored.
    return m_conexao.LerRetornoManager(resposta.section(QRegularExpression(QStringLiteral("\r?\n")), 0, 0), id);
}

// Any failure raises, a manifest not found included. resolverMDFe sorts that case out beforehand
// by the error text of the resolve.
void TEnvioMDFe::descartarMDFe(const QString& chave)
{
    try {
        m_conexao.validaException(
            m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/mdfe/descarta"),
                               {{QStringLiteral("chaveNota"), CodificaURL(chave)}}));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") + erroMDFe(e));
    }
}

// Queries the manifest, posts a resolve if the server has it open, and applies the final answer.
// An abort is passed on. Other errors are logged and the function returns what was read last, so
// the caller can't tell a failure from the return value alone.
TRetornoManager TEnvioMDFe::resolverMDFe(double id, const QString& chave, const QString& numero)
{
    TRetornoManager retorno;
    try {
        const PaginaMDFeAtiva pagina(m_conexao);
        m_log.exibirLog(QStringLiteral("Consultando MDFe ..."), CorLog::Preto);
        retorno = consultarMDFePorChave(chave, id);
        if (abertoNoServidorMDFe(retorno.situacao)) {
            m_log.exibirLog(QStringLiteral("Setando parâmetros ..."), CorLog::Preto);
            m_log.exibirLog(QStringLiteral("Resolvendo MDFe..."), CorLog::Preto);
            try {
                const QString resposta =
                    m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/mdfe/resolve"),
                                       {{QStringLiteral("chaveNota"), CodificaURL(chave)}});
                Registra_Log_Retorno(kFormEnvioMDFe, QStringLiteral("insert"),
                                     trechoLogMDFe(QStringLiteral("Resolve MDFE"), numero, resposta));
                m_conexao.validaException(resposta);
            } catch (const std::exception& e) {
                const QString erro = erroMDFe(e);
                // The situation is committed first, so a discard that fails can't keep the
                // manifest from being corrected. Its error then replaces the resolve's in the log.
                setarSituacaoMDFeDigitacao(id);
                // A manifest the server no longer holds has nothing to discard.
                if (!erro.contains(u"EspdManMDFeHandleNotFoundException")
                    && !erro.contains(u"EspdManCTeHandleNotFoundException"))
                    descartarMDFe(chave);
                throw Exception(erro);
            }
            // The resolve's answer was checked for failure only; the situation to apply is read by
            // this second query.
            retorno = consultarMDFePorChave(chave, id);
        } else if (retorno.descricaoRetorno.isEmpty()) {
            // Gives the log line a text when the server sent none; the letter that decides what is
            // written stays the same.
            retorno.descricaoRetorno = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
        }
        m_log.exibirLog(QStringLiteral("Processando retorno..."), CorLog::Preto);
        tratarSituacaoMDFe(retorno, true);
        exibirRetornoMDFe(retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        m_log.exibirLog(erroMDFe(e), CorLog::Vermelho);
    }
    return retorno;
}

// Only the Normal form may resolve. The refusals return before the try, without putting the ticks
// back. In the loop resolverMDFe handles its own errors, so one manifest that fails doesn't stop
// the rest, but an abort does.
void TEnvioMDFe::gerenciaResolucaoMDFe(TQuery& selecao)
{
    limparProgresso();
    if (lerModoMDFe().forma.codigo != 1) {
        MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), mtWarning, {mbOK});
        return;
    }
    if (!verificarSelecaoOperacaoMDFe(selecao, QStringLiteral("R")))
        return;
    try {
        if (selecao.Active() && !selecao.IsEmpty())
            consultarStatusServicoMDFe();
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            (void)resolverMDFe(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat(),
                               campoMDFe(selecao, "CHAVE_ACESSO"), campoMDFe(selecao, "NUMERO_MDFE"));
            m_log.exibirLog(QString(), CorLog::Preto);
        }
        remarcarSelecaoMDFe(selecao);
    } catch (const EAbort&) {
        remarcarSelecaoMDFe(selecao);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoMDFe(selecao);
        m_log.exibirLog(erroMDFe(e), CorLog::Vermelho);
    }
}

}  // namespace zelva::edoc
