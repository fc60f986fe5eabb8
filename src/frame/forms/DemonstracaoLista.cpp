/*
 * Puts the bank table on two generations of the list form, with one editor class for both, and
 * registers these and the filter builders as demo screens. DefineSqlBancos gives the queries here
 * the same statements, with edits cached and sent through a TUpdateSQL. A list shows its rows
 * read-only and passes its query to TF_DemonstracaoBanco_Detalhe, whose fields are bound to that
 * same query, so list and editor work on the same current row. Screens that need bank rows without
 * a list take them from BancosDemonstracao, which sets the statements and then opens the query as
 * it is constructed.
 */
#include "frame/forms/DemonstracaoLista.h"

#include <QFormLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/filters/C_FiltroGlobal.h"
#include "frame/filters/C_FiltroGlobal2.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The query keeps the address of atualizacao, so that object must stay alive while changes can
// still be applied. Each statement is cleared before it is filled, so a repeated call replaces the
// text instead of adding to it.
void DefineSqlBancos(TQuery& bancos, TUpdateSQL& atualizacao)
{
    bancos.SQL.Clear();
    bancos.SQL.Add(QStringLiteral("SELECT CODIGO_BANCO, NOME_BANCO, CODIGO_ISPB, LEIAUTE_PAGFOR"));
    bancos.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.BANCO"));
    // The two marker lines are SQL comments, so the statement runs as it stands when nothing is
    // put in their place.
    bancos.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    bancos.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    bancos.SQL.Add(QStringLiteral("ORDER BY CODIGO_BANCO"));
    bancos.CachedUpdates = true;
    bancos.UpdateObject = &atualizacao;
    atualizacao.InsertSQL.Clear();
    atualizacao.InsertSQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB, LEIAUTE_PAGFOR)"));
    atualizacao.InsertSQL.Add(QStringLiteral("VALUES (:CODIGO_BANCO, :NOME_BANCO, :CODIGO_ISPB, :LEIAUTE_PAGFOR)"));
    atualizacao.ModifySQL.Clear();
    atualizacao.ModifySQL.Add(QStringLiteral("UPDATE ZELVA_FIN.BANCO SET CODIGO_BANCO = :CODIGO_BANCO, NOME = :NOME_BANCO,"));
    atualizacao.ModifySQL.Add(QStringLiteral("       CODIGO_ISPB = :CODIGO_ISPB, LEIAUTE_PAGFOR = :LEIAUTE_PAGFOR"));
    // The OLD_ parameter carries the code as it was read. If the user changes a code from 10 to
    // 20, the row is still found by 10 and then set to 20.
    atualizacao.ModifySQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
    atualizacao.DeleteSQL.Clear();
    atualizacao.DeleteSQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
}

// DS_Banco points at the caller's query, so the editor holds no rows of its own, and that query
// must be alive whenever the editor is used.
TF_DemonstracaoBanco_Detalhe::TF_DemonstracaoBanco_Detalhe(TQuery& bancos, QWidget* parent)
    : TF_DetailGrid5(parent), DS_Banco(&bancos), E_Codigo(new TDBEdit(this)), E_Nome(new TDBEdit(this)),
      E_Ispb(new TDBEdit(this))
{
    setObjectName(QStringLiteral("F_Banco_Detalhe"));
    setWindowTitle(QStringLiteral("Banco"));
    // The names must match columns of the SELECT in DefineSqlBancos. LEIAUTE_PAGFOR has no field
    // here, so this editor does not offer it for change.
    const std::pair<TDBEdit*, const char*> edits[] = {
        {E_Codigo, "CODIGO_BANCO"}, {E_Nome, "NOME_BANCO"}, {E_Ispb, "CODIGO_ISPB"}};
    for (const auto& [edit, campo] : edits) {
        edit->SetDataSource(&DS_Banco);
        edit->SetDataField(QString::fromLatin1(campo));
    }
    E_Codigo->setObjectName(QStringLiteral("E_Codigo"));
    E_Nome->setObjectName(QStringLiteral("E_Nome"));
    E_Ispb->setObjectName(QStringLiteral("E_Ispb"));
    auto* campos = new QFormLayout;
    campos->setContentsMargins(8, 8, 8, 8);
    campos->addRow(QStringLiteral("Código"), E_Codigo);
    campos->addRow(QStringLiteral("Nome"), E_Nome);
    campos->addRow(QStringLiteral("ISPB"), E_Ispb);
    // The cast is not checked at run time: it relies on the base form having installed a
    // QVBoxLayout, and another kind of layout here would be undefined behaviour.
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    FirstTabField = E_Codigo;
}

