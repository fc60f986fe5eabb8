// Which fields of a payable title may be typed: by how the editor was
// opened, the title's approval state, its origin, its links and a few
// settings. The rules run in the show's order, a later one over an earlier.

#include <algorithm>

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva {
namespace {

// Positions of the origin items: the list has "Acadêmico" before the
// conversions only with the academic module.
constexpr int kItemNotas = 0;
// Also used as a limit: positions up to this one are the origins that may carry notes, and
// RG_OrigemClick asks about removing notes for positions above it.
constexpr int kItemAdiantamento = 2;
// Stands before the optional item, so its position is fixed. The conversion and payroll items come
// at varying places and are looked up by value instead.
constexpr int kItemOutrasDespesas = 3;

// These three origins show the entry-note tab together with the note's emission date. The test
// takes a value, so it serves both the stored field and the choice just made in the radio group.
bool origemComNota(const QString& origem)
{
    return origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
}

}  // namespace

// Turns a typed field on or off and sets its colours. Callers use plain liga for most of the
// buttons, which keep their own look.
void TF_Titulo_Pagar_Detalhe::habilita(QWidget* controle, bool ligado)
{
    liga(controle, ligado);
    pinta(controle);
}

// While m_estados is present nothing changes on screen: the wanted state is noted, one entry per
// control, and a later rule replaces an earlier one. Turning DBEdit13 off and then on leaves a
// single entry, on. Without m_estados the control changes at once.
void TF_Titulo_Pagar_Detalhe::liga(QWidget* controle, bool ligado)
{
    if (!m_estados) {
        controle->setEnabled(ligado);
        return;
    }
    const auto anotado = std::find_if(m_estados->begin(), m_estados->end(),
                                      [controle](const auto& estado) { return estado.first == controle; });
    if (anotado == m_estados->end())
        m_estados->emplace_back(controle, ligado);
    else
        anotado->second = ligado;
}

// Rules that depend on an earlier rule must ask here and not isEnabled, which does not know the
// states still pending. A pending state also counts as off when the parent is disabled, as Qt
// itself would report it once applied.
bool TF_Titulo_Pagar_Detalhe::ligado(QWidget* controle) const
{
    if (m_estados)
        for (const auto& [anotado, estado] : *m_estados)
            if (anotado == controle)
                return estado && (!controle->parentWidget() || controle->parentWidget()->isEnabled());
    return controle->isEnabled();
}

// Carries out the noted states and empties the list but keeps the list itself, so later calls to
// liga go on collecting.
void TF_Titulo_Pagar_Detalhe::aplicaEstados()
{
    if (!m_estados)
        return;
    for (const auto& [controle, ligado] : *m_estados)
        controle->setEnabled(ligado);
    m_estados->clear();
}

// Both colours are given at once, white and the menu colour, without asking for the current state.
// That lets it run while the control's new state is still pending. Speed buttons and radio groups
// keep their own background.
void TF_Titulo_Pagar_Detalhe::pinta(QWidget* controle)
{
    if (const ControlKind kind = kindOf(controle); kind != ControlKind::SpeedButton && kind != ControlKind::RadioGroup)
        setStateBackgrounds(controle, QColor(Qt::white), menuColour());
}

// The test lets callers pass a position that has no button, such as the -1 from indexOf when the
// list lacks that value.
void TF_Titulo_Pagar_Detalhe::habilitaOrigem(int item, bool ligado)
{
    if (QAbstractButton* b = RG_Origem->Button(item))
        liga(b, ligado);
}

// Only "Outras Despesas" may be chosen; "Acadêmico" and "Folha Pagamento"
// keep what the origin rules gave them.
void TF_Titulo_Pagar_Detalhe::somenteOutrasDespesas()
{
    // The loop stops at the conversion item, so what comes after it is not touched. With "O" at
    // position 5, positions 0 to 5 are visited, 3 is turned on and the others off, except the one
    // whose value is "C". If "O" is missing the limit is -1 and nothing changes.
    const int conversao = RG_Origem->Values().indexOf(QStringLiteral("O"));
    for (int i = 0; i <= conversao; ++i)
        if (RG_Origem->Values().value(i) != QLatin1String("C"))
            habilitaOrigem(i, i == kItemOutrasDespesas);
}

void TF_Titulo_Pagar_Detalhe::visibilidadeNotaEntrada(const QString& origem)
{
    // The note's emission date goes with its caption.
    Label32->setVisible(origemComNota(origem));
    DBTextEmissaoNota->setVisible(origemComNota(origem));
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), origemComNota(origem));
}

