/*
 * Runs the dialog that collects the justification, reason and related data for cancelling
 * documents and hands them to an IGerenciadorCancelamento, whose selection query also feeds the
 * grid. FormShow first measures the selection, then free functions in edoc decide from those flags
 * and the current panels what is shown. Reception and destination order come either from two edits
 * or from the grid's rows, and the checks branch on whether pnlDocumentosItensLeitor is hidden.
 * Transfers of shipped boxes take effect while the dialog is open, so leaving it or changing the
 * reason undoes them; vConfirma marks the exit that keeps them.
 */
#include "edoc/server/U_eDocCancelamento.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "logistics/transfer/U_ExportacaoProdutosExpedidos.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

using forms::Event;
using forms::Kind;

const QString kRestaramItens = QStringLiteral(
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
    "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\"");

// clang-format off
const forms::FormDeclaration kCancelamento{
    .name = "F_eDocCancelamento",
    .caption = "Cancelamento",
    .controls = {
        {.name = "pnlJustificativa", .kind = Kind::Panel, .row = 0},
        {.kind = Kind::Label, .parent = "pnlJustificativa", .row = 0, .caption = "Justificativa"},
        {.name = "MemoJustificativaCancelamento", .kind = Kind::Memo, .parent = "pnlJustificativa", .row = 1, .height = 70, .maxLength = 255},
        {.name = "pnlMotivoCancelamento", .kind = Kind::Panel, .row = 1},
        {.kind = Kind::Label, .parent = "pnlMotivoCancelamento", .row = 0, .caption = "Motivo"},
        {.name = "rdbDesistenciaVenda", .kind = Kind::RadioButton, .parent = "pnlMotivoCancelamento", .row = 1, .caption = "Desistência da Venda"},
        {.name = "rdbNovoFaturamento", .kind = Kind::RadioButton, .parent = "pnlMotivoCancelamento", .row = 1, .caption = "Novo Faturamento"},
        {.name = "pnlRecepcaoFisica", .kind = Kind::Panel, .row = 2, .grid = true},
        {.kind = Kind::Label, .parent = "pnlRecepcaoFisica", .row = 0, .column = 0, .caption = "Recepção Física"},
        {.name = "edtRecepcaoFisica", .parent = "pnlRecepcaoFisica", .row = 0, .column = 1, .width = 100, .lookup = "spBtnPesquisaRecepFisica", .alignRight = true},
        {.name = "spBtnPesquisaRecepFisica", .kind = Kind::LookupButton, .parent = "pnlRecepcaoFisica", .row = 0, .column = 2},
        {.name = "pnlPedidoDestino", .kind = Kind::Panel, .row = 3, .grid = true},
        {.kind = Kind::Label, .parent = "pnlPedidoDestino", .row = 0, .column = 0, .caption = "Pedido Destino"},
        {.name = "edtPedidoDestino", .parent = "pnlPedidoDestino", .row = 0, .column = 1, .width = 100, .lookup = "spBtnPesquisaPedidoDestino", .alignRight = true},
        {.name = "spBtnPesquisaPedidoDestino", .kind = Kind::LookupButton, .parent = "pnlPedidoDestino", .row = 0, .column = 2},
        {.name = "btnTranferenciaExpedicao", .kind = Kind::Button, .parent = "pnlPedidoDestino", .row = 0, .column = 3, .caption = "Transferir Expedição", .hint = "Transferir Expedição do Pedido Origem para o Pedido Destino"},
        {.name = "pnlRealizouTransferencia", .kind = Kind::Panel, .row = 4},
        {.name = "ckbRealizaTransferencia", .kind = Kind::CheckBox, .parent = "pnlRealizouTransferencia", .row = 0, .caption = "Realizou Transferência dos Produtos Expedidos"},
        {.name = "pnlDocumentosItensLeitor", .kind = Kind::Panel, .row = 5, .flat = true},
        {.name = "grpBoxVariasNotasSelecionadas", .kind = Kind::GroupBox, .parent = "pnlDocumentosItensLeitor", .row = 0, .caption = " Documentos com Leitor "},
        {.name = "cxGrid2Level1NotasFat", .kind = Kind::TableView, .parent = "grpBoxVariasNotasSelecionadas", .row = 0, .dataSource = "dtsDocumentosComLeitor", .height = 150},
    },
    .columns = {
        {.grid = "cxGrid2Level1NotasFat", .field = "NUMERO_DOCUMENTO", .caption = "Documento", .width = 80},
        {.grid = "cxGrid2Level1NotasFat", .field = "ID_RECEPCAO_PRODUTO", .caption = "Recepção Física", .width = 100, .ellipsis = true},
        {.grid = "cxGrid2Level1NotasFat", .field = "SEQUENCIAL_PEDIDO_DESTINO", .caption = "Pedido Destino", .width = 100, .ellipsis = true},
        {.grid = "cxGrid2Level1NotasFat", .field = "FINALIZADA_TRANFERENCIA_PEDIDO", .caption = "Transferência Expedição", .width = 120, .checkValues = "1;0"},
        {.grid = "cxGrid2Level1NotasFat", .field = "BOTAO_TRANFERENCIA_PEDIDO", .caption = "", .width = 40, .ellipsis = true},
    },
    .handlers = {
        {.control = "edtRecepcaoFisica", .event = Event::Exit, .handler = "edtRecepcaoFisicaExit"},
        {.control = "edtPedidoDestino", .event = Event::Exit, .handler = "edtPedidoDestinoExit"},
        {.control = "spBtnPesquisaRecepFisica", .event = Event::Click, .handler = "spBtnPesquisaRecepFisicaClick"},
        {.control = "spBtnPesquisaPedidoDestino", .event = Event::Click, .handler = "spBtnPesquisaPedidoDestinoClick"},
        {.control = "btnTranferenciaExpedicao", .event = Event::Click, .handler = "btnTranferenciaExpedicaoClick"},
    },
};
// clang-format on

int inteiroDe(const QString& texto)
{
    // Text that is not a whole int gives 0, which callers treat as nothing typed: " 42 " gives 42,
    // "" and "12a" give 0, and so does 3000000000, which overflows int.
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? valor : 0;
}

