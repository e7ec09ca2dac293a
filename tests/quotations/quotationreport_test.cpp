// The report rows of the quotation prints: each line's texts, quantities and amounts,
// the repeat rule, the long description, the terms' numbering, the item's picture, the
// header and totals the print of several carries on every row, and the partitions of
// other users left alone.
#include "quotations/quotationreport.h"
#include "quotationtest.h"
#include "reports/crptfieldsstore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

using namespace quotations;

namespace {

// Each test builds its rows through the helpers below, prints as user 1 and reads the report
// tables back. Two areas, one unit and two items exist before any test body runs, so item codes 1
// and 2 are taken and tests add their own from 3 up.
class QuotationReportTest : public QuotationTest {
protected:
    void SetUp() override
    {
        QuotationTest::SetUp();
        insertRow("MMeasurement", {{"Code", 1}, {"Name", "Nos"}});
        insertRow("MArea", {{"Code", 1}, {"Name", "Master Bath"}});
        insertRow("MArea", {{"Code", 2}, {"Name", "Kitchen"}});
        item(1, "BASIN");
        item(2, "TAP");
    }
    void item(int code, const QString& name, const QString& specification = "", const QString& specification1 = "",
              const QString& picture = "")
    {
        // Unit 1 and the 12.5 VAT are fixed here for each item. They are where the " Nos" after
        // the quantities and the "12.5" expected in Col21 come from.
        insertRow("MItemMaster", {{"Code", code}, {"Name", name}, {"MeasurementCode", 1}, {"Specification", specification},
                                  {"Specification1", specification1}, {"VAT", 12.5}, {"ItemPicture", picture}});
    }
    void header(int code, int number, const QVariantMap& more = {})
    {
        QVariantMap f{{"Code", code}, {"Name", number}, {"PartyName", "MEHTA"}, {"Date", "2024-05-02"},
                      {"Phone", "2234"}, {"Mobile", "98100"}, {"WhosBathroom", "Son"}, {"Range", "Royal"},
                      {"ConcessionPercent", 0}, {"ConcessionAmount", 0}, {"TotalAmount", 1000},
                      {"VATPercent", 5}, {"VATAmount", 47.5}, {"OtherExpenses", 0.5}, {"NetAmount", 998},
                      {"IsInUse", 1}, {"ExhibitionCode", 1}};
        // Entries in `more` replace a default of the same name or add a column, so a test names
        // just what differs. An empty text counts as a value: {"Phone", ""} blanks the phone.
        for (auto it = more.begin(); it != more.end(); ++it) f[it.key()] = it.value();
        insertRow("QMain", f);
    }
    void line(int code, int slNo, int itemCode, const QString& description = "", double qty = 2, double free = 0,
              int area = 1, bool inUse = true)
    {
        // The amounts are the same for each line whatever its quantity, so the tests can state
        // exact texts. 213.755 has three decimals on purpose of the checks: its two-decimal text
        // shows the rounding, and the rate is worked out from it.
        insertRow("QSub", {{"Code", code}, {"SlNo", slNo}, {"ItemCode", itemCode}, {"ModelNo", "M-7"},
                           {"Qty", qty}, {"FreeQty", free}, {"TotalQty", qty + free}, {"Amount", 200},
                           {"DiscountAmount", 10}, {"VATAmount", 23.75}, {"NetAmountAfterVAT", 213.755},
                           {"TakeDescription", description}, {"AreaCode", area}, {"IsInUse", inUse ? 1 : 0}});
    }
    void term(int quotation, int termCode, const QString& name, int slNo, bool selected = true, bool inUse = true)
    {
        // One call writes both the term's master row and its tick on the quotation. The term code
        // must therefore be new in each call within a test, even when the quotation differs. The
        // quotation's code is stored as text here, while QMain and QSub get it as a number.
        insertRow("MTermCondition", {{"Code", termCode}, {"Name", name}, {"SlNo", slNo}});
        insertRow("QuotationTerms", {{"Code", QString::number(quotation)}, {"SlNo", slNo}, {"TermsCode", termCode},
                                     {"Selected", selected ? 1 : 0}, {"IsInUse", inUse ? 1 : 0}});
    }
    // The user's rows of a report, each column by name, in the order written.
    QVector<QVariantMap> rows(const char* table, int type, const QString& user = "1")
    {
        QVector<QVariantMap> out;
        // The table name cannot be a bound value in SQL, so it is put into the text, while type
        // and user are bound. Ordering by rowid lets the tests index rows in the order the print
        // wrote them.
        QSqlQuery q = sql(QString("SELECT * FROM %1 WHERE ReportType = ? AND UserCode = ? ORDER BY rowid").arg(table),
                          {type, user.toInt()});
        while (q.next()) {
            QVariantMap m;
            for (int i = 0; i < q.record().count(); ++i) m[q.record().fieldName(i)] = q.value(i);
            out << m;
        }
        return out;
    }
    // These two helpers read user 1 alone, the user that print and printMulti pass. The tests that
    // insert report rows by hand use the plain numbers 180 for lines and 181 for terms.
    QVector<QVariantMap> lineRows() { return rows("crptFields", reports::kReportQuotationLines); }
    QVector<QVariantMap> termRows() { return rows("crptFields2", reports::kReportQuotationTerms); }
    void print(qint64 code, bool suppress = false)
    {
        const Failure f = reportQuotation(db, code, suppress, "1");
        // A fatal assertion in a helper returns from the helper and not from the test. The test
        // goes on after a failed print, which is why the tests check the row count before they
        // index into the rows.
        ASSERT_FALSE(f) << failureText(f).toStdString();
    }
    void printMulti(const QVector<qint64>& codes)
    {
        const Failure f = reportQuotationMulti(db, codes, "1");
        ASSERT_FALSE(f) << failureText(f).toStdString();
    }
    // A small real picture under the program folder; its bytes.
    QByteArray writePicture(const QString& relative)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The picture is encoded into memory first, so the bytes returned are exactly the bytes
        // written to disk and can be compared with the Photo column.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        const QString path = folder() + "/" + relative;
        QDir().mkpath(QFileInfo(path).path());
        // The local QFile closes and flushes when the helper returns, so the caller may print at
        // once.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return bytes;
    }
};

