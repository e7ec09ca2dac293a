/*
 * Builds one SELECT over MEnquiry from the conditions that are filled in and turns each hit into a
 * row of eight texts. The WHERE text and the list of bound values grow together, and since the
 * placeholders are positional, a new condition must append its value at the point where it adds
 * its `?`. A failed main read returns without rows; a failed nature look-up is reported beside the
 * list.
 */
#include "projects/enquirysearch.h"

#include "core/db.h"
#include "core/storedvalues.h"
#include "core/text.h"

#include <QSqlQuery>

namespace projects {

namespace {


}  // namespace

EnquirySearchResult searchEnquiries(const QSqlDatabase& db, const EnquirySearch& search)
{
    QString where = QStringLiteral("IsInUse <> 0");
    QVariantList binds;
    const std::pair<const QString*, const char*> texts[] = {
        {&search.name, "PartyName"},         {&search.address, "PartyAddress"},
        {&search.telephoneNo, "TelephoneNo"}, {&search.nameOfProject, "NameOfProject"}};
    // The column name is spliced into the SQL, so it must come from the literals here; the typed
    // text travels as a bound value. " Road " binds "%Road%".
    const auto contains = [&](const QString& typed, const char* column) {
        if (typed.trimmed().isEmpty()) return;
        where += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(QLatin1String(column));
        binds << QStringLiteral("%") + likeEscape(typed.trimmed()) + QStringLiteral("%");
    };
    for (const auto& [typed, column] : texts) contains(*typed, column);
    // Only a blank code drops the condition: "0" is searched for as code 0.
    if (!search.natureOfWorkCode.trimmed().isEmpty()) {
        where += QStringLiteral(" AND NatureOfWorkCode = ?");
        binds << qint64(Val(search.natureOfWorkCode));
    }
    contains(search.description, "Description");

    EnquirySearchResult result;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Name, PartyName, TelephoneNo, PartyAddress, NameOfProject, "
                                           "NatureOfWorkCode, Description FROM MEnquiry WHERE %1 ORDER BY Name, Code")
                                .arg(where),
                            binds);
    if (!r) {
        result.failure = plainFailure(r.error.text());
        return result;
    }
    QSqlQuery nature(db);
    nature.prepare(QStringLiteral("SELECT Name FROM MNatureOfWork WHERE Code = ?"));
    while (r.query.next()) {
        QStringList row{QString::number(result.rows.size() + 1)};
        for (int c = 0; c < 5; ++c) row << readText(r.query.value(c));
        // One look-up per row: a nature that cannot be read leaves its cell empty and the
        // list goes on.
        nature.bindValue(0, r.query.value(5).toLongLong());
        QString natureName;
        if (!nature.exec()) {
            keepFirstFailure(plainFailure(nature.lastError().text()), &result.failure);
        } else if (nature.next()) {
            natureName = readText(nature.value(0));
        }
        // Frees the result so that the same prepared statement can be bound and run for the next
        // row.
        nature.finish();
        row << natureName << readText(r.query.value(6));
        result.rows << row;
    }
    return result;
}

}  // namespace projects
