/*
 * Lists one customer's attachments and lets the user add, change, delete and open them. The
 * constructor sets up the query, its write statements and the grid, and FormShow supplies the
 * customer code before the list is read. Adding and changing go through a short-lived detail
 * dialog working on the same query, after which the list is read again on the row it stood on.
 * Deleting also uses that dialog but does not reread the list. The screen registered at the end
 * takes a customer code as text.
 */
#include "entities/customer/U_Entidade2_Cliente_Anexo.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/AnexoCliente.h"
#include "entities/customer/U_Entidade2_Cliente_Anexo_Detalhe.h"
#include "frame/DatabaseRoutines.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The customer code is copied into the form, where both the list's parameter and each new row take
// it from.
TF_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo(const QVariant& codigoCliente, QWidget* parent)
    : TF_EntryGrid5(parent), CodigoCliente(codigoCliente), cxGrid1DBTableView1(new TcxGridDBTableView(this))
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Anexo"));
    setWindowTitle(QStringLiteral("Anexos"));
    setDesignSize(QSize(720, 380));
    // The file itself stays out of the list: it is read when opened.
    MainTable.SQL.Add(QStringLiteral("SELECT * FROM ("));
    // The select is wrapped in an outer one, so a condition placed at the WHERE marker can name
    // the listed columns and stays apart from the customer filter inside.
    MainTable.SQL.Add(QStringLiteral("SELECT A.ID_ANEXO, A.CODIGO_CLIENTE, A.DATA, A.USUARIO, A.NOME_ANEXO, A.OBSERVACAO"));
    MainTable.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.ANEXO_CLIENTE A"));
    MainTable.SQL.Add(QStringLiteral(" WHERE A.CODIGO_CLIENTE = :CODIGO_CLIENTE"));
    MainTable.SQL.Add(QStringLiteral(")"));
    MainTable.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    MainTable.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    // ID_ANEXO settles the order of attachments that share the same DATA.
    MainTable.SQL.Add(QStringLiteral("ORDER BY DATA, ID_ANEXO"));
    MainTable.CachedUpdates = true;
    MainTable.UpdateObject = &UPD_MainTable;
    MainTable.SetDisplayFormat(QStringLiteral("DATA"), QStringLiteral("dd/mm/yyyy hh:nn"));
    // DATA, USUARIO and NOME_ANEXO are listed but not written by this statement or the next, so
    // the list has to be read again to show what was stored in them.
    UPD_MainTable.InsertSQL.Add(QStringLiteral(
        "INSERT INTO ZELVA_FIN.ANEXO_CLIENTE (ID_ANEXO, CODIGO_CLIENTE, OBSERVACAO) VALUES (:ID_ANEXO, :CODIGO_CLIENTE, :OBSERVACAO)"));
    // The row is found by the key it had before the edit, which OLD_ID_ANEXO carries.
    UPD_MainTable.ModifySQL.Add(QStringLiteral(
        "UPDATE ZELVA_FIN.ANEXO_CLIENTE SET ID_ANEXO = :ID_ANEXO, CODIGO_CLIENTE = :CODIGO_CLIENTE, OBSERVACAO = :OBSERVACAO"
        " WHERE ID_ANEXO = :OLD_ID_ANEXO"));
    UPD_MainTable.DeleteSQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :OLD_ID_ANEXO"));
    // A new row gets its key and its customer as soon as it is inserted, before the dialog fills
    // in the rest. The key comes from a sequence, so an entry given up can leave a gap in the
    // numbers.
    MainTable.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_ANEXO")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_ANEXO_CLIENTE")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente);
    };

    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(&DS_MainTable);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 120);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 90);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("NOME_ANEXO"), QStringLiteral("Anexo"), 220);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("OBSERVACAO"), QStringLiteral("Comentário"), 260);
    cxGrid1DBTableView1->OnColumnHeaderClick = [this](TcxGridDBColumn& column) {
        CliqueTituloCxGrid(*cxGrid1DBTableView1, column);
    };
    // A double click follows the change button's state, so it cannot open a row while changing is
    // disabled.
    cxGrid1DBTableView1->OnDblClick = [this] {
        if (B_Altera->isEnabled())
            B_AlteraClick();
    };
    layout()->addWidget(cxGrid1DBTableView1);
    cxGridTV = cxGrid1DBTableView1;

    B_Abrir = criaBotao(ToolBar1, "B_Abrir", QStringLiteral("A&brir"), QStringLiteral("Abre o anexo"), B_Novo->minimumSize(),
                        B_Localiza);
    ConnectHandler(B_Abrir, &QToolButton::clicked, this, [this] { B_AbrirClick(); });
    // The standard buttons are refreshed first, then B_Abrir, which needs a row to open. Deleting
    // the last attachment therefore disables it.
    const auto ativaAbrir = [this](TQuery&) {
        Ativa_Desativa_Botoes();
        B_Abrir->setEnabled(!MainTable.IsEmpty());
    };
    // These handlers use B_Abrir, so they are set after it is created and before the list is first
    // opened.
    MainTable.AfterOpen = ativaAbrir;
    MainTable.AfterDelete = ativaAbrir;
}

