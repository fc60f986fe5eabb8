#pragma once

#include <QByteArray>
#include <QString>

namespace zelva::embedded {

// PBKDF2-HMAC-SHA256 iterations of a hash made now: the current advice.
// Each hash keeps its own count beside it, so one made with fewer still
// verifies, and is made anew at its next good login (needsRehash).
inline constexpr int kPasswordIterations = 600000;

// A password as the embedded dictionary keeps it: never the text itself,
// only PBKDF2-HMAC-SHA256 of it under a random salt of its own.
struct PasswordHash {
    QByteArray hash;  // hex
    QByteArray salt;  // hex
    int iterations = 0;
};

[[nodiscard]] PasswordHash hashPassword(const QString& password, int iterations = kPasswordIterations);
// Compares in constant time, so the answer does not leak how much matched;
// a stored hash that is missing or malformed is worked out against a
// stand-in all the same, and never matches.
[[nodiscard]] bool verifyPassword(const QString& password, const PasswordHash& stored);
// What a login checks against when there is no such user, so that it takes
// as long as one that exists: it matches no password.
[[nodiscard]] const PasswordHash& absentPassword();
// Made with fewer iterations than a hash made now.
[[nodiscard]] bool needsRehash(const PasswordHash& stored);

}  // namespace zelva::embedded
