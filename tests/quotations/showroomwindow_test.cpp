// The showroom quotation window driven offscreen: its opening, Add and Same Client, the
// walk, the display, the row buttons, the grid's entry and pick lists, the terms and the
// executive, and the member fill.
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "quotations/ui/quotationprintwindow.h"
#include "quotations/ui/showroomwindow.h"
#include "reports/ui/reportviewer.h"
#include "quotationtest.h"
#include "support/gridtyping.h"
#include "support/modal.h"
#include "support/params.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace quotations;
using C = ShowroomCol;

namespace {

// Fills the masters afresh for every test, then drives one quotation window through its own slots
// and through real key events. A test stores its versions with addVersion before open(), because
// the window picks what it shows while opening. Results are read back through cell and box as
// displayed text, so "5" and "5.00" are different answers.
class ShowroomWindowTest : public QuotationTest {
protected:
    void SetUp() override
    {
        QuotationTest::SetUp();
        // The same code as the ExhibitionCode of the rows that addVersion stores, so those rows
        // belong to the exhibition the window works in.
        g_strExhibitionCode = "1";
        resetSettings();
        insertRow("MMeasurement", {{"Code", 1}, {"Name", "NOS"}});
        insertRow("MArea", {{"Code", 5}, {"Name", "BATHROOM"}});
        addBrand(3, "CERA");
        addBrand(4, "JAQUAR");
        // Item 7 is the one the stored lines of addVersion point to. It has both a name and a
        // specification, which shows whether a cell takes "BASIN" alone or "BASIN - WHITE".
        insertRow("MItemMaster", {{"Code", 7}, {"Name", "BASIN"}, {"Specification", "WHITE"}, {"ItemCode", "B-7"},
                                  {"MeasurementCode", 1}, {"BrandCode", 3}, {"VAT", 12.5}, {"ModelNo", "BS-1"}});
        insertRow("MItemMaster", {{"Code", 8}, {"Name", "AXE"}, {"ItemCode", "A-8"}, {"BrandCode", 4}});
        // Item 9 has TakeDescription set, so picking it opens a second dialog for a free text;
        // item 7 leaves the column unset and a pick fills the line at once.
        insertRow("MItemMaster", {{"Code", 9}, {"Name", "MIRROR"}, {"Specification", "OVAL"}, {"BrandCode", 3},
                                  {"TakeDescription", 1}});
        addTerm(1, "Delivery extra", 1);
        addTerm(2, "Prices firm", 2);
    }
    void TearDown() override
    {
        // The window goes while the base fixture is still set up; left to the destructor of this
        // class it would outlive QuotationTest::TearDown.
        w.reset();
        resetSettings();
        QuotationTest::TearDown();
    }
    // These switches are globals that outlive a test, so they are put back both before and after
    // each one. A test that turns one on does so after SetUp and leaves nothing behind for the
    // next.
    static void resetSettings()
    {
        g_blnRoundOff = false;
        g_blnSalePriceEditable = false;
        g_blnUseMembersInSale = false;
    }

    // A stored version with a client and lines of the given serials, each worth 500.
    void addVersion(int code, int number, const QVector<int>& serials = {1})
    {
        // No number of 500 lines adds up to the TotalAmount of 999, so a total taken from the
        // header can be told apart from one added up from the lines. Code identifies the version,
        // Name holds the quotation's number.
        insertRow("QMain", {{"Code", code}, {"Name", number}, {"PartyName", "MEHTA"}, {"Mobile", "98100"},
                            {"Phone", "2233"}, {"Range", "PREMIUM"}, {"PartyAdd1", "12 MALL RD"}, {"EMail", "m@x.in"},
                            {"WhosBathroom", "MASTER"}, {"ExecutiveCode", 2}, {"VATPercent", 5}, {"TotalAmount", 999},
                            {"OtherExpenses", 0.3}, {"IsInUse", 1}, {"ExhibitionCode", 1}});
        // Qty 2 at Rate 250 gives the 500 of each line. Code ties a line to its version, and the
        // serials may have gaps, such as 3, 7 and 12.
        for (int slNo : serials)
            insertRow("QSub", {{"Code", code}, {"Name", QString::number(number)}, {"SlNo", slNo}, {"ItemCode", 7},
                               {"Qty", 2}, {"Rate", 250}, {"NetAmountAfterVAT", 500}, {"IsInUse", 1},
                               {"ExhibitionCode", 1}});
    }

