// The customer form's tab sheets: the controls of each, bound to the
// customer record or to a satellite list, in the order the users find
// them. The sheets built elsewhere (credit, CND, commercial, accounting,
// owners, contacts, fiscal) come between these, so each run of sheets is
// its own table.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/U_CepCadastro.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"

namespace zelva {

namespace {

using namespace forms;

// The codes and their look-ups, the fields of the customer, its credit
// panels and the owners' list.
// clang-format off
const FormDeclaration kDadosPessoais{
    .controls = {
        {.name = "tsDadosPessoais", .kind = Kind::Page, .parent = "PageControl1", .caption = "Dados pessoais"},
        {.name = "dbtCodigoCliente", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 0, .column = 0,
         .dataSource = "dsCliente", .field = "CODIGO_CLIENTE", .caption = "Cliente", .width = 80, .flat = true},
        {.name = "dbtRazaoSocial", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 0, .column = 1,
         .dataSource = "dsCliente", .field = "RAZAO_SOCIAL", .width = 360, .flat = true},
        // The origin tells whether the row is kept here ("C") or by
        // another system, which leaves it read-only.
        {.name = "dbtOrigem", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 0, .column = 2,
         .dataSource = "dsCliente", .field = "ORIGEM", .caption = "Origem", .width = 30, .flat = true},
        {.name = "Label5", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 1, .column = 0, .caption = "CNPJ"},
        {.name = "dbeCGC", .kind = Kind::MaskEdit, .parent = "tsDadosPessoais", .row = 1, .column = 1,
         .dataSource = "dsCliente", .field = "CGC", .width = 160},
        {.name = "dbeInscricaoEstadual", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 1, .column = 2,
         .dataSource = "dsCliente", .field = "INSCRICAO_ESTADUAL", .caption = "Inscrição Estadual", .width = 125},
        {.name = "Label40", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 1, .column = 3,
         .caption = "Inscrição Municipal"},
        {.name = "DBEdit21", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 1, .column = 4,
         .dataSource = "dsCliente", .field = "INSCRICAO_MUNICIPAL", .width = 125},
        {.name = "lblRegiao", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 2, .column = 0,
         .caption = "Região de Venda"},
        {.name = "dbeRegiaoVenda", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 2, .column = 1,
         .dataSource = "dsCliente", .field = "SEQUENCIAL_REGIAO_VENDA", .width = 80},
        {.name = "sbPesquisaRegiao", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 2, .column = 2},
        {.name = "sbCadastroRegiao", .kind = Kind::ToolButton, .parent = "tsDadosPessoais", .row = 2, .column = 3,
         .caption = "+", .hint = "Cadastrar Região Venda"},
        {.name = "dbtRegiao", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 2, .column = 4,
         .dataSource = "dsCliente", .field = "DESCRICAO_REGIAO", .width = 260, .flat = true},
        {.name = "lblSituacao", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 3, .column = 0,
         .caption = "Situação"},
        {.name = "DBESITUACAO", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 3, .column = 1,
         .dataSource = "dsCliente", .field = "CODIGO_SITUACAO", .width = 80},
        {.name = "sbPesquisaSituacao", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 3, .column = 2},
        {.name = "sbCadastroSituacao", .kind = Kind::ToolButton, .parent = "tsDadosPessoais", .row = 3, .column = 3,
         .caption = "+", .hint = "Cadastrar Situação"},
        {.name = "dbtSituacao", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 3, .column = 4,
         .dataSource = "dsCliente", .field = "DESCRICAO_SITUACAO", .width = 260, .flat = true},
        {.name = "DBEdit19", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 4, .column = 0,
         .dataSource = "dsCliente", .field = "CODIGO_SETOR_ENTREGA", .caption = "Setor Entrega", .width = 80},
        {.name = "b_Setor", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 4, .column = 1},
        {.name = "dbtSetor", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 4, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_SETOR_ENTREGA", .width = 260, .flat = true},
        {.name = "DBEdit20", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 5, .column = 0,
         .dataSource = "dsCliente", .field = "CODIGO_TIPO_CADASTRO", .caption = "Tipo Cadastro", .width = 80},
        {.name = "b_tipo_cadastro", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 5, .column = 1},
        {.name = "dbtTipoCadastro", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 5, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_TIPO_CADASTRO", .width = 260, .flat = true},
        {.name = "edtRota", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 6, .column = 0,
         .dataSource = "dsCliente", .field = "ID_CIDADE_REGIAO", .caption = "Rota", .width = 80,
         .charCase = ecUpperCase},
        {.name = "btnRota", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 6, .column = 1},
        {.name = "txtRota", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 6, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_CIDADE_REGIAO", .width = 260, .flat = true},
        {.name = "dbeJanelaEntrega", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 7, .column = 0,
         .dataSource = "dsCliente", .field = "ID_JANELA_ENTREGA", .caption = "Janela de Entrega", .width = 80},
        {.name = "b_JanelaEntrega", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 7, .column = 1},
        {.name = "dbtJanelaEntrega", .kind = Kind::Text, .parent = "tsDadosPessoais", .row = 7, .column = 2,
         .dataSource = "dsCliente", .field = "DESCRICAO_JANELA_ENTREGA", .width = 260, .flat = true},
        {.name = "dbeCNPJMatriz", .kind = Kind::MaskEdit, .parent = "tsDadosPessoais", .row = 8,
         .dataSource = "dsCliente", .field = "CGC_MATRIZ", .caption = "CNPJ Matriz", .width = 160},
        {.name = "dbeContato", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 9, .column = 0,
         .dataSource = "dsCliente", .field = "CONTATO", .caption = "Contato", .width = 125},
        {.name = "dbeCargoContato", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 9, .column = 1,
         .dataSource = "dsCliente", .field = "CARGO_CONTATO", .caption = "Cargo", .width = 125},
        {.name = "dbePontoReferencia", .kind = Kind::Edit, .parent = "tsDadosPessoais", .row = 10,
         .dataSource = "dsCliente", .field = "PONTO_REFERENCIA", .caption = "Ponto de Referência", .width = 420},
        {.name = "DBCheckBox3", .kind = Kind::CheckBox, .parent = "tsDadosPessoais", .row = 11, .column = 0,
         .dataSource = "dsCliente", .field = "INCLUIR_TELEMARKETING", .caption = "Incluir no Telemarketing",
         .values = "1;0"},
        {.name = "DBCheckBox4", .kind = Kind::CheckBox, .parent = "tsDadosPessoais", .row = 11, .column = 1,
         .dataSource = "dsCliente", .field = "INCLUIR_TAXA_ADICIONAL",
         .caption = "Incluir Taxa Adicional para Vendas Abaixo do Valor Mínimo", .values = "1;0"},
        {.name = "DBCheckBox10", .kind = Kind::CheckBox, .parent = "tsDadosPessoais", .row = 11, .column = 2,
         .dataSource = "dsCliente", .field = "CONSUMIDOR_FINAL", .caption = "Consumidor Final", .values = "1;0"},
        // Credit: the limit asked for or granted, and how the credit is
        // assessed.
        {.name = "panLimiteCredito", .kind = Kind::Panel, .parent = "tsDadosPessoais", .row = 12, .flat = true},
        {.name = "DBE_LimiteCliente", .kind = Kind::Edit, .parent = "panLimiteCredito", .column = 0,
         .dataSource = "dsCliente", .field = "LIMITE_CREDITO_AJUSTADO", .caption = "Limite de Crédito", .width = 130},
        {.name = "dbtInfoSituacao", .kind = Kind::Text, .parent = "panLimiteCredito", .column = 1,
         .dataSource = "dsCliente", .field = "INFO_SITUACAO", .width = 120, .flat = true},
        {.name = "B_SolicitarCredito", .kind = Kind::Button, .parent = "panLimiteCredito", .column = 2,
         .caption = "Solicitar Crédito"},
        {.name = "PNL_LimiteCredHidden", .kind = Kind::Panel, .parent = "tsDadosPessoais", .row = 13, .flat = true},
        {.name = "DBEditFormaAnaliseCredito", .kind = Kind::Edit, .parent = "PNL_LimiteCredHidden", .column = 0,
         .dataSource = "dsCliente", .field = "FORMA_ANALISE_CREDITO", .caption = "Forma de Análise de Crédito",
         .width = 80},
        {.name = "b_formaAnaliseCredito", .kind = Kind::LookupButton, .parent = "PNL_LimiteCredHidden", .column = 1},
        {.name = "dbtFormaAnaliseCredito", .kind = Kind::Text, .parent = "PNL_LimiteCredHidden", .column = 2,
         .dataSource = "dsCliente", .field = "DESC_FORMA_ANALISE_CREDITO", .width = 260, .flat = true},
        {.name = "gbProprietarios", .kind = Kind::GroupBox, .parent = "tsDadosPessoais", .row = 14, .column = 0,
         .caption = "Proprietários", .width = 630},
        {.name = "DBGrid10", .kind = Kind::Grid, .parent = "gbProprietarios", .column = 0,
         .dataSource = "DS_Entidade2_Proprietario", .height = 110, .readOnly = ReadOnlyRule::Always},
        {.name = "B_ADICIONA2", .kind = Kind::ToolButton, .parent = "gbProprietarios", .column = 1,
         .caption = "Adiciona", .width = 80, .stacked = true},
        {.name = "B_MODIFICA2", .kind = Kind::ToolButton, .parent = "gbProprietarios", .column = 2,
         .caption = "Modifica", .width = 80, .stacked = true},
        {.name = "B_EXCLUI2", .kind = Kind::ToolButton, .parent = "gbProprietarios", .column = 3, .caption = "Exclui",
         .width = 80, .stacked = true},
        {.name = "SpeedButton20", .kind = Kind::Button, .parent = "tsDadosPessoais", .row = 14, .column = 1,
         .caption = "&Anexar Arquivo"},
    },
    .columns = {{.grid = "DBGrid10", .field = "NOME", .caption = "Nome", .width = 260},
                {.grid = "DBGrid10", .field = "CPF_EXIBIDO", .caption = "CPF/CNPJ", .width = 120},
                {.grid = "DBGrid10", .field = "PERCENTUAL", .caption = "Percentual", .width = 90}},
};
// clang-format on

// The billing and main addresses, and the delivery places.
// clang-format off
const FormDeclaration kEnderecos{
    .controls = {
        {.name = "tsEnderecoCobranca", .kind = Kind::Page, .parent = "PageControl1", .caption = "Endereços"},
        {.name = "gbCobranca", .kind = Kind::GroupBox, .parent = "tsEnderecoCobranca", .row = 0, .column = 0,
         .caption = "Cobrança"},
        {.name = "dbeCEP", .kind = Kind::MaskEdit, .parent = "gbCobranca", .row = 0, .column = 0,
         .dataSource = "dsCliente", .field = "CEP_COBRANCA", .caption = "CEP", .width = 90},
        {.name = "btnPesquisaCEPCobranca", .kind = Kind::LookupButton, .parent = "gbCobranca", .row = 0, .column = 1,
         .readOnly = ReadOnlyRule::Always},
        {.name = "sbPesquisaCEP", .kind = Kind::LookupButton, .parent = "gbCobranca", .row = 0, .column = 2},
        {.name = "dbeEndereco", .kind = Kind::Edit, .parent = "gbCobranca", .row = 1, .column = 0,
         .dataSource = "dsCliente", .field = "ENDERECO_COBRANCA", .caption = "Endereço", .width = 300},
        {.name = "dbeNumeroCobranca", .kind = Kind::Edit, .parent = "gbCobranca", .row = 1, .column = 1,
         .dataSource = "dsCliente", .field = "NUMERO_COBRANCA", .caption = "Número", .width = 80},
        {.name = "dbeBairro", .kind = Kind::Edit, .parent = "gbCobranca", .row = 2, .dataSource = "dsCliente",
         .field = "BAIRRO_COBRANCA", .caption = "Bairro", .width = 125},
        {.name = "dbeCidade", .kind = Kind::Edit, .parent = "gbCobranca", .row = 3, .column = 0,
         .dataSource = "dsCliente", .field = "CIDADE_COBRANCA", .caption = "Cidade", .width = 125},
        {.name = "dbeUF", .kind = Kind::MaskEdit, .parent = "gbCobranca", .row = 3, .column = 1,
         .dataSource = "dsCliente", .field = "UF_COBRANCA", .caption = "UF", .width = 40},
        {.name = "dbeCnpjCobranca", .kind = Kind::Edit, .parent = "gbCobranca", .row = 4, .column = 0,
         .dataSource = "dsCliente", .field = "CNPJ_COBRANCA", .caption = "CNPJ/CPF", .width = 125},
        {.name = "dbeFoneCobranca", .kind = Kind::Edit, .parent = "gbCobranca", .row = 4, .column = 1,
         .dataSource = "dsCliente", .field = "FONE_COBRANCA", .caption = "Telefone", .width = 125},
        {.name = "dbeEmailCobranca", .kind = Kind::Edit, .parent = "gbCobranca", .row = 5, .dataSource = "dsCliente",
         .field = "E_MAIL_COBRANCA", .caption = "E-Mail", .width = 300},
        {.name = "dbeLatitudeCobranca", .kind = Kind::Edit, .parent = "gbCobranca", .row = 6, .column = 0,
         .dataSource = "dsCliente", .field = "LATITUDE_COBRANCA", .caption = "Latitude", .width = 125},
        {.name = "dbeLongitudeCobranca", .kind = Kind::Edit, .parent = "gbCobranca", .row = 6, .column = 1,
         .dataSource = "dsCliente", .field = "LONGITUDE_COBRANCA", .caption = "Longitude", .width = 125},
        {.name = "btnMapsCobranca", .kind = Kind::ToolButton, .parent = "gbCobranca", .row = 6, .column = 2,
         .caption = "Mapa", .hint = "Visualizar Localização"},
        {.name = "gbPrincipal", .kind = Kind::GroupBox, .parent = "tsEnderecoCobranca", .row = 0, .column = 1,
         .caption = "Principal"},
        {.name = "dbeLatitude", .kind = Kind::Edit, .parent = "gbPrincipal", .column = 0, .dataSource = "dsCliente",
         .field = "LATITUDE", .caption = "Latitude", .width = 125},
        {.name = "dbeLongitude", .kind = Kind::Edit, .parent = "gbPrincipal", .column = 1, .dataSource = "dsCliente",
         .field = "LONGITUDE", .caption = "Longitude", .width = 125},
        {.name = "btnMapsPrincipal", .kind = Kind::ToolButton, .parent = "gbPrincipal", .column = 2, .caption = "Mapa",
         .hint = "Visualizar Localização"},
        {.name = "gbLocalEntrega", .kind = Kind::GroupBox, .parent = "tsEnderecoCobranca", .row = 1,
         .caption = "Local de Entrega"},
        {.name = "view_LocalEntrega", .kind = Kind::Grid, .parent = "gbLocalEntrega", .column = 0,
         .dataSource = "dsLocalEntrega", .readOnly = ReadOnlyRule::Always},
        {.name = "SpeedButton2", .kind = Kind::ToolButton, .parent = "gbLocalEntrega", .column = 1,
         .caption = "&Adiciona", .width = 80, .stacked = true},
        {.name = "SpeedButton4", .kind = Kind::ToolButton, .parent = "gbLocalEntrega", .column = 2,
         .caption = "&Modifica", .width = 80, .stacked = true},
        {.name = "SpeedButton5", .kind = Kind::ToolButton, .parent = "gbLocalEntrega", .column = 3,
         .caption = "&Exclui", .width = 80, .stacked = true},
    },
    .columns = {{.grid = "view_LocalEntrega", .field = "CODIGO_LOCAL", .caption = "Local", .width = 50},
                {.grid = "view_LocalEntrega", .field = "ENDERECO", .caption = "Endereço", .width = 220},
                {.grid = "view_LocalEntrega", .field = "NUMERO", .caption = "Número", .width = 60},
                {.grid = "view_LocalEntrega", .field = "BAIRRO", .caption = "Bairro", .width = 120},
                {.grid = "view_LocalEntrega", .field = "CIDADE", .caption = "Cidade", .width = 120},
                {.grid = "view_LocalEntrega", .field = "UF", .caption = "UF", .width = 30},
                {.grid = "view_LocalEntrega", .field = "CEP", .caption = "CEP", .width = 80},
                {.grid = "view_LocalEntrega", .field = "LOCALIZACAO", .caption = "Localizacao", .width = 80}},
};
// clang-format on

// The sales preferences, and the first sheets of their tabs: the billing
// kinds and instructions.
// clang-format off
const FormDeclaration kPreferencias{
    .controls = {
        {.name = "tsPreferencias", .kind = Kind::Page, .parent = "PageControl1", .caption = "Preferências"},
        {.name = "DBETIPOTAB", .kind = Kind::Edit, .parent = "tsPreferencias", .row = 0, .column = 0,
         .dataSource = "dsCliente", .field = "ID_TIPO_TABELA", .caption = "Tipo Tabela", .width = 80},
        {.name = "b_tipo_tabela", .kind = Kind::LookupButton, .parent = "tsPreferencias", .row = 0, .column = 1},
        {.name = "b_cad_tipo_tabela", .kind = Kind::ToolButton, .parent = "tsPreferencias", .row = 0, .column = 2,
         .caption = "+", .hint = "Cadastrar Tipo de Tabela"},
        {.name = "dbtTipoTabela", .kind = Kind::Text, .parent = "tsPreferencias", .row = 0, .column = 3,
         .dataSource = "dsCliente", .field = "DESCRICAO_TIPO_TABELA", .width = 200, .flat = true},
        {.name = "dbeTipoFaturamento", .kind = Kind::Edit, .parent = "tsPreferencias", .row = 0, .column = 4,
         .dataSource = "dsCliente", .field = "ID_TIPO_FATURAMENTO", .caption = "Tipo Faturamento", .width = 80},
        {.name = "b_TipoFaturamento", .kind = Kind::LookupButton, .parent = "tsPreferencias", .row = 0, .column = 5},
        {.name = "dbtTipoFaturamento", .kind = Kind::Text, .parent = "tsPreferencias", .row = 0, .column = 6,
         .dataSource = "dsCliente", .field = "DESCRICAO_TIPO_FATURAMENTO", .width = 200, .flat = true},
        {.name = "dbeNumeroTabela", .kind = Kind::Edit, .parent = "tsPreferencias", .row = 1, .column = 0,
         .dataSource = "dsCliente", .field = "NUMERO_TABELA", .caption = "Tabela de Preço", .width = 80},
        {.name = "dbeTipoTroca", .kind = Kind::Edit, .parent = "tsPreferencias", .row = 1, .column = 1,
         .dataSource = "dsCliente", .field = "TIPO_TROCA", .caption = "Tipo Troca", .width = 80},
        {.name = "dbeEspeciePagamento", .kind = Kind::Edit, .parent = "tsPreferencias", .row = 1, .column = 2,
         .dataSource = "dsCliente", .field = "ESPECIE_PAGAMENTO", .caption = "Espécie Pagamento", .width = 80},
        {.name = "dbePercentualMora", .kind = Kind::Edit, .parent = "tsPreferencias", .row = 1, .column = 3,
         .dataSource = "dsCliente", .field = "PERCENTUAL_MORA_DIARIA", .caption = "Mora Diária (%)", .width = 80},
        {.name = "cxDBCB_HorarioRecebimento", .kind = Kind::ComboBox, .parent = "tsPreferencias", .row = 2,
         .dataSource = "dsCliente", .field = "HORARIO_RECEBIMENTO", .caption = "Horário Recebimento", .width = 160},
        {.name = "DBCkB_Calcula_Icmsst_Antecipado", .kind = Kind::CheckBox, .parent = "tsPreferencias", .row = 3,
         .column = 0, .dataSource = "dsCliente", .field = "CALCULA_ICMSST_ANTECIPADO",
         .caption = "Não calcula Antecipação do ICMS ST", .values = "1;0"},
        {.name = "RdG_MotivoAntecipacaoICMSST", .kind = Kind::RadioGroup, .parent = "tsPreferencias", .row = 3,
         .column = 1, .dataSource = "dsCliente", .field = "MOTIVO_ICMSST_ANTECIPADO", .caption = "Motivo",
         .items = "Possui Liminar;Envia Guia Paga", .values = "0;1"},
        {.name = "PgCtrl_Preferencias", .kind = Kind::PageControl, .parent = "tsPreferencias", .row = 4},
        {.name = "tsEspecieCobranca", .kind = Kind::Page, .parent = "PgCtrl_Preferencias",
         .caption = "Espécie Cobrança"},
        {.name = "dbgEspecieCobranca", .kind = Kind::Grid, .parent = "tsEspecieCobranca", .column = 0,
         .dataSource = "DS_Especie_Cobranca", .readOnly = ReadOnlyRule::Always},
        {.name = "SpeedButton11", .kind = Kind::ToolButton, .parent = "tsEspecieCobranca", .column = 1,
         .caption = "Adiciona", .width = 80, .stacked = true},
        {.name = "SpeedButton12", .kind = Kind::ToolButton, .parent = "tsEspecieCobranca", .column = 2,
         .caption = "Modifica", .width = 80, .stacked = true},
        {.name = "SpeedButton13", .kind = Kind::ToolButton, .parent = "tsEspecieCobranca", .column = 3,
         .caption = "Exclui", .width = 80, .stacked = true},
        {.name = "tsInstrucaoCobranca", .kind = Kind::Page, .parent = "PgCtrl_Preferencias",
         .caption = "Instrução Cobrança"},
        {.name = "dbgInstrucaoCobranca", .kind = Kind::Grid, .parent = "tsInstrucaoCobranca", .column = 0,
         .dataSource = "DS_Instrucao_Cliente", .readOnly = ReadOnlyRule::Always},
        {.name = "SpeedButton7", .kind = Kind::ToolButton, .parent = "tsInstrucaoCobranca", .column = 1,
         .caption = "&Adiciona", .width = 80, .stacked = true},
        {.name = "SpeedButton9", .kind = Kind::ToolButton, .parent = "tsInstrucaoCobranca", .column = 2,
         .caption = "&Modifica", .width = 80, .stacked = true},
        {.name = "SpeedButton10", .kind = Kind::ToolButton, .parent = "tsInstrucaoCobranca", .column = 3,
         .caption = "&Exclui", .width = 80, .stacked = true},
    },
    .columns = {{.grid = "dbgEspecieCobranca", .field = "ID_ESPECIE_COBRANCA", .caption = "Código", .width = 60},
                {.grid = "dbgEspecieCobranca", .field = "DESCRICAO", .caption = "Espécie de Cobrança", .width = 260},
                {.grid = "dbgEspecieCobranca", .field = "PADRAO_TEXTO", .caption = "Padrão", .width = 60},
                {.grid = "dbgInstrucaoCobranca", .field = "CODIGO_INSTRUCAO_COBRANCA", .caption = "Código", .width = 60},
                {.grid = "dbgInstrucaoCobranca", .field = "DESCRICAO", .caption = "Instrução", .width = 240},
                {.grid = "dbgInstrucaoCobranca", .field = "COMPLEMENTO", .caption = "Complemento", .width = 200}},
};
// clang-format on

// clang-format off
const FormDeclaration kFrete{
    .controls = {
        {.name = "tsFrete", .kind = Kind::Page, .parent = "PgCtrl_Preferencias", .caption = "Frete"},
        {.name = "chkCobrarFreteVenda", .kind = Kind::CheckBox, .parent = "tsFrete", .row = 0,
         .dataSource = "dsCliente", .field = "COBRAR_FRETE_VENDA", .caption = "Cobrar Frete Venda", .values = "1;0"},
        {.name = "cmdCombobox", .kind = Kind::LookupComboBox, .parent = "tsFrete", .row = 1, .dataSource = "dsCliente",
         .field = "CODIGO_MODALIDADE_FRETE", .caption = "Modalidade Frete", .width = 360},
    },
};
// clang-format on

// clang-format off
const FormDeclaration kSuframa{
    .controls = {
        {.name = "tabSuframa", .kind = Kind::Page, .parent = "PageControl1", .caption = "Suframa"},
        {.name = "dbeSuframa", .kind = Kind::Edit, .parent = "tabSuframa", .row = 0, .column = 0,
         .dataSource = "dsCliente", .field = "SUFRAMA", .caption = "Suframa", .width = 125},
        {.name = "dbeValidadeSuframa", .kind = Kind::DateEdit, .parent = "tabSuframa", .row = 0, .column = 1,
         .dataSource = "dsCliente", .field = "DATA_VALIDADE_SUFRAMA", .caption = "Validade"},
        {.name = "DBCheckBox7", .kind = Kind::CheckBox, .parent = "tabSuframa", .row = 1, .column = 0,
         .dataSource = "dsCliente", .field = "BENEFICIO_PIS_COFINS", .caption = "Benefício PIS / COFINS ",
         .values = "1;0"},
        {.name = "DBCheckBox8", .kind = Kind::CheckBox, .parent = "tabSuframa", .row = 1, .column = 1,
         .dataSource = "dsCliente", .field = "OBS_PIS_COFINS_BENEFICIO", .caption = "Exibir observações corpo nota",
         .values = "1;0"},
        {.name = "DBNumEdit1", .kind = Kind::Edit, .parent = "tabSuframa", .row = 2, .column = 0,
         .dataSource = "dsCliente", .field = "ALIQUOTA_PIS", .caption = "PIS", .width = 80},
        {.kind = Kind::Label, .parent = "tabSuframa", .row = 2, .column = 1, .caption = "%"},
        {.name = "DBNumEdit2", .kind = Kind::Edit, .parent = "tabSuframa", .row = 2, .column = 2,
         .dataSource = "dsCliente", .field = "ALIQUOTA_COFINS", .caption = "COFINS", .width = 80},
        {.kind = Kind::Label, .parent = "tabSuframa", .row = 2, .column = 3, .caption = "%"},
    },
};
// clang-format on

// The network, family, agents, blocks and occurrences: lists with their
// buttons. The family/group list is never shown: it is reached through
// code alone.
// clang-format off
const FormDeclaration kListas{
    .controls = {
        {.name = "tsRede", .kind = Kind::Page, .parent = "PageControl1", .caption = "Rede"},
        {.name = "dbtMatriz", .kind = Kind::Text, .parent = "tsRede", .row = 0, .column = 0, .dataSource = "dsMatriz",
         .field = "NOME", .caption = "Matriz", .width = 320, .flat = true},
        {.name = "dbtCnpjMatriz", .kind = Kind::Text, .parent = "tsRede", .row = 0, .column = 1,
         .dataSource = "dsMatriz", .field = "CGC_MATRIZ", .width = 140, .flat = true},
        {.name = "dbgRede", .kind = Kind::Grid, .parent = "tsRede", .row = 1, .dataSource = "dsFilial", .height = 192,
         .readOnly = ReadOnlyRule::Always},
        {.name = "tsFamiliaGrupo", .kind = Kind::Page, .parent = "PageControl1", .caption = "Família/Grupo"},
        {.name = "dbgFamiliaGrupo", .kind = Kind::Grid, .parent = "tsFamiliaGrupo", .column = 0,
         .dataSource = "dsGrupoCliente", .readOnly = ReadOnlyRule::Always},
        {.name = "sbInsFamiliaGrupo", .kind = Kind::ToolButton, .parent = "tsFamiliaGrupo", .column = 1,
         .caption = "Adiciona", .width = 80, .stacked = true},
        {.name = "sbEditFamiliaGrupo", .kind = Kind::ToolButton, .parent = "tsFamiliaGrupo", .column = 2,
         .caption = "Modifica", .width = 80, .stacked = true},
        {.name = "sbDelFamiliaGrupo", .kind = Kind::ToolButton, .parent = "tsFamiliaGrupo", .column = 3,
         .caption = "Exclui", .width = 80, .stacked = true},
        {.name = "TbsCliente_Repres", .kind = Kind::Page, .parent = "PageControl1", .caption = "Agentes de Vendas"},
        {.name = "dbgClienteRepresentante", .kind = Kind::Grid, .parent = "TbsCliente_Repres", .column = 0,
         .dataSource = "DS_ClienteRepresentante", .readOnly = ReadOnlyRule::Always},
        {.name = "SpeedButton1", .kind = Kind::ToolButton, .parent = "TbsCliente_Repres", .column = 1,
         .caption = "Adiciona", .width = 80, .stacked = true},
        {.name = "SpeedButton8", .kind = Kind::ToolButton, .parent = "TbsCliente_Repres", .column = 2,
         .caption = "Modifica", .width = 80, .stacked = true},
        {.name = "SpeedButton3", .kind = Kind::ToolButton, .parent = "TbsCliente_Repres", .column = 3,
         .caption = "Exclui", .width = 80, .stacked = true},
        {.name = "SpeedButton17", .kind = Kind::ToolButton, .parent = "TbsCliente_Repres", .column = 4,
         .caption = "Detalhes", .width = 80, .stacked = true},
        {.name = "TsHitorico_Bloqueio", .kind = Kind::Page, .parent = "PageControl1", .caption = "Bloqueios"},
        {.name = "dbgBloqueio", .kind = Kind::Grid, .parent = "TsHitorico_Bloqueio", .dataSource = "DS_Bloqueio",
         .readOnly = ReadOnlyRule::Always},
        {.name = "TabSheet1", .kind = Kind::Page, .parent = "PageControl1", .caption = "Ocorrências"},
        {.name = "dbgOcorrencia", .kind = Kind::Grid, .parent = "TabSheet1", .column = 0, .dataSource = "DS_Ocorrencia",
         .readOnly = ReadOnlyRule::Always},
        {.name = "SpeedButton14", .kind = Kind::ToolButton, .parent = "TabSheet1", .column = 1, .caption = "Adiciona",
         .width = 80, .stacked = true},
        {.name = "SpeedButton15", .kind = Kind::ToolButton, .parent = "TabSheet1", .column = 2, .caption = "Modifica",
         .width = 80, .stacked = true},
        {.name = "SpeedButton16", .kind = Kind::ToolButton, .parent = "TabSheet1", .column = 3, .caption = "Exclui",
         .width = 80, .stacked = true},
        {.name = "btnAbrirAnexo", .kind = Kind::ToolButton, .parent = "TabSheet1", .column = 4,
         .caption = "&Abrir Anexo", .width = 80, .stacked = true},
    },
    .columns = {{.grid = "dbgRede", .field = "CPF_CNPJ", .caption = "CNPJ", .width = 140},
                {.grid = "dbgRede", .field = "NOME", .caption = "Nome", .width = 300},
                {.grid = "dbgRede", .field = "FANTASIA", .caption = "Fantasia", .width = 160},
                {.grid = "dbgFamiliaGrupo", .field = "NOME_FAMILIA", .caption = "Família", .width = 200},
                {.grid = "dbgFamiliaGrupo", .field = "NOME_GRUPO", .caption = "Grupo", .width = 200},
                {.grid = "dbgClienteRepresentante", .field = "CODIGO_REPRESENTANTE", .caption = "Código", .width = 60},
                {.grid = "dbgClienteRepresentante", .field = "FANTASIA", .caption = "Fantasia", .width = 200},
                {.grid = "dbgClienteRepresentante", .field = "ROTA_VISITA", .caption = "Rota", .width = 70},
                {.grid = "dbgClienteRepresentante", .field = "SEQUENCIA_VISITA", .caption = "Seq. Visita", .width = 70},
                {.grid = "dbgClienteRepresentante", .field = "DESCRICAO_PERIODICIDADE", .caption = "Periodicidade",
                 .width = 90},
                {.grid = "dbgClienteRepresentante", .field = "DESC_DIA_VISITA", .caption = "Dia Semana", .width = 80},
                {.grid = "dbgClienteRepresentante", .field = "DESC_DIA_VISITA2", .caption = "Dia Semana 2", .width = 80},
                {.grid = "dbgClienteRepresentante", .field = "DIA_MES_VISITA", .caption = "Dia do Mês", .width = 70},
                {.grid = "dbgBloqueio", .field = "DATA", .caption = "Data", .width = 130},
                {.grid = "dbgBloqueio", .field = "MOTIVO", .caption = "Motivo", .width = 300},
                {.grid = "dbgBloqueio", .field = "DESCRICAO_TIPO", .caption = "Tipo", .width = 100},
                {.grid = "dbgBloqueio", .field = "USUARIO", .caption = "Usuário", .width = 100},
                {.grid = "dbgOcorrencia", .field = "DATA", .caption = "Data", .width = 130},
                {.grid = "dbgOcorrencia", .field = "DESC_TIPO_CONSULTA", .caption = "Tipo", .width = 110},
                {.grid = "dbgOcorrencia", .field = "HISTORICO_REDUZIDO", .caption = "Histórico", .width = 380},
                {.grid = "dbgOcorrencia", .field = "USUARIO", .caption = "Usuário", .width = 90}},
};
// clang-format on

// clang-format off
const FormDeclaration kPropriedades{
    .controls = {
        {.name = "TabPropriedade", .kind = Kind::Page, .parent = "PageControl1", .caption = "Propriedades Rurais"},
        {.name = "DBGrid13", .kind = Kind::Grid, .parent = "TabPropriedade", .column = 0,
         .dataSource = "DS_Propriedade", .readOnly = ReadOnlyRule::Always},
        {.name = "b_add_propriedade", .kind = Kind::ToolButton, .parent = "TabPropriedade", .column = 1,
         .caption = "Adiciona", .width = 80, .stacked = true},
        {.name = "b_mod_propriedade", .kind = Kind::ToolButton, .parent = "TabPropriedade", .column = 2,
         .caption = "Modifica", .width = 80, .stacked = true},
        {.name = "b_exclui_propriedade", .kind = Kind::ToolButton, .parent = "TabPropriedade", .column = 3,
         .caption = "Exclui", .width = 80, .stacked = true},
    },
    .columns = {{.grid = "DBGrid13", .field = "CODIGO_PROPRIEDADE_RURAL", .caption = "Código", .width = 60},
                {.grid = "DBGrid13", .field = "NOME", .caption = "Nome", .width = 220},
                {.grid = "DBGrid13", .field = "CIDADE", .caption = "Cidade", .width = 140},
                {.grid = "DBGrid13", .field = "UF", .caption = "UF", .width = 40},
                {.grid = "DBGrid13", .field = "ENDERECO", .caption = "Endereço", .width = 220},
                {.grid = "DBGrid13", .field = "CEP", .caption = "CEP", .width = 90}},
};
// clang-format on

// clang-format off
const FormDeclaration kObservacoes{
    .controls = {
        {.name = "tabObservacoes", .kind = Kind::Page, .parent = "PageControl1", .caption = "Observações"},
        {.name = "dbmObservacao", .kind = Kind::Memo, .parent = "tabObservacoes", .dataSource = "dsCliente",
         .field = "OBSERVACAO"},
    },
};
// clang-format on

}  // namespace

// Builds the Dados pessoais sheet from kDadosPessoais and leaves its controls in the form's
// members. PageControl1 has to exist before the call, since it is dereferenced here. The look-up
// rows share one pattern: an edit on a code field, its buttons, and a flat text on a description
// field. For the situation these are DBESITUACAO on CODIGO_SITUACAO and dbtSituacao on
// DESCRICAO_SITUACAO. Both are fields of the customer record, so the text shows what the record's
// description field holds, not something worked out from the edit.
void TF_Entidade2_Cliente::montaDadosPessoais()
{
    // The names in the table are strings, so the compiler cannot check them. PageControl1 is the
    // parent of the sheet but no entry of the table, hence Into; dsCliente and
    // DS_Entidade2_Proprietario are the source names its entries use, hence one Outside for each.
    // The member list repeats the table's names in the same order. A new control therefore needs
    // an entry in the table, a member with the same name and a line here, and a control on another
    // list needs a further Outside.
    FormBuilder(kDadosPessoais)
        .Into("PageControl1", *PageControl1)
        .Outside("dsCliente", dsCliente)
        .Outside("DS_Entidade2_Proprietario", DS_Entidade2_Proprietario)
        .Build(*this, {ZELVA_MEMBER(tsDadosPessoais),
                       ZELVA_MEMBER(dbtCodigoCliente),
                       ZELVA_MEMBER(dbtRazaoSocial),
                       ZELVA_MEMBER(dbtOrigem),
                       ZELVA_MEMBER(Label5),
                       ZELVA_MEMBER(dbeCGC),
                       ZELVA_MEMBER(dbeInscricaoEstadual),
                       ZELVA_MEMBER(Label40),
                       ZELVA_MEMBER(DBEdit21),
                       ZELVA_MEMBER(lblRegiao),
                       ZELVA_MEMBER(dbeRegiaoVenda),
                       ZELVA_MEMBER(sbPesquisaRegiao),
                       ZELVA_MEMBER(sbCadastroRegiao),
                       ZELVA_MEMBER(dbtRegiao),
                       ZELVA_MEMBER(lblSituacao),
                       ZELVA_MEMBER(DBESITUACAO),
                       ZELVA_MEMBER(sbPesquisaSituacao),
                       ZELVA_MEMBER(sbCadastroSituacao),
                       ZELVA_MEMBER(dbtSituacao),
                       ZELVA_MEMBER(DBEdit19),
                       ZELVA_MEMBER(b_Setor),
                       ZELVA_MEMBER(dbtSetor),
                       ZELVA_MEMBER(DBEdit20),
                       ZELVA_MEMBER(b_tipo_cadastro),
                       ZELVA_MEMBER(dbtTipoCadastro),
                       ZELVA_MEMBER(edtRota),
                       ZELVA_MEMBER(btnRota),
                       ZELVA_MEMBER(txtRota),
                       ZELVA_MEMBER(dbeJanelaEntrega),
                       ZELVA_MEMBER(b_JanelaEntrega),
                       ZELVA_MEMBER(dbtJanelaEntrega),
                       ZELVA_MEMBER(dbeCNPJMatriz),
                       ZELVA_MEMBER(dbeContato),
                       ZELVA_MEMBER(dbeCargoContato),
                       ZELVA_MEMBER(dbePontoReferencia),
                       ZELVA_MEMBER(DBCheckBox3),
                       ZELVA_MEMBER(DBCheckBox4),
                       ZELVA_MEMBER(DBCheckBox10),
                       ZELVA_MEMBER(panLimiteCredito),
                       ZELVA_MEMBER(DBE_LimiteCliente),
                       ZELVA_MEMBER(dbtInfoSituacao),
                       ZELVA_MEMBER(B_SolicitarCredito),
                       ZELVA_MEMBER(PNL_LimiteCredHidden),
                       ZELVA_MEMBER(DBEditFormaAnaliseCredito),
                       ZELVA_MEMBER(b_formaAnaliseCredito),
                       ZELVA_MEMBER(dbtFormaAnaliseCredito),
                       ZELVA_MEMBER(gbProprietarios),
                       ZELVA_MEMBER(DBGrid10),
                       ZELVA_MEMBER(B_ADICIONA2),
                       ZELVA_MEMBER(B_MODIFICA2),
                       ZELVA_MEMBER(B_EXCLUI2),
                       ZELVA_MEMBER(SpeedButton20)});
    // The credit limit is an amount, so its digits line up on the right. Its table entry gives a
    // width but no alignment, and DBE_LimiteCliente gets its edit from Build, so this has to come
    // after that statement: placed above it, there would be no edit to align. The builder itself
    // is a temporary that is gone by now, which is why later touches like this one go through the
    // member.
    DBE_LimiteCliente->setAlignment(Qt::AlignRight);
}

// Builds the Endereços sheet in three boxes: Cobrança and Principal side by side on row 0, Local
// de Entrega below them on row 1. The first two edit the customer record through dsCliente; the
// third shows the rows of dsLocalEntrega in a read-only grid with buttons beside it. The two
// coordinate pairs look alike but are bound apart: dbeLatitudeCobranca to LATITUDE_COBRANCA,
// dbeLatitude to LATITUDE. Each pair has a map button in its own box, so a handler must read the
// edits of the button's box.
void TF_Entidade2_Cliente::montaEnderecos()
{
    // Row and column count within the parent, not within the sheet: gbCobranca and dbeCEP both say
    // row 0, column 0, the first in the sheet and the second in the box. The table lists a box
    // ahead of the controls it holds, and a new entry should keep to that. Its designators also
    // have to stay in the order the other entries use, name before kind before parent and so on,
    // because C++20 rejects designated initialisers that leave the order of the struct.
    FormBuilder(kEnderecos)
        .Into("PageControl1", *PageControl1)
        .Outside("dsCliente", dsCliente)
        .Outside("dsLocalEntrega", dsLocalEntrega)
        .Build(*this, {ZELVA_MEMBER(tsEnderecoCobranca),
                       ZELVA_MEMBER(gbCobranca),
                       ZELVA_MEMBER(dbeCEP),
                       ZELVA_MEMBER(btnPesquisaCEPCobranca),
                       ZELVA_MEMBER(sbPesquisaCEP),
                       ZELVA_MEMBER(dbeEndereco),
                       ZELVA_MEMBER(dbeNumeroCobranca),
                       ZELVA_MEMBER(dbeBairro),
                       ZELVA_MEMBER(dbeCidade),
                       ZELVA_MEMBER(dbeUF),
                       ZELVA_MEMBER(dbeCnpjCobranca),
                       ZELVA_MEMBER(dbeFoneCobranca),
                       ZELVA_MEMBER(dbeEmailCobranca),
                       ZELVA_MEMBER(dbeLatitudeCobranca),
                       ZELVA_MEMBER(dbeLongitudeCobranca),
                       ZELVA_MEMBER(btnMapsCobranca),
                       ZELVA_MEMBER(gbPrincipal),
                       ZELVA_MEMBER(dbeLatitude),
                       ZELVA_MEMBER(dbeLongitude),
                       ZELVA_MEMBER(btnMapsPrincipal),
                       ZELVA_MEMBER(gbLocalEntrega),
                       ZELVA_MEMBER(view_LocalEntrega),
                       ZELVA_MEMBER(SpeedButton2),
                       ZELVA_MEMBER(SpeedButton4),
                       ZELVA_MEMBER(SpeedButton5)});
    // The table has no place for a mask, so both masks are set on the finished edits; before Build
    // fills dbeCEP and dbeUF there is nothing to set them on. The CEP's mask is a named constant
    // defined outside this file, so a change to it also reaches whatever else uses it. It is
    // converted with fromLatin1 because QStringLiteral takes a literal only, not a constant, while
    // the state's mask below is written out and can use it.
    dbeCEP->SetEditMask(MascaraEdicao(QString::fromLatin1(kMascaraCep)));
    // In the edit-mask notation of the VCL, > turns what follows into capitals and each l accepts
    // one letter that may be left out. Typing sp therefore gives SP, a digit is refused, and the
    // field may stay empty. The l is a small letter, not the digit one, and a capital L would make
    // the letter compulsory. The mask looks at the shape alone: XX passes, though no state has
    // that code.
    dbeUF->SetEditMask(MascaraEdicao(QStringLiteral(">ll")));
}

// Builds the Preferências sheet and the second page control inside it, in steps whose order
// counts. The credit comes first; kPreferencias then creates PgCtrl_Preferencias with its first
// two sheets; the other methods and kFrete follow, since they come after that control exists. The
// pages of kPreferencias thus stand on two levels: tsPreferencias belongs to PageControl1, while
// tsEspecieCobranca and tsInstrucaoCobranca belong to PgCtrl_Preferencias. A new page has to name
// the right one of the two as its parent.
void TF_Entidade2_Cliente::montaPreferencias()
{
    // Runs ahead of the table below so that the credit sheet comes before Preferências: the sheets
    // appear in the order they are built, and no table entry gives a page an index. Moved below
    // the Build, the call would put its sheet on the other side of tsPreferencias. At this point
    // this method has not yet created PgCtrl_Preferencias or the edits of the sheet, so
    // montaCredito must not count on them.
    montaCredito();
    // The choices on this sheet store codes, not captions. The items and values of
    // RdG_MotivoAntecipacaoICMSST pair up by position: Possui Liminar is 0 and Envia Guia Paga is
    // 1, so reordering one list without the other would change what saved rows mean. The check box
    // beside it holds 1 when ticked and 0 when not. Its caption is a negative, Não calcula, so a 1
    // in CALCULA_ICMSST_ANTECIPADO reads to the user as no calculation, whatever the column's name
    // suggests.
    FormBuilder(kPreferencias)
        .Into("PageControl1", *PageControl1)
        .Outside("dsCliente", dsCliente)
        .Outside("DS_Especie_Cobranca", DS_Especie_Cobranca)
        .Outside("DS_Instrucao_Cliente", DS_Instrucao_Cliente)
        .Build(*this, {ZELVA_MEMBER(tsPreferencias),
                       ZELVA_MEMBER(DBETIPOTAB),
                       ZELVA_MEMBER(b_tipo_tabela),
                       ZELVA_MEMBER(b_cad_tipo_tabela),
                       ZELVA_MEMBER(dbtTipoTabela),
                       ZELVA_MEMBER(dbeTipoFaturamento),
                       ZELVA_MEMBER(b_TipoFaturamento),
                       ZELVA_MEMBER(dbtTipoFaturamento),
                       ZELVA_MEMBER(dbeNumeroTabela),
                       ZELVA_MEMBER(dbeTipoTroca),
                       ZELVA_MEMBER(dbeEspeciePagamento),
                       ZELVA_MEMBER(dbePercentualMora),
                       ZELVA_MEMBER(cxDBCB_HorarioRecebimento),
                       ZELVA_MEMBER(DBCkB_Calcula_Icmsst_Antecipado),
                       ZELVA_MEMBER(RdG_MotivoAntecipacaoICMSST),
                       ZELVA_MEMBER(PgCtrl_Preferencias),
                       ZELVA_MEMBER(tsEspecieCobranca),
                       ZELVA_MEMBER(dbgEspecieCobranca),
                       ZELVA_MEMBER(SpeedButton11),
                       ZELVA_MEMBER(SpeedButton12),
                       ZELVA_MEMBER(SpeedButton13),
                       ZELVA_MEMBER(tsInstrucaoCobranca),
                       ZELVA_MEMBER(dbgInstrucaoCobranca),
                       ZELVA_MEMBER(SpeedButton7),
                       ZELVA_MEMBER(SpeedButton9),
                       ZELVA_MEMBER(SpeedButton10)});
    // PgCtrl_Preferencias is set from here on, so this call and the four after it can rely on it;
    // above the Build they could not. Tabs follow the order of building, so a sheet that one of
    // them adds to the inner page control lands after Instrução Cobrança and before Frete.
    // Swapping two of the calls swaps the places of their sheets, and a new sheet goes in by
    // putting its call where its tab should stand.
    montaLinhaProduto();
    montaDiasFixos();
    montaModeloEtiqueta();
    montaCategoriaPedido();
    montaTabelaPreco();
    // Into gets the inner page control this time, because tsFrete names PgCtrl_Preferencias as its
    // parent. That control was an entry of kPreferencias, but the builder that made it ended with
    // its statement, so this one has to be handed it afresh, and dsCliente likewise. The
    // dereference needs the member the earlier Build filled, so this statement cannot move above
    // it. Merged into kPreferencias, Frete would become the third tab, ahead of anything the five
    // calls above add.
    FormBuilder(kFrete)
        .Into("PgCtrl_Preferencias", *PgCtrl_Preferencias)
        .Outside("dsCliente", dsCliente)
        .Build(*this, {ZELVA_MEMBER(tsFrete), ZELVA_MEMBER(chkCobrarFreteVenda), ZELVA_MEMBER(cmdCombobox)});
    // A look-up combo has two sides. The table binds the customer's side, the field
    // CODIGO_MODALIDADE_FRETE of dsCliente where the choice is kept. The other side, the rows to
    // choose from, is not part of kFrete and is set on the finished combo. What is passed is the
    // address of DS_ModalidadeFrete, not a copy, so that source has to stay alive for as long as
    // the combo uses it.
    cmdCombobox->SetListSource(&DS_ModalidadeFrete);
    // The column of the list that is matched with the customer's field, and whose value goes into
    // that field on a choice. It has the same name as the field in kFrete but belongs to the other
    // data source: one is a column of the freight list, the other a field of the customer record.
    // Both have to hold the same codes, or the combo would find no row for a saved customer.
    cmdCombobox->SetKeyField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    // The column the user reads in place of the code. With a list row of code 2 and description X,
    // the combo shows X and the customer record gets 2, so rewording a description leaves the
    // saved customers as they are. The name is a plain string: a column renamed in the list's
    // query has to be renamed here too, and the compiler will not point it out.
    cmdCombobox->SetListField(QStringLiteral("DESCRICAO_MODALIDADE"));
    // Stands after the freight sheet, so a sheet it adds to PgCtrl_Preferencias comes to the right
    // of Frete. Called before the kFrete statement, it would change places with it.
    montaCNAE();
}

// Builds the further sheets of PageControl1 in runs: four tables, with calls of other methods
// between them wherever a sheet from elsewhere belongs. The order of the statements is the order
// of the tabs, so moving one moves what the users see. The pages of all four tables have
// PageControl1 as their parent, which must therefore exist on entry; none of the tables needs
// PgCtrl_Preferencias or the controls of the other sheets. Each run fills its members when its own
// Build returns, not at the end of the method.
void TF_Entidade2_Cliente::montaOutrasAbas()
{
    // Comes ahead of kSuframa so that the CND sheet stands to the left of Suframa. Nothing in this
    // method but the place of the call decides where that sheet falls, and the same goes for the
    // other calls between the tables.
    montaCND();
    // Nine entries but seven members: the two % labels beside DBNumEdit1 and DBNumEdit2 have no
    // name in the table, so the form holds no pointer to them and nothing is listed for them here.
    // A label that code must later change or hide has to get both a name and a member, as Label5
    // has on the first sheet. The % sign is a label of its own and no part of the edit, so the
    // edits on ALIQUOTA_PIS and ALIQUOTA_COFINS hold the bare number.
    FormBuilder(kSuframa)
        .Into("PageControl1", *PageControl1)
        .Outside("dsCliente", dsCliente)
        .Build(*this, {ZELVA_MEMBER(tabSuframa), ZELVA_MEMBER(dbeSuframa), ZELVA_MEMBER(dbeValidadeSuframa),
                       ZELVA_MEMBER(DBCheckBox7), ZELVA_MEMBER(DBCheckBox8), ZELVA_MEMBER(DBNumEdit1),
                       ZELVA_MEMBER(DBNumEdit2)});
    // This call and the next put the commercial and the accounting sheets between Suframa and
    // Rede. Kept apart from the tables, they split what could otherwise be one declaration:
    // kSuframa and kListas cannot be joined without moving these sheets to one side of both.
    montaInfoComerciais();
    montaContabilidade();
    // One table makes five sheets. It needs six sources, one for each of the five grids and
    // dsMatriz for the two flat texts above the network's grid. dsCliente is missing because no
    // entry of kListas binds to the customer record; an entry that did would need its Outside line
    // too. The columns of the five grids share one list and are told apart by their grid name
    // alone: FANTASIA, DATA and USUARIO each occur for two grids, so a wrong grid name would put a
    // column in another list.
    FormBuilder(kListas)
        .Into("PageControl1", *PageControl1)
        .Outside("dsMatriz", dsMatriz)
        .Outside("dsFilial", dsFilial)
        .Outside("dsGrupoCliente", dsGrupoCliente)
        .Outside("DS_ClienteRepresentante", DS_ClienteRepresentante)
        .Outside("DS_Bloqueio", DS_Bloqueio)
        .Outside("DS_Ocorrencia", DS_Ocorrencia)
        .Build(*this, {ZELVA_MEMBER(tsRede),
                       ZELVA_MEMBER(dbtMatriz),
                       ZELVA_MEMBER(dbtCnpjMatriz),
                       ZELVA_MEMBER(dbgRede),
                       ZELVA_MEMBER(tsFamiliaGrupo),
                       ZELVA_MEMBER(dbgFamiliaGrupo),
                       ZELVA_MEMBER(sbInsFamiliaGrupo),
                       ZELVA_MEMBER(sbEditFamiliaGrupo),
                       ZELVA_MEMBER(sbDelFamiliaGrupo),
                       ZELVA_MEMBER(TbsCliente_Repres),
                       ZELVA_MEMBER(dbgClienteRepresentante),
                       ZELVA_MEMBER(SpeedButton1),
                       ZELVA_MEMBER(SpeedButton8),
                       ZELVA_MEMBER(SpeedButton3),
                       ZELVA_MEMBER(SpeedButton17),
                       ZELVA_MEMBER(TsHitorico_Bloqueio),
                       ZELVA_MEMBER(dbgBloqueio),
                       ZELVA_MEMBER(TabSheet1),
                       ZELVA_MEMBER(dbgOcorrencia),
                       ZELVA_MEMBER(SpeedButton14),
                       ZELVA_MEMBER(SpeedButton15),
                       ZELVA_MEMBER(SpeedButton16),
                       ZELVA_MEMBER(btnAbrirAnexo)});
    // Hides the tab but keeps the page, so dbgFamiliaGrupo and its three buttons exist and their
    // members can be used as those of any other sheet. The index is looked up because the sheets
    // built before it decide where it falls; a fixed number would hide another tab as soon as one
    // was added to its left. A hidden tab keeps its index, so the pages after it do not shift. The
    // page has to be in PageControl1 already, which is why this follows the Build: for a page it
    // does not hold, indexOf gives -1 and nothing would be hidden.
    PageControl1->setTabVisible(PageControl1->indexOf(tsFamiliaGrupo), false);
    // Puts the owners' sheet between Ocorrências and Propriedades Rurais. The owners are also
    // listed on the first sheet, in the grid DBGrid10 that montaDadosPessoais builds over
    // DS_Entidade2_Proprietario, so a change to how owners are shown may concern both places.
    montaProprietarios();
    // The rural properties follow the pattern of the other editable lists: a read-only grid in
    // column 0 and the buttons Adiciona, Modifica and Exclui in columns 1 to 3, all three marked
    // as stacked. Nothing can be typed into the grid itself, so changes go by way of the buttons.
    // The grid's columns find their values in DS_Propriedade by field name; a field renamed in
    // that list has to be renamed in the columns of kPropriedades as well, since both are strings.
    FormBuilder(kPropriedades)
        .Into("PageControl1", *PageControl1)
        .Outside("DS_Propriedade", DS_Propriedade)
        .Build(*this, {ZELVA_MEMBER(TabPropriedade), ZELVA_MEMBER(DBGrid13), ZELVA_MEMBER(b_add_propriedade),
                       ZELVA_MEMBER(b_mod_propriedade), ZELVA_MEMBER(b_exclui_propriedade)});
    // This call and the next stand between the rural properties and the notes, so the sheets they
    // add to PageControl1 fall there. Observações is meant to close the row, so a new sheet should
    // be built above the last statement, not after it.
    montaContatosSecoes();
    montaECF();
    // The memo is the one control of its sheet, so its entry gives no row, column, width or
    // caption; the tab's own caption tells what it holds. It edits OBSERVACAO of the customer
    // record and so needs dsCliente, although kSuframa was given the same source further up: an
    // Outside serves the builder it is called on, and that one ended with its statement. The same
    // holds for Into, which is why each run names PageControl1 again.
    FormBuilder(kObservacoes)
        .Into("PageControl1", *PageControl1)
        .Outside("dsCliente", dsCliente)
        .Build(*this, {ZELVA_MEMBER(tabObservacoes), ZELVA_MEMBER(dbmObservacao)});
}

}  // namespace zelva
