/*
 * Maintains the local postal-code table through a list, a record dialog and a printed report,
 * which all work on the list's single query. The dialog's controls are bound to the list's data
 * source, so they edit its current row, and the query's update statements carry the changes to the
 * table. The list creates the dialog in FormCreate and must delete it before its own query goes.
 * The city's name comes from a join and is for display: the dialog looks it up again when the key
 * changes, and no statement writes it.
 */
#include "entities/registry/U_CepCadastro.h"

#include <memory>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ControlesEntidade.h"
#include "entities/registry/EntidadeRegras.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/forms/LookupButton.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

void defineSql(TQuery& cep, TUpdateSQL& atualizacao)
{
    // The join is wrapped in an outer SELECT so that a condition or ordering placed at the two
    // markers can name the alias CIDADE, which a WHERE beside the join could not.
    cep.SQL.Add(QStringLiteral("SELECT * FROM ("));
    cep.SQL.Add(QStringLiteral("SELECT C.CEP, C.LOGRADOURO, C.CODIGO_CIDADE, CI.DESCRICAO CIDADE"));
    cep.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CEP C, ZELVA_FIN.CIDADE CI"));
    // The outer join keeps a postal code whose city key is empty or unknown; its CIDADE is then
    // null.
    cep.SQL.Add(QStringLiteral(" WHERE CI.ID_CIDADE (+) = C.CODIGO_CIDADE)"));
    cep.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    cep.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    atualizacao.InsertSQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE)"));
    atualizacao.InsertSQL.Add(QStringLiteral("VALUES (:CEP, :LOGRADOURO, :CODIGO_CIDADE)"));
    // The row is found by OLD_CEP, its code before the edit, because CEP itself may be changing.
    // BAIRRO is not in the list, so an edit here leaves the district stored by TF_CEP untouched.
    atualizacao.ModifySQL.Add(QStringLiteral("UPDATE ZELVA_FIN.CEP SET CEP = :CEP, LOGRADOURO = :LOGRADOURO,"));
    atualizacao.ModifySQL.Add(QStringLiteral("       CODIGO_CIDADE = :CODIGO_CIDADE"));
    atualizacao.ModifySQL.Add(QStringLiteral(" WHERE CEP = :OLD_CEP"));
    atualizacao.DeleteSQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.CEP WHERE CEP = :OLD_CEP"));
    cep.CachedUpdates = true;
    cep.UpdateObject = &atualizacao;
}

// Fixed geometry for a heading: top 4 plus height 14 ends at 18, inside the header band of 22. The
// left and width passed must match those given to texto for the column to line up.
void titulo(TQRLabel& label, const QString& caption, int left, int width)
{
    label.Caption = caption;
    label.AutoSize = false;
    label.Left = left;
    label.Top = 4;
    label.Width = width;
    label.Height = 14;
    label.Font = ReportFont(8, true);
}

// Top 1 plus height 14 ends at 15, inside the detail band of 16.
void texto(TQRDBText& text, TQuery& query, const QString& field, int left, int width)
{
    text.DataSet = &query;
    text.DataField = field;
    text.AutoSize = false;
    text.Left = left;
    text.Top = 1;
    text.Width = width;
    text.Height = 14;
}

}  // namespace

// the list

TF_CepCadastro::TF_CepCadastro(QWidget* parent)
    : TF_EntryGrid2(parent), Q_Cep(QStringLiteral("Data_Base")), DS_Cep(&Q_Cep), DBGrid1(new TDBGrid(this))
{
    setObjectName(QStringLiteral("F_CepCadastro"));
    setWindowTitle(QStringLiteral("Cep"));
    Q_Cep.Owner = this;
    defineSql(Q_Cep, Upd_Cep);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DS_Cep);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("CEP"), QStringLiteral("Cep"), 90);
    DBGrid1->AddColumn(QStringLiteral("LOGRADOURO"), QStringLiteral("Logradouro"), 320);
    DBGrid1->AddColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 200);
    DBGrid1->OnHeaderClick = [this](TGridViewColumn& column) { OnCliqueTitulo(column); };
    DBGrid1->OnDblClick = [this] { DBGrid1DblClick(); };
    layout()->addWidget(DBGrid1);
    B_Print->setEnabled(true);
    setDesignSize(QSize(660, 420));
    // Called last because FormCreate builds the dialog, whose controls bind to DS_Cep and so need
    // the query set up.
    FormCreate();
}

TF_CepCadastro::~TF_CepCadastro() { FormDestroy(); }

void TF_CepCadastro::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    MainTable = &Q_Cep;
    // The dialog gets this list twice: as the reference it works on and as its Qt parent.
    F_CepCadastroDetalhe = new TF_CepCadastroDetalhe(*this, this);
}

