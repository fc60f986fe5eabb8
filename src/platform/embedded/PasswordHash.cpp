// SHA-256's contexts on the stack (below) are of the API OpenSSL 3 calls
// deprecated, and keeps.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "platform/embedded/PasswordHash.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"

namespace zelva::embedded {
namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// Making and checking a password hash both come through here, so the text becomes the same UTF-8
// bytes each time; another encoding would make stored hashes of accented passwords stop matching.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return pbkdf2Sha256(password.toUtf8(), salt, iterations);
}

// The salt is the HMAC key and the secret is the message. Swapping them would give other digests,
// and no secret already stored would verify.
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

// Sizes are checked after decoding from hex: 16 bytes of salt and 32 of hash. matches relies on
// this, since it reads 32 bytes whatever the stored text holds.
bool isWellFormed(const PasswordHash& stored)
{
    return QByteArray::fromHex(stored.salt).size() == kSaltBytes
           && QByteArray::fromHex(stored.hash).size() == kHashBytes;
}

bool isUsable(const PasswordHash& stored) { return isWellFormed(stored) && stored.iterations > 0; }

// Both sides must hold at least kHashBytes bytes. Callers ensure it by passing absentPassword's
// hash in place of a malformed one.
bool matches(const QByteArray& actual, const QByteArray& expectedHex)
{
    const QByteArray expected = QByteArray::fromHex(expectedHex);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kHashBytes) == 0;
}

}  // namespace

// OpenSSL's own PBKDF2 copies two digest contexts on the heap at every
// iteration, which took more than half of a login. Here each HMAC pad is
// hashed once and its context copied by value, on the stack, for each
// iteration: the same derivation at the same count, so guessing costs what
// it did, and a login less than half the time.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations)
{
    constexpr int kBlock = SHA256_CBLOCK;
    std::array<unsigned char, kBlock> key{};
    // HMAC wants a key of exactly one block. A password of 64 bytes is copied as it is; one of 65
    // is replaced by its 32-byte digest, and the other 32 bytes of the block stay zero.
    if (password.size() > kBlock)
        SHA256(reinterpret_cast<const unsigned char*>(password.constData()), std::size_t(password.size()), key.data());
    else
        std::memcpy(key.data(), password.constData(), std::size_t(password.size()));
    std::array<unsigned char, kBlock> pad{};
    SHA256_CTX inner;
    SHA256_CTX outer;
    for (int i = 0; i < kBlock; ++i)
        pad[std::size_t(i)] = key[std::size_t(i)] ^ 0x36;
    SHA256_Init(&inner);
    SHA256_Update(&inner, pad.data(), pad.size());
    for (int i = 0; i < kBlock; ++i)
        pad[std::size_t(i)] = key[std::size_t(i)] ^ 0x5c;
    SHA256_Init(&outer);
    SHA256_Update(&outer, pad.data(), pad.size());
    // The two contexts have absorbed the pads by now, so the key and the pad are no longer needed
    // and are wiped.
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(pad.data(), pad.size());

    // The first block only: the hash is as long as SHA-256's output.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> u{};
    // Assigning a context copies its state after the pad block, which spares hashing that block
    // again; inner and outer themselves must stay unchanged until the loop ends.
    SHA256_CTX context = inner;
    // PBKDF2 appends the block's number to the salt as four big-endian bytes, and blocks count
    // from 1.
    static constexpr unsigned char kFirstBlock[4] = {0, 0, 0, 1};
    SHA256_Update(&context, salt.constData(), std::size_t(salt.size()));
    SHA256_Update(&context, kFirstBlock, sizeof kFirstBlock);
    SHA256_Final(u.data(), &context);
    context = outer;
    SHA256_Update(&context, u.data(), u.size());
    SHA256_Final(u.data(), &context);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> out = u;
    // The first iteration was done above, so a count of 3 goes round twice. Each round feeds the
    // previous HMAC back in as the message and folds the result into out by XOR.
    for (int i = 1; i < iterations; ++i) {
        context = inner;
        SHA256_Update(&context, u.data(), u.size());
        SHA256_Final(u.data(), &context);
        context = outer;
        SHA256_Update(&context, u.data(), u.size());
        SHA256_Final(u.data(), &context);
        for (std::size_t b = 0; b < out.size(); ++b)
            out[b] ^= u[b];
    }
    // The pad states stand in for the password in any HMAC under it, so they are wiped like the
    // key.
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(&context, sizeof context);
    OPENSSL_cleanse(u.data(), u.size());
    static_assert(SHA256_DIGEST_LENGTH == kHashBytes);
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()));
}

// " 5000 " gives 5000, "10" is raised to 1000, and "abc" gives 600000. So does "3000000000", which
// does not fit an int and fails to parse.
int passwordIterationsOf(const QString& setting)
{
    bool ok = false;
    const int named = setting.trimmed().toInt(&ok);
    return ok ? std::max(named, kLeastPasswordIterations) : kPasswordIterations;
}

int passwordIterations()
{
    // Initialised at the first call, so a setting changed later counts only from the next start of
    // the process.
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
    // The derivation stands before "usable" on purpose: && stops at the first false, so the other
    // order would skip the work for an unusable hash and answer sooner.
    return matches(derive(password, QByteArray::fromHex(against.salt), against.iterations), against.hash) && usable;
}

PasswordHash hashSecret(const QString& secret)
{
    const QByteArray salt = newSalt();
    // The count of 0 marks the HMAC form; verifySecret and needsSecretRehash tell it from a
    // password hash by that alone.
    return {keyed(secret, salt).toHex(), salt.toHex(), 0};
}

bool verifySecret(const QString& secret, const PasswordHash& stored)
{
    // A positive count means PBKDF2 made the hash. A negative one fits neither form, so it falls
    // through and is refused below.
    if (stored.iterations > 0)
        return verifyPassword(secret, stored);
    // A malformed one is worked out against a stand-in all the same.
    const bool usable = isWellFormed(stored) && stored.iterations == 0;
    const PasswordHash& against = usable ? stored : absentPassword();
    return matches(keyed(secret, QByteArray::fromHex(against.salt)), against.hash) && usable;
}

// The fields have the lengths matches and isWellFormed expect, two hex digits to a byte, and the
// count is that of a hash made now, so checking against it costs a full derivation.
const PasswordHash& absentPassword()
{
    // No password derives to all zeros: the stand-in matches nothing.
    static const PasswordHash absent{QByteArray(2 * kHashBytes, '0'), QByteArray(2 * kSaltBytes, '0'),
                                     passwordIterations()};
    return absent;
}

// Only a lower count asks for a new hash: after the setting drops from 600000 to 1000, hashes made
// with 600000 stay as they are.
bool needsRehash(const PasswordHash& stored) { return stored.iterations < passwordIterations(); }

bool needsSecretRehash(const PasswordHash& stored) { return stored.iterations != 0; }

}  // namespace zelva::embedded
