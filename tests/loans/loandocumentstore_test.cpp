#include "core/money.h"
#include "loans/loandocumentstore.h"
#include "loans/loaninterest.h"
#include "masters/usage.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace loans;

namespace {

const LoanDocContext kPeriod1{QStringLiteral("1"), QStringLiteral("7")};
const LoanDocContext kPeriod2{QStringLiteral("2"), QStringLiteral("7")};

class LoanDocumentTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        loan(1, QStringLiteral("L-1"));
        insertRow("MParty", {{"Code", 50}, {"Name", "CASH"}, {"AccountTypeCode", 1}});
    }
    void loan(qint64 code, const QString& name, bool cleared = false, double rate = 12)
    {
        insertRow("MLoanAccount", {{"Code", code},
                                   {"Name", name},
                                   {"ContactPerson", "RAM LAL"},
                                   {"FHName", "SHYAM LAL"},
                                   {"Add1", "12 MAIN ROAD"},
                                   {"Add2", "   "},
                                   {"Add3", " WARD 4 "},
                                   {"City", "KOTA"},
                                   {"RateOfInterest", rate},
                                   {"IsLoanCleared", cleared}});
    }
    static LoanVoucher voucher(const QString& amount = QStringLiteral("500"))
    {
        LoanVoucher v = newLoanVoucher(QDate(2024, 5, 2));
        v.loanCode = QStringLiteral("1");
        v.toPartyCode = QStringLiteral("50");
        v.amount = amount;
        return v;
    }
    SaveResult save(const LoanVoucher& v, const LoanDocContext& ctx = kPeriod1)
    {
        return saveLoanVoucher(db, LoanDocTable::AmountGiven, v, ctx);
    }
    QString saved(const LoanVoucher& v, const LoanDocContext& ctx = kPeriod1)
    {
        const SaveResult r = save(v, ctx);
        EXPECT_TRUE(r.ok) << cannotSaveText(r.reasons).toStdString() << r.failure.description.toStdString();
        return r.code;
    }
    qint64 count(const char* where) { return value(QStringLiteral("SELECT COUNT(*) FROM LoanAmountGiven WHERE %1").arg(QLatin1String(where))).toLongLong(); }
    static QString reasonsText(const Reasons& r) { return cannotSaveText(r); }
};

TEST_F(LoanDocumentTest, EmptyTableSavesCodeOneNumberOneAndStoresEveryColumn)
{
    LoanVoucher v = voucher(QStringLiteral("1250.50"));
    v.remark = QStringLiteral("first");
    v.chequeNo = QStringLiteral("CH-9");
    v.chequeDate = QDate(2024, 5, 9);
    const SaveResult r = save(v);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.code, "1");
    EXPECT_EQ(r.number, "1");
    const std::optional<LoanVoucher> back = loadLoanVoucher(db, LoanDocTable::AmountGiven, r.code).value;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->amount, "1250.5");
    EXPECT_EQ(back->date, QDate(2024, 5, 2));
    EXPECT_EQ(back->chequeDate, QDate(2024, 5, 9));
    EXPECT_EQ(back->chequeNo, "CH-9");
    EXPECT_EQ(back->toPartyCode, "50");
    EXPECT_EQ(back->remark, "first");
    EXPECT_EQ(value("SELECT ExhibitionCode || '/' || UserCode || '/' || IsInUse FROM LoanAmountGiven").toString(), "1/7/1");
    // The other two voucher tables are untouched.
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanShareCapital").toInt() + value("SELECT COUNT(*) FROM LoanInsurance").toInt(), 0);
}

TEST_F(LoanDocumentTest, NewPeriodContinuesTheNumberAndWalksOnlyItsOwnVouchers)
{
    saved(voucher());
    saved(voucher());
    const SaveResult third = save(voucher(), kPeriod2);
    ASSERT_TRUE(third.ok);
    EXPECT_EQ(third.number, "3");
    const QString fourth = saved(voucher(), kPeriod2);
    for (Walk move : {Walk::First, Walk::Last})
        EXPECT_NE(walkLoanDocuments(db, LoanDocTable::AmountGiven, "2", move, QString()).value, QString())
            << "period 2 has documents";
    EXPECT_EQ(walkLoanDocuments(db, LoanDocTable::AmountGiven, "2", Walk::First, QString()).value, third.code);
    EXPECT_EQ(walkLoanDocuments(db, LoanDocTable::AmountGiven, "2", Walk::Last, QString()).value, fourth);
    EXPECT_EQ(walkLoanDocuments(db, LoanDocTable::AmountGiven, "2", Walk::Previous, "3").value, QString());
    // Go to a number of another period finds nothing; an empty entry or number neither.
    EXPECT_EQ(loanDocCodeByNumber(db, LoanDocTable::AmountGiven, "2", "1").value, QString());
    EXPECT_EQ(loanDocCodeByNumber(db, LoanDocTable::AmountGiven, "2", "").value, QString());
    EXPECT_EQ(walkLoanDocuments(db, LoanDocTable::AmountGiven, "2", Walk::Next, "").value, QString());
    EXPECT_EQ(loanDocCodeByNumber(db, LoanDocTable::AmountGiven, "2", "4").value, fourth);
}

