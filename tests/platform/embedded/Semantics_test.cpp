// The translated text run on a bare SQLite database: the rows must be the
// ones Oracle gives for the original text.
#include "platform/embedded/Translator.h"

#include "platform/embedded/Arithmetic.h"
#include "platform/embedded/SessionState.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zelva::embedded;

namespace {

// Stand-in of the engine's ora_concat: NULL counts as '', and Oracle has no
// empty text, so an empty result is NULL.
void oraConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    std::string out;
    for (int i = 0; i < argc; ++i)
        if (const auto* text = sqlite3_value_text(argv[i]))
            out += reinterpret_cast<const char*>(text);
    if (out.empty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, out.c_str(), int(out.size()), SQLITE_TRANSIENT);
}

class Db {
public:
    Db()
    {
        sqlite3_open(":memory:", &m_db);
        sqlite3_create_function(m_db, "ora_concat", -1, SQLITE_UTF8, nullptr, oraConcat, nullptr, nullptr);
        registerArithmetic(m_db, &m_state);
        exec("CREATE TABLE DUAL (DUMMY TEXT); INSERT INTO DUAL VALUES ('X');"
             "CREATE TABLE \"ZELVA.CLIENTE\" (ID INTEGER, NOME TEXT);"
             "INSERT INTO \"ZELVA.CLIENTE\" VALUES (1, 'Ana'), (2, 'Bia'), (3, 'Caio'), (4, NULL);"
             "CREATE TABLE \"ZELVA.FONE\" (CLIENTE INTEGER, TIPO TEXT, NUMERO TEXT);"
             "INSERT INTO \"ZELVA.FONE\" VALUES (1, 'C', '111'), (1, 'R', '112'), (2, 'R', '222'), (3, 'C', '333');"
             "CREATE TABLE \"ZELVA.CIDADE\" (CLIENTE INTEGER, NOME TEXT);"
             "INSERT INTO \"ZELVA.CIDADE\" VALUES (1, 'Recife'), (3, 'Natal');");
    }
    ~Db() { sqlite3_close(m_db); }
    void exec(const std::string& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (err ? err : "?");
            sqlite3_free(err);
        }
    }
    // Rows as "a,b;c,d" with NULL as "-".
    std::string rows(const std::string& sql)
    {
        return walk(sql, [](sqlite3_stmt* st, int c) -> std::optional<std::string> {
            const auto* text = sqlite3_column_text(st, c);
            return text ? reinterpret_cast<const char*>(text) : "-";
        });
    }

    // Each value's column declaration and storage class, "TEXT:3", in the
    // order rows() gives the values.
    std::string types(const std::string& sql)
    {
        return walk(sql, [](sqlite3_stmt* st, int c) -> std::optional<std::string> {
            return std::string(sqlite3_column_decltype(st, c) ? sqlite3_column_decltype(st, c) : "") + ":"
                   + std::to_string(sqlite3_column_type(st, c));
        });
    }

    // The steps of the plan SQLite chose, "SCAN t;SEARCH u ...".
    std::string plan(const std::string& sql)
    {
        return walk("EXPLAIN QUERY PLAN " + sql, [](sqlite3_stmt* st, int c) -> std::optional<std::string> {
            if (c != 3)
                return std::nullopt;
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        });
    }

    // The result columns' names, "A,B".
    std::string names(const std::string& sql)
    {
        sqlite3_stmt* st = prepared(sql);
        std::string out;
        for (int c = 0; st && c < sqlite3_column_count(st); ++c)
            out += (c ? "," : "") + std::string(sqlite3_column_name(st, c));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3_stmt* prepared(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_db);
        return st;
    }

    // Each row's cells as cell gives them, "a,b;c,d"; a cell of none is left out.
    template <class Cell>
    std::string walk(const std::string& sql, Cell cell)
    {
        sqlite3_stmt* st = prepared(sql);
        std::string out;
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            if (!out.empty())
                out += ';';
            bool first = true;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (const std::optional<std::string> text = cell(st, c)) {
                    out += (first ? "" : ",") + *text;
                    first = false;
                }
            }
        }
        sqlite3_finalize(st);
        return out;
    }

    SessionState m_state;
    sqlite3* m_db = nullptr;
};

std::string sqliteText(const char* oracle)
{
    return translate(QString::fromUtf8(oracle), Catalog{}).sql.toStdString();
}

}  // namespace

