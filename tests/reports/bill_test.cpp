// A bill-like layout with two copies side by side, set by name as the bill windows do,
// a firm's variant of it, pictures, a computed field and a Devanagari text.
#include "core/money.h"
#include "core/paths.h"
#include "core/text.h"
#include "helpers.h"
#include "reports/engine/reporttable.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace reports;
using namespace reporttest;

namespace {

// Checks a printed bill by rendering a layout into a page model and reading back texts, positions,
// fonts and pictures. The fixture loads the layout, gives it rows and a formula, and sets the
// texts of both copies before a test starts; a test then alters the report and renders it, since a
// page model shows the report as it stood at rendering. The picture tests build small layouts from
// JSON, and the variant test compares two loaded layouts without rendering. Positions and sizes
// are in layout units, and this offset is the horizontal distance expected between an object and
// its counterpart in the second copy.
constexpr int kCopyOffset = 8119;
const QString kHindiName = QStringLiteral("विनायक ट्रेडर्स");

// Values follow the column order above them. For i = 2 the amount is 200.50, the rate 200.50 / 2 =
// 100.25, and Col9 is the 18 % tax contained in the amount, 200.50 * 0.18 / 1.18, about 30.58.
// Three rows add up to 601.50, the net amount that the fixture prints.
ReportTable billRows(int lines)
{
    ReportTable t(QStringList{"Col1", "Col2", "Col4", "Col6", "Col9", "Col11"});
    for (int i = 1; i <= lines; ++i) {
        const double amount = 100.0 * i + 0.5;
        // Row 2 carries a much longer name than its neighbours, so the detail line is laid out
        // with long text as well as short.
        t.addRow({QString::number(i), i == 2 ? QStringLiteral("Cotton bedsheet, double, printed, with two pillow covers")
                                             : QStringLiteral("Item %1").arg(i),
                  QString::number(i), money(amount / i), money(amount * 0.18 / 1.18), roundHalfAway(amount)});
    }
    return t;
}

class TwoCopyBillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report = loadReport("TestTwoCopyBill");
        report.setData(billRows(3));
        // The callback gets one record at a time. Both columns go through text and Val because
        // Col9 is stored as formatted text while Col11 is a number.
        report.setFormula("taxable", [](const RecordView& r) {
            return Val(r.value("Col11").toString()) - Val(r.value("Col9").toString());
        });
        // The objects of the second copy bear the same names with Copy2 appended, so one loop
        // fills both. setText answers false for a name the layout lacks, which makes a renamed
        // object fail here.
        for (const QString& suffix : {QString(), QStringLiteral("Copy2")}) {
            EXPECT_TRUE(report.setText("txtCompanyName" + suffix, "Vinayak Traders"));
            EXPECT_TRUE(report.setText("txtCompanyAddress" + suffix, "12 Station Road, Pune"));
            EXPECT_TRUE(report.setText("txtCompanyNameHindi" + suffix, kHindiName));
            EXPECT_TRUE(report.setText("txtBillNo" + suffix, "42"));
            EXPECT_TRUE(report.setText("txtBillDate" + suffix, "05/06/2024"));
            EXPECT_TRUE(report.setText("txtPartyName" + suffix, "Cash"));
            EXPECT_TRUE(report.setText("txtNetAmount" + suffix, "601.50"));
            EXPECT_TRUE(report.setText("txtAmountInWords" + suffix,
                                       "Six Hundred One  And Paise Fifty  Only"));
        }
    }

    // GoogleTest builds a new fixture for each test, so objects hidden or rows replaced in one
    // test do not reach the next.
    Report report;
};

TEST_F(TwoCopyBillTest, BothCopiesPrintSideBySideWithTheirOwnObjects)
{
    const PageModel pages = render(report);
    savePng(pages, 0, "bill");
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_GT(pages.pages[0].width, pages.pages[0].height);  // landscape sheet

    // One object from the top of the bill, one from the totals and one from the detail rows, so
    // the offset is checked in different sections.
    for (const QString& name : {QStringLiteral("txtBillNo"), QStringLiteral("txtNetAmount"), QStringLiteral("fldAmount")}) {
        const auto first = pages.itemsOf(name);
        const auto second = pages.itemsOf(name + "Copy2");
        ASSERT_EQ(first.size(), second.size()) << name.toStdString();
        // Without this, a name that printed nothing in either copy would pass, because the loop
        // below would have no items to compare.
        ASSERT_FALSE(first.isEmpty()) << name.toStdString();
        for (int i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i]->text, second[i]->text);
            EXPECT_DOUBLE_EQ(second[i]->rect.left() - first[i]->rect.left(), kCopyOffset);
            EXPECT_DOUBLE_EQ(second[i]->rect.top(), first[i]->rect.top());
        }
    }
    EXPECT_EQ(textsOf(pages, "fldAmount"), QStringList({"100.50", "200.50", "300.50"}));
}

