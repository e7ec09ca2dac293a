#include "admin/studentstore.h"

#include "core/db.h"

namespace {

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

Fetched<std::optional<Student>> readStudent(const QSqlDatabase& db, const QString& code)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, FName, AdmNo, Add1, Add2, Add3, Phone FROM StudentSchool "
                                           "WHERE Code = ? LIMIT 1"),
                            {code});
    using Found = std::optional<Student>;
    if (!r) return fetchFailed<Found>(sqlFailure(r.error, QString()));
    if (!r.query.next()) return Found();
    const QSqlQuery& q = r.query;
    return Found(Student{text(q.value(0)), text(q.value(1)), text(q.value(2)), text(q.value(3)),
                   text(q.value(4)), text(q.value(5)), text(q.value(6)), text(q.value(7))});
}

QString studentPickFields()
{
    return QStringLiteral("IFNULL(Name, '') || ' / ' || IFNULL(FName, '') || ' - ' || IFNULL(AdmNo, '') AS Name, Code");
}
