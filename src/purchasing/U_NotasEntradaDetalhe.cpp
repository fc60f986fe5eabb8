#include "purchasing/U_NotasEntradaDetalhe.h"

#include <memory>

#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>

#include "frame/AuditLog.h"
#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "payables/U_AprovacaoTituloPagar.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaDemonstracao.h"
#include "purchasing/NotasEntradaFreteSql.h"
#include "purchasing/U_Consulta_Divergencia_Baixar.h"
#include "purchasing/U_Consulta_Divergencia_Detalhe.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/NotasEntradaItemSql.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "purchasing/U_NotasEntradaFrete.h"
#include "purchasing/U_NotasEntradaRegras.h"

namespace zelva {

TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe = nullptr;

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// The item's save statements: every column the item editor computes or
// takes over by hand, empty amounts and flags as 0, the COFINS situation
// from the PIS one.
const char* const kSqlGravaItemEntrada =
    "UPDATE /*PRG#6773*/ ZELVA_MAT.ITEM_ENTRADA\n"
    "   SET CODIGO_MATERIAL = :CODIGO_MATERIAL, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,\n"
    "       ID_ITEM_NOTA = :ID_ITEM_NOTA, NCM = :NCM, ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL,\n"
    "       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR,\n"
    "       NOTA_REMESSA = :NOTA_REMESSA, SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,\n"
    "       QUANTIDADE_CAIXA = :QUANTIDADE_CAIXA, QUANTIDADE_CONVERSAO = :QUANTIDADE_CONVERSAO,\n"
    "       QUANTIDADE_UND = :QUANTIDADE_UND, QUANTIDADE = :QUANTIDADE, UNIDADE_ENTRADA = :UNIDADE_ENTRADA,\n"
    "       VALOR_UNITARIO_ITEM = :VALOR_UNITARIO_ITEM, PERCENTUAL_DESCONTO_ITEM = :PERCENTUAL_DESCONTO_ITEM,\n"
    "       PERCENTUAL_DESCONTO = :PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO = :PERCENTUAL_ACRESCIMO,\n"
    "       VALOR_UNITARIO = :VALOR_UNITARIO, CREDITA_ICMS = :CREDITA_ICMS, CREDITA_IPI = :CREDITA_IPI,\n"
    "       CREDITA_PIS = :CREDITA_PIS, CREDITA_COFINS = :CREDITA_COFINS, CREDITA_ICMS_ST = :CREDITA_ICMS_ST,\n"
    "       ALIQUOTA_PIS = :ALIQUOTA_PIS, ALIQUOTA_COFINS = :ALIQUOTA_COFINS, UTILIZACAO = :UTILIZACAO,\n"
    "       APLICACAO_DIRETA = :APLICACAO_DIRETA, CODIGO_EMPRESA = :CODIGO_EMPRESA,\n"
    "       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
    "       CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA, ICMS = :ICMS, REDUCAO_ICMS = :REDUCAO_ICMS,\n"
    "       ICMS_DIFERIDO = :ICMS_DIFERIDO, LIBERADO_VALOR_ICMS_NFE = :LIBERADO_VALOR_ICMS_NFE,\n"
    "       TRIBUTACAO_ALTERADA_MANUAL = :TRIBUTACAO_ALTERADA_MANUAL,\n"
    "       MOTIVO_DESONERACAO_ICMS = :MOTIVO_DESONERACAO_ICMS,\n"
    "       COD_AJUSTE_ICMS_DESONERADO = :COD_AJUSTE_ICMS_DESONERADO, ALIQUOTA_ICMS_INTERNO = :ALIQUOTA_ICMS_INTERNO,\n"
    "       DIFERENCIAL_ALIQUOTA = :DIFERENCIAL_ALIQUOTA, LIBERA_BASE_DIF_ALIQUOTA = :LIBERA_BASE_DIF_ALIQUOTA,\n"
    "       FORMA_CALCULO_DIFAL = :FORMA_CALCULO_DIFAL, CREDITA_DIFERENCIAL_ALIQUOTA = :CREDITA_DIFERENCIAL_ALIQUOTA,\n"
    "       DIFAL_ALIQUOTA_ICMS_DESTINO = :DIFAL_ALIQUOTA_ICMS_DESTINO,\n"
    "       DIFAL_ALIQUOTA_REDUCAO_DESTINO = :DIFAL_ALIQUOTA_REDUCAO_DESTINO,\n"
    "       DIFAL_PERCENTUAL_PARTILHA = :DIFAL_PERCENTUAL_PARTILHA,\n"
    "       DIFAL_ALIQUOTA_INTERESTADUAL = :DIFAL_ALIQUOTA_INTERESTADUAL,\n"
    "       DIFAL_PERCENTUAL_POBREZA = :DIFAL_PERCENTUAL_POBREZA, QBCMONORETEN = :QBCMONORETEN,\n"
    "       ADREMICMSRETEN = :ADREMICMSRETEN, QBCMONORET = :QBCMONORET, ADREMICMSRET = :ADREMICMSRET,\n"
    "       MOTREDADREM = :MOTREDADREM, PERCENTUAL_INDICE_MISTURA = :PERCENTUAL_INDICE_MISTURA,\n"
    "       PERCENTUAL_DESTINO = :PERCENTUAL_DESTINO, SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, IPI = :IPI,\n"
    "       LIBERADO_VALOR_IPI_NFE = :LIBERADO_VALOR_IPI_NFE, SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS,\n"
    "       CODIGO_BASE_CREDITO = :CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO = :CODIGO_TIPO_CREDITO,\n"
    "       ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS,\n"
    "       ALIQUOTA_PERCENTUAL_COFINS = :ALIQUOTA_PERCENTUAL_COFINS,\n"
    "       LIBERADO_VALOR_PIS_NFE = :LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE = :LIBERADO_VALOR_COFINS_NFE,\n"
    "       ALIQUOTA_ISS = :ALIQUOTA_ISS, LIBERADO_VALOR_ISS = :LIBERADO_VALOR_ISS,\n"
    "       ALIQUOTA_ICMS_ST = :ALIQUOTA_ICMS_ST, ALIQUOTA_REDUCAO_ICMS_ST = :ALIQUOTA_REDUCAO_ICMS_ST,\n"
    "       FORMATO_ICMS_ST_RETIDO = :FORMATO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO = :ALIQUOTA_ICMS_ST_RETIDO,\n"
    "       ALIQUOTA_RED_ICMS_ST_RETIDO = :ALIQUOTA_RED_ICMS_ST_RETIDO, MODALIDADE_ICMS = :MODALIDADE_ICMS,\n"
    "       MODALIDADE_ICMS_ST = :MODALIDADE_ICMS_ST, VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA,\n"
    "       VALOR_DESCONTO_ITEM = NVL(:VALOR_DESCONTO_ITEM, 0), VALOR_MERCADORIA = NVL(:VALOR_MERCADORIA, 0),\n"
    "       VALOR_IPI = NVL(:VALOR_IPI, 0), VALOR_FRETE = NVL(:VALOR_FRETE, 0),\n"
    "       DESPESAS_ACESSORIAS = NVL(:DESPESAS_ACESSORIAS, 0), DESCONTO_NOTA = NVL(:DESCONTO_NOTA, 0),\n"
    "       VALOR_ICMS_ST = NVL(:VALOR_ICMS_ST, 0), VALOR_TOTAL = NVL(:VALOR_TOTAL, 0),\n"
    "       VALOR_DESCONTO = NVL(:VALOR_DESCONTO, 0), VALOR_ACRESCIMO = NVL(:VALOR_ACRESCIMO, 0),\n"
    "       TOTAL_PRODUTOS_NOTA = NVL(:TOTAL_PRODUTOS_NOTA, 0), DESCONTOS_NOTA = NVL(:DESCONTOS_NOTA, 0),\n"
    "       DESPESAS_ACESSORIAS_NOTA = NVL(:DESPESAS_ACESSORIAS_NOTA, 0), FRETE_NOTA = NVL(:FRETE_NOTA, 0),\n"
    "       BASE_CALCULO_ICMS = NVL(:BASE_CALCULO_ICMS, 0), VALOR_ICMS_NFE = NVL(:VALOR_ICMS_NFE, 0),\n"
    "       VALOR_ICMS_DESTACADO_NFE = NVL(:VALOR_ICMS_DESTACADO_NFE, 0),\n"
    "       ALIQUOTA_DESONERACAO = NVL(:ALIQUOTA_DESONERACAO, 0), VALOR_DESONERACAO = NVL(:VALOR_DESONERACAO, 0),\n"
    "       LIBERA_VALOR_DESONERACAO = NVL(:LIBERA_VALOR_DESONERACAO, 0),\n"
    "       ALIQUOTA_ESTADO_ORIGEM = NVL(:ALIQUOTA_ESTADO_ORIGEM, 0),\n"
    "       BASE_DIFERENCIAL_ALIQUOTA = NVL(:BASE_DIFERENCIAL_ALIQUOTA, 0),\n"
    "       VALOR_DIFERENCIAL_ALIQUOTA = NVL(:VALOR_DIFERENCIAL_ALIQUOTA, 0),\n"
    "       DIFAL_BASE_ICMS_DESTINO = NVL(:DIFAL_BASE_ICMS_DESTINO, 0),\n"
    "       DIFAL_VALOR_ICMS_INICIO = NVL(:DIFAL_VALOR_ICMS_INICIO, 0),\n"
    "       DIFAL_VALOR_ICMS_DESTINO = NVL(:DIFAL_VALOR_ICMS_DESTINO, 0),\n"
    "       DIFAL_VALOR_COMBATE_POBREZA = NVL(:DIFAL_VALOR_COMBATE_POBREZA, 0),\n"
    "       VICMSMONORETEN = NVL(:VICMSMONORETEN, 0), VICMSMONORET = NVL(:VICMSMONORET, 0),\n"
    "       VICMSMONOOP = NVL(:VICMSMONOOP, 0), VICMSMONODIF = NVL(:VICMSMONODIF, 0),\n"
    "       LIBERA_QBCMONORETEN = NVL(:LIBERA_QBCMONORETEN, 0),\n"
    "       LIBERA_VICMSMONORETEN = NVL(:LIBERA_VICMSMONORETEN, 0), LIBERA_QBCMONORET = NVL(:LIBERA_QBCMONORET, 0),\n"
    "       LIBERA_VICMSMONORET = NVL(:LIBERA_VICMSMONORET, 0), BASE_CALCULO_IPI = NVL(:BASE_CALCULO_IPI, 0),\n"
    "       VALOR_IPI_NFE = NVL(:VALOR_IPI_NFE, 0), BASE_CALCULO_PIS = NVL(:BASE_CALCULO_PIS, 0),\n"
    "       BASE_CALCULO_COFINS = NVL(:BASE_CALCULO_COFINS, 0), VALOR_PIS_NFE = NVL(:VALOR_PIS_NFE, 0),\n"
    "       VALOR_COFINS_NFE = NVL(:VALOR_COFINS_NFE, 0), BASE_CALCULO_ISS = NVL(:BASE_CALCULO_ISS, 0),\n"
    "       VALOR_ISS = NVL(:VALOR_ISS, 0), BASE_CALCULO_ICMS_ST = NVL(:BASE_CALCULO_ICMS_ST, 0),\n"
    "       ANULACAO_PROPORCIONAL = NVL(:ANULACAO_PROPORCIONAL, 0),\n"
    "       BASE_CALCULO_ICMS_ST_RETIDO = NVL(:BASE_CALCULO_ICMS_ST_RETIDO, 0),\n"
    "       VALOR_ICMS_ST_RETIDO = NVL(:VALOR_ICMS_ST_RETIDO, 0),\n"
    "       IVA_INCISO = :IVA_INCISO, IVA_CAIXA = :IVA_CAIXA, SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_PIS\n"
    " WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA";

const char* const kSqlInsereItemEntrada =
    "INSERT /*PRG#6773*/ INTO ZELVA_MAT.ITEM_ENTRADA (\n"
    "       ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ID_ITEM_NOTA, NCM,\n"
    "       ID_CLASSIFICACAO_FISCAL, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR, NOTA_REMESSA,\n"
    "       SEQUENCIAL_NOTA_SAIDA, QUANTIDADE_CAIXA, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, QUANTIDADE,\n"
    "       UNIDADE_ENTRADA, VALOR_UNITARIO_ITEM, PERCENTUAL_DESCONTO_ITEM, PERCENTUAL_DESCONTO,\n"
    "       PERCENTUAL_ACRESCIMO, VALOR_UNITARIO, CREDITA_ICMS, CREDITA_IPI, CREDITA_PIS, CREDITA_COFINS,\n"
    "       CREDITA_ICMS_ST, ALIQUOTA_PIS, ALIQUOTA_COFINS, UTILIZACAO, APLICACAO_DIRETA, CODIGO_EMPRESA,\n"
    "       CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ICMS, REDUCAO_ICMS, ICMS_DIFERIDO,\n"
    "       LIBERADO_VALOR_ICMS_NFE, TRIBUTACAO_ALTERADA_MANUAL, MOTIVO_DESONERACAO_ICMS, COD_AJUSTE_ICMS_DESONERADO,\n"
    "       ALIQUOTA_ICMS_INTERNO, DIFERENCIAL_ALIQUOTA, LIBERA_BASE_DIF_ALIQUOTA, FORMA_CALCULO_DIFAL,\n"
    "       CREDITA_DIFERENCIAL_ALIQUOTA, DIFAL_ALIQUOTA_ICMS_DESTINO, DIFAL_ALIQUOTA_REDUCAO_DESTINO,\n"
    "       DIFAL_PERCENTUAL_PARTILHA, DIFAL_ALIQUOTA_INTERESTADUAL, DIFAL_PERCENTUAL_POBREZA, QBCMONORETEN,\n"
    "       ADREMICMSRETEN, QBCMONORET, ADREMICMSRET, MOTREDADREM, PERCENTUAL_INDICE_MISTURA, PERCENTUAL_DESTINO,\n"
    "       SITUACAO_TRIBUTARIA_IPI, IPI, LIBERADO_VALOR_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, CODIGO_BASE_CREDITO,\n"
    "       CODIGO_TIPO_CREDITO, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, LIBERADO_VALOR_PIS_NFE,\n"
    "       LIBERADO_VALOR_COFINS_NFE, ALIQUOTA_ISS, LIBERADO_VALOR_ISS, ALIQUOTA_ICMS_ST, ALIQUOTA_REDUCAO_ICMS_ST,\n"
    "       FORMATO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO, MODALIDADE_ICMS,\n"
    "       MODALIDADE_ICMS_ST, VALOR_UNITARIO_PAUTA, VALOR_DESCONTO_ITEM, VALOR_MERCADORIA, VALOR_IPI, VALOR_FRETE,\n"
    "       DESPESAS_ACESSORIAS, DESCONTO_NOTA, VALOR_ICMS_ST, VALOR_TOTAL, VALOR_DESCONTO, VALOR_ACRESCIMO,\n"
    "       TOTAL_PRODUTOS_NOTA, DESCONTOS_NOTA, DESPESAS_ACESSORIAS_NOTA, FRETE_NOTA, BASE_CALCULO_ICMS,\n"
    "       VALOR_ICMS_NFE, VALOR_ICMS_DESTACADO_NFE, ALIQUOTA_DESONERACAO, VALOR_DESONERACAO,\n"
    "       LIBERA_VALOR_DESONERACAO, ALIQUOTA_ESTADO_ORIGEM, BASE_DIFERENCIAL_ALIQUOTA, VALOR_DIFERENCIAL_ALIQUOTA,\n"
    "       DIFAL_BASE_ICMS_DESTINO, DIFAL_VALOR_ICMS_INICIO, DIFAL_VALOR_ICMS_DESTINO, DIFAL_VALOR_COMBATE_POBREZA,\n"
    "       VICMSMONORETEN, VICMSMONORET, VICMSMONOOP, VICMSMONODIF, LIBERA_QBCMONORETEN, LIBERA_VICMSMONORETEN,\n"
    "       LIBERA_QBCMONORET, LIBERA_VICMSMONORET, BASE_CALCULO_IPI, VALOR_IPI_NFE, BASE_CALCULO_PIS,\n"
    "       BASE_CALCULO_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE, BASE_CALCULO_ISS, VALOR_ISS, BASE_CALCULO_ICMS_ST,\n"
    "       ANULACAO_PROPORCIONAL, BASE_CALCULO_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO, IVA_INCISO, IVA_CAIXA,\n"
    "       SITUACAO_TRIBUTARIA_COFINS)\n"
    " VALUES (\n"
    "       :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO,\n"
    "       :ID_ITEM_NOTA, :NCM, :ID_CLASSIFICACAO_FISCAL, :CODIGO_UNIDADE_MEDIDA, :CODIGO_MATERIAL_FORNECEDOR,\n"
    "       :NOTA_REMESSA, :SEQUENCIAL_NOTA_SAIDA, :QUANTIDADE_CAIXA, :QUANTIDADE_CONVERSAO, :QUANTIDADE_UND,\n"
    "       :QUANTIDADE, :UNIDADE_ENTRADA, :VALOR_UNITARIO_ITEM, :PERCENTUAL_DESCONTO_ITEM, :PERCENTUAL_DESCONTO,\n"
    "       :PERCENTUAL_ACRESCIMO, :VALOR_UNITARIO, :CREDITA_ICMS, :CREDITA_IPI, :CREDITA_PIS, :CREDITA_COFINS,\n"
    "       :CREDITA_ICMS_ST, :ALIQUOTA_PIS, :ALIQUOTA_COFINS, :UTILIZACAO, :APLICACAO_DIRETA, :CODIGO_EMPRESA,\n"
    "       :CODIGO_NATUREZA_OPERACAO, :CODIGO_SITUACAO_TRIBUTARIA, :ICMS, :REDUCAO_ICMS, :ICMS_DIFERIDO,\n"
    "       :LIBERADO_VALOR_ICMS_NFE, :TRIBUTACAO_ALTERADA_MANUAL, :MOTIVO_DESONERACAO_ICMS,\n"
    "       :COD_AJUSTE_ICMS_DESONERADO, :ALIQUOTA_ICMS_INTERNO, :DIFERENCIAL_ALIQUOTA, :LIBERA_BASE_DIF_ALIQUOTA,\n"
    "       :FORMA_CALCULO_DIFAL, :CREDITA_DIFERENCIAL_ALIQUOTA, :DIFAL_ALIQUOTA_ICMS_DESTINO,\n"
    "       :DIFAL_ALIQUOTA_REDUCAO_DESTINO, :DIFAL_PERCENTUAL_PARTILHA, :DIFAL_ALIQUOTA_INTERESTADUAL,\n"
    "       :DIFAL_PERCENTUAL_POBREZA, :QBCMONORETEN, :ADREMICMSRETEN, :QBCMONORET, :ADREMICMSRET, :MOTREDADREM,\n"
    "       :PERCENTUAL_INDICE_MISTURA, :PERCENTUAL_DESTINO, :SITUACAO_TRIBUTARIA_IPI, :IPI, :LIBERADO_VALOR_IPI_NFE,\n"
    "       :SITUACAO_TRIBUTARIA_PIS, :CODIGO_BASE_CREDITO, :CODIGO_TIPO_CREDITO, :ALIQUOTA_PERCENTUAL_PIS,\n"
    "       :ALIQUOTA_PERCENTUAL_COFINS, :LIBERADO_VALOR_PIS_NFE, :LIBERADO_VALOR_COFINS_NFE, :ALIQUOTA_ISS,\n"
    "       :LIBERADO_VALOR_ISS, :ALIQUOTA_ICMS_ST, :ALIQUOTA_REDUCAO_ICMS_ST, :FORMATO_ICMS_ST_RETIDO,\n"
    "       :ALIQUOTA_ICMS_ST_RETIDO, :ALIQUOTA_RED_ICMS_ST_RETIDO, :MODALIDADE_ICMS, :MODALIDADE_ICMS_ST,\n"
    "       :VALOR_UNITARIO_PAUTA, NVL(:VALOR_DESCONTO_ITEM, 0), NVL(:VALOR_MERCADORIA, 0), NVL(:VALOR_IPI, 0),\n"
    "       NVL(:VALOR_FRETE, 0), NVL(:DESPESAS_ACESSORIAS, 0), NVL(:DESCONTO_NOTA, 0), NVL(:VALOR_ICMS_ST, 0),\n"
    "       NVL(:VALOR_TOTAL, 0), NVL(:VALOR_DESCONTO, 0), NVL(:VALOR_ACRESCIMO, 0), NVL(:TOTAL_PRODUTOS_NOTA, 0),\n"
    "       NVL(:DESCONTOS_NOTA, 0), NVL(:DESPESAS_ACESSORIAS_NOTA, 0), NVL(:FRETE_NOTA, 0),\n"
    "       NVL(:BASE_CALCULO_ICMS, 0), NVL(:VALOR_ICMS_NFE, 0), NVL(:VALOR_ICMS_DESTACADO_NFE, 0),\n"
    "       NVL(:ALIQUOTA_DESONERACAO, 0), NVL(:VALOR_DESONERACAO, 0), NVL(:LIBERA_VALOR_DESONERACAO, 0),\n"
    "       NVL(:ALIQUOTA_ESTADO_ORIGEM, 0), NVL(:BASE_DIFERENCIAL_ALIQUOTA, 0), NVL(:VALOR_DIFERENCIAL_ALIQUOTA, 0),\n"
    "       NVL(:DIFAL_BASE_ICMS_DESTINO, 0), NVL(:DIFAL_VALOR_ICMS_INICIO, 0), NVL(:DIFAL_VALOR_ICMS_DESTINO, 0),\n"
    "       NVL(:DIFAL_VALOR_COMBATE_POBREZA, 0), NVL(:VICMSMONORETEN, 0), NVL(:VICMSMONORET, 0),\n"
    "       NVL(:VICMSMONOOP, 0), NVL(:VICMSMONODIF, 0), NVL(:LIBERA_QBCMONORETEN, 0),\n"
    "       NVL(:LIBERA_VICMSMONORETEN, 0), NVL(:LIBERA_QBCMONORET, 0), NVL(:LIBERA_VICMSMONORET, 0),\n"
    "       NVL(:BASE_CALCULO_IPI, 0), NVL(:VALOR_IPI_NFE, 0), NVL(:BASE_CALCULO_PIS, 0),\n"
    "       NVL(:BASE_CALCULO_COFINS, 0), NVL(:VALOR_PIS_NFE, 0), NVL(:VALOR_COFINS_NFE, 0),\n"
    "       NVL(:BASE_CALCULO_ISS, 0), NVL(:VALOR_ISS, 0), NVL(:BASE_CALCULO_ICMS_ST, 0),\n"
    "       NVL(:ANULACAO_PROPORCIONAL, 0), NVL(:BASE_CALCULO_ICMS_ST_RETIDO, 0), NVL(:VALOR_ICMS_ST_RETIDO, 0),\n"
    "       :IVA_INCISO, :IVA_CAIXA, :SITUACAO_TRIBUTARIA_PIS)";

// clang-format off
const forms::FormDeclaration kNotasEntradaDetalhe{
    .name = "F_NotasEntradaDetalhe",
    .caption = "Detalhes Nota Entrada",
    .datasets = {
        {.name = "Q_ContaContabil",
         .sql = "SELECT /*PRG#6773*/ C.CODIGO_CONTA_CONTABIL, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
                "       (SELECT COUNT(1) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
                "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
                "       (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
                "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,\n"
                "       (SELECT G.DESCRICAO FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O, ZELVA_GER.OBJETO_CUSTO G\n"
                "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
                "           AND G.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                "           AND O.CODIGO_OBJETO_CUSTO = (SELECT MIN(M.CODIGO_OBJETO_CUSTO)\n"
                "                                          FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO M\n"
                "                                         WHERE M.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)) DESCRICAO\n"
                "  FROM ZELVA_FIS.CONTA_CONTABIL C\n"
                " WHERE C.CONTA = :CODIGO_EMPENHO AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA",
         .params = "CODIGO_EMPENHO;CODIGO_EMPRESA"},
        {.name = "Q_Categorias",
         .sql = "SELECT /*PRG#6773*/ SEQUENCIAL_CATEGORIA_ENTRADA,\n"
                "       SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || DESCRICAO DESCRICAO\n"
                "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY SEQUENCIAL_CATEGORIA_ENTRADA"},
        {.name = "Q_ModalidadeFrete",
         .sql = "SELECT /*PRG#6773*/ CODIGO_MODALIDADE_FRETE, CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO DESCRICAO\n"
                "  FROM ZELVA_FIS.MODALIDADE_FRETE_NFE ORDER BY CODIGO_MODALIDADE_FRETE"},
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
        {.name = "Q_ItemEspecieNota",
         .sql = "SELECT /*PRG#6773*/ * FROM ZELVA_PEC.ITEM_ESPECIE_NOTA\n"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY ID_ITEM_ESPECIE_NOTA",
         .params = "SEQUENCIAL_NOTA_ENTRADA", .update = "Upd_ItemEspecieNota",
         .modifySql = "UPDATE /*PRG#6773*/ ZELVA_PEC.ITEM_ESPECIE_NOTA SET ESPECIE = :ESPECIE, QUANTIDADE = :QUANTIDADE,\n"
                      "       VALOR_TOTAL = :VALOR_TOTAL WHERE ID_ITEM_ESPECIE_NOTA = :OLD_ID_ITEM_ESPECIE_NOTA",
         .deleteSql = "DELETE /*PRG#6773*/ FROM ZELVA_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = :OLD_ID_ITEM_ESPECIE_NOTA",
         .cachedUpdates = true},
        {.name = "Q_Item_Devolucao",
         .sql = "SELECT /*PRG#6773*/ * FROM ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM\n"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY ID_DEVOLUCAO_CLIENTE_ITEM",
         .params = "SEQUENCIAL_NOTA_ENTRADA", .update = "Upd_Item_Devolucao",
         .modifySql = "UPDATE /*PRG#6773*/ ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM SET QUANTIDADE = :QUANTIDADE,\n"
                      "       VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_TOTAL = :VALOR_TOTAL\n"
                      " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :OLD_ID_DEVOLUCAO_CLIENTE_ITEM",
         .deleteSql = "DELETE /*PRG#6773*/ FROM ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM\n"
                      " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :OLD_ID_DEVOLUCAO_CLIENTE_ITEM",
         .cachedUpdates = true},
        {.name = "Q_DistribuicaoCusto",
         .sql = "SELECT /*PRG#6773*/ C.ID_NOTA_ENTRADA_CUSTO, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, O.DESCRICAO, C.VALOR\n"
                "  FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO C, ZELVA_GER.OBJETO_CUSTO O\n"
                " WHERE O.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO\n"
                "   AND C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY C.ID_NOTA_ENTRADA_CUSTO",
         .params = "SEQUENCIAL_NOTA_ENTRADA"},
        {.name = "Q_Total_Custo",
         .sql = "SELECT /*PRG#6773*/ NVL(SUM(VALOR), 0) TOTAL FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO\n"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
         .params = "SEQUENCIAL_NOTA_ENTRADA"},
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
         .params = "sequencial_nota_entrada", .update = "Upd_Item_Entrada", .insertSql = kSqlInsereItemEntrada,
         .modifySql = kSqlGravaItemEntrada,
         .deleteSql = "DELETE /*PRG#6773*/ FROM ZELVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA",
         .cachedUpdates = true}},
    .dataSources = {{.name = "DS_Categorias", .dataset = "Q_Categorias"},
                    {.name = "DS_ModalidadeFrete", .dataset = "Q_ModalidadeFrete"},
                    {.name = "DS_UF", .dataset = "Q_UF"},
                    {.name = "DS_UF_Destino", .dataset = "Q_UF_Destino"},
                    {.name = "DS_TipoLigacao", .dataset = "qryTipoLigacao"},
                    {.name = "DS_GrupoTensao", .dataset = "qryGrupoTensao"},
                    {.name = "DS_Ordem_Compra_Entregue", .dataset = "Q_Ordem_Compra_Entregue"},
                    {.name = "DS_ItemEspecieNota", .dataset = "Q_ItemEspecieNota"},
                    {.name = "DS_Item_Devolucao", .dataset = "Q_Item_Devolucao"},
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
         .field = "CGC_FORNECEDOR", .width = 140},
        {.name = "DBText1", .kind = Kind::Text, .parent = "Panel1", .row = 2, .column = 2,
         .dataSource = "DS_Nota_Entrada", .field = "RAZAO_SOCIAL_FORNECEDOR", .columnSpan = 4},
        {.name = "DBLookupComboBox1", .kind = Kind::LookupComboBox, .parent = "Panel1", .row = 3, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "SEQUENCIAL_CATEGORIA_ENTRADA", .caption = "Categoria",
         .columnSpan = 2},
        {.name = "DBText_NomeCategoria", .kind = Kind::Text, .parent = "Panel1", .row = 3, .column = 3,
         .dataSource = "DS_Nota_Entrada", .field = "NOME_CATEGORIA", .columnSpan = 3},
        {.name = "DBEdit_Propriedade", .parent = "Panel1", .row = 4, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "ID_PROPRIEDADE_RURAL", .caption = "Propriedade", .width = 80},
        {.kind = Kind::Text, .parent = "Panel1", .row = 4, .column = 2, .dataSource = "DS_Nota_Entrada",
         .field = "PROPRIEDADE_RURAL", .columnSpan = 4},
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
         .dataSource = "DS_Nota_Entrada", .field = "SEQUENCIAL_TRANSPORTADORA", .caption = "Transportadora", .width = 70},
        {.kind = Kind::Text, .parent = "PnlTransportadora", .row = 0, .column = 2, .dataSource = "DS_Nota_Entrada",
         .field = "RAZAO_SOCIAL_TRANSPORTADORA", .columnSpan = 4},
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
         .dataSource = "DS_Nota_Entrada", .field = "ID_ORDEM_COMPRA_GADO", .width = 80},
        {.kind = Kind::Edit, .parent = "PnlComplemento", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "PESO_BRUTO", .caption = "Peso Bruto", .width = 80, .alignRight = true},
        {.kind = Kind::Edit, .parent = "PnlComplemento", .row = 0, .column = 5, .dataSource = "DS_Nota_Entrada",
         .field = "PESO_LIQUIDO", .caption = "Líquido", .width = 80, .alignRight = true},
        {.kind = Kind::Edit, .parent = "PnlComplemento", .row = 1, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "ESPECIE_VOLUMES", .caption = "Espécie Volumes", .columnSpan = 5},

        {.name = "DBMemo_ObservacaoLivro", .kind = Kind::Memo, .parent = "TabSheet1", .row = 4, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "OBSERVACAO_MANUAL_LIVRO", .caption = "Observação Livro Fiscal",
         .height = 36, .columnSpan = 9},
        {.name = "Panel3", .kind = Kind::Panel, .parent = "TabSheet1", .row = 5, .column = 0, .grid = true,
         .columnSpan = 10},
        {.name = "DBEdit_TotalProdutos", .kind = Kind::AmountEdit, .parent = "Panel3", .row = 0, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "TOTAL_PRODUTOS", .caption = "Valor Produtos"},
        {.kind = Kind::AmountEdit, .parent = "Panel3", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "DESCONTOS", .caption = "Descontos"},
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
        {.kind = Kind::Edit, .parent = "Panel3", .row = 2, .column = 5, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_INDICE", .caption = "Moeda", .width = 50},
        {.name = "DBLookupComboBox_UF", .kind = Kind::LookupComboBox, .parent = "Panel3", .row = 3, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "UF", .caption = "UF"},
        {.name = "lblUFDestino", .kind = Kind::Label, .parent = "Panel3", .row = 3, .column = 2, .caption = "UF Destino"},
        {.name = "DBLookupComboBox_UFDestino", .kind = Kind::LookupComboBox, .parent = "Panel3", .row = 3,
         .column = 3, .dataSource = "DS_Nota_Entrada", .field = "UF_DESTINO"},
        {.name = "pnlEmpenho", .kind = Kind::Panel, .parent = "TabSheet1", .row = 6, .column = 0, .grid = true,
         .columnSpan = 10},
        {.name = "lblEmpenho", .kind = Kind::Label, .parent = "pnlEmpenho", .row = 0, .column = 0, .caption = "Empenho"},
        {.name = "DBEdit_Empenho", .parent = "pnlEmpenho", .row = 0, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_EMPENHO", .width = 110},
        {.name = "DBEdit_ObjetoCusto", .parent = "pnlEmpenho", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_OBJETO_CUSTO", .caption = "Código Objeto Custo", .width = 80},
        {.kind = Kind::Text, .parent = "pnlEmpenho", .row = 0, .column = 4, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_OBJETO_CUSTO", .columnSpan = 4},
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
        {.name = "b_add_item", .kind = Kind::Button, .parent = "TabSheet2", .row = 1, .caption = "Adiciona"},
        {.name = "b_modifica_item", .kind = Kind::Button, .parent = "TabSheet2", .row = 1, .column = 1, .caption = "Modifica"},
        {.name = "b_exclui_item", .kind = Kind::Button, .parent = "TabSheet2", .row = 1, .column = 2, .caption = "Exclui"},
        {.name = "TabSheet10", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "DBGrid10", .kind = Kind::Grid, .parent = "TabSheet10", .row = 0, .dataSource = "DS_Item_Entrada",
         .readOnly = ReadOnlyRule::Always},
        {.name = "SpeedButton1", .kind = Kind::Button, .parent = "TabSheet10", .row = 1, .caption = "Modifica"},
        {.name = "TabSheet7", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "TabSheet8", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "DBGrid_Especie", .kind = Kind::Grid, .parent = "TabSheet8", .row = 0, .dataSource = "DS_ItemEspecieNota",
         .readOnly = ReadOnlyRule::Always},
        {.name = "TabSheet4", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "DBGrid_Devolucao", .kind = Kind::Grid, .parent = "TabSheet4", .row = 0, .dataSource = "DS_Item_Devolucao",
         .readOnly = ReadOnlyRule::Always},
        {.name = "TabSheet3", .kind = Kind::Page, .parent = "PageControl1", .caption = "Impostos"},
        {.name = "GrIcmsIpi", .kind = Kind::GroupBox, .parent = "TabSheet3", .row = 0, .caption = "ICMS/IPI/PIS/COFINS/ISS"},
        {.name = "GrOutrosImpostos", .kind = Kind::GroupBox, .parent = "TabSheet3", .row = 1, .caption = "Outros Impostos"},
        {.name = "TabSheet5", .kind = Kind::Page, .parent = "PageControl1", .caption = "Rateio de Frete"},
        {.name = "DBGrid_Frete", .kind = Kind::Grid, .parent = "TabSheet5", .row = 0, .dataSource = "DS_Frete_Nota",
         .readOnly = ReadOnlyRule::Always},
        {.name = "b_modifica_frete", .kind = Kind::Button, .parent = "TabSheet5", .row = 1, .caption = "Modifica"},
        {.name = "TabSheet9", .kind = Kind::Page, .parent = "PageControl1", .caption = "Financeiro"},
        {.kind = Kind::Label, .parent = "TabSheet9", .row = 0, .caption = "Distribuição Financeira"},
        {.name = "DBGrid_Custo", .kind = Kind::Grid, .parent = "TabSheet9", .row = 1, .dataSource = "DS_DistribuicaoCusto",
         .readOnly = ReadOnlyRule::Always},
        {.kind = Kind::Text, .parent = "TabSheet9", .row = 2, .dataSource = "DS_Total_Custo", .field = "TOTAL",
         .caption = "Total", .alignRight = true},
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
                {.grid = "DBGrid_Especie", .field = "ESPECIE", .caption = "Espécie", .width = 200},
                {.grid = "DBGrid_Especie", .field = "QUANTIDADE", .caption = "Quantidade", .width = 90},
                {.grid = "DBGrid_Especie", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 100, .format = "##,###,##0.00"},
                {.grid = "DBGrid_Devolucao", .field = "CODIGO_PRODUTO", .caption = "Produto", .width = 70},
                {.grid = "DBGrid_Devolucao", .field = "DESCRICAO_PRODUTO", .caption = "Descrição", .width = 220},
                {.grid = "DBGrid_Devolucao", .field = "NOTA_SAIDA", .caption = "Nota Saída", .width = 80},
                {.grid = "DBGrid_Devolucao", .field = "QUANTIDADE", .caption = "Quantidade", .width = 90, .format = ",0.0000"},
                {.grid = "DBGrid_Devolucao", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 100, .format = ",0.00"},
                {.grid = "DBGrid_Frete", .field = "NOTA_ENTRADA", .caption = "Nota", .width = 80},
                {.grid = "DBGrid_Frete", .field = "SERIE", .caption = "Série", .width = 50},
                {.grid = "DBGrid_Frete", .field = "ESPECIE", .caption = "Espécie", .width = 60},
                {.grid = "DBGrid_Frete", .field = "DATA_ENTRADA", .caption = "Entrada", .width = 80},
                {.grid = "DBGrid_Frete", .field = "RAZAO_SOCIAL", .caption = "Fornecedor", .width = 220},
                {.grid = "DBGrid_Frete", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 100, .format = "###,###,##0.00"},
                {.grid = "DBGrid_Custo", .field = "CODIGO_EMPENHO", .caption = "Empenho", .width = 110},
                {.grid = "DBGrid_Custo", .field = "CODIGO_OBJETO_CUSTO", .caption = "Objeto Custo", .width = 80},
                {.grid = "DBGrid_Custo", .field = "DESCRICAO", .caption = "Descrição", .width = 220},
                {.grid = "DBGrid_Custo", .field = "VALOR", .caption = "Valor", .width = 100, .format = "##,###,##0.00"},
                {.grid = "DBGrid_Ordens", .field = "ORDEM_COMPRA", .caption = "Ordem de Compra", .width = 120},
                {.grid = "DBGrid_Ordens", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 90},
                {.grid = "grdConferencia", .field = "TIPO", .caption = "Tipo", .width = 40},
                {.grid = "grdConferencia", .field = "OCORRENCIA", .caption = "Ocorrência", .width = 420},
                {.grid = "grdConferencia", .field = "VALOR_A", .caption = "Valor A", .width = 90},
                {.grid = "grdConferencia", .field = "VALOR_B", .caption = "Valor B", .width = 90}},
    .handlers = {{.control = "b_empresa", .event = Event::Click, .handler = "b_empresaClick"},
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
                 {.control = "Q_Item_Entrada", .event = Event::AfterInsert, .handler = "Q_Item_EntradaAfterInsert"},
                 {.control = "Q_Item_Entrada", .event = Event::BeforePost, .handler = "Q_Item_EntradaBeforePost"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterPost, .handler = "Q_Item_EntradaAfterPost"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterScroll, .handler = "Q_Item_EntradaAfterScroll"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterOpen, .handler = "Q_Item_EntradaAfterOpen"},
                 {.control = "b_add_item", .event = Event::Click, .handler = "b_add_itemClick"},
                 {.control = "b_modifica_item", .event = Event::Click, .handler = "b_modifica_itemClick"},
                 {.control = "DBGrid3", .event = Event::DblClick, .handler = "b_modifica_itemClick"},
                 {.control = "SpeedButton1", .event = Event::Click, .handler = "b_modifica_itemClick"},
                 {.control = "DBGrid10", .event = Event::DblClick, .handler = "b_modifica_itemClick"},
                 {.control = "b_exclui_item", .event = Event::Click, .handler = "b_exclui_itemClick"}},
};
// clang-format on

// Shows or hides the page in its page control, as the tab rules decide.
void mostraAba(QTabWidget* abas, QWidget* pagina, bool visivel) { abas->setTabVisible(abas->indexOf(pagina), visivel); }

bool abaVisivel(const QTabWidget* abas, QWidget* pagina) { return abas->isTabVisible(abas->indexOf(pagina)); }

int configuracaoInteira(const char* campo) { return PegaConfiguracao(QString::fromLatin1(campo)).toInt(); }

// A block of the note package, committed when asked.
void executaBlocoNota(const QString& bloco, const std::vector<std::pair<QString, QVariant>>& parametros, bool confirma)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(bloco);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).SetValue(valor);
    TOwnTransaction transacao(BaseDeDados());
    q.ExecSQL();
    if (confirma)
        transacao.Commit();
}

}  // namespace

