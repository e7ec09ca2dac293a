// What saved loan receipts and loan documents leave in their tables, column by column
// (quote() tells an integer from a real and "" from NULL): a receipt added with its dues
// rows and then modified with the rows it read back, one that clears its loan, and the
// vouchers, rate changes, member fees and notices, and a loan account's co-borrowers.
#include "loans/loandocumentstore.h"
#include "loans/loandues.h"
#include "loans/loanrepayment.h"
#include "loans/repaymentstore.h"
#include "loanstest.h"
#include "support/fixture.h"
#include "support/storedrows.h"

using namespace loans;

namespace {

// Holds what the saved rows refer to: two open loans, the party 50 and the member 3. The tests
// compare the complete text of the stored rows, so the fixed dates and codes used here reappear in
// the expected lines.
class StoredRowsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (qint64 code : {1, 2})
            insertRow("MLoanAccount", {{"Code", code}, {"Name", QStringLiteral("L-%1").arg(code)}, {"IsLoanCleared", false}});
        insertRow("MParty", {{"Code", 50}, {"Name", "CASH"}, {"AccountTypeCode", 1}});
        insertRow("MLoanMembers", {{"Code", 3}, {"Name", "SITA"}});
        // Only loan 2 has a schedule, of three instalments. It is the loan that the receipt test
        // pays off and expects to find cleared.
        for (qint32 i = 1; i <= 3; ++i)
            insertRow("LoanRepaymentSchedule", {{"LoanCode", 2},
                                                {"InstalmentNo", i},
                                                {"DateFrom", QDate(2024, 1, 1).addMonths(i - 1).toString(Qt::ISODate)},
                                                {"DateTo", QDate(2024, 1, 31).addMonths(i - 1).toString(Qt::ISODate)},
                                                {"ExhibitionCode", 1}});
    }
    // The default condition "1" is true for each row, so the whole table is listed.
    QStringList storedRows(const char* table, const char* where = "1")
    {
        return storedrows::columnRows(db, QLatin1String(table), QLatin1String(where));
    }
    static LoanReceipt receipt(const QString& loanCode, const QString& amount, const DueTexts& dues)
    {
        LoanReceipt r = newLoanReceipt(QDate(2024, 6, 15));
        r.loanCode = loanCode;
        r.amount = amount;
        r.toPartyCode = QStringLiteral("50");
        r.chequeNo = QStringLiteral("CQ-9");
        // Differs from the receipt's own date, so that a mix-up of Date and ChequeDate would show
        // in the stored rows.
        r.chequeDate = QDate(2024, 6, 20);
        r.remark = QStringLiteral("June");
        r.dues = dues;
        return r;
    }
    // Dues rows as the grid holds them: worked-out rows, then one of blank cells.
    static QVector<QStringList> grid(qint32 lastInstalment)
    {
        QVector<QStringList> out;
        out << duesRowTexts({5000, QDate(2024, 5, 1), QDate(2024, 5, 31), 30, 49.5, "Demand Interest", kTypeInterest, 0,
                             kStatusOver, 100, 1},
                            1);
        // The interest of 20.125 has three decimals on purpose. The grid's text carries two, and
        // what is stored is 20.13.
        out << duesRowTexts({4000.25, QDate(2024, 6, 1), QDate(2024, 6, 15), 14, 20.125, "Penal Interest",
                             kTypePenalInterest, 12.5, kStatusCurrent, 0, lastInstalment},
                            2);
        // The cells start as null strings, and that differs from empty ones in the table: the null
        // DueStatus is stored as NULL, while Particular, set to an empty text below, is stored as
        // ''. A blank principal is the exception among the amounts and becomes 0.0.
        QStringList blank(kInterestGridColumns);
        blank[IgSN] = QStringLiteral("3");
        blank[IgParticular] = QStringLiteral("");
        out << blank;
        return out;
    }
    ReceiptSaveResult save(const LoanReceipt& r, const QVector<QStringList>& rows, const LoanDocContext& ctx)
    {
        return saveLoanReceipt(db, r, receiptDuesRows(rows), ctx);
    }
};

