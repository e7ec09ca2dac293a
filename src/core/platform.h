#pragma once
// Helpers that act on the program as a whole: its date format and the repair of empty
// (null) fields across the data file.
#include <QSqlDatabase>
#include <QString>

// The program shows and reads dates in its own format (kDateFormat, "dd/MM/yyyy") and
// leaves the system's setting alone. Confirms that `format` is that format; any other
// pattern shows "Please set Short Date Style to 'DD/MM/YYYY'" and returns false, and the
// caller goes on.
bool setShortDateStyle(const QString& format);

// Replaces the nulls of every user table by column type: text columns get '', numbers,
// amounts and dates 0, yes/no columns 0 (false). Fields named ID and the system's own
// tables are left alone. One transaction: a failure goes to the error box as
// "checkForNull", leaves the file as it was and returns false.
bool checkForNull(const QSqlDatabase& db);
