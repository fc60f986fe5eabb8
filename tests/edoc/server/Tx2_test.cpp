/*
 * Checks the TX2 text format from the database row to the bytes on disk: a row becomes name=value
 * lines, documents are wrapped into a numbered lot, and the lines are joined or written to a file.
 * Rows come from SELECTs on DUAL, so each expected line depends only on the literals in its
 * statement. The CSRT hash is tested apart, with its code supplied through the environment.
 */
#include "edoc/server/Tx2.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/EnvScope.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

class Tx2 : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    QStringList linhasDe(const QString& select)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(select);
        q.Open();
        QStringList lista;
        AdicionarCamposTX2(lista, q);
        return lista;
    }
    test::TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(Tx2, ARowGivesALinePerColumnButTheLast)
{
    // A null column gives no line, but a blank one keeps its name with nothing after the equals
    // sign. Line breaks and the spaces around them shrink to one space, so A, CR LF, three spaces
    // and B become "A B". A value may hold an equals sign itself.
    const struct {
        const char* select;
        QStringList linhas;
    } casos[] = {
        {"SELECT 'a' \"x_A01\", 2 \"y_A02\", 3 ID FROM DUAL", {"x_A01=a", "y_A02=2"}},
        {"SELECT NULL \"x_A01\", NULL \"y_A02\", 3 ID FROM DUAL", {}},  // only the key is not null
        {"SELECT 'só' \"x_A01\" FROM DUAL", {}},                        // fewer than two columns
        {"SELECT ' ' \"cEAN_I03\", NULL \"y\", 0 ID FROM DUAL", {"cEAN_I03="}},
        {"SELECT 'A' || CHR(13) || CHR(10) || '   B   ' || CHR(10) || 'C' \"infCpl_Z03\", 0 ID FROM DUAL",
         {"infCpl_Z03=A B C"}},
        {"SELECT '  ab  ' \"x\", 'v=1' \"y\", 0 ID FROM DUAL", {"x=ab", "y=v=1"}},
        // numbers never in exponent form: a computed one in its digits, one
        // of known places with every place
        {"SELECT 0.5 * 200000 \"vProd_I11\", 15000000.5 - 0.5 \"vBC_N15\", 1e20 * 1 \"x\", 0.0001 * 1 \"y\", 0 ID FROM "
         "DUAL",
         {"vProd_I11=100000", "vBC_N15=15000000", "x=100000000000000000000", "y=0.0001"}},
        {"SELECT CAST(100000 AS NUMBER(15,2)) \"vNF_W16\", ROUND(2 / 3, 4) \"pICMS_N16\", 0 - 0.5 \"z\", 0 ID FROM "
         "DUAL",
         {"vNF_W16=100000.00", "pICMS_N16=0.6667", "z=-0.5"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhasDe(QString::fromUtf8(c.select)), c.linhas) << c.select;
}

TEST_F(Tx2, TheLotWrapsTheDocuments)
{
    const QStringList nota{QStringLiteral("INCLUIR"), QStringLiteral("SALVAR")};
    EXPECT_EQ(LoteTX2(77, nota + nota),
              (QStringList{"NumLote=77", "Formato=tx2", "INCLUIR", "SALVAR", "INCLUIR", "SALVAR"}));
    EXPECT_EQ(LoteTX2(78, nota, true), (QStringList{"NumLote=78", "Formato=tx2", "INCLUIR", "SALVAR", "ignorarmodo=true"}));
    // The joined text has no CR LF after its last line, unlike the file written in the next test.
    EXPECT_EQ(TextoTX2(nota), QStringLiteral("INCLUIR\r\nSALVAR"));
}

TEST_F(Tx2, TheFileIsWindows1252WithCrLf)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("n.tx2"));
    GravarArquivoTX2(arquivo, {QStringLiteral("INCLUIR"), QStringLiteral("xNome_C03=Ipê São"), QStringLiteral("x=€ ✓")});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The euro sign is the single byte 80 in Windows-1252; the check mark has no code there and
    // turns into a question mark.
    EXPECT_EQ(f.readAll(), QByteArray("INCLUIR\r\nxNome_C03=Ip\xEA S\xE3o\r\nx=\x80 ?\r\n"));
}

// The CSRT code is the installation's secret: without it there is no hash.
TEST_F(Tx2, TheTechnicalResponsiblesHash)
{
    const QString chave = QStringLiteral("35261211222333000181550010000190011482137057");
    // Must run before the scope below sets the variable.
    EXPECT_TRUE(HashCSRT(QStringLiteral("1"), chave).isEmpty());
    test::EnvScope codigo{"ZELVA_EDOC_CSRT_1", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"};
    // Base64 of SHA-1 over the code and the key.
    EXPECT_EQ(HashCSRT(QStringLiteral(" 1 "), chave), QStringLiteral("Haz0OUaarHx93EcEEnPzVgLP8T4="));
    EXPECT_TRUE(HashCSRT(QStringLiteral("2"), chave).isEmpty());
}

}  // namespace
}  // namespace zelva::edoc
