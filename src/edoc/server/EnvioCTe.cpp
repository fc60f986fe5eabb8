/*
 * Takes the CT-e of a selection through the document server and writes the outcomes to the
 * database. A send runs the checks, then for each CT-e the tag check, the emission form, the
 * processing mark and the TX2 text, posted as one lot or one request each by layout version.
 * Answers that are applied pass through tratarRetornoCTe, which stores the XML and then calls the
 * situation writer for the answer's letter. The resolve road asks the server about a CT-e left in
 * processing and applies the answer the same way. The checks read their keys from
 * ZELVA.CLAUSULA_IN, so that table must be filled before them.
 */
#include "edoc/server/EnvioCTe.h"

#include <QRegularExpression>

#include "edoc/server/ChecagensCTe.h"
#include "edoc/server/EnvioNFe.h"
#include "edoc/server/SituacaoCTe.h"
#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2CTe.h"
#include "edoc/server/Tx2CTeSql.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kBaseCTe = QStringLiteral("Data_Base");

QString textoDoErro(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A column the query lacks reads as an empty string, just like a blank one, so a caller can't tell
// the two apart.
QString campo(TQuery& q, const char* nome)
{
    TField* f = q.FindField(QString::fromLatin1(nome));
    return f ? f->AsString().trimmed() : QString();
}

// The situations the server gives a CT-e it has not settled yet.
bool abertoNoServidor(const QString& situacao)
{
    // An answer with no situation at all counts as open, which makes resolverCTe post a resolve
    // for it. Case and outer blanks don't matter: " Rejeitada" is open, "A" is not.
    const QString s = situacao.trimmed().toUpper();
    return s.isEmpty() || s == u"P" || s == u"REGISTRADA" || s == u"ENVIADA" || s == u"REJEITADA";
}

// The tag check of one CT-e over its own layout's tag query.
bool tagsAceitas(const QString& numero, double id, TLogManager& log)
{
    // The version has to be known before the tag query can be chosen. A CT-e without a header row
    // leaves it empty, and layoutCTe then picks the layout for an empty version.
    QString versao;
    {
        TQuery cabecalho(kBaseCTe);
        cabecalho.SQL.SetText(sqlcte::CabecalhoCTe());
        cabecalho.ParamByName(QStringLiteral("id_cte")).SetAsFloat(id);
        cabecalho.Open();
        versao = cabecalho.IsEmpty() ? QString() : cabecalho.FieldByName(QStringLiteral("VERSAO_MODAL")).AsString();
    }
    // The vehicles query is the Antigo text whatever the version; only the tags query follows the
    // layout. Both are handed over unopened, with the CT-e's id beside them.
    TQuery veiculos(kBaseCTe);
    veiculos.SQL.SetText(sqlcte::VeiculosCTe(sqlcte::LayoutCTe::Antigo));
    TQuery tags(kBaseCTe);
    tags.SQL.SetText(sqlcte::TagsCTe(sqlcte::layoutCTe(versao)));
    tags.ParamByName(QStringLiteral("hashCSRT")).SetNull();
    return validarTagsCTe(numero, id, veiculos, tags, log);
}

// The answers are read as the CT-e page's (the XML ends at "</cteProc>")
// while the CT-e road runs, whatever page the connection served before.
class PaginaCTe {
public:
    // The old page is saved in the initialiser list, before the body overwrites it. Guards may
    // nest: consultarCTePorChave inside a send saves CTe and restores CTe, and the outer guard
    // then puts back the page from before the send.
    explicit PaginaCTe(TConexaoManager& conexao) : m_conexao(conexao), m_antes(conexao.pagina)
    {
        conexao.pagina = PaginaEdoc::CTe;
    }
    // Runs on an exception as well, so a failed send does not leave the connection reading other
    // pages' answers as CT-e.
    ~PaginaCTe() { m_conexao.pagina = m_antes; }
    // A copy would restore the page a second time, at a moment when another guard may have set it.
    PaginaCTe(const PaginaCTe&) = delete;
    PaginaCTe& operator=(const PaginaCTe&) = delete;

private:
    TConexaoManager& m_conexao;
    PaginaEdoc m_antes;
};

}  // namespace

