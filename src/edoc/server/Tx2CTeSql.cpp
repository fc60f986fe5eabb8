#include "edoc/server/Tx2CTeSql.h"

#include <QStringList>

namespace zelva::edoc::sqlcte {
namespace {

// One column's expression by layout: the old one, "3.00" and "4.00".
QString por(LayoutCTe layout, const char* antigo, const char* v300, const char* v400)
{
    switch (layout) {
    case LayoutCTe::V300: return QString::fromUtf8(v300);
    case LayoutCTe::V400: return QString::fromUtf8(v400);
    case LayoutCTe::Antigo: break;
    }
    return QString::fromUtf8(antigo);
}

// The party names outside production: a warning text up to "3.00", the
// sender's own name in "4.00".
QString nomeParte(LayoutCTe layout, const char* coluna)
{
    const QString fora = layout == LayoutCTe::V400
                             ? QStringLiteral("V.NOME_REM")
                             : QStringLiteral("'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'");
    return QStringLiteral("DECODE(V.TIPO_AMBIENTE, 1, V.%1, %2)").arg(QLatin1String(coluna), fora);
}

}  // namespace

LayoutCTe layoutCTe(const QString& versaoModal)
{
    const QString v = versaoModal.trimmed();
    if (v == u"4.00")
        return LayoutCTe::V400;
    if (v == u"3.00")
        return LayoutCTe::V300;
    return LayoutCTe::Antigo;
}

QString CabecalhoCTe()
{
    return QStringLiteral(
        "SELECT /*PRG# 9140*/ C.VERSAO_MODAL, C.CHAVE_ACESSO, NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH,"
        "       P.ID_CSRT_RESP_TECNICO"
        "  FROM ZELVA_FIS.CTE C, ZELVA_NFE.PARAMETROS P"
        " WHERE P.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA AND C.ID_CTE = :id_cte");
}

QString TagsCTe(LayoutCTe l)
{
    const bool novo = l != LayoutCTe::Antigo;
    // The CST groups are empty under the simplified regime.
    const QString cst = QStringLiteral("CASE WHEN V.CRT <> 1 AND V.CST_ICMS IN (%1) THEN %2 END");
    auto grupo = [&](const QString& csts, const QString& valor) { return cst.arg(csts, valor); };
    const QString c00 = QStringLiteral("'00'"), c20 = QStringLiteral("'20'"),
                  c404151 = QStringLiteral("'40', '41', '51'"), c40a51 = QStringLiteral("'40', '41', '45', '51'"),
                  c60 = QStringLiteral("'60'");
    const QString c90mesma = QStringLiteral("'90') AND V.UF_INICIO = V.UF_EMPRESA AND (1 = 1");
    const QString c90outra = QStringLiteral("'90') AND NVL(V.UF_INICIO, '-') <> NVL(V.UF_EMPRESA, '-') AND (1 = 1");
    auto alivio = [&](const QString& csts, const char* deson, const char* benef) {
        if (!novo)
            return QStringLiteral("       NULL \"%1\",\n       NULL \"%2\",\n")
                .arg(QLatin1String(deson), QLatin1String(benef));
        return QStringLiteral("       %1 \"%2\",\n       %3 \"%4\",\n")
            .arg(grupo(csts, QStringLiteral("V.VALOR_ICMS_DESONERADO")), QLatin1String(deson),
                 grupo(csts, QStringLiteral("V.CODIGO_BENEFICIO")), QLatin1String(benef));
    };
    const QString tomador = QStringLiteral("CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.%1 END");
    auto tom = [&](const char* coluna) { return tomador.arg(QLatin1String(coluna)); };
    const QString retirada =
        novo ? QStringLiteral("NULL") : QStringLiteral("CASE WHEN V.RETIRADA_DIFERENTE = 1 THEN V.%1 END");
    auto ret = [&](const char* coluna) { return novo ? retirada : retirada.arg(QLatin1String(coluna)); };
    const QString partilha = QStringLiteral("CASE WHEN NVL(TO_NUMBER(V.ALIQUOTA_ICMS_UF_FIM), 0) > 0 THEN V.%1 END");
    auto uf = [&](const char* coluna) { return partilha.arg(QLatin1String(coluna)); };
    const QString carga = QStringLiteral("CASE WHEN V.TIPO_CTE IN (0, 3) THEN %1 END");
    const QString subst = QStringLiteral("CASE WHEN V.TIPO_CTE = 3 THEN %1 END");
    const QString anula = QStringLiteral("CASE WHEN V.TIPO_CTE = 2 THEN %1 END");

    QString sql = QStringLiteral("SELECT /*PRG# 9140*/\n");
    sql += QStringLiteral("       %1 \"versao_2\",\n").arg(por(l, "'2.00'", "V.VERSAO_MODAL", "V.VERSAO_MODAL"));
    sql += QStringLiteral(R"(       'CTe' || V.CHAVE_ACESSO "id_3",
       V.CODIGO_UF_EMPRESA "cUF_5",
       V.CODIGO_NUMERICO "cCT_6",
       V.CFOP "CFOP_7",
       V.NATUREZA_OPERACAO "natOp_8",
)");
    sql += QStringLiteral("       %1 \"forpag_9\",\n").arg(por(l, "V.FORMA_PAGAMENTO", "NULL", "NULL"));
    sql += QStringLiteral(R"(       V.MODELO "mod_10",
       V.SERIE "serie_11",
       V.NUMERO_DOCUMENTO "nCT_12",
)");
    sql += QStringLiteral("       %1 \"dhEmi_13\",\n")
               .arg(por(l, "V.DATA_EMISSAO", "V.DATA_EMISSAO || V.FUSO_HORARIO", "V.DATA_EMISSAO || V.FUSO_HORARIO"));
    sql += QStringLiteral(R"(       1 "tpImp_14",
       V.FORMA_EMISSAO "tpEmis_15",
       V.DIGITO_CHAVE "cDV_16",
       V.TIPO_AMBIENTE "tpAmb_17",
       V.TIPO_CTE "tpCTE_18",
)");
    sql += QStringLiteral("       %1 \"chCTE_1414\",\n")
               .arg(por(l, "NULL", "CASE WHEN V.TIPO_CTE = 1 THEN V.CHAVE_ACESSO_COMPLEMENTO END", "NULL"));
    sql += QStringLiteral(R"(       0 "procEmi_19",
       'Zelva' "verProc_20",
)");
    sql += QStringLiteral("       %1 \"RefCTE_21\",\n").arg(por(l, "V.CHAVE_REFERENCIADA", "NULL", "NULL"));
    sql += QStringLiteral(R"(       V.MUNICIPIO_EMPRESA "cMunEnv_672",
       V.CIDADE_EMPRESA "xMunEnv_673",
       V.UF_EMPRESA "UFEnv_674",
       '01' "modal_25",
       V.TIPO_SERVICO "tpServ_26",
       V.MUNICIPIO_INICIO "cMunIni_27",
       V.CIDADE_INICIO "xMunIni_28",
       V.UF_INICIO "UFini_29",
       V.MUNICIPIO_FIM "cMunFim_30",
       V.CIDADE_FIM "xMunFim_31",
       V.UF_FIM "UFFim_32",
       V.RETIRA "retira_33",
)");
    sql += QStringLiteral("       %1 \"indIEToma_1406\",\n")
               .arg(por(l, "NULL", "V.INDICADOR_IE_TOMADOR", "V.INDICADOR_IE_TOMADOR"));
    sql += QStringLiteral(R"(       CASE WHEN V.TOMADOR_PAPEL <> 4 THEN V.TOMADOR_PAPEL END "toma_36",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_PAPEL END "toma_38",
)");
    const char* const tomadores[][2] = {
        {"CNPJ_TOM", "cnpj_39"},       {"CPF_TOM", "cpf_40"},        {"IE_TOM", "IE_41"},
        {"NOME_TOM", "xNome_42"},      {"FANTASIA_TOM", "xFant_43"}, {"FONE_TOM", "fone_44"},
        {"ENDERECO_TOM", "xlgr_46"},   {"NUMERO_TOM", "nro_47"},     {"COMPLEMENTO_TOM", "xcpl_48"},
        {"BAIRRO_TOM", "xBairro_49"},  {"MUNICIPIO_TOM", "cMun_50"}, {"CIDADE_TOM", "xMun_51"},
        {"CEP_TOM", "cep_52"},         {"UF_TOM", "uf_53"},          {"PAIS_TOM", "cPais_54"},
        {"NOME_PAIS_TOM", "xPais_55"}, {"EMAIL_TOM", "Email_601"}};
    for (const auto& t : tomadores)
        sql += QStringLiteral("       %1 \"%2\",\n").arg(tom(t[0]), QLatin1String(t[1]));
    sql += QStringLiteral(R"(       V.DATA_CONTINGENCIA "dhCont_602",
       V.CONTINGENCIA_JUSTIFICATIVA "xJust_603",
       V.OBSERVACOES_GERAIS "xObs_87",
       V.CNPJ_EMPRESA "cnpj_95",
       V.IE_EMPRESA "ie_96",
)");
    sql += QStringLiteral("       %1 \"xNome_97\",\n").arg(nomeParte(l, "RAZAO_SOCIAL_EMPRESA"));
    sql += QStringLiteral(R"(       V.FANTASIA_EMPRESA "xFant_98",
       V.ENDERECO_EMPRESA "xLgr_100",
       V.NUMERO_EMPRESA "nro_101",
       NULL "xCpl_102",
       V.BAIRRO_EMPRESA "xBairro_103",
       V.MUNICIPIO_EMPRESA "cMun_104",
       V.CIDADE_EMPRESA "xMun_105",
       V.CEP_EMPRESA "cep_106",
       V.UF_EMPRESA "uf_107",
       V.FONE_EMPRESA "fone_110",
)");
    sql += QStringLiteral("       %1 \"CRT_1573\",\n").arg(por(l, "NULL", "NULL", "V.CRT"));
    sql += QStringLiteral(R"(       V.CNPJ_REM "cnpj_112",
       V.CPF_REM "cpf_113",
       V.IE_REM "ie_114",
)");
    sql += QStringLiteral("       %1 \"xNome_115\",\n").arg(nomeParte(l, "NOME_REM"));
    sql += QStringLiteral(R"(       V.FANTASIA_REM "xFant_116",
       V.FONE_REM "fone_117",
       V.ENDERECO_REM "xLgr_119",
       V.NUMERO_REM "nro_120",
       V.COMPLEMENTO_REM "xCpl_121",
       V.BAIRRO_REM "xBairro_122",
       V.MUNICIPIO_REM "cMun_123",
       V.CIDADE_REM "xMun_124",
       V.CEP_REM "cep_125",
       V.UF_REM "uf_126",
       V.PAIS_REM "cPais_127",
       V.NOME_PAIS_REM "xPais_128",
       V.EMAIL_REM "email_604",
       V.CNPJ_EXP "cnpj_165",
       V.CPF_EXP "cpf_166",
       V.IE_EXP "ie_167",
)");
    sql += QStringLiteral("       CASE WHEN V.NOME_EXP IS NOT NULL THEN %1 END \"xNome_168\",\n")
               .arg(nomeParte(l, "NOME_EXP"));
    sql += QStringLiteral(R"(       V.FONE_EXP "fone_169",
       V.ENDERECO_EXP "xLgr_171",
       V.NUMERO_EXP "nro_172",
       V.COMPLEMENTO_EXP "xCpl_173",
       V.BAIRRO_EXP "xBairro_174",
       V.MUNICIPIO_EXP "cMun_175",
       V.CIDADE_EXP "xMun_176",
       V.CEP_EXP "CEP_177",
       V.UF_EXP "UF_178",
       CASE WHEN V.NOME_EXP IS NOT NULL THEN V.PAIS_EXP END "cpais_179",
       CASE WHEN V.NOME_EXP IS NOT NULL THEN V.NOME_PAIS_EXP END "xPais_180",
       V.CNPJ_REC "cnpj_182",
       V.CPF_REC "cpf_183",
       V.IE_REC "ie_184",
)");
    sql += QStringLiteral("       CASE WHEN V.NOME_REC IS NOT NULL THEN %1 END \"xNome_185\",\n")
               .arg(nomeParte(l, "NOME_REC"));
    sql += QStringLiteral(R"(       V.FONE_REC "fone_186",
       V.ENDERECO_REC "xLgr_188",
       V.NUMERO_REC "nro_189",
       V.COMPLEMENTO_REC "xCpl_190",
       V.BAIRRO_REC "xBairro_191",
       V.MUNICIPIO_REC "cMun_192",
       V.CIDADE_REC "xMun_193",
       V.CEP_REC "CEP_194",
       V.UF_REC "UF_195",
       CASE WHEN V.NOME_REC IS NOT NULL THEN V.PAIS_REC END "cpais_196",
       CASE WHEN V.NOME_REC IS NOT NULL THEN V.NOME_PAIS_REC END "xPais_197",
       V.CNPJ_DES "cnpj_199",
       V.CPF_DES "cpf_200",
       V.IE_DES "ie_201",
)");
    sql += QStringLiteral("       CASE WHEN V.NOME_DES IS NOT NULL THEN %1 END \"xNome_202\",\n")
               .arg(nomeParte(l, "NOME_DES"));
    sql += QStringLiteral(R"(       V.FONE_DES "fone_203",
       NULL "isuf_204",
       V.ENDERECO_DES "xLgr_206",
       V.NUMERO_DES "nro_207",
       V.COMPLEMENTO_DES "xCpl_208",
       V.BAIRRO_DES "xBairro_209",
       V.MUNICIPIO_DES "cMun_210",
       V.CIDADE_DES "xMun_211",
       V.CEP_DES "cep_212",
       V.UF_DES "uf_213",
       CASE WHEN V.NOME_DES IS NOT NULL THEN V.PAIS_DES END "cPais_214",
       CASE WHEN V.NOME_DES IS NOT NULL THEN V.NOME_PAIS_DES END "xPais_215",
       V.EMAIL_DES "email_608",
)");
    const char* const retiradas[][2] = {{"CNPJ_RET", "cnpj_217"},      {"NOME_RET", "xNome_219"},
                                        {"ENDERECO_RET", "xLgr_220"},  {"NUMERO_RET", "nro_221"},
                                        {"BAIRRO_RET", "xBairro_223"}, {"MUNICIPIO_RET", "cMun_224"},
                                        {"CIDADE_RET", "xMun_225"},    {"UF_RET", "uf_226"}};
    for (const auto& r : retiradas)
        sql += QStringLiteral("       %1 \"%2\",\n").arg(ret(r[0]), QLatin1String(r[1]));
    sql += QStringLiteral(R"(       V.VALOR_PRESTACAO "vTPrest_228",
       V.VALOR_RECEBER "vRec_229",
)");
    sql += QStringLiteral("       %1 \"cst_609\",\n").arg(grupo(c00, QStringLiteral("V.CST_ICMS")));
    sql += QStringLiteral("       %1 \"vBC_610\",\n").arg(grupo(c00, QStringLiteral("V.VALOR_BASE_ICMS")));
    sql += QStringLiteral("       %1 \"pICMS_611\",\n").arg(grupo(c00, QStringLiteral("V.ALIQUOTA_ICMS")));
    sql += QStringLiteral("       %1 \"vICMS_612\",\n").arg(grupo(c00, QStringLiteral("V.VALOR_ICMS")));
    sql += QStringLiteral("       %1 \"cst_613\",\n").arg(grupo(c20, QStringLiteral("V.CST_ICMS")));
    sql += QStringLiteral("       %1 \"pRedBC_614\",\n").arg(grupo(c20, QStringLiteral("V.PERCENTUAL_REDUCAO_BC")));
    sql += QStringLiteral("       %1 \"vBC_615\",\n").arg(grupo(c20, QStringLiteral("V.VALOR_BASE_ICMS")));
    sql += QStringLiteral("       %1 \"pICMS_616\",\n").arg(grupo(c20, QStringLiteral("V.ALIQUOTA_ICMS")));
    sql += QStringLiteral("       %1 \"vICMS_617\",\n").arg(grupo(c20, QStringLiteral("V.VALOR_ICMS")));
    sql += alivio(c20, "vICMSDeson_522", "cBenef_523");
    sql += QStringLiteral("       %1 \"cst_618\",\n").arg(grupo(c404151, QStringLiteral("V.CST_ICMS")));
    sql += alivio(c40a51, "vICMSDeson_524", "cBenef_525");
    sql += QStringLiteral("       %1 \"cst_619\",\n").arg(grupo(c60, QStringLiteral("V.CST_ICMS")));
    sql += QStringLiteral("       %1 \"vBCSTRet_620\",\n").arg(grupo(c60, QStringLiteral("V.VALOR_BC_ST_RETIDO")));
    sql += QStringLiteral("       %1 \"vICMSSTRet_621\",\n").arg(grupo(c60, QStringLiteral("V.VALOR_ICMS_ST_RETIDO")));
    sql +=
        QStringLiteral("       %1 \"pICMSSTRet_622\",\n").arg(grupo(c60, QStringLiteral("V.ALIQUOTA_ICMS_ST_RETIDO")));
    sql += alivio(c60, "vICMSDeson_526", "cBenef_527");
    sql += QStringLiteral("       %1 \"cst_624\",\n").arg(grupo(c90mesma, QStringLiteral("V.CST_ICMS")));
    sql +=
        QStringLiteral("       %1 \"pRedBC_625\",\n").arg(grupo(c90mesma, QStringLiteral("V.PERCENTUAL_REDUCAO_BC")));
    sql += QStringLiteral("       %1 \"vBC_626\",\n").arg(grupo(c90mesma, QStringLiteral("V.VALOR_BASE_ICMS")));
    sql += QStringLiteral("       %1 \"pICMS_627\",\n").arg(grupo(c90mesma, QStringLiteral("V.ALIQUOTA_ICMS")));
    sql += QStringLiteral("       %1 \"vICMS_628\",\n").arg(grupo(c90mesma, QStringLiteral("V.VALOR_ICMS")));
    sql += alivio(c90mesma, "vICMSDeson_528", "cBenef_529");
    sql += QStringLiteral("       %1 \"cst_630\",\n").arg(grupo(c90outra, QStringLiteral("V.CST_ICMS")));
    sql += QStringLiteral("       %1 \"pRedBCOutraUF_631\",\n")
               .arg(grupo(c90outra, QStringLiteral("V.PERCENTUAL_REDUCAO_BC")));
    sql += QStringLiteral("       %1 \"vBCOutraUF_632\",\n").arg(grupo(c90outra, QStringLiteral("V.VALOR_BASE_ICMS")));
    sql += QStringLiteral("       %1 \"pICMSOutraUF_633\",\n").arg(grupo(c90outra, QStringLiteral("V.ALIQUOTA_ICMS")));
    sql += QStringLiteral("       %1 \"vICMSOutraUF_634\",\n").arg(grupo(c90outra, QStringLiteral("V.VALOR_ICMS")));
    sql += alivio(c90outra, "vICMSDeson_530", "cBenef_531");
    sql += QStringLiteral(R"(       CASE WHEN V.CRT = 1 THEN 1 END "indSN_635",
       V.INFORMACAO_FISCO "infAdFisco_267",
)");
    sql += QStringLiteral("       %1 \"vCarga_671\",\n").arg(carga.arg(QStringLiteral("V.VALOR_CARGA")));
    sql += QStringLiteral("       %1 \"proPred_271\",\n").arg(carga.arg(QStringLiteral("V.PRODUTO_PREDOMINANTE")));
    sql += QStringLiteral("       %1 \"versaoModal_636\",\n").arg(carga.arg(QStringLiteral("V.VERSAO_MODAL")));
    sql += QStringLiteral("       %1 \"nfat_637\",\n").arg(carga.arg(QStringLiteral("V.NUMERO_DOCUMENTO")));
    sql += QStringLiteral("       %1 \"vOrig_638\",\n").arg(carga.arg(QStringLiteral("V.VALOR_PRESTACAO")));
    sql += QStringLiteral("       NULL \"vDesc_639\",\n");
    sql += QStringLiteral("       %1 \"vLiq_640\",\n").arg(carga.arg(QStringLiteral("V.VALOR_PRESTACAO")));
    sql += QStringLiteral("       %1 \"chcte_452\",\n").arg(subst.arg(QStringLiteral("V.CHAVE_SUBSTITUIDO")));
    sql += QStringLiteral("       %1 \"indAlteraToma_1412\",\n")
               .arg(l == LayoutCTe::V400 ? subst.arg(QStringLiteral("V.ALTERA_TOMADOR")) : QStringLiteral("NULL"));
    sql += QStringLiteral("       %1 \"refNFe_454\",\n").arg(subst.arg(QStringLiteral("V.SUBSTITUTO_REF_NFE")));
    sql += QStringLiteral("       %1 \"refCTe_463\",\n")
               .arg(l == LayoutCTe::V400 ? QStringLiteral("NULL") : subst.arg(QStringLiteral("V.SUBSTITUTO_REF_CTE")));
    sql += QStringLiteral("       %1 \"cnpj_456\",\n").arg(subst.arg(QStringLiteral("V.SUBSTITUTO_CNPJ")));
    sql += QStringLiteral("       %1 \"mod_457\",\n").arg(subst.arg(QStringLiteral("V.SUBSTITUTO_MODELO")));
    sql += QStringLiteral("       %1 \"serie_458\",\n").arg(subst.arg(QStringLiteral("V.SUBSTITUTO_SERIE")));
    sql += QStringLiteral("       %1 \"nro_460\",\n").arg(subst.arg(QStringLiteral("V.SUBSTITUTO_NUMERO")));
    sql += QStringLiteral("       %1 \"valor_461\",\n").arg(subst.arg(QStringLiteral("V.SUBSTITUTO_VALOR")));
    sql += QStringLiteral("       %1 \"dEmi_462\",\n").arg(subst.arg(QStringLiteral("V.SUBSTITUTO_DATA_EMISSAO")));
    sql += QStringLiteral("       %1 \"refCTeAnu_465\",\n")
               .arg(novo ? QStringLiteral("NULL") : subst.arg(QStringLiteral("V.SUBSTITUTO_REF_CTE_ANULACAO")));
    const bool anulacao = l != LayoutCTe::V400;
    sql += QStringLiteral("       %1 \"chCTe_509\",\n")
               .arg(anulacao ? anula.arg(QStringLiteral("V.CHAVE_ANULADA")) : QStringLiteral("NULL"));
    sql += QStringLiteral("       %1 \"dEmi_510\",\n")
               .arg(anulacao ? anula.arg(QStringLiteral("V.DATA_EMISSAO_ANULACAO")) : QStringLiteral("NULL"));
    sql += QStringLiteral("       V.RNTRC \"rntrc_305\",\n");
    sql += QStringLiteral("       %1 \"dPrev_306\",\n").arg(por(l, "V.DATA_PREVISTA_ENTREGA", "NULL", "NULL"));
    sql += QStringLiteral("       %1 \"lota_307\",\n").arg(por(l, "V.LOTACAO", "NULL", "NULL"));
    sql += QStringLiteral("       %1 \"CIOT_1001\",\n").arg(por(l, "V.CIOT", "NULL", "NULL"));
    sql += QStringLiteral(R"(       V.NOME_MOTORISTA "xNome_354",
       V.CPF_MOTORISTA "cpf_355",
)");
    sql += QStringLiteral("       %1 \"chave_467\",\n")
               .arg(por(l, "CASE WHEN V.TIPO_CTE = 1 THEN V.CHAVE_ACESSO_COMPLEMENTO END", "NULL", "NULL"));
    const char* const partilhas[][2] = {
        {"VALOR_BC_UF_FIM", "vBCUFFim_676"},       {"ALIQUOTA_ICMS_UF_FIM", "pICMSUFFim_677"},
        {"ALIQUOTA_ICMS_INTER", "pICMSInter_678"}, {"PERCENTUAL_PARTILHA", "pICMSInterPart_679"},
        {"VALOR_ICMS_UF_FIM", "vICMSUFFim_680"},   {"VALOR_ICMS_UF_INICIO", "vICMSUFIni_681"},
        {"ALIQUOTA_FCP_UF_FIM", "pFCPUFFim_682"},  {"VALOR_FCP_UF_FIM", "vFCPUFFim_683"}};
    for (const auto& p : partilhas)
        sql += QStringLiteral("       %1 \"%2\",\n").arg(uf(p[0]), QLatin1String(p[1]));
    sql += QStringLiteral(R"(       P.CNPJ_RESP_TECNICO "CNPJ_471",
       P.NOME_RESP_TECNICO "xContato_472",
       P.EMAIL_RESP_TECNICO "email_473",
       P.FONE_RESP_TECNICO "fone_474",
       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN P.ID_CSRT_RESP_TECNICO END "idCSRT_475",
       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN :hashCSRT END "hashCSRT_476",
       V.ID_CTE "id_cte"
  FROM ZELVA_FIS.V_CTE V, ZELVA_NFE.PARAMETROS P
 WHERE P.CODIGO_EMPRESA(+) = V.CODIGO_EMPRESA
   AND V.ID_CTE = :id_cte)");
    return sql;
}

QString DocumentosNFCTe(LayoutCTe layout)
{
    const QString antigo = layout == LayoutCTe::Antigo ? QStringLiteral("D.MODELO <> 55") : QStringLiteral("1 = 0");
    QString sql = QStringLiteral(R"(SELECT /*PRG# 9140*/
       CASE WHEN D.MODELO <> 55 THEN LPAD(D.MODELO, 2, '0') END "mod_605",
       CASE WHEN D.MODELO <> 55 THEN D.SERIE END "serie_132",
       CASE WHEN D.MODELO <> 55 THEN D.NUMERO END "nDoc_133",
       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') END "dEmi_134",
       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_BASE_ICMS, 'FM999999999990.00') END "vBC_135",
       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_ICMS, 'FM999999999990.00') END "vICMS_136",
       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_BASE_ICMS_ST, 'FM999999999990.00') END "vBCST_137",
       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_ICMS_ST, 'FM999999999990.00') END "vST_138",
       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_PRODUTOS, 'FM999999999990.00') END "vProd_139",
       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_NOTA, 'FM999999999990.00') END "vNF_140",
       CASE WHEN D.MODELO <> 55 THEN D.CFOP END "nCFOP_141",
       CASE WHEN %1 THEN R.CNPJ END "cnpj_145",
       CASE WHEN %1 THEN R.RAZAO_SOCIAL END "xNome_147",
       CASE WHEN %1 THEN R.ENDERECO END "xLgr_148",
       CASE WHEN %1 THEN R.NUMERO END "nro_149",
       CASE WHEN %1 THEN R.BAIRRO END "xBairro_151",
       CASE WHEN %1 THEN R.MUNICIPIO END "cMun_152",
       CASE WHEN %1 THEN R.CIDADE END "xMun_153",
       CASE WHEN %1 THEN R.UF END "uf_154",
       CASE WHEN D.MODELO = 55 THEN D.CHAVE_ACESSO END "chave_156",
       CASE WHEN D.MODELO = 55 THEN D.PIN_SUFRAMA END "pin_157",
       D.ID_CTE_DOCUMENTO "chave"
  FROM ZELVA_FIS.CTE_DOCUMENTO D, ZELVA_FIS.CTE C, ZELVA_FIS.V_CTE_PARTE R
 WHERE C.ID_CTE = D.ID_CTE
   AND R.ID_ENTIDADE(+) = D.RETIRADA_ID_ENTIDADE
   AND D.MODELO IN (1, 4, 55)
   AND NVL(C.TIPO_CTE, 0) NOT IN (1, 2)
   AND NVL(C.TIPO_SERVICO, 0) NOT IN (3, 4)
   AND D.ID_CTE = :id_cte
 ORDER BY D.ID_CTE_DOCUMENTO)");
    return sql.arg(antigo);
}

