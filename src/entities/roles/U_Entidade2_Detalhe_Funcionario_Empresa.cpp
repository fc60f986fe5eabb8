/*
 * Lists the payroll employee records of the entity open in the entity detail, grouped by company
 * and name, and opens the employee form on a line. The constructor assembles the grouped query and
 * the grid and binds the entity's key; ReabreLista binds the key again and opens the query. New,
 * change and delete end in ReabreLista, so the grid then shows what the database holds. The
 * entity's key is read from the open detail at each use and is not kept here.
 */
#include "entities/roles/U_Entidade2_Detalhe_Funcionario_Empresa.h"

#include <QAction>
#include <QToolButton>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/roles/U_Entidade2_Funcionario.h"
#include "frame/forms/FormRules.h"
#include "platform/database/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_Detalhe_Funcionario_Empresa* F_Entidade2_Detalhe_Funcionario_Empresa = nullptr;

namespace {

// No company has this code: the form opens without a record.
constexpr double kEmpresaNenhuma = 543281;

double idEntidade() { return DetalheAberto().qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat(); }

}  // namespace

TF_Entidade2_Detalhe_Funcionario_Empresa::TF_Entidade2_Detalhe_Funcionario_Empresa(QWidget* parent)
    : TF_EntryGrid5(parent), cxGrid1DBTableView1(new TcxGridDBTableView(this))
{
    F_Entidade2_Detalhe_Funcionario_Empresa = this;
    setObjectName(QStringLiteral("F_Entidade2_Detalhe_Funcionario_Empresa"));
    setWindowTitle(QStringLiteral("Funcionário por Empresa"));
    setDesignSize(QSize(620, 340));
    MainTable.SQL.Add(QStringLiteral("SELECT * FROM ("));
    // NOME takes part in the grouping, so a company with records under two names gives two lines.
    // Records 10 and 14 of one company and name give one line carrying CODIGO_FUNCIONARIO 14.
    MainTable.SQL.Add(
        QStringLiteral("SELECT /* PRG # 8650*/ F.CODIGO_EMPRESA, E.RAZAO_SOCIAL,"
                       " MAX(F.CODIGO_FUNCIONARIO) CODIGO_FUNCIONARIO, MAX(F.CODIGO_RE) CODIGO_RE, F.NOME"));
    MainTable.SQL.Add(QStringLiteral("  FROM ZELVA_RH.FUNCIONARIO F, ZELVA_FIS.EMPRESA E"));
    MainTable.SQL.Add(
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = F.CODIGO_EMPRESA AND F.ID_ENTIDADE = :id_entidade"
                       "   AND F.TIPO = 'PR'"));
    MainTable.SQL.Add(QStringLiteral(" GROUP BY F.CODIGO_EMPRESA, E.RAZAO_SOCIAL, F.NOME"));
    MainTable.SQL.Add(QStringLiteral(")"));
    MainTable.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    MainTable.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    MainTable.SQL.Add(QStringLiteral("ORDER BY CODIGO_EMPRESA"));
    // A grouped result has no table row of its own to change: Delete marks the line in the cache,
    // and ApplyUpdates sends the update object's statement.
    MainTable.CachedUpdates = true;
    MainTable.UpdateObject = &UPD_MainTable;
    // Deletes the one record whose code the line carries. With 10 and 14 grouped, 14 goes and the
    // reopened list shows 10.
    UPD_MainTable.DeleteSQL.Add(
        QStringLiteral("DELETE /* PRG # 8650*/ FROM ZELVA_RH.FUNCIONARIO"
                       " WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"));

    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(&DS_MainTable);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Código"), 70);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Empresa"), 420);
    cxGrid1DBTableView1->OnColumnHeaderClick = [this](TcxGridDBColumn& column) {
        CliqueTituloCxGrid(*cxGrid1DBTableView1, column);
    };
    // The double click reaches B_AlteraClick without going through the button, so it has to ask
    // for the button's enabled state itself.
    cxGrid1DBTableView1->OnDblClick = [this] {
        if (B_Altera->isEnabled())
            B_AlteraClick();
    };
    layout()->addWidget(cxGrid1DBTableView1);
    cxGridTV = cxGrid1DBTableView1;
    for (QToolButton* b : {B_Localiza, B_Filtro, B_Print})
        mostraBotao(b, false);
    for (QAction* a : {Filtro1, Imprime1})
        a->setVisible(false);
    MainTable.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(idEntidade());
}

TF_Entidade2_Detalhe_Funcionario_Empresa::~TF_Entidade2_Detalhe_Funcionario_Empresa()
{
    // A later instance may have taken the global over; then it is left alone.
    if (F_Entidade2_Detalhe_Funcionario_Empresa == this)
        F_Entidade2_Detalhe_Funcionario_Empresa = nullptr;
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::FormShow()
{
    TF_EntryGrid5::FormShow();
    TQuery& e = DetalheAberto().qryEntidade;
    setWindowTitle(QStringLiteral("Funcionário: ") + e.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString()
                   + QStringLiteral(" - ") + e.FieldByName(QStringLiteral("NOME")).AsString());
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::ReabreLista()
{
    MainTable.Close();
    MainTable.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(idEntidade());
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::B_NovoClick()
{
    // The list stays closed while the employee form is open, and ReabreLista opens it again
    // afterwards.
    MainTable.Close();
    TF_Entidade2_Funcionario funcionario(this);
    funcionario.AbreQuery(kEmpresaNenhuma, 0, idEntidade());
    ShowModal(funcionario);
    ReabreLista();
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::B_AlteraClick()
{
    if (MainTable.IsEmpty())
        return;
    TF_Entidade2_Funcionario funcionario(this);
    funcionario.AbreQuery(MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(),
                          MainTable.FieldByName(QStringLiteral("CODIGO_RE")).AsFloat(), idEntidade());
    ShowModal(funcionario);
    ReabreLista();
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::B_ExcluiClick()
{
    if (MainTable.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // Delete marks the line, ApplyUpdates sends the DELETE, Commit makes it last and CommitUpdates
    // empties the cache. A failing DELETE leaves by exception before the commit.
    TOwnTransaction transacao(MainTable.Database());
    MainTable.Delete();
    MainTable.ApplyUpdates();
    transacao.Commit();
    MainTable.CommitUpdates();
    ReabreLista();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Detalhe_Funcionario_Empresa,
             {.caption = "Funcionário por Empresa",
              .openedBy = "o tipo Funcionário do detalhe da entidade, com folha de pagamento",
              .record = "o código da entidade; sem ele, 9001"},
             [](const QString& registro) {
                 // The constructor binds the key but does not open the query, so the list is
                 // opened here before it is handed out.
                 auto lista = zelva::NoDetalheDaEntidade<zelva::TF_Entidade2_Detalhe_Funcionario_Empresa>(
                     registro.isEmpty() ? 9001 : zelva::CodigoEntidadeDemonstracao(registro));
                 static_cast<zelva::TF_Entidade2_Detalhe_Funcionario_Empresa&>(*lista).ReabreLista();
                 return lista;
             })
