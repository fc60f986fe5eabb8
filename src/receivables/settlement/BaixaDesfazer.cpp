/*
 * Classifies settled rows, undoes their settlements and rewrites the ledger accounts of a receipt.
 * The row's keys give its kind, and the kind then selects the tables and statements to use. The
 * public writes pass a function to one transaction wrapper, which decides on starting, committing
 * and rolling back, so the statements inside never commit themselves. Undoing a conversion first
 * checks the titles it made and throws if one is blocked, which rolls the transaction back before
 * anything is deleted.
 */
#include "receivables/settlement/BaixaDesfazer.h"

#include <functional>
#include <vector>

#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "receivables/settlement/BaixaTitulos.h"

namespace zelva {

namespace {

// The writes of one undo or edit: in the connection's transaction, started
// unless the caller's is open; any error rolls it back and goes on. A goods
// return leaves the commit to its caller.
void naTransacao(bool devolucao, const std::function<void(TDatabase&)>& escreve)
{
    TDatabase& db = BaseDeDados();
    // An open transaction is joined, not nested, so an error in these writes also rolls back what
    // the caller had done in it.
    if (!db.InTransaction())
        db.StartTransaction();
    try {
        escreve(db);
    } catch (...) {
        // The transaction may already have ended when the error arrives, so it is checked before
        // rolling back; the original exception then goes on unchanged.
        if (db.InTransaction())
            db.Rollback();
        throw;
    }
    // The commit depends on devolucao alone, not on who started the transaction: with false, a
    // transaction the caller had open is committed here too.
    if (!devolucao)
        db.Commit();
}

// Values are bound by name, so a statement may use one name twice, as the blocks of
// desfazConversao do, with a single entry in parametros.
void executa(TDatabase& db, const QString& sql, const std::vector<std::pair<QString, QVariant>>& parametros)
{
    TQuery q(db);
    q.SQL.SetText(sql);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

// The account columns hold 0 for no account, so a null code becomes 0 and a code such as 12 stays
// 12.
QVariant contaOuZero(const QVariant& codigo) { return codigo.isNull() ? QVariant(0) : codigo; }

// The titles a conversion made, by key.
std::vector<double> titulosGerados(TDatabase& db, double conversao)
{
    TQuery q(db);
    // Items without a destination title are skipped; a null key would otherwise be read as a
    // number and end up in the list of titles to delete.
    q.SQL.SetText(QStringLiteral("SELECT I.SEQUENCIAL_TITULO_DESTINO FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER I\n"
                                 " WHERE I.SEQUENCIAL_CONVERSAO = :conversao AND I.SEQUENCIAL_TITULO_DESTINO IS NOT NULL"));
    q.ParamByName(QStringLiteral("conversao")).SetAsFloat(conversao);
    q.Open();
    std::vector<double> titulos;
    for (; !q.Eof(); q.Next())
        titulos.push_back(q.Fields(0).AsFloat());
    return titulos;
}

// Must run inside naTransacao: it makes several separate writes, and only the surrounding
// transaction keeps them all or none.
void desfazConversao(TDatabase& db, double conversao)
{
    // Checked before the first delete, and the message names every blocked title at once.
    const QStringList impedidos = TitulosGeradosImpedidos(conversao);
    if (!impedidos.isEmpty())
        throw Exception(MensagemConversaoImpedida(impedidos));
    // The keys are read now because the next statement deletes the item rows that hold them.
    const std::vector<double> gerados = titulosGerados(db, conversao);
    // The items go before the conversion row they refer to.
    executa(db,
            QStringLiteral("BEGIN\n"
                           "  DELETE FROM zelva_fin.item_conversao_receber WHERE sequencial_conversao = :sequencial_conversao;\n"
                           "  DELETE FROM zelva_fin.conversao_titulo_receber WHERE sequencial_conversao = :sequencial_conversao;\n"
                           "END;"),
            {{QStringLiteral("sequencial_conversao"), conversao}});
    // The titles the conversion made go with it: left open beside the
    // reopened origins they would be owed twice. Their promissory notes'
    // links to the receipts they stood for go first.
    for (const double titulo : gerados)
        executa(db,
                QStringLiteral("BEGIN\n"
                               "  DELETE FROM ZELVA_FIN.LINK_RECEBIMENTO_NOTA WHERE SEQUENCIAL_TITULO_RECEBER = :titulo;\n"
                               "  DELETE FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :titulo;\n"
                               "END;"),
                {{QStringLiteral("titulo"), titulo}});
}

}  // namespace

// The order of the tests matters. A single title's row carries both its title key and its receipt
// key, so titulo is tested first: titulo 50 with recebimentoFatura 7 is Titulo, while
// recebimentoFatura 7 alone is Conversao. Testing the receipt key earlier would take every single
// title for a conversion.
std::optional<TipoLiquidacao> TipoDaLiquidacao(const ChavesLiquidacao& chaves)
{
    if (chaves.titulo != 0)
        return TipoLiquidacao::Titulo;
    if (chaves.movimento != 0)
        return TipoLiquidacao::Movimento;
    if (chaves.cheque != 0)
        return TipoLiquidacao::Cheque;
    if (chaves.recebimentoFatura != 0)
        return TipoLiquidacao::Conversao;
    return std::nullopt;
}

// A movement with permiteCancelar gives modifica and retiraTitulo; a conversion gives only
// imprime; a single title or a cheque gives only modifica.
BotoesLiquidacao BotoesDaLiquidacao(TipoLiquidacao tipo, bool permiteCancelar)
{
    BotoesLiquidacao b;
    b.modifica = tipo != TipoLiquidacao::Conversao;
    b.retiraTitulo = tipo == TipoLiquidacao::Movimento && permiteCancelar;
    b.imprime = tipo == TipoLiquidacao::Conversao;
    return b;
}

QStringList TitulosGeradosImpedidos(double conversao)
{
    TQuery q(BaseDeDados());
    // One sign of settlement is enough to block a title: a settlement date, a received value other
    // than 0, a row in the settlements view or a boleto. A null received value counts as 0 and
    // does not block by itself.
    q.SQL.SetText(QStringLiteral(
        "SELECT T.NUMERO_TITULO FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER I, ZELVA_FIN.TITULO_RECEBER T\n"
        " WHERE I.SEQUENCIAL_CONVERSAO = :conversao\n"
        "   AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO\n"
        "   AND (T.DATA_BAIXA IS NOT NULL OR NVL(T.VALOR_RECEBIDO, 0) <> 0\n"
        "        OR EXISTS (SELECT 1 FROM ZELVA_FIN.V_BAIXAS_TITULO_RECEBER B\n"
        "                    WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
        "        OR EXISTS (SELECT 1 FROM ZELVA_FIN.TITULO_RECEBER_BOLETO X\n"
        "                    WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER))\n"
        " ORDER BY T.NUMERO_TITULO"));
    q.ParamByName(QStringLiteral("conversao")).SetAsFloat(conversao);
    q.Open();
    QStringList numeros;
    for (; !q.Eof(); q.Next())
        numeros << q.Fields(0).AsString();
    // Empty means that no title stands in the way of the undo.
    return numeros;
}

// Expects at least one number, as its caller checks first; two titles appear as "101, 102" within
// the sentence.
QString MensagemConversaoImpedida(const QStringList& numeros)
{
    return QStringLiteral("Atenção! A conversão não pode ser cancelada: o(s) título(s) ") + numeros.join(QStringLiteral(", "))
           + QStringLiteral(" gerado(s) por ela já possui(em) baixa ou boleto.");
}

// The key belongs to a different table for each kind, so tipo and chave must come from the same
// row: a wrong kind would look for the number among other records.
void DesfazLiquidacao(TipoLiquidacao tipo, double chave, bool devolucao)
{
    naTransacao(devolucao, [tipo, chave](TDatabase& db) {
        switch (tipo) {
        case TipoLiquidacao::Titulo:
            executa(db,
                    QStringLiteral("delete from zelva_fin.recebimento_fatura"
                                   " where sequencial_recebimento_fatura = :sequencial_recebimento_fatura"),
                    {{QStringLiteral("sequencial_recebimento_fatura"), chave}});
            break;
        case TipoLiquidacao::Movimento:
            // The order in the list is the order of deletion: the receipts that carry the
            // movement's key go first, then the movement itself.
            for (const char* tabela : {"recebimento_titulo", "movimento_bancario"})
                executa(db,
                        QStringLiteral("delete from zelva_fin.") + QString::fromLatin1(tabela)
                            + QStringLiteral(" where sequencial_movimento_bancario = :sequencial_movimento_bancario"),
                        {{QStringLiteral("sequencial_movimento_bancario"), chave}});
            break;
        case TipoLiquidacao::Cheque:
            // A cheque is removed by the database package, not by deletes written here.
            executa(db, QStringLiteral("BEGIN\n  zelva_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre);\nEND;"),
                    {{QStringLiteral("sequencial_cheque_pre"), chave}});
            break;
        case TipoLiquidacao::Conversao:
            desfazConversao(db, chave);
            break;
        }
    });
}

// The title's receipt goes first, then the title is reopened, and last the movement is fitted to
// what remains. All of it is one transaction, so the movement's value and its receipts cannot
// drift apart.
bool RetiraTituloMovimento(double movimento, double titulo, bool devolucao)
{
    // Set inside the function run by the transaction and returned only after that has succeeded;
    // an error leaves by exception instead.
    bool semTitulos = false;
    naTransacao(devolucao, [&](TDatabase& db) {
        executa(db,
                QStringLiteral("DELETE FROM ZELVA_FIN.RECEBIMENTO_TITULO RT\n"
                               "WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario\n"
                               "AND RT.SEQUENCIAL_TITULO_RECEBER = :titulo"),
                {{QStringLiteral("movimento_bancario"), movimento}, {QStringLiteral("titulo"), titulo}});
        // Clears the received value, type, date and user together, so that no trace of the
        // settlement stays on the title.
        executa(db,
                QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER\n"
                               "SET VALOR_RECEBIDO=0, CODIGO_TIPO_BAIXA=NULL, DATA_BAIXA=NULL, USUARIO_BAIXA=NULL\n"
                               "WHERE SEQUENCIAL_TITULO_RECEBER = :titulo"),
                {{QStringLiteral("titulo"), titulo}});
        // Read after the delete and in the same transaction, so the removed title is no longer
        // counted.
        TQuery soma(db);
        soma.SQL.SetText(QStringLiteral("SELECT COUNT(*) CONTADOR,\n"
                                        "       SUM(VALOR_LIQUIDO) VALOR\n"
                                        "  FROM ZELVA_FIN.RECEBIMENTO_TITULO\n"
                                        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento"));
        soma.ParamByName(QStringLiteral("movimento")).SetAsFloat(movimento);
        soma.Open();
        // With titles of 100.00 and 60.00 net, removing the second leaves a count of 1 and sets
        // the movement to 100.00. Removing the first as well gives a count of 0, and the movement
        // is deleted. SUM is then null, but valor is not used in that case.
        semTitulos = !(soma.FieldByName(QStringLiteral("CONTADOR")).AsInteger() > 0);
        const Currency valor = soma.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        soma.Close();
        if (semTitulos)
            executa(db,
                    QStringLiteral("DELETE FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento"),
                    {{QStringLiteral("movimento"), movimento}});
        else
            executa(db,
                    QStringLiteral("UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO\n"
                                   "SET VALOR=:valor\n"
                                   "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento"),
                    {{QStringLiteral("valor"), QVariant::fromValue(valor)}, {QStringLiteral("movimento"), movimento}});
    });
    return semTitulos;
}

// The kind chooses the receipt table and its key condition; the four account columns have the same
// names in all three tables, so one UPDATE text serves them.
void GravaContasRecebimento(const RecebimentoLiquidado& r, const ValoresRecebimento& contas, int empresa)
{
    QString tabela;
    QString condicao;
    std::vector<std::pair<QString, QVariant>> parametros;
    switch (r.tipo) {
    case TipoLiquidacao::Titulo:
        tabela = QStringLiteral("RECEBIMENTO_FATURA");
        condicao = QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA");
        parametros = {{QStringLiteral("OLD_SEQUENCIAL_RECEBIMENTO_FATURA"), r.recebimentoFatura}};
        break;
    case TipoLiquidacao::Movimento:
        tabela = QStringLiteral("RECEBIMENTO_TITULO");
        // A movement can hold several titles, so its key alone would change the accounts of all of
        // them; the title key narrows the update to one receipt.
        condicao = QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                                  "   AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
        parametros = {{QStringLiteral("OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"), r.movimento},
                      {QStringLiteral("OLD_SEQUENCIAL_TITULO_RECEBER"), r.titulo}};
        break;
    case TipoLiquidacao::Cheque:
        tabela = QStringLiteral("RECEBIMENTO_TITULO_CHEQUE");
        condicao = QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE = :OLD_ID_RECEBIMENTO_TITULO_CHEQUE");
        parametros = {{QStringLiteral("OLD_ID_RECEBIMENTO_TITULO_CHEQUE"), r.recebimentoCheque}};
        break;
    case TipoLiquidacao::Conversao:
        // Thrown before naTransacao is reached, so no transaction is started or rolled back for
        // it.
        throw Exception(QStringLiteral("Uma conversão não tem contas a alterar."));
    }
    // The numbers are turned into the company's codes before the transaction opens. The parameter
    // names must match those in the SET list below.
    parametros.emplace_back(QStringLiteral("CONTA_ACRESCIMO1"), contaOuZero(CodigoContaContabil(contas.contaCA1, empresa)));
    parametros.emplace_back(QStringLiteral("CONTA_ACRESCIMO2"), contaOuZero(CodigoContaContabil(contas.contaCA2, empresa)));
    parametros.emplace_back(QStringLiteral("CONTA_DESCONTO1"), contaOuZero(CodigoContaContabil(contas.contaCD1, empresa)));
    parametros.emplace_back(QStringLiteral("CONTA_DESCONTO2"), contaOuZero(CodigoContaContabil(contas.contaCD2, empresa)));
    // false means that this edit always commits on success.
    naTransacao(false, [&](TDatabase& db) {
        executa(db,
                QStringLiteral("UPDATE ZELVA_FIN.") + tabela
                    + QStringLiteral("\n   SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,\n"
                                     "       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2\n"
                                     " WHERE ")
                    + condicao,
                parametros);
    });
}

}  // namespace zelva
