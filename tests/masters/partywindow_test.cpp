/*
 * Runs the party window as a user would, with keys, clicks and answered dialogs, and compares its
 * widgets, the messages and the stored rows. A test plants its rows first and then calls open,
 * which configures and shows the window; answers to questions and dialogs are set up before the
 * key or click that raises them. The same window serves parties, groups and loan members,
 * depending on the table name it is given.
 */
#include "core/beep.h"
#include "core/clock.h"
#include "core/ui/datagrid.h"
#include "core/ui/helplist.h"
#include "masters/ui/masterlist.h"
#include "masters/ui/partywindow.h"
#include "partiestest.h"
#include "support/params.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace masters;

namespace {

class PartyWindowTest : public PartiesTest {
protected:
    void TearDown() override
    {
        // The window goes first, while the data file is still there. The beep hook and the help
        // registrations are global and would reach into later tests; a hook may also hold a
        // reference to a local variable of the test that has just ended.
        window.reset();
        setBeepHook(nullptr);
        registerHelpMaster("MParty", "", nullptr);
        registerHelpMaster("MLoanMembers", "", nullptr);
        PartiesTest::TearDown();
    }
    frmParty& open(const QString& table = "MParty", const QString& caption = "Party ", bool rights = true)
    {
        window = std::make_unique<frmParty>();
        // Table, caption and rights are set after construction and before show, so the window has
        // them when it first appears with its rows.
        window->c_strTableName = table;
        window->c_strFormCaption = caption;
        window->m_blnAdd = window->m_blnModify = window->m_blnDelete = rights;
        window->show();
        // Qt reports a focus widget only for the active window, and the focus checks below depend
        // on that.
        QApplication::setActiveWindow(window.get());
        return *window;
    }
    QString listed() const { return window->fraName->currentName(); }
    void select(const QString& name) { window->fraName->selectName(name); }

