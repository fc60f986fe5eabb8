/*
 * Builds the SQL and decides the rules of payment approval, keeping no state and running no query:
 * callers get text, flags or a reason for refusal. SqlListaAprovacao joins twelve branches, four
 * kinds of item for each of three relations to the user, whose conditions come from shared
 * helpers. The letters it selects as TIPO and SITUACAO_APROVACAO are the ones the rule functions
 * test. HabilitaAprovacao says what a focused row enables, while RecusaAcao and
 * RecusaRedirecionamento give the reason an action is refused. From those two nullopt means
 * allowed; from SqlReceptoresRedirecionamento it means that there is nobody to receive the item.
 */
#include "payables/AprovacaoRegras.h"

#include <QStringList>

namespace zelva {
namespace {

// Compares user names without regard to case or outer spaces, so " ana" equals "ANA". Two empty
// names are equal as well: with an empty signed-in name, a row nobody has marked as seen would
// count as seen by the user.
bool mesmo(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// Who a branch lists: the user's own items, his subordinates', or the
// items redirected to him.
enum class Ramo { Proprios, Subordinados, Redirecionados };

// The history rows of one item: the approval table filtered on the kind's
// key column, as a sub-query's FROM and WHERE.
QString historico(const QString& colunaHistorico, const QString& chave)
{
    // The text stops inside the WHERE, so each caller can go on with its own AND and must close
    // the bracket it opened. chave names a column of the surrounding branch, which ties the
    // sub-query to the item of that row; it must not use the alias A, which means the history row
    // here.
    return QStringLiteral("FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.") + colunaHistorico + QStringLiteral(" = ") + chave;
}

// The approval users of an item by level: the lowest approval row, the next
// one, the highest when there are more than two.
QString colunasAprovacao(const QString& colunaHistorico, const QString& chave)
{
    const QString h = historico(colunaHistorico, chave);
    // A complete sub-query in its own brackets, reused for the first two levels. The nested
    // queries all use the alias A, and the inner one hides the outer. Only 'A' rows count, so a
    // 'V' row with a lower ID is not taken for the first approval.
    const QString min = QStringLiteral("(SELECT MIN(A.ID_TITULO_PAGAR_APROVACAO) ") + h + QStringLiteral(" AND A.TIPO = 'A')");
    // MAX makes each sub-query return exactly one row, null when the history has no match. With
    // approval rows 10, 20 and 30 the three levels are the users of 10, 20 and 30; with only 10
    // and 20 the count is 2, not above 2, and APROVACAO3 stays null instead of repeating the user
    // of 20. With a fourth row 40, APROVACAO3 is the user of 40. The text ends in a comma, so a
    // branch must have more columns after it.
    return QStringLiteral("       (SELECT MAX(A.USUARIO) ") + h + QStringLiteral(" AND A.TIPO = 'V') USUARIO_VISTO,\n")
           + QStringLiteral("       (SELECT MAX(A.USUARIO) ") + h + QStringLiteral(" AND A.TIPO = 'A') USUARIO_APROVACAO,\n")
           + QStringLiteral("       (SELECT MAX(A.USUARIO) ") + h + QStringLiteral(" AND A.TIPO = 'A' AND A.ID_TITULO_PAGAR_APROVACAO = ") + min
           + QStringLiteral(") APROVACAO1,\n")
           + QStringLiteral("       (SELECT MAX(A.USUARIO) ") + h
           + QStringLiteral(" AND A.TIPO = 'A' AND A.ID_TITULO_PAGAR_APROVACAO = (SELECT MIN(A.ID_TITULO_PAGAR_APROVACAO) ") + h
           + QStringLiteral(" AND A.TIPO = 'A' AND A.ID_TITULO_PAGAR_APROVACAO > ") + min + QStringLiteral(")) APROVACAO2,\n")
           + QStringLiteral("       (SELECT MAX(A.USUARIO) ") + h
           + QStringLiteral(" AND A.TIPO = 'A' AND A.ID_TITULO_PAGAR_APROVACAO = (SELECT MAX(A.ID_TITULO_PAGAR_APROVACAO) ") + h
           + QStringLiteral(" AND A.TIPO = 'A') AND (SELECT COUNT(*) ") + h + QStringLiteral(" AND A.TIPO = 'A') > 2) APROVACAO3,\n");
}

// One kind of item as its branches read it.
struct Tipo {
    const char* tipo;
    const char* descricao;
    const char* alias;           // of the item's table
    // Must be the column that the kind's branch also passes to colunasAprovacao: condicaoPeriodo
    // builds its test from this one, and the two have to read the same history rows.
    const char* colunaHistorico;  // its key in the approval history
};

// The letter in tipo is the one the kind's branch selects as TIPO. ChamadaAprovacao,
// SqlRedirecionamento and HabilitaAprovacao test the same four letters, so a new kind has to be
// added in all of them.
const Tipo kTitulo{"T", "TIT", "T", "SEQUENCIAL_TITULO_PAGAR"};
const Tipo kMovimento{"M", "MOV", "M", "SEQUENCIAL_MOVIMENTO_BANCARIO"};
const Tipo kInstrucao{"I", "INST", "I", "SEQUENCIAL_INSTRUCAO_RECEBER"};
const Tipo kOcorrencia{"O", "OCOR", "H", "ID_HISTORICO_OCORRENCIA"};

// Gives the SITUACAO_APROVACAO letter that a list filters on, which is also what RecusaAcao and
// HabilitaAprovacao compare with linha.situacao. It is set between quotes directly in the SQL, so
// it must stay a fixed letter and never come from input.
QString estadoDa(ListaAprovacao lista)
{
    switch (lista) {
    case ListaAprovacao::Pendentes: return QStringLiteral("N");
    case ListaAprovacao::Vistados: return QStringLiteral("V");
    case ListaAprovacao::Aprovados: return QStringLiteral("A");
    case ListaAprovacao::NaoAprovados: return QStringLiteral("R");
    }
    // Reached only by a value outside the four named ones, which is then listed as pending.
    return QStringLiteral("N");
}

// The creator's employee row (FU) and the branch's own test on it.
QString condicaoRamo(Ramo ramo, const QString& criador, const QString& redirecionamento, bool movimento)
{
    switch (ramo) {
    case Ramo::Proprios:
        // The creator must be the session's USER. An item redirected to the user himself is left
        // to the Redirecionados branch, since UNION ALL would otherwise list it twice. NVL
        // matters: without it a null redirection makes the comparison unknown, and items that were
        // not redirected would drop out.
        return QStringLiteral("   AND FU.USERNAME = ") + criador + QStringLiteral("\n   AND FU.USERNAME = USER\n   AND NVL(")
               + redirecionamento + QStringLiteral(", '#') <> USER\n");
    case Ramo::Subordinados:
        // FU is the creator and CH the user, joined by a subordination row with APROVACAO_TITULO =
        // 1; EXISTS keeps several such rows from repeating the item. A movement leaves this branch
        // as soon as it is redirected to anyone. The other kinds leave it only when redirected to
        // the user, who then finds them in the Redirecionados branch.
        return QStringLiteral("   AND FU.USERNAME = ") + criador
               + QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ZELVA_RH.FUNCIONARIO_SUBORDINADO S, ZELVA_RH.FUNCIONARIO CH"
                                " WHERE S.CODIGO_SUBORDINADO = FU.CODIGO_FUNCIONARIO AND S.CODIGO_FUNCIONARIO = CH.CODIGO_FUNCIONARIO"
                                " AND CH.USERNAME = USER AND S.APROVACAO_TITULO = 1)\n")
               + (movimento ? QStringLiteral("   AND ") + redirecionamento + QStringLiteral(" IS NULL\n")
                            : QStringLiteral("   AND NVL(") + redirecionamento + QStringLiteral(", '#') <> USER\n"));
    case Ramo::Redirecionados:
        // FU is the user here and not the creator, so APROVACAO_MODO and APROVACAO_PAGAMENTO in
        // these rows are the user's own. The creator is not tested against FUNCIONARIO at all.
        return QStringLiteral("   AND FU.USERNAME = USER\n   AND ") + redirecionamento + QStringLiteral(" = USER\n");
    }
    return {};
}

// The period tests of "Aprovados" and "Não Aprovados" on the item's history.
QString condicaoPeriodo(ListaAprovacao lista, const Tipo& tipo, Ramo ramo, const QString& chave)
{
    // Pending and seen lists get no period test, and so their SQL has no :DATAINIC or :DATAFINA.
    // Code that sets the parameters has to allow for that.
    const QString h = historico(QString::fromLatin1(tipo.colunaHistorico), chave);
    const bool ocorrencia = QLatin1String(tipo.tipo) == QLatin1String("O");
    if (lista == ListaAprovacao::Aprovados) {
        // The user's own approved occurrences are listed whatever their date; the period applies
        // to those of the other two branches.
        if (ocorrencia && ramo == Ramo::Proprios)
            return {};
        // Adding 0.9999 of a day takes a DATAFINA at midnight to 23:59:51 of the same day, so
        // approvals made during the last day are included without truncating A.DATA.
        if (ocorrencia)
            return QStringLiteral("   AND EXISTS (SELECT 1 ") + h
                   + QStringLiteral(" AND A.TIPO = 'A' AND A.DATA BETWEEN :DATAINIC AND :DATAFINA + 0.9999)\n");
        // TRUNC drops the time of the approval, so one made at 15:00 on the last day still falls
        // within the period. Any approval of the item in the period is enough, whoever made it.
        return QStringLiteral("   AND EXISTS (SELECT 1 ") + h
               + QStringLiteral(" AND A.TIPO = 'A' AND TRUNC(A.DATA) BETWEEN :DATAINIC AND :DATAFINA)\n");
    }
    // A null limit is replaced by the row's own date and so leaves that side open. Two null dates
    // accept each rejection, but the item still needs an 'R' row in its history.
    if (lista == ListaAprovacao::NaoAprovados && !ocorrencia)
        return QStringLiteral("   AND EXISTS (SELECT 1 ") + h
               + QStringLiteral(" AND A.TIPO = 'R' AND A.DATA BETWEEN NVL(:DATAINIC, A.DATA) AND NVL(:DATAFINA, A.DATA))\n");
    return {};
}

QString criterioFornecedor(const QString& coluna)
{
    // Zero stands for all suppliers: DECODE then compares the column with itself, while with
    // :FORNECEDOR = 57 it compares it with 57. Only the title and occurrence branches use this
    // test, so choosing a supplier does not narrow movements or instructions.
    return QStringLiteral("   /*CRITERIO-E(I)*/ AND ") + coluna + QStringLiteral(" = DECODE(:FORNECEDOR, 0, ") + coluna
           + QStringLiteral(", :FORNECEDOR) /*CRITERIO-E(F)*/\n");
}

// Lists payable titles that are not settled (DATA_BAIXA is null), have at least one cost row and
// whose ORIGEM is not 'P'. The supplier is outer-joined, so a title whose supplier code has no
// FORNECEDOR row is kept, with an empty name.
QString ramoTitulo(ListaAprovacao lista, Ramo ramo)
{
    const QString chave = QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR");
    // This branch comes first in the union, so its aliases name the result's columns. The four
    // kinds must select the same number of columns in the same order with matching types; a column
    // added here needs a counterpart in the other three, which is why they fill gaps with 0 or
    // 'X'.
    return QStringLiteral("SELECT 'T' TIPO, 'TIT' DESCRICAO_TIPO, T.SEQUENCIAL_TITULO_PAGAR CHAVE, T.CODIGO_EMPRESA, T.ORIGEM,\n"
                          "       0 SEQUENCIAL_TITULO_RECEBER, T.SEQUENCIAL_NOTA_ENTRADA,\n"
                          "       E.CODIGO_ESPECIE || ' - ' || T.NUMERO_TITULO ESPECIE,\n"
                          "       T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
                          "       TRUNC(T.DATA_EMISSAO) DT_EMISSAO, TRUNC(T.DATA_VENCIMENTO) DT_VENCIMENTO,\n"
                          "       T.VALOR, ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, SYSDATE) VALOR_ATUALIZADO,\n")
           + colunasAprovacao(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)
           + QStringLiteral("       (SELECT COUNT(*) FROM ZELVA_MAT.ORDEM_COMPRA_ENTREGUE OE"
                            " WHERE OE.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA) ORDEM_ENTREGUE,\n"
                            "       T.USUARIO_CRIACAO CRIACAO, FU.APROVACAO_MODO, FU.APROVACAO_PAGAMENTO, T.SITUACAO_APROVACAO,\n"
                            "       0 SEQUENCIAL_CONTA_CORRENTE,\n"
                            "       T.OBSERVACAO || ' (Empenho:' || ZELVA_FIN.PKG_TITULO_PAGAR.NOME_EMPENHO(T.SEQUENCIAL_TITULO_PAGAR) || ') ' OBSERVACAO_ITEM,\n"
                            "       (SELECT COUNT(*) FROM ZELVA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO OA"
                            " WHERE OA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) OCORRENCIAS,\n"
                            "       T.USUARIO_REDIRECIONAMENTO\n"
                            "  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.ESPECIE_TITULO E, ZELVA_MAT.FORNECEDOR F, ZELVA_RH.FUNCIONARIO FU\n"
                            " WHERE E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                            "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
                            "   AND T.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, T.CODIGO_EMPRESA, :EMPRESA)\n"
                            "   AND T.SITUACAO_APROVACAO = '")
           + estadoDa(lista)
           + QStringLiteral("'\n   AND T.ORIGEM <> 'P'\n   AND T.DATA_BAIXA IS NULL\n"
                            "   AND EXISTS (SELECT 1 FROM ZELVA_FIN.CUSTO_TITULO_PAGAR CT"
                            " WHERE CT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n")
           + criterioFornecedor(QStringLiteral("T.CODIGO_FORNECEDOR"))
           + condicaoRamo(ramo, QStringLiteral("T.USUARIO_CRIACAO"), QStringLiteral("T.USUARIO_REDIRECIONAMENTO"), false)
           + condicaoPeriodo(lista, kTitulo, ramo, chave);
}

// Lists bank movements whose history code asks for approval (SOLICITA_APROVACAO = 1) and whose
// kind is 'DB'. The company comes from the account, since :EMPRESA is compared with
// CC.CODIGO_EMPRESA.
QString ramoMovimento(ListaAprovacao lista, Ramo ramo)
{
    const QString chave = QStringLiteral("M.SEQUENCIAL_MOVIMENTO_BANCARIO");
    // Shared columns take on other contents here: CODIGO_FORNECEDOR and RAZAO_SOCIAL_FORNECEDOR
    // hold the EMPENHO code and description, and both dates are the movement's.
    // SEQUENCIAL_CONTA_CORRENTE is filled in this kind alone, and btnDetalhesClick needs it to
    // find the movement.
    return QStringLiteral("SELECT 'M' TIPO, 'MOV' DESCRICAO_TIPO, M.SEQUENCIAL_MOVIMENTO_BANCARIO CHAVE, CC.CODIGO_EMPRESA, 'X' ORIGEM,\n"
                          "       0 SEQUENCIAL_TITULO_RECEBER, 0 SEQUENCIAL_NOTA_ENTRADA,\n"
                          "       M.DOCUMENTO ESPECIE,\n"
                          "       EM.CODIGO_EMPENHO CODIGO_FORNECEDOR, EM.DESCRICAO RAZAO_SOCIAL_FORNECEDOR,\n"
                          "       TRUNC(M.DATA_MOVIMENTO) DT_EMISSAO, TRUNC(M.DATA_MOVIMENTO) DT_VENCIMENTO,\n"
                          "       M.VALOR, M.VALOR VALOR_ATUALIZADO,\n")
           + colunasAprovacao(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), chave)
           + QStringLiteral("       0 ORDEM_ENTREGUE,\n"
                            "       M.USUARIO_CRIACAO CRIACAO, FU.APROVACAO_MODO, FU.APROVACAO_PAGAMENTO, M.SITUACAO_APROVACAO,\n"
                            "       M.SEQUENCIAL_CONTA_CORRENTE,\n"
                            "       M.NOMINAL || ' (' || EM.DESCRICAO || ') - ' || M.COMPLEMENTO OBSERVACAO_ITEM,\n"
                            "       (SELECT COUNT(*) FROM ZELVA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO OA"
                            " WHERE OA.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO) OCORRENCIAS,\n"
                            "       M.USUARIO_REDIRECIONAMENTO\n"
                            "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M, ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIN.HISTORICO_BANCARIO HB,"
                            " ZELVA_GER.EMPENHO EM, ZELVA_RH.FUNCIONARIO FU\n"
                            " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
                            "   AND HB.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO\n"
                            "   AND HB.SOLICITA_APROVACAO = 1\n"
                            "   AND EM.CODIGO_EMPENHO(+) = M.CODIGO_EMPENHO\n"
                            "   AND M.CODIGO_ESPECIE_MOVIMENTO = 'DB'\n"
                            "   AND CC.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, CC.CODIGO_EMPRESA, :EMPRESA)\n"
                            "   AND M.SITUACAO_APROVACAO = '")
           + estadoDa(lista) + QStringLiteral("'\n")
           + condicaoRamo(ramo, QStringLiteral("M.USUARIO_CRIACAO"), QStringLiteral("M.USUARIO_REDIRECIONAMENTO"), true)
           + condicaoPeriodo(lista, kMovimento, ramo, chave);
}

// Lists instructions on receivable titles whose INSTRUCAO_COBRANCA row has NECESSITA_APROVACAO =
// 1. Company and number come from the receivable title, and both amounts are 0 because an
// instruction carries none.
QString ramoInstrucao(ListaAprovacao lista, Ramo ramo)
{
    const QString chave = QStringLiteral("I.SEQUENCIAL_INSTRUCAO_RECEBER");
    // The instruction's code and description travel in the supplier columns.
    // SEQUENCIAL_TITULO_RECEBER is a real receivable title only in this kind, and
    // ChamaTelaTituloReceber depends on that.
    return QStringLiteral("SELECT 'I' TIPO, 'INST' DESCRICAO_TIPO, I.SEQUENCIAL_INSTRUCAO_RECEBER CHAVE, R.CODIGO_EMPRESA, 'X' ORIGEM,\n"
                          "       I.SEQUENCIAL_TITULO_RECEBER, 0 SEQUENCIAL_NOTA_ENTRADA,\n"
                          "       E.CODIGO_ESPECIE || ' - ' || R.NUMERO_TITULO ESPECIE,\n"
                          "       I.CODIGO_INSTRUCAO CODIGO_FORNECEDOR, IC.DESCRICAO || ' (' || I.COMPLEMENTO || ')' RAZAO_SOCIAL_FORNECEDOR,\n"
                          "       TRUNC(I.DATA_INSTRUCAO) DT_EMISSAO, TRUNC(I.DATA_INSTRUCAO) DT_VENCIMENTO,\n"
                          "       0 VALOR, 0 VALOR_ATUALIZADO,\n")
           + colunasAprovacao(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), chave)
           + QStringLiteral("       0 ORDEM_ENTREGUE,\n"
                            "       I.USUARIO_CRIACAO CRIACAO, FU.APROVACAO_MODO, FU.APROVACAO_PAGAMENTO, I.SITUACAO_APROVACAO,\n"
                            "       0 SEQUENCIAL_CONTA_CORRENTE,\n"
                            "       I.OBSERVACAO OBSERVACAO_ITEM,\n"
                            "       (SELECT COUNT(*) FROM ZELVA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO OA"
                            " WHERE OA.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER) OCORRENCIAS,\n"
                            "       I.USUARIO_REDIRECIONAMENTO\n"
                            "  FROM ZELVA_FIN.INSTRUCAO_TITULO I, ZELVA_FIN.TITULO_RECEBER R, ZELVA_FIN.ESPECIE_TITULO E,"
                            " ZELVA_FIN.INSTRUCAO_COBRANCA IC, ZELVA_RH.FUNCIONARIO FU\n"
                            " WHERE R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER\n"
                            "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = R.SEQUENCIAL_ESPECIE_TITULO\n"
                            "   AND IC.CODIGO_INSTRUCAO = I.CODIGO_INSTRUCAO\n"
                            "   AND IC.NECESSITA_APROVACAO = 1\n"
                            "   AND R.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, R.CODIGO_EMPRESA, :EMPRESA)\n"
                            "   AND I.SITUACAO_APROVACAO = '")
           + estadoDa(lista) + QStringLiteral("'\n")
           + condicaoRamo(ramo, QStringLiteral("I.USUARIO_CRIACAO"), QStringLiteral("I.USUARIO_REDIRECIONAMENTO"), false)
           + condicaoPeriodo(lista, kInstrucao, ramo, chave);
}

