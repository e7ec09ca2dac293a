// The showroom quotation's store: numbering, versions, the lines' areas, what a refused
// or failed save leaves, and a stored version read back for the window.
#include "core/saveresult.h"
#include "quotations/showroomstore.h"
#include "quotationtest.h"
#include "support/params.h"
#include "support/refusal.h"

using namespace quotations;
using C = ShowroomCol;

namespace {

class ShowroomStoreTest : public QuotationTest {
protected:
    // A quotation as the window hands it over: one line per item key given (0: no item),
    // each with its area code text, and every term of the master.
    static ShownShowroom quotation(const QVector<std::pair<int, QString>>& items = {{1, ""}})
    {
        ShownShowroom q;
        q.header[SPartyNameField] = "MEHTA";
        q.header[SExecutiveCodeField] = "2";
        q.amounts.total = "125.00";
        q.header.date = QDate(2024, 5, 2);
        for (const auto& [item, area] : items) {
            ShowroomRow l;
            // Key 0 leaves the ItemKey cell empty, which is how a row without an item looks to the
            // save.
            if (item) l[C::ItemKey] = QString::number(item);
            l[C::AreaCode] = area;
            l[C::Qty] = "2.00";
            l[C::NetTotal] = "125.00";
            q.rows << l;
        }
        // One ticked and one unticked term; the tests that count stored terms rely on there being
        // two.
        q.terms = {{"1", "Delivery extra", true}, {"2", "Prices firm", false}};
        return q;
    }
    // The period given here is what the save writes to ExhibitionCode and what the numbering is
    // limited to.
    static ShowroomSaveContext adding(qint64 period = 1) { return {.period = period, .userCode = "4", .adding = true}; }
    static ShowroomSaveContext modifying(qint64 period = 1)
    {
        return {.period = period, .userCode = "4", .adding = false};
    }
    // The code names the stored version being replaced and the number is the one it keeps. There
    // are three lines, so that a failure can be forced at the third after two have gone in.
    static ShownShowroom version(const QString& code, const QString& number)
    {
        ShownShowroom q = quotation({{1, ""}, {1, ""}, {1, ""}});
        q.header[SCodeField] = code;
        q.header[SNumberField] = number;
        return q;
    }
};

TEST_F(ShowroomStoreTest, ANewQuotationTakesThePeriodsNextNumberAndTheTablesNextCode)
{
    // Numbers 1 to 7 in period 1, some only in retired versions; a higher number in
    // another period and a letter with the largest Code must not lend their numbers.
    for (int n = 1; n <= 7; ++n) addShowroom(10 + n, n, 1, n % 3 != 0);
    // The arguments run code, number, period: code 30 is number 20 of period 2, so it must not
    // push period 1 beyond 8.
    addShowroom(30, 20, 2);
    // Codes are counted across letters and showroom quotations alike, so the largest, 57, leads to
    // 58, while the letter's number 99 plays no part.
    addLetter(57, 99);
    const SaveResult saved = saveShownShowroom(db, quotation(), adding());
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    EXPECT_EQ(saved.number, "8");
    EXPECT_EQ(saved.code, "58");
    // The Name column of QMain holds the quotation number, and Code identifies one version of it.
    EXPECT_EQ(column("SELECT Name FROM QMain WHERE Code = 58"), "8");
    EXPECT_EQ(column("SELECT ExhibitionCode FROM QMain WHERE Code = 58"), "1");
}

TEST_F(ShowroomStoreTest, TheFirstQuotationOfAPeriodIsNumberOne)
{
    // The number starts again in period 1, but the code runs on over the periods: 5 + 1 = 6.
    addShowroom(5, 9, 2);
    const SaveResult saved = saveShownShowroom(db, quotation(), adding(1));
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.number, "1");
    EXPECT_EQ(saved.code, "6");
}

