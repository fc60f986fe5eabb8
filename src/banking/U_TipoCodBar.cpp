/*
 * Edits one bar-code type of a bank together with the boleto field rows that belong to it. The
 * type's own controls are bound to the bank editor's data source, so they work on that editor's
 * current row; only the field rows have a query here, filtered by the type's code. The constructor
 * sets up that query, its write statements and its grid, then FormCreate makes the row editor, and
 * FormShow loads the rows of the current type. The three buttons meet in
 * ChamaCadastroConfigBoleto, which hands the query to the row editor, while the query's own events
 * fill in new rows and check them before a post.
 */
#include "banking/U_TipoCodBar.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "banking/DemonstracaoBanco.h"
#include "banking/U_Banco_Detalhe.h"
#include "banking/U_Config_Boleto.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

QToolButton* botao(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    return b;
}

}  // namespace

// DS_Config_Boleto takes the address of Q_Config_Boleto, so the query has to stay declared before
// it in the class: members are built in declaration order, whatever the order of this list.
TF_TipoCodBar::TF_TipoCodBar(TF_Banco_Detalhe& banco, QWidget* parent)
    : TF_DetailGrid2(parent), Banco(banco), DBText3(new TDBText(this)), dbDescricaoTipo(new TDBEdit(this)),
      Chk_Padrao(new TDBCheckBox(this)), Q_Config_Boleto(QStringLiteral("Data_Base")), DS_Config_Boleto(&Q_Config_Boleto),
      DBTVCfgBoleto(new TcxGridDBTableView(this)), bt_Adiciona(botao(this, "bt_Adiciona", QStringLiteral("Adiciona"))),
      bt_Modifica(botao(this, "bt_Modifica", QStringLiteral("Modifica"))),
      bt_Excluir(botao(this, "bt_Excluir", QStringLiteral("Exclui"))), F_Config_Boleto(nullptr)
{
    setObjectName(QStringLiteral("F_TipoCodBar"));
    setWindowTitle(QStringLiteral("Tipo de CodBar"));
    DBText3->setObjectName(QStringLiteral("DBText3"));
    dbDescricaoTipo->setObjectName(QStringLiteral("dbDescricaoTipo"));
    Chk_Padrao->setObjectName(QStringLiteral("Chk_Padrao"));
    Chk_Padrao->setText(QStringLiteral("Padrão"));
    // The column keeps the tick as 1 or 0, and these two texts are the mapping between the box and
    // the field.
    Chk_Padrao->ValueChecked = QStringLiteral("1");
    Chk_Padrao->ValueUnchecked = QStringLiteral("0");
    const std::pair<TDataControl*, const char*> campos[] = {
        {DBText3, "ID_TIPO_CODBAR"}, {dbDescricaoTipo, "DESCRICAO"}, {Chk_Padrao, "CODIGO_BARRA_PADRAO"}};
    for (const auto& [c, campo] : campos) {
        c->SetDataSource(&banco.DS_TipoCodBar);
        c->SetDataField(QString::fromLatin1(campo));
    }

    // The rows are read from a view, which also gives the grid its DESCRICAO_TIPO, but the
    // statements below write to the table CONFIG_BOLETO. A new editable column therefore has to be
    // added to the view, to the insert and to the update.
    Q_Config_Boleto.SQL.Add(QStringLiteral("Select /*PRG# 3467*/ * from ZELVA_FIN.v_Config_Boleto"));
    Q_Config_Boleto.SQL.Add(QStringLiteral(" where ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    Q_Config_Boleto.SQL.Add(QStringLiteral(" order by Tipo, Ordem"));
    Q_Config_Boleto.CachedUpdates = true;
    Q_Config_Boleto.UpdateObject = &Upd_Config_Boleto;
    const QString colunas = QStringLiteral("CODIGO_BANCO, SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO");
    Upd_Config_Boleto.InsertSQL.Add(QStringLiteral("INSERT /*PRG# 3467*/ INTO ZELVA_FIN.CONFIG_BOLETO (") + colunas + u')');
    Upd_Config_Boleto.InsertSQL.Add(QStringLiteral("VALUES (:CODIGO_BANCO, :SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :ORDEM, :DESCRICAO, "
                                                   ":NOME_CAMPO, :POSICAO, :TAMANHO, :TIPO)"));
    Upd_Config_Boleto.ModifySQL.Add(QStringLiteral("UPDATE /*PRG# 3467*/ ZELVA_FIN.CONFIG_BOLETO SET CODIGO_BANCO = :CODIGO_BANCO,"));
    Upd_Config_Boleto.ModifySQL.Add(QStringLiteral("       SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR = :ID_TIPO_CODBAR,"));
    Upd_Config_Boleto.ModifySQL.Add(QStringLiteral("       ORDEM = :ORDEM, DESCRICAO = :DESCRICAO, NOME_CAMPO = :NOME_CAMPO,"));
    Upd_Config_Boleto.ModifySQL.Add(QStringLiteral("       POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO"));
    // The key is itself in the SET list above, so the row is found by the value it had when it was
    // read.
    Upd_Config_Boleto.ModifySQL.Add(QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"));
    Upd_Config_Boleto.DeleteSQL.Add(QStringLiteral("DELETE /*PRG# 3467*/ FROM ZELVA_FIN.CONFIG_BOLETO"));
    Upd_Config_Boleto.DeleteSQL.Add(QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"));
    Q_Config_Boleto.AfterInsert = [this](TQuery& q) { Q_Config_BoletoAfterInsert(q); };
    Q_Config_Boleto.BeforePost = [this](TQuery& q) { Q_Config_BoletoBeforePost(q); };

    DBTVCfgBoleto->setObjectName(QStringLiteral("DBTVCfgBoleto"));
    DBTVCfgBoleto->SetDataSource(&DS_Config_Boleto);
    DBTVCfgBoleto->SetReadOnly(true);
    // The rows come in groups of their text (bar code, then digitable
    // line), the group named in its first column.
    DBTVCfgBoleto->AddColumn(QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 110);
    DBTVCfgBoleto->AddColumn(QStringLiteral("ORDEM"), QStringLiteral("Ordem"), 50);
    DBTVCfgBoleto->AddColumn(QStringLiteral("NOME_CAMPO"), QStringLiteral("Campo"), 170);
    DBTVCfgBoleto->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição Campo"), 170);
    DBTVCfgBoleto->AddColumn(QStringLiteral("POSICAO"), QStringLiteral("Posição"), 60);
    DBTVCfgBoleto->AddColumn(QStringLiteral("TAMANHO"), QStringLiteral("Tamanho"), 60);
    // One handler serves the three buttons; the button passed along is what tells it which action
    // to take.
    for (QToolButton* b : {bt_Adiciona, bt_Modifica, bt_Excluir})
        connect(b, &QToolButton::clicked, this, [this, b] { ChamaCadastroConfigBoleto(b); });

    auto* form = new QFormLayout;
    form->setContentsMargins(8, 8, 8, 0);
    form->addRow(QStringLiteral("Código"), DBText3);
    auto* descricao = new QHBoxLayout;
    descricao->addWidget(dbDescricaoTipo, 1);
    descricao->addWidget(Chk_Padrao);
    form->addRow(QStringLiteral("Descrição"), descricao);
    auto* botoes = new QHBoxLayout;
    for (QToolButton* b : {bt_Adiciona, bt_Modifica, bt_Excluir})
        botoes->addWidget(b);
    botoes->addStretch();
    // The base form's layout is taken to be a QVBoxLayout; the cast does not check it, so a change
    // of layout type there has to be followed here.
    auto* coluna = static_cast<QVBoxLayout*>(layout());
    coluna->addLayout(form);
    coluna->addLayout(botoes);
    coluna->addWidget(DBTVCfgBoleto);
    setDesignSize(QSize(680, 420));
    // Runs last because it passes this form to the row editor, which then gets it with query,
    // events and grid in place.
    FormCreate();
}

TF_TipoCodBar::~TF_TipoCodBar() { FormDestroy(); }

void TF_TipoCodBar::FormCreate()
{
    TF_DetailGrid2::FormCreate();
    F_Config_Boleto = new TF_Config_Boleto(*this, this);
}

// Deletes the row editor while this form's queries still exist. Left to its Qt parent, it would
// die only in the base destructor, after the query members are gone. Deleting it here also takes
// it off the parent's child list, so it is not deleted twice.
void TF_TipoCodBar::FormDestroy()
{
    delete F_Config_Boleto;
    F_Config_Boleto = nullptr;
}

// Reads the field rows again on each showing, since the bank editor may have moved to another
// type. With the type query closed the parameter is Null, which equals no code in SQL, and the
// grid stays empty.
void TF_TipoCodBar::FormShow()
{
    FirstTabField = dbDescricaoTipo;
    TF_DetailGrid2::FormShow();
    Q_Config_Boleto.Close();
    Q_Config_Boleto.ParamByName(QStringLiteral("ID_TIPO_CODBAR"))
        .SetValue(Banco.Q_TipoCodBar.Active() ? Banco.Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value() : QVariant());
    Q_Config_Boleto.Open();
}

// Runs one of the three actions on the field rows. A deletion goes straight to the row editor and
// ends there; adding and changing first save a pending type, then open the editor and read the
// rows again.
void TF_TipoCodBar::ChamaCadastroConfigBoleto(QObject* Sender)
{
    TQuery& tipo = Banco.Q_TipoCodBar;
    if (Sender == bt_Excluir) {
        F_Config_Boleto->ExcluiRegistro(Q_Config_Boleto);
        if (tipo.State() == dsBrowse)
            tipo.Edit();
        return;
    }
    // A type still being inserted or edited is saved before its rows are touched, and an exception
    // from Grava leaves before the row editor opens. The type is then put back into edit.
    if (tipo.State() == dsInsert || tipo.State() == dsEdit)
        Grava();
    if (tipo.State() == dsBrowse)
        tipo.Edit();
    // Taken before the editor opens, because the Close below loses the current row. After an
    // addition the grid thus returns to the row that was current before it, not to the new one.
    const QVariant atual = Q_Config_Boleto.IsEmpty()
                               ? QVariant()
                               : Q_Config_Boleto.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).Value();
    if (Sender == bt_Adiciona)
        F_Config_Boleto->NovoRegistro(Q_Config_Boleto);
    else
        F_Config_Boleto->AlteraRegistro(Q_Config_Boleto);
    Q_Config_Boleto.Close();
    Q_Config_Boleto.Open();
    if (atual.isValid())
        Q_Config_Boleto.Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), {atual});
}

// Fills in a new field row: key from the sequence, the bank editor's current type, TIPO 0 and the
// next free order. The order is the highest stored one plus one, so stored orders 1, 2 and 5 give
// 6, and a type without rows starts at 1.
void TF_TipoCodBar::Q_Config_BoletoAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
        .SetAsInteger(qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CONFIG_BOLETO"))));
    const QVariant tipo = Banco.Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value();
    DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(tipo);
    DataSet.FieldByName(QStringLiteral("TIPO")).SetAsInteger(0);
    TQuery ordem(QStringLiteral("Data_Base"));
    ordem.SQL.Add(QStringLiteral("Select /*PRG# 3467*/ nvl(max(ordem),0)+1 ordem from ZELVA_FIN.Config_Boleto"));
    ordem.SQL.Add(QStringLiteral(" where id_tipo_codbar = :id_tipo_codbar and tipo = :tipo"));
    ordem.ParamByName(QStringLiteral("id_tipo_codbar")).SetAsInteger(tipo.toLongLong());
    ordem.ParamByName(QStringLiteral("tipo")).SetAsInteger(0);
    ordem.Open();
    DataSet.FieldByName(QStringLiteral("ORDEM")).SetAsInteger(ordem.FieldByName(QStringLiteral("ORDEM")).AsInteger());
}

// Refuses a row whose field name EhCampoDaModalidade does not know. The message comes first
// because Abort only stops the post.
void TF_TipoCodBar::Q_Config_BoletoBeforePost(TQuery& DataSet)
{
    if (!EhCampoDaModalidade(DataSet.FieldByName(QStringLiteral("NOME_CAMPO")).AsString())) {
        MessageDlg(QStringLiteral("Nome de Campo Inválido!"), mtError, {mbOK});
        Abort();
    }
}

}  // namespace zelva

// The form cannot exist without a bank editor to refer to, so the registry builds it through
// NaListaDeBancos.
ZELVA_SCREEN(TF_TipoCodBar, {.caption = "Tipo de CodBar", .openedBy = "Adiciona e Modifica da aba Tipos de Códigos de Barra do banco"},
             [] { return zelva::NaListaDeBancos<zelva::TF_TipoCodBar>(); })
