#include "core/clock.h"
#include "core/rowset.h"
#include "core/ui/datagrid.h"
#include "core/ui/flexgrid.h"
#include "stock/changeableratestore.h"
#include "stock/ui/changeableratewindow.h"
#include "stockwindowtest.h"

#include <QApplication>
#include "core/ui/datebox.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// ---- the store ----------------------------------------------------------------------

class ChangeableRateStore : public StockWindowTest {
protected:
    SaveResult save(const stock::ChangeableRate& r, bool adding, bool wine = false)
    {
        return stock::saveChangeableRate(db, r, adding, wine, kPeriod);
    }
    QString row(qint64 id)
    {
        return value("SELECT ItemCode || '|' || COALESCE(PartyCode, '-') || '|' || ExhibitionCode || '|' || "
                     "COALESCE(Rate, '-') || '|' || COALESCE(Rate1, '-') || '|' || COALESCE(Rate2, '-') || '|' || "
                     "COALESCE(Rate3, '-') || '|' || RateDateDay || RateDateMonth || RateDateYear "
                     "FROM MItemChangeableRate WHERE Id = ?",
                     {id})
            .toString();
    }
};

TEST_F(ChangeableRateStore, EmptyTableGivesIdOneAndEachSaveTakesTheNext)
{
    EXPECT_EQ(okValue(stock::nextChangeableRateId(db)), "1");
    const SaveResult first = save({"", "7", "", QDate(2024, 3, 5), "12.345", "", ""}, true);
    ASSERT_TRUE(first.ok) << first.failure.description.toStdString();
    EXPECT_EQ(first.code, "1");
    EXPECT_EQ(okValue(stock::nextChangeableRateId(db)), "2");
}

TEST_F(ChangeableRateStore, RateIsStoredRoundedWithATwoDigitDayAndMonth)
{
    ASSERT_TRUE(save({"", "7", "", QDate(2024, 3, 5), "12.345", "", ""}, true).ok);
    EXPECT_EQ(row(1), "7|-|3|12.35|-|-|-|05032024");
    const QVector<stock::ListedRate> listed = okValue(stock::listChangeableRates(db, "7", false, ""));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].dateText, "05/03/2024");
    EXPECT_EQ(listed[0].rate1, "12.35");
}

TEST_F(ChangeableRateStore, WineShopRowHoldsThreeRatesOfOneParty)
{
    ASSERT_TRUE(save({"", "7", "4", QDate(2024, 6, 10), "100", "", "abc"}, true, true).ok);
    EXPECT_EQ(row(1), "7|4|3|-|100.0|0.0|0.0|10062024");
    // Outside wine-shop mode the row is listed with an empty rate.
    const QVector<stock::ListedRate> plain = okValue(stock::listChangeableRates(db, "7", false, ""));
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain[0].rate1, "");
    const QVector<stock::ListedRate> wine = okValue(stock::listChangeableRates(db, "7", true, "4"));
    ASSERT_EQ(wine.size(), 1);
    EXPECT_EQ(wine[0].rate1 + "/" + wine[0].rate2 + "/" + wine[0].rate3, "100.00/0.00/0.00");
    EXPECT_TRUE(okValue(stock::listChangeableRates(db, "7", true, "5")).isEmpty());
}

TEST_F(ChangeableRateStore, PartyIsNeededOnlyInWineShopMode)
{
    const SaveResult wine = save({"", "7", "", QDate(2024, 6, 10), "100", "", ""}, true, true);
    EXPECT_FALSE(wine.ok);
    EXPECT_EQ(cannotSaveText(wine.reasons), "Cannot save - \rParty cannot be blank\r");
    EXPECT_TRUE(save({"", "7", "", QDate(2024, 6, 10), "100", "", ""}, true, false).ok);
    EXPECT_EQ(cannotSaveText(save({"", " ", "", QDate(2024, 6, 10), "1", "", ""}, true).reasons),
              "Cannot save - \rItem cannot be blank\r");
}

