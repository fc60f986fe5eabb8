// Constraints the engine refuses are reported in Oracle's words, so that the
// database's error package can tell the user which key, column or relation.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/TestDatabase.h"

namespace zelva::embedded {
namespace {

using db::BindValue;
using db::FieldType;
using test::TestDatabase;

// The tables mix named constraints with unnamed ones, because an unnamed one must be reported
// under a system name. Rows 1 of PAI, 10 of FILHO and the one of NETO form a chain, so that a
// delete at either of the upper levels meets a child. SOLTA has no schema and must be reported
// under ZELVA, the session's user. FILHO 10 leaves OUTRO NULL, which a CHECK lets pass.
constexpr const char* kTables = R"(
CREATE TABLE ZELVA.PAI (
    ID      NUMBER(9) NOT NULL PRIMARY KEY,
    NOME    VARCHAR2(10) NOT NULL,
    SIGLA   CHAR(2),
    CODIGO  VARCHAR2(5) CONSTRAINT UK_PAI_CODIGO UNIQUE
);
CREATE TABLE ZELVA.FILHO (
    ID     NUMBER(9) NOT NULL,
    PAI    NUMBER(9),
    OUTRO  NUMBER(9),
    OBS    VARCHAR2(3 CHAR),
    CONSTRAINT PK_FILHO PRIMARY KEY (ID),
    CONSTRAINT FK_FILHO_PAI FOREIGN KEY (PAI) REFERENCES ZELVA.PAI (ID),
    CONSTRAINT CK_FILHO_OUTRO CHECK (OUTRO > 0)
);
CREATE TABLE ZELVA.NETO (
    FILHO  NUMBER(9) REFERENCES ZELVA.FILHO (ID),
    A      NUMBER(9),
    B      NUMBER(9)
);
CREATE UNIQUE INDEX ZELVA.UX_NETO ON ZELVA.NETO (A, B);
CREATE TABLE SOLTA (X VARCHAR2(2) PRIMARY KEY);
INSERT INTO SOLTA (X) VALUES ('a');
INSERT INTO ZELVA.PAI (ID, NOME, CODIGO) VALUES (1, 'Um', 'A1');
INSERT INTO ZELVA.FILHO (ID, PAI) VALUES (10, 1);
INSERT INTO ZELVA.NETO (FILHO, A, B) VALUES (10, 1, 1);
)";

class ConstraintErrors : public ::testing::Test {
public:
    // What the statement raised, its system names written SYS_Cn (their
    // number is the database's own); empty when it went through.
    QString errorOf(const QString& sql, const std::vector<std::pair<QString, QVariant>>& binds = {})
    {
        // Both prepare and execute are inside the try, so it makes no difference which of the two
        // raises the error. Only EDatabaseError is turned into text; another exception would leave
        // the method and fail the test.
        try {
            auto statement = db.connection().prepare(sql);
            for (const auto& [name, value] : binds)
                statement->bind(name, BindValue{FieldType::String, value});
            statement->execute();
        } catch (const EDatabaseError& e) {
            // Written only on failure: after a statement that went through, it still holds the one
            // that failed before.
            lastStatement = e.Statement();
            return e.Message().replace(QRegularExpression(QStringLiteral("SYS_C\\d{6}")), QStringLiteral("SYS_Cn"));
        }
        return {};
    }
    qint64 count(const QString& sql)
    {
        auto statement = db.connection().prepare(sql);
        statement->execute();
        // -1 stands for a query that returned no row, a result no COUNT can give.
        return statement->next() ? statement->value(0).toLongLong() : -1;
    }