QString DocumentosOutrosCTe()
{
    return QStringLiteral(R"(SELECT /*PRG# 9140*/
       LPAD(D.MODELO, 2, '0') "tpDoc_159",
       CASE WHEN D.MODELO = 99 THEN NVL(D.DESCRICAO_OUTROS, 'Outros') END "descOutros_160",
       D.NUMERO "nDoc_161",
       TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') "dEmi_162",
       TO_CHAR(D.VALOR_NOTA, 'FM999999999990.00') "vDocFisc_163",
       TO_CHAR(D.DATA_PREVISTA, 'YYYY-MM-DD') "dPrev_801",
       D.ID_CTE_DOCUMENTO "chave"
  FROM ZELVA_FIS.CTE_DOCUMENTO D, ZELVA_FIS.CTE C
 WHERE C.ID_CTE = D.ID_CTE
   AND D.MODELO IN (0, 10, 99)
   AND NVL(C.TIPO_CTE, 0) <> 1
   AND NVL(C.TIPO_SERVICO, 0) NOT IN (3, 4)
   AND D.ID_CTE = :id_cte
 ORDER BY D.ID_CTE_DOCUMENTO)");
}

QString ComponentesCTe()
{
    return QStringLiteral(R"(SELECT /*PRG# 9140*/
       SUBSTR(M.DESCRICAO, 1, 15) "xNome_231",
       TO_CHAR(S.VALOR, 'FM999999999990.00') "vComp_232",
       S.ID_CTE_SERVICO_COMPONENTE "id_cte_servico_componente"
  FROM ZELVA_FIS.CTE_SERVICO_COMPONENTE S, ZELVA_FIS.CTE_COMPONENTE_TRANSPORTE T, ZELVA_MAT.MATERIAL M, ZELVA_FIS.CTE C
 WHERE T.ID_CTE_COMPONENTE_TRANSPORTE = S.ID_CTE_COMPONENTE_TRANSPORTE
   AND M.CODIGO_MATERIAL = T.CODIGO_MATERIAL
   AND C.ID_CTE = S.ID_CTE
   AND NVL(C.TIPO_CTE, 0) <> 1
   AND S.ID_CTE = :id_cte
 ORDER BY S.ID_CTE_SERVICO_COMPONENTE)");
}

