/*
 * Runs saving, deleting, loading and listing of loan accounts against a database and checks both
 * the returned result and the rows left behind. The tests build an account with account(), store
 * it with add(), which gives back its code, then change it through the store functions or plain
 * SQL and read the tables again with value(). The last argument of saveLoanAccount chooses between
 * a new account (true) and a change to the account whose code is filled in (false). The delete
 * fixture fills two loans beforehand, so one can go while the other shows what has to stay.
 */
#include "loans/coborrowers.h"
#include "loans/loanaccountstore.h"
#include "loanstest.h"

using namespace loans;

namespace {

class LoanAccountStoreTest : public LoansTest {};

TEST_F(LoanAccountStoreTest, ABlankNumberBesideAnotherBlankNumberGivesBothReasons)
{
    // Plain SQL puts the first blank number in, because saveLoanAccount refuses one. Session 1 and
    // company 2 are those that account() fills in, so the new account meets this row in its own
    // company.
    sql("INSERT INTO MLoanAccount (Code, Name, SessionCode, CompanyCode) VALUES (1, '', '1', '2')");
    const SaveResult r = saveLoanAccount(db, account(QStringLiteral("")), {}, true);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rName cannot be blank\rThis Name already exists\r");
    // The size is asserted before the indexing below, which would run past the end of a shorter
    // list. Both checks report: finding the blank does not stop the search for a duplicate.
    ASSERT_EQ(r.reasons.size(), 2);
    EXPECT_EQ(r.reasons[0].field, NameField);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanAccount").toInt(), 1);
}

TEST_F(LoanAccountStoreTest, ALoanNumberIsUniqueWithinItsCompanyOnly)
{
    add(account("7"));
    const SaveResult same = saveLoanAccount(db, account("7"), {}, true);
    EXPECT_FALSE(same.ok);
    EXPECT_EQ(cannotSaveText(same.reasons), "Cannot save - \rThis Name already exists\r");

    // The second argument of account() is the company. Number 7 is taken in company 2 but free in
    // company 3, so the table ends with two rows of that number.
    const SaveResult other = saveLoanAccount(db, account("7", "3"), {}, true);
    EXPECT_TRUE(other.ok) << other.failure.description.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanAccount WHERE Name = '7'").toInt(), 2);
}

TEST_F(LoanAccountStoreTest, SavingAnAccountUnderItsOwnNumberIsNoDuplicate)
{
    LoanAccount a = account("7");
    // The code has to go back into the account before it is saved again. It tells the duplicate
    // check which row is the account itself, and tells the update which row to write.
    a.code = add(a);
    a.remark = "changed";
    const SaveResult r = saveLoanAccount(db, a, {}, false);
    EXPECT_TRUE(r.ok) << cannotSaveText(r.reasons).toStdString() << r.failure.description.toStdString();
    EXPECT_EQ(value("SELECT Remark FROM MLoanAccount").toString(), "changed");
}

TEST_F(LoanAccountStoreTest, NumberBoxesStoreTheNumberTheyStartWith)
{
    LoanAccount a = account("1");
    a.rateOfInterest = "12.5";
    // Reading stops at the first character that cannot continue the number: "1.2.3" gives 1.2,
    // while "abc" and an empty box give 0.
    a.amountSanctioned = "1.2.3";
    a.periodOfRepayment = "";
    a.amountOfInstalment = "abc";
    const QString code = add(a);
    QSqlQuery q = sql("SELECT RateOfInterest, AmountSanctioned, PeriodOfRepayment, AmountOfInstalment, "
                      "LoanSanctionedDate, DueDate FROM MLoanAccount WHERE Code = ?",
                      {code});
    // A query stands before its first row until next() is called, so the values can be read only
    // after this.
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 0);
    EXPECT_FALSE(q.value(2).isNull());
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 0);
    EXPECT_TRUE(q.value(4).isNull());  // no sanction date
    EXPECT_EQ(q.value(5).toString(), "2024-04-01");
}

