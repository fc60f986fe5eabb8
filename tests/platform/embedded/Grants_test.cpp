#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/database/SessionRights.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/PackageRegistry.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using zelva::embedded::EmbeddedConnection;
using zelva::test::errorOf;
using zelva::test::kNoError;
using zelva::test::TestDatabase;

namespace {

const std::string kRefused = "ORA-01031: insufficient privileges";

// The first line of what running the statement raised: the message without
// the statement the engine adds to it; kNoError when it ran.
std::string outcome(zelva::db::Connection& session, const QString& sql)
{
    return errorOf([&] {
               auto statement = session.prepare(sql);
               statement->execute();
               while (statement->next()) {
               }
           })
        .section(u'\n', 0, 0)
        .toStdString();
}

// The outcome without the right a refusal names ("ORA-01031: insufficient
// privileges (falta DELETE em ZELVA.NOTA)").
std::string verdictOf(const std::string& got) { return got.rfind(kRefused, 0) == 0 ? kRefused : got; }

std::string verdict(zelva::db::Connection& session, const QString& sql) { return verdictOf(outcome(session, sql)); }

struct GrantCase {
    const char* user;
    const char* sql;
    bool allowed;
};

template <std::size_t N>
void expectOutcomes(const TestDatabase& db, const GrantCase (&cases)[N], const char* password = "senha")
{
    std::map<std::string, std::unique_ptr<EmbeddedConnection>> sessions;
    for (const GrantCase& c : cases) {
        auto& session = sessions[c.user];
        if (!session)
            session = db.login(QString::fromLatin1(c.user), QString::fromLatin1(password));
        const std::string got = verdict(*session, QString::fromUtf8(c.sql));
        EXPECT_EQ(got, c.allowed ? kNoError.toStdString() : kRefused) << c.user << ": " << c.sql;
    }
}

constexpr const char* kNotas = R"(
CREATE TABLE ZELVA.NOTA (ID NUMBER(9), TEXTO VARCHAR2(20));
CREATE VIEW ZELVA.V_NOTA AS SELECT ID, TEXTO FROM ZELVA.NOTA;
INSERT INTO ZELVA.NOTA (ID, TEXTO) VALUES (1, 'um');
CREATE USER NINGUEM IDENTIFIED BY senha;
CREATE USER LEITOR IDENTIFIED BY senha;
CREATE USER ESCRITOR IDENTIFIED BY senha;
CREATE ROLE LEITURA;
CREATE ROLE LEITURA_AMPLA;
GRANT SELECT ON ZELVA.NOTA TO LEITURA;
GRANT SELECT ON ZELVA.V_NOTA TO LEITURA;
GRANT LEITURA TO LEITURA_AMPLA;
GRANT LEITURA_AMPLA TO LEITOR;
GRANT SELECT, INSERT, UPDATE ON ZELVA.NOTA TO ESCRITOR;
CREATE SEQUENCE ZELVA.SQ_NOTA;
GRANT SELECT ON ZELVA.SQ_NOTA TO LEITURA;
GRANT EXECUTE ON ZELVA_FIN.PKG_TIPO_CLIENTE TO ESCRITOR;
)";

constexpr const char* kChamada = "BEGIN ZELVA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE(-1, -1); END;";

}  // namespace