// Fills in the default situation writers. The one for a cancelled CT-e captures this object,
// because it has to query the server again, so a copy of `situacoes` must not be used after the
// object is gone.
TEnvioCTe::TEnvioCTe(TConexaoManager& conexao, TLogManager& log) : m_conexao(conexao), m_log(log)
{
    situacoes.processamento = setarSituacaoCTeProcessamento;
    situacoes.autorizado = setarSituacaoCTeAutorizado;
    situacoes.denegado = setarSituacaoCTeDenegado;
    situacoes.cancelado = [this](double id, const QString& chave, const QString& tipo) {
        setarSituacaoCTeCancelado(id, chave, tipo);
    };
    situacoes.digitacao = setarSituacaoCTeDigitacao;
}

// The tag check comes first, while nothing has been written, so a refused CT-e keeps its situation
// and adds nothing to `texto`. The form and the processing mark are written before the TX2 is
// built. The text is appended last, so a failure on the way leaves `texto` as it was.
bool TEnvioCTe::prepararCTe(double id, const QString& numero, const ModoCTe& modo, QStringList& texto)
{
    if (!tagsAceitas(numero, id, m_log))
        return false;
    TCTe cte;
    cte.id_cte = int(id);
    setarFormaEmissaoCTe(cte, modo.forma, modo.motivoContingencia);
    situacoes.processamento(id);
    TTx2CTe(&m_log).MontarTX2CTe(cte);
    texto += cte.CTe;
    return true;
}

// Only a failure in the answer matters here and is raised; the rest is dropped, because both
// callers learn the outcome from a query made afterwards.
void TEnvioCTe::postarEnvio(const QStringList& texto)
{
    m_conexao.validaException(m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/cte/envia"),
                                                 {{QStringLiteral("arquivo"), CodificaURL(TextoTX2(texto))}}));
}

// Applies one line of the lot's answer to its CT-e. An error is logged and not passed on, so the
// remaining lines of the lot are still applied.
void TEnvioCTe::aplicarRetorno(double id, const QString& chave, const QString& linha, const ModoCTe& modo,
                               TRetornoManager& retorno)
{
    try {
        m_conexao.TratarRetornoManager(id, chave, linha, modo.forma.descricao, false, retorno);
        tratarRetornoCTe(retorno, false);
        exibirRetornoCTe(retorno);
    } catch (const std::exception& e) {
        // The emission form is written again after the failure. This is a best effort with its own
        // errors swallowed, so that the log shows the first error and not one from this step.
        try {
            TCTe cte;
            cte.id_cte = int(id);
            setarFormaEmissaoCTe(cte, modo.forma, modo.motivoContingencia);
        } catch (const std::exception&) {
        }
        m_log.exibirLog(textoDoErro(e), CorLog::Vermelho);
    }
}

void TEnvioCTe::TransmitirCTe(TQuery& selecao, TRetornoManager& retorno)
{
    try {
        // Asked before the mode is read or a CT-e is touched, so a refusal here changes nothing in
        // the selection.
        if (TEnvioNFe(m_conexao, m_log).verificarNumeracaoAutomatica(QStringLiteral("CTE")) == u"1")
            throw Exception(
                QStringLiteral("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      "
                               "automática ativa no ManagerEdoc."));
        // Covers both roads below. Being inside the try, it has already restored the page when a
        // catch block runs.
        const PaginaCTe pagina(m_conexao);
        // Read once for the whole send, so all its CT-e go out with the same emission form and
        // reason even if the screen's controls change meanwhile.
        const ModoCTe modo = lerModoCTe();
        // An exact comparison after trimming: "4.00 " goes one by one, while "3.00" or an empty
        // version goes as a lot.
        if (versaoCteModal.trimmed() != u"4.00")
            enviarLote(selecao, modo, retorno);
        else
            enviarUmAUm(selecao, modo, retorno);
    } catch (const EAbort&) {
        // Rethrown with its type kept, since enviarCTe tells an abort from an error by it: an
        // abort gets neither a log line nor its ticks put back.
        throw;
    } catch (const std::exception& e) {
        throw Exception(textoDoErro(e));
    }
}

