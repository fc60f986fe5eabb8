#include <gtest/gtest.h>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/TestDatabase.h"

namespace {

using zelva::test::TestDatabase;

// The first column of the one row of a select, as text ("null" for null).
QString value(TestDatabase& tdb, const QString& sql)
{
    auto s = tdb.connection().prepare(sql);
    s->execute();
    EXPECT_TRUE(s->next()) << sql.toStdString();
    return s->value(0).isNull() ? QStringLiteral("null") : s->value(0).toString();
}

TEST(RegistryRoutines, CnpjAnswersWhetherTheCheckDigitsAreRight)
{
    TestDatabase tdb;
    const struct {
        const char* cnpj;
        const char* answer;
    } casos[] = {
        {"11.222.333/0001-81", "S"}, {"11222333000181", "S"}, {"11.222.333/0001-82", "N"},
        {"99.999.999/9999-99", "N"},  // equal digits are never a CNPJ
        {"", "N"},                    {"123", "N"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(value(tdb, QStringLiteral("SELECT ZELVA_MAT.CNPJ('%1') FROM DUAL").arg(QLatin1String(c.cnpj))),
                  QLatin1String(c.answer))
            << c.cnpj;
}

TEST(RegistryRoutines, SoNumeroKeepsTheDigits)
{
    TestDatabase tdb;
    EXPECT_EQ(value(tdb, QStringLiteral("SELECT ZELVA.SO_NUMERO('11.222.333/0001-81') FROM DUAL")), QStringLiteral("11222333000181"));
    EXPECT_EQ(value(tdb, QStringLiteral("SELECT ZELVA.SO_NUMERO('sem') FROM DUAL")), QStringLiteral("null"));
}

// Mod 11 with weights 2 to 11 from the right, as hand-summed: 80000519
// gives 9*2 + 1*3 + 5*4 + 8*9 = 113, remainder 3, digit 8; thirteen digits
// wrap the weight back to 2 (346, remainder 5, digit 6); remainders 0 and 1
// give 0.
TEST(RegistryRoutines, TheRucDigitIsModulo11UpToWeight11)
{
    TestDatabase tdb;
    const struct {
        const char* numero;
        const char* digito;
    } casos[] = {
        {"'80000519'", "8"}, {"'80.000.519'", "8"}, {"'1234567890123'", "6"}, {"'5'", "1"},
        {"'6'", "0"},        {"'0'", "0"},          {"NULL", "null"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(value(tdb, QStringLiteral("SELECT ZELVA_VEN.pkg_entidade.Pa_Calcular_Dv_11_A(%1) FROM DUAL")
                                 .arg(QLatin1String(c.numero))),
                  QLatin1String(c.digito))
            << c.numero;
}

}  // namespace
