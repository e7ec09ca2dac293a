// The slip entry sheet: a fresh sheet, slip numbering, the row arithmetic and the Delete
// key, and the save that makes one plain sale bill per run of equal slip numbers.
#include "core/globals.h"
#include "plainsaletest.h"
#include "sales/slipsheet.h"
#include "sales/ui/slipsheetwindow.h"

#include <QLineEdit>
#include <QPushButton>

using namespace sales;

namespace {

class SlipSheetTest : public PlainSaleTest {
protected:
    void TearDown() override
    {
        m_sheet.reset();
        PlainSaleTest::TearDown();
    }
    SlipSheet& sheet(const QString& company = QStringLiteral("5"))
    {
        m_sheet = std::make_unique<SlipSheet>(settings(company));
        EXPECT_FALSE(m_sheet->clearForm(QDateTime(QDate(2024, 3, 5), QTime(9, 0))).failed());
        return *m_sheet;
    }
    // Row `row` of slip `slipNo`, holding item 7 (or no item) at quantity 1.
    void slipRow(int row, const QString& slipNo, bool item = true)
    {
        m_sheet->setCell(row, SlipCol::SlipNo, slipNo);
        if (item) EXPECT_FALSE(m_sheet->pickItem(row, "7", "ITEM 7").failed());
        m_sheet->setCell(row, SlipCol::Qty, "1");
        m_sheet->calculateRow(row, SlipCol::Qty);
    }
    QStringList references()
    {
        QStringList out;
        QSqlQuery q = sql("SELECT RefferenceNo FROM SalesMain WHERE IsInUse <> 0 ORDER BY Code");
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    int linesOf(const QString& code)
    {
        return value("SELECT COUNT(*) FROM SalesSub WHERE IsInUse <> 0 AND Code = ?", {code}).toInt();
    }

    std::unique_ptr<SlipSheet> m_sheet;
};

TEST_F(SlipSheetTest, AFreshSheetHasFiftyRowsTheDateCashAndThePlaceOfTheDay)
{
    insertRow("MExhibitionSub", {{"Code", 1}, {"ExhibitionCode", kPeriod}, {"Place", "PUNE"},
                                 {"ExhibitionDateFrom", "2024-03-01"}, {"ExhibitionDateTo", "2024-03-31"}});
    SlipSheet& s = sheet();
    EXPECT_EQ(s.rowCount(), 50);
    EXPECT_EQ(s.cell(50, SlipCol::SN), "50");
    EXPECT_EQ(s.dtpDate.date(), QDate(2024, 3, 5));
    EXPECT_EQ(s.partyName, "Cash");
    EXPECT_EQ(s.address1, "PUNE");
    EXPECT_EQ(slipColumn(SlipCol::Description).caption, std::string("Item Description"));
}

struct FillCase {
    const char* name;
    const char* start;
    const char* first;
    const char* last;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillSlipNo : public SlipSheetTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillSlipNo, NumbersEveryRowFromTheStartRoundedHalfToEven)
{
    const FillCase& c = GetParam();
    SlipSheet& s = sheet();
    s.txtSlipNoStart = c.start;
    s.fillSlipNo();
    EXPECT_EQ(s.cell(1, SlipCol::SlipNo), c.first);
    EXPECT_EQ(s.cell(50, SlipCol::SlipNo), c.last);
    for (int r = 1; r <= 50; ++r) ASSERT_EQ(s.cell(r, SlipCol::Qty), "1.00") << r;
}

INSTANTIATE_TEST_SUITE_P(Cases, FillSlipNo,
                         ::testing::Values(FillCase{"HalfDownToEven", "2.5", "2", "51"},
                                           FillCase{"HalfUpToEven", "3.5", "4", "53"},
                                           FillCase{"EmptyIsZero", "", "0", "49"},
                                           FillCase{"BeyondSixteenBits", "40000", "40000", "40049"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlipSheetTest, ARowsAmountsComeFromQtyRateAndVATAndDeleteLeavesThem)
{
    SlipSheet& s = sheet();
    s.setCell(1, SlipCol::Rate, "10.00");
    s.setCell(1, SlipCol::VATPercent, "5.00");
    s.setCell(1, SlipCol::Qty, "2");
    s.calculateRow(1, SlipCol::Qty);
    QStringList cells;
    for (SlipCol c : {SlipCol::Qty, SlipCol::Amount, SlipCol::NetAmount, SlipCol::VATAmount, SlipCol::NetTotal})
        cells << s.cell(1, c);
    EXPECT_EQ(cells, QStringList({"2.00", "20.00", "20.00", "1.00", "21.00"}));
    s.deleteKey(1, SlipCol::Qty);
    EXPECT_EQ(s.cell(1, SlipCol::Qty), "");
    EXPECT_EQ(s.cell(1, SlipCol::Amount), "20.00");
}

TEST_F(SlipSheetTest, AnItemPickFillsTheRowAndDeleteOnTheNameEmptiesTheItem)
{
    SlipSheet& s = sheet();
    ASSERT_FALSE(s.pickItem(1, "7", "ITEM 7").failed());
    EXPECT_EQ(s.cell(1, SlipCol::Description), "ITEM 7");
    EXPECT_EQ(s.cell(1, SlipCol::Rate), "20.00");
    EXPECT_TRUE(s.isItemRow(1));
    s.deleteKey(1, SlipCol::Description);
    EXPECT_EQ(s.cell(1, SlipCol::ItemKey), "");
    EXPECT_FALSE(s.isItemRow(1));
}

struct SlipCase {
    const char* name;
    QList<std::pair<const char*, bool>> rows;  // slip number, holds an item
    QStringList references;
    int firstBillLines;
};
void PrintTo(const SlipCase& c, std::ostream* os) { *os << c.name; }

class SlipSave : public SlipSheetTest, public ::testing::WithParamInterface<SlipCase> {};

TEST_P(SlipSave, MakesOneBillPerRunOfEqualSlipNumbers)
{
    const SlipCase& c = GetParam();
    SlipSheet& s = sheet();
    for (int i = 0; i < c.rows.size(); ++i) slipRow(i + 1, c.rows[i].first, c.rows[i].second);
    const SlipSaveRun run = s.save();
    EXPECT_TRUE(run.refusals.isEmpty()) << run.refusals.join('\n').toStdString();
    EXPECT_FALSE(s.saveShown);
    EXPECT_EQ(references(), c.references);
    ASSERT_FALSE(run.savedCodes.isEmpty());
    EXPECT_EQ(linesOf(run.savedCodes.first()), c.firstBillLines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlipSave,
    ::testing::Values(SlipCase{"RunsOfSevenThenEight", {{"7", true}, {"7", true}, {"7", true}, {"8", true}}, {"7", "8"}, 3},
                      SlipCase{"NumbersApartAreBillsApart", {{"7", true}, {"8", true}, {"7", true}}, {"7", "8", "7"}, 1},
                      SlipCase{"EqualAsNumbersIsOneSlip", {{"7", true}, {"7.0", true}}, {"7"}, 2},
                      SlipCase{"ARowWithoutItemDoesNotStartASlip", {{"5", false}, {"5", true}}, {"5"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlipSheetTest, ALongSlipIsOneBillAndEveryBillIsCashForAFirmWithoutTheCashDefault)
{
    SlipSheet& s = sheet("5");
    s.addItemRows();
    ASSERT_EQ(s.rowCount(), 55);
    for (int r = 1; r <= 51; ++r) slipRow(r, "9");
    const SlipSaveRun run = s.save();
    ASSERT_EQ(run.savedCodes.size(), 1) << run.refusals.join('\n').toStdString();
    EXPECT_EQ(linesOf(run.savedCodes.first()), 51);
    EXPECT_EQ(value("SELECT IsCash FROM SalesMain WHERE Code = ?", {run.savedCodes.first()}).toInt(), 1);
    EXPECT_EQ(value("SELECT PartyName FROM SalesMain WHERE Code = ?", {run.savedCodes.first()}).toString(), "Cash");
}

TEST_F(SlipSheetTest, ARefusedSlipIsListedAndTheRunGoesOn)
{
    SlipSheet& s = sheet();
    s.partyName.clear();
    slipRow(1, "1");
    const SlipSaveRun run = s.save();
    EXPECT_TRUE(run.savedCodes.isEmpty());
    ASSERT_EQ(run.refusals.size(), 1);
    EXPECT_TRUE(run.refusals.first().startsWith("Slip 1: ")) << run.refusals.first().toStdString();
}

// The sheet's own add right shows Save; its slips become bills only for a user who may
// add sale bills.
TEST_F(SlipSheetTest, TheWindowSavesOnceAndOnlyWithTheAddRights)
{
    {
        frmSaleShortcutMethod none(settings());
        none.Form_Load();
        EXPECT_TRUE(none.cmdSave->isHidden());
    }
    g_strUserCode = QStringLiteral("4");
    g_strCompanyName = QStringLiteral("SHREE TRADERS");
    frmSaleShortcutMethod w(settings());
    w.m_blnAdd = true;
    w.Form_Load();
    ASSERT_FALSE(w.cmdSave->isHidden());
    EXPECT_EQ(w.txtPartyName->text(), "Cash");
    w.sheet().setCell(1, SlipCol::SlipNo, "3");
    ASSERT_FALSE(w.sheet().pickItem(1, "7", "ITEM 7").failed());

    insertRow("UserRights", {{"UserCode", 4}, {"MMenuName", "mnuTransactionSale"}, {"AllowView", 1},
                             {"AllowAdd", 0}, {"AllowModify", 1}, {"AllowDelete", 1}});
    w.cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_EQ(messages.requests().first().title, "SHREE TRADERS");
    EXPECT_TRUE(references().isEmpty());
    EXPECT_FALSE(w.cmdSave->isHidden()) << "the sheet is kept for a user who may save it";

    sql("UPDATE UserRights SET AllowAdd = 1 WHERE UserCode = 4");
    w.cmdSave->click();
    EXPECT_TRUE(w.cmdSave->isHidden());
    EXPECT_EQ(references(), QStringList{"3"});
    w.cmdSave_Click();
    EXPECT_EQ(references(), QStringList{"3"});
    g_strUserCode.clear();
    g_strCompanyName.clear();
}

}  // namespace
