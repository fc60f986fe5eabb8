/*
 * Cancels fiscal notes, electronic ones through the document server and printed ones in the
 * database alone. verificaSelecaoCancelamento vets the selection, then gerenciaCancelamento shows
 * the dialog and sends each row to cancelarNFe or cancelarNotaImpressa; both go through
 * cancelarNFeBanco inside a transaction they open and close themselves. Within cancelarNFe,
 * paginaNFSe chooses between the service note's and the product note's request and way of reading
 * the answer. The dialog's answers live in dados, which dadosCancelamento must have filled by the
 * time the dialog closes. The MDF-e check is a free function because the CT-e cancellation asks it
 * too.
 */
#include "edoc/server/CancelamentoEdoc.h"

#include "edoc/server/NotaFiscalEdoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/text/UrlText.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kBaseCancelamento = QStringLiteral("Data_Base");

// what() gives bytes; reading them as UTF-8 keeps the accents of the messages raised here.
QString textoDoErroCancelamento(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A missing column reads as empty text, so it fails a comparison with "A" instead of raising.
QString campoCancelamento(TQuery& q, const char* nome)
{
    TField* f = q.FindField(QString::fromLatin1(nome));
    return f ? f->AsString().trimmed() : QString();
}

// Missing and null both give 0, which the callers take as nothing chosen: not emission form 3, and
// no reception or order.
int inteiroCancelamento(TQuery& q, const char* nome)
{
    TField* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The sale of the note has a return occurrence report: the return is
// being handled and the note must stay.
bool temOcorrenciaDevolucao(double idNota)
{
    // Only the presence of a row matters, hence the constant 1. The joins are inner, so a note
    // with no outgoing note or no order gives no row and is not held back.
    return !PegaLinhaConsulta(
                QStringLiteral("SELECT /*PRG# 9100*/ 1 FROM ZELVA_NFE.NOTA_FISCAL N\n"
                               "  JOIN ZELVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                               "  JOIN ZELVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B\n"
                               "    ON B.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO\n"
                               " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
                {{QStringLiteral("ID_NOTA_FISCAL"), idNota}})
                .empty();
}

}  // namespace

QString situacaoMdfeQueImpede(DocumentoDoMdfe documento, double id)
{
    // The column's name cannot be a bound parameter, so it is joined into the text, from these two
    // literals alone; the id is bound.
    const QString coluna =
        documento == DocumentoDoMdfe::CTe ? QStringLiteral("ID_CTE") : QStringLiteral("ID_NOTA_FISCAL");
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG# 9100*/ M.SITUACAO, SUBSTR(ZELVA_NFE.DESCRICAO_SITUACAO(M.SITUACAO), 1, 100)\n"
                       "  FROM ZELVA_FIS.MDFE_DOCUMENTO D JOIN ZELVA_FIS.MDFE M ON M.ID_MDFE = D.ID_MDFE\n"
                       " WHERE D.")
            + coluna + QStringLiteral(" = :ID ORDER BY D.ID_MDFE"),
        {{QStringLiteral("ID"), id}});
    if (linha.empty())
        return {};
    const QString situacao = linha[0].toString().trimmed();
    // An MDF-e in one of these two situations does not hold the document back, the same result as
    // no MDF-e at all.
    if (situacao == u"D" || situacao == u"C")
        return {};
    const QString descricao = linha[1].toString().trimmed();
    // Callers read empty text as no impediment, so a missing description falls back to the
    // situation's code instead of letting the document through.
    return descricao.isEmpty() ? situacao : descricao;
}

// Keeps references to the three objects, which must outlive this one.
TCancelamentoEdoc::TCancelamentoEdoc(TConexaoManager& conexao, TLogManager& log, TEnvioNFe& envio)
    : m_conexao(conexao), m_log(log), m_envio(envio)
{}

