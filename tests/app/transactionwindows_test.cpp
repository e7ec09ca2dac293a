// The Transaction windows as the menu opens them inside the main window: the frame's
// close box while a record is being typed, Close, and the keyboard right after opening.
#include "accounts/ui/receiptspaymentswindow.h"
#include "accounts/ui/voucherfields.h"
#include "accounts/voucher.h"
#include "commandtest.h"
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/recordmode.h"
#include "sales/salebill.h"
#include "sales/salereturn.h"
#include "sales/ui/salereturnwindow.h"
#include "support/gridtyping.h"
#include "support/params.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

// Shared ground for the window tests: the globals for exhibition, company and data file are set
// before the main window shows, and the main window is made active so that keys and focus behave
// as they do for a user.
class TransactionWindowTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        g_strExhibitionCode = "1";
        g_strCompanyCode = "5";
        g_strDataFile = dataFile();  // File > Exit backs it up
        main->show();
        main->activateWindow();
        // Focus and key presses depend on an active window. A fatal failure in SetUp keeps the
        // test body from running, so no test goes on without activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void TearDown() override
    {
        // pick sets this global for each case, so it is put back for the tests that follow.
        g_blnUseGST = false;
        g_strDataFile.clear();
        g_strExhibitionCode.clear();
        g_strCompanyCode.clear();
        MenuCommandTest::TearDown();
    }
    // Picks the entry as the user does, with every right on it; the window it opened.
    QWidget* pick(const char* menu, bool gst)
    {
        // The GST flag has to be in place before the trigger, because the same entries are tried
        // with it on and off.
        g_blnUseGST = gst;
        grant(menu, true, true, true);
        main->menuEntry(menu)->trigger();
        const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
        // Null means that no window or more than one is open, so callers assert on the result
        // before using it.
        return children.size() == 1 ? children.first()->widget() : nullptr;
    }
    // Used after a close in place of a direct look at the MDI area, so that an empty list means
    // the frame is really gone. Widget pointers taken from a closed frame must not be used after
    // this call.
    QList<QMdiSubWindow*> children() const
    {
        // A closed frame is deleted once the events queued for deletion run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main->mdiArea()->subWindowList();
    }
    // The windows are of unrelated types, so the edit state and the Add and Close buttons are
    // reached through the RecordMode child that each of them holds.
    static RecordMode* formOf(QWidget* w) { return w->findChild<RecordMode*>(); }
};

// ---- the close box -------------------------------------------------------------------

FlexGrid* lineGrid(QWidget* w) { return w->findChild<FlexGrid*>(QStringLiteral("msgItem")); }

constexpr int kQtyColumn = 5;  // Qty in the sale and purchase grids

// Row 0 holds the headings, so row 1 is the first line a user can type into; typedQty reads the
// same cell back.
void typeQty(QWidget* w) { typeIntoCell(lineGrid(w), 1, kQtyColumn, "3"); }
QString typedQty(QWidget* w) { return lineGrid(w)->textMatrix(1, kQtyColumn); }

// Fits the sale return window only: the cast result is used at once, so another window type would
// mean a null pointer.
QLineEdit* returnAddress(QWidget* w)
{
    return qobject_cast<SaleReturnWindow*>(w)->txtFields(sales::SaleReturnField::Address1);
}
QLineEdit* voucherRemark(QWidget* w)
{
    return qobject_cast<frmReciptsPayments*>(w)->fraDetail->txtFields[accounts::RemarkField];
}

// One window for the close box tests, with the way to type into it and to read it back. Plain
// function pointers are enough, since lambdas without captures convert to them.
struct CloseCase {
    const char* name;
    const char* menu;
    bool gst;
    void (*type)(QWidget*);    // types a line of the record in Add
    QString (*typed)(QWidget*);  // reads it back
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CloseCase; failures then show the name instead of raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that is not parameterised itself, so SetUp
// and pick are reused.
class CloseBoxTest : public TransactionWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseBoxTest, AsksBeforeDroppingATypedRecordAndNoKeepsIt)
{
    const CloseCase& c = GetParam();
    QWidget* w = pick(c.menu, c.gst);
    ASSERT_NE(w, nullptr);
    QMdiSubWindow* frame = children().first();
    formOf(w)->cmdAdd->click();
    ASSERT_TRUE(formOf(w)->editing());
    c.type(w);
    // Keeps the text as the field shows it, so the later comparison holds whatever formatting the
    // window gives the typed value.
    const QString line = c.typed(w);
    ASSERT_FALSE(line.isEmpty());
    // Taken while Add is active, because the question quotes the title as it stands during
    // editing.
    const QString caption = w->windowTitle();