TF_NotasEntradaDetalhe::TF_NotasEntradaDetalhe(TF_NotasEntrada& notas, QWidget* parent)
    : TF_DetailGrid2(parent), Notas(notas)
{
    forms::FormBuilder(kNotasEntradaDetalhe)
        .Outside("DS_Nota_Entrada", notas.DS_Nota_Entrada)
        .Outside("DS_Frete_Nota", DS_Frete_Nota)
        .Build(*this, {ZELVA_MEMBER(Q_ContaContabil),
                       ZELVA_MEMBER(Q_Categorias),
                       ZELVA_MEMBER(DS_Categorias),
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
                       ZELVA_MEMBER(DBText1),
                       ZELVA_MEMBER(DBLookupComboBox1),
                       ZELVA_MEMBER(DBText_NomeCategoria),
                       ZELVA_MEMBER(DBEdit_Propriedade),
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
                       ZELVA_MEMBER(DBMemo_ObservacaoLivro),
                       ZELVA_MEMBER(Panel3),
                       ZELVA_MEMBER(DBEdit_TotalProdutos),
                       ZELVA_MEMBER(DBEdit_ValorTotal),
                       ZELVA_MEMBER(DBEdit_SubstIcms),
                       ZELVA_MEMBER(DBLookupComboBox_UF),
                       ZELVA_MEMBER(lblUFDestino),
                       ZELVA_MEMBER(DBLookupComboBox_UFDestino),
                       ZELVA_MEMBER(pnlEmpenho),
                       ZELVA_MEMBER(lblEmpenho),
                       ZELVA_MEMBER(DBEdit_Empenho),
                       ZELVA_MEMBER(DBEdit_ObjetoCusto),
                       ZELVA_MEMBER(pnlNotaEnergiaEletrica),
                       ZELVA_MEMBER(DBLookupComboBox_TipoLigacao),
                       ZELVA_MEMBER(DBLookupComboBox_GrupoTensao),
                       ZELVA_MEMBER(TabSheet2),
                       ZELVA_MEMBER(DBGrid3),
                       ZELVA_MEMBER(b_add_item),
                       ZELVA_MEMBER(b_modifica_item),
                       ZELVA_MEMBER(b_exclui_item),
                       ZELVA_MEMBER(TabSheet10),
                       ZELVA_MEMBER(DBGrid10),
                       ZELVA_MEMBER(SpeedButton1),
                       ZELVA_MEMBER(TabSheet7),
                       ZELVA_MEMBER(TabSheet8),
                       ZELVA_MEMBER(DBGrid_Especie),
                       ZELVA_MEMBER(TabSheet4),
                       ZELVA_MEMBER(DBGrid_Devolucao),
                       ZELVA_MEMBER(TabSheet3),
                       ZELVA_MEMBER(GrIcmsIpi),
                       ZELVA_MEMBER(GrOutrosImpostos),
                       ZELVA_MEMBER(TabSheet5),
                       ZELVA_MEMBER(DBGrid_Frete),
                       ZELVA_MEMBER(b_modifica_frete),
                       ZELVA_MEMBER(TabSheet9),
                       ZELVA_MEMBER(DBGrid_Custo),
                       ZELVA_MEMBER(TabConferencia),
                       ZELVA_MEMBER(grdConferencia),
                       ZELVA_MEMBER(DBGrid_Ordens),
                       ZELVA_MEMBER(b_divergencias),
                       ZELVA_MEMBER(b_baixar),
                       ZELVA_MEMBER(Q_Item_Entrada),
                       ZELVA_MEMBER(Upd_Item_Entrada),
                       ZELVA_MEMBER(DS_Item_Entrada),
                       ZELVA_MEMBER(b_empresaClick),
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
                       ZELVA_MEMBER(Q_Item_EntradaAfterInsert),
                       ZELVA_MEMBER(Q_Item_EntradaBeforePost),
                       ZELVA_MEMBER(Q_Item_EntradaAfterPost),
                       ZELVA_MEMBER(Q_Item_EntradaAfterScroll),
                       ZELVA_MEMBER(Q_Item_EntradaAfterOpen),
                       ZELVA_MEMBER(b_add_itemClick),
                       ZELVA_MEMBER(b_modifica_itemClick),
                       ZELVA_MEMBER(b_exclui_itemClick)});
    PreparaFretesNota(Q_Frete_Nota, Upd_Frete_Nota);
    DS_Frete_Nota.SetDataSet(&Q_Frete_Nota);
    const std::pair<TDBLookupComboBox*, std::pair<TDataSource*, const char*>> listas[] = {
        {DBLookupComboBox1, {&DS_Categorias, "SEQUENCIAL_CATEGORIA_ENTRADA"}},
        {DBLookupComboBox_ModalidadeFrete, {&DS_ModalidadeFrete, "CODIGO_MODALIDADE_FRETE"}},
        {DBLookupComboBox_UF, {&DS_UF, "UF"}},
        {DBLookupComboBox_UFDestino, {&DS_UF_Destino, "UF"}},
        {DBLookupComboBox_TipoLigacao, {&DS_TipoLigacao, "CODIGO"}},
        {DBLookupComboBox_GrupoTensao, {&DS_GrupoTensao, "CODIGO"}}};
    for (const auto& [lista, fonte] : listas) {
        lista->SetListSource(fonte.first);
        lista->SetKeyField(QString::fromLatin1(fonte.second));
        lista->SetListField(QString::fromLatin1(fonte.second) == u"UF" ? QStringLiteral("UF")
                                                                       : QStringLiteral("DESCRICAO"));
    }
    grdConferencia->Model()->RowTextColor = [](TQuery& dados, int linha) {
        return TF_Consulta_Divergencia_Detalhe::grdDivergenciasDBTableView1CustomDrawCell(dados, linha);
    };
    QPalette selecao = grdConferencia->palette();
    selecao.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    selecao.setColor(QPalette::HighlightedText, Qt::white);
    grdConferencia->setPalette(selecao);
    for (TDBMemo* memo : {DBMemo_Observacoes, DBMemo_ObservacaoLivro})
        memo->setTabChangesFocus(true);
    // New notes come from the browser's own flows, never from here.
    mostraBotao(B_Novo, false);
    Novo1->setVisible(false);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    setDesignSize(QSize(780, 620));
    FirstTabField = DBLookupComboBox1;
    FormCreate();
    F_NotasEntradaDetalhe = this;
    ItemEditor = std::make_unique<TF_NotasEntradaDetalheItem>(*this);
    F_NotasEntradaFrete = std::make_unique<TF_NotasEntradaFrete>(DS_Frete_Nota, notas.Q_Nota_Entrada);
    F_Consulta_Divergencia_Detalhe = std::make_unique<TF_Consulta_Divergencia_Detalhe>();
}