// Three saves follow one another on the same tables: an addition on loan 1, its modification, and
// a receipt that pays off loan 2. The tables are read once at the end, so the expected lines show
// what the later saves left of the earlier ones.
TEST_F(StoredRowsTest, ReceiptAddedModifiedAndClearingStoreTheirRowsAsBefore)
{
    // The receipts store the user as given, blanks and all.
    const LoanDocContext ctx{QStringLiteral("1"), QStringLiteral(" 7 ")};
    // The interest heads and charges take 50 + 20 + 100 + 80.5 = 250.5 of the 1000, which leaves
    // the 749.5 stored as PrincipalPaid.
    LoanReceipt r = receipt("1", "1000", {"50", "20", "100", "80.5", "5000", "400", "300"});
    const ReceiptSaveResult added = save(r, grid(3), ctx);
    ASSERT_TRUE(added.ok) << cannotSaveText(added.reasons).toStdString() << added.failure.description.toStdString();

    // Code and number together turn the next save into a new version: it becomes Code 2 under the
    // same Name 1, and Code 1 stays with IsInUse=0.
    r.code = added.code;
    r.name = added.number;
    r.amount = QStringLiteral("2000.75");
    // The blank boxes are stored as 0.0, not as NULL. The charges take 20 of the 2000.75 and the
    // principal gets 1980.75, so the balance is 4000 - 1980.75 = 2019.25. With no overdue
    // principal, the current part gets its full 300.
    r.dues = {"", "20", "", "", "4000", "", "300"};
    // The rows are taken as read back from the table, so this save also tests that reading and
    // storing again changes nothing in them.
    QVector<QStringList> shown = okValue(storedDuesRows(db, added.number));
    // Dropping the first row leaves those numbered 2 and 3. They are stored with SlNo 2 and 3,
    // which shows that the number comes from the grid's cell and is not counted anew.
    shown.removeFirst();
    const ReceiptSaveResult modified = save(r, shown, ctx);
    ASSERT_TRUE(modified.ok) << cannotSaveText(modified.reasons).toStdString()
                             << modified.failure.description.toStdString();

    // The user is a null string here and is stored as NULL in the receipt. The principal of 1000
    // is met exactly, which leaves a balance of 0.0.
    const ReceiptSaveResult clearing =
        save(receipt("2", "1000", {"", "", "", "", "1000", "", ""}), grid(3), {QStringLiteral("1"), QString()});
    ASSERT_TRUE(clearing.ok) << cannotSaveText(clearing.reasons).toStdString()
                             << clearing.failure.description.toStdString();
    // The last MLoanAccount line below depends on this, with IsLoanCleared=1 and the receipt's
    // date as LoanClearedDate.
    ASSERT_TRUE(clearing.loanCleared);

    // The balance of 4250.5 from the first version is gone, as each receipt number keeps one
    // LoanPrincipalAmount row. The blank dues row of loan 1 has been read back and saved twice,
    // yet equals that of loan 2, which was saved once. The account lines also list columns that
    // this test does not set, so a changed column or default shows up here as well.
    const QStringList expected = {
        "LoanRepayment:",
        "Code=1 Name=1 LoanCode=1 Amount=1000.0 Date='2024-06-15' Remark='June' IsInUse=0 ExhibitionCode=1 UserCode=' 7 ' ChequeDate='2024-06-20' ChequeNo='CQ-9' ToPartyCode=50 PrincipalPaid=749.5 PrincipalDueTillDate=5000.0 PenaltyPaid=50.0 PenaltyDueTillDate=50.0 RecoveryChargesPaid=20.0 RecoveryChargesDueTillDate=20.0 DemandPrincipalPaid=400.0 DemandPrincipalDueTillDate=400.0 CurrentDemandPrincipalPaid=300.0 CurrentDemandPrincipalDueTillDate=300.0 InterestPaid=100.0 InterestDueTillDate=100.0 CurrentInterestPaid=80.5 CurrentInterestDueTillDate=80.5",
        "Code=2 Name=1 LoanCode=1 Amount=2000.75 Date='2024-06-15' Remark='June' IsInUse=1 ExhibitionCode=1 UserCode=' 7 ' ChequeDate='2024-06-20' ChequeNo='CQ-9' ToPartyCode=50 PrincipalPaid=1980.75 PrincipalDueTillDate=4000.0 PenaltyPaid=0.0 PenaltyDueTillDate=0.0 RecoveryChargesPaid=20.0 RecoveryChargesDueTillDate=20.0 DemandPrincipalPaid=0.0 DemandPrincipalDueTillDate=0.0 CurrentDemandPrincipalPaid=300.0 CurrentDemandPrincipalDueTillDate=300.0 InterestPaid=0.0 InterestDueTillDate=0.0 CurrentInterestPaid=0.0 CurrentInterestDueTillDate=0.0",
        "Code=3 Name=2 LoanCode=2 Amount=1000.0 Date='2024-06-15' Remark='June' IsInUse=1 ExhibitionCode=1 UserCode=NULL ChequeDate='2024-06-20' ChequeNo='CQ-9' ToPartyCode=50 PrincipalPaid=1000.0 PrincipalDueTillDate=1000.0 PenaltyPaid=0.0 PenaltyDueTillDate=0.0 RecoveryChargesPaid=0.0 RecoveryChargesDueTillDate=0.0 DemandPrincipalPaid=0.0 DemandPrincipalDueTillDate=0.0 CurrentDemandPrincipalPaid=0.0 CurrentDemandPrincipalDueTillDate=0.0 InterestPaid=0.0 InterestDueTillDate=0.0 CurrentInterestPaid=0.0 CurrentInterestDueTillDate=0.0",
        "LoanPrincipalAmount:",
        "LoanCode=1 PrincipalAmount=2019.25 DateFrom='2024-06-15' ExhibitionCode=1 LoanRepaymentName=1",
        "LoanCode=2 PrincipalAmount=0.0 DateFrom='2024-06-15' ExhibitionCode=1 LoanRepaymentName=2",
        "LoanInterestAmount:",
        "LoanCode=1 PrincipalAmount=4000.25 DateFrom='2024-06-01' DateTo='2024-06-15' Interest=20.13 SlNo=2 ExhibitionCode=1 LoanRepaymentName=1 InterestType=2 Particular='Penal Interest' PrincipalToAdd=12.5 DueStatus='Current' DemandPrincipalToAdd=0.0 InstalmentNo=3",
        "LoanCode=1 PrincipalAmount=0.0 DateFrom=NULL DateTo=NULL Interest=NULL SlNo=3 ExhibitionCode=1 LoanRepaymentName=1 InterestType=NULL Particular='' PrincipalToAdd=NULL DueStatus=NULL DemandPrincipalToAdd=NULL InstalmentNo=NULL",
        "LoanCode=2 PrincipalAmount=5000.0 DateFrom='2024-05-01' DateTo='2024-05-31' Interest=49.5 SlNo=1 ExhibitionCode=1 LoanRepaymentName=2 InterestType=1 Particular='Demand Interest' PrincipalToAdd=0.0 DueStatus='Over' DemandPrincipalToAdd=100.0 InstalmentNo=1",
        "LoanCode=2 PrincipalAmount=4000.25 DateFrom='2024-06-01' DateTo='2024-06-15' Interest=20.13 SlNo=2 ExhibitionCode=1 LoanRepaymentName=2 InterestType=2 Particular='Penal Interest' PrincipalToAdd=12.5 DueStatus='Current' DemandPrincipalToAdd=0.0 InstalmentNo=3",
        "LoanCode=2 PrincipalAmount=0.0 DateFrom=NULL DateTo=NULL Interest=NULL SlNo=3 ExhibitionCode=1 LoanRepaymentName=2 InterestType=NULL Particular='' PrincipalToAdd=NULL DueStatus=NULL DemandPrincipalToAdd=NULL InstalmentNo=NULL",
        "MLoanAccount:",
        "Minority=0 Code=1 Name='L-1' Add1=NULL Add2=NULL Add3=NULL City=NULL State=NULL Pin=NULL Phone=NULL Fax=NULL EMail=NULL Mobile=NULL SessionCode=NULL CompanyCode=NULL ContactPerson=NULL FHName=NULL AmountSanctioned=0.0 DateOfBound=NULL DateOfDisbursement=NULL PeriodOfRepayment=0.0 RateOfInterest=0.0 MethodOfRepayment=NULL AmountOfInstalment=0.0 DueDate=NULL LoanSanctionedDate=NULL LoanCategoryCode=0 LoanApplicationNo=NULL TarvelLoanNo=NULL LoanSanctionOrderNo=NULL LoanCaseNo=NULL LandMortgaged=NULL LVOValuation=NULL DirectorValuation=NULL DischargedVoucherFolioNo=NULL FolioOfRegisterOfMortgage=NULL Remark=NULL Sex=NULL CasteCode=0 IsLoanCleared=0 LoanClearedDate=NULL Tag=0",
        "Minority=0 Code=2 Name='L-2' Add1=NULL Add2=NULL Add3=NULL City=NULL State=NULL Pin=NULL Phone=NULL Fax=NULL EMail=NULL Mobile=NULL SessionCode=NULL CompanyCode=NULL ContactPerson=NULL FHName=NULL AmountSanctioned=0.0 DateOfBound=NULL DateOfDisbursement=NULL PeriodOfRepayment=0.0 RateOfInterest=0.0 MethodOfRepayment=NULL AmountOfInstalment=0.0 DueDate=NULL LoanSanctionedDate=NULL LoanCategoryCode=0 LoanApplicationNo=NULL TarvelLoanNo=NULL LoanSanctionOrderNo=NULL LoanCaseNo=NULL LandMortgaged=NULL LVOValuation=NULL DirectorValuation=NULL DischargedVoucherFolioNo=NULL FolioOfRegisterOfMortgage=NULL Remark=NULL Sex=NULL CasteCode=0 IsLoanCleared=1 LoanClearedDate='2024-06-15' Tag=0",
    };
    QStringList got;
    // The tables must come in the order of the expected lines, because the two lists are compared
    // as one text.
    for (const char* table : {"LoanRepayment", "LoanPrincipalAmount", "LoanInterestAmount", "MLoanAccount"})
        got << QLatin1String(table) + QLatin1Char(':') << storedRows(table);
    // One text with a line per row lets GoogleTest print a line-by-line difference, which long
    // rows such as these need to be readable.
    EXPECT_EQ(got.join('\n').toStdString(), expected.join('\n').toStdString());
}

