/*
 * Passes the CT-e of a query to the insurer's endorsement client and records the answers in the
 * insurance rows, the trip orders and the manifests. btnAverbarSeguroClick starts
 * gerenciaAverbacaoSeguro, which runs averbarSeguroDocumentos over the caller's query and then
 * over the cancelled CT-e still pending; gravarRetornoAverbacao stores an answer. The second pass
 * refills key 1 of ZELVA.CLAUSULA_IN and reopens the shared selection query, so it has to come
 * after the first. An exception from the client or from a write ends the run and is logged with
 * the account masked.
 */
#include "edoc/server/AverbacaoSeguro.h"

#include <utility>

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/Database.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kBaseAverbacao = QStringLiteral("Data_Base");

// Runs one statement with its values bound by name. It opens no transaction, so the statements of
// gravarRetornoAverbacao stand or fall together in the one held there.
void executarAverbacao(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores)
{
    TQuery comando(kBaseAverbacao);
    comando.SQL.Add(sql);
    for (const auto& [nome, valor] : valores)
        comando.ParamByName(nome).SetValue(valor);
    comando.ExecSQL();
}

}  // namespace

CredenciaisAverbacao CredenciaisAverbacao::dasConfiguracoes()
{
    // The values fill the struct by position: usuario first, then senha.
    return {Settings::value(QStringLiteral("averbacao"), QStringLiteral("usuario")),
            Settings::value(QStringLiteral("averbacao"), QStringLiteral("senha"))};
}

net::Masking CredenciaisAverbacao::mascaras() const
{
    net::Masking m;
    // Without a password no credentials are registered, and the masks returned hold none.
    if (!senha.isEmpty())
        m.addBasicCredentials(usuario, senha);
    return m;
}

void TClienteAverbacaoSeguradora::AverbarCTe(bool cancelamento, TXMLAverbacao& retorno, double idCte)
{
    (void)cancelamento;
    // Clears whatever an earlier answer left in the caller's struct.
    retorno = TXMLAverbacao();
    // Column 0 is the insurer's name and column 1 its web service flag, where null counts as 0.
    // The order puts the CT-e's lowest ID_CTE_SEGURO first when it has several insurers.
    const std::vector<QVariant> seguradora =
        PegaLinhaConsulta(QStringLiteral("SELECT G.NOME, NVL(G.UTILIZA_WEBSERVICE_AVERBACAO, 0)"
                                         "  FROM ZELVA_FIS.CTE_SEGURO S, ZELVA_FIS.SEGURADORA G"
                                         " WHERE S.ID_CTE = :ID_CTE AND G.ID_SEGURADORA = S.ID_SEGURADORA"
                                         " ORDER BY S.ID_CTE_SEGURO"),
                          {{QStringLiteral("ID_CTE"), idCte}});
    // This answer and the next are quiet ones: averbarSeguroDocumentos neither logs nor stores
    // them and goes on to the next CT-e.
    if (seguradora.empty()) {
        retorno.tipoRetorno = TTipoRetorno::trNaoPossuiSeguradora;
        return;
    }
    if (seguradora[1].toInt() != 1) {
        retorno.tipoRetorno = TTipoRetorno::trNaoUtilizaWebService;
        return;
    }
    // The exception leaves the loop of averbarSeguroDocumentos, so the CT-e after this one are not
    // tried; gerenciaAverbacaoSeguro logs the text.
    throw Exception(QStringLiteral("Averbação Seguro. O serviço de averbação da seguradora %1 não está disponível"
                                   " nesta instalação.")
                        .arg(seguradora[0].toString()));
}

// The log, the client and the selection are kept by reference and must outlive this object. Of the
// credentials only the masks made from them are kept.
TAverbacaoSeguro::TAverbacaoSeguro(TLogManager& log, TClienteAverbacao& cliente, TQuery& Q_CTeSelecionado,
                                   CredenciaisAverbacao credenciais)
    : m_log(log), m_cliente(cliente), m_selecionado(Q_CTeSelecionado), m_mascaras(credenciais.mascaras())
{}

void TAverbacaoSeguro::btnAverbarSeguroClick(bool semControle, TQuery& selecao)
{
    if (semControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem "
                                  "Controle."),
                   mtWarning, {mbOK});
        return;
    }
    // The callbacks are optional, and calling an empty std::function would throw, so each is
    // tested before use.
    if (limparLog)
        limparLog();
    m_log.exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), CorLog::Preto);
    try {
        // With status false the run does not ask for the service's status first.
        gerenciaAverbacaoSeguro(selecao, false);
    } catch (...) {  // the run has logged its failure
    }
}

