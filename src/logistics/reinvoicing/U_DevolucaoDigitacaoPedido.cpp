/*
 * Runs the entry screen on which a re-invoicing order is typed, checked, saved and finally kept or
 * deleted. The layout, queries and event wiring stand in one declaration table, which the
 * constructor binds to the members. The order row belongs to the return assistant and is reached
 * through Pedido(), so header edits go straight into the assistant's data. Leaving a header field
 * runs its exit check, and the look-up buttons write the chosen value and then call that same
 * check. FormShow branches on the row's state, so the order has to be in insert or edit before it
 * runs. Closing goes through fechamento, which settles what becomes of the order.
 */
#include "logistics/reinvoicing/U_DevolucaoDigitacaoPedido.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "host/interface/U_DevolucaoMercadoria.h"
#include "logistics/reinvoicing/DigitacaoPedidoSql.h"
#include "logistics/reinvoicing/PedidoDevolucao.h"
#include "logistics/reinvoicing/PedidoDevolucaoRegras.h"
#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/SqlText.h"
#include "platform/forms/DeclarationParts.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::logistics {

// The editor opened last, or null. Only the constructor and the destructor write it.
TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido = nullptr;

namespace {

using forms::Event;
using forms::Kind;

// A code, its look-up and the description beside it, in a row of the header.
std::vector<forms::ControlDeclaration> codigo(const char* parent, int linha, const char* edit, const char* campo,
                                              const char* rotulo, const char* botao, const char* descricao)
{
    // The three declarations share one cell of the parent, and the edit names its button through
    // lookup. With row 5, "DBEdit4" and "B_Cliente" the result is the customer code, its search
    // button and a text showing NOME_FANTASIA_CLIENTE. The edit and button names must match those
    // used in the handler table and in the constructor's member list. The description has no name,
    // as no code addresses it.
    return {{.name = edit,
             .parent = parent,
             .row = linha,
             .column = 0,
             .dataSource = "DS_Pedido",
             .field = campo,
             .caption = rotulo,
             .width = 80,
             .lookup = botao,
             .alignRight = true},
            {.name = botao, .kind = Kind::LookupButton, .parent = parent, .row = linha, .column = 0},
            {.kind = Kind::Text,
             .parent = parent,
             .row = linha,
             .column = 0,
             .dataSource = "DS_Pedido",
             .field = descricao,
             .width = 300}};
}

// One amount of the credit panel, left nameless because no code touches it. The debit is written
// out in full in the table instead: the constructor paints it red and so needs it as a member.
forms::ControlDeclaration credito(int linha, const char* campo, const char* rotulo)
{
    return {.name = "",
            .kind = Kind::Text,
            .parent = "Panel_Credito",
            .row = linha,
            .dataSource = "DS_Credito_Cliente",
            .field = campo,
            .caption = rotulo,
            .width = 120,
            .alignRight = true};
}

// One spin edit of the discounts page, bound to the order row. It has a name because
// Visualiza_Descontos shows and hides each discount separately.
forms::ControlDeclaration desconto(const char* nome, int linha, const char* campo, const char* rotulo)
{
    return {.name = nome,
            .kind = Kind::SpinEdit,
            .parent = "TabDescontos",
            .row = linha,
            .dataSource = "DS_Pedido",
            .field = campo,
            .caption = rotulo,
            .width = 80};
}

// clang-format off
const forms::FormDeclaration kDigitacaoPedido{
    .name = "F_DevolucaoDigitacaoPedido",
    .caption = "Digitação Pedido",
    .datasets = {
        {.name = "Q_VerificaPermissao", .sql = kSqlVerificaPermissao, .params = "USUARIO"},
        {.name = "Q_Cliente", .sql = kSqlClienteDigitacao, .params = "CODIGO_ENTIDADE"},
        {.name = "Q_Credito_Cliente", .sql = kSqlCreditoCliente, .params = "CODIGO_CLIENTE;SEQUENCIAL_PEDIDO;CODIGO_EMPRESA"},
        {.name = "Q_Item_Pedido", .sql = kSqlItemPedido, .params = "SEQUENCIAL_PEDIDO", .update = "UpdQ_Item_Pedido",
         .insertSql = "", .modifySql = kModifyItemPedido, .deleteSql = kDeleteItemPedido, .cachedUpdates = true},
        {.name = "Q_Peso", .sql = kSqlPesoPedido, .params = "SEQUENCIAL_PEDIDO"},
        {.name = "Q_PPL_TABELA_PRECO", .sql = kSqlPplTabelaPreco,
         .params = "SEQ_TABELA_PRECO;SEQ_PRODUTO;CODIGO_EMPRESA;CODIGO_CLIENTE;SEQ_CONDICAO_PAGAMENTO;DATA;"
                   "SEQUENCIAL_LINHA;SEQUENCIAL_REGIAO_VENDA;CODIGO_REPRESENTANTE;SEQ_ESPECIE_COBRANCA;"
                   "ID_SECAO_COMERCIAL;PESO"},
        {.name = "Q_TipoComissao", .sql = kSqlTipoComissao, .params = "CODIGO_REPRESENTANTE"},
        {.name = "Q_Composicao", .sql = kSqlComposicao, .params = "SEQUENCIAL_PRODUTO"},
    },
    .dataSources = {{.name = "DS_Credito_Cliente", .dataset = "Q_Credito_Cliente"},
                    {.name = "DS_Item_Pedido", .dataset = "Q_Item_Pedido"},
                    {.name = "DS_Peso", .dataset = "Q_Peso"}},
    .controls = forms::Parts<forms::ControlDeclaration>({
        {{.name = "Panel_Cabecalho", .kind = Kind::Panel, .row = 0, .flat = true},
         {.name = "Panel_Dados", .kind = Kind::Panel, .parent = "Panel_Cabecalho", .row = 0, .column = 0, .flat = true},
         {.name = "Panel_Credito", .kind = Kind::GroupBox, .parent = "Panel_Cabecalho", .row = 0, .column = 1,
          .caption = "Situação do Cliente", .width = 260}},
        codigo("Panel_Dados", 0, "DBEdit2", "CODIGO_EMPRESA", "Empresa", "B_Empresa", "RAZAO_SOCIAL"),
        {{.kind = Kind::Label, .parent = "Panel_Dados", .row = 0, .column = 1, .caption = "Pedido", .pushRight = true},
         {.name = "txtNumeroPedido", .kind = Kind::Text, .parent = "Panel_Dados", .row = 0, .column = 2,
          .dataSource = "DS_Pedido", .field = "NUMERO_PEDIDO", .width = 120}},
        {{.name = "Panel_RegiaoVenda", .kind = Kind::Panel, .parent = "Panel_Dados", .row = 1, .flat = true}},
        codigo("Panel_RegiaoVenda", 0, "DBEdit7", "SEQUENCIAL_REGIAO_VENDA", "Região", "B_Regiao", "REGIAO_VENDA"),
        {{.name = "Panel_EquipeVenda", .kind = Kind::Panel, .parent = "Panel_Dados", .row = 2, .flat = true}},
        codigo("Panel_EquipeVenda", 0, "dbEquipeVenda", "CODIGO_EQUIPE_VENDA", "Equipe Venda", "B_EquipeVenda",
               "DESCRICAO_EQUIPE_VENDA"),
        {{.kind = Kind::Text, .parent = "Panel_Dados", .row = 3, .column = 0, .dataSource = "DS_Pedido",
          .field = "DATA_EMISSAO", .caption = "Emissão", .width = 90},
         {.name = "CheckBox1", .kind = Kind::CheckBox, .parent = "Panel_Dados", .row = 3, .column = 1,
          .caption = "Data Entrega"},
         {.name = "AdrockDBDateTimeEdit1", .kind = Kind::DateEdit, .parent = "Panel_Dados", .row = 3, .column = 2,
          .dataSource = "DS_Pedido", .field = "DATA_ENTREGA"}},
        codigo("Panel_Dados", 4, "DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", "Agente", "B_Representante",
               "NOME_FANTASIA_REPRESENTANTE"),
        codigo("Panel_Dados", 5, "DBEdit4", "CODIGO_ENTIDADE_CLIENTE", "Cliente", "B_Cliente", "NOME_FANTASIA_CLIENTE"),
        {{.name = "Panel_Secao", .kind = Kind::Panel, .parent = "Panel_Dados", .row = 6, .flat = true}},
        codigo("Panel_Secao", 0, "DBEdit9", "ID_SECAO_COMERCIAL", "Seção", "B_Secao", "DESCRICAO_SECAO_COMERCIAL"),
        codigo("Panel_Dados", 7, "DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", "B_Categoria",
               "DESCRICAO_CATEGORIA"),
        codigo("Panel_Dados", 8, "DBEdit5", "NUMERO_TABELA", "Tabela Preço", "B_TabelaPreco", "DESCRICAO_TABELA_PRECO"),
        codigo("Panel_Dados", 9, "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", "Condição", "B_Condicao",
               "DESCRICAO_CONDICAO_PAGAMENTO"),
        codigo("Panel_Dados", 10, "DBEdit11", "ID_ESPECIE_COBRANCA", "Espécie", "B_Especie", "DESCRICAO_ESPECIE_COBRANCA"),
        {{.kind = Kind::Text, .parent = "Panel_Credito", .row = 0, .dataSource = "DS_Credito_Cliente",
          .field = "DESCRICAO", .width = 220},
         credito(1, "LIMITE_PEDIDO", "Limite p/ Pedido"),
         credito(2, "LIMITE_CREDITO", "Limite Crédito"),
         {.name = "txtDebito", .kind = Kind::Text, .parent = "Panel_Credito", .row = 3,
          .dataSource = "DS_Credito_Cliente", .field = "LIMITE_DEBITO", .caption = "Débito", .width = 120,
          .alignRight = true},
         credito(4, "SALDO", "Saldo")},
        {{.name = "PageControl1", .kind = Kind::PageControl, .row = 1},
         {.name = "TabProdutos", .kind = Kind::Page, .parent = "PageControl1", .caption = "&Produtos"},
         {.name = "TabObservacoes", .kind = Kind::Page, .parent = "PageControl1", .caption = "&Observações"},
         {.name = "TabDescontos", .kind = Kind::Page, .parent = "PageControl1", .caption = "Descontos"},
         {.name = "b_adiciona", .kind = Kind::Button, .parent = "TabProdutos", .row = 0, .column = 0,
          .caption = "&Adiciona Itens"},
         {.name = "b_Composicao", .kind = Kind::Button, .parent = "TabProdutos", .row = 0, .column = 1,
          .caption = "&Composição", .hint = "Inclui Produto Composição"},
         {.name = "SpeedButton4", .kind = Kind::Button, .parent = "TabProdutos", .row = 0, .column = 2,
          .caption = "Exclui Item", .pushRight = true},
         {.name = "DBGrid1", .kind = Kind::Grid, .parent = "TabProdutos", .row = 1, .dataSource = "DS_Item_Pedido"},
         {.kind = Kind::Text, .parent = "TabProdutos", .row = 2, .column = 0, .dataSource = "DS_Item_Pedido",
          .field = "VALOR_TOTAL_GERAL", .caption = "Valor Total Pedido", .width = 120, .alignRight = true},
         {.kind = Kind::Text, .parent = "TabProdutos", .row = 2, .column = 1, .dataSource = "DS_Peso",
          .field = "PESO_BRUTO", .caption = "Peso Total Pedido", .width = 120, .alignRight = true},
         {.name = "DBMemo1", .kind = Kind::Memo, .parent = "TabObservacoes", .row = 0, .dataSource = "DS_Pedido",
          .field = "OBSERVACAO_NOTA", .caption = " Obs. Faturamento "},
         {.name = "DBMemo2", .kind = Kind::Memo, .parent = "TabObservacoes", .row = 1, .dataSource = "DS_Pedido",
          .field = "OBSERVACAO", .caption = " Obs. Expedição "},
         {.name = "Memo1", .kind = Kind::Memo, .parent = "TabObservacoes", .row = 2, .caption = " Obs. Romaneio "},
         desconto("edtDescontoPromocional", 0, "DESCONTO_PROMOCIONAL", "Desconto Promocional"),
         desconto("edtDescontoEspecial", 1, "DESCONTO_ESPECIAL", "Desconto Especial"),
         desconto("edtDescontoDuplicata", 2, "DESCONTO_DUPLICATA", "Desconto Financeiro"),
         {.name = "b_devolucao", .kind = Kind::Button, .row = 2, .caption = "&Devolução", .pushRight = true}},
    }),
    .columns = {
        {.grid = "DBGrid1", .field = "CODIGO_PRODUTO", .caption = "Produto", .width = 70},
        {.grid = "DBGrid1", .field = "NOME", .caption = "Descrição", .width = 260},
        {.grid = "DBGrid1", .field = "DATA_VALIDADE", .caption = "Validade", .width = 80, .format = "dd/mm/yyyy"},
        {.grid = "DBGrid1", .field = "QUANTIDADE", .caption = "Quantidade", .width = 80, .format = "###,##0.00"},
        {.grid = "DBGrid1", .field = "TIPO_UNIDADE_MEDIDA", .caption = "Und", .width = 40},
        {.grid = "DBGrid1", .field = "VALOR_UNITARIO", .caption = "Unitário", .width = 80, .format = "###,##0.00"},
        {.grid = "DBGrid1", .field = "VALOR_TOTAL", .caption = "Total", .width = 90, .format = "#,###,###,##0.00"},
        {.grid = "DBGrid1", .field = "UNIDADE_MEDIDA_FATURAMENTO", .caption = "Unidade Faturamento", .width = 80},
        {.grid = "DBGrid1", .field = "QUANTIDADE_FATURAMENTO", .caption = "Quantidade Faturamento", .width = 90,
         .format = "###,##0.00"},
        {.grid = "DBGrid1", .field = "VALOR_UNITARIO_FATURAMENTO", .caption = "Vr. Unitário Faturamento", .width = 90,
         .format = "###,##0.00"},
    },
    .handlers = {
        {.control = "CheckBox1", .event = Event::Click, .handler = "CheckBox1Click"},
        {.control = "B_Empresa", .event = Event::Click, .handler = "B_EmpresaClick"},
        {.control = "B_Regiao", .event = Event::Click, .handler = "B_RegiaoClick"},
        {.control = "B_EquipeVenda", .event = Event::Click, .handler = "B_EquipeVendaClick"},
        {.control = "B_Representante", .event = Event::Click, .handler = "B_RepresentanteClick"},
        {.control = "B_Cliente", .event = Event::Click, .handler = "B_ClienteClick"},
        {.control = "B_Secao", .event = Event::Click, .handler = "B_SecaoClick"},
        {.control = "B_Categoria", .event = Event::Click, .handler = "B_CategoriaClick"},
        {.control = "B_TabelaPreco", .event = Event::Click, .handler = "B_TabelaPrecoClick"},
        {.control = "B_Condicao", .event = Event::Click, .handler = "B_CondicaoClick"},
        {.control = "B_Especie", .event = Event::Click, .handler = "B_EspecieClick"},
        {.control = "DBEdit2", .event = Event::Exit, .handler = "DBEdit2Exit"},
        {.control = "DBEdit7", .event = Event::Exit, .handler = "DBEdit7Exit"},
        {.control = "dbEquipeVenda", .event = Event::Exit, .handler = "dbEquipeVendaExit"},
        {.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
        {.control = "DBEdit4", .event = Event::Exit, .handler = "DBEdit4Exit"},
        {.control = "DBEdit9", .event = Event::Exit, .handler = "DBEdit9Exit"},
        {.control = "DBEdit3", .event = Event::Exit, .handler = "DBEdit3Exit"},
        {.control = "DBEdit5", .event = Event::Exit, .handler = "DBEdit5Exit"},
        {.control = "DBEdit6", .event = Event::Exit, .handler = "DBEdit6Exit"},
        {.control = "DBEdit11", .event = Event::Exit, .handler = "DBEdit11Exit"},
        {.control = "Q_Cliente", .event = Event::AfterOpen, .handler = "Q_ClienteAfterOpen"},
        {.control = "b_devolucao", .event = Event::Click, .handler = "b_devolucaoClick"},
        {.control = "b_adiciona", .event = Event::Click, .handler = "b_adicionaClick"},
        {.control = "b_Composicao", .event = Event::Click, .handler = "b_ComposicaoClick"},
        {.control = "SpeedButton4", .event = Event::Click, .handler = "SpeedButton4Click"},
        {.control = "Q_Item_Pedido", .event = Event::AfterInsert, .handler = "Q_Item_PedidoAfterInsert"},
        {.control = "Q_Item_Pedido", .event = Event::BeforePost, .handler = "Q_Item_PedidoBeforePost"},
        {.control = "Q_Item_Pedido", .event = Event::AfterPost, .handler = "Q_Item_PedidoAfterPost"},
        {.control = "Q_Item_Pedido", .event = Event::AfterDelete, .handler = "Q_Item_PedidoAfterDelete"},
    },
};
// clang-format on

QString numero(double valor) { return QString::number(valor, 'f', 0); }

}  // namespace

// Keeps only a reference to the assistant, which therefore has to outlive this screen. Build comes
// first, since the lines after it use the controls and datasets it binds.
TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TF_DevolucaoMercadoriaAssistente& assistente, QWidget* parent)
    : TF_DetailGrid2(parent), m_assistente(assistente)
{
    // DS_Pedido is used by the header controls but isn't among the table's own data sources, so
    // the assistant's is handed in here. A named control or a handler added to the table also
    // needs its entry in this list to reach its member.
    forms::FormBuilder(kDigitacaoPedido)
        .Outside("DS_Pedido", assistente.DS_Pedido)
        .Build(*this, {ZELVA_MEMBER(Panel_Cabecalho),
                       ZELVA_MEMBER(Panel_Dados),
                       ZELVA_MEMBER(txtNumeroPedido),
                       ZELVA_MEMBER(txtDebito),
                       ZELVA_MEMBER(Q_VerificaPermissao),
                       ZELVA_MEMBER(Q_Cliente),
                       ZELVA_MEMBER(Q_Credito_Cliente),
                       ZELVA_MEMBER(Q_Item_Pedido),
                       ZELVA_MEMBER(UpdQ_Item_Pedido),
                       ZELVA_MEMBER(Q_Peso),
                       ZELVA_MEMBER(Q_PPL_TABELA_PRECO),
                       ZELVA_MEMBER(Q_TipoComissao),
                       ZELVA_MEMBER(Q_Composicao),
                       ZELVA_MEMBER(DS_Credito_Cliente),
                       ZELVA_MEMBER(DS_Item_Pedido),
                       ZELVA_MEMBER(DS_Peso),
                       ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(B_Empresa),
                       ZELVA_MEMBER(Panel_RegiaoVenda),
                       ZELVA_MEMBER(DBEdit7),
                       ZELVA_MEMBER(B_Regiao),
                       ZELVA_MEMBER(CheckBox1),
                       ZELVA_MEMBER(AdrockDBDateTimeEdit1),
                       ZELVA_MEMBER(Panel_EquipeVenda),
                       ZELVA_MEMBER(dbEquipeVenda),
                       ZELVA_MEMBER(B_EquipeVenda),
                       ZELVA_MEMBER(DBEdit1),
                       ZELVA_MEMBER(B_Representante),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(B_Cliente),
                       ZELVA_MEMBER(Panel_Secao),
                       ZELVA_MEMBER(DBEdit9),
                       ZELVA_MEMBER(B_Secao),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(B_Categoria),
                       ZELVA_MEMBER(DBEdit5),
                       ZELVA_MEMBER(B_TabelaPreco),
                       ZELVA_MEMBER(DBEdit6),
                       ZELVA_MEMBER(B_Condicao),
                       ZELVA_MEMBER(DBEdit11),
                       ZELVA_MEMBER(B_Especie),
                       ZELVA_MEMBER(Panel_Credito),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(TabProdutos),
                       ZELVA_MEMBER(TabObservacoes),
                       ZELVA_MEMBER(TabDescontos),
                       ZELVA_MEMBER(DBGrid1),
                       ZELVA_MEMBER(b_adiciona),
                       ZELVA_MEMBER(b_Composicao),
                       ZELVA_MEMBER(SpeedButton4),
                       ZELVA_MEMBER(DBMemo1),
                       ZELVA_MEMBER(DBMemo2),
                       ZELVA_MEMBER(Memo1),
                       ZELVA_MEMBER(edtDescontoPromocional),
                       ZELVA_MEMBER(edtDescontoEspecial),
                       ZELVA_MEMBER(edtDescontoDuplicata),
                       ZELVA_MEMBER(b_devolucao),
                       ZELVA_MEMBER(CheckBox1Click),
                       ZELVA_MEMBER(B_EmpresaClick),
                       ZELVA_MEMBER(B_RegiaoClick),
                       ZELVA_MEMBER(B_EquipeVendaClick),
                       ZELVA_MEMBER(B_RepresentanteClick),
                       ZELVA_MEMBER(B_ClienteClick),
                       ZELVA_MEMBER(B_SecaoClick),
                       ZELVA_MEMBER(B_CategoriaClick),
                       ZELVA_MEMBER(B_TabelaPrecoClick),
                       ZELVA_MEMBER(B_CondicaoClick),
                       ZELVA_MEMBER(B_EspecieClick),
                       ZELVA_MEMBER(DBEdit2Exit),
                       ZELVA_MEMBER(DBEdit7Exit),
                       ZELVA_MEMBER(dbEquipeVendaExit),
                       ZELVA_MEMBER(DBEdit1Exit),
                       ZELVA_MEMBER(DBEdit4Exit),
                       ZELVA_MEMBER(DBEdit9Exit),
                       ZELVA_MEMBER(DBEdit3Exit),
                       ZELVA_MEMBER(DBEdit5Exit),
                       ZELVA_MEMBER(DBEdit6Exit),
                       ZELVA_MEMBER(DBEdit11Exit),
                       ZELVA_MEMBER(Q_ClienteAfterOpen),
                       ZELVA_MEMBER(b_devolucaoClick),
                       ZELVA_MEMBER(b_adicionaClick),
                       ZELVA_MEMBER(b_ComposicaoClick),
                       ZELVA_MEMBER(SpeedButton4Click),
                       ZELVA_MEMBER(Q_Item_PedidoAfterInsert),
                       ZELVA_MEMBER(Q_Item_PedidoBeforePost),
                       ZELVA_MEMBER(Q_Item_PedidoAfterPost),
                       ZELVA_MEMBER(Q_Item_PedidoAfterDelete)});
    for (TQuery* q : {&Q_VerificaPermissao, &Q_Cliente, &Q_Credito_Cliente, &Q_Item_Pedido, &Q_Peso,
                      &Q_PPL_TABELA_PRECO, &Q_TipoComissao, &Q_Composicao})
        q->Owner = this;
    for (const char* c : {"LIMITE_PEDIDO", "LIMITE_CREDITO", "LIMITE_DEBITO", "SALDO"})
        Q_Credito_Cliente.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("#,###,###,##0.00"));
    Q_Item_Pedido.SetDisplayFormat(QStringLiteral("VALOR_TOTAL_GERAL"), QStringLiteral("###,##0.00"));
    // The weight shows three decimals where the amounts above show two. These formats change the
    // display, not the values in the rows.
    Q_Peso.SetDisplayFormat(QStringLiteral("PESO_BRUTO"), QStringLiteral("###,##0.000"));
    // WindowText is the role in which Qt draws label text. palette() gives a read-only reference,
    // so a copy is changed and set back.
    for (QWidget* vermelho : std::initializer_list<QWidget*>{txtDebito, txtNumeroPedido}) {
        QPalette p = vermelho->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        vermelho->setPalette(p);
    }
    // The order number grows relative to the font in use, so a 9-point font becomes a bold
    // 15-point one.
    QFont grande = txtNumeroPedido->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    txtNumeroPedido->setFont(grande);
    // The price queries work on this dataset, so they are created only after Build has given it
    // its statement.
    m_precos = std::make_unique<ConsultasPreco>(Q_PPL_TABELA_PRECO);
    preparaGrade();
    b_Composicao->setEnabled(false);
    setDesignSize(QSize(980, 680));
    FirstTabField = DBEdit2;
    // Called from the constructor, so it can't reach an override in a class derived from this one.
    FormCreate();
    // Published as the last step: if anything above throws, the global pointer never refers to a
    // half-built screen.
    F_DevolucaoDigitacaoPedido = this;
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido()
{
    // A later editor may have taken the pointer over, and it must keep its entry when this one
    // goes.
    if (F_DevolucaoDigitacaoPedido == this)
        F_DevolucaoDigitacaoPedido = nullptr;
}