// The closed normal receptions of a note of the company that shipped an
// item with the reader, and received at least one item.
constexpr const char* kRecepcoesEncerradas =
    "  FROM ZELVA_VEN.RECEPCAO_PRODUTO R\n"
    " WHERE R.TIPO_RECEPCAO = 'N' AND R.DATA_ENCERRAMENTO IS NOT NULL\n"
    "   AND R.CODIGO_EMPRESA = %1 AND R.SEQUENCIAL_NOTA_SAIDA = %2\n"
    "   AND EXISTS (SELECT 1 FROM ZELVA_MAT.NOTA_SAIDA S JOIN ZELVA_VEN.ITEM_PEDIDO I\n"
    "                 ON I.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO AND I.MODO_EMBARQUE = 'L'\n"
    "                WHERE S.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA)\n"
    "   AND EXISTS (SELECT 1 FROM ZELVA_VEN.ITEM_RECEPCAO_PRODUTO IR\n"
    "                WHERE IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)\n";

// The approved orders of the company on a loading list, without a box yet.
constexpr const char* kPedidosLivres =
    "SELECT /*PRG# 9100*/ P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", P.CODIGO_CLIENTE \"Cliente\",\n"
    "       E.FANTASIA \"Nome Fantasia\", P.DATA_EMISSAO \"Data Emissao\"\n"
    "  FROM ZELVA_VEN.PEDIDO P\n"
    "  LEFT JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NOT NULL AND P.CODIGO_EMPRESA = %1\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.ITEM_PEDIDO I JOIN ZELVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                     ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "                    WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO DESC";

// What the destination order is: approved on a loading list (TOTAL), the
// list shipped (EXPEDIDO), boxes of the list's other orders and of this one.
struct SondaPedido {
    // 0 when the order does not exist for the company, is not approved or has no loading list,
    // since the query's join and filter then match nothing.
    int total = 0;
    int expedido = 0;
    int expedidoPedido = 0;
    int expedidoPedidoAtual = 0;
};

// The first query checks company, situation and list; the two box counts share the caixas text and
// differ only in their WHERE. The last count depends on the order number alone, so ValidaPedido
// can use it without looking at total.
SondaPedido sondarPedido(double pedido, double empresa)
{
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG# 9100*/ COUNT(*), MAX(NVL(R.EXPEDIDO, 0)), MAX(P.SEQUENCIAL_ROMANEIO)\n"
            "  FROM ZELVA_VEN.PEDIDO P JOIN ZELVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
            " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND P.SITUACAO = 'A' AND P.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("PEDIDO"), pedido}, {QStringLiteral("EMPRESA"), empresa}});
    SondaPedido sonda;
    if (linha.empty())
        return sonda;
    // An aggregate without GROUP BY returns one row even when nothing matches; COUNT is then 0 and
    // MAX is null, which toInt turns into 0.
    sonda.total = linha[0].toInt();
    sonda.expedido = linha[1].toInt();
    const QString caixas = QStringLiteral(
        "SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_VEN.PEDIDO O\n"
        "  JOIN ZELVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = O.SEQUENCIAL_PEDIDO\n"
        "  JOIN ZELVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n");
    sonda.expedidoPedido =
        PegaValorConsulta(
            caixas + QStringLiteral(" WHERE O.SEQUENCIAL_ROMANEIO = :ROMANEIO AND O.SEQUENCIAL_PEDIDO <> :PEDIDO"),
            {{QStringLiteral("ROMANEIO"), linha[2]}, {QStringLiteral("PEDIDO"), pedido}})
            .toInt();
    sonda.expedidoPedidoAtual = PegaValorConsulta(caixas + QStringLiteral(" WHERE O.SEQUENCIAL_PEDIDO = :PEDIDO"),
                                                  {{QStringLiteral("PEDIDO"), pedido}})
                                    .toInt();
    return sonda;
}

}  // namespace

// Builds the controls from kCancelamento and binds them by name to the members listed, so a rename
// must be made in both the declaration and the member. What the declaration does not express is
// set afterwards: the button roles, the initial reason, the grid callbacks and the data source
// event.
TF_eDocCancelamento::TF_eDocCancelamento(QWidget* parent) : TF_Single_Form5(parent)
{
    forms::FormBuilder(kCancelamento)
        .Outside("dtsDocumentosComLeitor", dtsDocumentosComLeitor)
        .Build(*this, {ZELVA_MEMBER(pnlJustificativa),
                       ZELVA_MEMBER(MemoJustificativaCancelamento),
                       ZELVA_MEMBER(pnlMotivoCancelamento),
                       ZELVA_MEMBER(rdbDesistenciaVenda),
                       ZELVA_MEMBER(rdbNovoFaturamento),
                       ZELVA_MEMBER(pnlRecepcaoFisica),
                       ZELVA_MEMBER(edtRecepcaoFisica),
                       ZELVA_MEMBER(spBtnPesquisaRecepFisica),
                       ZELVA_MEMBER(pnlPedidoDestino),
                       ZELVA_MEMBER(edtPedidoDestino),
                       ZELVA_MEMBER(spBtnPesquisaPedidoDestino),
                       ZELVA_MEMBER(btnTranferenciaExpedicao),
                       ZELVA_MEMBER(pnlRealizouTransferencia),
                       ZELVA_MEMBER(ckbRealizaTransferencia),
                       ZELVA_MEMBER(pnlDocumentosItensLeitor),
                       ZELVA_MEMBER(grpBoxVariasNotasSelecionadas),
                       ZELVA_MEMBER(cxGrid2Level1NotasFat),
                       ZELVA_MEMBER(edtRecepcaoFisicaExit),
                       ZELVA_MEMBER(edtPedidoDestinoExit),
                       ZELVA_MEMBER(spBtnPesquisaRecepFisicaClick),
                       ZELVA_MEMBER(spBtnPesquisaPedidoDestinoClick),
                       ZELVA_MEMBER(btnTranferenciaExpedicaoClick)});
    setObjectName(QStringLiteral("TF_eDocCancelamento"));
    resize(560, 470);
    // The tool bar's first button confirms, the second leaves.
    B_Sair->setText(QStringLiteral("&OK"));
    B_Sair->setToolTip(QStringLiteral("Confirma os dados"));
    // SpeedButton3 is the leaving button and runs sair, while the method SpeedButton3Click is the
    // confirmation, reached through B_SairClick; mind the crossed names when wiring anything here.
    SpeedButton3 =
        criaBotao(ToolBar1, "SpeedButton3", QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"), QSize(65, 26));
    ConnectHandler(SpeedButton3, &QToolButton::clicked, this, [this] { sair(); });
    rdbDesistenciaVenda->setChecked(true);
    ckbRealizaTransferencia->setEnabled(false);
    ConnectHandler(rdbDesistenciaVenda, &QRadioButton::clicked, this, [this] { rdbDesistenciaVendaClick(); });
    ConnectHandler(rdbNovoFaturamento, &QRadioButton::clicked, this, [this] { rdbNovoFaturamentoClick(); });
    cxGrid2Level1NotasFat->SetMultiSelect(true);
    // The user may not type in these two: the finished flag is written by gravarLinha from the
    // result of a transfer, so a typed value could contradict the boxes really moved.
    for (const char* somenteLeitura : {"NUMERO_DOCUMENTO", "FINALIZADA_TRANFERENCIA_PEDIDO"})
        cxGrid2Level1NotasFat->GetColumnByFieldName(QString::fromLatin1(somenteLeitura))->ReadOnly = true;
    cxGrid2Level1NotasFat->OnEditButtonClick = [this](TGridViewColumn& coluna) {
        const QString campo = coluna.BoundFieldName();
        if (campo == u"ID_RECEPCAO_PRODUTO")
            cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick();
        else if (campo == u"SEQUENCIAL_PEDIDO_DESTINO")
            cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick();
        else if (campo == u"BOTAO_TRANFERENCIA_PEDIDO")
            cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick();
    };
    cxGrid2Level1NotasFat->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        cxGrid2Level1NotasFatEditKeyDown(key);
    };
    dtsDocumentosComLeitor.OnDataChange = [this](TDataSource&, TField*) { dtsDocumentosComLeitorDataChange(); };
}