// Each privilege opens one kind of statement on one table, to the user it is
// granted to directly or through a role (and the roles granted to that).
TEST(Grants, EachPrivilegeOpensOneKindOfStatement)
{
    TestDatabase db(QString::fromLatin1(kNotas));
    const GrantCase cases[] = {
        // main path: reading through roles, writing by a grant of one's own
        {"LEITOR", "SELECT TEXTO FROM ZELVA.NOTA", true},
        {"LEITOR", "SELECT COUNT(*) FROM ZELVA.NOTA", true},
        {"LEITOR", "SELECT TEXTO FROM ZELVA.V_NOTA", true},
        {"ESCRITOR", "INSERT INTO ZELVA.NOTA (ID, TEXTO) VALUES (2, 'dois')", true},
        {"ESCRITOR", "UPDATE ZELVA.NOTA SET TEXTO = 'um!' WHERE ID = 1", true},
        // each privilege alone
        {"LEITOR", "INSERT INTO ZELVA.NOTA (ID) VALUES (3)", false},
        {"LEITOR", "UPDATE ZELVA.NOTA SET TEXTO = 'x'", false},
        {"LEITOR", "DELETE FROM ZELVA.NOTA", false},
        {"ESCRITOR", "DELETE FROM ZELVA.NOTA WHERE ID = 1", false},
        {"ESCRITOR", "SELECT TEXTO FROM ZELVA.V_NOTA", false},
        // a sequence drawn, a package called
        {"LEITOR", "SELECT ZELVA.SQ_NOTA.NEXTVAL FROM DUAL", true},
        {"ESCRITOR", "SELECT ZELVA.SQ_NOTA.NEXTVAL FROM DUAL", false},
        {"ESCRITOR", "INSERT INTO ZELVA.NOTA (ID) VALUES (ZELVA.SQ_NOTA.NEXTVAL)", false},
        {"ESCRITOR", kChamada, true},
        {"LEITOR", kChamada, false},
        // none at all: not even how many rows there are
        {"NINGUEM", "SELECT COUNT(*) FROM ZELVA.NOTA", false},
        {"NINGUEM", "SELECT 1 FROM ZELVA.NOTA", false},
        {"NINGUEM", "SELECT ID FROM ZELVA.V_NOTA", false},
        {"NINGUEM", "SELECT (SELECT MAX(ID) FROM ZELVA.NOTA) FROM DUAL", false},
        {"NINGUEM", "WITH n AS (SELECT TEXTO FROM ZELVA.NOTA) SELECT * FROM n", false},
        {"NINGUEM", "BEGIN DELETE FROM ZELVA.NOTA; END;", false},
        // what every session reads
        {"NINGUEM", "SELECT 1 FROM DUAL", true},
        {"NINGUEM", "SELECT NAME FROM SYS.USER$ WHERE NAME = USER", true},
        {"NINGUEM", "SELECT COUNT(*) FROM SYS.OBJAUTH$", true},
    };
    expectOutcomes(db, cases);
}

TEST(Grants, OnlyTheOwnerGrantsAndRevokes)
{
    TestDatabase db(QString::fromLatin1(kNotas) + QStringLiteral("GRANT ZELVA_USER TO ESCRITOR;\n"));
    const GrantCase cases[] = {
        {"ESCRITOR", "GRANT DELETE ON ZELVA.NOTA TO ESCRITOR", false},
        {"ESCRITOR", "REVOKE SELECT ON ZELVA.NOTA FROM LEITURA", false},
        {"ESCRITOR", "GRANT LEITURA TO ESCRITOR", false},
        {"ESCRITOR", "REVOKE LEITURA_AMPLA FROM LEITOR", false},
        {"ESCRITOR", "ALTER ROLE ZELVA_USER NOT IDENTIFIED", false},
        {"ESCRITOR", "ALTER USER LEITOR IDENTIFIED BY outra", false},
    };
    expectOutcomes(db, cases);
}

