// The manager's page of service notes: opening on the notes listed under a
// key, the page's selection, sending, resolving and the e-mail resend; and
// the point of sale's entry that sends a coupon.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include "edoc/server/U_eDoc.h"
#include "edoc/server/U_eDocSetaChaveNFSe.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {

// These callbacks capture this and read the form's controls and queries when they are called, not
// when they are wired, so the form must outlive any use of m_envioNFSe and m_envioNFCe.
void TF_eDoc::ligarNFSe()
{
    m_envioNFCe.limparProgresso = [this] { RichProgresso->clear(); };
    m_envioNFSe.atualizarLista = [this] { reselecionarDocumentos(Q_NFeSelecionada); };
    m_envioNFSe.preferenciaImpressao = [this]() -> std::optional<PreferenciaImpressaoNFSe> {
        // A closed or empty preferences query gives no preference at all, which spares the fields
        // below from being read without a row.
        if (!Q_UsuarioPreferencias.Active() || Q_UsuarioPreferencias.IsEmpty())
            return std::nullopt;
        // The values are filled by position, so their order must follow the fields of
        // PreferenciaImpressaoNFSe. The last one is true when the first entry of the printer list
        // is chosen.
        return PreferenciaImpressaoNFSe{
            Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger() == 1,
            Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).AsString(),
            ComboBoxImpressoras->currentIndex() == 0};
    };
    // The sender gets back a yes or no: the dialog opens with the number already filled in, and
    // any way of closing it other than mrOk counts as a refusal.
    m_envioNFSe.informarChaveNFSe = [this](const QString& numero) {
        TF_eDocSetaChaveNFSe dialogo(this);
        dialogo.edNFSe->setText(numero);
        return ShowModal(dialogo) == mrOk;
    };
}

// Turns the screen to the service notes and returns whether there is a note to manage. The page is
// switched before the query is checked, so a false result still leaves TabSheetNFSe as the page on
// show.
bool TF_eDoc::prepararNFSe(int chave)
{
    mostrarSomente(TabSheetNFSe);
    btnExportaRomaneioExcel->setVisible(false);
    btnComprovantes->setVisible(false);
    ReabreQuery(Q_NFSe, {{QStringLiteral("CHAVE"), chave}});
    Panel4->setVisible(true);
    if (Q_NFSe.IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtWarning, {mbOK});
        return false;
    }
    // The company comes from the listed note, so this must follow the empty check; abrirParametros
    // then has to run before Q_ParametrosVendas is read further down.
    const double empresa = Q_NFSe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    abrirParametros(empresa);
    // With this flag off the page opens without setting up the server or checking the
    // certificate's expiry.
    if (consultaServidorAoAbrir) {
        configurarServidor(empresa);
        VerificaVencimentoCertificado(QStringLiteral("nfse"));
    }
    // Any value other than 1 swaps Panel1 for the printing panel and shortens the window by
    // Panel1's preferred height: a hint of 100 gives 607 - 100 = 507. With 1 the height is a fixed
    // 600.
    if (Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 1) {
        Panel1->setVisible(false);
        Pnl_Impressao->setVisible(true);
        resize(width(), 607 - Panel1->sizeHint().height());
        BtnCancelaFormulario->setEnabled(false);
    } else {
        Panel1->setVisible(true);
        Pnl_Impressao->setVisible(false);
        resize(width(), 600);
    }
    return true;
}

void TF_eDoc::gerenciarNFSe(int id_nota_fiscal)
{
    // The user has already been warned that nothing is listed, so the screen is not opened.
    if (!prepararNFSe(id_nota_fiscal))
        return;
    (void)ShowModal(*this);
    if (Q_NFSe.Active())
        Q_NFSe.Edit();
    carregarModosNFSe();
}

void TF_eDoc::carregarModosNFSe()
{
    // clear and addItem both move the current index; the blocker keeps those moves from reaching
    // the combo's handlers as if the user had changed the mode. It lasts until the method returns.
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItem(QStringLiteral("Normal"));
    comboModo->setCurrentIndex(0);
}

bool TF_eDoc::verificarAbaNFSeAtiva() const
{
    return paginaVisivel(TabSheetNFSe) && PageControl1->currentWidget() == TabSheetNFSe;
}

