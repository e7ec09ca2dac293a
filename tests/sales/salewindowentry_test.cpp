// Line and header entry in frmSale driven as a clerk drives it: item codes typed into
// the grid, the lists of the grid's columns with the two prompts, the Delete key, the
// number filter and the locked Rate, the grid's layouts, the row buttons, the party list,
// the member look-up and Go to.
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/navigation.h"
#include "core/ui/smalldialogs.h"
#include "plainsaletest.h"
#include "sales/ui/salewindow.h"
#include "support/gridtyping.h"
#include "support/modal.h"
#include "support/params.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace sales;

namespace {

class PlainSaleEntryTest : public PlainSaleTest {
protected:
    void SetUp() override
    {
        PlainSaleTest::SetUp();
        // The three codes differ, so a brand key that landed in the category column would show.
        insertRow("MBrand", {{"Code", 3}, {"Name", "ACME"}});
        insertRow("MCategory", {{"Code", 4}, {"Name", "PANES"}});
        insertRow("MMeasurement", {{"Code", 5}, {"Name", "SQFT"}});
        // The price and tax give the 13.13 that many checks expect: 12.50 + 5% = 13.125, rounded
        // to two places. The two Take flags make the item ask for a description and a size when it
        // is picked from the list.
        makeItem(20, {{"Name", "Glass"}, {"ItemCode", "GL1"}, {"BrandCode", 3}, {"CategoryCode", 4},
                      {"MeasurementCode", 5}, {"ModelNo", "M-9"}, {"SP", 12.5}, {"VAT", 5},
                      {"TakeDescription", 1}, {"TakeWidthHeight", 1}});
        addBatch(1, 1, 20, 100, 0);
    }
    void TearDown() override
    {
        w.reset();
        // These globals outlive the test, so a value left set would change the grid of the next
        // one. The window goes first, so it never sees them change.
        g_blnSalePriceEditable = false;
        g_strSaleBillingType.clear();
        g_blnUseAsPetrolPump = false;
        PlainSaleTest::TearDown();
    }
    // Brand, category and model shown, so that each can be typed into.
    PlainSaleSettings shown(const QString& company = QStringLiteral("5")) const
    {
        PlainSaleSettings s = settings(company);
        // The globals are read at this point, so a test has to set them before it calls shown(); a
        // later change would not reach these settings.
        s.grid = SaleGridSettings::fromGlobals(true);
        s.grid.showBrand = s.grid.showCategory = s.grid.showModelNo = true;
        return s;
    }
    frmSale& open(PlainSaleSettings s)
    {
        w = std::make_unique<frmSale>(std::move(s));
        w->m_blnView = w->m_blnAdd = w->m_blnModify = true;
        // The form is shown for real here, since keys and clicks go through its widgets; the
        // rights are set before that.
        w->show();
        return *w;
    }
    frmSale& add(PlainSaleSettings s)
    {
        // Goes through the button, and a click on a disabled button does nothing, so this relies
        // on Add being allowed.
        open(std::move(s)).cmdAdd->click();
        return *w;
    }
    frmSale& add() { return add(shown()); }
    void goTo(int row, SaleCol col) { goToCell(w->msgItem, row, int(col)); }
    QLineEdit* openEditor() const { return openCellEditor(w->msgItem); }
    // Returns the text the editor held, before the cell formats it: "12.5" comes back while the
    // cell then shows "12.50". It is empty when the keys opened no editor.
    QString type(int row, SaleCol col, const QString& text) { return typeIntoCell(w->msgItem, row, int(col), text); }
    QString cell(int row, SaleCol col) const { return w->msgItem->textMatrix(row, int(col)); }
    QString box(SaleField f) const { return w->txtFields(f)->text(); }
    // Picks the first row of the next list after typing `search` into it.
    static void pickFirst(const QString& search = QString())
    {
        // The search text is captured by value, because the hook runs after pickFirst has
        // returned.
        onNextModal<frmHelpMasterListNew>([search](frmHelpMasterListNew* list) {
            if (!search.isEmpty()) QTest::keyClicks(list->txtFind, search);
            list->cmdOk_Click();
        });
    }

