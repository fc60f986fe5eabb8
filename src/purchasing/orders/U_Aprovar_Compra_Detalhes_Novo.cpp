/*
 * Lists the purchase orders awaiting approval and records the user's decision on an order or on
 * one item through database procedures. Data flows by cursor: the order's scroll handler opens its
 * items, and the item's scroll handler opens the purchase requests behind it. A decision needs a
 * confirmed password, and afterwards rows, buttons and colours are refreshed. The flag
 * aprovacao_titulo selects a second mode, where a caller supplies the orders and the deciding
 * buttons are off; it has to be set before FormShow, which otherwise loads the pending list.
 * Colours are read in bulk into m_cores, and painting just looks them up.
 */
#include "purchasing/orders/U_Aprovar_Compra_Detalhes_Novo.h"

#include <QDate>
#include <QSet>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include "entities/registry/U_Entidade2.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/forms/EntryGridSql.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaBase.h"
#include "payables/AprovacaoRegras.h"
#include "payables/PortasCompras.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/orders/CoresAprovacaoCompra.h"
#include "purchasing/orders/U_Aprovar_Compra_Detalhe_Novo_Item.h"
#include "purchasing/orders/U_Aprovar_Compra_Detalhes_Pagamento.h"
#include "purchasing/orders/U_Aprovar_Compra_Legenda.h"
#include "purchasing/orders/U_Cotacao_Novo.h"
#include "purchasing/orders/U_Historico_Consumo_Compras.h"

