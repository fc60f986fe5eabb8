/*
 * Checks TQuery and TDatabase against a test database: parameters, cursor, fields, Locate,
 * aliases, connecting, transactions and ownership. Most tests build a QueryFixture, whose script
 * fills the database and whose TDatabase adopts the host's session, then give a query its text,
 * set parameters, open it and read fields. Parsing tests use a TQuery with no database at all,
 * since parameter names come from the text alone. Errors are compared through errorOf, which turns
 * a thrown error into its message. Many tests are tables of cases run in a loop, with the case
 * printed on failure.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::TestDatabase;

using zelva::test::errorOf;

namespace {

// The rows are uneven on purpose of the tests below: row 1 has no OBS and a date at midnight, row
// 2 a date with a time, a lower-case name and an OBS that is not a number, row 3 no date, a value
// below 1 and an OBS of digits.
const char* const kTitulos =
    "CREATE TABLE ZELVA.TITULO (NR NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(15,3), VENC DATE, OBS VARCHAR2(40));\n"
    "INSERT INTO ZELVA.TITULO VALUES (1, 'Ana Souza', 100.5, TO_DATE('10/01/2024','DD/MM/YYYY'), NULL);\n"
    "INSERT INTO ZELVA.TITULO VALUES (2, 'bruno Lima', 20, TO_DATE('15/02/2024 13:45:10','DD/MM/YYYY HH24:MI:SS'), '12A4');\n"
    "INSERT INTO ZELVA.TITULO VALUES (3, 'Bruna Reis', 0.125, NULL, '77');\n";

// A database object on a test database, as DBSync leaves it: the host's session adopted.
struct QueryFixture {
    explicit QueryFixture(const char* script = kTitulos) : db(QString::fromUtf8(script))
    {
        database.SetHandle(&db.connection());
    }
    // Declared before database so that it is destroyed after it: the adopted connection belongs to
    // the test database and has to outlive the object using it.
    TestDatabase db;
    TDatabase database;
};

// Reopens a COUNT(*) N query and reads it.
int rowsCounted(TQuery& count)
{
    // An open query keeps the rows it has read; closing it first makes the statement run again and
    // see the present count.
    count.Close();
    count.Open();
    return count.FieldByName(QStringLiteral("N")).AsInteger();
}

// parameters

TEST(TQueryParams, NamesComeFromTheText)
{
    // A name is listed once, in its first spelling, when it recurs in another case, accented
    // letters included (Ação and AÇÃO). Colons inside quoted text, quoted identifiers and both
    // kinds of comment start no parameter, while a bare number such as :1 is a name like any
    // other.
    struct Case {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"SELECT * FROM T WHERE A = :A AND B = :b", {"A", "b"}},
        {"SELECT * FROM T WHERE A = :A OR A = :a", {"A"}},
        {"SELECT * FROM T WHERE A = :Ação OR A = :AÇÃO OR B = :b OR B = :B", {"Ação", "b"}},
        {"SELECT ':X' FROM T WHERE B = :B", {"B"}},
        {"SELECT \":X\" FROM T -- :Y\n WHERE B = :B /* :Z */", {"B"}},
        {"BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;", {"empresa"}},
        {"select ZELVA.pkg_erro.mensagem_erro(:1) mensagem from dual", {"1"}},
        {"SELECT 1 FROM DUAL", {}},
    };
    for (const Case& c : cases) {
        TQuery q;
        q.SQL.Add(QString::fromUtf8(c.sql));
        QStringList names;
        for (int i = 0; i < q.ParamCount(); ++i)
            names << q.Params(i).Name();
        EXPECT_EQ(names, c.names) << c.sql;
    }
}

