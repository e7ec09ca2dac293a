#pragma once
// Table Address: the address book from which address labels are printed. One list for
// the whole data file, with no company or working-period column.
#include "core/failure.h"
#include "core/saveresult.h"
#include "masters/masterrows.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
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
Fetched<qint64> nextAddressCode(const QSqlDatabase& db);

// The address with that Code; none for no such row (a failed read carries the database's words).
Fetched<std::optional<AddressRecord>> readAddress(const QSqlDatabase& db, const QString& code);

// Every check made, in order: blank code (an address being changed), empty name, a name
// another address holds, empty first address line. Empty means no characters at all.
// A failed look-up comes back with the reasons found.
Fetched<Reasons> validateAddress(const QSqlDatabase& db, const AddressRecord& record, bool adding);

// Checks and writes one address; a new one takes its Code inside the transaction.
SaveResult saveAddress(const QSqlDatabase& db, const AddressRecord& record, bool adding);

DeleteResult deleteAddress(const QSqlDatabase& db, const QString& code);

// Address labels: every address, or those of the ticked categories, areas (Add3), cities
// or states. Areas, cities and states are grouping tables rebuilt from the addresses.
enum class AddressLabelKind { All, Category, Area, City, State };

// The table whose ticks choose the labels: "" for All, "AddressCategory" for Category,
// else the grouping table ("MAddressBookArea", "MAddressBookCity", "MAddressBookState").
QString addressGroupTable(AddressLabelKind kind);

// Replaces the kind's grouping table by the distinct values of its Address column, coded
// 1, 2, 3 ... in the order read, every tick cleared; a Null value gets no row. One
// transaction. All and Category have nothing to rebuild. Returns the rows written.
struct AddressGroupRebuild {
    qint64 rows = 0;
    Failure failure;
};
AddressGroupRebuild rebuildAddressGroup(const QSqlDatabase& db, AddressLabelKind kind);

// The label rows of a kind: every Address column, then (for a grouped kind) the group's
// name as AreaName, CatName, CityName or StateName; by group name, then by Name.
struct AddressLabelRows {
    QStringList columns;
    QVector<QVariantList> rows;
    Failure failure;
};
AddressLabelRows readAddressLabels(const QSqlDatabase& db, AddressLabelKind kind);

// Ticks the addresses whose `column` (an Address column) holds one of `names`, clearing
// every other tick; one transaction.
Failure setAddressTags(const QSqlDatabase& db, const QString& column, const QStringList& names);

}  // namespace masters