TEST_F(ShowroomStoreTest, AModificationRetiresTheShownVersionAndWritesANewOneUnderTheSameNumber)
{
    addTerm(1, "Delivery extra", 1);
    addShowroom(40, 8, 1);
    addShowroom(41, 9, 1);  // another quotation keeps its rows in use
    addLetter(57, 3);
    // The shown version is code 40 with number 8. The new version takes the next free code, 57 +
    // 1, and keeps number 8, so the code is what tells two versions of one quotation apart.
    const SaveResult saved = saveShownShowroom(db, version("40", "8"), modifying());
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    EXPECT_EQ(saved.code, "58");
    EXPECT_EQ(saved.number, "8");
    // Retiring has to reach the three tables together; a line or term of 40 left in use would
    // still count as current beside the new version.
    EXPECT_EQ(column("SELECT COUNT(*) FROM QMain WHERE Code = 40 AND IsInUse <> 0"), "0");
    EXPECT_EQ(column("SELECT COUNT(*) FROM QSub WHERE Code = 40 AND IsInUse <> 0"), "0");
    // QuotationTerms rows carry Code as text, hence the quotes here and not in the queries on
    // QMain and QSub.
    EXPECT_EQ(column("SELECT COUNT(*) FROM QuotationTerms WHERE Code = '40' AND IsInUse <> 0"), "0");
    // addShowroom gives a quotation two lines, and those of 41 must be untouched by the change to
    // 40.
    EXPECT_EQ(column("SELECT COUNT(*) FROM QSub WHERE Code = 41 AND IsInUse <> 0"), "2");
    EXPECT_EQ(column("SELECT Name FROM QMain WHERE Code = 58 AND IsInUse <> 0"), "8");
    // Three lines come from version() and two terms from quotation(), so the new version is
    // written from what the window shows and not copied from the stored rows.
    EXPECT_EQ(column("SELECT COUNT(*) FROM QSub WHERE Code = 58 AND Name = '8' AND IsInUse <> 0"), "3");
    EXPECT_EQ(column("SELECT COUNT(*) FROM QuotationTerms WHERE Code = '58' AND IsInUse <> 0"), "2");
}

TEST_F(ShowroomStoreTest, LinesCarryTheAreaAboveThemAndRowsWithoutAnItemAreNotStored)
{
    // Areas: none, A(5), blank, blank, B(6), blank; an itemless row with area 9 between.
    ShownShowroom q = quotation({{1, ""}, {2, "5"}, {3, ""}, {0, "9"}, {4, " "}, {5, "6"}, {6, ""}});
    ASSERT_TRUE(saveShownShowroom(db, q, adding()).ok);
    QStringList stored;
    QSqlQuery rows = sql("SELECT SlNo, ItemCode, AreaCode FROM QSub ORDER BY SlNo");
    while (rows.next())
        stored << QString("%1:%2:%3").arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString());
    // SlNo is the row's place on the screen, so the skipped fourth row leaves a gap. Its area 9 is
    // dropped with it: row 5 has a blank area and still takes 5 from row 2. The first row has no
    // area above it and stores 0.
    EXPECT_EQ(stored, QStringList({"1:1:0", "2:2:5", "3:3:5", "5:4:5", "6:5:6", "7:6:6"}));
}

TEST_F(ShowroomStoreTest, EveryTermIsStoredWithItsTick)
{
    ASSERT_TRUE(saveShownShowroom(db, quotation(), adding()).ok);
    EXPECT_EQ(rowsOf("QuotationTerms").size(), 2);
    EXPECT_EQ(column("SELECT Selected FROM QuotationTerms WHERE TermsCode = 1"), "1");
    // An unticked term gets a row too, with 0, so the row count alone does not tell which terms
    // were chosen.
    EXPECT_EQ(column("SELECT Selected FROM QuotationTerms WHERE TermsCode = 2"), "0");
}

TEST_F(ShowroomStoreTest, NoExecutiveStoresMinusOneAndNoUser9999)
{
    ShownShowroom q = quotation();
    // A lone space counts as no executive, so the code is judged by its content and not by whether
    // the text is empty.
    q.header[SExecutiveCodeField] = " ";
    ShowroomSaveContext ctx = adding();
    ctx.userCode = "";
    ASSERT_TRUE(saveShownShowroom(db, q, ctx).ok);
    EXPECT_EQ(column("SELECT ExecutiveCode FROM QMain"), "-1");
    EXPECT_EQ(column("SELECT UserCode FROM QMain"), "9999");
}

