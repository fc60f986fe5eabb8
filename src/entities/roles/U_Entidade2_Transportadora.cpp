/*
 * Runs the carrier detail of an entity: one record of ZELVA_VEN.TRANSPORTADORA and the lists that
 * hang on its SEQUENCIAL_TRANSPORTADORA. A static declaration describes datasets, controls and
 * events; the constructor binds it to the members, checks the current company, then opens the
 * record before the lists. Click handlers keep dependent fields and enabled controls in step with
 * the record's switches, and the BeforePost handlers check a row, draw its key and turn typed
 * codes into stored keys. Most lists are written as each row is posted, while the MDF-e series
 * grid is written when focus leaves it or when the record is saved. The CT-e and MDF-e series are
 * two views of the same TRANSPORTADORA_CTE rows, so a change through one is followed by reading
 * the other again.
 */
#include "entities/roles/U_Entidade2_Transportadora.h"

#include <QAbstractButton>
#include <QApplication>
#include <cmath>
#include <string_view>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/ListasEntidade.h"
#include "entities/registry/ConsultaCodigo.h"
#include "entities/roles/TransportadoraRegras.h"
#include "entities/roles/U_Entidade2_Transportadora_CND.h"
#include "entities/roles/U_Entidade2_Transportadora_Seguro.h"
#include "entities/roles/U_Entidade2_Transportadora_Serie.h"
#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "frame/ScreenControls.h"
#include "integrations/settings/IntegracaoLog.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Null while no carrier detail is open. The constructor sets it once the company check has passed,
// and the destructor clears it only when it still points at the form being destroyed.
TF_Entidade2_Transportadora* F_Entidade2_Transportadora = nullptr;

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;
using namespace cartaofrete;
using namespace transportadora;