// Hands out the assistant's own dataset, not a copy. It can be const because the member is a
// reference, whose target stays changeable.
TQuery& TF_DevolucaoDigitacaoPedido::Pedido() const { return m_assistente.Q_Pedido; }

namespace {

// Reads a column of the current row, as define below writes one. Passing QVariant() to define
// empties the column, which is how the checks clear a description.
QVariant valor(TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).Value(); }
void define(TQuery& q, const char* campo, const QVariant& v) { q.FieldByName(QString::fromLatin1(campo)).SetValue(v); }

// Reads a setting that must be a whole number, whether it arrives as text or as a number. " 12 "
// gives 12, while "1.5", text and a null value throw an error that names the setting, so a setting
// left empty is not taken for 0.
int inteiroDoParametro(const QVariant& v, const char* nome)
{
    bool ok = false;
    // toInt returns 0 on failure too, so ok is what tells a real "0" from unreadable text.
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + v.toString() + QStringLiteral("' não é um valor inteiro válido (")
                            + QString::fromLatin1(nome) + QStringLiteral(")"));
    return n;
}

// Refused on leaving a field: the message, then the silent abort that keeps
// the user there.
[[noreturn]] void recusaSaida(const QString& mensagem, TMsgDlgType tipo)
{
    // Because this never returns, the code after a call runs only for an accepted value. The exit
    // checks rely on that and write their descriptions without an else.
    MessageDlg(mensagem, tipo, {mbOK});
    Abort();
}

}  // namespace