    frmQuotationDunmora* open(bool addRight = true)
    {
        // A second call would replace the window. The rights have to be in place before show(),
        // since they decide whether the window opens on a new quotation or in View.
        w = std::make_unique<frmQuotationDunmora>();
        w->m_blnView = w->m_blnModify = true;
        w->m_blnAdd = addRight;
        w->show();
        // Qt gives keyboard focus to widgets of the active window only, and the tests rely on
        // setFocus and on key clicks.
        QApplication::setActiveWindow(w.get());
        return w.get();
    }

    // Row 0 is the header, so the first line of the quotation is row 1; column 0 shows its serial.
    QString cell(int row, C col) const { return w->msgItem->textMatrix(row, int(col)); }
    QString box(int field) const { return w->txtFields[size_t(field)]->text(); }
    void goTo(int row, C col) { goToCell(w->msgItem, row, int(col)); }
    // An item code ending its edit as the grid hands it over (a key in the cell opens the
    // item list instead; a code reaches the cell as pasted or scanned text).
    void enterItemCode(int row, const QString& code)
    {
        goTo(row, C::ItemCode);
        w->msgItem->setTextMatrix(row, int(C::ItemCode), code);
        w->msgItem_AfterEdit(row, int(C::ItemCode));
    }
    void setCell(int row, C col, const QString& text)
    {
        // Reads the whole line, changes one cell and writes it back, so the other cells of the row
        // stay. msgItem_AfterEdit is not called here: this helper sets up a state and leaves the
        // item lookup that follows an entry to enterItemCode.
        ShowroomRow line = w->lines().line(row);
        line[col] = text;
        w->lines().setLine(row, line);
    }

