/*
 * Tests the window that takes a receipt for a sale bill, both as a modal dialog fed from a bill
 * and as a window of its own in View mode. askBankTransferReceipt hands back a voucher, or nothing
 * if the user leaves, and the caller then stores it with saveVoucher; takeReceiptForBill stores
 * the receipt itself. A modal window blocks its caller, so the checks on it run inside a handler
 * queued with onNextModal beforehand. The viewing tests share a set of five vouchers whose codes
 * and numbers deliberately run in different orders.
 */
#include "accounts/ui/receiptprintwindow.h"
#include "accounts/ui/salereceiptwindow.h"
#include "accounts/ui/voucherfields.h"
#include "accounts/voucherstore.h"
#include "accountstest.h"
#include "core/ui/smalldialogs.h"
#include "support/modal.h"

#include <QApplication>

#include <QCheckBox>
#include "core/ui/datebox.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace accounts;

namespace {

class SaleReceipt : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        addParty(2, "Canara Bank", 2);
        // The values go in by position: "88" comes back as the voucher's saleName, the three
        // places as its address lines and "1180.00" as its amount.
        bill = {"7", "Ravi Stores", "Market Road", "Kochi", "Kerala", "88", "1180.00"};
    }

    // Sets the account's code and its name together, as a pick from the list would leave them,
    // without opening the list. Code 2 is the bank that SetUp adds; a save without an account is
    // refused.
    static void chooseBank(frmReciptsPaymentsFromSale* w)
    {
        w->fraDetail->txtFields[AccountCodeField]->setText("2");
        w->fraDetail->txtAccount->setText("Canara Bank");
    }

    SaleHandOff bill;
};

TEST_F(SaleReceipt, ABankTransferBillWithoutReceiptOpensAddFilledAndLockedAndSavingWritesNothing)
{
    // This row of another period does not stop the window from opening in Add, but its number
    // still counts: the bill's receipt gets 31 + 1 = 32.
    addVoucher(40, 31, {{"ExhibitionCode", 1}});
    onNextModal<frmReciptsPaymentsFromSale>([this](frmReciptsPaymentsFromSale* w) {
        EXPECT_EQ(w->windowTitle(), "Receipts  -Add");
        const VoucherFields* f = w->fraDetail;
        EXPECT_EQ(f->txtPartyName->text(), "Ravi Stores");
        EXPECT_FALSE(f->txtPartyName->isEnabled());
        EXPECT_EQ(f->txtAddress->toPlainText(), "Market Road\nKochi\nKerala");
        EXPECT_EQ(f->txtFields[AmountField]->text(), "1180.00");
        EXPECT_FALSE(f->txtFields[AmountField]->isEnabled());
        EXPECT_EQ(f->txtFields[RemarkField]->text(), "Bank Transfer");
        EXPECT_EQ(f->dtpDate[DateField]->date(), kToday);
        EXPECT_EQ(f->dtpDate[ChequeDateField]->date(), kToday);
        // The first save has no account, so it is refused and the window stays open. The second,
        // after a bank is chosen, closes it and lets the call below return.
        w->form->cmdSave->click();
        EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rAccount Name cannot be blank\r"});
        EXPECT_TRUE(w->isVisible());
        chooseBank(w);
        w->form->cmdSave->click();
    });
    const std::optional<Voucher> taken = askBankTransferReceipt(bill, nullptr);
    // An assertion that stops the test, since the lines after it read the voucher inside the
    // optional.
    ASSERT_TRUE(taken);
    EXPECT_EQ(rows("Receipts"), 1);  // the bill's save writes it, not the window
    // An empty code marks a voucher that has no row yet, so saveVoucher adds one instead of
    // replacing one.
    EXPECT_TRUE(taken->code.isEmpty());
    EXPECT_EQ(taken->saleName, "88");
    EXPECT_EQ(taken->salePartyName, "Ravi Stores");
    EXPECT_EQ(taken->saleAddress3, "Kerala");
    EXPECT_EQ(taken->accountCode, "2");
    EXPECT_EQ(taken->amount, 1180);

    // Written by the bill's save, it takes the number above the whole table's largest.
    const SaveResult saved = saveVoucher(db, *taken, saleReceiptContext(kPeriod, "5"));
    ASSERT_TRUE(saved.ok);
    const QString number = saved.number;
    EXPECT_EQ(number, "32");
}

// One way of leaving the window unsaved. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct LeaveCase {
    const char* name;
    std::function<void(frmReciptsPaymentsFromSale*)> leave;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its output