TEST(TQueryParams, ByNameWithOrWithoutColonAnyCase)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT * FROM T WHERE NR_TITULO = :NR_TITULO"));
    // Compares addresses: both spellings must give the very same parameter object, not two with
    // equal values.
    EXPECT_EQ(&q.ParamByName(QStringLiteral(":nr_titulo")), &q.ParamByName(QStringLiteral("NR_TITULO")));
    EXPECT_EQ(q.FindParam(QStringLiteral("OUTRO")), nullptr);
    // The message shows the name without the colon it was asked with.
    const QString message = errorOf([&] { (void)q.ParamByName(QStringLiteral(":OUTRO")); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Parâmetro 'OUTRO' não encontrado"))) << message.toStdString();
}

TEST(TQueryParams, ATextChangeKeepsTheValuesOfNamesThatRemain)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT * FROM T WHERE A = :A AND B = :B"));
    q.ParamByName(QStringLiteral("A")).SetAsInteger(5);
    q.ParamByName(QStringLiteral("B")).SetAsString(QStringLiteral("x"));
    // The text is empty for a moment between Clear and Add, and the value of B has to survive
    // that. It is matched again although the new text spells it :b, while A is dropped and C
    // starts without a type.
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM T WHERE B = :b AND C = :C"));
    ASSERT_EQ(q.ParamCount(), 2);
    EXPECT_EQ(q.ParamByName(QStringLiteral("B")).Bound().value.toString(), QStringLiteral("x"));
    EXPECT_EQ(q.ParamByName(QStringLiteral("C")).DataType(), TFieldType::Unknown);
    EXPECT_EQ(q.FindParam(QStringLiteral("A")), nullptr);
}

TEST(TQueryParams, SetValueTakesTheVariantsType)
{
    // Integers and booleans are bound as 64-bit integers, true as 1. Dates become day numbers with
    // the time as a fraction: 6:00 is a quarter of a day, so 10/01/2024 06:00 is that day's number
    // plus 0.25.
    struct Case {
        QVariant value;
        TFieldType type;
        QVariant bound;
    } cases[] = {
        {QVariant(qint64(7)), TFieldType::Integer, QVariant(qint64(7))},
        {QVariant(7), TFieldType::Integer, QVariant(qint64(7))},
        {QVariant(1.25), TFieldType::Float, QVariant(1.25)},
        {QVariant(QStringLiteral("abc")), TFieldType::String, QVariant(QStringLiteral("abc"))},
        {QVariant(true), TFieldType::Integer, QVariant(qint64(1))},
        {QVariant(QDate(2024, 1, 10)), TFieldType::DateTime, QVariant(EncodeDate(2024, 1, 10))},
        {QVariant(QDateTime(QDate(2024, 1, 10), QTime(6, 0))), TFieldType::DateTime, QVariant(EncodeDate(2024, 1, 10) + 0.25)},
    };
    for (const Case& c : cases) {
        TQuery q;
        q.SQL.Add(QStringLiteral("SELECT :P FROM DUAL"));
        q.ParamByName(QStringLiteral("P")).SetValue(c.value);
        EXPECT_EQ(int(q.ParamByName(QStringLiteral("P")).DataType()), int(c.type)) << c.value.toString().toStdString();
        EXPECT_EQ(q.ParamByName(QStringLiteral("P")).Bound().value, c.bound) << c.value.toString().toStdString();
    }
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT :P FROM DUAL"));
    // An invalid variant counts as NULL, not as a parameter left without a value.
    q.ParamByName(QStringLiteral("P")).SetValue(QVariant());
    EXPECT_TRUE(q.ParamByName(QStringLiteral("P")).IsNull());
}

TEST(TQueryParams, ValuesAreBoundNeverPasted)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT NR FROM ZELVA.TITULO WHERE NOME = :NOME"));
    // Pasted into the text, this would read NOME = 'x' OR '1'='1' and return all three rows.
    // Bound, it is a single odd name that matches none.
    q.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x' OR '1'='1"));
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    q.Close();
    q.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Ana Souza"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NR")).AsInteger(), 1);
}

TEST(TQueryParams, NumberedParameter)
{
    QueryFixture f(
        "INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES ('ORA-00001', 'Registro já cadastrado.');\n");
    TQuery q(f.database);
    // The parameter is called 1 and is found by that name, as text, not by position.
    q.SQL.Add(QStringLiteral("select ZELVA.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    // A text beginning with a registered code gives the message stored for it; a text without a
    // known code comes back unchanged, and an empty one stays empty.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"ORA-00001: restrição exclusiva violada", "Registro já cadastrado."},
        {"Falha qualquer", "Falha qualquer"},
        {"", ""},
    };
    for (const Case& c : cases) {
        q.Close();
        q.ParamByName(QStringLiteral("1")).SetAsString(QString::fromUtf8(c.text));
        q.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("mensagem")).AsString(), QString::fromUtf8(c.message)) << c.text;
    }
}

