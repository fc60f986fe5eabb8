/*
 * Runs the services that follow the issue of fiscal notes on the TF_eDoc screen: the credit
 * programme, trip monitoring, Safe Trace, boletos, the reclassification web hook and the
 * commitment term. ligarServicosAposEmissao builds the service object, and instalar then stores
 * its steps by name in the screen's ganchosPasso map; two buttons call it directly. The batch
 * steps find their work in ZELVA.CLAUSULA_IN, notes under key 1 and screen loading lists under key
 * 14, so those keys must be filled before a step runs. Outside systems are reached through the
 * callables in clientes or through database packages, and progress goes to the screen's log.
 */
#include "edoc/server/ServicosAposEmissao.h"

#include <memory>

#include <QApplication>
#include <QTextEdit>
#include <QThread>

#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "boletos/registration/PlugBoleto.h"
#include "edoc/server/NotaFiscalEdoc.h"
#include "edoc/server/U_eDoc.h"
#include "edoc/server/ChecagensEdoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/SqlRoutines.h"
#include "integrations/connectors/Reclassificacao.h"
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "logistics/documents/U_ImprimeDocumento.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

// Each query here is built on this database name, while transactions are opened through
// BaseDeDados().
const QString kBaseServicos = QStringLiteral("Data_Base");
// Success and failure colours of the trip and Safe Trace lines. The credit and boleto steps pass
// CorLog values instead, so exibirLog is called with both kinds.
const QColor kVerdeServico(Qt::darkGreen);
const QColor kVermelhoServico(Qt::red);

// what() is read as UTF-8, so an exception whose text is in another encoding would show broken
// accents in the log.
QString textoErroServico(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The columns both trip queries give per loading list: the master list
// when the list's load was transshipped, its notes still to authorise and
// those authorised, and the monitoring status ("P" when never sent).
const char* const kColunasRomaneioMonitoramento =
    "SELECT /*PRG# 9100*/ DISTINCT P.UTILIZA_MONITORAMENTO_VIAGEM,\n"
    "       CASE WHEN R.TRANSBORDO_CARGA = 1 THEN NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)\n"
    "            ELSE R.SEQUENCIAL_ROMANEIO END SEQUENCIAL_ROMANEIO,\n"
    "       R.POSSUI_ROMANEIO_TRANSBORDO,\n"
    "       (SELECT COUNT(*) FROM ZELVA_MAT.NOTA_SAIDA NS\n"
    "         WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND NVL(NS.SITUACAO, 'G') = 'G')\n"
    "         POSSUI_NOTA_PENDENTES,\n"
    "       (SELECT COUNT(*) FROM ZELVA_MAT.NOTA_SAIDA NS\n"
    "         WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND NS.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,\n"
    "       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO";

// Starts from the loading lists under key 14, not from notes. The inner join and the layout filter
// drop lists of companies without this monitoring, so an empty result simply means there is
// nothing to send.
void abrirRomaneiosMonitoramentoViagem(TQuery& q)
{
    // A transshipped list 120 with master 100 comes out as 100, or as 120 when it has no master,
    // but its note counts are still those of list 120. DISTINCT therefore merges two lists of one
    // master only when their counts and status agree too.
    q.SQL.Add(QString::fromUtf8(kColunasRomaneioMonitoramento));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ROMANEIO R"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA"));
    q.SQL.Add(
        QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 14)"));
    q.SQL.Add(QStringLiteral("   AND P.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND P.LAYOUT_INTEGRACAO IN ('T', 'A')"));
    // Sorts by the position of the loading list column, so a column added ahead of it in the
    // shared text would change the order of both trip queries.
    q.SQL.Add(QStringLiteral(" ORDER BY 2"));
    q.Open();
}