// clang-format off
const forms::FormDeclaration kTransportadora{
    .datasets =
        {{.name = "QryTransportadora",
          .sql =
              "SELECT /*PRG # 6003*/ T.*, CF.DESCRICAO DESCRICAO_CALCULO_FRETE,\n"
              "       CFC.DESCRICAO DESCRICAO_CALCULO_FRETE_COMPRA, CC.CONTA NUMERO_CONTA,\n"
              "       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, CNE.DESCRICAO DESCRICAO_CATEGORIA,\n"
              "       NDE.NOME NOME_NATUREZA_DE, NFE.NOME NOME_NATUREZA_FE, SPC.DESCRICAO DESC_SITUACAO_PIS_COFIS,\n"
              "       EL.RAZAO_SOCIAL DESCRICAO_LOCAL_PAGAR, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
              "       EMP.DESCRICAO DESCRICAO_EMPENHO, G.CODIGO_ENTIDADE CODIGO_GERENTE, G.NOME NOME_GERENTE,\n"
              "       CP.DESCRICAO DESCRICAO_CATEGORIA_PEDIDO, ATX.NOME DESCRICAO_AUTO_TEXTO, B.NOME DESCRICAO_BANCO\n"
              "  FROM ZELVA_VEN.TRANSPORTADORA T, ZELVA_VEN.CALCULO_FRETE CF, ZELVA_VEN.CALCULO_FRETE CFC,\n"
              "       ZELVA_FIS.CONTA_CONTABIL CC, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CNE, ZELVA_MAT.NATUREZA_OPERACAO NDE,\n"
              "       ZELVA_MAT.NATUREZA_OPERACAO NFE, ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SPC, ZELVA_FIS.EMPRESA EL,\n"
              "       ZELVA_FIN.ESPECIE_TITULO ET, ZELVA_GER.EMPENHO EMP, ZELVA_VEN.ENTIDADE G,\n"
              "       ZELVA_VEN.CATEGORIA_PEDIDO CP, ZELVA.AUTO_TEXTO ATX, ZELVA_FIN.BANCO B\n"
              " WHERE CF.ID_CALCULO_FRETE (+) = T.ID_CALCULO_FRETE\n"
              "   AND CFC.ID_CALCULO_FRETE (+) = T.ID_CALCULO_FRETE_COMPRA\n"
              "   AND CC.CODIGO_CONTA_CONTABIL (+) = T.CODIGO_CONTA_CONTABIL\n"
              "   AND CNE.SEQUENCIAL_CATEGORIA_ENTRADA (+) = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
              "   AND NDE.CODIGO_NATUREZA_OPERACAO (+) = T.NATUREZA_OPERACAO_DE\n"
              "   AND NFE.CODIGO_NATUREZA_OPERACAO (+) = T.NATUREZA_OPERACAO_FE\n"
              "   AND SPC.CODIGO_SITUACAO_PIS_COFINS (+) = T.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
              "   AND EL.CODIGO_EMPRESA (+) = T.EMPRESA_LOCAL_PAGAR\n"
              "   AND ET.SEQUENCIAL_ESPECIE_TITULO (+) = T.ESPECIE_TITULO_PAGAR\n"
              "   AND EMP.CODIGO_EMPENHO (+) = T.CODIGO_EMPENHO_PAGAR\n"
              "   AND G.ID_ENTIDADE (+) = T.ID_ENTIDADE_GERENTE\n"
              "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = T.SEQUENCIAL_CATEGORIA_PEDIDO\n"
              "   AND ATX.ID_AUTO_TEXTO (+) = T.ID_AUTO_TEXTO\n"
              "   AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO\n"
              "   AND T.ID_ENTIDADE = :ID_ENTIDADE",
          .params = "ID_ENTIDADE",
          .update = "UpdTransportadora",
          .insertSql =
              "INSERT /*PRG # 6003*/ INTO ZELVA_VEN.TRANSPORTADORA (\n"
              "       SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CIDADE,\n"
              "       CEP, UF, CGC, INSCRICAO_ESTADUAL, TELEFONE, FAX, PLACA_VEICULO, UF_PLACA,\n"
              "       CAPACIDADE_CARGA, CAPACIDADE_M3, ID_ENTIDADE_GERENTE, CODIGO_CONTA_CONTABIL,\n"
              "       ID_CALCULO_FRETE_COMPRA, GERA_CTRC, ESPECIE, SERIE, SEQUENCIAL_CATEGORIA_ENTRADA,\n"
              "       NATUREZA_OPERACAO_DE, NATUREZA_OPERACAO_FE, ACEITA_OBS_SUBCONTRATO,\n"
              "       DESCONTAR_TAXA_MONITORAMENTO, TAXA_MONITORAMENTO, FORMA_DESCONTO, TIPO_COMESTIVEL,\n"
              "       TIPO_NAO_COMESTIVEL, ENVIAR_EMAIL_TRANSPORTADORA, ID_AUTO_TEXTO, SUBCONTRATADO,\n"
              "       TIPO_SUBCONTRATACAO, EMPRESA_LOCAL_PAGAR, ESPECIE_TITULO_PAGAR, CODIGO_EMPENHO_PAGAR,\n"
              "       CODIGO_BANCO, NUMERO_CARTAO, TIPO_CARTAO, NUMERO_CONTROLE, STATUS, PORTADOR_NOME,\n"
              "       OPERADORA_CELULAR, TIPO_PROPRIEDADE, RESIDE_DESDE, PORTADOR_CPF, PORTADOR_RG,\n"
              "       PORTADOR_DATA_NASCIMENTO, GERAR_CONHECIMENTO_TRANSPORTE, SERIE_TRANSPORTE,\n"
              "       UTILIZA_SERIE_TRAN_FORA_ESTADO, SERIE_TRANSPORTE_FORA_ESTADO,\n"
              "       SITUACAO_TRIBUTARIA_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS, RNTRC, MDFE_GERAR,\n"
              "       MDFE_SERIE, TIPO_EMITENTE, TIPO_TRANSPORTADOR, SEQUENCIAL_CATEGORIA_PEDIDO,\n"
              "       GERA_MDFE_AUTOMATICO, UTILIZA_SISTEMA_MONITORAMENTO)\n"
              "VALUES (:SEQUENCIAL_TRANSPORTADORA, :ID_ENTIDADE, :RAZAO_SOCIAL, :ENDERECO, :NUMERO, :BAIRRO,\n"
              "       :CIDADE, :CEP, :UF, :CGC, :INSCRICAO_ESTADUAL, :TELEFONE, :FAX, :PLACA_VEICULO,\n"
              "       :UF_PLACA, :CAPACIDADE_CARGA, :CAPACIDADE_M3, :ID_ENTIDADE_GERENTE,\n"
              "       :CODIGO_CONTA_CONTABIL, :ID_CALCULO_FRETE_COMPRA, :GERA_CTRC, :ESPECIE, :SERIE,\n"
              "       :SEQUENCIAL_CATEGORIA_ENTRADA, :NATUREZA_OPERACAO_DE, :NATUREZA_OPERACAO_FE,\n"
              "       :ACEITA_OBS_SUBCONTRATO, :DESCONTAR_TAXA_MONITORAMENTO, :TAXA_MONITORAMENTO,\n"
              "       :FORMA_DESCONTO, :TIPO_COMESTIVEL, :TIPO_NAO_COMESTIVEL, :ENVIAR_EMAIL_TRANSPORTADORA,\n"
              "       :ID_AUTO_TEXTO, :SUBCONTRATADO, :TIPO_SUBCONTRATACAO, :EMPRESA_LOCAL_PAGAR,\n"
              "       :ESPECIE_TITULO_PAGAR, :CODIGO_EMPENHO_PAGAR, :CODIGO_BANCO, :NUMERO_CARTAO,\n"
              "       :TIPO_CARTAO, :NUMERO_CONTROLE, :STATUS, :PORTADOR_NOME, :OPERADORA_CELULAR,\n"
              "       :TIPO_PROPRIEDADE, :RESIDE_DESDE, :PORTADOR_CPF, :PORTADOR_RG, :PORTADOR_DATA_NASCIMENTO,\n"
              "       :GERAR_CONHECIMENTO_TRANSPORTE, :SERIE_TRANSPORTE, :UTILIZA_SERIE_TRAN_FORA_ESTADO,\n"
              "       :SERIE_TRANSPORTE_FORA_ESTADO, :SITUACAO_TRIBUTARIA_PIS_COFINS, :ALIQUOTA_PIS,\n"
              "       :ALIQUOTA_COFINS, :RNTRC, :MDFE_GERAR, :MDFE_SERIE,\n"
              "       DECODE(:TIPO_EMITENTE, 0, NULL, :TIPO_EMITENTE), :TIPO_TRANSPORTADOR,\n"
              "       :SEQUENCIAL_CATEGORIA_PEDIDO, :GERA_MDFE_AUTOMATICO, :UTILIZA_SISTEMA_MONITORAMENTO)",
          .modifySql =
              "UPDATE /*PRG # 6003*/ ZELVA_VEN.TRANSPORTADORA\n"
              "   SET ID_ENTIDADE = :ID_ENTIDADE, RAZAO_SOCIAL = :RAZAO_SOCIAL, ENDERECO = :ENDERECO,\n"
              "       NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, CEP = :CEP, UF = :UF, CGC = :CGC,\n"
              "       INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL, TELEFONE = :TELEFONE, FAX = :FAX,\n"
              "       PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA,\n"
              "       CAPACIDADE_CARGA = :CAPACIDADE_CARGA, CAPACIDADE_M3 = :CAPACIDADE_M3,\n"
              "       ID_ENTIDADE_GERENTE = :ID_ENTIDADE_GERENTE,\n"
              "       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL,\n"
              "       ID_CALCULO_FRETE_COMPRA = :ID_CALCULO_FRETE_COMPRA, GERA_CTRC = :GERA_CTRC,\n"
              "       ESPECIE = :ESPECIE, SERIE = :SERIE,\n"
              "       SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA,\n"
              "       NATUREZA_OPERACAO_DE = :NATUREZA_OPERACAO_DE,\n"
              "       NATUREZA_OPERACAO_FE = :NATUREZA_OPERACAO_FE,\n"
              "       ACEITA_OBS_SUBCONTRATO = :ACEITA_OBS_SUBCONTRATO,\n"
              "       DESCONTAR_TAXA_MONITORAMENTO = :DESCONTAR_TAXA_MONITORAMENTO,\n"
              "       TAXA_MONITORAMENTO = :TAXA_MONITORAMENTO, FORMA_DESCONTO = :FORMA_DESCONTO,\n"
              "       TIPO_COMESTIVEL = :TIPO_COMESTIVEL, TIPO_NAO_COMESTIVEL = :TIPO_NAO_COMESTIVEL,\n"
              "       ENVIAR_EMAIL_TRANSPORTADORA = :ENVIAR_EMAIL_TRANSPORTADORA,\n"
              "       ID_AUTO_TEXTO = :ID_AUTO_TEXTO, SUBCONTRATADO = :SUBCONTRATADO,\n"
              "       TIPO_SUBCONTRATACAO = :TIPO_SUBCONTRATACAO, EMPRESA_LOCAL_PAGAR = :EMPRESA_LOCAL_PAGAR,\n"
              "       ESPECIE_TITULO_PAGAR = :ESPECIE_TITULO_PAGAR,\n"
              "       CODIGO_EMPENHO_PAGAR = :CODIGO_EMPENHO_PAGAR, CODIGO_BANCO = :CODIGO_BANCO,\n"
              "       NUMERO_CARTAO = :NUMERO_CARTAO, TIPO_CARTAO = :TIPO_CARTAO,\n"
              "       NUMERO_CONTROLE = :NUMERO_CONTROLE, STATUS = :STATUS, PORTADOR_NOME = :PORTADOR_NOME,\n"
              "       OPERADORA_CELULAR = :OPERADORA_CELULAR, TIPO_PROPRIEDADE = :TIPO_PROPRIEDADE,\n"
              "       RESIDE_DESDE = :RESIDE_DESDE, PORTADOR_CPF = :PORTADOR_CPF, PORTADOR_RG = :PORTADOR_RG,\n"
              "       PORTADOR_DATA_NASCIMENTO = :PORTADOR_DATA_NASCIMENTO,\n"
              "       GERAR_CONHECIMENTO_TRANSPORTE = :GERAR_CONHECIMENTO_TRANSPORTE,\n"
              "       SERIE_TRANSPORTE = :SERIE_TRANSPORTE,\n"
              "       UTILIZA_SERIE_TRAN_FORA_ESTADO = :UTILIZA_SERIE_TRAN_FORA_ESTADO,\n"
              "       SERIE_TRANSPORTE_FORA_ESTADO = :SERIE_TRANSPORTE_FORA_ESTADO,\n"
              "       SITUACAO_TRIBUTARIA_PIS_COFINS = :SITUACAO_TRIBUTARIA_PIS_COFINS,\n"
              "       ALIQUOTA_PIS = :ALIQUOTA_PIS, ALIQUOTA_COFINS = :ALIQUOTA_COFINS, RNTRC = :RNTRC,\n"
              "       MDFE_GERAR = :MDFE_GERAR, MDFE_SERIE = :MDFE_SERIE,\n"
              "       TIPO_EMITENTE = DECODE(:TIPO_EMITENTE, 0, NULL, :TIPO_EMITENTE),\n"
              "       TIPO_TRANSPORTADOR = :TIPO_TRANSPORTADOR,\n"
              "       SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
              "       GERA_MDFE_AUTOMATICO = :GERA_MDFE_AUTOMATICO,\n"
              "       UTILIZA_SISTEMA_MONITORAMENTO = :UTILIZA_SISTEMA_MONITORAMENTO\n"
              " WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA",
          .deleteSql = "DELETE /*PRG # 6003*/ FROM ZELVA_VEN.TRANSPORTADORA\n"
                       " WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA",
          .cachedUpdates = true},
         {.name = "Q_ConfigZelva",
          .sql = "SELECT /*PRG # 6003*/ CTE_VALIDA_CAD_SUBCONTRATADO, CTE_CODIGO_EMPENHO_CIOT, CTE_CODIGO_EMPENHO_CF,\n"
                 "       CTE_ESPECIE_TITULO_CIOT, CTE_EMPRESA_TITULO_CIOT, CTE_ESPECIE_TITULO_CF, CTE_EMPRESA_TITULO_CF\n"
                 "  FROM ZELVA.CONFIG_ZELVA"},
         {.name = "Q_Operadora",
          .sql = "SELECT /*PRG # 6003*/ ID, DESCRICAO FROM ZELVA_VEN.V_OPERADORA_CELULAR ORDER BY ID"},
         {.name = "Q_TipoCartao",
          .sql = "SELECT /*PRG # 6003*/ CODIGO, DESCRICAO FROM ZELVA_FIS.V_TIPO_CARTAO ORDER BY CODIGO"},
         {.name = "Q_TipoPropriedade",
          .sql = "SELECT /*PRG # 6003*/ ID, DESCRICAO FROM ZELVA_FIS.V_TIPO_PROPRIEDADE ORDER BY ID"},
         {.name = "qryTipoEmitente",
          .sql = "SELECT /*PRG # 6003*/ 0 CODIGO, 'Nenhum' DESCRICAO FROM DUAL UNION ALL\n"
                 "SELECT 1, 'Prestação de Serviço de Transporte' FROM DUAL UNION ALL\n"
                 "SELECT 2, 'Não Prestação de Serviço de Transporte' FROM DUAL"},
         {.name = "Q_tipoTransportador",
          .sql = "SELECT /*PRG # 6003*/ 'NS' CODIGO, 'Não selecionado' DESCRICAO FROM DUAL UNION ALL\n"
                 "SELECT 'ETC', 'ETC' FROM DUAL UNION ALL\n"
                 "SELECT 'TAC', 'TAC' FROM DUAL UNION ALL\n"
                 "SELECT 'CTC', 'CTC' FROM DUAL"},
         {.name = "Q_Rateio_Frete_Compra",
          .sql = "SELECT /*PRG # 6003*/ R.ID_RATEIO_VALOR_FRETE_COMPRA, R.SEQUENCIAL_TRANSPORTADORA, R.CODIGO_EMPRESA,\n"
                 "       R.PERCENTUAL1, R.ESPECIE1, R.PERCENTUAL2, R.ESPECIE2,\n"
                 "       E1.CODIGO_ESPECIE CODIGO_ESPECIE1, E2.CODIGO_ESPECIE CODIGO_ESPECIE2\n"
                 "  FROM ZELVA_VEN.RATEIO_VALOR_FRETE_COMPRA R, ZELVA_FIN.ESPECIE_TITULO E1, ZELVA_FIN.ESPECIE_TITULO E2\n"
                 " WHERE E1.SEQUENCIAL_ESPECIE_TITULO (+) = R.ESPECIE1\n"
                 "   AND E2.SEQUENCIAL_ESPECIE_TITULO (+) = R.ESPECIE2\n"
                 "   AND R.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
                 " ORDER BY R.CODIGO_EMPRESA",
          .params = "SEQUENCIAL_TRANSPORTADORA",
          .update = "Upd_Rateio_Frete_Compra",
          .insertSql = "INSERT /*PRG # 6003*/ INTO ZELVA_VEN.RATEIO_VALOR_FRETE_COMPRA (ID_RATEIO_VALOR_FRETE_COMPRA,\n"
                       "       SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPRESA, PERCENTUAL1, ESPECIE1, PERCENTUAL2, ESPECIE2)\n"
                       "VALUES (:ID_RATEIO_VALOR_FRETE_COMPRA, :SEQUENCIAL_TRANSPORTADORA, :CODIGO_EMPRESA, :PERCENTUAL1,\n"
                       "       :ESPECIE1, :PERCENTUAL2, :ESPECIE2)",
          .modifySql = "UPDATE /*PRG # 6003*/ ZELVA_VEN.RATEIO_VALOR_FRETE_COMPRA\n"
                       "   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, PERCENTUAL1 = :PERCENTUAL1, ESPECIE1 = :ESPECIE1,\n"
                       "       PERCENTUAL2 = :PERCENTUAL2, ESPECIE2 = :ESPECIE2\n"
                       " WHERE ID_RATEIO_VALOR_FRETE_COMPRA = :OLD_ID_RATEIO_VALOR_FRETE_COMPRA",
          .deleteSql = "DELETE /*PRG # 6003*/ FROM ZELVA_VEN.RATEIO_VALOR_FRETE_COMPRA\n"
                       " WHERE ID_RATEIO_VALOR_FRETE_COMPRA = :OLD_ID_RATEIO_VALOR_FRETE_COMPRA",
          .cachedUpdates = true},
         {.name = "Q_Transportadora_Frete_Venda",
          .sql = "SELECT /*PRG # 6003*/ F.ID_TRANSPORTADORA_FRETE_VENDA, F.SEQUENCIAL_TRANSPORTADORA, F.CODIGO_EMPRESA,\n"
                 "       E.RAZAO_SOCIAL NOME_EMPRESA, F.ID_CALCULO_FRETE, C.DESCRICAO DESCRICAO_CALCULO_FRETE,\n"
                 "       F.ID_CALCULO_TRANSBORDO, CT.DESCRICAO DESCRICAO_CALCULO_TRANSBORDO\n"
                 "  FROM ZELVA_VEN.TRANSPORTADORA_FRETE_VENDA F, ZELVA_FIS.EMPRESA E, ZELVA_VEN.CALCULO_FRETE C,\n"
                 "       ZELVA_VEN.CALCULO_FRETE CT\n"
                 " WHERE E.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"
                 "   AND C.ID_CALCULO_FRETE = F.ID_CALCULO_FRETE\n"
                 "   AND CT.ID_CALCULO_FRETE (+) = F.ID_CALCULO_TRANSBORDO\n"
                 "   AND F.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
                 " ORDER BY F.CODIGO_EMPRESA",
          .params = "SEQUENCIAL_TRANSPORTADORA",
          .update = "Upd_Transportadora_Frete_Venda",
          .insertSql = "INSERT /*PRG # 6003*/ INTO ZELVA_VEN.TRANSPORTADORA_FRETE_VENDA (ID_TRANSPORTADORA_FRETE_VENDA,\n"
                       "       SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPRESA, ID_CALCULO_FRETE, ID_CALCULO_TRANSBORDO)\n"
                       "VALUES (:ID_TRANSPORTADORA_FRETE_VENDA, :SEQUENCIAL_TRANSPORTADORA, :CODIGO_EMPRESA,\n"
                       "       :ID_CALCULO_FRETE, :ID_CALCULO_TRANSBORDO)",
          .modifySql = "UPDATE /*PRG # 6003*/ ZELVA_VEN.TRANSPORTADORA_FRETE_VENDA\n"
                       "   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, ID_CALCULO_FRETE = :ID_CALCULO_FRETE,\n"
                       "       ID_CALCULO_TRANSBORDO = :ID_CALCULO_TRANSBORDO\n"
                       " WHERE ID_TRANSPORTADORA_FRETE_VENDA = :OLD_ID_TRANSPORTADORA_FRETE_VENDA",
          .deleteSql = "DELETE /*PRG # 6003*/ FROM ZELVA_VEN.TRANSPORTADORA_FRETE_VENDA\n"
                       " WHERE ID_TRANSPORTADORA_FRETE_VENDA = :OLD_ID_TRANSPORTADORA_FRETE_VENDA",
          .cachedUpdates = true},
         {.name = "qryTransportadora_Seguro",
          .sql = "SELECT /*PRG # 6003*/ S.ID_TRANSPORTADORA_SEGURO, S.SEQUENCIAL_TRANSPORTADORA, S.ID_SEGURADORA,\n"
                 "       S.NOME_SEGURADORA, S.NUMERO_APOLICE, S.DATA_CONTRATO, S.DATA_VALIDADE, S.VALOR_LIMITE_APOLICE,\n"
                 "       S.VALOR_LIMITE_FRACIONADO, S.DATA_CRIACAO, S.USUARIO_CRIACAO\n"
                 "  FROM ZELVA_VEN.TRANSPORTADORA_SEGURO S\n"
                 " WHERE S.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
                 " ORDER BY S.ID_TRANSPORTADORA_SEGURO",
          .params = "SEQUENCIAL_TRANSPORTADORA",
          .update = "Upd_Transportadora_Seguro",
          .insertSql = "INSERT /*PRG # 6003*/ INTO ZELVA_VEN.TRANSPORTADORA_SEGURO (ID_TRANSPORTADORA_SEGURO,\n"
                       "       SEQUENCIAL_TRANSPORTADORA, ID_SEGURADORA, NOME_SEGURADORA, NUMERO_APOLICE, DATA_CONTRATO,\n"
                       "       DATA_VALIDADE, VALOR_LIMITE_APOLICE, VALOR_LIMITE_FRACIONADO, DATA_CRIACAO, USUARIO_CRIACAO)\n"
                       "VALUES (:ID_TRANSPORTADORA_SEGURO, :SEQUENCIAL_TRANSPORTADORA, :ID_SEGURADORA, :NOME_SEGURADORA,\n"
                       "       :NUMERO_APOLICE, :DATA_CONTRATO, :DATA_VALIDADE, :VALOR_LIMITE_APOLICE,\n"
                       "       :VALOR_LIMITE_FRACIONADO, :DATA_CRIACAO, :USUARIO_CRIACAO)",
          .modifySql = "UPDATE /*PRG # 6003*/ ZELVA_VEN.TRANSPORTADORA_SEGURO\n"
                       "   SET ID_SEGURADORA = :ID_SEGURADORA, NOME_SEGURADORA = :NOME_SEGURADORA,\n"
                       "       NUMERO_APOLICE = :NUMERO_APOLICE, DATA_CONTRATO = :DATA_CONTRATO,\n"
                       "       DATA_VALIDADE = :DATA_VALIDADE, VALOR_LIMITE_APOLICE = :VALOR_LIMITE_APOLICE,\n"
                       "       VALOR_LIMITE_FRACIONADO = :VALOR_LIMITE_FRACIONADO, DATA_CRIACAO = :DATA_CRIACAO,\n"
                       "       USUARIO_CRIACAO = :USUARIO_CRIACAO\n"
                       " WHERE ID_TRANSPORTADORA_SEGURO = :OLD_ID_TRANSPORTADORA_SEGURO",
          .deleteSql = "DELETE /*PRG # 6003*/ FROM ZELVA_VEN.TRANSPORTADORA_SEGURO\n"
                       " WHERE ID_TRANSPORTADORA_SEGURO = :OLD_ID_TRANSPORTADORA_SEGURO",
          .cachedUpdates = true},
         {.name = "qryTransportadora_Serie",
          .sql = "SELECT /*PRG # 6003*/ C.SEQUENCIAL_TRANSPORTADORA_CTE, C.SEQUENCIAL_TRANSPORTADORA, C.CODIGO_EMPRESA,\n"
                 "       C.SERIE_TRANSPORTE, C.SERIE_TRANSPORTE_FORA_ESTADO, C.SERIE_MDFE, E.RAZAO_SOCIAL\n"
                 "  FROM ZELVA_VEN.TRANSPORTADORA_CTE C, ZELVA_VEN.TRANSPORTADORA T, ZELVA_FIS.EMPRESA E\n"
                 " WHERE T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA\n"
                 "   AND E.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA\n"
                 "   AND C.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
                 " ORDER BY C.SEQUENCIAL_TRANSPORTADORA_CTE",
          .params = "SEQUENCIAL_TRANSPORTADORA",
          .update = "Upd_Transportadora_Serie",
          .insertSql = "INSERT /*PRG # 6003*/ INTO ZELVA_VEN.TRANSPORTADORA_CTE (SEQUENCIAL_TRANSPORTADORA_CTE,\n"
                       "       SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPRESA, SERIE_TRANSPORTE, SERIE_TRANSPORTE_FORA_ESTADO,\n"
                       "       SERIE_MDFE)\n"
                       "VALUES (:SEQUENCIAL_TRANSPORTADORA_CTE, :SEQUENCIAL_TRANSPORTADORA, :CODIGO_EMPRESA,\n"
                       "       :SERIE_TRANSPORTE, :SERIE_TRANSPORTE_FORA_ESTADO, :SERIE_MDFE)",
          .modifySql = "UPDATE /*PRG # 6003*/ ZELVA_VEN.TRANSPORTADORA_CTE\n"
                       "   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, SERIE_TRANSPORTE = :SERIE_TRANSPORTE,\n"
                       "       SERIE_TRANSPORTE_FORA_ESTADO = :SERIE_TRANSPORTE_FORA_ESTADO, SERIE_MDFE = :SERIE_MDFE\n"
                       " WHERE SEQUENCIAL_TRANSPORTADORA_CTE = :OLD_SEQUENCIAL_TRANSPORTADORA_CTE",
          .deleteSql = "DELETE /*PRG # 6003*/ FROM ZELVA_VEN.TRANSPORTADORA_CTE\n"
                       " WHERE SEQUENCIAL_TRANSPORTADORA_CTE = :OLD_SEQUENCIAL_TRANSPORTADORA_CTE",
          .cachedUpdates = true},
         {.name = "Q_SerieEmpresa",
          .sql = "SELECT /*PRG # 6003*/ C.SEQUENCIAL_TRANSPORTADORA_CTE, C.SEQUENCIAL_TRANSPORTADORA, C.CODIGO_EMPRESA,\n"
                 "       C.SERIE_TRANSPORTE, C.SERIE_TRANSPORTE_FORA_ESTADO, C.SERIE_MDFE,\n"
                 "       T.SEQUENCIAL_TRANSPORTADORA SEQUENCIAL_TRANS_TRANSP, E.CODIGO_EMPRESA CODIGO_EMPRESA_EMP,\n"
                 "       E.RAZAO_SOCIAL\n"
                 "  FROM ZELVA_VEN.TRANSPORTADORA_CTE C, ZELVA_VEN.TRANSPORTADORA T, ZELVA_FIS.EMPRESA E\n"
                 " WHERE T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA\n"
                 "   AND E.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA\n"
                 "   AND C.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
                 " ORDER BY C.SEQUENCIAL_TRANSPORTADORA_CTE",
          .params = "SEQUENCIAL_TRANSPORTADORA",
          .update = "Upd_SerieEmpresa",
          .insertSql = "INSERT /*PRG # 6003*/ INTO ZELVA_VEN.TRANSPORTADORA_CTE (SEQUENCIAL_TRANSPORTADORA_CTE,\n"
                       "       SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPRESA, SERIE_TRANSPORTE, SERIE_TRANSPORTE_FORA_ESTADO,\n"
                       "       SERIE_MDFE)\n"
                       "VALUES (:SEQUENCIAL_TRANSPORTADORA_CTE, :SEQUENCIAL_TRANSPORTADORA, :CODIGO_EMPRESA, NULL, NULL,\n"
                       "       :SERIE_MDFE)",
          .modifySql = "UPDATE /*PRG # 6003*/ ZELVA_VEN.TRANSPORTADORA_CTE\n"
                       "   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, SERIE_MDFE = :SERIE_MDFE\n"
                       " WHERE SEQUENCIAL_TRANSPORTADORA_CTE = :OLD_SEQUENCIAL_TRANSPORTADORA_CTE",
          .deleteSql = "DELETE /*PRG # 6003*/ FROM ZELVA_VEN.TRANSPORTADORA_CTE\n"
                       " WHERE SEQUENCIAL_TRANSPORTADORA_CTE = :OLD_SEQUENCIAL_TRANSPORTADORA_CTE",
          .cachedUpdates = true},
         {.name = "qryCND",
          .sql = "SELECT /*PRG # 6003*/ C.ID_TRANSPORTADORA_CND, C.SEQUENCIAL_TRANSPORTADORA, C.NUMERO, C.PROTOCOLO,\n"
                 "       C.DATA_VALIDADE\n"
                 "  FROM ZELVA_VEN.TRANSPORTADORA_CND C, ZELVA_VEN.TRANSPORTADORA T, ZELVA_VEN.ENTIDADE E\n"
                 " WHERE T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA\n"
                 "   AND E.ID_ENTIDADE = T.ID_ENTIDADE\n"
                 "   AND C.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
                 " ORDER BY C.DATA_VALIDADE DESC",
          .params = "SEQUENCIAL_TRANSPORTADORA",
          .update = "Upd_CND",
          .insertSql = "INSERT /*PRG # 6003*/ INTO ZELVA_VEN.TRANSPORTADORA_CND (ID_TRANSPORTADORA_CND,\n"
                       "       SEQUENCIAL_TRANSPORTADORA, NUMERO, PROTOCOLO, DATA_VALIDADE)\n"
                       "VALUES (:ID_TRANSPORTADORA_CND, :SEQUENCIAL_TRANSPORTADORA, :NUMERO, :PROTOCOLO, :DATA_VALIDADE)",
          .modifySql = "UPDATE /*PRG # 6003*/ ZELVA_VEN.TRANSPORTADORA_CND\n"
                       "   SET NUMERO = :NUMERO, PROTOCOLO = :PROTOCOLO, DATA_VALIDADE = :DATA_VALIDADE\n"
                       " WHERE ID_TRANSPORTADORA_CND = :OLD_ID_TRANSPORTADORA_CND",
          .deleteSql = "DELETE /*PRG # 6003*/ FROM ZELVA_VEN.TRANSPORTADORA_CND\n"
                       " WHERE ID_TRANSPORTADORA_CND = :OLD_ID_TRANSPORTADORA_CND",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DsQryTransportadora", .dataset = "QryTransportadora"},
                    {.name = "DS_Operadora", .dataset = "Q_Operadora"},
                    {.name = "DS_TipoCartao", .dataset = "Q_TipoCartao"},
                    {.name = "DS_TipoPropriedade", .dataset = "Q_TipoPropriedade"},
                    {.name = "DS_TipoEmitente", .dataset = "qryTipoEmitente"},
                    {.name = "DS_TipoTransportador", .dataset = "Q_tipoTransportador"},
                    {.name = "DS_Rateio_Frete_Compra", .dataset = "Q_Rateio_Frete_Compra"},
                    {.name = "DS_Transportadora_Frete_Venda", .dataset = "Q_Transportadora_Frete_Venda"},
                    {.name = "DsQryTransportadora_Seguro", .dataset = "qryTransportadora_Seguro"},
                    {.name = "dsQryTransportadora_Serie", .dataset = "qryTransportadora_Serie"},
                    {.name = "DS_SerieEmpresa", .dataset = "Q_SerieEmpresa"},
                    {.name = "dsCND", .dataset = "qryCND"}},
    .controls =
        {{.name = "pnlCabecalho", .kind = Kind::Panel, .row = 0},
         {.kind = Kind::Text, .parent = "pnlCabecalho", .row = 0, .dataSource = "dsEntidade",
          .field = "CODIGO_ENTIDADE", .caption = "Entidade", .width = 70},
         {.kind = Kind::Text, .parent = "pnlCabecalho", .row = 0, .column = 1, .dataSource = "dsEntidade",
          .field = "NOME"},
         {.name = "edtPlaca", .kind = Kind::MaskEdit, .parent = "pnlCabecalho", .row = 1,
          .dataSource = "DsQryTransportadora", .field = "PLACA_VEICULO", .caption = "Placa", .width = 90,
          .charCase = ecUpperCase},
         {.kind = Kind::Label, .parent = "pnlCabecalho", .row = 1, .column = 1, .caption = "UF"},
         {.name = "edtUfPlaca", .parent = "pnlCabecalho", .row = 1, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "UF_PLACA", .width = 40, .charCase = ecUpperCase, .maxLength = 2},
         {.kind = Kind::Label, .parent = "pnlCabecalho", .row = 1, .column = 3, .caption = "Capacidade (kg)"},
         {.name = "edtCapacidadeCarga", .parent = "pnlCabecalho", .row = 1, .column = 4,
          .dataSource = "DsQryTransportadora", .field = "CAPACIDADE_CARGA", .width = 90, .alignRight = true},
         {.kind = Kind::Label, .parent = "pnlCabecalho", .row = 1, .column = 5, .caption = "Capacidade (m³)"},
         {.name = "edtCapacidadeM3", .parent = "pnlCabecalho", .row = 1, .column = 6,
          .dataSource = "DsQryTransportadora", .field = "CAPACIDADE_M3", .width = 70, .alignRight = true},
         {.name = "edtGerente", .parent = "pnlCabecalho", .row = 2, .dataSource = "DsQryTransportadora",
          .field = "CODIGO_GERENTE", .caption = "Gerente", .width = 90, .lookup = "sbGerente"},
         {.name = "sbGerente", .kind = Kind::LookupButton, .parent = "pnlCabecalho", .row = 2, .column = 1},
         {.kind = Kind::Text, .parent = "pnlCabecalho", .row = 2, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "NOME_GERENTE"},

         {.name = "PageControl1", .kind = Kind::PageControl, .row = 1},

         {.name = "tsFreteCompra", .kind = Kind::Page, .parent = "PageControl1", .caption = "Frete Compra"},
         {.name = "edtCalculoFreteCompra", .parent = "tsFreteCompra", .row = 0, .dataSource = "DsQryTransportadora",
          .field = "ID_CALCULO_FRETE_COMPRA", .caption = "Método Cálculo", .width = 70, .lookup = "sbCalculoFreteCompra"},
         {.name = "sbCalculoFreteCompra", .kind = Kind::LookupButton, .parent = "tsFreteCompra", .row = 0, .column = 1},
         {.kind = Kind::Text, .parent = "tsFreteCompra", .row = 0, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "DESCRICAO_CALCULO_FRETE_COMPRA"},
         {.name = "cbGeraCtrc", .kind = Kind::CheckBox, .parent = "tsFreteCompra", .row = 1,
          .dataSource = "DsQryTransportadora", .field = "GERA_CTRC", .caption = "Gerar CTRC no Fechamento do Frete",
          .values = "1;0"},
         {.name = "edtEspecie", .parent = "tsFreteCompra", .row = 2, .dataSource = "DsQryTransportadora",
          .field = "ESPECIE", .caption = "Espécie", .width = 70, .charCase = ecUpperCase, .maxLength = 5},
         {.name = "edtSerie", .parent = "tsFreteCompra", .row = 3, .dataSource = "DsQryTransportadora",
          .field = "SERIE", .caption = "Série", .width = 50, .charCase = ecUpperCase, .maxLength = 3},
         {.name = "edtCategoriaEntrada", .parent = "tsFreteCompra", .row = 4, .dataSource = "DsQryTransportadora",
          .field = "SEQUENCIAL_CATEGORIA_ENTRADA", .caption = "Categoria Entrada", .width = 70, .lookup = "sbCategoriaEntrada"},
         {.name = "sbCategoriaEntrada", .kind = Kind::LookupButton, .parent = "tsFreteCompra", .row = 4, .column = 1},
         {.kind = Kind::Text, .parent = "tsFreteCompra", .row = 4, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "DESCRICAO_CATEGORIA"},
         {.name = "edtNaturezaDe", .parent = "tsFreteCompra", .row = 5, .dataSource = "DsQryTransportadora",
          .field = "NATUREZA_OPERACAO_DE", .caption = "Natureza Dentro Estado", .width = 70, .lookup = "sbNaturezaDe"},
         {.name = "sbNaturezaDe", .kind = Kind::LookupButton, .parent = "tsFreteCompra", .row = 5, .column = 1},
         {.kind = Kind::Text, .parent = "tsFreteCompra", .row = 5, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "NOME_NATUREZA_DE"},
         {.name = "edtNaturezaFe", .parent = "tsFreteCompra", .row = 6, .dataSource = "DsQryTransportadora",
          .field = "NATUREZA_OPERACAO_FE", .caption = "Natureza Fora Estado", .width = 70, .lookup = "sbNaturezaFe"},
         {.name = "sbNaturezaFe", .kind = Kind::LookupButton, .parent = "tsFreteCompra", .row = 6, .column = 1},
         {.kind = Kind::Text, .parent = "tsFreteCompra", .row = 6, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "NOME_NATUREZA_FE"},
         {.kind = Kind::Label, .parent = "tsFreteCompra", .row = 7, .caption = "Rateio do frete por empresa"},
         {.name = "dbgRateio", .kind = Kind::Grid, .parent = "tsFreteCompra", .row = 8,
          .dataSource = "DS_Rateio_Frete_Compra"},
         {.name = "b_AdicionaRateio", .kind = Kind::Button, .parent = "tsFreteCompra", .row = 8, .column = 1,
          .caption = "&Adiciona", .stacked = true, .menuOf = "dbgRateio", .shortcut = "Ins"},
         {.name = "b_ExcluiRateio", .kind = Kind::Button, .parent = "tsFreteCompra", .row = 8, .column = 2,
          .caption = "&Exclui", .stacked = true, .menuOf = "dbgRateio", .shortcut = "Ctrl+Del"},

         {.name = "tsFreteVenda", .kind = Kind::Page, .parent = "PageControl1", .caption = "Frete Venda"},
         {.name = "pcFreteVenda", .kind = Kind::PageControl, .parent = "tsFreteVenda", .row = 0},
         {.name = "tsFrete", .kind = Kind::Page, .parent = "pcFreteVenda", .caption = "Frete"},
         {.name = "dbgFreteVenda", .kind = Kind::Grid, .parent = "tsFrete", .row = 0,
          .dataSource = "DS_Transportadora_Frete_Venda"},
         {.name = "b_AdicionaFreteVenda", .kind = Kind::Button, .parent = "tsFrete", .row = 0, .column = 1,
          .caption = "A&diciona", .stacked = true, .menuOf = "dbgFreteVenda", .shortcut = "Ins"},
         {.name = "b_ExcluiFreteVenda", .kind = Kind::Button, .parent = "tsFrete", .row = 0, .column = 2,
          .caption = "E&xclui", .stacked = true, .menuOf = "dbgFreteVenda", .shortcut = "Ctrl+Del"},
         {.name = "lblStatusFreteVenda", .kind = Kind::Label, .parent = "tsFrete", .row = 1, .caption = " "},
         {.kind = Kind::CheckBox, .parent = "tsFrete", .row = 2, .dataSource = "DsQryTransportadora",
          .field = "ACEITA_OBS_SUBCONTRATO", .caption = "Aceita Observação de Subcontrato", .values = "1;0"},
         {.name = "cbDescontarTaxa", .kind = Kind::CheckBox, .parent = "tsFrete", .row = 3,
          .dataSource = "DsQryTransportadora", .field = "DESCONTAR_TAXA_MONITORAMENTO",
          .caption = "Descontar Taxa de Monitoramento", .values = "1;0"},
         {.name = "edtTaxaMonitoramento", .kind = Kind::AmountEdit, .parent = "tsFrete", .row = 4,
          .dataSource = "DsQryTransportadora", .field = "TAXA_MONITORAMENTO",
          .caption = "Taxa de Monitoramento a Descontar", .width = 110},
         {.name = "rgFormaDesconto", .kind = Kind::RadioGroup, .parent = "tsFrete", .row = 5,
          .dataSource = "DsQryTransportadora", .field = "FORMA_DESCONTO", .caption = "Forma de Desconto",
          .items = "Romaneio;Pedido", .values = "R;P"},
         {.name = "cbComestivel", .kind = Kind::CheckBox, .parent = "tsFrete", .row = 6,
          .dataSource = "DsQryTransportadora", .field = "TIPO_COMESTIVEL", .caption = "Comestíveis", .values = "1;0"},
         {.name = "cbNaoComestivel", .kind = Kind::CheckBox, .parent = "tsFrete", .row = 6, .column = 1,
          .dataSource = "DsQryTransportadora", .field = "TIPO_NAO_COMESTIVEL", .caption = "Não Comestíveis",
          .values = "1;0"},
         {.name = "cbEnviarEmail", .kind = Kind::CheckBox, .parent = "tsFrete", .row = 7,
          .dataSource = "DsQryTransportadora", .field = "ENVIAR_EMAIL_TRANSPORTADORA",
          .caption = "Enviar email para Transportadora", .values = "1;0"},
         {.name = "edtAutoTexto", .parent = "tsFrete", .row = 8, .dataSource = "DsQryTransportadora",
          .field = "ID_AUTO_TEXTO", .caption = "Auto Texto", .width = 70, .lookup = "sbAutoTexto"},
         {.name = "sbAutoTexto", .kind = Kind::LookupButton, .parent = "tsFrete", .row = 8, .column = 1},
         {.kind = Kind::Text, .parent = "tsFrete", .row = 8, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "DESCRICAO_AUTO_TEXTO"},

         {.name = "tsSubcontratacao", .kind = Kind::Page, .parent = "pcFreteVenda", .caption = "Subcontratação"},
         {.name = "cbSubcontratado", .kind = Kind::CheckBox, .parent = "tsSubcontratacao", .row = 0,
          .dataSource = "DsQryTransportadora", .field = "SUBCONTRATADO", .caption = "Subcontratado", .values = "1;0"},
         {.name = "rgTipoSubcontratacao", .kind = Kind::RadioGroup, .parent = "tsSubcontratacao", .row = 1,
          .dataSource = "DsQryTransportadora", .field = "TIPO_SUBCONTRATACAO", .caption = "Tipo Subcontratação",
          .items = "Conta Corrente;Carta Frete;CIOT Manual;CIOT Automático", .values = "CC;CF;CI;CA"},
         {.name = "edtEmpresaLocal", .parent = "tsSubcontratacao", .row = 2, .dataSource = "DsQryTransportadora",
          .field = "EMPRESA_LOCAL_PAGAR", .caption = "Empresa Local", .width = 70, .lookup = "sbEmpresaLocal"},
         {.name = "sbEmpresaLocal", .kind = Kind::LookupButton, .parent = "tsSubcontratacao", .row = 2, .column = 1},
         {.kind = Kind::Text, .parent = "tsSubcontratacao", .row = 2, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "DESCRICAO_LOCAL_PAGAR"},
         {.name = "edtEspecieTitulo", .parent = "tsSubcontratacao", .row = 3, .dataSource = "DsQryTransportadora",
          .field = "CODIGO_ESPECIE", .caption = "Espécie Título", .width = 70, .lookup = "sbEspecieTitulo", .charCase = ecUpperCase},
         {.name = "sbEspecieTitulo", .kind = Kind::LookupButton, .parent = "tsSubcontratacao", .row = 3, .column = 1},
         {.kind = Kind::Text, .parent = "tsSubcontratacao", .row = 3, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "DESCRICAO_ESPECIE_TITULO"},
         {.name = "edtContaContabil", .parent = "tsSubcontratacao", .row = 4, .dataSource = "DsQryTransportadora",
          .field = "CODIGO_EMPENHO_PAGAR", .caption = "Conta Contábil", .width = 110, .lookup = "sbContaContabil"},
         {.name = "sbContaContabil", .kind = Kind::LookupButton, .parent = "tsSubcontratacao", .row = 4, .column = 1},
         {.kind = Kind::Text, .parent = "tsSubcontratacao", .row = 4, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "DESCRICAO_EMPENHO"},
         {.name = "gbCartao", .kind = Kind::GroupBox, .parent = "tsSubcontratacao", .row = 5, .caption = "Cartão"},
         {.name = "pcCartao", .kind = Kind::PageControl, .parent = "gbCartao", .row = 0},
         {.name = "tsDadosCartao", .kind = Kind::Page, .parent = "pcCartao", .caption = "Dados do Cartão"},
         {.name = "edtBancoCartao", .parent = "tsDadosCartao", .row = 0, .dataSource = "DsQryTransportadora",
          .field = "CODIGO_BANCO", .caption = "Banco", .width = 60, .lookup = "sbBancoCartao"},
         {.name = "sbBancoCartao", .kind = Kind::LookupButton, .parent = "tsDadosCartao", .row = 0, .column = 1},
         {.kind = Kind::Text, .parent = "tsDadosCartao", .row = 0, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "DESCRICAO_BANCO"},
         {.name = "edtNumeroCartao", .parent = "tsDadosCartao", .row = 1, .dataSource = "DsQryTransportadora",
          .field = "NUMERO_CARTAO", .caption = "Número Cartão", .width = 180, .charCase = ecUpperCase},
         {.name = "cbTipoCartao", .kind = Kind::LookupComboBox, .parent = "tsDadosCartao", .row = 2,
          .dataSource = "DsQryTransportadora", .field = "TIPO_CARTAO", .caption = "Tipo Cartão", .width = 180},
         {.name = "edtNumeroControle", .parent = "tsDadosCartao", .row = 3, .dataSource = "DsQryTransportadora",
          .field = "NUMERO_CONTROLE", .caption = "Número Controle", .width = 120, .charCase = ecUpperCase},
         {.kind = Kind::Text, .parent = "tsDadosCartao", .row = 4, .dataSource = "DsQryTransportadora",
          .field = "STATUS", .caption = "Status"},
         {.name = "b_Consultar", .kind = Kind::Button, .parent = "tsDadosCartao", .row = 5, .caption = "Consultar"},
         {.name = "b_IncluirCartao", .kind = Kind::Button, .parent = "tsDadosCartao", .row = 5, .column = 1,
          .caption = "Incluir Cartão"},
         {.name = "tsPortador", .kind = Kind::Page, .parent = "pcCartao", .caption = "Portador"},
         {.name = "edtPortadorNome", .parent = "tsPortador", .row = 0, .dataSource = "DsQryTransportadora",
          .field = "PORTADOR_NOME", .caption = "Nome", .charCase = ecUpperCase},
         {.name = "edtPortadorCpf", .kind = Kind::MaskEdit, .parent = "tsPortador", .row = 1,
          .dataSource = "DsQryTransportadora", .field = "PORTADOR_CPF", .caption = "CPF", .width = 130},
         {.name = "edtPortadorRg", .parent = "tsPortador", .row = 2, .dataSource = "DsQryTransportadora",
          .field = "PORTADOR_RG", .caption = "RG", .width = 130, .charCase = ecUpperCase},
         {.kind = Kind::DateEdit, .parent = "tsPortador", .row = 3, .dataSource = "DsQryTransportadora",
          .field = "PORTADOR_DATA_NASCIMENTO", .caption = "Data Nascimento"},
         {.name = "cbOperadora", .kind = Kind::LookupComboBox, .parent = "tsPortador", .row = 4,
          .dataSource = "DsQryTransportadora", .field = "OPERADORA_CELULAR", .caption = "Operadora Celular",
          .width = 150},
         {.name = "cbTipoPropriedade", .kind = Kind::LookupComboBox, .parent = "tsPortador", .row = 5,
          .dataSource = "DsQryTransportadora", .field = "TIPO_PROPRIEDADE", .caption = "Tipo Propriedade",
          .width = 150},
         {.kind = Kind::DateEdit, .parent = "tsPortador", .row = 6, .dataSource = "DsQryTransportadora",
          .field = "RESIDE_DESDE", .caption = "Reside Desde"},

         {.name = "tsConhecimento", .kind = Kind::Page, .parent = "PageControl1",
          .caption = "Conhecimento de Transporte"},
         {.name = "pcConhecimento", .kind = Kind::PageControl, .parent = "tsConhecimento", .row = 0},
         {.name = "tsGeral", .kind = Kind::Page, .parent = "pcConhecimento", .caption = "Geral"},
         {.name = "chkGerarConhecimento", .kind = Kind::CheckBox, .parent = "tsGeral", .row = 0,
          .dataSource = "DsQryTransportadora", .field = "GERAR_CONHECIMENTO_TRANSPORTE",
          .caption = "Gerar Conhecimento de Transporte", .values = "1;0"},
         {.name = "edtSerieTransporte", .parent = "tsGeral", .row = 1, .dataSource = "DsQryTransportadora",
          .field = "SERIE_TRANSPORTE", .caption = "Série", .width = 50, .maxLength = 3},
         {.name = "chkSerieForaEstado", .kind = Kind::CheckBox, .parent = "tsGeral", .row = 2,
          .dataSource = "DsQryTransportadora", .field = "UTILIZA_SERIE_TRAN_FORA_ESTADO",
          .caption = "Série Específica para CTe's com  início de prestação fora do estado", .values = "1;0"},
         {.name = "edtSerieForaEstado", .parent = "tsGeral", .row = 3, .dataSource = "DsQryTransportadora",
          .field = "SERIE_TRANSPORTE_FORA_ESTADO", .caption = "Série Fora do Estado", .width = 50, .maxLength = 3},
         {.name = "edtSituacaoPisCofins", .parent = "tsGeral", .row = 4, .dataSource = "DsQryTransportadora",
          .field = "SITUACAO_TRIBUTARIA_PIS_COFINS", .caption = "Situação Tributária", .width = 50, .lookup = "sbSituacaoPisCofins", .maxLength = 2},
         {.name = "sbSituacaoPisCofins", .kind = Kind::LookupButton, .parent = "tsGeral", .row = 4, .column = 1},
         {.kind = Kind::Text, .parent = "tsGeral", .row = 4, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "DESC_SITUACAO_PIS_COFIS"},
         {.name = "edtAliquotaPis", .parent = "tsGeral", .row = 5, .dataSource = "DsQryTransportadora",
          .field = "ALIQUOTA_PIS", .caption = "Alíquota PIS", .width = 80, .alignRight = true},
         {.name = "edtAliquotaCofins", .parent = "tsGeral", .row = 6, .dataSource = "DsQryTransportadora",
          .field = "ALIQUOTA_COFINS", .caption = "Alíquota COFINS", .width = 80, .alignRight = true},
         {.name = "edtRntrc", .parent = "tsGeral", .row = 7, .dataSource = "DsQryTransportadora", .field = "RNTRC",
          .caption = "RNTRC", .width = 90, .maxLength = 8},
         {.kind = Kind::Text, .parent = "tsGeral", .row = 7, .column = 1, .dataSource = "DsQryTransportadora",
          .field = "RNTRC_SITUACAO"},
         {.kind = Kind::Label, .parent = "tsGeral", .row = 8, .caption = "Configuração por Empresa"},
         {.name = "dbgSerie", .kind = Kind::Grid, .parent = "tsGeral", .row = 9,
          .dataSource = "dsQryTransportadora_Serie", .readOnly = ReadOnlyRule::Always},
         {.name = "b_AdicionaSerie", .kind = Kind::Button, .parent = "tsGeral", .row = 9, .column = 1,
          .caption = "&Adiciona", .stacked = true, .menuOf = "dbgSerie", .shortcut = "Ins"},
         {.name = "b_ModificaSerie", .kind = Kind::Button, .parent = "tsGeral", .row = 9, .column = 2,
          .caption = "&Modifica", .stacked = true, .menuOf = "dbgSerie", .shortcut = "Alt+Return"},
         {.name = "b_ExcluiSerie", .kind = Kind::Button, .parent = "tsGeral", .row = 9, .column = 3,
          .caption = "&Exclui", .stacked = true, .menuOf = "dbgSerie", .shortcut = "Ctrl+Del"},
         {.name = "tsSeguro", .kind = Kind::Page, .parent = "pcConhecimento", .caption = "Seguro"},
         {.name = "dbgSeguro", .kind = Kind::Grid, .parent = "tsSeguro", .row = 0,
          .dataSource = "DsQryTransportadora_Seguro", .readOnly = ReadOnlyRule::Always},
         {.name = "b_AdicionaSeguro", .kind = Kind::Button, .parent = "tsSeguro", .row = 0, .column = 1,
          .caption = "&Adiciona", .stacked = true, .menuOf = "dbgSeguro", .shortcut = "Ins"},
         {.name = "b_ModificaSeguro", .kind = Kind::Button, .parent = "tsSeguro", .row = 0, .column = 2,
          .caption = "&Modifica", .stacked = true, .menuOf = "dbgSeguro", .shortcut = "Alt+Return"},
         {.name = "b_ExcluiSeguro", .kind = Kind::Button, .parent = "tsSeguro", .row = 0, .column = 3,
          .caption = "&Exclui", .stacked = true, .menuOf = "dbgSeguro", .shortcut = "Ctrl+Del"},
         {.name = "tsCnd", .kind = Kind::Page, .parent = "pcConhecimento", .caption = "CND"},
         {.name = "dbgCnd", .kind = Kind::Grid, .parent = "tsCnd", .row = 0, .dataSource = "dsCND",
          .readOnly = ReadOnlyRule::Always},
         {.name = "b_AdicionaCnd", .kind = Kind::Button, .parent = "tsCnd", .row = 0, .column = 1,
          .caption = "&Adiciona", .stacked = true, .menuOf = "dbgCnd", .shortcut = "Ins"},
         {.name = "b_ModificaCnd", .kind = Kind::Button, .parent = "tsCnd", .row = 0, .column = 2,
          .caption = "&Modifica", .stacked = true, .menuOf = "dbgCnd", .shortcut = "Alt+Return"},
         {.name = "b_ExcluiCnd", .kind = Kind::Button, .parent = "tsCnd", .row = 0, .column = 3, .caption = "&Exclui",
          .stacked = true, .menuOf = "dbgCnd", .shortcut = "Ctrl+Del"},

         {.name = "tsManifesto", .kind = Kind::Page, .parent = "PageControl1",
          .caption = "Manifesto de Documentos Fiscais"},
         {.name = "cbxManifesto", .kind = Kind::CheckBox, .parent = "tsManifesto", .row = 0,
          .dataSource = "DsQryTransportadora", .field = "MDFE_GERAR",
          .caption = "Gerar Manifesto Eletrônico de Documentos Fiscais", .values = "1;0"},
         {.name = "edtRntrcMdfe", .parent = "tsManifesto", .row = 1, .dataSource = "DsQryTransportadora",
          .field = "RNTRC", .caption = "RNTRC", .width = 90, .maxLength = 8},
         {.name = "cbTipoEmitente", .kind = Kind::LookupComboBox, .parent = "tsManifesto", .row = 2,
          .dataSource = "DsQryTransportadora", .field = "TIPO_EMITENTE", .caption = "Tipo Emitente", .width = 260},
         {.name = "cbTipoTransportador", .kind = Kind::LookupComboBox, .parent = "tsManifesto", .row = 3,
          .dataSource = "DsQryTransportadora", .field = "TIPO_TRANSPORTADOR", .caption = "Tipo Transportador",
          .width = 160},
         {.name = "edtCategoriaPedido", .parent = "tsManifesto", .row = 4, .dataSource = "DsQryTransportadora",
          .field = "SEQUENCIAL_CATEGORIA_PEDIDO", .caption = "Categoria", .width = 70, .lookup = "sbCategoriaPedido"},
         {.name = "sbCategoriaPedido", .kind = Kind::LookupButton, .parent = "tsManifesto", .row = 4, .column = 1},
         {.kind = Kind::Text, .parent = "tsManifesto", .row = 4, .column = 2, .dataSource = "DsQryTransportadora",
          .field = "DESCRICAO_CATEGORIA_PEDIDO"},
         {.name = "cbGeraMdfeAutomatico", .kind = Kind::CheckBox, .parent = "tsManifesto", .row = 5,
          .dataSource = "DsQryTransportadora", .field = "GERA_MDFE_AUTOMATICO",
          .caption = "Gerar Automaticamente MDFe no Faturamento", .values = "1;0"},
         {.kind = Kind::Label, .parent = "tsManifesto", .row = 6, .caption = "Série por Empresa"},
         {.name = "dbgSerieEmpresa", .kind = Kind::Grid, .parent = "tsManifesto", .row = 7,
          .dataSource = "DS_SerieEmpresa"},
         {.name = "b_IncluiEmpresa", .kind = Kind::Button, .parent = "tsManifesto", .row = 7, .column = 1,
          .caption = "Inclui Empresa", .stacked = true, .menuOf = "dbgSerieEmpresa", .shortcut = "Ins"},
         {.name = "b_ExcluiEmpresa", .kind = Kind::Button, .parent = "tsManifesto", .row = 7, .column = 2,
          .caption = "Excluir Empresa", .stacked = true, .menuOf = "dbgSerieEmpresa", .shortcut = "Ctrl+Del"},

         {.name = "tsMonitoramento", .kind = Kind::Page, .parent = "PageControl1", .caption = "Monitoramento Viagem"},
         {.kind = Kind::CheckBox, .parent = "tsMonitoramento", .row = 0, .dataSource = "DsQryTransportadora",
          .field = "UTILIZA_SISTEMA_MONITORAMENTO",
          .caption = "Realizar Integração Automática com Sistema de Monitoramento", .values = "1;0"}},
    .columns = {{.grid = "dbgRateio", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 70},
                {.grid = "dbgRateio", .field = "PERCENTUAL1", .caption = "% ", .width = 60, .format = "0.###"},
                {.grid = "dbgRateio", .field = "CODIGO_ESPECIE1", .caption = "Espécie", .width = 70},
                {.grid = "dbgRateio", .field = "PERCENTUAL2", .caption = "%", .width = 60, .format = "0.###"},
                {.grid = "dbgRateio", .field = "CODIGO_ESPECIE2", .caption = "Espécie", .width = 70},
                {.grid = "dbgFreteVenda", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 70,
                 .ellipsis = true},
                {.grid = "dbgFreteVenda", .field = "NOME_EMPRESA", .caption = "Nome", .width = 200},
                {.grid = "dbgFreteVenda", .field = "ID_CALCULO_FRETE", .caption = "Método Cálculo", .width = 100,
                 .ellipsis = true},
                {.grid = "dbgFreteVenda", .field = "DESCRICAO_CALCULO_FRETE", .caption = "Descrição", .width = 160},
                {.grid = "dbgFreteVenda", .field = "ID_CALCULO_TRANSBORDO", .caption = "Método Transbordo",
                 .width = 110, .ellipsis = true},
                {.grid = "dbgFreteVenda", .field = "DESCRICAO_CALCULO_TRANSBORDO",
                 .caption = "Descrição Cálculo Transbordo", .width = 160},
                {.grid = "dbgSerie", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 60},
                {.grid = "dbgSerie", .field = "RAZAO_SOCIAL", .caption = "Razão Social", .width = 260},
                {.grid = "dbgSerie", .field = "SERIE_TRANSPORTE", .caption = "Série", .width = 60},
                {.grid = "dbgSerie", .field = "SERIE_TRANSPORTE_FORA_ESTADO", .caption = "Série Fora Estado",
                 .width = 110},
                {.grid = "dbgSeguro", .field = "ID_SEGURADORA", .caption = "Código", .width = 55},
                {.grid = "dbgSeguro", .field = "NOME_SEGURADORA", .caption = "Seguradora", .width = 180},
                {.grid = "dbgSeguro", .field = "DATA_CONTRATO", .caption = "Data Contrato", .width = 85,
                 .format = "dd/mm/yyyy"},
                {.grid = "dbgSeguro", .field = "DATA_VALIDADE", .caption = "Data Validade", .width = 85,
                 .format = "dd/mm/yyyy"},
                {.grid = "dbgSeguro", .field = "NUMERO_APOLICE", .caption = "Nº Apólice", .width = 110},
                {.grid = "dbgSeguro", .field = "VALOR_LIMITE_APOLICE", .caption = "Valor Garantia Apólice",
                 .width = 130, .format = ",#0.00"},
                {.grid = "dbgSeguro", .field = "VALOR_LIMITE_FRACIONADO", .caption = "Valor Garantia Fracionado",
                 .width = 140, .format = ",#0.00"},
                {.grid = "dbgSeguro", .field = "USUARIO_CRIACAO", .caption = "Usuário", .width = 70},
                {.grid = "dbgSeguro", .field = "DATA_CRIACAO", .caption = "Data", .width = 120,
                 .format = "dd/mm/yyyy hh:nn"},
                {.grid = "dbgCnd", .field = "NUMERO", .caption = "Número", .width = 160},
                {.grid = "dbgCnd", .field = "PROTOCOLO", .caption = "Protocolo", .width = 130},
                {.grid = "dbgCnd", .field = "DATA_VALIDADE", .caption = "Validade", .width = 90,
                 .format = "dd/mm/yyyy"},
                {.grid = "dbgSerieEmpresa", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 60},
                {.grid = "dbgSerieEmpresa", .field = "RAZAO_SOCIAL", .caption = "Razão Social", .width = 260},
                {.grid = "dbgSerieEmpresa", .field = "SERIE_MDFE", .caption = "Série", .width = 60}},
    .handlers = {{.control = "QryTransportadora", .event = Event::OnNewRecord, .handler = "QryTransportadoraNewRecord"},
                 {.control = "QryTransportadora", .event = Event::BeforePost, .handler = "QryTransportadoraBeforePost"},
                 {.control = "Q_Rateio_Frete_Compra", .event = Event::BeforePost,
                  .handler = "Q_Rateio_Frete_CompraBeforePost"},
                 {.control = "Q_Transportadora_Frete_Venda", .event = Event::BeforePost,
                  .handler = "Q_Transportadora_Frete_VendaBeforePost"},
                 {.control = "qryTransportadora_Seguro", .event = Event::OnNewRecord,
                  .handler = "qryTransportadora_SeguroNewRecord"},
                 {.control = "qryTransportadora_Seguro", .event = Event::BeforePost,
                  .handler = "qryTransportadora_SeguroBeforePost"},
                 {.control = "qryTransportadora_Serie", .event = Event::BeforePost,
                  .handler = "qryTransportadora_SerieBeforePost"},
                 {.control = "qryCND", .event = Event::OnNewRecord, .handler = "qryCNDNewRecord"},
                 {.control = "qryCND", .event = Event::BeforePost, .handler = "qryCNDBeforePost"},
                 {.control = "chkGerarConhecimento", .event = Event::Click, .handler = "chkGerarConhecimentoClick"},
                 {.control = "chkSerieForaEstado", .event = Event::Click, .handler = "chkSerieForaEstadoClick"},
                 {.control = "cbxManifesto", .event = Event::Click, .handler = "cbxManifestoClick"},
                 {.control = "cbGeraCtrc", .event = Event::Click, .handler = "cbGeraCtrcClick"},
                 {.control = "cbDescontarTaxa", .event = Event::Click, .handler = "cbDescontarTaxaClick"},
                 {.control = "cbEnviarEmail", .event = Event::Click, .handler = "cbEnviarEmailClick"},
                 {.control = "cbSubcontratado", .event = Event::Click, .handler = "cbSubcontratadoClick"},
                 {.control = "b_Consultar", .event = Event::Click, .handler = "b_ConsultarClick"},
                 {.control = "b_IncluirCartao", .event = Event::Click, .handler = "b_IncluirCartaoClick"},
                 {.control = "b_AdicionaRateio", .event = Event::Click, .handler = "b_AdicionaRateioClick"},
                 {.control = "b_ExcluiRateio", .event = Event::Click, .handler = "b_ExcluiRateioClick"},
                 {.control = "b_AdicionaFreteVenda", .event = Event::Click, .handler = "b_AdicionaFreteVendaClick"},
                 {.control = "b_ExcluiFreteVenda", .event = Event::Click, .handler = "b_ExcluiFreteVendaClick"},
                 {.control = "dbgFreteVenda", .event = Event::EditButtonClick,
                  .handler = "dbgFreteVendaEditButtonClick"},
                 {.control = "b_AdicionaSeguro", .event = Event::Click, .handler = "b_AdicionaSeguroClick"},
                 {.control = "b_ModificaSeguro", .event = Event::Click, .handler = "b_ModificaSeguroClick"},
                 {.control = "b_ExcluiSeguro", .event = Event::Click, .handler = "b_ExcluiSeguroClick"},
                 {.control = "dbgSeguro", .event = Event::DblClick, .handler = "b_ModificaSeguroClick"},
                 {.control = "b_AdicionaSerie", .event = Event::Click, .handler = "b_AdicionaSerieClick"},
                 {.control = "b_ModificaSerie", .event = Event::Click, .handler = "b_ModificaSerieClick"},
                 {.control = "b_ExcluiSerie", .event = Event::Click, .handler = "b_ExcluiSerieClick"},
                 {.control = "dbgSerie", .event = Event::DblClick, .handler = "b_ModificaSerieClick"},
                 {.control = "b_IncluiEmpresa", .event = Event::Click, .handler = "b_IncluiEmpresaClick"},
                 {.control = "b_ExcluiEmpresa", .event = Event::Click, .handler = "b_ExcluiEmpresaClick"},
                 {.control = "b_AdicionaCnd", .event = Event::Click, .handler = "b_AdicionaCndClick"},
                 {.control = "b_ModificaCnd", .event = Event::Click, .handler = "b_ModificaCndClick"},
                 {.control = "b_ExcluiCnd", .event = Event::Click, .handler = "b_ExcluiCndClick"},
                 {.control = "dbgCnd", .event = Event::DblClick, .handler = "b_ModificaCndClick"}},
    // A series takes its key as it is written (BeforePost), and is asked for
    // before the choice between deleting it and emptying it.
    .satellites = {{.dataset = "qryTransportadora_Seguro", .key = "ID_TRANSPORTADORA_SEGURO",
                    .sequence = "ZELVA_VEN.SQ_TRANSPORTADORA_SEGURO", .master = "DsQryTransportadora",
                    .masterKey = "SEQUENCIAL_TRANSPORTADORA", .confirmDelete = "Deseja excluir o Seguro?"},
                   {.dataset = "qryCND", .key = "ID_TRANSPORTADORA_CND", .sequence = "ZELVA_VEN.SQ_TRANSPORTADORA_CND",
                    .master = "DsQryTransportadora", .masterKey = "SEQUENCIAL_TRANSPORTADORA",
                    .confirmDelete = "Deseja excluir o CND?"}},
};
// clang-format on

std::optional<double> numero(const TField& f)
{
    // A null field and one holding only blanks both count as not given, so callers can hand the
    // result to Informado without first testing the field. Without the blank test a field of
    // spaces would go on to the conversion and come out as a number.
    if (f.IsNull() || f.AsString().trimmed().isEmpty())
        return std::nullopt;
    return f.Value().toDouble();
}

}  // namespace

