/*
 * Turns one manifest (MDF-e) row and its child tables into the TX2 text, a list of incluir/salvar
 * blocks built straight from SQL. The sqlmdfe functions only return query text whose quoted column
 * aliases are the tag names, and the helpers above them run a query and write each row as a block.
 * MontarTX2MDFe drives it all in a fixed order: hash, main block and access key check first, then
 * cities, road modal, insurance and payment, and last the stored copy. The technical-note flags
 * are read once and bound as 0 or 1, so the SQL itself decides which newer tags get a value. The
 * list being filled is the one inside the TMDFe passed in, which the storing step then reads.
 */
#include "edoc/server/Tx2MDFe.h"

#include "edoc/server/ChecagensEdoc.h"
#include "edoc/server/Tx2.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

const QString kBaseMDFe = QStringLiteral("Data_Base");

// Amounts and weights as the server reads them: "." and no thousands.
#define ZELVA_MDFE_VALOR(x) "TO_CHAR(" x ", 'FM999999999990.00')"

// A tag query of the manifest, opened with its parameters and closed on
// every exit.
class ConsultaMDFe {
public:
    // The parameter names must match the :names in the SQL text, without the colon. A query that
    // gains a parameter needs it added at the call in MontarTX2MDFe too.
    ConsultaMDFe(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros)
        : m_q(kBaseMDFe)
    {
        // The text goes in before the values because the parameters are looked up by name in that
        // text, and the values must be bound before Open runs it.
        m_q.SQL.SetText(sql);
        for (const auto& [nome, valor] : parametros)
            m_q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
        m_q.Open();
    }
    ~ConsultaMDFe() { m_q.Close(); }
    // Not copyable, so a single object is responsible for closing its query.
    ConsultaMDFe(const ConsultaMDFe&) = delete;
    ConsultaMDFe& operator=(const ConsultaMDFe&) = delete;
    TQuery& q() { return m_q; }

private:
    TQuery m_q;
};

// The current row as "incluir<nome>", its fields, then what `dentro`
// writes inside it, and "salvar<nome>".
template <class Dentro>
void blocoMDFe(QStringList& lista, const QString& abre, const QString& fecha, TQuery& q, Dentro&& dentro)
{
    lista << abre;
    AdicionarCamposTX2(lista, q);
    // Runs between the row's fields and the closing tag, so whatever it adds to the same list ends
    // up nested in this block. An unloading city's documents and a policy's endorsement numbers
    // are placed this way.
    dentro();
    lista << fecha;
}

// Every row of the query as one block.
void blocosMDFe(QStringList& lista, const char* abre, const char* fecha, const QString& sql,
                std::initializer_list<std::pair<const char*, QVariant>> parametros)
{
    // A query with no rows writes nothing at all, not even an empty pair of tags, so optional
    // groups need no check at the call.
    ConsultaMDFe c(sql, parametros);
    for (c.q().First(); !c.q().Eof(); c.q().Next())
        blocoMDFe(lista, QString::fromLatin1(abre), QString::fromLatin1(fecha), c.q(), [] {});
}

// A vehicle's owner fields, written only for a third party's vehicle
// (OUTRO_PROPRIETARIO not 0); `n` the vehicle's place, the tags its own.
QString proprietarioVeiculoMDFe(int n, const char* cpf, const char* cnpj, const char* rntrc, const char* nome,
                                const char* ie, const char* uf, const char* tipo)
{
    // For n = 2 this gives the prefix V.VEICULO2_, to which the column names below are appended.
    const QString v = QStringLiteral("V.VEICULO%1_").arg(n);
    // NVL makes a null flag count as 0, so such a vehicle is treated as the company's own and all
    // its owner columns are null.
    const QString outro = QStringLiteral("NVL(%1OUTRO_PROPRIETARIO, 0) <> 0").arg(v);
    // Builds one select column. It ends with a comma, so the caller must follow the returned text
    // with at least one more column.
    auto se = [&](const QString& condicao, const QString& valor, const char* tag) {
        return QStringLiteral("       CASE WHEN %1 THEN %2 END \"%3\",\n").arg(condicao, valor, QLatin1String(tag));
    };
    // Returns seven columns in a fixed order, and Reboque sorts by a column position that counts
    // them. CPF and CNPJ share one source column and are told apart by TIPO_PROPRIETARIO: 'F'
    // fills the first, 'J' the second, and the other stays null. The type tag is the constant '2'
    // for a third party's vehicle.
    return se(outro + QStringLiteral(" AND %1TIPO_PROPRIETARIO = 'F'").arg(v), v + QStringLiteral("CPF_CNPJ"), cpf)
           + se(outro + QStringLiteral(" AND %1TIPO_PROPRIETARIO = 'J'").arg(v), v + QStringLiteral("CPF_CNPJ"), cnpj)
           + se(outro, QStringLiteral("LPAD(%1RNTRC, 8, '0')").arg(v), rntrc)
           + se(outro, v + QStringLiteral("PROPRIETARIO"), nome) + se(outro, v + QStringLiteral("IE"), ie)
           + se(outro, v + QStringLiteral("UF_PROPRIETARIO"), uf) + se(outro, QStringLiteral("'2'"), tipo);
}

}  // namespace