void TAverbacaoSeguro::gerenciaAverbacaoSeguro(TQuery& query, bool status)
{
    try {
        if (status && !query.IsEmpty() && consultarStatusCTe)
            consultarStatusCTe();
        // The caller's query goes first because selecting the pending CT-e reopens m_selecionado.
        // If both are the same object, the caller's rows would be gone before they were sent.
        averbarSeguroDocumentos(query);
        averbarSeguroDocumentos(selecionarCTeAverbacaoPendente());
        if (remarcarSelecaoCTe)
            remarcarSelecaoCTe(query);
    } catch (const std::exception& e) {
        // The ticks are put back after a failure too, before the error is logged.
        if (remarcarSelecaoCTe)
            remarcarSelecaoCTe(query);
        // This text may come from anywhere in the run, not just from an answer already masked, so
        // it goes through the masks here.
        m_log.exibirLog(m_mascaras.text(QString::fromUtf8(e.what())), CorLog::Vermelho);
    }
}

// Refills key 1 with the pending cancellations and returns the shared selection, reopened over
// them. The previous content of key 1 and the rows m_selecionado held are lost.
TQuery& TAverbacaoSeguro::selecionarCTeAverbacaoPendente()
{
    TQuery pendentes(kBaseAverbacao);
    // Only the CT-e's first insurance row is looked at, and it must already hold an endorsement
    // answer. NUMERO_DIA_ENVIO sets how far back the issue date may lie: on the 10th a value of 3
    // lets in CT-e issued from the 7th on, and null counts as 0, which starts at today.
    pendentes.SQL.Add(QStringLiteral(
        "SELECT C.ID_CTE"
        "  FROM ZELVA_FIS.CTE C, ZELVA_FIS.CTE_SEGURO S, ZELVA_FIS.SEGURADORA G"
        " WHERE C.SITUACAO = 'C'"
        "   AND S.ID_CTE = C.ID_CTE"
        "   AND S.ID_CTE_SEGURO = (SELECT MIN(P.ID_CTE_SEGURO) FROM ZELVA_FIS.CTE_SEGURO P WHERE P.ID_CTE = C.ID_CTE)"
        "   AND S.RESPONSAVEL_SEGURO = 4"
        "   AND S.SITUACAO_AVERBACAO = 'P'"
        "   AND S.XML_RETORNO_AVERBACAO IS NOT NULL"
        "   AND G.ID_SEGURADORA = S.ID_SEGURADORA"
        "   AND G.BO_ENVIAR_AVERBACAO_PENDENTE = 1"
        "   AND TRUNC(C.DATA_EMISSAO) >= TRUNC(SYSDATE) - NVL(G.NUMERO_DIA_ENVIO, 0)"));
    pendentes.Open();
    // Emptied even when nothing is pending; otherwise the CT-e of the first pass would be selected
    // and sent again.
    LimpaClausulaIn(1);
    for (pendentes.First(); !pendentes.Eof(); pendentes.Next())
        InsereClausulaIn(1, pendentes.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    // A query that is already open would go on showing the rows of the old list, so it is closed
    // and run again.
    m_selecionado.Close();
    m_selecionado.Open();
    return m_selecionado;
}

// Sends the rows one by one and handles each answer before the next is asked. An exception stops
// the walk; answers already stored stay, unless the caller holds a transaction around the run and
// rolls it back.
void TAverbacaoSeguro::averbarSeguroDocumentos(TQuery& query)
{
    for (query.First(); !query.Eof(); query.Next()) {
        // The CT-e's own situation decides the request: "C" asks for a cancellation, anything else
        // for an endorsement.
        const bool cancelamento = query.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"C";
        const QString palavra = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const double idCte = query.FieldByName(QStringLiteral("ID_CTE")).AsFloat();
        // Declared inside the loop, so nothing of one CT-e's answer can reach the next.
        TXMLAverbacao retorno;
        m_cliente.AverbarCTe(cancelamento, retorno, idCte);
        // An insurer may echo the account it was given: nothing of it is
        // logged or stored.
        for (QString* texto : {&retorno.XML, &retorno.NumDoc, &retorno.ProtocoloAverbacao, &retorno.CodigoErro,
                               &retorno.DescCompletaErro})
            *texto = m_mascaras.text(*texto);
        const QString cabeca = QStringLiteral("Averbação Seguro. CTe ");
        switch (retorno.tipoRetorno) {
        case TTipoRetorno::trAverbado:
            m_log.exibirLog(QString(), CorLog::Verde);
            // Stored before the success line is logged, so a failed write ends in the run's error
            // and not under a message of success.
            gravarRetornoAverbacao(retorno, cancelamento, idCte);
            m_log.exibirLog(cabeca + retorno.NumDoc + u' ' + palavra
                                + QStringLiteral(" com Sucesso! Protocolo Averbação: ") + retorno.ProtocoloAverbacao,
                            CorLog::Verde);
            break;
        case TTipoRetorno::trErroAverbacao:
            m_log.exibirLog(QString(), CorLog::Vermelho);
            // Code 001 is only logged: the insurance row keeps the situation it had, while the
            // other refusals go on to be marked pending.
            if (retorno.CodigoErro == u"001") {
                m_log.exibirLog(cabeca + retorno.NumDoc + QStringLiteral(". Erro: 001 | ") + retorno.DescCompletaErro,
                                CorLog::Vermelho);
                break;
            }
            // Marks the insurance rows "P". A cancelled CT-e marked this way can come back through
            // selecionarCTeAverbacaoPendente.
            gravarRetornoAverbacao(retorno, cancelamento, idCte);
            m_log.exibirLog(cabeca + query.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()
                                + QStringLiteral(". Erro: ") + retorno.CodigoErro + QStringLiteral(" | ")
                                + retorno.DescCompletaErro,
                            CorLog::Vermelho);
            break;
        case TTipoRetorno::trTeste:
            m_log.exibirLog(QString(), CorLog::Verde);
            // A test acceptance is stored just as trAverbado is, with situation "A" or "C".
            gravarRetornoAverbacao(retorno, cancelamento, idCte);
            m_log.exibirLog(cabeca + retorno.NumDoc + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ")
                                + retorno.ProtocoloAverbacao,
                            CorLog::Verde);
            break;
        case TTipoRetorno::trNaoUtilizaWebService:
        case TTipoRetorno::trNaoPossuiSeguradora: break;
        }
    }
}

// Writes one of three outcomes: pending, cancelled or endorsed. The last two also bring the
// manifests in line, and an endorsement the trip orders as well.
void TAverbacaoSeguro::gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double idCte)
{
    // averbarSeguroDocumentos passes only the first of these types; the other two matter to a
    // caller that stores an answer directly.
    const bool pendente = retorno.tipoRetorno == TTipoRetorno::trErroAverbacao
                          || retorno.tipoRetorno == TTipoRetorno::trNaoUtilizaWebService
                          || retorno.tipoRetorno == TTipoRetorno::trNaoPossuiSeguradora;
    // Both forms must fit the 'DD/MM/YYYY HH24:MI:SS' of the updates below: the answer's date and
    // time joined by a blank, or the database server's clock when the answer has no date.
    const QString data = retorno.DataAverbacao.trimmed().isEmpty()
                             ? toQDateTime(PegaDataServidor()).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                             : retorno.DataAverbacao + u' ' + retorno.HoraAverbacao;
    const QVariant id = idCte;
    const QVariant numero = retorno.ProtocoloAverbacao;
    TDatabase& base = BaseDeDados();
    // Inside a transaction of the caller the writes join it, and committing or rolling back is
    // left to the caller.
    const bool propria = !base.InTransaction();
    if (propria)
        base.StartTransaction();
    try {
        if (pendente) {
            // Only the situation changes; the error code, its text and the XML of the refusal are
            // not stored.
            executarAverbacao(
                QStringLiteral("UPDATE ZELVA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P' WHERE ID_CTE = :ID_CTE"),
                {{QStringLiteral("ID_CTE"), id}});
        } else if (cancelamento) {
            // Situation "C" also takes the CT-e out of the pending selection, which asks for "P".
            // The cancellation has its own XML, user and date columns, so those of the endorsement
            // are kept, while NUMERO_AVERBACAO is overwritten.
            executarAverbacao(QStringLiteral("UPDATE ZELVA_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = :XML,"
                                             " NUMERO_AVERBACAO = :NUMERO, USUARIO_CANCELAMENTO = :USUARIO,"
                                             " DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'),"
                                             " SITUACAO_AVERBACAO = 'C' WHERE ID_CTE = :ID_CTE"),
                              {{QStringLiteral("XML"), retorno.XML},
                               {QStringLiteral("NUMERO"), numero},
                               {QStringLiteral("USUARIO"), PegaUsuario()},
                               {QStringLiteral("DATA"), data},
                               {QStringLiteral("ID_CTE"), id}});
            // The manifests that carry the CT-e no longer send its number.
            const QVariant averbacao = PegaValorConsulta(
                QStringLiteral("SELECT A.ID_MDFE_SEGURO_AVERBACAO"
                               "  FROM ZELVA_FIS.MDFE_DOCUMENTO D, ZELVA_FIS.MDFE_SEGURO S,"
                               "       ZELVA_FIS.MDFE_SEGURO_AVERBACAO A"
                               " WHERE D.ID_CTE = :ID_CTE AND S.ID_MDFE = D.ID_MDFE"
                               "   AND A.ID_MDFE_SEGURO = S.ID_MDFE_SEGURO AND A.NUMERO_AVERBACAO = :NUMERO"
                               " ORDER BY A.ID_MDFE_SEGURO_AVERBACAO"),
                {{QStringLiteral("ID_CTE"), id}, {QStringLiteral("NUMERO"), numero}});
            // Null means that no manifest carries this CT-e under this number, and there is
            // nothing to delete.
            if (!averbacao.isNull())
                executarAverbacao(QStringLiteral("DELETE FROM ZELVA_FIS.MDFE_SEGURO_AVERBACAO"
                                                 " WHERE ID_MDFE_SEGURO_AVERBACAO = :ID"),
                                  {{QStringLiteral("ID"), averbacao}});
        } else {
            executarAverbacao(
                QStringLiteral("UPDATE ZELVA_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = :XML,"
                               " NUMERO_AVERBACAO = :NUMERO, USUARIO_AVERBACAO = :USUARIO,"
                               " DATA_AVERBACAO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'),"
                               " SITUACAO_AVERBACAO = 'A' WHERE ID_CTE = :ID_CTE"),
                {{QStringLiteral("XML"), retorno.XML},
                 {QStringLiteral("NUMERO"), numero},
                 {QStringLiteral("USUARIO"), PegaUsuario()},
                 {QStringLiteral("DATA"), data},
                 {QStringLiteral("ID_CTE"), id}});
            // Narrowed by trip and by insurer, so an order of the same trip insured elsewhere
            // keeps its number.
            executarAverbacao(
                QStringLiteral("UPDATE ZELVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO SET NUMERO_AVERBACAO = :NUMERO"
                               " WHERE ID_CTE_VIAGEM IN (SELECT V.ID_CTE_VIAGEM FROM ZELVA_FIS.CTE_VIAGEM V"
                               "                          WHERE V.ID_CTE = :ID_CTE)"
                               "   AND ID_SEGURADORA IN (SELECT S.ID_SEGURADORA FROM ZELVA_FIS.CTE_SEGURO S"
                               "                          WHERE S.ID_CTE = :ID_CTE)"),
                {{QStringLiteral("NUMERO"), numero}, {QStringLiteral("ID_CTE"), id}});
            // A manifest carrying the CT-e sends the number from its next TX2.
            const QVariant seguro =
                PegaValorConsulta(QStringLiteral("SELECT S.ID_MDFE_SEGURO"
                                                 "  FROM ZELVA_FIS.MDFE_DOCUMENTO D, ZELVA_FIS.MDFE_SEGURO S"
                                                 " WHERE D.ID_CTE = :ID_CTE AND S.ID_MDFE = D.ID_MDFE"
                                                 "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIS.MDFE_SEGURO_AVERBACAO A"
                                                 "                    WHERE A.ID_MDFE_SEGURO = S.ID_MDFE_SEGURO"
                                                 "                      AND A.NUMERO_AVERBACAO = :NUMERO)"
                                                 " ORDER BY S.ID_MDFE_SEGURO"),
                                  {{QStringLiteral("ID_CTE"), id}, {QStringLiteral("NUMERO"), numero}});
            // Null means that no manifest carries the CT-e or that each one already has this
            // number, so storing the same answer twice adds no second row.
            if (!seguro.isNull())
                executarAverbacao(
                    QStringLiteral("INSERT INTO ZELVA_FIS.MDFE_SEGURO_AVERBACAO"
                                   " (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)"
                                   " VALUES (ZELVA_FIS.SQ_MDFE_SEGURO_AVERBACAO.NEXTVAL, :ID_MDFE_SEGURO, :NUMERO)"),
                    {{QStringLiteral("ID_MDFE_SEGURO"), seguro}, {QStringLiteral("NUMERO"), numero}});
        }
        if (propria)
            base.Commit();
    } catch (...) {
        // The transaction may already be over when the exception arrives, and then there is
        // nothing to roll back.
        if (propria && base.InTransaction())
            base.Rollback();
        // Passed on so that the run stops, and so that a caller with its own transaction learns it
        // must undo it.
        throw;
    }
}

}  // namespace zelva::edoc