namespace zelva {
namespace {

using compras::CorOrdem;
using forms::Event;
using forms::Kind;

// The items' total of the order, which the value limits compare.
#define ZELVA_OC_PREVISTO                                                     \
    "NVL((SELECT TRUNC(SUM(I.VALOR_TOTAL), 2) FROM ZELVA_MAT.ITEM_COMPRA I\n" \
    "      WHERE I.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA), 0)"

// One of the four selections of the pending list: purchase-process (PC)
// or direct (DI) orders, without (PE) or with (PA) a signature.
#define ZELVA_OC_SELECAO(TIPO, APROVADO, PROCESSO, ASSINATURAS, MINIMO)                                               \
    "SELECT /*PRG#1935*/ SUBSTR(TRIM(TO_CHAR(OC.CODIGO_FORNECEDOR, '00000000')) || ' - ' || F.RAZAO_SOCIAL, 1, 40)\n" \
    "         CODIGO_NOME_FORNECEDOR,\n"                                                                              \
    "       '" TIPO                                                                                                   \
    "' TIPO, OC.ANO_ORDEM_COMPRA || '/' || TRIM(TO_CHAR(OC.NUMERO_ORDEM_COMPRA, '00000000'))\n"                       \
    "         ANO_NUMERO_ORDEM_COMPRA,\n"                                                                             \
    "       OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA,\n"                                                           \
    "       DECODE(OC.ANO_PROCESSO, NULL, NULL,\n"                                                                    \
    "              OC.ANO_PROCESSO || '/' || TRIM(TO_CHAR(OC.NUMERO_PROCESSO, '00000000'))) ANO_NUMERO_PROCESSO,\n"   \
    "       OC.ANO_PROCESSO, OC.NUMERO_PROCESSO, OC.DATA_EMISSAO,\n"                                                  \
    "       NVL(OC.FRETE, 0) FRETE, NVL(OC.IPI, 0) IPI, NVL(OC.VALOR_ACRESCIMOS, 0) VALOR_ACRESCIMOS,\n"              \
    "       NVL(OC.VALOR_DESCONTOS, 0) VALOR_DESCONTOS,\n"                                                            \
    "       CAST(OC.VALOR_TOTAL - NVL(OC.FRETE, 0) - NVL(OC.IPI, 0) - NVL(OC.VALOR_ACRESCIMOS, 0)\n"                  \
    "            + NVL(OC.VALOR_DESCONTOS, 0) AS NUMBER(15, 2)) SUBTOTAL,\n"                                          \
    "       OC.VALOR_TOTAL, OC.CODIGO_FORNECEDOR, OC.CODIGO_EMPRESA, F.RAZAO_SOCIAL, F.ID_ENTIDADE,\n"                \
    "       '" APROVADO                                                                                               \
    "' APROVADO,\n"                                                                                                   \
    "       SUBSTR(ZELVA_MAT.USUARIOS_APROVA_ORDEM_COMPRA(OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA), 1, 100) "     \
    "NOMES,\n"                                                                                                        \
    "       OC.JUSTIFICATIVA_BAIXA, IX.DESCRICAO MOEDA, CAST(" ZELVA_OC_PREVISTO                                      \
    " AS NUMBER(15, 2)) VALOR_TOTAL_PREVISTO,\n"                                                                      \
    "       SUBSTR(ZELVA_MAT.FAMILIA_ORDEM_COMPRA(OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA), 1, 100) FAMILIA\n"    \
    "  FROM ZELVA_MAT.ORDEM_COMPRA OC, ZELVA_MAT.FORNECEDOR F, ZELVA_FIN.INDICE IX\n"                                 \
    " WHERE NVL(OC.ENVIADA, 0) = 0\n"                                                                                 \
    "   AND OC.CODIGO_FORNECEDOR > 0 AND F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"                                \
    "   AND IX.CODIGO_INDICE(+) = OC.CODIGO_INDICE\n"                                                                 \
    "   AND OC.CODIGO_EMPRESA = DECODE(:codigo_empresa, 0, OC.CODIGO_EMPRESA, :codigo_empresa)\n"                     \
    "   AND OC.APROVADO IS NULL\n"                                                                                    \
    "   AND ZELVA.PERMISSAO_EMPRESA(OC.CODIGO_EMPRESA) = 1\n"                                                         \
    "   AND OC.WORKFLOW = 1\n"                                                                                        \
    "   AND " PROCESSO                                                                                                \
    "\n"                                                                                                              \
    "   AND NVL(ZELVA_MAT.ASSINATURAS_CONTIDAS(OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA), 0) " ASSINATURAS         \
    "\n"                                                                                                              \
    "   AND " ZELVA_OC_PREVISTO                                                                                       \
    "\n"                                                                                                              \
    "       <= ZELVA_MAT.VALOR_LIMITE_ORDEM_COMPRA(OC.NUMERO_ORDEM_COMPRA, OC.ANO_ORDEM_COMPRA, "                     \
    "OC.CODIGO_EMPRESA)\n" MINIMO

// Exact complement of the direct condition below: an order satisfies one or the other, so the
// UNION ALL of the list cannot bring it twice on this account.
#define ZELVA_OC_PC "OC.ANO_PROCESSO IS NOT NULL AND OC.NUMERO_PROCESSO IS NOT NULL"
// An order with a process year but no process number counts as direct. The parentheses matter
// because the text is pasted after an AND: without them the OR would let rows past all the other
// filters.
#define ZELVA_OC_DI "(OC.ANO_PROCESSO IS NULL OR OC.NUMERO_PROCESSO IS NULL)"

// Joins the four selections: no signature yet gives "PE", more than none gives "PA". The optional
// lower bound is pasted into each of them, since a WHERE belongs to its own SELECT, while the
// single ORDER BY at the end sorts the whole union by column name.
#define ZELVA_OC_LISTA(MINIMO)                                                                             \
    ZELVA_OC_SELECAO("PC", "PE", ZELVA_OC_PC, "= 0", MINIMO)                                               \
    "UNION ALL\n" ZELVA_OC_SELECAO("DI", "PE", ZELVA_OC_DI, "= 0", MINIMO) "UNION ALL\n" ZELVA_OC_SELECAO( \
        "DI", "PA", ZELVA_OC_DI, "> 0",                                                                    \
        MINIMO) "UNION ALL\n" ZELVA_OC_SELECAO("PC", "PA", ZELVA_OC_PC, "> 0",                             \
                                               MINIMO) " ORDER BY DATA_EMISSAO, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA"

// The lower bound is the one of each order's company, and only where that
// company uses one: under "<Todos>" every company keeps its own rule.
#define ZELVA_OC_MINIMO                                                                  \
    "   AND (NVL((SELECT P.UTILIZA_ALCADA_MINIMO FROM ZELVA_MAT.PARAMETRO_MATERIAIS P\n" \
    "              WHERE P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA), 0) <> 1\n"               \
    "        OR " ZELVA_OC_PREVISTO " >= ZELVA_MAT.PKG_ALCADA.VALOR_MINIMO(OC.CODIGO_EMPRESA))\n"

// clang-format off
const forms::FormDeclaration kAprovarCompra{
    .name = "F_Aprovar_Compra_Detalhes_Novo",
    .caption = "Aprovação de Compra",
    .datasets = {
        {.name = "Q_Ordem_Compra", .sql = ZELVA_OC_LISTA(""), .params = "codigo_empresa", .cachedUpdates = true},
        {.name = "Q_Ordem_Compra_Minimo", .sql = ZELVA_OC_LISTA(ZELVA_OC_MINIMO), .params = "codigo_empresa"},
        {.name = "Q_Item_Compra",
         .sql = "SELECT /*PRG#1935*/ I.*, U.USERNAME NOME_USUARIO,\n"
                "       I.QUANTIDADE * I.VALOR_UNITARIO - I.VALOR_TOTAL TOTAL_DESCONTO, M.NOME NOME_MATERIAL,\n"
                "       SUBSTR(ZELVA_MAT.F_UNIDADE_CONVERSAO_COMPRA(I.CODIGO_MATERIAL, OC.CODIGO_FORNECEDOR, OC.ANO_PROCESSO,\n"
                "                                                   OC.NUMERO_PROCESSO), 1, 3) UNIDADE_MEDIDA,\n"
                "       DECODE(I.APROVADO, 1, 'S', 0, 'N', NULL) APROVA,\n"
                "       ZELVA_MAT.ESTOQUE_ATUAL(I.CODIGO_MATERIAL, TRUNC(SYSDATE), OC.CODIGO_EMPRESA) ESTOQUE_ATUAL,\n"
                "       (SELECT COUNT(DISTINCT X.APROVADO) FROM ZELVA_MAT.ITEM_COMPRA X\n"
                "         WHERE X.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND X.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA) CONTADOR\n"
                "  FROM ZELVA_MAT.ITEM_COMPRA I, ZELVA_MAT.ORDEM_COMPRA OC, ZELVA_MAT.MATERIAL M, ALL_USERS U\n"
                " WHERE OC.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND OC.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
                "   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
                "   AND U.USER_ID(+) = I.USUARIO\n"
                "   AND I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
                " ORDER BY I.ID_ITEM_COMPRA",
         .params = "ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA",
         .update = "UPD_Item_Compra",
         .modifySql = "UPDATE /*PRG#1935*/ ZELVA_MAT.ITEM_COMPRA SET QUANTIDADE = :QUANTIDADE, VALOR_TOTAL = :VALOR_TOTAL\n"
                      " WHERE ID_ITEM_COMPRA = :OLD_ID_ITEM_COMPRA",
         .cachedUpdates = true},
        {.name = "Q_Solicitacao",
         .sql = "SELECT /*PRG#1935*/ S.NUMERO_SOLICITACAO, FU.NOME SOLICITANTE, S.AUTORIZANTE,\n"
                "       S.CODIGO_OBJETO_CUSTO_ORCAMENTO CODIGO_OBJETO_CUSTO, O.DESCRICAO OBJETO_CUSTO,\n"
                "       S.CODIGO_EMPENHO, E.DESCRICAO EMPENHO, S.QUANTIDADE,\n"
                "       SUBSTR(ZELVA_MAT.F_SOLICITANTES_COMPRAS(S.ANO_PROCESSO, S.NUMERO_PROCESSO), 1, 100) SOLICITANTES,\n"
                "       'OBSERVAÇÃO: ' || S.OBSERVACAO || '   ||   ' || S.USO_INTERNO OBS\n"
                "  FROM ZELVA_MAT.SOLICITACAO_COMPRA S, ZELVA_RH.FUNCIONARIO FU, ZELVA_GER.OBJETO_CUSTO O,\n"
                "       ZELVA_GER.EMPENHO E\n"
                " WHERE FU.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO\n"
                "   AND O.CODIGO_OBJETO_CUSTO(+) = S.CODIGO_OBJETO_CUSTO_ORCAMENTO\n"
                "   AND E.CODIGO_EMPENHO(+) = S.CODIGO_EMPENHO\n"
                "   AND S.CODIGO_MATERIAL = :MATERIAL AND S.ANO_PROCESSO = :ANO AND S.NUMERO_PROCESSO = :NUMERO\n"
                " ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO",
         .params = "MATERIAL;ANO;NUMERO"},
        {.name = "Q_Consulta_Fornecedor",
         .sql = "SELECT /*PRG#1935*/ CODIGO_FORNECEDOR FROM ZELVA_MAT.V_FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
         .params = "CODIGO_FORNECEDOR"},
        {.name = "Q_Empresa",
         .sql = "SELECT /*PRG#1935*/ 0 CODIGO_EMPRESA, '<Todos>' EMPRESA FROM DUAL\n"
                "UNION ALL\n"
                "SELECT E.CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(E.CODIGO_EMPRESA, '09')) || ') ' || E.RAZAO_SOCIAL\n"
                "  FROM ZELVA_FIS.EMPRESA E WHERE ZELVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                " ORDER BY 2"},
        // Whether the company (any permitted one, for 0) leaves out the
        // orders below its lower bound.
        {.name = "Q_Parametros",
         .sql = "SELECT /*PRG#1935*/ NVL(MAX(DECODE(P.UTILIZA_ALCADA_MINIMO, 1, 1, 0)), 0) UTILIZA_ALCADA_MINIMO\n"
                "  FROM ZELVA_MAT.PARAMETRO_MATERIAIS P\n"
                " WHERE P.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, P.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
                "   AND ZELVA.PERMISSAO_EMPRESA(P.CODIGO_EMPRESA) = 1",
         .params = "CODIGO_EMPRESA"},
        {.name = "Q_Aprovado",
         .sql = "SELECT /*PRG#1935*/ APROVADO FROM ZELVA_MAT.ORDEM_COMPRA\n"
                " WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA",
         .params = "ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA"},
        {.name = "P_Aprova_Ordem",
         .sql = "BEGIN\n"
                "  ZELVA_MAT.APROVA_ORDEM_COMPRA(:ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA, :USUARIO, :FLAG, :EMPRESA);\n"
                "  COMMIT;\n"
                "END;",
         .params = "ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA;USUARIO;FLAG;EMPRESA"},
        {.name = "P_Aprova_Item",
         .sql = "BEGIN\n"
                "  ZELVA_MAT.APROVA_ITEM_COMPRA(:ANO_ORDEM, :NUMERO_ORDEM, :CODIGO_MATERIAL, :USUARIO, :FLAG);\n"
                "  COMMIT;\n"
                "END;",
         .params = "ANO_ORDEM;NUMERO_ORDEM;CODIGO_MATERIAL;USUARIO;FLAG"}},
    .dataSources = {{.name = "DS_Ordem_Compra", .dataset = "Q_Ordem_Compra"},
                    {.name = "DS_Item_Compra", .dataset = "Q_Item_Compra"},
                    {.name = "DS_Solicitacao", .dataset = "Q_Solicitacao"}},
    .controls = {
        {.name = "combo_empresas", .kind = Kind::DropDownList, .row = 0, .caption = "&Empresa", .width = 420},
        {.name = "PanelOrdens", .kind = Kind::Panel, .row = 1, .flat = true, .grid = true},
        {.name = "DBGrid1", .kind = Kind::Grid, .parent = "PanelOrdens", .row = 0, .column = 0, .dataSource = "DS_Ordem_Compra",
         .width = 330, .height = 190, .readOnly = forms::ReadOnlyRule::Always},
        {.name = "GroupOrdem", .kind = Kind::GroupBox, .parent = "PanelOrdens", .row = 0, .column = 1, .caption = " Ordem de Compra ",
         .grid = true},
        {.name = "DBText1", .kind = Kind::Text, .parent = "GroupOrdem", .row = 0, .column = 1, .dataSource = "DS_Ordem_Compra",
         .field = "CODIGO_NOME_FORNECEDOR", .caption = "Fornecedor", .columnSpan = 3},
        {.name = "DBText2", .kind = Kind::Text, .parent = "GroupOrdem", .row = 0, .column = 5, .dataSource = "DS_Ordem_Compra",
         .field = "ANO_NUMERO_ORDEM_COMPRA"},
        {.name = "DBText5", .kind = Kind::Text, .parent = "GroupOrdem", .row = 1, .column = 1, .dataSource = "DS_Ordem_Compra",
         .field = "NOMES", .caption = "Aprovações", .columnSpan = 5},
        {.name = "DBText6", .kind = Kind::Text, .parent = "GroupOrdem", .row = 2, .column = 1, .dataSource = "DS_Ordem_Compra",
         .field = "JUSTIFICATIVA_BAIXA", .caption = "Justificativa", .columnSpan = 5},
        {.name = "DBText7", .kind = Kind::Text, .parent = "GroupOrdem", .row = 3, .column = 1, .dataSource = "DS_Ordem_Compra",
         .field = "SUBTOTAL", .caption = "SubTotal", .alignRight = true},
        {.name = "DBText8", .kind = Kind::Text, .parent = "GroupOrdem", .row = 3, .column = 3, .dataSource = "DS_Ordem_Compra",
         .field = "FRETE", .caption = "Frete", .alignRight = true},
        {.name = "DBText9", .kind = Kind::Text, .parent = "GroupOrdem", .row = 3, .column = 5, .dataSource = "DS_Ordem_Compra",
         .field = "IPI", .caption = "IPI", .alignRight = true},
        {.name = "DBText10", .kind = Kind::Text, .parent = "GroupOrdem", .row = 4, .column = 1, .dataSource = "DS_Ordem_Compra",
         .field = "VALOR_DESCONTOS", .caption = "Descontos", .alignRight = true},
        {.name = "DBText11", .kind = Kind::Text, .parent = "GroupOrdem", .row = 4, .column = 3, .dataSource = "DS_Ordem_Compra",
         .field = "VALOR_ACRESCIMOS", .caption = "Acréscimos", .alignRight = true},
        {.name = "DBText12", .kind = Kind::Text, .parent = "GroupOrdem", .row = 4, .column = 5, .dataSource = "DS_Ordem_Compra",
         .field = "MOEDA", .caption = "Moeda"},
        {.name = "DBText4", .kind = Kind::Text, .parent = "GroupOrdem", .row = 5, .column = 1, .dataSource = "DS_Ordem_Compra",
         .field = "VALOR_TOTAL", .caption = "Valor Total", .alignRight = true},
        {.name = "B_AP_ORDEM", .kind = Kind::Button, .parent = "GroupOrdem", .row = 6, .column = 4, .caption = "&Aprovar"},
        {.name = "B_NA_ORDEM", .kind = Kind::Button, .parent = "GroupOrdem", .row = 6, .column = 5, .caption = "&Não Aprovar"},
        {.name = "GroupItens", .kind = Kind::GroupBox, .row = 2, .caption = " Itens "},
        {.name = "DBGrid2", .kind = Kind::Grid, .parent = "GroupItens", .row = 0, .dataSource = "DS_Item_Compra", .height = 150,
         .readOnly = forms::ReadOnlyRule::Always},
        {.name = "B_COTACAO", .kind = Kind::Button, .parent = "GroupItens", .row = 1, .caption = "Exibir Co&tação"},
        {.name = "b1", .kind = Kind::Button, .parent = "GroupItens", .row = 1, .column = 1, .caption = "Não Aprovar",
         .pushRight = true},
        {.name = "b_NaoAprovarItens", .kind = Kind::Button, .parent = "GroupItens", .row = 1, .column = 2, .caption = "A&provar"},
        {.name = "b_AlteraQtde", .kind = Kind::Button, .parent = "GroupItens", .row = 1, .column = 3, .caption = "&Modifica"},
        {.name = "GroupSolicitacao", .kind = Kind::GroupBox, .row = 3, .caption = " Solicitação "},
        {.name = "DBGrid3", .kind = Kind::Grid, .parent = "GroupSolicitacao", .row = 0, .dataSource = "DS_Solicitacao", .height = 90,
         .readOnly = forms::ReadOnlyRule::Always},
        {.name = "DBMemo1", .kind = Kind::Memo, .parent = "GroupSolicitacao", .row = 1, .dataSource = "DS_Solicitacao",
         .field = "OBS", .caption = "Observação", .height = 44, .readOnly = forms::ReadOnlyRule::Always}},
    .columns = {
        {.grid = "DBGrid1", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 80, .format = "dd/mm/yyyy"},
        {.grid = "DBGrid1", .field = "ANO_NUMERO_PROCESSO", .caption = "Processo Compra", .width = 110},
        {.grid = "DBGrid1", .field = "ANO_NUMERO_ORDEM_COMPRA", .caption = "Ordem Compra", .width = 110},
        {.grid = "DBGrid2", .field = "CODIGO_MATERIAL", .caption = "Código", .width = 60},
        {.grid = "DBGrid2", .field = "NOME_MATERIAL", .caption = "Material", .width = 220},
        {.grid = "DBGrid2", .field = "QUANTIDADE", .caption = "Qtde", .width = 80},
        {.grid = "DBGrid2", .field = "UNIDADE_MEDIDA", .caption = "Und", .width = 40},
        {.grid = "DBGrid2", .field = "VALOR_UNITARIO", .caption = "Unitário", .width = 90},
        {.grid = "DBGrid2", .field = "TOTAL_DESCONTO", .caption = "Total Desconto", .width = 90},
        {.grid = "DBGrid2", .field = "VALOR_TOTAL", .caption = "Total", .width = 100},
        {.grid = "DBGrid2", .field = "ESTOQUE_ATUAL", .caption = "Estoque", .width = 80},
        {.grid = "DBGrid2", .field = "NOME_USUARIO", .caption = "Usuário", .width = 90},
        {.grid = "DBGrid3", .field = "NUMERO_SOLICITACAO", .caption = "S.C.", .width = 60},
        {.grid = "DBGrid3", .field = "SOLICITANTE", .caption = "Solicitante", .width = 150},
        {.grid = "DBGrid3", .field = "AUTORIZANTE", .caption = "Autorizante", .width = 120},
        {.grid = "DBGrid3", .field = "CODIGO_OBJETO_CUSTO", .caption = "Código", .width = 60},
        {.grid = "DBGrid3", .field = "OBJETO_CUSTO", .caption = "Objeto de Custo", .width = 150},
        {.grid = "DBGrid3", .field = "CODIGO_EMPENHO", .caption = "Código", .width = 90},
        {.grid = "DBGrid3", .field = "EMPENHO", .caption = "Conta Contábil", .width = 150},
        {.grid = "DBGrid3", .field = "QUANTIDADE", .caption = "Quantidade", .width = 80}},
    .handlers = {
        {.control = "B_AP_ORDEM", .event = Event::Click, .handler = "B_AP_ORDEMClick"},
        {.control = "B_NA_ORDEM", .event = Event::Click, .handler = "B_NA_ORDEMClick"},
        {.control = "b1", .event = Event::Click, .handler = "b1Click"},
        {.control = "b_NaoAprovarItens", .event = Event::Click, .handler = "b_NaoAprovarItensClick"},
        {.control = "b_AlteraQtde", .event = Event::Click, .handler = "b_AlteraQtdeClick"},
        {.control = "B_COTACAO", .event = Event::Click, .handler = "B_COTACAOClick"},
        {.control = "DBGrid1", .event = Event::TitleClick, .handler = "DBGrid1TitleClick"},
        {.control = "DBGrid2", .event = Event::TitleClick, .handler = "DBGrid2TitleClick"},
        {.control = "DBGrid3", .event = Event::TitleClick, .handler = "DBGrid3TitleClick"},
        {.control = "Q_Ordem_Compra", .event = Event::AfterOpen, .handler = "Q_Ordem_CompraAfterOpen"},
        {.control = "Q_Ordem_Compra", .event = Event::AfterScroll, .handler = "Q_Ordem_CompraAfterScroll"},
        {.control = "Q_Item_Compra", .event = Event::AfterOpen, .handler = "Q_Item_CompraAfterOpen"},
        {.control = "Q_Item_Compra", .event = Event::AfterScroll, .handler = "Q_Item_CompraAfterScroll"},
        {.control = "Q_Item_Compra", .event = Event::BeforePost, .handler = "Q_Item_CompraBeforePost"}},
};
// clang-format on

// What the colours of a whole list are read from, at once, by the orders'
// numbers that close each text: the orders' decisions, their items'
// decisions and the signers' passes (the buyer's, level 1, is none).
const char* const kCoresOrdens =
    "SELECT /*PRG#1935*/ OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA, OC.APROVADO, I.ID_ITEM_COMPRA, I.APROVADO\n"
    "  FROM ZELVA_MAT.ORDEM_COMPRA OC, ZELVA_MAT.ITEM_COMPRA I\n"
    " WHERE I.ANO_ORDEM_COMPRA(+) = OC.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA(+) = OC.NUMERO_ORDEM_COMPRA\n"
    "   AND OC.NUMERO_ORDEM_COMPRA IN (";
// LeCores reads these columns by position, so their order must stay: year, number, sequence,
// situation. No ORDER BY is given, as the reader compares the sequences itself. A pass whose
// PRIORIDADE is null is left out too, because a comparison with null is not true in SQL.
const char* const kCoresPassagens =
    "SELECT /*PRG#1935*/ ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SEQUENCIAL_APROVACAO_ORDEM, SITUACAO\n"
    "  FROM ZELVA_MAT.APROVACAO_ORDEM_COMPRA\n"
    " WHERE PRIORIDADE <> 1 AND NUMERO_ORDEM_COMPRA IN (";

// Packs year and number into one hash key: 2026 and 15 give 20260000000015. Keys stay distinct
// while the number is not negative and has at most ten digits.
qint64 chaveOrdem(qint64 ano, qint64 numero) { return ano * 10000000000LL + numero; }

// Looks a field up by a plain literal; a returned reference can be read or written.
TField& campo(TQuery& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); }

// Orders the list by the clicked column, its cursor back at the top.
void ordenaPor(TQuery& q, TGridViewColumn& coluna)
{
    if (!q.Active())
        return;
    // Starts from the text now in the query, so a click builds on the order left by the click
    // before it.
    const QString texto = TextoCliqueTitulo(q.SQL.Text(), coluna.BoundFieldName(), true);
    // The new text is ready before Reopen is called and is put in place by its callback.
    q.Reopen([&] { q.SQL.SetText(texto); });
}

}  // namespace

// Builds the toolbar buttons, then the declared queries and controls, then what the declaration
// does not cover: some connections, the row colours and the first load. The two colour queries are
// not in the declaration, so they are given their database name here.
TF_Aprovar_Compra_Detalhes_Novo::TF_Aprovar_Compra_Detalhes_Novo(QWidget* parent)
    : TF_Single_Form(parent), Q_Cores(QStringLiteral("Data_Base")), Q_CoresPassagens(QStringLiteral("Data_Base"))
{
    b_fornecedor = criaBotao(ToolBar1, "b_fornecedor", QStringLiteral("&Detalhes"),
                             QStringLiteral("Detalhes do fornecedor"), QSize(90, 26), B_Sair);
    b_legenda = criaBotao(ToolBar1, "b_legenda", QStringLiteral("&Legenda"), QStringLiteral("Legenda das cores"),
                          QSize(80, 26), B_Sair);
    SpeedButton1 = criaBotao(ToolBar1, "SpeedButton1", QStringLiteral("Últimas &Compras"),
                             QStringLiteral("Consumo e últimas compras do material"), QSize(120, 26), B_Sair);
    b_forma_pagamento = criaBotao(ToolBar1, "b_forma_pagamento", QStringLiteral("&Formas Pagamento"),
                                  QStringLiteral("Formas de pagamento da ordem"), QSize(130, 26), B_Sair);
    // Ties each declared name to the member of the same name, event handlers included, so renaming
    // a query, control or handler has to be done in the declaration, here and in the class
    // together.
    forms::FormBuilder(kAprovarCompra)
        .Build(*this, {ZELVA_MEMBER(Q_Ordem_Compra),
                       ZELVA_MEMBER(Q_Ordem_Compra_Minimo),
                       ZELVA_MEMBER(DS_Ordem_Compra),
                       ZELVA_MEMBER(Q_Item_Compra),
                       ZELVA_MEMBER(UPD_Item_Compra),
                       ZELVA_MEMBER(DS_Item_Compra),
                       ZELVA_MEMBER(Q_Solicitacao),
                       ZELVA_MEMBER(DS_Solicitacao),
                       ZELVA_MEMBER(Q_Consulta_Fornecedor),
                       ZELVA_MEMBER(Q_Empresa),
                       ZELVA_MEMBER(Q_Parametros),
                       ZELVA_MEMBER(Q_Aprovado),
                       ZELVA_MEMBER(P_Aprova_Ordem),
                       ZELVA_MEMBER(P_Aprova_Item),
                       ZELVA_MEMBER(combo_empresas),
                       ZELVA_MEMBER(PanelOrdens),
                       ZELVA_MEMBER(DBGrid1),
                       ZELVA_MEMBER(GroupOrdem),
                       ZELVA_MEMBER(DBText1),
                       ZELVA_MEMBER(DBText2),
                       ZELVA_MEMBER(DBText5),
                       ZELVA_MEMBER(DBText6),
                       ZELVA_MEMBER(DBText7),
                       ZELVA_MEMBER(DBText8),
                       ZELVA_MEMBER(DBText9),
                       ZELVA_MEMBER(DBText10),
                       ZELVA_MEMBER(DBText11),
                       ZELVA_MEMBER(DBText12),
                       ZELVA_MEMBER(DBText4),
                       ZELVA_MEMBER(B_AP_ORDEM),
                       ZELVA_MEMBER(B_NA_ORDEM),
                       ZELVA_MEMBER(GroupItens),
                       ZELVA_MEMBER(DBGrid2),
                       ZELVA_MEMBER(B_COTACAO),
                       ZELVA_MEMBER(b1),
                       ZELVA_MEMBER(b_NaoAprovarItens),
                       ZELVA_MEMBER(b_AlteraQtde),
                       ZELVA_MEMBER(GroupSolicitacao),
                       ZELVA_MEMBER(DBGrid3),
                       ZELVA_MEMBER(DBMemo1),
                       ZELVA_MEMBER(B_AP_ORDEMClick),
                       ZELVA_MEMBER(B_NA_ORDEMClick),
                       ZELVA_MEMBER(b1Click),
                       ZELVA_MEMBER(b_NaoAprovarItensClick),
                       ZELVA_MEMBER(b_AlteraQtdeClick),
                       ZELVA_MEMBER(B_COTACAOClick),
                       ZELVA_MEMBER(DBGrid1TitleClick),
                       ZELVA_MEMBER(DBGrid2TitleClick),
                       ZELVA_MEMBER(DBGrid3TitleClick),
                       ZELVA_MEMBER(Q_Ordem_CompraAfterOpen),
                       ZELVA_MEMBER(Q_Ordem_CompraAfterScroll),
                       ZELVA_MEMBER(Q_Item_CompraAfterOpen),
                       ZELVA_MEMBER(Q_Item_CompraAfterScroll),
                       ZELVA_MEMBER(Q_Item_CompraBeforePost)});
    setDesignSize(QSize(1020, 680));
    // The order's number is bound to this control but kept off the screen; the list beside it has
    // a column for it.
    DBText2->setVisible(false);
    // The toolbar buttons are created outside the declaration, so its handler table cannot name
    // them and they are connected by hand.
    ConnectHandler(b_fornecedor, &QToolButton::clicked, this, [this] { b_fornecedorClick(); });
    ConnectHandler(b_legenda, &QToolButton::clicked, this, [this] { b_legendaClick(); });
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ConnectHandler(b_forma_pagamento, &QToolButton::clicked, this, [this] { b_forma_pagamentoClick(); });
    // activated is emitted when the user picks an entry and not by setCurrentIndex, so selecting
    // the session's company in code does not start a load.
    ConnectHandler(combo_empresas, &QComboBox::activated, this, [this] { combo_empresasCloseUp(); });
    // A selected cell keeps the view's highlight; every other one takes its
    // order's colour, read with the list, or its item's.
    DBGrid1->Model()->RowTextColor = [this](TQuery& q, int linha) {
        // Values are taken by row index because the row being painted is often not the query's
        // current one.
        const QVariant ano = q.RowValue(linha, campo(q, "ANO_ORDEM_COMPRA").Index());
        const QVariant numero = q.RowValue(linha, campo(q, "NUMERO_ORDEM_COMPRA").Index());
        // A plain lookup in the map filled by LeCores, so painting a row runs no query.
        return compras::CorDoTexto(CorDaOrdemListada(ano.toInt(), numero.toLongLong()));
    };
    DBGrid2->Model()->RowTextColor = [](TQuery& q, int linha) {
        const QVariant aprovado = q.RowValue(linha, campo(q, "APROVADO").Index());
        // Validity is tested first, since toInt() of an invalid QVariant is also 0 and would paint
        // an item without a decision as rejected.
        return compras::CorDoItem(aprovado.isValid() && aprovado.toInt() == 0);
    };

    // The declared text is kept before any load can put the lower-bound text in its place;
    // CarregaOrdens goes back to it for a company without that bound.
    m_sqlOrdens = Q_Ordem_Compra.SQL.Text();
    // Starts in pending mode. A caller that brings its own orders sets the flag after construction
    // and before the screen is shown.
    aprovacao_titulo = false;
    enchEmpresas();
    if (EmpresaEscolhida() != 0)
        CarregaOrdens(EmpresaEscolhida());
    // Made last because its constructor uses DS_Item_Compra, which the builder has set up by now.
    // The one dialog is kept and used again for each change of quantity.
    F_Item = std::make_unique<TF_Aprovar_Compra_Detalhe_Novo_Item>(*this);
}

// Defined here, where the item dialog's class is complete, as the unique_ptr holding it needs that
// to delete it.
TF_Aprovar_Compra_Detalhes_Novo::~TF_Aprovar_Compra_Detalhes_Novo() = default;

// Fills the company list and selects the session's company. Row i of the combo and element i of
// m_empresas describe the same company, which EmpresaEscolhida relies on, so both are filled in
// the same loop.
void TF_Aprovar_Compra_Detalhes_Novo::enchEmpresas()
{
    Q_Empresa.Close();
    Q_Empresa.Open();
    // This runs in the constructor and again whenever the screen is shown; codes left from before
    // would no longer line up with the new labels.
    m_empresas.clear();
    QStringList rotulos;
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next()) {
        m_empresas.push_back(campo(Q_Empresa, "CODIGO_EMPRESA").AsInteger());
        rotulos.append(campo(Q_Empresa, "EMPRESA").AsString());
    }
    combo_empresas->SetItems(rotulos);
    // Comes after SetItems, since the index set here refers to the new rows.
    EscolheEmpresa(PegaEmpresa());
}