TEST(TranslatorSemantics, Rows)
{
    static const struct {
        const char* what;
        const char* oracle;
        const char* rows;
    } cases[] = {
        // (+) on a constant keeps the customers without such a phone: in the
        // WHERE it would drop them.
        {"outer join with a condition on the joined table",
         "select c.id, f.numero from zelva.cliente c, zelva.fone f where c.id = f.cliente(+) and f.tipo(+) = 'C' order by c.id",
         "1,111;2,-;3,333;4,-"},
        {"two outer joins", "select c.id, f.numero, d.nome from zelva.cliente c, zelva.fone f, zelva.cidade d "
                            "where f.cliente(+) = c.id and f.tipo(+) = 'R' and d.cliente(+) = c.id order by c.id",
         "1,112,Recife;2,222,-;3,-,Natal;4,-,-"},
        {"outer join and an inner condition", "select c.nome, f.numero from zelva.cliente c, zelva.fone f "
                                              "where c.id = f.cliente(+) and c.id >= 2 order by 1",
         "Bia,222;Caio,333;-,-"},
        // ROWNUM picks the rows before COUNT counts them.
        {"count under ROWNUM", "select count(*) from zelva.fone where rownum <= 2", "2"},
        {"existence check", "select count(*) from zelva.fone where cliente = 1 and rownum = 1", "1"},
        // ... and before ORDER BY sorts them: the first two read, sorted.
        {"order under ROWNUM", "select id from zelva.cliente where rownum <= 2 order by id desc", "2;1"},
        {"order under ROWNUM over a join",
         "select c.id, f.numero from zelva.cliente c, zelva.fone f where c.id = f.cliente and rownum < 3 order by f.numero desc",
         "1,112;1,111"},
        {"ROWNUM in a subquery", "select nome from zelva.cliente where id = (select cliente from zelva.fone where tipo = 'R' and rownum = 1)",
         "Ana"},
        {"top-N over an ordered subquery", "select * from (select id, nome from zelva.cliente order by nome desc) where rownum <= 2",
         "4,-;3,Caio"},
        {"ROWNUM = 2 is never true", "select id from zelva.cliente where rownum = 2", ""},
        // ROWNUM in the list numbers the rows the WHERE lets through, in the
        // order they are read, and ORDER BY sorts them after.
        // (ROWNUM alone in the list of a query the engine numbers as it hands
        // the rows out: EmbeddedEngine.RownumInTheListCountsTheRowsHandedOut.)
        {"ROWNUM in the list before ORDER BY", "select rownum, nome from zelva.cliente where id <= 3 order by nome desc",
         "3,Caio;2,Bia;1,Ana"},
        {"ROWNUM in the list under a limit and ORDER BY",
         "select rownum, c.id from zelva.cliente c where c.id > 1 and rownum <= 2 order by c.id desc", "2,3;1,2"},
        {"ROWNUM in the list over a join", "select rownum, f.numero from zelva.cliente c, zelva.fone f "
                                           "where c.id = f.cliente and f.tipo = 'R' order by f.numero desc",
         "2,222;1,112"},
        {"rows past a ROWNUM of a subquery", "select id from (select rownum rn, id from zelva.cliente) where rn > 2", "3;4"},
        {"ROWNUM of each part of a compound",
         "select rownum, id from zelva.cliente where id > 2 union all select rownum, cliente from zelva.fone where tipo = 'R'",
         "1,3;2,4;1,1;2,2"},
        {"NULL in a concatenation", "select 'a' || nome || 'b' from zelva.cliente where id >= 3 order by id", "aCaiob;ab"},
        {"concatenation of NULLs is NULL", "select nome || null from zelva.cliente where id = 4", "-"},
        {"NULL in a parenthesised concatenation", "select 'a' || ('b' || null || 'c') from dual", "abc"},
        {"NULL column in a nested concatenation", "select id || (':' || (nome || '!')) from zelva.cliente where id >= 3 order by id",
         "3:Caio!;4:!"},
        {"NULL in a concatenation inside a function", "select 'a' || upper('b' || nome) from zelva.cliente where id = 4", "aB"},
        {"'' is NULL", "select count(*) from zelva.cliente where nome = ''", "0"},
        {"'' is NULL in a function", "select coalesce('', 'x') from dual", "x"},
        {"NULL sorts last", "select nome from zelva.cliente order by nome", "Ana;Bia;Caio;-"},
        {"NULL sorts first descending", "select nome from zelva.cliente order by nome desc", "-;Caio;Bia;Ana"},
        {"MINUS", "select id from zelva.cliente minus select cliente from zelva.fone order by 1", "4"},
        // Oracle's NUMBER has no integer division.
        {"integer division", "select 1/4, 7 / 2 / 2, 10 - 6 / 4, -3 / 2 from dual", "0.25,1.75,8.5,-1.5"},
        {"integer columns divided", "select id / 2 from zelva.cliente where id = 3", "1.5"},
        // ORDER BY finds the alias that is now "V" when written v.
        {"ORDER BY an alias", "select nome v from zelva.cliente order by v desc", "-;Caio;Bia;Ana"},
        {"ORDER BY an alias of a compound", "select id v from zelva.cliente union select cliente from zelva.fone order by v desc",
         "4;3;2;1"},
        {"ORDER BY the column's name", "select c.nome from zelva.cliente c where id < 3 order by nome desc", "Bia;Ana"},
        {"outer query reads the subquery's names", "select x.n from (select nome n from zelva.cliente where id = 2) x", "Bia"},
        {"TRIM LEADING", "select trim(leading '0' from '00120') from dual", "120"},
        {"TRIM TRAILING", "select trim(trailing '0' from '01200') from dual", "012"},
        {"TRIM BOTH", "select trim(both 'x' from 'xxaxx'), trim('x' from 'xax') from dual", "a,a"},
        // SQLite would read "ZELVA" as an attached database.
        {"quoted schema and table", "select nome from \"ZELVA\".\"CLIENTE\" where id = 1", "Ana"},
    };
    Db db;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.oracle);
        const std::string sql = sqliteText(c.oracle);
        EXPECT_EQ(db.rows(sql), c.rows) << sql;
    }
}

