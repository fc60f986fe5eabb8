/*
 * Moves shipped boxes between two sales orders, in either direction, from a screen with a source
 * list and a destination list. Leaving an order edit finds the database side that holds the order
 * and keeps it beside the number; leaving a product edit then loads that order's boxes, so the
 * order has to be settled before the product. The four arrow buttons meet in one method that
 * checks the choice, turns the grid rows into plain records, hands them to TransfereEtiquetas and
 * reopens the lists. Two further entry points let an invoice cancellation drive the same steps,
 * and flags on the form tell them to skip questions, refusals or the modal show. On closing, the
 * form works out whether the source order has been emptied.
 */
#include "logistics/transfer/U_ExportacaoProdutosExpedidos.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The destructor clears this pointer when it names the form being destroyed, so code that reaches
// the form through it has to test for null.
TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace {

using forms::Event;
using forms::Kind;

// The boxes of an order (of one product of its items, 0 for all), on each
// side; the SIF of a box is that of its entry batches, which only the
// local database keeps.
constexpr const char* kCaixasLocal =
    "SELECT /*PRG#5161*/ 'LOCAL' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA,\n"
    "       L.SEQUENCIAL_PRODUTO, L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE,\n"
    "       SUBSTR(LPAD(PL.CODIGO_PRODUTO, 8, '0') || ' - ' || PL.DESCRICAO, 1, 250) PRODUTO,\n"
    "       I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO, L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,\n"
    "       (SELECT MAX(NVL(T.SIF, E.CODIGO_SIF)) FROM ZELVA_PCP.LOTE_ENTRADA E\n"
    "          LEFT JOIN ZELVA_PCP.ITEM_TABELA_PCP T ON T.ID_ITEM_TABELA_PCP = E.ID_ITEM_TABELA_PCP\n"
    "         WHERE E.NUMERO_CAIXA = L.NUMERO_CAIXA) CODIGO_SIF\n"
    "  FROM ZELVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "  JOIN ZELVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
    "  LEFT JOIN ZELVA_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELVA_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND (:CODIGO_PRODUTO = 0 OR PI.CODIGO_PRODUTO = :CODIGO_PRODUTO)\n"
    " ORDER BY L.NUMERO_CAIXA";
// Keep the column names the same as in kCaixasLocal: both grids bind to them and
// TransfereEtiquetasPedido finds its columns by name, whichever statement is loaded. MAX makes the
// SIF one value for a box with several entry batches, and null for a box with none.
constexpr const char* kCaixasRemoto =
    "SELECT /*PRG#5161*/ 'REMOTO' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA,\n"
    "       L.SEQUENCIAL_PRODUTO, L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE,\n"
    "       SUBSTR(LPAD(PL.CODIGO_PRODUTO, 8, '0') || ' - ' || PL.DESCRICAO, 1, 250) PRODUTO,\n"
    "       I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO, L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,\n"
    "       (SELECT MAX(NVL(T.SIF, E.CODIGO_SIF)) FROM ZELVA_PCP.LOTE_ENTRADA E\n"
    "          LEFT JOIN ZELVA_PCP.ITEM_TABELA_PCP T ON T.ID_ITEM_TABELA_PCP = E.ID_ITEM_TABELA_PCP\n"
    "         WHERE E.NUMERO_CAIXA = L.NUMERO_CAIXA) CODIGO_SIF\n"
    "  FROM ZELVA_VEN.ITEM_PEDIDO_LOTE@MASTER L\n"
    "  JOIN ZELVA_VEN.ITEM_PEDIDO@MASTER I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
    "  LEFT JOIN ZELVA_VEN.PRODUTO@MASTER PL ON PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELVA_VEN.PRODUTO@MASTER PI ON PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND (:CODIGO_PRODUTO = 0 OR PI.CODIGO_PRODUTO = :CODIGO_PRODUTO)\n"
    " ORDER BY L.NUMERO_CAIXA";

// The customer of an order on each side: the source may not be invoiced
// (unless an invoice cancellation moves it back), the destination neither
// invoiced nor cancelled.
constexpr const char* kClienteOrigem =
    "SELECT /*PRG#5161*/ C.RAZAO_SOCIAL FROM ZELVA_FIN.CLIENTE%1 C, ZELVA_VEN.PEDIDO%1 P\n"
    " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND (NVL(P.SITUACAO, 'P') <> 'F' OR :FATURADOS = 1)";
// There is no :FATURADOS here, unlike in kClienteOrigem, so procuraPedido has to leave that value
// out for a destination. A null SITUACAO counts as 'P' and is accepted.
constexpr const char* kClienteDestino =
    "SELECT /*PRG#5161*/ C.RAZAO_SOCIAL FROM ZELVA_FIN.CLIENTE%1 C, ZELVA_VEN.PEDIDO%1 P\n"
    " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND NVL(P.SITUACAO, 'P') NOT IN ('F', 'C')";

// The items of an order of one product code (0: any), each with its
// product's description. A destination order without items is found too,
// with item 0, on the local side.
constexpr const char* kItensOrigem =
    "SELECT /*PRG#5161*/ PR.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO%1 I\n"
    "  JOIN ZELVA_VEN.PRODUTO%1 PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND (:CODIGO_PRODUTO = 0 OR PR.CODIGO_PRODUTO = :CODIGO_PRODUTO)\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";
// The product condition also works on the outer-joined row. An order without items has a null
// product code, so it is found with code 0 but not with a code such as 1101.
constexpr const char* kItensDestinoLocal =
    "SELECT /*PRG#5161*/ PR.DESCRICAO, NVL(I.SEQUENCIAL_ITEM_PEDIDO, 0) SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.PEDIDO "
    "P\n"
    "  LEFT JOIN ZELVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN ZELVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND (:CODIGO_PRODUTO = 0 OR PR.CODIGO_PRODUTO = :CODIGO_PRODUTO)\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

// Puts a statement on one side. Every %1 in it becomes the link or nothing, so "ITEM_PEDIDO%1 I"
// reads "ITEM_PEDIDO@MASTER I" on the master and "ITEM_PEDIDO I" locally. A table left without its
// %1 would be read locally in both cases, and a statement without any marker should not come
// through here.
QString naLado(const char* sql, LadoPedido lado)
{
    return QString::fromUtf8(sql).arg(lado == LadoPedido::Remoto ? QStringLiteral("@MASTER") : QString());
}

double numeroDe(const QLineEdit* edit)
{
    bool ok = false;
    const double valor = edit->text().trimmed().toDouble(&ok);
    return ok ? valor : 0;
}

// Fixed notation without decimals, because the default format of QString::number keeps six digits:
// 1234567 would come out as "1.23457e+06", which is useless as a key in an edit or in a statement.
QString textoDe(double numero) { return QString::number(numero, 'f', 0); }

// clang-format off
const forms::FormDeclaration kExportacao{
    .name = "F_ExportacaoProdutosExpedidos",
    .caption = "Exportação de Produtos Expedidos",
    .datasets = {{.name = "Q_Origem", .sql = kCaixasLocal, .params = "SEQUENCIAL_PEDIDO;CODIGO_PRODUTO"},
                 {.name = "Q_Destino", .sql = kCaixasLocal, .params = "SEQUENCIAL_PEDIDO;CODIGO_PRODUTO"}},
    .dataSources = {{.name = "DS_Origem", .dataset = "Q_Origem"}, {.name = "DS_Destino", .dataset = "Q_Destino"}},
    .controls = {
        {.name = "pnlOrigem", .kind = Kind::GroupBox, .row = 0, .column = 0, .caption = "Origem", .grid = true},
        {.kind = Kind::Label, .parent = "pnlOrigem", .row = 0, .column = 0, .caption = "Pedido"},
        {.name = "nedtPedOrigem", .parent = "pnlOrigem", .row = 0, .column = 1, .width = 90, .lookup = "btnPedidoOrigem", .alignRight = true},
        {.name = "btnPedidoOrigem", .kind = Kind::LookupButton, .parent = "pnlOrigem", .row = 0, .column = 2},
        {.name = "lblClienteOrigem", .kind = Kind::Label, .parent = "pnlOrigem", .row = 0, .column = 3, .caption = "-", .width = 300},
        {.kind = Kind::Label, .parent = "pnlOrigem", .row = 1, .column = 0, .caption = "Produto"},
        {.name = "Edt_ItemOrigem", .parent = "pnlOrigem", .row = 1, .column = 1, .width = 90, .lookup = "btnItemOrigem", .alignRight = true},
        {.name = "btnItemOrigem", .kind = Kind::LookupButton, .parent = "pnlOrigem", .row = 1, .column = 2},
        {.name = "lblItemOrigem", .kind = Kind::Label, .parent = "pnlOrigem", .row = 1, .column = 3, .caption = "<Todos>", .width = 300},
        {.name = "grdOrigem", .kind = Kind::TableView, .parent = "pnlOrigem", .row = 2, .column = 0, .dataSource = "DS_Origem", .readOnly = forms::ReadOnlyRule::Always, .columnSpan = 4},
        {.name = "pnlBotoes", .kind = Kind::Panel, .row = 0, .column = 1, .flat = true},
        {.name = "btnOrigemDestino", .kind = Kind::Button, .parent = "pnlBotoes", .row = 0, .caption = ">", .width = 40, .stacked = true, .hint = "Insere o registro selecionado"},
        {.name = "btnOrigemDestinoTodos", .kind = Kind::Button, .parent = "pnlBotoes", .row = 0, .caption = ">>", .width = 40, .stacked = true, .hint = "Insere todos registros"},
        {.name = "btnDestinoOrigem", .kind = Kind::Button, .parent = "pnlBotoes", .row = 0, .caption = "<", .width = 40, .stacked = true, .hint = "Retorna o registro selecionado"},
        {.name = "btnDestinoOrigemTodos", .kind = Kind::Button, .parent = "pnlBotoes", .row = 0, .caption = "<<", .width = 40, .stacked = true, .hint = "Retorna todos registros"},
        {.name = "pnlDestino", .kind = Kind::GroupBox, .row = 0, .column = 2, .caption = "Destino", .grid = true},
        {.kind = Kind::Label, .parent = "pnlDestino", .row = 0, .column = 0, .caption = "Pedido"},
        {.name = "nedtPedDestino", .parent = "pnlDestino", .row = 0, .column = 1, .width = 90, .lookup = "btnPedidoDestino", .alignRight = true},
        {.name = "btnPedidoDestino", .kind = Kind::LookupButton, .parent = "pnlDestino", .row = 0, .column = 2},
        {.name = "lblClienteDestino", .kind = Kind::Label, .parent = "pnlDestino", .row = 0, .column = 3, .caption = "-", .width = 300},
        {.kind = Kind::Label, .parent = "pnlDestino", .row = 1, .column = 0, .caption = "Produto"},
        {.name = "Edt_ItemDestino", .parent = "pnlDestino", .row = 1, .column = 1, .width = 90, .lookup = "btnItemDestino", .alignRight = true},
        {.name = "btnItemDestino", .kind = Kind::LookupButton, .parent = "pnlDestino", .row = 1, .column = 2},
        {.name = "lblItemDestino", .kind = Kind::Label, .parent = "pnlDestino", .row = 1, .column = 3, .caption = "<Todos>", .width = 300},
        {.name = "grdDestino", .kind = Kind::TableView, .parent = "pnlDestino", .row = 2, .column = 0, .dataSource = "DS_Destino", .readOnly = forms::ReadOnlyRule::Always, .columnSpan = 4},
    },
    .columns = {
        {.grid = "grdOrigem", .field = "NUMERO_CAIXA", .caption = "Número Caixa", .width = 80},
        {.grid = "grdOrigem", .field = "PRODUTO", .caption = "Produto", .width = 170},
        {.grid = "grdOrigem", .field = "DATA_PRODUCAO", .caption = "Data Produção", .width = 75, .format = "dd/mm/yyyy"},
        {.grid = "grdOrigem", .field = "PESO", .caption = "Peso", .width = 55, .format = "##,###,##0.0"},
        {.grid = "grdOrigem", .field = "QUANTIDADE", .caption = "Qtde", .width = 40},
        {.grid = "grdOrigem", .field = "CODIGO_SIF", .caption = "SIF", .width = 45},
        {.grid = "grdOrigem", .field = "ID_ITEM_PEDIDO_LOTE", .caption = "Seq Item Lote", .width = 80},
        {.grid = "grdDestino", .field = "NUMERO_CAIXA", .caption = "Número Caixa", .width = 80},
        {.grid = "grdDestino", .field = "PRODUTO", .caption = "Produto", .width = 170},
        {.grid = "grdDestino", .field = "DATA_PRODUCAO", .caption = "Data Produção", .width = 75, .format = "dd/mm/yyyy"},
        {.grid = "grdDestino", .field = "PESO", .caption = "Peso", .width = 55, .format = "##,###,##0.0"},
        {.grid = "grdDestino", .field = "QUANTIDADE", .caption = "Qtde", .width = 40},
        {.grid = "grdDestino", .field = "CODIGO_SIF", .caption = "SIF", .width = 45},
        {.grid = "grdDestino", .field = "ID_ITEM_PEDIDO_LOTE", .caption = "Seq Item Lote", .width = 80},
    },
    .handlers = {
        {.control = "nedtPedOrigem", .event = Event::Exit, .handler = "nedtPedOrigemExit"},
        {.control = "nedtPedDestino", .event = Event::Exit, .handler = "nedtPedDestinoExit"},
        {.control = "Edt_ItemOrigem", .event = Event::Exit, .handler = "Edt_ItemOrigemExit"},
        {.control = "Edt_ItemDestino", .event = Event::Exit, .handler = "Edt_ItemDestinoExit"},
        {.control = "btnPedidoOrigem", .event = Event::Click, .handler = "btnPedidoOrigemClick"},
        {.control = "btnPedidoDestino", .event = Event::Click, .handler = "btnPedidoDestinoClick"},
        {.control = "btnItemOrigem", .event = Event::Click, .handler = "btnItemOrigemClick"},
        {.control = "btnItemDestino", .event = Event::Click, .handler = "btnItemDestinoClick"},
        {.control = "btnOrigemDestino", .event = Event::Click, .handler = "btnOrigemDestinoClick"},
        {.control = "btnOrigemDestinoTodos", .event = Event::Click, .handler = "btnOrigemDestinoTodosClick"},
        {.control = "btnDestinoOrigem", .event = Event::Click, .handler = "btnDestinoOrigemClick"},
        {.control = "btnDestinoOrigemTodos", .event = Event::Click, .handler = "btnDestinoOrigemTodosClick"},
        {.control = "Q_Origem", .event = Event::AfterOpen, .handler = "ListaMudou"},
        {.control = "Q_Origem", .event = Event::AfterScroll, .handler = "ListaMudou"},
        {.control = "Q_Destino", .event = Event::AfterOpen, .handler = "ListaMudou"},
        {.control = "Q_Destino", .event = Event::AfterScroll, .handler = "ListaMudou"},
    },
};
// clang-format on

}  // namespace

