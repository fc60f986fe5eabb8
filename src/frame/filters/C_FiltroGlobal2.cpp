/*
 * Lets the user write a filter as rows of connector, field, operator and up to two values, and
 * applies it to a query in place. The rows live in Q_Criterio, a query that starts empty and takes
 * edits through cached updates, while the combos and edits work on its current row. Filtro
 * prepares the lists, shows the dialog, turns the rows into SQL and tries that on QryTeste. Only
 * after the test passes does it change and reopen the caller's query and set OK.
 */
#include "frame/filters/C_FiltroGlobal2.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/filters/FiltroSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva {
namespace {

// These two operator names decide which value edits are open: NULO takes no value and ENTRE takes
// two. They are compared with the text of the operator combo, so they must be spelled as its items
// are.
const QString kNulo = QStringLiteral("NULO");
const QString kRotuloCampo = QStringLiteral("ROTULO_CAMPO");
const QString kEntre = QStringLiteral("ENTRE");

// The value edits tell their form of a click, an entry or a double click.
class CliqueEdit : public QObject {
public:
    // The filter is owned by the object given as parent, here the edit it watches, so it goes away
    // together with it.
    CliqueEdit(QObject* parent, std::function<void()> clique) : QObject(parent), m_clique(std::move(clique)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Focus is watched as well as the mouse, so reaching the edit with the Tab key runs the
        // same check as a click.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::FocusIn: RunGuarded(m_clique); break;
        default: break;
        }
        // The event is passed on and not consumed, so the edit still places its cursor and takes
        // the focus as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_clique;
};

// The cursor shape follows the read-only state, so the user can see that the edit is locked before
// typing in it.
void podeEditar(TDBEdit* edit, bool pode)
{
    edit->SetReadOnly(!pode);
    edit->setCursor(pode ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

}  // namespace

// The select can never return a row, since 1 = 0 is false. It serves to give the dataset its five
// columns, and the rpad lengths set their widths: 2 for the connector, 30 for the field, 15 for
// the operator and 40 for each value. A field name longer than 30 characters would need a wider
// column here.
void DefineTabelaCriterios(TQuery& tabela, TUpdateSQL& atualizacao)
{
    tabela.SQL.Clear();
    for (const char* linha : {"select  rpad(' ',2) conector, ", "           rpad(' ',30) campo,",
                              "           rpad(' ',15) operador,", "           rpad(' ',40) valor1,",
                              "           rpad(' ',40) valor2", "    from dual", "where 1 = 0"})
        tabela.SQL.Add(QString::fromLatin1(linha));
    atualizacao.ModifySQL.Clear();
    // The three statements hold nothing but an SQL comment, since there is no table behind the
    // rows to write to. As their texts say, they are there to permit altering, inserting and
    // deleting.
    atualizacao.ModifySQL.Add(QStringLiteral("/* inserido para permitir alterar */"));
    atualizacao.InsertSQL.Clear();
    atualizacao.InsertSQL.Add(QStringLiteral("/* inserido para permitir inserir */"));
    atualizacao.DeleteSQL.Clear();
    atualizacao.DeleteSQL.Add(QStringLiteral("/* inserido para permitir excluir */"));
    // With cached updates, posted rows are held in the dataset and not written to the database,
    // which is how the criteria stay available while the form lives.
    tabela.CachedUpdates = true;
    tabela.UpdateObject = &atualizacao;
}

// Members are initialised in the order the class declares them, not the order of this list.
// DBCtrlGrid1 is the parent of the combos, edits and grid, so it must be declared before them, and
// Q_Criterio before DS_Criterio.
TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : TForm(parent),
      Q_Criterio(QStringLiteral("Data_base")),
      DS_Criterio(&Q_Criterio),
      DBCtrlGrid1(new QFrame(this)),
      DBComboBox3(new TDBComboBox(DBCtrlGrid1)),
      DBComboBox1(new TDBComboBox(DBCtrlGrid1)),
      DBComboBox2(new TDBComboBox(DBCtrlGrid1)),
      DBEdit1(new TDBEdit(DBCtrlGrid1)),
      DBEdit2(new TDBEdit(DBCtrlGrid1)),
      DBGrid1(new TDBGrid(DBCtrlGrid1)),
      Label1(new QLabel(QStringLiteral("Critério de Seleção"), this)),
      DBNavigator1(new QFrame(this)),
      QryTeste(QStringLiteral("Data_Base"))
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setDesignSize(QSize(640, 360));
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    ToolBar1 = frame.ToolBar1;
    B_OK = criaBotao(ToolBar1, "B_OK", QStringLiteral("&OK"), QString(), QSize(70, 26));
    B_Cancela = criaBotao(ToolBar1, "B_Cancela", QStringLiteral("&Cancela"), QString(), QSize(70, 26));

    DefineTabelaCriterios(Q_Criterio, Upd_Criterio);
    Q_Criterio.Owner = this;
    Q_Criterio.AfterInsert = [this](TQuery& q) { Q_CriterioAfterInsert(q); };
    // The grid shows each row's field by its label; CAMPO keeps its name.
    Q_Criterio.AddCalculatedField(kRotuloCampo, TFieldType::String, 80);
    // The label is worked out from CAMPO and m_campos when the row is calculated, so it is not
    // stored with the criterion, and Prepara must have loaded the fields for it to be found.
    Q_Criterio.OnCalcFields = [this](TQuery& q) {
        q.FieldByName(kRotuloCampo)
            .SetAsString(RotuloFiltro(m_campos, q.FieldByName(QStringLiteral("CAMPO")).AsString()));
    };
    DS_Criterio.Owner = this;

    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    const std::pair<TDBComboBox*, const char*> combos[] = {
        {DBComboBox3, "DBComboBox3"}, {DBComboBox1, "DBComboBox1"}, {DBComboBox2, "DBComboBox2"}};
    for (const auto& [combo, name] : combos) {
        combo->setObjectName(QString::fromLatin1(name));
        combo->SetDataSource(&DS_Criterio);
    }
    DBComboBox3->SetDataField(QStringLiteral("CONECTOR"));
    // The connector is kept as the Portuguese word shown to the user, and Filtro hands it on in
    // that form.
    DBComboBox3->SetItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox3->SetStyle(csDropDownList);
    DBComboBox1->SetDataField(QStringLiteral("CAMPO"));
    DBComboBox1->SetStyle(csDropDownList);
    DBComboBox2->SetDataField(QStringLiteral("OPERADOR"));
    DBComboBox2->SetItems(OperadoresCriterio());
    DBComboBox2->SetStyle(csDropDownList);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(&DS_Criterio);
    DBEdit1->SetDataField(QStringLiteral("VALOR1"));
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->SetDataSource(&DS_Criterio);
    DBEdit2->SetDataField(QStringLiteral("VALOR2"));
    // The click handlers set the lock again as the user enters the edit, so it matches the
    // operator chosen at that moment.
    DBEdit1->installEventFilter(new CliqueEdit(DBEdit1, [this] { DBEdit1Click(); }));
    DBEdit2->installEventFilter(new CliqueEdit(DBEdit2, [this] { DBEdit2Click(); }));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DS_Criterio);
    // The grid only shows the rows and moves between them. Changes are made in the controls above
    // it, so that the operator rules are applied.
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("CONECTOR"), QStringLiteral("E/OU"), 40);
    DBGrid1->AddColumn(kRotuloCampo, QStringLiteral("Campo"), 160);
    DBGrid1->AddColumn(QStringLiteral("OPERADOR"), QStringLiteral("Operador"), 100);
    DBGrid1->AddColumn(QStringLiteral("VALOR1"), QStringLiteral("Valor"), 130);
    DBGrid1->AddColumn(QStringLiteral("VALOR2"), QStringLiteral("Valor"), 130);
    // Eight rows in sight.
    DBGrid1->setMinimumHeight(8 * 22 + 26);

    auto* linha = new QGridLayout(DBCtrlGrid1);
    linha->setContentsMargins(0, 0, 0, 0);
    const char* const titulos[] = {"", "Campo", "Operador", "Valor", ""};
    for (int c = 0; c < 5; ++c)
        linha->addWidget(new QLabel(QString::fromUtf8(titulos[c]), DBCtrlGrid1), 0, c);
    linha->addWidget(DBComboBox3, 1, 0);
    linha->addWidget(DBComboBox1, 1, 1);
    linha->addWidget(DBComboBox2, 1, 2);
    linha->addWidget(DBEdit1, 1, 3);
    linha->addWidget(DBEdit2, 1, 4);
    linha->addWidget(DBGrid1, 2, 0, 1, 5);
    linha->setColumnStretch(1, 3);
    linha->setColumnStretch(3, 2);
    linha->setColumnStretch(4, 2);

    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    NavInsert = new QToolButton(DBNavigator1);
    NavInsert->setObjectName(QStringLiteral("NavInsert"));
    NavInsert->setText(QStringLiteral("+"));
    NavInsert->setToolTip(QStringLiteral("Inserir critério"));
    NavDelete = new QToolButton(DBNavigator1);
    NavDelete->setObjectName(QStringLiteral("NavDelete"));
    NavDelete->setText(QStringLiteral("-"));
    NavDelete->setToolTip(QStringLiteral("Excluir critério"));
    auto* navegador = new QHBoxLayout(DBNavigator1);
    navegador->setContentsMargins(0, 0, 0, 0);
    navegador->addWidget(NavInsert);
    navegador->addWidget(NavDelete);

    auto* topo = new QHBoxLayout;
    topo->addWidget(Label1);
    topo->addStretch(1);
    topo->addWidget(DBNavigator1);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 8);
    corpo->addLayout(topo);
    corpo->addWidget(DBCtrlGrid1, 1);
    // The cast is not checked: it relies on the form's layout being a vertical box, which
    // addLayout with a stretch needs. A different kind of layout in the form would break here.
    static_cast<QVBoxLayout*>(layout())->addLayout(corpo, 1);

    ConnectHandler(B_OK, &QToolButton::clicked, this, [this] { B_OK1Click(); });
    ConnectHandler(B_Cancela, &QToolButton::clicked, this, [this] { B_Cancela1Click(); });
    ConnectHandler(NavInsert, &QToolButton::clicked, this, [this] { NavInsertClick(); });
    ConnectHandler(NavDelete, &QToolButton::clicked, this, [this] { NavDeleteClick(); });
    // The activated signal comes only from a choice by the user. Moving to another row changes the
    // combo without it, so the values of that row are not cleared.
    ConnectHandler(DBComboBox2, &QComboBox::activated, this, [this] { DBComboBox2Change(); });
    // A null field means the change is not about one single field, as when the current row moves.
    // The value edits are then locked or opened to suit the operator now shown.
    DS_Criterio.OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            ajustaValores();
    };
}

