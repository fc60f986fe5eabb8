#include "platform/embedded/PasswordHash.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace zelva::embedded {
namespace {

// The installation names the count of a hash made now; what it leaves
// unnamed, or names wrongly, is production's, and nothing goes below the floor.
TEST(PasswordIterations, TheSettingIsHonouredAndFloored)
{
    const struct {
        const char* setting;
        int iterations;
    } cases[] = {
        {"", 600000},     {"  ", 600000},    {"muitas", 600000},      {"5000x", 600000}, {"5000", 5000},
        {" 5000 ", 5000}, {"1000", 1000},    {"1000000", 1000000},    {"999", 1000},     {"1", 1000},
        {"0", 1000},      {"-600000", 1000}, {"99999999999", 600000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(passwordIterationsOf(QString::fromLatin1(c.setting)), c.iterations) << '"' << c.setting << '"';
    EXPECT_EQ(kPasswordIterations, 600000);
    EXPECT_EQ(kLeastPasswordIterations, 1000);
}

// The process's count is the one its hashes are made with, the one a login
// with no such user pays, and the line below which a stored hash is made anew.
TEST(PasswordIterations, HashesAndRehashesFollowTheCountOfTheProcess)
{
    const int now = passwordIterations();
    EXPECT_EQ(now, passwordIterationsOf(qEnvironmentVariable("ZELVA_DATABASE_PASSWORD_ITERATIONS")));
    const PasswordHash made = hashPassword(QStringLiteral("demo"));
    EXPECT_EQ(made.iterations, now);
    EXPECT_TRUE(verifyPassword(QStringLiteral("demo"), made));
    EXPECT_FALSE(needsRehash(made));
    EXPECT_TRUE(needsRehash(hashPassword(QStringLiteral("demo"), now - 1)));
    EXPECT_EQ(absentPassword().iterations, now);
    EXPECT_FALSE(verifyPassword(QStringLiteral("demo"), absentPassword()));
}

}  // namespace
}  // namespace zelva::embedded
