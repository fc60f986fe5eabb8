/*
 * Takes authorised CT-e from a selection to cancelled, tying the database work and the server's
 * request together in one transaction. verificaSelecaoCancelamentoCTe vets the selection and
 * gerenciaCancelamentoCTe walks it, handing each row's id to cancelarCTe. That method runs
 * cancelarCTeBanco first, posts the request and lets validaRetornoCancelamentoCTe choose between a
 * commit and an exception. The dialog's answers travel in m_dados, held by reference, so the
 * confirmation and the justification have to be there before cancelarCTe runs. An exception ends
 * the loop at the CT-e that failed, and those already committed stay cancelled.
 */
#include "edoc/server/CancelamentoCTe.h"

#include <QStringList>

#include "edoc/server/ChecagensEdoc.h"
#include "edoc/server/SituacaoCTe.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kBaseCancelamentoCTe = QStringLiteral("Data_Base");

// A column the query lacks reads as empty text instead of raising, so a selection without SITUACAO
// is refused as not authorised. The trim lets a padded "A " still compare equal to "A".
QString campoCancelamentoCTe(TQuery& q, const char* nome)
{
    TField* f = q.FindField(QString::fromLatin1(nome));
    return f ? f->AsString().trimmed() : QString();
}

// Asked both where the answer is read and where the commit is decided, so the two cannot drift
// apart. The comparison is on exact text: the code must come trimmed.
bool codigoDeCancelamento(const QString& codigo) { return codigo == u"101" || codigo == u"135"; }

}  // namespace

// Only references are kept: the four objects must outlive this one, and a change to dados made
// elsewhere is seen here at once.
TCancelamentoCTe::TCancelamentoCTe(TConexaoManager& conexao, TLogManager& log, TEnvioCTe& envio,
                                   DadosCancelamento& dados)
    : m_conexao(conexao), m_log(log), m_envio(envio), m_dados(dados)
{}

bool TCancelamentoCTe::verificaSelecaoCancelamentoCTe(TQuery& selecao)
{
    // Put back to "0" on each check because the notes' cancellation shares this field and may have
    // left "1" in it; gerenciaCancelamentoCTe hands it to the dialog.
    m_dados.vTipoNotaCancelamento = QStringLiteral("0");
    QStringList naoAutorizadas;
    int contadas = 0;
    bool scan = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        // Gathered over the whole selection before judging, so one message names them all: rows 10
        // "A", 11 "C" and 12 "D" give "11,12".
        if (campoCancelamentoCTe(selecao, "SITUACAO") != u"A")
            naoAutorizadas << campoCancelamentoCTe(selecao, "NUMERO_DOCUMENTO");
        // One such CT-e is enough to demand the mode check below.
        scan = scan || campoCancelamentoCTe(selecao, "FORMA_EMISSAO") == u"3";
        ++contadas;
    }
    // The loop left the cursor past the end; the caller gets the selection back on its first row.
    selecao.First();
    const auto recusa = [](const QString& texto) {
        MessageDlg(texto, mtWarning, {mbOK});
        return false;
    };
    // The refusals are tried in order and the first one ends the check, so the user answers a
    // single box.
    if (!naoAutorizadas.isEmpty())
        return recusa(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + naoAutorizadas.join(u',')
                      + QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! "));
    // An empty selection passes the test above, having no unauthorised number to list, and is
    // caught here.
    if (contadas == 0)
        return recusa(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
    // The emission mode is read only when a CT-e asks for it: without one, the && stops before
    // lerModoCTe.
    if (scan && m_envio.lerModoCTe().forma.codigo != 3)
        return recusa(
            QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe "
                           "selecionada transmitida em Contigência SCAN "));
    return true;
}

// mostrar has to return only after the dialog is closed, with its answers already in the shared
// dados, since the confirmation is read on the next step.
void TCancelamentoCTe::gerenciaCancelamentoCTe(TQuery& selecao, IDialogoCancelamento& dialogo,
                                               const std::function<void()>& mostrar)
{
    dialogo.limparJustificativa();
    dialogo.validaReimpressao(m_dados.vTipoNotaCancelamento);
    mostrar();
    if (!m_dados.vConfirmaCancelamento)
        return;
    // Once for the run, not per CT-e. The default callback does nothing, so leaving it unset is
    // allowed.
    consultarStatusCTe();
    // A CT-e refused by the checks of cancelarCTe just returns and the loop goes on; an exception
    // leaves the loop and also skips the ticking below.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        cancelarCTe(selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    remarcarSelecaoCTe(selecao);
}

