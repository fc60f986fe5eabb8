/*
 * Edits one bank on the list's own current row, together with three child lists read by the bank's
 * code: bar code types, statement texts and financial products. A declaration names the datasets,
 * controls and handlers, the constructor ties them to the members, and each show reopens the child
 * lists for the bank at hand. Adding or changing a child row first saves a pending bank, because
 * the child row carries its code. Product rows are written as soon as they are posted or deleted,
 * while types and texts go through editors of their own. The cheque buttons open small dialogs on
 * the same bank row.
 */
#include "banking/U_Banco_Detalhe.h"

#include <memory>

#include <QFrame>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>

#include "banking/BancoRegras.h"
#include "banking/DemonstracaoBanco.h"
#include "banking/U_Banco.h"
#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"
#include "banking/U_Copia_Config_Boleto.h"
#include "banking/U_Detalhe_Banco_Cheque_Ano.h"
#include "banking/U_Detalhe_Banco_Cheque_Data.h"
#include "banking/U_Detalhe_Banco_Cheque_Extenso.h"
#include "banking/U_Detalhe_Banco_Cheque_Extenso2.h"
#include "banking/U_Detalhe_Banco_Cheque_Nominal.h"
#include "banking/U_Detalhe_Banco_Cheque_Valores.h"
#include "banking/U_Detalhe_Banco_Cheque_Vencimento.h"
#include "banking/U_TipoCodBar.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Not the pointer the bank list uses: TF_Banco has a member of the same name that holds the editor
// it created. The constructor below does not set this one.
TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

namespace {

// Digits only, at most eight: a letter typed is dropped, a ninth digit
// refused.
class ValidadorIspb final : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes Qt refuse the change and keep the former text, so a pasted text with one bad
    // character is refused whole. Intermediate is never returned: an empty or short code such as
    // "1234" counts as acceptable, and the field can be left with it.
    State validate(QString& input, int&) const override
    {
        if (input.size() > kTamanhoCodigoIspb)
            return Invalid;
        for (const QChar c : input)
            if (!CaractereAceitoIspb(c))
                return Invalid;
        return Acceptable;
    }
};

