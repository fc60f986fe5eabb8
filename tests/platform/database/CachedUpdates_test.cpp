/*
 * Checks how a query edits rows in its own cache and later writes them through an update object's
 * insert, modify and delete statements. The usual path is an edit and Post or Delete on the query,
 * then ApplyUpdates, which runs the statements, then CommitUpdates, which makes the written values
 * the new old ones. A test mostly compares two texts: the rows in the cache and the rows a second
 * query reads from the table. Later tests use the same cache without a table behind it, check
 * editing states and event order, and turn caching off so that each post writes directly.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"
#include "support/RecordingConnection.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::TestDatabase;

using zelva::test::errorOf;

namespace {

// The three rows differ in where they hold nulls: row 2 has no date and row 3 has no balance, so
// both cases pass through every read and write back. CD is the primary key, which the duplicate
// key tests depend on.
const char* const kBancos =
    "CREATE TABLE ZELVA.BANCO_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(10), SALDO NUMBER(15,2), DT DATE);\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (1, 'Ana', 10.5, TO_DATE('10/01/2024','DD/MM/YYYY'));\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (2, 'Bia', 20, NULL);\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (3, 'Caio', NULL, TO_DATE('05/03/2024','DD/MM/YYYY'));\n";

// The rows of kBancos as rowsOf prints them: 10.5 reads as 10.50 because SALDO has two decimals,
// and a null gives an empty cell, as in "3|Caio||05/03/2024". Change the two constants together,
// as many expected texts are built on these rows.
const char* const kAsFetched = "1|Ana|10.50|10/01/2024; 2|Bia|20.00|; 3|Caio||05/03/2024";

// Rows of a query from where it stands, "a|b|c; ..."; it ends past the last row.
QString rowsOf(TQuery& q)
{
    QStringList rows;
    // First moves the query's cursor and the loop leaves it past the last row, so a test that goes
    // on editing must position the query again, as go does.
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cells;
        for (int i = 0; i < q.FieldCount(); ++i)
            cells << q.Fields(i).AsString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QStringLiteral("; "));
}

// The screen's query over BANCO_T with its update object, as a detail form has it.
struct CachedUpdatesFixture {
    // Each fixture builds its own database from the script, so the edits of one case can't reach
    // the next. Q_Banco is open on return, with its cursor on row 1.
    CachedUpdatesFixture() : db(QString::fromUtf8(kBancos))
    {
        database.SetHandle(&db.connection());
        UPD_Banco.InsertSQL.Add(QStringLiteral("INSERT INTO ZELVA.BANCO_T (CD, NOME, SALDO, DT)"));
        UPD_Banco.InsertSQL.Add(QStringLiteral("VALUES (:CD, :NOME, :SALDO, :DT)"));
        UPD_Banco.ModifySQL.Add(QStringLiteral("UPDATE ZELVA.BANCO_T SET CD = :CD, NOME = :NOME, SALDO = :SALDO, DT = :DT"));
        // A parameter with the OLD_ prefix binds the field's value as last fetched or committed,
        // while the plain name binds the current one. That lets one UPDATE change the key itself:
        // with 2 changed to 20 it sets CD = 20 where CD = 2.
        UPD_Banco.ModifySQL.Add(QStringLiteral(" WHERE CD = :OLD_CD"));
        UPD_Banco.DeleteSQL.Add(QStringLiteral("DELETE FROM ZELVA.BANCO_T WHERE CD = :OLD_CD"));
        Q_Banco.SQL.Add(QStringLiteral("SELECT CD, NOME, SALDO, DT FROM ZELVA.BANCO_T ORDER BY CD"));
        Q_Banco.CachedUpdates = true;
        Q_Banco.UpdateObject = &UPD_Banco;
        Q_Banco.Open();
    }

    // Reads through a separate query without cached updates, so it shows what the table holds and
    // not what is pending in Q_Banco.
    QString table()
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT CD, NOME, SALDO, DT FROM ZELVA.BANCO_T ORDER BY CD"));
        q.Open();
        return rowsOf(q);
    }

    // Locate compares with the values in the cache, so after rekey(3, 30) the row is found as 30
    // and no longer as 3. ASSERT_TRUE requires a function returning void, which the helpers built
    // on this one are too.
    void go(int cd)
    {
        ASSERT_TRUE(Q_Banco.Locate(QStringLiteral("CD"), {cd})) << cd;
    }

    // Sets CD and NOME alone. SALDO and DT stay null unless an event handler fills them, hence
    // expected rows such as "4|Davi||".
    void append(int cd, const char* nome)
    {
        Q_Banco.Append();
        Q_Banco.FieldByName(QStringLiteral("CD")).SetAsInteger(cd);
        Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(nome));
        Q_Banco.Post();
    }

    void rename(int cd, const char* nome)
    {
        go(cd);
        Q_Banco.Edit();
        Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(nome));
        Q_Banco.Post();
    }

    // Changes the primary key in the cache, the edit that makes the current and the old value of
    // CD differ in the modify statement.
    void rekey(int cd, int newCd)
    {
        go(cd);
        Q_Banco.Edit();
        Q_Banco.FieldByName(QStringLiteral("CD")).SetAsInteger(newCd);
        Q_Banco.Post();
    }

    void remove(int cd)
    {
        go(cd);
        Q_Banco.Delete();
    }

    // The order of these members matters. Q_Banco is built from database and points to UPD_Banco,
    // and members are destroyed in reverse order, so the query goes first and the connection held
    // by db goes last.
    TestDatabase db;
    TDatabase database;
    TUpdateSQL UPD_Banco;
    TQuery Q_Banco{database};
};

// main path: the cache written through the update object

TEST(CachedUpdates, ApplyWritesEachChangeWithItsBinds)
{
    // Each case gives the edits and the table expected afterwards. The same text is compared with
    // the reopened query, so it must follow ORDER BY CD: the row changed from 2 to 20 is listed
    // last.
    struct Case {
        const char* name;
        std::function<void(CachedUpdatesFixture&)> edits;
        const char* written;  // the table after apply, and the query opened again
    } cases[] = {
        {"change a name", [](CachedUpdatesFixture& f) { f.rename(2, "Beatriz"); },
         "1|Ana|10.50|10/01/2024; 2|Beatriz|20.00|; 3|Caio||05/03/2024"},
        {"change the key: WHERE binds the old key", [](CachedUpdatesFixture& f) { f.rekey(2, 20); },
         "1|Ana|10.50|10/01/2024; 3|Caio||05/03/2024; 20|Bia|20.00|"},
        {"append", [](CachedUpdatesFixture& f) { f.append(4, "Davi"); },
         "1|Ana|10.50|10/01/2024; 2|Bia|20.00|; 3|Caio||05/03/2024; 4|Davi||"},
        {"delete", [](CachedUpdatesFixture& f) { f.remove(1); }, "2|Bia|20.00|; 3|Caio||05/03/2024"},
        {"delete then insert the same key: applied in that order",
         [](CachedUpdatesFixture& f) {
             // The new row takes the key of the deleted one, so the DELETE has to run before the
             // INSERT or the primary key would refuse it. SALDO and DT come out empty, which shows
             // a fresh row and not an update of the old one.
             f.remove(1);
             f.append(1, "Alice");
         },
         "1|Alice||; 2|Bia|20.00|; 3|Caio||05/03/2024"},
        {"insert then delete: nothing reaches the table",
         [](CachedUpdatesFixture& f) {
             f.append(4, "Davi");
             f.remove(4);
         },
         kAsFetched},
        {"change the key, then delete: deletes the row as fetched",
         [](CachedUpdatesFixture& f) {
             // The row is found as 30 in the cache, but the table still knows it as 3. The DELETE
             // must bind OLD_CD = 3, since 30 would match no row.
             f.rekey(3, 30);
             f.remove(30);
         },
         "1|Ana|10.50|10/01/2024; 2|Bia|20.00|"},
        {"insert then change: one insert with the last values",
         [](CachedUpdatesFixture& f) {
             f.append(4, "Davi");
             f.rename(4, "Dora");
         },
         "1|Ana|10.50|10/01/2024; 2|Bia|20.00|; 3|Caio||05/03/2024; 4|Dora||"},
        {"change twice: the WHERE still has the key as fetched",
         [](CachedUpdatesFixture& f) {
             // The old key stays 1 through both posts, as no CommitUpdates comes between them. One
             // UPDATE takes 1 directly to 11, and the table never holds 10.
             f.rekey(1, 10);
             f.rekey(10, 11);
         },
         "2|Bia|20.00|; 3|Caio||05/03/2024; 11|Ana|10.50|10/01/2024"},
        {"dates and nulls",
         [](CachedUpdatesFixture& f) {
             // Goes both ways between null and value on one row: DT from null to 31/12/2024 and
             // SALDO from 20 to null, so the binds must carry a null as well as a date.
             f.go(2);
             f.Q_Banco.Edit();
             f.Q_Banco.FieldByName(QStringLiteral("DT")).SetAsDateTime(EncodeDate(2024, 12, 31));
             f.Q_Banco.FieldByName(QStringLiteral("SALDO")).Clear();
             f.Q_Banco.Post();
         },
         "1|Ana|10.50|10/01/2024; 2|Bia||31/12/2024; 3|Caio||05/03/2024"},
    };
    for (const Case& c : cases) {
        CachedUpdatesFixture f;
        c.edits(f);
        // A row inserted and deleted again leaves nothing to write.
        EXPECT_EQ(f.Q_Banco.UpdatesPending(), QString::fromUtf8(c.written) != QString::fromUtf8(kAsFetched)) << c.name;
        EXPECT_EQ(f.table(), QString::fromUtf8(kAsFetched)) << c.name << ": nothing written before apply";
        // No transaction is open here, so ApplyUpdates starts one and commits it itself.
        // CommitUpdates, in spite of its name, works on the cache: it clears the pending changes
        // after the table has been written.
        f.Q_Banco.ApplyUpdates();
        EXPECT_FALSE(f.database.InTransaction()) << c.name << ": the transaction it started is committed";
        f.Q_Banco.CommitUpdates();
        EXPECT_FALSE(f.Q_Banco.UpdatesPending()) << c.name;
        EXPECT_EQ(f.table(), QString::fromUtf8(c.written)) << c.name;
        // Reopening replaces the cached rows with those of the table, so the last comparison can't
        // pass on leftovers of the edits.
        f.Q_Banco.Close();
        f.Q_Banco.Open();
        EXPECT_EQ(rowsOf(f.Q_Banco), QString::fromUtf8(c.written)) << c.name;
    }
}

TEST(CachedUpdates, RowsKeepTheirPlacesInTheCache)
{
    CachedUpdatesFixture f;
    f.go(2);
    f.Q_Banco.Insert();  // before the current row
    f.Q_Banco.FieldByName(QStringLiteral("CD")).SetAsInteger(9);
    f.Q_Banco.Post();
    // Row 2 was at position 2. The inserted row takes that position and pushes Bia to 3.
    EXPECT_EQ(f.Q_Banco.RecNo(), 2);
    f.rekey(3, 30);
    // The cache isn't sorted again after an edit: 9 stays between 1 and 2, and 30 stays where 3
    // was, although the query has ORDER BY CD.
    EXPECT_EQ(rowsOf(f.Q_Banco), QStringLiteral("1|Ana|10.50|10/01/2024; 9|||; 2|Bia|20.00|; 30|Caio||05/03/2024"));
    EXPECT_EQ(f.Q_Banco.RecordCount(), 4);
}

TEST(CachedUpdates, CommitUpdatesMakesTheWrittenValuesTheOldOnes)
{
    CachedUpdatesFixture f;
    f.rekey(1, 10);
    f.Q_Banco.ApplyUpdates();
    f.Q_Banco.CommitUpdates();
    // If the old key were still 1, the UPDATE would match no row and ApplyUpdates would raise its
    // count error. Success here shows that CommitUpdates moved the old value to 10.
    f.rename(10, "Ana Maria");
    f.Q_Banco.ApplyUpdates();  // binds OLD_CD 10 now
    f.Q_Banco.CommitUpdates();
    EXPECT_EQ(f.table(), QStringLiteral("2|Bia|20.00|; 3|Caio||05/03/2024; 10|Ana Maria|10.50|10/01/2024"));
}

// The record-detail save: post, apply and commit inside a transaction the form opens.
TEST(CachedUpdates, ApplyJoinsTheCallersTransaction)
{
    CachedUpdatesFixture f;
    f.rename(1, "Alice");
    f.database.StartTransaction();
    f.Q_Banco.ApplyUpdates();
    EXPECT_TRUE(f.database.InTransaction()) << "not its own to commit";
    // Rolling back the caller's transaction undoes the written row, yet the change is still
    // pending in the cache because CommitUpdates wasn't called. The caller can therefore apply it
    // again.
    f.database.Rollback();
    EXPECT_EQ(f.table(), QString::fromUtf8(kAsFetched));
    EXPECT_TRUE(f.Q_Banco.UpdatesPending());
}

// failures

TEST(CachedUpdates, AFailingApplyLeavesEverythingPending)
{
    struct Case {
        const char* name;
        std::function<void(CachedUpdatesFixture&)> edits;
        const char* error;  // part of the message
    } cases[] = {
        {"a duplicate key after a good change",
         [](CachedUpdatesFixture& f) {
             // The good change comes first on purpose: it is written before the insert of the
             // existing key 2 fails, so the test can tell a full rollback from a partial write.
             f.rename(1, "Alice");
             f.append(2, "Outra");
         },
         "Já existe um registro com Cd 2."},
        {"a row deleted meanwhile",
         [](CachedUpdatesFixture& f) {
             f.rename(1, "Alice");
             f.rename(3, "Cora");
             // Deletes row 3 directly, outside the cache. The pending UPDATE for it then matches 0
             // rows, and ApplyUpdates treats any statement here that doesn't change exactly the
             // one row as an error.
             TQuery del(f.database);
             del.SQL.Add(QStringLiteral("DELETE FROM ZELVA.BANCO_T WHERE CD = 3"));
             del.ExecSQL();
         },
         "Falha na atualização: o comando de alteração alterou 0 registro(s) em vez de 1"},
    };
    for (const Case& c : cases) {
        CachedUpdatesFixture f;
        c.edits(f);
        // Taken after the edits and not replaced by kAsFetched, because the second case has
        // already removed row 3 from the table.
        const QString before = f.table();
        const QString cached = rowsOf(f.Q_Banco);
        const QString message = errorOf([&] { f.Q_Banco.ApplyUpdates(); });
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.error))) << c.name << ": " << message.toStdString();
        EXPECT_FALSE(f.database.InTransaction()) << c.name << ": its own transaction rolled back";
        EXPECT_EQ(f.table(), before) << c.name << ": the good change rolled back too";
        EXPECT_TRUE(f.Q_Banco.UpdatesPending()) << c.name;
        EXPECT_EQ(rowsOf(f.Q_Banco), cached) << c.name;
    }
}

TEST(CachedUpdates, AfterAFailureTheFixedRowApplies)
{
    CachedUpdatesFixture f;
    f.append(2, "Outra");
    EXPECT_THROW(f.Q_Banco.ApplyUpdates(), EDatabaseError);
    f.rekey(2, 7);  // the appended row sorts last in the cache: Locate finds the fetched 2 first
    // The insert of 2 was made before the change from 2 to 7 and is applied before it, so it still
    // meets key 2 in the table. Applying by position in the cache would have freed the key first
    // and raised nothing.
    EXPECT_THROW(f.Q_Banco.ApplyUpdates(), EDatabaseError) << "the fetched row 2 is now 7, the appended still 2";
    // Last reaches the appended row by its position. Giving it key 8 removes the conflict, after
    // which both pending changes go through in one apply.
    f.Q_Banco.Last();
    f.Q_Banco.Edit();
    f.Q_Banco.FieldByName(QStringLiteral("CD")).SetAsInteger(8);
    f.Q_Banco.Post();
    f.Q_Banco.ApplyUpdates();
    f.Q_Banco.CommitUpdates();
    EXPECT_EQ(f.table(), QStringLiteral("1|Ana|10.50|10/01/2024; 3|Caio||05/03/2024; 7|Bia|20.00|; 8|Outra||"));
}

TEST(CachedUpdates, AParameterThatNamesNoFieldIsRefused)
{
    CachedUpdatesFixture f;
    f.UPD_Banco.ModifySQL.Clear();
    // The name of each parameter is matched with a field, after the OLD_ prefix where there is
    // one. NOME_NOVO matches none, and the call fails with the table unchanged instead of writing
    // a null.
    f.UPD_Banco.ModifySQL.Add(QStringLiteral("UPDATE ZELVA.BANCO_T SET NOME = :NOME_NOVO WHERE CD = :OLD_CD"));
    f.rename(1, "Alice");
    const QString message = errorOf([&] { f.Q_Banco.ApplyUpdates(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Parâmetro 'NOME_NOVO' do comando de alteração não corresponde a nenhum campo")))
        << message.toStdString();
    EXPECT_EQ(f.table(), QString::fromUtf8(kAsFetched));
}

TEST(CachedUpdates, ApplyWithoutUpdateObjectIsRefused)
{
    CachedUpdatesFixture f;
    f.rename(1, "Alice");
    // The missing update object is noticed when applying, not when posting, and the posted change
    // stays pending after the refusal.
    f.Q_Banco.UpdateObject = nullptr;
    const QString message = errorOf([&] { f.Q_Banco.ApplyUpdates(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("A consulta não tem objeto de atualização"))) << message.toStdString();
    EXPECT_TRUE(f.Q_Banco.UpdatesPending());
}

// cancelling

TEST(CachedUpdates, CancelUpdatesBringsBackTheRowsAsFetched)
{
    struct Case {
        const char* name;
        std::function<void(CachedUpdatesFixture&)> edits;
    } cases[] = {
        {"a change", [](CachedUpdatesFixture& f) { f.rename(2, "Beatriz"); }},
        {"an insert in the middle",
         [](CachedUpdatesFixture& f) {
             f.go(2);
             f.Q_Banco.Insert();
             f.Q_Banco.FieldByName(QStringLiteral("CD")).SetAsInteger(9);
             f.Q_Banco.Post();
         }},
        {"deletes of neighbours",
         [](CachedUpdatesFixture& f) {
             // Removing the middle row first, then its neighbours, empties the cache.
             // CancelUpdates must put the rows back in their fetched order 1, 2, 3 and not in the
             // order of deletion.
             f.remove(2);
             f.remove(1);
             f.remove(3);
         }},
        {"everything mixed",
         [](CachedUpdatesFixture& f) {
             // Before the cancel the cache holds 3 and 5: row 4 came and went, 2 was deleted, and
             // 1 was deleted under its new key 10. The cancel has to drop 5 and bring back 1 and
             // 2, with row 1 under its fetched key.
             f.append(4, "Davi");
             f.rekey(1, 10);
             f.remove(2);
             f.remove(4);
             f.append(5, "Eva");
             f.remove(10);
         }},
        {"a row in edit",
         [](CachedUpdatesFixture& f) {
             // Leaves one posted change and one row still in edit. CancelUpdates must discard both
             // and return the query to dsBrowse.
             f.rename(1, "Alice");
             f.go(3);
             f.Q_Banco.Edit();
             f.Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Cora"));
         }},
    };
    for (const Case& c : cases) {
        CachedUpdatesFixture f;
        c.edits(f);
        f.Q_Banco.CancelUpdates();
        EXPECT_EQ(f.Q_Banco.State(), dsBrowse) << c.name;
        EXPECT_FALSE(f.Q_Banco.UpdatesPending()) << c.name;
        EXPECT_EQ(rowsOf(f.Q_Banco), QString::fromUtf8(kAsFetched)) << c.name;
        EXPECT_EQ(f.table(), QString::fromUtf8(kAsFetched)) << c.name;
    }
}

// Cancel covers the row being edited or inserted and nothing else: Alice, already posted to the
// cache, survives, while Beatriz and the blank appended row disappear.
TEST(CachedUpdates, CancelDropsTheEditOnly)
{
    CachedUpdatesFixture f;
    f.rename(1, "Alice");
    f.go(2);
    f.Q_Banco.Edit();
    f.Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Beatriz"));
    f.Q_Banco.Cancel();
    EXPECT_EQ(f.Q_Banco.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Bia"));
    f.Q_Banco.Append();
    f.Q_Banco.Cancel();
    EXPECT_EQ(rowsOf(f.Q_Banco), QStringLiteral("1|Alice|10.50|10/01/2024; 2|Bia|20.00|; 3|Caio||05/03/2024"));
}

// in-memory tables: a DUAL query with no rows and an update object of comments

struct Criterio {
    // The query returns no rows, but its select list still gives the fields. With cached updates
    // on, it then serves as a table held in memory.
    explicit Criterio(TDatabase& database) : Q_Criterio(database)
    {
        for (const char* line : {"select  rpad(' ',2) conector, ", "           rpad(' ',30) campo,",
                                 "           rpad(' ',15) operador,", "           rpad(' ',40) valor1,",
                                 "           rpad(' ',40) valor2", "    from dual", "where 1 = 0"})
            Q_Criterio.SQL.Add(QString::fromUtf8(line));
        // The statements consist of a comment alone, so there is nothing to run. ApplyUpdates
        // accepts that for the inserted rows without asking for one changed row, as it does for a
        // real UPDATE.
        Upd_Criterio.ModifySQL.Add(QStringLiteral("/* inserido para permitir alterar */"));
        Upd_Criterio.InsertSQL.Add(QStringLiteral("/* inserido para permitir inserir */"));
        Upd_Criterio.DeleteSQL.Add(QStringLiteral("/* inserido para permitir excluir */"));
        Q_Criterio.CachedUpdates = true;
        Q_Criterio.UpdateObject = &Upd_Criterio;
    }
    // Declared before the query that points to it, so it is destroyed after the query.
    TUpdateSQL Upd_Criterio;
    TQuery Q_Criterio;
};