// The order of the steps matters. The declaration is bound first, because the rest works on the
// members it fills. The lookup queries and the list hooks follow, then the company check, which
// can still abandon the form. Only after that are the global pointer set, the three row dialogs
// made and the carrier record opened, and the lists come last since they need the record's key.
TF_Entidade2_Transportadora::TF_Entidade2_Transportadora(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Transportadora, "F_Entidade2_Transportadora",
                         QStringLiteral("Detalhes Transportadora"), parent, {.tela = 6003})
{
    // Each name in the declaration is tied to the member of the same name, so a new named control
    // needs its entry in kTransportadora, a member and a line here. The header texts read
    // "dsEntidade", which the declaration uses but does not define: it belongs to the entity
    // detail and is therefore handed in from outside.
    forms::FormBuilder(kTransportadora)
        .Outside("dsEntidade", Detalhe.dsEntidade)
        .Build(*this, {ZELVA_MEMBER(QryTransportadora),
                       ZELVA_MEMBER(Q_ConfigZelva),
                       ZELVA_MEMBER(Q_Operadora),
                       ZELVA_MEMBER(Q_TipoCartao),
                       ZELVA_MEMBER(Q_TipoPropriedade),
                       ZELVA_MEMBER(qryTipoEmitente),
                       ZELVA_MEMBER(Q_tipoTransportador),
                       ZELVA_MEMBER(Q_Rateio_Frete_Compra),
                       ZELVA_MEMBER(Q_Transportadora_Frete_Venda),
                       ZELVA_MEMBER(qryTransportadora_Seguro),
                       ZELVA_MEMBER(qryTransportadora_Serie),
                       ZELVA_MEMBER(Q_SerieEmpresa),
                       ZELVA_MEMBER(qryCND),
                       ZELVA_MEMBER(DsQryTransportadora),
                       ZELVA_MEMBER(DS_Operadora),
                       ZELVA_MEMBER(DS_TipoCartao),
                       ZELVA_MEMBER(DS_TipoPropriedade),
                       ZELVA_MEMBER(DS_TipoEmitente),
                       ZELVA_MEMBER(DS_TipoTransportador),
                       ZELVA_MEMBER(DS_Rateio_Frete_Compra),
                       ZELVA_MEMBER(DS_Transportadora_Frete_Venda),
                       ZELVA_MEMBER(DsQryTransportadora_Seguro),
                       ZELVA_MEMBER(dsQryTransportadora_Serie),
                       ZELVA_MEMBER(DS_SerieEmpresa),
                       ZELVA_MEMBER(dsCND),
                       ZELVA_MEMBER(pnlCabecalho),
                       ZELVA_MEMBER(edtPlaca),
                       ZELVA_MEMBER(edtUfPlaca),
                       ZELVA_MEMBER(edtCapacidadeCarga),
                       ZELVA_MEMBER(edtCapacidadeM3),
                       ZELVA_MEMBER(edtGerente),
                       ZELVA_MEMBER(sbGerente),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(tsFreteCompra),
                       ZELVA_MEMBER(edtCalculoFreteCompra),
                       ZELVA_MEMBER(sbCalculoFreteCompra),
                       ZELVA_MEMBER(cbGeraCtrc),
                       ZELVA_MEMBER(edtEspecie),
                       ZELVA_MEMBER(edtSerie),
                       ZELVA_MEMBER(edtCategoriaEntrada),
                       ZELVA_MEMBER(sbCategoriaEntrada),
                       ZELVA_MEMBER(edtNaturezaDe),
                       ZELVA_MEMBER(sbNaturezaDe),
                       ZELVA_MEMBER(edtNaturezaFe),
                       ZELVA_MEMBER(sbNaturezaFe),
                       ZELVA_MEMBER(dbgRateio),
                       ZELVA_MEMBER(b_AdicionaRateio),
                       ZELVA_MEMBER(b_ExcluiRateio),
                       ZELVA_MEMBER(tsFreteVenda),
                       ZELVA_MEMBER(pcFreteVenda),
                       ZELVA_MEMBER(tsFrete),
                       ZELVA_MEMBER(dbgFreteVenda),
                       ZELVA_MEMBER(b_AdicionaFreteVenda),
                       ZELVA_MEMBER(b_ExcluiFreteVenda),
                       ZELVA_MEMBER(lblStatusFreteVenda),
                       ZELVA_MEMBER(cbDescontarTaxa),
                       ZELVA_MEMBER(edtTaxaMonitoramento),
                       ZELVA_MEMBER(rgFormaDesconto),
                       ZELVA_MEMBER(cbComestivel),
                       ZELVA_MEMBER(cbNaoComestivel),
                       ZELVA_MEMBER(cbEnviarEmail),
                       ZELVA_MEMBER(edtAutoTexto),
                       ZELVA_MEMBER(sbAutoTexto),
                       ZELVA_MEMBER(tsSubcontratacao),
                       ZELVA_MEMBER(cbSubcontratado),
                       ZELVA_MEMBER(rgTipoSubcontratacao),
                       ZELVA_MEMBER(edtEmpresaLocal),
                       ZELVA_MEMBER(sbEmpresaLocal),
                       ZELVA_MEMBER(edtEspecieTitulo),
                       ZELVA_MEMBER(sbEspecieTitulo),
                       ZELVA_MEMBER(edtContaContabil),
                       ZELVA_MEMBER(sbContaContabil),
                       ZELVA_MEMBER(gbCartao),
                       ZELVA_MEMBER(pcCartao),
                       ZELVA_MEMBER(tsDadosCartao),
                       ZELVA_MEMBER(edtBancoCartao),
                       ZELVA_MEMBER(sbBancoCartao),
                       ZELVA_MEMBER(edtNumeroCartao),
                       ZELVA_MEMBER(cbTipoCartao),
                       ZELVA_MEMBER(edtNumeroControle),
                       ZELVA_MEMBER(b_Consultar),
                       ZELVA_MEMBER(b_IncluirCartao),
                       ZELVA_MEMBER(tsPortador),
                       ZELVA_MEMBER(edtPortadorNome),
                       ZELVA_MEMBER(edtPortadorCpf),
                       ZELVA_MEMBER(edtPortadorRg),
                       ZELVA_MEMBER(cbOperadora),
                       ZELVA_MEMBER(cbTipoPropriedade),
                       ZELVA_MEMBER(tsConhecimento),
                       ZELVA_MEMBER(pcConhecimento),
                       ZELVA_MEMBER(tsGeral),
                       ZELVA_MEMBER(chkGerarConhecimento),
                       ZELVA_MEMBER(edtSerieTransporte),
                       ZELVA_MEMBER(chkSerieForaEstado),
                       ZELVA_MEMBER(edtSerieForaEstado),
                       ZELVA_MEMBER(edtSituacaoPisCofins),
                       ZELVA_MEMBER(sbSituacaoPisCofins),
                       ZELVA_MEMBER(edtAliquotaPis),
                       ZELVA_MEMBER(edtAliquotaCofins),
                       ZELVA_MEMBER(edtRntrc),
                       ZELVA_MEMBER(dbgSerie),
                       ZELVA_MEMBER(b_AdicionaSerie),
                       ZELVA_MEMBER(b_ModificaSerie),
                       ZELVA_MEMBER(b_ExcluiSerie),
                       ZELVA_MEMBER(tsSeguro),
                       ZELVA_MEMBER(dbgSeguro),
                       ZELVA_MEMBER(b_AdicionaSeguro),
                       ZELVA_MEMBER(b_ModificaSeguro),
                       ZELVA_MEMBER(b_ExcluiSeguro),
                       ZELVA_MEMBER(tsCnd),
                       ZELVA_MEMBER(dbgCnd),
                       ZELVA_MEMBER(b_AdicionaCnd),
                       ZELVA_MEMBER(b_ModificaCnd),
                       ZELVA_MEMBER(b_ExcluiCnd),
                       ZELVA_MEMBER(tsManifesto),
                       ZELVA_MEMBER(cbxManifesto),
                       ZELVA_MEMBER(edtRntrcMdfe),
                       ZELVA_MEMBER(cbTipoEmitente),
                       ZELVA_MEMBER(cbTipoTransportador),
                       ZELVA_MEMBER(edtCategoriaPedido),
                       ZELVA_MEMBER(sbCategoriaPedido),
                       ZELVA_MEMBER(cbGeraMdfeAutomatico),
                       ZELVA_MEMBER(dbgSerieEmpresa),
                       ZELVA_MEMBER(b_IncluiEmpresa),
                       ZELVA_MEMBER(b_ExcluiEmpresa),
                       ZELVA_MEMBER(tsMonitoramento),
                       ZELVA_MEMBER(UpdTransportadora),
                       ZELVA_MEMBER(Upd_Rateio_Frete_Compra),
                       ZELVA_MEMBER(Upd_Transportadora_Frete_Venda),
                       ZELVA_MEMBER(Upd_Transportadora_Seguro),
                       ZELVA_MEMBER(Upd_Transportadora_Serie),
                       ZELVA_MEMBER(Upd_SerieEmpresa),
                       ZELVA_MEMBER(Upd_CND),
                       ZELVA_MEMBER(QryTransportadoraNewRecord),
                       ZELVA_MEMBER(QryTransportadoraBeforePost),
                       ZELVA_MEMBER(Q_Rateio_Frete_CompraBeforePost),
                       ZELVA_MEMBER(Q_Transportadora_Frete_VendaBeforePost),
                       ZELVA_MEMBER(qryTransportadora_SeguroNewRecord),
                       ZELVA_MEMBER(qryTransportadora_SeguroBeforePost),
                       ZELVA_MEMBER(qryTransportadora_SerieBeforePost),
                       ZELVA_MEMBER(qryCNDNewRecord),
                       ZELVA_MEMBER(qryCNDBeforePost),
                       ZELVA_MEMBER(chkGerarConhecimentoClick),
                       ZELVA_MEMBER(chkSerieForaEstadoClick),
                       ZELVA_MEMBER(cbxManifestoClick),
                       ZELVA_MEMBER(cbGeraCtrcClick),
                       ZELVA_MEMBER(cbDescontarTaxaClick),
                       ZELVA_MEMBER(cbEnviarEmailClick),
                       ZELVA_MEMBER(cbSubcontratadoClick),
                       ZELVA_MEMBER(b_ConsultarClick),
                       ZELVA_MEMBER(b_IncluirCartaoClick),
                       ZELVA_MEMBER(b_AdicionaRateioClick),
                       ZELVA_MEMBER(b_ExcluiRateioClick),
                       ZELVA_MEMBER(b_AdicionaFreteVendaClick),
                       ZELVA_MEMBER(b_ExcluiFreteVendaClick),
                       ZELVA_MEMBER(dbgFreteVendaEditButtonClick),
                       ZELVA_MEMBER(b_AdicionaSeguroClick),
                       ZELVA_MEMBER(b_ModificaSeguroClick),
                       ZELVA_MEMBER(b_ExcluiSeguroClick),
                       ZELVA_MEMBER(b_AdicionaSerieClick),
                       ZELVA_MEMBER(b_ModificaSerieClick),
                       ZELVA_MEMBER(b_ExcluiSerieClick),
                       ZELVA_MEMBER(b_IncluiEmpresaClick),
                       ZELVA_MEMBER(b_ExcluiEmpresaClick),
                       ZELVA_MEMBER(b_AdicionaCndClick),
                       ZELVA_MEMBER(b_ModificaCndClick),
                       ZELVA_MEMBER(b_ExcluiCndClick)});
    // Gives the page control the spare height, so the header panel keeps its own size when the
    // window grows. The cast is unchecked and relies on the form's top layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(PageControl1, 100);
    setDesignSize(QSize(900, 640));
    // Ties a combo to its lookup list: the key column is what goes into the record's field and
    // DESCRICAO is what the user reads. The key has to be named for each combo because the queries
    // differ, some giving it as CODIGO and others as ID.
    const auto lista = [](TDBLookupComboBox* combo, TDataSource& fonte, const char* chave) {
        combo->SetListSource(&fonte);
        combo->SetKeyField(QString::fromLatin1(chave));
        combo->SetListField(QStringLiteral("DESCRICAO"));
    };
    lista(cbTipoCartao, DS_TipoCartao, "CODIGO");
    lista(cbOperadora, DS_Operadora, "ID");
    lista(cbTipoPropriedade, DS_TipoPropriedade, "ID");
    lista(cbTipoEmitente, DS_TipoEmitente, "CODIGO");
    lista(cbTipoTransportador, DS_TipoTransportador, "CODIGO");
    // The activated signal comes from a choice made by the user, not from the combo being set by
    // code. Loading a record therefore does not run the rule that puts the carrier type back to
    // "NS".
    ConnectHandler(cbTipoEmitente, &QComboBox::activated, this, [this] { cbTipoEmitenteCloseUp(); });
    // The buttons are connected one by one because the rule must run on a real click. The clicked
    // signal is not emitted when code merely checks a button, so showing another record's type
    // does not start the checks and suggestions of rgTipoSubcontratacaoClick.
    for (int i = 0; i < rgTipoSubcontratacao->Items().size(); ++i)
        ConnectHandler(rgTipoSubcontratacao->Button(i), &QAbstractButton::clicked, this,
                       [this] { rgTipoSubcontratacaoClick(); });
    ligaPesquisas();
    dbgRateio->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { dbgRateioKeyDown(key, shift); };
    dbgRateio->OnColExit = [this](TGridViewColumn& coluna) { dbgRateioColExit(coluna); };
    // F3 does the same as the ellipsis button of the current column. The key is set to 0 before
    // the search opens, as dbgRateioKeyDown does with its own F3.
    dbgFreteVenda->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && dbgFreteVenda->SelectedField()) {
            key = 0;
            dbgFreteVendaEditButtonClick(*dbgFreteVenda->FocusedColumn());
        }
    };
    // Stands in for an exit event of the two series grids by watching the focus of the whole
    // application. An exit is the focus going from inside a grid to anywhere outside it, including
    // to no widget at all, as when the application loses the focus. The form is the connection's
    // context, so Qt drops the connection when the form is destroyed. The exits can write to the
    // database, hence RunGuarded around them.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        // A grid's child widgets, such as an editor open in a cell, count as the grid itself.
        // Otherwise starting to type in a cell would look like leaving the grid and would post the
        // row at once. A null widget is inside nothing, which is why it has to be tested before
        // the ancestor question.
        const auto dentro = [](QWidget* w, QWidget* grade) { return w && (w == grade || grade->isAncestorOf(w)); };
        if (dentro(antes, dbgSerie) && !dentro(agora, dbgSerie))
            RunGuarded([this] { dbgSerieExit(); });
        else if (dentro(antes, dbgSerieEmpresa) && !dentro(agora, dbgSerieEmpresa))
            RunGuarded([this] { dbgSerieEmpresaExit(); });
    });
    // The current-cell change fires for moves between rows as well as between columns, and both
    // refresh the F3 hint. The connection is to the selection model the grid has now: Qt gives a
    // view a new one when its model is set again, so the grid must keep its model for the hint to
    // go on working.
    ConnectHandler(dbgFreteVenda->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this] { dbgFreteVendaColEnter(); });
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // A change of inner page runs the same rule as a click on the subcontracting type. The payable
    // fields, the suggestions and the card box are then in step with the record when the
    // "Subcontratação" page comes to the front.
    ConnectHandler(pcFreteVenda, &QTabWidget::currentChanged, this, [this] { rgTipoSubcontratacaoClick(); });
    // These queries take no parameters and are opened once for the life of the form. The combos
    // need their lists to show a description for a stored key, and the subcontracting rules read
    // Q_ConfigZelva, so all of them must be open before the record is shown.
    for (TQuery* q :
         {&Q_ConfigZelva, &Q_Operadora, &Q_TipoCartao, &Q_TipoPropriedade, &qryTipoEmitente, &Q_tipoTransportador})
        q->Open();
    // Hands the record's query and its data source to the base class, before anything here opens
    // the query or asks for the record to be saved.
    defineRegistro(QryTransportadora, DsQryTransportadora);
    // The lists' rows are written as they are posted or deleted; the MDF-e
    // series wait for "&Grava".
    for (TQuery* q : {&Q_Rateio_Frete_Compra, &Q_Transportadora_Frete_Venda, &qryTransportadora_Seguro,
                      &qryTransportadora_Serie, &qryCND}) {
        q->AfterPost = [](TQuery& lista) { gravaJa(lista); };
        q->AfterDelete = [](TQuery& lista) { gravaJa(lista); };
    }

    // The card's calls name the current company as the contracting one: a
    // form without it would offer buttons that cannot work.
    const QVariant cnpj = PegaValorConsulta(QStringLiteral(
        "SELECT /*PRG # 6003*/ CNPJ FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = ZELVA.PKG_ZELVA.GET_EMPRESA"));
    // The value is null when the current company has no row and also when its row has no CNPJ.
    // Abort throws out of the constructor, so the form is never finished and its destructor does
    // not run; that is why the global pointer and the dialogs are still untouched at this point.
    if (cnpj.isNull()) {
        MessageDlg(QStringLiteral("A empresa atual não está no cadastro de empresas: a transportadora não pode ser "
                                  "aberta. Verifique a empresa selecionada."),
                   mtWarning, {mbOK});
        Abort();
    }
    // Kept for the life of the form: the card calls send it as the contracting party's document,
    // and the integration log derives its key from it through ChaveCnpj.
    CNPJ_Empresa = cnpj.toString();
    // The CPF mask comes from the configuration rather than from the declaration, so the holder's
    // CPF field gets its edit mask here, before the record fills it.
    MASK_CPF = PegaConfiguracao(QStringLiteral("MASCARA_CPF")).toString();
    edtPortadorCpf->SetEditMask(MascaraEdicao(MASK_CPF));

    // Published only after the check that can abandon the construction, because the destructor,
    // which takes the pointer back, would not run for an abandoned form.
    F_Entidade2_Transportadora = this;
    // The three row dialogs take a reference to this form as well as having it as their parent.
    // They are made before the record and the lists are opened, since the button handlers and the
    // insurance, series and CND checks use them without testing for null.
    F_Entidade2_Transportadora_Seguro = std::make_unique<TF_Entidade2_Transportadora_Seguro>(*this, this);
    F_Entidade2_Transportadora_Serie = std::make_unique<TF_Entidade2_Transportadora_Serie>(*this, this);
    F_Entidade2_Transportadora_CND = std::make_unique<TF_Entidade2_Transportadora_CND>(*this, this);
    // The entity's key must be set before the query opens. An entity that has no carrier yet
    // simply gives an empty query here; no record is inserted just by opening the form.
    QryTransportadora.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    QryTransportadora.Open();
    PageControl1->setCurrentWidget(tsFreteCompra);
    // Comes after the record is open because the lists are asked for by its key. For an entity
    // without a carrier record the key is taken as 0.
    AbreListas();
}

