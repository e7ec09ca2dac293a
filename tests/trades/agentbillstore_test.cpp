// The agent bill's store: loading a version, numbering, the versioned save in one
// transaction, the serials and amounts stored.
#include "support/params.h"
#include "support/refusal.h"
#include "trades/agentbillstore.h"
#include "trades/agentbilltotals.h"
#include "tradestest.h"

using namespace trades;

namespace {

// Saves go through two overloads: a ShownAgentBill holds texts as typed, an AgentBill the numbers
// as loaded. Both save for the test period and user 5, which land in ExhibitionCode and UserCode.
class AgentBillStore : public TradesTest {
protected:
    // A bill as the window hands it over: agent 7, the lines given, worked out.
    static ShownAgentBill bill(const QVector<AgentBillRow>& lines, const QString& code = {}, const QString& number = {})
    {
        // An empty code makes the save a new bill, while a given code names the version being
        // modified, which the save then retires.
        ShownAgentBill b;
        b.header.code = code;
        b.header.name = number;
        b.header.partyCode = "7";
        b.header.partyName = "Gulf Links";
        b.header.date = QDate(2024, 4, 2);
        b.rows = lines;
        // Works the amounts out with the round-off setting off, so paise stay in the net. A test
        // that changes a row or the percent afterwards must call calculateTotal again, or the
        // header would still hold the old sums.
        calculateTotal(b.rows, b.amounts, false);
        return b;
    }
    SaveResult save(const ShownAgentBill& b) { return saveShownAgentBill(db, b, {kPeriod, "5"}); }
    SaveResult save(const AgentBill& b) { return saveAgentBill(db, b, {kPeriod, "5"}); }
    QString inUse(const QString& table, int code)
    {
        // Gives the flags of all rows of that code in one text, such as "0,0" for two retired
        // lines. A table name cannot be a bound value, so it is put into the SQL, while the code
        // is bound.
        return value(QStringLiteral("SELECT group_concat(IsInUse) FROM %1 WHERE Code = ?").arg(table), {code})
            .toString();
    }
};

TEST_F(AgentBillStore, TheFirstBillGetsCodeAndNumberOne)
{
    // The texts after the name are charge, discount and paid. The line's total stays 500 and its
    // balance is 500 - 100 - 400 = 0, while the bill counts 500 - 100 = 400.
    const SaveResult saved = save(bill({candidate("1", "Anil", "500", "100", "400")}));
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    EXPECT_EQ(saved.code, "1");
    EXPECT_EQ(saved.number, "1");
    // Joining the columns checks them in one comparison. In SQLite || with a NULL gives NULL, so a
    // single column left unset would turn the whole text empty and fail the check.
    EXPECT_EQ(value("SELECT ExhibitionCode || '|' || UserCode || '|' || IsInUse || '|' || TotalAmount || '|' || "
                    "NetAmount || '|' || Date FROM AgentBillMain")
                  .toString(),
              "3|5|1|400.0|400.0|2024-04-02");
    EXPECT_EQ(value("SELECT SlNo || '|' || CandidateName || '|' || ServiceCharge || '|' || Total || '|' || "
                    "Discount || '|' || Paid || '|' || Balance || '|' || IsInUse FROM AgentBillSub")
                  .toString(),
              "1|Anil|500.0|500.0|100.0|400.0|0.0|1");
}

TEST_F(AgentBillStore, ANewBillContinuesTheNumbersOfEveryPeriodAndRetiredVersion)
{
    // Bill 9 is both retired and of another period, yet its number still counts: the new bill gets
    // 9 + 1 = 10, and its code follows the highest code, 2 + 1 = 3. A number once given is thus
    // not given again.
    addBill(1, 5, {{"ExhibitionCode", 2}});
    addBill(2, 9, {{"ExhibitionCode", 2}, {"IsInUse", 0}});
    const SaveResult saved = save(bill({candidate("1", "Anil", "500")}));
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.code, "3");
    EXPECT_EQ(saved.number, "10");
}