// Lists occurrences that need approval on payable titles not yet settled. The person who recorded
// the occurrence (H.USUARIO) takes the creator's place in the branch conditions.
QString ramoOcorrencia(ListaAprovacao lista, Ramo ramo)
{
    const QString chave = QStringLiteral("H.ID_HISTORICO_OCORRENCIA");
    // "Vistados" completes the description with the occurrence's own
    // complement, the other lists with the history row's.
    const QString complemento = lista == ListaAprovacao::Vistados ? QStringLiteral("OC.COMPLEMENTO") : QStringLiteral("H.COMPLEMENTO");
    // SEQUENCIAL_TITULO_RECEBER carries the payable title's key here, which btnDetalhesClick uses
    // to open the title, while CHAVE is the history row's. A title with several occurrences gives
    // one row for each, and OCORRENCIAS counts by title, so those rows show the same number.
    return QStringLiteral("SELECT 'O' TIPO, 'OCOR' DESCRICAO_TIPO, H.ID_HISTORICO_OCORRENCIA CHAVE, T.CODIGO_EMPRESA, T.ORIGEM,\n"
                          "       H.SEQUENCIAL_TITULO_PAGAR SEQUENCIAL_TITULO_RECEBER, NVL(T.SEQUENCIAL_NOTA_ENTRADA, 0) SEQUENCIAL_NOTA_ENTRADA,\n"
                          "       E.CODIGO_ESPECIE || ' - ' || T.NUMERO_TITULO ESPECIE,\n"
                          "       H.ID_HISTORICO_OCORRENCIA CODIGO_FORNECEDOR, OC.DESCRICAO || ' (' || ")
           + complemento
           + QStringLiteral(" || ')' RAZAO_SOCIAL_FORNECEDOR,\n"
                            "       TRUNC(H.DATA) DT_EMISSAO, TRUNC(H.DATA) DT_VENCIMENTO,\n"
                            "       0 VALOR, 0 VALOR_ATUALIZADO,\n")
           + colunasAprovacao(QStringLiteral("ID_HISTORICO_OCORRENCIA"), chave)
           + QStringLiteral("       0 ORDEM_ENTREGUE,\n"
                            "       H.USUARIO CRIACAO, FU.APROVACAO_MODO, FU.APROVACAO_PAGAMENTO, H.SITUACAO_APROVACAO,\n"
                            "       0 SEQUENCIAL_CONTA_CORRENTE,\n"
                            "       H.OBSERVACAO OBSERVACAO_ITEM,\n"
                            "       (SELECT COUNT(*) FROM ZELVA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO OA"
                            " WHERE OA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) OCORRENCIAS,\n"
                            "       H.USUARIO_REDIRECIONAMENTO\n"
                            "  FROM ZELVA_FIN.HISTORICO_OCORRENCIA H, ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.ESPECIE_TITULO E,"
                            " ZELVA_FIN.OCORRENCIA_PAGAR OC, ZELVA_RH.FUNCIONARIO FU\n"
                            " WHERE T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR\n"
                            "   AND T.DATA_BAIXA IS NULL\n"
                            "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
                            "   AND OC.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
                            "   AND OC.NECESSITA_APROVACAO = 1\n"
                            "   AND T.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, T.CODIGO_EMPRESA, :EMPRESA)\n"
                            "   AND H.SITUACAO_APROVACAO = '")
           + estadoDa(lista) + QStringLiteral("'\n") + criterioFornecedor(QStringLiteral("T.CODIGO_FORNECEDOR"))
           + condicaoRamo(ramo, QStringLiteral("H.USUARIO"), QStringLiteral("H.USUARIO_REDIRECIONAMENTO"), false)
           + condicaoPeriodo(lista, kOcorrencia, ramo, chave);
}

}  // namespace