TEST_F(LoanAccountStoreTest, CoBorrowersAreStoredNumberedWithTheirHindiTextsAndReplacedOnEverySave)
{
    LoanAccount a = account("1");
    const QVector<CoBorrower> people = {person("SITA", "सीता"), person("GITA", "गीता"), person("RADHA", "राधा")};
    CoBorrowerPairs pairs;
    // CoBorrowerPairs collects the people in the order they are added, and that order becomes SlNo
    // 1, 2, 3 in the table.
    for (const CoBorrower& p : people) pairs.add(p);
    a.code = add(a, pairs.pairs());
    EXPECT_EQ(value("SELECT group_concat(SlNo || ':' || Name || ':' || HindiName || ':' || HindiFHName, ',') "
                    "FROM MLoanAccountMultipleName WHERE LoanCode = ?",
                    {a.code})
                  .toString(),
              "1:SITA:सीता:सीता पिता,2:GITA:गीता:गीता पिता,3:RADHA:राधा:राधा पिता");
    EXPECT_EQ(value("SELECT HindiAdd1 FROM MLoanAccountMultipleName WHERE SlNo = '2'").toString(), "गांधी नगर");

    // The same three pairs are saved again under the same code. Rows added to the old ones would
    // make 6; the count of 3 shows that the old set is removed first.
    ASSERT_TRUE(saveLoanAccount(db, a, pairs.pairs(), false).ok);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanAccountMultipleName").toInt(), 3);

    const QVector<CoBorrower> read = okValue(loadCoBorrowers(db, a.code));
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[2].hindiName, "राधा");
    // The caste code reads back as the text "0", with an empty name beside it.
    EXPECT_EQ(read[2].casteCode, "0");
    EXPECT_EQ(read[2].casteName, "");
}

TEST_F(LoanAccountStoreTest, APairWithoutANameIsNotStored)
{
    // A name of two blanks counts as no name. The pair is passed over without a reason being
    // reported, and SITA beside it is still stored.
    CoBorrower blank = person("  ");
    const QString code = add(account("1"), {person("SITA"), blank});
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanAccountMultipleName WHERE LoanCode = ?", {code}).toInt(), 1);
}

TEST_F(LoanAccountStoreTest, ModifyKeepsCodeAndTheColumnsRepaymentsOwn)
{
    LoanAccount a = account("5");
    a.code = add(a);
    // These columns are written by SQL because the save under test must leave them alone. An
    // update that wrote the whole row from the LoanAccount would reset them.
    sql("UPDATE MLoanAccount SET IsLoanCleared = 1, LoanClearedDate = '2024-01-05', Tag = 1");
    // The changed number proves that the update reached the row; without it the untouched columns
    // below would also pass if nothing had been written.
    a.name = "6";
    const SaveResult r = saveLoanAccount(db, a, {}, false);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.code, a.code);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanAccount").toInt(), 1);
    QSqlQuery q = sql("SELECT Code, Name, IsLoanCleared, LoanClearedDate, Tag FROM MLoanAccount");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), a.code);
    EXPECT_EQ(q.value(1).toString(), "6");
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toString(), "2024-01-05");
    EXPECT_EQ(q.value(4).toInt(), 1);
}

TEST_F(LoanAccountStoreTest, ModifyingAnAccountDeletedMeanwhileFailsAndWritesNothing)
{
    LoanAccount a = account("5");
    a.code = add(a);
    sql("DELETE FROM MLoanAccount");
    // The account still carries its old code, but no row has it any more. The save has to report
    // that instead of passing an update of zero rows as done, and must not leave SITA behind under
    // a code without an account.
    const SaveResult r = saveLoanAccount(db, a, {person("SITA")}, false);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.failure.description.isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanAccountMultipleName").toInt(), 0);
}

TEST_F(LoanAccountStoreTest, TwoWindowsAddingAtOnceSaveTwoCodes)
{
    // Both windows were opened on the same table; neither holds a code until it saves.
    const LoanAccount first = account("1");
    const LoanAccount second = account("2");
    const SaveResult a = saveLoanAccount(db, first, {}, true);
    const SaveResult b = saveLoanAccount(db, second, {}, true);
    ASSERT_TRUE(a.ok && b.ok);
    // On an empty table the first code is 1. The second save finds that row and takes 2, which
    // works because the code is chosen during the save and not when the account is built.
    EXPECT_EQ(a.code, "1");
    EXPECT_EQ(b.code, "2");
    EXPECT_EQ(value("SELECT COUNT(DISTINCT Code) FROM MLoanAccount").toInt(), 2);
}