    std::unique_ptr<frmSale> w;
};

// ---- item entry ------------------------------------------------------------------

TEST_F(PlainSaleEntryTest, ACodeFillsTheLineAndTheCursorGoesDown)
{
    add();
    type(2, SaleCol::ItemCode, "GL1");
    QStringList cells;
    for (SaleCol c : {SaleCol::Description, SaleCol::Unit, SaleCol::Rate, SaleCol::TaxPercent, SaleCol::Brand,
                      SaleCol::BrandKey, SaleCol::Category, SaleCol::CategoryKey, SaleCol::ModelNo, SaleCol::Qty,
                      SaleCol::NetTotal})
        cells << cell(2, c);
    // By its code the item takes no extra description and no size.
    EXPECT_EQ(cells, QStringList({"Glass", "SQFT", "12.50", "5.00", "ACME", "3", "PANES", "4", "M-9", "1.00", "13.13"}));
    // The item is flagged to take a description, yet entering its code asks for none; the prompts
    // belong to a pick from the list.
    EXPECT_EQ(cell(2, SaleCol::TakenDescription), "");
    EXPECT_EQ(box(SaleField::NetAmount), "13.13");
    // A code that is found moves the cursor from row 2 to the next row.
    EXPECT_EQ(w->msgItem->row(), 3);
}

TEST_F(PlainSaleEntryTest, AnUnknownCodeEmptiesOnlyThatCell)
{
    add();
    // The quantity goes in first, so the test can see that the failed look-up leaves the rest of
    // the row alone.
    type(1, SaleCol::Qty, "2");
    type(1, SaleCol::ItemCode, "NOPE");
    EXPECT_EQ(cell(1, SaleCol::ItemCode), "");
    EXPECT_EQ(cell(1, SaleCol::Qty), "2.00");
    EXPECT_EQ(cell(1, SaleCol::ItemKey), "");
    // The cursor stays on the row, so the code can be typed again.
    EXPECT_EQ(w->msgItem->row(), 1);
}

TEST_F(PlainSaleEntryTest, GlassPickedWithItsPromptsCarriesTheAnswers)
{
    add();
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) {
        // Each hook is set inside the one before it and ahead of the OK click, since that click
        // leads to the next dialog. Set any later, the dialog would wait with nobody to answer it.
        onNextModal<frmTakeDescription>([](frmTakeDescription* d) {
            onNextModal<frmTakeWidthHeight>([](frmTakeWidthHeight* s) {
                s->txtTakeWidth->setText("10");
                s->txtTakeHeight->setText("20");
                s->cmdOk->click();
            });
            d->txtTakeDescription->setPlainText("blue");
            d->cmdOk->click();
        });
        list->cmdOk_Click();
    });
    goTo(1, SaleCol::Description);
    // The prompts open one after the other once the list has closed.
    QTest::keyClicks(w->msgItem, "g");
    // The cell joins the item name with the answers, while the plain answers are kept in columns
    // of their own.
    EXPECT_EQ(cell(1, SaleCol::Description), "Glass : blue( 10 * 20 )");
    EXPECT_EQ(cell(1, SaleCol::TakenDescription), "blue");
    EXPECT_EQ(cell(1, SaleCol::TakenWidth), "10");
    EXPECT_EQ(cell(1, SaleCol::TakenHeight), "20");
    EXPECT_EQ(cell(1, SaleCol::ItemCode), "GL1");
    EXPECT_EQ(cell(1, SaleCol::Qty), "1.00");
    EXPECT_EQ(w->msgItem->row(), 2);
    EXPECT_EQ(openEditor(), nullptr);  // the key went to the list, not the cell
}

TEST_F(PlainSaleEntryTest, ABrandListClosedWithoutChoiceEmptiesTheBrandAndACategoryPickFillsIt)
{
    add();
    type(1, SaleCol::ItemCode, "GL1");
    // Closing the list without a choice counts as no brand: the ACME that the item code had filled
    // in goes, together with its key.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdCancel_Click(); });
    goTo(1, SaleCol::Brand);
    QTest::keyClicks(w->msgItem, "a");
    EXPECT_EQ(cell(1, SaleCol::Brand), "");
    EXPECT_EQ(cell(1, SaleCol::BrandKey), "");
    pickFirst();
    // Row 3 has no item, so a category can be chosen before one.
    goTo(3, SaleCol::Category);
    QTest::keyClicks(w->msgItem, "p");
    EXPECT_EQ(cell(3, SaleCol::Category), "PANES");
    EXPECT_EQ(cell(3, SaleCol::CategoryKey), "4");
}

