/*
 * Builds the Oracle statement behind the payable-title list and the rules for searching and
 * colouring its rows, with no database access. SqlTituloPagar joins the text made by the small
 * helpers above it into one SELECT, whose optional conditions sit inside SQL comments until a
 * caller switches them on by block name. The search fields, the conditions and the block names are
 * tied together only by position: index n in the field list, the nth condition and
 * BlocoPesquisa(n) must mean the same field. The helper subqueries refer to the aliases of the
 * outer statement, above all T, so they work only inside it.
 */
#include "payables/TituloPagarRegras.h"

#include <cmath>
#include <vector>

namespace zelva {
namespace {

// The latest approval row of a kind of the title: its user, or its time.
QString ultimaAprovacao(const char* tipo, bool data)
{
    // The kind is needed twice, in the outer row and in the inner MAX. Without the inner one, the
    // highest id could belong to another kind and the outer query would find no row. The outer MAX
    // only turns the single row, or none, into one value or NULL.
    const QString t = QString::fromLatin1(tipo);
    const QString valor = data ? QStringLiteral("TO_CHAR(A.DATA, 'DD/MM/YYYY HH24:MI:SS')") : QStringLiteral("A.USUARIO");
    return QStringLiteral("(SELECT MAX(") + valor
           + QStringLiteral(") FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                            " AND A.TIPO = '")
           + t
           + QStringLiteral("' AND A.ID_TITULO_PAGAR_APROVACAO = (SELECT MAX(B.ID_TITULO_PAGAR_APROVACAO)"
                            " FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO B WHERE B.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                            " AND B.TIPO = '")
           + t + QStringLiteral("'))");
}

QString contaAprovacoes(const char* tipo)
{
    // A title without such a row gives 0 here, where ultimaAprovacao gives NULL.
    return QStringLiteral("(SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR ="
                          " T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = '")
           + QString::fromLatin1(tipo) + QStringLiteral("')");
}

// A column of the bank the title's payments went through: the one value,
// or the word that says they differ.
QString pagamento(const char* valor, const char* diversos, const char* nome)
{
    // COUNT(DISTINCT) picks the DECODE branch: no value gives NULL, one gives that value, more
    // give the word in diversos. Two payments through bank 10 show 10; one through 10 and one
    // through 20 show DIVERSOS. Nulls are not counted, so a value beside a null still shows as the
    // value. The expression in valor may use the aliases PP, MP and CP, and the text ends in a
    // comma, so another column has to follow.
    return QStringLiteral("       (SELECT DECODE(COUNT(DISTINCT ") + QString::fromLatin1(valor) + QStringLiteral("), 0, NULL, 1, MAX(")
           + QString::fromLatin1(valor) + QStringLiteral("), '") + QString::fromLatin1(diversos)
           + QStringLiteral("')\n"
                            "          FROM ZELVA_FIN.PAGAMENTO_TITULO PP, ZELVA_FIN.MOVIMENTO_BANCARIO MP, ZELVA_FIN.CONTA_CORRENTE CP\n"
                            "         WHERE PP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                            "           AND MP.SEQUENCIAL_MOVIMENTO_BANCARIO = PP.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                            "           AND CP.SEQUENCIAL_CONTA_CORRENTE = MP.SEQUENCIAL_CONTA_CORRENTE) ")
           + QString::fromLatin1(nome) + QStringLiteral(",\n");
}

// The sales orders of the purchase notes through their invoices, one row
// per order and note, and the condition that ties them to the title: its
// purchase note, or the note its due-date row belongs to.
QString ordensDasNotas(const QString& coluna)
{
    // This is an inline view named X, to be followed by kOrdemDoTitulo, which filters on that
    // alias. An order invoiced in two notes yields two rows here, so the caller has to remove the
    // repeated order itself.
    return QStringLiteral("(SELECT DISTINCT OV.") + coluna
           + QStringLiteral(", NI.SEQUENCIAL_NOTA_ENTRADA\n"
                            "                  FROM ZELVA_MAT.NOTA_ENTRADA_INVOICE NI, ZELVA_VEN.INVOICE IV, ZELVA_VEN.ORDEM_VENDA OV\n"
                            "                 WHERE IV.ID_INVOICE = NI.ID_INVOICE AND OV.ID_ORDEM_VENDA = IV.ID_ORDEM_VENDA) X\n");
}

// The outer parentheses keep the OR together. The second branch finds titles that carry no
// purchase note of their own but are named by a due-date row of one.
const char* const kOrdemDoTitulo =
    "         WHERE (X.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "            OR X.SEQUENCIAL_NOTA_ENTRADA IN (SELECT V.SEQUENCIAL_NOTA_ENTRADA FROM ZELVA_MAT.VENCIMENTOS_NOTA V\n"
    "                                              WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))";

// The title's sales orders: each distinct one once, joined, cut to 100
// characters.
QString ordensVenda(const char* coluna)
{
    const QString c = QString::fromLatin1(coluna);
    // DISTINCT inside LISTAGG drops an order that came in through several notes. The cut at 100
    // characters counts separators too and can fall in the middle of a number. The last
    // parenthesis closes the one opened before SELECT.
    return QStringLiteral("(SELECT SUBSTR(LISTAGG(DISTINCT X.") + c + QStringLiteral(", ', ') WITHIN GROUP (ORDER BY X.") + c
           + QStringLiteral("), 1, 100)\n          FROM ") + ordensDasNotas(c) + QString::fromLatin1(kOrdemDoTitulo)
           + QLatin1Char(')');
}

// The search on a sales-order column: one of the title's orders compares.
// The comparison is the only "=" of the block's first line, the one line
// the search rewrites; the lines that tie the order to the title keep theirs.
QString pesquisaOrdemVenda(const char* coluna, const char* parametro)
{
    // The line break after the parameter is part of the contract: joined with the next line, the
    // comparison would share its line with the conditions that tie the order to the title.
    return QStringLiteral("EXISTS (SELECT 1 FROM ZELVA_VEN.ORDEM_VENDA OV WHERE OV.") + QString::fromLatin1(coluna)
           + QStringLiteral(" = ::") + QString::fromLatin1(parametro)
           + QStringLiteral("\n        AND OV.ID_ORDEM_VENDA IN (SELECT IV.ID_ORDEM_VENDA\n"
                            "              FROM ZELVA_MAT.NOTA_ENTRADA_INVOICE NI, ZELVA_VEN.INVOICE IV\n"
                            "             WHERE IV.ID_INVOICE = NI.ID_INVOICE\n"
                            "               AND (NI.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
                            "                    OR NI.SEQUENCIAL_NOTA_ENTRADA IN (SELECT V.SEQUENCIAL_NOTA_ENTRADA\n"
                            "                         FROM ZELVA_MAT.VENCIMENTOS_NOTA V\n"
                            "                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))))");
}

// One search block per line: the search rewrites every "=" of the line.
const char* const kCondicoesPesquisa[] = {
    "T.NUMERO_TITULO = ::NUMERO_TITULO",
    "T.SEQUENCIAL_TITULO_PAGAR = ::CHAVE",
    "E.CODIGO_ESPECIE = ::CODIGO_ESPECIE",
    "T.NUMERO_TITULO_BANCO = ::NUMERO_TITULO_BANCO",
    "NVL(C.NOME, F.RAZAO_SOCIAL) = ::FAVORECIDO",
    "F.NOME_FANTASIA = ::NOME_FANTASIA",
    "TRUNC(T.DATA_EMISSAO) = ::DATA_EMISSAO",
    "TRUNC(T.DATA_VENCIMENTO) = ::DATA_VENCIMENTO",
    "TRUNC(T.DATA_BAIXA) = ::DATA_BAIXA",
    "T.VALOR = ::VALOR",
    "TO_CHAR(T.CODIGO_FORNECEDOR) = ::CODIGO_FORNECEDOR",
};

// The sales-order search fields that follow them.
struct PesquisaOrdem {
    // Column of ORDEM_VENDA, pasted into the SQL as an identifier.
    const char* coluna;
    // Parameter name, equal to that of the matching entry in CamposPesquisaTituloPagar.
    const char* parametro;
};
// These rows must keep the order of the last three search fields. With eleven conditions before
// them they take the indexes 11, 12 and 13.
const PesquisaOrdem kPesquisasOrdem[] = {
    {"NUMERO_ORDEM_VENDA", "NUMERO_ORDEM_VENDA"},
    {"NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_FRIGORIFICO"},
    {"NUMERO_REFERENCIA_CLIENTE", "NUMERO_REFERENCIA_CLIENTE"},
};

}  // namespace

const std::vector<CampoPesquisa>& CamposPesquisaTituloPagar()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Inserting or moving an entry shifts the block numbers after it, so
    // kCondicoesPesquisa or kPesquisasOrdem must change in the same way. The type also has to suit
    // the condition: the supplier code is searched as text, and its condition therefore compares
    // TO_CHAR of the column.
    static const std::vector<CampoPesquisa> campos = {
        {"Número Título", "NUMERO_TITULO", CampoPesquisa::Texto},
        {"Chave", "CHAVE", CampoPesquisa::Numero},
        {"Espécie", "CODIGO_ESPECIE", CampoPesquisa::Texto},
        {"Número no Banco", "NUMERO_TITULO_BANCO", CampoPesquisa::Texto},
        {"Favorecido", "FAVORECIDO", CampoPesquisa::Texto},
        {"Nome Fantasia Fornecedor", "NOME_FANTASIA", CampoPesquisa::Texto},
        {"Emissão", "DATA_EMISSAO", CampoPesquisa::Data},
        {"Vencimento", "DATA_VENCIMENTO", CampoPesquisa::Data},
        {"Data Baixa", "DATA_BAIXA", CampoPesquisa::Data},
        {"Valor", "VALOR", CampoPesquisa::Numero},
        {"Código Fornecedor", "CODIGO_FORNECEDOR", CampoPesquisa::Texto},
        {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", CampoPesquisa::Texto},
        {"No. Referência Frigorífico", "NUMERO_REFERENCIA_FRIGORIFICO", CampoPesquisa::Texto},
        {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", CampoPesquisa::Texto},
    };
    return campos;
}

QStringList BlocosTituloPagar()
{
    // The nine state blocks are listed by hand and must match the markers written in
    // SqlTituloPagar; a block added only there would not be in this list. The search blocks follow
    // from the number of fields, 14 at present, which makes 23 names.
    QStringList blocos{QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-C"),
                       QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-F"), QStringLiteral("CRITERIO-U"),
                       QStringLiteral("CRITERIO-U2"), QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-R")};
    for (int i = 0; i < int(CamposPesquisaTituloPagar().size()); ++i)
        blocos.append(BlocoPesquisa(i));
    return blocos;
}

QString SqlTituloPagar()
{
    QString sql = QStringLiteral(
        "/*PRG #4043*/\n"
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE,\n"
        "       T.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO, T.NUMERO_TITULO,\n"
        "       T.NUMERO_TITULO_BANCO, T.CODIGO_INDICE, T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO,\n"
        "       T.DATA_DESCONTO, T.DATA_BAIXA, T.VALOR, T.VALOR_PAGO, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DESCONTO_DIARIO,\n"
        "       T.ABATIMENTO, T.DESPESAS, T.TAXA_BOLETO, T.TIPO_DESCONTO, DECODE(T.TIPO_DESCONTO, 'P', '%', '$') DESC_TIPO_DESCONTO,\n"
        "       T.SITUACAO_APROVACAO, DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado',\n"
        "       'R', 'Não Aprovado') SITUACAO, T.USUARIO_CRIACAO, T.DATA_CRIACAO, T.CODIGO_USUARIO, T.USUARIO_REDIRECIONAMENTO,\n"
        "       T.DATA_REDIRECIONAMENTO, T.ORIGEM, T.SEQUENCIAL_NOTA_ENTRADA, T.DOCUMENTO, T.CODIGO_FAVORECIDO,\n"
        "       SUBSTR(T.OBSERVACAO, 1, 255) OBSERVACAO, T.OBSERVACAO_PAGFOR, T.JUROS_MULTA, T.JUROS_MORA, T.VALOR_JUROS,\n"
        "       T.CODIGO_BANCO, BC.NOME NOME_BANCO, T.DATA_FECHAMENTO_CAMBIO, T.VALOR_FECHAMENTO_CAMBIO, T.ID_CONTRATO,\n"
        "       T.ID_CONTRATO_CAMBIO, T.ID_ORDEM_VENDA, T.ID_CONTA_CORRENTE_ENTIDADE, T.FAVORECIDO, T.MODALIDADE_PAGAMENTO,\n"
        "       T.VALOR_CARTEIRA, T.VALOR_DOCUMENTO, T.ID_ADIANTAMENTO_FORNECEDOR, T.SEQUENCIAL_ROMANEIO, T.DATA_INTEGRACAO,\n"
        "       T.NUMERO_RECNO_LEGADO, T.SEQUENCIAL_TRIBUTACAO_ENTRADA, IND.DESCRICAO DESCRICAO_INDICE, IND.CIFRA,\n"
        "       T.VALOR VALOR_TOTAL,\n");
    // In a foreign currency the title is worth its value at the rate of the
    // day, or at its exchange contract's for a contract title; what is
    // settled and open is counted in its own currency.
    const QString estrangeira = QStringLiteral(
        "NVL(T.CODIGO_INDICE, (SELECT Z.MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA Z)) <> "
        "NVL((SELECT Z.MOEDA_NACIONAL FROM ZELVA.CONFIG_ZELVA Z), -1)");
    // A missing rate counts as 1, which leaves an amount unchanged when it is multiplied or
    // divided by it.
    const QString taxaDia = QStringLiteral("NVL(ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 1)");
    // A contract title whose contract is not found, or has no rate, falls back to the rate of the
    // day.
    const QString taxa = QStringLiteral("DECODE(T.ORIGEM, 'T', NVL((SELECT CC.VALOR_CAMBIO FROM ZELVA_FIN.CONTRATO_CAMBIO CC "
                                        "WHERE CC.ID_CONTRATO_CAMBIO = T.ID_CONTRATO_CAMBIO), ")
                         + taxaDia + QStringLiteral("), ") + taxaDia + QLatin1Char(')');
    const QString liquidado = QStringLiteral(
        "ROUND(ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2)");
    const QString atualizado = QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)");
    // Writes one CASE column with its trailing comma. A title without a currency takes the
    // national one in the test and so goes to the ELSE branch. For a foreign title of 1000 with
    // 400 settled, a contract rate of 4.80 and a day rate of 5.00, VALOR_TITULO is 4800,
    // VALOR_ATUALIZADO is 600 * 5.00 = 3000 and VALOR_ATUALIZADO_DOLAR is 600. The contract rate
    // enters the first column only.
    const auto porMoeda = [&](const QString& seEstrangeira, const QString& seNacional, const char* nome) {
        return QStringLiteral("       CASE WHEN ") + estrangeira + QStringLiteral(" THEN ") + seEstrangeira + QStringLiteral(" ELSE ")
               + seNacional + QStringLiteral(" END ") + QString::fromLatin1(nome) + QStringLiteral(",\n");
    };
    sql += QStringLiteral("       ") + taxa + QStringLiteral(" VALOR_CAMBIO, ") + taxaDia + QStringLiteral(" COTACAO_HOJE,\n");
    sql += porMoeda(QStringLiteral("T.VALOR * ") + taxa, QStringLiteral("T.VALOR"), "VALOR_TITULO");
    sql += porMoeda(QStringLiteral("(T.VALOR - ") + liquidado + QStringLiteral(") * ") + taxaDia, atualizado, "VALOR_ATUALIZADO");
    sql += porMoeda(QStringLiteral("T.VALOR - ") + liquidado, atualizado + QStringLiteral(" / ") + taxaDia,
                    "VALOR_ATUALIZADO_DOLAR");
    // COTACAO_DIA reads the rate without the fallback to 1, so on a day without a rate its text
    // ends after the dash while COTACAO_HOJE shows 1.
    sql += QStringLiteral(
        "       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 'FM9990D000')\n"
        "       COTACAO_DIA,\n"
        "       ") + atualizado + QStringLiteral(" VALOR_LIQUIDO,\n"
        "       ") + liquidado + QStringLiteral(" VALOR_LIQUIDO_DOLAR,\n"
        "       ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ABERTO,\n"
        "       (SELECT COUNT(*) FROM ZELVA_FIN.CONTRATO_CAMBIO CC WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
        "       CONTRATO_CAMBIO,\n"
        "       (SELECT DECODE(COUNT(DISTINCT M.DESCRICAO_MODALIDADE), 0, NULL, 1, MAX(M.DESCRICAO_MODALIDADE), 'DIVERSAS')\n"
        "          FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
        "       DESCRICAO_MODALIDADE_PAGAMENTO,\n");
    // The bank code is turned into text because it shares its column with the word DIVERSOS.
    sql += pagamento("TO_CHAR(CP.CODIGO_BANCO)", "DIVERSOS", "CODIGO_BANCO_PAGAMENTO");
    sql += pagamento("CP.CODIGO_AGENCIA", "DIVERSAS", "CODIGO_AGENCIA_PAGAMENTO");
    sql += pagamento("CP.NUMERO_CONTA", "DIVERSAS", "NUMERO_CONTA_PAGAMENTO");
    sql += pagamento("'(' || MP.CODIGO_ESPECIE_MOVIMENTO || ') ' || MP.DOCUMENTO", "DIVERSOS", "DOCUMENTO_PAGAMENTO");
    for (const char* coluna : {"NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE"})
        sql += QStringLiteral("       ") + ordensVenda(coluna) + QLatin1Char(' ') + QString::fromLatin1(coluna) + QStringLiteral(",\n");
    // DECODE treats two nulls as equal, so a title without a payee account gets an empty column
    // instead of a lone dash.
    sql += QStringLiteral(
        "       FV.RAZAO_SOCIAL RAZAO_FAVORECIDO, FV.CGC CGC_FAVORECIDO,\n"
        "       DECODE(CCE.CODIGO_BANCO, NULL, NULL, CCE.CODIGO_BANCO || '-' || BF.NOME) BANCO_FAV,\n"
        "       DECODE(CCE.AGENCIA, NULL, NULL, CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA) CODIGO_AGENCIA_FAV,\n"
        "       DECODE(CCE.CONTA, NULL, NULL, CCE.CONTA || '-' || CCE.DIGITO_CONTA) CONTA_CORRENTE_FAV,\n"
        "       CCE.CODIGO_BANCO CODIGO_BANCO_FAVORECIDO_CCE, NVL(CCE.TIPO_PESSOA_FAVORECIDO, FV.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE,\n"
        "       CCE.AGENCIA AGENCIA_FAVORECIDO_CCE, CCE.DIGITO_AGENCIA DIGITO_AGENCIA_CCE, CCE.CONTA CONTA_FAVORECIDO_CCE,\n"
        "       CCE.DIGITO_CONTA DIGITO_CONTA_FAVORECIDO_CCE,\n"
        "       NVL(C.NOME, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR, F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,\n"
        "       F.CNPJ_CPF CGC_FORNECEDOR, DECODE(T.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, 'J') TIPO_PESSOA_FORNECEDOR,\n"
        "       DECODE(T.CODIGO_CLIENTE, NULL, T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,\n"
        "       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOC.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,\n");
    // User and time are separate subqueries, yet both choose the row with the highest id of the
    // kind, so they describe the same approval.
    sql += QStringLiteral("       ") + ultimaAprovacao("V", false) + QStringLiteral(" USUARIO_VISTO,\n");
    sql += QStringLiteral("       ") + ultimaAprovacao("V", true) + QStringLiteral(" DATA_VISTO,\n");
    sql += QStringLiteral("       ") + ultimaAprovacao("A", false) + QStringLiteral(" USUARIO_APROVACAO,\n");
    sql += QStringLiteral("       ") + ultimaAprovacao("A", true) + QStringLiteral(" DATA_APROVACAO,\n");
    sql += QStringLiteral("       ") + contaAprovacoes("A") + QStringLiteral(" EXISTE_APROVACAO,\n");
    sql += QStringLiteral("       ") + contaAprovacoes("V") + QStringLiteral(" EXISTE_VISTO,\n");
    // RETORNO and CRITERIO-R test the same condition and should change together, or the filter and
    // the picture in the list would disagree. The outer joins keep titles that lack a supplier,
    // customer, bank or currency. The two permission tests stand outside the blocks and so apply
    // whatever filter is on; a title without a local company is tested on its main one. A title
    // due exactly on :HOJE falls under CRITERIO-B, not C. CRITERIO-D leaves out open titles
    // because a comparison with a null date is not true.
    sql += QStringLiteral(
        "       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO IP\n"
        "            WHERE IP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IP.RETORNO IS NULL) THEN 1 ELSE 0 END RETORNO,\n"
        "       :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE, :HOJE P_HOJE,\n"
        "       :USUARIO USUARIO, :EMPRESA P_EMPRESA, :RETORNO_PAGFOR P_RETORNO_PAGFOR\n"
        "  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.ESPECIE_TITULO E, ZELVA_MAT.FORNECEDOR F, ZELVA_FIN.CLIENTE C,\n"
        "       ZELVA_FIS.EMPRESA EMP, ZELVA_FIS.EMPRESA LOC, ZELVA_FIN.BANCO BC, ZELVA_FIN.INDICE IND,\n"
        "       ZELVA_FIN.CONTA_CORRENTE_ENTIDADE CCE, ZELVA_MAT.FORNECEDOR FV, ZELVA_FIN.BANCO BF\n"
        " WHERE E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "   AND BC.CODIGO_BANCO(+) = T.CODIGO_BANCO\n"
        "   AND IND.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
        "   AND CCE.ID_CONTA_CORRENTE_ENTIDADE(+) = T.ID_CONTA_CORRENTE_ENTIDADE\n"
        "   AND FV.CODIGO_FORNECEDOR(+) = T.CODIGO_FAVORECIDO\n"
        "   AND BF.CODIGO_BANCO(+) = CCE.CODIGO_BANCO\n"
        "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
        "   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE\n"
        "   AND EMP.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA\n"
        "   AND LOC.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA_LOCAL\n"
        "   AND ZELVA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1\n"
        "   AND ZELVA.PERMISSAO_EMPRESA(NVL(T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA)) = 1\n"
        "   /*CRITERIO-A(R) AND T.DATA_BAIXA IS NULL CRITERIO-A(R)*/\n"
        "   /*CRITERIO-B(R) AND T.DATA_VENCIMENTO >= ::HOJE CRITERIO-B(R)*/\n"
        "   /*CRITERIO-C(R) AND T.DATA_VENCIMENTO < ::HOJE CRITERIO-C(R)*/\n"
        "   /*CRITERIO-D(R) AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') CRITERIO-D(R)*/\n"
        "   /*CRITERIO-F(R) AND (T.DATA_VENCIMENTO >= ::HOJE OR T.DATA_BAIXA IS NOT NULL) CRITERIO-F(R)*/\n"
        "   /*CRITERIO-U(R) AND T.USUARIO_CRIACAO = ::USUARIO CRITERIO-U(R)*/\n"
        "   /*CRITERIO-U2(R) AND T.SEQUENCIAL_ESPECIE_TITULO IN (SELECT EU.SEQUENCIAL_ESPECIE_TITULO\n"
        "        FROM ZELVA_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.USUARIO = UPPER(TRIM(::USUARIO))) CRITERIO-U2(R)*/\n"
        "   /*CRITERIO-E(R) AND T.CODIGO_EMPRESA = ::EMPRESA CRITERIO-E(R)*/\n"
        "   /*CRITERIO-R(R) AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO IR\n"
        "        WHERE IR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IR.RETORNO IS NULL) CRITERIO-R(R)*/\n");
    for (int i = 0; i < int(std::size(kCondicoesPesquisa)); ++i) {
        const QString bloco = BlocoPesquisa(i);
        // The same marker opens and closes the block, and the SQL comment around it keeps the
        // condition off. Each condition starts with AND, so any combination of blocks can follow
        // the fixed conditions.
        sql += QStringLiteral("   /*") + bloco + QStringLiteral("(R) AND ") + QString::fromLatin1(kCondicoesPesquisa[i])
               + QLatin1Char(' ') + bloco + QStringLiteral("(R)*/\n");
    }
    // Their closing marker on a line of its own, so that the search rewrites
    // the comparison only.
    for (const PesquisaOrdem& o : kPesquisasOrdem) {
        // The position comes from the address of the element, so the loop variable has to stay a
        // reference; a copy would not lie in the array.
        const QString bloco = BlocoPesquisa(int(std::size(kCondicoesPesquisa) + std::size_t(&o - kPesquisasOrdem)));
        sql += QStringLiteral("   /*") + bloco + QStringLiteral("(R) AND ") + pesquisaOrdemVenda(o.coluna, o.parametro)
               + QStringLiteral("\n   ") + bloco + QStringLiteral("(R)*/\n");
    }
    // The first marker still stands within the WHERE clause, after the last block. The title key
    // in the ORDER BY settles the order of titles due on the same day.
    sql += QStringLiteral("/* Clausula WHERE */\n/* Clausula ORDER BY */\n ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR\n");
    return sql;
}

QStringList OperadoresPesquisa(int campo)
{
    const auto& campos = CamposPesquisaTituloPagar();
    // An index outside the list, such as the -1 of a combo with nothing selected, gets the
    // operators for text.
    const bool existe = campo >= 0 && campo < int(campos.size());
    return zelva::OperadoresPesquisa(existe ? campos[std::size_t(campo)].tipo : CampoPesquisa::Texto);
}

CorTituloPagar CorTextoTituloPagar(bool selecionadaComFoco, bool liquidado, std::optional<double> vencimento, double hoje)
{
    // The order of the tests matters: a selected cell is white even when its title is settled or
    // overdue, and a settled title is not judged by its due date.
    if (selecionadaComFoco)
        return CorTituloPagar::Branca;
    if (liquidado)
        return CorTituloPagar::Padrao;
    // Both sides drop the time of day, so a title turns red only on the day after it is due: due
    // 100.0 with now 100.9 is blue, and with now 101.0 it is red. A title without a due date is
    // blue.
    return vencimento && std::floor(*vencimento) < std::floor(hoje) ? CorTituloPagar::Vermelha : CorTituloPagar::Azul;
}

FiguraPagFor FiguraRetornoPagFor(int retorno)
{
    // Any value other than 0 counts as waiting.
    return retorno != 0 ? FiguraPagFor::AguardaRetorno : FiguraPagFor::SemRetornoPendente;
}

}  // namespace zelva
