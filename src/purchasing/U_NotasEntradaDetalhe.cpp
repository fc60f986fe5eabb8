#include "purchasing/U_NotasEntradaDetalhe.h"

#include <memory>

#include <QPushButton>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaDemonstracao.h"
#include "purchasing/U_Consulta_Divergencia_Baixar.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/NotasEntradaItemSql.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "purchasing/U_NotasEntradaRegras.h"

namespace zelva {

TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe = nullptr;

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// The models whose documents are electronic, and so carry an access key:
// NF-e, CT-e, CF-e SAT, NFC-e and CT-e OS.
bool modeloEletronico(const QString& codigo)
{
    static const QStringList eletronicos{QStringLiteral("55"), QStringLiteral("57"), QStringLiteral("59"),
                                         QStringLiteral("65"), QStringLiteral("67")};
    return eletronicos.contains(codigo.trimmed());
}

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
        {.name = "Q_ModalidadeTransporte",
         .sql = "SELECT /*PRG#6773*/ ID_MODALIDADE_TRANSPORTE, CODIGO_MODALIDADE_TRANSPORTE || ' - ' || DESCRICAO DESCRICAO\n"
                "  FROM ZELVA_MAT.MODALIDADE_TRANSPORTE ORDER BY CODIGO_MODALIDADE_TRANSPORTE"},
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
                    {.name = "DS_ModalidadeTransporte", .dataset = "Q_ModalidadeTransporte"},
                    {.name = "DS_Item_Entrada", .dataset = "Q_Item_Entrada"}},
    .controls = {
        {.name = "Panel1", .kind = Kind::Panel, .row = 0, .flat = true},
        {.name = "DBEdit5", .parent = "Panel1", .row = 0, .dataSource = "DS_Nota_Entrada", .field = "CODIGO_EMPRESA",
         .caption = "Empresa", .width = 60, .lookup = "b_empresa"},
        {.name = "b_empresa", .kind = Kind::LookupButton, .parent = "Panel1", .row = 0, .column = 1},
        {.kind = Kind::Text, .parent = "Panel1", .row = 0, .column = 2, .dataSource = "DS_Nota_Entrada",
         .field = "NOME_CLIENTE_FORNECEDOR"},
        {.name = "PageControl1", .kind = Kind::PageControl, .row = 1},
        {.name = "TabSheet1", .kind = Kind::Page, .parent = "PageControl1", .caption = "Dados", .grid = true},
        {.name = "DBEdit4", .kind = Kind::MaskEdit, .parent = "TabSheet1", .row = 0, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "NOTA_ENTRADA", .caption = "Número", .width = 110},
        {.name = "DBEdit44", .parent = "TabSheet1", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "SERIE", .caption = "Série", .width = 50},
        {.name = "DBEdit3", .parent = "TabSheet1", .row = 0, .column = 5, .dataSource = "DS_Nota_Entrada",
         .field = "ESPECIE", .caption = "Espécie", .width = 60},
        {.name = "DBEdtModeloDocumento", .parent = "TabSheet1", .row = 1, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_MODELO_DOCUMENTO", .caption = "Modelo", .width = 50},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 1, .column = 2, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_MODELO_DOCUMENTO", .columnSpan = 4},
        {.name = "DBEdit_ChaveAcessoNFe", .kind = Kind::MaskEdit, .parent = "TabSheet1", .row = 2, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "CHAVE_ACESSO_NFE", .caption = "Chave de Acesso", .columnSpan = 5},
        {.name = "DBDateEdit1", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 3, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "DATA_EMISSAO", .caption = "Emissão"},
        {.name = "DBDateEdit2", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 3, .column = 3,
         .dataSource = "DS_Nota_Entrada", .field = "DATA_ENTRADA", .caption = "Entrada"},
        {.name = "DBLookupComboBox1", .kind = Kind::LookupComboBox, .parent = "TabSheet1", .row = 4, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "SEQUENCIAL_CATEGORIA_ENTRADA", .caption = "Categoria",
         .columnSpan = 5},
        {.name = "DBLookupComboBox2", .kind = Kind::LookupComboBox, .parent = "TabSheet1", .row = 5, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "ID_MODALIDADE_TRANSPORTE", .caption = "Modalidade Transporte",
         .columnSpan = 5},
        {.name = "DBEdit_Empenho", .parent = "TabSheet1", .row = 6, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_EMPENHO", .caption = "Empenho", .width = 110},
        {.name = "DBEdit_ObjetoCusto", .parent = "TabSheet1", .row = 7, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_OBJETO_CUSTO", .caption = "Objeto de Custo", .width = 80},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 7, .column = 2, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_OBJETO_CUSTO", .columnSpan = 4},
        {.kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 8, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "VALOR_TOTAL", .caption = "Valor Total", .readOnly = forms::ReadOnlyRule::Always},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 9, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_SITUACAO", .caption = "Situação", .columnSpan = 5},
        {.name = "b_baixar", .kind = Kind::Button, .parent = "TabSheet1", .row = 10, .column = 1,
         .caption = "&Baixar Divergências", .columnSpan = 2},
        {.name = "TabItens", .kind = Kind::Page, .parent = "PageControl1", .caption = "Itens"},
        {.name = "Grid_Itens", .kind = Kind::Grid, .parent = "TabItens", .row = 0, .dataSource = "DS_Item_Entrada",
         .readOnly = ReadOnlyRule::Always},
        {.name = "b_add_item", .kind = Kind::Button, .parent = "TabItens", .row = 1, .caption = "Adiciona"},
        {.name = "b_modifica_item", .kind = Kind::Button, .parent = "TabItens", .row = 1, .column = 1, .caption = "Modifica"},
        {.name = "b_exclui_item", .kind = Kind::Button, .parent = "TabItens", .row = 1, .column = 2, .caption = "Exclui"}},
    .columns = {{.grid = "Grid_Itens", .field = "SEQUENCIAL_ITEM_ENTRADA", .caption = "Item", .width = 60},
                {.grid = "Grid_Itens", .field = "MATERIAL", .caption = "Material", .width = 220},
                {.grid = "Grid_Itens", .field = "QUANTIDADE_UND", .caption = "Quantidade", .width = 90, .format = ",0.0000"},
                {.grid = "Grid_Itens", .field = "VALOR_MERCADORIA", .caption = "Mercadoria", .width = 100, .format = ",0.00"},
                {.grid = "Grid_Itens", .field = "VALOR_ICMS_NFE", .caption = "ICMS", .width = 90, .format = ",0.00"},
                {.grid = "Grid_Itens", .field = "VALOR_TOTAL", .caption = "Total", .width = 100, .format = ",0.00"}},
    .handlers = {{.control = "b_empresa", .event = Event::Click, .handler = "b_empresaClick"},
                 {.control = "DBEdtModeloDocumento", .event = Event::Exit, .handler = "DBEdtModeloDocumentoExit"},
                 {.control = "b_baixar", .event = Event::Click, .handler = "b_baixarClick"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterInsert, .handler = "Q_Item_EntradaAfterInsert"},
                 {.control = "Q_Item_Entrada", .event = Event::BeforePost, .handler = "Q_Item_EntradaBeforePost"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterPost, .handler = "Q_Item_EntradaAfterPost"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterScroll, .handler = "Q_Item_EntradaAfterScroll"},
                 {.control = "Q_Item_Entrada", .event = Event::AfterOpen, .handler = "Q_Item_EntradaAfterOpen"},
                 {.control = "b_add_item", .event = Event::Click, .handler = "b_add_itemClick"},
                 {.control = "b_modifica_item", .event = Event::Click, .handler = "b_modifica_itemClick"},
                 {.control = "Grid_Itens", .event = Event::DblClick, .handler = "b_modifica_itemClick"},
                 {.control = "b_exclui_item", .event = Event::Click, .handler = "b_exclui_itemClick"}},
};
// clang-format on

}  // namespace

