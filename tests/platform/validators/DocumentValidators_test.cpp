#include "platform/validators/DocumentValidators.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

struct Case {
    const char* documento;
    bool valido;
};

TEST(TCheckCPF, ChecksBothDigits)
{
    const Case cases[] = {
        // main path
        {"529.982.247-25", true},
        {"52998224725", true},
        {"111.444.777-35", true},
        {"987.654.321-00", true},  // both remainders below 2: digits 0
        {"100.000.001-08", true},
        // a wrong digit, either one
        {"529.982.247-24", false},
        {"529.982.247-35", false},
        {"987.654.321-01", false},
        // punctuation anywhere is ignored, nothing else is
        {" 529 982 247/25 ", true},
        {"529.982.247-2A", false},
        {"529,982,247-25", false},
        // limits
        {"5299822472", false},    // 10 digits
        {"529982247250", false},  // 12 digits
        {"111.111.111-11", false},  // all equal, though the digits add up
        {"000.000.000-00", false},
        // blank
        {"", false},
        {"   ", false},
    };
    for (const Case& c : cases) {
        TCheckCPF check;
        check.CPF = QString::fromUtf8(c.documento);
        EXPECT_EQ(check.Valid(), c.valido) << '"' << c.documento << '"';
    }
}

TEST(TCheckCGC, ChecksBothDigits)
{
    const Case cases[] = {
        // main path
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"44.555.666/0001-81", true},
        {"11.444.777/0001-61", true},
        // a wrong digit, either one
        {"11.222.333/0001-80", false},
        {"11.222.333/0001-91", false},
        // the alphanumeric CNPJ: letters in the first twelve only
        {"12.ABC.345/01DE-35", true},
        {"12.abc.345/01de-35", true},
        {"12.ABC.345/01DE-36", false},
        {"12.ABC.345/01DE-3X", false},
        // punctuation
        {"11 222 333 0001 81", true},
        {"11,222,333/0001-81", false},
        // limits
        {"1122233300018", false},    // 13 characters
        {"112223330001811", false},  // 15
        {"00.000.000/0000-00", false},
        {"11.111.111/1111-11", false},
        // blank
        {"", false},
    };
    for (const Case& c : cases) {
        TCheckCGC check;
        check.CGC = QString::fromUtf8(c.documento);
        EXPECT_EQ(check.Valid(), c.valido) << '"' << c.documento << '"';
    }
}

// The remainder 8 gives 3; 1 (below 2) gives 0; 6 gives 5.
TEST(PisPasepValido, ChecksTheModElevenDigit)
{
    const Case cases[] = {
        {"120.54310.44-3", true},
        {"12054310443", true},
        {"123.45678.90-0", true},
        {"170.00000.00-5", true},
        {"120.54310.44-4", false},
        {"1205431044", false},    // 10 digits
        {"120543104430", false},  // 12
        {"000.00000.00-0", false},
        {"120.5431O.44-3", false},  // a letter O
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PisPasepValido(QString::fromUtf8(c.documento)), c.valido) << '"' << c.documento << '"';
}

}  // namespace
}  // namespace zelva
