// Every store's save while another program holds the data file's write lock: the save
// waits its turn, the status line is told, and the save goes through once the other
// write ends. The lock is let go when the save says it waits, so a save that did not run
// again (SQLite's own wait alone) would give up and fail its row.
#include "accounts/voucher.h"
#include "commandtest.h"
#include "accounts/voucherstore.h"
#include "core/busywait.h"
#include "core/globals.h"
#include "diary/taskform.h"
#include "diary/taskstore.h"
#include "loans/loanaccountstore.h"
#include "masters/itemstore.h"
#include "masters/partystore.h"
#include "purchases/purchasesave.h"
#include "sales/salesave.h"
#include "stock/stockposting.h"
#include "students/memberimport.h"
#include "support/fixture.h"
#include "support/params.h"
#include "support/sharedfolder.h"
#include "support/shortbusywait.h"
#include "support/workbookfiles.h"
#include "trades/agentbillstore.h"
#include "trades/agentbilltotals.h"

#include <QDir>
#include <QStatusBar>
#include <functional>

namespace {

const QString kPeriod = QStringLiteral("3");

// One store's save, run by both parameterised tests below. The folder argument is the test's own
// folder; the member import alone uses it, for the workbook it reads.
struct BusyCase {
    const char* name;
    // Saves one record; true when the store says it saved.
    std::function<bool(const QSqlDatabase& db, const QString& folder)> save;
    const char* stored;  // counts what the save wrote: 1 once it went through
};

bool savedItem(const QSqlDatabase& db, const QString&)
{
    items::ItemRecord item;
    item.name = QStringLiteral("BUSY RICE");
    return items::saveItem(db, item, true, QStringLiteral("1")).ok;
}

bool savedParty(const QSqlDatabase& db, const QString&)
{
    masters::PartyRecord party;
    party.name = QStringLiteral("BUSY TRADERS");
    party.accountTypeCode = QStringLiteral("3");
    return masters::saveParty(db, masters::PartyTable::Party, party, true).ok;
}

bool savedTask(const QSqlDatabase& db, const QString&)
{
    diary::TaskContext context = diary::currentTaskContext();
    diary::TaskEntry e = okValue(diary::clearTaskDetail(db, context, {}));
    e.party = QStringLiteral("RAVI");
    e.partyCode = QStringLiteral("7");
    e.task = QStringLiteral("CALL");
    e.taskCode = QStringLiteral("1");
    return diary::saveTask(db, e, true, context).ok;
}

// Writes a workbook with a header row and two members, then imports it. The query for this case
// yields 1 only when both rows arrived, so an import that stored one member counts as 0 and fails.
bool importedMembers(const QSqlDatabase& db, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("members.xlsx"));
    if (!writeXlsx(path, {TestSheet{QStringLiteral("Members"),
                                    {{T("Code"), T("Name")}, {T("501"), T("ASHA")}, {T("502"), T("BINU")}}}}))
        return false;
    return students::ExtractFile(db, path).ok;
}

bool savedLoanAccount(const QSqlDatabase& db, const QString&)
{
    loans::LoanAccount a;
    a.name = QStringLiteral("L-1");
    a.sessionCode = QStringLiteral("1");
    a.companyCode = QStringLiteral("2");
    a.dateOfBond = a.dateOfDisbursement = a.dueDate = QDate(2024, 4, 1);
    return loans::saveLoanAccount(db, a, {}, true).ok;
}

bool savedReceipt(const QSqlDatabase& db, const QString&)
{
    accounts::Voucher v = accounts::newVoucher(QDate(2024, 4, 2));
    v.partyCode = QStringLiteral("7");
    v.partyName = QStringLiteral("RAVI");
    v.accountCode = QStringLiteral("1");
    v.amount = 250;
    accounts::VoucherContext ctx;
    ctx.exhibitionCode = kPeriod;
    ctx.userCode = QStringLiteral("5");
    return accounts::saveVoucher(db, v, ctx).ok;
}

bool savedSaleBill(const QSqlDatabase& db, const QString&)
{
    sales::SaleBill b;
    b.isCash = true;
    b.partyName = QStringLiteral("RAVI");
    b.date = QDate(2024, 4, 2);
    sales::SaleLine l;
    l.itemKey = 7;
    l.qty = 1;
    l.rate = 100;
    b.lines = {l};
    // Has to follow the assignment of b.lines: the call is given the bill alone, so a line added
    // afterwards would not be reckoned in.
    sales::recomputeForSave(b, false, sales::RoundOff::Off);
    sales::SaleSaveContext ctx;
    ctx.period = kPeriod.toLongLong();
    ctx.userCode = QStringLiteral("5");
    return sales::saveSale(db, b, ctx).ok;
}

