/*
 * Works out what the next replacement title should be worth and records a finished conversion.
 * GravaConversao draws one key, writes the conversion row under it, hangs the origin and
 * destination items on the same key, and then settles each origin from its work row, so the work
 * rows must still be there when it is called.
 */
#include "receivables/settlement/ConversaoTitulos.h"

#include "frame/DatabaseRoutines.h"
#include "platform/core/Currency.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "receivables/settlement/BaixaTitulos.h"

namespace zelva {

Currency ValorNovoTitulo(Currency totalOrigens, const std::vector<Currency>& valoresDestino)
{
    // Origins of 300.00 with titles of 120.00 and 100.00 already made leave 80.00; with 320.00
    // made the result is 0.
    Currency falta = totalOrigens;
    for (const Currency valor : valoresDestino)
        falta -= valor;
    return falta > Currency() ? falta : Currency();
}

double GravaConversao(const WorkRecebimento& work, const ConversaoTitulos& c)
{
    TDatabase& db = BaseDeDados();
    TOwnTransaction transacao(db);
    const double chave = PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CONVERSAO_TITULO_RECEBER"));
    TQuery conversao(db);
    conversao.SQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA_CONVERSAO, CODIGO_CLIENTE)\n"
        "VALUES (:SEQUENCIAL_CONVERSAO, TRUNC(:DATA), :CODIGO_CLIENTE)"));
    conversao.ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetAsFloat(chave);
    conversao.ParamByName(QStringLiteral("DATA")).SetAsDateTime(c.data);
    conversao.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(c.cliente);
    conversao.ExecSQL();
    const auto itens = [&](const char* coluna, const std::vector<double>& titulos) {
        TQuery item(db);
        // A column name cannot be a bound parameter, so it is joined into the text; the two calls
        // below pass fixed names. The item's other title column is left out of the insert.
        item.SQL.SetText(QStringLiteral("INSERT INTO ZELVA_FIN.ITEM_CONVERSAO_RECEBER (ID_ITEM_CONVERSAO_RECEBER,"
                                        " SEQUENCIAL_CONVERSAO, ")
                         + QString::fromLatin1(coluna)
                         + QStringLiteral(")\nVALUES (ZELVA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :conversao, :titulo)"));
        for (const double titulo : titulos) {
            item.ParamByName(QStringLiteral("conversao")).SetAsFloat(chave);
            item.ParamByName(QStringLiteral("titulo")).SetAsFloat(titulo);
            item.ExecSQL();
        }
    };
    itens("SEQUENCIAL_TITULO_ORIGEM", c.origens);
    itens("SEQUENCIAL_TITULO_DESTINO", c.destinos);
    // These receipts belong to the same transaction, so they must come before the commit.
    for (const double titulo : c.origens)
        GravaRecebimentoFatura(work, titulo);
    transacao.Commit();
    return chave;
}

}  // namespace zelva
