#include "purchasing/U_NotasEntradaDetalheItem.h"

#include <memory>

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>

#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "payables/RateioCusto.h"
#include "purchasing/NotasEntradaDemonstracao.h"
#include "purchasing/NotasEntradaDifal.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/NotasEntradaItemValores.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaRegras.h"

namespace zelva {

TF_NotasEntradaDetalheItem* F_NotasEntradaDetalheItem = nullptr;

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
#define ITEM "DS_Item_Entrada"
const forms::FormDeclaration kNotasEntradaDetalheItem{
    .name = "F_NotasEntradaDetalheItem",
    .caption = "Detalhes Item Entrada - Suprimentos",
    .datasets = {
        {.name = "Q_Unidade",
         .sql = "SELECT /*PRG#6775*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO\n"
                "  FROM ZELVA_MAT.UNIDADE_MEDIDA U, ZELVA_MAT.CONVERSAO_UNIDADE C\n"
                " WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA AND C.CODIGO_MATERIAL = :material\n"
                " ORDER BY U.CODIGO_UNIDADE_MEDIDA",
         .params = "material"},
        {.name = "Q_UndEquivalente",
         .sql = "SELECT /*PRG#6775*/ * FROM (\n"
                "SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO\n"
                "  FROM ZELVA_MAT.UNIDADE_EQUIVALENTE E, ZELVA_MAT.UNIDADE_MEDIDA U\n"
                " WHERE U.CODIGO_UNIDADE_MEDIDA = E.CODIGO_UNIDADE_MEDIDA AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                "UNION ALL\n"
                "SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO\n"
                "  FROM ZELVA_MAT.UNIDADE_MEDIDA U, ZELVA_MAT.CONVERSAO_UNIDADE C\n"
                " WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL)\n"
                " ORDER BY CODIGO_UNIDADE_MEDIDA",
         .params = "CODIGO_MATERIAL"},
        {.name = "Q_NF_Complementar",
         .sql = "SELECT O.SEQUENCIAL_NOTA_ENTRADA, O.CODIGO_EMPRESA, O.NOTA_ENTRADA, O.SERIE, O.CODIGO_FORNECEDOR,\n"
                "       O.CODIGO_CLIENTE, DECODE(NVL(CO.DEVOLUCAO, 0), 0, O.CODIGO_FORNECEDOR, O.CODIGO_CLIENTE) COD_CLI_FOR,\n"
                "       NVL(CO.DEVOLUCAO, 0) DEVOLUCAO\n"
                "  FROM ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.NOTA_ENTRADA O, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CO\n"
                " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND N.CODIGO_EMPRESA = :empresa\n"
                "   AND O.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
                "   AND N.NOTA_ENTRADA = O.NOTA_COMPLEMENTO AND N.SERIE = O.SERIE_COMPLEMENTO\n"
                "   AND CO.SEQUENCIAL_CATEGORIA_ENTRADA(+) = O.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                "   AND :cli_for = DECODE(:devolucao, 0, O.CODIGO_FORNECEDOR, O.CODIGO_CLIENTE)\n"
                " ORDER BY O.SEQUENCIAL_NOTA_ENTRADA",
         .params = "sequencial_nota_entrada;empresa;cli_for;devolucao"},
        {.name = "Q_NF_Origem",
         .sql = "SELECT O.SEQUENCIAL_NOTA_ENTRADA, O.CODIGO_EMPRESA, O.NOTA_ENTRADA, O.SERIE,\n"
                "       DECODE(NVL(CO.DEVOLUCAO, 0), 0, O.CODIGO_FORNECEDOR, O.CODIGO_CLIENTE) COD_CLI_FOR,\n"
                "       NVL(CO.DEVOLUCAO, 0) DEVOLUCAO\n"
                "  FROM ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.NOTA_ENTRADA O, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CO\n"
                " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND N.CODIGO_EMPRESA = :empresa\n"
                "   AND O.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
                "   AND N.NOTA_COMPLEMENTO = O.NOTA_ENTRADA AND N.SERIE_COMPLEMENTO = O.SERIE\n"
                "   AND CO.SEQUENCIAL_CATEGORIA_ENTRADA(+) = O.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                "   AND :cli_for = DECODE(:devolucao, 0, O.CODIGO_FORNECEDOR, O.CODIGO_CLIENTE)\n"
                " ORDER BY O.SEQUENCIAL_NOTA_ENTRADA",
         .params = "sequencial_nota_entrada;empresa;cli_for;devolucao"},
        {.name = "Q_NF_Item",
         .sql = "SELECT N.CODIGO_INDICE, N.DATA_EMISSAO, N.CODIGO_EMPRESA, N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA,\n"
                "       N.DESCONTOS DESCONTOS_NOTA, N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA,\n"
                "       I.*\n"
                "  FROM ZELVA_MAT.ITEM_ENTRADA I, ZELVA_MAT.NOTA_ENTRADA N\n"
                " WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
                "   AND I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND I.CODIGO_MATERIAL = :codigo_material\n"
                " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA",
         .params = "sequencial_nota_entrada;codigo_material"},
        {.name = "Q_LoteValidade",
         .sql = "SELECT /*PRG#6775*/ LV.ID_LOTE_VALIDADE, LV.SEQUENCIAL_ITEM_ENTRADA, LV.SEQUENCIAL_PRODUTO, LV.QUANTIDADE,\n"
                "       LV.DATA_VALIDADE, LV.NUMERO_LOTE_FABRICA, LV.DOCUMENTO, LV.REFERENCIA, LV.ID_ITEM_COMPRA,\n"
                "       LV.ID_DEVOLUCAO_CLIENTE_ITEM, LV.ETIQUETA_IMPRESSA, P.CODIGO_PRODUTO, P.DESCRICAO,\n"
                "       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA\n"
                "  FROM ZELVA_MAT.LOTE_VALIDADE LV, ZELVA_VEN.PRODUTO P, ZELVA_MAT.UNIDADE_MEDIDA U\n"
                " WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
                "   AND P.SEQUENCIAL_PRODUTO(+) = LV.SEQUENCIAL_PRODUTO AND U.CODIGO_UNIDADE_MEDIDA(+) = P.UNIDADE_MEDIDA\n"
                "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.LOTE_VALIDADE_TRANSFERENCIA T\n"
                "                    WHERE T.ID_LOTE_VALIDADE = LV.ID_LOTE_VALIDADE\n"
                "                      AND T.SEQUENCIAL_ITEM_ENTRADA = LV.SEQUENCIAL_ITEM_ENTRADA)\n"
                "UNION ALL\n"
                "SELECT LV.ID_LOTE_VALIDADE, NVL(LV.SEQUENCIAL_ITEM_ENTRADA, LVT.SEQUENCIAL_ITEM_ENTRADA), LV.SEQUENCIAL_PRODUTO,\n"
                "       LVT.QUANTIDADE, LV.DATA_VALIDADE, LV.NUMERO_LOTE_FABRICA, LV.DOCUMENTO, LV.REFERENCIA,\n"
                "       LV.ID_ITEM_COMPRA, LV.ID_DEVOLUCAO_CLIENTE_ITEM, LV.ETIQUETA_IMPRESSA, P.CODIGO_PRODUTO, P.DESCRICAO,\n"
                "       U.DESCRICAO\n"
                "  FROM ZELVA_MAT.LOTE_VALIDADE LV, ZELVA_MAT.LOTE_VALIDADE_TRANSFERENCIA LVT, ZELVA_VEN.PRODUTO P,\n"
                "       ZELVA_MAT.UNIDADE_MEDIDA U\n"
                " WHERE LVT.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND LV.ID_LOTE_VALIDADE = LVT.ID_LOTE_VALIDADE\n"
                "   AND P.SEQUENCIAL_PRODUTO(+) = LV.SEQUENCIAL_PRODUTO AND U.CODIGO_UNIDADE_MEDIDA(+) = P.UNIDADE_MEDIDA\n"
                " ORDER BY 1",
         .params = "SEQUENCIAL_ITEM_ENTRADA",
         .update = "Upd_LoteValidade",
         .insertSql = "INSERT /*PRG# 6775*/ INTO ZELVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,\n"
                      "       SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA)\n"
                      "VALUES (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE,\n"
                      "       :DATA_VALIDADE, :NUMERO_LOTE_FABRICA, :DOCUMENTO, :REFERENCIA)",
         .deleteSql = "DELETE /*PRG# 6775*/ FROM ZELVA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE",
         .cachedUpdates = true},
        {.name = "Q_TotalLote",
         .sql = "SELECT /*PRG#6775*/ NVL(SUM(QUANTIDADE), 0) QUANTIDADE FROM (\n"
                "SELECT ZELVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(LV.SEQUENCIAL_PRODUTO, LV.QUANTIDADE)\n"
                "       QUANTIDADE\n"
                "  FROM ZELVA_MAT.LOTE_VALIDADE LV\n"
                " WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
                "UNION ALL\n"
                "SELECT ZELVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(LV.SEQUENCIAL_PRODUTO, LVT.QUANTIDADE)\n"
                "  FROM ZELVA_MAT.LOTE_VALIDADE LV, ZELVA_MAT.LOTE_VALIDADE_TRANSFERENCIA LVT\n"
                " WHERE LVT.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND LV.ID_LOTE_VALIDADE = LVT.ID_LOTE_VALIDADE)",
         .params = "SEQUENCIAL_ITEM_ENTRADA"},
        {.name = "Q_Objeto_Custo_Empenho",
         .sql = "SELECT /*PRG#6775*/ O.*, E.DESCRICAO DESCRICAO_EMPENHO, C.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
                "       B.CODIGO_BEM, B.DESCRICAO DESCRICAO_BEM\n"
                "  FROM ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, ZELVA_GER.EMPENHO E, ZELVA_GER.OBJETO_CUSTO C, ZELVA_FIS.BEM B\n"
                " WHERE O.CODIGO_MATERIAL = :material AND O.CODIGO_ALMOXARIFADO = :almoxarifado\n"
                "   AND O.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                "   AND E.CODIGO_EMPENHO(+) = O.CODIGO_EMPENHO AND C.CODIGO_OBJETO_CUSTO(+) = O.CODIGO_OBJETO_CUSTO\n"
                "   AND B.ID_BEM(+) = O.ID_BEM\n"
                " ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA",
         .params = "material;almoxarifado;sequencial_nota_entrada",
         .update = "UPD_Objeto_Custo_Empenho",
         .insertSql = "insert /*PRG# 6775*/ into zelva_mat.objeto_custo_item_entrada\n"
                      "  (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA,\n"
                      "   CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, KM_ATUAL, ID_BEM)\n"
                      "values\n"
                      "  (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA,\n"
                      "   :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :VALOR, :KM_ATUAL, :ID_BEM)",
         .modifySql = "update /*PRG# 6775*/ zelva_mat.objeto_custo_item_entrada\n"
                      "   set ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,\n"
                      "       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
                      "       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR,\n"
                      "       KM_ATUAL = :KM_ATUAL, ID_BEM = :ID_BEM\n"
                      " where ID_OBJETO_CUSTO_ITEM_ENTRADA = :old_id_objeto_custo_item_entrada",
         .cachedUpdates = true},
        {.name = "Q_Total_Custo",
         .sql = "SELECT /*PRG #6775*/ T.DIST VALOR_DISTRIBUIDO,\n"
                "       NVL(ROUND(T.VALOR_TOTAL_ITEM + T.DESPESAS + T.FRETE - T.PARTE_DESCONTO, 2) - T.DIST, 0) A_DISTRIBUIR_,\n"
                "       T.VALOR_TOTAL_ITEM + T.DESPESAS VALOR_TOTAL, T.VALOR_MERCADORIA,\n"
                "       CASE WHEN T.PERCENTUAL_DESCONTO = 0\n"
                "            THEN NVL(ROUND(T.VALOR_TOTAL_ITEM + T.DESPESAS + T.FRETE, 2) - T.DIST, 0)\n"
                "            ELSE NVL(ROUND(T.VALOR_TOTAL_ITEM + T.DESPESAS + T.FRETE - T.DESCONTO_NOTA, 2) - T.DIST, 0)\n"
                "       END A_DISTRIBUIR,\n"
                "       T.VALOR_TOTAL_ITEM + T.DESPESAS - T.PARTE_DESCONTO VLR_AUX\n"
                "  FROM (SELECT B.*,\n"
                "               CASE WHEN B.TV > 0 THEN B.DESCONTOS * ((B.VALOR_TOTAL_ITEM * 100 / B.TV) / 100) ELSE 0 END\n"
                "                 PARTE_DESCONTO,\n"
                "               CASE WHEN B.TV = 0 OR B.DESCONTOS = 0 THEN 0 ELSE B.DESCONTOS * 100 / B.TV END\n"
                "                 PERCENTUAL_DESCONTO,\n"
                "               CASE WHEN B.DESCONTOS_ITENS + NVL(:valor_desconto, 0) > 0 THEN 0\n"
                "                    WHEN B.TV = 0 THEN 0\n"
                "                    ELSE ROUND(B.DESCONTOS * (B.VALOR_MERCADORIA * 100 / B.TV) / 100, 2)\n"
                "               END DESCONTO_NOTA\n"
                "          FROM (SELECT I.SEQUENCIAL_ITEM_ENTRADA, NVL(I.VALOR_TOTAL, 0) VALOR_TOTAL_ITEM,\n"
                "                       NVL(I.DESPESAS_ACESSORIAS, 0) DESPESAS, NVL(I.VALOR_FRETE, 0) FRETE,\n"
                "                       NVL(I.VALOR_MERCADORIA, 0) VALOR_MERCADORIA, NVL(N.DESCONTOS, 0) DESCONTOS,\n"
                "                       NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) TV,\n"
                "                       (SELECT NVL(SUM(O.VALOR), 0) FROM ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
                "                         WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
                "                           AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL) DIST,\n"
                "                       (SELECT NVL(SUM(OI.VALOR_DESCONTO_ITEM), 0) FROM ZELVA_MAT.ITEM_ENTRADA OI\n"
                "                         WHERE OI.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
                "                           AND OI.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA) DESCONTOS_ITENS\n"
                "                  FROM ZELVA_MAT.ITEM_ENTRADA I, ZELVA_MAT.NOTA_ENTRADA N\n"
                "                 WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
                "                   AND I.SEQUENCIAL_NOTA_ENTRADA = :nota_entrada AND I.CODIGO_MATERIAL = :material) B) T\n"
                " ORDER BY T.SEQUENCIAL_ITEM_ENTRADA",
         .params = "valor_desconto;material;nota_entrada"},
        {.name = "qryDief",
         .sql = "SELECT /*PRG#6775*/ CODIGO, DESCRITIVO FROM (\n"
                "SELECT NULL CODIGO, 'NULL' DESCRITIVO, 0 ORDEM FROM DUAL WHERE :p_operacao = 'E'\n"
                "UNION ALL\n"
                "SELECT D.CODIGO, D.CODIGO || ' - ' || D.DESCRICAO, 1 FROM ZELVA_FIS.V_OP_ST_DIEF_ENTRADA D\n"
                " WHERE :p_operacao = 'E'\n"
                "   AND ((:p_tipo = 'DE' AND ((:p_valor > 0 AND D.CODIGO = 1) OR (:p_valor = 0 AND D.CODIGO IN (3, 4, 5))))\n"
                "        OR (:p_tipo = 'FE' AND ((:p_valor > 0 AND D.CODIGO = 1)\n"
                "                                OR (:p_valor = 0 AND D.CODIGO IN (2, 3, 4, 5))))))\n"
                " ORDER BY ORDEM, CODIGO",
         .params = "p_tipo;p_valor;p_operacao"},
        {.name = "Q_BaseCreditoCFOP",
         .sql = "SELECT /*PRG#6775*/ B.CODIGO_BASE_CREDITO, BC.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
                "       T.CODIGO_TIPO_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO\n"
                "  FROM (SELECT MIN(BCF.CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO\n"
                "          FROM ZELVA_MAT.NATUREZA_OPERACAO N, ZELVA_FIS.BASE_CREDITO_CFOP BCF\n"
                "         WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO\n"
                "           AND BCF.CODIGO_NATUREZA_OPERACAO(+) = N.CODIGO_NATUREZA_OPERACAO) B,\n"
                "       (SELECT MIN(TCF.CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO\n"
                "          FROM ZELVA_MAT.NATUREZA_OPERACAO N, ZELVA_FIS.TIPO_CREDITO_CFOP TCF\n"
                "         WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO\n"
                "           AND TCF.CODIGO_NATUREZA_OPERACAO(+) = N.CODIGO_NATUREZA_OPERACAO) T,\n"
                "       ZELVA_FIS.BASE_CREDITO_PIS_COFINS BC, ZELVA_FIS.TIPO_CREDITO_PIS_COFINS TC\n"
                " WHERE BC.CODIGO_CREDITO(+) = B.CODIGO_BASE_CREDITO AND TC.CODIGO_CREDITO(+) = T.CODIGO_TIPO_CREDITO\n"
                "   AND (B.CODIGO_BASE_CREDITO IS NOT NULL OR T.CODIGO_TIPO_CREDITO IS NOT NULL)",
         .params = "CODIGO_NATUREZA_OPERACAO"},
        {.name = "Q_FormatoICMSSTRetido",
         .sql = "SELECT /*PRG#6775*/ CODIGO, DESCRICAO FROM (\n"
                "SELECT NULL CODIGO, NULL DESCRICAO, 0 ORDEM FROM DUAL\n"
                "UNION ALL\n"
                "SELECT F.CODIGO, F.DESCRICAO, 1 FROM ZELVA_FIS.VW_FORMATO_ICMS_ST_RETIDO F)\n"
                " ORDER BY ORDEM, CODIGO"}},
    .dataSources = {{.name = "DS_Unidade", .dataset = "Q_Unidade"},
                    {.name = "DS_UndEquivalente", .dataset = "Q_UndEquivalente"},
                    {.name = "DS_LoteValidade", .dataset = "Q_LoteValidade"},
                    {.name = "DS_TotalLote", .dataset = "Q_TotalLote"},
                    {.name = "dsDief", .dataset = "qryDief"},
                    {.name = "DS_Objeto_Custo_Empenho", .dataset = "Q_Objeto_Custo_Empenho"},
                    {.name = "DS_Total_Custo", .dataset = "Q_Total_Custo"},
                    {.name = "DS_FormatoICMSSTRetido", .dataset = "Q_FormatoICMSSTRetido"}},
    .controls = {
        {.name = "Panel1", .kind = Kind::Panel, .row = 0, .grid = true},
        {.name = "DBEdit11", .parent = "Panel1", .row = 0, .column = 1, .dataSource = ITEM, .field = "CODIGO_ALMOXARIFADO",
         .caption = "Almoxarifado", .width = 70, .lookup = "b_almoxarifado"},
        {.name = "b_almoxarifado", .kind = Kind::LookupButton, .parent = "Panel1", .row = 0, .column = 2},
        {.kind = Kind::Text, .parent = "Panel1", .row = 0, .column = 3, .dataSource = ITEM, .field = "NOME_ALMOXARIFADO",
         .columnSpan = 3},
        {.name = "GroupBox3", .kind = Kind::GroupBox, .parent = "Panel1", .row = 1, .caption = "Material", .grid = true,
         .columnSpan = 6},
        {.name = "DBEdit1", .parent = "GroupBox3", .row = 0, .column = 1, .dataSource = ITEM, .field = "CODIGO_MATERIAL",
         .caption = "Código", .width = 70, .lookup = "b_fornecedor"},
        {.name = "b_fornecedor", .kind = Kind::LookupButton, .parent = "GroupBox3", .row = 0, .column = 2},
        {.kind = Kind::Text, .parent = "GroupBox3", .row = 0, .column = 3, .dataSource = ITEM, .field = "NOME_MATERIAL",
         .columnSpan = 3},
        {.name = "pnlNotaSaida", .kind = Kind::Panel, .parent = "GroupBox3", .row = 1, .column = 1, .flat = true, .columnSpan = 2},
        {.name = "edtNotaRemessa", .parent = "pnlNotaSaida", .row = 0, .dataSource = ITEM, .field = "NOTA_REMESSA",
         .caption = "Nota Remessa", .width = 90, .lookup = "btnNotaRemessa"},
        {.name = "btnNotaRemessa", .kind = Kind::LookupButton, .parent = "pnlNotaSaida", .row = 0, .column = 1},
        {.name = "pnlCodigoFabricante", .kind = Kind::Panel, .parent = "GroupBox3", .row = 1, .column = 3, .flat = true,
         .columnSpan = 2},
        {.name = "Edit1", .parent = "pnlCodigoFabricante", .row = 0, .caption = "Cód. Fornecedor", .width = 110},
        {.name = "CheckBox1", .kind = Kind::CheckBox, .parent = "GroupBox3", .row = 1, .column = 5, .caption = "Aplicação Direta",
         .values = "1;0"},
        {.name = "PageControl1", .kind = Kind::PageControl, .row = 1},
        {.name = "TabSheet1", .kind = Kind::Page, .parent = "PageControl1", .caption = "Entrada", .grid = true},
        {.name = "Panel5", .kind = Kind::Panel, .parent = "TabSheet1", .row = 0, .column = 0, .grid = true, .columnSpan = 2},
        {.name = "Label23", .kind = Kind::Label, .parent = "Panel5", .row = 0, .column = 0, .caption = "Quantidade Caixas / Peças"},
        {.name = "DBEdit19", .parent = "Panel5", .row = 0, .column = 1, .dataSource = ITEM, .field = "QUANTIDADE_CAIXA", .width = 90},
        {.name = "DBEdit13", .parent = "Panel5", .row = 0, .column = 3, .dataSource = ITEM, .field = "QUANTIDADE_CONVERSAO",
         .caption = "Qtde Compra", .width = 90},
        {.name = "DBLookupComboBox1", .kind = Kind::LookupComboBox, .parent = "Panel5", .row = 0, .column = 5, .dataSource = ITEM,
         .field = "CODIGO_UNIDADE_MEDIDA", .caption = "Unid. Compra", .width = 120},
        {.name = "DBEdit2", .parent = "Panel5", .row = 1, .column = 1, .dataSource = ITEM, .field = "QUANTIDADE_UND",
         .caption = "Qtde Estoque", .width = 90},
        {.name = "DBLookupComboBox2", .kind = Kind::LookupComboBox, .parent = "Panel5", .row = 1, .column = 3, .dataSource = ITEM,
         .field = "UNIDADE_ENTRADA", .caption = "Unid. Entrada", .width = 120},
        {.name = "DBEdit3", .parent = "Panel5", .row = 1, .column = 5, .dataSource = ITEM, .field = "VALOR_UNITARIO_ITEM",
         .caption = "Valor Unitário", .width = 110, .alignRight = true},
        {.name = "DBEdit12", .parent = "Panel5", .row = 2, .column = 1, .dataSource = ITEM, .field = "PERCENTUAL_DESCONTO_ITEM",
         .caption = "% Desconto", .width = 90, .alignRight = true},
        {.name = "DBEdit17", .parent = "Panel5", .row = 2, .column = 3, .dataSource = ITEM, .field = "VALOR_DESCONTO_ITEM",
         .caption = "Valor Desconto", .width = 110, .alignRight = true},
        {.name = "DBEdit14", .parent = "Panel5", .row = 2, .column = 5, .dataSource = ITEM, .field = "VALOR_MERCADORIA",
         .caption = "Valor Mercadoria", .width = 110, .alignRight = true},
        {.name = "DBEdit15", .parent = "Panel5", .row = 3, .column = 1, .dataSource = ITEM, .field = "VALOR_IPI",
         .caption = "Valor IPI", .width = 90, .alignRight = true},
        {.name = "DBEdit16", .parent = "Panel5", .row = 3, .column = 3, .dataSource = ITEM, .field = "VALOR_FRETE",
         .caption = "Valor Frete", .width = 110, .alignRight = true},
        {.kind = Kind::Edit, .parent = "Panel5", .row = 3, .column = 5, .dataSource = ITEM, .field = "VALOR_TOTAL",
         .caption = "Valor Total", .width = 110, .readOnly = ReadOnlyRule::Always, .alignRight = true},
        {.name = "GroupBox2", .kind = Kind::GroupBox, .parent = "TabSheet1", .row = 1, .column = 0, .caption = "Estoque", .grid = true},
        {.name = "cbIcms", .kind = Kind::CheckBox, .parent = "GroupBox2", .row = 0, .column = 0, .dataSource = ITEM,
         .field = "CREDITA_ICMS", .caption = "ICMS(-)", .values = "1;0"},
        {.name = "cbIpi", .kind = Kind::CheckBox, .parent = "GroupBox2", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "CREDITA_IPI", .caption = "IPI(+)", .values = "1;0"},
        {.name = "cbPis", .kind = Kind::CheckBox, .parent = "GroupBox2", .row = 0, .column = 2, .dataSource = ITEM,
         .field = "CREDITA_PIS", .caption = "PIS(-)", .values = "1;0"},
        {.name = "cbCofins", .kind = Kind::CheckBox, .parent = "GroupBox2", .row = 0, .column = 3, .dataSource = ITEM,
         .field = "CREDITA_COFINS", .caption = "COFINS(-)", .values = "1;0"},
        {.name = "CBICMSST", .kind = Kind::CheckBox, .parent = "GroupBox2", .row = 0, .column = 4, .dataSource = ITEM,
         .field = "CREDITA_ICMS_ST", .caption = "ICMS ST(+)", .values = "1;0"},
        {.name = "cbxDifAliquota", .kind = Kind::CheckBox, .parent = "GroupBox2", .row = 0, .column = 5, .dataSource = ITEM,
         .field = "CREDITA_DIFERENCIAL_ALIQUOTA", .caption = "DIF(+)", .values = "1;0"},
        {.name = "DBEdit6", .parent = "GroupBox2", .row = 1, .column = 1, .dataSource = ITEM, .field = "PERCENTUAL_DESCONTO",
         .caption = "% Desconto", .width = 70, .alignRight = true},
        {.name = "DBEdit7", .parent = "GroupBox2", .row = 1, .column = 3, .dataSource = ITEM, .field = "VALOR_DESCONTO",
         .caption = "Desconto", .width = 90, .alignRight = true},
        {.name = "DBEdit8", .parent = "GroupBox2", .row = 2, .column = 1, .dataSource = ITEM, .field = "PERCENTUAL_ACRESCIMO",
         .caption = "% Acréscimo", .width = 70, .alignRight = true},
        {.name = "DBEdit9", .parent = "GroupBox2", .row = 2, .column = 3, .dataSource = ITEM, .field = "VALOR_ACRESCIMO",
         .caption = "Acréscimo", .width = 90, .alignRight = true},
        {.name = "DBEdit10", .parent = "GroupBox2", .row = 3, .column = 1, .dataSource = ITEM, .field = "VALOR_UNITARIO",
         .caption = "Custo Unitário", .width = 110, .readOnly = ReadOnlyRule::Always, .alignRight = true},
        {.name = "GroupBox4", .kind = Kind::GroupBox, .parent = "TabSheet1", .row = 1, .column = 1, .caption = "Tributação",
         .grid = true},
        {.name = "DBEdit22", .parent = "GroupBox4", .row = 0, .column = 1, .dataSource = ITEM, .field = "CODIGO_NATUREZA_OPERACAO",
         .caption = "CFOP", .width = 60, .lookup = "b_cfop"},
        {.name = "b_cfop", .kind = Kind::LookupButton, .parent = "GroupBox4", .row = 0, .column = 1},
        {.name = "DBEdit24", .parent = "GroupBox4", .row = 0, .column = 3, .dataSource = ITEM, .field = "NCM_ITEM",
         .caption = "NCM", .width = 90},
        {.name = "DBText5", .kind = Kind::Text, .parent = "GroupBox4", .row = 0, .column = 4, .dataSource = ITEM,
         .field = "DESCRICAO_NATUREZA_OPERACAO"},
        {.name = "PageControl2", .kind = Kind::PageControl, .parent = "GroupBox4", .row = 1, .column = 0, .columnSpan = 4},
        {.name = "TabSheet3", .kind = Kind::Page, .parent = "PageControl2", .caption = "ICMS", .grid = true},
        {.name = "DBEdit23", .parent = "TabSheet3", .row = 0, .column = 1, .dataSource = ITEM, .field = "CODIGO_SITUACAO_TRIBUTARIA",
         .caption = "CST", .width = 50, .lookup = "b_STributaria"},
        {.name = "b_STributaria", .kind = Kind::LookupButton, .parent = "TabSheet3", .row = 0, .column = 1},
        {.name = "DBText6", .kind = Kind::Text, .parent = "TabSheet3", .row = 0, .column = 4, .dataSource = ITEM,
         .field = "DESCRICAO_SITUACAO_TRIBUTARIA", .columnSpan = 2},
        {.name = "DBEdit20", .parent = "TabSheet3", .row = 0, .column = 3, .dataSource = ITEM, .field = "REDUCAO_ICMS",
         .caption = "% Redução", .width = 70, .alignRight = true},
        {.name = "lblBaseIcms", .kind = Kind::Label, .parent = "TabSheet3", .row = 1, .column = 0, .caption = "Base Cálculo"},
        {.name = "DBEdit4", .parent = "TabSheet3", .row = 1, .column = 1, .dataSource = ITEM, .field = "BASE_CALCULO_ICMS",
         .width = 100, .alignRight = true},
        {.name = "chkLiberadaBaseICMS", .kind = Kind::CheckBox, .parent = "TabSheet3", .row = 1, .column = 2, .dataSource = ITEM,
         .field = "TRIBUTACAO_ALTERADA_MANUAL", .values = "1;0", .hint = "Alterar o valor da base de cálculo"},
        {.name = "lblAliquotaIcms", .kind = Kind::Label, .parent = "TabSheet3", .row = 1, .column = 3, .caption = "Alíquota"},
        {.name = "DBEdit18", .parent = "TabSheet3", .row = 1, .column = 4, .dataSource = ITEM, .field = "ICMS",
         .width = 70, .alignRight = true},
        {.name = "lblPercentualIcms", .kind = Kind::Label, .parent = "TabSheet3", .row = 1, .column = 5, .caption = "%"},
        {.name = "lblValorIcms", .kind = Kind::Label, .parent = "TabSheet3", .row = 2, .column = 0, .caption = "Valor Imposto"},
        {.name = "DBEdit5", .parent = "TabSheet3", .row = 2, .column = 1, .dataSource = ITEM, .field = "VALOR_ICMS_NFE",
         .width = 100, .alignRight = true},
        {.name = "chkLiberadoICMS", .kind = Kind::CheckBox, .parent = "TabSheet3", .row = 2, .column = 2, .dataSource = ITEM,
         .field = "LIBERADO_VALOR_ICMS_NFE", .values = "1;0", .hint = "Alterar o valor do imposto"},
        {.name = "edtIcmsDiferido", .parent = "TabSheet3", .row = 2, .column = 4, .dataSource = ITEM, .field = "ICMS_DIFERIDO",
         .caption = "% Diferido", .width = 70, .alignRight = true},
        {.name = "Edt_ValorIcmsDestacadoNfe", .parent = "TabSheet3", .row = 3, .column = 1, .dataSource = ITEM,
         .field = "VALOR_ICMS_DESTACADO_NFE", .caption = "ICMS Destacado NF-e", .width = 100, .alignRight = true},
        {.name = "DBEdit25", .parent = "TabSheet3", .row = 4, .column = 1, .dataSource = ITEM, .field = "ALIQUOTA_DESONERACAO",
         .caption = "% Desoneração", .width = 70, .alignRight = true},
        {.name = "DBEdit26", .parent = "TabSheet3", .row = 4, .column = 4, .dataSource = ITEM, .field = "VALOR_DESONERACAO",
         .caption = "Valor Desonerado", .width = 100, .alignRight = true},
        {.name = "chkLiberadaValorDesoneracao", .kind = Kind::CheckBox, .parent = "TabSheet3", .row = 4, .column = 5,
         .dataSource = ITEM, .field = "LIBERA_VALOR_DESONERACAO", .values = "1;0", .hint = "Alterar o valor do imposto"},
        {.name = "Edt_AliquotaEstadoOrigem", .parent = "TabSheet3", .row = 5, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_ESTADO_ORIGEM", .caption = "% Estado Origem", .width = 70, .alignRight = true},
        {.name = "DBEdit37", .parent = "TabSheet3", .row = 5, .column = 4, .dataSource = ITEM, .field = "ALIQUOTA_ICMS_INTERNO",
         .caption = "% Interna", .width = 70, .alignRight = true},
        {.name = "DBEditDiferencialAliquota", .parent = "TabSheet3", .row = 6, .column = 1, .dataSource = ITEM,
         .field = "DIFERENCIAL_ALIQUOTA", .caption = "% Diferencial", .width = 70, .alignRight = true},
        {.name = "DBEditbasedif", .parent = "TabSheet3", .row = 6, .column = 4, .dataSource = ITEM,
         .field = "BASE_DIFERENCIAL_ALIQUOTA", .caption = "Base Diferencial", .width = 100, .alignRight = true},
        {.name = "chkliberadifaliq", .kind = Kind::CheckBox, .parent = "TabSheet3", .row = 6, .column = 5, .dataSource = ITEM,
         .field = "LIBERA_BASE_DIF_ALIQUOTA", .values = "1;0", .hint = "Alterar o valor da base de cálculo"},
        {.name = "DBEdit45", .parent = "TabSheet3", .row = 7, .column = 1, .dataSource = ITEM, .field = "VALOR_DIFERENCIAL_ALIQUOTA",
         .caption = "Valor Diferencial", .width = 100, .readOnly = ReadOnlyRule::Always, .alignRight = true},
        {.name = "chkBasePauta", .kind = Kind::CheckBox, .parent = "TabSheet3", .row = 8, .column = 1, .dataSource = ITEM,
         .field = "MODALIDADE_ICMS", .caption = "Base ICMS Calculada com Pauta", .values = "1;0", .columnSpan = 2},
        {.name = "chkBaseStPauta", .kind = Kind::CheckBox, .parent = "TabSheet3", .row = 8, .column = 4, .dataSource = ITEM,
         .field = "MODALIDADE_ICMS_ST", .caption = "Base ICMS ST Calculada com Pauta", .values = "1;0", .columnSpan = 2},
        {.name = "TbS_TributacaoMonofasica", .kind = Kind::Page, .parent = "PageControl2", .caption = "Tributação Monofásica",
         .grid = true},
        {.name = "Edt_qBCMonoReten", .parent = "TbS_TributacaoMonofasica", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "QBCMONORETEN", .caption = "Qtde Base Retenção", .width = 100, .alignRight = true},
        {.name = "CkB_Libera_qBCMonoReten", .kind = Kind::CheckBox, .parent = "TbS_TributacaoMonofasica", .row = 0, .column = 2,
         .dataSource = ITEM, .field = "LIBERA_QBCMONORETEN", .values = "1;0"},
        {.name = "Edt_adRemICMSReten", .parent = "TbS_TributacaoMonofasica", .row = 0, .column = 4, .dataSource = ITEM,
         .field = "ADREMICMSRETEN", .caption = "Ad Rem Retenção", .width = 80, .alignRight = true},
        {.name = "Edt_vICMSMonoReten", .parent = "TbS_TributacaoMonofasica", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "VICMSMONORETEN", .caption = "ICMS Retenção", .width = 100, .alignRight = true},
        {.name = "CkB_LiberavICMSMonoReten", .kind = Kind::CheckBox, .parent = "TbS_TributacaoMonofasica", .row = 1, .column = 2,
         .dataSource = ITEM, .field = "LIBERA_VICMSMONORETEN", .values = "1;0"},
        {.name = "Edt_qBCMonoRet", .parent = "TbS_TributacaoMonofasica", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "QBCMONORET", .caption = "Qtde Base Retida", .width = 100, .alignRight = true},
        {.name = "CkB_LiberaqBCMonoRet", .kind = Kind::CheckBox, .parent = "TbS_TributacaoMonofasica", .row = 2, .column = 2,
         .dataSource = ITEM, .field = "LIBERA_QBCMONORET", .values = "1;0"},
        {.name = "Edt_adRemICMSRet", .parent = "TbS_TributacaoMonofasica", .row = 2, .column = 4, .dataSource = ITEM,
         .field = "ADREMICMSRET", .caption = "Ad Rem Retido", .width = 80, .alignRight = true},
        {.name = "Edt_vICMSMonoRet", .parent = "TbS_TributacaoMonofasica", .row = 3, .column = 1, .dataSource = ITEM,
         .field = "VICMSMONORET", .caption = "ICMS Retido", .width = 100, .alignRight = true},
        {.name = "CkB_LiberavICMSMonoRet", .kind = Kind::CheckBox, .parent = "TbS_TributacaoMonofasica", .row = 3, .column = 2,
         .dataSource = ITEM, .field = "LIBERA_VICMSMONORET", .values = "1;0"},
        {.name = "Edt_PercentualDestino", .parent = "TbS_TributacaoMonofasica", .row = 3, .column = 4, .dataSource = ITEM,
         .field = "PERCENTUAL_DESTINO", .caption = "% Destino", .width = 80, .alignRight = true},
        {.name = "rgMotRedAdRem", .kind = Kind::RadioGroup, .parent = "TbS_TributacaoMonofasica", .row = 4, .column = 0,
         .dataSource = ITEM, .field = "MOTREDADREM", .caption = "Motivo Redução Ad Rem",
         .items = "Transporte coletivo de passageiros;Outros", .values = "1;9", .columnSpan = 5},
        {.name = "TabSheet4", .kind = Kind::Page, .parent = "PageControl2", .caption = "ICMS ST", .grid = true},
        {.name = "gbIcmsStCredito", .kind = Kind::GroupBox, .parent = "TabSheet4", .row = 0, .column = 0,
         .caption = "Aproveitamento de Crédito", .grid = true},
        {.name = "DBEditBaseIcmsSt", .parent = "gbIcmsStCredito", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "BASE_CALCULO_ICMS_ST", .caption = "Base Cálculo", .width = 100, .alignRight = true},
        {.name = "DBEditAliquotaIcmsSt", .parent = "gbIcmsStCredito", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_ICMS_ST", .caption = "% ICMS ST", .width = 70, .alignRight = true},
        {.name = "DBEditReducaoIcmsSt", .parent = "gbIcmsStCredito", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_REDUCAO_ICMS_ST", .caption = "% Redução", .width = 70, .alignRight = true},
        {.name = "DbEdtValorAproveitamentoICMSST", .parent = "gbIcmsStCredito", .row = 3, .column = 1, .dataSource = ITEM,
         .field = "VALOR_ICMS_ST", .caption = "Valor ICMS ST", .width = 100, .alignRight = true},
        {.name = "DBEditAnulacaoProporcional", .parent = "gbIcmsStCredito", .row = 4, .column = 1, .dataSource = ITEM,
         .field = "ANULACAO_PROPORCIONAL", .caption = "Anulação Proporcional", .width = 100, .alignRight = true},
        {.name = "gbIcmsStSemCredito", .kind = Kind::GroupBox, .parent = "TabSheet4", .row = 0, .column = 1,
         .caption = "Sem Aproveitamento de Crédito", .grid = true},
        {.name = "lkpcb_Dief", .kind = Kind::LookupComboBox, .parent = "TabSheet4", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "OPERACAO_ST_DIEF", .caption = "Operação DIEF", .width = 260},
        {.name = "DBLCBFormatoICMSST", .kind = Kind::LookupComboBox, .parent = "gbIcmsStSemCredito", .row = 0, .column = 1,
         .dataSource = ITEM, .field = "FORMATO_ICMS_ST_RETIDO", .caption = "Formato", .width = 260},
        {.name = "DBEditBaseIcmsStRetido", .parent = "gbIcmsStSemCredito", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "BASE_CALCULO_ICMS_ST_RETIDO", .caption = "Base Cálculo", .width = 100, .alignRight = true},
        {.name = "DBEditAliquotaIcmsStRetido", .parent = "gbIcmsStSemCredito", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_ICMS_ST_RETIDO", .caption = "% ICMS ST", .width = 70, .alignRight = true},
        {.name = "DBEditReducaoIcmsStRetido", .parent = "gbIcmsStSemCredito", .row = 3, .column = 1, .dataSource = ITEM,
         .field = "ALIQUOTA_RED_ICMS_ST_RETIDO", .caption = "% Redução", .width = 70, .alignRight = true},
        {.name = "DbEdtValorSemAproveitamentoICMSST", .parent = "gbIcmsStSemCredito", .row = 4, .column = 1, .dataSource = ITEM,
         .field = "VALOR_ICMS_ST", .caption = "Valor ICMS ST", .width = 100, .alignRight = true},
        {.name = "TabSheet5", .kind = Kind::Page, .parent = "PageControl2", .caption = "IPI", .grid = true},
        {.name = "DBEdit38", .parent = "TabSheet5", .row = 0, .column = 1, .dataSource = ITEM, .field = "SITUACAO_TRIBUTARIA_IPI",
         .caption = "CST", .width = 50, .lookup = "SpeedButton11"},
        {.name = "SpeedButton11", .kind = Kind::LookupButton, .parent = "TabSheet5", .row = 0, .column = 1},
        {.kind = Kind::Text, .parent = "TabSheet5", .row = 0, .column = 3, .dataSource = ITEM, .field = "DESCRICAO_SITUACAO_IPI",
         .columnSpan = 3},
        {.name = "DBEdit47", .parent = "TabSheet5", .row = 1, .column = 1, .dataSource = ITEM, .field = "BASE_CALCULO_IPI",
         .caption = "Base Cálculo", .width = 100, .alignRight = true},
        {.name = "DBEdit21", .parent = "TabSheet5", .row = 1, .column = 4, .dataSource = ITEM, .field = "IPI",
         .caption = "% IPI", .width = 70, .alignRight = true},
        {.name = "DBEdit48", .parent = "TabSheet5", .row = 2, .column = 1, .dataSource = ITEM, .field = "VALOR_IPI_NFE",
         .caption = "Valor IPI", .width = 100, .alignRight = true},
        {.name = "chkLiberadoIPI", .kind = Kind::CheckBox, .parent = "TabSheet5", .row = 2, .column = 2, .dataSource = ITEM,
         .field = "LIBERADO_VALOR_IPI_NFE", .values = "1;0", .hint = "Alterar o valor do imposto"},
        {.name = "TabSheet6", .kind = Kind::Page, .parent = "PageControl2", .caption = "PIS/COFINS", .grid = true},
        {.name = "DBEdit51", .parent = "TabSheet6", .row = 0, .column = 1, .dataSource = ITEM, .field = "SITUACAO_TRIBUTARIA_PIS",
         .caption = "CST", .width = 50, .lookup = "b_sit_pis_cofins"},
        {.name = "b_sit_pis_cofins", .kind = Kind::LookupButton, .parent = "TabSheet6", .row = 0, .column = 1},
        {.name = "DBEditBaseCredito", .parent = "TabSheet6", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_BASE_CREDITO", .caption = "Base Crédito", .width = 50, .lookup = "b_base_credito"},
        {.name = "b_base_credito", .kind = Kind::LookupButton, .parent = "TabSheet6", .row = 1, .column = 1},
        {.name = "DBText14", .kind = Kind::Text, .parent = "TabSheet6", .row = 1, .column = 2, .dataSource = ITEM,
         .field = "DESCRICAO_BASE_CREDITO", .columnSpan = 4},
        {.name = "DBEditTipoCredito", .parent = "TabSheet6", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "CODIGO_TIPO_CREDITO", .caption = "Tipo Crédito", .width = 50, .lookup = "b_tipo_credito"},
        {.name = "b_tipo_credito", .kind = Kind::LookupButton, .parent = "TabSheet6", .row = 2, .column = 1},
        {.name = "DBText15", .kind = Kind::Text, .parent = "TabSheet6", .row = 2, .column = 2, .dataSource = ITEM,
         .field = "DESCRICAO_TIPO_CREDITO", .columnSpan = 4},
        {.name = "DBEdit52", .parent = "TabSheet6", .row = 3, .column = 1, .dataSource = ITEM, .field = "BASE_CALCULO_PIS",
         .caption = "Base PIS", .width = 100, .alignRight = true},
        {.name = "DBEdit53", .parent = "TabSheet6", .row = 3, .column = 4, .dataSource = ITEM, .field = "ALIQUOTA_PERCENTUAL_PIS",
         .caption = "% PIS", .width = 70, .alignRight = true},
        {.name = "DBEdit56", .parent = "TabSheet6", .row = 4, .column = 1, .dataSource = ITEM, .field = "VALOR_PIS_NFE",
         .caption = "Valor PIS", .width = 100, .alignRight = true},
        {.name = "chkLiberadoPIS", .kind = Kind::CheckBox, .parent = "TabSheet6", .row = 4, .column = 2, .dataSource = ITEM,
         .field = "LIBERADO_VALOR_PIS_NFE", .values = "1;0", .hint = "Alterar o valor do imposto"},
        {.name = "Edt_BaseCalculoCofins", .parent = "TabSheet6", .row = 5, .column = 1, .dataSource = ITEM,
         .field = "BASE_CALCULO_COFINS", .caption = "Base COFINS", .width = 100, .alignRight = true},
        {.name = "DBEdit54", .parent = "TabSheet6", .row = 5, .column = 4, .dataSource = ITEM, .field = "ALIQUOTA_PERCENTUAL_COFINS",
         .caption = "% COFINS", .width = 70, .alignRight = true},
        {.name = "DBEdit57", .parent = "TabSheet6", .row = 6, .column = 1, .dataSource = ITEM, .field = "VALOR_COFINS_NFE",
         .caption = "Valor COFINS", .width = 100, .alignRight = true},
        {.name = "chkLiberadoCOFINS", .kind = Kind::CheckBox, .parent = "TabSheet6", .row = 6, .column = 2, .dataSource = ITEM,
         .field = "LIBERADO_VALOR_COFINS_NFE", .values = "1;0", .hint = "Alterar o valor do imposto"},
        {.name = "TabSheet7", .kind = Kind::Page, .parent = "PageControl2", .caption = "ISS", .grid = true},
        {.name = "DBEdit58", .parent = "TabSheet7", .row = 0, .column = 1, .dataSource = ITEM, .field = "BASE_CALCULO_ISS",
         .caption = "Base Cálculo", .width = 100, .alignRight = true},
        {.name = "DBEdit59", .parent = "TabSheet7", .row = 0, .column = 4, .dataSource = ITEM, .field = "ALIQUOTA_ISS",
         .caption = "% ISS", .width = 70, .alignRight = true},
        {.name = "DBEdit60", .parent = "TabSheet7", .row = 1, .column = 1, .dataSource = ITEM, .field = "VALOR_ISS",
         .caption = "Valor ISS", .width = 100, .alignRight = true},
        {.name = "chkLiberadoISS", .kind = Kind::CheckBox, .parent = "TabSheet7", .row = 1, .column = 2, .dataSource = ITEM,
         .field = "LIBERADO_VALOR_ISS", .values = "1;0", .hint = "Alterar o valor do imposto"},
        {.name = "TabIVA", .kind = Kind::Page, .parent = "PageControl2", .caption = "IVA", .grid = true},
        {.name = "DBEditRubro", .parent = "TabIVA", .row = 0, .column = 1, .dataSource = ITEM, .field = "CODIGO_SITUACAO_TRIBUTARIA",
         .caption = "Rubro", .width = 50, .lookup = "B_Rubro"},
        {.name = "B_Rubro", .kind = Kind::LookupButton, .parent = "TabIVA", .row = 0, .column = 1},
        {.kind = Kind::Text, .parent = "TabIVA", .row = 0, .column = 3, .dataSource = ITEM, .field = "DESCRICAO_SITUACAO_TRIBUTARIA",
         .columnSpan = 2},
        {.parent = "TabIVA", .row = 1, .column = 1, .dataSource = ITEM, .field = "IVA_INCISO", .caption = "Inciso", .width = 70},
        {.parent = "TabIVA", .row = 1, .column = 4, .dataSource = ITEM, .field = "IVA_CAIXA", .caption = "Casilla", .width = 70},
        {.name = "DBEditBaseIVA", .parent = "TabIVA", .row = 2, .column = 1, .dataSource = ITEM, .field = "BASE_CALCULO_ICMS",
         .caption = "Base IVA", .width = 100, .alignRight = true},
        {.name = "DBEditAliquotaIVA", .parent = "TabIVA", .row = 2, .column = 4, .dataSource = ITEM, .field = "ICMS",
         .caption = "% IVA", .width = 70, .alignRight = true},
        {.name = "DBEditImpostoIVA", .parent = "TabIVA", .row = 3, .column = 1, .dataSource = ITEM, .field = "VALOR_ICMS_NFE",
         .caption = "Valor IVA", .width = 100, .alignRight = true},
        {.name = "tbDifal", .kind = Kind::Page, .parent = "PageControl2", .caption = "DIFAL", .grid = true},
        {.name = "DBEditDifalBase", .parent = "tbDifal", .row = 0, .column = 1, .dataSource = ITEM,
         .field = "DIFAL_BASE_ICMS_DESTINO", .caption = "Base Calc. UF Término", .width = 100, .alignRight = true},
        {.name = "DBEditDifalAliquotaDestino", .parent = "tbDifal", .row = 0, .column = 4, .dataSource = ITEM,
         .field = "DIFAL_ALIQUOTA_ICMS_DESTINO", .caption = "Alíquota UF Término", .width = 70, .alignRight = true},
        {.name = "DBEditDifalReducaoDestino", .parent = "tbDifal", .row = 1, .column = 1, .dataSource = ITEM,
         .field = "DIFAL_ALIQUOTA_REDUCAO_DESTINO", .caption = "Alíq. Redução UF Término", .width = 70, .alignRight = true},
        {.name = "DBEditDifalPartilha", .parent = "tbDifal", .row = 1, .column = 4, .dataSource = ITEM,
         .field = "DIFAL_PERCENTUAL_PARTILHA", .caption = "Percentual Partilha", .width = 70, .alignRight = true},
        {.name = "DBEditDifalInterestadual", .parent = "tbDifal", .row = 2, .column = 1, .dataSource = ITEM,
         .field = "DIFAL_ALIQUOTA_INTERESTADUAL", .caption = "Alíquota InterEstadual", .width = 70, .alignRight = true},
        {.name = "DBEditDifalValorInicio", .parent = "tbDifal", .row = 2, .column = 4, .dataSource = ITEM,
         .field = "DIFAL_VALOR_ICMS_INICIO", .caption = "Valor ICMS Início", .width = 100, .alignRight = true},
        {.name = "DBEditDifalValorDestino", .parent = "tbDifal", .row = 3, .column = 1, .dataSource = ITEM,
         .field = "DIFAL_VALOR_ICMS_DESTINO", .caption = "Valor ICMS Término", .width = 100, .alignRight = true},
        {.name = "DBEditDifalPobreza", .parent = "tbDifal", .row = 3, .column = 4, .dataSource = ITEM,
         .field = "DIFAL_PERCENTUAL_POBREZA", .caption = "% Combate Pobreza", .width = 70, .alignRight = true},
        {.name = "DBEditDifalValorPobreza", .parent = "tbDifal", .row = 4, .column = 1, .dataSource = ITEM,
         .field = "DIFAL_VALOR_COMBATE_POBREZA", .caption = "Valor Combate Pobreza", .width = 100, .alignRight = true},
        {.name = "btnCalculoDifal", .kind = Kind::Button, .parent = "tbDifal", .row = 4, .column = 4, .caption = "Calcular"},
        {.name = "TabSheet2", .kind = Kind::Page, .parent = "PageControl1", .caption = "Distribuição Financeira"},
        {.name = "b_modify_obj_custo_empenho", .kind = Kind::ToolButton, .parent = "TabSheet2", .row = 0, .caption = "Modifica",
         .width = 80, .hint = "Edita o registro corrente"},
        {.name = "DBGrid1", .kind = Kind::Grid, .parent = "TabSheet2", .row = 1, .dataSource = "DS_Objeto_Custo_Empenho",
         .readOnly = ReadOnlyRule::Always},
        {.name = "TabLoteValidade", .kind = Kind::Page, .parent = "PageControl1", .caption = "Lote Validade"},
        {.name = "DBGrid2", .kind = Kind::Grid, .parent = "TabLoteValidade", .row = 0, .dataSource = "DS_LoteValidade"},
        {.name = "b_ModificaLote", .kind = Kind::Button, .parent = "TabLoteValidade", .row = 0, .column = 1,
         .caption = "Modifica", .stacked = true, .hint = "Edita o registro corrente"},
        {.name = "b_AdicionaLote", .kind = Kind::Button, .parent = "TabLoteValidade", .row = 0, .column = 2,
         .caption = "Adiciona", .stacked = true, .menuOf = "DBGrid2", .shortcut = "Ins"},
        {.name = "b_ExcluiLote", .kind = Kind::Button, .parent = "TabLoteValidade", .row = 0, .column = 3,
         .caption = "Exclui", .stacked = true, .menuOf = "DBGrid2", .shortcut = "Ctrl+Del"},
        {.kind = Kind::Edit, .parent = "TabLoteValidade", .row = 1, .dataSource = "DS_TotalLote", .field = "QUANTIDADE",
         .caption = "Total do Lote", .width = 110, .readOnly = ReadOnlyRule::Always, .alignRight = true}},
    .columns = {{.grid = "DBGrid2", .field = "ID_LOTE_VALIDADE", .caption = "Lote", .width = 70},
                {.grid = "DBGrid2", .field = "CODIGO_PRODUTO", .caption = "Produto", .width = 70},
                {.grid = "DBGrid2", .field = "DESCRICAO", .caption = "Descrição", .width = 200},
                {.grid = "DBGrid2", .field = "DESCRICAO_UNIDADE_MEDIDA", .caption = "Unidade", .width = 80},
                {.grid = "DBGrid2", .field = "QUANTIDADE", .caption = "Quantidade", .width = 90, .format = "###,###,##0.000"},
                {.grid = "DBGrid2", .field = "DATA_VALIDADE", .caption = "Validade", .width = 80, .format = "dd/mm/yyyy"},
                {.grid = "DBGrid2", .field = "NUMERO_LOTE_FABRICA", .caption = "Lote Fábrica", .width = 110},
                {.grid = "DBGrid2", .field = "DOCUMENTO", .caption = "Documento", .width = 90},
                {.grid = "DBGrid2", .field = "REFERENCIA", .caption = "Referência", .width = 90},
                {.grid = "DBGrid1", .field = "CODIGO_OBJETO_CUSTO", .caption = "Objeto Custo", .width = 80},
                {.grid = "DBGrid1", .field = "DESCRICAO_OBJETO_CUSTO", .caption = "Descrição", .width = 200},
                {.grid = "DBGrid1", .field = "CODIGO_EMPENHO", .caption = "Empenho", .width = 90},
                {.grid = "DBGrid1", .field = "DESCRICAO_EMPENHO", .caption = "Descrição", .width = 200},
                {.grid = "DBGrid1", .field = "CODIGO_BEM", .caption = "Bem", .width = 70},
                {.grid = "DBGrid1", .field = "VALOR", .caption = "Valor", .width = 100, .format = ",0.00"}},
    .handlers = {{.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
                 {.control = "Edit1", .event = Event::Exit, .handler = "Edit1Exit"},
                 {.control = "edtNotaRemessa", .event = Event::Exit, .handler = "edtNotaRemessaExit"},
                 {.control = "DBEdit11", .event = Event::Exit, .handler = "DBEdit11Exit"},
                 {.control = "CheckBox1", .event = Event::Click, .handler = "CheckBox1Click"},
                 {.control = "DBEdit13", .event = Event::Exit, .handler = "DBEdit2Enter"},
                 {.control = "DBLookupComboBox1", .event = Event::Exit, .handler = "DBEdit2Enter"},
                 {.control = "DBEdit2", .event = Event::Exit, .handler = "DBEdit2Exit"},
                 {.control = "DBLookupComboBox2", .event = Event::Exit, .handler = "DBLookupComboBox2Exit"},
                 {.control = "DBEdit3", .event = Event::Exit, .handler = "DBEdit3Exit"},
                 {.control = "DBEdit17", .event = Event::Exit, .handler = "DBEdit3Exit"},
                 {.control = "DBEdit12", .event = Event::Exit, .handler = "DBEdit12Exit"},
                 {.control = "DBEdit14", .event = Event::Exit, .handler = "DBEdit14Exit"},
                 {.control = "DBEdit15", .event = Event::Exit, .handler = "DBEdit15Exit"},
                 {.control = "DBEdit16", .event = Event::Exit, .handler = "DBEdit15Exit"},
                 {.control = "DBEdit6", .event = Event::Exit, .handler = "DBEdit6Exit"},
                 {.control = "DBEdit7", .event = Event::Exit, .handler = "DBEdit6Exit"},
                 {.control = "DBEdit8", .event = Event::Exit, .handler = "DBEdit6Exit"},
                 {.control = "DBEdit9", .event = Event::Exit, .handler = "DBEdit6Exit"},
                 {.control = "cbIcms", .event = Event::Click, .handler = "cbIcmsClick"},
                 {.control = "cbIpi", .event = Event::Click, .handler = "cbIpiClick"},
                 {.control = "cbPis", .event = Event::Click, .handler = "cbPisClick"},
                 {.control = "cbCofins", .event = Event::Click, .handler = "cbCofinsClick"},
                 {.control = "CBICMSST", .event = Event::Click, .handler = "CBICMSSTClick"},
                 {.control = "chkLiberadaBaseICMS", .event = Event::Click, .handler = "chkLiberadoICMSClick"},
                 {.control = "chkLiberadoICMS", .event = Event::Click, .handler = "chkLiberadoICMSClick"},
                 {.control = "chkLiberadaValorDesoneracao", .event = Event::Click, .handler = "chkLiberadoICMSClick"},
                 {.control = "chkLiberadoIPI", .event = Event::Click, .handler = "chkLiberadoICMSClick"},
                 {.control = "chkLiberadoPIS", .event = Event::Click, .handler = "chkLiberadoICMSClick"},
                 {.control = "chkLiberadoCOFINS", .event = Event::Click, .handler = "chkLiberadoICMSClick"},
                 {.control = "chkLiberadoISS", .event = Event::Click, .handler = "chkLiberadoICMSClick"},
                 {.control = "chkliberadifaliq", .event = Event::Click, .handler = "chkliberadifaliqClick"},
                 {.control = "CkB_Libera_qBCMonoReten", .event = Event::Click, .handler = "CkB_Libera_qBCMonoRetenClick"},
                 {.control = "CkB_LiberavICMSMonoReten", .event = Event::Click, .handler = "CkB_Libera_qBCMonoRetenClick"},
                 {.control = "CkB_LiberaqBCMonoRet", .event = Event::Click, .handler = "CkB_Libera_qBCMonoRetenClick"},
                 {.control = "CkB_LiberavICMSMonoRet", .event = Event::Click, .handler = "CkB_Libera_qBCMonoRetenClick"},
                 {.control = "b_cfop", .event = Event::Click, .handler = "b_cfopClick"},
                 {.control = "b_STributaria", .event = Event::Click, .handler = "b_STributariaClick"},
                 {.control = "DBEdit22", .event = Event::Exit, .handler = "DBEdit22Exit"},
                 {.control = "DBEdit24", .event = Event::Exit, .handler = "DBEdit22Exit"},
                 {.control = "DBEdit23", .event = Event::Exit, .handler = "DBEdit23Exit"},
                 {.control = "DBEdit4", .event = Event::Exit, .handler = "DBEdit4Exit"},
                 {.control = "DBEdit5", .event = Event::Exit, .handler = "DBEdit5Exit"},
                 {.control = "DBEdit25", .event = Event::Exit, .handler = "DBEdit25Exit"},
                 {.control = "edtIcmsDiferido", .event = Event::Exit, .handler = "edtIcmsDiferidoExit"},
                 {.control = "DBEditDifalValorPobreza", .event = Event::Exit, .handler = "edtDifaValorCombatePobrezaExit"},
                 {.control = "Edt_ValorIcmsDestacadoNfe", .event = Event::Exit, .handler = "Edt_ValorIcmsDestacadoNfeExit"},
                 {.control = "Edt_BaseCalculoCofins", .event = Event::Exit, .handler = "Edt_BaseCalculoCofinsExit"},
                 {.control = "DBEdit51", .event = Event::Exit, .handler = "DBEdit51Exit"},
                 {.control = "DBEdit52", .event = Event::Exit, .handler = "DBEdit52Exit"},
                 {.control = "DBEdit53", .event = Event::Exit, .handler = "DBEdit53Exit"},
                 {.control = "DBEdit54", .event = Event::Exit, .handler = "DBEdit54Exit"},
                 {.control = "DBEditBaseCredito", .event = Event::Exit, .handler = "DBEditBaseCreditoExit"},
                 {.control = "DBEditTipoCredito", .event = Event::Exit, .handler = "DBEditTipoCreditoExit"},
                 {.control = "b_sit_pis_cofins", .event = Event::Click, .handler = "b_sit_pis_cofinsClick"},
                 {.control = "b_base_credito", .event = Event::Click, .handler = "b_base_creditoClick"},
                 {.control = "b_tipo_credito", .event = Event::Click, .handler = "b_tipo_creditoClick"},
                 {.control = "Edt_AliquotaEstadoOrigem", .event = Event::Exit, .handler = "Edt_AliquotaEstadoOrigemExit"},
                 {.control = "DBEdit37", .event = Event::Exit, .handler = "DBEdit37Exit"},
                 {.control = "DBEditbasedif", .event = Event::Exit, .handler = "DBEditbasedifExit"},
                 {.control = "Edt_qBCMonoReten", .event = Event::Exit, .handler = "Edt_qBCMonoRetenExit"},
                 {.control = "Edt_adRemICMSReten", .event = Event::Exit, .handler = "Edt_adRemICMSRetenExit"},
                 {.control = "Edt_adRemICMSRet", .event = Event::Exit, .handler = "Edt_adRemICMSRetExit"},
                 {.control = "Edt_qBCMonoRet", .event = Event::Exit, .handler = "Edt_qBCMonoRetExit"},
                 {.control = "Edt_PercentualDestino", .event = Event::Exit, .handler = "Edt_PercentualDestinoExit"},
                 {.control = "Edt_vICMSMonoRet", .event = Event::Exit, .handler = "Edt_vICMSMonoRetExit"},
                 {.control = "Edt_vICMSMonoReten", .event = Event::Exit, .handler = "Edt_vICMSMonoRetExit"},
                 {.control = "btnCalculoDifal", .event = Event::Click, .handler = "btnCalculoDifalClick"},
                 {.control = "Q_Objeto_Custo_Empenho", .event = Event::AfterOpen, .handler = "Q_Objeto_Custo_EmpenhoAfterOpen"},
                 {.control = "Q_Objeto_Custo_Empenho", .event = Event::OnNewRecord, .handler = "Q_Objeto_Custo_EmpenhoNewRecord"},
                 {.control = "Q_Objeto_Custo_Empenho", .event = Event::BeforePost, .handler = "Q_Objeto_Custo_EmpenhoBeforePost"},
                 {.control = "Q_Total_Custo", .event = Event::AfterOpen, .handler = "Q_Total_CustoAfterOpen"},
                 {.control = "b_modify_obj_custo_empenho", .event = Event::Click, .handler = "b_modify_obj_custo_empenhoClick"},
                 {.control = "DBGrid1", .event = Event::DblClick, .handler = "DBGrid1DblClick"},
                 {.control = "cbxDifAliquota", .event = Event::Click, .handler = "cbxDifAliquotaClick"},
                 {.control = "DBEdit18", .event = Event::Exit, .handler = "CampoTributoExit"},
                 {.control = "DBEdit20", .event = Event::Exit, .handler = "CampoTributoExit"},
                 {.control = "DBEdit21", .event = Event::Exit, .handler = "CampoTributoExit"},
                 {.control = "DBEdit47", .event = Event::Exit, .handler = "CampoTributoExit"},
                 {.control = "DBEdit58", .event = Event::Exit, .handler = "CampoTributoExit"},
                 {.control = "DBEdit59", .event = Event::Exit, .handler = "CampoTributoExit"},
                 {.control = "DBEdit19", .event = Event::Exit, .handler = "DBEdit19Exit"},
                 {.control = "DBEdit38", .event = Event::Exit, .handler = "DBEdit38Exit"},
                 {.control = "SpeedButton11", .event = Event::Click, .handler = "SpeedButton11Click"},
                 {.control = "DbEdtValorAproveitamentoICMSST", .event = Event::Exit,
                  .handler = "DbEdtValorAproveitamentoICMSSTExit"},
                 {.control = "DbEdtValorSemAproveitamentoICMSST", .event = Event::Exit,
                  .handler = "DbEdtValorAproveitamentoICMSSTExit"},
                 {.control = "DBLCBFormatoICMSST", .event = Event::Exit, .handler = "DBLCBFormatoICMSSTExit"},
                 {.control = "B_Rubro", .event = Event::Click, .handler = "B_RubroClick"},
                 {.control = "DBEditRubro", .event = Event::Exit, .handler = "DBEditRubroExit"},
                 {.control = "DBEditBaseIVA", .event = Event::Exit, .handler = "DBEditBaseIVAExit"},
                 {.control = "DBEditAliquotaIVA", .event = Event::Exit, .handler = "DBEditAliquotaIVAExit"},
                 {.control = "DBEditImpostoIVA", .event = Event::Exit, .handler = "DBEditImpostoIVAExit"},
                 {.control = "DBEdit45", .event = Event::Exit, .handler = "DBEdit45Exit"},
                 {.control = "b_ModificaLote", .event = Event::Click, .handler = "b_ModificaLoteClick"},
                 {.control = "b_AdicionaLote", .event = Event::Click, .handler = "b_AdicionaLoteClick"},
                 {.control = "b_ExcluiLote", .event = Event::Click, .handler = "b_ExcluiLoteClick"},
                 {.control = "Q_LoteValidade", .event = Event::AfterOpen, .handler = "Q_LoteValidadeAfterOpen"},
                 {.control = "Q_LoteValidade", .event = Event::BeforePost, .handler = "Q_LoteValidadeBeforePost"},
                 {.control = "Q_LoteValidade", .event = Event::AfterPost, .handler = "Q_LoteValidadeAfterPost"}},
};
#undef ITEM
// clang-format on

// The item's tax columns as the recomputation reads them: numbers, an
// empty one as 0.
struct ColunaTributo {
    const char* coluna;
    double ItemTributos::*membro;
};
constexpr ColunaTributo kColunasTributo[] = {
    {"VALOR_MERCADORIA", &ItemTributos::valorMercadoria},
    {"VALOR_TOTAL", &ItemTributos::valorTotal},
    {"VALOR_IPI", &ItemTributos::valorIpi},
    {"QUANTIDADE_CONVERSAO", &ItemTributos::quantidadeConversao},
    {"VALOR_UNITARIO_PAUTA", &ItemTributos::valorUnitarioPauta},
    {"ICMS", &ItemTributos::icms},
    {"REDUCAO_ICMS", &ItemTributos::reducaoIcms},
    {"BASE_CALCULO_ICMS", &ItemTributos::baseCalculoIcms},
    {"VALOR_ICMS_NFE", &ItemTributos::valorIcmsNfe},
    {"ICMS_DIFERIDO", &ItemTributos::icmsDiferido},
    {"BASE_CALCULO_IPI", &ItemTributos::baseCalculoIpi},
    {"IPI", &ItemTributos::ipi},
    {"VALOR_IPI_NFE", &ItemTributos::valorIpiNfe},
    {"BASE_CALCULO_PIS", &ItemTributos::baseCalculoPis},
    {"BASE_CALCULO_COFINS", &ItemTributos::baseCalculoCofins},
    {"ALIQUOTA_PERCENTUAL_PIS", &ItemTributos::aliquotaPis},
    {"ALIQUOTA_PERCENTUAL_COFINS", &ItemTributos::aliquotaCofins},
    {"VALOR_PIS_NFE", &ItemTributos::valorPisNfe},
    {"VALOR_COFINS_NFE", &ItemTributos::valorCofinsNfe},
    {"BASE_CALCULO_ISS", &ItemTributos::baseCalculoIss},
    {"ALIQUOTA_ISS", &ItemTributos::aliquotaIss},
    {"VALOR_ISS", &ItemTributos::valorIss},
    {"BASE_CALCULO_ICMS_ST", &ItemTributos::baseIcmsSt},
    {"ALIQUOTA_ICMS_ST", &ItemTributos::aliquotaIcmsSt},
    {"ALIQUOTA_REDUCAO_ICMS_ST", &ItemTributos::aliquotaReducaoIcmsSt},
    {"ANULACAO_PROPORCIONAL", &ItemTributos::anulacaoProporcional},
    {"VALOR_ICMS_ST", &ItemTributos::valorIcmsSt},
    {"BASE_CALCULO_ICMS_ST_RETIDO", &ItemTributos::baseIcmsStRetido},
    {"ALIQUOTA_ICMS_ST_RETIDO", &ItemTributos::aliquotaIcmsStRetido},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", &ItemTributos::aliquotaRedIcmsStRetido},
    {"VALOR_ICMS_ST_RETIDO", &ItemTributos::valorIcmsStRetido},
    {"VALOR_ICMS_DESTACADO_NFE", &ItemTributos::valorIcmsDestacadoNfe},
    {"DIFAL_VALOR_COMBATE_POBREZA", &ItemTributos::difalValorCombatePobreza},
    {"ALIQUOTA_DESONERACAO", &ItemTributos::aliquotaDesoneracao},
    {"VALOR_DESONERACAO", &ItemTributos::valorDesoneracao},
};
struct ColunaInteira {
    const char* coluna;
    int ItemTributos::*membro;
};
constexpr ColunaInteira kColunasInteiras[] = {
    {"MODALIDADE_ICMS", &ItemTributos::modalidadeIcms},
    {"CREDITA_ICMS", &ItemTributos::creditaIcms},
    {"CREDITA_ICMS_ST", &ItemTributos::creditaIcmsSt},
    {"CREDITA_IPI", &ItemTributos::creditaIpi},
    {"CREDITA_PIS", &ItemTributos::creditaPis},
    {"CREDITA_COFINS", &ItemTributos::creditaCofins},
    {"POSSUI_EXCECAO_BASE_PIS_COFINS", &ItemTributos::possuiExcecaoBasePisCofins},
    {"DEDUZ_ICMS_BASE_PIS", &ItemTributos::deduzIcmsBasePis},
    {"DEDUZ_ICMS_BASE_COFINS", &ItemTributos::deduzIcmsBaseCofins},
    {"DEDUZ_FECP_BASE_PIS", &ItemTributos::deduzFecpBasePis},
    {"DEDUZ_FECP_BASE_COFINS", &ItemTributos::deduzFecpBaseCofins},
};

// The tax engine's numbers are the system's doubles (its computations are
// in double); null reads as 0.
double emDouble(const TField& campo) { return campo.IsNull() ? 0 : campo.AsFloat(); }

std::optional<double> opcional(const TField& campo)
{
    if (campo.IsNull())
        return std::nullopt;
    return emDouble(campo);
}

ItemTributos leTributos(TQuery& q)
{
    ItemTributos t;
    for (const ColunaTributo& c : kColunasTributo)
        t.*c.membro = emDouble(q.FieldByName(QString::fromLatin1(c.coluna)));
    for (const ColunaInteira& c : kColunasInteiras)
        t.*c.membro = q.FieldByName(QString::fromLatin1(c.coluna)).AsInteger();
    t.cfop = opcional(q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")));
    t.formatoIcmsStRetido = opcional(q.FieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")));
    return t;
}

// Writes back what the recomputation changed, and only that: a value left
// alone leaves its column (and so the row) as it was.
void gravaTributos(TQuery& q, const ItemTributos& antes, const ItemTributos& depois)
{
    for (const ColunaTributo& c : kColunasTributo)
        if (antes.*c.membro != depois.*c.membro)
            q.FieldByName(QString::fromLatin1(c.coluna)).SetAsFloat(depois.*c.membro);
    if (antes.formatoIcmsStRetido != depois.formatoIcmsStRetido) {
        TField& formato = q.FieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
        if (depois.formatoIcmsStRetido)
            formato.SetAsFloat(*depois.formatoIcmsStRetido);
        else
            formato.Clear();
    }
}

Decimal decimal(const TField& campo) { return campo.IsNull() ? Decimal() : campo.AsDecimal(); }

}  // namespace
}  // namespace zelva

namespace zelva {

TF_NotasEntradaDetalheItem::TF_NotasEntradaDetalheItem(TF_NotasEntradaDetalhe& detalhe, QWidget* parent)
    : TF_DetailGrid2(parent), Detalhe(detalhe), m_difal(std::make_unique<DifalBanco>())
{
    forms::FormBuilder(kNotasEntradaDetalheItem)
        .Outside("DS_Item_Entrada", detalhe.DS_Item_Entrada)
        .Build(*this, {ZELVA_MEMBER(Q_Unidade),
                       ZELVA_MEMBER(DS_Unidade),
                       ZELVA_MEMBER(Q_UndEquivalente),
                       ZELVA_MEMBER(DS_UndEquivalente),
                       ZELVA_MEMBER(Q_NF_Complementar),
                       ZELVA_MEMBER(Q_NF_Origem),
                       ZELVA_MEMBER(Q_NF_Item),
                       ZELVA_MEMBER(Q_LoteValidade),
                       ZELVA_MEMBER(Upd_LoteValidade),
                       ZELVA_MEMBER(DS_LoteValidade),
                       ZELVA_MEMBER(Q_TotalLote),
                       ZELVA_MEMBER(DS_TotalLote),
                       ZELVA_MEMBER(qryDief),
                       ZELVA_MEMBER(dsDief),
                       ZELVA_MEMBER(Q_BaseCreditoCFOP),
                       ZELVA_MEMBER(Q_FormatoICMSSTRetido),
                       ZELVA_MEMBER(DS_FormatoICMSSTRetido),
                       ZELVA_MEMBER(Panel1),
                       ZELVA_MEMBER(DBEdit11),
                       ZELVA_MEMBER(b_almoxarifado),
                       ZELVA_MEMBER(GroupBox3),
                       ZELVA_MEMBER(DBEdit1),
                       ZELVA_MEMBER(b_fornecedor),
                       ZELVA_MEMBER(pnlCodigoFabricante),
                       ZELVA_MEMBER(Edit1),
                       ZELVA_MEMBER(pnlNotaSaida),
                       ZELVA_MEMBER(edtNotaRemessa),
                       ZELVA_MEMBER(btnNotaRemessa),
                       ZELVA_MEMBER(CheckBox1),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(TabSheet1),
                       ZELVA_MEMBER(TabSheet2),
                       ZELVA_MEMBER(TabLoteValidade),
                       ZELVA_MEMBER(DBGrid2),
                       ZELVA_MEMBER(b_ModificaLote),
                       ZELVA_MEMBER(b_AdicionaLote),
                       ZELVA_MEMBER(b_ExcluiLote),
                       ZELVA_MEMBER(Panel5),
                       ZELVA_MEMBER(Label23),
                       ZELVA_MEMBER(DBEdit19),
                       ZELVA_MEMBER(DBEdit13),
                       ZELVA_MEMBER(DBLookupComboBox1),
                       ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(DBLookupComboBox2),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(DBEdit12),
                       ZELVA_MEMBER(DBEdit17),
                       ZELVA_MEMBER(DBEdit14),
                       ZELVA_MEMBER(DBEdit15),
                       ZELVA_MEMBER(DBEdit16),
                       ZELVA_MEMBER(GroupBox2),
                       ZELVA_MEMBER(cbIcms),
                       ZELVA_MEMBER(cbIpi),
                       ZELVA_MEMBER(cbPis),
                       ZELVA_MEMBER(cbCofins),
                       ZELVA_MEMBER(CBICMSST),
                       ZELVA_MEMBER(cbxDifAliquota),
                       ZELVA_MEMBER(DBEdit6),
                       ZELVA_MEMBER(DBEdit7),
                       ZELVA_MEMBER(DBEdit8),
                       ZELVA_MEMBER(DBEdit9),
                       ZELVA_MEMBER(DBEdit10),
                       ZELVA_MEMBER(GroupBox4),
                       ZELVA_MEMBER(DBEdit22),
                       ZELVA_MEMBER(DBEdit24),
                       ZELVA_MEMBER(b_cfop),
                       ZELVA_MEMBER(DBText5),
                       ZELVA_MEMBER(PageControl2),
                       ZELVA_MEMBER(TabSheet3),
                       ZELVA_MEMBER(DBEdit23),
                       ZELVA_MEMBER(b_STributaria),
                       ZELVA_MEMBER(b_sit_pis_cofins),
                       ZELVA_MEMBER(b_base_credito),
                       ZELVA_MEMBER(b_tipo_credito),
                       ZELVA_MEMBER(DBText6),
                       ZELVA_MEMBER(lblBaseIcms),
                       ZELVA_MEMBER(lblAliquotaIcms),
                       ZELVA_MEMBER(lblPercentualIcms),
                       ZELVA_MEMBER(lblValorIcms),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(chkLiberadaBaseICMS),
                       ZELVA_MEMBER(DBEdit20),
                       ZELVA_MEMBER(DBEdit18),
                       ZELVA_MEMBER(DBEdit5),
                       ZELVA_MEMBER(chkLiberadoICMS),
                       ZELVA_MEMBER(edtIcmsDiferido),
                       ZELVA_MEMBER(Edt_ValorIcmsDestacadoNfe),
                       ZELVA_MEMBER(DBEdit25),
                       ZELVA_MEMBER(DBEdit26),
                       ZELVA_MEMBER(chkLiberadaValorDesoneracao),
                       ZELVA_MEMBER(Edt_AliquotaEstadoOrigem),
                       ZELVA_MEMBER(DBEdit37),
                       ZELVA_MEMBER(DBEditDiferencialAliquota),
                       ZELVA_MEMBER(DBEditbasedif),
                       ZELVA_MEMBER(DBEdit45),
                       ZELVA_MEMBER(chkliberadifaliq),
                       ZELVA_MEMBER(chkBasePauta),
                       ZELVA_MEMBER(chkBaseStPauta),
                       ZELVA_MEMBER(TbS_TributacaoMonofasica),
                       ZELVA_MEMBER(Edt_qBCMonoReten),
                       ZELVA_MEMBER(CkB_Libera_qBCMonoReten),
                       ZELVA_MEMBER(Edt_adRemICMSReten),
                       ZELVA_MEMBER(Edt_vICMSMonoReten),
                       ZELVA_MEMBER(CkB_LiberavICMSMonoReten),
                       ZELVA_MEMBER(Edt_qBCMonoRet),
                       ZELVA_MEMBER(CkB_LiberaqBCMonoRet),
                       ZELVA_MEMBER(Edt_adRemICMSRet),
                       ZELVA_MEMBER(Edt_vICMSMonoRet),
                       ZELVA_MEMBER(CkB_LiberavICMSMonoRet),
                       ZELVA_MEMBER(Edt_PercentualDestino),
                       ZELVA_MEMBER(rgMotRedAdRem),
                       ZELVA_MEMBER(TabSheet4),
                       ZELVA_MEMBER(lkpcb_Dief),
                       ZELVA_MEMBER(gbIcmsStCredito),
                       ZELVA_MEMBER(DBEditBaseIcmsSt),
                       ZELVA_MEMBER(DBEditAliquotaIcmsSt),
                       ZELVA_MEMBER(DBEditReducaoIcmsSt),
                       ZELVA_MEMBER(DbEdtValorAproveitamentoICMSST),
                       ZELVA_MEMBER(DBEditAnulacaoProporcional),
                       ZELVA_MEMBER(gbIcmsStSemCredito),
                       ZELVA_MEMBER(DBLCBFormatoICMSST),
                       ZELVA_MEMBER(DBEditBaseIcmsStRetido),
                       ZELVA_MEMBER(DBEditAliquotaIcmsStRetido),
                       ZELVA_MEMBER(DBEditReducaoIcmsStRetido),
                       ZELVA_MEMBER(DbEdtValorSemAproveitamentoICMSST),
                       ZELVA_MEMBER(TabSheet5),
                       ZELVA_MEMBER(DBEdit38),
                       ZELVA_MEMBER(SpeedButton11),
                       ZELVA_MEMBER(DBEdit47),
                       ZELVA_MEMBER(DBEdit21),
                       ZELVA_MEMBER(DBEdit48),
                       ZELVA_MEMBER(chkLiberadoIPI),
                       ZELVA_MEMBER(TabSheet6),
                       ZELVA_MEMBER(DBEdit51),
                       ZELVA_MEMBER(DBEditBaseCredito),
                       ZELVA_MEMBER(DBText14),
                       ZELVA_MEMBER(DBEditTipoCredito),
                       ZELVA_MEMBER(DBText15),
                       ZELVA_MEMBER(DBEdit52),
                       ZELVA_MEMBER(DBEdit53),
                       ZELVA_MEMBER(DBEdit56),
                       ZELVA_MEMBER(chkLiberadoPIS),
                       ZELVA_MEMBER(Edt_BaseCalculoCofins),
                       ZELVA_MEMBER(DBEdit54),
                       ZELVA_MEMBER(DBEdit57),
                       ZELVA_MEMBER(chkLiberadoCOFINS),
                       ZELVA_MEMBER(TabSheet7),
                       ZELVA_MEMBER(DBEdit58),
                       ZELVA_MEMBER(DBEdit59),
                       ZELVA_MEMBER(DBEdit60),
                       ZELVA_MEMBER(chkLiberadoISS),
                       ZELVA_MEMBER(TabIVA),
                       ZELVA_MEMBER(DBEditRubro),
                       ZELVA_MEMBER(B_Rubro),
                       ZELVA_MEMBER(DBEditBaseIVA),
                       ZELVA_MEMBER(DBEditAliquotaIVA),
                       ZELVA_MEMBER(DBEditImpostoIVA),
                       ZELVA_MEMBER(tbDifal),
                       ZELVA_MEMBER(DBEditDifalBase),
                       ZELVA_MEMBER(DBEditDifalAliquotaDestino),
                       ZELVA_MEMBER(DBEditDifalReducaoDestino),
                       ZELVA_MEMBER(DBEditDifalPartilha),
                       ZELVA_MEMBER(DBEditDifalInterestadual),
                       ZELVA_MEMBER(DBEditDifalValorInicio),
                       ZELVA_MEMBER(DBEditDifalValorDestino),
                       ZELVA_MEMBER(DBEditDifalPobreza),
                       ZELVA_MEMBER(DBEditDifalValorPobreza),
                       ZELVA_MEMBER(btnCalculoDifal),
                       ZELVA_MEMBER(DBEdit1Exit),
                       ZELVA_MEMBER(Edit1Exit),
                       ZELVA_MEMBER(edtNotaRemessaExit),
                       ZELVA_MEMBER(DBEdit11Exit),
                       ZELVA_MEMBER(CheckBox1Click),
                       ZELVA_MEMBER(DBEdit2Enter),
                       ZELVA_MEMBER(DBEdit2Exit),
                       ZELVA_MEMBER(DBLookupComboBox2Exit),
                       ZELVA_MEMBER(DBEdit3Exit),
                       ZELVA_MEMBER(DBEdit12Exit),
                       ZELVA_MEMBER(DBEdit14Exit),
                       ZELVA_MEMBER(DBEdit15Exit),
                       ZELVA_MEMBER(DBEdit6Exit),
                       ZELVA_MEMBER(cbIcmsClick),
                       ZELVA_MEMBER(cbIpiClick),
                       ZELVA_MEMBER(cbPisClick),
                       ZELVA_MEMBER(cbCofinsClick),
                       ZELVA_MEMBER(CBICMSSTClick),
                       ZELVA_MEMBER(chkLiberadoICMSClick),
                       ZELVA_MEMBER(chkliberadifaliqClick),
                       ZELVA_MEMBER(CkB_Libera_qBCMonoRetenClick),
                       ZELVA_MEMBER(b_cfopClick),
                       ZELVA_MEMBER(b_STributariaClick),
                       ZELVA_MEMBER(DBEdit22Exit),
                       ZELVA_MEMBER(DBEdit23Exit),
                       ZELVA_MEMBER(DBEdit4Exit),
                       ZELVA_MEMBER(DBEdit5Exit),
                       ZELVA_MEMBER(DBEdit25Exit),
                       ZELVA_MEMBER(edtIcmsDiferidoExit),
                       ZELVA_MEMBER(edtDifaValorCombatePobrezaExit),
                       ZELVA_MEMBER(Edt_ValorIcmsDestacadoNfeExit),
                       ZELVA_MEMBER(Edt_BaseCalculoCofinsExit),
                       ZELVA_MEMBER(DBEdit51Exit),
                       ZELVA_MEMBER(DBEdit52Exit),
                       ZELVA_MEMBER(DBEdit53Exit),
                       ZELVA_MEMBER(DBEdit54Exit),
                       ZELVA_MEMBER(DBEditBaseCreditoExit),
                       ZELVA_MEMBER(DBEditTipoCreditoExit),
                       ZELVA_MEMBER(b_sit_pis_cofinsClick),
                       ZELVA_MEMBER(b_base_creditoClick),
                       ZELVA_MEMBER(b_tipo_creditoClick),
                       ZELVA_MEMBER(Edt_AliquotaEstadoOrigemExit),
                       ZELVA_MEMBER(DBEdit37Exit),
                       ZELVA_MEMBER(DBEditbasedifExit),
                       ZELVA_MEMBER(Edt_qBCMonoRetenExit),
                       ZELVA_MEMBER(Edt_adRemICMSRetenExit),
                       ZELVA_MEMBER(Edt_adRemICMSRetExit),
                       ZELVA_MEMBER(Edt_qBCMonoRetExit),
                       ZELVA_MEMBER(Edt_PercentualDestinoExit),
                       ZELVA_MEMBER(Edt_vICMSMonoRetExit),
                       ZELVA_MEMBER(btnCalculoDifalClick),
                       ZELVA_MEMBER(Q_Objeto_Custo_Empenho),
                       ZELVA_MEMBER(UPD_Objeto_Custo_Empenho),
                       ZELVA_MEMBER(DS_Objeto_Custo_Empenho),
                       ZELVA_MEMBER(Q_Total_Custo),
                       ZELVA_MEMBER(DS_Total_Custo),
                       ZELVA_MEMBER(DBGrid1),
                       ZELVA_MEMBER(b_modify_obj_custo_empenho),
                       ZELVA_MEMBER(Q_Objeto_Custo_EmpenhoAfterOpen),
                       ZELVA_MEMBER(Q_Objeto_Custo_EmpenhoNewRecord),
                       ZELVA_MEMBER(Q_Objeto_Custo_EmpenhoBeforePost),
                       ZELVA_MEMBER(Q_Total_CustoAfterOpen),
                       ZELVA_MEMBER(b_modify_obj_custo_empenhoClick),
                       ZELVA_MEMBER(DBGrid1DblClick),
                       ZELVA_MEMBER(cbxDifAliquotaClick),
                       ZELVA_MEMBER(CampoTributoExit),
                       ZELVA_MEMBER(DBEdit19Exit),
                       ZELVA_MEMBER(DBEdit38Exit),
                       ZELVA_MEMBER(SpeedButton11Click),
                       ZELVA_MEMBER(DbEdtValorAproveitamentoICMSSTExit),
                       ZELVA_MEMBER(DBLCBFormatoICMSSTExit),
                       ZELVA_MEMBER(B_RubroClick),
                       ZELVA_MEMBER(DBEditRubroExit),
                       ZELVA_MEMBER(DBEditBaseIVAExit),
                       ZELVA_MEMBER(DBEditAliquotaIVAExit),
                       ZELVA_MEMBER(DBEditImpostoIVAExit),
                       ZELVA_MEMBER(DBEdit45Exit),
                       ZELVA_MEMBER(b_ModificaLoteClick),
                       ZELVA_MEMBER(b_AdicionaLoteClick),
                       ZELVA_MEMBER(b_ExcluiLoteClick),
                       ZELVA_MEMBER(Q_LoteValidadeAfterOpen),
                       ZELVA_MEMBER(Q_LoteValidadeBeforePost),
                       ZELVA_MEMBER(Q_LoteValidadeAfterPost)});
    LigaLotes();
    for (TDBLookupComboBox* combo : {DBLookupComboBox1, DBLookupComboBox2}) {
        combo->SetListSource(combo == DBLookupComboBox1 ? &DS_Unidade : &DS_UndEquivalente);
        combo->SetKeyField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
        combo->SetListField(QStringLiteral("DESCRICAO"));
    }
    instalaEntradas();
    instalaDistribuicao();
    lkpcb_Dief->SetListSource(&dsDief);
    lkpcb_Dief->SetKeyField(QStringLiteral("CODIGO"));
    lkpcb_Dief->SetListField(QStringLiteral("DESCRITIVO"));
    DBLCBFormatoICMSST->SetListSource(&DS_FormatoICMSSTRetido);
    DBLCBFormatoICMSST->SetKeyField(QStringLiteral("CODIGO"));
    DBLCBFormatoICMSST->SetListField(QStringLiteral("DESCRICAO"));
    ConnectHandler(DBLCBFormatoICMSST, &QComboBox::activated, this, [this] { DBLCBFormatoICMSSTCloseUp(); });
    DBEdit10->setEnabled(false);
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == B_Novo)
            acao->setVisible(false);
    Novo1->setVisible(false);
    setDesignSize(QSize(900, 640));
    FormCreate();
    F_NotasEntradaDetalheItem = this;
}

TF_NotasEntradaDetalheItem::~TF_NotasEntradaDetalheItem()
{
    m_difal.reset();
    if (F_NotasEntradaDetalheItem == this)
        F_NotasEntradaDetalheItem = nullptr;
}

TQuery& TF_NotasEntradaDetalheItem::Item() const { return Detalhe.Q_Item_Entrada; }
TQuery& TF_NotasEntradaDetalheItem::nota() const { return Detalhe.Notas.Q_Nota_Entrada; }
TField& TF_NotasEntradaDetalheItem::campo(const char* nome) const
{
    return Item().FieldByName(QString::fromLatin1(nome));
}
double TF_NotasEntradaDetalheItem::numero(const char* nome) const { return emDouble(campo(nome)); }
bool TF_NotasEntradaDetalheItem::editando() const { return editandoItem(Item()); }

int TF_NotasEntradaDetalheItem::categoria(const char* coluna) const
{
    return PegaValorConsulta(QStringLiteral("SELECT /*PRG#6775*/ NVL(") + QString::fromLatin1(coluna)
                                 + QStringLiteral(", 0) FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                                  " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                             {{QStringLiteral("CATEGORIA"),
                               nota().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}})
        .toInt();
}

// The value on entry of the edits whose change unlocks the taxes.
bool TF_NotasEntradaDetalheItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && Item().Active())
        lembraValorEntrada(watched);
    return TF_DetailGrid2::eventFilter(watched, event);
}

double TF_NotasEntradaDetalheItem::Redonda(double VR, int casasDecimais) const
{
    return rounded(VR, casasDecimais, Rounding::HalfAwayFromZero);
}

double TF_NotasEntradaDetalheItem::RedondaValores(double Vr, int Casas) const
{
    return rounded(Vr, Casas, Rounding::HalfEven);
}

void TF_NotasEntradaDetalheItem::verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                   const QString& situacao_pis_cofins, const ChavesTributos& chaves)
{
    TQuery& item = Item();
    TQuery& n = nota();
    const CabecalhoTributos cabecalho{
        .descontos = emDouble(n.FieldByName(QStringLiteral("DESCONTOS"))),
        .despesasAcessorias = emDouble(n.FieldByName(QStringLiteral("DESPESAS_ACESSORIAS"))),
        .frete = emDouble(n.FieldByName(QStringLiteral("FRETE"))),
        .totalProdutos = emDouble(n.FieldByName(QStringLiteral("TOTAL_PRODUTOS"))),
        .valorServico = emDouble(n.FieldByName(QStringLiteral("VALOR_SERVICO"))),
        .liminarExcluirIcmsBasePis = n.FieldByName(QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS")).AsInteger(),
        .empresa = n.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(),
        .notaTransferenciaIcms = Detalhe.vnotaTransferenciaICMS,
        .possuiRegimeEspecial = Detalhe.V_PossuiRegimeEspecial};
    const ItemTributos antes = leTributos(item);
    ItemTributos depois = antes;
    const auto pergunta = [] {
        return MessageDlg(
                   QStringLiteral("Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS "
                                  "e Valor Imposto! Deseja reprocessar o valor destes campos? "),
                   mtConfirmation, {mbYes, mbNo})
               == mrYes;
    };
    const EstadoTributos estado =
        zelva::verifica_situacao(depois, situacao_icms, situacao_ipi, situacao_pis_cofins, cabecalho, chaves,
                                 m_fatosTributos, pergunta, aliq_New, editando());
    if (editando())
        gravaTributos(item, antes, depois);

    V_Codigo_TipoTributacao = estado.tipos.tipoIcms;
    V_Diferimento = estado.tipos.diferimento;
    V_CodigoTipoReducao = estado.tipos.tipoReducao;
    V_CodigoSituacaoTributaria = situacao_icms;
    V_TributacaoMonofasica = estado.monofasico;
    if (chaves.atualiza_valor_desoneracao && Detalhe.V_PossuiRegimeEspecial == 1 && editando()) {
        V_Valor_ICMS = depois.valorIcmsNfe;
        V_Valor_Desonerado = depois.valorDesoneracao;
    }

    DBEditDiferencialAliquota->setEnabled(false);
    pinta(DBEditDiferencialAliquota, CorCampo::BordaInativa);
    DBEdit37->setEnabled(estado.aliquotaInternoHabilitada);
    pinta(DBEdit37, estado.aliquotaInternoHabilitada ? CorCampo::Janela : CorCampo::BordaInativa);
    edtIcmsDiferido->setEnabled(estado.diferimentoHabilitado);
    pinta(edtIcmsDiferido, estado.diferimentoHabilitado ? CorCampo::Janela : CorCampo::Menu);
    DBEdit20->setEnabled(estado.reducaoHabilitada);
    pinta(DBEdit20, estado.reducaoHabilitada ? CorCampo::Janela : CorCampo::BordaInativa);
    if (estado.baseEAliquota090)
        for (TDBEdit* e : {DBEdit4, DBEdit18}) {
            e->setEnabled(true);
            pinta(e, CorCampo::Janela);
        }
    gbIcmsStCredito->setEnabled(estado.stComCredito);
    for (TDBEdit* e : {DBEditBaseIcmsSt, DBEditAliquotaIcmsSt, DBEditReducaoIcmsSt, DbEdtValorAproveitamentoICMSST,
                       DBEditAnulacaoProporcional})
        pinta(e, estado.stComCredito ? CorCampo::Janela : CorCampo::BordaInativa);
    gbIcmsStSemCredito->setEnabled(!estado.stComCredito);
    pinta(DBLCBFormatoICMSST, estado.stComCredito ? CorCampo::BordaInativa : CorCampo::Janela);
    for (TDBEdit* e : {DBEditBaseIcmsStRetido, DBEditAliquotaIcmsStRetido, DBEditReducaoIcmsStRetido}) {
        const bool livre = !estado.stComCredito && estado.stRetidoCampos;
        e->setEnabled(livre);
        pinta(e, livre ? CorCampo::Janela : CorCampo::BordaInativa);
    }
    DbEdtValorSemAproveitamentoICMSST->SetDataField(estado.stValorRetido ? QStringLiteral("VALOR_ICMS_ST_RETIDO")
                                                                         : QStringLiteral("VALOR_ICMS_ST"));
    const bool valorSemCredito = !estado.stComCredito && estado.stRetidoCampos;
    DbEdtValorSemAproveitamentoICMSST->setEnabled(valorSemCredito);
    pinta(DbEdtValorSemAproveitamentoICMSST, valorSemCredito ? CorCampo::Janela : CorCampo::BordaInativa);

    // The credit boxes follow their columns, and their handlers run.
    const std::pair<TDBCheckBox*, void (TF_NotasEntradaDetalheItem::*)(QObject*)> creditos[] = {
        {cbIcms, &TF_NotasEntradaDetalheItem::cbIcmsClick},
        {CBICMSST, &TF_NotasEntradaDetalheItem::CBICMSSTClick},
        {cbIpi, &TF_NotasEntradaDetalheItem::cbIpiClick},
        {cbPis, &TF_NotasEntradaDetalheItem::cbPisClick},
        {cbCofins, &TF_NotasEntradaDetalheItem::cbCofinsClick}};
    for (const auto& [caixa, handler] : creditos) {
        caixa->setChecked(caixa->Field() && caixa->Field()->AsInteger() == 1);
        (this->*handler)(caixa);
    }
    sit_trib_Old = sit_trib_New;
    // What depends on the recomputed base: the differential rate and, for
    // a fuel, its monophasic quantities and values.
    RecalculaDiferencialAliquota();
    if (V_TributacaoMonofasica)
        CalculaIcmsMonofasico();
}

// The value routines work on the panel's numbers at their columns' places.
void TF_NotasEntradaDetalheItem::Valor_Total_Item(QObject*)
{
    TQuery& item = Item();
    ValoresItem v{.quantidadeConversao = decimal(campo("QUANTIDADE_CONVERSAO")),
                  .valorUnitarioItem = decimal(campo("VALOR_UNITARIO_ITEM")),
                  .percentualDescontoItem = decimal(campo("PERCENTUAL_DESCONTO_ITEM")),
                  .valorDescontoItem = decimal(campo("VALOR_DESCONTO_ITEM")),
                  .valorMercadoria = decimal(campo("VALOR_MERCADORIA"))};
    const Decimal antes = v.valorMercadoria;
    zelva::Valor_Total_Item(v);
    if (v.valorMercadoria != antes || campo("VALOR_MERCADORIA").IsNull() != v.valorMercadoria.isZero()) {
        if (!editando())
            item.Edit();
        campo("VALOR_MERCADORIA").SetAsDecimal(v.valorMercadoria);
    }
}

void TF_NotasEntradaDetalheItem::Valor_Total(QObject*)
{
    TQuery& item = Item();
    if (!editando())
        item.Edit();
    ValoresItem v{.valorMercadoria = decimal(campo("VALOR_MERCADORIA")),
                  .valorIpi = decimal(campo("VALOR_IPI")),
                  .valorIcmsSt = decimal(campo("VALOR_ICMS_ST"))};
    zelva::Valor_Total(v);
    campo("VALOR_TOTAL").SetAsDecimal(v.valorTotal);
}

void TF_NotasEntradaDetalheItem::Valor_Unitario_Item(QObject*)
{
    ValoresItem v{.quantidadeConversao = decimal(campo("QUANTIDADE_CONVERSAO")),
                  .valorUnitarioItem = decimal(campo("VALOR_UNITARIO_ITEM")),
                  .percentualDescontoItem = decimal(campo("PERCENTUAL_DESCONTO_ITEM")),
                  .valorDescontoItem = decimal(campo("VALOR_DESCONTO_ITEM")),
                  .valorMercadoria = decimal(campo("VALOR_MERCADORIA"))};
    const Decimal antes = v.valorUnitarioItem;
    zelva::Valor_Unitario_Item(v);
    if (v.valorUnitarioItem != antes && editando())
        campo("VALOR_UNITARIO_ITEM").SetAsDecimal(v.valorUnitarioItem);
}

namespace {

// The unit cost's chain, over the editor's three queries.
class CadeiaDoEditor final : public CadeiaComplementar {
public:
    CadeiaDoEditor(TQuery& complementar, TQuery& origem, TQuery& item)
        : m_complementar(complementar), m_origem(origem), m_item(item)
    {}
    std::optional<EloNota> Complementar(const EloNota& nota) override { return elo(m_complementar, nota); }
    std::optional<EloNota> Origem(const EloNota& nota) override { return elo(m_origem, nota); }
    std::optional<LinhaCusto> Item(double sequencial, double material) override
    {
        m_item.Close();
        m_item.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(sequencial);
        m_item.ParamByName(QStringLiteral("codigo_material")).SetAsFloat(material);
        m_item.Open();
        std::optional<LinhaCusto> linha;
        if (!m_item.IsEmpty())
            linha = LinhaDeCusto(m_item);
        m_item.Close();
        return linha;
    }

    static LinhaCusto LinhaDeCusto(TQuery& q)
    {
        const auto d = [&q](const char* c) { return emDouble(q.FieldByName(QString::fromLatin1(c))); };
        const auto i = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsInteger(); };
        return {.quantidadeUnd = d("QUANTIDADE_UND"),
                .valorMercadoria = d("VALOR_MERCADORIA"),
                .valorIpi = d("VALOR_IPI"),
                .ipi = d("IPI"),
                .creditaIpi = i("CREDITA_IPI"),
                .icms = d("ICMS"),
                .reducaoIcms = d("REDUCAO_ICMS"),
                .creditaIcms = i("CREDITA_ICMS"),
                .valorPisNfe = d("VALOR_PIS_NFE"),
                .valorCofinsNfe = d("VALOR_COFINS_NFE"),
                .creditaPis = i("CREDITA_PIS"),
                .creditaCofins = i("CREDITA_COFINS"),
                .valorIcmsSt = d("VALOR_ICMS_ST"),
                .creditaDiferencialAliquota = i("CREDITA_DIFERENCIAL_ALIQUOTA"),
                .valorDiferencialAliquota = d("VALOR_DIFERENCIAL_ALIQUOTA"),
                .percentualDesconto = d("PERCENTUAL_DESCONTO"),
                .valorDesconto = d("VALOR_DESCONTO"),
                .percentualAcrescimo = d("PERCENTUAL_ACRESCIMO"),
                .valorAcrescimo = d("VALOR_ACRESCIMO"),
                .totalProdutosNota = d("TOTAL_PRODUTOS_NOTA"),
                .descontosNota = d("DESCONTOS_NOTA"),
                .despesasAcessoriasNota = d("DESPESAS_ACESSORIAS_NOTA"),
                .freteNota = d("FRETE_NOTA")};
    }

private:
    static std::optional<EloNota> elo(TQuery& q, const EloNota& nota)
    {
        q.Close();
        q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota.sequencial);
        q.ParamByName(QStringLiteral("empresa")).SetAsInteger(nota.empresa);
        q.ParamByName(QStringLiteral("cli_for")).SetAsFloat(nota.parceiro);
        q.ParamByName(QStringLiteral("devolucao")).SetAsInteger(nota.devolucao);
        q.Open();
        std::optional<EloNota> achado;
        if (!q.IsEmpty())
            achado = EloNota{q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(),
                             q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(),
                             q.FieldByName(QStringLiteral("COD_CLI_FOR")).AsFloat(),
                             q.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger()};
        q.Close();
        return achado;
    }

    TQuery& m_complementar;
    TQuery& m_origem;
    TQuery& m_item;
};

}  // namespace

void TF_NotasEntradaDetalheItem::Valor_Unitario(QObject*)
{
    TQuery& item = Item();
    if (!editando())
        return;
    TQuery& n = nota();
    const auto cab = [&n](const char* c) -> TField& { return n.FieldByName(QString::fromLatin1(c)); };
    const int devolucao = categoria("DEVOLUCAO");
    const EloNota propria{cab("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), cab("CODIGO_EMPRESA").AsInteger(),
                          devolucao != 0 ? cab("CODIGO_CLIENTE").AsFloat() : cab("CODIGO_FORNECEDOR").AsFloat(),
                          devolucao};
    campo("CODIGO_EMPRESA").SetValue(cab("CODIGO_EMPRESA").Value());
    campo("TOTAL_PRODUTOS_NOTA").SetValue(cab("TOTAL_PRODUTOS").Value());
    campo("DESCONTOS_NOTA").SetValue(cab("DESCONTOS").Value());
    campo("DESPESAS_ACESSORIAS_NOTA").SetValue(cab("DESPESAS_ACESSORIAS").Value());
    campo("FRETE_NOTA").SetValue(cab("FRETE").Value());
    CadeiaDoEditor cadeia(Q_NF_Complementar, Q_NF_Origem, Q_NF_Item);
    // The average cost is the system's double, stored unrounded.
    const double custo =
        CustoMedioCadeia(propria, CadeiaDoEditor::LinhaDeCusto(item), campo("CODIGO_MATERIAL").AsFloat(), cadeia);
    campo("VALOR_UNITARIO").SetAsFloat(custo);
}

void TF_NotasEntradaDetalheItem::Verifica_Rateio()
{
    if (numero("VALOR_MERCADORIA") == 0)
        return;
    Valor_Total();
    TQuery& n = nota();
    const auto cab = [&n](const char* c) { return emDouble(n.FieldByName(QString::fromLatin1(c))); };
    const double total = numero("VALOR_TOTAL");
    double v = total;
    if (cab("DESCONTOS") > 0 && cab("TOTAL_PRODUTOS") + cab("VALOR_SERVICO") > 0)
        v = total - numero("DESCONTO_NOTA");
    v += numero("VALOR_FRETE") + numero("DESPESAS_ACESSORIAS");
    const QString textoNota = total != 0 ? TextoRateio(v) : QString();
    const QVariant distribuido = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG#6775*/ NVL(SUM(VALOR), 0) FROM ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_MATERIAL = :MATERIAL\n"
                       "   AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO"),
        {{QStringLiteral("NOTA"), campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
         {QStringLiteral("MATERIAL"), campo("CODIGO_MATERIAL").Value()},
         {QStringLiteral("ALMOXARIFADO"), campo("CODIGO_ALMOXARIFADO").Value()}});
    const QString textoRateio = TextoRateio(distribuido);
    if (textoRateio == textoNota)
        return;
    if (!editando())
        Item().Edit();
    Recusa(QStringLiteral("O total do rateio custo ( ") + textoRateio
           + QStringLiteral(" ) não confere com o \r\nvalor da nota ( ") + textoNota + QStringLiteral(" ) !"));
}

void TF_NotasEntradaDetalheItem::Desbloqueia(TDBCheckBox* caixa)
{
    CaixaCheck(caixa).Marca(false);
    if (caixa == CkB_Libera_qBCMonoReten || caixa == CkB_LiberavICMSMonoReten || caixa == CkB_LiberaqBCMonoRet
        || caixa == CkB_LiberavICMSMonoRet)
        liberaMonofasico(caixa);
    else if (caixa == chkliberadifaliq)
        chkliberadifaliqClick(caixa);
    else
        LiberaValor(caixa, false);
}

void TF_NotasEntradaDetalheItem::chkLiberadoICMSClick(QObject* Sender)
{
    LiberaValor(qobject_cast<TDBCheckBox*>(Sender), true);
}

void TF_NotasEntradaDetalheItem::LiberaValor(TDBCheckBox* caixa, bool doUsuario)
{
    if (!caixa || !editando())
        return;
    AvisosTela avisos;
    RegrasNotasEntrada regras(m_fatosRegras, avisos);
    const auto foca = [](TDBEdit* edit) {
        if (edit->isEnabled() && edit->isVisible())
            edit->setFocus();
    };
    CaixaCheck(caixa).Marca(caixa->isChecked());
    const QString cstIcms = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    const QString cstIpi = campo("SITUACAO_TRIBUTARIA_IPI").AsString();
    const QString cstPis = campo("SITUACAO_TRIBUTARIA_PIS").AsString();
    const auto recalcula = [&](ChavesTributos chaves) { verifica_situacao(cstIcms, cstIpi, cstPis, chaves); };
    if (caixa == chkLiberadaBaseICMS) {
        CampoEdit base(DBEdit4);
        CaixaCheck c(caixa);
        RegrasNotasEntrada::HabilitaEdicaoPorCheck(base, &c);
        if (caixa->isChecked())
            foca(DBEdit4);
        if (doUsuario) {
            if (chkLiberadoICMS->isChecked()) {
                CaixaCheck(chkLiberadoICMS).Marca(false);
                LiberaValor(chkLiberadoICMS, false);
            }
            const bool u = !caixa->isChecked();
            recalcula({.atualiza_base = u,
                       .atualiza_valor_imposto = true,
                       .atualiza_base_pis_cofins = u,
                       .atualiza_valor_pis = u,
                       .atualiza_valor_cofins = u});
        }
    } else if (caixa == chkLiberadoICMS) {
        if (cstIcms.isEmpty()) {
            CaixaCheck(caixa).Marca(false);
            DBEdit5->SetReadOnly(true);
            pinta(DBEdit5, CorCampo::Travado);
            return;
        }
        CampoEdit aliquota(DBEdit18);
        CampoEdit valor(DBEdit5);
        CaixaCheck c(caixa);
        regras.ValidaSituacaoIcms(cstIcms, false, aliquota, Detalhe.vnotaTransferenciaICMS, valor, &c, QString(),
                                  Detalhe.V_PossuiRegimeEspecial);
        if (caixa->isChecked())
            foca(DBEdit5);
        else if (doUsuario)
            recalcula({.atualiza_valor_imposto = true});
    } else if (caixa == chkLiberadoIPI) {
        if (cstIpi.isEmpty()) {
            CaixaCheck(caixa).Marca(false);
            DBEdit48->SetReadOnly(true);
            pinta(DBEdit48, CorCampo::Travado);
            return;
        }
        CampoEdit aliquota(DBEdit21);
        CampoEdit valor(DBEdit48);
        CaixaCheck c(caixa);
        regras.ValidaSituacaoIpi(cstIpi, false, aliquota, valor, &c);
        if (caixa->isChecked())
            foca(DBEdit48);
        else if (doUsuario)
            recalcula({.atualiza_valor_ipi = true});
    } else if (caixa == chkLiberadoISS) {
        if (numero("BASE_CALCULO_ISS") <= 0 || numero("ALIQUOTA_ISS") <= 0) {
            CaixaCheck(caixa).Marca(false);
            DBEdit60->SetReadOnly(true);
            pinta(DBEdit60, CorCampo::Travado);
            return;
        }
        CampoEdit base(DBEdit58);
        CampoEdit aliquota(DBEdit59);
        CampoEdit valor(DBEdit60);
        CaixaCheck c(caixa);
        RegrasNotasEntrada::HabilitaEdicaoPorValores(base, aliquota, valor, &c);
        if (caixa->isChecked())
            foca(DBEdit60);
        else if (doUsuario)
            recalcula({.atualiza_valor_iss = true});
    } else if (caixa == chkLiberadoPIS || caixa == chkLiberadoCOFINS) {
        CaixaCheck(chkLiberadoPIS).Marca(chkLiberadoPIS->isChecked());
        CaixaCheck(chkLiberadoCOFINS).Marca(chkLiberadoCOFINS->isChecked());
        if (cstPis.isEmpty()) {
            for (auto [c, e] : {std::pair{chkLiberadoPIS, DBEdit56}, std::pair{chkLiberadoCOFINS, DBEdit57}}) {
                CaixaCheck(c).Marca(false);
                e->SetReadOnly(true);
                pinta(e, CorCampo::Travado);
            }
            return;
        }
        CampoEdit aliquotaPis(DBEdit53);
        CampoEdit valorPis(DBEdit56);
        CampoEdit aliquotaCofins(DBEdit54);
        CampoEdit valorCofins(DBEdit57);
        CaixaCheck pis(chkLiberadoPIS);
        CaixaCheck cofins(chkLiberadoCOFINS);
        regras.ValidaSituacaoPisCofins(cstPis, false, aliquotaPis, valorPis, aliquotaCofins, valorCofins, &pis,
                                       &cofins);
        if (caixa->isChecked())
            foca(caixa == chkLiberadoPIS ? DBEdit56 : DBEdit57);
        else if (doUsuario)
            recalcula(caixa == chkLiberadoPIS ? ChavesTributos{.atualiza_valor_pis = true}
                                              : ChavesTributos{.atualiza_valor_cofins = true});
    } else if (caixa == chkLiberadaValorDesoneracao) {
        CampoEdit valor(DBEdit26);
        CaixaCheck c(caixa);
        RegrasNotasEntrada::HabilitaEdicaoPorCheck(valor, &c);
        if (cstIcms.isEmpty()) {
            CaixaCheck(caixa).Marca(false);
            DBEdit26->SetReadOnly(true);
            pinta(DBEdit26, CorCampo::Travado);
        } else {
            DBEdit26->SetReadOnly(false);
        }
        if (caixa->isChecked())
            foca(DBEdit26);
        else if (doUsuario)
            recalcula({.atualiza_valor_desoneracao = true});
        DBEdit26->setEnabled(caixa->isChecked());
        pinta(DBEdit26, caixa->isChecked() ? CorCampo::Liberado : CorCampo::Travado);
    }
}

void TF_NotasEntradaDetalheItem::CkB_Libera_qBCMonoRetenClick(QObject* Sender)
{
    auto* caixa = qobject_cast<TDBCheckBox*>(Sender);
    liberaMonofasico(caixa);
    // The monophasic values are recomputed with the fuel tax, which comes
    // with the monophasic tab's own rules.
}

void TF_NotasEntradaDetalheItem::liberaMonofasico(TDBCheckBox* caixa)
{
    if (!caixa || !editando())
        return;
    CaixaCheck c(caixa);
    c.Marca(caixa->isChecked());
    if (campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().isEmpty())
        return;
    TDBEdit* edit = caixa == CkB_Libera_qBCMonoReten    ? Edt_qBCMonoReten
                    : caixa == CkB_LiberavICMSMonoReten ? Edt_vICMSMonoReten
                    : caixa == CkB_LiberaqBCMonoRet     ? Edt_qBCMonoRet
                                                        : Edt_vICMSMonoRet;
    edit->SetReadOnly(false);
    CampoEdit e(edit);
    RegrasNotasEntrada::HabilitaEdicaoPorCheck(e, &c);
    if (caixa->isChecked() && edit->isEnabled() && edit->isVisible())
        edit->setFocus();
}

void TF_NotasEntradaDetalheItem::chkliberadifaliqClick(QObject* Sender)
{
    auto* caixa = qobject_cast<TDBCheckBox*>(Sender);
    if (!caixa || !editando())
        return;
    CaixaCheck c(caixa);
    c.Marca(caixa->isChecked());
    CampoEdit base(DBEditbasedif);
    RegrasNotasEntrada::HabilitaEdicaoPorCheck(base, &c);
}

void TF_NotasEntradaDetalheItem::AtualizaIcmsDestacadoNFe()
{
    if (!editando() || V_CodigoTipoTributacao != 1 || V_TributacaoMonofasica)
        return;
    if (numero("VALOR_ICMS_DESTACADO_NFE") != numero("VALOR_ICMS_NFE") || campo("VALOR_ICMS_DESTACADO_NFE").IsNull())
        campo("VALOR_ICMS_DESTACADO_NFE").SetAsFloat(numero("VALOR_ICMS_NFE"));
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_base_pis_cofins =
                           nota().FieldByName(QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS")).AsInteger() == 1,
                       .atualiza_valor_pis = !chkLiberadoPIS->isChecked(),
                       .atualiza_valor_cofins = !chkLiberadoCOFINS->isChecked()});
}

void TF_NotasEntradaDetalheItem::HabilitaIcmsDestacadoNFe(int tipoTributacao)
{
    const bool livre = tipoTributacao != 1 && !V_TributacaoMonofasica;
    Edt_ValorIcmsDestacadoNfe->setEnabled(livre);
    Edt_ValorIcmsDestacadoNfe->SetReadOnly(!livre);
    pinta(Edt_ValorIcmsDestacadoNfe, livre ? CorCampo::Janela : CorCampo::Menu);
}

void TF_NotasEntradaDetalheItem::HabilitaCamposDesoneracao(TDBEdit* edAliquota, TDBEdit* edValor, double regimeEspecial)
{
    const int boletim =
        Detalhe.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")).AsInteger();
    const bool motivo = !campo("MOTIVO_DESONERACAO_ICMS").IsNull();
    const bool beneficio = nota().FieldByName(QStringLiteral("EXIGE_BENEFICIO_FISCAL_ICMS")).AsInteger() == 1;
    if (boletim == 1 && (motivo || beneficio)) {
        edAliquota->setEnabled(true);
        edValor->setEnabled(chkLiberadaValorDesoneracao->isChecked());
    } else {
        edAliquota->setEnabled(regimeEspecial == 1);
        edValor->setEnabled(regimeEspecial == 1);
    }
    for (TDBEdit* e : {edAliquota, edValor})
        pinta(e, e->isEnabled() ? CorCampo::Janela : CorCampo::Menu);
    if (boletim == 0 && !motivo && regimeEspecial == 0 && editando()) {
        if (numero("VALOR_DESONERACAO") != 0)
            campo("VALOR_DESONERACAO").SetAsFloat(0);
        if (numero("ALIQUOTA_DESONERACAO") != 0)
            campo("ALIQUOTA_DESONERACAO").SetAsFloat(0);
    }
}

void TF_NotasEntradaDetalheItem::FormShow()
{
    TQuery& item = Item();
    TQuery& n = nota();
    const QString cst = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    V_TributacaoMonofasica = SituacaoMonofasica(cst);
    Old_SituacaoTributariaIcms_015 = cst == QLatin1String("015");
    TabSheet1->setEnabled(true);
    PageControl1->setCurrentWidget(TabSheet1);
    ReabreQuery(Q_FormatoICMSSTRetido, {});

    const bool inserindo = item.State() == dsInsert;
    DBEdit1->setEnabled(true);
    if (!inserindo) {
        DBEdit11->setEnabled(false);
        pinta(DBEdit11, CorCampo::Menu);
        b_almoxarifado->setEnabled(false);
    }
    if (PegaConfiguracao(QStringLiteral("COMPRA_GRADE")).toInt() != 1) {
        DBEdit1->setEnabled(true);
        pinta(DBEdit1, CorCampo::Janela);
        b_fornecedor->setEnabled(true);
        FirstTabField = DBEdit19->isVisibleTo(this) ? static_cast<QWidget*>(DBEdit19) : DBEdit13;
    } else if (!inserindo) {
        DBEdit1->setEnabled(false);
        pinta(DBEdit1, CorCampo::Menu);
        b_fornecedor->setEnabled(false);
        FirstTabField = DBEdit11;
    }
    if (editando() && campo("ALIQUOTA_ESTADO_ORIGEM").IsNull() && numero("ALIQUOTAESTADOORIGEM") > 0)
        campo("ALIQUOTA_ESTADO_ORIGEM").SetAsFloat(numero("ALIQUOTAESTADOORIGEM"));

    valor_total_Old = valor_total_New = numero("VALOR_MERCADORIA");
    desconto_Old = desconto_New = numero("PERCENTUAL_DESCONTO_ITEM");
    qtde_caixas_Old = qtde_caixas_New = numero("QUANTIDADE_CAIXA");
    base_Old = base_New = numero("BASE_CALCULO_ICMS");
    aliq_Old = aliq_New = numero("ICMS");
    aliq_red_Old = aliq_red_New = numero("REDUCAO_ICMS");
    sit_trib_Old = sit_trib_New = cst;
    sitTribIPIOld = sitTribIPINew = campo("SITUACAO_TRIBUTARIA_IPI").AsString();
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = campo("SITUACAO_TRIBUTARIA_PIS").AsString();
    base_pis_cofins_old = base_pis_cofins_new = numero("BASE_CALCULO_PIS");
    aliq_pis_old = aliq_pis_new = numero("ALIQUOTA_PERCENTUAL_PIS");
    aliq_cofins_old = aliq_cofins_new = numero("ALIQUOTA_PERCENTUAL_COFINS");
    aliq_Desoneracao_Old = aliq_Desoneracao_New = numero("ALIQUOTA_DESONERACAO");
    aliq_estado_origem_old = aliq_estado_origem_new = numero("ALIQUOTA_ESTADO_ORIGEM");
    aliq_icms_interno_old = aliq_icms_interno_new = numero("ALIQUOTA_ICMS_INTERNO");
    V_CodigoTipoTributacao = cst.trimmed().isEmpty() ? -1 : campo("CODIGO_TIPO_TRIBUTACAO").AsInteger();
    HabilitaIcmsDestacadoNFe(V_CodigoTipoTributacao);
    if (item.State() == dsEdit)
        verifica_situacao(cst, sitTribIPIOld, sit_trib_pis_cofins_old);
    qBCMonoReten_Old = qBCMonoReten_New = numero("QBCMONORETEN");
    adRemICMSReten_Old = adRemICMSReten_New = numero("ADREMICMSRETEN");
    vICMSMonoReten_Old = vICMSMonoReten_New = numero("VICMSMONORETEN");
    qBCMonoRet_Old = qBCMonoRet_New = numero("QBCMONORET");
    adRemICMSRet_Old = adRemICMSRet_New = numero("ADREMICMSRET");
    vICMSMonoRet_Old = vICMSMonoRet_New = numero("VICMSMONORET");
    PercentualDestino_Old = PercentualDestino_New = numero("PERCENTUAL_DESTINO");
    Valor_Icms_Destacado_Nfe_Old = Valor_Icms_Destacado_Nfe_New = numero("VALOR_ICMS_DESTACADO_NFE");
    Base_Calculo_Cofins_old = Base_Calculo_Cofins_new = numero("BASE_CALCULO_COFINS");
    Cfop_Old = campo("CODIGO_NATUREZA_OPERACAO").AsString();

    TF_DetailGrid2::FormShow();
    if (editando() && campo("UTILIZACAO").AsString().trimmed().isEmpty())
        campo("UTILIZACAO").SetAsString(QStringLiteral("C"));
    ReabreQuery(Q_Unidade, {{QStringLiteral("material"), campo("CODIGO_MATERIAL").Value()}});
    ReabreQuery(Q_UndEquivalente, {{QStringLiteral("CODIGO_MATERIAL"), campo("CODIGO_MATERIAL").Value()}});
    Qtde_Old = Redonda(numero("QUANTIDADE_CONVERSAO"), 4);
    LoteValidadeCompra = 0;

    CheckBox1->setChecked(campo("APLICACAO_DIRETA").AsInteger() == 1);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2),
                                categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0 || CheckBox1->isChecked());
    MostraLotes(usaLotes());
    ClickAdiciona = false;
    const bool caixas = categoria("UTILIZA_QUANTIDADE_CAIXA") == 1;
    Label23->setVisible(caixas);
    DBEdit19->setVisible(caixas);
    const bool recebida = n.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("R");
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, TabSheet1, TabSheet2})
        w->setEnabled(!recebida);
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    AbreDistribuicao();

    const bool iva = Detalhe.Notas.Q_ConfigZelva.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger() == 5860;
    HabilitaComponentes(GroupBox3, false);
    HabilitaComponentes(Panel1, false);
    HabilitaComponentes(Panel5, false);
    HabilitaCamposDesoneracao(DBEdit25, DBEdit26, Detalhe.V_PossuiRegimeEspecial);
    for (TDBCheckBox* caixa :
         {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
        LiberaValor(caixa, false);
    chkliberadifaliqClick(chkliberadifaliq);
    LiberaValor(chkLiberadaValorDesoneracao, false);
    // The IPI code's exit settles its description and edits; a code it
    // refuses has been told and stays for the user to mend.
    try {
        DBEdit38Exit(DBEdit38);
    } catch (const EAbort&) {
    }

    for (QWidget* w : std::initializer_list<QWidget*>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota, DBEdit6,
                                                      DBEdit7, DBEdit8, DBEdit9})
        w->setVisible(!iva);
    // A hidden edit takes its caption with it.
    for (QLabel* rotulo : GroupBox2->findChildren<QLabel*>())
        if (QWidget* campo = rotulo->buddy())
            rotulo->setVisible(!campo->isHidden());
    for (QWidget* aba : {TabSheet3, TabSheet4, TabSheet5, TabSheet6, TabSheet7})
        PageControl2->setTabVisible(PageControl2->indexOf(aba), !iva);
    PageControl2->setTabVisible(PageControl2->indexOf(TabIVA), iva);
    PageControl2->setCurrentWidget(iva ? TabIVA : TabSheet3);
    AtualizaIcmsDestacadoNFe();
    PosicionaPainelNotaSaida();

    const bool pauta =
        Detalhe.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")).AsInteger() == 1;
    for (TDBCheckBox* caixa : {chkBasePauta, chkBaseStPauta}) {
        caixa->setVisible(pauta);
        caixa->setEnabled(false);
    }
    pinta(DBEdit26, chkLiberadaValorDesoneracao->isChecked() ? CorCampo::Liberado : CorCampo::Travado);

    configurarDief(campo("OPERACAO").AsString(), campo("TIPO_NATUREZA").AsString(), numero("VALOR_ICMS_ST"));
    ConfiguraTributacaoMonofasica(
        PegaTributacaoMonofasicaProduto(QStringLiteral("P"), PegaSequencialProduto(numero("CODIGO_MATERIAL"))) == 1);
    MostraAbaDifal();
}

