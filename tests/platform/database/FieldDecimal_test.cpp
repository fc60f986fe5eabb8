// Numbers by their column: the scale a field reads and writes with comes
// from the column's NUMBER(p,s) or from the select's expression where Oracle
// tells it, and its text is never in exponent form.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::TestDatabase;

namespace {

// An item of a purchase note: a unit value of 7 places, a quantity of 4,
// their amount of 2.
const char* const kItem = R"(
CREATE TABLE ZELVA.ITEM_T (ID NUMBER(9) PRIMARY KEY, VALOR_UNITARIO NUMBER(15,7), QUANTIDADE NUMBER(15,4),
                           VALOR_TOTAL NUMBER(15,2), LIVRE NUMBER);
INSERT INTO ZELVA.ITEM_T (ID, VALOR_UNITARIO, QUANTIDADE, VALOR_TOTAL, LIVRE) VALUES (1, 12.3456789, 3.5, 100000, 0.125);
INSERT INTO ZELVA.ITEM_T (ID, VALOR_UNITARIO, QUANTIDADE) VALUES (2, 0.01, 0.5);
)";

// The query is tied to the alias before the constructor's body hands the alias its connection, so
// nothing can be opened until the body has run.
struct Fixture {
    Fixture() : db(QString::fromUtf8(kItem)) { database.SetHandle(&db.connection()); }
    // Returns the fixture's single query, not a new one: a second call in the same test replaces
    // the rows that the first reference was showing.
    TQuery& open(const QString& sql)
    {
        q.Close();
        q.SQL.SetText(sql);
        q.Open();
        return q;
    }
    TestDatabase db;
    TDatabase database;
    TQuery q{database};
};

// A computed column has no scale and comes out in its plain digits; a
// column Oracle describes with places writes every one of them.
TEST(FieldDecimal, NumbersAsTextNeverTakeAnExponent)
{
    Fixture f;
    TQuery& q =
        f.open(QStringLiteral("SELECT 0.5 * 200000 A, 15000000 * 1.0 B, 0.0001 * 1 C, 1e20 * 1 D, 0 - 0.5 E, "
                              "CAST(100000 AS NUMBER(15,2)) F, ROUND(1 / 3, 2) G, 15000000.5 - 0.5 H FROM DUAL"));
    // D has 21 digits, more than a 64-bit integer holds, and still comes out in full. F and G
    // carry two places from CAST and ROUND, while H, a whole result of fractional operands, shows
    // none.
    const struct {
        const char* field;
        const char* text;
    } cases[] = {
        {"A", "100000"}, {"B", "15000000"},  {"C", "0.0001"}, {"D", "100000000000000000000"},
        {"E", "-0.5"},   {"F", "100000.00"}, {"G", "0.33"},   {"H", "15000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(q.FieldByName(QString::fromLatin1(c.field)).AsString(), QString::fromLatin1(c.text)) << c.field;
}

TEST(FieldDecimal, TheScaleComesFromTheColumnOrTheExpression)
{
    Fixture f;
    TQuery& q = f.open(QStringLiteral(
        "SELECT VALOR_UNITARIO, QUANTIDADE, VALOR_TOTAL, LIVRE, ID, ROUND(LIVRE, 2) R, TRUNC(VALOR_UNITARIO, 4) T, "
        "CAST(LIVRE AS NUMBER(15,7)) C, CAST(LIVRE AS NUMBER(10)) I, VALOR_TOTAL * 2 M, ROUND(LIVRE) Z "
        "FROM ZELVA.ITEM_T WHERE ID = 1"));
    // A scale of -1 means none is known, and a precision of 0 the same. ROUND and TRUNC with a
    // number of places give a scale but no precision; CAST gives both. Arithmetic drops the
    // column's scale, so VALOR_TOTAL * 2 reads 200000 and not 200000.00, and ROUND without places
    // reports -1, not 0.
    const struct {
        const char* field;
        int scale;
        int precision;
        const char* text;
    } cases[] = {
        {"VALOR_UNITARIO", 7, 15, "12.3456789"},
        {"QUANTIDADE", 4, 15, "3.5000"},
        {"VALOR_TOTAL", 2, 15, "100000.00"},
        {"LIVRE", -1, 0, "0.125"},
        {"ID", 0, 9, "1"},
        {"R", 2, 0, "0.13"},
        {"T", 4, 0, "12.3456"},
        {"C", 7, 15, "0.1250000"},
        {"I", 0, 10, "0"},
        {"M", -1, 0, "200000"},
        {"Z", -1, 0, "0"},
    };
    for (const auto& c : cases) {
        const TField& field = q.FieldByName(QString::fromLatin1(c.field));
        EXPECT_EQ(field.Scale(), c.scale) << c.field;
        EXPECT_EQ(field.Precision(), c.precision) << c.field;
        EXPECT_EQ(field.AsString(), QString::fromLatin1(c.text)) << c.field;
        // The decimal carries the same places as the text, trailing zeros included: 3.5 in a
        // column of 4 places is 3.5000 both ways.
        EXPECT_EQ(field.AsDecimal().toString(), QString::fromLatin1(c.text)) << c.field;
    }
}

TEST(FieldDecimal, AsDecimalReadsTheColumnsPlaces)
{
    Fixture f;
    TQuery& q = f.open(QStringLiteral("SELECT VALOR_UNITARIO, QUANTIDADE, VALOR_TOTAL FROM ZELVA.ITEM_T ORDER BY ID"));
    // 123456789 units at 7 places is 12.3456789, so the value is compared without passing through
    // floating point.
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal(), Decimal::fromUnits(123456789, 7));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal().scale(), 7);
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsString(), QStringLiteral("0.0100000"));
    // The second row was inserted without a VALOR_TOTAL. As a decimal a null is zero with the
    // column's two places; as text it is empty, so only the text tells null from zero.
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal().toString(), QStringLiteral("0.00")) << "null";
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsString(), QString()) << "null";

    // big is the same query as q, now on another statement. The value prints well as text, but its
    // 21 digits exceed the 18 a decimal takes before the comma, so AsDecimal refuses it under the
    // display label.
    TQuery& big = f.open(QStringLiteral("SELECT 1e20 * 1 D FROM DUAL"));
    big.SetDisplayLabel(QStringLiteral("D"), QStringLiteral("Fator"));
    EXPECT_EQ(errorOf([&] { (void)big.Fields(0).AsDecimal(); }),
              QStringLiteral("Valor grande demais para Fator: cabem 18 dígitos antes da vírgula."));
}