// Hands over the dialog's result in one go, the confirmation included. gerenciaCancelamento reads
// that flag without resetting it, so a dialog left unconfirmed has to pass false here.
void TCancelamentoEdoc::dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime,
                                          int id_recepcao_produto, int sequencial_pedido_destino,
                                          bool cancelamento_nota)
{
    dados.vJustificativaCancelamento = justificativa;
    dados.vMotivoCancelamentoNota = motivo;
    dados.vReimprimeNota = reimprime;
    dados.vIdRecepcaoFisica = id_recepcao_produto;
    dados.vSequencialPedidoDestino = sequencial_pedido_destino;
    dados.vConfirmaCancelamento = cancelamento_nota;
}

// Runs through the whole selection first and judges it afterwards, so the message about
// unauthorised notes can name them all. The first refusal ends the check.
bool TCancelamentoEdoc::verificaSelecaoCancelamento(TQuery& selecao, const RestricoesCancelamento& restricoes)
{
    // Reset on each check, or a "1" from the previous selection would carry over to this one.
    dados.vTipoNotaCancelamento = QStringLiteral("0");
    QStringList naoAutorizadas;
    int contadas = 0;
    bool scan = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        if (temOcorrenciaDevolucao(id)) {
            // The number is padded with zeros to eight digits: 1234 shows as 00001234.
            MessageDlg(QStringLiteral("Nota fiscal [%1] \r\ncontem Ocorrencia de Devolução não podendo ser cancelada!")
                           .arg(inteiroCancelamento(selecao, "NUMERO_DOCUMENTO"), 8, 10, QChar(u'0')),
                       mtInformation, {mbOK});
            // Left out of the count too, so a selection made up only of such notes ends in the
            // "Selecione uma nota" refusal.
            continue;
        }
        if (campoCancelamento(selecao, "SITUACAO") != u"A")
            naoAutorizadas << campoCancelamento(selecao, "NUMERO_DOCUMENTO");
        // A single note of type "1" sets the whole selection to "1", the value the dialog's
        // reprint option is later validated with.
        if (campoCancelamento(selecao, "TIPO_DOCUMENTO") == u"1")
            dados.vTipoNotaCancelamento = QStringLiteral("1");
        scan = scan || inteiroCancelamento(selecao, "FORMA_EMISSAO") == 3;
        ++contadas;
    }
    // Back to the first row, as the loop left the cursor past the end.
    selecao.First();
    const auto recusa = [](const QString& texto) {
        MessageDlg(texto, mtWarning, {mbOK});
        return false;
    };
    if (!naoAutorizadas.isEmpty())
        return recusa(QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + naoAutorizadas.join(u',')
                      + QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    if (contadas == 0)
        return recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    // lerModoNFe is called only when a note sent in form 3 was found.
    if (scan && m_envio.lerModoNFe().forma.codigo != 3)
        return recusa(
            QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe "
                           "selecionada transmitida em Contigência SCAN "));
    // This restriction and the next are worked out by the caller beforehand; here they are only
    // turned into messages, after the selection's own problems.
    if (restricoes.apuracaoAbateFechada)
        return recusa(
            QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa "
                           "de Abate SIGSIF. Caso seja necessário reabra a apuração.!"));
    if (restricoes.existeGuiaRecolhimento)
        return recusa(QStringLiteral(
            "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
            "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir "
            "com o cancelamento."));
    return true;
}

// One mode holds for the whole run: utilizaNfe other than 0 sends each row through the server, 0
// keeps it in the database.
void TCancelamentoEdoc::gerenciaCancelamento(TQuery& selecao, IDialogoCancelamento& dialogo,
                                             const std::function<void()>& mostrar, int utilizaNfe)
{
    // Kept for the error handler of cancelarNFe, which words its box by it and does not receive it
    // as an argument.
    m_utilizaNfe = utilizaNfe;
    dialogo.limparJustificativa();
    dialogo.validaReimpressao(dados.vTipoNotaCancelamento);
    mostrar();
    if (!dados.vConfirmaCancelamento)
        return;
    // Asked once the dialog is closed and valid for the whole run: it tells cancelarNFeBanco
    // whether the reception and the order come from each row or from the dialog.
    const bool varios = dialogo.variosDocumentosComLeitor();
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        // The selection goes along standing on the note's row, since cancelarNFeBanco reads
        // columns from it; the methods called must not move the cursor.
        if (utilizaNfe != 0)
            cancelarNFe(campoCancelamento(selecao, "CHAVE_ACESSO"), id, selecao, varios);
        else
            cancelarNotaImpressa(id, selecao, varios);
    }
}