bool TF_NotasEntradaDetalheItem::verificaLotes()
{
    if (!usaLotes())
        return false;
    // A lot still being typed is written first, so the check sees it.
    if (Q_LoteValidade.Active() && Q_LoteValidade.Editing())
        Q_LoteValidade.Post();
    ReabreQuery(Q_TotalLote, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), campo("SEQUENCIAL_ITEM_ENTRADA").Value()}});
    if (decimal(Q_TotalLote.FieldByName(QStringLiteral("QUANTIDADE"))) != decimal(campo("QUANTIDADE_UND"))) {
        if (!editando())
            Item().Edit();
        Recusa(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
    }
    return true;
}

// The distribution and the lots are checked before the item is written: a
// refused item leaves the database as it was.
void TF_NotasEntradaDetalheItem::B_GravaClick()
{
    Valor_Total();
    Valor_Unitario();
    if (categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 || CheckBox1->isChecked())
        Verifica_Rateio();
    (void)verificaLotes();
    TF_DetailGrid2::B_GravaClick();
}

void TF_NotasEntradaDetalheItem::FormClose(TCloseAction& Action)
{
    if (Item().Active() && !Item().IsEmpty()) {
        if (categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 || CheckBox1->isChecked())
            Verifica_Rateio();
        if (verificaLotes()) {
            TQuery apaga;
            apaga.SQL.Add(
                QStringLiteral("DELETE /*PRG#6775*/ FROM ZELVA_MAT.LOTE_VALIDADE\n"
                               " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND QUANTIDADE = 0"));
            apaga.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
                .SetValue(campo("SEQUENCIAL_ITEM_ENTRADA").Value());
            apaga.ExecSQL();
        }
    }
    TF_DetailGrid2::FormClose(Action);
    V_TributacaoMonofasica = false;
}

