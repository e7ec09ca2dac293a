#include "core/documentstore.h"

#include "core/documentnumbers.h"
#include "core/text.h"

QVariant typedText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

QString savingUser(const QString& userCode)
{
    return userCode.trimmed().isEmpty() ? QStringLiteral("9999") : userCode.trimmed();
}

std::optional<double> walkFrom(const QString& shown, BlankShown blank)
{
    if (shown.trimmed().isEmpty() && blank == BlankShown::FindsNothing) return std::nullopt;
    return Val(shown);
}

namespace {

// A Code read back as the windows show it: a whole number without a point.
QString codeText(const QVariant& v) { return v.isNull() ? QString() : numberText(v.toDouble()); }

Fetched<QString> firstCode(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                           const QString& procedure = QString())
{
    db::Result r = db::exec(db, sql, binds);
    if (!r)
        return fetchFailed(procedure.isEmpty() ? plainFailure(r.error.text()) : sqlFailure(r.error, procedure), QString());
    return r.query.next() ? codeText(r.query.value(0)) : QString();
}

}  // namespace

Fetched<QString> walkVersions(const QSqlDatabase& db, const QString& table, qint64 period, Walk walk,
                              std::optional<double> shown, WalkBy by)
{
    const QString key = by == WalkBy::Number ? QStringLiteral("Name") : QStringLiteral("Code");
    QString condition = QStringLiteral("IsInUse <> 0 AND ExhibitionCode = ?");
    QVariantList binds{period};
    bool descending = walk == Walk::Last;
    if (walk == Walk::Next || walk == Walk::Previous) {
        if (!shown) return QString();
        condition += QStringLiteral(" AND %1 %2 ?").arg(key, walk == Walk::Next ? QStringLiteral(">") : QStringLiteral("<"));
        binds << *shown;
        descending = walk == Walk::Previous;
    }
    // Always in number order, even where Next and Previous compare the Code shown: the
    // member fees page through their numbers from the Code on screen.
    const QString order = descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
    return firstCode(db,
                     QStringLiteral("SELECT Code FROM %1 WHERE %2 ORDER BY Name %3, Code %3 LIMIT 1")
                         .arg(table, condition, order),
                     binds);
}

Fetched<QString> versionOfNumber(const QSqlDatabase& db, const QString& table, qint64 period, const QString& typed,
                                 NumberMatch match, const QString& procedure)
{
    QVariant number = typed;
    if (match == NumberMatch::Value) {
        bool isNumber = false;
        number = typed.trimmed().toDouble(&isNumber);
        if (!isNumber) return QString();
    } else if (match == NumberMatch::LeadingNumber) {
        number = Val(typed);
    }
    const QString name = match == NumberMatch::Text ? QStringLiteral("CAST(Name AS TEXT)") : QStringLiteral("Name");
    return firstCode(db,
                     QStringLiteral("SELECT Code FROM %1 WHERE %2 = ? AND IsInUse <> 0 AND ExhibitionCode = ? "
                                    "ORDER BY Code LIMIT 1")
                         .arg(table, name),
                     {number, period}, procedure);
}

namespace {

// The word the refusals use for a kind ("This return has been saved ...").
const char* kindNoun(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Return: return "return";
    case DocumentKind::Voucher: return "voucher";
    case DocumentKind::Receipt: return "receipt";
    case DocumentKind::Document: return "document";
    case DocumentKind::OutPass: return "out-pass";
    case DocumentKind::Bill: break;
    }
    return "bill";
}

}  // namespace

QString savedElsewhereText(DocumentKind kind)
{
    if (kind == DocumentKind::Bill) return savedElsewhereText();
    return savedElsewhereText(QString::fromLatin1(kindNoun(kind)));
}

SaveResult retireStoredHeader(const QSqlDatabase& db, const QString& table, const QVariant& code, DocumentKind kind,
                              int reasonField)
{
    SaveResult r = retireStoredHeader(db, table, code, kindNoun(kind));
    for (Reason& reason : r.reasons) reason.field = reasonField;
    return r;
}

namespace {

Fetched<qint64> nextOf(const QSqlDatabase& db, const QString& table, const char* column, const QString& where,
                       const QVariantList& binds, const QString& procedure)
{
    return inProcedure(db::nextNumber(db, table, QString::fromLatin1(column), where, binds), procedure);
}

}  // namespace

Fetched<qint64> nextCode(const QSqlDatabase& db, const QString& table, const QString& procedure)
{
    return nextOf(db, table, "Code", QString(), {}, procedure);
}

Fetched<qint64> nextDocumentNumber(const QSqlDatabase& db, const QString& table, std::optional<qint64> period,
                                   const QString& procedure)
{
    if (!period) return nextOf(db, table, "Name", QString(), {}, procedure);
    return nextOf(db, table, "Name", QStringLiteral("ExhibitionCode = ?"), {*period}, procedure);
}

QStringList columnsOf(const char* list)
{
    QStringList columns = QString::fromLatin1(list).split(u',', Qt::SkipEmptyParts);
    for (QString& c : columns) c = c.trimmed();
    return columns;
}

QString insertStatement(const QString& table, const QStringList& columns)
{
    QStringList marks;
    marks.reserve(columns.size());
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

db::Result writeRow(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                    const QVariantList& values)
{
    Q_ASSERT(columns.size() == values.size());
    db::Result r = db::exec(db, insertStatement(table, columns), values);
    // A number another in-use version holds is refused in the user's words, never SQLite's.
    if (!r)
        if (const std::optional<QString> taken = db::numberTakenText(db, table, columns, values, r.error))
            r.error = QSqlError(*taken, QString(), QSqlError::StatementError, r.error.nativeErrorCode());
    return r;
}

RowWriter::RowWriter(const QSqlDatabase& db, const QString& table, const QStringList& columns) : m_query(db)
{
    m_ready = m_query.prepare(insertStatement(table, columns));
}

bool RowWriter::write(const QVariantList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i) m_query.bindValue(int(i), values.at(i));
    return m_query.exec();
}
