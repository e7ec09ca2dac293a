// The output side of frmSaleGST driven offscreen: Print by the firm's printing type and
// its reprint guard, Print GST Bill, the change for cash and the receipt of a shown bill.
#include "accounts/ui/salereceiptwindow.h"
#include "accounts/ui/voucherfields.h"
#include "core/clock.h"
#include "core/globals.h"
#include "printing/textport.h"
#include "printing/ui/billviewers.h"
#include "printing/ui/textprint.h"
#include "sales/ui/salegstwindow.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace sales;

namespace {

// Sends every kind of output where a test can count it: text bills go to a file, receipts to a PDF
// through a hook, and viewers stay open as top-level windows. The form reads its settings from
// globals, so SetUp gives them known values and TearDown clears the ones that vary by firm.
class SalePrintTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = "1";
        g_strUserCode = "4";
        g_strCompanyCode = "5";
        g_strSaleBillPrintingType.clear();
        g_blnUseGST = true;
        g_blnUseMembersInSale = false;
        g_blnUseAsPetrolPump = false;
        // The port is a plain file in the test's own folder, so the file's existence is the sign
        // that a text bill was printed.
        printing::setTextPrinterPort("file:" + path("port.txt"));
        // The hook captures this fixture. It counts a receipt when the printer is being set up and
        // redirects the output to a PDF, so no real printer is needed. TearDown has to remove it
        // before the fixture goes, or it would point at a dead object.
        printing::ui::setReceiptPrinterSetup([this](QPrinter& p) {
            ++receipts;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path("receipt.pdf"));
        });
        sql("INSERT INTO MItemMaster (Code, ItemCode, Name, MRP) VALUES (1, 'A1', 'Tea Powder', 120)");
    }
    void TearDown() override
    {
        // The window goes first. The viewers are then looked up among the widgets still alive, so
        // one that went with the window is not deleted twice. Without this the viewers would stay
        // open and be counted by the next test.
        w.reset();
        qDeleteAll(viewers());
        printing::ui::setReceiptPrinterSetup({});
        g_strSaleBillPrintingType.clear();
        g_strCompanyCode.clear();
        g_strExhibitionCode.clear();
        DbTest::TearDown();
    }

    QString path(const QString& name) const { return QDir(folder()).filePath(name); }

    // A stored bill of the period, with one line, net 100.00.
    void addBill(qint64 code, qint64 number, bool cash)
    {
        sql("INSERT INTO SalesMain (Code, Name, Date, ExhibitionCode, IsInUse, IsCash, PartyCode, PartyName, "
            "Address1, Address2, Address3, TotalAmount, NetAmount) VALUES (?, ?, '2024-03-05', 1, 1, ?, '3', "
            "'Ravi Kumar', '12 Temple St', 'Kochi', 'Kerala', 100, 100)",
            {code, number, cash ? 1 : 0});
        // The line refers to item 1, which SetUp stores. Code joins the line to its bill, while
        // Name carries the bill number shown to the user, so code 1 can be bill 17.
        sql("INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, Qty, TotalQty, Rate, Amount, NetTotal, "
            "NetAmountAfterVAT, IsInUse, ExhibitionCode) VALUES (?, ?, 1, 1, 1, 1, 100, 100, 100, 100, 1, 1)",
            {code, number});
    }
    // The rights are set before show(), so the buttons are right when they are first looked at.
    // Bills must be stored before this call: with bills 17 and 18 stored, the window comes up on
    // 18.
    frmSaleGST& open(bool addRight = true)
    {
        w = std::make_unique<frmSaleGST>();
        w->m_blnView = true;
        w->m_blnAdd = addRight;
        w->show();
        return *w;
    }

    // The viewer windows open now.
    static QList<printing::ui::BillViewer*> viewers()
    {
        // Viewers have no owner the test can ask, so they are found by type among the
        // application's top-level widgets. The list is a snapshot; call again after another click.
        QList<printing::ui::BillViewer*> out;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<printing::ui::BillViewer*>(top)) out << v;
        return out;
    }
    // Forty-column bills that reached the port since the last call.
    int portPrints()
    {
        // Tells whether something was printed, not how often: two bills between two calls still
        // give 1. That is why callers read it after each click. Removing the file makes the next
        // call start from nothing.
        const bool printed = QFile::exists(path("port.txt"));
        QFile::remove(path("port.txt"));
        return printed ? 1 : 0;
    }

    std::unique_ptr<frmSaleGST> w;
    int receipts = 0;
};

// ---- Print ---------------------------------------------------------------------------

struct PrintCase {
    const char* name;
    const char* printingType;
    const char* company;
    QList<int> secondsBeforeClicks;  // the clock moves on by these before each click
    int receipts;                    // text receipts printed
    int textBills;                   // forty-column bills printed
    const char* viewer;              // the viewer window each print opens, or ""
    int viewersOpened;
    // When false, no bill is stored, so the window opens empty and Print has nothing to work on.
    bool billShown = true;
};

