/*
 * Edits one customer's link to a sales agent, with its visit plan, on the row that the customer
 * form's agent query currently holds. The constructor binds the controls to that row, showing the
 * dialog locks what may not change, and the chosen periodicity decides which day boxes appear.
 * Leaving an edit checks the agent against the customer's region and its latest block record, and
 * the answer is kept for the save. Saving runs the exit handlers first, then clears the days the
 * periodicity does not use, tries to restore a removed link, and reaches the inherited save only
 * if the agent passed. The end of the code opens the dialog on a demo customer.
 */
#include "entities/customer/U_Entidade2_Cliente_Agente.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/VisitaCliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "entities/customer/DemonstracaoCliente.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// The agents that sell in a sales region.
const char* const kAgentesDaRegiao =
    "SELECT /*PRG#4375*/ R.CODIGO_REPRESENTANTE \"Código\", R.NOME_FANTASIA \"Fantasia\", R.CGC_CPF \"CPF/CNPJ\"\n"
    "  FROM ZELVA_FIN.REGIAO_REPRESENTANTE RR, ZELVA_FIN.REGIAO_VENDA RV, ZELVA_FIN.REPRESENTANTE R\n"
    " WHERE RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0\n"
    "   AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE\n"
    "   AND RR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA\n";

// Names are listed in day order, so the item at index 0 is the name for day 1 and the item at
// index 6 the name for day 7.
QStringList diasSemana()
{
    QStringList dias;
    for (int d = 1; d <= 7; ++d)
        dias << NomeDiaSemana(d);
    return dias;
}

}  // namespace

