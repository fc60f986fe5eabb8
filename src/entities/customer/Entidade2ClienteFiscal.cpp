// What the customer's activities (CNAE codes) say of its taxes: adding or
// removing one recomputes the final-consumer flag where the configuration
// derives it; and the small tax switches of "Preferências" and "Suframa".
#include <QCheckBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/ClienteRegras.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

constexpr int kIniciado = 1;  // operator of the search dialog

QVariant campo(TQuery& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).Value(); }

}  // namespace

// CNAE codes and the final consumer

void TF_Entidade2_Cliente::mudaCNAE(const std::function<void()>& mudanca)
{
    // A change under way is saved first, because the customer is closed and read again at the end
    // and unsaved values would be lost. If the save is refused, the activities are not touched.
    if (EmEdicao() && !GravaCliente())
        return;
    try {
        mudanca();
    } catch (...) {
        // A failed change can leave a row in the list that the database does not have. Closing and
        // opening the list drops it, and the same error then goes on to the caller.
        voltaAoBanco(Q_CNAECliente, [](TQuery& q) {
            q.Close();
            q.Open();
        });
        throw;
    }
    // A row just inserted knows only its keys. Code, description and resale flag come from the
    // join, so the list is read again to show them.
    Q_CNAECliente.Close();
    Q_CNAECliente.Open();
    // This has to run while qryCliente is open, as it takes CODIGO_CLIENTE from there. It updates
    // the table directly, so the customer must be reopened afterwards or the form would keep the
    // old final-consumer flag.
    AtualizaConsumidorFinal();
    qryCliente.Close();
    qryCliente.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(campo(Detalhe.qryEntidade, "ID_ENTIDADE"));
    qryCliente.Open();
    // The customer is left in edit after a successful change, even if it was only being viewed
    // before.
    qryCliente.Edit();
}

void TF_Entidade2_Cliente::B_AddCNAEClick()
{
    if (!B_AddCNAE->isEnabled())
        return;
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    const QVariant cliente = campo(qryCliente, "CODIGO_CLIENTE");
    // The search text has a parameter of its own, which is bound just before the query opens. The
    // customer code is copied into the hook, so the hook does not depend on this method's
    // variables.
    pesquisa.Query.BeforeOpen = [cliente](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente); };
    // The search window is shared with the other searches. The hook is removed on every way out,
    // errors included, or the next search would be asked for a CODIGO_CLIENTE parameter it may not
    // have.
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    const QVariant codigo = pesquisa.Open(
        QStringLiteral("SELECT /*PRG#4358*/ C.CODIGO_CNAE \"Código\", SUBSTR(C.DESCRICAO, 1, 250) \"Descrição\","
                       "       DECODE(C.REVENDA, 1, 'Sim', 'Não') \"Revenda\""
                       "  FROM ZELVA_VEN.CNAE C"
                       " WHERE NOT EXISTS (SELECT 1 FROM ZELVA_VEN.CNAE_CLIENTE CC"
                       "                    WHERE CC.ID_CNAE = C.ID_CNAE AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE)"
                       " ORDER BY C.ID_CNAE"),
        1, 2, kIniciado, pgWordSearch);
    if (!codigo.isValid() || codigo.isNull())
        return;
    // The user picks by the public code, but CNAE_CLIENTE stores the internal ID_CNAE, so the
    // choice is translated first.
    const QVariant cnae = PegaValorCampo(QStringLiteral("ZELVA_VEN.CNAE"), QStringLiteral("ID_CNAE"), QStringLiteral("CODIGO_CNAE"),
                                         QString(), codigo);
    if (!cnae.isValid() || cnae.isNull()) {
        MessageDlg(QStringLiteral("Código CNAE não encontrado! Por favor, verifique."), mtError, {mbOK});
        return;
    }
    // Only the activity is set here. The AfterInsert hook from definePreferencias supplies the
    // row's key and the customer code.
    mudaCNAE([this, cnae] {
        Q_CNAECliente.Insert();
        Q_CNAECliente.FieldByName(QStringLiteral("ID_CNAE")).SetValue(cnae);
        Q_CNAECliente.Post();
    });
}

