#include "purchasing/U_NotasEntradaDetalheItemNota.h"

#include <memory>
#include <vector>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>

#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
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
#include "purchasing/ItemServicoValores.h"
#include "purchasing/NotasEntradaCabecalhoRegras.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/NotasEntradaItensServicoGado.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
#define ITEM "DS_ItemNotaServico"
const forms::FormDeclaration kItemNota{
    .name = "F_NotasEntradaDetalheItemNota",
    .caption = "Detalhe dos Itens  da Nota de Entrada",
    .controls = {
        {.name = "DBEdit1", .row = 0, .dataSource = ITEM, .field = "DESCRICAO", .caption = "Produto", .width = 480,
         .maxLength = 250},
        {.name = "pnlUnidade", .kind = Kind::Panel, .row = 1, .flat = true, .grid = true},
        {.kind = Kind::Label, .parent = "pnlUnidade", .row = 0, .column = 0, .caption = "Unidade"},
        {.name = "DBEdit2", .parent = "pnlUnidade", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_UNIDADE_MEDIDA", .width = 60, .lookup = "SpeedButton1", .charCase = ecUpperCase},
        {.name = "SpeedButton1", .kind = Kind::LookupButton, .parent = "pnlUnidade", .row = 0, .column = 2},
        {.name = "DBText1", .kind = Kind::Text, .parent = "pnlUnidade", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_UNIDADE_MEDIDA", .width = 200},
        {.name = "pnlValores", .kind = Kind::Panel, .row = 2, .flat = true, .grid = true},
        {.name = "DBEdit3", .kind = Kind::AmountEdit, .parent = "pnlValores", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "QUANTIDADE", .caption = "Quantidade", .width = 110},
        {.name = "DBEdit4", .kind = Kind::AmountEdit, .parent = "pnlValores", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "PESO", .caption = "Peso", .width = 110},
        {.name = "DBEdit5", .kind = Kind::AmountEdit, .parent = "pnlValores", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "VALOR_UNITARIO", .caption = "Valor Unitário", .width = 110},
        {.kind = Kind::Label, .parent = "pnlValores", .row = 1, .column = 2, .caption = "Valor Total"},
        {.name = "lblValorTotal", .kind = Kind::Label, .parent = "pnlValores", .row = 1, .column = 3, .width = 110,
         .alignRight = true},
        {.name = "pnlClassificacao", .kind = Kind::Panel, .row = 3, .flat = true, .grid = true},
        {.kind = Kind::Label, .parent = "pnlClassificacao", .row = 0, .column = 0, .caption = "Classificação Fiscal"},
        {.name = "DBEdit11", .parent = "pnlClassificacao", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_CLASSIFICACAO_FISCAL", .width = 110, .lookup = "b_classificacao_fiscal"},
        {.name = "b_classificacao_fiscal", .kind = Kind::LookupButton, .parent = "pnlClassificacao", .row = 0, .column = 2},
        {.name = "DBText2", .kind = Kind::Text, .parent = "pnlClassificacao", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_CLASSIFICACAO_FISCAL", .width = 300},
        {.name = "GroupBox1", .kind = Kind::GroupBox, .row = 4, .caption = "Tributação", .grid = true},
        {.kind = Kind::Label, .parent = "GroupBox1", .row = 0, .column = 0, .caption = "CFOP"},
        {.name = "DBText3", .kind = Kind::Text, .parent = "GroupBox1", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "NOME_NATUREZA_OPERACAO", .width = 300},
        {.name = "DBEdit12", .parent = "GroupBox1", .row = 0, .column = 3, .dataSource = ITEM, .field = "NCM",
         .caption = "NCM", .width = 100},
        {.name = "PageControl1", .kind = Kind::PageControl, .parent = "GroupBox1", .row = 1, .column = 0,
         .columnSpan = 4},
        {.name = "TabICMS", .kind = Kind::Page, .parent = "PageControl1", .caption = "ICMS", .grid = true},
        {.kind = Kind::Label, .parent = "TabICMS", .row = 0, .column = 0, .caption = "Situação Tributária"},
        {.name = "DBEdit9", .parent = "TabICMS", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_SITUACAO_TRIBUTARIA", .width = 60, .lookup = "SpeedButton2"},
        {.name = "SpeedButton2", .kind = Kind::LookupButton, .parent = "TabICMS", .row = 0, .column = 2},
        {.name = "DBText4", .kind = Kind::Text, .parent = "TabICMS", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_SITUACAO_TRIBUTARIA", .width = 300},
        {.name = "DBEdit6", .parent = "TabICMS", .row = 1, .column = 1, .dataSource = ITEM, .field = "ALIQUOTA_ICMS",
         .caption = "Alíquota", .width = 80, .alignRight = true},
        {.name = "DBEdit7", .parent = "TabICMS", .row = 2, .column = 1, .dataSource = ITEM, .field = "REDUCAO_ICMS",
         .caption = "Redução ICMS", .width = 80, .alignRight = true},
        {.name = "DBEdit13", .kind = Kind::AmountEdit, .parent = "TabICMS", .row = 3, .column = 1, .dataSource = ITEM,
         .field = "VALOR_ICMS_NFE", .caption = "Valor ICMS", .width = 110},
        {.name = "Edt_IcmsDiferido", .parent = "TabICMS", .row = 4, .column = 1, .dataSource = ITEM,
         .field = "ICMS_DIFERIDO", .caption = "ICMS Diferido", .width = 80, .alignRight = true},
        {.name = "TabIPI", .kind = Kind::Page, .parent = "PageControl1", .caption = "IPI", .grid = true},
        {.kind = Kind::Label, .parent = "TabIPI", .row = 0, .column = 0, .caption = "Situação Tributária IPI"},
        {.name = "DBEdit10", .parent = "TabIPI", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "SITUACAO_TRIBUTARIA_IPI", .width = 60, .lookup = "SpeedButton3"},
        {.name = "SpeedButton3", .kind = Kind::LookupButton, .parent = "TabIPI", .row = 0, .column = 2},
        {.name = "DBText5", .kind = Kind::Text, .parent = "TabIPI", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESCRICAO_SITUACAO_IPI", .width = 300},
        {.name = "DBEdit8", .parent = "TabIPI", .row = 1, .column = 1, .dataSource = ITEM, .field = "ALIQUOTA_IPI",
         .caption = "Alíquota IPI", .width = 80, .alignRight = true},
        {.name = "DBEdit14", .kind = Kind::AmountEdit, .parent = "TabIPI", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "VALOR_IPI", .caption = "Valor IPI", .width = 110},
        {.name = "TabPisCofins", .kind = Kind::Page, .parent = "PageControl1", .caption = "PIS/COFINS", .grid = true},
        {.kind = Kind::Label, .parent = "TabPisCofins", .row = 0, .column = 0, .caption = "Base de Crédito"},
        {.name = "dbeBaseCreditoPisCofins", .parent = "TabPisCofins", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_BASE_CREDITO_PISCOFINS", .width = 60, .lookup = "btnBaseCreditoPisCofins"},
        {.name = "btnBaseCreditoPisCofins", .kind = Kind::LookupButton, .parent = "TabPisCofins", .row = 0, .column = 2},
        {.name = "DBText6", .kind = Kind::Text, .parent = "TabPisCofins", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "DESC_BASE_CREDITO_PC", .width = 300},
        {.kind = Kind::Label, .parent = "TabPisCofins", .row = 1, .column = 0, .caption = "Tipo de Crédito"},
        {.name = "dbeTipoCreditoPisCofins", .parent = "TabPisCofins", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_TIPO_CREDITO_PISCOFINS", .width = 60, .lookup = "btnTipoCreditoPisCofins"},
        {.name = "btnTipoCreditoPisCofins", .kind = Kind::LookupButton, .parent = "TabPisCofins", .row = 1, .column = 2},
        {.name = "DBText7", .kind = Kind::Text, .parent = "TabPisCofins", .row = 1, .column = 3, .dataSource = ITEM,
         .field = "DESC_TIPO_CREDITO_PC", .width = 300},
        {.kind = Kind::Label, .parent = "TabPisCofins", .row = 2, .column = 0, .caption = "Situação Tributária"},
        {.name = "dbeSituacaoTributariaPisCofins", .parent = "TabPisCofins", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "SITUACAO_TRIBUTARIA_PIS", .width = 60, .lookup = "btnSituacaoTributariaPisCofins"},
        {.name = "btnSituacaoTributariaPisCofins", .kind = Kind::LookupButton, .parent = "TabPisCofins", .row = 2,
         .column = 2},
        {.name = "DBText8", .kind = Kind::Text, .parent = "TabPisCofins", .row = 2, .column = 3, .dataSource = ITEM,
         .field = "ST_PIS_COFINS", .width = 300},
        {.name = "dbeBaseCalculoPis", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 3, .column = 1,
         .dataSource = ITEM, .field = "BASE_CALCULO_PIS", .caption = "Base Cálculo", .width = 110},
        {.name = "dbeAliquotaPis", .parent = "TabPisCofins", .row = 4, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_PERCENTUAL_PIS", .caption = "Alíquota PIS", .width = 80, .alignRight = true},
        {.name = "dbeAliquotaCofins", .parent = "TabPisCofins", .row = 4, .column = 3, .dataSource = ITEM,
         .field = "ALIQUOTA_PERCENTUAL_COFINS", .caption = "Alíquota COFINS", .width = 80, .alignRight = true},
        {.name = "dbeCredPresumido", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 5, .column = 1,
         .dataSource = ITEM, .field = "CRED_PRESUMIDO_PISCOFINS", .caption = "Crédito Presumido", .width = 110},
        {.name = "dbeValorPis", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 6, .column = 1,
         .dataSource = ITEM, .field = "VALOR_PIS_NFE", .caption = "Valor PIS", .width = 110},
        {.name = "dbeValorCofins", .kind = Kind::AmountEdit, .parent = "TabPisCofins", .row = 6, .column = 3,
         .dataSource = ITEM, .field = "VALOR_COFINS_NFE", .caption = "Valor COFINS", .width = 110}},
    .handlers = {{.control = "DBEdit2", .event = Event::Exit, .handler = "DBEdit2Exit"},
                 {.control = "DBEdit3", .event = Event::Exit, .handler = "DBEdit3Exit"},
                 {.control = "DBEdit4", .event = Event::Exit, .handler = "DBEdit3Exit"},
                 {.control = "DBEdit5", .event = Event::Exit, .handler = "DBEdit3Exit"},
                 {.control = "DBEdit11", .event = Event::Exit, .handler = "DBEdit11Exit"},
                 {.control = "DBEdit9", .event = Event::Exit, .handler = "DBEdit9Exit"},
                 {.control = "DBEdit6", .event = Event::Exit, .handler = "DBEdit6Exit"},
                 {.control = "Edt_IcmsDiferido", .event = Event::Exit, .handler = "DBEdit6Exit"},
                 {.control = "DBEdit10", .event = Event::Exit, .handler = "DBEdit10Exit"},
                 {.control = "DBEdit8", .event = Event::Exit, .handler = "DBEdit8Exit"},
                 {.control = "dbeSituacaoTributariaPisCofins", .event = Event::Exit,
                  .handler = "dbeSituacaoTributariaPisCofinsExit"},
                 {.control = "dbeAliquotaPis", .event = Event::Exit, .handler = "dbeAliquotaPisExit"},
                 {.control = "dbeAliquotaCofins", .event = Event::Exit, .handler = "dbeAliquotaPisExit"},
                 {.control = "dbeBaseCreditoPisCofins", .event = Event::Exit, .handler = "dbeBaseCreditoPisCofinsExit"},
                 {.control = "dbeTipoCreditoPisCofins", .event = Event::Exit, .handler = "dbeTipoCreditoPisCofinsExit"},
                 {.control = "SpeedButton1", .event = Event::Click, .handler = "SpeedButton1Click"},
                 {.control = "SpeedButton2", .event = Event::Click, .handler = "SpeedButton2Click"},
                 {.control = "SpeedButton3", .event = Event::Click, .handler = "SpeedButton3Click"},
                 {.control = "b_classificacao_fiscal", .event = Event::Click, .handler = "b_classificacao_fiscalClick"},
                 {.control = "btnBaseCreditoPisCofins", .event = Event::Click, .handler = "btnBaseCreditoPisCofinsClick"},
                 {.control = "btnTipoCreditoPisCofins", .event = Event::Click, .handler = "btnTipoCreditoPisCofinsClick"},
                 {.control = "btnSituacaoTributariaPisCofins", .event = Event::Click,
                  .handler = "btnSituacaoTributariaPisCofinsClick"}},
};
#undef ITEM
// clang-format on

int tipoTributacao(const QString& tabela, const QString& chave, const QString& codigo)
{
    return PegaValorCampo(tabela, QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), chave, {}, codigo).toInt();
}

}  // namespace

TF_NotasEntradaDetalheItemNota::TF_NotasEntradaDetalheItemNota(TQuery& itens, TDataSource& DS_ItemNotaServico,
                                                               QWidget* parent)
    : TF_DetailGrid5(parent), Q_ItemNotaServico(itens)
{
    forms::FormBuilder(kItemNota)
        .Outside("DS_ItemNotaServico", DS_ItemNotaServico)
        .Build(*this, {ZELVA_MEMBER(DBEdit1),
                       ZELVA_MEMBER(pnlUnidade),
                       ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(SpeedButton1),
                       ZELVA_MEMBER(DBText1),
                       ZELVA_MEMBER(pnlValores),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(DBEdit5),
                       ZELVA_MEMBER(lblValorTotal),
                       ZELVA_MEMBER(pnlClassificacao),
                       ZELVA_MEMBER(DBEdit11),
                       ZELVA_MEMBER(b_classificacao_fiscal),
                       ZELVA_MEMBER(DBText2),
                       ZELVA_MEMBER(GroupBox1),
                       ZELVA_MEMBER(DBText3),
                       ZELVA_MEMBER(DBEdit12),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(TabICMS),
                       ZELVA_MEMBER(TabIPI),
                       ZELVA_MEMBER(TabPisCofins),
                       ZELVA_MEMBER(DBEdit9),
                       ZELVA_MEMBER(SpeedButton2),
                       ZELVA_MEMBER(DBText4),
                       ZELVA_MEMBER(DBEdit6),
                       ZELVA_MEMBER(DBEdit7),
                       ZELVA_MEMBER(DBEdit13),
                       ZELVA_MEMBER(Edt_IcmsDiferido),
                       ZELVA_MEMBER(DBEdit10),
                       ZELVA_MEMBER(SpeedButton3),
                       ZELVA_MEMBER(DBText5),
                       ZELVA_MEMBER(DBEdit8),
                       ZELVA_MEMBER(DBEdit14),
                       ZELVA_MEMBER(dbeBaseCreditoPisCofins),
                       ZELVA_MEMBER(btnBaseCreditoPisCofins),
                       ZELVA_MEMBER(DBText6),
                       ZELVA_MEMBER(dbeTipoCreditoPisCofins),
                       ZELVA_MEMBER(btnTipoCreditoPisCofins),
                       ZELVA_MEMBER(DBText7),
                       ZELVA_MEMBER(dbeSituacaoTributariaPisCofins),
                       ZELVA_MEMBER(btnSituacaoTributariaPisCofins),
                       ZELVA_MEMBER(DBText8),
                       ZELVA_MEMBER(dbeBaseCalculoPis),
                       ZELVA_MEMBER(dbeAliquotaPis),
                       ZELVA_MEMBER(dbeAliquotaCofins),
                       ZELVA_MEMBER(dbeCredPresumido),
                       ZELVA_MEMBER(dbeValorPis),
                       ZELVA_MEMBER(dbeValorCofins),
                       ZELVA_MEMBER(DBEdit2Exit),
                       ZELVA_MEMBER(DBEdit3Exit),
                       ZELVA_MEMBER(DBEdit11Exit),
                       ZELVA_MEMBER(DBEdit9Exit),
                       ZELVA_MEMBER(DBEdit6Exit),
                       ZELVA_MEMBER(DBEdit10Exit),
                       ZELVA_MEMBER(DBEdit8Exit),
                       ZELVA_MEMBER(dbeSituacaoTributariaPisCofinsExit),
                       ZELVA_MEMBER(dbeAliquotaPisExit),
                       ZELVA_MEMBER(dbeBaseCreditoPisCofinsExit),
                       ZELVA_MEMBER(dbeTipoCreditoPisCofinsExit),
                       ZELVA_MEMBER(SpeedButton1Click),
                       ZELVA_MEMBER(SpeedButton2Click),
                       ZELVA_MEMBER(SpeedButton3Click),
                       ZELVA_MEMBER(b_classificacao_fiscalClick),
                       ZELVA_MEMBER(btnBaseCreditoPisCofinsClick),
                       ZELVA_MEMBER(btnTipoCreditoPisCofinsClick),
                       ZELVA_MEMBER(btnSituacaoTributariaPisCofinsClick)});
    // Existing items only: the header editor makes and deletes them.
    NO_Insert = true;
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == B_Novo)
            acao->setVisible(false);
    Novo1->setVisible(false);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    setDesignSize(QSize(640, 560));
    FormCreate();
}

TField& TF_NotasEntradaDetalheItemNota::campo(const char* nome) const
{
    return Q_ItemNotaServico.FieldByName(QString::fromLatin1(nome));
}

bool TF_NotasEntradaDetalheItemNota::editando() const { return editandoItem(Q_ItemNotaServico); }

void TF_NotasEntradaDetalheItemNota::escreve(const char* nome, const QVariant& valor)
{
    if (!editando())
        return;
    TField& f = campo(nome);
    if (valor.isNull())
        f.Clear();
    else
        f.SetValue(valor);
}

Decimal TF_NotasEntradaDetalheItemNota::ValorTotal() const
{
    return item_servico::ValorTotal(campo("CODIGO_UNIDADE_MEDIDA").AsString().trimmed(),
                                    numeroOuZero(campo("QUANTIDADE")), numeroOuZero(campo("PESO")),
                                    numeroOuZero(campo("VALOR_UNITARIO")));
}

void TF_NotasEntradaDetalheItemNota::mostraTotal()
{
    lblValorTotal->setText(FormatNumberMask(ValorTotal(), QStringLiteral(",0.00")));
}

void TF_NotasEntradaDetalheItemNota::FormShow()
{
    TF_DetailGrid5::FormShow();
    const bool autorizado = cabecalho_nota::UsuarioAutorizadoAlterarNotas();
    for (AmountEdit* e : {DBEdit3, DBEdit4, DBEdit5}) {
        HabilitaEdicaoCampo(e, autorizado);
        pinta(e, autorizado ? CorCampo::Janela : CorCampo::Menu);
    }
    mostraTotal();
    DBEdit9Exit(DBEdit9);
    // An IPI situation that does not exist ends the show there, on its edit.
    DBEdit10Exit(DBEdit10);
    dbeSituacaoTributariaPisCofinsExit(dbeSituacaoTributariaPisCofins);
    PageControl1->setCurrentWidget(TabICMS);
    if (DBEdit2->isEnabled() && DBEdit2->isVisible())
        DBEdit2->setFocus();
}

void TF_NotasEntradaDetalheItemNota::DBEdit2Exit(QObject*)
{
    const QString unidade = campo("CODIGO_UNIDADE_MEDIDA").AsString().trimmed();
    if (!unidade.isEmpty())
        escreve("DESCRICAO_UNIDADE_MEDIDA",
                PegaValorCampo(QStringLiteral("ZELVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("CODIGO_UNIDADE_MEDIDA"), {}, unidade));
    mostraTotal();
}

void TF_NotasEntradaDetalheItemNota::DBEdit3Exit(QObject*)
{
    // The total is no column of the item: it is shown, and every tax value
    // is taken from it as the rates are left.
    if (VerificaDadosAlterados(&Q_ItemNotaServico))
        mostraTotal();
}

void TF_NotasEntradaDetalheItemNota::DBEdit11Exit(QObject*)
{
    TField& codigo = campo("CODIGO_CLASSIFICACAO_FISCAL");
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        escreve("DESCRICAO_CLASSIFICACAO_FISCAL", QVariant());
        escreve("ID_CLASSIFICACAO_FISCAL", QVariant());
        return;
    }
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral("SELECT SUBSTR(DESCRICAO, 1, 250), ID_CLASSIFICACAO_FISCAL FROM ZELVA_FIS.CLASSIFICACAO_FISCAL"
                       " WHERE CODIGO_CLASSIFICACAO = :CODIGO"),
        {{QStringLiteral("CODIGO"), codigo.AsString().trimmed()}});
    escreve("DESCRICAO_CLASSIFICACAO_FISCAL", linha.empty() ? QVariant() : linha[0]);
    escreve("ID_CLASSIFICACAO_FISCAL", linha.empty() ? QVariant() : linha[1]);
}

void TF_NotasEntradaDetalheItemNota::DBEdit9Exit(QObject*)
{
    const QString situacao = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed();
    const QVariant descricao =
        situacao.isEmpty()
            ? QVariant()
            : PegaValorCampo(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), {}, situacao);
    escreve("DESCRICAO_SITUACAO_TRIBUTARIA", descricao);
    if (descricao.isNull())
        return;
    const std::vector<QVariant> tipos = PegaLinhaConsulta(
        QStringLiteral("SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(DIFERIMENTO, 0) FROM ZELVA_FIS.SITUACAO_TRIBUTARIA"
                       " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
        {{QStringLiteral("CODIGO"), situacao}});
    const int tipo = tipos.empty() ? 0 : tipos[0].toInt();
    HabilitaCampoDiferimento(situacao, Edt_IcmsDiferido, tipos.empty() ? 0 : tipos[1].toInt());
    libera(DBEdit6, tipo == 1);
    libera(DBEdit13, tipo == 1);
    if (tipo != 1) {
        libera(Edt_IcmsDiferido, false);
        for (const char* nome : {"ALIQUOTA_ICMS", "VALOR_ICMS_NFE", "ICMS_DIFERIDO"})
            escreve(nome, 0);
    }
}

void TF_NotasEntradaDetalheItemNota::DBEdit6Exit(QObject*)
{
    escreve("VALOR_ICMS_NFE", item_servico::ValorIcms(ValorTotal(), numeroOuZero(campo("ALIQUOTA_ICMS")),
                                                      numeroOuZero(campo("ICMS_DIFERIDO")))
                                  .toString());
}

void TF_NotasEntradaDetalheItemNota::DBEdit10Exit(QObject*)
{
    const QString situacao = campo("SITUACAO_TRIBUTARIA_IPI").AsString().trimmed();
    if (!situacao.isEmpty())
        escreve("DESCRICAO_SITUACAO_IPI",
                PegaValorCampo(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("CODIGO_SITUACAO_IPI"), {}, situacao));
    if (situacao.isEmpty() || campo("DESCRICAO_SITUACAO_IPI").IsNull()) {
        MessageDlg(QStringLiteral("Situação Tributária do IPI inválida!"), mtError, {mbOK});
        FocaControle(DBEdit10);
        Abort();
    }
    const bool tributado = tipoTributacao(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI"),
                                          QStringLiteral("CODIGO_SITUACAO_IPI"), situacao)
                           == 1;
    libera(DBEdit8, tributado);
    libera(DBEdit14, tributado);
    if (!tributado) {
        escreve("ALIQUOTA_IPI", 0);
        escreve("VALOR_IPI", 0);
    }
}

void TF_NotasEntradaDetalheItemNota::DBEdit8Exit(QObject*)
{
    escreve("VALOR_IPI", item_servico::ValorAliquota(ValorTotal(), numeroOuZero(campo("ALIQUOTA_IPI"))).toString());
}

void TF_NotasEntradaDetalheItemNota::dbeSituacaoTributariaPisCofinsExit(QObject*)
{
    const QString situacao = dbeSituacaoTributariaPisCofins->text().trimmed();
    if (situacao.isEmpty()) {
        for (const char* nome : {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "ST_PIS_COFINS"})
            escreve(nome, QVariant());
    } else {
        escreve("ST_PIS_COFINS",
                PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                                 " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO"
                                                 "   AND OPERACAO = 'E'"),
                                  {{QStringLiteral("CODIGO"), situacao}}));
    }
    HabilitaCamposPisCofins(campo("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed().toInt());
}

void TF_NotasEntradaDetalheItemNota::HabilitaCamposPisCofins(int situacao)
{
    // Codes are read as numbers, as the situation table keeps them
    // zero-padded ("01"): the look-up pads the number back.
    const QString codigo = QStringLiteral("%1").arg(situacao, 2, 10, QLatin1Char('0'));
    const bool semCredito = tipoTributacao(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"),
                                           QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), codigo)
                            == 2;
    if (semCredito)
        for (const char* nome : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                                 "VALOR_COFINS_NFE", "CRED_PRESUMIDO_PISCOFINS"})
            escreve(nome, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{dbeAliquotaPis, dbeAliquotaCofins, dbeValorPis, dbeValorCofins})
        libera(w, !semCredito);
}

void TF_NotasEntradaDetalheItemNota::dbeAliquotaPisExit(QObject*)
{
    const Decimal total = ValorTotal();
    escreve("VALOR_PIS_NFE",
            item_servico::ValorAliquota(total, numeroOuZero(campo("ALIQUOTA_PERCENTUAL_PIS"))).toString());
    escreve("VALOR_COFINS_NFE",
            item_servico::ValorAliquota(total, numeroOuZero(campo("ALIQUOTA_PERCENTUAL_COFINS"))).toString());
}

void TF_NotasEntradaDetalheItemNota::dbeBaseCreditoPisCofinsExit(QObject*)
{
    const QString codigo = dbeBaseCreditoPisCofins->text().trimmed();
    if (codigo.isEmpty()) {
        escreve("CODIGO_BASE_CREDITO_PISCOFINS", QVariant());
        escreve("DESC_BASE_CREDITO_PC", QVariant());
        return;
    }
    escreve("DESC_BASE_CREDITO_PC",
            PegaValorCampo(QStringLiteral("ZELVA_FIS.BASE_CREDITO_PIS_COFINS"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("CODIGO_CREDITO"), {}, codigo));
}

void TF_NotasEntradaDetalheItemNota::dbeTipoCreditoPisCofinsExit(QObject*)
{
    const QString codigo = dbeTipoCreditoPisCofins->text().trimmed();
    if (codigo.isEmpty()) {
        escreve("CODIGO_TIPO_CREDITO_PISCOFINS", QVariant());
        escreve("DESC_TIPO_CREDITO_PC", QVariant());
        return;
    }
    escreve("DESC_TIPO_CREDITO_PC",
            PegaValorCampo(QStringLiteral("ZELVA_FIS.TIPO_CREDITO_PIS_COFINS"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("CODIGO_CREDITO"), {}, codigo));
}

void TF_NotasEntradaDetalheItemNota::escolhe(QWidget* edit, const QString& sql, const char* nome)
{
    FocaControle(edit);
    const QVariant escolhido = PesquisaPorPalavra(sql, 1);
    if (escolhido.isNull())
        return;
    escreve(nome, escolhido);
}

void TF_NotasEntradaDetalheItemNota::SpeedButton1Click()
{
    escolhe(DBEdit2,
            QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Unidade de Medida\""
                           " FROM ZELVA_MAT.UNIDADE_MEDIDA WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                           " ORDER BY DESCRICAO"),
            "CODIGO_UNIDADE_MEDIDA");
    DBEdit2Exit(DBEdit2);
}

void TF_NotasEntradaDetalheItemNota::SpeedButton2Click()
{
    escolhe(DBEdit9,
            QStringLiteral(
                "SELECT CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\""
                " FROM ZELVA_FIS.SITUACAO_TRIBUTARIA WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY DESCRICAO"),
            "CODIGO_SITUACAO_TRIBUTARIA");
    DBEdit9Exit(DBEdit9);
}

void TF_NotasEntradaDetalheItemNota::SpeedButton3Click()
{
    escolhe(DBEdit10,
            QStringLiteral(
                "SELECT CODIGO_SITUACAO_IPI \"Código\", DESCRICAO \"Descrição\""
                " FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY DESCRICAO"),
            "SITUACAO_TRIBUTARIA_IPI");
    DBEdit10Exit(DBEdit10);
}

void TF_NotasEntradaDetalheItemNota::b_classificacao_fiscalClick()
{
    escolhe(DBEdit11,
            QStringLiteral(
                "SELECT CODIGO_CLASSIFICACAO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\""
                " FROM ZELVA_FIS.CLASSIFICACAO_FISCAL WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY DESCRICAO"),
            "CODIGO_CLASSIFICACAO_FISCAL");
    DBEdit11Exit(DBEdit11);
}

void TF_NotasEntradaDetalheItemNota::btnBaseCreditoPisCofinsClick()
{
    escolhe(dbeBaseCreditoPisCofins,
            QStringLiteral(
                "SELECT CODIGO_CREDITO \"Código\", DESCRICAO \"Descrição\""
                " FROM ZELVA_FIS.BASE_CREDITO_PIS_COFINS WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY CODIGO_CREDITO"),
            "CODIGO_BASE_CREDITO_PISCOFINS");
    dbeBaseCreditoPisCofinsExit(dbeBaseCreditoPisCofins);
}

void TF_NotasEntradaDetalheItemNota::btnTipoCreditoPisCofinsClick()
{
    escolhe(dbeTipoCreditoPisCofins,
            QStringLiteral(
                "SELECT CODIGO_CREDITO \"Código\", DESCRICAO \"Descrição\""
                " FROM ZELVA_FIS.TIPO_CREDITO_PIS_COFINS WHERE UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                " ORDER BY CODIGO_CREDITO"),
            "CODIGO_TIPO_CREDITO_PISCOFINS");
    dbeTipoCreditoPisCofinsExit(dbeTipoCreditoPisCofins);
}

void TF_NotasEntradaDetalheItemNota::btnSituacaoTributariaPisCofinsClick()
{
    FocaControle(dbeSituacaoTributariaPisCofins);
    const QVariant escolhido =
        PesquisaPorPalavra(QStringLiteral("SELECT CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO \"Descrição\""
                                          " FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E'"
                                          "   AND UPPER(DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'"
                                          " ORDER BY CODIGO_SITUACAO_PIS_COFINS"),
                           1);
    if (escolhido.isNull())
        return;
    escreve("SITUACAO_TRIBUTARIA_PIS", escolhido);
    escreve("SITUACAO_TRIBUTARIA_COFINS", escolhido);
    dbeSituacaoTributariaPisCofinsExit(dbeSituacaoTributariaPisCofins);
}

void TF_NotasEntradaDetalheItemNota::PageControl1Change()
{
    if (PageControl1->currentWidget() == TabPisCofins)
        FocaControle(dbeBaseCreditoPisCofins);
}

void AbreItemServico(TQuery& itens, TUpdateSQL& gravacao, const QVariant& id)
{
    itens.Close();
    itens.SQL.SetText(QString::fromLatin1(kSqlItensServico));
    itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_PEC.ITEM_DESCRICAO_NOTA"),
                                 QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("ID_ITEM_DESCRICAO_NOTA"),
                                 QString(), id));
    gravacao.ModifySQL.SetText(QString::fromLatin1(kUpdItensServico));
    itens.UpdateObject = &gravacao;
    itens.CachedUpdates = true;
    itens.Open();
    itens.Locate(QStringLiteral("ID_ITEM_DESCRICAO_NOTA"), {id});
}

namespace {

// The host alone opens the dialog on one service item, as the header
// editor would: the row in edit, its save regenerating the note's taxes.
class ItemServicoDemonstracao {
protected:
    explicit ItemServicoDemonstracao(const QString& registro)
    {
        AbreItemServico(m_itens, m_grava, registro.isEmpty() ? 6801 : registro.toLongLong());
        if (m_itens.IsEmpty())
            throw Exception(QStringLiteral("Item de serviço de nota de entrada ") + registro
                            + QStringLiteral(" não encontrado"));
        m_fonte.SetDataSet(&m_itens);
    }
    TQuery m_itens;
    TUpdateSQL m_grava;
    TDataSource m_fonte;
};

class ItemNotaDemonstracao final : private ItemServicoDemonstracao, public TF_NotasEntradaDetalheItemNota {
public:
    explicit ItemNotaDemonstracao(const QString& registro)
        : ItemServicoDemonstracao(registro), TF_NotasEntradaDetalheItemNota(m_itens, m_fonte)
    {
        MainTable = &m_itens;
        DBEdit1->setEnabled(false);
        OnCommit = [this](int) {
            GeraTributacaoGadoAvulsa(m_itens.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(),
                                     m_itens.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        };
        m_itens.Edit();
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

// Opened by the header editor's "Modifica" of the service items on its own
// list (F_NotasEntradaDetalhe); the host alone opens it on a demo item.
ZELVA_SCREEN(TF_NotasEntradaDetalheItemNota,
             {.caption = "Detalhe dos Itens  da Nota de Entrada",
              .openedBy = "Modifica dos itens de serviço da nota de entrada (TF_NotasEntradaDetalhe)",
              .record = "o ID_ITEM_DESCRICAO_NOTA do item; sem ele, o item 6801 da demonstração"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 if (registro.isEmpty() && zelva::F_NotasEntradaDetalhe) {
                     zelva::TF_NotasEntradaDetalhe& editor = *zelva::F_NotasEntradaDetalhe;
                     auto dialogo = std::make_unique<zelva::TF_NotasEntradaDetalheItemNota>(editor.Q_ItemNotaServico,
                                                                                            editor.DS_ItemNotaServico);
                     dialogo->DBEdit1->setEnabled(false);
                     dialogo->OnCommit = [&editor](int) {
                         const auto nota = [&editor](const char* nome) {
                             return editor.Notas.Q_Nota_Entrada.FieldByName(QString::fromLatin1(nome)).Value();
                         };
                         zelva::GeraTributacaoGadoAvulsa(nota("SEQUENCIAL_NOTA_ENTRADA"), nota("CODIGO_EMPRESA"));
                     };
                     return dialogo;
                 }
                 return std::make_unique<zelva::ItemNotaDemonstracao>(registro);
             })
