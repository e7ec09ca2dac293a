// A look-up whose table cannot be read hands back the failure with the database's words,
// never an empty answer the window would take for "nothing there".
#include "accounts/catalogue.h"
#include "accounts/incomeexpensestore.h"
#include "accounts/memberfeestore.h"
#include "accounts/voucherparty.h"
#include "accounts/voucherstore.h"
#include "accountstest.h"

#include <functional>

using namespace accounts;

namespace {

// droppedTable serves twice: it is the table dropped before the call and the text the failure must
// contain, in the same letter case. A new case therefore spells it as the look-up's own query
// does.
struct LookupCase {
    const char* name;
    const char* droppedTable;
    // The look-ups return different result types. Each lambda keeps just the Failure, so one test
    // body can check them all.
    std::function<Failure(const QSqlDatabase&)> lookUp;
};

class AccountsLookupFailure : public AccountsTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(AccountsLookupFailure, ComesBackAsAFailureNamingTheTable)
{
    // An in-use expense voucher, so that its lines are read only after its header.
    insertRow("ExpenseMain", {{"Code", 1}, {"Name", 1}, {"PartyName", "Ravi"}, {"IsInUse", 1}, {"ExhibitionCode", kPeriod}});
    addParty(7, "Ravi");
    // The rows go in before the drop, because the voucher header or the party may belong to the
    // very table that is dropped.
    sql(QStringLiteral("DROP TABLE %1").arg(QLatin1String(GetParam().droppedTable)));
    const Failure f = GetParam().lookUp(db);
    EXPECT_TRUE(f.failed());
    EXPECT_TRUE(f.description.contains(QLatin1String(GetParam().droppedTable))) << f.description.toStdString();
}

// ExpenseMain and ExpenseSub pair with the same loadIncomeExpense call for voucher "1": without
// the first table the header cannot be read, without the second the header is found and its lines
// fail. The case name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, AccountsLookupFailure,
    ::testing::Values(
        LookupCase{"Voucher", "Receipts",
                   [](const QSqlDatabase& db) { return loadVoucher(db, VoucherTable::Receipts, "1").failure; }},
        LookupCase{"ReceiptsOfASale", "Receipts", [](const QSqlDatabase& db) { return receiptsOfSale(db, "1").failure; }},
        LookupCase{"VoucherWalk", "Payments",
                   [](const QSqlDatabase& db) {
                       return walkVouchers(db, VoucherTable::Payments, kPeriod, Walk::Last, "").failure;
                   }},
        LookupCase{"IncomeExpenseHeader", "ExpenseMain",
                   [](const QSqlDatabase& db) { return loadIncomeExpense(db, IncomeExpenseKind::Expense, "1").failure; }},
        LookupCase{"IncomeExpenseLines", "ExpenseSub",
                   [](const QSqlDatabase& db) { return loadIncomeExpense(db, IncomeExpenseKind::Expense, "1").failure; }},
        LookupCase{"IncomeExpenseSearch", "ExpenseSub",
                   [](const QSqlDatabase& db) { return searchIncomeExpense(db, "").failure; }},
        LookupCase{"MemberFee", "ReceiptsMembers", [](const QSqlDatabase& db) { return loadMemberFee(db, "1").failure; }},
        LookupCase{"PickedParty", "MParty", [](const QSqlDatabase& db) { return pickedParty(db, "7").failure; }},
        LookupCase{"AccountName", "MParty", [](const QSqlDatabase& db) { return accountName(db, "7").failure; }},
        LookupCase{"VoucherAccount", "MParty", [](const QSqlDatabase& db) { return voucherAccount(db, "7").failure; }},
        LookupCase{"CategoryWalk", "MCategory",
                   [](const QSqlDatabase& db) { return collectCategories(db, {"1"}).failure; }}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// The search keeps the rows it found before the failure, as the window shows them.
TEST_F(AccountsTest, ASearchThatFailsPartWayKeepsTheRowsFoundBeforeIt)
{
    // The income side is complete and stays readable. Just the expense lines go missing, so the
    // one row found must come from IncomeSub.
    insertRow("IncomeMain", {{"Code", 1}, {"Name", 1}, {"PartyName", "Asha"}, {"IsInUse", 1}, {"ExhibitionCode", kPeriod}});
    insertRow("IncomeSub", {{"Code", 1}, {"Name", 1}, {"SlNo", 1}, {"IncomeExpenseCode", 1}, {"Description", "rent"},
                            {"Amount", 5}, {"IsInUse", 1}});
    sql("DROP TABLE ExpenseSub");
    const Fetched<IncomeExpenseFound> found = searchIncomeExpense(db, "");
    // A Fetched can carry a failure and a value together, so a caller that drops the value when
    // ok() is false would lose the rows already found.
    EXPECT_FALSE(found.ok());
    // The size is asserted, not just expected, because first() on an empty list is undefined.
    ASSERT_EQ(found.value().lines.size(), 1);
    EXPECT_EQ(found.value().lines.first().description, "rent");
}

}  // namespace