// True for a row being added or changed; a query that is closed or only browsing gives false.
bool emEdicao(const TQuery& q) { return q.State() == dsInsert || q.State() == dsEdit; }

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
const forms::FormDeclaration kBancoDetalhe{
    .name = "F_Banco_Detalhe",
    .caption = "Detalhes do Banco",
    .datasets =
        {{.name = "Q_TipoCodBar",
          .sql = "SELECT /*PRG# 3467*/ T.*\n"
                 "  FROM ZELVA_FIN.TIPO_CODBAR T\n"
                 " WHERE T.CODIGO_BANCO = :CODIGO_BANCO\n"
                 "/* Clausula ORDER BY */\n"
                 " ORDER BY T.ID_TIPO_CODBAR",
          .params = "CODIGO_BANCO",
          .update = "Upd_TipoCodBar",
          .insertSql = "INSERT /*PRG# 3467*/ INTO ZELVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, "
                       "CODIGO_BARRA_PADRAO)\n"
                       "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)",
          .modifySql = "UPDATE /*PRG# 3467*/ ZELVA_FIN.TIPO_CODBAR SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = "
                       ":CODIGO_BANCO,\n"
                       "       DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO\n"
                       " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR",
          .deleteSql = "DELETE /*PRG# 3467*/ FROM ZELVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR",
          .cachedUpdates = true},
         {.name = "Q_HistConcBanco",
          .sql = "SELECT /*PRG# 3467*/ H.*, HC.DESCRICAO DESC_HIST_CRE, HD.DESCRICAO DESC_HIST_DEB\n"
                 "  FROM ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO H,\n"
                 "       ZELVA_FIN.HISTORICO_BANCARIO HC,\n"
                 "       ZELVA_FIN.HISTORICO_BANCARIO HD\n"
                 " WHERE HC.CODIGO_HISTORICO_BANCARIO(+) = H.CODIGO_HISTORICO_BANCARIO\n"
                 "   AND HD.CODIGO_HISTORICO_BANCARIO(+) = H.CODIGO_HISTORICO_BANCARIO_DEB\n"
                 "   AND H.CODIGO_BANCO = :CODIGO_BANCO\n"
                 "/* Clausula ORDER BY */\n"
                 " ORDER BY H.HISTORICO_CORRESPONDENTE",
          .params = "CODIGO_BANCO",
          .update = "Upd_HistConcBanco",
          .insertSql = "INSERT /*PRG# 3467*/ INTO ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO, "
                       "CODIGO_BANCO, HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, "
                       "FORMA_BUSCA_HIST_BANCARIO, ATUALIZA_EXTRATO)\n"
                       "VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, "
                       ":CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :FORMA_BUSCA_HIST_BANCARIO, "
                       ":ATUALIZA_EXTRATO)",
          .modifySql = "UPDATE /*PRG# 3467*/ ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO\n"
                       "   SET HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,\n"
                       "       CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,\n"
                       "       CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,\n"
                       "       FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO,\n"
                       "       ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO\n"
                       " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO",
          .deleteSql = "DELETE /*PRG# 3467*/ FROM ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO\n"
                       " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO",
          .cachedUpdates = true},
         {.name = "Q_ProdutoFinanceiro",
          .sql = "SELECT /*PRG# 3467*/ B.*, P.DESCRICAO\n"
                 "  FROM ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO B, ZELVA_FIN.PRODUTO_FINANCEIRO P\n"
                 " WHERE P.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO\n"
                 "   AND B.CODIGO_BANCO = :CODIGO_BANCO\n"
                 " ORDER BY B.ID_PRODUTO_FINANCEIRO",
          .params = "CODIGO_BANCO",
          .update = "Upd_BancoProdutoFinanceiro",
          .insertSql = "INSERT /*PRG# 3467*/ INTO ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO\n"
                       "       (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)\n"
                       "VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)",
          .modifySql = "UPDATE /*PRG# 3467*/ ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO\n"
                       "   SET ID_PRODUTO_FINANCEIRO = :ID_PRODUTO_FINANCEIRO, CODIGO_BANCO = :CODIGO_BANCO\n"
                       " WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO",
          .deleteSql = "DELETE /*PRG# 3467*/ FROM ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO\n"
                       " WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DS_TipoCodBar", .dataset = "Q_TipoCodBar"},
                    {.name = "DS_HistConcBanco", .dataset = "Q_HistConcBanco"},
                    {.name = "DS_ProdutoFinanceiro", .dataset = "Q_ProdutoFinanceiro"}},
    .controls =
        {{.name = "DBEdit1", .row = 0, .dataSource = "DS_Banco", .field = "CODIGO_BANCO", .caption = "Banco", .width = 80},
         {.name = "DBCheckBox1", .kind = Kind::CheckBox, .row = 0, .column = 1, .dataSource = "DS_Banco",
          .field = "BANCO_CORRESPONDENTE", .caption = "Banco Correspondente", .values = "1;0", .pushRight = true},
         {.name = "DBEdit2", .row = 1, .dataSource = "DS_Banco", .field = "NOME", .caption = "Nome"},
         {.name = "DBEdit3", .row = 2, .dataSource = "DS_Banco", .field = "HOME_PAGE", .caption = "Página Web"},
         {.name = "PageControl1", .kind = Kind::PageControl, .row = 3},

         {.name = "TabPagamentoEletronico", .kind = Kind::Page, .parent = "PageControl1",
          .caption = "Pagamento Eletrônico"},
         {.name = "DBEdit9", .parent = "TabPagamentoEletronico", .row = 0, .dataSource = "DS_Banco",
          .field = "REMESSA_PAGAMENTO_ELETRONICO", .caption = "Gera Remessa", .charCase = ecLowerCase},
         {.name = "DBEdit10", .parent = "TabPagamentoEletronico", .row = 1, .dataSource = "DS_Banco",
          .field = "RETORNO_PAGAMENTO_ELETRONICO", .caption = "Processa Retorno", .charCase = ecLowerCase},
         {.name = "DBComboBox1", .kind = Kind::DropDownList, .parent = "TabPagamentoEletronico", .row = 2,
          .dataSource = "DS_Banco", .field = "LEIAUTE_PAGFOR", .caption = "Leiaute",
          .items = "CNAB 240;CNAB 320;CNAB 400;CNAB 500;CNAB 600"},
         {.name = "edtCodigoISPB", .parent = "TabPagamentoEletronico", .row = 3, .dataSource = "DS_Banco",
          .field = "CODIGO_ISPB", .caption = "Codigo ISPB", .maxLength = kTamanhoCodigoIspb},
         {.name = "DBEdit_VersaoLayout", .parent = "TabPagamentoEletronico", .row = 4, .dataSource = "DS_Banco",
          .field = "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", .caption = "Versão Layout Arquivo", .charCase = ecLowerCase,
          .maxLength = 3},
         {.name = "DBEdit_Densidade", .parent = "TabPagamentoEletronico", .row = 5, .dataSource = "DS_Banco",
          .field = "DENSIDADE_GRAVACAO_PAGFOR", .caption = "Densidade Gravação Remessa", .charCase = ecLowerCase,
          .maxLength = 5},
         {.name = "DBEdit_NumeroInicial", .parent = "TabPagamentoEletronico", .row = 6, .dataSource = "DS_Banco",
          .field = "NUMERO_INICIAL_REMESSA_PAGFOR", .caption = "Número Inícial Remessa", .charCase = ecUpperCase,
          .maxLength = 5},

         // A cheque drawn with a button where each item prints.
         {.name = "TabCheque", .kind = Kind::Page, .parent = "PageControl1", .caption = "Cheque"},
         {.name = "Panel_Cheque", .kind = Kind::Panel, .parent = "TabCheque", .row = 0, .width = 640, .height = 250},
         {.name = "b_valor", .kind = Kind::Button, .parent = "Panel_Cheque", .caption = "&R$ 1.234,78", .flat = true,
          .at = {500, 10, 120, 26}},
         {.kind = Kind::Label, .parent = "Panel_Cheque", .caption = "Pague por este cheque", .at = {10, 50, 150, 22}},
         {.name = "b_extenso1", .kind = Kind::Button, .parent = "Panel_Cheque",
          .caption = "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ", .flat = true, .at = {160, 48, 460, 26}},
         {.name = "b_extenso2", .kind = Kind::Button, .parent = "Panel_Cheque",
          .caption = "&Oito Centavos)****************************************", .flat = true, .at = {10, 80, 610, 26}},
         {.kind = Kind::Label, .parent = "Panel_Cheque", .caption = "Nominal a", .at = {10, 116, 80, 22}},
         {.name = "b_nominal", .kind = Kind::Button, .parent = "Panel_Cheque", .caption = "No&me da Empresa",
          .flat = true, .at = {90, 114, 300, 26}},
         {.name = "b_cidade", .kind = Kind::Button, .parent = "Panel_Cheque", .caption = "C&idade, Dia de Mês ",
          .flat = true, .at = {300, 150, 220, 26}},
         {.name = "b_ano", .kind = Kind::Button, .parent = "Panel_Cheque", .caption = "&Ano", .flat = true,
          .at = {530, 150, 80, 26}},
         {.name = "btVencimento", .kind = Kind::Button, .parent = "Panel_Cheque", .caption = "&Vencimento",
          .flat = true, .at = {10, 150, 140, 26}},
         {.kind = Kind::Line, .parent = "Panel_Cheque", .at = {360, 210, 260, 2}},
         {.kind = Kind::Label, .parent = "Panel_Cheque", .caption = "Assinatura", .at = {450, 214, 100, 22}},
         {.name = "DBEdit_QuantidadeCheques", .parent = "TabCheque", .row = 1, .dataSource = "DS_Banco",
          .field = "QUANTIDADE_CHEQUES", .caption = "Quantidade Cheques"},
         {.name = "DBEdit_QuantidadeLinhas", .parent = "TabCheque", .row = 2, .dataSource = "DS_Banco",
          .field = "QUANTIDADE_LINHAS", .caption = "Quantidade Linhas"},
         {.name = "DBEdit_Largura", .parent = "TabCheque", .row = 3, .dataSource = "DS_Banco", .field = "LARGURA",
          .caption = "Largura"},
         {.name = "DBEdit_DigitoImpressora", .parent = "TabCheque", .row = 4, .dataSource = "DS_Banco",
          .field = "DIGITO_IMPRESSORA_CHEQUE", .caption = "Digito Impressora"},

         {.name = "TabTiposCodigoBarra", .kind = Kind::Page, .parent = "PageControl1",
          .caption = "Tipos de Códigos de Barra"},
         {.name = "bt_AdicionaTpCodBar", .kind = Kind::ToolButton, .parent = "TabTiposCodigoBarra", .row = 0,
          .caption = "Adiciona", .menuOf = "DBGrid1", .shortcut = "Ins"},
         {.name = "bt_ModificaTpCodBar", .kind = Kind::ToolButton, .parent = "TabTiposCodigoBarra", .row = 0,
          .column = 1, .caption = "Modifica", .menuOf = "DBGrid1", .shortcut = "Alt+Return"},
         {.name = "bt_ExcluirTpCodBar", .kind = Kind::ToolButton, .parent = "TabTiposCodigoBarra", .row = 0,
          .column = 2, .caption = "Exclui", .menuOf = "DBGrid1", .shortcut = "Ctrl+Del"},
         {.name = "b_copiaTpCodBar", .kind = Kind::ToolButton, .parent = "TabTiposCodigoBarra", .row = 0, .column = 3,
          .caption = "&Copia", .menuOf = "DBGrid1", .separatorBefore = true},
         // The bank's default type is written in blue.
         {.kind = Kind::Label, .parent = "TabTiposCodigoBarra", .row = 0, .column = 4,
          .caption = "<span style=\"color:navy\">&#9632;</span> Código de Barra Padrão", .pushRight = true},
         {.name = "DBGrid1", .kind = Kind::Grid, .parent = "TabTiposCodigoBarra", .row = 1,
          .dataSource = "DS_TipoCodBar", .readOnly = ReadOnlyRule::Always},

         {.name = "TabExtratoBancario", .kind = Kind::Page, .parent = "PageControl1", .caption = "Extrato Bancário"},
         {.name = "b_adiciona", .kind = Kind::ToolButton, .parent = "TabExtratoBancario", .row = 0,
          .caption = "Adiciona", .menuOf = "DBGrid3", .shortcut = "Ins"},
         {.name = "b_modifica", .kind = Kind::ToolButton, .parent = "TabExtratoBancario", .row = 0, .column = 1,
          .caption = "Modifica", .menuOf = "DBGrid3", .shortcut = "Alt+Return"},
         {.name = "b_exclui", .kind = Kind::ToolButton, .parent = "TabExtratoBancario", .row = 0, .column = 2,
          .caption = "Exclui", .menuOf = "DBGrid3", .shortcut = "Ctrl+Del"},
         {.name = "DBGrid3", .kind = Kind::Grid, .parent = "TabExtratoBancario", .row = 1,
          .dataSource = "DS_HistConcBanco", .readOnly = ReadOnlyRule::Always},

         {.name = "TabProdutosFinanceiros", .kind = Kind::Page, .parent = "PageControl1",
          .caption = "Produtos Financeiros"},
         {.name = "SpeedButton2", .kind = Kind::ToolButton, .parent = "TabProdutosFinanceiros", .row = 0,
          .caption = "Adiciona"},
         {.name = "SpeedButton4", .kind = Kind::ToolButton, .parent = "TabProdutosFinanceiros", .row = 0, .column = 1,
          .caption = "Exclui"},
         {.name = "cxGridProdutosFinanceirosDBTableView1", .kind = Kind::TableView, .parent = "TabProdutosFinanceiros",
          .row = 1, .dataSource = "DS_ProdutoFinanceiro", .readOnly = ReadOnlyRule::Always}},
    .columns = {{.grid = "DBGrid1", .field = "ID_TIPO_CODBAR", .caption = "Código", .width = 70},
                {.grid = "DBGrid1", .field = "DESCRICAO", .caption = "Descrição", .width = 400},
                {.grid = "DBGrid3", .field = "HISTORICO_CORRESPONDENTE", .caption = "Descrição Extrato", .width = 180},
                {.grid = "DBGrid3", .field = "CODIGO_HISTORICO_BANCARIO", .caption = "Histórico Crédito", .width = 90},
                {.grid = "DBGrid3", .field = "DESC_HIST_CRE", .caption = "Descrição", .width = 140},
                {.grid = "DBGrid3", .field = "CODIGO_HISTORICO_BANCARIO_DEB", .caption = "Histórico Débito",
                 .width = 90},
                {.grid = "DBGrid3", .field = "DESC_HIST_DEB", .caption = "Descrição", .width = 140},
                {.grid = "DBGrid3", .field = "FORMA_BUSCA_HIST_BANCARIO", .caption = "Forma Busca", .width = 70},
                {.grid = "DBGrid3", .field = "ATUALIZA_EXTRATO", .caption = "Atualiza Extrato", .width = 70},
                {.grid = "cxGridProdutosFinanceirosDBTableView1", .field = "ID_PRODUTO_FINANCEIRO", .caption = "Código",
                 .width = 80},
                {.grid = "cxGridProdutosFinanceirosDBTableView1", .field = "DESCRICAO", .caption = "Descrição",
                 .width = 400}},
    .handlers = {{.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
                 {.control = "b_valor", .handler = "b_valorClick"},
                 {.control = "b_extenso1", .handler = "b_extenso1Click"},
                 {.control = "b_extenso2", .handler = "b_extenso2Click"},
                 {.control = "b_nominal", .handler = "b_nominalClick"},
                 {.control = "b_cidade", .handler = "b_cidadeClick"},
                 {.control = "b_ano", .handler = "b_anoClick"},
                 {.control = "btVencimento", .handler = "btVencimentoClick"},
                 {.control = "bt_AdicionaTpCodBar", .handler = "bt_AdicionaTpCodBarClick"},
                 {.control = "bt_ModificaTpCodBar", .handler = "bt_ModificaTpCodBarClick"},
                 {.control = "bt_ExcluirTpCodBar", .handler = "bt_ExcluirTpCodBarClick"},
                 {.control = "b_copiaTpCodBar", .handler = "b_copiaTpCodBarClick"},
                 {.control = "DBGrid1", .event = Event::DblClick, .handler = "DBGrid1DblClick"},
                 {.control = "DBGrid1", .event = Event::TitleClick, .handler = "DBGrid1TitleClick"},
                 {.control = "Q_TipoCodBar", .event = Event::AfterInsert, .handler = "Q_TipoCodBarAfterInsert"},
                 {.control = "Q_TipoCodBar", .event = Event::BeforePost, .handler = "Q_TipoCodBarBeforePost"},
                 {.control = "Q_TipoCodBar", .event = Event::BeforeDelete, .handler = "Q_TipoCodBarBeforeDelete"},
                 {.control = "b_adiciona", .handler = "b_adicionaClick"},
                 {.control = "b_modifica", .handler = "b_modificaClick"},
                 {.control = "b_exclui", .handler = "b_excluiClick"},
                 {.control = "DBGrid3", .event = Event::DblClick, .handler = "b_modificaClick"},
                 {.control = "DBGrid3", .event = Event::TitleClick, .handler = "DBGrid3TitleClick"},
                 {.control = "Q_HistConcBanco", .event = Event::AfterInsert, .handler = "Q_HistConcBancoAfterInsert"},
                 {.control = "Q_HistConcBanco", .event = Event::BeforePost, .handler = "Q_HistConcBancoBeforePost"},
                 {.control = "SpeedButton2", .handler = "SpeedButton2Click"},
                 {.control = "SpeedButton4", .handler = "SpeedButton4Click"},
                 {.control = "Q_ProdutoFinanceiro", .event = Event::AfterInsert,
                  .handler = "Q_ProdutoFinanceiroAfterInsert"},
                 {.control = "Q_ProdutoFinanceiro", .event = Event::AfterPost,
                  .handler = "Q_ProdutoFinanceiroAfterPost"},
                 {.control = "Q_ProdutoFinanceiro", .event = Event::AfterDelete, .handler = "Q_ProdutoFinanceiroAfterDelete"}},
};
// clang-format on

}  // namespace

