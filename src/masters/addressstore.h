#pragma once
// Table Address: the address book from which address labels are printed. One list for
// the whole data file, with no company or working-period column.
#include "admin/saveresult.h"
#include "masters/masterrows.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <optional>

namespace masters {

struct AddressRecord {
    QString code;  // empty until a new address is saved
    QString name;
    QString salutation;
    QString category;  // the AddressCategory Name, as picked
    QString add1, add2, add3;
    QString city, state, pin;
    QString phone, mobile, fax, email;
    // Not shown by the address book: kept as stored, empty for a new address.
    QString digree, hospClinic, regNo;
};

enum AddressField { AddressCodeField, AddressNameField, AddressAdd1Field };

// The largest numeric Code plus 1.
qint64 nextAddressCode(const QSqlDatabase& db);

std::optional<AddressRecord> readAddress(const QSqlDatabase& db, const QString& code, QSqlError* error = nullptr);

// Every check made, in order: blank code (an address being changed), empty name, a name
// another address holds, empty first address line. Empty means no characters at all.
Reasons validateAddress(const QSqlDatabase& db, const AddressRecord& record, bool adding, QSqlError* error = nullptr);

// Checks and writes one address; a new one takes its Code inside the transaction.
SaveResult saveAddress(const QSqlDatabase& db, const AddressRecord& record, bool adding);

DeleteResult deleteAddress(const QSqlDatabase& db, const QString& code);

}  // namespace masters