// Reaches the lists through the notes selected under key 1. Unlike the key 14 query it does not
// filter by company or carrier: the outer joins keep every list found, a missing carrier reads as
// flag 0, and the callers skip what does not apply.
void abrirRomaneiosXMLMonitoramento(TQuery& q)
{
    // The shared columns end without a comma, so it is added here before the two extra ones.
    q.SQL.Add(QString::fromUtf8(kColunasRomaneioMonitoramento) + QStringLiteral(","));
    q.SQL.Add(QStringLiteral("       NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO,"));
    q.SQL.Add(QStringLiteral("       R.PROTOCOLO_ENVIO_MONI"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ROMANEIO R"));
    q.SQL.Add(QStringLiteral("  LEFT JOIN ZELVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA"));
    q.SQL.Add(QStringLiteral(
        "  LEFT JOIN ZELVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"));
    q.SQL.Add(QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NS.SEQUENCIAL_ROMANEIO"));
    q.SQL.Add(QStringLiteral("                                   FROM ZELVA_NFE.NOTA_FISCAL N"));
    q.SQL.Add(QStringLiteral("                                   JOIN ZELVA_MAT.NOTA_SAIDA NS"));
    q.SQL.Add(
        QStringLiteral("                                     ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"));
    q.SQL.Add(
        QStringLiteral("                                  WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM "
                       "ZELVA.CLAUSULA_IN WHERE CHAVE = 1))"));
    q.SQL.Add(QStringLiteral(" ORDER BY 2"));
    q.Open();
}

// The notes of the selection that go to the credit programme: their
// customer's credit is analysed by it (form 2) and the sale has an order.
// Authorised only: those authorised out of the FS-DA form, and those in
// FS-DA authorised, or still in processing when the customer's analysis
// type sends FS-DA notes at once.
void abrirNotasSupplierPay(TQuery& q, bool filtrarAutorizada)
{
    q.SQL.Add(
        QStringLiteral("SELECT /*PRG# 9100*/ N.ID_NOTA_FISCAL, N.ESPECIE || ' ' || N.NUMERO_DOCUMENTO DOCUMENTO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PE.CODIGO_CLIENTE"));
    // Customers with no credit analysis type must stay in the result. Their FS-DA flag is then
    // null and counts as 0 in the filter below.
    q.SQL.Add(QStringLiteral(
        "  LEFT JOIN ZELVA_FIN.TIPO_ANALISE_CREDITO TA ON TA.ID_TIPO_ANALISE_CREDITO = C.ID_TIPO_ANALISE_CREDITO"));
    q.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    q.SQL.Add(QStringLiteral("   AND C.FORMA_ANALISE_CREDITO = 2"));
    // With the parameter at 0 this first branch is true and the situation is ignored. With 1, a
    // note must match one of the other three: a form 5 note in situation 'P' passes only if the
    // analysis type has its flag at 1, while a form 1 note, or one with no form, needs 'A'.
    q.SQL.Add(QStringLiteral("   AND (:FILTRAR_AUTORIZADA = 0"));
    q.SQL.Add(QStringLiteral("        OR (N.SITUACAO = 'A' AND NVL(N.FORMA_EMISSAO, 1) <> 5)"));
    q.SQL.Add(QStringLiteral("        OR (NVL(N.FORMA_EMISSAO, 1) = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0"));
    q.SQL.Add(QStringLiteral("            AND N.SITUACAO = 'A')"));
    q.SQL.Add(QStringLiteral("        OR (NVL(N.FORMA_EMISSAO, 1) = 5 AND TA.SUPPLIER_ENVIO_NFE_FSDA = 1"));
    q.SQL.Add(QStringLiteral("            AND N.SITUACAO IN ('P', 'A')))"));
    q.SQL.Add(QStringLiteral(" ORDER BY N.ID_NOTA_FISCAL"));
    q.ParamByName(QStringLiteral("FILTRAR_AUTORIZADA")).SetAsInteger(filtrarAutorizada ? 1 : 0);
    q.Open();
}

// Calls one procedure of the credit package for one note. A procedure name cannot be a bind
// variable, so it is joined into the text and must be a literal from this code; the note's id is
// bound. It opens no transaction, which is left to the caller, and errors leave as exceptions.
void executarSupplierPay(const char* procedimento, double idNotaFiscal)
{
    TQuery q(kBaseServicos);
    q.SQL.Add(QStringLiteral("BEGIN"));
    q.SQL.Add(QStringLiteral("  ZELVA_VEN.PKG_SUPPLIER_PAY.") + QString::fromLatin1(procedimento)
              + QStringLiteral("(:ID_NOTA_FISCAL);"));
    q.SQL.Add(QStringLiteral("END;"));
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(idNotaFiscal);
    q.ExecSQL();
}

// These readers take the value from the query's current row, so they must be called before Next
// moves on. The loading list has two: the number for the service calls and the text for log lines
// and printed lists.
double notaDe(TQuery& q) { return q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(); }
QString documentoDe(TQuery& q) { return q.FieldByName(QStringLiteral("DOCUMENTO")).AsString(); }
double romaneioDe(TQuery& q) { return q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(); }
QString textoRomaneio(TQuery& q) { return q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString(); }

// A loading list that could not reach trip monitoring: logged, and the
// loop goes on with the next list.
void logFalhaViagem(TF_eDoc& tela, const QString& oQue, TQuery& romaneios, const std::exception& e)
{
    // oQue completes the sentence: "XML" for list 120 gives "Falha ao enviar o XML da Viagem
    // Monitoramento do Romaneio: 120. Erro: ..." followed by the exception's text.
    tela.exibirLog(QStringLiteral("Falha ao enviar o ") + oQue
                       + QStringLiteral(" da Viagem Monitoramento do Romaneio: ") + textoRomaneio(romaneios)
                       + QStringLiteral(". Erro: ") + textoErroServico(e),
                   kVermelhoServico);
}

}  // namespace

// Fills each outside call with the real service. Several lambdas hold the screen by reference, so
// the result must not outlive it; here that holds because the screen owns the service object
// through m_servicos.
ClientesAposEmissao ClientesAposEmissao::daInstalacao(TF_eDoc& tela)
{
    ClientesAposEmissao c;
    c.monitorarViagem = [&tela](int empresa, double romaneio) {
        // The form is driven by code and not shown from here. The company and list must be set
        // before FormShow, and FormShow must run before the send. The result is copied out of the
        // form because the form is destroyed on return.
        TF_IntegracaoMonitoramentoViagens formulario(&tela);
        formulario.vCodigoEmpresa = empresa;
        formulario.vSequencialRomaneio = romaneio;
        formulario.FormShow();
        formulario.btn_EnviaClick();
        return ResultadoMonitoramentoViagem{formulario.vViagemFaturada, formulario.memoRetorno->toPlainText()};
    };
    c.enviarViagemRavex = &ravex::EnviarViagemRavex;
    c.cancelarViagemRavex = &ravex::CancelarViagemRavex;
    c.enviarRomaneioSafeTrace = [](double romaneio, double empresa, bool gravaXML, QString& retorno) {
        safetrace::EnviarRomaneioSafeTrace(romaneio, empresa, gravaXML, retorno);
    };
    c.postReclassificacao = [](const QString& id, const QString& operacao, const QString& tipo, const QString& json) {
        integracao::TReclassificacao reclassificacao;
        return reclassificacao.Post_Reclassificacao(id, operacao, tipo, json);
    };
    c.imprimirDocumento = [&tela](const QString& nome, const QString& valor, double idDocumento) {
        TF_ImprimeDocumento impressao(&tela);
        impressao.ImprimeDocumentoSemTela({{nome, valor}}, impressao.B_Visualiza, idDocumento);
    };
    c.incluirBoletos = [](TQuery& titulos, TQuery& observacoes) {
        // The registration routine writes its messages into a text widget. This one is never shown
        // and serves as a buffer whose plain text is returned. Being a widget, it needs the
        // application object and the GUI thread.
        QTextEdit mensagens;
        boletos::incluirBoletosPlugBoleto(titulos, observacoes, &mensagens);
        return mensagens.toPlainText();
    };
    c.consultarPdfBoletos = [](TQuery& titulos) {
        boletos::consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"),
                                              QString(), nullptr);
    };
    c.imprimirBoletosGerados = [&tela](double titulo) {
        // The print result is dropped, so the caller learns of a failure only through an
        // exception.
        boletos::TF_eDocImpressaoBoleto impressao(&tela);
        (void)impressao.ImprimeBoletoGerado(titulo, false);
    };
    return c;
}

// The steps look up clientes at the moment of each call, so a member replaced after construction
// takes effect in the steps already installed.
TServicosAposEmissao::TServicosAposEmissao(TF_eDoc& tela)
    : clientes(ClientesAposEmissao::daInstalacao(tela)), m_tela(tela)
{}

// The lambdas capture this, so the object must live as long as its entries in the map. Installing
// again overwrites the entries of the same names. The names are the lookup keys: a step renamed
// here must be renamed wherever it is called.
void TServicosAposEmissao::instalar()
{
    auto& g = m_tela.ganchosPasso;
    g[QStringLiteral("revalidarPreAutorizacoesSupplierPay")] = [this](TQuery&) {
        revalidarPreAutorizacoesSupplierPay();
    };
    g[QStringLiteral("enviarFaturamentoSupplierPay")] = [this](TQuery&) { enviarFaturamentoSupplierPay(); };
    g[QStringLiteral("solicitarBoletosSupplierPay")] = [this](TQuery&) { solicitarBoletosSupplierPay(); };
    // The caller may be walking the selection: the notes are read apart.
    g[QStringLiteral("cancelarFaturamentoSupplierPay")] = [this](TQuery&) {
        TQuery notas(kBaseServicos);
        notas.SQL.Add(
            QStringLiteral("SELECT /*PRG# 9100*/ NUMERO ID_NOTA_FISCAL FROM ZELVA.CLAUSULA_IN"
                           " WHERE CHAVE = 1 ORDER BY NUMERO"));
        notas.Open();
        // A cancellation that fails throws, which ends this loop and leaves the notes after it
        // untried.
        for (; !notas.Eof(); notas.Next())
            cancelarFaturamentoSupplierPay(notaDe(notas));
    };
    g[QStringLiteral("enviarViagemMonitoramento")] = [this](TQuery&) { enviarViagemMonitoramento(); };
    g[QStringLiteral("enviarRomaneiosSafeTrace")] = [this](TQuery&) { enviarRomaneiosSafeTrace(); };
    g[QStringLiteral("enviarIntegracaoMonitoramentoViagem")] = [this](TQuery&) {
        enviarIntegracaoMonitoramentoViagem();
    };
    g[QStringLiteral("cancelarViagemMonitoramento")] = [this](TQuery&) { cancelarViagemMonitoramento(); };
    // The one step that uses the query it is handed: the loading list is read from that query's
    // current row, so the caller must have it placed on the right one.
    g[QStringLiteral("enviarReclassificacaoWebhook")] = [this](TQuery& grade) {
        enviarReclassificacaoWebhook(grade.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString(),
                                     QStringLiteral("D"));
    };
}

// The credit programme.

void TServicosAposEmissao::revalidarPreAutorizacoesSupplierPay()
{
    TQuery notas(kBaseServicos);
    // Unfiltered on purpose of the check: pre-authorisations are validated whatever the note's
    // situation, so false switches off the authorised-only branches.
    abrirNotasSupplierPay(notas, false);
    // The try surrounds the whole loop, unlike in the billing and boleto steps. With notes 1, 2
    // and 3, a failure on 2 means 3 is not validated, and the caller gets an exception that can
    // stop the steps after it.
    try {
        for (; !notas.Eof(); notas.Next()) {
            m_tela.exibirLog(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...") + documentoDe(notas),
                             CorLog::Preto);
            executarSupplierPay("REVALIDARPREAUTORIZACAO", notaDe(notas));
            m_tela.exibirLog(QString(), CorLog::Verde);
            m_tela.exibirLog(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), CorLog::Verde);
        }
    } catch (const EAbort&) {
        // An abort goes up as it is, not rewrapped as a message, so callers can still tell it from
        // a failure. The loops below keep the same order of handlers for this reason.
        throw;
    } catch (const std::exception& e) {
        throw Exception(PegaMensagemErro(textoErroServico(e)));
    }
}