int TF_Aprovar_Compra_Detalhes_Novo::EmpresaEscolhida() const
{
    const int i = combo_empresas->currentIndex();
    return i >= 0 && std::size_t(i) < m_empresas.size() ? m_empresas[std::size_t(i)] : 0;
}

void TF_Aprovar_Compra_Detalhes_Novo::EscolheEmpresa(int empresa)
{
    const auto i = std::find(m_empresas.begin(), m_empresas.end(), empresa);
    // A company missing from the permitted ones clears the selection with -1, after which
    // EmpresaEscolhida answers 0.
    combo_empresas->setCurrentIndex(i == m_empresas.end() ? -1 : int(i - m_empresas.begin()));
    // Keeps the company query on the same row as the combo; the result is dropped because the
    // company was just found among the codes read from it.
    if (i != m_empresas.end())
        (void)Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), {empresa});
}

// Loads the orders of one company, or of every permitted one for 0. Opening the query sets off its
// own handlers, which read the colours and then the items of the current order.
void TF_Aprovar_Compra_Detalhes_Novo::CarregaOrdens(int empresa)
{
    // Closed first, because its text and its parameter may both change below.
    Q_Ordem_Compra.Close();
    // The caller's list of note mode is kept as it is; the pending list
    // takes the lower bound of the company it is loaded for.
    if (!aprovacao_titulo) {
        Q_Parametros.Close();
        Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
        Q_Parametros.Open();
        const QString minimo = Q_Ordem_Compra_Minimo.SQL.Text();
        // A 1 puts the text with the lower bound in place. Otherwise the constructor's text
        // returns if the lower-bound one is what the query holds. For company 0 a 1 means that at
        // least one permitted company uses the bound, and the text itself then applies it order by
        // order.
        if (campo(Q_Parametros, "UTILIZA_ALCADA_MINIMO").AsInteger() == 1)
            Q_Ordem_Compra.SQL.SetText(minimo);
        else if (Q_Ordem_Compra.SQL.Text() == minimo)
            Q_Ordem_Compra.SQL.SetText(m_sqlOrdens);
    }
    // Set after the text is final. The pending texts pass it through DECODE: 3 keeps company 3,
    // while 0 compares the order's company with itself and so filters nothing.
    Q_Ordem_Compra.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(empresa);
    Q_Ordem_Compra.Open();
}