TF_NotasEntradaDetalhe::~TF_NotasEntradaDetalhe()
{
    // The session's supply-note flag goes back to 0 with the editor; a
    // session already gone has nothing to reset.
    try {
        SetarNotaSuprimento(0);
    } catch (const std::exception&) {
    }
    if (F_NotasEntradaDetalhe == this)
        F_NotasEntradaDetalhe = nullptr;
}

TField& TF_NotasEntradaDetalhe::cabecalho(const char* campo) const
{
    return Notas.Q_Nota_Entrada.FieldByName(QString::fromLatin1(campo));
}

bool TF_NotasEntradaDetalhe::editando() const { return Notas.Q_Nota_Entrada.Editing(); }

bool TF_NotasEntradaDetalhe::aprovacao() const { return Notas.v_AprovacaoTituloPagar; }

void TF_NotasEntradaDetalhe::defineCampo(const char* campo, const QVariant& valor)
{
    TField& f = cabecalho(campo);
    const bool vazio = !valor.isValid() || valor.isNull() || valor.toString().isEmpty();
    if (vazio ? f.IsNull() || f.AsString().isEmpty() : f.AsString() == valor.toString())
        return;
    if (!editando())
        Notas.Q_Nota_Entrada.Edit();
    if (vazio)
        f.Clear();
    else
        f.SetValue(valor);
}