    std::unique_ptr<frmParty> window;
};

struct LayoutCase {
    const char* name;
    const char* table;
    bool grouping;
    bool groupShown;
    bool accountTypeShown;
    const char* contactLabel;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class PartyWindowLayout : public PartyWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PartyWindowLayout, ShowsTheFieldsItsTableStores)
{
    const LayoutCase& c = GetParam();
    // Set before the window opens, so that it is laid out with this setting.
    g_blnUsePartyGrouping = c.grouping;
    frmParty& w = open(c.table, "X");
    // isVisible is true only when the parents are shown too, so the window must be on screen for
    // these checks to mean anything.
    EXPECT_EQ(w.txtPartyGroupName->isVisible(), c.groupShown);
    EXPECT_EQ(w.lblPartyGroup->isVisible(), c.groupShown);
    EXPECT_EQ(w.txtAccountTypeName->isVisible(), c.accountTypeShown);
    EXPECT_EQ(w.lblAccountType->isVisible(), c.accountTypeShown);
    EXPECT_EQ(w.lblFathersName->text(), QLatin1String(c.contactLabel));
}

// In the last two cases grouping is on and the group box is still hidden, so the setting alone
// does not bring it up: the table must be the party table as well.
INSTANTIATE_TEST_SUITE_P(
    Tables, PartyWindowLayout,
    ::testing::Values(LayoutCase{"PartiesWithoutGrouping", "MParty", false, false, true, "Contact Person:"},
                      LayoutCase{"PartiesWithGrouping", "MParty", true, true, true, "Contact Person:"},
                      LayoutCase{"GroupsNeverPickAGroup", "MPartyGroup", true, false, false, "Contact Person:"},
                      LayoutCase{"MembersNeverPickAGroup", "MLoanMembers", true, false, false, "F/H Name"}),
    caseName<LayoutCase>);

TEST_F(PartyWindowTest, AWindowWithoutATableKeepsPartiesUnderThePartyCaption)
{
    addParty(1, "SHARMA TRADERS");
    // With both names empty the window falls back to MParty and "Party ". The title has two spaces
    // because the caption ends with one and " -View" begins with another.
    open("", "");
    EXPECT_EQ(window->windowTitle(), "Party  -View");
    EXPECT_EQ(window->table(), PartyTable::Party);
    EXPECT_EQ(window->txtName->text(), "SHARMA TRADERS");
}

TEST_F(PartyWindowTest, TheListShowsTheCompanysRowsAndTheCountEveryRow)
{
    addParty(1, "SHARMA TRADERS");
    // Company 7's party is missing from the list of company 2 but included in the total, hence 1
    // row and "Total : 2".
    addParty(2, "OTHER FIRM", {{"CompanyCode", "7"}});
    open();
    EXPECT_EQ(window->fraName->rows(), 1);
    EXPECT_EQ(window->lblPartyCount->text(), "Total : 2");
}

TEST_F(PartyWindowTest, AddingAfterAPartyWithCarriedValuesStartsEmptyWithAccountTypeParty)
{
    // Every column that could wrongly carry over has a value here, and account type 1 (Cash)
    // differs from the type 3 (Party) that a new record must get.
    addParty(1, "SHARMA TRADERS",
             {{"BarCode", "8901"}, {"MRPMargin", "5"}, {"Remark", "old"}, {"AccountTypeCode", 1}, {"City", "PATNA"}});
    open();
    EXPECT_EQ(window->txtAccountTypeName->text(), "Cash");
    window->form->cmdAdd->click();
    EXPECT_EQ(window->windowTitle(), "Party  -Add");
    EXPECT_EQ(window->txtName->text(), "");
    EXPECT_EQ(window->txtAccountTypeName->text(), "Party");
    QTest::keyClicks(window->txtName, "Gupta's Stores");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(cell("MParty", "Name", 2).toString(), "Guptas Stores");  // the apostrophe key types nothing
    // Read as text, so either NULL or an empty string passes; what matters is that none of the
    // first party's values was copied.
    for (const char* column : {"BarCode", "MRPMargin", "Remark", "City"})
        EXPECT_EQ(cell("MParty", column, 2).toString(), "") << column;
    EXPECT_EQ(cell("MParty", "AccountTypeCode", 2).toInt(), 3);
    EXPECT_EQ(window->form->mode(), FormMode::View);
    // The list gives the name in capitals although it is stored as typed.
    EXPECT_EQ(listed(), "GUPTAS STORES");
}

TEST_F(PartyWindowTest, ACategoryThatNoLongerExistsIsDroppedAtTheNextSave)
{
    addCategory("MCategory", 4, "WHOLESALE");
    addParty(1, "A", {{"CategoryCode", "4"}});
    // Category 9 has no row in MCategory, while A's category 4 does. Both parties are saved
    // without an edit, so A shows that a valid category survives the same steps.
    addParty(2, "B", {{"CategoryCode", "9"}});
    open();
    for (const char* name : {"A", "B"}) {
        select(name);
        window->form->cmdModify->click();
        window->form->cmdSave->click();
    }
    EXPECT_EQ(cell("MParty", "CategoryCode", 1).toString(), "4");
    EXPECT_EQ(cell("MParty", "CategoryCode", 2).toString(), "");
}

TEST_F(PartyWindowTest, ARefusedSaveSaysWhyAndKeepsTheModeAndTheFocusOnTheName)
{
    open();
    window->form->cmdAdd->click();
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rName cannot be blank\r"});
    EXPECT_EQ(window->form->mode(), FormMode::Add);
    // The refusal puts the cursor where the user has to type, and the window stays in Add mode so
    // nothing entered is lost.
    EXPECT_EQ(QApplication::focusWidget(), window->txtName);
    EXPECT_EQ(count("MParty"), 0);
}

TEST_F(PartyWindowTest, EscapeCancelsAnEditAndThenClosesTheWindow)
{
    addParty(1, "SHARMA TRADERS");
    open();
    window->form->cmdModify->click();
    window->txtName->setText("CHANGED");
    // The first Escape drops the edit and shows the stored name again. It also moves the focus to
    // the search box, which is why the second Escape is sent there.
    QTest::keyClick(window->txtName, Qt::Key_Escape);
    EXPECT_EQ(window->form->mode(), FormMode::View);
    EXPECT_EQ(window->txtName->text(), "SHARMA TRADERS");
    EXPECT_EQ(QApplication::focusWidget(), window->fraName->txtFind);
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PartyWindowTest, UpAndDownStepThroughTheListAndBeepAtEitherEnd)
{
    int beeps = 0;
    // The hook counts into a local variable by reference, so it must not outlive this test;
    // TearDown removes it.
    setBeepHook([&beeps] { ++beeps; });
    addParty(1, "ALPHA");
    addParty(2, "BETA");
    open();
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Down);
    EXPECT_EQ(window->txtName->text(), "BETA");
    // BETA is the last of two rows, so the selection stays and the beep count goes to 1. Of the
    // two Ups below, the first returns to ALPHA and the second beeps again, giving 2.
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Down);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(window->txtName->text(), "BETA");
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Up);
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Up);
    EXPECT_EQ(window->txtName->text(), "ALPHA");
    EXPECT_EQ(beeps, 2);
}