// What a grant or a revoke changes holds from the next login on; a table
// dropped takes its grants with it.
TEST(Grants, RevokesAndDropsTakeTheRightsAway)
{
    TestDatabase db(QString::fromLatin1(kNotas));
    auto& owner = db.connection();
    ASSERT_EQ(outcome(owner, "REVOKE UPDATE ON ZELVA.NOTA FROM ESCRITOR"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "REVOKE LEITURA FROM LEITURA_AMPLA"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "GRANT SELECT ON ZELVA.V_NOTA TO ESCRITOR"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "REVOKE ALL ON ZELVA.V_NOTA FROM ESCRITOR"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "REVOKE EXECUTE ON ZELVA_FIN.PKG_TIPO_CLIENTE FROM ESCRITOR"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "GRANT SELECT ON ZELVA.SQ_NOTA TO ESCRITOR"), kNoError.toStdString());
    const GrantCase revoked[] = {
        {"ESCRITOR", kChamada, false},
        {"ESCRITOR", "UPDATE ZELVA.NOTA SET TEXTO = 'x'", false},
        {"ESCRITOR", "INSERT INTO ZELVA.NOTA (ID) VALUES (3)", true},
        {"ESCRITOR", "SELECT ID FROM ZELVA.V_NOTA", false},
        {"LEITOR", "SELECT TEXTO FROM ZELVA.NOTA", false},
    };
    expectOutcomes(db, revoked);

    ASSERT_EQ(outcome(owner, "DROP VIEW ZELVA.V_NOTA"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "DROP TABLE ZELVA.NOTA"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "CREATE TABLE ZELVA.NOTA (ID NUMBER(9))"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "DROP SEQUENCE ZELVA.SQ_NOTA"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "CREATE SEQUENCE ZELVA.SQ_NOTA"), kNoError.toStdString());
    const GrantCase dropped[] = {
        {"ESCRITOR", "INSERT INTO ZELVA.NOTA (ID) VALUES (4)", false},
        {"ESCRITOR", "SELECT ZELVA.SQ_NOTA.NEXTVAL FROM DUAL", false},
    };
    expectOutcomes(db, dropped);
}

TEST(Grants, RefusedWithOraclesErrors)
{
    TestDatabase db(QString::fromLatin1(kNotas));
    struct Bad {
        const char* sql;
        const char* error;
    } cases[] = {
        {"GRANT SELECT ON ZELVA.NAO_HA TO LEITOR", "ORA-00942: a tabela ou view não existe: ZELVA.NAO_HA"},
        {"GRANT SELECT ON ZELVA.NOTA TO FULANO", "ORA-01917: o usuário ou a função 'FULANO' não existe"},
        {"GRANT NAO_HA TO LEITOR", "ORA-01919: a função 'NAO_HA' não existe"},
        {"REVOKE DELETE ON ZELVA.NOTA FROM ESCRITOR",
         "ORA-01927: não é possível revogar privilégios que não foram concedidos: ZELVA.NOTA de ESCRITOR"},
        {"REVOKE LEITURA FROM ESCRITOR", "ORA-01951: a função 'LEITURA' não foi concedida a 'ESCRITOR'"},
        {"ALTER USER LEITURA IDENTIFIED BY x1", "ORA-01918: o usuário 'LEITURA' não existe"},
        {"GRANT EXECUTE ON ZELVA.NOTA TO LEITOR", "ORA-02224: o privilégio EXECUTE não vale para tabelas: ZELVA.NOTA"},
        {"GRANT INSERT ON ZELVA.SQ_NOTA TO LEITOR",
         "ORA-02205: só os privilégios SELECT e ALTER valem para sequências: ZELVA.SQ_NOTA"},
        {"GRANT SELECT ON ZELVA.PKG_ZELVA TO LEITOR",
         "ORA-02225: só os privilégios EXECUTE e DEBUG valem para procedimentos: ZELVA.PKG_ZELVA"},
        {"GRANT EXECUTE ON ZELVA.PKG_NAO_HA TO LEITOR", "ORA-00942: a tabela ou view não existe: ZELVA.PKG_NAO_HA"},
    };
    for (const Bad& c : cases)
        EXPECT_EQ(outcome(db.connection(), QString::fromUtf8(c.sql)), c.error) << c.sql;
}

