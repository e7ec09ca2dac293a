#include "students/outpassprint.h"

#include "admin/studentstore.h"
#include "core/db.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "masters/partystore.h"
#include "reports/crptfieldsstore.h"
#include "students/outpassstore.h"

#include <QFile>
#include <QImage>
#include <QSqlQuery>

namespace students {

namespace {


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

// The texts of the one who goes out, in both copies; the address in two lines and the state.
struct PassHolder {
    QString name, father, className;
    QString address1, address2, state;
    QString phone;
};

void setHolder(reports::Report* r, const PassHolder& h)
{
    setBoth(r, QStringLiteral("StudentNameText"), h.name);
    setBoth(r, QStringLiteral("FatherNameText"), h.father);
    setBoth(r, QStringLiteral("ClassText"), h.className);
    setBoth(r, QStringLiteral("StudentAddressText1"), h.address1);
    setBoth(r, QStringLiteral("StudentAddressText2"), h.address2);
    setBoth(r, QStringLiteral("StateText"), h.state);
    setBoth(r, QStringLiteral("StudentPhoneText"), h.phone);
}

// Outside hostel mode: the party picked in the student's place. An unknown party leaves
// the layout's own texts, as an unknown student does.
Failure fillParty(const QSqlDatabase& db, const QString& partyCode, reports::Report* r)
{
    const Fetched<std::optional<masters::PartyRecord>> read =
        masters::readParty(db, masters::PartyTable::Party, partyCode);
    if (!read.ok()) return read.failure;
    if (!read.value()) return {};
    const masters::PartyRecord& p = *read.value();
    setHolder(r, {p.name, QString(), QString(), joinedAddress({p.add1, p.add2}), joinedAddress({p.add3, p.city}),
                  p.state, p.phone});
    return {};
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
    setHolder(r, {readText(q.value(0)), readText(q.value(1)), className.value(), joinedAddress({readText(q.value(2)), readText(q.value(3))}),
                  joinedAddress({readText(q.value(4)), readText(q.value(5))}), readText(q.value(6)), readText(q.value(7))});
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
    const QString number = readText(q.value(0));
    setBoth(report, QStringLiteral("PassNoText"), number);
    setBoth(report, QStringLiteral("DateText"), dateText(QDate::fromString(readText(q.value(1)).left(10), Qt::ISODate)));
    setBoth(report, QStringLiteral("RemarkText"), readText(q.value(2)));
    setBoth(report, QStringLiteral("GuardianText"), readText(q.value(3)));
    setBoth(report, QStringLiteral("RelationText"), readText(q.value(4)));
    setBoth(report, QStringLiteral("TimeText"), readText(q.value(5)));
    setBoth(report, QStringLiteral("ContactText"), readText(q.value(6)));
    setBoth(report, QStringLiteral("BusNoText"), readText(q.value(7)));
    const QString partyCode = readText(q.value(8));
    const QString period = readText(q.value(9));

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

    const Failure holder =
        printer.hostel ? fillStudent(db, partyCode, printer.year, report) : fillParty(db, partyCode, report);
    if (holder) return fetchFailed(holder, true);
    return true;
}

}  // namespace students
