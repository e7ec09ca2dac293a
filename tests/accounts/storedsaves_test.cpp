// What whole voucher saves leave in the data file, every table they touch, cell by cell:
// a receipt and a payment (their user stored as the login gave it), a member fee and an
// expense voucher with lines, each added and then modified.
#include "accounts/incomeexpensestore.h"
#include "accounts/memberfeestore.h"
#include "accounts/voucherstore.h"
#include "accountstest.h"
#include "incomeexpensetest.h"
#include "support/storedrows.h"

using namespace accounts;
using storedrows::changedRows;
using storedrows::storedTables;

namespace {

using StoredVouchers = AccountsTest;

TEST_F(StoredVouchers, AReceiptAndAPaymentAddedThenModifiedStoreEveryRowAsBefore)
{
    // A snapshot taken before any save, so that the comparison at the end lists only the rows the
    // saves added or changed.
    const auto before = storedTables(db);
    for (VoucherTable table : {VoucherTable::Receipts, VoucherTable::Payments}) {
        VoucherContext ctx = receiptContext(table);
        // The blanks around the 5 are deliberate: the expected rows hold them unchanged.
        ctx.userCode = " 5 ";
        Voucher v = filledVoucher();
        v.chequeNo = "CH-12";
        v.chequeDate = QDate(2024, 3, 30);
        const SaveResult added = saveVoucher(db, v, ctx);
        ASSERT_TRUE(added.ok) << added.failure.description.toStdString();
        // The loaded voucher carries the code of its row, which makes the next save a
        // modification. Row 1 stays with its old amount and is marked out of use, and row 2 takes
        // the new values under the same number.
        std::optional<Voucher> shown = okValue(loadVoucher(db, table, added.code));
        ASSERT_TRUE(shown);
        shown->amount = 312.5;
        shown->remark = "May rent";
        ASSERT_TRUE(saveVoucher(db, *shown, ctx).ok);
    }
    EXPECT_EQ(changedRows(db, before).join(u'\n').toStdString(), R"(Payments|1|1|'7'|250.0|'2024-04-01'|'April rent'|0|3|' 5 '|'CH-12'|1|'2024-03-30'|NULL|NULL|NULL|NULL|NULL|NULL|NULL
Payments|2|1|'7'|312.5|'2024-04-01'|'May rent'|1|3|' 5 '|'CH-12'|1|'2024-03-30'|NULL|NULL|NULL|NULL|NULL|NULL|NULL
Receipts|1|1|'7'|250.0|'2024-04-01'|'April rent'|0|3|' 5 '|'CH-12'|1|'2024-03-30'|NULL|NULL|NULL|NULL|NULL|NULL|NULL
Receipts|2|1|'7'|312.5|'2024-04-01'|'May rent'|1|3|' 5 '|'CH-12'|1|'2024-03-30'|NULL|NULL|NULL|NULL|NULL|NULL|NULL)");
}

TEST_F(StoredVouchers, AMemberFeeAddedThenModifiedStoresEveryRowAsBefore)
{
    const auto before = storedTables(db);
    const SaveResult added = saveMemberFee(db, {QString(), QString(), kToday, "April fees"}, kPeriod, " 5 ");
    ASSERT_TRUE(added.ok) << added.failure.description.toStdString();
    std::optional<MemberFeeVoucher> shown = okValue(loadMemberFee(db, added.code));
    ASSERT_TRUE(shown);
    shown->remark = "May fees";
    // The user is passed without blanks this time, so the two rows show that the text is stored as
    // given on both saves.
    ASSERT_TRUE(saveMemberFee(db, *shown, kPeriod, "5").ok);
    EXPECT_EQ(changedRows(db, before).join(u'\n').toStdString(), R"(ReceiptsMembers|1|1|'2024-04-01'|'April fees'|0|3|' 5 '
ReceiptsMembers|2|1|'2024-04-01'|'May fees'|1|3|'5')");
}

using StoredIncomeExpense = IncomeExpenseTest;

TEST_F(StoredIncomeExpense, AnExpenseWithLinesAddedThenModifiedStoresEveryRowAsBefore)
{
    const auto before = storedTables(db);
    IncomeExpenseVoucher v = filledVoucher();
    v.partyName = "Ravi Stores";
    v.chequeNo = "CH-9";
    v.chequeDate = QDate(2024, 3, 30);
    v.lines = {ieLine(1, 100), ieLine(0, 0, "no head"), ieLine(2, 50.5)};
    const SaveResult added = saveIncomeExpense(db, v, {IncomeExpenseKind::Expense, kPeriod, " 5 "});
    ASSERT_TRUE(added.ok) << added.failure.description.toStdString();
    std::optional<IncomeExpenseVoucher> shown = okValue(loadIncomeExpense(db, IncomeExpenseKind::Expense, added.code));
    ASSERT_TRUE(shown);
    // Only two lines were loaded, so the second save numbers them 1 and 2, and the total falls to
    // 70 + 50.5 = 120.5.
    shown->lines[0].amount = 70;
    // An empty user is stored as '9999'. The first save's " 5 " is stored as '5', without the
    // blanks that the receipt and member fee saves keep.
    ASSERT_TRUE(saveIncomeExpense(db, *shown, {IncomeExpenseKind::Expense, kPeriod, ""}).ok);
    EXPECT_EQ(changedRows(db, before).join(u'\n').toStdString(), R"(ExpenseMain|1|1|NULL|'Ravi Stores'|NULL|NULL|NULL|150.5|'2024-04-01'|NULL|'CH-9'|'2024-03-30'|NULL|NULL|'5'|0|3
ExpenseMain|2|1|NULL|'Ravi Stores'|NULL|NULL|NULL|120.5|'2024-04-01'|NULL|'CH-9'|'2024-03-30'|NULL|NULL|'9999'|1|3
ExpenseSub|1|1|1|1|NULL|100.0|0
ExpenseSub|1|1|3|2|NULL|50.5|0
ExpenseSub|2|1|1|1|NULL|70.0|1
ExpenseSub|2|1|2|2|NULL|50.5|1)");
}

}  // namespace
