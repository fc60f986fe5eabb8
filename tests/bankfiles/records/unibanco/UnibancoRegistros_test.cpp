/*
 * Checks two Unibanco record rules against tables of cases: the 18-digit control value worked out
 * from payee data, amount and operation kind, and the set of modality codes the file accepts.
 */
#include "bankfiles/records/unibanco/UnibancoRegistros.h"

#include <gtest/gtest.h>

namespace zelva::unibanco {
namespace {

// (payee data + amount) x operation kind, in 18 digits.
TEST(UnibancoRegistros, ControlValue)
{
    // The third row by hand: 040902310000654321 + 115000 = 040902310000769321, and times 7 that is
    // 286316170005385247. Payee data with a hyphen or a letter in it, or an empty kind, gives no
    // value at all.
    struct Caso {
        const char* dados;
        std::int64_t valor;
        const char* tipo;
        const char* esperado;  // nullptr: refused
    } casos[] = {
        {"034100000000000000", 12345, "1", "034100000000012345"},
        {"034100000000000000", 12345, "0", "000000000000000000"},
        {"040902310000654321", 115000, "7", "286316170005385247"},
        // 999999999999999999 + 1 is 10^18: 19 digits keep their last 18,
        // not their first (which would read 100000000000000000).
        {"999999999999999999", 1, "1", "000000000000000000"},
        {"999999999999999999", 2, "9", "000000000000000009"},
        {"123456789012345678", 9999999999999, "9", "111201101111111093"},
        {"0409-231", 100, "1", nullptr},
        {"04090231000065432X", 100, "1", nullptr},
        {"040902310000654321", 100, "", nullptr},
    };
    for (const Caso& c : casos) {
        // A refusal turns into a text that no row expects, so an unexpected one fails as a
        // readable mismatch.
        const auto obtido = ValorControle(QString::fromLatin1(c.dados), c.valor, QString::fromLatin1(c.tipo));
        if (c.esperado == nullptr)
            EXPECT_FALSE(obtido.has_value()) << c.dados << " " << c.tipo;
        else
            EXPECT_EQ(obtido.value_or(QStringLiteral("<recusado>")).toStdString(), c.esperado)
                << c.dados << " + " << c.valor << " x " << c.tipo;
    }
}

// Codes match whole, leading zero included: "01" is carried, "1" is not.
TEST(UnibancoRegistros, TheModalitiesTheFileCarries)
{
    for (const char* m : {"01", "02", "03", "04", "05", "06", "07", "30", "31"})
        EXPECT_TRUE(ModalidadeGerada(QString::fromLatin1(m))) << m;
    for (const char* m : {"08", "41", "45", "1", "", "CC"})
        EXPECT_FALSE(ModalidadeGerada(QString::fromLatin1(m))) << m;
}

}  // namespace
}  // namespace zelva::unibanco
