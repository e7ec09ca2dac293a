#include "admin/studentstore.h"

#include "core/db.h"

namespace {

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

std::optional<Student> readStudent(const QSqlDatabase& db, const QString& code, QSqlError* error)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, FName, AdmNo, Add1, Add2, Add3, Phone FROM StudentSchool "
                                           "WHERE Code = ? LIMIT 1"),
                            {code});
    if (!r) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    if (!r.query.next()) return std::nullopt;
    const QSqlQuery& q = r.query;
    return Student{text(q.value(0)), text(q.value(1)), text(q.value(2)), text(q.value(3)),
                   text(q.value(4)), text(q.value(5)), text(q.value(6)), text(q.value(7))};
}

QString studentPickFields()
{
    return QStringLiteral("IFNULL(Name, '') || ' / ' || IFNULL(FName, '') || ' - ' || IFNULL(AdmNo, '') AS Name, Code");
}