TEST_F(AgentBillStore, ModifyingABillWritesANewVersionUnderItsNumberAndRetiresTheOld)
{
    addBill(3, 7, {{"MemberCode", "M-12"}}, {"1", "2"});
    // Saving under code 3 adds a version with the next code, 4, and keeps number 7. Code 3 stays
    // in the tables with its header and both lines set to not in use.
    const SaveResult saved = save(bill({candidate("1", "Anil", "500")}, "3", "7"));
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    EXPECT_EQ(saved.code, "4");
    EXPECT_EQ(saved.number, "7");
    EXPECT_EQ(inUse("AgentBillMain", 3), "0");
    EXPECT_EQ(inUse("AgentBillSub", 3), "0,0");
    EXPECT_EQ(inUse("AgentBillMain", 4), "1");
    EXPECT_EQ(inUse("AgentBillSub", 4), "1");
    const Fetched<std::optional<AgentBill>> shown = loadAgentBill(db, "4");
    ASSERT_TRUE(shown.value());
    EXPECT_EQ(shown.value()->header.name, "7");
    // A retired version is no longer loaded. The empty optional means no such bill in use, which
    // is different from a failed read, and okValue is asked for the former.
    EXPECT_FALSE(okValue(loadAgentBill(db, "3")));
}

TEST_F(AgentBillStore, AFailureMidSaveLeavesTheBillInUseAndNothingWritten)
{
    addBill(3, 7, {}, {"1", "2"});
    // Created after addBill, which itself inserts a line with serial 2 and would be refused. The
    // save's first line goes in and its second is stopped. ABORT undoes just the failing
    // statement, so only a rollback of the transaction can take back what was written before it.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON AgentBillSub WHEN NEW.SlNo = '2' "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    // The snapshot covers header and lines, so a retired flag, a new header or a stray first line
    // would each show as a difference.
    const QStringList before = tableRows({"AgentBillMain", "AgentBillSub"});
    const SaveResult saved =
        save(bill({candidate("1", "Anil", "500"), candidate("2", "Binu", "300")}, "3", "7"));
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.failure.description.contains("injected")) << saved.failure.description.toStdString();
    EXPECT_EQ(tableRows({"AgentBillMain", "AgentBillSub"}), before);
    EXPECT_TRUE(okValue(loadAgentBill(db, "3")));
}

TEST_F(AgentBillStore, TheSecondOfTwoWindowsModifyingABillIsRefused)
{
    addBill(3, 7, {}, {"1"});
    // Both windows hold code 3. The first save retires it and makes a newer version, so the second
    // still names a version no longer in use and must not write over the first one's work.
    const ShownAgentBill first = bill({candidate("1", "Anil", "500")}, "3", "7");
    const ShownAgentBill second = bill({candidate("1", "Binu", "900")}, "3", "7");
    ASSERT_TRUE(save(first).ok);
    const QStringList before = tableRows({"AgentBillMain", "AgentBillSub"});
    const SaveResult refused = save(second);
    EXPECT_FALSE(refused.ok);
    // The refusal comes as a reason in the user's words. Each reason ends with a carriage return,
    // the heading included.
    EXPECT_EQ(cannotSaveText(refused.reasons),
              "Cannot save - \rThis bill has been saved again in another window\r");
    EXPECT_EQ(tableRows({"AgentBillMain", "AgentBillSub"}), before);
}

TEST_F(AgentBillStore, ASaveWithoutAnAgentIsRefusedOnTheAgentName)
{
    ShownAgentBill b = bill({candidate("1", "Anil", "500")});
    // Only the code is blanked and the name stays "Gulf Links", so it is the code that decides,
    // and a blank counts as empty. The reason is still placed on the name box.
    b.header.partyCode = " ";
    const SaveResult refused = save(b);
    ASSERT_EQ(refused.reasons.size(), 1);
    EXPECT_EQ(refused.reasons.first().field, PartyNameField);
    EXPECT_EQ(cannotSaveText(refused.reasons), "Cannot save - \rAgent Name cannot be blank\r");
    EXPECT_EQ(value("SELECT COUNT(*) FROM AgentBillMain").toInt(), 0);
}

TEST_F(AgentBillStore, OnlyNamedLinesAreStoredUnderTheirOwnSerials)
{
    AgentBillRow unnamed = candidate("2", "", "700");
    const SaveResult saved =
        save(bill({candidate("1", "Anil", "500"), unnamed, candidate("3", " ", "300"), candidate("4", "", "")}));
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(value("SELECT group_concat(SlNo, ',') FROM AgentBillSub").toString(), "1,3");
    // The unnamed row counted in the bill's total although it is not a line.
    EXPECT_EQ(value("SELECT TotalAmount FROM AgentBillMain").toDouble(), 1500.0);
}