void TF_FiltroGlobal2::Prepara(TQuery& MTable)
{
    m_campos = CamposFiltro(MTable);
    QStringList rotulos, nomes;
    for (const TCampoFiltro& campo : m_campos) {
        rotulos << campo.Rotulo;
        nomes << campo.Nome;
    }
    // The two lists run in parallel: item i shows label i and stores name i in CAMPO. They must be
    // filled from the same loop to stay in step.
    DBComboBox1->SetValues(nomes);
    DBComboBox1->SetItems(rotulos);
    // For a query without fields, value(0) gives an empty name, where indexing the list would
    // fail.
    CampoDefault = nomes.value(0);
    // The values are kept by position and without names, so the test and the final query both bind
    // them by index.
    ParametersValues.clear();
    for (int i = 0; i < MTable.ParamCount(); ++i)
        ParametersValues.push_back(MTable.Params(i).Bound());
    m_sql = MTable.SQL;
    // An open criteria query is left as it is, so the rows of an earlier run are still there when
    // the dialog is shown again.
    if (!Q_Criterio.Active())
        Q_Criterio.Open();
    Q_Criterio.First();
}

void TF_FiltroGlobal2::Filtro(TQuery& MTable)
{
    Prepara(MTable);
    // Cleared at the start and set only on the last line, so OK stays false after a cancel, a
    // failed test or an exception.
    OK = false;
    // The destructor empties the kept parameter values on each way out, including the early
    // returns and the aborts.
    const struct Limpa {
        std::vector<db::BindValue>& valores;
        ~Limpa() { valores.clear(); }
    } limpa{ParametersValues};
    if (ShowModal(*this) != mrOk)
        return;

    std::vector<TCriterioFiltro> criterios;
    // The rows are read in dataset order after the dialog has closed. B_OK1Click has posted the
    // last edit by then, so the row being typed is included.
    for (Q_Criterio.First(); !Q_Criterio.Eof(); Q_Criterio.Next())
        criterios.push_back({Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).AsString(),
                             Q_Criterio.FieldByName(QStringLiteral("CAMPO")).AsString(),
                             Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString(),
                             Q_Criterio.FieldByName(QStringLiteral("VALOR1")).AsString(),
                             Q_Criterio.FieldByName(QStringLiteral("VALOR2")).AsString()});
    TSqlCriterios partes = SeparaSqlCriterios(m_sql);
    bool valido = true;
    try {
        // The type of each field is looked up in the caller's query, and a name it does not have
        // gives an empty optional and not an exception.
        AdicionaCriterios(partes.Corpo, criterios, [&MTable](const QString& campo) -> std::optional<db::FieldType> {
            const TField* field = MTable.FindField(campo);
            if (!field)
                return std::nullopt;
            return field->DataType();
        });
    } catch (const EValorFiltro&) {
        // A value that cannot be converted gets its own message and ends the call by an abort. A
        // criterion that is wrong in itself is only marked, and shares the general message below
        // with a failed test.
        MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), mtError, {mbOK});
        Abort();
    } catch (const ECriterioFiltro&) {
        valido = false;
    }
    // The order of the two conditions matters: criteria already found invalid are not sent to the
    // database. MTable is untouched up to here, so returning leaves it open with its old SQL.
    if (!valido || !TestaCriterio(SqlTesteCriterios(partes.Corpo, !criterios.empty()))) {
        MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), mtError, {mbOK});
        return;
    }
    MTable.Close();
    // The criteria were added to the body alone, and the tail is put back after them line by line,
    // so that it still ends the statement.
    TStrings sql = partes.Corpo;
    for (const QString& linha : partes.Cauda.Lines())
        sql.Add(linha);
    MTable.SQL = sql;
    // Setting the SQL comes first, as the parameters belong to the new text. The loop stops at the
    // shorter of the two counts: with 3 parameters and 2 kept values, the third is left as it is.
    for (int i = 0; i < MTable.ParamCount() && i < int(ParametersValues.size()); ++i)
        MTable.Params(i).SetBound(ParametersValues[std::size_t(i)]);
    MTable.Open();
    OK = true;
}