// Takes both colours from the screen's palette, not from the field's. The field's own Base is
// overwritten here, so it could not give the normal colour back when the field is enabled again.
void TF_DevolucaoDigitacaoPedido::colore(QWidget* campo, bool habilitado)
{
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, habilitado ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    campo->setPalette(p);
}

// Switches the field, its button and the colour together. TabelaPrecoHabilitada reads the button
// alone, so changing just the field would leave that answer out of date.
void TF_DevolucaoDigitacaoPedido::habilitaTabelaPreco(bool habilita)
{
    DBEdit5->setEnabled(habilita);
    B_TabelaPreco->setEnabled(habilita);
    colore(DBEdit5, habilita);
}

// Qt also reports a widget as disabled when one of its parents is, so this can be false after
// habilitaTabelaPreco(true).
bool TF_DevolucaoDigitacaoPedido::TabelaPrecoHabilitada() const { return B_TabelaPreco->isEnabled(); }

// The user's permission level, or 0 while the query is closed or has no row. Callers test it
// differently: the region searches accept any non-zero level, while FormShow unlocks the payment
// condition only for exactly 1. A level of 2 would widen the regions and leave the condition of an
// existing order locked.
int TF_DevolucaoDigitacaoPedido::VisualizarPedidos()
{
    if (!Q_VerificaPermissao.Active() || Q_VerificaPermissao.IsEmpty())
        return 0;
    return Q_VerificaPermissao.FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger();
}