TEST_F(AgentBillStore, AmountsAreStoredAsTheNumbersTheTotalsCounted)
{
    ShownAgentBill b = bill({});
    AgentBillRow line = candidate("1", "Anil", "1", "", "12.345");
    // The line is added after bill() has worked out an empty bill, so the totals are run again
    // before the save.
    b.rows << line;
    calculateTotal(b.rows, b.amounts, false);
    ASSERT_TRUE(save(b).ok);
    // Paid 12.345 is stored as 12.35, and the balance follows from the rounded amount: 1 - 12.35 =
    // -11.35. An overpaid line keeps its sign.
    EXPECT_EQ(value("SELECT ServiceCharge || '|' || Total || '|' || Discount || '|' || Paid || '|' || Balance "
                    "FROM AgentBillSub")
                  .toString(),
              "1.0|1.0|0.0|12.35|-11.35");
    // Total less discount over the stored lines must equal the stored header, here 1, so bill and
    // lines cannot drift apart by the rounding.
    EXPECT_EQ(value("SELECT SUM(Total - Discount) FROM AgentBillSub").toDouble(),
              value("SELECT TotalAmount FROM AgentBillMain").toDouble());
}

// Every cell typed into a named row comes back from the store in its own column, as the
// number stored: a row's texts, the stored line and the table's columns pair up.
TEST_F(AgentBillStore, EveryTypedCellIsStoredInItsOwnColumnAndShownBackAsStored)
{
    AgentBillRow row = candidate("4", "Anil", "500.5", "20", "30");
    row[AgentCol::PassportNo] = "K123";
    row[AgentCol::TravelDate] = "01/05/24";
    row[AgentCol::VisaDate] = "02/05/24";
    row[AgentCol::Flight] = "AI 933";
    row[AgentCol::Cetegory] = "Mason";
    row[AgentCol::TicketCancel] = "12.345";
    row[AgentCol::Remark] = "urgent";
    ShownAgentBill b = bill({row});
    b.amounts.concessionPercent = "2.5";
    // Needed again because the percent was set after bill(). The line gives 500.5 + 12.35 =
    // 512.85, less 20 is 492.85. A concession of 2.5% is 12.32, which leaves 480.53 net.
    calculateTotal(b.rows, b.amounts, false);
    const SaveResult saved = save(b);
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    const AgentBill stored = *okValue(loadAgentBill(db, saved.code));
    ASSERT_EQ(stored.lines.size(), 1);
    const AgentBillRow shown = storedAgentRow(stored.lines[0]);
    // The cells are joined in column order, so a value stored in or read from a neighbouring
    // column changes the text. Amounts come back as the number, 500.5 and not 500.50. The balance
    // is 512.85 - 20 - 30 = 462.85.
    EXPECT_EQ(QStringList(shown.cells.begin(), shown.cells.end()).join('|'),
              "4|Anil|K123|01/05/24|02/05/24|AI 933|Mason|500.5|12.35|512.85|20|30|462.85|urgent");
    const AgentBillAmountTexts a = storedAmountTexts(stored.amounts);
    EXPECT_EQ(QStringList({a.totalAmount, a.concessionPercent, a.concessionAmount, a.roundOff, a.netAmount}).join('|'),
              "492.85|2.5|12.32|0|480.53");
}

TEST_F(AgentBillStore, LoadsTheInUseVersionWithItsLinesInSerialOrder)
{
    // The lines go in backwards, so the order cannot come from insertion. Serials are texts but
    // must sort as numbers: 1, 9, 10, where text order would give 1, 10, 9.
    addBill(3, 7, {{"MemberCode", "M-12"}, {"OtherExpenses", 25}}, {"10", "9", "1"});
    addBill(4, 8, {{"IsInUse", 0}}, {"1"});
    const Fetched<std::optional<AgentBill>> read = loadAgentBill(db, "3");
    ASSERT_TRUE(read.ok());
    ASSERT_TRUE(read.value());
    const AgentBill& b = *read.value();
    EXPECT_EQ(b.header.memberCode, "M-12");
    EXPECT_EQ(b.amounts.roundOff, 25);
    EXPECT_EQ(b.amounts.totalAmount, 100);
    ASSERT_EQ(b.lines.size(), 3);
    EXPECT_EQ(b.lines[0].slNo, "1");
    EXPECT_EQ(b.lines[1].slNo, "9");
    EXPECT_EQ(b.lines[2].slNo, "10");
    EXPECT_EQ(b.lines[2].serviceCharge, 100);
    // A retired code and a blank one both read without failure and give no bill.
    EXPECT_FALSE(okValue(loadAgentBill(db, "4")));
    EXPECT_FALSE(okValue(loadAgentBill(db, " ")));
}

