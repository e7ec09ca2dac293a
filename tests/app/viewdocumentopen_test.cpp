/*
 * Calls registers::openViewDocument with a type word, a document code and the kind of list it
 * comes from, then checks which window appears in the MDI area, or that none does. The main test
 * drives a table of words through one loop: it closes the earlier windows, sets the GST flag,
 * opens the document and applies a type check and a common read-only check. The tests insert no
 * records, so windows are judged by type, preset fields and buttons, not by contents.
 */
#include "accounts/ui/incomeexpenseswindow.h"
#include "accounts/ui/receiptspaymentswindow.h"
#include "registers/ui/viewdocumentopen.h"
#include "commandtest.h"
#include "purchases/ui/purchasereturngstwindow.h"
#include "purchases/ui/purchasewindow.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/salereturnwindow.h"
#include "sales/ui/salewindow.h"
#include "trades/ui/wineentrywindow.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using registers::ViewOrigin;

class ViewDocumentOpenTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        // isVisible is false for any widget whose ancestors are not shown, so with a hidden main
        // window the read-only check would pass without proving anything.
        main->show();
    }
    void TearDown() override
    {
        g_blnUseGST = false;
        MenuCommandTest::TearDown();
    }
    // Null for no window as well as for several, so a stray extra window fails a case just as a
    // missing one does.
    QWidget* onlyWindow() const
    {
        const auto windows = main->mdiArea()->subWindowList();
        return windows.size() == 1 ? windows.first()->widget() : nullptr;
    }
    // A document opened from a list is for viewing: no Add, Modify or Delete shows.
    static void expectReadOnly(QWidget* w)
    {
        // Searches the whole widget tree by object name. A window without a button of that name
        // passes, as there is nothing to show.
        for (const char* name : {"cmdAdd", "cmdModify", "cmdDelete"})
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>(QString::fromLatin1(name)))
                EXPECT_FALSE(b->isVisible()) << name;
    }
};

// Gives each table row a plain function to store as its check; a null widget yields false.
template <typename W>
bool is(QWidget* w)
{
    return qobject_cast<W*>(w) != nullptr;
}

TEST_F(ViewDocumentOpenTest, EachWordOpensItsWindowReadOnly)
{
    struct Case {
        const char* word;
        ViewOrigin origin;
        bool gst;
        std::function<bool(QWidget*)> check;
    };
    // Three things pick the window. SALE from the transaction list gives frmSaleGST with GST on
    // and frmSale with it off, while from the GST register it gives frmSale even with GST on. The
    // mixed spellings show that letter case does not matter.
    const std::vector<Case> cases = {
        {"SALE", ViewOrigin::TransactionList, true, is<frmSaleGST>},
        {"SALE", ViewOrigin::GstRegister, true, is<frmSale>},
        {"sale", ViewOrigin::TransactionList, false, is<frmSale>},
        {"Purchase", ViewOrigin::TransactionList, true, is<frmPurchase>},
        {"SaleReturn", ViewOrigin::TransactionList, true, is<frmSaleReturn>},
        {"PurchaseReturn", ViewOrigin::GstRegister, true, is<frmPurchaseReturn>},
        {"PAYMENT", ViewOrigin::TransactionList, false,
         [](QWidget* w) {
             auto* v = qobject_cast<frmReciptsPayments*>(w);
             // The caption is compared with its trailing blank.
             return v && v->m_blnIsPayment && v->m_strTableName == "Payments" && v->m_strFormCaption == "Payment ";
         }},
        {"Receipts", ViewOrigin::PartyLedger, false,
         [](QWidget* w) {
             auto* v = qobject_cast<frmReciptsPayments*>(w);
             return v && !v->m_blnIsPayment && v->m_strTableName == "Receipts";
         }},
        {"Income", ViewOrigin::TransactionList, false,
         [](QWidget* w) {
             auto* v = qobject_cast<frmIncomeExpenses*>(w);
             return v && v->m_blnIsIncome;
         }},
        {"Expense", ViewOrigin::TransactionList, false,
         [](QWidget* w) {
             auto* v = qobject_cast<frmIncomeExpenses*>(w);
             return v && !v->m_blnIsIncome;
         }},
        {"WineEntry", ViewOrigin::TransactionList, false,
         [](QWidget* w) {
             auto* v = qobject_cast<frmWineEntry*>(w);
             // This window has a further button for changing records, outside the three names that
             // expectReadOnly looks for.
             return v && !v->cmdModifyCategory->isVisible();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // onlyWindow accepts exactly one child, so the window of the previous case must be gone
        // first.
        main->mdiArea()->closeAllSubWindows();
        g_blnUseGST = c.gst;
        EXPECT_TRUE(registers::openViewDocument(QString::fromLatin1(c.word), "1", main.get(), c.origin));
        QWidget* w = onlyWindow();
        // A null window ends the whole test, so the remaining rows do not run after such a
        // failure.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(c.check(w));
        expectReadOnly(w);
    }
}

TEST_F(ViewDocumentOpenTest, RowsWithoutADocumentOpenNothing)
{
    // Line rows and the Total row carry no code or no type word;
    // an out-pass and a return from a ledger open nothing.
    EXPECT_FALSE(registers::openViewDocument("Sale", "  ", main.get(), ViewOrigin::TransactionList));
    EXPECT_FALSE(registers::openViewDocument("", "5", main.get(), ViewOrigin::TransactionList));
    EXPECT_FALSE(registers::openViewDocument("StudentOutPass", "5", main.get(), ViewOrigin::TransactionList));
    // The same word opens a window from the transaction list in the table above; only the ledger
    // origin makes the difference here.
    EXPECT_FALSE(registers::openViewDocument("SaleReturn", "5", main.get(), ViewOrigin::PartyLedger));
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(ViewDocumentOpenTest, TheSameRowTwiceOpensTwoWindows)
{
    // Word, code and origin are the same in both calls, so a window that was already open would be
    // reused here if reuse existed.
    registers::openViewDocument("Purchase", "3", main.get(), ViewOrigin::GstRegister);
    registers::openViewDocument("Purchase", "3", main.get(), ViewOrigin::GstRegister);
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
}

}  // namespace