// A double holds whole numbers exactly up to 2^53, so the key loses nothing. An empty key reads as
// 0.
double TF_DevolucaoDigitacaoPedido::chavePedido() { return valor(Pedido(), "SEQUENCIAL_PEDIDO").toDouble(); }

// Lets most exit checks skip their queries when the user only tabs through. It is asked about the
// row as a whole, not about the field being left, so a change in one field also lets the checks of
// the others run.
bool TF_DevolucaoDigitacaoPedido::alterado() { return VerificaDadosAlterados(&Pedido()); }

// Uses CODIGO_CLIENTE and not the entity code the user types. After a change of customer it must
// therefore be called once CODIGO_CLIENTE has been written, as DBEdit4Exit does.
void TF_DevolucaoDigitacaoPedido::abreCredito()
{
    TQuery& p = Pedido();
    ReabreQuery(Q_Credito_Cliente, {{QStringLiteral("CODIGO_CLIENTE"), valor(p, "CODIGO_CLIENTE")},
                                    {QStringLiteral("SEQUENCIAL_PEDIDO"), valor(p, "SEQUENCIAL_PEDIDO")},
                                    {QStringLiteral("CODIGO_EMPRESA"), valor(p, "CODIGO_EMPRESA")}});
}

// Makes the delivery date follow its check box: ticked, the date is enabled and takes the focus;
// unticked, it is disabled and emptied.
void TF_DevolucaoDigitacaoPedido::defineDataEntrega()
{
    const bool marcada = CheckBox1->isChecked();
    AdrockDBDateTimeEdit1->setEnabled(marcada);
    colore(AdrockDBDateTimeEdit1, marcada);
    if (marcada) {
        AdrockDBDateTimeEdit1->setFocus();
        return;
    }
    // Writes only while the row is being edited and only when there is a date to remove, so
    // showing an order without a date doesn't touch its row.
    if (Pedido().Editing() && !valor(Pedido(), "DATA_ENTREGA").isNull())
        define(Pedido(), "DATA_ENTREGA", QVariant());
}

void TF_DevolucaoDigitacaoPedido::CheckBox1Click()
{
    defineDataEntrega();
    if (CheckBox1->isChecked())
        return;
    // When the box is ticked the focus is already in the date. Unticked, it moves on past the
    // date: to the agent in a new order, to the category in an existing one.
    if (Pedido().State() == dsInsert)
        DBEdit1->setFocus();
    else
        DBEdit3->setFocus();
}

void TF_DevolucaoDigitacaoPedido::FormKeyPress(QObject* Sender, QChar& Key)
{
    // Escape (0x1b) in the customer field steps back to the agent. Clearing Key uses the keystroke
    // up, and the return keeps the base screen from handling it.
    if (Sender == DBEdit4 && Key == QChar(0x1b)) {
        DBEdit1->setFocus();
        Key = QChar();
        return;
    }
    // Enter in the last code field of the header goes straight on to adding items. Key is cleared
    // before the call, so the keystroke counts as handled even if the call ends in an exception.
    if (Sender == DBEdit11 && Key == QChar(u'\r')) {
        Key = QChar();
        b_adicionaClick();
        return;
    }
    TF_DetailGrid2::FormKeyPress(Sender, Key);
}

