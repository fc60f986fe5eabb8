#include "platform/embedded/Translator.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

using namespace zelva::embedded;
using Kind = Translation::Kind;
using zelva::embedded::Delete;
using zelva::embedded::Execute;
using zelva::embedded::Insert;
using zelva::embedded::kAllPrivileges;
using zelva::embedded::Select;
using zelva::embedded::Update;

namespace {

Catalog catalog()
{
    Catalog c;
    c.isPackage = [](const QString& q) { return q == u"ZELVA.PKG_ZELVA"; };
    c.isProcedure = [](const QString& q) { return q == u"ZELVA.SET_NLS_PARAMETERS"; };
    return c;
}

std::string expectError(const char* oracle)
{
    try {
        (void)translate(QString::fromUtf8(oracle), catalog());
    } catch (const zelva::EDatabaseError& e) {
        return e.what();
    }
    return "(no error)";
}

struct KindCase {
    const char* oracle;
    Kind kind;
    const char* name;
    const char* password;
    const char* grantee;
    qint64 start, increment;
};

}  // namespace

TEST(TranslatorKinds, MainPath)
{
    static const KindCase cases[] = {
        {"SET ROLE ZELVA_USER IDENTIFIED BY ABC123", Kind::SetRole, "ZELVA_USER", "ABC123", "", 1, 1},
        {"set role zelva_user identified by \"Abc 1\"", Kind::SetRole, "ZELVA_USER", "Abc 1", "", 1, 1},
        {"SET ROLE zelva_user", Kind::SetRole, "ZELVA_USER", "", "", 1, 1},
        {"CREATE USER zelva_u IDENTIFIED BY Senha1 DEFAULT TABLESPACE users QUOTA UNLIMITED ON users", Kind::CreateUser,
         "ZELVA_U", "Senha1", "", 1, 1},
        {"CREATE ROLE zelva_user IDENTIFIED BY abc123", Kind::CreateRole, "ZELVA_USER", "abc123", "", 1, 1},
        {"CREATE ROLE zelva_leitura", Kind::CreateRole, "ZELVA_LEITURA", "", "", 1, 1},
        {"CREATE ROLE zelva_leitura NOT IDENTIFIED", Kind::CreateRole, "ZELVA_LEITURA", "", "", 1, 1},
        {"GRANT zelva_user TO zelva_u", Kind::Grant, "ZELVA_USER", "", "ZELVA_U", 1, 1},
        {"GRANT zelva_user TO zelva_u WITH ADMIN OPTION", Kind::Grant, "ZELVA_USER", "", "ZELVA_U", 1, 1},
        {"GRANT SELECT, UPDATE ON zelva.t TO zelva_user", Kind::GrantObject, "ZELVA.T", "", "", 1, 1},
        {"GRANT CREATE SESSION TO zelva_u", Kind::Nothing, "", "", "", 1, 1},
        {"CREATE SEQUENCE zelva.seq_x", Kind::CreateSequence, "ZELVA.SEQ_X", "", "", 1, 1},
        {"create sequence Seq_Y start with 100 increment by 5 minvalue 1 maxvalue 999999 nocache nocycle order",
         Kind::CreateSequence, "SEQ_Y", "", "", 100, 5},
        {"CREATE SEQUENCE zelva.seq_z INCREMENT BY -1 START WITH -10 CACHE 20", Kind::CreateSequence, "ZELVA.SEQ_Z", "", "", -10, -1},
        {"DROP SEQUENCE zelva.seq_x", Kind::DropSequence, "ZELVA.SEQ_X", "", "", 1, 1},
        {"COMMENT ON TABLE zelva.t IS 'Títulos; a pagar'", Kind::Nothing, "", "", "", 1, 1},
        {"COMMENT ON COLUMN zelva.t.a IS ''", Kind::Nothing, "", "", "", 1, 1},
        {"COMMIT", Kind::Commit, "", "", "", 1, 1},
        {"commit work", Kind::Commit, "", "", "", 1, 1},
        {"ROLLBACK", Kind::Rollback, "", "", "", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        try {
            const Translation t = translate(QString::fromUtf8(c.oracle), catalog());
            EXPECT_EQ(int(t.kind), int(c.kind));
            EXPECT_EQ(t.name.toStdString(), c.name);
            EXPECT_EQ(t.password.toStdString(), c.password);
            EXPECT_EQ(t.grantee.toStdString(), c.grantee);
            EXPECT_EQ(t.start, c.start);
            EXPECT_EQ(t.increment, c.increment);
        } catch (const zelva::EDatabaseError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(TranslatorKinds, Errors)
{
    static const struct {
        const char* oracle;
        const char* error;
    } cases[] = {
        {"CREATE SEQUENCE s INCREMENT BY 0", "INCREMENT BY"},
        {"CREATE SEQUENCE s START WITH x", "START WITH"},
        {"CREATE SEQUENCE s KEEP", "CREATE SEQUENCE"},
        {"CREATE USER u", "IDENTIFIED BY"},
        {"CREATE USER u IDENTIFIED EXTERNALLY", "IDENTIFIED EXTERNALLY"},
        {"GRANT a, b TO u", "GRANT"},
        {"GRANT a TO u, v", "GRANT"},
        {"SET ROLE a, b", "SET ROLE"},
        {"SET TRANSACTION READ ONLY", "SET"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        EXPECT_NE(expectError(c.oracle).find(c.error), std::string::npos) << expectError(c.oracle);
    }
}

TEST(TranslatorKinds, ObjectGrants)
{
    static const struct {
        const char* oracle;
        Kind kind;
        const char* name;
        int privileges;
        QStringList grantees;
    } cases[] = {
        {"GRANT SELECT ON zelva_fin.banco TO zelva_user", Kind::GrantObject, "ZELVA_FIN.BANCO", Select, {"ZELVA_USER"}},
        {"grant select, insert, update, delete on zelva.t to a, \"Bb\"", Kind::GrantObject, "ZELVA.T",
         Select | Insert | Update | Delete, {"A", "Bb"}},
        {"GRANT ALL PRIVILEGES ON t TO a", Kind::GrantObject, "T", kAllPrivileges, {"A"}},
        {"GRANT ALL ON zelva.t TO a;", Kind::GrantObject, "ZELVA.T", kAllPrivileges, {"A"}},
        {"GRANT EXECUTE ON zelva.pkg_zelva TO zelva_user, zelva_consulta", Kind::GrantObject, "ZELVA.PKG_ZELVA",
         Execute, {"ZELVA_USER", "ZELVA_CONSULTA"}},
        {"REVOKE EXECUTE ON zelva_fin.pkg_cheque_pre FROM zelva_user", Kind::RevokeObject, "ZELVA_FIN.PKG_CHEQUE_PRE",
         Execute, {"ZELVA_USER"}},
        {"REVOKE UPDATE, DELETE ON zelva.t FROM a", Kind::RevokeObject, "ZELVA.T", Update | Delete, {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        try {
            const Translation t = translate(QString::fromUtf8(c.oracle), catalog());
            EXPECT_EQ(int(t.kind), int(c.kind));
            EXPECT_EQ(t.name.toStdString(), c.name);
            EXPECT_EQ(t.privileges, c.privileges);
            EXPECT_EQ(t.grantees, c.grantees);
        } catch (const zelva::EDatabaseError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    const Translation revoke = translate(QStringLiteral("REVOKE zelva_user FROM demo"), catalog());
    EXPECT_EQ(int(revoke.kind), int(Kind::Revoke));
    EXPECT_EQ(revoke.name, QStringLiteral("ZELVA_USER"));
    EXPECT_EQ(revoke.grantee, QStringLiteral("DEMO"));
    const Translation password = translate(QStringLiteral("ALTER ROLE zelva_user IDENTIFIED BY Abc123"), catalog());
    EXPECT_EQ(int(password.kind), int(Kind::AlterPassword));
    EXPECT_TRUE(password.role);
    EXPECT_EQ(password.name, QStringLiteral("ZELVA_USER"));
    EXPECT_EQ(password.password, QStringLiteral("Abc123"));

    static const struct {
        const char* oracle;
        const char* error;
    } errors[] = {
        {"GRANT ALTER ON zelva.sq_x TO a", "GRANT ALTER ON (só SELECT, INSERT, UPDATE, DELETE, EXECUTE e ALL)"},
        {"GRANT UPDATE (nome) ON zelva.t TO a", "GRANT de privilégio por coluna"},
        {"GRANT SELECT ON zelva.t TO a WITH GRANT OPTION", "WITH GRANT OPTION"},
        {"GRANT SELECT ON zelva.t TO PUBLIC", "GRANT TO PUBLIC"},
        {"GRANT SELECT ON zelva.t TO", "Comando SQL incompleto: falta o usuário ou a função depois de TO"},
        {"GRANT", "Comando SQL incompleto: falta o que conceder depois de GRANT"},
        {"GRANT ON zelva.t TO a", "Comando SQL incompleto: falta os privilégios depois de GRANT"},
        {"REVOKE SELECT ON zelva.t", "FROM esperado em REVOKE"},
        {"ALTER USER u IDENTIFIED", "Comando SQL incompleto: falta BY e a senha depois de IDENTIFIED"},
        {"ALTER USER u ACCOUNT LOCK", "ALTER USER (só IDENTIFIED BY senha)"},
    };
    for (const auto& c : errors) {
        SCOPED_TRACE(c.oracle);
        EXPECT_NE(expectError(c.oracle).find(c.error), std::string::npos) << expectError(c.oracle);
    }
}

// A statement cut short is refused with what it still lacks, never read
// past its last word.
TEST(TranslatorKinds, StatementsThatEndEarly)
{
    static const struct {
        const char* oracle;
        const char* error;
    } cases[] = {
        {"CREATE", "Comando SQL incompleto: falta o que criar depois de CREATE"},
        {"CREATE OR REPLACE", "Comando SQL incompleto: falta o que criar depois de CREATE OR REPLACE"},
        {"create force", "Comando SQL incompleto: falta o que criar depois de CREATE FORCE"},
        {"create or replace force;", "Comando SQL incompleto: falta o que criar depois de CREATE OR REPLACE FORCE"},
        {"ALTER", "Comando SQL incompleto: falta o que alterar depois de ALTER"},
        {"DROP", "Comando SQL incompleto: falta o que remover depois de DROP"},
        {"DROP TABLE", "Comando SQL incompleto: falta o nome depois de DROP TABLE"},
        {"ALTER TABLE", "Comando SQL incompleto: falta o nome depois de ALTER TABLE"},
        {"CREATE USER X IDENTIFIED", "Comando SQL incompleto: falta BY e a senha depois de IDENTIFIED"},
        {"CREATE ROLE R IDENTIFIED", "Comando SQL incompleto: falta BY e a senha depois de IDENTIFIED"},
        {"CREATE USER X IDENTIFIED BY", "Comando SQL incompleto: falta a senha depois de IDENTIFIED BY"},
        {"SET ROLE R IDENTIFIED BY", "Comando SQL incompleto: falta a senha depois de IDENTIFIED BY"},
        {"select 1 x from ZELVA_FIN.BANCO a, ZELVA_FIN.BANCO b where a.CODIGO_BANCO(+) = b.CODIGO_BANCO and",
         "Comando SQL incompleto: falta a condição depois de AND"},
        {"select 1 from dual where", "Comando SQL incompleto: falta a condição depois de WHERE"},
        {"select 1 from dual where and 1 = 1", "Comando SQL incompleto: falta a condição antes de AND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        EXPECT_EQ(expectError(c.oracle), c.error);
    }
}

namespace {

struct StepCase {
    BlockStep::Kind kind;
    const char* sql;
    const char* routine;
};

}  // namespace

TEST(TranslatorBlocks, MainPath)
{
    static const struct {
        const char* oracle;
        std::vector<StepCase> steps;
        const char* params;
    } cases[] = {
        {"BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;",
         {{BlockStep::Kind::Call, "SELECT :EMPRESA", "ZELVA.PKG_ZELVA.SET_EMPRESA"}}, "EMPRESA"},
        {"BEGIN ZELVA.SET_NLS_PARAMETERS; END;", {{BlockStep::Kind::Call, "", "ZELVA.SET_NLS_PARAMETERS"}}, ""},
        {"begin zelva.pkg_zelva.set_empresa(); end;", {{BlockStep::Kind::Call, "", "ZELVA.PKG_ZELVA.SET_EMPRESA"}}, ""},
        {"BEGIN\n  zelva_fin.pkg_titulo.aprova(:titulo, 'S' || :obs, sysdate);\n  UPDATE zelva_fin.titulo SET st = 'A' WHERE id = :titulo;\n"
         "  DELETE zelva_fin.fila WHERE id = :Titulo;\n  INSERT INTO zelva_fin.log (id) VALUES (zelva_fin.seq_log.nextval);\n"
         "  NULL;\n  COMMIT;\nEND;\n/",
         {{BlockStep::Kind::Call, "SELECT :TITULO, ora_concat('S', :OBS), ora_sysdate()", "ZELVA_FIN.PKG_TITULO.APROVA"},
          {BlockStep::Kind::Sql, "UPDATE \"ZELVA_FIN.TITULO\" AS TITULO SET st = 'A' WHERE id = :TITULO", ""},
          {BlockStep::Kind::Sql, "DELETE FROM \"ZELVA_FIN.FILA\" AS FILA WHERE id = :TITULO", ""},
          {BlockStep::Kind::Sql, "INSERT INTO \"ZELVA_FIN.LOG\" AS LOG (id) VALUES (ora_nextval('ZELVA_FIN.SEQ_LOG'))", ""},
          {BlockStep::Kind::Null, "", ""},
          {BlockStep::Kind::Commit, "", ""}},
         "TITULO,OBS"},
        {"BEGIN ROLLBACK; END principal;", {{BlockStep::Kind::Rollback, "", ""}}, ""},
        // A function's value into a local: the function runs as a call.
        {"DECLARE\n  v_titulo NUMBER;\nBEGIN\n  v_titulo := zelva_fin.pkg_item.gera(:p_item);\n  COMMIT;\nEND;",
         {{BlockStep::Kind::Call, "SELECT :P_ITEM", "ZELVA_FIN.PKG_ITEM.GERA"}, {BlockStep::Kind::Commit, "", ""}},
         "P_ITEM"},
        {"BEGIN dbms_output.put_line('a;b'); END;", {{BlockStep::Kind::Call, "SELECT 'a;b'", "DBMS_OUTPUT.PUT_LINE"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        try {
            const Translation t = translate(QString::fromUtf8(c.oracle), catalog());
            EXPECT_EQ(int(t.kind), int(Kind::Block));
            EXPECT_EQ(t.parameterNames.join(u',').toStdString(), c.params);
            ASSERT_EQ(t.steps.size(), c.steps.size());
            for (std::size_t k = 0; k < c.steps.size(); ++k) {
                EXPECT_EQ(int(t.steps[k].kind), int(c.steps[k].kind)) << "step " << k;
                EXPECT_EQ(t.steps[k].sql.toStdString(), c.steps[k].sql) << "step " << k;
                EXPECT_EQ(t.steps[k].routine.toStdString(), c.steps[k].routine) << "step " << k;
            }
        } catch (const zelva::EDatabaseError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(TranslatorBlocks, Errors)
{
    static const struct {
        const char* oracle;
        const char* error;
    } cases[] = {
        {"BEGIN x := 1; END;", ":="},
        {"BEGIN IF :a = 1 THEN NULL; END IF; END;", "IF"},
        {"BEGIN FOR r IN (SELECT 1 FROM dual) LOOP NULL; END LOOP; END;", "FOR"},
        {"BEGIN LOOP EXIT; END LOOP; END;", "LOOP"},
        {"BEGIN NULL; EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END;", "NO_DATA_FOUND"},
        {"BEGIN IF SQL%ROWCOUNT > 1 THEN NULL; END IF; END;", "IF"},
        {"BEGIN SELECT a INTO :x FROM t; END;", "SELECT INTO"},
        {"BEGIN BEGIN NULL; END END;", "';'"},
        {"BEGIN zelva.p(a => 1); END;", "=>"},
        {"BEGIN zelva.p(2; COMMIT; x); END;", "';' entre os argumentos de ZELVA.P"},
        {"BEGIN RAISE_APPLICATION_ERROR(-20001, 'x'); RETURN; END;", "RETURN"},
        {"BEGIN EXECUTE IMMEDIATE 'drop table t'; END;", "EXECUTE"},
        {"BEGIN NULL; END", "END;"},
        {"BEGIN NULL END;", "';'"},
        {"DECLARE v NUMBER := 0; BEGIN NULL; END;", "DECLARE"},
        {"DECLARE v NUMBER; BEGIN v := 1; END;", ":="},
        {"DECLARE v NUMBER; BEGIN w := zelva.f(1); END;", ":="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        EXPECT_NE(expectError(c.oracle).find(c.error), std::string::npos) << expectError(c.oracle);
    }
}

TEST(TranslatorDateColumns, MainPath)
{
    static const struct {
        const char* oracle;
        const char* dates;
    } cases[] = {
        {"SELECT SYSDATE \"Data\" FROM DUAL", "0"},
        {"select sysdate - 0.125 d, nvl(null,'x') v from dual", "0"},
        {"select a, to_date(:s, 'DD/MM/YYYY') d, add_months(x, 1), last_day(x), next_day(x, 'SEGUNDA') from t", "1,2,3,4"},
        {"select trunc(sysdate), trunc(1.5), round(sysdate), trunc(x) from t", "0,2"},
        {"select sysdate - sysdate, sysdate + 1, 1 + sysdate, sysdate - x, x - sysdate from dual", "1,2,3"},
        {"select nvl(d, sysdate), nvl(d, 0), nvl2(a, null, sysdate), decode(a, 1, sysdate, null), decode(a, sysdate, 1), "
         "decode(a, 1, null, sysdate), coalesce(x, y, sysdate) from t",
         "0,2,3,6"},
        {"select case when a = 1 then sysdate else null end x, case when a = 1 then null else sysdate end, case a when 1 then 2 end from t",
         "0,1"},
        {"select (sysdate + 1) as amanha, date '2024-01-01' from dual", "0,1"},
        {"select distinct trunc(t.dt_emissao) from t", ""},
        {"select t.dt from t", ""},
        {"select (select sysdate from dual) x from dual", ""},
        {"select sysdate from dual union select x from t", "0"},
        {"insert into t (a) values (sysdate)", ""},
        // A column's type is not known here: the declared type tells the runtime.
        {"select to_date(:s, 'DD/MM/YYYY') + 1, sysdate + 1, dt + 1, dt - 1, trunc(dt), add_months(dt, 1), to_char(sysdate) from t",
         "0,1,5"},
        {"select 1 / 2, sysdate + 1 / 24 from dual", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        const Translation t = translate(QString::fromUtf8(c.oracle), catalog());
        QStringList got;
        for (std::size_t d = 0; d < t.columnHints.size(); ++d)
            if (t.columnHints[d].type == zelva::db::FieldType::DateTime)
                got.push_back(QString::number(d));
        EXPECT_EQ(got.join(u',').toStdString(), c.dates);
    }
}

namespace {

// The hints as "kind:size" per item: S text, F number, D date, "-" none;
// "@NAME" after those matched by their name.
std::string hintsOf(const char* oracle)
{
    using zelva::db::FieldType;
    std::string out;
    for (const ColumnHint& h : translate(QString::fromUtf8(oracle), catalog()).columnHints) {
        if (!out.empty())
            out += ' ';
        switch (h.type) {
        case FieldType::String: out += "S:" + std::to_string(h.size); break;
        case FieldType::Float: out += "F"; break;
        case FieldType::DateTime: out += "D"; break;
        default: out += "-"; break;
        }
        if (h.byName)
            out += "@" + h.name.toStdString();
    }
    return out;
}

}  // namespace

TEST(TranslatorColumnHints, MainPath)
{
    static const struct {
        const char* oracle;
        const char* hints;
    } cases[] = {
        {"select  rpad(' ',2) conector, rpad(' ',30) campo, lpad('0', 15, '0') AS operador from dual where 1 = 0",
         "S:2 S:30 S:15"},
        {"SELECT 0 ID, RPAD(' ',26) FORNECEDOR, 0 VALOR_PAGAMENTO, SYSDATE DATA_PAGAMENTO, 'X' TIPO FROM DUAL",
         "F S:26 F D S:1"},
        {"select 'it''s' \"Texto\", -1 n, +2.5, 'abc' from dual", "S:4 F F S:3"},
        {"select cast(a as varchar2(12)) x, cast(b AS char(3)), cast(c as number(15,2)), cast(d as date) from t",
         "S:12 S:3 F D"},
        {"select distinct 'A' tipo, nome from t", "S:1 -"},
        {"(select 'AB' x from dual) union (select 'CDE' from dual)", "S:2"},
        {"with q as (select 1 n from dual) select 'AB' x, n from q", "S:2 -"},
        // A query wrapped whole to be filtered keeps its items' hints.
        {"select * from (select t.*, cast(case when a is null then b end as date) d from t) where d > sysdate",
         "D@D"},
        {"SELECT * FROM (SELECT 'AB' x, SYSDATE y FROM DUAL) q ORDER BY 1", "S:2@X D@Y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hintsOf(c.oracle), c.hints) << c.oracle;
}

// Only a form that fixes the type hints: an expression around one, a call
// whose width is not a number written out, a column.
TEST(TranslatorColumnHints, FormsThatTellNothing)
{
    static const struct {
        const char* oracle;
        const char* hints;
    } cases[] = {
        {"select rpad(nome, n) a, rpad(nome, 10) || 'x' b, 'a' || 'b' c, 1 + 1 d, nvl('x', y) e from t", "- - - - -"},
        {"select t.rpad(' ', 3), upper('abc'), count(*), (select 'x' from dual) from t", "- - - -"},
        {"select nome, t.valor from t", "- -"},
        // The columns behind a star are the table's, so those after it are
        // found by their name.
        {"select 'A' a, t.*, sysdate d, t.valor from t", "S:1 D@D -@VALOR"},
        {"select * from t", ""},
        {"insert into t (a) values ('x')", ""},
        {"update t set a = 'x'", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hintsOf(c.oracle), c.hints) << c.oracle;
}

TEST(SplitScript, MainPath)
{
    static const struct {
        const char* script;
        std::vector<const char*> statements;
    } cases[] = {
        {"select 1 from dual; select 2 from dual;", {"select 1 from dual", "select 2 from dual"}},
        {"-- cabeçalho\nCREATE TABLE t (a VARCHAR2(3) DEFAULT ';');\n\n/* fim; */\n",
         {"CREATE TABLE t (a VARCHAR2(3) DEFAULT ';')"}},
        {"insert into t values ('a;b'); -- x; y\ninsert into t values (\"c;d\")",
         {"insert into t values ('a;b')", "insert into t values (\"c;d\")"}},
        {"BEGIN\n  NULL;\n  COMMIT;\nEND;\n/\nselect 1 from dual;",
         {"BEGIN\n  NULL;\n  COMMIT;\nEND;", "select 1 from dual"}},
        {"CREATE OR REPLACE PROCEDURE p IS\nBEGIN\n  NULL;\nEND;\n/\n", {"CREATE OR REPLACE PROCEDURE p IS\nBEGIN\n  NULL;\nEND;"}},
        {"select 10 / 2 from dual\n/\n", {"select 10 / 2 from dual"}},
        {"commit;\n/\n;;\n", {"commit"}},
        {"SET ROLE r IDENTIFIED BY p;", {"SET ROLE r IDENTIFIED BY p"}},
        {"", {}},
        {"  -- só comentário\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const QStringList got = splitScript(QString::fromUtf8(c.script));
        ASSERT_EQ(std::size_t(got.size()), c.statements.size()) << got.join(u'|').toStdString();
        for (std::size_t k = 0; k < c.statements.size(); ++k)
            EXPECT_EQ(got[qsizetype(k)].toStdString(), c.statements[k]);
    }
}

TEST(SplitScript, Errors)
{
    static const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"select 1 from dual;\nPROMPT criando tabelas\n", "PROMPT"},
        {"SET DEFINE OFF\nselect 1 from dual;", "SET DEFINE"},
        {"@outro.sql\n", "@"},
        {"select 'abc from dual;", "não terminado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            (void)splitScript(QString::fromUtf8(c.script));
            ADD_FAILURE() << "no error";
        } catch (const zelva::EDatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}