TF_Entidade2_Transportadora::~TF_Entidade2_Transportadora()
{
    // The dialogs hold a reference to this form, so they are deleted while its members are all
    // still alive. A QObject takes itself off its parent when it is deleted, so the parent's own
    // clean-up does not meet them a second time.
    F_Entidade2_Transportadora_Seguro.reset();
    F_Entidade2_Transportadora_Serie.reset();
    F_Entidade2_Transportadora_CND.reset();
    // A newer form may have put itself in the pointer meanwhile, and that one must not be cleared
    // by the older one going away.
    if (F_Entidade2_Transportadora == this)
        F_Entidade2_Transportadora = nullptr;
}

// Works on the current row of the carrier query. The columns joined in for display, such as
// NOME_GERENTE, are reached the same way as the stored ones, although the insert and update
// statements do not write them.
TField& TF_Entidade2_Transportadora::campo(const char* nome)
{
    return QryTransportadora.FieldByName(QString::fromLatin1(nome));
}

// The record's switches are read through this as text: one is on only when its text is exactly
// "1", so anything else counts as off.
QString TF_Entidade2_Transportadora::texto(const char* nome) { return campo(nome).AsString(); }

// Called before a handler assigns fields, so that a record being browsed accepts the change. A
// record already being edited or inserted is left in its state, and for an insertion that matters:
// B_GravaClick and the MDF-e check tell a new carrier by dsInsert.
void TF_Entidade2_Transportadora::editaRegistro()
{
    if (QryTransportadora.State() == dsBrowse)
        QryTransportadora.Edit();
}