TF_eDocCancelamento::~TF_eDocCancelamento() = default;

// Keeps a plain pointer, so the manager must outlive the dialog's use of it. Its selection becomes
// the grid's data set, and the edits the dialog posts go into the manager's own query.
void TF_eDocCancelamento::ligarGerenciador(IGerenciadorCancelamento& gerenciador)
{
    m_gerenciador = &gerenciador;
    dtsDocumentosComLeitor.SetDataSet(&gerenciador.selecaoCancelamento());
}

void TF_eDocCancelamento::guardarGerenciador(std::unique_ptr<IGerenciadorCancelamento> gerenciador)
{
    // Ownership moves into the member before linking, because the parameter is null after the
    // move.
    m_proprio = std::move(gerenciador);
    ligarGerenciador(*m_proprio);
}

void TF_eDocCancelamento::limparJustificativa() { MemoJustificativaCancelamento->clear(); }

// Null until a manager is linked. A true selecaoAberta therefore also means that m_gerenciador is
// set, which configurarPaineis relies on.
TQuery* TF_eDocCancelamento::selecao() const { return m_gerenciador ? &m_gerenciador->selecaoCancelamento() : nullptr; }

bool TF_eDocCancelamento::selecaoAberta() const
{
    const TQuery* q = selecao();
    return q && q->Active();
}

// Reads an integer of the current row, with 0 for a closed or empty selection and for a null
// field. Zero thus stands for not filled in, and the checks on reception, order and transfer flag
// compare against it.
int TF_eDocCancelamento::valorLinha(const char* campo) const
{
    if (!selecaoAberta() || selecao()->IsEmpty())
        return 0;
    const TField& f = selecao()->FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0 : f.AsInteger();
}

// Writes one field of the current row and posts it. An edit already open is joined rather than
// reopened, and is posted together with whatever else the user changed in that row. The selection
// must be open and on a row.
void TF_eDocCancelamento::gravarLinha(const char* campo, const QVariant& valor)
{
    TQuery& q = *selecao();
    const bool editando = q.State() == dsEdit;
    if (!editando)
        q.Edit();
    q.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    q.Post();
}

bool TF_eDocCancelamento::linhaComLeitor() const { return valorLinha("QTD_ITENS_LEITOR") >= 1; }

double TF_eDocCancelamento::empresaSelecao() const
{
    return selecaoAberta() && !selecao()->IsEmpty() ? selecao()->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()
                                                    : 0;
}

FlagsCancelamento TF_eDocCancelamento::flags() const
{
    return {.selecaoAberta = selecaoAberta(),
            .notaFaturamento = vNotaFaturamento,
            .exigeRecepcaoFisicaDesistencia = vExigeRecepcaoFisicaDesistencia,
            .recepcaoAutomatica = vRecepcaoAutomatica,
            .existePedidoItensLeitor = vExistePedidoItensLeitor,
            .qtdNfeSelecComLeitor = vQtdNfeSelecComLeitor};
}

PaineisCancelamento TF_eDocCancelamento::paineisAtuais() const
{
    // isHidden reports what was set on the panel itself, whereas isVisible would also be false
    // while the dialog is not yet on screen; the checks on panels in this class depend on that
    // difference.
    return {.motivo = !pnlMotivoCancelamento->isHidden(),
            .recepcaoFisica = !pnlRecepcaoFisica->isHidden(),
            .edtRecepcaoFisica = edtRecepcaoFisica->isEnabled(),
            .pedidoDestino = !pnlPedidoDestino->isHidden(),
            .documentosItensLeitor = !pnlDocumentosItensLeitor->isHidden()};
}

// The dialog's start.

void TF_eDocCancelamento::FormShow()
{
    TF_Single_Form5::FormShow();
    vMotivoCancelamento.clear();
    vRecepcaoFisica = 0;
    vPedidoDestino = 0;
    // contarDocumentosComLeitor only adds to this counter, so without the reset a second showing
    // would count the documents twice: 2 would become 4.
    vQtdNfeSelecComLeitor = 0;
    edtRecepcaoFisica->clear();
    edtPedidoDestino->clear();
    ckbRealizaTransferencia->setChecked(false);
    // Order matters: these two measure the selection, configurarPaineis turns the measures into
    // panels, and habilitarCamposMotivo and habilitarTransferencia start from the panels it left.
    verificarItensLeitor();
    contarDocumentosComLeitor();
    configurarPaineis();
    habilitarCamposMotivo();
    if (selecaoAberta())
        selecao()->First();
    habilitarTransferencia();
}

