// The Delete question of the loan windows that delete (an account, a receipt): No is its
// default, so Enter, or any answer but Yes, leaves the record where it was.
#include "core/beep.h"
#include "core/globals.h"
#include "core/ui/messagebox.h"
#include "loans/ui/loanaccountwindow.h"
#include "loans/ui/loandocentries.h"
#include "loans/ui/loanrepaymentwindow.h"
#include "loanstest.h"
#include "support/modal.h"
#include "support/params.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Chooses which window openOnTheRecord() builds.
enum class Deleting { Account, Receipt };

// One run of the tests for one window. countQuery counts a whole table, which is enough because
// SetUp stores a single record in each.
struct DeleteCase {
    const char* name;
    Deleting what;
    const char* countQuery;
};

// googletest finds this through the type's namespace and prints the name of a case instead of its
// raw bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteQuestionTest : public LoansTest, public ::testing::WithParamInterface<DeleteCase> {
protected:
    void SetUp() override
    {
        LoansTest::SetUp();
        g_strExhibitionCode = "1";
        g_strUserCode = "1";
        g_strSessionCode = "1";
        g_strCompanyCode = "2";
        // The party that the receipt below names in ToPartyCode.
        insertRow("MParty", {{"Code", 50}, {"Name", "CASH"}, {"AccountTypeCode", 1}});
        const QString loan = add(account("L-1"));
        insertRow("LoanRepayment", {{"Code", 1}, {"Name", 1}, {"LoanCode", loan}, {"Amount", 500},
                                    {"Date", "2024-03-01"}, {"IsInUse", true}, {"ExhibitionCode", 1},
                                    {"ToPartyCode", 50}});
    }
    void TearDown() override
    {
        // The window is destroyed before the globals it works with are cleared.
        window.reset();
        g_strExhibitionCode.clear();
        g_strUserCode.clear();
        g_strSessionCode.clear();
        g_strCompanyCode.clear();
        LoansTest::TearDown();
    }
    // The window of the case on its one record, with every right; its Delete button.
    QPushButton* openOnTheRecord()
    {
        QPushButton* remove = nullptr;
        if (GetParam().what == Deleting::Account) {
            auto* w = new frmLoanAccount;
            w->m_blnAdd = w->m_blnModify = w->m_blnDelete = true;
            window.reset(w);
            remove = w->form->cmdDelete;
        } else {
            auto* w = new frmLoanRepayment;
            setLoanDocMembers(w, kRepaymentEntry);
            w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = true;
            window.reset(w);
            remove = w->form->cmdDelete;
        }
        window->show();
        QApplication::setActiveWindow(window.get());
        return remove;
    }
    int records() { return value(QLatin1String(GetParam().countQuery)).toInt(); }

    std::unique_ptr<QWidget> window;
};

TEST_P(DeleteQuestionTest, AsksWithNoAsTheDefaultAndItsDefaultKeepsTheRecord)
{
    QPushButton* remove = openOnTheRecord();
    // A button can be clicked by code even when hidden, so its being visible is checked
    // separately.
    ASSERT_TRUE(remove->isVisible());
    remove->click();  // the recorder answers with the question's default
    ASSERT_EQ(messages.requests().size(), 1);
    const MessageRequest& asked = messages.requests().first();
    EXPECT_EQ(asked.text, "Are you sure, Delete");
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.defaultAnswer, MsgAnswer::No);
    EXPECT_EQ(records(), 1);
}

TEST_P(DeleteQuestionTest, AnsweringNoKeepsTheRecord)
{
    QPushButton* remove = openOnTheRecord();
    // An explicit No is queued here, so this case does not depend on the default.
    messages.answer(MsgAnswer::No);
    remove->click();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(messages.count(), 1);
}

TEST_P(DeleteQuestionTest, EnterOnTheShownQuestionPressesNoAndKeepsTheRecord)
{
    QPushButton* remove = openOnTheRecord();
    // The box the program shows, not the recorder.
    const MessageSink recorder = setMessageSink(nullptr);
    // The beep hook is taken out for the time of the real box and kept, so that it can be put back
    // below.
    const auto beep = setBeepHook(nullptr);
    installMessageBoxSink();
    QString defaultButton;
    // Set before the click, because the box blocks until it is answered. The handler runs inside
    // that wait.
    onNextModal<QMessageBox>([&defaultButton, &recorder](QMessageBox* box) {
        // Without a default button the text stays empty, and the check after the click fails
        // instead of a null pointer being used.
        if (QPushButton* b = box->defaultButton()) defaultButton = box->standardButton(b) == QMessageBox::No ? "No" : "Yes";
        // Whatever follows the answer goes to the recorder, so no further box waits.
        setMessageSink(recorder);
        QTest::keyClick(box, Qt::Key_Return);
    });
    remove->click();
    // Repeated here for the case that no box appeared and the handler never ran; the recorder must
    // be back for the other tests.
    setMessageSink(recorder);
    setBeepHook(beep);
    EXPECT_EQ(defaultButton, "No");
    EXPECT_EQ(records(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    LoanWindows, DeleteQuestionTest,
    ::testing::Values(DeleteCase{"LoanAccount", Deleting::Account, "SELECT COUNT(*) FROM MLoanAccount"},
                      DeleteCase{"LoanReceipt", Deleting::Receipt, "SELECT COUNT(*) FROM LoanRepayment"}),
    caseName<DeleteCase>);

}  // namespace