    std::unique_ptr<frmQuotationDunmora> w;
};

// ---- opening, Add and walking ---------------------------------------------------------

TEST_F(ShowroomWindowTest, WithTheAddRightItOpensOnANewQuotationOfFiftyRows)
{
    addVersion(40, 8);
    open();
    EXPECT_EQ(w->windowTitle(), "Quotation  -Add");
    // Code 40 is remembered although the boxes are blank; cmdCancel_Click below goes back to that
    // quotation, number 8.
    EXPECT_EQ(w->lastCode(), "40");
    EXPECT_EQ(box(SNumberField), "");
    EXPECT_EQ(w->lines().lineCount(), 50);
    EXPECT_EQ(w->msgItem->textMatrix(50, 0), "50");
    // Two terms and the header row. A new quotation starts with the terms unticked.
    EXPECT_EQ(w->msgTermsAndConditions->rows(), 3);
    EXPECT_FALSE(w->msgTermsAndConditions->cellChecked(1, 1));
    // A new quotation keeps the VAT % of the one shown before.
    EXPECT_EQ(box(SVATPercentField), "5");
    w->cmdCancel_Click();
    EXPECT_EQ(w->windowTitle(), "Quotation  -View");
    EXPECT_EQ(box(SNumberField), "8");
}

TEST_F(ShowroomWindowTest, WithoutTheAddRightItOpensInViewOnTheHighestNumber)
{
    addVersion(40, 8);
    addVersion(41, 9);
    // Number 10 is the highest stored, but its version has IsInUse 0, so the window passes over it
    // and opens on 9.
    insertRow("QMain", {{"Code", 42}, {"Name", 10}, {"IsInUse", 0}, {"ExhibitionCode", 1}});
    open(false);
    EXPECT_EQ(w->windowTitle(), "Quotation  -View");
    EXPECT_EQ(box(SNumberField), "9");
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    // Next at the end does nothing and says nothing.
    w->navigate(Walk::Next);
    EXPECT_EQ(box(SCodeField), "41");
    EXPECT_EQ(messages.count(), 0);
    w->navigate(Walk::Previous);
    EXPECT_EQ(box(SNumberField), "8");
}

TEST_F(ShowroomWindowTest, InViewUpInTheGridShowsThePreviousQuotationUnlessCtrlIsHeld)
{
    addVersion(40, 8);
    addVersion(41, 9);
    open(false);
    w->msgItem->setFocus();
    // Ctrl+Up is tried from the last quotation, where a walk would show as a change from 9 to 8.
    QTest::keyClick(w->msgItem, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(box(SNumberField), "9");
    QTest::keyClick(w->msgItem, Qt::Key_Up);
    EXPECT_EQ(box(SNumberField), "8");
    // In Edit the arrows must not walk: number 9 exists after 8, yet Down stays on the quotation
    // being changed.
    w->cmdModify_Click();
    QTest::keyClick(w->msgItem, Qt::Key_Down);
    EXPECT_EQ(box(SNumberField), "8");
}

TEST_F(ShowroomWindowTest, SameClientKeepsTheClientAndClearsTheRest)
{
    addVersion(40, 8);
    open(false);
    // The right is granted after opening, so the window is still in View with quotation 8 shown
    // and there is a client to keep.
    w->m_blnAdd = true;
    ASSERT_EQ(w->txtExecutive->text(), "");  // no user 2 in the data file
    // The stored executive code 2 finds no name, so one is set by hand; otherwise there would be
    // no name whose survival could be checked.
    w->txtExecutive->setText("RAVI");
    w->chkSameClientNewQuotation->setChecked(true);
    w->cmdAdd_Click();
    for (int kept : {int(SPartyNameField), int(SMobileField), int(SPhoneField), int(SRangeField), int(SFirstAddressField),
                     int(SExecutiveCodeField), int(SEMailField)})
        EXPECT_FALSE(box(kept).isEmpty()) << kept;
    EXPECT_EQ(w->txtExecutive->text(), "RAVI");
    EXPECT_EQ(box(SNumberField), "");
    EXPECT_EQ(box(SCodeField), "");
    EXPECT_EQ(box(SWhosBathroomField), "");
    // The round-off box goes blank, whereas the totals below show "0.00" as the sums of an empty
    // grid.
    EXPECT_EQ(box(SRoundOffField), "");
    EXPECT_EQ(box(STotalField), "0.00");
    EXPECT_EQ(box(SNetAmountField), "0.00");
}

// ---- display and rows ---------------------------------------------------------------------

TEST_F(ShowroomWindowTest, StoredLinesAreNumberedFromOneWithFiveEmptyRowsAndTheTotalsFromTheLines)
{
    // Serials with gaps show that the first column numbers the rows and does not repeat SlNo.
    addVersion(40, 8, {3, 7, 12});
    open(false);
    // One header, three lines and five empty rows make 9. The loop then checks the serials 1 to 8,
    // those of the empty rows included; row 4 is the first empty one.
    ASSERT_EQ(w->msgItem->rows(), 9);
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(w->msgItem->textMatrix(r, 0), QString::number(r));
    EXPECT_EQ(cell(1, C::Description), "BASIN - WHITE");
    EXPECT_EQ(cell(3, C::Rate), "250");
    EXPECT_EQ(cell(4, C::ItemKey), "");
    // The stored 999 gives way to the lines' 1500; VAT 5 % on it, round-off as stored.
    EXPECT_EQ(box(STotalField), "1500.00");
    EXPECT_EQ(box(SVATAmountField), "75.00");
    EXPECT_EQ(box(SRoundOffField), "0.30");
    // 1500.00 + 75.00 + 0.30 = 1575.30, so the stored round-off is carried into the net amount as
    // it stands.
    EXPECT_EQ(box(SNetAmountField), "1575.30");
}

TEST_F(ShowroomWindowTest, AnUnknownCodeClearsTheWindow)
{
    addVersion(40, 8);
    open(false);
    // No version has code 77. Both grids shrink to their header row and the total is blank, not
    // "0.00", which separates a cleared window from a new quotation without lines.
    w->getDetail("77");
    EXPECT_EQ(box(SPartyNameField), "");
    EXPECT_EQ(box(STotalField), "");
    EXPECT_EQ(w->msgItem->rows(), 1);
    EXPECT_EQ(w->msgTermsAndConditions->rows(), 1);
}

TEST_F(ShowroomWindowTest, RowButtonsKeepTheSerialsInOrder)
{
    open();
    // Adds five rows at the end: 50 become 55.
    w->cmdAddItem_Click();
    EXPECT_EQ(w->lines().lineCount(), 55);
    setCell(1, C::Description, "FIRST");
    setCell(2, C::Description, "SECOND");
    setCell(2, C::NetTotal, "100");
    goTo(2, C::Description);
    // Inserts an empty row at the current one, so SECOND moves from row 2 to 3 and the count goes
    // from 55 to 56.
    w->Command1_Click();
    EXPECT_EQ(cell(2, C::Description), "");
    EXPECT_EQ(cell(3, C::Description), "SECOND");
    EXPECT_EQ(w->lines().lineCount(), 56);
    goTo(1, C::Description);
    // Removes the current row, the one holding FIRST, and SECOND moves up from 3 to 2.
    w->cmdRemoveItem_Click();
    EXPECT_EQ(cell(2, C::Description), "SECOND");
    EXPECT_EQ(w->lines().lineCount(), 55);
    for (int r = 1; r <= 55; ++r) ASSERT_EQ(w->msgItem->textMatrix(r, 0), QString::number(r));
    // The 100 belongs to SECOND, which has moved down and up again by now; the total must still
    // count it, and once.
    EXPECT_EQ(box(STotalField), "100.00");
}

TEST_F(ShowroomWindowTest, ASaveShowsTheNewVersionInView)
{
    addVersion(40, 8);
    open(false);
    w->cmdModify_Click();
    ASSERT_EQ(w->windowTitle(), "Quotation  -Edit");
    // Saving an edit stores a further version: the code rises from 40 to 41 while the number stays
    // 8, and the window then shows the new version with its line.
    w->cmdSave_Click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(w->windowTitle(), "Quotation  -View");
    EXPECT_EQ(box(SCodeField), "41");
    EXPECT_EQ(box(SNumberField), "8");
    EXPECT_EQ(cell(1, C::Description), "BASIN - WHITE");
}

TEST_F(ShowroomWindowTest, AnEmptyPartyNameIsRefusedAndTheWindowStaysInAdd)
{
    // open() starts in Add with a blank party name. The row count at the end checks that nothing
    // had reached QMain when the save was refused.
    open();
    w->cmdSave_Click();
    EXPECT_EQ(messages.last(), "Cannot save - \rCustomer Name cannot be blank\r");
    EXPECT_EQ(w->windowTitle(), "Quotation  -Add");
    EXPECT_EQ(column("SELECT COUNT(*) FROM QMain"), "0");
}

// ---- printing ----------------------------------------------------------------------------

// The print windows the buttons opened, newest last.
static QList<frmRptQuotation*> quotationPrints()
{
    // qobject_cast gives null for top-level windows of other kinds, the quotation window among
    // them. The print windows found here are deleted by the test that opened them; left over, they
    // would be counted by the next test that calls this.
    QList<frmRptQuotation*> out;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmRptQuotation*>(t)) out << p;
    return out;
}

TEST_F(ShowroomWindowTest, ThePrintButtonsPrintTheShownQuotationWithOrWithoutAreas)
{
    addVersion(40, 8);
    open(false);
    // click() does nothing on a disabled button, so this is settled before the presses are
    // counted.
    ASSERT_TRUE(w->cmdPrint->isEnabled());
    w->cmdPrint->click();
    w->cmdPrintSimple->click();
    const QList<frmRptQuotation*> prints = quotationPrints();
    ASSERT_EQ(prints.size(), 2);
    // Both prints write for the same report type and user. One row after two prints of a one-line
    // quotation means that the second replaced what the first had written.
    EXPECT_EQ(column("SELECT COUNT(*) FROM crptFields WHERE ReportType = 180 AND UserCode = 1"), "1");
    qDeleteAll(prints);
}

TEST_F(ShowroomWindowTest, SaveAndPrintPrintsTheSavedVersionAndARefusedSavePrintsNothing)
{
    addVersion(40, 8);
    open();
    w->cmdSaveAndPrint->click();  // no party name: refused
    EXPECT_TRUE(quotationPrints().isEmpty());
    messages.clear();
    // Leaves the refused new quotation for number 8 in View, from which Modify can start. Saving
    // that edit then gives version 41.
    w->cmdCancel_Click();
    w->cmdModify_Click();
    w->cmdSaveAndPrint->click();
    EXPECT_EQ(box(SCodeField), "41");
    const QList<frmRptQuotation*> prints = quotationPrints();
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(column("SELECT COUNT(*) FROM crptFields WHERE ReportType = 180 AND UserCode = 1"), "1");
    qDeleteAll(prints);
}

// ---- entry -------------------------------------------------------------------------------

TEST_F(ShowroomWindowTest, ATypedItemCodeFillsTheLineAndMovesDown)
{
    open();
    // The area is set before the item, so the check further down can show that filling the line
    // from an item leaves it alone.
    setCell(1, C::AreaCode, "5");
    enterItemCode(1, "B-7");
    // A code entered in the cell brings the name alone, unlike a pick from the list, which gives
    // "BASIN - WHITE".
    EXPECT_EQ(cell(1, C::Description), "BASIN");
    EXPECT_EQ(cell(1, C::Qty), "1.00");
    EXPECT_EQ(cell(1, C::Unit), "NOS");
    EXPECT_EQ(cell(1, C::Brand), "CERA");
    EXPECT_EQ(cell(1, C::VATPercent), "12.50");
    EXPECT_EQ(cell(1, C::ItemKey), "7");
    EXPECT_EQ(cell(1, C::AreaCode), "5");
    EXPECT_EQ(w->msgItem->row(), 2);
    // No item has this code. The entry is wiped and the line still ends with a net total of
    // "0.00".
    enterItemCode(2, "NONE");
    EXPECT_EQ(cell(2, C::ItemCode), "");
    EXPECT_EQ(cell(2, C::NetTotal), "0.00");
}

TEST_F(ShowroomWindowTest, AKeyInItemCodeOpensTheWideListAndThePickFillsTheLine)
{
    open();
    bool wide = false;
    // The list is modal and runs inside the keyClicks call on the grid below, so its handler has
    // to be waiting before the key is sent.
    onNextModal<frmHelpMasterListNew>([&wide](frmHelpMasterListNew* list) {
        wide = qobject_cast<frmHelpMasterListNewWide*>(list) != nullptr;
        // The key that opened the list is already in the search box: "b" and "-7" make "b-7",
        // which finds B-7 although the case differs.
        QTest::keyClicks(list->txtFind, "-7");
        list->cmdOk_Click();
    });
    goTo(1, C::ItemCode);
    QTest::keyClicks(w->msgItem, "b");
    EXPECT_TRUE(wide);
    EXPECT_EQ(cell(1, C::ItemCode), "B-7");
    EXPECT_EQ(cell(1, C::Description), "BASIN - WHITE");
    EXPECT_EQ(cell(1, C::ModelNo), "BS-1");
    EXPECT_EQ(cell(1, C::Qty), "1.00");
    EXPECT_EQ(w->msgItem->row(), 2);
    EXPECT_EQ(w->txtName->text(), "");
}

TEST_F(ShowroomWindowTest, TheDescriptionListHoldsOnlyTheRowsBrandAndAPickOnTheLastRowAddsRows)
{
    open();
    // The brand is set on the last of the 50 rows, so a single pick can show both the narrowing of
    // the list and the growth of the grid.
    setCell(50, C::BrandCode, "3");
    setCell(50, C::Brand, "CERA");
    QStringList offered;
    onNextModal<frmHelpMasterListNew>([&offered](frmHelpMasterListNew* list) {
        // Back to an empty search: Ok takes the first row, which AXE (brand 4) would be.
        QTest::keyClick(list->txtFind, Qt::Key_Backspace);
        list->cmdOk_Click();
    });
    goTo(50, C::Description);
    QTest::keyClicks(w->msgItem, "a");
    EXPECT_EQ(cell(50, C::Description), "BASIN - WHITE");
    EXPECT_EQ(cell(50, C::ItemKey), "7");
    EXPECT_EQ(cell(50, C::Qty), "1.00");
    // Row 50 was the last, so five rows are added and the cursor can go down to 51.
    EXPECT_EQ(w->lines().lineCount(), 55);
    EXPECT_EQ(w->msgItem->row(), 51);
    EXPECT_EQ(w->txtCode->text(), "");
}

TEST_F(ShowroomWindowTest, CancellingTheDescriptionListEmptiesTheItemKeyAndSetsOneQty)
{
    open();
    // The row starts with values that differ from what Cancel leaves, so each change shows: key 7
    // is emptied and quantity 4 becomes 1.00. The text OLD is kept, and the cursor moves on as it
    // does after a pick.
    setCell(1, C::Description, "OLD");
    setCell(1, C::ItemKey, "7");
    setCell(1, C::Qty, "4");
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdCancel_Click(); });
    goTo(1, C::Description);
    QTest::keyClicks(w->msgItem, "z");
    EXPECT_EQ(cell(1, C::ItemKey), "");
    EXPECT_EQ(cell(1, C::Qty), "1.00");
    EXPECT_EQ(cell(1, C::Description), "OLD");
    EXPECT_EQ(w->msgItem->row(), 2);
}

