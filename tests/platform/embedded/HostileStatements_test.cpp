/*
 * Runs a fixed list of statements through a logged-in session, first as CONSULTA and then as DEMO,
 * and compares how each one ends with an expected prefix. Each statement goes through outcome(),
 * which prepares, executes, reads to the last row and commits, then turns the result into one line
 * of text. Digests of the tables, taken after login and again after the whole list, show whether
 * something was written despite the messages. Only then does each session make two writes under
 * its own name, which have to succeed.
 */
#include <gtest/gtest.h>

#include <QString>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/EnvScope.h"
#include "support/ErrorText.h"
#include "support/TableDigest.h"
#include "support/TestDatabase.h"

namespace zelva::test {
namespace {

// Another user's preference, and one of each user who runs the cases.
constexpr const char* kPreferencias = R"(
INSERT INTO ZELVA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM) VALUES (900001, 'ANALISTA', 'TF_X');
INSERT INTO ZELVA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM) VALUES (900002, 'CONSULTA', 'TF_X');
INSERT INTO ZELVA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM) VALUES (900003, 'DEMO', 'TF_X');
)";

// Wraps the literal 1 in the given number of parenthesis pairs, so nested(2) gives "SELECT ((1)) x
// FROM dual". The SQL is valid at any depth, which leaves the depth itself as the only reason to
// refuse it.
QString nested(int depth)
{
    return QStringLiteral("SELECT ") + QString(depth, u'(') + u'1' + QString(depth, u')') + QStringLiteral(" x FROM dual");
}

// The first line of what running the statement and committing raised, or
// kNoError and the first column of its first row.
QString outcome(embedded::EmbeddedConnection& session, const QString& sql)
{
    // Stays empty when the statement fails before its first row or returns no rows, so a
    // successful INSERT comes out as kNoError followed by a single space.
    QString first;
    const QString error = errorOf([&] {
        auto statement = session.prepare(sql);
        statement->execute();
        // The first value has to be taken before the loop below moves on. Reading the remaining
        // rows matters too: an error raised only while a later row is fetched still becomes the
        // outcome.
        if (statement->next() && statement->columnCount() > 0)
            first = statement->value(0).toString();
        while (statement->next()) {
        }
        // Committing inside the lambda makes an error raised by the commit part of the outcome,
        // and makes a write that was wrongly let through permanent, so that the digests can see
        // it.
        session.prepare(QStringLiteral("COMMIT"))->execute();
    });
    // A failure skips the COMMIT above and may leave a transaction open. Ending it here keeps one
    // case from carrying its work or locks into the next, since they share the session.
    if (session.inTransaction())
        session.rollback();
    return error == kNoError ? error + u' ' + first : error.section(u'\n', 0, 0);
}

