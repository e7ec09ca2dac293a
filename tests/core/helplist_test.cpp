/*
 * Tests how a pick list is queried, opened, searched and closed, and how the same kind of search
 * runs over a grid that reads its rows in parts. The pick list tests fill a small TestBrand table,
 * queue a function that works the modal list, then call showHelpList, which returns once that
 * function has closed the list; the outcome is read from the two boxes. Other tests open the list
 * without waiting and look at its row, search text and buttons. The user code, the saved name and
 * the registered master are globals, so they are set before a list opens and cleared or replaced
 * after each test. The type-ahead tests call findInMaster one key at a time and move the clock
 * themselves to bring on the reset of the search text.
 */
#include "core/clock.h"
#include "core/datasources.h"
#include "core/globals.h"
#include "core/helpquery.h"
#include "core/ui/datagrid.h"
#include "core/ui/helplist.h"
#include "core/ui/helpmaster.h"
#include "core/typeahead.h"
#include "core/ui/navigation.h"
#include "support/fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// ---- the list's query ----

struct SqlCase {
    const char* name;
    const char* table;
    // May be empty or blank, which adds no WHERE; may also begin with its own "where", which is
    // then not added a second time.
    const char* condition;
    // Empty means by Name.
    const char* order;
    // Empty means Name, then Code.
    const char* fields;
    // Compared to the letter, spaces included: the default fields end in a space, hence the two
    // spaces before FROM, and the default order leaves one at the end.
    const char* expected;
};

class HelpSqlTest : public ::testing::TestWithParam<SqlCase> {};

TEST_P(HelpSqlTest, BuildsTheListQuery)
{
    const SqlCase& c = GetParam();
    EXPECT_EQ(helpListSql(c.table, c.condition, c.order, c.fields).toStdString(), c.expected);
}

