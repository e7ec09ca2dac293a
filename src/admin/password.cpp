/*
 * Makes and checks stored passwords. New hashes carry their iteration count and salt in the text
 * itself, so verification repeats the derivation with the stored values, whatever the current
 * setting is. Text that parse does not accept as a hash counts as plain text throughout.
 */
#include "admin/password.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr QLatin1StringView kMarker("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;

struct HashForm {
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

// Fills out only after all the checks have passed, so a false result leaves it untouched.
bool parse(const QString& stored, HashForm* out)
{
    // "$pbkdf2-sha256$600000$salt$digest" splits into "", marker, iterations, salt, digest.
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 5 || !parts[0].isEmpty() || parts[1] != kMarker) return false;
    bool ok = false;
    const int iterations = parts[2].toInt(&ok);
    // The upper limit keeps a damaged count from holding up a login for a very long time.
    if (!ok || iterations < 1 || iterations > 10'000'000) return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(parts[4].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !digest || (*salt).isEmpty() || (*digest).isEmpty() || (*digest).size() > 64) return false;
    out->iterations = iterations;
    out->salt = *salt;
    out->digest = *digest;
    return true;
}

// Gives an empty array when OpenSSL refuses. The caller chooses the length, so a stored digest of
// another size can still be recomputed.
QByteArray derive(const QString& plain, const QByteArray& salt, int iterations, int length)
{
    const QByteArray pass = plain.toUtf8();
    QByteArray out(length, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(pass.constData(), int(pass.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), length,
                                     reinterpret_cast<unsigned char*>(out.data()));
    return ok == 1 ? out : QByteArray();
}

// Holds the one program-wide count that hashPassword and needsNewHash share; a change through
// setPasswordIterations affects both at once.
int& iterationsOfNewHashes()
{
    static int iterations = kPasswordIterations;
    return iterations;
}

}  // namespace

int passwordIterations() { return iterationsOfNewHashes(); }

void setPasswordIterations(int iterations) { iterationsOfNewHashes() = iterations; }

QString hashPassword(const QString& plain)
{
    const int iterations = passwordIterations();
    if (iterations < 1) return QString();
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return QString();
    const QByteArray digest = derive(plain, salt, iterations, kDigestBytes);
    if (digest.isEmpty()) return QString();
    return QStringLiteral("$%1$%2$%3$%4")
        .arg(kMarker)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(digest.toBase64()));
}

bool isPasswordHash(const QString& stored)
{
    HashForm f;
    return parse(stored, &f);
}

bool needsNewHash(const QString& stored)
{
    HashForm f;
    // With 600000 as the current count, a hash made with 100000 is due for renewal, while one with
    // a higher count is kept.
    return !parse(stored, &f) || f.iterations < passwordIterations();
}

bool verifyPassword(const QVariant& stored, const QString& typed)
{
    // Without this test a Null would turn into "" and match an empty typed password.
    if (stored.isNull() || !stored.isValid()) return false;
    const QString s = stored.toString();
    HashForm f;
    if (!parse(s, &f)) return s == typed;
    const QByteArray digest = derive(typed, f.salt, f.iterations, int(f.digest.size()));
    // A failed derivation is empty while a parsed digest never is, so the size test must come
    // first: comparing zero bytes would count as equal.
    return digest.size() == f.digest.size()
           && CRYPTO_memcmp(digest.constData(), f.digest.constData(), size_t(digest.size())) == 0;
}