bool savedPurchase(const QSqlDatabase& db, const QString&)
{
    purchases::PurchaseBill b;
    b.header.isCash = true;
    b.header.partyName = QStringLiteral("SUPPLIER");
    b.header.date = b.header.purchaseDate = QDate(2024, 4, 1);
    purchases::PurchaseLine l;
    l.itemCode = purchases::CellNumber::plain(7);
    l.qty = {10, purchases::CellNumber::Shown::Typed, QStringLiteral("10")};
    l.cp = purchases::CellNumber::fixed(10);
    b.lines = {l};
    return purchases::savePurchase(db, b, {purchases::PurchaseKind::GST, false, kPeriod, QStringLiteral("5")}).ok;
}

bool savedAgentBill(const QSqlDatabase& db, const QString&)
{
    trades::AgentBill b;
    b.header.partyCode = QStringLiteral("7");
    b.header.partyName = QStringLiteral("Gulf Links");
    b.header.date = QDate(2024, 4, 2);
    trades::AgentBillLine l;
    l.slNo = QStringLiteral("1");
    l.candidateName = QStringLiteral("Anil");
    l.serviceCharge = 1000;
    b.lines = {l};
    // Fills b.amounts from the lines, here a single service charge of 1000, so it runs after the
    // lines are set and before the bill is saved.
    trades::workOutBill(b.lines, b.amounts, false);
    return trades::saveAgentBill(db, b, {kPeriod, QStringLiteral("5")}).ok;
}

// Adds no record of its own that a query could count. Its entry in kCases therefore uses "SELECT
// 1", and the returned bool alone tells whether the recalculation went through.
bool recalculatedStock(const QSqlDatabase& db, const QString&)
{
    return !stock::recalculateStock(db, kPeriod, {}).failed();
}