// Selects the purchase orders delivered on one note. It needs :SEQUENCIAL_NOTA_ENTRADA and
// :CODIGO_EMPRESA, where company 0 takes all those in EMPRESAS_PERMITIDAS; any other company must
// be in that list too.
QString SqlOrdemCompraNota()
{
    // EXISTS on ORDEM_COMPRA_ENTREGUE lists an order once even if the note has several delivery
    // rows for it. COUNT(*) OVER () repeats the number of orders on each row. SUBTOTAL works back
    // from the total: 1150 with freight 100, IPI 50, additions 20 and discounts 30 gives 1150 -
    // 100 - 50 - 20 + 30 = 1010. NVL keeps one missing part from making the whole sum null.
    return QStringLiteral(
        "/*PRG# 3454*/ SELECT COUNT(*) OVER () QUANTIDADE_REGISTROS,\n"
        "       SUBSTR(TRIM(TO_CHAR(OC.CODIGO_FORNECEDOR, '00000000')) || ' - ' || F.RAZAO_SOCIAL, 1, 40) CODIGO_NOME_FORNECEDOR,\n"
        "       'PC' TIPO, OC.ANO_ORDEM_COMPRA || '/' || TRIM(TO_CHAR(OC.NUMERO_ORDEM_COMPRA, '00000000')) ANO_NUMERO_ORDEM_COMPRA,\n"
        "       OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA,\n"
        "       DECODE(OC.ANO_PROCESSO, NULL, NULL,\n"
        "              OC.ANO_PROCESSO || '/' || TRIM(TO_CHAR(OC.NUMERO_PROCESSO, '00000000'))) ANO_NUMERO_PROCESSO,\n"
        "       OC.ANO_PROCESSO, OC.NUMERO_PROCESSO, OC.DATA_EMISSAO,\n"
        "       NVL(OC.FRETE, 0) FRETE, NVL(OC.IPI, 0) IPI, NVL(OC.VALOR_ACRESCIMOS, 0) VALOR_ACRESCIMOS,\n"
        "       NVL(OC.VALOR_DESCONTOS, 0) VALOR_DESCONTOS,\n"
        "       OC.VALOR_TOTAL - NVL(OC.FRETE, 0) - NVL(OC.IPI, 0) - NVL(OC.VALOR_ACRESCIMOS, 0) + NVL(OC.VALOR_DESCONTOS, 0) SUBTOTAL,\n"
        "       OC.VALOR_TOTAL, OC.CODIGO_FORNECEDOR, OC.CODIGO_EMPRESA, F.ID_ENTIDADE, F.RAZAO_SOCIAL, 'PA' APROVADO,\n"
        "       SUBSTR(ZELVA_MAT.USUARIOS_APROVA_ORDEM_COMPRA(OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA), 1, 100) NOMES,\n"
        "       OC.JUSTIFICATIVA_BAIXA,\n"
        "       NVL((SELECT TRUNC(SUM(I.VALOR_TOTAL), 2) FROM ZELVA_MAT.ITEM_COMPRA I\n"
        "             WHERE I.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA), 0)\n"
        "           VALOR_TOTAL_PREVISTO,\n"
        "       SUBSTR(ZELVA_MAT.FAMILIA_ORDEM_COMPRA(OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA), 1, 100) FAMILIA,\n"
        "       IX.DESCRICAO MOEDA\n"
        "  FROM ZELVA_MAT.ORDEM_COMPRA OC, ZELVA_MAT.FORNECEDOR F, ZELVA_FIN.INDICE IX\n"
        " WHERE OC.CODIGO_FORNECEDOR > 0 AND F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"
        "   AND IX.CODIGO_INDICE(+) = OC.CODIGO_INDICE\n"
        "   AND EXISTS (SELECT 1 FROM ZELVA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
        "                WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "                  AND E.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA)\n"
        "   AND OC.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, OC.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
        "   AND OC.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELVA.EMPRESAS_PERMITIDAS)\n"
        "   AND NVL(ZELVA_MAT.ASSINATURAS_CONTIDAS(OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA), 0) > 0\n"
        " ORDER BY OC.DATA_EMISSAO, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA");
}

