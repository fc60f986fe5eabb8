/*
 * Runs the editor of one purchase entry note, from a declarative table of queries, controls,
 * columns and handlers that the constructor binds to class members. The header row belongs to the
 * browsing form and is reached through Notas; items, taxes, freight, cost distribution and
 * divergences are queries of this form keyed by the header's SEQUENCIAL_NOTA_ENTRADA. FormShow
 * resets the layout, reopens those queries and sets the flags that later handlers read. Helper
 * functions decide on tabs and editing rights from plain values, and the code here applies their
 * answers to the widgets. A demo subclass and a screen registration close the unit.
 */
#include "purchasing/U_NotasEntradaDetalhe.h"

#include <memory>

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>

#include "frame/AuditLog.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "payables/DistribuicaoFinanceiraRegras.h"
#include "payables/U_AprovacaoTituloPagar.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/AmountEdit.h"
#include "platform/core/DateTime.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaCabecalhoCampos.h"
#include "purchasing/NotasEntradaDemonstracao.h"
#include "purchasing/NotasEntradaFreteSql.h"
#include "purchasing/U_Consulta_Divergencia_Baixar.h"
#include "purchasing/U_Consulta_Divergencia_Detalhe.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/NotasEntradaItemFluxo.h"
#include "purchasing/NotasEntradaItemGravacaoSql.h"
#include "purchasing/NotasEntradaItensDevolucao.h"
#include "purchasing/NotasEntradaItensServicoGado.h"
#include "purchasing/NotasEntradaTributacao.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "purchasing/U_NotasEntradaFrete.h"