TEST_F(ChangeableRateStore, BlankRateIsRefusedInEitherModeAndNothingIsStored)
{
    for (const bool wine : {false, true}) {
        const SaveResult blank = save({"", "7", "4", QDate(2024, 6, 10), "  ", "5", "6"}, true, wine);
        EXPECT_FALSE(blank.ok);
        EXPECT_EQ(cannotSaveText(blank.reasons), "Cannot save - \rRate cannot be blank\r");
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemChangeableRate").toInt(), 0);
    EXPECT_TRUE(save({"", "7", "4", QDate(2024, 6, 10), "0", "", ""}, true, true).ok);  // a rate of 0 is a rate
}

TEST_F(ChangeableRateStore, NewRowTakesTheNextIdAtSaveWhateverTheWindowProposed)
{
    addRate(1, 7, QDate(2024, 1, 5), {{"Rate", 90}});
    const SaveResult saved = save({"1", "7", "", QDate(2024, 6, 10), "100", "", ""}, true);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.code, "2");
    EXPECT_EQ(row(1), "7|-|2|90.0|-|-|-|05012024");
}

TEST_F(ChangeableRateStore, ChangeFindsARowOfAnEarlierPeriodByItsIdAndStampsThisPeriod)
{
    addRate(4, 7, QDate(2023, 1, 5), {{"Rate", 90}, {"ExhibitionCode", kOtherPeriod}});
    const SaveResult saved = save({"4", "7", "9", QDate(2023, 2, 6), "95", "1", "2"}, false);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemChangeableRate").toInt(), 1);
    // Only the plain rate's columns change outside wine-shop mode.
    EXPECT_EQ(row(4), "7|-|3|95.0|-|-|-|06022023");
}

TEST_F(ChangeableRateStore, ChangeOfARowNoLongerStoredWritesNothing)
{
    const SaveResult saved = save({"4", "7", "", QDate(2023, 2, 6), "95", "", ""}, false);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.failure.description, "This rate is no longer stored; it was not changed.");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemChangeableRate").toInt(), 0);
}

TEST_F(ChangeableRateStore, RatesOfOneDateAreAllListedLatestDateFirst)
{
    addRate(1, 7, QDate(2024, 1, 5), {{"Rate", 100}});
    addRate(2, 7, QDate(2024, 10, 20), {{"Rate", 130}});
    addRate(3, 7, QDate(2024, 1, 5), {{"Rate", 101}});
    addRate(4, 8, QDate(2024, 12, 1), {{"Rate", 5}});
    QStringList shown;
    for (const stock::ListedRate& r : okValue(stock::listChangeableRates(db, "7", false, "")))
        shown << r.id + ":" + r.dateText;
    EXPECT_EQ(shown, (QStringList{"2:20/10/2024", "3:05/01/2024", "1:05/01/2024"}));
}

// ---- the window -----------------------------------------------------------------------

class ChangeableRateWindow : public StockWindowTest {
protected:
    void SetUp() override
    {
        StockWindowTest::SetUp();
        makeItem(1, {{"Name", "APPLE"}});
        makeItem(2, {{"Name", "BANANA"}});
        addParty(1, "KAMAL STORES");
        addParty(2, "CASH", 1);
    }
    void open(bool add = true, bool modify = true)
    {
        window = std::make_unique<frmChangeableRate>();
        window->strFormCaption = "Set Changeable Rate";
        window->strTableCategoryName = "MItemMaster";
        window->m_blnView = true;
        window->m_blnAdd = add;
        window->m_blnModify = modify;
        window->show();
    }
    QStringList ratesShown(int col = 2) const
    {
        QStringList out;
        for (int r = window->msgRemark->fixedRows(); r < window->msgRemark->rows(); ++r)
            out << window->msgRemark->textMatrix(r, 1) + "=" + window->msgRemark->textMatrix(r, col);
        return out;
    }
    int rateCount() { return value("SELECT COUNT(*) FROM MItemChangeableRate").toInt(); }
    void TearDown() override
    {
        window.reset();  // its lists read from the test's data file
        StockWindowTest::TearDown();
    }

    std::unique_ptr<frmChangeableRate> window;
};