TEST_F(LoanAccountStoreTest, AFailingCoBorrowerWriteLeavesAccountAndCoBorrowersAsTheyWere)
{
    LoanAccount a = account("1");
    a.code = add(a, {person("SITA")});
    // RAISE(ABORT) undoes just the statement that hit it and leaves the transaction open. What the
    // save wrote before the refused insert therefore disappears only if the save rolls back
    // itself.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON MLoanAccountMultipleName BEGIN SELECT RAISE(ABORT, 'refused'); END");
    a.remark = "changed";
    const SaveResult r = saveLoanAccount(db, a, {person("GITA")}, false);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.description.contains("refused"));
    EXPECT_EQ(value("SELECT Remark FROM MLoanAccount").toString(), "");
    // SITA is still there, so the removal of the old co-borrowers was undone along with the
    // changed remark.
    EXPECT_EQ(value("SELECT group_concat(Name) FROM MLoanAccountMultipleName").toString(), "SITA");

    // The same holds for a new account: its own row goes again when its co-borrower is refused,
    // and the table keeps the one account it had.
    const SaveResult added = saveLoanAccount(db, account("2"), {person("GITA")}, true);
    EXPECT_FALSE(added.ok);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanAccount").toInt(), 1);
}

// Two loans with the same set of dependent rows: code is the one to delete, keep is the one that
// must come through unchanged.
class LoanDeleteTest : public LoansTest {
protected:
    void SetUp() override
    {
        // The base goes first, since add() and sql() below need the database.
        LoansTest::SetUp();
        code = add(account("1"), {person("SITA")});
        keep = add(account("2"), {person("GITA")});
        // Each document numbered as the saves number them: on over the whole table.
        for (const QString& loan : {code, keep}) {
            // The loan's code also serves as code and number of its documents. Loans 1 and 2 thus
            // get different document codes in each table.
            const qint64 l = loan.toLongLong();
            voucher("LoanAmountGiven", l, l, l, 500, "2024-04-02", "", 1);
            // 10 + l gives codes 11 and 12, clear of the live vouchers 1 and 2, under the same
            // voucher number. The final false marks the row as not in use; deleting the loan has
            // to take such rows too.
            voucher("LoanAmountGiven", 10 + l, l, l, 400, "2024-04-02", "", 1, false);  // replaced version
            voucher("LoanShareCapital", l, l, l, 50, "2024-04-02", "", 1);
            voucher("LoanInsurance", l, l, l, 20, "2024-04-02", "", 1);
            sql("INSERT INTO LoanInterestRate (Code, Name, LoanCode, IsInUse) VALUES (?, ?, ?, 1)", {l, l, l});
            sql("INSERT INTO LoanRepayment (Code, Name, LoanCode, IsInUse) VALUES (?, ?, ?, 1)", {l, l, l});
            sql("INSERT INTO LoanPrincipalAmount (LoanCode) VALUES (?)", {l});
            sql("INSERT INTO LoanInterestAmount (LoanCode) VALUES (?)", {l});
            sql("INSERT INTO LoanRepaymentSchedule (LoanCode) VALUES (?)", {l});
            sql("INSERT INTO LoanNotice (Code, Name, LoanCode, IsInUse) VALUES (?, ?, ?, 1)", {l, l, l});
        }
    }
    // Adds up the account row and the rows of nine dependent tables, whether in use or not. From
    // SetUp a loan has 11: one account, two in LoanAmountGiven and one in each of the other eight.
    // LoanNotice is not counted, because notices outlive the loan. A table that the delete has to
    // cover belongs in this list, or leftovers in it go unnoticed.
    int rowsOf(const QString& loan)
    {
        int n = value("SELECT COUNT(*) FROM MLoanAccount WHERE Code = ?", {loan}).toInt();
        for (const char* t : {"LoanAmountGiven", "LoanInsurance", "LoanInterestAmount", "LoanInterestRate",
                              "LoanPrincipalAmount", "LoanRepayment", "LoanRepaymentSchedule", "LoanShareCapital",
                              "MLoanAccountMultipleName"})
            n += value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LoanCode = ?").arg(QLatin1String(t)), {loan}).toInt();
        return n;
    }
    QString code, keep;
};

