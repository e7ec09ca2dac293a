/*
 * Builds the SELECTs behind the master windows and pick lists and opens row sets on them.
 * InitializeObj calls the builder its class handed to the constructor, then opens the text with
 * the binds, whose order must follow the "?" marks in the condition.
 */
#include "core/datasources.h"

#include "core/db.h"
#include "core/globals.h"

namespace {

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

// Names the table `tb`, which the ORDER BY clauses rely on. The table name is quoted; the
// condition goes in as written, and a blank one leaves out WHERE, which would otherwise end the
// clause with nothing behind it.
QString fromAndWhere(const QString& table, const QString& condition)
{
    QString sql = db::quoteName(table) + QStringLiteral(" tb ");
    if (!blank(condition)) sql += QStringLiteral(" WHERE ") + condition;
    return sql;
}

}  // namespace

// A numeric name outranks the other orders, and `orderBy` is then ignored. VAL is the function
// db::registerFunctions adds to a connection; through it "9" comes before "10", which as text
// would sort the other way.
QString clsMaster::buildQuery(const QString& table, bool nameIsNumber, const QString& condition,
                              const QString& showField, const QString& orderBy)
{
    QString sql = QStringLiteral("SELECT * FROM ") + fromAndWhere(table, condition);
    if (nameIsNumber)
        sql += blank(showField) ? QStringLiteral(" ORDER BY VAL(tb.NAME) ")
                                : QStringLiteral(" ORDER BY VAL(tb.") + showField + QStringLiteral(") ");
    else if (!blank(showField))
        sql += QStringLiteral(" ORDER BY tb.") + showField + u' ';
    else if (!blank(orderBy))
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    else
        sql += QStringLiteral(" ORDER BY tb.NAME ");
    return sql;
}

// Code stays the last column whatever field is shown, so a search by code finds it there.
QString clsMasterMsg::buildQuery(const QString& table, bool nameIsNumber, const QString& condition,
                                 const QString& showField, const QString& orderBy)
{
    // The name in capitals; UPPER is the database's spelling of it.
    QString sql = blank(showField) ? QStringLiteral("SELECT UPPER(Name), Code FROM ")
                                   : QStringLiteral("SELECT ") + showField + QStringLiteral(", Code FROM ");
    sql += fromAndWhere(table, condition);
    if (nameIsNumber)
        sql += blank(showField) ? QStringLiteral(" ORDER BY VAL(tb.Name) ")
                                : QStringLiteral(" ORDER BY VAL(tb.") + showField + QStringLiteral(") ");
    else if (!blank(orderBy))
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    else if (!blank(showField))
        sql += QStringLiteral(" ORDER BY tb.") + showField + u' ';
    else
        sql += QStringLiteral(" ORDER BY tb.Name ");
    return sql;
}

bool MasterRowSet::InitializeObj(const QString& table, const QSqlDatabase& cn, bool nameIsNumber,
                                 const QString& condition, const QString& showField,
                                 const QString& orderBy, const QVariantList& binds)
{
    return open(cn, m_query(table, nameIsNumber, condition, showField, orderBy), binds);
}

// Reads g_strHelpSql at construction, so the text must be set before; changing it later does not
// alter this set.
clsHelpMasterListMsg::clsHelpMasterListMsg(QObject* parent, const QVariantList& binds) : RowSet(parent)
{
    open(g_cnnMain, g_strHelpSql, binds);
}

bool clsHelpMasterListMsg::FindName(const QString& code)
{
    // Nothing to search for counts as success, and the current row stays where it is.
    if (code.trimmed().isEmpty() || atBOF()) return true;
    RowSet::FindName(code);
    // A search that finds nothing leaves the set past its last row, which is how the miss is told.
    return !atEOF();
}