// Each note has its own try, so one refusal does not hold back the others: with notes 1, 2 and 3
// and an error on 2, notes 1 and 3 are still sent, while 2 is put back in processing and logged in
// red. Nothing is thrown to the caller except an abort.
void TServicosAposEmissao::enviarFaturamentoSupplierPay()
{
    TQuery notas(kBaseServicos);
    abrirNotasSupplierPay(notas, true);
    for (; !notas.Eof(); notas.Next()) {
        try {
            m_tela.exibirLog(QStringLiteral("Supplier Pay - Enviando Faturamento ...") + documentoDe(notas),
                             CorLog::Preto);
            executarSupplierPay("ENVIARFATURAMENTO", notaDe(notas));
            m_tela.exibirLog(QStringLiteral("Supplier Pay - Faturamento OK"), CorLog::Verde);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The note waits in processing, where the resolve sends it again.
            setarSituacaoNFeProcessamento(notaDe(notas));
            m_tela.exibirLog(PegaMensagemErro(textoErroServico(e)), CorLog::Vermelho);
        }
    }
}

// Takes the same notes as the billing step and also goes on after a failure, but the failure is
// only logged: the note's situation is left as it was.
void TServicosAposEmissao::solicitarBoletosSupplierPay()
{
    TQuery notas(kBaseServicos);
    abrirNotasSupplierPay(notas, true);
    for (; !notas.Eof(); notas.Next()) {
        try {
            m_tela.exibirLog(QStringLiteral("Supplier Pay - Solicitando Boletos ...") + documentoDe(notas),
                             CorLog::Preto);
            executarSupplierPay("SOLICITARBOLETOS", notaDe(notas));
            m_tela.exibirLog(QStringLiteral("Supplier Pay - Boletos Ok"), CorLog::Verde);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            m_tela.exibirLog(PegaMensagemErro(textoErroServico(e)), CorLog::Vermelho);
        }
    }
}