// Plays both programs in one thread: db is the program that saves, m_other a second connection to
// the same file. The busy notifier is called from inside the waiting save and lets go of whatever
// m_other holds, so the save's next try can succeed without a timer or a second thread.
class BusySavesTest : public DbTest, public ::testing::WithParamInterface<BusyCase> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strSessionCode = QStringLiteral("1");
        // The saves refer to these rows by code: task 1 in savedTask, party 7 in the task, receipt
        // and agent bill, item 7 in the sale and the purchase. They go in before m_other opens,
        // while nothing can hold the file.
        sql("INSERT INTO MTask (Code, Name, SessionCode, CompanyCode) VALUES (1, 'CALL', '1', '1')");
        sql("INSERT INTO MParty (Code, Name, AccountTypeCode) VALUES (7, 'RAVI', 3)");
        sql("INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')");
        const Failure opened = db::openDataFile(dataFile(), QStringLiteral("other"), &m_other);
        ASSERT_FALSE(opened.failed()) << opened.description.toStdString();
        db::setBusyNotifier([this](bool waiting) {
            m_notices << waiting;
            // Stays true if the ROLLBACK fails, so the test's check of m_held reports it and
            // TearDown tries once more.
            if (waiting && m_held) m_held = !db::exec(m_other, QStringLiteral("ROLLBACK")).ok;
            // Resets the open SELECT, which gives up its read lock. In the write lock test the
            // query was never run and this changes nothing.
            if (waiting) m_reading.finish();
        });
    }
    void TearDown() override
    {
        // The notifier captures this fixture, so it is removed first. The query then goes before
        // its connection, and the handle before closeConnection, because Qt wants no query or
        // handle left on a connection that is being removed.
        db::setBusyNotifier(nullptr);
        if (m_held) db::exec(m_other, QStringLiteral("ROLLBACK"));
        m_reading = QSqlQuery();
        m_other = QSqlDatabase();
        db::closeConnection(QStringLiteral("other"));
        g_strSessionCode.clear();
        DbTest::TearDown();
    }

    // The other program's write: it holds the lock until the save says it waits.
    void holdTheWriteLock()
    {
        // IMMEDIATE takes the write lock at once; a plain BEGIN would take it only at the first
        // write. The HELD row is never committed, so finding it later would mean the other write
        // had not been rolled back.
        ASSERT_TRUE(db::exec(m_other, QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(db::exec(m_other, QStringLiteral("INSERT INTO MExhibition (Code, Name) VALUES (9, 'HELD')")));
        m_held = true;
    }

    // The file as a shared folder keeps it: both programs open it with the rollback journal.
    void useRollbackJournal()
    {
        // SQLite cannot leave WAL while another connection has the file open, so the second one is
        // closed for the change and opened again afterwards.
        m_other = QSqlDatabase();
        db::closeConnection(QStringLiteral("other"));
        ASSERT_FALSE(useJournal(db, Journal::Rollback).failed());
        g_cnnMain = db;
        ASSERT_FALSE(db::openDataFile(dataFile(), QStringLiteral("other"), &m_other).failed());
    }

    // The other program's read under way (a long report), until the save says it waits.
    void readUnderWay()
    {
        m_reading = QSqlQuery(m_other);
        m_reading.setForwardOnly(true);
        // A SELECT that has stepped to a row and is not finished keeps its shared lock. With the
        // rollback journal, a writer needs every such lock gone before it can commit.
        ASSERT_TRUE(m_reading.exec(QStringLiteral("SELECT name FROM sqlite_master")));
        ASSERT_TRUE(m_reading.next());
    }

    QSqlDatabase m_other;
    QSqlQuery m_reading;
    // True while m_other has its write transaction open; TearDown reads it to end that transaction
    // if a test stopped early.
    bool m_held = false;
    QList<bool> m_notices;
    // A save that only waited in SQLite gives up after 3 s.
    ShortBusyWait m_wait{3000};
};

TEST_P(BusySavesTest, SaveWaitsForTheOtherProgramsWriteSaysSoAndGoesThrough)
{
    holdTheWriteLock();
    EXPECT_TRUE(GetParam().save(db, folder()));
    // False only if the notifier ran with true and its ROLLBACK worked, so the save did meet the
    // lock.
    EXPECT_FALSE(m_held);
    // One true and one false: the wait is announced once however many tries it takes, and its end
    // is announced too.
    EXPECT_EQ(m_notices, (QList<bool>{true, false}));
    EXPECT_GE(value(QString::fromLatin1(GetParam().stored)).toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibition WHERE Name = 'HELD'").toInt(), 0);
    EXPECT_EQ(messages.count(), 0);
}

// In a shared folder (the rollback journal) another program's read holds the save's
// commit back as well.
TEST_P(BusySavesTest, InASharedFolderSaveWaitsForTheOtherProgramsReadSaysSoAndGoesThrough)
{
    // Comes before readUnderWay, since it replaces m_other and a query begun on the old handle
    // would be lost with it.
    useRollbackJournal();
    readUnderWay();
    EXPECT_TRUE(GetParam().save(db, folder()));
    EXPECT_FALSE(m_reading.isActive());
    EXPECT_EQ(m_notices, (QList<bool>{true, false}));
    EXPECT_GE(value(QString::fromLatin1(GetParam().stored)).toInt(), 1);
    // The journal must still be the rollback one after the save. Under WAL a reader does not hold
    // a writer back, and the test would prove nothing about shared folders.
    EXPECT_EQ(value("PRAGMA journal_mode").toString(), "delete");
    EXPECT_EQ(messages.count(), 0);
}

const BusyCase kCases[] = {
    {"Item", savedItem, "SELECT COUNT(*) FROM MItemMaster WHERE Name = 'BUSY RICE'"},
    {"Party", savedParty, "SELECT COUNT(*) FROM MParty WHERE Name = 'BUSY TRADERS'"},
    {"Task", savedTask, "SELECT COUNT(*) FROM TaskMain"},
    {"MemberImport", importedMembers, "SELECT COUNT(*) = 2 FROM Student"},
    {"LoanAccount", savedLoanAccount, "SELECT COUNT(*) FROM MLoanAccount WHERE Name = 'L-1'"},
    {"Receipt", savedReceipt, "SELECT COUNT(*) FROM Receipts"},
    {"SaleBill", savedSaleBill, "SELECT COUNT(*) FROM SalesMain"},
    {"Purchase", savedPurchase, "SELECT COUNT(*) FROM PurchaseMain"},
    {"AgentBill", savedAgentBill, "SELECT COUNT(*) FROM AgentBillMain"},
    {"StockRecalculation", recalculatedStock, "SELECT 1"},
};

// Each of the ten cases runs in both tests above, which makes twenty.
INSTANTIATE_TEST_SUITE_P(EveryStore, BusySavesTest, ::testing::ValuesIn(kCases), caseName<BusyCase>);

}  // namespace

namespace {

using MainWindowBusyTest = MenuCommandTest;

// Here the lock is not let go during the save, so the save gives up after the shortened wait and
// returns the busy text as its failure. The message must go away in this case as well, not just
// after a save that succeeds.
TEST_F(MainWindowBusyTest, StatusLineSaysWhileASaveWaitsAndShowsItsPanelsAgainAfter)
{
    main->refreshStatusBar();
    main->show();
    QSqlDatabase other;
    ASSERT_FALSE(db::openDataFile(dataFile(), QStringLiteral("other"), &other).failed());
    ASSERT_TRUE(db::exec(other, QStringLiteral("BEGIN IMMEDIATE")));
    QStringList shown;
    QObject::connect(main->statusBar(), &QStatusBar::messageChanged, [&](const QString& text) { shown << text; });
    const ShortBusyWait wait(300);

    items::ItemRecord item;
    item.name = QStringLiteral("RICE");
    const SaveResult saved = items::saveItem(db, item, true, QStringLiteral("1"));

    EXPECT_EQ(saved.failure.description, db::busyText());
    // The empty string is the signal's report that the temporary message was cleared; QStatusBar
    // then shows again the panels that the message had covered.
    EXPECT_EQ(shown, (QStringList{frmMdiMain::saveWaitingText(), QString()}));
    EXPECT_EQ(main->statusBar()->currentMessage(), QString());
    EXPECT_EQ(messages.count(), 0);
    db::exec(other, QStringLiteral("ROLLBACK"));
    other = QSqlDatabase();
    db::closeConnection(QStringLiteral("other"));
}

}  // namespace
