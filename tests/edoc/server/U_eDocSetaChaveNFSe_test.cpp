/*
 * Checks the dialog that marks a rejected service note as sent under a typed key, and the function
 * that decides whether number and key are acceptable. That function returns the text of the
 * refusal, or an empty string to accept. The records are reached through a database object named
 * Manager_eDoc, which each test that needs it creates over the fixture's own connection; the
 * fixture does not, so that its absence can be tested too.
 */
#include "edoc/server/U_eDocSetaChaveNFSe.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// The server's RPS records, as the installation's connection to the
// server's database shows them (here a table of the test's own database).
class SetaChaveNFSe : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // Two records in different situations: 301 is the one to change, 302 shows that its
        // neighbour is left alone.
        tdb.connection().runScript(
            QStringLiteral("CREATE TABLE TSPDNFSE (NRPS VARCHAR2(20), SITUACAO VARCHAR2(20), NPROTOCOLO VARCHAR2(60),"
                           " DTAUTORIZACAO DATE, NNFSE VARCHAR2(20));"
                           "INSERT INTO TSPDNFSE (NRPS, SITUACAO) VALUES ('301', 'REJEITADA');"
                           "INSERT INTO TSPDNFSE (NRPS, SITUACAO) VALUES ('302', 'AUTORIZADA');"));
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
};

TEST_F(SetaChaveNFSe, AKeyOfLettersAndDigitsOfEightOrMoreIsAsked)
{
    TDatabase manager{QStringLiteral("Manager_eDoc")};
    manager.SetHandle(&tdb.connection());
    // One refusal for each rule: empty, seven characters where eight are needed, a hyphen in an
    // otherwise long enough key, and spaces.
    for (const char* chave : {"", "1234567", "ABCD-1234", "chave com espaço"})
        EXPECT_EQ(recusaChaveNFSe(QStringLiteral("301"), QString::fromUtf8(chave)), QStringLiteral("Informe a chave!"))
            << chave;
    // An empty number is refused with the same words as a bad key.
    EXPECT_EQ(recusaChaveNFSe(QString(), QStringLiteral("ABCD1234")), QStringLiteral("Informe a chave!"));
    EXPECT_EQ(recusaChaveNFSe(QStringLiteral("301"), QStringLiteral("ABCD1234")), QString());
}

TEST_F(SetaChaveNFSe, WithoutTheServersDatabaseNothingIsWritten)
{
    EXPECT_TRUE(recusaChaveNFSe(QStringLiteral("301"), QStringLiteral("ABCD1234"))
                    .startsWith(QStringLiteral("A base de dados do Manager eDoc não está configurada")));
}

TEST_F(SetaChaveNFSe, OkSetsOnlyTheRejectedRecordSent)
{
    TDatabase manager{QStringLiteral("Manager_eDoc")};
    manager.SetHandle(&tdb.connection());
    TF_eDocSetaChaveNFSe dialogo;
    dialogo.edNFSe->setText(QStringLiteral("301"));
    dialogo.edChave->setText(QStringLiteral("X9Y8Z7W6"));
    // click() runs the connected handler before it returns, so the result can be read without
    // exec().
    dialogo.btnOK->click();
    EXPECT_EQ(dialogo.result(), mrOk);
    // Both columns are read as one text: the new situation and the typed key, kept as the
    // protocol.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT SITUACAO || ' ' || NPROTOCOLO FROM TSPDNFSE WHERE NRPS = '301'")),
              QStringLiteral("ENVIADA X9Y8Z7W6"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT SITUACAO FROM TSPDNFSE WHERE NRPS = '302'")),
              QStringLiteral("AUTORIZADA"));
}

}  // namespace
}  // namespace zelva::edoc