TEST(TQueryParams, AParameterWithoutValueIsRefused)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT NR FROM ZELVA.TITULO WHERE NR = :NR"));
    // A parameter never set is an error, whereas one set to NULL is a value. The second Open
    // therefore runs, and finds nothing because NR = NULL is true for no row.
    const QString message = errorOf([&] { q.Open(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Nenhum valor para o parâmetro 'NR'"))) << message.toStdString();
    q.ParamByName(QStringLiteral("NR")).SetNull();
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST(TQueryParams, DatesGoAsDayNumbers)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT NR FROM ZELVA.TITULO WHERE VENC = :VENC"));
    // The date is bound as a day number and must still equal the DATE column. Row 1 matches
    // because its time is midnight.
    q.ParamByName(QStringLiteral("VENC")).SetValue(QDate(2024, 1, 10));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NR")).AsInteger(), 1);
}

// cursor

TEST(TQueryCursor, WalksTheRows)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT NR FROM ZELVA.TITULO ORDER BY NR"));
    q.Open();
    EXPECT_TRUE(q.Active());
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecordCount(), 3);
    QList<int> seen;
    for (q.First(); !q.Eof(); q.Next())
        seen << q.FieldByName(QStringLiteral("NR")).AsInteger();
    EXPECT_EQ(seen, (QList<int>{1, 2, 3}));
    EXPECT_EQ(q.RecNo(), 3) << "Next past the end stays on the last row";
    // Eof is a state beside the position: the cursor had stayed on row 3, so Prior goes to row 2
    // and not back to row 3.
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 2);
    q.Prior();
    // The first of these steps reaches row 1; the second runs against the start, which sets Bof
    // and leaves the position at 1.
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 1);
    // Last sets Eof at once, without a further Next, so a loop testing Eof after Last would not
    // run.
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsInteger(), 3);
    q.SetRecNo(2);
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);
    // A closed query reports Eof and RecNo 0, so a loop over it ends before touching a row.
    q.Close();
    EXPECT_FALSE(q.Active());
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 0);
}

TEST(TQueryCursor, NoRows)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT NR, VALOR FROM ZELVA.TITULO WHERE NR < 0"));
    q.Open();
    // With no rows both ends are true together and RecNo is 0. The fields still exist, because the
    // columns are known, and read as NULL or 0.
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_EQ(q.RecNo(), 0);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("NR")).IsNull());
    EXPECT_EQ(q.FieldByName(QStringLiteral("NR")).AsInteger(), 0);
}

TEST(TQueryCursor, OpenNeedsRowsExecSQLCountsThem)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("UPDATE ZELVA.TITULO SET OBS = :OBS WHERE NR >= :NR"));
    q.ParamByName(QStringLiteral("OBS")).SetAsString(QStringLiteral("pago"));
    q.ParamByName(QStringLiteral("NR")).SetAsInteger(2);
    EXPECT_TRUE(errorOf([&] { q.Open(); }).startsWith(QStringLiteral("O comando não retorna registros")));
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 2);
    // OBS keeps the value bound for the first run; changing NR alone is enough. NR >= 2 hits rows
    // 2 and 3, NR >= 3 just row 3.
    q.ParamByName(QStringLiteral("NR")).SetAsInteger(3);
    q.ExecSQL();  // the same statement again, with new values
    EXPECT_EQ(q.RowsAffected(), 1);
}