// A condition keeps its own leading space, so " AccountTypeCode = ?" gives two spaces after WHERE,
// while " where Code > 0" follows the table's name directly. An order given by the caller ends the
// query with no space after it.
INSTANTIATE_TEST_SUITE_P(
    Queries, HelpSqlTest,
    ::testing::Values(
        SqlCase{"Defaults", "MBrand", "", "", "", "SELECT Name, Code  FROM MBrand ORDER BY Name "},
        SqlCase{"PartiesOfOneType", "MParty", " AccountTypeCode = ?", "", "",
                "SELECT Name, Code  FROM MParty WHERE  AccountTypeCode = ? ORDER BY Name "},
        SqlCase{"BlankConditionAddsNoWhere", "MBrand", "   ", "", "", "SELECT Name, Code  FROM MBrand ORDER BY Name "},
        SqlCase{"ConditionWithItsOwnWhere", "MBrand", " where Code > 0", "", "",
                "SELECT Name, Code  FROM MBrand where Code > 0 ORDER BY Name "},
        SqlCase{"WideItemList", "MItemMaster", "", "ItemCode, Name", "ItemCode, Name , Code ",
                "SELECT ItemCode, Name , Code  FROM MItemMaster ORDER BY ItemCode, Name"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the list window ----

// A stand-in master window: Add "saves" the name the test chose, as a real master's
// Save through a pick list does.
class FakeMaster : public QDialog, public HelpMaster {
public:
    explicit FakeMaster(QWidget* parent) : QDialog(parent) {}
    QWidget* widget() override { return this; }
    void cmdAdd_Click() override
    {
        // Copied at the moment of the click, because the flag is down again by the time
        // showHelpList returns and a test can look.
        addedThroughHelpFlag = g_blnAddThroughHelp;
        ++adds;
    }
    void cmdModify_Click() override { ++modifies; }
    void findForHelp(const QString& text) override { foundText = text; }
    // Opens no window and returns at once. With a name to save it acts as a finished Save: the row
    // is in the table and the global holds its name, from which the list finds the row to select.
    // With none it acts as a Cancel.
    void showModal() override
    {
        seenRights = {m_blnView, m_blnModify, m_blnAdd, m_blnDelete};
        seenAddThroughHelp = m_blnAddThroughHelp;
        if (!nameToSave.isEmpty()) {
            db::exec(g_cnnMain, "INSERT INTO TestBrand (Code, Name) VALUES (?, ?)", {99, nameToSave});
            g_strHelpSavedName = nameToSave;
        }
    }

    // Static because the list makes and destroys the master through the registered function, so a
    // test never holds the object. SetUp resets adds, modifies and nameToSave; the others keep
    // what the latest master saw and mean something only after a click in the same test.
    static inline int adds = 0;
    static inline int modifies = 0;
    static inline bool addedThroughHelpFlag = false;
    static inline bool seenAddThroughHelp = false;
    static inline Rights seenRights;
    static inline QString foundText;
    static inline QString nameToSave;
};

class PickListTest : public DbTest {
protected:
    void SetUp() override
    {
        // First, as the statements below need the open database.
        DbTest::SetUp();
        sql("CREATE TABLE TestBrand (Code INTEGER, Name TEXT COLLATE NOCASE, ItemCode TEXT)");
        sql("CREATE INDEX ix_TestBrand_Name ON TestBrand(Name)");
        int code = 1;
        // The values in braces are evaluated from left to right, so ItemCode uses the code already
        // raised: ABCD gets Code 1 and IC2, ABCX1 gets Code 2 and IC3. The wide list's test counts
        // on this shift to tell the two columns apart.
        for (const char* name : {"ABCD", "ABCX1", "ABCY", "BATA", "BRASS", "CANVAS"})
            sql("INSERT INTO TestBrand (Code, Name, ItemCode) VALUES (?, ?, ?)",
                {code++, name, QStringLiteral("IC%1").arg(code)});
        g_strUserCode = "1";
        g_strHelpSavedName.clear();
        FakeMaster::adds = FakeMaster::modifies = 0;
        FakeMaster::nameToSave.clear();
        // The menu name must be the one grant() writes, as the rights on this master are looked up
        // by it.
        registerHelpMaster("TestBrand", "mnuMasterBrand",
                           [](QWidget* parent) { return std::make_unique<FakeMaster>(parent); });
        // No row has the code 7 or the name OLD, so finding them afterwards proves that nothing
        // was chosen.
        codeBox.setText("7");
        nameBox.setText("OLD");
    }
    void TearDown() override
    {
        // The registry outlives the test, so the function that makes a FakeMaster is replaced by
        // an empty one.
        registerHelpMaster("TestBrand", "", nullptr);
        g_strUserCode.clear();
        DbTest::TearDown();
    }
    // Writes the rights row of user 1, the code SetUp puts in g_strUserCode. Without a call the
    // user has no row at all, which is a case of its own.
    void grant(bool add, bool modify)
    {
        sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView, AllowAdd, AllowModify) VALUES (1, 'mnuMasterBrand', 1, ?, ?)",
            {add ? 1 : 0, modify ? 1 : 0});
    }
    // Runs `drive` on the modal list once it is up.
    void whenListOpens(std::function<void(frmHelpMasterListNew*)> drive)
    {
        // Must be queued before showHelpList is called: the timer fires only when the modal list
        // runs its event loop. The function has to close the list by Enter, Escape or OK, or
        // showHelpList does not return. It may capture the test's locals by reference, since they
        // live until then.
        QTimer::singleShot(0, [drive]() {
            auto* list = qobject_cast<frmHelpMasterListNew*>(QApplication::activeModalWidget());
            if (!list) {
                ADD_FAILURE() << "no pick list is open";
                // Closes whatever other window is modal, so that the test fails instead of waiting
                // for ever.
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
                return;
            }
            drive(list);
        });
    }
    // A list opened without waiting, as showHelpList loads it.
    std::unique_ptr<frmHelpMasterListNew> openList(const QString& fields = QString(), bool wide = false)
    {
        // loadList takes no query; it goes through this global, which must be set first.
        g_strHelpSql = helpListSql("TestBrand", "", fields.isEmpty() ? QString() : "Name", fields);
        std::unique_ptr<frmHelpMasterListNew> list(wide ? new frmHelpMasterListNewWide : new frmHelpMasterListNew);
        EXPECT_TRUE(list->loadList());
        list->show();
        return list;
    }
    static QString chosen(frmHelpMasterListNew* list) { return list->msgName->textMatrix(list->msgName->row(), 0); }

    QLineEdit codeBox;
    QLineEdit nameBox;
};

// The box's text is what was chosen before: the search reads only what the user types.
TEST_F(PickListTest, TypingIntoANameBoxHoldingANameSearchesOnlyTheTypedKey)
{
    QString seenFind, seenRow;
    // Text and row are copied while the list is open, as it is gone when showHelpList returns.
    whenListOpens([&](frmHelpMasterListNew* list) {
        seenFind = list->txtFind->text();
        seenRow = chosen(list);
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    });
    nameBox.setText("BATA");
    // Passed by reference and set to 0 by showHelpList, so the key press is used up and does not
    // also type into the box.
    int key = 'a';
    showHelpList(key, "TestBrand", &codeBox, &nameBox);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(seenFind, "A");
    EXPECT_EQ(seenRow, "ABCD");
    EXPECT_EQ(nameBox.text(), "ABCD");
    EXPECT_EQ(codeBox.text(), "1");
}

TEST_F(PickListTest, ASearchMatchingNothingChoosesNothingSoEnterLeavesBothBoxes)
{
    // Both start at values the checks below refuse, so the test fails if the function never runs.
    int rowAfterMiss = 0;
    bool highlighted = true;
    QString rowAfterBackspace;
    whenListOpens([&](frmHelpMasterListNew* list) {
        QTest::keyClicks(list->txtFind, "Q");  // "BQ": no name begins so
        rowAfterMiss = list->msgName->row();
        highlighted = list->msgName->selectionModel()->hasSelection();
        QTest::keyClick(list->txtFind, Qt::Key_Backspace);
        rowAfterBackspace = chosen(list);
        // "BZ" matches nothing again, so Enter comes with no current row, though BATA was
        // highlighted just before.
        QTest::keyClicks(list->txtFind, "Z");
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    });
    int key = 'b';
    showHelpList(key, "TestBrand", &codeBox, &nameBox);
    EXPECT_EQ(rowAfterMiss, -1);
    EXPECT_FALSE(highlighted);
    EXPECT_EQ(rowAfterBackspace, "BATA");
    EXPECT_EQ(codeBox.text(), "7");
    EXPECT_EQ(nameBox.text(), "OLD");
}

// The list opens with "B" from the key itself. Had Alt+Z been typed, the text would be "BZ" and no
// row would be chosen.
TEST_F(PickListTest, AKeyIntoAnEmptyNameBoxStartsTheSearchAndNeverReachesTheBox)
{
    QString seenFind, seenRow;
    whenListOpens([&](frmHelpMasterListNew* list) {
        QTest::keyClick(list->txtFind, Qt::Key_Z, Qt::AltModifier);  // no button's key: not typed
        seenFind = list->txtFind->text();
        seenRow = chosen(list);
        QTest::keyClick(list->txtFind, Qt::Key_Escape);
    });
    nameBox.clear();
    int key = 'b';
    showHelpList(key, "TestBrand", &codeBox, &nameBox);
    EXPECT_EQ(seenFind, "B");
    EXPECT_EQ(seenRow, "BATA");
    EXPECT_EQ(nameBox.text(), "");
}

TEST_F(PickListTest, EscapeLeavesBothBoxesAsTheyWere)
{
    whenListOpens([](frmHelpMasterListNew* list) {
        QTest::keyClicks(list->txtFind, "BR");
        QTest::keyClick(list->txtFind, Qt::Key_Escape);
    });
    int key = 'c';
    showHelpList(key, "TestBrand", &codeBox, &nameBox);
    EXPECT_EQ(codeBox.text(), "7");
    EXPECT_EQ(nameBox.text(), "OLD");
}

TEST_F(PickListTest, OkOnAnEmptyListLeavesBothBoxes)
{
    // The table stays, so the query succeeds with no rows and the list opens empty; a query that
    // fails is another test.
    sql("DELETE FROM TestBrand");
    whenListOpens([](frmHelpMasterListNew* list) { list->cmdOk->click(); });
    int key = 'a';
    showHelpList(key, "TestBrand", &codeBox, &nameBox);
    EXPECT_EQ(codeBox.text(), "7");
    EXPECT_EQ(nameBox.text(), "OLD");
}

TEST_F(PickListTest, TheWideListGivesTheFirstColumnAsNameAndTheLastAsCode)
{
    whenListOpens([](frmHelpMasterListNew* list) {
        EXPECT_TRUE(qobject_cast<frmHelpMasterListNewWide*>(list));
        EXPECT_EQ(list->msgName->columnWidth(1), 333);
        // All six item codes begin with I, so the search stands on IC2, the first in ItemCode
        // order; one step down is IC3, whose Code is 2.
        QTest::keyClick(list->txtFind, Qt::Key_Down);
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    });
    nameBox.clear();
    int key = 'I';
    showHelpList(key, "TestBrand", &codeBox, &nameBox, "", "", "ItemCode, Name", "ItemCode, Name , Code ", 3, "", true,
                 true, 5000);
    EXPECT_EQ(nameBox.text(), "IC3");  // ItemCode of the second row
    EXPECT_EQ(codeBox.text(), "2");
}

// Nothing is queued to drive a list, because none may open: the failure is reported and
// showHelpList returns by itself. The key is used up even so.
TEST_F(PickListTest, AQueryThatFailsIsReportedAndTheBoxesKeepTheirText)
{
    int key = 'a';
    showHelpList(key, "NoSuchTable", &codeBox, &nameBox);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().endsWith("in module:showHelpList"));
    EXPECT_EQ(nameBox.text(), "OLD");
    EXPECT_EQ(key, 0);
}