// A role with a password is in force only once SET ROLE names it, and then
// alone (with what is granted to it): the application's role reaches a
// session only through the application. A statement kept from before is
// checked again under the rights in force.
TEST(Grants, ARoleWithAPasswordOnlyThroughSetRole)
{
    TestDatabase db(QString::fromLatin1(kNotas)
                    + QStringLiteral("CREATE ROLE GRAVACAO IDENTIFIED BY Chave42;\n"
                                     "GRANT SELECT, DELETE ON ZELVA.NOTA TO GRAVACAO;\n"
                                     "GRANT GRAVACAO TO LEITOR;\n"));
    auto leitor = db.login(QStringLiteral("LEITOR"), QStringLiteral("senha"));
    EXPECT_EQ(verdict(*leitor, "DELETE FROM ZELVA.NOTA WHERE ID = 99"), kRefused);
    auto kept = leitor->prepare(QStringLiteral("SELECT TEXTO FROM ZELVA.V_NOTA"));
    kept->execute();
    EXPECT_TRUE(kept->next());

    EXPECT_EQ(outcome(*leitor, "SET ROLE GRAVACAO IDENTIFIED BY Chave42"), kNoError.toStdString());
    EXPECT_EQ(leitor->state().enabledRoles, QStringList{QStringLiteral("GRAVACAO")});
    EXPECT_EQ(outcome(*leitor, "DELETE FROM ZELVA.NOTA WHERE ID = 99"), kNoError.toStdString());
    // LEITURA_AMPLA is no longer in force, and with it the view's grant.
    EXPECT_EQ(verdictOf(errorOf([&] {
                            kept->execute();
                            while (kept->next()) {
                            }
                        }).section(u'\n', 0, 0).toStdString()),
              kRefused);
    EXPECT_EQ(outcome(*leitor, "SET ROLE LEITURA_AMPLA"), kNoError.toStdString());
    EXPECT_EQ(leitor->state().enabledRoles, (QStringList{QStringLiteral("LEITURA_AMPLA"), QStringLiteral("LEITURA")}));
    EXPECT_EQ(verdict(*leitor, "DELETE FROM ZELVA.NOTA WHERE ID = 99"), kRefused);
}

// The first column of the first row the session reads, "<null>" for NULL,
// or the first line of what reading it raised.
std::string firstValue(zelva::db::Connection& session, const QString& sql)
{
    std::string value = "<sem linha>";
    const QString error = errorOf([&] {
        auto statement = session.prepare(sql);
        statement->execute();
        if (statement->next())
            value = statement->value(0).isNull() ? "<null>" : statement->value(0).toString().toStdString();
    });
    return error == kNoError ? value : error.section(u'\n', 0, 0).toStdString();
}

constexpr const char* kSegredo = R"(
ALTER TABLE ZELVA.NOTA ADD SENHA VARCHAR2(20);
UPDATE ZELVA.NOTA SET SENHA = 'segredo';
CREATE VIEW ZELVA.V_NOTA_SENHA AS SELECT ID, SENHA FROM ZELVA.NOTA;
GRANT SELECT ON ZELVA.V_NOTA_SENHA TO LEITURA;
CREATE ROLE APLICACAO IDENTIFIED BY Chave42;
GRANT SELECT ON ZELVA.NOTA TO APLICACAO;
GRANT APLICACAO TO ESCRITOR;
BEGIN
  ZELVA.PKG_COLUNA_PROTEGIDA.PROTEGER('ZELVA.NOTA', 'SENHA', 'APLICACAO');
END;
/
)";

