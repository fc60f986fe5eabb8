/*
 * Puts a list form and its editor over one shared query, together with the schema and seed rows
 * they work on. The list owns the query, its update statements and the buttons, and each button
 * hands the query to the editor's insert, change or delete call. The editor binds its edits to
 * that same query and hangs its own checks on the query's events, so list and editor act on one
 * current row. On commit the editor adds a history row, taking the values from the query after a
 * save and from a copy made beforehand after a delete. A second, smaller editor binds a single
 * edit and installs no handlers.
 */
#include "SampleForms.h"

#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva::test {

// The seed rows are inserted directly, so the list starts with units 1 and 2 while the history
// table starts empty. SIGLA is NOT NULL for a unit but may be null in the history.
const char* const kAmostraSchema =
    "CREATE TABLE ZELVA.AMOSTRA_UNIDADE (\n"
    "    CODIGO     NUMBER(6) NOT NULL PRIMARY KEY,\n"
    "    SIGLA      VARCHAR2(6) NOT NULL,\n"
    "    DESCRICAO  VARCHAR2(40)\n"
    ");\n"
    "CREATE TABLE ZELVA.AMOSTRA_UNIDADE_HIST (\n"
    "    CODIGO  NUMBER(6) NOT NULL,\n"
    "    ACAO    NUMBER(1) NOT NULL,\n"
    "    SIGLA   VARCHAR2(6),\n"
    "    CONSTRAINT PK_AMOSTRA_UNIDADE_HIST PRIMARY KEY (CODIGO, ACAO)\n"
    ");\n"
    "INSERT INTO ZELVA.AMOSTRA_UNIDADE (CODIGO, SIGLA, DESCRICAO) VALUES (1, 'UN', 'Unidade');\n"
    "INSERT INTO ZELVA.AMOSTRA_UNIDADE (CODIGO, SIGLA, DESCRICAO) VALUES (2, 'KG', 'Quilograma');\n";

// Keeps a reference to the caller's query, not a copy: moving its cursor or editing its row
// elsewhere changes what this form shows and what gravaHistorico reads.
TF_Unidade_Detalhe::TF_Unidade_Detalhe(TQuery& unidades, QWidget* parent)
    : TF_DetailGrid2(parent),
      E_Codigo(new TDBEdit(this)),
      E_Sigla(new TDBEdit(this)),
      E_Descricao(new TDBEdit(this)),
      M_Observacao(new QPlainTextEdit(this)),
      B_Copia(new QToolButton(ToolBar1)),
      Q_Historico(QStringLiteral("Data_Base")),
      G_Historico(new TDBGrid(this)),
      DS_Unidade(&unidades),
      m_unidades(unidades)
{
    setObjectName(QStringLiteral("F_Unidade_Detalhe"));
    setWindowTitle(QStringLiteral("Unidade"));
    E_Codigo->setObjectName(QStringLiteral("E_Codigo"));
    E_Sigla->setObjectName(QStringLiteral("E_Sigla"));
    E_Descricao->setObjectName(QStringLiteral("E_Descricao"));
    M_Observacao->setObjectName(QStringLiteral("M_Observacao"));
    B_Copia->setObjectName(QStringLiteral("B_Copia"));
    B_Copia->setText(QStringLiteral("&Copia"));
    ToolBar1->addWidget(B_Copia);
    G_Historico->setObjectName(QStringLiteral("G_Historico"));
    for (TDBEdit* edit : {E_Codigo, E_Sigla, E_Descricao})
        edit->SetDataSource(&DS_Unidade);
    E_Codigo->SetDataField(QStringLiteral("CODIGO"));
    E_Sigla->SetDataField(QStringLiteral("SIGLA"));
    E_Descricao->SetDataField(QStringLiteral("DESCRICAO"));
    E_Sigla->OnExit = [this](QObject* sender) { E_SiglaExit(sender); };
    // The history query is given its text and its grid here but is not opened by this constructor.
    Q_Historico.SQL.Add(QStringLiteral("SELECT CODIGO, ACAO, SIGLA FROM ZELVA.AMOSTRA_UNIDADE_HIST ORDER BY CODIGO, ACAO"));
    G_Historico->SetDataSet(&Q_Historico);
    usaPopupMenu2(G_Historico);
    // The cast is unchecked, so the base form must already have installed a QVBoxLayout. Widgets
    // are appended below whatever the base put there, in the order of the list.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    for (QWidget* w : {static_cast<QWidget*>(E_Codigo), static_cast<QWidget*>(E_Sigla),
                       static_cast<QWidget*>(E_Descricao), static_cast<QWidget*>(M_Observacao),
                       static_cast<QWidget*>(G_Historico)})
        layout->addWidget(w);
    OnCommit = [this](int acao) { gravaHistorico(acao); };
    // A unit needs its abbreviation.
    unidades.BeforePost = [](TQuery& q) {
        if (q.FieldByName(QStringLiteral("SIGLA")).IsNull())
            throw Exception(QStringLiteral("Informe a sigla da unidade."));
    };
    // Deleting unit 2 of the seed rows stores the pair (2, KG) here, which gravaHistorico(1) later
    // writes as the history row (2, 1, KG).
    unidades.BeforeDelete = [this](TQuery& q) {
        m_excluido = {q.FieldByName(QStringLiteral("CODIGO")).Value(), q.FieldByName(QStringLiteral("SIGLA")).Value()};
    };
}