QString CargaCTe()
{
    return QStringLiteral(R"(SELECT /*PRG# 9140*/
       G.CODIGO_UNIDADE_MEDIDA "cUnid_274",
       NVL(T.TIPO_MEDIDA, G.TIPO_MEDIDA) "tpMed_275",
       TO_CHAR(G.QUANTIDADE, 'FM999999999990.0000') "qCarga_276",
       G.ID_CTE_CARGA "id_cte_carga"
  FROM ZELVA_FIS.CTE_CARGA G, ZELVA_FIS.V_CTE_TIPO_MEDIDA T, ZELVA_FIS.CTE C
 WHERE T.CODIGO_UNIDADE_MEDIDA(+) = G.CODIGO_UNIDADE_MEDIDA
   AND C.ID_CTE = G.ID_CTE
   AND NVL(C.TIPO_CTE, 0) IN (0, 3)
   AND G.ID_CTE = :id_cte
 ORDER BY G.ID_CTE_CARGA)");
}

QString SeguroCTe()
{
    return QStringLiteral(R"(SELECT /*PRG# 9140*/
       S.RESPONSAVEL_SEGURO "respSeg_299",
       S.NOME_SEGURADORA "xSeg_300",
       S.NUMERO_APOLICE "nApol_301",
       CASE WHEN NVL(C.TIPO_CTE, 0) = 0 THEN S.NUMERO_AVERBACAO END "nAver_302",
       CASE WHEN S.VALOR_CARGA <> 0 THEN TO_CHAR(S.VALOR_CARGA, 'FM999999999990.00') END "vCarga_675",
       S.ID_CTE_SEGURO "id_cte_seguro"
  FROM ZELVA_FIS.CTE_SEGURO S, ZELVA_FIS.CTE C
 WHERE C.ID_CTE = S.ID_CTE
   AND NVL(C.TIPO_CTE, 0) IN (0, 3)
   AND S.ID_CTE = :id_cte
 ORDER BY S.ID_CTE_SEGURO)");
}

