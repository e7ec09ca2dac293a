// frmSale's Print by the printing type and the firm, its reprint guard, and Receipt.
#include "accounts/ui/salereceiptwindow.h"
#include "core/clock.h"
#include "core/globals.h"
#include "printing/textport.h"
#include "printing/ui/billviewers.h"
#include "printing/ui/textprint.h"
#include "sales/ui/salewindow.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace sales;

namespace {

class PlainPrintTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = "1";
        g_strUserCode = "4";
        g_strSaleBillPrintingType.clear();
        printing::setTextPrinterPort("file:" + path("port.txt"));
        printing::ui::setReceiptPrinterSetup([this](QPrinter& p) {
            ++receipts;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path("receipt.pdf"));
        });
        sql("INSERT INTO MItemMaster (Code, ItemCode, Name, MRP) VALUES (1, 'A1', 'Tea Powder', 120)");
    }
    void TearDown() override
    {
        w.reset();
        qDeleteAll(viewers());
        printing::ui::setReceiptPrinterSetup({});
        g_strSaleBillPrintingType.clear();
        g_strCompanyCode.clear();
        g_strExhibitionCode.clear();
        DbTest::TearDown();
    }
    QString path(const QString& name) const { return QDir(folder()).filePath(name); }
    void addBill(qint64 code, qint64 number, bool cash)
    {
        sql("INSERT INTO SalesMain (Code, Name, Date, ExhibitionCode, IsInUse, IsCash, PartyCode, PartyName, "
            "Address1, TotalAmount, NetAmount) VALUES (?, ?, '2024-03-05', 1, 1, ?, '3', 'Ravi Kumar', 'Kochi', "
            "100, 100)",
            {code, number, cash ? 1 : 0});
        sql("INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, Qty, TotalQty, Rate, Amount, NetTotal, "
            "NetAmountAfterVAT, IsInUse, ExhibitionCode) VALUES (?, ?, 1, 1, 1, 1, 100, 100, 100, 100, 1, 1)",
            {code, number});
    }
    frmSale& open(const QString& company, bool addRight = true)
    {
        g_strCompanyCode = company;
        w = std::make_unique<frmSale>();
        w->m_blnView = true;
        w->m_blnAdd = addRight;
        w->show();
        return *w;
    }
    static QList<printing::ui::BillViewer*> viewers()
    {
        QList<printing::ui::BillViewer*> out;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<printing::ui::BillViewer*>(top)) out << v;
        return out;
    }
    int portPrints()
    {
        const bool printed = QFile::exists(path("port.txt"));
        QFile::remove(path("port.txt"));
        return printed ? 1 : 0;
    }

    std::unique_ptr<frmSale> w;
    int receipts = 0;
};

struct PrintCase {
    const char* name;
    const char* printingType;
    const char* company;
    QList<int> secondsBeforeClicks;
    int receipts;
    int textBills;
    const char* viewer;
    int viewersOpened;
    bool billShown = true;
};

class PlainPrintDispatch : public PlainPrintTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PlainPrintDispatch, PrintsTheFirmsFormAndHonoursTheGuard)
{
    const PrintCase& c = GetParam();
    g_strSaleBillPrintingType = c.printingType;
    if (c.billShown) addBill(1, 17, true);
    open(c.company);
    ASSERT_EQ(w->txtFields(SaleField::Code)->text(), c.billShown ? "1" : "");
    int textBills = 0;
    for (int seconds : c.secondsBeforeClicks) {
        Clock::advance(qint64(seconds) * 1000);
        w->cmdPrint->click();
        textBills += portPrints();
    }
    EXPECT_EQ(receipts, c.receipts);
    EXPECT_EQ(textBills, c.textBills);
    const QList<printing::ui::BillViewer*> opened = viewers();
    EXPECT_EQ(opened.size(), c.viewersOpened);
    for (printing::ui::BillViewer* v : opened) EXPECT_EQ(v->objectName(), c.viewer);
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Firms, PlainPrintDispatch,
    ::testing::Values(
        PrintCase{"ReceiptPrinterGoesFirstEvenForTheGuardedFirm", "USB_ReceiptPrinter", "1", {0, 0}, 2, 0, "", 0},
        PrintCase{"GuardedFirmPrintsTextOnceInFifteenSeconds", "", "1", {0, 1, 13, 1}, 0, 2, "", 0},
        PrintCase{"SingleOpensTheSingleLayout", "Single", "2", {0}, 0, 0, "frmRptSaleBillSingle", 1},
        PrintCase{"VelmoOpensTheShortLayout", "velmo", "2", {0}, 0, 0, "frmRptSaleBillVelmo", 1},
        PrintCase{"OtherValuesOpenTheBillLayout", "single", "2", {0}, 0, 0, "frmRptSaleBill", 1},
        PrintCase{"NoBillShownPrintsNothing", "", "1", {0}, 0, 0, "", 0, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(PlainPrintTest, ReceiptIsOfferedForALoadedCashBillOfTheFirmWithTheAddRight)
{
    addBill(1, 17, true);
    open("11");
    EXPECT_TRUE(w->cmdReceipt->isVisible());
    w->cmdAdd_Click();
    EXPECT_FALSE(w->cmdReceipt->isVisible());
    w->cmdCancel_Click();
    EXPECT_TRUE(w->cmdReceipt->isVisible());
    // Not while the bill is being modified either.
    w->cmdModify_Click();
    EXPECT_FALSE(w->cmdReceipt->isVisible());
    w->cmdCancel_Click();
    EXPECT_TRUE(w->cmdReceipt->isVisible());

    open("11", false);
    EXPECT_FALSE(w->cmdReceipt->isVisible());
    w->cmdReceipt_Click();  // even when pressed through code: no window opens
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