void TF_eDocCancelamento::verificarItensLeitor()
{
    vExistePedidoItensLeitor = false;
    if (!selecaoAberta())
        return;
    TQuery& q = *selecao();
    for (q.First(); !q.Eof() && !vExistePedidoItensLeitor; q.Next())
        vExistePedidoItensLeitor = linhaComLeitor();
    q.First();
}

void TF_eDocCancelamento::contarDocumentosComLeitor()
{
    if (!selecaoAberta())
        return;
    TQuery& q = *selecao();
    for (q.First(); !q.Eof(); q.Next()) {
        // Each row starts with no reception and no order, so values from an earlier use of the
        // same selection are not taken as the user's answers. Edit and Post are called directly so
        // that both fields go into one edit.
        q.Edit();
        q.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsInteger(0);
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).SetAsInteger(0);
        q.Post();
        if (linhaComLeitor())
            ++vQtdNfeSelecComLeitor;
    }
    q.First();
}

void TF_eDocCancelamento::configurarPaineis()
{
    vNotaFaturamento = false;
    vExigeRecepcaoFisicaDesistencia = false;
    vRecepcaoAutomatica = false;
    vVariosDocumentosComLeitor = false;
    // With no open selection all the flags stay false. With one, a company without a parameter row
    // also gets false for both settings; NVL covers only null columns, so the missing row is
    // tested with empty().
    if (selecaoAberta()) {
        const std::vector<QVariant> parametros = PegaLinhaConsulta(
            QStringLiteral("SELECT /*PRG# 9100*/ NVL(EXIGE_RECEPCAO_CANCELAMENTO, 0), NVL(REALIZA_RECEPCAO_AUTO, 0)\n"
                           "  FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            {{QStringLiteral("CODIGO_EMPRESA"), empresaSelecao()}});
        vNotaFaturamento = m_gerenciador->faturamentoRomaneio();
        vExigeRecepcaoFisicaDesistencia = !parametros.empty() && parametros[0].toInt() == 1;
        vRecepcaoAutomatica = !parametros.empty() && parametros[1].toInt() == 1;
    }
    // The edoc:: prefix is needed, as the member of the same name would otherwise be found first.
    // flags() is called here, after the assignments above, because it copies their values.
    const PaineisCancelamento p = edoc::configurarPaineis(flags());
    pnlRecepcaoFisica->setVisible(p.recepcaoFisica);
    pnlRecepcaoFisica->setEnabled(p.recepcaoFisica);
    edtRecepcaoFisica->setEnabled(p.edtRecepcaoFisica);
    spBtnPesquisaRecepFisica->setEnabled(p.edtRecepcaoFisica);
    pnlPedidoDestino->setVisible(p.pedidoDestino);
    pnlMotivoCancelamento->setVisible(p.motivo);
    pnlDocumentosItensLeitor->setVisible(p.documentosItensLeitor);
    vVariosDocumentosComLeitor = p.documentosItensLeitor;
}

void TF_eDocCancelamento::habilitarCamposMotivo()
{
    const CamposMotivo c = edoc::habilitarCamposMotivo(flags(), rdbDesistenciaVenda->isChecked(), paineisAtuais());
    if (c.limparPedidoDestino && !edtPedidoDestino->text().isEmpty()) {
        edtPedidoDestino->clear();
        ckbRealizaTransferencia->setChecked(false);
    }
    if (c.limparRecepcaoFisica && !edtRecepcaoFisica->text().isEmpty())
        edtRecepcaoFisica->clear();
    pnlRecepcaoFisica->setVisible(c.recepcaoFisica);
    // Enabling is one-way here: an enabled panel stays so even when it is hidden, and the edit
    // inside is governed separately by c.edtRecepcaoFisica.
    pnlRecepcaoFisica->setEnabled(c.recepcaoFisica || pnlRecepcaoFisica->isEnabled());
    edtRecepcaoFisica->setEnabled(c.edtRecepcaoFisica);
    spBtnPesquisaRecepFisica->setEnabled(c.edtRecepcaoFisica);
    edtPedidoDestino->setEnabled(c.edtPedidoDestino);
    spBtnPesquisaPedidoDestino->setEnabled(c.edtPedidoDestino);
    pnlDocumentosItensLeitor->setVisible(c.documentosItensLeitor);
    // The columns change only for a billing with reader items in a number of documents other than
    // one; with exactly one, they are left alone.
    if (vNotaFaturamento && vExistePedidoItensLeitor && vQtdNfeSelecComLeitor != 1) {
        TGridViewColumn* recepcao = cxGrid2Level1NotasFat->GetColumnByFieldName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
        recepcao->Visible = c.colunaRecepcao;
        recepcao->ReadOnly = !c.colunaRecepcaoEditavel;
        recepcao->ButtonStyle = c.colunaRecepcaoEditavel ? cbsEllipsis : cbsNone;
        cxGrid2Level1NotasFat->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))->Visible =
            c.colunaPedidoDestino;
    }
}