// ---- Quantities and rates ----------------------------------------------------------------

struct QuantityCase {
    const char* name;
    // Col12 is expected to be the sum of these two, for example 10 + 2 = 12.
    double qty, free;
    QString col4, col5, col6;
    double col12;
};

class QuotationQuantityTest : public QuotationReportTest, public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(QuotationQuantityTest, QuantityTextsAndRate)
{
    const QuantityCase& c = GetParam();
    header(5, 1);
    line(5, 1, 1, "", c.qty, c.free);
    print(5);
    const auto r = lineRows();
    // Stops the test here if the line is missing, since r[0] below would index an empty vector.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["Col4"].toString(), c.col4);
    EXPECT_EQ(r[0]["Col5"].toString(), c.col5);
    EXPECT_EQ(r[0]["Col6"].toString(), c.col6);
    EXPECT_DOUBLE_EQ(r[0]["Col12"].toDouble(), c.col12);
    EXPECT_EQ(r[0]["Col7"].toString(), "200.00");
    // The stored 213.755 is expected as "213.76". The expectations from Col7 down do not depend on
    // the quantity, so they hold for each case.
    EXPECT_EQ(r[0]["Col11"].toString(), "213.76");
    EXPECT_EQ(r[0]["Col21"].toString(), "12.5");
}

