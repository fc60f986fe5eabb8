/*
 * Builds the SQL texts for a title's payment modalities and hands them out as constants or as
 * functions returning QString. The list, insert and update statements are composed at compile time
 * by the constexpr helpers of the first unnamed namespace; the other statements are plain literals
 * or are put together when called. The insert and the update draw on one column table, and the
 * list query gives its columns the names of the binds that table uses, so a row that was read can
 * be saved back by name. Nothing here runs a statement: callers bind the values and execute.
 */
#include "payables/ModalidadeSql.h"

#include <string>
#include <string_view>
#include <vector>

#include <QStringList>

#include "platform/forms/ComposedText.h"

namespace zelva {
namespace {

// The first active account of each entity, as CCE: the payee's account
// where neither the modality nor the supplier has one.
constexpr std::string_view kContaAtivaEntidade =
    "(SELECT C.ID_ENTIDADE, C.CODIGO_BANCO, C.AGENCIA, C.DIGITO_AGENCIA, C.CONTA, C.DIGITO_CONTA\n"
    "          FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE C\n"
    "         WHERE C.ATIVA = 1\n"
    "           AND C.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE)\n"
    "                                                 FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE C2\n"
    "                                                WHERE C2.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "                                                  AND C2.ATIVA = 1)) CCE";

// A column the editor saves: the writers' column and the value it takes
// from the editor's row.
struct ColunaGravada {
    // Has to be a real column of TITULO_PAGAR_MODALIDADE, since it goes as it stands into the
    // INSERT list and the UPDATE's SET.
    const char* coluna;
    // Any SQL expression will do, not just a bind. A bind name may occur more than once in the
    // statement, as :TIPO_CONTA and :FINALIDADE_DOC do, so values have to be bound by name and not
    // by position. Each bind must match a column name of modalidadesTitulo for the row to go back
    // as it came.
    const char* valor;
};

