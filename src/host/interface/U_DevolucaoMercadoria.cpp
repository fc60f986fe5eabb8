/*
 * Lets the user pick an invoice, adjust the items coming back and start the goods-return wizard,
 * which belongs to the library and reads its input from this screen. EscolheNota moves the invoice
 * cursor and reloads the items; PreparaContexto then copies the choices into the context fields;
 * btnAssistenteClick publishes the screen through the global F_DevolucaoMercadoria, shows the
 * wizard and reads back the result. That order matters, since the wizard finds only what was
 * prepared before it opened. Item changes stay in the screen's cached dataset, because its update
 * statements are mere SQL comments.
 */
#include "host/interface/U_DevolucaoMercadoria.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Points to the screen whose wizard is open and is null otherwise. It owns nothing: the click
// handler sets and clears it, and the destructor clears it if it still points to the dying screen.
TContextoDevolucao* F_DevolucaoMercadoria = nullptr;

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kDevolucaoMercadoria{
    .name = "F_DevolucaoMercadoria",
    .caption = "Devolução de Produtos",
    .datasets = {
        {.name = "Q_Nota",
         .sql = "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SEQUENCIAL_PEDIDO, N.CODIGO_EMPRESA,\n"
                "       N.CODIGO_CLIENTE, C.NOME,\n"
                "       N.VALOR_TOTAL, NVL(F.CODIGO_FORNECEDOR, 0) CODIGO_FORNECEDOR,\n"
                "       RO.SEQUENCIAL_TRANSPORTADORA, RO.PLACA_VEICULO, RO.NUMERO_LACRE\n"
                "  FROM ZELVA_MAT.NOTA_SAIDA N\n"
                "  LEFT JOIN ZELVA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
                "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                "  LEFT JOIN ZELVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
                " WHERE N.SEQUENCIAL_PEDIDO IS NOT NULL\n"
                " ORDER BY N.NOTA_SAIDA"},
        // The items the customer sends back, as the screen keeps them: what
        // is typed or taken off stays here, for the wizard to read.
        {.name = "Q_Itens",
         .sql = "SELECT I.SEQUENCIAL_PRODUTO, P.DESCRICAO PRODUTO, I.QUANTIDADE, I.DESCONTO,\n"
                "       I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_CAIXAS, I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA,\n"
                "       I.UNIDADE_MEDIDA_FATURAMENTO, I.QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO\n"
                "  FROM ZELVA_VEN.ITEM_PEDIDO I\n"
                "  LEFT JOIN ZELVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.SEQUENCIAL_PRODUTO IS NOT NULL\n"
                " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO",
         .params = "SEQUENCIAL_PEDIDO", .update = "UPD_Itens",
         .insertSql = "/* o item devolvido fica na tela */", .modifySql = "/* o item devolvido fica na tela */",
         .deleteSql = "/* o item devolvido fica na tela */", .cachedUpdates = true},
        {.name = "Q_Parametros", .sql = "SELECT * FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
         .params = "CODIGO_EMPRESA"},
    },
    .dataSources = {{.name = "DS_Itens", .dataset = "Q_Itens"}},
    .controls = {
        {.name = "cbNota", .kind = Kind::DropDownList, .row = 0, .caption = "Nota Fiscal"},
        {.name = "cbTipo", .kind = Kind::DropDownList, .row = 1, .caption = "Tipo",
         .items = "Devolução;Refaturamento;Instruções;Bonificação;Retorno de Bonificação;Devolução Rejeitada;"
                  "Classificação;Devolução com Título a Pagar;Devolução com Abatimento Outra Venda"},
        {.name = "grdItens", .kind = Kind::Grid, .row = 2, .dataSource = "DS_Itens"},
        {.name = "rgExtensao", .kind = Kind::RadioGroup, .row = 3, .column = 0, .caption = "Devolução", .width = 412,
         .items = "Parcial;Integral"},
        {.name = "chkQuebraPeso", .kind = Kind::CheckBox, .row = 3, .column = 1, .caption = "Quebra de Peso",
         .pushRight = true},
        {.name = "lblResultado", .kind = Kind::Label, .row = 4, .column = 0},
        {.name = "btnRemoveItem", .kind = Kind::Button, .row = 4, .column = 1, .caption = "&Remove Item",
         .pushRight = true},
        {.name = "btnAssistente", .kind = Kind::Button, .row = 4, .column = 2, .caption = "&Assistente"},
    },
    .columns = {
        {.grid = "grdItens", .field = "PRODUTO", .caption = "Produto", .width = 260},
        {.grid = "grdItens", .field = "QUANTIDADE", .caption = "Quantidade", .width = 90},
        {.grid = "grdItens", .field = "DESCONTO", .caption = "Desconto", .width = 90},
    },
    .handlers = {
        {.control = "btnRemoveItem", .event = Event::Click, .handler = "btnRemoveItemClick"},
        {.control = "btnAssistente", .event = Event::Click, .handler = "btnAssistenteClick"},
    },
};
// clang-format on