// instead of the raw bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingTheSaleReceipt : public SaleReceipt, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheSaleReceipt, ReportsNotSaved)
{
    onNextModal<frmReciptsPaymentsFromSale>([](frmReciptsPaymentsFromSale* w) {
        // With the account filled in, a save would have been accepted, so the empty result can
        // only come from the way the window was left.
        chooseBank(w);
        GetParam().leave(w);
    });
    EXPECT_FALSE(askBankTransferReceipt(bill, nullptr));
    EXPECT_EQ(rows("Receipts"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingTheSaleReceipt,
                         ::testing::Values(LeaveCase{"Cancel", [](auto* w) { w->form->cmdCancel->click(); }},
                                           LeaveCase{"Escape", [](auto* w) { QTest::keyClick(w, Qt::Key_Escape); }},
                                           LeaveCase{"CloseBox", [](auto* w) { w->close(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaleReceipt, ABillWithItsOneReceiptOpensItInEditAndTheBillsSaveReplacesIt)
{
    // SaleName "88" ties this receipt to the bill. Date, cheque number and account are shown as
    // stored here, whereas the amount comes from the bill.
    addVoucher(5, 12, {{"SaleName", "88"}, {"AccountCode", 2}, {"ChequeNo", "441"}, {"Date", "2024-03-20"}});
    onNextModal<frmReciptsPaymentsFromSale>([](frmReciptsPaymentsFromSale* w) {
        EXPECT_EQ(w->windowTitle(), "Receipts  -Edit");
        EXPECT_EQ(w->fraDetail->dtpDate[DateField]->date(), QDate(2024, 3, 20));
        EXPECT_EQ(w->fraDetail->txtFields[ChequeNoField]->text(), "441");
        EXPECT_EQ(w->fraDetail->txtAccount->text(), "Canara Bank");
        EXPECT_EQ(w->fraDetail->txtFields[AmountField]->text(), "1180.00");
        w->form->cmdSave->click();
    });
    const std::optional<Voucher> taken = askBankTransferReceipt(bill, nullptr);
    ASSERT_TRUE(taken);
    // The voucher came back with the code of the row it was loaded from, so this save replaces it:
    // code 5 goes out of use and the new row keeps number 12.
    ASSERT_TRUE(saveVoucher(db, *taken, saleReceiptContext(kPeriod, "5")).ok);
    EXPECT_EQ(value("SELECT IsInUse FROM Receipts WHERE Code = 5").toInt(), 0);
    EXPECT_EQ(value("SELECT Name || ':' || Amount FROM Receipts WHERE IsInUse <> 0").toString(), "12:1180.0");
}

// With two receipts for bill 88 there is no single one to edit, so the error is reported and the
// window falls back to Add. Cancelling it gives the caller nothing.
TEST_F(SaleReceipt, TwoReceiptsOfTheBillAreReportedAndANewOneIsOpened)
{
    addVoucher(5, 12, {{"SaleName", "88"}});
    addVoucher(6, 13, {{"SaleName", "88"}});
    onNextModal<frmReciptsPaymentsFromSale>([](frmReciptsPaymentsFromSale* w) {
        EXPECT_EQ(w->windowTitle(), "Receipts  -Add");
        w->form->cmdCancel->click();
    });
    EXPECT_FALSE(askBankTransferReceipt(bill, nullptr));
    EXPECT_EQ(messages.texts(), QStringList{"Error : Only one record should be found"});
}

TEST_F(SaleReceipt, TheReceiptCommandWritesAFurtherReceiptWithTheAmountOpen)
{
    addVoucher(5, 12, {{"SaleName", "88"}});
    // Neither in the working period nor in use, yet number 20 and code 6 both count: the new
    // receipt becomes number 21 with code 7.
    addVoucher(6, 20, {{"ExhibitionCode", 1}, {"IsInUse", 0}});
    onNextModal<frmReciptsPaymentsFromSale>([](frmReciptsPaymentsFromSale* w) {
        // Unlike the bank transfer path, the amount may be changed here and the remark starts
        // empty; the party stays locked.
        EXPECT_TRUE(w->fraDetail->txtFields[AmountField]->isEnabled());
        EXPECT_FALSE(w->fraDetail->txtPartyName->isEnabled());
        EXPECT_EQ(w->fraDetail->txtFields[RemarkField]->text(), "");
        w->fraDetail->txtFields[AmountField]->setText("500");
        chooseBank(w);
        w->form->cmdSave->click();
    });
    // The bill already has a receipt, but this call adds a second one instead of opening the first
    // for editing.
    takeReceiptForBill(bill, nullptr);
    EXPECT_EQ(okValue(receiptsOfSale(db, "88")), (QStringList{"5", "7"}));
    EXPECT_EQ(value("SELECT Name || ':' || Amount || ':' || SalePartyName FROM Receipts WHERE Code = 7").toString(),
              "21:500.0:Ravi Stores");
}

// The window in View mode, as the bill's Edit hand-off loads it before filling it: the
// receipts of the working period, one taken from a sale bill, one of another period and
// a replaced version.
class SaleReceiptViewing : public SaleReceipt {
protected:
    void SetUp() override
    {
        SaleReceipt::SetUp();
        addParty(7, "Ravi Stores", 3);
        addVoucher(1, 10, {{"Partycode", "7"}, {"AccountCode", 2}});
        addVoucher(2, 12, {{"SaleName", "88"}, {"SalePartyName", "Ravi Stores"}, {"AccountCode", 2}});
        // Code 3 has a lower number than code 2, so walking by code and walking by number give
        // different results.
        addVoucher(3, 11, {{"Partycode", "7"}, {"AccountCode", 2}, {"Amount", 640}});
        addVoucher(4, 13, {{"ExhibitionCode", 1}});
        addVoucher(5, 14, {{"IsInUse", 0}});
        window = std::make_unique<frmReciptsPaymentsFromSale>();
        // Set before show(), so that the tests can use the Modify button.
        window->m_blnModify = true;
        window->show();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ReceiptPrintWindow*>(w)) delete w;
        // The window is destroyed before the base class tears down what it reads from.
        window.reset();
        SaleReceipt::TearDown();
    }

    QString shownNumber() const { return window->fraDetail->txtFields[NameField]->text(); }
    void goTo(const QString& typed)
    {
        // Queued before the click, which returns only after the dialog has closed, so callers can
        // check the result on their next line.
        onNextModal<frmGoto>([typed](frmGoto* go) {
            QTest::keyClicks(go->txtGoto, typed);
            go->cmdOk->click();
        });
        window->cmdGoTo->click();
    }

    std::unique_ptr<frmReciptsPaymentsFromSale> window;
};

// Next and Previous take the receipts whose Code is above or below the one shown, in
// the order of their numbers: codes 1, 2, 3 hold the numbers 10, 12, 11.
TEST_F(SaleReceiptViewing, WalkingAndGoToShowTheReceiptsOfThePeriod)
{
    EXPECT_EQ(window->windowTitle(), "Receipts  -View");
    EXPECT_EQ(shownNumber(), "12") << "the period's last receipt by number";
    EXPECT_TRUE(window->cmdGoTo->isVisible());
    EXPECT_TRUE(window->cmdPrint->isVisible());
    // First shows code 1 (number 10). Next looks at codes 2 and 3 and takes the lower number, 11,
    // which is code 3. No code lies above 3, so Next again stays. Previous looks at codes 1 and 2
    // and takes the higher number, 12.
    const struct {
        QAbstractButton* button;
        const char* number;
    } steps[] = {{window->cmdFirst, "10"}, {window->cmdNext, "11"}, {window->cmdNext, "11"},
                 {window->cmdPrevious, "12"}, {window->cmdLast, "12"}, {window->cmdFirst, "10"}};
    for (const auto& step : steps) {
        step.button->click();
        EXPECT_EQ(shownNumber(), step.number) << step.button->objectName().toStdString();
    }
    // The Down key does what Next does: from number 10 to 11.
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(shownNumber(), "11");

    goTo("12");
    EXPECT_EQ(window->fraDetail->code(), "2");
    EXPECT_EQ(window->fraDetail->txtPartyName->text(), "Ravi Stores");
    goTo("13");  // of another period
    EXPECT_EQ(window->fraDetail->code(), "");
    goTo("14");  // replaced
    EXPECT_EQ(window->fraDetail->code(), "");
    // A search that found nothing leaves the window usable, and the next one fills it again.
    goTo("10");
    EXPECT_EQ(window->fraDetail->code(), "1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
}

TEST_F(SaleReceiptViewing, ModifyThenSaveKeepsOneVersionInUseAndStaysInView)
{
    // Moves off number 12, which came from a bill, to number 10, an ordinary receipt that may be
    // modified here.
    window->cmdFirst->click();
    window->form->cmdModify->click();
    EXPECT_EQ(window->windowTitle(), "Receipts  -Edit");
    EXPECT_FALSE(window->cmdGoTo->isVisible());
    window->fraDetail->txtFields[AmountField]->setText("75.50");
    window->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(rows("Receipts", "Name = 10 AND IsInUse <> 0"), 1);
    // Five vouchers exist, so the new version gets code 6, while number 10 stays as it was.
    EXPECT_EQ(value("SELECT Code || ':' || Amount FROM Receipts WHERE Name = 10 AND IsInUse <> 0").toString(), "6:75.5");
    EXPECT_EQ(window->fraDetail->code(), "6");
    EXPECT_EQ(shownNumber(), "10");
    EXPECT_EQ(window->windowTitle(), "Receipts  -View");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->receiptSaved()) << "not the bill's receipt";

    // The receipt of a sale bill changes only through its bill.
    goTo("12");
    window->form->cmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot modify this Record"});
    EXPECT_EQ(window->windowTitle(), "Receipts  -View");
}

TEST_F(SaleReceiptViewing, PrintPrintsTheReceiptShown)
{
    // The window opens on number 12, so choosing 11 shows that the print follows the receipt on
    // display and not the one first loaded.
    goTo("11");
    window->cmdPrint->click();
    QList<ReceiptPrintWindow*> prints;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ReceiptPrintWindow*>(w)) prints << p;
    // Stops the test unless there is exactly one print window, because the lines below index the
    // first.
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints[0]->Report.text("ReceiptNoText"), "11");
    EXPECT_EQ(prints[0]->Report.text("AmountText"), "640.00");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
}

}  // namespace
