#include "core/datasources.h"
#include "masters/digitcodestore.h"
#include "masters/termstore.h"
#include "masterstest.h"
#include "support/params.h"

using namespace masters;

namespace {

const QString kOwn = QStringLiteral(" SessionCode = ? AND CompanyCode = ? ");

class TermStoreTest : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        ASSERT_TRUE(rows.InitializeObj("MTermCondition", db, false, kOwn, {}, {}, {"1", "1"}));
    }
    void startTerm(const QString& name, const QVariant& slNo)
    {
        const TermProposal p = proposeTerm(db);
        rows.AddNew();
        rows.setValue("Code", p.code);
        rows.setValue("Name", name);
        rows.setValue("SessionCode", "1");
        rows.setValue("CompanyCode", "1");
        rows.setValue("SlNo", slNo);
        rows.setValue("Bold", false);
        rows.setValue("TAG", false);
    }
    clsMaster rows;
};

TEST_F(TermStoreTest, FirstTermGetsCodeAndSerialOne)
{
    const TermProposal p = proposeTerm(db);
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.slNo, 1);
    startTerm("Goods once sold will not be taken back", p.slNo);
    const SaveResult saved = savePendingTerm(db, rows, true);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(value("SELECT Code || '/' || SlNo || '/' || Bold FROM MTermCondition").toString(), "1/1/0");
}

TEST_F(TermStoreTest, NumbersCountTheTermsOfEveryCompany)
{
    sql("INSERT INTO MTermCondition (Code, Name, SlNo, SessionCode, CompanyCode) VALUES (4, 'X', 9, '1', '2')");
    const TermProposal p = proposeTerm(db);
    EXPECT_EQ(p.code, 5);
    EXPECT_EQ(p.slNo, 10);
}

TEST_F(TermStoreTest, SerialThatIsNotANumberIsRefused)
{
    startTerm("Delivery within a week", "first");
    const SaveResult saved = savePendingTerm(db, rows, true);
    EXPECT_EQ(cannotSaveText(saved.reasons), "Cannot save - \rSlNo must be a number\r");
    EXPECT_EQ(saved.reasons.first().field, TermSlNoField);
    EXPECT_EQ(count("MTermCondition"), 0);
    // The row stays pending: a correction saves it.
    rows.setValue("SlNo", "2");
    EXPECT_TRUE(savePendingTerm(db, rows, true).ok);
}

TEST_F(TermStoreTest, TermWithTheTextOfAnotherIsRefused)
{
    sql("INSERT INTO MTermCondition (Code, Name, SlNo, SessionCode, CompanyCode) VALUES (1, 'E & OE', 1, '1', '1')");
    rows.Requery();
    startTerm("e & oe", 2);
    EXPECT_EQ(cannotSaveText(savePendingTerm(db, rows, true).reasons), "Cannot save - \rThis Name already exists\r");
}

// ---- digit codes ----

class DigitCodeTest : public MastersTest {
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        QSqlError e;
        ASSERT_TRUE(seedDigitCodes(db, "1", "1", &e));
        sql("UPDATE MDigitCode SET BarCode = 'Q' WHERE Name = '7'");
        ASSERT_TRUE(rows.InitializeObj("MDigitCode", db, false, kOwn, {}, {}, {"1", "1"}));
        rows.FindName(value("SELECT Code FROM MDigitCode WHERE Name = '5'").toString());
    }
    QStringList reasonsFor(const QString& name, const QString& barCode)
    {
        rows.setValue("Name", name);
        rows.setValue("BarCode", barCode);
        QStringList out;
        for (const Reason& r : savePendingDigitCode(db, rows).reasons) out << r.text;
        return out;
    }
    clsMaster rows;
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

TEST_F(DigitCodeTest, NewCodeIsStored)
{
    reasonsFor("5", "X");
    EXPECT_EQ(value("SELECT BarCode FROM MDigitCode WHERE Name = '5'").toString(), "X");
}

}  // namespace