// The dialog keeps a reference to the customer form and binds to its data source, so that form
// must outlive it. The grid rows are fixed numbers here, and rgPeriodicidadeClick later moves the
// day-of-month widgets between two of them.
TF_Entidade2_Cliente_Agente::TF_Entidade2_Cliente_Agente(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid2(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Agente"));
    setWindowTitle(QStringLiteral("Detalhes Agente"));
    TDataSource* a = &cliente.DS_ClienteRepresentante;
    DBEdit1 = criaCampo<TDBEdit>(this, "DBEdit1", a, "CODIGO_REPRESENTANTE");
    DBEdit1->setMaximumWidth(90);
    b_agente = new LookupButton(this, "b_agente");
    DBText1 = criaCampo<TDBText>(this, "DBText1", a, "FANTASIA");
    DBText1->setMinimumWidth(260);
    rgPeriodicidade = criaCampo<TDBRadioGroup>(this, "rgPeriodicidade", a, "PERIODICIDADE_VISITA");
    rgPeriodicidade->setTitle(QStringLiteral("Periodicidade"));
    // Both lists are filled in the same pass, so one index gives a periodicity's name and its
    // code. rgPeriodicidadeClick depends on this when it reads Values() at the chosen button's
    // index.
    QStringList nomes;
    QStringList codigos;
    for (const TPeriodicidadeVisita& p : PeriodicidadesVisita()) {
        nomes << p.Descricao;
        codigos << p.Codigo;
    }
    rgPeriodicidade->SetItems(nomes);
    rgPeriodicidade->SetValues(codigos);
    DBEdit2 = criaCampo<TDBEdit>(this, "DBEdit2", a, "ROTA_VISITA");
    DBEdit3 = criaCampo<TDBEdit>(this, "DBEdit3", a, "SEQUENCIA_VISITA");
    DBEdit4 = criaCampo<TDBEdit>(this, "DBEdit4", a, "MEDIA_COMPRA");
    DBEdit5 = criaCampo<TDBEdit>(this, "DBEdit5", a, "LIMITE_PEDIDO");
    lblDiaSemana = criaRotulo(this, "lblDiaSemana", QStringLiteral("Dia Semana"));
    cbDiaVisita = criaCampo<TDBComboBox>(this, "cbDiaVisita", a, "DESC_DIA_VISITA");
    cbDiaVisita2 = criaCampo<TDBComboBox>(this, "cbDiaVisita2", a, "DESC_DIA_VISITA2");
    for (TDBComboBox* dia : {cbDiaVisita, cbDiaVisita2}) {
        dia->SetStyle(csDropDownList);
        dia->SetItems(diasSemana());
    }
    lblDiaMes = criaRotulo(this, "lblDiaMes", QStringLiteral("Dia do Mês"));
    cbDiaMesVisita = criaCampo<TDBComboBox>(this, "cbDiaMesVisita", a, "DIA_MES_VISITA");
    cbDiaMesVisita->SetStyle(csDropDownList);
    QStringList diasMes;
    for (int d = 1; d <= 31; ++d)
        diasMes << QString::number(d);
    cbDiaMesVisita->SetItems(diasMes);

    m_grade = new QGridLayout;
    m_grade->setContentsMargins(12, 10, 12, 10);
    m_grade->addWidget(new QLabel(QStringLiteral("Agente"), this), 0, 0);
    m_grade->addLayout(criaLinha({DBEdit1, b_agente, DBText1}), 0, 1, 1, 2);
    m_grade->addWidget(rgPeriodicidade, 1, 0, 1, 3);
    const std::pair<const char*, TDBEdit*> edits[] = {
        {"Rota", DBEdit2}, {"Sequencia Visita", DBEdit3}, {"Média Compra", DBEdit4}, {"Limite Pedido", DBEdit5}};
    // Rows 0 and 1 hold the agent and the periodicity, so the four edits fill rows 2 to 5. The day
    // boxes below use the literal rows 6 and 7, which must move if an edit is added here.
    int linha = 2;
    for (const auto& [rotulo, edit] : edits) {
        m_grade->addWidget(new QLabel(QString::fromUtf8(rotulo), this), linha, 0);
        m_grade->addWidget(edit, linha++, 1);
    }
    m_grade->addWidget(lblDiaSemana, 6, 0);
    m_grade->addWidget(cbDiaVisita, 6, 1);
    m_grade->addWidget(cbDiaVisita2, 6, 2);
    m_grade->addWidget(lblDiaMes, 7, 0);
    m_grade->addWidget(cbDiaMesVisita, 7, 1);
    m_grade->setRowStretch(8, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(m_grade);
    setDesignSize(QSize(560, 420));

    ConnectHandler(b_agente, &QToolButton::clicked, this, [this] { b_agenteClick(); });
    // Leaving any of these edits rechecks the agent, not just leaving the code box. The answer is
    // dropped here because VerificaAgente stores it for Grava.
    for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5}) {
        e->OnExit = [this](QObject*) { (void)VerificaAgente(); };
        AtalhoPesquisa(e, b_agente);
    }
    // The buttons are looked up by item index, so this has to come after SetItems.
    for (int i = 0; i < nomes.size(); ++i)
        ConnectHandler(rgPeriodicidade->Button(i), &QAbstractButton::clicked, this, [this] { rgPeriodicidadeClick(); });
    FirstTabField = DBEdit1;
}

// Tells whether fields of the link's row may be written. Methods that only refresh the display
// test it first, while those that must change the row call Edit() when it is false.
bool TF_Entidade2_Cliente_Agente::emEdicao() const
{
    const TDataSetState estado = Cliente.Q_ClienteRepresentante.State();
    return estado == dsEdit || estado == dsInsert;
}

// An existing link keeps its agent; an inactive entity's links are only
// looked at.
void TF_Entidade2_Cliente_Agente::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    // Only dsEdit counts as an existing link, so a row in insert leaves the agent box and its
    // search button open.
    const auto travaAgente = [this] {
        const bool novo = Cliente.Q_ClienteRepresentante.State() != dsEdit;
        DBEdit1->setEnabled(novo);
        HabilitaEdicaoCampo(DBEdit1, novo);
        b_agente->setEnabled(novo);
    };
    travaAgente();
    if (Cliente.Detalhe.qryEntidade.FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0) {
        HabilitaComponentes(this, true);
        // The lock is applied again because HabilitaComponentes has just enabled the dialog's
        // controls; without this, the agent of an existing link could be changed.
        travaAgente();
    } else {
        HabilitaComponentes(this, false);
        // The close button is enabled again after the general disabling, so a dialog that is only
        // looked at can still be left.
        B_Sair->setEnabled(true);
    }
}

