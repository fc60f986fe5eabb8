// The items of the return order entry: the returned items brought into the
// order, typed and priced in the grid, replaced by their components.
#include <QApplication>
#include <QPushButton>

#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "host/interface/U_DevolucaoMercadoria.h"
#include "logistics/reinvoicing/ItemPedidoRegras.h"
#include "logistics/reinvoicing/PedidoDevolucao.h"
#include "logistics/reinvoicing/U_DevolucaoDigitacaoPedido.h"
#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva::logistics {

namespace {

// Index of the column that reabreItensEm focuses after a reload; it has to follow the order of the
// grid's columns.
constexpr int kColunaQuantidade = 3;

QVariant campoItem(TQuery& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).Value(); }

// Works as an allow-list: preparaGrade makes a column bound to any other field read-only, so a new
// editable column must be added here too.
bool editaveis(const QString& campo)
{
    for (const char* c : {"QUANTIDADE", "TIPO_UNIDADE_MEDIDA", "VALOR_UNITARIO", "UNIDADE_MEDIDA_FATURAMENTO",
                          "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO"})
        if (campo == QLatin1String(c))
            return true;
    return false;
}

}  // namespace

void TF_DevolucaoDigitacaoPedido::preparaGrade()
{
    for (TColumn& coluna : DBGrid1->Columns)
        coluna.ReadOnly = !editaveis(coluna.FieldName);
    // In the unit column each key that fits one QChar is consumed by setting it to 0, so the
    // letter is not typed into the cell. UnidadeTecla writes the whole unit instead, for example
    // "KG" for the key G.
    DBGrid1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        TGridViewColumn* coluna = DBGrid1->FocusedColumn();
        if (coluna && coluna->BoundFieldName() == QLatin1String("TIPO_UNIDADE_MEDIDA") && key > 0 && key < 0x10000) {
            UnidadeTecla(QChar(key));
            key = 0;
        }
        QApplication::processEvents();
    };
    // Quantity and price are both factors of TotalItem, so leaving either column refreshes
    // VALOR_TOTAL before the row is posted.
    DBGrid1->OnColExit = [this](TGridViewColumn& coluna) {
        if (coluna.BoundFieldName() == QLatin1String("VALOR_UNITARIO")
            || coluna.BoundFieldName() == QLatin1String("QUANTIDADE"))
            AtualizaTotalItem();
    };
    DBGrid1->OnTitleClick = [this](TColumn& coluna) { OrdenaGrid(*DBGrid1, coluna); };
}