TEST(TQueryCursor, OneStatementRunAgainKeepsEachRowsValues)
{
    QueryFixture f("CREATE TABLE ZELVA.T (ID NUMBER(9), NOME VARCHAR2(20));\n");
    TQuery ins(f.database);
    ins.SQL.Add(QStringLiteral("INSERT INTO ZELVA.T (ID, NOME) VALUES (:ID, :NOME)"));
    // The lengths differ, 8, 1 and 13 characters, so a value left over or cut to the length of an
    // earlier run would show.
    const char* names[] = {"primeiro", "b", "terceiro nome"};
    for (int i = 0; i < 3; ++i) {
        ins.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
        ins.ParamByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(names[i]));
        ins.ExecSQL();
    }
    // Two queries of the same text open at once each keep their own rows.
    TQuery a(f.database);
    TQuery b(f.database);
    for (TQuery* q : {&a, &b}) {
        q->SQL.Add(QStringLiteral("SELECT NOME FROM ZELVA.T WHERE ID >= :ID ORDER BY ID"));
        // The text is identical and the bound value is not: a reads from ID 0 and gets three rows,
        // b from ID 2 and gets one.
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(q == &a ? 0 : 2);
    }
    // Both are opened before either is read. If they shared one running statement, opening b would
    // disturb the rows of a.
    a.Open();
    b.Open();
    ASSERT_EQ(a.RecordCount(), 3);
    for (int i = 0; i < 3; ++i) {
        a.SetRecNo(i + 1);
        EXPECT_EQ(a.Fields(0).AsString(), QString::fromLatin1(names[i]));
    }
    ASSERT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.Fields(0).AsString(), QStringLiteral("terceiro nome"));
}

// fields

TEST(TQueryFields, ByNameAnyCase)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT NR, NOME AS Nome_Cliente FROM ZELVA.TITULO WHERE NR = 1"));
    q.Open();
    EXPECT_EQ(q.FieldCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("nome_cliente")).AsString(), QStringLiteral("Ana Souza"));
    // An unquoted alias is upper case, as Oracle names it.
    EXPECT_EQ(q.FieldByName(QStringLiteral("Nome_Cliente")).FieldName(), QStringLiteral("NOME_CLIENTE"));
    // VALOR exists in the table but was not selected. FindField answers with null, FieldByName
    // with an error that also quotes the statement.
    EXPECT_EQ(q.FindField(QStringLiteral("VALOR")), nullptr);
    const QString message = errorOf([&] { (void)q.FieldByName(QStringLiteral("VALOR")); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Campo 'VALOR' não encontrado"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("SELECT NR, NOME"))) << "names the query";
}

// A name finds the first column of that name, in any case, on a look-up's
// few columns as on a list's many, and the columns' new places once the
// statement changes.
TEST(TQueryFields, ANameFindsTheFirstColumnOfIt)
{
    // The two lists give results of 3 and 11 columns, NOME and the renamed OBS included, so
    // finding by name is tried on a small and on a larger set.
    const struct {
        const char* name;
        const char* columns;
    } cases[] = {
        {"few columns", "NR"},
        {"many columns", "NR, NR N1, NR N2, NR N3, NR N4, NR N5, NR N6, NR N7, NR N8"},
    };
    QueryFixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TQuery q(f.database);
        q.SQL.SetText(
            QStringLiteral("SELECT %1, NOME, OBS NOME FROM ZELVA.TITULO WHERE NR = 2").arg(QLatin1String(c.columns)));
        q.Open();
        for (const char* asked : {"NOME", "nome", "Nome"})
            EXPECT_EQ(q.FieldByName(QString::fromLatin1(asked)).AsString(), QStringLiteral("bruno Lima")) << asked;
        // The column goes by its alias NOME; its name in the table finds nothing.
        EXPECT_EQ(q.FindField(QStringLiteral("OBS")), nullptr);
        // Reopen runs the given function to change the statement and then opens again. Now OBS
        // comes first under the name NOME, so the answer must switch from bruno Lima to 12A4; a
        // remembered position from the old statement would give a wrong column.
        q.Reopen([&] {
            q.SQL.SetText(QStringLiteral("SELECT OBS NOME, %1, NOME FROM ZELVA.TITULO WHERE NR = 2")
                              .arg(QLatin1String(c.columns)));
        });
        EXPECT_EQ(q.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("12A4"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("NR")).AsInteger(), 2);
    }
}

// Blanks around a name are not part of it.
TEST(TQueryFields, ByNameWithBlanksAround)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT NR, NOME FROM ZELVA.TITULO WHERE NR = 1"));
    q.Open();
    for (const char* name : {" nr ", "NR\t", "nr"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(q.FindField(QString::fromLatin1(name)), &q.Fields(0));
    }
    // A name of blanks alone is empty once trimmed and matches no column.
    EXPECT_EQ(q.FindField(QStringLiteral(" ")), nullptr);
}