// The key that the lists hang on. It is 0 when the entity has no carrier and none is being
// inserted. A carrier being inserted already has its key, drawn by QryTransportadoraNewRecord, so
// a record with key 57 not yet written gives 57 here and list rows can refer to it before the
// save.
double TF_Entidade2_Transportadora::SequencialTransportadora()
{
    return QryTransportadora.IsEmpty() && QryTransportadora.State() != dsInsert
               ? 0
               : campo("SEQUENCIAL_TRANSPORTADORA").AsFloat();
}

// Reads the lists again for the record's present key, and is used both when the form is built and
// each time it is shown. The key is taken once so that the lists opened in the loop belong to the
// same carrier.
void TF_Entidade2_Transportadora::AbreListas()
{
    const double sequencial = SequencialTransportadora();
    for (TQuery* q : {&Q_Rateio_Frete_Compra, &Q_Transportadora_Frete_Venda, &qryTransportadora_Seguro,
                      &qryTransportadora_Serie, &qryCND})
        ReabreQuery(*q, {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), sequencial}});
    // The MDF-e series go through their own method and not through the loop, because the state of
    // the "Excluir Empresa" button has to be worked out with them.
    abreSerieEmpresa();
    lblStatusFreteVenda->setText(QStringLiteral(" "));
}

// Runs when the focus leaves the CT-e series grid. Posting an open row writes it at once through
// the AfterPost hook, and only then is the MDF-e grid read again: both show the same table, so the
// other order would show the row as it was before.
void TF_Entidade2_Transportadora::dbgSerieExit()
{
    if (linhaEmEdicao(qryTransportadora_Serie))
        qryTransportadora_Serie.Post();
    abreSerieEmpresa();
}

// Runs when the focus leaves the MDF-e series grid, so typed series reach the database at that
// point and not only on "&Grava". The CT-e list is read again afterwards, because a row written
// here may be new to it.
void TF_Entidade2_Transportadora::dbgSerieEmpresaExit()
{
    // The focus can leave the grid while its query is closed, and then there is no row to post and
    // no change to write.
    if (!Q_SerieEmpresa.Active())
        return;
    if (linhaEmEdicao(Q_SerieEmpresa))
        Q_SerieEmpresa.Post();
    // This query has no AfterPost hook, so Post only puts the row among its cached changes. The
    // explicit write is what sends it to the database, and it must come before the other list is
    // read.
    gravaJa(Q_SerieEmpresa);
    ReabreQuery(qryTransportadora_Serie, {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), SequencialTransportadora()}});
}

// The delete button follows the include button as well as the number of rows. Whoever changes
// b_IncluiEmpresa must therefore do it before calling this, as AplicaRegraManifesto does, or the
// delete button is worked out from the old state.
void TF_Entidade2_Transportadora::abreSerieEmpresa()
{
    ReabreQuery(Q_SerieEmpresa, {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), SequencialTransportadora()}});
    b_ExcluiEmpresa->setEnabled(b_IncluiEmpresa->isEnabled() && !Q_SerieEmpresa.IsEmpty());
}

// Fills a carrier as soon as it is inserted, before the user types anything. The key is drawn from
// the sequence now and not at the save, so SequencialTransportadora can give it to rows added
// while the carrier itself is still unwritten.
void TF_Entidade2_Transportadora::QryTransportadoraNewRecord(TQuery& q)
{
    q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_TRANSPORTADORA")));
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    // The switches start at an explicit 0, which is the "off" value of their check boxes ("1;0"),
    // and the two capacities and the monitoring fee start at zero as well.
    for (const char* zero :
         {"CAPACIDADE_CARGA", "CAPACIDADE_M3", "GERA_CTRC", "DESCONTAR_TAXA_MONITORAMENTO", "TAXA_MONITORAMENTO",
          "TIPO_COMESTIVEL", "TIPO_NAO_COMESTIVEL", "ENVIAR_EMAIL_TRANSPORTADORA", "SUBCONTRATADO",
          "GERAR_CONHECIMENTO_TRANSPORTE", "UTILIZA_SERIE_TRAN_FORA_ESTADO", "MDFE_GERAR", "GERA_MDFE_AUTOMATICO",
          "UTILIZA_SISTEMA_MONITORAMENTO"})
        q.FieldByName(QString::fromLatin1(zero)).SetAsInteger(0);
    // The exceptions to the zeros: subcontract remarks are accepted from the start, the discount
    // is by "Romaneio" (R) and not by "Pedido" (P), and the carrier type is "NS", the "Não
    // selecionado" row of its list.
    q.FieldByName(QStringLiteral("ACEITA_OBS_SUBCONTRATO")).SetAsInteger(1);
    q.FieldByName(QStringLiteral("FORMA_DESCONTO")).SetAsString(QStringLiteral("R"));
    q.FieldByName(QStringLiteral("TIPO_TRANSPORTADOR")).SetAsString(QStringLiteral("NS"));
}

// Copies the entity's name, address, documents and phones into the carrier's own columns,
// replacing what they held. The carrier keeps its own copy of these values, so the query must be
// in edit or insert state when this runs; the method does not see to that itself.
void TF_Entidade2_Transportadora::copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& e)
{
    // An empty value clears the field to null instead of storing empty text. It also removes a
    // value the carrier had when the entity no longer has one.
    const auto poe = [this](const char* nome, const QString& valor) {
        if (valor.isEmpty())
            campo(nome).Clear();
        else
            campo(nome).SetAsString(valor);
    };
    campo("ID_ENTIDADE").SetAsFloat(e.ID);
    poe("RAZAO_SOCIAL", e.Nome);
    poe("ENDERECO", e.Endereco);
    poe("NUMERO", e.Numero);
    poe("BAIRRO", e.Bairro);
    poe("CIDADE", e.Cidade);
    poe("CEP", e.CEP);
    poe("UF", e.UF);
    poe("CGC", e.CGC);
    poe("INSCRICAO_ESTADUAL", e.IE);
    poe("TELEFONE", e.Fone);
    poe("FAX", e.FAX);
}