void TF_NotasEntradaDetalheItem::DBEdit1Exit(QObject*)
{
    if (campo("CODIGO_MATERIAL").IsNull() || !VerificaDadosAlterados(&Item()))
        return;
    const QVariant material = campo("CODIGO_MATERIAL").Value();
    const std::vector<QVariant> m = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG#6775*/ NOME, CODIGO_UNIDADE_MEDIDA, ID_CLASSIFICACAO_FISCAL FROM ZELVA_MAT.MATERIAL\n"
            " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        {{QStringLiteral("CODIGO_MATERIAL"), material}});
    campo("NOME_MATERIAL").SetValue(m.empty() ? QVariant() : m[0]);
    campo("UNIDADE_ENTRADA").SetValue(m.empty() ? QVariant() : m[1]);
    campo("ID_CLASSIFICACAO_FISCAL").SetValue(m.empty() ? QVariant() : m[2]);
    unidadeCompra();
    if (PageControl1->currentWidget() == TabSheet1)
        (DBEdit19->isVisible() ? static_cast<QWidget*>(DBEdit19) : DBEdit13)->setFocus();
}

// The purchase unit of the material for the note. The unit stays as it was
// when the database cannot tell it: the user picks it from the list.
void TF_NotasEntradaDetalheItem::unidadeCompra()
{
    const QVariant material = campo("CODIGO_MATERIAL").Value();
    try {
        campo("CODIGO_UNIDADE_MEDIDA")
            .SetValue(PegaValorConsulta(
                QStringLiteral(
                    "SELECT /*PRG#6775*/ ZELVA_MAT.F_UNIDADE_COMPRA(:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL) "
                    "RESULT FROM DUAL"),
                {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                  nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()},
                 {QStringLiteral("CODIGO_MATERIAL"), material}}));
    } catch (const EDatabaseError&) {
    }
    ReabreQuery(Q_Unidade, {{QStringLiteral("material"), material}});
    ReabreQuery(Q_UndEquivalente, {{QStringLiteral("CODIGO_MATERIAL"), material}});
}

