// The party ledger window: its lists as the grid shows them, two windows at once, the
// due-list set-up, the pick boxes' clearing, the double-click and the print rows.
#include "registers/ui/partyledgerwindow.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwindows.h"
#include "core/ui/flexgrid.h"
#include "partyledgertest.h"
#include "reports/crptfieldsstore.h"
#include "reports/engine/painter.h"
#include "reports/ui/groupsubgrouplistingwindow.h"
#include "reports/ui/reportviewer.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

struct Opened {
    QString kind, code;
};

// This fixture drives real ledger windows by setting their fields and calling their handlers.
// Document windows are replaced by openers that note kind and code in `opened`, while ledger and
// listing windows do open and are found among the application's top-level widgets.
class LedgerWindowTest : public PartyLedgerTest {
protected:
    // The GST sale kind is here too, so that a ledger opening that window would be recorded under
    // another kind and fail the double-click test.
    const QStringList kKinds{documentkind::kSaleGST, documentkind::kSale,    documentkind::kPurchase,
                             documentkind::kReceipt, documentkind::kPayment, documentkind::kIncome,
                             documentkind::kExpense};

    // The openers capture `this`, so they must not outlive the fixture; TearDown replaces them
    // with empty ones.
    void SetUp() override
    {
        PartyLedgerTest::SetUp();
        for (const QString& kind : kKinds)
            registerDocumentWindow(kind, [this, kind](QWidget*, const QString& code) { opened.push_back({kind, code}); });
    }
    // The windows a test declares itself are gone by now, so those still found were opened by the
    // code under test and have no other owner here. They are deleted before the base fixture is
    // taken down.
    void TearDown() override
    {
        for (const QString& kind : kKinds) registerDocumentWindow(kind, {});
        for (frmViewPartyLedger* w : otherLedgers(nullptr)) delete w;
        for (QWidget* w : listings()) delete w;
        PartyLedgerTest::TearDown();
    }

    // Show needs both fields: the code selects what is built, the name what is displayed.
    static void showParty(frmViewPartyLedger& w, const QString& code, const QString& name)
    {
        w.txtPartyCode->setText(code);
        w.txtPartyName->setText(name);
        w.cmdShow_Click();
    }
    // Row 0 holds the headings, so reading starts at row 1 and the result includes the Total row.
    static QStringList gridColumn(const FlexGrid* g, int c)
    {
        QStringList out;
        for (int r = 1; r < g->rows(); ++r) out << g->textMatrix(r, c);
        return out;
    }
    // Ledger windows that the double-click opened (every one but `except`).
    static QVector<frmViewPartyLedger*> otherLedgers(const frmViewPartyLedger* except)
    {
        QVector<frmViewPartyLedger*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<frmViewPartyLedger*>(w); l && l != except) out << l;
        return out;
    }
    // Print opens a listing window that the test gets no pointer to, so it is looked up by its
    // type.
    static QVector<reports::ui::frmRptGroupSubGroupListing*> listings()
    {
        QVector<reports::ui::frmRptGroupSubGroupListing*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<reports::ui::frmRptGroupSubGroupListing*>(w)) out << l;
        return out;
    }
    // Counts the ledger print rows stored for one user; the windows in these tests print as user
    // 5.
    int printedRows(const QString& user)
    {
        return value("SELECT COUNT(*) FROM crptFields WHERE ReportType = 5 AND UserCode = ?", {user}).toInt();
    }

    // Kept in the order of the calls, so a test can compare the whole sequence.
    QVector<Opened> opened;
};

