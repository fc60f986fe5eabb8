/*
 * Edits the taxes of one returned item on an inbound note, over a dataset that the caller owns.
 * Entering an edit remembers its text; leaving it compares the two and, on a change, copies the
 * row into a plain struct, has the item_devolucao functions compute on it and writes the results
 * back while the row is in edit. The note's header facts are read once per showing and shared by
 * the calculations and checks. FormShow must run before the user works, since it loads those facts
 * and opens or closes edits by tax situation. Saving repeats the checks in full and stops at the
 * first refusal.
 */
#include "purchasing/U_NotasEntradaDetalheItemDevolucao.h"

#include <memory>
#include <vector>

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaCabecalhoRegras.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/NotasEntradaItemIcms.h"
#include "purchasing/NotasEntradaItemSql.h"
#include "purchasing/NotasEntradaItemVerificacoes.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
#define ITEM "DS_Item_Devolucao"
// Declares the screen as data. Control and handler names are strings that must match the
// ZELVA_MEMBER entries in the constructor, and the data source name must match the one given to
// Outside, so a rename has to be made in both places. Some handlers serve several edits:
// QuantidadeExit takes quantity, weight and unit, AliquotasExit takes the IPI and ICMS ST
// percentages, and CFOPExit also runs when the NCM edit is left.
const forms::FormDeclaration kItemDevolucao{
    .name = "F_NotasEntradaDetalheItemDevolucao",
    .caption = "Detalhes Item Entrada - Devolução",
    .controls = {
        {.name = "pnlProduto", .kind = Kind::Panel, .row = 0, .flat = true, .grid = true},
        {.kind = Kind::Label, .parent = "pnlProduto", .row = 0, .column = 0, .caption = "Produto"},
        {.name = "DBEditProduto", .parent = "pnlProduto", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_PRODUTO", .width = 80, .lookup = "b_produto"},
        {.name = "b_produto", .kind = Kind::LookupButton, .parent = "pnlProduto", .row = 0, .column = 2},
        {.name = "DBTextProduto", .kind = Kind::Text, .parent = "pnlProduto", .row = 0, .column = 3,
         .dataSource = ITEM, .field = "DESCRICAO_PRODUTO", .width = 320, .columnSpan = 3},
        {.name = "DBEditQuantidade", .kind = Kind::AmountEdit, .parent = "pnlProduto", .row = 1, .column = 1,
         .dataSource = ITEM, .field = "QUANTIDADE", .caption = "Quantidade", .width = 110},
        {.name = "DBEditValorUnitario", .kind = Kind::AmountEdit, .parent = "pnlProduto", .row = 1, .column = 4,
         .dataSource = ITEM, .field = "VALOR_UNITARIO", .caption = "Valor Unitário", .width = 110},
        {.name = "DBEditPeso", .kind = Kind::AmountEdit, .parent = "pnlProduto", .row = 2, .column = 1,
         .dataSource = ITEM, .field = "PESO", .caption = "Peso", .width = 110},
        {.name = "DBEditUnidade", .parent = "pnlProduto", .row = 2, .column = 4, .dataSource = ITEM,
         .field = "CODIGO_UNIDADE_MEDIDA", .caption = "Unidade", .width = 60},
        {.kind = Kind::Label, .parent = "pnlProduto", .row = 3, .column = 3, .caption = "Valor Total"},
        {.name = "lblValorTotal", .kind = Kind::Label, .parent = "pnlProduto", .row = 3, .column = 4, .width = 110,
         .alignRight = true},
        {.name = "GroupBox1", .kind = Kind::GroupBox, .row = 1, .caption = "Tributação", .grid = true},
        {.kind = Kind::Label, .parent = "GroupBox1", .row = 0, .column = 0, .caption = "CFOP"},
        {.name = "DBEditCFOP", .parent = "GroupBox1", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_NATUREZA_OPERACAO", .width = 70, .lookup = "btn_cfop"},
        {.name = "btn_cfop", .kind = Kind::LookupButton, .parent = "GroupBox1", .row = 0, .column = 2},
        {.name = "DBTextCFOP", .kind = Kind::Text, .parent = "GroupBox1", .row = 0, .column = 3,
         .dataSource = ITEM, .field = "DESCRICAO_NATUREZA_OPERACAO", .width = 300, .columnSpan = 3},
        {.name = "DBEditSeguro", .kind = Kind::AmountEdit, .parent = "GroupBox1", .row = 1, .column = 1,
         .dataSource = ITEM, .field = "VALOR_SEGURO", .caption = "Seguro", .width = 100},
        {.name = "DBEditFrete", .parent = "GroupBox1", .row = 1, .column = 4, .dataSource = ITEM, .field = "VALOR_FRETE",
         .caption = "Frete", .width = 100, .alignRight = true},
        {.name = "DBEditNCM", .parent = "GroupBox1", .row = 2, .column = 1, .dataSource = ITEM, .field = "NCM",
         .caption = "NCM", .width = 100},
        {.name = "PageControl1", .kind = Kind::PageControl, .parent = "GroupBox1", .row = 3, .column = 0,
         .columnSpan = 6},
        {.name = "TabICMS", .kind = Kind::Page, .parent = "PageControl1", .caption = "ICMS", .grid = true},
        {.kind = Kind::Label, .parent = "TabICMS", .row = 0, .column = 0, .caption = "Situação Tributária"},
        {.name = "DBEditSitIcms", .parent = "TabICMS", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "SITUACAO_TRIBUTARIA_ICMS", .width = 60, .lookup = "btn_sit_icms"},
        {.name = "btn_sit_icms", .kind = Kind::LookupButton, .parent = "TabICMS", .row = 0, .column = 2},
        {.name = "DBTextSitIcms", .kind = Kind::Text, .parent = "TabICMS", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_SITUACAO_TRIBUTARIA", .width = 300},
        {.name = "DBEditAliqIcms", .parent = "TabICMS", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_ICMS_NFE", .caption = "Alíquota", .width = 80, .alignRight = true},
        {.name = "DBEditRedIcms", .parent = "TabICMS", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "REDUCAO_BASE_ICMS", .caption = "Redução Base", .width = 80, .alignRight = true},
        {.name = "DBEditBaseIcms", .kind = Kind::AmountEdit, .parent = "TabICMS", .row = 3, .column = 1,
         .dataSource = ITEM, .field = "BASE_CALCULO_ICMS", .caption = "Base Cálculo", .width = 110},
        {.name = "DBEditValorIcms", .kind = Kind::AmountEdit, .parent = "TabICMS", .row = 4, .column = 1,
         .dataSource = ITEM, .field = "VALOR_ICMS_NFE", .caption = "Valor ICMS", .width = 110},
        {.name = "Edt_IcmsDiferido", .parent = "TabICMS", .row = 5, .column = 1, .dataSource = ITEM,
         .field = "ICMS_DIFERIDO", .caption = "ICMS Diferido", .width = 80, .alignRight = true},
        {.name = "TabICMSST", .kind = Kind::Page, .parent = "PageControl1", .caption = "ICMS ST", .grid = true},
        {.name = "DBEditBaseSt", .kind = Kind::AmountEdit, .parent = "TabICMSST", .row = 0, .column = 1,
         .dataSource = ITEM, .field = "BASE_CALCULO_ICMS_ST", .caption = "Base Cálculo", .width = 110},
        {.name = "DBEditRedSt", .parent = "TabICMSST", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_REDUCAO_ICMS_ST", .caption = "Redução", .width = 80, .alignRight = true},
        {.name = "DBEditAliqSt", .parent = "TabICMSST", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_ICMS_ST", .caption = "Alíquota", .width = 80, .alignRight = true},
        {.name = "DBEditValorSt", .kind = Kind::AmountEdit, .parent = "TabICMSST", .row = 3, .column = 1,
         .dataSource = ITEM, .field = "VALOR_ICMS_ST", .caption = "Valor ICMS ST", .width = 110},
        {.name = "TabIPI", .kind = Kind::Page, .parent = "PageControl1", .caption = "IPI", .grid = true},
        {.kind = Kind::Label, .parent = "TabIPI", .row = 0, .column = 0, .caption = "Situação Tributária"},
        {.name = "DBEditSitIpi", .parent = "TabIPI", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "SITUACAO_TRIBUTARIA_IPI", .width = 60, .lookup = "btn_sit_ipi"},
        {.name = "btn_sit_ipi", .kind = Kind::LookupButton, .parent = "TabIPI", .row = 0, .column = 2},
        {.name = "DBTextSitIpi", .kind = Kind::Text, .parent = "TabIPI", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_SITUACAO_IPI", .width = 300},
        {.name = "DBEditAliqIpi", .parent = "TabIPI", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_IPI_NFE", .caption = "Alíquota", .width = 80, .alignRight = true},
        {.name = "DBEditBaseIpi", .kind = Kind::AmountEdit, .parent = "TabIPI", .row = 2, .column = 1,
         .dataSource = ITEM, .field = "BASE_CALCULO_IPI", .caption = "Base Cálculo", .width = 110},
        {.name = "DBEditValorIpi", .kind = Kind::AmountEdit, .parent = "TabIPI", .row = 3, .column = 1,
         .dataSource = ITEM, .field = "VALOR_IPI_NFE", .caption = "Valor IPI", .width = 110},
        {.name = "TabPisCofins", .kind = Kind::Page, .parent = "PageControl1", .caption = "PIS/COFINS", .grid = true},
        {.kind = Kind::Label, .parent = "TabPisCofins", .row = 0, .column = 0, .caption = "Base de Crédito"},
        {.name = "DBEditBaseCredito", .parent = "TabPisCofins", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_BASE_CREDITO", .width = 60, .lookup = "btn_base_credito"},
        {.name = "btn_base_credito", .kind = Kind::LookupButton, .parent = "TabPisCofins", .row = 0, .column = 2},
        {.name = "DBTextBaseCredito", .kind = Kind::Text, .parent = "TabPisCofins", .row = 0, .column = 3,
         .dataSource = ITEM, .field = "DESCRICAO_BASE_CREDITO", .width = 300},
        {.kind = Kind::Label, .parent = "TabPisCofins", .row = 1, .column = 0, .caption = "Tipo de Crédito"},
        {.name = "DBEditTipoCredito", .parent = "TabPisCofins", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_TIPO_CREDITO", .width = 60, .lookup = "btn_tipo_credito"},
        {.name = "btn_tipo_credito", .kind = Kind::LookupButton, .parent = "TabPisCofins", .row = 1, .column = 2},
        {.name = "DBTextTipoCredito", .kind = Kind::Text, .parent = "TabPisCofins", .row = 1, .column = 3,
         .dataSource = ITEM, .field = "DESCRICAO_TIPO_CREDITO", .width = 300},
        {.kind = Kind::Label, .parent = "TabPisCofins", .row = 2, .column = 0, .caption = "Situação Tributária"},
        {.name = "DBEditSitPis", .parent = "TabPisCofins", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "SITUACAO_TRIBUTARIA_PIS", .width = 60, .lookup = "btn_sit_pis"},
        {.name = "btn_sit_pis", .kind = Kind::LookupButton, .parent = "TabPisCofins", .row = 2, .column = 2},
        {.name = "DBTextSitPis", .kind = Kind::Text, .parent = "TabPisCofins", .row = 2, .column = 3,
         .dataSource = ITEM, .field = "DESCRICAO_SITUACAO_PIS", .width = 300},
        {.name = "DBEditBasePis", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 3, .column = 1,
         .dataSource = ITEM, .field = "BASE_CALCULO_PIS", .caption = "Base Cálculo", .width = 110},
        {.name = "DBEditAliqPis", .parent = "TabPisCofins", .row = 4, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_PERCENTUAL_PIS", .caption = "Alíquota PIS", .width = 80, .alignRight = true},
        {.name = "DBEditValorPis", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 4, .column = 4,
         .dataSource = ITEM, .field = "VALOR_PIS_NFE", .caption = "Valor PIS", .width = 110},
        {.name = "DBEditAliqCofins", .parent = "TabPisCofins", .row = 5, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_PERCENTUAL_COFINS", .caption = "Alíquota COFINS", .width = 80, .alignRight = true},
        {.name = "DBEditValorCofins", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 5, .column = 4,
         .dataSource = ITEM, .field = "VALOR_COFINS_NFE", .caption = "Valor COFINS", .width = 110}},
    .handlers = {{.control = "DBEditProduto", .event = Event::Exit, .handler = "ProdutoExit"},
                 {.control = "b_produto", .event = Event::Click, .handler = "b_produtoClick"},
                 {.control = "DBEditQuantidade", .event = Event::Exit, .handler = "QuantidadeExit"},
                 {.control = "DBEditPeso", .event = Event::Exit, .handler = "QuantidadeExit"},
                 {.control = "DBEditUnidade", .event = Event::Exit, .handler = "QuantidadeExit"},
                 {.control = "DBEditValorUnitario", .event = Event::Exit, .handler = "ValorUnitarioExit"},
                 {.control = "DBEditSeguro", .event = Event::Exit, .handler = "FreteSeguroExit"},
                 {.control = "DBEditFrete", .event = Event::Exit, .handler = "FreteSeguroExit"},
                 {.control = "DBEditAliqIcms", .event = Event::Exit, .handler = "AliquotaIcmsExit"},
                 {.control = "DBEditRedIcms", .event = Event::Exit, .handler = "ReducaoIcmsExit"},
                 {.control = "DBEditAliqSt", .event = Event::Exit, .handler = "AliquotasExit"},
                 {.control = "DBEditRedSt", .event = Event::Exit, .handler = "AliquotasExit"},
                 {.control = "DBEditAliqIpi", .event = Event::Exit, .handler = "AliquotasExit"},
                 {.control = "Edt_IcmsDiferido", .event = Event::Exit, .handler = "IcmsDiferidoExit"},
                 {.control = "DBEditSitIcms", .event = Event::Exit, .handler = "SitIcmsExit"},
                 {.control = "DBEditSitIpi", .event = Event::Exit, .handler = "SitIpiExit"},
                 {.control = "DBEditSitPis", .event = Event::Exit, .handler = "SitPisExit"},
                 {.control = "DBEditAliqPis", .event = Event::Exit, .handler = "AliquotaPisExit"},
                 {.control = "DBEditAliqCofins", .event = Event::Exit, .handler = "AliquotaPisExit"},
                 {.control = "DBEditCFOP", .event = Event::Exit, .handler = "CFOPExit"},
                 {.control = "DBEditNCM", .event = Event::Exit, .handler = "CFOPExit"},
                 {.control = "DBEditBaseCredito", .event = Event::Exit, .handler = "BaseCreditoExit"},
                 {.control = "DBEditTipoCredito", .event = Event::Exit, .handler = "TipoCreditoExit"},
                 {.control = "btn_base_credito", .event = Event::Click, .handler = "btn_base_creditoClick"},
                 {.control = "btn_tipo_credito", .event = Event::Click, .handler = "btn_tipo_creditoClick"},
                 {.control = "btn_cfop", .event = Event::Click, .handler = "btn_cfopClick"},
                 {.control = "btn_sit_icms", .event = Event::Click, .handler = "btn_sit_icmsClick"},
                 {.control = "btn_sit_ipi", .event = Event::Click, .handler = "btn_sit_ipiClick"},
                 {.control = "btn_sit_pis", .event = Event::Click, .handler = "btn_sit_pisClick"}},
};
#undef ITEM
// clang-format on

QString textoDe(QWidget* w)
{
    if (auto* linha = qobject_cast<QLineEdit*>(w))
        return linha->text().trimmed();
    // Anything that is not a line edit, a null pointer included, reads as empty. Once such a
    // widget has had focus, mudou therefore sees it as unchanged.
    return {};
}

}  // namespace

// The rows and their data source come from the caller and must outlive the dialog, which keeps
// using them in every handler. Construction neither opens the query nor puts the row in edit; that
// is the caller's part.
TF_NotasEntradaDetalheItemDevolucao::TF_NotasEntradaDetalheItemDevolucao(TQuery& itens, TDataSource& DS_Item_Devolucao,
                                                                         QWidget* parent)
    : TF_DetailGrid5(parent), Q_Item_Devolucao(itens), m_fatosRegras(std::make_unique<FatosRegrasBanco>())
{
    // Build creates the controls and fills the members bound below, so it has to come before the
    // lines that touch a control or the toolbar.
    forms::FormBuilder(kItemDevolucao)
        .Outside("DS_Item_Devolucao", DS_Item_Devolucao)
        .Build(*this, {ZELVA_MEMBER(pnlProduto),
                       ZELVA_MEMBER(DBEditProduto),
                       ZELVA_MEMBER(b_produto),
                       ZELVA_MEMBER(DBTextProduto),
                       ZELVA_MEMBER(DBEditQuantidade),
                       ZELVA_MEMBER(DBEditValorUnitario),
                       ZELVA_MEMBER(DBEditPeso),
                       ZELVA_MEMBER(DBEditUnidade),
                       ZELVA_MEMBER(lblValorTotal),
                       ZELVA_MEMBER(GroupBox1),
                       ZELVA_MEMBER(DBEditCFOP),
                       ZELVA_MEMBER(btn_cfop),
                       ZELVA_MEMBER(DBTextCFOP),
                       ZELVA_MEMBER(DBEditSeguro),
                       ZELVA_MEMBER(DBEditFrete),
                       ZELVA_MEMBER(DBEditNCM),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(TabICMS),
                       ZELVA_MEMBER(TabICMSST),
                       ZELVA_MEMBER(TabIPI),
                       ZELVA_MEMBER(TabPisCofins),
                       ZELVA_MEMBER(DBEditSitIcms),
                       ZELVA_MEMBER(btn_sit_icms),
                       ZELVA_MEMBER(DBTextSitIcms),
                       ZELVA_MEMBER(DBEditAliqIcms),
                       ZELVA_MEMBER(DBEditRedIcms),
                       ZELVA_MEMBER(DBEditBaseIcms),
                       ZELVA_MEMBER(DBEditValorIcms),
                       ZELVA_MEMBER(Edt_IcmsDiferido),
                       ZELVA_MEMBER(DBEditBaseSt),
                       ZELVA_MEMBER(DBEditRedSt),
                       ZELVA_MEMBER(DBEditAliqSt),
                       ZELVA_MEMBER(DBEditValorSt),
                       ZELVA_MEMBER(DBEditSitIpi),
                       ZELVA_MEMBER(btn_sit_ipi),
                       ZELVA_MEMBER(DBTextSitIpi),
                       ZELVA_MEMBER(DBEditAliqIpi),
                       ZELVA_MEMBER(DBEditBaseIpi),
                       ZELVA_MEMBER(DBEditValorIpi),
                       ZELVA_MEMBER(DBEditBaseCredito),
                       ZELVA_MEMBER(btn_base_credito),
                       ZELVA_MEMBER(DBTextBaseCredito),
                       ZELVA_MEMBER(DBEditTipoCredito),
                       ZELVA_MEMBER(btn_tipo_credito),
                       ZELVA_MEMBER(DBTextTipoCredito),
                       ZELVA_MEMBER(DBEditSitPis),
                       ZELVA_MEMBER(btn_sit_pis),
                       ZELVA_MEMBER(DBTextSitPis),
                       ZELVA_MEMBER(DBEditBasePis),
                       ZELVA_MEMBER(DBEditAliqPis),
                       ZELVA_MEMBER(DBEditValorPis),
                       ZELVA_MEMBER(DBEditAliqCofins),
                       ZELVA_MEMBER(DBEditValorCofins),
                       ZELVA_MEMBER(QuantidadeExit),
                       ZELVA_MEMBER(ValorUnitarioExit),
                       ZELVA_MEMBER(FreteSeguroExit),
                       ZELVA_MEMBER(AliquotaIcmsExit),
                       ZELVA_MEMBER(ReducaoIcmsExit),
                       ZELVA_MEMBER(AliquotasExit),
                       ZELVA_MEMBER(IcmsDiferidoExit),
                       ZELVA_MEMBER(SitIcmsExit),
                       ZELVA_MEMBER(SitIpiExit),
                       ZELVA_MEMBER(SitPisExit),
                       ZELVA_MEMBER(AliquotaPisExit),
                       ZELVA_MEMBER(CFOPExit),
                       ZELVA_MEMBER(btn_cfopClick),
                       ZELVA_MEMBER(btn_sit_icmsClick),
                       ZELVA_MEMBER(btn_sit_ipiClick),
                       ZELVA_MEMBER(btn_sit_pisClick),
                       ZELVA_MEMBER(ProdutoExit),
                       ZELVA_MEMBER(b_produtoClick),
                       ZELVA_MEMBER(BaseCreditoExit),
                       ZELVA_MEMBER(TipoCreditoExit),
                       ZELVA_MEMBER(btn_base_creditoClick),
                       ZELVA_MEMBER(btn_tipo_creditoClick)});
    // The items are the return's: the return makes and deletes them.
    NO_Insert = true;
    // A widget placed on a QToolBar is shown and hidden through the action that wraps it, so the
    // loop looks for the action that holds B_Novo. Hiding the button itself would not be enough.
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == B_Novo)
            acao->setVisible(false);
    // The menu offers the same insertion as the toolbar button, so it is hidden as well.
    Novo1->setVisible(false);
    // The edits whose text is remembered on entry, so that leaving them
    // unchanged recomputes nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{
             DBEditQuantidade, DBEditPeso, DBEditUnidade, DBEditSeguro, DBEditFrete, DBEditAliqIcms, DBEditRedIcms,
             DBEditAliqSt, DBEditRedSt, DBEditAliqIpi, DBEditSitIcms, DBEditSitIpi, DBEditCFOP})
        w->installEventFilter(this);
    // The unit takes part in the total but is not open to change here.
    DBEditUnidade->setEnabled(false);
    FormataItensDevolucao(Q_Item_Devolucao);
    setDesignSize(QSize(680, 600));
    // Runs last, when the controls exist and the dataset's display formats are set.
    FormCreate();
}

// Defined here, where the type held by m_fatosRegras is complete, because unique_ptr needs the
// full type to delete it.
TF_NotasEntradaDetalheItemDevolucao::~TF_NotasEntradaDetalheItemDevolucao() = default;

// Takes a snapshot of an edit's text as it gains focus, for the exit handlers to compare with. A
// later entry overwrites the earlier snapshot, so the comparison covers the latest visit to the
// edit.
bool TF_NotasEntradaDetalheItemDevolucao::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            m_lembrado[w] = textoDe(w);
            // The CFOP has its own copy because CFOPExit uses it to tell a new code, which
            // replaces the credit codes, from an unchanged one, which keeps them.
            if (w == DBEditCFOP)
                m_cfopOld = textoDe(w);
        }
    // The event goes on to the base class, so watching the focus does not swallow it.
    return TF_DetailGrid5::eventFilter(watched, event);
}

TField& TF_NotasEntradaDetalheItemDevolucao::campo(const char* nome) const
{
    return Q_Item_Devolucao.FieldByName(QString::fromLatin1(nome));
}

bool TF_NotasEntradaDetalheItemDevolucao::editando() const { return editandoItem(Q_Item_Devolucao); }

// Compares the trimmed text now with the text at focus. An edit that never had focus counts as
// changed, so a handler called directly for it still computes; where that is unwanted, as in
// SitIpiExit, the caller also tests m_lembrado.
bool TF_NotasEntradaDetalheItemDevolucao::mudou(QWidget* edit) const
{
    const auto lembrado = m_lembrado.find(edit);
    return lembrado == m_lembrado.end() || lembrado->second != textoDe(edit);
}

// Turns the three situation codes on the row into the kinds and flags that the calculation works
// with. It queries the database at each call, so a code changed a moment ago is already taken into
// account.
item_devolucao::Situacoes TF_NotasEntradaDetalheItemDevolucao::situacoes() const
{
    item_devolucao::Situacoes s;
    const std::vector<QVariant> icms = PegaLinhaConsulta(
        QStringLiteral("SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(CODIGO_TIPO_REDUCAO, 0),"
                       "       NVL(SUBSTITUICAO_TRIBUTARIA, 0), NVL(DIFERIMENTO, 0)"
                       "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
        {{QStringLiteral("CODIGO"), campo("SITUACAO_TRIBUTARIA_ICMS").AsString().trimmed()}});
    // An unknown or blank code returns no row, and the ICMS part then keeps the defaults of the
    // struct.
    if (!icms.empty()) {
        s.tipoIcms = icms[0].toInt();
        // A reduction is any type other than 0, whereas substitution and deferral must be exactly
        // 1. A row with reduction 2 and deferral 2 therefore gives a reduction and no deferral.
        s.icmsComReducao = icms[1].toInt() != 0;
        s.substituicao = icms[2].toInt() == 1;
        s.diferimento = icms[3].toInt() == 1;
    }
    // A code that is not in the table gives a null value, which toInt turns into type 0. The
    // PIS/COFINS lookup below behaves the same way.
    s.tipoIpi =
        PegaValorCampo(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
                       QStringLiteral("CODIGO_SITUACAO_IPI"), {}, campo("SITUACAO_TRIBUTARIA_IPI").AsString().trimmed())
            .toInt();
    s.tipoPis = PegaValorCampo(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"),
                               QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
                               {}, campo("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed())
                    .toInt();
    return s;
}

// Copies the row into a struct so that the calculation never touches the dataset. Values typed or
// written before this call are included, which is why handlers update the row first and calculate
// afterwards. A new calculated column needs a line here and, if its result is to be kept, one in
// gravaItem.
item_devolucao::Item TF_NotasEntradaDetalheItemDevolucao::leItem() const
{
    const auto n = [this](const char* nome) { return numeroOuZero(campo(nome)); };
    item_devolucao::Item i;
    i.unidade = campo("CODIGO_UNIDADE_MEDIDA").AsString().trimmed();
    i.quantidade = n("QUANTIDADE");
    i.peso = n("PESO");
    i.valorUnitario = n("VALOR_UNITARIO");
    i.valorTotal = n("VALOR_TOTAL");
    i.valorSeguro = n("VALOR_SEGURO");
    i.valorFrete = n("VALOR_FRETE");
    // The yes/no columns count as set only when they hold 1; null, 0 and other numbers read as no.
    i.vendaOrgaoPublico = campo("VENDA_ORGAO_PUBLICO").AsInteger() == 1;
    i.descontoPromocional = n("DESCONTO_PROMOCIONAL");
    i.descontoConcedido = n("DESCONTO_CONCEDIDO");
    i.valorUnitarioPauta = n("VALOR_UNITARIO_PAUTA");
    i.margemLucro = n("MARGEM_LUCRO");
    i.anulacaoProporcional = n("ANULACAO_PROPORCIONAL");
    i.dataEmissao = DiaDoCampo(campo("DATA_EMISSAO"));
    i.agregarIpiIcms = campo("AGREGAR_IPI_ICMS").AsInteger() == 1;
    i.modalidadeIcms = campo("MODALIDADE_ICMS").AsInteger();
    i.codigoTipoTributacaoIcms = campo("CODIGO_TIPO_TRIBUTACAO_ICMS").AsInteger();
    i.substituicaoTributaria = campo("SUBSTITUICAO_TRIBUTARIA").AsInteger();
    i.aliquotaIcms = n("ALIQUOTA_ICMS_NFE");
    i.reducaoBaseIcms = n("REDUCAO_BASE_ICMS");
    i.baseCalculoIcms = n("BASE_CALCULO_ICMS");
    i.valorIcms = n("VALOR_ICMS_NFE");
    i.icmsDiferido = n("ICMS_DIFERIDO");
    i.baseCalculoIcmsSt = n("BASE_CALCULO_ICMS_ST");
    i.aliquotaIcmsSt = n("ALIQUOTA_ICMS_ST");
    i.aliquotaReducaoIcmsSt = n("ALIQUOTA_REDUCAO_ICMS_ST");
    i.valorIcmsSt = n("VALOR_ICMS_ST");
    i.aliquotaIpi = n("ALIQUOTA_IPI_NFE");
    i.baseCalculoIpi = n("BASE_CALCULO_IPI");
    i.valorIpi = n("VALOR_IPI_NFE");
    i.aliquotaPis = n("ALIQUOTA_PERCENTUAL_PIS");
    i.aliquotaCofins = n("ALIQUOTA_PERCENTUAL_COFINS");
    i.baseCalculoPis = n("BASE_CALCULO_PIS");
    i.baseCalculoCofins = n("BASE_CALCULO_COFINS");
    i.valorPis = n("VALOR_PIS_NFE");
    i.valorCofins = n("VALOR_COFINS_NFE");
    i.baseIcmsIsentasOutras = n("BASE_ICMS_ISENTAS_OUTRAS");
    i.baseReducao = n("BASE_REDUCAO");
    i.aliquotaDescontoIcmsIsento = n("ALIQUOTA_DESCONTO_ICMS_ISENTO");
    i.valorDescontoIcmsIsento = n("VALOR_DESCONTO_ICMS_ISENTO");
    return i;
}

// Writes the results back to the row, without posting it. Inputs such as unit, quantity, weight,
// unit price, insurance and freight are left out, so a calculation cannot overwrite what was
// entered.
void TF_NotasEntradaDetalheItemDevolucao::gravaItem(const item_devolucao::Item& i)
{
    // Assigning to a field needs a row in edit. Returning here lets the same calculation run on a
    // row that is merely being viewed, with its results dropped.
    if (!editando())
        return;
    // Decimals travel as text so that their digits are not rounded through a binary floating point
    // number.
    const auto p = [this](const char* nome, const Decimal& v) { campo(nome).SetValue(v.toString()); };
    p("VALOR_TOTAL", i.valorTotal);
    p("ALIQUOTA_ICMS_NFE", i.aliquotaIcms);
    p("REDUCAO_BASE_ICMS", i.reducaoBaseIcms);
    p("BASE_CALCULO_ICMS", i.baseCalculoIcms);
    p("VALOR_ICMS_NFE", i.valorIcms);
    p("ICMS_DIFERIDO", i.icmsDiferido);
    p("BASE_CALCULO_ICMS_ST", i.baseCalculoIcmsSt);
    p("ALIQUOTA_ICMS_ST", i.aliquotaIcmsSt);
    p("ALIQUOTA_REDUCAO_ICMS_ST", i.aliquotaReducaoIcmsSt);
    p("VALOR_ICMS_ST", i.valorIcmsSt);
    p("ALIQUOTA_IPI_NFE", i.aliquotaIpi);
    p("BASE_CALCULO_IPI", i.baseCalculoIpi);
    p("VALOR_IPI_NFE", i.valorIpi);
    p("ALIQUOTA_PERCENTUAL_PIS", i.aliquotaPis);
    p("ALIQUOTA_PERCENTUAL_COFINS", i.aliquotaCofins);
    p("BASE_CALCULO_PIS", i.baseCalculoPis);
    p("BASE_CALCULO_COFINS", i.baseCalculoPis);
    p("VALOR_PIS_NFE", i.valorPis);
    p("VALOR_COFINS_NFE", i.valorCofins);
    p("BASE_ICMS_ISENTAS_OUTRAS", i.baseIcmsIsentasOutras);
    p("BASE_REDUCAO", i.baseReducao);
    p("VALOR_DESCONTO_ICMS_ISENTO", i.valorDescontoIcmsIsento);
    campo("MODALIDADE_ICMS").SetValue(i.modalidadeIcms);
    campo("CODIGO_TIPO_TRIBUTACAO_ICMS").SetValue(i.codigoTipoTributacaoIcms);
    campo("SUBSTITUICAO_TRIBUTARIA").SetValue(i.substituicaoTributaria);
}

// Reads the note's header facts on first use and keeps them, because one calculation asks for them
// several times. A note that is not found leaves default facts in place, so callers always get a
// valid reference. FormShow empties the cache.
const NotaDevolucao& TF_NotasEntradaDetalheItemDevolucao::nota()
{
    if (!m_nota)
        m_nota = LeNotaDevolucao(campo("SEQUENCIAL_NOTA_ENTRADA").Value()).value_or(NotaDevolucao{});
    return *m_nota;
}

// The rule functions take the CFOP as a double, so the conversion is kept in one place.
double TF_NotasEntradaDetalheItemDevolucao::cfop() const
{
    return numeroOuZero(campo("CODIGO_NATUREZA_OPERACAO")).toDouble();
}

// Prepares the screen for the current row: colours, closed edits, header facts, total, and then
// the situation checks. The order matters, since the ICMS check reads the header facts and the
// checks may move the user to another page.
void TF_NotasEntradaDetalheItemDevolucao::FormShow()
{
    TF_DetailGrid5::FormShow();
    PageControl1->setCurrentWidget(TabICMS);
    // The authorisation changes the background colour of these three edits and nothing else in
    // this method.
    const bool autorizado = cabecalho_nota::UsuarioAutorizadoAlterarNotas();
    for (AmountEdit* e : {DBEditQuantidade, DBEditPeso, DBEditValorUnitario})
        pinta(e, autorizado ? CorCampo::Janela : CorCampo::Menu);
    // These are closed whatever the user's authorisation, as the product, its amounts and its
    // price are not changed here.
    for (QWidget* w :
         std::initializer_list<QWidget*>{DBEditProduto, b_produto, DBEditQuantidade, DBEditPeso, DBEditValorUnitario})
        HabilitaEdicaoCampo(w, false);
    // A dialog shown again must not work with the header facts of its previous showing, so the
    // cache is emptied and filled at once.
    m_nota.reset();
    (void)nota();
    // This label is not bound to a field, so it is set by hand here and again after each
    // calculation.
    lblValorTotal->setText(FormatNumberMask(numeroOuZero(campo("VALOR_TOTAL")), QStringLiteral(",0.00")));
    HabilitaCamposPorSituacao();
    // A situation the checks refuse was told and its page shown; the dialog
    // stays open on it.
    try {
        // The exit handlers double as opening checks. On a first showing no edit has been
        // remembered yet, so they check and fill in descriptions without recalculating the stored
        // taxes. An abort in one of them skips those after it: a blank IPI situation, for
        // instance, leaves PIS/COFINS unchecked until the item is saved.
        SitIcmsExit(DBEditSitIcms);
        SitIpiExit(DBEditSitIpi);
        SitPisExit(DBEditSitPis);
    } catch (const EAbort&) {
    }
}

// Returns which of the observation types 3 and 4 exist for the note's company and the item's CFOP;
// the result may be empty, hold one of them or both. A product with no classification found reads
// as not exempt, so its rules are still looked up.
std::vector<int> TF_NotasEntradaDetalheItemDevolucao::regrasPisCofins()
{
    // The CFOP's rules reach only a final consumer, or a product whose fiscal
    // classification is not exempt of PIS/COFINS.
    const bool isento =
        PegaValorConsulta(QStringLiteral("SELECT NVL(C.ISENCAO_PIS_COFINS, 0) FROM ZELVA_VEN.PRODUTO P,"
                                         " ZELVA_FIS.CLASSIFICACAO_FISCAL C"
                                         " WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO"
                                         "   AND C.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"),
                          {{QStringLiteral("PRODUTO"), campo("SEQUENCIAL_PRODUTO").Value()}})
            .toInt()
        != 0;
    std::vector<int> regras;
    // Both conditions are needed to skip the rules: a final consumer is looked up even for an
    // exempt product, and a non-exempt product even for other customers.
    if (!nota().consumidorFinal && isento)
        return regras;
    for (const int tipo : {3, 4})
        if (TF_NotasEntradaDetalheItem::ExisteObservacaoImposto(nota().empresa.toDouble(), cfop(), tipo))
            regras.push_back(tipo);
    return regras;
}

// The single path by which tax amounts are recalculated: header facts, row and situations go in,
// and the results return to the row and the label. The groups passed by the caller limit the work,
// so a change of ICMS or IPI can leave PIS and COFINS alone.
void TF_NotasEntradaDetalheItemDevolucao::CalculaImpostosItem(item_devolucao::Grupos grupos)
{
    const NotaDevolucao& n = nota();
    // Only the header facts the calculation needs are handed over, as plain values, so it does not
    // depend on the note's dataset.
    const item_devolucao::Nota regrasNota{.ramoAtividade = n.ramoAtividade,
                                          .dataEmissao = n.dataEmissao,
                                          .validadeSuframa = n.validadeSuframa,
                                          .beneficioPisCofins = n.beneficioPisCofins,
                                          .deduzIcmsPis = n.deduzIcmsPis,
                                          .deduzIcmsCofins = n.deduzIcmsCofins};
    item_devolucao::Item item = leItem();
    // The call changes item in place. Situations and rules are read at this moment, from the codes
    // now on the row.
    item_devolucao::CalculaImpostosItem(item, situacoes(), regrasNota, grupos, regrasPisCofins());
    gravaItem(item);
    // The label shows the calculated total even when the row is not in edit and gravaItem has
    // written nothing.
    lblValorTotal->setText(FormatNumberMask(item.valorTotal, QStringLiteral(",0.00")));
}

// Refreshes the total alone, without touching the taxes. QuantidadeExit runs it before
// recalculating, because leItem takes the total from the row.
void TF_NotasEntradaDetalheItemDevolucao::Valor_Total()
{
    const Decimal total =
        item_devolucao::ValorTotal(campo("CODIGO_UNIDADE_MEDIDA").AsString(), numeroOuZero(campo("QUANTIDADE")),
                                   numeroOuZero(campo("PESO")), numeroOuZero(campo("VALOR_UNITARIO")));
    if (editando())
        campo("VALOR_TOTAL").SetValue(total.toString());
    lblValorTotal->setText(FormatNumberMask(total, QStringLiteral(",0.00")));
}

// Opens and closes the tax edits according to the situation codes and rates on the row. It is more
// than a display step: the item goes through the rule function and is written back, so it can
// change the row.
void TF_NotasEntradaDetalheItemDevolucao::HabilitaCamposPorSituacao()
{
    item_devolucao::Item item = leItem();
    const item_devolucao::Situacoes s = situacoes();
    const item_devolucao::Campos campos = item_devolucao::HabilitaCamposPorSituacao(item, s, true);
    // Written back at once, so that a calculation following this method reads the adjusted item
    // and not the earlier one.
    gravaItem(item);
    // Deferral depends on the situation's own flag, so its edit is handled apart from those
    // governed by campos.
    HabilitaCampoDiferimento(campo("SITUACAO_TRIBUTARIA_ICMS").AsString().trimmed(), Edt_IcmsDiferido,
                             s.diferimento ? 1 : 0);
    libera(DBEditRedIcms, campos.reducaoIcms);
    libera(DBEditBaseIcms, campos.baseIcms);
    // The four ICMS ST edits open and close together, since one flag governs them.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditBaseSt, DBEditRedSt, DBEditAliqSt, DBEditValorSt})
        libera(w, campos.icmsSt);
}

void TF_NotasEntradaDetalheItemDevolucao::QuantidadeExit(QObject* Sender)
{
    // The total is refreshed even if the text did not change; the taxes, which need several
    // queries, wait for a real change. Going from 10 to 12 does both, while leaving 10 as it was
    // refreshes just the total.
    Valor_Total();
    if (mudou(qobject_cast<QWidget*>(Sender)))
        CalculaImpostosItem({});
}

void TF_NotasEntradaDetalheItemDevolucao::ValorUnitarioExit(QObject*) { Valor_Total(); }

void TF_NotasEntradaDetalheItemDevolucao::FreteSeguroExit(QObject* Sender)
{
    // Freight and insurance are not among the inputs of Valor_Total, so there is no total to
    // refresh before the taxes are recalculated.
    if (mudou(qobject_cast<QWidget*>(Sender)))
        CalculaImpostosItem({});
}

// Tells whether a percentage really changed, by comparing the remembered text with the number now
// in the field. Without this, mere reformatting of the text on leaving the edit would look like a
// change and start a recalculation.
bool TF_NotasEntradaDetalheItemDevolucao::mudouNumero(QWidget* edit, const char* nome) const
{
    // Compared as numbers: "12", "12,00" and an empty edit over 0 are one.
    const auto lembrado = m_lembrado.find(edit);
    // The remembered text is read with points as thousands separators and a comma for decimals:
    // "1.234,50" loses its point, becomes "1234.50" and is then parsed. Text that cannot be parsed
    // counts as 0. The string is copied first because remove and replace alter it in place.
    return lembrado == m_lembrado.end()
           || numeroOuZero(campo(nome))
                  != Decimal::parse(QString(lembrado->second).remove(u'.').replace(u',', u'.'))
                         .value_or(Decimal::fromInteger(0));
}

void TF_NotasEntradaDetalheItemDevolucao::AliquotaIcmsExit(QObject*)
{
    if (!mudouNumero(DBEditAliqIcms, "ALIQUOTA_ICMS_NFE"))
        return;
    // This comes before the calculation because it may adjust the item on the row, and the
    // calculation then starts from that state.
    HabilitaCamposPorSituacao();
    CalculaImpostosItem({.pis = false, .cofins = false});
}

void TF_NotasEntradaDetalheItemDevolucao::ReducaoIcmsExit(QObject*)
{
    // The reduction does not decide which edits are open, so the calculation runs directly.
    if (mudouNumero(DBEditRedIcms, "REDUCAO_BASE_ICMS"))
        CalculaImpostosItem({.pis = false, .cofins = false});
}

void TF_NotasEntradaDetalheItemDevolucao::AliquotasExit(QObject* Sender)
{
    // The IPI and ICMS ST percentages are compared as text, so retyping 12 as 12,00 counts as a
    // change here, unlike in the ICMS edits.
    if (mudou(qobject_cast<QWidget*>(Sender)))
        CalculaImpostosItem({.pis = false, .cofins = false});
}

void TF_NotasEntradaDetalheItemDevolucao::IcmsDiferidoExit(QObject*)
{
    // There is no test for a change: this edit is not among those the event filter watches, so no
    // earlier text exists to compare with.
    HabilitaCamposPorSituacao();
    CalculaImpostosItem({.pis = false, .cofins = false});
}

// Returns whether the rules accept the ICMS situation together with its rate and amount. Leaving
// the edit passes false and saving passes true, so the same method serves both the light and the
// full check.
bool TF_NotasEntradaDetalheItemDevolucao::validaIcms(bool validar)
{
    AvisosTela avisos;
    // The rules object is built for this call around local notices and edit wrappers, and must not
    // outlive them. What lasts between calls is m_fatosRegras, the rules' source of facts.
    RegrasNotasEntrada regras(*m_fatosRegras, avisos);
    CampoEdit aliquota(DBEditAliqIcms);
    CampoEdit valor(DBEditValorIcms);
    return regras.ValidaSituacaoIcms(campo("SITUACAO_TRIBUTARIA_ICMS").AsString().trimmed(), validar, aliquota,
                                     nota().notaTransferenciaIcms, valor, nullptr, QString(),
                                     nota().possuiRegimeEspecial);
}

// The IPI counterpart of validaIcms. It needs nothing from the note's header, so it does not
// depend on nota() being loaded.
bool TF_NotasEntradaDetalheItemDevolucao::validaIpi(bool validar)
{
    AvisosTela avisos;
    RegrasNotasEntrada regras(*m_fatosRegras, avisos);
    CampoEdit aliquota(DBEditAliqIpi);
    CampoEdit valor(DBEditValorIpi);
    return regras.ValidaSituacaoIpi(campo("SITUACAO_TRIBUTARIA_IPI").AsString().trimmed(), validar, aliquota, valor,
                                    nullptr);
}

// One situation code covers both contributions, so PIS and COFINS are checked together and a
// single refusal stands for either.
bool TF_NotasEntradaDetalheItemDevolucao::validaPisCofins(bool validar)
{
    AvisosTela avisos;
    RegrasNotasEntrada regras(*m_fatosRegras, avisos);
    CampoEdit aliquotaPis(DBEditAliqPis);
    CampoEdit valorPis(DBEditValorPis);
    CampoEdit aliquotaCofins(DBEditAliqCofins);
    CampoEdit valorCofins(DBEditValorCofins);
    return regras.ValidaSituacaoPisCofins(campo("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed(), validar, aliquotaPis,
                                          valorPis, aliquotaCofins, valorCofins, nullptr, nullptr);
}

// Checks the ICMS situation, fills in its description and recalculates if the code was replaced.
// Besides leaving the edit, it is called by FormShow, CFOPExit and the lookup button, so it reads
// the code from the row and not from the sender.
void TF_NotasEntradaDetalheItemDevolucao::SitIcmsExit(QObject*)
{
    const QString codigo = campo("SITUACAO_TRIBUTARIA_ICMS").AsString().trimmed();
    // A blank code is reported but does not abort. Callers that chain the three situation checks
    // therefore go on to IPI, whereas a code the rules refuse stops the chain.
    if (codigo.isEmpty()) {
        MessageDlg(QStringLiteral("Informe uma situação tributária válida"), mtError, {mbOK});
        FocaControle(DBEditSitIcms);
        return;
    }
    if (!validaIcms(false)) {
        // The page has to be in front before the focus is set, since a control on a hidden page
        // cannot take it.
        PageControl1->setCurrentWidget(TabICMS);
        FocaControle(DBEditSitIcms);
        // Abort raises the silent EAbort. It stops the caller as well, and FormShow catches it so
        // that the dialog stays open.
        Abort();
    }
    if (editando())
        campo("DESCRICAO_SITUACAO_TRIBUTARIA")
            .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), {}, codigo));
    const auto lembrado = m_lembrado.find(DBEditSitIcms);
    // The taxes are recalculated only when one code replaces another. A remembered "00" that is
    // now "20" does so, while filling a blank edit for the first time keeps the amounts already on
    // the row.
    if (lembrado != m_lembrado.end() && !lembrado->second.isEmpty() && lembrado->second != codigo) {
        HabilitaCamposPorSituacao();
        CalculaImpostosItem({.pis = false, .cofins = false});
    }
}

// Follows the ICMS check with two differences: a blank code aborts, and going from blank to a code
// does recalculate.
void TF_NotasEntradaDetalheItemDevolucao::SitIpiExit(QObject*)
{
    const QString codigo = campo("SITUACAO_TRIBUTARIA_IPI").AsString().trimmed();
    // A blank code stops here without a message, after clearing the description so that the text
    // of the former code does not stay beside an empty edit.
    if (codigo.isEmpty()) {
        if (editando())
            campo("DESCRICAO_SITUACAO_IPI").Clear();
        Abort();
    }
    if (!validaIpi(false)) {
        PageControl1->setCurrentWidget(TabIPI);
        FocaControle(DBEditSitIpi);
        Abort();
    }
    const QVariant descricao =
        PegaValorCampo(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                       QStringLiteral("CODIGO_SITUACAO_IPI"), {}, codigo);
    // The rules accepted the code but the table has no description for it. The user is told and
    // sent back to the edit, and the return leaves the description and the taxes as they were.
    if (descricao.isNull()) {
        MessageDlg(QStringLiteral("Informe uma situação tributária válida"), mtError, {mbOK});
        FocaControle(DBEditSitIpi);
        return;
    }
    if (editando())
        campo("DESCRICAO_SITUACAO_IPI").SetValue(descricao);
    // mudou alone would be true for an edit that never had focus, as when FormShow calls this. The
    // count test limits the recalculation to an edit the user has actually entered.
    if (mudou(DBEditSitIpi) && m_lembrado.count(DBEditSitIpi)) {
        HabilitaCamposPorSituacao();
        CalculaImpostosItem({.pis = false, .cofins = false});
    }
}

// Checks the PIS/COFINS situation and fills in what depends on it. It does not recalculate
// amounts; it only refreshes which edits are open.
void TF_NotasEntradaDetalheItemDevolucao::SitPisExit(QObject*)
{
    const QString codigo = campo("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed();
    if (codigo.isEmpty()) {
        if (editando())
            campo("DESCRICAO_SITUACAO_PIS").Clear();
        Abort();
    }
    if (!validaPisCofins(false)) {
        PageControl1->setCurrentWidget(TabPisCofins);
        FocaControle(DBEditSitPis);
        Abort();
    }
    if (editando()) {
        // The screen has one situation edit for both contributions, so the COFINS column is kept
        // equal to the PIS one here.
        campo("SITUACAO_TRIBUTARIA_COFINS").SetValue(codigo);
        // The description is limited to OPERACAO 'E', the same restriction the lookup button
        // applies. A code outside it gives a null description.
        campo("DESCRICAO_SITUACAO_PIS")
            .SetValue(PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                                       " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO"
                                                       "   AND OPERACAO = 'E'"),
                                        {{QStringLiteral("CODIGO"), codigo}}));
    }
    HabilitaCamposPorSituacao();
}

void TF_NotasEntradaDetalheItemDevolucao::AliquotaPisExit(QObject*) { HabilitaCamposPorSituacao(); }

namespace {

QVariant descricaoCredito(const char* tabela, const QVariant& codigo)
{
    // No code means no description, and the query is spared. Both credit tables use the same
    // column names, so the table name is all that differs between the callers.
    if (codigo.isNull())
        return {};
    return PegaValorCampo(QString::fromLatin1(tabela), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_CREDITO"),
                          {}, codigo.toString());
}

}  // namespace

// Checks the CFOP, derives the description and the two credit codes from it, and then repeats the
// three situation checks. The order runs from the cheapest refusal to the most specific, and any
// refusal leaves the later steps undone.
void TF_NotasEntradaDetalheItemDevolucao::CFOPExit(QObject*)
{
    const QString codigo = campo("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
    // A blank CFOP or a row not in edit skips the CFOP part, yet the situation checks at the end
    // still run.
    if (!codigo.isEmpty() && editando()) {
        AvisosTela avisos;
        RegrasNotasEntrada regras(*m_fatosRegras, avisos);
        if (!regras.ValidaCfopEntrada(cfop())) {
            FocaControle(DBEditCFOP);
            // The old description is cleared before aborting so that it does not stay beside a
            // code that was refused.
            campo("DESCRICAO_NATUREZA_OPERACAO").Clear();
            Abort();
        }
        const std::vector<QVariant> natureza =
            PegaLinhaConsulta(QStringLiteral("SELECT TIPO_NATUREZA, NOME FROM ZELVA_MAT.NATUREZA_OPERACAO"
                                             " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP"),
                              {{QStringLiteral("CFOP"), codigo}});
        // Recusa does not return, which is what makes reading natureza[0] and natureza[1] below
        // valid.
        if (natureza.empty())
            Recusa(QStringLiteral("CFOP inexistente !"), mtError, DBEditCFOP);
        // Freight notes are exempt from the match between the CFOP's type and the two states;
        // btn_cfopClick drops its filter for the same notes.
        if (!nota().frete) {
            const QString recusa = RecusaTipoNaturezaCfop(nota().ufEmpresa, nota().ufCliente, natureza[0].toString());
            if (!recusa.isEmpty())
                Recusa(recusa, mtError, DBEditCFOP);
        }
        campo("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza[1]);
        // Selecting from DUAL always gives one row, and MIN over no rows gives null, so a missing
        // setup shows up as a null column and not as an empty result. Where several codes are set
        // up for the CFOP, the lowest is proposed.
        const std::vector<QVariant> credito =
            PegaLinhaConsulta(QStringLiteral("SELECT (SELECT MIN(CODIGO_BASE_CREDITO) FROM ZELVA_FIS.BASE_CREDITO_CFOP"
                                             "         WHERE CODIGO_NATUREZA_OPERACAO = :CFOP),"
                                             "       (SELECT MIN(CODIGO_TIPO_CREDITO) FROM ZELVA_FIS.TIPO_CREDITO_CFOP"
                                             "         WHERE CODIGO_NATUREZA_OPERACAO = :CFOP) FROM DUAL"),
                              {{QStringLiteral("CFOP"), codigo}});
        // Both codes are required. The four fields are cleared first, so that the credit data of a
        // former CFOP cannot remain on the row after the refusal.
        if (credito.empty() || credito[0].isNull() || credito[1].isNull()) {
            for (const char* c :
                 {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
                campo(c).Clear();
            Recusa(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de "
                                  "Natureza de Operação, para o CFOP ")
                   + codigo + QStringLiteral("! Por favor, verifique!"));
        }
        // A new CFOP replaces the credit codes; an unchanged one fills only those that are null.
        // If bases 1 and 2 are set up and the user has picked 2, leaving the same CFOP again keeps
        // 2 instead of going back to the lowest.
        const bool outro = codigo != m_cfopOld;
        if (outro || campo("CODIGO_BASE_CREDITO").IsNull()) {
            campo("CODIGO_BASE_CREDITO").SetValue(credito[0]);
            campo("DESCRICAO_BASE_CREDITO").SetValue(descricaoCredito("ZELVA_FIS.BASE_CREDITO_PIS_COFINS", credito[0]));
        }
        if (outro || campo("CODIGO_TIPO_CREDITO").IsNull()) {
            campo("CODIGO_TIPO_CREDITO").SetValue(credito[1]);
            campo("DESCRICAO_TIPO_CREDITO").SetValue(descricaoCredito("ZELVA_FIS.TIPO_CREDITO_PIS_COFINS", credito[1]));
        }
    }
    // Each of these can abort, so a refused ICMS situation means that IPI and PIS/COFINS are not
    // looked at in this pass.
    SitIcmsExit(DBEditSitIcms);
    SitIpiExit(DBEditSitIpi);
    SitPisExit(DBEditSitPis);
}

// Accepts a blank base while the user is still editing; VerificaItem is what insists on a valid
// one, as it runs the same rule without this exception.
void TF_NotasEntradaDetalheItemDevolucao::BaseCreditoExit(QObject*)
{
    if (campo("CODIGO_BASE_CREDITO").AsString().trimmed().isEmpty())
        return;
    AvisosTela avisos;
    RegrasNotasEntrada regras(*m_fatosRegras, avisos);
    // The wrapper hands the rule the description text on the screen, so the rule can work with
    // that label without knowing the control.
    RotuloTexto rotulo(DBTextBaseCredito);
    if (!regras.ValidaBaseCreditoCfop(rotulo, cfop(), numeroOuZero(campo("CODIGO_BASE_CREDITO")).toDouble())) {
        FocaControle(DBEditBaseCredito);
        Abort();
    }
}

void TF_NotasEntradaDetalheItemDevolucao::TipoCreditoExit(QObject*)
{
    // Blank is accepted here too, but the description is cleared so that it does not outlive its
    // code.
    if (campo("CODIGO_TIPO_CREDITO").AsString().trimmed().isEmpty()) {
        if (editando())
            campo("DESCRICAO_TIPO_CREDITO").Clear();
        return;
    }
    AvisosTela avisos;
    RegrasNotasEntrada regras(*m_fatosRegras, avisos);
    RotuloTexto rotulo(DBTextTipoCredito);
    if (!regras.ValidaTipoCreditoCfop(rotulo, cfop(), numeroOuZero(campo("CODIGO_TIPO_CREDITO")).toDouble())) {
        FocaControle(DBEditTipoCredito);
        Abort();
    }
}

// Resolves the typed product code into its internal sequence, description and CODIGO_ALMOXARIFADO.
void TF_NotasEntradaDetalheItemDevolucao::ProdutoExit(QObject*)
{
    const QString codigo = campo("CODIGO_PRODUTO").AsString().trimmed();
    // A code of 0 is treated like a blank one. Rows not in edit are left alone because the lines
    // below write to them.
    if (codigo.isEmpty() || codigo == u"0" || !editando())
        return;
    const std::vector<QVariant> produto = PegaLinhaConsulta(
        QStringLiteral("SELECT SEQUENCIAL_PRODUTO, NVL(DESCRICAO_FATURAMENTO, DESCRICAO), CODIGO_ALMOXARIFADO"
                       "  FROM ZELVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO"),
        {{QStringLiteral("CODIGO"), codigo}});
    if (produto.empty()) {
        // Clearing the code before refusing keeps an unknown product from staying on the row.
        campo("CODIGO_PRODUTO").Clear();
        Recusa(QStringLiteral("Produto inexistente !"), mtError, DBEditProduto);
    }
    // The three fields are set together because they must describe the same product;
    // regrasPisCofins later finds the fiscal classification through this sequence.
    campo("SEQUENCIAL_PRODUTO").SetValue(produto[0]);
    campo("DESCRICAO_PRODUTO").SetValue(produto[1]);
    campo("CODIGO_ALMOXARIFADO").SetValue(produto[2]);
}

// Runs a word search and puts the choice on the row. It does not validate: each caller runs the
// edit's exit handler afterwards, which also fills in the description.
void TF_NotasEntradaDetalheItemDevolucao::escolhe(QWidget* edit, const QString& sql, const char* nome)
{
    // Moving the focus first lets the event filter remember the old text before the choice
    // replaces it. The exit handler called later depends on that to see a change.
    FocaControle(edit);
    const QVariant escolhido = PesquisaPorPalavra(sql, 1);
    // A null result means nothing was chosen, and the field keeps its value. The caller's exit
    // handler still runs and checks the code that was already there.
    if (escolhido.isNull() || !editando())
        return;
    campo(nome).SetValue(escolhido);
}

// Works like escolhe, but the list depends on the item's CFOP, which is bound as a parameter, so
// the CFOP has to be on the row before a credit code can be picked.
void TF_NotasEntradaDetalheItemDevolucao::escolheCredito(QWidget* edit, const QString& sql, const char* nome)
{
    FocaControle(edit);
    const QVariant escolhido = PesquisaGlobal5ComValores(sql, {{QStringLiteral("CFOP"), cfop()}}, 1, 2, 1);
    if (escolhido.isNull() || !editando())
        return;
    campo(nome).SetValue(escolhido);
}

void TF_NotasEntradaDetalheItemDevolucao::b_produtoClick()
{
    // The handler tests the button's state itself, so a disabled lookup does nothing however the
    // handler is reached.
    if (!b_produto->isEnabled())
        return;
    escolhe(DBEditProduto,
            QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Código\" FROM ZELVA_VEN.PRODUTO"
                           " WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%' ORDER BY DESCRICAO"),
            "CODIGO_PRODUTO");
    // Completes the choice: without it the row would hold the new code beside the sequence and
    // description of the former product.
    ProdutoExit(DBEditProduto);
}

void TF_NotasEntradaDetalheItemDevolucao::btn_cfopClick()
{
    // Outside a freight note only the CFOPs of the counterpart's place: same
    // state, other state or abroad.
    QString tipos;
    if (!nota().frete) {
        // Abroad is tested first, so a customer in EX gives EI whatever the company's state.
        // Otherwise SP with SP gives DE and SP with RJ gives FE. The value joined to the SQL is
        // one of these three constants, not user text.
        const char* tipo = nota().ufCliente == u"EX" ? "EI" : nota().ufEmpresa == nota().ufCliente ? "DE" : "FE";
        tipos = QStringLiteral(" AND TIPO_NATUREZA = '") + QLatin1String(tipo) + QStringLiteral("'");
    }
    escolhe(DBEditCFOP,
            QStringLiteral("SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\""
                           " FROM ZELVA_MAT.NATUREZA_OPERACAO WHERE UPPER(NOME) LIKE '%' || UPPER(:WordSearch) || '%'")
                + tipos + QStringLiteral(" ORDER BY NOME"),
            "CODIGO_NATUREZA_OPERACAO");
    // Applies the same checks as a typed CFOP and brings in the credit codes that belong to the
    // choice.
    CFOPExit(DBEditCFOP);
}

void TF_NotasEntradaDetalheItemDevolucao::btn_sit_icmsClick()
{
    escolhe(DBEditSitIcms,
            QStringLiteral(
                "SELECT CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\""
                " FROM ZELVA_FIS.SITUACAO_TRIBUTARIA WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY DESCRICAO"),
            "SITUACAO_TRIBUTARIA_ICMS");
    // The choice is treated as if typed, so a code differing from the remembered one recalculates
    // the taxes.
    SitIcmsExit(DBEditSitIcms);
}

void TF_NotasEntradaDetalheItemDevolucao::btn_sit_ipiClick()
{
    // The list is limited to OPERACAO 'E', so situations of other operations cannot be picked
    // here.
    escolhe(DBEditSitIpi,
            QStringLiteral("SELECT CODIGO_SITUACAO_IPI \"Código\", DESCRICAO \"Descrição\""
                           " FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'E'"
                           "   AND UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%' ORDER BY DESCRICAO"),
            "SITUACAO_TRIBUTARIA_IPI");
    SitIpiExit(DBEditSitIpi);
}

void TF_NotasEntradaDetalheItemDevolucao::btn_sit_pisClick()
{
    escolhe(DBEditSitPis,
            QStringLiteral("SELECT CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO \"Descrição\""
                           " FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E'"
                           "   AND UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                           " ORDER BY CODIGO_SITUACAO_PIS_COFINS"),
            "SITUACAO_TRIBUTARIA_PIS");
    // Besides the description, this copies the chosen code to the COFINS situation.
    SitPisExit(DBEditSitPis);
}

void TF_NotasEntradaDetalheItemDevolucao::btn_base_creditoClick()
{
    // The join through BASE_CREDITO_CFOP offers only the bases set up for the item's CFOP. A CFOP
    // without setup gives an empty list.
    escolheCredito(DBEditBaseCredito,
                   QStringLiteral("SELECT B.CODIGO_CREDITO \"Código\", B.DESCRICAO \"Descrição\"\n"
                                  "  FROM ZELVA_FIS.BASE_CREDITO_PIS_COFINS B, ZELVA_FIS.BASE_CREDITO_CFOP C\n"
                                  " WHERE C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO"
                                  "   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
                                  " ORDER BY B.CODIGO_CREDITO"),
                   "CODIGO_BASE_CREDITO");
    BaseCreditoExit(DBEditBaseCredito);
}

void TF_NotasEntradaDetalheItemDevolucao::btn_tipo_creditoClick()
{
    // As with the base, the types offered are those tied to the CFOP, here through
    // TIPO_CREDITO_CFOP.
    escolheCredito(DBEditTipoCredito,
                   QStringLiteral("SELECT T.CODIGO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
                                  "  FROM ZELVA_FIS.TIPO_CREDITO_PIS_COFINS T, ZELVA_FIS.TIPO_CREDITO_CFOP C\n"
                                  " WHERE C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO"
                                  "   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
                                  " ORDER BY T.CODIGO_CREDITO"),
                   "CODIGO_TIPO_CREDITO");
    TipoCreditoExit(DBEditTipoCredito);
}

// The full check before saving. It repeats the rules applied while editing, since the user may
// never have entered an edit or may have left one blank, and it stops at the first refusal by
// aborting. Unlike the exit handlers, it checks the CFOP and the credit codes even when they are
// blank.
void TF_NotasEntradaDetalheItemDevolucao::VerificaItem()
{
    AvisosTela avisos;
    RegrasNotasEntrada regras(*m_fatosRegras, avisos);
    if (!regras.ValidaCfopEntrada(cfop())) {
        FocaControle(DBEditCFOP);
        Abort();
    }
    const TField& diferido = campo("ICMS_DIFERIDO");
    // A null deferral is passed as no value and not as zero, so the rule can tell an edit left
    // blank from a 0 that was typed.
    if (const std::optional<QString> recusa = cabecalho_nota::RecusaIcmsDiferido(
            diferido.IsNull() ? std::nullopt : std::optional<Decimal>(diferido.AsDecimal()))) {
        MostraRecusaItem({*recusa, CaixaRecusaItem::AtencaoErro, QStringLiteral("Atenção"), CampoItemNota::Nenhum});
        FocaControle(Edt_IcmsDiferido);
        Abort();
    }
    RotuloTexto base(DBTextBaseCredito);
    RotuloTexto tipo(DBTextTipoCredito);
    // The type is checked only if the base passed, so the user gets one refusal at a time. Both
    // edits are on the PIS/COFINS page, which is why either failure brings it forward.
    if (!regras.ValidaBaseCreditoCfop(base, cfop(), numeroOuZero(campo("CODIGO_BASE_CREDITO")).toDouble())
        || !regras.ValidaTipoCreditoCfop(tipo, cfop(), numeroOuZero(campo("CODIGO_TIPO_CREDITO")).toDouble())) {
        PageControl1->setCurrentWidget(TabPisCofins);
        Abort();
    }
    // With true the situations get the full check that leaving the edits does not ask for. The
    // tests run in the order ICMS, IPI, PIS/COFINS, and the first failure ends them.
    if (!validaIcms(true) || !validaIpi(true) || !validaPisCofins(true))
        Abort();
    // The sequence is looked up again from the product code as saved, so the two cannot disagree
    // even if ProdutoExit did not run.
    if (editando())
        campo("SEQUENCIAL_PRODUTO")
            .SetValue(PegaValorCampo(QStringLiteral("ZELVA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                     QStringLiteral("CODIGO_PRODUTO"), {}, campo("CODIGO_PRODUTO").AsString()));
    // An item without an NCM is accepted; one that is filled in must pass the rule.
    if (!campo("NCM").IsNull())
        if (const std::optional<QString> recusa = cabecalho_nota::RecusaNcm(campo("NCM").AsString()))
            Recusa(*recusa, mtError, DBEditNCM);
}

void TF_NotasEntradaDetalheItemDevolucao::gravaAtual()
{
    // A refusal leaves this call by an exception, so Grava is reached only with an item that
    // passed.
    VerificaItem();
    Grava();
}

// Opens the whole note that contains the given returned item and then moves to that item, so the
// dataset holds its sibling items too. An identifier that is not found gives a null note and no
// rows; the caller has to test for that.
void AbreItemDevolucao(TQuery& itens, TUpdateSQL& gravacao, const QVariant& id)
{
    // The query is closed before its text is replaced, and the parameter is set only once the new
    // text has defined it.
    itens.Close();
    itens.SQL.SetText(QString::fromLatin1(kSqlItensDevolucao));
    itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM"),
                                 QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("ID_DEVOLUCAO_CLIENTE_ITEM"),
                                 QString(), id));
    gravacao.ModifySQL.SetText(QString::fromLatin1(kUpdItensDevolucao));
    // The query keeps just the address of the update object, so the caller must keep gravacao
    // alive for as long as changes may be written.
    itens.UpdateObject = &gravacao;
    // With cached updates a post stays in memory until the updates are applied, and it is then
    // written through the modify statement set above.
    itens.CachedUpdates = true;
    itens.Open();
    (void)itens.Locate(QStringLiteral("ID_DEVOLUCAO_CLIENTE_ITEM"), {id});
}

namespace {

// The host alone opens the dialog on one returned item, as the header
// editor would: the row in edit.
class ItemDevolucaoFonte {
protected:
    // An empty record falls back to the demonstration item. Text that is not a number converts to
    // 0, and if no item has that number the exception below reports the record as it was given.
    explicit ItemDevolucaoFonte(const QString& registro)
    {
        AbreItemDevolucao(m_itens, m_grava, registro.isEmpty() ? 8901 : registro.toLongLong());
        if (m_itens.IsEmpty())
            throw Exception(QStringLiteral("Item de devolução ") + registro + QStringLiteral(" não encontrado"));
        // The source is connected after the emptiness test, so the dialog's controls are never
        // bound to a query without rows.
        m_fonte.SetDataSet(&m_itens);
    }
    // Declared before m_fonte, which points to it, and therefore destroyed after it.
    TQuery m_itens;
    TUpdateSQL m_grava;
    TDataSource m_fonte;
};

// The order of the bases matters. Bases are constructed in the order listed, so the query is open
// before the dialog receives it, and it is destroyed only after the dialog is gone. As plain
// members the datasets would not exist yet when the dialog's constructor ran.
class ItemDevolucaoDemonstracao final : private ItemDevolucaoFonte, public TF_NotasEntradaDetalheItemDevolucao {
public:
    explicit ItemDevolucaoDemonstracao(const QString& registro)
        : ItemDevolucaoFonte(registro), TF_NotasEntradaDetalheItemDevolucao(m_itens, m_fonte)
    {
        MainTable = &m_itens;
        // Edit comes before FormShow so that the opening checks find the row in edit and can fill
        // in the descriptions; otherwise each write would be skipped.
        m_itens.Edit();
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

// Opened by the header editor's "Modifica" of a return note's items on its
// own list (F_NotasEntradaDetalhe); the host alone opens it on a demo item.
ZELVA_SCREEN(TF_NotasEntradaDetalheItemDevolucao,
             {.caption = "Detalhes Item Entrada - Devolução",
              .openedBy = "Modifica dos itens de devolução da nota de entrada (TF_NotasEntradaDetalhe)",
              .record = "o ID_DEVOLUCAO_CLIENTE_ITEM do item; sem ele, o item 8901 da demonstração"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 // The editor's list is used only when no record was asked for and an editor is
                 // open. A given record always takes the demonstration path, even with an editor
                 // present.
                 if (registro.isEmpty() && zelva::F_NotasEntradaDetalhe) {
                     zelva::TF_NotasEntradaDetalhe& editor = *zelva::F_NotasEntradaDetalhe;
                     // The dialog works directly on the editor's query and source, at the row
                     // where the editor stands, so that editor has to stay open for as long as the
                     // dialog does.
                     return std::make_unique<zelva::TF_NotasEntradaDetalheItemDevolucao>(editor.Q_Item_Devolucao,
                                                                                         editor.DS_Item_Devolucao);
                 }
                 // This object carries its own query and source, so it needs no editor.
                 return std::make_unique<zelva::ItemDevolucaoDemonstracao>(registro);
             })
