#pragma once
// What the income and expense tests share: heads, stored vouchers with their lines,
// and a voucher the window would save.
#include "accounts/incomeexpense.h"
#include "accountstest.h"

// A line of a head and an amount, as the grid gives it.
inline accounts::IncomeExpenseLine ieLine(qint64 head, double amount, const QString& description = {})
{
    return {head, {}, description, amount};
}

class IncomeExpenseTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        insertRow("MIncomeExpense", {{"Code", 1}, {"Name", "Rent"}});
        insertRow("MIncomeExpense", {{"Code", 2}, {"Name", "Wages"}});
        insertRow("MIncomeExpense", {{"Code", 3}, {"Name", "Electricity"}});
    }

    static QString header(bool income) { return income ? "IncomeMain" : "ExpenseMain"; }
    static QString lineTable(bool income) { return income ? "IncomeSub" : "ExpenseSub"; }

    // A stored version of a voucher in the working period, in use unless said.
    void addHeader(bool income, int code, int name, QVariantMap more = {})
    {
        more.insert({{"Code", code}, {"Name", name}});
        if (!more.contains("IsInUse")) more["IsInUse"] = 1;
        if (!more.contains("ExhibitionCode")) more["ExhibitionCode"] = kPeriod;
        if (!more.contains("Date")) more["Date"] = QStringLiteral("2024-04-01");
        if (!more.contains("PartyName")) more["PartyName"] = QStringLiteral("Cash");
        insertRow(header(income), more);
    }
    void addLine(bool income, int code, int slNo, int head, const QString& description, double amount, int inUse = 1)
    {
        insertRow(lineTable(income), {{"Code", code}, {"Name", 0}, {"SlNo", slNo}, {"IncomeExpenseCode", head},
                                      {"Description", description}, {"Amount", amount}, {"IsInUse", inUse}});
    }

    // An expense voucher as the window hands it over: Cash, rent 100 and wages 50.
    static accounts::IncomeExpenseVoucher filledVoucher()
    {
        accounts::IncomeExpenseVoucher v = accounts::newIncomeExpense(kToday, QString());
        v.lines = {ieLine(1, 100, "April rent"), ieLine(2, 50, "Helper")};
        return v;
    }
};