// Builds one text from the accepted CT-e, posts it, then asks for the results by lot number and
// matches them to the selection by access key.
void TEnvioCTe::enviarLote(TQuery& selecao, const ModoCTe& modo, TRetornoManager& retorno)
{
    m_log.exibirLog(QStringLiteral("Montando lote de envio CTe..."), CorLog::Preto);
    QStringList texto;
    // The call that starts the text also gives the lot number, which the query after the post
    // filters by. Text and number must therefore come from the same call.
    const qint64 lote = montarLoteEnvioCTe(texto, versaoCteModal);
    texto << QStringLiteral("Formato=tx2");
    int aceitos = 0;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat();
        const QString numero = campo(selecao, "NUMERO_DOCUMENTO");
        // A refused CT-e is left out and the lot goes on: with three selected and one refused,
        // `aceitos` ends at 2 and the lot carries two.
        if (!prepararCTe(id, numero, modo, texto))
            continue;
        ++aceitos;
        m_log.exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" adicionado ao lote."), CorLog::Preto);
    }
    // A lot with no CT-e is no send: the server would only answer an empty
    // document, and the refused CT-e stay in typing for their corrections.
    if (aceitos == 0) {
        m_log.exibirLog(QStringLiteral("Nenhum CTe passou pela checagem das tags: o lote não foi enviado."),
                        CorLog::Vermelho);
        return;
    }
    m_log.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), CorLog::Preto);
    postarEnvio(texto);
    // The order of Campos matters: the loop below takes the key from the second field of each
    // line, so `chave` has to stay right after `nprotenvio`.
    const QString resposta = m_conexao.get(
        m_conexao.ServerURL()
        + QStringLiteral("/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,"
                         "emailtomador,dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao="
                         "TspdCTe&Filtro=lote=")
        + QString::number(lote));
    // The selection is read afresh, so Locate searches the access keys as they are stored now and
    // not as they were when it was first opened.
    selecao.Close();
    selecao.Open();
    for (const QString& linha : resposta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
        // Sections count from zero. With a comma as delimiter, "135,3524,100" gives "3524". A line
        // without a delimiter gives an empty key and is passed over, as is a key that is not in
        // the selection.
        const QString chave = linha.section(m_conexao.delimitador(), 1, 1).trimmed();
        if (chave.isEmpty() || !selecao.Locate(QStringLiteral("CHAVE_ACESSO"), {chave}))
            continue;
        aplicarRetorno(selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat(), chave, linha, modo, retorno);
    }
}