namespace sqlmdfe {

// Fields of the main block, one row per manifest. MontarTX2MDFe also takes the access key from the
// id_3 column, so that alias and its 'MDFe' prefix cannot change on their own.
QString TagsMDFe()
{
    // PARAMETROS is outer joined, so a company without a row there still gets its manifest, with
    // the technical responsible's columns null. NULLIF turns a document count of 0 into null.
    // Amounts keep two decimals, so 1234.5 becomes 1234.50, and the added 0.0001 makes a weight of
    // 0 go out as 0.0001 and one of 1000 as 1000.0001. The check digit is the 44th and last
    // character of the key.
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ '3.00' \"versao_2\",\n"
        "       'MDFe' || V.CHAVE_ACESSO \"id_3\",\n"
        "       LPAD(V.EMITENTE_UF_CODIGO_IBGE, 2, '0') \"cUF_5\",\n"
        "       V.TIPO_AMBIENTE \"tpAmb_6\",\n"
        "       V.TIPO_EMITENTE \"tpEmit_7\",\n"
        "       CASE V.TIPO_TRANSPORTADOR WHEN 'ETC' THEN 1 WHEN 'TAC' THEN 2 WHEN 'CTC' THEN 3 END \"tpTransp_20\",\n"
        "       LPAD(V.MODELO_CODIGO_DOCUMENTO, 2, '0') \"mod_8\",\n"
        "       V.SERIE \"serie_9\",\n"
        "       V.NUMERO_MDFE \"nMDF_10\",\n"
        "       LPAD(V.ID_MDFE, 8, '0') \"cMDF_11\",\n"
        "       SUBSTR(V.CHAVE_ACESSO, 44, 1) \"cDV_12\",\n"
        "       V.MODAL \"modal_13\",\n"
        "       REPLACE(TO_CHAR(V.DATA_EMISSAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') || V.FUSO_HORARIO \"dhEmi_14\",\n"
        "       V.FORMA_EMISSAO \"tpEmis_15\",\n"
        "       V.PROCESSO_EMISSAO \"procEmi_16\",\n"
        "       V.VERSAO_PROCESSO \"verProc_17\",\n"
        "       V.UF_INICIO \"UFIni_18\",\n"
        "       V.UF_FIM \"UFFim_19\",\n"
        "       V.EMITENTE_CNPJ \"CNPJ_26\",\n"
        "       V.EMITENTE_IE \"IE_27\",\n"
        "       V.EMITENTE_RAZAO_SOCIAL \"xNome_28\",\n"
        "       V.EMITENTE_NOME_FANTASIA \"xFant_29\",\n"
        "       V.EMITENTE_ENDERECO \"xLgr_31\",\n"
        "       V.EMITENTE_NUMERO \"nro_32\",\n"
        "       V.EMITENTE_COMPLEMENTO \"xCpl_33\",\n"
        "       V.EMITENTE_BAIRRO \"xBairro_34\",\n"
        "       LPAD(V.EMITENTE_MUNICIPIO_CODIGO, 7, '0') \"cMun_35\",\n"
        "       V.EMITENTE_MUNICIPIO \"xMun_36\",\n"
        "       ZELVA.SO_NUMERO(V.EMITENTE_CEP) \"CEP_37\",\n"
        "       V.EMITENTE_UF \"UF_38\",\n"
        "       V.EMITENTE_FONE \"fone_39\",\n"
        "       V.EMITENTE_EMAIL \"email_40\",\n"
        "       V.VERSAO_PROCESSO \"versaoModal_42\",\n"
        "       NULLIF(V.QUANTIDADE_CTE, 0) \"qCTe_69\",\n"
        "       NULLIF(V.QUANTIDADE_CT, 0) \"qCT_70\",\n"
        "       NULLIF(V.QUANTIDADE_NFE, 0) \"qNFe_71\",\n"
        "       NULLIF(V.QUANTIDADE_NF, 0) \"qNF_72\",\n"
        "       " ZELVA_MDFE_VALOR("V.TOTAL_VALOR_MERCADORIA_TRANSP") " \"vCarga_73\",\n"
        "       V.UNIDADE_PESO \"cUnid_74\",\n"
        "       TO_CHAR(V.PESO_BRUTO + 0.0001, 'FM99999999990.0000') \"qCarga_75\",\n"
        "       V.INFORMACAO_FISCO \"infAdFisco_79\",\n"
        "       V.INFORMACAO_COMPLEMENTAR \"infCpl_80\",\n"
        "       LPAD(V.TIPO_CARGA, 2, '0') \"tpCarga_200\",\n"
        "       V.PRODUTO_PREDOMINANTE \"xProd_201\",\n"
        "       V.PRODUTO_EAN \"cEAN_202\",\n"
        "       ZELVA.SO_NUMERO(V.PRODUTO_NCM) \"NCM_203\",\n"
        "       ZELVA.SO_NUMERO(V.CEP_CARREGAMENTO) \"CEP_204\",\n"
        "       ZELVA.SO_NUMERO(V.CEP_DESCARREGAMENTO) \"CEP_207\",\n"
        "       P.CNPJ_RESP_TECNICO \"CNPJ_179\",\n"
        "       P.NOME_RESP_TECNICO \"XCONTATO_180\",\n"
        "       P.EMAIL_RESP_TECNICO \"EMAIL_181\",\n"
        "       P.FONE_RESP_TECNICO \"FONE_182\",\n"
        "       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN P.ID_CSRT_RESP_TECNICO END \"idCSRT_183\",\n"
        "       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN :hashCSRT END \"hashCSRT_184\",\n"
        "       V.ID_MDFE\n"
        "  FROM ZELVA_FIS.V_MDFE V, ZELVA_NFE.PARAMETROS P\n"
        " WHERE P.CODIGO_EMPRESA(+) = V.CODIGO_EMPRESA\n"
        "   AND V.ID_MDFE = :ID_MDFE");
}

