/*
 * Runs the trip monitoring of one loading list at the service that the company's layout letter
 * picks: PathFind, Trafegus, Ravex or ApisulLog. The form is built from a static declaration, and
 * FormShow must run once the company and list numbers are set, since it loads the layout and API
 * id the operations use. A main button resets the shared state, checks database rights and runs
 * its operation under a common failure handler. The operation checks the settings (ApisulLog's
 * main ones skip this), authenticates and runs named steps from a table; vErro stops the steps
 * that follow a failure.
 */
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"

#include <memory>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>

#include "integrations/settings/IntegracaoLog.h"
#include "integrations/trip/LogGerenciador.h"
#include "integrations/trip/RestRegras.h"
#include "integrations/trip/ValidacaoRegras.h"
#include "platform/core/Errors.h"
#include "platform/database/ConstraintWording.h"
#include "platform/database/SessionRights.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The form that other code can reach. Whoever creates a form may store it here; the destructor
// takes it out again.
TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens = nullptr;

// exibirLog writes any colour other than black in bold, so a line in one of these three stands out
// by its weight too. Red is the colour of the failures logged below.
const QColor TF_IntegracaoMonitoramentoViagens::kVermelho = QColor(255, 0, 0);
const QColor TF_IntegracaoMonitoramentoViagens::kVerde = QColor(0, 128, 0);
const QColor TF_IntegracaoMonitoramentoViagens::kAzul = QColor(0, 0, 255);

namespace {

using forms::Event;
using forms::Kind;

// The services by the company's layout: the settings column of their API
// and the name the caption and the messages give them.
struct Servico {
    // The letter is compared exactly, case included, with the trimmed LAYOUT_INTEGRACAO of the
    // company.
    const char* layout;
    // FormShow reads this column from Q_Parametros by its name, so it must be among the columns
    // that query selects.
    const char* campo;
    const char* nome;
};
// The letters are distinct, so at most one row matches a company. A new service needs its row
// here, its column in Q_Parametros and its own branch in the operations, which compare the same
// letters.
constexpr Servico kServicos[] = {{"P", "ID_API_CARGA_PATHFIND", "PathFind"},
                                 {"T", "ID_API_CARGA_TRAFEGUS", "Trafegus"},
                                 {"X", "ID_API_RAVEX", "Ravex"},
                                 {"A", "ID_API_APISUL", "ApisulLog"}};

// The invoiced trip of a list that is not a transhipment and none of whose
// orders' outgoing notes came back: its totals from those notes, the
// company's Ravex accounts, the vehicle's and its owner's Ravex ids.
constexpr const char* kViagemFaturadaRavex =
    "SELECT R.SEQUENCIAL_ROMANEIO IDENTIFICADOR, R.DATA_SAIDA ESTIMATIVAINICIO, R.DATA_SAIDA + 1 ESTIMATIVAFIM,\n"
    "       0 TEMPERATURAMINIMA, 0 TEMPERATURAMAXIMA, 'DIS' TIPO,\n"
    "       (SELECT NVL(SUM(N.PESO_BRUTO), 0) FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PESOBRUTOTOTAL,\n"
    "       (SELECT NVL(SUM(N.PESO_LIQUIDO), 0) FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PESOLIQUIDOTOTAL,\n"
    "       (SELECT NVL(SUM(N.VALOR_TOTAL), 0) FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) VALOR,\n"
    "       (SELECT NVL(SUM(N.QUANTIDADE_VOLUMES), 0) FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) QUANTIDADECAIXAS,\n"
    "       NVL(R.KM_FINAL, 0) KMESTIMADO, 0 POSSUEMORDEMESPECIAL, 0 DIVISAOEMPRESARIAL, 0 ORIGEMID, 0 DESTINOID,\n"
    "       0 TABELAFRETEID, 0 MOTORISTAID, 0 VIAGEMPLANEJADAID, 0 PROJETOID,\n"
    "       PA.ID_EMBARCADOR_RAVEX, PA.ID_EMPRESA_RAVEX UNIDADEID,\n"
    "       PR.ID_INTEGRACAO_RAVEX COOPERATIVAID, PR.ID_INTEGRACAO_RAVEX TRANSPORTADORAID,\n"
    "       E.ID_INTEGRACAO_RAVEX VEICULOID, NVL(R.ID_VIAGEM_MONITORAMENTO, 0) ID_MONITORAMENTO\n"
    "  FROM ZELVA_VEN.ROMANEIO R\n"
    "  LEFT JOIN ZELVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "  LEFT JOIN ZELVA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
    "   AND NOT EXISTS (SELECT 1\n"
    "                     FROM ZELVA_VEN.PEDIDO P\n"
    "                     JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                     JOIN ZELVA_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)";

// One delivery per order of a list not cancelled, the order loaded last
// first: where it goes (the order's delivery place, else its shipping
// client's, or its client's, address), what its notes weigh, the client's
// type and Ravex id.
constexpr const char* kEntregasRavex =
    "SELECT ROW_NUMBER() OVER (ORDER BY P.ORDEM_CARREGAMENTO DESC, P.SEQUENCIAL_PEDIDO) SEQUENCIA,\n"
    "       1 QUANTIDADEESTIMADANOTASFISCAIS,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE L.LATITUDE END LATITUDE,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE L.LONGITUDE END LONGITUDE,\n"
    "       (SELECT NVL(SUM(N.PESO_BRUTO), 0) FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "         WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_BRUTO,\n"
    "       (SELECT NVL(SUM(N.PESO_LIQUIDO), 0) FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "         WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_LIQUIDO,\n"
    "       0 CUBAGEM, TC.DESCRICAO TIPOCLIENTE,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE || '/' || C.UF\n"
    "            ELSE L.CIDADE || '/' || L.UF END CIDADE,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE L.BAIRRO END BAIRRO,\n"
    "       C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID, P.SEQUENCIAL_PEDIDO, P.ID_ENTREGA_MONITORAMENTO\n"
    "  FROM ZELVA_VEN.PEDIDO P\n"
    "  JOIN ZELVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
    "  LEFT JOIN ZELVA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "  LEFT JOIN ZELVA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND NVL(R.SITUACAO, ' ') <> 'C'\n"
    " ORDER BY P.ORDEM_CARREGAMENTO DESC, P.SEQUENCIAL_PEDIDO";

// One row per authorised NF-e of a list not cancelled, its outgoing notes
// summed, with the authorised CT-e that carries it, the trip's and its
// order's delivery's Ravex ids and its own.
constexpr const char* kNotasFiscaisRavex =
    "SELECT 1 SEQUENCIA, 'E' TIPOOCORRENCIA, NF.NUMERO_DOCUMENTO NUMERO, NF.SERIE,\n"
    "       SUM(NVL(N.PESO_BRUTO, 0)) PESOBRUTO, SUM(NVL(N.PESO_LIQUIDO, 0)) PESOLIQUIDO,\n"
    "       SUM(NVL(N.VALOR_TOTAL, 0)) VALOR, SUM(NVL(N.QUANTIDADE_VOLUMES, 0)) QUANTIDADECAIXAS,\n"
    "       CT.NUMERO_DOCUMENTO NUMEROCTE, CT.DATA_EMISSAO DATAEMISSAOCTE, NVL(CT.VALOR_TOTAL_CARGA, 0) VALORCTE,\n"
    "       PA.ID_EMBARCADOR_RAVEX REMETENDEID, SUM(NVL(N.QUANTIDADE_VOLUMES, 0)) QUANTIDADEESTIMADAITENS,\n"
    "       R.ID_VIAGEM_MONITORAMENTO, MIN(N.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_NOTA_SAIDA,\n"
    "       P.ID_ENTREGA_MONITORAMENTO NUMEROPEDIDO, NF.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA,\n"
    "       NF.ID_NOTA_FISCAL\n"
    "  FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN ZELVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN ZELVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN ZELVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
    "  LEFT JOIN ZELVA_FIS.CTE CT ON CT.ID_CTE = V.ID_CTE AND CT.SITUACAO = 'A'\n"
    " WHERE N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND NF.SITUACAO = 'A'\n"
    "   AND NVL(R.SITUACAO, ' ') <> 'C'\n"
    " GROUP BY NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, CT.NUMERO_DOCUMENTO, CT.DATA_EMISSAO,\n"
    "          CT.VALOR_TOTAL_CARGA, PA.ID_EMBARCADOR_RAVEX, R.ID_VIAGEM_MONITORAMENTO, P.ID_ENTREGA_MONITORAMENTO,\n"
    "          NF.ID_INTEGRACAO_MONITORAMENTO\n"
    " ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL";

// The items of an NF-e of the list: a weight in "KG" is the quantity,
// another unit's the quantity times the product's gross weight; with the
// note's Ravex id as it stands when the items are read.
constexpr const char* kItensNotasFiscaisRavex =
    "SELECT ROW_NUMBER() OVER (ORDER BY I.ID_NOTA_FISCAL, I.NUMERO_ITEM, I.ID_ITEM_NOTA) SEQUENCIA,\n"
    "       ROW_NUMBER() OVER (ORDER BY I.ID_NOTA_FISCAL, I.NUMERO_ITEM, I.ID_ITEM_NOTA) PRIORIDADE,\n"
    "       I.CODIGO_PRODUTO REFERENCIAITEM, I.DESCRICAO DESCRICAOITEM, I.UNIDADE_MEDIDA UNIDADE,\n"
    "       I.VALOR_UNITARIO VALORUNITARIO, I.QUANTIDADE_VOLUMES QUANTIDADE,\n"
    "       CASE WHEN UPPER(TRIM(I.UNIDADE_MEDIDA)) = 'KG' THEN I.QUANTIDADE\n"
    "            ELSE I.QUANTIDADE * NVL(PR.PESO_BRUTO, 0) END PESOBRUTO,\n"
    "       CASE WHEN UPPER(TRIM(I.UNIDADE_MEDIDA)) = 'KG' THEN I.QUANTIDADE\n"
    "            ELSE I.QUANTIDADE * NVL(PR.PESO_BRUTO, 0) END PESOLIQUIDO,\n"
    "       I.ID_ITEM_NOTA, I.ID_INTEGRACAO_MONITORAMENTO, I.ID_NOTA_FISCAL, PR.ID_INTEGRACAO_RAVEX PRODUTOID,\n"
    "       NF.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA\n"
    "  FROM ZELVA_NFE.ITEM_NOTA I\n"
    "  JOIN ZELVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
    "  LEFT JOIN ZELVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal\n"
    "   AND EXISTS (SELECT 1\n"
    "                 FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "                 JOIN ZELVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "                WHERE N.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
    "                  AND N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "                  AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0))\n"
    " ORDER BY I.ID_NOTA_FISCAL, I.NUMERO_ITEM, I.ID_ITEM_NOTA";

