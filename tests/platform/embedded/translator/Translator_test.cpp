/*
 * Checks, as text, how Oracle statements are rewritten for SQLite; the expected SQL is compared
 * and not executed. Each test holds a table of SqlCase rows and hands it to runCases, which puts
 * every row through translate() with the one catalog built by testCatalog. A row either gives the
 * exact SQL wanted or a fragment that must appear in the EDatabaseError raised. Because the
 * comparison is exact, the spacing, letter case and comments that survive from the source are part
 * of what a row fixes. A row that calls another package or routine needs its name in the catalog
 * first.
 */
#include "platform/embedded/Translator.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

using namespace zelva::embedded;

namespace {

// Stands in for the knowledge of which names are code and not tables or columns. Both look-ups
// compare exactly with an upper-case name carrying its schema, so translate() has to ask in that
// form whatever the case of the source: ZELVA.pkg_erro.MENSAGEM_PKG is recognised only when the
// question put is ZELVA.PKG_ERRO.
Catalog testCatalog()
{
    Catalog c;
    // Settles what a name of three parts means. zelva.pkg_zelva.get_empresa and
    // zelva_fin.banco.nome have the same shape; the first two parts of the former are listed here,
    // so it is expected as an ora_call, while the latter is expected as the column BANCO.nome.
    c.isPackage = [](const QString& q) {
        return q == u"ZELVA.PKG_ZELVA" || q == u"ZELVA.PKG_ERRO" || q == u"ZELVA_FIN.PKG_TITULO";
    };
    // Does the same for routines outside a package, whose two-part names look like a table or an
    // alias with its column. CLAUSULA_IN is used with an argument and SET_NLS_PARAMETERS without
    // one, so both forms of call are covered.
    c.isProcedure = [](const QString& q) { return q == u"ZELVA.SET_NLS_PARAMETERS" || q == u"ZELVA.CLAUSULA_IN"; };
    return c;
}

// One row of a table, filled by position in the order name, Oracle text, SQLite text, error.
// Exactly one of the last two is set and the other is nullptr. The pointers refer to string
// literals, so the static tables own nothing and rows can be copied or moved about freely.
struct SqlCase {
    const char* name;
    const char* oracle;
    const char* sqlite;  // nullptr: an error is expected
    // Must not be null when sqlite is null, since runCases then gives it to std::string::find,
    // which needs a real string.
    const char* error;   // part of the error text
};

// Runs a whole table through translate(). Its checks are the non-fatal kind, so one wrong row does
// not hide the rows after it. Only EDatabaseError is caught, and inside the loop; an exception of
// another type leaves the function and the remaining rows go unchecked.
void runCases(const SqlCase* cases, std::size_t count)
{
    const Catalog cat = testCatalog();
    for (std::size_t i = 0; i < count; ++i) {
        const SqlCase& c = cases[i];
        // Lives until the end of the loop body and adds the row's name and Oracle text to any
        // failure in it. Without it each failure would point at the same few lines of this helper
        // and not tell which row was at fault.
        SCOPED_TRACE(std::string(c.name) + ": " + c.oracle);
        if (c.sqlite) {
            try {
                const Translation t = translate(QString::fromUtf8(c.oracle), cat);
                // A statement that translates to another kind fails here even if its text matches,
                // so these tables can only hold statements whose result is plain SQL.
                EXPECT_EQ(t.kind, Translation::Kind::Sql);
                // Compares the whole text as UTF-8 bytes. One space left behind by a dropped
                // clause, or a bind left in lower case, is enough to fail the row.
                EXPECT_EQ(t.sql.toStdString(), std::string(c.sqlite));
            } catch (const zelva::EDatabaseError& e) {
                ADD_FAILURE() << "unexpected error: " << e.what();
            }
        } else {
            try {
                const Translation t = translate(QString::fromUtf8(c.oracle), cat);
                // Reached only when translate() returned where it should have thrown; the SQL it
                // made is printed, as that shows how the statement was misread.
                ADD_FAILURE() << "no error; got: " << t.sql.toStdString();
            } catch (const zelva::EDatabaseError& e) {
                // Looks for a fragment, so the wording around it may change. The search is on
                // bytes and minds case: an accented fragment such as "não terminado" matches only
                // if what() gives UTF-8, and "Parênteses" needs its capital.
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
        }
    }
}

}  // namespace

// Takes whole statements in which several rules meet. In the role check, user# becomes "USER#"
// because of its hash sign, user$.user# becomes "USER$"."USER#", and the bare USER at the end
// becomes ora_user(), so three lookalike words get three treatments in one text. The line breaks
// and indents must come through as they were.
TEST(Translator, SystemStatements)
{
    // NVL, DECODE, UPPER and min stay under their own names; only names that SQLite could not
    // resolve by itself are replaced. The pattern '*BDE*%' passes through untouched, as the
    // contents of a string are not searched for operators.
    static const SqlCase cases[] = {
        {"session", "select * from zelva.zelva_session where name like '*BDE*%' order by n_value",
         "select * from \"ZELVA.ZELVA_SESSION\" ZELVA_SESSION where name like '*BDE*%' order by n_value NULLS LAST", nullptr},
        {"delete", "delete zelva.zelva_session where name like '*BDE*%'",
         "delete FROM \"ZELVA.ZELVA_SESSION\" AS ZELVA_SESSION where name like '*BDE*%'", nullptr},
        {"sysdate", "SELECT SYSDATE \"Data\" FROM DUAL", "SELECT ora_sysdate() \"Data\" FROM DUAL", nullptr},
        {"pkg no args", "SELECT NVL(zelva.pkg_zelva.get_NO_INSERT,0) NO_INSERT, NVL(zelva.pkg_zelva.get_NO_UPDATE,0) NO_UPDATE, NVL(zelva.pkg_zelva.get_NO_DELETE,0) NO_DELETE from DUAL",
         "SELECT NVL(ora_call('ZELVA.PKG_ZELVA.GET_NO_INSERT'),0) NO_INSERT, NVL(ora_call('ZELVA.PKG_ZELVA.GET_NO_UPDATE'),0) NO_UPDATE, NVL(ora_call('ZELVA.PKG_ZELVA.GET_NO_DELETE'),0) NO_DELETE from DUAL", nullptr},
        {"pkg mixed case", "select ZELVA.PKG_ZELVA.Get_Empresa EMPRESA from dual",
         "select ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA') EMPRESA from dual", nullptr},
        {"pkg args", "select ZELVA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual",
         "select ora_call('ZELVA.PKG_ERRO.MENSAGEM_PKG', :MENSAGEM) mensagem from dual", nullptr},
        {"user", "select user \"USER\" from dual", "select ora_user() \"USER\" from dual", nullptr},
        {"uid", "select uid \"CODIGO_USER\" from dual", "select ora_uid() \"CODIGO_USER\" from dual", nullptr},
        {"min", "select UPPER(min(name)) NAME from ZELVA.parameters",
         "select UPPER(min(name)) NAME from \"ZELVA.PARAMETERS\" PARAMETERS", nullptr},
        {"nextval", "SELECT SEQ_X.NEXTVAL SEQUENCIAL FROM DUAL", "SELECT ora_nextval('SEQ_X') SEQUENCIAL FROM DUAL", nullptr},
        {"mixed", "SELECT sysdate - 0.125 d, nvl(null,'x') v, decode(2,1,'um',2,'dois','outro') w, zelva.pkg_zelva.get_empresa e from dual",
         "SELECT ora_sysdate() - 0.125 d, nvl(null,'x') v, decode(2,1,'um',2,'dois','outro') w, ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA') e from dual", nullptr},
        {"role check",
         "SELECT name USERNAME, user# USER_ID\n    FROM sys.user$\n    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role\n                          where privs.grantee# = user$.user#\n                            and privs.privilege# = role.user#\n                            and role.name = :ROLE)\n      AND name = USER",
         "SELECT name USERNAME, \"USER#\" USER_ID\n    FROM \"SYS.USER$\" \"USER$\"\n    WHERE exists (select * from \"SYS.SYSAUTH$\" privs, \"SYS.USER$\" role\n                          where privs.\"GRANTEE#\" = \"USER$\".\"USER#\"\n                            and privs.\"PRIVILEGE#\" = role.\"USER#\"\n                            and role.name = :ROLE)\n      AND name = ora_user()", nullptr},
    };
    // The count comes from the array itself, so adding a row needs no other change.
    runCases(cases, std::size(cases));
}

// A table with its schema becomes one quoted upper-case identifier, and the bare table name is
// added as its alias so that references such as BANCO.NOME still resolve. An alias already written
// is kept: zelva_fin.banco b gives "ZELVA_FIN.BANCO" b. A column of three parts loses its schema
// and goes through that alias, zelva_fin.banco.nome becoming BANCO.nome. Unquoted names holding $
// or # are quoted in upper case, while names quoted in the source stay as written.
TEST(Translator, Names)
{
    // Targets of INSERT, UPDATE and DELETE take their alias with AS, which SQLite's grammar asks
    // for there, unlike in a select. The left side of SET must be a bare column in SQLite, so set
    // x.a = 1, x.c = x.d becomes set a = 1, c = x.d: the qualifier goes from the targets and stays
    // in the value.
    static const SqlCase cases[] = {
        {"schema table gets its name as alias", "select BANCO.NOME from ZELVA_FIN.BANCO",
         "select BANCO.NOME from \"ZELVA_FIN.BANCO\" BANCO", nullptr},
        {"explicit alias kept", "select b.nome from zelva_fin.banco b, zelva_fin.agencia a",
         "select b.nome from \"ZELVA_FIN.BANCO\" b, \"ZELVA_FIN.AGENCIA\" a", nullptr},
        {"schema.table.column through the alias", "select zelva_fin.banco.nome from zelva_fin.banco",
         "select BANCO.nome from \"ZELVA_FIN.BANCO\" BANCO", nullptr},
        {"schema.table.*", "select zelva_fin.banco.* from zelva_fin.banco",
         "select BANCO.* from \"ZELVA_FIN.BANCO\" BANCO", nullptr},
        {"join target", "select * from zelva.a join zelva.b on a.x = b.x",
         "select * from \"ZELVA.A\" A join \"ZELVA.B\" B on a.x = b.x", nullptr},
        {"insert target", "insert into zelva.t (a) values (1)", "insert into \"ZELVA.T\" AS T (a) values (1)", nullptr},
        {"update target", "update zelva.t set a = 1", "update \"ZELVA.T\" AS T set a = 1", nullptr},
        {"update alias", "update zelva.t x set x.a = 1, x.c = x.d where x.b = 2",
         "update \"ZELVA.T\" AS x set a = 1, c = x.d where x.b = 2", nullptr},
        {"update through schema.table.column", "update zelva.t set zelva.t.a = 1, t.user# = 2",
         "update \"ZELVA.T\" AS T set a = 1, \"USER#\" = 2", nullptr},
        {"delete alias", "delete from zelva.t x where x.b = 2", "delete from \"ZELVA.T\" AS x where x.b = 2", nullptr},
        {"delete alias without FROM", "delete t x where x.b = 2", "delete FROM t AS x where x.b = 2", nullptr},
        {"insert alias", "insert into zelva.t x (a) values (1)", "insert into \"ZELVA.T\" AS x (a) values (1)", nullptr},
        {"delete from target", "delete from zelva.t where a = 1", "delete from \"ZELVA.T\" AS T where a = 1", nullptr},
        {"schema in any case", "select * from Zelva_Coop.Cota", "select * from \"ZELVA_COOP.COTA\" COTA", nullptr},
        {"not a schema: alias.column", "select x.y from t x", "select x.y from t x", nullptr},
        {"dollar and hash names", "select user#, t.name$ from t", "select \"USER#\", t.\"NAME$\" from t", nullptr},
        {"dictionary table alias", "select * from sys.user$", "select * from \"SYS.USER$\" \"USER$\"", nullptr},
        {"quoted names untouched", "select \"user$\", \"Nome\" from \"ZELVA.T\"", "select \"user$\", \"Nome\" from \"ZELVA.T\"", nullptr},
        {"SYS.DUAL", "select 1 from sys.dual", "select 1 from DUAL", nullptr},
        {"DUAL kept", "select 1 from dual", "select 1 from dual", nullptr},
        {"standalone function", "select zelva.clausula_in(:lista) from dual",
         "select ora_call('ZELVA.CLAUSULA_IN', :LISTA) from dual", nullptr},
        {"standalone function without arguments", "select zelva.set_nls_parameters from dual",
         "select ora_call('ZELVA.SET_NLS_PARAMETERS') from dual", nullptr},
        {"package function with empty parentheses", "select zelva.pkg_zelva.get_empresa() from dual",
         "select ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA') from dual", nullptr},
        {"package call nested", "select nvl(zelva_fin.pkg_titulo.saldo(t.id, zelva.pkg_zelva.get_empresa), 0) from zelva_fin.titulo t",
         "select nvl(ora_call('ZELVA_FIN.PKG_TITULO.SALDO', t.id, ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA')), 0) from \"ZELVA_FIN.TITULO\" t", nullptr},
        {"qualified sequence", "select zelva.seq_t.nextval from dual", "select ora_nextval('ZELVA.SEQ_T') from dual", nullptr},
        {"currval", "select seq_t.CurrVal from dual", "select ora_currval('SEQ_T') from dual", nullptr},
        {"sequence in insert", "insert into zelva.t (id, dt) values (zelva.seq_t.nextval, sysdate)",
         "insert into \"ZELVA.T\" AS T (id, dt) values (ora_nextval('ZELVA.SEQ_T'), ora_sysdate())", nullptr},
    };
    // Calls carry their full upper-case name as a string, and empty parentheses give the same text
    // as none. Arguments are translated in their turn, so saldo(t.id, zelva.pkg_zelva.get_empresa)
    // yields one ora_call inside another. A sequence keeps its schema only if the source gave one:
    // 'ZELVA.SEQ_T' against 'SEQ_T'.
    runCases(cases, std::size(cases));
}

// SYSDATE, USER and UID are replaced only when they stand alone; after a dot, as in t.user, the
// word is a column and is left. Bind names are brought to upper case, so :nome and :Nome become
// the same :NOME, and the numbered :1 is unchanged. A colon inside a string, a quoted name or a
// comment starts no bind.
TEST(Translator, PseudoColumnsAndBinds)
{
    // Oracle treats an empty string as NULL and SQLite does not, hence the replacement of ''. The
    // pair of quotes in 'it''s' is an escaped quote inside a longer string and must not be taken
    // for one. A date literal becomes a TO_DATE call with its format spelled out, as SQLite has no
    // such literal.
    static const SqlCase cases[] = {
        {"sysdate any case", "select SysDate from dual", "select ora_sysdate() from dual", nullptr},
        {"user compared", "select 1 from t where login = user", "select 1 from t where login = ora_user()", nullptr},
        {"column named user through alias", "select t.user from t", "select t.user from t", nullptr},
        {"uid", "select uid from dual", "select ora_uid() from dual", nullptr},
        {"binds upper-cased", "select :nome, :Nome, :1 from dual", "select :NOME, :NOME, :1 from dual", nullptr},
        {"bind-like text in strings and comments", "select ':x', \":y\" /* :z */ from dual",
         "select ':x', \":y\" /* :z */ from dual", nullptr},
        {"date literal", "select date '2024-02-29' from dual", "select TO_DATE('2024-02-29', 'YYYY-MM-DD') from dual", nullptr},
        {"empty string is NULL", "select nvl(a, '') from t where b <> ''", "select nvl(a, NULL) from t where b <> NULL", nullptr},
        {"quote inside string kept", "select 'it''s' from dual", "select 'it''s' from dual", nullptr},
        {"comments and tags kept", "select /*PRG#12*/ /*+ FIRST_ROWS */ a from t where 1=1 /* Clausula WHERE */ -- fim",
         "select /*PRG#12*/ /*+ FIRST_ROWS */ a from t where 1=1 /* Clausula WHERE */ -- fim", nullptr},
        {"trailing semicolon dropped", "select 1 from dual;", "select 1 from dual", nullptr},
    };
    // Comments and hints must survive in place, even one that ends the text.
    runCases(cases, std::size(cases));
}

// Oracle sorts NULLs last ascending and first descending, and SQLite does the reverse, so each
// sort item gets its rule written out: a, b desc becomes a NULLS LAST, b desc NULLS FIRST. An item
// that already states NULLS FIRST is left alone. The same holds in a window, a compound and a
// subquery. The comma within nvl(a, 0) does not end an item, so the rule follows the closing
// parenthesis.
TEST(Translator, Statements)
{
    // SQLite has no row locks, so FOR UPDATE goes with its OF list, its NOWAIT and the space
    // before it. Deleting from plain t adds FROM but no alias, since the name has not changed;
    // zelva.t becomes a quoted name and does need one. TRUNCATE becomes a DELETE of the whole
    // table.
    static const SqlCase cases[] = {
        {"NULLs sort last ascending, first descending", "select a, b from t order by a, b desc, c asc, d nulls first",
         "select a, b from t order by a NULLS LAST, b desc NULLS FIRST, c asc NULLS LAST, d nulls first", nullptr},
        {"ORDER BY of an analytic function",
         "select row_number() over (partition by a order by b desc), sum(c) over (order by d rows between unbounded preceding and current row) from t",
         "select row_number() over (partition by a order by b desc NULLS FIRST), sum(c) over (order by d NULLS LAST rows between unbounded preceding and current row) from t",
         nullptr},
        {"ORDER BY of a compound", "select a from t union select b from u order by 1 desc",
         "select a from t union select b from u order by 1 desc NULLS FIRST", nullptr},
        {"ORDER BY of a subquery item", "select * from (select a from t order by nvl(a, 0), b) x",
         "select * from (select a from t order by nvl(a, 0) NULLS LAST, b NULLS LAST) x", nullptr},
        {"delete without FROM", "DELETE zelva.t WHERE a = 1", "DELETE FROM \"ZELVA.T\" AS T WHERE a = 1", nullptr},
        {"delete without FROM unqualified", "delete t", "delete FROM t", nullptr},
        {"MINUS", "select a from t minus select a from u", "select a from t EXCEPT select a from u", nullptr},
        {"FOR UPDATE dropped", "select a from t where b = 1 for update", "select a from t where b = 1", nullptr},
        {"FOR UPDATE OF NOWAIT dropped", "select a from t x where b = 1 for update of x.a nowait",
         "select a from t x where b = 1", nullptr},
        {"insert select", "insert into zelva.t (a) select b from zelva.u where c = :c",
         "insert into \"ZELVA.T\" AS T (a) select b from \"ZELVA.U\" U where c = :C", nullptr},
        {"truncate", "truncate table zelva.t", "DELETE FROM \"ZELVA.T\"", nullptr},
    };
    runCases(cases, std::size(cases));
}

// A run of || becomes a single ora_concat with all its operands, a || b || c giving ora_concat(a,
// b, c). The operator cannot simply be kept: in Oracle a NULL operand adds nothing to the text,
// while SQLite's || makes the whole result NULL.
TEST(Translator, Concatenation)
{
    // In Oracle || and + have the same rank and group from the left, which the nesting must show.
    // 1 + 2 || 'x' gives ora_concat(1 + 2, 'x'), but 'a' || 1 + 2 gives ora_concat('a', 1) + 2,
    // and a || b + c || d puts the first chain inside the second. Multiplication and a unary minus
    // bind tighter and stay whole inside an operand.
    static const SqlCase cases[] = {
        {"chain", "select a || b || c from t", "select ora_concat(a, b, c) from t", nullptr},
        {"no spaces", "select a||'-'||b from t", "select ora_concat(a, '-', b) from t", nullptr},
        {"alias after chain", "select t.a || 'x' nome from t", "select ora_concat(t.a, 'x') nome from t", nullptr},
        {"function operands", "select nvl(a, 'x') || substr(b, 1, 2) from t",
         "select ora_concat(nvl(a, 'x'), substr(b, 1, 2)) from t", nullptr},
        {"inside a function argument", "select upper(a || b), c from t", "select upper(ora_concat(a, b)), c from t", nullptr},
        {"+ binds like || and groups left", "select 1 + 2 || 'x' from dual", "select ora_concat(1 + 2, 'x') from dual", nullptr},
        {"|| then +", "select 'a' || 1 + 2 from dual", "select ora_concat('a', 1) + 2 from dual", nullptr},
        {"* binds tighter", "select 'a' || 2 * 3 from dual", "select ora_concat('a', 2 * 3) from dual", nullptr},
        {"two chains around +", "select a || b + c || d from t", "select ora_concat(ora_concat(a, b) + c, d) from t", nullptr},
        {"unary minus operand", "select 'a' || -1 from dual", "select ora_concat('a', -1) from dual", nullptr},
        {"comparison bounds", "select 1 from t where a || b = c || d",
         "select 1 from t where ora_concat(a, b) = ora_concat(c, d)", nullptr},
        {"LIKE pattern", "select 1 from t where nome like :p || '%'", "select 1 from t where nome like ora_concat(:P, '%')", nullptr},
        {"AND bounds", "select 1 from t where a = 1 and b || c = 'x'", "select 1 from t where a = 1 and ora_concat(b, c) = 'x'", nullptr},
        {"CASE operand", "select 'a' || case when x = 1 then 'b' else 'c' end || 'd' from t",
         "select ora_concat('a', case when x = 1 then 'b' else 'c' end, 'd') from t", nullptr},
        {"inside THEN", "select case when x = 1 then a || b else c end from t",
         "select case when x = 1 then ora_concat(a, b) else c end from t", nullptr},
        {"parenthesised", "select (a || b) || c from t", "select ora_concat((ora_concat(a, b)), c) from t", nullptr},
        {"package call operand", "select 'E' || zelva.pkg_zelva.get_empresa from dual",
         "select ora_concat('E', ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA')) from dual", nullptr},
        {"qualified column of a schema table", "select zelva.t.a || 'x' from zelva.t",
         "select ora_concat(T.a, 'x') from \"ZELVA.T\" T", nullptr},
        {"in SET", "update zelva.t set a = b || :c where d = 1", "update \"ZELVA.T\" AS T set a = ora_concat(b, :C) where d = 1", nullptr},
        {"date literal operands", "select date '2024-01-31' || 'x' || date '2024-02-01' from dual",
         "select ora_concat(TO_DATE('2024-01-31', 'YYYY-MM-DD'), 'x', TO_DATE('2024-02-01', 'YYYY-MM-DD')) from dual", nullptr},
        {"with empty string", "select a || '' from t", "select ora_concat(a, NULL) from t", nullptr},
        {"dangling", "select a || from t", nullptr, "||"},
    };
    // These rows also fix where an operand ends: at a comparison, LIKE, AND, THEN, a comma, an
    // alias or the = of SET. CASE up to its END counts as one operand. Parentheses are kept and
    // their chain is not merged with the outer one, so (a || b) || c holds two calls. An operator
    // with nothing after it is refused.
    runCases(cases, std::size(cases));
}

// The ROWNUM condition is taken out of WHERE, with its AND, and turned into a LIMIT: <= 10 gives
// 10, < 10 gives 9, and 5 >= rownum gives 5. The result for = 2 is LIMIT 0, because Oracle numbers
// only the rows that pass, so no row can be second before one was first. WHERE goes too when
// nothing else is left in it, and the AND of a BETWEEN does not separate conditions.
TEST(Translator, Rownum)
{
    // With a bind the number is known only at run time. SQLite reads a negative LIMIT as no limit,
    // so < :n becomes max(0, :N - 1): a bound 0 then gives no rows and not the whole table.
    // Equality needs a CASE, since only the value 1 can match a row.
    static const SqlCase cases[] = {
        {"<= alone", "select * from t where rownum <= 10", "select * from t LIMIT 10", nullptr},
        {"< gives n-1", "select * from t where rownum < 10", "select * from t LIMIT 9", nullptr},
        {"= 1", "select a from t where rownum = 1", "select a from t LIMIT 1", nullptr},
        {"= 2 never holds", "select a from t where rownum = 2", "select a from t LIMIT 0", nullptr},
        {"< 1 is no row", "select a from t where rownum < 1", "select a from t LIMIT 0", nullptr},
        {"reversed", "select a from t where 5 >= rownum", "select a from t LIMIT 5", nullptr},
        {"bind", "select a from t where rownum <= :n", "select a from t LIMIT max(0, :N)", nullptr},
        {"bind with <", "select a from t where rownum < :n", "select a from t LIMIT max(0, :N - 1)", nullptr},
        {"first of ANDs", "select a from t where rownum = 1 and b = 2", "select a from t where b = 2 LIMIT 1", nullptr},
        {"middle of ANDs", "select a from t where b = 2 and rownum <= 3 and c = 4",
         "select a from t where b = 2 and c = 4 LIMIT 3", nullptr},
        {"last of ANDs", "select a from t where b = 2 and rownum <= 3", "select a from t where b = 2 LIMIT 3", nullptr},
        {"BETWEEN's AND is no conjunct", "select a from t where b between 1 and 2 and rownum = 1",
         "select a from t where b between 1 and 2 LIMIT 1", nullptr},
        {"marker comment kept", "select a from t where 1=1 /* Clausula WHERE */ and rownum = 1",
         "select a from t where 1=1 /* Clausula WHERE */ LIMIT 1", nullptr},
        {"subquery", "select a from t where b in (select c from u where rownum = 1)",
         "select a from t where b in (select c from u LIMIT 1)", nullptr},
        {"subquery and outer", "select a from t where b = (select c from u where rownum = 1) and rownum <= 2",
         "select a from t where b = (select c from u LIMIT 1) LIMIT 2", nullptr},
        {"ORDER BY applies after: one table", "select a from t x where b = 1 and rownum <= 5 order by x.a",
         "select a from (SELECT * FROM t x where b = 1 LIMIT 5 OFFSET 0) x order by x.a NULLS LAST", nullptr},
        {"ORDER BY on a schema table", "select a from zelva.t where rownum = 1 order by a",
         "select a from (SELECT * FROM \"ZELVA.T\" T LIMIT 1 OFFSET 0) T order by a NULLS LAST", nullptr},
        {"ORDER BY over two tables", "select x.a, y.b from t x, u y where x.k = y.k and rownum <= 2 order by x.a",
         "SELECT * FROM (select x.a, y.b from t x, u y where x.k = y.k LIMIT 2 OFFSET 0) order by a NULLS LAST", nullptr},
        {"count before the limit", "select count(*) from zelva.t where a = 1 and rownum = 1",
         "select count(*) from (SELECT * FROM \"ZELVA.T\" T where a = 1 LIMIT 1 OFFSET 0) T", nullptr},
        {"GROUP BY after the limit", "select a, count(*) from t where rownum <= 100 group by a",
         "select a, count(*) from (SELECT * FROM t LIMIT 100 OFFSET 0) t group by a", nullptr},
        {"compound part", "select a from t where rownum = 1 union all select b from u",
         "SELECT * FROM (select a from t LIMIT 1) union all select b from u", nullptr},
        {"compound last part before its ORDER BY", "select a from t union select b from u where rownum <= 2 order by 1",
         "select a from t union SELECT * FROM (select b from u LIMIT 2) order by 1 NULLS LAST", nullptr},
        {"in select list", "select rownum, a from t", nullptr, "ROWNUM"},
        {"greater than", "select a from t where rownum > 1", nullptr, "ROWNUM"},
        {"inside OR", "select a from t where b = 1 or rownum = 1", nullptr, "ROWNUM"},
        {"= bind", "select a from t where rownum = :n", "select a from t LIMIT (CASE WHEN :N = 1 THEN 1 ELSE 0 END)", nullptr},
        {"in UPDATE", "update t set a = 1 where rownum = 1", nullptr, "ROWNUM"},
        {"aggregate over two tables", "select count(*) from t, u where rownum = 1", nullptr, "ROWNUM"},
    };
    // Oracle counts rows before sorting, grouping or aggregating, and SQLite applies LIMIT after
    // them. With one table the limited rows therefore become a subquery in FROM under the same
    // alias; with two tables and an ORDER BY the whole select is wrapped, and x.a outside it
    // becomes a. A part of a compound is wrapped as well, as SQLite takes LIMIT only at a
    // compound's end. Where no such form is expected, as with an aggregate over two tables, the
    // statement must be refused.
    runCases(cases, std::size(cases));
}

// Conditions marked (+) leave WHERE and become the ON of a LEFT JOIN to the marked table, without
// their marks; the others stay. In the first row b.z(+) = 1 has to move along with the join
// condition: left in WHERE it would discard the rows of a that have no match in b, and with them
// the point of the outer join.
TEST(Translator, OuterJoin)
{
    // A joined table has to come after the tables its condition reads, so FROM may be reordered:
    // from b, a with b marked gives a LEFT JOIN b, and a chain listed as a, c, b comes out as a,
    // b, c. Tables not marked keep their order and come first. Two conditions marking one table
    // share a single ON, linked by AND.
    static const SqlCase cases[] = {
        {"two tables", "select a.x, b.y from zelva.a a, zelva.b b where a.x = b.y(+) and b.z(+) = 1",
         "select a.x, b.y from \"ZELVA.A\" a LEFT JOIN \"ZELVA.B\" b ON a.x = b.y AND b.z = 1", nullptr},
        {"other conditions stay", "select a.x from a, b where a.k = 2 and a.x = b.y(+) and a.m = 3",
         "select a.x from a LEFT JOIN b ON a.x = b.y where a.k = 2 and a.m = 3", nullptr},
        {"(+) on the left side", "select a.x from a, b where b.y(+) = a.x", "select a.x from a LEFT JOIN b ON b.y = a.x", nullptr},
        {"outer table listed first", "select a.x from b, a where a.x = b.y(+)", "select a.x from a LEFT JOIN b ON a.x = b.y", nullptr},
        {"chain", "select 1 from a, b, c where a.x = b.x(+) and b.y = c.y(+)",
         "select 1 from a LEFT JOIN b ON a.x = b.x LEFT JOIN c ON b.y = c.y", nullptr},
        {"chain written backwards", "select 1 from a, c, b where b.y = c.y(+) and a.x = b.x(+)",
         "select 1 from a LEFT JOIN b ON a.x = b.x LEFT JOIN c ON b.y = c.y", nullptr},
        {"one table outer-joined to two", "select 1 from a, b, c where a.x = c.x(+) and b.y = c.y(+)",
         "select 1 from a, b LEFT JOIN c ON a.x = c.x AND b.y = c.y", nullptr},
        {"inner tables keep their order", "select 1 from a, b, c where a.x = b.x and a.y = c.y(+)",
         "select 1 from a, b LEFT JOIN c ON a.y = c.y where a.x = b.x", nullptr},
        {"schema tables without alias", "select banco.nome from zelva_fin.banco, zelva_fin.agencia where agencia.banco(+) = banco.id",
         "select banco.nome from \"ZELVA_FIN.BANCO\" BANCO LEFT JOIN \"ZELVA_FIN.AGENCIA\" AGENCIA ON agencia.banco = banco.id", nullptr},
        {"function of the joined column", "select 1 from a, b where a.x = nvl(b.y(+), 0)",
         "select 1 from a LEFT JOIN b ON a.x = nvl(b.y, 0)", nullptr},
        {"in a subquery", "select * from t where exists (select 1 from a, b where a.x = b.y(+) and a.t = t.id)",
         "select * from t where exists (select 1 from a LEFT JOIN b ON a.x = b.y where a.t = t.id)", nullptr},
        {"with ORDER BY", "select a.x from a, b where a.x = b.y(+) order by a.x",
         "select a.x from a LEFT JOIN b ON a.x = b.y order by a.x NULLS LAST", nullptr},
        {"with ROWNUM", "select a.x from a, b where a.x = b.y(+) and rownum = 1",
         "select a.x from a LEFT JOIN b ON a.x = b.y LIMIT 1", nullptr},
        {"inside OR", "select 1 from a, b where a.x = b.y(+) or a.z = 1", nullptr, "(+)"},
        {"inside nested OR", "select 1 from a, b where (a.x = b.y(+) or a.z = 1) and a.k = 1", nullptr, "(+)"},
        {"unqualified column", "select 1 from a, b where x(+) = a.y", nullptr, "(+)"},
        {"both ways", "select 1 from a, b where a.x(+) = b.y and b.z(+) = a.w", nullptr, "(+)"},
        {"two tables in one condition", "select 1 from a, b, c where a.x(+) = b.y(+)", nullptr, "(+)"},
        {"table of the outer query", "select 1 from a where a.x in (select 1 from b where b.y = a.z(+))", nullptr, "(+)"},
        {"with ANSI join", "select 1 from a join c on a.k = c.k, b where a.x = b.y(+)", nullptr, "(+)"},
        {"in UPDATE", "update a set x = 1 where a.y(+) = 1", nullptr, "(+)"},
    };
    // The refused rows are those where the mark gives no single left-to-right join: inside an OR,
    // on a column without its table, on two tables in one condition, on tables that each wait for
    // the other, on a table of the outer query, or next to an ANSI join. UPDATE has no FROM list
    // here to turn into a join.
    runCases(cases, std::size(cases));
}

// Constructs with no translation must raise an error that names them and not reach SQLite half
// changed. The fragment is the construct itself, so the person reading the message can find it in
// the statement; for an unknown command such as LOCK it is the first word.
TEST(Translator, Unsupported)
{
    // Small differences decide some rows. DISABLE on a constraint is refused, while ENABLE is
    // dropped in the SchemaDdl table, as only the latter leaves the meaning unchanged. A
    // constraint is accepted inside CREATE TABLE but not through ALTER TABLE, where SQLite cannot
    // add a foreign key.
    static const SqlCase cases[] = {
        {"connect by", "select a from t connect by prior a = b", nullptr, "CONNECT BY"},
        {"start with", "select a from t start with a = 1", nullptr, "START WITH"},
        {"merge", "merge into t using u on (t.a = u.a) when matched then update set b = 1", nullptr, "MERGE"},
        {"pivot", "select * from t pivot (sum(x) for y in (1, 2))", nullptr, "PIVOT"},
        {"keep", "select max(a) keep (dense_rank first order by b) from t", nullptr, "KEEP"},
        {"database link", "select * from t@remoto", nullptr, "@"},
        {"returning", "insert into t (a) values (1) returning a into :x", nullptr, "RETURNING"},
        {"declare", "declare x number; begin null; end;", nullptr, "DECLARE"},
        {"add constraint", "ALTER TABLE zelva.t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES zelva.u (b)", nullptr,
         "ADD CONSTRAINT"},
        {"alter modify", "ALTER TABLE zelva.t MODIFY (a NUMBER(5))", nullptr, "MODIFY"},
        {"create procedure", "CREATE OR REPLACE PROCEDURE zelva.p IS BEGIN NULL; END;", nullptr, "PROCEDURE"},
        {"create synonym", "CREATE SYNONYM x FOR zelva.t", nullptr, "SYNONYM"},
        {"temporary table", "CREATE GLOBAL TEMPORARY TABLE t (a NUMBER)", nullptr, "GLOBAL TEMPORARY"},
        {"disabled constraint", "CREATE TABLE t (a NUMBER, CONSTRAINT c CHECK (a > 0) DISABLE)", nullptr, "DISABLE"},
        {"alter session", "ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'", nullptr, "ALTER SESSION"},
        {"rollback to", "ROLLBACK TO SAVEPOINT a", nullptr, "ROLLBACK TO"},
        {"unknown command", "LOCK TABLE t IN EXCLUSIVE MODE", nullptr, "LOCK"},
        {"unbalanced", "select (a from t", nullptr, "Parênteses"},
        {"unterminated string", "select 'a from t", nullptr, "não terminado"},
        {"empty", "  -- nada\n", nullptr, "vazio"},
    };
    // The last rows fail on the text itself: an open parenthesis, an open string, and a statement
    // that holds nothing but a comment, which counts as empty.
    runCases(cases, std::size(cases));
}

// Storage clauses, USING INDEX, NOLOGGING and ENABLE are dropped, as they do not change what the
// table holds. Types keep their Oracle names but lose what SQLite could not parse: VARCHAR2(50
// BYTE) becomes VARCHAR2(50) and NUMBER(*,2) becomes NUMBER(38,2).
TEST(Translator, SchemaDdl)
{
    // SQLite takes a DEFAULT without parentheses only for a literal or a signed number, so SYSDATE
    // becomes (ora_sysdate()) while 'X' stays bare. The table after REFERENCES must get the same
    // quoted name as its own CREATE TABLE would, or the foreign key would point at nothing.
    static const SqlCase cases[] = {
        {"create table",
         "CREATE TABLE zelva_fin.banco (\n  cd_banco NUMBER(5) NOT NULL ENABLE,\n  nome VARCHAR2(50 BYTE),\n  sigla CHAR(3 CHAR) DEFAULT 'X',\n"
         "  valor NUMBER(*,2),\n  dt_cadastro DATE DEFAULT SYSDATE NOT NULL,\n  dt_dia DATE DEFAULT TRUNC(SYSDATE),\n  usuario VARCHAR2(30) DEFAULT USER,\n  obs CLOB,\n"
         "  CONSTRAINT pk_banco PRIMARY KEY (cd_banco) USING INDEX TABLESPACE idx PCTFREE 10 STORAGE (INITIAL 64K) ENABLE,\n"
         "  CONSTRAINT fk_emp FOREIGN KEY (cd_banco) REFERENCES zelva.empresa (cd_empresa) ON DELETE CASCADE\n"
         ") TABLESPACE dados PCTFREE 10 STORAGE (INITIAL 1M NEXT 1M) NOLOGGING",
         "CREATE TABLE \"ZELVA_FIN.BANCO\" (\n  cd_banco NUMBER(5) NOT NULL,\n  nome VARCHAR2(50),\n  sigla CHAR(3) DEFAULT 'X',\n"
         "  valor NUMBER(38,2),\n  dt_cadastro DATE DEFAULT (ora_sysdate()) NOT NULL,\n  dt_dia DATE DEFAULT (TRUNC(ora_sysdate())),\n  usuario VARCHAR2(30) DEFAULT (ora_user()),\n  obs CLOB,\n"
         "  CONSTRAINT pk_banco PRIMARY KEY (cd_banco),\n"
         "  CONSTRAINT fk_emp FOREIGN KEY (cd_banco) REFERENCES \"ZELVA.EMPRESA\" (cd_empresa) ON DELETE CASCADE\n)",
         nullptr},
        {"dictionary columns", "CREATE TABLE sys.user$ (user# NUMBER, name VARCHAR2(30))",
         "CREATE TABLE \"SYS.USER$\" (\"USER#\" NUMBER, name VARCHAR2(30))", nullptr},
        {"create index", "CREATE INDEX zelva_fin.ix_banco ON zelva_fin.banco (nome, sigla) TABLESPACE idx COMPUTE STATISTICS",
         "CREATE INDEX \"ZELVA_FIN.IX_BANCO\" ON \"ZELVA_FIN.BANCO\" (nome, sigla)", nullptr},
        {"unique index", "create unique index zelva.ux on zelva.t (a)", "create unique index \"ZELVA.UX\" on \"ZELVA.T\" (a)", nullptr},
        {"bitmap index", "create bitmap index zelva.bx on zelva.t (a)", "create index \"ZELVA.BX\" on \"ZELVA.T\" (a)", nullptr},
        {"view", "CREATE OR REPLACE VIEW zelva_fin.v_banco AS SELECT b.nome, b.cd || '-' || b.nome t FROM zelva_fin.banco b WITH READ ONLY",
         "DROP VIEW IF EXISTS \"ZELVA_FIN.V_BANCO\"; CREATE VIEW \"ZELVA_FIN.V_BANCO\" AS SELECT b.nome, ora_concat(b.cd, '-', b.nome) t FROM \"ZELVA_FIN.BANCO\" b",
         nullptr},
        {"view with outer join and columns", "create view zelva.v (a, b) as select x.a, y.b from zelva.x x, zelva.y y where x.k = y.k(+)",
         "CREATE VIEW \"ZELVA.V\" (a, b) AS select x.a, y.b from \"ZELVA.X\" x LEFT JOIN \"ZELVA.Y\" y ON x.k = y.k", nullptr},
        {"drop table", "DROP TABLE zelva.t CASCADE CONSTRAINTS PURGE", "DROP TABLE \"ZELVA.T\"", nullptr},
        {"drop view", "drop view zelva.v", "DROP VIEW \"ZELVA.V\"", nullptr},
        {"alter add column", "ALTER TABLE zelva.t ADD (obs VARCHAR2(100) DEFAULT 'x')",
         "ALTER TABLE \"ZELVA.T\" ADD COLUMN obs VARCHAR2(100) DEFAULT 'x'", nullptr},
    };
    // SQLite cannot replace a view in place, so OR REPLACE yields two statements in one text, a
    // DROP VIEW IF EXISTS and then the CREATE. The view's query goes through the ordinary rules,
    // concatenation and outer joins included. BITMAP is dropped and the index made as a plain one.
    runCases(cases, std::size(cases));
}