class SalePrintDispatch : public SalePrintTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(SalePrintDispatch, PrintsTheFirmsFormAndHonoursTheGuard)
{
    const PrintCase& c = GetParam();
    g_strSaleBillPrintingType = c.printingType;
    g_strCompanyCode = c.company;
    if (c.billShown) addBill(1, 17, true);
    open();
    // Checks the starting point first. If the bill had not loaded, the cases that expect no output
    // would pass for the wrong reason.
    ASSERT_EQ(w->txtFields(SaleField::Code)->text(), c.billShown ? "1" : "");
    int textBills = 0;
    for (int seconds : c.secondsBeforeClicks) {
        // The case gives seconds and the clock takes milliseconds. The steps add up: {0, 14, 1}
        // clicks at 0, 14 and 15 seconds.
        Clock::advance(qint64(seconds) * 1000);
        w->cmdPrint->click();
        textBills += portPrints();
    }
    EXPECT_EQ(receipts, c.receipts);
    EXPECT_EQ(textBills, c.textBills);
    const QList<printing::ui::BillViewer*> opened = viewers();
    EXPECT_EQ(opened.size(), c.viewersOpened);
    for (printing::ui::BillViewer* v : opened) EXPECT_EQ(v->objectName(), c.viewer);
    // The streamed text is evaluated only when the check fails, so last() is not called on an
    // empty list.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

// Firm 1 has the 15-second guard. With {0, 1, 13, 2} the clicks fall at 0, 1, 14 and 16 seconds:
// the first prints, the next two are refused, the last prints, which makes 2. A refused click does
// not restart the wait, or the one at 16 would fail too. With {0, 14, 1} the click at exactly 15
// seconds prints. The type is compared with its letter case: "Single" and "single" open different
// layouts.
INSTANTIATE_TEST_SUITE_P(
    Firms, SalePrintDispatch,
    ::testing::Values(
        PrintCase{"ReceiptPrinterOfAnyFirmPrintsOnEveryClick", "USB_ReceiptPrinter", "3", {0, 0, 1}, 3, 0, "", 0},
        PrintCase{"ReceiptPrinterOfTheGuardedFirmWaitsFifteenSeconds", "USB_ReceiptPrinter", "1", {0, 1, 13, 2}, 2, 0,
                  "", 0},
        PrintCase{"GuardedFirmPrintsTextForSingle", "Single", "1", {0, 14, 1}, 0, 2, "", 0},
        PrintCase{"GuardedFirmPrintsTextForVelmo", "velmo", "1", {0, 5}, 0, 1, "", 0},
        PrintCase{"GuardedFirmPrintsTextWithoutAType", "", "1", {0}, 0, 1, "", 0},
        PrintCase{"SingleOpensTheGstBottomLayout", "Single", "2", {0}, 0, 0, "frmRptSaleBillSingleGSTBottom", 1},
        PrintCase{"SingleGstBottomOpensItsLayout", "SingleGSTBottom", "2", {0}, 0, 0, "frmRptSaleBillSingleGSTBottom",
                  1},
        PrintCase{"VelmoOpensTheShortLayout", "velmo", "2", {0}, 0, 0, "frmRptSaleBillVelmo", 1},
        PrintCase{"OtherLetterCaseOpensTheTwoCopyLayout", "single", "2", {0}, 0, 0, "frmRptSaleBill", 1},
        PrintCase{"NoTypeOpensTheTwoCopyLayout", "", "2", {0}, 0, 0, "frmRptSaleBill", 1},
        PrintCase{"EveryClickOpensOneMoreViewer", "", "2", {0, 0}, 0, 0, "frmRptSaleBill", 2},
        PrintCase{"NoBillShownPrintsNothing", "", "2", {0}, 0, 0, "", 0, false},
        PrintCase{"NoBillShownPrintsNoText", "Single", "1", {0}, 0, 0, "", 0, false}),
    [](const auto& i) { return std::string(i.param.name); });

// The guard is a member of the window, so a print in one window takes that window's guard and
// leaves the other to take its own.
TEST_F(SalePrintTest, EachWindowHasItsOwnGuard)
{
    g_strCompanyCode = "1";
    addBill(1, 17, true);
    open();
    frmSaleGST other;
    other.show();
    w->cmdPrint->click();
    other.cmdPrint->click();
    w->cmdPrint->click();
    EXPECT_FALSE(w->m_printGuard.ready());
    EXPECT_FALSE(other.m_printGuard.ready());
    // The full 15000 ms is enough; the guard does not need a moment more.
    Clock::advance(15000);
    EXPECT_TRUE(w->m_printGuard.ready());
}

TEST_F(SalePrintTest, GstBillOpensTheGstBottomLayoutAtAnyTimeUnguarded)
{
    g_strCompanyCode = "1";
    addBill(1, 17, true);
    open();
    ASSERT_TRUE(w->cmdPrintGSTBill->isVisible());
    w->cmdPrint->click();  // takes the guard
    // Proves that the first print went through and so the guard is really taken before the GST
    // button is tried.
    ASSERT_EQ(portPrints(), 1);
    // Two clicks with no wait, while Print itself would be refused. Both must open a viewer,
    // because this button does not consult the guard.
    w->cmdPrintGSTBill->click();
    w->cmdPrintGSTBill->click();
    const QList<printing::ui::BillViewer*> opened = viewers();
    ASSERT_EQ(opened.size(), 2);
    for (printing::ui::BillViewer* v : opened) {
        EXPECT_EQ(v->objectName(), "frmRptSaleBillSingleGSTBottom");
        EXPECT_EQ(v->report().text("txtBillNo"), "17");
    }
    EXPECT_EQ(messages.count(), 0);
}

// ---- the change -----------------------------------------------------------------------

struct CashChangeCase {
    const char* name;
    const char* cash;
    const char* change;
};

class SaleChange : public SalePrintTest, public ::testing::WithParamInterface<CashChangeCase> {};

TEST_P(SaleChange, ChangeIsCashLessTheNetAmount)
{
    open();
    w->txtFields(SaleField::NetAmount)->setText("100.00");
    // A line edit signals a change only when its text differs. Without this first value the
    // "Emptied" case would set an empty box to empty, and the change would not be worked out.
    w->txtCashReceived->setText("999");
    w->txtCashReceived->setText(GetParam().cash);
    EXPECT_EQ(w->txtAmountToReturn->text(), GetParam().change);
}

// Change may be negative: 80 received for 100.00 gives -20.00. An empty or unreadable amount
// counts as 0, which gives -100.00.
INSTANTIATE_TEST_SUITE_P(Cash, SaleChange,
                         ::testing::Values(CashChangeCase{"MoreThanTheBill", "150", "50.00"},
                                           CashChangeCase{"LessThanTheBill", "80", "-20.00"},
                                           CashChangeCase{"Emptied", "", "-100.00"},
                                           CashChangeCase{"NotANumber", "abc", "-100.00"}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- the receipt ----------------------------------------------------------------------

TEST_F(SalePrintTest, ReceiptOfACashBillOpensInAddFilledFromTheBill)
{
    g_strCompanyCode = "11";
    // Bill 17 is on credit and bill 18 is for cash, so one window can show the receipt button both
    // present and absent.
    addBill(1, 17, false);
    addBill(2, 18, true);
    open();
    ASSERT_EQ(w->txtFields(SaleField::BillNo)->text(), "18");
    ASSERT_TRUE(w->cmdReceipt->isVisible());
    bool opened = false;
    const QString netAmount = w->txtFields(SaleField::NetAmount)->text();
    ASSERT_EQ(netAmount, "100.00");  // the loaded bill's totals are recalculated into money texts
    // The handler must be registered before the click, because the click does not return while the
    // modal window is open. Its last step cancels the window; without that the test would hang.
    onNextModal<frmReciptsPaymentsFromSale>([&](frmReciptsPaymentsFromSale* r) {
        opened = true;
        using namespace accounts;
        const VoucherFields* f = r->fraDetail;
        EXPECT_EQ(r->windowTitle(), "Receipts  -Add");
        EXPECT_EQ(f->txtFields[PartyCodeField]->text(), "3");
        EXPECT_EQ(f->txtPartyName->text(), "Ravi Kumar");
        EXPECT_FALSE(f->txtPartyName->isEnabled());
        EXPECT_EQ(f->txtAddress->toPlainText().split('\n'), QStringList({"12 Temple St", "Kochi", "Kerala"}));
        EXPECT_EQ(f->txtFields[SalePartyNameField]->text(), "Ravi Kumar");
        EXPECT_EQ(f->txtFields[SaleAddress3Field]->text(), "Kerala");
        EXPECT_EQ(f->txtFields[SaleNameField]->text(), "18");
        EXPECT_EQ(f->txtFields[AmountField]->text(), netAmount);
        EXPECT_TRUE(f->txtFields[AmountField]->isEnabled());
        r->form->cmdCancel->click();
    });
    w->cmdReceipt->click();
    // The checks inside the handler run only if the window appeared, so this catches a click that
    // opened nothing.
    EXPECT_TRUE(opened);
    EXPECT_EQ(w->txtFields(SaleField::BillNo)->text(), "18");

    // Going back to the credit bill must hide the button again, so its visibility follows the bill
    // shown and not just the firm and the right.
    w->cmdPrevious->click();
    ASSERT_EQ(w->txtFields(SaleField::BillNo)->text(), "17");
    EXPECT_FALSE(w->cmdReceipt->isVisible());
}

TEST_F(SalePrintTest, ReceiptIsAbsentWithoutTheAddRight)
{
    // The same firm and a cash bill, as where the button is visible, so the missing right is the
    // only reason left for its absence.
    g_strCompanyCode = "11";
    addBill(1, 17, true);
    open(false);
    EXPECT_FALSE(w->cmdReceipt->isVisible());
    w->cmdReceipt_Click();  // even when pressed through code: no window opens
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