// The printed note's path: no server and no MDF-e check, only the package inside a transaction.
// "A", which means authorised on the electronic path, is shown to the user here as "Impressa".
void TCancelamentoEdoc::cancelarNotaImpressa(double id_nota_fiscal, TQuery& selecao, bool variosDocumentos)
{
    if (campoCancelamento(selecao, "SITUACAO") != u"A") {
        MessageDlg(QStringLiteral(
                       "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"),
                   mtWarning, {mbOK});
        return;
    }
    TDatabase& base = BaseDeDados();
    try {
        // Joins a transaction already open; the commit or rollback below then closes that one,
        // pending work included.
        if (!base.InTransaction())
            base.StartTransaction();
        cancelarNFeBanco(id_nota_fiscal, selecao, variosDocumentos);
        base.Commit();
    } catch (const EAbort&) {
        // An abort is undone and passed on without a box, with its type kept.
        if (base.InTransaction())
            base.Rollback();
        throw;
    } catch (const std::exception& e) {
        const QString texto = textoDoErroCancelamento(e);
        // The box waits for the user: the cancellation is undone first.
        if (base.InTransaction())
            base.Rollback();
        // The setting only silences the box; the exception is raised either way. A blank or
        // non-numeric setting converts to 0, so the box is shown.
        if (PegaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860)
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada "
                                      "em vermelho no campo \"\"Progresso\"\" !"),
                       mtError, {mbOK});
        throw Exception(texto);
    }
}

// The step both paths share: settles the justification and the date, then calls the package. It
// neither starts nor ends the transaction; that belongs to the caller, which may still have to
// undo it.
void TCancelamentoEdoc::cancelarNFeBanco(double id_nota_fiscal, TQuery& selecao, bool variosDocumentos)
{
    TQuery nota(kBaseCancelamento);
    nota.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ JUSTIFICATIVA_CANCELAMENTO,"));
    // A date already stored is kept, otherwise the database's present time is used. The text's
    // mask has to match that of the TO_DATE in the package call.
    nota.SQL.Add(QStringLiteral(
        "       TO_CHAR(NVL(DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS') DATA_CANCELAMENTO_NFE"));
    nota.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"));
    nota.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    nota.Open();
    // Written back to dados, not kept local, because cancelarNFe sends the same justification to
    // the server after this method returns.
    if (dados.vJustificativaCancelamento.trimmed().isEmpty()) {
        const TField& guardada = nota.FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO"));
        dados.vJustificativaCancelamento =
            guardada.IsNull() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : guardada.AsString();
    }
    // The reception and the destination order: the note's own when the
    // dialog kept them per note, else the one typed for the single note.
    const auto escolhido = [&](int digitado, const char* coluna) -> QVariant {
        // With 0 typed and 0 in the row, null is bound, so the package gets no number instead of a
        // zero. For a single note 57 typed binds 57; for several, a row holding 12 binds 12
        // whatever was typed.
        const int daLinha = inteiroCancelamento(selecao, coluna);
        if (digitado < 1 && daLinha < 1)
            return {};
        return variosDocumentos ? daLinha : digitado;
    };
    try {
        TQuery banco(kBaseCancelamento);
        // The user is set in the same block as the cancellation, so both run in one database
        // session.
        banco.SQL.Add(QStringLiteral("BEGIN"));
        banco.SQL.Add(QStringLiteral("  ZELVA.PKG_ZELVA.SET_USUARIO(USER);"));
        banco.SQL.Add(
            QStringLiteral("  ZELVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:ID_NOTA_FISCAL, :REIMPRIME_NOTA,"
                           " :JUSTIFICATIVA, TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY HH24:MI:ss'),"
                           " :MOTIVO_CANCELAMENTO, :ID_RECEPCAO_FISICA, :SEQUENCIA_PEDIDO_DESTINO);"));
        banco.SQL.Add(QStringLiteral("END;"));
        banco.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
        banco.ParamByName(QStringLiteral("REIMPRIME_NOTA")).SetAsInteger(dados.vReimprimeNota);
        banco.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(dados.vJustificativaCancelamento);
        banco.ParamByName(QStringLiteral("DATA_CANCELAMENTO"))
            .SetAsString(nota.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsString());
        banco.ParamByName(QStringLiteral("MOTIVO_CANCELAMENTO")).SetAsString(dados.vMotivoCancelamentoNota);
        banco.ParamByName(QStringLiteral("ID_RECEPCAO_FISICA"))
            .SetValue(escolhido(dados.vIdRecepcaoFisica, "ID_RECEPCAO_PRODUTO"));
        banco.ParamByName(QStringLiteral("SEQUENCIA_PEDIDO_DESTINO"))
            .SetValue(escolhido(dados.vSequencialPedidoDestino, "SEQUENCIAL_PEDIDO_DESTINO"));
        banco.ExecSQL();
    } catch (const EDatabaseError& e) {
        // Reworded and raised as a plain Exception, so the caller's general handler undoes the
        // transaction and shows the box.
        throw Exception(PegaMensagemErro(textoDoErroCancelamento(e)));
    }
}