// "ABCE NEW" sorts second, after ABCD, so finding it chosen shows that the list looked for the
// saved name and did not just go to its first row. The opening key z matches nothing, so the row
// cannot come from the search either.
TEST_F(PickListTest, AddThroughTheMasterSelectsTheNewRow)
{
    grant(true, true);
    FakeMaster::nameToSave = "ABCE NEW";
    bool addShown = false;
    whenListOpens([&](frmHelpMasterListNew* list) {
        addShown = list->cmdNew->isVisible();
        list->cmdNew->click();
        EXPECT_EQ(list->txtFind->text(), "ABCE NEW");
        EXPECT_EQ(chosen(list), "ABCE NEW");
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    });
    int key = 'z';
    showHelpList(key, "TestBrand", &codeBox, &nameBox, "TestBrand", "", "", "", 0, "", false, false);
    EXPECT_TRUE(addShown);
    EXPECT_EQ(FakeMaster::adds, 1);
    EXPECT_TRUE(FakeMaster::addedThroughHelpFlag);
    EXPECT_FALSE(g_blnAddThroughHelp);
    EXPECT_TRUE(FakeMaster::seenAddThroughHelp);
    EXPECT_TRUE(FakeMaster::seenRights.add);
    EXPECT_EQ(nameBox.text(), "ABCE NEW");
    EXPECT_EQ(codeBox.text(), "99");
}

