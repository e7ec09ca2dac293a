/*
 * Drives the item window with simulated keys and clicks and compares what its boxes show, which
 * messages were raised and what the item table then holds. The window tests share four items, two
 * brands, one category and one unit, planted before open creates the window; a test that needs
 * more rows in the list inserts them before that call. Message boxes do not block: a scripted
 * answer, or else the default button, replies to them, so an answer has to be set before the click
 * that asks. Pick lists are modal and need their handler in place before the key that opens them.
 * The typed-number suite works on the record panel alone.
 */
#include "core/clock.h"
#include "core/text.h"
#include "core/ui/datagrid.h"
#include "core/ui/helplist.h"
#include "itemstest.h"
#include "masters/ui/itemlistpanel.h"
#include "masters/ui/itemrecordpanel.h"
#include "masters/ui/itemwindow.h"
#include "support/params.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using items::ItemBox;

namespace {

class ItemWindowTest : public ItemsTest {
protected:
    // By name the items run BOTTLE (3), BOWL (2), CUP (1), PLATE (4), quite unlike their codes, so
    // a test can tell the two orders apart. Many tests rely on these codes, on the missing brands
    // and categories and on the total of four.
    void SetUp() override
    {
        // Has to come first: the base prepares the database and the session codes that the inserts
        // and the window depend on.
        ItemsTest::SetUp();
        makeBrand(1, "ACME");
        makeBrand(2, "BATA");
        makeCategory(1, "BOWLS");
        makeUnit(1, "NOS");
        makeItem(1, "CUP", {{"ItemCode", "C1"}, {"BrandCode", 2}, {"CategoryCode", 1}});
        makeItem(2, "BOWL", {{"ItemCode", "B1"}, {"BrandCode", 1}, {"MeasurementCode", 1}, {"MRP", 40}});
        makeItem(3, "BOTTLE", {{"BrandCode", 1}});
        makeItem(4, "PLATE");
    }

    // Creates, shows and activates the window. Globals and rows that it should start with have to
    // be set before this call.
    frmItem& open(bool rights = true, bool deleteRight = true)
    {
        window = std::make_unique<frmItem>();
        // The unique_ptr owns the window. If closing it also deleted it, the pointer would dangle
        // and the window would be deleted a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Set before show, so that the buttons are already right when the window first appears.
        window->m_blnView = window->m_blnAdd = window->m_blnModify = rights;
        window->m_blnDelete = deleteRight;
        window->show();
        // Escape and leaving a box need the window to be the active one, as on a desk.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    QLineEdit* field(items::ItemBox box) const { return window->fraDetail->txtFields.at(box); }
    QString current() const { return window->fraName->currentName(); }
    void type(const QString& keys) { QTest::keyClicks(window->fraName->txtFind, keys); }

    // Null until open has run; field, current and type all go through it, so a test has to call
    // open first.
    std::unique_ptr<frmItem> window;
};

TEST_F(ItemWindowTest, OpensOnTheFirstItemByNameWithItsNames)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Item -View");
    EXPECT_EQ(current(), "BOTTLE");
    // B and O still match BOTTLE; the W moves the list on to BOWL.
    type("BOW");
    EXPECT_EQ(field(ItemBox::Name)->text(), "BOWL");
    EXPECT_EQ(field(ItemBox::MRP)->text(), "40");
    // The item stores brand code 1 and unit code 1; the boxes show the names that belong to them.
    // BOWL has no category, so that box stays empty.
    EXPECT_EQ(window->fraDetail->txtBrand->text(), "ACME");
    EXPECT_EQ(window->fraDetail->txtMeasurement->text(), "NOS");
    EXPECT_EQ(window->fraDetail->txtCategory->text(), "");
}

TEST_F(ItemWindowTest, TypeAheadFindsByTheLettersTypedUntilTheTimerForgetsThem)
{
    open();
    type("bo");
    // Typed in small letters, shown and searched in capitals.
    EXPECT_EQ(window->fraName->txtFind->text(), "BO");
    EXPECT_EQ(current(), "BOTTLE");
    type("w");
    EXPECT_EQ(current(), "BOWL");
    EXPECT_EQ(field(ItemBox::Name)->text(), "BOWL");
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Backspace);
    EXPECT_EQ(window->fraName->txtFind->text(), "BO");
    // Moves the program's clock forward instead of waiting. Without this step the P would be added
    // to the old letters, giving "BOP", which no item starts with.
    Clock::advance(2000);
    type("p");
    EXPECT_EQ(window->fraName->txtFind->text(), "P");
    EXPECT_EQ(current(), "PLATE");
}