// The transfer is offered in two places, a button with its tick panel or two grid columns; the
// free function chooses from whether the grid is shown and whether the reason is new billing. It
// runs after habilitarCamposMotivo, which may have shown or hidden the grid.
void TF_eDocCancelamento::habilitarTransferencia()
{
    const CamposTransferencia t =
        edoc::habilitarTransferencia(!pnlDocumentosItensLeitor->isHidden(), rdbNovoFaturamento->isChecked());
    btnTranferenciaExpedicao->setVisible(t.botaoPainel);
    pnlRealizouTransferencia->setVisible(t.botaoPainel);
    cxGrid2Level1NotasFat->GetColumnByFieldName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO"))->Visible =
        t.colunasGrade;
    cxGrid2Level1NotasFat->GetColumnByFieldName(QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO"))->Visible = t.colunasGrade;
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick()
{
    // The undo comes first because habilitarCamposMotivo may clear the typed order, which
    // desfazerTransferencias reads. If it fails, boxes may still be on the destination order, so
    // the other reason is selected again and the fields stay as they were.
    if (!desfazerTransferencias()) {
        const QSignalBlocker bloqueio(rdbNovoFaturamento);
        rdbNovoFaturamento->setChecked(true);
        habilitarTransferencia();
        return;
    }
    habilitarCamposMotivo();
    habilitarTransferencia();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick()
{
    habilitarCamposMotivo();
    habilitarTransferencia();
}

// Only the value that fits the reason is kept, the other becomes 0: with reception 42 and order
// 500 typed, withdrawal gives D, 42, 0 and new billing gives N, 0, 500. The values come from the
// edits; those of the grid rows stay in the selection.
void TF_eDocCancelamento::lerDadosCancelamento()
{
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    vMotivoCancelamento = desistencia ? QStringLiteral("D") : QStringLiteral("N");
    vRecepcaoFisica = desistencia ? inteiroDe(edtRecepcaoFisica->text()) : 0;
    vPedidoDestino = desistencia ? 0 : inteiroDe(edtPedidoDestino->text());
}

// OK and exit.

bool TF_eDocCancelamento::validaJustificativa(const QString& justificativa)
{
    if (justificativa.length() >= 15)
        return true;
    MessageDlg(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), mtError, {mbOK});
    return false;
}

// Confirms the dialog. The justification is checked in any case, the reason, reception, order and
// transfer only for a billing. Each failed check returns before vConfirma is set, so the dialog
// stays open and nothing is handed over.
void TF_eDocCancelamento::SpeedButton3Click()
{
    if (!validaJustificativa(MemoJustificativaCancelamento->toPlainText()))
        return;
    if (vNotaFaturamento) {
        if (!rdbDesistenciaVenda->isChecked() && !rdbNovoFaturamento->isChecked()) {
            MessageDlg(QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"), mtWarning,
                       {mbOK});
            return;
        }
        const bool desistencia = rdbDesistenciaVenda->isChecked();
        if (!pnlDocumentosItensLeitor->isHidden()) {
            TQuery& q = *selecao();
            for (q.First(); !q.Eof(); q.Next()) {
                if (!linhaComLeitor())
                    continue;
                const QString documento = q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
                if (desistencia && vExigeRecepcaoFisicaDesistencia && valorLinha("ID_RECEPCAO_PRODUTO") == 0) {
                    MessageDlg(
                        QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar "
                                       "uma Recepção Física encerrada para Documento Nº ")
                            + documento
                            + QStringLiteral(",\r e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                        mtWarning, {mbOK});
                    // Returning here leaves the cursor on the row the message names, ready to be
                    // filled in.
                    return;
                }
                if (!desistencia && valorLinha("SEQUENCIAL_PEDIDO_DESTINO") == 0) {
                    MessageDlg(
                        QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um "
                                       "Pedido de Destino para Documento Nº ")
                            + documento
                            + QStringLiteral(",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"),
                        mtWarning, {mbOK});
                    return;
                }
            }
            q.First();
        } else if (desistencia && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia
                   && edtRecepcaoFisica->text().trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma "
                                      "Recepção Física encerrada e a mesma se encontra sem preenchimento! Por favor, "
                                      "verifique!"),
                       mtWarning, {mbOK});
            edtRecepcaoFisica->setFocus();
            return;
        } else if (!desistencia && edtPedidoDestino->text().trimmed().isEmpty()) {
            MessageDlg(
                QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de "
                               "Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!"),
                mtWarning, {mbOK});
            edtPedidoDestino->setFocus();
            return;
        }
        if (!verificarTransferenciaConcluida())
            return;
    }
    if (m_gerenciador && m_gerenciador->utilizaNfe() == 1)
        imprime = 0;
    // The values are read again at the moment of confirming, as the fields may still hold what
    // FormShow or the last transfer left in them.
    lerDadosCancelamento();
    if (m_gerenciador)
        m_gerenciador->dadosCancelamento(MemoJustificativaCancelamento->toPlainText(), vMotivoCancelamento, imprime,
                                         vRecepcaoFisica, vPedidoDestino, true);
    // Must be set before close: FormClose calls desfazerTransferencias, which would otherwise take
    // back the transfers just confirmed.
    vConfirma = true;
    close();
}

void TF_eDocCancelamento::B_SairClick() { SpeedButton3Click(); }

void TF_eDocCancelamento::Sair1Click() { sair(); }

// Leaves without confirming: the manager receives the current values with a false last argument
// and 0 in place of imprime. close then leads to FormClose, where transfers are undone because
// vConfirma was not set.
void TF_eDocCancelamento::sair()
{
    lerDadosCancelamento();
    if (m_gerenciador)
        m_gerenciador->dadosCancelamento(MemoJustificativaCancelamento->toPlainText(), vMotivoCancelamento, 0,
                                         vRecepcaoFisica, vPedidoDestino, false);
    close();
}

void TF_eDocCancelamento::FormClose(TCloseAction& Action)
{
    // A failed undo keeps the dialog open, so the user can try again instead of leaving boxes on
    // the destination order.
    if (!desfazerTransferencias())
        Action = caNone;
}

// Tells whether the boxes have been moved: by the tick when its panel is shown for a billing, else
// by the flag of each reader row in the grid, else true, since no transfer is asked for.
bool TF_eDocCancelamento::verificarTransferenciaConcluida()
{
    bool concluida = true;
    try {
        if (!pnlRealizouTransferencia->isHidden() && vNotaFaturamento) {
            concluida = ckbRealizaTransferencia->isChecked();
        } else if (!pnlDocumentosItensLeitor->isHidden() && selecaoAberta()) {
            TQuery& q = *selecao();
            for (q.First(); !q.Eof(); q.Next())
                if (linhaComLeitor() && valorLinha("FINALIZADA_TRANFERENCIA_PEDIDO") != 1)
                    concluida = false;
            q.First();
        }
    } catch (const EAbort&) {
        // EAbort is a silent stop and passes through; any other standard exception counts as not
        // finished, so an error blocks the cancellation with a warning.
        throw;
    } catch (const std::exception&) {
        concluida = false;
    }
    if (!concluida)
        MessageDlg(QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da "
                                  "expedição pra serem transferidos para o Pedido de Destino! Por favor, clique "
                                  "novamente em \"Transferência Expedição."),
                   mtWarning, {mbOK});
    return concluida;
}

// The checks of the reception and of the destination order.