// The open receivable titles of an order, with the open value of each.
const char* const kTitulosAbertos =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
    "       E.CODIGO_ESPECIE \"Especie\",\n"
    "       SUBSTR(ZELVA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) \"Favorecido\",\n"
    "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\",\n"
    "       T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO,\n"
    "       T.NUMERO_TITULO_BANCO,\n"
    "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
    "  FROM ZELVA_FIN.TITULO_RECEBER T\n"
    "  JOIN ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN ZELVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    " WHERE T.DATA_BAIXA IS NULL AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " ORDER BY T.DATA_VENCIMENTO";

}  // namespace

TF_DevolucaoMercadoria::TF_DevolucaoMercadoria(QWidget* parent) : QDialog(parent)
{
    // Build must run first, as the lines below use the datasets and controls it ties to the
    // members.
    forms::FormBuilder(kDevolucaoMercadoria)
        .Build(*this, {ZELVA_MEMBER(Q_Nota), ZELVA_MEMBER(Q_Itens), ZELVA_MEMBER(UPD_Itens), ZELVA_MEMBER(Q_Parametros),
                       ZELVA_MEMBER(DS_Itens), ZELVA_MEMBER(cbNota), ZELVA_MEMBER(cbTipo), ZELVA_MEMBER(grdItens),
                       ZELVA_MEMBER(rgExtensao), ZELVA_MEMBER(chkQuebraPeso), ZELVA_MEMBER(lblResultado),
                       ZELVA_MEMBER(btnRemoveItem), ZELVA_MEMBER(btnAssistente), ZELVA_MEMBER(btnRemoveItemClick),
                       ZELVA_MEMBER(btnAssistenteClick)});
    // Only stored here, for use through the context; this screen does not run it. It is decoded as
    // UTF-8 because of the accented alias "Data Emissão".
    sql_titulos_abertos = QString::fromUtf8(kTitulosAbertos);
    cbTipo->setCurrentIndex(0);
    rgExtensao->SetColumns(2);
    if (QAbstractButton* parcial = rgExtensao->Button(0))
        parcial->setChecked(true);
    // The product name comes from a joined table and only describes the item, so it is locked
    // while quantity and discount stay editable.
    if (TColumn* produto = grdItens->Columns.FindByField(QStringLiteral("PRODUTO")))
        produto->ReadOnly = true;

    Q_Nota.Open();
    // Each entry carries the invoice's SEQUENCIAL_NOTA_SAIDA as its data, so a choice is resolved
    // by key and not by the text shown, which joins number and customer name.
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next())
        cbNota->addItem(Q_Nota.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString() + QStringLiteral(" - ")
                            + Q_Nota.FieldByName(QStringLiteral("NOME")).AsString(),
                        Q_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    // The invoice is chosen from the list the screen fills, not typed.
    ConnectHandler(cbNota, &QComboBox::activated, this, [this] { EscolheNota(cbNota->currentData().toDouble()); });
    resize(560, 400);
    // The first invoice is chosen by hand because activated is emitted for the user's picks only.
    // With no invoices, nothing is chosen and the items stay unopened.
    if (cbNota->count() > 0)
        EscolheNota(cbNota->itemData(0).toDouble());
}

TF_DevolucaoMercadoria::~TF_DevolucaoMercadoria()
{
    if (F_DevolucaoMercadoria == this)
        F_DevolucaoMercadoria = nullptr;
}

// Makes the invoice with this key the current record of Q_Nota, which PreparaContexto later reads.
// Used for the user's picks, for the first entry and when the screen is registered with a starting
// invoice.
void TF_DevolucaoMercadoria::EscolheNota(double sequencialNotaSaida)
{
    // An unknown key throws before the list or the items are touched. The 'f' format with 0
    // decimals keeps long keys readable: 1234567 would otherwise print as 1.23457e+06.
    if (!Q_Nota.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), {sequencialNotaSaida}))
        throw Exception(QStringLiteral("Nota fiscal de saída ") + QString::number(sequencialNotaSaida, 'f', 0)
                        + QStringLiteral(" não encontrada entre as notas de pedidos"));
    // Needed when the call comes from code, so that the list shows the same invoice as the cursor.
    // Setting the index does not emit activated, so this does not call back into EscolheNota.
    cbNota->setCurrentIndex(cbNota->findData(Q_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value()));
    // The items are queried again for the new order, so quantities typed and items removed under
    // the earlier choice do not carry over.
    Q_Itens.Reopen([this] {
        Q_Itens.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .SetValue(Q_Nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    });
    // A result shown for the previous invoice would be misleading next to the new one.
    lblResultado->clear();
}