TEST_F(ItemWindowTest, ArrowsInTheFindBoxMoveTheListAndLoadTheItem)
{
    open();
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Down);
    EXPECT_EQ(current(), "BOWL");
    EXPECT_EQ(field(ItemBox::ItemCode)->text(), "B1");
    // The first Up goes from BOWL back to BOTTLE. The second meets the top of the list and has to
    // stay there rather than wrap round to PLATE.
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Up);
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Up);
    EXPECT_EQ(current(), "BOTTLE");
}

TEST_F(ItemWindowTest, DeleteButtonsAreHiddenWhileAnItemIsBeingEdited)
{
    open();
    EXPECT_TRUE(window->cmdDeleteSelectedItem->isVisible());
    EXPECT_TRUE(window->cmdDeleteUnusedItem->isVisible());
    window->form->cmdModify->click();
    EXPECT_TRUE(window->form->editing());
    EXPECT_FALSE(window->cmdDeleteSelectedItem->isVisible());
    EXPECT_FALSE(window->cmdDeleteUnusedItem->isVisible());
    // The list is locked while editing, so the current item cannot change under the boxes being
    // edited.
    EXPECT_FALSE(window->fraName->isEnabled());
    window->form->cmdCancel->click();
    EXPECT_TRUE(window->cmdDeleteUnusedItem->isVisible());
    // Adding counts as editing too, so the buttons disappear here just as they did for a change.
    window->form->cmdAdd->click();
    EXPECT_FALSE(window->cmdDeleteSelectedItem->isVisible());
}

struct DeleteButtonCase {
    const char* name;
    const char* company;
    bool right;
    // Whether the form's own Delete button shows; the button for unused items is checked against
    // the right alone.
    bool deleteShown;
};

class ItemDeleteButtonTest : public ItemWindowTest, public ::testing::WithParamInterface<DeleteButtonCase> {};

TEST_P(ItemDeleteButtonTest, FollowsTheCompanyOptionAndTheRight)
{
    // Overrides the "1" from SetUp, and has to do so before open builds the window.
    g_strCompanyCode = GetParam().company;
    open(true, GetParam().right);
    EXPECT_EQ(window->form->cmdDelete->isVisible(), GetParam().deleteShown);
    // The unused-item deletions need only the right.
    EXPECT_EQ(window->cmdDeleteUnusedItem->isVisible(), GetParam().right);
}

// Company "8" has the option and "1" has not. The Delete button needs the option and the right
// together: either one alone leaves it hidden.
INSTANTIATE_TEST_SUITE_P(Companies, ItemDeleteButtonTest,
                         ::testing::Values(DeleteButtonCase{"OptionAndRight", "8", true, true},
                                           DeleteButtonCase{"OptionWithoutRight", "8", false, false},
                                           DeleteButtonCase{"RightWithoutOption", "1", true, false}),
                         caseName<DeleteButtonCase>);

TEST_F(ItemWindowTest, AddSaveListsTheNewItemAsTheCurrentRow)
{
    open();
    window->form->cmdAdd->click();
    EXPECT_EQ(window->windowTitle(), "Item -Add");
    // Small letters on purpose: the item is listed as JUG. In the price the x is dropped and the
    // trailing zero disappears, so "12.50x" comes back as 12.5.
    QTest::keyClicks(field(ItemBox::Name), "jug");
    QTest::keyClicks(field(ItemBox::MRP), "12.50x");
    window->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(window->windowTitle(), "Item -View");
    EXPECT_EQ(current(), "JUG");
    // The highest stored code is 4, so the new item gets 5. The user in the row is g_strUserCode
    // from SetUp.
    EXPECT_EQ(field(ItemBox::Code)->text(), "5");
    EXPECT_EQ(field(ItemBox::MRP)->text(), "12.5");
    EXPECT_EQ(value("SELECT UserCode FROM MItemMaster WHERE Code = 5").toString(), "1");
}

