// The tabs "Ocorrência", "Armazém" and "Notificações" of the supplier.
#include <QPushButton>
#include <QTabWidget>

#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "entities/roles/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "entities/roles/U_Entidade2_Fornecedor_Ocorrencia.h"
#include "frame/DatabaseRoutines.h"
#include "frame/NotificationQueue.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva {

void TF_Entidade2_Fornecedor::AbreOcorrenciasArmazens()
{
    ReabreQuery(Q_Ocorrencia, {{QStringLiteral("CODIGO_FORNECEDOR"), CodigoFornecedor()}});
    ReabreQuery(Q_Armazem, {{QStringLiteral("CODIGO_FORNECEDOR"), CodigoFornecedor()}});
}

// Runs as soon as the row is inserted and gives it its key, supplier, user and creation date.
// Date() carries the day without the time.
void TF_Entidade2_Fornecedor::Q_OcorrenciaAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_OCORRENCIA_FORNECEDOR"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_MAT.SQ_OCORRENCIA_FORNECEDOR")));
    DataSet.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(CodigoFornecedor());
    DataSet.FieldByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    DataSet.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsDateTime(Date());
}

// Links the new row to the current supplier, which is also the filter the list is read with.
void TF_Entidade2_Fornecedor::Q_ArmazemAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_ARMAZEM"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_MAT.SQ_ID_ARMAZEM")));
    DataSet.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(CodigoFornecedor());
}

void TF_Entidade2_Fornecedor::b_AdicionaOcorrenciaClick()
{
    // The dialog is built inside the lambda, so it exists only if comSatelite goes on to run it.
    comSatelite(b_AdicionaOcorrencia, [this] {
        TF_Entidade2_Fornecedor_Ocorrencia dialogo(*this, this);
        dialogo.NovoRegistro(Q_Ocorrencia);
    });
}

void TF_Entidade2_Fornecedor::b_ModificaOcorrenciaClick()
{
    // Tested before the gate, so a click on an empty list has no effect at all.
    if (Q_Ocorrencia.IsEmpty())
        return;
    comSatelite(b_ModificaOcorrencia, [this] {
        TF_Entidade2_Fornecedor_Ocorrencia dialogo(*this, this);
        dialogo.AlteraRegistro(Q_Ocorrencia);
    });
}

void TF_Entidade2_Fornecedor::b_ExcluiOcorrenciaClick()
{
    if (Q_Ocorrencia.IsEmpty())
        return;
    comSatelite(b_ExcluiOcorrencia, [this] {
        // Deleting goes through the same dialog class as adding and changing, so all three act on
        // the row by one path.
        TF_Entidade2_Fornecedor_Ocorrencia dialogo(*this, this);
        dialogo.ExcluiRegistro(Q_Ocorrencia);
    });
}

void TF_Entidade2_Fornecedor::b_AdicionaArmazemClick()
{
    comSatelite(b_AdicionaArmazem, [this] {
        TF_Entidade2_FornecedorArmazemDetalhe dialogo(*this, this);
        dialogo.NovoRegistro(Q_Armazem);
    });
}

void TF_Entidade2_Fornecedor::b_ModificaArmazemClick()
{
    if (Q_Armazem.IsEmpty())
        return;
    comSatelite(b_ModificaArmazem, [this] {
        TF_Entidade2_FornecedorArmazemDetalhe dialogo(*this, this);
        dialogo.AlteraRegistro(Q_Armazem);
    });
}

void TF_Entidade2_Fornecedor::b_ExcluiArmazemClick()
{
    if (Q_Armazem.IsEmpty())
        return;
    comSatelite(b_ExcluiArmazem, [this] {
        TF_Entidade2_FornecedorArmazemDetalhe dialogo(*this, this);
        dialogo.ExcluiRegistro(Q_Armazem);
    });
}

// notifications

void TF_Entidade2_Fornecedor::AbreNotificacoes()
{
    // The key is sent as text, so the code is written without decimals or exponent: 1234567 gives
    // "1234567", where the default format would give "1.23457e+06".
    ReabreQuery(Q_Notificacao, {{QStringLiteral("CHAVE"), QString::number(CodigoFornecedor(), 'f', 0)}});
    // Called by hand so that the error button is also right for an empty list, which has no row to
    // scroll to.
    Q_NotificacaoAfterScroll(Q_Notificacao);
}

void TF_Entidade2_Fornecedor::Q_NotificacaoAfterScroll(TQuery& DataSet)
{
    // The empty test comes first, so the status is read only when there is a row.
    b_MensagemErro->setEnabled(!DataSet.IsEmpty()
                               && DataSet.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"Erro");
}

void TF_Entidade2_Fornecedor::b_MensagemErroClick()
{
    if (!b_MensagemErro->isEnabled())
        return;
    const QString erro = Q_Notificacao.FieldByName(QStringLiteral("MSG_ERRO")).AsString();
    MessageDlg(erro.isEmpty() ? QStringLiteral("Mensagem de erro não disponível") : erro, mtInformation, {mbOK});
}

// The ticks live in the list alone; what was sent already is counted and
// left as it is.
void TF_Entidade2_Fornecedor::b_ReincluiNotificacaoClick()
{
    TQuery& q = Q_Notificacao;
    // A tick just made may still be pending in the row being edited; posting it lets the loop
    // below count it.
    if (q.State() != dsBrowse)
        q.Post();
    int marcadas = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() != 1)
            continue;
        ++marcadas;
        // With three rows ticked and one of them already sent, two are queued again and marcadas
        // is 3. The message below depends on the ticks, so it does not appear even when all the
        // ticked rows were sent before.
        if (q.FieldByName(QStringLiteral("DATA_ENVIO")).IsNull())
            ReincluiNotificacao(q.FieldByName(QStringLiteral("ID_NOTIFICACAO")).Value());
    }
    if (marcadas == 0) {
        // The loop has left the list at its end, so it goes back to the first row before the
        // message.
        q.First();
        MessageDlg(QStringLiteral("É necessário marcar ao menos uma notificação. Por favor verifique!"), mtInformation,
                   {mbOK});
        return;
    }
    // Reading the list again shows the new state of the queue and drops the ticks.
    AbreNotificacoes();
}

}  // namespace zelva