// Col6 is the net amount divided by the charged quantity, without the free one: 213.755 / 5 =
// 42.751 gives "42.75", and 213.755 / 10 = 21.3755 gives "21.38", where dividing by 12 would give
// "17.81". A quantity of zero must give "0.00" and not a division by zero.
INSTANTIATE_TEST_SUITE_P(Lines, QuotationQuantityTest,
                         ::testing::Values(QuantityCase{"NoFreeGivesTheTotal", 5, 0, "5", "5 Nos", "42.75", 5},
                                           QuantityCase{"FreeQuantityJoinsWithPlus", 10, 2, "10+2", "10+2 Nos",
                                                        "21.38", 12},
                                           QuantityCase{"NoQuantityGivesZeroRate", 0, 0, "0", "0 Nos", "0.00", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Item texts ---------------------------------------------------------------------------

TEST_F(QuotationReportTest, RepeatedItemsShowTheirNameOnceLetterCaseIgnored)
{
    item(3, "basin");  // the same letters as BASIN
    header(5, 1);
    line(5, 1, 1, "d1");
    line(5, 2, 1, "d2");
    line(5, 3, 2, "d3");
    line(5, 4, 1, "d4");
    line(5, 5, 3, "d5");
    // A line not in use: it must neither appear nor take a number, so five rows are expected from
    // six lines.
    line(5, 6, 2, "retired", 2, 0, 1, false);
    print(5);
    const auto r = lineRows();
    ASSERT_EQ(r.size(), 5);
    const QStringList col2{"BASIN", "d2", "TAP", "BASIN", "d5"};
    const QStringList col22{"d1", "", "d3", "d4", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r[i]["Col2"].toString(), col2[i]) << i;
        EXPECT_EQ(r[i]["Col22"].toString(), col22[i]) << i;
        EXPECT_EQ(r[i]["Col1"].toString(), QString::number(i + 1));
        // The print of a single quotation leaves Group empty; the print of several puts the
        // quotation's number there.
        EXPECT_EQ(r[i]["Group"].toString(), "");
        EXPECT_EQ(r[i]["SubGroup"].toString(), "Master Bath");
    }
}

// Checks both sides of the limit: a text of exactly 255 characters must leave Col30 empty, and one
// of 256 must put a single character there.
TEST_F(QuotationReportTest, LongDescriptionSplitsAfter255Characters)
{
    // "X - " + specifications: 4 + 251 = 255 characters, and one more.
    item(3, "X", QString(200, 'a'), QString(51, 'b'));
    item(4, "Y", QString(200, 'a'), QString(52, 'b'));
    header(5, 1);
    line(5, 1, 3);
    line(5, 2, 4);
    print(5);
    const auto r = lineRows();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0]["Col10"].toString().size(), 255);
    EXPECT_EQ(r[0]["Col30"].toString(), "");
    // "Y - " with 200 a's and 51 b's makes 255 characters, so the 52nd b is what is left for
    // Col30. Nothing is lost or repeated at the cut.
    EXPECT_EQ(r[1]["Col10"].toString(), "Y - " + QString(200, 'a') + QString(51, 'b'));
    EXPECT_EQ(r[1]["Col30"].toString(), "b");
}

TEST_F(QuotationReportTest, PrintWithoutAreasEmptiesSubGroup)
{
    header(5, 1);
    line(5, 1, 1, "", 2, 0, 1);
    line(5, 2, 2, "", 2, 0, 2);
    // The second argument suppresses the areas. The lines lie in two different areas, so an area
    // left on either row would show.
    print(5, true);
    for (const auto& r : lineRows()) EXPECT_EQ(r["SubGroup"].toString(), "");
    // Printing again replaces the rows of the first print, so index 1 is the second line of this
    // print and not a leftover.
    print(5, false);
    EXPECT_EQ(lineRows()[1]["SubGroup"].toString(), "Kitchen");
}

TEST_F(QuotationReportTest, TickedTermsInUseAreNumberedFromOne)
{
    header(5, 1);
    // The serials 3, 7 and 9 of the three expected terms must print as 1, 2 and 3. The unticked
    // term, the retired one and the term of quotation 6 lie before and between them, so counting
    // any of these would shift the numbers.
    term(5, 1, "Delivery extra", 3);
    term(5, 2, "Not ticked", 5, false);
    term(5, 3, "Prices firm", 7);
    term(5, 4, "Retired", 8, true, false);
    term(5, 5, "Taxes extra", 9);
    term(6, 6, "Another quotation", 1);
    print(5);
    const auto t = termRows();
    ASSERT_EQ(t.size(), 3);
    const QStringList names{"Delivery extra", "Prices firm", "Taxes extra"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i]["Col1"].toString(), QString::number(i + 1));
        EXPECT_EQ(t[i]["Col2"].toString(), names[i]);
    }
}

