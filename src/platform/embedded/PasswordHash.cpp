#include "platform/embedded/PasswordHash.h"

#include <algorithm>

#include <openssl/crypto.h>
#include <openssl/evp.h>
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

bool isUsable(const PasswordHash& stored)
{
    return QByteArray::fromHex(stored.salt).size() == kSaltBytes && QByteArray::fromHex(stored.hash).size() == kHashBytes
           && stored.iterations > 0;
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
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        throw EDatabaseError(QStringLiteral("Falha ao gerar o sal da senha"));
    return {derive(password, salt, iterations).toHex(), salt.toHex(), iterations};
}

bool verifyPassword(const QString& password, const PasswordHash& stored)
{
    const bool usable = isUsable(stored);
    const PasswordHash& against = usable ? stored : absentPassword();
    const QByteArray expected = QByteArray::fromHex(against.hash);
    const QByteArray actual = derive(password, QByteArray::fromHex(against.salt), against.iterations);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kHashBytes) == 0 && usable;
}

const PasswordHash& absentPassword()
{
    // No password derives to all zeros: the stand-in matches nothing.
    static const PasswordHash absent{QByteArray(2 * kHashBytes, '0'), QByteArray(2 * kSaltBytes, '0'),
                                     passwordIterations()};
    return absent;
}

bool needsRehash(const PasswordHash& stored) { return stored.iterations < passwordIterations(); }

}  // namespace zelva::embedded