bool TF_eDocCancelamento::ValidarRecepcaoFisica()
{
    // True means that nothing stands against going on, which includes a closed selection and a
    // reception that was not given; whether one is obligatory is checked on confirming.
    if (!selecaoAberta() || selecao()->IsEmpty())
        return true;
    // Without the grid the typed number wins and an empty edit falls back to the row; with the
    // grid shown, only the row counts.
    const bool unico = pnlDocumentosItensLeitor->isHidden();
    const int recepcao = unico && !edtRecepcaoFisica->text().trimmed().isEmpty() ? inteiroDe(edtRecepcaoFisica->text())
                                                                                 : valorLinha("ID_RECEPCAO_PRODUTO");
    if (recepcao == 0)
        return true;
    // Here the shared text receives bind names in place of %1 and %2, while
    // sqlPesquisaRecepcaoFisica puts the numbers in. Both thus apply the same conditions, and a
    // change to kRecepcoesEncerradas affects the search and the check alike.
    const QVariant encontradas = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*)") + u'\n'
            + QString::fromLatin1(kRecepcoesEncerradas)
                  .arg(QStringLiteral(":EMPRESA"), QStringLiteral(":SEQUENCIAL_NOTA"))
            + QStringLiteral("   AND R.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO"),
        {{QStringLiteral("EMPRESA"), empresaSelecao()},
         {QStringLiteral("SEQUENCIAL_NOTA"), selecao()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).Value()},
         {QStringLiteral("ID_RECEPCAO_PRODUTO"), recepcao}});
    if (encontradas.toInt() > 0)
        return true;
    MessageDlg(unico ? QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi "
                                      "Encerrado! Por favor, verifique!")
                     : QStringLiteral("Documento Nº ")
                           + selecao()->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()
                           + QStringLiteral(", não será possível cancelar a Nota porque a Recepção Física informada "
                                            "não foi Encerrado! Por favor, verifique!"),
               mtWarning, {mbOK});
    return false;
}

// Compares the new destination with the origin and with the destination accepted before. An
// unchanged destination skips the query, because after a transfer the order holds the boxes moved
// to it: 500 after 500 passes, while 600 after 500 is refused if 600 already has a box.
bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino)
{
    if (vDestino == vOrigem) {
        MessageDlg(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "),
                   mtWarning, {mbOK});
        return false;
    }
    if (vDestino != vOldDestino && sondarPedido(vDestino, empresaSelecao()).expedidoPedidoAtual > 0) {
        MessageDlg(
            QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, "
                           "verifique!"),
            mtWarning, {mbOK});
        return false;
    }
    return true;
}

// Each check that fails warns and returns false; no order, or one whose transfer is done, passes
// without a query. A done transfer must be skipped because the boxes it put on the order could
// fail the test on shipped orders.
bool TF_eDocCancelamento::ValidaPedidoDestino()
{
    if (!selecaoAberta() || selecao()->IsEmpty())
        return true;
    const bool unico = pnlDocumentosItensLeitor->isHidden();
    const double pedido = unico && !edtPedidoDestino->text().trimmed().isEmpty()
                              ? inteiroDe(edtPedidoDestino->text())
                              : valorLinha("SEQUENCIAL_PEDIDO_DESTINO");
    const bool novo = !rdbNovoFaturamento->isHidden() && rdbNovoFaturamento->isChecked();
    const bool transferido =
        novo
        && ((!pnlRealizouTransferencia->isHidden() && ckbRealizaTransferencia->isChecked())
            || (!pnlDocumentosItensLeitor->isHidden() && valorLinha("FINALIZADA_TRANFERENCIA_PEDIDO") > 0));
    if (pedido == 0 || transferido)
        return true;
    const SondaPedido sonda = sondarPedido(pedido, empresaSelecao());
    if (sonda.total == 0) {
        MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui "
                                  "Romaneio ou não está na situação de Aprovado! Por favor, verifique!"),
                   mtWarning, {mbOK});
        return false;
    }
    // A shipped list alone is not refused; it needs a box too. With expedido 1 and 4 boxes on
    // other orders the first message appears, with boxes on this order only the second, and with
    // no box at all the order goes on to the product checks.
    if (sonda.expedido == 1 && (sonda.expedidoPedido > 0 || sonda.expedidoPedidoAtual > 0)) {
        MessageDlg(
            sonda.expedidoPedido > 0
                ? QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio "
                                 "Expedido! Por favor, verifique!")
                : QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por "
                                 "favor, verifique!"),
            mtWarning, {mbOK});
        // The number is removed from where it came: the edit if it is usable and filled, otherwise
        // the grid row.
        if (!edtPedidoDestino->isHidden() && edtPedidoDestino->isEnabled() && !edtPedidoDestino->text().isEmpty()) {
            edtPedidoDestino->clear();
            ckbRealizaTransferencia->setChecked(false);
        } else {
            gravarLinha("SEQUENCIAL_PEDIDO_DESTINO", 0);
        }
        return false;
    }
    if (PedidoTemProdutoSimilar(pedido)) {
        MessageDlg(
            QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado "
                           "a fazer a transferência de produtos Expedidos manualmente! "),
            mtWarning, {mbOK});
        return false;
    }
    if (PedidoTemProdutoComposto(pedido)) {
        MessageDlg(
            QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado "
                           "a fazer a transferência de produtos Expedidos manualmente!"),
            mtWarning, {mbOK});
        return false;
    }
    return true;
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(QObject*) { (void)ValidarRecepcaoFisica(); }

// Runs on leaving the edit and is also called by the search button. newPedido is the number typed,
// oldPedido the last one accepted; a number refused by ValidaPedido counts as no change.
void TF_eDocCancelamento::edtPedidoDestinoExit(QObject*)
{
    (void)ValidaPedidoDestino();
    newPedido = inteiroDe(edtPedidoDestino->text());
    if (newPedido > 0 && !ValidaPedido(valorLinha("SEQUENCIAL_PEDIDO"), newPedido, oldPedido))
        newPedido = oldPedido;
    if (oldPedido > 0 && oldPedido != newPedido && !desfazerTransferencias()) {
        // A refused undo puts the earlier number back into the edit. The cast prints plain digits,
        // where QString::number of a double would turn 1234567 into 1.23457e+06.
        edtPedidoDestino->setText(QString::number(qint64(oldPedido)));
        newPedido = oldPedido;
    }
    oldPedido = newPedido;
}

