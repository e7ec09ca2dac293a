// Layout files: found by name among the compiled-in designs, variants of a base, and a
// clear refusal (never a crash) for what the engine does not know or the rows lack.
#include "helpers.h"
#include "reports/engine/reporttable.h"

#include <QTemporaryDir>

using namespace reports;
using namespace reporttest;

namespace {

// One refused layout: its JSON and the pieces of text that must all occur in the message, in any
// order. The name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct BadLayout {
    const char* name;
    const char* json;
    std::vector<const char*> says;  // fragments of the error text
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
// Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const BadLayout& c, std::ostream* os) { *os << c.name; }

class BadLayoutTest : public ::testing::TestWithParam<BadLayout> {};

TEST_P(BadLayoutTest, IsRefusedWithAReasonThatNamesThePlace)
{
    // The variant cases name "TestLabelSheet" as their base, which is looked up in this folder.
    // Without it they would fail for a missing base and not for the mistake under test.
    addLayoutFolder(layoutsFolder());
    const BadLayout& c = GetParam();
    // The name given here has two uses: the message must open with it, and the case
    // "BaseThatIsItself" names "Broken" as its own base. Changing it means changing both.
    const Fetched<Layout> read = loadLayoutFromJson(QByteArray(c.json), QStringLiteral("Broken"));
    const QString error = read.failure.description;
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(error.startsWith("Layout \"Broken\"")) << error.toStdString();
    for (const char* fragment : c.says) EXPECT_TRUE(error.contains(QString::fromUtf8(fragment))) << error.toStdString();
}

// Wraps objects in one detail section called "Details", so a case shows just the faulty object. It
// joins neighbouring string literals, so the argument must itself be a literal; a raw string
// counts as one macro argument in spite of its commas.
#define DETAIL(objects) "{\"sections\": [{\"name\": \"Details\", \"kind\": \"detail\", \"height\": 300, \"objects\": [" objects "]}]}"

// Each case holds one mistake, and its fragments name the object, section or key at fault as well
// as the offending value. An unknown key such as "suppres" must be refused, since ignoring it
// would leave the object printing. A total with reset "page" is refused here because DETAIL puts
// it in a detail section. The variant cases start from a base that exists, so the error comes from
// "change", "remove" or "add" naming something the base lacks.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BadLayoutTest,
    ::testing::Values(
        BadLayout{"UnknownObjectKind", DETAIL(R"({"kind": "circle", "name": "dot"})"), {"object \"dot\"", "section \"Details\"", "\"circle\""}},
        BadLayout{"UnknownSectionKind", R"({"sections": [{"name": "Side", "kind": "sidebar"}]})", {"section \"Side\"", "\"sidebar\""}},
        BadLayout{"MisspeltKey", DETAIL(R"({"kind": "text", "name": "t", "suppres": true})"), {"object \"t\"", "unknown key \"suppres\""}},
        BadLayout{"FieldWithoutItsField", DETAIL(R"({"kind": "field", "name": "f"})"), {"object \"f\"", "no \"field\""}},
        BadLayout{"ObjectWithoutKind", DETAIL(R"({"name": "nameless"})"), {"object \"nameless\"", "no \"kind\""}},
        BadLayout{"GroupSectionOfUnknownGroup", R"({"sections": [{"name": "GH", "kind": "groupHeader", "group": "Region"}]})", {"section \"GH\"", "unknown group \"Region\""}},
        BadLayout{"TotalOverUnknownGroup", DETAIL(R"({"kind": "summary", "name": "s", "field": "Col11", "reset": "Town"})"), {"object \"s\"", "unknown group \"Town\""}},
        BadLayout{"PageTotalOutsidePageBand", DETAIL(R"({"kind": "summary", "name": "s", "field": "Col11", "reset": "page"})"), {"object \"s\"", "page header or footer"}},
        BadLayout{"UnknownFormat", DETAIL(R"({"kind": "field", "name": "f", "field": "Col1", "format": "0.0x"})"), {"object \"f\"", "unknown format \"0.0x\""}},
        BadLayout{"UnknownStyle", DETAIL(R"({"kind": "text", "name": "t", "font": "marathi"})"), {"object \"t\"", "unknown style \"marathi\""}},
        BadLayout{"UnknownSymbology", DETAIL(R"({"kind": "barcode", "name": "b", "field": "Col2", "symbology": "zebra"})"), {"object \"b\"", "unknown symbology \"zebra\""}},
        BadLayout{"PictureOutsideProgramFolder", DETAIL(R"({"kind": "picture", "name": "p", "file": "../../etc/passwd"})"), {"object \"p\"", "program folder"}},
        BadLayout{"SizeNotANumber", DETAIL(R"({"kind": "text", "name": "t", "width": "wide"})"), {"object \"t\"", "\"width\" must be a number"}},
        BadLayout{"UnknownPaper", R"({"page": {"size": "B7"}, "sections": []})", {"unknown paper size \"B7\""}},
        BadLayout{"MarginsLargerThanPaper", R"({"page": {"margins": 9000}, "sections": []})", {"margins larger than the paper"}},
        BadLayout{"SectionsNotAList", R"({"sections": {}})", {"\"sections\"", "must be a list"}},
        BadLayout{"NotJson", R"({"sections": [)", {"not valid JSON"}},
        BadLayout{"BaseThatDoesNotExist", R"({"base": "NoSuchLayout"})", {"\"NoSuchLayout\" does not exist"}},
        BadLayout{"BaseThatIsItself", R"({"base": "Broken"})", {"names itself"}},
        BadLayout{"VariantChangingAMissingObject", R"({"base": "TestLabelSheet", "change": {"fldPrice": {"bold": true}}})", {"\"fldPrice\"", "base layout does not have"}},
        BadLayout{"VariantRemovingAMissingObject", R"({"base": "TestLabelSheet", "remove": ["fldPrice"]})", {"\"remove\"", "\"fldPrice\""}},
        BadLayout{"VariantAddingToAMissingSection", R"({"base": "TestLabelSheet", "add": {"Footer": []}})", {"section \"Footer\""}}),
    [](const ::testing::TestParamInfo<BadLayout>& i) { return std::string(i.param.name); });

