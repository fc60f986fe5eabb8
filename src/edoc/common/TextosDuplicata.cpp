/*
 * Builds the SELECT texts that list trade bills. A caller picks a kind with escolheTextoDuplicata
 * and turns it into SQL with sqlTextoDuplicata. Each text is the shared column list with four
 * expressions filled in, a FROM and WHERE of its own, the shared note filter and one common sort
 * order. The shared parts refer to tables by alias, so every FROM must define NS, E and C. The
 * notes come from the rows under key 8, which must be in place before the query runs, or it
 * returns nothing.
 */
#include "edoc/common/TextosDuplicata.h"

namespace zelva::edoc {
namespace {

// The columns every text gives, the payer (C), the company (E) and the
// outgoing note (NS) joined by the text itself.
const char* const kColunasDuplicata =
    "SELECT /*PRG# 4492*/ E.RAZAO_SOCIAL EMPRESA, NS.NOTA_SAIDA NUMERO_FATURA, NS.VALOR_TOTAL VALOR_FATURA,\n"
    "       %1 NUMERO_DUPLICATA, %2 VALOR_DUPLICATA, '**' || ZELVA.EXTENSO(%2) || '**' VALOR_EXTENSO,\n"
    "       %3 DATA_EMISSAO, %4 DATA_VENCIMENTO,\n"
    "       C.RAZAO_SOCIAL SACADO, C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.CIDADE, C.UF, C.CEP,\n"
    "       ZELVA.FORMATA_CNPJ(C.CGC) CNPJ, C.INSCRICAO_ESTADUAL, NS.SEQUENCIAL_NOTA_SAIDA\n";

// Notes listed for trade bills, of the companies the user works with.
const char* const kNotasDuplicata =
    "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
    "   AND NS.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELVA.EMPRESAS_PERMITIDAS)\n"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 8)\n";

// Goes on last, after the note filter's final AND. It sorts by the column aliases of the shared
// list, so renaming one of those aliases breaks every text.
QString ordenadoDuplicata(const QString& linhas)
{
    return linhas + QStringLiteral(" ORDER BY SACADO, NUMERO_FATURA, DATA_VENCIMENTO, NUMERO_DUPLICATA");
}

// The trade-bill titles of the notes; the payer is the note's customer or
// the title's.
QString duplicatasDosTitulos(const char* pagador)
{
    // The four-argument arg() fills all the markers in one pass, and both uses of %2 take the same
    // expression, so the value in words matches the figure. The payer has an arg() call of its own
    // on the second literal, because %1 means something else there; joining the literals before
    // filling them would mix the two up. A title linked to two listed notes gives a row for each.
    return QString::fromLatin1(kColunasDuplicata)
               .arg(QStringLiteral("T.NUMERO_TITULO"), QStringLiteral("T.VALOR"), QStringLiteral("T.DATA_EMISSAO"),
                    QStringLiteral("T.DATA_VENCIMENTO"))
           + QStringLiteral(
                 "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
                 "       ZELVA_MAT.NOTA_SAIDA NS,\n"
                 "       ZELVA_FIN.ESPECIE_COBRANCA EC, ZELVA_FIN.CLIENTE C, ZELVA_FIS.EMPRESA E\n"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                 "   AND R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
                 "   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CA'\n"
                 "   AND C.CODIGO_CLIENTE = %1\n")
                 .arg(QString::fromLatin1(pagador))
           + QString::fromLatin1(kNotasDuplicata);
}

// One bill per note for its total, due when its first title is.
QString duplicataMarchant()
{
    // NOT EXISTS keeps the title that no other title of the same note precedes, first by due date
    // and then by sequence number. With titles 50 and 51 due on day 10 and title 49 due on day 20,
    // title 50 stays and note 1234 gives the single bill 1234-1. Without the tie-break on the
    // sequence, 50 and 51 would both stay and the note would be billed twice. A note with no title
    // gives no row.
    return QString::fromLatin1(kColunasDuplicata)
               .arg(QStringLiteral("NS.NOTA_SAIDA || '-1'"), QStringLiteral("NS.VALOR_TOTAL"),
                    QStringLiteral("NS.DATA_EMISSAO"), QStringLiteral("T.DATA_VENCIMENTO"))
           + QStringLiteral(
               "  FROM ZELVA_MAT.NOTA_SAIDA NS, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
               "       ZELVA_FIN.TITULO_RECEBER T,\n"
               "       ZELVA_FIN.CLIENTE C, ZELVA_FIS.EMPRESA E\n"
               " WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
               "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
               "   AND NOT EXISTS (SELECT 1\n"
               "                     FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R2, ZELVA_FIN.TITULO_RECEBER T2\n"
               "                    WHERE R2.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
               "                      AND T2.SEQUENCIAL_TITULO_RECEBER = R2.SEQUENCIAL_TITULO_RECEBER\n"
               "                      AND (T2.DATA_VENCIMENTO < T.DATA_VENCIMENTO\n"
               "                           OR (T2.DATA_VENCIMENTO = T.DATA_VENCIMENTO\n"
               "                               AND T2.SEQUENCIAL_TITULO_RECEBER < T.SEQUENCIAL_TITULO_RECEBER)))\n"
               "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n")
           + QString::fromLatin1(kNotasDuplicata);
}

// The instalments of the order's payment condition, due so many days after
// the note; the total split in cents, the last instalment taking what the
// rounding left so the bills add up to the note.
QString duplicatasSemTitulo()
{
    // ORDEM counts the condition's instalments up to and including this one, by days and then by
    // id, so equal days still number 1, 2, 3 without a gap. PARCELAS is at least 1, as the row
    // counts itself, so the division never meets zero. A total of 100.00 in three gives 33.33,
    // 33.33 and 100.00 - 2 * 33.33 = 33.34; 200.00 gives 66.67 twice and then 66.66. A note
    // without an order, or whose condition has no instalments, gives no row.
    return QString::fromLatin1(kColunasDuplicata)
               .arg(QStringLiteral("NS.NOTA_SAIDA || '/' || P.ORDEM"),
                    QStringLiteral("CASE WHEN P.ORDEM = P.PARCELAS\n"
                                   "            THEN NS.VALOR_TOTAL\n"
                                   "                 - (P.PARCELAS - 1) * ROUND(NS.VALOR_TOTAL / P.PARCELAS, 2)\n"
                                   "            ELSE ROUND(NS.VALOR_TOTAL / P.PARCELAS, 2) END"),
                    QStringLiteral("NS.DATA_EMISSAO"), QStringLiteral("NS.DATA_EMISSAO + P.DIAS"))
           + QStringLiteral(
               "  FROM ZELVA_MAT.NOTA_SAIDA NS, ZELVA_VEN.PEDIDO PE, ZELVA_FIN.CLIENTE C, ZELVA_FIS.EMPRESA E,\n"
               "       (SELECT PC.SEQUENCIAL_CONDICAO_PAGAMENTO, PC.DIAS,\n"
               "               (SELECT COUNT(*) FROM ZELVA_VEN.PARCELA_CONDICAO X\n"
               "                 WHERE X.SEQUENCIAL_CONDICAO_PAGAMENTO = PC.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
               "                   AND (X.DIAS < PC.DIAS OR (X.DIAS = PC.DIAS\n"
               "                        AND X.ID_PARCELA_CONDICAO <= PC.ID_PARCELA_CONDICAO))) ORDEM,\n"
               "               (SELECT COUNT(*) FROM ZELVA_VEN.PARCELA_CONDICAO Y\n"
               "                 WHERE Y.SEQUENCIAL_CONDICAO_PAGAMENTO = PC.SEQUENCIAL_CONDICAO_PAGAMENTO) PARCELAS\n"
               "          FROM ZELVA_VEN.PARCELA_CONDICAO PC) P\n"
               " WHERE PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
               "   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = PE.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
               "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n")
           + QString::fromLatin1(kNotasDuplicata);
}

}  // namespace