// Reads the CT-e again by its id instead of relying on the grid, whose row may be older than the
// database. Refusals return before the transaction; from there on, trouble leaves as an exception.
void TCancelamentoCTe::cancelarCTe(double id_cte)
{
    TQuery Q_CancelamentoCTe(kBaseCancelamentoCTe);
    Q_CancelamentoCTe.SQL.Add(
        QStringLiteral("SELECT /*PRG# 9100*/ C.ID_CTE, C.JUSTIFICATIVA_CANCELAMENTO, C.DATA_CANCELAMENTO, C.SITUACAO,"
                       " C.CHAVE_ACESSO, C.CODIGO_EMPRESA, ZELVA.SO_NUMERO(EM.CNPJ) CNPJ,"));
    // The date leaves as text in the mask that cancelarCTeBanco turns back with TO_DATE, so the
    // two masks must change together. A CT-e with no category counts as issued in the system (0).
    Q_CancelamentoCTe.SQL.Add(QStringLiteral(
        "       TO_CHAR(NVL(C.DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS') DATA_CANCELAMENTO_CTE,"
        " NVL(EE.FUSO_HORARIO, '-03:00') FUSO, NVL(CC.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) FORA_SISTEMA"));
    Q_CancelamentoCTe.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.CTE C"));
    Q_CancelamentoCTe.SQL.Add(QStringLiteral("  JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA"));
    // Left joins here and on the category: an inner join would drop a CT-e lacking either row, and
    // the empty result would be refused as not authorised.
    Q_CancelamentoCTe.SQL.Add(QStringLiteral("  LEFT JOIN ZELVA_MAT.ESTADO EE ON EE.UF = EM.UF"));
    Q_CancelamentoCTe.SQL.Add(
        QStringLiteral("  LEFT JOIN ZELVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"));
    Q_CancelamentoCTe.SQL.Add(QStringLiteral(" WHERE C.ID_CTE = :ID_CTE"));
    Q_CancelamentoCTe.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    Q_CancelamentoCTe.Open();
    const auto aviso = [](const QString& texto) { MessageDlg(texto, mtWarning, {mbOK}); };
    if (Q_CancelamentoCTe.IsEmpty() || campoCancelamentoCTe(Q_CancelamentoCTe, "SITUACAO") != u"A") {
        aviso(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"));
        return;
    }
    // Empty text means no MDF-e stands in the way; otherwise it is the situation to show in the
    // message.
    const QString mdfe = situacaoMdfeQueImpede(DocumentoDoMdfe::CTe, id_cte);
    if (!mdfe.isEmpty()) {
        aviso(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a "
                             "situação \"")
              + mdfe + QStringLiteral("\"!"));
        return;
    }
    if (verificarCTeComRecebimento(id_cte)) {
        aviso(
            QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor "
                           "cancele a baixa do Titulo se quiser continuar o Cancelamento!\""));
        return;
    }
    setarSituacaoCTeProcessamento(id_cte);
    // Emptied so that a failure before the answer is read does not leave the previous CT-e's text
    // behind.
    m_dados.vMensagemCancelamentoCTe.clear();
    if (!m_dados.vConfirmaCancelamento)
        return;
    const QString chave = campoCancelamentoCTe(Q_CancelamentoCTe, "CHAVE_ACESSO");
    TDatabase& base = BaseDeDados();
    try {
        m_log.exibirLog(QStringLiteral("Configurando Cancelamento..."), CorLog::Preto);
        // A transaction already open is joined, not nested: the commit or rollback below then ends
        // it as well, with whatever was pending in it.
        if (!base.InTransaction())
            base.StartTransaction();
        // The database goes before the request because it can be undone and the authority's
        // cancellation cannot: if the package refuses, nothing has been sent yet.
        cancelarCTeBanco(id_cte,
                         Q_CancelamentoCTe.FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).IsNull()
                             ? QString()
                             : campoCancelamentoCTe(Q_CancelamentoCTe, "JUSTIFICATIVA_CANCELAMENTO"),
                         campoCancelamentoCTe(Q_CancelamentoCTe, "DATA_CANCELAMENTO_CTE"));
        // Issued outside the system: the authority holds nothing of it here.
        if (Q_CancelamentoCTe.FieldByName(QStringLiteral("FORA_SISTEMA")).AsInteger() != 0) {
            // No answer will come to trigger the commit further down, so this path closes its own
            // transaction.
            base.Commit();
            return;
        }
        // May come back empty; the group is then sent as empty text.
        const auto parametros =
            LerParametrosEdocEmpresa(Q_CancelamentoCTe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        // Each value encoded: a "&" or "=" typed in the justification stays
        // in it instead of starting a field of its own.
        const QList<std::pair<QString, QString>> campos{
            {QStringLiteral("ChaveNota"), CodificaURL(chave)},
            {QStringLiteral("Justificativa"), CodificaURL(m_dados.vJustificativaCancelamento)},
            {QStringLiteral("fuso"), CodificaURL(campoCancelamentoCTe(Q_CancelamentoCTe, "FUSO"))},
            {QStringLiteral("CNPJ"), CodificaURL(campoCancelamentoCTe(Q_CancelamentoCTe, "CNPJ"))},
            {QStringLiteral("Grupo"), CodificaURL(parametros ? parametros->grupo : QString())}};
        m_log.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), CorLog::Preto);
        m_log.exibirLog(QStringLiteral("Recebendo Retorno..."), CorLog::Preto);
        const QString resposta =
            m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/cte/cancela"), campos);
        // Looked at before the answer is split into fields, so that an error reply is not read as
        // protocol, code and text.
        m_conexao.validaException(resposta);
        // The call also writes the CT-e as cancelled, so it must come before the commit. It raises
        // on other codes, which sends them to the rollback below.
        if (codigoDeCancelamento(validaRetornoCancelamentoCTe(resposta, id_cte))) {
            // Committed before the next call: if that one fails, the cancellation already made
            // stays, though the run still stops.
            base.Commit();
            m_envio.setarSituacaoCTeCancelado(id_cte, chave, QStringLiteral("N"));
        }
    } catch (const EAbort&) {
        // Caught ahead of the general handler so that an abort is undone and passed on with its
        // type kept and no error box.
        if (base.InTransaction())
            base.Rollback();
        throw;
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        // Undone before the box: no session waits while the user reads.
        if (base.InTransaction())
            base.Rollback();
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em "
                                  "vermelho no campo \"Progresso\" !"),
                   mtError, {mbOK});
        // Raised again after the box so that gerenciaCancelamentoCTe stops instead of going on to
        // the next CT-e.
        throw Exception(texto);
    }
}