// The previous documents' issuer: the party of the role the trip order
// (else the CT-e) names; without a role, the entity whose CNPJ the first
// previous key carries.
QString EmissorDocAnteriorCTe()
{
    return QStringLiteral(R"(SELECT /*PRG# 9140*/
       NVL(P.CNPJ, P.CPF) "CNPJ_284",
       P.IE "IE_286",
       P.UF "UF_287",
       P.RAZAO_SOCIAL "xNome_288",
       C.ID_CTE "id_cte"
  FROM ZELVA_FIS.CTE C, ZELVA_FIS.CTE_VIAGEM_PEDIDO VP, ZELVA_FIS.V_CTE_PARTE P
 WHERE VP.ID_CTE_VIAGEM_PEDIDO(+) = C.ID_CTE_VIAGEM_PEDIDO
   AND NVL(VP.EMISSOR_DOC_ANTERIOR_PAPEL, C.EMISSOR_DOC_ANTERIOR_PAPEL) IS NOT NULL
   AND P.ID_ENTIDADE = DECODE(NVL(VP.EMISSOR_DOC_ANTERIOR_PAPEL, C.EMISSOR_DOC_ANTERIOR_PAPEL),
                              0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE,
                              3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)
   AND NVL(C.TIPO_SERVICO, 0) NOT IN (3, 4)
   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CTE_DOCANTERIOR A WHERE A.ID_CTE = C.ID_CTE
               UNION ALL
               SELECT 1 FROM ZELVA_FIS.VIAGEM_PEDIDO_DOCANTERIOR A WHERE A.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO)
   AND C.ID_CTE = :id_cte
UNION ALL
SELECT ZELVA.SO_NUMERO(E.CNPJ_CPF) "CNPJ_284",
       CASE WHEN UPPER(TRIM(E.RG_INSCRICAO)) = 'ISENTO' THEN 'ISENTO' ELSE ZELVA.SO_NUMERO(E.RG_INSCRICAO) END "IE_286",
       E.UF "UF_287",
       E.RAZAO_SOCIAL "xNome_288",
       C.ID_CTE "id_cte"
  FROM ZELVA_FIS.CTE C, ZELVA_FIS.CTE_VIAGEM_PEDIDO VP, ZELVA_VEN.ENTIDADE E
 WHERE VP.ID_CTE_VIAGEM_PEDIDO(+) = C.ID_CTE_VIAGEM_PEDIDO
   AND NVL(VP.EMISSOR_DOC_ANTERIOR_PAPEL, C.EMISSOR_DOC_ANTERIOR_PAPEL) IS NULL
   AND NVL(C.TIPO_SERVICO, 0) NOT IN (3, 4)
   AND ZELVA.SO_NUMERO(E.CNPJ_CPF) =
       (SELECT SUBSTR(MIN(K.CHAVE_ACESSO), 7, 14)
          FROM (SELECT A.CHAVE_ACESSO FROM ZELVA_FIS.CTE_DOCANTERIOR A WHERE A.ID_CTE = C.ID_CTE
                UNION ALL
                SELECT A.CHAVE_ACESSO FROM ZELVA_FIS.VIAGEM_PEDIDO_DOCANTERIOR A
                 WHERE A.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO) K)
   AND C.ID_CTE = :id_cte)");
}