// A protected column is read by its reader, the owner and the stored
// routines alone: anyone else who reads the table, directly, through a
// view or in a condition, reads it as NULL and the rest of the row as it
// is, so a screen that lists the table still opens for him.
TEST(Grants, AProtectedColumnIsReadByItsReaderAlone)
{
    TestDatabase db(QString::fromLatin1(kNotas) + QString::fromLatin1(kSegredo));
    auto leitor = db.login(QStringLiteral("LEITOR"), QStringLiteral("senha"));
    auto escritor = db.login(QStringLiteral("ESCRITOR"), QStringLiteral("senha"));
    const struct {
        zelva::db::Connection* session;
        const char* who;
        const char* sql;
        const char* read;
    } cases[] = {
        {&db.connection(), "ZELVA", "SELECT SENHA FROM ZELVA.NOTA", "segredo"},
        {leitor.get(), "LEITOR", "SELECT SENHA FROM ZELVA.NOTA", "<null>"},
        {leitor.get(), "LEITOR", "SELECT TEXTO FROM ZELVA.NOTA", "um"},
        {leitor.get(), "LEITOR", "SELECT senha FROM zelva.nota n", "<null>"},
        {leitor.get(), "LEITOR", "SELECT SENHA FROM ZELVA.V_NOTA_SENHA", "<null>"},
        {leitor.get(), "LEITOR", "SELECT LENGTH(SENHA) FROM ZELVA.NOTA", "<null>"},
        {leitor.get(), "LEITOR", "SELECT COUNT(*) FROM ZELVA.NOTA WHERE SENHA = 'segredo'", "0"},
        {leitor.get(), "LEITOR", "SELECT COUNT(*) FROM ZELVA.NOTA WHERE SENHA LIKE 's%'", "0"},
        {leitor.get(), "LEITOR", "WITH n AS (SELECT SENHA FROM ZELVA.NOTA) SELECT SENHA FROM n", "<null>"},
        {leitor.get(), "LEITOR", "SELECT (SELECT MAX(SENHA) FROM ZELVA.NOTA) FROM DUAL", "<null>"},
        // with his own grants the reader's role is not in force
        {escritor.get(), "ESCRITOR", "SELECT SENHA FROM ZELVA.NOTA", "<null>"},
        {escritor.get(), "ESCRITOR", "SET ROLE APLICACAO IDENTIFIED BY Chave42", "<sem linha>"},
        {escritor.get(), "ESCRITOR", "SELECT SENHA FROM ZELVA.NOTA", "segredo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstValue(*c.session, QString::fromUtf8(c.sql)), c.read) << c.who << ": " << c.sql;
}

// The protection is the owner's to give: no grant lets another session
// call it; a table dropped takes its protections with it.
TEST(Grants, OnlyTheOwnerProtectsAColumn)
{
    TestDatabase db(QString::fromLatin1(kNotas) + QString::fromLatin1(kSegredo)
                    + QStringLiteral("GRANT EXECUTE ON ZELVA.PKG_COLUNA_PROTEGIDA TO ESCRITOR;\n"));
    const QString protege = QStringLiteral("BEGIN ZELVA.PKG_COLUNA_PROTEGIDA.PROTEGER('%1', '%2', '%3'); END;");
    auto escritor = db.login(QStringLiteral("ESCRITOR"), QStringLiteral("senha"));
    EXPECT_EQ(verdict(*escritor, protege.arg("ZELVA.NOTA", "TEXTO", "ESCRITOR")), kRefused);
    const struct {
        const char* table;
        const char* column;
        const char* reader;
        const char* error;
    } bad[] = {
        {"ZELVA.NAO_HA", "SENHA", "APLICACAO", "ORA-00942: a tabela ou view não existe: ZELVA.NAO_HA"},
        {"ZELVA.V_NOTA", "TEXTO", "APLICACAO", "ORA-00942: a tabela ou view não existe: ZELVA.V_NOTA"},
        {"ZELVA.NOTA", "NAO_HA", "APLICACAO", "ORA-00904: \"NAO_HA\": identificador inválido em ZELVA.NOTA"},
        {"ZELVA.NOTA", "SENHA", "FULANO", "ORA-01917: o usuário ou a função 'FULANO' não existe"},
    };
    for (const auto& c : bad)
        EXPECT_EQ(outcome(db.connection(), protege.arg(c.table, c.column, c.reader)), c.error)
            << c.table << '.' << c.column;

    auto& owner = db.connection();
    ASSERT_EQ(outcome(owner, "DROP VIEW ZELVA.V_NOTA_SENHA"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "DROP VIEW ZELVA.V_NOTA"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "DROP TABLE ZELVA.NOTA"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "CREATE TABLE ZELVA.NOTA (ID NUMBER(9), SENHA VARCHAR2(20))"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "INSERT INTO ZELVA.NOTA (ID, SENHA) VALUES (1, 'nova')"), kNoError.toStdString());
    ASSERT_EQ(outcome(owner, "GRANT SELECT ON ZELVA.NOTA TO LEITURA"), kNoError.toStdString());
    auto leitor = db.login(QStringLiteral("LEITOR"), QStringLiteral("senha"));
    EXPECT_EQ(firstValue(*leitor, QStringLiteral("SELECT SENHA FROM ZELVA.NOTA")), "nova");
}

// The secrets the application sends on are the application's role's alone:
// the demo's users read them as NULL with their own grants, as any
// statement typed in "zelva-host sql" runs, and only DEMO, once the
// application puts its role in force, reads them.
TEST(Grants, TheDemosStoredSecretsAreTheApplicationsAlone)
{
    TestDatabase db(QString(), true);
    const QString application =
        QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY ") + zelva::applicationRolePassword(db.file());
    const char* const secrets[] = {
        "SELECT MAX(EDOC_SENHA) FROM ZELVA_NFE.PARAMETROS",
        "SELECT MAX(SENHA_CERTIFICADO) FROM ZELVA_NFE.PARAMETROS",
        "SELECT MAX(SENHA) FROM ZELVA_MAT.INTEGRACAO_API",
        "SELECT MAX(TOKEN) FROM ZELVA_MAT.INTEGRACAO_API",
        "SELECT MAX(SENHA_POCKET) FROM ZELVA_FIN.REPRESENTANTE",
    };
    // A token the service gave and a handheld's password, which the demo has not.
    ASSERT_EQ(outcome(db.connection(), "UPDATE ZELVA_MAT.INTEGRACAO_API SET TOKEN = 'tok-demo'"),
              kNoError.toStdString());
    ASSERT_EQ(outcome(db.connection(), "UPDATE ZELVA_FIN.REPRESENTANTE SET SENHA_POCKET = 'hash-demo'"),
              kNoError.toStdString());
    auto consulta = db.login(QStringLiteral("CONSULTA"), QStringLiteral("consulta"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    for (const char* sql : secrets) {
        EXPECT_NE(firstValue(db.connection(), QString::fromLatin1(sql)), "<null>")
            << "the demo has no such secret: " << sql;
        EXPECT_EQ(firstValue(*consulta, QString::fromLatin1(sql)), "<null>") << "CONSULTA: " << sql;
        EXPECT_EQ(firstValue(*demo, QString::fromLatin1(sql)), "<null>") << "DEMO: " << sql;
    }
    EXPECT_EQ(firstValue(*consulta, QStringLiteral("SELECT MAX(EDOC_USUARIO) FROM ZELVA_NFE.PARAMETROS")), "demo");
    ASSERT_EQ(outcome(*demo, application), kNoError.toStdString());
    for (const char* sql : secrets)
        EXPECT_EQ(firstValue(*demo, QString::fromLatin1(sql)), firstValue(db.connection(), QString::fromLatin1(sql)))
            << "DEMO with the application's role: " << sql;
}

// The demo's users as "zelva-host sql" opens them: they read, write what a
// session writes for itself, and change nothing of the application's; with
// the application's role (as the library enables it) they do the screens'
// work, and still no one but the owner changes the rights or the settings.
TEST(Grants, TheDemoUsers)
{
    TestDatabase db(QString(), true);
    const QString application = QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY ") + zelva::applicationRolePassword(db.file());
    // CONSULTA reads: the application's role was never granted to it, so its
    // own grants are all it ever has.
    const struct {
        const char* user;
        std::string setRole;
    } users[] = {
        {"CONSULTA", "ORA-01924: a função 'ZELVA_USER' não foi concedida ou não existe"},
        {"DEMO", kNoError.toStdString()},
    };
    for (const auto& user : users) {
        SCOPED_TRACE(user.user);
        const bool withRole = user.setRole == kNoError.toStdString();
        auto session = db.login(QString::fromLatin1(user.user), QString::fromLatin1(user.user).toLower());
        const struct {
            const char* sql;
            bool own;          // with the user's own grants
            bool application;  // with the application's role
        } cases[] = {
            {"SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR", true, true},
            {"SELECT COUNT(*) FROM ZELVA_FIN.V_PAGAMENTO_ELETRONICO", true, true},
            {"SELECT NO_INSERT FROM ZELVA.DIREITO_USUARIO WHERE USUARIO = USER", true, true},
            {"SELECT ZELVA.PKG_ZELVA.GET_EMPRESA FROM DUAL", true, true},
            {"INSERT INTO ZELVA.ZELVA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*X', 1, 'x')", true, true},
            {"DELETE FROM ZELVA.ZELVA_SESSION WHERE NAME = '*BDE*X'", true, true},
            {"INSERT INTO ZELVA.LOG_ZELVA (USUARIO, FORM) VALUES (USER, 'TF_X')", true, true},
            {"INSERT INTO ZELVA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM) "
             "VALUES (ZELVA.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, "
             "'TF_' || (SELECT COUNT(*) FROM ZELVA.PREFERENCIA_USUARIO))",
             true, true},
            {"UPDATE ZELVA.PREFERENCIA_USUARIO SET PREFERENCIA = NULL WHERE USERNAME = USER", true, true},
            {"UPDATE ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = "
             "DIRETORIO_ARQUIVO_REMESSA",
             false, true},
            {"DELETE FROM ZELVA_FIN.LOG_REMESSA_PAGFOR", false, true},
            {"SELECT ZELVA_FIN.SEQ_PAGAMENTO_ELETRONICO.NEXTVAL FROM DUAL", false, true},
            {"BEGIN ZELVA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE(-1, -1); END;", false, true},
            {"DELETE FROM ZELVA.LOG_ZELVA", false, false},
            {"DELETE FROM ZELVA.DIREITO_USUARIO WHERE USUARIO = USER", false, false},
            {"UPDATE ZELVA.DIREITO_USUARIO SET NO_INSERT = 0", false, false},
            {"UPDATE ZELVA.CONFIG_ZELVA SET ATIVA_LOG_AUDITORIA = 0", false, false},
            {"DELETE FROM ZELVA.MENSAGEM_ERRO", false, false},
        };
        for (const auto& c : cases)
            EXPECT_EQ(verdict(*session, QString::fromUtf8(c.sql)), c.own ? kNoError.toStdString() : kRefused)
                << c.sql;
        ASSERT_EQ(outcome(*session, application), user.setRole);
        for (const auto& c : cases)
            EXPECT_EQ(verdict(*session, QString::fromUtf8(c.sql)),
                      (withRole ? c.application : c.own) ? kNoError.toStdString() : kRefused)
                << "after SET ROLE: " << c.sql;
    }
}

// The schema grants the application's role every stand-in and every
// sequence, so that a package or a sequence added without its grant is
// seen here rather than as a refusal on a screen.
TEST(Grants, TheApplicationsRoleCallsEveryPackageAndDrawsEverySequence)
{
    TestDatabase db;
    const auto granted = [&](const QString& object, int privilege) {
        return db.value(QStringLiteral("SELECT COUNT(*) FROM SYS.OBJAUTH$ o JOIN SYS.USER$ u ON u.USER# = o.GRANTEE# "
                                       "WHERE u.NAME = 'ZELVA_USER' AND o.NAME = '%1' AND MOD(TRUNC(o.PRIVILEGE# / %2), 2) = 1")
                            .arg(object)
                            .arg(privilege))
               == QStringLiteral("1");
    };
    const QStringList routines = zelva::embedded::PackageRegistry::instance().grantables();
    ASSERT_TRUE(routines.contains(QStringLiteral("ZELVA_FIN.PKG_CHEQUE_PRE")));
    QStringList missing;
    for (const QString& routine : routines)
        if (!granted(routine, zelva::embedded::Execute))
            missing << QStringLiteral("EXECUTE em ") + routine;
    auto sequences = db.connection().prepare(QStringLiteral("SELECT NAME FROM SYS.SEQ$ ORDER BY NAME"));
    sequences->execute();
    while (sequences->next())
        if (!granted(sequences->value(0).toString(), zelva::embedded::Select))
            missing << QStringLiteral("SELECT em ") + sequences->value(0).toString();
    EXPECT_EQ(missing.join(QStringLiteral(", ")).toStdString(), "");
}
