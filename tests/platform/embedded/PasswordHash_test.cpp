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

// The derivation gives PBKDF2-HMAC-SHA256's bytes: the standard's vectors,
// and others worked out apart, for the limits of its key.
TEST(Pbkdf2, GivesTheStandardDerivation)
{
    struct Case {
        QByteArray password;
        QByteArray salt;
        int iterations;
        const char* hex;
    };
    QByteArray counting(16, '\0');
    for (int i = 0; i < 16; ++i)
        counting[i] = char(i);
    const Case cases[] = {
        {"passwd", "salt", 1, "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
        {"Password", "NaCl", 80000, "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"},
        {"", "salt", 5, "ab1d7cb38e07467cb81c86dfe16d7a657f01f3430e8b25e7d8c1798d51bb6459"},
        {QByteArray(64, 'x'), "salt", 3, "0582d52c2133ec90a168409527adb1a18782d00151ca2939679a72dedca074b5"},
        {QByteArray(65, 'a'), "0123456789abcdef", 1000,
         "53d0dd50ada205b455478ae6b7f651e71969aee1ad24ddba7e43803a25b120aa"},
        {QStringLiteral("Ação çé senha").toUtf8(), counting, 2,
         "e8c74baca4d257fdbb30b77062bfbdfbbcd6bfe5a318e48290cfdc6c4a7f3a22"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pbkdf2Sha256(c.password, c.salt, c.iterations).toHex(), QByteArray(c.hex))
            << c.password.left(20).toStdString() << " " << c.iterations;
}

// The installation's secret is kept keyed, with no iterations; a user's
// login never accepts a hash kept that way, and a secret kept as a
// password hash before still verifies and is made anew as a secret.
TEST(Secrets, KeyedAndApartFromTheUsersPasswords)
{
    const QString secret = QStringLiteral("K7QZ2M0R4T8W1Y6B3N5P9C0D2F4G6H");
    const PasswordHash keyed = hashSecret(secret);
    EXPECT_EQ(keyed.iterations, 0);
    EXPECT_NE(keyed.hash, hashSecret(secret).hash) << "each keeps a salt of its own";
    const PasswordHash older = hashPassword(secret, kLeastPasswordIterations);
    PasswordHash malformed = keyed;
    malformed.salt.chop(2);
    struct Case {
        const char* why;
        QString given;
        PasswordHash stored;
        bool secretMatches;
        bool passwordMatches;
    };
    const Case cases[] = {
        {"the secret", secret, keyed, true, false},
        {"another secret", QStringLiteral("K7QZ2M0R4T8W1Y6B3N5P9C0D2F4G6J"), keyed, false, false},
        {"its first letters", secret.left(29), keyed, false, false},
        {"nothing", QString(), keyed, false, false},
        {"the secret, kept as a password before", secret, older, true, true},
        {"another, kept as a password before", QStringLiteral("OUTRA"), older, false, false},
        {"a malformed salt", secret, malformed, false, false},
        {"no such account", secret, absentPassword(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(verifySecret(c.given, c.stored), c.secretMatches) << c.why;
        EXPECT_EQ(verifyPassword(c.given, c.stored), c.passwordMatches) << c.why;
    }
    EXPECT_FALSE(needsSecretRehash(keyed));
    EXPECT_TRUE(needsSecretRehash(older));
}

}  // namespace
}  // namespace zelva::embedded