// Builds the controls from kExportacao and leaves the form with no order chosen. A caller that
// fills the edits afterwards must call their exit handlers itself, since setText does not run them
// and the sides and lists would stay unset.
TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(QWidget* parent) : TF_Single_Form(parent)
{
    // Build comes first because the lines after it use the control pointers it fills. A control,
    // dataset or handler added to kExportacao that the code uses needs its entry in this list as
    // well.
    forms::FormBuilder(kExportacao)
        .Build(*this, {ZELVA_MEMBER(Q_Origem),
                       ZELVA_MEMBER(Q_Destino),
                       ZELVA_MEMBER(DS_Origem),
                       ZELVA_MEMBER(DS_Destino),
                       ZELVA_MEMBER(pnlOrigem),
                       ZELVA_MEMBER(nedtPedOrigem),
                       ZELVA_MEMBER(btnPedidoOrigem),
                       ZELVA_MEMBER(lblClienteOrigem),
                       ZELVA_MEMBER(Edt_ItemOrigem),
                       ZELVA_MEMBER(btnItemOrigem),
                       ZELVA_MEMBER(lblItemOrigem),
                       ZELVA_MEMBER(grdOrigem),
                       ZELVA_MEMBER(pnlBotoes),
                       ZELVA_MEMBER(btnOrigemDestino),
                       ZELVA_MEMBER(btnOrigemDestinoTodos),
                       ZELVA_MEMBER(btnDestinoOrigem),
                       ZELVA_MEMBER(btnDestinoOrigemTodos),
                       ZELVA_MEMBER(pnlDestino),
                       ZELVA_MEMBER(nedtPedDestino),
                       ZELVA_MEMBER(btnPedidoDestino),
                       ZELVA_MEMBER(lblClienteDestino),
                       ZELVA_MEMBER(Edt_ItemDestino),
                       ZELVA_MEMBER(btnItemDestino),
                       ZELVA_MEMBER(lblItemDestino),
                       ZELVA_MEMBER(grdDestino),
                       ZELVA_MEMBER(nedtPedOrigemExit),
                       ZELVA_MEMBER(nedtPedDestinoExit),
                       ZELVA_MEMBER(Edt_ItemOrigemExit),
                       ZELVA_MEMBER(Edt_ItemDestinoExit),
                       ZELVA_MEMBER(btnPedidoOrigemClick),
                       ZELVA_MEMBER(btnPedidoDestinoClick),
                       ZELVA_MEMBER(btnItemOrigemClick),
                       ZELVA_MEMBER(btnItemDestinoClick),
                       ZELVA_MEMBER(btnOrigemDestinoClick),
                       ZELVA_MEMBER(btnOrigemDestinoTodosClick),
                       ZELVA_MEMBER(btnDestinoOrigemClick),
                       ZELVA_MEMBER(btnDestinoOrigemTodosClick),
                       ZELVA_MEMBER(ListaMudou)});
    Q_Origem.Owner = this;
    Q_Destino.Owner = this;
    // The transfer takes whatever rows are selected in the grid the boxes leave, so both grids
    // must accept several rows for boxes to move together in either direction.
    for (TcxGridDBTableView* grade : {grdOrigem, grdDestino})
        grade->SetMultiSelect(true);
    for (TDBEdit* edit : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino})
        edit->setText(QStringLiteral("0"));
    setDesignSize(QSize(1200, 640));
    setWindowState(windowState() | Qt::WindowMaximized);
    // Both lists are still closed at this point, which leaves the four arrow buttons disabled.
    AtualizaBotoesTransferencia();
}

