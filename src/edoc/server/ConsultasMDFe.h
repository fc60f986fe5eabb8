#pragma once

// The manager's MDF-e lists: every column of the manifest with what the
// page shows of it. Q_MDFe lists the manifests finished by their loading
// lists under key 16 of ZELVA.CLAUSULA_IN, ticked; Q_MDFeRomaneioViagem
// those of a loading list (by its master list) or of a trip, unticked;
// Q_MDFeSelecionado the ticked ones (key 1) with their authorisation as an
// event's date-time. The list's tick is a column of the row (a bare
// constant would not show as ticked in the grid's check box).
namespace zelva::edoc {

#define ZELVA_EDOC_COLUNAS_MDFE                                                                               \
    "M.*, 'MDF' ESPECIE, SUBSTR(ZELVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100)\n"            \
    "       DESCRICAO_SITUACAO, SUBSTR(ZELVA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) " \
    "MODO,\n"                                                                                                 \
    "       SUBSTR(ZELVA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.TIPO_EMITENTE), 1, 100) "                     \
    "DESCRICAO_TIPO_EMITENTE,\n"                                                                              \
    "       NVL(M.QUANTIDADE_CTE, 0) + NVL(M.QUANTIDADE_CT, 0) + NVL(M.QUANTIDADE_NFE, 0)\n"                  \
    "         + NVL(M.QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC, CAST(NULL AS VARCHAR2(60)) LINHA_DIGITAVEL\n"

inline constexpr const char kSqlMDFe[] =
    "SELECT /*PRG# 9100*/ CASE WHEN M.ID_MDFE IS NULL THEN 0 ELSE 1 END SEL, " ZELVA_EDOC_COLUNAS_MDFE
    "  FROM ZELVA_FIS.MDFE M\n"
    " WHERE M.ID_MDFE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 16)\n"
    "   AND M.SITUACAO_FECHAMENTO = 'F'\n"
    " ORDER BY M.NUMERO_MDFE";

#define ZELVA_EDOC_CRITERIO_MDFE_ROMANEIO_VIAGEM                                                        \
    " WHERE M.SEQUENCIAL_ROMANEIO = (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)\n" \
    "                                  FROM ZELVA_VEN.ROMANEIO R\n"                                     \
    "                                 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"            \
    "    OR M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM\n"

inline constexpr const char kSqlMDFeRomaneioViagem[] =
    "SELECT /*PRG# 9100*/ 0 SEL, " ZELVA_EDOC_COLUNAS_MDFE
    "  FROM ZELVA_FIS.MDFE M\n" ZELVA_EDOC_CRITERIO_MDFE_ROMANEIO_VIAGEM " ORDER BY M.NUMERO_MDFE";

inline constexpr const char kSqlVerificaFatViaMDFe[] =
    "SELECT /*PRG# 9100*/ M.ID_MDFE\n"
    "  FROM ZELVA_FIS.MDFE M\n" ZELVA_EDOC_CRITERIO_MDFE_ROMANEIO_VIAGEM " ORDER BY M.ID_MDFE";

inline constexpr const char kSqlMDFeSelecionado[] =
    "SELECT /*PRG# 9100*/ 1 SEL, " ZELVA_EDOC_COLUNAS_MDFE
    "     , REPLACE(TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') DATA_HORA_EVENTO\n"
    "  FROM ZELVA_FIS.MDFE M\n"
    " WHERE M.ID_MDFE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " ORDER BY M.NUMERO_MDFE";

#undef ZELVA_EDOC_CRITERIO_MDFE_ROMANEIO_VIAGEM
#undef ZELVA_EDOC_COLUNAS_MDFE

}  // namespace zelva::edoc