void TF_Unidade_Detalhe::FormShow()
{
    ++showCount;
    // Set ahead of the base FormShow, so that the base already finds the field when it runs.
    FirstTabField = E_Codigo;
    TF_DetailGrid2::FormShow();
}

// The abbreviation is kept in capitals, as one word.
void TF_Unidade_Detalhe::E_SiglaExit(QObject*)
{
    // Counted and recorded before the check, so an exit that is refused still shows up in both
    // members.
    ++siglaExits;
    TField& sigla = m_unidades.FieldByName(QStringLiteral("SIGLA"));
    siglaAtExit = sigla.AsString();
    // The exception leaves before the field is rewritten. Typing "k g" keeps that value in the
    // field, while "kg" leaves siglaAtExit as "kg" and the field as "KG".
    if (sigla.AsString().contains(QLatin1Char(' ')))
        throw Exception(QStringLiteral("A sigla não pode ter espaços."));
    // A null field is left null, so the BeforePost check can still recognise a missing
    // abbreviation.
    if (!sigla.IsNull())
        sigla.SetAsString(sigla.AsString().toUpper());
}

// The history of each save (0) and delete (1), written in the editor's
// transaction. A deleted row is no longer the current one, so its values
// are taken just before it goes.
void TF_Unidade_Detalhe::gravaHistorico(int acao)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("INSERT INTO ZELVA.AMOSTRA_UNIDADE_HIST (CODIGO, ACAO, SIGLA) VALUES (:CODIGO, :ACAO, :SIGLA)"));
    // Only action 1 reads the saved pair; any other value reads the query's current row, which
    // must still be the saved one at this point.
    q.ParamByName(QStringLiteral("CODIGO"))
        .SetValue(acao == 1 ? m_excluido.first : m_unidades.FieldByName(QStringLiteral("CODIGO")).Value());
    q.ParamByName(QStringLiteral("ACAO")).SetAsInteger(acao);
    q.ParamByName(QStringLiteral("SIGLA"))
        .SetValue(acao == 1 ? m_excluido.second : m_unidades.FieldByName(QStringLiteral("SIGLA")).Value());
    q.ExecSQL();
}

TF_Unidade_Detalhe5::TF_Unidade_Detalhe5(TQuery& unidades, QWidget* parent)
    : TF_DetailGrid5(parent), E_Sigla(new TDBEdit(this)), DS_Unidade(&unidades)
{
    setObjectName(QStringLiteral("F_Unidade_Detalhe5"));
    E_Sigla->setObjectName(QStringLiteral("E_Sigla"));
    E_Sigla->SetDataSource(&DS_Unidade);
    E_Sigla->SetDataField(QStringLiteral("SIGLA"));
    layout()->addWidget(E_Sigla);
    // The first field is fixed once at construction here, where the other editor sets it on each
    // FormShow.
    FirstTabField = E_Sigla;
}

