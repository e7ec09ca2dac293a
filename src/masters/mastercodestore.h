#pragma once
// Brands and categories named by an import: found by name, or added with the next code.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace items {

enum class MasterTable { Brand, Category };

// Who an added master row belongs to.
struct MasterOwner {
    QString sessionCode;
    QString companyCode;
    QString userCode;
};

// The Code of the row of MBrand or MCategory whose Name equals the name (letter case
// ignored, the name as given, blanks and all), adding a row (largest Code + 1, Tag
// false, the owner's codes) when there is none. -1 with *error set on a failure.
qint64 getOrAddMasterCode(const QSqlDatabase& db, const QString& name, MasterTable table, const MasterOwner& owner,
                          QSqlError* error);

}  // namespace items