bool TF_Titulo_Pagar_Detalhe::replicacaoDados()
{
    return PegaConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
}

// For callers outside the show's sequence: it reads the setting itself, while the rules below
// receive the value already read.
void TF_Titulo_Pagar_Detalhe::regraEmpresa() { regraEmpresa(replicacaoDados()); }

// With data replication on, the company can't be changed by typing or by look-up. The field is
// made read-only as well as disabled, so a later rule that merely enables it does not make it
// writable.
void TF_Titulo_Pagar_Detalhe::regraEmpresa(bool replicacao)
{
    DBEdit20->SetReadOnly(replicacao);
    habilita(DBEdit20, !replicacao);
    liga(b_Empresa, !replicacao);
}

// Sets the starting state that the later rules narrow or reopen. A new title is open. An existing
// one is judged here just when the APROVACAO_PAGAMENTO setting is 1; otherwise its controls keep
// the state they had, apart from the last rule on integrated titles.
void TF_Titulo_Pagar_Detalhe::regrasInclusaoAprovacao(bool replicacao)
{
    const QString origem = campo("ORIGEM").AsString();
    const auto cabecalho = [this](bool ligado) {
        for (QWidget* c : {static_cast<QWidget*>(DBEdit15), static_cast<QWidget*>(B_Especie), static_cast<QWidget*>(DBEdit1),
                           static_cast<QWidget*>(DBDateEdit2), static_cast<QWidget*>(DBDateEdit3),
                           static_cast<QWidget*>(DBEdit7), static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(b_indice),
                           static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(b_Fornecedor)})
            habilita(c, ligado);
    };
    const auto descontos = [this](bool ligado) {
        for (QWidget* c : {static_cast<QWidget*>(AdrockDBCalcEdit4), static_cast<QWidget*>(DBComboBox1),
                           static_cast<QWidget*>(DBDateEdit4)})
            habilita(c, ligado);
    };
    if (titulo().State() == dsInsert) {
        liga(RG_Origem, true);
        habilita(DBEdit20, true);
        liga(b_Empresa, true);
        cabecalho(true);
        visibilidadeNotaEntrada(origem);
    } else if (PegaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1) {
        const QString situacao = campo("SITUACAO_APROVACAO").AsString();
        // "A" and "V" are handled alike from here on, as approved.
        const bool aprovado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
        if (!aprovado) {
            liga(RG_Origem, true);
            cabecalho(true);
            descontos(true);
            visibilidadeNotaEntrada(origem);
        } else if (origem != QLatin1String("P")) {
            habilita(DBEdit13, false);
            liga(B_Local, false);
            liga(RG_Origem, false);
            // The number is part of this group, so it is reopened after the group is closed. In
            // the other order it would end up closed.
            cabecalho(false);
            habilita(DBEdit1, true);
            habilita(DBDateEdit1, false);
            PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), true);
            edmObservacao->SetReadOnly(false);
            edmObservacaoPagEletronico->SetReadOnly(false);
            descontos(false);
        } else {
            liga(RG_Origem, true);
            cabecalho(true);
            // An approved title of origin "P" keeps its header open except for the supplier, which
            // is closed again after the group opened it.
            habilita(DBEdit2, false);
            liga(b_Fornecedor, false);
            PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), false);
        }
        regraEmpresa(replicacao);
        if (aprovado) {
            // Who may still redistribute an endorsed or approved title.
            const QVariant altera = PegaValorConsulta(
                QStringLiteral("SELECT ALTERAR_DISTRIBUICAO FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = USER"));
            // With no value for this user, the flag and the three buttons stay as they were.
            // Otherwise the flag is kept in the form, because AtivaDesativaControle uses it again
            // for the same buttons.
            if (!altera.isNull()) {
                altera_distribuicao = altera.toInt() != 0;
                for (QToolButton* b : {b_adiciona, b_modifica, b_exclui})
                    liga(b, altera_distribuicao);
            }
        }
    }
    // A title brought from another system may have its origin corrected.
    if (!campo("DATA_INTEGRACAO").IsNull() && campo("NUMERO_RECNO_LEGADO").AsInteger() != 0)
        liga(RG_Origem, true);
}

