#include "masters/digitcodestore.h"
#include "masters/ui/numberconversionwindow.h"
#include "masters/ui/termsandconditionswindow.h"
#include "masterstest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class TermsWindowTest : public MasterWindowTest {
protected:
    frmTermsAndConditions& terms() { return static_cast<frmTermsAndConditions&>(*window); }
    void addTerm(int code, const QString& name, int slNo)
    {
        sql("INSERT INTO MTermCondition (Code, Name, SlNo, SessionCode, CompanyCode) VALUES (?, ?, ?, '1', '1')",
            {code, name, slNo});
    }
};

TEST_F(TermsWindowTest, FirstTermIsNumberedOneAndSavedWithItsBoldMark)
{
    open<frmTermsAndConditions>("", "", false);
    EXPECT_EQ(window->windowTitle(), "Terms And Conditions -View");
    window->form->cmdAdd->click();
    EXPECT_EQ(terms().txtFields[4]->text(), "1");
    QTest::keyClicks(terms().txtName, "Goods once sold");
    QTest::keyClick(terms().txtName, Qt::Key_Return);
    QTest::keyClicks(terms().txtName, "will not be taken back");
    terms().chkBold->click();
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT Code || '/' || SlNo || '/' || Bold || '/' || TAG FROM MTermCondition").toString(),
              "1/1/1/0");
    EXPECT_EQ(value("SELECT Name FROM MTermCondition").toString(), "Goods once sold\nwill not be taken back");
}

TEST_F(TermsWindowTest, CountsItsTermsAndOffersNoDelete)
{
    addTerm(1, "E & OE", 1);
    addTerm(2, "Delivery extra", 2);
    addTerm(3, "Subject to local jurisdiction", 3);
    // Whatever an opener gives, the window keeps its table and its own switches.
    open<frmTermsAndConditions>("MBrand", "Brand", true);
    EXPECT_EQ(window->lblPartyCount->text(), "Total : 3 items");
    EXPECT_TRUE(window->form->cmdAdd->isVisible());
    EXPECT_TRUE(window->form->cmdModify->isVisible());
    EXPECT_FALSE(window->form->cmdDelete->isVisible());
    window->cmdDelete_Click();
    EXPECT_EQ(count("MTermCondition"), 3);
}

TEST_F(TermsWindowTest, SerialThatIsNotANumberIsRefusedWithTheFocusOnIt)
{
    open<frmTermsAndConditions>("", "");
    window->form->cmdAdd->click();
    QTest::keyClicks(terms().txtName, "E & OE");
    terms().txtFields[4]->selectAll();
    QTest::keyClicks(terms().txtFields[4], "one");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rSlNo must be a number\r"});
    EXPECT_EQ(focus(), terms().txtFields[4]);
    EXPECT_EQ(count("MTermCondition"), 0);
}

TEST_F(TermsWindowTest, TermTextStopsAtItsLimit)
{
    open<frmTermsAndConditions>("", "");
    window->form->cmdAdd->click();
    terms().txtName->setPlainText(QString(200, 'x'));
    EXPECT_EQ(terms().txtName->toPlainText().size(), frmTermsAndConditions::kNameLength);
}

class DigitWindowTest : public MasterWindowTest {
protected:
    void SetUp() override
    {
        MasterWindowTest::SetUp();
        ASSERT_FALSE(masters::seedDigitCodes(db, "1", "1").failed());
        sql("UPDATE MDigitCode SET BarCode = 'Q' WHERE Name = '7'");
    }
    frmNumberConversion& digits() { return static_cast<frmNumberConversion&>(*window); }
};

TEST_F(DigitWindowTest, NeverOffersAddOrDelete)
{
    open<frmNumberConversion>("MDigitCode", "Digit Code", true);
    EXPECT_EQ(window->windowTitle(), "Digit Code -View");
    EXPECT_FALSE(window->form->cmdAdd->isVisible());
    EXPECT_FALSE(window->form->cmdDelete->isVisible());
    EXPECT_TRUE(window->form->cmdModify->isVisible());
    EXPECT_EQ(window->lblPartyCount->text(), "Total : 10");
}

TEST_F(DigitWindowTest, BarCodeOfAnotherDigitIsRefusedWithTheFocusOnIt)
{
    open<frmNumberConversion>("MDigitCode", "Digit Code", true);
    QTest::keyClicks(window->txtFind, "5");
    EXPECT_EQ(digits().txtFields[1]->text(), "5");
    window->form->cmdModify->click();
    EXPECT_EQ(window->windowTitle(), "Digit Code -Edit");
    digits().txtFields[5]->selectAll();
    QTest::keyClicks(digits().txtFields[5], "Q");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rThis Bar Code already exists\r"});
    EXPECT_EQ(focus(), digits().txtFields[5]);
    EXPECT_EQ(value("SELECT BarCode FROM MDigitCode WHERE Name = '5'").toString(), "5");

    digits().txtFields[5]->selectAll();
    QTest::keyClicks(digits().txtFields[5], "K");
    window->form->cmdSave->click();
    EXPECT_EQ(window->form->mode(), FormMode::View);
    EXPECT_EQ(value("SELECT BarCode FROM MDigitCode WHERE Name = '5'").toString(), "K");
    EXPECT_EQ(digits().txtFields[5]->text(), "K");
}

}  // namespace