void TF_NotasEntradaDetalhe::habilitaCampo(QWidget* campo, bool livre)
{
    campo->setEnabled(livre);
    setBackground(campo, livre ? QColor(Qt::white) : menuColour());
}

void TF_NotasEntradaDetalhe::habilitaTotais(bool livres)
{
    habilitaCampo(DBEdit_TotalProdutos, livres);
    habilitaCampo(DBEdit_ValorTotal, livres);
}

cabecalho_nota::NotaAbas TF_NotasEntradaDetalhe::notaAbas() const
{
    cabecalho_nota::NotaAbas nota;
    nota.origem = cabecalho("ORIGEM").AsString();
    nota.devolucao = cabecalho("DESC_ORIGEM").AsString() == u"DEVOLUCAO";
    nota.automatica = cabecalho("AUTOMATICA").AsInteger() != 0;
    nota.editando = editando();
    nota.aprovacao = aprovacao();
    nota.objetoCustoEntrada = configuracaoInteira("UTILIZA_OBJETO_CUSTO_ENTRADA") == 1;
    return nota;
}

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
    a.grupoIcms = !GrIcmsIpi->isHidden();
    a.grupoIcmsAlto = GrIcmsIpi->minimumHeight() == 253;
    a.grupoOutros = !GrOutrosImpostos->isHidden();
    return a;
}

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
    GrIcmsIpi->setMinimumHeight(a.grupoIcmsAlto ? 253 : 0);
    GrOutrosImpostos->setVisible(a.grupoOutros);
}