// Sends and settles each CT-e before the next one starts. The numbers are gathered in a list first
// because Locate moves the selection's cursor inside the loop, which a walk with Next would not
// survive.
void TEnvioCTe::enviarUmAUm(TQuery& selecao, const ModoCTe& modo, TRetornoManager& retorno)
{
    QStringList numeros;
    // An unset function tests false, and the selection's own order is used instead.
    if (numerosNaGrade) {
        numeros = numerosNaGrade();
    } else {
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            numeros << campo(selecao, "NUMERO_DOCUMENTO");
    }
    for (const QString& numero : numeros) {
        // The grid may list numbers that are not selected. They have no row here and are skipped,
        // so the grid gives the order and the selection decides what is sent.
        if (!selecao.Locate(QStringLiteral("NUMERO_DOCUMENTO"), {numero}))
            continue;
        const double id = selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat();
        const QString chave = campo(selecao, "CHAVE_ACESSO");
        // A new text for each CT-e, so that a request holds one document and nothing from the one
        // before.
        QStringList texto{QStringLiteral("Formato=tx2")};
        // A refused CT-e is not posted: "Formato=tx2" alone is no document.
        if (!prepararCTe(id, numero, modo, texto))
            continue;
        m_log.exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."), CorLog::Preto);
        m_log.exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"),
                        CorLog::Preto);
        // Outside the inner try on purpose of scope: a post that fails ends the whole run through
        // TransmitirCTe, while an error in the query or in applying the answer is logged and the
        // next CT-e follows.
        postarEnvio(texto);
        try {
            // Read into a local so that `retorno` changes only for an authorised answer; the
            // caller ends up with the last one of those. With another letter the CT-e stays in
            // processing, as prepararCTe left it, for the resolve road to settle.
            const TRetornoManager lido = consultarCTePorChave(chave, id);
            if (lido.situacao != u"A")
                continue;
            retorno = lido;
            tratarRetornoCTe(retorno, false);
            exibirRetornoCTe(retorno);
            m_log.exibirLog(QString(), CorLog::Preto);
        } catch (const std::exception& e) {
            try {
                TCTe cte;
                cte.id_cte = int(id);
                setarFormaEmissaoCTe(cte, modo.forma, modo.motivoContingencia);
            } catch (const std::exception&) {
            }
            m_log.exibirLog(textoDoErro(e), CorLog::Vermelho);
        }
    }
}