TEST_F(AgentBillStore, TheMemberCodeIsCarriedToTheNewVersion)
{
    addBill(3, 7, {{"MemberCode", "M-12"}}, {"1"});
    AgentBill b = *okValue(loadAgentBill(db, "3"));
    // The loaded bill keeps its code, so the save writes a new version and retires code 3. The
    // query then sees only the new row, and the member code found there must have been carried
    // over.
    workOutBill(b.lines, b.amounts, false);
    ASSERT_TRUE(save(b).ok);
    EXPECT_EQ(value("SELECT MemberCode FROM AgentBillMain WHERE IsInUse <> 0").toString(), "M-12");
}

// One step from the number shown, and the code of the bill it should reach. An empty code means
// that no bill is found, which is not a failure.
struct WalkCase {
    const char* name;
    Walk move;
    const char* shownNumber;
    const char* code;
};

class AgentBillWalk : public AgentBillStore, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(AgentBillWalk, FindsTheInUseBillsOfThePeriodByNumber)
{
    // Codes and numbers run in different orders on purpose. In use for the period are number 2
    // (code 1), number 9 (code 5) and number 10 (code 2), so a walk ordered by code would land on
    // another bill.
    addBill(1, 2);
    addBill(2, 10);
    addBill(3, 4, {{"IsInUse", 0}});        // retired
    addBill(4, 1, {{"ExhibitionCode", 2}});  // another period
    addBill(5, 9);
    const WalkCase& c = GetParam();
    const Fetched<QString> found = walkAgentBills(db, kPeriod, c.move, c.shownNumber);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value(), c.code);
}

// Next from 2 finds 9, code 5. Compared as texts, "10" would sort before "2" and never be met
// going up. Previous from 9 passes over the retired 4 and reaches 2, code 1. With nothing shown,
// Next starts at the lowest number while Previous has nothing below it.
INSTANTIATE_TEST_SUITE_P(Walks, AgentBillWalk,
                         ::testing::Values(WalkCase{"FirstIsTheLowestNumber", Walk::First, "", "1"},
                                           WalkCase{"LastIsTheHighestNumber", Walk::Last, "", "2"},
                                           WalkCase{"NextFromNothingIsTheLowest", Walk::Next, "", "1"},
                                           WalkCase{"PreviousFromNothingFindsNothing", Walk::Previous, "", ""},
                                           WalkCase{"NextComparesNumbersNotTexts", Walk::Next, "2", "5"},
                                           WalkCase{"PreviousSkipsRetiredVersions", Walk::Previous, "9", "1"}),
                         caseName<WalkCase>);

TEST_F(AgentBillStore, GoToFindsANumberOfThePeriodOnly)
{
    addBill(1, 2);
    addBill(2, 5, {{"ExhibitionCode", 2}});
    addBill(3, 6, {{"IsInUse", 0}});
    EXPECT_EQ(okValue(agentBillOfNumber(db, kPeriod, "2")), "1");
    // The text is compared as a number, so "2.0" finds bill 2. Numbers 5 and 6 exist, but one is
    // of another period and the other retired, so both give an empty code.
    EXPECT_EQ(okValue(agentBillOfNumber(db, kPeriod, "2.0")), "1");
    EXPECT_EQ(okValue(agentBillOfNumber(db, kPeriod, "5")), "");
    EXPECT_EQ(okValue(agentBillOfNumber(db, kPeriod, "6")), "");
    EXPECT_EQ(okValue(agentBillOfNumber(db, kPeriod, "2' OR 1=1 --")), "");
}