// Builds the complete query of one list: the twelve branches as sub-query X, wrapped once for what
// the kinds have in common, such as the note, the closing state and the conversion flag. Since the
// branches are joined by UNION ALL, nothing removes duplicates; the redirection tests in
// condicaoRamo have to keep the branches apart.
QString SqlListaAprovacao(ListaAprovacao lista)
{
    QStringList ramos;
    // Each branch text has to end in a line break, because the join puts UNION ALL right after it;
    // the helpers that close a branch either end in one or return nothing.
    for (Ramo ramo : {Ramo::Proprios, Ramo::Subordinados, Ramo::Redirecionados}) {
        ramos.append(ramoTitulo(lista, ramo));
        ramos.append(ramoMovimento(lista, ramo));
        ramos.append(ramoInstrucao(lista, ramo));
        ramos.append(ramoOcorrencia(lista, ramo));
    }
    // "Aprovados" keeps the rows the user approved himself; the other lists
    // leave them to the next approver.
    const QString semAprovadorAtual = lista == ListaAprovacao::Aprovados
                                          ? QString()
                                          : QStringLiteral("   AND USER NOT IN (NVL(X.APROVACAO1, '#'), NVL(X.APROVACAO2, '#'),"
                                                           " NVL(X.APROVACAO3, '#'))\n");
    // Branches name their text OBSERVACAO_ITEM, so that X.* does not already bring an OBSERVACAO.
    // The note's items are appended only when its category has CONCAT_DESC_SERV_APROV_TITULO = 1;
    // otherwise the sub-query is null and Oracle's || leaves the text as it was. Titles of ORIGEM
    // 'M' wait until their note's SITUACAO is 'F', or pass if it is null. In the test on
    // approvers, the NVL to '#' is needed because a single null in NOT IN would reject the row.
    return QStringLiteral("/*PRG# 3454*/\n"
                          "SELECT CAST(X.DT_EMISSAO AS DATE) DATA_EMISSAO_TITULO, CAST(X.DT_VENCIMENTO AS DATE) DATA_VENCIMENTO, X.*,\n"
                          "       DECODE(X.TIPO, 'I', 'N', SUBSTR(ZELVA_FIS.PKG_FECHAMENTO.CONSULTA_FECHAMENTO(X.CODIGO_EMPRESA,"
                          " X.DT_EMISSAO, 'TITULO_PAGAR', X.CHAVE, 'F'), 1, 1)) SITUACAO_FECHAMENTO,\n"
                          "       X.OBSERVACAO_ITEM ||\n"
                          "       (SELECT CHR(13) || 'FRETE:' || (SELECT REPLACE(LISTAGG(CHR(13) || IT.CODIGO_MATERIAL || ' - ' || MA.DESCRICAO, '')\n"
                          "                                               WITHIN GROUP (ORDER BY IT.ID_ITEM_ENTRADA), ',', '')\n"
                          "                                         FROM ZELVA_MAT.ITEM_ENTRADA IT, ZELVA_MAT.MATERIAL MA\n"
                          "                                        WHERE IT.SEQUENCIAL_NOTA_ENTRADA = NC.SEQUENCIAL_NOTA_ENTRADA\n"
                          "                                          AND MA.CODIGO_MATERIAL = IT.CODIGO_MATERIAL)\n"
                          "          FROM ZELVA_MAT.NOTA_ENTRADA NC, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CT\n"
                          "         WHERE NC.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA\n"
                          "           AND CT.ID_CATEGORIA_NOTA_ENTRADA = NC.ID_CATEGORIA_NOTA_ENTRADA\n"
                          "           AND CT.CONCAT_DESC_SERV_APROV_TITULO = 1) OBSERVACAO,\n"
                          "       N.DATA_LIVRO DATA_LIVRO_NOTA, N.CODIGO_EMPRESA CODIGO_EMPRESA_NOTA,\n"
                          "       CASE WHEN X.TIPO = 'T' AND EXISTS (SELECT 1 FROM ZELVA_FIN.ITEM_CONVERSAO_PAGAR IC"
                          " WHERE IC.SEQUENCIAL_TITULO_DESTINO = X.CHAVE AND IC.SEQUENCIAL_TITULO_ORIGEM IS NOT NULL)"
                          " THEN 1 ELSE 0 END TITULO_CONVERTIDO\n"
                          "  FROM (\n")
           + ramos.join(QStringLiteral("UNION ALL\n"))
           + QStringLiteral(") X, ZELVA_MAT.NOTA_ENTRADA N\n"
                            " WHERE N.SEQUENCIAL_NOTA_ENTRADA(+) = X.SEQUENCIAL_NOTA_ENTRADA\n"
                            "   AND (X.ORIGEM <> 'M' OR NVL(N.SITUACAO, 'F') = 'F')\n")
           + semAprovadorAtual + QStringLiteral(" ORDER BY X.DT_VENCIMENTO\n");
}

