/*
 * Lists the electronic payment batches awaiting dispatch to the bank and holds the queries a
 * remittance file is written from; the OnEnvia handler does the sending. The helpers at the top
 * build Oracle SQL as text, and sqlArquivo joins them into one query over a batch's titles and
 * transfers. The constructor loads the statements without opening them. AbrePagamentos opens the
 * list, and a move to another batch reopens the parameters of its account through AbreParametro.
 * B_EnviaClick checks for a batch, the rights and a handler, in that order, before it hands over
 * the form.
 */
#include "host/interface/U_Enviar_Pagamento_Banco.h"

#include <memory>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/database/Database.h"
#include "platform/database/SessionRights.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// A document with its punctuation dropped: what the bank files carry.
QString digitos(const QString& column)
{
    // Returns SQL text, not a value, so the argument may be a column or a whole expression.
    // Oracle's REPLACE with two arguments deletes the character: '123.456.789-09' becomes
    // '12345678909'.
    return QStringLiteral("REPLACE(REPLACE(REPLACE(") + column + QStringLiteral(", '-'), '.'), '/')");
}

// The CPF as the Pagfor layout wants it in 15 positions: the leading digits
// zero-filled on the right to 13, then the two check digits.
QString cpfPreenchido(const QString& column)
{
    // Worked through with '123.456.789-09': the digits are '12345678909', the first nine are
    // filled to '1234567890000', and the check digits '09' close the 15 positions as
    // '123456789000009'. A 14-digit CNPJ has 12 leading digits, so it gets a single zero. The
    // expression is repeated three times in the result, so a long argument such as the payee's
    // CASE makes a long column.
    const QString d = digitos(column);
    return QStringLiteral("RPAD(SUBSTR(") + d + QStringLiteral(", 1, LENGTH(") + d + QStringLiteral(") - 2), 13, '0') || SUBSTR(")
           + d + QStringLiteral(", -2)");
}

// An account whose digit has two characters: all but the last belong to the
// number for the banks that take one digit.
QString contaComDigito(const QString& numero, const QString& digito)
{
    // Number '1234' with digit '12' gives '12341', and ultimoDigito supplies the '2' that goes
    // with it; the two must be used together or a character is lost or doubled. A one-character
    // digit leaves the number alone. A null digit falls to the default branch, where Oracle
    // concatenates nothing, so the number comes out unchanged as well.
    return QStringLiteral("DECODE(LENGTH(") + digito + QStringLiteral("), 1, ") + numero + QStringLiteral(", ") + numero
           + QStringLiteral(" || SUBSTR(") + digito + QStringLiteral(", 1, LENGTH(") + digito + QStringLiteral(") - 1))");
}

// The other half of contaComDigito: the last character of the digit, which for a one-character
// digit is the digit itself.
QString ultimoDigito(const QString& digito) { return QStringLiteral("SUBSTR(") + digito + QStringLiteral(", -1)"); }

// The payee of a modality; for the banks whose files always name one, the
// supplier stands in where the modality has none.
QString favorecido(const QString& modalidade, const QString& fornecedor)
{
    return QStringLiteral("CASE WHEN M.CODIGO_BANCO IN (1, 341, 399) THEN NVL(") + modalidade + QStringLiteral(", ") + fornecedor
           + QStringLiteral(") ELSE ") + modalidade + QStringLiteral(" END");
}

// NVL2 picks the form by whether the number is null: street 'Rua A' with number 10 gives 'Rua A,
// 10', and without a number 'Rua A' alone, with no comma left hanging.
QString enderecoComNumero(const QString& rua, const QString& numero)
{
    return QStringLiteral("NVL2(") + numero + QStringLiteral(", ") + rua + QStringLiteral(" || ', ' || ") + numero
           + QStringLiteral(", ") + rua + QStringLiteral(")");
}

// One column of the item query: its name and its value in the title arm
// and in the transfer arm of the union, so that both arms stay in step.
struct ColunaItem {
    // The column alias in both arms, and so the field name by which the result is read. It points
    // to a string literal, so nothing is to be freed, and it is read as Latin-1, which the plain
    // ASCII names satisfy.
    const char* nome;
    // SQL for an item that pays a title; it may use the aliases of the first FROM: I, P, T, M, MP,
    // F, E, INSS and BF.
    QString titulo;
    // SQL for an item that is a transfer between accounts; it may use the aliases of the second
    // FROM: X, P, XP, E, CD, ED, BD and AD. Where a transfer has no such value it holds NULL, zero
    // or a fixed text, because the union needs the same number of columns in both arms.
    QString transferencia;
};

