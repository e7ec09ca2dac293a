// The showroom quotation prints as laid out: the letterhead, the client block, the
// executive, the optional text, the area sections and the totals block of one quotation,
// read from the page model; the windows the showroom and the search open; and the PDF.
#include "core/globals.h"
#include "quotations/quotationprint.h"
#include "quotations/quotationreport.h"
#include "quotations/ui/quotationprintwindow.h"
#include "reports/engine/painter.h"
#include "reports/engine/pagemodel.h"
#include "reports/ui/reportviewer.h"
#include "quotationtest.h"

#include <QApplication>
#include <QProcess>

using namespace quotations;

namespace {

// Prints showroom quotations from stored rows and reads the result back by the names of the
// layout's objects. SetUp() stores the masters, header() adds a quotation with two lines, and
// print() carries it through report rows, layout and filling to a page model. Texts and hidden
// objects are then checked on that model. Other tests call the functions that open the viewer
// windows, build the firm's and client's text lines directly, or write a PDF and read its text
// with pdftotext.
class QuotationPrintTest : public QuotationTest {
protected:
    void SetUp() override
    {
        QuotationTest::SetUp();
        insertRow("MMeasurement", {{"Code", 1}, {"Name", "Nos"}});
        insertRow("MArea", {{"Code", 1}, {"Name", "MASTER BATH"}});
        // The two items have different VAT rates, so the tax summary has two groups to tell apart.
        insertRow("MItemMaster", {{"Code", 1}, {"Name", "BASIN"}, {"MeasurementCode", 1}, {"VAT", 5}});
        insertRow("MItemMaster", {{"Code", 2}, {"Name", "SHOWER PANEL"}, {"MeasurementCode", 1}, {"VAT", 12.5}});
        insertRow("User", {{"Code", 2}, {"Name", "RAJ"}, {"Phone", "99887"}});
        // The second address line and second phone stay empty, so the letterhead has gaps to
        // close.
        firm.companyName = "SHARMA SANITARY";
        firm.address1 = "4 MALL ROAD";
        firm.address3 = "JAIPUR";
        firm.phone1 = "2233";
        firm.email = "s@x.in";
    }
    void TearDown() override
    {
        // The print windows are opened without a parent, so nothing else would delete them. They
        // go before the base class cleans up, and looping is possible because topLevelWidgets()
        // returns a list of its own.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<DocumentViewerWindow*>(w)) delete w;
        QuotationTest::TearDown();
    }
    // Stores a quotation that agrees with itself: 1000 + 50 and 400 + 50 make the total of 1500.
    // Entries in more replace the defaults of the same name, and the two lines are the same
    // whatever is passed.
    void header(int code, const QVariantMap& more = {})
    {
        QVariantMap f{{"Code", code},        {"Name", 31},           {"PartyName", "ANIL MEHTA"},
                      {"Date", "2026-12-01"}, {"Phone", "2234"},      {"Mobile", "98100"},
                      {"ExecutiveCode", 2},  {"TotalAmount", 1500},  {"ConcessionPercent", 0},
                      {"ConcessionAmount", 0}, {"VATPercent", 0},    {"VATAmount", 0},
                      {"OtherExpenses", 0},  {"NetAmount", 1500},    {"IsInUse", 1},
                      {"ExhibitionCode", 1}};
        for (auto it = more.begin(); it != more.end(); ++it) f[it.key()] = it.value();
        insertRow("QMain", f);
        insertRow("QSub", {{"Code", code}, {"SlNo", 1}, {"ItemCode", 1}, {"Qty", 2}, {"TotalQty", 2},
                           {"Amount", 1000}, {"VATAmount", 50}, {"NetAmountAfterVAT", 1050}, {"AreaCode", 1},
                           {"IsInUse", 1}});
        insertRow("QSub", {{"Code", code}, {"SlNo", 2}, {"ItemCode", 2}, {"Qty", 1}, {"TotalQty", 1},
                           {"Amount", 400}, {"VATAmount", 50}, {"NetAmountAfterVAT", 450}, {"AreaCode", 1},
                           {"IsInUse", 1}});
    }
    // Writes the rows, fills the layout and lays it out.
    reports::PageModel print(qint64 code, bool suppressGroup = false, bool expectFound = true)
    {
        // The report rows must be written before the filling below can read them; both calls get
        // the same code and grouping.
        EXPECT_FALSE(reportQuotation(db, code, suppressGroup, "1"));
        // A new report drops what an earlier print() in the same test had set or hidden, so the
        // second quotation starts from the plain layout.
        report = reports::Report();
        EXPECT_FALSE(report.load(kQuotationLayout));
        const Fetched<bool> filled = fillQuotationReport(db, code, suppressGroup, "1", firm, &report);
        EXPECT_TRUE(filled.ok()) << filled.failure.description.toStdString();
        // A quotation that is not found is no failure: the call succeeds with the value false, so
        // the two are checked apart.
        EXPECT_EQ(filled.value, expectFound);
        reports::PageModel pages;
        const Failure rendered = report.render(&pages);
        EXPECT_FALSE(rendered) << rendered.description.toStdString();
        return pages;
    }
    // Returns the first printed item of that name. An object that is not printed also gives an
    // empty text, so absence is checked with prints().
    static QString textOf(const reports::PageModel& pages, const QString& object)
    {
        const auto items = pages.itemsOf(object);
        return items.isEmpty() ? QString() : items.first()->text;
    }
    static bool prints(const reports::PageModel& pages, const QString& object)
    {
        return !pages.itemsOf(object).isEmpty();
    }