    // The answer is set before the close, since the question is put and answered while close() is
    // still running.
    messages.answer(MsgAnswer::No);
    frame->close();  // what the frame's close box does
    ASSERT_EQ(messages.texts(), QStringList{"Discard the record being edited in " + caption + "?"});
    EXPECT_EQ(messages.requests().first().defaultAnswer, MsgAnswer::No);
    // children() has just run any pending deletion, so a frame that is still listed has survived
    // and w may be used in the checks below.
    ASSERT_EQ(children().size(), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(formOf(w)->editing());
    EXPECT_EQ(c.typed(w), line);

    messages.answer(MsgAnswer::Yes);
    frame->close();
    // The recorder is not cleared in between: one question from the refused close and one from
    // this close make 2.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_TRUE(children().isEmpty());
}

TEST_P(CloseBoxTest, ClosesAViewedRecordWithoutAQuestion)
{
    QWidget* w = pick(GetParam().menu, GetParam().gst);
    ASSERT_NE(w, nullptr);
    // A window opened from the menu starts out viewing, which is why closing it needs no question.
    ASSERT_FALSE(formOf(w)->editing());
    children().first()->close();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_TRUE(children().isEmpty());
}

// File > Exit asks once for each edited window, not again as each frame closes.
TEST_P(CloseBoxTest, ExitAsksOnceForTheTypedRecord)
{
    const CloseCase& c = GetParam();
    QWidget* w = pick(c.menu, c.gst);
    ASSERT_NE(w, nullptr);
    formOf(w)->cmdAdd->click();
    c.type(w);
    messages.answer(MsgAnswer::Yes);
    main->close();
    EXPECT_EQ(messages.count(), 1) << messages.texts().join('|').toStdString();
    // The count would also be 1 if the exit had asked and then stayed open, so the shutdown itself
    // is checked as well.
    EXPECT_TRUE(main->hasShutDown());
}

// Five windows run through the three tests above, 15 in all. The grid windows are typed into
// through the quantity cell, the sale return through its address and the receipt through its
// remark.
INSTANTIATE_TEST_SUITE_P(
    Windows, CloseBoxTest,
    ::testing::Values(
        CloseCase{"Sale", "mnuTransactionSale", true, typeQty, typedQty},
        CloseCase{"Purchase", "mnuTransactionPurchase", true, typeQty, typedQty},
        CloseCase{"SaleReturn", "mnuTransactionSaleReturn", true,
                  [](QWidget* w) { QTest::keyClicks(returnAddress(w), "MG ROAD"); },
                  [](QWidget* w) { return returnAddress(w)->text(); }},
        CloseCase{"Receipt", "mnuTransactionReceipts", false,
                  [](QWidget* w) { QTest::keyClicks(voucherRemark(w), "FOR BILL 4"); },
                  [](QWidget* w) { return voucherRemark(w)->text(); }},
        CloseCase{"AgentBill", "mnuTransactionAgentBill", false, typeQty, typedQty}),
    caseName<CloseCase>);

// ---- Close ---------------------------------------------------------------------------

class PurchaseCloseTest : public TransactionWindowTest, public ::testing::WithParamInterface<bool> {};

// cmdClose sits in the inner window while the MDI frame around it is a separate widget; both have
// to go, with and without GST.
TEST_P(PurchaseCloseTest, CloseLeavesNoEmptyFrameBehind)
{
    QWidget* w = pick("mnuTransactionPurchase", GetParam());
    ASSERT_NE(w, nullptr);
    formOf(w)->cmdClose->click();
    EXPECT_TRUE(children().isEmpty());
}

// Names the two runs, since GoogleTest would otherwise only number them; such names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Purchase, PurchaseCloseTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "WithGst" : "Plain"); });

// ---- the keyboard --------------------------------------------------------------------

struct KeyboardCase {
    const char* name;
    const char* menu;
    bool gst;
};

void PrintTo(const KeyboardCase& c, std::ostream* os) { *os << c.name; }

class FirstKeyTest : public TransactionWindowTest, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(FirstKeyTest, AltAStartsAddRightAfterTheWindowOpens)
{
    QWidget* w = pick(GetParam().menu, GetParam().gst);
    ASSERT_NE(w, nullptr);
    // The key goes where the keyboard is, as a user's key does.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Focus left on the main window or on its menu would send the key past the window that was
    // just opened.
    EXPECT_TRUE(w->isAncestorOf(focus)) << focus->metaObject()->className();
    QTest::keyClick(focus, Qt::Key_A, Qt::AltModifier);
    // A button's key presses it as a click shown on the screen: a moment later.
    for (int waited = 0; formOf(w)->mode() != FormMode::Add && waited < 2000; waited += 50) QTest::qWait(50);
    // The loop above ends as soon as Add is reached and gives up after 40 waits of 50 ms, 2000 ms
    // in all, so a key without effect fails here instead of hanging the run.
    EXPECT_EQ(formOf(w)->mode(), FormMode::Add) << w->windowTitle().toStdString();
}

// Four entries run with GST on and off and five with it off only, which makes 13 cases.
INSTANTIATE_TEST_SUITE_P(Windows, FirstKeyTest,
                         ::testing::Values(KeyboardCase{"SaleGst", "mnuTransactionSale", true},
                                           KeyboardCase{"Sale", "mnuTransactionSale", false},
                                           KeyboardCase{"PurchaseGst", "mnuTransactionPurchase", true},
                                           KeyboardCase{"Purchase", "mnuTransactionPurchase", false},
                                           KeyboardCase{"SaleReturnGst", "mnuTransactionSaleReturn", true},
                                           KeyboardCase{"SaleReturn", "mnuTransactionSaleReturn", false},
                                           KeyboardCase{"PurchaseReturnGst", "mnuTransactionPurchaseReturn", true},
                                           KeyboardCase{"PurchaseReturn", "mnuTransactionPurchaseReturn", false},
                                           KeyboardCase{"Receipts", "mnuTransactionReceipts", false},
                                           KeyboardCase{"Payments", "mnuTransactionPayments", false},
                                           KeyboardCase{"Income", "mnuTransactionIncome", false},
                                           KeyboardCase{"Expenses", "mnuTransactionExpenses", false},
                                           KeyboardCase{"AgentBill", "mnuTransactionAgentBill", false}),
                         caseName<KeyboardCase>);

}  // namespace
