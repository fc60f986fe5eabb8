/*
 * Supplies the SQL texts that the title editor's queries run, written for Oracle. The functions
 * hand back text and run nothing themselves; values such as the title's key arrive later as bind
 * parameters. The configuration statement is composed at compile time from one subselect written
 * twice, for the first and second foreign currency, and is offered both as a plain C string and as
 * a QString.
 */
#include "payables/TituloPagarDetalheSql.h"

#include <string>

#include "platform/forms/ComposedText.h"

namespace zelva {
namespace {

// The n-th currency (1 or 2) other than the national one the title was paid
// in: ordered by the first movement of each before ROWNUM numbers them.
constexpr std::string moedaPagamento(char n)
{
    // NVL places a payment without a bank movement at 0, ahead of the others, and the currency
    // code breaks ties. With currency 3 first moved at 50 and currency 2 at 70, n = '1' yields 3
    // and n = '2' yields 2. With a single foreign currency the second column is null.
    return std::string(
               "(SELECT Y.MOEDA FROM (SELECT ROWNUM R, X.MOEDA FROM (\n"
               "          SELECT P.MOEDA_PAGAMENTO MOEDA, MIN(NVL(P.SEQUENCIAL_MOVIMENTO_BANCARIO, 0)) PRIMEIRO\n"
               "            FROM ZELVA_FIN.PAGAMENTO_TITULO P, ZELVA.CONFIG_ZELVA Z3\n"
               "           WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial AND P.MOEDA_PAGAMENTO <> Z3.MOEDA_NACIONAL\n"
               "           GROUP BY P.MOEDA_PAGAMENTO ORDER BY 2, 1) X) Y WHERE Y.R = ")
           + n + ") MOEDA_INTERNACIONAL" + n;
}

constexpr auto kTextoConfigZelva = forms::Composed<[] {
    return "/*PRG #4044*/\nSELECT NVL(Z.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,\n       "
           + moedaPagamento('1') + ",\n       " + moedaPagamento('2') + "\n  FROM ZELVA.CONFIG_ZELVA Z";
}>();

}  // namespace

// constinit makes the compiler refuse a run-time initialisation, so a static object elsewhere can
// already read this pointer during start-up.
constinit const char* const kSqlConfigZelva = kTextoConfigZelva;

QString SqlConfigZelva() { return QString::fromUtf8(kSqlConfigZelva); }

QString SqlPrimeiraConversao()
{
    // A title can stand on either side of a conversion. MIN returns one row even when nothing
    // matches, and its value is then null.
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT MIN(SEQUENCIAL_CONVERSAO) SEQUENCIAL_CONVERSAO FROM ZELVA_FIN.ITEM_CONVERSAO_PAGAR\n"
                          " WHERE SEQUENCIAL_TITULO_ORIGEM = :titulo OR SEQUENCIAL_TITULO_DESTINO = :titulo");
}

QString SqlMoedasConfig()
{
    return QStringLiteral(
        "SELECT (SELECT I.CIFRA FROM ZELVA_FIN.INDICE I WHERE I.CODIGO_INDICE = Z.MOEDA_NACIONAL) NACIONAL,\n"
        "       (SELECT I.CIFRA FROM ZELVA_FIN.INDICE I WHERE I.CODIGO_INDICE = Z.MOEDA_ESTRANGEIRA1) ESTRANGEIRA1,\n"
        "       Z.MOEDA_NACIONAL, Z.MOEDA_ESTRANGEIRA1, NVL(Z.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL\n"
        "  FROM ZELVA.CONFIG_ZELVA Z");
}

QString SqlCifraIndice()
{
    return QStringLiteral("SELECT CIFRA FROM ZELVA_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA");
}

QString SqlPedidoCheque()
{
    return QStringLiteral("SELECT PEDIDO_CHEQUE FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :1");
}

QString SqlTitulosCompensados()
{
    // The grouping counts transactions and currencies instead of rows: two 'CD' rows of the title
    // in the same transaction count once.
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT COUNT(*) QUANTIDADE FROM (\n"
                          "SELECT TT.SEQUENCIAL_TITULO_PAGAR, TR.ID_TRANSACAO, TR.CODIGO_INDICE\n"
                          "  FROM ZELVA_FIN.TRANSACAO_RECEBER_PAGAR TR, ZELVA_FIN.TRANSACAO_TITULO_PAGAR TT, ZELVA_FIN.TITULO_PAGAR T,\n"
                          "       ZELVA_FIN.CLIENTE C, ZELVA_FIN.TIPO_BAIXA B, ZELVA_FIN.INDICE I\n"
                          " WHERE TT.ID_TRANSACAO = TR.ID_TRANSACAO\n"
                          "   AND T.SEQUENCIAL_TITULO_PAGAR = TT.SEQUENCIAL_TITULO_PAGAR\n"
                          "   AND C.CODIGO_CLIENTE = T.CODIGO_FORNECEDOR\n"
                          "   AND B.CODIGO_TIPO_BAIXA = TT.CODIGO_TIPO_BAIXA AND B.TIPO = 'CD'\n"
                          "   AND I.CODIGO_INDICE = TR.CODIGO_INDICE\n"
                          "   AND TT.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
                          " GROUP BY TT.SEQUENCIAL_TITULO_PAGAR, TR.ID_TRANSACAO, TR.CODIGO_INDICE)");
}

}  // namespace zelva