// One run of the description dialog: ok chooses the button pressed, description is the text
// expected in the grid's Description and taken the one expected in TakenDescription. name ends up
// in the name of the test through caseName.
struct DescriptionCase {
    const char* name;
    bool ok;
    const char* description;
    const char* taken;
};

// WithParamInterface adds the parameter alone, since ShowroomWindowTest already brings in the
// googletest base class.
class ShowroomDescriptionTest : public ShowroomWindowTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(ShowroomDescriptionTest, AnItemThatAsksForADescriptionTakesItOnOk)
{
    open();
    const bool ok = GetParam().ok;
    // Two dialogs follow one key, so the handler of the second is registered inside that of the
    // first, before Ok picks the item that asks for a description.
    onNextModal<frmHelpMasterListNew>([ok](frmHelpMasterListNew* list) {
        onNextModal<frmTakeDescription>([ok](frmTakeDescription* d) {
            // The text is entered in both cases. With Cancel it must be dropped, and the line
            // keeps the plain "MIRROR - OVAL".
            d->txtTakeDescription->setPlainText("with light");
            ok ? d->cmdOk->click() : d->cmdCancel->click();
        });
        QTest::keyClicks(list->txtFind, "IRROR");
        list->cmdOk_Click();
    });
    goTo(1, C::Description);
    QTest::keyClicks(w->msgItem, "m");
    EXPECT_EQ(cell(1, C::Description), GetParam().description);
    EXPECT_EQ(cell(1, C::TakenDescription), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Dialog, ShowroomDescriptionTest,
                         ::testing::Values(DescriptionCase{"Ok", true, "MIRROR - OVAL : with light", "with light"},
                                           DescriptionCase{"Cancel", false, "MIRROR - OVAL", ""}),
                         caseName<DescriptionCase>);

TEST_F(ShowroomWindowTest, DeleteOnTheDescriptionEmptiesItAndItsItemOnly)
{
    open();
    enterItemCode(1, "B-7");
    // Remembered before the key is sent: the line keeps its quantity and item code, so its share
    // in the total must not change either.
    const QString total = box(STotalField);
    goTo(1, C::Description);
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, C::Description), "");
    EXPECT_EQ(cell(1, C::ItemKey), "");
    EXPECT_EQ(cell(1, C::ItemCode), "B-7");
    EXPECT_EQ(cell(1, C::Qty), "1.00");
    EXPECT_EQ(box(STotalField), total);
}