void TF_Aprovar_Compra_Detalhes_Novo::FormShow()
{
    TF_Single_Form::FormShow();
    // No item decision is under way when the screen appears, so the company's list is not forced
    // to reload.
    aprova_item = 0;
    enchEmpresas();
    // Note mode skips this load, leaving the orders its caller has already opened. The pending
    // list is loaded for the session's company, which enchEmpresas has just selected.
    if (!aprovacao_titulo)
        CarregaOrdens(PegaEmpresa());
    // Run by hand so that items, requests and buttons match the current order even where the query
    // was opened before the screen was shown. An empty list is kept away from it.
    if (Q_Ordem_Compra.Active() && !Q_Ordem_Compra.IsEmpty())
        Q_Ordem_CompraAfterScroll(Q_Ordem_Compra);
    habilitaBotoesOrdem(Q_Ordem_Compra.Active() && !Q_Ordem_Compra.IsEmpty());
}

// Sets what the order's state allows. In note mode the deciding buttons are off whatever the
// argument says, because that mode just shows orders; the quotation button follows the argument
// alone.
void TF_Aprovar_Compra_Detalhes_Novo::habilitaBotoesOrdem(bool habilitar)
{
    for (QPushButton* b : {B_AP_ORDEM, B_NA_ORDEM, b1})
        b->setEnabled(habilitar && !aprovacao_titulo);
    // Depends on the mode only. Whether it can be seen is decided apart, by mostraBotoesItem,
    // which shows it for a rejected item.
    b_NaoAprovarItens->setEnabled(!aprovacao_titulo);
    B_COTACAO->setEnabled(habilitar);
}