// The base reaches the rows through the MainTable pointer, while the query itself is a member of
// this class. The destructor calls FormDestroy while Q_Banco still exists, since members are
// destroyed only after its body.
TF_DemonstracaoBancos2::TF_DemonstracaoBancos2(QWidget* parent)
    : TF_EntryGrid2(parent), Q_Banco(QStringLiteral("Data_Base")), DBGrid1(new TDBGrid(this)), F_Banco_Detalhe(nullptr)
{
    setObjectName(QStringLiteral("F_DemonstracaoBancos2"));
    setWindowTitle(QStringLiteral("Bancos"));
    Q_Banco.Owner = this;
    DefineSqlBancos(Q_Banco, UPD_Banco);
    MainTable = &Q_Banco;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSet(&Q_Banco);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 60);
    DBGrid1->AddColumn(QStringLiteral("NOME_BANCO"), QStringLiteral("Nome"), 260);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_ISPB"), QStringLiteral("ISPB"), 80);
    DBGrid1->AddColumn(QStringLiteral("LEIAUTE_PAGFOR"), QStringLiteral("Leiaute"), 90);
    DBGrid1->OnHeaderClick = [this](TGridViewColumn& column) { OnCliqueTitulo(column); };
    layout()->addWidget(DBGrid1);
    Grid = DBGrid1;
    B_Print->setEnabled(true);
    // One editor is made here and used by all three button handlers. As a child of the list it is
    // deleted with it.
    F_Banco_Detalhe = new TF_DemonstracaoBanco_Detalhe(Q_Banco, this);
}

void TF_DemonstracaoBancos2::B_NovoClick() { F_Banco_Detalhe->NovoRegistro(Q_Banco); }

void TF_DemonstracaoBancos2::B_AlteraClick()
{
    // The base handler goes first, so if it throws, the editor does not open.
    TF_EntryGrid2::B_AlteraClick();
    // The refresh below has to follow the editor, because only then is there a saved row to read
    // again. It is skipped when the query is empty.
    F_Banco_Detalhe->AlteraRegistro(Q_Banco);
    // What the database keeps (a trigger's or a default's work) shows at once.
    if (!Q_Banco.IsEmpty())
        AtualizaValueFields(QStringLiteral("CODIGO_BANCO"));
}

void TF_DemonstracaoBancos2::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    F_Banco_Detalhe->ExcluiRegistro(Q_Banco, true, mrYes);
}

// Unlike in TF_DemonstracaoBancos2, the query, its update object and its data source come from the
// base, so MainTable is an object here and not a pointer to set.
TF_DemonstracaoBancos5::TF_DemonstracaoBancos5(QWidget* parent)
    : TF_EntryGrid5(parent), cxGrid1DBTableView1(new TcxGridDBTableView(this)), F_Banco_Detalhe(nullptr)
{
    setObjectName(QStringLiteral("F_DemonstracaoBancos5"));
    setWindowTitle(QStringLiteral("Bancos"));
    DefineSqlBancos(MainTable, UPD_MainTable);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(&DS_MainTable);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 60);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("NOME_BANCO"), QStringLiteral("Nome"), 260);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("CODIGO_ISPB"), QStringLiteral("ISPB"), 80);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("LEIAUTE_PAGFOR"), QStringLiteral("Leiaute"), 90);
    // The base handler is given the view as well as the column, so the lambda captures this to
    // reach the view.
    cxGrid1DBTableView1->OnColumnHeaderClick = [this](TcxGridDBColumn& column) {
        CliqueTituloCxGrid(*cxGrid1DBTableView1, column);
    };
    layout()->addWidget(cxGrid1DBTableView1);
    cxGridTV = cxGrid1DBTableView1;
    F_Banco_Detalhe = new TF_DemonstracaoBanco_Detalhe(MainTable, this);
}

void TF_DemonstracaoBancos5::B_NovoClick() { F_Banco_Detalhe->NovoRegistro(MainTable); }

void TF_DemonstracaoBancos5::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    F_Banco_Detalhe->AlteraRegistro(MainTable);
}

void TF_DemonstracaoBancos5::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    F_Banco_Detalhe->ExcluiRegistro(MainTable, true, mrYes);
}

// Each opens on the demo's rows (a screen shown opens them again as it shows).
std::unique_ptr<QDialog> CriaDemonstracaoEntryGrid2()
{
    auto lista = std::make_unique<TF_DemonstracaoBancos2>();
    lista->Q_Banco.Open();
    return lista;
}

std::unique_ptr<QDialog> CriaDemonstracaoEntryGrid5()
{
    auto lista = std::make_unique<TF_DemonstracaoBancos5>();
    lista->MainTable.Open();
    return lista;
}