// COUNT(*) OVER () and SUM(c) OVER () over a compound of wide rows count
// and add every row of it, as the analytic functions do.
TEST(TranslatorSemantics, TotalsOverEveryRowOfAWideCompound)
{
    // Ten columns an arm: wide enough for the totals to be read apart.
    const auto wideWith = [](const std::string& totals, const std::string& phones) {
        return "select u.*, " + totals
               + " from ("
                 "select c.id, c.nome, f.tipo, f.numero, 'F' o, f.cliente v, 1 a, 2 b, 3 x, 4 y"
                 " from zelva.cliente c, zelva.fone f where f.cliente = c.id and "
               + phones
               + " union all select d.cliente, d.nome, null, null, 'D', null, 1, 2, 3, 4 from zelva.cidade d) u";
    };
    const auto wide = [&](const std::string& phones) {
        return wideWith("count(*) over () n, sum(u.v) over () t", phones);
    };
    const struct {
        const char* what;
        std::string oracle;
        const char* rows;
    } cases[] = {
        {"every row carries the count and the total", wide("1 = 1") + " order by u.o, u.id, u.numero",
         "1,Recife,-,-,D,-,1,2,3,4,6,7;3,Natal,-,-,D,-,1,2,3,4,6,7;1,Ana,C,111,F,1,1,2,3,4,6,7;"
         "1,Ana,R,112,F,1,1,2,3,4,6,7;2,Bia,R,222,F,2,1,2,3,4,6,7;3,Caio,C,333,F,3,1,2,3,4,6,7"},
        {"under a wrapper that only names its columns", "select v.* from (" + wide("f.tipo = 'R'") + ") v",
         "1,Ana,R,112,F,1,1,2,3,4,4,3;2,Bia,R,222,F,2,1,2,3,4,4,3;1,Recife,-,-,D,-,1,2,3,4,4,3;"
         "3,Natal,-,-,D,-,1,2,3,4,4,3"},
        {"a total of NULLs alone is NULL", wide("c.id > 9"),
         "1,Recife,-,-,D,-,1,2,3,4,2,-;3,Natal,-,-,D,-,1,2,3,4,2,-"},
        {"totals of two columns, one of them twice, beside the count",
         wideWith("sum(u.b) over () s, count(*) over () n, sum(u.v) over () t, sum(u.b) over () w", "f.tipo = 'R'"),
         "1,Ana,R,112,F,1,1,2,3,4,8,4,3,8;2,Bia,R,222,F,2,1,2,3,4,8,4,3,8;1,Recife,-,-,D,-,1,2,3,4,8,4,3,8;"
         "3,Natal,-,-,D,-,1,2,3,4,8,4,3,8"},
    };
    Db db;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.oracle);
        const std::string sql = sqliteText(c.oracle.c_str());
        EXPECT_EQ(db.rows(sql), c.rows) << sql;
    }
}