// Runs checks, status query, transmission and insurance step in that order. A CT-e refused by its
// tags or failing in its answer raises nothing, so the insurance step still runs. An error that
// does get here puts the ticks back and is logged; it does not reach the caller.
void TEnvioCTe::enviarCTe(TQuery& selecao)
{
    try {
        if (!validarStatusCTe(selecao, QStringLiteral("E")))
            return;
        if (selecao.Active() && !selecao.IsEmpty())
            consultarStatusCTe();
        TRetornoManager retorno;
        TransmitirCTe(selecao, retorno);
        m_log.exibirLog(QString(), CorLog::Preto);
        gerenciaAverbacaoSeguro(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoCTe(selecao);
        m_log.exibirLog(textoDoErro(e), CorLog::Vermelho);
    }
}

bool TEnvioCTe::validarStatusCTe(TQuery& selecao, const QString& operacao)
{
    bool valido = true;
    const bool envio = operacao == u"E";
    if (!selecao.Active() || selecao.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "), mtWarning, {mbOK});
        valido = false;
    }
    TQuery estado(kBaseCTe);
    estado.SQL.Add(QStringLiteral("SELECT /*PRG# 9140*/ COUNT(*) FROM ZELVA_FIS.CTE C"));
    estado.SQL.Add(QStringLiteral(" WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    // NVL is needed because comparing NULL with <> is not true in SQL, and a CT-e without a
    // situation would slip past the count. A null FECHADO counts as not closed, for a resolve as
    // well as for a send.
    estado.SQL.Add(QStringLiteral("   AND (NVL(C.SITUACAO, ' ') <> :SITUACAO OR NVL(C.FECHADO, 0) = 0)"));
    estado.ParamByName(QStringLiteral("SITUACAO")).SetAsString(envio ? QStringLiteral("D") : QStringLiteral("P"));
    estado.Open();
    if (estado.Fields(0).AsInteger() > 0) {
        MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o "
                                          "botão resolver caso tenha CTe em Processamento.")
                         : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o "
                                          "botão enviar caso tenha CTe em Digitação."),
                   mtWarning, {mbOK});
        valido = false;
    }
    if (romaneioFaturado()) {
        TQuery ctes(kBaseCTe);
        ctes.SQL.Add(QStringLiteral("SELECT /*PRG# 9140*/ C.ID_CTE, C.NUMERO_DOCUMENTO FROM ZELVA_FIS.CTE C"));
        ctes.SQL.Add(QStringLiteral(" WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
        ctes.SQL.Add(QStringLiteral(" ORDER BY C.ID_CTE"));
        ctes.Open();
        // One query serves all the CT-e: it is closed, given the next id and opened again in the
        // loop.
        TQuery Q_buscaNotaporCte(kBaseCTe);
        Q_buscaNotaporCte.SQL.Add(QStringLiteral("SELECT /*PRG# 9140*/ NF.NUMERO_DOCUMENTO, NF.SITUACAO"));
        Q_buscaNotaporCte.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.CTE C, ZELVA_FIS.CTE_VIAGEM_PEDIDO VP,"));
        Q_buscaNotaporCte.SQL.Add(QStringLiteral("       ZELVA_MAT.NOTA_SAIDA NS, ZELVA_NFE.NOTA_FISCAL NF"));
        Q_buscaNotaporCte.SQL.Add(QStringLiteral(" WHERE VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO"));
        Q_buscaNotaporCte.SQL.Add(QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA"));
        Q_buscaNotaporCte.SQL.Add(QStringLiteral("   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"));
        Q_buscaNotaporCte.SQL.Add(QStringLiteral("   AND C.ID_CTE = :ID_CTE"));
        Q_buscaNotaporCte.SQL.Add(QStringLiteral(" ORDER BY NF.ID_NOTA_FISCAL"));
        QStringList pendentes;
        for (ctes.First(); !ctes.Eof(); ctes.Next()) {
            Q_buscaNotaporCte.Close();
            Q_buscaNotaporCte.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(ctes.Fields(0).AsFloat());
            Q_buscaNotaporCte.Open();
            // The first row by ID_NOTA_FISCAL decides. A CT-e with no note found is pending too,
            // and is listed with nothing after "NFe".
            const bool autorizada =
                !Q_buscaNotaporCte.IsEmpty() && Q_buscaNotaporCte.Fields(1).AsString().trimmed() == u"A";
            if (!autorizada)
                pendentes << QStringLiteral("CTe ") + ctes.Fields(1).AsString() + QStringLiteral(" - NFe ")
                                 + (Q_buscaNotaporCte.IsEmpty() ? QString() : Q_buscaNotaporCte.Fields(0).AsString());
        }
        // Pending notes hold back a send but not a resolve, whose CT-e has already been sent.
        if (envio && !pendentes.isEmpty()) {
            MessageDlg(
                QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: "
                               "\r")
                    + pendentes.join(u','),
                mtWarning, {mbOK});
            valido = false;
        }
    }
    if (envio) {
        const ModoCTe modo = lerModoCTe();
        // A reason made of blanks counts as missing, because the text is trimmed before the test.
        if (modo.forma.codigo == 5 && modo.motivoContingencia.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning,
                       {mbOK});
            valido = false;
        }
    }
    return valido;
}

// Reads the server's view of one CT-e and writes nothing to the database; applying the answer is
// left to the caller. It sets the CT-e page itself, so it can also be called outside a send.
TRetornoManager TEnvioCTe::consultarCTePorChave(const QString& chave, double id)
{
    const PaginaCTe pagina(m_conexao);
    const QString resposta =
        m_conexao.get(m_conexao.ServerURL()
                      + QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,"
                                       "situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,numero,serie"
                                       "&Filtro=chave=")
                      + chave);
    return m_conexao.LerRetornoManager(resposta, id);
}