// Neither file names itself and both exist, so the fault shows only by following the bases:
// CircleA leads to CircleB, which leads back to CircleA. Without a stop the loader would go round
// for ever.
TEST(LayoutFileTest, BaseLayoutsThatNameEachOtherAreRefused)
{
    QTemporaryDir dir;
    QFile a(dir.filePath("CircleA.json")), b(dir.filePath("CircleB.json"));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
    a.write(R"({"base": "CircleB"})");
    b.write(R"({"base": "CircleA"})");
    // Closing writes out buffered text; the loader opens the files by path and could otherwise
    // read them empty.
    a.close();
    b.close();
    addLayoutFolder(dir.path());
    const Fetched<Layout> read = loadLayout("CircleA");
    const QString error = read.failure.description;
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(error.contains("runs in a circle")) << error.toStdString();
}

// Seen from the layouts folder, this path leads back to a sample that is there. The name is
// answered with the same "does not exist" as one that has no file.
TEST(LayoutFileTest, NameThatCouldLeaveTheFolderIsNotLookedUp)
{
    const Fetched<Layout> read = loadLayout("../layouts/TestLabelSheet");
    const QString error = read.failure.description;
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
}

// One report that cannot be rendered: a change that spoils a working report, and the pieces of
// text the message must contain.
struct RenderError {
    const char* name;
    // Runs after the standard tables are bound, so a case replaces just the part it wants to
    // break.
    std::function<void(Report&)> setUp;
    std::vector<const char*> says;
};

// Prints the case's name in failure output, as for BadLayout.
void PrintTo(const RenderError& c, std::ostream* os) { *os << c.name; }