// Each window must hold on to its own list although both belong to the same user. Were the rows
// shared, the second Show would change what the first window prints.
TEST_F(LedgerWindowTest, TwoLedgerWindowsKeepShowingAndPrintingTheirOwnRows)
{
    addParty(1, "Anand");
    addParty(2, "Bala");
    addSale(1, "1", QDate(2024, 5, 1), 10);
    addSale(2, "1", QDate(2024, 5, 2), 20);
    addSale(3, "2", QDate(2024, 5, 3), 30);
    frmViewPartyLedger first, second;
    showParty(first, "1", "Anand");
    showParty(second, "2", "Bala");
    EXPECT_EQ(gridColumn(first.msgItem, 2), (QStringList{"Closing Bal.", "Sale - 1", "Sale - 2", "Total"}));
    EXPECT_EQ(gridColumn(second.msgItem, 2), (QStringList{"Closing Bal.", "Sale - 3", "Total"}));

    // The inner query sorts by Code before the names are joined, so the text also proves the
    // order. The Total row is not printed.
    first.cmdPrint_Click();
    EXPECT_EQ(value("SELECT group_concat(Col2, '|') FROM (SELECT Col2 FROM crptFields WHERE ReportType = 5 "
                    "AND UserCode = 5 ORDER BY Code)")
                  .toString(),
              "Closing Bal.|Sale - 1|Sale - 2");
    second.cmdPrint_Click();
    // The second print replaces the first one's three rows for this user, leaving 2 and not 5,
    // while the first window's grid keeps its four.
    EXPECT_EQ(printedRows("5"), 2);
    EXPECT_EQ(gridColumn(first.msgItem, 2).size(), 4);
    // gtest evaluates the streamed text only when the check fails, so last() is not called on an
    // empty list.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

// Follows a print from the grid through the stored rows to the text of the finished page.
TEST_F(LedgerWindowTest, PrintWritesTheDataRowsNumberedFromOneAndKeepsOtherUsersRows)
{
    addParty(7, "Ravi");
    addSale(1, "7", QDate(2024, 5, 1), 10);
    addMoney("Receipts", 2, "7", QDate(2024, 5, 2), 4, {{"Remark", "cash"}});
    // This row has the same report type but belongs to user 2; printing as user 5 must leave it
    // alone.
    ASSERT_FALSE(reports::replaceCrptFields(db, reports::kReportLedgerPrint, "2", {{{"Col1", "kept"}}}).failed());
    frmViewPartyLedger w;
    w.txtPartyCode->setText("7");
    w.txtPartyName->setText("Ravi");
    w.cmdPrint_Click();  // Show runs first
    // Five rows are the headings, the balance forward, the sale, the receipt and Total. Three are
    // stored, without headings and Total.
    ASSERT_EQ(w.msgItem->rows(), 5);
    EXPECT_EQ(printedRows("5"), 3);
    QSqlQuery q = sql("SELECT Code, Col1, Col2, Col11, Col12, Col10 FROM crptFields WHERE ReportType = 5 "
                      "AND UserCode = 5 ORDER BY Code");
    QStringList rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            QString::number(q.value(3).toDouble()), QString::number(q.value(4).toDouble()),
                            q.value(5).toString()}
                    .join(",");
    // Col11 and Col12 are compared as numbers, so 0.00 reads 0, while Col10 is the balance as
    // text: -10.00, then -10 + 4 = -6.00.
    EXPECT_EQ(rows, (QStringList{"1,31/03/2024,Closing Bal.,0,0,0.00", "2,01/05/2024,Sale - 1,10,0,-10.00",
                                 "3,02/05/2024,Recipt cash,0,4,-6.00"}));
    EXPECT_EQ(value("SELECT Col1 FROM crptFields WHERE ReportType = 5 AND UserCode = 2").toString(), "kept");

    // The listing window shows the rows in order under the ledger's headings.
    const auto shown = listings();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->windowTitle(), "Ravi (01/04/2024 - 31/03/2025)");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("ledger.pdf");
    const Failure written = reports::writePdf(shown.first()->viewer()->pages(), pdf);
    ASSERT_FALSE(written.failed()) << written.description.toStdString();
    QProcess reader;
    reader.start("pdftotext", {"-layout", pdf, "-"});
    // This also returns false when pdftotext could not be started, so the tool has to be installed
    // where the tests run.
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    int at = 0;
    for (const QString s : {"Ravi (01/04/2024 - 31/03/2025)", "Date", "Description", "Withdraw", "Deposit", "Balance",
                            "31/03/2024", "Closing Bal.", "01/05/2024", "Sale - 1", "10.00", "-10.00", "Recipt cash",
                            "4.00", "-6.00"}) {
        // Each search starts behind the previous hit, which checks the reading order as well as
        // the presence, and keeps one piece of text from serving two entries.
        const int found = text.indexOf(s, at);
        ASSERT_GE(found, 0) << s.toStdString() << " not after " << at << " in:\n" << text.toStdString();
        at = found + int(s.size());
    }
    EXPECT_FALSE(text.contains("Total"));
}

// Anand has no documents, but a group's due list keeps settled parties, so there is one row to
// print.
TEST_F(LedgerWindowTest, PrintOfAGroupsDueListIsHeadedByTheGroupAndThePeriod)
{
    addGroup(3, "North");
    addParty(1, "Anand", 3, {{"PartyGroupCode", 3}});
    frmViewPartyLedger w;
    w.setDueListMode(true);
    w.txtPartyGroupCode->setText("3");
    w.txtPartyGroup->setText("North");
    w.cmdPrint_Click();
    EXPECT_EQ(printedRows("5"), 1);
    ASSERT_EQ(listings().size(), 1);
    EXPECT_EQ(listings().first()->windowTitle(), "North (01/04/2024 - 31/03/2025)");
}