TF_ExportacaoProdutosExpedidos::~TF_ExportacaoProdutosExpedidos()
{
    // Other instances can exist beside the one the global names, such as the one the screen
    // registration creates. Destroying one of those must leave the pointer alone.
    if (F_ExportacaoProdutosExpedidos == this)
        F_ExportacaoProdutosExpedidos = nullptr;
}

// The number is read from the edit at each call, while the side kept in link_PedidoOrigem dates
// from the last exit of that edit. The two agree once nedtPedOrigemExit has run, and the same
// holds for the destination pair.
double TF_ExportacaoProdutosExpedidos::pedidoOrigem() const { return numeroDe(nedtPedOrigem); }
double TF_ExportacaoProdutosExpedidos::pedidoDestino() const { return numeroDe(nedtPedDestino); }

// Tells whether the order has to be moved product by product because of a composed product: either
// flag at 1 is enough. The outer join and NVL make a product without a material count as 0, and an
// order without items answers false.
bool PedidoTemProdutoComposto(double pedido, LadoPedido lado)
{
    const std::vector<QVariant> primeiro =
        PegaLinhaConsulta(naLado("SELECT /*PRG#5161*/ NVL(P.ROMANEIO_COMPOSICAO, 0), NVL(M.COMPOSICAO_VIRTUAL, 0)\n"
                                 "  FROM ZELVA_VEN.ITEM_PEDIDO%1 I\n"
                                 "  JOIN ZELVA_VEN.PRODUTO%1 P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                                 "  LEFT JOIN ZELVA_MAT.MATERIAL%1 M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                                 " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                 " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO",
                                 lado),
                          {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
    return !primeiro.empty() && (primeiro[0].toInt() == 1 || primeiro[1].toInt() == 1);
}

// A product counts as similar from both ends of GRUPO_PRODUTO, as the member and as the product
// replaced. The existence of a row is the whole answer, so an order without items gives false.
bool PedidoTemProdutoSimilar(double pedido, LadoPedido lado)
{
    return !PegaLinhaConsulta(naLado("SELECT /*PRG#5161*/ 1 FROM ZELVA_VEN.ITEM_PEDIDO%1 I\n"
                                     " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                     "   AND EXISTS (SELECT 1 FROM ZELVA_VEN.GRUPO_PRODUTO%1 G\n"
                                     "                WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                                     "                   OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)",
                                     lado),
                              {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}})
                .empty();
}

// Finds the customer and the side of an order in a state that allows the move. The local database
// is asked first and wins, so a number present in both is taken as "LOCAL". An empty lado in the
// result means neither side has an acceptable order, and carregaPedido tests for that.
TF_ExportacaoProdutosExpedidos::Pedido TF_ExportacaoProdutosExpedidos::procuraPedido(double pedido, bool destino) const
{
    for (const LadoPedido lado : {LadoPedido::Local, LadoPedido::Remoto}) {
        std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}};
        // :FATURADOS exists in the source statement alone. With 1, during an invoice cancellation,
        // an order with SITUACAO 'F' is found too; with 0 it is treated like one that does not
        // exist.
        if (!destino)
            valores.emplace_back(QStringLiteral("FATURADOS"), executandoCancelamentoNFe ? 1 : 0);
        const std::vector<QVariant> linha =
            PegaLinhaConsulta(naLado(destino ? kClienteDestino : kClienteOrigem, lado), valores);
        if (!linha.empty())
            return {linha[0].toString(), NomeLado(lado)};
    }
    return {};
}