QString MunicipioCarregamento()
{
    // Grouping writes a city once even when it was entered several times, and MIN keeps the order
    // of first entry. With rows 10 for city A, 11 for B and 12 for A, the result is A (10), then B
    // (11).
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ LPAD(C.CODIGO_MUNICIPIO_IBGE, 7, '0') \"cMunCarrega_21\",\n"
        "       SUBSTR(C.DESCRICAO, 1, 60) \"xMunCarrega_22\",\n"
        "       MIN(L.ID_MDFE_LOCAL_CARREGAMENTO) ID_MDFE_LOCAL_CARREGAMENTO\n"
        "  FROM ZELVA_FIS.MDFE_LOCAL_CARREGAMENTO L\n"
        "  JOIN ZELVA_FIN.CIDADE C ON C.ID_CIDADE = L.ID_CIDADE\n"
        " WHERE L.ID_MDFE = :ID_MDFE\n"
        " GROUP BY C.CODIGO_MUNICIPIO_IBGE, C.DESCRICAO\n"
        " ORDER BY MIN(L.ID_MDFE_LOCAL_CARREGAMENTO)");
}

QString Percurso()
{
    // The states come out in the order of their row ids, with no grouping, so the order of entry
    // is the order of the route written.
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ U.UF \"UFPer_24\", U.ID_MDFE_UF_PERCURSO\n"
        "  FROM ZELVA_FIS.MDFE_UF_PERCURSO U\n"
        " WHERE U.ID_MDFE = :ID_MDFE\n"
        " ORDER BY U.ID_MDFE_UF_PERCURSO");
}

// One row per city that has documents to unload. Documents are reached only through this list, so
// each needs a MUNICIPIO_DESCARREGAMENTO_ID that matches a CIDADE row to be written.
QString MunicipioDescarga()
{
    // ID_CIDADE is not a tag but is read by name in MontarTX2MDFe to fetch the city's documents,
    // so it has to stay in both the select and the grouping.
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ C.CODIGO_MUNICIPIO_IBGE \"cMunDescarga_46\", C.DESCRICAO \"xMunDescarga_47\",\n"
        "       C.ID_CIDADE\n"
        "  FROM ZELVA_FIS.MDFE_DOCUMENTO D\n"
        "  JOIN ZELVA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID\n"
        " WHERE D.ID_MDFE = :ID_MDFE\n"
        " GROUP BY C.CODIGO_MUNICIPIO_IBGE, C.DESCRICAO, C.ID_CIDADE\n"
        " ORDER BY C.CODIGO_MUNICIPIO_IBGE, C.ID_CIDADE");
}

// Documents of one type in one city. The type selects both the columns and the MODELO_TIPO filter,
// and it is clamped to 1..4, so 0 acts as 1 and 9 as 4, and the array is never read out of bounds.
QString DocumentosDescarga(int modeloTipo)
{
    // Indexed by type minus one, in the same order as kGrupos in MontarTX2MDFe. Each entry ends
    // with a comma and a line break because the key column follows it in the select.
    static const char* const kColunas[] = {
        // 1 CT-e: its own key, or the document's when the CT-e is not ours.
        "NVL(CT.CHAVE_ACESSO, D.CHAVE_ACESSO) \"chCTe_49\",\n",
        // 2 paper CT.
        "D.NUMERO_DOCUMENTO \"nCT_52\", D.SERIE \"serie_53\", TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi_55\",\n"
        "       " ZELVA_MDFE_VALOR("D.VALOR_TOTAL_CARGA") " \"vCarga_56\",\n",
        // 3 NF-e: an FS-DA note adds its contingency form's code.
        "NVL(N.CHAVE_ACESSO, D.CHAVE_ACESSO) \"chNFe_58\",\n"
        "       CASE WHEN N.FORMA_EMISSAO = 5 THEN N.CHAVE_ACESSO_CONTINGENCIA END \"SegCodBarra_59\",\n",
        // 4 paper NF.
        "D.EMITENTE_CNPJ \"CNPJ_61\", C.UF \"UF_62\", D.NUMERO_DOCUMENTO \"nNF_63\", D.SERIE \"serie_64\",\n"
        "       TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi_65\", " ZELVA_MDFE_VALOR(
            "D.VALOR_TOTAL_CARGA") " \"vNF_66\", D.PIN_SUFRAMA \"PIN_67\",\n",
    };
    // The left joins keep documents that have no CT-e or invoice row of their own, which is what
    // lets the NVL fall back to the key stored on the document. The first arg puts the column text
    // in %1 and the second the type in %2, so the column text must not contain a % marker.
    return QStringLiteral(
               "SELECT /*PRG# 9100*/ %1       D.ID_MDFE_DOCUMENTO\n"
               "  FROM ZELVA_FIS.MDFE_DOCUMENTO D\n"
               "  LEFT JOIN ZELVA_FIS.CTE CT ON CT.ID_CTE = D.ID_CTE\n"
               "  LEFT JOIN ZELVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL\n"
               "  LEFT JOIN ZELVA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID\n"
               " WHERE D.ID_MDFE = :ID_MDFE AND D.MUNICIPIO_DESCARREGAMENTO_ID = :ID_CIDADE\n"
               "   AND D.MODELO_TIPO = %2\n"
               " ORDER BY D.ID_MDFE_DOCUMENTO")
        .arg(QString::fromUtf8(kColunas[qBound(1, modeloTipo, 4) - 1]))
        .arg(qBound(1, modeloTipo, 4));
}