void TF_Entidade2_Transportadora::FormShow()
{
    // An entity kept without a country is one of the company's own country,
    // as the registry takes it.
    const QVariant doPais =
        PegaValorConsulta(QStringLiteral("SELECT P.CODIGO_PAIS FROM ZELVA_FIS.PAIS P WHERE P.ID_PAIS = :ID"),
                          {{QStringLiteral("ID"), Detalhe.qryEntidade.FieldByName(QStringLiteral("ID_PAIS")).Value()}});
    // A code found for the entity's country wins over the configured one. Both arrive as variants,
    // and are read as a number and cut to a whole one for MascaraPlaca.
    const int pais =
        int((doPais.isNull() ? PegaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")) : doPais).toDouble());
    // The plate mask depends on the country, so it is set when the form is shown and not in the
    // declaration. In edit-mask notation ">" turns letters to upper case, the "1" keeps the mask's
    // literal characters in the stored text and "_" marks the places not yet filled.
    edtPlaca->SetEditMask(MascaraEdicao(u'>' + MascaraPlaca(pais) + QStringLiteral(";1;_")));
    // The constructor has read the lists already; they are read again here so that each showing
    // starts from the database.
    AbreListas();
    PageControl1->setCurrentWidget(tsFreteCompra);
    pcConhecimento->setCurrentWidget(tsGeral);
    AplicaRegraAtividade();
    // The rules below enable controls by the record's switches alone. Run on a form that may not
    // be edited, they would open fields again that the read-only state has closed.
    if (!Editavel())
        return;
    // The click handlers double as the first set-up of the controls. They change fields only while
    // the record is being edited, so for a record merely shown these four calls set the enabled
    // and read-only states and leave the data alone.
    cbGeraCtrcClick();
    cbDescontarTaxaClick();
    cbEnviarEmailClick();
    cbSubcontratadoClick();
    // For the CT-e and MDF-e switches only the rule is applied, not the click handler:
    // chkGerarConhecimentoClick and cbxManifestoClick begin with editaRegistro and would put the
    // record in edit just because the form was shown.
    AplicaRegraConhecimento();
    AplicaRegraManifesto();
}

void TF_Entidade2_Transportadora::FormClose(TCloseAction& Action)
{
    // A row still being typed in one of these two grids is posted, and so written, before the base
    // class closes the form. The post runs the row's usual checks, so a row can still be refused
    // at this point.
    for (TQuery* lista : {&Q_Rateio_Frete_Compra, &Q_Transportadora_Frete_Venda})
        if (linhaEmEdicao(*lista))
            lista->Post();
    TF_Entidade2_Papel::FormClose(Action);
}

// The MDF-e series typed in the grid are written first, so the checks find
// them; a new carrier's, which point at its row, right after it.
void TF_Entidade2_Transportadora::B_GravaClick()
{
    // Taken before the save, because a successful GravaDados takes the record out of insert state
    // and the second write below could no longer tell that the carrier was new.
    const bool novo = QryTransportadora.State() == dsInsert;
    if (!novo && Q_SerieEmpresa.Active())
        gravaJa(Q_SerieEmpresa);
    // A save that did not go through leaves the modal result unset, so the form stays open with
    // the user's changes.
    if (!GravaDados())
        return;
    if (novo && Q_SerieEmpresa.Active())
        gravaJa(Q_SerieEmpresa);
    SetModalResult(mrOk);
}

// Looking at a page changes nothing: the pages only show the record's
// switches as they stand.
void TF_Entidade2_Transportadora::PageControl1Change()
{
    if (!Editavel())
        return;
    // The sales-freight page opens at its first inner page. When another inner page was current,
    // this switch also fires the inner page change and with it rgTipoSubcontratacaoClick.
    if (PageControl1->currentWidget() == tsFreteVenda)
        pcFreteVenda->setCurrentWidget(tsFrete);
    else if (PageControl1->currentWidget() == tsConhecimento)
        AplicaRegraConhecimento();
    else if (PageControl1->currentWidget() == tsManifesto)
        AplicaRegraManifesto();
}

// Opens or closes the CT-e fields and the series and insurance buttons by the record's own switch.
// It changes no data, so it can run whenever the page is shown; clearing the values when the
// switch goes off is the work of chkGerarConhecimentoClick. The CND buttons are not governed by
// this switch.
void TF_Entidade2_Transportadora::AplicaRegraConhecimento()
{
    const bool cte = texto("GERAR_CONHECIMENTO_TRANSPORTE") == u"1";
    for (QWidget* w : std::initializer_list<QWidget*>{
             edtSerieTransporte, chkSerieForaEstado, edtSituacaoPisCofins, edtAliquotaPis, edtAliquotaCofins, edtRntrc,
             b_AdicionaSerie, b_ModificaSerie, b_ExcluiSerie, b_AdicionaSeguro, b_ModificaSeguro, b_ExcluiSeguro})
        w->setEnabled(cte);
    // Needs both switches: the out-of-state series stays closed when CT-e is off, whatever its own
    // check box holds.
    edtSerieForaEstado->setEnabled(cte && texto("UTILIZA_SERIE_TRAN_FORA_ESTADO") == u"1");
}

// The MDF-e counterpart of AplicaRegraConhecimento: it sets the controls by MDFE_GERAR and changes
// no field. The include button gets its state in the loop, before abreSerieEmpresa reads it to
// decide on the delete button.
void TF_Entidade2_Transportadora::AplicaRegraManifesto()
{
    const bool mdfe = texto("MDFE_GERAR") == u"1";
    for (QWidget* w : std::initializer_list<QWidget*>{edtRntrcMdfe, cbTipoEmitente, edtCategoriaPedido, dbgSerieEmpresa,
                                                      b_IncluiEmpresa, cbGeraMdfeAutomatico})
        w->setEnabled(mdfe);
    // Two conditions open the carrier type: MDF-e is on, and the issuer type is not one that
    // TipoTransportadorTravado locks.
    cbTipoTransportador->setEnabled(mdfe && !TipoTransportadorTravado(texto("TIPO_EMITENTE")));
    // With MDF-e on, the series are read again and the delete button follows the rows found. With
    // it off there is no need to read, and the button is closed directly.
    if (mdfe)
        abreSerieEmpresa();
    else
        b_ExcluiEmpresa->setEnabled(false);
}

// Turning CT-e on fills only the rates that are null with 0, so a rate entered earlier is kept.
// Turning it off clears what belongs to CT-e, so that no hidden series or tax situation is saved
// with the record. The controls are set last, from the fields as they then stand.
void TF_Entidade2_Transportadora::chkGerarConhecimentoClick()
{
    editaRegistro();
    if (texto("GERAR_CONHECIMENTO_TRANSPORTE") == u"1") {
        for (const char* aliquota : {"ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
            if (campo(aliquota).IsNull())
                campo(aliquota).SetAsFloat(0);
    } else {
        campo("UTILIZA_SERIE_TRAN_FORA_ESTADO").SetAsInteger(0);
        for (const char* limpa : {"SERIE_TRANSPORTE", "SERIE_TRANSPORTE_FORA_ESTADO", "SITUACAO_TRIBUTARIA_PIS_COFINS",
                                  "DESC_SITUACAO_PIS_COFIS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
            campo(limpa).Clear();
        // The CT-e page and the MDF-e page edit the same RNTRC field. It is cleared only when both
        // are off: a carrier that stops issuing CT-e but still issues MDF-e keeps its number.
        if (texto("MDFE_GERAR") != u"1")
            campo("RNTRC").Clear();
    }
    AplicaRegraConhecimento();
}

// Unticking the option removes the series that went with it. Its edit is about to be disabled, so
// a value left behind could not be taken out by hand.
void TF_Entidade2_Transportadora::chkSerieForaEstadoClick()
{
    editaRegistro();
    if (texto("UTILIZA_SERIE_TRAN_FORA_ESTADO") != u"1")
        campo("SERIE_TRANSPORTE_FORA_ESTADO").Clear();
    AplicaRegraConhecimento();
}

// Only turning MDF-e off changes fields; turning it on just opens the controls. The series rows of
// the companies are not touched here, so they are there again if the switch is turned back on.
void TF_Entidade2_Transportadora::cbxManifestoClick()
{
    editaRegistro();
    if (texto("MDFE_GERAR") != u"1") {
        campo("MDFE_SERIE").Clear();
        // 0 is the "Nenhum" row of the issuer list, so the combo has something to show. The insert
        // and update statements turn it into NULL through DECODE, and the column never receives
        // the 0 from them.
        campo("TIPO_EMITENTE").SetAsInteger(0);
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").Clear();
        campo("DESCRICAO_CATEGORIA_PEDIDO").Clear();
        campo("GERA_MDFE_AUTOMATICO").SetAsInteger(0);
        // The mirror of the test in chkGerarConhecimentoClick: the shared RNTRC stays as long as
        // CT-e still needs it.
        if (texto("GERAR_CONHECIMENTO_TRANSPORTE") != u"1")
            campo("RNTRC").Clear();
    }
    AplicaRegraManifesto();
}

// Runs after the user picks an issuer type. When that type locks the carrier type, the field goes
// back to "NS" so that a choice made under the previous issuer is not saved behind a closed combo.
// The record is put in edit only in that case.
void TF_Entidade2_Transportadora::cbTipoEmitenteCloseUp()
{
    if (TipoTransportadorTravado(texto("TIPO_EMITENTE"))) {
        editaRegistro();
        campo("TIPO_TRANSPORTADOR").SetAsString(QStringLiteral("NS"));
    }
    // The issuer combo is itself enabled by the MDF-e switch, so asking for its state keeps the
    // carrier type closed while MDF-e is off.
    cbTipoTransportador->setEnabled(cbTipoEmitente->isEnabled() && !TipoTransportadorTravado(texto("TIPO_EMITENTE")));
}

// Checks the typed tax situation against its table. It returns false after telling the user, and
// leaves stopping the save to the caller. An empty code stops at once without a message;
// QryTransportadoraBeforePost refuses that case with its own message before calling.
bool TF_Entidade2_Transportadora::ValidaSituacaoTributariaPisCofins()
{
    const QString codigo = texto("SITUACAO_TRIBUTARIA_PIS_COFINS").trimmed();
    if (codigo.isEmpty())
        Abort();
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG # 6003*/ DESCRICAO, OPERACAO FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                       " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO"),
        {{QStringLiteral("CODIGO"), codigo}});
    // A code that is not registered is left in the field, so the user can see and correct it.
    if (linha.empty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: Situação Tributária não cadastrada!"), mtInformation, {mbOK});
        return false;
    }
    // The second column is OPERACAO. A situation marked "E" is refused because an outgoing one is
    // asked for, and here the code and its description are both cleared, unlike the code that was
    // not found.
    if (linha[1].toString() == u"E") {
        MessageDlg(QStringLiteral("ATENÇÃO: Situação Tributária inválida! Selecione uma Situação Tributária de Saída!"),
                   mtInformation, {mbOK});
        campo("SITUACAO_TRIBUTARIA_PIS_COFINS").Clear();
        campo("DESC_SITUACAO_PIS_COFIS").Clear();
        return false;
    }
    return true;
}

// The last gate before the carrier is written. The groups are checked in a fixed order, and the
// first refusal ends the post: ledger account, CT-e, payable title, manager, MDF-e, then the
// subcontracting type. Besides checking, it looks up the keys behind the account number, the title
// species and the manager's code, since the update writes the keys and not those codes.
void TF_Entidade2_Transportadora::QryTransportadoraBeforePost(TQuery&)
{
    // The account is known to the user by its number, while the record stores
    // CODIGO_CONTA_CONTABIL. An empty number skips the query and is treated like one that finds
    // nothing.
    const QString numeroConta = texto("NUMERO_CONTA").trimmed();
    const std::vector<QVariant> conta =
        numeroConta.isEmpty()
            ? std::vector<QVariant>{}
            : PegaLinhaConsulta(
                QStringLiteral("SELECT /*PRG # 6003*/ CODIGO_CONTA_CONTABIL,\n"
                               "       ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL)\n"
                               "  FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"),
                {{QStringLiteral("CONTA"), numeroConta}});
    // The second column tells whether the account has accounts below it. Only an account of the
    // last level is accepted.
    if (!conta.empty() && conta[1].toDouble() > 0)
        Recusa(QStringLiteral("A conta contábil não é do último nível !"), mtError);
    // No account found means no link: the stored key is cleared along with an emptied number, so
    // the record does not keep pointing at the previous account.
    if (conta.empty())
        campo("CODIGO_CONTA_CONTABIL").Clear();
    else
        campo("CODIGO_CONTA_CONTABIL").SetValue(conta[0]);

    // The CT-e fields are demanded only while the switch is on. The out-of-state series depends on
    // a second switch, and the tax situation must be filled before its validation is called,
    // because that method stops silently on an empty code.
    if (texto("GERAR_CONHECIMENTO_TRANSPORTE") == u"1") {
        if (!Informado(numero(campo("SERIE_TRANSPORTE"))))
            Recusa(
                QStringLiteral("ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!"),
                mtInformation, edtSerieTransporte);
        if (texto("UTILIZA_SERIE_TRAN_FORA_ESTADO") == u"1"
            && !Informado(numero(campo("SERIE_TRANSPORTE_FORA_ESTADO"))))
            Recusa(QStringLiteral("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba Conhecimento "
                                  "de Transporte!"),
                   mtInformation, edtSerieForaEstado);
        if (texto("SITUACAO_TRIBUTARIA_PIS_COFINS").trimmed().isEmpty())
            Recusa(QStringLiteral("ATENÇÃO: É necessário informar o campo \"Situação Tributária\" na aba Conhecimento "
                                  "de Transporte!"),
                   mtInformation, edtSituacaoPisCofins);
        if (!ValidaSituacaoTributariaPisCofins())
            Abort();
    }

    const QString tipo = texto("TIPO_SUBCONTRATACAO");
    // The three types that need a title to pay: "Carta Frete" (CF), "CIOT Manual" (CI) and "CIOT
    // Automático" (CA). Each must have a local company, a title species and an account, checked in
    // that order. "Conta Corrente" (CC) and a record without a type go to the other branch.
    if (tipo == u"CF" || tipo == u"CI" || tipo == u"CA") {
        if (campo("EMPRESA_LOCAL_PAGAR").IsNull())
            Recusa(QStringLiteral("ATENÇÃO! É necessário informar a \"Empresa Local\" na aba Frete Venda, por favor "
                                  "verifique."),
                   mtWarning, edtEmpresaLocal);
        // The company code can be typed as well as searched, so it is looked up again here. That
        // also renews the name beside it.
        const QVariant empresa = PegaValorConsulta(
            QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"),
            {{QStringLiteral("CODIGO"), campo("EMPRESA_LOCAL_PAGAR").AsFloat()}});
        if (empresa.isNull()) {
            // The old name goes before the refusal, or it would stay on screen next to a code it
            // does not belong to.
            campo("DESCRICAO_LOCAL_PAGAR").Clear();
            Recusa(QStringLiteral("ATENÇÃO! Empresa Local não localizado, por favor verifique!"), mtWarning,
                   edtEmpresaLocal);
        }
        campo("DESCRICAO_LOCAL_PAGAR").SetValue(empresa);
        if (texto("CODIGO_ESPECIE").trimmed().isEmpty())
            Recusa(QStringLiteral("ATENÇÃO! É necessário informar a \"Espécie Título\" na aba Frete Venda, por favor "
                                  "verifique."),
                   mtWarning, edtEspecieTitulo);
        // The user works with the species code, but the record stores the species' sequence
        // number. One query gets both that key and the description; the key is used only after the
        // account has also been accepted.
        const std::vector<QVariant> especie = PegaLinhaConsulta(
            QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO, DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO\n"
                           " WHERE CODIGO_ESPECIE = :CODIGO"),
            {{QStringLiteral("CODIGO"), texto("CODIGO_ESPECIE").trimmed()}});
        if (especie.empty()) {
            campo("DESCRICAO_ESPECIE_TITULO").Clear();
            Recusa(QStringLiteral("ATENÇÃO! Espécie do Título não localizada, por favor verifique!"), mtWarning,
                   edtEspecieTitulo);
        }
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(especie[1]);
        if (texto("CODIGO_EMPENHO_PAGAR").trimmed().isEmpty())
            Recusa(QStringLiteral("ATENÇÃO! É necessário informar a \"Conta Contábil\" na aba Frete Venda, por favor "
                                  "verifique."),
                   mtWarning, edtContaContabil);
        // The account has to meet all of these conditions: its group is of type R or I, it is
        // active, it is a financial one of type 1, and its ledger account exists and has none
        // below it. Failing a single one gives no row, so the user gets the same "não localizada"
        // message as for a code that does not exist.
        const QVariant empenho = PegaValorConsulta(
            QStringLiteral("SELECT E.DESCRICAO\n"
                           "  FROM ZELVA_GER.EMPENHO E, ZELVA_GER.GRUPO_EMPENHO G, ZELVA_FIS.CONTA_CONTABIL CC\n"
                           " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                           "   AND CC.CONTA = E.CODIGO_EMPENHO\n"
                           "   AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
                           "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
                           "   AND E.CODIGO_EMPENHO = :CODIGO"),
            {{QStringLiteral("CODIGO"), texto("CODIGO_EMPENHO_PAGAR").trimmed()}});
        if (empenho.isNull()) {
            campo("DESCRICAO_EMPENHO").Clear();
            Recusa(QStringLiteral("ATENÇÃO! Conta Contábil não localizada, por favor verifique!"), mtWarning,
                   edtContaContabil);
        }
        campo("DESCRICAO_EMPENHO").SetValue(empenho);
        // This is the column the update statement writes; CODIGO_ESPECIE is only joined in for
        // display. Without this step a changed species code would be shown but not saved.
        campo("ESPECIE_TITULO_PAGAR").SetValue(especie[0]);
    } else {
        campo("CODIGO_ESPECIE").Clear();
    }

    // An emptied manager code takes the manager away.
    const QString gerente = texto("CODIGO_GERENTE").trimmed();
    if (gerente.isEmpty()) {
        campo("ID_ENTIDADE_GERENTE").Clear();
    } else {
        // Only an entity of type "F" can be a manager, so the code of any other entity is refused
        // like one that does not exist.
        const QVariant id =
            PegaValorConsulta(QStringLiteral("SELECT E.ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE E\n"
                                             " WHERE E.CODIGO_ENTIDADE = :CODIGO AND E.TIPO_ENTIDADE = 'F'"),
                              {{QStringLiteral("CODIGO"), gerente.toDouble()}});
        if (id.isNull()) {
            // With the focus still in the manager's field the post stops quietly; from anywhere
            // else the message is shown and points back to the field.
            if (edtGerente->hasFocus())
                Abort();
            Recusa(QStringLiteral("ATENÇÃO! Gerente não localizado, por favor verifique!"), mtWarning, edtGerente);
        }
        campo("ID_ENTIDADE_GERENTE").SetValue(id);
    }

    if (texto("MDFE_GERAR") == u"1") {
        // Counts the carrier's rows already in the database that have an MDF-e series and an
        // existing company. For a carrier that exists, B_GravaClick has written the grid just
        // before, so series typed a moment ago are in this count.
        const QVariant series = PegaValorConsulta(
            QStringLiteral("SELECT /*PRG # 6003*/ COUNT(*)\n"
                           "  FROM ZELVA_VEN.TRANSPORTADORA_CTE C, ZELVA_VEN.TRANSPORTADORA T, ZELVA_FIS.EMPRESA E\n"
                           " WHERE T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA\n"
                           "   AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                           "   AND C.SERIE_MDFE IS NOT NULL\n"
                           "   AND C.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL"),
            {{QStringLiteral("SEQUENCIAL"), campo("SEQUENCIAL_TRANSPORTADORA").AsFloat()}});
        // A new carrier's grid rows are written right after it.
        double pendentes = 0;
        // Rows without a series do not count. A new carrier with two companies in the grid, one of
        // them with a series, gives 0 from the database and 1 pending, which is enough; two empty
        // ones give 0 + 0 and the save is refused. The loop moves the grid's cursor to the end.
        if (QryTransportadora.State() == dsInsert && Q_SerieEmpresa.Active())
            for (Q_SerieEmpresa.First(); !Q_SerieEmpresa.Eof(); Q_SerieEmpresa.Next())
                pendentes += Q_SerieEmpresa.FieldByName(QStringLiteral("SERIE_MDFE")).IsNull() ? 0 : 1;
        if (series.toDouble() + pendentes == 0)
            Recusa(QStringLiteral("ATENÇÃO! É necessário informar o Número de Série na aba Manifesto de Documentos "
                                  "Fiscais!"),
                   mtWarning, dbgSerieEmpresa);
        // 0 stands for no issuer type chosen and is refused further down. The RNTRC is demanded
        // only from issuer type 1, "Prestação de Serviço de Transporte"; type 2 can be saved
        // without it.
        const int emitente = campo("TIPO_EMITENTE").AsInteger();
        if (emitente == 1 && !Informado(numero(campo("RNTRC"))))
            Recusa(QStringLiteral("ATENÇÃO! É necessário informar o \"RNTRC\" na aba Manifesto de Documentos Fiscais!"),
                   mtWarning, edtRntrcMdfe);
        if (emitente == 0)
            Recusa(QStringLiteral("ATENÇÃO: É necessário informar o campo \"Tipo Emitente\" na aba Manifesto de "
                                  "Documentos Fiscais!"),
                   mtInformation, cbTipoEmitente);
        if (!Informado(numero(campo("SEQUENCIAL_CATEGORIA_PEDIDO"))))
            Recusa(QStringLiteral("ATENÇÃO: É necessário informar o campo \"Categoria\" na aba Manifesto de "
                                  "Documentos Fiscais!"),
                   mtInformation, edtCategoriaPedido);
    }

    if (texto("SUBCONTRATADO") == u"1" && texto("TIPO_SUBCONTRATACAO").isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário informar o Tipo de Subcontratação."), mtInformation, {mbOK});
        // The outer page has to be changed first. Its change runs PageControl1Change, which puts
        // the inner control on "Frete"; done the other way round, the user would be taken to the
        // wrong inner page and would not see the field that is missing.
        PageControl1->setCurrentWidget(tsFreteVenda);
        pcFreteVenda->setCurrentWidget(tsSubcontratacao);
        Abort();
    }
}

// Serves both a click and the set-up in FormShow. The conditions on the calculation method are
// tested only while the record is being edited; a record merely shown just has its document fields
// opened or closed by the switch.
void TF_Entidade2_Transportadora::cbGeraCtrcClick()
{
    const bool gera = texto("GERA_CTRC") == u"1";
    if (gera && emEdicao()) {
        // Without a calculation method the switch goes back to 0 before the refusal, so the record
        // is not left asking for a CTRC that cannot be worked out.
        if (campo("ID_CALCULO_FRETE_COMPRA").IsNull()) {
            campo("GERA_CTRC").SetAsInteger(0);
            Recusa(QStringLiteral("Defina um método de cálculo!"), mtWarning, edtCalculoFreteCompra);
        }
        // The method's commission species must be of operation "D" (Débito) and must generate a
        // title. The count is 0 when the method has no species at all as well as when its species
        // is of another kind.
        const QVariant especie = PegaValorConsulta(
            QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.CALCULO_FRETE C, ZELVA_FIN.ESPECIE_COMISSAO E\n"
                           " WHERE E.ID_ESPECIE_COMISSAO = C.SEQUENCIAL_ESPECIE_COMISSAO\n"
                           "   AND E.OPERACAO = 'D' AND E.GERAR_TITULO = 1 AND C.ID_CALCULO_FRETE = :ID"),
            {{QStringLiteral("ID"), campo("ID_CALCULO_FRETE_COMPRA").AsFloat()}});
        if (especie.toDouble() == 0) {
            campo("GERA_CTRC").SetAsInteger(0);
            // The fields are closed here because the refusal leaves the method, and the loop at
            // the end, which would otherwise do it, is not reached.
            for (QWidget* w : std::initializer_list<QWidget*>{edtEspecie, edtSerie, edtCategoriaEntrada, edtNaturezaDe,
                                                              edtNaturezaFe})
                w->setEnabled(false);
            Recusa(QStringLiteral("O método de cálculo tem que estar configurado para espécie de comissão de operação "
                                  "\"Débito\" e \"Gerar Título\"!"),
                   mtWarning, edtCalculoFreteCompra);
        }
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{edtEspecie, edtSerie, edtCategoriaEntrada, edtNaturezaDe, edtNaturezaFe})
        w->setEnabled(gera);
}

// The fee, the form of discount and the two goods options follow the switch. When it is turned off
// during an edit the options go to 0 and the fee is cleared, but the form of discount keeps its
// value. A record that is only being shown keeps its data.
void TF_Entidade2_Transportadora::cbDescontarTaxaClick()
{
    const bool desconta = texto("DESCONTAR_TAXA_MONITORAMENTO") == u"1";
    for (QWidget* w :
         std::initializer_list<QWidget*>{edtTaxaMonitoramento, rgFormaDesconto, cbComestivel, cbNaoComestivel})
        w->setEnabled(desconta);
    if (!desconta && emEdicao()) {
        campo("TIPO_COMESTIVEL").SetAsInteger(0);
        campo("TIPO_NAO_COMESTIVEL").SetAsInteger(0);
        campo("TAXA_MONITORAMENTO").Clear();
    }
}

// The auto text is made read only and taken out of the tab order instead of being disabled.
// Turning the option off while editing clears the key and the description together, so the name
// does not stay on screen without its code.
void TF_Entidade2_Transportadora::cbEnviarEmailClick()
{
    const bool envia = texto("ENVIAR_EMAIL_TRANSPORTADORA") == u"1";
    edtAutoTexto->SetReadOnly(!envia);
    edtAutoTexto->setFocusPolicy(envia ? Qt::StrongFocus : Qt::NoFocus);
    if (!envia && emEdicao()) {
        campo("ID_AUTO_TEXTO").Clear();
        campo("DESCRICAO_AUTO_TEXTO").Clear();
    }
}

// Keeps the type, the payable fields and the card data in step with the "Subcontratado" switch. It
// ends in rgTipoSubcontratacaoClick, which needs the type field settled: the default must be set,
// or the old type cleared, before that call.
void TF_Entidade2_Transportadora::cbSubcontratadoClick()
{
    const bool subcontratado = texto("SUBCONTRATADO") == u"1";
    rgTipoSubcontratacao->setEnabled(subcontratado);
    if (emEdicao()) {
        const QString tipoEntidade = Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
        // A type is proposed only when none is set and the configuration asks for subcontractors
        // to be validated. A company (entity type "J") gets "Carta Frete" (CF), any other entity
        // gets "Conta Corrente" (CC). A type already chosen is not replaced.
        if (subcontratado && texto("TIPO_SUBCONTRATACAO").isEmpty()
            && Q_ConfigZelva.FieldByName(QStringLiteral("CTE_VALIDA_CAD_SUBCONTRATADO")).AsInteger() == 1)
            campo("TIPO_SUBCONTRATACAO")
                .SetAsString(tipoEntidade == u"J" ? QStringLiteral("CF") : QStringLiteral("CC"));
        // A carrier that is no longer subcontracted loses the whole group: payable company,
        // species and account with their descriptions, the card, its holder and the type itself.
        // These controls are hidden or closed to it, so values left here would be saved unseen.
        if (!subcontratado)
            for (const char* limpa : {"EMPRESA_LOCAL_PAGAR",
                                      "CODIGO_ESPECIE",
                                      "ESPECIE_TITULO_PAGAR",
                                      "CODIGO_EMPENHO_PAGAR",
                                      "DESCRICAO_LOCAL_PAGAR",
                                      "DESCRICAO_ESPECIE_TITULO",
                                      "DESCRICAO_EMPENHO",
                                      "CODIGO_BANCO",
                                      "NUMERO_CARTAO",
                                      "NUMERO_CONTROLE",
                                      "STATUS",
                                      "PORTADOR_CPF",
                                      "PORTADOR_RG",
                                      "PORTADOR_NOME",
                                      "PORTADOR_DATA_NASCIMENTO",
                                      "RESIDE_DESDE",
                                      "TIPO_CARTAO",
                                      "OPERADORA_CELULAR",
                                      "TIPO_PROPRIEDADE",
                                      "TIPO_SUBCONTRATACAO"})
                campo(limpa).Clear();
    }
    rgTipoSubcontratacaoClick();
}

// Applies the chosen type to the page: whether the payable fields may be typed, what is suggested
// in them and whether the card box shows. It is called by a click, by a change of inner page and
// by cbSubcontratadoClick, so it must give the same result when repeated for the same type.
void TF_Entidade2_Transportadora::rgTipoSubcontratacaoClick()
{
    const int item = rgTipoSubcontratacao->ItemIndex();
    // A refused choice has already been answered with a message and a replacement in the field.
    // Nothing further is done with the index that was refused.
    if (!ValidaTipoSubcontratacao(item))
        return;
    // Item 0 is "Conta Corrente", which has no title to pay. Its company, species and account are
    // made read only, leave the tab order and, during an edit, are emptied with their
    // descriptions.
    const bool paga = item != 0;
    for (TDBEdit* e : {edtEmpresaLocal, edtEspecieTitulo, edtContaContabil}) {
        e->SetReadOnly(!paga);
        e->setFocusPolicy(paga ? Qt::StrongFocus : Qt::NoFocus);
    }
    if (paga)
        SugereTituloSubcontratacao();
    else if (emEdicao())
        for (const char* limpa :
             {"EMPRESA_LOCAL_PAGAR", "CODIGO_ESPECIE", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR",
              "DESCRICAO_LOCAL_PAGAR", "DESCRICAO_ESPECIE_TITULO", "DESCRICAO_EMPENHO"})
            campo(limpa).Clear();
    // The card and its holder matter only to "CIOT Automático". For the other types the whole box
    // is hidden, not just disabled.
    gbCartao->setVisible(item == kIndiceCiotAutomatico);
}

// The decision itself is made by DecideSubcontratacao from the switch, the configuration, the
// entity type, the item clicked and the type stored. This method only carries it out: it puts a
// replacement type in the record when the choice is refused, or fills the default account when it
// is accepted. The result tells the caller whether to go on.
bool TF_Entidade2_Transportadora::ValidaTipoSubcontratacao(int ItemIndex)
{
    const DecisaoSubcontratacao d =
        DecideSubcontratacao(texto("SUBCONTRATADO") == u"1",
                             Q_ConfigZelva.FieldByName(QStringLiteral("CTE_VALIDA_CAD_SUBCONTRATADO")).AsInteger() == 1,
                             Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString(), ItemIndex,
                             texto("TIPO_SUBCONTRATACAO"));
    // The record is put in edit and given the type the decision names as the replacement, and the
    // message comes after, so the user reads it with the field already corrected.
    if (!d.aceita) {
        editaRegistro();
        campo("TIPO_SUBCONTRATACAO").SetAsString(QString::fromLatin1(kTiposSubcontratacao[d.itemNoLugar]));
        MessageDlg(d.mensagem, mtInformation, {mbOK});
        return false;
    }
    // The default account is only a proposal: it is set while the record is being edited and the
    // account is blank, and an account the user has typed stays. "CF" takes it from
    // CTE_CODIGO_EMPENHO_CF, any other default from CTE_CODIGO_EMPENHO_CIOT.
    if (!d.contaPadrao.isEmpty() && emEdicao() && texto("CODIGO_EMPENHO_PAGAR").trimmed().isEmpty()) {
        const QString coluna = d.contaPadrao == u"CF" ? QStringLiteral("CTE_CODIGO_EMPENHO_CF")
                                                      : QStringLiteral("CTE_CODIGO_EMPENHO_CIOT");
        campo("CODIGO_EMPENHO_PAGAR").SetValue(Q_ConfigZelva.FieldByName(coluna).Value());
    }
    return true;
}

// Proposes the company and the species of the title from the configuration. Called for every type
// that pays, but it acts only on items 1 (CF) and 2 (CI) and only during an edit; "CIOT
// Automático", item 3, gets no proposal from here.
void TF_Entidade2_Transportadora::SugereTituloSubcontratacao()
{
    const int item = rgTipoSubcontratacao->ItemIndex();
    if ((item != 1 && item != 2) || !emEdicao())
        return;
    // The item picks the pair of configuration columns by their ending: item 1 reads
    // CTE_EMPRESA_TITULO_CF and CTE_ESPECIE_TITULO_CF, item 2 the same names ending in CIOT.
    const QString sufixo = item == 1 ? QStringLiteral("CF") : QStringLiteral("CIOT");
    const TField& empresa = Q_ConfigZelva.FieldByName(QStringLiteral("CTE_EMPRESA_TITULO_") + sufixo);
    const TField& especie = Q_ConfigZelva.FieldByName(QStringLiteral("CTE_ESPECIE_TITULO_") + sufixo);
    // All or nothing: both values must be configured and both fields still empty. If the user has
    // filled one of them, the other is not completed from the configuration, since the two might
    // not belong together.
    if (empresa.IsNull() || especie.IsNull() || !campo("EMPRESA_LOCAL_PAGAR").IsNull()
        || !texto("CODIGO_ESPECIE").isEmpty())
        return;
    campo("EMPRESA_LOCAL_PAGAR").SetValue(empresa.Value());
    campo("DESCRICAO_LOCAL_PAGAR")
        .SetValue(PegaValorConsulta(
            QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"),
            {{QStringLiteral("CODIGO"), empresa.AsFloat()}}));
    // The configuration holds the species' key, while the form's field is its code, so the code is
    // fetched for it. ESPECIE_TITULO_PAGAR is not set here; QryTransportadoraBeforePost derives it
    // from the code at the save.
    const std::vector<QVariant> e = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT CODIGO_ESPECIE, DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO = :ID"),
        {{QStringLiteral("ID"), especie.AsFloat()}});
    if (!e.empty()) {
        campo("CODIGO_ESPECIE").SetValue(e[0]);
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(e[1]);
    }
}

// Makes sure that the card service and its FINDCARD resource are registered before anything is
// sent. It must run before gravaLogCartao, because the log takes the service's key from
// m_idApiPamCard, set here. A missing registration is told to the user and the action stops.
void TF_Entidade2_Transportadora::verificaIntegracao()
{
    const QVariant api = PegaValorConsulta(QStringLiteral(
        "SELECT /*PRG # 6003*/ ID_INTEGRACAO_API FROM ZELVA_MAT.INTEGRACAO_API WHERE UPPER(NOME) = 'PAMCARD'"));
    if (api.isNull()) {
        ShowMessage(
            QStringLiteral("ATENÇÃO! Não foi encontrado nenhum cadastro de API referente a PamCard para executar a "
                           "consulta."));
        Abort();
    }
    const QVariant recurso = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG # 6003*/ ID_INTEGRACAO_RECURSO FROM ZELVA_MAT.INTEGRACAO_RECURSO\n"
                       " WHERE ID_INTEGRACAO_API = :ID AND UPPER(NOME_RECURSO) = 'FINDCARD'"),
        {{QStringLiteral("ID"), api.toDouble()}});
    if (recurso.isNull()) {
        ShowMessage(
            QStringLiteral("ATENÇÃO! Não foi encontrado nenhum cadastro do recurso referente a consulta de cartão "
                           "da PamCard."));
        Abort();
    }
    // Stored only when both look-ups have succeeded, so a failed check does not change the key
    // kept from an earlier one.
    m_idApiPamCard = api.toDouble();
}