TEST(InMemoryTable, FieldsAreTypedAndSizedFromTheSelectList)
{
    CachedUpdatesFixture f;
    Criterio c(f.database);
    c.Q_Criterio.Open();
    EXPECT_TRUE(c.Q_Criterio.IsEmpty());
    struct Case {
        const char* field;
        int size;
    } cases[] = {{"CONECTOR", 2}, {"CAMPO", 30}, {"OPERADOR", 15}, {"VALOR1", 40}, {"VALOR2", 40}};
    // The width comes from the second argument of rpad, for example 30 for CAMPO. It can't come
    // from data, as the result is empty.
    for (const Case& k : cases) {
        const TField& field = c.Q_Criterio.FieldByName(QString::fromLatin1(k.field));
        EXPECT_EQ(field.DataType(), TFieldType::String) << k.field;
        EXPECT_EQ(field.Size(), k.size) << k.field;
    }
}

TEST(InMemoryTable, RowsLiveInTheCacheAlone)
{
    CachedUpdatesFixture f;
    Criterio c(f.database);
    TQuery& q = c.Q_Criterio;
    // Runs at each Append before the caller sets its fields, so these values act as defaults. The
    // first row keeps E and IGUAL, the second overwrites them with OU and ENTRE.
    q.AfterInsert = [](TQuery& t) {
        t.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("E"));
        t.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("IGUAL"));
    };
    q.Open();
    q.Append();
    q.FieldByName(QStringLiteral("CAMPO")).SetAsString(QStringLiteral("NOME"));
    q.FieldByName(QStringLiteral("VALOR1")).SetAsString(QStringLiteral("Ana"));
    q.Append();  // posts the row before
    q.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("OU"));
    q.FieldByName(QStringLiteral("CAMPO")).SetAsString(QStringLiteral("SALDO"));
    q.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("ENTRE"));
    q.FieldByName(QStringLiteral("VALOR1")).SetAsString(QStringLiteral("10"));
    q.FieldByName(QStringLiteral("VALOR2")).SetAsString(QStringLiteral("20"));
    q.Post();
    EXPECT_EQ(rowsOf(q), QStringLiteral("E|NOME|IGUAL|Ana|; OU|SALDO|ENTRE|10|20"));
    // Applying and committing must leave no transaction open and keep the rows in the cache, as
    // the Delete that follows still finds both.
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_FALSE(f.database.InTransaction());
    q.First();
    q.Delete();
    EXPECT_EQ(rowsOf(q), QStringLiteral("OU|SALDO|ENTRE|10|20"));
    q.Close();  // the remembered criteria are lost
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST(InMemoryTable, TextIsCutToTheDeclaredWidth)
{
    CachedUpdatesFixture f;
    Criterio c(f.database);
    c.Q_Criterio.Open();
    // One appended row serves all the cases, since a field can be set only in edit or insert
    // state. It is never posted.
    c.Q_Criterio.Append();
    struct Case {
        const char* field;
        const char* value;
        const char* stored;
    } cases[] = {
        {"CONECTOR", "OU", "OU"},
        {"CONECTOR", "OUX", "OU"},
        {"OPERADOR", "MAIOR IGUAL", "MAIOR IGUAL"},
        {"VALOR1", "Fornecedor de Peças e Serviços Gerais Ltda ME", "Fornecedor de Peças e Serviços Gerais Lt"},
        {"VALOR2", "", ""},
    };
    for (const Case& k : cases) {
        TField& field = c.Q_Criterio.FieldByName(QString::fromLatin1(k.field));
        field.SetAsString(QString::fromUtf8(k.value));
        EXPECT_EQ(field.AsString(), QString::fromUtf8(k.stored)) << k.field << " " << k.value;
    }
    // AsString gives empty text for a null too, so the comparison in the loop can't show the
    // difference.
    EXPECT_TRUE(c.Q_Criterio.FieldByName(QStringLiteral("VALOR2")).IsNull()) << "empty text is null";
}

