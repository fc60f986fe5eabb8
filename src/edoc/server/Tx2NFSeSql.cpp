/*
 * Holds the SQL of the service-note queries as fixed strings, with only bound values varying. The
 * two tag queries share their joins, but one excludes the city BIRIGUI and the other requires it,
 * so a note of one company gets its row from at most one of them. Both take the printing data as a
 * parameter, so that text has to be ready before they are opened. The other queries list the
 * note's titles and service items one row each. Two macros supply the summed items and the money
 * format.
 */
#include "edoc/server/Tx2NFSeSql.h"

namespace zelva::edoc::sqlnfse {

// The note's service items summed: withheld taxes each rounded to two
// places per item before the sum, and the greatest description, unit
// value, ISSQN rate and nature of operation.
#define ZELVA_NFSE_SERVICOS                                                                                     \
    "(SELECT I.ID_NOTA_FISCAL,\n"                                                                               \
    "        SUM(ROUND(NVL(I.BASE_PIS, 0) * NVL(I.ALIQUOTA_PIS, 0) / 100, 2)) PIS,\n"                           \
    "        SUM(ROUND(NVL(I.BASE_COFINS, 0) * NVL(I.ALIQUOTA_COFINS, 0) / 100, 2)) COFINS,\n"                  \
    "        SUM(ROUND(NVL(I.VALOR_TOTAL, 0) * NVL(S.ALIQUOTA_CSLL, 0) / 100, 2)) CSLL,\n"                      \
    "        SUM(ROUND(NVL(I.VALOR_TOTAL, 0) * NVL(S.ALIQUOTA_IR, 0) / 100, 2)) IR,\n"                          \
    "        SUM(ROUND(NVL(I.VALOR_TOTAL, 0) * NVL(S.ALIQUOTA_INSS, 0) / 100, 2)) INSS,\n"                      \
    "        SUM(I.QUANTIDADE) QUANTIDADE, MAX(I.DESCRICAO) DESCRICAO, MAX(I.VALOR_UNITARIO) VALOR_UNITARIO,\n" \
    "        MAX(S.ALIQUOTA_ISSQN) ALIQUOTA_ISSQN, MAX(S.CODIGO_NATUREZA_OPERACAO) NATUREZA_OPERACAO\n"         \
    "   FROM ZELVA_NFE.ITEM_NOTA I, ZELVA_MAT.ITEM_NOTA_SERVICO S\n"                                            \
    "  WHERE S.ID_ITEM_NOTA = I.ID_ITEM_NOTA AND I.ID_NOTA_FISCAL = :id_nota_fiscal\n"                          \
    "  GROUP BY I.ID_NOTA_FISCAL) T"

// Writes a point whatever the session's locale, since the format's period is literal. FM drops the
// padding and the 0 before the point keeps a leading zero: null gives 0.00, 0.5 gives 0.50 and
// 1234.5 gives 1234.50. The argument must be a string literal, because it is joined with its
// neighbours into one literal at compile time.
#define ZELVA_NFSE_VALOR(x) "TO_CHAR(NVL(" x ", 0), 'FM999999999990.00')"

// Only the view and the company must have a row; the outer joins leave the fields of the others
// null without losing the note. For a note without services the amounts then read 0.00, while the
// quantity, which has no NVL, stays null. T has one line per note, so several services do not
// multiply the rows: two items with a PIS base of 10.10 at 0.65 give 0.07 each and 0.14 together,
// where rounding only the sum would give 0.13.
QString TagsNFSe()
{
    // Oracle joins a null as empty text, so dadosimpressao still reads |Observacao= when both the
    // parameter and the remarks are null. The note's id is selected twice because the last column
    // is dropped as the key, while idIntegracao must reach the TX2.
    return QStringLiteral(R"(SELECT /*PRG# 9100*/
       V.NUMERO_DOCUMENTO "NumeroRps",
       V.SERIE "SerieRps",
       TO_CHAR(V.DATA_EMISSAO, 'DD/MM/YYYY') "DataEmissao",
       6 "TipoTributacao",
       V.MUNICIPIO_EMPRESA "CodigoCidadePrestacao",
       V.RAZAO_SOCIAL_DEST "RazaoSocialTomador",
       V.ENDERECO_DEST "EnderecoTomador",
       V.NUMERO_DEST "NumeroTomador",
       V.CIDADE_DEST "DescricaoCidadeTomador",
       V.MUNICIPIO_DEST "CodigoCidadeTomador",
       V.UF_DEST "UfTomador",
       V.PAIS_DEST "PaisTomador",
       V.FONE_DEST "TelefoneTomador",
       V.CEP_DEST "CepTomador",
       V.BAIRRO_DEST "BairroTomador",
       V.CNPJ_CPF_DEST "CpfCnpjTomador",
       V.IE_DEST "InscricaoEstadualTomador",
       DECODE(P.IDENTIFICACAO_AMBIENTE_NFE, 2, '555555', E.INSCRICAO_MUNICIPAL) "InscricaoMunicipalPrestador",
       V.RAZAO_SOCIAL_EMPRESA "razaoSocialPrestador",
       NS.CODIGO_ATIVIDADE_SERVICO "CodigoTributacaoMunicipio",
       D.INSCRICAO_MUNICIPAL "InscricaoMunicipalTomador",
       )" ZELVA_NFSE_VALOR("T.PIS") R"( "ValorPis",
       )" ZELVA_NFSE_VALOR("T.COFINS") R"( "ValorCofins",
       )" ZELVA_NFSE_VALOR("T.CSLL") R"( "ValorCsll",
       )" ZELVA_NFSE_VALOR("T.IR") R"( "ValorIr",
       )" ZELVA_NFSE_VALOR("T.INSS") R"( "ValorInss",
       TO_CHAR(T.QUANTIDADE, 'FM999999999990.0000') "QuantidadeServicos",
       T.DESCRICAO "DiscriminacaoServico",
       )" ZELVA_NFSE_VALOR("T.VALOR_UNITARIO") R"( "ValorUnitarioServico",
       )" ZELVA_NFSE_VALOR("T.ALIQUOTA_ISSQN") R"( "AliquotaISS",
       2 "IssRetido",
       V.ID_NOTA_FISCAL "idIntegracao",
       :dados_impressao || '|Observacao=' || NS.OBSERVACOES_CORPO "dadosimpressao",
       V.ID_NOTA_FISCAL /* the key */
  FROM ZELVA_NFE.VW_NFE2 V, ZELVA_FIS.EMPRESA E, ZELVA_NFE.PARAMETROS P, ZELVA_VEN.ENTIDADE D,
       ZELVA_MAT.NOTA_SAIDA NS, )" ZELVA_NFSE_SERVICOS R"(
 WHERE V.ID_NOTA_FISCAL = :id_nota_fiscal
   AND E.CODIGO_EMPRESA = V.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA(+) = V.CODIGO_EMPRESA
   AND D.ID_ENTIDADE(+) = (SELECT N.ID_ENTIDADE_DEST FROM ZELVA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL)
   AND NS.ID_NOTA_FISCAL(+) = V.ID_NOTA_FISCAL
   AND T.ID_NOTA_FISCAL(+) = V.ID_NOTA_FISCAL
   AND UPPER(TRIM(E.CIDADE)) <> 'BIRIGUI')");
}

// Its city test is the exact opposite of the one in TagsNFSe, and both ignore case and outer
// blanks. The two have to change together, or a note could match both layouts or neither. The tax
// sums come from the shared macro, so a change there reaches both.
QString TagsNFSeBirigui()
{
    // The remarks have a field of their own here, so DADOS_IMPRESSAO goes out as bound, without
    // the suffix the standard layout appends. The service lines themselves come from
    // ItensNFSeBirigui.
    return QStringLiteral(R"(SELECT /*PRG# 9100*/
       V.NUMERO_DOCUMENTO "Numerort",
       V.SERIE "codigoseriert",
       TO_CHAR(V.DATA_EMISSAO, 'DD/MM/YYYY') "DataEmissaoRT",
       0 "NumeroNfd",
       V.SERIE "CodSerieDocumento",
       T.NATUREZA_OPERACAO "CodNaturezaOperacao",
       V.MUNICIPIO_EMPRESA "CodigoCidade",
       DECODE(P.IDENTIFICACAO_AMBIENTE_NFE, 2, '555555', E.INSCRICAO_MUNICIPAL) "InscricaoMunicipalEmissor",
       TO_CHAR(V.DATA_EMISSAO, 'DD/MM/YYYY') "DataEmissao",
       V.RAZAO_SOCIAL_DEST "RazaoTomador",
       V.RAZAO_SOCIAL_DEST "NomeFantasiaTomador",
       V.ENDERECO_DEST "EnderecoTomador",
       V.NUMERO_DEST "NumeroEnderecoTomador",
       V.CIDADE_DEST "CidadeTomador",
       V.UF_DEST "EstadoTomador",
       V.PAIS_DEST "PaisTomador",
       V.FONE_DEST "FoneTomador",
       V.FONE_DEST "FaxTomador",
       V.CEP_DEST "CepTomador",
       V.BAIRRO_DEST "BairroTomador",
       E.EMAIL_FINANCEIRO "EmailTomador",
       V.TIPO_PESSOA_DEST "tppessoa",
       V.CNPJ_CPF_DEST "CpfCnpjTomador",
       V.IE_DEST "InscricaoEstadualTomador",
       D.INSCRICAO_MUNICIPAL "InscricaoMunicipalTomador",
       NS.OBSERVACOES_CORPO "Observacao",
       '' "RazaoTransportadora",
       '' "CpfCnpjTransportadora",
       '' "EnderecoTransportadora",
       )" ZELVA_NFSE_VALOR("T.PIS") R"( "Pis",
       )" ZELVA_NFSE_VALOR("T.COFINS") R"( "Cofins",
       )" ZELVA_NFSE_VALOR("T.CSLL") R"( "Csll",
       )" ZELVA_NFSE_VALOR("T.IR") R"( "Irrf",
       )" ZELVA_NFSE_VALOR("T.INSS") R"( "Inss",
       '' "DescDeducoesConstrucao",
       0 "TotalDeducoesConstrucao",
       'True' "TributadoNoMunicipio",
       :DADOS_IMPRESSAO "DADOSIMPRESSAO",
       V.ID_NOTA_FISCAL "idIntegracao",
       V.ID_NOTA_FISCAL /* the key */
  FROM ZELVA_NFE.VW_NFE2 V, ZELVA_FIS.EMPRESA E, ZELVA_NFE.PARAMETROS P, ZELVA_VEN.ENTIDADE D,
       ZELVA_MAT.NOTA_SAIDA NS, )" ZELVA_NFSE_SERVICOS R"(
 WHERE V.ID_NOTA_FISCAL = :id_nota_fiscal
   AND E.CODIGO_EMPRESA = V.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA(+) = V.CODIGO_EMPRESA
   AND D.ID_ENTIDADE(+) = (SELECT N.ID_ENTIDADE_DEST FROM ZELVA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL)
   AND NS.ID_NOTA_FISCAL(+) = V.ID_NOTA_FISCAL
   AND T.ID_NOTA_FISCAL(+) = V.ID_NOTA_FISCAL
   AND UPPER(TRIM(E.CIDADE)) = 'BIRIGUI')");
}

// The billing address, or the customer's own when it has none. The
// service-provision mark of the printing data is no data of the note and is
// not sent.
QString DadosImpressaoNFSe()
{
    // An aggregate without GROUP BY returns a row even for no titles; the HAVING removes it.
    // Titles of 100.00 and 50.50 give ValorTotalLiquido=150.50 and Parcelado, while a single title
    // gives its own due date. DECODE matches null with null, so a blank billing address turns
    // null, MAX skips it and NVL takes the customer's address.
    return QStringLiteral(R"(SELECT /*PRG# 9100*/
       'NumeroFatura=' || MAX(T.NUMERO_TITULO)
       || '|ValorTotalLiquido=' || )" ZELVA_NFSE_VALOR("SUM(T.VALOR)") R"(
       || '|DataVencimentoFatura=' || DECODE(COUNT(*), 1, TO_CHAR(MAX(T.DATA_VENCIMENTO), 'DD/MM/YYYY'), 'Parcelado')
       || '|ValorExtenso=' || ZELVA.EXTENSO(SUM(T.VALOR))
       || '|EndCobranca=' || NVL(MAX(DECODE(TRIM(C.ENDERECO_COBRANCA), NULL, NULL,
                                    C.ENDERECO_COBRANCA || ', ' || C.NUMERO_COBRANCA || ' - ' || C.BAIRRO_COBRANCA
                                    || ' - ' || C.CIDADE_COBRANCA || '/' || C.UF_COBRANCA)),
                                 MAX(C.ENDERECO || ', ' || C.NUMERO || ' - ' || C.CIDADE || '/' || C.UF)) DADOSIMPRESSAO
  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_MAT.NOTA_SAIDA S, ZELVA_FIN.CLIENTE C
 WHERE T.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
   AND S.ID_NOTA_FISCAL = :id_nota_fiscal
   AND C.CODIGO_CLIENTE(+) = S.CODIGO_CLIENTE
HAVING COUNT(*) > 0)");
}

QString FaturaNFSe()
{
    // CONT repeats in each row, so the first one already tells how many titles there are: three
    // titles give three rows with CONT 3.
    return QStringLiteral(R"(SELECT /*PRG# 9100*/
       )" ZELVA_NFSE_VALOR("T.VALOR") R"( VALOR,
       T.NUMERO_TITULO,
       TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO,
       (SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER T2 WHERE T2.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA) CONT
  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_MAT.NOTA_SAIDA S
 WHERE T.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
   AND S.ID_NOTA_FISCAL = :id_nota_fiscal
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER)");
}

QString ItensNFSeBirigui()
{
    // The inner join leaves out items of the note that have no service record. ImpostoRetido is a
    // constant, not read from the item.
    return QStringLiteral(R"(SELECT /*PRG# 9100*/
       TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') "Quantidade",
       I.DESCRICAO "Descricao",
       S.CODIGO_ATIVIDADE "Codatividade",
       )" ZELVA_NFSE_VALOR("I.VALOR_UNITARIO") R"( "ValorUnitario",
       )" ZELVA_NFSE_VALOR("S.ALIQUOTA_ISSQN") R"( "Aliquota",
       'False' "ImpostoRetido"
  FROM ZELVA_NFE.ITEM_NOTA I, ZELVA_MAT.ITEM_NOTA_SERVICO S
 WHERE S.ID_ITEM_NOTA = I.ID_ITEM_NOTA
   AND I.ID_NOTA_FISCAL = :id_nota_fiscal
 ORDER BY S.SEQUENCIAL_ITEM_NOTA_SERVICO)");
}

}  // namespace zelva::edoc::sqlnfse

#undef ZELVA_NFSE_SERVICOS
#undef ZELVA_NFSE_VALOR