// A unit value of 7 places times a quantity of 4 into an amount of 2,
// through the dataset and through the statement: the same cents.
TEST(FieldDecimal, AUnitValueTimesAQuantityIntoAnAmount)
{
    Fixture f;
    TUpdateSQL upd;
    // OLD_ID binds the key as it was before the edit, so the update finds its row even if ID
    // itself were changed.
    upd.ModifySQL.Add(QStringLiteral("UPDATE ZELVA.ITEM_T SET VALOR_TOTAL = :VALOR_TOTAL WHERE ID = :OLD_ID"));
    f.q.UpdateObject = &upd;
    f.q.CachedUpdates = true;
    TQuery& q =
        f.open(QStringLiteral("SELECT ID, VALOR_UNITARIO, QUANTIDADE, VALOR_TOTAL FROM ZELVA.ITEM_T ORDER BY ID"));
    const struct {
        int id;
        const char* total;
    } cases[] = {
        {1, "43.21"},  // 43.20987615
        {2, "0.01"},   // 0.005, half away from zero
    };
    for (const auto& c : cases) {
        // An assertion that stops the test: had Locate failed, Edit would change whatever row was
        // current.
        ASSERT_TRUE(q.Locate(QStringLiteral("ID"), {c.id}));
        q.Edit();
        const Decimal unitario = q.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal();
        const Decimal quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
        // 7 places times 4 need 11, so the product is exact and the only rounding is the column's.
        // Rounding earlier could round twice: 0.0049 taken to 3 places is 0.005, and then 0.01
        // instead of 0.00.
        q.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsDecimal(unitario.times(quantidade, 11));
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsString(), QString::fromLatin1(c.total)) << c.id;
        q.Post();
    }
    // Posted rows wait in the cache until ApplyUpdates sends them through ModifySQL; CommitUpdates
    // then clears the pending changes.
    q.ApplyUpdates();
    q.CommitUpdates();
    for (const auto& c : cases) {
        const QString where = QStringLiteral(" FROM ZELVA.ITEM_T WHERE ID = ") + QString::number(c.id);
        // The dataset's result is read before the statement below overwrites the same column; the
        // other way round, only the statement would be tested.
        EXPECT_EQ(f.db.value(QStringLiteral("SELECT TO_CHAR(VALOR_TOTAL, 'FM990.00')") + where),
                  QString::fromLatin1(c.total));
        auto update = f.db.connection().prepare(
            QStringLiteral("UPDATE ZELVA.ITEM_T SET VALOR_TOTAL = VALOR_UNITARIO * QUANTIDADE WHERE ID = ")
            + QString::number(c.id));
        update->execute();
        EXPECT_EQ(f.db.value(QStringLiteral("SELECT TO_CHAR(VALOR_TOTAL, 'FM990.00')") + where),
                  QString::fromLatin1(c.total))
            << "through the statement";
    }
    // and bound as parameters
    TQuery update(f.database);
    // Row 1 holds 43.21 by now, so reading 0.01 afterwards proves that this update wrote it:
    // 0.0100000 * 0.5000 = 0.005, rounded away from zero.
    update.SQL.Add(QStringLiteral("UPDATE ZELVA.ITEM_T SET VALOR_TOTAL = :U * :Q WHERE ID = 1"));
    update.ParamByName(QStringLiteral("U")).SetAsDecimal(Decimal::fromString(u"0.0100000"));
    update.ParamByName(QStringLiteral("Q")).SetAsDecimal(Decimal::fromString(u"0.5000"));
    update.ExecSQL();
    EXPECT_EQ(f.db.value(QStringLiteral("SELECT TO_CHAR(VALOR_TOTAL, 'FM990.00') FROM ZELVA.ITEM_T WHERE ID = 1")),
              QStringLiteral("0.01"));
}

