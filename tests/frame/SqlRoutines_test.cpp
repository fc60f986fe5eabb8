/*
 * Runs the SQL helpers against a test database: lists of keys kept in a table, transactions, and
 * reading rows for more keys than one IN list takes. The KeyList fixture connects the database,
 * and its rows() turns the whole table into text, so a test can compare everything in one
 * expectation. Switching and replacing SQL text needs no connection, because it is judged by the
 * query's lines and parameters.
 */
#include "frame/SqlRoutines.h"

#include <gtest/gtest.h>

#include <QDate>

#include "frame/Transactions.h"
#include "platform/core/Currency.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// InsereClausulaIn and LimpaClausulaIn receive no database argument, so the fixture has to connect
// its own before a test calls them. The handle is taken away again while the test connection still
// exists.
class KeyList : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { database.SetHandle(nullptr); }

    // CHAVE, then each row's NUMERO, DATA and CARACTER as text, in insertion order.
    std::vector<std::string> rows()
    {
        TQuery q(database);
        // Empty columns come out as empty text, so "7|15||" is key 7 with the number 15, no date
        // and no text.
        q.SQL.Add(QStringLiteral("SELECT CHAVE, NUMERO, DATA, CARACTER FROM ZELVA.CLAUSULA_IN ORDER BY ROWID"));
        q.Open();
        std::vector<std::string> out;
        for (; !q.Eof(); q.Next())
            out.push_back((q.Fields(0).AsString() + QLatin1Char('|') + q.Fields(1).AsString() + QLatin1Char('|')
                           + q.Fields(2).AsString() + QLatin1Char('|') + q.Fields(3).AsString())
                              .toStdString());
        return out;
    }

    test::TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(KeyList, EachKindGoesToItsColumn)
{
    InsereClausulaIn(7, QVariant(int(15)));
    InsereClausulaIn(7, QVariant(short(3)));
    InsereClausulaIn(7, QVariant::fromValue<unsigned char>(200));
    InsereClausulaIn(7, QVariant(1234.5));
    // The amount is given in cents, so 123456 is stored as 1234.56. The integer kinds, the double
    // and the currency share NUMERO; a date goes to DATA and a string to CARACTER.
    InsereClausulaIn(7, QVariant::fromValue(Currency::fromCents(123456)));
    InsereClausulaIn(7, QVariant(QDate(2026, 12, 17)));
    InsereClausulaIn(7, QVariant(QStringLiteral("ABC")));
    InsereClausulaIn(8, QVariant(QStringLiteral("outra lista")));
    EXPECT_EQ(rows(), (std::vector<std::string>{"7|15||", "7|3||", "7|200||", "7|1234.5||", "7|1234.56||",
                                                 "7||17/12/2026|", "7|||ABC", "8|||outra lista"}));

    // A list serves an IN clause by its key.
    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM ZELVA.CLAUSULA_IN WHERE NUMERO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN"
                             " WHERE CHAVE = :CHAVE)"));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(7);
    q.Open();
    // List 7 has seven rows, but the date and the string left NUMERO null, and null does not match
    // in an IN clause. That leaves the five numbers.
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 5);

    LimpaClausulaIn(7);
    EXPECT_EQ(rows(), (std::vector<std::string>{"8|||outra lista"}));
}

TEST_F(KeyList, OtherKindsAreRefusedBeforeAnythingIsSent)
{
    // The fourth value has the accepted type int but is null, so looking at the type is not enough
    // to let a value in. Bool and qlonglong are refused although they could be read as numbers.
    const QVariant refused[] = {QVariant(true), QVariant(qlonglong(1)), QVariant(), QVariant(QMetaType::fromType<int>()),
                                QVariant(QStringList{QStringLiteral("a")})};
    for (const QVariant& v : refused) {
        try {
            InsereClausulaIn(1, v);
            // Records the failure without throwing, so the remaining values are still tried.
            ADD_FAILURE() << "accepted " << v.typeName();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tipo de dado inválido!")) << v.typeName();
        }
    }
    EXPECT_TRUE(rows().empty());
}

