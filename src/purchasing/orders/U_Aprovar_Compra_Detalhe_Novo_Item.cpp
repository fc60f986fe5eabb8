/*
 * Edits the quantity of the approval screen's current item, working on that screen's own item
 * query and not on a copy. Saving computes the item's total, lets the base form write the row,
 * then reads the order's totals back into the screen's order row. The approval screen must outlive
 * the dialog, with its order and item queries open. The code at the end registers the dialog with
 * a variant that creates an approval screen for itself.
 */
#include "purchasing/orders/U_Aprovar_Compra_Detalhe_Novo_Item.h"

#include <QToolButton>

#include "frame/forms/FormRules.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/orders/U_Aprovar_Compra_Detalhes_Novo.h"

namespace zelva {
namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kItem{
    .name = "F_Aprovar_Compra_Detalhe_Novo_Item",
    .caption = "Detalhes do Item",
    .datasets = {{.name = "Q_Totais",
                  .sql = "SELECT /*PRG#1935*/ VALOR_TOTAL - NVL(FRETE, 0) - NVL(IPI, 0) - NVL(VALOR_ACRESCIMOS, 0)\n"
                         "         + NVL(VALOR_DESCONTOS, 0) SUBTOTAL,\n"
                         "       NVL(FRETE, 0) FRETE, NVL(IPI, 0) IPI, NVL(VALOR_ACRESCIMOS, 0) VALOR_ACRESCIMOS,\n"
                         "       NVL(VALOR_DESCONTOS, 0) VALOR_DESCONTOS, VALOR_TOTAL\n"
                         "  FROM ZELVA_MAT.ORDEM_COMPRA\n"
                         " WHERE ANO_ORDEM_COMPRA = :ano_ordem_compra AND NUMERO_ORDEM_COMPRA = :numero_ordem_compra",
                  .params = "ano_ordem_compra;numero_ordem_compra"}},
    .controls = {
        {.name = "DBText1", .kind = Kind::Text, .row = 0, .dataSource = "DS_Item_Compra", .field = "CODIGO_MATERIAL",
         .caption = "Mateiral"},
        {.name = "DBText2", .kind = Kind::Text, .row = 0, .column = 1, .dataSource = "DS_Item_Compra", .field = "NOME_MATERIAL"},
        {.name = "DBText3", .kind = Kind::Text, .row = 1, .dataSource = "DS_Item_Compra", .field = "VALOR_UNITARIO",
         .caption = "Unitário", .alignRight = true},
        {.name = "DBText4", .kind = Kind::Text, .row = 1, .column = 1, .dataSource = "DS_Item_Compra", .field = "UNIDADE_MEDIDA"},
        {.name = "DBEdit1", .row = 2, .dataSource = "DS_Item_Compra", .field = "QUANTIDADE", .caption = "Quantidade",
         .width = 120},
        {.name = "DBText5", .kind = Kind::Text, .row = 3, .dataSource = "DS_Item_Compra", .field = "VALOR_TOTAL",
         .caption = "Total", .alignRight = true}},
};
// clang-format on

}  // namespace

TF_Aprovar_Compra_Detalhe_Novo_Item::TF_Aprovar_Compra_Detalhe_Novo_Item(TF_Aprovar_Compra_Detalhes_Novo& aprovacao,
                                                                         QWidget* parent)
    : TF_DetailGrid2(parent), m_aprovacao(aprovacao)
{
    // The controls name DS_Item_Compra, which belongs to the approval screen, so it is handed over
    // before Build ties them to it.
    forms::FormBuilder(kItem)
        .Outside("DS_Item_Compra", aprovacao.DS_Item_Compra)
        .Build(*this, {ZELVA_MEMBER(Q_Totais), ZELVA_MEMBER(DBText1), ZELVA_MEMBER(DBText2), ZELVA_MEMBER(DBText3),
                       ZELVA_MEMBER(DBText4), ZELVA_MEMBER(DBEdit1), ZELVA_MEMBER(DBText5)});
    // The dialog changes an existing item, so both ways to start a new one, button and menu entry,
    // are hidden.
    mostraBotao(B_Novo, false);
    Novo1->setVisible(false);
    setDesignSize(QSize(460, 200));
}

