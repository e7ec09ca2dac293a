#pragma once
// What a print could not do: the error box's number, description and the procedure it
// names ("Error No.: ... in module:<procedure>"). The printing logic returns it and the
// window that asked shows it; nothing here opens a box.
#include <QSqlError>
#include <QString>

namespace printing {

struct Failure {
    qint32 number = 0;
    QString description;
    QString procedure;

    bool failed() const { return number != 0 || !description.isEmpty(); }
    explicit operator bool() const { return failed(); }
};

// A statement the data file refused, under the procedure's name.
Failure sqlFailure(const QSqlError& error, const QString& procedure);

}  // namespace printing
