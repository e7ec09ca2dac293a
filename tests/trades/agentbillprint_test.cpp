// The agent bill's Print: the path chosen by the printing setting and the firm, the
// reprint guard, and what the text bills and the layout carry. An agent bill never
// prints a sale bill that happens to share its Code.
#include "core/clock.h"
#include "core/textlayout.h"
#include "printing/printjob.h"
#include "printing/textport.h"
#include "printing/ui/textprint.h"
#include "reports/engine/pagemodel.h"
#include "support/layoutfit.h"
#include "support/params.h"
#include "trades/agentbillprint.h"
#include "trades/ui/agentbillviewer.h"
#include "trades/ui/agentbillwindow.h"
#include "tradestest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace trades;

namespace {

// Both printing routes end in files of the test folder: the text port writes port.txt and the
// receipt printer a PDF, so a test counts and reads prints without a device. Printer hook and firm
// names are process-wide, so SetUp fills them for each test and TearDown takes them back.
class AgentBillPrint : public TradesTest {
protected:
    void SetUp() override
    {
        TradesTest::SetUp();
        printing::setTextPrinterPort("file:" + path("port.txt"));
        // The hook runs once for each receipt print, so counting its calls counts the receipts. It
        // captures this fixture, which is why TearDown must replace it before the fixture is gone.
        printing::ui::setReceiptPrinterSetup([this](QPrinter& p) {
            ++receipts;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path("receipt.pdf"));
        });
        g_strCompanyName = "Seaways Placements";
        g_strAddress1 = "MG Road";
        g_strAddress2 = "Kochi";
    }
    void TearDown() override
    {
        // The window goes first, while the base fixture is still set up. Left to the unique_ptr it
        // would be destroyed with the fixture object, after TradesTest::TearDown has run.
        window.reset();
        // The test holds no owner for the viewers that a press opens. Any left alive would be
        // found by viewers() in the next test and spoil its count.
        qDeleteAll(viewers());
        printing::ui::setReceiptPrinterSetup({});
        g_strCompanyName.clear();
        g_strAddress1.clear();
        g_strAddress2.clear();
        TradesTest::TearDown();
    }

    // Bill 1 filled into the layout and drawn into `pages`.
    void drawBill(reports::PageModel* pages)
    {
        // An ASSERT here returns from drawBill alone, not from the test that called it, so each
        // caller checks HasFatalFailure() before it reads the pages. ASSERT also needs a void
        // function, hence the result through a pointer.
        reports::Report report;
        ASSERT_FALSE(report.load(kAgentBillLayout).failed());
        const Fetched<AgentBillFilled> filled = fillAgentBill(db, "1", currentAgentBillFirm(), &report);
        // Two separate questions: ok() says the bill could be read, and the value says whether
        // there was a bill to fill in. A read that finds nothing would pass the first check and
        // fail the second.
        ASSERT_TRUE(filled.ok());
        ASSERT_EQ(filled.value(), AgentBillFilled::Filled);
        const Failure rendered = report.render(pages);
        ASSERT_FALSE(rendered.failed()) << rendered.description.toStdString();
    }