void TF_NotasEntradaDetalhe::estadoDesenho()
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, true);
    aplicaAbas(cabecalho_nota::Abas{});
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox2,
                                                      PnlTransportadora,
                                                      PnlComplemento,
                                                      lblOrdemCompra,
                                                      DBEdit_OrdemCompra,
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
    PnlComplemento->setMaximumHeight(QWIDGETSIZE_MAX);
}

void TF_NotasEntradaDetalhe::FormShow()
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    const QVariant chave = cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value();
    const auto reabre = [&chave](TQuery& q) { ReabreQuery(q, {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave}}); };
    estadoDesenho();
    if (!Q_Categorias.Active())
        Q_Categorias.Open();

    dif_mercadoria = Currency{};
    ExibeChaveAcesso();
    habilitaCampo(DBEdit_SubstIcms, false);
    PageControl1->setCurrentWidget(TabSheet1);
    GERAR_ITEM_ENTRADA = configuracaoInteira("GERAR_ITEM_ENTRADA");
    alterou_tributacao = false;

    const bool devolucao = cabecalho("DESC_ORIGEM").AsString() == u"DEVOLUCAO";
    lblParte->setText(devolucao ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit1->SetDataField(devolucao ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->SetDataField(devolucao ? QStringLiteral("RAZAO_SOCIAL_CLIENTE")
                                    : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    if (devolucao)
        B_Sair->setEnabled(true);

    reabre(Q_Ordem_Compra_Entregue);
    reabre(Q_Vencimentos_Nota);
    Q_Vencimentos_NotaStateChange();
    AbreItens();
    ReabreQuery(Q_Frete_Nota, {{QStringLiteral("SEQUENCIAL_NOTA_FRETE"), chave}});
    b_modifica_frete->setEnabled(!Q_Frete_Nota.IsEmpty() && !aprovacao());
    ReabreQuery(Q_UF, {});
    reabre(Q_Divergencia);

    DBEdit_Documento->setVisible(configuracaoInteira("DOCUMENTO_NOTA_ENTRADA") == 1);
    const bool complemento = configuracaoInteira("VISUALIZA_NUMERO_COMPLEMENTO") == 1;
    DBEdit_Complemento->setVisible(complemento);
    lblA->setVisible(complemento);
    pnlEmpenho->setVisible(configuracaoInteira("UTILIZA_OBJETO_CUSTO_ENTRADA") == 1);

    ReabreQuery(qryTipoLigacao, {});
    ReabreQuery(qryGrupoTensao, {});
    ExibePainelEnergiaEletrica();

    if (nota.State() == dsEdit)
        numero_antigo = cabecalho("NOTA_ENTRADA").AsString();
    const QString origem = cabecalho("ORIGEM").AsString();
    if (!aprovacao())
        Panel3->setEnabled(origem != u"R");

    const cabecalho_nota::NotaAbas dados = notaAbas();
    const cabecalho_nota::Abas primeira = cabecalho_nota::EscolheAbaItens(dados, abasAtuais());
    aplicaAbas(primeira);
    if (primeira.especie)
        reabre(Q_ItemEspecieNota);
    if (primeira.devolucao)
        reabre(Q_Item_Devolucao);
    const bool suprimento = !devolucao && origem != u"F" && origem != u"E";

    MostraFolders();
    SetarNotaSuprimento(suprimento ? 1 : 0);

    if (!aprovacao()) {
        const bool servico = origem == u"F" || origem == u"E";
        if (servico) {
            habilitaCampo(DBEdit_Propriedade, true);
            habilitaTotais(cabecalho_nota::UsuarioAutorizadoAlterarNotas());
        } else if (origem == u"D") {
            const bool autorizada = cabecalho("SITUACAO_NFE").AsString() == u"A";
            HabilitaComponentes(Panel3, !autorizada);
            if (!autorizada) {
                habilitaCampo(DBEdit_Propriedade, false);
                GroupBox2->setVisible(false);
                habilitaTotais(cabecalho_nota::UsuarioAutorizadoAlterarNotas());
            }
        } else if (!devolucao) {
            habilitaCampo(DBEdit_Propriedade, false);
            habilitaTotais(true);
        }
    }

    Valida_UF_Destino();

    plano_contas_unificado = configuracaoInteira("PLANO_CONTAS_UNIFICADO");
    if (nota.State() == dsEdit && plano_contas_unificado == 1)
        verifica_conta_contabil(cabecalho("CODIGO_EMPENHO").Value());
    lblEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    v_AlterouQuery = false;
    v_ConfirmaAlteracao = false;

    mostraAba(PageControl1, TabSheet9,
              origem == u"M" && !PegaConfiguracao(QStringLiteral("DATA_SISTEMA_CUSTO_NE")).isNull());
    reabre(Q_DistribuicaoCusto);
    reabre(Q_Total_Custo);

    old_descontos = new_descontos = cabecalho("DESCONTOS").AsCurrency();

    if (!Notas.Q_ConfigZelva.Active())
        Notas.Q_ConfigZelva.Open();
    const cabecalho_nota::LayoutPais pais = cabecalho_nota::DecideLayoutPais(
        Notas.Q_ConfigZelva.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger());
    PnlControleTimbrado->setVisible(pais.painelTimbrado);
    GrIcmsIpi->setTitle(pais.grupoImpostos);
    if (TColumn* icms = DBGrid3->Columns.FindByField(QStringLiteral("VALOR_ICMS_NFE")))
        icms->Title.Caption = pais.colunaIcms;

    FirstTabField = DBLookupComboBox1;
    TF_DetailGrid2::FormShow();
}

void TF_NotasEntradaDetalhe::MostraFolders()
{
    using namespace cabecalho_nota;
    GroupBox2->setVisible(false);
    PnlTransportadora->setVisible(false);
    const QVariant categoria = cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    if (editando()) {
        const std::optional<CategoriaPermitida> permitida = LeCategoriaPermitida(categoria);
        defineCampo("NOME_CATEGORIA", permitida ? QVariant(permitida->descricao) : QVariant());
        if (permitida) {
            vnotaTransferenciaICMS = permitida->notaTransferenciaIcms;
            V_PossuiRegimeEspecial = permitida->possuiRegimeEspecial;
        }
    }
    const NotaAbas nota = notaAbas();
    const DecisaoFolders d = cabecalho_nota::MostraFolders(nota, LeFlagsCategoria(categoria), abasAtuais());
    if (!d.categoriaEncontrada)
        return;
    if (d.imprimeNota)
        defineCampo("IMPRIME_NOTA", *d.imprimeNota);
    aplicaAbas(d.abas);

    GroupBox2->setVisible(d.complemento);
    PnlTransportadora->setVisible(d.transporte);
    PnlComplemento->setVisible(d.painelComplemento);
    PnlComplemento->setMaximumHeight(d.painelComplemento ? 67 : 0);
    lblOrdemCompra->setVisible(d.ordemCompra);
    DBEdit_OrdemCompra->setVisible(d.ordemCompra);
    const bool todos = d.camposTransporte == CamposTransporte::Todos;
    const bool comTransportadora = d.camposTransporte != CamposTransporte::SoModalidadeFrete;
    for (QWidget* w :
         std::initializer_list<QWidget*>{DBEdit_Transportadora, lblPlaca, DBEdit_Placa, DBEdit_UFPlaca,
                                         DBEdit_CidadeOrigem, btnCidadeOrigem, DBEdit_CidadeDestino, btnCidadeDestino})
        w->setVisible(comTransportadora);
    for (QWidget* w : std::initializer_list<QWidget*>{lblModalidadeTransporte, DBEdit_ModalidadeTransporte,
                                                      b_modalidade, DBText_ModalidadeTransporte})
        w->setVisible(todos);
    if (!aprovacao())
        HabilitaComponentes(PnlTransportadora, d.transporteEditavel);
    if (d.limpaTransporte)
        for (const char* campo :
             {"CODIGO_MODALIDADE_TRANSPORTE", "ID_MODALIDADE_TRANSPORTE", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO",
              "UF_PLACA", "DESCRICAO_MODALIDADE_TRANSP", "RAZAO_SOCIAL_TRANSPORTADORA", "PESO_LIQUIDO", "PESO_BRUTO"})
            defineCampo(campo, QVariant());
    ReabreQuery(Q_ModalidadeFrete, {});

    if (d.ocultaEmpenho)
        pnlEmpenho->setVisible(false);

    const bool cliente = d.cliente.value_or(false);
    lblParte->setText(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit1->SetDataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->SetDataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    if (d.limpaOutraParte) {
        if (!editando())
            Notas.Q_Nota_Entrada.Edit();
        defineCampo(cliente ? "CGC_FORNECEDOR" : "CGC_CLIENTE", QVariant());
    }
}

void TF_NotasEntradaDetalhe::Valida_UF_Destino()
{
    vRealizaApontamentoRetornoNotaRemessa = 0;
    const std::vector<QVariant> categoria = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ NVL(FRETE, 0), NVL(REALIZAR_APONTAMENTO_RET_REM, 0),\n"
                       "       NVL(INFORMAR_EQUIPAMENTO_ITEM, 0)\n"
                       "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"),
        {{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    if (!categoria.empty())
        vRealizaApontamentoRetornoNotaRemessa = categoria[1].toDouble();
    const bool frete = !categoria.empty() && categoria[0].toInt() == 1;
    lblUFDestino->setVisible(frete);
    DBLookupComboBox_UFDestino->setVisible(frete);
    if (frete) {
        ReabreQuery(Q_UF_Destino, {});
        return;
    }
    Q_UF_Destino.Close();
    if (!aprovacao())
        defineCampo("UF_DESTINO", QVariant());
}

void TF_NotasEntradaDetalhe::PageControl1Change()
{
    if (!Notas.Q_Nota_Entrada.Active() || Notas.Q_Nota_Entrada.IsEmpty())
        return;
    const QVariant chave = cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value();
    for (TQuery* q : {&Q_DistribuicaoCusto, &Q_Total_Custo})
        ReabreQuery(*q, {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave}});
}

void TF_NotasEntradaDetalhe::B_GravaClick()
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (nota.State() != dsEdit && nota.State() != dsInsert)
        nota.Edit();
    ExecutaOnExit();
    if (DBEdit1->isVisibleTo(this) && DBEdit1->isEnabled())
        DBEdit1->setFocus();
    const QString novo = cabecalho("NOTA_ENTRADA").AsString();
    const bool numeroAlterado = novo != numero_antigo;
    Grava();
    // Written once the save has committed: a refused or failed save leaves
    // no trace of a change that did not happen.
    if (numeroAlterado) {
        Usuario = PegaValorConsulta(QStringLiteral("select user from dual")).toString();
        Log_Zelva = cabecalho_nota::TextoAlteracaoNumero(numero_antigo, novo, Usuario, DateToStr(PegaDataServidor()));
        GravaLogAuditoria(Log_Zelva, QStringLiteral("update"), QStringLiteral("F_NotasEntradaDetalhe"));
        numero_antigo = novo;
    }
    close();
}

void TF_NotasEntradaDetalhe::B_NovoClick()
{
    DBEdit1->setFocus();
    if (cabecalho("SITUACAO").AsString() == u"D") {
        if (!editando())
            Notas.Q_Nota_Entrada.Edit();
        return;
    }
    TF_DetailGrid2::B_NovoClick();
    DBDateEdit1->setEnabled(true);
    DBDateEdit2->setEnabled(true);
}

void TF_NotasEntradaDetalhe::FormClose(TCloseAction& Action)
{
    if (!F_AprovacaoTituloPagar) {
        if (cabecalho("SITUACAO").AsString() == u"D" && !editando())
            Notas.Q_Nota_Entrada.Edit();
        TF_DetailGrid2::FormClose(Action);
        if (Action == caNone)
            return;
    }
    if (alterou_tributacao)
        executaBlocoNota(
            QStringLiteral("BEGIN ZELVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA_IMPOSTO(:SEQUENCIAL_NOTA); END;"),
            {{QStringLiteral("SEQUENCIAL_NOTA"), cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value()}}, false);
}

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

void TF_NotasEntradaDetalhe::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(codigo_empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ContaContabil.Open();
    if (!nota.Editing())
        nota.Edit();
    const int centro = Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const int objetos = Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    TField& objeto = nota.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    TField& descricao = nota.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    if (centro == 1 && objetos == 1) {
        objeto.SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        descricao.SetValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        LiberaControle(DBEdit_ObjetoCusto, false);
    } else if (centro != 0) {
        LiberaControle(DBEdit_ObjetoCusto, true);
    } else {
        objeto.Clear();
        descricao.Clear();
        LiberaControle(DBEdit_ObjetoCusto, false);
    }
}

void TF_NotasEntradaDetalhe::b_baixarClick()
{
    TF_Consulta_Divergencia_Baixar justificativa(this);
    if (ShowModal(justificativa) != mrOk)
        return;
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        nota.Edit();
    nota.FieldByName(QStringLiteral("USUARIO_BAIXA_DIVERGENCIA")).SetAsString(PegaUsuario());
    nota.FieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).SetAsDateTime(PegaDataServidor());
    nota.FieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN")).SetAsString(justificativa.Memo1->toPlainText());
}

void TF_NotasEntradaDetalhe::AbreItens()
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    const auto cabecalho = [&nota](const char* c) { return nota.FieldByName(QString::fromLatin1(c)).Value(); };
    const std::vector<QVariant> categoria = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG#6773*/ NVL(C.TRANSFERENCIA_ICMS, 0), NVL(C.REALIZA_APONTAMENTO_RETORNO, 0),\n"
            "       (SELECT NVL(MAX(E.REGIME_ESPECIAL), 0) FROM ZELVA_MAT.FORNECEDOR F, ZELVA_VEN.ENTIDADE E\n"
            "         WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND E.ID_ENTIDADE = F.ID_ENTIDADE)\n"
            "  FROM ZELVA.DUAL D, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
            " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA(+) = :SEQUENCIAL_CATEGORIA_ENTRADA"),
        {{QStringLiteral("CODIGO_FORNECEDOR"), cabecalho("CODIGO_FORNECEDOR")},
         {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    vnotaTransferenciaICMS = categoria.empty() ? 0 : categoria[0].toDouble();
    vRealizaApontamentoRetornoNotaRemessa = categoria.empty() ? 0 : categoria[1].toDouble();
    V_PossuiRegimeEspecial = categoria.empty() ? 0 : categoria[2].toDouble();
    ReabreQuery(Q_Item_Entrada, {{QStringLiteral("sequencial_nota_entrada"), cabecalho("SEQUENCIAL_NOTA_ENTRADA")}});
}

void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_MAT.SQ_ITEM_ENTRADA")));
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    for (const char* coluna : {"CREDITA_PIS",
                               "CREDITA_COFINS",
                               "CREDITA_ICMS_ST",
                               "BASE_CALCULO_ICMS_ST",
                               "ALIQUOTA_ICMS_ST",
                               "ALIQUOTA_REDUCAO_ICMS_ST",
                               "VALOR_ICMS_ST",
                               "LIBERADO_VALOR_ICMS_NFE",
                               "LIBERADO_VALOR_IPI_NFE",
                               "LIBERADO_VALOR_PIS_NFE",
                               "LIBERADO_VALOR_COFINS_NFE",
                               "LIBERADO_VALOR_ISS",
                               "ICMS_DIFERIDO",
                               "ALIQUOTA_DESONERACAO",
                               "VALOR_DESONERACAO",
                               "VALOR_ICMS_DESTACADO_NFE",
                               "QBCMONORETEN",
                               "ADREMICMSRETEN",
                               "VICMSMONORETEN",
                               "QBCMONORET",
                               "ADREMICMSRET",
                               "VICMSMONORET",
                               "PERCENTUAL_DESTINO"})
        DataSet.FieldByName(QString::fromLatin1(coluna)).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("MOTREDADREM")).SetAsInteger(9);
}

