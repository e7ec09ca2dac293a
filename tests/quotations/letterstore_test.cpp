// The letter quotation's rows: numbering over the whole header table, the save of a
// header with its lines and terms as one transaction, and the rule that keeps a letter
// away from a showroom quotation's rows.
#include "quotationtest.h"
#include "support/params.h"

using namespace quotations;

namespace {

// Runs the letter store against a test database: numbering, saving, loading, walking and finding
// letters, and the condition of the item list. Letters and showroom quotations share the header
// table QMain, and a letter is the row whose ExhibitionCode is null. A letter's lines and terms
// are keyed by code and serial, as in "12_3", with the letter's code in Name, while a showroom row
// has its quotation number there. The same "5" in Name can therefore belong to either kind, so
// many tests place a showroom quotation beside the letters and check that it is untouched.
struct NumberingCase {
    const char* name;
    // Header rows: code, number, working period (0 for a letter), in use.
    QVector<std::array<int, 4>> rows;
    qint64 code;
    qint64 number;
};

// Each case fills the header table from nothing, so the expected values depend on the listed rows
// alone.
class NumberingTest : public QuotationTest, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(NumberingTest, NextCodeAndNumberAreTheLargestOfEveryHeaderPlusOne)
{
    for (const auto& [code, number, period, inUse] : GetParam().rows) {
        // Period 0 in a case stands for a letter, which has no period; another value makes a
        // showroom header with that period and in-use flag.
        if (period == 0)
            addLetter(code, number);
        else
            addShowroom(code, number, period, inUse != 0);
    }
    const Fetched<qint64> code = getNextCode(db);
    const Fetched<qint64> number = getNextName(db);
    ASSERT_TRUE(code.ok() && number.ok());
    EXPECT_EQ(code.value(), GetParam().code);
    EXPECT_EQ(number.value(), GetParam().number);
}

// In the second case a text comparison would rank "9" above "10" and offer 10 again; as numbers
// the largest is 10 and the next 11. In the third, code and number come from different rows: code
// 21 gives 22, while number 40, on the row not in use, gives 41.
INSTANTIATE_TEST_SUITE_P(
    Quotations, NumberingTest,
    ::testing::Values(NumberingCase{"EmptyTableGivesOne", {}, 1, 1},
                      NumberingCase{"NumbersCompareAsNumbersNotTexts", {{2, 2, 0, 0}, {9, 9, 0, 0}, {10, 10, 0, 0}}, 11, 11},
                      NumberingCase{"ShowroomRowsOfAnyPeriodCountInUseOrNot",
                                    {{3, 3, 0, 0}, {20, 40, 2, 0}, {21, 7, 5, 1}},
                                    22,
                                    41}),
    caseName<NumberingCase>);

// Two terms are in the master before a test starts, so letters can refer to terms 1 and 2.
class LetterSaveTest : public QuotationTest {
protected:
    void SetUp() override
    {
        QuotationTest::SetUp();
        addTerm(1, "Prices are ex-works", 1);
        addTerm(2, "Delivery in 2 weeks", 2);
    }