    QString path(const QString& name) const { return QDir(folder()).filePath(name); }
    QString fileText(const QString& name) const
    {
        QFile f(path(name));
        // A file that is missing or cannot be opened reads as empty text, so an EXPECT_FALSE on
        // its contents proves something only beside a check that finds text in it.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    // Bill 12 (Code 1): two candidates, total 1500, concession 100, round off 25,
    // net 1425.50 as stored.
    void addPrintedBill()
    {
        // OtherExpenses is the column of the round-off, and it is added while the concession is
        // taken off: 1500 - 100 + 25.5 = 1425.5.
        addBill(1, 12,
                {{"Address1", "12 Beach Road"},
                 {"Address2", "Kochi"},
                 {"CompanyNameForInterview", "Al Noor Contracting"},
                 {"TotalAmount", 1500},
                 {"ConcessionAmount", 100},
                 {"OtherExpenses", 25.5},
                 {"NetAmount", 1425.5},
                 {"Date", "2024-03-05"}});
        // Lines belong to the bill through Code 1 and Name 12. Their charges, 1000 and 500, make
        // the header's 1500, and the first balance is 1000 - 400 = 600. The second line leaves
        // PassportNo and Paid unset.
        insertRow("AgentBillSub", {{"Code", 1}, {"Name", 12}, {"SlNo", "1"}, {"CandidateName", "Anil Kumar"},
                                   {"PassportNo", "K1234567"}, {"ServiceCharge", 1000}, {"Total", 1000},
                                   {"Paid", 400}, {"Balance", 600}, {"IsInUse", 1}});
        insertRow("AgentBillSub", {{"Code", 1}, {"Name", 12}, {"SlNo", "2"}, {"CandidateName", "Binu Joseph"},
                                   {"ServiceCharge", 500}, {"Total", 500}, {"Balance", 500}, {"IsInUse", 1}});
    }
    // A sale bill under the same Code, which no agent bill print may show.
    void addSaleBillOfTheSameCode()
    {
        // The party name "Sale Buyer" occurs in no agent bill of these tests, so finding it in a
        // print shows that the wrong table was read.
        sql("INSERT INTO SalesMain (Code, Name, Date, ExhibitionCode, IsInUse, IsCash, PartyName, TotalAmount, "
            "NetAmount) VALUES (1, 77, '2024-03-05', 3, 1, 1, 'Sale Buyer', 90, 90)");
    }
    frmAgentBill& open()
    {
        window = std::make_unique<frmAgentBill>();
        // The flag is set before show(), so whatever the window does on being shown already finds
        // it true.
        window->m_blnView = true;
        window->show();
        return *window;
    }
    static QList<frmRptAgentBill*> viewers()
    {
        QList<frmRptAgentBill*> out;
        // topLevelWidgets() lists hidden windows too, and the cast keeps the agent bill viewers
        // among them, so a viewer counts until it is deleted.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<frmRptAgentBill*>(top)) out << v;
        return out;
    }
    // Forty-column bills that reached the port since the last call.
    int portPrints()
    {
        // Only the existence of the file is seen, so two bills printed between calls would count
        // as one. The caller therefore asks after every press, and the file is removed to make the
        // next print show up.
        const bool printed = QFile::exists(path("port.txt"));
        if (printed) portText = fileText("port.txt");
        QFile::remove(path("port.txt"));
        return printed ? 1 : 0;
    }

    std::unique_ptr<frmAgentBill> window;
    int receipts = 0;
    // Text of the last bill that reached the port. A press that prints nothing leaves it as it
    // was.
    QString portText;
};

// One printing setting and firm, a series of presses, and the prints expected from the whole
// series. The three counts are totals over all presses, not counts for each press.
struct PrintCase {
    const char* name;
    const char* printingType;
    const char* company;
    QList<int> secondsBeforePresses;  // the clock moves on by these before each press
    int receipts;                     // thirty-four-column bills printed
    int textBills;                    // forty-column bills printed
    int viewersOpened;
    bool billShown = true;
};

class AgentBillPrintDispatch : public AgentBillPrint, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(AgentBillPrintDispatch, PrintsTheFirmsFormAndHonoursTheGuard)
{
    const PrintCase& c = GetParam();
    // Setting and firm are in place before the window is made, so the case holds however early the
    // window reads them.
    g_strSaleBillPrintingType = c.printingType;
    g_strCompanyCode = c.company;
    // The sale bill is added in every case. Where billShown is false it is the only bill under
    // Code 1, so any print at all would have to come from the wrong table.
    if (c.billShown) addPrintedBill();
    addSaleBillOfTheSameCode();
    open();
    int textBills = 0;
    for (int seconds : c.secondsBeforePresses) {
        // Clock::advance takes milliseconds. For {0, 14, 1} the presses fall at 0, 14 and 15
        // seconds: the first prints, the second is held back and the third prints, which also
        // shows that a held press does not start the fifteen seconds anew.
        Clock::advance(qint64(seconds) * 1000);
        window->cmdPrint->click();
        textBills += portPrints();
        if (!portText.isEmpty()) {
            EXPECT_TRUE(portText.contains("AGENT BILL"));
            EXPECT_FALSE(portText.contains("Sale Buyer"));
        }
    }
    EXPECT_EQ(receipts, c.receipts);
    EXPECT_EQ(textBills, c.textBills);
    EXPECT_EQ(viewers().size(), c.viewersOpened);
    for (frmRptAgentBill* v : viewers()) EXPECT_EQ(v->Report.text("AgentNameText"), "Gulf Links");
    // No case raises a message, not even those with no bill shown. The text after << is evaluated
    // only when the check fails, so last() is not asked of an empty list.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    if (c.receipts > 0) {
        // The candidate's name must be found first: a missing file reads as empty text and would
        // pass the check for "Sale Buyer" below without proving anything.
        EXPECT_TRUE(fileText("SaleBill.txt").contains("Binu Joseph"));
        EXPECT_FALSE(fileText("SaleBill.txt").contains("Sale Buyer"));
    }
}