TEST_F(ShowroomStoreTest, AnEmptyPartyNameWritesNothingAndTakesNoNumber)
{
    addShowroom(3, 1, 1);
    // A snapshot of the rows before the call; comparing it afterwards catches a stray write in a
    // table the test does not name.
    const QStringList before = everyRow();
    ShownShowroom q = quotation();
    q.header[SPartyNameField] = "";
    const SaveResult refused = saveShownShowroom(db, q, adding());
    EXPECT_FALSE(refused.ok);
    // The text is a heading followed by the reasons, and a carriage return closes the heading and
    // the reason.
    EXPECT_EQ(cannotSaveText(refused.reasons), "Cannot save - \rCustomer Name cannot be blank\r");
    // The reason also carries the field number of the box at fault, so a caller can find it
    // without reading the text.
    EXPECT_EQ(refused.reasons.first().field, SPartyNameField);
    EXPECT_EQ(refused.number, "");
    EXPECT_EQ(everyRow(), before);
}

TEST_F(ShowroomStoreTest, AFailureAtTheThirdLineLeavesTheStoredVersionInUse)
{
    addShowroom(40, 8, 1);
    addLetter(57, 3);
    // In SQLite, ABORT undoes only the failing insert and leaves the transaction open. The two
    // lines already written and the retirement of version 40 therefore go away only if the save
    // itself rolls back.
    sql("CREATE TRIGGER failThirdLine BEFORE INSERT ON QSub WHEN NEW.SlNo = 3 "
        "BEGIN SELECT RAISE(ABORT, 'forced'); END");
    const QStringList before = everyRow();
    const SaveResult failed = saveShownShowroom(db, version("40", "8"), modifying());
    EXPECT_FALSE(failed.ok);
    // A database error is reported through failure, whereas a refusal such as a blank name is
    // reported through reasons.
    EXPECT_TRUE(failed.failure.failed());
    EXPECT_EQ(everyRow(), before);
    // Had the retirement survived without its replacement, number 8 would have no version in use
    // at all.
    EXPECT_EQ(column("SELECT IsInUse FROM QMain WHERE Code = 40"), "1");
    EXPECT_EQ(column("SELECT COUNT(*) FROM QMain WHERE Code = 58"), "0");
}

TEST_F(ShowroomStoreTest, TheSecondOfTwoWindowsModifyingOneVersionIsRefused)
{
    addShowroom(40, 8, 1);
    ASSERT_TRUE(saveShownShowroom(db, version("40", "8"), modifying()).ok);
    const QStringList before = everyRow();
    // This window still holds code 40, which the first save retired. The number is 8 in both
    // versions, so only the code shows that the window is out of date.
    const SaveResult second = saveShownShowroom(db, version("40", "8"), modifying());
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(cannotSaveText(second.reasons), "Cannot save - \rThis quotation has been saved again in another window\r");
    EXPECT_EQ(everyRow(), before);
}