void TF_eDocCancelamento::dtsDocumentosComLeitorDataChange()
{
    // Moving to another row or changing one rechecks its reception, but only where the grid is in
    // use and the reason is withdrawal, the case in which a reception applies.
    if (!isVisible() || !rdbDesistenciaVenda->isChecked() || pnlDocumentosItensLeitor->isHidden())
        return;
    (void)ValidarRecepcaoFisica();
}

// The transfers.

bool TF_eDocCancelamento::transferir(double destino)
{
    // The transfer screen is also reachable through a global pointer while
    // SetarPedidoOrigemDestino runs; the outcome is read from the local object, so it is still
    // valid after the pointer is cleared.
    TF_ExportacaoProdutosExpedidos transferencia(this);
    F_ExportacaoProdutosExpedidos = &transferencia;
    transferencia.SetarPedidoOrigemDestino(valorLinha("SEQUENCIAL_PEDIDO"), destino);
    F_ExportacaoProdutosExpedidos = nullptr;
    return transferencia.vFinalizadaTransferencia;
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick()
{
    lerDadosCancelamento();
    if (vPedidoDestino < 1 || !selecaoAberta())
        return;
    ckbRealizaTransferencia->setChecked(transferir(vPedidoDestino));
    // Recording the order as accepted lets the next exit from the edit pass ValidaPedido, which
    // would otherwise find the boxes just moved to it and refuse the order.
    oldPedido = vPedidoDestino;
    if (ckbRealizaTransferencia->isChecked())
        MessageDlg(QStringLiteral("Transferência Concluída"), mtInformation, {mbOK});
    else
        MessageDlg(kRestaramItens, mtWarning, {mbOK});
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick()
{
    // The 0 for withdrawal ends the click at the next test; a transfer belongs to new billing
    // only.
    vPedidoDestino = rdbNovoFaturamento->isChecked() ? valorLinha("SEQUENCIAL_PEDIDO_DESTINO") : 0;
    if (vPedidoDestino <= 0)
        return;
    const bool feita = transferir(vPedidoDestino);
    // The destination is recorded even when the transfer is unfinished, since part of the boxes
    // may have moved and the undo of the rows looks only at this map. The key is the note, so a
    // second transfer of the same note replaces the entry.
    m_transferidoPara[selecao()->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat()] = vPedidoDestino;
    if (feita)
        MessageDlg(QStringLiteral("Transferência Concluída"), mtInformation, {mbOK});
    gravarLinha("FINALIZADA_TRANFERENCIA_PEDIDO", feita ? 1 : 0);
}

// True also means that there was nothing to undo: no billing, no open selection, a confirmed
// dialog or an order of 0. Callers can therefore treat false as a real failure and stop.
bool TF_eDocCancelamento::desfazerTransferenciaPedido(double AOrigem, double ADestino)
{
    if (!vNotaFaturamento || !selecaoAberta() || vConfirma || AOrigem <= 0 || ADestino <= 0)
        return true;
    TF_ExportacaoProdutosExpedidos transferencia(this);
    F_ExportacaoProdutosExpedidos = &transferencia;
    const bool desfeita = transferencia.DesfazerTransferenciaPedidoOrigemDestino(AOrigem, ADestino);
    F_ExportacaoProdutosExpedidos = nullptr;
    return desfeita;
}

bool TF_eDocCancelamento::desfazerTransferencias()
{
    if (!vNotaFaturamento || !selecaoAberta() || vConfirma)
        return true;
    // The order typed, whatever reason is chosen now: the click on
    // "Desistência da Venda" undoes what was moved under the other.
    const int digitado = inteiroDe(edtPedidoDestino->text());
    // A usable edit with a number decides alone, and the rows are not visited. The tick is removed
    // only after a successful undo, so after a failure it still shows the transfer as done.
    if (!edtPedidoDestino->isHidden() && edtPedidoDestino->isEnabled() && digitado > 0) {
        const bool desfeita = desfazerTransferenciaPedido(valorLinha("SEQUENCIAL_PEDIDO"), digitado);
        if (desfeita)
            ckbRealizaTransferencia->setChecked(false);
        return desfeita;
    }
    if (pnlDocumentosItensLeitor->isHidden())
        return true;
    // Each row whose boxes were moved, back from the order they went to,
    // until an undo fails.
    bool todas = true;
    TQuery& q = *selecao();
    for (q.First(); !q.Eof() && todas; q.Next()) {
        const double nota = q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        const auto transferido = m_transferidoPara.find(nota);
        if (transferido == m_transferidoPara.end())
            continue;
        todas = desfazerTransferenciaPedido(valorLinha("SEQUENCIAL_PEDIDO"), transferido->second);
        // Entry and flag are dropped only after the undo worked, so a row that failed can be tried
        // again. With three moved rows and a failure on the second, the first is already back,
        // while the second and third keep their entries.
        if (todas) {
            m_transferidoPara.erase(transferido);
            gravarLinha("FINALIZADA_TRANFERENCIA_PEDIDO", 0);
        }
    }
    q.First();
    return todas;
}

// Handles Enter in the column that the current reason uses: it stores the typed value, settles an
// earlier transfer of the row, moves to the next row and sets key to 0 to mark it as handled.
// Other keys and columns return at once with key unchanged.
void TF_eDocCancelamento::cxGrid2Level1NotasFatEditKeyDown(int& key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    TGridViewColumn* coluna = cxGrid2Level1NotasFat->FocusedColumn();
    const QString editavel = rdbDesistenciaVenda->isChecked() ? QStringLiteral("ID_RECEPCAO_PRODUTO")
                                                              : QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO");
    if (!coluna || coluna->BoundFieldName() != editavel || !selecaoAberta())
        return;
    TQuery& q = *selecao();
    if (q.State() == dsEdit)
        q.Post();
    if (editavel == u"SEQUENCIAL_PEDIDO_DESTINO") {
        // The order the row's boxes went to, when another one is typed now.
        const double nota = q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        const auto transferido = m_transferidoPara.find(nota);
        // 0 means that there is nothing to take back: no transfer recorded, or the same order
        // typed again. If the row went to 500 and 600 is typed, this is 500; a successful undo
        // clears the flag, a failed one writes 500 back over 600.
        const int anterior =
            transferido != m_transferidoPara.end() && transferido->second != valorLinha("SEQUENCIAL_PEDIDO_DESTINO")
                ? transferido->second
                : 0;
        if (anterior > 0) {
            if (desfazerTransferenciaPedido(valorLinha("SEQUENCIAL_PEDIDO"), anterior)) {
                m_transferidoPara.erase(nota);
                gravarLinha("FINALIZADA_TRANFERENCIA_PEDIDO", 0);
            } else {
                gravarLinha("SEQUENCIAL_PEDIDO_DESTINO", anterior);
            }
        }
        (void)ValidaPedidoDestino();
    }
    if (!q.Eof())
        q.Next();
    key = 0;
}

// The searches.

QString TF_eDocCancelamento::sqlPesquisaRecepcaoFisica()
{
    const qint64 nota =
        selecaoAberta() ? qint64(selecao()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).AsFloat()) : 0;
    // Both numbers pass through qint64 so that arg writes plain digits into the statement.
    return QStringLiteral(
               "SELECT /*PRG# 9100*/ R.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", R.DATA_RECEPCAO \"Data "
               "Recepção\"\n")
           + QString::fromLatin1(kRecepcoesEncerradas).arg(qint64(empresaSelecao())).arg(nota)
           + QStringLiteral(" ORDER BY R.DATA_RECEPCAO DESC, R.ID_RECEPCAO_PRODUTO DESC");
}

QString TF_eDocCancelamento::sqlPesquisaPedidoDestino()
{
    return QString::fromUtf8(kPedidosLivres).arg(qint64(empresaSelecao()));
}

// The chosen number goes into the edit and through the exit handler, so a pick is checked just as
// a typed number is. Leaving the search without a choice changes nothing.
void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick()
{
    edtRecepcaoFisica->setFocus();
    TF_PesquisaGlobal5 pesquisa(this);
    const QVariant escolhida = pesquisa.Open(sqlPesquisaRecepcaoFisica(), 1, 1, 3, pgWordSearch);
    if (escolhida.isNull())
        return;
    edtRecepcaoFisica->setText(escolhida.toString());
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick()
{
    edtPedidoDestino->setFocus();
    TF_PesquisaGlobal5 pesquisa(this);
    const QVariant escolhido = pesquisa.Open(sqlPesquisaPedidoDestino(), 1, 2, 3, pgWordSearch);
    if (escolhido.isNull())
        return;
    edtPedidoDestino->setText(escolhido.toString());
    edtPedidoDestinoExit(edtPedidoDestino);
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick()
{
    // With automatic reception the user does not choose one, so the button does nothing.
    if (vRecepcaoAutomatica)
        return;
    TF_PesquisaGlobal5 pesquisa(this);
    const QVariant escolhida = pesquisa.Open(sqlPesquisaRecepcaoFisica(), 1, 1, 3, pgWordSearch);
    if (!escolhida.isNull())
        gravarLinha("ID_RECEPCAO_PRODUTO", escolhida.toInt());
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick()
{
    TF_PesquisaGlobal5 pesquisa(this);
    const QVariant escolhido = pesquisa.Open(sqlPesquisaPedidoDestino(), 1, 2, 3, pgWordSearch);
    if (!escolhido.isNull())
        gravarLinha("SEQUENCIAL_PEDIDO_DESTINO", escolhido.toInt());
}

namespace {

// The demo's manager: the notes of a loading list, as the Romaneio page
// selects them.
class GerenciadorDemonstracao : public IGerenciadorCancelamento {
public:
    // Opens the notes of one loading list at once and throws if there are none, so the screen is
    // not shown without a row to work on.
    explicit GerenciadorDemonstracao(qint64 romaneio) : m_selecao(QStringLiteral("Data_Base"))
    {
        // The dialog writes reception, order and transfer flag into these rows; cached updates
        // hold such posts in memory instead of sending them to the tables.
        m_selecao.CachedUpdates = true;
        m_selecao.SQL.Add(QStringLiteral(
            "SELECT /*PRG# 9100*/ N.ID_NOTA_FISCAL, N.SERIE, N.NUMERO_DOCUMENTO, N.SITUACAO, N.CHAVE_ACESSO,\n"
            "       N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, N.TIPO_DOCUMENTO, N.FORMA_EMISSAO, "
            "N.CODIGO_EMPRESA,\n" ZELVA_EDOC_COLUNAS_CANCELAMENTO
            "  FROM ZELVA_NFE.NOTA_FISCAL N\n" ZELVA_EDOC_JUNCAO_CANCELAMENTO
            " WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
            " ORDER BY N.NUMERO_DOCUMENTO"));
        m_selecao.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(double(romaneio));
        m_selecao.Open();
        if (m_selecao.IsEmpty())
            throw Exception(QStringLiteral("O romaneio %1 não tem notas fiscais.").arg(romaneio));
    }
    TQuery& selecaoCancelamento() override { return m_selecao; }
    // Answering true takes the dialog through its billing branches, with reason, reception, order
    // and transfers.
    bool faturamentoRomaneio() override { return true; }
    int utilizaNfe() override { return 1; }
    // The demonstration receives the answers and drops them, so confirming cancels no document.
    void dadosCancelamento(const QString&, const QString&, int, int, int, bool) override {}

private:
    TQuery m_selecao;
};

}  // namespace

}  // namespace zelva::edoc

ZELVA_SCREEN(TF_eDocCancelamento,
             {.caption = "Cancelamento",
              .openedBy = "o botão \"Cancela\" do Gerenciador e-Doc (TF_eDoc), antes de cancelar os documentos",
              .record = "o romaneio cujas notas se cancelam; sem ele, 9096"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 // An empty argument falls back to 9096 and ok stays true. Blanks around a number
                 // are accepted, while "12x" or blanks alone make ok false and end in the
                 // exception.
                 bool ok = true;
                 const qint64 romaneio = registro.isEmpty() ? 9096 : registro.trimmed().toLongLong(&ok);
                 if (!ok)
                     throw zelva::Exception(
                         QStringLiteral("--registro de TF_eDocCancelamento é o número de um romaneio, não \"%1\".")
                             .arg(registro));
                 auto tela = std::make_unique<zelva::edoc::TF_eDocCancelamento>();
                 // The dialog owns this manager, as no other object here would keep it alive after
                 // the lambda returns.
                 tela->guardarGerenciador(std::make_unique<zelva::edoc::GerenciadorDemonstracao>(romaneio));
                 return tela;
             })