// Fits the editor to the order now in Pedido(). B_NovoClick runs it again for the next order,
// which is why settings that depend on the company, the customer or the row's state are read here
// and not in the constructor. Several steps depend on earlier ones, as noted below.
void TF_DevolucaoDigitacaoPedido::FormShow()
{
    TF_DetailGrid2::FormShow();
    sair = false;
    const int empresa = empresaDoPedido();
    // Reads one column of a company's row in the sales parameters. The parameter named empresa
    // hides the local of the same name, so each call states which company it means.
    const auto parametro = [](const char* coluna, const QVariant& empresa) {
        return PegaValorCampo(QStringLiteral("ZELVA_VEN.PARAMETROS"), QString::fromLatin1(coluna),
                              QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
    };
    vFiltroCategoriaVenda =
        inteiroDoParametro(parametro("FILTRO_CATEGORIA_PEDIDO", empresa), "FILTRO_CATEGORIA_PEDIDO");
    vFiltro_digitacao_pedido = parametro("FILTRO_DIGITACAO_PEDIDO", empresa).toString();
    // "E" shows the sales team panel and hides the region; with another value the region shows and
    // the team is hidden.
    Panel_EquipeVenda->setVisible(vFiltro_digitacao_pedido == QLatin1String("E"));
    // isVisibleTo asks whether the panel would show once the screen does. isVisible() is false for
    // everything while the screen itself is hidden, and would make the region appear beside the
    // team.
    Panel_RegiaoVenda->setVisible(!Panel_EquipeVenda->isVisibleTo(this));
    // Read for the company on the order itself, whereas the two filters above use the one from
    // empresaDoPedido(), normally that of the return.
    tabela_preco_descentralizada = inteiroDoParametro(
        parametro("TABELA_PRECO_DESCENTRALIZADA", valor(Pedido(), "CODIGO_EMPRESA")), "TABELA_PRECO_DESCENTRALIZADA");
    LimiteItensPedido =
        inteiroDoParametro(PegaConfiguracao(QStringLiteral("LIMITE_ITENS_PEDIDO")), "LIMITE_ITENS_PEDIDO");
    MainTable = &Pedido();
    TQuery& p = Pedido();
    if (p.State() == dsEdit) {
        // The box must be ticked from the stored date before defineDataEntrega runs. With the box
        // still unticked, that call would empty the delivery date of the order being changed.
        CheckBox1->setChecked(!valor(p, "DATA_ENTREGA").isNull());
        Visualiza_Descontos();
    } else if (p.State() == dsInsert) {
        // A new order starts with the discounts page hidden. Visualiza_Descontos brings it up
        // after an agent or a customer has been accepted, if they allow a discount.
        PageControl1->setTabVisible(PageControl1->indexOf(TabDescontos), false);
    }
    defineDataEntrega();
    // Comes after defineDataEntrega, which moves the focus to the date when the box is ticked.
    DBEdit2->setFocus();
    // Hidden before the customer is opened: opening Q_Cliente runs Q_ClienteAfterOpen, which shows
    // the panel again if the customer has sections.
    Panel_Secao->setVisible(false);
    ReabreQuery(Q_Cliente, {{QStringLiteral("CODIGO_ENTIDADE"), valor(p, "CODIGO_ENTIDADE_CLIENTE")}});
    abreCredito();
    abreItens();
    // Has to be open before VisualizarPedidos() is asked below; until then that answers 0 for
    // everyone.
    ReabreQuery(Q_VerificaPermissao, {{QStringLiteral("USUARIO"), PegaUsuario()}});
    habilitaTabelaPreco(Q_Item_Pedido.IsEmpty());
    habilitaTabelaPreco(valor(p, "TABELA_CLIENTE").isNull());
    // The payment condition is free in a new order. In an existing one it takes permission level
    // 1.
    const bool condicao = p.State() == dsInsert || VisualizarPedidos() == 1;
    DBEdit6->setEnabled(condicao);
    B_Condicao->setEnabled(condicao);
    colore(DBEdit6, condicao);
    PageControl1->setCurrentWidget(TabProdutos);
    b_devolucao->setVisible(Historico_Pedido);
    b_devolucao->setEnabled(Historico_Pedido);
    // The three invoicing columns show only when this setting is 1. An empty value counts as 0
    // here, unlike the settings read through inteiroDoParametro, where it stops the screen.
    const bool faturamento =
        PegaValorCampo(QStringLiteral("ZELVA_VEN.PARAMETROS"), QStringLiteral("HABILITA_CRITERIO_FATURAMENTO"),
                       QStringLiteral("CODIGO_EMPRESA"), QString(), valor(p, "CODIGO_EMPRESA"))
            .toInt()
        == 1;
    for (const char* coluna : {"UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO"})
        if (TColumn* c = DBGrid1->Columns.FindByField(QString::fromLatin1(coluna)))
            c->Visible = faturamento;
    // Needs vFiltro_digitacao_pedido, read above, to decide whether the user is bound to their own
    // agent record.
    representanteDoUsuario();
}

TContextoDevolucao& TF_DevolucaoDigitacaoPedido::Contexto() const { return m_assistente.Contexto(); }

// The return's company; an order only looked at has no return behind it.
int TF_DevolucaoDigitacaoPedido::empresaDoPedido()
{
    // For an order that is only looked at, Contexto() isn't used. ConsultaPedido must therefore
    // have set m_consulta before FormShow asks for the company.
    if (m_consulta)
        return valor(Pedido(), "CODIGO_EMPRESA").toInt();
    return Contexto().codigo_empresa;
}

// Turns the editor into a viewer. Besides choosing the company, m_consulta makes fechamento return
// at once, so closing a viewed order neither deletes it nor writes a loading list.
void TF_DevolucaoDigitacaoPedido::ConsultaPedido()
{
    m_consulta = true;
    HabilitaComponentes(this, false);
    // The line before disables the components of the whole screen, so the exit button has to be
    // given back afterwards.
    B_Sair->setEnabled(true);
    AlteraRegistro(Pedido());
}

// Finds out whether the user is an agent and sets up the agent field to match. The statement takes
// no parameters, and its row is used as entity code, agent code, type and trading name, in that
// order.
void TF_DevolucaoDigitacaoPedido::representanteDoUsuario()
{
    const std::vector<QVariant> r = PegaLinhaConsulta(kSqlRepresentanteUsuario, {});
    TQuery& p = Pedido();
    const bool inserindo = p.State() == dsInsert;
    vRepresentanteDigitando = !r.empty();
    if (vRepresentanteDigitando) {
        vCodigoRepresentanteConectado = r[0].toDouble();
        vTipoRepresentante = r[2].toString();
        // Under the "E" filter a new order starts with the user as its agent; an existing order
        // keeps the agent it has.
        if (vFiltro_digitacao_pedido == QLatin1String("E")) {
            if (inserindo) {
                define(p, "CODIGO_ENTIDADE_REPRESENTANTE", r[0]);
                define(p, "CODIGO_REPRESENTANTE", r[1]);
                define(p, "NOME_FANTASIA_REPRESENTANTE", r[3]);
            }
            // Types "S" and "G" may pick another agent; any other type, an empty one included,
            // finds the field locked. It is made read-only and not disabled, so it can still take
            // the focus that CheckBox1Click and the Escape key send there.
            const bool altera = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
            DBEdit1->setReadOnly(!altera);
            colore(DBEdit1, altera);
            B_Representante->setEnabled(altera);
        }
        return;
    }
    // The user isn't an agent. What an earlier run left behind is reset, a new order starts
    // without an agent, and the field is opened to any choice.
    vCodigoRepresentanteConectado = 0;
    vTipoRepresentante.clear();
    if (inserindo)
        for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "CODIGO_REPRESENTANTE"})
            define(p, c, QVariant());
    DBEdit1->setReadOnly(false);
    colore(DBEdit1, true);
    B_Representante->setEnabled(true);
}

// Runs whenever Q_Cliente is opened, so both FormShow and DBEdit4Exit pass through here. Outside
// an edit the panels stay as they are.
void TF_DevolucaoDigitacaoPedido::Q_ClienteAfterOpen(TQuery&)
{
    if (!Pedido().Editing())
        return;
    const int secoes = Q_Cliente.IsEmpty() ? 0 : Q_Cliente.FieldByName(QStringLiteral("TEM_SECAO")).AsInteger();
    Panel_Secao->setVisible(secoes > 0);
    // A customer with sections gets the price table from the section chosen in DBEdit9Exit, so in
    // a new order the table can't be typed. Without sections it is opened again.
    if (Pedido().State() == dsInsert)
        habilitaTabelaPreco(secoes == 0);
}

// The discounts

void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos()
{
    // Shows the discounts that the order's agent and customer allow. It reads both codes from the
    // row, so callers must write those first.
    TQuery& p = Pedido();
    const std::vector<QVariant> r = PegaLinhaConsulta(
        kSqlDescontosRepresentante, {{QStringLiteral("CODIGO_REPRESENTANTE"), valor(p, "CODIGO_REPRESENTANTE")},
                                     {QStringLiteral("CODIGO_CLIENTE"), valor(p, "CODIGO_CLIENTE")}});
    // A missing row counts as every flag off. The special discount needs two flags at once: a row
    // of 1, 0, 1, 0 allows the promotional discount alone, and 1, 0, 1, 1 adds the special one.
    const auto flag = [&r](int i) { return !r.empty() && r[std::size_t(i)].toInt() == 1; };
    const bool promocional = flag(0);
    const bool concedido = flag(1);
    const bool especial = flag(2) && flag(3);
    const int pagina = PageControl1->indexOf(TabDescontos);
    if (!promocional && !concedido && !especial) {
        PageControl1->setTabVisible(pagina, false);
        return;
    }
    PageControl1->setTabVisible(pagina, true);
    const struct {
        TcxDBSpinEdit* campo;
        const char* coluna;
        bool mostra;
    } descontos[] = {{edtDescontoPromocional, "DESCONTO_PROMOCIONAL", promocional},
                     {edtDescontoDuplicata, "DESCONTO_DUPLICATA", concedido},
                     {edtDescontoEspecial, "DESCONTO_ESPECIAL", especial}};
    // Each caption is a separate label tied to its edit as a buddy. It is looked up that way and
    // hidden along with the field, or it would stay behind alone.
    for (const auto& d : descontos) {
        d.campo->setVisible(d.mostra);
        for (QLabel* rotulo : findChildren<QLabel*>())
            if (rotulo->buddy() == d.campo)
                rotulo->setVisible(d.mostra);
        // A discount entered under a previous agent or customer is set to zero when its field is
        // hidden; otherwise it would be saved without being seen.
        if (!d.mostra && p.Editing())
            define(p, d.coluna, 0);
    }
}

// Saving

void TF_DevolucaoDigitacaoPedido::gravaPedido()
{
    // Puts the row into edit first when it is only being browsed, so that Grava has an open record
    // to save. A row already in insert or edit is left in that state.
    TQuery& p = Pedido();
    if (!p.Editing())
        p.Edit();
    Grava();
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick()
{
    // Set before close(), because closing leads to fechamento, which writes the loading list only
    // when this is true.
    efetivado = true;
    gravaPedido();
    close();
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick()
{
    // The current order is saved first: if that fails, the exception leaves it on the screen and
    // no new one is started. FormShow then sets the editor up for the new row.
    gravaPedido();
    Novo();
    FormShow();
    b_adiciona->setEnabled(true);
}

// Closing

void TF_DevolucaoDigitacaoPedido::FormClose(TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Action);
    // A Cancel to the question keeps the editor open: nothing of the
    // closing runs then.
    if (Action == caNone)
        return;
    fechamento(Action);
}

// Decides what becomes of the order on closing. Without items it is deleted. With an item priced
// at zero or below, the user chooses between staying and losing it. Otherwise it is kept, and its
// loading list is written if the order was confirmed with B_GravaClick. Setting Action to caNone
// keeps the editor open.
void TF_DevolucaoDigitacaoPedido::fechamento(TCloseAction& Action)
{
    // Shown read-only, the order is only looked at.
    if (m_consulta)
        return;
    // Zero stands for no order to settle, and is also what is left here after a deletion further
    // down.
    const double pedido = m_assistente.pedido;
    if (pedido == 0)
        return;
    // The items are opened here, so the empty test and the price loop below work on this order's
    // items.
    abreItens();
    if (Q_Item_Pedido.IsEmpty()) {
        ExcluiPedidoDevolucao(pedido, Contexto().id_devolucao_pedido);
        return;
    }
    // Stops at the first item without a price above zero: 0.01 passes, 0.00 asks. Both answers
    // return, so the question comes up at most once however many such items there are.
    for (Q_Item_Pedido.First(); !Q_Item_Pedido.Eof(); Q_Item_Pedido.Next()) {
        if (Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsCurrency() > Currency())
            continue;
        if (MessageDlg(QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                                      "excluído. Deseja continuar?"),
                       mtConfirmation, {mbYes, mbNo})
            != mrYes) {
            // Any answer but Yes cancels the closing and leaves the order as it is, so the price
            // can be entered.
            Action = caNone;
            return;
        }
        // The order is gone: no loading list may be written for it.
        ExcluiPedidoDevolucao(pedido, Contexto().id_devolucao_pedido);
        // Tells the assistant that no order remains. Another pass through this method would also
        // stop at the zero test above.
        m_assistente.pedido = 0;
        return;
    }
    // Memo1 is bound to no dataset, so its text would be lost with the screen if it were not
    // handed over here.
    if (efetivado)
        GravaRomaneioDevolucao(pedido, Contexto(), Memo1->toPlainText());
}