// Exit of an order edit: a new number is looked up locally, then in the
// master; an order not found there (or not in a state to move boxes) is
// refused.
void TF_ExportacaoProdutosExpedidos::carregaPedido(bool destino)
{
    // The references tie the method to one side's edit, label, remembered number, link and list,
    // so the same steps serve both. A new member kept for one side needs its counterpart for the
    // other and a line here.
    TDBEdit* edit = destino ? nedtPedDestino : nedtPedOrigem;
    QLabel* rotulo = destino ? lblClienteDestino : lblClienteOrigem;
    double& antigo = destino ? pedidoDestinoAntigo : pedidoOrigemAntigo;
    QString& link = destino ? link_PedidoDestino : link_PedidoOrigem;
    TQuery& lista = destino ? Q_Destino : Q_Origem;
    const double numero = numeroDe(edit);
    // An unchanged number keeps its list and side, so tabbing through the edit costs no query. A
    // changed one closes the list first, as its boxes belong to the former order and must not be
    // transferred under the new number.
    if (numero != antigo) {
        lista.Close();
        link.clear();
        rotulo->setText(QStringLiteral("-"));
        // An emptied edit chooses no order: nothing to look up.
        if (numero != 0) {
            const Pedido achado = procuraPedido(numero, destino);
            if (achado.lado.isEmpty()) {
                rotulo->clear();
                MessageDlg(destino ? QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!")
                                   : QStringLiteral("Pedido Inexistente ou já Faturado!"),
                           mtError, {mbOK});
                edit->setFocus();
                Abort();
            }
            rotulo->setText(achado.cliente);
            link = achado.lado;
        }
        // kExportacao reports the opening and scrolling of the lists but not their closing, so the
        // buttons have to be brought up to date by hand after the Close above.
        AtualizaBotoesTransferencia();
    } else if (numero == 0) {
        rotulo->setText(QStringLiteral("-"));
    }
    // Reached after the lookup has succeeded or was not needed. A refused number is therefore not
    // remembered, and leaving the edit again with it still in place repeats the lookup and the
    // refusal.
    antigo = numero;
    // Two empty edits name no order twice.
    if (destino && numero != 0 && numero == pedidoOrigem()) {
        // The test stands outside the block for changed numbers, so leaving the edit again with
        // the same order is refused again. With source 3101, a destination of 3101 stops here
        // although its lookup found it.
        MessageDlg(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"), mtError, {mbOK});
        edit->setFocus();
        Abort();
    }
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(QObject*) { carregaPedido(false); }
void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(QObject*) { carregaPedido(true); }

void TF_ExportacaoProdutosExpedidos::abreCaixas(TQuery& lista, LadoPedido lado, double pedido, qint64 produto)
{
    // The statement is set again at each load because the side can differ from one order to the
    // next, while the datasets are declared with the local text. Both statements take the same two
    // parameters, so the lines below fit either.
    lista.Reopen([&] {
        lista.SQL.SetText(QString::fromUtf8(lado == LadoPedido::Remoto ? kCaixasRemoto : kCaixasLocal));
        lista.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        lista.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(produto);
    });
}

// Exit of a product edit: the boxes of that product of the order (all of
// them with 0), from the side whose items have it. The source refuses all
// its products at once where some is composed or similar: those boxes go
// item by item.
void TF_ExportacaoProdutosExpedidos::carregaCaixas(bool destino)
{
    // Without an order there is nothing to list, and the exit passes in silence so that the user
    // can tab through an empty form.
    const double pedido = destino ? pedidoDestino() : pedidoOrigem();
    if (pedido == 0)
        return;
    TDBEdit* edit = destino ? Edt_ItemDestino : Edt_ItemOrigem;
    QLabel* rotulo = destino ? lblItemDestino : lblItemOrigem;
    double& item = destino ? nSeqItemPedidoDestino : nSeqItemPedidoOrigem;
    // A whole number: the product code is text, and a code compared with a
    // fraction's text ("3101.0") would match none.
    const qint64 produto = qint64(numeroDe(edit));
    const std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido},
                                                            {QStringLiteral("CODIGO_PRODUTO"), produto}};
    // The code after each call counts on this not returning: Abort has to leave the method, or the
    // refused list would still be opened. The focus goes back to the product edit so the code can
    // be corrected.
    const auto recusa = [&](const QString& texto) {
        rotulo->clear();
        MessageDlg(texto, mtError, {mbOK});
        edit->setFocus();
        Abort();
    };
    // The side is found from the items themselves, local first, and the first side with a matching
    // item ends the search. The refusal after the loop is reached when neither side has one.
    for (const LadoPedido lado : {LadoPedido::Local, LadoPedido::Remoto}) {
        // The local destination statement starts from the order instead of its items, so an order
        // still empty can receive boxes. With code 0 it yields one row with item 0, the list opens
        // without boxes, and the buttons towards the destination can be enabled. An empty order on
        // the master yields no row and is refused.
        const std::vector<QVariant> primeiro = PegaLinhaConsulta(
            destino && lado == LadoPedido::Local ? QString::fromUtf8(kItensDestinoLocal) : naLado(kItensOrigem, lado),
            valores);
        if (primeiro.empty())
            continue;
        if (produto != 0) {
            rotulo->setText(primeiro[0].toString());
            // The first matching item by key. When boxes move to this side it is passed on as the
            // item they must go under, so with two items of product 1101, keys 50 and 60, they go
            // under 50.
            item = primeiro[1].toDouble();
        } else {
            // Checked before the list is opened, so a refused order shows no boxes that could be
            // moved together. The destination is not tested, since what matters is how the boxes
            // leave the source.
            if (!destino && PedidoTemProdutoComposto(pedido, lado))
                recusa(QStringLiteral(
                    "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"));
            if (!destino && PedidoTemProdutoSimilar(pedido, lado))
                recusa(QStringLiteral(
                    "O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"));
            rotulo->setText(QStringLiteral("<Todos>"));
            // Clears the item left by an earlier product choice. With 0 the transfer looks for a
            // fitting item for each box; a stale key would tie boxes of other products to that one
            // item.
            item = 0;
        }
        abreCaixas(destino ? Q_Destino : Q_Origem, lado, pedido, produto);
        // Leads the user on to the destination order. The lists are also loaded while the form is
        // hidden, and then the focus is left alone.
        if (!destino && isVisible())
            nedtPedDestino->setFocus();
        return;
    }
    recusa(QStringLiteral("Item Pedido inexistente!"));
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(QObject*) { carregaCaixas(false); }
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(QObject*) { carregaCaixas(true); }

void TF_ExportacaoProdutosExpedidos::ListaMudou(TQuery&) { AtualizaBotoesTransferencia(); }

// A direction is open when the list it empties has rows and the other list is loaded, even without
// rows. With five boxes in the source and an open, empty destination, ">" and ">>" are enabled
// while "<" and "<<" are not.
void TF_ExportacaoProdutosExpedidos::AtualizaBotoesTransferencia()
{
    const bool origem = Q_Origem.Active() && !Q_Origem.IsEmpty() && Q_Destino.Active();
    const bool destino = Q_Destino.Active() && !Q_Destino.IsEmpty() && Q_Origem.Active();
    btnOrigemDestino->setEnabled(origem);
    btnOrigemDestinoTodos->setEnabled(origem);
    btnDestinoOrigem->setEnabled(destino);
    btnDestinoOrigemTodos->setEnabled(destino);
}

// searches

void TF_ExportacaoProdutosExpedidos::btnPedidoOrigemClick()
{
    if (isVisible())
        nedtPedOrigem->setFocus();
    // The quoted aliases are the headings the user sees. The search reads the local tables, so an
    // order that exists only in the master is not offered here, though its number can be typed in
    // the edit.
    const QString sql = QStringLiteral(
        "SELECT /*PRG#5161*/ P.SEQUENCIAL_PEDIDO \"Pedido\", P.NUMERO_PEDIDO \"Nr. Pedido\", P.DATA_EMISSAO \"Data "
        "Emissão\",\n"
        "       C.RAZAO_SOCIAL \"Cliente\"\n"
        "  FROM ZELVA_VEN.PEDIDO P, ZELVA_FIN.CLIENTE C\n"
        " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE");
    // An invoice cancellation starts from an invoiced order, so the condition that hides those is
    // added in the other cases only. This matches the :FATURADOS rule the exit handler applies
    // next.
    const QVariant escolhido = PesquisaGlobal2Aberta().Open(
        executandoCancelamentoNFe ? sql : sql + QStringLiteral("\n   AND NVL(P.SITUACAO, 'P') <> 'F'"), 1, 1, 4,
        pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    nedtPedOrigem->setText(textoDe(escolhido.toDouble()));
    // Setting the text does not count as leaving the edit, so the handler is called directly.
    // Without it the number would show while the side and the customer still belonged to the
    // former order.
    nedtPedOrigemExit(nedtPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::btnPedidoDestinoClick()
{
    if (isVisible())
        nedtPedDestino->setFocus();
    const QVariant escolhido = PesquisaGlobal2Aberta().Open(
        QStringLiteral("SELECT /*PRG#5161*/ P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\",\n"
                       "       C.RAZAO_SOCIAL \"Cliente\"\n"
                       "  FROM ZELVA_VEN.PEDIDO P, ZELVA_FIN.CLIENTE C\n"
                       " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND NVL(P.SITUACAO, 'P') <> 'F'"),
        1, 1, 4, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    nedtPedDestino->setText(textoDe(escolhido.toDouble()));
    // The exit handler checks the pick once more with kClienteDestino, which turns down a
    // cancelled order that this search still lists.
    nedtPedDestinoExit(nedtPedDestino);
}

// The products of the order's items (local tables), the order written as
// the number the edit holds, never as typed.
void TF_ExportacaoProdutosExpedidos::escolheProduto(TDBEdit* edit, double pedido,
                                                    void (TF_ExportacaoProdutosExpedidos::*saida)(QObject*))
{
    if (isVisible())
        edit->setFocus();
    // The order goes into the text of the statement, not as a parameter, which is why it passes
    // through textoDe: whatever was typed, digits arrive here. With no order chosen the value is
    // 0.
    const QVariant escolhido = PesquisaGlobal2Aberta().Open(
        QStringLiteral("SELECT /*PRG#5161*/ P.CODIGO_PRODUTO \"Produto\", P.DESCRICAO \"Descrição\"\n"
                       "  FROM ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.PRODUTO P\n"
                       " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = ")
            + textoDe(pedido),
        1, 1, 4, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // The code passes through a number, so leading zeros are lost: "00001101" becomes "1101". The
    // handler in saida must be the exit of this same edit, as it reads the text just set and loads
    // the boxes.
    edit->setText(textoDe(escolhido.toDouble()));
    (this->*saida)(edit);
}

void TF_ExportacaoProdutosExpedidos::btnItemOrigemClick()
{
    escolheProduto(Edt_ItemOrigem, pedidoOrigem(), &TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit);
}

void TF_ExportacaoProdutosExpedidos::btnItemDestinoClick()
{
    escolheProduto(Edt_ItemDestino, pedidoDestino(), &TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit);
}

// transfer commands

namespace {
const QString kPerguntaSelecionadas = QStringLiteral(
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?");
const QString kPerguntaTodas =
    QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?");
}  // namespace

// Asks first, unless the question is empty, and then lays out the transfer for one direction.
// Grids, orders, sides and item swap together: the item is that of the side the boxes reach, so
// going back passes nSeqItemPedidoOrigem. Swapping only part of them would send boxes to the wrong
// order or database.
void TF_ExportacaoProdutosExpedidos::confirmaETransfere(const QString& pergunta, bool origemParaDestino, bool todos)
{
    if (!pergunta.isEmpty()
        && MessageBox(pergunta, QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != mrYes)
        return;
    if (origemParaDestino)
        TransfereEtiquetasPedido(*grdOrigem, *grdDestino, pedidoOrigem(), pedidoDestino(), nSeqItemPedidoDestino,
                                 link_PedidoOrigem, link_PedidoDestino, todos);
    else
        TransfereEtiquetasPedido(*grdDestino, *grdOrigem, pedidoDestino(), pedidoOrigem(), nSeqItemPedidoOrigem,
                                 link_PedidoDestino, link_PedidoOrigem, todos);
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick()
{
    // nTodos records which command was pressed: 0 for the selected boxes in either direction, 1
    // for all to the destination and 2 for all back to the source.
    nTodos = 0;
    confirmaETransfere(kPerguntaSelecionadas, true, false);
}

// "All the boxes" are those of the list: a list its product step has not
// loaded yet (the goods return fills the orders and presses at once) is
// loaded first, with every product.
void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick()
{
    nTodos = 1;
    if (!Q_Origem.Active() && pedidoOrigem() != 0)
        Edt_ItemOrigemExit(Edt_ItemOrigem);
    if (!Q_Destino.Active() && pedidoDestino() != 0)
        Edt_ItemDestinoExit(Edt_ItemDestino);
    // During an invoice cancellation the form presses this button itself, so the empty question
    // lets the move start without waiting for an answer.
    confirmaETransfere(executandoCancelamentoNFe ? QString() : kPerguntaTodas, true, true);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick()
{
    nTodos = 0;
    confirmaETransfere(kPerguntaSelecionadas, false, false);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick()
{
    nTodos = 2;
    // The list being emptied is loaded first. Loading the other one sets nSeqItemPedidoOrigem,
    // which confirmaETransfere then passes as the item to reach.
    if (!Q_Destino.Active() && pedidoDestino() != 0)
        Edt_ItemDestinoExit(Edt_ItemDestino);
    if (!Q_Origem.Active() && pedidoOrigem() != 0)
        Edt_ItemOrigemExit(Edt_ItemOrigem);
    confirmaETransfere(executandoCancelamentoNFe ? QString() : kPerguntaTodas, false, true);
}

// Origin and destination here mean where the boxes leave and arrive, not the two halves of the
// screen: for "<" and "<<", gridOrigem is the grid on the right. The parameters pedidoOrigem and
// pedidoDestino hide the methods of the same names for that reason. The first check that fails
// shows its message and ends the move before anything is written.
void TF_ExportacaoProdutosExpedidos::TransfereEtiquetasPedido(TcxGridDBTableView& gridOrigem,
                                                              TcxGridDBTableView& gridDestino, double pedidoOrigem,
                                                              double pedidoDestino, double itemDestino,
                                                              const QString& ladoOrigem, const QString& ladoDestino,
                                                              bool selecionaTodos)
{
    TQuery& lista = *gridOrigem.DataSet();
    const auto recusa = [](const QString& texto) {
        MessageDlg(texto, mtError, {mbOK});
        Abort();
    };
    if (!lista.Active() || lista.IsEmpty()) {
        // While a transfer is being undone, an empty list means there is nothing to bring back.
        // Refusing here would abort the whole undo, so the method just returns.
        if (vDesfazerTransferenciaPedido)
            return;
        recusa(QStringLiteral("Nenhum Registro encontrado para transferir !"));
    }
    // The product edits of the direction the boxes go: a product chosen on
    // the side they leave asks for one on the side they reach.
    const bool paraDestino = &gridOrigem == grdOrigem;
    // With 1101 on the side the boxes leave and 0 on the side they reach, the move is refused.
    // With 0 on the leaving side it goes on, whatever the other edit holds.
    const double produtoDe = numeroDe(paraDestino ? Edt_ItemOrigem : Edt_ItemDestino);
    const double produtoPara = numeroDe(paraDestino ? Edt_ItemDestino : Edt_ItemOrigem);
    if (produtoDe != 0 && produtoPara == 0)
        recusa(QStringLiteral("Selecione o item de destino!"));
    // The rows are those the list holds, so a product chosen in the edit narrows "all" to the
    // boxes of that product.
    if (selecionaTodos)
        gridOrigem.SelectAllRows();
    const std::vector<int> linhas = gridOrigem.SelectedRows();
    if (linhas.empty())
        recusa(QStringLiteral(
            "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
    if (pedidoOrigem == 0)
        recusa(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"));
    if (pedidoDestino == 0)
        recusa(QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !"));
    // SITUACAO is read again at the moment of the move, because the order may have been invoiced
    // since its number was looked up. The goods return and the invoice cancellation are let
    // through, as they move the boxes of orders that have been invoiced.
    if (!executandoDevolucao && !executandoCancelamentoNFe
        && PegaValorCampo(QStringLiteral("ZELVA_VEN.PEDIDO"), QStringLiteral("SITUACAO"),
                          QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), textoDe(pedidoOrigem))
                   .toString()
               == QLatin1String("F"))
        recusa(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"));

    PedidoTransferencia pedido;
    pedido.origem = pedidoOrigem;
    pedido.destino = pedidoDestino;
    pedido.ladoOrigem = LadoDoNome(ladoOrigem);
    pedido.ladoDestino = LadoDoNome(ladoDestino);
    pedido.itemDestino = itemDestino;
    pedido.atualizaItensOrigem = !executandoDevolucao && !executandoCancelamentoNFe;
    // The boxes by the grid's "Seq Item Lote" of each row chosen, in the
    // order chosen.
    const int id = lista.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).Index();
    const int itemAtual = lista.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Index();
    const int caixa = lista.FieldByName(QStringLiteral("NUMERO_CAIXA")).Index();
    const int expedido = lista.FieldByName(QStringLiteral("PRODUTO_EXPEDIDO")).Index();
    const int produto = lista.FieldByName(QStringLiteral("PRODUTO")).Index();
    for (const int linha : linhas)
        pedido.caixas.push_back({.idItemPedidoLote = lista.RowValue(linha, id).toLongLong(),
                                 .sequencialItemPedido = lista.RowValue(linha, itemAtual).toLongLong(),
                                 .numeroCaixa = lista.RowValue(linha, caixa).toLongLong(),
                                 .produtoExpedido = lista.RowValue(linha, expedido).toLongLong(),
                                 .produto = lista.RowText(linha, produto)});

    ResultadoTransferencia resultado;
    // The grids stop following the list during the transfer. Both ways out of the try below run
    // reabre, which makes the matching EnableControls call; a new way out would need it too.
    lista.DisableControls();
    // Whatever became of the transfer, the lists show the boxes where they are.
    const auto reabre = [&] {
        lista.EnableControls();
        // A list that was closed stays closed, since it may have no order to show. An open one is
        // run again, so moved boxes leave one list and appear in the other.
        for (TQuery* q : {&Q_Origem, &Q_Destino})
            if (q->Active())
                q->Reopen();
        AtualizaBotoesTransferencia();
        (void)gridDestino;
    };
    try {
        resultado = TransfereEtiquetas(pedido);
    } catch (...) {
        // The lists are restored before the error travels on. Without this step the grid would
        // stay frozen, and the caller still has to learn that the transfer failed.
        reabre();
        throw;
    }
    reabre();
    // Boxes that no destination item takes are not an error: the others have moved, and the
    // message names the products of those that stayed. It comes after the reopening, so the lists
    // behind it already show the result.
    if (const QString recusadas = resultado.MensagemRecusa(); !recusadas.isEmpty())
        MessageDlg(recusadas, mtInformation, {mbOK});
}

// the managers' entry points

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino)
{
    // Both orders are needed. With either one missing the call does nothing, and the flags keep
    // their former values.
    if (AOrigem == 0 || ADestino == 0)
        return;
    // Set before the form is shown, because the order lookup in FormShow reads it to accept an
    // invoiced source, and FormShow itself reads it to decide whether to move the boxes unaided.
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->setText(textoDe(AOrigem));
    Edt_ItemOrigem->setText(QStringLiteral("0"));
    nedtPedDestino->setText(textoDe(ADestino));
    Edt_ItemDestino->setText(QStringLiteral("0"));
    // Decides what FormShow does: false lets it move every box by itself and lock the screen, true
    // leaves the move to the user, product by product. It has to be known before the show.
    vSimilarComposicao = PedidoTemProdutoComposto(AOrigem) || PedidoTemProdutoSimilar(AOrigem);
    // An undo uses this method just to fill in the orders and flags. It then runs FormShow itself
    // on the hidden form.
    if (!vDesfazerTransferenciaPedido)
        ShowModal(*this);
}

bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino)
{
    // Without two orders there is no transfer to undo, so the answer is true and the caller can go
    // on.
    if (AOrigem == 0 || ADestino == 0)
        return true;
    // Must be set before the call to SetarPedidoOrigemDestino, which would otherwise open the form
    // modally in the middle of the undo.
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    for (TDBEdit* edit : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino})
        edit->setEnabled(true);
    nedtPedOrigem->setText(textoDe(AOrigem));
    nedtPedDestino->setText(textoDe(ADestino));
    Edt_ItemOrigem->setText(QStringLiteral("0"));
    Edt_ItemDestino->setText(QStringLiteral("0"));
    // Called directly because the form is not shown. It looks up both orders and so sets their
    // sides, then returns early because of the undo flag, without starting the automatic move to
    // the destination.
    FormShow();
    if (vSimilarComposicao) {
        // Orders with composed or similar products are not moved back automatically. The answer
        // depends on the boxes still under the destination order: a single one left gives false
        // and a message asking the user to move them, none gives true.
        const bool restam =
            !PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#5161*/ 1 FROM ZELVA_VEN.ITEM_PEDIDO_LOTE L\n"
                                              "  JOIN ZELVA_VEN.ITEM_PEDIDO I\n"
                                              "    ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
                                              " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                               {{QStringLiteral("SEQUENCIAL_PEDIDO"), ADestino}})
                 .empty();
        if (restam) {
            MessageDlg(
                QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
                               "serem transferidos para o Pedido de Destino! Por favor, clique novamente em")
                    + QStringLiteral(" \"Transferência Expedição\" de todos os Pedidos de Destino"),
                mtError, {mbOK});
            return false;
        }
        return true;
    }
    Edt_ItemOrigem->setEnabled(true);
    Edt_ItemDestino->setEnabled(true);
    // Both lists are loaded with product 0, so the move back covers the whole order with no fixed
    // item. The lists must be open before the "<<" command, whose list of boxes is the one on the
    // right.
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    Edt_ItemDestinoExit(Edt_ItemDestino);
    btnDestinoOrigemTodos->setEnabled(true);
    // Moves every box of the destination list back to the source without a question, since the
    // cancellation flag is set. An empty list passes quietly because of the undo flag.
    btnDestinoOrigemTodosClick();
    return true;
}

// Prepares the form for one of three uses. Opened by hand or for an undo, it looks up the orders
// already filled in and stops there. For an invoice cancellation it goes on to move all the boxes
// itself, or, with composed or similar products, hands the controls to the user.
void TF_ExportacaoProdutosExpedidos::FormShow()
{
    for (QPushButton* botao : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        botao->setEnabled(false);
    // An order filled in before the show is looked up now and its edit locked, so that the
    // caller's choice stands. If the lookup refuses the number, Abort leaves before the lock and
    // the edit stays open.
    if (pedidoOrigem() != 0) {
        nedtPedOrigemExit(nedtPedOrigem);
        nedtPedOrigem->setEnabled(false);
    }
    if (pedidoDestino() != 0) {
        nedtPedDestinoExit(nedtPedDestino);
        nedtPedDestino->setEnabled(false);
    }
    // Lists a caller loaded before the show keep their buttons.
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) {
        AtualizaBotoesTransferencia();
        return;
    }
    if (!vSimilarComposicao) {
        Edt_ItemOrigem->setEnabled(true);
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        btnOrigemDestinoTodos->setEnabled(true);
        // With no boxes in the source, the command would refuse and abort, and the controls below
        // would never be locked. The destination list need not be open yet, as the command loads
        // it when it is closed.
        if (Q_Origem.Active() && !Q_Origem.IsEmpty())
            btnOrigemDestinoTodosClick();
        Edt_ItemDestino->setEnabled(true);
        // Loads the destination again after the move, so the locked screen shows the boxes where
        // they ended up.
        Edt_ItemDestinoExit(Edt_ItemDestino);
    }
    // With composed or similar products the user moves them one by one;
    // otherwise the screen stays locked after the move.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino, pnlOrigem, pnlBotoes, pnlDestino,
             btnDestinoOrigemTodos, btnDestinoOrigem, btnOrigemDestinoTodos, btnItemOrigem, btnItemDestino})
        controle->setEnabled(vSimilarComposicao);
    // The search buttons are not among the controls switched above and stay off with either kind
    // of product, because the two orders come from the cancellation.
    btnPedidoOrigem->setEnabled(false);
    btnPedidoDestino->setEnabled(false);
}

// Leaves in vFinalizadaTransferencia whether the source order has been emptied. It stays false
// outside an invoice cancellation or without a source order.
void TF_ExportacaoProdutosExpedidos::FormClose(TCloseAction& Action)
{
    TF_Single_Form::FormClose(Action);
    vFinalizadaTransferencia = false;
    if (!executandoCancelamentoNFe || pedidoOrigem() == 0)
        return;
    if (!vSimilarComposicao) {
        // Opens the list directly with product 0, on the side found for the order, to count every
        // remaining box even if the user had narrowed the list to one product. Going through
        // carregaCaixas could end in a refusal while the form is closing.
        abreCaixas(Q_Origem, LadoDoNome(link_PedidoOrigem), pedidoOrigem(), 0);
        vFinalizadaTransferencia = Q_Origem.IsEmpty();
        return;
    }
    // Done when no product of the order still has boxes.
    TQuery produtos;
    produtos.SQL.SetText(
        QStringLiteral("SELECT /*PRG#5161*/ P.CODIGO_PRODUTO, P.DESCRICAO\n"
                       "  FROM ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.PRODUTO P\n"
                       " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                       "   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    produtos.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedidoOrigem());
    produtos.Open();
    // Starts as true only if the order has items, so an order without any is not reported as
    // finished.
    vFinalizadaTransferencia = !produtos.IsEmpty();
    for (produtos.First(); !produtos.Eof(); produtos.Next()) {
        Edt_ItemOrigem->setText(produtos.Fields(0).AsString());
        // The boxes are checked one product at a time, because carregaCaixas refuses code 0 for a
        // source with composed or similar products. If 1101 has no boxes left and 1102 has three,
        // the result is true after the first and false after the second, and later products cannot
        // make it true again.
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        if (vFinalizadaTransferencia)
            vFinalizadaTransferencia = !Q_Origem.Active() || Q_Origem.IsEmpty();
    }
}

}  // namespace zelva

// The two demo orders of one customer (source 3101, destination 3102)
// whose boxes the user moves; another source order with --registro.
ZELVA_SCREEN(TF_ExportacaoProdutosExpedidos,
             {.caption = "Exportação de Produtos Expedidos",
              .openedBy = "os diálogos de cancelamento dos gerenciadores de documentos fiscais e o assistente de "
                          "devolução de mercadorias",
              .record = "o pedido de origem; o destino é o pedido seguinte; sem ele, 3101 para 3102",
              .menu = {"Logística", "&Exportação de produtos expedidos...", 20}},
             [](const QString& registro) {
                 // The destination is always the next number: a record of 5000 opens the screen
                 // with 5000 as the source and 5001 as the destination.
                 const double origem = registro.isEmpty() ? 3101 : registro.toDouble();
                 auto tela = std::make_unique<zelva::TF_ExportacaoProdutosExpedidos>();
                 tela->nedtPedOrigem->setText(QString::number(origem, 'f', 0));
                 // The order of these calls matters. The source goes first because the
                 // destination's exit compares itself with it, and both orders precede the product
                 // exits, which return at once when their order is 0. The product edits still hold
                 // the "0" from the constructor, so both lists load with every product.
                 tela->nedtPedOrigemExit(tela->nedtPedOrigem);
                 tela->nedtPedDestino->setText(QString::number(origem + 1, 'f', 0));
                 tela->nedtPedDestinoExit(tela->nedtPedDestino);
                 tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem);
                 tela->Edt_ItemDestinoExit(tela->Edt_ItemDestino);
                 return tela;
             })