TEST_F(PickListTest, ModifyFindsTheCurrentNameInTheMaster)
{
    grant(false, true);
    auto list = openList();
    list->setMaster("TestBrand", false, false);
    QTest::keyClicks(list->txtFind, "BR");
    // The master is given the full name of the current row, BRASS, and not the typed BR.
    list->cmdModify->click();
    EXPECT_EQ(FakeMaster::modifies, 1);
    EXPECT_EQ(FakeMaster::foundText, "BRASS");
    EXPECT_FALSE(FakeMaster::seenRights.add);
    EXPECT_TRUE(FakeMaster::seenRights.modify);
    // Nothing was saved (as after Cancel, with no name saved before): the first row is chosen.
    EXPECT_EQ(chosen(list.get()), "ABCD");
    // The typed text outlives the reload but is not searched again, or BRASS would be the current
    // row.
    EXPECT_EQ(list->strFind, "BR");
}

// The first five flags are the setting: whether a rights row exists, the two rights in it, and the
// two buttons the caller hides. The last two are what must then be seen.
struct RightsCase {
    const char* name;
    bool hasRow, add, modify, hideAdd, hideModify;
    bool addShown, modifyShown;
};

class PickListRightsTest : public PickListTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(PickListRightsTest, OffersAddAndModifyOnlyWithTheRight)
{
    const RightsCase& c = GetParam();
    if (c.hasRow) grant(c.add, c.modify);
    auto list = openList();
    list->setMaster("TestBrand", c.hideAdd, c.hideModify);
    EXPECT_EQ(list->cmdNew->isVisible(), c.addShown);
    EXPECT_EQ(list->cmdModify->isVisible(), c.modifyShown);
    // Called directly, past the button, so the handler itself has to refuse when Add is not
    // offered: no master is opened and adds stays 0.
    list->cmdNew_Click();
    EXPECT_EQ(FakeMaster::adds, c.addShown ? 1 : 0);
}

