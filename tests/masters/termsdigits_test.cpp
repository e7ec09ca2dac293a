#include "core/editedrow.h"
#include "masters/digitcodestore.h"
#include "masters/termstore.h"
#include "masterstest.h"
#include "support/params.h"

using namespace masters;

namespace {

class TermStoreTest : public MastersTest {
protected:
    void startTerm(const QString& name, const QVariant& slNo)
    {
        const TermProposal p = okValue(proposeTerm(db));
        term = Term{QString::number(p.code), name, "1", "1", slNo.toString(), false, false};
    }
    SaveResult saveNew() { return saveTerm(db, term, Term(), true); }
    Term term;
};

TEST_F(TermStoreTest, FirstTermGetsCodeAndSerialOne)
{
    const TermProposal p = okValue(proposeTerm(db));
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.slNo, 1);
    startTerm("Goods once sold will not be taken back", p.slNo);
    const SaveResult saved = saveNew();
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(value("SELECT Code || '/' || SlNo || '/' || Bold FROM MTermCondition").toString(), "1/1/0");
}

TEST_F(TermStoreTest, NumbersCountTheTermsOfEveryCompany)
{
    sql("INSERT INTO MTermCondition (Code, Name, SlNo, SessionCode, CompanyCode) VALUES (4, 'X', 9, '1', '2')");
    const TermProposal p = okValue(proposeTerm(db));
    EXPECT_EQ(p.code, 5);
    EXPECT_EQ(p.slNo, 10);
}

TEST_F(TermStoreTest, SerialThatIsNotANumberIsRefused)
{
    startTerm("Delivery within a week", "first");
    const SaveResult saved = saveNew();
    EXPECT_EQ(cannotSaveText(saved.reasons), "Cannot save - \rSlNo must be a number\r");
    EXPECT_EQ(saved.reasons.first().field, TermSlNoField);
    EXPECT_EQ(count("MTermCondition"), 0);
    // The row stays pending: a correction saves it.
    term.slNo = "2";
    EXPECT_TRUE(saveNew().ok);
}

TEST_F(TermStoreTest, TermWithTheTextOfAnotherIsRefused)
{
    sql("INSERT INTO MTermCondition (Code, Name, SlNo, SessionCode, CompanyCode) VALUES (1, 'E & OE', 1, '1', '1')");
    startTerm("e & oe", 2);
    EXPECT_EQ(cannotSaveText(saveNew().reasons), "Cannot save - \rThis Name already exists\r");
}

TEST_F(TermStoreTest, TermTakesItsCodeAtSave)
{
    startTerm("Subject to local jurisdiction", 1);
    sql("INSERT INTO MTermCondition (Code, Name, SlNo, SessionCode, CompanyCode) VALUES (1, 'E & OE', 1, '1', '1')");
    const SaveResult saved = saveNew();
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "2");
    EXPECT_EQ(value("SELECT Name FROM MTermCondition WHERE Code = 2").toString(), "Subject to local jurisdiction");
}

TEST_F(TermStoreTest, TermChangedMeanwhileIsReportedAndKept)
{
    sql("INSERT INTO MTermCondition (Code, Name, SlNo, SessionCode, CompanyCode) VALUES (1, 'E & OE', 1, '1', '1')");
    const Term asRead{"1", "E & OE", "1", "1", "1", false, false};
    sql("UPDATE MTermCondition SET Bold = 1");  // another window saved first
    Term mine = asRead;
    mine.bold = true;
    mine.slNo = "3";
    const SaveResult saved = saveTerm(db, mine, asRead, false);
    EXPECT_EQ(saved.failure.description, kRowChangedMeanwhile);
    EXPECT_EQ(value("SELECT SlNo || '/' || Bold FROM MTermCondition").toString(), "1/1");
}

// ---- digit codes ----

class DigitCodeTest : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        ASSERT_FALSE(seedDigitCodes(db, "1", "1").failed());
        sql("UPDATE MDigitCode SET BarCode = 'Q' WHERE Name = '7'");
        asRead = DigitCode{value("SELECT Code FROM MDigitCode WHERE Name = '5'").toString(), "5", "5", "1", "1"};
    }
    QStringList reasonsFor(const QString& name, const QString& barCode)
    {
        DigitCode digit = asRead;
        digit.name = name;
        digit.barCode = barCode;
        QStringList out;
        for (const Reason& r : saveDigitCode(db, digit, asRead).reasons) out << r.text;
        return out;
    }
    DigitCode asRead;
};

struct DigitCase {
    const char* name;
    const char* digit;
    const char* barCode;
    QStringList reasons;
};

class DigitCheckTest : public DigitCodeTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitCheckTest, RefusesWhatAnotherDigitHolds)
{
    const DigitCase& c = GetParam();
    EXPECT_EQ(reasonsFor(c.digit, c.barCode), c.reasons);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MDigitCode WHERE BarCode = 'Q'").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DigitCheckTest,
    ::testing::Values(DigitCase{"BarCodeOfAnotherDigit", "5", "q", {"This Bar Code already exists"}},
                      DigitCase{"NameOfAnotherDigit", "7", "Z", {"This Name already exists"}},
                      DigitCase{"BothNameFirst", "7", "Q", {"This Name already exists", "This Bar Code already exists"}},
                      DigitCase{"UnchangedRowIsAccepted", "5", "5", {}},
                      DigitCase{"EmptyBarCodeIsAccepted", "5", "", {}}),
    caseName<DigitCase>);

TEST_F(DigitCodeTest, DigitChangedMeanwhileIsReportedAndKept)
{
    sql("UPDATE MDigitCode SET BarCode = 'Z' WHERE Name = '5'");  // another window saved first
    DigitCode mine = asRead;
    mine.barCode = "X";
    EXPECT_EQ(saveDigitCode(db, mine, asRead).failure.description, kRowChangedMeanwhile);
    EXPECT_EQ(value("SELECT BarCode FROM MDigitCode WHERE Name = '5'").toString(), "Z");
}

TEST_F(DigitCodeTest, NewCodeIsStored)
{
    reasonsFor("5", "X");
    EXPECT_EQ(value("SELECT BarCode FROM MDigitCode WHERE Name = '5'").toString(), "X");
}

}  // namespace