QString Lacre()
{
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ L.NUMERO_LACRE \"nLacre_77\", L.ID_MDFE_LACRE\n"
        "  FROM ZELVA_FIS.MDFE_LACRE L WHERE L.ID_MDFE = :ID_MDFE ORDER BY L.ID_MDFE_LACRE");
}

// The road modal block: carrier registration, the towing vehicle (VEICULO1) and its owner. The
// other vehicles come from Reboque.
QString ModalRodoviario()
{
    // MAX makes the subquery return exactly one value however many toll rows the manifest has;
    // with none it is null. A combination of 2 is written as 02, and the column is null unless the
    // 2021.001 flag is 1.
    return QStringLiteral(
               "SELECT /*PRG# 9100*/ LPAD(V.RNTRC, 8, '0') \"RNTRC_rodo_2\",\n"
               "       V.VEICULO1_CODIGO \"cInt_rodo_5\",\n"
               "       V.VEICULO1_PLACA \"placa_rodo_6\",\n"
               "       V.VEICULO1_TARA \"tara_rodo_7\",\n"
               "       V.VEICULO1_CAPACIDADE_KG \"capKG_rodo_8\",\n"
               "       V.VEICULO1_CAPACIDADE_M3 \"capM3_rodo_9\",\n")
           + proprietarioVeiculoMDFe(1, "CPF_rodo_28", "CNPJ_rodo_29", "RNTRC_rodo_11", "xNome_rodo_30", "IE_rodo_31",
                                     "UF_rodo_32", "tpProp_33")
           + QStringLiteral(
               "       V.VEICULO1_TIPO_RODADO \"tpRod_rodo_34\",\n"
               "       V.VEICULO1_TIPO_CARROCERIA \"tpCar_rodo_35\",\n"
               "       V.VEICULO1_UF \"UF_rodo_36\",\n"
               "       CASE WHEN :NT_2021_001 = 1 THEN\n"
               "            (SELECT LPAD(MAX(P.COMBINACAO_VEICULAR), 2, '0') FROM ZELVA_FIS.MDFE_VALE_PEDAGIO P\n"
               "              WHERE P.ID_MDFE = V.ID_MDFE) END \"CATEGCOMBVEIC_RODO_213\",\n"
               "       V.ID_MDFE\n"
               "  FROM ZELVA_FIS.V_MDFE V WHERE V.ID_MDFE = :ID_MDFE");
}

QString CiotRodoviario()
{
    // A registration needs both its number and its CNPJ to count. Contratante repeats this same
    // test, so the two conditions have to change together.
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ LPAD(C.NUMERO_REGISTRO, 12, '0') \"CIOT_rodo_3\", C.CNPJ \"CNPJ_rodo_161\",\n"
        "       C.ID_MDFE_CIOT\n"
        "  FROM ZELVA_FIS.MDFE_CIOT C\n"
        " WHERE C.ID_MDFE = :ID_MDFE AND C.NUMERO_REGISTRO IS NOT NULL AND C.CNPJ IS NOT NULL\n"
        " ORDER BY C.ID_MDFE_CIOT");
}

QString Condutor()
{
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ M.NOME \"xNome_rodo_13\", M.CPF \"CPF_rodo_14\", M.ID_MDFE_MOTORISTA\n"
        "  FROM ZELVA_FIS.MDFE_MOTORISTA M WHERE M.ID_MDFE = :ID_MDFE ORDER BY M.ID_MDFE_MOTORISTA");
}