struct IgstCase {
    const char* name;
    const char* cgst;
    const char* sgst;
    const char* igst;
    // Whether the save should raise the question. The answer is scripted in both cases and simply
    // goes unused when nothing is asked.
    bool asked;
    MsgAnswer answer;
    const char* storedIgst;  // "" when nothing is saved
};

class ItemIgstTest : public ItemWindowTest, public ::testing::WithParamInterface<IgstCase> {};

// An item taxed within the state and saved without IGST would go on inter-state bills
// with no tax: the save asks to set IGST to CGST + SGST.
TEST_P(ItemIgstTest, SaveAsksForIgstWhenOnlyCgstOrSgstIsSet)
{
    const IgstCase& c = GetParam();
    open();
    window->form->cmdAdd->click();
    QTest::keyClicks(field(ItemBox::Name), "led tv");
    QTest::keyClicks(field(ItemBox::CGST), c.cgst);
    QTest::keyClicks(field(ItemBox::SGST), c.sgst);
    QTest::keyClicks(field(ItemBox::IGST), c.igst);
    // Has to be in place before the click, because the save raises its question while the click is
    // still being handled.
    messages.answer(c.answer);
    window->form->cmdSave->click();
    if (c.asked) {
        ASSERT_EQ(messages.count(), 1);
        const MessageRequest& asked = messages.requests().first();
        EXPECT_EQ(asked.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(asked.defaultAnswer, MsgAnswer::Yes);
        // The sum is formed from the typed texts: "2.5" and "2.5" give 5, while an empty CGST with
        // "9" counts as 0 and gives 9.
        EXPECT_TRUE(asked.text.contains(QStringLiteral("Set IGST (%) to %1 (CGST + SGST) and save?")
                                            .arg(QString::number(Val(c.cgst) + Val(c.sgst)))))
            << asked.text.toStdString();
    } else {
        EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    }
    const QVariant stored = value("SELECT IGST FROM MItemMaster WHERE Name = 'LED TV'");
    // The item was not stored, so the query finds no row and the value is invalid. That differs
    // from a stored 0, which is what answering No leaves behind.
    if (QString::fromLatin1(c.storedIgst).isEmpty()) {
        EXPECT_FALSE(stored.isValid());
        EXPECT_EQ(window->windowTitle(), "Item -Add");
        // Cancel returns to the edit with the focus on the box that needs attention.
        EXPECT_EQ(QApplication::focusWidget(), field(ItemBox::IGST));
    } else {
        EXPECT_EQ(numberText(stored.toDouble()), c.storedIgst);
        EXPECT_EQ(window->windowTitle(), "Item -View");
        EXPECT_EQ(field(ItemBox::IGST)->text(), c.storedIgst);
    }
}

// Yes stores the sum, No stores 0 and Cancel stores nothing. The last two cases must not ask: one
// has an IGST of its own, the other has no tax to add up.
INSTANTIATE_TEST_SUITE_P(
    Answers, ItemIgstTest,
    ::testing::Values(IgstCase{"YesSetsTheSumAndSaves", "14", "14", "", true, MsgAnswer::Yes, "28"},
                      IgstCase{"YesWithHalfRates", "2.5", "2.5", "", true, MsgAnswer::Yes, "5"},
                      IgstCase{"OnlySgstSet", "", "9", "", true, MsgAnswer::Yes, "9"},
                      IgstCase{"NoSavesWithoutIgst", "14", "14", "", true, MsgAnswer::No, "0"},
                      IgstCase{"CancelGoesBackToIgstAndSavesNothing", "14", "14", "", true, MsgAnswer::Cancel, ""},
                      IgstCase{"AllThreeSetAsksNothing", "14", "14", "28", false, MsgAnswer::Yes, "28"},
                      IgstCase{"NoGstAsksNothing", "", "", "", false, MsgAnswer::Yes, "0"}),
    caseName<IgstCase>);

TEST_F(ItemWindowTest, ABlankNameWithAUsedItemCodeIsRefusedWithTheFocusOnTheName)
{
    open();
    window->form->cmdAdd->click();
    // Becomes "C1" in the box, the code CUP already has. The name stays empty, so one save meets
    // both reasons.
    QTest::keyClicks(field(ItemBox::ItemCode), "c1");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.last(), "Cannot save - \rName cannot be blank\rItem code already exists\r");
    EXPECT_TRUE(window->form->editing());
    EXPECT_EQ(window->focusWidget(), field(ItemBox::Name));
    // Still the four items from SetUp, so the refused save added nothing.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 4);
}