    // Saves as a new quotation and reports a refusal without stopping the test. The result carries
    // the code and number really stored, which may differ from those in the letter passed in.
    SaveResult add(LetterQuotation q)
    {
        const SaveResult saved = saveLetter(db, q, true);
        EXPECT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
        return saved;
    }
};

TEST_F(LetterSaveTest, LineIsKeyedByTheQuotationsCodeAndItsSerial)
{
    addLetter(11, 11);
    // Code and number 11 are already taken by the letter above, so the new one is stored as 12 and
    // its lines must follow: the third is "12_3", not "11_3".
    const SaveResult saved = add(letter("11", "11", {{"1", "5"}, {"2", "6"}, {"3", "7"}}));
    ASSERT_EQ(saved.code, "12");
    EXPECT_EQ(saved.number, "12");
    EXPECT_EQ(column("SELECT Name FROM QSub WHERE Code = '12_3'"), "12");
    EXPECT_EQ(column("SELECT ItemCode FROM QSub WHERE Code = '12_3'"), "7");
    // The null period and the zero in-use flag are the marks of a letter's header.
    EXPECT_EQ(column("SELECT ExhibitionCode IS NULL AND IsInUse = 0 FROM QMain WHERE Code = 12"), "1");
}

TEST_F(LetterSaveTest, LinesWithoutAnItemAreSkipped)
{
    LetterQuotation q = letter("1", "1", {{"1", "5"}, {"2", "6"}, {"3", " "}, {"4", "8"}});
    // A typed quantity does not save a line; the blank item code decides.
    q.lines[2].qty = "typed but no item";
    add(q);
    QStringList serials;
    QSqlQuery rows = sql("SELECT SlNo FROM QSub WHERE Name = '1' ORDER BY SlNo");
    while (rows.next()) serials << rows.value(0).toString();
    EXPECT_EQ(serials, QStringList({"1", "2", "4"}));
}

TEST_F(LetterSaveTest, EveryTermIsStoredTickedOrNotAndFreeTextsComeBackAsTyped)
{
    LetterQuotation q = letter("1", "1", {{"1", "5"}});
    q.lines[0].qty = "2 Nos";
    q.lines[0].rate = "1,500.00";
    // The apostrophe would end a quoted SQL text early if it were pasted into the statement.
    q.lines[0].total = "O'Brien's";
    q.terms = {{"1", "1", false}, {"2", "2", true}};
    add(q);
    EXPECT_EQ(column("SELECT COUNT(*) FROM QuotationTerms WHERE Name = '1'"), "2");
    EXPECT_EQ(column("SELECT Selected FROM QuotationTerms WHERE Code = '1_1'"), "0");
    EXPECT_EQ(column("SELECT Selected FROM QuotationTerms WHERE Code = '1_2'"), "1");
    // Rate has to stay text in the database: as a number, "1,500.00" would lose its comma and its
    // two decimals.
    EXPECT_EQ(column("SELECT typeof(Rate) FROM QSub WHERE Code = '1_1'"), "text");
    const std::optional<ShownLetter> shown = okValue(loadLetter(db, "1"));
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->lines.size(), 1);
    EXPECT_EQ(shown->lines[0].qty, "2 Nos");
    EXPECT_EQ(shown->lines[0].rate, "1,500.00");
    EXPECT_EQ(shown->lines[0].total, "O'Brien's");
    ASSERT_EQ(shown->terms.size(), 2);
    EXPECT_FALSE(shown->terms[0].selected);
    EXPECT_TRUE(shown->terms[1].selected);
}

TEST_F(LetterSaveTest, ModifyingALetterReplacesOnlyItsOwnLinesAndTerms)
{
    addShowroom(3, 5, 1);  // showroom quotation number 5: its rows carry "5" in Name
    addLetter(5, 6);
    // Two lines are stored and the edit below brings one, so a leftover second line would show up
    // in the count.
    addLetterLine(5, 1, 1);
    addLetterLine(5, 2, 1);
    addLetter(50, 7);
    addLetterLine(50, 1, 1);
    // The bar ends the match, as filter() looks for a substring and "Code=3" alone would also fit
    // a code such as 30.
    const QStringList showroomLines = rowsOf("QSub").filter("Code=3|");
    const QStringList otherLetter = rowsOf("QSub").filter("Code=50_1");
    ASSERT_EQ(showroomLines.size(), 2);

    // Letter code 5 meets a showroom quotation numbered 5, so deleting old lines by Name = '5'
    // alone would take the showroom's lines too.
    LetterQuotation q = letter("5", "6", {{"1", "9"}});
    q.terms = {{"1", "1", true}};
    const SaveResult saved = saveLetter(db, q, false);
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    // An underscore in LIKE matches any one character, so it is escaped to mean the real separator
    // between code and serial.
    EXPECT_EQ(column("SELECT COUNT(*) FROM QSub WHERE Name = '5' AND Code LIKE '5\\_%' ESCAPE '\\'"), "1");
    EXPECT_EQ(column("SELECT ItemCode FROM QSub WHERE Code = '5_1'"), "9");
    EXPECT_EQ(rowsOf("QSub").filter("Code=3|"), showroomLines);
    EXPECT_EQ(rowsOf("QSub").filter("Code=50_1"), otherLetter);
    // The showroom quotation's own term row must survive too, although the letter's terms were
    // replaced.
    EXPECT_EQ(column("SELECT COUNT(*) FROM QuotationTerms WHERE Code = '3'"), "1");
    EXPECT_EQ(column("SELECT PartyName FROM QMain WHERE Code = 3"), "SHOWROOM");
}