    // A test may change this before print(), which passes it to the filling; the functions that
    // open windows do not receive it.
    QuotationFirm firm;
    reports::Report report;
};

TEST_F(QuotationPrintTest, AmountsPrintGroupedWithTwoDecimalsAndTheTotalsBlockOnlyWithAConcession)
{
    // 250.50 is not 2.5% of 1500, which would be 37.50, so the check shows that the stored amounts
    // are printed and not worked out again from the percentage.
    header(5, {{"ConcessionPercent", 2.5}, {"ConcessionAmount", 250.5}, {"NetAmount", 1249.5}});
    header(6, {{"Name", 32}});
    const reports::PageModel with = print(5);
    EXPECT_EQ(textOf(with, "TextTotalAmount"), "1,500.00");
    EXPECT_EQ(textOf(with, "TextConcessionAmount"), "250.50");
    EXPECT_EQ(textOf(with, "TextAmountAfterConcession"), "1,249.50");
    EXPECT_EQ(textOf(with, "TextDiscountLabel"), "Discount (2.5%) :");
    EXPECT_EQ(textOf(with, "TextVATLabel"), "VAT :");  // VAT % 0 keeps the layout's own label
    EXPECT_EQ(textOf(with, "TextVATAmount"), "0.00");
    EXPECT_EQ(textOf(with, "TextNetAmount"), "1,249.50");

    const reports::PageModel without = print(6);
    // Without a concession the total and concession objects are missing altogether, not printed as
    // zero, while the net amount remains.
    EXPECT_FALSE(prints(without, "TextTotalAmount"));
    EXPECT_FALSE(prints(without, "TextConcessionAmount"));
    EXPECT_EQ(textOf(without, "TextNetAmount"), "1,500.00");
}

TEST_F(QuotationPrintTest, LetterheadClientAndTaxSummary)
{
    header(5);
    const reports::PageModel pages = print(5);
    EXPECT_EQ(textOf(pages, "TextTitle"), "Quotation");
    EXPECT_EQ(textOf(pages, "TextCompanyName"), "SHARMA SANITARY");
    // The empty second line leaves no doubled comma between the road and the town.
    EXPECT_EQ(textOf(pages, "TextCompanyAddress"), "4 MALL ROAD, JAIPUR");
    EXPECT_EQ(textOf(pages, "TextCompanyContact"), "Phone : 2233       EMail : s@x.in");
    EXPECT_EQ(textOf(pages, "TextQuotationNo"), "31");
    EXPECT_EQ(textOf(pages, "TextQuotationDate"), "01/12/2026");
    EXPECT_EQ(textOf(pages, "TextPartyName"), "ANIL MEHTA");
    EXPECT_EQ(textOf(pages, "TextExecutive"), "RAJ");
    EXPECT_EQ(textOf(pages, "TextExecutivePhone"), "99887");
    EXPECT_TRUE(prints(pages, "TextOptional"));
    EXPECT_TRUE(prints(pages, "FieldArea"));
    // Groups by VAT rate: 5% of 1000 is 50 and 12.5% of 400 is 50. Two spaces follow each group,
    // the last one included.
    EXPECT_EQ(textOf(pages, "TextTaxSummary"), "5% on 1000 = 50  12.5% on 400 = 50  ");
    EXPECT_EQ(pages.itemsOf("FieldItem").size(), 2);
}

TEST_F(QuotationPrintTest, WithoutExecutiveOptionalTextOrAreasTheirObjectsAreHidden)
{
    // No user has code -1, so the executive's label, name and phone have nothing to show and are
    // all hidden.
    header(5, {{"ExecutiveCode", -1}});
    firm.hideOptionalText = true;
    // The second argument suppresses the grouping by area, which removes the area heading and its
    // total.
    const reports::PageModel pages = print(5, true);
    for (const char* o : {"TextExecutive", "TextExecutivePhone", "TextExecutiveLabel", "TextOptional", "FieldArea",
                          "SummaryAreaTotal"})
        EXPECT_FALSE(prints(pages, o)) << o;
    // Dropping the area sections must not drop the lines inside them.
    EXPECT_EQ(pages.itemsOf("FieldItem").size(), 2);
}

TEST_F(QuotationPrintTest, CompanyTwelveHidesTheOptionalText)
{
    // A leading zero in the company code makes no difference.
    for (const char* company : {"12", "012"}) {
        g_strCompanyCode = company;
        EXPECT_TRUE(QuotationFirm::fromGlobals().hideOptionalText) << company;
    }
    g_strCompanyCode = "23";
    EXPECT_FALSE(QuotationFirm::fromGlobals().hideOptionalText);
}

struct PhoneCase {
    const char* name;
    QString phone, mobile, printed;
};
class ClientPhoneTest : public ::testing::TestWithParam<PhoneCase> {};

// The slash belongs between two values: one that is empty or just spaces leaves the other standing
// alone.
TEST_P(ClientPhoneTest, PhoneAndMobile)
{
    EXPECT_EQ(clientPhoneText(GetParam().phone, GetParam().mobile), GetParam().printed);
}
INSTANTIATE_TEST_SUITE_P(Texts, ClientPhoneTest,
                         ::testing::Values(PhoneCase{"Both", "2234", "98100", "2234 / 98100"},
                                           PhoneCase{"PhoneAlone", "2234", "  ", "2234"},
                                           PhoneCase{"MobileAlone", " ", "98100", "98100"},
                                           PhoneCase{"Neither", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds the parts that vary; the first address line is the same in all cases and is set in the
// test.
struct FirmCase {
    const char* name;
    QString address2, address3, phone1, phone2, email, address, contact;
};
class FirmLineTest : public ::testing::TestWithParam<FirmCase> {};

TEST_P(FirmLineTest, AddressAndContact)
{
    const FirmCase& c = GetParam();
    QuotationFirm f;
    f.address1 = "4 MALL ROAD";
    f.address2 = c.address2;
    f.address3 = c.address3;
    f.phone1 = c.phone1;
    f.phone2 = c.phone2;
    f.email = c.email;
    EXPECT_EQ(firmAddressLine(f), c.address);
    EXPECT_EQ(firmContactLine(f), c.contact);
}
// The second phone depends on the first: with 4455 alone no phone is printed. The two spaces after
// the first phone stay even without a second, and the mail part brings five more in front, which
// makes the seven spaces seen in the letterhead test.
INSTANTIATE_TEST_SUITE_P(
    Firms, FirmLineTest,
    ::testing::Values(FirmCase{"Everything", "CIVIL LINES", "JAIPUR", "2233", "4455", "s@x.in",
                               "4 MALL ROAD, CIVIL LINES, JAIPUR", "Phone : 2233  4455     EMail : s@x.in"},
                      FirmCase{"NoFirstPhone", "", "JAIPUR", "", "4455", "s@x.in", "4 MALL ROAD, JAIPUR",
                               "     EMail : s@x.in"},
                      FirmCase{"PhoneWithoutSecond", "", "", "2233", "", "", "4 MALL ROAD", "Phone : 2233  "},
                      FirmCase{"Nothing", "", "", "", "", "", "4 MALL ROAD", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuotationPrintTest, AQuotationOfAnEarlierPeriodPrintsWithItsHeader)
{
    // The working period is 2 while the quotation belongs to period 1; the header must still be
    // found.
    g_strExhibitionCode = "2";
    header(5, {{"ExhibitionCode", 1}});
    const reports::PageModel pages = print(5);
    EXPECT_EQ(textOf(pages, "TextPartyName"), "ANIL MEHTA");
}

TEST_F(QuotationPrintTest, TheShowroomPrintOpensAWindowAndARetiredCodeSaysNothingToPrint)
{
    header(5);
    header(6, {{"IsInUse", 0}});
    frmRptQuotation* shown = printQuotation("5", false, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Bill");
    EXPECT_EQ(textOf(shown->CRViewer91->pages(), "TextPartyName"), "ANIL MEHTA");
    // The first window is still open, so a second print has to make a new one and not reuse it.
    EXPECT_NE(printQuotation("5", true, nullptr), shown);
    // A blank code gives no window and no message, and the message list is checked before the
    // retired quotation adds its own.
    EXPECT_EQ(printQuotation("  ", false, nullptr), nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(printQuotation("6", false, nullptr), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"Nothing to print"});
}

TEST_F(QuotationPrintTest, SeveralQuotationsPrintTogetherAndNoneGivesAnEmptyReport)
{
    header(5);
    header(6, {{"Name", 32}, {"PartyName", "SUNITA RAO"}});
    // The window functions take no firm, so the letterhead name has to come from this global.
    g_strCompanyName = "SHARMA SANITARY";
    // The codes are passed in falling order, and the parties must print in the order given, not
    // sorted by code.
    frmRptQuotationMulti* shown = printQuotations({6, 5}, nullptr);
    ASSERT_NE(shown, nullptr);
    const reports::PageModel& pages = shown->CRViewer91->pages();
    EXPECT_EQ(textOf(pages, "TextCompanyName"), "SHARMA SANITARY");
    QStringList parties;
    for (const auto* it : pages.itemsOf("FieldPartyName")) parties << it->text;
    EXPECT_EQ(parties, (QStringList{"SUNITA RAO", "ANIL MEHTA"}));

    // An empty list still opens a window, with the title printed and no item lines.
    frmRptQuotationMulti* empty = printQuotations({}, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(textOf(empty->CRViewer91->pages(), "TextTitle"), "Quotation");
    EXPECT_TRUE(empty->CRViewer91->pages().itemsOf("FieldItem").isEmpty());
    // The name is a global and would otherwise carry over into tests that run later.
    g_strCompanyName.clear();
}

TEST_F(QuotationPrintTest, ThePdfHoldsTheClientTheLinesAndTheNetAmountInOrder)
{
    header(5);
    const reports::PageModel pages = print(5);
    const QString file = folder() + "/q.pdf";
    ASSERT_FALSE(reports::writePdf(pages, file));
    QProcess p;
    // The -layout option keeps the text in its place on the page, and the final "-" sends it to
    // standard output, where it is read below.
    p.start("pdftotext", {"-layout", file, "-"});
    // This is false when pdftotext cannot be started or takes over 30 seconds, and the test then
    // fails instead of being skipped.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype client = text.indexOf("ANIL MEHTA");
    const qsizetype first = text.indexOf("BASIN");
    const qsizetype second = text.indexOf("SHOWER PANEL");
    // The last match is taken because the two lines, 1050 and 450, also add up to 1500, so the
    // same figure may stand earlier on the page.
    const qsizetype net = text.lastIndexOf("1,500.00");
    // indexOf() gives -1 for a missing text. Requiring the client at 0 or later, and each further
    // text after the one before, catches a missing text as well as a wrong order.
    EXPECT_GE(client, 0);
    EXPECT_GT(first, client);
    EXPECT_GT(second, first);
    EXPECT_GT(net, second);
}

}  // namespace