void TF_Aprovar_Compra_Detalhes_Novo::Q_Ordem_CompraAfterOpen(TQuery& DataSet)
{
    // The expected total too, which the note mode's "Valor Total" shows.
    for (const char* c :
         {"SUBTOTAL", "FRETE", "IPI", "VALOR_DESCONTOS", "VALOR_ACRESCIMOS", "VALOR_TOTAL", "VALOR_TOTAL_PREVISTO"})
        DataSet.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
    // Sorting by a title reopens the query and so comes through here as well, leaving the colours
    // in step with the rows listed.
    LeCores();
}

// Works out the colours of the whole list in two bulk reads: one gathers each order's decision and
// item counts, the other its latest pass. The colours are then derived and stored by year and
// number, instead of querying order by order.
void TF_Aprovar_Compra_Detalhes_Novo::LeCores()
{
    // Emptied before the early return, so that an empty or closed list leaves no colours of an
    // earlier one behind.
    m_cores.clear();
    TQuery& q = Q_Ordem_Compra;
    if (!q.Active() || q.IsEmpty())
        return;
    const int numero = campo(q, "NUMERO_ORDEM_COMPRA").Index();
    std::vector<QVariant> numeros;
    QSet<qint64> vistos;
    // Goes through the rows by index, so the cursor stays where the user has it and the scroll
    // handler is not set off for each order.
    for (int linha = 0; linha < q.RecordCount(); ++linha) {
        const qint64 n = q.RowValue(linha, numero).toLongLong();
        // An order number can occur in two years: 2025/15 and 2026/15 ask for 15 once, and their
        // rows are told apart later by the key that includes the year.
        if (!vistos.contains(n)) {
            vistos.insert(n);
            numeros.push_back(n);
        }
    }
    // Numbers of other years read with the list's are passed over.
    QHash<qint64, compras::EstadoOrdem> estados;
    // Serves both reads, since both texts start with the year and the number.
    const auto chave = [](TQuery& q) { return chaveOrdem(q.Fields(0).AsInteger(), q.Fields(1).AsInteger()); };
    LeComChaves(Q_Cores, QString::fromLatin1(kCoresOrdens), numeros, [&](TQuery& linha) {
        // The subscript creates the entry at an order's first row; the rows of its other items
        // then add to the same entry.
        compras::EstadoOrdem& estado = estados[chave(linha)];
        // Repeated with the same value for each item row of the order, which does no harm.
        estado.decidida = !linha.Fields(2).IsNull();
        // The outer join returns an order without items as one row with a null item id. Skipping
        // it leaves both counts at 0 instead of counting an undecided item that does not exist.
        if (!linha.Fields(3).IsNull())
            compras::ContaItem(
                estado, linha.Fields(4).IsNull() ? std::nullopt : std::optional<int>(linha.Fields(4).AsInteger()));
    });
    QHash<qint64, qint64> ultimaPassagem;
    LeComChaves(Q_CoresPassagens, QString::fromLatin1(kCoresPassagens), numeros, [&](TQuery& passagem) {
        // Looked up with find and not with the subscript, so that a pass of an order not read
        // above creates no entry.
        const auto e = estados.find(chave(passagem));
        const qint64 sequencial = passagem.Fields(2).AsInteger();
        // Rows may come in any sequence, and the highest one wins: after pass 3 has been taken,
        // pass 2 is ignored. The default of -1 lets a first pass numbered 0 or more through.
        if (e == estados.end() || ultimaPassagem.value(e.key(), -1) > sequencial)
            return;
        ultimaPassagem.insert(e.key(), sequencial);
        // An order no pass reaches keeps the "PE" it was created with.
        e->situacao = passagem.Fields(3).AsString();
    });
    // Done after both reads, because the colour depends on the counts and on the last pass
    // together.
    for (auto e = estados.cbegin(); e != estados.cend(); ++e)
        m_cores.insert(e.key(), compras::CorDaOrdem(*e));
    // The colours live outside the grid's query, so the grid has to be told to paint again.
    DBGrid1->viewport()->update();
}