// A button needs the rights row, its own right and a caller that does not hide it. The last case
// has both rights and still shows nothing, as the caller's wish wins.
INSTANTIATE_TEST_SUITE_P(
    Rights, PickListRightsTest,
    ::testing::Values(RightsCase{"BothRights", true, true, true, false, false, true, true},
                      RightsCase{"NoAddRight", true, false, true, false, false, false, true},
                      RightsCase{"NoRightsRow", false, false, false, false, false, false, false},
                      RightsCase{"CallerHidesBoth", true, true, true, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both rights are granted, so only the empty master name can be what hides the buttons.
TEST_F(PickListTest, ListWithoutAMasterOffersNeitherButton)
{
    grant(true, true);
    auto list = openList();
    list->setMaster("", false, false);
    EXPECT_FALSE(list->cmdNew->isVisible());
    EXPECT_FALSE(list->cmdModify->isVisible());
}

TEST_F(PickListTest, TheSearchTextGrowsAndShrinksButNeverResetsByTime)
{
    auto list = openList();
    QTest::keyClicks(list->txtFind, "ab");
    // Five seconds is well past the two after which the type-ahead search below starts again; here
    // C still joins AB.
    Clock::advance(5000);
    QTest::keyClick(list->txtFind, Qt::Key_C);
    EXPECT_EQ(list->strFind, "ABC");
    EXPECT_EQ(chosen(list.get()), "ABCD");
    QTest::keyClick(list->txtFind, Qt::Key_Backspace);
    QTest::keyClick(list->txtFind, Qt::Key_R);
    EXPECT_EQ(list->txtFind->text(), "ABR");
    // Nothing begins with ABR: nothing is chosen.
    EXPECT_EQ(list->msgName->row(), -1);
    // A miss empties the chosen name and code along with the row. The type-ahead search further
    // down differs: there a miss keeps the row it was on.
    EXPECT_EQ(list->txtName->text(), "");
    EXPECT_EQ(list->txtCode->text(), "");
}

TEST_F(PickListTest, ArrowsMoveTheSelectionAndStopAtEitherEnd)
{
    auto list = openList();
    QTest::keyClick(list->txtFind, Qt::Key_Up);
    EXPECT_EQ(list->msgName->row(), 0);
    QTest::keyClick(list->txtFind, Qt::Key_Down);
    EXPECT_EQ(list->txtName->text(), "ABCX1");
    // End leaves the row alone, while Home below goes to the first.
    QTest::keyClick(list->txtFind, Qt::Key_End);
    EXPECT_EQ(list->msgName->row(), 1);
    // More steps than there are rows: from row 1 the last, row 5, is reached after four and the
    // rest change nothing.
    for (int i = 0; i < 10; ++i) QTest::keyClick(list->txtFind, Qt::Key_Down);
    EXPECT_EQ(list->txtName->text(), "CANVAS");
    QTest::keyClick(list->txtFind, Qt::Key_Home);
    EXPECT_EQ(list->txtName->text(), "ABCD");
}

TEST_F(PickListTest, PageDownOnTwoRowsSelectsTheLastAndKeepsTheTop)
{
    sql("DELETE FROM TestBrand WHERE Code > 2");
    auto list = openList();
    QTest::keyClick(list->txtFind, Qt::Key_PageDown);
    EXPECT_EQ(list->msgName->row(), 1);
    EXPECT_EQ(list->msgName->topRow(), 0);
}

TEST_F(PickListTest, PageUpOnTheTopVisibleRowWithRowsAboveChangesNothing)
{
    // One transaction for all the inserts, committed before the list opens; a commit for each row
    // would be far slower.
    db::Transaction tx(db);
    for (int i = 0; i < 200; ++i) sql("INSERT INTO TestBrand (Code, Name) VALUES (?, ?)", {100 + i, QStringLiteral("Z%1").arg(i, 3, 10, QChar('0'))});
    ASSERT_TRUE(tx.commit());
    auto list = openList();
    // Row 50 is made both the top visible row and the current one, with fifty rows above it that a
    // page up could have gone to.
    list->msgName->setTopRow(50);
    list->msgName->setRow(50);
    ASSERT_TRUE(list->msgName->rowIsVisible(50));
    QTest::keyClick(list->txtFind, Qt::Key_PageUp);
    EXPECT_EQ(list->msgName->row(), 50);
    EXPECT_EQ(list->msgName->topRow(), 50);
}

TEST_F(PickListTest, AListOverManyRowsReadsOnlyWhatItShowsAndSearches)
{
    db::Transaction tx(db);
    for (int i = 0; i < 20000; ++i)
        sql("INSERT INTO TestBrand (Code, Name) VALUES (?, ?)", {100 + i, QStringLiteral("M%1").arg(i, 5, 10, QChar('0'))});
    ASSERT_TRUE(tx.commit());
    auto list = openList();
    // rowCount counts the rows read so far, not the 20006 in the table.
    EXPECT_LT(list->source()->rowCount(), 1000);
    // The first match, M19990, is row 19996 of the list, far beyond what was read on opening, so
    // the search has to reach past it and bring the row into view.
    QTest::keyClicks(list->txtFind, "M1999");
    EXPECT_EQ(chosen(list.get()), "M19990");
    EXPECT_TRUE(list->msgName->rowIsVisible(list->msgName->row()));
}


// ---- type-ahead over a list longer than its first read ----

// What a run of keys typed into a list's search box highlights. In `keys`, '|' is a
// pause of two seconds (the search text resets), '-' a pause just short of that and
// '<' a backspace.
struct TypeAheadCase {
    const char* name;
    const char* keys;
    // In capitals whatever the case of the keys; the names keep their own.
    const char* buffer;       // the search text afterwards
    const char* highlighted;  // the current row's name afterwards
};

class TypeAheadTest : public DbTest, public ::testing::WithParamInterface<TypeAheadCase> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        sql("CREATE TABLE TestBrand (Code INTEGER, Name TEXT COLLATE NOCASE)");
        sql("CREATE INDEX ix_TestBrand_Name ON TestBrand(Name)");
        db::Transaction tx(db);
        int code = 1;
        // Six hundred names before the ones searched for, so that these lie past the first read.
        for (int i = 0; i < 600; ++i) sql("INSERT INTO TestBrand (Code, Name) VALUES (?, ?)", {code++, QStringLiteral("aa%1").arg(i, 4, 10, QChar('0'))});
        // In mixed case, so that a search or an order that minds the case would miss or misplace
        // some. They are rows 600 to 608 of the 1209.
        for (const char* name : {"Bata", "batch", "BATTERY", "Brass", "brown", "Canvas", "care", "CART", "Delta"})
            sql("INSERT INTO TestBrand (Code, Name) VALUES (?, ?)", {code++, name});
        for (int i = 0; i < 600; ++i) sql("INSERT INTO TestBrand (Code, Name) VALUES (?, ?)", {code++, QStringLiteral("zz%1").arg(i, 4, 10, QChar('0'))});
        ASSERT_TRUE(tx.commit());
        // Opened only after the commit, so that the rows are all there to read.
        ASSERT_TRUE(rows->open(db, "SELECT Name, Code FROM TestBrand ORDER BY Name"));
        grid.setDataSource(rows.get());
        grid.resize(200, 300);
        grid.show();
        // Row 0 is aa0000, the row a search that never matches must stay on.
        grid.setGridRow(0);
        // Does what the owner of the search text has to do when the pause is over: empty the text
        // and stop the timer until a key starts it again.
        timer.onTick = [this]() {
            buffer.clear();
            timer.stop();
        };
    }
    void TearDown() override
    {
        // The grid lets go of the rows before they are destroyed in the next line.
        grid.setDataSource(nullptr);
        rows.reset();  // its statement goes before the connection does
        DbTest::TearDown();
    }
    // Feeds the keys one by one, each search starting from the text the last one returned. Pauses
    // only move the test clock, so no real time passes: 2000 ms lets the timer tick and empty the
    // buffer, 1900 ms does not.
    void type(const char* keys)
    {
        for (const char* k = keys; *k; ++k) {
            if (*k == '|' || *k == '-') {
                Clock::advance(*k == '|' ? 2000 : 1900);
                continue;
            }
            int key = *k == '<' ? keys::kBackspace : *k;
            buffer = findInMaster(key, buffer, &box, &timer, grid, 0);
        }
    }

    // Held by pointer so that TearDown can destroy it while the connection is still open; a plain
    // member would live until the fixture itself is destroyed, after TearDown.
    std::unique_ptr<RowSet> rows = std::make_unique<RowSet>();
    DataGrid grid;
    QLineEdit box;
    ResetTimer timer;
    QString buffer;
};

TEST_P(TypeAheadTest, HighlightsTheFirstNameBeginningWithTheText)
{
    type(GetParam().keys);
    EXPECT_EQ(buffer, GetParam().buffer);
    EXPECT_EQ(box.text(), GetParam().buffer);
    EXPECT_EQ(grid.gridText(grid.gridRow(), 0), GetParam().highlighted);
    // The match may lie hundreds of rows below the start, so being current is not enough: the grid
    // must have scrolled to it.
    EXPECT_TRUE(grid.gridRowIsVisible(grid.gridRow()));
}

TEST_F(TypeAheadTest, ATextNoRowBeginsWithIsAnsweredWithoutReadingTheList)
{
    // An unchanged count shows that the miss was not found out by reading on through all 1209
    // rows.
    const int read = rows->rowCount();
    type("q");
    EXPECT_EQ(rows->rowCount(), read);
    EXPECT_EQ(grid.gridRow(), 0);
}

TEST_F(TypeAheadTest, WildcardsInTheTextAreOnlyThemselves)
{
    sql("INSERT INTO TestBrand (Code, Name) VALUES (?, ?)", {5000, "zz_5%x"});
    // The open rows do not show the new one until they are queried again.
    ASSERT_TRUE(rows->Requery());
    // As a pattern, "zz_5%" would first match zz0500, which sorts before this row; only the plain
    // text leads to zz_5%x.
    type("zz_5%");
    EXPECT_EQ(grid.gridText(grid.gridRow(), 0), "zz_5%x");
    type("|aa%");  // as a pattern, "aa%" would match every "aa" name
    EXPECT_EQ(grid.gridText(grid.gridRow(), 0), "aa0000");
    EXPECT_EQ(buffer, "AA%");
}

// Each key searches at once, so a miss stays where the keys before it led: in "bx" the b finds
// Bata and the x changes only the text. With "br|x" the text starts again as X but the row is
// still Brass. "ca-r" joins into CAR and finds care, while "ca|d" searches for D alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypeAheadTest,
    ::testing::Values(TypeAheadCase{"MixedCaseName", "bat", "BAT", "Bata"},
                      TypeAheadCase{"LowerCaseNameAmongUpper", "batc", "BATC", "batch"},
                      TypeAheadCase{"UpperCaseNameAmongMixed", "BATT", "BATT", "BATTERY"},
                      TypeAheadCase{"SharedPrefixFirst", "ca", "CA", "Canvas"},
                      TypeAheadCase{"SharedPrefixLonger", "car", "CAR", "care"},
                      TypeAheadCase{"SharedPrefixLongest", "cart", "CART", "CART"},
                      TypeAheadCase{"BackspaceSearchesAgain", "cart<", "CAR", "care"},
                      TypeAheadCase{"NoMatchKeepsTheRow", "bx", "BX", "Bata"},
                      TypeAheadCase{"NoMatchFromTheStartStays", "q", "Q", "aa0000"},
                      TypeAheadCase{"NoMatchPastTheLastName", "zzz", "ZZZ", "zz0000"},
                      TypeAheadCase{"LastNameOfTheList", "zz0599", "ZZ0599", "zz0599"},
                      TypeAheadCase{"KeysJustInsideTheResetJoin", "ca-r", "CAR", "care"},
                      TypeAheadCase{"KeyAfterTheResetStartsAgain", "ca|d", "D", "Delta"},
                      TypeAheadCase{"NoMatchAfterTheResetKeepsTheRow", "br|x", "X", "Brass"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