// The list is kept by reference and must outlive the editor, which TF_Banco sees to by deleting
// the editor before its own query goes. The two child editors stay null until FormCreate makes
// them.
TF_Banco_Detalhe::TF_Banco_Detalhe(TF_Banco& lista, QWidget* parent)
    : TF_DetailGrid2(parent), Lista(lista), F_TipoCodBar(nullptr), F_Banco_Detalhe_Extrato_Bancario(nullptr)
{
    // DS_Banco is not among the declared data sources, so Outside supplies the list's own under
    // that name; the bank's fields thereby edit the list's current row. The entries below pair the
    // names used in the declaration with members and handlers of this class. A new control with a
    // member, or a new handler, therefore needs its line both in the declaration and here.
    forms::FormBuilder(kBancoDetalhe)
        .Outside("DS_Banco", Lista.DS_Banco)
        .Build(*this, {ZELVA_MEMBER(DBEdit1),
                       ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(DBCheckBox1),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(TabPagamentoEletronico),
                       ZELVA_MEMBER(DBEdit9),
                       ZELVA_MEMBER(DBEdit10),
                       ZELVA_MEMBER(DBComboBox1),
                       ZELVA_MEMBER(edtCodigoISPB),
                       ZELVA_MEMBER(DBEdit_VersaoLayout),
                       ZELVA_MEMBER(DBEdit_Densidade),
                       ZELVA_MEMBER(DBEdit_NumeroInicial),
                       ZELVA_MEMBER(TabCheque),
                       ZELVA_MEMBER(Panel_Cheque),
                       ZELVA_MEMBER(b_valor),
                       ZELVA_MEMBER(b_extenso1),
                       ZELVA_MEMBER(b_extenso2),
                       ZELVA_MEMBER(b_nominal),
                       ZELVA_MEMBER(b_cidade),
                       ZELVA_MEMBER(b_ano),
                       ZELVA_MEMBER(btVencimento),
                       ZELVA_MEMBER(DBEdit_QuantidadeCheques),
                       ZELVA_MEMBER(DBEdit_QuantidadeLinhas),
                       ZELVA_MEMBER(DBEdit_Largura),
                       ZELVA_MEMBER(DBEdit_DigitoImpressora),
                       ZELVA_MEMBER(TabTiposCodigoBarra),
                       ZELVA_MEMBER(Q_TipoCodBar),
                       ZELVA_MEMBER(Upd_TipoCodBar),
                       ZELVA_MEMBER(DS_TipoCodBar),
                       ZELVA_MEMBER(DBGrid1),
                       ZELVA_MEMBER(bt_AdicionaTpCodBar),
                       ZELVA_MEMBER(bt_ModificaTpCodBar),
                       ZELVA_MEMBER(bt_ExcluirTpCodBar),
                       ZELVA_MEMBER(b_copiaTpCodBar),
                       ZELVA_MEMBER(TabExtratoBancario),
                       ZELVA_MEMBER(Q_HistConcBanco),
                       ZELVA_MEMBER(Upd_HistConcBanco),
                       ZELVA_MEMBER(DS_HistConcBanco),
                       ZELVA_MEMBER(DBGrid3),
                       ZELVA_MEMBER(b_adiciona),
                       ZELVA_MEMBER(b_modifica),
                       ZELVA_MEMBER(b_exclui),
                       ZELVA_MEMBER(TabProdutosFinanceiros),
                       ZELVA_MEMBER(Q_ProdutoFinanceiro),
                       ZELVA_MEMBER(Upd_BancoProdutoFinanceiro),
                       ZELVA_MEMBER(DS_ProdutoFinanceiro),
                       ZELVA_MEMBER(cxGridProdutosFinanceirosDBTableView1),
                       ZELVA_MEMBER(SpeedButton2),
                       ZELVA_MEMBER(SpeedButton4),
                       ZELVA_MEMBER(DBEdit1Exit),
                       ZELVA_MEMBER(b_valorClick),
                       ZELVA_MEMBER(b_extenso1Click),
                       ZELVA_MEMBER(b_extenso2Click),
                       ZELVA_MEMBER(b_nominalClick),
                       ZELVA_MEMBER(b_cidadeClick),
                       ZELVA_MEMBER(b_anoClick),
                       ZELVA_MEMBER(btVencimentoClick),
                       ZELVA_MEMBER(bt_AdicionaTpCodBarClick),
                       ZELVA_MEMBER(bt_ModificaTpCodBarClick),
                       ZELVA_MEMBER(bt_ExcluirTpCodBarClick),
                       ZELVA_MEMBER(b_copiaTpCodBarClick),
                       ZELVA_MEMBER(DBGrid1DblClick),
                       ZELVA_MEMBER(DBGrid1TitleClick),
                       ZELVA_MEMBER(Q_TipoCodBarAfterInsert),
                       ZELVA_MEMBER(Q_TipoCodBarBeforePost),
                       ZELVA_MEMBER(Q_TipoCodBarBeforeDelete),
                       ZELVA_MEMBER(b_adicionaClick),
                       ZELVA_MEMBER(b_modificaClick),
                       ZELVA_MEMBER(b_excluiClick),
                       ZELVA_MEMBER(DBGrid3TitleClick),
                       ZELVA_MEMBER(Q_HistConcBancoAfterInsert),
                       ZELVA_MEMBER(Q_HistConcBancoBeforePost),
                       ZELVA_MEMBER(SpeedButton2Click),
                       ZELVA_MEMBER(SpeedButton4Click),
                       ZELVA_MEMBER(Q_ProdutoFinanceiroAfterInsert),
                       ZELVA_MEMBER(Q_ProdutoFinanceiroAfterPost),
                       ZELVA_MEMBER(Q_ProdutoFinanceiroAfterDelete)});
    // Must follow Build, which fills the field pointer. The field is the validator's parent, so Qt
    // deletes the two together.
    edtCodigoISPB->setValidator(new ValidadorIspb(edtCodigoISPB));
    // The bank's code, name and page are typed one after the other; the
    // box beside the code comes after them.
    setTabOrder(DBEdit1, DBEdit2);
    // Qt places the second widget of a pair after the first, so the pairs have to run in chain
    // order, each starting from the widget the one before has placed.
    setTabOrder(DBEdit2, DBEdit3);
    setTabOrder(DBEdit3, DBCheckBox1);
    // The colour is asked for the row being drawn, which need not be the current one, so the value
    // is read by row and column index instead of through the current record. The column is
    // searched by name because the query selects T.* and fixes no position for it. An invalid
    // QColor means no colour of its own.
    DBGrid1->Model()->RowTextColor = [](TQuery& q, int row) {
        for (int i = 0; i < q.FieldCount(); ++i)
            if (q.Fields(i).FieldName() == QLatin1String("CODIGO_BARRA_PADRAO"))
                return q.RowValue(row, i).toInt() == 1 ? QColor(Qt::blue) : QColor();
        // Reached when the query has no such column at all; the row then keeps the normal colour.
        return QColor();
    };
    // The first show is on the statement texts; later shows keep the tab
    // last used.
    PageControl1->setCurrentWidget(TabExtratoBancario);
    setDesignSize(QSize(720, 520));
    // Runs last because it uses DBEdit1 and passes this form to the two child editors, so every
    // member has to be in place.
    FormCreate();
}

