#include "core/datasources.h"

#include "core/db.h"
#include "core/globals.h"

namespace {

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

QString fromAndWhere(const QString& table, const QString& condition)
{
    QString sql = db::quoteName(table) + QStringLiteral(" tb ");
    if (!blank(condition)) sql += QStringLiteral(" WHERE ") + condition;
    return sql;
}

}  // namespace

QString clsMaster::buildQuery(const QString& strTableName, bool blnNumberName, const QString& strCondition,
                              const QString& ShowFieldName, const QString& strOrderBy)
{
    QString sql = QStringLiteral("SELECT * FROM ") + fromAndWhere(strTableName, strCondition);
    if (blnNumberName)
        sql += blank(ShowFieldName) ? QStringLiteral(" ORDER BY VAL(tb.NAME) ")
                                    : QStringLiteral(" ORDER BY VAL(tb.") + ShowFieldName + QStringLiteral(") ");
    else if (!blank(ShowFieldName))
        sql += QStringLiteral(" ORDER BY tb.") + ShowFieldName + u' ';
    else if (!blank(strOrderBy))
        sql += QStringLiteral(" ORDER BY ") + strOrderBy;
    else
        sql += QStringLiteral(" ORDER BY tb.NAME ");
    return sql;
}

bool clsMaster::InitializeObj(const QString& strTableName, const QSqlDatabase& cn, bool blnNumberName,
                              const QString& strCondition, const QString& ShowFieldName,
                              const QString& strOrderBy, const QVariantList& binds)
{
    return open(cn, buildQuery(strTableName, blnNumberName, strCondition, ShowFieldName, strOrderBy), binds);
}

QString clsMasterMsg::buildQuery(const QString& strTableName, bool blnNumberName, const QString& strCondition,
                                 const QString& ShowFieldName, const QString& strOrderBy)
{
    // The name in capitals; UPPER is the database's spelling of it.
    QString sql = blank(ShowFieldName) ? QStringLiteral("SELECT UPPER(Name), Code FROM ")
                                       : QStringLiteral("SELECT ") + ShowFieldName + QStringLiteral(", Code FROM ");
    sql += fromAndWhere(strTableName, strCondition);
    if (blnNumberName)
        sql += blank(ShowFieldName) ? QStringLiteral(" ORDER BY VAL(tb.Name) ")
                                    : QStringLiteral(" ORDER BY VAL(tb.") + ShowFieldName + QStringLiteral(") ");
    else if (!blank(strOrderBy))
        sql += QStringLiteral(" ORDER BY ") + strOrderBy;
    else if (!blank(ShowFieldName))
        sql += QStringLiteral(" ORDER BY tb.") + ShowFieldName + u' ';
    else
        sql += QStringLiteral(" ORDER BY tb.Name ");
    return sql;
}

bool clsMasterMsg::InitializeObj(const QString& strTableName, const QSqlDatabase& cn, bool blnNumberName,
                                 const QString& strCondition, const QString& ShowFieldName,
                                 const QString& strOrderBy, const QVariantList& binds)
{
    return open(cn, buildQuery(strTableName, blnNumberName, strCondition, ShowFieldName, strOrderBy), binds);
}

clsHelpMasterListMsg::clsHelpMasterListMsg(QObject* parent, const QVariantList& binds) : RowSet(parent)
{
    open(g_cnnMain, g_strHelpSql, binds);
}

bool clsHelpMasterListMsg::FindName(const QString& code)
{
    if (code.trimmed().isEmpty() || atBOF()) return true;
    RowSet::FindName(code);
    return !atEOF();
}