void TF_DevolucaoDigitacaoPedido::abreItens()
{
    // When no order is open, 0 is bound as its key, so both queries can still be reopened.
    const QVariant pedido = Pedido().Active() ? Pedido().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value() : 0;
    ReabreQuery(Q_Item_Pedido, {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
    ReabreQuery(Q_Peso, {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
}

// An item of 0 means there is no row to return to. Otherwise the row is found again by its key,
// because reopening the query loses the cursor's position.
void TF_DevolucaoDigitacaoPedido::reabreItensEm(double item)
{
    abreItens();
    if (item != 0)
        Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {item});
    DBGrid1->SetFocusedColumn(kColunaQuantidade);
    // The row goes straight into edit so the user can type at once; an empty result has no row to
    // edit.
    if (!Q_Item_Pedido.IsEmpty())
        Q_Item_Pedido.Edit();
}

bool TF_DevolucaoDigitacaoPedido::ValidaTabelaPreco()
{
    // A setting that cannot be read counts as switched off, so Q_Item_PedidoBeforePost skips the
    // price floors instead of failing the post.
    try {
        return PegaConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO")).toInt() == 1;
    } catch (const Exception&) {
        return false;
    }
}

// "&Adiciona Itens"

void TF_DevolucaoDigitacaoPedido::b_adicionaClick()
{
    // The state is tested here as well, so calling the handler directly does nothing while the
    // button is disabled or hidden.
    if (!b_adiciona->isEnabled() || !b_adiciona->isVisible())
        return;
    TQuery& pedido = Pedido();
    // The header is saved first because the link and the new items below need the key of a stored
    // order. It then returns to edit so the user can go on with it.
    if (pedido.Editing()) {
        Grava();
        // One link between the return and its new order, however often
        // items are added to it.
        VinculaPedidoRefaturado(Contexto().id_devolucao_pedido, chavePedido());
        pedido.Edit();
    }
    AdicionaItensDevolvidos(chavePedido(), Contexto());
    reabreItensEm(0);
    DBGrid1->setFocus();
    // Stays disabled until an item is deleted; Q_Item_PedidoAfterDelete enables it again.
    b_adiciona->setEnabled(false);
    b_Composicao->setEnabled(true);
}

// Before post

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterInsert(TQuery& DataSet)
{
    // Items come in by the two buttons only.
    DataSet.Cancel();
}

// Acts only on a row already in edit, and a key without a unit leaves the field unchanged. The
// field holds the shown form, "KG" or "UN", until the post converts it.
void TF_DevolucaoDigitacaoPedido::UnidadeTecla(QChar tecla)
{
    if (!Q_Item_Pedido.Editing())
        return;
    const QString unidade = UnidadePorTecla(tecla);
    if (!unidade.isEmpty())
        Q_Item_Pedido.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetAsString(unidade);
}

void TF_DevolucaoDigitacaoPedido::AtualizaTotalItem()
{
    if (Q_Item_Pedido.IsEmpty())
        return;
    // A field can be assigned only while its row is in edit.
    if (!Q_Item_Pedido.Editing())
        Q_Item_Pedido.Edit();
    TQuery& q = Q_Item_Pedido;
    // The unit may be in its shown or stored form here, so it is normalised first. With 10 units,
    // a net weight of 2.5 and a price of 4.00, "UN" gives 10 x 2.5 x 4.00 = 100.00, while "KG"
    // ignores the weight and gives 40.00.
    q.FieldByName(QStringLiteral("VALOR_TOTAL"))
        .SetAsCurrency(
            ArredondaValor(TotalItem(UnidadeGravada(q.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString()),
                                     q.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal(),
                                     q.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsDecimal(),
                                     q.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsCurrency())));
}

// Each refusal shows its message and then calls Abort, which leaves by an exception, so the row is
// not posted.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(TQuery& DataSet)
{
    TQuery& p = Pedido();
    TField& unidade = DataSet.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    unidade.SetAsString(UnidadeGravada(unidade.AsString()));
    // Counts the items stored in the database, not the rows in the grid. The test is strict: with
    // a limit of 10, ten stored items pass and eleven are refused.
    const int itens =
        PegaValorConsulta(
            QStringLiteral(
                "SELECT /*PRG#4189*/ COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
            {{QStringLiteral("SEQUENCIAL_PEDIDO"), campoItem(DataSet, "SEQUENCIAL_PEDIDO")}})
            .toInt();
    if (ExcedeLimiteItens(itens, LimiteItensPedido)) {
        MessageDlg(QStringLiteral("Quantidade de itens maior que a quantidade permitida."), mtWarning, {mbOK});
        Abort();
    }
    const QVariant tabela = p.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Value();
    // The query selects a constant, so a null result can only mean that the order's price table
    // has no row for this product.
    if (PegaValorConsulta(
            QStringLiteral("SELECT 1 FROM ZELVA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :TABELA"
                           " AND SEQUENCIAL_PRODUTO = :PRODUTO"),
            {{QStringLiteral("TABELA"), tabela}, {QStringLiteral("PRODUTO"), campoItem(DataSet, "SEQUENCIAL_PRODUTO")}})
            .isNull()) {
        MessageDlg(QStringLiteral("Este produto não pertence à esta tabela! "), mtError, {mbOK});
        Abort();
    }
    // Read before the pricing below overwrites the field, because returns of type 1 get this value
    // back.
    const QVariant tabelaMantida = campoItem(DataSet, "VALOR_UNITARIO_TABELA");
    // Stays empty when the price table is not in use; the last assignment of this method then
    // falls back to zero.
    std::optional<Currency> precoMinimo;
    if (ValidaTabelaPreco()) {
        const PrecoItem preco = PrecificaItem(*m_precos, p, DataSet, sequencial_linha);
        if (preco.recusa) {
            MessageDlg(preco.recusa->mensagem, mtWarning, {mbOK});
            Abort();
        }
        precoMinimo = preco.pisos.PRECO_MINIMO;
        DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).SetAsCurrency(preco.pisos.PRECO_MINIMO);
        DataSet.FieldByName(QStringLiteral("PESO_MINIMO_NEGOCIADO")).SetValue(preco.pesoMinimo);
        DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO_MINIMO")).SetAsCurrency(preco.pisos.PRECO_MINIMO);
    }
    // Type 1 keeps the table price the item already had. The minimum price and minimum weight
    // written above stay, and the commission rules below are not applied.
    if (Contexto().indice_tipo == 1) {
        DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).SetValue(tabelaMantida);
        return;
    }
    ReabreQuery(Q_TipoComissao, {{QStringLiteral("CODIGO_REPRESENTANTE"),
                                  p.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()}});
    // Without a commission type of "O" the table price stays as the pricing step left it.
    if (Q_TipoComissao.IsEmpty() || Q_TipoComissao.Fields(0).AsString() != QLatin1String("O"))
        return;
    if (PegaConfiguracao(QStringLiteral("VALOR_UNITARIO_TABELA_PRECO")).toString() == QLatin1String("T"))
        DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA"))
            .SetValue(ValorUnitarioTabela(p, campoItem(DataSet, "SEQUENCIAL_PRODUTO"), sequencial_linha));
    else
        DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).SetAsCurrency(precoMinimo.value_or(Currency()));
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(TQuery& DataSet)
{
    // The key is read before the updates are applied and the query is reopened, since it is what
    // brings the cursor back to this row.
    const double item = campoItem(DataSet, "SEQUENCIAL_ITEM_PEDIDO").toDouble();
    DataSet.ApplyUpdates();
    DataSet.CommitUpdates();
    reabreItensEm(item);
}

// Deleting and composing

void TF_DevolucaoDigitacaoPedido::SpeedButton4Click()
{
    if (Q_Item_Pedido.IsEmpty())
        return;
    // Pending changes are dropped first so that the deletion acts on the stored row.
    if (Q_Item_Pedido.Editing())
        Q_Item_Pedido.Cancel();
    Q_Item_Pedido.Delete();
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterDelete(TQuery& DataSet)
{
    DataSet.ApplyUpdates();
    DataSet.CommitUpdates();
    b_adiciona->setEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick()
{
    if (Q_Item_Pedido.IsEmpty() || Q_Item_Pedido.State() == dsInsert)
        return;
    TQuery& pedido = Pedido();
    if (pedido.Editing()) {
        Grava();
        pedido.Edit();
    }
    // Unsaved changes to the item are discarded, as the item is about to be replaced.
    if (Q_Item_Pedido.Editing())
        Q_Item_Pedido.Cancel();
    // The product has to be read while its row still exists, and the composition is checked before
    // the deletion, so a product without components is left in the order.
    const QVariant produto = campoItem(Q_Item_Pedido, "SEQUENCIAL_PRODUTO");
    ReabreQuery(Q_Composicao, {{QStringLiteral("SEQUENCIAL_PRODUTO"), produto}});
    if (Q_Composicao.IsEmpty()) {
        MessageDlg(QStringLiteral("Este produto não possui composição!"), mtInformation, {mbOK});
        Abort();
    }
    QVariantList componentes;
    for (Q_Composicao.First(); !Q_Composicao.Eof(); Q_Composicao.Next())
        componentes << Q_Composicao.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO")).Value();
    TQuery& devolvidos = Contexto().itens_devolvidos();
    // The components take the unit of the returned item the cursor is on, or null when there is
    // none.
    const QVariant unidade =
        devolvidos.Active() && !devolvidos.IsEmpty() ? campoItem(devolvidos, "TIPO_UNIDADE_MEDIDA") : QVariant();
    // The deletion is applied by its after-delete handler before the components go in. They are
    // added by IncluiComponentes and not through this query, whose after-insert handler cancels
    // every new row.
    SpeedButton4Click();
    IncluiComponentes(chavePedido(), componentes, unidade);
    reabreItensEm(0);
    DBGrid1->setFocus();
}

}  // namespace zelva::logistics