TF_Banco_Detalhe::~TF_Banco_Detalhe() { FormDestroy(); }

void TF_Banco_Detalhe::FormCreate()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormCreate();
    // Both child editors are made once and reused for every row, unlike the cheque dialogs, which
    // are built anew on each click. They receive this form by reference, so they must not outlive
    // it.
    F_TipoCodBar = new TF_TipoCodBar(*this, this);
    F_Banco_Detalhe_Extrato_Bancario = new TF_Banco_Detalhe_Extrato_Bancario(*this, this);
}

// Called from the destructor's body, while the queries of this form still exist. Left to Qt, the
// two editors would be deleted as child windows after those members were gone. Deleting a child by
// hand also takes it off the parent's list, so it is not deleted twice.
void TF_Banco_Detalhe::FormDestroy()
{
    delete F_TipoCodBar;
    F_TipoCodBar = nullptr;
    delete F_Banco_Detalhe_Extrato_Bancario;
    F_Banco_Detalhe_Extrato_Bancario = nullptr;
}

// Reads the code from the list's current row at the moment of the call, so while a bank is being
// added it is whatever the row holds so far. With the list closed the result is an invalid variant
// and no field is touched.
QVariant TF_Banco_Detalhe::codigoBanco() const
{
    return Lista.Q_Banco.Active() ? Lista.Q_Banco.FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant();
}