TEST_F(PlainSaleEntryTest, TheModelListFillsTheItemAndLeavesTheQuantity)
{
    add();
    // The quantity is typed before the item. Filling in the item sets 1.00 on an empty line, as
    // the code entry test shows, but must not overwrite these 4.
    type(1, SaleCol::Qty, "4");
    pickFirst();
    goTo(1, SaleCol::ModelNo);
    QTest::keyClicks(w->msgItem, "m");
    EXPECT_EQ(cell(1, SaleCol::ModelNo), "M-9");
    EXPECT_EQ(cell(1, SaleCol::Description), "Glass");
    EXPECT_EQ(cell(1, SaleCol::ItemCode), "GL1");
    EXPECT_EQ(cell(1, SaleCol::Qty), "4.00");
}

// ---- keys --------------------------------------------------------------------------

struct DeleteCase {
    const char* name;
    SaleCol col;
    const char* blank;  // what an emptied cell shows: a quantity of an item line reads 0
    // A visible name and its hidden key are emptied together; a key left behind would still point
    // to the old brand, category or item.
    std::vector<SaleCol> emptied;
    std::vector<SaleCol> kept;
};

class PlainSaleDelete : public PlainSaleEntryTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(PlainSaleDelete, EmptiesTheCellWithItsCodeAndWorksNothingOut)
{
    const DeleteCase& c = GetParam();
    add();
    type(1, SaleCol::ItemCode, "GL1");
    goTo(1, c.col);
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    for (SaleCol e : c.emptied) EXPECT_EQ(cell(1, e), c.blank) << int(e);
    for (SaleCol k : c.kept) EXPECT_NE(cell(1, k), "") << int(k);
    // Delete works nothing out, so the line keeps 13.13 even in the Qty case, where the quantity
    // already reads 0.00.
    EXPECT_EQ(cell(1, SaleCol::NetTotal), "13.13");
    EXPECT_EQ(box(SaleField::TotalAmount), "13.13");
}

// Emptying the description drops the item key but keeps the brand, and emptying the category
// leaves the brand key: each case shows how far one Delete reaches.
INSTANTIATE_TEST_SUITE_P(
    Cells, PlainSaleDelete,
    ::testing::Values(DeleteCase{"Brand", SaleCol::Brand, "", {SaleCol::Brand, SaleCol::BrandKey}, {SaleCol::ItemKey}},
                      DeleteCase{"Category", SaleCol::Category, "", {SaleCol::Category, SaleCol::CategoryKey}, {SaleCol::BrandKey}},
                      DeleteCase{"Description", SaleCol::Description, "", {SaleCol::Description, SaleCol::ItemKey}, {SaleCol::Brand}},
                      DeleteCase{"Qty", SaleCol::Qty, "0.00", {SaleCol::Qty}, {SaleCol::Amount, SaleCol::ItemKey}}),
    caseName<DeleteCase>);

TEST_F(PlainSaleEntryTest, DeleteInViewChangesNothing)
{
    add();
    type(1, SaleCol::ItemCode, "GL1");
    w->txtFields(SaleField::PartyName)->setText("RAVI");
    w->chkIsCash->setChecked(true);
    // Set once more after the tick, so the name is there for the save whatever the tick did to the
    // box.
    w->txtFields(SaleField::PartyName)->setText("RAVI");
    w->cmdSave->click();
    // If the save had failed, the window would still be in Add and the key would be allowed to
    // empty the cell, so the test stops here.
    ASSERT_FALSE(w->bill().editing());
    goTo(1, SaleCol::Brand);
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, SaleCol::Brand), "ACME");
}