namespace {

// A refusal of the item's post: told, the item editor's edit focused (its
// tab shown), the post stopped.
[[noreturn]] void recusaItem(const QString& texto, QWidget* foco = nullptr) { Recusa(texto, mtError, foco); }

double numeroItem(const TQuery& q, const char* coluna)
{
    const TField& f = const_cast<TQuery&>(q).FieldByName(QString::fromLatin1(coluna));
    return f.IsNull() ? 0 : f.AsDecimal().toDouble();
}

}  // namespace

void TF_NotasEntradaDetalhe::Q_Item_EntradaBeforePost(TQuery& DataSet)
{
    TF_NotasEntradaDetalheItem& editor = *ItemEditor;
    const auto texto = [&DataSet](const char* c) { return DataSet.FieldByName(QString::fromLatin1(c)).AsString(); };
    DataSet.FieldByName(QStringLiteral("NCM")).SetValue(DataSet.FieldByName(QStringLiteral("NCM_ITEM")).Value());
    FatosRegrasBanco fatos;
    AvisosTela avisos;
    RegrasNotasEntrada regras(fatos, avisos);
    const double cfop = numeroItem(DataSet, "CODIGO_NATUREZA_OPERACAO");
    if (!regras.ValidaCfopEntrada(cfop))
        Abort();
    const double diferido = numeroItem(DataSet, "ICMS_DIFERIDO");
    if (diferido > 100 || diferido < 0) {
        MessageBox(
            diferido > 100
                ? QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!")
                : QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por "
                                 "favor verifique!"),
            QStringLiteral("Atenção"), MB_OK | MB_ICONERROR);
        Abort();
    }
    RotuloTexto base(editor.DBText14);
    RotuloTexto tipo(editor.DBText15);
    if (!regras.ValidaBaseCreditoCfop(base, cfop, numeroItem(DataSet, "CODIGO_BASE_CREDITO"))
        || !regras.ValidaTipoCreditoCfop(tipo, cfop, numeroItem(DataSet, "CODIGO_TIPO_CREDITO")))
        Abort();
    CampoEdit aliquotaIcms(editor.DBEdit18), valorIcms(editor.DBEdit5), aliquotaIpi(editor.DBEdit21),
        valorIpi(editor.DBEdit48), aliquotaPis(editor.DBEdit53), valorPis(editor.DBEdit56),
        aliquotaCofins(editor.DBEdit54), valorCofins(editor.DBEdit57);
    if (!regras.ValidaSituacaoIcms(texto("CODIGO_SITUACAO_TRIBUTARIA"), true, aliquotaIcms, vnotaTransferenciaICMS,
                                   valorIcms, nullptr, QString(), V_PossuiRegimeEspecial)
        || !regras.ValidaSituacaoIpi(texto("SITUACAO_TRIBUTARIA_IPI"), true, aliquotaIpi, valorIpi, nullptr)
        || !regras.ValidaSituacaoPisCofins(texto("SITUACAO_TRIBUTARIA_PIS"), true, aliquotaPis, valorPis,
                                           aliquotaCofins, valorCofins, nullptr, nullptr)
        || !regras.ValidaPisCofinsPessoaFisica(texto("SITUACAO_TRIBUTARIA_PIS"),
                                               numeroItem(Notas.Q_Nota_Entrada, "CODIGO_FORNECEDOR")))
        Abort();
    v_AlterouQuery = VerificaDadosAlterados(&DataSet);
    v_ConfirmaAlteracao = false;
    const QVariant convertida = PegaValorConsulta(
        QStringLiteral(
            "SELECT /*PRG#6773*/ ZELVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL, :QUANTIDADE, "
            ":UNIDADE) QTDE FROM DUAL"),
        {{QStringLiteral("MATERIAL"), DataSet.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value()},
         {QStringLiteral("QUANTIDADE"), DataSet.FieldByName(QStringLiteral("QUANTIDADE_UND")).Value()},
         {QStringLiteral("UNIDADE"), DataSet.FieldByName(QStringLiteral("UNIDADE_ENTRADA")).Value()}});
    DataSet.FieldByName(QStringLiteral("QUANTIDADE"))
        .SetValue(convertida.isNull() ? DataSet.FieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).Value()
                                      : convertida);
    if (DataSet.State() == dsEdit && texto("UTILIZA_LOTE_VALIDADE") == QLatin1String("S")) {
        ReabreQuery(editor.Q_TotalLote, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"),
                                          DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value()}});
        if (numeroItem(editor.Q_TotalLote, "QUANTIDADE") != numeroItem(DataSet, "QUANTIDADE_UND"))
            recusaItem(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
    }
    DataSet.FieldByName(QStringLiteral("APLICACAO_DIRETA")).SetAsInteger(editor.CheckBox1->isChecked() ? 1 : 0);
    const std::vector<QVariant> situacao = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ NVL(SUBSTITUICAO_TRIBUTARIA, 0), NVL(CODIGO_TIPO_REDUCAO, 0)\n"
                       "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST"),
        {{QStringLiteral("CST"), texto("CODIGO_SITUACAO_TRIBUTARIA")}});
    if (!situacao.empty() && situacao[0].toInt() == 1) {
        const std::pair<const char*, TDBEdit*> exigidos[] = {{"BASE_CALCULO_ICMS_ST", editor.DBEditBaseIcmsSt},
                                                             {"ALIQUOTA_ICMS_ST", editor.DBEditAliquotaIcmsSt},
                                                             {"VALOR_ICMS_ST", editor.DbEdtValorAproveitamentoICMSST}};
        const char* const mensagens[] = {"Informe Base Calculo ICMS ST ", "Informe Aliquota ICMS ST ",
                                         "Informe Valor ICMS ST "};
        for (std::size_t i = 0; i < std::size(exigidos); ++i)
            if (numeroItem(DataSet, exigidos[i].first) == 0)
                recusaItem(QString::fromUtf8(mensagens[i]), exigidos[i].second);
    } else {
        for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
            if (numeroItem(DataSet, c) != 0)
                DataSet.FieldByName(QString::fromLatin1(c)).SetAsInteger(0);
        const double formato = numeroItem(DataSet, "FORMATO_ICMS_ST_RETIDO");
        const bool comFormato = formato == 1 || formato == 2;
        if (numeroItem(DataSet, "VALOR_ICMS_ST") > 0 && !comFormato)
            recusaItem(
                QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é "
                               "Obrigatório Informar o Formato!"),
                editor.DBLCBFormatoICMSST);
        if (formato == 2
            && (numeroItem(DataSet, "BASE_CALCULO_ICMS_ST_RETIDO") == 0
                || numeroItem(DataSet, "ALIQUOTA_ICMS_ST_RETIDO") == 0))
            recusaItem(
                QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da "
                               "Entrada no Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!"),
                editor.DBLCBFormatoICMSST);
        if (comFormato && numeroItem(DataSet, "VALOR_ICMS_ST_RETIDO") == 0)
            recusaItem(
                QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito for informado o Formato, é Obrigatório "
                               "Informar o valor de ICMS ST!"),
                editor.DBLCBFormatoICMSST);
    }
    if (vRealizaApontamentoRetornoNotaRemessa == 1) {
        if (numeroItem(DataSet, "SEQUENCIAL_NOTA_SAIDA") == 0)
            recusaItem(
                QStringLiteral(
                    "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento "
                    "de Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota "
                    "Remessa!"),
                editor.edtNotaRemessa);
    } else if (!DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).IsNull()) {
        DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Clear();
    }
    if (!texto("CODIGO_SITUACAO_TRIBUTARIA").isEmpty()) {
        if (situacao.empty())
            recusaItem(QStringLiteral("Código Situação Tributária ICMS inválido!"));
        if (situacao[1].toInt() > 0 && numeroItem(DataSet, "REDUCAO_ICMS") == 0)
            recusaItem(QStringLiteral(
                           "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar "
                           "a Aliquota de Redução."),
                       editor.DBEdit20);
    }
    if (Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL")).AsString() == QLatin1String("D")
        && numeroItem(DataSet, "DIFERENCIAL_ALIQUOTA") > 0 && !(numeroItem(DataSet, "ALIQUOTA_ICMS_INTERNO") > 0))
        recusaItem(
            QStringLiteral(
                "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao "
                "Diferencial de Alíquota."),
            editor.DBEdit37);
    const TField& total = DataSet.FieldByName(QStringLiteral("VALOR_TOTAL"));
    dif_mercadoria += total.AsCurrency() - Currency::fromValue(total.OldValue());
}

