#pragma once
// Stored passwords: a salted, slow hash (PBKDF2 with HMAC-SHA-256). Older data files
// hold some passwords as plain text; those are compared exactly until the next
// successful login replaces them by the hash form.
#include <QString>
#include <QVariant>

// "$pbkdf2-sha256$<iterations>$<salt>$<digest>" (salt and digest in base64), with a new
// random salt at every call. Always longer than 50 characters.
QString hashPassword(const QString& plain);

// A stored Null matches nothing; a hash-form value matches when the typed text gives
// the same digest (compared in constant time); any other value only when it equals the
// typed text exactly, letter case included.
bool verifyPassword(const QVariant& stored, const QString& typed);

// True when the stored value is in the hash form of hashPassword.
bool isPasswordHash(const QString& stored);

// The longest password a user can have: a new user's first password is the user name,
// which may be 50 characters long. Every box that takes a present password takes this.
inline constexpr int kPasswordMaxLength = 50;
