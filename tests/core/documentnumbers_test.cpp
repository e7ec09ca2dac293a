// The database keeps one in-use version per document number, and a file that broke that
// rule before the guard existed still opens and names its numbers.
#include "core/db.h"
#include "core/documentnumbers.h"
#include "support/fixture.h"
#include "support/params.h"

namespace {

struct GuardCase {
    const char* name;
    const char* table;
    bool restartsPerPeriod;  // numbers start again in each working period
};

class InUseNumberGuardTest : public DbTest, public ::testing::WithParamInterface<GuardCase> {
protected:
    db::Result insert(qint64 code, qint64 number, int period, bool inUse)
    {
        return db::exec(db,
                        QStringLiteral("INSERT INTO %1 (Code, Name, ExhibitionCode, IsInUse) VALUES (?, ?, ?, ?)")
                            .arg(QString::fromLatin1(GetParam().table)),
                        {code, number, period, inUse ? 1 : 0});
    }
};

TEST_P(InUseNumberGuardTest, SecondInUseVersionOfANumberIsRefusedByTheDatabase)
{
    ASSERT_TRUE(insert(1, 5, 1, true));
    EXPECT_TRUE(insert(2, 5, 1, false)) << "a retired version keeps its number";
    EXPECT_TRUE(insert(3, 6, 1, true));

    const db::Result second = insert(4, 5, 1, true);
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(db::errorNumber(second.error), db::kErrCommand);

    // The same number in another working period is a document of its own only where
    // numbers start again each period.
    EXPECT_EQ(insert(5, 5, 2, true).ok, GetParam().restartsPerPeriod);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, InUseNumberGuardTest,
    ::testing::Values(GuardCase{"SaleReturn", "SaleReturnMain", true},
                      GuardCase{"PurchaseReturn", "PurchaseReturnMain", true},
                      GuardCase{"Receipt", "Receipts", true}, GuardCase{"Payment", "Payments", true},
                      GuardCase{"IncomeVoucher", "IncomeMain", true}, GuardCase{"ExpenseVoucher", "ExpenseMain", true},
                      GuardCase{"MemberFeeReceipt", "ReceiptsMembers", false},
                      GuardCase{"LoanAmountGiven", "LoanAmountGiven", false},
                      GuardCase{"LoanShareCapital", "LoanShareCapital", false},
                      GuardCase{"LoanInsurance", "LoanInsurance", false},
                      GuardCase{"LoanInterestRate", "LoanInterestRate", false},
                      GuardCase{"LoanMemberFee", "LoanMemberFee", false},
                      GuardCase{"LoanRepayment", "LoanRepayment", false}, GuardCase{"LoanNotice", "LoanNotice", false},
                      GuardCase{"LoanOrder", "LoanOrder", false}, GuardCase{"LoanWarrant", "LoanWarrant", false}),
    caseName<GuardCase>);

using OlderFileTest = DbTest;

bool hasIndex(const QSqlDatabase& db, const QString& name)
{
    return db::scalar(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {name}).toInt() == 1;
}

TEST_F(OlderFileTest, DuplicateInUseNumbersAreNamedAndLeftAsTheyAre)
{
    // An older file: no guards on sale returns and loan warrants, and numbers held twice.
    sql("DROP INDEX ux_SaleReturnMain_Period_Name_InUse");
    sql("DROP INDEX ux_LoanWarrant_NameInUse");
    sql("INSERT INTO SaleReturnMain (Code, Name, ExhibitionCode, IsInUse) VALUES "
        "(1, 5, 2, 1), (2, 5, 2, 1), (3, 5, 2, 0), (4, 5, 3, 1), (5, 7, 2, 1), (6, 7, 2, 1), (7, 7, 2, 1)");
    sql("INSERT INTO LoanWarrant (Code, Name, ExhibitionCode, IsInUse) VALUES (1, 9, 1, 1), (2, 9, 2, 1)");

    const Failure schema = db::ensureSchema(db);
    ASSERT_FALSE(schema.failed()) << schema.description.toStdString();

    EXPECT_FALSE(hasIndex(db, "ux_SaleReturnMain_Period_Name_InUse"));
    EXPECT_FALSE(hasIndex(db, "ux_LoanWarrant_NameInUse"));
    EXPECT_TRUE(hasIndex(db, "ux_PurchaseReturnMain_Period_Name_InUse"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM SaleReturnMain WHERE IsInUse <> 0").toInt(), 6) << "no row is changed";

    const Fetched<QVector<db::DuplicateNumber>> found = db::duplicateNumbers(db);
    ASSERT_TRUE(found.ok());
    ASSERT_EQ(found.value().size(), 3);
    EXPECT_EQ(found.value()[0].table, "SaleReturnMain");
    EXPECT_EQ(found.value()[0].period, "2");
    EXPECT_EQ(found.value()[0].number, "5");
    EXPECT_EQ(found.value()[0].versions, 2);
    EXPECT_EQ(found.value()[1].number, "7");
    EXPECT_EQ(found.value()[1].versions, 3);
    EXPECT_EQ(found.value()[2].table, "LoanWarrant");
    EXPECT_EQ(found.value()[2].period, "");
    EXPECT_EQ(db::duplicateNumbersText(found.value()),
              "These numbers are in use in more than one version; correct them so that each number is kept once:"
              "\rSaleReturnMain No. 5 (working period 2): 2 versions"
              "\rSaleReturnMain No. 7 (working period 2): 3 versions"
              "\rLoanWarrant No. 9: 2 versions");

    // Once corrected, the next opening guards the table.
    sql("UPDATE SaleReturnMain SET IsInUse = 0 WHERE Code IN (2, 6, 7)");
    const Failure again = db::ensureSchema(db);
    ASSERT_FALSE(again.failed()) << again.description.toStdString();
    EXPECT_TRUE(hasIndex(db, "ux_SaleReturnMain_Period_Name_InUse"));
    EXPECT_EQ(okValue(db::duplicateNumbers(db)).size(), 1);
}

TEST_F(OlderFileTest, AGuardedFileHasNoDuplicatesToName)
{
    const Fetched<QVector<db::DuplicateNumber>> found = db::duplicateNumbers(db);
    ASSERT_TRUE(found.ok());
    EXPECT_TRUE(found.value().isEmpty());
}

}  // namespace