TEST_F(QuotationReportTest, APrintReplacesOnlyTheUsersOwnRows)
{
    header(5, 1);
    line(5, 1, 1);
    term(5, 1, "Delivery extra", 1);
    // Both users get a row in both tables. User 1's "old" rows must go and user 2's must stay,
    // which shows that the delete goes by user as well as by report type.
    insertRow("crptFields", {{"ReportType", 180}, {"UserCode", 2}, {"Col1", "other"}});
    insertRow("crptFields2", {{"ReportType", 181}, {"UserCode", 2}, {"Col1", "other"}});
    insertRow("crptFields", {{"ReportType", 180}, {"UserCode", 1}, {"Col1", "old"}});
    insertRow("crptFields2", {{"ReportType", 181}, {"UserCode", 1}, {"Col1", "old"}});
    // Picks user 2's rows out of the dump by their leading table name, report type and user. It
    // relies on tableRows writing these three first, separated by bars.
    const QRegularExpression otherUser("^crptFields2?\\|18[01]\\|2\\|");
    const QStringList others = tableRows({"crptFields", "crptFields2"}).filter(otherUser);
    ASSERT_EQ(others.size(), 2);
    print(5);
    EXPECT_EQ(lineRows().size(), 1);
    EXPECT_EQ(termRows().size(), 1);
    EXPECT_EQ(rows("crptFields", 180, "2").size(), 1);
    EXPECT_EQ(rows("crptFields2", 181, "2").size(), 1);
    // Compares the whole text of the other user's rows, so a changed column would be noticed where
    // the counts above would not.
    EXPECT_EQ(tableRows({"crptFields", "crptFields2"}).filter(otherUser), others);
}

TEST_F(QuotationReportTest, AFailedPrintKeepsTheEarlierRows)
{
    header(5, 1);
    line(5, 1, 1);
    term(5, 1, "Delivery extra", 1);
    print(5);
    const QStringList before = tableRows({"crptFields", "crptFields2"});
    // The trigger makes the insert of a term row fail, so the print breaks off with an error
    // inside its own work.
    sql("CREATE TRIGGER fail BEFORE INSERT ON crptFields2 BEGIN SELECT RAISE(ABORT, 'forced'); END");
    // This print suppresses the areas while the first one did not. Line rows left behind by it
    // would have an empty SubGroup in place of "Master Bath" and differ from the earlier dump, so
    // equality means the deletes and inserts were all undone.
    const Failure f = reportQuotation(db, 5, true, "1");
    EXPECT_TRUE(f);
    EXPECT_EQ(f.procedure, "ReportQuotation");
    EXPECT_EQ(tableRows({"crptFields", "crptFields2"}), before);
}

// ---- Pictures -------------------------------------------------------------------------------

TEST_F(QuotationReportTest, PictureComesFromItemPictureElseFromTheItemsName)
{
    const QByteArray stored = writePicture("Pictures/Own/b.jpg");
    QByteArray byName = writePicture("Pictures/TAP.jpg");
    byName.append("tail");  // the bytes travel unchanged, whatever follows the picture
    {
        // The inner block closes the file before the print reads it; without it the new bytes
        // could still sit in the buffer.
        QFile f(folder() + "/Pictures/TAP.jpg");
        f.open(QIODevice::WriteOnly);
        f.write(byName);
    }
    // The stored path starts with a backslash and uses backslashes throughout, yet it must find
    // the file under the program folder.
    item(3, "SINK", "", "", "\\Pictures\\Own\\b.jpg");
    item(4, "TAP2", "", "", "\\Pictures\\missing.jpg");  // missing, and no TAP2.jpg
    header(5, 1);
    line(5, 1, 3);
    // Item 2 is TAP with an empty ItemPicture, so its photo is found by name as Pictures/TAP.jpg.
    line(5, 2, 2);
    line(5, 3, 4);
    print(5);
    const auto r = lineRows();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["Photo"].toByteArray(), stored);
    EXPECT_EQ(r[1]["Photo"].toByteArray(), byName);
    EXPECT_TRUE(r[2]["Photo"].isNull());
}