// Asks the credit programme to undo the billing of one note. It returns quietly unless the order
// has a transaction code, the note is already cancelled and no programme cancellation date is
// recorded; once that date is filled, calling again does nothing. Unlike the send steps, a failure
// is thrown to the caller.
void TServicosAposEmissao::cancelarFaturamentoSupplierPay(double idNotaFiscal)
{
    TQuery nota(kBaseServicos);
    nota.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ N.ID_NOTA_FISCAL"));
    nota.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N"));
    nota.SQL.Add(
        QStringLiteral("  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"));
    nota.SQL.Add(QStringLiteral("  JOIN ZELVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"));
    nota.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PE.CODIGO_CLIENTE"));
    nota.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND C.FORMA_ANALISE_CREDITO = 2"));
    nota.SQL.Add(QStringLiteral("   AND PE.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL AND N.DATA_CANCELAMENTO IS NOT NULL"));
    nota.SQL.Add(QStringLiteral("   AND N.SUPPLIER_PAY_DATA_CANCELADA IS NULL"));
    nota.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(idNotaFiscal);
    nota.Open();
    if (nota.IsEmpty())
        return;
    m_tela.exibirLog(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), CorLog::Preto);
    TDatabase& base = BaseDeDados();
    // When the caller already has a transaction open, this method neither commits nor rolls back,
    // and the caller decides the outcome. Otherwise it opens its own and must end it on both
    // paths.
    const bool propria = !base.InTransaction();
    try {
        if (propria)
            base.StartTransaction();
        executarSupplierPay("CANCELARFATURAMENTO", idNotaFiscal);
        if (propria)
            base.Commit();
    } catch (const std::exception& e) {
        // InTransaction is tested again because the error may have come from StartTransaction
        // itself, with nothing open to undo.
        if (propria && base.InTransaction())
            base.Rollback();
        // Done after the rollback, so that an own transaction being undone does not take this
        // change with it.
        setarSituacaoNFeProcessamento(idNotaFiscal);
        throw Exception(PegaMensagemErro(textoErroServico(e)));
    }
    m_tela.exibirLog(QStringLiteral("Supplier Pay - Cancelamento Ok"), CorLog::Verde);
}