QString DocAnteriorCTe()
{
    return QStringLiteral(R"(SELECT /*PRG# 9140*/ K.CHAVE_ACESSO "chCTe_1410", K.ORDEM "ordem"
  FROM (SELECT A.CHAVE_ACESSO, A.ID_CTE_DOCANTERIOR ORDEM FROM ZELVA_FIS.CTE_DOCANTERIOR A WHERE A.ID_CTE = :id_cte
        UNION ALL
        SELECT A.CHAVE_ACESSO, A.ID_VIAGEM_PEDIDO_DOCANTERIOR ORDEM
          FROM ZELVA_FIS.VIAGEM_PEDIDO_DOCANTERIOR A, ZELVA_FIS.CTE C
         WHERE A.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO AND C.ID_CTE = :id_cte) K
 ORDER BY 2)");
}

QString MultimodalCTe()
{
    return QStringLiteral(
        R"(SELECT /*PRG# 9140*/ M.CHAVE_ACESSO "ChCTeMultimodal_1415", M.ID_CTE_MULTIMODAL "id_cte_multimodal"
  FROM ZELVA_FIS.CTE_MULTIMODAL M, ZELVA_FIS.CTE C
 WHERE C.ID_CTE = M.ID_CTE AND NVL(C.TIPO_SERVICO, 0) = 4 AND M.ID_CTE = :id_cte
 ORDER BY M.ID_CTE_MULTIMODAL)");
}