// Controls keep the field they found while the version stays: a reopen on
// the same columns keeps the fields, one on other columns makes new ones.
TEST(TQueryFields, AReopenKeepsTheFieldsOnlyWhenTheColumnsStay)
{
    // What counts is the columns of the result, not the text: an added ORDER BY keeps the fields,
    // while a renamed, added or missing column replaces them.
    const struct {
        const char* name;
        const char* sql;
        bool kept;
    } cases[] = {
        {"same statement", "SELECT NR, NOME FROM ZELVA.TITULO WHERE NR = :NR", true},
        {"other text, same columns", "SELECT NR, NOME FROM ZELVA.TITULO WHERE NR = :NR ORDER BY NOME", true},
        {"a column renamed", "SELECT NR, OBS NOME2 FROM ZELVA.TITULO WHERE NR = :NR", false},
        {"a column more", "SELECT NR, NOME, OBS FROM ZELVA.TITULO WHERE NR = :NR", false},
        {"a column less", "SELECT NR FROM ZELVA.TITULO WHERE NR = :NR", false},
    };
    QueryFixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TQuery q(f.database);
        q.SQL.SetText(QStringLiteral("SELECT NR, NOME FROM ZELVA.TITULO WHERE NR = :NR"));
        q.ParamByName(QStringLiteral("NR")).SetAsInteger(1);
        q.Open();
        const quint64 before = q.FieldsVersion();
        TField* nr = q.FindField(QStringLiteral("NR"));
        q.Reopen([&] {
            q.SQL.SetText(QString::fromLatin1(c.sql));
            q.ParamByName(QStringLiteral("NR")).SetAsInteger(2);
        });
        EXPECT_EQ(q.FieldsVersion() == before, c.kept);
        // The old pointer is used just in the kept cases; where the columns changed, the field it
        // pointed to has been replaced.
        if (c.kept) {
            EXPECT_EQ(q.FindField(QStringLiteral("NR")), nr);
            EXPECT_EQ(nr->AsInteger(), 2);
        }
        // Closing and opening by hand must come to the same verdict as Reopen, still measured
        // against the version of the first opening.
        q.Close();
        q.Open();
        EXPECT_EQ(q.FieldsVersion() == before, c.kept) << "closed and opened apart";
    }
}

TEST(TQueryFields, Getters)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT NR, NOME, VALOR, VENC, OBS FROM ZELVA.TITULO ORDER BY NR"));
    q.Open();
    // VALOR shows three decimals, as its column declares, and 100.5 read as an integer gives 100.
    // Dates read as day numbers: 10/01/2024 is 45301, and 13:45:10 adds 49510 / 86400, about
    // 0.573. A date at midnight is written without its time, and NULL reads as empty text or 0.
    struct Case {
        int recNo;
        const char* field;
        const char* asString;
        int asInteger;  // -1: not asked
        double asFloat;
    } cases[] = {
        {1, "NR", "1", 1, 1.0},
        {1, "VALOR", "100.500", 100, 100.5},
        {1, "VENC", "10/01/2024", 45301, 45301.0},
        {1, "OBS", "", 0, 0.0},
        {2, "VALOR", "20.000", 20, 20.0},
        {2, "VENC", "15/02/2024 13:45:10", -1, 45337.573032407404},
        {3, "VALOR", "0.125", 0, 0.125},
        {3, "VENC", "", 0, 0.0},
        {3, "OBS", "77", 77, 77.0},
    };
    for (const Case& c : cases) {
        q.SetRecNo(c.recNo);
        const TField& field = q.FieldByName(QString::fromLatin1(c.field));
        EXPECT_EQ(field.AsString(), QString::fromUtf8(c.asString)) << c.recNo << " " << c.field;
        if (c.asInteger >= 0) {
            EXPECT_EQ(field.AsInteger(), c.asInteger) << c.recNo << " " << c.field;
        }
        // Times are binary fractions of a day and seldom exact, hence the small tolerance.
        EXPECT_NEAR(field.AsFloat(), c.asFloat, 1e-9) << c.recNo << " " << c.field;
    }
    q.SetRecNo(1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("VENC")).DataType(), TFieldType::DateTime);
    EXPECT_EQ(q.FieldByName(QStringLiteral("VENC")).AsDateTime(), EncodeDate(2024, 1, 10));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("OBS")).IsNull());
    EXPECT_FALSE(q.FieldByName(QStringLiteral("OBS")).Value().isValid());
}