void TF_NotasEntradaDetalheItem::Edit1Exit(QObject*)
{
    const QString texto = Edit1->text();
    if (texto.isEmpty() || !editando())
        return;
    const std::vector<QVariant> m = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6775*/ M.CODIGO_MATERIAL, M.NOME FROM ZELVA_MAT.MATERIAL_FORNECEDOR MF, "
                       "ZELVA_MAT.MATERIAL M\n"
                       " WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO\n"
                       "   AND M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL"),
        {{QStringLiteral("CODIGO_FORNECEDOR"), nota().FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()},
         {QStringLiteral("CODIGO"), texto}});
    if (!m.empty()) {
        if (!Detalhe.CodigoMaterialSomenteLeitura) {
            campo("NOME_MATERIAL").SetValue(m[1]);
            campo("CODIGO_MATERIAL").SetValue(m[0]);
        }
        campo("CODIGO_MATERIAL_FORNECEDOR").SetAsString(texto);
        (DBEdit19->isVisible() ? static_cast<QWidget*>(DBEdit19) : DBEdit13)->setFocus();
    } else {
        MessageDlg(QStringLiteral("Código Material Fornecedor não Cadastrado !"), mtError, {mbOK});
        DBEdit1->setFocus();
    }
    campo("UNIDADE_ENTRADA")
        .SetValue(PegaValorConsulta(QStringLiteral("SELECT /*PRG#6775*/ CODIGO_UNIDADE_MEDIDA FROM ZELVA_MAT.MATERIAL "
                                                   "WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
                                    {{QStringLiteral("CODIGO_MATERIAL"), campo("CODIGO_MATERIAL").Value()}}));
    campo("CODIGO_MATERIAL_FORNECEDOR").SetAsString(texto);
    unidadeCompra();
}