class RenderErrorTest : public ::testing::TestWithParam<RenderError> {};

// Calls render on the report directly, because the shared helper treats a failure as a test error.
// A refusal must leave the page model empty, not with the pages made before the problem was met.
TEST_P(RenderErrorTest, IsRefusedWithAClearReasonAndNoPages)
{
    const RenderError& c = GetParam();
    Report report = loadReport("TestDocuments");
    ReportTable bills(QStringList{"Code", "Name", "Date", "PartyName"});
    bills.addRow({1, "101", "2024-04-02", "Asha Stores"});
    report.setData(bills);
    // Has the columns the layout asks for but no rows. An empty table is acceptable; the cases
    // below fail because a column, table or formula is missing.
    report.setTable("lines", ReportTable(QStringList{"Code", "Item", "Amount"}));
    report.setTable("terms", ReportTable(QStringList{"Col1", "Col2"}));
    c.setUp(report);
    PageModel pages;
    const QString error = report.render(&pages).description;
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(pages.pageCount(), 0);
    EXPECT_TRUE(error.startsWith("Layout \"TestDocuments\"")) << error.toStdString();
    for (const char* fragment : c.says) EXPECT_TRUE(error.contains(QString::fromUtf8(fragment))) << error.toStdString();
}

// The replacement tables have columns but no rows, so missing fields must be found from the column
// names, before any row is read. "SubreportTableNotBound" points the subreport at "linez", a name
// that was never bound, while "LinkFieldTheRowsLack" keeps the table and drops the Code column
// that ties lines to bills.
INSTANTIATE_TEST_SUITE_P(
    Rows, RenderErrorTest,
    ::testing::Values(
        RenderError{"FieldTheRowsLack",
                    [](Report& r) { r.setData(ReportTable(QStringList{"Code", "Name", "Date"})); },
                    {"object \"fldParty\"", "field \"PartyName\"", "data does not have"}},
        RenderError{"GroupFieldTheRowsLack",
                    [](Report& r) { r.setData(ReportTable(QStringList{"Name", "Date", "PartyName"})); },
                    {"group \"Bill\"", "field \"Code\""}},
        RenderError{"SubreportTableNotBound",
                    [](Report& r) { r.setTable("lines", ReportTable()); r.layout().object("subLines")->table = "linez"; },
                    {"object \"subLines\"", "table \"linez\"", "not bound"}},
        RenderError{"LinkFieldTheRowsLack",
                    [](Report& r) { r.setTable("lines", ReportTable(QStringList{"Item", "Amount"})); },
                    {"object \"subLines\"", "links field \"Code\""}},
        RenderError{"FormulaNotSet",
                    [](Report& r) {
                        // Builds the object in code and adds it to the loaded layout. Nothing
                        // gives "amountInWords" a value on the report, and that is what render
                        // must refuse.
                        ReportObject f;
                        f.kind = ObjectKind::Formula;
                        f.name = "fmlWords";
                        f.formula = "amountInWords";
                        // section returns a pointer that is used unchecked, so "BillHeader" must
                        // remain the name of a section in TestDocuments.
                        r.layout().section("BillHeader")->objects << f;
                    },
                    {"object \"fmlWords\"", "formula \"amountInWords\""}}),
    [](const ::testing::TestParamInfo<RenderError>& i) { return std::string(i.param.name); });

// No rows are bound at all, which differs from rows that lack a column: the field on Col1 is then
// left blank instead of being refused, and the form prints on one page.
TEST(LayoutFileTest, TextOnlyLayoutWithoutRowsPrintsItsForm)
{
    const Fetched<Layout> read = loadLayoutFromJson(R"({"sections": [{"kind": "reportHeader", "height": 600, "objects": [
        {"kind": "text", "name": "txtLoanNo", "left": 0, "top": 0, "width": 3000, "height": 300},
        {"kind": "field", "name": "fldUnbound", "field": "Col1", "left": 0, "top": 300, "width": 3000, "height": 300}]},
        {"kind": "detail", "height": 300, "objects": []}]})",
                                   "Form");
    ASSERT_TRUE(read.ok()) << read.failure.description.toStdString();
    Layout layout = read.value();
    Report report(layout);
    ASSERT_TRUE(report.setText("txtLoanNo", " 17/2024"));
    const PageModel pages = render(report);
    ASSERT_EQ(pages.pageCount(), 1);
    // The leading space must survive, and the unbound field adds no text item of its own.
    EXPECT_EQ(pages.texts(0), QStringList{" 17/2024"});
}

