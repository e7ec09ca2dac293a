#include "masters/ui/addresswindow.h"
#include "masters/ui/fieldfeel.h"
#include "masters/ui/masterlist.h"
#include "partiestest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class AddressWindowTest : public PartiesTest {
protected:
    frmAddress& open()
    {
        window = std::make_unique<frmAddress>();
        window->m_blnAdd = window->m_blnModify = window->m_blnDelete = true;
        window->show();
        QApplication::setActiveWindow(window.get());
        return *window;
    }
    void addAddress(const QString& code, const QString& name, const QString& salutation = QString())
    {
        insertRow("Address", {{"Code", code}, {"Name", name}, {"Add1", "ROAD"}, {"Salutation", salutation}});
    }
    QString stored(const QString& column, const QString& code)
    {
        return value(QStringLiteral("SELECT %1 FROM Address WHERE Code = ?").arg(column), {code}).toString();
    }

    std::unique_ptr<frmAddress> window;
};

TEST_F(AddressWindowTest, BothBlankReasonsComeInOrderWithTheFocusOnTheName)
{
    open();
    window->form->cmdAdd->click();
    EXPECT_EQ(window->windowTitle(), "Address Book  -Add");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rName cannot be blank\rAddress cannot be blank\r"});
    EXPECT_EQ(QApplication::focusWidget(), window->txtName);
    EXPECT_EQ(window->form->mode(), FormMode::Add);
    EXPECT_EQ(count("Address"), 0);
}

TEST_F(AddressWindowTest, TypedTextIsStoredInCapitals)
{
    addCategory("AddressCategory", 1, "DOCTORS");
    open();
    window->form->cmdAdd->click();
    EXPECT_EQ(window->cboSalutation->salutation(), "Dr.");
    QTest::keyClicks(window->txtName, "o'neil");
    QTest::keyClicks(window->txtAdd1, "clinic road");
    QTest::keyClicks(window->txtEmail, "abc@x.in");
    window->cboCategory->setCurrentIndex(0);
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(stored("Name", "1"), "O'NEIL");
    EXPECT_EQ(stored("Email", "1"), "ABC@X.IN");
    EXPECT_EQ(stored("Salutation", "1"), "Dr.");
    EXPECT_EQ(stored("Category", "1"), "DOCTORS");
    EXPECT_EQ(window->fraName->currentName(), "O'NEIL");
}

TEST_F(AddressWindowTest, AnotherAddresssNameIsRefusedButItsOwnIsKept)
{
    addAddress("1", "DR RAO");
    addAddress("2", "DR SEN", "Mrs.");
    open();
    window->fraName->selectName("DR SEN");
    EXPECT_EQ(window->cboSalutation->salutation(), "Mrs.");
    window->form->cmdModify->click();
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    window->form->cmdModify->click();
    window->txtName->setText("dr rao");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rThis Name already exists\r"});
    EXPECT_EQ(stored("Name", "2"), "DR SEN");
}

TEST_F(AddressWindowTest, DeleteRemovesTheShownAddressOnYes)
{
    addAddress("1", "DR RAO");
    addAddress("2", "DR SEN");
    open();
    messages.answer(MsgAnswer::No);
    window->form->cmdDelete->click();
    EXPECT_EQ(count("Address"), 2);
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    EXPECT_EQ(count("Address"), 1);
    EXPECT_EQ(window->txtName->text(), "DR SEN");
}

}  // namespace