// The last numbers of a case are receipts, text bills and viewers. The receipt setting comes
// before the firm: firm 1 with USB_ReceiptPrinter gives two receipts from two presses at the same
// moment, while without that setting it gets guarded text bills. Firm 2 gets the layout for an
// empty setting, "Single" and "velmo" alike.
INSTANTIATE_TEST_SUITE_P(
    Firms, AgentBillPrintDispatch,
    ::testing::Values(
        PrintCase{"ReceiptPrinterPrintsAtEveryPress", "USB_ReceiptPrinter", "3", {0, 0, 1}, 3, 0, 0},
        PrintCase{"ReceiptPrinterOfTheGuardedFirmIsNotGuarded", "USB_ReceiptPrinter", "1", {0, 0}, 2, 0, 0},
        PrintCase{"GuardedFirmPrintsOnceInFifteenSecondsAndAgainAfter", "", "1", {0, 14, 1}, 0, 2, 0},
        PrintCase{"GuardedFirmPrintsTextForSingle", "Single", "1", {0, 5}, 0, 1, 0},
        PrintCase{"OtherFirmsOpenTheLayout", "", "2", {0}, 0, 0, 1},
        PrintCase{"SingleOpensTheAgentBillLayout", "Single", "2", {0}, 0, 0, 1},
        PrintCase{"VelmoOpensTheAgentBillLayout", "velmo", "2", {0}, 0, 0, 1},
        PrintCase{"EveryPressOpensOneMoreLayout", "", "2", {0, 0}, 0, 0, 2},
        PrintCase{"NoBillShownPrintsNothing", "", "1", {0}, 0, 0, 0, false},
        PrintCase{"NoBillShownOpensNoLayout", "", "2", {0}, 0, 0, 0, false}),
    caseName<PrintCase>);

TEST_F(AgentBillPrint, ACodeOfASaleBillAloneHasNothingToPrint)
{
    addSaleBillOfTheSameCode();
    for (int report : {printing::kReportTextBill, printing::kReportReceiptBill}) {
        // agentBillProcedure only builds the procedure, and printBill runs it. Finding no agent
        // bill is a status of its own here.
        const printing::PrintOutcome out =
            printing::printBill(report, agentBillProcedure(report, db, "1", currentAgentBillFirm()), "1");
        EXPECT_EQ(out.status, printing::PrintStatus::NothingToPrint) << report;
    }
    // Asked for directly, the layout returns no viewer and tells the user, whereas a press of
    // Print with no bill shown stays silent in the dispatch cases.
    EXPECT_EQ(printAgentBillLayout("1", nullptr), nullptr);
    EXPECT_EQ(messages.last(), "Nothing to print");
}

class AgentBillTextBill : public AgentBillPrint, public ::testing::WithParamInterface<int> {};