void TF_Aprovar_Compra_Detalhe_Novo_Item::FormShow()
{
    // Set before the base's FormShow runs, since the quantity is the one field that can be typed
    // in.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}

void TF_Aprovar_Compra_Detalhe_Novo_Item::B_GravaClick()
{
    TQuery& item = m_aprovacao.Q_Item_Compra;
    // The qualified name runs this very class's version, whatever a derived class overrides.
    TDetailGridForm::ExecutaOnExit();
    // A row already being edited is left in that state, keeping what was typed.
    if (item.State() == dsBrowse)
        item.Edit();
    // Moves the typed text into the field; without it the product below could still use the old
    // quantity.
    DBEdit1->UpdateRecord();
    TField& total = item.FieldByName(QStringLiteral("VALOR_TOTAL"));
    // For example 3 at 2,50 gives 7,500000. The approval screen's BeforePost handler works the
    // total out again from the same two fields when the row is posted.
    total.SetAsDecimal(item.FieldByName(QStringLiteral("QUANTIDADE"))
                           .AsDecimal()
                           .times(item.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal(), 6));
    TF_DetailGrid2::B_GravaClick();
    // Saved: the order's totals as the database now has them, on the
    // screen's row alone (its list is never written back).
    TQuery& ordem = m_aprovacao.Q_Ordem_Compra;
    Q_Totais.Close();
    Q_Totais.ParamByName(QStringLiteral("ano_ordem_compra"))
        .SetValue(ordem.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value());
    Q_Totais.ParamByName(QStringLiteral("numero_ordem_compra"))
        .SetValue(ordem.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value());
    Q_Totais.Open();
    // The order was not found: its row on the screen keeps the figures it had.
    if (Q_Totais.IsEmpty())
        return;
    // The order query uses cached updates, so Post changes the listed row and not the table.
    ordem.Edit();
    // These names must exist in both queries. SUBTOTAL is derived: a total of 110 with 10 of
    // freight, 5 of IPI and 5 of discount gives 110 - 10 - 5 + 5 = 100.
    for (const char* c : {"SUBTOTAL", "FRETE", "IPI", "VALOR_ACRESCIMOS", "VALOR_DESCONTOS", "VALOR_TOTAL"})
        ordem.FieldByName(QString::fromLatin1(c)).SetValue(Q_Totais.FieldByName(QString::fromLatin1(c)).Value());
    ordem.Post();
    Q_Totais.Close();
}

}  // namespace zelva

namespace zelva {
namespace {

// The item dialog on the first item of the first pending order, the
// approval screen it belongs to made for it.
class ItemDemonstracao final : private std::unique_ptr<TF_Aprovar_Compra_Detalhes_Novo>,
                               public TF_Aprovar_Compra_Detalhe_Novo_Item {
public:
    // Base classes are built in the order declared, so the screen held by the unique_ptr exists
    // before the dialog takes a reference to it through **this. Destruction runs the other way
    // round, dialog first.
    ItemDemonstracao()
        : std::unique_ptr<TF_Aprovar_Compra_Detalhes_Novo>(std::make_unique<TF_Aprovar_Compra_Detalhes_Novo>()),
          TF_Aprovar_Compra_Detalhe_Novo_Item(**this)
    {}
};

}  // namespace
}  // namespace zelva

ZELVA_SCREEN(TF_Aprovar_Compra_Detalhe_Novo_Item,
             {.caption = "Detalhes do Item",
              .openedBy = "&Modifica da aprovação de compra (TF_Aprovar_Compra_Detalhes_Novo)"},
             [] { return std::make_unique<zelva::ItemDemonstracao>(); })
