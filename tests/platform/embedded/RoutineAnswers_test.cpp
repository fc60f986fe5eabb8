#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QStringList>

#include <sqlite3.h>

#include "platform/core/DateTime.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/StatementTrace.h"
#include "support/TestDatabase.h"

using zelva::test::StatementTrace;
using zelva::test::TestDatabase;

namespace {

// Four titles in index 2, issued on two days; the index has a rate on the
// 10th, the 11th and the 17th of December.
const char* const kRowsIndex = R"(
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, CODIGO_INDICE, DATA_EMISSAO)
    VALUES (1, 1, 100, 2, TO_DATE('10/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, CODIGO_INDICE, DATA_EMISSAO)
    VALUES (2, 1, 100, 2, TO_DATE('11/12/2026 16:30', 'DD/MM/YYYY HH24:MI'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, CODIGO_INDICE, DATA_EMISSAO)
    VALUES (3, 1, 100, 2, TO_DATE('10/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, CODIGO_INDICE, DATA_EMISSAO)
    VALUES (4, 1, 100, NULL, TO_DATE('10/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 5.1);
INSERT INTO ZELVA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TO_DATE('11/12/2026', 'DD/MM/YYYY'), 5.2);
INSERT INTO ZELVA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 5.5);
)";

// A list's columns of the title's index: on a bound day (with and without
// its hour), on a day without a rate, on the title's issue day, and
// without a day.
const char* const kListaIndices =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER,"
    "       ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE),"
    "       ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE + 0.5),"
    "       ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE - 1),"
    "       ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO),"
    "       ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, NULL)"
    "  FROM ZELVA_FIN.TITULO_RECEBER T ORDER BY 1";

std::unique_ptr<zelva::db::Statement> lista(TestDatabase& tdb)
{
    auto q = tdb.connection().prepare(QString::fromLatin1(kListaIndices));
    q->bind(QStringLiteral("HOJE"),
            zelva::db::BindValue{zelva::db::FieldType::DateTime, QVariant(zelva::EncodeDate(2026, 12, 17))});
    q->execute();
    return q;
}

std::string linha(zelva::db::Statement& q)
{
    QStringList colunas;
    for (int c = 0; c < q.columnCount(); ++c)
        colunas.append(q.value(c).toString());
    return colunas.join(u'|').toStdString();
}

std::string resto(zelva::db::Statement& q)
{
    std::string linhas;
    while (q.next())
        linhas += (linhas.empty() ? "" : " ") + linha(q);
    return linhas;
}

void execute(TestDatabase& tdb, const char* sql) { tdb.connection().prepare(QString::fromLatin1(sql))->execute(); }

// Every row has its own title's rates, as each call alone gives them, and
// a list reads each index on each day once, however many rows ask it.
TEST(RoutineAnswers, AListReadsEachIndexOnADayOnce)
{
    TestDatabase tdb{QString::fromUtf8(kRowsIndex)};
    StatementTrace lidas(tdb.connection().handle());
    auto q = lista(tdb);
    const std::string linhas = resto(*q);
    lidas.stop();
    EXPECT_EQ(linhas, "1|5.5|5.5||5.1| 2|5.5|5.5||5.2| 3|5.5|5.5||5.1| 4|||||");
    // the 17th (its hour read from what the row kept), the 16th, the 10th
    // and the 11th
    EXPECT_EQ(lidas.countContaining(QLatin1StringView("MOVIMENTO_INDICE")), 4)
        << lidas.statements().join(u'\n').toStdString();
}

// A write between two rows of the list, by the session or on the
// connection itself, is seen by every row after it, though each asks what
// the rows before it asked; the list run again reads anew.
TEST(RoutineAnswers, AWriteBetweenRowsIsSeenByTheRowsAfterIt)
{
    struct Case {
        const char* name;
        std::function<void(TestDatabase&)> write;
        const char* third;  // the row after the write, issued as the first
    } cases[] = {
        {"update by the session",
         [](TestDatabase& tdb) {
             execute(tdb,
                     "UPDATE ZELVA_FIN.MOVIMENTO_INDICE SET VALOR = 6 WHERE CODIGO_INDICE = 2"
                     " AND DATA = TO_DATE('17/12/2026', 'DD/MM/YYYY')");
         },
         "3|6|6||5.1|"},
        {"delete by the session",
         [](TestDatabase& tdb) { execute(tdb, "DELETE FROM ZELVA_FIN.MOVIMENTO_INDICE WHERE CODIGO_INDICE = 2"); },
         "3|||||"},
        {"a day's rate inserted",
         [](TestDatabase& tdb) {
             execute(tdb,
                     "INSERT INTO ZELVA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR)"
                     " VALUES (2, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 5.4)");
         },
         "3|5.5|5.5|5.4|5.1|"},
        {"update on the connection",
         [](TestDatabase& tdb) {
             ASSERT_EQ(sqlite3_exec(tdb.connection().handle(),
                                    "UPDATE \"ZELVA_FIN.MOVIMENTO_INDICE\" SET VALOR = 7 WHERE VALOR = 5.1", nullptr,
                                    nullptr, nullptr),
                       SQLITE_OK);
         },
         "3|5.5|5.5||7|"},
    };
    for (const Case& c : cases) {
        TestDatabase tdb{QString::fromUtf8(kRowsIndex)};
        auto q = lista(tdb);
        ASSERT_TRUE(q->next() && q->next()) << c.name;
        EXPECT_EQ(linha(*q), "2|5.5|5.5||5.2|") << c.name;
        c.write(tdb);
        EXPECT_EQ(resto(*q), std::string(c.third) + " 4|||||") << c.name;
        q = lista(tdb);
        ASSERT_TRUE(q->next() && q->next() && q->next()) << c.name;
        EXPECT_EQ(linha(*q), c.third) << c.name << ", run again";
    }
}

}  // namespace