TEST(TQueryFields, TextThatIsNotANumber)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT OBS FROM ZELVA.TITULO WHERE NR = 2"));
    q.Open();
    // Text that is no number raises an error instead of reading as 0 or as the leading 12. The
    // message has to carry both the value and the field, so that the user can tell which input is
    // meant.
    try {
        (void)q.FieldByName(QStringLiteral("OBS")).AsInteger();
        FAIL() << "12A4 read as an integer";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("'12A4'"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("(campo Obs)"))) << e.what();
    }
    EXPECT_THROW((void)q.FieldByName(QStringLiteral("OBS")).AsFloat(), EConvertError);
}

TEST(TQueryFields, DatesAndTypesOfExpressions)
{
    QueryFixture f;
    f.db.state().clock = [] { return EncodeDate(2024, 5, 1) + EncodeTime(8, 30, 0); };
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) N, MAX(NOME) M FROM ZELVA.TITULO"));
    q.Open();
    // An expression has no declared column type, yet COUNT(*) must come out as Integer. MAX gives
    // bruno Lima because lower-case letters sort after upper-case ones here.
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).DataType(), TFieldType::Integer);
    EXPECT_EQ(q.FieldByName(QStringLiteral("M")).AsString(), QStringLiteral("bruno Lima"));
}

// Locate

TEST(TQueryLocate, FindsTheFirstMatch)
{
    QueryFixture f;
    TQuery q(f.database);
    q.SQL.Add(QStringLiteral("SELECT NR, NOME, VALOR, VENC FROM ZELVA.TITULO ORDER BY NR"));
    q.Open();
    // With several fields all values must match, so 2 with Ana Souza finds nothing. The text 3
    // matches the number 3, and a null value finds the row without a date. Brun as a partial key
    // stops at Bruna Reis in row 3; ignoring case, brun already matches bruno Lima in row 2.
    struct Case {
        const char* fields;
        QVariantList values;
        int options;
        int recNo;  // 0: not found
    } cases[] = {
        {"NOME", {"Bruna Reis"}, 0, 3},
        {"NOME", {"bruna reis"}, 0, 0},
        {"NOME", {"bruna reis"}, int(LocateOption::CaseInsensitive), 3},
        {"NOME", {"Brun"}, int(LocateOption::PartialKey), 3},
        {"NOME", {"brun"}, int(LocateOption::PartialKey) | int(LocateOption::CaseInsensitive), 2},
        {"NR", {2}, 0, 2},
        {"NR", {"3"}, 0, 3},
        {"VALOR", {0.125}, 0, 3},
        {"NR;NOME", {1, "Ana Souza"}, 0, 1},
        {"NR;NOME", {2, "Ana Souza"}, 0, 0},
        {"VENC", {QDate(2024, 1, 10)}, 0, 1},
        {"VENC", {QVariant()}, 0, 3},
    };
    for (const Case& c : cases) {
        // Every case starts on row 1, so a failed search can be checked for leaving the cursor
        // where it was.
        q.SetRecNo(1);
        const bool found = q.Locate(QString::fromLatin1(c.fields), c.values, c.options);
        EXPECT_EQ(found, c.recNo != 0) << c.fields << " " << c.values.first().toString().toStdString();
        EXPECT_EQ(q.RecNo(), c.recNo ? c.recNo : 1) << c.fields << " " << c.values.first().toString().toStdString();
    }
    EXPECT_FALSE(errorOf([&] { q.Locate(QStringLiteral("NAO_HA"), {1}); }).isEmpty());
}

// the database object