TEST_F(LoanDeleteTest, DeleteRemovesTheAccountWithEveryMovementAndLeavesItsNotices)
{
    // Taken before the delete, so that a statement which forgot to limit itself to the one loan
    // shows up as a lower count afterwards.
    const int others = rowsOf(keep);
    const SaveResult r = deleteLoanAccount(db, code);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(rowsOf(code), 0);
    EXPECT_EQ(rowsOf(keep), others);
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanNotice WHERE LoanCode = ?", {code}).toInt(), 1);
}

TEST_F(LoanDeleteTest, AFailureHalfWayRemovesNothing)
{
    const int before = rowsOf(code);
    // The trigger fires for a row about to be deleted, so it needs the LoanShareCapital row that
    // SetUp wrote. The refusal lands among the deletes of several tables, and those already done
    // have to be rolled back.
    sql("CREATE TRIGGER refuse BEFORE DELETE ON LoanShareCapital BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const SaveResult r = deleteLoanAccount(db, code);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.description.contains("refused"));
    EXPECT_EQ(rowsOf(code), before);
}

class LoanDisplayTest : public LoansTest {};

TEST_F(LoanDisplayTest, AClearedAccountSaysSinceWhen)
{
    LoanAccount a = account("1");
    // An invalid QDate is stored as NULL and comes back as an invalid date, not as some default
    // day.
    a.sanctionedDate = QDate();
    const QString code = add(a);
    std::optional<LoanAccount> shown = okValue(loadLoanAccount(db, code));
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->loanCleared);
    EXPECT_EQ(clearedText(*shown), "");
    EXPECT_FALSE(shown->sanctionedDate.isValid());

    sql("UPDATE MLoanAccount SET IsLoanCleared = 1, LoanClearedDate = '2024-01-05'");
    shown = okValue(loadLoanAccount(db, code));
    EXPECT_EQ(clearedText(*shown), "Loan Cleared on 05/01/2024");
    // The flag alone decides whether the text appears. With no date the wording stays and ends in
    // its blank.
    sql("UPDATE MLoanAccount SET LoanClearedDate = NULL");
    EXPECT_EQ(clearedText(*okValue(loadLoanAccount(db, code))), "Loan Cleared on ");
}

TEST_F(LoanDisplayTest, AmountsShowAsStoredAndNullsAsEmpty)
{
    LoanAccount a = account("1");
    a.amountSanctioned = "500";
    a.rateOfInterest = "12.5";
    const QString code = add(a);
    sql("UPDATE MLoanAccount SET Pin = NULL");
    const std::optional<LoanAccount> shown = okValue(loadLoanAccount(db, code));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->amountSanctioned, "500");
    EXPECT_EQ(shown->rateOfInterest, "12.5");
    EXPECT_EQ(shown->pin, "");
    // The trailing blank belongs to the stored text and must not be trimmed on loading.
    EXPECT_EQ(shown->landMortgaged, "KHS.NO. ");
    // An unknown code is a successful load with an empty optional, not a failure, so callers have
    // to test the optional before using it.
    EXPECT_FALSE(okValue(loadLoanAccount(db, "99")));
}

TEST_F(LoanDisplayTest, VoucherDetailNamesNumberChequeAndCashOrBank)
{
    sql("INSERT INTO MParty (Code, Name) VALUES (4, 'Cash')");
    voucher("LoanAmountGiven", 1, 1, 7, 500, "2024-04-02", "512", 4);
    // A NULL remark drops out together with the blank after it: "8 - Cash". An empty remark keeps
    // that blank, as the insurance voucher below shows.
    voucher("LoanAmountGiven", 2, 1, 8, 250, "2024-04-03", QVariant(), 4);
    voucher("LoanAmountGiven", 3, 1, 9, 100, "2024-04-03", "", 4, false);  // replaced: never shown
    voucher("LoanAmountGiven", 4, 2, 1, 100, "2024-04-03", "", 4);         // another loan
    // This voucher has code 5 and number 3 but is listed as "1": the first column counts the rows
    // shown, and the number opens the detail text.
    voucher("LoanInsurance", 5, 1, 3, 20, "2024-04-03", "", 99, true, "");

    EXPECT_EQ(okValue(movementRows(db, Movement::Disbursement, "1")),
              (QVector<QStringList>{{"1", "02/04/2024", "500", "7 - 512 Cash"}, {"2", "03/04/2024", "250", "8 - Cash"}}));
    // No such party and an empty remark: the detail ends with one blank each.
    EXPECT_EQ(okValue(movementRows(db, Movement::Insurance, "1")),
              (QVector<QStringList>{{"1", "03/04/2024", "20", "3 -  "}}));
}

