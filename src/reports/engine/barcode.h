#pragma once
// Bar codes through zint: the bars of a value as rectangles in a unit square, so that
// the page model can place them in any box and every device draws them sharp.
#include <QRectF>
#include <QString>
#include <QVector>
#include <memory>

namespace reports {

bool isKnownSymbology(const QString& name);

// The bars of `data` in the symbology (x, y, width, height as fractions of the symbol);
// null when the value cannot be encoded (empty, or characters the symbology lacks): the
// label then prints no bars, which is all its reader needs to know.
// Encoded symbols are kept, so a sheet of equal labels encodes its value once.
std::shared_ptr<const QVector<QRectF>> barcodeBars(const QString& symbology, const QString& data);

}  // namespace reports