// Fills the context fields from the controls and the current Q_Nota record. They are a snapshot: a
// later change on the screen reaches them only through another call.
void TF_DevolucaoMercadoria::PreparaContexto()
{
    // A quantity still being edited in the grid is posted first, or the wizard would read the
    // items without it.
    if (Q_Itens.Editing())
        Q_Itens.Post();
    // The position in the item list of cbTipo, 0 for "Devolução" and 1 for "Refaturamento", so
    // reordering that list changes what the number means.
    indice_tipo = cbTipo->currentIndex();
    // 1 for "Integral"; "Parcial", or no button chosen, gives 0.
    extensao = rgExtensao->ItemIndex() == 1 ? 1 : 0;
    quebra_peso = chkQuebraPeso->isChecked();
    codigo_empresa = Q_Nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    sequencial_pedido = Q_Nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    sequencial_nota_saida = Q_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    pedido_agrupado = 0;
    codigo_cliente = Q_Nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
    // 0 when the customer has no supplier record under the same ID_ENTIDADE, through the NVL in
    // Q_Nota.
    codigo_fornecedor_cliente = Q_Nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
    valor_devolucao = Q_Nota.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency();
    // The goods travel back on the loading list that brought them.
    sequencial_transportadora = Q_Nota.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsFloat();
    placa_veiculo = Q_Nota.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString();
    numero_lacre = Q_Nota.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString();
    // The two results are reset on each run; otherwise a wizard cancelled after an earlier success
    // would still be reported as concluded, with the old number.
    id_devolucao_pedido = 0;
    concluido = false;
    // Must follow the assignment of codigo_empresa above, which is its parameter.
    Q_Parametros.Reopen(
        [this] { Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigo_empresa); });
    // Leaves the cursor on the first item, wherever the user had it in the grid.
    Q_Itens.First();
}

// Takes the current item out of the return only. The delete statement is just an SQL comment, so
// the order's own item is not deleted; an unopened or empty list is left alone.
void TF_DevolucaoMercadoria::RemoveItemDevolvido()
{
    if (Q_Itens.Active() && !Q_Itens.IsEmpty())
        Q_Itens.Delete();
}

void TF_DevolucaoMercadoria::btnRemoveItemClick() { RemoveItemDevolvido(); }

// The wizard is the library's: opened by its name, it reads this screen
// as the goods-return screen showing now.
void TF_DevolucaoMercadoria::btnAssistenteClick()
{
    // Comes before the screen is published, so an error here leaves the global pointer as it was.
    PreparaContexto();
    F_DevolucaoMercadoria = this;
    // Clears the pointer only while it is still this screen's, so that another screen published
    // meanwhile is not lost.
    const auto volta = [this] {
        if (F_DevolucaoMercadoria == this)
            F_DevolucaoMercadoria = nullptr;
    };
    try {
        // The dialog lives inside the try block, so it is destroyed before volta runs, on success
        // and on error alike, and can still reach this screen while it closes.
        std::unique_ptr<QDialog> assistente =
            ScreenRegistry::instance().build(QStringLiteral("TF_DevolucaoMercadoriaAssistente"));
        ShowModal(*assistente);
    } catch (...) {
        volta();
        throw;
    }
    volta();
    // Both values are what the wizard left in the context. If it closes without setting concluido,
    // the reset in PreparaContexto stands and the return shows as cancelled.
    lblResultado->setText(concluido ? QStringLiteral("Devolução concluída (")
                                          + QString::number(id_devolucao_pedido, 'f', 0) + u')'
                                    : QStringLiteral("Devolução cancelada"));
}

}  // namespace zelva

// Registers the screen by its class name with a function that builds it on demand, along with its
// title, menu place and the text saying what opens it.
ZELVA_SCREEN(TF_DevolucaoMercadoria,
             {.caption = "Devolução de Produtos",
              .openedBy = "o programa hospedeiro, que mostra o assistente de devolução de mercadorias",
              .menu = {"Logística", "&Devolução de produtos...", 5}},
             [] {
                 // On the demo's returned note 61210 (order 3121) when it is there.
                 auto tela = std::make_unique<zelva::TF_DevolucaoMercadoria>();
                 // Tested first because EscolheNota throws on an unknown key; without this invoice
                 // the screen keeps the first one, chosen by its constructor.
                 if (tela->Q_Nota.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), {3121}))
                     tela->EscolheNota(3121);
                 return tela;
             })
