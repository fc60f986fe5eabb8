#include "platform/embedded/PasswordHash.h"

#include <algorithm>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"

namespace zelva::embedded {
namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray text = password.toUtf8();
    QByteArray out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char*>(out.data()))
        != 1)
        throw EDatabaseError(QStringLiteral("Falha ao calcular o resumo da senha"));
    return out;
}

QByteArray keyed(const QString& secret, const QByteArray& salt)
{
    const QByteArray text = secret.toUtf8();
    QByteArray out(kHashBytes, '\0');
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), salt.constData(), int(salt.size()), reinterpret_cast<const unsigned char*>(text.constData()),
             std::size_t(text.size()), reinterpret_cast<unsigned char*>(out.data()), &length)
            == nullptr
        || length != kHashBytes)
        throw EDatabaseError(QStringLiteral("Falha ao calcular o resumo da senha"));
    return out;
}

QByteArray newSalt()
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        throw EDatabaseError(QStringLiteral("Falha ao gerar o sal da senha"));
    return salt;
}

bool isWellFormed(const PasswordHash& stored)
{
    return QByteArray::fromHex(stored.salt).size() == kSaltBytes
           && QByteArray::fromHex(stored.hash).size() == kHashBytes;
}

bool isUsable(const PasswordHash& stored) { return isWellFormed(stored) && stored.iterations > 0; }

bool matches(const QByteArray& actual, const QByteArray& expectedHex)
{
    const QByteArray expected = QByteArray::fromHex(expectedHex);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kHashBytes) == 0;
}

}  // namespace

int passwordIterationsOf(const QString& setting)
{
    bool ok = false;
    const int named = setting.trimmed().toInt(&ok);
    return ok ? std::max(named, kLeastPasswordIterations) : kPasswordIterations;
}

int passwordIterations()
{
    static const int iterations =
        passwordIterationsOf(Settings::value(QStringLiteral("database"), QStringLiteral("password_iterations")));
    return iterations;
}

PasswordHash hashPassword(const QString& password, int iterations)
{
    const QByteArray salt = newSalt();
    return {derive(password, salt, iterations).toHex(), salt.toHex(), iterations};
}

bool verifyPassword(const QString& password, const PasswordHash& stored)
{
    const bool usable = isUsable(stored);
    const PasswordHash& against = usable ? stored : absentPassword();
    return matches(derive(password, QByteArray::fromHex(against.salt), against.iterations), against.hash) && usable;
}

PasswordHash hashSecret(const QString& secret)
{
    const QByteArray salt = newSalt();
    return {keyed(secret, salt).toHex(), salt.toHex(), 0};
}

bool verifySecret(const QString& secret, const PasswordHash& stored)
{
    if (stored.iterations > 0)
        return verifyPassword(secret, stored);
    // A malformed one is worked out against a stand-in all the same.
    const bool usable = isWellFormed(stored) && stored.iterations == 0;
    const PasswordHash& against = usable ? stored : absentPassword();
    return matches(keyed(secret, QByteArray::fromHex(against.salt)), against.hash) && usable;
}

const PasswordHash& absentPassword()
{
    // No password derives to all zeros: the stand-in matches nothing.
    static const PasswordHash absent{QByteArray(2 * kHashBytes, '0'), QByteArray(2 * kSaltBytes, '0'),
                                     passwordIterations()};
    return absent;
}

bool needsRehash(const PasswordHash& stored) { return stored.iterations < passwordIterations(); }

bool needsSecretRehash(const PasswordHash& stored) { return stored.iterations != 0; }

}  // namespace zelva::embedded