// Builds the column table that sqlArquivo walks twice, once for each arm. The union matches
// columns by position, so a new column belongs here, with both its expressions, rather than in one
// of the arms. The two expressions must also be of the same kind for Oracle: this is why
// FINALIDADE_DOC goes through TO_CHAR in both and why a formatted date is matched by the text
// '00000000' and not by a number.
std::vector<ColunaItem> colunasItem()
{
    // These three take the supplier's name, kind of person and document as a set, under the same
    // bank condition, so that a payee is not made of one party's name and another's document,
    // unless the modality itself is filled in only partly.
    const QString favRazao = favorecido(QStringLiteral("M.RAZAO_SOCIAL_FAVORECIDO"), QStringLiteral("F.RAZAO_SOCIAL"));
    const QString favTipo = favorecido(QStringLiteral("M.TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F.TIPO_PESSOA"));
    const QString favDoc = favorecido(QStringLiteral("M.CNPJ_FAVORECIDO"), QStringLiteral("F.CNPJ_CPF"));
    // Saturday and Sunday due dates paid on Monday are not late: the weekday
    // numbers are Oracle's "D" with the Brazilian territory (1 Sunday).
    const QString vencimentoUtil = QStringLiteral(
        "(T.DATA_VENCIMENTO_ORIGINAL + DECODE(TO_CHAR(:DATA_PAGAMENTO, 'D'), '2', "
        "DECODE(TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'D'), '7', 2, '1', 1, 0), 0))");
    // Bank 33 keeps the account kind as it is stored. For the others 'CC' becomes '1' and 'PP'
    // becomes '2'; any other kind becomes NULL, as the inner DECODE has no default.
    const QString tipoConta = QStringLiteral("DECODE(M.CODIGO_BANCO, 33, M.TIPO_CONTA, DECODE(M.TIPO_CONTA, 'CC', '1', 'PP', '2'))");
    // A bare NULL takes on the type of the column it meets in the title arm, so one text serves
    // dates, numbers and strings alike.
    const QString nulo = QStringLiteral("NULL");
    const QString zero = QStringLiteral("0");
    // DIAS_ATRASO shows how the weekend rule works out: a title due on Saturday and paid on Monday
    // has its due date moved by 2, so Monday minus Monday is 0 days late. Paid on Tuesday, it gets
    // no shift and counts the full 3 days from Saturday. Paid early, the result is negative, and
    // VALOR_MORA in sqlArquivo turns that into no interest. The rule reads :DATA_PAGAMENTO, so the
    // item query has that parameter to be set besides SEQUENCIAL_PAGAMENTO.
    return {
        {"TIPO", QStringLiteral("'D'"), QStringLiteral("'T'")},
        {"CODIGO_EMPRESA", QStringLiteral("P.CODIGO_EMPRESA"), QStringLiteral("P.CODIGO_EMPRESA")},
        {"SEQUENCIAL_ITEM_PAGAMENTO", QStringLiteral("I.SEQUENCIAL_ITEM_PAGAMENTO"), QStringLiteral("X.ID_ITEM_PAGAMENTO_TRANSF")},
        {"SEQUENCIAL_TITULO_PAGAR", QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR"), zero},
        {"RAZAO_SOCIAL_EMPRESA", QStringLiteral("E.RAZAO_SOCIAL"), QStringLiteral("E.RAZAO_SOCIAL")},
        {"CGC_EMPRESA", QStringLiteral("E.CNPJ"), QStringLiteral("E.CNPJ")},
        {"INSCRICAO_EMPRESA", QStringLiteral("E.INSCRICAO_ESTADUAL"), QStringLiteral("E.INSCRICAO_ESTADUAL")},
        {"NUMERO_TITULO", QStringLiteral("T.NUMERO_TITULO"), QStringLiteral("SUBSTR(X.DOCUMENTO || '/' || X.COMPLEMENTO, 1, 35)")},
        {"NUMERO_TITULO_BANCO", QStringLiteral("M.NUMERO_TITULO_BANCO"), nulo},
        {"DATA_EMISSAO_SEM_FORMATO", QStringLiteral("T.DATA_EMISSAO"), nulo},
        {"DATA_EMISSAO", QStringLiteral("TO_CHAR(T.DATA_EMISSAO, 'YYYYMMDD')"), QStringLiteral("'00000000'")},
        {"DATA_VENCIMENTO_SEM_FORMATO", QStringLiteral("T.DATA_VENCIMENTO"), QStringLiteral("P.DATA_PAGAMENTO")},
        {"DATA_VENCIMENTO",
         QStringLiteral("DECODE(M.CODIGO_BANCO, 399, TO_CHAR(T.DATA_VENCIMENTO, 'DDMMYYYY'), TO_CHAR(T.DATA_VENCIMENTO, 'YYYYMMDD'))"),
         QStringLiteral("TO_CHAR(P.DATA_PAGAMENTO, 'YYYYMMDD')")},
        {"DATA_DESCONTO", QStringLiteral("TO_CHAR(T.DATA_DESCONTO, 'YYYYMMDD')"), QStringLiteral("'00000000'")},
        {"DATA_DESCONTO1", QStringLiteral("T.DATA_DESCONTO"), nulo},
        {"DATA_VENCIMENTO_ORIGINAL", QStringLiteral("T.DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("P.DATA_PAGAMENTO")},
        {"TIPO_DESCONTO", QStringLiteral("T.TIPO_DESCONTO"), QStringLiteral("'P'")},
        {"DESCONTO", QStringLiteral("NVL(T.DESCONTO, 0)"), zero},
        {"DESCONTO_DIARIO", QStringLiteral("NVL(T.DESCONTO_DIARIO, 0)"), zero},
        {"DESPESAS", QStringLiteral("NVL(T.DESPESAS, 0)"), zero},
        {"ABATIMENTO", QStringLiteral("NVL(T.ABATIMENTO, 0)"), zero},
        {"MULTA", QStringLiteral("NVL(T.MULTA, 0)"), zero},
        {"MORA_DIARIA", QStringLiteral("NVL(T.MORA_DIARIA, 0)"), zero},
        {"TIPO_DOCUMENTO", QStringLiteral("T.TIPO_DOCUMENTO"), QStringLiteral("'01'")},
        {"DIGITO_CODIGO_BARRA", QStringLiteral("M.DIGITO_CODIGO_BARRA"), nulo},
        {"DATA_VENCIMENTO_BOLETO", QStringLiteral("M.DATA_VENCIMENTO_BOLETO"), nulo},
        {"DATA_PAGAMENTO_BOLETO", QStringLiteral("P.DATA_PAGAMENTO"), nulo},
        {"CODIGO_INDICE", QStringLiteral("DECODE(M.INDICE, 1, 9, M.INDICE)"), nulo},
        {"CODIGO_MOEDA", QStringLiteral("M.INDICE"), nulo},
        {"VALOR_DOCUMENTO", QStringLiteral("NVL(M.VALOR_DOCUMENTO, 0)"), QStringLiteral("NVL(X.VALOR_DOCUMENTO, 0)")},
        {"DIAS_ATRASO", QStringLiteral("NVL(TRUNC(:DATA_PAGAMENTO) - ") + vencimentoUtil + QStringLiteral(", 0)"), zero},
        {"CARTEIRA", QStringLiteral("M.CARTEIRA"), nulo},
        {"NOSSO_NUMERO", QStringLiteral("M.NOSSO_NUMERO"), nulo},
        {"FATOR_VENCIMENTO", QStringLiteral("M.FATOR_VENCIMENTO"), nulo},
        {"MODALIDADE_PAGAMENTO", QStringLiteral("M.MODALIDADE_PAGAMENTO"), QStringLiteral("X.MODALIDADE_PAGAMENTO")},
        {"DESCRICAO_MODALIDADE", QStringLiteral("MP.DESCRICAO"), QStringLiteral("XP.DESCRICAO")},
        {"CAMPO_LIVRE", QStringLiteral("M.CAMPO_LIVRE"), QStringLiteral("X.TIPO_DOC")},
        {"INSTRUCAO", QStringLiteral("M.INSTRUCAO"), nulo},
        {"FINALIDADE_DOC", QStringLiteral("TO_CHAR(M.FINALIDADE_DOC)"), QStringLiteral("TO_CHAR(X.FINALIDADE_DOC)")},
        {"TIPO_CONTA_TITULO_PAGAR", QStringLiteral("M.TIPO_CONTA_TITULO_PAGAR"), QStringLiteral("X.TIPO_CONTA_TITULO_PAGAR")},
        {"TIPO_PESSOA", QStringLiteral("F.TIPO_PESSOA"), QStringLiteral("ED.TIPO_PESSOA")},
        {"CODIGO_FORNECEDOR", QStringLiteral("T.CODIGO_FORNECEDOR"), QStringLiteral("ED.CODIGO_EMPRESA")},
        {"RAZAO_SOCIAL_FORNECEDOR", QStringLiteral("F.RAZAO_SOCIAL"), QStringLiteral("ED.RAZAO_SOCIAL")},
        {"ENDERECO_FORNECEDOR", enderecoComNumero(QStringLiteral("F.ENDERECO"), QStringLiteral("F.NUMERO")),
         enderecoComNumero(QStringLiteral("ED.ENDERECO"), QStringLiteral("ED.NUMERO"))},
        {"BAIRRO_FORNECEDOR", QStringLiteral("F.BAIRRO"), QStringLiteral("ED.BAIRRO")},
        {"CIDADE_FORNECEDOR", QStringLiteral("F.CIDADE"), QStringLiteral("ED.CIDADE")},
        {"CEP_FORNECEDOR", QStringLiteral("F.CEP"), QStringLiteral("ED.CEP")},
        {"CGC_FORNECEDOR", QStringLiteral("F.CNPJ_CPF"), QStringLiteral("ED.CNPJ")},
        {"UF_FORNECEDOR", QStringLiteral("F.UF"), QStringLiteral("ED.UF")},
        {"CPF_FORNECEDOR", cpfPreenchido(QStringLiteral("F.CNPJ_CPF")), cpfPreenchido(QStringLiteral("ED.CNPJ"))},
        {"TIPO_CONTA", tipoConta, QStringLiteral("'1'")},
        {"CODIGO_BANCO_FORNECEDOR", QStringLiteral("M.CODIGO_BANCO"), QStringLiteral("CD.CODIGO_BANCO")},
        {"CODIGO_AGENCIA_FORNECEDOR", QStringLiteral("M.CODIGO_AGENCIA"), QStringLiteral("CD.CODIGO_AGENCIA")},
        {"DIGITO_AGENCIA_FORNECEDOR", QStringLiteral("M.DIGITO_AGENCIA"), QStringLiteral("AD.DIGITO_AGENCIA")},
        {"CONTA_CORRENTE", QStringLiteral("M.CONTA_CORRENTE"), QStringLiteral("CD.NUMERO_CONTA")},
        {"CONTA_CORRENTE_HSBC", contaComDigito(QStringLiteral("M.CONTA_CORRENTE"), QStringLiteral("M.DIGITO_CONTA_CORRENTE")),
         contaComDigito(QStringLiteral("CD.NUMERO_CONTA"), QStringLiteral("CD.DIGITO_CONTA"))},
        {"DIGITO_CONTA_CORRENTE", QStringLiteral("M.DIGITO_CONTA_CORRENTE"), QStringLiteral("CD.DIGITO_CONTA")},
        {"DIGITO_CONTA_CORRENTE_HSBC", ultimoDigito(QStringLiteral("M.DIGITO_CONTA_CORRENTE")),
         ultimoDigito(QStringLiteral("CD.DIGITO_CONTA"))},
        {"RAZAO_SOCIAL_FAVORECIDO", favRazao, QStringLiteral("ED.RAZAO_SOCIAL")},
        {"TIPO_PESSOA_FAVORECIDO", favTipo, QStringLiteral("ED.TIPO_PESSOA")},
        {"CNPJ_FAVORECIDO", favDoc, QStringLiteral("ED.CNPJ")},
        {"CPF_FAVORECIDO", cpfPreenchido(favDoc), cpfPreenchido(QStringLiteral("ED.CNPJ"))},
        {"HORA_CONSULTA_SALDO", QStringLiteral("TO_CHAR(M.HORA_CONSULTA_SALDO, 'HH24MI')"), nulo},
        {"VALOR_BRUTO", QStringLiteral("M.VALOR"), QStringLiteral("X.VALOR")},
        {"CODIGO_COMPENSACAO", QStringLiteral("M.CODIGO_COMPENSACAO"), nulo},
        {"CODIGO_PARAMETRO_PAG_INSS", QStringLiteral("M.CODIGO_PARAMETRO_PAG_INSS"), nulo},
        {"TIPO_CONTRIBUINTE", QStringLiteral("NVL(M.TIPO_CONTRIBUINTE, INSS.TIPO_CONTRIBUINTE)"), nulo},
        {"ID_CONTRIBUINTE", QStringLiteral("NVL(M.ID_CONTRIBUINTE, INSS.ID_CONTRIBUINTE)"), nulo},
        {"NOME_CONTRIBUINTE", QStringLiteral("M.NOME_CONTRIBUINTE"), nulo},
        {"CODIGO_RECEITA_TRIBUTO", QStringLiteral("NVL(M.CODIGO_RECEITA_TRIBUTO, INSS.CODIGO_PAGAMENTO)"), nulo},
        {"NUMERO_REFERENCIA_TRIBUTO", QStringLiteral("M.NUMERO_REFERENCIA_TRIBUTO"), nulo},
        {"CODIGO_DIVIDA_ATIVA", QStringLiteral("M.CODIGO_DIVIDA_ATIVA"), nulo},
        {"INSCRICAO_ESTADUAL_TRIBUTO", QStringLiteral("M.INSCRICAO_ESTADUAL_TRIBUTO"), nulo},
        {"NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("M.NUMERO_PARCELA_NOTIFICACAO"), nulo},
        {"EXERCICIO", QStringLiteral("M.EXERCICIO"), nulo},
        {"RENAVAM", QStringLiteral("M.RENAVAM"), nulo},
        {"NOVO_RENAVAM", QStringLiteral("M.NOVO_RENAVAM"), nulo},
        {"UNIDADE_FEDERATIVA", QStringLiteral("M.UNIDADE_FEDERATIVA"), nulo},
        {"CODIGO_MUNICIPIO", QStringLiteral("M.CODIGO_MUNICIPIO"), nulo},
        {"PLACA", QStringLiteral("M.PLACA"), nulo},
        {"VALOR_RECEITA_BRUTA_ACUMULADA", QStringLiteral("M.VALOR_RECEITA_BRUTA_ACUMULADA"), nulo},
        {"PAGAMENTO_FGTS", QStringLiteral("NVL(M.PAGAMENTO_FGTS, 0)"), zero},
        {"ID_FGTS", QStringLiteral("M.ID_FGTS"), nulo},
        {"NUMERO_LACRE_CONECT_SOCIAL", QStringLiteral("M.NUMERO_LACRE_CONECT_SOCIAL"), nulo},
        {"DIGITO_LACRE_CONECT_SOCIAL", QStringLiteral("M.DIGITO_LACRE_CONECT_SOCIAL"), nulo},
        {"NOME_BANCO_FORNECEDOR", QStringLiteral("BF.NOME_BANCO"), QStringLiteral("BD.NOME_BANCO")},
        {"CODIGO_FILIAL", QStringLiteral("T.CODIGO_FILIAL"), nulo},
        {"EMAIL_FORNECEDOR", QStringLiteral("F.EMAIL"), nulo},
        {"FONE_FORNECEDOR", QStringLiteral("F.FONE"), QStringLiteral("ED.TELEFONE")},
        {"LINHA_DIGITAVEL_BOLETO", QStringLiteral("M.LINHA_DIGITAVEL"), nulo},
        {"CODIGO_BARRA_BOLETO", QStringLiteral("M.CODIGO_BARRA"), nulo},
        {"VALOR_HONORARIO", QStringLiteral("NVL(T.VALOR_HONORARIO, 0)"), zero},
        {"TAXA_BOLETO", QStringLiteral("NVL(T.TAXA_BOLETO, 0)"), zero},
        {"VALOR_NOMINAL_TITULO", QStringLiteral("NVL(M.VALOR_NOMINAL_TITULO, T.VALOR_TITULO)"), QStringLiteral("X.VALOR")},
        {"VALOR_OUTRAS_ENTIDADES", QStringLiteral("NVL(M.VALOR_OUTRAS_ENTIDADES, 0)"), zero},
        {"ORIGEM", QStringLiteral("T.ORIGEM"), QStringLiteral("'X'")},
        {"CODIGO_RASTREAMENTO", QStringLiteral("M.CODIGO_RASTREAMENTO"), nulo},
        {"CODIGO_MOTIVO_ALEGACAO", QStringLiteral("M.CODIGO_MOTIVO_ALEGACAO"), nulo},
        {"RECONHECIMENTO_DIVIDA", QStringLiteral("M.RECONHECIMENTO_DIVIDA"), nulo},
        {"MOEDA", QStringLiteral("M.MOEDA"), nulo},
        {"RAZAO_SOCIAL_PAGADOR", QStringLiteral("M.RAZAO_SOCIAL_PAGADOR"), nulo},
        {"TIPO_PESSOA_PAGADOR", QStringLiteral("M.TIPO_PESSOA_PAGADOR"), nulo},
        {"CNPJ_CPF_PAGADOR", QStringLiteral("M.CNPJ_CPF_PAGADOR"), nulo},
        {"RAZAO_SOCIAL_SACADOR", QStringLiteral("M.RAZAO_SOCIAL_SACADOR"), nulo},
        {"TIPO_PESSOA_SACADOR", QStringLiteral("M.TIPO_PESSOA_SACADOR"), nulo},
        {"CNPJ_CPF_SACADOR", QStringLiteral("M.CNPJ_CPF_SACADOR"), nulo},
        {"TIPO_CHAVE", QStringLiteral("M.TIPO_CHAVE"), nulo},
        {"CHAVE_PIX", QStringLiteral("M.CHAVE_PIX"), nulo},
        {"PIX_QRCODE", QStringLiteral("M.PIX_QRCODE"), nulo},
        {"CODIGO_ISPB", QStringLiteral("BF.CODIGO_ISPB"), QStringLiteral("BD.CODIGO_ISPB")},
        {"REMESSA_PIX", QStringLiteral("DECODE(M.MODALIDADE_PAGAMENTO, '45', 1, '47', 1, 0)"), QStringLiteral("NVL(P.REMESSA_PIX, 0)")},
        {"INFORMACAO_PIX", QStringLiteral("LPAD(") + digitos(favDoc) + QStringLiteral(", 14, '0') || BF.CODIGO_ISPB || ") + tipoConta,
         nulo},
        {"COMP_TIPO_SERVICO", QStringLiteral("M.COMP_TIPO_SERVICO"), nulo},
        {"DATA_PAGAMENTO_SEM_FORMATO", QStringLiteral("P.DATA_PAGAMENTO"), QStringLiteral("P.DATA_PAGAMENTO")},
        {"OBSERVACAO_PAGFOR", QStringLiteral("T.OBSERVACAO_PAGFOR"), nulo},
        {"INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("M.INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("'1'")},
    };
}

// Writes the SELECT list of one arm, the title's when titulo is true and the transfer's otherwise.
// The names and their order come from the same table in both calls, which keeps the union aligned.
// The title arm begins "SELECT 'D' TIPO," and the transfer arm "SELECT 'T' TIPO,".
QString listaColunas(const std::vector<ColunaItem>& colunas, bool titulo)
{
    QString sql;
    for (const ColunaItem& c : colunas) {
        // The text is still empty just for the first column, so that one gets the SELECT and the
        // later ones the comma.
        sql += sql.isEmpty() ? QStringLiteral("SELECT ") : QStringLiteral(",\n       ");
        sql += (titulo ? c.titulo : c.transferencia) + QLatin1Char(' ') + QString::fromLatin1(c.nome);
    }
    // The closing line break keeps the FROM that the caller appends on a line of its own, apart
    // from the last alias.
    return sql + QLatin1Char('\n');
}

// The items of a batch: its titles' modalities and its transfers, with the
// count and total over the whole batch. The writers of CNAB 240 append a
// WHERE on V.MODALIDADE_PAGAMENTO and V.FINALIDADE_DOC for each lote, so the
// text ends with the alias V, outside the count and total: a lote's items
// still carry the batch's.
QString sqlArquivo()
{
    // The nesting has a purpose at each level. U gives the raw columns their names, since
    // VALOR_MORA cannot use DIAS_ATRASO and MORA_DIARIA in the same SELECT that defines them. V
    // adds the interest, count and total: 3 days late at 2.50 a day give 7.50. The outermost
    // SELECT is where a condition may be appended: in a batch of 5 items worth 1000.00, a lote of
    // 2 items still shows 5 and 1000.00 on both its rows.
    const auto colunas = colunasItem();
    QString sql = QStringLiteral("SELECT /*PRG# 3613*/ V.*\n"
                                 "  FROM (SELECT U.*,\n"
                                 "       CASE WHEN U.DIAS_ATRASO > 0 THEN U.DIAS_ATRASO * U.MORA_DIARIA ELSE 0 END VALOR_MORA,\n"
                                 "       COUNT(*) OVER () QTD_PAGAMENTOS,\n"
                                 "       SUM(U.VALOR_BRUTO) OVER () VALOR_TOTAL\n"
                                 "  FROM (\n");
    // The title arm. The description of the modality, the INSS parameter and the bank are outer
    // joined, so an item lacking them still comes out, with nulls. The title, its modality, the
    // supplier and the company are plain joins: an item without one of them would be absent from
    // the rows and from the count and total too. UNION ALL merges nothing, so each item stays a
    // payment of its own.
    sql += listaColunas(colunas, true);
    sql += QStringLiteral(
        "  FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO I,\n"
        "       ZELVA_FIN.PAGAMENTO_ELETRONICO P,\n"
        "       ZELVA_FIN.TITULO_PAGAR T,\n"
        "       ZELVA_FIN.TITULO_PAGAR_MODALIDADE M,\n"
        "       ZELVA_FIN.MODALIDADE_PAGAMENTO MP,\n"
        "       ZELVA_MAT.FORNECEDOR F,\n"
        "       ZELVA_FIS.EMPRESA E,\n"
        "       ZELVA_RH.PARAMETRO_PAGAMENTO_INSS INSS,\n"
        "       ZELVA_FIN.BANCO BF\n"
        " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "   AND P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO\n"
        "   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
        "   AND M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE\n"
        "   AND MP.MODALIDADE_PAGAMENTO(+) = M.MODALIDADE_PAGAMENTO\n"
        "   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "   AND INSS.CODIGO_PARAMETRO_PAG_INSS(+) = M.CODIGO_PARAMETRO_PAG_INSS\n"
        "   AND BF.CODIGO_BANCO(+) = M.CODIGO_BANCO\n"
        "UNION ALL\n");
    // The transfer arm. The destination account CD leads to its company ED, which fills the
    // supplier and payee columns, so a reader handles both kinds of item by the same field names.
    // The agency is outer joined, and its digit may be null; the destination account, its company
    // and its bank must exist for the row to appear.
    sql += listaColunas(colunas, false);
    sql += QStringLiteral(
        "  FROM ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X,\n"
        "       ZELVA_FIN.PAGAMENTO_ELETRONICO P,\n"
        "       ZELVA_FIN.MODALIDADE_PAGAMENTO XP,\n"
        "       ZELVA_FIS.EMPRESA E,\n"
        "       ZELVA_FIN.CONTA_CORRENTE CD,\n"
        "       ZELVA_FIS.EMPRESA ED,\n"
        "       ZELVA_FIN.BANCO BD,\n"
        "       ZELVA_FIN.AGENCIA AD\n"
        " WHERE X.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "   AND P.SEQUENCIAL_PAGAMENTO = X.SEQUENCIAL_PAGAMENTO\n"
        "   AND XP.MODALIDADE_PAGAMENTO(+) = X.MODALIDADE_PAGAMENTO\n"
        "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "   AND CD.SEQUENCIAL_CONTA_CORRENTE = X.SEQUENCIAL_CONTA_CORRENTE_DESTINO\n"
        "   AND ED.CODIGO_EMPRESA = CD.CODIGO_EMPRESA\n"
        "   AND BD.CODIGO_BANCO = CD.CODIGO_BANCO\n"
        "   AND AD.CODIGO_BANCO(+) = CD.CODIGO_BANCO\n"
        "   AND AD.CODIGO_AGENCIA(+) = CD.CODIGO_AGENCIA\n"
        ") U) V\n");
    return sql;
}

// Replaces the statement of a query with the given text, one entry per line. It opens nothing.
void carregaSql(TQuery& q, const QString& text)
{
    // Without this, loading a second text would append it to the first and leave two statements in
    // one query.
    q.SQL.Clear();
    // Blank parts are dropped, so the line break that ends each statement adds no empty line.
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        q.SQL.Add(line);
}

}  // namespace

// Builds the widgets and loads the statement of each query, but reads nothing from the database:
// the list stays closed until AbrePagamentos or SelecionaPagamento is called. The grid, the button
// and the layouts end up as children of the dialog, and Qt deletes them with it.
TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco(QWidget* parent)
    : QDialog(parent), DS_Pagamento(&Q_Pagamento), cxGrid1(new TcxGridDBTableView(this)), B_Envia(new QToolButton(this))
{
    setObjectName(QStringLiteral("F_Enviar_Pagamento_Banco"));
    setWindowTitle(QStringLiteral("Enviar Pagamento Eletrônico para o Banco"));
    for (TQuery* q : {&Q_Pagamento, &Q_Parametro, &Q_Arquivo, &Q_Remessa, &Q_Lote, &Q_Titulo})
        q->Owner = this;

    // A batch a run has claimed ('G') still awaits sending: the run may have
    // ended without giving it back, and the writer takes it over then (a
    // run still going refuses every other).
    carregaSql(Q_Pagamento, QStringLiteral("SELECT /*PRG# 3613*/ V.*,\n"
                                           "       TO_CHAR(V.DATA_PAGAMENTO, 'YYYYMMDD') DATA_PAGAMENTO_ARQUIVO\n"
                                           "  FROM ZELVA_FIN.V_PAGAMENTO_ELETRONICO V\n"
                                           " WHERE (V.SITUACAO = :SITUACAO OR (:SITUACAO = 'A' AND V.SITUACAO = 'G'))\n"
                                           "   AND V.TIPO = 'E'\n"
                                           " ORDER BY V.SEQUENCIAL_PAGAMENTO\n"));

    // Built once and selected twice, under the _HSBC and the _BRASIL names, so both banks' fields
    // carry the same split of number and digit. NUMERO_CONTA and DIGITO_CONTA remain beside them
    // as stored.
    const QString conta = contaComDigito(QStringLiteral("C.NUMERO_CONTA"), QStringLiteral("C.DIGITO_CONTA"));
    const QString digito = ultimoDigito(QStringLiteral("C.DIGITO_CONTA"));
    // One row for the account of the current batch. Agency, bank history, kind of movement and
    // kind of write-off are outer joined and may be null; account, company and bank must exist or
    // the row is missing. The postal code is split after its dash is dropped: '01234-567' gives
    // CEP '01234' and COMPLEMENTO_CEP '567'. In CODIGO_CONVENIO_SANTANDER only the company's
    // identification is brought to a fixed width: '567' becomes '000000000567', and a text longer
    // than 12 is cut by LPAD.
    carregaSql(Q_Parametro,
               QStringLiteral("SELECT /*PRG# 3613*/ P.QUANTIDADE_APROVACAO,\n"
                              "       P.CODIGO_TIPO_BAIXA,\n"
                              "       P.SEQUENCIAL_CONTA_CORRENTE,\n"
                              "       P.CODIGO_ESPECIE_MOVIMENTO,\n"
                              "       P.CODIGO_HISTORICO_BANCARIO,\n"
                              "       P.DIRETORIO_ARQUIVO_REMESSA,\n"
                              "       P.DIRETORIO_ARQUIVO_RETORNO,\n"
                              "       P.NUMERO_PAGAMENTO,\n"
                              "       P.SEQUENCIAL_PAGA_ELETRONICO,\n"
                              "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
                              "       C.CODIGO_BANCO,\n"
                              "       B.NOME_BANCO BANCO,\n"
                              "       C.CODIGO_AGENCIA,\n"
                              "       A.DIGITO_AGENCIA,\n"
                              "       A.NOME_AGENCIA AGENCIA,\n"
                              "       A.ENDERECO ENDERECO_AGENCIA,\n"
                              "       C.NUMERO_CONTA,\n")
                   + QStringLiteral("       ") + conta + QStringLiteral(" NUMERO_CONTA_HSBC,\n")
                   + QStringLiteral("       ") + conta + QStringLiteral(" NUMERO_CONTA_BRASIL,\n")
                   + QStringLiteral("       C.DIGITO_CONTA,\n")
                   + QStringLiteral("       ") + digito + QStringLiteral(" DIGITO_CONTA_HSBC,\n")
                   + QStringLiteral("       ") + digito + QStringLiteral(" DIGITO_CONTA_BRASIL,\n")
                   + QStringLiteral(
                       "       C.NOME_CONTA,\n"
                       "       P.IDENTIFICACAO_EMPRESA,\n"
                       "       C.CODIGO_CONVENIO_PAGFOR CODIGO_CONVENIO_PAGAMENTO,\n"
                       "       P.CONTA_COMPLEMENTAR,\n"
                       "       DECODE(E.TIPO_PESSOA, 'J', '02', '01') TIPO_INSCRICAO_EMPRESA,\n"
                       "       E.CNPJ CNPJ_EMPRESA,\n"
                       "       H.DESCRICAO HISTORICO,\n"
                       "       EM.TIPO TIPO_ESPECIE,\n"
                       "       TB.DESCRICAO DESCRICAO_BAIXA,\n"
                       "       E.ENDERECO || ' ' || E.NUMERO ENDERECO,\n"
                       "       E.CIDADE,\n"
                       "       SUBSTR(REPLACE(E.CEP, '-'), 1, 5) CEP,\n"
                       "       SUBSTR(REPLACE(E.CEP, '-'), 6, 4) COMPLEMENTO_CEP,\n"
                       "       E.UF,\n"
                       "       SUBSTR(C.CODIGO_BANCO, 1, 3) || SUBSTR(C.CODIGO_AGENCIA, 1, 5)\n"
                       "           || LPAD(P.IDENTIFICACAO_EMPRESA, 12, '0') CODIGO_CONVENIO_SANTANDER,\n"
                       "       B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR,\n"
                       "       B.DENSIDADE_GRAVACAO_PAGFOR\n"
                       "  FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P,\n"
                       "       ZELVA_FIN.CONTA_CORRENTE C,\n"
                       "       ZELVA_FIS.EMPRESA E,\n"
                       "       ZELVA_FIN.BANCO B,\n"
                       "       ZELVA_FIN.AGENCIA A,\n"
                       "       ZELVA_FIN.HISTORICO_BANCARIO H,\n"
                       "       ZELVA_FIN.ESPECIE_MOVIMENTO EM,\n"
                       "       ZELVA_FIN.TIPO_BAIXA TB\n"
                       " WHERE P.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
                       "   AND C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE\n"
                       "   AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                       "   AND B.CODIGO_BANCO = C.CODIGO_BANCO\n"
                       "   AND A.CODIGO_BANCO(+) = C.CODIGO_BANCO\n"
                       "   AND A.CODIGO_AGENCIA(+) = C.CODIGO_AGENCIA\n"
                       "   AND H.CODIGO_HISTORICO_BANCARIO(+) = P.CODIGO_HISTORICO_BANCARIO\n"
                       "   AND EM.CODIGO_ESPECIE_MOVIMENTO(+) = P.CODIGO_ESPECIE_MOVIMENTO\n"
                       "   AND TB.CODIGO_TIPO_BAIXA(+) = P.CODIGO_TIPO_BAIXA\n"));
    // The parameter row may change in memory only (another folder for one
    // run): its update object writes nothing.
    m_parametroEmMemoria.ModifySQL.Add(QStringLiteral("/* apenas em memória */"));
    // Both settings are needed for SubstituiDiretorioRemessa: the cache holds the posted change in
    // the dataset, and the update object's only statement is a comment, so the changed folder has
    // no way into the parameter table.
    Q_Parametro.CachedUpdates = true;
    Q_Parametro.UpdateObject = &m_parametroEmMemoria;

    // The full text is also kept in SQLArquivo, apart from the query. Conditions for one lote can
    // then be added to a fresh copy, instead of piling up behind those of the lote before.
    SQLArquivo = sqlArquivo();
    carregaSql(Q_Arquivo, SQLArquivo);

    // The text maximum of the names' last two characters: the remittance
    // files of a payment date are numbered in the name's last two places.
    // A name the clerk typed at the "file exists" prompt ("OUTRO1") need not
    // end in two digits: it is no number to go on from, and would make the
    // sum fail for every later run of the date.
    carregaSql(Q_Remessa,
               QStringLiteral("SELECT /*PRG# 3613*/ NVL(MAX(SUBSTR(NOME_ARQUIVO, -2)) + 1, 0) remessa\n"
                              "  FROM ZELVA_FIN.PAGAMENTO_ELETRONICO\n"
                              " WHERE TRUNC(DATA_PAGAMENTO) = TRUNC(:data)\n"
                              "   AND TRANSLATE(SUBSTR(NOME_ARQUIVO, -2), '0123456789', '9999999999') = '99'\n"));

    // One row per lote, that is per distinct pair of modality and purpose. UNION, unlike UNION
    // ALL, removes repeats within and between its two arms, so titles and transfers with the same
    // pair share a lote. Three items with pairs A/1, A/1 and B/2 give two rows, NUMERO_LOTE 1 and
    // 2, each with QTDE_LOTES 2. Items without FINALIDADE_DOC form no lote here. The number
    // follows modality, then purpose, both compared as selected, so the purpose sorts as text:
    // '10' comes before '2'.
    carregaSql(Q_Lote, QStringLiteral("SELECT /*PRG# 3613*/ L.FINALIDADE_DOC,\n"
                                      "       L.MODALIDADE_PAGAMENTO,\n"
                                      "       ROW_NUMBER() OVER (ORDER BY L.MODALIDADE_PAGAMENTO, L.FINALIDADE_DOC) NUMERO_LOTE,\n"
                                      "       COUNT(*) OVER () QTDE_LOTES\n"
                                      "  FROM (SELECT TO_CHAR(M.FINALIDADE_DOC) FINALIDADE_DOC, M.MODALIDADE_PAGAMENTO\n"
                                      "          FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO I,\n"
                                      "               ZELVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
                                      "         WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
                                      "           AND M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE\n"
                                      "           AND M.FINALIDADE_DOC IS NOT NULL\n"
                                      "        UNION\n"
                                      "        SELECT TO_CHAR(X.FINALIDADE_DOC) FINALIDADE_DOC, X.MODALIDADE_PAGAMENTO\n"
                                      "          FROM ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X\n"
                                      "         WHERE X.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
                                      "           AND X.FINALIDADE_DOC IS NOT NULL) L\n"
                                      " ORDER BY NUMERO_LOTE\n"));

    // Covers the titles of a batch and not its transfers, so a batch made up of transfers alone
    // gives no rows. There is no ORDER BY, so no order may be relied on.
    carregaSql(Q_Titulo, QStringLiteral("SELECT /*PRG# 3613*/ T.NUMERO_TITULO, F.RAZAO_SOCIAL, M.MODALIDADE_PAGAMENTO, M.VALOR\n"
                                        "  FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO I,\n"
                                        "       ZELVA_FIN.TITULO_PAGAR T,\n"
                                        "       ZELVA_FIN.TITULO_PAGAR_MODALIDADE M,\n"
                                        "       ZELVA_MAT.FORNECEDOR F\n"
                                        " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
                                        "   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
                                        "   AND M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE\n"
                                        "   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"));

    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // The column names are fields of the view behind Q_Pagamento, which selects V.*; a column
    // renamed in the view has to be renamed here too.
    cxGrid1->AddColumn(QStringLiteral("SEQUENCIAL_PAGAMENTO"), QStringLiteral("Chave"), 60);
    cxGrid1->AddColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco"), 50);
    cxGrid1->AddColumn(QStringLiteral("NUMERO_CONTA"), QStringLiteral("Conta"), 90);
    cxGrid1->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 90);
    cxGrid1->AddColumn(QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 80);
    cxGrid1->AddColumn(QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Data Pagamento"), 100);
    // Groups the thousands and shows two decimals at all times, so a zero total appears with its
    // decimals instead of as an empty cell.
    cxGrid1->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 110).DisplayFormat =
        QStringLiteral("#,##0.00");
    cxGrid1->SetDataSource(&DS_Pagamento);
    // The grid serves to choose a batch, not to edit it.
    cxGrid1->SetReadOnly(true);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Sending works on the current row of Q_Pagamento, one batch at a time, so the grid must not
    // let the user mark several.
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->verticalHeader()->hide();
    B_Envia->setObjectName(QStringLiteral("B_Envia"));
    B_Envia->setText(QStringLiteral("&Enviar"));
    B_Envia->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cxGrid1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(B_Envia);
    layout->addLayout(botoes);
    resize(760, 420);
    connect(B_Envia, &QToolButton::clicked, this, &TF_Enviar_Pagamento_Banco::B_EnviaClick);
    // Whatever moves the batch row (the grid, a search, a reopen) opens the
    // parameters of its account.
    DS_Pagamento.OnDataChange = [this](TDataSource&, TField* field) {
        // A null field means the row as a whole changed, by a move or a reopen. A given field
        // means a change within the same row, for which the account's parameters need not be read
        // again; rereading them would also drop a folder set by SubstituiDiretorioRemessa.
        if (!field)
            AbreParametro();
    };
}

TF_Enviar_Pagamento_Banco::~TF_Enviar_Pagamento_Banco() = default;

// Lists the batches of one situation; 'A' brings those in 'G' as well. Opening the list makes a
// row current, and the data source's event then opens that account's parameters, so callers need
// not call AbreParametro themselves.
void TF_Enviar_Pagamento_Banco::AbrePagamentos(const QString& situacao)
{
    // The list is closed first so that Open runs the statement again with the new value, even when
    // the situation is the same as before. B_EnviaClick counts on this to refresh the list.
    Q_Pagamento.Close();
    Q_Pagamento.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    Q_Pagamento.Open();
}

// Makes a given batch the current one, for callers that know its key rather than picking it in the
// grid. Returns false when the batch is not in the list of that situation, and on false the
// parameters must not be used.
bool TF_Enviar_Pagamento_Banco::SelecionaPagamento(double sequencialPagamento, const QString& situacao)
{
    AbrePagamentos(situacao);
    if (!Q_Pagamento.Locate(QStringLiteral("SEQUENCIAL_PAGAMENTO"), {QVariant(sequencialPagamento)})) {
        // Opening the list has already loaded the parameters of whichever batch came first. They
        // are closed here so that a failed search does not leave another batch's account looking
        // like the one asked for.
        Q_Parametro.Close();
        return false;
    }
    return true;
}

// Brings Q_Parametro into step with the current batch. It may be called at any time: with no batch
// it simply leaves the parameters closed.
void TF_Enviar_Pagamento_Banco::AbreParametro()
{
    // Closing comes before the test for a batch, so an empty list does not keep the parameters of
    // the account shown last.
    Q_Parametro.Close();
    if (!Q_Pagamento.Active() || Q_Pagamento.IsEmpty())
        return;
    Q_Parametro.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetAsFloat(Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat());
    // An account without a row in the parameter table opens an empty result, not an error raised
    // here, so an open Q_Parametro does not yet prove that there are parameters.
    Q_Parametro.Open();
}

// Directs the remittance file to another folder for the current run, in memory alone. Q_Parametro
// must be open on its row, so the batch has to be chosen first; choosing another afterwards
// reopens the parameters and brings back the stored folder.
void TF_Enviar_Pagamento_Banco::SubstituiDiretorioRemessa(const QString& diretorio)
{
    QString pasta = diretorio;
    // The folder is kept with a closing slash, ready for a file name to follow: '/tmp/rem' becomes
    // '/tmp/rem/', and '/tmp/rem/' stays as it is. An empty folder stays empty, since a slash
    // alone would mean the root.
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    Q_Parametro.Edit();
    Q_Parametro.FieldByName(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA")).SetAsString(pasta);
    Q_Parametro.Post();
}

// Empties the remittance log. The DELETE has no WHERE, so the rows of all batches go, not just
// those of the current one; it therefore belongs before a run's own log lines are written, not
// after.
void TF_Enviar_Pagamento_Banco::LimpaLogRemessa()
{
    TQuery apaga;
    apaga.SQL.Add(QStringLiteral("DELETE /*PRG# 3613*/ ZELVA_FIN.LOG_REMESSA_PAGFOR"));
    apaga.ExecSQL();
}

// Returns the message to show when the user lacks a right that sending needs, or an empty string
// when none is missing. The message states that no file was generated, which holds only if this is
// called before the sending starts, as B_EnviaClick does.
QString TF_Enviar_Pagamento_Banco::MotivoSemDireitoEnvio() const
{
    // The list must match what sending writes: the batch, the account's parameters, and the log,
    // which LimpaLogRemessa deletes from. A new table written during sending needs its right added
    // here, or the lack of it would show up only midway.
    const QString falta = missingRight(Q_Pagamento.Database().DatabaseName(),
                                       {{"UPDATE", "ZELVA_FIN.PAGAMENTO_ELETRONICO"},
                                        {"UPDATE", "ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"},
                                        {"INSERT", "ZELVA_FIN.LOG_REMESSA_PAGFOR"},
                                        {"DELETE", "ZELVA_FIN.LOG_REMESSA_PAGFOR"}});
    if (falta.isEmpty())
        return {};
    return QStringLiteral("Atenção! O usuário ") + Q_Pagamento.Database().Session().userName()
           + QStringLiteral(" não pode enviar pagamentos ao banco: falta-lhe o direito ") + falta
           + QStringLiteral(". Nenhum arquivo foi gerado.");
}

// Sends the current batch through OnEnvia. Each check ends the click with its own message, so the
// handler runs only with an open, non-empty list and with the rights in place.
void TF_Enviar_Pagamento_Banco::B_EnviaClick()
{
    if (!Q_Pagamento.Active() || Q_Pagamento.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há pagamento para enviar!"), mtInformation, {mbOK});
        return;
    }
    if (const QString motivo = MotivoSemDireitoEnvio(); !motivo.isEmpty()) {
        MessageDlg(motivo, mtWarning, {mbOK});
        return;
    }
    // The dialog has no file writer of its own; until a handler is assigned it can list batches
    // but not send them.
    if (!OnEnvia) {
        MessageDlg(QStringLiteral("O envio deste pagamento não está disponível."), mtInformation, {mbOK});
        return;
    }
    // The list the user chose, which is not the row's own situation for a
    // batch a run had claimed.
    const QString situacao = Q_Pagamento.ParamByName(QStringLiteral("SITUACAO")).Bound().value.toString();
    // The handler receives the form itself, and with it the queries and SQLArquivo, and may move
    // or reopen them; hence the situation is read beforehand. Taking it from the row would go
    // wrong for a claimed batch: reopening with 'G' lists the claimed ones alone, while 'A' lists
    // both.
    OnEnvia(*this);
    // A batch sent leaves the list.
    AbrePagamentos(situacao);
}

// Sets the title and the file dialog's defaults; it creates no input widgets and shows nothing.
TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Enviar_Pagamento_Banco_Senha"));
    setWindowTitle(QStringLiteral("Confirme a senha para cancelar ..."));
    // The extension for a file name typed without one.
    OpenDialog1.DefaultExt = QStringLiteral("REM");
    // Qt's filter form, with ';;' between the entries: the first offers *.REM and *.TXT, the
    // second lets any file be chosen.
    OpenDialog1.Filter = QStringLiteral("Arquivos de remessa (*.REM *.TXT);;Todos os arquivos (*)");
}

TF_Enviar_Pagamento_Banco_Senha::~TF_Enviar_Pagamento_Banco_Senha() = default;

}  // namespace zelva

// The demo batches awaiting sending, the first one chosen.
ZELVA_SCREEN(TF_Enviar_Pagamento_Banco,
             {.caption = "Enviar Pagamento Eletrônico para o Banco",
              .openedBy = "Financeiro > Remessas e Retornos; lida por ex_gera_pagamento_eletronico_<banco>"},
             [] {
    // The form is held by a unique_ptr from the start, so it is freed if opening the list throws,
    // and its ownership passes to the caller on return.
    auto form = std::make_unique<zelva::TF_Enviar_Pagamento_Banco>();
    // Opened before the form is returned, so it shows up filled, with the first batch's account
    // parameters already loaded by the data source's event.
    form->AbrePagamentos();
    return form;
})