void TF_Entidade2_Cliente_Agente::FormActivate()
{
    TF_DetailGrid2::FormActivate();
    // Opening the dialog clicks no button, so the day boxes are laid out here for the periodicity
    // the row already has.
    rgPeriodicidadeClick();
}

// Works from the pressed button, or from the row's stored code when none is pressed and
// ItemIndex() is negative. A code that matches no periodicity leaves the boxes and the row as they
// were.
void TF_Entidade2_Cliente_Agente::rgPeriodicidadeClick()
{
    TQuery& agente = Cliente.Q_ClienteRepresentante;
    const int escolhida = rgPeriodicidade->ItemIndex();
    const QString codigo = escolhida >= 0 ? rgPeriodicidade->Values().at(escolhida)
                                          : agente.FieldByName(QStringLiteral("PERIODICIDADE_VISITA")).AsString();
    const std::optional<TPeriodicidadeVisita> p = PeriodicidadeVisita(codigo);
    if (!p)
        return;
    // The name is written only while the row is being edited or inserted; when it is merely shown,
    // just the visibility changes.
    if (emEdicao())
        agente.FieldByName(QStringLiteral("DESCRICAO_PERIODICIDADE")).SetAsString(p->Descricao);
    lblDiaSemana->setVisible(p->DiaSemana);
    cbDiaVisita->setVisible(p->DiaSemana);
    cbDiaVisita2->setVisible(p->DiaSemana2);
    lblDiaMes->setVisible(p->DiaMes);
    cbDiaMesVisita->setVisible(p->DiaMes);
    // The monthly plan has no weekday: its day takes the weekday's row.
    const int linhaMes = p->DiaMes ? 6 : 7;
    // With DiaMes set, the label goes to row 6, column 0 and the box to row 6, column 1, the cells
    // of the hidden weekday controls. Any other periodicity puts them back in row 7. Each widget
    // leaves its old cell first, so repeated switching keeps one grid item for each.
    for (QWidget* w : std::initializer_list<QWidget*>{lblDiaMes, cbDiaMesVisita}) {
        const int coluna = w == lblDiaMes ? 0 : 1;
        m_grade->removeWidget(w);
        m_grade->addWidget(w, linhaMes, coluna);
    }
}

// Runs the check and records its answer in m_agenteVerificado, where Grava finds it. Calling
// verificaAgente directly would skip that record and let a save repeat the message.
bool TF_Entidade2_Cliente_Agente::VerificaAgente()
{
    m_agenteVerificado = verificaAgente();
    return *m_agenteVerificado;
}

