// The manager's "Cancela": the selected authorised NF-e (NFe, Ordem de
// Compra and Romaneio pages), NFS-e or CT-e (CTe and Viagem pages)
// cancelled at the server and in the database, after the cancellation
// dialog; the MDF-e page cancels its manifests with the same dialog.
#include <QDialog>
#include <QGroupBox>
#include <QTabWidget>

#include "edoc/server/GerenciadorCancelamentoTela.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
// Two refusals come before anything is cancelled: a process without control gets a warning, while
// a user without the right to change documents is turned away with no message from this method.
// Past both, cancelarFacade chooses the document type.
void TF_eDoc::btnCancelaClick()
{
    controlarDataFaturamentoRomaneio();
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo "
                                  "sem Controle."),
                   mtWarning, {mbOK});
        return;
    }
    // Cancelling changes the documents at the authority: the same right as
    // sending them.
    if (!podeAlterarDocumentos())
        return;
    cancelarFacade();
}

// Fills the same m_cancelamento that cancelarFacade and cancelarFacadeCTe clear of justification
// and confirmation before they show the dialog, so an answer has to arrive after that clearing.
void TF_eDoc::dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime,
                                int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota)
{
    m_cancelamento.dadosCancelamento(justificativa, motivo, reimprime, id_recepcao_produto, sequencial_pedido_destino,
                                     cancelamento_nota);
}

// The active page decides the route: MDF-e first, then CT-e, and whatever is left is treated as an
// NF-e selection. An EAbort is passed on to the caller once the buttons are back, while other
// standard exceptions end in the log and are not passed on.
void TF_eDoc::cancelarFacade()
{
    if (verificarAbaMDFeAtiva()) {
        cancelarFacadeMDFe();
        return;
    }
    if (verificarAbaCTeAtiva()) {
        cancelarFacadeCTe();
        return;
    }
    TQuery& selecao = selecionarNFe();
    try {
        // Set before the selection is checked, since the page must be both visible and current for
        // the run to count as NFS-e.
        m_cancelamento.paginaNFSe = paginaVisivel(TabSheetNFSe) && PageControl1->currentWidget() == TabSheetNFSe;
        if (!m_cancelamento.verificaSelecaoCancelamento(selecao,
                                                        {.apuracaoAbateFechada = V_ValidaSigSifApuracaoFechamentoAbate,
                                                         .existeGuiaRecolhimento = V_ExistGuiaRecolhimento})) {
            habilitarBotoes(true, false);
            return;
        }
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mtConfirmation, {mbYes, mbNo})
            != mrYes) {
            habilitarBotoes(true, false);
            return;
        }
        // The dialog is built by its registered name, so this code knows it just as a QDialog and
        // as IDialogoCancelamento. The cast gives null for a screen that lacks the interface, and
        // the throw comes before the log is cleared or the buttons are disabled.
        std::unique_ptr<QDialog> dialogo = ScreenRegistry::instance().build(QStringLiteral("TF_eDocCancelamento"));
        auto* face = dynamic_cast<IDialogoCancelamento*>(dialogo.get());
        if (!face)
            throw Exception(QStringLiteral("A tela TF_eDocCancelamento não é o diálogo de cancelamento."));
        RichProgresso->clear();
        m_cancelamento.dados.vJustificativaCancelamento.clear();
        m_cancelamento.dados.vConfirmaCancelamento = false;
        habilitarBotoes(false, false);
        if (!Q_ParametrosVendas.Active() && !selecao.IsEmpty())
            abrirParametros(selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        // Falls back to 1 when the parameters are still closed, which happens if they were not
        // active and the selection is empty.
        const int utilizaNfe =
            Q_ParametrosVendas.Active() ? Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() : 1;
        GerenciadorCancelamentoTela gerenciador(*this, Q_NFeSelecionada, paginaVisivel(TabSheetRomaneio), utilizaNfe);
        face->ligarGerenciador(gerenciador);
        // The hook ignores the number it receives and runs the step over the whole selection.
        m_cancelamento.aposCancelarNFe = [this, &selecao](double) { passo("cancelarFaturamentoSupplierPay", selecao); };
        // Showing the dialog is passed in as a callback, so gerenciaCancelamento decides when it
        // opens. The modal result is dropped because the confirmation is read from
        // dados.vConfirmaCancelamento afterwards.
        m_cancelamento.gerenciaCancelamento(
            selecao, *face, [&dialogo] { (void)ShowModal(*dialogo); }, utilizaNfe);
        reselecionarDocumentos(selecao);
        if (utilizaSistemaMonitoramento)
            passo("cancelarViagemMonitoramento", selecao);
        // The dialog keeps a plain pointer to the manager it was linked to, so it is destroyed
        // here while gerenciador is still in scope.
        dialogo.reset();
        if (m_cancelamento.dados.vConfirmaCancelamento && paginaVisivel(TabSheetNFe))
            GroupBoxCancelamento->setVisible(true);
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        reselecionarDocumentos(selecao);
        exibirLog(QString(), CorLog::Vermelho);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::cancelarFacadeCTe()
{
    // Declared outside the try so that the handler can tell whether the failure came after the
    // dialog was built.
    std::unique_ptr<QDialog> dialogo;
    try {
        if (!m_cancelamentoCTe.verificaSelecaoCancelamentoCTe(selecionarCTe())) {
            habilitarBotoes(true, false);
            return;
        }
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mtConfirmation, {mbYes, mbNo})
            != mrYes) {
            habilitarBotoes(true, false);
            return;
        }
        // Opened unconditionally, unlike the NF-e route, because UTILIZA_NFE is read further down
        // without an Active test or a fallback.
        abrirParametros(gradeCTe().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        dialogo = ScreenRegistry::instance().build(QStringLiteral("TF_eDocCancelamento"));
        auto* face = dynamic_cast<IDialogoCancelamento*>(dialogo.get());
        if (!face)
            throw Exception(QStringLiteral("A tela TF_eDocCancelamento não é o diálogo de cancelamento."));
        RichProgresso->clear();
        m_cancelamento.dados.vJustificativaCancelamento.clear();
        m_cancelamento.dados.vConfirmaCancelamento = false;
        habilitarBotoes(false, false);
        GerenciadorCancelamentoTela gerenciador(
            *this, Q_CTeSelecionado, false, Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger());
        face->ligarGerenciador(gerenciador);
        m_cancelamentoCTe.gerenciaCancelamentoCTe(Q_CTeSelecionado, *face, [&dialogo] { (void)ShowModal(*dialogo); });
        // Besides closing the dialog, the reset leaves the pointer null. If the endorsement call
        // on the next line throws, the handler finds no dialog and does not run the endorsements a
        // second time.
        dialogo.reset();
        m_averbacao->gerenciaAverbacaoSeguro(selecionarCTe(), true);
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        // The CT-e cancelled before the failure have their endorsements
        // cancelled all the same.
        if (dialogo) {
            dialogo.reset();
            m_averbacao->gerenciaAverbacaoSeguro(selecionarCTe(), true);
        }
        remarcarSelecaoCTe(selecionarCTe());
        exibirLog(QString(), CorLog::Vermelho);
        exibirLog(texto, CorLog::Vermelho);
    }
    habilitarBotoes(true, false);
}

}  // namespace zelva::edoc