// The order to register: its shipping client (else its client) at the
// order's delivery place when it has one; the state, the city and their
// Ravex ids those of the delivery place when it has a state of its own.
constexpr const char* kPedidoRavex =
    "SELECT P.SEQUENCIAL_PEDIDO, P.DATA_ENTREGA, P.DATA_EMISSAO, P.VALOR_TOTAL VALOR, P.OBSERVACAO,\n"
    "       C.CODIGO_CLIENTE, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL,\n"
    "       SUBSTR(ZELVA.SO_NUMERO(EN.FONE), 1, 20) TELEFONE, C.E_MAIL, C.CONTATO,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL\n"
    "            THEN C.ENDERECO || NVL2(C.NUMERO, ', ' || C.NUMERO, NULL)\n"
    "            ELSE L.ENDERECO || NVL2(L.NUMERO, ', ' || L.NUMERO, NULL) END ENDERECO,\n"
    "       NVL(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE L.BAIRRO END, ' ') BAIRRO,\n"
    "       SUBSTR(ZELVA.SO_NUMERO(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE L.CEP END),\n"
    "              1, 10) CEP,\n"
    "       NVL(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE L.LONGITUDE END, '0') LONGITUDE,\n"
    "       NVL(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE L.LATITUDE END, '0') LATITUDE,\n"
    "       CASE WHEN L.UF IS NULL THEN C.UF ELSE L.UF END UF,\n"
    "       CASE WHEN L.UF IS NULL THEN C.CIDADE ELSE L.CIDADE END CIDADE,\n"
    "       CASE WHEN L.UF IS NULL THEN 'cliente' ELSE 'localEntrega' END IDENTIFICAUF,\n"
    "       CASE WHEN L.UF IS NULL THEN C.ID_CIDADE_RAVEX ELSE L.ID_CIDADE_RAVEX END ID_CIDADE_RAVEX,\n"
    "       CASE WHEN L.UF IS NULL THEN C.ID_UF_RAVEX ELSE L.ID_UF_RAVEX END ID_UF_RAVEX,\n"
    "       P.SEQUENCIAL_LOCAL_ENTREGA, TC.ID_INTEGRACAO_RAVEX GRUPOREFERENCIAID,\n"
    "       C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID, P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,\n"
    "       TC.DESCRICAO DESCRICAO_TIPO_CLIENTE\n"
    "  FROM ZELVA_VEN.PEDIDO P\n"
    "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  LEFT JOIN ZELVA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "  LEFT JOIN ZELVA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND (P.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)";

// The order's weight by product (the lowest code first), two decimals and
// a point: a shipped item's weighed quantity (its quantity when it has
// none) unless it shipped by gross weight; otherwise an item counted in
// units weighs its stock's average (else the product's net weight) each,
// any other its quantity.
constexpr const char* kPesoRavex =
    "SELECT PR.CODIGO_PRODUTO,\n"
    "       TO_CHAR(ROUND(SUM(CASE WHEN NVL(I.EXPEDIDO, 0) = 1 AND NVL(LOWER(I.MODO_EMBARQUE), ' ') <> 'b'\n"
    "                              THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) = 0 THEN I.QUANTIDADE\n"
    "                                        ELSE I.QUANTIDADE_PESO END\n"
    "                              WHEN LOWER(U.TIPO_UNIDADE) = 'u'\n"
    "                              THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)\n"
    "                              ELSE I.QUANTIDADE END), 2), 'FM999999999990.00') PESO_BRUTO\n"
    "  FROM ZELVA_VEN.ITEM_PEDIDO I\n"
    "  JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELVA_MAT.UNIDADE_MEDIDA U ON U.UNIDADE = PR.UNIDADE_MEDIDA\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND (P.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
    " GROUP BY PR.CODIGO_PRODUTO\n"
    " ORDER BY PR.CODIGO_PRODUTO";

// A vehicle's kind with its owner's document and Ravex id, its capacities
// and the heaviest tare of the kind's vehicles.
constexpr const char* kTipoVeiculoRavex =
    "SELECT PR.CNPJ_CPF, PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID,\n"
    "       TF.ID_INTEGRACAO_RAVEX, E.NUMERO_PATRIMONIO FROTA, E.NUMERO_PLACA, TF.CAPACIDADE_M3 PESO,\n"
    "       TF.CAPACIDADE_KG CUBAGEM,\n"
    "       (SELECT MAX(O.TARA_KG) FROM ZELVA_FRO.V_EQUIPAMENTO O WHERE O.ID_TIPO_FROTA = E.ID_TIPO_FROTA) TARA,\n"
    "       TF.CODIGO_TIPO, PR.DESCRICAO NOME, PR.CODIGO_PROPRIETARIO\n"
    "  FROM ZELVA_FRO.V_EQUIPAMENTO E\n"
    "  JOIN ZELVA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
    "  LEFT JOIN ZELVA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO\n"
    " WHERE E.CODIGO_EQUIPAMENTO = :codigo_equipamento";

// The vehicle with its kind's capacities, its axles (2 for the wheel types
// 02 and 05, else 3), its owner and their Ravex ids.
constexpr const char* kVeiculoRavex =
    "SELECT PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID,\n"
    "       E.NUMERO_PATRIMONIO FROTA, E.NUMERO_PLACA PLACA, E.CAPACIDADE_M3 PESO, E.CAPACIDADE_KG CUBAGEM,\n"
    "       E.TARA_KG TARA, CASE WHEN E.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END TIPO_RODADO,\n"
    "       PR.ID_INTEGRACAO_RAVEX, E.CODIGO_PROPRIETARIO, PR.CNPJ_CPF, E.CODIGO_EQUIPAMENTO,\n"
    "       E.ID_INTEGRACAO_RAVEX EQUIPAMENTOID\n"
    "  FROM ZELVA_FRO.V_EQUIPAMENTO E\n"
    "  LEFT JOIN ZELVA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
    "  LEFT JOIN ZELVA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO\n"
    " WHERE E.CODIGO_EQUIPAMENTO = :codigo_equipamento";