// Words the message from the number of items processed: approving 1 gives "Título aprovado.",
// approving 3 gives "3 títulos aprovados.".
QString ResultadoAcao(AcaoAprovacao acao, int processados)
{
    // Zero or less gives an empty text, so the caller can tell that there is nothing to report.
    if (processados <= 0)
        return {};
    const bool um = processados == 1;
    const QString feito = acao == AcaoAprovacao::Vistar ? (um ? QStringLiteral("vistado") : QStringLiteral("vistados"))
                          : acao == AcaoAprovacao::Aprovar
                              ? (um ? QStringLiteral("aprovado") : QStringLiteral("aprovados"))
                              : (um ? QStringLiteral("não aprovado") : QStringLiteral("não aprovados"));
    return um ? QStringLiteral("Título ") + feito + u'.'
              : QString::number(processados) + QStringLiteral(" títulos ") + feito + u'.';
}

// Composes the package call for one action on one kind. Approving a movement gives
// ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.APROVAR_MOVIMENTO(:SEQUENCIAL_MOVIMENTO_BANCARIO,1); while
// the other two actions pass the key alone.
QString ChamadaAprovacao(AcaoAprovacao acao, const QString& tipo)
{
    struct Chamada {
        const char* tipo;
        const char* sufixo;
        const char* parametro;
    };
    // The parameter's name changes with the kind, so the caller must bind the item's CHAVE under
    // the name that stands in the returned text.
    static const Chamada kChamadas[] = {
        {"T", "", ":SEQUENCIAL_TITULO_PAGAR"},
        {"M", "_MOVIMENTO", ":SEQUENCIAL_MOVIMENTO_BANCARIO"},
        {"I", "_INSTRUCAO", ":SEQUENCIAL_INSTRUCAO_RECEBER"},
        {"O", "_OCORRENCIA", ":ID_HISTORICO_OCORRENCIA"},
    };
    for (const Chamada& c : kChamadas) {
        if (tipo != QLatin1String(c.tipo))
            continue;
        const QString nome = acao == AcaoAprovacao::Vistar    ? QStringLiteral("VISTAR")
                             : acao == AcaoAprovacao::Aprovar ? QStringLiteral("APROVAR")
                                                              : QStringLiteral("NAO_APROVAR");
        return QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.") + nome + QString::fromLatin1(c.sufixo) + QLatin1Char('(')
               + QString::fromLatin1(c.parametro) + (acao == AcaoAprovacao::Aprovar ? QStringLiteral(",1") : QString())
               + QStringLiteral(");");
    }
    // An unknown kind gives an empty text, which the caller has to test before running it.
    return {};
}

