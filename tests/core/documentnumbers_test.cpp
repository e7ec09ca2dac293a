// The database keeps one in-use version per document number, and a file that broke that
// rule before the guard existed still opens and names its numbers.
#include "core/db.h"
#include "core/documentnumbers.h"
#include "core/documentstore.h"
#include "support/fixture.h"
#include "support/params.h"

namespace {

struct GuardCase {
    const char* name;
    const char* table;
    bool restartsPerPeriod;  // numbers start again in each working period
    const char* caption;     // the number's caption in the document's window
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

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

// A document's header written over a number another in-use version holds is refused in
// the window's own terms, and a save hands that back as its reason, not as a failure.
TEST_P(InUseNumberGuardTest, ATakenNumberIsRefusedInTheDocumentsOwnTerms)
{
    ASSERT_TRUE(insert(1, 5, 1, true));
    const QString table = QString::fromLatin1(GetParam().table);
    const db::Result written = writeRow(db, table, {"Code", "Name", "ExhibitionCode", "IsInUse"}, {2, 5, 1, 1});
    ASSERT_FALSE(written.ok);
    const QString words = QString::fromLatin1(GetParam().caption) + QStringLiteral(" 5 already exists");
    EXPECT_EQ(written.error.text(), words);
    const SaveResult refused = saveFailure(written.error.text());
    EXPECT_FALSE(refused.failure.failed());
    EXPECT_EQ(cannotSaveText(refused.reasons), QStringLiteral("Cannot save - \r") + words + u'\r');
    EXPECT_EQ(cannotSaveText(saveFailure(sqlFailure(written.error, QStringLiteral("cmdSave_Click"))).reasons),
              cannotSaveText(refused.reasons));

    // Any other refusal keeps its own words: here the Code another row holds.
    const db::Result sameCode = writeRow(db, table, {"Code", "Name", "ExhibitionCode", "IsInUse"}, {1, 6, 1, 1});
    ASSERT_FALSE(sameCode.ok);
    EXPECT_TRUE(saveFailure(sameCode.error.text()).failure.failed());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, InUseNumberGuardTest,
    ::testing::Values(GuardCase{"Sale", "SalesMain", false, "Inv. No."},
                      GuardCase{"Purchase", "PurchaseMain", true, "Inv. No."},
                      GuardCase{"SaleReturn", "SaleReturnMain", true, "Sale Ret. No."},
                      GuardCase{"PurchaseReturn", "PurchaseReturnMain", true, "Pur. Ret. No."},
                      GuardCase{"Receipt", "Receipts", true, "Sl No."}, GuardCase{"Payment", "Payments", true, "Sl No."},
                      GuardCase{"IncomeVoucher", "IncomeMain", true, "S. No."},
                      GuardCase{"ExpenseVoucher", "ExpenseMain", true, "S. No."},
                      GuardCase{"MemberFeeReceipt", "ReceiptsMembers", false, "Sl No."},
                      GuardCase{"LoanAmountGiven", "LoanAmountGiven", false, "Sl No."},
                      GuardCase{"LoanShareCapital", "LoanShareCapital", false, "Sl No."},
                      GuardCase{"LoanInsurance", "LoanInsurance", false, "Sl No."},
                      GuardCase{"LoanInterestRate", "LoanInterestRate", false, "Sl No."},
                      GuardCase{"LoanMemberFee", "LoanMemberFee", false, "Sl No."},
                      GuardCase{"LoanRepayment", "LoanRepayment", false, "Sl No."},
                      GuardCase{"LoanNotice", "LoanNotice", false, "Sl No."},
                      GuardCase{"LoanOrder", "LoanOrder", false, "Sl No."},
                      GuardCase{"LoanWarrant", "LoanWarrant", false, "Sl No."},
                      GuardCase{"Enquiry", "MEnquiry", false, "Sl No."},
                      GuardCase{"Agreement", "MAgreement", false, "Sl No."},
                      GuardCase{"WorkBarChart", "MWorkBarChart", false, "Sl No."},
                      GuardCase{"AgentBill", "AgentBillMain", false, "Inv. No."},
                      GuardCase{"ShowroomQuotation", "QMain", true, "Quotation. No."},
                      GuardCase{"OutPass", "StudentOutPass", true, "Sl No."}),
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
    ASSERT_EQ(found.value.size(), 3);
    EXPECT_EQ(found.value[0].table, "SaleReturnMain");
    EXPECT_EQ(found.value[0].period, "2");
    EXPECT_EQ(found.value[0].number, "5");
    EXPECT_EQ(found.value[0].versions, 2);
    EXPECT_EQ(found.value[1].number, "7");
    EXPECT_EQ(found.value[1].versions, 3);
    EXPECT_EQ(found.value[2].table, "LoanWarrant");
    EXPECT_EQ(found.value[2].period, "");
    EXPECT_EQ(db::duplicateNumbersText(found.value),
              "These numbers are in use in more than one version; correct them so that each number is kept once:"
              "\rSaleReturnMain No. 5 (working period 2): 2 versions"
              "\rSaleReturnMain No. 7 (working period 2): 3 versions"
              "\rLoanWarrant No. 9: 2 versions");

    // Once corrected, the next opening guards the table.
    sql("UPDATE SaleReturnMain SET IsInUse = 0 WHERE Code IN (2, 6, 7)");
    const Failure again = db::ensureSchema(db);
    ASSERT_FALSE(again.failed()) << again.description.toStdString();
    EXPECT_TRUE(hasIndex(db, "ux_SaleReturnMain_Period_Name_InUse"));
    EXPECT_EQ(db::duplicateNumbers(db).value.size(), 1);
}

TEST_F(OlderFileTest, AGuardedFileHasNoDuplicatesToName)
{
    const Fetched<QVector<db::DuplicateNumber>> found = db::duplicateNumbers(db);
    ASSERT_TRUE(found.ok());
    EXPECT_TRUE(found.value.isEmpty());
}

// The two newest guards come to an older file too: one that holds a number twice opens,
// names it, and is guarded once corrected.
TEST_F(OlderFileTest, AnOlderFileOfQuotationsAndOutPassesGetsItsGuardsOrNamesItsDuplicates)
{
    sql("DROP INDEX ux_QMain_Period_Name_InUse");
    sql("DROP INDEX ux_StudentOutPass_Period_Name_InUse");
    // Letter quotations are never in use, so their numbers meet no guard.
    sql("INSERT INTO QMain (Code, Name, ExhibitionCode, IsInUse) VALUES (1, 4, 1, 1), (2, 4, 2, 1), (3, 4, NULL, 0), "
        "(4, 4, NULL, 0)");
    sql("INSERT INTO StudentOutPass (Code, Name, ExhibitionCode, IsInUse) VALUES (1, 1, 3, 1), (2, 1, 3, 1)");

    const Failure schema = db::ensureSchema(db);
    ASSERT_FALSE(schema.failed()) << schema.description.toStdString();
    EXPECT_TRUE(hasIndex(db, "ux_QMain_Period_Name_InUse"));
    EXPECT_FALSE(hasIndex(db, "ux_StudentOutPass_Period_Name_InUse"));
    const Fetched<QVector<db::DuplicateNumber>> found = db::duplicateNumbers(db);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(db::duplicateNumbersText(found.value),
              "These numbers are in use in more than one version; correct them so that each number is kept once:"
              "\rStudentOutPass No. 1 (working period 3): 2 versions");

    sql("UPDATE StudentOutPass SET IsInUse = 0 WHERE Code = 1");
    ASSERT_FALSE(db::ensureSchema(db).failed());
    EXPECT_TRUE(hasIndex(db, "ux_StudentOutPass_Period_Name_InUse"));
    EXPECT_TRUE(db::duplicateNumbers(db).value.isEmpty());
}

}  // namespace