// The delivery places of a list's orders: the order's shipping client (else
// its client), at the order's delivery place when it has one, else at the
// client's address; places abroad ("EX") are left out. The destination is
// the first of them, so one query serves both.
constexpr const char* kLocaisTrafegus =
    "SELECT DISTINCT C.CODIGO_CLIENTE, P.ORDEM_CARREGAMENTO,\n"
    "       SUBSTR(REPLACE(REPLACE(REPLACE(NVL(C.NOME_FANTAZIA, C.NOME), 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O'), 1, 30) "
    "NOME_FANTASIA,\n"
    "       REPLACE(REPLACE(REPLACE(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO ELSE L.ENDERECO "
    "END, 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O') ENDERECO,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.NUMERO ELSE L.NUMERO END NUMERO,\n"
    "       SUBSTR(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE L.CIDADE END, 1, 30) MUNICIPIO,\n"
    "       SUBSTR(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE L.BAIRRO END, 1, 30) BAIRRO,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE L.UF END ESTADO,\n"
    "       REPLACE(REPLACE(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE L.CEP END, '-', ''), '.', "
    "'') CEP,\n"
    "       SUBSTR(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE L.LATITUDE END, 1, 10) "
    "LATITUDE,\n"
    "       SUBSTR(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE L.LONGITUDE END, 1, 10) "
    "LONGITUDE,\n"
    "       SUBSTR(REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,\n"
    "       CI.CODIGO_MUNICIPIO_IBGE\n"
    "  FROM ZELVA_VEN.PEDIDO P\n"
    "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
    "  LEFT JOIN ZELVA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "  LEFT JOIN ZELVA_FIN.CIDADE CI\n"
    "    ON CI.ID_CIDADE = CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CODIGO_CIDADE ELSE L.CODIGO_CIDADE "
    "END\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "   AND (P.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND NVL(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE L.UF END, ' ') <> 'EX'\n"
    " ORDER BY P.ORDEM_CARREGAMENTO, C.CODIGO_CLIENTE";

// The list's plates, each a row (the tractor's, then the trailers'), with
// the tractor's fleet type and tracker and the carrier's CNPJ; blanks and
// hyphens out of the plate, and a plate not given no row.
constexpr const char* kVeiculosApisul =
    "SELECT V.TIPO, V.PLACA, TF.DESCRICAO TIPOFROTA, T.CGC TRANSPORTADORA_CNPJ, E.RASTREADOR, E.ID_FABRICANTE,\n"
    "       E.ID_TIPO_COMUNICACAO\n"
    "  FROM (SELECT 1 ORDEM, 'PLACA_VEICULO' TIPO, REPLACE(REPLACE(R.PLACA_VEICULO, ' ', ''), '-', '') PLACA,\n"
    "               R.CODIGO_EMPRESA, R.SEQUENCIAL_ROMANEIO, R.CODIGO_VEICULO, R.SEQUENCIAL_TRANSPORTADORA\n"
    "          FROM ZELVA_VEN.ROMANEIO R\n"
    "        UNION ALL\n"
    "        SELECT 2, 'PLACA_CARRETA', REPLACE(REPLACE(R.PLACA_CARRETA, ' ', ''), '-', ''),\n"
    "               R.CODIGO_EMPRESA, R.SEQUENCIAL_ROMANEIO, R.CODIGO_VEICULO, R.SEQUENCIAL_TRANSPORTADORA\n"
    "          FROM ZELVA_VEN.ROMANEIO R\n"
    "        UNION ALL\n"
    "        SELECT 3, 'PLACA_CARRETA2', REPLACE(REPLACE(R.PLACA_CARRETA2, ' ', ''), '-', ''),\n"
    "               R.CODIGO_EMPRESA, R.SEQUENCIAL_ROMANEIO, R.CODIGO_VEICULO, R.SEQUENCIAL_TRANSPORTADORA\n"
    "          FROM ZELVA_VEN.ROMANEIO R) V\n"
    "  LEFT JOIN ZELVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO\n"
    "  LEFT JOIN ZELVA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
    "  LEFT JOIN ZELVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = V.SEQUENCIAL_TRANSPORTADORA\n"
    " WHERE V.CODIGO_EMPRESA = :codigo_empresa\n"
    "   AND V.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "   AND V.PLACA IS NOT NULL\n"
    " ORDER BY V.ORDEM";

// The route's points: the company first (it has no loading order), then
// each delivery place of the list's orders by descending loading order.
// The place is the order's delivery place, else its shipping client's (or
// its client's) address; places abroad ("EX") are left out. Names and
// streets lose their cedillas and tildes, the street is cut so that it,
// "," and the number keep to 50 characters, and the value is what the
// place's orders were invoiced.
constexpr const char* kLocaisApisul =
    "SELECT CODIGO_CLIENTE, NOME_FANTASIA, ENDERECO, NUMERO, MUNICIPIO, BAIRRO, ESTADO, CEP, VALOR, PROJETO,\n"
    "       TIPO_CARGA, ORDEM_CARREGAMENTO\n"
    "  FROM (SELECT E.CODIGO_EMPRESA CODIGO_CLIENTE, E.RAZAO_SOCIAL NOME_FANTASIA, E.ENDERECO, E.NUMERO,\n"
    "               E.CIDADE MUNICIPIO, E.BAIRRO, E.UF ESTADO, E.CEP, NULL VALOR, 'DEMAIS PERCURSOS' PROJETO,\n"
    "               'DIVERSOS' TIPO_CARGA, NULL ORDEM_CARREGAMENTO\n"
    "          FROM ZELVA_VEN.ROMANEIO R\n"
    "          JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "         WHERE R.CODIGO_EMPRESA = :codigo_empresa\n"
    "           AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "        UNION ALL\n"
    "        SELECT L.CODIGO_CLIENTE, L.NOME, SUBSTR(L.RUA, 1, 50 - LENGTH(',' || L.NUMERO)) || ',' || L.NUMERO,\n"
    "               L.NUMERO, L.MUNICIPIO, L.BAIRRO, L.ESTADO, L.CEP, SUM(L.VALOR_TOTAL), 'DEMAIS PERCURSOS',\n"
    "               'DIVERSOS', L.ORDEM_CARREGAMENTO\n"
    "          FROM (SELECT C.CODIGO_CLIENTE, P.ORDEM_CARREGAMENTO, N.VALOR_TOTAL,\n"
    "                SUBSTR(REPLACE(REPLACE(REPLACE(C.RAZAO_SOCIAL, 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O'), 1, 60) NOME,\n"
    "                REPLACE(REPLACE(REPLACE(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO\n"
    "                                             ELSE LE.ENDERECO END, 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O') RUA,\n"
    "                CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.NUMERO ELSE LE.NUMERO END NUMERO,\n"
    "                SUBSTR(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE LE.CIDADE END,\n"
    "                       1, 30) MUNICIPIO,\n"
    "                SUBSTR(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END,\n"
    "                       1, 30) BAIRRO,\n"
    "                CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE LE.UF END ESTADO,\n"
    "                ZELVA.SO_NUMERO(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE LE.CEP END)\n"
    "                    CEP\n"
    "                  FROM ZELVA_VEN.PEDIDO P\n"
    "                  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
    "                  LEFT JOIN ZELVA_FIN.LOCAL_ENTREGA LE\n"
    "                    ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "                  LEFT JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "                   AND P.CODIGO_EMPRESA = :codigo_empresa) L\n"
    "         WHERE NVL(L.ESTADO, ' ') <> 'EX'\n"
    "         GROUP BY L.CODIGO_CLIENTE, L.NOME, L.RUA, L.NUMERO, L.MUNICIPIO, L.BAIRRO, L.ESTADO, L.CEP,\n"
    "                  L.ORDEM_CARREGAMENTO)\n"
    " ORDER BY ORDEM_CARREGAMENTO DESC";

// clang-format off
const forms::FormDeclaration kMonitoramentoViagens{
    .name = "F_IntegracaoMonitoramentoViagens",
    .caption = "Integração Monioramento de Viagem",
    .datasets = {
        {.name = "Q_Parametros",
         .sql = "SELECT P.LAYOUT_INTEGRACAO, P.ID_API_CARGA_PATHFIND, P.ID_API_CARGA_TRAFEGUS, P.CODIGO_PGR_PADRAO,\n"
                "       P.ID_API_RAVEX, P.ID_EMPRESA_RAVEX, P.ID_EMBARCADOR_RAVEX, P.ID_API_APISUL,\n"
                "       P.CNPJ_EMBARCADOR_APISULLOG\n"
                "  FROM ZELVA_VEN.PARAMETROS P\n"
                " WHERE P.CODIGO_EMPRESA = :codigo_empresa",
         .params = "codigo_empresa"},
        {.name = "Q_Romaneio",
         .sql = "SELECT NVL(R.ID_VIAGEM_TRAFEGUS, 0) ID_VIAGEM_TRAFEGUS,\n"
                "       NVL(P.ROTA_MONITORAMENTO_ID, '0') ROTA_MONITORAMENTO_ID,\n"
                "       LPAD(P.SEQUENCIAL_PEDIDO, 15, '0') SEQUENCIAL_PEDIDO,\n"
                "       NVL(R.STATUS_MONITORAMENTO, 0) STATUS_MONITORAMENTO,\n"
                "       R.SEQUENCIAL_ROMANEIO,\n"
                "       CASE WHEN P.ROTA_MONITORAMENTO_ID IS NULL THEN 1 ELSE 0 END ROTA_MONITORAMENTO_PENDENTE,\n"
                "       R.CODIGO_VEICULO, R.CODIGO_MOTORISTA,\n"
                "       REPLACE(NVL(E.NUMERO_PLACA, R.PLACA_VEICULO), ' ', '') PLACA_VEICULO,\n"
                "       DECODE(E.TIPO_RODADO, '00', '1', '03', '2', '01', '3', '04', '5', '05', '6', '02', '7', NULL) TIPO_RODADO,\n"
                "       EM.CNPJ_CPF CPF_CNPJ_MOTORISTA, F.NOME, F.ID_ENTIDADE ID_ENTIDADE_MOTORISTA,\n"
                "       F.ID_MOTORISTA_TRAFEGUS, R.POLYLINE_ROTEIRIZADOR\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                "  JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
                "  LEFT JOIN ZELVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
                "  LEFT JOIN ZELVA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = F.ID_ENTIDADE\n"
                "  LEFT JOIN ZELVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
                " WHERE R.CODIGO_EMPRESA = :codigo_empresa\n"
                "   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO",
         .params = "codigo_empresa;sequencial_romaneio"},
        {.name = "Q_ValidaStatusRomaneio",
         .sql = "SELECT NVL(R.STATUS_MONITORAMENTO, 0) STATUS_MONITORAMENTO,\n"
                "       NVL(R.ID_VIAGEM_TRAFEGUS, 0) ID_VIAGEM_TRAFEGUS,\n"
                "       SUBSTR(R.ID_INTEGRACAO_APISUL, 1, INSTR(R.ID_INTEGRACAO_APISUL, '/') - 1) NUMERO_SMP,\n"
                "       SUBSTR(R.ID_INTEGRACAO_APISUL, INSTR(R.ID_INTEGRACAO_APISUL, '/') + 1) ANO_SMP\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                " WHERE R.CODIGO_EMPRESA = :codigo_empresa\n"
                "   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
         .params = "codigo_empresa;sequencial_romaneio"},
        {.name = "Q_ValidaRotaIdRomaneio",
         .sql = "SELECT P.SEQUENCIAL_PEDIDO\n"
                "  FROM ZELVA_VEN.PEDIDO P\n"
                " WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                "   AND P.ROTA_MONITORAMENTO_ID IS NULL\n"
                " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO",
         .params = "sequencial_romaneio"},
        {.name = "Q_ValidaRotaMonitoramentoPOI",
         .sql = "SELECT DISTINCT P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI\n"
                "  FROM ZELVA_VEN.PEDIDO P\n"
                " WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                "   AND P.ROTA_MONITORAMENTO_POI IS NOT NULL",
         .params = "sequencial_romaneio"},
        {.name = "Q_BuscaAjudanteRomaneio",
         .sql = "SELECT T.RAZAO_SOCIAL TRANSPORTADORA, FM.NOME MOTORISTA_NOME,\n"
                "       A1.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR, E1.CNPJ_CPF CPF_CNPJ_ENTREGADOR, A1.NOME ENTREGADOR_NOME,\n"
                "       A2.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR2, E2.CNPJ_CPF CPF_CNPJ_ENTREGADOR2, A2.NOME ENTREGADOR2_NOME,\n"
                "       EQ.DESCRICAO VEICULO,\n"
                "       CASE WHEN R.CODIGO_ENTREGADOR IS NULL AND R.CODIGO_ENTREGADOR2 IS NULL THEN 0 ELSE 1 END POSSUI_ENTREGADOR\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                "  LEFT JOIN ZELVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
                "  LEFT JOIN ZELVA_RH.FUNCIONARIO FM ON FM.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
                "  LEFT JOIN ZELVA_RH.FUNCIONARIO A1 ON A1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR\n"
                "  LEFT JOIN ZELVA_VEN.ENTIDADE E1 ON E1.ID_ENTIDADE = A1.ID_ENTIDADE\n"
                "  LEFT JOIN ZELVA_RH.FUNCIONARIO A2 ON A2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2\n"
                "  LEFT JOIN ZELVA_VEN.ENTIDADE E2 ON E2.ID_ENTIDADE = A2.ID_ENTIDADE\n"
                "  LEFT JOIN ZELVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
                " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                "   AND R.CODIGO_EMPRESA = :codigo_empresa",
         .params = "sequencial_romaneio;codigo_empresa"},
        {.name = "Q_ParametrosIntegracao",
         .sql = "SELECT A.ID_INTEGRACAO_API, A.NOME INTEGRACAO, TRIM(A.DOMINIO) OPERADOR, TRIM(A.USUARIO) USUARIO,\n"
                "       TRIM(A.SENHA) SENHA, TRIM(A.TOKEN) TOKEN, UPPER(R.NOME_RECURSO) NOME_RECURSO,\n"
                "       A.URL || R.STORED_PROCEDURE RECURSO, R.ID_INTEGRACAO_RECURSO,\n"
                "       TO_DATE(R.PONTEIRO_INTEGRACAO, 'DD/MM/YYYY HH24:MI:SS') DATAINICIAL, TRUNC(SYSDATE) + 1 DATAFINAL\n"
                "  FROM ZELVA_MAT.INTEGRACAO_API A, ZELVA_MAT.INTEGRACAO_RECURSO R\n"
                " WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API\n"
                "   AND A.ID_INTEGRACAO_API = :id_integracao_api\n"
                "   AND UPPER(R.NOME_RECURSO) = UPPER(:nome_recurso)",
         .params = "id_integracao_api;nome_recurso"},
        {.name = "Q_ValidaToken",
         .sql = "SELECT A.NOME INTEGRACAO, UPPER(R.NOME_RECURSO) NOME_RECURSO, TRIM(A.TOKEN) TOKEN,\n"
                "       R.PONTEIRO_INTEGRACAO,\n"
                "       TO_CHAR(TO_DATE(R.PONTEIRO_INTEGRACAO, 'DD/MM/YYYY HH24:MI:SS') + 120 / 1440, 'DD/MM/YYYY HH24:MI:SS') VALIDADE_TOKEN,\n"
                "       R.FREQUENCIA\n"
                "  FROM ZELVA_MAT.INTEGRACAO_API A, ZELVA_MAT.INTEGRACAO_RECURSO R\n"
                " WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API\n"
                "   AND A.ID_INTEGRACAO_API = :id_integracao_api\n"
                "   AND UPPER(R.NOME_RECURSO) = UPPER(:nome_recurso)",
         .params = "id_integracao_api;nome_recurso"},
        {.name = "Q_ViagemFaturada", .sql = kViagemFaturadaRavex, .params = "sequencial_romaneio;codigo_empresa"},
        {.name = "Q_Entregas", .sql = kEntregasRavex, .params = "sequencial_romaneio;codigo_empresa"},
        {.name = "Q_NotasFiscais", .sql = kNotasFiscaisRavex, .params = "sequencial_romaneio;codigo_empresa"},
        {.name = "Q_ItensNotasFiscais", .sql = kItensNotasFiscaisRavex,
         .params = "id_nota_fiscal;sequencial_romaneio;codigo_empresa"},
        {.name = "Q_Pedido", .sql = kPedidoRavex, .params = "sequencial_pedido;codigo_empresa"},
        {.name = "Q_ValidaClienteRavex",
         .sql = "SELECT C.CODIGO_CLIENTE, C.SEQUENCIAL_TIPO_CLIENTE, C.ID_INTEGRACAO_RAVEX CLIENTE_INTEGRACAO_RAVEX,\n"
                "       TC.ID_INTEGRACAO_RAVEX TIPO_CLIENTE_INTEGRACAO_RAVEX\n"
                "  FROM ZELVA_FIN.CLIENTE C\n"
                "  LEFT JOIN ZELVA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
                " WHERE C.CODIGO_CLIENTE = :codigo_cliente",
         .params = "codigo_cliente"},
        {.name = "Q_ItemPedido",
         .sql = "SELECT I.QUANTIDADE, I.VALOR_UNITARIO, I.SEQUENCIAL_ITEM_PEDIDO, I.ID_INTEGRACAO_RAVEX ITEM_INTEGRACAO_RAVEX,\n"
                "       P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX, PR.ID_INTEGRACAO_RAVEX PROD_INTEGRACAO_RAVEX,\n"
                "       PR.CODIGO_PRODUTO, PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO, PR.UNIDADE_MEDIDA_INDEA, PR.PESO_BRUTO,\n"
                "       PR.PESO_LIQUIDO, COUNT(*) OVER () TOTAL_REGISTRO\n"
                "  FROM ZELVA_VEN.ITEM_PEDIDO I\n"
                "  JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
                "  JOIN ZELVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                " WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
                "   AND (P.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
                " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO",
         .params = "sequencial_pedido;codigo_empresa"},
        {.name = "Q_Peso", .sql = kPesoRavex, .params = "sequencial_pedido;codigo_empresa"},
        {.name = "Q_TipoVeiculo", .sql = kTipoVeiculoRavex, .params = "codigo_equipamento"},
        {.name = "Q_Veiculo", .sql = kVeiculoRavex, .params = "codigo_equipamento"},
        {.name = "Q_InserirViagemTrafegus",
         .sql = "SELECT R.SEQUENCIAL_ROMANEIO VIAG_CODIGO_EXTERNO,\n"
                "       TO_CHAR(MAX(CASE WHEN N.UF_DEST <> N.UF THEN 2 ELSE 1 END)) VIAG_TTRA_CODIGO,\n"
                "       PA.CODIGO_PGR_PADRAO VIAG_PGPG_CODIGO, T.CGC DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL,\n"
                "       T.ID_ENTIDADE, ROUND(SUM(NVL(N.VALOR_TOTAL, 0)), 2) VIAG_VALOR_CARGA\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                "  JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
                "  LEFT JOIN ZELVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
                "  LEFT JOIN ZELVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
                " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                "   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
                "   AND NVL(R.SITUACAO, ' ') <> 'C'\n"
                " GROUP BY R.SEQUENCIAL_ROMANEIO, PA.CODIGO_PGR_PADRAO, T.CGC, T.RAZAO_SOCIAL, T.ID_ENTIDADE",
         .params = "sequencial_romaneio;codigo_empresa"},
        {.name = "Q_VeiculoTrafegus",
         .sql = "SELECT REPLACE(E.NUMERO_PLACA, ' ', '') PLACA, E.UF_PLACA\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                "  JOIN ZELVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
                " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                "   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)",
         .params = "sequencial_romaneio;codigo_empresa"},
        {.name = "Q_MotoristaTrafegus",
         .sql = "SELECT F.NOME MOTORISTA_NOME, EN.CNPJ_CPF CPF_MOTO\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                "  JOIN ZELVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
                "  LEFT JOIN ZELVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
                " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                "   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)",
         .params = "sequencial_romaneio;codigo_empresa"},
        {.name = "Q_OrigemEmpresaTrafegus",
         .sql = "SELECT E.NOME_FANTASIA, E.ENDERECO, E.CEP, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF,\n"
                "       (SELECT MAX(C.LATITUDE) FROM ZELVA_FIN.CLIENTE C WHERE C.CGC = E.CGC) REFE_LATITUDE,\n"
                "       (SELECT MAX(C.LONGITUDE) FROM ZELVA_FIN.CLIENTE C WHERE C.CGC = E.CGC) REFE_LONGITUDE\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                "  JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
                " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                "   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)",
         .params = "sequencial_romaneio;codigo_empresa"},
        {.name = "Q_LocalEntregaTrafegus", .sql = kLocaisTrafegus, .params = "sequencial_romaneio;codigo_empresa"},
        {.name = "Q_ConhecimentosTrafegus",
         .sql = "SELECT DISTINCT N.CODIGO_CLIENTE, CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.ID_CTE\n"
                "  FROM ZELVA_FIS.CTE CT\n"
                "  JOIN ZELVA_FIS.CTE_VIAGEM V ON V.ID_CTE = CT.ID_CTE\n"
                "  JOIN ZELVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
                "  JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
                " WHERE N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                "   AND CT.SITUACAO = 'A'\n"
                " ORDER BY N.CODIGO_CLIENTE, CT.ID_CTE",
         .params = "sequencial_romaneio"},
        {.name = "Q_NFeConhecimentosTrafegus",
         .sql = "SELECT V.ID_CTE, NF.NUMERO_DOCUMENTO VNFI_NUMERO, N.SEQUENCIAL_PEDIDO VNFI_PEDIDO, NF.VALOR_TOTAL VNFI_VALOR\n"
                "  FROM ZELVA_FIS.CTE_VIAGEM V\n"
                "  JOIN ZELVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
                "  JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
                "  JOIN ZELVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                " WHERE N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                " ORDER BY V.ID_CTE, NF.NUMERO_DOCUMENTO",
         .params = "sequencial_romaneio"},
        {.name = "Q_ConhecimentoUltimaEntregaTrafegus",
         .sql = "SELECT CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.ID_CTE\n"
                "  FROM ZELVA_FIS.CTE CT\n"
                "  JOIN ZELVA_FIS.CTE_VIAGEM V ON V.ID_CTE = CT.ID_CTE\n"
                "  JOIN ZELVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
                "  JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
                "  JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                " WHERE N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                "   AND CT.SITUACAO = 'A'\n"
                " ORDER BY P.ORDEM_CARREGAMENTO, CT.ID_CTE",
         .params = "sequencial_romaneio"},
        {.name = "Q_RomaneioApisul",
         .sql = "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_SAIDA, R.HORARIO_SAIDA, E.UF, R.ID_TIPO_OPERACAO_TRANSP,\n"
                "       T.CGC TRANSPORTADORA_CNPJ, R.OBSERVACOES\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                "  JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
                "  LEFT JOIN ZELVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
                " WHERE R.CODIGO_EMPRESA = :codigo_empresa\n"
                "   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
         .params = "codigo_empresa;sequencial_romaneio"},
        {.name = "Q_TipoOPeracaoApisul",
         .sql = "SELECT T.CODIGO_INTEGRACAO_APISULLOG\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                "  JOIN ZELVA_VEN.TIPO_OPERACAO_TRANSP T ON T.ID_TIPO_OPERACAO_TRANSP = R.ID_TIPO_OPERACAO_TRANSP\n"
                " WHERE R.CODIGO_EMPRESA = :codigo_empresa\n"
                "   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
         .params = "codigo_empresa;sequencial_romaneio"},
        {.name = "Q_VeiculoApisul", .sql = kVeiculosApisul, .params = "codigo_empresa;sequencial_romaneio"},
        {.name = "Q_MotoristaApisul",
         .sql = "SELECT F.NOME MOTORISTA_NOME, EN.CNPJ_CPF CPF_CNPJ_MOTO,\n"
                "       CASE WHEN EN.TIPO_ENTIDADE = 'J' THEN 2 ELSE 1 END TIPOMOTORISTA\n"
                "  FROM ZELVA_VEN.ROMANEIO R\n"
                "  JOIN ZELVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
                "  LEFT JOIN ZELVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
                " WHERE R.CODIGO_EMPRESA = :codigo_empresa\n"
                "   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
         .params = "codigo_empresa;sequencial_romaneio"},
        {.name = "Q_LocalEntregaApisul", .sql = kLocaisApisul, .params = "codigo_empresa;sequencial_romaneio"},
    },
    .dataSources = {
        {.name = "DS_Romaneio", .dataset = "Q_Romaneio"},
    },
    .controls = {
        {.name = "pnlCabecalho", .kind = Kind::Panel, .row = 0, .grid = true},
        {.kind = Kind::Label, .parent = "pnlCabecalho", .row = 0, .column = 0, .caption = "Romaneio:"},
        {.name = "txtRomaneio", .kind = Kind::Text, .parent = "pnlCabecalho", .row = 0, .column = 1, .dataSource = "DS_Romaneio", .field = "SEQUENCIAL_ROMANEIO", .width = 120},
        {.kind = Kind::Label, .parent = "pnlCabecalho", .row = 1, .column = 0, .caption = "Transportador:"},
        {.name = "txtCodigoMotorista", .kind = Kind::Text, .parent = "pnlCabecalho", .row = 1, .column = 1, .dataSource = "DS_Romaneio", .field = "ID_ENTIDADE_MOTORISTA", .width = 120},
        {.name = "txtNomeMotorista", .kind = Kind::Text, .parent = "pnlCabecalho", .row = 1, .column = 2, .dataSource = "DS_Romaneio", .field = "NOME", .width = 320},
        {.kind = Kind::Label, .parent = "pnlCabecalho", .row = 2, .column = 0, .caption = "Placa:"},
        {.name = "txtPlaca", .kind = Kind::Text, .parent = "pnlCabecalho", .row = 2, .column = 1, .dataSource = "DS_Romaneio", .field = "PLACA_VEICULO", .width = 120},
        {.name = "gbProgresso", .kind = Kind::GroupBox, .row = 1, .caption = " Progresso "},
        {.name = "memoRetorno", .kind = Kind::Memo, .parent = "gbProgresso", .row = 0, .width = 640, .height = 300},
        {.name = "mmRequest", .kind = Kind::Memo, .parent = "gbProgresso", .row = 1},
        {.name = "pnlOperacoes", .kind = Kind::GroupBox, .row = 2, .caption = "Operações"},
        {.name = "btn_Envia", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 0, .caption = "Envia"},
        {.name = "btnCorrige", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 1, .caption = "Resolve"},
        {.name = "btnCancela", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 2, .caption = "Cancela"},
        {.name = "btnEnviaCarga", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 3, .caption = "Envia Carga"},
        {.name = "btnEnviaPedidos", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 4, .caption = "Envia Pedidos"},
        {.name = "btnProcessaRetorno", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 5, .caption = "Processa Retorno"},
        {.name = "btnCancelaRota", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 6, .caption = "Cancelar Rotas"},
        {.name = "btnApisulEnvia", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 7, .caption = "Envia Apisul"},
        {.name = "btnApisulBusca", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 8, .caption = "Busca Apisul"},
        {.name = "btnApisulCancela", .kind = Kind::Button, .parent = "pnlOperacoes", .row = 0, .column = 9, .caption = "Cancela Apisul"},
    },
    .handlers = {
        {.control = "btn_Envia", .event = Event::Click, .handler = "btn_EnviaClick"},
        {.control = "btnCorrige", .event = Event::Click, .handler = "btnCorrigeClick"},
        {.control = "btnCancela", .event = Event::Click, .handler = "btnCancelaClick"},
        {.control = "btnEnviaCarga", .event = Event::Click, .handler = "btnEnviaCargaClick"},
        {.control = "btnEnviaPedidos", .event = Event::Click, .handler = "btnEnviaPedidosClick"},
        {.control = "btnProcessaRetorno", .event = Event::Click, .handler = "btnProcessaRetornoClick"},
        {.control = "btnCancelaRota", .event = Event::Click, .handler = "btnCancelaRotaClick"},
        {.control = "btnApisulEnvia", .event = Event::Click, .handler = "btnApisulEnviaClick"},
        {.control = "btnApisulBusca", .event = Event::Click, .handler = "btnApisulBuscaClick"},
        {.control = "btnApisulCancela", .event = Event::Click, .handler = "btnApisulCancelaClick"},
    },
};
// clang-format on

}  // namespace

