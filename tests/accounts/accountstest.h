#pragma once
// What the receipt and payment tests share: a data file with parties, cash and bank
// accounts, the working period, and stored receipt and payment rows.
#include "accounts/voucher.h"
#include "core/globals.h"
#include "support/fixture.h"

#include <QVariantMap>

inline const QString kPeriod = QStringLiteral("3");
inline const QDate kToday(2024, 4, 1);  // the manual clock's day

class AccountsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = kPeriod;
        g_strUserCode = QStringLiteral("5");
        g_blnUseAsHostelSoftware = false;
        g_blnReceiptWithoutPartyCode = false;
        g_strReceiptType.clear();
    }

    void insertRow(const QString& table, const QVariantMap& values)
    {
        QStringList names, marks;
        QVariantList binds;
        for (auto it = values.begin(); it != values.end(); ++it) {
            names << db::quoteName(it.key());
            marks << QStringLiteral("?");
            binds << it.value();
        }
        sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(db::quoteName(table), names.join(", "), marks.join(", ")),
            binds);
    }

    // A party (account type 3) or a cash (1) or bank (2) account.
    void addParty(int code, const QString& name, int accountType = 3, QVariantMap more = {})
    {
        more.insert({{"Code", code}, {"Name", name}, {"AccountTypeCode", accountType}});
        insertRow(QStringLiteral("MParty"), more);
    }

    // A stored version of a receipt (or payment) as another window left it.
    void addVoucher(int code, int name, QVariantMap more = {}, const QString& table = QStringLiteral("Receipts"))
    {
        more.insert({{"Code", code}, {"Name", name}});
        if (!more.contains("IsInUse")) more["IsInUse"] = 1;
        if (!more.contains("ExhibitionCode")) more["ExhibitionCode"] = kPeriod;
        if (!more.contains("Amount")) more["Amount"] = 100;
        if (!more.contains("Date")) more["Date"] = QStringLiteral("2024-04-01");
        insertRow(table, more);
    }

    // A receipt the window would save: party 7, cash account 1, 250.
    static accounts::Voucher filledVoucher()
    {
        accounts::Voucher v = accounts::newVoucher(kToday);
        v.partyCode = QStringLiteral("7");
        v.partyName = QStringLiteral("Ravi Stores");
        v.accountCode = QStringLiteral("1");
        v.amount = 250;
        v.remark = QStringLiteral("April rent");
        return v;
    }

    static accounts::VoucherContext receiptContext(accounts::VoucherTable table = accounts::VoucherTable::Receipts)
    {
        accounts::VoucherContext ctx;
        ctx.table = table;
        ctx.exhibitionCode = kPeriod;
        ctx.userCode = QStringLiteral("5");
        return ctx;
    }

    int rows(const QString& table, const QString& where = QStringLiteral("1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
};
