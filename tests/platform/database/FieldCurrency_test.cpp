/*
 * Reads and writes table fields as exact amounts, each held as a whole number of ten-thousandths,
 * over integer, float, scaled and text columns. The fixture opens one cached query on three rows,
 * and a field reads whichever row is current, so the tests move the query and then ask the field.
 * Writes go between Edit and Cancel, which leaves the row as it was for the next case. The
 * overflow test builds a table of its own.
 */
#include <gtest/gtest.h>

#include "platform/core/Currency.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::TestDatabase;

namespace {

// TAXA is NUMBER without decimals declared: the engine keeps it as binary
// floating point, as Oracle's clients read a FLOAT.
const char* const kValores =
    "CREATE TABLE ZELVA.MOEDA_T (NR NUMBER(9), QTDE NUMBER(9), TAXA NUMBER, VALOR NUMBER(15,2), TEXTO VARCHAR2(20));\n"
    "INSERT INTO ZELVA.MOEDA_T VALUES (1, 3, 0.1, 10.5, '1234,5');\n"
    "INSERT INTO ZELVA.MOEDA_T VALUES (2, NULL, 0.2, NULL, '-0.0001');\n"
    "INSERT INTO ZELVA.MOEDA_T VALUES (3, 0, NULL, 0, '12A4');\n";

// The order of the members counts: the query's initializer takes the alias, so the alias is built
// first, and the connection inside db outlives both because members are destroyed in reverse.
struct FieldCurrencyFixture {
    FieldCurrencyFixture() : db(QString::fromUtf8(kValores))
    {
        database.SetHandle(&db.connection());
        // Ordering by NR makes record number and NR agree, so SetRecNo(2) lands on the row
        // inserted with NR 2.
        Q_Moeda.SQL.Add(QStringLiteral("SELECT NR, QTDE, TAXA, VALOR, TEXTO FROM ZELVA.MOEDA_T ORDER BY NR"));
        Q_Moeda.CachedUpdates = true;
        Q_Moeda.Open();
    }
    TestDatabase db;
    TDatabase database;
    TQuery Q_Moeda{database};
};

TEST(FieldCurrency, BinaryFractionsSumExactly)
{
    FieldCurrencyFixture f;
    // One reference serves the whole loop, since the field follows the current row. The third TAXA
    // is null and adds zero: 1000 + 2000 + 0 = 3000.
    TField& taxa = f.Q_Moeda.FieldByName(QStringLiteral("TAXA"));
    Currency sum;
    double sumAsFloat = 0;
    for (f.Q_Moeda.First(); !f.Q_Moeda.Eof(); f.Q_Moeda.Next()) {
        sum += taxa.AsCurrency();
        sumAsFloat += taxa.AsFloat();
    }
    EXPECT_EQ(sum, Currency::fromRaw(3000));
    EXPECT_NE(sumAsFloat, 0.3) << "what the amount type is there for";
}

TEST(FieldCurrency, Reads)
{
    FieldCurrencyFixture f;
    // The raw column counts ten-thousandths: 10.5 is 105000, and -0.0001 is -1, the smallest step
    // the type can hold.
    struct Case {
        int recNo;
        const char* field;
        std::int64_t raw;
    } cases[] = {
        {1, "QTDE", 30000},
        {1, "VALOR", 105000},
        {1, "TEXTO", 12345000},  // the decimal comma users type
        {2, "QTDE", 0},          // null
        {2, "VALOR", 0},
        {2, "TEXTO", -1},
        {3, "TAXA", 0},
    };
    for (const Case& c : cases) {
        f.Q_Moeda.SetRecNo(c.recNo);
        EXPECT_EQ(f.Q_Moeda.FieldByName(QString::fromLatin1(c.field)).AsCurrency().raw(), c.raw) << c.recNo << " " << c.field;
    }
    // Text that is no number throws, where a null reads as zero; it must not pass as its leading
    // digits, 12.
    f.Q_Moeda.SetRecNo(3);
    try {
        (void)f.Q_Moeda.FieldByName(QStringLiteral("TEXTO")).AsCurrency();
        FAIL() << "12A4 read as an amount";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'12A4' não é um valor numérico válido (campo Texto)"));
    }
}

// An integer or a float column beyond what the amount type holds (some 922
// trillion) is refused naming the field, never wrapped round to another
// amount; the largest that fits still reads.
TEST(FieldCurrency, AnAmountBeyondTheTypeIsRefused)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.GRANDE_T (NR NUMBER(9), INTEIRO NUMBER(18), REAL_ NUMBER);\n"
                                   "INSERT INTO ZELVA.GRANDE_T VALUES (1, 922337203685477, 922337203685477);\n"
                                   "INSERT INTO ZELVA.GRANDE_T VALUES (2, 922337203685478, 1e16);\n"
                                   "INSERT INTO ZELVA.GRANDE_T VALUES (3, -922337203685478, -1e16);\n"));
    TDatabase database;
    database.SetHandle(&db.connection());
    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT NR, INTEIRO, REAL_ FROM ZELVA.GRANDE_T ORDER BY NR"));
    q.Open();
    // Times 10000 this is 9223372036854770000, just under the 64-bit limit of 9223372036854775807;
    // one unit more gives 9223372036854780000, which is past it.
    EXPECT_EQ(q.FieldByName(QStringLiteral("INTEIRO")).AsCurrency().raw(), 9223372036854770000);
    struct Case {
        int recNo;
        const char* field;
        const char* message;
    } cases[] = {
        {2, "INTEIRO", "'922337203685478' não cabe num valor em dinheiro (campo Inteiro)"},
        {3, "INTEIRO", "'-922337203685478' não cabe num valor em dinheiro (campo Inteiro)"},
        {2, "REAL_", "'10000000000000000' não cabe num valor em dinheiro (campo Real)"},
    };
    for (const Case& c : cases) {
        q.SetRecNo(c.recNo);
        try {
            const Currency lido = q.FieldByName(QString::fromLatin1(c.field)).AsCurrency();
            // ADD_FAILURE records the miss and lets the loop go on, so one bad case does not hide
            // the others.
            ADD_FAILURE() << c.recNo << " " << c.field << " read as " << lido.raw();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message().toStdString(), c.message) << c.recNo << " " << c.field;
        }
    }
}