// The trips.

// The loading lists of the screen (key 14), each handed to the company's
// monitoring layout once all its notes are issued.
void TServicosAposEmissao::enviarIntegracaoMonitoramentoViagem()
{
    TQuery romaneios(kBaseServicos);
    abrirRomaneiosMonitoramentoViagem(romaneios);
    if (!romaneios.IsEmpty())
        m_tela.exibirLog(QStringLiteral("Iniciando Integração"), CorLog::Preto);
    for (; !romaneios.Eof(); romaneios.Next()) {
        // Only "P" and "0" pass, so a list whose status has moved on is not sent twice. A list
        // with even one note still to authorise is skipped without a log line, and can go on a
        // later run once that count is 0.
        const QString status = romaneios.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString();
        if (romaneios.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() != 1
            || romaneios.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0
            || (status != u"P" && status != u"0"))
            continue;
        try {
            m_tela.exibirLog(QStringLiteral(" "), CorLog::Preto);
            const ResultadoMonitoramentoViagem r =
                clientes.monitorarViagem(m_tela.vCodigoEmpresa, romaneioDe(romaneios));
            // A refusal comes back as a result, not as an exception: any value but 1 is logged as
            // an error with the service's text, and the loop goes on.
            if (r.viagemFaturada == 1) {
                m_tela.exibirLog(QStringLiteral("Envio da Integração Concluída!"), kVerdeServico);
                m_tela.exibirLog(r.retorno, kVerdeServico);
            } else {
                m_tela.exibirLog(QStringLiteral("Erro: ") + r.retorno, kVermelhoServico);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            logFalhaViagem(m_tela, QStringLiteral("integração"), romaneios, e);
        }
    }
}

// Sends the trips of the notes selected under key 1. What decides is the carrier's monitoring
// flag, not the company's, and only status "P" is accepted, where the key 14 integration also
// takes "0".
void TServicosAposEmissao::enviarViagemMonitoramento()
{
    TQuery romaneios(kBaseServicos);
    abrirRomaneiosXMLMonitoramento(romaneios);
    for (; !romaneios.Eof(); romaneios.Next()) {
        if (romaneios.FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1
            || romaneios.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0
            || romaneios.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString() != u"P")
            continue;
        try {
            m_tela.exibirLog(QStringLiteral(" "), Qt::black);
            m_tela.exibirLog(
                QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: ") + textoRomaneio(romaneios),
                Qt::black);
            const ravex::RetornoEnvioRavex r =
                clientes.enviarViagemRavex(romaneioDe(romaneios), m_tela.vCodigoEmpresa, true);
            // The service signals refusal by an id of zero or below, with the reason in Mensagem.
            // This is separate from the exceptions handled further down, so both paths have to be
            // logged.
            if (r.IdRetorno <= 0) {
                m_tela.exibirLog(QStringLiteral("Erro: ") + r.Mensagem, kVermelhoServico);
            } else {
                m_tela.exibirLog(QStringLiteral("Envio do XML Concluído!"), kVerdeServico);
                m_tela.exibirLog(r.Mensagem, kVerdeServico);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            logFalhaViagem(m_tela, QStringLiteral("XML"), romaneios, e);
        }
    }
}

// Withdraws trips that no longer carry valid notes. The list must be at status "A" or "M", with no
// note to authorise and none authorised: with two notes, one of them still at 'I', the count is 1
// and the trip stays; when both have left 'I' and neither is at 'G' or null, it is cancelled.
void TServicosAposEmissao::cancelarViagemMonitoramento()
{
    TQuery romaneios(kBaseServicos);
    abrirRomaneiosXMLMonitoramento(romaneios);
    for (; !romaneios.Eof(); romaneios.Next()) {
        const QString status = romaneios.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString();
        if (romaneios.FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1
            || romaneios.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0
            || (status != u"A" && status != u"M")
            || romaneios.FieldByName(QStringLiteral("POSSUI_NOTA_APROVADAS")).AsInteger() > 0)
            continue;
        try {
            m_tela.exibirLog(QString(), Qt::black);
            m_tela.exibirLog(QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."), Qt::black);
            // The cancellation is addressed by the protocol kept from the sending, which is why
            // the XML query brings that column; the list number goes along as text.
            const ravex::RetornoCancelamentoRavex r =
                clientes.cancelarViagemRavex(romaneios.FieldByName(QStringLiteral("PROTOCOLO_ENVIO_MONI")).AsInteger(),
                                             textoRomaneio(romaneios), QString(), m_tela.vCodigoEmpresa, true);
            if (r.IdRetorno <= 0) {
                m_tela.exibirLog(QStringLiteral("Erro: ") + r.Mensagem, kVermelhoServico);
            } else {
                m_tela.exibirLog(QStringLiteral("Integração Viagem Cancelada! ") + r.Mensagem, kVerdeServico);
                m_tela.exibirLog(r.Mensagem, kVerdeServico);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            logFalhaViagem(m_tela, QStringLiteral("XML"), romaneios, e);
        }
    }
}

// One authorised note of a customer active in Safe Trace is enough to send its whole loading list.
// DISTINCT makes a list with ten such notes go once, and notes without a list are left out.
void TServicosAposEmissao::enviarRomaneiosSafeTrace()
{
    TQuery romaneios(kBaseServicos);
    romaneios.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ DISTINCT NS.SEQUENCIAL_ROMANEIO"));
    romaneios.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N"));
    romaneios.SQL.Add(
        QStringLiteral("  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"));
    romaneios.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"));
    romaneios.SQL.Add(
        QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    romaneios.SQL.Add(
        QStringLiteral("   AND NS.SITUACAO = 'I' AND C.ATIVO_SAFE_TRACE = 1 AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL"));
    romaneios.SQL.Add(QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO"));
    romaneios.Open();
    for (; !romaneios.Eof(); romaneios.Next()) {
        try {
            m_tela.exibirLog(QStringLiteral(" "), Qt::black);
            m_tela.exibirLog(
                QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: ") + textoRomaneio(romaneios),
                Qt::black);
            // The call needs this text as an output argument. The success line depends only on the
            // call returning without an exception, not on what the text says.
            QString retorno;
            clientes.enviarRomaneioSafeTrace(romaneioDe(romaneios), m_tela.vCodigoEmpresa, true, retorno);
            m_tela.exibirLog(QStringLiteral("Envio do XML Concluído!"), kVerdeServico);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            // The service records and notifies the list's failure itself.
        }
    }
}

// The manual way to the same send as the installed step, with a question first. Any answer but Yes
// ends it before the selection is touched.
void TServicosAposEmissao::monitoramento()
{
    // The handler can also be called from code, where a disabled button would not stop it.
    if (!m_tela.btnMonitoramento->isEnabled())
        return;
    if (MessageDlg(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    (void)m_tela.selecionarNFe();
    // The send reads the notes from key 1, so it has to come after the selection above.
    enviarViagemMonitoramento();
}

// The boletos' remittance kind: the registration service's ("PG") when the
// default account of the titles has its account there, else the account's
// own kind, "SM" when it has none.
QString TServicosAposEmissao::buscarTipoRemessaBoleto()
{
    // Only the first row is used, and the sort makes it the title with the lowest number. When the
    // selected notes have titles on different accounts, that title's account decides the kind for
    // all of them.
    TQuery conta(kBaseServicos);
    conta.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ CC.ID_CONTA_PLUGBOLETO, CC.TIPO_REMESSA"));
    conta.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N"));
    conta.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"));
    conta.SQL.Add(QStringLiteral("    ON RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"));
    conta.SQL.Add(QStringLiteral(
        "  JOIN ZELVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"));
    conta.SQL.Add(QStringLiteral("  LEFT JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"));
    conta.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.CONTA_CORRENTE CC"));
    // The title's own account wins, and the bank's account is used when the title has none. The
    // outer join to the bank keeps titles without one, while a title with neither account finds no
    // match here and drops out.
    conta.SQL.Add(QStringLiteral(
        "    ON CC.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)"));
    conta.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    conta.SQL.Add(QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    conta.Open();
    if (conta.IsEmpty())
        return QStringLiteral("SM");
    // Tested ahead of TIPO_REMESSA, so an account registered in the service gives "PG" even when
    // it also has a kind of its own.
    if (!conta.FieldByName(QStringLiteral("ID_CONTA_PLUGBOLETO")).IsNull())
        return QStringLiteral("PG");
    const QString tipo = conta.FieldByName(QStringLiteral("TIPO_REMESSA")).AsString();
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

namespace {

// The registration service's titles: those of the selected notes (key 10,
// their outgoing notes under key 9), as the receivables' boleto screen
// reads one title.
void abrirTitulosPlugBoleto(TQuery& titulos)
{
    // Both keys are emptied first so that titles of an earlier run do not join this one. They must
    // stay filled after the return: the query is reopened over key 10, and the printing copies its
    // titles from there.
    LimpaClausulaIn(9);
    LimpaClausulaIn(10);
    TQuery notas(kBaseServicos);
    notas.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ RT.SEQUENCIAL_NOTA_SAIDA, RT.SEQUENCIAL_TITULO_RECEBER"));
    notas.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N"));
    notas.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"));
    notas.SQL.Add(QStringLiteral("    ON RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"));
    notas.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    notas.Open();
    for (; !notas.Eof(); notas.Next()) {
        // The query gives one row per title: a note with three titles comes three times, with the
        // same number for key 9 and three different ones for key 10.
        InsereClausulaIn(9, notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
        InsereClausulaIn(10, notas.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
    }
    QString sql = SqlParametrosPlugBoleto(false);
    // The shared SQL is written for a single title, and this swap widens it to the set. It depends
    // on the exact text of that condition: if the wording or spacing changes at its source,
    // nothing is replaced and TITULO_RECEBER stays as a parameter that is never given a value.
    sql.replace(
        QStringLiteral("WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"),
        QStringLiteral("WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 10)"));
    // The caller's query may be open, so it is closed before its text is changed.
    titulos.Close();
    titulos.SQL.SetText(sql + QStringLiteral("\n ORDER BY 1"));
    titulos.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    titulos.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(Date());
    titulos.Open();
}

// Has the database package give one title its bank number. Each title gets a transaction of its
// own, so a refusal undoes only that title and the caller's loop goes on to the next. As it starts
// and ends the transaction itself, it belongs outside any other.
void gerarNossoNumero(double titulo)
{
    TDatabase& base = BaseDeDados();
    try {
        base.StartTransaction();
        TQuery gera(kBaseServicos);
        gera.SQL.Add(QStringLiteral("BEGIN"));
        gera.SQL.Add(QStringLiteral("  ZELVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(:SEQUENCIAL_TITULO_RECEBER);"));
        gera.SQL.Add(QStringLiteral("END;"));
        gera.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(titulo);
        gera.ExecSQL();
        base.Commit();
    } catch (const EAbort&) {
        // An abort undoes the title and still goes up, ending the caller's loop; other errors stop
        // at the handler below.
        if (base.InTransaction())
            base.Rollback();
        throw;
    } catch (const std::exception&) {
        // A title the bank cannot number keeps none: the service refuses it
        // and says so in the log.
        if (base.InTransaction())
            base.Rollback();
    }
}

}  // namespace

// Registers the boletos of the selected notes and prints them. The order is fixed: the titles are
// loaded into key 10, numbered if needed, sent to the service, printed from key 10, and only then
// are the working keys emptied.
void TServicosAposEmissao::registrarBoletosPlugBoleto()
{
    TQuery titulos(kBaseServicos);
    abrirTitulosPlugBoleto(titulos);
    if (!titulos.IsEmpty()) {
        const QString numeroBanco = titulos.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString();
        // The first title speaks for the whole set: if its bank number is null or just ".", every
        // title goes through the numbering; if it has a number, none does.
        if (titulos.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).IsNull() || numeroBanco == u".") {
            for (; !titulos.Eof(); titulos.Next())
                gerarNossoNumero(titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
            // The open rows were read before the numbering. Running the same query again, with its
            // parameters kept, brings in the new numbers, and key 10 must still be filled for
            // that.
            titulos.Close();
            titulos.Open();
        }
        TQuery observacoes(kBaseServicos);
        observacoes.SQL.SetText(SqlObsBancoPlugBoleto());
        // The loop above may have left the query at its end. The bank and default account are read
        // from the first title, and the notes fetched with them serve the whole batch.
        titulos.First();
        observacoes.ParamByName(QStringLiteral("BANCO"))
            .SetAsString(titulos.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString());
        observacoes.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            .SetAsFloat(titulos.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat());
        observacoes.Open();
        m_tela.exibirLog(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), CorLog::Preto);
        // Qt keeps override cursors on a stack, so each set needs one restore. The catch-all does
        // it on failure; without it the wait cursor would stay on the application.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString mensagens;
        try {
            mensagens = clientes.incluirBoletos(titulos, observacoes);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QThread::msleep(150);
        QApplication::restoreOverrideCursor();
        // The messages come as one text. Empty parts are dropped, so "A\n\nB" gives two log lines,
        // not three.
        for (const QString& linha : mensagens.split(u'\n', Qt::SkipEmptyParts))
            m_tela.exibirLog(linha, CorLog::Preto);
        // Must come before the keys are emptied below, as it reads the titles from key 10.
        imprimirBoletosPlugBoleto();
    }
    // Also reached when no title was found. An exception above skips it, but the next run empties
    // 9, 10 and 12 itself before filling them.
    for (int chave : {9, 10, 12, 13})
        LimpaClausulaIn(chave);
}

// Asks the service for the PDFs of the titles under key 10 and then prints them. Key 10 must
// already be filled; with nothing there, or nothing the service query accepts, it returns without
// a message.
void TServicosAposEmissao::imprimirBoletosPlugBoleto()
{
    LimpaClausulaIn(12);
    {
        // The inner block ends this reading query before the service's query is prepared.
        TQuery titulos(kBaseServicos);
        titulos.SQL.Add(QStringLiteral("SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 10 ORDER BY NUMERO"));
        titulos.Open();
        for (; !titulos.Eof(); titulos.Next())
            InsereClausulaIn(12, titulos.FieldByName(QStringLiteral("NUMERO")).AsFloat());
    }
    QString sql = SqlSolicitaPlugBoleto();
    // Same exact-text swap as for the registration, here over key 12.
    sql.replace(
        QStringLiteral("WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"),
        QStringLiteral("WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 12)"));
    TQuery solicita(kBaseServicos);
    solicita.SQL.SetText(sql + QStringLiteral("\n ORDER BY 1"));
    solicita.Open();
    if (solicita.IsEmpty())
        return;
    clientes.consultarPdfBoletos(solicita);
    // The query was handed to the PDF request, which may have moved it, so it goes back to the
    // first row before the title is read. The request comes first because the printing works on
    // boletos already generated.
    solicita.First();
    clientes.imprimirBoletosGerados(solicita.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
}

// The web hook of an undone invoicing.

void TServicosAposEmissao::enviarReclassificacaoWebhook(const QString& idReclassificacao, const QString& operacao)
{
    // Notifies the web hook when the loading list passes the item check and the integration
    // resource is enabled; otherwise it returns quietly, since having nothing to notify is not an
    // error.
    try {
        bool numero = false;
        // An id that is not a number, such as "ABC", leaves the flag false and the item check
        // receives 0. The hook itself is always given the original text.
        const double romaneio = idReclassificacao.toDouble(&numero);
        if (!verificarItensLoteRomaneio(numero ? romaneio : 0))
            return;
        if (!VerificaRecursoIntegracao(QStringLiteral("MorvenixWebhooks"), QStringLiteral("Reclassificacao")))
            return;
        const QString resultado =
            clientes.postReclassificacao(idReclassificacao, operacao, QStringLiteral("FAT"), QStringLiteral("N"));
        // The hook reports refusal in its answer. The throw lands in the handler below, so a
        // refusal "X" and a failed call reach the caller in the same form, with the web hook
        // prefix ahead of the text.
        if (resultado != u"OK")
            throw Exception(resultado);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") + textoErroServico(e));
    }
}

// The commitment term of the ticked loading lists.

void TServicosAposEmissao::termoCompromisso()
{
    // The parameters query belongs to the screen and is shared, so it is opened only if it is not
    // active yet.
    TQuery& parametros = m_tela.Q_ParametrosVendas;
    if (!parametros.Active())
        ReabreQuery(parametros, {{QStringLiteral("CODIGO_EMPRESA"), m_tela.vCodigoEmpresa}});
    // Checked before key 1 is emptied, so an installation without a configured document keeps its
    // current selection.
    if (parametros.FieldByName(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO")).IsNull()) {
        MessageDlg(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                  "Parâmetros Comerciais aba Faturamento. Verifique!"),
                   mtWarning, {mbOK});
        return;
    }
    const double documento = parametros.FieldByName(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO")).AsFloat();
    // Replaces whatever was selected under key 1: the old notes must go first, or their loading
    // lists would be printed along with the ticked ones.
    LimpaClausulaIn(1);
    m_tela.selecionarRomaneiosGrade();
    TQuery romaneios(kBaseServicos);
    romaneios.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ DISTINCT NS.SEQUENCIAL_ROMANEIO"));
    romaneios.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N"));
    romaneios.SQL.Add(
        QStringLiteral("  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"));
    romaneios.SQL.Add(
        QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    romaneios.SQL.Add(QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL"));
    romaneios.SQL.Add(QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO"));
    romaneios.Open();
    QStringList lista;
    for (; !romaneios.Eof(); romaneios.Next())
        lista << textoRomaneio(romaneios);
    // No ticked list, or ticked notes without a loading list: nothing to print, and no message.
    if (lista.isEmpty())
        return;
    // All lists go into one parameter value, one per line, so a single document covers them: lists
    // 10 and 12 become "10\r\n12".
    clientes.imprimirDocumento(QStringLiteral("SEQUENCIAL_ROMANEIO"), lista.join(QStringLiteral("\r\n")), documento);
}

}  // namespace zelva::edoc

namespace zelva::edoc {

void TF_eDoc::ligarServicosAposEmissao()
{
    // The object must exist before its steps are installed. Calling this again replaces the
    // object, and the install that follows overwrites the entries that still pointed to the old
    // one.
    m_servicos = std::make_unique<TServicosAposEmissao>(*this);
    m_servicos->instalar();
}

// Both button handlers use m_servicos without a test, so ligarServicosAposEmissao must have run
// before either button can be used.
void TF_eDoc::btnTermoCompromissoClick() { m_servicos->termoCompromisso(); }

void TF_eDoc::btnMonitoramentoClick() { m_servicos->monitoramento(); }

}  // namespace zelva::edoc