// The note's ICMS-ST is its items' own, as the save will store them.
void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterPost(TQuery& DataSet)
{
    const int coluna = DataSet.FieldByName(QStringLiteral("VALOR_ICMS_ST")).Index();
    Currency soma;
    for (int linha = 0; linha < DataSet.RecordCount(); ++linha)
        soma = soma + Currency::fromValue(DataSet.RowValue(linha, coluna));
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (nota.Editing())
        nota.FieldByName(QStringLiteral("SUBSTITUICAO_ICMS")).SetAsCurrency(soma);
    v_ConfirmaAlteracao = true;
}

void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterScroll(TQuery& DataSet)
{
    ItemEditor->Edit1->setText(DataSet.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString());
}

void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterOpen(TQuery& DataSet)
{
    b_modifica_item->setEnabled(!DataSet.IsEmpty() && !Notas.v_AprovacaoTituloPagar);
}

void TF_NotasEntradaDetalhe::b_add_itemClick()
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        nota.Edit();
    Grava();
    nota.Edit();
    AbreItens();
    ItemEditor->DBEdit11->setEnabled(true);
    ItemEditor->b_almoxarifado->setEnabled(true);
    ItemEditor->b_fornecedor->setEnabled(true);
    CodigoMaterialSomenteLeitura = false;
    ItemEditor->NovoRegistro(Q_Item_Entrada);
}

