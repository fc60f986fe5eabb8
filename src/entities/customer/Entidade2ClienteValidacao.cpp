// The customer record's own handlers: the defaults of a new customer, the
// checks before it is written, and the masks of what was read.
#include <QTabWidget>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/ValidacaoCliente.h"
#include "entities/registry/EntidadeRegras.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

// The new record is filled through a writable wrapper of the dataset, with the entity's record
// wrapped as const because it is only read from.
void TF_Entidade2_Cliente::qryClienteAfterInsert(TQuery& DataSet)
{
    TRegistroQuery cliente(DataSet);
    const TRegistroQuery entidade(Detalhe.qryEntidade);
    PreencheNovoCliente(cliente, entidade, Contexto());
    habilitaDesabilitaECF(false);
}

// VerificaCliente decides and this handler only shows the outcome: warnings, then the refusal,
// then the focus, then Abort.
void TF_Entidade2_Cliente::qryClienteBeforePost(TQuery& DataSet)
{
    TRegistroQuery cliente(DataSet);
    const TVerificacaoCliente v = VerificaCliente(cliente, Contexto());
    const auto mostra = [](const TMensagemCliente& m) {
        switch (m.Tipo) {
        case TTipoMensagem::Aviso: MessageDlg(m.Texto, mtWarning, {mbOK}); break;
        case TTipoMensagem::Erro: MessageDlg(m.Texto, mtError, {mbOK}); break;
        case TTipoMensagem::Informacao: MessageDlg(m.Texto, mtInformation, {mbOK}); break;
        case TTipoMensagem::Simples: ShowMessage(m.Texto); break;
        }
    };
    // Warnings are shown even when a refusal follows, and on their own they do not stop the post.
    for (const TMensagemCliente& aviso : v.Avisos)
        mostra(aviso);
    if (!v.Recusa)
        return;
    // A refusal may carry no text; the post is still aborted, without a message.
    if (!v.Recusa->Texto.isEmpty())
        mostra(*v.Recusa);
    QWidget* foco = nullptr;
    switch (v.Foco) {
    case TCampoVerificado::TipoCadastro: foco = DBEdit20; break;
    case TCampoVerificado::ContaContabil: foco = DBEdit2; break;
    case TCampoVerificado::HorarioRecebimento:
        // The page must be brought forward first: a field on a hidden page is not visible, and the
        // test below would skip its focus.
        PageControl1->setCurrentWidget(tsPreferencias);
        foco = cxDBCB_HorarioRecebimento;
        break;
    case TCampoVerificado::Nenhum: break;
    }
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
    // Leaves the event by exception, so the record is not posted.
    Abort();
}

// The document's mask by the legal form, and the fixed formats.
void TF_Entidade2_Cliente::qryClienteAfterOpen(TQuery&)
{
    ApresentaDocumento(false);
    dbeCNPJMatriz->SetEditMask(MascaraEdicao(MASK_CNPJ));
}

}  // namespace zelva