// Answers whether the select can be opened with the kept parameter values. It depends on Prepara
// having filled them, and it works on its own query so that a failure does not disturb the
// caller's.
bool TF_FiltroGlobal2::TestaCriterio(const TStrings& teste)
{
    QryTeste.Close();
    QryTeste.SQL = teste;
    bool abriu = false;
    try {
        for (int i = 0; i < QryTeste.ParamCount() && i < int(ParametersValues.size()); ++i)
            QryTeste.Params(i).SetBound(ParametersValues[std::size_t(i)]);
        QryTeste.Open();
        abriu = true;
    } catch (const EAbort&) {
        // An abort is not a verdict on the criteria, so it goes on to the caller and is not turned
        // into false.
        throw;
    } catch (const std::exception&) {
        // A failed test only leaves the test closed: the message is the caller's.
    }
    QryTeste.Close();
    return abriu;
}

// A new row starts as a usable criterion except for its value: connector E, operator IGUAL and the
// first field of the query. The field is filled in only if the combo has no choice or CAMPO is
// null.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("E"));
    DataSet.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("IGUAL"));
    if (DBComboBox1->currentIndex() < 0 || DataSet.FieldByName(QStringLiteral("CAMPO")).IsNull())
        DataSet.FieldByName(QStringLiteral("CAMPO")).SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change()
{
    const QString operador = DBComboBox2->currentText();
    // A row in plain browsing cannot be written to, so it is put into edit first. A row being
    // edited or inserted already accepts the change.
    if (Q_Criterio.State() == dsBrowse)
        Q_Criterio.Edit();
    Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).SetAsString(operador);
    // Values the new operator does not use are removed, so they cannot reach the SQL. NULO clears
    // both, ENTRE keeps both, and any other operator, such as IGUAL, clears only the second.
    if (operador == kNulo)
        Q_Criterio.FieldByName(QStringLiteral("VALOR1")).Clear();
    if (operador != kEntre)
        Q_Criterio.FieldByName(QStringLiteral("VALOR2")).Clear();
    ajustaValores();
}

