#include "accounts/voucherparty.h"

#include "admin/studentstore.h"
#include "masters/partystore.h"

namespace accounts {

namespace {

void setError(QString* error, const QSqlError& e)
{
    if (error && e.isValid()) *error = e.text();
}

}  // namespace

ShownParty pickedParty(const QSqlDatabase& db, const QString& partyCode, QString* error)
{
    const auto read = masters::readParty(db, masters::PartyTable::Party, partyCode);
    if (!read.ok() && error) *error = read.failure.description;
    const auto& party = read.value;
    if (!party) return {};
    return {party->name, party->add1 + party->add2 + party->add3 + party->city + party->state};
}

ShownParty pickedStudent(const QSqlDatabase& db, const QString& studentCode, QString* error)
{
    const Fetched<std::optional<Student>> read = readStudent(db, studentCode);
    if (!read.ok() && error) *error = read.failure.description;
    const std::optional<Student>& s = read.value;
    if (!s) return {};
    return {s->name + QStringLiteral(" - ") + s->admNo,
            QStringList{s->fName, s->add1, s->add2, s->add3, s->phone}.join(u' ')};
}

ShownParty storedParty(const QSqlDatabase& db, const Voucher& doc, bool hostel, QString* error)
{
    if (!doc.partyCode.isEmpty()) return hostel ? pickedStudent(db, doc.partyCode, error) : pickedParty(db, doc.partyCode, error);
    if (!doc.saleName.trimmed().isEmpty())
        return {doc.salePartyName,
                doc.saleAddress1 + u'\n' + doc.saleAddress2 + u'\n' + doc.saleAddress3};
    // A receipt whose party was typed keeps the name alone.
    return {doc.salePartyName, QString()};
}

QString accountName(const QSqlDatabase& db, const QString& accountCode, QString* error)
{
    if (accountCode.trimmed().isEmpty()) return QString();
    return pickedParty(db, accountCode, error).name;
}

ShownParty voucherAccount(const QSqlDatabase& db, const QString& accountCode, QString* error)
{
    if (accountCode.trimmed().isEmpty()) return {};
    const auto read = masters::readParty(db, masters::PartyTable::Party, accountCode);
    if (!read.ok() && error) *error = read.failure.description;
    const auto& party = read.value;
    if (!party) return {};
    return {party->name, party->add1 + u' ' + party->add2};
}

}  // namespace accounts