void TF_Entidade2_Cliente::B_ExcluiCNAEClick()
{
    if (!B_ExcluiCNAE->isEnabled() || !Q_CNAECliente.Active() || Q_CNAECliente.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Removal goes through mudaCNAE as well, so the final-consumer flag is worked out again from
    // the activities that remain.
    mudaCNAE([this] { excluiRegistroAtual(Q_CNAECliente, {}); });
}

void TF_Entidade2_Cliente::AtualizaConsumidorFinal()
{
    // Without this setting the flag stays as it was entered on the customer.
    if (PegaConfiguracao(QStringLiteral("ATUALIZA_CONSUMIDOR_FINAL")).toInt() != 1)
        return;
    const QVariant cliente = campo(qryCliente, "CODIGO_CLIENTE");
    TQuery atividades(QStringLiteral("Data_Base"));
    atividades.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ C.REVENDA FROM ZELVA_VEN.CNAE_CLIENTE CC, ZELVA_VEN.CNAE C"));
    atividades.SQL.Add(QStringLiteral(" WHERE C.ID_CNAE = CC.ID_CNAE AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE"));
    atividades.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    atividades.Open();
    // Each activity adds one entry, true when it is a resale. REVENDA values of 1 and 0 give
    // {true, false}; a customer without activities gives an empty list, and the shared rule
    // decides that case too.
    QList<bool> revendas;
    for (; !atividades.Eof(); atividades.Next())
        revendas << (atividades.Fields(0).AsInteger() == 1);
    TQuery atualiza(QStringLiteral("Data_Base"));
    atualiza.SQL.Add(QStringLiteral("BEGIN"));
    atualiza.SQL.Add(QStringLiteral("  UPDATE /*PRG#4358*/ ZELVA_FIN.CLIENTE SET CONSUMIDOR_FINAL = :CONSUMIDOR_FINAL"
                                    " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE;"));
    // The flag is permanent as soon as the block has run, whether or not the customer is saved
    // later. In Oracle a COMMIT ends the whole transaction of the session, so other work pending
    // on that session is stored with it.
    atualiza.SQL.Add(QStringLiteral("  COMMIT;"));
    atualiza.SQL.Add(QStringLiteral("END;"));
    atualiza.ParamByName(QStringLiteral("CONSUMIDOR_FINAL")).SetAsInteger(ConsumidorFinalPelasAtividades(revendas) ? 1 : 0);
    atualiza.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    atualiza.ExecSQL();
}

// tax switches

// Calculating the anticipation again leaves no reason to skip it.
void TF_Entidade2_Cliente::DBCkB_Calcula_Icmsst_AntecipadoClick()
{
    DBCkB_Calcula_Icmsst_Antecipado->UpdateRecord();
    const bool marcado = DBCkB_Calcula_Icmsst_Antecipado->isChecked();
    HabilitaMotivoAntecipacaoICMSST(marcado);
    if (marcado || qryCliente.FieldByName(QStringLiteral("MOTIVO_ICMSST_ANTECIPADO")).AsString().trimmed().isEmpty())
        return;
    voltaEdicao();
    qryCliente.FieldByName(QStringLiteral("MOTIVO_ICMSST_ANTECIPADO")).SetAsInteger(0);
}

// The rates mean something only with the benefit or its note on the
// invoice; the rule follows the boxes on the tab they stand on.
void TF_Entidade2_Cliente::DBCheckBox7Click()
{
    // Nothing happens while another tab is in front, so a call from there cannot clear the rates.
    if (PageControl1->currentWidget() != tabSuframa)
        return;
    // Both boxes share this handler, which does not know which one was clicked, so both are
    // written to the record.
    DBCheckBox7->UpdateRecord();
    DBCheckBox8->UpdateRecord();
    const bool algum = DBCheckBox7->isChecked() || DBCheckBox8->isChecked();
    // One marked box is enough to keep the rates. With the first off and the second on they stay
    // and can be edited. With both off they are cleared to null, not to 0, and their fields are
    // disabled.
    if (!algum) {
        voltaEdicao();
        qryCliente.FieldByName(QStringLiteral("ALIQUOTA_PIS")).Clear();
        qryCliente.FieldByName(QStringLiteral("ALIQUOTA_COFINS")).Clear();
    }
    DBNumEdit1->setEnabled(algum);
    DBNumEdit2->setEnabled(algum);
}

}  // namespace zelva
