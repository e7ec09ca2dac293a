// The catalogue window: its tick lists, what its boxes ask for, and its two exports,
// opened through a stand-in for the desktop.
#include "accounts/ui/cataloguewindow.h"
#include "cataloguetest.h"
#include "core/globals.h"
#include "core/sheets/workbook.h"
#include "core/ui/flexgrid.h"
#include "support/exportboxes.h"
#include "support/params.h"
#include "support/workbookfiles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace accounts;

namespace {

// Each test starts with two brands, a category below another, and three items. Item 3 has neither
// a category nor an NLC. The window is made after these rows, because its tick lists are expected
// to hold them as soon as it exists.
class CatalogueWindowTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        addBrand(2, "Bajaj");
        addCategory(10, "Fans", "");
        addCategory(11, "Ceiling", "10");
        addItem(1, "Usha fan", {{"BrandCode", 1}, {"CategoryCode", 11}, {"NLC", 100}, {"MRP", 150}});
        addItem(2, "Bajaj fan", {{"BrandCode", 2}, {"CategoryCode", 10}, {"NLC", 200}});
        addItem(3, "Bajaj iron", {{"BrandCode", 2}});
        window = std::make_unique<frmView>();
        // Takes the place of opening the saved file on the desktop. The paths it collects are both
        // what the tests check and the list of files that TearDown removes.
        window->openExported = [this](const QString& file) {
            opened << file;
            return true;
        };
    }
    void TearDown() override
    {
        // The window goes before the base class takes the database down, and before its exported
        // files are removed.
        window.reset();
        for (const QString& f : opened) QFile::remove(f);
        CatalogueTest::TearDown();
    }

    void clickRow(FlexGrid* grid, int row)
    {
        // The grid must be shown first, or the cell has no laid-out rectangle to aim at. The click
        // goes to the viewport, which is the widget that receives a view's mouse events.
        grid->show();
        const QRect r = grid->visualItemRect(grid->item(row, frmView::ColName));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

    QStringList listedCodes() const
    {
        QStringList out;
        // Row 0 holds the headings, so the items start at row 1. The tick lists have no such row
        // and count from 0.
        for (int r = 1; r < window->msgItem->rows(); ++r) out << window->msgItem->textMatrix(r, frmView::ColCode);
        return out;
    }

    std::unique_ptr<frmView> window;
    QStringList opened;
};

// Name order differs from code order here: Bajaj (2) comes before Usha (1), and Ceiling (11)
// before Fans (10). That is why selecting all categories gives 11, then 10.
TEST_F(CatalogueWindowTest, TickListsHoldEveryBrandAndCategoryByNameAndToggleOnClick)
{
    FlexGrid* brands = window->msgBrand;
    ASSERT_EQ(brands->rows(), 2);
    EXPECT_EQ(brands->textMatrix(0, frmView::ColName), "Bajaj");
    EXPECT_EQ(brands->textMatrix(1, frmView::ColTickCode), "1");
    EXPECT_TRUE(brands->colHidden(frmView::ColTickCode) || brands->colWidth(frmView::ColTickCode) == 0);
    EXPECT_EQ(window->msgCategory->rows(), 2);
    clickRow(brands, 1);
    EXPECT_TRUE(brands->cellChecked(1, frmView::ColTick));
    EXPECT_EQ(window->filter().brandCodes, QStringList({"1"}));
    clickRow(brands, 1);
    EXPECT_FALSE(brands->cellChecked(1, frmView::ColTick));
    window->cmdCategorySelectAll->click();
    EXPECT_EQ(window->filter().categoryCodes, QStringList({"11", "10"}));
    window->cmdCategorySelectNone->click();
    EXPECT_TRUE(window->filter().categoryCodes.isEmpty());
}

// Only the number at the start of a box counts: "12.5abc" gives 12.5, " 113" gives 113, and "x" or
// an untouched box gives 0. The model text passes through with its blanks and its quote mark.
TEST_F(CatalogueWindowTest, BoxesGiveTheirLeadingNumberAndTheChosenPrice)
{
    EXPECT_TRUE(window->optMRP->isChecked());
    window->txtMOP->setText("12.5abc");
    window->txtOfferPrice->setText("x");
    window->txtPriceFrom->setText(" 113");
    window->txtModelNo->setText(" A'1 ");
    window->chkPrice->setChecked(true);
    window->optMOP->setChecked(true);
    const CatalogueFilter f = window->filter();
    EXPECT_EQ(f.mopPercent, 12.5);
    EXPECT_EQ(f.offerPercent, 0);
    EXPECT_EQ(f.priceFrom, 113);
    EXPECT_EQ(f.priceTo, 0);
    EXPECT_EQ(f.modelText, " A'1 ");
    EXPECT_TRUE(f.onPrice);
    EXPECT_EQ(f.price, CataloguePrice::MOP);
}