namespace {

// The demo banks, open, for the screens that stand on a list screen's query.
struct BancosDemonstracao {
    TQuery bancos{QStringLiteral("Data_Base")};
    TUpdateSQL atualizacao;
    BancosDemonstracao()
    {
        DefineSqlBancos(bancos, atualizacao);
        bancos.Open();
    }
};

// The filter builders over the demo banks, as a list screen opens them, with
// a condition already written, so the screen shows what a user works with.
class TF_DemonstracaoFiltro final : public TF_FiltroGlobal {
public:
    // The member m_demo is constructed before this body runs, so its query is already open when
    // Prepara receives it.
    TF_DemonstracaoFiltro()
    {
        MemoWhere->setPlainText(QStringLiteral("NOME_BANCO LIKE '%Banco%'"));
        ListFieldOrderSelect->addItem(QStringLiteral("NOME_BANCO"));
        Prepara(m_demo.bancos);
    }

private:
    BancosDemonstracao m_demo;
};

class TF_DemonstracaoFiltro2 final : public TF_FiltroGlobal2 {
public:
    TF_DemonstracaoFiltro2()
    {
        // Here Prepara comes before the criterion is written, whereas TF_DemonstracaoFiltro fills
        // its controls first and prepares afterwards.
        Prepara(m_demo.bancos);
        // The three values make one criterion row, read as NOME_BANCO contains Banco. The row is
        // only being inserted until Post stores it, so all the fields are set between Append and
        // Post.
        const std::pair<const char*, const char*> criterios[] = {{"CAMPO", "NOME_BANCO"}, {"OPERADOR", "CONTENDO"},
                                                                 {"VALOR1", "Banco"}};
        Q_Criterio.Append();
        for (const auto& [campo, valor] : criterios)
            Q_Criterio.FieldByName(QString::fromLatin1(campo)).SetAsString(QString::fromLatin1(valor));
        Q_Criterio.Post();
    }

private:
    BancosDemonstracao m_demo;
};

// The bank editor on the first demo bank, as the list opens it to alter.
class BancoDemonstracaoAberto final : private BancosDemonstracao, public TF_DemonstracaoBanco_Detalhe {
public:
    // BancosDemonstracao is the first base class, so its query is open before the editor's
    // constructor receives it. As a member it would be constructed only after the editor, too late
    // to be passed on.
    BancoDemonstracaoAberto() : TF_DemonstracaoBanco_Detalhe(bancos) {}
};

}  // namespace

}  // namespace zelva

// The registrations stand outside the namespace, so the factories name zelva:: in full, which also
// reaches the classes of its unnamed namespace. Some names share a factory:
// TF_DemonstracaoBanco_Detalhe and TF_DetailGrid5 both open BancoDemonstracaoAberto.
ZELVA_SCREEN(TF_FiltroGlobal, {.caption = "Filtro", .openedBy = "o botão Filtro das telas de lista (TF_EntryGrid2)"},
             [] { return std::make_unique<zelva::TF_DemonstracaoFiltro>(); })
ZELVA_SCREEN(TF_FiltroGlobal2, {.caption = "Filtro", .openedBy = "o botão Filtro das telas de lista (TF_EntryGrid5)"},
             [] { return std::make_unique<zelva::TF_DemonstracaoFiltro2>(); })
ZELVA_SCREEN(TF_DemonstracaoBancos2, {.caption = "Bancos", .openedBy = "TF_EntryGrid2 sobre os bancos de demonstração"},
             [] { return zelva::CriaDemonstracaoEntryGrid2(); })
ZELVA_SCREEN(TF_DemonstracaoBancos5, {.caption = "Bancos", .openedBy = "TF_EntryGrid5 sobre os bancos de demonstração"},
             [] { return zelva::CriaDemonstracaoEntryGrid5(); })
ZELVA_SCREEN(TF_DemonstracaoBanco_Detalhe, {.caption = "Banco", .openedBy = "Novo e Altera das listas de bancos de demonstração"},
             [] { return std::make_unique<zelva::BancoDemonstracaoAberto>(); })
ZELVA_SCREEN(TF_DetailGrid5, {.caption = "Banco", .openedBy = "os editores de registro da geração mais nova"},
             [] { return std::make_unique<zelva::BancoDemonstracaoAberto>(); })
ZELVA_SCREEN(TF_DemonstracaoFiltro, {.caption = "Filtro", .openedBy = "TF_FiltroGlobal sobre os bancos de demonstração"},
             [] { return std::make_unique<zelva::TF_DemonstracaoFiltro>(); })
ZELVA_SCREEN(TF_DemonstracaoFiltro2, {.caption = "Filtro", .openedBy = "TF_FiltroGlobal2 sobre os bancos de demonstração"},
             [] { return std::make_unique<zelva::TF_DemonstracaoFiltro2>(); })