// With nothing picked, Show lists the sale totals: 10 + 5 = 15.00, cash bill included. Row 2 is
// the Total row and the bold one.
TEST_F(LedgerWindowTest, SaleTotalsRetitleDebitAndHideCreditAndBalance)
{
    addParty(1, "Anand");
    addSale(1, "1", QDate(2024, 5, 1), 10);
    addSale(2, "1", QDate(2024, 5, 1), 5, {{"IsCash", 1}});
    frmViewPartyLedger w;
    w.cmdShow_Click();
    EXPECT_EQ(w.msgItem->textMatrix(0, 3), "Sale Amount");
    EXPECT_EQ(w.msgItem->colWidth(4), 0);
    EXPECT_EQ(w.msgItem->colWidth(5), 0);
    EXPECT_EQ(gridColumn(w.msgItem, 3), (QStringList{"15.00", "15.00"}));
    EXPECT_TRUE(w.msgItem->cellFont(2, 2).bold());
    EXPECT_FALSE(w.msgItem->cellFont(1, 2).bold());

    // The next Show of a party's ledger has the grid's own headings again.
    showParty(w, "1", "Anand");
    // Show has to put back the heading and column widths that the sale totals changed, or a ledger
    // shown afterwards would lack its balance.
    EXPECT_EQ(w.msgItem->textMatrix(0, 3), "Debit");
    EXPECT_GT(w.msgItem->colWidth(5), 0);
}

// The argument says whether the list can be grouped, not whether the mode is on: false still
// switches to the due list, hides the dates, group box and Print, and fills the grid without a
// Show.
TEST_F(LedgerWindowTest, TheDueListWithoutGroupingIsBuiltAtOnce)
{
    addParty(1, "Anand");
    addSale(1, "1", QDate(2024, 5, 1), 10);
    frmViewPartyLedger w;
    w.setDueListMode(false);
    EXPECT_TRUE(w.dueListMode());
    // The window is never shown, so isVisible() would be false for all its children; isHidden()
    // tells which were hidden explicitly.
    EXPECT_TRUE(w.dtpFrom->isHidden());
    EXPECT_TRUE(w.txtPartyGroup->isHidden());
    EXPECT_TRUE(w.cmdPrint->isHidden());
    EXPECT_EQ(gridColumn(w.msgItem, 2), (QStringList{"Anand", "Total"}));
    EXPECT_EQ(w.msgItem->textMatrix(1, 6), "1");
}

// With grouping the grid holds just its headings until Show, as a group may still be picked.
TEST_F(LedgerWindowTest, TheDueListWithGroupingWaitsForShowAndClearingTheGroupListsEveryParty)
{
    addGroup(3, "North");
    addParty(1, "Anand", 3, {{"PartyGroupCode", 3}});
    addParty(2, "Bala");
    addSale(1, "1", QDate(2024, 5, 1), 10);
    addSale(2, "2", QDate(2024, 5, 1), 20);
    frmViewPartyLedger w;
    w.setDueListMode(true);
    EXPECT_FALSE(w.txtPartyGroup->isHidden());
    EXPECT_FALSE(w.cmdPrint->isHidden());
    EXPECT_EQ(w.msgItem->rows(), 1);
    w.txtPartyGroupCode->setText("3");
    w.txtPartyGroup->setText("North");
    w.cmdShow_Click();
    EXPECT_EQ(gridColumn(w.msgItem, 2), (QStringList{"North - Anand", "Total"}));

    w.txtPartyGroup->clear();
    QFocusEvent leave(QEvent::FocusOut);
    // sendEvent delivers the focus loss at once, without a visible window. Leaving the emptied
    // name box must clear the code too, because the code decides what is built and Show would
    // otherwise list North again.
    QApplication::sendEvent(w.txtPartyGroup, &leave);
    EXPECT_TRUE(w.txtPartyGroupCode->text().isEmpty());
    w.cmdShow_Click();
    EXPECT_EQ(gridColumn(w.msgItem, 2), (QStringList{"Bala", "North - Anand", "Total"}));
}

