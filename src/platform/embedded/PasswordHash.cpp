#include "platform/embedded/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/Errors.h"

namespace zelva::embedded {
namespace {

constexpr int kIterations = 100000;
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

}  // namespace

PasswordHash hashPassword(const QString& password)
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        throw EDatabaseError(QStringLiteral("Falha ao gerar o sal da senha"));
    return {derive(password, salt, kIterations).toHex(), salt.toHex(), kIterations};
}

bool verifyPassword(const QString& password, const PasswordHash& stored)
{
    const QByteArray salt = QByteArray::fromHex(stored.salt);
    const QByteArray expected = QByteArray::fromHex(stored.hash);
    if (salt.isEmpty() || expected.size() != kHashBytes || stored.iterations <= 0)
        return false;
    const QByteArray actual = derive(password, salt, stored.iterations);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kHashBytes) == 0;
}

}  // namespace zelva::embedded