// Writes one log entry for a card call: what was sent, the raw answer, the message read from it
// and its outcome. The two calls are told apart by identificador, the title of the call's context.
// The moment is passed in because the callers differ: the query gives only the day, the inclusion
// the day and the time.
void TF_Entidade2_Transportadora::gravaLogCartao(const QString& identificador, const ARFields& pares,
                                                 const QString& retorno, const QString& mensagem,
                                                 const QString& situacao, int resolve, TDateTime momento)
{
    integracao::GravaLogIntegracao({.recurso = QStringLiteral("FINDCARD"),
                                    .identificador = identificador,
                                    .retorno = retorno,
                                    .jsonEnvio = TextoEnvio(pares),
                                    .chave = ChaveCnpj(CNPJ_Empresa),
                                    .idApi = m_idApiPamCard,
                                    .situacao = integracao::SituacaoLog{situacao, resolve},
                                    .mensagem = mensagem,
                                    .momento = momento,
                                    .comOperacao = false},
                                   QString(), QString());
}

// Asks the service about the card number in the form, which may not have been saved yet. The cheap
// check of the number comes first and the registration check second, so no call is made that could
// not be logged.
void TF_Entidade2_Transportadora::b_ConsultarClick()
{
    const QString cartao = texto("NUMERO_CARTAO").trimmed();
    if (cartao.isEmpty())
        Recusa(QStringLiteral("Não existe cartão cadastrado. Verifique."), mtWarning, edtNumeroCartao);
    verificaIntegracao();
    const ARFields pares = {{fContratanteDocNum, CNPJ_Empresa}, {fCartaoNum, cartao}};
    const TReturnPamCard resposta = TTComunicacaoPamCard().getPamCard(TContext::cFinCard, pares);
    const LeituraResposta leitura = LeConsultaCartao(resposta);
    // The log is written before the answer is judged. An incomplete answer leaves the method right
    // after this, and it is the one most worth finding in the log.
    gravaLogCartao(TTComunicacaoPamCard::contextTitle(TContext::cFinCard), pares, resposta.toString(), leitura.mensagem,
                   leitura.situacao, leitura.resolve, Date());
    if (!leitura.completa)
        Recusa(leitura.mensagem, mtError);
    ShowMessage(leitura.mensagem);
    editaRegistro();
    // The answer's situation is stored with the moment it was obtained, joined by " - ", since a
    // card's status is only as good as its date. GravaDados then saves the record at once,
    // together with whatever else was changed in it and under the usual checks.
    campo("STATUS").SetAsString(leitura.situacao + QStringLiteral(" - ") + DateTimeToStr(Now()));
    GravaDados();
}

// Sends the data for a new card. They are read from the database and not from the form, so changes
// not yet saved are not sent. The person's own RG and birth date win, with the holder's from the
// carrier record filling in when the entity has none.
void TF_Entidade2_Transportadora::b_IncluirCartaoClick()
{
    TQuery QueryIncluirCartao;
    QueryIncluirCartao.SQL.Add(QStringLiteral(
        "SELECT /*PRG # 6003*/ E.TIPO_ENTIDADE, NVL(E.NUMERO_RG, T.PORTADOR_RG) RG, F.UF_EMISSAO_RG, "
        "F.DATA_EMISSAO_RG,\n"
        "       F.SEXO, E.NOME, NVL(E.DATA_NASCIMENTO, T.PORTADOR_DATA_NASCIMENTO) DATA_NASCIMENTO, E.ENDERECO,\n"
        "       E.NUMERO, E.COMPLEMENTO_ENDERECO, E.BAIRRO, E.CIDADE, E.UF, P.DESCRICAO, E.CEP, T.RESIDE_DESDE,\n"
        "       T.PORTADOR_NOME, T.TIPO_PROPRIEDADE, T.NUMERO_CONTROLE, T.OPERADORA_CELULAR, E.CPF_CNPJ,\n"
        "       DECODE(E.TIPO_ENTIDADE, 'F', E.CPF_CNPJ, T.PORTADOR_CPF) CPF, T.RNTRC, T.NUMERO_CARTAO, E.FONE,\n"
        "       E.CELULAR\n"
        "  FROM ZELVA_VEN.ENTIDADE E, ZELVA_FIS.PAIS P, ZELVA_RH.FUNCIONARIO F, ZELVA_VEN.TRANSPORTADORA T\n"
        " WHERE P.ID_PAIS (+) = E.ID_PAIS\n"
        "   AND F.ID_ENTIDADE (+) = E.ID_ENTIDADE\n"
        "   AND T.ID_ENTIDADE = E.ID_ENTIDADE\n"
        "   AND T.RNTRC IS NOT NULL\n"
        "   AND E.ID_ENTIDADE = :ID_ENTIDADE"));
    QueryIncluirCartao.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    QueryIncluirCartao.Open();
    // The query demands an RNTRC, so no row usually means it is blank in the saved record. An
    // entity whose carrier has not been saved yet ends here too.
    if (QueryIncluirCartao.IsEmpty())
        Recusa(QStringLiteral("Verifique o RNTRC está preenchido na aba Conhecimento de Transporte."), mtWarning);
    verificaIntegracao();
    const auto col = [&QueryIncluirCartao](const char* nome) {
        return QueryIncluirCartao.FieldByName(QString::fromLatin1(nome)).AsString();
    };
    // A null date is passed on as the zero TDateTime, so ParesInclusaoCartao receives a definite
    // value for a date that is not known.
    const auto data = [&QueryIncluirCartao](const char* nome) {
        const TField& f = QueryIncluirCartao.FieldByName(QString::fromLatin1(nome));
        return f.IsNull() ? TDateTime(0) : f.AsDateTime();
    };
    // cpfCnpj is the entity's document, while cpf must belong to a person. For an entity of type
    // "F" both are the same number; for any other the query gives the card holder's CPF from the
    // carrier record. Designated initializers have to follow the order in which the struct
    // declares its members.
    const DadosInclusaoCartao dados{.tipoEntidade = col("TIPO_ENTIDADE"),
                                    .rg = col("RG"),
                                    .ufEmissaoRg = col("UF_EMISSAO_RG"),
                                    .dataEmissaoRg = data("DATA_EMISSAO_RG"),
                                    .sexo = col("SEXO"),
                                    .nome = col("NOME"),
                                    .dataNascimento = data("DATA_NASCIMENTO"),
                                    .endereco = col("ENDERECO"),
                                    .numero = col("NUMERO"),
                                    .complemento = col("COMPLEMENTO_ENDERECO"),
                                    .bairro = col("BAIRRO"),
                                    .cidade = col("CIDADE"),
                                    .uf = col("UF"),
                                    .pais = col("DESCRICAO"),
                                    .cep = col("CEP"),
                                    .resideDesde = data("RESIDE_DESDE"),
                                    .portadorNome = col("PORTADOR_NOME"),
                                    .tipoPropriedade = col("TIPO_PROPRIEDADE"),
                                    .operadoraCelular = col("OPERADORA_CELULAR"),
                                    .cpfCnpj = col("CPF_CNPJ"),
                                    .cpf = col("CPF"),
                                    .rntrc = col("RNTRC"),
                                    .numeroCartao = col("NUMERO_CARTAO"),
                                    .fone = col("FONE"),
                                    .celular = col("CELULAR")};
    const ARFields pares = ParesInclusaoCartao(CNPJ_Empresa, dados);
    const TReturnPamCard resposta = TTComunicacaoPamCard().getPamCard(TContext::cInsertCardFreight, pares);
    const LeituraResposta leitura = LeInclusaoCartao(resposta);
    // As in the query, the call is logged before its result is judged, so refused inclusions are
    // kept as well; here the time of day is recorded too.
    gravaLogCartao(TTComunicacaoPamCard::contextTitle(TContext::cInsertCardFreight), pares, resposta.toString(),
                   leitura.mensagem, leitura.situacao, leitura.resolve, Now());
    if (!leitura.completa)
        Recusa(leitura.mensagem, mtError);
    // The user sees the service's whole answer. The inclusion does not change the carrier record:
    // a new card number still has to be entered in the form.
    ShowMessage(resposta.toString());
}

// The permission is a flag on the employee row whose USERNAME is the database session's user. A
// user without such a row gives no value, which reads as 0 and so means no permission. It is asked
// of the database each time, so a change takes effect without opening the form again.
bool TF_Entidade2_Transportadora::PermiteAlterarSeguro()
{
    return PegaValorConsulta(
               QStringLiteral("SELECT /*PRG # 6003*/ PERMITE_ALTERAR_DADOS_SEGURO FROM ZELVA_RH.FUNCIONARIO\n"
                              " WHERE USERNAME = TRIM(USER)"))
               .toInt()
           == 1;
}

// Asked by the insurance buttons before they do anything and again as a policy is posted, so a
// change that reaches the post by another way meets the same rule.
void TF_Entidade2_Transportadora::ExigePermissaoSeguro()
{
    if (!PermiteAlterarSeguro())
        Recusa(QStringLiteral("Atenção! Usuário sem permissão para editar dados do seguro!"), mtWarning);
}

// The carrier row is written before a list's row, which points at it.
void TF_Entidade2_Transportadora::comLista(QWidget* botao, const std::function<void()>& acao)
{
    // When the gate answers false the action is not run and the record is left as it is.
    if (!PortaoSatelite(botao))
        return;
    // A row kept at its question leaves the record in edit all the same.
    try {
        // Only an abort is caught: the record is put back in edit and the abort thrown on, so the
        // caller still stops. Any other error passes through without touching the record's state.
        acao();
    } catch (const EAbort&) {
        editaRegistro();
        throw;
    }
    editaRegistro();
}

// Adds an empty row and puts the cursor in the grid for the user to fill it in. The row gets its
// key and the carrier's in the list's BeforePost, and is written when it is posted. The action
// runs inside comLista before this method returns, so it may hold the list by reference.
void TF_Entidade2_Transportadora::adicionaNaGrade(QWidget* botao, TQuery& lista, TDBGrid* grade)
{
    comLista(botao, [&lista, grade] {
        lista.Append();
        grade->setFocus();
    });
}

// The button's state is asked for as well as the rows because the handlers can be reached without
// the button: a double click on the insurance, series and CND grids runs the same handler as
// "&Modifica". Without the test it would get round a disabled button.
bool TF_Entidade2_Transportadora::botaoTemLinha(const QWidget* botao, const TQuery& lista)
{
    return botao->isEnabled() && !lista.IsEmpty();
}

// For actions on an existing row: with no row, or with the button disabled, the carrier is not
// saved and nothing is said.
void TF_Entidade2_Transportadora::comLinha(QWidget* botao, const TQuery& lista, const std::function<void()>& acao)
{
    if (botaoTemLinha(botao, lista))
        comLista(botao, acao);
}

// Used for the deletion of a series. The insurance and CND questions are part of the declaration's
// satellites and are not asked through here.
bool TF_Entidade2_Transportadora::confirmaExclusao(const QString& pergunta)
{
    return MessageBox(pergunta, QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) == mrYes;
}

void TF_Entidade2_Transportadora::b_AdicionaRateioClick()
{
    adicionaNaGrade(b_AdicionaRateio, Q_Rateio_Frete_Compra, dbgRateio);
}

void TF_Entidade2_Transportadora::b_ExcluiRateioClick()
{
    if (!botaoTemLinha(b_ExcluiRateio, Q_Rateio_Frete_Compra))
        return;
    // The split row goes without a question, and the AfterDelete hook writes the deletion at once.
    Q_Rateio_Frete_Compra.Delete();
}

// Handles the keys of the split grid: any key first makes the row editable, and F3 on one of the
// two species columns opens the search. F3 elsewhere in the grid is left alone.
void TF_Entidade2_Transportadora::dbgRateioKeyDown(int& Key, Qt::KeyboardModifiers)
{
    TQuery& rateio = Q_Rateio_Frete_Compra;
    // An empty grid has no row to edit, so the first key makes one; otherwise the current row goes
    // into edit.
    if (rateio.State() == dsBrowse) {
        if (rateio.IsEmpty())
            rateio.Append();
        else
            rateio.Edit();
    }
    if (Key != Qt::Key_F3)
        return;
    const QString coluna = dbgRateio->SelectedField() ? dbgRateio->SelectedField()->FieldName() : QString();
    if (coluna != u"CODIGO_ESPECIE1" && coluna != u"CODIGO_ESPECIE2")
        return;
    Key = 0;
    const QVariant especie =
        PesquisaCodigo(QStringLiteral("SELECT /*PRG # 6003*/ SEQUENCIAL_ESPECIE_TITULO \"Código\", CODIGO_ESPECIE "
                                      "\"Sigla\", DESCRICAO \"Descrição\" FROM ZELVA_FIN.ESPECIE_TITULO"),
                       1);
    // The search closed without a choice leaves the species as it was, though the row stays in
    // edit from the step above.
    if (!especie.isValid() || especie.isNull())
        return;
    rateio.FieldByName(coluna == u"CODIGO_ESPECIE1" ? QStringLiteral("ESPECIE1") : QStringLiteral("ESPECIE2"))
        .SetValue(especie);
    // The code is emptied so that the column exit fills it from the chosen species. Left in place,
    // the old code would be taken for one typed over the choice: with "AB" in the cell and a
    // species of code "CD" chosen, the two differ and the chosen key would be cleared.
    rateio.FieldByName(coluna).Clear();
    dbgRateioColExit(*dbgRateio->FocusedColumn());
}

// Reconciles a species code with its stored key when the user leaves either species column, then
// moves the entry on. Other columns, and a row that is not being edited, are ignored.
// dbgRateioKeyDown also calls it after a search, so a species chosen by F3 goes through the same
// path as a typed one.
void TF_Entidade2_Transportadora::dbgRateioColExit(TGridViewColumn& Column)
{
    TQuery& rateio = Q_Rateio_Frete_Compra;
    if ((rateio.State() != dsEdit && rateio.State() != dsInsert) || !Column.Field())
        return;
    const QString coluna = Column.Field()->FieldName();
    const bool primeira = coluna == u"CODIGO_ESPECIE1";
    if (!primeira && coluna != u"CODIGO_ESPECIE2")
        return;
    TField& codigo = *Column.Field();
    TField& especie = rateio.FieldByName(primeira ? QStringLiteral("ESPECIE1") : QStringLiteral("ESPECIE2"));
    // The code that belongs to the stored key, or nothing when no species is stored yet. It is
    // what the text in the cell is compared with.
    const QVariant sigla = especie.IsNull()
                               ? QVariant()
                               : PegaValorConsulta(QStringLiteral("SELECT CODIGO_ESPECIE FROM ZELVA_FIN.ESPECIE_TITULO"
                                                                  " WHERE SEQUENCIAL_ESPECIE_TITULO = :ID"),
                                                   {{QStringLiteral("ID"), especie.Value()}});
    // A code typed over the chosen species wins: the check before post
    // finds the species it names.
    const QString digitada = codigo.AsString().trimmed();
    // Three outcomes: a typed code that differs from the stored species drops the key; a blank or
    // equal code is filled from the stored species; with a blank code and no species nothing
    // changes. For a stored "AB", typing "CD" clears the key, while emptying the cell brings "AB"
    // back.
    if (!digitada.isEmpty() && digitada != sigla.toString())
        especie.Clear();
    else if (!sigla.isNull())
        codigo.SetValue(sigla);
    // After the first species the entry goes on to column 3, counted from 0, which is the second
    // percentage. After the second species the row is complete and is posted, which also writes
    // it.
    if (primeira)
        dbgRateio->SetSelectedIndex(3);
    else
        rateio.Post();
}

