// The totals panel both sale bill windows share, on its own: the amounts it shows for no
// bill, a new bill and a worked one, the typed concession percent kept while it reads the
// bill's number, what it reads back, and the number keys its typed boxes take.
#include "sales/ui/saletotalspanel.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace sales;
using sales::ui::SaleTotalsPanel;

namespace {

class TotalsPanelTest : public ::testing::Test {
protected:
    QWidget window;
    QWidget* batches = new QWidget(&window);
    SaleTotalsPanel* panel = new SaleTotalsPanel(batches, {.walkButtons = true, .batchWidthTwips = 7800}, &window);

    QString text(SaleField f) const { return panel->box(f)->text(); }
};

struct ShowCase {
    const char* name;
    PlainAmounts shown;
    bool replaced;
    const char* typedPercent;  // the percent box before
    double percent;            // the bill's percent
    const char* percentText;   // the percent box after
    const char* total;
    const char* roundOff;
    const char* net;
};
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class ShowAmounts : public TotalsPanelTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowAmounts, ShowsTheBillsAmountsAndKeepsATypedPercentThatReadsTheSame)
{
    const ShowCase& c = GetParam();
    panel->box(SaleField::ConcessionPercent)->setText(QString::fromLatin1(c.typedPercent));
    panel->showAmounts({.totalAmount = 200, .concessionAmount = 25, .roundOff = 0.5, .netAmount = 175.5}, c.percent,
                       c.shown, c.replaced);
    EXPECT_EQ(text(SaleField::ConcessionPercent), c.percentText);
    EXPECT_EQ(text(SaleField::TotalAmount), c.total);
    EXPECT_EQ(text(SaleField::RoundOff), c.roundOff);
    EXPECT_EQ(text(SaleField::NetAmount), c.net);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowAmounts,
    ::testing::Values(ShowCase{"NoBillEmptiesEveryBox", PlainAmounts::None, true, "5", 0, "", "", "", ""},
                      ShowCase{"NewBillShowsZeroPercentAndNoRoundOff", PlainAmounts::New, true, "5", 0, "0.00",
                               "200.00", "", "175.50"},
                      ShowCase{"TypedPercentReadingTheBillsStays", PlainAmounts::Worked, false, "12.50", 12.5,
                               "12.50", "200.00", "0.50", "175.50"},
                      ShowCase{"ChangedPercentShowsTheBillsNumber", PlainAmounts::Worked, false, "10", 12.5, "12.5",
                               "200.00", "0.50", "175.50"},
                      ShowCase{"ReplacedBillRewritesTheTypedPercent", PlainAmounts::Worked, true, "12.50", 12.5,
                               "12.5", "200.00", "0.50", "175.50"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TotalsPanelTest, ReadsBackWhatIsTypedAndWhatIsShown)
{
    panel->showWorked({.totalAmount = 300, .concessionAmount = 30, .roundOff = -0.25, .netAmount = 269.75});
    panel->box(SaleField::ConcessionPercent)->setText(QStringLiteral("10"));
    EXPECT_EQ(panel->typedAmounts(), (ui::TypedAmounts{10, 30, -0.25}));
    EXPECT_EQ(panel->shownTotals(), (SaleTotals{300, 30, -0.25, 269.75}));
    // A stored bill's amounts show as it holds them, the percent with them.
    panel->showStored({.totalAmount = 99.125, .concessionAmount = 0, .roundOff = 0, .netAmount = 99.125}, 7.5);
    EXPECT_EQ(text(SaleField::TotalAmount), "99.125");
    EXPECT_EQ(text(SaleField::ConcessionPercent), "7.5");
}

TEST_F(TotalsPanelTest, TypedAmountsTakeNumberKeysOnly)
{
    window.show();
    for (SaleField f : {SaleField::ConcessionPercent, SaleField::ConcessionAmount, SaleField::RoundOff}) {
        QLineEdit* box = panel->box(f);
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1a-2.5x"));
        EXPECT_EQ(box->text(), "1-2.5") << int(f);
    }
}

}  // namespace