void TF_Entidade2_Cliente_Anexo::FormShow()
{
    // The query is closed first so that the next opening reads with the code set here and not with
    // an earlier result.
    MainTable.Close();
    MainTable.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente);
    TF_EntryGrid5::FormShow();
}

// The dialog lives for one entry only, released also when it fails.
void TF_Entidade2_Cliente_Anexo::B_NovoClick()
{
    {
        TF_Entidade2_Cliente_Anexo_Detalhe detalhe(MainTable, this);
        detalhe.NovoRegistro(MainTable);
    }
    // By now the dialog is destroyed, so nothing of it is still using MainTable when the list is
    // closed and reopened. If the dialog throws, this reread is skipped.
    reabre();
}

void TF_Entidade2_Cliente_Anexo::B_AlteraClick()
{
    // Without an open list and a current row there is nothing to change, so the click does
    // nothing.
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    TF_EntryGrid5::B_AlteraClick();
    {
        TF_Entidade2_Cliente_Anexo_Detalhe detalhe(MainTable, this);
        detalhe.AlteraRegistro(MainTable);
    }
    reabre();
}

void TF_Entidade2_Cliente_Anexo::B_ExcluiClick()
{
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    TF_EntryGrid5::B_ExcluiClick();
    // No reread follows, unlike after adding or changing; the AfterDelete handler brings the
    // buttons up to date.
    TF_Entidade2_Cliente_Anexo_Detalhe detalhe(MainTable, this);
    (void)detalhe.ExcluiRegistro(MainTable, true, mrYes);
}

void TF_Entidade2_Cliente_Anexo::B_AbrirClick()
{
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    // Only the key is passed on, because the list's query does not carry the file.
    AbreAnexoCliente(MainTable.FieldByName(QStringLiteral("ID_ANEXO")).Value());
}

void TF_Entidade2_Cliente_Anexo::reabre()
{
    // The key is taken before Close() loses the current row. A closed or empty list gives an
    // invalid value, and the search for the row is then skipped.
    const QVariant atual = MainTable.Active() && !MainTable.IsEmpty() ? MainTable.FieldByName(QStringLiteral("ID_ANEXO")).Value()
                                                                      : QVariant();
    MainTable.Close();
    MainTable.Open();
    // Finding the row by key works even if its position has changed. If the row is gone, the
    // failed search is ignored and the list stays where opening left it.
    if (atual.isValid() && !atual.isNull())
        (void)MainTable.Locate(QStringLiteral("ID_ANEXO"), {atual});
}

}  // namespace zelva

// The attachments of demo customer 1001, or of the customer whose code is
// given.
ZELVA_SCREEN(TF_Entidade2_Cliente_Anexo,
             {.caption = "Anexos",
              .openedBy = "o botão \"&Anexar Arquivo\" da aba \"Dados pessoais\" do cliente",
              .record = "o código do cliente; sem ele, 1001"},
             [](const QString& registro) {
                 // Empty text counts as valid and gives 1001. Otherwise toLongLong sets the flag:
                 // "25" gives 25, while "abc" leaves it false and is refused with an exception.
                 bool numero = registro.isEmpty();
                 const qlonglong codigo = numero ? 1001 : registro.toLongLong(&numero);
                 if (!numero)
                     throw zelva::Exception(QStringLiteral("TF_Entidade2_Cliente_Anexo abre com o código de um cliente: \"")
                                            + registro + QStringLiteral("\" não é um código"));
                 auto lista = std::make_unique<zelva::TF_Entidade2_Cliente_Anexo>(codigo);
                 // FormShow runs before the form is handed over because it is what gives the query
                 // its customer code.
                 lista->FormShow();
                 return lista;
             })