// Returns the first reason against the action, or nullopt when it may go ahead. The order of the
// tests decides which message the user sees: rights come first, then his own part in the item,
// then the item's state.
std::optional<QString> RecusaAcao(AcaoAprovacao acao, const LinhaAprovacao& linha, const UsuarioAprovacao& usuario)
{
    const QString& s = linha.situacao;
    switch (acao) {
    case AcaoAprovacao::Vistar:
        // Mode 'A' is enough to mark as seen even with direito 0, while mode 'V' also needs
        // direito 1. HabilitaAprovacao repeats this condition for its vistar flag, and the two
        // must be changed together.
        if (!(usuario.modo == QLatin1String("A") || (usuario.direito == 1 && usuario.modo == QLatin1String("V"))))
            return QStringLiteral("o usuário não tem permissão para vistar");
        if (mesmo(linha.criacao, usuario.usuario))
            return QStringLiteral("o item foi criado pelo próprio usuário");
        if (s != QLatin1String("N"))
            return QStringLiteral("o item não está pendente");
        return std::nullopt;
    case AcaoAprovacao::Aprovar:
        if (!(usuario.direito == 1 && usuario.modo == QLatin1String("A")))
            return QStringLiteral("o usuário não tem permissão para aprovar");
        if (mesmo(linha.criacao, usuario.usuario))
            return QStringLiteral("o item foi criado pelo próprio usuário");
        // Seeing and approving must be done by two people: whoever marked the item as seen cannot
        // approve it. When nobody has, usuarioVisto is empty and does not match a filled user
        // name.
        if (mesmo(linha.usuarioVisto, usuario.usuario))
            return QStringLiteral("o item foi vistado pelo próprio usuário");
        // A rejected item ('R') can still be approved. Instructions skip the seen step: a pending
        // 'I' passes here, while a pending 'T' is refused until someone marks it as seen.
        if (!(s == QLatin1String("V") || s == QLatin1String("R") || (s == QLatin1String("N") && linha.tipo == QLatin1String("I"))))
            return QStringLiteral("o item ainda não foi vistado");
        return std::nullopt;
    case AcaoAprovacao::NaoAprovar:
        // Rejection is offered where approval is (the enabling table): the
        // same rights, and a row of the list the approver works on.
        if (!(usuario.direito == 1 && usuario.modo == QLatin1String("A")))
            return QStringLiteral("o usuário não tem permissão para não aprovar");
        if (mesmo(linha.criacao, usuario.usuario))
            return QStringLiteral("o item foi criado pelo próprio usuário");
        if (s == QLatin1String("R"))
            return QStringLiteral("o item já não foi aprovado");
        return std::nullopt;
    }
    return std::nullopt;
}