TEST_F(PartyWindowTest, TypingFindsTheNameAndAPauseStartsAFreshSearch)
{
    // Codes come from the row count plus one: 1, 2, 3.
    for (const char* name : {"SHARMA", "SHIV", "GUPTA"}) addParty(int(count("MParty")) + 1, name);
    open();
    // "sh" still fits SHARMA, and the third letter moves the selection on to SHIV.
    QTest::keyClicks(window->fraName->txtFind, "shi");
    EXPECT_EQ(window->fraName->txtFind->text(), "SHI");
    EXPECT_EQ(window->txtName->text(), "SHIV");
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Z, Qt::AltModifier);  // no button's key: not typed
    EXPECT_EQ(window->fraName->txtFind->text(), "SHI");
    // After the pause "g" begins a new search; otherwise the box would read "SHIG" and find
    // nothing.
    Clock::advance(2000);
    QTest::keyClicks(window->fraName->txtFind, "g");
    EXPECT_EQ(window->fraName->txtFind->text(), "G");
    EXPECT_EQ(window->txtName->text(), "GUPTA");
}

TEST_F(PartyWindowTest, DeleteAsksAndRefusesAPartyThatABillNames)
{
    addParty(1, "ALPHA");
    addParty(2, "BETA");
    // The bill names party 2 only, so BETA is kept and ALPHA can go.
    insertRow("SalesMain", {{"Code", 1}, {"PartyCode", "2"}});
    open();
    select("BETA");
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    // The refusal comes after the user has said Yes, so the question is asked even for a party in
    // use.
    EXPECT_EQ(messages.texts(), (QStringList{"Are you sure, Delete\rBETA", "Cannot delete - \rThis party is used in sale bills"}));
    EXPECT_EQ(count("MParty"), 2);
    select("ALPHA");
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    EXPECT_EQ(count("MParty"), 1);
    // With the selected row gone, the window moves to the party that is left.
    EXPECT_EQ(window->txtName->text(), "BETA");
}

TEST_F(PartyWindowTest, ADeleteTheDataFileRefusesSaysItsWordsOnceAndKeepsTheParty)
{
    addParty(1, "ALPHA");
    // RAISE(ABORT) makes SQLite fail the DELETE with this text. The party is in no document, so
    // the failure comes from the data file and not from the check for uses.
    sql("CREATE TRIGGER refuse BEFORE DELETE ON MParty BEGIN SELECT RAISE(ABORT, 'party locked'); END");
    open();
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    // One message is the question and the other the failure; a third would mean the failure was
    // reported twice.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.last().contains("party locked")) << messages.last().toStdString();
    EXPECT_FALSE(messages.last().contains("in module:"));
    EXPECT_EQ(count("MParty"), 1);
    EXPECT_EQ(window->txtName->text(), "ALPHA");
}