compras::CorOrdem TF_Aprovar_Compra_Detalhes_Novo::CorDaOrdemListada(int ano, qint64 numero) const
{
    // An order with no colour read is shown as not approved.
    return m_cores.value(chaveOrdem(ano, numero), compras::CorOrdem::NaoAprovado);
}

// Brings everything below the order list to the current order: its items, its supplier check and
// its buttons. Opening the items runs their own scroll handler, which goes on to the requests.
void TF_Aprovar_Compra_Detalhes_Novo::Q_Ordem_CompraAfterScroll(TQuery& DataSet)
{
    B_COTACAO->setEnabled(campo(DataSet, "TIPO").AsString() != u"DI");
    // Closed before the new key is set, then opened again for this order.
    Q_Item_Compra.Close();
    Q_Item_Compra.ParamByName(QStringLiteral("ANO_ORDEM_COMPRA")).SetValue(campo(DataSet, "ANO_ORDEM_COMPRA").Value());
    Q_Item_Compra.ParamByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))
        .SetValue(campo(DataSet, "NUMERO_ORDEM_COMPRA").Value());
    // The request query takes its process from the order row, so this relies on the order's cursor
    // being in place already.
    Q_Item_Compra.Open();
    Q_Consulta_Fornecedor.Close();
    Q_Consulta_Fornecedor.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .SetValue(campo(DataSet, "CODIGO_FORNECEDOR").Value());
    Q_Consulta_Fornecedor.Open();
    // The supplier's details are offered if the view V_FORNECEDOR knows the code.
    b_fornecedor->setEnabled(!Q_Consulta_Fornecedor.IsEmpty());
    habilitaBotoesOrdem(!DataSet.IsEmpty());
    // An order without items has nothing to quote or reject. This has to follow
    // habilitaBotoesOrdem, which has just enabled both buttons.
    if (Q_Item_Compra.IsEmpty()) {
        B_COTACAO->setEnabled(false);
        b1->setEnabled(false);
        return;
    }
    B_COTACAO->setEnabled(true);
    mostraBotoesItem();
}

void TF_Aprovar_Compra_Detalhes_Novo::Q_Item_CompraAfterOpen(TQuery& DataSet)
{
    // Item values show four decimals, against the two of the order's totals.
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL", "TOTAL_DESCONTO"})
        DataSet.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("##,###,##0.0000"));
}

// A rejected item offers "A&provar" alone, any other "Não Aprovar" alone.
void TF_Aprovar_Compra_Detalhes_Novo::mostraBotoesItem()
{
    // The null test keeps an undecided item apart from a rejected one: 0 alone is a rejection, and
    // a missing decision is not.
    const bool rejeitado = !Q_Item_Compra.IsEmpty() && !campo(Q_Item_Compra, "APROVADO").IsNull()
                           && campo(Q_Item_Compra, "APROVADO").AsInteger() == 0;
    // The two buttons take turns in view. Going by their handlers, b1 rejects the item and
    // b_NaoAprovarItens approves it, whatever the second one's name suggests.
    b1->setVisible(!rejeitado);
    b_NaoAprovarItens->setVisible(rejeitado);
    b1->setEnabled(!aprovacao_titulo && !Q_Item_Compra.IsEmpty());
}

// Reads the requests behind the current item, matching its material and the order's purchase
// process.
void TF_Aprovar_Compra_Detalhes_Novo::Q_Item_CompraAfterScroll(TQuery& DataSet)
{
    Q_Solicitacao.Close();
    Q_Solicitacao.ParamByName(QStringLiteral("MATERIAL")).SetValue(campo(DataSet, "CODIGO_MATERIAL").Value());
    // A direct order lacks its process year or number, and a comparison with null matches nothing
    // in SQL, so its request list comes out empty.
    Q_Solicitacao.ParamByName(QStringLiteral("ANO")).SetValue(campo(Q_Ordem_Compra, "ANO_PROCESSO").Value());
    Q_Solicitacao.ParamByName(QStringLiteral("NUMERO")).SetValue(campo(Q_Ordem_Compra, "NUMERO_PROCESSO").Value());
    Q_Solicitacao.Open();
    // Moving to another item can change which of the two decision buttons applies.
    mostraBotoesItem();
}

// Runs before an item row is stored and derives its total again, so that quantity and total agree
// whichever code changed the row.
void TF_Aprovar_Compra_Detalhes_Novo::Q_Item_CompraBeforePost(TQuery& DataSet)
{
    TField& total = campo(DataSet, "VALOR_TOTAL");
    const Decimal quantidade = campo(DataSet, "QUANTIDADE").AsDecimal();
    const Decimal unitario = campo(DataSet, "VALOR_UNITARIO").AsDecimal();
    // The product keeps as many decimals as the total already holds: with two, 3 at 1,25 gives
    // 3,75. Of the row, the declared update statement writes back the quantity and this total.
    total.SetAsDecimal(quantidade.times(unitario, total.AsDecimal().scale()));
    campo(DataSet, "TOTAL_DESCONTO")
        .SetAsDecimal(quantidade.times(unitario, total.AsDecimal().scale()) - total.AsDecimal());
}

// Asks the user to confirm their password and returns the user name, trimmed and in capitals. An
// empty string means it was not confirmed, and callers must then stop before recording anything.
QString TF_Aprovar_Compra_Detalhes_Novo::confirmaSenha()
{
    TF_Login_Confirmacao login(this);
    // The name cannot be typed over, so the confirmation is for the user the dialog proposes.
    login.Usuario->setEnabled(false);
    (void)ShowModal(login);
    // The dialog's own flag decides, not the value ShowModal returns.
    if (login.conectou)
        return login.Usuario->text().trimmed().toUpper();
    MessageBox(QStringLiteral("Usuário não permitido a usar este programa"), QString(), MB_ICONERROR | MB_OK);
    B_COTACAO->setEnabled(false);
    return {};
}

// Sends the decision on the current order to the database: flag 1 approves it, 0 rejects it. The
// user must come from confirmaSenha.
void TF_Aprovar_Compra_Detalhes_Novo::aprovaOrdem(int flag, const QString& usuario)
{
    P_Aprova_Ordem.ParamByName(QStringLiteral("ANO_ORDEM_COMPRA"))
        .SetAsInteger(campo(Q_Ordem_Compra, "ANO_ORDEM_COMPRA").AsInteger());
    P_Aprova_Ordem.ParamByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))
        .SetAsFloat(campo(Q_Ordem_Compra, "NUMERO_ORDEM_COMPRA").AsFloat());
    P_Aprova_Ordem.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    P_Aprova_Ordem.ParamByName(QStringLiteral("FLAG")).SetAsInteger(flag);
    P_Aprova_Ordem.ParamByName(QStringLiteral("EMPRESA"))
        .SetAsInteger(campo(Q_Ordem_Compra, "CODIGO_EMPRESA").AsInteger());
    // The block executed ends with its own COMMIT, so once this returns the decision stands and
    // nothing done later on the screen takes it back.
    P_Aprova_Ordem.ExecSQL();
    if (campo(Q_Ordem_Compra, "TIPO").AsString() == u"PC")
        B_COTACAO->setEnabled(true);
}