TEST_F(PlainSaleEntryTest, QtyAndRateTakeOnlyNumberKeys)
{
    // The rate column takes typing only with this flag, and it has to be set before shown() reads
    // the globals.
    g_blnSalePriceEditable = true;
    add(shown());
    EXPECT_EQ(type(1, SaleCol::Qty, "12a.5"), "12.5");
    EXPECT_EQ(cell(1, SaleCol::Qty), "12.50");
    EXPECT_EQ(type(1, SaleCol::Rate, "7x"), "7");
    EXPECT_EQ(type(2, SaleCol::Qty, "abc"), "");  // no letter opens the cell either
}

struct LockCase {
    const char* name;
    SaleCol col;
    bool priceEditable;
    bool opens;
};

class PlainSaleLock : public PlainSaleEntryTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PlainSaleLock, TypingOpensACellOnlyWhereAllowed)
{
    g_blnSalePriceEditable = GetParam().priceEditable;
    add(shown());
    // The row holds an item first, so a cell that stays closed is closed because of its column and
    // not because the line is empty.
    type(1, SaleCol::ItemCode, "GL1");
    goTo(1, GetParam().col);
    QTest::keyClicks(w->msgItem, "5");
    EXPECT_EQ(openEditor() != nullptr, GetParam().opens);
}

// The price flag decides for the rate alone. Unit, amount and both VAT columns stay closed with
// the flag on, and the discount opens with it off.
INSTANTIATE_TEST_SUITE_P(Locks, PlainSaleLock,
                         ::testing::Values(LockCase{"RateLocked", SaleCol::Rate, false, false},
                                           LockCase{"RateEditable", SaleCol::Rate, true, true},
                                           LockCase{"Unit", SaleCol::Unit, true, false},
                                           LockCase{"Amount", SaleCol::Amount, true, false},
                                           LockCase{"VATPercent", SaleCol::TaxPercent, true, false},
                                           LockCase{"VATAmount", SaleCol::TaxAmount, true, false},
                                           LockCase{"Discount", SaleCol::DiscountPercent, false, true}),
                         caseName<LockCase>);

// ---- layouts -----------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    const char* billingType;
    bool petrolPump;
    const char* brandCaption;
    // The width the setting asks for, in twips; the test converts it to pixels and lets a wider
    // heading take precedence.
    int descriptionTwips;
    bool amountsHidden;
};

class PlainSaleLayout : public PlainSaleEntryTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PlainSaleLayout, TheBillingTypeAndThePumpSetTheColumns)
{
    const LayoutCase& c = GetParam();
    // Both globals must be set before shown() builds the grid settings from them.
    g_strSaleBillingType = QString::fromLatin1(c.billingType);
    g_blnUseAsPetrolPump = c.petrolPump;
    add(shown());
    EXPECT_EQ(cell(0, SaleCol::Brand), c.brandCaption);
    // The setting's width, where the heading fits it; a narrow column still shows its
    // whole heading, in bold.
    QFont bold = w->msgItem->horizontalHeader()->font();
    bold.setBold(true);
    // The heading is measured in bold with 12 pixels added, so the expected width follows the font
    // of the machine that runs the test.
    const int heading = QFontMetrics(bold).horizontalAdvance(cell(0, SaleCol::Description)) + 12;
    const int width = w->msgItem->colWidth(int(SaleCol::Description));
    // The two checks together allow the column to be up to 10 pixels wider than expected, but
    // never narrower.
    EXPECT_GE(width, std::max(heading, twipsToPixels(c.descriptionTwips)));
    EXPECT_NEAR(width, std::max(heading, twipsToPixels(c.descriptionTwips)), 10);
    // A hidden column is one of width 0, so each of these must be 0 in the simple layouts and
    // wider in the others.
    for (SaleCol col : {SaleCol::DiscountPercent, SaleCol::DiscountAmount, SaleCol::NetAmount, SaleCol::TaxPercent,
                        SaleCol::TaxAmount, SaleCol::NetTotal})
        EXPECT_EQ(w->msgItem->colWidth(int(col)) == 0, c.amountsHidden) << int(col);
    EXPECT_EQ(cell(0, SaleCol::TaxPercent), "VAT%");
}