// Refuses in order an empty code, an agent outside the customer's region and a blocked agent. An
// empty code gives no message. Each refusal puts the focus back on the code box if it is enabled,
// since a locked box cannot take it.
bool TF_Entidade2_Cliente_Agente::verificaAgente()
{
    if (DBEdit1->text().trimmed().isEmpty()) {
        if (DBEdit1->isEnabled())
            DBEdit1->setFocus();
        return false;
    }
    TQuery& agente = Cliente.Q_ClienteRepresentante;
    const QVariant codigo = agente.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value();
    // The shared query ends inside its WHERE clause, so one more AND narrows it to this agent. An
    // empty result means the agent does not sell in the region; otherwise column 1 is its
    // FANTASIA.
    const std::vector<QVariant> achado = PegaLinhaConsulta(
        QString::fromUtf8(kAgentesDaRegiao) + QStringLiteral("   AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
        {{QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), Cliente.qryCliente.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value()},
         {QStringLiteral("CODIGO_REPRESENTANTE"), codigo}});
    const auto volta = [this] {
        if (DBEdit1->isEnabled())
            DBEdit1->setFocus();
    };
    if (achado.empty()) {
        MessageDlg(QStringLiteral("O agente não pertence a região desse cliente!"), mtError, {mbOK});
        // Clears the name so that the previous agent's name does not stay beside the refused code.
        if (emEdicao())
            agente.FieldByName(QStringLiteral("FANTASIA")).Clear();
        volta();
        return false;
    }
    // The name is filled in before the block check, so a blocked agent is still shown by name when
    // it is refused.
    if (emEdicao())
        agente.FieldByName(QStringLiteral("FANTASIA")).SetValue(achado.at(1));
    // Only the record with the highest ID_HISTORICO_BLOQUEIO counts. If an agent has record 10 of
    // type B and record 12 of another type, 12 decides and the agent is not blocked. An agent with
    // no records matches no row.
    const QString bloqueio =
        PegaValorConsulta(QStringLiteral("SELECT /*PRG#4375*/ H.TIPO FROM ZELVA_FIN.HIST_BLOQUEIO_REPRESENTANTE H"
                                         " WHERE H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(ID_HISTORICO_BLOQUEIO)"
                                         "   FROM ZELVA_FIN.HIST_BLOQUEIO_REPRESENTANTE"
                                         "  WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)"),
                          {{QStringLiteral("CODIGO_REPRESENTANTE"), codigo}})
            .toString();
    if (bloqueio == u"B") {
        MessageDlg(QStringLiteral("Não é possível realizar esta operação com um agente bloqueado !"), mtError, {mbOK});
        volta();
        return false;
    }
    return true;
}

void TF_Entidade2_Cliente_Agente::b_agenteClick()
{
    const TField& regiao = Cliente.qryCliente.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    // The search text needs a region number, so a customer without a region stops here before
    // anything is opened.
    if (regiao.IsNull()) {
        MessageDlg(QStringLiteral("Informe a Região de Venda para o Cliente!"), mtError, {mbOK});
        Abort();
    }
    DBEdit1->setFocus();
    // The region is a number of the customer's own row, written as one so
    // that the search's text holds no outside value.
    const QString sql = QString::fromUtf8(kAgentesDaRegiao)
                            .replace(QStringLiteral(":SEQUENCIAL_REGIAO_VENDA"), QString::number(regiao.AsInteger()));
    const QVariant escolhido = PesquisaGlobal2Aberta().Open(sql, 1, 2, 1, pgWordSearch);
    // Leaving the search without a choice returns before Edit(), so neither the row nor its state
    // changes.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    TQuery& agente = Cliente.Q_ClienteRepresentante;
    // Edit() is skipped for a row already in edit or insert, so a new link stays an insert, which
    // Grava tests for.
    if (!emEdicao())
        agente.Edit();
    // The check follows at once because it fills FANTASIA for the code just set. Its answer can be
    // ignored here, since Grava makes its own check.
    agente.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(escolhido);
    (void)VerificaAgente();
    DBEdit2->setFocus();
}

// Turns the row's periodicity code into the three flags that say which days are kept. An unknown
// code clears nothing and writes nothing.
void TF_Entidade2_Cliente_Agente::ValidaVisita()
{
    TQuery& agente = Cliente.Q_ClienteRepresentante;
    if (!emEdicao())
        agente.Edit();
    const std::optional<TPeriodicidadeVisita> p =
        PeriodicidadeVisita(agente.FieldByName(QStringLiteral("PERIODICIDADE_VISITA")).AsString());
    if (!p)
        return;
    LimpaDadosVisita(p->DiaSemana, p->DiaSemana2, p->DiaMes);
}