// AtivaOuDesativa picks between the open and the closed form of the editor. When aprovacao is set
// neither applies, and the states left by the earlier rules stand.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle(bool replicacao)
{
    if (aprovacao)
        return;
    // Currency, charges and bank fields that are opened or closed as one in both halves below.
    QWidget* const moedaEncargos[] = {DBEdit4, b_indice, DBEdit8, dbMultaPerc, DBEdit9, dbMoraPerc, DBEdit12, DBEdit14,
                                      DBEdit16, DBEdit10, b_Banco, DBEdit11, dbEdtTaxaBoleto};
    if (AtivaOuDesativa) {
        regraEmpresa(replicacao);
        habilita(DBEdit13, true);
        liga(B_Local, true);
        RG_Origem->SetReadOnly(false);
        mostraBotao(B_Novo, true);
        liga(B_Novo, true);
        Novo1->setEnabled(true);
        for (QWidget* c : {static_cast<QWidget*>(b_parcela), static_cast<QWidget*>(b_adiciona),
                           static_cast<QWidget*>(b_modifica), static_cast<QWidget*>(b_exclui),
                           static_cast<QWidget*>(b_add_ocorrencia), static_cast<QWidget*>(b_del_ocorrencia),
                           static_cast<QWidget*>(b_Matricula), static_cast<QWidget*>(cxGridAnexos)})
            liga(c, true);
        for (QWidget* c : moedaEncargos)
            habilita(c, true);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(false);
        habilita(DBEdit1, true);
        return;
    }
    habilita(DBEdit13, false);
    liga(B_Local, false);
    RG_Origem->SetReadOnly(true);
    liga(b_parcela, true);
    // Even in the closed form the distribution follows the permission flag that
    // regrasInclusaoAprovacao may have read, so that rule must have run before.
    for (QToolButton* b : {b_adiciona, b_modifica, b_exclui})
        liga(b, altera_distribuicao);
    Novo1->setEnabled(false);
    liga(B_Novo, false);
    for (QAction* item : {Adiciona1, Modifica1, Exclui1})
        item->setEnabled(false);
    for (QWidget* c : moedaEncargos)
        habilita(c, false);
    // An approved title still changes where the company allows it.
    TQuery& bloqueio = m_lista.Q_BloqueiaAlteracaoTitulo;
    // The exception holds just when the list's query is open, has a row and its first column is
    // not 0. A closed or empty query counts as no permission to change.
    const bool altera = bloqueio.Active() && !bloqueio.IsEmpty() && bloqueio.Fields(0).AsInteger() != 0;
    regraEmpresa(replicacao);
    for (QWidget* c : {static_cast<QWidget*>(DBEdit15), static_cast<QWidget*>(B_Especie), static_cast<QWidget*>(DBEdit2),
                       static_cast<QWidget*>(b_Fornecedor), static_cast<QWidget*>(DBDateEdit2),
                       static_cast<QWidget*>(DBDateEdit3), static_cast<QWidget*>(DBEdit7),
                       static_cast<QWidget*>(AdrockDBCalcEdit4), static_cast<QWidget*>(DBComboBox1),
                       static_cast<QWidget*>(DBDateEdit4), static_cast<QWidget*>(DBEdit1),
                       static_cast<QWidget*>(b_Matricula)})
        habilita(c, altera);
    // The emission date is closed here but not opened: when changes are allowed it keeps what an
    // earlier rule decided.
    if (!altera)
        habilita(DBDateEdit1, false);
    // The general remark follows the company's exception, while the electronic-payment remark
    // stays read-only in the closed form.
    edmObservacao->SetReadOnly(!altera);
    edmObservacaoPagEletronico->SetReadOnly(true);
}