// A name without a code must not remain: the sale totals would be built for the missing code but
// shown as a party's ledger.
TEST_F(LedgerWindowTest, APartyNameThatWasNeverPickedDoesNotStay)
{
    frmViewPartyLedger w;
    w.txtPartyName->setText("pasted");
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(w.txtPartyName, &leave);
    EXPECT_TRUE(w.txtPartyName->text().isEmpty());
}

// The nine rows are the headings, the balance forward, six documents and Total. The loop clicks
// rows 1 to 8, and six openings show that the first and last of these do nothing.
TEST_F(LedgerWindowTest, ADoubleClickOpensTheDocumentOfARowAndNothingElse)
{
    addParty(7, "Ravi");
    addSale(11, "7", QDate(2024, 5, 1), 10);
    addPurchase(12, "7", QDate(2024, 5, 2), 10);
    addMoney("Receipts", 13, "7", QDate(2024, 5, 3), 10);
    addMoney("Payments", 14, "7", QDate(2024, 5, 4), 10);
    addBooked("ExpenseMain", 15, "7", QDate(2024, 5, 5), 10);
    addBooked("IncomeMain", 16, "7", QDate(2024, 5, 6), 10);
    g_blnUseGST = true;  // the ledger still opens sales in the plain sale window
    frmViewPartyLedger w;
    showParty(w, "7", "Ravi");
    ASSERT_EQ(w.msgItem->rows(), 9);
    for (int row = 1; row < w.msgItem->rows(); ++row) {  // the balance forward and Total open nothing
        w.msgItem->setRow(row);
        w.msgItem_DblClick();
    }
    QStringList seen;
    for (const Opened& o : opened) seen << o.kind + " " + o.code;
    // Each document must reach the opener of its own kind with its own code, in grid order.
    EXPECT_EQ(seen, (QStringList{"Sale 11", "Purchase 12", "Receipts 13", "Payment 14", "Expense 15", "Income 16"}));
    EXPECT_TRUE(otherLedgers(&w).isEmpty());
}

// The new window takes its dates from the working period that the fixture sets, since the due list
// has no dates of its own to pass on. It is an ordinary ledger with Print available, already
// filled when it opens.
TEST_F(LedgerWindowTest, ADueListRowOpensThePartysLedgerForTheWorkingPeriod)
{
    addParty(7, "Ravi");
    addSale(1, "7", QDate(2024, 5, 1), 10);
    frmViewPartyLedger w;
    w.setDueListMode(false);
    w.msgItem->setRow(1);
    w.msgItem_DblClick();
    const QVector<frmViewPartyLedger*> others = otherLedgers(&w);
    ASSERT_EQ(others.size(), 1);
    frmViewPartyLedger* l = others.first();
    EXPECT_EQ(l->txtPartyCode->text(), "7");
    EXPECT_EQ(l->txtPartyName->text(), "Ravi");
    EXPECT_EQ(l->dtpFrom->date(), kLedgerFrom);
    EXPECT_EQ(l->dtpTo->date(), kLedgerTo);
    EXPECT_FALSE(l->cmdPrint->isHidden());
    EXPECT_EQ(l->windowTitle(), "Party Ledger");
    EXPECT_EQ(gridColumn(l->msgItem, 2), (QStringList{"Closing Bal.", "Sale - 1", "Total"}));
}

// Here the dates chosen in the list are carried over, not the working period.
TEST_F(LedgerWindowTest, ASaleTotalRowOpensThePartysLedgerForTheListsDates)
{
    addParty(7, "Ravi");
    addSale(1, "7", QDate(2024, 5, 1), 10);
    frmViewPartyLedger w;
    w.dtpFrom->setDate(QDate(2024, 5, 1));
    w.dtpTo->setDate(QDate(2024, 5, 31));
    w.cmdShow_Click();
    w.msgItem->setRow(2);  // the Total row opens nothing
    w.msgItem_DblClick();
    EXPECT_TRUE(otherLedgers(&w).isEmpty());
    w.msgItem->setRow(1);
    w.msgItem_DblClick();
    const QVector<frmViewPartyLedger*> others = otherLedgers(&w);
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others.first()->dtpFrom->date(), QDate(2024, 5, 1));
    EXPECT_EQ(others.first()->dtpTo->date(), QDate(2024, 5, 31));
    // The balance forward dated 30/04/2024, the day before the chosen From, shows that the new
    // ledger was built with these dates and not merely labelled with them.
    EXPECT_EQ(others.first()->msgItem->textMatrix(1, 1), "30/04/2024");
}

}  // namespace