// "Simple" is matched with its case, so "simple" gets the full layout. The pump renames the brand
// heading and takes 2000 twips off the description in both layouts: 7950 to 5950 and 3500 to 1500.
INSTANTIATE_TEST_SUITE_P(Types, PlainSaleLayout,
                         ::testing::Values(LayoutCase{"Simple", "Simple", false, "Brand", 7950, true},
                                           LayoutCase{"LowerCaseIsNotSimple", "simple", false, "Brand", 3500, false},
                                           LayoutCase{"SimplePump", "Simple", true, "Nozzle", 5950, true},
                                           LayoutCase{"Pump", "", true, "Nozzle", 1500, false}),
                         caseName<LayoutCase>);

// ---- row buttons -------------------------------------------------------------------

TEST_F(PlainSaleEntryTest, TheRowButtonsAddInsertAndRemoveNumberedRows)
{
    addBatch(2, 1, 7, 10, 20);
    add();
    type(1, SaleCol::ItemCode, "IC7");
    type(2, SaleCol::ItemCode, "GL1");
    w->cmdAddItem->click();
    // Add gives 51 rows with the heading, and the button appends five more, numbered up to 55.
    EXPECT_EQ(w->msgItem->rows(), 56);
    EXPECT_EQ(cell(55, SaleCol::SN), "55");
    goTo(2, SaleCol::Qty);
    // Inserts an empty row at the cursor: the glass moves from row 2 to row 3, and the numbers are
    // written anew to match.
    w->Command1->click();
    EXPECT_EQ(cell(2, SaleCol::ItemKey), "");
    EXPECT_EQ(cell(3, SaleCol::ItemKey), "20");
    EXPECT_EQ(cell(3, SaleCol::SN), "3");
    goTo(1, SaleCol::Qty);
    // Removes the line of item 7, so the empty row moves up to row 1 and the glass to row 2. The
    // total is worked out again and holds the glass alone.
    w->cmdRemoveItem->click();
    EXPECT_EQ(cell(1, SaleCol::ItemKey), "");
    EXPECT_EQ(cell(2, SaleCol::ItemKey), "20");
    EXPECT_EQ(box(SaleField::TotalAmount), "13.13");
}

// ---- header ------------------------------------------------------------------------

TEST_F(PlainSaleEntryTest, ACreditBillTakesItsPartyOnlyFromTheList)
{
    insertRow("MParty", {{"Code", 8}, {"Name", "MEHTA TRADERS"}, {"Add1", "A1"}, {"Add2", "A2"}, {"Add3", "A3"},
                         {"AccountTypeCode", 3}});
    // By name this account sorts before MEHTA TRADERS, so picking the first row would return it if
    // the list did not leave out its account type.
    insertRow("MParty", {{"Code", 9}, {"Name", "ABC BANK"}, {"AccountTypeCode", 2}});
    add();
    ASSERT_FALSE(w->chkIsCash->isChecked());
    QLineEdit* name = w->txtFields(SaleField::PartyName);
    name->setFocus();
    // The first key opens the list instead of reaching the box, so closing the list without a
    // choice leaves the name empty.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdCancel_Click(); });
    QTest::keyClicks(name, "m");
    EXPECT_EQ(name->text(), "");
    // The bank account, first by name, is not offered.
    pickFirst();
    QTest::keyClicks(name, "m");
    EXPECT_EQ(name->text(), "MEHTA TRADERS");
    // The pick also fills the party code, which a credit bill cannot be saved without.
    EXPECT_EQ(box(SaleField::PartyCode), "8");
    EXPECT_EQ(box(SaleField::Address3), "A3");
}