// Every column of the modality as the editor has it, in the record's
// order, with the purpose also kept as a number for the writers.
constexpr ColunaGravada kColunas[] = {
    {"ID_TITULO_PAGAR_MODALIDADE", ":ID_TITULO_PAGAR_MODALIDADE"},
    {"SEQUENCIAL_TITULO_PAGAR", ":SEQUENCIAL_TITULO_PAGAR"},
    {"VALOR", ":VALOR"},
    {"MODALIDADE_PAGAMENTO", ":MODALIDADE_PAGAMENTO"},
    {"RAZAO_SOCIAL_FAVORECIDO", ":RAZAO_SOCIAL_FAVORECIDO"},
    {"TIPO_PESSOA_FAVORECIDO", ":TIPO_PESSOA_FAVORECIDO"},
    {"CNPJ_FAVORECIDO", ":CNPJ_CPF_FAVORECIDO"},
    {"CODIGO_BANCO", ":CODIGO_BANCO_FORNECEDOR"},
    {"CODIGO_AGENCIA", ":CODIGO_AGENCIA_FORNECEDOR"},
    {"DIGITO_AGENCIA", ":DIGITO_AGENCIA_FORNECEDOR"},
    {"CONTA_CORRENTE", ":CONTA_CORRENTE_FORNECEDOR"},
    {"DIGITO_CONTA_CORRENTE", ":DIGITO_CONTA_FORNECEDOR"},
    {"TIPO_DOCUMENTO", ":TIPO_DOCUMENTO"},
    {"CAMPO_LIVRE", ":CAMPO_LIVRE"},
    {"FINALIDADE_DOC_TEXTO", ":FINALIDADE_DOC"},
    {"FINALIDADE_DOC", "TO_NUMBER(:FINALIDADE_DOC)"},
    // The account kinds "1" and "2" of the suppliers, "01" and "02" of the
    // PIX layouts, as the writers read them.
    {"TIPO_CONTA", "DECODE(:TIPO_CONTA, '1', 'CC', '01', 'CC', '2', 'PP', '02', 'PP', :TIPO_CONTA)"},
    {"INSTRUCAO", ":INSTRUCAO"},
    {"CARTEIRA", ":CARTEIRA"},
    {"VALOR_DOCUMENTO", ":VALOR_DOCUMENTO"},
    {"FATOR_VENCIMENTO", ":FATOR_VENCIMENTO"},
    {"CODIGO_BANCO_BOLETO", ":CODIGO_BANCO"},
    {"CODIGO_EMPRESA_LOCAL", ":CODIGO_EMPRESA_LOCAL"},
    {"DIGITO_CODIGO_BARRA", ":DIGITO_CODIGO_BARRA"},
    {"NOSSO_NUMERO", ":NOSSO_NUMERO"},
    {"MOEDA", ":MOEDA"},
    {"HORA_CONSULTA_SALDO", ":HORA_CONSULTA_SALDO"},
    {"CODIGO_BANCO_MODALIDADE", ":CODIGO_BANCO_MODALIDADE"},
    {"CODIGO_COMPENSACAO", ":CODIGO_COMPENSACAO"},
    {"CODIGO_PARAMETRO_PAG_INSS", ":ID_PARAMETRO_PAGAMENTO_INSS"},
    {"DESCRICAO_MODALIDADE", ":DESCRICAO_MODALIDADE"},
    {"TIPO_CONTRIBUINTE", ":TIPO_CONTRIBUINTE"},
    {"ID_CONTRIBUINTE", ":ID_CONTRIBUINTE"},
    {"NOME_CONTRIBUINTE", ":NOME_CONTRIBUINTE"},
    {"CODIGO_RECEITA_TRIBUTO", ":CODIGO_RECEITA_TRIBUTO"},
    {"NUMERO_REFERENCIA_TRIBUTO", ":NUMERO_REFERENCIA_TRIBUTO"},
    {"CODIGO_DIVIDA_ATIVA", ":CODIGO_DIVIDA_ATIVA"},
    {"INSCRICAO_ESTADUAL_TRIBUTO", ":INSCRICAO_ESTADUAL"},
    {"NUMERO_PARCELA_NOTIFICACAO", ":NUMERO_PARCELA_NOTIFICACAO"},
    {"EXERCICIO", ":EXERCICIO"},
    {"RENAVAM", ":RENAVAM"},
    {"UNIDADE_FEDERATIVA", ":UNIDADE_FEDERATIVA"},
    {"CODIGO_MUNICIPIO", ":CODIGO_MUNICIPIO"},
    {"PLACA", ":PLACA"},
    {"VALOR_RECEITA_BRUTA_ACUMULADA", ":VALOR_RECEITA_BRUTA_ACUMULADA"},
    {"PAGAMENTO_FGTS", ":PAGAMENTO_FGTS"},
    {"ID_FGTS", ":ID_FGTS"},
    {"NUMERO_LACRE_CONECT_SOCIAL", ":NUMERO_LACRE_CONECT_SOCIAL"},
    {"DIGITO_LACRE_CONECT_SOCIAL", ":DIGITO_LACRE_CONECT_SOCIAL"},
    {"CODIGO_FILIAL", ":CODIGO_FILIAL"},
    {"LINHA_DIGITAVEL", ":LINHA_DIGITAVEL_BOLETO"},
    {"VALOR_HONORARIO", ":VALOR_HONORARIO"},
    {"VALOR_OUTRAS_ENTIDADES", ":VALOR_OUTRAS_ENTIDADES"},
    {"INDICE", ":CODIGO_INDICE"},
    {"CODIGO_BARRA", ":CODIGO_BARRA_BOLETO"},
    {"ID_TIPO_CODBAR", ":ID_TIPO_CODBAR"},
    {"NOVO_RENAVAM", ":NOVO_RENAVAM"},
    {"CODIGO_RASTREAMENTO", ":CODIGO_RASTREAMENTO"},
    {"RECONHECIMENTO_DIVIDA", ":RECONHECIMENTO_DIVIDA"},
    {"CODIGO_MOTIVO_ALEGACAO", ":CODIGO_MOTIVO_ALEGACAO"},
    {"DATA_VENCIMENTO_BOLETO", ":DATA_VENCIMENTO_BOLETO"},
    {"DATA_PAGAMENTO_BOLETO", ":DATA_PAGAMENTO_BOLETO"},
    {"RAZAO_SOCIAL_PAGADOR", ":RAZAO_SOCIAL_PAGADOR"},
    {"TIPO_PESSOA_PAGADOR", ":TIPO_PESSOA_PAGADOR"},
    {"CNPJ_CPF_PAGADOR", ":CNPJ_CPF_PAGADOR"},
    {"RAZAO_SOCIAL_SACADOR", ":RAZAO_SOCIAL_SACADOR"},
    {"TIPO_PESSOA_SACADOR", ":TIPO_PESSOA_SACADOR"},
    {"CNPJ_CPF_SACADOR", ":CNPJ_CPF_SACADOR"},
    {"TIPO_CHAVE", ":TIPO_CHAVE"},
    {"CHAVE_PIX", ":CHAVE_PIX"},
    {"PIX_QRCODE", ":PIX_QRCODE"},
    {"INDICATIVO_FORMA_PAGAMENTO", ":INDICATIVO_FORMA_PAGAMENTO"},
    {"COMP_TIPO_SERVICO", ":COMP_TIPO_SERVICO"},
    {"FINALIDADE_TED", ":FINALIDADE_TED"},
};

// Joins the parts with the separator between them: {"A", "B"} with ", " gives "A, B", and an empty
// list gives an empty text. It is constexpr because the statements below are composed during
// compilation.
constexpr std::string junta(const std::vector<std::string>& partes, std::string_view separador)
{
    std::string texto;
    for (const std::string& p : partes) {
        // The test is on the text so far, not on the position, so a separator is left out until
        // something has been written. That avoids a leading comma, which would break the SQL; the
        // parts passed here are never empty.
        if (!texto.empty())
            texto += separador;
        texto += p;
    }
    return texto;
}

// The payee's bank account: the row's, else the supplier's, else the
// supplier entity's first active account's.
constexpr std::string conta(const char* modalidade, const char* fornecedor, const char* entidade)
{
    // The fallback works column by column, the innermost NVL being tried last. With no bank on the
    // modality and 422 on the supplier the result is 422; the entity's account counts only when
    // both are null. The three names are separate parameters because the tables name the same
    // datum differently, such as CONTA_CORRENTE, CONTA_CORRENTE_FORNECEDOR and CONTA.
    return std::string("NVL(M.") + modalidade + ", NVL(F." + fornecedor + ", CCE." + entidade + "))";
}

