/*
 * Turns a Qt SQL error into a printing failure, keeping its text.
 */
#include "printing/printfailure.h"

#include "core/db.h"

namespace printing {

Failure sqlFailure(const QSqlError& error, const QString& procedure)
{
    return {db::errorNumber(error), error.text(), procedure};
}

}  // namespace printing
