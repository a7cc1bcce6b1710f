/*
 * Makes and checks password hashes through libsodium. LoginCheck asks isHashText() which form a
 * stored password has, then calls verify() for a hash or equalsClearText() for plain text, and
 * uses hash() to replace the latter. Functions that call the library go through ready() first; if
 * it cannot start, hashing gives an empty text and comparisons give false.
 */
#include "core/PasswordHash.h"

#include <sodium.h>

namespace {
bool ready() {
    // The static runs sodium_init() once per process; it returns 1 when the library was already
    // initialised, so only a negative result is a failure.
    static const bool ok = sodium_init() >= 0;
    return ok;
}
}  // namespace

QString PasswordHash::hash(const QString &password) {
    if (!ready()) return {};
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Interactive costs: a login on a tablet must answer within a fraction of a second.
    if (crypto_pwhash_str_alg(out, utf8.constData(), quint64(utf8.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool PasswordHash::isHashText(const QString &text) {
    // Looks at the prefix alone. Both are needed: "$argon2id$" does not begin with "$argon2i$", as
    // a "d" stands where the "$" would be.
    return text.startsWith(QLatin1String("$argon2id$")) || text.startsWith(QLatin1String("$argon2i$"));
}

bool PasswordHash::equalsClearText(const QString &password, const QString &stored) {
    if (stored.isEmpty() || !ready()) return false;
    // Digests of equal length, compared whole, so neither length nor content leaks by timing.
    const auto digest = [](const QString &text) {
        const QByteArray utf8 = text.toUtf8();
        QByteArray out(crypto_generichash_BYTES, Qt::Uninitialized);
        crypto_generichash(reinterpret_cast<unsigned char *>(out.data()), size_t(out.size()),
                           reinterpret_cast<const unsigned char *>(utf8.constData()),
                           quint64(utf8.size()), nullptr, 0);
        return out;
    };
    const QByteArray a = digest(password), b = digest(stored);
    return sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

bool PasswordHash::verify(const QString &password, const QString &hashText) {
    if (hashText.isEmpty() || !ready()) return false;
    const QByteArray stored = hashText.toLatin1();
    // A genuine hash text fits in crypto_pwhash_STRBYTES together with its closing zero, so a text
    // of that size or more cannot be one.
    if (stored.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                    quint64(utf8.size())) == 0;
}
