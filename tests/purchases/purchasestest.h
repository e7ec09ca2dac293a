#pragma once
// A data file with items and stored purchase bills for the purchase tests.
#include "support/fixture.h"

#include <QString>
#include <QVariantMap>

inline const QString kPeriod = QStringLiteral("3");
inline const QString kOtherPeriod = QStringLiteral("2");

class PurchaseTest : public DbTest {
protected:
    // An item with Code `code` and own code "IC<code>"; `fields` overrides columns.
    void makeItem(qint64 code, const QVariantMap& fields = {});
    // A stored header (in use, of kPeriod) with Code `code` and number `name`.
    void addBill(qint64 code, qint64 name, const QVariantMap& fields = {});
    // A stored line of bill `code`.
    void addBillLine(qint64 code, qint64 item, const QVariantMap& fields = {});
};