TEST_F(PartyWindowTest, WithoutRightsTheWindowOnlyShows)
{
    addParty(1, "ALPHA");
    open("MParty", "Party ", false);
    EXPECT_FALSE(window->form->cmdAdd->isVisible());
    EXPECT_FALSE(window->form->cmdModify->isVisible());
    EXPECT_FALSE(window->form->cmdDelete->isVisible());
    EXPECT_TRUE(window->form->cmdClose->isVisible());
    // The detail frame is disabled as a whole, so the fields can be read but not edited.
    EXPECT_FALSE(window->fraDetail->isEnabled());
}

TEST_F(PartyWindowTest, TheAccountTypePickerPutsTheChosenTypeOnTheParty)
{
    addParty(1, "ALPHA", {{"AccountTypeCode", 3}});
    open();
    window->form->cmdModify->click();
    // The handler is registered before the key, because the key opens a modal list and returns
    // only when it has closed. The list begins with the typed B, and "an" makes it "BAN", which
    // finds Bank.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        QTest::keyClicks(list->txtFind, "an");
        list->cmdOk->click();
    });
    QTest::keyClick(window->txtAccountTypeName, Qt::Key_B);
    EXPECT_EQ(window->txtAccountTypeName->text(), "Bank");
    window->form->cmdSave->click();
    EXPECT_EQ(cell("MParty", "AccountTypeCode", 1).toInt(), 2);
}

// The box reads "Party": the search reads only the key typed into it.
TEST_F(PartyWindowTest, TheAccountTypeSearchStartsFromTheTypedKey)
{
    addParty(1, "ALPHA", {{"AccountTypeCode", 3}});
    open();
    window->form->cmdModify->click();
    ASSERT_EQ(window->txtAccountTypeName->text(), "Party");
    // Filled from inside the dialog and checked after it closes. The reference is good because the
    // handler runs during the key press below.
    QString searched;
    onNextModal<frmHelpMasterListNew>([&searched](frmHelpMasterListNew* list) {
        searched = list->txtFind->text();
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    });
    // If the box's own text were part of the search it would read "PartyC" and find nothing; with
    // "C" alone it finds Cash.
    QTest::keyClick(window->txtAccountTypeName, Qt::Key_C);
    EXPECT_EQ(searched, "C");
    EXPECT_EQ(window->txtAccountTypeName->text(), "Cash");
}

TEST_F(PartyWindowTest, AMemberPickListAddsAMemberThroughThePartyWindow)
{
    registerPartyPickListMasters();
    // View and add are granted and modify is not: adding is all that the list's New button needs.
    grant("mnuMasterLoanMembers", true, true, false);
    addParty(1, "ANIL", {}, "MLoanMembers");
    QLineEdit code, name;
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        ASSERT_TRUE(list->cmdNew->isVisible());
        // The inner handler is registered inside the outer one, just before cmdNew opens the party
        // window on top of the list. Once that window has saved and closed, control returns here
        // and cmdOk accepts the new member.
        onNextModal<frmParty>([](frmParty* party) {
            EXPECT_EQ(party->table(), PartyTable::LoanMembers);
            EXPECT_EQ(party->windowTitle(), "Members  -Add");
            EXPECT_FALSE(party->form->cmdAdd->isVisible());
            party->txtName->setText("RAMESH");
            party->txtContactPerson->setText("SURESH");
            party->form->cmdSave->click();
        });
        list->cmdNew->click();
        list->cmdOk->click();
    });
    int key = 'r';
    showHelpList(key, "MLoanMembers", &code, &name, "MLoanMembers", QString(), QString(), QString(), 0, QString(), false,
                 false);
    // The saved name is handed back through this global, and the list then selects that member.
    // ANIL has code 1, so RAMESH gets 2.
    EXPECT_EQ(g_strHelpSavedName, "RAMESH");
    EXPECT_EQ(name.text(), "RAMESH");
    EXPECT_EQ(code.text(), "2");
    EXPECT_EQ(cell("MLoanMembers", "ContactPerson", 2).toString(), "SURESH");
    // The member went into MLoanMembers, and the party table stayed empty.
    EXPECT_EQ(count("MParty"), 0);
}

}  // namespace
