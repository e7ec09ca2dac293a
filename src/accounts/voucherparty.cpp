#include "accounts/voucherparty.h"

#include "core/text.h"
#include "masters/partystore.h"

namespace accounts {

namespace {

// A party master row by code: nothing for an unknown code, or the failure reading it.
Fetched<std::optional<masters::PartyRecord>> partyRow(const QSqlDatabase& db, const QString& code)
{
    return masters::readParty(db, masters::PartyTable::Party, code);
}

}  // namespace

Fetched<ShownParty> storedParty(const QSqlDatabase& db, const Voucher& doc, bool hostel)
{
    if (!doc.partyCode.isEmpty()) return hostel ? pickedStudent(db, doc.partyCode) : pickedParty(db, doc.partyCode);
    if (!doc.saleName.trimmed().isEmpty())
        return ShownParty{doc.salePartyName, doc.saleAddress1 + u'\n' + doc.saleAddress2 + u'\n' + doc.saleAddress3};
    // A receipt whose party was typed keeps the name alone.
    return ShownParty{doc.salePartyName, QString()};
}

Fetched<QString> accountName(const QSqlDatabase& db, const QString& accountCode)
{
    if (accountCode.trimmed().isEmpty()) return QString();
    const Fetched<ShownParty> account = pickedParty(db, accountCode);
    if (!account.ok()) return fetchFailed<QString>(account.failure);
    return account.value().name;
}

Fetched<ShownParty> voucherAccount(const QSqlDatabase& db, const QString& accountCode)
{
    if (accountCode.trimmed().isEmpty()) return ShownParty{};
    const auto party = partyRow(db, accountCode);
    if (!party.ok()) return fetchFailed<ShownParty>(party.failure);
    if (!party.value()) return ShownParty{};
    return ShownParty{party.value()->name, joinedAddress({party.value()->add1, party.value()->add2})};
}

}  // namespace accounts