void TF_CepCadastro::FormShow()
{
    TF_EntryGrid2::FormShow();
    // Closing first forces a fresh read, so codes stored since the last showing, for instance by a
    // look-up in TF_CEP, appear.
    Q_Cep.Close();
    Q_Cep.Open();
}

void TF_CepCadastro::FormDestroy()
{
    TF_EntryGrid2::FormDestroy();
    // Left to its Qt parent, the dialog would be deleted in the base destructor, after Q_Cep and
    // DS_Cep are gone, with its controls still bound to them. Deleting it here, from the list's
    // destructor, keeps that order right.
    delete F_CepCadastroDetalhe;
    F_CepCadastroDetalhe = nullptr;
}

void TF_CepCadastro::B_NovoClick() { F_CepCadastroDetalhe->NovoRegistro(Q_Cep); }

void TF_CepCadastro::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    F_CepCadastroDetalhe->AlteraRegistro(Q_Cep);
}

void TF_CepCadastro::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    F_CepCadastroDetalhe->ExcluiRegistro(Q_Cep);
}

// The base listing prints nothing here (the list names no grid to print);
// the report of the codes follows.
void TF_CepCadastro::B_PrintClick()
{
    Grid = nullptr;
    TF_EntryGrid2::B_PrintClick();
    TF_Relatorio_Cep relatorio(Q_Cep, this);
    relatorio.Preview();
}

// Going through the button makes a double click obey its state: click() does nothing while
// B_Altera is disabled.
void TF_CepCadastro::DBGrid1DblClick() { B_Altera->click(); }

// the record dialog

TF_CepCadastroDetalhe::TF_CepCadastroDetalhe(TF_CepCadastro& lista, QWidget* parent)
    : TF_DetailGrid2(parent),
      Lista(lista),
      DBEdit1(criaCampo<TDBMaskEdit>(this, "DBEdit1", &lista.DS_Cep, "CEP")),
      DBEdit2(criaCampo<TDBEdit>(this, "DBEdit2", &lista.DS_Cep, "LOGRADOURO")),
      DBEdit3(criaCampo<TDBEdit>(this, "DBEdit3", &lista.DS_Cep, "CODIGO_CIDADE")),
      b_cep(new LookupButton(this, "b_cep")),
      DBText1(criaCampo<TDBText>(this, "DBText1", &lista.DS_Cep, "CIDADE"))
{
    setObjectName(QStringLiteral("F_CepCadastroDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Cep"));
    // The mask supplies the hyphen as part of the stored text, matching the form in which TF_CEP
    // writes the CEP column.
    DBEdit1->SetEditMask(MascaraEdicao(QString::fromLatin1(kMascaraCep)));
    DBEdit1->setMaximumWidth(100);
    DBEdit3->setMaximumWidth(80);
    DBEdit3->OnExit = [this](QObject* sender) { DBEdit3Exit(sender); };
    AtalhoPesquisa(DBEdit3, b_cep);
    ConnectHandler(b_cep, &QToolButton::clicked, this, [this] { b_cepClick(); });

    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Cep"), DBEdit1);
    campos->addRow(QStringLiteral("Logradouro"), DBEdit2);
    auto* cidade = new QHBoxLayout;
    cidade->addWidget(DBEdit3);
    cidade->addWidget(b_cep);
    cidade->addWidget(DBText1, 1);
    campos->addRow(QStringLiteral("Cidade"), cidade);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(520, 180));
    FirstTabField = DBEdit1;
    FormCreate();
}

void TF_CepCadastroDetalhe::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}

// Refreshes the joined CIDADE field by hand, since the query would show the new city's name only
// after being reopened. While merely browsing, the name already matches the key and the row is not
// open for writing, so nothing is done.
void TF_CepCadastroDetalhe::DBEdit3Exit(QObject*)
{
    TQuery& cep = Lista.Q_Cep;
    if (cep.State() == dsBrowse)
        return;
    bool numero = false;
    // A key that is not a whole number, including an empty one, skips the database and clears the
    // name; so does a number no city has.
    const qint64 codigo = cep.FieldByName(QStringLiteral("CODIGO_CIDADE")).AsString().trimmed().toLongLong(&numero);
    const QVariant descricao = numero ? PegaValorCampo(QStringLiteral("ZELVA_FIN.CIDADE"), QStringLiteral("DESCRICAO"),
                                                       QStringLiteral("ID_CIDADE"), QString(), codigo)
                                      : QVariant();
    cep.FieldByName(QStringLiteral("CIDADE")).SetAsString(descricao.isNull() ? QString() : descricao.toString());
}

