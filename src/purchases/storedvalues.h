#pragma once
// How the purchase stores hand stored values to the windows (typed texts reach SQL
// through the document kit's typedText).
#include "core/documentstore.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "purchases/purchase.h"

#include <QVariant>

namespace purchases {

// A stored number as its cell shows it: plain text, empty for a null.
inline CellNumber storedCell(const QVariant& v)
{
    if (v.isNull()) return {};
    return CellNumber::plain(v.toDouble());
}

}  // namespace purchases
