#pragma once

#include <QByteArray>
#include <QString>

namespace zelva::embedded {

// PBKDF2-HMAC-SHA256 iterations of a hash made now: the current advice,
// unless the installation's [database] password_iterations names another
// count (the test programs lower it for themselves, as they log in thousands
// of times). No setting goes below the floor, so none makes a hash cheap to
// guess. Each hash keeps its own count beside it, so one made with fewer
// still verifies, and is made anew at its next good login (needsRehash).
inline constexpr int kPasswordIterations = 600000;
inline constexpr int kLeastPasswordIterations = 1000;

// The count a setting's text names: the default when it names none, or not
// a whole number; never below the floor.
[[nodiscard]] int passwordIterationsOf(const QString& setting);
// The installation's count, read once: every hash of the process is made,
// and judged for a rehash, by the same one.
[[nodiscard]] int passwordIterations();

// A password as the embedded dictionary keeps it: never the text itself,
// only PBKDF2-HMAC-SHA256 of it under a random salt of its own.
struct PasswordHash {
    QByteArray hash;  // hex
    QByteArray salt;  // hex
    int iterations = 0;
};

// PBKDF2-HMAC-SHA256 of the bytes under the salt, its first 32 bytes: the
// derivation a password hash keeps.
[[nodiscard]] QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations);

[[nodiscard]] PasswordHash hashPassword(const QString& password, int iterations = passwordIterations());
// Compares in constant time, so the answer does not leak how much matched;
// a stored hash that is missing or malformed is worked out against a
// stand-in all the same, and never matches.
[[nodiscard]] bool verifyPassword(const QString& password, const PasswordHash& stored);
// A secret the installation drew, not a person's: the application role's
// password, long and random, which no guess reaches whatever the cost of
// one try. It is kept as HMAC-SHA256 under a random salt of its own, with
// no iterations, so putting the role in force costs a session nothing.
[[nodiscard]] PasswordHash hashSecret(const QString& secret);
// Compares in constant time, as verifyPassword; a secret kept as a password
// hash (before secrets had their own) still verifies.
[[nodiscard]] bool verifySecret(const QString& secret, const PasswordHash& stored);
// What a login checks against when there is no such user, so that it takes
// as long as one that exists: it matches no password.
[[nodiscard]] const PasswordHash& absentPassword();
// Made with fewer iterations than a hash made now.
[[nodiscard]] bool needsRehash(const PasswordHash& stored);
// A secret kept otherwise than as hashSecret keeps it.
[[nodiscard]] bool needsSecretRehash(const PasswordHash& stored);

}  // namespace zelva::embedded