// Tests the item's state before the user's mode, and leaves to SqlReceptoresRedirecionamento the
// question of who may receive it, so the refusal and the list of receivers cannot disagree.
std::optional<QString> RecusaRedirecionamento(const LinhaAprovacao& linha, const UsuarioAprovacao& usuario)
{
    if (linha.situacao == QLatin1String("A") || linha.situacao == QLatin1String("R"))
        return QStringLiteral("o item já foi aprovado ou não aprovado");
    // Mode 'N' on a seen item would also find no receivers below; testing it here gives the user
    // the more exact reason.
    if (usuario.modo == QLatin1String("N") && linha.situacao != QLatin1String("N"))
        return QStringLiteral("o usuário só redireciona itens pendentes");
    if (!SqlReceptoresRedirecionamento(usuario.modo, linha.situacao))
        return QStringLiteral("não há a quem redirecionar este item");
    return std::nullopt;
}

// Returns the query of employees who may take over the item, those with APROVACAO_PAGAMENTO = 1
// and a mode able to do the next step. The user himself is left out by USERNAME <> USER. Any pair
// of mode and state not covered gives nullopt.
std::optional<QString> SqlReceptoresRedirecionamento(const QString& modo, const QString& situacao)
{
    const QString base = QStringLiteral("SELECT NOME \"Nome\", USERNAME \"Username\" FROM ZELVA_RH.FUNCIONARIO WHERE APROVACAO_PAGAMENTO = 1 AND ");
    // A pending item still has to be seen, which modes 'V' and 'A' can both do, so either may
    // receive it.
    if (situacao == QLatin1String("N") && (modo == QLatin1String("N") || modo == QLatin1String("V") || modo == QLatin1String("A")))
        return base + QStringLiteral("APROVACAO_MODO IN ('V','A') AND USERNAME <> USER");
    // A seen item only lacks approval, so just mode 'A' can receive it, and a user in mode 'N'
    // cannot pass it on.
    if (situacao == QLatin1String("V") && (modo == QLatin1String("V") || modo == QLatin1String("A")))
        return base + QStringLiteral("APROVACAO_MODO = 'A' AND USERNAME <> USER");
    return std::nullopt;
}

