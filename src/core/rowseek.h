#pragma once
// Finding a row of a list by the start of its name without reading the rows before it.
//
// A list that reads "SELECT <columns> FROM <source> ORDER BY <key>", where <key> is a
// text column compared without regard to case (COLLATE NOCASE, so its index serves the
// order), holds every name beginning with a text in one run of rows, starting at the first
// key at or after that text. Two indexed statements find it: that first key (does any
// name begin with the text at all?) and the count of rows ordered before it (where the
// run starts). Any other list, or a text the database folds otherwise than Qt does
// (letters beyond ASCII), is searched by reading its rows.
#include <QSqlDatabase>
#include <QString>
#include <optional>

struct RowSeek {
    QString firstKeySql;    // the set's binds, then the text: the first key at or after it
    QString lastKeySql;     // the set's binds: the last key
    QString rowsBeforeSql;  // the set's binds twice, then the text: the rows ordered before it
    QString allRowsSql;     // the set's binds: every row
    QString rowsFromSql;    // the set's binds, then the text: the rows ordered at or after it
    QString rowsBetweenSql; // the set's binds, then two texts: the rows from the first before the second
    QString windowSql;      // the set's binds, then a count and an offset: those rows of the set
};

// The seek of the set opened on `sql` for its column `shownField` (the key itself, or the
// key in capitals); nothing when the set cannot be searched so.
std::optional<RowSeek> rowSeekOf(const QSqlDatabase& db, const QString& sql, const QString& shownField);

// Whether the database compares `text` without regard to case exactly as Qt does.
bool foldsLikeQt(const QString& text);