// Every cell typed into a stored row, and every amount box, is stored in its own column as
// the number its text starts with, and shows back as that stored number.
TEST_F(ShowroomStoreTest, EveryTypedNumberIsStoredInItsOwnColumnAndShownBackAsStored)
{
    // typed goes into the row, stored is the number SQL must return from the named column, and
    // shown is the text after loading it again.
    struct Cell {
        C col;
        const char* column;
        const char* typed;
        double stored;
        const char* shown;
    };
    // Two names cross over: the NetAmount cell is stored in the NetTotal column, and the NetTotal
    // cell in NetAmountAfterVAT. The figures do not agree with one another, because the save
    // stores the cells as they stand: an empty Amount beside a Qty of 3 and a Rate of 61.73 is
    // stored as 0 and not worked out.
    const Cell cells[] = {
        {C::Qty, "Qty", "3.00", 3, "3"},
        {C::FreeQty, "FreeQty", "1", 1, "1"},
        {C::TotalQty, "TotalQty", "4.0", 4, "4"},
        {C::Rate, "Rate", "61.73", 61.73, "61.73"},
        {C::Amount, "Amount", "", 0, "0"},
        {C::DiscountPercent, "DiscountPercent", "12.345", 12.345, "12.345"},
        {C::DiscountAmount, "DiscountAmount", "7", 7, "7"},
        {C::NetAmount, "NetTotal", "8.50", 8.5, "8.5"},
        {C::VATPercent, "VATPercent", "12.5", 12.5, "12.5"},
        {C::VATAmount, "VATAmount", "9", 9, "9"},
        {C::NetTotal, "NetAmountAfterVAT", "10", 10, "10"},
    };
    ShownShowroom q = quotation();
    for (const Cell& c : cells) q.rows[0][c.col] = c.typed;
    q.rows[0][C::ModelNo] = "M-1";
    q.rows[0][C::SerialNo] = "S-9";
    // The texts fill the struct in the order of the QMain columns queried below. "3 x" is stored
    // as 3 and the empty text as 0, though a Qty such as "12abc" is refused.
    q.amounts = {"125.00", "2.5", "", "12.345", "3 x", "-0.30", "0.1"};
    const SaveResult saved = saveShownShowroom(db, q, adding());
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    for (const Cell& c : cells) {
        // typeof tells the storage class, so a figure kept as text or as NULL fails here even
        // where it would convert to the same number.
        EXPECT_EQ(column(QString("SELECT typeof(%1) FROM QSub").arg(c.column)), "real") << c.column;
        EXPECT_DOUBLE_EQ(value(QString("SELECT %1 FROM QSub").arg(c.column)).toDouble(), c.stored) << c.column;
    }
    EXPECT_EQ(column("SELECT ModelNo || '|' || ItemSerialNo FROM QSub"), "M-1|S-9");
    EXPECT_EQ(column("SELECT quote(TotalAmount) || '|' || quote(ConcessionPercent) || '|' || quote(ConcessionAmount) "
                     "|| '|' || quote(VATPercent) || '|' || quote(VATAmount) || '|' || quote(OtherExpenses) || '|' "
                     "|| quote(NetAmount) FROM QMain"),
              "125.0|2.5|0.0|12.345|3.0|-0.3|0.1");

    // okValue takes the value out of the result, and the star opens the optional inside it, which
    // would be empty if the version were not found.
    const ShowroomQuotation loaded = *okValue(loadShowroom(db, saved.code));
    ASSERT_EQ(loaded.lines.size(), 1);
    const ShowroomRow row = shownShowroomRow(loaded.lines[0]);
    for (const Cell& c : cells) EXPECT_EQ(row[c.col], c.shown) << c.column;
    EXPECT_EQ(row[C::ModelNo], "M-1");
    // The boxes show the stored number in its short form, so 125.00 returns as 125 and the empty
    // box as 0.
    EXPECT_EQ(shownShowroomAmounts(loaded.amounts), (ShowroomAmountTexts{"125", "2.5", "0", "12.345", "3", "-0.3", "0.1"}));
}

// A number never stored (NULL) shows as an empty cell or box, apart from a stored 0, and a
// stored version saved again keeps it NULL.
TEST_F(ShowroomStoreTest, ANumberNeverStoredShowsEmptyApartFromZeroAndStaysNull)
{
    // Columns left out of these inserts are NULL. VATPercent and Rate are among them, while
    // ConcessionPercent and Amount hold a real 0 to compare with.
    insertRow("QMain", {{"Code", 40}, {"Name", 8}, {"PartyName", "MEHTA"}, {"IsInUse", 1}, {"ExhibitionCode", 1},
                        {"ConcessionPercent", 0}, {"TotalAmount", 999}});
    insertRow("QSub", {{"Code", 40}, {"Name", "8"}, {"SlNo", 1}, {"ItemCode", 7}, {"Qty", 2}, {"Amount", 0},
                       {"IsInUse", 1}, {"ExhibitionCode", 1}});
    ShowroomQuotation q = *okValue(loadShowroom(db, "40"));
    const ShowroomAmountTexts a = shownShowroomAmounts(q.amounts);
    EXPECT_EQ(a.concessionPercent, "0");
    EXPECT_EQ(a.vatPercent, "");
    ASSERT_EQ(q.lines.size(), 1);
    const ShowroomRow row = shownShowroomRow(q.lines[0]);
    EXPECT_EQ(row[C::Amount], "0");
    EXPECT_EQ(row[C::Rate], "");
    // The loaded quotation is saved directly, not through its shown texts. Going by way of the
    // texts would lose the difference, because saveShownShowroom stores an empty cell as 0.
    const SaveResult saved = saveShowroom(db, q, modifying());
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString() << cannotSaveText(saved.reasons).toStdString();
    EXPECT_EQ(column("SELECT quote(ConcessionPercent) || '|' || quote(VATPercent) FROM QMain WHERE Code = ?",
                     {saved.code}),
              "0.0|NULL");
    EXPECT_EQ(column("SELECT quote(Amount) || '|' || quote(Rate) FROM QSub WHERE Code = ?", {saved.code.toLongLong()}), "0.0|NULL");
}