TEST_F(ItemWindowTest, ADuplicateCheckThatCannotReadShowsOneErrorBoxAndSavesNothing)
{
    open();
    window->form->cmdAdd->click();
    QTest::keyClicks(field(ItemBox::Name), "jug");
    // Renamed once the window is open and adding, so that opening still works and the save is the
    // first to meet the missing table.
    sql("ALTER TABLE MItemMaster RENAME TO MItemMasterKept");
    window->form->cmdSave->click();
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    // The failure text has three parts separated by carriage returns: number, description and the
    // procedure that failed. The last names the duplicate check, which shows that the save stopped
    // before it wrote.
    const QStringList lines = messages.last().split('\r');
    ASSERT_EQ(lines.size(), 3) << messages.last().toStdString();
    EXPECT_TRUE(lines[0].startsWith("Error No.: -")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Error: ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("MItemMaster")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "in module:chkDupItemName");
    // The form stays in edit, so what the user typed is not lost.
    EXPECT_TRUE(window->form->editing());
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMasterKept").toInt(), 4);
}

TEST_F(ItemWindowTest, CancelAfterAddWritesNothingAndShowsTheEarlierItem)
{
    open();
    // CUP is not the first item by name, so coming back to it shows that the window remembered the
    // item and did not just go to the top of the list.
    type("CUP");
    window->form->cmdAdd->click();
    QTest::keyClicks(field(ItemBox::Name), "NEW");
    QTest::keyClick(field(ItemBox::Name), Qt::Key_Escape);
    EXPECT_FALSE(window->form->editing());
    EXPECT_EQ(field(ItemBox::Name)->text(), "CUP");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 4);
}

TEST_F(ItemWindowTest, LettersAreTypedInCapitalsAndPricesTakeOnlyNumbers)
{
    open();
    window->form->cmdModify->click();
    // CGST takes letters and merely turns them into capitals, whereas MRP drops whatever is not
    // part of a number: "a1.5b" leaves "1.5".
    field(ItemBox::CGST)->clear();
    QTest::keyClicks(field(ItemBox::CGST), "ab");
    field(ItemBox::MRP)->clear();
    QTest::keyClicks(field(ItemBox::MRP), "a1.5b");
    EXPECT_EQ(field(ItemBox::CGST)->text(), "AB");
    EXPECT_EQ(field(ItemBox::MRP)->text(), "1.5");
}

// The item window reads a typed amount once, as the number its text starts with.
struct NumberCase {
    const char* name;
    const char* typed;
    double stored;
};