TEST_F(LetterSaveTest, AShowroomHeaderIsNeverRewrittenAsALetter)
{
    addShowroom(5, 5, 1);
    const QStringList before = everyRow();
    // The final false asks for an edit of code 5, but that header belongs to the showroom. The
    // save must end as a failure and leave the tables as the snapshot has them.
    const SaveResult saved = saveLetter(db, letter("5", "5"), false);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.failure.failed());
    EXPECT_EQ(everyRow(), before);
}

TEST_F(LetterSaveTest, EmptyPartyNameIsRefusedWithItsField)
{
    LetterQuotation q = letter("1", "1");
    q.header.partyName.clear();
    const SaveResult saved = saveLetter(db, q, true);
    ASSERT_EQ(saved.reasons.size(), 1);
    EXPECT_EQ(cannotSaveText(saved.reasons), "Cannot save - \rCustomer Name cannot be blank\r");
    // The reason names its field beside the text, so a caller can tell which box it is about.
    EXPECT_EQ(saved.reasons[0].field, PartyNameField);
    EXPECT_TRUE(rowsOf("QMain").isEmpty());
}

TEST_F(LetterSaveTest, AnEditKeepingItsOwnNumberPassesWhileAnotherQuotationsNumberIsTaken)
{
    addLetter(4, 8);
    addLetter(9, 3);
    // Number 8 is found in the table, but on the row being edited, so it does not count as taken.
    EXPECT_TRUE(saveLetter(db, letter("4", "8"), false).ok);
    // Number 3 belongs to the letter with code 9, so letter 4 cannot move to it.
    const SaveResult taken = saveLetter(db, letter("4", "3"), false);
    ASSERT_EQ(taken.reasons.size(), 1);
    EXPECT_EQ(taken.reasons[0].text, "This Q. No. already exists");
    EXPECT_EQ(taken.reasons[0].field, NumberField);
}

TEST_F(LetterSaveTest, TwoAddsOfferedTheSameNumbersStoreDifferentOnes)
{
    // Both windows pressed Add on an empty table: both boxes show 1.
    const SaveResult first = add(letter("1", "1"));
    // The offered code and number are taken by now, so the save has to work out new ones instead
    // of failing or overwriting the first letter.
    const SaveResult second = add(letter("1", "1"));
    EXPECT_EQ(first.code, "1");
    EXPECT_EQ(second.code, "2");
    EXPECT_EQ(second.number, "2");
    EXPECT_EQ(column("SELECT COUNT(DISTINCT Name) FROM QMain"), "2");
}