namespace zelva {

// Points to the editor built last. The constructor sets it before creating the child dialogs, and
// the destructor clears it only while it still points to the object being destroyed, so code that
// reads it has to accept null.
TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe = nullptr;

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
const forms::FormDeclaration kNotasEntradaDetalhe{
    .name = "F_NotasEntradaDetalhe",
    .caption = "Detalhes Nota Entrada",
    .datasets = {
        {.name = "Q_ContaContabil", .sql = distribuicao_financeira::kSqlContaContabil,
         .params = "codigo_empenho;codigo_empresa"},
        {.name = "Q_ModalidadeFrete", .sql = campos_nota::kSqlModalidadesFrete, .params = "VERSAO"},
        {.name = "Q_UF",
         .sql = "SELECT /*PRG#6773*/ UF FROM ZELVA_MAT.ESTADO UNION SELECT NULL FROM DUAL ORDER BY 1"},
        {.name = "Q_UF_Destino",
         .sql = "SELECT /*PRG#6773*/ UF FROM ZELVA_MAT.ESTADO UNION SELECT NULL FROM DUAL ORDER BY 1"},
        {.name = "qryTipoLigacao",
         .sql = "SELECT /*PRG#6773*/ CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO FROM ZELVA_FIS.V_TIPO_LIGACAO ORDER BY CODIGO"},
        {.name = "qryGrupoTensao",
         .sql = "SELECT /*PRG#6773*/ CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO FROM ZELVA_FIS.V_GRUPO_TENSAO ORDER BY CODIGO"},
        {.name = "Q_Ordem_Compra_Entregue",
         .sql = "SELECT /*PRG#6773*/ ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA ORDEM_COMPRA, DATA_EMISSAO\n"
                "  FROM ZELVA_MAT.V_ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                " ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA",
         .params = "SEQUENCIAL_NOTA_ENTRADA"},
        {.name = "Q_Vencimentos_Nota",
         .sql = "SELECT /*PRG#6773*/ V.SEQUENCIAL_TITULO_PAGAR FROM ZELVA_MAT.VENCIMENTOS_NOTA V\n"
                " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                "UNION\n"
                "SELECT T.SEQUENCIAL_TITULO_PAGAR FROM ZELVA_FIN.TITULO_PAGAR T\n"
                " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.VENCIMENTOS_NOTA V\n"
                "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)",
         .params = "SEQUENCIAL_NOTA_ENTRADA"},
        {.name = "Q_ItemEspecieNota", .sql = kSqlItensEspecie, .params = "SEQUENCIAL_NOTA_ENTRADA",
         .update = "Upd_ItemEspecieNota", .modifySql = kUpdItensEspecie,
         .deleteSql = "DELETE /*PRG#6773*/ FROM ZELVA_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = :OLD_ID_ITEM_ESPECIE_NOTA",
         .cachedUpdates = true},
        {.name = "Q_ItemNotaServico", .sql = kSqlItensServico, .params = "SEQUENCIAL_NOTA_ENTRADA",
         .update = "Upd_ItemNota", .modifySql = kUpdItensServico,
         .deleteSql = "DELETE /*PRG#6773*/ FROM ZELVA_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = :OLD_ID_ITEM_DESCRICAO_NOTA",
         .cachedUpdates = true},
        {.name = "Q_Grid_Tributacao", .sql = kSqlGridTributacao, .params = "SEQUENCIAL_NOTA_ENTRADA;frete;codigo_pais",
         .update = "UPD_grid_Tributacao", .modifySql = kUpdGridTributacao, .cachedUpdates = true},
        {.name = "Q_Outra_Tributacao", .sql = kSqlOutraTributacao, .params = "SEQUENCIAL_NOTA_ENTRADA;frete;codigo_pais",
         .update = "Upd_Outra_Tributacao", .insertSql = kUpdOutraTributacaoInsert,
         .modifySql = kUpdOutraTributacaoModify, .deleteSql = kUpdOutraTributacaoDelete, .cachedUpdates = true},
        {.name = "Q_Item_Devolucao", .sql = kSqlItensDevolucao, .params = "SEQUENCIAL_NOTA_ENTRADA",
         .update = "Upd_Item_Devolucao", .modifySql = kUpdItensDevolucao,
         .deleteSql = "DELETE /*PRG#6773*/ FROM ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM\n"
                      " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :OLD_ID_DEVOLUCAO_CLIENTE_ITEM",
         .cachedUpdates = true},
        {.name = "Q_DistribuicaoCusto", .sql = kSqlDistribuicaoCusto, .params = "SEQUENCIAL_NOTA_ENTRADA",
         .update = "Upd_DistribuicaoCusto", .insertSql = kUpdDistribuicaoCustoInsert,
         .modifySql = kUpdDistribuicaoCustoModify, .deleteSql = kUpdDistribuicaoCustoDelete, .cachedUpdates = true},
        {.name = "Q_Total_Custo", .sql = kSqlTotalCusto, .params = "SEQUENCIAL_NOTA_ENTRADA"},
        {.name = "Q_validaAlteracaoDistribuicao", .sql = kSqlValidaAlteracaoDistribuicao,
         .params = "SEQUENCIAL_NOTA_ENTRADA;CODIGO_EMPENHO"},
        {.name = "Q_Titulo_Pagar", .sql = kSqlTitulosNota, .params = "SEQUENCIAL_NOTA_ENTRADA"},
        {.name = "Q_Divergencia",
         .sql = "SELECT /*PRG#6775*/ D.TIPO, D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B\n"
                "  FROM ZELVA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
                " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA",
         .params = "SEQUENCIAL_NOTA_ENTRADA"},
        {.name = "Q_Item_Entrada",
         .sql = "SELECT /*PRG#6773*/ V.*,\n"
                "       DECODE(SIGN(NVL(V.CUSTO_MEDIO, 0)), 1, V.CUSTO_MEDIO, V.VALOR_UNITARIO) CUSTO_MEDIO_1,\n"
                "       V.CODIGO_MATERIAL || ' - ' || V.NOME_MATERIAL MATERIAL,\n"
                "       V.CODIGO_ALMOXARIFADO || ' - ' || V.NOME_ALMOXARIFADO ALMOXARIFADO,\n"
                "       NVL(V.NCM, IT.NCM) NCM_ITEM,\n"
                "       CASE WHEN NVL(V.DIFERENCIAL_ALIQUOTA, 0) > 0 AND NVL(V.ALIQUOTA_ESTADO_ORIGEM, 0) = 0\n"
                "                 AND NVL(V.ALIQUOTA_ICMS_INTERNO, 0) > 0\n"
                "            THEN V.ALIQUOTA_ICMS_INTERNO - V.DIFERENCIAL_ALIQUOTA END ALIQUOTAESTADOORIGEM,\n"
                "       (SELECT B.DESCRICAO FROM ZELVA_FIS.BASE_CREDITO_PIS_COFINS B\n"
                "         WHERE B.CODIGO_CREDITO = V.CODIGO_BASE_CREDITO) DESCRICAO_BASE_CREDITO,\n"
                "       (SELECT T.DESCRICAO FROM ZELVA_FIS.TIPO_CREDITO_PIS_COFINS T\n"
                "         WHERE T.CODIGO_CREDITO = V.CODIGO_TIPO_CREDITO) DESCRICAO_TIPO_CREDITO\n"
                "  FROM ZELVA_MAT.V_ITEM_ENTRADA V, ZELVA_NFE.ITEM_NOTA IT\n"
                " WHERE IT.ID_ITEM_NOTA(+) = V.ID_ITEM_NOTA\n"
                "   AND V.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                " ORDER BY V.SEQUENCIAL_ITEM_ENTRADA",
         .params = "sequencial_nota_entrada", .update = "Upd_Item_Entrada", .modifySql = kSqlModificaItemEntrada,
         .deleteSql = kSqlExcluiItemEntrada, .cachedUpdates = true}},
    .dataSources = {{.name = "DS_ModalidadeFrete", .dataset = "Q_ModalidadeFrete"},
                    {.name = "DS_UF", .dataset = "Q_UF"},
                    {.name = "DS_UF_Destino", .dataset = "Q_UF_Destino"},
                    {.name = "DS_TipoLigacao", .dataset = "qryTipoLigacao"},
                    {.name = "DS_GrupoTensao", .dataset = "qryGrupoTensao"},
                    {.name = "DS_Ordem_Compra_Entregue", .dataset = "Q_Ordem_Compra_Entregue"},
                    {.name = "DS_ItemEspecieNota", .dataset = "Q_ItemEspecieNota"},
                    {.name = "DS_Item_Devolucao", .dataset = "Q_Item_Devolucao"},
                    {.name = "DS_ItemNotaServico", .dataset = "Q_ItemNotaServico"},
                    {.name = "ds_grid_tributacao", .dataset = "Q_Grid_Tributacao"},
                    {.name = "DS_Outra_Tributacao", .dataset = "Q_Outra_Tributacao"},
                    {.name = "DS_DistribuicaoCusto", .dataset = "Q_DistribuicaoCusto"},
                    {.name = "DS_Total_Custo", .dataset = "Q_Total_Custo"},
                    {.name = "DS_Divergencia", .dataset = "Q_Divergencia"},
                    {.name = "DS_Item_Entrada", .dataset = "Q_Item_Entrada"}},
    .controls = {
        {.name = "Panel1", .kind = Kind::Panel, .row = 0, .grid = true},
        {.name = "DBEdit5", .parent = "Panel1", .row = 0, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 60, .lookup = "b_empresa"},
        {.name = "b_empresa", .kind = Kind::LookupButton, .parent = "Panel1", .row = 0, .column = 2},
        {.kind = Kind::Text, .parent = "Panel1", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "RAZAO_SOCIAL_EMPRESA", .columnSpan = 3},
        {.name = "DBEdit4", .kind = Kind::MaskEdit, .parent = "Panel1", .row = 1, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "NOTA_ENTRADA", .caption = "Nota", .width = 110},
        {.name = "DBEdit_Documento", .parent = "Panel1", .row = 1, .column = 2, .dataSource = "DS_Nota_Entrada",
         .field = "DOCUMENTO", .width = 90},
        {.name = "lblA", .kind = Kind::Label, .parent = "Panel1", .row = 1, .column = 3, .caption = "a"},
        {.name = "DBEdit_Complemento", .parent = "Panel1", .row = 1, .column = 4, .dataSource = "DS_Nota_Entrada",
         .field = "NUMERO_COMPLEMENTO", .width = 90},
        {.name = "lblParte", .kind = Kind::Label, .parent = "Panel1", .row = 2, .column = 0, .caption = "Fornecedor"},
        {.name = "DBEdit1", .parent = "Panel1", .row = 2, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CGC_FORNECEDOR", .width = 140, .lookup = "b_fornecedor"},
        {.name = "b_fornecedor", .kind = Kind::LookupButton, .parent = "Panel1", .row = 2, .column = 2},
        {.name = "DBText1", .kind = Kind::Text, .parent = "Panel1", .row = 2, .column = 3,
         .dataSource = "DS_Nota_Entrada", .field = "RAZAO_SOCIAL_FORNECEDOR", .columnSpan = 3},
        {.name = "DBEdit28", .parent = "Panel1", .row = 3, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "SEQUENCIAL_CATEGORIA_ENTRADA", .caption = "Categoria", .width = 60, .lookup = "b_categoria"},
        {.name = "b_categoria", .kind = Kind::LookupButton, .parent = "Panel1", .row = 3, .column = 2},
        {.name = "DBText_NomeCategoria", .kind = Kind::Text, .parent = "Panel1", .row = 3, .column = 3,
         .dataSource = "DS_Nota_Entrada", .field = "NOME_CATEGORIA", .columnSpan = 3},
        {.name = "DBEdit_Propriedade", .parent = "Panel1", .row = 4, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "ID_PROPRIEDADE_RURAL", .caption = "Propriedade", .width = 80, .lookup = "SpeedButton5"},
        {.name = "SpeedButton5", .kind = Kind::LookupButton, .parent = "Panel1", .row = 4, .column = 2,
         .hint = "Consulta Propriedade Rural"},
        {.kind = Kind::Text, .parent = "Panel1", .row = 4, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "PROPRIEDADE_RURAL", .columnSpan = 3},
        {.name = "DBEdit_ChaveAcessoNFe", .kind = Kind::MaskEdit, .parent = "Panel1", .row = 5, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "CHAVE_ACESSO_NFE", .caption = "Chave de Acesso", .columnSpan = 5},
        {.name = "DBText_Situacao", .kind = Kind::Text, .parent = "Panel1", .row = 6, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "DESCRICAO_SITUACAO", .caption = "Situação", .columnSpan = 2},
        {.name = "DBText_Senha", .kind = Kind::Text, .parent = "Panel1", .row = 6, .column = 4,
         .dataSource = "DS_Nota_Entrada", .field = "SEQUENCIAL_NOTA_ENTRADA", .caption = "Senha"},
        {.name = "PnlControleTimbrado", .kind = Kind::Panel, .parent = "Panel1", .row = 7, .column = 0, .grid = true,
         .columnSpan = 6},
        {.name = "DBEdit_NumeroTimbrado", .parent = "PnlControleTimbrado", .row = 0, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "NUMERO_TIMBRADO", .caption = "Nº Timbrado", .width = 110},
        {.kind = Kind::DateEdit, .parent = "PnlControleTimbrado", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "DATA_VALIDADE", .caption = "Validade", .readOnly = ReadOnlyRule::Always},
        {.name = "rgFormaPagamento", .kind = Kind::RadioGroup, .parent = "PnlControleTimbrado", .row = 0, .column = 4,
         .dataSource = "DS_Nota_Entrada", .field = "FORMA_PAGAMENTO", .caption = "Forma Pagamento",
         .items = "CONTADO;CREDITO", .values = "0;1"},

        {.name = "PageControl1", .kind = Kind::PageControl, .row = 1},
        {.name = "TabSheet1", .kind = Kind::Page, .parent = "PageControl1", .caption = "Dados", .grid = true},
        {.name = "DBEdit44", .parent = "TabSheet1", .row = 0, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "SERIE", .caption = "Série", .width = 50},
        {.name = "DBEdit3", .parent = "TabSheet1", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "ESPECIE", .caption = "Espécie", .width = 60},
        {.name = "DBEdtModeloDocumento", .parent = "TabSheet1", .row = 0, .column = 5, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_MODELO_DOCUMENTO", .caption = "Modelo Documento", .width = 50, .lookup = "B_ModeloDocumento"},
        {.name = "B_ModeloDocumento", .kind = Kind::LookupButton, .parent = "TabSheet1", .row = 0, .column = 6},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 0, .column = 7, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_MODELO_DOCUMENTO", .columnSpan = 3},
        {.name = "DBDateEdit1", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 1, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "DATA_EMISSAO", .caption = "Emissão"},
        {.name = "DBDateEdit2", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 1, .column = 3,
         .dataSource = "DS_Nota_Entrada", .field = "DATA_ENTRADA", .caption = "Entrada"},
        {.name = "DBMemo_Observacoes", .kind = Kind::Memo, .parent = "TabSheet1", .row = 2, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "OBSERVACOES", .caption = "Observações", .height = 44,
         .columnSpan = 9},

        {.name = "GroupBox2", .kind = Kind::GroupBox, .parent = "TabSheet1", .row = 3, .column = 0,
         .caption = "Complemento", .grid = true, .columnSpan = 10},
        {.name = "PnlTransportadora", .kind = Kind::Panel, .parent = "GroupBox2", .row = 0, .flat = true, .grid = true},
        {.name = "DBEdit_Transportadora", .parent = "PnlTransportadora", .row = 0, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "SEQUENCIAL_TRANSPORTADORA", .caption = "Transportadora", .width = 70,
         .lookup = "SpeedButton10"},
        {.name = "SpeedButton10", .kind = Kind::LookupButton, .parent = "PnlTransportadora", .row = 0, .column = 2,
         .hint = "Consulta Transportadora"},
        {.kind = Kind::Text, .parent = "PnlTransportadora", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "RAZAO_SOCIAL_TRANSPORTADORA", .columnSpan = 3},
        {.name = "lblPlaca", .kind = Kind::Label, .parent = "PnlTransportadora", .row = 1, .column = 0,
         .caption = "Placa Veículo / UF"},
        {.name = "DBEdit_Placa", .parent = "PnlTransportadora", .row = 1, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "PLACA_VEICULO", .width = 80, .charCase = ecUpperCase},
        {.name = "DBEdit_UFPlaca", .parent = "PnlTransportadora", .row = 1, .column = 2,
         .dataSource = "DS_Nota_Entrada", .field = "UF_PLACA", .width = 36, .charCase = ecUpperCase},
        {.name = "lblModalidadeFrete", .kind = Kind::Label, .parent = "PnlTransportadora", .row = 2, .column = 0,
         .caption = "Modalidade Frete"},
        {.name = "DBLookupComboBox_ModalidadeFrete", .kind = Kind::LookupComboBox, .parent = "PnlTransportadora",
         .row = 2, .column = 1, .dataSource = "DS_Nota_Entrada", .field = "TIPO_FRETE", .columnSpan = 5},
        {.name = "lblModalidadeTransporte", .kind = Kind::Label, .parent = "PnlTransportadora", .row = 3, .column = 0,
         .caption = "Modalidade Transporte"},
        {.name = "DBEdit_ModalidadeTransporte", .parent = "PnlTransportadora", .row = 3, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "CODIGO_MODALIDADE_TRANSPORTE", .width = 40,
         .lookup = "b_modalidade"},
        {.name = "b_modalidade", .kind = Kind::LookupButton, .parent = "PnlTransportadora", .row = 3, .column = 2},
        {.name = "DBText_ModalidadeTransporte", .kind = Kind::Text, .parent = "PnlTransportadora", .row = 3,
         .column = 3, .dataSource = "DS_Nota_Entrada", .field = "DESCRICAO_MODALIDADE_TRANSP", .columnSpan = 3},
        {.name = "DBEdit_CidadeOrigem", .parent = "PnlTransportadora", .row = 4, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "ORIGEM_FRETE", .caption = "Município Origem", .width = 70,
         .lookup = "btnCidadeOrigem"},
        {.name = "btnCidadeOrigem", .kind = Kind::LookupButton, .parent = "PnlTransportadora", .row = 4, .column = 2},
        {.kind = Kind::Text, .parent = "PnlTransportadora", .row = 4, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "CID_ORIG_DESC", .columnSpan = 3},
        {.name = "DBEdit_CidadeDestino", .parent = "PnlTransportadora", .row = 5, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "DESTINO_FRETE", .caption = "Município Destino", .width = 70,
         .lookup = "btnCidadeDestino"},
        {.name = "btnCidadeDestino", .kind = Kind::LookupButton, .parent = "PnlTransportadora", .row = 5, .column = 2},
        {.kind = Kind::Text, .parent = "PnlTransportadora", .row = 5, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "CID_DEST_DESC", .columnSpan = 3},
        {.name = "PnlComplemento", .kind = Kind::Panel, .parent = "GroupBox2", .row = 1, .flat = true, .grid = true},
        {.name = "lblOrdemCompra", .kind = Kind::Label, .parent = "PnlComplemento", .row = 0, .column = 0,
         .caption = "Ordem Compra"},
        {.name = "DBEdit_OrdemCompra", .parent = "PnlComplemento", .row = 0, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "ID_ORDEM_COMPRA_GADO", .width = 80, .lookup = "SpeedButton9"},
        {.name = "SpeedButton9", .kind = Kind::LookupButton, .parent = "PnlComplemento", .row = 0, .column = 2},
        {.kind = Kind::Edit, .parent = "PnlComplemento", .row = 0, .column = 4, .dataSource = "DS_Nota_Entrada",
         .field = "PESO_BRUTO", .caption = "Peso Bruto", .width = 80, .alignRight = true},
        {.kind = Kind::Edit, .parent = "PnlComplemento", .row = 0, .column = 6, .dataSource = "DS_Nota_Entrada",
         .field = "PESO_LIQUIDO", .caption = "Líquido", .width = 80, .alignRight = true},
        {.kind = Kind::Edit, .parent = "PnlComplemento", .row = 1, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "ESPECIE_VOLUMES", .caption = "Espécie Volumes", .columnSpan = 6},

        {.name = "DBMemo_ObservacaoLivro", .kind = Kind::Memo, .parent = "TabSheet1", .row = 4, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "OBSERVACAO_MANUAL_LIVRO", .caption = "Observação Livro Fiscal",
         .height = 36, .columnSpan = 9},
        {.name = "Panel3", .kind = Kind::Panel, .parent = "TabSheet1", .row = 5, .column = 0, .grid = true,
         .columnSpan = 10},
        {.name = "DBEdit_TotalProdutos", .kind = Kind::AmountEdit, .parent = "Panel3", .row = 0, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "TOTAL_PRODUTOS", .caption = "Valor Produtos"},
        {.name = "DBEdit_Descontos", .kind = Kind::AmountEdit, .parent = "Panel3", .row = 0, .column = 3,
         .dataSource = "DS_Nota_Entrada", .field = "DESCONTOS", .caption = "Descontos"},
        {.kind = Kind::AmountEdit, .parent = "Panel3", .row = 0, .column = 5, .dataSource = "DS_Nota_Entrada",
         .field = "FRETE", .caption = "Frete"},
        {.kind = Kind::AmountEdit, .parent = "Panel3", .row = 1, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "DESPESAS_ACESSORIAS", .caption = "Despesas Acessórias"},
        {.kind = Kind::AmountEdit, .parent = "Panel3", .row = 1, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "VALOR_IPI", .caption = "Valor IPI"},
        {.kind = Kind::AmountEdit, .parent = "Panel3", .row = 1, .column = 5, .dataSource = "DS_Nota_Entrada",
         .field = "VALOR_SERVICO", .caption = "Valor Serviço"},
        {.name = "DBEdit_SubstIcms", .kind = Kind::AmountEdit, .parent = "Panel3", .row = 2, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "SUBSTITUICAO_ICMS", .caption = "Subst. ICMS"},
        {.name = "DBEdit_ValorTotal", .kind = Kind::AmountEdit, .parent = "Panel3", .row = 2, .column = 3,
         .dataSource = "DS_Nota_Entrada", .field = "VALOR_TOTAL", .caption = "Valor Total"},
        {.name = "DBEdit50", .parent = "Panel3", .row = 2, .column = 5, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_INDICE", .caption = "Moeda", .width = 50, .lookup = "SpeedButton8"},
        {.name = "SpeedButton8", .kind = Kind::LookupButton, .parent = "Panel3", .row = 2, .column = 6},
        {.kind = Kind::Text, .parent = "Panel3", .row = 2, .column = 7, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_INDICE"},
        {.name = "DBLookupComboBox_UF", .kind = Kind::LookupComboBox, .parent = "Panel3", .row = 3, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "UF", .caption = "UF"},
        {.name = "lblUFDestino", .kind = Kind::Label, .parent = "Panel3", .row = 3, .column = 2, .caption = "UF Destino"},
        {.name = "DBLookupComboBox_UFDestino", .kind = Kind::LookupComboBox, .parent = "Panel3", .row = 3,
         .column = 3, .dataSource = "DS_Nota_Entrada", .field = "UF_DESTINO"},
        {.name = "pnlEmpenho", .kind = Kind::Panel, .parent = "TabSheet1", .row = 6, .column = 0, .grid = true,
         .columnSpan = 10},
        {.name = "lblEmpenho", .kind = Kind::Label, .parent = "pnlEmpenho", .row = 0, .column = 0, .caption = "Empenho"},
        {.name = "DBEdit_Empenho", .parent = "pnlEmpenho", .row = 0, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_EMPENHO", .width = 110, .lookup = "SpeedButton6"},
        {.name = "SpeedButton6", .kind = Kind::LookupButton, .parent = "pnlEmpenho", .row = 0, .column = 2},
        {.kind = Kind::Text, .parent = "pnlEmpenho", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_EMPENHO", .columnSpan = 5},
        {.name = "DBEdit_ObjetoCusto", .parent = "pnlEmpenho", .row = 1, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_OBJETO_CUSTO", .caption = "Código Objeto Custo", .width = 80, .lookup = "SpeedButton7"},
        {.name = "SpeedButton7", .kind = Kind::LookupButton, .parent = "pnlEmpenho", .row = 1, .column = 2},
        {.kind = Kind::Text, .parent = "pnlEmpenho", .row = 1, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_OBJETO_CUSTO", .columnSpan = 5},
        {.name = "pnlNotaEnergiaEletrica", .kind = Kind::Panel, .parent = "TabSheet1", .row = 7, .column = 0,
         .grid = true, .columnSpan = 10},
        {.name = "DBLookupComboBox_TipoLigacao", .kind = Kind::LookupComboBox, .parent = "pnlNotaEnergiaEletrica",
         .row = 0, .column = 1, .dataSource = "DS_Nota_Entrada", .field = "CODIGO_TIPO_LIGACAO",
         .caption = "Tipo Ligação"},
        {.name = "DBLookupComboBox_GrupoTensao", .kind = Kind::LookupComboBox, .parent = "pnlNotaEnergiaEletrica",
         .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada", .field = "CODIGO_GRUPO_TENSAO",
         .caption = "Grupo Tensão"},

        {.name = "TabSheet2", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "DBGrid3", .kind = Kind::Grid, .parent = "TabSheet2", .row = 0, .dataSource = "DS_Item_Entrada",
         .readOnly = ReadOnlyRule::Always},
        {.name = "b_modifica_item", .kind = Kind::Button, .parent = "TabSheet2", .row = 1, .caption = "Modifica",
         .width = 90, .pushRight = true},
        {.name = "TabSheet10", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "DBGrid10", .kind = Kind::Grid, .parent = "TabSheet10", .row = 0, .dataSource = "DS_Item_Entrada",
         .readOnly = ReadOnlyRule::Always},
        {.name = "SpeedButton1", .kind = Kind::Button, .parent = "TabSheet10", .row = 1, .caption = "Modifica",
         .width = 90, .pushRight = true},
        {.name = "TabSheet7", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "DBGrid_Servico", .kind = Kind::Grid, .parent = "TabSheet7", .row = 0, .dataSource = "DS_ItemNotaServico",
         .readOnly = ReadOnlyRule::Always},
        {.name = "SpeedButton2", .kind = Kind::Button, .parent = "TabSheet7", .row = 1, .caption = "Modifica",
         .width = 90, .pushRight = true},
        {.name = "TabSheet8", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "DBGrid_Especie", .kind = Kind::Grid, .parent = "TabSheet8", .row = 0, .dataSource = "DS_ItemEspecieNota",
         .readOnly = ReadOnlyRule::Always},
        {.name = "SpeedButton3", .kind = Kind::Button, .parent = "TabSheet8", .row = 1, .caption = "Modifica",
         .width = 90, .pushRight = true},
        {.name = "TabSheet4", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "DBGrid_Devolucao", .kind = Kind::Grid, .parent = "TabSheet4", .row = 0, .dataSource = "DS_Item_Devolucao",
         .readOnly = ReadOnlyRule::Always},
        {.name = "b_modifica_item_devolucao", .kind = Kind::Button, .parent = "TabSheet4", .row = 1, .caption = "Modifica",
         .width = 90, .pushRight = true},
        {.name = "TabSheet3", .kind = Kind::Page, .parent = "PageControl1", .caption = "Impostos"},
        {.name = "GrIcmsIpi", .kind = Kind::GroupBox, .parent = "TabSheet3", .row = 0, .caption = "ICMS/IPI/PIS/COFINS/ISS"},
        {.name = "DBGrid_Tributacao", .kind = Kind::Grid, .parent = "GrIcmsIpi", .row = 0, .dataSource = "ds_grid_tributacao",
         .readOnly = ReadOnlyRule::Always},
        {.name = "b_update_tributacao", .kind = Kind::Button, .parent = "GrIcmsIpi", .row = 1, .caption = "M&odifica",
         .width = 90, .pushRight = true},
        {.name = "GrOutrosImpostos", .kind = Kind::GroupBox, .parent = "TabSheet3", .row = 1, .caption = "Outros Impostos"},
        {.name = "DBGrid_OutraTributacao", .kind = Kind::Grid, .parent = "GrOutrosImpostos", .row = 0,
         .dataSource = "DS_Outra_Tributacao", .readOnly = ReadOnlyRule::Always},
        {.name = "b_adiciona_outros_impostos", .kind = Kind::Button, .parent = "GrOutrosImpostos", .row = 1,
         .caption = "A&diciona", .width = 90, .pushRight = true},
        {.name = "b_modifica_outros_impostos", .kind = Kind::Button, .parent = "GrOutrosImpostos", .row = 1,
         .column = 1, .caption = "Modifica", .width = 90},
        {.name = "b_del_tributacao", .kind = Kind::Button, .parent = "GrOutrosImpostos", .row = 1, .column = 2,
         .caption = "Exclui", .width = 90},
        {.name = "TabSheet5", .kind = Kind::Page, .parent = "PageControl1", .caption = "Rateio de Frete"},
        {.name = "DBGrid_Frete", .kind = Kind::Grid, .parent = "TabSheet5", .row = 0, .dataSource = "DS_Frete_Nota",
         .readOnly = ReadOnlyRule::Always},
        {.name = "b_modifica_frete", .kind = Kind::Button, .parent = "TabSheet5", .row = 1, .caption = "Modifica",
         .width = 90, .pushRight = true},
        {.name = "TabSheet9", .kind = Kind::Page, .parent = "PageControl1", .caption = "Financeiro"},
        {.kind = Kind::Label, .parent = "TabSheet9", .row = 0, .caption = "Distribuição Financeira"},
        {.name = "Panel19", .kind = Kind::Panel, .parent = "TabSheet9", .row = 1, .flat = true, .grid = true},
        {.name = "Edit2", .parent = "Panel19", .row = 0, .column = 1, .caption = "Tabela", .width = 70,
         .lookup = "SpeedButton11"},
        {.name = "SpeedButton11", .kind = Kind::LookupButton, .parent = "Panel19", .row = 0, .column = 2},
        {.name = "SpeedButton12", .kind = Kind::Button, .parent = "Panel19", .row = 0, .column = 3, .caption = "Aplicar",
         .width = 70},
        {.name = "Label39", .kind = Kind::Label, .parent = "Panel19", .row = 0, .column = 4},
        {.name = "DBGrid9", .kind = Kind::Grid, .parent = "TabSheet9", .row = 2, .dataSource = "DS_DistribuicaoCusto",
         .readOnly = ReadOnlyRule::Always},
        {.name = "b_AdicionaCusto", .kind = Kind::Button, .parent = "TabSheet9", .row = 3, .caption = "&Adiciona",
         .width = 90, .pushRight = true, .menuOf = "DBGrid9", .shortcut = "Ins"},
        {.name = "b_ModificaCusto", .kind = Kind::Button, .parent = "TabSheet9", .row = 3, .column = 1,
         .caption = "M&odifica", .width = 90, .menuOf = "DBGrid9", .shortcut = "Return;Enter"},
        {.name = "b_ExcluiCusto", .kind = Kind::Button, .parent = "TabSheet9", .row = 3, .column = 2, .caption = "E&xclui",
         .width = 90, .menuOf = "DBGrid9", .shortcut = "Ctrl+Del"},
        {.kind = Kind::AmountEdit, .parent = "TabSheet9", .row = 4, .column = 0, .dataSource = "DS_Total_Custo",
         .field = "VALOR_TOTAL", .caption = "Valor Nota", .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::AmountEdit, .parent = "TabSheet9", .row = 4, .column = 1, .dataSource = "DS_Total_Custo",
         .field = "VALOR_DISTRIBUIDO", .caption = "Distribuído", .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::AmountEdit, .parent = "TabSheet9", .row = 4, .column = 2, .dataSource = "DS_Total_Custo",
         .field = "A_DISTRIBUIR", .caption = "A Distribuir", .readOnly = ReadOnlyRule::Always},
        {.name = "TabConferencia", .kind = Kind::Page, .parent = "PageControl1", .caption = "Conferência"},
        {.kind = Kind::Label, .parent = "TabConferencia", .row = 0, .caption = "Ordens de compra entregues"},
        {.name = "DBGrid_Ordens", .kind = Kind::Grid, .parent = "TabConferencia", .row = 1,
         .dataSource = "DS_Ordem_Compra_Entregue", .height = 90, .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::Label, .parent = "TabConferencia", .row = 2, .caption = "Divergências"},
        {.name = "grdConferencia", .kind = Kind::Grid, .parent = "TabConferencia", .row = 3, .dataSource = "DS_Divergencia",
         .readOnly = ReadOnlyRule::Always},
        {.name = "b_divergencias", .kind = Kind::Button, .parent = "TabConferencia", .row = 4, .caption = "&Detalhes"},
        {.name = "b_baixar", .kind = Kind::Button, .parent = "TabConferencia", .row = 4, .column = 1,
         .caption = "&Baixar Divergências"}},
    .columns = {{.grid = "DBGrid3", .field = "SEQUENCIAL_ITEM_ENTRADA", .caption = "Item", .width = 60},
                {.grid = "DBGrid3", .field = "MATERIAL", .caption = "Material", .width = 220},
                {.grid = "DBGrid3", .field = "QUANTIDADE_UND", .caption = "Quantidade", .width = 90, .format = ",0.0000"},
                {.grid = "DBGrid3", .field = "VALOR_MERCADORIA", .caption = "Mercadoria", .width = 100, .format = ",0.00"},
                {.grid = "DBGrid3", .field = "VALOR_ICMS_NFE", .caption = "ICMS", .width = 90, .format = ",0.00"},
                {.grid = "DBGrid3", .field = "VALOR_TOTAL", .caption = "Total", .width = 100, .format = ",0.00"},
                {.grid = "DBGrid10", .field = "MATERIAL", .caption = "Serviço", .width = 260},
                {.grid = "DBGrid10", .field = "QUANTIDADE_UND", .caption = "Quantidade", .width = 90, .format = ",0.0000"},
                {.grid = "DBGrid10", .field = "VALOR_TOTAL", .caption = "Total", .width = 100, .format = ",0.00"},
                {.grid = "DBGrid_Servico", .field = "DESCRICAO", .caption = "Descrição", .width = 260},
                {.grid = "DBGrid_Servico", .field = "QUANTIDADE", .caption = "Quantidade", .width = 90, .format = ",0.0000"},
                {.grid = "DBGrid_Servico", .field = "VALOR_TOTAL_ITEM", .caption = "Valor Total", .width = 100, .format = ",0.00"},
                {.grid = "DBGrid_Servico", .field = "NOME_NATUREZA_OPERACAO", .caption = "CFOP", .width = 200},
                {.grid = "DBGrid_Tributacao", .field = "TIPO_IMPOSTO", .caption = "Imposto", .width = 70},
                {.grid = "DBGrid_Tributacao", .field = "TRIBUTACAO", .caption = "Tributação", .width = 90},
                {.grid = "DBGrid_Tributacao", .field = "DESCRICAO", .caption = "CFOP", .width = 180},
                {.grid = "DBGrid_Tributacao", .field = "BASE_CALCULO", .caption = "Base", .width = 100, .format = ",0.00"},
                {.grid = "DBGrid_Tributacao", .field = "ALIQUOTA", .caption = "Alíquota", .width = 70, .format = ",0.00"},
                {.grid = "DBGrid_Tributacao", .field = "IMPOSTO_CREDITADO", .caption = "Creditado", .width = 100, .format = ",0.00"},
                {.grid = "DBGrid_OutraTributacao", .field = "NOME_IMPOSTO", .caption = "Imposto", .width = 200},
                {.grid = "DBGrid_OutraTributacao", .field = "BASE_CALCULO", .caption = "Base", .width = 100, .format = "##,###,##0.00"},
                {.grid = "DBGrid_OutraTributacao", .field = "ALIQUOTA", .caption = "Alíquota", .width = 70, .format = "##,###,##0.0000"},
                {.grid = "DBGrid_OutraTributacao", .field = "IMPOSTO_CREDITADO", .caption = "Valor", .width = 100, .format = "##,###,##0.00"},
                {.grid = "DBGrid_Especie", .field = "DESCRICAO", .caption = "Espécie", .width = 200},
                {.grid = "DBGrid_Especie", .field = "QUANTIDADE", .caption = "Quantidade", .width = 90},
                {.grid = "DBGrid_Especie", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 100, .format = "##,###,##0.00"},
                {.grid = "DBGrid_Devolucao", .field = "CODIGO_PRODUTO", .caption = "Produto", .width = 70},
                {.grid = "DBGrid_Devolucao", .field = "DESCRICAO_PRODUTO", .caption = "Descrição", .width = 220},
                {.grid = "DBGrid_Devolucao", .field = "QUANTIDADE", .caption = "Quantidade", .width = 90, .format = "###,###,##0.0000"},
                {.grid = "DBGrid_Devolucao", .field = "PESO", .caption = "Peso", .width = 80, .format = ",0.000"},
                {.grid = "DBGrid_Devolucao", .field = "CODIGO_UNIDADE_MEDIDA", .caption = "Unid", .width = 40},
                {.grid = "DBGrid_Devolucao", .field = "VALOR_UNITARIO", .caption = "Valor Unitário", .width = 90, .format = ",0.00"},
                {.grid = "DBGrid_Devolucao", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 100, .format = ",0.00"},
                {.grid = "DBGrid_Frete", .field = "NOTA_ENTRADA", .caption = "Nota", .width = 80},
                {.grid = "DBGrid_Frete", .field = "SERIE", .caption = "Série", .width = 50},
                {.grid = "DBGrid_Frete", .field = "ESPECIE", .caption = "Espécie", .width = 60},
                {.grid = "DBGrid_Frete", .field = "DATA_ENTRADA", .caption = "Entrada", .width = 80},
                {.grid = "DBGrid_Frete", .field = "RAZAO_SOCIAL", .caption = "Fornecedor", .width = 220},
                {.grid = "DBGrid_Frete", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 100, .format = "###,###,##0.00"},
                {.grid = "DBGrid9", .field = "CODIGO_EMPENHO", .caption = "Cód.", .width = 105},
                {.grid = "DBGrid9", .field = "DESCRICAO_EMPENHO", .caption = "Empenho", .width = 160},
                {.grid = "DBGrid9", .field = "CODIGO_OBJETO_CUSTO", .caption = "Cód.", .width = 45},
                {.grid = "DBGrid9", .field = "DESCRICAO_OBJETO_CUSTO", .caption = "Objeto Custo", .width = 120},
                {.grid = "DBGrid9", .field = "CONTA", .caption = "Cód.", .width = 60},
                {.grid = "DBGrid9", .field = "DESCRICAO_CONTA_CONTABIL", .caption = "Conta Contábil", .width = 140},
                {.grid = "DBGrid9", .field = "VALOR", .caption = "Valor", .width = 90, .format = ",0.00"},
                {.grid = "DBGrid_Ordens", .field = "ORDEM_COMPRA", .caption = "Ordem de Compra", .width = 120},
                {.grid = "DBGrid_Ordens", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 90},
                {.grid = "grdConferencia", .field = "TIPO", .caption = "Tipo", .width = 40},
                {.grid = "grdConferencia", .field = "OCORRENCIA", .caption = "Ocorrência", .width = 420},
                {.grid = "grdConferencia", .field = "VALOR_A", .caption = "Valor A", .width = 90},
                {.grid = "grdConferencia", .field = "VALOR_B", .caption = "Valor B", .width = 90}},
    .handlers = {{.control = "b_fornecedor", .event = Event::Click, .handler = "b_fornecedorClick"},
                 {.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
                 {.control = "b_empresa", .event = Event::Click, .handler = "b_empresaClick"},
                 {.control = "DBEdit5", .event = Event::Exit, .handler = "DBEdit5Exit"},
                 {.control = "b_categoria", .event = Event::Click, .handler = "b_categoriaClick"},
                 {.control = "DBEdit28", .event = Event::Exit, .handler = "DBEdit28Exit"},
                 {.control = "SpeedButton5", .event = Event::Click, .handler = "SpeedButton5Click"},
                 {.control = "DBEdit_Propriedade", .event = Event::Exit, .handler = "DBEdit_PropriedadeExit"},
                 {.control = "SpeedButton9", .event = Event::Click, .handler = "SpeedButton9Click"},
                 {.control = "SpeedButton10", .event = Event::Click, .handler = "SpeedButton10Click"},
                 {.control = "DBEdit_Transportadora", .event = Event::Exit, .handler = "DBEdit_TransportadoraExit"},
                 {.control = "SpeedButton8", .event = Event::Click, .handler = "SpeedButton8Click"},
                 {.control = "DBEdit50", .event = Event::Exit, .handler = "DBEdit50Exit"},
                 {.control = "SpeedButton6", .event = Event::Click, .handler = "SpeedButton6Click"},
                 {.control = "DBEdit_Empenho", .event = Event::Exit, .handler = "DBEdit_EmpenhoExit"},
                 {.control = "SpeedButton7", .event = Event::Click, .handler = "SpeedButton7Click"},
                 {.control = "DBEdit_ObjetoCusto", .event = Event::Exit, .handler = "DBEdit_ObjetoCustoExit"},
                 {.control = "b_modalidade", .event = Event::Click, .handler = "b_modalidadeClick"},
                 {.control = "DBEdit_ModalidadeTransporte", .event = Event::Exit, .handler = "DBEdit_ModalidadeTransporteExit"},
                 {.control = "B_ModeloDocumento", .event = Event::Click, .handler = "B_ModeloDocumentoClick"},
                 {.control = "DBEdtModeloDocumento", .event = Event::Exit, .handler = "DBEdtModeloDocumentoExit"},
                 {.control = "DBEdit_NumeroTimbrado", .event = Event::Exit, .handler = "DBEdit_NumeroTimbradoExit"},
                 {.control = "btnCidadeOrigem", .event = Event::Click, .handler = "btnCidadeOrigemClick"},
                 {.control = "btnCidadeDestino", .event = Event::Click, .handler = "btnCidadeDestinoClick"},
                 {.control = "DBEdit_CidadeOrigem", .event = Event::Exit, .handler = "DBEdit_CidadeOrigemExit"},
                 {.control = "DBEdit_CidadeDestino", .event = Event::Exit, .handler = "DBEdit_CidadeDestinoExit"},
                 {.control = "b_modifica_frete", .event = Event::Click, .handler = "b_modifica_freteClick"},
                 {.control = "b_divergencias", .event = Event::Click, .handler = "b_divergenciasClick"},
                 {.control = "grdConferencia", .event = Event::DblClick, .handler = "b_divergenciasClick"},
                 {.control = "b_baixar", .event = Event::Click, .handler = "b_baixarClick"},
                 {.control = "b_AdicionaCusto", .event = Event::Click, .handler = "b_AdicionaCustoClick"},
                 {.control = "b_ModificaCusto", .event = Event::Click, .handler = "b_ModificaCustoClick"},
                 {.control = "DBGrid9", .event = Event::DblClick, .handler = "b_ModificaCustoClick"},
                 {.control = "DBGrid9", .event = Event::TitleClick, .handler = "DBGrid9TitleClick"},
                 {.control = "b_ExcluiCusto", .event = Event::Click, .handler = "b_ExcluiCustoClick"},
                 {.control = "SpeedButton11", .event = Event::Click, .handler = "SpeedButton11Click"},
                 {.control = "SpeedButton12", .event = Event::Click, .handler = "SpeedButton12Click"},
                 {.control = "Edit2", .event = Event::Exit, .handler = "Edit2Exit"},
                 {.control = "Q_DistribuicaoCusto", .event = Event::AfterInsert, .handler = "Q_DistribuicaoCustoAfterInsert"},
                 {.control = "Q_DistribuicaoCusto", .event = Event::BeforePost, .handler = "Q_DistribuicaoCustoBeforePost"},
                 {.control = "Q_DistribuicaoCusto", .event = Event::AfterScroll, .handler = "Q_DistribuicaoCustoAfterScroll"},
                 {.control = "Q_Total_Custo", .event = Event::AfterOpen, .handler = "Q_Total_CustoAfterOpen"},
                 {.control = "Q_Item_Entrada", .event = Event::BeforePost, .handler = "Q_Item_EntradaBeforePost"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterPost, .handler = "Q_Item_EntradaAfterPost"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterScroll, .handler = "Q_Item_EntradaAfterScroll"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterOpen, .handler = "Q_Item_EntradaAfterOpen"},
                 {.control = "b_modifica_item", .event = Event::Click, .handler = "b_modifica_itemClick"},
                 {.control = "DBGrid3", .event = Event::DblClick, .handler = "b_modifica_itemClick"},
                 {.control = "SpeedButton1", .event = Event::Click, .handler = "b_modifica_itemClick"},
                 {.control = "DBGrid10", .event = Event::DblClick, .handler = "b_modifica_itemClick"},
                 {.control = "Q_ItemNotaServico", .event = Event::BeforePost, .handler = "Q_ItemNotaServicoBeforePost"},
                 {.control = "Q_ItemEspecieNota", .event = Event::BeforePost, .handler = "Q_ItemEspecieNotaBeforePost"},
                 {.control = "Q_ItemEspecieNota", .event = Event::AfterPost, .handler = "Q_ItemEspecieNotaAfterPost"},
                 {.control = "SpeedButton2", .event = Event::Click, .handler = "SpeedButton2Click"},
                 {.control = "b_modifica_item_devolucao", .event = Event::Click, .handler = "b_modifica_item_devolucaoClick"},
                 {.control = "DBGrid_Devolucao", .event = Event::DblClick, .handler = "b_modifica_item_devolucaoClick"},
                 {.control = "DBGrid_Servico", .event = Event::DblClick, .handler = "SpeedButton2Click"},
                 {.control = "SpeedButton3", .event = Event::Click, .handler = "SpeedButton3Click"},
                 {.control = "DBGrid_Especie", .event = Event::DblClick, .handler = "SpeedButton3Click"},
                 {.control = "b_update_tributacao", .event = Event::Click, .handler = "b_update_tributacaoClick"},
                 {.control = "DBGrid_Tributacao", .event = Event::DblClick, .handler = "b_update_tributacaoClick"},
                 {.control = "b_adiciona_outros_impostos", .event = Event::Click, .handler = "b_adiciona_outros_impostosClick"},
                 {.control = "b_modifica_outros_impostos", .event = Event::Click, .handler = "b_adiciona_outros_impostosClick"},
                 {.control = "DBGrid_OutraTributacao", .event = Event::DblClick, .handler = "DBGrid_OutraTributacaoDblClick"},
                 {.control = "b_del_tributacao", .event = Event::Click, .handler = "b_del_tributacaoClick"},
                 {.control = "Q_Grid_Tributacao", .event = Event::AfterInsert, .handler = "Q_Grid_TributacaoAfterInsert"},
                 {.control = "Q_Grid_Tributacao", .event = Event::BeforePost, .handler = "Q_Grid_TributacaoBeforePost"},
                 {.control = "Q_Grid_Tributacao", .event = Event::AfterScroll, .handler = "Q_Grid_TributacaoAfterScroll"},
                 {.control = "Q_Outra_Tributacao", .event = Event::AfterOpen, .handler = "Q_Outra_TributacaoAfterOpen"},
                 {.control = "Q_Outra_Tributacao", .event = Event::AfterInsert, .handler = "Q_Outra_TributacaoAfterInsert"},
                 {.control = "Q_Outra_Tributacao", .event = Event::BeforePost, .handler = "Q_Outra_TributacaoBeforePost"},
                 {.control = "DBEdit_Descontos", .event = Event::Exit, .handler = "DBEdit_DescontosExit"}},
    .satellites = {{.dataset = "Q_DistribuicaoCusto", .key = "ID_NOTA_ENTRADA_CUSTO",
                    .sequence = "ZELVA_MAT.SQ_NOTA_ENTRADA_CUSTO", .master = "DS_Nota_Entrada",
                    .masterKey = "SEQUENCIAL_NOTA_ENTRADA"}},
};
// clang-format on

// Shows or hides the page in its page control, as the tab rules decide.
void mostraAba(QTabWidget* abas, QWidget* pagina, bool visivel) { abas->setTabVisible(abas->indexOf(pagina), visivel); }

// A page that is not in the control gives index -1, for which Qt answers false, so such a page
// counts as hidden. Visible here means that the tab is offered, not that it is the current one.
bool abaVisivel(const QTabWidget* abas, QWidget* pagina) { return abas->isTabVisible(abas->indexOf(pagina)); }

// QVariant::toInt gives 0 for a null or non-numeric setting. Callers compare the answer with 1, so
// a setting without a value behaves as switched off.
int configuracaoInteira(const char* campo) { return PegaConfiguracao(QString::fromLatin1(campo)).toInt(); }

// A block of the note package, committed when asked.
void executaBlocoNota(const QString& bloco, const std::vector<std::pair<QString, QVariant>>& parametros, bool confirma)
{
    // Parameters are bound by name, so the names in the vector must match the :NAME markers of the
    // block and their order does not matter.
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(bloco);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).SetValue(valor);
    // The transaction is opened before ExecSQL so that the block runs inside it. If the block
    // raises an error, the exception leaves this function before Commit is reached.
    TOwnTransaction transacao(BaseDeDados());
    q.ExecSQL();
    // With confirma false no Commit is issued here, and the end of the transaction is left to the
    // destructor of transacao. FormClose calls it that way for the tax validation,
    // SetarNotaSuprimento with true.
    if (confirma)
        transacao.Commit();
}

}  // namespace

// Notas is kept as a reference, so the browsing form must outlive this editor. The two Outside
// calls hand the builder data sources that the table refers to but does not declare: the header's,
// owned by the browser, and the freight one, a member of this class. Each ZELVA_MEMBER name has to
// match a name in the table. Names of the finance page that the list lacks, such as DBGrid9 or
// Edit2, go to Build through PartesFinanceiro. A control added to the table and needed in code
// therefore also needs an entry in one of these two sets.
TF_NotasEntradaDetalhe::TF_NotasEntradaDetalhe(TF_NotasEntrada& notas, QWidget* parent)
    : TF_DetailGrid2(parent), Notas(notas)
{
    // clang-format off
    forms::FormBuilder(kNotasEntradaDetalhe)
        .Outside("DS_Nota_Entrada", notas.DS_Nota_Entrada)
        .Outside("DS_Frete_Nota", DS_Frete_Nota)
        .Build(*this, {ZELVA_MEMBER(Q_ContaContabil),
                       ZELVA_MEMBER(Q_ModalidadeFrete),
                       ZELVA_MEMBER(DS_ModalidadeFrete),
                       ZELVA_MEMBER(Q_UF),
                       ZELVA_MEMBER(DS_UF),
                       ZELVA_MEMBER(Q_UF_Destino),
                       ZELVA_MEMBER(DS_UF_Destino),
                       ZELVA_MEMBER(qryTipoLigacao),
                       ZELVA_MEMBER(DS_TipoLigacao),
                       ZELVA_MEMBER(qryGrupoTensao),
                       ZELVA_MEMBER(DS_GrupoTensao),
                       ZELVA_MEMBER(Q_Ordem_Compra_Entregue),
                       ZELVA_MEMBER(DS_Ordem_Compra_Entregue),
                       ZELVA_MEMBER(Q_Vencimentos_Nota),
                       ZELVA_MEMBER(Q_ItemEspecieNota),
                       ZELVA_MEMBER(Upd_ItemEspecieNota),
                       ZELVA_MEMBER(DS_ItemEspecieNota),
                       ZELVA_MEMBER(Q_Item_Devolucao),
                       ZELVA_MEMBER(Q_ItemNotaServico),
                       ZELVA_MEMBER(Upd_ItemNota),
                       ZELVA_MEMBER(DS_ItemNotaServico),
                       ZELVA_MEMBER(Q_Grid_Tributacao),
                       ZELVA_MEMBER(UPD_grid_Tributacao),
                       ZELVA_MEMBER(ds_grid_tributacao),
                       ZELVA_MEMBER(Q_Outra_Tributacao),
                       ZELVA_MEMBER(Upd_Outra_Tributacao),
                       ZELVA_MEMBER(DS_Outra_Tributacao),
                       ZELVA_MEMBER(Upd_Item_Devolucao),
                       ZELVA_MEMBER(DS_Item_Devolucao),
                       ZELVA_MEMBER(Q_DistribuicaoCusto),
                       ZELVA_MEMBER(DS_DistribuicaoCusto),
                       ZELVA_MEMBER(Q_Total_Custo),
                       ZELVA_MEMBER(DS_Total_Custo),
                       ZELVA_MEMBER(Q_Divergencia),
                       ZELVA_MEMBER(DS_Divergencia),
                       ZELVA_MEMBER(Panel1),
                       ZELVA_MEMBER(DBEdit5),
                       ZELVA_MEMBER(b_empresa),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(DBEdit_Documento),
                       ZELVA_MEMBER(lblA),
                       ZELVA_MEMBER(DBEdit_Complemento),
                       ZELVA_MEMBER(lblParte),
                       ZELVA_MEMBER(DBEdit1),
                       ZELVA_MEMBER(b_fornecedor),
                       ZELVA_MEMBER(DBText1),
                       ZELVA_MEMBER(DBEdit28),
                       ZELVA_MEMBER(b_categoria),
                       ZELVA_MEMBER(DBText_NomeCategoria),
                       ZELVA_MEMBER(DBEdit_Propriedade),
                       ZELVA_MEMBER(SpeedButton5),
                       ZELVA_MEMBER(DBEdit_ChaveAcessoNFe),
                       ZELVA_MEMBER(DBText_Situacao),
                       ZELVA_MEMBER(DBText_Senha),
                       ZELVA_MEMBER(PnlControleTimbrado),
                       ZELVA_MEMBER(DBEdit_NumeroTimbrado),
                       ZELVA_MEMBER(rgFormaPagamento),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(TabSheet1),
                       ZELVA_MEMBER(DBEdit44),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(DBEdtModeloDocumento),
                       ZELVA_MEMBER(B_ModeloDocumento),
                       ZELVA_MEMBER(DBDateEdit1),
                       ZELVA_MEMBER(DBDateEdit2),
                       ZELVA_MEMBER(DBMemo_Observacoes),
                       ZELVA_MEMBER(GroupBox2),
                       ZELVA_MEMBER(PnlTransportadora),
                       ZELVA_MEMBER(DBEdit_Transportadora),
                       ZELVA_MEMBER(SpeedButton10),
                       ZELVA_MEMBER(lblPlaca),
                       ZELVA_MEMBER(DBEdit_Placa),
                       ZELVA_MEMBER(DBEdit_UFPlaca),
                       ZELVA_MEMBER(lblModalidadeFrete),
                       ZELVA_MEMBER(DBLookupComboBox_ModalidadeFrete),
                       ZELVA_MEMBER(lblModalidadeTransporte),
                       ZELVA_MEMBER(DBEdit_ModalidadeTransporte),
                       ZELVA_MEMBER(b_modalidade),
                       ZELVA_MEMBER(DBText_ModalidadeTransporte),
                       ZELVA_MEMBER(DBEdit_CidadeOrigem),
                       ZELVA_MEMBER(btnCidadeOrigem),
                       ZELVA_MEMBER(DBEdit_CidadeDestino),
                       ZELVA_MEMBER(btnCidadeDestino),
                       ZELVA_MEMBER(PnlComplemento),
                       ZELVA_MEMBER(lblOrdemCompra),
                       ZELVA_MEMBER(DBEdit_OrdemCompra),
                       ZELVA_MEMBER(SpeedButton9),
                       ZELVA_MEMBER(DBMemo_ObservacaoLivro),
                       ZELVA_MEMBER(Panel3),
                       ZELVA_MEMBER(DBEdit_Descontos),
                       ZELVA_MEMBER(DBEdit_TotalProdutos),
                       ZELVA_MEMBER(DBEdit_ValorTotal),
                       ZELVA_MEMBER(DBEdit_SubstIcms),
                       ZELVA_MEMBER(DBEdit50),
                       ZELVA_MEMBER(SpeedButton8),
                       ZELVA_MEMBER(DBLookupComboBox_UF),
                       ZELVA_MEMBER(lblUFDestino),
                       ZELVA_MEMBER(DBLookupComboBox_UFDestino),
                       ZELVA_MEMBER(pnlEmpenho),
                       ZELVA_MEMBER(lblEmpenho),
                       ZELVA_MEMBER(DBEdit_Empenho),
                       ZELVA_MEMBER(SpeedButton6),
                       ZELVA_MEMBER(DBEdit_ObjetoCusto),
                       ZELVA_MEMBER(SpeedButton7),
                       ZELVA_MEMBER(pnlNotaEnergiaEletrica),
                       ZELVA_MEMBER(DBLookupComboBox_TipoLigacao),
                       ZELVA_MEMBER(DBLookupComboBox_GrupoTensao),
                       ZELVA_MEMBER(TabSheet2),
                       ZELVA_MEMBER(DBGrid3),
                       ZELVA_MEMBER(b_modifica_item),
                       ZELVA_MEMBER(TabSheet10),
                       ZELVA_MEMBER(DBGrid10),
                       ZELVA_MEMBER(SpeedButton1),
                       ZELVA_MEMBER(TabSheet7),
                       ZELVA_MEMBER(DBGrid_Servico),
                       ZELVA_MEMBER(SpeedButton2),
                       ZELVA_MEMBER(TabSheet8),
                       ZELVA_MEMBER(DBGrid_Especie),
                       ZELVA_MEMBER(SpeedButton3),
                       ZELVA_MEMBER(TabSheet4),
                       ZELVA_MEMBER(DBGrid_Devolucao),
                       ZELVA_MEMBER(b_modifica_item_devolucao),
                       ZELVA_MEMBER(TabSheet3),
                       ZELVA_MEMBER(GrIcmsIpi),
                       ZELVA_MEMBER(DBGrid_Tributacao),
                       ZELVA_MEMBER(b_update_tributacao),
                       ZELVA_MEMBER(GrOutrosImpostos),
                       ZELVA_MEMBER(DBGrid_OutraTributacao),
                       ZELVA_MEMBER(b_adiciona_outros_impostos),
                       ZELVA_MEMBER(b_modifica_outros_impostos),
                       ZELVA_MEMBER(b_del_tributacao),
                       ZELVA_MEMBER(TabSheet5),
                       ZELVA_MEMBER(DBGrid_Frete),
                       ZELVA_MEMBER(b_modifica_frete),
                       ZELVA_MEMBER(TabSheet9),
                       ZELVA_MEMBER(TabConferencia),
                       ZELVA_MEMBER(grdConferencia),
                       ZELVA_MEMBER(DBGrid_Ordens),
                       ZELVA_MEMBER(b_divergencias),
                       ZELVA_MEMBER(b_baixar),
                       ZELVA_MEMBER(Q_Item_Entrada),
                       ZELVA_MEMBER(Upd_Item_Entrada),
                       ZELVA_MEMBER(DS_Item_Entrada),
                       ZELVA_MEMBER(b_fornecedorClick),
                       ZELVA_MEMBER(DBEdit1Exit),
                       ZELVA_MEMBER(b_empresaClick),
                       ZELVA_MEMBER(DBEdit5Exit),
                       ZELVA_MEMBER(b_categoriaClick),
                       ZELVA_MEMBER(DBEdit28Exit),
                       ZELVA_MEMBER(SpeedButton5Click),
                       ZELVA_MEMBER(DBEdit_PropriedadeExit),
                       ZELVA_MEMBER(SpeedButton9Click),
                       ZELVA_MEMBER(SpeedButton10Click),
                       ZELVA_MEMBER(DBEdit_TransportadoraExit),
                       ZELVA_MEMBER(SpeedButton8Click),
                       ZELVA_MEMBER(DBEdit50Exit),
                       ZELVA_MEMBER(SpeedButton6Click),
                       ZELVA_MEMBER(DBEdit_EmpenhoExit),
                       ZELVA_MEMBER(SpeedButton7Click),
                       ZELVA_MEMBER(DBEdit_ObjetoCustoExit),
                       ZELVA_MEMBER(b_modalidadeClick),
                       ZELVA_MEMBER(DBEdit_ModalidadeTransporteExit),
                       ZELVA_MEMBER(B_ModeloDocumentoClick),
                       ZELVA_MEMBER(DBEdtModeloDocumentoExit),
                       ZELVA_MEMBER(DBEdit_NumeroTimbradoExit),
                       ZELVA_MEMBER(btnCidadeOrigemClick),
                       ZELVA_MEMBER(btnCidadeDestinoClick),
                       ZELVA_MEMBER(DBEdit_CidadeOrigemExit),
                       ZELVA_MEMBER(DBEdit_CidadeDestinoExit),
                       ZELVA_MEMBER(b_modifica_freteClick),
                       ZELVA_MEMBER(b_divergenciasClick),
                       ZELVA_MEMBER(b_baixarClick),
                       ZELVA_MEMBER(Q_Item_EntradaBeforePost),
                       ZELVA_MEMBER(Q_Item_EntradaAfterPost),
                       ZELVA_MEMBER(Q_Item_EntradaAfterScroll),
                       ZELVA_MEMBER(Q_Item_EntradaAfterOpen),
                       ZELVA_MEMBER(b_modifica_itemClick),
                       ZELVA_MEMBER(Q_ItemNotaServicoBeforePost),
                       ZELVA_MEMBER(Q_ItemEspecieNotaBeforePost),
                       ZELVA_MEMBER(Q_ItemEspecieNotaAfterPost),
                       ZELVA_MEMBER(SpeedButton2Click),
                       ZELVA_MEMBER(b_modifica_item_devolucaoClick),
                       ZELVA_MEMBER(SpeedButton3Click),
                       ZELVA_MEMBER(b_update_tributacaoClick),
                       ZELVA_MEMBER(b_adiciona_outros_impostosClick),
                       ZELVA_MEMBER(DBGrid_OutraTributacaoDblClick),
                       ZELVA_MEMBER(b_del_tributacaoClick),
                       ZELVA_MEMBER(Q_Grid_TributacaoAfterInsert),
                       ZELVA_MEMBER(Q_Grid_TributacaoBeforePost),
                       ZELVA_MEMBER(Q_Grid_TributacaoAfterScroll),
                       ZELVA_MEMBER(Q_Outra_TributacaoAfterOpen),
                       ZELVA_MEMBER(Q_Outra_TributacaoAfterInsert),
                       ZELVA_MEMBER(Q_Outra_TributacaoBeforePost),
                       ZELVA_MEMBER(DBEdit_DescontosExit)},
               PartesFinanceiro(*this));
    // clang-format on
    criaMenusTributacao();
    // Both menu calls follow Build because menus need their grids: the tax menus use
    // DBGrid_Tributacao and DBGrid_OutraTributacao as parents, and those pointers are filled by
    // Build.
    criaMenuDevolucao();
    // The freight query is not in the declaration table, so its SQL and update object are prepared
    // by hand. The grid was already bound to DS_Frete_Nota during Build; attaching the dataset
    // afterwards is what gives it rows.
    PreparaFretesNota(Q_Frete_Nota, Upd_Frete_Nota);
    DS_Frete_Nota.SetDataSet(&Q_Frete_Nota);
    // Pairs each combo with the source of its choices and the column that is stored in the header
    // field. The declaration table gives these combos their header field but no list, so a new
    // lookup combo needs a row here as well.
    const std::pair<TDBLookupComboBox*, std::pair<TDataSource*, const char*>> listas[] = {
        {DBLookupComboBox_ModalidadeFrete, {&DS_ModalidadeFrete, "CODIGO"}},
        {DBLookupComboBox_UF, {&DS_UF, "UF"}},
        {DBLookupComboBox_UFDestino, {&DS_UF_Destino, "UF"}},
        {DBLookupComboBox_TipoLigacao, {&DS_TipoLigacao, "CODIGO"}},
        {DBLookupComboBox_GrupoTensao, {&DS_GrupoTensao, "CODIGO"}}};
    // Works on the pairs through references into the local array, which is enough because the
    // sources themselves are members and live as long as the form.
    for (const auto& [lista, fonte] : listas) {
        // The list source is separate from the data source set by the table: one supplies the
        // choices, the other is the header field that receives the chosen key.
        lista->SetListSource(fonte.first);
        // The key column is what ends up in the header, for example CODIGO in TIPO_FRETE, while
        // the user reads the list column chosen next.
        lista->SetKeyField(QString::fromLatin1(fonte.second));
        // The state queries select just the UF column, so it serves as both key and text. The
        // other lists are keyed by CODIGO and show DESCRICAO, which for the connection type and
        // voltage group queries is already joined as code, dash and description.
        lista->SetListField(QString::fromLatin1(fonte.second) == u"UF" ? QStringLiteral("UF")
                                                                       : QStringLiteral("DESCRICAO"));
    }
    // Row colours come from the divergence detail dialog's own function, so the same divergence
    // has the same colour rule in this grid and in that dialog. The lambda captures nothing and so
    // has no tie to the lifetime of this form.
    grdConferencia->Model()->RowTextColor = [](TQuery& dados, int linha) {
        return TF_Consulta_Divergencia_Detalhe::grdDivergenciasDBTableView1CustomDrawCell(dados, linha);
    };
    // A copy of the grid's palette is changed and set back, because palette() returns a const
    // reference. Setting both the background and the text of the highlight keeps a selected row
    // readable whatever the desktop theme supplies.
    QPalette selecao = grdConferencia->palette();
    // Dark blue, paired with the white text of the next line. Changing one of the two colours
    // without the other can make the selected row hard to read.
    selecao.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    // Covers the selected text for the colour roles of the palette; rows that are not selected
    // take theirs from RowTextColor above.
    selecao.setColor(QPalette::HighlightedText, Qt::white);
    // Without this call the changes would stay in the local copy and the grid would keep its
    // former colours.
    grdConferencia->setPalette(selecao);
    // A text editor in Qt normally inserts a tab character on Tab. With this setting the key moves
    // on to the next control, so the user can pass through the notes fields by keyboard.
    for (TDBMemo* memo : {DBMemo_Observacoes, DBMemo_ObservacaoLivro})
        memo->setTabChangesFocus(true);
    // New notes come from the browser's own flows, never from here.
    mostraBotao(B_Novo, false);
    // Hides the menu entry as well as the button, so that the same command is not left open by
    // another route.
    Novo1->setVisible(false);
    // The signal fires for a change of page by the user and also for one made in code, or when the
    // current tab is hidden. PageControl1Change must therefore cope with a header that is closed
    // or empty.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // Passes field changes of the current item on to the item dialog. The test for ItemEditor is
    // needed because this callback is installed before the dialog is created further down, and a
    // dataset event in between would find a null pointer.
    DS_Item_Entrada.OnDataChange = [this](TDataSource&, TField* campo) {
        if (ItemEditor)
            ConfiguraDiefDoItem(campo, Q_Item_Entrada, *ItemEditor);
    };
    // Sets the layout size before FormCreate runs, in the order in which the base form's setup
    // expects to be fed by this constructor.
    setDesignSize(QSize(780, 620));
    // Keyboard entry starts at the category field. FormShow sets the same value again before it
    // calls the base class.
    FirstTabField = DBEdit28;
    FormCreate();
    // Published before the dialogs below are created, because screens built by registered name
    // take their rows from the editor this pointer names.
    F_NotasEntradaDetalhe = this;
    // The item dialog lives as long as the editor and is reused for each item. From here on the
    // scroll handler of Q_Item_Entrada may use it; that handler does not test for null, so the
    // item query must not be opened earlier.
    ItemEditor = std::make_unique<TF_NotasEntradaDetalheItem>(*this);
    // The freight dialog receives the same data source as the freight grid, so both work on the
    // same rows, plus the browser's header query.
    F_NotasEntradaFrete = std::make_unique<TF_NotasEntradaFrete>(DS_Frete_Nota, notas.Q_Nota_Entrada);
    // Created without a note. b_divergenciasClick gives it the key each time before showing it.
    F_Consulta_Divergencia_Detalhe = std::make_unique<TF_Consulta_Divergencia_Detalhe>();
    // Runs last, when the controls, the dialogs and the global pointer are all in place for the
    // finance part to use.
    CriaFinanceiro();
}

// Resets state that lies outside the object: a flag in the database session and the global
// pointer. Members and the owned dialogs are released afterwards by their own destructors.
TF_NotasEntradaDetalhe::~TF_NotasEntradaDetalhe()
{
    // The session's supply-note flag goes back to 0 with the editor; a
    // session already gone has nothing to reset.
    try {
        // The call goes to the database and may throw. A destructor is noexcept by default, so an
        // exception that left it would end the program; the handler around the call keeps it
        // inside.
        SetarNotaSuprimento(0);
    } catch (const std::exception&) {
    }
    // If a second editor was built in the meantime, the pointer already names that one and must
    // stay. Clearing it without the test would cut off an editor that is still open.
    if (F_NotasEntradaDetalhe == this)
        F_NotasEntradaDetalhe = nullptr;
}

// Gives the live field of the browser's current header row, not a copy: a value set through it
// changes the note itself. It follows the row on which the browser's query stands, so a reference
// should not be kept across a change of row.
TField& TF_NotasEntradaDetalhe::cabecalho(const char* campo) const
{
    return Notas.Q_Nota_Entrada.FieldByName(QString::fromLatin1(campo));
}

// Edit state belongs to the browser's query, so several methods here ask this before they call
// Edit on it.
bool TF_NotasEntradaDetalhe::editando() const { return Notas.Q_Nota_Entrada.Editing(); }

// Tells whether the editor was opened for the approval of payable titles. The mode is stored in
// the browser, and in this mode FormShow skips its granting of editing rights and the tax helpers
// receive the value as an input.
bool TF_NotasEntradaDetalhe::aprovacao() const { return Notas.v_AprovacaoTituloPagar; }

// Writes a header field only when the value really differs, so that merely showing a note does not
// put it into edit. With the field at "3" and a value of 3, both read "3" as text and the method
// returns at once. Null, invalid and empty text count as the same empty value, so clearing an
// empty field changes nothing either.
void TF_NotasEntradaDetalhe::defineCampo(const char* campo, const QVariant& valor)
{
    // The reference is taken before Edit is called and used after it, which works because Edit
    // does not move the query to another row.
    TField& f = cabecalho(campo);
    // The three tests treat an absent QVariant, a null one and an empty string alike. A numeric 0
    // is not empty, since its text is "0", and it is written as a value.
    const bool vazio = !valor.isValid() || valor.isNull() || valor.toString().isEmpty();
    // The conditional picks the right comparison: an empty value is compared with the emptiness of
    // the field, any other by its text. The text comparison avoids differences of variant type,
    // such as integer against string.
    if (vazio ? f.IsNull() || f.AsString().isEmpty() : f.AsString() == valor.toString())
        return;
    // Reached only when the value will change, so the header enters edit for a reason and the
    // form's unsaved state stays meaningful.
    if (!editando())
        Notas.Q_Nota_Entrada.Edit();
    // Clear stores a null, so an empty string passed in ends up as null and not as a text of
    // length zero.
    if (vazio)
        f.Clear();
    else
        f.SetValue(valor);
}

// Couples the colour with the enabled state: white for an open field, the menu colour for a locked
// one. Calling setEnabled alone on such a field would leave a background that tells the user the
// opposite.
void TF_NotasEntradaDetalhe::habilitaCampo(QWidget* campo, bool livre)
{
    campo->setEnabled(livre);
    setBackground(campo, livre ? QColor(Qt::white) : menuColour());
}

// The product total and the note total are opened and locked together, since the user who may
// correct one may correct the other.
void TF_NotasEntradaDetalhe::habilitaTotais(bool livres)
{
    habilitaCampo(DBEdit_TotalProdutos, livres);
    habilitaCampo(DBEdit_ValorTotal, livres);
}

// Reads the facts that the tab rules need into a plain structure, so the rules themselves need
// neither widgets nor queries. The values are a snapshot: FormShow takes one before choosing the
// item tab and MostraFolders takes its own later, because the header may have changed in between.
cabecalho_nota::NotaAbas TF_NotasEntradaDetalhe::notaAbas() const
{
    cabecalho_nota::NotaAbas nota;
    nota.origem = cabecalho("ORIGEM").AsString();
    // A customer return is recognised by the text in DESC_ORIGEM, not by the letter in ORIGEM.
    // FormShow applies the same test, so the two have to stay equal.
    nota.devolucao = cabecalho("DESC_ORIGEM").AsString() == u"DEVOLUCAO";
    // Any value other than 0 counts as automatic, not just 1.
    nota.automatica = cabecalho("AUTOMATICA").AsInteger() != 0;
    nota.editando = editando();
    nota.aprovacao = aprovacao();
    // Here the setting must be exactly 1, the same condition under which FormShow shows
    // pnlEmpenho.
    nota.objetoCustoEntrada = configuracaoInteira("UTILIZA_OBJETO_CUSTO_ENTRADA") == 1;
    return nota;
}

// Reads the present layout back from the widgets, which serve as the store for it. It is the
// counterpart of aplicaAbas, and a field added to one must be added to the other, or a rule that
// passes a state through unchanged would lose that part.
cabecalho_nota::Abas TF_NotasEntradaDetalhe::abasAtuais() const
{
    cabecalho_nota::Abas a;
    a.itens = abaVisivel(PageControl1, TabSheet2);
    a.itensServico = abaVisivel(PageControl1, TabSheet10);
    a.descricao = abaVisivel(PageControl1, TabSheet7);
    a.especie = abaVisivel(PageControl1, TabSheet8);
    a.devolucao = abaVisivel(PageControl1, TabSheet4);
    a.impostos = abaVisivel(PageControl1, TabSheet3);
    a.rateioFrete = abaVisivel(PageControl1, TabSheet5);
    // isHidden tells whether the group itself was hidden explicitly. isVisible would also answer
    // false whenever the tax page is not the current tab or the window is not yet shown, and the
    // rules would then read the wrong layout.
    a.grupoIcms = !GrIcmsIpi->isHidden();
    // The tall state is recognised by the exact minimum height that aplicaAbas sets. The number in
    // both methods must be the same: with 253 there and another value here, the state would read
    // back as not tall.
    a.grupoIcmsAlto = GrIcmsIpi->minimumHeight() == 253;
    a.grupoOutros = !GrOutrosImpostos->isHidden();
    return a;
}

// Puts a decision of the tab rules on screen. Hiding a tab can change the current page, and so it
// can run PageControl1Change; the data pages not covered by this structure, such as the finance
// and divergence pages, are left as they are.
void TF_NotasEntradaDetalhe::aplicaAbas(const cabecalho_nota::Abas& a)
{
    mostraAba(PageControl1, TabSheet2, a.itens);
    mostraAba(PageControl1, TabSheet10, a.itensServico);
    mostraAba(PageControl1, TabSheet7, a.descricao);
    mostraAba(PageControl1, TabSheet8, a.especie);
    mostraAba(PageControl1, TabSheet4, a.devolucao);
    mostraAba(PageControl1, TabSheet3, a.impostos);
    mostraAba(PageControl1, TabSheet5, a.rateioFrete);
    GrIcmsIpi->setVisible(a.grupoIcms);
    // A minimum of 0 lifts the limit and lets the layout size the group freely; 253 reserves the
    // height and doubles as the mark that abasAtuais reads.
    GrIcmsIpi->setMinimumHeight(a.grupoIcmsAlto ? 253 : 0);
    GrOutrosImpostos->setVisible(a.grupoOutros);
}

// Brings the form back to its starting layout before a note is shown. The later steps mostly hide
// things, so without this a panel hidden for one note would still be missing when the same window
// shows the next.
void TF_NotasEntradaDetalhe::estadoDesenho()
{
    // Makes all tabs visible first, including those that the structure applied next does not
    // cover, such as the finance page.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, true);
    // A default-constructed structure carries the starting layout, so the tabs it covers get their
    // state from one place and abasAtuais has a known base to read.
    aplicaAbas(cabecalho_nota::Abas{});
    // These are the widgets outside the tab structure that FormShow, MostraFolders or
    // Valida_UF_Destino may hide. A widget that one of them starts to hide belongs in this list
    // too.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox2,
                                                      PnlTransportadora,
                                                      PnlComplemento,
                                                      lblOrdemCompra,
                                                      DBEdit_OrdemCompra,
                                                      SpeedButton9,
                                                      lblPlaca,
                                                      DBEdit_Placa,
                                                      DBEdit_UFPlaca,
                                                      lblModalidadeFrete,
                                                      DBLookupComboBox_ModalidadeFrete,
                                                      lblModalidadeTransporte,
                                                      DBEdit_ModalidadeTransporte,
                                                      b_modalidade,
                                                      DBText_ModalidadeTransporte,
                                                      pnlEmpenho,
                                                      pnlNotaEnergiaEletrica,
                                                      PnlControleTimbrado,
                                                      lblUFDestino,
                                                      DBLookupComboBox_UFDestino,
                                                      DBEdit_Documento,
                                                      lblA,
                                                      DBEdit_Complemento})
        w->setVisible(true);
    // MostraFolders squeezes this panel to a maximum height of 67 or 0. The Qt maximum removes the
    // limit, otherwise a panel squeezed to 0 would remain invisible although its visible flag is
    // set.
    PnlComplemento->setMaximumHeight(QWIDGETSIZE_MAX);
}

// Prepares the window for the current row of the header query, and the order matters. Layout and
// flags are reset first, then the queries are reopened, then the tabs are chosen from the data,
// and editing rights come after the tabs because they override parts of them. Nothing here reads
// an earlier note's state, so the same window can be shown for one note after another.
void TF_NotasEntradaDetalhe::FormShow()
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    // The key is copied once and used for the reopened queries, so they all refer to the same note
    // even if a step below touches the header.
    const QVariant chave = cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value();
    // Shorthand for the queries that take just the note's key. The freight and tax queries use
    // other parameters and are reopened with their own calls.
    const auto reabre = [&chave](TQuery& q) { ReabreQuery(q, {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave}}); };
    estadoDesenho();

    // Starts the difference in merchandise value at zero for this note. The item handlers receive
    // it through estadoItens, so a remainder from the note shown before would be counted in this
    // one.
    dif_mercadoria = Currency{};
    ExibeChaveAcesso();
    // The ICMS substitution amount is locked for a start, in colour as well as in state.
    habilitaCampo(DBEdit_SubstIcms, false);
    // Returns to the first page before tabs are shown and hidden below, so the choice does not
    // start from a page that this note may not have.
    PageControl1->setCurrentWidget(TabSheet1);
    GERAR_ITEM_ENTRADA = configuracaoInteira("GERAR_ITEM_ENTRADA");
    // FormClose runs the tax validation block when this is true. Clearing it ties that validation
    // to changes made while this note is open.
    alterou_tributacao = false;

    // A return comes from a customer, so the label and both fields change from supplier to
    // customer. MostraFolders sets the three again from the category, but it returns early when
    // the category is not found, and then the values set here remain.
    const bool devolucao = cabecalho("DESC_ORIGEM").AsString() == u"DEVOLUCAO";
    lblParte->setText(devolucao ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit1->SetDataField(devolucao ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->SetDataField(devolucao ? QStringLiteral("RAZAO_SOCIAL_CLIENTE")
                                    : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    // The exit button is made available for a return whatever state the base form left it in.
    if (devolucao)
        B_Sair->setEnabled(true);

    // Lists the purchase orders delivered with this note as year, slash and number. It feeds the
    // upper grid of the conference page.
    reabre(Q_Ordem_Compra_Entregue);
    // Collects the payable titles of the note from two sources. Titles 10 and 11 in
    // VENCIMENTOS_NOTA, and 11 and 12 in TITULO_PAGAR, give 10, 11 and 12: the NOT EXISTS drops
    // from the second part any title already tied to a due date, and UNION removes repeats.
    reabre(Q_Vencimentos_Nota);
    // Called by hand after the reopening, so what depends on the note's titles is brought into
    // line with the rows just read.
    Q_Vencimentos_NotaStateChange();
    // Besides opening the items it loads the category and supplier flags, so it must come before
    // anything that posts an item.
    AbreItens();
    // The freight query is keyed by SEQUENCIAL_NOTA_FRETE: the current note is passed as the
    // freight note, and the rows are the notes that share its freight.
    ReabreQuery(Q_Frete_Nota, {{QStringLiteral("SEQUENCIAL_NOTA_FRETE"), chave}});
    // Needs at least one row and no approval mode. The click handler tests the button again, and
    // tests for rows as well.
    b_modifica_frete->setEnabled(!Q_Frete_Nota.IsEmpty() && !aprovacao());
    // The state list ends with a null row from the UNION with DUAL, which gives the user an empty
    // choice. Oracle sorts nulls last in an ascending order.
    ReabreQuery(Q_UF, {});
    // Divergences are listed in order of their key, which is the order the grid on the conference
    // page shows.
    reabre(Q_Divergencia);
    // Loads the tax summary. Its scroll handler calls HabilitaDesabilitaTributacao, which works
    // from the tabs as they stand at that moment; the method is therefore called again further
    // down, when the tabs are final.
    ReabreTributacao();
    // Other taxes depend on the same three values as the summary: the note, whether it is a
    // freight note, and the country of its company. Opening it also runs
    // Q_Outra_TributacaoAfterOpen, which sets the state of the modify commands.
    ReabreQuery(Q_Outra_Tributacao, {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave},
                                     {QStringLiteral("FRETE"), cabecalho("EH_FRETE").AsInteger()},
                                     {QStringLiteral("CODIGO_PAIS"), codigoPaisEmpresa()}});

    // Optional fields of the heading follow settings, each shown for the value 1. estadoDesenho
    // made them visible, so the false case has to hide them explicitly.
    DBEdit_Documento->setVisible(configuracaoInteira("DOCUMENTO_NOTA_ENTRADA") == 1);
    // The complement field and the small label before it depend on one setting and are switched
    // together, so no lone label is left between two fields.
    const bool complemento = configuracaoInteira("VISUALIZA_NUMERO_COMPLEMENTO") == 1;
    DBEdit_Complemento->setVisible(complemento);
    lblA->setVisible(complemento);
    // Just a first decision: MostraFolders may still hide the panel when the category asks for it.
    pnlEmpenho->setVisible(configuracaoInteira("UTILIZA_OBJETO_CUSTO_ENTRADA") == 1);

    // The two lists of the electricity panel are loaded before ExibePainelEnergiaEletrica runs, so
    // its combos have their choices when the panel appears.
    ReabreQuery(qryTipoLigacao, {});
    ReabreQuery(qryGrupoTensao, {});
    ExibePainelEnergiaEletrica();

    // Keeps the note number as it was on opening. B_GravaClick compares the number at saving time
    // with it to decide whether a change goes to the audit log.
    if (nota.State() == dsEdit)
        numero_antigo = cabecalho("NOTA_ENTRADA").AsString();
    const QString origem = cabecalho("ORIGEM").AsString();
    // Notes of origin R have the whole amounts panel closed. In approval mode the panel is left as
    // it was found.
    if (!aprovacao())
        Panel3->setEnabled(origem != u"R");

    // The tab rules get the facts of the note and the layout as it now stands, which estadoDesenho
    // has put into its starting state. The answer settles which of the item pages this note uses.
    const cabecalho_nota::NotaAbas dados = notaAbas();
    const cabecalho_nota::Abas primeira = cabecalho_nota::EscolheAbaItens(dados, abasAtuais());
    // Applied at once because MostraFolders reads the layout back from the widgets and builds on
    // this first choice.
    aplicaAbas(primeira);
    // The three optional item lists are opened only for the page that the first choice selected,
    // which spares the other queries. The condition uses the stored decision and not the widgets.
    if (primeira.especie)
        reabre(Q_ItemEspecieNota);
    // Service description rows feed DBGrid_Servico on the description page. SpeedButton2Click
    // tests that this query is active, since it may have been skipped here.
    if (primeira.descricao)
        reabre(Q_ItemNotaServico);
    // Rows returned by a customer, with their own grid and menu on the return page.
    if (primeira.devolucao)
        reabre(Q_Item_Devolucao);
    // Supply notes are those that are neither returns nor of origin F or E. Origin M, for example,
    // gives true and a flag of 1 below; origin F gives 0.
    const bool suprimento = !devolucao && origem != u"F" && origem != u"E";

    // The second stage of the layout, driven by the note's category. It runs before the rights are
    // set below, because that block hides GroupBox2 again in one case after this call may have
    // shown it.
    MostraFolders();
    // Tells the database package which kind of note this session works on. The value is sent for
    // both cases, so a 1 left from the previous note is replaced by 0 when this one is no supply
    // note.
    SetarNotaSuprimento(suprimento ? 1 : 0);

    // Rights by origin, left alone in approval mode. Notes of origin F and E open the property
    // field and give the totals to authorised users; origin D depends on the state of the
    // electronic invoice; the rest, except returns, have free totals and a locked property field.
    if (!aprovacao()) {
        const bool servico = origem == u"F" || origem == u"E";
        // The same two origins that were excluded from the supply flag above. A new service origin
        // would have to be added in both places.
        if (servico) {
            // For these origins the rural property may be typed in, whereas the other branches
            // that set this field lock it.
            habilitaCampo(DBEdit_Propriedade, true);
            // The totals depend on the user and not on the note: the same document can show them
            // open to one user and locked to another.
            habilitaTotais(cabecalho_nota::UsuarioAutorizadoAlterarNotas());
        } else if (origem == u"D") {
            // An invoice in state A closes the whole amounts panel. In any other state the panel
            // opens, and then the field-by-field rules below apply.
            const bool autorizada = cabecalho("SITUACAO_NFE").AsString() == u"A";
            // Works on the panel as a whole, and the two totals lie in that panel. Their own rule
            // follows afterwards, since this order lets the narrower decision stand.
            HabilitaComponentes(Panel3, !autorizada);
            if (!autorizada) {
                // Set together with its colour, so the field is seen to be locked even though the
                // amounts panel beside it is open.
                habilitaCampo(DBEdit_Propriedade, false);
                // Overrides what MostraFolders decided from the category: transport and complement
                // data are not offered for this kind of note while its invoice is not in state A.
                GroupBox2->setVisible(false);
                // Comes after the panel was opened as a whole, so a user without the right still
                // finds these two totals locked.
                habilitaTotais(cabecalho_nota::UsuarioAutorizadoAlterarNotas());
            }
        } else if (!devolucao) {
            // Reached for origins other than F, E and D when the note is no return. A return of
            // such an origin passes through without any change to these fields.
            habilitaCampo(DBEdit_Propriedade, false);
            // Free for any user in this branch, with no question about authorisation.
            habilitaTotais(true);
        }
    }

    // Also reloads the flag for the return of remittance notes. It runs after AbreItens, so for a
    // note just opened the value from this query is the one that remains.
    Valida_UF_Destino();

    // With the value 1 the chart of accounts is unified, and the commitment field then holds an
    // accounting account; the label below is changed to match.
    plano_contas_unificado = configuracaoInteira("PLANO_CONTAS_UNIFICADO");
    // Restricted to a header already in edit because verifica_conta_contabil would otherwise put
    // it there and might change the cost object. Merely viewing a note must not do that.
    if (nota.State() == dsEdit && plano_contas_unificado == 1)
        verifica_conta_contabil(cabecalho("CODIGO_EMPENHO").Value());
    lblEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // Cleared after the queries were opened and the fields adjusted, so that what happened while
    // loading does not count as a change by the user.
    v_AlterouQuery = false;
    v_ConfirmaAlteracao = false;

    // The finance page needs two things: origin M and a date in the setting DATA_SISTEMA_CUSTO_NE.
    // The date's value is not compared here; its presence is enough.
    mostraAba(PageControl1, TabSheet9,
              origem == u"M" && !PegaConfiguracao(QStringLiteral("DATA_SISTEMA_CUSTO_NE")).isNull());
    // Runs once the finance tab has its final visibility for this note.
    MostraFinanceiro();

    // Both amounts start from the stored discount, so the difference between them is zero.
    // DBEdit_DescontosExit later reads the field into new_descontos and hands both to the
    // recalculation.
    old_descontos = new_descontos = cabecalho("DESCONTOS").AsCurrency();
    // Repeated now that the tabs are settled, because the rule asks whether the item page
    // TabSheet2 is visible.
    HabilitaDesabilitaTributacao();

    // The configuration query belongs to the browser and may already be open from earlier use. It
    // is opened on demand and left open for the next note.
    if (!Notas.Q_ConfigZelva.Active())
        Notas.Q_ConfigZelva.Open();
    // The country of the installation decides on the stamped-paper panel, the title of the tax
    // group and the heading of the ICMS column. It is read from the configuration here, while the
    // tax queries use the country of the note's own company.
    const cabecalho_nota::LayoutPais pais = cabecalho_nota::DecideLayoutPais(
        Notas.Q_ConfigZelva.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger());
    // The panel holds the stamp number, its validity and the form of payment; it is shown or
    // hidden as one block.
    PnlControleTimbrado->setVisible(pais.painelTimbrado);
    // Replaces the title from the declaration table, which names the Brazilian taxes.
    GrIcmsIpi->setTitle(pais.grupoImpostos);
    // FindByField gives null when the grid has no such column, so the heading is changed only if
    // the column is there.
    if (TColumn* icms = DBGrid3->Columns.FindByField(QStringLiteral("VALOR_ICMS_NFE")))
        icms->Title.Caption = pais.colunaIcms;

    // Set again right before the base class runs, so that its showing of the form starts from the
    // category field.
    FirstTabField = DBEdit28;
    // The base class comes last, when fields, tabs and rights are in their final state.
    TF_DetailGrid2::FormShow();
}

// Fits the form to the note's category. It hides the transport part first, reads the category,
// obtains a single decision from the rule function of the same name, and applies it. In edit it
// may also write to the header, through defineCampo, so fields that already hold the right value
// are not touched.
void TF_NotasEntradaDetalhe::MostraFolders()
{
    using namespace cabecalho_nota;
    // Hidden before the decision, because the method returns early when the category is not found.
    // The group and its transport panel then stay out of sight instead of showing the previous
    // category's layout.
    GroupBox2->setVisible(false);
    PnlTransportadora->setVisible(false);
    const QVariant categoria = cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    // The category's name and flags are refreshed only in edit. A note that is just being viewed
    // keeps the name it was stored with.
    if (editando()) {
        // An empty optional means that the category is not available to the user. The name is then
        // cleared, which shows in the heading that the code typed in was not accepted.
        const std::optional<CategoriaPermitida> permitida = LeCategoriaPermitida(categoria);
        defineCampo("NOME_CATEGORIA", permitida ? QVariant(permitida->descricao) : QVariant());
        if (permitida) {
            // Replaces the values that AbreItens read for the category first loaded. After a
            // change of category in edit, the checks made before an item is posted use these new
            // ones.
            vnotaTransferenciaICMS = permitida->notaTransferenciaIcms;
            V_PossuiRegimeEspecial = permitida->possuiRegimeEspecial;
        }
    }
    // Taken after the category name may have been written, so the edit state passed to the rule is
    // the present one.
    const NotaAbas nota = notaAbas();
    // The qualified name is needed: within this method the bare name would refer to the member
    // function itself. The current tabs are an input, so the rule can change some of them and pass
    // the others through.
    const DecisaoFolders d = cabecalho_nota::MostraFolders(nota, LeFlagsCategoria(categoria), abasAtuais());
    // Everything below relies on a category that exists. Leaving here also keeps the supplier or
    // customer labels that FormShow chose from the origin.
    if (!d.categoriaEncontrada)
        return;
    // An optional that distinguishes no opinion from a value: when it is empty the header keeps
    // its IMPRIME_NOTA as it was.
    if (d.imprimeNota)
        defineCampo("IMPRIME_NOTA", *d.imprimeNota);
    aplicaAbas(d.abas);

    // The decision has a flag for the group and one for each of its two inner panels. A panel
    // marked visible inside a hidden group is still not seen.
    GroupBox2->setVisible(d.complemento);
    PnlTransportadora->setVisible(d.transporte);
    PnlComplemento->setVisible(d.painelComplemento);
    // The limit of 0 takes the space away as well as the content, so the form does not keep a gap.
    // estadoDesenho lifts the limit for the next note.
    PnlComplemento->setMaximumHeight(d.painelComplemento ? 67 : 0);
    // Label, field and lookup button of the purchase order are switched as one.
    lblOrdemCompra->setVisible(d.ordemCompra);
    DBEdit_OrdemCompra->setVisible(d.ordemCompra);
    SpeedButton9->setVisible(d.ordemCompra);
    const bool todos = d.camposTransporte == CamposTransporte::Todos;
    const bool comTransportadora = d.camposTransporte != CamposTransporte::SoModalidadeFrete;
    for (QWidget* w :
         std::initializer_list<QWidget*>{DBEdit_Transportadora, SpeedButton10, lblPlaca, DBEdit_Placa, DBEdit_UFPlaca,
                                         DBEdit_CidadeOrigem, btnCidadeOrigem, DBEdit_CidadeDestino, btnCidadeDestino})
        w->setVisible(comTransportadora);
    // This block belongs to the full set alone, unlike the carrier fields above, which also appear
    // for the middle degree.
    for (QWidget* w : std::initializer_list<QWidget*>{lblModalidadeTransporte, DBEdit_ModalidadeTransporte,
                                                      b_modalidade, DBText_ModalidadeTransporte})
        w->setVisible(todos);
    // Applied to the panel as a whole after the single fields were shown or hidden. Approval mode
    // keeps its own locking untouched.
    if (!aprovacao())
        HabilitaComponentes(PnlTransportadora, d.transporteEditavel);
    // Empties the transport data that the category does not use, so hidden fields do not keep
    // values that the user can no longer see. The descriptions are cleared with their codes, and
    // defineCampo opens the edit only if one of them holds something.
    if (d.limpaTransporte)
        for (const char* campo :
             {"CODIGO_MODALIDADE_TRANSPORTE", "ID_MODALIDADE_TRANSPORTE", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO",
              "UF_PLACA", "DESCRICAO_MODALIDADE_TRANSP", "RAZAO_SOCIAL_TRANSPORTADORA", "PESO_LIQUIDO", "PESO_BRUTO"})
            defineCampo(campo, QVariant());
    // Called after the possible clearing above, so the list of freight modes is loaded for the
    // final state of the transport fields.
    AbreModalidadesFrete();

    // Only hides. Whether the panel is shown at all was decided in FormShow by a setting, and a
    // category that does not ask for hiding leaves that decision alone.
    if (d.ocultaEmpenho)
        pnlEmpenho->setVisible(false);

    // An empty optional is read as supplier. The label, the code field and the name field change
    // together, so the heading does not mix both parties.
    const bool cliente = d.cliente.value_or(false);
    lblParte->setText(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit1->SetDataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->SetDataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    // The party that is not shown is cleared: with a customer on screen the supplier code goes,
    // and the other way round. Otherwise a note could keep both codes, one of them out of sight.
    if (d.limpaOutraParte) {
        // Puts the header in edit in any case, even when the field turns out to be empty already
        // and defineCampo has nothing to write.
        if (!editando())
            Notas.Q_Nota_Entrada.Edit();
        defineCampo(cliente ? "CGC_FORNECEDOR" : "CGC_CLIENTE", QVariant());
    }
}

// Shows the destination state for freight categories and clears it for others. On the way it
// stores the category's flag for the return of remittance notes, which the item check reads later,
// so calling this method does more than switch two controls.
void TF_NotasEntradaDetalhe::Valida_UF_Destino()
{
    // Starts from 0, so a missing category does not leave the flag of the note shown before.
    vRealizaApontamentoRetornoNotaRemessa = 0;
    const std::vector<QVariant> categoria = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ NVL(FRETE, 0), NVL(REALIZAR_APONTAMENTO_RET_REM, 0),\n"
                       "       NVL(INFORMAR_EQUIPAMENTO_ITEM, 0)\n"
                       "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"),
        {{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    // The query gives no row for an unknown or empty category. The test comes before the index,
    // and frete below repeats it for the same reason.
    if (!categoria.empty())
        vRealizaApontamentoRetornoNotaRemessa = categoria[1].toDouble();
    // NVL turns an empty flag into 0, so a category without a mark counts as no freight.
    const bool frete = !categoria.empty() && categoria[0].toInt() == 1;
    lblUFDestino->setVisible(frete);
    DBLookupComboBox_UFDestino->setVisible(frete);
    if (frete) {
        // The list is loaded when the field is shown. Like the other state list it includes a null
        // row as an empty choice.
        ReabreQuery(Q_UF_Destino, {});
        return;
    }
    // For other categories the list is closed and the stored state removed, so that no destination
    // stays in a field that is hidden. Approval mode leaves the header untouched.
    Q_UF_Destino.Close();
    if (!aprovacao())
        defineCampo("UF_DESTINO", QVariant());
}

// Refreshes what depends on the page. The cost rows and their totals are read anew at each change,
// because edits on other pages may have moved the amount to distribute. It is also called directly
// by b_update_tributacaoClick as a general refresh.
void TF_NotasEntradaDetalhe::PageControl1Change()
{
    // Page changes can also be caused by code while no note is loaded; without this test the key
    // lookup below would work on a closed or empty query.
    if (!Notas.Q_Nota_Entrada.Active() || Notas.Q_Nota_Entrada.IsEmpty())
        return;
    const QVariant chave = cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value();
    // The rows and the total line are reopened as a pair, so the distributed amount and the
    // remainder fit the rows in the grid.
    for (TQuery* q : {&Q_DistribuicaoCusto, &Q_Total_Custo})
        ReabreQuery(*q, {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave}});
    HabilitaDesabilitaTributacao();
    // The tax summary is recalculated by its query, so it is read again on entering the tax page
    // and not for the other pages.
    if (PageControl1->currentWidget() == TabSheet3)
        ReabreTributacao();
    // Asks for the first item when the material page is entered. The other item pages have no such
    // step.
    if (PageControl1->currentWidget() == TabSheet2)
        MostraPrimeiroItem(Q_Item_Entrada);
}

// Saves the header, then logs a changed note number, then closes. An exception from Grava skips
// both later steps: the window stays open with the user's data and nothing is logged.
void TF_NotasEntradaDetalhe::B_GravaClick()
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    // Grava expects a header in edit or insert. The new-note state is tested too, since calling
    // Edit on a row being inserted is not wanted.
    if (nota.State() != dsEdit && nota.State() != dsInsert)
        nota.Edit();
    ExecutaOnExit();
    // Moving the focus takes it away from the control last typed in before the number is read. The
    // field is asked first because it may be hidden or locked, and a disabled widget cannot take
    // the focus.
    if (DBEdit1->isVisibleTo(this) && DBEdit1->isEnabled())
        DBEdit1->setFocus();
    // Read before saving and compared with the number kept by FormShow. With "123" kept and "124"
    // in the field, numeroAlterado is true; if the user types "123" again, it is false and nothing
    // is logged.
    const QString novo = cabecalho("NOTA_ENTRADA").AsString();
    const bool numeroAlterado = novo != numero_antigo;
    Grava();
    // Written once the save has committed: a refused or failed save leaves
    // no trace of a change that did not happen.
    if (numeroAlterado) {
        // Asks the database for its session user, so the log names the account that is connected
        // there.
        Usuario = PegaValorConsulta(QStringLiteral("select user from dual")).toString();
        // The date comes from the server and not from the workstation, so a wrong local clock does
        // not reach the log.
        Log_Zelva = cabecalho_nota::TextoAlteracaoNumero(numero_antigo, novo, Usuario, DateToStr(PegaDataServidor()));
        GravaLogAuditoria(Log_Zelva, QStringLiteral("update"), QStringLiteral("F_NotasEntradaDetalhe"));
        // The new number becomes the reference, so another save of the same note does not log the
        // same change again.
        numero_antigo = novo;
    }
    close();
}

// A note in situation D is not followed by a new one: the current header goes into edit and the
// base class is not called. In other situations the base class creates the note, and both date
// fields are opened for it.
void TF_NotasEntradaDetalhe::B_NovoClick()
{
    DBEdit1->setFocus();
    if (cabecalho("SITUACAO").AsString() == u"D") {
        if (!editando())
            Notas.Q_Nota_Entrada.Edit();
        return;
    }
    TF_DetailGrid2::B_NovoClick();
    // Done after the base class, so the dates are open whatever that call did with the controls.
    DBDateEdit1->setEnabled(true);
    DBDateEdit2->setEnabled(true);
}

// Two checks are made on the way out: the taxes, if they were changed, and the total of the cost
// distribution. When the approval form exists, the base class's closing is left out and the method
// goes straight to these checks.
void TF_NotasEntradaDetalhe::FormClose(TCloseAction& Action)
{
    if (!F_AprovacaoTituloPagar) {
        // A note in situation D goes into edit before the base class closes the form, so that call
        // finds it in the state it has after B_NovoClick.
        if (cabecalho("SITUACAO").AsString() == u"D" && !editando())
            Notas.Q_Nota_Entrada.Edit();
        TF_DetailGrid2::FormClose(Action);
        // caNone means that the closing was refused. The checks below belong to a window that
        // really closes, so they are skipped and run at the next attempt.
        if (Action == caNone)
            return;
    }
    // The flag was cleared by FormShow and is handed to RotulaResumo before a summary row is
    // posted. An error raised by the block comes out of this method as an exception, before the
    // distribution check.
    if (alterou_tributacao)
        executaBlocoNota(
            QStringLiteral("BEGIN ZELVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA_IMPOSTO(:SEQUENCIAL_NOTA); END;"),
            {{QStringLiteral("SEQUENCIAL_NOTA"), cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value()}}, false);
    // Runs for changed and unchanged taxes alike, since the distribution can be out of balance for
    // other reasons.
    VerificaTotalDistribuicao();
}

// Asks the category whether the issue date of the purchase order is to be checked. A null answer
// converts to 0, so a note without a known category gives false. The query runs at each call, so a
// category changed in edit takes effect at once.
bool TF_NotasEntradaDetalhe::validar_emissao_compra() const
{
    return PegaValorConsulta(
               QStringLiteral("SELECT /*PRG#6773*/ NVL(VALIDAR_EMISSAO_ORDEM_COMPRA, 0)\n"
                              "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                              " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"),
               {{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                 Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}})
               .toInt()
           == 1;
}

// Decides from the account what happens to the cost object. Flags 1 and 1 fill it in from the
// account and lock it; a cost centre with any other object flag, say 1 and 0, opens it for the
// user; no cost centre clears and locks it. The header is put in edit in all three cases, so
// callers should use it only where a change is allowed.
void TF_NotasEntradaDetalhe::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    // Closed first because the parameters of an open query do not change its rows; the new values
    // count at the next Open.
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).SetValue(codigo_empenho);
    // The company is part of the key, since the same account code may be set up differently from
    // one company to another.
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ContaContabil.Open();
    if (!nota.Editing())
        nota.Edit();
    // Read as integers and compared exactly. The order of the tests below matters: the case of 1
    // and 1 must come before the general one for a cost centre, which would also accept it.
    const int centro = Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const int objetos = Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    TField& objeto = nota.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    TField& descricao = nota.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    // Here there is nothing left to choose, so code and description are copied together and the
    // field is locked.
    if (centro == 1 && objetos == 1) {
        objeto.SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        descricao.SetValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        LiberaControle(DBEdit_ObjetoCusto, false);
    } else if (centro != 0) {
        // The present cost object is kept, since the user may already have chosen a fitting one.
        LiberaControle(DBEdit_ObjetoCusto, true);
    } else {
        // Both the code and its description are emptied, so no text remains without its code.
        objeto.Clear();
        descricao.Clear();
        LiberaControle(DBEdit_ObjetoCusto, false);
    }
    // The lookup button follows the field, otherwise the user could still change a locked cost
    // object through the search.
    SpeedButton7->setEnabled(DBEdit_ObjetoCusto->isEnabled());
}

// Records who settled the divergences, when and why. The three values go into the header in
// memory; they reach the database when the note is saved, and are dropped if the user cancels the
// edit.
void TF_NotasEntradaDetalhe::b_baixarClick()
{
    TF_Consulta_Divergencia_Baixar justificativa(this);
    // Any answer but OK leaves before the header is touched, so a cancelled dialog does not put
    // the note into edit.
    if (ShowModal(justificativa) != mrOk)
        return;
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        nota.Edit();
    nota.FieldByName(QStringLiteral("USUARIO_BAIXA_DIVERGENCIA")).SetAsString(PegaUsuario());
    // Taken from the server, so the settlement times of different workstations can be compared.
    nota.FieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).SetAsDateTime(PegaDataServidor());
    nota.FieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN")).SetAsString(justificativa.Memo1->toPlainText());
}

// Loads the category and supplier flags and opens the items. The flags are read first because the
// checks before posting an item use them, and they should belong to the same note as the rows.
void TF_NotasEntradaDetalhe::AbreItens()
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    // A local function with the name of the member, which it hides in this method. It gives the
    // value directly, where the member gives the field.
    const auto cabecalho = [&nota](const char* c) { return nota.FieldByName(QString::fromLatin1(c)).Value(); };
    // The category is outer-joined to the dual table, so a row comes back even when the category
    // matches nothing and the supplier's regime is still read. In the inner query MAX gives one
    // row for no match, and NVL makes it 0.
    const std::vector<QVariant> categoria = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG#6773*/ NVL(C.TRANSFERENCIA_ICMS, 0), NVL(C.REALIZA_APONTAMENTO_RETORNO, 0),\n"
            "       (SELECT NVL(MAX(E.REGIME_ESPECIAL), 0) FROM ZELVA_MAT.FORNECEDOR F, ZELVA_VEN.ENTIDADE E\n"
            "         WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND E.ID_ENTIDADE = F.ID_ENTIDADE)\n"
            "  FROM ZELVA.DUAL D, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
            " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA(+) = :SEQUENCIAL_CATEGORIA_ENTRADA"),
        {{QStringLiteral("CODIGO_FORNECEDOR"), cabecalho("CODIGO_FORNECEDOR")},
         {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    // An empty result sets the three flags to 0, so no value of the previous note survives.
    vnotaTransferenciaICMS = categoria.empty() ? 0 : categoria[0].toDouble();
    vRealizaApontamentoRetornoNotaRemessa = categoria.empty() ? 0 : categoria[1].toDouble();
    V_PossuiRegimeEspecial = categoria.empty() ? 0 : categoria[2].toDouble();
    // The item query derives some columns. CUSTO_MEDIO_1 takes the average cost if it is above
    // zero, else the unit value: 0 and 12.50 give 12.50. With an internal rate of 18, a
    // differential of 6 and no origin rate, ALIQUOTAESTADOORIGEM is 18 - 6 = 12; otherwise it is
    // null. The invoice item is outer-joined, so items without one stay in the list.
    ReabreQuery(Q_Item_Entrada, {{QStringLiteral("sequencial_nota_entrada"), cabecalho("SEQUENCIAL_NOTA_ENTRADA")}});
}

namespace {

// The header editor as the change of an item works on it.
class NotaDoEditor final : public NotaItensEditor {
public:
    // Keeps a reference and owns nothing. It is meant for the length of one call, as in
    // b_modifica_itemClick, and must not outlive the editor.
    explicit NotaDoEditor(TF_NotasEntradaDetalhe& editor) : m_editor(editor) {}
    // The live query of the editor, standing on the row selected in the grid, so the change
    // applies to the item the user sees.
    TQuery& Itens() override { return m_editor.Q_Item_Entrada; }
    // The header query is the browser's own; item changes that alter the header therefore show in
    // the browser's row too.
    TQuery& Cabecalho() override { return m_editor.Notas.Q_Nota_Entrada; }
    // Goes through the editor's save, so an item change saves the note the same way as the rest of
    // the form.
    void Grava() override { m_editor.Grava(); }
    // Lets the item flow refresh the tax grid without knowing its query or its parameters.
    void ReabreResumoTributacao() override { m_editor.ReabreTributacao(); }

private:
    // The only state of the adapter; a new operation for the item flow goes through it.
    TF_NotasEntradaDetalhe& m_editor;
};

}  // namespace

// Bundles the three members that the item routines share, so the check before posting, the step
// after it and the change dialog start from the same state. FormShow resets all three for each
// note.
EstadoItensNota TF_NotasEntradaDetalhe::estadoItens()
{
    return EstadoItensNota{v_AlterouQuery, v_ConfirmaAlteracao, dif_mercadoria};
}

// Gathers what the item check needs from outside the row: supplier, method for the rate
// differential and the three flags loaded by AbreItens, MostraFolders or Valida_UF_Destino. The
// check itself lies in VerificaAntesGravarItem, which needs no access to this form.
void TF_NotasEntradaDetalhe::Q_Item_EntradaBeforePost(TQuery& DataSet)
{
    NotaDoItem nota;
    nota.codigoFornecedor = cabecalho("CODIGO_FORNECEDOR").AsFloat();
    nota.formaCalculoDifal = cabecalho("FORMA_CALCULO_DIFAL").AsString();
    nota.notaTransferenciaIcms = vnotaTransferenciaICMS;
    nota.possuiRegimeEspecial = V_PossuiRegimeEspecial;
    nota.realizaApontamentoRetornoNotaRemessa = vRealizaApontamentoRetornoNotaRemessa;
    // Wraps the item dialog for the check, so the routine can work with the dialog through an
    // interface. The wrapper lives for this call alone.
    EditorItemTela editor(*ItemEditor);
    VerificaAntesGravarItem(DataSet, nota, editor, estadoItens());
}

// Passes the header query along with the item, since the step after posting works on both.
void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterPost(TQuery& DataSet)
{
    ItemEntradaGravado(DataSet, Notas.Q_Nota_Entrada, estadoItens());
}

// Copies the supplier's material code into the dialog's free field, which is filled here by hand
// on each change of row. It needs an existing ItemEditor, so the item query must not be opened
// before the constructor has created it.
void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterScroll(TQuery& DataSet)
{
    ItemEditor->Edit1->setText(DataSet.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString());
}

// Opens or locks the modify buttons of the two item pages together. An empty list has nothing to
// modify, and approval mode allows no change. Because both buttons get the same state,
// b_modifica_itemClick can test one for both.
void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterOpen(TQuery& DataSet)
{
    const bool livre = !DataSet.IsEmpty() && !Notas.v_AprovacaoTituloPagar;
    b_modifica_item->setEnabled(livre);
    SpeedButton1->setEnabled(livre);
}

// Serves the modify buttons and the double click on both item grids. A double click arrives even
// when the button is locked, so the lock is tested here again.
void TF_NotasEntradaDetalhe::b_modifica_itemClick()
{
    if (!b_modifica_item->isEnabled())
        return;
    // Set before the dialog opens: an existing item is being changed, and its material code is to
    // be read-only.
    CodigoMaterialSomenteLeitura = true;
    // Both adapters are local objects, so they must stay alive until ModificaItem returns, which
    // they do as it runs within this scope.
    NotaDoEditor nota(*this);
    AlteracaoItemTela item(*ItemEditor);
    ModificaItem(nota, item, estadoItens());
}

// The rules for service rows need nothing from the header, so the row alone is passed on.
void TF_NotasEntradaDetalhe::Q_ItemNotaServicoBeforePost(TQuery& DataSet) { VerificaAntesGravarServico(DataSet); }

// The second argument is null here: this form has no extra object to give to the check.
void TF_NotasEntradaDetalhe::Q_ItemEspecieNotaBeforePost(TQuery& DataSet)
{
    VerificaAntesGravarEspecie(DataSet, nullptr);
}

// Passes the note's key separately, so the follow-up step can find the note without reaching for
// this form's header.
void TF_NotasEntradaDetalhe::Q_ItemEspecieNotaAfterPost(TQuery& DataSet)
{
    EspecieGravada(DataSet, cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value());
}

// Finds the country through the company of the note, not through the user's or the installation's
// settings. The value is not cached; each call is a query, so a company changed in the header is
// taken into account by the next reopening of the taxes.
QVariant TF_NotasEntradaDetalhe::codigoPaisEmpresa() const
{
    return PegaValorConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ P.CODIGO_PAIS FROM ZELVA_FIS.PAIS P, ZELVA_FIS.EMPRESA E\n"
                       " WHERE P.ID_PAIS = E.ID_PAIS AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        {{QStringLiteral("CODIGO_EMPRESA"), cabecalho("CODIGO_EMPRESA").Value()}});
}

// Reads the tax summary again with the header's current values. It is called after steps that can
// alter taxes, such as a changed service item or discount. The reopening moves the grid's row, so
// HabilitaDesabilitaTributacao follows through the scroll handler.
void TF_NotasEntradaDetalhe::ReabreTributacao()
{
    ReabreQuery(Q_Grid_Tributacao,
                {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value()},
                 {QStringLiteral("FRETE"), cabecalho("EH_FRETE").AsInteger()},
                 {QStringLiteral("CODIGO_PAIS"), codigoPaisEmpresa()}});
}

namespace {

// A dialog of the note's lists, built by its registered name on the
// editor's own rows (its registration sees F_NotasEntradaDetalhe).
std::unique_ptr<QDialog> dialogoDaNota(const char* tela)
{
    // The caller owns the dialog and keeps it for one use. The name must be one that the registry
    // knows, spelled as the class.
    return ScreenRegistry::instance().build(QString::fromLatin1(tela));
}

// The cast to a reference throws std::bad_cast if the screen is no detail form, so a wrong name
// shows up at once and does not turn into a null pointer.
TDetailGridForm& editorDe(QDialog& dialogo) { return dynamic_cast<TDetailGridForm&>(dialogo); }

}  // namespace

// Builds the context menus of the two tax grids and ties their shortcuts to the grids. The enabled
// state of the entries is not set here but in HabilitaDesabilitaTributacao and
// Q_Outra_TributacaoAfterOpen.
void TF_NotasEntradaDetalhe::criaMenusTributacao()
{
    // The grid is the menu's parent, so Qt deletes the menu along with it.
    PopupMenu9 = new QMenu(DBGrid_Tributacao);
    Adicionar9 = criaItemMenu(PopupMenu9, nullptr, "Adicionar9", QStringLiteral("Adicionar"));
    Modifica9 = criaItemMenu(PopupMenu9, nullptr, "Modifica9", QStringLiteral("Modifica"), atalhosEnter());
    Excluir9 = criaItemMenu(PopupMenu9, nullptr, "Excluir9", QStringLiteral("Excluir"));
    // Rows of the summary are neither added nor removed by the user, so these two entries are
    // hidden. They still exist because HabilitaDesabilitaTributacao sets their enabled state and
    // needs valid pointers.
    Adicionar9->setVisible(false);
    Excluir9->setVisible(false);
    // Goes to the button's own handler, which tests the lock, so the menu and the Enter key obey
    // the same rule as the button.
    connect(Modifica9, &QAction::triggered, this, [this] { b_update_tributacaoClick(); });

    // Unlike the first menu, this one offers all three commands, as other taxes can be entered by
    // hand.
    PopupMenu7 = new QMenu(DBGrid_OutraTributacao);
    Adiciona7 =
        criaItemMenu(PopupMenu7, nullptr, "Adiciona7", QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica7 = criaItemMenu(PopupMenu7, nullptr, "Modifica7", QStringLiteral("Modifica"), atalhosEnter());
    Exclui7 =
        criaItemMenu(PopupMenu7, nullptr, "Exclui7", QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The handler behind the add button tells add from modify by its sender, which would not be
    // the button here. The menu therefore calls abreOutraTributacao directly with true and tests
    // the button's lock itself.
    connect(Adiciona7, &QAction::triggered, this, [this] {
        if (b_adiciona_outros_impostos->isEnabled())
            abreOutraTributacao(true);
    });
    // Uses the double-click method because it already tests the lock of the modify button.
    connect(Modifica7, &QAction::triggered, this, [this] { DBGrid_OutraTributacaoDblClick(); });
    // The lock is tested here since b_del_tributacaoClick checks for visibility and rows but not
    // for the button's enabled state.
    connect(Exclui7, &QAction::triggered, this, [this] {
        if (b_del_tributacao->isEnabled())
            b_del_tributacaoClick();
    });
    // Each grid is paired with its menu, and the steps below are the same for both.
    for (auto [grade, menu] :
         {std::pair<QWidget*, QMenu*>{DBGrid_Tributacao, PopupMenu9}, {DBGrid_OutraTributacao, PopupMenu7}}) {
        // Without this policy Qt does not send customContextMenuRequested.
        grade->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the context object of the connection, so the connection ends when the menu
        // is deleted. The position arrives relative to the grid and has to be turned into screen
        // coordinates for popup.
        connect(grade, &QWidget::customContextMenuRequested, menu,
                [grade, menu](const QPoint& p) { menu->popup(grade->mapToGlobal(p)); });
        for (QAction* item : menu->actions()) {
            // Both menus use the Enter shortcuts for their modify entry. Limiting the shortcut to
            // the grid and its children lets the grid with the focus decide which one runs; with
            // the default window-wide context the two would be ambiguous.
            item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // An action that sits only in a closed popup does not react to keys in the grid.
            // Adding it to the grid itself is what makes the shortcut work there.
            grade->addAction(item);
        }
    }
}

// Reached from the button and from a double click on the grid, so it tests the lock, and also that
// the query was opened, since FormShow opens it just for notes with the description page.
void TF_NotasEntradaDetalhe::SpeedButton2Click()
{
    if (!SpeedButton2->isEnabled() || !Q_ItemNotaServico.Active() || Q_ItemNotaServico.IsEmpty())
        return;
    const std::unique_ptr<QDialog> dialogo = dialogoDaNota("TF_NotasEntradaDetalheItemNota");
    // The dialog works directly on the current row of this query, so the grid needs no reopening
    // afterwards.
    editorDe(*dialogo).AlteraRegistro(Q_ItemNotaServico);
    // The taxes depend on the item's values. The summary is read again whether the user confirmed
    // or cancelled, because the answer of the dialog is not examined here.
    ReabreTributacao();
}

// The species counterpart of the service dialog, with the same tests. It does not reopen the tax
// summary; what follows a posted row is left to Q_ItemEspecieNotaAfterPost.
void TF_NotasEntradaDetalhe::SpeedButton3Click()
{
    if (!SpeedButton3->isEnabled() || !Q_ItemEspecieNota.Active() || Q_ItemEspecieNota.IsEmpty())
        return;
    const std::unique_ptr<QDialog> dialogo = dialogoDaNota("TF_NotasEntradaDetalheItemEspecie");
    editorDe(*dialogo).AlteraRegistro(Q_ItemEspecieNota);
}

// Opens the dialog for one summary row. The last argument tells the routine whether the note shows
// the page of returned items, since those notes are treated differently.
void TF_NotasEntradaDetalhe::b_update_tributacaoClick()
{
    if (!b_update_tributacao->isEnabled())
        return;
    const std::unique_ptr<QDialog> dialogo = dialogoDaNota("TF_NotasEntradaDetalheTributacao");
    ModificaResumo(*dialogo, Q_Grid_Tributacao, abaVisivel(PageControl1, TabSheet4));
    // Used as a refresh: it reloads the cost distribution, sets the buttons again and, as the tax
    // page is current, reads the summary anew.
    PageControl1Change();
}

// Opens the dialog for other taxes, for a new row if novo is true and for the current one
// otherwise. While the dialog runs, its rows may be posted, and the check before posting needs to
// know the open dialog; m_outraTributacao carries it there.
void TF_NotasEntradaDetalhe::abreOutraTributacao(bool novo)
{
    const std::unique_ptr<QDialog> dialogo = dialogoDaNota("TF_NotasEntradaDetalheOutraTributacao");
    // Only an observing pointer; the local unique_ptr owns the dialog and destroys it when this
    // method ends.
    m_outraTributacao = dialogo.get();
    try {
        // Whether the group is visible is asked relative to this form, so the answer does not
        // depend on the window itself being shown.
        AdicionaOuModificaOutroImposto(*dialogo, Q_Outra_Tributacao, novo, GrOutrosImpostos->isVisibleTo(this));
    } catch (...) {
        // The dialog is destroyed while the exception travels on, so the pointer has to be cleared
        // on this path as well. Otherwise a later post would look into a deleted dialog.
        m_outraTributacao = nullptr;
        throw;
    }
    m_outraTributacao = nullptr;
    // Called by hand because adding a row does not reopen the query. With the first row added, the
    // modify commands become available here.
    Q_Outra_TributacaoAfterOpen(Q_Outra_Tributacao);
}

// Bound to the add and the modify button alike. The sender decides: the add button gives true and
// a new row, the modify button false and the current row.
void TF_NotasEntradaDetalhe::b_adiciona_outros_impostosClick(QObject* Sender)
{
    abreOutraTributacao(Sender == b_adiciona_outros_impostos);
}

// A double click ignores the state of the button, so the lock is tested before the dialog opens
// for the current row.
void TF_NotasEntradaDetalhe::DBGrid_OutraTributacaoDblClick()
{
    if (b_modifica_outros_impostos->isEnabled())
        abreOutraTributacao(false);
}

// Removes the current row through the detail dialog, which is built for its deletion routine and
// not shown by this method. The group must be visible, and there must be a row to remove.
void TF_NotasEntradaDetalhe::b_del_tributacaoClick()
{
    if (!GrOutrosImpostos->isVisibleTo(this) || !Q_Outra_Tributacao.Active() || Q_Outra_Tributacao.IsEmpty())
        return;
    const std::unique_ptr<QDialog> dialogo = dialogoDaNota("TF_NotasEntradaDetalheOutraTributacao");
    dynamic_cast<TF_DetailGrid2&>(*dialogo).ExcluiRegistro(Q_Outra_Tributacao);
    // After the last row is gone there is nothing to modify; this call locks the modify button and
    // menu entry accordingly.
    Q_Outra_TributacaoAfterOpen(Q_Outra_Tributacao);
}

// Gives a new summary row its link to the note, since the query's rows carry no master key by
// themselves.
void TF_NotasEntradaDetalhe::Q_Grid_TributacaoAfterInsert(TQuery& DataSet)
{
    NovaLinhaResumo(DataSet, cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value());
}

// alterou_tributacao goes along with the row, and FormClose later uses that flag to decide on the
// tax validation.
void TF_NotasEntradaDetalhe::Q_Grid_TributacaoBeforePost(TQuery& DataSet) { RotulaResumo(DataSet, alterou_tributacao); }

// The rights can depend on the ORIGEM of the current row, so they are set again whenever the grid
// moves.
void TF_NotasEntradaDetalhe::Q_Grid_TributacaoAfterScroll(TQuery&) { HabilitaDesabilitaTributacao(); }

// Sets the modify button and its menu entry from the rows and the approval mode. It is an event
// handler but also gets called directly after a row was added, changed or deleted, cases in which
// no opening takes place.
void TF_NotasEntradaDetalhe::Q_Outra_TributacaoAfterOpen(TQuery& DataSet)
{
    const bool modifica = ModificaOutrosHabilitado(DataSet, aprovacao());
    b_modifica_outros_impostos->setEnabled(modifica);
    Modifica7->setEnabled(modifica);
}

// Ties the new row to the note before the user fills it in.
void TF_NotasEntradaDetalhe::Q_Outra_TributacaoAfterInsert(TQuery& DataSet)
{
    NovaLinhaOutraTributacao(DataSet, cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value());
}

// Collects the header values that the check of another tax needs and passes them with the row. The
// field order follows the structure, as designated initialisers require.
void TF_NotasEntradaDetalhe::Q_Outra_TributacaoBeforePost(TQuery& DataSet)
{
    const NotaDaTributacao nota{.sequencial = cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value(),
                                .empresa = cabecalho("CODIGO_EMPRESA").Value(),
                                .categoria = cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA").Value(),
                                .codigoPais = codigoPaisEmpresa().toInt(),
                                .frete = cabecalho("EH_FRETE").AsInteger() != 0,
                                .origem = cabecalho("DESC_ORIGEM").AsString()};
    // Whether the retention panel is visible is a question to the open dialog, which
    // abreOutraTributacao stored. It influences which rules the row must meet.
    VerificaOutraTributacao(DataSet, nota, PainelRetencaoVisivel(m_outraTributacao));
}

// Applies the tax rights from one decision. Each part of the answer is optional: an empty one
// leaves the controls as they are, which differs from a false that locks them. The other-tax
// modify commands are also set by Q_Outra_TributacaoAfterOpen, so the later of the two calls
// determines their state.
void TF_NotasEntradaDetalhe::HabilitaDesabilitaTributacao()
{
    // Without an open query or a row the origin is an empty text, so the rule is also defined for
    // a note that has no taxes.
    const QString origemLinha = Q_Grid_Tributacao.Active() && !Q_Grid_Tributacao.IsEmpty()
                                    ? Q_Grid_Tributacao.FieldByName(QStringLiteral("ORIGEM")).AsString()
                                    : QString();
    const HabilitacaoTributacao estado = HabilitacaoDaTributacao(aprovacao(), cabecalho("DESC_ORIGEM").AsString(),
                                                                 abaVisivel(PageControl1, TabSheet2), origemLinha);
    // These two entries are hidden in the menu; their state is kept in step all the same.
    if (estado.adicionarResumo)
        Adicionar9->setEnabled(*estado.adicionarResumo);
    if (estado.excluirResumo)
        Excluir9->setEnabled(*estado.excluirResumo);
    // Button and menu entry are set as a pair, so no command is open in one place and locked in
    // the other.
    if (estado.modificaResumo) {
        b_update_tributacao->setEnabled(*estado.modificaResumo);
        Modifica9->setEnabled(*estado.modificaResumo);
    }
    // Covers add, modify and delete in one go, for the three buttons and then for the three menu
    // entries.
    if (estado.outrosImpostos) {
        for (QPushButton* b : {b_adiciona_outros_impostos, b_modifica_outros_impostos, b_del_tributacao})
            b->setEnabled(*estado.outrosImpostos);
        for (QAction* item : {Adiciona7, Modifica7, Exclui7})
            item->setEnabled(*estado.outrosImpostos);
    }
}

void TF_NotasEntradaDetalhe::DBEdit_DescontosExit(QObject*)
{
    new_descontos = cabecalho("DESCONTOS").AsCurrency();
    DescontoNota estado{.old_descontos = old_descontos, .new_descontos = new_descontos};
    // The routine receives the save as a function, so it can store the note at the right moment
    // without knowing this form.
    Valor_Total(Notas.Q_Nota_Entrada, estado, [this] { Grava(); });
    // Both amounts are taken back from the structure, so what the routine made of them is the
    // starting point for the next time the field is left.
    old_descontos = estado.old_descontos;
    new_descontos = estado.new_descontos;
    // The discount enters the tax bases, so the summary is read again after the recalculation.
    ReabreTributacao();
}

// Sets the supply-note flag of the database package, 1 for supply notes and 0 for others. FormShow
// sends it for the note shown and the destructor returns it to 0. It is the one call here that
// asks executaBlocoNota to commit.
void TF_NotasEntradaDetalhe::SetarNotaSuprimento(int nota_suprimento)
{
    executaBlocoNota(QStringLiteral("BEGIN ZELVA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO(:NOTA_SUPRIMENTO); END;"),
                     {{QStringLiteral("NOTA_SUPRIMENTO"), nota_suprimento}}, true);
}

// The button was enabled when the note was shown, but the rows may have changed since, so both are
// tested. After the dialog the freight rows are read again, with the current note as the freight
// note.
void TF_NotasEntradaDetalhe::b_modifica_freteClick()
{
    if (!b_modifica_frete->isEnabled() || Q_Frete_Nota.IsEmpty())
        return;
    F_NotasEntradaFrete->AlteraRegistro(Q_Frete_Nota);
    ReabreQuery(Q_Frete_Nota,
                {{QStringLiteral("SEQUENCIAL_NOTA_FRETE"), cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value()}});
}

// The dialog is bound here to the note on screen: nothing else gives it
// the note's key.
void TF_NotasEntradaDetalhe::b_divergenciasClick()
{
    // The key is passed at each click because the dialog is created once and reused; without this
    // call it would still show the note opened before.
    F_Consulta_Divergencia_Detalhe->Abre(cabecalho("SEQUENCIAL_NOTA_ENTRADA").AsLargeInt());
    ShowModal(*F_Consulta_Divergencia_Detalhe);
}

namespace {

// The editor on a demo note (the key: its SEQUENCIAL_NOTA_ENTRADA), in
// edit as the browser's "Altera" leaves it, on its item list or on its
// financial distribution.
class DetalheNotaDemonstracao final : private NotasEntradaDemonstracao, public TF_NotasEntradaDetalhe {
public:
    // The base classes are built in the order they are declared: the demo data first, then the
    // editor. That is why m_notas can be passed to the editor's constructor, and the reverse order
    // of destruction lets the editor go before the notes it refers to.
    explicit DetalheNotaDemonstracao(double nota) : TF_NotasEntradaDetalhe(*m_notas)
    {
        // The browser's query, filtered by its period. A note outside that period is not found at
        // first even if it exists in the table.
        TQuery& notas = m_notas->Q_Nota_Entrada;
        // A demo note of another month (the customer return of November) is
        // read with its own month as the period.
        if (!notas.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {nota}))
            if (const QVariant livro =
                    PegaValorConsulta(QStringLiteral("SELECT TO_CHAR(DATA_LIVRO, 'YYYYMM') FROM ZELVA_MAT.NOTA_ENTRADA"
                                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                      {{QStringLiteral("NOTA"), nota}});
                !livro.isNull()) {
                // The month arrives as year and month without a day. Adding "01" gives its first
                // day, and one month later minus one day gives its last, so February ends on the
                // 28th or 29th without a special case.
                const QDate inicio =
                    QDate::fromString(livro.toString() + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
                // The period fields are the filter of the browser's query, so they must be set
                // before it is opened again.
                m_notas->edtDataInicial->SetValue(fromQDate(inicio));
                m_notas->edtDataFinal->SetValue(fromQDate(inicio.addMonths(1).addDays(-1)));
                // Closed and reopened so that the new period takes effect; the rows already loaded
                // would not change by themselves.
                notas.Close();
                notas.Open();
            }
        // Looked for a second time, since the reopening has moved the row. A note that is still
        // not found does not exist in the demo data, or has no book date to search by, and the
        // error names its key.
        if (!notas.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {nota}))
            throw Exception(QStringLiteral("A nota de entrada %1 não está na demonstração.").arg(nota));
        // Makes the browser's header query the main table of this form, which the base class works
        // with, before the edit starts.
        MainTable = &notas;
        // Comes before FormShow because that method keeps the old number and checks the account
        // only for a header already in edit.
        notas.Edit();
        // Within this constructor the call reaches the override below, as the object is already of
        // this class at that point.
        FormShow();
    }

    // Shows the note as usual and then moves to the page worth seeing first, instead of the data
    // page on which the base method ends.
    void FormShow() override
    {
        TF_NotasEntradaDetalhe::FormShow();
        // The note's kind leaves certain item pages visible; the first visible one in this order
        // is chosen and the loop stops there.
        for (QWidget* aba : {TabSheet2, TabSheet10, TabSheet8, TabSheet7, TabSheet4})
            if (PageControl1->isTabVisible(PageControl1->indexOf(aba))) {
                // The change of page runs PageControl1Change, which reads the cost distribution
                // again, so the test for rows further down sees those of this note.
                PageControl1->setCurrentWidget(aba);
                break;
            }
        // A note with a distribution shows it.
        if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheet9)) && !Q_DistribuicaoCusto.IsEmpty())
            PageControl1->setCurrentWidget(TabSheet9);
    }
};

}  // namespace

}  // namespace zelva

// Registers the screen so that it can be opened by name with a note's key. The function gets the
// key as text and returns the finished editor, already showing the note.
ZELVA_SCREEN(
    TF_NotasEntradaDetalhe,
    {.caption = "Detalhes Nota Entrada",
     .openedBy = "Altera da consulta de notas de entrada (TF_NotasEntrada) e a nota da aprovação de títulos",
     .record = "o SEQUENCIAL_NOTA_ENTRADA da nota; sem ele, a nota 6001 da demonstração"},
    [](const QString& registro) {
        bool numero = false;
        // An empty text means note 6001. Otherwise the text is converted and numero tells whether
        // that worked: "6002" gives 6002 and true, "abc" gives 0 and false.
        const double nota = registro.isEmpty() ? 6001 : registro.toDouble(&numero);
        // Refuses text that is no number before the form is built. A number that belongs to no
        // note passes here and is refused by the constructor with its own message.
        if (!registro.isEmpty() && !numero)
            throw zelva::Exception(
                QStringLiteral("\"%1\" não é o SEQUENCIAL_NOTA_ENTRADA de uma nota de entrada.").arg(registro));
        return std::make_unique<zelva::DetalheNotaDemonstracao>(nota);
    })