// ---- reading a version back ------------------------------------------------------------

class ShowroomLoadTest : public ShowroomStoreTest {
protected:
    void SetUp() override
    {
        ShowroomStoreTest::SetUp();
        insertRow("MMeasurement", {{"Code", 1}, {"Name", "NOS"}});
        insertRow("MArea", {{"Code", 5}, {"Name", "BATHROOM"}});
        addBrand(3, "CERA");
        insertRow("MItemMaster", {{"Code", 7}, {"Name", "BASIN"}, {"Specification", "WHITE"}, {"ItemCode", "B-7"},
                                  {"MeasurementCode", 1}, {"BrandCode", 3}});
        insertRow("QMain", {{"Code", 40}, {"Name", 8}, {"PartyName", "MEHTA"}, {"IsInUse", 1}, {"ExhibitionCode", 1},
                            {"ExecutiveCode", -1}, {"TotalAmount", 999}, {"Date", "2024-05-02"}});
        // Term 2 is inserted before term 1, so getting Delivery extra first shows that the terms
        // are sorted and not read in insertion order.
        addTerm(2, "Prices firm", 2);
        addTerm(1, "Delivery extra", 1);
        insertRow("QuotationTerms", {{"Code", "40"}, {"TermsCode", 2}, {"Selected", 1}, {"IsInUse", 1}});
        // This tick belongs to version 39. If the terms were joined without the version's code,
        // term 1 would wrongly appear ticked on 40.
        insertRow("QuotationTerms", {{"Code", "39"}, {"TermsCode", 1}, {"Selected", 1}, {"IsInUse", 1}});
    }
    // An invalid QVariant passed as the rate is stored as NULL, which gives a line whose rate was
    // never entered.
    void addLine(int slNo, int item, const QString& taken = {}, const QVariant& rate = 250)
    {
        insertRow("QSub", {{"Code", 40}, {"Name", "8"}, {"SlNo", slNo}, {"ItemCode", item}, {"Qty", 2},
                           {"Rate", rate}, {"BrandCode", 3}, {"AreaCode", 5}, {"TakeDescription", taken},
                           {"IsInUse", 1}, {"ExhibitionCode", 1}, {"NetAmountAfterVAT", 500}});
    }
};

TEST_F(ShowroomLoadTest, LinesComeInSerialOrderWithTheirNamesAndStoredTexts)
{
    // The lines are inserted out of order and must come back as 3, 9, 10, 12. Sorting the serial
    // numbers as text would give 10, 12, 3, 9.
    addLine(12, 7);
    addLine(3, 7, "corner fit");
    addLine(10, 99, "", QVariant());  // the item is gone and the rate was never stored
    addLine(9, 7, "  ");
    const auto loaded = loadShowroom(db, "40");
    ASSERT_TRUE(loaded.ok());
    ASSERT_TRUE(loaded.value().has_value());
    // q refers into loaded, so loaded has to stay alive while the checks below use it.
    const ShowroomQuotation& q = *loaded.value();
    ASSERT_EQ(q.lines.size(), 4);
    // The leading colons pick the rowsOf at global scope, which turns the loaded lines into shown
    // rows through the given function.
    const QVector<ShowroomRow> rows = ::rowsOf(q.lines, shownShowroomRow);
    EXPECT_EQ(rows[0][C::Description], "BASIN - WHITE : corner fit");
    EXPECT_EQ(rows[0][C::TakenDescription], "corner fit");
    EXPECT_EQ(rows[0][C::Area], "BATHROOM");
    EXPECT_EQ(rows[0][C::ItemCode], "B-7");
    EXPECT_EQ(rows[0][C::Brand], "CERA");
    EXPECT_EQ(rows[0][C::Unit], "NOS");
    EXPECT_EQ(rows[0][C::Rate], "250");  // as stored, not "250.00"
    EXPECT_EQ(rows[1][C::Description], "BASIN - WHITE");  // blanks add nothing
    // Without a master row the name and the specification are both empty, and only the separator
    // between them is left.
    EXPECT_EQ(rows[2][C::Description], " - ");
    EXPECT_EQ(rows[2][C::ItemCode], "");
    EXPECT_EQ(rows[2][C::Unit], "");
    EXPECT_EQ(rows[2][C::Rate], "");
    // The line keeps its key although the item is gone, so it still counts as a line with an item
    // when the quotation is saved again.
    EXPECT_EQ(rows[2][C::ItemKey], "99");
    EXPECT_EQ(rows[3][C::Description], "BASIN - WHITE");
    EXPECT_EQ(q.header[SExecutiveCodeField], "-1");
    EXPECT_EQ(q.header.executiveName, "");
    EXPECT_EQ(q.header.date, QDate(2024, 5, 2));
    // Every term of the master in its order; only this version's tick counts.
    ASSERT_EQ(q.terms.size(), 2);
    EXPECT_EQ(q.terms[0].name, "Delivery extra");
    EXPECT_FALSE(q.terms[0].selected);
    EXPECT_TRUE(q.terms[1].selected);
}

