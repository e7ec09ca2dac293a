// frmSale driven offscreen over its bill: Add's defaults, View refusing entry, the
// change for cash, the arrows before and after the first Add, a window without rights,
// and the save with its receipt step.
#include "accounts/ui/salereceiptwindow.h"
#include "core/ui/flexgrid.h"
#include "plainsaletest.h"
#include "sales/ui/salewindow.h"
#include "support/modal.h"
#include "support/tabstops.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace sales;

namespace {

class PlainSaleWindowTest : public PlainSaleTest {
protected:
    void TearDown() override
    {
        // The window is destroyed before the base fixture is torn down, so it does not outlive
        // what it was opened on.
        w.reset();
        PlainSaleTest::TearDown();
    }
    frmSale& open(const QString& company = QStringLiteral("5"), bool rights = true)
    {
        w = std::make_unique<frmSale>(settings(company));
        // The rights are set between construction and Form_Load, so they are in place when the
        // form loads.
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = rights;
        w->Form_Load();
        return *w;
    }
    void storedBill(qint64 code, qint64 number)
    {
        // A header row alone, without lines, which is enough for tests that look at the header
        // boxes or move from bill to bill.
        insertRow("SalesMain", {{"Code", code}, {"Name", number}, {"ExhibitionCode", kPeriod}, {"IsInUse", 1},
                                {"IsCash", 1}, {"PartyName", QStringLiteral("Bill %1").arg(number)},
                                {"Date", "2024-03-01"}});
    }
    QString box(SaleField f) const { return w->txtFields(f)->text(); }
    // A new bill for RAVI with one line of item 7, ticked as the box given says.
    frmSale& newBill(QCheckBox* frmSale::*tick)
    {
        addBatch(1, 1, 7, 10, 20);
        frmSale& win = open();
        win.cmdAdd_Click();
        (win.*tick)->setChecked(true);
        // The name is set after the tick, so the bill is for RAVI whatever the tick does to this
        // box.
        win.txtFields(SaleField::PartyName)->setText("RAVI");
        enter(win.bill(), {line(7, 1)});
        return win;
    }
    // Counts replaced versions as well as current ones, so 0 means that no row was left at all.
    int count(const char* table) { return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

    std::unique_ptr<frmSale> w;
};

struct AddCase {
    const char* name;
    const char* company;
    bool cash;
    const char* partyName;
};
void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }

class WindowAdd : public PlainSaleWindowTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(WindowAdd, ShowsTheFirmsCashDefaultAndFiftyRows)
{
    const AddCase& c = GetParam();
    // With a stored bill on show first, the checks after Add prove that its name and number were
    // cleared and not just empty from the start.
    storedBill(1, 1);
    open(c.company);
    EXPECT_EQ(box(SaleField::PartyName), "Bill 1");
    w->cmdAdd_Click();
    EXPECT_EQ(w->chkIsCash->isChecked(), c.cash);
    EXPECT_FALSE(w->chkIsCashToParty->isChecked());
    EXPECT_EQ(box(SaleField::PartyName), c.partyName);
    EXPECT_EQ(box(SaleField::BillNo), "");
    EXPECT_EQ(box(SaleField::NetAmount), "0.00");
    // One heading row and fifty rows for lines.
    EXPECT_EQ(w->msgItem->rows(), 51);
    EXPECT_EQ(w->msgItem->cols(), 25);
    EXPECT_EQ(w->windowTitle(), "Sales  -Add");
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowAdd,
                         ::testing::Values(AddCase{"Company11IsCash", "11", true, "Cash"},
                                           AddCase{"Company5IsCredit", "5", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlainSaleWindowTest, ViewTakesNoEntryAndShowsTheChange)
{
    storedBill(1, 1);
    frmSale& win = open();
    win.bill().lines().appendBlankRows(1);
    // The text is put in from code and the handler called directly, which goes past the cell
    // editor. The empty item key then shows that the handler itself refuses to look up a code in
    // View.
    win.msgItem->setTextMatrix(1, int(SaleCol::ItemCode), "IC7");
    win.msgItem_AfterEdit(1, int(SaleCol::ItemCode));
    EXPECT_EQ(win.bill().cellText(1, SaleCol::ItemKey), "");
    bool cancel = false;
    // The answer comes back through the reference argument, so the window's handler must run
    // within the emit.
    emit win.msgItem->beforeEdit(1, int(SaleCol::ItemCode), cancel);
    EXPECT_TRUE(cancel);

    // The net amount is set on the bill directly, and typing the cash is what works out the
    // change: 500 - 432.50 = 67.50.
    win.bill().totals.netAmount = 432.50;
    win.txtCashReceived->setText("500");
    EXPECT_EQ(win.txtAmountToReturn->text(), "67.50");
}

TEST_F(PlainSaleWindowTest, ArrowsWalkOnlyUntilTheFirstAdd)
{
    storedBill(1, 1);
    storedBill(2, 2);
    frmSale& win = open();
    // The window opens on the bill with the highest number, so Up leads to the earlier one and
    // Down back.
    EXPECT_EQ(box(SaleField::BillNo), "2");
    QTest::keyClick(win.fraDetail, Qt::Key_Up);
    EXPECT_EQ(box(SaleField::BillNo), "1");
    QTest::keyClick(win.fraDetail, Qt::Key_Down);
    EXPECT_EQ(box(SaleField::BillNo), "2");
    win.cmdAdd_Click();
    // Cancelling returns to bill 2 but does not bring the arrow keys back: Up now stays on 2,
    // while the First button still moves.
    win.cmdCancel_Click();
    EXPECT_EQ(box(SaleField::BillNo), "2");
    QTest::keyClick(win.fraDetail, Qt::Key_Up);
    EXPECT_EQ(box(SaleField::BillNo), "2");
    win.cmdFirst_Click();
    EXPECT_EQ(box(SaleField::BillNo), "1");
}

TEST_F(PlainSaleWindowTest, TabWalksFromTheGridDownTheTypedAmountsThenTheHeader)
{
    frmSale& win = open();
    // Qt moves the focus by Tab only to visible, enabled widgets, so the window must be shown and
    // in Add before the stops are collected.
    win.show();
    win.cmdAdd_Click();
    // 21 is the length of the expected list; a new stop in the window changes both.
    EXPECT_EQ(tabStops(win.msgItem, 21),
              QStringList({"txtFields4", "txtFields5", "txtFields13", "txtCashReceived", "msgPurchaseDetail",
                           "txtFields3", "txtFields6", "txtFields7", "txtFields8", "txtFields9", "txtFields10",
                           "txtFields11", "dtpDate12", "chkIsCashToParty", "chkIsCash", "chkIsBankTransaction",
                           "cmdAddItem", "cmdRemoveItem", "Command1", "cmdSave", "cmdCancel"}));
}

TEST_F(PlainSaleWindowTest, AWindowOpenedToShowABillOffersNoRecordCommands)
{
    storedBill(1, 1);
    storedBill(2, 2);
    frmSale& win = open("5", false);
    win.getDetail("1");
    EXPECT_EQ(box(SaleField::BillNo), "1");
    // isHidden is true only for a widget hidden explicitly. The window is never shown here, so
    // isVisible would be false for these buttons in any case and prove nothing.
    for (QPushButton* b : {win.cmdAdd, win.cmdModify, win.cmdDelete}) EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
}

TEST_F(PlainSaleWindowTest, AModifiedCashBillFreesTheCashBoxWhenSaved)
{
    frmSale& win = newBill(&frmSale::chkIsCash);
    win.cmdSave_Click();
    ASSERT_EQ(count("SalesMain"), 1);
    EXPECT_FALSE(win.bill().editing());
    EXPECT_EQ(box(SaleField::BillNo), "1");

    win.cmdModify_Click();
    // While a stored cash bill is modified the cash box is locked. The save has to release it, or
    // the next Add would be stuck with cash.
    EXPECT_FALSE(win.chkIsCash->isEnabled());
    win.cmdSave_Click();
    EXPECT_FALSE(win.bill().editing());
    // The modification replaces the first version, so just one row is in use.
    EXPECT_EQ(value("SELECT COUNT(*) FROM SalesMain WHERE IsInUse <> 0").toInt(), 1);
    // The next bill can be a credit bill again.
    win.cmdAdd_Click();
    EXPECT_TRUE(win.chkIsCash->isEnabled());
}

TEST_F(PlainSaleWindowTest, ClosingTheReceiptOfABankTransferBillWritesNothing)
{
    frmSale& win = newBill(&frmSale::chkIsBankTransaction);
    // The hook is set before the save, because cmdSave_Click does not return while the receipt
    // window is open.
    onNextModal<frmReciptsPaymentsFromSale>([](frmReciptsPaymentsFromSale* r) { r->reject(); });
    win.cmdSave_Click();
    EXPECT_EQ(count("SalesMain"), 0);
    EXPECT_EQ(count("Receipts"), 0);
    // The bill stays open for entry as a new one, so the clerk can save it again without typing it
    // anew.
    EXPECT_TRUE(win.bill().editing());
    EXPECT_FALSE(win.bill().editingStored());
}

// The number a new bank-transfer bill's receipt would show cannot be read: the error box,
// no receipt window with a number 0, nothing stored.
TEST_F(PlainSaleWindowTest, AFailedReceiptNumberReadRefusesTheSave)
{
    frmSale& win = newBill(&frmSale::chkIsBankTransaction);
    // With the table renamed, reading the next bill number fails, which happens before the receipt
    // could be shown.
    sql("ALTER TABLE SalesMain RENAME TO SalesMainAway");
    bool receiptOpened = false;
    // The zero timer runs as soon as an event loop does, such as that of a modal window. If the
    // receipt did open, it would be noted and closed, and the test would fail instead of hanging.
    QTimer::singleShot(0, &win, [&receiptOpened] {
        if (auto* r = qobject_cast<frmReciptsPaymentsFromSale*>(QApplication::activeModalWidget())) {
            receiptOpened = true;
            r->reject();
        }
    });
    // The snapshot uses the new name, since SalesMain no longer exists under its own.
    const QStringList before = tableRows({"SalesMainAway", "SalesSub", "Receipts", "MItemStock", "PurchaseSub"});
    // Cleared so that the count of 1 below covers this save alone.
    messages.clear();
    win.cmdSave_Click();
    EXPECT_FALSE(receiptOpened);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().startsWith("Error No.: ")) << qPrintable(messages.last());
    EXPECT_EQ(tableRows({"SalesMainAway", "SalesSub", "Receipts", "MItemStock", "PurchaseSub"}), before);
    EXPECT_TRUE(win.bill().editing());
    EXPECT_FALSE(win.bill().editingStored());
}

}  // namespace