TextoDuplicata escolheTextoDuplicata(const QString& ramoAtividade, int marchant, const QString& distribuir,
                                     int pedidosMarchant)
{
    // Case and outer spaces do not matter, so " frig " counts as FRIG; an empty branch prints the
    // titles.
    const QString ramo = ramoAtividade.trimmed().toUpper();
    if (ramo != u"FRIG" && ramo != u"SOAP")
        return TextoDuplicata::Impressao;
    // Tested before the order count, so it wins over it. For FRIG with marchant 0 and distribuir
    // "N", two counted orders give SemTitulo and none gives MetodoC; with marchant 1 the answer is
    // Marchant whatever the other two say.
    if (marchant > 0 || distribuir.trimmed().toUpper() == u"C")
        return TextoDuplicata::Marchant;
    return pedidosMarchant > 0 ? TextoDuplicata::SemTitulo : TextoDuplicata::MetodoC;
}

QString sqlTextoDuplicata(TextoDuplicata texto)
{
    // Without a default label, the compiler can warn when a new kind is added and not handled
    // here.
    switch (texto) {
    case TextoDuplicata::Impressao: return ordenadoDuplicata(duplicatasDosTitulos("NS.CODIGO_CLIENTE"));
    case TextoDuplicata::MetodoC: return ordenadoDuplicata(duplicatasDosTitulos("T.CODIGO_CLIENTE"));
    case TextoDuplicata::Marchant: return ordenadoDuplicata(duplicataMarchant());
    case TextoDuplicata::SemTitulo: return ordenadoDuplicata(duplicatasSemTitulo());
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

QString sqlVerificaMarchant()
{
    // COUNT without grouping returns one row even when nothing matches, so the caller reads 0 and
    // not an empty result.
    return QStringLiteral(
        "SELECT COUNT(*) QUANTIDADE\n"
        "  FROM ZELVA_VEN.PEDIDO P, ZELVA_FIN.REPRESENTANTE R\n"
        " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
        "   AND R.ID_TIPO_COMISSAO = 3");
}

}  // namespace zelva::edoc
