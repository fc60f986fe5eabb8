/*
 * Runs SQL and PL/SQL in a local database that reaches a second one through a link, and checks
 * which of the two each statement touched. The fixture seeds both sides with different rows and
 * attaches the master's file under the name MASTER. Statements go through the local session, while
 * results are read from either side through that side's own connection. Further tests cover the
 * replication mode kept by the session, the errors for bad links, and a routine that copies a
 * box's consistency row, which needs no link.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/ErrorText.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

using zelva::test::errorOf;
using zelva::test::firstValue;
using zelva::test::kNoError;
using zelva::test::rowsOf;
using zelva::test::TestDatabase;

namespace {

// A box of each side under an item of each side: the local database holds
// item 10 with box 100, the master item 20 with boxes 200 and 201.
const char* const kLocal =
    "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (10, 1, "
    "7);\n"
    "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, PESO, "
    "QUANTIDADE)\n"
    "    VALUES (100, 10, 5100, 20.5, 1);\n";
// Both items carry product 7, but identifiers and box numbers differ from the local ones, so a
// result shows which side it came from.
const char* const kMaster =
    "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (20, 2, "
    "7);\n"
    "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, PESO, "
    "QUANTIDADE)\n"
    "    VALUES (200, 20, 5200, 10.25, 1);\n"
    "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, PESO, "
    "QUANTIDADE)\n"
    "    VALUES (201, 20, 5201, 11.5, 2);\n";

// GoogleTest builds a new fixture for each test, so rows, sequences and modes changed by one test
// do not reach the next.
class DatabaseLinks : public ::testing::Test {
protected:
    // The body runs after both members are built, so the master's file is there to attach.
    DatabaseLinks() { local.connection().attachLink(QStringLiteral("MASTER"), master.file()); }

    void run(const QString& sql) { local.connection().prepare(sql)->execute(); }
    QString localValue(const QString& sql) { return firstValue(local.connection(), sql); }
    // Reads through the master's own connection and not over the link, so a write made by the
    // local session must have reached the shared file to be seen here.
    QString masterValue(const QString& sql) { return firstValue(master.connection(), sql); }

    // Declared before local, and so destroyed after it: the database that holds the link goes
    // first, then the one it points to.
    TestDatabase master{QString::fromLatin1(kMaster)};
    TestDatabase local{QString::fromLatin1(kLocal)};
};

// What a statement reads and writes over the link is the master's; the
// same names without it stay the session's own.
TEST_F(DatabaseLinks, TablesSequencesAndRoutinesOverTheLink)
{
    struct Case {
        const char* what;
        // Null when the check itself is the statement under test.
        const char* statement;  // run in the local session
        const char* check;      // read afterwards
        bool inMaster;          // check read in the master, else locally
        const char* expected;
    };
    // The cases share one pair of databases and build on each other, so their order matters. The
    // join keeps boxes above 5100, which leaves out local box 100 and gives 200 + 201 = 401. The
    // copied box takes 1000000 from the master's sequence, and the local sequence still starts at
    // 1000000 afterwards. Deleting box 200 then leaves box 201 and the copy, the two rows that the
    // routine totals.
    const Case cases[] = {
        {"a read over the link", nullptr,
         "SELECT COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE@MASTER L WHERE L.SEQUENCIAL_ITEM_PEDIDO = 20", false, "2"},
        {"a join of both sides", nullptr,
         "SELECT SUM(L.ID_ITEM_PEDIDO_LOTE) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE@master L, ZELVA_VEN.ITEM_PEDIDO I"
         " WHERE I.SEQUENCIAL_PRODUTO = 7 AND L.NUMERO_CAIXA > 5100",
         false, "401"},
        {"an update over the link, the target by its alias",
         "UPDATE ZELVA_VEN.ITEM_PEDIDO_LOTE@MASTER L SET L.PESO = 12 WHERE L.ID_ITEM_PEDIDO_LOTE = 201",
         "SELECT PESO FROM ZELVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 201", true, "12"},
        {"a copy to the master keyed by the master's sequence",
         "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE@MASTER (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA)"
         " SELECT ZELVA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL@MASTER, 20, L.NUMERO_CAIXA FROM ZELVA_VEN.ITEM_PEDIDO_LOTE L"
         " WHERE L.ID_ITEM_PEDIDO_LOTE = 100",
         "SELECT ID_ITEM_PEDIDO_LOTE FROM ZELVA_VEN.ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA = 5100", true, "1000000"},
        {"the local sequence is not drawn by the master's", nullptr,
         "SELECT ZELVA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL FROM DUAL", false, "1000000"},
        {"a delete over the link", "DELETE ZELVA_VEN.ITEM_PEDIDO_LOTE@MASTER WHERE ID_ITEM_PEDIDO_LOTE = 200",
         "SELECT COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = 20", true, "2"},
        // Boxes 201 (2 of 12 kg) and the copy (of nothing counted) are left.
        {"a routine called over the link works on the master's rows",
         "BEGIN ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO@MASTER(20); END;",
         "SELECT QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_PESO FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO "
         "= 20",
         true, "2/12"},
        {"the same routine without the link works on the local rows",
         "BEGIN ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(10); END;",
         "SELECT QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_PESO FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO "
         "= 10",
         false, "1/20.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.statement) {
            // A failed statement ends the test, since later cases count on its rows; a wrong value
            // below is reported and the loop goes on.
            ASSERT_EQ(errorOf([&] { run(QString::fromUtf8(c.statement)); }), kNoError);
        }
        const QString check = QString::fromUtf8(c.check);
        EXPECT_EQ((c.inMaster ? masterValue(check) : localValue(check)).toStdString(), c.expected);
    }
}

// Replication mode is the session's, per database it reaches; a failure
// inside the guarded block switches it off in the handler and RAISE takes
// the failure on, undoing the whole block.
TEST_F(DatabaseLinks, ReplicationModeAndRaise)
{
    // A reference to the session's live set, so the checks below see each change. The empty name
    // stands for the session's own database, and a link is entered by its name.
    auto& modes = local.state().replicationMode;
    run(QStringLiteral(
        "BEGIN ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE; ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER; END;"));
    EXPECT_TRUE(modes.contains(QString()));
    EXPECT_TRUE(modes.contains(QStringLiteral("MASTER")));
    // Switching the mode off over the link must leave the local entry in place; the failing block
    // below starts with it still on.
    run(QStringLiteral("BEGIN ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER; END;"));
    EXPECT_TRUE(modes.contains(QString()));
    EXPECT_FALSE(modes.contains(QStringLiteral("MASTER")));

    // Box 200 already exists in the master, so the INSERT fails on its key after the local DELETE
    // has run. The DISABLE after it is skipped, which leaves the handler to switch off both modes
    // before RAISE.
    const QString failing = QStringLiteral(
        "BEGIN\n"
        "  BEGIN\n"
        "    ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
        "    DELETE ZELVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 100;\n"
        "    INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE@MASTER (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "NUMERO_CAIXA)\n"
        "         VALUES (200, 20, 1);\n"
        "    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
        "  EXCEPTION WHEN OTHERS THEN\n"
        "    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
        "    RAISE;\n"
        "  END;\n"
        "END;");
    const QString error = errorOf([&] { run(failing); });
    EXPECT_TRUE(error.contains(QStringLiteral("ORA-00001"))) << error.toStdString();
    // The modes stay off although the block's row changes are undone.
    EXPECT_TRUE(modes.isEmpty());
    // Box 100 is back: the error left the outer block, and the DELETE was undone with it.
    EXPECT_EQ(
        localValue(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 100")),
        QStringLiteral("1"));
}

// What the engine refuses about links, before anything runs.
TEST_F(DatabaseLinks, Refusals)
{
    struct Case {
        const char* statement;
        const char* error;  // a part of the message
    };
    // FILIAL is not attached, and is refused on a table, a routine and a sequence alike. MASTER is
    // attached, so those cases fail for where the link stands: on DUAL, on a column, or set apart
    // by spaces. The last case concerns RAISE with no exception being handled.
    const Case cases[] = {
        {"SELECT COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE@FILIAL", "ORA-02019"},
        {"BEGIN ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE@FILIAL; END;", "ORA-02019"},
        {"SELECT ZELVA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL@FILIAL FROM DUAL", "ORA-02019"},
        {"SELECT COUNT(*) FROM DUAL@MASTER", "link de banco de dados"},
        {"SELECT L.PESO@MASTER FROM ZELVA_VEN.ITEM_PEDIDO_LOTE L", "link de banco de dados"},
        {"SELECT COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE @ MASTER", "@ (database link)"},
        {"BEGIN RAISE; END;", "RAISE fora de um tratador"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        const QString error = errorOf([&] { run(QString::fromUtf8(c.statement)); });
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    }
    // A link is a database of this schema, there already, named once.
    const QString missing = errorOf([&] {
        // The suffix makes a path where no file is expected; attaching must fail rather than start
        // an empty database.
        local.connection().attachLink(QStringLiteral("FILIAL"), master.file() + QStringLiteral(".nao-existe"));
    });
    EXPECT_TRUE(missing.contains(QStringLiteral("não encontrado"))) << missing.toStdString();
    // The lower-case name clashes with MASTER, because link names are compared without regard to
    // case.
    const QString twice = errorOf([&] { local.connection().attachLink(QStringLiteral("master"), master.file()); });
    EXPECT_TRUE(twice.contains(QStringLiteral("já existe"))) << twice.toStdString();
    // MAIN is SQLite's own name for a connection's primary database. The file is the same one the
    // fixture attached, so the name alone causes the refusal.
    const QString word = errorOf([&] { local.connection().attachLink(QStringLiteral("MAIN"), master.file()); });
    EXPECT_TRUE(word.contains(QStringLiteral("inválido"))) << word.toStdString();
}

// The box's reception consistency row follows it into an order whose
// category checks the reception, once.
TEST(EmbeddedItemPedidoLote, ConsistencyRowOfTheNewOrder)
{
    // Order 1 has category 1, which does not check the reception, and order 2 has category 3,
    // which does. Box 100 starts in item 10 of order 1.
    TestDatabase db(QStringLiteral(
        "INSERT INTO ZELVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_CONSISTENCIA_ENTRADA)"
        "    VALUES (3, 'Troca', 1);\n"
        "INSERT INTO ZELVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_CONSISTENCIA_ENTRADA)"
        "    VALUES (1, 'Venda', 0);\n"
        "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (1, 1, "
        "1);\n"
        "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (2, 1, "
        "3);\n"
        "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (10, 1);\n"
        "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (20, 2);\n"
        "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA, PESO)"
        "    VALUES (100, 10, 5100, 20);\n"));
    const auto atualiza = [&] {
        db.connection()
            .prepare(QStringLiteral("BEGIN ZELVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO(100); END;"))
            ->execute();
    };
    // Under order 1 the call succeeds but writes no row.
    atualiza();
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.CONSISTENCIA_ITEM_RECEPCAO")),
              QStringLiteral("0"));
    // No WHERE is needed, as box 100 is the sole row; it moves to item 20 of order 2.
    db.connection()
        .prepare(QStringLiteral("UPDATE ZELVA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_ITEM_PEDIDO = 20"))
        ->execute();
    // Called twice on purpose: the second call must find the row already there and not add
    // another.
    atualiza();
    atualiza();
    // One row is expected, its columns joined by bars: box 5100, order 2, item 20, and CONFERIDA
    // at 0.
    EXPECT_EQ(rowsOf(db.connection(), QStringLiteral("SELECT NUMERO_CAIXA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM_PEDIDO,"
                                                     " CONFERIDA FROM ZELVA_VEN.CONSISTENCIA_ITEM_RECEPCAO")),
              QStringList{QStringLiteral("5100|2|20|0")});
}

}  // namespace