// The XML is stored before the situation, so a database error there raises and leaves the
// situation unchanged. A letter not listed here stores the XML and nothing else. "D" counts only
// when resolving: during a send the CT-e stays as it was.
void TEnvioCTe::tratarRetornoCTe(const TRetornoManager& retorno, bool resolvendo)
{
    gravarXMLCTe(retorno);
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == u"A") {
        situacoes.autorizado(retorno);
    } else if (s == u"G") {
        situacoes.denegado(id);
    } else if (s == u"C") {
        situacoes.cancelado(id, retorno.chaveAcesso, QStringLiteral("R"));
    } else if (s == u"P") {
        situacoes.processamento(id);
    } else if (s == u"D" && resolvendo) {
        // The server's copy goes first. If the discard raises, the CT-e is not put back in typing.
        descartarCTe(retorno.chaveAcesso);
        situacoes.digitacao(id);
    }
}

// Uses the XML the answer brought, or else fetches it by key. A failed fetch is tolerated and
// writes nothing, while a failed database update raises.
void TEnvioCTe::gravarXMLCTe(const TRetornoManager& retorno)
{
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/cte/xml?ChaveNota=")
                                + retorno.chaveAcesso);
        } catch (const std::exception&) {
            xml.clear();
        }
    }
    // A failure answer in place of the XML is no XML: the CT-e keeps the one
    // it has, and the server's copy can be fetched again later.
    if (xml.isEmpty() || TConexaoManager::validaExceptionSemRetornarExcecao(xml))
        return;
    try {
        TQuery q(kBaseCTe);
        q.SQL.Add(QStringLiteral("UPDATE ZELVA_FIS.CTE SET ARQUIVO_CTE = :XML WHERE ID_CTE = :ID_CTE"));
        q.ParamByName(QStringLiteral("XML")).SetAsString(xml);
        q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(retorno.id_documento);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar o XML no CTe!\r") + textoDoErro(e));
    }
}

void TEnvioCTe::exibirRetornoCTe(const TRetornoManager& retorno)
{
    const QString inicio = QStringLiteral("CTe: ") + retorno.numero_documento + QStringLiteral(" : Resultado: ");
    const QString& s = retorno.situacao;
    // These two outcomes show the description in green without the return code. The "FS-DA" test
    // must match the description of the emission form exactly, or a CT-e in processing falls
    // through to red.
    if (s == u"C" || (s == u"P" && retorno.descricaoFormaEmissao == u"FS-DA")) {
        m_log.exibirLog(inicio + retorno.descricaoRetorno, CorLog::Verde);
        return;
    }
    const CorLog cor = (s == u"P" || s == u"D" || s == u"G") ? CorLog::Vermelho
                       : s == u"A"                           ? CorLog::Verde
                                                             : CorLog::Preto;
    m_log.exibirLog(inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno, cor);
}

// A CT-e the server doesn't have counts as discarded, so calling this twice is harmless. The
// cut-off word matches both "encontrado" and "encontrada". Other failures raise.
void TEnvioCTe::descartarCTe(const QString& chave)
{
    try {
        m_conexao.validaException(
            m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/cte/descarta"),
                               {{QStringLiteral("chaveNota"), CodificaURL(chave)}}));
    } catch (const std::exception& e) {
        const QString erro = textoDoErro(e);
        if (erro.contains(u"não foi encontrad"))
            return;
        throw Exception(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + erro);
    }
}

QString TEnvioCTe::obterXMLCancelamentoCTe(const QString& chave)
{
    try {
        const QString resposta = m_conexao.get(
            m_conexao.ServerURL()
            + QStringLiteral(
                "/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=")
            + chave);
        m_conexao.validaException(resposta);
        // An empty result is no obstacle to the caller: setarSituacaoCTeCancelado still records
        // the cancellation, with an empty XML.
        return buscarXMLEventoCTe(resposta);
    } catch (const std::exception&) {
        return {};
    }
}

