/*
 * Pins how column values become text and how text becomes values again. The fixture fills one
 * small table and sets up a query on it without opening it, so a test can give masks before the
 * first open. Reading tests compare three forms of a value: what a grid shows, what an edit holds,
 * and what code reads with no locale. Writing tests run each case between Edit and Cancel, so a
 * case starts from the stored row and not from what the last one left. Expected texts use a comma
 * for decimals and a point for thousands.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/ConstraintWording.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::TestDatabase;

namespace {

// Row 1 holds ordinary values, row 2 a negative below one, a date with a time and a null name, and
// row 3 only nulls beside ORDEM. TAXA is declared without a scale, unlike VALOR (2) and PRECO (4),
// so the two ways of choosing decimals can be compared.
const char* const kValoresTexto =
    "CREATE TABLE ZELVA.VALOR_T (ORDEM NUMBER(1), CODIGO NUMBER(9), VALOR NUMBER(15,2), TAXA NUMBER, PRECO "
    "NUMBER(12,4),"
    " DT DATE, NOME VARCHAR2(20));\n"
    "INSERT INTO ZELVA.VALOR_T VALUES (1, 341, 24018.95, 0.125, 1234.5, TO_DATE('10/01/2024','DD/MM/YYYY'), 'Ação');\n"
    "INSERT INTO ZELVA.VALOR_T VALUES (2, 2024, -0.5, 24018.95, 20, TO_DATE('15/02/2024 13:45:10','DD/MM/YYYY "
    "HH24:MI:SS'), "
    "NULL);\n"
    "INSERT INTO ZELVA.VALOR_T VALUES (3, NULL, NULL, NULL, NULL, NULL, NULL);\n";

// Member order matters: db is built first and destroyed last, so the connection outlives the
// database object and the query that use it.
struct FieldTextFixture {
    FieldTextFixture() : db(QString::fromUtf8(kValoresTexto))
    {
        database.SetHandle(&db.connection());
        // ORDEM sorts the rows but is not selected, so record numbers equal ORDEM while CODIGO is
        // column 0 and VALOR column 1.
        Q_Valor.SQL.Add(QStringLiteral("SELECT CODIGO, VALOR, TAXA, PRECO, DT, NOME FROM ZELVA.VALOR_T ORDER BY ORDEM"));
        Q_Valor.CachedUpdates = true;
    }
    TestDatabase db;
    TDatabase database;
    TQuery Q_Valor{database};
};

TEST(FieldText, WhatGridsAndEditsShow)
{
    FieldTextFixture f;
    f.Q_Valor.Open();
    // A declared scale pads: -0.5 in VALOR shows as -0,50 and 20 in PRECO as 20,0000. TAXA has
    // none and shows the digits it holds, 0,125. A date at midnight drops its time. In these cases
    // the two forms differ only by the thousands point, which the edit's text leaves out.
    struct Case {
        int recNo;
        const char* field;
        const char* display;
        const char* text;
    } cases[] = {
        {1, "CODIGO", "341", "341"},
        {1, "VALOR", "24.018,95", "24018,95"},
        {1, "TAXA", "0,125", "0,125"},
        {1, "PRECO", "1.234,5000", "1234,5000"},
        {1, "DT", "10/01/2024", "10/01/2024"},
        {1, "NOME", "Ação", "Ação"},
        {2, "CODIGO", "2024", "2024"},
        {2, "VALOR", "-0,50", "-0,50"},
        {2, "TAXA", "24.018,95", "24018,95"},
        {2, "PRECO", "20,0000", "20,0000"},
        {2, "DT", "15/02/2024 13:45:10", "15/02/2024 13:45:10"},
        {2, "NOME", "", ""},
        {3, "CODIGO", "", ""},
        {3, "VALOR", "", ""},
        {3, "DT", "", ""},
    };
    for (const Case& c : cases) {
        f.Q_Valor.SetRecNo(c.recNo);
        const TField& field = f.Q_Valor.FieldByName(QString::fromLatin1(c.field));
        EXPECT_EQ(field.DisplayText(), QString::fromUtf8(c.display)) << c.recNo << " " << c.field;
        EXPECT_EQ(field.Text(), QString::fromUtf8(c.text)) << c.recNo << " " << c.field;
    }
    // Record numbers start at 1 but RowDisplayText counts rows from 0: with record 3 current, row
    // 1 is still the second record, whose VALOR is -0.5.
    f.Q_Valor.SetRecNo(3);
    EXPECT_EQ(f.Q_Valor.RowDisplayText(1, 1), QStringLiteral("-0,50")) << "a row read without moving";
    // Row 9 lies past the three rows and gives an empty text instead of an error.
    EXPECT_EQ(f.Q_Valor.RowDisplayText(9, 1), QString());
    f.Q_Valor.First();
    EXPECT_EQ(f.Q_Valor.FieldByName(QStringLiteral("VALOR")).AsString(), QStringLiteral("24018.95")) << "code reads no locale";
}

TEST(FieldText, DeclaredDecimals)
{
    FieldTextFixture f;
    f.Q_Valor.Open();
    // Scales in SELECT order. -1 stands for no declared scale, which covers the plain NUMBER of
    // TAXA as well as the date and the string.
    const int scales[] = {0, 2, -1, 4, -1, -1};
    for (int i = 0; i < f.Q_Valor.FieldCount(); ++i)
        EXPECT_EQ(f.Q_Valor.Fields(i).Scale(), scales[i]) << f.Q_Valor.Fields(i).FieldName().toStdString();
    TQuery count(f.database);
    // SUM skips the null: 24018.95 - 0.5 = 24018.45. COUNT(*) takes in the null row too, hence 3.
    count.SQL.Add(QStringLiteral("SELECT COUNT(*) N, SUM(VALOR) S FROM ZELVA.VALOR_T"));
    count.Open();
    EXPECT_EQ(count.Fields(0).Scale(), -1);
    EXPECT_EQ(count.Fields(0).DisplayText(), QStringLiteral("3")) << "a count is shown as a code is";
    EXPECT_EQ(count.Fields(1).DisplayText(), QStringLiteral("24.018,45"));
}

TEST(FieldText, DisplayFormatsAreKeptByName)
{
    FieldTextFixture f;
    // Masks are given before the first open, and "valor" in lower case must still find VALOR.
    f.Q_Valor.SetDisplayFormat(QStringLiteral("valor"), QStringLiteral("#,##0.0"));
    f.Q_Valor.SetDisplayFormat(QStringLiteral("DT"), QStringLiteral("mm/yyyy"));
    f.Q_Valor.SetDisplayFormat(QStringLiteral("CODIGO"), QStringLiteral("00000"));
    f.Q_Valor.Open();
    TField& valor = f.Q_Valor.FieldByName(QStringLiteral("VALOR"));
    EXPECT_EQ(valor.DisplayFormat(), QStringLiteral("#,##0.0"));
    EXPECT_EQ(valor.DisplayText(), QStringLiteral("24.019,0"));
    // A number mask rounds the edit's text as well: 24018.95 becomes 24019,0, only without the
    // thousands point. A date mask is left out of the edit's text, since 01/2024 has lost the day
    // and could not be read back as the same date.
    EXPECT_EQ(valor.Text(), QStringLiteral("24019,0"));
    EXPECT_EQ(f.Q_Valor.FieldByName(QStringLiteral("DT")).DisplayText(), QStringLiteral("01/2024"));
    EXPECT_EQ(f.Q_Valor.FieldByName(QStringLiteral("DT")).Text(), QStringLiteral("10/01/2024")) << "an edit reads back what it shows";
    EXPECT_EQ(f.Q_Valor.FieldByName(QStringLiteral("CODIGO")).DisplayText(), QStringLiteral("00341"));

    f.Q_Valor.Close();
    f.Q_Valor.Open();
    EXPECT_EQ(f.Q_Valor.FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("24.019,0")) << "reopened";
    // An empty mask removes the one set by name, and the column falls back to its two declared
    // decimals.
    f.Q_Valor.FieldByName(QStringLiteral("VALOR")).SetDisplayFormat(QString());
    EXPECT_EQ(f.Q_Valor.FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("24.018,95"));
}

// Masks go with their columns' names: one set while the query is closed
// shows at the next open, and a statement that moves the columns moves
// their masks with them.
TEST(FieldText, DisplayFormatsFollowTheColumnsAcrossReopens)
{
    FieldTextFixture f;
    TQuery& q = f.Q_Valor;
    // Looks the field up by name at each call, because a later statement reorders the columns and
    // a kept index would then read another one.
    const auto shown = [&q](const char* field) { return q.FieldByName(QString::fromLatin1(field)).DisplayText(); };
    q.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("#,##0.0"));
    q.Open();
    EXPECT_EQ(shown("VALOR"), QStringLiteral("24.019,0"));
    q.Close();
    q.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("#,##0.000"));
    q.Open();
    EXPECT_EQ(shown("VALOR"), QStringLiteral("24.018,950")) << "set while closed";
    q.Close();
    // VALOR moves from index 1 to 0 and CODIGO from 0 to 1. A mask held by position would now land
    // on CODIGO, so both columns are checked.
    q.SQL.SetText(QStringLiteral("SELECT VALOR, CODIGO FROM ZELVA.VALOR_T ORDER BY ORDEM"));
    q.Open();
    EXPECT_EQ(shown("VALOR"), QStringLiteral("24.018,950")) << "the mask moved with its column";
    EXPECT_EQ(shown("CODIGO"), QStringLiteral("341"));
    // The blanks around the name are ignored along with its case.
    q.SetDisplayFormat(QStringLiteral(" codigo "), QStringLiteral("00000"));
    EXPECT_EQ(shown("CODIGO"), QStringLiteral("00341")) << "set while open, by a name in another case";
    q.Close();
    q.Open();
    EXPECT_EQ(shown("CODIGO"), QStringLiteral("00341")) << "reopened";
    q.SetDisplayFormat(QStringLiteral("CODIGO"), QString());
    EXPECT_EQ(shown("CODIGO"), QStringLiteral("341")) << "taken away";
}

TEST(FieldText, WhatUsersType)
{
    // The point only groups thousands: 1.500 is 1500, while 1.5 and 24018.95 are refused rather
    // than guessed at. 1,005 must give 1.01, although the nearest double to 1.005 lies just below
    // it and would round to 1.00. Two-digit years split by century: 24 is 2024 and 99 is 1999.
    struct Case {
        const char* field;
        const char* typed;
        const char* asString;  // null: refused
    } cases[] = {
        {"VALOR", "24.018,95", "24018.95"},
        {"VALOR", "24018,95", "24018.95"},
        {"VALOR", "-0,5", "-0.50"},
        {"VALOR", " 7 ", "7.00"},
        {"VALOR", "1,005", "1.01"},
        {"VALOR", "", ""},
        {"VALOR", "1.5", nullptr},
        {"VALOR", "24018.95", nullptr},
        {"VALOR", "abc", nullptr},
        {"CODIGO", "1.500", "1500"},
        {"CODIGO", "-12", "-12"},
        {"CODIGO", "1,5", nullptr},
        {"DT", "10/01/2024", "10/01/2024"},
        {"DT", "5/3/24", "05/03/2024"},
        {"DT", "05/03/99", "05/03/1999"},
        {"DT", "15/02/2024 13:45", "15/02/2024 13:45:00"},
        {"DT", "", ""},
        {"DT", "31/02/2024", nullptr},
        {"DT", "2024-01-10", nullptr},
        {"NOME", "Ação", "Ação"},
        {"NOME", "", ""},
    };
    FieldTextFixture f;
    f.Q_Valor.Open();
    for (const Case& c : cases) {
        f.Q_Valor.Edit();
        TField& field = f.Q_Valor.FieldByName(QString::fromLatin1(c.field));
        const QString typed = QString::fromUtf8(c.typed);
        if (c.asString) {
            field.SetText(typed);
            EXPECT_EQ(field.AsString(), QString::fromUtf8(c.asString)) << c.field << " " << c.typed;
            // Empty input stores a null, for the string column as for numbers and dates.
            EXPECT_EQ(field.IsNull(), typed.isEmpty()) << c.field << " " << c.typed;
        } else {
            // The message is checked, not just the type: it must quote the typed text and name the
            // field in readable form. ADD_FAILURE records the failure without throwing, so the
            // handler does not run for it.
            try {
                field.SetText(typed);
                ADD_FAILURE() << c.field << " took " << c.typed;
            } catch (const EConvertError& e) {
                EXPECT_TRUE(e.Message().contains(QLatin1Char('\'') + typed + QLatin1Char('\''))) << e.what();
                EXPECT_TRUE(e.Message().contains(QStringLiteral("(campo ") + readableName(QString::fromLatin1(c.field)) + QLatin1Char(')')))
                    << e.what();
            }
        }
        f.Q_Valor.Cancel();
    }
    // The last Cancel has left edit state, so even a text the column could take is refused.
    EXPECT_THROW(f.Q_Valor.FieldByName(QStringLiteral("NOME")).SetText(QStringLiteral("x")), EDatabaseError)
        << "outside edit, as every setter";
}

// Code sets numbers as text (a file's digits): whole numbers are read on a
// path of their own, to the value the general reading gives.
TEST(FieldText, NumbersCodeSetsAsText)
{
    // Unlike typed text, 1.25 and 1,5 are both read as decimals here. 12345678901234567 is above
    // 2^53 and has no exact double, so the reading must round to the same neighbour as the
    // compiler's literal. The last case is an Arabic-Indic digit one, a digit to Unicode but
    // refused here.
    struct Case {
        const char* text;
        double value;  // NaN: refused
        bool null;
    } cases[] = {
        {"7", 7, false},
        {" 12 ", 12, false},
        {"\t341\r", 341, false},
        {"007", 7, false},
        {"-3", -3, false},
        {"-0", -0.0, false},
        {"123456789012345", 123456789012345.0, false},
        {"12345678901234567", 12345678901234567.0, false},
        {"1.25", 1.25, false},
        {"1,5", 1.5, false},
        {"+4", 4, false},
        {"1e3", 1000, false},
        {"", 0, true},
        {"   ", 0, true},
        {"-", std::nan(""), false},
        {"- 5", std::nan(""), false},
        {"12a", std::nan(""), false},
        {"\u0661", std::nan(""), false},
    };
    FieldTextFixture f;
    f.Q_Valor.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        f.Q_Valor.Edit();
        // TAXA has no declared scale, so the comparison does not hang on a column's decimals.
        TField& taxa = f.Q_Valor.FieldByName(QStringLiteral("TAXA"));
        // NaN compares unequal even to itself, so the mark for a refused text has to be tested
        // with isnan.
        if (std::isnan(c.value)) {
            EXPECT_THROW(taxa.SetAsString(QString::fromUtf8(c.text)), EConvertError);
        } else {
            taxa.SetAsString(QString::fromUtf8(c.text));
            EXPECT_EQ(taxa.IsNull(), c.null);
            if (!c.null) {
                EXPECT_EQ(taxa.AsFloat(), c.value);
                // -0.0 == 0.0 holds, so the comparison above cannot tell whether "-0" kept its
                // sign; signbit can.
                EXPECT_EQ(std::signbit(taxa.AsFloat()), std::signbit(c.value));
            }
        }
        f.Q_Valor.Cancel();
    }
}

}  // namespace
