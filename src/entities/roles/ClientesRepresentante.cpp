/*
 * Decides in SQL which customers an agent may take, and links them. One condition serves both the
 * bulk insert and the test of a single customer, so the two cannot disagree. parametrosEscolha
 * supplies the same five binds to both, and the condition expects the customer table under the
 * alias C.
 */
#include "entities/roles/ClientesRepresentante.h"

#include "frame/DatabaseRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva {

namespace {

// A choice left open is bound as 0 and not as null: the condition compares with = 0, which null
// would not satisfy.
std::vector<std::pair<QString, QVariant>> parametrosEscolha(double codigoRepresentante, const EscolhaClientes& e)
{
    return {{QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante},
            {QStringLiteral("REGIAO_VENDA"), e.regiao},
            {QStringLiteral("SETOR_VENDA"), e.setor},
            {QStringLiteral("CODIGO_REPRESENTANTE1"), e.outroAgente},
            {QStringLiteral("CODIGO_CLIENTE"), e.cliente}};
}

}  // namespace

// Only the block row with the highest ID counts. With row 10 of type 'B' and row 12 of another
// type the customer qualifies; with the types swapped it does not; with no rows at all it does.
// The region, sector and other-agent filters narrow the result further but never widen it: region
// 3 gives customers only if it is also one of the agent's regions.
QString CondicaoClienteElegivel()
{
    return QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
        "             WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H.TIPO = 'B'\n"
        "               AND H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(U.ID_HISTORICO_BLOQUEIO)\n"
        "                                                FROM ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE U\n"
        "                                               WHERE U.CODIGO_CLIENTE = C.CODIGO_CLIENTE))\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.CLIENTE_REPRESENTANTE L\n"
        "                    WHERE L.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND L.CODIGO_REPRESENTANTE = "
        ":CODIGO_REPRESENTANTE)\n"
        "   AND EXISTS (SELECT 1 FROM ZELVA_FIN.REGIAO_REPRESENTANTE RR, ZELVA_FIN.REGIAO_VENDA RV\n"
        "                WHERE RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > "
        "0\n"
        "                  AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
        "                  AND RV.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA\n"
        "                  AND (:REGIAO_VENDA = 0 OR RV.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA)\n"
        "                  AND (:SETOR_VENDA = 0 OR RV.SEQUENCIAL_SETOR_VENDA = :SETOR_VENDA))\n"
        "   AND (:CODIGO_REPRESENTANTE1 = 0\n"
        "        OR EXISTS (SELECT 1 FROM ZELVA_FIN.CLIENTE_REPRESENTANTE O\n"
        "                    WHERE O.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND O.CODIGO_REPRESENTANTE = "
        ":CODIGO_REPRESENTANTE1))\n"
        "   AND (:CODIGO_CLIENTE = 0 OR C.CODIGO_CLIENTE = :CODIGO_CLIENTE)");
}

int AdicionaClientes(double codigoRepresentante, const EscolhaClientes& escolha)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(
        QStringLiteral("INSERT /* PRG #4379 */ INTO ZELVA_FIN.CLIENTE_REPRESENTANTE"
                       " (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"));
    // The database numbers each link from the sequence as it selects, so no customer list travels
    // to the program and back.
    q.SQL.Add(
        QStringLiteral("SELECT ZELVA_FIN.SQ_CLIENTE_REPRESENTANTE.NEXTVAL, C.CODIGO_CLIENTE, :CODIGO_REPRESENTANTE"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CLIENTE C"));
    q.SQL.Add(QStringLiteral(" WHERE ") + CondicaoClienteElegivel());
    for (const auto& [nome, valor] : parametrosEscolha(codigoRepresentante, escolha))
        q.ParamByName(nome).SetAsFloat(valor.toDouble());
    // The links are the agent's alone: what the entity detail has pending
    // is not committed with them.
    TOwnTransaction transacao(q.Database());
    q.ExecSQL();
    // The count is taken from the insert itself, before the commit. If the insert raises, the
    // commit is not reached.
    const int linhas = q.RowsAffected();
    transacao.Commit();
    return linhas;
}

bool ClienteElegivel(double codigoRepresentante, double codigoCliente)
{
    // The other filters stay at 0, so only the customer narrows the query. codigoCliente must not
    // be 0, which would leave that filter open too and ask whether any customer at all qualifies.
    EscolhaClientes escolha;
    escolha.cliente = codigoCliente;
    // A customer who fails the condition gives no row, which is read here as a null value.
    return !PegaValorConsulta(
                QStringLiteral("SELECT /* PRG #4379 */ 1 FROM ZELVA_FIN.CLIENTE C WHERE ") + CondicaoClienteElegivel(),
                parametrosEscolha(codigoRepresentante, escolha))
                .isNull();
}

}  // namespace zelva
