/*
 * Prepares the invoice form that duplicata exports receive from the host: the statement text for
 * an invoice's own titles, the queries for orders of type 'M' that share its romaneio, and the
 * invoice row itself. Only the invoice query is opened here; the others are left ready for use.
 */
#include "host/NotaSaidaHost.h"

namespace zelva::host {
namespace {

// The columns of a duplicata, the same from an invoice or a merchant's order.
constexpr const char* kColunas =
    "SELECT nf.data_emissao, nf.nota_saida, t.valor, t.numero_titulo, t.data_vencimento, c.razao_social,\n"
    "       c.endereco || ' ' || c.numero endereco, c.cidade descricao, c.uf, c.cep, c.cgc, c.inscricao_estadual,\n"
    "       t.sequencial_titulo_receber\n";

}  // namespace

NotaSaidaHost::NotaSaidaHost(int sequencialNotaSaida)
{
    // Kept as text, not as a query. It ends in a finished condition and a line break, so a further
    // AND can be appended.
    m_sqlDuplicata = QString::fromLatin1(kColunas)
                     + QStringLiteral("  FROM ZELVA_MAT.NOTA_SAIDA nf, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER rt,\n"
                                      "       ZELVA_FIN.TITULO_RECEBER t, ZELVA_FIN.CLIENTE c\n"
                                      " WHERE rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"
                                      "   AND t.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
                                      "   AND c.codigo_cliente = t.codigo_cliente\n"
                                      "   AND t.situacao_duplicata = 'G'\n");
    // Reaches the titles through the orders instead of the invoice, yet returns the same columns,
    // so both results can be read alike.
    m_duplicataMercador.SQL.Add(
        QString::fromLatin1(kColunas)
        + QStringLiteral("  FROM ZELVA_MAT.NOTA_SAIDA nf, ZELVA_VEN.PEDIDO p, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER rt,\n"
                         "       ZELVA_FIN.TITULO_RECEBER t, ZELVA_FIN.CLIENTE c\n"
                         " WHERE p.sequencial_romaneio = nf.sequencial_romaneio\n"
                         "   AND p.tipo_pedido = 'M'\n"
                         "   AND rt.sequencial_pedido = p.sequencial_pedido\n"
                         "   AND t.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
                         "   AND c.codigo_cliente = t.codigo_cliente\n"
                         "   AND t.situacao_duplicata = 'G'\n"));
    // The count always returns one row, 0 when the romaneio has no such order; its parameter is
    // not set here.
    m_verificaMercador.SQL.Add(QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ZELVA_VEN.PEDIDO"));
    m_verificaMercador.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND TIPO_PEDIDO = 'M'"));
    m_notaSaida.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO FROM ZELVA_MAT.NOTA_SAIDA"));
    m_notaSaida.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
    // The key must be set before Open. imprimeDuplicatas passes 0 when it prints from titles.
    m_notaSaida.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(sequencialNotaSaida);
    m_notaSaida.Open();
}

}  // namespace zelva::host