TEST_F(PlainSaleEntryTest, ACashBillTakesATypedNameAndTheNumberBoxesRefuseLetters)
{
    add(shown("11"));
    QLineEdit* name = w->txtFields(SaleField::PartyName);
    ASSERT_EQ(name->text(), "Cash");
    name->selectAll();  // as entering the box does
    QTest::keyClicks(name, "Walk in");
    EXPECT_EQ(name->text(), "Walk in");
    // Emptied first, so that the typed digits are not added to text already in the box.
    w->txtFields(SaleField::ConcessionPercent)->clear();
    QTest::keyClicks(w->txtFields(SaleField::ConcessionPercent), "1x0");
    EXPECT_EQ(w->txtFields(SaleField::ConcessionPercent)->text(), "10");
    // With a company that does not use members, letters and the dash are accepted here; member
    // mode filters the same box.
    QTest::keyClicks(w->txtFields(SaleField::Reference), "S-1");
    EXPECT_EQ(box(SaleField::Reference), "S-1");  // a slip number is any text outside member mode
}

TEST_F(PlainSaleEntryTest, AnAdmissionNumberFillsTheMemberInMemberMode)
{
    sql("INSERT INTO Student (Code, AdmNo, Name, FName, Add1, Add2, Add3)"
        " VALUES ('S9', '17', 'Anu', 'Ravi', 'L1', 'L2', 'L3')");
    PlainSaleSettings s = shown("11");
    // Set on a copy of the settings, so no global has to be reset afterwards.
    s.useMembersInSale = true;
    add(s);
    EXPECT_EQ(w->lblMemberID->text(), "Memb. Id");
    QTest::keyClicks(w->txtFields(SaleField::Reference), "1x7");
    EXPECT_EQ(box(SaleField::Reference), "17");  // typed, an admission number takes number keys only
    w->txtFields(SaleField::PartyName)->setText("Walk-in");
    w->txtFields(SaleField::Reference)->setText("99");
    // setText does not move the focus, so the check that leaving the box would trigger is called
    // by hand.
    w->txtFields_Validate(SaleField::Reference);
    // Number 99 belongs to no student: the member stays empty and the name already typed is kept.
    EXPECT_EQ(w->bill().header.memberCode, "");
    EXPECT_EQ(box(SaleField::PartyName), "Walk-in");
    w->txtFields(SaleField::Reference)->setText("17");
    w->txtFields_Validate(SaleField::Reference);
    EXPECT_EQ(w->bill().header.memberCode, "S9");
    // The name box joins the Name and FName of the student, and the addresses come from the same
    // row.
    EXPECT_EQ(box(SaleField::PartyName), "Anu / Ravi");
    EXPECT_EQ(box(SaleField::Address3), "L3");
}

// ---- Go to -------------------------------------------------------------------------

TEST_F(PlainSaleEntryTest, GoToShowsTheBillOfThePeriodOrEmptiesTheWindow)
{
    // Bill 7 has the highest number but lies in the earlier period, so the window has to open on
    // 6, and a search for 7 has to find nothing.
    for (auto [code, number, period] : {std::tuple{1, 5, kPeriod}, {2, 6, kPeriod}, {3, 7, kEarlier}})
        insertRow("SalesMain", {{"Code", code}, {"Name", number}, {"ExhibitionCode", period}, {"IsInUse", 1},
                                {"IsCash", 1}, {"PartyName", QStringLiteral("Bill %1").arg(number)},
                                {"Date", "2024-03-01"}});
    const auto goToNumber = [this](const QString& number) {
        // The hook is set before the click, because the click does not return until the dialog has
        // closed. It holds its own copy of the number.
        onNextModal<frmGoto>([number](frmGoto* d) {
            d->txtGoto->setText(number);
            d->cmdOk->click();
        });
        w->cmdGoTo->click();
    };
    open(shown());
    EXPECT_EQ(box(SaleField::BillNo), "6");
    goToNumber("5");
    EXPECT_EQ(box(SaleField::BillNo), "5");
    EXPECT_EQ(box(SaleField::PartyName), "Bill 5");
    // Cancelled, the window stays.
    onNextModal<frmGoto>([](frmGoto* d) { d->cmdCancel->click(); });
    w->cmdGoTo->click();
    EXPECT_EQ(box(SaleField::BillNo), "5");
    goToNumber("7");  // a bill of an earlier period
    // A number that is not found empties the window, unlike a cancelled dialog, so the clerk does
    // not take the old bill for the one asked for.
    EXPECT_EQ(box(SaleField::BillNo), "");
    EXPECT_EQ(box(SaleField::Code), "");
}

}  // namespace
