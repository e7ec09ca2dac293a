#pragma once
// Helpers that act on the program as a whole: its date format and the repair of empty
// (null) fields across the data file.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>

// The program shows and reads dates in its own format (kDateFormat, "dd/MM/yyyy") and
// leaves the system's setting alone. Confirms that `format` is that format; for any other
// pattern it returns false, the window says kShortDateStyleMessage and goes on.
inline const QString kShortDateStyleMessage = QStringLiteral("Please set Short Date Style to 'DD/MM/YYYY'");
bool setShortDateStyle(const QString& format);

// Replaces the nulls of every user table by column type: text columns get '', numbers,
// amounts and dates 0, yes/no columns 0 (false). Fields named ID and the system's own
// tables are left alone. One transaction: a failure leaves the file as it was and comes
// back under "checkForNull"; none when repaired.
Failure checkForNull(const QSqlDatabase& db);