void TF_NotasEntradaDetalheItem::edtNotaRemessaExit(QObject*)
{
    if (!editando())
        return;
    if (campo("NOTA_REMESSA").AsString().isEmpty()) {
        campo("SEQUENCIAL_NOTA_SAIDA").Clear();
        return;
    }
    const QVariant chave = PegaValorConsulta(
        QStringLiteral(
            "SELECT /*PRG#6775*/ NS.SEQUENCIAL_NOTA_SAIDA\n"
            "  FROM ZELVA_MAT.NOTA_SAIDA NS, ZELVA_VEN.CATEGORIA_PEDIDO CP, ZELVA_FIN.CLIENTE CL,\n"
            "       ZELVA_MAT.FORNECEDOR FR, ZELVA_VEN.ITEM_SAIDA_PRODUTO I, ZELVA_VEN.PRODUTO PR\n"
            " WHERE NS.NOTA_SAIDA = :NOTA_REMESSA AND NS.SITUACAO = 'I'\n"
            "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO AND CP.REMESSA_ARMAZENAGEM = 1\n"
            "   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND FR.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
            "   AND CL.ID_ENTIDADE = FR.ID_ENTIDADE\n"
            "   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND PR.SEQUENCIAL_PRODUTO = "
            "I.SEQUENCIAL_PRODUTO\n"
            "   AND PR.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        {{QStringLiteral("NOTA_REMESSA"), campo("NOTA_REMESSA").AsString()},
         {QStringLiteral("CODIGO_FORNECEDOR"), nota().FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()},
         {QStringLiteral("CODIGO_MATERIAL"), campo("CODIGO_MATERIAL").Value()}});
    if (chave.isNull()) {
        campo("SEQUENCIAL_NOTA_SAIDA").Clear();
        Recusa(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."), mtInformation,
               edtNotaRemessa);
    }
    campo("SEQUENCIAL_NOTA_SAIDA").SetValue(chave);
}