// Opens the detail screen by its registered name with the order key as text. numero writes the key
// without decimals or exponent, so 1234567 stays "1234567"; Qt's default number format would turn
// it into "1.23457e+06".
void TF_DevolucaoDigitacaoPedido::b_devolucaoClick()
{
    std::unique_ptr<QDialog> detalhe =
        ScreenRegistry::instance().build(QStringLiteral("TF_AprovacaoTituloPagarDetalhe"), numero(chavePedido()));
    ShowModal(*detalhe);
}

// The look-ups

namespace {

// The search, and the chosen value into the field, whose check then runs.
bool escolhe(TDBEdit* campo, const QString& sql, int resultado, int campoPadrao, int operador)
{
    // Returns true only when a value was chosen. After a cancelled search the field keeps its
    // content, and the callers skip the check.
    campo->setFocus();
    const QVariant escolhido = PesquisaGlobal2Aberta().Open(sql, resultado, campoPadrao, operador, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return false;
    // The value goes through the dataset field when there is one, because the exit checks read the
    // order row and not the text in the edit.
    if (TField* f = campo->Field())
        f->SetValue(escolhido);
    else
        campo->setText(escolhido.toString());
    return true;
}

}  // namespace

// As in the other look-ups, the check is called directly: the focus is still in the field, so its
// own exit event has not come yet and the description would lag behind the code.
void TF_DevolucaoDigitacaoPedido::B_EmpresaClick()
{
    if (escolhe(DBEdit2, QString::fromUtf8(kPesquisaEmpresa), 1, 2, 1))
        DBEdit2Exit(DBEdit2);
}

void TF_DevolucaoDigitacaoPedido::B_RegiaoClick()
{
    // Any non-zero permission level widens the search, the same test that DBEdit7Exit applies to a
    // typed region.
    if (escolhe(DBEdit7, PesquisaRegiao(VisualizarPedidos() != 0), 1, 2, 1))
        DBEdit7Exit(DBEdit7);
}

void TF_DevolucaoDigitacaoPedido::B_EquipeVendaClick()
{
    if (escolhe(dbEquipeVenda, QString::fromUtf8(kPesquisaEquipe), 1, 2, 1))
        dbEquipeVendaExit(dbEquipeVenda);
}

// The agents offered depend on the filter: with "R" on the order's region, otherwise on its sales
// team. The region or team is therefore best filled in first; an empty one is passed as 0.
void TF_DevolucaoDigitacaoPedido::B_RepresentanteClick()
{
    TQuery& p = Pedido();
    const QString sql =
        vFiltro_digitacao_pedido == QLatin1String("R")
            ? PesquisaAgenteRegiao(valor(p, "SEQUENCIAL_REGIAO_VENDA").toDouble(), VisualizarPedidos() != 0)
            : PesquisaAgenteEquipe(valor(p, "CODIGO_EQUIPE_VENDA").toDouble());
    if (escolhe(DBEdit1, sql, 1, 2, 1))
        DBEdit1Exit(DBEdit1);
}

// The customers offered are those of the agent on the order, narrowed by region under the "R"
// filter. Without an agent the code passed is 0.
void TF_DevolucaoDigitacaoPedido::B_ClienteClick()
{
    TQuery& p = Pedido();
    const QString sql = vFiltro_digitacao_pedido == QLatin1String("R")
                            ? PesquisaClienteRegiao(valor(p, "CODIGO_REPRESENTANTE").toDouble(),
                                                    valor(p, "SEQUENCIAL_REGIAO_VENDA").toDouble())
                            : PesquisaClienteRepresentante(valor(p, "CODIGO_REPRESENTANTE").toDouble());
    if (escolhe(DBEdit4, sql, 1, 2, 1))
        DBEdit4Exit(DBEdit4);
}

void TF_DevolucaoDigitacaoPedido::B_SecaoClick()
{
    if (escolhe(DBEdit9, PesquisaSecao(valor(Pedido(), "CODIGO_CLIENTE").toDouble()), 2, 1, 3))
        DBEdit9Exit(DBEdit9);
}

void TF_DevolucaoDigitacaoPedido::B_CategoriaClick()
{
    // The company's category filter goes along with the agent, customer and company, and
    // DBEdit3Exit builds its check from the same filter.
    TQuery& p = Pedido();
    if (escolhe(DBEdit3,
                PesquisaCategoria(vFiltroCategoriaVenda, valor(p, "CODIGO_REPRESENTANTE").toDouble(),
                                  valor(p, "CODIGO_CLIENTE").toDouble(), valor(p, "CODIGO_EMPRESA").toDouble()),
                1, 1, 3))
        DBEdit3Exit(DBEdit3);
}

void TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick()
{
    TQuery& p = Pedido();
    // The company counts only when price tables are decentralised (setting 1); otherwise 0 is
    // passed. DBEdit5Exit follows the same rule, and the two must stay alike or the search would
    // offer tables that the check refuses.
    if (escolhe(DBEdit5,
                PesquisaTabelaPreco(valor(p, "CODIGO_REPRESENTANTE").toDouble(),
                                    tabela_preco_descentralizada == 1 ? valor(p, "CODIGO_EMPRESA").toDouble() : 0),
                2, 1, 1))
        DBEdit5Exit(DBEdit5);
}

void TF_DevolucaoDigitacaoPedido::B_CondicaoClick()
{
    if (escolhe(DBEdit6, PesquisaCondicao(valor(Pedido(), "CODIGO_CLIENTE").toDouble()), 2, 1, 1))
        DBEdit6Exit(DBEdit6);
}

void TF_DevolucaoDigitacaoPedido::B_EspecieClick()
{
    TQuery& p = Pedido();
    // especie_pagamento_cliente, worked out in DBEdit4Exit, chooses between the customer's list
    // and the agent's. DBEdit11Exit reads the same flag to choose its statement.
    if (escolhe(DBEdit11,
                PesquisaEspecie(especie_pagamento_cliente != 0, valor(p, "CODIGO_CLIENTE").toDouble(),
                                valor(p, "CODIGO_REPRESENTANTE").toDouble()),
                2, 1, 1))
        DBEdit11Exit(DBEdit11);
}

// The checks on leaving a field

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(QObject*)
{
    // Only refreshes the company name. It runs on every exit while the row is being edited,
    // changed or not, and refuses nothing.
    TQuery& p = Pedido();
    if (!p.Editing())
        return;
    define(p, "RAZAO_SOCIAL",
           PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                          QStringLiteral("CODIGO_EMPRESA"), QString(), valor(p, "CODIGO_EMPRESA")));
}

void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(QObject*)
{
    TQuery& p = Pedido();
    if (!p.Editing())
        return;
    const QVariant regiao = valor(p, "SEQUENCIAL_REGIAO_VENDA");
    // An emptied region also loses its name, so no old description is left beside a blank code.
    if (!Informado(regiao)) {
        define(p, "REGIAO_VENDA", QVariant());
        return;
    }
    // Permission level 0 uses a statement of its own, and a region it doesn't find sends the focus
    // back to the field. At other levels the name is left empty and the user may go on.
    const QVariant nome = PegaValorConsulta(VisualizarPedidos() != 0 ? kSqlNomeRegiao : kSqlNomeRegiaoUsuario,
                                            {{QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao}});
    define(p, "REGIAO_VENDA", nome);
    if (nome.isNull() && VisualizarPedidos() == 0)
        DBEdit7->setFocus();
}