QString ComplementosCTe(bool layout4OuPosterior)
{
    QString sql = QStringLiteral(
        R"(SELECT /*PRG# 9140*/ K.CHAVE_ACESSO "chave_467", NULL "chCTE_1414", K.ID_CTE_COMPLEMENTO "id_cte_complemento"
  FROM ZELVA_FIS.CTE_COMPLEMENTO K, ZELVA_FIS.CTE C
 WHERE C.ID_CTE = K.ID_CTE AND C.TIPO_CTE = 1 AND K.ID_CTE = :id_cte)");
    if (layout4OuPosterior)
        sql += QStringLiteral(R"(
UNION ALL
SELECT NULL, C.CHAVE_ACESSO_COMPLEMENTO, 0 FROM ZELVA_FIS.CTE C WHERE C.TIPO_CTE = 1 AND C.ID_CTE = :id_cte)");
    sql += QStringLiteral("\n ORDER BY 3 DESC");
    return sql;
}

QString ComponentesComplementoCTe()
{
    return QStringLiteral(R"(SELECT /*PRG# 9140*/ K.NOME "xNome_471", TO_CHAR(K.VALOR, 'FM999999999990.00') "vComp_472",
       K.ID_CTE_COMPLEMENTO_COMPONENTE "id"
  FROM ZELVA_FIS.CTE_COMPLEMENTO_COMPONENTE K
 WHERE K.ID_CTE_COMPLEMENTO = :id_cte_complemento
 ORDER BY K.ID_CTE_COMPLEMENTO_COMPONENTE)");
}