TEST_F(LetterSaveTest, AFailureAtTheThirdLineLeavesEveryTableAsBefore)
{
    addLetter(5, 5);
    addLetterLine(5, 1, 1);
    addShowroom(6, 5, 1);
    sql("CREATE TRIGGER refuse_third AFTER INSERT ON QSub WHEN NEW.SlNo = 3 "
        "BEGIN SELECT RAISE(ABORT, 'line 3 refused'); END");
    const QStringList before = everyRow();
    // The edit would already have replaced the old line and the add would have made a new header;
    // both must vanish. The snapshot can serve both rounds because the first must leave no trace.
    for (bool adding : {false, true}) {
        LetterQuotation q = letter("5", "5", {{"1", "1"}, {"2", "2"}, {"3", "3"}});
        q.header.partyName = "CHANGED";
        q.terms = {{"1", "1", true}};
        const SaveResult saved = saveLetter(db, q, adding);
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(failureText(saved.failure).contains("line 3 refused")) << failureText(saved.failure).toStdString();
        EXPECT_EQ(everyRow(), before) << (adding ? "Add" : "Edit");
    }
}

TEST_F(LetterSaveTest, ShownLinesAreNumberedInSerialOrderWithTheMastersNames)
{
    addBrand(7, "USHA");
    addCategory(4, "FANS");
    addItem(1, "Ceiling Fan", 7, 4, "", "", "CF-1");
    // The lines go in as 10, 1, 3, so neither insertion order nor text order, which puts "10"
    // before "3", gives the expected one, three, ten.
    addLetter(2, 2);
    addLetterLine(2, 10, 1, "ten");
    addLetterLine(2, 1, 1, "one");
    addLetterLine(2, 3, 99, "three");  // its item is gone
    const std::optional<ShownLetter> shown = okValue(loadLetter(db, "2"));
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->lines.size(), 3);
    EXPECT_EQ(shown->lines[0].qty, "one");
    EXPECT_EQ(shown->lines[1].qty, "three");
    EXPECT_EQ(shown->lines[2].qty, "ten");
    EXPECT_EQ(shown->lines[0].brand, "USHA");
    EXPECT_EQ(shown->lines[0].category, "FANS");
    EXPECT_EQ(shown->lines[0].model, "CF-1");
    EXPECT_EQ(shown->lines[0].categoryCode, "4");
    EXPECT_EQ(shown->lines[1].item, "");
    // A line whose item is missing from the master still loads and keeps its code; the item name
    // is just empty.
    EXPECT_EQ(shown->lines[1].itemCode, "99");
}

TEST_F(LetterSaveTest, ATermAddedAfterSavingIsListedUnticked)
{
    LetterQuotation q = letter("1", "1");
    q.terms = {{"1", "1", true}, {"2", "2", true}};
    add(q);
    // The letter has no row for this term, so it must come from the master list, unticked, and
    // shift the two saved terms to places 1 and 2.
    addTerm(3, "Installation extra", 0);  // listed first by its serial
    const std::optional<ShownLetter> shown = okValue(loadLetter(db, "1"));
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->terms.size(), 3);
    EXPECT_EQ(shown->terms[0].name, "Installation extra");
    EXPECT_FALSE(shown->terms[0].selected);
    EXPECT_TRUE(shown->terms[1].selected);
    EXPECT_TRUE(shown->terms[2].selected);
}

TEST_F(LetterSaveTest, ShowroomCodesAndUnknownCodesLoadNothing)
{
    addShowroom(3, 3, 1);
    EXPECT_FALSE(okValue(loadLetter(db, "3")));
    EXPECT_FALSE(okValue(loadLetter(db, "44")));
    // An empty code is an ordinary "nothing found", not a failure.
    EXPECT_FALSE(okValue(loadLetter(db, "")));
}

// The letters have codes 2, 9 and 10 but are inserted out of order, and their numbers differ from
// their codes, so a walk that mixed up the two or relied on insertion order would be caught.
class LetterWalkTest : public QuotationTest {
protected:
    void SetUp() override
    {
        QuotationTest::SetUp();
        addLetter(2, 1);
        addLetter(10, 3);
        addLetter(9, 2);
        addShowroom(5, 1, 1);   // between the letters, passed over
        addShowroom(11, 2, 1);  // above them, passed over
    }
    // Gives the code of the letter reached, or an empty text when there is none to go to.
    QString walk(Walk w, const QString& from) { return okValue(walkLetter(db, w, from)); }
};

