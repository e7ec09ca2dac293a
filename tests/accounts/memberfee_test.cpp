/*
 * Checks how member fee vouchers are numbered, saved, modified and walked, first through the store
 * functions and then through the window that uses them. A voucher has a Code, new for each stored
 * version, and a number in the Name column, which stays the same when it is modified; the retired
 * version remains in the table with IsInUse 0. The fixtures build on each other: the basic one
 * adds rows to ReceiptsMembers, one adds a set of versions to walk over, and one opens and deletes
 * the window.
 */
#include "accounts/memberfeestore.h"
#include "accounts/ui/memberfeewindow.h"
#include "accountstest.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "support/params.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace accounts;

namespace {

class MemberFees : public AccountsTest {
protected:
    // The code and name arguments win over the same keys in more, while the other defaults fill in
    // just the keys that more leaves out. A test can so place a row in another period or retire it
    // by naming that one column.
    void addFee(int code, int name, QVariantMap more = {})
    {
        more.insert({{"Code", code}, {"Name", name}});
        if (!more.contains("IsInUse")) more["IsInUse"] = 1;
        if (!more.contains("ExhibitionCode")) more["ExhibitionCode"] = kPeriod;
        if (!more.contains("Date")) more["Date"] = QStringLiteral("2024-04-01");
        insertRow("ReceiptsMembers", more);
    }
    // Code and number are left empty, which makes the save store a new voucher instead of retiring
    // an old one.
    MemberFeeVoucher fee(const QString& remark = "April fees")
    {
        return {QString(), QString(), kToday, remark};
    }
};

// The highest Code, 2, gives 3 and the highest number, 9, gives 10, though one row belongs to
// period 1 and the other is retired in period 2. The empty remark is accepted too.
TEST_F(MemberFees, NumbersContinueAcrossPeriodsAndTheSaveChecksNothing)
{
    addFee(1, 8, {{"ExhibitionCode", 1}});
    addFee(2, 9, {{"ExhibitionCode", 2}, {"IsInUse", 0}});
    const SaveResult saved = saveMemberFee(db, fee(""), kPeriod, "5");
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "3");
    EXPECT_EQ(saved.number, "10");
    // Joining the columns checks four values at once. The leading bar stands after the empty
    // remark; a NULL remark would make the whole expression NULL and the comparison fail.
    EXPECT_EQ(value("SELECT Remark || '|' || ExhibitionCode || '|' || UserCode || '|' || Date FROM ReceiptsMembers "
                    "WHERE Code = 3")
                  .toString(),
              "|3|5|2024-04-01");
}

TEST_F(MemberFees, ModifyingRetiresTheShownVersionAndKeepsItsNumber)
{
    addFee(12, 7);
    std::optional<MemberFeeVoucher> shown = okValue(loadMemberFee(db, "12"));
    ASSERT_TRUE(shown);
    shown->remark = "corrected";
    const SaveResult saved = saveMemberFee(db, *shown, kPeriod, "5");
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.code, "13");
    EXPECT_EQ(saved.number, "7");
    EXPECT_EQ(rows("ReceiptsMembers", "Code = 12 AND IsInUse = 0"), 1);
    // shown still holds Code 12, which the first save retired, so a second save from the same
    // stale copy must be refused and add no row.
    EXPECT_FALSE(saveMemberFee(db, *shown, kPeriod, "5").ok) << "the old version is no longer in use";
    EXPECT_EQ(rows("ReceiptsMembers"), 2);
}

struct FeeWalkCase {
    const char* name;
    Walk move;
    QString shownCode;
    QString expectedCode;
};
// GoogleTest finds this by its name and prints the case's name in messages, where it would
// otherwise dump the struct's bytes.
void PrintTo(const FeeWalkCase& c, std::ostream* os) { *os << c.name; }

// Vouchers 1, 2 and 3 with Codes 1-3; voucher 1 saved again as Code 4.
class MemberFeeWalk : public MemberFees, public ::testing::WithParamInterface<FeeWalkCase> {
protected:
    void SetUp() override
    {
        MemberFees::SetUp();
        addFee(1, 1, {{"IsInUse", 0}});
        addFee(2, 2);
        addFee(3, 3);
        addFee(4, 1);
        // Has the highest Code and number but belongs to period 1. A walk that ignored the period
        // would land here on Last and on Next from Code 4.
        addFee(5, 4, {{"ExhibitionCode", 1}});
    }
};