// The lock comes from the operator shown in the combo: with NULO both edits are closed, with ENTRE
// both are open, and with any other only the first is.
void TF_FiltroGlobal2::ajustaValores()
{
    const QString operador = DBComboBox2->currentText();
    podeEditar(DBEdit1, operador != kNulo);
    podeEditar(DBEdit2, operador == kEntre);
}

void TF_FiltroGlobal2::DBEdit2Click() { ajustaValores(); }

void TF_FiltroGlobal2::DBEdit1Click() { ajustaValores(); }

void TF_FiltroGlobal2::NavInsertClick()
{
    // Inserting needs an open dataset. The default values are then set by Q_CriterioAfterInsert.
    if (!Q_Criterio.Active())
        Q_Criterio.Open();
    Q_Criterio.Insert();
}

void TF_FiltroGlobal2::NavDeleteClick()
{
    // With no rows, or with the query closed, the button does nothing, so it needs no disabling.
    if (Q_Criterio.Active() && !Q_Criterio.IsEmpty())
        Q_Criterio.Delete();
}

void TF_FiltroGlobal2::B_OK1Click()
{
    // The value being typed reaches its row first.
    SetActiveControl(nullptr);
    // A row still in edit or insert is posted, so that Filtro finds it complete when it walks the
    // rows from the first one.
    if (Q_Criterio.State() == dsEdit || Q_Criterio.State() == dsInsert)
        Q_Criterio.Post();
    // The criteria are not tested here but in Filtro, once the dialog has closed. After an error
    // the user has to open the filter again, and the rows are still there.
    SetModalResult(mrOk);
}

// Filtro returns at once on this result, before it touches the caller's query, and OK stays false.
void TF_FiltroGlobal2::B_Cancela1Click() { SetModalResult(mrCancel); }

}  // namespace zelva