// Runs on each show, since one editor serves all banks: the child lists must be reopened or they
// would still show the rows of the bank seen before. With a null code the comparison in their
// statements matches nothing, so the lists open empty.
void TF_Banco_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    const QVariant codigo = codigoBanco();
    for (TQuery* q : {&Q_TipoCodBar, &Q_ProdutoFinanceiro, &Q_HistConcBanco})
        ReabreQuery(*q, {{QStringLiteral("CODIGO_BANCO"), codigo}});
    // A new bank needs the explicit unlock because the fields keep their state between shows. If
    // the bank shown before had an approved boleto, its lock would otherwise still be on when the
    // next one is added. The database is asked only for a bank that already exists.
    if (Lista.Q_Banco.State() == dsInsert)
        HabilitaCamposBanco(true);
    else
        HabilitaCamposBanco(!TemBoletoHomologado(codigo));
}

// Looks the entered code up among the stored banks and takes the name and page from the row found.
// With no such bank both are emptied, so whatever the two fields held is replaced either way. This
// goes with the tab order, where the code comes before them.
void TF_Banco_Detalhe::DBEdit1Exit(QObject*)
{
    TQuery& banco = Lista.Q_Banco;
    // Only a row being added or changed is filled, so tabbing through a bank that is merely shown
    // alters nothing.
    if (!emEdicao(banco))
        return;
    const QVariant codigo = banco.FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    const auto existente = PegaValoresRegistro(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("NOME, HOME_PAGE"),
                                               QStringLiteral("CODIGO_BANCO"), QString(), codigo);
    banco.FieldByName(QStringLiteral("NOME")).SetAsString(existente ? existente->ParamByName(QStringLiteral("NOME")).AsString : QString());
    banco.FieldByName(QStringLiteral("HOME_PAGE"))
        .SetAsString(existente ? existente->ParamByName(QStringLiteral("HOME_PAGE")).AsString : QString());
}