// Built on ItemsTest rather than ItemWindowTest, so the item table starts empty and the saved item
// gets code 1, which the queries below rely on.
class TypedNumberTest : public ItemsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(TypedNumberTest, IsStoredAsTheNumberItStartsWith)
{
    ItemRecordPanel panel;
    // A blank name would make the save refuse the record.
    panel.txtFields.at(ItemBox::Name)->setText("A");
    const ItemBox amounts[] = {ItemBox::MRP, ItemBox::SP, ItemBox::NLC, ItemBox::VAT,
                               ItemBox::CGST, ItemBox::SGST, ItemBox::IGST, ItemBox::Cess};
    // setText sends no key events, so "5%" and "abc" also get into boxes whose typing drops such
    // characters. The conversion itself has to cope with them.
    for (ItemBox box : amounts) panel.txtFields.at(box)->setText(GetParam().typed);
    ASSERT_TRUE(items::saveItem(db, panel.record(), true, "1").ok);
    for (const char* col : {"MRP", "SP", "NLC", "VAT", "CGST", "SGST", "IGST", "CessTax"}) {
        const QVariant v = value(QString("SELECT %1 FROM MItemMaster WHERE Code = 1").arg(col));
        EXPECT_FALSE(v.isNull()) << col;
        EXPECT_DOUBLE_EQ(v.toDouble(), GetParam().stored) << col;
    }
    // Shown again as plain numbers.
    panel.showItem(*okValue(items::loadItem(db, "1")));
    // Shown from the stored number, not from the typed text: "12.50" comes back as "12.5" and
    // "abc" as 0.
    for (ItemBox box : amounts) EXPECT_EQ(panel.txtFields.at(box)->text(), numberText(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Numbers, TypedNumberTest,
                         ::testing::Values(NumberCase{"PriceWithTrailingZero", "12.50", 12.5},
                                           NumberCase{"RateWithPercentSign", "5%", 5},
                                           NumberCase{"EmptyText", "", 0},
                                           NumberCase{"Letters", "abc", 0}),
                         caseName<NumberCase>);

TEST_F(ItemWindowTest, AKeyInTheBrandBoxOpensItsPickListAndEscapeKeepsTheBrand)
{
    open();
    type("BOW");
    window->form->cmdModify->click();
    QString searched;
    // Registered before the key is sent, because the pick list is modal and keyClick does not
    // return until it has closed. For the same reason the handler may capture the local variable
    // by reference.
    onNextModal<frmHelpMasterListNew>([&](frmHelpMasterListNew* list) {
        searched = list->txtFind->text();
        QTest::keyClick(list->txtFind, Qt::Key_Escape);
    });
    QTest::keyClick(window->fraDetail->txtBrand, Qt::Key_B);
    EXPECT_EQ(searched, "B");  // what is typed, not the brand the box shows
    EXPECT_EQ(window->fraDetail->txtBrand->text(), "ACME");
    EXPECT_EQ(field(ItemBox::BrandCode)->text(), "1");

    // Emptied so that the pick has to fill both the name and the hidden code; otherwise ACME could
    // still be standing there.
    window->fraDetail->txtBrand->clear();
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        // Return takes the row found for the typed B, which is BATA, and the code box changes with
        // the name from 1 to 2.
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    });
    QTest::keyClick(window->fraDetail->txtBrand, Qt::Key_B);
    EXPECT_EQ(window->fraDetail->txtBrand->text(), "BATA");
    EXPECT_EQ(field(ItemBox::BrandCode)->text(), "2");
}