// priceEditable goes into g_blnSalePriceEditable before the window opens; opens says whether the
// cell should accept an edit.
struct LockCase {
    const char* name;
    C col;
    bool priceEditable;
    bool opens;
};

class ShowroomLockTest : public ShowroomWindowTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ShowroomLockTest, OnlyTheCellsThatTakeTypingOpen)
{
    g_blnSalePriceEditable = GetParam().priceEditable;
    open();
    bool cancel = false;
    // Calls the grid's handler directly with cancel at false, so a true afterwards is the
    // handler's refusal. The locked columns other than Rate run with editable prices, to show that
    // the switch frees Rate and not them. Qty and SerialNo run without it, to show that they open
    // regardless.
    w->msgItem_BeforeEdit(1, int(GetParam().col), cancel);
    EXPECT_EQ(!cancel, GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Locks, ShowroomLockTest,
                         ::testing::Values(LockCase{"RateLocked", C::Rate, false, false},
                                           LockCase{"RateEditable", C::Rate, true, true},
                                           LockCase{"Unit", C::Unit, true, false},
                                           LockCase{"Amount", C::Amount, true, false},
                                           LockCase{"VATPercent", C::VATPercent, true, false},
                                           LockCase{"VATAmount", C::VATAmount, true, false},
                                           LockCase{"HiddenItemKey", C::ItemKey, true, false},
                                           LockCase{"HiddenAreaCode", C::AreaCode, true, false},
                                           LockCase{"Qty", C::Qty, false, true},
                                           LockCase{"SerialNo", C::SerialNo, false, true}),
                         caseName<LockCase>);

// ---- terms, executive and members ------------------------------------------------------

TEST_F(ShowroomWindowTest, ADoubleClickTicksATermOnlyWhileEntering)
{
    addVersion(40, 8);
    open();
    // Two calls on the same row bring it back to unticked.
    w->toggleTermTick(1);
    EXPECT_TRUE(w->msgTermsAndConditions->cellChecked(1, 1));
    w->toggleTermTick(1);
    EXPECT_FALSE(w->msgTermsAndConditions->cellChecked(1, 1));
    // Row 0 is the header, and the toggle must leave its "Sel." caption alone.
    w->toggleTermTick(0);
    EXPECT_EQ(w->msgTermsAndConditions->textMatrix(0, 1), "Sel.");
    w->cmdCancel_Click();
    // In View the call has no effect, while the same call after cmdModify_Click ticks the term, so
    // it is the mode that decides and not the row.
    w->toggleTermTick(2);
    EXPECT_FALSE(w->msgTermsAndConditions->cellChecked(2, 1));
    w->cmdModify_Click();
    w->toggleTermTick(2);
    EXPECT_TRUE(w->msgTermsAndConditions->cellChecked(2, 1));
}

TEST_F(ShowroomWindowTest, TheExecutiveListOffersNoUserOfCodeZeroAndAnEmptyNameClearsTheCode)
{
    // AAA sorts before AAB, so if user 0 were offered, Ok on the first row would return it.
    insertRow("User", {{"Code", 0}, {"Name", "AAA"}});
    insertRow("User", {{"Code", 5}, {"Name", "AAB"}});
    open();
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        // Takes out the "a" that opened the list, so the search is empty and Ok chooses from the
        // full list.
        QTest::keyClick(list->txtFind, Qt::Key_Backspace);
        list->cmdOk_Click();
    });
    w->txtExecutive->setFocus();
    QTest::keyClicks(w->txtExecutive, "a");
    EXPECT_EQ(w->txtExecutive->text(), "AAB");
    EXPECT_EQ(box(SExecutiveCodeField), "5");
    w->txtExecutive->clear();
    // clear() changes the text alone. The code is emptied when the field is validated, which the
    // test triggers by hand.
    w->txtExecutive_Validate();
    EXPECT_EQ(box(SExecutiveCodeField), "");
}

TEST_F(ShowroomWindowTest, WithMembersAnAdmissionNumberFillsTheClient)
{
    g_blnUseMembersInSale = true;
    // AdmNo is the value looked up from the mobile field. Name and FName are joined with " / " to
    // make the party name.
    insertRow("Student", {{"Code", 31}, {"AdmNo", "1001"}, {"Name", "ASHA"}, {"FName", "VINOD"}, {"Add1", "HOSTEL 2"},
                          {"Add2", "ROOM 9"}, {"Add3", "PUNE"}});
    open();
    w->txtFields[SMobileField]->setText("1001");
    w->txtFields_Validate(SMobileField);
    EXPECT_EQ(box(SPartyNameField), "ASHA / VINOD");
    EXPECT_EQ(box(SFirstAddressField), "HOSTEL 2");
    // The address boxes follow one another in txtFields, so the third one, for Add3, is
    // SFirstAddressField + 2.
    EXPECT_EQ(box(SFirstAddressField + 2), "PUNE");
    // A name made of blanks is cut to nothing when the field is validated.
    w->txtFields[SPartyNameField]->setText("   ");
    w->txtFields_Validate(SPartyNameField);
    EXPECT_EQ(box(SPartyNameField), "");
}

}  // namespace