TF_NotasEntradaDetalhe::TF_NotasEntradaDetalhe(TF_NotasEntrada& notas, QWidget* parent)
    : TF_DetailGrid2(parent), Notas(notas)
{
    forms::FormBuilder(kNotasEntradaDetalhe)
        .Outside("DS_Nota_Entrada", notas.DS_Nota_Entrada)
        .Build(*this, {ZELVA_MEMBER(Q_ContaContabil),
                       ZELVA_MEMBER(Q_Categorias),
                       ZELVA_MEMBER(DS_Categorias),
                       ZELVA_MEMBER(Q_ModalidadeTransporte),
                       ZELVA_MEMBER(DS_ModalidadeTransporte),
                       ZELVA_MEMBER(Panel1),
                       ZELVA_MEMBER(DBEdit5),
                       ZELVA_MEMBER(b_empresa),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(TabSheet1),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(DBEdit44),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(DBEdtModeloDocumento),
                       ZELVA_MEMBER(DBEdit_ChaveAcessoNFe),
                       ZELVA_MEMBER(DBDateEdit1),
                       ZELVA_MEMBER(DBDateEdit2),
                       ZELVA_MEMBER(DBLookupComboBox1),
                       ZELVA_MEMBER(DBLookupComboBox2),
                       ZELVA_MEMBER(DBEdit_Empenho),
                       ZELVA_MEMBER(DBEdit_ObjetoCusto),
                       ZELVA_MEMBER(b_baixar),
                       ZELVA_MEMBER(b_empresaClick),
                       ZELVA_MEMBER(DBEdtModeloDocumentoExit),
                       ZELVA_MEMBER(b_baixarClick),
                       ZELVA_MEMBER(TabItens),
                       ZELVA_MEMBER(Grid_Itens),
                       ZELVA_MEMBER(b_add_item),
                       ZELVA_MEMBER(b_modifica_item),
                       ZELVA_MEMBER(b_exclui_item),
                       ZELVA_MEMBER(Q_Item_Entrada),
                       ZELVA_MEMBER(Upd_Item_Entrada),
                       ZELVA_MEMBER(DS_Item_Entrada),
                       ZELVA_MEMBER(Q_Item_EntradaAfterInsert),
                       ZELVA_MEMBER(Q_Item_EntradaBeforePost),
                       ZELVA_MEMBER(Q_Item_EntradaAfterPost),
                       ZELVA_MEMBER(Q_Item_EntradaAfterScroll),
                       ZELVA_MEMBER(Q_Item_EntradaAfterOpen),
                       ZELVA_MEMBER(b_add_itemClick),
                       ZELVA_MEMBER(b_modifica_itemClick),
                       ZELVA_MEMBER(b_exclui_itemClick)});
    DBLookupComboBox1->SetListSource(&DS_Categorias);
    DBLookupComboBox1->SetKeyField(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox2->SetListSource(&DS_ModalidadeTransporte);
    DBLookupComboBox2->SetKeyField(QStringLiteral("ID_MODALIDADE_TRANSPORTE"));
    DBLookupComboBox2->SetListField(QStringLiteral("DESCRICAO"));
    setDesignSize(QSize(620, 460));
    FirstTabField = DBEdit4;
    FormCreate();
    F_NotasEntradaDetalhe = this;
    ItemEditor = std::make_unique<TF_NotasEntradaDetalheItem>(*this);
}

TF_NotasEntradaDetalhe::~TF_NotasEntradaDetalhe()
{
    if (F_NotasEntradaDetalhe == this)
        F_NotasEntradaDetalhe = nullptr;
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

void TF_NotasEntradaDetalhe::FormShow()
{
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    for (TQuery* lista : {&Q_Categorias, &Q_ModalidadeTransporte})
        if (!lista->Active())
            lista->Open();
    HabilitaChaveAcesso();
    if (Notas.Q_Nota_Entrada.Active() && !Notas.Q_Nota_Entrada.IsEmpty())
        AbreItens();
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow();
}

void TF_NotasEntradaDetalhe::HabilitaChaveAcesso()
{
    const TQuery& nota = Notas.Q_Nota_Entrada;
    DBEdit_ChaveAcessoNFe->setEnabled(
        nota.Active()
        && modeloEletronico(Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).AsString()));
}

void TF_NotasEntradaDetalhe::DBEdtModeloDocumentoExit(QObject*) { HabilitaChaveAcesso(); }

void TF_NotasEntradaDetalhe::b_empresaClick()
{
    const QVariant empresa = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#6773*/ E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\"\n"
                       "  FROM ZELVA_FIS.EMPRESA E, ZELVA.EMPRESAS_PERMITIDAS P\n"
                       " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA ORDER BY E.CODIGO_EMPRESA"),
        1, 2, 3, pgWordSearch);
    if (!empresa.isValid() || empresa.isNull())
        return;
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        nota.Edit();
    nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    DBEdit5->setFocus();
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
    dif_mercadoria +=
        numeroItem(DataSet, "VALOR_TOTAL") - (total.OldValue().isNull() ? 0 : total.OldValue().toDouble());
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
        Grid_Itens->selectionModel() ? Grid_Itens->selectionModel()->selectedRows() : QModelIndexList();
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

namespace {

class DetalheNotaDemonstracao final : private NotasEntradaDemonstracao, public TF_NotasEntradaDetalhe {
public:
    DetalheNotaDemonstracao() : TF_NotasEntradaDetalhe(*m_notas) { FormShow(); }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_NotasEntradaDetalhe,
             {.caption = "Detalhes Nota Entrada",
              .openedBy = "Altera da consulta de notas de entrada (TF_NotasEntrada) e a nota da aprovação de títulos"},
             [] { return std::make_unique<zelva::DetalheNotaDemonstracao>(); })