// The electronic path. The checks end with a message and a return, letting the run go on to the
// next note; a failure inside the transaction is undone and raised, which ends the run.
void TCancelamentoEdoc::cancelarNFe(const QString& chave_acesso, double id_nota_fiscal, TQuery& selecao,
                                    bool variosDocumentos)
{
    TQuery Q_cancelamento(kBaseCancelamento);
    Q_cancelamento.SQL.Add(
        QStringLiteral("SELECT /*PRG# 9100*/ CHAVE_ACESSO, ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE,"
                       " SITUACAO, CODIGO_EMPRESA"));
    Q_cancelamento.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"));
    Q_cancelamento.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    Q_cancelamento.Open();
    // The situation comes from the database, not from the grid, which may be out of date. IsEmpty
    // is tested first so that no field of an empty result is read.
    if (Q_cancelamento.IsEmpty() || Q_cancelamento.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A") {
        MessageDlg(QStringLiteral(
                       "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"),
                   mtWarning, {mbOK});
        return;
    }
    const QString mdfe = situacaoMdfeQueImpede(DocumentoDoMdfe::NFe, id_nota_fiscal);
    if (!mdfe.isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está "
                                  "com a situação \"")
                       + mdfe + QStringLiteral("\"!"),
                   mtWarning, {mbOK});
        return;
    }
    setarSituacaoNFeProcessamento(id_nota_fiscal);
    // Emptied here so that a failure before the answer arrives does not show the previous note's
    // text.
    dados.vMensagemCancelamentoNFe.clear();
    if (!dados.vConfirmaCancelamento)
        return;
    // May be empty for the company; city, CNPJ and group are then sent as empty text, which is why
    // each use tests it.
    const auto parametros =
        LerParametrosEdocEmpresa(Q_cancelamento.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    TDatabase& base = BaseDeDados();
    try {
        m_log.exibirLog(QStringLiteral("Configurando Cancelamento..."), CorLog::Preto);
        if (!base.InTransaction())
            base.StartTransaction();
        // The package comes before the request: its refusal stops everything while the server
        // knows nothing, and it can still be rolled back if the server does not confirm.
        cancelarNFeBanco(id_nota_fiscal, selecao, variosDocumentos);
        const QString cnpj = parametros ? parametros->cnpj : QString();
        const QString grupo = parametros ? parametros->grupo : QString();
        // Stays false unless a branch below finds proof of the cancellation, so an unclear answer
        // leads to the rollback.
        bool cancelada = false;
        // Filled only for product notes, and read after the commit only for them.
        TRetornoManager retorno;
        if (paginaNFSe) {
            // The id is a double, so it goes through qint64 to be written in full: 1234567
            // formatted as a double would come out as 1.23457e+06. nfseCancelada looks the note up
            // by this same number.
            const QList<std::pair<QString, QString>> campos{
                {QStringLiteral("NomeCidade"), CodificaURL(parametros ? parametros->cidade : QString())},
                {QStringLiteral("SerieRPS"),
                 CodificaURL(Q_cancelamento.FieldByName(QStringLiteral("SERIE")).AsString())},
                {QStringLiteral("NumRPS"),
                 CodificaURL(Q_cancelamento.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString())},
                {QStringLiteral("IDIntegracao"), CodificaURL(QString::number(qint64(id_nota_fiscal)))},
                {QStringLiteral("CNPJ"), CodificaURL(cnpj)},
                {QStringLiteral("Grupo"), CodificaURL(grupo)}};
            m_log.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), CorLog::Preto);
            m_log.exibirLog(QStringLiteral("Recebendo Retorno..."), CorLog::Preto);
            const QString resposta =
                m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfse/cancela"), campos);
            // Before the answer is interpreted, so that an error reply goes to the handlers below
            // and is not searched for a situation.
            m_conexao.validaException(resposta);
            cancelada = nfseCancelada(resposta, id_nota_fiscal);
            if (cancelada)
                dados.vMensagemCancelamentoNFe = QStringLiteral("Cancelamento de NFSe feito com sucesso!");
        } else {
            // Each value encoded: a "&" or "=" typed in the justification
            // stays in it instead of starting a field of its own.
            const QList<std::pair<QString, QString>> campos{
                {QStringLiteral("ChaveNota"), CodificaURL(chave_acesso)},
                {QStringLiteral("Justificativa"), CodificaURL(dados.vJustificativaCancelamento)},
                {QStringLiteral("CNPJ"), CodificaURL(cnpj)},
                {QStringLiteral("Grupo"), CodificaURL(grupo)}};
            m_log.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), CorLog::Preto);
            m_log.exibirLog(QStringLiteral("Recebendo Retorno..."), CorLog::Preto);
            const QString resposta =
                m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/cancela"), campos);
            m_conexao.validaException(resposta);
            // What decides is the situation found by querying the note's key, not the text of the
            // answer to the cancellation.
            retorno = validaRetornoCancelamento(resposta, id_nota_fiscal, chave_acesso);
            cancelada = retorno.situacao == u"C";
        }
        // Not confirmed is not an error: the database is put back, the server's text is logged and
        // the run goes on to the next note.
        if (!cancelada) {
            base.Rollback();
            m_log.exibirLog(QString(), CorLog::Verde);
        } else {
            // Written before the commit, so the service note's situation and the package's work
            // are saved together.
            if (paginaNFSe)
                setarSituacaoNFSeCancelada(id_nota_fiscal);
            base.Commit();
            if (!paginaNFSe) {
                // For product notes this comes after the commit: a failure here, or in the
                // callback below, is still reported but no longer undoes the cancellation.
                m_envio.setarSituacaoNFeCancelada(id_nota_fiscal, chave_acesso, retorno.protocoloCancelamento,
                                                  retorno.dataCancelamento, false);
                // Optional: an unset std::function would throw when called, hence the test.
                // Service notes do not reach it.
                if (aposCancelarNFe)
                    aposCancelarNFe(id_nota_fiscal);
            }
            m_log.exibirLog(QString(), CorLog::Verde);
        }
        m_log.exibirLog(dados.vMensagemCancelamentoNFe, CorLog::Verde);
        dados.vMensagemCancelamentoNFe.clear();
    } catch (const EAbort&) {
        // After the commit there may be no transaction left, and a rollback is then neither
        // possible nor wanted.
        if (base.InTransaction())
            base.Rollback();
        throw;
    } catch (const std::exception& e) {
        const QString texto = textoDoErroCancelamento(e);
        // Undone before the box: no session waits while the user reads.
        if (base.InTransaction())
            base.Rollback();
        // The first text sends the user to the progress field; the second carries the error
        // itself, so the box is enough without it.
        if (m_utilizaNfe != 0)
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada "
                                      "em vermelho no campo \"Progresso\" !"),
                       mtError, {mbOK});
        else
            MessageDlg(
                QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r")
                    + texto,
                mtError, {mbOK});
        throw Exception(texto);
    }
}