// Completes and checks a split row before it is written. The key is drawn only now, so a row given
// up before the post uses no number, and the null key is also how a new row is told from a changed
// one.
void TF_Entidade2_Transportadora::Q_Rateio_Frete_CompraBeforePost(TQuery& q)
{
    if (q.FieldByName(QStringLiteral("ID_RATEIO_VALOR_FRETE_COMPRA")).IsNull()) {
        q.FieldByName(QStringLiteral("ID_RATEIO_VALOR_FRETE_COMPRA"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_RATEIO_VALOR_FRETE_COMPRA")));
        q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsFloat(SequencialTransportadora());
    }
    // Blank percentages are filled before the sum is tested: both blank become 100 and 0, and 60
    // with a blank second becomes 60 and 0. The names are compared as string views because
    // comparing two char pointers would compare addresses, not text.
    for (const char* p : {"PERCENTUAL1", "PERCENTUAL2"})
        if (q.FieldByName(QString::fromLatin1(p)).IsNull())
            q.FieldByName(QString::fromLatin1(p)).SetAsFloat(std::string_view(p) == "PERCENTUAL1" ? 100 : 0);
    if (!RateioAceito(q.FieldByName(QStringLiteral("PERCENTUAL1")).AsFloat(),
                      q.FieldByName(QStringLiteral("PERCENTUAL2")).AsFloat()))
        Recusa(QStringLiteral("Atenção! O percentual não pode ultrapassar 100%"), mtInformation);
    if (q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull())
        Recusa(QStringLiteral("É necessário informar a empresa !"), mtWarning, dbgRateio);
    // Turns a typed species code into its key, for either half of the split. A blank code is
    // allowed and skipped, and a key already present is trusted to match its code, since
    // dbgRateioColExit clears the key when another code is typed.
    for (const auto& [codigo, especie] :
         {std::pair{"CODIGO_ESPECIE1", "ESPECIE1"}, std::pair{"CODIGO_ESPECIE2", "ESPECIE2"}}) {
        const QString sigla = q.FieldByName(QString::fromLatin1(codigo)).AsString().trimmed();
        if (sigla.isEmpty() || !q.FieldByName(QString::fromLatin1(especie)).IsNull())
            continue;
        const QVariant id = PegaValorConsulta(
            QStringLiteral(
                "SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZELVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO"),
            {{QStringLiteral("CODIGO"), sigla}});
        // An unknown code stops the post, so a row is not stored with a percentage whose typed
        // species was lost.
        if (id.isNull())
            Recusa(QStringLiteral("Espécie não encontrada !"), mtWarning, dbgRateio);
        q.FieldByName(QString::fromLatin1(especie)).SetValue(id);
    }
}

void TF_Entidade2_Transportadora::b_AdicionaFreteVendaClick()
{
    adicionaNaGrade(b_AdicionaFreteVenda, Q_Transportadora_Frete_Venda, dbgFreteVenda);
}

void TF_Entidade2_Transportadora::b_ExcluiFreteVendaClick()
{
    if (!botaoTemLinha(b_ExcluiFreteVenda, Q_Transportadora_Frete_Venda))
        return;
    // Unlike the split rows, a sales-freight row is deleted only after a question. The deletion is
    // then written at once by the AfterDelete hook.
    if (MessageBox(QStringLiteral("Deseja excluir o registro?"), QStringLiteral("Atenção"), MB_YESNO | MB_ICONWARNING)
        != mrYes)
        return;
    Q_Transportadora_Frete_Venda.Delete();
}

namespace {

// The sales-freight grid's searchable columns: the code it searches and the
// description filled beside it.
struct ColunaFreteVenda {
    const char* codigo;
    const char* descricao;
    // The hint shown under the grid while the column is current. It holds accented letters and is
    // read as UTF-8, while the two column names beside it are plain ASCII and are read as Latin-1.
    const char* status;
};

// The company must stay first: dbgFreteVendaEditButtonClick recognises it by its place in this
// table. The other entries are all searched in CALCULO_FRETE, so a column searched in a further
// table needs a change there too.
const ColunaFreteVenda kColunasFreteVenda[] = {
    {"CODIGO_EMPRESA", "NOME_EMPRESA", "F3 - Pesquisa Empresa "},
    {"ID_CALCULO_FRETE", "DESCRICAO_CALCULO_FRETE", "F3 - Pesquisa Método Cálculo "},
    {"ID_CALCULO_TRANSBORDO", "DESCRICAO_CALCULO_TRANSBORDO", "F3 - Pesquisa Método Cálculo "},
};

// Gives a pointer into the static table, so it stays valid and can be compared with the address of
// an entry. Null means that the column has no search. The case of the column name does not matter.
const ColunaFreteVenda* colunaFreteVenda(const QString& campo)
{
    for (const ColunaFreteVenda& c : kColunasFreteVenda)
        if (campo.compare(QLatin1String(c.codigo), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

}  // namespace

// Shows the search hint of the current column, or a single space when the column has no search or
// no field is selected.
void TF_Entidade2_Transportadora::dbgFreteVendaColEnter()
{
    const TField* campo = dbgFreteVenda->SelectedField();
    const ColunaFreteVenda* coluna = campo ? colunaFreteVenda(campo->FieldName()) : nullptr;
    lblStatusFreteVenda->setText(coluna ? QString::fromUtf8(coluna->status) : QStringLiteral(" "));
}

// F3 in the grid comes here too, with the current column.
void TF_Entidade2_Transportadora::dbgFreteVendaEditButtonClick(TGridViewColumn& Column)
{
    const ColunaFreteVenda* coluna = colunaFreteVenda(Column.BoundFieldName());
    if (!coluna)
        return;
    TQuery& frete = Q_Transportadora_Frete_Venda;
    // The row is made editable before the search opens. A search given up therefore leaves the row
    // in edit, or a new empty row in a grid that had none; an empty row of that kind is dropped
    // when it is posted.
    if (frete.State() == dsBrowse) {
        if (frete.IsEmpty())
            frete.Append();
        else
            frete.Edit();
    }
    // Comparing addresses is enough, because colunaFreteVenda returns entries of this same table.
    // The answer chooses both the list searched and the query for the description.
    const bool empresa = coluna == &kColunasFreteVenda[0];
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    const QVariant codigo = pesquisa.Open(
        empresa ? QStringLiteral("SELECT /*PRG # 6003*/ CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Nome\""
                                 " FROM ZELVA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA")
                : QStringLiteral("SELECT /*PRG # 6003*/ ID_CALCULO_FRETE \"Código\", DESCRICAO \"Descrição\""
                                 " FROM ZELVA_VEN.CALCULO_FRETE ORDER BY ID_CALCULO_FRETE"),
        1, 1, 1, pgWordSearch);
    if (!codigo.isValid() || codigo.isNull())
        return;
    // The code and its description are set together so that the grid does not show a new code with
    // the old name. The row is not posted here, and the names of the company and of the main
    // method are looked up again when it is.
    frete.FieldByName(QString::fromLatin1(coluna->codigo)).SetValue(codigo);
    frete.FieldByName(QString::fromLatin1(coluna->descricao))
        .SetValue(PegaValorConsulta(empresa ? QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA"
                                                             " WHERE CODIGO_EMPRESA = :CODIGO")
                                            : QStringLiteral("SELECT DESCRICAO FROM ZELVA_VEN.CALCULO_FRETE"
                                                             " WHERE ID_CALCULO_FRETE = :CODIGO"),
                                    {{QStringLiteral("CODIGO"), codigo}}));
}

// A row without company or calculation method is dropped; one with codes that are not registered
// is refused and stays open for correction. Only a row that passes gets its key and its names.
void TF_Entidade2_Transportadora::Q_Transportadora_Frete_VendaBeforePost(TQuery& q)
{
    if (q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull()
        || q.FieldByName(QStringLiteral("ID_CALCULO_FRETE")).IsNull()) {
        // Cancelled before the abort, so an empty row left by "A&diciona" or by a search given up
        // goes away without a message instead of holding the user in the grid.
        q.Cancel();
        Abort();
    }
    // The codes can be typed straight into the grid, so both are checked in the database. The
    // descriptions found are used further down to renew the display columns.
    const QVariant metodo =
        PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_VEN.CALCULO_FRETE WHERE ID_CALCULO_FRETE = :ID"),
                          {{QStringLiteral("ID"), q.FieldByName(QStringLiteral("ID_CALCULO_FRETE")).AsFloat()}});
    if (metodo.toString().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("Método Calculo Informado não cadastrado!"), QStringLiteral("Atenção"),
                   MB_ICONWARNING);
        Abort();
    }
    const QVariant empresa =
        PegaValorConsulta(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"),
                          {{QStringLiteral("CODIGO"), q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()}});
    if (empresa.toString().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("Empresa Informada não cadastrada!"), QStringLiteral("Atenção"), MB_ICONWARNING);
        Abort();
    }
    // The key is null only on a row that has not been written yet, so a changed row keeps its key
    // and its carrier.
    if (q.FieldByName(QStringLiteral("ID_TRANSPORTADORA_FRETE_VENDA")).IsNull()) {
        q.FieldByName(QStringLiteral("ID_TRANSPORTADORA_FRETE_VENDA"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_TRANSPORTADORA_FRETE_VENDA")));
        q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsFloat(SequencialTransportadora());
    }
    // These two are display columns: the insert and update statements of the list do not include
    // them. They spare the grid from being read again to show the names of typed codes.
    q.FieldByName(QStringLiteral("NOME_EMPRESA")).SetValue(empresa);
    q.FieldByName(QStringLiteral("DESCRICAO_CALCULO_FRETE")).SetValue(metodo);
}

void TF_Entidade2_Transportadora::b_AdicionaSeguroClick()
{
    // Asked before comLista, because that one saves the carrier first: a user without permission
    // must not cause a save just by pressing the button.
    ExigePermissaoSeguro();
    comLista(b_AdicionaSeguro, [this] { F_Entidade2_Transportadora_Seguro->NovoRegistro(qryTransportadora_Seguro); });
}

void TF_Entidade2_Transportadora::b_ModificaSeguroClick()
{
    // With no policy to change the handler ends without a word. The permission message comes only
    // when there is something the user was about to change.
    if (!botaoTemLinha(b_ModificaSeguro, qryTransportadora_Seguro))
        return;
    ExigePermissaoSeguro();
    comLista(b_ModificaSeguro, [this] { F_Entidade2_Transportadora_Seguro->AlteraRegistro(qryTransportadora_Seguro); });
}

void TF_Entidade2_Transportadora::b_ExcluiSeguroClick()
{
    if (!botaoTemLinha(b_ExcluiSeguro, qryTransportadora_Seguro))
        return;
    ExigePermissaoSeguro();
    // The question about deleting the policy is not asked here; it is declared with the satellite
    // as confirmDelete.
    comLista(b_ExcluiSeguro, [this] { qryTransportadora_Seguro.Delete(); });
}

void TF_Entidade2_Transportadora::qryTransportadora_SeguroNewRecord(TQuery& q)
{
    // The server's clock is used, not the workstation's, and the time of day is cut off: 45000.75
    // becomes 45000, midnight of the same day. Both dates start equal, which the check of contract
    // against validity accepts.
    const TDateTime hoje = std::floor(PegaDataServidor());
    q.FieldByName(QStringLiteral("DATA_CONTRATO")).SetAsDateTime(hoje);
    q.FieldByName(QStringLiteral("DATA_VALIDADE")).SetAsDateTime(hoje);
}

// Checks a policy row, stamps it and makes sure it does not fall behind another policy of the same
// insurer. The refusals point at the fields of the insurance dialog, where the row is typed, so
// that dialog must exist whenever the list is posted.
void TF_Entidade2_Transportadora::qryTransportadora_SeguroBeforePost(TQuery& q)
{
    TF_Entidade2_Transportadora_Seguro& d = *F_Entidade2_Transportadora_Seguro;
    const auto valor = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    ExigePermissaoSeguro();
    if (!Informado(numero(valor("ID_SEGURADORA"))))
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar a Seguradora, por favor verifique."), mtWarning,
               d.edtSeguradora);
    if (valor("NUMERO_APOLICE").AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar o Número da Apólice, por favor verifique."), mtWarning,
               d.edtApolice);
    if (valor("DATA_CONTRATO").IsNull())
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar a Data do Contrato, por favor verifique."), mtWarning,
               d.edtDataContrato);
    if (valor("DATA_VALIDADE").IsNull())
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique."), mtWarning,
               d.edtDataValidade);
    // A contract that ends on the day it begins is accepted; only an earlier validity is refused.
    if (valor("DATA_VALIDADE").AsDateTime() < valor("DATA_CONTRATO").AsDateTime())
        Recusa(QStringLiteral("ATENÇÃO! A Data do Contrato não pode ser maior que a Data de Validade, por favor "
                              "verifique."),
               mtWarning, d.edtDataContrato);
    // Set on each post, for changes as well as for new rows, so the two columns tell who last
    // wrote the policy and when.
    valor("DATA_CRIACAO").SetAsDateTime(PegaDataServidor());
    valor("USUARIO_CRIACAO").SetAsString(PegaUsuario());
    const bool novo = q.State() == dsInsert;
    // Only a new row, or one whose insurer or validity changed, can come into conflict with
    // another policy. Changing the policy number or the amounts alone skips the query, so an older
    // policy can still be corrected when a later one exists.
    const bool mudou = novo || valor("ID_SEGURADORA").AsFloat() != valor("ID_SEGURADORA").OldValue().toDouble()
                       || valor("DATA_VALIDADE").AsDateTime() != valor("DATA_VALIDADE").OldValue().toDouble();
    if (!mudou)
        return;
    // The row being changed still holds its stored validity: it is no later
    // policy of its own.
    const QVariant posterior = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG # 6003*/ COUNT(*) FROM ZELVA_VEN.TRANSPORTADORA_SEGURO\n"
                       " WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL AND ID_SEGURADORA = :SEGURADORA\n"
                       "   AND DATA_VALIDADE >= :VALIDADE AND ID_TRANSPORTADORA_SEGURO <> :PROPRIO"),
        {{QStringLiteral("SEQUENCIAL"), valor("SEQUENCIAL_TRANSPORTADORA").AsFloat()},
         {QStringLiteral("SEGURADORA"), valor("ID_SEGURADORA").AsFloat()},
         {QStringLiteral("VALIDADE"), QVariant::fromValue(toQDateTime(valor("DATA_VALIDADE").AsDateTime()))},
         {QStringLiteral("PROPRIO"), valor("ID_TRANSPORTADORA_SEGURO").AsFloat()}});
    // The comparison includes the same day. With a policy of this insurer valid to day 200, one
    // valid to day 150 or 200 is refused and one valid to day 201 passes. Policies of other
    // insurers do not matter.
    if (posterior.toDouble() > 0)
        Recusa(QStringLiteral("Atenção! Já possui um seguro cadastrado com a data de validade posterior a esta! "),
               mtWarning);
}

// The dialog adds the row to the CT-e list. The MDF-e grid is read again afterwards, since the new
// row belongs to the table it shows.
void TF_Entidade2_Transportadora::b_AdicionaSerieClick()
{
    comLista(b_AdicionaSerie, [this] {
        F_Entidade2_Transportadora_Serie->NovoRegistro(qryTransportadora_Serie);
        abreSerieEmpresa();
    });
}

void TF_Entidade2_Transportadora::b_ModificaSerieClick()
{
    // Also reached by a double click on the grid; comLinha turns it away when there is no row or
    // the button is disabled.
    comLinha(b_ModificaSerie, qryTransportadora_Serie, [this] {
        F_Entidade2_Transportadora_Serie->AlteraRegistro(qryTransportadora_Serie);
        abreSerieEmpresa();
    });
}

// One row of TRANSPORTADORA_CTE holds a company's CT-e series and its MDF-e series. Deleting it
// from this page must not take away the other page's series, so the row is removed only when it
// has no MDF-e series and is otherwise just emptied of its CT-e ones.
void TF_Entidade2_Transportadora::b_ExcluiSerieClick()
{
    comLinha(b_ExcluiSerie, qryTransportadora_Serie, [this] {
        // The question comes before the choice between deleting and emptying. Answering no ends
        // only the action: comLista has already saved the carrier and still puts it back in edit.
        if (!confirmaExclusao(QStringLiteral("Deseja excluir a Série?")))
            return;
        TQuery& s = qryTransportadora_Serie;
        // For a company with CT-e series 1 and no MDF-e series the row is deleted. With MDF-e
        // series 5 in the same row, the user is told, the two CT-e series become null and the 5
        // stays.
        if (s.FieldByName(QStringLiteral("SERIE_MDFE")).IsNull()) {
            s.Delete();
        } else {
            MessageDlg(QStringLiteral("Atenção as Séries da empresa ")
                           + s.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString()
                           + QStringLiteral(" serão apenas modificadas para vazia, e não poderão ser excluídas,")
                           + QStringLiteral("pois existe série MDFe configurada para esta mesma empresa na aba "
                                            "\"Manifesto de Documentos Fiscais\""),
                       mtInformation, {mbOK});
            s.Edit();
            s.FieldByName(QStringLiteral("SERIE_TRANSPORTE")).Clear();
            s.FieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).Clear();
            s.Post();
        }
        abreSerieEmpresa();
    });
}

// Gives a new series row its key and its carrier as it is posted. The carrier's own switch then
// decides whether the row must bring an out-of-state series, and a refusal points at that field in
// the series dialog.
void TF_Entidade2_Transportadora::qryTransportadora_SerieBeforePost(TQuery& q)
{
    if (q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE")).IsNull()) {
        q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_TRANSPORTADORA_CTE")));
        q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsFloat(SequencialTransportadora());
    }
    if (texto("UTILIZA_SERIE_TRAN_FORA_ESTADO") == u"1"
        && !Informado(numero(q.FieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")))))
        Recusa(QStringLiteral("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\"!"), mtInformation,
               F_Entidade2_Transportadora_Serie->edtSerieForaEstado);
}

// The first company without a row for the carrier, in the database or in
// the grid's rows not yet written, gets one; its series is typed in the
// grid and written by "&Grava".
void TF_Entidade2_Transportadora::b_IncluiEmpresaClick()
{
    if (!b_IncluiEmpresa->isEnabled())
        return;
    // An entity without a carrier gets one inserted first, because the row about to be made needs
    // a carrier key to point at. QryTransportadoraNewRecord draws that key during the insertion.
    if (QryTransportadora.IsEmpty() && QryTransportadora.State() == dsBrowse)
        QryTransportadora.Insert();
    // Collects the companies shown in the grid, including rows that exist only in its cache and
    // that the query below cannot see. The codes are whole numbers, which compare exactly as
    // doubles. The loop moves the grid's cursor.
    QList<double> naGrade;
    for (Q_SerieEmpresa.First(); !Q_SerieEmpresa.Eof(); Q_SerieEmpresa.Next())
        naGrade << Q_SerieEmpresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    TQuery livres;
    livres.SQL.Add(
        QStringLiteral("SELECT /*PRG # 6003*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA E\n"
                       " WHERE NOT EXISTS (SELECT 1 FROM ZELVA_VEN.TRANSPORTADORA_CTE C\n"
                       "                    WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
                       "                      AND C.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL)\n"
                       " ORDER BY E.CODIGO_EMPRESA"));
    livres.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsFloat(SequencialTransportadora());
    livres.Open();
    // With companies 1, 2 and 3, company 1 written and 1 and 2 in the grid, the query offers 2 and
    // 3; 2 is passed over and 3 is taken.
    while (!livres.Eof() && naGrade.contains(livres.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()))
        livres.Next();
    // Every company has its row already, so nothing is added and no message is given.
    if (livres.Eof())
        return;
    // This query has no BeforePost handler to complete its rows, so the key, the carrier and the
    // company are set here. The company's name is filled only so that the grid can show it.
    Q_SerieEmpresa.Append();
    Q_SerieEmpresa.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_TRANSPORTADORA_CTE")));
    Q_SerieEmpresa.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsFloat(SequencialTransportadora());
    Q_SerieEmpresa.FieldByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(livres.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_SerieEmpresa.FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .SetValue(livres.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    // The post leaves the row in the query's cache, since no AfterPost hook writes it. The row can
    // therefore belong to a carrier that is itself not written yet.
    Q_SerieEmpresa.Post();
    b_ExcluiEmpresa->setEnabled(true);
}

// The counterpart of b_ExcluiSerieClick, seen from the MDF-e page: the shared row is deleted only
// when it has no CT-e series, inside or outside the state. Otherwise the MDF-e series alone is
// cleared and the user is told why the row stays.
void TF_Entidade2_Transportadora::b_ExcluiEmpresaClick()
{
    if (!botaoTemLinha(b_ExcluiEmpresa, Q_SerieEmpresa))
        return;
    if (MessageDlg(QStringLiteral("Excluir o Registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    TQuery& s = Q_SerieEmpresa;
    // Both CT-e series must be null. A company with only an out-of-state series still needs its
    // row on the CT-e page.
    if (s.FieldByName(QStringLiteral("SERIE_TRANSPORTE")).IsNull()
        && s.FieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).IsNull()) {
        s.Delete();
    } else {
        MessageDlg(
            QStringLiteral("Atenção a Série MDFe da empresa ")
                + s.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString()
                + QStringLiteral(" será apenas modificada para vazia, e não poderá ser excluída ")
                + QStringLiteral("pois existe série configurada para esta mesma empresa na aba \"Conhecimento de "
                                 "Transporte\""),
            mtInformation, {mbOK});
        s.Edit();
        s.FieldByName(QStringLiteral("SERIE_MDFE")).Clear();
        s.Post();
    }
    // Neither the deletion nor the emptied series reaches the database by itself from this query,
    // so they are written here. The CT-e list is read after that, to show the row gone or
    // unchanged.
    gravaJa(s);
    ReabreQuery(qryTransportadora_Serie, {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), SequencialTransportadora()}});
    b_ExcluiEmpresa->setEnabled(!s.IsEmpty());
}

void TF_Entidade2_Transportadora::b_AdicionaCndClick()
{
    // The carrier is saved before the dialog opens, because the certificate's row points at it.
    // The dialog then adds the row to the list, which writes it as it is posted.
    comLista(b_AdicionaCnd, [this] { F_Entidade2_Transportadora_CND->NovoRegistro(qryCND); });
}

void TF_Entidade2_Transportadora::b_ModificaCndClick()
{
    comLinha(b_ModificaCnd, qryCND, [this] { F_Entidade2_Transportadora_CND->AlteraRegistro(qryCND); });
}

void TF_Entidade2_Transportadora::b_ExcluiCndClick()
{
    // As with the insurance, the question about the deletion comes from the satellite's
    // declaration.
    comLinha(b_ExcluiCnd, qryCND, [this] { qryCND.Delete(); });
}

void TF_Entidade2_Transportadora::qryCNDNewRecord(TQuery& q)
{
    // Proposes a validity of kDiasValidadeCnd days from the server's date. The time of day is cut
    // off first, so the validity is a whole day; the user can change it in the dialog.
    q.FieldByName(QStringLiteral("DATA_VALIDADE")).SetAsDateTime(std::floor(PegaDataServidor()) + kDiasValidadeCnd);
}

// Number, protocol and validity are all required, and text made only of blanks counts as missing.
// The refusals point at the CND dialog's fields, so the dialog must exist when the list is posted.
// A validity already past is accepted.
void TF_Entidade2_Transportadora::qryCNDBeforePost(TQuery& q)
{
    TF_Entidade2_Transportadora_CND& d = *F_Entidade2_Transportadora_CND;
    if (q.FieldByName(QStringLiteral("NUMERO")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar o Número da CND, por favor verifique."), mtWarning,
               d.edtNumero);
    if (q.FieldByName(QStringLiteral("PROTOCOLO")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique."), mtWarning,
               d.edtProtocolo);
    if (q.FieldByName(QStringLiteral("DATA_VALIDADE")).IsNull())
        Recusa(QStringLiteral("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique."), mtWarning,
               d.edtValidade);
}

// The demonstration entity is made in the initializer list, before the carrier form, because that
// form takes its entity from the detail while it is being built. FormShow is called directly, so
// the masks, lists and rules are set up without showing the form.
TransportadoraDemonstracao::TransportadoraDemonstracao() : m_entidade(std::make_unique<EntidadeDemonstracao>(7401))
{
    m_transportadora = std::make_unique<TF_Entidade2_Transportadora>();
    m_transportadora->FormShow();
}

// Defined here and not in the header, since deleting what a unique_ptr holds needs the complete
// type, and this is where the included headers provide it.
TransportadoraDemonstracao::~TransportadoraDemonstracao() = default;

// Places a list on the record asked for and returns the same list. An empty record name leaves the
// list where it stands. A record that is not found throws, so a caller does not go on with
// whatever row happened to be current.
TQuery& TransportadoraDemonstracao::posiciona(TQuery& lista, const char* chave, const QString& registro)
{
    if (!registro.isEmpty() && !lista.Locate(QString::fromLatin1(chave), {registro.toDouble()}))
        throw Exception(QStringLiteral("A transportadora de demonstração não tem o registro ") + registro + u'.');
    return lista;
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Transportadora,
             {.caption = "Detalhes Transportadora",
              .openedBy = "o botão \"&Detalhe\" do tipo Transportadora no detalhe da entidade",
              .record = "o código da entidade; sem ele, 7401"},
             [](const QString& registro) {
                 // Without a record the screen opens on entity 7401, the same one that
                 // TransportadoraDemonstracao uses. A record given is first turned into an entity
                 // code by CodigoEntidadeDemonstracao.
                 auto form = zelva::NoDetalheDaEntidade<zelva::TF_Entidade2_Transportadora>(
                     registro.isEmpty() ? 7401 : zelva::CodigoEntidadeDemonstracao(registro));
                 // The CT-e page, with its series per company, is what the
                 // carrier's demo shows.
                 auto& t = static_cast<zelva::TF_Entidade2_Transportadora&>(*form);
                 // FormShow ends on the purchase-freight page, so the CT-e page is chosen after
                 // it. The reference captured is to the form that holds this very function, so it
                 // stays valid for as long as the function can be called.
                 t.OnShow = [&t] {
                     t.FormShow();
                     t.PageControl1->setCurrentWidget(t.tsConhecimento);
                 };
                 return form;
             })