void TF_NotasEntradaDetalhe::b_modifica_itemClick()
{
    if (!b_modifica_item->isEnabled())
        return;
    if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty())
        Abort();
    ItemEditor->DBEdit11->setEnabled(true);
    ItemEditor->b_almoxarifado->setEnabled(true);
    CodigoMaterialSomenteLeitura = true;
    ItemEditor->b_fornecedor->setEnabled(false);
    ItemEditor->AlteraRegistro(Q_Item_Entrada);
    if (v_AlterouQuery && v_ConfirmaAlteracao) {
        v_AlterouQuery = false;
        v_ConfirmaAlteracao = false;
        TQuery& nota = Notas.Q_Nota_Entrada;
        if (!nota.Editing())
            nota.Edit();
        Grava();
        nota.Edit();
    }
}

void TF_NotasEntradaDetalhe::b_exclui_itemClick()
{
    if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty())
        return;
    const QModelIndexList marcadas =
        DBGrid3->selectionModel() ? DBGrid3->selectionModel()->selectedRows() : QModelIndexList();
    if (marcadas.size() < 2) {
        ItemEditor->ExcluiRegistro(Q_Item_Entrada);
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja excluir todos os registros selecionados?"), mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    std::vector<QVariant> chaves;
    for (const QModelIndex& linha : marcadas)
        chaves.push_back(Q_Item_Entrada.RowValue(
            linha.row(), Q_Item_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Index()));
    try {
        for (const QVariant& chave : chaves)
            if (Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {chave}))
                Q_Item_Entrada.Delete();
        Q_Item_Entrada.ApplyUpdates();
    } catch (...) {
        Q_Item_Entrada.CancelUpdates();
        throw;
    }
    Q_Item_Entrada.CommitUpdates();
}

void TF_NotasEntradaDetalhe::SetarNotaSuprimento(int nota_suprimento)
{
    executaBlocoNota(QStringLiteral("BEGIN ZELVA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO(:NOTA_SUPRIMENTO); END;"),
                     {{QStringLiteral("NOTA_SUPRIMENTO"), nota_suprimento}}, true);
}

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
    F_Consulta_Divergencia_Detalhe->Abre(cabecalho("SEQUENCIAL_NOTA_ENTRADA").AsLargeInt());
    ShowModal(*F_Consulta_Divergencia_Detalhe);
}

namespace {

// The editor on a demo note (the key: its SEQUENCIAL_NOTA_ENTRADA), in
// edit as the browser's "Altera" leaves it, on its item list.
class DetalheNotaDemonstracao final : private NotasEntradaDemonstracao, public TF_NotasEntradaDetalhe {
public:
    explicit DetalheNotaDemonstracao(double nota) : TF_NotasEntradaDetalhe(*m_notas)
    {
        TQuery& notas = m_notas->Q_Nota_Entrada;
        if (!notas.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {nota}))
            throw Exception(QStringLiteral("A nota de entrada %1 não está na demonstração.").arg(nota));
        MainTable = &notas;
        notas.Edit();
        FormShow();
    }

    void FormShow() override
    {
        TF_NotasEntradaDetalhe::FormShow();
        for (QWidget* aba : {TabSheet2, TabSheet10, TabSheet8, TabSheet7, TabSheet4})
            if (PageControl1->isTabVisible(PageControl1->indexOf(aba))) {
                PageControl1->setCurrentWidget(aba);
                break;
            }
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(
    TF_NotasEntradaDetalhe,
    {.caption = "Detalhes Nota Entrada",
     .openedBy = "Altera da consulta de notas de entrada (TF_NotasEntrada) e a nota da aprovação de títulos",
     .record = "o SEQUENCIAL_NOTA_ENTRADA da nota; sem ele, a nota 6001 da demonstração"},
    [](const QString& registro) {
        bool numero = false;
        const double nota = registro.isEmpty() ? 6001 : registro.toDouble(&numero);
        if (!registro.isEmpty() && !numero)
            throw zelva::Exception(
                QStringLiteral("\"%1\" não é o SEQUENCIAL_NOTA_ENTRADA de uma nota de entrada.").arg(registro));
        return std::make_unique<zelva::DetalheNotaDemonstracao>(nota);
    })