// Signs the current order for the confirmed user, then finds out whether that signature completed
// the approval. A completed order leaves the list; any other stays, marked as partly signed.
void TF_Aprovar_Compra_Detalhes_Novo::B_AP_ORDEMClick()
{
    if (!Q_Ordem_Compra.Active() || Q_Ordem_Compra.IsEmpty())
        return;
    const QString usuario = confirmaSenha();
    if (usuario.isEmpty())
        return;
    aprovaOrdem(1, usuario);
    // The decision is read from the table because the list cannot tell it: its APROVADO column is
    // a literal, "PE" or "PA", written into each selection.
    Q_Aprovado.Close();
    Q_Aprovado.ParamByName(QStringLiteral("ANO_ORDEM_COMPRA"))
        .SetValue(campo(Q_Ordem_Compra, "ANO_ORDEM_COMPRA").Value());
    Q_Aprovado.ParamByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))
        .SetValue(campo(Q_Ordem_Compra, "NUMERO_ORDEM_COMPRA").Value());
    Q_Aprovado.Open();
    // Another signer may have signed meanwhile: what the order reads now
    // decides whether it leaves the list.
    if (campo(Q_Aprovado, "APROVADO").AsString() == u"S") {
        // With cached updates this takes the row off the screen's list; the order itself stays in
        // the database.
        Q_Ordem_Compra.Delete();
    } else {
        // Updates the listed row in place, which saves reading the whole list again and keeps the
        // cursor on the order.
        Q_Ordem_Compra.Edit();
        // Adds the signer to the names shown: "USER1" followed by USER2 becomes "USER1; USER2",
        // and an empty text becomes the new name alone.
        campo(Q_Ordem_Compra, "NOMES")
            .SetAsString(compras::NomesComAssinante(campo(Q_Ordem_Compra, "NOMES").AsString(), usuario));
        campo(Q_Ordem_Compra, "APROVADO").SetAsString(QStringLiteral("PA"));
        Q_Ordem_Compra.Post();
    }
    Q_Aprovado.Close();
    // The new signature may have changed the order's last pass, on which its colour depends.
    LeCores();
    // Deleting the last order empties the list, and the buttons then have nothing to act on.
    habilitaBotoesOrdem(!Q_Ordem_Compra.IsEmpty());
}

void TF_Aprovar_Compra_Detalhes_Novo::B_NA_ORDEMClick()
{
    if (!Q_Ordem_Compra.Active() || Q_Ordem_Compra.IsEmpty())
        return;
    const QString usuario = confirmaSenha();
    if (usuario.isEmpty())
        return;
    // Flag 0 rejects the order. Its row is not removed here: it stays listed until the next load,
    // and just the colours are read again.
    aprovaOrdem(0, usuario);
    LeCores();
}

// Reads the items again after a decision, since the APROVA text and the CONTADOR figure are
// computed by the query and would otherwise stay as they were. The buttons are set last, from the
// item that is then current.
void TF_Aprovar_Compra_Detalhes_Novo::reabreItens()
{
    Q_Item_Compra.Close();
    Q_Item_Compra.Open();
    mostraBotoesItem();
}

// Records the decision on the current item, 1 to approve and 0 to reject, and reloads the order
// list when an approval leaves the order's decided items in agreement.
void TF_Aprovar_Compra_Detalhes_Novo::aprovaItem(int flag)
{
    if (!Q_Item_Compra.Active() || Q_Item_Compra.IsEmpty())
        return;
    const QString usuario = confirmaSenha();
    if (usuario.isEmpty())
        return;
    // The item is named by order and material, as the procedure takes no item id.
    P_Aprova_Item.ParamByName(QStringLiteral("ANO_ORDEM"))
        .SetAsInteger(campo(Q_Item_Compra, "ANO_ORDEM_COMPRA").AsInteger());
    P_Aprova_Item.ParamByName(QStringLiteral("NUMERO_ORDEM"))
        .SetAsFloat(campo(Q_Item_Compra, "NUMERO_ORDEM_COMPRA").AsFloat());
    P_Aprova_Item.ParamByName(QStringLiteral("CODIGO_MATERIAL"))
        .SetAsFloat(campo(Q_Item_Compra, "CODIGO_MATERIAL").AsFloat());
    P_Aprova_Item.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    P_Aprova_Item.ParamByName(QStringLiteral("FLAG")).SetAsInteger(flag);
    // Commits inside its own block as the order's procedure does, so the items read next already
    // include the decision.
    P_Aprova_Item.ExecSQL();
    reabreItens();
    if (campo(Q_Ordem_Compra, "TIPO").AsString() == u"PC")
        B_COTACAO->setEnabled(true);
    // CONTADOR counts the distinct decisions of the order's items, and COUNT ignores nulls:
    // decisions 1, 1 and none give 1, while 1 and 0 give 2. It must be read after the items are
    // reopened. A rejection does not reload the list.
    if (flag == 1 && !Q_Item_Compra.IsEmpty() && campo(Q_Item_Compra, "CONTADOR").AsInteger() == 1) {
        // Every decided item now agrees: the list is read again, on the
        // same order where it is still listed.
        aprova_item = 1;
        // Kept before the reload, which moves the cursor; Locate then looks for the same order by
        // this text.
        const QString ordem = campo(Q_Ordem_Compra, "ANO_NUMERO_ORDEM_COMPRA").AsString();
        // With aprova_item at 1 this reloads the list even though the company has not changed.
        combo_empresasCloseUp();
        (void)Q_Ordem_Compra.Locate(QStringLiteral("ANO_NUMERO_ORDEM_COMPRA"), {ordem});
        // Back to 0, so that a later choice in the combo compares companies again.
        aprova_item = 0;
    }
    LeCores();
}

// Rejects the current item; this is the button labelled "Não Aprovar".
void TF_Aprovar_Compra_Detalhes_Novo::b1Click() { aprovaItem(0); }

// Approves the current item: flag 1 agrees with the button's label, "A&provar", and not with the
// handler's name.
void TF_Aprovar_Compra_Detalhes_Novo::b_NaoAprovarItensClick() { aprovaItem(1); }

// Called when the user picks a company, and by aprovaItem to read the list again after an
// approval.
void TF_Aprovar_Compra_Detalhes_Novo::combo_empresasCloseUp()
{
    const Ampulheta ampulheta;
    if (Q_Ordem_Compra.Active() && !Q_Ordem_Compra.IsEmpty()) {
        if (EmpresaEscolhida() != campo(Q_Ordem_Compra, "CODIGO_EMPRESA").AsInteger() || aprova_item == 1)
            CarregaOrdens(EmpresaEscolhida());
        habilitaBotoesOrdem(!Q_Ordem_Compra.IsEmpty());
        return;
    }
    // With no order listed there is no company to compare, so the list is loaded in any case.
    CarregaOrdens(EmpresaEscolhida());
}

void TF_Aprovar_Compra_Detalhes_Novo::b_AlteraQtdeClick()
{
    if (!Q_Item_Compra.Active() || Q_Item_Compra.IsEmpty())
        return;
    // The dialog edits the current row of this same query, so the grid shows the new quantity with
    // no copying back.
    F_Item->AlteraRegistro(Q_Item_Compra);
}

void TF_Aprovar_Compra_Detalhes_Novo::B_COTACAOClick()
{
    // The quotation screen receives this screen by reference. It is a local object and ShowModal
    // returns after it closes, so the reference stays good for as long as it is used.
    TF_Cotacao_Novo cotacao(*this, this);
    (void)ShowModal(cotacao);
}

// Shows the payment terms of the current order.
void TF_Aprovar_Compra_Detalhes_Novo::b_forma_pagamentoClick()
{
    if (!Q_Ordem_Compra.Active() || Q_Ordem_Compra.IsEmpty())
        return;
    TF_Aprovar_Compra_Detalhes_Pagamento pagamento(this);
    // The dialog's query is pointed at this order and opened before the dialog appears.
    pagamento.Q_Pagamento.Close();
    pagamento.Q_Pagamento.ParamByName(QStringLiteral("ano_ordem"))
        .SetValue(campo(Q_Ordem_Compra, "ANO_ORDEM_COMPRA").Value());
    pagamento.Q_Pagamento.ParamByName(QStringLiteral("numero_ordem"))
        .SetValue(campo(Q_Ordem_Compra, "NUMERO_ORDEM_COMPRA").Value());
    pagamento.Q_Pagamento.Open();
    (void)ShowModal(pagamento);
}

void TF_Aprovar_Compra_Detalhes_Novo::b_legendaClick()
{
    TF_Aprovar_Compra_Legenda legenda(this);
    (void)ShowModal(legenda);
}