// The design starts with its optional columns hidden and code switches on what it needs. Names are
// the contract between the two, so renaming an object or section in the design breaks its callers.
TEST(CompiledInDesignTest, ListingDesignLoadsByNameWithEveryColumnHidden)
{
    EXPECT_TRUE(layoutNames().contains("crptGroupSubGroupListing"));
    Report report;
    const Failure loaded = report.load("crptGroupSubGroupListing");
    ASSERT_FALSE(loaded.failed()) << loaded.description.toStdString();
    QStringList hidden{"AmountHeading", "AmountField", "SecondAmountHeading", "SecondAmountField",
                       "AmountTotalField1", "AmountTotalField2", "SecondAmountTotalField1",
                       "SecondAmountTotalField2", "GroupLevelField", "SubGroupLevelField"};
    // Adds a heading and a field for each of ten columns, bringing the list to 30 names.
    for (int k = 1; k <= 10; ++k) hidden << QStringLiteral("ColumnHeading%1").arg(k) << QStringLiteral("ColumnField%1").arg(k);
    for (const QString& name : hidden) {
        // Checked before the hidden state, so that a name missing from the design is reported as
        // missing.
        ASSERT_NE(report.layout().object(name), nullptr) << name.toStdString();
        EXPECT_TRUE(report.isSuppressed(name)) << name.toStdString();
    }
    for (const char* section : {"ReportHeaderSection1", "PageHeaderSection1", "GroupHeaderSection1", "GroupHeaderSection2",
                                "DetailSection1", "GroupFooterSection2", "GroupFooterSection1", "ReportFooterSection1",
                                "PageFooterSection1"})
        EXPECT_NE(report.layout().section(section), nullptr) << section;
}