// First and Last go by number: Code 4 holds number 1 and Code 3 holds number 3. Next from Code 2
// gives Code 4, since among the later Codes 3 and 4 it has the lower number. From Code 4 nothing
// in the period lies ahead. An empty result means there is no voucher to move to.
TEST_P(MemberFeeWalk, NextAndPreviousFollowTheCodeShown)
{
    EXPECT_EQ(okValue(walkMemberFees(db, kPeriod, GetParam().move, GetParam().shownCode)), GetParam().expectedCode);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemberFeeWalk,
                         ::testing::Values(FeeWalkCase{"NextFromTwoShowsOne", Walk::Next, "2", "4"},
                                           FeeWalkCase{"NextFromOneShowsNothing", Walk::Next, "4", ""},
                                           FeeWalkCase{"PreviousFromOneShowsThree", Walk::Previous, "4", "3"},
                                           FeeWalkCase{"PreviousFromThreeShowsTwo", Walk::Previous, "3", "2"},
                                           FeeWalkCase{"FirstIsNumberOne", Walk::First, "", "4"},
                                           FeeWalkCase{"LastIsNumberThree", Walk::Last, "", "3"},
                                           FeeWalkCase{"NothingShownWalksNowhere", Walk::Next, "", ""}),
                         caseName<FeeWalkCase>);

class MemberFeeWindow : public MemberFees {
protected:
    // The window goes before the base fixture is torn down. w starts as null, so a test that never
    // calls open() can still end here.
    void TearDown() override
    {
        delete w;
        MemberFees::TearDown();
    }
    void open()
    {
        w = new frmVoucher;
        // The trailing blank is why the titles checked below have two blanks before the dash.
        w->m_strFormCaption = "Members Fees ";
        w->m_strTableName = "ReceiptsMembers";
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = true;
        w->show();
    }
    QStringList numbers() const
    {
        QStringList out;
        for (int r = w->msgItem->fixedRows(); r < w->msgItem->rows(); ++r) out << w->msgItem->textMatrix(r, 0);
        return out;
    }
    static QStringList oneTo(int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i) out << QString::number(i);
        return out;
    }
    frmVoucher* w = nullptr;
};

// Add starts with 50 rows, Add Item appends five (55), Remove takes one (54) and Insert puts one
// in (55). The numbers are read again after each step, so a gap or a repeat left by any of them
// shows.
TEST_F(MemberFeeWindow, GridRowsStayNumberedThroughAddItemRemoveAndInsert)
{
    open();
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Members Fees  -Add");
    EXPECT_EQ(numbers(), oneTo(50));
    EXPECT_EQ(w->msgItem->textMatrix(0, 3), "Account");
    w->cmdAddItem->click();
    EXPECT_EQ(numbers(), oneTo(55));
    w->msgItem->setRow(10);
    // The answer is set before the click, because the question is asked while the click is being
    // handled.
    messages.answer(MsgAnswer::Yes);
    w->cmdRemoveItem->click();
    EXPECT_EQ(messages.requests().value(0).defaultAnswer, MsgAnswer::No);
    EXPECT_EQ(numbers(), oneTo(54));
    w->msgItem->setRow(3);
    w->cmdInsertBlankRow->click();
    EXPECT_EQ(numbers(), oneTo(55));
}

TEST_F(MemberFeeWindow, SaveShowsTheNumberAndRemoveNeverTakesTheCaptionRow)
{
    // A voucher of another period leaves the window empty on opening, yet the saved one still
    // continues from it with Code 2 and number 5.
    addFee(1, 4, {{"ExhibitionCode", 1}});
    open();
    EXPECT_EQ(w->txtFields[frmVoucher::NameField]->text(), "") << "the period has no voucher";
    w->form->cmdAdd->click();
    w->txtFields[frmVoucher::RemarkField]->setText("fees");
    w->form->cmdSave->click();
    EXPECT_EQ(w->windowTitle(), "Members Fees  -View");
    EXPECT_EQ(w->txtFields[frmVoucher::CodeField]->text(), "2");
    EXPECT_EQ(w->txtFields[frmVoucher::NameField]->text(), "5");
    w->getDetail("2");
    w->form->cmdModify->click();
    ASSERT_EQ(w->windowTitle(), "Members Fees  -Edit");
    ASSERT_EQ(w->msgItem->rows(), 1);
    w->cmdRemoveItem->click();
    // With just the caption row left, Remove must not even ask; a question would raise this count.
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(w->msgItem->rows(), 1);
    EXPECT_EQ(w->msgItem->textMatrix(0, 0), "S.N.");
    w->cmdAddItem->click();
    // The caption is no longer a fixed row here, so numbers() lists it first. mid(1) skips it and
    // leaves the five added rows.
    EXPECT_EQ(numbers().mid(1), oneTo(5));
    w->form->cmdSave->click();
    EXPECT_EQ(w->txtFields[frmVoucher::NameField]->text(), "5");
    EXPECT_EQ(rows("ReceiptsMembers", "Name = 5 AND IsInUse = 1 AND Remark = 'fees'"), 1);
}

}  // namespace
