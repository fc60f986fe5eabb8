/*
 * Checks the rewriting of Oracle SQL into SQLite's dialect by comparing what translate() returns
 * with an expected text, character for character. Tables of cases go to runCases, which translates
 * each statement against a Catalog and then either compares kind and text or looks for a piece of
 * an EDatabaseError's message. Tests that need other parts of a Translation, such as
 * parameterNames, rowNumbers or replaces, call translate() themselves. The Catalog is a set of
 * functions that answer questions about names, so these tests open no database and a case does not
 * depend on the one before it. Since whole texts are compared, a change in blanks, letter case or
 * alias quoting fails cases far from the rule that was changed.
 */
#include "platform/embedded/Translator.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

using namespace zelva::embedded;

namespace {

Catalog testCatalog()
{
    Catalog c;
    // The question is about the package and not the function inside it: GET_NO_INSERT is listed
    // nowhere here, yet zelva.pkg_zelva.get_NO_INSERT is expected to become
    // ora_call('ZELVA.PKG_ZELVA.GET_NO_INSERT'). A new package used in a case must be added here,
    // or its three-part name looks just like schema.table.column.
    c.isPackage = [](const QString& q) {
        return q == u"ZELVA.PKG_ZELVA" || q == u"ZELVA.PKG_ERRO" || q == u"ZELVA_FIN.PKG_TITULO";
    };
    // Functions outside a package. Written without parentheses, zelva.set_nls_parameters has the
    // shape of a qualified column, and this answer is what tells the two apart.
    c.isProcedure = [](const QString& q) { return q == u"ZELVA.SET_NLS_PARAMETERS" || q == u"ZELVA.CLAUSULA_IN"; };
    return c;
}

// One row of a table. A row sets either sqlite or error: with sqlite null, error must point to
// text, because runCases hands it to std::string::find, which does not accept a null pointer. The
// members point to string literals, so the tables can be static and own nothing.
struct SqlCase {
    const char* name;
    // Read as UTF-8, so accented letters may stand in literals, bind names and aliases.
    const char* oracle;
    const char* sqlite;  // nullptr: an error is expected
    // Looked for as a substring with exact letter case, so a short piece such as "(+)" or
    // "agrupamento" is enough and the rest of the wording may change. Null in rows that expect a
    // translation.
    const char* error;   // part of the error text
};

// Takes a pointer and a count because the tables differ in length; callers take std::size while
// the name still denotes an array. The default catalog is built anew for each call that omits it
// and lives until that call returns, which is long enough for the reference.
void runCases(const SqlCase* cases, std::size_t count, const Catalog& cat = testCatalog())
{
    for (std::size_t i = 0; i < count; ++i) {
        const SqlCase& c = cases[i];
        // Failures of different cases are reported from the same few lines below, so the case's
        // name and Oracle text are attached to them. The trace ends with the iteration and does
        // not leak into the next case.
        SCOPED_TRACE(std::string(c.name) + ": " + c.oracle);
        if (c.sqlite) {
            // An exception that left this function would end the whole test at the first bad
            // statement. Caught here, it is a failure of one case and the loop goes on with the
            // rest. Exceptions of other types still pass through.
            try {
                const Translation t = translate(QString::fromUtf8(c.oracle), cat);
                // Checked beside the text, so a statement put into another kind fails here even
                // where its text agrees.
                EXPECT_EQ(t.kind, Translation::Kind::Sql);
                // Both sides are UTF-8 in std::string, so accents compare byte for byte and a
                // mismatch is printed as readable text.
                EXPECT_EQ(t.sql.toStdString(), std::string(c.sqlite));
            } catch (const zelva::EDatabaseError& e) {
                ADD_FAILURE() << "unexpected error: " << e.what();
            }
        } else {
            try {
                // Getting past this line is the failure, since translate() should have thrown. The
                // text it gave is printed, which shows what the statement would have been run as.
                const Translation t = translate(QString::fromUtf8(c.oracle), cat);
                ADD_FAILURE() << "no error; got: " << t.sql.toStdString();
            } catch (const zelva::EDatabaseError& e) {
                // find gives npos when the piece is not in the message. Pieces such as
                // "Parênteses" hold accents, so the message has to be UTF-8 too for them to match.
                // The message is printed on a mismatch, which tells a wrong error from a missing
                // one.
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
        }
    }
}

}  // namespace

// Whole statements in which several rewrites meet, so that one rule is seen not to disturb
// another. Text that needs no rewriting keeps its letter case, blanks and line breaks, as the
// "role check" case shows across several lines. Its bare USER becomes ora_user(), while the quoted
// "USER" that is an alias in the "user" case remains a name.
TEST(Translator, SystemStatements)
{
    // In "mixed", 0.125 has three decimals and so becomes (125 / 1000.0), an integer over a power
    // of ten, and the subtraction around it becomes ora_sub. DECODE hands its value 2 and its
    // search values 1 and 2 to ora_decode, while the results stay in the arms of a CASE, where
    // SQLite evaluates just the arm it picks. A name with # such as user# is quoted in upper case,
    // because # cannot be part of a bare SQLite name.
    static const SqlCase cases[] = {
        {"session", "select * from zelva.zelva_session where name like '*BDE*%' order by n_value",
         "select * from \"ZELVA.ZELVA_SESSION\" ZELVA_SESSION where name like '*BDE*%' order by n_value NULLS LAST",
         nullptr},
        {"delete", "delete zelva.zelva_session where name like '*BDE*%'",
         "delete FROM \"ZELVA.ZELVA_SESSION\" AS ZELVA_SESSION where name like '*BDE*%'", nullptr},
        {"sysdate", "SELECT SYSDATE \"Data\" FROM DUAL", "SELECT ora_sysdate() AS \"Data\" FROM DUAL", nullptr},
        {"pkg no args",
         "SELECT NVL(zelva.pkg_zelva.get_NO_INSERT,0) NO_INSERT, NVL(zelva.pkg_zelva.get_NO_UPDATE,0) NO_UPDATE, "
         "NVL(zelva.pkg_zelva.get_NO_DELETE,0) NO_DELETE from DUAL",
         "SELECT NVL(ora_call('ZELVA.PKG_ZELVA.GET_NO_INSERT'),0) AS \"NO_INSERT\", "
         "NVL(ora_call('ZELVA.PKG_ZELVA.GET_NO_UPDATE'),0) AS \"NO_UPDATE\", "
         "NVL(ora_call('ZELVA.PKG_ZELVA.GET_NO_DELETE'),0) AS \"NO_DELETE\" from DUAL",
         nullptr},
        {"pkg mixed case", "select ZELVA.PKG_ZELVA.Get_Empresa EMPRESA from dual",
         "select ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA') AS \"EMPRESA\" from dual", nullptr},
        {"pkg args", "select ZELVA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual",
         "select ora_call('ZELVA.PKG_ERRO.MENSAGEM_PKG', :MENSAGEM) AS \"MENSAGEM\" from dual", nullptr},
        {"user", "select user \"USER\" from dual", "select ora_user() AS \"USER\" from dual", nullptr},
        {"uid", "select uid \"CODIGO_USER\" from dual", "select ora_uid() AS \"CODIGO_USER\" from dual", nullptr},
        {"min", "select UPPER(min(name)) NAME from ZELVA.parameters",
         "select UPPER(min(name)) AS \"NAME\" from \"ZELVA.PARAMETERS\" PARAMETERS", nullptr},
        {"nextval", "SELECT SEQ_X.NEXTVAL SEQUENCIAL FROM DUAL",
         "SELECT ora_nextval('SEQ_X') AS \"SEQUENCIAL\" FROM DUAL", nullptr},
        {"mixed",
         "SELECT sysdate - 0.125 d, nvl(null,'x') v, decode(2,1,'um',2,'dois','outro') w, zelva.pkg_zelva.get_empresa "
         "e from dual",
         "SELECT ora_sub(ora_sysdate(), (125 / 1000.0)) AS \"D\", nvl(null,'x') AS \"V\", CASE ora_decode(2, 1, 2) "
         "WHEN 1 THEN 'um' WHEN 2 THEN 'dois' ELSE 'outro' END AS \"W\", ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA') AS "
         "\"E\" from dual",
         nullptr},
        {"role check",
         "SELECT name USERNAME, user# USER_ID\n    FROM sys.user$\n    WHERE exists (select * from sys.sysauth$ privs, "
         "sys.user$ role\n                          where privs.grantee# = user$.user#\n                            "
         "and privs.privilege# = role.user#\n                            and role.name = :ROLE)\n      AND name = USER",
         "SELECT name AS \"USERNAME\", \"USER#\" AS \"USER_ID\"\n    FROM \"SYS.USER$\" \"USER$\"\n    WHERE exists "
         "(select * from \"SYS.SYSAUTH$\" privs, \"SYS.USER$\" role\n                          where "
         "privs.\"GRANTEE#\" = \"USER$\".\"USER#\"\n                            and privs.\"PRIVILEGE#\" = "
         "role.\"USER#\"\n                            and role.name = :ROLE)\n      AND name = ora_user()",
         nullptr},
    };
    runCases(cases, std::size(cases));
}

// A schema and its table become one quoted name with the dot inside, "ZELVA_FIN.BANCO", because
// SQLite would read the part before a dot as an attached database. The bare table name is then
// added as an alias, so that a column written BANCO.NOME still finds its table. Where the
// statement gives an alias of its own, that one is kept. INSERT, UPDATE and DELETE take the alias
// with AS, which SQLite requires there, although Oracle text has none.
TEST(Translator, Names)
{
    // The left side of SET loses its qualifier, since SQLite takes a bare column there, and the
    // right side keeps it: x.c = x.d becomes c = x.d. A prefix is taken as a schema by its name,
    // so x.y stays alias.column. DUAL drops whatever schema stands before it, and an unqualified
    // dual is left as written. Sequences are passed to ora_nextval and ora_currval by name in
    // upper case, with the schema if one was given, and the column is then called NEXTVAL or
    // CURRVAL without it.
    static const SqlCase cases[] = {
        {"schema table gets its name as alias", "select BANCO.NOME from ZELVA_FIN.BANCO",
         "select BANCO.NOME AS \"NOME\" from \"ZELVA_FIN.BANCO\" BANCO", nullptr},
        {"explicit alias kept", "select b.nome from zelva_fin.banco b, zelva_fin.agencia a",
         "select b.nome AS \"NOME\" from \"ZELVA_FIN.BANCO\" b, \"ZELVA_FIN.AGENCIA\" a", nullptr},
        {"schema.table.column through the alias", "select zelva_fin.banco.nome from zelva_fin.banco",
         "select BANCO.nome AS \"NOME\" from \"ZELVA_FIN.BANCO\" BANCO", nullptr},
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
        {"academic schema", "select * from zelva_acad.matricula", "select * from \"ZELVA_ACAD.MATRICULA\" MATRICULA", nullptr},
        {"not a schema: alias.column", "select x.y from t x", "select x.y AS \"Y\" from t x", nullptr},
        {"dollar and hash names", "select user#, t.name$ from t", "select \"USER#\" AS \"USER#\", t.\"NAME$\" AS \"NAME$\" from t", nullptr},
        {"dictionary table alias", "select * from sys.user$", "select * from \"SYS.USER$\" \"USER$\"", nullptr},
        {"quoted names untouched", "select \"user$\", \"Nome\" from \"ZELVA.T\"", "select \"user$\" AS \"user$\", \"Nome\" AS \"Nome\" from \"ZELVA.T\"", nullptr},
        {"SYS.DUAL", "select 1 from sys.dual", "select 1 AS \"1\" from DUAL", nullptr},
        {"DUAL of another schema", "select 1 from ZELVA.dual", "select 1 AS \"1\" from DUAL", nullptr},
        {"DUAL kept", "select 1 from dual", "select 1 AS \"1\" from dual", nullptr},
        {"standalone function", "select zelva.clausula_in(:lista) from dual",
         "select ora_call('ZELVA.CLAUSULA_IN', :LISTA) AS \"ZELVA.CLAUSULA_IN(:LISTA)\" from dual", nullptr},
        {"standalone function without arguments", "select zelva.set_nls_parameters from dual",
         "select ora_call('ZELVA.SET_NLS_PARAMETERS') AS \"ZELVA.SET_NLS_PARAMETERS\" from dual", nullptr},
        {"package function with empty parentheses", "select zelva.pkg_zelva.get_empresa() from dual",
         "select ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA') AS \"ZELVA.PKG_ZELVA.GET_EMPRESA()\" from dual", nullptr},
        {"package call nested", "select nvl(zelva_fin.pkg_titulo.saldo(t.id, zelva.pkg_zelva.get_empresa), 0) from zelva_fin.titulo t",
         "select nvl(ora_call('ZELVA_FIN.PKG_TITULO.SALDO', t.id, ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA')), 0) AS \"NVL(ZELVA_FIN.PKG_TITULO.SALDO(T.ID,ZELVA.PKG_ZELVA.GET_EMPRESA),0)\" from \"ZELVA_FIN.TITULO\" t", nullptr},
        {"qualified sequence", "select zelva.seq_t.nextval from dual", "select ora_nextval('ZELVA.SEQ_T') AS \"NEXTVAL\" from dual", nullptr},
        {"currval", "select seq_t.CurrVal from dual", "select ora_currval('SEQ_T') AS \"CURRVAL\" from dual", nullptr},
        {"sequence in insert", "insert into zelva.t (id, dt) values (zelva.seq_t.nextval, sysdate)",
         "insert into \"ZELVA.T\" AS T (id, dt) values (ora_nextval('ZELVA.SEQ_T'), ora_sysdate())", nullptr},
    };
    runCases(cases, std::size(cases));
}

// SYSDATE, USER and UID have no parentheses in Oracle, so the translator must tell them from
// columns by where they stand: a bare user is the function, and t.user is a column because of its
// qualifier. Binds are folded to upper case, which makes :nome and :Nome one parameter. Colons
// inside strings, quoted names and comments are no binds and must pass through unchanged.
TEST(Translator, PseudoColumnsAndBinds)
{
    // Oracle reads '' as NULL, so the literal itself is replaced: b <> '' becomes b <> NULL, which
    // holds for no row in either engine. The column name is still taken from the original text,
    // hence the alias NVL(A,'') over nvl(a, NULL). Two quotes inside a literal, as in 'it''s', are
    // an escaped quote and not an empty string. An alias goes directly after its expression and
    // before a comment that follows, and comments, hints and program tags are kept in place.
    static const SqlCase cases[] = {
        {"sysdate any case", "select SysDate from dual", "select ora_sysdate() AS \"SYSDATE\" from dual", nullptr},
        {"user compared", "select 1 from t where login = user", "select 1 AS \"1\" from t where login = ora_user()", nullptr},
        {"column named user through alias", "select t.user from t", "select t.user AS \"USER\" from t", nullptr},
        {"uid", "select uid from dual", "select ora_uid() AS \"UID\" from dual", nullptr},
        {"binds upper-cased", "select :nome, :Nome, :1 from dual", "select :NOME AS \":NOME\", :NOME AS \":NOME\", :1 AS \":1\" from dual", nullptr},
        {"bind-like text in strings and comments", "select ':x', \":y\" /* :z */ from dual",
         "select ':x' AS \"':X'\", \":y\" AS \":y\" /* :z */ from dual", nullptr},
        {"date literal", "select date '2024-02-29' from dual", "select TO_DATE('2024-02-29', 'YYYY-MM-DD') AS \"DATE'2024-02-29'\" from dual", nullptr},
        {"empty string is NULL", "select nvl(a, '') from t where b <> ''", "select nvl(a, NULL) AS \"NVL(A,'')\" from t where b <> NULL", nullptr},
        {"quote inside string kept", "select 'it''s' from dual", "select 'it''s' AS \"'IT''S'\" from dual", nullptr},
        {"comments and tags kept", "select /*PRG#12*/ /*+ FIRST_ROWS */ a from t where 1=1 /* Clausula WHERE */ -- fim",
         "select /*PRG#12*/ /*+ FIRST_ROWS */ a AS \"A\" from t where 1=1 /* Clausula WHERE */ -- fim", nullptr},
        {"trailing semicolon dropped", "select 1 from dual;", "select 1 AS \"1\" from dual", nullptr},
    };
    runCases(cases, std::size(cases));
}

// Each bind once, upper-cased, in the order the text first names it.
TEST(Translator, BindNames)
{
    // Has its own struct because the check is on Translation::parameterNames, which runCases does
    // not look at. The expected names are joined by commas in the order wanted.
    struct Case {
        const char* oracle;
        const char* names;
    };
    // The second row fixes the order as that of first appearance and not of the alphabet: :b comes
    // before :a, and the later :B and :A add nothing, which gives B,A. The accented row needs
    // upper-casing that knows more than ASCII, or :ação and :AÇÃO would count as two parameters. A
    // statement without binds gives an empty list, which joins to an empty text.
    const Case cases[] = {
        {"select :nome, :Nome, :1 from dual", "NOME,1"},
        {"update t set a = :b, c = :a where d = :B or e = :A", "B,A"},
        {"select 1 from t where a = :ação or b = :AÇÃO", "AÇÃO"},
        {"select ':x' from t where a = :x", "X"},
        {"select 1 from dual", ""},
    };
    for (const Case& c : cases) {
        // Called without a try block, so a statement that fails to translate ends this test
        // instead of marking one case.
        const Translation t = translate(QString::fromUtf8(c.oracle), testCatalog());
        EXPECT_EQ(t.parameterNames.join(u',').toStdString(), c.names) << c.oracle;
    }
}

// Oracle sorts NULLs last in ascending order and first in descending order, and SQLite does the
// opposite, so each sort item that does not say where they go gets it spelled out. An item with
// its own NULLS clause is left alone. The rule applies to window functions and to ORDER BY by
// position as well. FOR UPDATE is removed with everything after it, since SQLite has no row locks
// to take.
TEST(Translator, Statements)
{
    // Splitting ORDER BY into items has to respect parentheses: in order by nvl(a, 0), b the first
    // comma belongs to the call, so there are two items and not three. Inside OVER the addition
    // goes before the frame, d NULLS LAST rows between, because the frame clause comes after the
    // sort items. DELETE without FROM gets the word, MINUS becomes EXCEPT, and TRUNCATE becomes a
    // DELETE without a condition.
    static const SqlCase cases[] = {
        {"NULLs sort last ascending, first descending", "select a, b from t order by a, b desc, c asc, d nulls first",
         "select a AS \"A\", b AS \"B\" from t order by a NULLS LAST, b desc NULLS FIRST, c asc NULLS LAST, d nulls first", nullptr},
        {"ORDER BY of an analytic function",
         "select row_number() over (partition by a order by b desc), sum(c) over (order by d rows between unbounded preceding and current row) from t",
         "select row_number() over (partition by a order by b desc NULLS FIRST) AS \"ROW_NUMBER()OVER(PARTITIONBYAORDERBYBDESC)\", sum(c) over (order by d NULLS LAST rows between unbounded preceding and current row) AS \"SUM(C)OVER(ORDERBYDROWSBETWEENUNBOUNDEDPRECEDINGANDCURRENTROW)\" from t",
         nullptr},
        {"ORDER BY of a compound", "select a from t union select b from u order by 1 desc",
         "select a AS \"A\" from t union select b AS \"B\" from u order by 1 desc NULLS FIRST", nullptr},
        {"ORDER BY of a subquery item", "select * from (select a from t order by nvl(a, 0), b) x",
         "select * from (select a AS \"A\" from t order by nvl(a, 0) NULLS LAST, b NULLS LAST) x", nullptr},
        {"delete without FROM", "DELETE zelva.t WHERE a = 1", "DELETE FROM \"ZELVA.T\" AS T WHERE a = 1", nullptr},
        {"delete without FROM unqualified", "delete t", "delete FROM t", nullptr},
        {"MINUS", "select a from t minus select a from u", "select a AS \"A\" from t EXCEPT select a AS \"A\" from u", nullptr},
        {"FOR UPDATE dropped", "select a from t where b = 1 for update", "select a AS \"A\" from t where b = 1", nullptr},
        {"FOR UPDATE OF NOWAIT dropped", "select a from t x where b = 1 for update of x.a nowait",
         "select a AS \"A\" from t x where b = 1", nullptr},
        {"insert select", "insert into zelva.t (a) select b from zelva.u where c = :c",
         "insert into \"ZELVA.T\" AS T (a) select b AS \"B\" from \"ZELVA.U\" U where c = :C", nullptr},
        {"truncate", "truncate table zelva.t", "DELETE FROM \"ZELVA.T\"", nullptr},
    };
    runCases(cases, std::size(cases));
}

// SQLite's || gives NULL as soon as one operand is NULL, while Oracle takes a NULL as empty text,
// so chains are turned into ora_concat calls. Precedence differs too: SQLite binds || tighter than
// + and *, and Oracle puts it level with + and below *. The grouping is therefore written out as
// nested calls: 1 + 2 || 'x' becomes ora_concat(ora_add(1, 2), 'x'), and 'a' || 2 * 3 becomes
// ora_concat('a', ora_mul(2, 3)).
TEST(Translator, Concatenation)
{
    // Neighbouring || join into one call with several arguments, and a + between them closes it: a
    // || b + c || d is ((a || b) + c) || d. An operand ends at a comparison, LIKE, AND, THEN, ELSE
    // or a comma, but a CASE up to its END is one operand. Parentheses written in the text are
    // kept, with the chain inside them rewritten in its turn, however deep it lies. A chain with
    // no operand before FROM is refused, and the message names the operator.
    static const SqlCase cases[] = {
        {"chain", "select a || b || c from t", "select ora_concat(a, b, c) AS \"A||B||C\" from t", nullptr},
        {"no spaces", "select a||'-'||b from t", "select ora_concat(a, '-', b) AS \"A||'-'||B\" from t", nullptr},
        {"alias after chain", "select t.a || 'x' nome from t", "select ora_concat(t.a, 'x') AS \"NOME\" from t", nullptr},
        {"function operands", "select nvl(a, 'x') || substr(b, 1, 2) from t",
         "select ora_concat(nvl(a, 'x'), substr(b, 1, 2)) AS \"NVL(A,'X')||SUBSTR(B,1,2)\" from t", nullptr},
        {"inside a function argument", "select upper(a || b), c from t", "select upper(ora_concat(a, b)) AS \"UPPER(A||B)\", c AS \"C\" from t", nullptr},
        {"+ binds like || and groups left", "select 1 + 2 || 'x' from dual", "select ora_concat(ora_add(1, 2), 'x') AS \"1+2||'X'\" from dual", nullptr},
        {"|| then +", "select 'a' || 1 + 2 from dual", "select ora_add(ora_concat('a', 1), 2) AS \"'A'||1+2\" from dual", nullptr},
        {"* binds tighter", "select 'a' || 2 * 3 from dual", "select ora_concat('a', ora_mul(2, 3)) AS \"'A'||2*3\" from dual", nullptr},
        {"two chains around +", "select a || b + c || d from t", "select ora_concat(ora_add(ora_concat(a, b), c), d) AS \"A||B+C||D\" from t", nullptr},
        {"unary minus operand", "select 'a' || -1 from dual", "select ora_concat('a', -1) AS \"'A'||-1\" from dual", nullptr},
        {"comparison bounds", "select 1 from t where a || b = c || d",
         "select 1 AS \"1\" from t where ora_concat(a, b) = ora_concat(c, d)", nullptr},
        {"LIKE pattern", "select 1 from t where nome like :p || '%'", "select 1 AS \"1\" from t where nome like ora_concat(:P, '%')", nullptr},
        {"AND bounds", "select 1 from t where a = 1 and b || c = 'x'", "select 1 AS \"1\" from t where a = 1 and ora_concat(b, c) = 'x'", nullptr},
        {"CASE operand", "select 'a' || case when x = 1 then 'b' else 'c' end || 'd' from t",
         "select ora_concat('a', case when x = 1 then 'b' else 'c' end, 'd') AS \"'A'||CASEWHENX=1THEN'B'ELSE'C'END||'D'\" from t", nullptr},
        {"inside THEN", "select case when x = 1 then a || b else c end from t",
         "select case when x = 1 then ora_concat(a, b) else c end AS \"CASEWHENX=1THENA||BELSECEND\" from t", nullptr},
        {"parenthesised", "select (a || b) || c from t", "select ora_concat((ora_concat(a, b)), c) AS \"(A||B)||C\" from t", nullptr},
        // A chain in a right-hand operand used to be passed by, so SQLite's
        // || made the whole operand NULL.
        {"parenthesised on the right", "select 'a' || ('b' || NULL || 'c') from dual",
         "select ora_concat('a', (ora_concat('b', NULL, 'c'))) AS \"'A'||('B'||NULL||'C')\" from dual", nullptr},
        {"nested twice", "select a || (b || (c || d)) || e from t",
         "select ora_concat(a, (ora_concat(b, (ora_concat(c, d)))), e) AS \"A||(B||(C||D))||E\" from t", nullptr},
        {"in a function on the right", "select a || nvl(b || c, 'x') from t",
         "select ora_concat(a, nvl(ora_concat(b, c), 'x')) AS \"A||NVL(B||C,'X')\" from t", nullptr},
        {"package call operand", "select 'E' || zelva.pkg_zelva.get_empresa from dual",
         "select ora_concat('E', ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA')) AS \"'E'||ZELVA.PKG_ZELVA.GET_EMPRESA\" from dual", nullptr},
        {"qualified column of a schema table", "select zelva.t.a || 'x' from zelva.t",
         "select ora_concat(T.a, 'x') AS \"ZELVA.T.A||'X'\" from \"ZELVA.T\" T", nullptr},
        {"in SET", "update zelva.t set a = b || :c where d = 1", "update \"ZELVA.T\" AS T set a = ora_concat(b, :C) where d = 1", nullptr},
        {"date literal operands", "select date '2024-01-31' || 'x' || date '2024-02-01' from dual",
         "select ora_concat(TO_DATE('2024-01-31', 'YYYY-MM-DD'), 'x', TO_DATE('2024-02-01', 'YYYY-MM-DD')) AS \"DATE'2024-01-31'||'X'||DATE'2024-02-01'\" from dual", nullptr},
        {"with empty string", "select a || '' from t", "select ora_concat(a, NULL) AS \"A||''\" from t", nullptr},
        {"dangling", "select a || from t", nullptr, "||"},
    };
    runCases(cases, std::size(cases));
}

// Conditions on ROWNUM that keep the first rows become a LIMIT: < 10 gives 9 and <= 10 gives 10.
// ROWNUM is 1 until a row is accepted, so = 2 can hold for no row and gives LIMIT 0, as does < 1.
// A number beyond 64 bits is held at 9223372036854775807, the largest SQLite integer. A bind's
// value is not known yet, and SQLite takes a negative LIMIT as no limit, hence max(0, :N - 1),
// which gives 0 for :N = 0.
TEST(Translator, Rownum)
{
    // The limit has to act before sorting and grouping. With one table, the table and its WHERE
    // move into a limited subquery, and OFFSET 0 skips no row but keeps SQLite from merging that
    // subquery into the query around it. With two tables the whole SELECT is wrapped, and x.a in
    // ORDER BY becomes a, since x is not visible outside. An aggregate over two tables fits
    // neither form and is refused. An arm of a compound is wrapped as well, because SQLite accepts
    // LIMIT just at a compound's end.
    static const SqlCase cases[] = {
        {"<= alone", "select * from t where rownum <= 10", "select * from t LIMIT 10", nullptr},
        {"< gives n-1", "select * from t where rownum < 10", "select * from t LIMIT 9", nullptr},
        {"= 1", "select a from t where rownum = 1", "select a AS \"A\" from t LIMIT 1", nullptr},
        {"= 2 never holds", "select a from t where rownum = 2", "select a AS \"A\" from t LIMIT 0", nullptr},
        {"< 1 is no row", "select a from t where rownum < 1", "select a AS \"A\" from t LIMIT 0", nullptr},
        {"past every count", "select a from t where rownum <= 77777777777777777777777777777777",
         "select a AS \"A\" from t LIMIT 9223372036854775807", nullptr},
        {"reversed", "select a from t where 5 >= rownum", "select a AS \"A\" from t LIMIT 5", nullptr},
        {"bind", "select a from t where rownum <= :n", "select a AS \"A\" from t LIMIT max(0, :N)", nullptr},
        {"bind with <", "select a from t where rownum < :n", "select a AS \"A\" from t LIMIT max(0, :N - 1)", nullptr},
        {"first of ANDs", "select a from t where rownum = 1 and b = 2", "select a AS \"A\" from t where b = 2 LIMIT 1", nullptr},
        {"middle of ANDs", "select a from t where b = 2 and rownum <= 3 and c = 4",
         "select a AS \"A\" from t where b = 2 and c = 4 LIMIT 3", nullptr},
        {"last of ANDs", "select a from t where b = 2 and rownum <= 3", "select a AS \"A\" from t where b = 2 LIMIT 3", nullptr},
        {"BETWEEN's AND is no conjunct", "select a from t where b between 1 and 2 and rownum = 1",
         "select a AS \"A\" from t where b between 1 and 2 LIMIT 1", nullptr},
        {"marker comment kept", "select a from t where 1=1 /* Clausula WHERE */ and rownum = 1",
         "select a AS \"A\" from t where 1=1 /* Clausula WHERE */ LIMIT 1", nullptr},
        {"subquery", "select a from t where b in (select c from u where rownum = 1)",
         "select a AS \"A\" from t where b in (select c from u LIMIT 1)", nullptr},
        {"subquery and outer", "select a from t where b = (select c from u where rownum = 1) and rownum <= 2",
         "select a AS \"A\" from t where b = (select c from u LIMIT 1) LIMIT 2", nullptr},
        {"ORDER BY applies after: one table", "select a from t x where b = 1 and rownum <= 5 order by x.a",
         "select a AS \"A\" from (SELECT * FROM t x where b = 1 LIMIT 5 OFFSET 0) x order by x.a NULLS LAST", nullptr},
        {"ORDER BY on a schema table", "select a from zelva.t where rownum = 1 order by a",
         "select a AS \"A\" from (SELECT * FROM \"ZELVA.T\" T LIMIT 1 OFFSET 0) T order by a NULLS LAST", nullptr},
        {"ORDER BY over two tables", "select x.a, y.b from t x, u y where x.k = y.k and rownum <= 2 order by x.a",
         "SELECT * FROM (select x.a AS \"A\", y.b AS \"B\" from t x, u y where x.k = y.k LIMIT 2 OFFSET 0) order by a NULLS LAST", nullptr},
        {"count before the limit", "select count(*) from zelva.t where a = 1 and rownum = 1",
         "select count(*) AS \"COUNT(*)\" from (SELECT * FROM \"ZELVA.T\" T where a = 1 LIMIT 1 OFFSET 0) T", nullptr},
        {"GROUP BY after the limit", "select a, count(*) from t where rownum <= 100 group by a",
         "select a AS \"A\", count(*) AS \"COUNT(*)\" from (SELECT * FROM t LIMIT 100 OFFSET 0) t group by a", nullptr},
        {"compound part", "select a from t where rownum = 1 union all select b from u",
         "SELECT * FROM (select a AS \"A\" from t LIMIT 1) union all select b AS \"B\" from u", nullptr},
        {"compound last part before its ORDER BY", "select a from t union select b from u where rownum <= 2 order by 1",
         "select a AS \"A\" from t union SELECT * FROM (select b AS \"B\" from u LIMIT 2) order by 1 NULLS LAST", nullptr},
        // In the select list: the row's number as the WHERE lets it through;
        // the engine gives it where the rows come out in that order (see
        // RownumHandedOut), else a window numbers them.
        {"in select list", "select rownum, a from t", "select NULL AS \"ROWNUM\", a AS \"A\" from t", nullptr},
        {"with an alias", "select rownum rn, a from t where b = 1", "select NULL AS \"RN\", a AS \"A\" from t where b = 1",
         nullptr},
        {"in an expression", "select 'L' || rownum linha from t",
         "select ora_concat('L', row_number() OVER ()) AS \"LINHA\" from t", nullptr},
        {"numbered before the limit", "select rownum, a from t where rownum <= 3", "select NULL AS \"ROWNUM\", a AS \"A\" from t LIMIT 3",
         nullptr},
        {"numbered before ORDER BY", "select rownum, a from t x where b = 1 and rownum <= 3 order by a",
         "select row_number() OVER () AS \"ROWNUM\", a AS \"A\" from (SELECT * FROM t x where b = 1 LIMIT 3 OFFSET 0) x "
         "order by a NULLS LAST", nullptr},
        {"numbered before ORDER BY over two tables", "select rownum, x.a from t x, u y where x.k = y.k and rownum <= 2 order by x.a",
         "SELECT * FROM (select row_number() OVER () AS \"ROWNUM\", x.a AS \"A\" from t x, u y where x.k = y.k LIMIT 2 OFFSET 0) "
         "order by a NULLS LAST", nullptr},
        {"each part of a compound its own", "select rownum, a from t union all select rownum, b from u",
         "select row_number() OVER () AS \"ROWNUM\", a AS \"A\" from t union all "
         "select row_number() OVER () AS \"ROWNUM\", b AS \"B\" from u", nullptr},
        {"in a FROM subquery", "select a from (select rownum rn, a from t) where rn > 2",
         "select a AS \"A\" from (select row_number() OVER () AS \"RN\", a AS \"A\" from t) where rn > 2", nullptr},
        {"in a scalar subquery's list", "select a, (select rownum from u where rownum = 1) n from t",
         "select a AS \"A\", (select row_number() OVER () from u LIMIT 1) AS \"N\" from t", nullptr},
        {"without FROM", "select rownum from dual", "select NULL AS \"ROWNUM\" from dual", nullptr},
        {"beside an aggregate", "select rownum, count(*) from t", nullptr, "agrupamento"},
        {"inside an aggregate", "select max(rownum) from t", nullptr, "agrupamento"},
        {"with GROUP BY", "select rownum, a from t group by a", nullptr, "agrupamento"},
        {"in ORDER BY", "select a from t order by rownum", nullptr, "ROWNUM"},
        {"greater than", "select a from t where rownum > 1", nullptr, "ROWNUM"},
        {"inside OR", "select a from t where b = 1 or rownum = 1", nullptr, "ROWNUM"},
        {"= bind", "select a from t where rownum = :n", "select a AS \"A\" from t LIMIT (CASE WHEN :N = 1 THEN 1 ELSE 0 END)", nullptr},
        {"in UPDATE", "update t set a = 1 where rownum = 1", nullptr, "ROWNUM"},
        {"aggregate over two tables", "select count(*) from t, u where rownum = 1", nullptr, "ROWNUM"},
    };
    runCases(cases, std::size(cases));
}

// A ROWNUM item of a query the session reads row by row is numbered by the
// engine as it hands the rows out, where they come out in ROWNUM's order:
// a window would cost a look-up of one row more than the look-up. Wherever
// the rows are sorted, merged or gathered after ROWNUM, or the statement is
// not a query of its own, the window stays.
TEST(Translator, RownumHandedOut)
{
    // handedOut holds the positions, counted from 0, of the select items the engine must number
    // itself. The SQL has NULL at these places: a, rownum as n, rownum m gives {1, 2}. An empty
    // list goes with row_number() OVER () in the text. A ROWNUM after t.* is given a window
    // because the number of columns the star stands for is not known from the text, so the item's
    // position is not known either. Inside an expression such as rownum + 1 the value is needed
    // while SQLite computes the item, so the window stays there too.
    static const struct {
        const char* what;
        const char* oracle;
        const char* sqlite;
        std::vector<int> handedOut;
    } cases[] = {
        {"the readers' look-up", "select rownum, sequencial_titulo_pagar from t where sequencial = :s",
         "select NULL AS \"ROWNUM\", sequencial_titulo_pagar AS \"SEQUENCIAL_TITULO_PAGAR\" from t where sequencial = :S", {0}},
        {"twice, with aliases", "select a, rownum as n, rownum m from t", "select a AS \"A\", NULL as \"N\", NULL AS \"M\" from t", {1, 2}},
        {"before a star", "select rownum, t.* from t", "select NULL AS \"ROWNUM\", t.* from t", {0}},
        {"after a star: the table knows the position", "select t.*, rownum from t",
         "select t.*, row_number() OVER () AS \"ROWNUM\" from t", {}},
        {"over an ordered subquery", "select rownum, a from (select a from t order by a) where rownum <= 2",
         "select NULL AS \"ROWNUM\", a AS \"A\" from (select a AS \"A\" from t order by a NULLS LAST) LIMIT 2", {0}},
        {"beside a scalar subquery's own", "select rownum, (select rownum from u where rownum = 1) n from t",
         "select NULL AS \"ROWNUM\", (select row_number() OVER () from u LIMIT 1) AS \"N\" from t", {0}},
        {"in an expression", "select rownum + 1 n from t", "select ora_add(row_number() OVER (), 1) AS \"N\" from t", {}},
        {"sorted after", "select rownum, a from t order by a", "select row_number() OVER () AS \"ROWNUM\", a AS \"A\" from t order by a NULLS LAST", {}},
        {"DISTINCT", "select distinct rownum, a from t", "select distinct row_number() OVER () AS \"ROWNUM\", a AS \"A\" from t", {}},
        {"beside an analytic function", "select rownum, rank() over (order by a) r from t",
         "select row_number() OVER () AS \"ROWNUM\", rank() over (order by a NULLS LAST) AS \"R\" from t", {}},
        {"compound", "select rownum from t union all select 1 from u",
         "select row_number() OVER () AS \"ROWNUM\" from t union all select 1 AS \"1\" from u", {}},
        {"WITH", "with x as (select a from t) select rownum, a from x",
         "with x as (select a AS \"A\" from t) select row_number() OVER () AS \"ROWNUM\", a AS \"A\" from x", {}},
        {"INSERT ... SELECT", "insert into u (n, a) select rownum, a from t",
         "insert into u (n, a) select row_number() OVER () AS \"ROWNUM\", a AS \"A\" from t", {}},
        {"a view's", "create view zelva.v as select rownum n, a from zelva.t",
         "CREATE VIEW \"ZELVA.V\" AS select row_number() OVER () AS \"N\", a AS \"A\" from \"ZELVA.T\" T", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.oracle);
        // translate() is called directly, since runCases compares no row numbers.
        const Translation t = translate(QString::fromUtf8(c.oracle), testCatalog());
        EXPECT_EQ(t.sql.toStdString(), c.sqlite);
        // Text and positions have to agree. A NULL in the text without its position here would
        // reach the reader as an empty column, and a position without a NULL would overwrite a
        // real value.
        EXPECT_EQ(t.rowNumbers, c.handedOut);
    }
}

// In Oracle's old syntax (+) marks the table whose row may be missing. The conditions that carry
// the mark move to the ON of a LEFT JOIN of that table, and the others remain in WHERE. A
// comparison with a constant moves as well when marked: b.z(+) = 1 left in WHERE would throw out
// the very rows where b is missing and its columns are NULL. When no condition is left over, the
// word WHERE goes too.
TEST(Translator, OuterJoin)
{
    // A joined table must come after those its ON names, so the FROM list is reordered when
    // needed: from a, c, b with c depending on b and b on a comes out as a, b, c. Conditions on
    // the same table are gathered in one ON, joined with AND, even when they refer to two other
    // tables. Forms with no single LEFT JOIN to stand for them are refused: a mark inside OR, on a
    // column without a table, on two tables in one condition, in a circle, on a table of the outer
    // query, beside an ANSI join, or in UPDATE.
    static const SqlCase cases[] = {
        {"two tables", "select a.x, b.y from zelva.a a, zelva.b b where a.x = b.y(+) and b.z(+) = 1",
         "select a.x AS \"X\", b.y AS \"Y\" from \"ZELVA.A\" a LEFT JOIN \"ZELVA.B\" b ON a.x = b.y AND b.z = 1", nullptr},
        {"other conditions stay", "select a.x from a, b where a.k = 2 and a.x = b.y(+) and a.m = 3",
         "select a.x AS \"X\" from a LEFT JOIN b ON a.x = b.y where a.k = 2 and a.m = 3", nullptr},
        {"(+) on the left side", "select a.x from a, b where b.y(+) = a.x", "select a.x AS \"X\" from a LEFT JOIN b ON b.y = a.x", nullptr},
        {"outer table listed first", "select a.x from b, a where a.x = b.y(+)", "select a.x AS \"X\" from a LEFT JOIN b ON a.x = b.y", nullptr},
        {"chain", "select 1 from a, b, c where a.x = b.x(+) and b.y = c.y(+)",
         "select 1 AS \"1\" from a LEFT JOIN b ON a.x = b.x LEFT JOIN c ON b.y = c.y", nullptr},
        {"chain written backwards", "select 1 from a, c, b where b.y = c.y(+) and a.x = b.x(+)",
         "select 1 AS \"1\" from a LEFT JOIN b ON a.x = b.x LEFT JOIN c ON b.y = c.y", nullptr},
        {"one table outer-joined to two", "select 1 from a, b, c where a.x = c.x(+) and b.y = c.y(+)",
         "select 1 AS \"1\" from a, b LEFT JOIN c ON a.x = c.x AND b.y = c.y", nullptr},
        {"inner tables keep their order", "select 1 from a, b, c where a.x = b.x and a.y = c.y(+)",
         "select 1 AS \"1\" from a, b LEFT JOIN c ON a.y = c.y where a.x = b.x", nullptr},
        {"schema tables without alias", "select banco.nome from zelva_fin.banco, zelva_fin.agencia where agencia.banco(+) = banco.id",
         "select banco.nome AS \"NOME\" from \"ZELVA_FIN.BANCO\" BANCO LEFT JOIN \"ZELVA_FIN.AGENCIA\" AGENCIA ON agencia.banco = banco.id", nullptr},
        {"function of the joined column", "select 1 from a, b where a.x = nvl(b.y(+), 0)",
         "select 1 AS \"1\" from a LEFT JOIN b ON a.x = nvl(b.y, 0)", nullptr},
        {"in a subquery", "select * from t where exists (select 1 from a, b where a.x = b.y(+) and a.t = t.id)",
         "select * from t where exists (select 1 from a LEFT JOIN b ON a.x = b.y where a.t = t.id)", nullptr},
        {"with ORDER BY", "select a.x from a, b where a.x = b.y(+) order by a.x",
         "select a.x AS \"X\" from a LEFT JOIN b ON a.x = b.y order by a.x NULLS LAST", nullptr},
        {"with ROWNUM", "select a.x from a, b where a.x = b.y(+) and rownum = 1",
         "select a.x AS \"X\" from a LEFT JOIN b ON a.x = b.y LIMIT 1", nullptr},
        {"inside OR", "select 1 from a, b where a.x = b.y(+) or a.z = 1", nullptr, "(+)"},
        {"inside nested OR", "select 1 from a, b where (a.x = b.y(+) or a.z = 1) and a.k = 1", nullptr, "(+)"},
        {"unqualified column", "select 1 from a, b where x(+) = a.y", nullptr, "(+)"},
        {"both ways", "select 1 from a, b where a.x(+) = b.y and b.z(+) = a.w", nullptr, "(+)"},
        {"two tables in one condition", "select 1 from a, b, c where a.x(+) = b.y(+)", nullptr, "(+)"},
        {"table of the outer query", "select 1 from a where a.x in (select 1 from b where b.y = a.z(+))", nullptr, "(+)"},
        {"with ANSI join", "select 1 from a join c on a.k = c.k, b where a.x = b.y(+)", nullptr, "(+)"},
        {"in UPDATE", "update a set x = 1 where a.y(+) = 1", nullptr, "(+)"},
    };
    runCases(cases, std::size(cases));
}

// Constructs that are refused at translation. The message names the construct, which tells the
// user more than a syntax error from SQLite would, and nothing is left out of the statement
// silently. When support for one of these is added, its row moves to the table of the feature with
// the text expected.
TEST(Translator, Unsupported)
{
    // DISABLE on a constraint is refused, whereas ENABLE is dropped in SchemaDdl: without the
    // word, SQLite would enforce a check that the statement wants switched off. The last rows are
    // about malformed text: a parenthesis or string left open is reported as such, and a statement
    // made up of blanks and a comment counts as empty.
    static const SqlCase cases[] = {
        {"connect by", "select a from t connect by prior a = b", nullptr, "CONNECT BY"},
        {"start with", "select a from t start with a = 1", nullptr, "START WITH"},
        {"merge", "merge into t using u on (t.a = u.a) when matched then update set b = 1", nullptr, "MERGE"},
        {"pivot", "select * from t pivot (sum(x) for y in (1, 2))", nullptr, "PIVOT"},
        {"keep", "select max(a) keep (dense_rank first order by b) from t", nullptr, "KEEP"},
        {"database link", "select * from t@remoto", nullptr, "@"},
        {"returning", "insert into t (a) values (1) returning a into :x", nullptr, "RETURNING"},
        {"declare with a value", "declare x number := 0; begin null; end;", nullptr, "DECLARE"},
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
    runCases(cases, std::size(cases));
}

// Definitions keep what affects the data and lose what describes storage, such as TABLESPACE,
// PCTFREE, STORAGE and LOGGING options. Sizes lose BYTE and CHAR, and NUMBER(*,2) becomes
// NUMBER(38,2), 38 being the most digits Oracle keeps. A default that is an expression is put in
// parentheses, since SQLite accepts just constants without them: DEFAULT SYSDATE becomes DEFAULT
// (ora_sysdate()), while DEFAULT 'X' stays as it is.
TEST(Translator, SchemaDdl)
{
    // ora_width receives the column, its width and then schema, table and column as text, NULL
    // standing for a schema not given. A char without a size has width 1. The names are in upper
    // case unless quoted, so "b" is reported as 'b' and c as 'C'. NOT NULL is added to key columns
    // whether the key is declared on the column or on the table, and not a second time where it is
    // already written, as with c in the table key's case. The check goes right after the type,
    // before DEFAULT and NOT NULL.
    static const SqlCase cases[] = {
        {"create table",
         "CREATE TABLE zelva_fin.banco (\n  cd_banco NUMBER(5) NOT NULL ENABLE,\n  nome VARCHAR2(50 BYTE),\n  sigla CHAR(3 CHAR) DEFAULT 'X',\n"
         "  valor NUMBER(*,2),\n  dt_cadastro DATE DEFAULT SYSDATE NOT NULL,\n  dt_dia DATE DEFAULT TRUNC(SYSDATE),\n  usuario VARCHAR2(30) DEFAULT USER,\n  obs CLOB,\n"
         "  CONSTRAINT pk_banco PRIMARY KEY (cd_banco) USING INDEX TABLESPACE idx PCTFREE 10 STORAGE (INITIAL 64K) ENABLE,\n"
         "  CONSTRAINT fk_emp FOREIGN KEY (cd_banco) REFERENCES zelva.empresa (cd_empresa) ON DELETE CASCADE\n"
         ") TABLESPACE dados PCTFREE 10 STORAGE (INITIAL 1M NEXT 1M) NOLOGGING",
         "CREATE TABLE \"ZELVA_FIN.BANCO\" (\n  cd_banco NUMBER(5) NOT NULL,\n"
         "  nome VARCHAR2(50) CHECK (ora_width(nome, 50, 'ZELVA_FIN', 'BANCO', 'NOME')),\n"
         "  sigla CHAR(3) CHECK (ora_width(sigla, 3, 'ZELVA_FIN', 'BANCO', 'SIGLA')) DEFAULT 'X',\n"
         "  valor NUMBER(38,2),\n  dt_cadastro DATE DEFAULT (ora_sysdate()) NOT NULL,\n  dt_dia DATE DEFAULT (TRUNC(ora_sysdate())),\n"
         "  usuario VARCHAR2(30) CHECK (ora_width(usuario, 30, 'ZELVA_FIN', 'BANCO', 'USUARIO')) DEFAULT (ora_user()),\n  obs CLOB,\n"
         "  CONSTRAINT pk_banco PRIMARY KEY (cd_banco),\n"
         "  CONSTRAINT fk_emp FOREIGN KEY (cd_banco) REFERENCES \"ZELVA.EMPRESA\" (cd_empresa) ON DELETE CASCADE\n)",
         nullptr},
        {"dictionary columns", "CREATE TABLE sys.user$ (user# NUMBER, name VARCHAR2(30))",
         "CREATE TABLE \"SYS.USER$\" (\"USER#\" NUMBER, name VARCHAR2(30) CHECK (ora_width(name, 30, 'SYS', 'USER$', 'NAME')))",
         nullptr},
        // SQLite keeps text of any width: a check gives Oracle's ORA-12899.
        {"widths of text columns", "create table t (a char, \"b\" nchar(2), c varchar(3), d number(4), e varchar2(5 char))",
         "create table t (a char CHECK (ora_width(a, 1, NULL, 'T', 'A')), \"b\" nchar(2) CHECK (ora_width(\"b\", 2, NULL, 'T', 'b')), "
         "c varchar(3) CHECK (ora_width(c, 3, NULL, 'T', 'C')), d number(4), e varchar2(5) CHECK (ora_width(e, 5, NULL, 'T', 'E')))",
         nullptr},
        // Oracle's key columns take no NULL, SQLite's only when told.
        {"key column made NOT NULL", "create table t (a number(4) primary key, b number)",
         "create table t (a number(4) NOT NULL primary key, b number)", nullptr},
        {"key of the table made NOT NULL", "create table t (a number, b char(2), c number not null, constraint pk_t primary key (a, b, c))",
         "create table t (a number NOT NULL, b char(2) CHECK (ora_width(b, 2, NULL, 'T', 'B')) NOT NULL, c number not null, "
         "constraint pk_t primary key (a, b, c))",
         nullptr},
        {"create index", "CREATE INDEX zelva_fin.ix_banco ON zelva_fin.banco (nome, sigla) TABLESPACE idx COMPUTE STATISTICS",
         "CREATE INDEX \"ZELVA_FIN.IX_BANCO\" ON \"ZELVA_FIN.BANCO\" (nome, sigla)", nullptr},
        {"unique index", "create unique index zelva.ux on zelva.t (a)", "create unique index \"ZELVA.UX\" on \"ZELVA.T\" (a)", nullptr},
        {"bitmap index", "create bitmap index zelva.bx on zelva.t (a)", "create index \"ZELVA.BX\" on \"ZELVA.T\" (a)", nullptr},
        {"view", "CREATE OR REPLACE VIEW zelva_fin.v_banco AS SELECT b.nome, b.cd || '-' || b.nome t FROM zelva_fin.banco b WITH READ ONLY",
         "CREATE VIEW \"ZELVA_FIN.V_BANCO\" AS SELECT b.nome AS \"NOME\", ora_concat(b.cd, '-', b.nome) AS \"T\" FROM \"ZELVA_FIN.BANCO\" b",
         nullptr},
        {"view with outer join and columns", "create view zelva.v (a, b) as select x.a, y.b from zelva.x x, zelva.y y where x.k = y.k(+)",
         "CREATE VIEW \"ZELVA.V\" (a, b) AS select x.a AS \"A\", y.b AS \"B\" from \"ZELVA.X\" x LEFT JOIN \"ZELVA.Y\" y ON x.k = y.k", nullptr},
        {"drop table", "DROP TABLE zelva.t CASCADE CONSTRAINTS PURGE", "DROP TABLE \"ZELVA.T\"", nullptr},
        {"drop view", "drop view zelva.v", "DROP VIEW \"ZELVA.V\"", nullptr},
        {"alter add column", "ALTER TABLE zelva.t ADD (obs VARCHAR2(100) DEFAULT 'x')",
         "ALTER TABLE \"ZELVA.T\" ADD COLUMN obs VARCHAR2(100) CHECK (ora_width(obs, 100, 'ZELVA', 'T', 'OBS')) DEFAULT 'x'", nullptr},
    };
    runCases(cases, std::size(cases));
    // The view replaced goes first, as a statement of its own.
    EXPECT_EQ(translate(QStringLiteral("CREATE OR REPLACE VIEW zelva.v AS SELECT 1 a FROM dual"), testCatalog()).replaces,
              QStringLiteral("DROP VIEW IF EXISTS \"ZELVA.V\""));
    // A plain CREATE VIEW must not remove a view of the same name. With nothing to run beforehand,
    // SQLite's own error for a name already taken still comes through.
    EXPECT_TRUE(translate(QStringLiteral("CREATE VIEW zelva.v AS SELECT 1 a FROM dual"), testCatalog()).replaces.isEmpty());
}

// The triggers that keep a table's summary in step, or refuse a row: one
// event each, a DML body or a condition's error, :NEW and :OLD as SQLite
// names them.
TEST(Translator, Triggers)
{
    // The table a trigger's statement changes is written without an alias, so p.total turns into
    // "ZELVA.PEDIDO".total. A refusal becomes SELECT RAISE(ABORT, ...) over a subquery that gives
    // one row when the condition holds and none when it is false or NULL, just as IF skips its
    // body for both. The code is put into the message, so -20901 reads ORA-20901. Codes outside
    // Oracle's range of -20000 to -20999, such as -1, are refused, as is an IF with another body
    // or without its END IF. The body takes no bind but :NEW and :OLD, and :OLD has no meaning in
    // an INSERT.
    static const SqlCase cases[] = {
        {"after insert",
         "CREATE OR REPLACE TRIGGER zelva.tg_item AFTER INSERT ON zelva.item FOR EACH ROW\n"
         "BEGIN\n  UPDATE zelva.pedido p SET p.total = p.total + :NEW.valor WHERE p.id = :new.pedido;\nEND;",
         "CREATE TRIGGER \"ZELVA.TG_ITEM\" AFTER INSERT ON \"ZELVA.ITEM\" FOR EACH ROW BEGIN "
         "UPDATE \"ZELVA.PEDIDO\" SET total = ora_add(\"ZELVA.PEDIDO\".total, NEW.valor) WHERE \"ZELVA.PEDIDO\".id = "
         "NEW.pedido; END",
         nullptr},
        {"before delete, two statements",
         "create trigger zelva.tg_d before delete on zelva.item for each row begin\n"
         "  delete from zelva.nota where item = :OLD.id;\n  insert into zelva.log (id) values (:OLD.id);\nend;",
         "CREATE TRIGGER \"ZELVA.TG_D\" BEFORE DELETE ON \"ZELVA.ITEM\" FOR EACH ROW BEGIN "
         "delete FROM \"ZELVA.NOTA\" where item = OLD.id; insert into \"ZELVA.LOG\" (id) values (OLD.id); END",
         nullptr},
        {"update of columns",
         "create trigger zelva.tg_u after update of valor, data on zelva.item for each row begin "
         "update zelva.pedido set total = 0 where zelva.pedido.id = :NEW.pedido; end;",
         "CREATE TRIGGER \"ZELVA.TG_U\" AFTER UPDATE OF valor, data ON \"ZELVA.ITEM\" FOR EACH ROW BEGIN "
         "update \"ZELVA.PEDIDO\" set total = 0 where \"ZELVA.PEDIDO\".id = NEW.pedido; END",
         nullptr},
        {"two events", "create trigger zelva.t after insert or delete on zelva.i for each row begin null; end;",
         nullptr, "mais de um evento"},
        {"statement trigger", "create trigger zelva.t after insert on zelva.i begin delete from zelva.x; end;", nullptr,
         "FOR EACH ROW"},
        {"instead of a view's insert",
         "create trigger zelva.t instead of insert on zelva.v for each row begin "
         "insert into zelva.i (id, a) values (:new.id, :new.a); end;",
         "CREATE TRIGGER \"ZELVA.T\" INSTEAD OF INSERT ON \"ZELVA.V\" FOR EACH ROW BEGIN "
         "insert into \"ZELVA.I\" (id, a) values (NEW.id, NEW.a); END",
         nullptr},
        {"a system trigger", "create trigger zelva.t after logon on database begin null; end;", nullptr,
         "INSERT, UPDATE ou DELETE esperado"},
        {"a refusal",
         "create trigger zelva.t before update on zelva.i for each row begin\n"
         "  if :old.u <> user or (:new.u is null) then\n"
         "    raise_application_error(-20901, 'Só a linha d''ele'); end if;\nend;",
         "CREATE TRIGGER \"ZELVA.T\" BEFORE UPDATE ON \"ZELVA.I\" FOR EACH ROW BEGIN "
         "SELECT RAISE(ABORT, 'ORA-20901: Só a linha d''ele') FROM "
         "(SELECT 1 FROM DUAL WHERE OLD.u <> ora_user() or (NEW.u is null)); END",
         nullptr},
        {"plsql in the body",
         "create trigger zelva.t after insert on zelva.i for each row begin "
         "if :new.a > 0 then null; end if; end;",
         nullptr, "IF no corpo"},
        {"an error code outside the application's",
         "create trigger zelva.t after insert on zelva.i for each row begin "
         "if :new.a > 0 then raise_application_error(-1, 'x'); end if; end;",
         nullptr, "IF no corpo"},
        {"a refusal without END IF",
         "create trigger zelva.t after insert on zelva.i for each row begin "
         "if :new.a > 0 then raise_application_error(-20001, 'x'); end;",
         nullptr, "IF no corpo"},
        {"old in an insert",
         "create trigger zelva.t after insert on zelva.i for each row begin "
         "delete from zelva.x where a = :old.a; end;",
         nullptr, ":OLD num gatilho de INSERT"},
        {"a bind in the body",
         "create trigger zelva.t after insert on zelva.i for each row begin "
         "delete from zelva.x where a = :a; end;",
         nullptr, "Parâmetro :A"},
    };
    runCases(cases, std::size(cases));
    // Translated apart from the table because replaces and ownerOnly are compared here, and
    // runCases looks at neither.
    const Translation t = translate(QStringLiteral("create or replace trigger zelva.t after insert on zelva.i for each row "
                                                   "begin delete from zelva.x; end;"),
                                    testCatalog());
    // SQLite has no OR REPLACE for triggers, so the old one is dropped by a statement of its own.
    // IF EXISTS lets the same text create the trigger the first time.
    EXPECT_EQ(t.replaces, QStringLiteral("DROP TRIGGER IF EXISTS \"ZELVA.T\""));
    EXPECT_TRUE(t.ownerOnly);
}

// Callers find columns by the names Oracle gives them, and SQLite does not promise a name for an
// item without AS, so items get an explicit one. An unquoted alias or column name is folded to
// upper case, a quoted one is kept as written, and an expression is named by its original text in
// upper case without blanks. That text is taken before any rewriting: sysdate - 0.125 is named
// SYSDATE-0.125 although ora_sub computes it.
TEST(Translator, ColumnNames)
{
    // The blanks go even from within a literal, so 'a b' names its column 'AB', quotes included,
    // and a double quote in the text is doubled inside the alias. A subquery in FROM gets names,
    // because the query around it may refer to them or pass them on through a star. Subqueries in
    // WHERE and scalar subqueries are left alone, since nobody reads their column by name. A star
    // cannot take an alias. ORDER BY v still finds "V", as SQLite ignores case in quoted names
    // too.
    static const SqlCase cases[] = {
        {"unquoted alias in upper case", "select 1234.5 v from dual", "select (12345 / 10.0) AS \"V\" from dual", nullptr},
        {"alias after AS", "select a as Nome from t", "select a as \"NOME\" from t", nullptr},
        {"quoted alias as written", "select a \"Nome do Banco\" from t", "select a AS \"Nome do Banco\" from t", nullptr},
        {"alias with $", "select a cod$ from t", "select a AS \"COD$\" from t", nullptr},
        {"column by its name", "select b.nome, b.\"Sigla\", zelva_fin.banco.cd from zelva_fin.banco b",
         "select b.nome AS \"NOME\", b.\"Sigla\" AS \"Sigla\", BANCO.cd AS \"CD\" from \"ZELVA_FIN.BANCO\" b", nullptr},
        {"expression by its text without blanks", "select sysdate-0.125, sysdate - 0.125 from dual",
         "select ora_sub(ora_sysdate(), (125 / 1000.0)) AS \"SYSDATE-0.125\", ora_sub(ora_sysdate(), (125 / 1000.0)) AS \"SYSDATE-0.125\" from dual", nullptr},
        {"blanks inside a literal go too", "select 'a b' from dual", "select 'a b' AS \"'AB'\" from dual", nullptr},
        {"quote inside the name doubled", "select 'a\"b' from dual", "select 'a\"b' AS \"'A\"\"B'\" from dual", nullptr},
        {"package function without parentheses", "select zelva.pkg_zelva.get_empresa from dual",
         "select ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA') AS \"ZELVA.PKG_ZELVA.GET_EMPRESA\" from dual", nullptr},
        {"star and table star keep their names", "select t.*, a from t", "select t.*, a AS \"A\" from t", nullptr},
        {"DISTINCT", "select distinct a from t", "select distinct a AS \"A\" from t", nullptr},
        {"subquery in FROM", "select * from (select a, b + 1 from t) x",
         "select * from (select a AS \"A\", ora_add(b, 1) AS \"B+1\" from t) x", nullptr},
        {"subquery after a comma and a JOIN",
         "select 1 from t, (select k from u) y join (select k, max(v) m from w group by k) z on z.k = y.k",
         "select 1 AS \"1\" from t, (select k AS \"K\" from u) y join (select k AS \"K\", max(v) AS \"M\" from w group by k) z on z.k = y.k",
         nullptr},
        {"subquery in WHERE left alone", "select a from t where b in (select c from u) and exists (select d from v)",
         "select a AS \"A\" from t where b in (select c from u) and exists (select d from v)", nullptr},
        {"scalar subquery left alone", "select (select max(c) from u) m from dual",
         "select (select max(c) from u) AS \"M\" from dual", nullptr},
        {"each arm of a compound", "select a from t union all select b x from u minus select c from v",
         "select a AS \"A\" from t union all select b AS \"X\" from u EXCEPT select c AS \"C\" from v", nullptr},
        {"arms in parentheses", "(select a from t) union (select b from u)",
         "(select a AS \"A\" from t) union (select b AS \"B\" from u)", nullptr},
        {"CASE without alias", "select case when a = 1 then 'S' end from t",
         "select case when a = 1 then 'S' end AS \"CASEWHENA=1THEN'S'END\" from t", nullptr},
        {"CASE with alias", "select case when a = 1 then 'S' end sim from t", "select case when a = 1 then 'S' end AS \"SIM\" from t",
         nullptr},
        {"ORDER BY an alias stays as written", "select 1234.5 v from dual order by v",
         "select (12345 / 10.0) AS \"V\" from dual order by v NULLS LAST", nullptr},
    };
    runCases(cases, std::size(cases));
}

// A wrapper that only names every column of a query with analytic
// functions is the query itself; one that filters, sorts or joins stays.
TEST(Translator, WrapperOfAnalyticQuery)
{
    // The wrapper goes when its list is a lone star over a single subquery and no clause follows.
    // The star may be bare or carry the subquery's alias, but x.* of another table in FROM does
    // not count, nor does v.* with a further column beside it. The analytic function must be in
    // the subquery's own list: found one level deeper, it leaves the wrapper in place. A comment
    // between SELECT and the star moves to the front of the statement, so program tags are not
    // lost.
    static const SqlCase cases[] = {
        {"alias star", "select /*PRG# 1*/ v.* from (select a, count(*) over () n from t) v",
         "/*PRG# 1*/select a AS \"A\", count(*) over () AS \"N\" from t", nullptr},
        {"star", "select * from (select a, sum(b) over () s from t)",
         "select a AS \"A\", sum(b) over () AS \"S\" from t", nullptr},
        {"compound inside",
         "select v.* from (select u.*, count(*) over () n from (select a from t union all select b from w) u) v",
         "select u.*, count(*) over () AS \"N\" from (select a AS \"A\" from t union all select b AS \"B\" from w) u",
         nullptr},
        {"filtered", "select v.* from (select a, count(*) over () n from t) v where v.a = 1",
         "select v.* from (select a AS \"A\", count(*) over () AS \"N\" from t) v where v.a = 1", nullptr},
        {"sorted", "select * from (select a, count(*) over () n from t) order by a",
         "select * from (select a AS \"A\", count(*) over () AS \"N\" from t) order by a NULLS LAST", nullptr},
        {"another table's star", "select x.* from (select a, count(*) over () n from t) v, u x",
         "select x.* from (select a AS \"A\", count(*) over () AS \"N\" from t) v, u x", nullptr},
        {"a column beside", "select v.*, 1 from (select a, count(*) over () n from t) v",
         "select v.*, 1 AS \"1\" from (select a AS \"A\", count(*) over () AS \"N\" from t) v", nullptr},
        {"analytic function deeper only", "select * from (select a from (select a, count(*) over () n from t))",
         "select * from (select a AS \"A\" from (select a AS \"A\", count(*) over () AS \"N\" from t))", nullptr},
    };
    runCases(cases, std::size(cases));
}

// COUNT(*) OVER () and SUM(c) OVER () over a query of wide rows read their
// totals in one pass of their own over its tables, the rows reduced to what
// they count and add, so that no row is gathered whole before the first is
// handed out. Anything that would change which rows that pass reads keeps
// the analytic functions.
TEST(Translator, TotalsOfWideRowsInTheirOwnPass)
{
    // In the first case five columns shrink to the one that is added up. The arms give v and w,
    // which UNION ALL matches by position under the first arm's name V, and the pass yields the
    // count as T0 and the sum as T1. MATERIALIZED makes SQLite compute the pair once for both
    // look-ups. UNION shows why columns cannot always be left out: two rows that differ in a but
    // share v are two rows when whole and would merge into one when cut down to v.
    static const SqlCase cases[] = {
        {"count and total over a compound",
         "select u.*, count(*) over () n, sum(u.v) over () t from (select a, b, c, d, v from t union all select a, b, "
         "c, d, w from x) u",
         "WITH ora_totais AS MATERIALIZED (SELECT COUNT(*) AS T0, sum(u.v) AS T1 FROM (SELECT v AS \"V\" from t\n"
         "UNION ALL SELECT w AS \"W\" from x\n) u) select u.*, (SELECT T0 FROM ora_totais) AS \"N\", (SELECT T1 FROM "
         "ora_totais) AS \"T\" from (select a AS \"A\", b "
         "AS "
         "\"B\", c AS \"C\", d AS \"D\", v AS \"V\" from t union all select a AS \"A\", b AS \"B\", c AS \"C\", d AS "
         "\"D\", "
         "w AS \"W\" from x) u",
         nullptr},
        {"another analytic function gathers the rows anyway",
         "select u.*, count(*) over () n, row_number() over (order by a) r from (select a, b, c, d, v from t) u",
         "select u.*, count(*) over () AS \"N\", row_number() over (order by a NULLS LAST) AS \"R\" from (select a AS "
         "\"A\", b AS \"B\", c AS \"C\", d AS \"D\", v AS \"V\" from t) u",
         nullptr},
        {"UNION merges rows by every column",
         "select u.*, count(*) over () n from (select a, b, c, d, v from t union select a, b, c, d, w from x) u",
         "select u.*, count(*) over () AS \"N\" from (select a AS \"A\", b AS \"B\", c AS \"C\", d AS \"D\", v AS "
         "\"V\" "
         "from t union select a AS \"A\", b AS \"B\", c AS \"C\", d AS \"D\", w AS \"W\" from x) u",
         nullptr},
        {"ROWNUM picks rows by the plan's order",
         "select u.*, sum(v) over () t from (select a, b, c, d, v from t where rownum < 3) u",
         "select u.*, sum(v) over () AS \"T\" from (select a AS \"A\", b AS \"B\", c AS \"C\", d AS \"D\", v AS \"V\" "
         "from "
         "t LIMIT 2) u",
         nullptr},
        {"grouped rows", "select u.*, sum(v) over () t from (select a, b, c, d, sum(v) v from t group by a, b, c, d) u",
         "select u.*, sum(v) over () AS \"T\" from (select a AS \"A\", b AS \"B\", c AS \"C\", d AS \"D\", sum(v) AS "
         "\"V\" "
         "from t group by a, b, c, d) u",
         nullptr},
    };
    runCases(cases, std::size(cases));
}

// SQLite merges a UNION ALL subquery into the SELECT around it only where
// each column has one affinity in every arm: a NULL, a literal or text
// beside a table's column becomes a CAST to the column's affinity, where
// the cast keeps every value and no comparison around sees the column.
TEST(Translator, CompoundArmsOfOneAffinity)
{
    // A copy of its own, so that the column types added below reach no other test.
    Catalog cat = testCatalog();
    // Tables are asked for by their full name in upper case, like packages. The lists hold name
    // and affinity, which is what the cases need in order to tell a column that already fits its
    // neighbour from one that does not.
    cat.columns = [](const QString& table) {
        using A = TableColumn::Affinity;
        // Fills the columns by member name, so the lists below do not depend on the order or
        // number of TableColumn's members.
        const auto column = [](const char* name, A affinity) {
            TableColumn c;
            c.name = QString::fromLatin1(name);
            c.affinity = affinity;
            return c;
        };
        if (table == u"ZELVA.T")
            return std::vector<TableColumn>{column("A", A::Text), column("N", A::Numeric), column("B", A::Text),
                                            column("M", A::Text), column("J", A::Integer)};
        if (table == u"ZELVA.X")
            return std::vector<TableColumn>{column("S", A::Text), column("K", A::Numeric), column("I", A::Integer)};
        // No columns for a table that is not known, so nothing can be concluded about the affinity
        // of what is read from it.
        return std::vector<TableColumn>{};
    };
    // In the first case null beside the text column t.a becomes CAST(null AS TEXT), and 0 beside a
    // numeric one CAST(0 AS NUMERIC), which changes neither value. The plain column x.s already
    // has the affinity and stays bare, but substr(x.s, 1, 2) is an expression and has none, so it
    // is cast although its value is text. '1' beside a numeric column would turn from text into a
    // number, and then the whole compound is left alone, including the null next to it. Two table
    // columns of different affinity, x.k beside t.a, also leave it alone.
    static const SqlCase cases[] = {
        {"NULL, literals and text take the column's affinity",
         "select u.*, u.b || '!' p from (select t.a a, t.n n, t.b b, t.m m, t.a c, t.b d from zelva.t t union all "
         "select null a, 0 n, x.s b, 'x' m, substr(x.s, 1, 2) c, x.s || '/' d from zelva.x x) u",
         "select u.*, ora_concat(u.b, '!') AS \"P\" from (select t.a AS \"A\", t.n AS \"N\", t.b AS "
         "\"B\", t.m AS \"M\", t.a AS \"C\", t.b AS \"D\" from \"ZELVA.T\" t union all select CAST(null "
         "AS TEXT) AS \"A\", CAST(0 AS NUMERIC) AS \"N\", x.s AS \"B\", CAST('x' AS TEXT) AS \"M\", "
         "CAST(substr(x.s, 1, 2) AS TEXT) AS \"C\", CAST(ora_concat(x.s, '/') AS TEXT) AS \"D\" from "
         "\"ZELVA.X\" x) u",
         nullptr},
        {"a column the SELECT around compares keeps its arms",
         "select u.*, case when u.a = 'x' then 1 end f from (select t.a a, t.n n from zelva.t t union all "
         "select 'x' a, null n from zelva.x x) u",
         "select u.*, case when u.a = 'x' then 1 end AS \"F\" from (select t.a AS \"A\", t.n AS \"N\" "
         "from \"ZELVA.T\" t union all select 'x' AS \"A\", null AS \"N\" from \"ZELVA.X\" x) u",
         nullptr},
        {"a value the cast would change",
         "select u.* from (select t.n n, t.a a from zelva.t t union all "
         "select '1' n, null a from zelva.x x) u",
         "select u.* from (select t.n AS \"N\", t.a AS \"A\" from \"ZELVA.T\" t union all select '1' AS "
         "\"N\", null AS \"A\" from \"ZELVA.X\" x) u",
         nullptr},
        {"an Integer column may hold 1.5, which the cast would cut",
         "select u.* from (select t.j j from zelva.t t union all select nvl(x.i, 0) j from zelva.x x) u",
         "select u.* from (select t.j AS \"J\" from \"ZELVA.T\" t union all select nvl(x.i, 0) AS \"J\" "
         "from \"ZELVA.X\" x) u",
         nullptr},
        {"columns of two affinities",
         "select u.* from (select t.a a, t.n n from zelva.t t union all "
         "select x.k a, null n from zelva.x x) u",
         "select u.* from (select t.a AS \"A\", t.n AS \"N\" from \"ZELVA.T\" t union all select x.k AS "
         "\"A\", null AS \"N\" from \"ZELVA.X\" x) u",
         nullptr},
        {"a subquery of another query",
         "select z.a from (select u.* from (select t.a a from zelva.t t union all "
         "select null a from zelva.x x) u) z",
         "select z.a AS \"A\" from (select u.* from (select t.a AS \"A\" from \"ZELVA.T\" t union all "
         "select null AS \"A\" from \"ZELVA.X\" x) u) z",
         nullptr},
    };
    // Passes its own catalog instead of the default, which sets no column types.
    runCases(cases, std::size(cases), cat);
}

// SQLite divides two integers without a remainder, so 1/4 would be 0 where Oracle gives 0.25;
// ora_div takes its place. Operands are not inspected for their type, and b / 100 is rewritten
// like 1/4. Grouping is from the left, as the nesting shows: a / b / c is ora_div(ora_div(a, b),
// c), and 8 / 4 / 2 must come to 1 and not to 4.
TEST(Translator, Division)
{
    // A sign belongs to the operand, so -a / b is ora_div(-a, b), while in c - a / b the minus is
    // a subtraction and takes the quotient as its right side. A slash is no division inside a
    // comment or string, nor when it stands alone on the last line, where it ends a script's
    // statement and is dropped.
    static const SqlCase cases[] = {
        {"integers", "select 1/4 from dual", "select ora_div(1, 4) AS \"1/4\" from dual", nullptr},
        {"a chain keeps its grouping", "select a / b / c from t", "select ora_div(ora_div(a, b), c) AS \"A/B/C\" from t", nullptr},
        {"after a sign and under a minus", "select -a / b, c - a / b from t",
         "select ora_div(-a, b) AS \"-A/B\", ora_sub(c, ora_div(a, b)) AS \"C-A/B\" from t", nullptr},
        {"after a product", "select a * b / c x from t", "select ora_div(ora_mul(a, b), c) AS \"X\" from t", nullptr},
        {"in WHERE and SET", "update t set a = b / 100 where c / 2 > 1", "update t set a = ora_div(b, 100) where ora_div(c, 2) > 1",
         nullptr},
        {"operand of ||", "select 'x' || a / 2 y from t", "select ora_concat('x', ora_div(a, 2)) AS \"Y\" from t", nullptr},
        {"comments and strings untouched", "select a x /* a / b */ from t where b = '1/2'",
         "select a AS \"X\" /* a / b */ from t where b = '1/2'", nullptr},
        {"script terminator", "select 10 / 2 x from dual\n/", "select ora_div(10, 2) AS \"X\" from dual", nullptr},
    };
    runCases(cases, std::size(cases));
}

// TO_CHAR with one argument gives different text for a date and for a number, so where the
// expression is plainly a date the call becomes ora_date_to_char. The decision rests on the text
// alone. SYSDATE, TO_DATE, TRUNC of a date, and a date plus or minus a written number are dates.
// With a format the call stays to_char, because the format already says how to write the value.
TEST(Translator, DateToChar)
{
    // Subtraction is the doubtful case. A date minus a number is a date, but a date minus a date
    // is a number of days, so sysdate - dt and sysdate - :d keep to_char, as either could be
    // meant. In sysdate - 1 / 24 the right side is made of written numbers, which settles it as a
    // date one hour back. A lone column keeps to_char for the same want of a type.
    static const SqlCase cases[] = {
        {"SYSDATE", "select to_char(sysdate) d from dual", "select ora_date_to_char(ora_sysdate()) AS \"D\" from dual", nullptr},
        {"date plus a number", "select to_char(to_date(:d, 'DD/MM/YYYY') + 1) d from dual",
         "select ora_date_to_char(ora_add(to_date(:D, 'DD/MM/YYYY'), 1)) AS \"D\" from dual", nullptr},
        {"TRUNC of a date", "select 1 x from dual where to_char(trunc(sysdate)) = :d",
         "select 1 AS \"X\" from dual where ora_date_to_char(trunc(ora_sysdate())) = :D", nullptr},
        {"with a format", "select to_char(sysdate, 'DD/MM/YYYY') d from dual",
         "select to_char(ora_sysdate(), 'DD/MM/YYYY') AS \"D\" from dual", nullptr},
        {"a number", "select to_char(123) n, to_char(sysdate - dt) m from t",
         "select to_char(123) AS \"N\", to_char(ora_sub(ora_sysdate(), dt)) AS \"M\" from t", nullptr},
        {"a column: its type is unknown here", "select to_char(dt) d from t", "select to_char(dt) AS \"D\" from t", nullptr},
        {"date minus written numbers", "select to_char(sysdate - 1) a, to_char(sysdate - 1 / 24) b from dual",
         "select ora_date_to_char(ora_sub(ora_sysdate(), 1)) AS \"A\", ora_date_to_char(ora_sub(ora_sysdate(), ora_div(1, 24))) AS \"B\" from dual", nullptr},
        {"date minus a bind may be days", "select to_char(sysdate - :d) a from dual",
         "select to_char(ora_sub(ora_sysdate(), :D)) AS \"A\" from dual", nullptr},
    };
    runCases(cases, std::size(cases));
}

// REPLACE with two arguments removes a text, and nested removals of literals are folded into one
// ora_remove call, which spares building a text for each step. The literals are listed from the
// innermost call outwards, and this order matters: taking '-' and then 'ab' out of 'a-b' leaves
// nothing, while the other way round leaves 'ab'.
TEST(Translator, ChainsOfRemovals)
{
    // It takes at least two links to fold, so a single removal stays REPLACE. A call with three
    // arguments puts something in and is no link, but it may be the text the chain works on:
    // replace(a, '-', '+') becomes ora_remove's first argument. With a bind in the inner call just
    // one literal removal is left, so both calls stay. The same happens when the inner call is
    // merely part of a longer expression. Chains inside the innermost argument are folded by
    // themselves.
    static const SqlCase cases[] = {
        {"three removals, innermost first", "select replace(replace(replace(a, '-'), '.'), '/') d from t",
         "select ora_remove(a, '-', '.', '/') AS \"D\" from t", nullptr},
        {"named by its text", "select replace(replace(a, '-'), '.') from t",
         "select ora_remove(a, '-', '.') AS \"REPLACE(REPLACE(A,'-'),'.')\" from t", nullptr},
        {"one removal stays", "select replace(a, '-') d from t", "select replace(a, '-') AS \"D\" from t", nullptr},
        {"a replacement ends the chain", "select replace(replace(replace(a, '-', '+'), '.'), '/') d from t",
         "select ora_remove(replace(a, '-', '+'), '.', '/') AS \"D\" from t", nullptr},
        {"a bind is no literal", "select replace(replace(a, :x), '.') d from t",
         "select replace(replace(a, :X), '.') AS \"D\" from t", nullptr},
        {"more than the call is no link", "select replace(replace(a, '-') || b, '.') d from t",
         "select replace(ora_concat(replace(a, '-'), b), '.') AS \"D\" from t", nullptr},
        {"inside a call, around a concatenation", "select lpad(replace(replace(b || c, '-'), '.'), 14, '0') d from t",
         "select lpad(ora_remove(ora_concat(b, c), '-', '.'), 14, '0') AS \"D\" from t", nullptr},
        {"a chain inside a chain's text",
         "select replace(replace(substr(replace(replace(a, '-'), '.'), 2), '/'), ',') d from t",
         "select ora_remove(substr(ora_remove(a, '-', '.'), 2), '/', ',') AS \"D\" from t", nullptr},
        {"in WHERE", "select 1 x from t where replace(replace(doc, '.'), '-') = :d",
         "select 1 AS \"X\" from t where ora_remove(doc, '.', '-') = :D", nullptr},
    };
    runCases(cases, std::size(cases));
}

// SQLite has no TRIM(side character FROM text), so the form becomes an ordinary call with the
// arguments swapped: trim(leading '0' from a) is LTRIM(a, '0'), TRAILING gives RTRIM, and BOTH or
// no side keeps TRIM. With a side but no character, the second argument is left out and blanks are
// trimmed. The FROM searched for is the one at TRIM's own level, not one inside a nested call.
TEST(Translator, Trim)
{
    // Oracle allows a single character here, while LTRIM(a, 'ab') would strip any run of a and b,
    // so a longer literal is refused instead of meaning something else. The length is that of the
    // value and not of its spelling: '''' is one quote and passes. An empty literal is NULL as
    // elsewhere and is handed on as NULL. The character may also be a bind, whose length cannot be
    // known at translation.
    static const SqlCase cases[] = {
        {"LEADING", "select trim(leading '0' from a) x from t", "select LTRIM(a, '0') AS \"X\" from t", nullptr},
        {"TRAILING", "select trim(TRAILING ' ' from a) x from t", "select RTRIM(a, ' ') AS \"X\" from t", nullptr},
        {"BOTH", "select trim(both 'x' from a) x from t", "select trim(a, 'x') AS \"X\" from t", nullptr},
        {"character only", "select TRIM('x' FROM a) x from t", "select TRIM(a, 'x') AS \"X\" from t", nullptr},
        {"side only: blanks", "select trim(leading from a) x from t", "select LTRIM(a) AS \"X\" from t", nullptr},
        {"one argument untouched", "select trim(a) x from t", "select trim(a) AS \"X\" from t", nullptr},
        {"bind and expression", "select trim(leading :c from nome || 'x') x from t",
         "select LTRIM(ora_concat(nome, 'x'), :C) AS \"X\" from t", nullptr},
        {"FROM of a nested call is not TRIM's", "select trim(trailing '0' from substr(a, 1, 3)) x from t",
         "select RTRIM(substr(a, 1, 3), '0') AS \"X\" from t", nullptr},
        {"named by its text", "select trim(leading '0' from a) from t", "select LTRIM(a, '0') AS \"TRIM(LEADING'0'FROMA)\" from t",
         nullptr},
        {"quote as the character", "select trim('''' from a) x from t", "select trim(a, '''') AS \"X\" from t", nullptr},
        {"in WHERE", "select a x from t where trim(leading '0' from b) = :b", "select a AS \"X\" from t where LTRIM(b, '0') = :B",
         nullptr},
        {"'' is NULL", "select trim(leading '' from a) x from t", "select LTRIM(a, NULL) AS \"X\" from t", nullptr},
        {"more than one character", "select trim(leading 'ab' from a) from t", nullptr, "TRIM"},
        {"nothing after FROM", "select trim(leading '0' from) from t", nullptr, "TRIM"},
    };
    runCases(cases, std::size(cases));
}

// LISTAGG becomes the aggregate ora_listagg, whose first argument spells out the options. Its
// first letter is D for DISTINCT and A otherwise. Two letters follow for each sort key: A or D for
// the direction, then F or L for NULLs first or last. For distinct with b desc, c nulls first this
// gives D, DF and AF, thus 'DDFAF'. After it come the value, the separator and the keys in the
// same order, so the letters and the keys must agree in number.
TEST(Translator, Listagg)
{
    // A missing separator is passed as NULL, which keeps the keys at the same place, from the
    // fourth argument on. Without WITHIN GROUP there are no keys and the options shrink to 'A'.
    // The default place of NULLs is Oracle's: b desc alone yields DF, and an ascending key AL. The
    // analytic form, ON OVERFLOW and a WITHIN GROUP without ORDER BY are refused, each with the
    // word that caused it in the message.
    static const SqlCase cases[] = {
        {"ordered", "select listagg(a, ', ') within group (order by b) x from t",
         "select ora_listagg('AAL', a, ', ', b) AS \"X\" from t", nullptr},
        {"distinct, descending, nulls first",
         "select listagg(distinct a, ';') within group (order by b desc, c nulls first) x from t group by d",
         "select ora_listagg('DDFAF', a, ';', b, c) AS \"X\" from t group by d", nullptr},
        {"no separator, no order", "select listagg(a) x from t", "select ora_listagg('A', a, NULL) AS \"X\" from t", nullptr},
        {"no separator, ordered", "select listagg(a) within group (order by a) x from t",
         "select ora_listagg('AAL', a, NULL, a) AS \"X\" from t", nullptr},
        {"arguments keep their rewrites", "select listagg(x.a || 'z', :s) within group (order by nvl(x.b, 0)) v from t x",
         "select ora_listagg('AAL', ora_concat(x.a, 'z'), :S, nvl(x.b, 0)) AS \"V\" from t x", nullptr},
        {"analytic", "select listagg(a, ',') within group (order by a) over (partition by b) x from t", nullptr, "OVER"},
        {"overflow", "select listagg(a, ',' on overflow truncate) within group (order by a) x from t", nullptr,
         "OVERFLOW"},
        {"ORDER BY missing", "select listagg(a, ',') within group (a) x from t", nullptr, "WITHIN"},
    };
    runCases(cases, std::size(cases));
}

// Quotes around the parts of a name must not change what it refers to: "ZELVA_FIN"."BANCO" and
// zelva_fin.banco give the same single name. Quoted parts keep their case, though, so "Banco"
// leads to "ZELVA_FIN.Banco", and "zelva_fin" in lower case is not the schema ZELVA_FIN and stays
// as two names. Parts may be mixed, quoted beside unquoted, in one name.
TEST(Translator, QuotedQualifiedNames)
{
    // The rules for packages, sequences, DELETE targets and outer joins have to see through the
    // quotes as well. In the last case the alias A comes from the quoted table, and a.k in the
    // condition must be matched to it regardless of case, or the (+) could not be tied to a table
    // of the FROM list.
    static const SqlCase cases[] = {
        {"both parts quoted", "select * from \"ZELVA_FIN\".\"BANCO\"", "select * from \"ZELVA_FIN.BANCO\" BANCO", nullptr},
        {"schema quoted, table not", "select \"ZELVA_FIN\".BANCO.NOME from \"ZELVA_FIN\".banco",
         "select BANCO.NOME AS \"NOME\" from \"ZELVA_FIN.BANCO\" BANCO", nullptr},
        {"quoted table keeps its case", "select b.nome from \"ZELVA_FIN\".\"Banco\" b",
         "select b.nome AS \"NOME\" from \"ZELVA_FIN.Banco\" b", nullptr},
        {"lower-case quoted is no schema of ours", "select * from \"zelva_fin\".\"BANCO\"",
         "select * from \"zelva_fin\".\"BANCO\"", nullptr},
        {"package function", "select \"ZELVA\".\"PKG_ZELVA\".\"GET_EMPRESA\" e from dual",
         "select ora_call('ZELVA.PKG_ZELVA.GET_EMPRESA') AS \"E\" from dual", nullptr},
        {"sequence", "select \"ZELVA\".\"SEQ_T\".nextval s from dual", "select ora_nextval('ZELVA.SEQ_T') AS \"S\" from dual", nullptr},
        {"DELETE target", "delete \"ZELVA\".\"T\" where a = 1", "delete FROM \"ZELVA.T\" AS T where a = 1", nullptr},
        {"outer join through the table's name", "select 1 x from \"ZELVA\".\"A\", \"ZELVA\".\"B\" where a.k = b.k(+)",
         "select 1 AS \"X\" from \"ZELVA.A\" A LEFT JOIN \"ZELVA.B\" B ON a.k = b.k", nullptr},
    };
    runCases(cases, std::size(cases));
}
