#include "students/outpassprint.h"

#include "admin/studentstore.h"
#include "core/db.h"
#include "core/text.h"
#include "reports/crptfieldsstore.h"
#include "students/outpassstore.h"

#include <QFile>
#include <QImage>
#include <QSqlQuery>

namespace students {

namespace {

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Each text stands in both copies; the second copy's objects end in "Copy2".
void setBoth(reports::Report* r, const QString& object, const QString& value)
{
    r->setText(object, value);
    r->setText(object + QStringLiteral("Copy2"), value);
}

// The photograph's bytes when its file holds a readable picture; nothing otherwise.
QByteArray photoBytes(const QString& path)
{
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return QImage::fromData(bytes).isNull() ? QByteArray() : bytes;
}

Failure fillStudent(const QSqlDatabase& db, const QString& partyCode, const QString& year, reports::Report* r)
{
    // City and State come only with a school whose students carry them.
    const QStringList present = db::columnNames(db, QStringLiteral("StudentSchool"));
    QStringList columns;
    for (const char* c : {"Name", "FName", "Add1", "Add2", "Add3", "City", "State", "Phone"}) {
        const QString name = QString::fromLatin1(c);
        columns << (present.contains(name, Qt::CaseInsensitive) ? name : QStringLiteral("NULL"));
    }
    db::Result s = db::exec(
        db, QStringLiteral("SELECT %1 FROM StudentSchool WHERE Code = ?").arg(columns.join(QStringLiteral(", "))),
        {partyCode});
    if (!s) return plainFailure(s.error.text());
    if (!s.query.next()) return {};
    const QSqlQuery& q = s.query;
    const Fetched<QString> className = studentClassName(db, partyCode, year);
    setBoth(r, QStringLiteral("StudentNameText"), text(q.value(0)));
    setBoth(r, QStringLiteral("FatherNameText"), text(q.value(1)));
    setBoth(r, QStringLiteral("ClassText"), className.value());
    setBoth(r, QStringLiteral("StudentAddressText1"), text(q.value(2)) + u' ' + text(q.value(3)));
    setBoth(r, QStringLiteral("StudentAddressText2"), text(q.value(4)) + u' ' + text(q.value(5)));
    setBoth(r, QStringLiteral("StateText"), text(q.value(6)));
    setBoth(r, QStringLiteral("StudentPhoneText"), text(q.value(7)));
    return className.failure;
}

}  // namespace

Fetched<bool> fillOutPassReport(const QSqlDatabase& db, const QString& code, const OutPassFirm& firm,
                                const OutPassPrinter& printer, reports::Report* report)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Name, Date, Remark, Guardian, RelationWithStudent, OutGoingTime, "
                                           "GuardianContact, BusNo, PartyCode, ExhibitionCode FROM StudentOutPass "
                                           "WHERE Code = ? AND IsInUse <> 0"),
                            {Val(code)});
    if (!r) return fetchFailed(plainFailure(r.error.text()), false);
    if (!r.query.next()) return false;
    const QSqlQuery& q = r.query;

    setBoth(report, QStringLiteral("CompanyNameText"), firm.companyName);
    setBoth(report, QStringLiteral("AddressText"),
            firm.address1 + u' ' + firm.address2 + u' ' + firm.address3);
    setBoth(report, QStringLiteral("PhoneText"), QStringLiteral("Phone : ") + firm.phone1 + u' ' + firm.phone2);
    const QString number = text(q.value(0));
    setBoth(report, QStringLiteral("PassNoText"), number);
    setBoth(report, QStringLiteral("DateText"), dateText(QDate::fromString(text(q.value(1)).left(10), Qt::ISODate)));
    setBoth(report, QStringLiteral("RemarkText"), text(q.value(2)));
    setBoth(report, QStringLiteral("GuardianText"), text(q.value(3)));
    setBoth(report, QStringLiteral("RelationText"), text(q.value(4)));
    setBoth(report, QStringLiteral("TimeText"), text(q.value(5)));
    setBoth(report, QStringLiteral("ContactText"), text(q.value(6)));
    setBoth(report, QStringLiteral("BusNoText"), text(q.value(7)));
    const QString partyCode = text(q.value(8));
    const QString period = text(q.value(9));

    QVector<reports::CrptRow> rows;
    const QByteArray photo = photoBytes(storedPhotoPath(period, number));
    if (!photo.isEmpty()) {
        reports::CrptRow row;
        row.insert(QStringLiteral("Group"), QStringLiteral(""));
        row.insert(QStringLiteral("SubGroup"), QStringLiteral(""));
        row.insert(QStringLiteral("Photo"), photo);
        rows.append(row);
    }
    if (Failure f = reports::replaceCrptFields(db, reports::kReportStudentOutPass, printer.userCode, rows))
        return fetchFailed(f, false);
    Fetched<reports::ReportTable> bound = reports::readCrptFields(db, reports::kReportStudentOutPass, printer.userCode);
    if (!bound.ok()) return fetchFailed(bound.failure, false);
    report->setData(std::move(bound.value()));

    if (Failure f = fillStudent(db, partyCode, printer.year, report)) return fetchFailed(f, true);
    return true;
}

}  // namespace students
