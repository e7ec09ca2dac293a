#pragma once
// Numbers written as bar-code text: each character becomes the BarCode text of its
// MDigitCode row, so a slip's number prints in the code the shop reads with its scanner.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>

namespace stock {

// Pads `text` on the left with "0" until its trimmed length is at least 4 (the caller's
// text receives the padded one), then joins the BarCode texts of its characters; a
// character without a row adds nothing. A failed read comes back under "getBarCode"
// with an empty text.
Fetched<QString> getBarCode(const QSqlDatabase& db, QString& text);

}  // namespace stock