// Works in the transaction cancelarCTe opened and commits nothing itself.
void TCancelamentoCTe::cancelarCTeBanco(double id_cte, const QString& justificativaGuardada, const QString& data)
{
    // The typed text wins, then the stored one, then the fixed one: "  " typed with nothing stored
    // gives "Erro na Digitação da Nota Fiscal". The choice is written back to m_dados because the
    // request and the later UPDATE read it there, so this must run before both.
    if (m_dados.vJustificativaCancelamento.trimmed().isEmpty())
        m_dados.vJustificativaCancelamento = justificativaGuardada.isEmpty()
                                                 ? QStringLiteral("Erro na Digitação da Nota Fiscal")
                                                 : justificativaGuardada;
    try {
        TQuery banco(kBaseCancelamentoCTe);
        banco.SQL.Add(QStringLiteral("BEGIN"));
        banco.SQL.Add(QStringLiteral("  ZELVA.PKG_ZELVA.SET_USUARIO(USER);"));
        banco.SQL.Add(QStringLiteral(
            "  ZELVA_FIS.PKG_CTE.CANCELAR_CTE(:ID_CTE, TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY HH24:MI:ss'), 'C');"));
        banco.SQL.Add(QStringLiteral("END;"));
        banco.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
        banco.ParamByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsString(data);
        banco.ExecSQL();
    } catch (const EDatabaseError& e) {
        // Only database errors are reworded; other exceptions reach the handler of cancelarCTe as
        // they are.
        throw Exception(PegaMensagemErro(QString::fromUtf8(e.what())));
    }
}

// Splits the answer by position: "123|135|Evento|ok" gives protocol 123, code 135 and text
// "Evento|ok", since the last section runs to the end and keeps further delimiters.
QString TCancelamentoCTe::validaRetornoCancelamentoCTe(const QString& retorno, double id_cte)
{
    // An empty separator could not split the answer, hence the fallback to "|".
    const QString d = m_conexao.delimitador().isEmpty() ? QStringLiteral("|") : m_conexao.delimitador();
    const QString protocolo = retorno.section(d, 0, 0).trimmed();
    const QString codigo = retorno.section(d, 1, 1).trimmed();
    m_dados.vMensagemCancelamentoCTe = retorno.section(d, 2);
    // An answer with no second field gives an empty code and raises too. The message is stored
    // before this point, so it is there for the caller as well.
    if (!codigoDeCancelamento(codigo))
        throw Exception(m_dados.vMensagemCancelamentoCTe);
    // Written in the transaction cancelarCTe still holds open, so it stands or falls with the
    // package's cancellation.
    TQuery cancelada(kBaseCancelamentoCTe);
    cancelada.SQL.Add(QStringLiteral(
        "UPDATE ZELVA_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"
        " JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = TRIM(USER), SITUACAO = 'C'"));
    cancelada.SQL.Add(QStringLiteral(" WHERE ID_CTE = :ID_CTE"));
    cancelada.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(protocolo);
    cancelada.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(m_dados.vJustificativaCancelamento);
    cancelada.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    cancelada.ExecSQL();
    m_log.exibirLog(QString(), CorLog::Verde);
    m_log.exibirLog(m_dados.vMensagemCancelamentoCTe, CorLog::Verde);
    return codigo;
}

}  // namespace zelva::edoc