TEST_F(TwoCopyBillTest, HidingAnObjectOfTheFirstCopyLeavesTheSecondCopyWhole)
{
    ASSERT_TRUE(report.setSuppressed("txtCompanyName", true));
    ASSERT_TRUE(report.setSuppressed("fldRate", true));
    const PageModel pages = render(report);
    EXPECT_TRUE(pages.itemsOf("txtCompanyName").isEmpty());
    EXPECT_TRUE(pages.itemsOf("fldRate").isEmpty());
    EXPECT_EQ(textsOf(pages, "txtCompanyNameCopy2"), QStringList{"Vinayak Traders"});
    // The second copy still prints one rate for each of the three rows, although the rate of the
    // first copy is hidden.
    EXPECT_EQ(pages.itemsOf("fldRateCopy2").size(), 3);
    EXPECT_FALSE(report.setText("txtNoSuchObject", "x"));
}

TEST_F(TwoCopyBillTest, TotalsSitAtTheFootOfTheLastPageOnly)
{
    // Replaces the three rows of the fixture with enough to need a second page.
    report.setData(billRows(45));
    const PageModel pages = render(report);
    savePng(pages, 1, "bill-page2");
    ASSERT_EQ(pages.pageCount(), 2);
    const auto net = pages.itemsOf("txtNetAmount");
    ASSERT_EQ(net.size(), 1);
    // Page numbers count from 0, so 1 is the second and last page.
    EXPECT_EQ(pages.pageWithText("Net Amount :"), 1);
    // Report footer top = paper height - bottom margin - page footer - its own height.
    const double footerTop = 11906 - 300 - 260 - 1500;
    // The footer top is 11906 - 300 - 260 - 1500 = 9846, which puts the net amount at 10406. The
    // totals are thus pinned to the foot of the page wherever the last row ends.
    EXPECT_DOUBLE_EQ(net[0]->rect.top(), footerTop + 560);
    // The column headings repeat on the second page; the bill header does not.
    EXPECT_TRUE(pages.texts(1).contains("Particulars"));
    EXPECT_FALSE(pages.texts(1).contains("Bill No. :"));
    // The first page already names the total, so the page count has to be known before this text
    // is settled.
    EXPECT_EQ(textsOf(pages, "txtPage"), QStringList({"Page 1 of 2", "Page 2 of 2"}));
    // No line runs into the totals.
    for (const PageItem* it : pages.itemsOf("fldAmount", 1)) EXPECT_LE(it->rect.bottom(), footerTop);
}

TEST_F(TwoCopyBillTest, ComputedFieldComesFromTheCallback)
{
    const PageModel pages = render(report);
    QStringList expected;
    for (int i = 1; i <= 3; ++i) {
        const double amount = roundHalfAway(100.0 * i + 0.5);
        // The tax is rounded before it is subtracted, as the stored Col9 is. For the first row
        // 100.50 - 15.33 gives 85.17.
        expected << money(amount - Val(money(amount * 0.18 / 1.18)));
    }
    EXPECT_EQ(textsOf(pages, "fmlTaxable"), expected);
}

TEST_F(TwoCopyBillTest, DevanagariTextUsesTheDevanagariFont)
{
    const PageModel pages = render(report);
    const auto hindi = pages.itemsOf("txtCompanyNameHindi");
    ASSERT_EQ(hindi.size(), 1);
    EXPECT_EQ(hindi[0]->text, kHindiName);
    // An item holds an index into the font table of the page model, not a font of its own.
    EXPECT_EQ(pages.fonts[hindi[0]->font].family, "Noto Sans Devanagari");
    // The font is installed: Qt finds it rather than a substitute.
    EXPECT_EQ(QFontInfo(qfont(pages.fonts[hindi[0]->font])).family(), "Noto Sans Devanagari");
}

TEST_F(TwoCopyBillTest, PictureSetByCodeKeepsItsShapeInsideItsBox)
{
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(report.setPicture("picLogo", logo));
    const PageModel pages = render(report);
    const auto pics = pages.itemsOf("picLogo");
    ASSERT_EQ(pics.size(), 1);
    EXPECT_EQ(pics[0]->kind, PageItem::Kind::Picture);
    // The logo is twice as wide as it is high. Scaled to the box width of 900 it becomes 450 high,
    // which fits the box height of 800.
    EXPECT_DOUBLE_EQ(pics[0]->rect.width(), 900);
    EXPECT_DOUBLE_EQ(pics[0]->rect.height(), 450);
    // The box starts at 380, and the 350 units left over in height are split evenly, so the
    // picture starts at 380 + 175 = 555.
    EXPECT_DOUBLE_EQ(pics[0]->rect.top(), 300 + 80 + (800 - 450) / 2.0);
    EXPECT_TRUE(pages.itemsOf("picLogoCopy2").isEmpty());  // only the first copy was set
}