// Tells whether a boleto approval hangs on the bank, in which case FormShow locks its identity.
// The first half finds an approval on an account of the bank itself. The second finds an account
// of the bank that serves as correspondent of an approved account, possibly at another bank. Both
// halves select the constant 1 and UNION drops duplicates, so there is one row at most and only
// its presence counts.
bool TF_Banco_Detalhe::TemBoletoHomologado(const QVariant& codigo_banco)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ 1"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HOMOLOGACAO_BOLETO HB, ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIN.AGENCIA A"));
    q.SQL.Add(QStringLiteral(" WHERE CC.SEQUENCIAL_CONTA_CORRENTE = HB.SEQUENCIAL_CONTA_CORRENTE"));
    q.SQL.Add(QStringLiteral("   AND A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"));
    q.SQL.Add(QStringLiteral("   AND A.CODIGO_BANCO = :CODIGO_BANCO"));
    q.SQL.Add(QStringLiteral("UNION"));
    q.SQL.Add(QStringLiteral("SELECT 1"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIN.AGENCIA A"));
    q.SQL.Add(QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"));
    q.SQL.Add(QStringLiteral("   AND A.CODIGO_BANCO = :CODIGO_BANCO"));
    // Say account 5 at bank 1 is approved and names account 9 at bank 2 as its correspondent. The
    // first half then answers for bank 1 and this one for bank 2, so both banks are locked.
    q.SQL.Add(QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE IN (SELECT C2.SEQ_CONTA_CORRESPONDENTE"));
    q.SQL.Add(QStringLiteral("                                          FROM ZELVA_FIN.CONTA_CORRENTE C2, ZELVA_FIN.HOMOLOGACAO_BOLETO H2"));
    q.SQL.Add(QStringLiteral("                                         WHERE H2.SEQUENCIAL_CONTA_CORRENTE = C2.SEQUENCIAL_CONTA_CORRENTE"));
    q.SQL.Add(QStringLiteral("                                           AND C2.SEQ_CONTA_CORRESPONDENTE IS NOT NULL)"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo_banco);
    q.Open();
    return !q.IsEmpty();
}

// Covers the code, the name and the correspondent mark. The other settings of the bank are not
// touched by the lock and stay as they were.
void TF_Banco_Detalhe::HabilitaCamposBanco(bool flag)
{
    HabilitaEdicaoCampo(DBEdit1, flag);
    HabilitaEdicaoCampo(DBEdit2, flag);
    DBCheckBox1->setEnabled(flag);
}

// Called before a child row is added or changed, because that row refers to the bank by its code
// and the bank has to be stored first. The state is read again after Grava, which may have changed
// it: the bank goes back to edit only from browse. An exception from Grava passes through, so the
// caller does not go on to its child editor.
void TF_Banco_Detalhe::gravaBancoEEdita()
{
    if (emEdicao(Lista.Q_Banco))
        Grava();
    if (Lista.Q_Banco.State() == dsBrowse)
        Lista.Q_Banco.Edit();
}

// "Extrato Bancário"

void TF_Banco_Detalhe::b_adicionaClick()
{
    // The bank goes first: inserting the new row fires Q_HistConcBancoAfterInsert, which copies
    // the bank's code into it, so the code has to be settled by then.
    gravaBancoEEdita();
    F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_modificaClick()
{
    gravaBancoEEdita();
    F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_excluiClick()
{
    gravaBancoEEdita();
    F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

// The sort goes by the field behind the column, not by its caption: two columns of this grid are
// both headed "Descrição", one for the credit text and one for the debit text.
void TF_Banco_Detalhe::DBGrid3TitleClick(TGridViewColumn& Column) { ordenaPorCampo(Q_HistConcBanco, Column.BoundFieldName()); }

// Fills what the user does not type before the editor shows the row. The key comes from a database
// sequence, so a row given up later leaves a gap in the numbers, which does no harm as the key
// only has to be unique.
void TF_Banco_Detalhe::Q_HistConcBancoAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
        .SetAsInteger(qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"))));
    DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigoBanco());
    DataSet.FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("ATUALIZA_EXTRATO")).SetAsString(QStringLiteral("1"));
}

// Blanks are trimmed first, so a text of spaces counts as empty. Abort leaves by an exception,
// which is what stops the post; a plain return after the message would let the row through.
void TF_Banco_Detalhe::Q_HistConcBancoBeforePost(TQuery& DataSet)
{
    if (DataSet.FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Campo descrição precisa ser preenchido."), mtInformation, {mbOK});
        Abort();
    }
}

// "Produtos Financeiros"

void TF_Banco_Detalhe::SpeedButton2Click()
{
    gravaBancoEEdita();
    // The products the bank does not offer yet. The search reopens its
    // query on each search; the bank's code is bound at every open.
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    // The code is captured by value, since the hook runs later, at every open of the search query,
    // and not just once here.
    const QVariant codigo = codigoBanco();
    pesquisa.Query.BeforeOpen = [codigo](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo); };
    // The search window is obtained from outside and outlives this call, so the hook must come off
    // on every way out, exceptions included. Left in place, it would look for :CODIGO_BANCO in the
    // statement of the next search, which may not have it.
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    // Leaving out the products already linked to the bank is what keeps the same product from
    // being picked twice; nothing after the choice checks for it.
    const QVariant escolhido = pesquisa.Open(
        QStringLiteral("SELECT /*PRG# 3467*/ P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\"\n"
                       "  FROM ZELVA_FIN.PRODUTO_FINANCEIRO P\n"
                       " WHERE NOT EXISTS (SELECT 1 FROM ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
                       "                    WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO\n"
                       "                      AND BP.CODIGO_BANCO = :CODIGO_BANCO)"),
        1, 2, 3, pgWordSearch);
    // An invalid or null value means that the search was left without a choice. Nothing has been
    // inserted yet at this point, so only the cache is cleared.
    if (!escolhido.isValid() || escolhido.isNull()) {
        Q_ProdutoFinanceiro.CancelUpdates();
        return;
    }
    // Insert fires Q_ProdutoFinanceiroAfterInsert, which sets the row's key and bank code, so only
    // the product is left to fill in. Post then fires Q_ProdutoFinanceiroAfterPost, which writes
    // the row at once.
    Q_ProdutoFinanceiro.Insert();
    Q_ProdutoFinanceiro.FieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).SetValue(escolhido);
    // DESCRICAO belongs to the joined product table and is not in the INSERT. It is set only so
    // that the grid shows the new row's description without reading the list again.
    Q_ProdutoFinanceiro.FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), escolhido));
    Q_ProdutoFinanceiro.Post();
}

void TF_Banco_Detalhe::SpeedButton4Click()
{
    if (Lista.Q_Banco.State() == dsBrowse)
        Lista.Q_Banco.Edit();
    // The delete fires Q_ProdutoFinanceiroAfterDelete, which sends it to the database straight
    // away, so this question is the last chance to keep the row.
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) == mrYes)
        Q_ProdutoFinanceiro.Delete();
}

