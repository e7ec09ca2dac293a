#pragma once
// Small helpers shared by the stock module's files: codes read from text and stored
// values turned into text.
#include <QSqlError>
#include <QString>
#include <QVariant>

namespace stock::detail {

// The number a code text holds; false when the trimmed text is not a number.
bool codeNumber(const QString& text, double* number);

// True when a stored value is NULL or its text is blank.
bool isBlank(const QVariant& v);

// A code or working period held as text, as the number the tables compare it with
// (Val: the number at the start of the text, 0 without one).
QVariant key(const QString& text);

}  // namespace stock::detail