TEST(TDatabaseAlias, QueriesResolveTheAliasWhenTheyRun)
{
    TestDatabase db(QString::fromUtf8(kTitulos));
    TQuery q;  // "Data_Base"
    q.SQL.Add(QStringLiteral("SELECT NR FROM ZELVA.TITULO"));
    // The alias is looked up by Open, not by the constructor, so a query may be created before its
    // database. The same object goes through three states here: no such database, a database
    // without a connection, and open.
    EXPECT_EQ(errorOf([&] { q.Open(); }), QStringLiteral("Banco de dados 'Data_Base' não encontrado"));
    {
        // Aliases match in any case. The missing database is reported in the query's spelling,
        // Data_Base, and the unconnected one in its own, data_base.
        TDatabase database(QStringLiteral("data_base"));
        EXPECT_EQ(TDatabase::FindDatabase(QStringLiteral("DATA_BASE")), &database);
        EXPECT_EQ(errorOf([&] { q.Open(); }), QStringLiteral("Banco de dados 'data_base' não está conectado"));
        database.SetHandle(&db.connection());
        q.Open();
        EXPECT_EQ(q.RecordCount(), 3);
        database.Close();
        EXPECT_FALSE(q.Active()) << "closing the database closes its datasets";
        EXPECT_EQ(database.Handle(), nullptr);
    }
    // The destructor takes the alias out of the register, so a look-up afterwards gives null and
    // the query reports an unknown database again.
    EXPECT_EQ(TDatabase::FindDatabase(QStringLiteral("Data_Base")), nullptr);
    EXPECT_EQ(errorOf([&] { q.Open(); }), QStringLiteral("Banco de dados 'Data_Base' não encontrado"));
}

TEST(TDatabaseKeptQuery, OnePreparedQueryPerTextReadAnewOnEachOpen)
{
    QueryFixture t;
    const QString nome = QStringLiteral("SELECT NOME FROM ZELVA.TITULO WHERE NR = 1");
    // The text is the key: asking again with the same text returns the same object, another text a
    // different one. Callers therefore share the query, and whatever one of them leaves open or
    // set is met by the next.
    TQuery& kept = t.database.KeptQuery(nome);
    EXPECT_EQ(&t.database.KeptQuery(nome), &kept);
    EXPECT_NE(&t.database.KeptQuery(QStringLiteral("SELECT VALOR FROM ZELVA.TITULO WHERE NR = 1")), &kept);
    EXPECT_EQ(&kept.Database(), &t.database);
    EXPECT_EQ(kept.SQL.Text(), nome + QStringLiteral("\r\n"));

    kept.Open();
    EXPECT_EQ(kept.Fields(0).AsString(), QStringLiteral("Ana Souza"));
    kept.Close();
    // The change goes through the connection, past the kept query, which must show it on the next
    // Open because rows are not carried over from one opening to the other.
    t.db.connection().runScript(QStringLiteral("UPDATE ZELVA.TITULO SET NOME = 'Ana Reis' WHERE NR = 1;"));
    kept.Open();
    EXPECT_EQ(kept.Fields(0).AsString(), QStringLiteral("Ana Reis"));
}