TEST(FieldCurrency, SetIntoEachKindOfColumn)
{
    FieldCurrencyFixture f;
    // rawBack differs from raw where the column rounds: 1234.56 into QTDE is kept as 1235 and
    // reads back as 12350000.
    struct Case {
        const char* field;
        std::int64_t raw;
        const char* asString;
        std::int64_t rawBack;
    } cases[] = {
        {"QTDE", 12345600, "1235", 12350000},
        {"QTDE", 125000, "12", 120000},  // half to even, as the integer fields round
        {"TAXA", 12345678, "1234.5678", 12345678},
        {"VALOR", 3000, "0.30", 3000},
        {"TEXTO", 12345000, "1234.5", 12345000},
        {"TEXTO", -1, "-0.0001", -1},
    };
    for (const Case& c : cases) {
        // Each case edits the first row and cancels, so the second QTDE case does not start from
        // the first one's value.
        f.Q_Moeda.Edit();
        TField& field = f.Q_Moeda.FieldByName(QString::fromLatin1(c.field));
        field.SetAsCurrency(Currency::fromRaw(c.raw));
        EXPECT_EQ(field.AsString(), QString::fromLatin1(c.asString)) << c.field << " " << c.raw;
        EXPECT_EQ(field.AsCurrency().raw(), c.rawBack) << c.field << " " << c.raw;
        f.Q_Moeda.Cancel();
    }

    // A parameter binds every decimal of the amount.
    TQuery q(f.database);
    // Doubling shows up lost places: 1234.5678 gives 2469.1356, while a value cut to cents,
    // 1234.57, would give 2469.14.
    q.SQL.Add(QStringLiteral("SELECT :V * 2 DOBRO FROM DUAL"));
    q.ParamByName(QStringLiteral("V")).SetAsCurrency(Currency::fromRaw(12345678));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DOBRO")).AsCurrency().raw(), 24691356);
}

}  // namespace