// Alt+letter belongs to the buttons: it neither types into nor opens the pick box.
TEST_F(ItemWindowTest, AltSInTheBrandBoxSavesWithThePickedBrandAndLeavesTheBoxAlone)
{
    open();
    type("BOW");
    window->form->cmdModify->click();
    window->fraDetail->txtBrand->clear();
    // The first pick is made the normal way, so that there is a changed brand for the save to
    // store.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    });
    QTest::keyClick(window->fraDetail->txtBrand, Qt::Key_B);
    ASSERT_EQ(window->fraDetail->txtBrand->text(), "BATA");
    // Back in the item window, as after the pick list closes on a desk.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The keys below have to arrive in the brand box, which is the place where a letter would
    // otherwise open the list.
    window->fraDetail->txtBrand->setFocus();
    // A pick list that opens is counted and closed, so the test never waits on it.
    int pickLists = 0;
    // A zero timer runs at the next turn of an event loop: inside a pick list if one opened, else
    // during the wait below. Without it, a list that opened would hold keyClick for good.
    QTimer::singleShot(0, [&] {
        if (QWidget* list = QApplication::activeModalWidget()) {
            ++pickLists;
            list->close();
        }
    });
    QTest::keyClick(window->fraDetail->txtBrand, Qt::Key_Z, Qt::AltModifier);  // no button's key
    EXPECT_EQ(window->fraDetail->txtBrand->text(), "BATA");
    QTest::keyClick(window->fraDetail->txtBrand, Qt::Key_S, Qt::AltModifier);
    // The shortcut presses the button as a click shown on screen, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->form->editing(); }));
    // Checked after the wait, which has given the timer its turn.
    EXPECT_EQ(pickLists, 0);
    EXPECT_EQ(window->fraDetail->txtBrand->text(), "BATA");
    EXPECT_FALSE(window->form->editing());
    // Code 2 is BOWL. Its brand went from 1 to 2, so the save took the picked code and not the one
    // loaded with the item.
    EXPECT_EQ(value("SELECT BrandCode FROM MItemMaster WHERE Code = 2").toInt(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
}

TEST_F(ItemWindowTest, AnEmptiedBrandIsStoredAsNoneAtTheNextSave)
{
    open();
    type("BOW");
    window->form->cmdModify->click();
    // Focus goes into the brand box and on to the name before saving, so the box is left the way a
    // user leaves it after emptying it.
    window->fraDetail->txtBrand->setFocus();
    window->fraDetail->txtBrand->clear();
    field(ItemBox::Name)->setFocus();
    window->form->cmdSave->click();
    // An update writes no brand as NULL; the 0 is what an insert would write.
    EXPECT_TRUE(value("SELECT BrandCode FROM MItemMaster WHERE Code = 2").isNull());
}

TEST_F(ItemWindowTest, AddTakesTheBrandAndCategoryChosenInTheFilter)
{
    open();
    window->fraName->dbcboBrand->setCurrentIndex(1);  // BATA
    // CUP is the one item of brand 2, so the filtered list holds nothing else.
    EXPECT_EQ(current(), "CUP");
    window->form->cmdAdd->click();
    EXPECT_EQ(window->fraDetail->txtBrand->text(), "BATA");
    EXPECT_EQ(field(ItemBox::BrandCode)->text(), "2");
    // CUP has a category, yet the new item gets none. What is filled in comes from the filter,
    // where just a brand was chosen, and not from the item on show.
    EXPECT_EQ(window->fraDetail->txtCategory->text(), "");
}

TEST_F(ItemWindowTest, ClearingTheBrandBoxDropsTheBrandFromTheFilter)
{
    open();
    window->fraName->dbcboBrand->setCurrentIndex(0);  // ACME
    // BOTTLE and BOWL are the two items of ACME.
    EXPECT_EQ(window->fraName->rows(), 2);
    window->fraName->chkSelectBrand->setChecked(false);
    // Unticking empties the box as well as lifting the filter, and all four items are listed
    // again.
    EXPECT_EQ(window->fraName->dbcboBrand->count(), 0);
    EXPECT_EQ(window->fraName->rows(), 4);
    window->fraName->chkSelectBrand->setChecked(true);
    EXPECT_EQ(window->fraName->dbcboBrand->count(), 2);
    // Ticking it again loads the brands but selects none: the earlier choice is not brought back.
    EXPECT_EQ(window->fraName->dbcboBrand->currentIndex(), -1);
}

TEST_F(ItemWindowTest, SearchByItemCodeFindsTheItemOrAsksForACode)
{
    open();
    // Spaces count as no code, so the user is asked for one instead of being told that nothing was
    // found.
    window->txtItemCodeForSearch->setText("  ");
    window->cmdSearch->click();
    EXPECT_EQ(messages.last(), "Kindly enter Item Code");
    window->txtItemCodeForSearch->setText("C1");
    window->cmdSearch->click();
    EXPECT_EQ(current(), "CUP");
    // The Find box takes the name of the item found, so it agrees with the list.
    EXPECT_EQ(window->fraName->txtFind->text(), "CUP");
}

TEST_F(ItemWindowTest, SearchByItemCodeHighlightsTheFoundItemAndBringsItIntoView)
{
    // Makes the list too long to fit on screen. The names are padded to three digits so that they
    // sort by number, while the item codes are not: item 7 is "TUMBLER 007" with code "T7".
    for (int i = 1; i <= 120; ++i)
        makeItem(10 + i, QStringLiteral("TUMBLER %1").arg(i, 3, 10, QChar('0')), {{"ItemCode", QStringLiteral("T%1").arg(i)}});
    open();
    window->fraName->msgName->setRow(2);  // BOWL highlighted before the search
    window->txtItemCodeForSearch->setText("T110");
    window->cmdSearch->click();
    // Lets pending scrolling and layout finish, because the visibility of the row is checked
    // below.
    QCoreApplication::processEvents();
    EXPECT_EQ(current(), "TUMBLER 110");
    EXPECT_EQ(field(ItemBox::Name)->text(), "TUMBLER 110");
    const int row = window->fraName->msgName->row();
    const QModelIndexList selected = window->fraName->msgName->selectionModel()->selectedRows();
    // Exactly one row, so the highlight set before the search has to be gone.
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), row);
    EXPECT_TRUE(window->fraName->msgName->rowIsVisible(row));
}