TEST_F(LetterWalkTest, LettersAreWalkedByNumericCodePassingOverShowroomHeaders)
{
    EXPECT_EQ(walk(Walk::First, ""), "2");
    EXPECT_EQ(walk(Walk::Next, "2"), "9");
    // Compared as texts, "10" would come before "9" and this step would find nothing.
    EXPECT_EQ(walk(Walk::Next, "9"), "10");
    EXPECT_EQ(walk(Walk::Next, "10"), "");
    EXPECT_EQ(walk(Walk::Last, ""), "10");
    EXPECT_EQ(walk(Walk::Previous, "10"), "9");
    EXPECT_EQ(walk(Walk::Previous, "9"), "2");
    EXPECT_EQ(walk(Walk::Previous, "2"), "");
}

TEST_F(LetterWalkTest, WalkingFromNothingCountsFromZeroAndTheShownLetterIsNotReloaded)
{
    // An empty start counts as code 0: the next letter is 2, and no letter lies below it.
    EXPECT_EQ(walk(Walk::Next, ""), "2");
    EXPECT_EQ(walk(Walk::Previous, ""), "");
    // First and Last give an empty text when the letter they lead to is the one already shown.
    EXPECT_EQ(walk(Walk::First, "2"), "");
    EXPECT_EQ(walk(Walk::Last, "10"), "");
}

TEST_F(LetterWalkTest, GoToFindsALetterByItsNumberOnly)
{
    // The search goes by number and the answer is a code: number 3 belongs to code 10.
    EXPECT_EQ(okValue(findLetterByNumber(db, "3")), "10");
    EXPECT_EQ(okValue(findLetterByNumber(db, " 2 ")), "9");
    EXPECT_EQ(okValue(findLetterByNumber(db, "1")), "2") << "the showroom quotation number 1 is not a letter";
    EXPECT_EQ(okValue(findLetterByNumber(db, "7")), "");
    // Quotes in the typed text must not alter the condition; the whole text is looked up and
    // matches no number.
    EXPECT_EQ(okValue(findLetterByNumber(db, "1' OR '1'='1")), "");
}

struct PickCase {
    const char* name;
    const char* category;
    const char* brand;
    QStringList items;
};

// Runs the condition in a real query, so its SQL and its bound values are tested together.
class ItemPickTest : public QuotationTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ItemPickTest, TheItemListHoldsOnlyTheLinesCategoryAndBrand)
{
    addItem(1, "A", 7, 4);
    addItem(2, "B", 7, 5);
    addItem(3, "C", 8, 4);
    addItem(4, "D", 7, 4);
    const PickCondition c = itemPickCondition(GetParam().category, GetParam().brand);
    QString select = "SELECT Name FROM MItemMaster";
    // With neither category nor brand the condition is blank, and a WHERE with nothing after it
    // would be a syntax error.
    if (!c.condition.trimmed().isEmpty()) select += " WHERE " + c.condition;
    QStringList names;
    QSqlQuery q = sql(select + " ORDER BY Name", c.binds);
    while (q.next()) names << q.value(0).toString();
    EXPECT_EQ(names, GetParam().items);
}

// A blank or empty code means no limit on that side: brand 7 alone gives A, B and D, and category
// 4 alone gives A, C and D.
INSTANTIATE_TEST_SUITE_P(Quotations, ItemPickTest,
                         ::testing::Values(PickCase{"CategoryAndBrand", "4", "7", {"A", "D"}},
                                           PickCase{"BrandOnly", "", "7", {"A", "B", "D"}},
                                           PickCase{"CategoryOnly", "4", " ", {"A", "C", "D"}},
                                           PickCase{"Neither", "", "", {"A", "B", "C", "D"}}),
                         caseName<PickCase>);

}  // namespace