// The sum of the title's modalities whose electronic-payment item came back
// with RETORNO (none: all of them).
constexpr std::string soma(const char* retorno)
{
    // The subquery is tied to the outer row through M.SEQUENCIAL_TITULO_PAGAR, so it gives the
    // total of the whole title and repeats it on each of the title's rows. NVL turns the null that
    // SUM gives over no rows into 0.
    std::string sql =
        "(SELECT NVL(SUM(M2.VALOR), 0) FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE M2\n"
        "         WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR";
    // EXISTS and not a join: a modality with two items that came back with the same code must add
    // its value once, not twice. The code goes into the text as a literal, so it has to be a plain
    // constant like the ones modalidadesTitulo passes.
    if (retorno)
        sql += std::string(
                   "\n           AND EXISTS (SELECT 1 FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
                   "                        WHERE I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE\n"
                   "                          AND I.RETORNO = '")
               + retorno + "')";
    // Closes the subquery opened above. The caller adds the column name after it.
    return sql + ")";
}

// Composes the query behind the editor's rows, one row for each modality of the title. A column
// renamed here takes the name of its bind in kColunas (CNPJ_FAVORECIDO becomes
// CNPJ_CPF_FAVORECIDO, INDICE becomes CODIGO_INDICE), so a new saved column has to be added both
// here and there. Values that fall back on the supplier look like the modality's own in the
// result, and an update that sends the row back unchanged stores them in the modality.
constexpr std::string modalidadesTitulo()
{
    // Kept apart because it is used twice, as the bank code and as the key of the BANCO_CREDITO
    // look-up. Both have to follow the same fallback, or the name shown could belong to another
    // bank than the code.
    const std::string bancoFavorecido = conta("CODIGO_BANCO", "CODIGO_BANCO", "CODIGO_BANCO");
    // Some columns undo what kColunas does on saving. TIPO_CONTA turns 'CC' into '1' and 'PP' into
    // '2', so an account kind saved from '01' is read back as '1'. FINALIDADE_DOC prefers the text
    // column, which keeps a leading zero that the numeric one loses. The digitable line is cut
    // into four blocks of 12, starting at 1, 13, 25 and 37; a line of 47 characters leaves 11 in
    // the last block, and a shorter one can leave blocks null.
    const std::vector<std::string> colunas = {
        "M.ID_TITULO_PAGAR_MODALIDADE",
        "M.SEQUENCIAL_TITULO_PAGAR",
        "M.VALOR",
        "M.MODALIDADE_PAGAMENTO",
        "M.RAZAO_SOCIAL_FAVORECIDO",
        "NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO",
        "M.CNPJ_FAVORECIDO CNPJ_CPF_FAVORECIDO",
        bancoFavorecido + " CODIGO_BANCO_FORNECEDOR",
        conta("CODIGO_AGENCIA", "CODIGO_AGENCIA", "AGENCIA") + " CODIGO_AGENCIA_FORNECEDOR",
        conta("DIGITO_AGENCIA", "DIGITO_AGENCIA", "DIGITO_AGENCIA") + " DIGITO_AGENCIA_FORNECEDOR",
        conta("CONTA_CORRENTE", "CONTA_CORRENTE_FORNECEDOR", "CONTA") + " CONTA_CORRENTE_FORNECEDOR",
        conta("DIGITO_CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE", "DIGITO_CONTA") + " DIGITO_CONTA_FORNECEDOR",
        "M.TIPO_DOCUMENTO",
        "M.CAMPO_LIVRE",
        "NVL(M.FINALIDADE_DOC_TEXTO, TO_CHAR(M.FINALIDADE_DOC)) FINALIDADE_DOC",
        "DECODE(M.TIPO_CONTA, 'CC', '1', 'PP', '2', M.TIPO_CONTA) TIPO_CONTA",
        "M.INSTRUCAO",
        "M.CARTEIRA",
        "M.VALOR_DOCUMENTO",
        "M.FATOR_VENCIMENTO",
        "M.CODIGO_BANCO_BOLETO CODIGO_BANCO",
        "M.CODIGO_EMPRESA_LOCAL",
        "M.DIGITO_CODIGO_BARRA",
        "M.NOSSO_NUMERO",
        "M.MOEDA",
        "M.HORA_CONSULTA_SALDO",
        "M.CODIGO_BANCO_MODALIDADE",
        "M.CODIGO_COMPENSACAO",
        "M.CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS",
        "M.DESCRICAO_MODALIDADE",
        "M.TIPO_CONTRIBUINTE",
        "M.ID_CONTRIBUINTE",
        "M.NOME_CONTRIBUINTE",
        "M.CODIGO_RECEITA_TRIBUTO",
        "M.NUMERO_REFERENCIA_TRIBUTO",
        "M.CODIGO_DIVIDA_ATIVA",
        "M.INSCRICAO_ESTADUAL_TRIBUTO INSCRICAO_ESTADUAL",
        "M.NUMERO_PARCELA_NOTIFICACAO",
        "M.EXERCICIO",
        "M.RENAVAM",
        "M.UNIDADE_FEDERATIVA",
        "M.CODIGO_MUNICIPIO",
        "M.PLACA",
        "M.VALOR_RECEITA_BRUTA_ACUMULADA",
        "M.PAGAMENTO_FGTS",
        "M.ID_FGTS",
        "M.NUMERO_LACRE_CONECT_SOCIAL",
        "M.DIGITO_LACRE_CONECT_SOCIAL",
        "M.CODIGO_FILIAL",
        "M.LINHA_DIGITAVEL LINHA_DIGITAVEL_BOLETO",
        "M.VALOR_HONORARIO",
        "M.VALOR_OUTRAS_ENTIDADES",
        "M.INDICE CODIGO_INDICE",
        "M.CODIGO_BARRA CODIGO_BARRA_BOLETO",
        "M.ID_TIPO_CODBAR",
        "M.NOVO_RENAVAM",
        "M.CODIGO_RASTREAMENTO",
        "M.RECONHECIMENTO_DIVIDA",
        "M.CODIGO_MOTIVO_ALEGACAO",
        "M.DATA_VENCIMENTO_BOLETO",
        "M.DATA_PAGAMENTO_BOLETO",
        "M.RAZAO_SOCIAL_PAGADOR",
        "M.TIPO_PESSOA_PAGADOR",
        "M.CNPJ_CPF_PAGADOR",
        "M.RAZAO_SOCIAL_SACADOR",
        "M.TIPO_PESSOA_SACADOR",
        "M.CNPJ_CPF_SACADOR",
        "NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE",
        "NVL(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX",
        "M.PIX_QRCODE",
        "M.INDICATIVO_FORMA_PAGAMENTO",
        "M.COMP_TIPO_SERVICO",
        "M.FINALIDADE_TED",
        "(SELECT B.NOME FROM ZELVA_FIN.BANCO B WHERE B.CODIGO_BANCO = " + bancoFavorecido + ") BANCO_CREDITO",
        "BM.NOME BANCO_MODALIDADE",
        "BM.LEIAUTE_PAGFOR",
        "P.CODIGO CODIGO_PARAMETRO_PAG_INSS",
        "SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS",
        "SUBSTR(M.LINHA_DIGITAVEL, 1, 12) LINHA_DIGITAVEL_BLOCO1",
        "SUBSTR(M.LINHA_DIGITAVEL, 13, 12) LINHA_DIGITAVEL_BLOCO2",
        "SUBSTR(M.LINHA_DIGITAVEL, 25, 12) LINHA_DIGITAVEL_BLOCO3",
        "SUBSTR(M.LINHA_DIGITAVEL, 37, 12) LINHA_DIGITAVEL_BLOCO4",
        soma(nullptr) + " VALOR_TOTAL_LANCADO",
        soma("O") + " VALOR_TOTAL_LIQUIDADO",
        soma("R") + " VALOR_TOTAL_REJEITADO",
    };
    // The title is an inner join, while the supplier, its entity's account, the modality's bank
    // and the INSS parameter are outer joins, so a modality lacking any of them is still listed.
    // The CCE view gives one account per entity; with more, a modality would appear several times.
    // The order by key keeps the rows in a stable sequence.
    return "/*PRG #6018 */\nSELECT " + junta(colunas, ",\n       ")
           + "\n  FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE M, ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.FORNECEDOR F,\n"
             "       ZELVA_FIN.BANCO BM, ZELVA_RH.PARAMETRO_PAGAMENTO_INSS P,\n"
             "       "
           + std::string(kContaAtivaEntidade)
           + "\n WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
             "   AND T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR\n"
             "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
             "   AND CCE.ID_ENTIDADE(+) = F.ID_ENTIDADE\n"
             "   AND BM.CODIGO_BANCO(+) = M.CODIGO_BANCO_MODALIDADE\n"
             "   AND P.CODIGO_PARAMETRO_PAG_INSS(+) = M.CODIGO_PARAMETRO_PAG_INSS\n"
             " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE";
}