void TF_NotasEntradaDetalheItem::DBEdit11Exit(QObject*)
{
    if (!editando() || numero("CODIGO_ALMOXARIFADO") == 0)
        return;
    const QVariant nome = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG#6775*/ NOME FROM ZELVA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :CODIGO"),
        {{QStringLiteral("CODIGO"), campo("CODIGO_ALMOXARIFADO").Value()}});
    if (nome.isNull()) {
        campo("CODIGO_ALMOXARIFADO").Clear();
        Recusa(QStringLiteral("Almoxarifado não cadastrado ou inativo no Sistema !"));
    }
    campo("NOME_ALMOXARIFADO").SetValue(nome);
}

void TF_NotasEntradaDetalheItem::CheckBox1Click()
{
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), CheckBox1->isChecked());
}

void TF_NotasEntradaDetalheItem::DBEdit2Enter(QObject*)
{
    if (!editando())
        return;
    if (numero("QUANTIDADE_CONVERSAO") != 0 && Redonda(numero("QUANTIDADE_CONVERSAO"), 4) != Qtde_Old) {
        const QVariant fator = PegaValorConsulta(
            QStringLiteral(
                "SELECT /*PRG#6775*/ ZELVA_MAT.F_FATOR_CONVERSAO_COMPRA(:cod_material, :unidade) FATOR FROM DUAL"),
            {{QStringLiteral("cod_material"), campo("CODIGO_MATERIAL").Value()},
             {QStringLiteral("unidade"), campo("CODIGO_UNIDADE_MEDIDA").Value()}});
        const Decimal und =
            QuantidadeConvertida(Decimal::fromDouble(fator.toDouble()), decimal(campo("QUANTIDADE_CONVERSAO")));
        Qtde_Conv = und.toDouble();
        campo("QUANTIDADE_UND").SetAsDecimal(und);
    }
    Valor_Total_Item();
    Valor_Unitario();
}