// Read from the application's palette at each call, so it follows a change of theme, unlike the
// three fixed colours above.
QColor TF_IntegracaoMonitoramentoViagens::corDestaque() { return QApplication::palette().color(QPalette::Highlight); }

// The declaration names the queries, controls and handlers, and the list given to Build ties those
// names to the members. A new query, control or handler therefore has to be added in both places.
TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(QWidget* parent) : QDialog(parent)
{
    // Build comes first because the memos and buttons set up below are among the members it is
    // given.
    forms::FormBuilder(kMonitoramentoViagens)
        .Build(*this, {ZELVA_MEMBER(Q_Parametros),
                       ZELVA_MEMBER(Q_Romaneio),
                       ZELVA_MEMBER(DS_Romaneio),
                       ZELVA_MEMBER(Q_ValidaStatusRomaneio),
                       ZELVA_MEMBER(Q_ValidaRotaIdRomaneio),
                       ZELVA_MEMBER(Q_ValidaRotaMonitoramentoPOI),
                       ZELVA_MEMBER(Q_BuscaAjudanteRomaneio),
                       ZELVA_MEMBER(Q_ParametrosIntegracao),
                       ZELVA_MEMBER(Q_ValidaToken),
                       ZELVA_MEMBER(Q_ViagemFaturada),
                       ZELVA_MEMBER(Q_Entregas),
                       ZELVA_MEMBER(Q_NotasFiscais),
                       ZELVA_MEMBER(Q_ItensNotasFiscais),
                       ZELVA_MEMBER(Q_Pedido),
                       ZELVA_MEMBER(Q_ValidaClienteRavex),
                       ZELVA_MEMBER(Q_ItemPedido),
                       ZELVA_MEMBER(Q_Peso),
                       ZELVA_MEMBER(Q_TipoVeiculo),
                       ZELVA_MEMBER(Q_Veiculo),
                       ZELVA_MEMBER(Q_InserirViagemTrafegus),
                       ZELVA_MEMBER(Q_VeiculoTrafegus),
                       ZELVA_MEMBER(Q_MotoristaTrafegus),
                       ZELVA_MEMBER(Q_OrigemEmpresaTrafegus),
                       ZELVA_MEMBER(Q_LocalEntregaTrafegus),
                       ZELVA_MEMBER(Q_ConhecimentosTrafegus),
                       ZELVA_MEMBER(Q_NFeConhecimentosTrafegus),
                       ZELVA_MEMBER(Q_ConhecimentoUltimaEntregaTrafegus),
                       ZELVA_MEMBER(Q_RomaneioApisul),
                       ZELVA_MEMBER(Q_TipoOPeracaoApisul),
                       ZELVA_MEMBER(Q_VeiculoApisul),
                       ZELVA_MEMBER(Q_MotoristaApisul),
                       ZELVA_MEMBER(Q_LocalEntregaApisul),
                       ZELVA_MEMBER(pnlCabecalho),
                       ZELVA_MEMBER(gbProgresso),
                       ZELVA_MEMBER(pnlOperacoes),
                       ZELVA_MEMBER(txtRomaneio),
                       ZELVA_MEMBER(txtCodigoMotorista),
                       ZELVA_MEMBER(txtNomeMotorista),
                       ZELVA_MEMBER(txtPlaca),
                       ZELVA_MEMBER(memoRetorno),
                       ZELVA_MEMBER(mmRequest),
                       ZELVA_MEMBER(btn_Envia),
                       ZELVA_MEMBER(btnCorrige),
                       ZELVA_MEMBER(btnCancela),
                       ZELVA_MEMBER(btnEnviaCarga),
                       ZELVA_MEMBER(btnEnviaPedidos),
                       ZELVA_MEMBER(btnProcessaRetorno),
                       ZELVA_MEMBER(btnCancelaRota),
                       ZELVA_MEMBER(btnApisulEnvia),
                       ZELVA_MEMBER(btnApisulBusca),
                       ZELVA_MEMBER(btnApisulCancela),
                       ZELVA_MEMBER(btn_EnviaClick),
                       ZELVA_MEMBER(btnCorrigeClick),
                       ZELVA_MEMBER(btnCancelaClick),
                       ZELVA_MEMBER(btnEnviaCargaClick),
                       ZELVA_MEMBER(btnEnviaPedidosClick),
                       ZELVA_MEMBER(btnProcessaRetornoClick),
                       ZELVA_MEMBER(btnCancelaRotaClick),
                       ZELVA_MEMBER(btnApisulEnviaClick),
                       ZELVA_MEMBER(btnApisulBuscaClick),
                       ZELVA_MEMBER(btnApisulCancelaClick)});
    // Read-only stops the user's typing but not exibirLog, which inserts through a cursor on the
    // memo's document.
    memoRetorno->setReadOnly(true);
    mmRequest->setVisible(false);
    // This leaves Envia, Resolve and Cancela in view. The hidden buttons keep their handlers, and
    // the operations call the three ApisulLog ones directly as plain methods.
    for (QPushButton* oculto : {btnEnviaCarga, btnEnviaPedidos, btnProcessaRetorno, btnCancelaRota, btnApisulEnvia,
                                btnApisulBusca, btnApisulCancela})
        oculto->setVisible(false);
    // executa finds an operation by its name in the table filled here and reports a name it lacks
    // as not available, so the filling is done before any button can be used.
    registraOperacoes();
    registraOperacoesPathfindRavex();
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens()
{
    // The global may by now hold another form. It is cleared only when it points to this one, so
    // that it neither dangles nor loses the other form.
    if (F_IntegracaoMonitoramentoViagens == this)
        F_IntegracaoMonitoramentoViagens = nullptr;
}

// The list's number is held as a double; this gives the one text that the settings check and the
// refusal record both use.
QString TF_IntegracaoMonitoramentoViagens::romaneio() const { return integracao::NumeroRomaneio(vSequencialRomaneio); }

// Needs vCodigoEmpresa and vSequencialRomaneio set beforehand. It reads the company's settings,
// derives the layout, the API id and the title from them, and then loads the list. It can be
// called without the window being shown, as the screen's factory at the end does.
void TF_IntegracaoMonitoramentoViagens::FormShow()
{
    // Closed before the parameter changes, so that a second call reads the settings of the company
    // set now.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(vCodigoEmpresa);
    Q_Parametros.Open();
    // Trimmed because the letter is compared whole with "P", "T", "X" and "A" from here on; a
    // padded column would match none of them.
    m_layout = Q_Parametros.FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString().trimmed();
    const QString base = QStringLiteral("Integração Monioramento de Viagem - ");
    // With the layout "X", vIdApi takes ID_API_RAVEX and the title ends in "Ravex". A layout found
    // in no row leaves both the id and the title as they were.
    for (const Servico& s : kServicos)
        if (m_layout == QLatin1String(s.layout)) {
            vIdApi = Q_Parametros.FieldByName(QLatin1String(s.campo)).AsInteger();
            setWindowTitle(base + QLatin1String(s.nome));
        }
    // Comes after the layout is known, because the loading chooses its fields and queries by it.
    CarregaDadosRomaneio(vSequencialRomaneio, vCodigoEmpresa);
}

// Opens one of the list's queries anew for the given list and company. Company 0 means any company
// in the queries whose text has "OR :codigo_empresa = 0"; in those that compare the company alone,
// such as Q_Romaneio, it is a plain value to match.
void TF_IntegracaoMonitoramentoViagens::abreDoRomaneio(TQuery& q, double romaneio, int empresa)
{
    q.Close();
    // Looked for rather than demanded, since some of the queries, such as Q_ValidaRotaIdRomaneio,
    // go by the list alone and have no company parameter. The list's own parameter is required of
    // each query passed in.
    if (TParam* p = q.FindParam(QStringLiteral("codigo_empresa")))
        p->SetAsInteger(empresa);
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
    q.Open();
}

// Leaves Q_ParametrosIntegracao open on one resource of the API: its full address, the
// credentials, the token and the start date taken from its pointer. The names are compared in
// capitals, so the case of recurso does not matter, and an API without that resource gives an
// empty result. The query stays open on purpose: trataFalhaBotao later reads the resource's name
// from it.
void TF_IntegracaoMonitoramentoViagens::abreRecurso(const QString& recurso, double idApi)
{
    Q_ParametrosIntegracao.Close();
    Q_ParametrosIntegracao.ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(idApi);
    Q_ParametrosIntegracao.ParamByName(QStringLiteral("nome_recurso")).SetAsString(recurso);
    Q_ParametrosIntegracao.Open();
}

// Loads what the header shows. Q_Romaneio joins the list with its orders, so it has one row per
// order in loading order, and a list without orders gives none.
void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double romaneio, int empresa)
{
    // Ties the list and company to the helper, so the queries below are opened for the same pair.
    const auto abre = [&](TQuery& q) { abreDoRomaneio(q, romaneio, empresa); };
    abre(Q_Romaneio);
    if (m_layout == QLatin1String("P")) {
        // The declaration binds this box to the driver's entity id; for PathFind it shows the
        // employee code instead. The name stays on the same column.
        txtCodigoMotorista->SetDataField(QStringLiteral("CODIGO_MOTORISTA"));
        txtNomeMotorista->SetDataField(QStringLiteral("NOME"));
    }
    // The trip's own query opens when the carrier is searched, on the list
    // as it stands then.
    if (m_layout == QLatin1String("T"))
        abre(Q_BuscaAjudanteRomaneio);
}