// Asks first and posts a resolve only if the server still holds the CT-e as open; a settled one
// just has its answer applied. Errors other than an abort end in the log, so
// resolverCTeSelecionados can go on to the next CT-e.
void TEnvioCTe::resolverCTe(double idCte, const QString& chave, TRetornoManager& retorno)
{
    try {
        m_log.exibirLog(QStringLiteral("Consultando CTe ..."), CorLog::Preto);
        retorno = consultarCTePorChave(chave, idCte);
        if (abertoNoServidor(retorno.situacao)) {
            m_log.exibirLog(QStringLiteral("Setando parâmetros ..."), CorLog::Preto);
            m_log.exibirLog(QStringLiteral("Resolvendo CTe..."), CorLog::Preto);
            try {
                const QString resposta =
                    m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/cte/resolve"),
                                       {{QStringLiteral("chaveNota"), CodificaURL(chave)}});
                // Raised here so that a stopped service takes the same way out as any failed
                // resolve, through the catch below.
                if (verificarServicoParalisado(resposta, m_log))
                    throw Exception(resposta);
                m_conexao.validaException(resposta);
            } catch (const std::exception& e) {
                // With the handle not found there is nothing to discard, and the CT-e goes
                // straight to typing. Otherwise the discard comes first, and if it raises, the
                // typing mark is not written and its error is the one logged.
                if (!textoDoErro(e).contains(u"EspdManCTeHandleNotFoundException"))
                    descartarCTe(chave);
                situacoes.digitacao(idCte);
                throw;
            }
            // The resolve's own answer tells nothing the query by key does
            // not: the CT-e is asked for again.
            retorno = consultarCTePorChave(chave, idCte);
        } else if (retorno.descricaoRetorno.isEmpty()) {
            retorno.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
        }
        m_log.exibirLog(QStringLiteral("Processando retorno..."), CorLog::Preto);
        // The true lets "D" take effect: the server's copy is discarded and the CT-e returns to
        // typing for correction.
        tratarRetornoCTe(retorno, true);
        exibirRetornoCTe(retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        m_log.exibirLog(textoDoErro(e), CorLog::Vermelho);
    }
}

void TEnvioCTe::resolverCTeSelecionados(TQuery& selecao)
{
    try {
        if (lerModoCTe().forma.codigo != 1) {
            MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), mtWarning,
                       {mbOK});
            return;
        }
        if (!validarStatusCTe(selecao, QStringLiteral("R")))
            return;
        if (selecao.Active() && !selecao.IsEmpty())
            consultarStatusCTe();
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            // A new result for each CT-e, so no field of one answer carries over into the next.
            TRetornoManager retorno;
            resolverCTe(selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat(), campo(selecao, "CHAVE_ACESSO"),
                        retorno);
            m_log.exibirLog(QString(), CorLog::Preto);
        }
        gerenciaAverbacaoSeguro(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoCTe(selecao);
        m_log.exibirLog(textoDoErro(e), CorLog::Vermelho);
    }
}

// Asks the server for the date instead of relying on the answer that led here. A missing XML does
// not raise, so the reason in the message comes from the query by key. The write stands outside
// the try, and its errors leave with their own text.
void TEnvioCTe::setarSituacaoCTeCancelado(double id, const QString& chave, const QString& tipo)
{
    QString data;
    QString xml;
    try {
        data = consultarCTePorChave(chave, id).dataCancelamento;
        xml = obterXMLCancelamentoCTe(chave);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a CTe Cancelado\r") + textoDoErro(e));
    }
    gravarSituacaoCTeCancelado(id, xml, data, tipo == u"R");
}

// The selection drives the loop and the grid is searched by ID_CTE, so a CT-e no longer in the
// reopened grid is skipped. The error is swallowed after logging because this runs inside the
// handling of another failure.
void remarcarSelecaoCTe(TQuery& selecao, TQuery& grade, TLogManager& log)
{
    try {
        grade.Close();
        grade.Open();
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            if (!grade.Locate(QStringLiteral("ID_CTE"), {selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat()}))
                continue;
            grade.Edit();
            grade.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            grade.Post();
        }
    } catch (const std::exception& e) {
        log.exibirLog(QString::fromUtf8(e.what()), CorLog::Preto);
    }
}

}  // namespace zelva::edoc
