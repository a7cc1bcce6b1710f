#pragma once
// Salted one-way hash of a password (Argon2id through libsodium), kept as one self-describing
// text that carries the algorithm, its costs, the salt and the digest. The master-data refill
// stores the representative's password this way; the login verifies typed passwords with it.

#include <QString>

namespace PasswordHash {
// The hash text of `password`, a fresh random salt each time; empty when hashing fails.
QString hash(const QString &password);
// Whether `password` is the one behind `hashText`. An empty or malformed hash text matches
// nothing, so a cleared password never opens anything.
bool verify(const QString &password, const QString &hashText);
// Whether `text` is a hash text of ours rather than a password kept in the clear (older
// installations, or a row the server wrote so).
bool isHashText(const QString &text);
// A typed password against one kept in the clear, in time that does not depend on where they
// differ. An empty stored password matches nothing.
bool equalsClearText(const QString &password, const QString &stored);
}  // namespace PasswordHash