TEST(SqlRoutines, BlocksAndReplacementOnAQuery)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT * FROM ZELVA_FIN.TITULO_PAGAR"));
    q.SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :EMPRESA"));
    q.SQL.Add(QStringLiteral("/*FORNECEDOR(R) AND CODIGO_FORNECEDOR = ::FORNECEDOR FORNECEDOR(R)*/"));
    AtivaBlocoSQL(q, {QStringLiteral("FORNECEDOR")}, true);
    // Switching on closes the comment after the opening mark, which turns the condition into live
    // SQL, and the doubled colon becomes a single one, which makes FORNECEDOR a parameter.
    // Switching off restores the line exactly, so a block can be switched again and again.
    EXPECT_EQ(q.SQL[2], QStringLiteral("/*FORNECEDOR(I)*/ AND CODIGO_FORNECEDOR = :FORNECEDOR /*FORNECEDOR(F)*/"));
    EXPECT_NE(q.FindParam(QStringLiteral("FORNECEDOR")), nullptr);
    AtivaBlocoSQL(q, {QStringLiteral("FORNECEDOR")}, false);
    EXPECT_EQ(q.SQL[2], QStringLiteral("/*FORNECEDOR(R) AND CODIGO_FORNECEDOR = ::FORNECEDOR FORNECEDOR(R)*/"));
    EXPECT_EQ(q.FindParam(QStringLiteral("FORNECEDOR")), nullptr);

    // The new name contains the old one, so the replacement must not be applied to its own result.
    SubstituiTextoSQL(q, QStringLiteral("TITULO_PAGAR"), QStringLiteral("TITULO_PAGAR_HIST"));
    EXPECT_EQ(q.SQL[0], QStringLiteral("SELECT * FROM ZELVA_FIN.TITULO_PAGAR_HIST"));
    EXPECT_EQ(q.SQL.Count(), 3);
}

// The first insert is rolled back and must leave no trace. The second uses default options and is
// committed, so its row remains.
TEST_F(KeyList, TransactionHelpers)
{
    IniciaTransacao(database, TTxOptions{.Isolation = xiSerializable});
    InsereClausulaIn(1, QVariant(1));
    DesfazTransacao(database);
    EXPECT_TRUE(rows().empty());
    IniciaTransacao(database, {});
    InsereClausulaIn(1, QVariant(2));
    ConfirmaTransacao(database);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1|2||"}));
}

// Keys past one IN list's thousand: every key's row comes, each once, the
// last statement taking fewer keys than the others.
TEST(KeysInMemory, EveryKeyIsReadWhateverTheirNumber)
{
    QString script = QStringLiteral("CREATE TABLE ZELVA.K (ID NUMBER(9), NOME VARCHAR2(10));\n");
    // The stored keys sit on both sides of the limit. With 2500 keys, lists of a thousand end at
    // 1000 and 2000, so 1000 and 1001 are read by different statements and 2500 by the short last
    // one.
    for (const int id : {1, 1000, 1001, 2500})
        script += QStringLiteral("INSERT INTO ZELVA.K VALUES (%1, 'k%1');\n").arg(id);
    test::TestDatabase tdb(script);
    TDatabase database;
    database.SetHandle(&tdb.connection());
    const struct {
        int chaves;
        const char* lidas;
    } casos[] = {{1, "k1"}, {1000, "k1 k1000"}, {2500, "k1 k1000 k1001 k2500"}, {0, ""}};
    for (const auto& c : casos) {
        std::vector<QVariant> chaves;
        for (int i = 1; i <= c.chaves; ++i)
            chaves.emplace_back(i);
        TQuery q(database);
        QStringList lidas;
        // The text stops at the opening bracket, since the keys and the closing bracket are left
        // to LeComChaves. With no keys the callback must not run.
        LeComChaves(q, QStringLiteral("SELECT NOME FROM ZELVA.K WHERE ID IN ("), chaves,
                    [&](TQuery& linha) { lidas << linha.Fields(0).AsString(); });
        EXPECT_EQ(lidas.join(u' '), QLatin1String(c.lidas)) << c.chaves << " keys";
        EXPECT_FALSE(q.Active());
    }
    database.SetHandle(nullptr);
}

}  // namespace
}  // namespace zelva
