/*
 * Checks the database store of party ledgers by writing rows under an owner and reading them back.
 * Rows made up by the fixture go in through replacePartyLedger, come out through readPartyLedger,
 * and are compared as short strings of day and particulars. Fresh owners from newLedgerOwner keep
 * ledgers apart in the one table they share.
 */
#include "reports/partyledgerstore.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

class PartyLedgerStoreTest : public DbTest {
protected:
    // For a count of 7, R0 falls on 2 April (7 % 3 = 1), R1 on the 1st and R2 on the 3rd, so order
    // written and order by date differ.
    static QVector<PartyLedgerRow> ledger(int count, const QString& tag)
    {
        QVector<PartyLedgerRow> rows;
        for (int i = 0; i < count; ++i) {
            PartyLedgerRow r;
            r.date = QDate(2024, 4, 1).addDays((count - i) % 3);  // dates out of order, many equal
            r.particulars = tag + QString::number(i);
            r.deposit = i;
            r.code = i;
            rows.append(r);
        }
        return rows;
    }
    QStringList read(const QString& owner)
    {
        const Fetched<QVector<PartyLedgerRow>> rows = readPartyLedger(db, owner);
        EXPECT_TRUE(rows.ok());
        QStringList out;
        for (const PartyLedgerRow& r : rows.value()) out << r.date.toString("dd") + r.particulars;
        return out;
    }
};

TEST_F(PartyLedgerStoreTest, RowsComeBackByDateThenInTheOrderWrittenWhateverTheirNumber)
{
    for (int count : {0, 1, 7, 8, 9, 31, 32, 33, 47, 52, 70}) {
        const QString owner = newLedgerOwner();
        const QVector<PartyLedgerRow> rows = ledger(count, "R");
        ASSERT_FALSE(replacePartyLedger(db, owner, rows).failed()) << count;
        QVector<PartyLedgerRow> sorted = rows;
        // The sort must be stable: rows of equal date have to stay in the order written, which is
        // what the store is held to.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PartyLedgerRow& a, const PartyLedgerRow& b) { return a.date < b.date; });
        QStringList expected;
        for (const PartyLedgerRow& r : sorted) expected << r.date.toString("dd") + r.particulars;
        EXPECT_EQ(read(owner), expected) << count;
    }
}

TEST_F(PartyLedgerStoreTest, EachOwnerReplacesOnlyItsOwnRowsAndAFailureKeepsThem)
{
    const QString mine = newLedgerOwner(), theirs = newLedgerOwner();
    ASSERT_FALSE(replacePartyLedger(db, mine, ledger(40, "A")).failed());
    ASSERT_FALSE(replacePartyLedger(db, theirs, ledger(2, "B")).failed());
    ASSERT_FALSE(replacePartyLedger(db, mine, ledger(3, "C")).failed());
    EXPECT_EQ(read(mine).size(), 3);
    EXPECT_EQ(read(theirs).size(), 2);
    // Refuses the 36th of 40 rows, so the replacement fails on a late row; the three C rows must
    // still be there afterwards.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON crptPartyLedger WHEN NEW.Particulars = 'D35' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const Failure refused = replacePartyLedger(db, mine, ledger(40, "D"));
    EXPECT_TRUE(refused.failed());
    EXPECT_EQ(read(mine).size(), 3);
    ASSERT_FALSE(clearPartyLedger(db, mine).failed());
    EXPECT_TRUE(read(mine).isEmpty());
    EXPECT_EQ(read(theirs).size(), 2);
}

}  // namespace