// Decides chiefly whether the local of collection may change, and runs over what the earlier rules
// left. It does nothing when metodoC is false.
void TF_Titulo_Pagar_Detalhe::regrasMetodoC(bool metodoC)
{
    if (!metodoC)
        return;
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
    // A title brought from another system keeps its local and supplier open.
    const QVariant legado = PegaValorConsulta(QStringLiteral("SELECT numero_recno_Legado FROM ZELVA_FIN.TITULO_PAGAR "
                                                             "WHERE sequencial_titulo_pagar = :chave"),
                                              {{QStringLiteral("chave"), chave}});
    if (!legado.isNull() && !legado.toString().isEmpty()) {
        habilita(DBEdit13, true);
        liga(B_Local, true);
        habilita(DBEdit2, true);
        liga(b_Fornecedor, true);
    }
    if (!editando())
        return;
    TQuery q(QStringLiteral("Data_Base"));
    // The due date is bound from the field, so one changed but not yet saved already counts. The
    // legacy number and the approval state come from the stored row. Both dates are truncated, so
    // the difference is in whole days.
    q.SQL.SetText(QStringLiteral("SELECT (trunc(:data_vencimento_original) - trunc(sysdate)) dias, numero_recno_Legado,\n"
                                 "       situacao_aprovacao FROM ZELVA_FIN.TITULO_PAGAR WHERE sequencial_titulo_pagar = :chave"));
    q.ParamByName(QStringLiteral("data_vencimento_original")).SetValue(campo("DATA_VENCIMENTO_ORIGINAL").Value());
    q.ParamByName(QStringLiteral("chave")).SetValue(chave);
    q.Open();
    const bool emEdicao = titulo().State() == dsEdit;
    // Starts from the state the earlier rules gave, pending ones included. A new title that finds
    // no stored row keeps exactly that.
    bool local = ligado(DBEdit13);
    if (!q.IsEmpty() && !q.Fields(1).IsNull()) {
        local = true;
    } else if (emEdicao) {
        // Under edit the local is open when the due date is more than one day ahead: due tomorrow
        // gives 1 and closes it, due the day after gives 2 and opens it. The next test opens it
        // whatever the date, if the list's titulo flag is set or the stored state is "N".
        local = !q.IsEmpty() && q.Fields(0).AsInteger() > 1;
        if (m_lista.titulo || (!q.IsEmpty() && q.Fields(2).AsString() == QLatin1String("N")))
            local = true;
    }
    habilita(DBEdit13, local);
    liga(B_Local, local);
}

// The payments query has to be open for this to say yes; a closed one counts as no payments.
bool TF_Titulo_Pagar_Detalhe::possuiHistorico() { return Q_Baixa.Active() && !Q_Baixa.IsEmpty(); }

void TF_Titulo_Pagar_Detalhe::regrasMoedaEmpresaLocal()
{
    // The currency of a title with payments is what they were paid in.
    if (ligado(DBEdit4)) {
        // Asked just when the currency is still on, so this rule can close it but can't reopen
        // what an earlier rule closed.
        habilita(DBEdit4, !possuiHistorico());
        liga(b_indice, !possuiHistorico());
    }
    // A new title needs a company, so it is opened here even where the replication rule made it
    // read-only and disabled.
    if (titulo().State() == dsInsert) {
        DBEdit20->SetReadOnly(false);
        habilita(DBEdit20, true);
        liga(b_Empresa, true);
    }
    // Comes after the other rules on the local, so that a default for this user and company has
    // the last word on a title of origin "M".
    DefineLocalCobranca();
}