TEST_F(ShowroomLoadTest, ABlankUnknownOrRetiredCodeFindsNothing)
{
    // Code 41 has the same number as the version in use, so only its IsInUse of 0 keeps it from
    // being found.
    insertRow("QMain", {{"Code", 41}, {"Name", 8}, {"PartyName", "OLD"}, {"IsInUse", 0}, {"ExhibitionCode", 1}});
    for (const char* code : {"", "  ", "77", "41"}) {
        const auto loaded = loadShowroom(db, code);
        // Finding nothing is not an error: the result is ok and holds an empty optional, so a
        // caller has to check both.
        EXPECT_TRUE(loaded.ok()) << code;
        EXPECT_FALSE(loaded.value().has_value()) << code;
    }
}

TEST_F(ShowroomLoadTest, WalkingGoesByNumberAmongThePeriodsVersionsInUse)
{
    // Number 9 is retired and number 11, below, belongs to period 2, so in period 1 a walk can
    // stop only at 8 and 10.
    insertRow("QMain", {{"Code", 41}, {"Name", 9}, {"IsInUse", 0}, {"ExhibitionCode", 1}});
    insertRow("QMain", {{"Code", 42}, {"Name", 10}, {"IsInUse", 1}, {"ExhibitionCode", 1}});
    insertRow("QMain", {{"Code", 43}, {"Name", 11}, {"IsInUse", 1}, {"ExhibitionCode", 2}});
    // The call takes the shown number and code and returns the code to show next. From 8 it passes
    // over the retired 9 and lands on 10, which is code 42.
    EXPECT_EQ(okValue(walkShowroom(db, 1, Walk::Next, "8", "40")), "42");
    EXPECT_EQ(okValue(walkShowroom(db, 1, Walk::Last, "8", "40")), "42");
    EXPECT_EQ(okValue(walkShowroom(db, 1, Walk::Next, "10", "42")), "");  // at the end
    // The first quotation is 40 itself, so an empty text tells the caller there is nowhere to go.
    EXPECT_EQ(okValue(walkShowroom(db, 1, Walk::First, "8", "40")), "");   // already shown
    EXPECT_EQ(okValue(walkShowroom(db, 1, Walk::Next, "", "")), "40");     // blank reads as 0
    // This looks up a number and returns the code of its version in use; the retired 9 and the
    // unreadable "x" both give an empty text.
    EXPECT_EQ(okValue(showroomOfNumber(db, 1, "10")), "42");
    EXPECT_EQ(okValue(showroomOfNumber(db, 1, "9")), "");
    EXPECT_EQ(okValue(showroomOfNumber(db, 1, "x")), "");
}

TEST_F(ShowroomLoadTest, TheDescriptionListIsNarrowedByBoundBrandAndCategory)
{
    EXPECT_EQ(brandCategoryCondition("", "").condition, "");
    const PickCondition both = brandCategoryCondition("3", "4");
    // Each part begins with a space and the parts are joined by " AND ", hence the double space.
    // The values stay out of the text and are bound in the order of the question marks, brand
    // first.
    EXPECT_EQ(both.condition, " BrandCode = ? AND  CategoryCode = ?");
    EXPECT_EQ(both.binds, QVariantList({qint64(3), qint64(4)}));
}