// Runs each kind of loan document through its save and compares the five tables at the end. The
// user is given as " 7 " again, but these documents store it trimmed as '7', unlike the receipts,
// which keep the blanks.
TEST_F(StoredRowsTest, LoanDocumentsStoreTheirRowsAsBefore)
{
    const LoanDocContext ctx{QStringLiteral("1"), QStringLiteral(" 7 ")};
    LoanVoucher v = newLoanVoucher(QDate(2024, 5, 2));
    v.loanCode = QStringLiteral("1");
    v.toPartyCode = QStringLiteral("50");
    v.amount = QStringLiteral("1250.50");
    v.remark = QStringLiteral("first");
    v.chequeNo = QStringLiteral("CH-9");
    v.chequeDate = QDate(2024, 5, 9);
    const SaveResult first = saveLoanVoucher(db, LoanDocTable::AmountGiven, v, ctx);
    ASSERT_TRUE(first.ok) << cannotSaveText(first.reasons).toStdString();
    // With the stored Code and number set, the next save of v replaces this version instead of
    // adding a voucher.
    v.code = first.code;
    v.name = first.number;
    // The blanks around the number are accepted and 900.0 is stored.
    v.amount = QStringLiteral(" 900 ");
    v.chequeNo = QString();
    // The new version takes its exhibition from this context and not from the version it replaces,
    // hence ExhibitionCode 1 and then 2. A null user is stored as '9999' here, where a receipt
    // stores NULL.
    ASSERT_TRUE(saveLoanVoucher(db, LoanDocTable::AmountGiven, v, {QStringLiteral("2"), QString()}).ok);
    // Without a code the voucher is an addition again. It goes to another table, where the
    // numbering starts at 1 independently of the vouchers above.
    v.code.clear();
    // The exponent form is read as a number and stored as 1000.0.
    v.amount = QStringLiteral("1e3");
    ASSERT_TRUE(saveLoanVoucher(db, LoanDocTable::ShareCapital, v, ctx).ok);

    LoanRateChange rate = newLoanRateChange(QDate(2024, 1, 16));
    rate.loanCode = QStringLiteral("1");
    rate.rate = QStringLiteral("15");
    const SaveResult rated = saveLoanRateChange(db, rate, ctx);
    ASSERT_TRUE(rated.ok);
    // As with the vouchers, the second save keeps Name 1 and takes Code 2, and the rate of 15
    // stays behind with IsInUse=0.
    rate.code = rated.code;
    rate.name = rated.number;
    rate.rate = QStringLiteral("12.75");
    ASSERT_TRUE(saveLoanRateChange(db, rate, ctx).ok);

    // No amount, account or cheque date is set, so the first fee shows the defaults: an amount of
    // 0.0, a NULL account, and the fee's own date as ChequeDate.
    MemberFee fee = newMemberFee(QDate(2024, 6, 1));
    fee.memberCode = QStringLiteral("3");
    ASSERT_TRUE(saveMemberFee(db, fee, ctx).ok);
    // A fee's text that is not a number is stored as 0.0 and the save succeeds, whereas a receipt
    // with such an amount is refused. The code was not set after the first save, so this adds fee
    // number 2 and does not replace number 1.
    fee.amount = QStringLiteral("abc");
    fee.accountCode = QStringLiteral("50");
    ASSERT_TRUE(saveMemberFee(db, fee, ctx).ok);

    // Interest, penalty and charges are left alone and stored as 0.0, and CalDate takes the
    // notice's date.
    RecoveryDocument notice = newRecoveryDocument(QDate(2024, 7, 1));
    notice.loanCode = QStringLiteral("1");
    notice.principal = QStringLiteral("4000.5");
    notice.remark = QStringLiteral("notice");
    ASSERT_TRUE(saveRecoveryDocument(db, LoanDocTable::Notice, notice, ctx).ok);

    const QStringList expected = {
        "LoanAmountGiven:",
        "Code=1 Name=1 LoanCode=1 Amount=1250.5 Date='2024-05-02' Remark='first' IsInUse=0 ExhibitionCode=1 UserCode='7' ChequeDate='2024-05-09' ChequeNo='CH-9' ToPartyCode=50",
        "Code=2 Name=1 LoanCode=1 Amount=900.0 Date='2024-05-02' Remark='first' IsInUse=1 ExhibitionCode=2 UserCode='9999' ChequeDate='2024-05-09' ChequeNo=NULL ToPartyCode=50",
        "LoanShareCapital:",
        "Code=1 Name=1 LoanCode=1 Amount=1000.0 Date='2024-05-02' Remark='first' IsInUse=1 ExhibitionCode=1 UserCode='7' ChequeDate='2024-05-09' ChequeNo=NULL ToPartyCode=50",
        "LoanInterestRate:",
        "Code=1 Name=1 LoanCode=1 RateOfInterest=15.0 DateFrom='2024-01-16' IsInUse=0 ExhibitionCode=1 UserCode='7'",
        "Code=2 Name=1 LoanCode=1 RateOfInterest=12.75 DateFrom='2024-01-16' IsInUse=1 ExhibitionCode=1 UserCode='7'",
        "LoanMemberFee:",
        "Code=1 Name=1 MemberCode=3 Amount=0.0 Date='2024-06-01' Remark=NULL IsInUse=1 ExhibitionCode=1 UserCode='7' ChequeNo=NULL AccountCode=NULL ChequeDate='2024-06-01'",
        "Code=2 Name=2 MemberCode=3 Amount=0.0 Date='2024-06-01' Remark=NULL IsInUse=1 ExhibitionCode=1 UserCode='7' ChequeNo=NULL AccountCode=50 ChequeDate='2024-06-01'",
        "LoanNotice:",
        "Code=1 Name=1 LoanCode=1 Principal=4000.5 Interest=0.0 Penalty=0.0 RC=0.0 Date='2024-07-01' CalDate='2024-07-01' Remark='notice' IsInUse=1 ExhibitionCode=1 UserCode='7'",
    };
    QStringList got;
    // Same order as the expected tables; a table added here needs its heading and rows at the same
    // place above.
    for (const char* table : {"LoanAmountGiven", "LoanShareCapital", "LoanInterestRate", "LoanMemberFee", "LoanNotice"})
        got << QLatin1String(table) + QLatin1Char(':') << storedRows(table);
    EXPECT_EQ(got.join('\n').toStdString(), expected.join('\n').toStdString());
}