// Gives the service's name for messages by the same table that FormShow uses for the title.
QString TF_IntegracaoMonitoramentoViagens::nomeServico() const
{
    for (const Servico& s : kServicos)
        if (m_layout == QLatin1String(s.layout))
            return QLatin1String(s.nome);
    // A general phrase for a layout found in no row, so that a message built around the name still
    // reads as a sentence.
    return QStringLiteral("o serviço de monitoramento");
}

// Writes one line to a single place: the managers' log window when it exists and is visible,
// otherwise this form's own memo.
void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString& linha, const QColor& cor)
{
    // Masked before the choice of log, so both places get the masked text and callers can pass the
    // raw line.
    const QString texto = m_mascara.text(linha);
    // The current manager may be null, so it is tested before it is asked whether it is visible.
    if (integracao::LogGerenciador* gerenciador = integracao::LogGerenciadorAtual();
        gerenciador && gerenciador->visivel()) {
        gerenciador->exibirLog(texto, cor);
        return;
    }
    // The log is no field's: the memo's own change signal would show the
    // absent field over the line.
    const QSignalBlocker semCampo(memoRetorno);
    // A cursor of its own on the document appends at the end wherever the user's caret or
    // selection stands, and leaves that selection alone.
    QTextCursor cursor(memoRetorno->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat formato;
    formato.setForeground(cor);
    // Black is the plain running log; any other colour is also set in bold.
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    // The line break is part of the inserted text, so each call makes a paragraph of its own and
    // the next line does not join it.
    cursor.insertText(texto + QLatin1Char('\n'), formato);
    // Shown, the line is painted before the next call blocks; unshown (the
    // managers' run) there is nothing to paint.
    if (memoRetorno->isVisible()) {
        // repaint draws at once instead of waiting for the event loop, which does not run while a
        // call blocks. processEvents then hands out the events that were waiting, user input
        // included.
        memoRetorno->repaint();
        QApplication::processEvents();
    }
}

// Ties the names of the Trafegus and ApisulLog operations to their methods. The names are the keys
// that OperacaoEnvia, the other operations and the ApisulLog handlers pass to executa, so a
// renamed key has to change there as well.
void TF_IntegracaoMonitoramentoViagens::registraOperacoes()
{
    using T = TF_IntegracaoMonitoramentoViagens;
    // Takes a pointer to a member method, which is why the methods registered here share one form:
    // the resource's name and the API's id in, success or failure out.
    const auto liga = [this](const char* nome, bool (T::*metodo)(const QString&, double)) {
        // The stored function holds this form's pointer, so the table is of use only while the
        // form lives. Registering a name a second time replaces the first entry.
        m_operacoes[QLatin1String(nome)] = [this, metodo](const QString& r, double api) {
            return (this->*metodo)(r, api);
        };
    };
    // These six are the steps of a Trafegus send, written in the order OperacaoEnvia runs them.
    // The order here has no effect, since the steps are found by name.
    liga("BuscarVeiculoTrafegus", &T::BuscarVeiculoTrafegus);
    liga("BuscarMotorista", &T::BuscarMotorista);
    liga("BuscarAjudante", &T::BuscarAjudante);
    liga("BuscarTransportador", &T::BuscarTransportador);
    liga("InserirViagem", &T::InserirViagem);
    liga("AtualizarViagem", &T::AtualizarViagem);
    // The three ApisulLog operations are reached through the btnApisul handlers, which pass "SMP"
    // as the resource.
    liga("EnviaApisul", &T::EnviaApisul);
    liga("BuscaApisul", &T::BuscaApisul);
    liga("CancelaApisul", &T::CancelaApisul);
}

// Runs a registered operation by its name and returns its own result. A name that is not in the
// table counts as a failure: it is logged in red, sets vErro and returns false, without raising an
// exception.
bool TF_IntegracaoMonitoramentoViagens::executa(const QString& nome, const QString& recurso, double idApi)
{
    const auto it = m_operacoes.find(nome);
    if (it == m_operacoes.end()) {
        // The services of the other layouts arrive operation by operation.
        vStatusCode = 999;
        // Leaves the same trace as a failed settings check: the status 999, the resource, no
        // request body and the reason in vIdentificador. Clearing the body keeps that of an
        // earlier step from being taken for this one's.
        vRecurso = recurso;
        vJsonEnvio.clear();
        vIdentificador = QStringLiteral("Operação não disponível");
        exibirLog(QStringLiteral("Atenção, a operação ") + nome + QStringLiteral(" ainda não está disponível."),
                  kVermelho);
        // The false stops a caller that looks at the result; vErro also stops the later steps of a
        // send, which passo tests before each one.
        vErro = true;
        return false;
    }
    // The resource is handed on as given, so one operation can be run against different resources.
    return it->second(recurso, idApi);
}

// Collects what the rules need to know about the company and the list, lets
// integracao::ValidaParametrizacao judge it and logs each failure it returns. True means there was
// none. It also refreshes m_status, on which the resolve and cancel operations then decide, so it
// has to run before they read it.
bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(const QString& layout, double)
{
    // Queried at each check and not taken from Q_Romaneio, which was opened with the screen: the
    // list's state may have changed since, for instance by an earlier click.
    abreDoRomaneio(Q_ValidaStatusRomaneio);
    // The query turns a null state into 0, so a list that was never sent compares as 0.
    m_status = Q_ValidaStatusRomaneio.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsInteger();

    // The rules get plain values and no query or widget, so whatever they need from the database
    // has to be copied in here.
    integracao::EntradaValidacao entrada;
    entrada.layout = layout;
    // The pressed button's label, as iniciaBotao set it, lets the rules differ from one button to
    // another.
    entrada.botao = actionButton;
    entrada.status = m_status;
    // A setting counts as filled only if the settings query is open, has the column and holds
    // something other than null or blanks. A form whose FormShow has not run therefore has none of
    // them.
    const auto preenchido = [this](const char* campo) {
        const TField* f = Q_Parametros.Active() ? Q_Parametros.FindField(QLatin1String(campo)) : nullptr;
        return f && !f->IsNull() && !f->AsString().trimmed().isEmpty();
    };
    entrada.apiPathfind = preenchido("ID_API_CARGA_PATHFIND");
    entrada.apiRavex = preenchido("ID_API_RAVEX");
    entrada.apiTrafegus = preenchido("ID_API_CARGA_TRAFEGUS");
    entrada.codigoPgr = preenchido("CODIGO_PGR_PADRAO");
    entrada.romaneio = romaneio();
    // Only PathFind works with the orders' routes. For the other layouts the two route facts keep
    // their defaults and the queries are not opened.
    if (layout == QLatin1String("P")) {
        for (TQuery* q : {&Q_ValidaRotaIdRomaneio, &Q_ValidaRotaMonitoramentoPOI})
            abreDoRomaneio(*q);
        // The query lists the orders without a route in loading order, so the one named in the
        // message is the first of them. When each order has its route, the text is left alone.
        if (!Q_ValidaRotaIdRomaneio.IsEmpty())
            entrada.pedidoSemRota = Q_ValidaRotaIdRomaneio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
        // One order with a route point is enough for this to be true.
        entrada.algumPontoRota = !Q_ValidaRotaMonitoramentoPOI.IsEmpty();
    }
    const auto falhas = integracao::ValidaParametrizacao(entrada);
    // Each failure gets its own red line, but the resource and the reason are overwritten on the
    // way: with two failures, vRecurso and vIdentificador end up holding the second.
    for (const auto& falha : falhas) {
        vStatusCode = 999;
        vRecurso = falha.etapa;
        vJsonEnvio.clear();
        vIdentificador = falha.detalhe;
        exibirLog(falha.linha, kVermelho);
        vErro = true;
    }
    return falhas.empty();
}

// Sends the list's trip, in the steps that belong to the layout. Step order matters, because a
// step runs only when the ones before it succeeded. Exceptions are not caught here; they go up to
// trataFalhaBotao.
void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(const QString& layout, double idApi)
{
    // Both may be left over from an earlier send. A vErro still true would make passo refuse the
    // very first step.
    vViagemFaturada = 0;
    vErro = false;
    // ApisulLog goes past the settings check. For the other layouts the check comes before the
    // authentication, so no token is asked for when a setting is missing.
    if (layout != QLatin1String("A") && !ValidaParametrizacao(layout, idApi))
        return;
    if (layout == QLatin1String("A")) {
        // ApisulLog authenticates against the resource that its operations also use, "SMP", where
        // the others have one named "Authenticate".
        if (Autenticacao(QStringLiteral("SMP"), idApi))
            btnApisulEnviaClick();
        return;
    }
    if (!Autenticacao(QStringLiteral("Authenticate"), idApi))
        return;
    // A step runs if nothing has failed yet, and counts as done only when its operation returns
    // true and has not set vErro. The flag is tested twice because an operation can set it and
    // still return true. The && keeps the order: the last test reads the flag after the operation
    // has run.
    const auto passo = [&](const char* operacao, const char* recurso) {
        return !vErro && executa(QLatin1String(operacao), QLatin1String(recurso), idApi) && !vErro;
    };
    if (layout == QLatin1String("P")) {
        exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."));
        // The release is asked for only once the loading is confirmed. Its own result is dropped,
        // since no step follows it.
        if (passo("ConfirmarCarregamento", "confirmarCarregamento"))
            (void)passo("LiberarViagem", "consultarliberacaoViagem");
    } else if (layout == QLatin1String("T")) {
        // The searches for the vehicle and the driver come before the insert, and a failure in
        // either ends the send with nothing inserted.
        if (!passo("BuscarVeiculoTrafegus", "BuscarVeiculo") || !passo("BuscarMotorista", "BuscarMotorista"))
            return;
        // The helpers are searched only when the list names one: the column is 1 if either of its
        // two helper codes is filled. The query was opened by CarregaDadosRomaneio, which does so
        // for this layout alone.
        if (Q_BuscaAjudanteRomaneio.FieldByName(QStringLiteral("POSSUI_ENTREGADOR")).AsInteger() == 1
            && !passo("BuscarAjudante", "BuscarAjudante"))
            return;
        // The carrier is the last search before the insert, and the update runs only for a trip
        // whose insert succeeded.
        if (passo("BuscarTransportador", "BuscarTransportador") && passo("InserirViagem", "InserirViagem"))
            (void)passo("AtualizarViagem", "AtualizarViagem");
    } else if (layout == QLatin1String("X")) {
        // The Ravex send has a sequence of its own and does not go through passo here.
        enviaViagemRavex(idApi);
    }
}

// Takes a trip already sent one step further, by the state its list has now. A state without a
// branch below leads to no call beyond the authentication.
void TF_IntegracaoMonitoramentoViagens::OperacaoResolve(const QString& layout, double idApi)
{
    vErro = false;
    if (layout != QLatin1String("A") && !ValidaParametrizacao(layout, idApi))
        return;
    // The resource to authenticate against goes by the layout, as in OperacaoEnvia.
    if (!Autenticacao(layout == QLatin1String("A") ? QStringLiteral("SMP") : QStringLiteral("Authenticate"), idApi))
        return;
    if (layout == QLatin1String("P")) {
        // The state is the one ValidaParametrizacao has just read: 1 asks for the release, 2 asks
        // how a release stands. A release that fails ends the operation here.
        if (m_status == 1 && !executa(QStringLiteral("LiberarViagem"), QStringLiteral("liberarViagem"), idApi))
            return;
        if (m_status == 2)
            (void)executa(QStringLiteral("ConsultarLiberacaoViagem"), QStringLiteral("consultaliberacaoViagem"), idApi);
    } else if (layout == QLatin1String("T")) {
        // Calls the method itself and not its table entry; both lead to the same AtualizarViagem
        // with the same arguments.
        if (m_status == 1)
            (void)AtualizarViagem(QStringLiteral("AtualizarViagem"), idApi);
    } else if (layout == QLatin1String("A")) {
        btnApisulBuscaClick();
    }
}

// Undoes the trip at the service, with the operation the layout calls for. It asks nothing of the
// user: btnCancelaClick has the question, so any other caller has to confirm by itself.
void TF_IntegracaoMonitoramentoViagens::OperacaoCancela(const QString& layout, double idApi)
{
    vErro = false;
    if (layout != QLatin1String("A") && !ValidaParametrizacao(layout, idApi))
        return;
    if (!Autenticacao(layout == QLatin1String("A") ? QStringLiteral("SMP") : QStringLiteral("Authenticate"), idApi))
        return;
    // At PathFind the cancel takes back the release of the trip.
    if (layout == QLatin1String("P"))
        (void)executa(QStringLiteral("ReverterLiberacaoViagem"), QStringLiteral("reverterliberacaoViagem"), idApi);
    else if (layout == QLatin1String("T")) {
        // Trafegus is called only for a list in state 1 or 2. In any other state, such as 0, the
        // operation ends quietly after the authentication.
        if (m_status == 1 || m_status == 2)
            (void)executa(QStringLiteral("CancelarViagem"), QStringLiteral("cancelarViagem"), idApi);
    } else if (layout == QLatin1String("X"))
        (void)executa(QStringLiteral("cancelarViagemFaturada"), QStringLiteral("cancelarViagemFaturada"), idApi);
    else if (layout == QLatin1String("A"))
        btnApisulCancelaClick();
}

// Fetches the routes from the route optimiser. The || stops at the first failure, so the
// authentication is tried only with the settings in order. There is no exception for ApisulLog
// here, unlike in the send, resolve and cancel operations.
void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(const QString& layout, double idApi)
{
    vErro = false;
    if (!ValidaParametrizacao(layout, idApi) || !Autenticacao(QStringLiteral("Authenticate"), idApi))
        return;
    (void)executa(QStringLiteral("obterRotas"), QStringLiteral("obterRotas"), idApi);
}

// Has the same two conditions, in the same order, as the fetch of the routes, and then cancels the
// routes instead.
void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(const QString& layout, double idApi)
{
    vErro = false;
    if (!ValidaParametrizacao(layout, idApi) || !Autenticacao(QStringLiteral("Authenticate"), idApi))
        return;
    (void)executa(QStringLiteral("cancelarRota"), QStringLiteral("cancelarRota"), idApi);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(const QString&, double) {}

// Brings the state that clicks share back to a clean start. Each main button calls it first,
// before its rights check, since that check may already write to the log and set the failure
// fields.
void TF_IntegracaoMonitoramentoViagens::iniciaBotao(const QString& botao)
{
    // This is a key for the rules and not the button's caption: the buttons "Envia Pedidos" and
    // "Cancelar Rotas" pass "Envia Pedido" and "Cancela Rota".
    actionButton = botao;
    // Drops the previous click's connection, so nothing of it is carried into this one.
    m_conexao.reset();
    // trataFalhaBotao takes the resource's name from this query if it is open. Left open, it would
    // name the previous click's resource for a failure that comes before this click opens its own.
    Q_ParametrosIntegracao.Close();
    // Starts with a new masking in place of the one the previous click used.
    m_mascara = net::Masking();
    // These four texts go into the refusal record, so a leftover from the last click would be
    // recorded with this click's failure.
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
}

// Checks, before anything is sent, that the database user may write what the operation will have
// to write. Finding out afterwards would leave the service changed and the list without its new
// state. It returns false, with the reason in the log, at the first group of rights that is
// refused.
bool TF_IntegracaoMonitoramentoViagens::temDireitosDoBotao()
{
    const QString base = QStringLiteral("Data_Base");
    // A missing right arrives as an EDatabaseError from requireRights, so the groups are simply
    // asked for one after another.
    try {
        // Every call leaves its row, moves its resource's pointer and may
        // change the list's monitoring state.
        requireRights(base, {{"INSERT", "ZELVA_MAT.INTEGRACAO_LOG"},
                             {"SELECT", "ZELVA_MAT.SQ_INTEGRACAO_LOG"},
                             {"UPDATE", "ZELVA_MAT.INTEGRACAO_RECURSO"},
                             {"UPDATE", "ZELVA_VEN.ROMANEIO"}});
        // Trafegus keeps its ids on the vehicles and the people; PathFind
        // and Ravex their token on the API's row.
        if (m_layout == QLatin1String("T"))
            requireRights(base, {{"UPDATE", "ZELVA_FRO.EQUIPAMENTO"}, {"UPDATE", "ZELVA_RH.FUNCIONARIO"}});
        else if (m_layout == QLatin1String("P") || m_layout == QLatin1String("X"))
            requireRights(base, {{"UPDATE", "ZELVA_MAT.INTEGRACAO_API"}});
        // Ravex has further rights of its own, asked for on top of the common ones and of the
        // update of the API's row.
        if (m_layout == QLatin1String("X"))
            exigeDireitosRavex(base);
        return true;
    } catch (const EDatabaseError& e) {
        // Only database errors are turned into a false here; an exception of another kind goes on
        // to the caller.
        vErro = true;
        vStatusCode = 999;
        // Gives an empty text when it has no user wording for the error, and the database's own
        // message is shown then.
        const QString emPalavras = refusalInUserWords(e, nullptr, {});
        exibirLog(emPalavras.isEmpty() ? e.Message() : emPalavras, kVermelho);
        return false;
    }
}

// Runs a button's operation and deals with an exception it raises: it words the message, logs it
// and records the refusal. A failure that only set vErro and returned normally is not recorded
// here. With envia the HTTP status may replace the message; mapeia404 has an effect only together
// with envia.
void TF_IntegracaoMonitoramentoViagens::trataFalhaBotao(const std::function<void()>& operacao, bool envia,
                                                        bool mapeia404)
{
    // Kept outside the try so that the logging and recording below run after the exception has
    // been dealt with.
    QString mensagem;
    try {
        operacao();
        return;
    } catch (const Exception& e) {
        // Only Exception and the types derived from it are handled; others pass through to the
        // caller.
        mensagem = e.Message();
    }
    // The resource of the last step is the default; the branches below may take the name from the
    // open resource query instead.
    QString recurso = vRecurso;
    if (envia) {
        // The status of the last answer comes first: after a 403 the user reads the advice about
        // the Internet access rules and not the error's own text. The silent abort is looked for
        // only when the status has no message.
        const QString porStatus = integracao::MensagemStatusEnvio(m_ultima.status, mapeia404);
        if (!porStatus.isEmpty())
            mensagem = porStatus;
        else if (integracao::EhAbortSilencioso(mensagem))
            mensagem.clear();
        // btnEnviaCargaClick is the one caller with this flag off. Its refusals are recorded under
        // the name in the open resource query, or under an empty one when that query is closed.
        if (!mapeia404)
            recurso = Q_ParametrosIntegracao.Active()
                          ? Q_ParametrosIntegracao.FieldByName(QStringLiteral("NOME_RECURSO")).AsString()
                          : QString();
        // Masked here because this text goes to the record. The raw message can be passed to
        // exibirLog, which masks by itself.
        vJsonRetorno = m_mascara.text(mensagem);
        // A step that stopped silently has told its red line already.
        if (!mensagem.isEmpty())
            exibirLog(mensagem, kVermelho);
    } else {
        // The other buttons show the error's own text as it is, in the default colour, a silent
        // abort's included.
        vJsonRetorno = m_mascara.text(mensagem);
        exibirLog(mensagem);
        recurso = Q_ParametrosIntegracao.Active()
                      ? Q_ParametrosIntegracao.FieldByName(QStringLiteral("NOME_RECURSO")).AsString()
                      : QString();
    }
    // Reached only after an exception. A silent abort in a send shows no line but still leaves its
    // refusal record, with an empty answer text.
    gravaRecusa(recurso, vIdentificador, vJsonRetorno, vJsonEnvio, romaneio(), vStatusCode);
}

// The main buttons share this frame: reset, rights check, then the operation under
// trataFalhaBotao. The first flag asks for the wording of a send, the second for a message of its
// own for 404.
void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick()
{
    iniciaBotao(QStringLiteral("Envia"));
    // Without the rights the click ends here; temDireitosDoBotao has already logged the reason.
    if (!temDireitosDoBotao())
        return;
    trataFalhaBotao([this] { OperacaoEnvia(m_layout, vIdApi); }, true, true);
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick()
{
    iniciaBotao(QStringLiteral("Resolve"));
    if (!temDireitosDoBotao())
        return;
    // Not a send, so the second flag has no effect and the error's own text is shown.
    trataFalhaBotao([this] { OperacaoResolve(m_layout, vIdApi); }, false, true);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick()
{
    iniciaBotao(QStringLiteral("Cancela"));
    if (!temDireitosDoBotao())
        return;
    // Asked after the rights check, so that nobody confirms a cancel that would then be refused.
    // Any answer but Yes leaves before the service is called, and nothing is recorded.
    if (MessageDlg(QStringLiteral("Atenção! Confirma o cancelamento?!"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    trataFalhaBotao([this] { OperacaoCancela(m_layout, vIdApi); }, false, true);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick()
{
    iniciaBotao(QStringLiteral("Envia Carga"));
    if (!temDireitosDoBotao())
        return;
    // A send with 404 left unmapped: on that status the error's own text is kept instead of the
    // advice to check the URL.
    trataFalhaBotao([this] { OperacaoEnviaCarga(m_layout, vIdApi); }, true, false);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick()
{
    iniciaBotao(QStringLiteral("Envia Pedido"));
    if (!temDireitosDoBotao())
        return;
    // Wrapped as an ordinary operation and not as a send, so HTTP statuses do not replace the
    // error's text.
    trataFalhaBotao([this] { OperacaoEnviaPedido(m_layout, vIdApi); }, false, true);
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick()
{
    iniciaBotao(QStringLiteral("Processa Retorno"));
    if (!temDireitosDoBotao())
        return;
    // The fetch of the routes decides by the layout and API id that FormShow loaded.
    trataFalhaBotao([this] { OperacaoRoteirizadorRetorno(m_layout, vIdApi); }, false, true);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick()
{
    iniciaBotao(QStringLiteral("Cancela Rota"));
    if (!temDireitosDoBotao())
        return;
    // Starts at once, without the question that btnCancelaClick asks.
    trataFalhaBotao([this] { OperacaoRoteirizadorCancelaRotas(m_layout, vIdApi); }, false, true);
}

// Only runs the table's operation: it does not reset the state, check rights or catch exceptions.
// When OperacaoEnvia calls it, btn_EnviaClick has done the first two and its trataFalhaBotao
// catches what is raised. The authentication for "SMP" has to come before it too. The API id is
// the form's own, not a parameter.
void TF_IntegracaoMonitoramentoViagens::btnApisulEnviaClick()
{
    (void)executa(QStringLiteral("EnviaApisul"), QStringLiteral("SMP"), vIdApi);
}

// Called by OperacaoResolve under the same conditions as the send above, with the state reset, the
// rights checked and the authentication done.
void TF_IntegracaoMonitoramentoViagens::btnApisulBuscaClick()
{
    (void)executa(QStringLiteral("BuscaApisul"), QStringLiteral("SMP"), vIdApi);
}

// Called by OperacaoCancela, after the user's confirmation and the authentication.
void TF_IntegracaoMonitoramentoViagens::btnApisulCancelaClick()
{
    (void)executa(QStringLiteral("CancelaApisul"), QStringLiteral("SMP"), vIdApi);
}

}  // namespace zelva

// Registers the screen with a factory that builds it from a list's number. The caption here is
// fixed, while FormShow gives the window the title of the service that the company really uses.
ZELVA_SCREEN(TF_IntegracaoMonitoramentoViagens,
             {.caption = "Integração Monioramento de Viagem - Trafegus",
              .openedBy = "os gerenciadores e-Doc, após a emissão, por romaneio de empresa com monitoramento",
              .record = "o número do romaneio; sem ele, 5001"},
             [](const QString& registro) {
                 const double romaneio = registro.isEmpty() ? 5001 : registro.toDouble();
                 // The caller gives just the list, but the form needs the company as well, so it
                 // is looked up first.
                 zelva::TQuery empresa;
                 empresa.SQL.Add(
                     QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"));
                 empresa.ParamByName(QStringLiteral("R")).SetAsFloat(romaneio);
                 empresa.Open();
                 // Checked before the form is made, so an unknown list ends in a message and not
                 // in an empty screen.
                 if (empresa.IsEmpty())
                     throw zelva::Exception(QStringLiteral("Romaneio ") + registro
                                            + QStringLiteral(" não encontrado."));
                 // The unique_ptr owns the form until it is returned, so an exception from
                 // FormShow destroys it on the way out.
                 auto tela = std::make_unique<zelva::TF_IntegracaoMonitoramentoViagens>();
                 // The company and the list must both be set before FormShow, which opens its
                 // queries with them.
                 tela->vCodigoEmpresa = empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
                 tela->vSequencialRomaneio = romaneio;
                 // Called by hand here, so the form is handed over with the settings, the title
                 // and the list already loaded.
                 tela->FormShow();
                 return tela;
             })