// Narrows what the general rules opened, by the title's stored origin. The order matters: each
// block may undo the one before, and the origin "P" exception comes at the very end.
void TF_Titulo_Pagar_Detalhe::regrasOrigens()
{
    const QString origem = campo("ORIGEM").AsString();
    const int conversao = RG_Origem->Values().indexOf(QStringLiteral("O"));
    const int folha = RG_Origem->Values().indexOf(QStringLiteral("L"));
    // A converted title keeps its origin, so the whole group is closed. For the others just that
    // item is closed, since it can't be chosen by hand.
    if (origem == QLatin1String("O")) {
        liga(RG_Origem, false);
    } else {
        habilitaOrigem(conversao, false);
    }
    if (editando())
        habilitaOrigem(folha, false);
    if (origem == QLatin1String("L")) {
        // A payroll title only takes its electronic-payment remark.
        for (QWidget* c : {static_cast<QWidget*>(DBEdit20), static_cast<QWidget*>(b_Empresa), static_cast<QWidget*>(DBEdit13),
                           static_cast<QWidget*>(B_Local), static_cast<QWidget*>(DBEdit15), static_cast<QWidget*>(B_Especie),
                           static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(b_Fornecedor),
                           static_cast<QWidget*>(DBEdit18), static_cast<QWidget*>(B_Contrato),
                           static_cast<QWidget*>(dbdtDocumento), static_cast<QWidget*>(b_Matricula),
                           static_cast<QWidget*>(RG_Origem), static_cast<QWidget*>(DBDateEdit1),
                           static_cast<QWidget*>(DBDateEdit2), static_cast<QWidget*>(DBDateEdit3),
                           static_cast<QWidget*>(DBDateEdit4), static_cast<QWidget*>(DBEdit7), static_cast<QWidget*>(DBEdit4),
                           static_cast<QWidget*>(b_indice), static_cast<QWidget*>(DBEdit8), static_cast<QWidget*>(dbMultaPerc),
                           static_cast<QWidget*>(DBEdit9), static_cast<QWidget*>(dbMoraPerc), static_cast<QWidget*>(DBEdit12),
                           static_cast<QWidget*>(DBEdit14), static_cast<QWidget*>(AdrockDBCalcEdit4),
                           static_cast<QWidget*>(DBComboBox1), static_cast<QWidget*>(DBEdit16), static_cast<QWidget*>(DBEdit10),
                           static_cast<QWidget*>(b_Banco), static_cast<QWidget*>(DBEdit11),
                           static_cast<QWidget*>(dbEdtTaxaBoleto), static_cast<QWidget*>(edmObservacao)})
            habilita(c, false);
        // Enabled and made writable in two steps, because an earlier rule may have left the memo
        // read-only and enabling does not lift that.
        liga(edmObservacaoPagEletronico, true);
        edmObservacaoPagEletronico->SetReadOnly(false);
    }
    AtualizaFechamentoCambio();
    // An advance can't be chosen as the origin. A title that already is one also keeps its origin,
    // its supplier and its instalments.
    habilitaOrigem(kItemAdiantamento, false);
    if (origem == QLatin1String("A")) {
        liga(RG_Origem, false);
        habilita(DBEdit2, false);
        liga(b_Fornecedor, false);
        liga(b_parcela, false);
    }
    desabilita_origem_avulso();
    // A change from the list keeps the title's identity and amounts.
    if (titulo().State() == dsEdit && m_lista.isVisible()) {
        for (QWidget* c : {static_cast<QWidget*>(DBEdit20), static_cast<QWidget*>(b_Empresa), static_cast<QWidget*>(DBEdit15),
                           static_cast<QWidget*>(B_Especie), static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2),
                           static_cast<QWidget*>(b_Fornecedor), static_cast<QWidget*>(DBDateEdit2),
                           static_cast<QWidget*>(DBDateEdit3), static_cast<QWidget*>(DBEdit7), static_cast<QWidget*>(DBEdit4),
                           static_cast<QWidget*>(b_indice), static_cast<QWidget*>(DBEdit11),
                           static_cast<QWidget*>(RG_Origem), static_cast<QWidget*>(AdrockDBCalcEdit4),
                           static_cast<QWidget*>(DBDateEdit4)})
            habilita(c, false);
    }
    // A title of a purchase note's entry taxes: the note decides it.
    if (!campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) {
        // Pending states are applied and emptied before the panels are closed as a whole. If they
        // stayed in the list, a later aplicaEstados would put them over the closing. The calls to
        // liga that follow then hold just the exceptions.
        aplicaEstados();
        HabilitaComponentes(Panel1, false);
        HabilitaComponentes(PageControl1, false);
        liga(b_modifica, true);
        liga(SpeedButton2, true);
        for (QToolButton* b : {b_adiciona, b_exclui, b_parcela})
            liga(b, false);
        for (TDBMemo* memo : {edmObservacao, edmObservacaoPagEletronico}) {
            liga(memo, true);
            memo->SetReadOnly(false);
        }
        for (QWidget* c : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(DBGrid4),
                           static_cast<QWidget*>(b_add_ocorrencia), static_cast<QWidget*>(b_del_ocorrencia)})
            liga(c, true);
        // The tab itself was inside the page control closed above, so it is enabled again to let
        // its contents be reached.
        PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet5), true);
    }
    // Last because it reopens controls that the rules above may have closed, including the list's
    // restriction on date, amount and origin.
    habilita_origem_previsao();
}