TEST_F(QuotationReportTest, PicturePathsStayInsideTheProgramFolder)
{
    // This file really exists one level above Pictures, so the empty answer for "../secret" means
    // that the path was refused and not that the file was absent.
    writePicture("secret.jpg");
    writePicture("Pictures/x.jpg");
    EXPECT_EQ(quotationPictureFile("", "../secret"), "");
    EXPECT_EQ(quotationPictureFile("\\..\\..\\secret.jpg", "nothing"), "");
    // The counterpart: a plain name whose picture exists does give a path, so the empty answers
    // above are not what the function returns for everything.
    EXPECT_NE(quotationPictureFile("", "x"), "");
}

TEST_F(QuotationReportTest, AFileThatIsNoPictureGivesNoPhoto)
{
    QDir().mkpath(folder() + "/Pictures");
    QFile f(folder() + "/Pictures/BASIN.jpg");
    f.open(QIODevice::WriteOnly);
    f.write("not a picture");
    // Closing flushes the text to disk, so the content is there to be judged. The name and
    // extension fit the item; what makes the photo empty is the content.
    f.close();
    EXPECT_TRUE(quotationPhoto("", "BASIN").isEmpty());
}

// ---- Several quotations ------------------------------------------------------------------

TEST_F(QuotationReportTest, SeveralQuotationsCarryTheirNumbersAndTermsNumberedEach)
{
    header(5, 11);
    // Has a concession where quotation 5 has none, and no phone, so the two headers reach
    // different branches of the totals and of the phone text.
    header(6, 12, {{"Phone", ""}, {"ConcessionPercent", 5}, {"ConcessionAmount", 50}});
    line(5, 1, 1, "a1");
    line(5, 2, 1, "a2");
    line(6, 1, 1, "b1");
    term(5, 1, "T1", 4);
    term(5, 2, "T2", 6);
    term(6, 3, "T3", 2);
    printMulti({5, 6});
    const auto r = lineRows();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["Group"].toString(), "11");
    EXPECT_EQ(r[2]["Group"].toString(), "12");
    // The repeat rule starts afresh for each quotation.
    EXPECT_EQ(r[1]["Col2"].toString(), "a2");
    EXPECT_EQ(r[2]["Col2"].toString(), "BASIN");
    EXPECT_EQ(r[0]["Col3"].toString(), "Royal");
    EXPECT_EQ(r[0]["Col30"].toString(), "Son");
    EXPECT_EQ(r[0]["Col27"].toString(), "02/05/2024");
    EXPECT_EQ(r[0]["Col28"].toString(), "2234  98100");
    // Phone and mobile are joined by two spaces, and these stay even when the phone is empty.
    EXPECT_EQ(r[2]["Col28"].toString(), "  98100");
    // No concession: the totals block stays empty, VAT and round-off still travel.
    EXPECT_EQ(r[0]["Col21"].toString(), "47.50");
    EXPECT_EQ(r[0]["Col22"].toString(), "0.50");
    for (int c = 31; c <= 40; ++c) EXPECT_EQ(r[0][QString("Col%1").arg(c)].toString(), "") << c;
    EXPECT_EQ(r[2]["Col31"].toString(), "Discount ( 5 % )");
    // The amounts agree with each other: 1000 less the 50 discount is 950, and with 47.50 VAT and
    // 0.50 other expenses that makes the 998.00 in Col40.
    EXPECT_EQ(r[2]["Col34"].toString(), "950.00");
    EXPECT_EQ(r[2]["Col35"].toString(), "VAT ( 5 % )");
    EXPECT_EQ(r[2]["Col40"].toString(), "998.00");

    const auto t = termRows();
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0]["Group"].toString(), "11");
    // T2 is the second term of quotation 5 and gets 2, though its stored serial is 6. T3 starts
    // again at 1 because it belongs to the next quotation.
    EXPECT_EQ(t[1]["Col1"].toString(), "2");
    EXPECT_EQ(t[2]["Group"].toString(), "12");
    EXPECT_EQ(t[2]["Col1"].toString(), "1");
}

TEST_F(QuotationReportTest, SeveralQuotationsReplaceTheUsersRowsOnce)
{
    header(5, 11);
    line(5, 1, 1);
    print(5);
    print(5);
    // An empty list is a valid print: it writes nothing but still clears the user's earlier rows
    // in both tables.
    printMulti({});
    EXPECT_TRUE(lineRows().isEmpty());
    EXPECT_TRUE(termRows().isEmpty());
}

}  // namespace
