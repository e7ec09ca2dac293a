#pragma once
// Stored passwords: a salted, slow hash (PBKDF2 with HMAC-SHA-256). Older data files
// hold some passwords as plain text; those are compared exactly until the next
// successful login replaces them by the hash form.
#include <QString>
#include <QVariant>

// Iterations of new hashes: the current recommendation for PBKDF2-HMAC-SHA256.
constexpr int kPasswordIterations = 600'000;

// The iteration count of new hashes: kPasswordIterations. Tests lower it, since they make
// many users and each hash takes a noticeable part of a second; the program never does.
int passwordIterations();
void setPasswordIterations(int iterations);

// "$pbkdf2-sha256$<iterations>$<salt>$<digest>" (salt and digest in base64), with a new
// random salt at every call. Always longer than 50 characters. "" when no hash could be
// made (no random salt, the hash refused): every caller must check, or it would store an
// empty password.
QString hashPassword(const QString& plain);

// What a caller reports when hashPassword gave "".
inline const QString kPasswordNotHashed = QStringLiteral("The password could not be hashed.");

// A stored Null matches nothing; a hash-form value matches when the typed text gives
// the same digest (compared in constant time); any other value only when it equals the
// typed text exactly, letter case included.
bool verifyPassword(const QVariant& stored, const QString& typed);

// True when the stored value is in the hash form of hashPassword.
bool isPasswordHash(const QString& stored);

// True when a stored password, once verified, should be stored again as a new hash:
// it is plain text, or a hash of fewer iterations than new hashes get.
bool needsNewHash(const QString& stored);

// The longest password a user can have: a new user's first password is the user name,
// which may be 50 characters long. Every box that takes a present password takes this.
inline constexpr int kPasswordMaxLength = 50;
