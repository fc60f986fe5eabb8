/*
 * Builds and runs the employee form of an entity: one main record, qryFuncionario, with lists
 * around it for companies, subordinates, cost objects, dependants, earlier dismissals and files.
 * The screen comes from two declarations, the second generated from the permission tables and
 * placed in pages made by the first. AbreQuery reads the record and then the lists that hang on
 * it; FormShow puts the record in insert or edit state, after which AtualizaParametros and the
 * permission rules settle what can be used. A dismissal date makes the record read-only, and
 * closing then drops changes instead of taking the usual path.
 */
#include "entities/roles/U_Entidade2_Funcionario.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/FuncionarioListasDeclaracao.h"
#include "entities/roles/FuncionarioPermissoes.h"
#include "entities/roles/FuncionarioRegras.h"
#include "entities/roles/FuncionarioSql.h"
#include "entities/roles/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "entities/roles/U_Entidade2_Funcionario_Dependente.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/forms/DeclarationParts.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The form constructed last, or null. The constructor sets it and the destructor clears it, so
// code that uses it from elsewhere must test it first, as FormClose does below with the similar
// pointer of another window.
TF_Entidade2_Funcionario* F_Entidade2_Funcionario = nullptr;

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
const forms::FormDeclaration& declaracao()
{
    // Built on the first call and kept, since a static local is initialised once. Controls come
    // after the page or box they name as parent, and the shared parts, such as
    // GradeEmpresasPermitidas and PaginaDependentes, stand right after their page for the same
    // reason; keep that order when adding one. Some columns are bound twice: CODIGO_FUNCAO has an
    // edit on the first page and another in the payroll identification page, and both change the
    // same field of the record.
    static const forms::FormDeclaration d{
    .datasets =
        {DatasetFuncionario(SqlFuncionario(), SqlInsereFuncionario(), SqlAlteraFuncionario()),
         DatasetEmpresasPermitidas(),
         {.name = "qryFuncSubordinado",
          .sql = "SELECT /*PRG #4375*/ FS.SEQUENCIAL_SUBORDINADO, FS.CODIGO_FUNCIONARIO, FS.CODIGO_SUBORDINADO,\n"
                 "       S.NOME, S.USERNAME\n"
                 "  FROM ZELVA_RH.FUNCIONARIO_SUBORDINADO FS, ZELVA_RH.FUNCIONARIO S\n"
                 " WHERE S.CODIGO_FUNCIONARIO = FS.CODIGO_SUBORDINADO AND FS.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO\n"
                 " ORDER BY S.NOME",
          .params = "CODIGO_FUNCIONARIO", .update = "usqlFuncSubordinado",
          .deleteSql = "DELETE /*PRG #4375*/ FROM ZELVA_RH.FUNCIONARIO_SUBORDINADO\n"
                       " WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO AND CODIGO_SUBORDINADO = :OLD_CODIGO_SUBORDINADO"},
         {.name = "qryFuncObjCusto",
          .sql = "SELECT /*PRG #4375*/ DECODE((SELECT COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
                 "                   WHERE OCF.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO\n"
                 "                     AND OCF.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO), 0, 0, 1) PERMITIDO,\n"
                 "       OC.CODIGO_OBJETO_CUSTO, OC.CLASSIFICACAO,\n"
                 "       SUBSTR(LPAD(OC.DESCRICAO, LENGTH(OC.DESCRICAO)\n"
                 "              + 4 * ZELVA_GER.PKG_OBJETO_CUSTO_FUNCIONARIO.NIVEL(OC.CLASSIFICACAO)), 1, 120) DESCRICAO\n"
                 "  FROM ZELVA_GER.OBJETO_CUSTO OC\n"
                 " WHERE OC.ATIVO = 1\n"
                 " ORDER BY OC.CLASSIFICACAO, OC.CODIGO_OBJETO_CUSTO",
          .params = "CODIGO_FUNCIONARIO"},
         DatasetDependentes("SELECT /*PRG #4375*/ D.ID_DEPENDENTE, D.CODIGO_FUNCIONARIO, D.ID_NACIONALIDADE, D.ID_ESTADO_CIVIL,\n"
                            "       D.NOME, D.CPF, D.DATA_NASCIMENTO, D.GRAU_PARENTESCO, N.DESCRICAO DESCRICAO_NACIONALIDADE,\n"
                            "       EC.DESCRICAO DESCRICAO_ESTADO_CIVIL\n"
                            "  FROM ZELVA_RH.DEPENDENTE D, ZELVA_RH.NACIONALIDADE N, ZELVA_RH.ESTADO_CIVIL EC\n"
                            " WHERE N.ID_NACIONALIDADE (+) = D.ID_NACIONALIDADE\n"
                            "   AND EC.ID_ESTADO_CIVIL (+) = D.ID_ESTADO_CIVIL\n"
                            "   AND D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO\n"
                            " ORDER BY D.ID_DEPENDENTE"),
         {.name = "Q_RegistroDemissoes",
          .sql = "SELECT /*PRG #4375*/ CODIGO_RE, ID_ENTIDADE, DATA_ADMISSAO, DATA_DEMISSAO, CODIGO_EMPRESA\n"
                 "  FROM ZELVA_RH.FUNCIONARIO\n"
                 " WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO = 'PR' AND DATA_DEMISSAO IS NOT NULL\n"
                 "   AND DATA_DEMISSAO <> :DATA_DEMISSAO\n"
                 " ORDER BY DATA_DEMISSAO DESC",
          .params = "ID_ENTIDADE;DATA_DEMISSAO"},
         {.name = "Q_Arquivo",
          .sql = "SELECT /*PRG #4375*/ ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO, DATA_CRIACAO,\n"
                 "       LENGTH(ARQUIVO) BYTES\n"
                 "  FROM ZELVA_RH.FUNCIONARIO_ARQUIVO\n"
                 " WHERE ID_FUNCIONARIO = :ID_FUNCIONARIO\n"
                 " ORDER BY ID_FUNCIONARIO_ARQUIVO",
          .params = "ID_FUNCIONARIO"},
         {.name = "qryParametroFolha",
          .sql = "SELECT /*PRG #4375*/ PERMITE_PERSONALIZAR_FPAS FROM ZELVA_RH.PARAMETRO_FOLHA\n"
                 " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
          .params = "CODIGO_EMPRESA"}},
    .dataSources = {{.name = "dsFuncionario", .dataset = "qryFuncionario"},
                    {.name = "dsFuncEmpresa", .dataset = "qryFuncEmpresa"},
                    {.name = "dsFuncSubordinado", .dataset = "qryFuncSubordinado"},
                    {.name = "dsFuncObjCusto", .dataset = "qryFuncObjCusto"},
                    {.name = "dsFuncDependente", .dataset = "qryFuncDependente"},
                    {.name = "dsRegistroDemissoes", .dataset = "Q_RegistroDemissoes"},
                    {.name = "dsArquivo", .dataset = "Q_Arquivo"}},
    .controls = forms::Parts<forms::ControlDeclaration>({
        {{.name = "PageControl1", .kind = Kind::PageControl, .row = 0},

         {.name = "tsGeral", .kind = Kind::Page, .parent = "PageControl1", .caption = "Geral", .grid = true},
         {.name = "dbeEmpresa", .parent = "tsGeral", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 70, .lookup = "btnEmpresa", .charCase = ecUpperCase},
         {.name = "btnEmpresa", .kind = Kind::LookupButton, .parent = "tsGeral", .row = 0, .column = 1},
         {.kind = Kind::Text, .parent = "tsGeral", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "RAZAO_SOCIAL_EMPRESA", .width = 320},
         {.name = "dbeObjetoCusto", .parent = "tsGeral", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_OBJETO_CUSTO", .caption = "Objeto de Custo", .width = 70, .lookup = "btnObjetoCusto", .charCase = ecUpperCase},
         {.name = "btnObjetoCusto", .kind = Kind::LookupButton, .parent = "tsGeral", .row = 1, .column = 1},
         {.kind = Kind::Text, .parent = "tsGeral", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_OBJETO_CUSTO", .width = 320},
         {.name = "dbeUsername", .parent = "tsGeral", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "USERNAME", .caption = "\"User name\"", .width = 160, .lookup = "btnUsername", .charCase = ecUpperCase, .maxLength = 30},
         {.name = "btnUsername", .kind = Kind::LookupButton, .parent = "tsGeral", .row = 2, .column = 1},
         {.name = "dbeConta", .parent = "tsGeral", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "NUMERO_CONTA", .caption = "Conta Contábil", .width = 110, .lookup = "btnConta", .charCase = ecUpperCase},
         {.name = "btnConta", .kind = Kind::LookupButton, .parent = "tsGeral", .row = 3, .column = 1},
         {.kind = Kind::Text, .parent = "tsGeral", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_CONTA", .width = 280},
         {.name = "dbeReferencia", .parent = "tsGeral", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "REFERENCIA_NUMERICA", .caption = "Referência Numérica", .width = 70, .maxLength = 6},
         {.name = "btnReferencia", .kind = Kind::Button, .parent = "tsGeral", .row = 4, .column = 1, .caption = "+", .width = 26, .hint = "Gerar próximo código  Referência Numérica"},
         {.name = "dbeFuncao", .parent = "tsGeral", .row = 5, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_FUNCAO", .caption = "Código Função", .width = 70, .lookup = "btnFuncao", .charCase = ecUpperCase},
         {.name = "btnFuncao", .kind = Kind::LookupButton, .parent = "tsGeral", .row = 5, .column = 1},
         {.kind = Kind::Text, .parent = "tsGeral", .row = 5, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_FUNCAO", .width = 280},
         {.name = "rgSituacao", .kind = Kind::RadioGroup, .parent = "tsGeral", .row = 6, .column = 0, .dataSource = "dsFuncionario", .field = "SITUACAO", .caption = "Situação", .width = 150, .items = "Ativo;Desligado", .values = "A;D", .rowSpan = 2, .columnSpan = 2},
         {.kind = Kind::Label, .parent = "tsGeral", .row = 6, .column = 2, .caption = "Assinatura"},
         {.name = "imgAssinatura", .kind = Kind::Label, .parent = "tsGeral", .row = 7, .column = 2, .width = 320, .height = 80, .hint = "Duplo click para selecionar a assinatura"},

         {.name = "tsDocumentos", .kind = Kind::Page, .parent = "PageControl1", .caption = "Documentos", .grid = true},
         {.kind = Kind::Text, .parent = "tsDocumentos", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "RG_INSCRICAO", .caption = "Número", .width = 140},
         {.parent = "tsDocumentos", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "ORGAO_EMISSOR_RG", .caption = "Órgão Emissor", .width = 90, .charCase = ecUpperCase},
         {.kind = Kind::DateEdit, .parent = "tsDocumentos", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_EMISSAO_RG", .caption = "Data Emissão", .width = 100},
         {.name = "dbeUfRg", .parent = "tsDocumentos", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "UF_EMISSAO_RG", .caption = "UF Emissão", .width = 40, .lookup = "btnUfRg", .charCase = ecUpperCase, .maxLength = 2},
         {.name = "btnUfRg", .kind = Kind::LookupButton, .parent = "tsDocumentos", .row = 3, .column = 1},
         {.parent = "tsDocumentos", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "CNH", .caption = "CNH", .width = 140},
         {.kind = Kind::DateEdit, .parent = "tsDocumentos", .row = 5, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_VALIDADE_CNH", .caption = "Data Validade", .width = 100},
         {.name = "dbeSeguradora", .parent = "tsDocumentos", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "ID_SEGURADORA", .caption = "Seguradora", .width = 70, .lookup = "btnSeguradora"},
         {.name = "btnSeguradora", .kind = Kind::LookupButton, .parent = "tsDocumentos", .row = 6, .column = 1},
         {.kind = Kind::Text, .parent = "tsDocumentos", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "NOME_SEGURADORA", .width = 240},
         {.parent = "tsDocumentos", .row = 7, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_SEGURO", .caption = "Código ", .width = 140},
         {.kind = Kind::DateEdit, .parent = "tsDocumentos", .row = 8, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_VIGENCIA_SEGURO", .caption = "Vigência ", .width = 100},
         {.name = "dbePis", .parent = "tsDocumentos", .row = 9, .column = 1, .dataSource = "dsFuncionario", .field = "NUMERO_PIS", .caption = "Pis/Pasep", .width = 140, .charCase = ecUpperCase},
         {.kind = Kind::Label, .parent = "tsDocumentos", .row = 10, .column = 0, .caption = "FGTS"},
         {.name = "dbeBancoFgts", .parent = "tsDocumentos", .row = 11, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_BANCO_FGTS", .caption = "Banco", .width = 60, .lookup = "btnBancoFgts"},
         {.name = "btnBancoFgts", .kind = Kind::LookupButton, .parent = "tsDocumentos", .row = 11, .column = 1},
         {.kind = Kind::Text, .parent = "tsDocumentos", .row = 11, .column = 1, .dataSource = "dsFuncionario", .field = "NOME_BANCO_FGTS", .width = 240},
         {.parent = "tsDocumentos", .row = 12, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_AGENCIA_FGTS", .caption = "Agência", .width = 70},
         {.parent = "tsDocumentos", .row = 12, .column = 1, .dataSource = "dsFuncionario", .field = "DIGITO_AGENCIA_FGTS", .caption = "Dígito", .width = 30},
         {.parent = "tsDocumentos", .row = 13, .column = 1, .dataSource = "dsFuncionario", .field = "CONTA_FGTS", .caption = "Conta", .width = 110, .charCase = ecUpperCase},
         {.parent = "tsDocumentos", .row = 13, .column = 1, .dataSource = "dsFuncionario", .field = "DIGITO_CONTA_FGTS", .caption = "Dígito", .width = 30},
         {.name = "imgFoto", .kind = Kind::Label, .parent = "tsDocumentos", .row = 0, .column = 2, .width = 150, .height = 180, .rowSpan = 8, .hint = "Duplo click para selecionar a foto"},

         {.name = "tsEmpresas", .kind = Kind::Page, .parent = "PageControl1", .caption = "Empresas Permitidas"}},
        GradeEmpresasPermitidas("tsEmpresas", 0),
        {{.name = "tsSubordinados", .kind = Kind::Page, .parent = "PageControl1", .caption = "Subordinados"},
         {.name = "dbgSubordinados", .kind = Kind::Grid, .parent = "tsSubordinados", .row = 0, .dataSource = "dsFuncSubordinado", .readOnly = ReadOnlyRule::Always},
         {.name = "btnAdicionaSubordinado", .kind = Kind::Button, .parent = "tsSubordinados", .row = 0, .column = 1, .caption = "&Adiciona", .stacked = true, .menuOf = "dbgSubordinados", .shortcut = "Ins"},
         {.name = "btnExcluiSubordinado", .kind = Kind::Button, .parent = "tsSubordinados", .row = 0, .column = 2, .caption = "&Exclui", .stacked = true, .menuOf = "dbgSubordinados", .shortcut = "Del"},

         {.name = "tsObjetosCusto", .kind = Kind::Page, .parent = "PageControl1", .caption = "Objetos de Custo"},
         {.name = "btnSelecionarTodos", .kind = Kind::Button, .parent = "tsObjetosCusto", .row = 0, .column = 0, .caption = "Selecionar Todos", .hint = "Selecionar Todos"},
         {.name = "btnDesmarcarTodos", .kind = Kind::Button, .parent = "tsObjetosCusto", .row = 0, .column = 1, .caption = "Desmarcar Todos", .hint = "Desmarcar Todos"},
         {.name = "btnInverterSelecao", .kind = Kind::Button, .parent = "tsObjetosCusto", .row = 0, .column = 2, .caption = "Inverter Seleção", .hint = "Inverter Seleção"},
         {.name = "dbgObjCusto", .kind = Kind::Grid, .parent = "tsObjetosCusto", .row = 1, .dataSource = "dsFuncObjCusto", .readOnly = ReadOnlyRule::Always, .hint = "Duplo click permite ou retira o objeto de custo"},

         {.name = "tsPermissoes", .kind = Kind::Page, .parent = "PageControl1", .caption = "Permissões"},
         {.name = "pcPermissoes", .kind = Kind::PageControl, .parent = "tsPermissoes", .row = 0},
         {.name = "tsPermVendas", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "Vendas", .grid = true},
         {.name = "tsPermFinanceiro", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "Financeiro", .grid = true},
         {.name = "tsPermEstoque", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "Estoque", .grid = true},
         {.name = "tsPermProducao", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "Produção", .grid = true},
         {.name = "tsPermPatrimonio", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "Patrimônio", .grid = true},
         {.name = "tsPermFolha", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "Folha Pagamento", .grid = true},
         {.name = "tsPermNfe", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "NFe", .grid = true},
         {.name = "tsPermCte", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "CTe", .grid = true},
         {.name = "tsPermMateriaPrima", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "Matéria-Prima", .grid = true},
         {.name = "tsPermOutros", .kind = Kind::Page, .parent = "pcPermissoes", .caption = "Outros", .grid = true},

         {.name = "tsFolhaPagamento", .kind = Kind::Page, .parent = "PageControl1", .caption = "Folha Pagamento"},
         {.name = "pcFolha", .kind = Kind::PageControl, .parent = "tsFolhaPagamento", .row = 0},
         {.name = "tsIdentificacao", .kind = Kind::Page, .parent = "pcFolha", .caption = "Identificação", .grid = true},
         {.name = "dbeTipoFolha", .parent = "tsIdentificacao", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "ID_TIPO_FOLHA", .caption = "Tipo Folha", .width = 60, .lookup = "btnTipoFolha"},
         {.name = "btnTipoFolha", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 0, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_TIPO_FOLHA", .width = 240},
         {.name = "dbeSindicato", .parent = "tsIdentificacao", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "ID_SINDICATO", .caption = "Sindicato", .width = 60, .lookup = "btnSindicato"},
         {.name = "btnSindicato", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 1, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "NOME_SINDICATO", .width = 240},
         {.name = "dbeTipoFuncionario", .parent = "tsIdentificacao", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "ID_TIPO_FUNCIONARIO", .caption = "Tipo", .width = 60, .lookup = "btnTipoFuncionario"},
         {.name = "btnTipoFuncionario", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 2, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_TIPO_FUNCIONARIO", .width = 240},
         {.name = "dbeCargo", .parent = "tsIdentificacao", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "ID_CARGO", .caption = "Cargo", .width = 60, .lookup = "btnCargo"},
         {.name = "btnCargo", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 3, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_CARGO", .width = 176},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "NUMERO_CBO", .width = 60},
         {.name = "dbeHorario", .parent = "tsIdentificacao", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "ID_HORARIO_TRABALHO", .caption = "Horário", .width = 60, .lookup = "btnHorario"},
         {.name = "btnHorario", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 4, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_HORARIO_TRABALHO", .width = 240},
         {.name = "dbeGrauInstrucao", .parent = "tsIdentificacao", .row = 5, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_GRAU_INSTRUCAO", .caption = "Grau Instrução", .width = 60, .lookup = "btnGrauInstrucao"},
         {.name = "btnGrauInstrucao", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 5, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 5, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_GRAU_INSTRUCAO", .width = 240},
         {.name = "dbeTipoPagamento", .parent = "tsIdentificacao", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "ID_TIPO_PAGAMENTO", .caption = "Tipo Pagamento", .width = 60, .lookup = "btnTipoPagamento"},
         {.name = "btnTipoPagamento", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 6, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_TIPO_PAGAMENTO", .width = 240},
         {.name = "dbeBanco", .parent = "tsIdentificacao", .row = 7, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_BANCO", .caption = "Banco", .width = 60, .lookup = "btnBanco"},
         {.name = "btnBanco", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 7, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 7, .column = 1, .dataSource = "dsFuncionario", .field = "NOME_BANCO", .width = 240},
         {.parent = "tsIdentificacao", .row = 8, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_AGENCIA", .caption = "Agência", .width = 70},
         {.parent = "tsIdentificacao", .row = 8, .column = 1, .dataSource = "dsFuncionario", .field = "DIGITO_AGENCIA", .caption = "Dígito", .width = 30},
         {.parent = "tsIdentificacao", .row = 9, .column = 1, .dataSource = "dsFuncionario", .field = "CONTA_BANCARIA", .caption = "Conta Corrente", .width = 110},
         {.parent = "tsIdentificacao", .row = 9, .column = 1, .dataSource = "dsFuncionario", .field = "DIGITO_CONTA_BANCARIA", .caption = "Dígito", .width = 30},
         {.kind = Kind::RadioGroup, .parent = "tsIdentificacao", .row = 10, .column = 0, .dataSource = "dsFuncionario", .field = "TIPO_CONTA", .caption = "Tipo Conta", .items = "Conta Corrente;Conta Poupança;Conta Salário", .values = "C;P;S", .columnSpan = 2},
         {.name = "dbeVinculo", .parent = "tsIdentificacao", .row = 0, .column = 3, .dataSource = "dsFuncionario", .field = "CODIGO_VINCULO_EMPREGATICIO", .caption = "Vínculo", .width = 60, .lookup = "btnVinculo"},
         {.name = "btnVinculo", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 0, .column = 3},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 0, .column = 3, .dataSource = "dsFuncionario", .field = "DESCRICAO_VINCULO_EMPREGATICIO", .width = 240},
         {.name = "dbeJornada", .parent = "tsIdentificacao", .row = 1, .column = 3, .dataSource = "dsFuncionario", .field = "ID_JORNADA_TRABALHO", .caption = "Jornada", .width = 60, .lookup = "btnJornada"},
         {.name = "btnJornada", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 1, .column = 3},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 1, .column = 3, .dataSource = "dsFuncionario", .field = "DESCRICAO_JORNADA_TRABALHO", .width = 240},
         {.name = "dbeFpas", .parent = "tsIdentificacao", .row = 2, .column = 3, .dataSource = "dsFuncionario", .field = "CODIGO_FPAS", .caption = "FPAS", .width = 60, .lookup = "btnFpas"},
         {.name = "btnFpas", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 2, .column = 3},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 2, .column = 3, .dataSource = "dsFuncionario", .field = "DESCRICAO_FPAS", .width = 240},
         {.kind = Kind::AmountEdit, .parent = "tsIdentificacao", .row = 3, .column = 3, .dataSource = "dsFuncionario", .field = "SALARIO", .caption = "Salário", .width = 110, .readOnly = ReadOnlyRule::Always},
         {.name = "dbePlanoSaude", .parent = "tsIdentificacao", .row = 4, .column = 3, .dataSource = "dsFuncionario", .field = "ID_PLANO_SAUDE", .caption = "Plano Saúde", .width = 60, .lookup = "btnPlanoSaude"},
         {.name = "btnPlanoSaude", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 4, .column = 3},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 4, .column = 3, .dataSource = "dsFuncionario", .field = "DESCRICAO_PLANO_SAUDE", .width = 240},
         {.name = "dbeOcorrenciaSefip", .parent = "tsIdentificacao", .row = 5, .column = 3, .dataSource = "dsFuncionario", .field = "CODIGO_OCORRENCIA_SEFIP", .caption = "Ocorrência SEFIP", .width = 60, .lookup = "btnOcorrenciaSefip"},
         {.name = "btnOcorrenciaSefip", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 5, .column = 3},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 5, .column = 3, .dataSource = "dsFuncionario", .field = "DESCRICAO_OCORRENCIA_SEFIP", .width = 240},
         {.name = "dbeCategoria", .parent = "tsIdentificacao", .row = 6, .column = 3, .dataSource = "dsFuncionario", .field = "ID_CATEGORIA_TRABALHADOR", .caption = "Categoria Trabalhador", .width = 60, .lookup = "btnCategoria"},
         {.name = "btnCategoria", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 6, .column = 3},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 6, .column = 3, .dataSource = "dsFuncionario", .field = "DESCRICAO_CATEGORIA", .width = 240},
         {.name = "dbeCodigoRe", .parent = "tsIdentificacao", .row = 7, .column = 3, .dataSource = "dsFuncionario", .field = "CODIGO_RE", .caption = "Número Registro", .width = 90},
         {.name = "dbeFuncaoFolha", .parent = "tsIdentificacao", .row = 8, .column = 3, .dataSource = "dsFuncionario", .field = "CODIGO_FUNCAO", .caption = "Função", .width = 60, .lookup = "btnFuncaoFolha"},
         {.name = "btnFuncaoFolha", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 8, .column = 3},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 8, .column = 3, .dataSource = "dsFuncionario", .field = "DESCRICAO_FUNCAO", .width = 240},
         {.kind = Kind::CheckBox, .parent = "tsIdentificacao", .row = 9, .column = 3, .dataSource = "dsFuncionario", .field = "ESTAGIARIO", .caption = "Estagiário", .values = "1;0"},

         {.name = "tsAdmissao", .kind = Kind::Page, .parent = "pcFolha", .caption = "Admissão"},
         {.name = "dbeCaged", .parent = "tsAdmissao", .row = 0, .dataSource = "dsFuncionario", .field = "ID_CAGED_ADMISSAO", .caption = "Caged", .width = 60, .lookup = "btnCaged"},
         {.name = "btnCaged", .kind = Kind::LookupButton, .parent = "tsAdmissao", .row = 0, .column = 1},
         {.kind = Kind::Text, .parent = "tsAdmissao", .row = 0, .column = 2, .dataSource = "dsFuncionario", .field = "DESCRICAO_CAGEDA", .width = 300},
         {.name = "dbeDataAdmissao", .kind = Kind::DateEdit, .parent = "tsAdmissao", .row = 1, .dataSource = "dsFuncionario", .field = "DATA_ADMISSAO", .caption = "Data Admissão", .width = 100},
         {.name = "gbContratoExperiencia", .kind = Kind::GroupBox, .parent = "tsAdmissao", .row = 2, .caption = "Contrato Experiência"},
         {.name = "cbPrimeiroPeriodo", .kind = Kind::DropDownList, .parent = "gbContratoExperiencia", .row = 0, .column = 0, .dataSource = "dsFuncionario", .field = "DIAS_PRIMEIRO_PERIODO", .caption = "Primeiro Período", .width = 70, .items = "30;45;60;90"},
         {.kind = Kind::Text, .parent = "gbContratoExperiencia", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_INICIO_EXPERIENCIA", .caption = "Início", .width = 90},
         {.kind = Kind::Text, .parent = "gbContratoExperiencia", .row = 0, .column = 2, .dataSource = "dsFuncionario", .field = "DATA_FINAL_EXPERIENCIA", .caption = "Final", .width = 90},
         {.name = "dbeProrrogacao", .parent = "gbContratoExperiencia", .row = 1, .column = 0, .dataSource = "dsFuncionario", .field = "DIAS_PRORROGACAO", .caption = "Prorrogação", .width = 70},
         {.kind = Kind::Text, .parent = "gbContratoExperiencia", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_INICIO_PRORROGACAO", .caption = "Início", .width = 90},
         {.kind = Kind::Text, .parent = "gbContratoExperiencia", .row = 1, .column = 2, .dataSource = "dsFuncionario", .field = "DATA_FINAL_PRORROGACAO", .caption = "Final", .width = 90},
         {.name = "dbeSalarioContratual", .kind = Kind::AmountEdit, .parent = "tsAdmissao", .row = 3, .dataSource = "dsFuncionario", .field = "SALARIO_CONTRATUAL", .caption = "Salário Contratual", .width = 110},
         {.kind = Kind::CheckBox, .parent = "tsAdmissao", .row = 4, .dataSource = "dsFuncionario", .field = "APRENDIZ", .caption = "Aprendiz", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsAdmissao", .row = 5, .dataSource = "dsFuncionario", .field = "CONTRIBUICAO_SINDICAL_ADMISSAO", .caption = "Contribuiu Sindical Ano Admissão", .values = "1;0"},
         {.name = "gbExameMedico", .kind = Kind::GroupBox, .parent = "tsAdmissao", .row = 6, .caption = "Exame Médico"},
         {.kind = Kind::RadioGroup, .parent = "gbExameMedico", .row = 0, .dataSource = "dsFuncionario", .field = "PERIODICIDADE_EXAME", .caption = "Periodicidade", .items = "6 meses;12 meses", .values = "6;12"},
         {.kind = Kind::DateEdit, .parent = "gbExameMedico", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_ULTIMO_EXAME", .caption = "Realizado em", .width = 100}},
        PaginaDependentes("pcFolha"),
        {{.name = "tsCalculo", .kind = Kind::Page, .parent = "pcFolha", .caption = "Cálculo", .grid = true},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 0, .column = 0, .dataSource = "dsFuncionario", .field = "POSSUI_ADICIONAL_PERICULOSIDAD", .caption = "Possui Adicional Periculosidade", .values = "1;0"},
         {.name = "cbInsalubridade", .kind = Kind::CheckBox, .parent = "tsCalculo", .row = 1, .column = 0, .dataSource = "dsFuncionario", .field = "POSSUI_ADICIONAL_INSALUBRIDADE", .caption = "Possui Adicional Insalubridade", .values = "1;0"},
         {.name = "dbePercentualInsalubridade", .parent = "tsCalculo", .row = 1, .column = 0, .dataSource = "dsFuncionario", .field = "PERCENTUAL_INSALUBRIDADE", .width = 60},
         {.name = "lblPercentualInsalubridade", .kind = Kind::Label, .parent = "tsCalculo", .row = 1, .column = 0, .caption = "%"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 2, .column = 0, .dataSource = "dsFuncionario", .field = "CONTRIBUI_PREVIDENCIA", .caption = "Contribui Previdência", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 3, .column = 0, .dataSource = "dsFuncionario", .field = "CONTRIBUI_MENSALIDADE", .caption = "Contribui Mensalidade Social", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 4, .column = 0, .dataSource = "dsFuncionario", .field = "UTILIZA_VALE_TRANSPORTE", .caption = "Utiliza Vale Transporte", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 5, .column = 0, .dataSource = "dsFuncionario", .field = "RECEBE_CESTA_BASICA", .caption = "Recebe Cesta Básica", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 6, .column = 0, .dataSource = "dsFuncionario", .field = "RECEBE_ADIANTAMENTO_SALARIAL", .caption = "Recebe Adiantamento Salarial", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "RECEBE_HORA_EXTRA", .caption = "Recebe Hora Extra", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "CARTAO_PONTO_AUTOMATICO", .caption = "Cartão Ponto Automático", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "CONTRIBUI_CONFEDERATIVA", .caption = "Contribui Confederativa", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "UTILIZA_VALE_REFEICAO", .caption = "Utiliza Vale Refeição", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "RECEBE_GRATIFICACAO_FUNCAO", .caption = "Recebe Gratificação Função", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsCalculo", .row = 5, .column = 1, .dataSource = "dsFuncionario", .field = "CONTRIBUI_SINDICAL", .caption = "Contribui Sindical", .values = "1;0"},

         {.name = "tsDemissao", .kind = Kind::Page, .parent = "pcFolha", .caption = "Demissão", .grid = true},
         {.kind = Kind::Text, .parent = "tsDemissao", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_DEMISSAO", .caption = "Data"},
         {.kind = Kind::Text, .parent = "tsDemissao", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "CAUSA_DEMISSAO", .caption = "Causa"},
         {.kind = Kind::Text, .parent = "tsDemissao", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_AVISO_PREVIO", .caption = "Data Aviso Prévio"},
         {.name = "btnReadmitir", .kind = Kind::Button, .parent = "tsDemissao", .row = 3, .column = 1, .caption = "Readmitir Funcionário"},
         {.kind = Kind::Label, .parent = "tsDemissao", .row = 4, .column = 0, .caption = "Registro Demissões"},
         {.name = "dbgRegistroDemissoes", .kind = Kind::Grid, .parent = "tsDemissao", .row = 5, .column = 0, .dataSource = "dsRegistroDemissoes", .readOnly = ReadOnlyRule::Always, .columnSpan = 2},
         {.name = "btnExibirDetalhes", .kind = Kind::Button, .parent = "tsDemissao", .row = 6, .column = 1, .caption = "Exibir Detalhes"},

         {.name = "tsArquivos", .kind = Kind::Page, .parent = "pcFolha", .caption = "Arquivos Digitais"},
         {.name = "dbgArquivos", .kind = Kind::Grid, .parent = "tsArquivos", .row = 0, .dataSource = "dsArquivo", .readOnly = ReadOnlyRule::Always},
         {.name = "btnAdicionaArquivo", .kind = Kind::Button, .parent = "tsArquivos", .row = 0, .column = 1, .caption = "Adiciona Arquivo", .stacked = true, .menuOf = "dbgArquivos"},
         {.name = "btnExcluiArquivo", .kind = Kind::Button, .parent = "tsArquivos", .row = 0, .column = 2, .caption = "Exclui Arquivo", .stacked = true, .menuOf = "dbgArquivos"},

         {.kind = Kind::Label, .parent = "tsFolhaPagamento", .row = 1, .caption = "Copiar os dados do Funcionário"},
         {.name = "edtFuncionario", .parent = "tsFolhaPagamento", .row = 2, .caption = "Funcionário", .width = 90, .lookup = "btnFuncionarioCopia"},
         {.name = "btnFuncionarioCopia", .kind = Kind::LookupButton, .parent = "tsFolhaPagamento", .row = 2, .column = 1},
         {.name = "btnCopiar", .kind = Kind::Button, .parent = "tsFolhaPagamento", .row = 2, .column = 2, .caption = "Executar"},

         {.name = "tsManutencao", .kind = Kind::Page, .parent = "PageControl1", .caption = "Manutenção Industrial"},
         {.kind = Kind::AmountEdit, .parent = "tsManutencao", .row = 0, .dataSource = "dsFuncionario", .field = "CUSTO_HORA_NORMAL", .caption = "Custo da Hora Normal", .width = 110},
         {.kind = Kind::AmountEdit, .parent = "tsManutencao", .row = 1, .dataSource = "dsFuncionario", .field = "CUSTO_HORA_EXTRA", .caption = "Custo da Hora Extra", .width = 110},
         {.kind = Kind::AmountEdit, .parent = "tsManutencao", .row = 2, .dataSource = "dsFuncionario", .field = "CUSTO_HORA_TERCEIRO", .caption = "Custo da Hora Terceiro", .width = 110}}}),
    .columns = forms::Parts<forms::ColumnDeclaration>({
        ColunasEmpresasPermitidas(),
        {{.grid = "dbgSubordinados", .field = "CODIGO_SUBORDINADO", .caption = "Código", .width = 70},
         {.grid = "dbgSubordinados", .field = "NOME", .caption = "Nome", .width = 300},
         {.grid = "dbgSubordinados", .field = "USERNAME", .caption = "\"User name\"", .width = 120},
         {.grid = "dbgObjCusto", .field = "PERMITIDO", .caption = "Permitido", .width = 70, .checkValues = "1;0"},
         {.grid = "dbgObjCusto", .field = "CODIGO_OBJETO_CUSTO", .caption = "Código", .width = 70},
         {.grid = "dbgObjCusto", .field = "CLASSIFICACAO", .caption = "Classificação", .width = 110},
         {.grid = "dbgObjCusto", .field = "DESCRICAO", .caption = "Descrição", .width = 360}},
        ColunasDependentes(300),
        {{.grid = "dbgRegistroDemissoes", .field = "CODIGO_RE", .caption = "Número Registro", .width = 110},
         {.grid = "dbgRegistroDemissoes", .field = "DATA_ADMISSAO", .caption = "Data Admissão", .width = 100, .format = "dd/mm/yyyy"},
         {.grid = "dbgRegistroDemissoes", .field = "DATA_DEMISSAO", .caption = "Data Demissão", .width = 100, .format = "dd/mm/yyyy"},
         {.grid = "dbgArquivos", .field = "DESCRICAO", .caption = "Descrição", .width = 300},
         {.grid = "dbgArquivos", .field = "TAMANHO", .caption = "Tamanho", .width = 110}}}),
    .handlers = forms::Parts<forms::HandlerDeclaration>({
        {{.control = "qryFuncionario", .event = Event::OnNewRecord, .handler = "qryFuncionarioNewRecord"},
         {.control = "qryFuncionario", .event = Event::BeforePost, .handler = "qryFuncionarioBeforePost"},
         {.control = "dbePis", .event = Event::Exit, .handler = "dbePisExit"},
         {.control = "dbeProrrogacao", .event = Event::Exit, .handler = "dbeProrrogacaoExit"},
         {.control = "btnReferencia", .event = Event::Click, .handler = "btnReferenciaClick"}},
        EventosEmpresasPermitidas(),
        {{.control = "btnAdicionaSubordinado", .event = Event::Click, .handler = "btnAdicionaSubordinadoClick"},
         {.control = "btnExcluiSubordinado", .event = Event::Click, .handler = "btnExcluiSubordinadoClick"},
         {.control = "dbgObjCusto", .event = Event::DblClick, .handler = "dbgObjCustoDblClick"},
         {.control = "btnSelecionarTodos", .event = Event::Click, .handler = "btnSelecionarTodosClick"},
         {.control = "btnDesmarcarTodos", .event = Event::Click, .handler = "btnDesmarcarTodosClick"},
         {.control = "btnInverterSelecao", .event = Event::Click, .handler = "btnInverterSelecaoClick"}},
        EventosDependentes(),
        {{.control = "btnExibirDetalhes", .event = Event::Click, .handler = "btnExibirDetalhesClick"},
         {.control = "btnReadmitir", .event = Event::Click, .handler = "btnReadmitirClick"},
         {.control = "btnCopiar", .event = Event::Click, .handler = "btnCopiarClick"},
         {.control = "btnAdicionaArquivo", .event = Event::Click, .handler = "btnAdicionaArquivoClick"},
         {.control = "btnExcluiArquivo", .event = Event::Click, .handler = "btnExcluiArquivoClick"},
         {.control = "dbgArquivos", .event = Event::DblClick, .handler = "dbgArquivosCellClick"}}}),
    .satellites = forms::Parts<forms::SatelliteDeclaration>({
        SatelitesFuncionario(),
        {{.dataset = "qryFuncSubordinado", .confirmDelete = "Deseja excluir esta linha (%1)?", .confirmField = "NOME"}}}),
    };
    return d;
}
// clang-format on

// The boxes and modes of the rights table, each on its page: two columns
// of boxes, the modes below them.
const forms::FormDeclaration& declaracaoPermissoes()
{
    // Must have the same order as PaginasPermissao(), because an index found in that list is used
    // in this one. Static like the declaration below, so the c_str() pointers handed to it stay
    // valid for as long as it is used; being declared first, it is also destroyed later.
    static const std::vector<std::string> nomesPaginas = {
        "tsPermVendas", "tsPermFinanceiro", "tsPermEstoque", "tsPermProducao",     "tsPermPatrimonio",
        "tsPermFolha",  "tsPermNfe",        "tsPermCte",     "tsPermMateriaPrima", "tsPermOutros"};
    // The lambda is called at once and its result kept, so the tables are gone through on the
    // first call and not again.
    static const forms::FormDeclaration d = [] {
        forms::FormDeclaration p;
        const QStringList paginas = PaginasPermissao();
        // One counter for each page. It first counts the boxes put there and is then turned into
        // the next free row for the modes, so the loops below cannot change places.
        std::vector<int> linhas(std::size_t(paginas.size()), 0);
        // Gives the position of a page by its name. Every page named in the tables must be in
        // PaginasPermissao(), because a name not found gives -1, which is no index into linhas or
        // nomesPaginas.
        auto pagina = [&](const char* nome) { return std::size_t(paginas.indexOf(QString::fromUtf8(nome))); };
        for (const PermissaoFuncionario& f : PermissoesFuncionario()) {
            const std::size_t i = pagina(f.pagina);
            const int n = linhas[i]++;
            // Two boxes share a row, filled from left to right: box 0 goes to row 0, column 0, box
            // 1 to row 0, column 1, box 2 to row 1, column 0, and box 5 to row 2, column 1.
            // Changing the order of the table therefore moves the boxes on the screen.
            p.controls.push_back({.kind = Kind::CheckBox,
                                  .parent = nomesPaginas[i].c_str(),
                                  .row = n / 2,
                                  .column = n % 2,
                                  .dataSource = "dsFuncionario",
                                  .field = f.coluna,
                                  .caption = f.legenda,
                                  .values = f.valores});
        }
        // This box has no data source or field, so it is tied to no column of the employee record.
        // It takes the next place after the boxes of its page and is counted too, so it has to be
        // added before the counts become rows; otherwise the first mode of the page could land on
        // it.
        const std::size_t outros = pagina("Outros");
        const int n = linhas[outros]++;
        p.controls.push_back({.kind = Kind::CheckBox,
                              .parent = nomesPaginas[outros].c_str(),
                              .row = n / 2,
                              .column = n % 2,
                              .caption = "Pagamento Orçamento"});
        // Turns the number of boxes into the number of rows they fill, rounded up. Seven boxes
        // give (7 + 1) / 2 = 4, rows 0 to 3, so the first mode goes to row 4; six give 3, and a
        // page without boxes stays at 0.
        for (std::size_t i = 0; i < linhas.size(); ++i)
            linhas[i] = (linhas[i] + 1) / 2;
        for (const ModoPermissao& m : ModosPermissao()) {
            const std::size_t i = pagina(m.pagina);
            // A mode takes a whole row across both columns, and the counter moves on by one for
            // each. Items and values are lists in the same order: the caption chosen at one
            // position stores the value at that position.
            p.controls.push_back({.kind = Kind::RadioGroup,
                                  .parent = nomesPaginas[i].c_str(),
                                  .row = linhas[i]++,
                                  .column = 0,
                                  .dataSource = "dsFuncionario",
                                  .field = m.coluna,
                                  .caption = m.legenda,
                                  .items = m.itens,
                                  .values = m.valores,
                                  .columnSpan = 2});
        }
        return p;
    }();
    return d;
}

// Captions for the APROVACAO_PEDIDO mode, chosen by AtualizaParametros. Both lists need the same
// number of entries in matching places, because only the captions are swapped and the stored
// values stay: the third value reads "Comercial" in one company and "2º Aprovação" in another.
const char* const kItensAprovacaoPadrao = "Não;Financeiro;Comercial;Ambas";
const char* const kItensAprovacaoAgricola = "Não;1º Aprovação;2º Aprovação;3º Aprovação";

}  // namespace

// The order of the steps is part of the contract. The first build sets the page pointers that the
// second one uses; the formats, the calculated field and the record's registration come before
// AbreQuery opens anything; and the starting page is chosen before the tab signals are connected.
// A step that needs data belongs after AbreQuery.
TF_Entidade2_Funcionario::TF_Entidade2_Funcionario(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Funcionario, "F_Entidade2_Funcionario", QStringLiteral("Funcionário"), parent,
                         {.tela = 4375, .avisaErroGravacao = true})
{
    F_Entidade2_Funcionario = this;
    // The second argument of Build brings in further members: qryFuncionario, dsFuncionario and
    // imgFoto, for example, are declared above and used below but are not in this list. A control
    // added to the declaration that the code wants to reach needs an entry in one of the two.
    forms::FormBuilder(declaracao())
        .Build(*this,
               {ZELVA_MEMBER(qryFuncSubordinado),
                ZELVA_MEMBER(usqlFuncSubordinado),
                ZELVA_MEMBER(dsFuncSubordinado),
                ZELVA_MEMBER(qryFuncObjCusto),
                ZELVA_MEMBER(dsFuncObjCusto),
                ZELVA_MEMBER(Q_RegistroDemissoes),
                ZELVA_MEMBER(dsRegistroDemissoes),
                ZELVA_MEMBER(qryParametroFolha),
                ZELVA_MEMBER(PageControl1),
                ZELVA_MEMBER(tsGeral),
                ZELVA_MEMBER(tsEmpresas),
                ZELVA_MEMBER(tsSubordinados),
                ZELVA_MEMBER(tsObjetosCusto),
                ZELVA_MEMBER(tsPermissoes),
                ZELVA_MEMBER(tsFolhaPagamento),
                ZELVA_MEMBER(tsManutencao),
                ZELVA_MEMBER(dbeObjetoCusto),
                ZELVA_MEMBER(btnObjetoCusto),
                ZELVA_MEMBER(dbeUsername),
                ZELVA_MEMBER(btnUsername),
                ZELVA_MEMBER(dbeConta),
                ZELVA_MEMBER(btnConta),
                ZELVA_MEMBER(rgSituacao),
                ZELVA_MEMBER(dbgSubordinados),
                ZELVA_MEMBER(btnAdicionaSubordinado),
                ZELVA_MEMBER(btnExcluiSubordinado),
                ZELVA_MEMBER(dbgObjCusto),
                ZELVA_MEMBER(btnSelecionarTodos),
                ZELVA_MEMBER(btnDesmarcarTodos),
                ZELVA_MEMBER(btnInverterSelecao),
                ZELVA_MEMBER(pcPermissoes),
                ZELVA_MEMBER(tsPermVendas),
                ZELVA_MEMBER(tsPermFinanceiro),
                ZELVA_MEMBER(tsPermEstoque),
                ZELVA_MEMBER(tsPermProducao),
                ZELVA_MEMBER(tsPermPatrimonio),
                ZELVA_MEMBER(tsPermFolha),
                ZELVA_MEMBER(tsPermNfe),
                ZELVA_MEMBER(tsPermCte),
                ZELVA_MEMBER(tsPermMateriaPrima),
                ZELVA_MEMBER(tsPermOutros),
                ZELVA_MEMBER(pcFolha),
                ZELVA_MEMBER(tsAdmissao),
                ZELVA_MEMBER(tsCalculo),
                ZELVA_MEMBER(tsDemissao),
                ZELVA_MEMBER(tsArquivos),
                ZELVA_MEMBER(dbeCodigoRe),
                ZELVA_MEMBER(dbeFpas),
                ZELVA_MEMBER(btnFpas),
                ZELVA_MEMBER(dbeSalarioContratual),
                ZELVA_MEMBER(cbInsalubridade),
                ZELVA_MEMBER(dbePercentualInsalubridade),
                ZELVA_MEMBER(lblPercentualInsalubridade),
                ZELVA_MEMBER(dbeTipoFolha),
                ZELVA_MEMBER(btnTipoFolha),
                ZELVA_MEMBER(dbeSindicato),
                ZELVA_MEMBER(btnSindicato),
                ZELVA_MEMBER(dbeTipoFuncionario),
                ZELVA_MEMBER(btnTipoFuncionario),
                ZELVA_MEMBER(dbeCargo),
                ZELVA_MEMBER(btnCargo),
                ZELVA_MEMBER(dbeHorario),
                ZELVA_MEMBER(btnHorario),
                ZELVA_MEMBER(dbeJornada),
                ZELVA_MEMBER(btnJornada),
                ZELVA_MEMBER(dbePlanoSaude),
                ZELVA_MEMBER(btnPlanoSaude),
                ZELVA_MEMBER(dbeOcorrenciaSefip),
                ZELVA_MEMBER(btnOcorrenciaSefip),
                ZELVA_MEMBER(dbeFuncaoFolha),
                ZELVA_MEMBER(btnFuncaoFolha),
                ZELVA_MEMBER(dbeCaged),
                ZELVA_MEMBER(btnCaged),
                ZELVA_MEMBER(dbeDataAdmissao),
                ZELVA_MEMBER(gbContratoExperiencia),
                ZELVA_MEMBER(gbExameMedico),
                ZELVA_MEMBER(cbPrimeiroPeriodo),
                ZELVA_MEMBER(dbeProrrogacao),
                ZELVA_MEMBER(dbgRegistroDemissoes),
                ZELVA_MEMBER(btnExibirDetalhes),
                ZELVA_MEMBER(btnReadmitir),
                ZELVA_MEMBER(edtFuncionario),
                ZELVA_MEMBER(btnFuncionarioCopia),
                ZELVA_MEMBER(btnCopiar),
                ZELVA_MEMBER(dbgArquivos),
                ZELVA_MEMBER(btnAdicionaArquivo),
                ZELVA_MEMBER(btnExcluiArquivo),
                ZELVA_MEMBER(dbeProrrogacaoExit),
                ZELVA_MEMBER(btnAdicionaSubordinadoClick),
                ZELVA_MEMBER(btnExcluiSubordinadoClick),
                ZELVA_MEMBER(dbgObjCustoDblClick),
                ZELVA_MEMBER(btnSelecionarTodosClick),
                ZELVA_MEMBER(btnDesmarcarTodosClick),
                ZELVA_MEMBER(btnInverterSelecaoClick),
                ZELVA_MEMBER(btnExibirDetalhesClick),
                ZELVA_MEMBER(btnReadmitirClick),
                ZELVA_MEMBER(btnCopiarClick),
                ZELVA_MEMBER(btnAdicionaArquivoClick),
                ZELVA_MEMBER(btnExcluiArquivoClick),
                ZELVA_MEMBER(dbgArquivosCellClick)},
               funcionario::Partes(*this));
    // A second build on the same form. Its controls name pages and a data source that its own
    // declaration does not contain, so these are handed over under their names, which is possible
    // only after the first build has set the pointers. It asks for no members: the generated boxes
    // and modes are found later by their column, through caixa and modo.
    forms::FormBuilder(declaracaoPermissoes())
        .Outside("dsFuncionario", dsFuncionario)
        .Into("tsPermVendas", *tsPermVendas)
        .Into("tsPermFinanceiro", *tsPermFinanceiro)
        .Into("tsPermEstoque", *tsPermEstoque)
        .Into("tsPermProducao", *tsPermProducao)
        .Into("tsPermPatrimonio", *tsPermPatrimonio)
        .Into("tsPermFolha", *tsPermFolha)
        .Into("tsPermNfe", *tsPermNfe)
        .Into("tsPermCte", *tsPermCte)
        .Into("tsPermMateriaPrima", *tsPermMateriaPrima)
        .Into("tsPermOutros", *tsPermOutros)
        .Build(*this, {});
    // The cast relies on the form's layout being a vertical box. The large factor gives the spare
    // height to the pages when the window grows.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(PageControl1, 100);
    // Created in code beside the exit button instead of in the declaration, and hidden at once by
    // mostraRetorno(false) below, since the form starts on the active record and there is nothing
    // to go back to.
    B_Retornar = criaBotao(ToolBar1, "B_Retornar", QStringLiteral("&Retornar ao funcionário principal"),
                           QStringLiteral("Volta ao registro ativo do funcionário"), QSize(210, 26), B_Sair);
    ConnectHandler(B_Retornar, &QToolButton::clicked, this, [this] { B_RetornarClick(); });
    mostraRetorno(false);
    setDesignSize(QSize(860, 600));

    // In this format the comma asks for thousands grouping and .00 for two decimals, so 1234.5
    // appears with its thousands set apart and 50 after the decimal mark, and zero still shows a
    // digit before it. The format belongs to the field, so every control bound to the column shows
    // it alike.
    for (const char* campo :
         {"SALARIO", "SALARIO_CONTRATUAL", "CUSTO_HORA_NORMAL", "CUSTO_HORA_EXTRA", "CUSTO_HORA_TERCEIRO"})
        qryFuncionario.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",#0.00"));
    qryFuncionario.SetDisplayFormat(QStringLiteral("PERCENTUAL_INSALUBRIDADE"), QStringLiteral(",0.00"));
    // TAMANHO is not in the SELECT; it is a calculated text made from BYTES, which the query gets
    // with LENGTH(ARQUIVO), so the grid can show a size without fetching the contents of the
    // files. The field is added here, before AbreQuery opens the query.
    Q_Arquivo.AddCalculatedField(QStringLiteral("TAMANHO"), TFieldType::String, 20);
    Q_Arquivo.OnCalcFields = [](TQuery& q) {
        // Runs for each row as it is read. The size is taken as a large integer because a number
        // of bytes can go past 2,147,483,647, the most a 32-bit integer holds.
        q.FieldByName(QStringLiteral("TAMANHO"))
            .SetAsString(TamanhoArquivo(q.FieldByName(QStringLiteral("BYTES")).AsLargeInt()));
    };
    // The photo and the signature are shown in plain labels; the frame keeps their place visible
    // while there is no picture.
    imgFoto->setFrameShape(QFrame::StyledPanel);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgAssinatura->setFrameShape(QFrame::StyledPanel);
    imgAssinatura->setAlignment(Qt::AlignCenter);
    // A label has no double-click signal, so the form watches the events of the two labels itself.
    // Without these filters, the double click promised in their hints would reach nothing.
    imgFoto->installEventFilter(this);
    imgAssinatura->installEventFilter(this);

    // Settings are read once, when the form is constructed, so a change to them is seen by the
    // next form. A missing or non-numeric value converts to 0, which counts as not using the
    // payroll, and FormShow then hides its page.
    m_usaFolha = PegaConfiguracao(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO")).toInt() == 1;
    // This setting and the next are kept as text; one that is not set gives an empty string.
    m_regraCodigoRe = PegaConfiguracao(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString();
    m_funcaoMotorista = PegaConfiguracao(QStringLiteral("CODIGO_FUNCAO_MOTORISTA")).toString();
    // Rights may be granted by whoever has the role ZELVA_ADMIN, or by the user ZELVA whatever the
    // case of the name. The user is asked for only when the role is missing. FormShow uses the
    // answer to show or hide the permissions page.
    m_administraPermissoes = VerificaRoleUsuario(QStringLiteral("ZELVA_ADMIN")) || PegaUsuario().toUpper() == u"ZELVA";
    // The columns from ColunasDependentes must include CPF, because the result of the search is
    // used directly. Taking the mask from the dependant's dialog keeps the number looking the same
    // in the grid and there.
    dbgDependentes->Columns.FindByField(QStringLiteral("CPF"))->EditMask =
        TF_Entidade2_Funcionario_Dependente::MascaraCpf();
    ligaPesquisas();
    ligaPermissoes();
    // Any move or change in one of these lists works out the delete buttons again. The cost
    // objects are left out because their page has no delete button: rows there are marked and
    // unmarked, not removed.
    for (TDataSource* lista : {&dsFuncEmpresa, &dsFuncSubordinado, &dsFuncDependente, &dsArquivo})
        lista->OnDataChange = [this](TDataSource&, TField*) { habilitaExclusoes(); };
    // Tells the base class which dataset and source hold the record, before AbreQuery below reads
    // it.
    defineRegistro(qryFuncionario, dsFuncionario);
    // Chosen before the connection on the next line, so this first choice does not run
    // PageControl1Change while no dataset is open.
    PageControl1->setCurrentWidget(tsGeral);
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // Changing a page inside the payroll page refreshes it in the same way as entering that page
    // from outside does in PageControl1Change.
    ConnectHandler(pcFolha, &QTabWidget::currentChanged, this, [this] { atualizaFolhaPagamento(); });
    // Uses clicked, which Qt emits for the user's own clicks, and not toggled, which would also
    // fire when the box is set from the record.
    ConnectHandler(cbInsalubridade, &QCheckBox::clicked, this, [this] { mostraInsalubridade(); });
    // The entity is all that is known here, so company and register number go in as 0. The signals
    // and data events connected above are already live, so the delete buttons follow the lists as
    // they open.
    AbreQuery(0, 0, idEntidade());
    // A click of "&Grava" on an entity without the role writes its first
    // record, as the other roles' forms do.
    if (qryFuncionario.IsEmpty())
        qryFuncionario.Insert();
}

TF_Entidade2_Funcionario::~TF_Entidade2_Funcionario()
{
    // A newer form may have taken over the pointer in the meantime; clearing it without the test
    // would make that form unreachable through it.
    if (F_Entidade2_Funcionario == this)
        F_Entidade2_Funcionario = nullptr;
}

// Finds a check box by the column it is bound to, since the permission boxes are generated and
// have no member of their own. The search goes through all levels of children, so boxes on hidden
// pages are found too. The name must match in upper and lower case. Gives the first match, or
// nullptr when no box has the column, so the result has to be tested.
TDBCheckBox* TF_Entidade2_Funcionario::caixa(const char* coluna) const
{
    for (TDBCheckBox* c : findChildren<TDBCheckBox*>())
        if (c->DataField() == QLatin1String(coluna))
            return c;
    return nullptr;
}

// The same search for radio groups. It is not limited to the permission modes: SITUACAO on the
// first page is a radio group and would be found as well.
TDBRadioGroup* TF_Entidade2_Funcionario::modo(const char* coluna) const
{
    for (TDBRadioGroup* g : findChildren<TDBRadioGroup*>())
        if (g->DataField() == QLatin1String(coluna))
            return g;
    return nullptr;
}

void TF_Entidade2_Funcionario::mostraRetorno(bool anterior)
{
    // The flag and the button change together, so the return button is offered exactly while an
    // earlier record is on screen. AtualizaParametros reads the flag to keep readmission off, and
    // FormClose reads it to drop changes instead of saving them.
    m_vendoAnterior = anterior;
    mostraBotao(B_Retornar, anterior);
}

// Reads the record first and the lists afterwards, because most of these take their key from it.
// Calling it again for another record of the same entity replaces the contents of the whole form;
// the state of the controls is left to FormShow and AtualizaParametros.
void TF_Entidade2_Funcionario::AbreQuery(double codigoEmpresa, double codigoRe, double id)
{
    abreFuncionario(codigoEmpresa, codigoRe, id);
    // Keeps the company as it was read, before the user can change the field. Without a record the
    // value is an invalid QVariant, not 0 or an empty text.
    m_empresaLida = qryFuncionario.IsEmpty() ? QVariant() : campo("CODIGO_EMPRESA").Value();
    // Name and user name come from the subordinate's own employee row, joined by
    // CODIGO_SUBORDINADO. The dataset declares a delete statement but no insert, so a new link
    // cannot be written by posting a row here.
    ReabreQuery(qryFuncSubordinado, {{QStringLiteral("CODIGO_FUNCIONARIO"), CodigoFuncionario()}});
    reabreObjetosCusto();
    // A null date cannot be bound as it is: in SQL, DATA_DEMISSAO <> NULL is not true for any row,
    // and the list would come back empty. With 0.0 in its place no dismissal is left out. With a
    // real date, the dismissal on screen is: of two, on 10/03/2015 and 05/05/2020, a record
    // dismissed in 2020 lists just the one of 2015.
    const QVariant demissao = qryFuncionario.IsEmpty() || campo("DATA_DEMISSAO").IsNull()
                                  ? QVariant(0.0)
                                  : QVariant(campo("DATA_DEMISSAO").AsFloat());
    // Searched by entity and not by employee, so it gathers the dismissals of all the entity's
    // records of this type, the newest first.
    ReabreQuery(Q_RegistroDemissoes,
                {{QStringLiteral("ID_ENTIDADE"), id}, {QStringLiteral("DATA_DEMISSAO"), demissao}});
    // The files are looked up with the entity's code, not with CodigoFuncionario(), so the list
    // stays the same whichever record of the entity is opened.
    ReabreQuery(Q_Arquivo, {{QStringLiteral("ID_FUNCIONARIO"),
                             Detalhe.qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat()}});
    // Comes last, when the record it belongs to has been read. PageControl1Change calls it again
    // when the documents page is entered.
    CarregaFoto();
}

void TF_Entidade2_Funcionario::reabreObjetosCusto()
{
    // Lists every active cost object, not just the permitted ones: PERMITIDO is 0 when the
    // employee has no row for it and 1 for one or more, which the grid shows as a check box. The
    // description is indented by four blanks for each level, so a text of 5 characters at level 2
    // is padded to 5 + 4 * 2 = 13, then cut at 120. Call it again after the permissions have
    // changed, since the marks are computed by the query.
    ReabreQuery(qryFuncObjCusto, {{QStringLiteral("CODIGO_FUNCIONARIO"), CodigoFuncionario()}});
}

// Brings what depends on the record in line with it: the payroll parameters, the window title, the
// approval captions and the read-only state. It looks at the dataset's state, so FormShow calls it
// after the record has been put in insert or edit mode.
void TF_Entidade2_Funcionario::AtualizaParametros()
{
    PageControl1->setCurrentIndex(0);
    // A new record may have no company yet; the parameters are then those of the company given by
    // PegaEmpresa(), so the query has a usable key in either case.
    const QVariant empresa = qryFuncionario.IsEmpty() || campo("CODIGO_EMPRESA").IsNull()
                                 ? QVariant(PegaEmpresa())
                                 : campo("CODIGO_EMPRESA").Value();
    ReabreQuery(qryParametroFolha, {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    auto& entidade = Detalhe.qryEntidade;
    // While inserting, the title takes code and name from the entity, because the employee record
    // has none of its own to show yet. For entity 9001 it reads "Funcionário: 9001 - " and the
    // name; afterwards the number is the employee's code, which need not be the same.
    if (qryFuncionario.State() == dsInsert)
        setWindowTitle(QStringLiteral("Funcionário: ")
                       + entidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() + QStringLiteral(" - ")
                       + entidade.FieldByName(QStringLiteral("NOME")).AsString());
    else
        setWindowTitle(QStringLiteral("Funcionário: ") + campo("CODIGO_FUNCIONARIO").AsString() + QStringLiteral(" - ")
                       + campo("NOME").AsString());
    // The group is looked up by column, and nothing happens if it is not there. The agricultural
    // captions are used for "AGRI" alone; any other answer, an empty one included, gets the
    // standard list.
    if (TDBRadioGroup* aprovacao = modo("APROVACAO_PEDIDO"))
        aprovacao->SetItems((PegaRamoAtividadeEmpresa(PegaEmpresa()) == u"AGRI"
                                 ? QString::fromUtf8(kItensAprovacaoAgricola)
                                 : QString::fromUtf8(kItensAprovacaoPadrao))
                                .split(u';'));
    // Dismissal is told by the date alone; the SITUACAO field is not looked at.
    const bool demitido = !qryFuncionario.IsEmpty() && !campo("DATA_DEMISSAO").IsNull();
    // Runs before the lines below because it switches whole groups of controls at once; the
    // special cases that follow must have the last word.
    AtualizaComponente(!demitido);
    // Readmission is offered for the dismissed record the form is on, but not while an earlier one
    // is being viewed.
    btnReadmitir->setEnabled(demitido && !m_vendoAnterior);
    // A dismissed record leaves little else to do in the form, so the exit button is switched on
    // whatever state it was in.
    if (demitido)
        B_Sair->setEnabled(true);
    // Three conditions have to hold together: the employee is not dismissed, emEdicao() is true
    // and the form may be edited at all.
    B_Grava->setEnabled(!demitido && emEdicao() && Editavel());
}

void TF_Entidade2_Funcionario::AtualizaComponente(bool ativa)
{
    // Reaches the data side of a control with a cast from QWidget, so any kind of control is
    // covered, including the generated permission boxes. Only those bound to dsFuncionario are
    // touched; the grids work on the sources of the lists and keep the rule given in their
    // declaration.
    for (QWidget* w : findChildren<QWidget*>()) {
        auto* controle = dynamic_cast<TDataControl*>(w);
        if (!controle || controle->DataSource() != &dsFuncionario)
            continue;
        controle->SetReadOnly(!ativa);
        // Line edits also go through HabilitaEdicaoControle, with 1 to allow typing and 0 to
        // refuse it, the same values FormShow uses for the company.
        if (qobject_cast<QLineEdit*>(w))
            HabilitaEdicaoControle(w, ativa ? 1 : 0);
    }
    // Takes in every lookup button of the form, the company's among them. That is why FormShow has
    // to set btnEmpresa again after this has run.
    for (LookupButton* b : findChildren<LookupButton*>())
        b->setEnabled(ativa);
    // Depends on there being earlier dismissals to show and not on ativa, so the details can be
    // opened for a dismissed employee as well. Active() is tested first, as a query not yet opened
    // has no rows to ask about.
    btnExibirDetalhes->setEnabled(Q_RegistroDemissoes.Active() && !Q_RegistroDemissoes.IsEmpty());
    // These buttons change data, so they follow ativa. The delete buttons come on here even when
    // their lists are empty; FormShow narrows them afterwards with habilitaExclusoes. btnReadmitir
    // is not in the list, since it is wanted in just the opposite case.
    for (QPushButton* b :
         {btnAdicionaEmpresa, btnExcluiEmpresa, btnAdicionaSubordinado, btnExcluiSubordinado, btnSelecionarTodos,
          btnDesmarcarTodos, btnInverterSelecao, btnAdicionaDependente, btnModificaDependente, btnExcluiDependente,
          btnAdicionaArquivo, btnExcluiArquivo, btnReferencia, btnCopiar})
        b->setEnabled(ativa);
}

// Puts the dataset in its state first, then lets the base class show the form, then applies the
// broad switching of AtualizaParametros, and last the exceptions to it. Each step may overwrite
// the one before, so a new rule for a single control belongs after AtualizaParametros.
void TF_Entidade2_Funcionario::FormShow()
{
    // The page stays in the form, disabled and out of sight. It cannot simply be left out, because
    // the second build needs it as a parent, and caixa and modo can still find any control placed
    // in it.
    tsPermFolha->setEnabled(false);
    pcPermissoes->setTabVisible(pcPermissoes->indexOf(tsPermFolha), false);
    // Only who may grant rights sees them; the save guards them as well.
    PageControl1->setTabVisible(PageControl1->indexOf(tsPermissoes), m_administraPermissoes);
    // The page can be used only where the payroll setting read in the constructor is 1.
    PageControl1->setTabVisible(PageControl1->indexOf(tsFolhaPagamento), m_usaFolha);
    PageControl1->setCurrentIndex(0);
    // Showing the form starts again from the active record, so the flag is cleared before
    // AtualizaParametros reads it.
    mostraRetorno(false);
    // Repeated from the constructor, because a form shown again after its insert was cancelled may
    // have no row; without one the controls would have nothing to write into.
    if (qryFuncionario.IsEmpty())
        qryFuncionario.Insert();
    const bool novo = qryFuncionario.State() == dsInsert;
    const bool demitido = !novo && !campo("DATA_DEMISSAO").IsNull();
    // An existing record goes straight into editing, so the user can type at once. A dismissed
    // employee or a form that may not be edited stays in browse, and with that the save button
    // stays off.
    if (!novo && !demitido && Editavel())
        qryFuncionario.Edit();
    // Called once the dataset has its state and before the rules of this form, so that what
    // follows overrides what the base class sets.
    TF_Entidade2_Papel::FormShow();
    // This grid is declared read-only, but a double click on it still permits or withdraws a cost
    // object. Disabling the grid is what stops that when the form may not be edited.
    if (Editavel())
        dbgObjCusto->setEnabled(true);
    else
        dbgObjCusto->setEnabled(false);
    AtualizaParametros();
    // The company can be chosen only while the record is new. This has to follow
    // AtualizaParametros, which has just opened the edit and its button together with the others.
    HabilitaEdicaoControle(dbeEmpresa, novo ? 1 : 0);
    btnEmpresa->setEnabled(novo);
    // Comes after the general switching, which would otherwise open again the permission controls
    // that these rules close.
    aplicaRegrasPermissao();
    // The caption of this box depends on the company's export layout. NVL turns an empty layout
    // into 0, so a null result means that the company has no row in the parameters, and the
    // caption from the permission table is then kept.
    if (QCheckBox* romaneio = caixa("PERMITE_ALTERAR_ROM_INTEGRADO")) {
        const QVariant layout =
            PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ NVL(LAYOUT_EXPORTACAO_DADOS, 0)"
                                             " FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                              {{QStringLiteral("EMPRESA"), PegaEmpresa()}});
        if (!layout.isNull())
            romaneio->setText(LegendaRomaneioIntegrado(layout.toInt()));
    }
    // Runs after the broad enabling, so a list with nothing in it does not keep its delete button
    // on.
    habilitaExclusoes();
    // isVisibleTo asks whether the edit would be seen once the form is shown, and so gives the
    // right answer even if the window is not on the screen yet; isVisible would then be false.
    if (novo && dbeEmpresa->isVisibleTo(this))
        dbeEmpresa->setFocus();
}

// Refreshes the page being entered; the pages not named here need nothing. It runs for changes
// made by code too, such as a return to the first page, so it must stay harmless when called
// without a click.
void TF_Entidade2_Funcionario::PageControl1Change()
{
    // Pages are compared by pointer and not by index, so adding, moving or hiding one does not
    // upset the cases.
    QWidget* aba = PageControl1->currentWidget();
    if (aba == tsPermissoes) {
        // Each visit starts at the sales rights. The rules are applied again because the record
        // may have changed since FormShow ran them.
        pcPermissoes->setCurrentWidget(tsPermVendas);
        aplicaRegrasPermissao();
    } else if (aba == tsFolhaPagamento) {
        // Choosing the inner page emits its signal only if the page really changes, so the refresh
        // is also called directly below. It comes after propoeFpas so that it sees the code
        // proposed there.
        pcFolha->setCurrentWidget(tsIdentificacao);
        propoeFpas();
        atualizaFolhaPagamento();
    } else if (aba == tsDocumentos) {
        CarregaFoto();
    }
}

// Closes in one of two ways: a record that was only being looked at drops whatever is pending, and
// any other goes through the base class, which may refuse to close.
void TF_Entidade2_Funcionario::FormClose(TCloseAction& Action)
{
    // A record being inserted is not counted as dismissed, so it takes the usual path through the
    // base class.
    const bool demitido =
        !qryFuncionario.IsEmpty() && qryFuncionario.State() != dsInsert && !campo("DATA_DEMISSAO").IsNull();
    if (m_vendoAnterior || demitido) {
        // Cancel ends the edit in progress and CancelUpdates then drops what was already posted to
        // the cache. Both are needed, in this order, for nothing of a read-only record to be left
        // waiting for a later save.
        if (emEdicao())
            qryFuncionario.Cancel();
        qryFuncionario.CancelUpdates();
    } else {
        TF_Entidade2_Papel::FormClose(Action);
    }
    // With caNone the form stays open, so the page the user is on and the other window are left
    // alone.
    if (Action == caNone)
        return;
    PageControl1->setCurrentIndex(0);
    // The window that lists the employee by company reads its rows again, to show what was changed
    // here. The pointer is null while there is no such window, and one that is not visible is left
    // alone.
    if (F_Entidade2_Detalhe_Funcionario_Empresa && F_Entidade2_Detalhe_Funcionario_Empresa->isVisible())
        F_Entidade2_Detalhe_Funcionario_Empresa->ReabreLista();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Funcionario,
             {.caption = "Funcionário",
              .openedBy = "o botão \"&Detalhe\" do tipo Funcionário no detalhe da entidade",
              .record = "o código da entidade; sem ele, 9001"},
             [](const QString& registro) {
                 // The form cannot stand by itself: it reads the entity from Detalhe.qryEntidade
                 // while opening its lists. The demonstration therefore gets it through
                 // NoDetalheDaEntidade, with entity 9001 when no code is given.
                 return zelva::NoDetalheDaEntidade<zelva::TF_Entidade2_Funcionario>(
                     registro.isEmpty() ? 9001 : zelva::CodigoEntidadeDemonstracao(registro));
             })