// A compound whose arms the translator casts to one affinity is merged into
// the SELECT around it (no subquery of its own in the plan) and gives the
// rows it gave unmerged, each value of the same type and declaration; the
// totals over it are worked out once, not once an arm.
TEST(TranslatorSemantics, CompoundOfOneAffinityMerged)
{
    Catalog known;
    known.columns = [](const QString& table) {
        const auto column = [](const char* name, TableColumn::Affinity affinity) {
            TableColumn c;
            c.name = QString::fromLatin1(name);
            c.affinity = affinity;
            return c;
        };
        using A = TableColumn::Affinity;
        if (table == u"ZELVA.CLIENTE" || table == u"ZELVA.CIDADE")
            return std::vector<TableColumn>{column(table == u"ZELVA.CLIENTE" ? "ID" : "CLIENTE", A::Integer),
                                            column("NOME", A::Text)};
        return std::vector<TableColumn>{};
    };
    const char* oracle =
        "select u.*, u.nome || '!' n from (select c.id id, c.nome nome, c.nome apelido, c.id codigo"
        " from zelva.cliente c union all select d.cliente id, d.nome nome, 'X' apelido, 0 codigo"
        " from zelva.cidade d) u";
    const std::string merged = translate(QString::fromUtf8(oracle), known).sql.toStdString();
    const std::string apart = sqliteText(oracle);
    Db db;
    EXPECT_EQ(db.plan(merged).find("CO-ROUTINE"), std::string::npos) << db.plan(merged);
    EXPECT_NE(db.plan(apart).find("CO-ROUTINE"), std::string::npos) << db.plan(apart);
    EXPECT_EQ(db.rows(merged),
              "1,Ana,Ana,1,Ana!;2,Bia,Bia,2,Bia!;3,Caio,Caio,3,Caio!;4,-,-,4,!;"
              "1,Recife,X,0,Recife!;3,Natal,X,0,Natal!");
    EXPECT_EQ(db.rows(merged), db.rows(apart));
    EXPECT_EQ(db.types(merged), db.types(apart));

    const char* totals =
        "select u.*, count(*) over () n, sum(u.codigo) over () t from (select c.id id, c.nome nome,"
        " c.nome apelido, c.id codigo, 1 a, 2 b, 3 x, 4 y, 5 z from zelva.cliente c union all"
        " select d.cliente id, d.nome nome, 'X' apelido, 0 codigo, 1 a, 2 b, 3 x, 4 y, 5 z"
        " from zelva.cidade d) u";
    const std::string once = translate(QString::fromUtf8(totals), known).sql.toStdString();
    const std::string each = sqliteText(totals);
    // Merged, each arm reads the totals, worked out once, in one pass.
    const std::string plan = db.plan(once);
    const auto steps = [&](const std::string& step) {
        std::size_t n = 0;
        for (std::size_t at = plan.find(step); at != std::string::npos; at = plan.find(step, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(plan.rfind("COMPOUND QUERY;", 0), 0u) << plan;
    EXPECT_EQ(steps("MATERIALIZE"), 1u) << plan;
    EXPECT_EQ(steps("CO-ROUTINE"), 1u) << plan;
    EXPECT_EQ(db.rows(once), db.rows(each));
    EXPECT_EQ(db.types(once), db.types(each));
}

// Oracle's bare alias of a target, and DELETE without FROM, run as written.
TEST(TranslatorSemantics, Targets)
{
    Db db;
    db.exec(sqliteText("update zelva.fone f set f.numero = f.numero || '9' where f.tipo = 'C'"));
    db.exec(sqliteText("insert into zelva.fone f (cliente, tipo, numero) values (4, 'C', '444')"));
    db.exec(sqliteText("delete zelva.fone where tipo = 'R'"));
    db.exec(sqliteText("delete from zelva.fone x where x.cliente = 3"));
    EXPECT_EQ(db.rows(sqliteText("select cliente, numero from zelva.fone order by cliente")), "1,1119;4,444");
}

// The dataset finds a column by the name Oracle would give it.
TEST(TranslatorSemantics, ColumnNames)
{
    static const struct {
        const char* oracle;
        const char* names;
    } cases[] = {
        {"select 1234.5 v from dual", "V"},
        {"select nome \"Nome\", id, c.id + 1, count(*) over () qtd from zelva.cliente c", "Nome,ID,C.ID+1,QTD"},
        {"select * from (select id, nome n from zelva.cliente) x", "ID,N"},
        {"select x.* from (select id from zelva.cliente) x", "ID"},
        {"select id from zelva.cliente union select cliente from zelva.fone", "ID"},
        {"select nome from zelva.cliente where rownum <= 2 order by nome", "NOME"},
        {"select rownum, rownum n, id from zelva.cliente", "ROWNUM,N,ID"},
        {"select c.id, f.numero from zelva.cliente c, zelva.fone f where c.id = f.cliente(+)", "ID,NUMERO"},
    };
    Db db;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        const std::string sql = sqliteText(c.oracle);
        EXPECT_EQ(db.names(sql), c.names) << sql;
    }
}