TEST_F(CatalogueWindowTest, ShowListsTheItemsUnderTheHeadingsAndStartsAfreshEachTime)
{
    window->txtMOP->setText("12.5");
    // Ticking Fans alone must also find item 1, which is filed under Ceiling.
    clickRow(window->msgCategory, 1);  // Fans, with Ceiling below it
    window->cmdShow->click();
    EXPECT_EQ(listedCodes(), QStringList({"2", "1"}));
    FlexGrid* grid = window->msgItem;
    EXPECT_EQ(grid->textMatrix(0, frmView::ColOfferPrice), "Offer Price");
    EXPECT_EQ(grid->textMatrix(2, frmView::ColBrand), "Usha");
    // An NLC of 100 plus 12.5 percent is 112.5, shown as 113. The offer box is blank, so that
    // price stays at 100.
    EXPECT_EQ(grid->textMatrix(2, frmView::ColMOP), "113");
    EXPECT_EQ(grid->textMatrix(2, frmView::ColOfferPrice), "100");
    // The second listed row has serial 1, so the serial is not simply the grid's row number.
    EXPECT_EQ(grid->textMatrix(2, frmView::ColSN), "1");
    EXPECT_EQ(grid->textMatrix(2, frmView::ColMRP), "150");
    window->cmdCategorySelectNone->click();
    // A search that finds nothing must also clear the two rows left by the first one, both in the
    // grid and in listed().
    window->txtModelNo->setText("nothing like it");
    window->cmdShow->click();
    EXPECT_TRUE(listedCodes().isEmpty());
    EXPECT_TRUE(window->listed().isEmpty());
}

TEST_F(CatalogueWindowTest, ExportOfAnEmptyListSearchesFirstAndOpensTheFile)
{
    window->cmdExportToExcel->click();
    EXPECT_EQ(listedCodes(), QStringList({"1", "2", "3"}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(".xlsx"));
    QList<sheets::Sheet> book;
    ASSERT_TRUE(readBook(opened[0], &book));
    ASSERT_EQ(book.size(), 1);
    // One heading row and three items make four rows.
    ASSERT_EQ(book[0].rows.size(), 4);
    EXPECT_EQ(sheets::cellAt(book[0].rows[3], 1).toText(), "Bajaj iron");

    window->cmdExportToWord->click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[1].endsWith(".odt"));
    EXPECT_GT(QFileInfo(opened[1]).size(), 0);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(CatalogueWindowTest, ExportOfAListThatHoldsItemsTakesItUnchanged)
{
    clickRow(window->msgBrand, 1);  // Usha
    window->cmdShow->click();
    // This item fits the ticked brand, so a new search would list it. The export must still write
    // only the heading and item 1, as they stood when Show was clicked.
    addItem(4, "Usha heater", {{"BrandCode", 1}});
    window->cmdExportToExcel->click();
    EXPECT_EQ(listedCodes(), QStringList({"1"}));
    ASSERT_EQ(opened.size(), 1);
    QList<sheets::Sheet> book;
    ASSERT_TRUE(readBook(opened[0], &book));
    EXPECT_EQ(book[0].rows.size(), 2);
}

// Both exports are saved and shown the one way: the saved file is the success, and only
// a file that cannot be written is an error.
struct CatalogueExportCase {
    const char* name;
    // A pointer to member lets a case name its button before any window exists; click() applies it
    // to the window of the running test.
    QPushButton* frmView::*button;
    const char* suffix;
    const char* procedure;
};

class CatalogueExport : public CatalogueWindowTest, public ::testing::WithParamInterface<CatalogueExportCase> {
protected:
    // A unique_ptr has no ->* operator, so the raw pointer is taken first.
    void click() { (window.get()->*GetParam().button)->click(); }
};

TEST_P(CatalogueExport, WithNoProgramToOpenTheFileANoteGivesItsPathAndNoErrorShows)
{
    window->openExported = [this](const QString& file) {
        // The path is recorded even though opening is reported as failed, since the file was saved
        // and TearDown still has to remove it.
        opened << file;
        return false;
    };
    click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QString(".") + GetParam().suffix));
    expectOnlyUnopenedNote(messages, opened[0]);
}

TEST_P(CatalogueExport, AnExportsFolderThatCannotBeWrittenShowsTheErrorBoxAndOpensNothing)
{
    // Blocked before the click, so the write itself fails and openExported must never be reached.
    blockExportsFolder(folder());
    click();
    EXPECT_TRUE(opened.isEmpty());
    expectOnlyErrorBox(messages, GetParam().procedure);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, CatalogueExport,
    ::testing::Values(CatalogueExportCase{"Excel", &frmView::cmdExportToExcel, "xlsx", "exportToExcelFile"},
                      CatalogueExportCase{"Word", &frmView::cmdExportToWord, "odt", "cmdExportToWord_Click"}),
    caseName<CatalogueExportCase>);

}  // namespace
