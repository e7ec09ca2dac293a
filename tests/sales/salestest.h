#pragma once
// A data file with items for the sale bill tests.
#include "support/fixture.h"

#include <QString>
#include <QVariantMap>

class SaleTest : public DbTest {
protected:
    // An item with Code `code`, name "ITEM <code>" and own code "IC<code>"; `fields`
    // overrides columns.
    void makeItem(qint64 code, const QVariantMap& fields = {})
    {
        QVariantMap row{{"Code", code}, {"Name", QStringLiteral("ITEM %1").arg(code)},
                        {"ItemCode", QStringLiteral("IC%1").arg(code)}};
        row.insert(fields);
        insertRow(QStringLiteral("MItemMaster"), row);
    }
};