// Composes the INSERT from kColunas. Column names and values are gathered in the same pass, so the
// nth value belongs to the nth column whatever the table's order.
constexpr std::string insereModalidade()
{
    std::vector<std::string> colunas, valores;
    for (const ColunaGravada& c : kColunas) {
        colunas.emplace_back(c.coluna);
        valores.emplace_back(c.valor);
    }
    // The key is among the columns, so :ID_TITULO_PAGAR_MODALIDADE has to be bound with the new
    // row's key; the statement does not draw one itself.
    return "INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (" + junta(colunas, ",\n  ") + ")\nVALUES ("
           + junta(valores, ",\n  ") + ")";
}

// Composes the UPDATE from the same table as the INSERT. It writes every column, changed or not,
// so a bind left null clears its column: the caller has to supply the whole row and not just the
// edited fields.
constexpr std::string alteraModalidade()
{
    std::vector<std::string> atribuicoes;
    for (const ColunaGravada& c : kColunas)
        atribuicoes.push_back(std::string(c.coluna) + " = " + c.valor);
    // The key is itself one of the assigned columns, so the row is found by its value before the
    // edit, under a bind of its own. With a null old key the comparison is never true and no row
    // changes.
    return "UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET\n  " + junta(atribuicoes, ",\n  ")
           + "\nWHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE";
}