// Closes company and supplier for origin "M" over whatever the other rules said. The header fields
// are then painted again, whichever rule set them last.
void TF_Titulo_Pagar_Detalhe::regrasFinais()
{
    if (campo("ORIGEM").AsString() == QLatin1String("M")) {
        habilita(DBEdit20, false);
        habilita(DBEdit2, false);
    }
    for (QWidget* c : {static_cast<QWidget*>(DBEdit20), static_cast<QWidget*>(DBEdit15), static_cast<QWidget*>(DBEdit1),
                       static_cast<QWidget*>(DBDateEdit1), static_cast<QWidget*>(DBDateEdit2),
                       static_cast<QWidget*>(DBDateEdit3), static_cast<QWidget*>(DBEdit7), static_cast<QWidget*>(DBEdit2),
                       static_cast<QWidget*>(DBEdit4)})
        pinta(c);
}

// The list screen makes the decision, so its answer replaces what the earlier rules set for this
// date.
void TF_Titulo_Pagar_Detalhe::AtualizaDataEmissao()
{
    habilita(DBDateEdit1, m_lista.habilitarDataEmissao(titulo()));
}

// Applies just while the list is visible and the title has a row to read. A title of origin "D" or
// "P" may then be turned into "Outras Despesas" and into nothing else among the items that
// somenteOutrasDespesas handles.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    if (!m_lista.isVisible() || !titulo().Active() || titulo().IsEmpty())
        return;
    const QString origem = campo("ORIGEM").AsString();
    if (origem == QLatin1String("D") || origem == QLatin1String("P"))
        somenteOutrasDespesas();
}

// Reopens the main fields of a forecast under edit whose approval state is "N" or "V". The origin
// is taken from the radio group, not from the field, so it is the choice on screen that counts.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao()
{
    const QString situacao = campo("SITUACAO_APROVACAO").AsString();
    const int item = RG_Origem->ItemIndex();
    if (titulo().State() != dsEdit || RG_Origem->Values().value(item) != QLatin1String("P")
        || (situacao != QLatin1String("N") && situacao != QLatin1String("V")))
        return;
    for (QWidget* c : {static_cast<QWidget*>(DBDateEdit2), static_cast<QWidget*>(DBDateEdit3), static_cast<QWidget*>(DBEdit7),
                       static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit15)})
        habilita(c, true);
    // The whole group is turned on here and its items are narrowed at the end. Enabling the group
    // alone would also leave the choices that the other rules had not closed.
    for (QWidget* c : {static_cast<QWidget*>(B_Especie), static_cast<QWidget*>(b_adiciona),
                       static_cast<QWidget*>(b_modifica), static_cast<QWidget*>(b_exclui), static_cast<QWidget*>(RG_Origem)})
        liga(c, true);
    edmObservacao->SetReadOnly(false);
    edmObservacaoPagEletronico->SetReadOnly(false);
    somenteOutrasDespesas();
}