// One row for each of vehicles 2 to 4 that has a code. The view holds the vehicles side by side in
// columns, so each one gets its own SELECT and the three are joined by UNION ALL, which requires
// the same columns in the same order in each.
QString Reboque()
{
    QStringList partes;
    for (int n = 2; n <= 4; ++n)
        partes << QStringLiteral(
                      "SELECT /*PRG# 9100*/ V.VEICULO%1_CODIGO \"cInt_rodo_16\",\n"
                      "       V.VEICULO%1_PLACA \"placa_rodo_17\",\n"
                      "       V.VEICULO%1_TARA \"tara_rodo_18\",\n"
                      "       V.VEICULO%1_CAPACIDADE_KG \"capKG_rodo_19\",\n"
                      "       V.VEICULO%1_CAPACIDADE_M3 \"capM3_rodo_20\",\n")
                          .arg(n)
                      + proprietarioVeiculoMDFe(n, "CPF_rodo_37", "CNPJ_rodo_38", "RNTRC_rodo_22", "xNome_rodo_39",
                                                "IE_rodo_40", "UF_rodo_41", "tpProp_42")
                      + QStringLiteral(
                            "       V.VEICULO%1_TIPO_CARROCERIA \"tpCar_rodo_43\",\n"
                            "       V.VEICULO%1_UF \"UF_rodo_44\",\n"
                            "       %1 ORDEM\n"
                            "  FROM ZELVA_FIS.V_MDFE V\n"
                            " WHERE V.ID_MDFE = :ID_MDFE AND V.VEICULO%1_CODIGO IS NOT NULL\n")
                            .arg(n);
    // Column 15 is ORDEM, the vehicle's number: five vehicle columns, seven from
    // proprietarioVeiculoMDFe, then body type, state and ORDEM. Adding or removing a column before
    // it means changing this number, or the trailers are sorted by something else.
    return partes.join(QStringLiteral("UNION ALL\n")) + QStringLiteral(" ORDER BY 15");
}

QString ValePedagio()
{
    // TIPO is sent only when the 2021.001 flag is 1; otherwise its column is null while the rest
    // of the row still goes out.
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ P.CNPJ_FORNECEDOR \"CNPJForn_rodo_25\", P.CNPJ_PAGADOR \"CNPJPg_rodo_26\",\n"
        "       P.NUMERO_COMPRA \"nCompra_rodo_27\", " ZELVA_MDFE_VALOR("P.VALOR") " \"vValePed_rodo_71\",\n"
        "       CASE WHEN :NT_2021_001 = 1 THEN P.TIPO END \"tpValePed_rodo_212\",\n"
        "       P.ID_MDFE_VALE_PEDAGIO\n"
        "  FROM ZELVA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = :ID_MDFE ORDER BY P.ID_MDFE_VALE_PEDAGIO");
}

// The contracting parties are written only when the manifest has neither a complete CIOT
// registration nor any toll voucher row. One voucher is enough to leave them all out.
QString Contratante()
{
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ C.CPF \"CPF_rodo_172\", C.CNPJ \"CNPJ_rodo_173\", C.NOME \"xNome_210\",\n"
        "       C.ID_ESTRANGEIRO \"idEstrangeiro_211\",\n"
        "       CASE WHEN :NT_2022_001 = 1 THEN C.NUMERO_CONTRATO END \"NroContrato_219\",\n"
        "       CASE WHEN :NT_2022_001 = 1 THEN " ZELVA_MDFE_VALOR("C.VALOR_CONTRATO_GLOBAL") " END \"vContratoGlobal_220\",\n"
        "       C.ID_MDFE_CONTRATANTE\n"
        "  FROM ZELVA_FIS.MDFE_CONTRATANTE C\n"
        " WHERE C.ID_MDFE = :ID_MDFE\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIS.MDFE_CIOT I WHERE I.ID_MDFE = C.ID_MDFE\n"
        "                      AND I.NUMERO_REGISTRO IS NOT NULL AND I.CNPJ IS NOT NULL)\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = C.ID_MDFE)\n"
        " ORDER BY C.ID_MDFE_CONTRATANTE");
}

QString Seguro()
{
    // Responsible codes 4 and 5 are sent as 1 and 2, and other values pass unchanged. The left
    // join keeps a policy whose insurer is not found, with null name and CNPJ. ID_MDFE_SEGURO is
    // read by name to fetch the policy's endorsements.
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ DECODE(S.RESPONSAVEL_SEGURO, 4, 1, 5, 2, S.RESPONSAVEL_SEGURO) \"respSeg_153\",\n"
        "       S.CNPJ_RESPONSAVEL \"CNPJ_154\", G.NOME \"xSeg_156\", G.CNPJ \"CNPJ_157\",\n"
        "       S.NUMERO_APOLICE \"nApol_158\", S.ID_MDFE_SEGURO\n"
        "  FROM ZELVA_FIS.MDFE_SEGURO S\n"
        "  LEFT JOIN ZELVA_FIS.SEGURADORA G ON G.ID_SEGURADORA = S.ID_SEGURADORA\n"
        " WHERE S.ID_MDFE = :ID_MDFE ORDER BY S.ID_MDFE_SEGURO");
}

QString Averbacao()
{
    // Oracle treats an empty string as null, so the TRIM test drops numbers made only of spaces as
    // well as missing ones.
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ A.NUMERO_AVERBACAO \"nAver_159\", A.ID_MDFE_SEGURO_AVERBACAO\n"
        "  FROM ZELVA_FIS.MDFE_SEGURO_AVERBACAO A\n"
        " WHERE A.ID_MDFE_SEGURO = :ID_MDFE_SEGURO AND TRIM(A.NUMERO_AVERBACAO) IS NOT NULL\n"
        " ORDER BY A.ID_MDFE_SEGURO_AVERBACAO");
}