void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(QObject*)
{
    TQuery& p = Pedido();
    if (!p.Editing() || !Informado(valor(p, "CODIGO_EQUIPE_VENDA")) || !alterado())
        return;
    // The user types the team's code, while the order also keeps its ID. Both the ID and the
    // description are emptied when the team isn't found, so they never belong to a different team
    // than the code.
    const std::vector<QVariant> equipe = PegaLinhaConsulta(
        kSqlEquipeUsuario, {{QStringLiteral("CODIGO_EQUIPE_VENDA"), valor(p, "CODIGO_EQUIPE_VENDA")}});
    define(p, "ID_EQUIPE_VENDA", equipe.empty() ? QVariant() : equipe[0]);
    define(p, "DESCRICAO_EQUIPE_VENDA", equipe.empty() ? QVariant() : equipe[2]);
}

// Resolves the typed entity code to the agent's own code, on which the customer, category, price
// table and discount queries depend. Nothing runs while sair is set; FormShow clears that flag.
void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(QObject*)
{
    TQuery& p = Pedido();
    if (!p.Editing() || !Informado(valor(p, "CODIGO_ENTIDADE_REPRESENTANTE")) || !alterado() || sair)
        return;
    const QVariant entidade = valor(p, "CODIGO_ENTIDADE_REPRESENTANTE");
    if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        const QVariant equipe = valor(p, "CODIGO_EQUIPE_VENDA");
        // Under "E" the agent must belong to the order's team. A blank team is passed as 0.
        const std::vector<QVariant> r = PegaLinhaConsulta(
            kSqlAgenteEquipe, {{QStringLiteral("CODIGO_ENTIDADE"), entidade},
                               {QStringLiteral("CODIGO_EQUIPE_VENDA"), Informado(equipe) ? equipe : 0}});
        if (r.empty()) {
            MessageDlg(QStringLiteral("Este representante não existe ou não está relacionado\ncom a Equipe de Venda "
                                      "informada !"),
                       mtWarning, {mbOK});
            // A user who is an agent may have this field read-only, so the focus isn't forced back
            // for them. The Abort stops the exit in both cases, before the agent's code and name
            // in the row are replaced.
            if (!vRepresentanteDigitando)
                DBEdit1->setFocus();
            Abort();
        }
        define(p, "CODIGO_REPRESENTANTE", r[0]);
        define(p, "NOME_FANTASIA_REPRESENTANTE", r[1]);
    } else if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        // Under "R" an unknown agent isn't refused; the code and the name are emptied instead.
        const std::vector<QVariant> r =
            PegaLinhaConsulta(kSqlAgenteEntidade, {{QStringLiteral("CODIGO_ENTIDADE"), entidade}});
        define(p, "CODIGO_REPRESENTANTE", r.empty() ? QVariant() : r[0]);
        define(p, "NOME_FANTASIA_REPRESENTANTE", r.empty() ? QVariant() : r[1]);
    }
    // Comes after the branches above because it reads the CODIGO_REPRESENTANTE they have just
    // written, as does Visualiza_Descontos.
    define(p, "FORMA_PEDIDO",
           PegaValorConsulta(kSqlVendaPadrao,
                             {{QStringLiteral("CODIGO_REPRESENTANTE"), valor(p, "CODIGO_REPRESENTANTE")}}));
    Visualiza_Descontos();
}

// Runs all its refusals first and then writes the customer and what follows from it: discounts,
// credit, price table, payment condition and collection kind. A refused customer thus leaves
// CODIGO_CLIENTE with its former value.
void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(QObject*)
{
    TQuery& p = Pedido();
    const QVariant entidade = valor(p, "CODIGO_ENTIDADE_CLIENTE");
    if (!p.Editing() || !Informado(entidade) || !alterado() || sair)
        return;
    // Reopening this also runs Q_ClienteAfterOpen, which shows or hides the section panel. The
    // section count and the choice of focus further down depend on it.
    ReabreQuery(Q_Cliente, {{QStringLiteral("CODIGO_ENTIDADE"), entidade}});
    const std::vector<QVariant> cliente =
        PegaLinhaConsulta(kSqlClienteEntidade, {{QStringLiteral("CODIGO_ENTIDADE"), entidade}});
    const QVariant codigoCliente = cliente.empty() ? QVariant() : cliente[0];
    // An order for the same customer on the same date is only a warning: Yes goes on, and any
    // other answer aborts before the customer is written. The order's own key is passed to the
    // query along with the customer's.
    if (!PegaValorConsulta(kSqlPedidoClienteHoje,
                           {{QStringLiteral("CODIGO_CLIENTE"), codigoCliente},
                            {QStringLiteral("SEQUENCIAL_PEDIDO"), valor(p, "SEQUENCIAL_PEDIDO")}})
             .isNull()
        && MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                      mtConfirmation, {mbYes, mbNo})
               != mrYes)
        Abort();
    // Only a latest entry of "B" refuses the customer. With no entry the text is empty and the
    // check passes.
    if (PegaValorConsulta(kSqlUltimoBloqueio, {{QStringLiteral("CODIGO_CLIENTE"), codigoCliente}}).toString()
        == QLatin1String("B"))
        recusaSaida(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), mtError);
    if (PegaValorConsulta(kSqlClienteDoAgente, {{QStringLiteral("CODIGO_ENTIDADE_CLIENTE"), entidade},
                                                {QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"),
                                                 valor(p, "CODIGO_ENTIDADE_REPRESENTANTE")}})
            .isNull())
        recusaSaida(QStringLiteral("Esse Cliente não é desse Representante!"), mtError);
    // The customer is accepted from here on. The code has to be in the row before the two calls
    // that follow, as both read it from there.
    define(p, "CODIGO_CLIENTE", codigoCliente);
    define(p, "NOME_FANTASIA_CLIENTE", cliente.empty() ? QVariant() : cliente[1]);
    Visualiza_Descontos();
    abreCredito();
    const int secoes = Q_Cliente.IsEmpty() ? 0 : Q_Cliente.FieldByName(QStringLiteral("TEM_SECAO")).AsInteger();
    // A price table is proposed only when none has been chosen and the customer has no sections;
    // with sections, the section brings its table.
    if (secoes == 0 && valor(p, "NUMERO_TABELA").isNull()) {
        const std::vector<QVariant> tabela =
            PegaLinhaConsulta(kSqlTabelaCliente, {{QStringLiteral("CODIGO_CLIENTE"), codigoCliente},
                                                  {QStringLiteral("CODIGO_EMPRESA"), valor(p, "CODIGO_EMPRESA")}});
        if (!tabela.empty()) {
            define(p, "NUMERO_TABELA", tabela[0]);
            define(p, "DESCRICAO_TABELA_PRECO", tabela[1]);
            define(p, "TABELA_CLIENTE", tabela[2]);
        }
        // A table that comes with the customer locks the field; without one the user has to choose
        // it.
        habilitaTabelaPreco(tabela.empty());
    }
    // A condition already on the order is kept. The query's row fills in the code and the
    // description together, so the user need not look them up.
    if (valor(p, "CODIGO_CONDICAO_PAGAMENTO").isNull()) {
        const std::vector<QVariant> unica =
            PegaLinhaConsulta(kSqlCondicaoUnica, {{QStringLiteral("CODIGO_CLIENTE"), codigoCliente}});
        if (!unica.empty()) {
            define(p, "CODIGO_CONDICAO_PAGAMENTO", unica[0]);
            define(p, "DESCRICAO_CONDICAO_PAGAMENTO", unica[1]);
        }
    }
    // Decides whether the customer's own collection kinds apply: a count of 3 gives 1, while zero
    // or no result gives 0 and the agent's kinds are used. With 1, a default found for the
    // customer is filled in at once.
    if (valor(p, "ID_ESPECIE_COBRANCA").isNull()) {
        especie_pagamento_cliente =
            PegaValorConsulta(kSqlEspeciesCliente, {{QStringLiteral("CODIGO_CLIENTE"), codigoCliente}}).toInt() > 0 ? 1
                                                                                                                    : 0;
        if (especie_pagamento_cliente == 1) {
            const std::vector<QVariant> padrao =
                PegaLinhaConsulta(kSqlEspeciePadraoUnica, {{QStringLiteral("CODIGO_CLIENTE"), codigoCliente}});
            if (!padrao.empty()) {
                define(p, "ID_ESPECIE_COBRANCA", padrao[0]);
                define(p, "DESCRICAO_ESPECIE_COBRANCA", padrao[1]);
            }
        }
    }
    // The next field is the section when its panel is showing, otherwise the category.
    if (Panel_Secao->isVisibleTo(this) && DBEdit9->isEnabled())
        DBEdit9->setFocus();
    else if (DBEdit3->isEnabled())
        DBEdit3->setFocus();
}