// Past the column's digits the value never reaches the row, and the
// refusal names the field as the user knows it.
TEST(FieldDecimal, SetAsDecimalRefusesWhatTheColumnCannotKeep)
{
    Fixture f;
    f.q.CachedUpdates = true;
    TQuery& q = f.open(QStringLiteral("SELECT ID, VALOR_UNITARIO, VALOR_TOTAL, LIVRE FROM ZELVA.ITEM_T WHERE ID = 1"));
    q.SetDisplayLabel(QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Valor Unitário"));
    q.Edit();
    TField& unitario = q.FieldByName(QStringLiteral("VALOR_UNITARIO"));
    // NUMBER(15,7) leaves 15 - 7 = 8 digits before the comma, and 123456789.5 has nine.
    EXPECT_EQ(errorOf([&] { unitario.SetAsDecimal(Decimal::fromString(u"123456789.5")); }),
              QStringLiteral("Valor grande demais para Valor Unitário: cabem 8 dígitos antes da vírgula."));
    EXPECT_EQ(unitario.AsString(), QStringLiteral("12.3456789")) << "the row keeps what it had";
    EXPECT_TRUE(errorOf([&] {
                    // Eight digits before the comma look as if they fit, but rounding to 7 places
                    // carries over to 100000000.0000000, which has nine. Ending in 4 instead of 5,
                    // the value below rounds down to 99999999.9999999 and is taken.
                    unitario.SetAsDecimal(Decimal::fromString(u"99999999.99999995"));
                }).startsWith(QLatin1String("Valor grande demais")))
        << "rounded to the column's places first";
    EXPECT_EQ(errorOf([&] { unitario.SetAsDecimal(Decimal::fromString(u"99999999.99999994")); }), test::kNoError);
    unitario.SetAsDecimal(Decimal::fromString(u"1.23456785"));
    EXPECT_EQ(unitario.AsString(), QStringLiteral("1.2345679"))
        << "rounded to the column's places, half away from zero";
    q.FieldByName(QStringLiteral("LIVRE")).SetAsDecimal(Decimal::fromString(u"0.123456789"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("LIVRE")).AsString(), QStringLiteral("0.123456789"))
        << "no scale: every place";
    // Scale 0 rounds the tie away from zero, 2.5 to 3, unlike SetAsCurrency, which rounds a tie to
    // even in an integer column.
    q.FieldByName(QStringLiteral("ID")).SetAsDecimal(Decimal::fromString(u"2.5"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID")).AsString(), QStringLiteral("3"));
    q.Cancel();
}

// What a grid shows of a 7-place unit value: its own places, grouped, with
// a tie of the last place rounded away from zero on the decimal digits.
TEST(FieldDecimal, DisplayTextOfSevenPlaces)
{
    Fixture f;
    TQuery& q = f.open(QStringLiteral("SELECT VALOR_UNITARIO, 1234.56789015 * 1 X FROM ZELVA.ITEM_T WHERE ID = 1"));
    // With no display format set, the column's scale decides the places. The decimal mark is a
    // comma here, where AsString writes a point.
    EXPECT_EQ(q.Fields(0).DisplayText(), QStringLiteral("12,3456789"));
    EXPECT_EQ(q.Fields(0).Text(), QStringLiteral("12,3456789"));
    // X is computed and has no scale, so the format sets its places. The pattern is written with a
    // comma for grouping and a point for decimals, and the output swaps them. The eighth place, a
    // 5, lifts 1234.5678901 to 1234.5678902.
    q.SetDisplayFormat(QStringLiteral("X"), QStringLiteral("###,##0.0000000"));
    EXPECT_EQ(q.Fields(1).DisplayText(), QStringLiteral("1.234,5678902"));
}

}  // namespace
