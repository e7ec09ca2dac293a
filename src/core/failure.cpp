#include "core/failure.h"

#include "core/db.h"
#include "core/messages.h"

Failure sqlFailure(const QSqlError& error, const QString& procedure)
{
    // errorNumber never answers 0, so even a failure without a driver text is one.
    return {db::errorNumber(error), error.text(), procedure};
}

Failure numberedFailure(qint32 number, const QString& description, const QString& procedure)
{
    return {number, description, procedure};
}

Failure plainFailure(const QString& description) { return {0, description, QString()}; }

QString failureText(const Failure& failure)
{
    if (failure.procedure.isEmpty()) return failure.description;
    return errorBoxText(failure.number, failure.description, failure.procedure);
}
