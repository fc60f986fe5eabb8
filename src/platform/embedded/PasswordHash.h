#pragma once

#include <QByteArray>
#include <QString>

namespace zelva::embedded {

// A password as the embedded dictionary keeps it: never the text itself,
// only PBKDF2-HMAC-SHA256 of it under a random salt of its own.
struct PasswordHash {
    QByteArray hash;  // hex
    QByteArray salt;  // hex
    int iterations = 0;
};

[[nodiscard]] PasswordHash hashPassword(const QString& password);
// Compares in constant time, so the answer does not leak how much matched.
[[nodiscard]] bool verifyPassword(const QString& password, const PasswordHash& stored);

}  // namespace zelva::embedded