// What the listing viewer does for a landscape sale listing: orientation, widened
// headings, columns placed left to right 100 twips apart, a hidden band, the rows bound.
TEST(CompiledInDesignTest, ListingDesignTakesAColumnLayoutSetByCode)
{
    Report report;
    ASSERT_FALSE(report.load("crptGroupSubGroupListing").failed());
    report.setOrientation(Orientation::Landscape);
    for (const char* t : {"HeadingText", "SubHeadingText"}) ASSERT_TRUE(report.setWidth(t, 15500));
    for (const char* l : {"RuleLine1", "RuleLine2", "RuleLine3"}) ASSERT_TRUE(report.setRightEnd(l, 15500));
    // Places the field by its right edge: the left is 15500 less its own width, so the edge lands
    // on 15500 whatever width the design gives it.
    ASSERT_TRUE(report.setLeft("RightEdgeField", 15500 - report.width("RightEdgeField")));
    struct Column { QString heading, field; int width; };
    const QVector<Column> columns{{"ColumnHeading1", "ColumnField1", 2000}, {"ColumnHeading2", "ColumnField2", 2600}};
    // Running left edge of the next column. The first takes 600 to 2600, the second 2700 to 5300,
    // and the amount column then starts at 5400.
    int left = 600;
    const QStringList headings{"Brand", "Item Name"};
    for (int i = 0; i < columns.size(); ++i) {
        // Heading and field get the same left and width so they stay aligned, and both must be
        // shown because the design loads them hidden.
        for (const QString& o : {columns[i].heading, columns[i].field}) {
            ASSERT_TRUE(report.setLeft(o, left));
            ASSERT_TRUE(report.setWidth(o, columns[i].width));
            ASSERT_TRUE(report.setSuppressed(o, false));
        }
        report.setText(columns[i].heading, headings[i]);
        left += columns[i].width + 100;
    }
    // Heading, value and both group totals share one place and width, and right alignment lines up
    // their figures.
    for (const char* o : {"AmountHeading", "AmountField", "AmountTotalField1", "AmountTotalField2"}) {
        report.setLeft(o, left);
        report.setWidth(o, 1200);
        report.setSuppressed(o, false);
        report.setAlign(o, Align::Right);
    }
    report.setText("AmountHeading", "Net Amt.");
    report.setSuppressed("GroupLevelField", false);
    // Hides a whole band; the objects in it then print nothing, without being suppressed one by
    // one.
    report.setSuppressed("GroupHeaderSection2", true);
    report.setText("HeadingText", "Vessaro Traders");
    report.setText("SubHeadingText", "Sale Report - Slip No (01/04/2024 - 30/04/2024)");

    QStringList columnNames{"Group", "SubGroup"};
    for (int k = 1; k <= 12; ++k) columnNames << QStringLiteral("Col%1").arg(k);
    ReportTable rows(columnNames);
    // Rows are filled by column name, so the columns not mentioned are simply not given a value.
    // Rows of one group stand next to each other.
    rows.addRow(QHash<QString, QVariant>{{"Group", "S-1"}, {"SubGroup", "01/04/2024"}, {"Col1", "Acme"}, {"Col2", "Kettle"}, {"Col11", 250.0}});
    rows.addRow(QHash<QString, QVariant>{{"Group", "S-1"}, {"SubGroup", "01/04/2024"}, {"Col1", "Acme"}, {"Col2", "Iron"}, {"Col11", 750.5}});
    rows.addRow(QHash<QString, QVariant>{{"Group", "S-2"}, {"SubGroup", "02/04/2024"}, {"Col1", "Zenith"}, {"Col2", "Fan"}, {"Col11", 1200.0}});
    report.setData(rows);
    const PageModel pages = render(report);
    savePng(pages, 0, "listing-design");
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_GT(pages.pages[0].width, pages.pages[0].height);
    // Positions set on the report count from the left margin, while those on the page count from
    // the paper's edge, so the margin is added to each expected value.
    const int margin = report.layout().page.marginLeft;
    EXPECT_DOUBLE_EQ(pages.itemsOf("ColumnHeading2")[0]->rect.left(), margin + 2700);
    EXPECT_DOUBLE_EQ(pages.itemsOf("AmountHeading")[0]->rect.left(), margin + 5400);
    EXPECT_DOUBLE_EQ(pages.itemsOf("HeadingText")[0]->rect.width(), 15500);
    EXPECT_DOUBLE_EQ(pages.itemsOf("RuleLine1")[0]->rect.right(), margin + 15500);
    EXPECT_DOUBLE_EQ(pages.itemsOf("RightEdgeField")[0]->rect.right(), margin + 15500);
    // 250.00 + 750.50 = 1000.50 for S-1 and 1200.00 for S-2. Each group holds a single subgroup,
    // so the totals of both levels are equal.
    EXPECT_EQ(textsOf(pages, "AmountTotalField1"), QStringList({"1000.50", "1200.00"}));
    EXPECT_EQ(textsOf(pages, "AmountTotalField2"), QStringList({"1000.50", "1200.00"}));
    // Two values for three rows: the field prints once per group, not once per row.
    EXPECT_EQ(textsOf(pages, "GroupLevelField"), QStringList({"S-1", "S-2"}));
    EXPECT_TRUE(pages.itemsOf("GroupHeaderField2").isEmpty());
    // Never switched on above, so it stays hidden although the rows have a Col3.
    EXPECT_TRUE(pages.itemsOf("ColumnField3").isEmpty());
    EXPECT_TRUE(pages.itemsOf("SecondAmountField").isEmpty());
}

}  // namespace