TEST_F(LoanDocumentTest, ModifyRetiresTheVersionAndKeepsTheNumber)
{
    for (int i = 0; i < 7; ++i) saved(voucher());
    LoanVoucher v = *loadLoanVoucher(db, LoanDocTable::AmountGiven, "7").value;
    v.amount = QStringLiteral("900");
    const SaveResult r = save(v);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.code, "8");
    EXPECT_EQ(r.number, "7");
    EXPECT_EQ(count("Code = 7 AND IsInUse = 0"), 1);
    EXPECT_EQ(count("Name = 7 AND IsInUse <> 0"), 1);
    // Paging shows number 7 once, as its new version; Go to the retired one finds the new.
    EXPECT_EQ(walkLoanDocuments(db, LoanDocTable::AmountGiven, "1", Walk::Next, "6").value, "8");
    EXPECT_EQ(walkLoanDocuments(db, LoanDocTable::AmountGiven, "1", Walk::Previous, "7").value, "6");
    EXPECT_EQ(loanDocCodeByNumber(db, LoanDocTable::AmountGiven, "1", "7").value, "8");
}

TEST_F(LoanDocumentTest, SecondWindowsSaveOfTheSameVersionIsRefusedAndWritesNothing)
{
    for (int i = 0; i < 7; ++i) saved(voucher());
    const LoanVoucher shown = *loadLoanVoucher(db, LoanDocTable::AmountGiven, "7").value;
    saved(shown);
    const SaveResult again = save(shown);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(reasonsText(again.reasons), "Cannot save - \rThis voucher has been saved again in another window\r");
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanAmountGiven").toInt(), 8);
}

TEST_F(LoanDocumentTest, FailureAfterTheRetireLeavesTheOldVersionInUse)
{
    saved(voucher());
    sql("CREATE TRIGGER fail_insert BEFORE INSERT ON LoanAmountGiven BEGIN SELECT RAISE(ABORT, 'forced'); END");
    LoanVoucher v = *loadLoanVoucher(db, LoanDocTable::AmountGiven, "1").value;
    const SaveResult r = save(v);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.failed());
    EXPECT_EQ(count("Code = 1 AND IsInUse <> 0"), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanAmountGiven").toInt(), 1);
}

TEST_F(LoanDocumentTest, VoucherChecksNameEveryReasonInOrderAndFocusTheLoan)
{
    LoanVoucher v = newLoanVoucher(QDate(2024, 5, 2));
    const SaveResult r = save(v);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(reasonsText(r.reasons),
              "Cannot save - \rCustomer Name cannot be blank\rCash/Bank cannot be blank\rAmount cannot be Zero\r");
    EXPECT_EQ(r.reasons.first().field, DocField::LoanCode);
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanAmountGiven").toInt(), 0);
}

TEST_F(LoanDocumentTest, ClearedLoanIsRefused)
{
    loan(2, QStringLiteral("L-2"), true);
    LoanVoucher v = voucher();
    v.loanCode = QStringLiteral("2");
    EXPECT_EQ(reasonsText(save(v).reasons), "Cannot save - \rLoan Cleared. Cannot save.\r");
    EXPECT_TRUE(isLoanCleared(db, "2").value);
    EXPECT_FALSE(isLoanCleared(db, "1").value);
}

struct AmountCase {
    const char* name;
    const char* text;
    const char* reason;
};

class AmountReasonTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountReasonTest, ReadsTheTextAsANumber)
{
    EXPECT_EQ(amountReason(QString::fromUtf8(GetParam().text), QStringLiteral("Amount")).toStdString(),
              GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, AmountReasonTest,
                         ::testing::Values(AmountCase{"PlainNumberPasses", "12.50", ""},
                                           AmountCase{"BlanksAroundPass", " 40 ", ""},
                                           AmountCase{"ZeroText", "0.00", "Amount cannot be Zero"},
                                           AmountCase{"EmptyText", "", "Amount cannot be Zero"},
                                           AmountCase{"LettersAlone", "abc", "Amount cannot be Zero"},
                                           AmountCase{"NumberThenLetters", "12abc", "Amount should be a number"},
                                           AmountCase{"ZeroThenLetters", "0abc", "Amount should be a number"},
                                           AmountCase{"TwoPoints", "1.2.3", "Amount should be a number"},
                                           AmountCase{"Infinity", "inf", "Amount cannot be Zero"},
                                           AmountCase{"Negative", "-5", "Amount cannot be Negative"}),
                         caseName<AmountCase>);

TEST_F(LoanDocumentTest, AddressBlockLeavesBlankPartsOutAndTheFHLineOnRequest)
{
    const Holder with = loanHolder(db, "1", true).value;
    EXPECT_EQ(with.name, "L-1");
    EXPECT_EQ(with.address, "RAM LAL\r\nSHYAM LAL\r\n12 MAIN ROAD\r\n WARD 4 \r\nKOTA");
    EXPECT_EQ(loanHolder(db, "1", false).value.address, "RAM LAL\r\n12 MAIN ROAD\r\n WARD 4 \r\nKOTA");
    EXPECT_EQ(loanHolder(db, "99", true).value.address, QString());
    EXPECT_EQ(partyName(db, "50").value, "CASH");
}

TEST_F(LoanDocumentTest, RateChecksNameTheLoanFirst)
{
    LoanRateChange r = newLoanRateChange(QDate(2024, 1, 16));
    const SaveResult refused = saveLoanRateChange(db, r, kPeriod1);
    EXPECT_EQ(reasonsText(refused.reasons), "Cannot save - \rCustomer Name cannot be blank\rRate Of Interest cannot be Zero\r");
    EXPECT_EQ(refused.reasons.first().field, DocField::LoanCode);
}

TEST_F(LoanDocumentTest, SavedRateChangeSplitsTheInterest)
{
    LoanRateChange r = newLoanRateChange(QDate(2024, 1, 16));
    r.loanCode = QStringLiteral("1");
    r.rate = QStringLiteral("15");
    ASSERT_TRUE(saveLoanRateChange(db, r, kPeriod1).ok);
    // 15 days at 12 % (49) and 15 days at 15 % (62).
    const Fetched<double> interest = calcInterest(db, "1", "1", 10000, QDate(2024, 1, 1), QDate(2024, 1, 31));
    ASSERT_TRUE(interest.ok());
    EXPECT_EQ(money(interest.value), "111.00");
}

TEST_F(LoanDocumentTest, RateChangesOfAprilAndOctoberCountButNotThoseOfAnotherPeriod)
{
    const auto change = [&](const QDate& from, const QString& rate, const LoanDocContext& ctx) {
        LoanRateChange r = newLoanRateChange(from);
        r.loanCode = QStringLiteral("1");
        r.rate = rate;
        ASSERT_TRUE(saveLoanRateChange(db, r, ctx).ok);
    };
    change(QDate(2024, 4, 1), QStringLiteral("10"), kPeriod1);
    change(QDate(2024, 10, 1), QStringLiteral("14"), kPeriod1);
    change(QDate(2024, 7, 1), QStringLiteral("30"), kPeriod2);
    const Fetched<RateHistory> h = readRateHistory(db, "1", "1");
    ASSERT_TRUE(h.ok());
    ASSERT_EQ(h.value.changes.size(), 2);
    EXPECT_EQ(h.value.changes[0].first, QDate(2024, 4, 1));
    EXPECT_EQ(h.value.changes[1].second, 14.0);
}

TEST_F(LoanDocumentTest, MemberFeeNeedsOnlyTheMemberAndJoinsTheAddressParts)
{
    insertRow("MLoanMembers", {{"Code", 3}, {"Name", "SITA"}, {"ContactPerson", "SITA DEVI"}, {"Add1", "NEAR TEMPLE"}});
    MemberFee f = newMemberFee(QDate(2024, 6, 1));
    EXPECT_EQ(reasonsText(saveMemberFee(db, f, kPeriod1).reasons), "Cannot save - \rCustomer Name cannot be blank\r");
    f.memberCode = QStringLiteral("3");
    const SaveResult r = saveMemberFee(db, f, kPeriod1);
    ASSERT_TRUE(r.ok);
    const std::optional<MemberFee> back = loadMemberFee(db, r.code).value;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->amount, "0");
    EXPECT_EQ(back->accountCode, QString());
    EXPECT_EQ(memberHolder(db, "3").value.address, "SITA DEVI, NEAR TEMPLE");
    EXPECT_EQ(memberHolder(db, "3").value.name, "SITA");
    // The member and the account of a fee stay while it is kept.
    EXPECT_EQ(masters::usesOf(db, "MLoanMembers", 3).uses, QStringList{"member fees"});
    EXPECT_TRUE(masters::usesOf(db, "MLoanMembers", 4).uses.isEmpty());
}

}  // namespace