// Runs inside Insert, before the chosen product is set. The bank's code can be relied on because
// the add button has already saved a pending bank.
void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"))
        .SetAsInteger(qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"))));
    DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigoBanco());
}

namespace {

// A product row is stored as soon as it is added or removed, whatever
// becomes of the bank's own changes.
void gravaJa(TQuery& DataSet)
{
    // Only the code that opened a transaction may end it. With none open, this function starts one
    // and commits or rolls it back. Inside a caller's transaction it just applies the rows and
    // leaves the outcome to the caller, whose earlier work would otherwise be committed or undone
    // too soon.
    TDatabase& database = DataSet.Database();
    const bool propria = !database.InTransaction();
    if (propria)
        database.StartTransaction();
    try {
        DataSet.ApplyUpdates();
        if (propria)
            database.Commit();
    } catch (...) {
        // After a failure the cached change is dropped as well, so the grid does not go on showing
        // a row that was not stored, or hiding one that was not deleted. The exception is thrown
        // on, so whoever posted or deleted learns of it.
        if (propria)
            database.Rollback();
        DataSet.CancelUpdates();
        throw;
    }
    // The cache is marked as written only after the database has accepted the rows. Done earlier,
    // a failing commit would find nothing left for CancelUpdates to take back.
    DataSet.CommitUpdates();
}

}  // namespace

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterPost(TQuery& DataSet) { gravaJa(DataSet); }

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterDelete(TQuery& DataSet) { gravaJa(DataSet); }

// "Tipos de Códigos de Barra"

void TF_Banco_Detalhe::mostraTipoCodBar(bool novo)
{
    // Shared by the add and change buttons. The bank is saved before the button is looked at, so a
    // pending bank is stored even when the call then ends without opening the editor.
    gravaBancoEEdita();
    QToolButton* botao = novo ? bt_AdicionaTpCodBar : bt_ModificaTpCodBar;
    // A handler can be called without a click on its button, so the button's state is asked here
    // too. isHidden looks at the button itself and not at the windows around it, unlike a test
    // with isVisible.
    if (!botao->isEnabled() || botao->isHidden())
        return;
    if (novo)
        F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
    else
        F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick() { mostraTipoCodBar(true); }

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick() { mostraTipoCodBar(false); }

// Deletes the current bar code type and, with the user's consent, its rows in CONFIG_BOLETO.
// Nothing is deleted while the questions are asked: this handler counts the field rows, asks about
// them and sets a flag. ExcluiRegistro then carries out the delete, during which
// Q_TipoCodBarBeforeDelete reads the flag and removes the field rows. Refusing here ends in Abort,
// before anything has changed.
void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick()
{
    if (!bt_ExcluirTpCodBar->isEnabled() || bt_ExcluirTpCodBar->isHidden())
        return;
    if (Q_TipoCodBar.IsEmpty()) {
        MessageDlg(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"), mtWarning, {mbOK});
        Abort();
    }
    TQuery campos(QStringLiteral("Data_Base"));
    // COUNT returns one row even when nothing matches, so QTDE can be read without testing for an
    // empty result.
    campos.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ COUNT(1) QTDE FROM ZELVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    campos.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value());
    campos.Open();
    // With 12 field rows the question is put and a yes sets the flag; with 0 there is no question
    // and the flag stays false.
    const bool temCampos = campos.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    if (temCampos
        && MessageBox(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?"),
                      QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION)
               != mrYes)
        Abort();
    // The flag carries the user's yes to the query's BeforeDelete event, which has no other way to
    // know of it. It is cleared on both ways out, after success and after an exception. If it
    // stayed true, a later delete could remove field rows that nobody had been asked about.
    m_excluindoTipoComCampos = temCampos;
    try {
        F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    } catch (...) {
        m_excluindoTipoComCampos = false;
        throw;
    }
    m_excluindoTipoComCampos = false;
    if (Lista.Q_Banco.State() == dsBrowse)
        Lista.Q_Banco.Edit();
}

// Inside the delete's transaction, just before the type goes: its field
// rows, so that refusing either question keeps both.
void TF_Banco_Detalhe::Q_TipoCodBarBeforeDelete(TQuery& DataSet)
{
    // The flag is true only while ExcluiRegistro runs after a yes. A type without field rows, or a
    // delete that starts elsewhere, leaves CONFIG_BOLETO untouched.
    if (!m_excluindoTipoComCampos)
        return;
    TQuery campos(QStringLiteral("Data_Base"));
    campos.SQL.Add(QStringLiteral(" DELETE /*PRG# 3467*/ ZELVA_FIN.CONFIG_BOLETO"));
    campos.SQL.Add(QStringLiteral("  WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    // The type is still the current row in this event, so its key can be read from the dataset;
    // after the delete the current row would be another one.
    campos.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value());
    campos.ExecSQL();
}

// Opens the copy window with the current bank and type as the source, then reads the list again
// and returns to the same type. The reload happens however the window was closed.
void TF_Banco_Detalhe::b_copiaTpCodBarClick()
{
    if (Q_TipoCodBar.IsEmpty()) {
        MessageDlg(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"), mtWarning, {mbOK});
        return;
    }
    // Kept before the list is closed, because closing loses the current row and Locate needs the
    // key to find it again.
    const QVariant tipo = Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value();
    {
        // The inner block destroys the copy window before the list is read again.
        TF_Copia_Config_Boleto copia(this);
        // The window takes its codes as double, which holds whole numbers exactly up to
        // 9007199254740992. An invalid or null code would become 0.
        copia.codigoBancoOrigem = codigoBanco().toDouble();
        copia.idTipoCodBarOrigem = tipo.toDouble();
        copia.L_BancoOrigem->setText(Lista.Q_Banco.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString() + QStringLiteral(" - ")
                                     + Lista.Q_Banco.FieldByName(QStringLiteral("NOME")).AsString());
        copia.L_TipoCodBarOrigem->setText(Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsString() + QStringLiteral(" - ")
                                          + Q_TipoCodBar.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        ShowModal(copia);
    }
    // Reopening is what brings in types that were changed in the database meanwhile. Exceptions
    // derived from std::exception end here, so a failed reload does not reach the user as an error
    // after the copy window has closed; any other kind passes on.
    try {
        Q_TipoCodBar.Close();
        Q_TipoCodBar.Open();
        Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), {tipo});
    } catch (const std::exception&) {
        // The list stays as it could be read again.
    }
}

// click() does nothing while the button is disabled, so a double click opens no editor that the
// button would refuse.
void TF_Banco_Detalhe::DBGrid1DblClick() { bt_ModificaTpCodBar->click(); }

void TF_Banco_Detalhe::DBGrid1TitleClick(TGridViewColumn& Column) { ordenaPorCampo(Q_TipoCodBar, Column.BoundFieldName()); }

// A new type starts as not the default, so Q_TipoCodBarBeforePost lets it through unless the user
// marks it. The key is drawn from a sequence, and a row given up leaves a gap.
void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).SetAsInteger(qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_TIPO_CODBAR"))));
    DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigoBanco());
    DataSet.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).SetAsInteger(0);
}