// One row per freight payment. The three note flags are bound as numbers and compared with 1, so a
// tag whose note is not in force gets null.
QString InfPag()
{
    // Under the 2021.001 rules a PIX key takes the place of the bank.
    const QString semPix = QStringLiteral("NOT (:NT_2021_001 = 1 AND P.CHAVE_PIX IS NOT NULL)");
    // semPix replaces each %1, so bank, agency and IPEF CNPJ appear or vanish together. With the
    // flag at 1 and a PIX key present only the PIX is filled; with the flag at 0, or without a
    // key, the bank fields are. TIPO_PESSOA sends the same document column to CPF ('F'), CNPJ
    // ('J') or foreign id ('E'). A missing contract value goes out as 0.00, and the advance is
    // sent only for payment type 1.
    return QStringLiteral(
               "SELECT /*PRG# 9100*/ E.RAZAO_SOCIAL \"xnome_185\",\n"
               "       CASE WHEN E.TIPO_PESSOA = 'F' THEN ZELVA.SO_NUMERO(E.CNPJ_CPF) END \"CPF_186\",\n"
               "       CASE WHEN E.TIPO_PESSOA = 'J' THEN ZELVA.SO_NUMERO(E.CNPJ_CPF) END \"CNPJ_187\",\n"
               "       CASE WHEN E.TIPO_PESSOA = 'E' THEN E.CNPJ_CPF END \"idEstrangeiro_188\",\n"
               "       " ZELVA_MDFE_VALOR("NVL(P.VALOR_CONTRATO, 0)") " \"vContrato_189\",\n"
               "       CASE WHEN :NT_2021_001 = 1 AND P.ALTO_DESEMPENHO = 1 THEN 1 END \"indAltoDesemp_214\",\n"
               "       P.TIPO_PAGAMENTO \"indPag_190\",\n"
               "       CASE WHEN :NT_2021_001 = 1 THEN P.CHAVE_PIX END \"PIX_215\",\n"
               "       CASE WHEN %1 THEN LPAD(P.CODIGO_BANCO, 3, '0') END \"codBanco_191\",\n"
               "       CASE WHEN %1 THEN P.AGENCIA || P.DIGITO_AGENCIA END \"codAgencia_192\",\n"
               "       CASE WHEN %1 THEN P.CNPJ_IPEF END \"CNPJIPEF_193\",\n"
               "       CASE WHEN :NT_2021_002 = 1 AND P.TIPO_PAGAMENTO = 1 THEN\n"
               "            " ZELVA_MDFE_VALOR("P.VALOR_ADIANTAMENTO") " END \"vAdiant_216\",\n"
               "       CASE WHEN :NT_2022_001 = 1 AND P.ANTECIPA_ADIANTAMENTO > 0 THEN P.ANTECIPA_ADIANTAMENTO END\n"
               "            \"indAntecipaAdiant_217\",\n"
               "       CASE WHEN :NT_2022_001 = 1 THEN NVL(P.ANTECIPACAO_PARCELA, 0) END \"tpAntecip_218\",\n"
               "       P.ID_MDFE_PAGAMENTO_FRETE\n"
               "  FROM ZELVA_FIS.MDFE_PAGAMENTO_FRETE P\n"
               "  JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
               " WHERE P.ID_MDFE = :ID_MDFE ORDER BY P.ID_MDFE_PAGAMENTO_FRETE")
        .arg(semPix);
}

QString Componentes()
{
    // The join to the payment is what ties a component to the manifest, since the component row
    // carries only the payment's id. Sorting by payment first follows the order of InfPag.
    return QStringLiteral("SELECT /*PRG# 9100*/ LPAD(T.CODIGO, 2, '0') \"tpComp_194\", " ZELVA_MDFE_VALOR(
        "C.VALOR") " \"vComp_195\",\n"
                   "       SUBSTR(C.DESCRICAO, 1, 60) \"xComp_196\", C.ID_MDFE_COMPONENTES_PAG_FRETE\n"
                   "  FROM ZELVA_FIS.MDFE_COMPONENTES_PAG_FRETE C\n"
                   "  JOIN ZELVA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = C.ID_MDFE_PAGAMENTO_FRETE\n"
                   "  JOIN ZELVA_FIS.V_TIPO_COMPONENTE_FRETE T ON T.ID_TIPO_COMPONENTE_FRETE = "
                   "C.ID_TIPO_COMPONENTE_FRETE\n"
                   " WHERE P.ID_MDFE = :ID_MDFE\n"
                   " ORDER BY P.ID_MDFE_PAGAMENTO_FRETE, C.ID_MDFE_COMPONENTES_PAG_FRETE");
}