TEST_F(ChangeableRateWindow, OpensOnTheFirstItemWithItsLatestRateInTheDetail)
{
    addRate(1, 1, QDate(2024, 1, 5), {{"Rate", 100}});
    addRate(2, 1, QDate(2024, 6, 10), {{"Rate", 120}, {"ExhibitionCode", kOtherPeriod}});
    open();
    EXPECT_EQ(window->windowTitle(), "Set Changeable Rate -View");
    EXPECT_EQ(window->fraDetail->title(), "APPLE");
    EXPECT_EQ(window->fraParty->title(), "KAMAL STORES");
    EXPECT_EQ(window->msgParty->rows(), 1);  // cash and bank accounts are not parties
    EXPECT_EQ(ratesShown(), (QStringList{"10/06/2024=120.00", "05/01/2024=100.00"}));
    EXPECT_EQ(window->txtID->text(), "2");
    EXPECT_EQ(window->txtRate->text(), "120.00");
    EXPECT_EQ(window->dtpDate->date(), QDate(2024, 6, 10));
    EXPECT_TRUE(window->msgRemark->colHidden(3));
    EXPECT_FALSE(window->txtRate2->isVisible());

    window->msgList->setRow(1);
    EXPECT_EQ(window->fraDetail->title(), "BANANA");
    EXPECT_TRUE(ratesShown().isEmpty());
    EXPECT_EQ(window->txtRate->text(), "");
    EXPECT_EQ(window->dtpDate->date(), Clock::today());
}

TEST_F(ChangeableRateWindow, ChoosingARateRowPutsItsDateBackInThePicker)
{
    addRate(1, 1, QDate(2024, 3, 5), {{"Rate", 100}});
    addRate(2, 1, QDate(2024, 6, 10), {{"Rate", 120}});
    open();
    window->msgRemark->setRow(2);
    EXPECT_EQ(window->txtSNo->text(), "2");
    EXPECT_EQ(window->txtID->text(), "1");
    EXPECT_EQ(window->dtpDate->date(), QDate(2024, 3, 5));
}

TEST_F(ChangeableRateWindow, RatesAreShownAndAddedWithoutAnyParty)
{
    sql("DELETE FROM MParty");
    addRate(1, 1, QDate(2024, 3, 5), {{"Rate", 100}});
    open();
    EXPECT_EQ(ratesShown(), QStringList{"05/03/2024=100.00"});
    EXPECT_EQ(window->fraParty->title(), "");
    window->form->cmdAdd->click();
    ASSERT_EQ(window->form->mode(), FormMode::Add);
    EXPECT_EQ(window->windowTitle(), "Set Changeable Rate -Add");
    EXPECT_FALSE(window->fraRemarkCategory->isEnabled());
    window->dtpDate->setDate(QDate(2024, 7, 1));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->dtpDate->setFocus();
    QTest::keyClick(window->dtpDate, Qt::Key_Tab);  // leaves the date for the rate
    ASSERT_EQ(QApplication::focusWidget(), window->txtRate);
    QTest::keyClicks(window->txtRate, "1a5.5");  // letters are refused
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(window->form->mode(), FormMode::View);
    EXPECT_EQ(value("SELECT Rate || '|' || COALESCE(PartyCode, '-') FROM MItemChangeableRate WHERE Id = 2").toString(),
              "15.5|-");
    EXPECT_EQ(ratesShown(), (QStringList{"01/07/2024=15.50", "05/03/2024=100.00"}));
}

TEST_F(ChangeableRateWindow, WineShopAddNeedsAParty)
{
    g_blnUseAsWineShop = true;
    sql("DELETE FROM MParty");
    open();
    window->form->cmdAdd->click();
    EXPECT_EQ(window->form->mode(), FormMode::View);
}

TEST_F(ChangeableRateWindow, ChoosingARateRowWhileAddingKeepsTheNewId)
{
    addRate(1, 1, QDate(2024, 3, 5), {{"Rate", 100}});
    addRate(2, 1, QDate(2024, 3, 9), {{"Rate", 104}});
    open();
    window->form->cmdAdd->click();
    EXPECT_EQ(window->txtID->text(), "3");
    window->msgRemark->setRow(2);  // lends its date and rate
    EXPECT_EQ(window->txtID->text(), "3");
    EXPECT_EQ(window->txtRate->text(), "100.00");
    EXPECT_EQ(window->dtpDate->date(), QDate(2024, 3, 5));
    window->txtRate->setText("110");
    window->form->cmdSave->click();
    EXPECT_EQ(rateCount(), 3);
    EXPECT_EQ(value("SELECT Rate FROM MItemChangeableRate WHERE Id = 1").toDouble(), 100);
    EXPECT_EQ(value("SELECT Rate FROM MItemChangeableRate WHERE Id = 3").toDouble(), 110);
}