TEST(ReportPictureTest, PictureFromAColumnOfBytesPrintsPerRow)
{
    const Fetched<Layout> read = loadLayoutFromJson(R"({"sections": [{"kind": "detail", "height": 1000, "objects": [
        {"kind": "picture", "name": "picPhoto", "field": "Photo", "left": 0, "top": 0, "width": 1000, "height": 1000}]}]})",
                                   "Photos");
    ASSERT_TRUE(read.ok()) << read.failure.description.toStdString();
    Layout layout = read.value();
    QImage photo(50, 100, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QByteArray bytes;
    // The buffer writes the encoded PNG straight into bytes, so it must be open before the image
    // is saved and bytes must be filled before the rows are added.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    ReportTable t(QStringList{"Photo"});
    t.addRow({bytes});
    t.addRow({QByteArray()});  // a row without a photograph prints none
    t.addRow({bytes});
    Report report(layout);
    report.setData(t);
    const PageModel pages = render(report);
    const auto pics = pages.itemsOf("picPhoto");
    ASSERT_EQ(pics.size(), 2);
    EXPECT_DOUBLE_EQ(pics[0]->rect.width(), 500);
    // The image keeps its own pixels; the 500 x 1000 rectangle alone carries the printed size.
    EXPECT_EQ(pics[0]->image->size(), QSize(50, 100));
    // The empty middle row still takes its section height of 1000, so the two pictures stand two
    // rows apart.
    EXPECT_DOUBLE_EQ(pics[1]->rect.top() - pics[0]->rect.top(), 2000);
}

TEST(ReportPictureTest, PictureFileUnderTheProgramFolderIsDrawnAndAMissingOneIsLeftOut)
{
    QTemporaryDir dir;
    setProgramFolder(dir.path());
    // QImage::save does not create folders, so this one has to exist first.
    ASSERT_TRUE(QDir(dir.path()).mkpath("Pictures"));
    QImage logo(300, 300, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.filePath("Pictures/logo.png")));
    const Fetched<Layout> read = loadLayoutFromJson(R"({"sections": [{"kind": "reportHeader", "height": 1000, "objects": [
        {"kind": "picture", "name": "picLogo", "file": "Pictures/logo.png", "left": 0, "top": 0, "width": 2000, "height": 1000},
        {"kind": "picture", "name": "picSeal", "file": "Pictures/seal.png", "left": 2000, "top": 0, "width": 1000, "height": 1000}]}]})",
                                   "Logo");
    ASSERT_TRUE(read.ok()) << read.failure.description.toStdString();
    Layout layout = read.value();
    const PageModel pages = render(Report(layout));
    // The program folder is shared by the whole process. It is put back after rendering, while the
    // relative picture paths are no longer needed, and before the checks that could end the test
    // early.
    setProgramFolder(QString());
    const auto logos = pages.itemsOf("picLogo");
    ASSERT_EQ(logos.size(), 1);
    EXPECT_EQ(logos[0]->image->size(), QSize(300, 300));
    EXPECT_DOUBLE_EQ(logos[0]->rect.width(), 1000);  // square, fitted into 2000 x 1000
    EXPECT_TRUE(pages.itemsOf("picSeal").isEmpty());
}

TEST(ReportVariantTest, FirmVariantChangesAddsAndRemovesObjectsOfItsBase)
{
    Report variant = loadReport("TestTwoCopyBillFirm7");
    Report base = loadReport("TestTwoCopyBill");
    // Ends the test on a missing object, because its font is read through this pointer further
    // down.
    ASSERT_NE(variant.layout().object("txtBillTitle"), nullptr);
    EXPECT_EQ(variant.text("txtBillTitle"), "Retail Invoice");
    EXPECT_EQ(variant.text("txtBillTitleCopy2"), "Retail Invoice");
    EXPECT_EQ(variant.layout().object("txtBillTitle")->font.size, 12);
    EXPECT_EQ(variant.layout().object("picLogo"), nullptr);
    EXPECT_EQ(variant.layout().object("picLogoCopy2"), nullptr);
    ASSERT_NE(variant.layout().object("txtJurisdictionCopy2"), nullptr);
    // The variant raises the footer height; the base has 1500, as the totals test reckons with.
    EXPECT_EQ(variant.layout().section("ReportFooter")->height, 1700);
    EXPECT_EQ(variant.layout().page.marginLeft, 400);
    EXPECT_EQ(variant.layout().page.orientation, Orientation::Landscape);  // kept from the base
    // The base itself is untouched.
    EXPECT_EQ(base.text("txtBillTitle"), "TAX Invoice");
    EXPECT_NE(base.layout().object("picLogo"), nullptr);
    EXPECT_EQ(base.layout().object("txtJurisdiction"), nullptr);
}

}  // namespace
