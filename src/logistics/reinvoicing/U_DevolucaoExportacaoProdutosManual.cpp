/*
 * Lets the user correct by hand the shipped quantity and weight of an order's items, each row
 * being saved as it is posted. FormShow and the lookup button both put an order number in
 * edtPedido and then call edtPedidoExit, which loads the customer and the items. A post passes
 * through the BeforePost handler, which copies the quantity, and then the AfterPost handler, which
 * sends the row to the database. The orders offered are read from ZELVA.CLAUSULA_IN under CHAVE 0,
 * so that list has to be filled before the form is shown.
 */
#include "logistics/reinvoicing/U_DevolucaoExportacaoProdutosManual.h"

#include <memory>

#include <QIntValidator>
#include <QLabel>

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::logistics {

namespace {

using forms::Event;
using forms::Kind;

// The orders the re-invoicing let through, newest first.
constexpr const char* kPedidosLiberados =
    "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\"\n"
    "  FROM ZELVA_VEN.PEDIDO P LEFT JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0)";

// clang-format off
const forms::FormDeclaration kExportacaoManual{
    .name = "F_DevolucaoExportacaoProdutosManual",
    .caption = "Exportação dos Produtos Expedidos - Manual",
    .datasets = {
        {.name = "Q_Pedidos", .sql = "SELECT SEQUENCIAL_PEDIDO FROM ZELVA_VEN.PEDIDO\n"
                                     " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0)\n"
                                     " ORDER BY SEQUENCIAL_PEDIDO"},
        {.name = "Q_Item_Pedido",
         .sql = "SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO,\n"
                "       I.QUANTIDADE_FATURAR\n"
                "  FROM ZELVA_VEN.ITEM_PEDIDO I JOIN ZELVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
                " ORDER BY P.CODIGO_PRODUTO",
         .params = "sequencial_pedido", .update = "Upd_Item",
         .modifySql = "UPDATE ZELVA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,\n"
                      "       QUANTIDADE_PESO = :QUANTIDADE_PESO, QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO\n"
                      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO",
         .cachedUpdates = true}},
    .dataSources = {{.name = "DS_Item_Pedido", .dataset = "Q_Item_Pedido"}},
    .controls = {
        {.name = "edtPedido", .row = 0, .column = 0, .caption = "Pedido", .width = 100, .lookup = "btnPedido",
         .alignRight = true},
        {.name = "btnPedido", .kind = Kind::LookupButton, .row = 0, .column = 0},
        {.name = "lblCliente", .kind = Kind::Label, .row = 0, .column = 0, .caption = "-", .width = 360},
        {.name = "DBGrid1", .kind = Kind::Grid, .row = 1, .dataSource = "DS_Item_Pedido"},
    },
    .columns = {
        {.grid = "DBGrid1", .field = "CODIGO_PRODUTO", .caption = "Código", .width = 70},
        {.grid = "DBGrid1", .field = "DESCRICAO", .caption = "Produto", .width = 300},
        {.grid = "DBGrid1", .field = "QUANTIDADE_EXPEDIDO", .caption = "Quantidade", .width = 90, .format = ",0.00"},
        {.grid = "DBGrid1", .field = "QUANTIDADE_PESO", .caption = "Peso", .width = 90, .format = ",0.00"},
    },
    .handlers = {
        {.control = "edtPedido", .event = Event::Exit, .handler = "edtPedidoExit"},
        {.control = "btnPedido", .event = Event::Click, .handler = "btnPedidoClick"},
        {.control = "Q_Item_Pedido", .event = Event::AfterInsert, .handler = "Q_Item_PedidoAfterInsert"},
        {.control = "Q_Item_Pedido", .event = Event::BeforePost, .handler = "Q_Item_PedidoBeforePost"},
        {.control = "Q_Item_Pedido", .event = Event::AfterPost, .handler = "Q_Item_PedidoAfterPost"},
    },
};
// clang-format on

}  // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(QWidget* parent) : TF_Single_Form(parent)
{
    // The widget pointers have no initial value in the class and are bound here, by the names the
    // declaration uses. The lines below work on edtPedido and DBGrid1, so none of them may move
    // above this call.
    forms::FormBuilder(kExportacaoManual)
        .Build(*this, {ZELVA_MEMBER(Q_Pedidos), ZELVA_MEMBER(Q_Item_Pedido), ZELVA_MEMBER(Upd_Item),
                       ZELVA_MEMBER(DS_Item_Pedido), ZELVA_MEMBER(edtPedido), ZELVA_MEMBER(btnPedido),
                       ZELVA_MEMBER(lblCliente), ZELVA_MEMBER(DBGrid1), ZELVA_MEMBER(edtPedidoExit),
                       ZELVA_MEMBER(btnPedidoClick), ZELVA_MEMBER(Q_Item_PedidoAfterInsert),
                       ZELVA_MEMBER(Q_Item_PedidoBeforePost), ZELVA_MEMBER(Q_Item_PedidoAfterPost)});
    Q_Pedidos.Owner = this;
    Q_Item_Pedido.Owner = this;
    // The field is the validator's parent, so Qt deletes both together. Nine digits stay below
    // 2147483647, the most an int can hold.
    edtPedido->setValidator(new QIntValidator(0, 999999999, edtPedido));
    edtPedido->setText(QStringLiteral("0"));
    // Each column is taken by reference, so the flag lands on the grid's own column and not on a
    // copy. The code and the description stay locked: they come from PRODUTO, which the update
    // statement does not write.
    for (TColumn& coluna : DBGrid1->Columns)
        coluna.ReadOnly = coluna.FieldName != QLatin1String("QUANTIDADE_EXPEDIDO")
                          && coluna.FieldName != QLatin1String("QUANTIDADE_PESO");
    setDesignSize(QSize(640, 420));
    FormCreate();
}

double TF_DevolucaoExportacaoProdutosManual::pedido() const { return edtPedido->text().trimmed().toDouble(); }

// Reads the list again at each show and starts with its lowest number: with 3121 and 3102 let
// through, 3102 is opened.
void TF_DevolucaoExportacaoProdutosManual::FormShow()
{
    TF_Single_Form::FormShow();
    Q_Pedidos.Reopen();
    if (Q_Pedidos.IsEmpty()) {
        edtPedido->setText(QStringLiteral("0"));
        return;
    }
    edtPedido->setText(Q_Pedidos.Fields(0).AsString());
    // Setting the text from code does not make the field lose focus, so the exit handler is called
    // by hand; without it the grid would not follow the number.
    edtPedidoExit(edtPedido);
}

void TF_DevolucaoExportacaoProdutosManual::btnPedidoClick()
{
    edtPedido->setFocus();
    const QVariant escolhido =
        PesquisaGlobal2Aberta().Open(QString::fromUtf8(kPedidosLiberados), 1, 1, 4, pgWordSearch);
    // Without a usable answer the field, the customer and the grid stay as they were.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    edtPedido->setText(QString::number(escolhido.toLongLong()));
    edtPedidoExit(edtPedido);
}

void TF_DevolucaoExportacaoProdutosManual::edtPedidoExit(QObject*)
{
    // A row still being edited belongs to the order now loaded. It is posted, and so saved, before
    // the query is reopened for another number.
    if (Q_Item_Pedido.Editing())
        Q_Item_Pedido.Post();
    const double numero = pedido();
    // With 0 in the field the customer and items shown before remain.
    if (numero == 0)
        return;
    // The inner join gives no row for an unknown order number as well as for an order without a
    // customer.
    const QVariant cliente = PegaValorConsulta(
        QStringLiteral("SELECT C.RAZAO_SOCIAL FROM ZELVA_VEN.PEDIDO P, ZELVA_FIN.CLIENTE C\n"
                       " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        {{QStringLiteral("SEQUENCIAL_PEDIDO"), numero}});
    // An order without a customer leaves the list shown as it was.
    if (cliente.isNull())
        return;
    // The name and the items change together, after the check, so the customer shown is the one
    // whose items stand in the grid.
    lblCliente->setText(cliente.toString());
    ReabreQuery(Q_Item_Pedido, {{QStringLiteral("sequencial_pedido"), numero}});
}

void TF_DevolucaoExportacaoProdutosManual::Q_Item_PedidoAfterInsert(TQuery& DataSet)
{
    // The order's items are those it has: none is added here.
    DataSet.Cancel();
}

void TF_DevolucaoExportacaoProdutosManual::Q_Item_PedidoBeforePost(TQuery& DataSet)
{
    // The update statement already writes the shipped quantity to QUANTIDADE_FATURAR; this copy
    // keeps the loaded row equal to the stored one. Typing 12.50 gives 12.50 in both fields.
    DataSet.FieldByName(QStringLiteral("QUANTIDADE_FATURAR"))
        .SetValue(DataSet.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).Value());
}

void TF_DevolucaoExportacaoProdutosManual::Q_Item_PedidoAfterPost(TQuery& DataSet)
{
    // The query caches its updates, so a post alone does not reach the database. ApplyUpdates
    // sends the row and CommitUpdates then clears the cache. The order matters: if sending throws,
    // the cached change is not cleared.
    DataSet.ApplyUpdates();
    DataSet.CommitUpdates();
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(TCloseAction& Action)
{
    // Closing while a row is being edited saves it by the same path as any post, before the base
    // class closes the form.
    if (Q_Item_Pedido.Editing())
        Q_Item_Pedido.Post();
    TF_Single_Form::FormClose(Action);
}

namespace {

// The demo: the order of --registro (3102 by default) let through alone.
class ExportacaoManualDemonstracao final : public TF_DevolucaoExportacaoProdutosManual {
public:
    explicit ExportacaoManualDemonstracao(double pedido)
    {
        // List 0 is emptied first, so that the order added is its only one, and both calls precede
        // FormShow, which reads the list.
        LimpaClausulaIn(0);
        InsereClausulaIn(0, pedido);
        FormShow();
    }
};

}  // namespace

}  // namespace zelva::logistics

ZELVA_SCREEN(
    TF_DevolucaoExportacaoProdutosManual,
    {.caption = "Exportação dos Produtos Expedidos - Manual",
     .openedBy = "\"Exportação dos Produtos - Manual\" do assistente de devolução de mercadorias",
     .record = "o pedido de venda; sem ele, 3102"},
    [](const QString& registro) -> std::unique_ptr<QDialog> {
        bool numero = registro.trimmed().isEmpty();
        const double pedido = numero ? 3102 : registro.trimmed().toDouble(&numero);
        if (!numero || pedido <= 0)
            throw zelva::Exception(
                QStringLiteral("\"%1\" não é o número de um pedido de venda (por exemplo 3102).").arg(registro));
        return std::make_unique<zelva::logistics::ExportacaoManualDemonstracao>(pedido);
    })