    TestDatabase db{QString::fromUtf8(kTables)};
    QString lastStatement;
};

// The cases run in order on one database, and what is accepted stays for the later ones. 'Dez
// letras' has exactly 10 characters and takes ID 4. The CHAR case then uses ID 4 again and still
// expects the width error, so widths are reported ahead of a duplicate key. Reordering or
// renumbering cases can therefore change which error comes first.
TEST_F(ConstraintErrors, EachRefusalInOraclesWords)
{
    struct Case {
        const char* why;
        const char* sql;
        const char* error;
    } cases[] = {
        // unique keys, by the name the DDL gives them
        {"primary key without a name", "INSERT INTO ZELVA.PAI (ID, NOME) VALUES (1, 'x')",
         "ORA-00001: unique constraint (ZELVA.SYS_Cn) violated"},
        {"named unique column", "INSERT INTO ZELVA.PAI (ID, NOME, CODIGO) VALUES (2, 'x', 'A1')",
         "ORA-00001: unique constraint (ZELVA.UK_PAI_CODIGO) violated"},
        {"named primary key of the table", "INSERT INTO ZELVA.FILHO (ID) VALUES (10)",
         "ORA-00001: unique constraint (ZELVA.PK_FILHO) violated"},
        {"unique index", "INSERT INTO ZELVA.NETO (A, B) VALUES (1, 1)",
         "ORA-00001: unique constraint (ZELVA.UX_NETO) violated"},
        // NOT NULL
        {"insert without a required column", "INSERT INTO ZELVA.PAI (ID) VALUES (3)",
         "ORA-01400: cannot insert NULL into (\"ZELVA\".\"PAI\".\"NOME\")"},
        {"'' is NULL", "INSERT INTO ZELVA.PAI (ID, NOME) VALUES (3, '')",
         "ORA-01400: cannot insert NULL into (\"ZELVA\".\"PAI\".\"NOME\")"},
        {"update to NULL", "UPDATE ZELVA.PAI SET NOME = NULL WHERE ID = 1",
         "ORA-01407: cannot update (\"ZELVA\".\"PAI\".\"NOME\") to NULL"},
        // foreign keys: a row without its parent, a parent with children
        {"child without parent", "INSERT INTO ZELVA.FILHO (ID, PAI) VALUES (11, 99)",
         "ORA-02291: integrity constraint (ZELVA.FK_FILHO_PAI) violated - parent key not found"},
        {"child moved to no parent", "UPDATE ZELVA.FILHO SET PAI = 98 WHERE ID = 10",
         "ORA-02291: integrity constraint (ZELVA.FK_FILHO_PAI) violated - parent key not found"},
        {"parent with a child deleted", "DELETE ZELVA.PAI WHERE ID = 1",
         "ORA-02292: integrity constraint (ZELVA.FK_FILHO_PAI) violated - child record found"},
        {"parent's key changed under a child", "UPDATE ZELVA.PAI SET ID = 5 WHERE ID = 1",
         "ORA-02292: integrity constraint (ZELVA.FK_FILHO_PAI) violated - child record found"},
        {"unnamed foreign key", "DELETE FROM ZELVA.FILHO WHERE ID = 10",
         "ORA-02292: integrity constraint (ZELVA.SYS_Cn) violated - child record found"},
        // checks
        {"named check", "UPDATE ZELVA.FILHO SET OUTRO = 0 WHERE ID = 10",
         "ORA-02290: check constraint (ZELVA.CK_FILHO_OUTRO) violated"},
        // widths, in characters
        {"text longer than VARCHAR2", "INSERT INTO ZELVA.PAI (ID, NOME) VALUES (4, 'Onze letras')",
         "ORA-12899: value too large for column \"ZELVA\".\"PAI\".\"NOME\" (actual: 11, maximum: 10)"},
        {"text as long as VARCHAR2", "INSERT INTO ZELVA.PAI (ID, NOME) VALUES (4, 'Dez letras')", ""},
        {"accents count once", "INSERT INTO ZELVA.PAI (ID, NOME, SIGLA) VALUES (5, 'x', 'çã')", ""},
        {"CHAR", "INSERT INTO ZELVA.PAI (ID, NOME, SIGLA) VALUES (4, 'x', 'Ação')",
         "ORA-12899: value too large for column \"ZELVA\".\"PAI\".\"SIGLA\" (actual: 4, maximum: 2)"},
        {"VARCHAR2 of CHAR", "UPDATE ZELVA.FILHO SET OBS = 'abcd' WHERE ID = 10",
         "ORA-12899: value too large for column \"ZELVA\".\"FILHO\".\"OBS\" (actual: 4, maximum: 3)"},
        {"a number's digits", "UPDATE ZELVA.PAI SET CODIGO = 123456 WHERE ID = 1",
         "ORA-12899: value too large for column \"ZELVA\".\"PAI\".\"CODIGO\" (actual: 6, maximum: 5)"},
        // a table named without its schema is the session user's
        {"width, no schema", "INSERT INTO SOLTA (X) VALUES ('abc')",
         "ORA-12899: value too large for column \"ZELVA\".\"SOLTA\".\"X\" (actual: 3, maximum: 2)"},
        {"key, no schema", "INSERT INTO SOLTA (X) VALUES ('a')", "ORA-00001: unique constraint (ZELVA.SYS_Cn) violated"},
        {"a key column takes no NULL", "INSERT INTO SOLTA (X) VALUES (NULL)",
         "ORA-01400: cannot insert NULL into (\"ZELVA\".\"SOLTA\".\"X\")"},
        {"inside a block", "BEGIN INSERT INTO ZELVA.PAI (ID, NOME) VALUES (7, 'x'); INSERT INTO ZELVA.PAI (ID) VALUES (8); END;",
         "ORA-01400: cannot insert NULL into (\"ZELVA\".\"PAI\".\"NOME\")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf(QString::fromUtf8(c.sql)), QString::fromUtf8(c.error)) << c.why;
        // A case with an empty expected error is one that must go through, and lastStatement would
        // then hold an earlier case's SQL. For the block, the statement expected is the whole
        // block, not the INSERT inside it that failed.
        if (*c.error) {
            EXPECT_EQ(lastStatement, QString::fromUtf8(c.sql)) << c.why << ": the statement goes beside the message";
        }
    }
    // The three are the seeded row 1 and the accepted rows 4 and 5. Row 7 was inserted by the
    // block before its second INSERT failed, so a count of 3 also shows that a failed block undoes
    // its earlier work. Rows 4 and 5 both leave CODIGO NULL, which its unique key allows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZELVA.PAI")), 3) << "only the rows that fit";
    // FILHO 10 must still be there with its parent and without OBS, after the refused updates of
    // those two columns and the refused delete.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZELVA.FILHO WHERE PAI = 1 AND OBS IS NULL")), 1);
}

// The SQL text holds only a placeholder, so width and NULL can be judged only once the value is
// bound. "quatro" has 6 characters against a maximum of 3, and a bound empty text counts as NULL
// just as '' does in a literal.
TEST_F(ConstraintErrors, BoundValuesAreCheckedAsWritten)
{
    EXPECT_EQ(errorOf(QStringLiteral("INSERT INTO ZELVA.FILHO (ID, OBS) VALUES (12, :OBS)"), {{"OBS", "quatro"}}),
              QStringLiteral("ORA-12899: value too large for column \"ZELVA\".\"FILHO\".\"OBS\" (actual: 6, maximum: 3)"));
    EXPECT_EQ(errorOf(QStringLiteral("INSERT INTO ZELVA.PAI (ID, NOME) VALUES (12, :NOME)"), {{"NOME", ""}}),
              QStringLiteral("ORA-01400: cannot insert NULL into (\"ZELVA\".\"PAI\".\"NOME\")"));
}

// The database's error package puts each into a sentence for the user; a
// text the installation registered for the very constraint comes first.
TEST_F(ConstraintErrors, TheErrorPackageTellsTheUser)
{
    // Two texts are registered, one under an error code and one under a constraint's name. The
    // second replaces the sentence for UK_PAI_CODIGO; the first does not change what PK_FILHO's
    // violation says, as the first case below expects the general sentence.
    db.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES ('ORA-00001', 'Registro já cadastrado.');\n"
        "INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES ('UK_PAI_CODIGO', 'Código já usado por outro pai.');\n"));
    struct Case {
        const char* why;
        const char* sql;
        const char* sentence;
    } cases[] = {
        {"unique key", "INSERT INTO ZELVA.FILHO (ID) VALUES (10)", "Já existe um registro com estes dados."},
        {"the constraint's own text", "INSERT INTO ZELVA.PAI (ID, NOME, CODIGO) VALUES (2, 'x', 'A1')",
         "Código já usado por outro pai."},
        {"required column", "INSERT INTO ZELVA.PAI (ID) VALUES (3)", "Campo obrigatório não preenchido: Nome."},
        {"required column emptied", "UPDATE ZELVA.PAI SET NOME = NULL", "Campo obrigatório não preenchido: Nome."},
        {"no parent", "INSERT INTO ZELVA.FILHO (ID, PAI) VALUES (11, 99)",
         "O valor informado não existe no cadastro relacionado."},
        {"children", "DELETE ZELVA.PAI WHERE ID = 1",
         "O registro não pode ser excluído: ainda há registros que se referem a ele."},
        {"check", "UPDATE ZELVA.FILHO SET OUTRO = -1", "Valor não permitido pelas regras do cadastro."},
        {"width", "INSERT INTO ZELVA.PAI (ID, NOME) VALUES (4, 'Onze letras')",
         "Texto longo demais para o campo Nome: 11 caracteres, o máximo é 10."},
    };
    // Each message is raised by a real statement and then handed to the package, so the two must
    // agree on the wording: the package has to find the constraint, the column or the widths in
    // that text. "NOME" comes back as "Nome", and the 11 and 10 are carried over from the
    // ORA-12899 message.
    for (const Case& c : cases) {
        // errorOf() rewrites system names, but none of these messages contains one: the
        // constraints broken here are all named, and the others tell only a column.
        const QString error = errorOf(QString::fromUtf8(c.sql));
        // Without an error there would be nothing to translate, so the test stops here instead of
        // blaming the package for the sentence.
        ASSERT_FALSE(error.isEmpty()) << c.why;
        auto statement = db.connection().prepare(QStringLiteral("select ZELVA.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        statement->bind(QStringLiteral("1"), BindValue{FieldType::String, error});
        statement->execute();
        ASSERT_TRUE(statement->next()) << c.why;
        EXPECT_EQ(statement->value(0).toString(), QString::fromUtf8(c.sentence)) << c.why << ": " << error.toStdString();
    }
}

// A system name is the constraint's for the life of the table: the same
// constraint gives the same name each time, another constraint another.
TEST_F(ConstraintErrors, SystemNamesAreStable)
{
    // errorOf() would replace the number with "n" and make all system names look alike, so the
    // message is needed here as it was raised.
    const auto rawError = [this](const char* sql) {
        try {
            db.connection().prepare(QString::fromUtf8(sql))->execute();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return QString();
    };
    const QString key = rawError("INSERT INTO ZELVA.PAI (ID, NOME) VALUES (1, 'x')");
    // The second INSERT differs in NOME but repeats the key ID 1, so the same constraint fails and
    // the whole message must be equal, number included.
    EXPECT_EQ(rawError("INSERT INTO ZELVA.PAI (ID, NOME) VALUES (1, 'y')"), key);
    const QString name = QRegularExpression(QStringLiteral("SYS_C\\d{6}")).match(key).captured();
    // An empty name would make the next check meaningless, as QString::contains() finds an empty
    // text in any string.
    EXPECT_FALSE(name.isEmpty()) << key.toStdString();
    // The delete runs into the unnamed foreign key of NETO, whose system name must differ from
    // that of PAI's primary key.
    EXPECT_FALSE(rawError("DELETE FROM ZELVA.FILHO WHERE ID = 10").contains(name));
}

// Telling which foreign key failed runs the statement once more; that run
// leaves nothing behind, and the work before it in the transaction stays.
TEST_F(ConstraintErrors, FindingTheForeignKeyLeavesTheTransactionAsItWas)
{
    // SQLite's own message for a failed foreign key does not tell which one it was, and finding
    // that out must not disturb a transaction the caller has open. Parent 2 is inserted first and
    // left uncommitted, to serve as the work that has to survive.
    auto& c = db.connection();
    c.startTransaction();
    c.prepare(QStringLiteral("INSERT INTO ZELVA.PAI (ID, NOME) VALUES (2, 'Dois')"))->execute();
    EXPECT_TRUE(errorOf(QStringLiteral("INSERT INTO ZELVA.FILHO (ID, PAI) VALUES (20, 99)")).startsWith("ORA-02291"));
    EXPECT_TRUE(c.inTransaction());
    // This works only if parent 2 is still there after the failure: had the search for the key
    // rolled back the transaction, the row would be refused for lack of a parent.
    c.prepare(QStringLiteral("INSERT INTO ZELVA.FILHO (ID, PAI) VALUES (21, 2)"))->execute();
    c.commit();
    // The count must be 1, for row 21. Finding 2 would mean that the repeated run of the refused
    // INSERT had left row 20 behind.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZELVA.FILHO WHERE ID IN (20, 21)")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZELVA.PAI WHERE ID = 2")), 1);
    // Foreign keys are checked at once again.
    EXPECT_TRUE(errorOf(QStringLiteral("INSERT INTO ZELVA.FILHO (ID, PAI) VALUES (22, 97)")).startsWith("ORA-02291"));
}

}  // namespace
}  // namespace zelva::embedded