// Names repeat among items; the code tells them apart.
TEST_F(ItemWindowTest, SearchByItemCodeOpensThatItemAmongItemsOfTheSameName)
{
    makeItem(21, "JUG", {{"ItemCode", "J1"}});
    makeItem(22, "JUG", {{"ItemCode", "J2"}});
    makeItem(23, "JUG", {{"ItemCode", "J3"}});
    open();
    // Neither ascending nor starting with the first item, so a search by name that stops at the
    // first JUG, or just steps to the next one, would fail.
    for (const char* code : {"J2", "J3", "J1"}) {
        window->txtItemCodeForSearch->setText(code);
        window->cmdSearch->click();
        EXPECT_EQ(field(ItemBox::ItemCode)->text(), code);
        // The digit of the typed code gives the item's own code: "J2" leads to 20 + 2 = 22.
        EXPECT_EQ(window->fraName->currentCode(), QString::number(20 + QString(code).mid(1).toInt()));
    }
}

TEST_F(ItemWindowTest, DeleteUnusedKeepsItemsInUseAndSaysHowManyWereKept)
{
    // ItemCode in this table holds the item's Code, not the typed code: 1 stands for CUP, whose
    // typed code is "C1". insertRow fills the other required columns.
    insertRow("SalesSub", {{"ItemCode", 1}});
    insertRow("MItemStock", {{"ItemCode", 3}, {"ExhibitionCode", 1}});
    open();
    messages.answer(MsgAnswer::Yes);
    window->cmdDeleteUnusedItem->click();
    // CUP is in a sale and BOTTLE in stock, which leaves BOWL and PLATE: two to delete and two to
    // keep. The number is worked out before anything is deleted.
    EXPECT_EQ(messages.texts().first(), "Delete All Unused Item\r2 item(s) not used anywhere will be deleted.");
    EXPECT_EQ(messages.last(), "Task completed successfully.\r2 item(s) deleted; 2 item(s) in use were kept.");
    // In order of code, 1 then 3, not by name.
    EXPECT_EQ(itemNames(), (QStringList{"CUP", "BOTTLE"}));
    EXPECT_EQ(window->fraName->rows(), 2);
}

TEST_F(ItemWindowTest, DeleteUnusedNamesTheCountAndEnterAnswersNo)
{
    insertRow("SalesSub", {{"ItemCode", 1}});
    open();
    // No scripted answer: the recorder answers as Enter would, with the default button.
    window->cmdDeleteUnusedItem->click();
    // The question is the only message. A second one would mean that the task had gone on after
    // the No.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "Delete All Unused Item\r3 item(s) not used anywhere will be deleted.");
    EXPECT_EQ(messages.requests().first().defaultAnswer, MsgAnswer::No);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 4);
    EXPECT_EQ(window->fraName->rows(), 4);
}