QString ValePedagioCTe()
{
    return QStringLiteral(R"(SELECT /*PRG# 9140*/
       LPAD(ZELVA.SO_NUMERO(P.CNPJ_FORNECEDOR), 14, '0') "CNPJForn_1002",
       P.NUMERO_COMPRA "nCompra_1003",
       LPAD(ZELVA.SO_NUMERO(P.CNPJ_PAGADOR), 14, '0') "CNPJPg_1004",
       P.ID_CTE_VALE_PEDAGIO "id_cte_vale_pedagio"
  FROM ZELVA_FIS.CTE_VALE_PEDAGIO P
 WHERE P.ID_CTE = :id_cte
 ORDER BY P.ID_CTE_VALE_PEDAGIO)");
}

QString VeiculosCTe(LayoutCTe layout)
{
    // The first four rows of the CT-e, trailers first.
    const QString primeiros = QStringLiteral(
        "(SELECT COUNT(*) FROM ZELVA_FIS.CTE_VEICULO V2 WHERE V2.ID_CTE = V.ID_CTE AND V2.ID_CTE_VEICULO < "
        "V.ID_CTE_VEICULO) < 4");
    const QString ordem =
        QStringLiteral("CASE WHEN NVL(V.TIPO_RODADO, '00') = '00' THEN 1 ELSE 0 END DESC, V.ID_CTE_VEICULO");
    if (layout != LayoutCTe::Antigo)
        return QStringLiteral(R"(SELECT /*PRG# 9140*/ 'PLACA' "xCampo_89", V.PLACA "xTexto_90",
       V.ID_CTE_VEICULO "id_cte_veiculo"
  FROM ZELVA_FIS.CTE_VEICULO V
 WHERE V.ID_CTE = :id_cte
   AND %1
 ORDER BY %2)")
            .arg(primeiros, ordem);
    return QStringLiteral(R"(SELECT /*PRG# 9140*/
       V.CODIGO_INTERNO "cInt_332",
       LPAD(V.RENAVAM, 9, '0') "renavam_333",
       V.PLACA "placa_334",
       V.TARA "tara_335",
       V.CAPACIDADE_KG "capKG_336",
       V.CAPACIDADE_M3 "capM3_337",
       V.TIPO_PROPRIEDADE_VEICULO "tpProp_338",
       CASE WHEN NVL(V.TIPO_RODADO, '00') = '00' THEN 1 ELSE 0 END "tpVeic_339",
       V.TIPO_RODADO "tpRod_340",
       V.TIPO_CARROCERIA "tpCar_341",
       V.UF "uf_342",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN LPAD(P.CPF, 11, '0') END "CPF_344",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN LPAD(P.CNPJ, 14, '0') END "CNPJ_345",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN LPAD(V.PROPRIETARIO_RNTRC, 8, '0') END "RNTRC_346",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN P.RAZAO_SOCIAL END "xNome_347",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN P.IE END "IE_348",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN P.UF END "UF_349",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN 2 END "tpProp_350",
       NULL "xCampo_89",
       NULL "xTexto_90",
       V.ID_CTE_VEICULO "id_cte_veiculo"
  FROM ZELVA_FIS.CTE_VEICULO V, ZELVA_FIS.V_CTE_PARTE P
 WHERE P.ID_ENTIDADE(+) = V.PROPRIETARIO_ID_ENTIDADE
   AND V.ID_CTE = :id_cte
   AND %1
 ORDER BY %2)")
        .arg(primeiros, ordem);
}