TEST(InMemoryTable, TheCutAlsoHoldsForTableColumns)
{
    CachedUpdatesFixture f;
    EXPECT_EQ(f.Q_Banco.FieldByName(QStringLiteral("NOME")).Size(), 10);
    EXPECT_EQ(f.Q_Banco.FieldByName(QStringLiteral("SALDO")).Size(), 0);
    f.rename(1, "Ana Carolina Souza");
    EXPECT_EQ(f.Q_Banco.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana Caroli"));
    // NOME is VARCHAR2(10), and the cached value was already cut to the ten characters "Ana
    // Caroli" when it was set, so the UPDATE binds a text that fits the column.
    f.Q_Banco.ApplyUpdates();
    EXPECT_EQ(f.table(), QStringLiteral("1|Ana Caroli|10.50|10/01/2024; 2|Bia|20.00|; 3|Caio||05/03/2024"));
}

// The return readers' result: one placeholder row from DUAL, deleted, then rows
// inserted with the file's text.
TEST(InMemoryTable, ResultRowsSetFromText)
{
    CachedUpdatesFixture f;
    TQuery Q_Retorno(f.database);
    Q_Retorno.SQL.Add(QStringLiteral("SELECT 0 ID, RPAD(' ',26) FORNECEDOR, 0 VALOR_PAGAMENTO, SYSDATE DATA_PAGAMENTO,"));
    Q_Retorno.SQL.Add(QStringLiteral("       'X' TIPO FROM DUAL"));
    Q_Retorno.CachedUpdates = true;
    // No update object is set. Cached updates alone make the query editable, and that is enough
    // because nothing here calls ApplyUpdates.
    Q_Retorno.Open();
    ASSERT_EQ(Q_Retorno.RecordCount(), 1);
    Q_Retorno.Delete();
    EXPECT_TRUE(Q_Retorno.IsEmpty());
    // Fields belong to the open query and not to its rows, so their sizes remain after the last
    // row is deleted: 1 from the literal 'X' and 26 from RPAD.
    EXPECT_EQ(Q_Retorno.FieldByName(QStringLiteral("TIPO")).Size(), 1);
    EXPECT_EQ(Q_Retorno.FieldByName(QStringLiteral("FORNECEDOR")).Size(), 26);
    struct Case {
        const char* field;
        const char* text;
        const char* read;  // AsString afterwards; "<erro>" when the text does not convert
    } cases[] = {
        {"FORNECEDOR", "MARIA APARECIDA DOS SANTOS OLIVEIRA", "MARIA APARECIDA DOS SANTOS"},
        {"VALOR_PAGAMENTO", "1234,56", "1234.56"},
        {"VALOR_PAGAMENTO", "12.5", "12.5"},
        {"VALOR_PAGAMENTO", "", ""},
        {"VALOR_PAGAMENTO", "12A", "<erro>"},
        {"ID", "7", "7"},
        {"DATA_PAGAMENTO", "05/03/2024", "05/03/2024"},
        {"DATA_PAGAMENTO", "", ""},
        {"DATA_PAGAMENTO", "32/13/2024", "<erro>"},
        {"TIPO", "DX", "D"},
    };
    for (const Case& c : cases) {
        // A fresh row for each case, dropped again by Cancel, keeps a refused text from affecting
        // the next one. The comma in "1234,56" is accepted as the decimal sign, and the name is
        // cut at 26 characters, right after SANTOS.
        Q_Retorno.Append();
        TField& field = Q_Retorno.FieldByName(QString::fromLatin1(c.field));
        const QString message = errorOf([&] { field.SetAsString(QString::fromUtf8(c.text)); });
        const QString read = message == QLatin1String("<sem erro>") ? field.AsString() : QStringLiteral("<erro>");
        EXPECT_EQ(read, QString::fromUtf8(c.read)) << c.field << " " << c.text << " " << message.toStdString();
        Q_Retorno.Cancel();
    }
    Q_Retorno.Append();
    // The column's type was taken from the literal 0, yet it must not be treated as a whole
    // number, or 99.99 would lose its fraction.
    Q_Retorno.FieldByName(QStringLiteral("VALOR_PAGAMENTO")).SetAsFloat(99.99);
    Q_Retorno.Post();
    EXPECT_DOUBLE_EQ(Q_Retorno.FieldByName(QStringLiteral("VALOR_PAGAMENTO")).AsFloat(), 99.99) << "a NUMBER keeps fractions";
}

// The browse form's row refresh: values copied in and "applied" through DUAL.
TEST(InMemoryTable, ApplyThroughDualThenCommitRebasesTheRow)
{
    CachedUpdatesFixture f;
    f.UPD_Banco.ModifySQL.Clear();
    f.UPD_Banco.ModifySQL.Add(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY"));
    f.go(2);
    f.Q_Banco.Edit();
    f.Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Bianca"));
    // The row is still in edit at this point and no Post was called. Without the implicit post the
    // new name wouldn't be part of the changes.
    f.Q_Banco.ApplyUpdates();  // posts first
    f.Q_Banco.CommitUpdates();
    EXPECT_EQ(f.Q_Banco.State(), dsBrowse);
    EXPECT_FALSE(f.Q_Banco.UpdatesPending());
    EXPECT_EQ(f.Q_Banco.FieldByName(QStringLiteral("NOME")).OldAsString(), QStringLiteral("Bianca"));
    // The DUAL statement stood in for the real UPDATE, so the cache now has Bianca as both old and
    // current value while the table still says Bia.
    EXPECT_EQ(f.table(), QString::fromUtf8(kAsFetched));
}

// The refresh's statement reaches no engine: on Oracle DUAL is not the user's to
// update, so the layer itself must write nothing for it.
TEST(InMemoryTable, AnUpdateOfDualReachesNoSession)
{
    // The three spellings differ in case, schema prefix, spaces around the dot and a leading
    // comment, so a comparison with one fixed text wouldn't recognise them all.
    for (const char* modify : {"UPDATE DUAL SET DUMMY = DUMMY", "update sys . dual set dummy = dummy",
                               "/* refresh */ UPDATE Dual SET DUMMY = DUMMY"}) {
        CachedUpdatesFixture f;
        test::RecordingConnection recording(f.db.connection());
        // Lets go of the fixture's connection before setting the recording one, which is built
        // over that same connection and notes what is sent through it.
        f.database.SetHandle(nullptr);
        f.database.SetHandle(&recording);
        f.Q_Banco.Open();
        f.UPD_Banco.ModifySQL.Clear();
        f.UPD_Banco.ModifySQL.Add(QString::fromUtf8(modify));
        f.go(2);
        f.Q_Banco.Edit();
        f.Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Bianca"));
        // Opening the query has used the connection too. Clearing here limits the check to what
        // ApplyUpdates and CommitUpdates send.
        recording.sent.clear();
        f.Q_Banco.ApplyUpdates();
        f.Q_Banco.CommitUpdates();
        EXPECT_TRUE(recording.sent.isEmpty()) << modify << ": " << recording.sent.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(f.database.InTransaction()) << modify;
        EXPECT_FALSE(f.Q_Banco.UpdatesPending()) << modify;
    }
}

// editing state

TEST(EditState, SettingOutsideEditOrInsertIsRefused)
{
    struct Case {
        const char* name;
        std::function<void(TField&)> set;
    } cases[] = {
        {"SetAsString", [](TField& t) { t.SetAsString(QStringLiteral("x")); }},
        {"SetAsInteger", [](TField& t) { t.SetAsInteger(1); }},
        {"SetAsFloat", [](TField& t) { t.SetAsFloat(1.5); }},
        {"SetAsDateTime", [](TField& t) { t.SetAsDateTime(45000); }},
        {"SetAsBoolean", [](TField& t) { t.SetAsBoolean(true); }},
        {"Clear", [](TField& t) { t.Clear(); }},
        {"SetValue", [](TField& t) { t.SetValue(QVariant(3)); }},
    };
    for (const Case& c : cases) {
        CachedUpdatesFixture f;
        // The reference is used again after a Post, so the field object must stay the same while
        // the query is open. It reads the current row, which is Ana's after opening.
        TField& nome = f.Q_Banco.FieldByName(QStringLiteral("NOME"));
        const QString message = errorOf([&] { c.set(nome); });
        EXPECT_TRUE(message.startsWith(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção"))) << c.name << ": "
                                                                                                                     << message.toStdString();
        EXPECT_EQ(nome.AsString(), QStringLiteral("Ana")) << c.name;
        // And again after a post.
        f.rename(1, "Alice");
        // Post returned the query to dsBrowse, so the setters must be refused again and not stay
        // unlocked by the earlier edit.
        EXPECT_THROW(c.set(nome), EDatabaseError) << c.name;
    }
}

TEST(EditState, StatesAndRefusals)
{
    CachedUpdatesFixture f;
    EXPECT_EQ(f.Q_Banco.State(), dsBrowse);
    f.Q_Banco.Edit();
    EXPECT_EQ(f.Q_Banco.State(), dsEdit);
    f.Q_Banco.Cancel();
    f.Q_Banco.Insert();
    EXPECT_EQ(f.Q_Banco.State(), dsInsert);
    f.Q_Banco.Cancel();
    f.Q_Banco.Close();
    EXPECT_EQ(f.Q_Banco.State(), dsInactive);
    EXPECT_THROW(f.Q_Banco.Edit(), EDatabaseError);

    // Has neither cached updates nor an update object, so an edit would have nowhere to go and
    // Edit refuses it. The query named empty below differs by having CachedUpdates, which is
    // enough to allow editing.
    TQuery readOnly(f.database);
    readOnly.SQL.Add(QStringLiteral("SELECT CD, NOME FROM ZELVA.BANCO_T"));
    readOnly.Open();
    const QString message = errorOf([&] { readOnly.Edit(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"))) << message.toStdString();

    TQuery empty(f.database);
    empty.SQL.Add(QStringLiteral("SELECT CD, NOME FROM ZELVA.BANCO_T WHERE 1 = 0"));
    empty.CachedUpdates = true;
    empty.Open();
    EXPECT_EQ(errorOf([&] { empty.Delete(); }), QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio"));
    empty.Edit();  // an empty dataset inserts
    EXPECT_EQ(empty.State(), dsInsert);
}

TEST(EditState, ModifiedOldAndNewValues)
{
    CachedUpdatesFixture f;
    f.go(1);
    f.Q_Banco.Edit();
    TField& nome = f.Q_Banco.FieldByName(QStringLiteral("NOME"));
    TField& saldo = f.Q_Banco.FieldByName(QStringLiteral("SALDO"));
    // Entering edit isn't a change in itself. Modified turns true with the first value set, for
    // the query and for that field alone.
    EXPECT_FALSE(f.Q_Banco.Modified());
    nome.SetAsString(QStringLiteral("Alice"));
    EXPECT_TRUE(f.Q_Banco.Modified());
    EXPECT_TRUE(nome.Modified());
    EXPECT_FALSE(saldo.Modified());
    EXPECT_EQ(nome.OldValue().toString(), QStringLiteral("Ana"));
    EXPECT_EQ(nome.NewValue().toString(), QStringLiteral("Alice"));
    EXPECT_EQ(saldo.OldAsString(), saldo.AsString());
    f.Q_Banco.Post();
    // Post ends the edit, so the field no longer counts as modified, but its old value remains the
    // fetched one. The two are separate: one follows the edit, the other the cache.
    EXPECT_FALSE(nome.Modified());
    EXPECT_EQ(nome.OldValue().toString(), QStringLiteral("Ana")) << "old until the cache is committed";

    f.Q_Banco.Append();
    EXPECT_FALSE(f.Q_Banco.FieldByName(QStringLiteral("CD")).OldValue().isValid()) << "a new row has no old values";
}

TEST(EditState, EventsAndTheirOrder)
{
    CachedUpdatesFixture f;
    QStringList calls;
    f.Q_Banco.OnNewRecord = [&](TQuery& q) {
        calls << QStringLiteral("OnNewRecord");
        q.FieldByName(QStringLiteral("SALDO")).SetAsInteger(0);
    };
    // Adds "+" or "-" for Modified. The expected "AfterInsert-" shows that the SALDO default set
    // in OnNewRecord doesn't count as a change by the user.
    f.Q_Banco.AfterInsert = [&](TQuery& q) { calls << QStringLiteral("AfterInsert") + (q.Modified() ? "+" : "-"); };
    f.Q_Banco.BeforePost = [&](TQuery&) { calls << QStringLiteral("BeforePost"); };
    f.Q_Banco.AfterPost = [&](TQuery&) { calls << QStringLiteral("AfterPost"); };
    f.Q_Banco.BeforeDelete = [&](TQuery&) { calls << QStringLiteral("BeforeDelete"); };
    f.Q_Banco.AfterDelete = [&](TQuery&) { calls << QStringLiteral("AfterDelete"); };
    f.append(4, "Davi");
    f.remove(4);
    EXPECT_EQ(calls.join(QLatin1Char(' ')),
              QStringLiteral("OnNewRecord AfterInsert- BeforePost AfterPost BeforeDelete AfterDelete"));

    // A new row left untouched is dropped when the cursor moves; a changed one is posted.
    calls.clear();
    // OnNewRecord still sets SALDO here, yet the row counts as untouched, so First drops it and
    // three rows remain.
    f.Q_Banco.Append();
    f.Q_Banco.First();
    EXPECT_EQ(f.Q_Banco.RecordCount(), 3);
    f.Q_Banco.Edit();
    f.Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Alice"));
    // Moving the cursor with a changed row in edit posts it first, which is why the query is in
    // dsBrowse with an update pending and no explicit Post.
    f.Q_Banco.Next();
    EXPECT_EQ(f.Q_Banco.State(), dsBrowse);
    EXPECT_TRUE(f.Q_Banco.UpdatesPending());

    // A refusing check before post keeps the row in edit.
    f.Q_Banco.BeforePost = [](TQuery&) { throw EDatabaseError(QStringLiteral("Nome obrigatório")); };
    f.Q_Banco.Edit();
    f.Q_Banco.FieldByName(QStringLiteral("NOME")).Clear();
    EXPECT_EQ(errorOf([&] { f.Q_Banco.Post(); }), QStringLiteral("Nome obrigatório"));
    EXPECT_EQ(f.Q_Banco.State(), dsEdit);
}

TEST(EditState, DeletingEveryRowEndsTheLoop)
{
    CachedUpdatesFixture f;
    f.Q_Banco.First();
    // The loop has no Next because Delete brings the following row under the cursor. Eof turns
    // true once the last row is gone; without that the loop wouldn't end.
    while (!f.Q_Banco.Eof())
        f.Q_Banco.Delete();
    EXPECT_TRUE(f.Q_Banco.IsEmpty());
    f.Q_Banco.ApplyUpdates();
    EXPECT_EQ(f.table(), QString());
}

// without cached updates: each post and delete is written at once

TEST(ImmediateUpdates, PostAndDeleteWriteAtOnce)
{
    CachedUpdatesFixture f;
    // The update object is still needed: its statements are now run by Post and Delete themselves,
    // and no ApplyUpdates follows.
    f.Q_Banco.CachedUpdates = false;
    f.rename(1, "Alice");
    EXPECT_EQ(f.table(), QStringLiteral("1|Alice|10.50|10/01/2024; 2|Bia|20.00|; 3|Caio||05/03/2024"));
    EXPECT_FALSE(f.Q_Banco.UpdatesPending());
    f.remove(2);
    f.append(4, "Davi");
    EXPECT_EQ(f.table(), QStringLiteral("1|Alice|10.50|10/01/2024; 3|Caio||05/03/2024; 4|Davi||"));
    f.rename(1, "Amanda");  // OLD_CD is the written row now
    EXPECT_EQ(f.table(), QStringLiteral("1|Amanda|10.50|10/01/2024; 3|Caio||05/03/2024; 4|Davi||"));

    // A refused write leaves the row in edit with what was typed.
    f.go(3);
    f.Q_Banco.Edit();
    // Key 4 belongs to Davi's row, appended above, so the UPDATE of row 3 breaks the primary key
    // at Post.
    f.Q_Banco.FieldByName(QStringLiteral("CD")).SetAsInteger(4);
    EXPECT_THROW(f.Q_Banco.Post(), EDatabaseError);
    EXPECT_EQ(f.Q_Banco.State(), dsEdit);
    EXPECT_EQ(f.Q_Banco.FieldByName(QStringLiteral("CD")).AsInteger(), 4);
    // The typed 4 was kept so that the user could correct it. Cancel then restores the stored key
    // 3.
    f.Q_Banco.Cancel();
    EXPECT_EQ(f.Q_Banco.FieldByName(QStringLiteral("CD")).AsInteger(), 3);
}

}  // namespace