TEST_F(ItemWindowTest, DeleteUnusedThatFailsShowsTheDatabaseWordsOnceAndDeletesNothing)
{
    // Lets the deletion fail at item 3, part of the way through. Items 1, 2 and 4 are unused as
    // well and must still be there afterwards, so the deletion has to take effect as a whole or
    // not at all.
    sql("CREATE TRIGGER refuse_delete BEFORE DELETE ON MItemMaster WHEN old.Code = 3 "
        "BEGIN SELECT RAISE(ABORT, 'item locked'); END");
    open();
    messages.answer(MsgAnswer::Yes);
    window->cmdDeleteUnusedItem->click();
    // One question and one failure; the task must not report success as well.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.last().contains("item locked")) << messages.last().toStdString();
    // The database's own words are shown without the procedure line that a failed duplicate check
    // adds.
    EXPECT_FALSE(messages.last().contains("in module:"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 4);
    EXPECT_EQ(window->fraName->rows(), 4);
}

TEST_F(ItemWindowTest, DeleteUnusedWhoseCountCannotBeReadAsksNothing)
{
    // Whether an item is in use cannot be told without this table. Treating the failed read as
    // "not used" would offer items for deletion that may well be in use.
    sql("DROP TABLE SalesSub");
    open();
    messages.answer(MsgAnswer::Yes);
    window->cmdDeleteUnusedItem->click();
    // The single message is the failure, so the scripted Yes was never asked for.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains("SalesSub")) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 4);
}

TEST_F(ItemWindowTest, DeleteSelectedSaysWhyAnItemInUseIsKept)
{
    // Item 3 is BOTTLE, first by name and therefore current as soon as the window opens.
    insertRow("PurchaseSub", {{"ItemCode", 3}});
    open();
    messages.answer(MsgAnswer::Yes);
    window->cmdDeleteSelectedItem->click();
    EXPECT_EQ(messages.last(), "Cannot delete - \rBOTTLE is used in purchases");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 4);
    // PLATE is used nowhere, so here the No alone is what keeps it; the same click with Yes then
    // removes it.
    messages.answer(MsgAnswer::No);
    type("PLA");
    window->cmdDeleteSelectedItem->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster").toInt(), 4);
    messages.answer(MsgAnswer::Yes);
    window->cmdDeleteSelectedItem->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemMaster WHERE Name = 'PLATE'").toInt(), 0);
}

TEST_F(ItemWindowTest, AChosenPictureInsideTheProgramFolderIsStoredFromThatFolderOn)
{
    open();
    window->form->cmdModify->click();
    const QString inside = touch("Pictures/BOTTLE.jpg");
    // Stands in for the file dialog, which would wait for a user. The path is captured by value,
    // so the function does not depend on the local variable.
    window->fraDetail->chooseFile = [inside](QWidget*) { return inside; };
    window->fraDetail->cmdSelectPhotograph->click();
    // The stored path begins at the program's folder and uses backslashes, whatever separators the
    // chosen path had.
    EXPECT_EQ(field(ItemBox::ItemPicture)->text(), "\\Pictures\\BOTTLE.jpg");
    window->fraDetail->chooseFile = [](QWidget*) { return QString("/elsewhere/x.jpg"); };
    window->fraDetail->cmdSelectPhotograph->click();
    EXPECT_TRUE(messages.last().startsWith("Choose a picture inside the program's folder"));
    // A refused choice leaves the earlier picture in place, and that is what the save below then
    // writes for BOTTLE, code 3.
    EXPECT_EQ(field(ItemBox::ItemPicture)->text(), "\\Pictures\\BOTTLE.jpg");
    window->form->cmdSave->click();
    EXPECT_EQ(value("SELECT ItemPicture FROM MItemMaster WHERE Code = 3").toString(), "\\Pictures\\BOTTLE.jpg");
}

TEST_F(ItemWindowTest, EscapeClosesInViewAndCancelsInEdit)
{
    open();
    window->form->cmdModify->click();
    // The first Escape ends the edit and leaves the window open; it takes a second one, in view,
    // to close it.
    QTest::keyClick(field(ItemBox::Name), Qt::Key_Escape);
    EXPECT_FALSE(window->form->editing());
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Escape);
    // The window can still be asked after closing because open turned off its deletion on close.
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