void TF_CepCadastroDetalhe::b_cepClick()
{
    DBEdit3->setFocus();
    const QVariant codigo = PesquisaGlobal2Aberta().Open(
        QStringLiteral("select id_cidade \"Código\", descricao \"Descrição\", uf \"UF\" from zelva_fin.cidade"), 1, 2, 1,
        pgWordSearch);
    // Leaving the search without a choice keeps the present city and does not put the row into
    // edit state.
    if (codigo.isNull() || !codigo.isValid())
        return;
    TQuery& cep = Lista.Q_Cep;
    // Needed both for writing the field and for DBEdit3Exit below, which returns at once while the
    // query is browsing.
    if (cep.State() == dsBrowse)
        cep.Edit();
    cep.FieldByName(QStringLiteral("CODIGO_CIDADE")).SetValue(codigo);
    // Called directly because writing the field from code does not make DBEdit3 lose focus, so its
    // exit handler would not run yet.
    DBEdit3Exit(DBEdit3);
}

// the report

TF_Relatorio_Cep::TF_Relatorio_Cep(TQuery& Q_Cep, QObject* owner)
    : TF_Relatorio_Default(owner), QRBand2(AddBand(rbColumnHeader, 22, QStringLiteral("QRBand2"))),
      QRLabel2(QRBand2.Add<TQRLabel>(QStringLiteral("QRLabel2"))), QRLabel3(QRBand2.Add<TQRLabel>(QStringLiteral("QRLabel3"))),
      QRBand3(AddBand(rbDetail, 16, QStringLiteral("QRBand3"))),
      QRDBText1(QRBand3.Add<TQRDBText>(QStringLiteral("QRDBText1"))),
      QRDBText2(QRBand3.Add<TQRDBText>(QStringLiteral("QRDBText2")))
{
    setObjectName(QStringLiteral("F_Relatorio_Cep"));
    DataSet = &Q_Cep;
    ReportTitle = QStringLiteral("Cep");
    QRLabel1.Caption = ReportTitle;
    // Each heading shares its position with the field below it: 1 and 90 for the code, 101 and 400
    // for the city, leaving a gap of 10 between the columns.
    titulo(QRLabel2, QStringLiteral("Cep"), 1, 90);
    titulo(QRLabel3, QStringLiteral("Cidade"), 101, 400);
    texto(QRDBText1, Q_Cep, QStringLiteral("CEP"), 1, 90);
    texto(QRDBText2, Q_Cep, QStringLiteral("CIDADE"), 101, 400);
}

}  // namespace zelva

ZELVA_SCREEN(TF_CepCadastro, {.caption = "Cep", .openedBy = "o botão \"Cadastrar Cep\" do detalhe da entidade",
                              .menu = {"Cadastros", "&CEP...", 50}}, [] {
    // The constructor does not open the query; FormShow does, so without it the list would come up
    // with no rows.
    auto lista = std::make_unique<zelva::TF_CepCadastro>();
    lista->FormShow();
    return lista;
})

ZELVA_SCREEN(TF_Relatorio_Cep, {.caption = "Visualização - Cep", .openedBy = "o botão \"Imprime\" da lista de CEPs"}, [] {
    // The list must be open and alive while Prepare runs, since the report reads its query. Both
    // are locals that end with this function; the preview is built from Prepare's result.
    zelva::TF_CepCadastro lista;
    lista.FormShow();
    zelva::TF_Relatorio_Cep relatorio(lista.Q_Cep);
    return std::make_unique<zelva::TF_Preview>(relatorio.Prepare());
})

namespace {

// Holds the list in a base class because bases are built in order before any member: listed first,
// it gives the dialog's constructor an existing list to refer to, and it is destroyed after the
// dialog.
struct ListaCepDemonstracao {
    ListaCepDemonstracao() { lista->FormShow(); }
    std::unique_ptr<zelva::TF_CepCadastro> lista = std::make_unique<zelva::TF_CepCadastro>();
};

// The list's first postal code, as "Altera" opens it.
class CepDemonstracao final : private ListaCepDemonstracao, public zelva::TF_CepCadastroDetalhe {
public:
    CepDemonstracao() : TF_CepCadastroDetalhe(*lista)
    {
        // MainTable must be set before it is used to move and edit. Edit precedes FormShow so that
        // the dialog is shown on a row already open for changes.
        MainTable = &lista->Q_Cep;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_CepCadastroDetalhe, {.caption = "Detalhes Cep", .openedBy = "os botões Novo e Altera da lista de CEPs"},
             [] { return std::make_unique<CepDemonstracao>(); })