void TF_NotasEntradaDetalheItem::DBEdit2Exit(QObject*)
{
    if (!editando())
        return;
    if (Qtde_Conv - std::trunc(Qtde_Conv) > 0)
        Qtde_Conv = numero("QUANTIDADE_UND");
    if (Redonda(numero("QUANTIDADE_CONVERSAO"), 4) != Qtde_Old
        && numero("QUANTIDADE_UND") == numero("QUANTIDADE_CONVERSAO")) {
        campo("QUANTIDADE_UND").SetAsFloat(Qtde_Conv);
        Valor_Unitario();
    }
    QString tipo;
    try {
        tipo = PegaValorConsulta(QStringLiteral("SELECT /*PRG#6775*/ TIPO_MATERIAL FROM ZELVA_MAT.MATERIAL\n"
                                                " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
                                 {{QStringLiteral("CODIGO_MATERIAL"), campo("CODIGO_MATERIAL").Value()}})
                   .toString();
    } catch (const EDatabaseError&) {
    }
    if (numero("QUANTIDADE_UND") <= 0 && tipo != QLatin1String("S"))
        Recusa(QStringLiteral("Quantidade de estoque deve ser maior que ZERO !"), mtError, DBEdit13);
    Valor_Total_Item();
    Valor_Unitario();
}

void TF_NotasEntradaDetalheItem::DBLookupComboBox2Exit(QObject*)
{
    if (!editando())
        return;
    const QVariant qtde = PegaValorConsulta(
        QStringLiteral(
            "SELECT /*PRG#6775*/ ZELVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL, :QUANTIDADE, "
            ":UNIDADE) QTDE FROM DUAL"),
        {{QStringLiteral("MATERIAL"), campo("CODIGO_MATERIAL").Value()},
         {QStringLiteral("QUANTIDADE"), campo("QUANTIDADE_UND").Value()},
         {QStringLiteral("UNIDADE"), campo("UNIDADE_ENTRADA").Value()}});
    campo("QUANTIDADE").SetValue(qtde.isNull() ? campo("QUANTIDADE_CONVERSAO").Value() : qtde);
    Valor_Total_Item();
}

void TF_NotasEntradaDetalheItem::DBEdit3Exit(QObject*)
{
    if (!editando())
        return;
    Valor_Total_Item();
    Valor_Total();
    Valor_Unitario();
}

void TF_NotasEntradaDetalheItem::DBEdit15Exit(QObject*)
{
    if (!editando())
        return;
    Valor_Total();
    Valor_Unitario();
}

void TF_NotasEntradaDetalheItem::DBEdit6Exit(QObject*) { Valor_Unitario(); }

void TF_NotasEntradaDetalheItem::regraDesconto(double& velho, double& novo, const char* coluna, bool desoneracao)
{
    novo = numero(coluna);
    const bool mudou = novo != velho;
    if (mudou) {
        for (TDBCheckBox* caixa :
             {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS})
            Desbloqueia(caixa);
        if (desoneracao)
            Desbloqueia(chkLiberadaValorDesoneracao);
    }
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.pergunta = mudou,
                       .atualiza_base = !chkLiberadaBaseICMS->isChecked(),
                       .atualiza_valor_imposto = !chkLiberadoICMS->isChecked(),
                       .atualiza_base_ipi = mudou,
                       .atualiza_valor_ipi = !chkLiberadoIPI->isChecked(),
                       .atualiza_base_pis_cofins = mudou,
                       .atualiza_base_iss = mudou,
                       .atualiza_valor_pis = !chkLiberadoPIS->isChecked(),
                       .atualiza_valor_cofins = !chkLiberadoCOFINS->isChecked(),
                       .atualiza_valor_iss = !chkLiberadoISS->isChecked()});
}

