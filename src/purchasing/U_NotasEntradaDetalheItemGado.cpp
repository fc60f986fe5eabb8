/*
 * Runs the dialog that edits one cattle-species item of an entry note, with its controls built
 * from a declarative table over the caller's query. Leaving an edit, or choosing from a lookup,
 * refreshes descriptions and sends tax-relevant changes to verifica_situacao. That method copies
 * the row into plain values, lets item_especie::VerificaSituacao work on them and writes back what
 * differs. The row itself is the shared state, so a handler has to write its fields before asking
 * for a recompute, and escreve drops writes while the row is not in edit. AbreItemEspecie loads
 * the note's items before a dialog is opened on them.
 */
#include "purchasing/U_NotasEntradaDetalheItemGado.h"

#include <memory>

#include <QAction>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolBar>

#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/ItemGadoValores.h"
#include "purchasing/NotasEntradaCabecalhoRegras.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/NotasEntradaItemIcms.h"
#include "purchasing/NotasEntradaItensServicoGado.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
#define ITEM "DS_ItemEspecieNota"
// Controls, fields and handlers are tied together here by name alone, so renaming one means
// changing this table and the member list in the constructor together. Several edits share a
// handler: DBEdit3 uses DBEdit2Exit, DBEdit22 uses DBEdit21Exit, and DBEdit53 and DBEdit54 use
// DBEdit52Exit. VALOR_TOTAL is always read-only because DBEdit2Exit derives it from quantity and
// unit price. The base and value edits of ICMS and IPI have no exit handler, so typing in them
// starts no recompute by itself.
const forms::FormDeclaration kItemEspecie{
    .name = "F_NotasEntradaDetalheItemEspecie",
    .caption = "Detalhes dos Itens da Nota de Entrada",
    .controls = {
        {.name = "pnlTopo", .kind = Kind::Panel, .row = 0, .grid = true},
        {.kind = Kind::Label, .parent = "pnlTopo", .row = 0, .column = 0, .caption = "Espécie Gado"},
        {.name = "DBEdit1", .parent = "pnlTopo", .row = 0, .column = 1, .dataSource = ITEM, .field = "ID_ESPECIE_GADO",
         .width = 70, .lookup = "SpeedButton2"},
        {.name = "SpeedButton2", .kind = Kind::LookupButton, .parent = "pnlTopo", .row = 0, .column = 2},
        {.name = "DBText1", .kind = Kind::Text, .parent = "pnlTopo", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO", .width = 260},
        {.name = "DBEdit2", .kind = Kind::AmountEdit, .parent = "pnlTopo", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "QUANTIDADE", .caption = "Quantidade", .width = 110},
        {.name = "DBEdit3", .kind = Kind::AmountEdit, .parent = "pnlTopo", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "VALOR_UNITARIO", .caption = "Valor Unitário", .width = 110},
        {.name = "DBEdit4", .kind = Kind::AmountEdit, .parent = "pnlTopo", .row = 2, .column = 3, .dataSource = ITEM,
         .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 110, .readOnly = forms::ReadOnlyRule::Always},
        {.kind = Kind::Label, .parent = "pnlTopo", .row = 3, .column = 0, .caption = "Unidade"},
        {.name = "DBEdit5", .parent = "pnlTopo", .row = 3, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_UNIDADE_MEDIDA", .width = 70, .lookup = "SpeedButton3", .charCase = ecUpperCase},
        {.name = "SpeedButton3", .kind = Kind::LookupButton, .parent = "pnlTopo", .row = 3, .column = 2},
        {.name = "DBText2", .kind = Kind::Text, .parent = "pnlTopo", .row = 3, .column = 3, .dataSource = ITEM,
         .field = "DESC_UNIDADE_MEDIDA", .width = 260},
        {.name = "GroupBox1", .kind = Kind::GroupBox, .row = 1, .caption = "Tributação", .grid = true},
        {.kind = Kind::Label, .parent = "GroupBox1", .row = 0, .column = 0, .caption = "CFOP"},
        {.name = "DBEdit18", .parent = "GroupBox1", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_NATUREZA_OPERACAO", .width = 70, .lookup = "b_cfop"},
        {.name = "b_cfop", .kind = Kind::LookupButton, .parent = "GroupBox1", .row = 0, .column = 2},
        {.name = "DBText3", .kind = Kind::Text, .parent = "GroupBox1", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_NATUREZA_OPERACAO", .width = 260},
        {.name = "DBEdit19", .parent = "GroupBox1", .row = 1, .column = 1, .dataSource = ITEM, .field = "NCM",
         .caption = "NCM", .width = 100, .lookup = "b_cfop"},
        {.name = "PageControl1", .kind = Kind::PageControl, .parent = "GroupBox1", .row = 2, .column = 0,
         .columnSpan = 4},
        {.name = "TabICMS", .kind = Kind::Page, .parent = "PageControl1", .caption = "ICMS", .grid = true},
        {.kind = Kind::Label, .parent = "TabICMS", .row = 0, .column = 0, .caption = "Sit. Tributária ICMS"},
        {.name = "DBEdit20", .parent = "TabICMS", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_SITUACAO_TRIBUTARIA", .width = 60, .lookup = "b_STributaria"},
        {.name = "b_STributaria", .kind = Kind::LookupButton, .parent = "TabICMS", .row = 0, .column = 2},
        {.name = "DBText4", .kind = Kind::Text, .parent = "TabICMS", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_SITUACAO_TRIBUTARIA", .width = 260},
        {.name = "DBEdit21", .parent = "TabICMS", .row = 1, .column = 1, .dataSource = ITEM, .field = "ALIQUOTA_ICMS",
         .caption = "Alíquota", .width = 80, .alignRight = true},
        {.name = "DBEdit22", .parent = "TabICMS", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "REDUCAO_BASE_ICMS", .caption = "Alíquota Redução", .width = 80, .alignRight = true},
        {.name = "DBEdit23", .kind = Kind::AmountEdit, .parent = "TabICMS", .row = 3, .column = 1, .dataSource = ITEM,
         .field = "BASE_CALCULO_ICMS", .caption = "Base Cálculo", .width = 110},
        {.name = "DBEdit24", .kind = Kind::AmountEdit, .parent = "TabICMS", .row = 4, .column = 1, .dataSource = ITEM,
         .field = "VALOR_ICMS_NFE", .caption = "Valor Imposto", .width = 110},
        {.name = "Edt_IcmsDiferido", .parent = "TabICMS", .row = 5, .column = 1, .dataSource = ITEM,
         .field = "ICMS_DIFERIDO", .caption = "ICMS Diferido", .width = 80, .alignRight = true},
        {.name = "TabIPI", .kind = Kind::Page, .parent = "PageControl1", .caption = "IPI", .grid = true},
        {.kind = Kind::Label, .parent = "TabIPI", .row = 0, .column = 0, .caption = "Sit. Tributária"},
        {.name = "DBEdit38", .parent = "TabIPI", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "SITUACAO_TRIBUTARIA_IPI", .width = 60, .lookup = "b_pesquisa_st_ipi"},
        {.name = "b_pesquisa_st_ipi", .kind = Kind::LookupButton, .parent = "TabIPI", .row = 0, .column = 2},
        {.name = "DBText5", .kind = Kind::Text, .parent = "TabIPI", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_SITUACAO_IPI", .width = 260},
        {.name = "DBEdit39", .parent = "TabIPI", .row = 1, .column = 1, .dataSource = ITEM, .field = "ALIQUOTA_IPI_NFE",
         .caption = "Alíquota", .width = 80, .alignRight = true},
        {.name = "DBEdit40", .kind = Kind::AmountEdit, .parent = "TabIPI", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "BASE_CALCULO_IPI", .caption = "Base Cálculo", .width = 110},
        {.name = "DBEdit41", .kind = Kind::AmountEdit, .parent = "TabIPI", .row = 3, .column = 1, .dataSource = ITEM,
         .field = "VALOR_IPI_NFE", .caption = "Valor Imposto", .width = 110},
        {.name = "TabPisCofins", .kind = Kind::Page, .parent = "PageControl1", .caption = "PIS/COFINS", .grid = true},
        {.kind = Kind::Label, .parent = "TabPisCofins", .row = 0, .column = 0, .caption = "Base de Crédito"},
        {.name = "DBEdit49", .parent = "TabPisCofins", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_BASE_CREDITO_PISCOFINS", .width = 60, .lookup = "b_base_credito"},
        {.name = "b_base_credito", .kind = Kind::LookupButton, .parent = "TabPisCofins", .row = 0, .column = 2},
        {.name = "DBText6", .kind = Kind::Text, .parent = "TabPisCofins", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_BASE_CREDITO", .width = 260},
        {.kind = Kind::Label, .parent = "TabPisCofins", .row = 1, .column = 0, .caption = "Tipo de Crédito"},
        {.name = "DBEdit50", .parent = "TabPisCofins", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_TIPO_CREDITO_PISCOFINS", .width = 60, .lookup = "b_tipo_credito"},
        {.name = "b_tipo_credito", .kind = Kind::LookupButton, .parent = "TabPisCofins", .row = 1, .column = 2},
        {.name = "DBText7", .kind = Kind::Text, .parent = "TabPisCofins", .row = 1, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_TIPO_CREDITO", .width = 260},
        {.kind = Kind::Label, .parent = "TabPisCofins", .row = 2, .column = 0, .caption = "Situação Tributária"},
        {.name = "DBEdit51", .parent = "TabPisCofins", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "SITUACAO_TRIBUTARIA_PIS", .width = 60, .lookup = "b_sit_pis_cofins"},
        {.name = "b_sit_pis_cofins", .kind = Kind::LookupButton, .parent = "TabPisCofins", .row = 2, .column = 2},
        {.name = "DBText8", .kind = Kind::Text, .parent = "TabPisCofins", .row = 2, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_SITUACAO_PIS_COFINS", .width = 260},
        {.name = "DBEdit52", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 3, .column = 1,
         .dataSource = ITEM, .field = "BASE_CALCULO_PIS", .caption = "Base Cálculo", .width = 110},
        {.name = "DBEdit53", .parent = "TabPisCofins", .row = 4, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_PERCENTUAL_PIS", .caption = "Alíquota PIS", .width = 80, .alignRight = true},
        {.name = "DBEdit54", .parent = "TabPisCofins", .row = 4, .column = 3, .dataSource = ITEM,
         .field = "ALIQUOTA_PERCENTUAL_COFINS", .caption = "Alíquota COFINS", .width = 80, .alignRight = true},
        {.name = "DBEdit55", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 5, .column = 1,
         .dataSource = ITEM, .field = "CRED_PRESUMIDO_PISCOFINS", .caption = "Crédito Presumido", .width = 110},
        {.name = "DBEdit56", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 6, .column = 1,
         .dataSource = ITEM, .field = "VALOR_PIS_NFE", .caption = "Valor PIS", .width = 110},
        {.name = "DBEdit57", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 6, .column = 3,
         .dataSource = ITEM, .field = "VALOR_COFINS_NFE", .caption = "Valor COFINS", .width = 110}},
    .handlers = {{.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
                 {.control = "DBEdit2", .event = Event::Exit, .handler = "DBEdit2Exit"},
                 {.control = "DBEdit3", .event = Event::Exit, .handler = "DBEdit2Exit"},
                 {.control = "DBEdit5", .event = Event::Exit, .handler = "DBEdit5Exit"},
                 {.control = "DBEdit18", .event = Event::Exit, .handler = "DBEdit18Exit"},
                 {.control = "DBEdit19", .event = Event::Exit, .handler = "DBEdit18Exit"},
                 {.control = "DBEdit20", .event = Event::Exit, .handler = "DBEdit20Exit"},
                 {.control = "DBEdit21", .event = Event::Exit, .handler = "DBEdit21Exit"},
                 {.control = "DBEdit22", .event = Event::Exit, .handler = "DBEdit21Exit"},
                 {.control = "Edt_IcmsDiferido", .event = Event::Exit, .handler = "Edt_IcmsDiferidoExit"},
                 {.control = "DBEdit38", .event = Event::Exit, .handler = "DBEdit38Exit"},
                 {.control = "DBEdit39", .event = Event::Exit, .handler = "DBEdit39Exit"},
                 {.control = "DBEdit51", .event = Event::Exit, .handler = "DBEdit51Exit"},
                 {.control = "DBEdit52", .event = Event::Exit, .handler = "DBEdit52Exit"},
                 {.control = "DBEdit53", .event = Event::Exit, .handler = "DBEdit52Exit"},
                 {.control = "DBEdit54", .event = Event::Exit, .handler = "DBEdit52Exit"},
                 {.control = "DBEdit49", .event = Event::Exit, .handler = "DBEdit49Exit"},
                 {.control = "DBEdit50", .event = Event::Exit, .handler = "DBEdit50Exit"},
                 {.control = "SpeedButton2", .event = Event::Click, .handler = "SpeedButton2Click"},
                 {.control = "SpeedButton3", .event = Event::Click, .handler = "SpeedButton3Click"},
                 {.control = "b_cfop", .event = Event::Click, .handler = "b_cfopClick"},
                 {.control = "b_STributaria", .event = Event::Click, .handler = "b_STributariaClick"},
                 {.control = "b_pesquisa_st_ipi", .event = Event::Click, .handler = "b_pesquisa_st_ipiClick"},
                 {.control = "b_base_credito", .event = Event::Click, .handler = "b_base_creditoClick"},
                 {.control = "b_tipo_credito", .event = Event::Click, .handler = "b_tipo_creditoClick"},
                 {.control = "b_sit_pis_cofins", .event = Event::Click, .handler = "b_sit_pis_cofinsClick"}},
};
#undef ITEM
// clang-format on

const char* const kMensagemSituacao = "Informe uma situação tributária válida";

}  // namespace

// The query is kept by reference and not owned, so it must outlive the dialog. The note's states
// and company are taken by value and serve the CFOP check and the default PIS/COFINS rates.
TF_NotasEntradaDetalheItemEspecie::TF_NotasEntradaDetalheItemEspecie(TQuery& itens, TDataSource& DS_ItemEspecieNota,
                                                                     NotaDaEspecie nota, QWidget* parent)
    : TF_DetailGrid5(parent), Q_ItemEspecieNota(itens), Nota(std::move(nota))
{
    // Outside supplies the data source under the same string that the ITEM macro puts in the
    // table; the two must stay equal. The list below pairs each control or handler name used in
    // the table with the member of that name.
    forms::FormBuilder(kItemEspecie)
        .Outside("DS_ItemEspecieNota", DS_ItemEspecieNota)
        .Build(*this, {ZELVA_MEMBER(pnlTopo),
                       ZELVA_MEMBER(DBEdit1),
                       ZELVA_MEMBER(SpeedButton2),
                       ZELVA_MEMBER(DBText1),
                       ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(DBEdit5),
                       ZELVA_MEMBER(SpeedButton3),
                       ZELVA_MEMBER(DBText2),
                       ZELVA_MEMBER(GroupBox1),
                       ZELVA_MEMBER(DBEdit18),
                       ZELVA_MEMBER(b_cfop),
                       ZELVA_MEMBER(DBText3),
                       ZELVA_MEMBER(DBEdit19),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(TabICMS),
                       ZELVA_MEMBER(TabIPI),
                       ZELVA_MEMBER(TabPisCofins),
                       ZELVA_MEMBER(DBEdit20),
                       ZELVA_MEMBER(b_STributaria),
                       ZELVA_MEMBER(DBText4),
                       ZELVA_MEMBER(DBEdit21),
                       ZELVA_MEMBER(DBEdit22),
                       ZELVA_MEMBER(DBEdit23),
                       ZELVA_MEMBER(DBEdit24),
                       ZELVA_MEMBER(Edt_IcmsDiferido),
                       ZELVA_MEMBER(DBEdit38),
                       ZELVA_MEMBER(b_pesquisa_st_ipi),
                       ZELVA_MEMBER(DBText5),
                       ZELVA_MEMBER(DBEdit39),
                       ZELVA_MEMBER(DBEdit40),
                       ZELVA_MEMBER(DBEdit41),
                       ZELVA_MEMBER(DBEdit49),
                       ZELVA_MEMBER(b_base_credito),
                       ZELVA_MEMBER(DBText6),
                       ZELVA_MEMBER(DBEdit50),
                       ZELVA_MEMBER(b_tipo_credito),
                       ZELVA_MEMBER(DBText7),
                       ZELVA_MEMBER(DBEdit51),
                       ZELVA_MEMBER(b_sit_pis_cofins),
                       ZELVA_MEMBER(DBText8),
                       ZELVA_MEMBER(DBEdit52),
                       ZELVA_MEMBER(DBEdit53),
                       ZELVA_MEMBER(DBEdit54),
                       ZELVA_MEMBER(DBEdit55),
                       ZELVA_MEMBER(DBEdit56),
                       ZELVA_MEMBER(DBEdit57),
                       ZELVA_MEMBER(DBEdit1Exit),
                       ZELVA_MEMBER(DBEdit2Exit),
                       ZELVA_MEMBER(DBEdit5Exit),
                       ZELVA_MEMBER(DBEdit18Exit),
                       ZELVA_MEMBER(DBEdit20Exit),
                       ZELVA_MEMBER(DBEdit21Exit),
                       ZELVA_MEMBER(Edt_IcmsDiferidoExit),
                       ZELVA_MEMBER(DBEdit38Exit),
                       ZELVA_MEMBER(DBEdit39Exit),
                       ZELVA_MEMBER(DBEdit51Exit),
                       ZELVA_MEMBER(DBEdit52Exit),
                       ZELVA_MEMBER(DBEdit49Exit),
                       ZELVA_MEMBER(DBEdit50Exit),
                       ZELVA_MEMBER(SpeedButton2Click),
                       ZELVA_MEMBER(SpeedButton3Click),
                       ZELVA_MEMBER(b_cfopClick),
                       ZELVA_MEMBER(b_STributariaClick),
                       ZELVA_MEMBER(b_pesquisa_st_ipiClick),
                       ZELVA_MEMBER(b_base_creditoClick),
                       ZELVA_MEMBER(b_tipo_creditoClick),
                       ZELVA_MEMBER(b_sit_pis_cofinsClick)});
    // Existing items only: the header editor makes and deletes them.
    NO_Insert = true;
    // A widget placed in a QToolBar is shown and hidden through its QAction, so the loop looks for
    // the action that carries B_Novo; hiding the button directly would not hold.
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == B_Novo)
            acao->setVisible(false);
    // The menu entry is a second way to a new row, so it is hidden together with the button.
    Novo1->setVisible(false);
    setDesignSize(QSize(640, 600));
    FormCreate();
}

// Names are plain Latin-1 column names of the item query. The method is const, yet the field it
// returns can be written, since the query is only referenced by the dialog.
TField& TF_NotasEntradaDetalheItemEspecie::campo(const char* nome) const
{
    return Q_ItemEspecieNota.FieldByName(QString::fromLatin1(nome));
}

// The test is the shared editandoItem one, so this dialog agrees with its other callers on when a
// row counts as being edited.
bool TF_NotasEntradaDetalheItemEspecie::editando() const { return editandoItem(Q_ItemEspecieNota); }

// Compares with the field's OldValue and not with what the edit held when the user entered it.
// With an old rate of 12 changed to 17, the answer is true on each later exit too, for as long as
// the field still holds 17.
bool TF_NotasEntradaDetalheItemEspecie::mudou(const char* nome) const
{
    const TField& f = campo(nome);
    return f.Value() != f.OldValue();
}

// The single gate for writes to the row made by this dialog's own code. Callers can run on a row
// that is only being viewed, as FormShow does, and rely on this to leave it untouched.
void TF_NotasEntradaDetalheItemEspecie::escreve(const char* nome, const QVariant& valor)
{
    if (!editando())
        return;
    TField& f = campo(nome);
    // A null goes through Clear so the column becomes null instead of receiving an empty value.
    // Handlers use this to blank a description whose code was removed.
    if (valor.isNull())
        f.Clear();
    else
        f.SetValue(valor);
}

// Full recompute from the situations now in the row, with no question to the user: pergunta is
// false and the four update switches are true. It takes no values from the caller, so whatever
// must count has to be in the fields already.
void TF_NotasEntradaDetalheItemEspecie::refazTudo()
{
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, true, true, true, true);
}

// The base class is shown first, then the dialog adds its own state. The ICMS page is selected
// explicitly so that each show starts on the same tab.
void TF_NotasEntradaDetalheItemEspecie::FormShow()
{
    TF_DetailGrid5::FormShow();
    PageControl1->setCurrentWidget(TabICMS);
    const bool autorizado = cabecalho_nota::UsuarioAutorizadoAlterarNotas();
    for (AmountEdit* e : {DBEdit2, DBEdit3}) {
        HabilitaEdicaoCampo(e, autorizado);
        pinta(e, autorizado ? CorCampo::Janela : CorCampo::Menu);
    }
    // Needed on show even if nothing has changed, because the same pass decides which tax edits
    // are open for the row's situations. If the row is already in edit, values that the rules
    // change are also written at this point.
    refazTudo();
    // These are the baselines for DBEdit20Exit and DBEdit51Exit. Without them the first exit from
    // an untouched edit would look like a change of situation and would start a recompute.
    codigo_situacao_tributaria_old = codigo_situacao_tributaria_new = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = campo("SITUACAO_TRIBUTARIA_PIS").AsString();
    HabilitaComponentes(pnlTopo, false);
}

// Works in three stages: look up the types behind the three situation codes, run the rules on a
// copy of the row's numbers, then open or lock edits and write back the differences. The codes
// come as arguments, but the numbers are always read from the row. The switches say whether the
// user may be asked and which groups are to be updated, and they are handed on to the rules
// unchanged.
void TF_NotasEntradaDetalheItemEspecie::verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                          const QString& situacao_pis_cofins, bool pergunta,
                                                          bool atualiza, bool atualiza_base_ipi,
                                                          bool atualiza_valor_ipi, bool atualiza_pis_cofins)
{
    item_especie::TiposSituacao tipos;
    // The three columns are read by position below, so the order of the select matters. NVL turns
    // a null type, reduction or deferral into 0. The code is trimmed before it is bound, so stray
    // blanks around it do not prevent a match.
    const std::vector<QVariant> icms = PegaLinhaConsulta(
        QStringLiteral("SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(CODIGO_TIPO_REDUCAO, 0), NVL(DIFERIMENTO, 0)"
                       "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
        {{QStringLiteral("CODIGO"), situacao_icms.trimmed()}});
    // An empty or unknown code gives no row; the ICMS types then keep the initial values of
    // TiposSituacao and the rules still run.
    if (!icms.empty()) {
        tipos.icms = icms[0].toInt();
        tipos.reducao = icms[1].toInt();
        tipos.diferimento = icms[2].toInt();
    }
    // Only the tax type is needed for IPI, and for PIS/COFINS below, so a single value is read
    // instead of a row. A null type counts as 0, as it does for ICMS.
    tipos.ipi =
        PegaValorConsulta(QStringLiteral("SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM "
                                         "ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO"),
                          {{QStringLiteral("CODIGO"), situacao_ipi.trimmed()}})
            .toInt();
    tipos.pisCofins = PegaValorConsulta(QStringLiteral("SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM "
                                                       "ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                                       " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO"),
                                        {{QStringLiteral("CODIGO"), situacao_pis_cofins.trimmed()}})
                          .toInt();

    // Deferral depends on the ICMS situation's own flag, so its edit is set here, apart from the
    // edits that follow the result of the rules.
    HabilitaCampoDiferimento(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Edt_IcmsDiferido, tipos.diferimento);

    // Runs parallel to destinos below: the same index must name the same quantity in both, and
    // both hold 15 entries. Index 3, for instance, is BASE_CALCULO_ICMS here and v.baseIcms there.
    // A new column has to be added at the same place in both arrays, or values would land in the
    // wrong tax.
    static const char* const kColunas[] = {"VALOR_TOTAL",
                                           "ALIQUOTA_ICMS",
                                           "REDUCAO_BASE_ICMS",
                                           "BASE_CALCULO_ICMS",
                                           "VALOR_ICMS_NFE",
                                           "ICMS_DIFERIDO",
                                           "ALIQUOTA_IPI_NFE",
                                           "BASE_CALCULO_IPI",
                                           "VALOR_IPI_NFE",
                                           "BASE_CALCULO_PIS",
                                           "ALIQUOTA_PERCENTUAL_PIS",
                                           "ALIQUOTA_PERCENTUAL_COFINS",
                                           "CRED_PRESUMIDO_PISCOFINS",
                                           "VALOR_PIS_NFE",
                                           "VALOR_COFINS_NFE"};
    item_especie::Valores v;
    // The entries point into v, so after the rules change v the same table gives the new values
    // for writing back. It is valid only while v lives, that is, within this call.
    Decimal* destinos[] = {&v.total,        &v.aliquotaIcms,   &v.reducaoBaseIcms, &v.baseIcms, &v.valorIcms,
                           &v.icmsDiferido, &v.aliquotaIpi,    &v.baseIpi,         &v.valorIpi, &v.basePis,
                           &v.aliquotaPis,  &v.aliquotaCofins, &v.credPresumido,   &v.valorPis, &v.valorCofins};
    // An empty field is read through numeroOuZero, so the rules work on plain numbers and need no
    // null handling for these columns.
    for (std::size_t i = 0; i < std::size(kColunas); ++i)
        *destinos[i] = numeroOuZero(campo(kColunas[i]));
    // The copy must be taken after loading and before the rules run, since it is what later tells
    // whether they changed anything.
    const item_especie::Valores antes = v;

    // Filled by position with five booleans, so the compiler would not notice two of them swapped.
    // The order is ask, update, IPI base, IPI value, PIS/COFINS.
    const item_especie::Chaves chaves{pergunta, atualiza, atualiza_base_ipi, atualiza_valor_ipi, atualiza_pis_cofins};
    // The question is passed as a callback, which keeps the dialog box out of the rules and leaves
    // it to them whether it is needed. Only an explicit yes returns true; closing the box in
    // another way counts as a no.
    const item_especie::Estado estado = item_especie::VerificaSituacao(v, tipos, chaves, [] {
        return MessageDlg(QStringLiteral("Este item sofreu alterações que poderão refletir nos campos Base de Cálculo "
                                         "de ICMS e Valor Imposto! Deseja reprocessar o valor destes campos? "),
                          mtConfirmation, {mbYes, mbNo})
               == mrYes;
    });

    // The edits are set before the early return below, because a change of situation can open or
    // lock them even when no number changes.
    libera(DBEdit22, estado.reducaoIcms);
    libera(DBEdit21, estado.aliquotaIcms);
    libera(DBEdit23, estado.baseIcms);
    // The IPI rate and value share one flag and open or lock together. The IPI base edit is not
    // switched by this method.
    libera(DBEdit39, estado.ipi);
    libera(DBEdit41, estado.ipi);
    // The rates, the presumed credit and both values follow one flag. The PIS base edit, DBEdit52,
    // is left out of the list, so its state does not depend on it.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit53, DBEdit54, DBEdit55, DBEdit56, DBEdit57})
        libera(w, estado.pisCofins);

    // With no number changed there is nothing to store, and skipping the loop leaves the fields
    // exactly as they were.
    if (v == antes)
        return;
    // Only columns whose number differs are written. The comparison uses numeroOuZero as the load
    // did, so an empty field whose result is zero stays empty instead of becoming 0 and showing up
    // as a change.
    for (std::size_t i = 0; i < std::size(kColunas); ++i)
        if (*destinos[i] != numeroOuZero(campo(kColunas[i])))
            escreve(kColunas[i], destinos[i]->toString());
}

// Only the description is refreshed, as the species plays no part in the taxes. With no species
// chosen the handler leaves at once and the description stays as it is.
void TF_NotasEntradaDetalheItemEspecie::DBEdit1Exit(QObject*)
{
    if (campo("ID_ESPECIE_GADO").IsNull())
        return;
    escreve("DESCRICAO", PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_PEC.ESPECIE_GADO"
                                                          " WHERE ID_ESPECIE_GADO = :ID"),
                                           {{QStringLiteral("ID"), campo("ID_ESPECIE_GADO").Value()}}));
}

// Serves both quantity and unit price. The total has to be written first, because the recompute
// reads VALOR_TOTAL back from the row.
void TF_NotasEntradaDetalheItemEspecie::DBEdit2Exit(QObject*)
{
    if (VerificaDadosAlterados(&Q_ItemEspecieNota)) {
        // The total is always quantity times unit price: 3 at 12.50 gives 37.50, and an empty
        // quantity or price counts as zero and gives a total of zero. The decimal product is
        // passed on as text, so it does not go through binary floating point.
        const Decimal total =
            numeroOuZero(campo("QUANTIDADE")).times(numeroOuZero(campo("VALOR_UNITARIO")), 8).normalized();
        escreve("VALOR_TOTAL", total.toString());
    }
    // The test is on the total and not on the edit that was left. Changing 2 at 50 into 4 at 25
    // leaves the total at 100, and then no tax needs recomputing.
    if (editando() && mudou("VALOR_TOTAL"))
        refazTudo();
}

// Refreshes the unit's description only; no tax depends on the unit here. A blank code ends the
// handler without a query and without touching the description.
void TF_NotasEntradaDetalheItemEspecie::DBEdit5Exit(QObject*)
{
    const QString unidade = campo("CODIGO_UNIDADE_MEDIDA").AsString().trimmed();
    if (unidade.isEmpty())
        return;
    escreve("DESC_UNIDADE_MEDIDA",
            PegaValorCampo(QStringLiteral("ZELVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("CODIGO_UNIDADE_MEDIDA"), {}, unidade));
}

// The kind of CFOP allowed follows from the company's state and the other party's state. It
// filters the CFOP lookup, and DBEdit18Exit tests a typed code against the same two states.
QString TF_NotasEntradaDetalheItemEspecie::tipoNaturezaPermitido() const
{
    return TipoNaturezaDosEstados(Nota.ufEmpresa, Nota.ufClienteFornecedor);
}

// Serves the NCM edit as well as the CFOP edit, so leaving either one checks the CFOP. Clearing
// the CFOP also clears its description, and no check is made then.
void TF_NotasEntradaDetalheItemEspecie::DBEdit18Exit(QObject*)
{
    TField& cfop = campo("CODIGO_NATUREZA_OPERACAO");
    if (cfop.IsNull()) {
        escreve("CODIGO_NATUREZA_OPERACAO", QVariant());
        escreve("DESCRICAO_NATUREZA_OPERACAO", QVariant());
        return;
    }
    // The name and the kind come from one read, so the description shown and the check made belong
    // to the same CFOP row.
    const std::vector<QVariant> natureza =
        PegaLinhaConsulta(QStringLiteral("SELECT NOME, TIPO_NATUREZA FROM ZELVA_MAT.NATUREZA_OPERACAO"
                                         " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO"),
                          {{QStringLiteral("CODIGO"), cfop.Value()}});
    // An unknown CFOP gives an empty name and an empty kind. It is not reported here: the empty
    // kind goes to RecusaTipoNaturezaCfop like any other, and that function decides.
    const QString nome = natureza.empty() ? QString() : natureza[0].toString();
    const QString tipo = natureza.empty() ? QString() : natureza[1].toString();
    const QString recusa = RecusaTipoNaturezaCfop(Nota.ufEmpresa, Nota.ufClienteFornecedor, tipo);
    // An empty text means the CFOP is accepted. Otherwise the text is itself the message to the
    // user, the focus goes back to the CFOP even if the NCM edit was the one left, and Abort is
    // called ahead of the description write.
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtError, {mbOK});
        FocaControle(DBEdit18);
        Abort();
    }
    escreve("DESCRICAO_NATUREZA_OPERACAO", nome);
}

// The code is compared with the one remembered by FormShow, so passing through the edit without a
// change causes neither a lookup nor a recompute.
void TF_NotasEntradaDetalheItemEspecie::DBEdit20Exit(QObject*)
{
    codigo_situacao_tributaria_new = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed();
    if (codigo_situacao_tributaria_new != codigo_situacao_tributaria_old && !codigo_situacao_tributaria_new.isEmpty())
        escreve("DESCRICAO_SITUACAO_TRIBUTARIA",
                PegaValorCampo(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), {}, codigo_situacao_tributaria_new)
                    .toString());
    if (DBEdit20->text().trimmed().isEmpty()) {
        MessageDlg(QString::fromUtf8(kMensagemSituacao), mtError, {mbOK});
        FocaControle(DBEdit20);
    }
    if (codigo_situacao_tributaria_new == codigo_situacao_tributaria_old)
        return;
    // The only call that lets the rules ask the user: pergunta is true and atualiza is false, so
    // the ICMS base and value, which the question names, are left to the answer. The IPI and
    // PIS/COFINS switches stay on.
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(), true, false, true, true, true);
}

// Shared by the ICMS rate and its base reduction. Sender decides which column is tested, and a
// sender other than DBEdit22 is taken as the rate, so a further edit bound to this handler would
// need its own case.
void TF_NotasEntradaDetalheItemEspecie::DBEdit21Exit(QObject* Sender)
{
    const char* nome = Sender == DBEdit22 ? "REDUCAO_BASE_ICMS" : "ALIQUOTA_ICMS";
    if (editando() && mudou(nome))
        refazTudo();
}

// Unlike the rate handlers, this one does not test for a change: leaving the edit while the row is
// in edit is enough to recompute.
void TF_NotasEntradaDetalheItemEspecie::Edt_IcmsDiferidoExit(QObject*)
{
    if (editando())
        refazTudo();
}

// The typed code is checked against the table before it has any effect. A blank code ends the
// handler quietly, leaving the description and the taxes as they are.
void TF_NotasEntradaDetalheItemEspecie::DBEdit38Exit(QObject*)
{
    const QString situacao = campo("SITUACAO_TRIBUTARIA_IPI").AsString().trimmed();
    if (situacao.isEmpty())
        return;
    // OPERACAO = 'E' narrows the valid codes, so a code that exists only under another operation
    // is refused just like an unknown one.
    const std::vector<QVariant> ipi =
        PegaLinhaConsulta(QStringLiteral("SELECT CODIGO_SITUACAO_IPI, DESCRICAO, CODIGO_TIPO_TRIBUTACAO"
                                         "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI"
                                         " WHERE OPERACAO = 'E' AND CODIGO_SITUACAO_IPI = :CODIGO"),
                          {{QStringLiteral("CODIGO"), situacao}});
    // A refused code is reported and gets the focus back, and the return keeps it from reaching
    // the tax rules. The description is not changed.
    if (ipi.empty()) {
        MessageDlg(QString::fromUtf8(kMensagemSituacao), mtError, {mbOK});
        FocaControle(DBEdit38);
        return;
    }
    escreve("DESCRICAO_SITUACAO_IPI", ipi[1]);
    // No question and no general update: atualiza is false, while the switches for the IPI base,
    // the IPI value and PIS/COFINS are on.
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), situacao,
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, true, true, true);
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit39Exit(QObject*)
{
    // A new IPI rate takes its value with it: a value left at the old rate
    // would reach the note's taxes as it stands.
    if (!editando() || !mudou("ALIQUOTA_IPI_NFE"))
        return;
    // Only the switch for the IPI value is on. The IPI base stays as it stands, perhaps typed by
    // hand, and PIS/COFINS does not depend on this rate.
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, true, false);
}

// Clearing the situation clears its description and stops there, so the rates and values already
// in the row stay. The description is refreshed on each exit, but the rates are replaced only when
// the code differs from the one remembered by FormShow.
void TF_NotasEntradaDetalheItemEspecie::DBEdit51Exit(QObject*)
{
    TField& situacao = campo("SITUACAO_TRIBUTARIA_PIS");
    if (situacao.IsNull()) {
        escreve("DESCRICAO_SITUACAO_PIS_COFINS", QVariant());
        return;
    }
    escreve("DESCRICAO_SITUACAO_PIS_COFINS",
            PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                             " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO AND OPERACAO = 'E'"),
                              {{QStringLiteral("CODIGO"), situacao.AsString()}}));
    sit_trib_pis_cofins_new = situacao.AsString();
    if (sit_trib_pis_cofins_new == sit_trib_pis_cofins_old)
        return;
    // The company's regime picks the pair of rates: incidence 1, or null through NVL, takes the
    // non-cumulative ones, and another value the cumulative ones. An incidence of 2, for example,
    // fails the match with 1 in both DECODEs and gives ALIQ_PIS_CUMULATIVO and
    // ALIQ_COFINS_CUMULATIVO. The two tables are not joined; each is narrowed by its own key.
    const std::vector<QVariant> padrao = PegaLinhaConsulta(
        QStringLiteral("SELECT DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_PIS_NAO_CUMULATIVO,"
                       "              S.ALIQ_PIS_CUMULATIVO),\n"
                       "       DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_COFINS_NAO_CUMULATIVO,"
                       "              S.ALIQ_COFINS_CUMULATIVO)\n"
                       "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, ZELVA_FIS.EMPRESA E\n"
                       " WHERE S.CODIGO_SITUACAO_PIS_COFINS = :SITUACAO AND E.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("SITUACAO"), sit_trib_pis_cofins_new}, {QStringLiteral("EMPRESA"), Nota.codigoEmpresa}});
    // Without a row for this situation and company there are no default rates, so the rates in the
    // row are kept and nothing is recomputed.
    if (padrao.empty())
        return;
    // Both rates must be in the row before the call below, which reads them from the fields. In
    // the opposite order the taxes would be computed with the rates of the previous situation.
    escreve("ALIQUOTA_PERCENTUAL_PIS", padrao[0]);
    escreve("ALIQUOTA_PERCENTUAL_COFINS", padrao[1]);
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      sit_trib_pis_cofins_new, false, true, true, true, true);
}

// Shared by the PIS/COFINS base and the two rates. Sender chooses the column to test, with the
// base as the fallback. There is no test for edit mode here, because escreve already stops writes
// on a row that is not in edit.
void TF_NotasEntradaDetalheItemEspecie::DBEdit52Exit(QObject* Sender)
{
    const char* nome = Sender == DBEdit53   ? "ALIQUOTA_PERCENTUAL_PIS"
                       : Sender == DBEdit54 ? "ALIQUOTA_PERCENTUAL_COFINS"
                                            : "BASE_CALCULO_PIS";
    if (mudou(nome))
        refazTudo();
}

// Refreshes the description alone. The credit base is not an input of verifica_situacao, so no
// recompute follows.
void TF_NotasEntradaDetalheItemEspecie::DBEdit49Exit(QObject*)
{
    escreve("DESCRICAO_BASE_CREDITO",
            PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIS.BASE_CREDITO_PIS_COFINS"
                                             " WHERE CODIGO_CREDITO = :CODIGO"),
                              {{QStringLiteral("CODIGO"), campo("CODIGO_BASE_CREDITO_PISCOFINS").Value()}}));
}

// A null code clears the description without a query. As with the credit base, the taxes do not
// depend on it.
void TF_NotasEntradaDetalheItemEspecie::DBEdit50Exit(QObject*)
{
    TField& tipo = campo("CODIGO_TIPO_CREDITO_PISCOFINS");
    escreve("DESCRICAO_TIPO_CREDITO",
            tipo.IsNull() ? QVariant()
                          : PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIS.TIPO_CREDITO_PIS_COFINS"
                                                             " WHERE CODIGO_CREDITO = :CODIGO"),
                                              {{QStringLiteral("CODIGO"), tipo.Value()}}));
}

// Common part of the lookup buttons. The coluna argument counts from 1 and must point at the code
// in the select list: the species query has its code first and passes 1, while the CFOP query has
// the name first and passes 2. Reordering a select means changing that number too.
void TF_NotasEntradaDetalheItemEspecie::escolhe(QWidget* edit, const QString& sql, int coluna, const char* nome,
                                                const std::vector<std::pair<QString, QVariant>>& parametros)
{
    FocaControle(edit);
    // Parameters carries the query's own binds, such as TIPO for the CFOP. None of the callers
    // binds :WordSearch, so a new query should keep that name for the search text.
    const QVariant escolhido = EscolheNaPesquisa(sql, coluna, true, parametros);
    // A null result means nothing was chosen, and the field then keeps its code.
    if (!escolhido.isNull())
        escreve(nome, escolhido);
}

// The exit handler is called directly after the choice, so the description follows at once instead
// of waiting for the user to leave the edit. It runs after a cancelled search as well, and then
// works on the unchanged code. The other lookup buttons follow the same pattern.
void TF_NotasEntradaDetalheItemEspecie::SpeedButton2Click()
{
    escolhe(DBEdit1,
            QStringLiteral("SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Espécie Gado\", SEXO \"Sexo\""
                           "  FROM ZELVA_PEC.ESPECIE_GADO WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                           " ORDER BY DESCRICAO"),
            1, "ID_ESPECIE_GADO");
    DBEdit1Exit(DBEdit1);
}

void TF_NotasEntradaDetalheItemEspecie::SpeedButton3Click()
{
    escolhe(
        DBEdit5,
        QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Unidade de Medida\""
                       "  FROM ZELVA_MAT.UNIDADE_MEDIDA WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                       " ORDER BY DESCRICAO"),
        1, "CODIGO_UNIDADE_MEDIDA");
    DBEdit5Exit(DBEdit5);
}

// The list is limited to the kind of CFOP that the note's two states allow. The exit handler still
// runs the full check, since a code can also be typed without the list.
void TF_NotasEntradaDetalheItemEspecie::b_cfopClick()
{
    escolhe(DBEdit18,
            QStringLiteral("SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\""
                           "  FROM ZELVA_MAT.NATUREZA_OPERACAO WHERE TIPO_NATUREZA = :TIPO"
                           "   AND UPPER(NOME) LIKE '%' || UPPER(:WordSearch) || '%' ORDER BY NOME"),
            2, "CODIGO_NATUREZA_OPERACAO", {{QStringLiteral("TIPO"), tipoNaturezaPermitido()}});
    DBEdit18Exit(DBEdit18);
}

// Through DBEdit20Exit a choice from the list can lead to the same recompute question as a typed
// code.
void TF_NotasEntradaDetalheItemEspecie::b_STributariaClick()
{
    escolhe(DBEdit20,
            QStringLiteral(
                "SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\""
                "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY DESCRICAO"),
            2, "CODIGO_SITUACAO_TRIBUTARIA");
    DBEdit20Exit(DBEdit20);
}

void TF_NotasEntradaDetalheItemEspecie::b_pesquisa_st_ipiClick()
{
    escolhe(DBEdit38,
            QStringLiteral(
                "SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Código\""
                "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY DESCRICAO"),
            2, "SITUACAO_TRIBUTARIA_IPI");
    DBEdit38Exit(DBEdit38);
}

void TF_NotasEntradaDetalheItemEspecie::b_base_creditoClick()
{
    escolhe(DBEdit49,
            QStringLiteral(
                "SELECT CODIGO_CREDITO \"Código\", DESCRICAO \"Descrição\""
                "  FROM ZELVA_FIS.BASE_CREDITO_PIS_COFINS WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY CODIGO_CREDITO"),
            1, "CODIGO_BASE_CREDITO_PISCOFINS");
    DBEdit49Exit(DBEdit49);
}

void TF_NotasEntradaDetalheItemEspecie::b_tipo_creditoClick()
{
    escolhe(DBEdit50,
            QStringLiteral(
                "SELECT CODIGO_CREDITO \"Código\", DESCRICAO \"Descrição\""
                "  FROM ZELVA_FIS.TIPO_CREDITO_PIS_COFINS WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY CODIGO_CREDITO"),
            1, "CODIGO_TIPO_CREDITO_PISCOFINS");
    DBEdit50Exit(DBEdit50);
}

// The filter on OPERACAO is the same as in the description query of DBEdit51Exit, so a situation
// picked from this list also finds its description there.
void TF_NotasEntradaDetalheItemEspecie::b_sit_pis_cofinsClick()
{
    escolhe(DBEdit51,
            QStringLiteral("SELECT CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO \"Descrição\""
                           "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E'"
                           "   AND UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                           " ORDER BY CODIGO_SITUACAO_PIS_COFINS"),
            1, "SITUACAO_TRIBUTARIA_PIS");
    DBEdit51Exit(DBEdit51);
}

// Loads all the species items of the note that holds the item, not just that one row, and then
// moves to it. The query keeps a pointer to gravacao, so the caller must keep that object alive
// for as long as the query may use it.
void AbreItemEspecie(TQuery& itens, TUpdateSQL& gravacao, const QVariant& id)
{
    // The query may still be open on another note; its text, parameter and update settings are
    // replaced while it is closed.
    itens.Close();
    itens.SQL.SetText(QString::fromLatin1(kSqlItensEspecie));
    // The parameter belongs to the SQL text just set, so it is filled after it. Callers know only
    // the item's id, and the note's key is looked up from it.
    itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_PEC.ITEM_ESPECIE_NOTA"),
                                 QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("ID_ITEM_ESPECIE_NOTA"),
                                 QString(), id));
    // Only the modify statement is set, in keeping with the dialog, which edits existing items and
    // offers no insert.
    gravacao.ModifySQL.SetText(QString::fromLatin1(kUpdItensEspecie));
    itens.UpdateObject = &gravacao;
    // With cached updates a posted row stays in memory until the updates are applied, so closing
    // the dialog does not by itself send the change to the database.
    itens.CachedUpdates = true;
    itens.Open();
    // The result is not tested: when the id is not among the rows, the call reports nothing to the
    // caller.
    itens.Locate(QStringLiteral("ID_ITEM_ESPECIE_NOTA"), {id});
}

namespace {

// The host alone opens the dialog on one species item, as the header
// editor would: the row in edit, on the states of its note.
class ItemEspecieDemonstracao {
protected:
    // Prepares all that the dialog's constructor needs: an open query, a data source attached to
    // it and the note's data. It throws when there is no row, so the dialog is never built on an
    // empty query.
    explicit ItemEspecieDemonstracao(const QString& registro)
    {
        // An empty record text means the demo item 6811. A text that is not a number converts to 0
        // and is looked up as that id.
        AbreItemEspecie(m_itens, m_grava, registro.isEmpty() ? 6811 : registro.toLongLong());
        if (m_itens.IsEmpty())
            throw Exception(QStringLiteral("Item por espécie de nota de entrada ") + registro
                            + QStringLiteral(" não encontrado"));
        m_fonte.SetDataSet(&m_itens);
        // Both states are columns named UF, so the row is read by position: company state, other
        // party's state, company code. That is also the order in which NotaDaEspecie is filled.
        const std::vector<QVariant> nota = PegaLinhaConsulta(
            QStringLiteral("SELECT E.UF, N.UF, N.CODIGO_EMPRESA FROM ZELVA_MAT.NOTA_ENTRADA N, ZELVA_FIS.EMPRESA E"
                           " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"),
            {{QStringLiteral("NOTA"), m_itens.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
        // When the note or its company is not found, m_nota keeps its default content and the
        // dialog still opens.
        if (!nota.empty())
            m_nota = {nota[0].toString(), nota[1].toString(), nota[2]};
    }
    TQuery m_itens;
    TUpdateSQL m_grava;
    TDataSource m_fonte;
    NotaDaEspecie m_nota;
};

// The order of the bases matters. The data holder comes first, so its query, data source and note
// exist before the dialog's constructor receives them, and they are destroyed only after the
// dialog. Holding them as members of this class would build them too late.
class ItemEspecieNotaDemonstracao final : private ItemEspecieDemonstracao, public TF_NotasEntradaDetalheItemEspecie {
public:
    explicit ItemEspecieNotaDemonstracao(const QString& registro)
        : ItemEspecieDemonstracao(registro), TF_NotasEntradaDetalheItemEspecie(m_itens, m_fonte, m_nota)
    {
        MainTable = &m_itens;
        // Edit comes before FormShow because the recompute made on show goes through escreve,
        // which would drop its results on a row not yet in edit.
        m_itens.Edit();
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

// Opened by the header editor's "Modifica" of the cattle items on its own
// list (F_NotasEntradaDetalhe); the host alone opens it on a demo item.
ZELVA_SCREEN(TF_NotasEntradaDetalheItemEspecie,
             {.caption = "Detalhes dos Itens da Nota de Entrada",
              .openedBy = "Modifica dos itens por espécie da nota de entrada (TF_NotasEntradaDetalhe)",
              .record = "o ID_ITEM_ESPECIE_NOTA do item; sem ele, o item 6811 da demonstração"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 // Without a record id and with the header editor open, the dialog works on that
                 // editor's own query and data source, so changes land in the row the editor
                 // shows. Giving an id always leads to the stand-alone item, even while the editor
                 // is open.
                 if (registro.isEmpty() && zelva::F_NotasEntradaDetalhe) {
                     zelva::TF_NotasEntradaDetalhe& d = *zelva::F_NotasEntradaDetalhe;
                     // The values come from the editor's current note row, not from the database,
                     // so states changed there but not yet saved already count for the CFOP check.
                     const auto nota = [&d](const char* nome) {
                         return d.Notas.Q_Nota_Entrada.FieldByName(QString::fromLatin1(nome)).Value();
                     };
                     // The dialog borrows the editor's query, so the editor must stay open for as
                     // long as the dialog does. Unlike the stand-alone route, this one neither
                     // puts the row in edit nor calls FormShow.
                     return std::make_unique<zelva::TF_NotasEntradaDetalheItemEspecie>(
                         d.Q_ItemEspecieNota, d.DS_ItemEspecieNota,
                         zelva::NotaDaEspecie{nota("UF_EMPRESA").toString(), nota("UF_CLIENTE_FORNECEDOR").toString(),
                                              nota("CODIGO_EMPRESA")});
                 }
                 return std::make_unique<zelva::ItemEspecieNotaDemonstracao>(registro);
             })