QString InfPrazo()
{
    // Instalment numbers are counted here rather than stored: 001, 002 and so on by due date, with
    // the row id settling equal dates. The window and the final ORDER BY use the same columns so
    // the numbers rise from block to block. The filter on payment type 1 applies before the
    // counting and therefore leaves no gaps.
    return QStringLiteral(
        "SELECT /*PRG# 9100*/ LPAD(ROW_NUMBER() OVER (ORDER BY R.DATA_VENCIMENTO, R.ID_MDFE_PAGAMENTO_PRAZO), 3, '0')\n"
        "       \"nParcela_197\",\n"
        "       TO_CHAR(R.DATA_VENCIMENTO, 'YYYY-MM-DD') \"dVenc_198\", " ZELVA_MDFE_VALOR("R.VALOR") " \"vParcela_199\",\n"
        "       R.ID_MDFE_PAGAMENTO_PRAZO\n"
        "  FROM ZELVA_FIS.MDFE_PAGAMENTO_PRAZO R\n"
        "  JOIN ZELVA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = R.ID_MDFE_PAGAMENTO_FRETE\n"
        " WHERE P.ID_MDFE = :ID_MDFE AND P.TIPO_PAGAMENTO = 1\n"
        " ORDER BY R.DATA_VENCIMENTO, R.ID_MDFE_PAGAMENTO_PRAZO");
}

}  // namespace sqlmdfe

#undef ZELVA_MDFE_VALOR

// Tells which technical notes apply to the manifest, judged by its id and environment. The results
// are 1 or 0 because the queries bind them directly.
NotasTecnicasMDFe notasTecnicasMDFe(int idMdfe)
{
    TQuery q(kBaseMDFe);
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ TIPO_AMBIENTE FROM ZELVA_FIS.V_MDFE WHERE ID_MDFE = :ID_MDFE"));
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsInteger(idMdfe);
    q.Open();
    // Only TIPO_AMBIENTE 1 gives "P"; any other value, and a manifest that is not found, gives
    // "H". IsEmpty is tested first so that no field is read from an empty result.
    const QString ambiente = !q.IsEmpty() && q.Fields(0).AsInteger() == 1 ? QStringLiteral("P") : QStringLiteral("H");
    const double id = idMdfe;
    // The values are matched to the struct by position, so they must follow the order of its
    // fields.
    return {notaTecnica2021001VigenteMDFe(id, ambiente) ? 1 : 0,
            notaTecnicaVigenteMDFe(QStringLiteral("2021.002"), 1.02, id, ambiente) ? 1 : 0,
            notaTecnicaVigenteMDFe(QStringLiteral("2022.001"), 1.00, id, ambiente) ? 1 : 0};
}

// Looks up the flags for this manifest and hands over to the overload that takes them ready.
// id_mdfe must already be set.
void TTx2MDFe::MontarTX2MDFe(TMDFe& mdfe, qint64 lote) { MontarTX2MDFe(mdfe, lote, notasTecnicasMDFe(mdfe.id_mdfe)); }