void TF_NotasEntradaDetalheItem::DBEdit12Exit(QObject*)
{
    if (!editando())
        return;
    Valor_Total_Item();
    Valor_Total();
    Valor_Unitario();
    regraDesconto(desconto_Old, desconto_New, "PERCENTUAL_DESCONTO_ITEM", false);
}

void TF_NotasEntradaDetalheItem::DBEdit14Exit(QObject*)
{
    if (!editando())
        return;
    Valor_Total();
    Valor_Unitario();
    Valor_Unitario_Item();
    regraDesconto(valor_total_Old, valor_total_New, "VALOR_MERCADORIA", true);
}

namespace {

void credito(TF_NotasEntradaDetalheItem& tela, TDBCheckBox* caixa, const char* coluna)
{
    TQuery& item = tela.Item();
    if (!editandoItem(item))
        return;
    item.FieldByName(QString::fromLatin1(coluna)).SetAsInteger(caixa->isChecked() ? 1 : 0);
    tela.Valor_Unitario();
}

}  // namespace

void TF_NotasEntradaDetalheItem::cbIcmsClick(QObject*) { credito(*this, cbIcms, "CREDITA_ICMS"); }
void TF_NotasEntradaDetalheItem::cbIpiClick(QObject*) { credito(*this, cbIpi, "CREDITA_IPI"); }
void TF_NotasEntradaDetalheItem::CBICMSSTClick(QObject*) { credito(*this, CBICMSST, "CREDITA_ICMS_ST"); }
void TF_NotasEntradaDetalheItem::cbxDifAliquotaClick(QObject*)
{
    credito(*this, cbxDifAliquota, "CREDITA_DIFERENCIAL_ALIQUOTA");
}

void TF_NotasEntradaDetalheItem::cbPisClick(QObject*)
{
    credito(*this, cbPis, "CREDITA_PIS");
    if (editando())
        campo("ALIQUOTA_PIS").SetAsFloat(campo("CREDITA_PIS").AsInteger() == 1 ? numero("ALIQUOTA_PERCENTUAL_PIS") : 0);
}

void TF_NotasEntradaDetalheItem::cbCofinsClick(QObject*)
{
    credito(*this, cbCofins, "CREDITA_COFINS");
    if (editando())
        campo("ALIQUOTA_COFINS")
            .SetAsFloat(campo("CREDITA_COFINS").AsInteger() == 1 ? numero("ALIQUOTA_PERCENTUAL_COFINS") : 0);
}

namespace {

// The demo's note of the item in its browser and header editor, the item editor
// on the item asked for (its key), as the header editor's modify button
// leaves it: the item in edit.
class ItemNotaDemonstracao : private NotasEntradaDemonstracao {
public:
protected:
    explicit ItemNotaDemonstracao(const QString& registro)
    {
        const double item = registro.isEmpty() ? 6201 : registro.toDouble();
        // The demo's item notes are November's.
        m_notas->edtDataInicial->SetValue(EncodeDate(2026, 11, 1));
        m_notas->edtDataFinal->SetValue(EncodeDate(2026, 11, 30));
        m_notas->Q_Nota_Entrada.Close();
        m_notas->Q_Nota_Entrada.Open();
        const QVariant notaDoItem = PegaValorConsulta(
            QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELVA_MAT.ITEM_ENTRADA WHERE ID_ITEM_ENTRADA = :ITEM"),
            {{QStringLiteral("ITEM"), item}});
        if (notaDoItem.isNull())
            throw Exception(QStringLiteral("Item de nota de entrada ") + registro + QStringLiteral(" não encontrado"));
        m_notas->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {notaDoItem});
        m_detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*m_notas);
        m_detalhe->AbreItens();
        m_detalhe->Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {item});
        m_detalhe->Q_Item_Entrada.Edit();
    }
    std::unique_ptr<TF_NotasEntradaDetalhe> m_detalhe;
};

class DetalheItemDemonstracao final : private ItemNotaDemonstracao, public TF_NotasEntradaDetalheItem {
public:
    explicit DetalheItemDemonstracao(const QString& registro)
        : ItemNotaDemonstracao(registro), TF_NotasEntradaDetalheItem(*m_detalhe)
    {
        MainTable = &m_detalhe->Q_Item_Entrada;
        FormShow();
    }
    // A fuel opens on its monophasic tab, an interstate entry on its DIFAL
    // tab, an item kept by lot on its lots, an item to distribute on its
    // distribution.
    void FormShow() override
    {
        TF_NotasEntradaDetalheItem::FormShow();
        if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheet2)))
            PageControl1->setCurrentWidget(TabSheet2);
        for (QWidget* aba : {TbS_TributacaoMonofasica, tbDifal})
            if (PageControl2->isTabVisible(PageControl2->indexOf(aba)))
                PageControl2->setCurrentWidget(aba);
        if (PageControl1->isTabVisible(PageControl1->indexOf(TabLoteValidade)))
            PageControl1->setCurrentWidget(TabLoteValidade);
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_NotasEntradaDetalheItem,
             {.caption = "Detalhes Item Entrada - Suprimentos",
              .openedBy = "Adiciona e Modifica dos itens do detalhe da nota de entrada (TF_NotasEntradaDetalhe)",
              .record = "o ID_ITEM_ENTRADA do item; sem ele, o item 6201 da nota 6201 da demonstração"},
             [](const QString& registro) { return std::make_unique<zelva::DetalheItemDemonstracao>(registro); })