TEST_F(LoanDisplayTest, TheCountTakesEveryCompanyAndLeavesOutAccountsWithoutANumber)
{
    add(account("1"));
    add(account("1", "3"));
    // Of the three rows this one has a NULL number and is not counted, while the account of
    // company 3 is, which gives 2.
    sql("INSERT INTO MLoanAccount (Code, Name) VALUES (9, NULL)");
    EXPECT_EQ(loanCountText(db), "Total Loan : 2");
}

TEST_F(LoanDisplayTest, TheListFilterTakesSessionCompanyAndCategory)
{
    LoanAccount a = account("1");
    a.loanCategoryCode = "3";
    add(a);
    add(account("2"));
    add(account("3", "9"));
    // Puts the condition into a query as text and passes its binds along, the way a list would use
    // it. The inner ORDER BY gives the names a fixed order to compare.
    const auto names = [this](const ListFilter& f) {
        return value(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM MLoanAccount tb WHERE %1 "
                                    "ORDER BY Name)")
                         .arg(f.condition),
                     f.binds)
            .toString();
    };
    EXPECT_EQ(names(loanAccountFilter("1", "2")), "1,2");
    EXPECT_EQ(names(loanAccountFilter("1", "2", "3")), "1");
    // A category of blanks means no category, so both accounts of company 2 are listed again.
    EXPECT_EQ(names(loanAccountFilter("1", "2", "  ")), "1,2");
}

TEST_F(LoanDisplayTest, AddressDefaultsFollowTheCompany)
{
    for (const auto& [key, text] : {std::pair{kDefaultTehsilSetting, "SANGANER"}, {kDefaultSamitiSetting, "BASSI"},
                                    {kDefaultDistrictSetting, "JAIPUR"}, {kDefaultStateSetting, "RAJASTHAN"}})
        sql("INSERT INTO MSettings (Name, StringValue) VALUES (?, ?)", {key, QString::fromUtf8(text)});
    // The company decides which address line is filled: 17 gets the tehsil in add3, 19 the samiti
    // in add2, and company 2 neither. City and state are filled for company 2 all the same.
    const AddressDefaults d17 = addressDefaults(db, "17");
    EXPECT_EQ(d17.add3, "SANGANER");
    EXPECT_EQ(d17.add2, "");
    const AddressDefaults d19 = addressDefaults(db, "19");
    EXPECT_EQ(d19.add2, "BASSI");
    EXPECT_EQ(d19.add3, "");
    const AddressDefaults d2 = addressDefaults(db, "2");
    // Joining the two lines checks in one step that both are empty.
    EXPECT_EQ(d2.add2 + d2.add3, "");
    EXPECT_EQ(d2.city, "JAIPUR");
    EXPECT_EQ(d2.state, "RAJASTHAN");
}

}  // namespace

#include "masters/usage.h"

namespace {

TEST_F(LoanDisplayTest, ACashOrBankPartyOfLoanVouchersAndReceiptsIsInUse)
{
    sql("INSERT INTO MParty (Code, Name) VALUES (4, 'Cash'), (5, 'Bank'), (6, 'Unused')");
    voucher("LoanShareCapital", 1, 1, 1, 50, "2024-04-02", "", 4);
    voucher("LoanInsurance", 1, 1, 1, 50, "2024-04-02", "", 4);
    // A receipt names its party in ToPartyCode, so the usage search has to look at that column to
    // find party 5.
    sql("INSERT INTO LoanRepayment (Code, Name, LoanCode, ToPartyCode, IsInUse) VALUES (1, 1, 1, 5, 1)");
    EXPECT_EQ(masters::usesOf(db, "MParty", 4).uses, QStringList({"loan share capital", "loan insurance"}));
    EXPECT_EQ(masters::usesOf(db, "MParty", 5).uses, QStringList({"loan receipts"}));
    EXPECT_TRUE(masters::usesOf(db, "MParty", 6).uses.isEmpty());
}

}  // namespace