// A number typed into a stored line or the header that is not a number, is below 0 or is
// beyond the bills' bound stores nothing, and its reason names the cell or the box.
using ShowroomNumberCase = TypedCellCase;  // a cell of the second line, or a header box

// The amount box a header field number names.
QString& amountBox(ShowroomAmountTexts& a, int field)
{
    // The reference lets the test write straight into the chosen box. The default serves
    // SRoundOffField, and any other number not listed would land in the round-off box as well.
    switch (field) {
    case SConcessionPercentField: return a.concessionPercent;
    case SConcessionAmountField: return a.concessionAmount;
    case SVATPercentField: return a.vatPercent;
    default: return a.roundOff;
    }
}

// The fixture already derives from a plain test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second test base.
class ShowroomNumberTest : public ShowroomStoreTest, public ::testing::WithParamInterface<ShowroomNumberCase> {};

TEST_P(ShowroomNumberTest, ABadTypedNumberIsRefusedWithItsCellAndNothingIsWritten)
{
    const ShowroomNumberCase& c = GetParam();
    ShownShowroom q = quotation({{1, ""}, {1, ""}});
    if (c.column >= 0) q.rows[1].cells[size_t(c.column)] = QString::fromUtf8(c.text);
    if (c.field >= 0) amountBox(q.amounts, c.field) = QString::fromUtf8(c.text);
    const QStringList before = tableRows({"QMain", "QSub", "QuotationTerms"});
    // Rows are compared only when expectRefusal returns true, since the cases with an empty reason
    // do save and so change the tables.
    if (expectRefusal(saveShownShowroom(db, q, adding()), c.reason, c.column >= 0 ? 1 : -1, c.column, c.field))
        EXPECT_EQ(tableRows({"QMain", "QSub", "QuotationTerms"}), before);
}

// "1e15" is read as a number and refused for its size, not for its letter. The bound is inclusive,
// so 1000000000 saves. The round-off may be negative, unlike the VAT and discount percents.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ShowroomNumberTest,
    ::testing::Values(
        ShowroomNumberCase{"LettersAfterTheQty", int(C::Qty), -1, "12abc", "Qty of line 2 is not a number"},
        ShowroomNumberCase{"OnlyLettersRate", int(C::Rate), -1, "abc", "Rate of line 2 is not a number"},
        ShowroomNumberCase{"HugeFreeQty", int(C::FreeQty), -1, "1e15",
                           "Free Qty of line 2 cannot be more than 1000000000"},
        ShowroomNumberCase{"NegativeDiscount", int(C::DiscountPercent), -1, "-5",
                           "Disc. % of line 2 cannot be negative"},
        ShowroomNumberCase{"LettersInTheConcession", -1, SConcessionAmountField, "abc",
                           "Concession Amount is not a number"},
        ShowroomNumberCase{"NegativeVAT", -1, SVATPercentField, "-1", "VAT % cannot be negative"},
        ShowroomNumberCase{"RoundOffBelowZeroSaves", -1, SRoundOffField, "-0.50", ""},
        ShowroomNumberCase{"TheBoundItselfSaves", int(C::Qty), -1, "1000000000", ""}),
    caseName<ShowroomNumberCase>);

// A store call carrying the number another in-use quotation of the period holds: the
// guard refuses it in the user's words and the shown version stays in use.
TEST_F(ShowroomStoreTest, ANumberAnotherQuotationHoldsIsRefusedInTheUsersWords)
{
    addShowroom(40, 8, 1);
    addShowroom(41, 9, 1);
    const QStringList before = tableRows({"QMain", "QSub", "QuotationTerms"});
    // Code 41 is still in use, so the check for an outdated version lets it through; what stops
    // the save is number 8, which code 40 holds.
    const SaveResult r = saveShownShowroom(db, version("41", "8"), modifying());
    // The clash has to be found before the database raises an error, so failure stays unset and
    // the user gets a reason instead.
    EXPECT_FALSE(r.failure.failed()) << failureText(r.failure).toStdString();
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rQuotation. No. 8 already exists\r");
    EXPECT_EQ(tableRows({"QMain", "QSub", "QuotationTerms"}), before);
}

}  // namespace
