// The payable-title editor's life: what its show opens and decides, its two
// saves, the close with its checks, the approval screen's read-only view,
// and the buttons of the modality tab.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/forms/FormRules.h"
#include "frame/EmpresasPermitidas.h"
#include "payables/TituloPagarDetalheSql.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva {
namespace {

// A hidden tab keeps its index in Qt, so positions looked up with indexOf stay valid whichever
// tabs are shown.
void mostraAba(QTabWidget* paginas, QWidget* aba, bool visivel) { paginas->setTabVisible(paginas->indexOf(aba), visivel); }

}  // namespace

// Prepares the whole editor for the current title. The order matters: captions and first focus are
// set before the inherited show, then the dependent queries are opened, then the rules for
// changing the title run, and last come the steps that need the final control states. In the
// approval view the rules that would change the title or unlock controls are skipped.
void TF_Titulo_Pagar_Detalhe::FormShow()
{
    MainTable = &titulo();
    // Cleared on every way out, an exception included, so the value kept for this opening cannot
    // leak into the next one.
    const auto fimDaAbertura = qScopeGuard([this] { m_hojeDaAbertura.reset(); });
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
    pgcObservacao->setCurrentIndex(0);
    ReabreQuery(Q_Total, {{QStringLiteral("Chave"), chave}});
    // An advance's purchase-note tab is its compensation: the notes above,
    // what paid other titles with it below, the balance at the foot.
    const bool adiantamento = campo("ORIGEM").AsString() == QLatin1String("A");
    PageControl1->setTabText(PageControl1->indexOf(TabSheet6),
                             adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));
    gbNotaEntrada->setMaximumHeight(adiantamento ? 132 : QWIDGETSIZE_MAX);
    p_Total->setVisible(adiantamento);
    gbTipoBaixa->setVisible(adiantamento);
    const bool metodoC =
        PegaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    lblEmissao->setText(metodoC ? QStringLiteral("Movimento") : QStringLiteral("Emissão"));
    // Takes the first enabled control in this order; DBEdit15 is the fallback, enabled or not. The
    // casts give the branches one common pointer type.
    FirstTabField = RG_Origem->isEnabled()   ? static_cast<QWidget*>(RG_Origem)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                    : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                            : static_cast<QWidget*>(DBEdit15);
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // The occurrence view of the approval screen keeps its own tab.
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheet1)))
        PageControl1->setCurrentWidget(TabSheet1);
    // These eight amounts are shown in whatever format VALOR has, so they line up with the title's
    // own value.
    const QString formato = campo("VALOR").DisplayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                          "DESCONTO_DIARIO"})
        titulo().SetDisplayFormat(QString::fromLatin1(c), formato);

    reabreHistorico();
    legendasMoedas();
    Q_Cotacao.Reopen();
    for (TQuery* q : {&Q_Custo_Titulo_Pagar, &Q_Titulo_Modalidade, &Q_Total_Modalidade, &Q_HistoricoOcorrencia,
                      &Q_TituloPagarAnexos, &Q_NotaEntrada})
        ReabreQuery(*q, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave}});
    ReabreQuery(Q_Total_Custo, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave}});
    ReabreQuery(Q_HistoricoCancelamentoPagFor, {{QStringLiteral("sequencial_titulo_pagar"), chave}});
    mostraAba(PageControl1, TabSheet7, !Q_HistoricoCancelamentoPagFor.IsEmpty());
    ReabreQuery(Q_Parametros, {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
    ReabreQuery(Q_HistoricoAprovacao, {{QStringLiteral("sequencial"), chave}});
    // The approval history has a tab only when the first parameter of the title's company is above
    // 1, whether or not the history has rows.
    mostraAba(PageControl1, tbsHistoricoAprovacao, Q_Parametros.Fields(0).AsInteger() > 1);
    ReabreQuery(Q_TipoBaixa, {{QStringLiteral("CHAVE"), chave}});

    // What the show decides for a title it may change; the approval
    // screen's view keeps the lock its door put on every control.
    if (!aprovacao && editando() && campo("ORIGEM").AsString().isEmpty())
        campo("ORIGEM").SetAsString(QStringLiteral("M"));
    // Bound as text, as PegaValorCampo binds its key.
    if (PegaValorConsulta(m_pedidoCheque, {{QStringLiteral("1"), chave.toString()}}).toInt() == 1)
        MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), mtInformation, {mbOK});
    const bool replicacao = !aprovacao && replicacaoDados();
    if (!aprovacao)
        m_estados.emplace();
    // Control states decided by the rules below are collected in m_estados and applied together.
    // If a rule throws, the guard still applies and clears them, so no collection stays open after
    // a failed show.
    const auto estadosFinais = [this] {
        aplicaEstados();
        m_estados.reset();
    };
    auto seFalhar = qScopeGuard(estadosFinais);
    if (!aprovacao)
        regrasInclusaoAprovacao(replicacao);
    gerou_parcela = 0;
    if (!aprovacao) {
        AtivaDesativaControle(replicacao);
        regrasMetodoC(metodoC);
    }
    // A new title for a return is filled from what the list screen holds: company, customer as
    // payee, and value, dated by the server's day. Only an insertion is filled, so a stored return
    // keeps its own data.
    if (!aprovacao && devolucao() && titulo().State() == dsInsert) {
        campo("CODIGO_EMPRESA").SetValue(m_lista.v_EmpresaDevolucao);
        campo("CODIGO_FORNECEDOR").SetValue(m_lista.v_ClienteDevolucao);
        campo("RAZAO_SOCIAL_FORNECEDOR")
            .SetValue(PegaValorCampo(QStringLiteral("ZELVA_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                     QStringLiteral("CODIGO_FORNECEDOR"), QString(), m_lista.v_ClienteDevolucao));
        campo("VALOR").SetValue(m_lista.v_ValorDevolucao);
        campo("DATA_EMISSAO").SetAsDateTime(PegaDataServidor());
        liga(B_Novo, false);
        Novo1->setEnabled(false);
        // The collected states are applied early here because Qt gives no focus to a disabled
        // widget; the final call applies them again.
        aplicaEstados();
        DBEdit1->setFocus();
    }
    if (!aprovacao)
        regrasMoedaEmpresaLocal();
    // With a unified chart of accounts the third grid column is headed as the ledger account,
    // otherwise as the commitment.
    const bool unificado = plano_contas_unificado == 1;
    Panel12->setVisible(unificado);
    DBGrid2->Columns[2].Title.Caption = unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    if (!aprovacao)
        regrasOrigens();
    else
        AtualizaFechamentoCambio();
    abreConversao();
    ReabreQuery(Q_TitulosAdiantamento, {{QStringLiteral("sequencial_titulo_pagar"), chave}});
    mostraAba(PageControl1, tabTitulosAdiantamento, !Q_TitulosAdiantamento.IsEmpty());
    // A contract's titles are made by the contract: no new one here.
    const bool contrato = campo("ORIGEM").AsString() == QLatin1String("T");
    mostraBotao(B_Novo, !contrato);
    // Combined with the present state, so a button that an earlier rule switched off is not
    // switched on again.
    liga(B_Novo, ligado(B_Novo) && !contrato);
    Novo1->setEnabled(Novo1->isEnabled() && !contrato);
    // The editor is reused from title to title, so the Insert key is taken away for a contract's
    // title and given back for any other.
    if (contrato)
        Novo1->setShortcut(QKeySequence());
    else
        Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
    if (!aprovacao) {
        regrasFinais();
        AtualizaDataEmissao();
    }
    // The guard is disarmed before the direct call, so the states are applied once. The origin's
    // change handler runs only after that, on the final state of the controls.
    seFalhar.dismiss();
    estadosFinais();
    RG_OrigemChange();
    ReabreQuery(Q_HistoricoCancelamento, {{QStringLiteral("sequencial_titulo"), chave}});
    VerificaTitulosCompensados();
}

void TF_Titulo_Pagar_Detalhe::abreConversao()
{
    // Both sides are opened on the key of the title's first conversion. The tab appears only when
    // the destination side has rows.
    const QVariant conversao =
        PegaValorConsulta(m_primeiraConversao, {{QStringLiteral("titulo"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    ReabreQuery(Q_ConversaoOrigem, {{QStringLiteral("SEQUENCIAL_CONVERSAO"), conversao}});
    ReabreQuery(Q_ConversaoDestino, {{QStringLiteral("SEQUENCIAL_CONVERSAO"), conversao}});
    mostraAba(PageControl1, tbs_Conversao, !Q_ConversaoDestino.IsEmpty());
}

// Post, apply and what the save writes besides the row (OnCommit: the
// unlinked notes, the distribution the new value brings) in one
// transaction, the caller's when one is open; then back to edit.
void TF_Titulo_Pagar_Detalhe::Gravar(TQuery& dataset)
{
    // Handed to the save so that it can put the dataset into edit when needed; a dataset already
    // editing or inserting is left alone.
    const auto edita = [&dataset] {
        if (dataset.State() != dsEdit && dataset.State() != dsInsert)
            dataset.Edit();
    };
    gravaRegistro(dataset, OnCommit, edita);
    dataset.Edit();
}

void TF_Titulo_Pagar_Detalhe::Grava()
{
    // The flag is copied first because desvinculaNotas clears it during the save. Read afterwards
    // it would be false, and the grid would go on showing the unlinked notes.
    const bool desvincula = m_desvincularNotas;
    TF_DetailGrid2::Grava();
    if (desvincula)
        ReabreQuery(Q_NotaEntrada,
                    {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
}

// The purchase notes the user unlinked by moving the title away from a
// note origin leave it with the save, inside its transaction.
void TF_Titulo_Pagar_Detalhe::desvinculaNotas()
{
    if (!m_desvincularNotas)
        return;
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
    // The title's own link is emptied first, then the note's due-date rows that point to the title
    // are deleted. Both statements take the same key.
    for (const char* sql : {"UPDATE ZELVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE",
                            "DELETE FROM ZELVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"}) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.SetText(QString::fromLatin1(sql));
        q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q.ExecSQL();
    }
    // Reached only when both statements have run. If one throws, the flag stays set and the next
    // save tries the unlinking again.
    m_desvincularNotas = false;
}

// Number and kind are required before anything is written, and Abort leaves the handler there. A
// return is saved and the editor closed at once; any other title follows the inherited save.
void TF_Titulo_Pagar_Detalhe::B_GravaClick()
{
    if (campo("NUMERO_TITULO").AsString().isEmpty()) {
        MessageDlg(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), mtError, {mbOK});
        Abort();
    }
    if (campo("CODIGO_ESPECIE").AsString().isEmpty()) {
        MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), mtError, {mbOK});
        Abort();
    }
    editaSeNecessario();
    if (devolucao()) {
        Gravar(titulo());
        close();
        return;
    }
    TF_DetailGrid2::B_GravaClick();
}

// Cost rows and distribution of the present title are settled before the inherited handler moves
// to a new one. Afterwards the fields that the previous title may have locked are opened again.
void TF_Titulo_Pagar_Detalhe::B_NovoClick()
{
    GeraCustoTituloPagar();
    Verifica_Rateio();
    editaSeNecessario();
    TF_DetailGrid2::B_NovoClick();
    b_parcela->setEnabled(true);
    if (B_Novo->isEnabled())
        RG_Origem->setFocus();
    DBEdit20->SetReadOnly(false);
    habilita(DBEdit20, true);
    b_Empresa->setEnabled(true);
    habilita(AdrockDBCalcEdit4, true);
    habilita(DBDateEdit4, true);
    edmObservacao->SetReadOnly(false);
    edmObservacaoPagEletronico->SetReadOnly(false);
}

// Closes in stages: offer to save, check the distribution, refresh the list after installments,
// check the shortest term, restore the controls. An Abort along the way skips the restoring, so a
// refused close leaves the editor as the user had it.
void TF_Titulo_Pagar_Detalhe::FormClose(TCloseAction& Action)
{
    TQuery& t = titulo();
    const bool alterado = t.Active() && t.CachedUpdates && (t.UpdatesPending() || VerificaDadosAlterados(&t));
    if (devolucao()) {
        // A return asks its own question instead of using the inherited close. Answering no goes
        // on, and the edits are dropped by the Cancel at the end.
        if (alterado && MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNo) == mrYes)
            gravaRegistro(t, OnCommit, [&t] {
                if (t.State() != dsEdit && t.State() != dsInsert)
                    t.Edit();
            });
    } else {
        TF_DetailGrid2::FormClose(Action);
        // The inherited close reports a refusal as caNone; stopping here keeps the checks and
        // resets below from running on an editor that stays open.
        if (Action == caNone)
            Abort();
    }
    // Whatever was not saved is given up: the notes stay linked.
    if (!t.UpdatesPending() && !VerificaDadosAlterados(&t))
        m_desvincularNotas = false;

    // AbreConsultaAprovacao sets this to false, so closing the approval view neither checks nor
    // refreshes anything.
    if (AtivaOuDesativa) {
        Verifica_Rateio();
        // After installments were generated, the title is closed and the list goes back to its
        // initial filters and searches again.
        if (gerou_parcela == 1) {
            t.Close();
            t.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
            m_lista.Combo_Empresa->setCurrentIndex(0);
            m_lista.CheckBox1->setChecked(true);
            m_lista.CheckBox2->setChecked(false);
            m_lista.CheckBox3->setChecked(false);
            m_lista.ComboBox1->setCurrentIndex(0);
            m_lista.ComboBox2->setCurrentIndex(0);
            m_lista.Word_Search->clear();
            m_lista.B_Pesquisa->click();
        }
        if (!aprovacao && t.Active() && !t.IsEmpty()) {
            // The smallest term from emission to due date the local of
            // collection accepts, or the commitments of the cost rows.
            TQuery prazo(QStringLiteral("Data_Base"));
            prazo.SQL.SetText(QStringLiteral(
                "SELECT dias_vencimento_futuro_pagar, dias_minimo_vencimento,\n"
                "       (trunc(:data_vencimento) - trunc(:data_emissao)) dias\n"
                "  FROM ZELVA_FIN.PARAMETROS WHERE codigo_empresa = :codigo_empresa_local"));
            prazo.ParamByName(QStringLiteral("data_vencimento")).SetValue(campo("DATA_VENCIMENTO").Value());
            prazo.ParamByName(QStringLiteral("data_emissao")).SetValue(campo("DATA_EMISSAO").Value());
            prazo.ParamByName(QStringLiteral("codigo_empresa_local")).SetValue(campo("CODIGO_EMPRESA_LOCAL").Value());
            prazo.Open();
            // Field 1 is the company's minimum and field 2 the days from emission to due date.
            // Both dates are truncated, so times of day do not count: the 1st to the 11th gives
            // 10.
            int minimo = prazo.IsEmpty() ? 0 : prazo.Fields(1).AsInteger();
            const int dias = prazo.IsEmpty() ? 0 : prazo.Fields(2).AsInteger();
            if (t.CachedUpdates && (t.UpdatesPending() || VerificaDadosAlterados(&t))) {
                TQuery empenho(QStringLiteral("Data_Base"));
                empenho.SQL.SetText(QStringLiteral(
                    "SELECT NVL(MIN(e.dias_minimo_vencimento), -1)\n"
                    "  FROM ZELVA_FIN.PARAMETROS_EMPENHO e, ZELVA_FIN.PARAMETROS p, ZELVA_FIN.CUSTO_TITULO_PAGAR c\n"
                    " WHERE c.sequencial_titulo_pagar = :sequencial_titulo_pagar\n"
                    "   AND c.codigo_empenho = e.codigo_empenho\n"
                    "   AND p.id_parametro = e.id_parametro AND p.codigo_empresa = :codigo_empresa"));
                empenho.ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
                empenho.ParamByName(QStringLiteral("codigo_empresa")).SetValue(campo("CODIGO_EMPRESA").Value());
                empenho.Open();
                // NVL turns "no minimum found" into -1, which leaves the company's value in place.
                // Otherwise the smallest commitment value replaces it: with 10 for the company and
                // cost rows of 5 and 20, the minimum becomes 5.
                if (empenho.Fields(0).AsInteger() >= 0)
                    minimo = empenho.Fields(0).AsInteger();
            }
            // A minimum of 0 switches the check off. With a minimum of 15 and a term of 10 days
            // the close can be stopped, unless Q_Conversao finds a conversion for the title.
            if (minimo > 0 && dias < minimo) {
                ReabreQuery(Q_Conversao,
                            {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
                if (Q_Conversao.IsEmpty() && !t.Modified()) {
                    MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo)
                                   + QStringLiteral(" dias!"),
                               mtInformation, {mbOK});
                    PageControl1->setCurrentWidget(TabSheet1);
                    DBDateEdit2->setFocus();
                    Abort();
                }
            }
        }
    }
    restauraControles();
    tela_aprovacao_titulo_chamou.clear();
    // Whatever is still being edited at this point was not saved and is dropped.
    if (editando())
        t.Cancel();
}

// The close leaves every control as the next show expects to find it.
void TF_Titulo_Pagar_Detalhe::restauraControles()
{
    // The rules of the show may have put other captions here, so the defaults come back for the
    // next title.
    LbNacional->setText(QStringLiteral("Liquidado"));
    LbEstrangeira1->setText(QStringLiteral("Liquidado"));
    LbEstrangeira2->setText(QStringLiteral("Liquidado"));
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
    if (aprovacao) {
        // What the approval screen's door locked, hid and disabled.
        HabilitaComponentes(this, true);
        for (TDataControl* c : dataControlsOf(this))
            c->SetReadOnly(false);
        // This one is set again after the loop, which has just made every data-aware control
        // writable.
        edtCgcFavorecido->SetReadOnly(true);
        for (int i = 0; i < PageControl1->count(); ++i) {
            PageControl1->setTabVisible(i, true);
            PageControl1->setTabEnabled(i, true);
        }
        Novo1->setVisible(true);
        Grava1->setVisible(true);
        for (QAction* item : {Adiciona1, Modifica1, Exclui1})
            item->setEnabled(true);
        // Cleared only after the lock is undone, since this flag is what says that there is a lock
        // to undo.
        aprovacao = false;
    }
    QWidget* const controles[] = {DBEdit20, b_Empresa, DBEdit13, B_Local, DBEdit15, B_Especie, DBEdit1, DBEdit2,
                                  b_Fornecedor, DBEdit18, B_Contrato, dbdtDocumento, b_Matricula, RG_Origem,
                                  DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4, DBEdit7, DBEdit4, b_indice,
                                  DBEdit8, dbMultaPerc, DBEdit9, dbMoraPerc, DBEdit12, DBEdit14, AdrockDBCalcEdit4,
                                  DBComboBox1, DBEdit16, DBEdit10, b_Banco, DBEdit11, dbEdtTaxaBoleto,
                                  edmObservacao, edmObservacaoPagEletronico};
    // The list mixes plain buttons with data-aware controls; the cast finds those that also have a
    // read-only state to lift.
    for (QWidget* c : controles) {
        c->setEnabled(true);
        if (auto* dados = dynamic_cast<TDataControl*>(c))
            dados->SetReadOnly(false);
    }
    for (int i = 0; i < RG_Origem->Items().size(); ++i)
        RG_Origem->Button(i)->setEnabled(true);
    // Must follow the loop above, which enables every origin: option 2 is disabled again by
    // default.
    habilitaOrigem(2, false);
}

// Shows the title to an approver as a read-only screen. Everything is locked first, then the few
// controls needed for reading and leaving are opened. Both flags are set before ShowModal because
// the show and the close read them; restauraControles later lifts the lock.
void TF_Titulo_Pagar_Detalhe::AbreConsultaAprovacao(bool ocorrencias)
{
    HabilitaComponentes(this, false);
    // Every data-aware control read-only, the discount's kind and value
    // too, which the lock leaves as they are: the view writes nothing.
    for (TDataControl* c : dataControlsOf(this))
        c->SetReadOnly(true);
    B_Sair->setEnabled(true);
    Novo1->setVisible(false);
    Grava1->setVisible(false);
    aprovacao = true;
    AtivaOuDesativa = false;
    for (QAction* item : {Adiciona1, Modifica1, Exclui1})
        item->setEnabled(false);
    // The occurrence view leaves TabSheet5 in front. With TabSheet1 hidden, FormShow does not
    // switch back to it.
    if (ocorrencias) {
        for (QWidget* aba : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
            mostraAba(PageControl1, aba, false);
        PageControl1->setCurrentWidget(TabSheet5);
    } else {
        PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet4), false);
        // The memos are enabled again so that long text can be scrolled and selected; they remain
        // read-only from the loop above.
        for (TDBMemo* memo : {edmObservacao, edmObservacaoPagEletronico}) {
            memo->setEnabled(true);
            setBackground(memo, menuColour());
        }
        cxGridAnexos->setEnabled(true);
        cxGridAnexos->SetReadOnly(true);
        tela_aprovacao_titulo_chamou = QStringLiteral("SIM");
    }
    (void)ShowModal(*this);
}

// Adds a modality. The title is saved first, so that the new row hangs on a stored title, and put
// back into edit afterwards. The rows and their total are then read again, and the portfolio value
// is updated from the new state.
void TF_Titulo_Pagar_Detalhe::SpeedButton1Click()
{
    if (!SpeedButton1->isEnabled() || !editando())
        return;
    if (devolucao()) {
        Gravar(titulo());
        Q_Titulo_Modalidade.Insert();
        (void)ShowModal(*F_Titulo_Pagar_Detalhe_Modalidade);
    } else {
        Grava();
        titulo().Edit();
        F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
    }
    editaSeNecessario();
    for (TQuery* q : {&Q_Titulo_Modalidade, &Q_Total_Modalidade})
        ReabreQuery(*q, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    AtualizaValorCarteira();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click()
{
    // Only a title still being inserted has to be saved first; an existing one already has its
    // stored row.
    if (titulo().State() == dsInsert) {
        devolucao() ? Gravar(titulo()) : Grava();
        editaSeNecessario();
    }
    if (devolucao()) {
        Q_Titulo_Modalidade.Edit();
        (void)ShowModal(*F_Titulo_Pagar_Detalhe_Modalidade);
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(Q_Titulo_Modalidade);
    }
    for (TQuery* q : {&Q_Titulo_Modalidade, &Q_Total_Modalidade})
        ReabreQuery(*q, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    AtualizaValorCarteira();
}

// Deletes the current modality, directly for a return and through the modality dialog otherwise.
// The total is reopened either way, before the portfolio value is recalculated.
void TF_Titulo_Pagar_Detalhe::SpeedButton3Click()
{
    if (!SpeedButton3->isEnabled())
        return;
    if (devolucao()) {
        Q_Titulo_Modalidade.Delete();
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
        ReabreQuery(Q_Titulo_Modalidade,
                    {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    }
    ReabreQuery(Q_Total_Modalidade,
                {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    AtualizaValorCarteira();
}

// Loads or refreshes what the chosen tab shows. Without an open title there is nothing to read, so
// a tab change at that time is ignored.
void TF_Titulo_Pagar_Detalhe::PageControl1Change()
{
    if (!titulo().Active())
        return;
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TabSheet4)
        ReabreQuery(Q_Titulo_Modalidade,
                    {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    if (atual == TabSheet2)
        GeraCustoTituloPagar();
    desabilita_origem_avulso();
    if (atual == TabSheet3) {
        legendasMoedas();
        // With nothing left open, today's rate is set to 0, but only while the title is being
        // edited, since the assignment writes to the record.
        if (editando() && campo("VALOR_ABERTO").AsCurrency() == Currency())
            campo("COTACAO_HOJE").SetAsFloat(0);
    }
    if (atual == tbFavorecido) {
        mostraLegendaDocumento();
        // A title paid through modalities names its favoured party there.
        const bool semModalidade = Q_Total_Modalidade.Active() && Q_Total_Modalidade.FieldByName(QStringLiteral("QUANTIDADE_MODALIDADE")).AsInteger() == 0;
        edtFavorecido->setEnabled(semModalidade);
        btnFavorecido->setEnabled(semModalidade);
    }
}

// Only column 4 opens the full text of an occurrence, and an empty text opens no window.
void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(int coluna)
{
    if (coluna != 4 || !Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty())
        return;
    const QString observacao = Q_HistoricoOcorrencia.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString();
    if (!observacao.isEmpty()) {
        TF_Titulo_Pagar_Ocorrencia visualizador(this);
        visualizador.mObservacao->setPlainText(observacao);
        (void)ShowModal(visualizador);
    }
    // Puts the history row into edit after the click, whether or not a text was shown. It is done
    // only from browse state and with cached updates, where changes wait in memory.
    if (Q_HistoricoOcorrencia.State() == dsBrowse && Q_HistoricoOcorrencia.CachedUpdates)
        Q_HistoricoOcorrencia.Edit();
}

}  // namespace zelva