// A typed amount that is not a number, is below 0 or is beyond the bills' bound stores
// nothing, and its reason names the cell; the round-off alone may lower the net.
using AgentAmountCase = TypedCellCase;  // a cell of the second line, or a header box

class AgentBillAmountTest : public AgentBillStore, public ::testing::WithParamInterface<AgentAmountCase> {};

TEST_P(AgentBillAmountTest, ABadTypedAmountIsRefusedWithItsCellAndNothingIsWritten)
{
    const AgentAmountCase& c = GetParam();
    ShownAgentBill b = bill({candidate("1", "Anil", "500"), candidate("2", "Ravi", "300", "10", "20")});
    // The text is put in after bill() has worked out the amounts, so the save itself has to judge
    // it. A case sets either a cell or a header box, and the one not meant is -1.
    if (c.column >= 0) b.rows[1].cells[size_t(c.column)] = QString::fromUtf8(c.text);
    if (c.field == ConcessionPercentField) b.amounts.concessionPercent = QString::fromUtf8(c.text);
    if (c.field == RoundOffField) b.amounts.roundOff = QString::fromUtf8(c.text);
    const QStringList before = tableRows({kAgentBillMain, kAgentBillSub});
    if (expectRefusal(save(b), c.reason, c.column >= 0 ? 1 : -1, c.column, c.field))
        EXPECT_EQ(tableRows({kAgentBillMain, kAgentBillSub}), before);
}

constexpr int kSC = int(AgentCol::ServiceCharge);

// A save is stricter than the totals, which read "12abc" as 12 and "1,250.5" as 1: here both are
// refused. "1e15" is a number, so it fails on its size. The bound of 1000000000 is itself allowed,
// and it holds below zero too, where only the round-off may go.
INSTANTIATE_TEST_SUITE_P(
    Amounts, AgentBillAmountTest,
    ::testing::Values(
        AgentAmountCase{"LettersAfterTheCharge", kSC, -1, "12abc", "SC of line 2 is not a number"},
        AgentAmountCase{"OnlyLettersPaid", int(AgentCol::Paid), -1, "abc", "Paid of line 2 is not a number"},
        AgentAmountCase{"HugeTicketCancel", int(AgentCol::TicketCancel), -1, "1e15",
                        "Ticket Cancel of line 2 cannot be more than 1000000000"},
        AgentAmountCase{"NegativeDiscount", int(AgentCol::Discount), -1, "-5", "Disc. of line 2 cannot be negative"},
        AgentAmountCase{"GroupedDigitsAreNotOneNumber", kSC, -1, "1,250.5", "SC of line 2 is not a number"},
        AgentAmountCase{"LettersInTheConcessionPercent", -1, ConcessionPercentField, "5x",
                        "Concession % is not a number"},
        AgentAmountCase{"HugeRoundOffBelowZero", -1, RoundOffField, "-1e15",
                        "Round Off cannot be more than 1000000000"},
        AgentAmountCase{"RoundOffBelowZeroSaves", -1, RoundOffField, "-0.40", ""},
        AgentAmountCase{"BlanksAroundANumberSave", kSC, -1, " 300 ", ""},
        AgentAmountCase{"TheBoundItselfSaves", kSC, -1, "1000000000", ""}),
    caseName<AgentAmountCase>);

// The window's bill number cannot be typed, but a store call may still carry another bill's
// number: the data file's guard refuses it, in the user's words.
TEST_F(AgentBillStore, ANumberAnotherBillHoldsIsRefusedInTheUsersWords)
{
    addBill(3, 7, {}, {"1"});
    addBill(4, 8, {}, {"1"});
    const QStringList before = tableRows({kAgentBillMain, kAgentBillSub});
    // Code 4 is in use, so the save is not stopped as outdated. What stops it is number 7, which
    // belongs to code 3.
    const SaveResult r = save(bill({candidate("1", "Anil", "500")}, "4", "7"));
    EXPECT_FALSE(r.ok);
    // The refusal must arrive as a reason and not as a database failure, so the user reads about
    // the invoice number and both bills stay as they were.
    EXPECT_FALSE(r.failure.failed()) << failureText(r.failure).toStdString();
    ASSERT_EQ(r.reasons.size(), 1);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rInv. No. 7 already exists\r");
    EXPECT_EQ(tableRows({kAgentBillMain, kAgentBillSub}), before);
}

}  // namespace