// Fills in the consumption history form from the current order and item, then calls its handlers
// as if its buttons had been pressed. The form itself is not shown from here; what the user gets
// is its report.
void TF_Aprovar_Compra_Detalhes_Novo::SpeedButton1Click()
{
    if (!Q_Ordem_Compra.Active())
        return;
    TF_Historico_Consumo_Compras historico(this);
    // The material and the process the requests were read for.
    const bool itens = Q_Item_Compra.Active() && !Q_Item_Compra.IsEmpty();
    // Without an item the material is left blank.
    historico.Edit1->setText(itens ? campo(Q_Item_Compra, "CODIGO_MATERIAL").AsString() : QString());
    historico.Edit2->setText(campo(Q_Ordem_Compra, "CODIGO_EMPRESA").AsString());
    const QDate emissao = toQDate(campo(Q_Ordem_Compra, "DATA_EMISSAO").AsDateTime());
    // The period is the six months up to the order's issue date. addMonths keeps to the month's
    // length, so an issue on 31 August starts the period on the last day of February.
    historico.DateEdit1->SetValue(fromQDate(emissao.addMonths(-6)));
    historico.DateEdit2->SetValue(fromQDate(emissao));
    const QString ano = campo(Q_Ordem_Compra, "ANO_PROCESSO").AsString();
    // First and last year are the same, as are the request numbers below, which narrows each range
    // to one value.
    historico.Edit_Ano_Sol_Inicial->setText(ano);
    historico.Edit_Ano_Sol_Final->setText(ano);
    // Takes the request current in the lower grid, or leaves the number blank where the item has
    // none.
    const QString numero = Q_Solicitacao.Active() && !Q_Solicitacao.IsEmpty()
                               ? campo(Q_Solicitacao, "NUMERO_SOLICITACAO").AsString()
                               : QString();
    historico.Edit_Numero_Sol_Inicial->setText(numero);
    historico.Edit_Numero_Sol_Final->setText(numero);
    historico.SpeedButton2Click();
    historico.Button1Click();
    // The report is previewed when the form found requests; otherwise the button ends without
    // showing anything.
    if (!historico.Q_Solicitacao.IsEmpty())
        historico.Imprime_Relatorio(historico.B_Visualiza);
}

// Opens the supplier's registration for viewing. The entity search form is driven without being
// displayed, to find the supplier's entity, and the detail form is prepared the same way because
// the supplier form reads from it.
void TF_Aprovar_Compra_Detalhes_Novo::b_fornecedorClick()
{
    if (!Q_Ordem_Compra.Active() || Q_Ordem_Compra.IsEmpty())
        return;
    TF_Entidade2 lista(this);
    // Called directly, before the search fields are set, because this form is not displayed by the
    // method.
    lista.FormShow();
    // Both positions depend on the order of the entries in the search form's two combos; a change
    // of that order has to be followed here.
    lista.ComboBox1->setCurrentIndex(19);
    lista.ComboBox2->setCurrentIndex(3);
    lista.Word_Search->setText(campo(Q_Ordem_Compra, "ID_ENTIDADE").AsString());
    lista.B_PesquisaClick();
    // No entity found: the method ends quietly, before the shared detail pointer is touched.
    if (lista.qryEntidades.IsEmpty())
        return;
    // The role form reads its entity from the open detail, which this one
    // is until it goes; the one open before comes back then.
    struct DetalheAberto {
        // Takes the pointer's value before it is replaced below. Being declared ahead of detalhe
        // and fornecedor, this object is destroyed after them, so the old pointer returns on every
        // way out, an exception included.
        TF_Entidade2_Detalhe* anterior = F_Entidade2_Detalhe;
        ~DetalheAberto() { F_Entidade2_Detalhe = anterior; }
    } devolve;
    TF_Entidade2_Detalhe detalhe(this);
    // Has to be set before the supplier form is created and opened, as that form gets its entity
    // through this pointer.
    F_Entidade2_Detalhe = &detalhe;
    detalhe.PreparaDetalhe(campo(lista.qryEntidades, "ID_ENTIDADE").AsInteger(), false);
    TF_Entidade2_Fornecedor fornecedor(this);
    fornecedor.AbreSomenteConsulta();
    // Enabled after the form has been put in view-only state, so that the user still has the
    // button to leave it.
    fornecedor.B_Sair->setEnabled(true);
    (void)ShowModal(fornecedor);
}

// Sorting reopens the order list, and with it the colours are read again.
void TF_Aprovar_Compra_Detalhes_Novo::DBGrid1TitleClick(TGridViewColumn& Column) { ordenaPor(Q_Ordem_Compra, Column); }

// The sorted text stays in the query while the scroll handler changes just its parameters, so the
// items of the next order come sorted in the same way.
void TF_Aprovar_Compra_Detalhes_Novo::DBGrid2TitleClick(TGridViewColumn& Column) { ordenaPor(Q_Item_Compra, Column); }

// Sorts the requests of the current item by the clicked column; the new order also holds for the
// items visited next.
void TF_Aprovar_Compra_Detalhes_Novo::DBGrid3TitleClick(TGridViewColumn& Column)
{
    const QString texto = TextoCliqueTitulo(Q_Solicitacao.SQL.Text(), Column.BoundFieldName(), true);
    Q_Solicitacao.Reopen([&] { Q_Solicitacao.SQL.SetText(texto); });
}

namespace {

// The screen behind the payables approval's door: made there and given
// the orders of a note.
class TelaAprovacaoCompra final : public TF_Aprovar_Compra_Detalhes_Novo, public AprovacaoCompra {
public:
    // Lets the caller handle the screen as a plain dialog, without knowing its class.
    QDialog& Form() override { return *this; }
    // Hands over the order query itself, so what the caller opens in it is what the grid shows and
    // the handlers above follow.
    TQuery& OrdensCompra() override { return Q_Ordem_Compra; }
    // Must be called before FormShow, which reads the flag to decide whether to load the pending
    // list.
    void SetAprovacaoTitulo(bool aprovacao) override { aprovacao_titulo = aprovacao; }
};

// Gives the payables side a way to create this screen through an interface. Each call makes a new
// screen and the caller owns it.
class PortaAprovarCompraTela final : public PortaAprovarCompra {
public:
    [[nodiscard]] std::unique_ptr<AprovacaoCompra> Cria() const override
    {
        return std::make_unique<TelaAprovacaoCompra>();
    }
};

// One object for the whole run of the program; it holds no data of its own, so the screens it
// creates are independent of each other.
const PortaAprovarCompraTela kPortaAprovarCompra;

// The pending list of the session's company, or with a note's key the
// orders it delivered, as the payables approval shows them.
std::unique_ptr<QDialog> telaDemonstracao(const QString& nota)
{
    auto tela = std::make_unique<TelaAprovacaoCompra>();
    // No key given: FormShow does all the loading, in pending mode.
    if (nota.isEmpty()) {
        tela->FormShow();
        return tela;
    }
    bool numero = false;
    // A text that is not a number leaves the flag false. The company lookup below is then skipped,
    // so the text never reaches the database.
    const double sequencial = nota.toDouble(&numero);
    const QVariant empresa =
        numero ? PegaValorCampo(QStringLiteral("ZELVA_MAT.NOTA_ENTRADA"), QStringLiteral("CODIGO_EMPRESA"),
                                QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QString(), nota)
               : QVariant();
    // Catches both cases at once, a key that is not a number and a number that belongs to no note,
    // since each leaves the company null.
    if (empresa.isNull())
        throw Exception(QStringLiteral("TF_Aprovar_Compra_Detalhes_Novo abre as ordens de uma nota de entrada: ") + nota
                        + QStringLiteral(" não é o sequencial de uma nota."));
    TStrings sql;
    sql.SetText(SqlOrdemCompraNota());
    // The orders are put into the screen here, for the note's company and key. A false result
    // means that there is no order to show, and the unfinished screen is released by its
    // unique_ptr as the exception leaves.
    if (!PreparaOrdensCompraAprovacao(*tela, sql, empresa.toInt(), sequencial))
        throw Exception(QStringLiteral("A nota ") + nota + QStringLiteral(" não entregou ordem de compra assinada."));
    // Shown after the preparation, because FormShow loads the pending list over the note's orders
    // unless aprovacao_titulo is already set.
    tela->FormShow();
    return tela;
}

}  // namespace

}  // namespace zelva

// Registers the screen with an optional record: the text given is passed on as the note's key, and
// an empty one opens the pending orders.
ZELVA_SCREEN(
    TF_Aprovar_Compra_Detalhes_Novo,
    {.caption = "Aprovação de Compra",
     .openedBy = "Ordem Compra da aprovação financeira (TF_AprovacaoTituloPagar)",
     .record = "o sequencial de uma nota de entrada, cujas ordens entregues mostra (sem ele: as ordens pendentes;"
               " a nota 510 da demonstração entregou quatro)"},
    [](const QString& nota) { return zelva::telaDemonstracao(nota); })