// The composing function is passed as a template argument because a std::string built during
// compilation cannot outlive it. What remains for run time is the finished text, which the
// pointers below refer to.
constexpr auto kTextoModalidadesTitulo = forms::Composed<modalidadesTitulo>();
constexpr auto kTextoInsereModalidade = forms::Composed<insereModalidade>();
constexpr auto kTextoAlteraModalidade = forms::Composed<alteraModalidade>();

}  // namespace

// constinit makes the compiler refuse a pointer that would need set-up at run time, so this text
// can be used even while other static objects are being initialised.
constinit const char* const kSqlModalidadesTitulo = kTextoModalidadesTitulo;

// The totals of one title. With modalities of 100, 50 and 30, where the 30 has an item returned
// 'R' and the 100 has a payment, it gives VALOR_TOTAL 150, VALOR_MODALIDADE_BAIXADA 100,
// VALOR_MODALIDADE 180 and QUANTIDADE_MODALIDADE 3. Being an aggregate without GROUP BY, it
// returns one row even for a title without modalities, with zeros throughout; the NVL around each
// sum is needed for that, since a null operand would make the whole subtraction null.
constinit const char* const kSqlTotalModalidadesTitulo =
    "/*PRG #6018 */\n"
    "SELECT NVL(SUM(M.VALOR), 0)\n"
    "       - NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
    "                                    WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE\n"
    "                                      AND I.RETORNO = 'R') THEN M.VALOR END), 0) VALOR_TOTAL,\n"
    "       NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM ZELVA_FIN.PAGAMENTO_TITULO PT\n"
    "                                  WHERE PT.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE)\n"
    "                    THEN M.VALOR END), 0) VALOR_MODALIDADE_BAIXADA,\n"
    "       NVL(SUM(M.VALOR), 0) VALOR_MODALIDADE, COUNT(*) QUANTIDADE_MODALIDADE\n"
    "  FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
    " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";

constinit const char* const kSqlInsereModalidade = kTextoInsereModalidade;
constinit const char* const kSqlAlteraModalidade = kTextoAlteraModalidade;
// Uses the same bind as the UPDATE for the key, the value the row had when it was read.
constinit const char* const kSqlExcluiModalidade =
    "DELETE FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE";

// The company's identification by its code. The cnpj column comes back under the name cgc, so a
// reader has to ask for it by that name.
QString SqlEmpresaLocal()
{
    return QStringLiteral("SELECT /*PRG #6018 */ cnpj cgc, razao_social, tipo_pessoa\n"
                          "  FROM zelva_fis.empresa\n"
                          " WHERE codigo_empresa = :codigo_empresa");
}