// The days of a stored link are written at once, as the periodicity left
// them; a link being inserted has no row yet and takes them at its save.
void TF_Entidade2_Cliente_Agente::LimpaDadosVisita(bool D1, bool D2, bool DM)
{
    TQuery& agente = Cliente.Q_ClienteRepresentante;
    // The entries stand in the same order as the flags in mantidos. The third has no description
    // field, because its box is bound to the number itself. With D1 true and the others false,
    // DIA_VISITA keeps its value while DIA_VISITA2, its description and DIA_MES_VISITA become
    // null.
    const std::pair<const char*, const char*> dias[] = {
        {"DIA_VISITA", "DESC_DIA_VISITA"}, {"DIA_VISITA2", "DESC_DIA_VISITA2"}, {"DIA_MES_VISITA", nullptr}};
    const bool mantidos[] = {D1, D2, DM};
    TQuery atualiza(QStringLiteral("Data_Base"));
    atualiza.SQL.Add(QStringLiteral("UPDATE /*PRG#4375*/ ZELVA_FIN.CLIENTE_REPRESENTANTE"));
    atualiza.SQL.Add(QStringLiteral("   SET DIA_VISITA = :DIA_VISITA, DIA_VISITA2 = :DIA_VISITA2, DIA_MES_VISITA = :DIA_MES_VISITA"));
    atualiza.SQL.Add(QStringLiteral(" WHERE ID_CLIENTE_REPRESENTANTE = :ID_CLIENTE_REPRESENTANTE"));
    for (std::size_t i = 0; i < std::size(dias); ++i) {
        TField& dia = agente.FieldByName(QString::fromLatin1(dias[i].first));
        TParam& param = atualiza.ParamByName(QString::fromLatin1(dias[i].first));
        if (!mantidos[i]) {
            dia.Clear();
            if (dias[i].second)
                agente.FieldByName(QString::fromLatin1(dias[i].second)).Clear();
        }
        // The field is read after the clearing above, so a dropped day and a kept day left blank
        // both reach the UPDATE as null.
        if (dia.IsNull())
            param.SetNull();
        else
            param.SetAsString(dia.AsString());
    }
    atualiza.ParamByName(QStringLiteral("ID_CLIENTE_REPRESENTANTE"))
        .SetValue(agente.FieldByName(QStringLiteral("ID_CLIENTE_REPRESENTANTE")).Value());
    atualiza.ExecSQL();
}

// A link is saved only to an agent of the customer's region that is not
// blocked: the checks that warn on leaving an edit refuse here.
void TF_Entidade2_Cliente_Agente::Grava()
{
    if (!MainTable)
        return;
    // Forgets earlier answers, so that only a check run by this save's own exit handlers counts.
    m_agenteVerificado.reset();
    ExecutaOnExit();
    const std::optional<bool> verificado = m_agenteVerificado;
    ValidaVisita();
    TQuery& agente = Cliente.Q_ClienteRepresentante;
    // The restore is tried for inserts only, because && skips the call in any other state. A true
    // answer ends the save here, so the inherited save does not also insert a row.
    if (agente.State() == dsInsert
        && Cliente.AtualizaDataExclusaoAgente(agente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(),
                                              agente.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat()))
        return;
    // A stored false aborts without repeating its message, a stored true goes on, and no answer at
    // all means no exit handler ran the check, so it runs now.
    if (!(verificado ? *verificado : VerificaAgente()))
        Abort();
    TF_DetailGrid2::Grava();
}

}  // namespace zelva

namespace {

// The link of demo customer 1001 with agent 7101, as "Modifica" opens it.
class AgenteDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_Cliente_Agente {
public:
    // The demo data is the first base class, so the customer form exists before the dialog binds
    // to it and is destroyed after it.
    AgenteDemonstracao() : TF_Entidade2_Cliente_Agente(*cliente)
    {
        cliente->PageControl1->setCurrentWidget(cliente->TbsCliente_Repres);
        MainTable = &cliente->Q_ClienteRepresentante;
        // Edit() must come before FormShow(), which locks the agent box only when the row is
        // already in dsEdit.
        MainTable->Edit();
        FormShow();
        rgPeriodicidadeClick();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_Agente,
             {.caption = "Detalhes Agente", .openedBy = "os botões \"Adiciona\" e \"Modifica\" da lista de agentes do cliente"},
             [] { return std::make_unique<AgenteDemonstracao>(); })