TEST_F(ChangeableRateWindow, ModifyChangesTheChosenRowEvenOfAnEarlierPeriod)
{
    addRate(1, 1, QDate(2023, 3, 5), {{"Rate", 100}, {"ExhibitionCode", kOtherPeriod}});
    addRate(2, 1, QDate(2024, 6, 10), {{"Rate", 120}});
    open();
    window->msgRemark->setRow(2);
    window->form->cmdModify->click();
    ASSERT_EQ(window->form->mode(), FormMode::Edit);
    window->txtRate->setText("105");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(rateCount(), 2);
    EXPECT_EQ(value("SELECT Rate || '|' || ExhibitionCode FROM MItemChangeableRate WHERE Id = 1").toString(),
              "105.0|3");
    // The detail shows the latest-dated row again.
    EXPECT_EQ(window->txtID->text(), "2");
}

TEST_F(ChangeableRateWindow, LongItemListKeepsTheChosenItemInViewAndSavesWhileStillBeingRead)
{
    db::Transaction tx(db);
    for (int i = 3; i <= 1000; ++i) makeItem(i, {{"Name", QStringLiteral("ITEM %1").arg(i, 4, 10, QChar('0'))}});
    ASSERT_TRUE(tx.commit());
    open();
    window->form->cmdAdd->click();
    window->txtRate->setText("5");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(rateCount(), 1);
    ASSERT_TRUE(window->msgList->gridEnsureRow(999));
    EXPECT_EQ(window->msgList->textMatrix(999, 1), "ITEM 1000");
    EXPECT_EQ(window->msgList->textMatrix(999, 0), "1000");
    window->msgList->setRow(600);  // as the arrow keys or a typed letter move it
    EXPECT_TRUE(window->msgList->rowIsVisible(600));
    EXPECT_EQ(window->fraDetail->title(), "ITEM 0601");
}

TEST_F(ChangeableRateWindow, EscapeCancelsAnEditAndThenCloses)
{
    addRate(1, 1, QDate(2024, 3, 5), {{"Rate", 100}});
    open();
    window->form->cmdModify->click();
    window->txtRate->setText("999");
    QTest::keyClick(window->txtRate, Qt::Key_Escape);
    EXPECT_EQ(window->form->mode(), FormMode::View);
    EXPECT_EQ(window->txtRate->text(), "100.00");
    EXPECT_EQ(value("SELECT Rate FROM MItemChangeableRate").toDouble(), 100);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ChangeableRateWindow, ButtonsFollowTheRights)
{
    open(false, true);
    EXPECT_FALSE(window->form->cmdAdd->isVisible());
    EXPECT_TRUE(window->form->cmdModify->isVisible());
    window->form->cmdAdd->click();
    EXPECT_EQ(window->form->mode(), FormMode::View);
    window->form->cmdModify->click();  // no rate row shown
    EXPECT_EQ(window->form->mode(), FormMode::View);
}

TEST_F(ChangeableRateWindow, WineShopShowsThreeRatesOfTheChosenParty)
{
    g_blnUseAsWineShop = true;
    addParty(3, "LAXMI BAR");
    addRate(1, 1, QDate(2024, 3, 5), {{"Rate1", 300}, {"Rate2", 160}, {"Rate3", 85}, {"PartyCode", 1}});
    addRate(2, 1, QDate(2024, 3, 5), {{"Rate1", 310}, {"Rate2", 165}, {"Rate3", 90}, {"PartyCode", 3}});
    open();
    EXPECT_TRUE(window->txtRate2->isVisible());
    EXPECT_FALSE(window->msgRemark->colHidden(4));
    EXPECT_EQ(window->fraParty->title(), "KAMAL STORES");
    EXPECT_EQ(ratesShown(4), QStringList{"05/03/2024=85.00"});
    window->msgParty->setRow(1);
    EXPECT_EQ(window->fraParty->title(), "LAXMI BAR");
    EXPECT_EQ(ratesShown(4), QStringList{"05/03/2024=90.00"});

    window->form->cmdAdd->click();
    window->txtRate->setText("320");
    window->txtRate2->setText("170");
    window->txtRate3->setText("95");
    window->form->cmdSave->click();
    EXPECT_EQ(value("SELECT PartyCode || '|' || Rate1 || '|' || Rate2 || '|' || Rate3 || '|' || COALESCE(Rate, '-') "
                    "FROM MItemChangeableRate WHERE Id = 3")
                  .toString(),
              "3|320.0|170.0|95.0|-");
}

}  // namespace
