/*
 * Lists the invoice layouts in a read-only grid and passes new, alter and delete to one detail
 * form. List and detail share MainTable and DS_MainTable, so the detail acts on the row the list
 * stands on. The declaration names datasets, controls and handlers, and the constructor ties those
 * names to members. The end of the code registers both screens, the detail with a list of its own
 * behind it.
 */
#include "logistics/printed/U_LayoutNotaFiscal.h"

#include <QAction>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/forms/FormRules.h"
#include "logistics/printed/U_LayoutNotaFiscalDetalhe.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kLayouts{
    .name = "F_LayoutNotaFiscal",
    .caption = "Layout Nota Fiscal",
    .datasets = {
        {.name = "MainTable",
         .sql = "SELECT L.* FROM ZELVA_FIS.LAYOUT_NOTA_FISCAL L\n"
                "/* Clausula WHERE */\n"
                "/* Clausula ORDER BY */",
         .update = "UPD_MainTable",
         .insertSql = "INSERT INTO ZELVA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO)\n"
                      "VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)",
         .modifySql = "UPDATE ZELVA_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO\n"
                      " WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL",
         .deleteSql = "DELETE FROM ZELVA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL",
         .cachedUpdates = true}},
    .dataSources = {{.name = "DS_MainTable", .dataset = "MainTable"}},
    .controls = {{.name = "cxGrid1DBTableView1", .kind = Kind::TableView, .row = 0, .dataSource = "DS_MainTable",
                  .readOnly = forms::ReadOnlyRule::Always}},
    .columns = {{.grid = "cxGrid1DBTableView1", .field = "ID_LAYOUT_NOTA_FISCAL", .caption = "Código", .width = 70},
                {.grid = "cxGrid1DBTableView1", .field = "DESCRICAO", .caption = "Descrição", .width = 320}},
    .handlers = {{.control = "cxGrid1DBTableView1", .event = Event::DblClick, .handler = "cxGrid1DBTableView1DblClick"},
                 {.control = "MainTable", .event = Event::OnNewRecord, .handler = "MainTableNewRecord"}}};
// clang-format on

}  // namespace

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(QWidget* parent) : TF_EntryGrid5(parent)
{
    // Build comes first: the lines below already use the grid and the table it sets up.
    forms::FormBuilder(kLayouts).Build(
        *this, {ZELVA_MEMBER(MainTable), ZELVA_MEMBER(UPD_MainTable), ZELVA_MEMBER(DS_MainTable),
                ZELVA_MEMBER(cxGrid1DBTableView1), ZELVA_MEMBER(cxGrid1DBTableView1DblClick),
                ZELVA_MEMBER(MainTableNewRecord)});
    cxGridTV = cxGrid1DBTableView1;
    cxGrid1DBTableView1->OnColumnHeaderClick = [this](TcxGridDBColumn& column) {
        CliqueTituloCxGrid(*cxGrid1DBTableView1, column);
    };
    mostraBotao(B_Localiza, false);
    mostraBotao(B_Print, false);
    Imprime1->setVisible(false);
    // The detail keeps a reference to MainTable, not a copy, so moving or editing the row here is
    // seen there at once.
    F_LayoutNotaFiscalDetalhe = new TF_LayoutNotaFiscalDetalhe(MainTable, DS_MainTable, this);
}

void TF_LayoutNotaFiscal::FormShow()
{
    // Closing before opening makes the query run again, so each showing brings fresh rows; the
    // buttons are updated last, when the rows are known.
    TF_EntryGrid5::FormShow();
    MainTable.Close();
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_LayoutNotaFiscal::B_NovoClick() { F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick()
{
    // The base handler runs first, so an exception raised there keeps the detail from opening.
    TF_EntryGrid5::B_AlteraClick();
    F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable, true, mrYes);
}

void TF_LayoutNotaFiscal::cxGrid1DBTableView1DblClick(QObject*)
{
    // The double click follows the button's state: where altering is disabled, it does nothing.
    if (B_Altera->isEnabled())
        B_AlteraClick();
}

void TF_LayoutNotaFiscal::MainTableNewRecord(TQuery& DataSet)
{
    // The key is drawn when the new row starts, not when it is saved, so a cancelled insert can
    // leave a gap in the codes.
    DataSet.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIS.SQ_LAYOUT_NOTA_FISCAL")));
}

}  // namespace zelva

ZELVA_SCREEN(TF_LayoutNotaFiscal,
             {.caption = "Layout Nota Fiscal", .menu = {"Logística", "&Layouts de nota fiscal...", 20}}, [] {
                 auto lista = std::make_unique<zelva::TF_LayoutNotaFiscal>();
                 lista->MainTable.Open();
                 return lista;
             })

namespace zelva {
namespace {

// The list of the demo layouts, on the one chosen, in edit.
struct ListaDemonstracao {
    // An empty registro stays on the first row. Otherwise the trimmed text becomes an integer, "
    // 12 " giving 12; text that is no number gives 0 and is refused as well, unless a layout has
    // code 0.
    explicit ListaDemonstracao(const QString& registro)
    {
        lista.MainTable.Open();
        if (!registro.isEmpty()
            && !lista.MainTable.Locate(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), {registro.trimmed().toInt()}))
            throw Exception(QStringLiteral("\"%1\" não é o código de um layout de nota fiscal.").arg(registro));
        lista.MainTable.Edit();
    }
    TF_LayoutNotaFiscal lista;
};

// The detail as the list opens it to alter a demo layout.
class LayoutDemonstracao final : private ListaDemonstracao, public TF_LayoutNotaFiscalDetalhe {
public:
    // Bases are built in the order they are declared, so lista is open and in edit before the
    // detail binds to its table, and it is destroyed only after the detail. Swapping the bases
    // would hand the detail references to a list not yet built.
    explicit LayoutDemonstracao(const QString& registro)
        : ListaDemonstracao(registro), TF_LayoutNotaFiscalDetalhe(lista.MainTable, lista.DS_MainTable)
    {}
};

}  // namespace
}  // namespace zelva

ZELVA_SCREEN(TF_LayoutNotaFiscalDetalhe,
             {.caption = "Detalhes Layout Nota Fiscal",
              .openedBy = "\"&Novo\" e \"&Altera\" de Layout Nota Fiscal",
              .record = "o código do layout (ID_LAYOUT_NOTA_FISCAL); sem ele, o primeiro"},
             [](const QString& registro) { return std::make_unique<zelva::LayoutDemonstracao>(registro); })