// Fills mdfe.MDFe and mdfe.chave_acesso from the database. It throws when the manifest has no
// access key, in which case the list is left empty and nothing is stored.
void TTx2MDFe::MontarTX2MDFe(TMDFe& mdfe, qint64 lote, const NotasTecnicasMDFe& notas)
{
    // Building again for the same object starts from an empty list, so the earlier text is not
    // repeated.
    mdfe.MDFe.clear();
    QStringList& lista = mdfe.MDFe;
    const QVariant id = mdfe.id_mdfe;

    QString hash;
    {
        ConsultaMDFe c(QStringLiteral("SELECT /*PRG# 9100*/ M.CHAVE_ACESSO, NVL(P.ENVIA_HASH_RESP_TECNICO, 0),"
                                      "       P.ID_CSRT_RESP_TECNICO"
                                      "  FROM ZELVA_FIS.MDFE M, ZELVA_NFE.PARAMETROS P"
                                      " WHERE P.CODIGO_EMPRESA(+) = M.CODIGO_EMPRESA AND M.ID_MDFE = :ID_MDFE"),
                       {{"ID_MDFE", id}});
        // The hash stays empty when the manifest is not found or the company's flag is not 1; a
        // null flag, or no parameter row, counts as 0 through the NVL.
        if (!c.q().IsEmpty() && c.q().Fields(1).AsInteger() == 1)
            hash = HashCSRT(c.q().Fields(2).AsString(), c.q().Fields(0).AsString());
    }
    {
        // An empty hash is bound as null. The hash has to be ready before this query because it
        // goes in as a parameter and comes back as an ordinary tag column.
        ConsultaMDFe c(sqlmdfe::TagsMDFe(), {{"ID_MDFE", id}, {"hashCSRT", hash.isEmpty() ? QVariant() : hash}});
        // Skips the four letters of 'MDFe' and takes the 44 characters after them. Without a key
        // Oracle still returns 'MDFe', so testing id_3 itself for emptiness would not reveal it;
        // what remains after the cut is empty and the check below catches it.
        mdfe.chave_acesso =
            c.q().IsEmpty() ? QString() : c.q().FieldByName(QStringLiteral("id_3")).AsString().mid(4, 44).trimmed();
        if (mdfe.chave_acesso.isEmpty())
            throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        // The main block is opened by hand because the lot number and version come before the
        // row's fields, for example idLote=15. It is closed before the groups that follow, which
        // stand after it in the list rather than inside it.
        lista << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(lote)
              << QStringLiteral("versao=3.00");
        AdicionarCamposTX2(lista, c.q());
        lista << QStringLiteral("salvarenviMDFe");
    }
    blocosMDFe(lista, "incluirinfMunCarrega", "salvarinfMunCarrega", sqlmdfe::MunicipioCarregamento(),
               {{"ID_MDFE", id}});
    blocosMDFe(lista, "incluirinfPercurso", "salvarinfPercurso", sqlmdfe::Percurso(), {{"ID_MDFE", id}});
    {
        // Each unloading city holds its documents, CT-e first, then paper
        // CT, NF-e and paper NF.
        static const char* const kGrupos[][2] = {{"incluirinfCTe", "salvarinfCTe"},
                                                 {"incluirinfCT", "salvarinfCT"},
                                                 {"incluirinfNFe", "salvarinfNFe"},
                                                 {"incluirinfNF", "salvarinfNF"}};
        // This query stays open while those of the documents run. Each has its own TQuery, so the
        // position in the city list is not disturbed.
        ConsultaMDFe cidades(sqlmdfe::MunicipioDescarga(), {{"ID_MDFE", id}});
        TQuery& c = cidades.q();
        for (c.First(); !c.Eof(); c.Next())
            blocoMDFe(lista, QStringLiteral("incluirinfMunDescarga"), QStringLiteral("salvarinfMunDescarga"), c, [&] {
                const QVariant cidade = c.FieldByName(QStringLiteral("ID_CIDADE")).Value();
                // The type counts from 1 and the arrays from 0: type 3 uses kGrupos[2], the NF-e
                // tags, with DocumentosDescarga(3). A type without documents in this city writes
                // nothing.
                for (int tipo = 1; tipo <= 4; ++tipo)
                    blocosMDFe(lista, kGrupos[tipo - 1][0], kGrupos[tipo - 1][1], sqlmdfe::DocumentosDescarga(tipo),
                               {{"ID_MDFE", id}, {"ID_CIDADE", cidade}});
            });
    }
    blocosMDFe(lista, "incluirlacres", "salvarlacres", sqlmdfe::Lacre(), {{"ID_MDFE", id}});
    // The flag is bound only for the queries that name it; Reboque, for instance, takes just the
    // manifest's id.
    blocosMDFe(lista, "incluirRodo", "salvarRodo", sqlmdfe::ModalRodoviario(),
               {{"ID_MDFE", id}, {"NT_2021_001", notas.nt2021001}});
    blocosMDFe(lista, "INCLUIRINFCIOT", "SALVARINFCIOT", sqlmdfe::CiotRodoviario(), {{"ID_MDFE", id}});
    blocosMDFe(lista, "incluircondutor", "salvarcondutor", sqlmdfe::Condutor(), {{"ID_MDFE", id}});
    blocosMDFe(lista, "incluirveicReboque", "salvarveicReboque", sqlmdfe::Reboque(), {{"ID_MDFE", id}});
    blocosMDFe(lista, "incluirdisp", "salvardisp", sqlmdfe::ValePedagio(),
               {{"ID_MDFE", id}, {"NT_2021_001", notas.nt2021001}});
    blocosMDFe(lista, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE", sqlmdfe::Contratante(),
               {{"ID_MDFE", id}, {"NT_2022_001", notas.nt2022001}});
    {
        ConsultaMDFe seguros(sqlmdfe::Seguro(), {{"ID_MDFE", id}});
        TQuery& s = seguros.q();
        for (s.First(); !s.Eof(); s.Next())
            blocoMDFe(lista, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"), s, [&] {
                // The policy's id is read from the current row, so each policy holds its own
                // endorsements and no other's.
                blocosMDFe(lista, "INCLUIRNAVER", "SALVARNAVER", sqlmdfe::Averbacao(),
                           {{"ID_MDFE_SEGURO", s.FieldByName(QStringLiteral("ID_MDFE_SEGURO")).Value()}});
            });
    }
    // InfPag is the only query that uses all three flags. The components and instalments follow as
    // separate groups selected by the manifest's id.
    blocosMDFe(lista, "incluirinfPag", "salvarinfPag", sqlmdfe::InfPag(),
               {{"ID_MDFE", id},
                {"NT_2021_001", notas.nt2021001},
                {"NT_2021_002", notas.nt2021002},
                {"NT_2022_001", notas.nt2022001}});
    blocosMDFe(lista, "incluirComp", "salvarComp", sqlmdfe::Componentes(), {{"ID_MDFE", id}});
    blocosMDFe(lista, "incluirinfPrazo", "salvarinfPrazo", sqlmdfe::InfPrazo(), {{"ID_MDFE", id}});

    // The stored copy is a courtesy: the lot goes out whether it was kept.
    const QString falha = gravarTX2MDFe(mdfe);
    // A storing failure arrives as text, with empty meaning success, and is only logged. By this
    // point the list is complete, so the caller can still use it.
    if (!falha.isEmpty())
        m_log->exibirLog(QStringLiteral("Atenção! O TX2 não foi guardado no MDFe: ") + falha, CorLog::Vermelho);
}

// Saves the list as it stands in the manifest's own row, so it has to be called after the list is
// built. Returns the failure text, which the caller has to check.
QString gravarTX2MDFe(const TMDFe& mdfe)
{
    return GuardarTextoTX2(QStringLiteral("ZELVA_FIS.MDFE"), QStringLiteral("ID_MDFE"), mdfe.id_mdfe, mdfe.MDFe);
}

}  // namespace zelva::edoc