// Builds the update that hands an item to another user. It needs :USUARIO and :CHAVE, and takes
// the time from the database. Once it has run, condicaoRamo lists the item in the receiver's
// Redirecionados branch.
QString SqlRedirecionamento(const QString& tipo)
{
    // The order must follow the letters of "TMIO" below, because a letter's position there is the
    // index here: "I" is at 2 and gives INSTRUCAO_TITULO.
    const std::pair<const char*, const char*> tabelas[] = {
        {"ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
        {"ZELVA_FIN.MOVIMENTO_BANCARIO", "SEQUENCIAL_MOVIMENTO_BANCARIO"},
        {"ZELVA_FIN.INSTRUCAO_TITULO", "SEQUENCIAL_INSTRUCAO_RECEBER"},
        {"ZELVA_FIN.HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA"},
    };
    const int i = QStringLiteral("TMIO").indexOf(tipo);
    // The length test is needed besides the search: an empty text and "TM" are both found at
    // position 0 and would otherwise update TITULO_PAGAR. A letter not in the list gives -1 and an
    // empty result.
    if (tipo.size() != 1 || i < 0)
        return {};
    return QStringLiteral("UPDATE ") + QString::fromLatin1(tabelas[i].first)
           + QStringLiteral(" SET USUARIO_REDIRECIONAMENTO = :USUARIO, DATA_REDIRECIONAMENTO = SYSDATE WHERE ")
           + QString::fromLatin1(tabelas[i].second) + QStringLiteral(" = :CHAVE");
}

// Derives from the focused row and the user what the screen may offer. It gives only flags and
// texts; the reasons for a refusal come from RecusaAcao and RecusaRedirecionamento.
HabilitacaoAprovacao HabilitaAprovacao(const LinhaFocada& focada, const UsuarioAprovacao& usuario)
{
    const LinhaAprovacao& l = focada.linha;
    const QString& s = l.situacao;
    const QString& modo = usuario.modo;
    HabilitacaoAprovacao h;
    h.vistar = s == QLatin1String("N") && ((usuario.direito == 1 && modo == QLatin1String("V")) || modo == QLatin1String("A"))
               && !mesmo(l.criacao, usuario.usuario);
    // State 'N' counts only for instructions, which need no one to have seen them first, and 'R'
    // lets a rejected item be approved after all. For the user who marked the item as seen the
    // flag stays false.
    h.aprovar = (s == QLatin1String("V") || (s == QLatin1String("N") && l.tipo == QLatin1String("I")) || s == QLatin1String("R"))
                && usuario.direito == 1 && modo == QLatin1String("A") && !mesmo(l.usuarioVisto, usuario.usuario);
    // Either ground is enough, and b_NotaClick then chooses between the converted titles and the
    // note.
    h.nota = focada.notaEntrada != 0 || focada.tituloConvertido == 1;
    // ordemEntregue counts the note's delivery rows, whereas SqlOrdemCompraNota also filters by
    // company and signatures, so a positive count does not promise that orders will be listed.
    h.ordemCompra = focada.ordemEntregue > 0;
    struct Detalhe {
        const char* tipo;
        const char* caption;
        const char* hint;
    };
    static const Detalhe kDetalhes[] = {
        {"T", "Detalhes Título Pagar", "Detalhes do Título Pagar"},
        {"I", "Detalhes Instrução", "Detalhes da Instrução"},
        {"M", "Detalhes Movimento", "Detalhes do Movimento"},
        {"O", "Detalhes Ocorrência", "Detalhes da Ocorrência"},
    };
    // A kind that is not in the table leaves both texts as they were when h was created.
    for (const Detalhe& d : kDetalhes)
        if (l.tipo == QLatin1String(d.tipo)) {
            // The captions have accents and are plain char literals, so they are read as UTF-8;
            // fromLatin1 would turn "Título" into other characters and btnDetalhesClick would not
            // recognize the caption.
            h.captionDetalhes = QString::fromUtf8(d.caption);
            h.hintDetalhes = QString::fromUtf8(d.hint);
        }
    // An approved or rejected item has no next step to hand over, the same rule with which
    // RecusaRedirecionamento begins.
    h.redirecionar = s != QLatin1String("A") && s != QLatin1String("R");
    h.naoAprovarMenu = s == QLatin1String("A") && modo == QLatin1String("A");
    h.tituloReceber = s != QLatin1String("A") && l.tipo == QLatin1String("I");
    if (modo == QLatin1String("A") && mesmo(l.usuarioVisto, usuario.usuario))
        h.aprovar = false;
    // Narrows the flag set above: a user in mode 'N' may redirect pending items only, so a seen
    // item turns it off again.
    if (modo == QLatin1String("N") && s != QLatin1String("N"))
        h.redirecionar = false;
    h.alteracoes = l.tipo == QLatin1String("O");
    h.movimentoBancario = l.tipo == QLatin1String("M");
    return h;
}

}  // namespace zelva