// Keeps the answer's text for the log and returns what the query by key finds. The answer's
// protocol and status code are not looked at here.
TRetornoManager TCancelamentoEdoc::validaRetornoCancelamento(const QString& retorno, double id_nota,
                                                             const QString& chave_acesso)
{
    const QString& d = m_conexao.delimitador();
    // With "|" as delimiter, "1|135|Evento|ok" leaves "Evento|ok": the first two fields are
    // dropped and the rest is kept whole. With no delimiter set the entire answer becomes the
    // message.
    dados.vMensagemCancelamentoNFe = d.isEmpty() ? retorno : retorno.section(d, 2);
    return m_envio.consultarNFePorChave(chave_acesso, id_nota);
}

void TCancelamentoEdoc::setarSituacaoNFSeCancelada(double id_nota_fiscal)
{
    // The server keeps no cancellation XML nor protocol of a service note:
    // the note is written cancelled on the server's day.
    TQuery situacao(kBaseCancelamento);
    // The inner block exists for its exception handler: replication mode is switched off on
    // failure too, or the session would stay in it, and RAISE then passes the error on so that
    // cancelarNFe rolls back.
    situacao.SQL.Add(QStringLiteral("BEGIN"));
    situacao.SQL.Add(QStringLiteral("  BEGIN"));
    situacao.SQL.Add(QStringLiteral("    ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE;"));
    situacao.SQL.Add(
        QStringLiteral("    UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'C',"
                       " DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY')"));
    situacao.SQL.Add(QStringLiteral("     WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL;"));
    situacao.SQL.Add(QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"));
    situacao.SQL.Add(QStringLiteral("  EXCEPTION WHEN OTHERS THEN"));
    situacao.SQL.Add(QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"));
    situacao.SQL.Add(QStringLiteral("    RAISE;"));
    situacao.SQL.Add(QStringLiteral("  END;"));
    situacao.SQL.Add(QStringLiteral("END;"));
    // Only the day is bound, so the stored time is midnight. DateToStr has to give day, month and
    // four-digit year, as the TO_DATE above expects.
    situacao.ParamByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsString(DateToStr(PegaDataServidor()));
    situacao.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    situacao.ExecSQL();
}

// Looks for the confirmation in the answer itself and, failing that, asks the server for the
// note's situation.
bool TCancelamentoEdoc::nfseCancelada(const QString& retorno, double id_nota)
{
    const QString d = m_conexao.delimitador().isEmpty() ? QStringLiteral("|") : m_conexao.delimitador();
    // A whole field has to match once trimmed and put in capitals: " Cancelada " counts, while a
    // sentence containing the word does not.
    for (const QString& campo : retorno.split(d))
        if (campo.trimmed().toUpper() == u"CANCELADA")
            return true;
    // The filter uses the id sent as IDIntegracao with the cancellation, written the same way, so
    // it finds that same note.
    const QString resposta = m_conexao.get(
        m_conexao.ServerURL()
        + QStringLiteral("/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,"
                         "dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc&visao=TspdNFSe&Filtro=idintegracao=")
        + QString::number(qint64(id_nota)));
    m_conexao.validaException(resposta);
    // Position 3 follows the order of Campos in the request: nprotocolo 0, idintegracao 1, motivo
    // 2, situacao 3. Adding or moving a field ahead of situacao means changing this index too.
    return resposta.section(d, 3, 3).trimmed().toUpper() == u"CANCELADA";
}

}  // namespace zelva::edoc