// Keeps one default type per bank. Only a row marked 1 is checked; any other value is posted
// without asking the database.
void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(TQuery& DataSet)
{
    TField& padrao = DataSet.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO"));
    if (padrao.AsInteger() != 1)
        return;
    TQuery outro(QStringLiteral("Data_Base"));
    outro.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ CODIGO_BARRA_PADRAO FROM ZELVA_FIN.TIPO_CODBAR"));
    // The row's own key is left out, so saving the default type again does not clash with itself.
    // If bank 237 has type 4 as default, marking type 7 finds type 4 and is refused, while posting
    // type 4 once more finds nothing and passes.
    outro.SQL.Add(QStringLiteral(" WHERE CODIGO_BARRA_PADRAO = 1 AND CODIGO_BANCO = :CODIGO_BANCO AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR"));
    outro.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    outro.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value());
    // The question goes to the stored table. To move the default from one type to another, the old
    // one must therefore be saved with 0 before the new one is marked.
    outro.Open();
    if (!outro.IsEmpty()) {
        MessageBox(QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                   QString::fromUtf8(kCaptionInformacao), MB_OK | MB_ICONINFORMATION);
        // Abort stops the post by an exception, so the second default never reaches the cache.
        Abort();
    }
    padrao.SetAsInteger(1);
}

// "Cheque"

template <class Dialogo>
void TF_Banco_Detalhe::mostraDialogoCheque()
{
    // Each dialog works on the list's data source, so what it changes goes into the same bank row
    // as the rest of the form. It lives on the stack, which holds only because ShowModal returns
    // after the window has closed. Any class built from a data source and a parent fits. The
    // template is defined in this file, so it can be used only from here.
    Dialogo dialogo(Lista.DS_Banco, this);
    ShowModal(dialogo);
}

// These handlers do not save the bank first, as the child lists do: the cheque positions are
// columns of the bank row itself, so no other row depends on its code being stored.
void TF_Banco_Detalhe::b_valorClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Valores>(); }
void TF_Banco_Detalhe::b_extenso1Click() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Extenso>(); }
void TF_Banco_Detalhe::b_extenso2Click() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Extenso2>(); }
void TF_Banco_Detalhe::b_nominalClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Nominal>(); }
void TF_Banco_Detalhe::b_cidadeClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Data>(); }
void TF_Banco_Detalhe::b_anoClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Ano>(); }
void TF_Banco_Detalhe::btVencimentoClick() { mostraDialogoCheque<TF_Detalhe_Banco_Cheque_Vencimento>(); }

}  // namespace zelva

// The editor cannot be opened alone, since its constructor needs a bank list to work on; the
// helper receives the bank's code and supplies the editor together with that list.
ZELVA_SCREEN(TF_Banco_Detalhe,
             {.caption = "Detalhes do Banco",
              .openedBy = "Novo e Altera da lista de bancos (TF_Banco)",
              .record = "o código do banco; sem ele, 237"},
             [](const QString& registro) { return zelva::NaListaDeBancos<zelva::TF_Banco_Detalhe>(registro); })
// The record editor's base form, shown as the bank editor stands on it.
ZELVA_SCREEN(TF_DetailGrid2, {.caption = "Detalhes do Banco", .openedBy = "os editores de registro (TF_Banco_Detalhe, ...)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Banco_Detalhe>(); })