// Keeps the position held before the user touches the group. RG_OrigemClick goes back to it when
// the removal of the notes is refused.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter() { oldOrigem = RG_Origem->ItemIndex(); }

// With nothing selected the index is outside the list and the result is an empty text, which
// matches none of the origins tested.
QString TF_Titulo_Pagar_Detalhe::valorOrigem() const { return RG_Origem->Values().value(RG_Origem->ItemIndex()); }

// Changes just what is seen, and writes nothing to the title. The contract fields belong to origin
// "T" without an exchange contract, and the enrolment fields to origin "C".
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange()
{
    const QString origem = valorOrigem();
    visibilidadeNotaEntrada(origem);
    const bool contrato = origem == QLatin1String("T") && campo("CONTRATO_CAMBIO").AsInteger() == 0;
    for (QWidget* c : {static_cast<QWidget*>(Label40), static_cast<QWidget*>(DBEdit18), static_cast<QWidget*>(B_Contrato)})
        c->setVisible(contrato);
    const bool matricula = origem == QLatin1String("C");
    for (QWidget* c : {static_cast<QWidget*>(lblDocumento), static_cast<QWidget*>(dbdtDocumento),
                       static_cast<QWidget*>(b_Matricula)})
        c->setVisible(matricula);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick()
{
    const int item = RG_Origem->ItemIndex();
    const QString origem = valorOrigem();
    // The choice is the title's at once, as the rules below read it.
    if (editando() && campo("ORIGEM").AsString() != origem)
        campo("ORIGEM").SetAsString(origem);
    // The first three positions are the ones that carry notes. Naming them one by one leaves out
    // -1, the index with nothing selected.
    const bool nota = item == kItemNotas || item == 1 || item == kItemAdiantamento;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), nota);
    habilita(DBEdit20, !nota);
    // Under edit the replication setting decides the company and replaces the state given just
    // above; a new title keeps the one given by the origin.
    if (titulo().State() == dsEdit)
        regraEmpresa();
    pinta(DBEdit2);
    pinta(DBEdit20);
    // Reads ORIGEM from the field, so it must follow the write above. Leaving "M" makes it return
    // without touching the local.
    DefineLocalCobranca();
    // The question is needed just when the new origin carries no notes and the title has some
    // loaded. Otherwise the change is complete here.
    if (item <= kItemAdiantamento || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty())
        return;
    // The notes leave the title with its save: a cancel keeps them.
    if (MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"), mtWarning, mbYesNo)
        == mrYes) {
        m_desvincularNotas = true;
        return;
    }
    // The answer was no, so the former choice is put back. Checking a button by code does not emit
    // Qt's clicked signal, so the field is restored by hand, and RG_OrigemChange is called to
    // bring back the matching captions and tab.
    if (QAbstractButton* anterior = RG_Origem->Button(oldOrigem)) {
        anterior->setChecked(true);
        if (editando())
            campo("ORIGEM").SetAsString(RG_Origem->Values().value(oldOrigem));
    }
    RG_OrigemChange();
    RG_Origem->repaint();
    RG_Origem->setFocus();
}

// Takes the user straight to the contract after choosing origin "T". The conditions mirror
// RG_OrigemChange, and the visibility test keeps the focus from going to a field that is not on
// screen.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit()
{
    if (valorOrigem() == QLatin1String("T") && campo("CONTRATO_CAMBIO").AsInteger() == 0 && DBEdit18->isVisible())
        DBEdit18->setFocus();
}

}  // namespace zelva
