#pragma once
// How the purchase stores hand stored values to the windows and typed texts to SQL.
#include "core/text.h"
#include "purchases/purchase.h"

#include <QVariant>

namespace purchases {

// A stored number as its cell shows it: plain text, empty for a null.
inline CellNumber storedNumber(const QVariant& v)
{
    if (v.isNull()) return {};
    return CellNumber::plain(v.toDouble());
}

// A stored value as a box shows it: a real as a plain number, empty for a null.
inline QString storedText(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return numberText(v.toDouble());
    return v.toString();
}

// A text bound as typed; an empty one is stored as "" (not NULL), so that an empty text
// meets a stored empty one.
inline QVariant typedText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// The user code a version is saved with: 9999 when none is logged in.
inline QString savingUser(const QString& userCode)
{
    return userCode.trimmed().isEmpty() ? QStringLiteral("9999") : userCode.trimmed();
}

}  // namespace purchases