TF_Unidade::TF_Unidade(QWidget* parent)
    : TF_Single_Form(parent),
      Q_Unidade(QStringLiteral("Data_Base")),
      Grid(new TDBGrid(this)),
      B_Novo(criaBotao(ToolBar1, "B_Novo", QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"), QSize(67, 26))),
      B_Altera(criaBotao(ToolBar1, "B_Altera", QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"),
                         QSize(67, 26))),
      B_Exclui(criaBotao(ToolBar1, "B_Exclui", QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"),
                         QSize(67, 26))),
      F_Unidade_Detalhe(nullptr)
{
    setObjectName(QStringLiteral("F_Unidade"));
    setWindowTitle(QStringLiteral("Unidades"));
    Q_Unidade.Owner = this;
    Q_Unidade.SQL.Add(QStringLiteral("SELECT CODIGO, SIGLA, DESCRICAO FROM ZELVA.AMOSTRA_UNIDADE"));
    // Both marker lines are plain SQL comments, so the statement runs as it stands. The first
    // marks the spot between FROM and ORDER BY where a WHERE clause would be valid.
    Q_Unidade.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    Q_Unidade.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    Q_Unidade.SQL.Add(QStringLiteral("ORDER BY CODIGO"));
    Q_Unidade.CachedUpdates = true;
    Q_Unidade.UpdateObject = &UPD_Unidade;
    UPD_Unidade.InsertSQL.Add(QStringLiteral(
        "INSERT INTO ZELVA.AMOSTRA_UNIDADE (CODIGO, SIGLA, DESCRICAO) VALUES (:CODIGO, :SIGLA, :DESCRICAO)"));
    // The key itself can be edited, so the row is found by its old value: changing unit 2 to 5
    // sets CODIGO = 5 where CODIGO = 2.
    UPD_Unidade.ModifySQL.Add(QStringLiteral("UPDATE ZELVA.AMOSTRA_UNIDADE SET CODIGO = :CODIGO, SIGLA = :SIGLA, "
                                             "DESCRICAO = :DESCRICAO WHERE CODIGO = :OLD_CODIGO"));
    UPD_Unidade.DeleteSQL.Add(QStringLiteral("DELETE FROM ZELVA.AMOSTRA_UNIDADE WHERE CODIGO = :OLD_CODIGO"));
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetDataSet(&Q_Unidade);
    layout()->addWidget(Grid);
    ConnectHandler(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ConnectHandler(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    ConnectHandler(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    // Created last, because the editor's constructor takes the query and installs its BeforePost
    // and BeforeDelete handlers on it.
    F_Unidade_Detalhe = new TF_Unidade_Detalhe(Q_Unidade, this);
}

void TF_Unidade::FormShow()
{
    TF_Single_Form::FormShow();
    const TDireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    B_Exclui->setEnabled(!NO_Delete);
    // Lacking the update right changes only the caption; the button stays enabled so the row can
    // still be opened.
    B_Altera->setText(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    // Closing first makes each showing of the form run the SELECT again instead of keeping the
    // rows of an earlier one.
    Q_Unidade.Close();
    Q_Unidade.Open();
}

void TF_Unidade::B_NovoClick()
{
    F_Unidade_Detalhe->NovoRegistro(Q_Unidade);
}

void TF_Unidade::B_AlteraClick()
{
    // The same call serves both captions of the button; NO_Update is not consulted here.
    F_Unidade_Detalhe->AlteraRegistro(Q_Unidade);
}

void TF_Unidade::B_ExcluiClick()
{
    F_Unidade_Detalhe->ExcluiRegistro(Q_Unidade);
}

}  // namespace zelva::test
