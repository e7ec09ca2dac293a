#pragma once
// What the party ledger tests share: parties and groups, and stored documents of the six
// kinds a party's account is made of, with noise that a wrong filter would count.
#include "accounts/accountstest.h"

#include <QDate>

inline const QDate kLedgerFrom(2024, 4, 1);
inline const QDate kLedgerTo(2025, 3, 31);

class PartyLedgerTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        g_dtDateFrom = kLedgerFrom;
        g_dtDateTo = kLedgerTo;
        g_blnUseAsPetrolPump = false;
        g_blnUseGST = false;
    }
    void TearDown() override
    {
        g_blnUseAsPetrolPump = false;
        g_blnUseGST = false;
        AccountsTest::TearDown();
    }

    void addGroup(int code, const QString& name)
    {
        insertRow(QStringLiteral("MPartyGroup"), {{"Code", code}, {"Name", name}});
    }

    // A sale bill: credit unless `more` says IsCash; TotalAmount = NetAmount = amount
    // unless `more` gives them.
    void addSale(int code, const QString& party, const QDate& date, double amount, QVariantMap more = {})
    {
        addDoc(QStringLiteral("SalesMain"), code, party, date, more, {{"TotalAmount", amount}, {"NetAmount", amount}});
    }
    void addPurchase(int code, const QString& party, const QDate& date, double amount, QVariantMap more = {})
    {
        addDoc(QStringLiteral("PurchaseMain"), code, party, date, more, {{"TotalAmount", amount}, {"NetAmount", amount}});
    }
    // Receipts or Payments.
    void addMoney(const QString& table, int code, const QString& party, const QDate& date, double amount,
                  QVariantMap more = {})
    {
        more.insert("Partycode", party);
        addDoc(table, code, QString(), date, more, {{"Amount", amount}});
    }
    // IncomeMain or ExpenseMain, booked to the party's account.
    void addBooked(const QString& table, int code, const QString& party, const QDate& date, double amount,
                    QVariantMap more = {})
    {
        more.insert("AccountCode", party);
        addDoc(table, code, QString(), date, more, {{"TotalAmount", amount}});
    }

private:
    void addDoc(const QString& table, int code, const QString& party, const QDate& date, QVariantMap more,
                const QVariantMap& amounts)
    {
        for (auto it = amounts.begin(); it != amounts.end(); ++it)
            if (!more.contains(it.key())) more.insert(it.key(), it.value());
        more.insert("Code", code);
        if (!more.contains("Name")) more.insert("Name", code);
        if (!party.isNull()) more.insert("PartyCode", party);
        if (!more.contains("IsInUse")) more.insert("IsInUse", 1);
        if (!more.contains("ExhibitionCode")) more.insert("ExhibitionCode", kPeriod);
        more.insert("Date", date.toString(Qt::ISODate));
        AccountsTest::insertRow(table, more);
    }
};