namespace {

struct CodigoGps {
    // A number, as none of these codes starts with a zero; it goes into the SQL unquoted.
    int codigo;
    const char* descricao;
    // One digit kept as text. As the descriptions show, "1" goes with a DEBCAD debt, "2" with a
    // reference, "3" with a CNPJ, "6" with a CEI, "7" with a NIT/PIS/PASEP, "8" with an NB and "9"
    // with a título.
    const char* tipo;
};

// The INSS GPS payment codes and the kind of identifier each is paid with.
const CodigoGps kCodigosGps[] = {
    {1201, "Contribuinte Individual - Débito DEBCAD (preenchimento exclusivo pelo INSS)", "1"},
    {3204, "Pagamento de Débito - Parcelamento DEBCAD (preenchimento exclusivo pelo INSS)", "1"},
    {4006, "Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)", "1"},
    {6440, "Programa de Recuperação Fiscal - Débito DEBCAD (preenchimento exclusivo pelo INSS)", "1"},
    {6009, "Parcelamento de Débito - Referência", "2"},
    {6106, "Parcelamento de Débito - Pessoa Jurídica - Referência", "2"},
    {6203, "Parcelamento de Débito - Órgão Público - Referência", "2"},
    {6300, "Parcelamento de Débito - Pessoa Física - Referência", "2"},
    {8001, "Financiamento de Débito - Referência", "2"},
    {8109, "Financiamento de Débito - Órgão Público - Referência", "2"},
    {8133, "Financiamento de Débito - Empresa em Geral - Referência", "2"},
    {8141, "Financiamento de Débito - Entidade Filantrópica - Referência", "2"},
    {8150, "Financiamento de Débito - Produtor Rural - Referência", "2"},
    {8168, "Financiamento de Débito - Contribuinte Individual - Referência", "2"},
    {8176, "Financiamento de Débito - Empregador Doméstico - Referência", "2"},
    {8206, "Financiamento de Débito - Optante pelo SIMPLES - Referência", "2"},
    {8257, "Financiamento de Débito - Reclamatória Trabalhista - Referência", "2"},
    {2003, "Empresas Optantes pelo SIMPLES - CNPJ", "3"},
    {2011, "Empresas Optantes pelo SIMPLES - Reclamatória Trabalhista - CNPJ", "3"},
    {2020, "Empresas Optantes pelo SIMPLES - Órgão do Poder Público - CNPJ", "3"},
    {2100, "Empresas em Geral CNPJ", "3"},
    {2119, "Empresas em Geral - Recolhimento exclusivo para Outras Entidades - CNPJ", "3"},
    {2305, "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ", "3"},
    {2402, "Órgãos do Poder Público - CNPJ", "3"},
    {2437, "Órgãos do Poder Público - Aquisição de Produção Rural de Pessoa Física - CNPJ", "3"},
    {2445, "Órgãos do Poder Público - Contratação de Transportador Autônomo - CNPJ", "3"},
    {2500, "Receita Bruta de Espetáculos Desportivos e Contratos de Patrocínio - CNPJ", "3"},
    {2607, "Comercialização da Produção Rural - CNPJ", "3"},
    {2615, "Comercialização da Produção Rural - Recolhimento exclusivo para o SENAR - CNPJ", "3"},
    {2631, "Contribuição Retida sobre a NF/Fatura da Prestadora de Serviço - CNPJ", "3"},
    {2640, "Contribuição Retida sobre a NF/Fatura da Prestadora de Serviço - Órgão Público - CNPJ", "3"},
    {2909, "Reclamatória Trabalhista - CNPJ", "3"},
    {2917, "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CNPJ", "3"},
    {3000, "ACAL - CNPJ", "3"},
    {4103, "Depósito Recursal - CNPJ", "3"},
    {4316, "Pagamento de Débito em Cobrança Amigável - CNPJ", "3"},
    {5037, "Parcelamento Especial - Empresas em Geral - CNPJ", "3"},
    {5045, "Parcelamento Especial - Entidades Filantrópicas - CNPJ", "3"},
    {5053, "Parcelamento Especial - Órgãos do Poder Público - CNPJ", "3"},
    {5061, "Parcelamento Especial - Produção Rural - CNPJ", "3"},
    {5088, "Parcelamento Especial - Optantes pelo SIMPLES - CNPJ", "3"},
    {5096, "Parcelamento Especial - Reclamatória Trabalhista - CNPJ", "3"},
    {5100, "Parcelamento Especial - Contribuição Retida - CNPJ", "3"},
    {5118, "Parcelamento Especial - Clubes de Futebol - CNPJ", "3"},
    {5126, "Parcelamento Especial - Cooperativas - CNPJ", "3"},
    {5134, "Parcelamento Especial - Outras Entidades - CNPJ", "3"},
    {6408, "Programa de Recuperação Fiscal - CNPJ", "3"},
    {2208, "Empresas em Geral CEI", "6"},
    {2216, "Empresas em Geral - Recolhimento exclusivo para Outras Entidades - CEI", "6"},
    {2321, "Entidades Filantrópicas com Isenção Total ou Parcial - CEI", "6"},
    {2429, "Órgãos do Poder Público - CEI", "6"},
    {2658, "Contribuição Retida sobre a NF/Fatura da Prestadora de Serviço - CEI", "6"},
    {2682, "Contribuição Retida sobre a NF/Fatura da Prestadora de Serviço - Órgão Público - CEI", "6"},
    {2704, "Comercialização da Produção Rural - CEI", "6"},
    {2712, "Comercialização da Produção Rural - Recolhimento exclusivo para o SENAR - CEI", "6"},
    {2801, "Reclamatória Trabalhista - CEI", "6"},
    {2810, "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CEI", "6"},
    {3107, "ACAL - CEI", "6"},
    {6432, "Programa de Recuperação Fiscal - CEI", "6"},
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1120, "Contribuinte Individual - Recolhimento Mensal com Dedução de 45% - NIT/PIS/PASEP", "7"},
    {1147, "Contribuinte Individual - Recolhimento Trimestral com Dedução de 45% - NIT/PIS/PASEP", "7"},
    {1406, "Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1457, "Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP", "7"},
    {6467, "Programa de Recuperação Fiscal - NIT/PIS/PASEP", "7"},
    {6459, "Programa de Recuperação Fiscal - NB", "8"},
    {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", "8"},
    {9016, "Devolução de Benefício NB - Parcelamento (Preenchimento exclusivo pelo INSS)", "8"},
    {4200, "Pagamento de Débito Inscrito em Dívida Ativa - Título", "9"},
    {4308, "Pagamento de Débito Inscrito em Dívida Ativa - Parcelamento - Título", "9"},
};

struct FilialCiti {
    // Text and not a number, because the leading zeros belong to the code: "001" must not become
    // 1.
    const char* codigo;
    const char* filial;
};

// The codes are not consecutive, so a branch has to be looked up by its code and not by its
// position.
const FilialCiti kFiliaisCiti[] = {
    {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
    {"007", "SALVADOR"},  {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
    {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
};

// Makes an SQL text literal of a table entry, for statements that carry their data in the text
// instead of in binds.
QString literal(const QString& texto)
{
    QString t = texto;
    // Each apostrophe is doubled before the outer ones are added, in the order that leaves those
    // single: D'OESTE becomes 'D''OESTE'. The replacement works on a copy, as replace changes the
    // string in place.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

}  // namespace

// Turns kCodigosGps into a query, one SELECT FROM DUAL per code, so a fixed list can be read like
// a table. A new code needs only its entry in the array.
QString SqlTipoDocUnb()
{
    QStringList linhas;
    // The code is filled in first, then both texts in a single call. That call replaces its
    // markers in one pass, so a percent sign inside a description, as in "45%", is not searched
    // for markers again. The descriptions are read as UTF-8 for their accents; the type is a plain
    // digit.
    for (const CodigoGps& c : kCodigosGps)
        linhas.append(QStringLiteral("SELECT %1 \"Código\", %2 \"Descrição\", %3 \"Tipo documento\" FROM DUAL")
                          .arg(c.codigo)
                          .arg(literal(QString::fromUtf8(c.descricao)), literal(QString::fromLatin1(c.tipo))));
    // The rows are sorted by type alone, so the order of the codes within one type is not settled
    // by the query.
    return QStringLiteral("SELECT /*PRG #6018 */ * FROM (\n") + linhas.join(QStringLiteral("\nUNION ALL\n"))
           + QStringLiteral("\n) ORDER BY \"Tipo documento\"");
}

// The same technique for the branches of kFiliaisCiti. Here the code is quoted too, which keeps
// its zeros, and there is no ORDER BY, so the query itself promises no order.
QString SqlFilialCitiBank()
{
    QStringList linhas;
    for (const FilialCiti& f : kFiliaisCiti)
        linhas.append(QStringLiteral("SELECT %1 \"Código\", %2 \"Filial\" FROM DUAL")
                          .arg(literal(QString::fromLatin1(f.codigo)), literal(QString::fromUtf8(f.filial))));
    return linhas.join(QStringLiteral("\nUNION ALL\n"));
}

// One boleto field as a row, with the line number built into its three binds: linha 3 gives
// :DESCRICAO_CAMPO_3, :VALOR_CAMPO_3 and :NOME_CAMPO_3. The distinct names let several of these
// rows stand in one statement without sharing values.
QString SqlBoleto(int linha)
{
    // A single arg call fills every %1 of the text, so the three binds always get the same number.
    return QStringLiteral(" SELECT /*PRG #6018 */ :DESCRICAO_CAMPO_%1 DESCRICAO_CAMPO, :VALOR_CAMPO_%1 VALOR_CAMPO,"
                          " :NOME_CAMPO_%1 NOME_CAMPO   FROM DUAL ")
        .arg(linha);
}

// The distinct fields of a boleto layout. A field set up in several pieces comes out once, placed
// by its lowest ORDEM. Fields without a barcode type count as type 0, so bind 0 to get them; a
// null bind finds nothing.
QString SqlCamposBoleto()
{
    return QStringLiteral("SELECT /*PRG #6018 */ Distinct C.DESCRICAO, C.NOME_CAMPO, MIN(C.ORDEM) ORDEM\n"
                          "  FROM zelva_fin.V_Config_Boleto C\n"
                          " WHERE NVL(C.Id_Tipo_CodBar, 0) = :Id_Tipo_CodBar\n"
                          "   AND C.Tipo = :Tipo\n"
                          " GROUP BY C.DESCRICAO, C.NOME_CAMPO\n"
                          " ORDER BY 3");
}

// The pieces of one layout, each row also carrying the last position that any of them reaches. A
// piece that starts at 20 with a length of 25 ends at 44, hence the minus 1. The maximum is taken
// over the rows the WHERE lets through, so it belongs to this type and Tipo alone. Pieces without
// a barcode type are not found here, unlike in SqlCamposBoleto.
QString SqlConfigBoleto()
{
    return QStringLiteral("Select /*PRG #6018 */ C.* , MAX(C.posicao + C.tamanho - 1) over() posicao_maxima\n"
                          "  From zelva_fin.V_Config_Boleto C\n"
                          " Where C.Id_Tipo_CodBar = :Id_Tipo_CodBar\n"
                          "   and Tipo             = :Tipo\n"
                          " Order By Ordem");
}

// The bank's default barcode type. Nothing in the query limits it to one row; the order puts the
// lowest id first for a caller that reads just the first. A bank without a default gives no row.
QString SqlTipoCodBarPadrao()
{
    return QStringLiteral("SELECT /*PRG #6018 */ ID_TIPO_CODBAR FROM ZELVA_FIN.TIPO_CODBAR\n"
                          " WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_BARRA_PADRAO = 1\n"
                          " ORDER BY ID_TIPO_CODBAR");
}

// The payee bank to propose, found in the same order as in modalidadesTitulo: the modality's, the
// supplier's, then the entity's first active account's. For a new modality the key is null or
// unknown, the inner SELECT gives null and the supplier's bank is taken. A title without any of
// the three still gives one row, with a null bank.
QString SqlBancoFavorecidoPadrao()
{
    return QStringLiteral(
               "SELECT /*PRG #6018 */ NVL((SELECT M.CODIGO_BANCO FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
               "                            WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),\n"
               "           NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO)) CODIGO_BANCO\n"
               "  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.FORNECEDOR F,\n"
               "       ")
           + QLatin1StringView(kContaAtivaEntidade)
           + QStringLiteral(
               "\n WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo\n"
               "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
               "   AND CCE.ID_ENTIDADE(+) = F.ID_ENTIDADE");
}

// Finds the parameter's id and description from the code. The bind has the name that
// modalidadesTitulo gives to the parameter's CODIGO, while the value the modality saves is the id
// this query returns.
QString SqlParametroInss()
{
    return QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM ZELVA_RH.PARAMETRO_PAGAMENTO_INSS"
                          "  WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS");
}

// The bank search by name. The name is compared in upper case, so :WordSearch has to arrive in
// upper case and with its own % signs; without them only the exact name matches.
QString SqlPesquisaBanco()
{
    return QStringLiteral("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
                          "  FROM ZELVA_FIN.BANCO\n"
                          " WHERE UPPER(NOME) LIKE :WordSearch\n"
                          " ORDER BY NOME");
}

// The same search narrowed to banks with REMESSA_PAGAMENTO_ELETRONICO filled in, for choosing the
// paying bank.
QString SqlPesquisaBancoPagador()
{
    return QStringLiteral("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
                          "  FROM ZELVA_FIN.BANCO\n"
                          " WHERE UPPER(NOME) LIKE :WordSearch\n"
                          "   AND REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL\n"
                          " ORDER BY NOME");
}

// Searches within one bank, so :CODIGO_BANCO has to be bound as well as the word; a null bank
// finds nothing.
QString SqlPesquisaTipoCodBar()
{
    return QStringLiteral("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\"\n"
                          "  FROM ZELVA_FIN.TIPO_CODBAR\n"
                          " WHERE Codigo_Banco = :CODIGO_BANCO\n"
                          "   AND UPPER(descricao) LIKE :WordSearch\n"
                          " ORDER BY descricao");
}

// The filter reads the whole description while the result shows its first 250 characters, so a row
// can match on words that are not shown.
QString SqlPesquisaParametroInss()
{
    return QStringLiteral("SELECT /*PRG #6018 */ codigo \"Código\", SUBSTR(descricao, 1, 250) \"Descrição\"\n"
                          "  FROM ZELVA_RH.PARAMETRO_PAGAMENTO_INSS\n"
                          " WHERE UPPER(descricao) LIKE :WordSearch\n"
                          " ORDER BY codigo");
}

// The modalities a bank offers, from a view that holds all banks together. They are sorted by
// description, whereas the three look-ups that follow sort by code.
QString SqlModalidadePagFor()
{
    return QStringLiteral("SELECT /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao\n"
                          "  FROM zelva_fin.v_descricao_modalidade_pagto\n"
                          " WHERE codigo_banco = :codigo_banco\n"
                          " ORDER BY descricao_modalidade");
}

// Takes the same bank bind as SqlModalidadePagFor, so it has to be read again when the paying bank
// changes.
QString SqlFinalidadeDocPagto()
{
    return QStringLiteral("SELECT /*PRG #6018 */ finalidade_doc, descricao_finalidade_doc, codigo_banco\n"
                          "  FROM zelva_fin.v_finalidade_doc_pagto\n"
                          " WHERE codigo_banco = :codigo_banco\n"
                          " ORDER BY finalidade_doc");
}

QString SqlCompTipoServicoPagto()
{
    return QStringLiteral("SELECT /*PRG #6018 */ comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco\n"
                          "  FROM zelva_fin.v_comp_tipo_servico_pagto\n"
                          " WHERE codigo_banco = :codigo_banco\n"
                          " ORDER BY comp_tipo_servico");
}

QString SqlFinalidadeTedPagto()
{
    return QStringLiteral("SELECT /*PRG #6018 */ finalidade_ted, descricao_finalidade_ted, codigo_banco\n"
                          "  FROM zelva_fin.v_finalidade_ted_pagto\n"
                          " WHERE codigo_banco = :codigo_banco\n"
                          " ORDER BY finalidade_ted");
}

// Sets the key kind and the key together, so that one never stays behind with the other's old
// value. modalidadesTitulo falls back on these two columns, so the change also shows in the
// supplier's modalities that have no key of their own.
QString SqlAtualizaPixFornecedor()
{
    return QStringLiteral("UPDATE /*PRG #6018 */ ZELVA_MAT.FORNECEDOR\n"
                          "   SET TIPO_CHAVE = :tipo_chave, CHAVE_PIX = :chave_pix\n"
                          " WHERE CODIGO_FORNECEDOR = :fornecedor");
}

// Replaces the whole account at once, and a null bind clears its column. These are the columns
// that conta tries second, so modalities without their own data show the new account, and a
// cleared column lets the entity's account through.
QString SqlAtualizaContaFornecedor()
{
    return QStringLiteral("UPDATE /*PRG #6018 */ ZELVA_MAT.FORNECEDOR\n"
                          "   SET CODIGO_BANCO = :banco, CODIGO_AGENCIA = :agencia, DIGITO_AGENCIA = :digito_agencia,\n"
                          "       CONTA_CORRENTE = :conta, DIGITO_CONTA_CORRENTE = :digito_conta\n"
                          " WHERE CODIGO_FORNECEDOR = :fornecedor");
}

// Reads the right of the database user of the session, so it tells people apart only if each
// connects with a login of their own. MAX always gives one row: with no matching employee NVL
// makes it 0, and with several the highest value counts.
QString SqlDireitoAlterarFornecedor()
{
    return QStringLiteral("SELECT /*PRG #6018 */ NVL(MAX(ALTERAR_CADASTRO_FORNECEDOR), 0)\n"
                          "  FROM ZELVA_RH.FUNCIONARIO\n"
                          " WHERE USERNAME = USER");
}

}  // namespace zelva