TEST_P(AgentBillTextBill, CarriesTheBillWithinItsWidth)
{
    const int report = GetParam();
    const int width = report == printing::kReportTextBill ? 40 : 34;
    addPrintedBill();
    // The job is given its page length and its header for the report before the procedure runs,
    // because the procedure writes its lines into the job it is handed.
    printing::PrintJob job;
    job.pageLength = 1000;
    job.MakePageHeader(report);
    ASSERT_FALSE(agentBillProcedure(report, db, "1", currentAgentBillFirm())(job).failed());
    ASSERT_TRUE(job.reportHasData);
    const QStringList& lines = job.lines();
    for (const QString& line : lines) EXPECT_LE(line.size(), width) << line.toStdString();
    const QString all = lines.join('\n');
    // contains() on the list compares whole lines, so the firm's name must stand centred for this
    // width. On the joined text it finds a piece anywhere.
    EXPECT_TRUE(lines.contains(strCenter("Seaways Placements", width)));
    EXPECT_TRUE(all.contains("Inv. No.     :12")) << all.toStdString();
    EXPECT_TRUE(all.contains("Date:05/03/2024"));
    EXPECT_TRUE(all.contains("Agent        :Gulf Links"));
    EXPECT_TRUE(all.contains("Address      :12 Beach Road"));
    EXPECT_TRUE(all.contains("Company      :Al Noor Contracting"));
    EXPECT_TRUE(all.contains("Anil Kumar"));
    EXPECT_TRUE(all.contains("Passport: K1234567"));
    EXPECT_TRUE(all.contains("Binu Joseph"));
    for (const char* amount : {"1500.00", "100.00", "25.50", "1425.50"}) EXPECT_TRUE(all.contains(amount)) << amount;
    EXPECT_TRUE(all.contains("Rs. One Thousand Four Hundred")) << all.toStdString();
    // The amount in words may wrap, at a different place for each width. Turning line breaks into
    // blanks lets the phrase be found even when it is split over two lines.
    EXPECT_TRUE(QString(all).replace('\n', ' ').contains("Paise Fifty Only")) << all.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Widths, AgentBillTextBill,
                         ::testing::Values(printing::kReportTextBill, printing::kReportReceiptBill),
                         [](const auto& i) { return i.param == printing::kReportTextBill ? "FortyColumns" : "ThirtyFourColumns"; });

TEST_F(AgentBillPrint, TheLayoutCarriesTheBillAndOneRowACandidate)
{
    addPrintedBill();
    reports::PageModel pages;
    drawBill(&pages);
    if (HasFatalFailure()) return;
    const auto text = [&pages](const QString& object) {
        const auto items = pages.itemsOf(object);
        return items.isEmpty() ? QStringLiteral("<none>") : items.first()->text;
    };
    const auto texts = [&pages](const QString& object) {
        QStringList out;
        for (const auto* item : pages.itemsOf(object)) out << item->text;
        return out;
    };
    EXPECT_EQ(text("CompanyNameText"), "Seaways Placements");
    EXPECT_EQ(text("InvNoLabel"), "Inv. No.");
    EXPECT_EQ(text("InvNoText"), "12");
    EXPECT_EQ(text("DateText"), "05/03/2024");
    EXPECT_EQ(text("AgentNameText"), "Gulf Links");
    EXPECT_EQ(text("AgentAddress1Text"), "12 Beach Road");
    EXPECT_EQ(text("InterviewCompanyText"), "Al Noor Contracting");
    EXPECT_EQ(texts("CandidateNameField"), QStringList({"Anil Kumar", "Binu Joseph"}));
    EXPECT_EQ(texts("BalanceField"), QStringList({"600.00", "500.00"}));
    EXPECT_EQ(text("TotalAmountText"), "1500.00");
    EXPECT_EQ(text("ConcessionAmountText"), "100.00");
    EXPECT_EQ(text("RoundOffText"), "25.50");
    EXPECT_EQ(text("NetAmountText"), "1425.50");
    // Checked against the function and against the literal: the first ties the layout to
    // agentBillAmountInWords, the second fixes the wording, which the first would let change
    // unnoticed.
    EXPECT_EQ(text("AmountInWordsText"), agentBillAmountInWords(1425.5));
    EXPECT_EQ(text("AmountInWordsText"), "One Thousand Four Hundred Twenty Five and Paise Fifty Only");
}