void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(QObject*)
{
    TQuery& p = Pedido();
    if (!p.Editing() || !Informado(valor(p, "ID_SECAO_COMERCIAL")) || !alterado())
        return;
    // The section must belong to the order's customer, and it brings its price table with it. When
    // it isn't found, the order's table and descriptions stay as they were.
    const std::vector<QVariant> secao =
        PegaLinhaConsulta(kSqlSecaoCliente, {{QStringLiteral("ID_SECAO_COMERCIAL"), valor(p, "ID_SECAO_COMERCIAL")},
                                             {QStringLiteral("CODIGO_CLIENTE"), valor(p, "CODIGO_CLIENTE")}});
    if (secao.empty())
        return;
    define(p, "DESCRICAO_SECAO_COMERCIAL", secao[0]);
    define(p, "NUMERO_TABELA", secao[1]);
    define(p, "DESCRICAO_TABELA_PRECO", secao[2]);
}

void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(QObject*)
{
    TQuery& p = Pedido();
    if (!p.Editing() || !Informado(valor(p, "SEQUENCIAL_CATEGORIA_PEDIDO")) || !alterado())
        return;
    const QString sql = SqlCategoriaDaPessoa(vFiltroCategoriaVenda);
    std::vector<std::pair<QString, QVariant>> valores;
    // The statement varies with the filter, and so do its parameters, so each is filled from the
    // order column of the same name: :CODIGO_CLIENTE takes the row's CODIGO_CLIENTE. A parameter
    // added to that statement must match a column of the order.
    for (const QString& nome : BindNames(sql))
        valores.emplace_back(nome, valor(p, nome.toLatin1().constData()));
    const QVariant descricao = PegaValorConsulta(sql, valores);
    // A null result means the category isn't allowed for this order. The focus is put back
    // explicitly before the Abort.
    if (descricao.isNull()) {
        MessageDlg(QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), mtWarning, {mbOK});
        DBEdit3->setFocus();
        Abort();
    }
    define(p, "DESCRICAO_CATEGORIA", descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(QObject*)
{
    TQuery& p = Pedido();
    if (!p.Editing() || !Informado(valor(p, "NUMERO_TABELA")) || !alterado())
        return;
    // Uses 0 for the company unless tables are decentralised, matching B_TabelaPrecoClick.
    // QVariant(0) gives both sides of the choice the same type.
    const QVariant descricao = PegaValorConsulta(
        kSqlTabelaDoRepresentante, {{QStringLiteral("NUMERO_TABELA"), valor(p, "NUMERO_TABELA")},
                                    {QStringLiteral("CODIGO_REPRESENTANTE"), valor(p, "CODIGO_REPRESENTANTE")},
                                    {QStringLiteral("CODIGO_EMPRESA"),
                                     tabela_preco_descentralizada == 1 ? valor(p, "CODIGO_EMPRESA") : QVariant(0)}});
    if (descricao.isNull())
        recusaSaida(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), mtError);
    define(p, "DESCRICAO_TABELA_PRECO", descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(QObject*)
{
    TQuery& p = Pedido();
    // Unlike most of the other checks this one doesn't ask alterado(), so a filled condition is
    // tested against the customer on every exit during an edit.
    if (!p.Editing() || !Informado(valor(p, "CODIGO_CONDICAO_PAGAMENTO")))
        return;
    const QVariant descricao = PegaValorConsulta(
        kSqlCondicaoDoCliente, {{QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), valor(p, "CODIGO_CONDICAO_PAGAMENTO")},
                                {QStringLiteral("CODIGO_CLIENTE"), valor(p, "CODIGO_CLIENTE")}});
    if (descricao.isNull())
        recusaSaida(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), mtError);
    define(p, "DESCRICAO_CONDICAO_PAGAMENTO", descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(QObject*)
{
    TQuery& p = Pedido();
    if (!p.Editing() || !Informado(valor(p, "ID_ESPECIE_COBRANCA")) || !alterado())
        return;
    const bool doCliente = especie_pagamento_cliente != 0;
    // Both statements name their second parameter CODIGO; it carries the customer's code or the
    // agent's, to suit the statement chosen.
    const QVariant descricao = PegaValorConsulta(
        doCliente ? kSqlEspecieDoCliente : kSqlEspecieDoRepresentante,
        {{QStringLiteral("ID_ESPECIE_COBRANCA"), valor(p, "ID_ESPECIE_COBRANCA")},
         {QStringLiteral("CODIGO"), doCliente ? valor(p, "CODIGO_CLIENTE") : valor(p, "CODIGO_REPRESENTANTE")}});
    if (descricao.isNull())
        recusaSaida(doCliente ? QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!")
                              : QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"),
                    mtError);
    define(p, "DESCRICAO_ESPECIE_COBRANCA", descricao);
}

}  // namespace zelva::logistics

namespace zelva::logistics {
namespace {

// The demo's return of note 61210 (order 3121), re-invoiced, and the
// wizard finishing it, for the order entry shown on its own.
class DevolucaoDemonstracao {
protected:
    // The comma expression makes prepara run before the assistant is built, so the assistant
    // receives a screen whose note, type and context are already set.
    DevolucaoDemonstracao()
        : m_tela(std::make_unique<TF_DevolucaoMercadoria>()),
          m_assistenteDemo(
              (prepara(*m_tela), std::make_unique<TF_DevolucaoMercadoriaAssistente>(nullptr, m_tela.get())))
    {}
    // Static because it runs while the object is still being initialised and may use only the
    // screen it is given. The context is prepared last, after the note and the type have been
    // chosen.
    static void prepara(TF_DevolucaoMercadoria& tela)
    {
        tela.EscolheNota(3121);
        tela.cbTipo->setCurrentIndex(1);
        tela.PreparaContexto();
    }
    // Declared before the assistant, so it is created first and destroyed last; the assistant is
    // built with a pointer to it.
    std::unique_ptr<TF_DevolucaoMercadoria> m_tela;
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> m_assistenteDemo;
};

// An order of the demo's return, being changed.
class DigitacaoPedidoDemonstracao final : private DevolucaoDemonstracao, public TF_DevolucaoDigitacaoPedido {
public:
    // The demo base stands first in the class's base list, so the assistant already exists when
    // the editor's constructor takes a reference to it. It is also destroyed after the editor.
    explicit DigitacaoPedidoDemonstracao(double pedido) : TF_DevolucaoDigitacaoPedido(*m_assistenteDemo)
    {
        // Takes the highest return ID when the order has several. MAX without a match gives null,
        // which becomes 0.
        m_tela->id_devolucao_pedido =
            PegaValorConsulta(
                QStringLiteral("SELECT MAX(ID_DEVOLUCAO_PEDIDO) FROM ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"
                               " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}})
                .toDouble();
        // fechamento reads the order from here, so closing the demo treats it like one from the
        // wizard.
        m_assistenteDemo->pedido = pedido;
        TQuery& q = m_assistenteDemo->Q_Pedido;
        // The query is closed and opened again so that it runs with the new key.
        q.Close();
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido);
        q.Open();
        // Stops with a message when the order doesn't exist, before Edit would act on an empty
        // dataset.
        if (q.IsEmpty())
            throw Exception(QStringLiteral("Pedido ") + QString::number(pedido, 'f', 0)
                            + QStringLiteral(" não encontrado entre os pedidos de venda."));
        MainTable = &q;
        // The row must be in edit before FormShow, which ticks the delivery box and shows the
        // discounts only in that state.
        q.Edit();
        FormShow();
    }
};

}  // namespace
}  // namespace zelva::logistics

ZELVA_SCREEN(
    TF_DevolucaoDigitacaoPedido,
    {.caption = "Digitação Pedido",
     .openedBy = "\"&Gerar Pedido\" do assistente de devolução de mercadorias; \"&Pedido\" dos detalhes da "
                 "devolução da aprovação de títulos a pagar",
     .record = "o pedido de venda refaturado; sem ele, 3201"},
    [](const QString& registro) -> std::unique_ptr<QDialog> {
        bool numero = registro.trimmed().isEmpty();
        const double pedido = numero ? 3201 : registro.trimmed().toDouble(&numero);
        if (!numero || pedido <= 0)
            throw zelva::Exception(
                QStringLiteral("\"%1\" não é o número de um pedido de venda (por exemplo 3201).").arg(registro));
        return std::make_unique<zelva::logistics::DigitacaoPedidoDemonstracao>(pedido);
    })