// Uses the other fixture because its helpers build a complete loan account and its co-borrowers.
class StoredCoBorrowersTest : public LoansTest {};

TEST_F(StoredCoBorrowersTest, CoBorrowersAddedAndSavedAgainStoreTheirRowsAsBefore)
{
    loans::LoanAccount a = account("1");
    // A name of blanks alone, passed between two real ones, so that the first save has to cope
    // with an unfilled row in the middle.
    loans::CoBorrower blank = person("  ");
    loans::CoBorrower second = person("GITA", "गीता");
    // Set by hand because the number is stored as given: GITA keeps '2' although she comes first
    // in the second save, and RADHA, who gets none, is stored with ''.
    second.slNo = QStringLiteral("2");
    // A null caste code is stored as 0 and not as NULL.
    second.casteCode = QString();
    // The answered code is put into the account so that the second save finds the same loan
    // instead of adding another.
    a.code = add(a, {person("SITA"), blank, second});
    // A null company code becomes an empty text in the co-borrowers' rows, not NULL.
    a.companyCode = QString();
    // The list passed here replaces the stored one as a whole: SITA is left out of it and her row
    // is gone afterwards, while GITA is stored again next to the new RADHA.
    ASSERT_TRUE(loans::saveLoanAccount(db, a, {second, person("RADHA", "राधा")}, false).ok);

    // The Hindi texts are compared letter for letter, so a loss of characters on the way into the
    // table would show here.
    const QStringList expected = {
        "MLoanAccountMultipleName:",
        "SlNo='2' LoanCode=1 Name='GITA' Add1='GANDHI NAGAR' Add2='' Add3='' SessionCode='1' CompanyCode='' FHName='GITA F' Sex='Female' CasteCode=0 HindiName='गीता' HindiAdd1='गांधी नगर' HindiAdd2='' HindiAdd3='' HindiFHName='गीता पिता'",
        "SlNo='' LoanCode=1 Name='RADHA' Add1='GANDHI NAGAR' Add2='' Add3='' SessionCode='1' CompanyCode='' FHName='RADHA F' Sex='Female' CasteCode=0 HindiName='राधा' HindiAdd1='गांधी नगर' HindiAdd2='' HindiAdd3='' HindiFHName='राधा पिता'",
    };
    QStringList got{QStringLiteral("MLoanAccountMultipleName:")};
    got << storedrows::columnRows(db, QStringLiteral("MLoanAccountMultipleName"));
    EXPECT_EQ(got.join('\n').toStdString(), expected.join('\n').toStdString());
}

}  // namespace