QString MotoristasCTe(LayoutCTe layout)
{
    if (layout != LayoutCTe::Antigo)
        return QStringLiteral(
            R"(SELECT /*PRG# 9140*/ 'MOTORISTA' "xCampo_89", M.NOME "xTexto_90", M.ID_CTE_MOTORISTA "id_cte_motorista"
  FROM ZELVA_FIS.CTE_MOTORISTA M
 WHERE M.ID_CTE = :id_cte
 ORDER BY M.ID_CTE_MOTORISTA)");
    return QStringLiteral(R"(SELECT /*PRG# 9140*/ M.NOME "xNome_354", LPAD(ZELVA.SO_NUMERO(M.CPF), 11, '0') "CPF_355",
       NULL "xCampo_89", NULL "xTexto_90", M.ID_CTE_MOTORISTA "id_cte_motorista"
  FROM ZELVA_FIS.CTE_MOTORISTA M
 WHERE M.ID_CTE = :id_cte
 ORDER BY M.ID_CTE_MOTORISTA)");
}

QString EmailsTomadorCTe()
{
    return QStringLiteral(R"(SELECT /*PRG# 9140*/ C.TOMADOR_PAPEL, E.ID_ENTIDADE, E.RAZAO_SOCIAL, TRIM(M.EMAIL) EMAIL
  FROM ZELVA_FIS.CTE C, ZELVA_VEN.ENTIDADE E, ZELVA_VEN.ENTIDADE_EMAIL M
 WHERE E.ID_ENTIDADE(+) = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,
                                 2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)
   AND M.ID_ENTIDADE(+) = E.ID_ENTIDADE
   AND M.TIPO_MAIL(+) = 'FA'
   AND C.ID_CTE = :id_cte
 ORDER BY M.ID_ENTIDADE_EMAIL)");
}

}  // namespace zelva::edoc::sqlcte