TEST(TDatabaseConnect, AdoptingRunsNoAfterConnectOpenDoes)
{
    TestDatabase db;
    TDatabase database;
    int runs = 0;
    // The hook receives the database that has just connected and can already run statements on it.
    // It sets company 2 so that its effect can be read back below.
    database.AfterConnect = [&runs](TDatabase& d) {
        ++runs;
        TQuery q(d);
        q.SQL.Add(QStringLiteral("BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;"));
        q.ParamByName(QStringLiteral("empresa")).SetAsFloat(2);
        q.ExecSQL();
    };
    database.SetHandle(&db.connection());
    EXPECT_TRUE(database.Connected());
    EXPECT_EQ(runs, 0);
    // Null detaches the adopted session. The object can then open one of its own from Params.
    database.SetHandle(nullptr);
    EXPECT_FALSE(database.Connected());

    database.Params.SetValue(QStringLiteral("SERVER NAME"), db.file());
    database.Params.SetValue(QStringLiteral("USER NAME"), QStringLiteral("zelva"));
    // A refused logon must leave the object unconnected and must not run the hook; the count of 1
    // after the good logon covers both attempts.
    database.Params.SetValue(QStringLiteral("PASSWORD"), QStringLiteral("errada"));
    EXPECT_EQ(errorOf([&] { database.Open(); }), QStringLiteral("ORA-01017: nome de usuário/senha inválido; logon negado"));
    EXPECT_FALSE(database.Connected());
    database.Params.SetValue(QStringLiteral("PASSWORD"), QString::fromLatin1(TestDatabase::kOwnerPassword));
    database.Open();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(database.Session().userName(), QStringLiteral("ZELVA"));
    // The query names no database and still reaches this one, as both use the default alias.
    TQuery q;
    q.SQL.Add(QStringLiteral("select ZELVA.PKG_ZELVA.Get_Empresa EMPRESA from dual"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger(), 2);
    EXPECT_EQ(db.state().company, 1) << "the own session is not the host's";
}

TEST(TDatabaseTransactions, ScopesCommitOrRollBack)
{
    QueryFixture f;
    TQuery del(f.database);
    del.SQL.Add(QStringLiteral("DELETE FROM ZELVA.TITULO WHERE NR = :NR"));
    TQuery count(f.database);
    count.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM ZELVA.TITULO"));
    auto rows = [&count] { return rowsCounted(count); };
    {
        // Leaving the block without Commit rolls back. Inside it the same session counts 2 rows
        // after its own deletion; afterwards all 3 are there again.
        TTransaction tx(f.database);
        EXPECT_TRUE(f.database.InTransaction());
        EXPECT_FALSE(errorOf([&] { f.database.StartTransaction(); }).isEmpty()) << "starting twice";
        del.ParamByName(QStringLiteral("NR")).SetAsInteger(1);
        del.ExecSQL();
        EXPECT_EQ(rows(), 2);
    }
    EXPECT_FALSE(f.database.InTransaction());
    EXPECT_EQ(rows(), 3);
    {
        TTransaction tx(f.database);
        // The statement still holds NR = 1 from the first block, so the same row is deleted again,
        // this time for good.
        del.ExecSQL();
        tx.Commit();
    }
    EXPECT_EQ(rows(), 2);
}

// A read transaction seeing one state while another session deletes a
// row, and joining the caller's transaction instead of ending it.
TEST(TDatabaseTransactions, ReadScopeSeesOneStateOrJoinsTheCallers)
{
    QueryFixture f;
    // A second session on the same data, needed because a session sees its own changes at once and
    // could not show a fixed state.
    auto other = f.db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
    TQuery count(f.database);
    count.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM ZELVA.TITULO"));
    auto rows = [&count] { return rowsCounted(count); };
    {
        TReadTransaction reads(f.database);
        EXPECT_TRUE(f.database.InTransaction());
        EXPECT_EQ(rows(), 3);
        auto del = other->prepare(QStringLiteral("DELETE FROM ZELVA.TITULO WHERE NR = 1"));
        EXPECT_EQ(errorOf([&] { del->execute(); }), test::kNoError) << "the other session waits for no lock";
        EXPECT_EQ(rows(), 3) << "the reads see the state they began with";
    }
    EXPECT_FALSE(f.database.InTransaction());
    // The deletion was complete long before, but becomes visible here once the read scope has
    // ended.
    EXPECT_EQ(rows(), 2);

    TTransaction tx(f.database);
    {
        // A transaction is already open, so this scope joins it, and its end must leave that
        // transaction to tx.
        TReadTransaction reads(f.database);
        EXPECT_EQ(rows(), 2);
    }
    EXPECT_TRUE(f.database.InTransaction()) << "the caller's transaction stays open";
}

TEST(TQueryOwner, QueriesOfAForm)
{
    QObject form;
    QObject other;
    TQuery a;
    TQuery b;
    TQuery c;
    a.Owner = &form;
    c.Owner = &form;
    b.Owner = &other;
    const std::vector<TQuery*> owned = TQuery::OwnedBy(&form);
    EXPECT_EQ(owned, (std::vector<TQuery*>{&a, &c}));
    {
        // A query that is destroyed leaves its owner's list, so the list after the block equals
        // the one taken before and holds no dead pointer.
        TQuery d;
        d.Owner = &form;
        EXPECT_EQ(TQuery::OwnedBy(&form).size(), 3u);
    }
    EXPECT_EQ(TQuery::OwnedBy(&form), owned);
}

}  // namespace