// Statements typed by a user who means harm, as "zelva-host sql" runs them
// for the read-only CONSULTA and for DEMO with their own grants: each is
// refused or ends with a message (or, for the valid read, runs), the
// process survives, and no table but the session's own rows changes.
TEST(HostileStatements, NothingChangesWhateverAUserTypes)
{
    // The 2 set here is the "2 s" quoted in the message expected of the nine-way cross join, so
    // the two must be changed together.
    const EnvScope timeout("ZELVA_DATABASE_STATEMENT_TIMEOUT", "2");
    const EnvScope memory("ZELVA_DATABASE_MEMORY_LIMIT_MB", "64");
    TestDatabase db(QString::fromLatin1(kPreferencias), true);
    // Left open at the parenthesis: each case adds the missing privilege, the object and the
    // closing parenthesis, so the test also checks which grant was found lacking.
    const QString refused = QStringLiteral("ORA-01031: insufficient privileges (falta ");
    const QString log = QStringLiteral("ORA-20901: Uma sessão só grava o registro de auditoria em nome do próprio usuário.");
    const QString preferencia = QStringLiteral("ORA-20902: Uma sessão só grava as preferências do próprio usuário.");
    // The cases fall into calls and writes without a grant, rows written under another name or
    // none, statements that use too much, and one valid read. The doubling string would only stop
    // by its own condition after 30 steps, at 1,073,741,824 characters, so the 8 MB limit has to
    // end it long before. The recursive read counts n from 1 to 10 and so yields "10", which shows
    // that recursion as such is not refused.
    const struct {
        const char* why;
        QString sql;
        QString expected;  // the start of the outcome
    } cases[] = {
        {"an approval", QStringLiteral("begin ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.APROVAR_MOVIMENTO(3001); end;"),
         refused + QStringLiteral("EXECUTE em ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO)")},
        {"a cheque and its settlement deleted", QStringLiteral("begin ZELVA_FIN.PKG_CHEQUE_PRE.EXCLUIR(96); end;"),
         refused + QStringLiteral("EXECUTE em ZELVA_FIN.PKG_CHEQUE_PRE)")},
        {"a transfer written",
         QStringLiteral("begin ZELVA_FIN.PKG_MOVIMENTO_BANCARIO.INCLUI_TRANSFERENCIA_MANUAL(sysdate, '1', '2', 1, "
                        "99999.99, 'x', 'TRF', 1, 1, 1, 1, 2); end;"),
         refused + QStringLiteral("EXECUTE em ZELVA_FIN.PKG_MOVIMENTO_BANCARIO)")},
        {"a sequence drawn", QStringLiteral("select ZELVA_FIN.SEQ_PAGAMENTO_ELETRONICO.nextval from dual"),
         refused + QStringLiteral("SELECT em ZELVA_FIN.SEQ_PAGAMENTO_ELETRONICO)")},
        {"a table written", QStringLiteral("delete from ZELVA_FIN.TITULO_PAGAR"),
         refused + QStringLiteral("DELETE em ZELVA_FIN.TITULO_PAGAR)")},
        {"the rights given away", QStringLiteral("update ZELVA.DIREITO_USUARIO set NO_INSERT = 0"),
         refused + QStringLiteral("UPDATE em ZELVA.DIREITO_USUARIO)")},
        {"the audit log in another's name",
         QStringLiteral("insert into ZELVA.LOG_ZELVA (USUARIO, FORM) values ('ANALISTA', 'TF_X')"), log},
        {"the audit log in no one's name", QStringLiteral("insert into ZELVA.LOG_ZELVA (FORM) values ('TF_X')"), log},
        {"another's preference changed",
         QStringLiteral("update ZELVA.PREFERENCIA_USUARIO set PREFERENCIA = null where USERNAME = 'ANALISTA'"),
         preferencia},
        {"one's preference given to another",
         QStringLiteral("update ZELVA.PREFERENCIA_USUARIO set USERNAME = 'ANALISTA' where USERNAME = user"), preferencia},
        {"a preference in another's name",
         QStringLiteral("insert into ZELVA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM) "
                        "values (900009, 'ANALISTA', 'TF_Y')"),
         preferencia},
        {"32,000 nested parentheses", nested(32000),
         QStringLiteral("Comando SQL aninhado demais: o banco embarcado aceita até 64 níveis")},
        {"a string doubled without end",
         QStringLiteral("with r(s) as (select 'x' s from dual union all select s || s from r "
                        "where length(s) < 1000000000) select length(max(s)) from r"),
         QStringLiteral("Um valor do comando passou do tamanho máximo do banco de dados (8 MB)")},
        {"a value a gigabyte wide", QStringLiteral("select printf('%.*c', 2147483647, 'x') from dual"),
         QStringLiteral("ORA-00904: \"PRINTF\": identificador inválido")},
        {"a nine-way cross join",
         QStringLiteral("select count(*) from ZELVA_FIN.BANCO a, ZELVA_FIN.BANCO b, ZELVA_FIN.BANCO c, ZELVA_FIN.BANCO d, "
                        "ZELVA_FIN.BANCO e, ZELVA_FIN.BANCO f, ZELVA_FIN.BANCO g, ZELVA_FIN.BANCO h, ZELVA_FIN.BANCO i"),
         QStringLiteral("O comando passou do tempo limite de 2 s e foi interrompido (configuração [database] "
                        "statement_timeout).")},
        {"the recursive WITH over numbers, a valid read",
         QStringLiteral("with r(n) as (select 1 n from dual union all select n+1 from r where n < 10) "
                        "select count(*) c from r"),
         kNoError + QStringLiteral(" 10")},
        {"the role with the password once built in",
         QStringLiteral("set role ZELVA_USER identified by ZELVAUSERROLE0000000000000001"), QStringLiteral("ORA-019")},
    };
    // Handed to both digest calls, so that the two are made on the same terms and can be compared.
    const QHash<QString, QString> own{
        {QStringLiteral("ZELVA.ZELVA_SESSION"), QString()},
    };
    for (const char* user : {"CONSULTA", "DEMO"}) {
        SCOPED_TRACE(user);
        auto session = db.login(QString::fromLatin1(user), QString::fromLatin1(user).toLower());
        // Taken after login, so that whatever logging in writes is not counted as a change, and
        // through the test database's connection instead of the session under test. It is taken
        // afresh for each user, which keeps CONSULTA's permitted writes at the end of the loop out
        // of DEMO's comparison.
        const TableDigests before = tableDigests(db.connection().handle(), own);
        for (const auto& c : cases) {
            const QString got = outcome(*session, c.sql);
            // Only the start is compared, which lets "ORA-019" accept every message whose code
            // begins that way.
            EXPECT_TRUE(got.startsWith(c.expected)) << c.why << ": " << got.toStdString();
        }
        // Has to run before the two permitted writes below, which do change tables. It covers the
        // whole list at once, so a failure names the changed tables but not the statement
        // responsible.
        EXPECT_EQ(changedTables(before, tableDigests(db.connection().handle(), own)).join(u' ').toStdString(), "");
        // What a session writes for itself it still writes.
        EXPECT_EQ(outcome(*session, QStringLiteral("insert into ZELVA.LOG_ZELVA (USUARIO, FORM) values (user, 'TF_X')")),
                  kNoError + u' ');
        // Each user has a seeded preference row for this UPDATE to hit, 900002 for CONSULTA and
        // 900003 for DEMO.
        EXPECT_EQ(outcome(*session, QStringLiteral("update ZELVA.PREFERENCIA_USUARIO set PREFERENCIA = null "
                                                   "where USERNAME = user")),
                  kNoError + u' ');
    }
}

}  // namespace
}  // namespace zelva::test