// Turns the ticked rows into the selection the senders work on. With SEL 1, 0, 1 on notes 10, 11
// and 12, clause 1 receives 10 and 12. The result is a reference to the member query, not a copy,
// so a later call changes the rows a former caller still holds; Q_NFSe is left past its last row.
TQuery& TF_eDoc::selecionarNFSe()
{
    // Without this the notes of the former selection would stay in the clause beside the new ones.
    LimpaClausulaIn(1);
    if (Q_NFSe.Active())
        for (Q_NFSe.First(); !Q_NFSe.Eof(); Q_NFSe.Next())
            if (Q_NFSe.FieldByName(QStringLiteral("SEL")).AsString() == u"1")
                InsereClausulaIn(1, Q_NFSe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    // The query is closed and opened again after the clause is filled, so that it does not keep
    // rows read for the former selection.
    Q_NFeSelecionada.Close();
    Q_NFeSelecionada.Open();
    Q_NFeSelecionada.First();
    return Q_NFeSelecionada;
}

// Puts the status area back to its starting values. The enabled state of btnAtualizaStatus doubles
// as the guard: the first call disables it, and further calls return at once until something
// enables it again.
void TF_eDoc::reiniciarStatusManager()
{
    if (!btnAtualizaStatus->isEnabled())
        return;
    try {
        btnAtualizaStatus->setEnabled(false);
        lblInfoCertificado->clear();
        lblAmbiente->setText(QStringLiteral("Produção"));
        comboModo->setCurrentIndex(0);
        comboModo->setEnabled(false);
        GroupBoxMotivoContingencia->setVisible(false);
        lblSefaz->setText(QStringLiteral("-"));
        lblScan->setText(QStringLiteral("-"));
        TimerAtualizaStatus->stop();
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(e.what()));
    }
}

void TF_eDoc::enviarNFSeFacade()
{
    processarNFSe(QStringLiteral("E"), [this](TQuery& selecao) {
        m_envioNFSe.TransmitirNFSe(selecao);
        exibirLog(QString(), CorLog::Preto);
        // Runs after the transmission has returned; an exception from TransmitirNFSe skips this
        // step and goes to the handlers of processarNFSe.
        passo("processarBoletosAposAutorizacao", selecao);
    });
}

void TF_eDoc::resolverNFSeFacade()
{
    processarNFSe(QStringLiteral("R"), [this](TQuery& selecao) {
        m_envioNFSe.resolverNFSe(selecao);
        exibirLog(QString(), CorLog::Preto);
    });
}

// The common frame of sending and resolving: select, validate, lock the buttons, run the action,
// reselect and unlock. The operation letter goes to the validation alone; what is done to the
// notes is decided by acao.
void TF_eDoc::processarNFSe(const QString& operacao, const std::function<void(TQuery&)>& acao)
{
    TQuery& selecao = selecionarNFSe();
    // A refused selection returns before the buttons are locked, so there is nothing to restore.
    if (!m_envio.validarSelecaoEnvioNFe(selecao, operacao))
        return;
    habilitarBotoes(false, false);
    try {
        if (!selecao.IsEmpty())
            reiniciarStatusManager();
        RichProgresso->clear();
        acao(selecao);
        reselecionarDocumentos(selecao);
    } catch (const EAbort&) {
        // EAbort is caught ahead of the general handler because it must travel on to the caller
        // without a red line in the log; the buttons are released first.
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        // An ordinary failure ends here: it is logged and not thrown again, so the caller sees a
        // normal return. The list is still reselected, since some notes may have changed before
        // the error.
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
        reselecionarDocumentos(selecao);
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::gerenciaReenvioemailsNFSe(TQuery& selecao)
{
    if (!TEnvioNFSe::verificaSelecaoReenviarEmailNFSe(selecao))
        return;
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    RichProgresso->clear();
    habilitarBotoes(false, false);
    try {
        // enviarEmailNFSe deals with ordinary errors itself, so a failure on the second of three
        // notes still lets the third be tried. An EAbort leaves the loop and reaches the handler
        // below.
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            enviarEmailNFSe(selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(),
                            selecao.FieldByName(QStringLiteral("NOME_DEST")).AsString(),
                            selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                            selecao.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsFloat());
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::enviarEmailNFSe(double idNota, const QString& destinatario, const QString& numero, double idEntidade)
{
    try {
        m_envioNFSe.enviarEmailNFSe(idNota, destinatario, numero, idEntidade);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        habilitarBotoes(true, true);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
}

bool TF_eDoc::EnviarNFCe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                         TTipoEnvioNFCe TipoEnvio)
{
    // The label's text is used as data here: the coupon sender takes its environment from it, so a
    // change to the wording, or to the reset in reiniciarStatusManager, also changes what it
    // receives. It must be set before the call below.
    m_envioNFCe.ambiente = lblAmbiente->text();
    return m_operacoesNFCe.EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

}  // namespace zelva::edoc