// Long names of the agent, the company and the candidates, and a large amount in words,
// show whole on the layout.
TEST_F(AgentBillPrint, TheLayoutShowsLongNamesWhole)
{
    // Replaces the name from SetUp before drawBill calls currentAgentBillFirm().
    g_strCompanyName = "SEAWAYS OVERSEAS PLACEMENTS AND TRAVEL SERVICES PRIVATE LIMITED";
    addBill(1, 2026123,
            {{"PartyName", "AL MUSAFIR INTERNATIONAL MANPOWER RECRUITMENT CONSULTANTS LLP"},
             {"Address1", "Door No. 12/345, Second Floor, Kuruppath Buildings, Near Old Bus Stand, Chalakudy Road"},
             {"Address2", "Irinjalakuda North Village, Mukundapuram Taluk, Thrissur District, Kerala State"},
             {"CompanyNameForInterview", "AL NOOR GENERAL CONTRACTING AND ENGINEERING COMPANY WLL, DOHA, QATAR"},
             {"TotalAmount", 1987654.32}, {"NetAmount", 1987654.32}, {"Date", "2026-12-19"}});
    // Three lines of 662551.44 make the header's 1987654.32, so the bill is consistent as well as
    // wide.
    for (int i = 1; i <= 3; ++i)
        insertRow("AgentBillSub", {{"Code", 1}, {"Name", 2026123}, {"SlNo", QString::number(i)},
                                   {"CandidateName", "MUHAMMED ABDUL RAHIMAN KUNJIMOIDEEN PUTHANPURAYIL"},
                                   {"PassportNo", "K1234567"}, {"Flight", "QR 517 VIA DOHA"},
                                   {"Cetegory", "HEAVY EQUIPMENT OPERATOR"}, {"Remark", "VISA STAMPING PENDING"},
                                   {"ServiceCharge", 662551.44}, {"Total", 662551.44}, {"Balance", 662551.44},
                                   {"IsInUse", 1}});
    reports::PageModel pages;
    drawBill(&pages);
    if (HasFatalFailure()) return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    layoutfit::expectPrintedWhole(pages, dir.filePath("agentbill.pdf"),
                                  {"CompanyNameText", "AgentNameText", "AgentAddress1Text", "AgentAddress2Text",
                                   "InterviewCompanyText", "CandidateNameField", "FlightField", "CetegoryField",
                                   "RemarkField", "TotalAmountLabel", "NetAmountLabel", "AmountInWordsText"},
                                  {"Inv. No. 2026123", "Total Amount: 1987654.32", "Net Amount: 1987654.32"});
}

// Ten candidates of up to 9,99,99,999.99 each on a bill of 99,99,99,999.90: every
// charge, total, discount, payment and balance reads whole and apart.
TEST_F(AgentBillPrint, TheLayoutShowsTheBiggestAmountsWhole)
{
    // 999999999.90 - 99999999.99 + 0.09 = 900000000.00, so the largest total and concession still
    // meet in a net amount that adds up.
    addBill(1, 2026123,
            {{"TotalAmount", 999999999.9}, {"ConcessionAmount", 99999999.99}, {"OtherExpenses", 0.09},
             {"NetAmount", 900000000}, {"Date", "2026-12-19"}});
    // Each line adds up: 89999999.99 + 10000000 = 99999999.99, and less 10000000 discount and
    // 45000000 paid leaves 44999999.99. Ten such totals make the header's 999999999.90.
    for (int i = 1; i <= 10; ++i)
        insertRow("AgentBillSub", {{"Code", 1}, {"Name", 2026123}, {"SlNo", QString::number(i)},
                                   {"CandidateName", "ANIL KUMAR"}, {"PassportNo", "K1234567"},
                                   {"ServiceCharge", 89999999.99}, {"TicketCancel", 10000000}, {"Total", 99999999.99},
                                   {"Discount", 10000000}, {"Paid", 45000000}, {"Balance", 44999999.99},
                                   {"IsInUse", 1}});
    reports::PageModel pages;
    drawBill(&pages);
    if (HasFatalFailure()) return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first expected text is a whole row of six amounts with single blanks between them, so
    // two neighbouring columns that ran into each other would not match it.
    layoutfit::expectPrintedWhole(
        pages, dir.filePath("agentbill.pdf"),
        {"ServiceChargeField", "TicketCancelField", "TotalField", "DiscountField", "PaidField", "BalanceField",
         "TotalAmountText", "ConcessionAmountText", "NetAmountText", "AmountInWordsText"},
        {"89999999.99 10000000.00 99999999.99 10000000.00 45000000.00 44999999.99", "Total Amount: 999999999.90",
         "Concession Amount: 99999999.99", "Net Amount: 900000000.00"});
}

}  // namespace
