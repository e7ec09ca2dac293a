// Taking back what a stored version of a stock document posted: every line of the
// version, in use or not, in the working period the line holds, against the direction
// its table moves stock in.
#include "stock/stockposting.h"
#include "stockfixture.h"

namespace {

struct ReversalCase {
    const char* name;
    // `table` and `tableName` must mean the same table: the first goes to reverseStock, the second
    // to the helper that inserts the lines.
    stock::LineTable table;
    const char* tableName;
    double sign;  // of the quantities taken back: the opposite of what the table's saves post
};

class VersionReversal : public StockTest, public ::testing::WithParamInterface<ReversalCase> {
protected:
    // Gives each stock row as "item period quantity", sorted by period and then item, so one
    // comparison also catches rows that should not exist.
    QStringList stockRows()
    {
        QStringList out;
        QSqlQuery q = sql("SELECT ItemCode, ExhibitionCode, QtyInHand FROM MItemStock ORDER BY 2, 1");
        while (q.next())
            out << QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return out;
    }
};

// Version 5 is taken back. Item 1 sums an in-use line of 4 and an old one of 2 to 6; item 2 goes
// back in the earlier period its line holds; item 3's line holds no period and falls to the
// save's.
TEST_P(VersionReversal, EveryLineGoesBackInItsOwnPeriodElseTheSavesOne)
{
    const ReversalCase& c = GetParam();
    const QString table = QString::fromLatin1(c.tableName);
    for (qint64 item : {1, 2, 3, 4}) makeItem(item);
    makeItem(5, {{"IsService", 1}});
    const QVariantMap version{{"Code", 5}};
    addLine(table, 1, 4, version);
    addLine(table, 1, 2, {{"Code", 5}, {"IsInUse", 0}});
    addLine(table, 2, 1.5, {{"Code", 5}, {"ExhibitionCode", kOtherPeriod}});
    addLine(table, 3, 7, {{"Code", 5}, {"ExhibitionCode", QVariant()}});
    addLine(table, 4, 0, version);  // posts nothing, so no empty row appears
    addLine(table, 5, 9, version);  // a service is never stocked
    addLine(table, 1, 100, {{"Code", 6}});  // another version

    stock::StockPoster poster(db);
    // 5 is the version's Code and 3 the save's working period, which counts only for lines without
    // one of their own.
    const Failure f = stock::reverseStock(db, poster, c.table, 5, 3, QStringLiteral("reverseStock"));

    ASSERT_FALSE(f.failed()) << qPrintable(f.description);
    // The sign is applied before the number becomes text, so for purchases item 1's row reads "1 3
    // -6".
    const auto qty = [&](double q) { return QString::number(c.sign * q); };
    EXPECT_EQ(stockRows(), QStringList({"2 2 " + qty(1.5), "1 3 " + qty(6), "3 3 " + qty(7)}));
}

// Saving a purchase or a sale return adds stock, so taking it back is -1; sales and purchase
// returns go the other way.
INSTANTIATE_TEST_SUITE_P(Tables, VersionReversal,
                         ::testing::Values(ReversalCase{"Purchases", stock::LineTable::Purchases, "PurchaseSub", -1},
                                           ReversalCase{"Sales", stock::LineTable::Sales, "SalesSub", 1},
                                           ReversalCase{"PurchaseReturns", stock::LineTable::PurchaseReturns,
                                                        "PurchaseReturnSub", 1},
                                           ReversalCase{"SaleReturns", stock::LineTable::SaleReturns,
                                                        "SaleReturnSub", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

using VersionReversalFailure = StockTest;

TEST_F(VersionReversalFailure, AFailedReadIsTheCallersProcedureAndAFailedPostingIsUpdateStock)
{
    makeItem(1);
    addLine("SalesSub", 1, 4);
    stock::StockPoster poster(db);
    sql("CREATE TRIGGER refuse BEFORE INSERT ON MItemStock BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Version 1 is addLine's default Code. Item 1 has no stock row, so the posting inserts one and
    // is refused; the failure names updateStock and not the name passed in.
    const Failure posting = stock::reverseStock(db, poster, stock::LineTable::Sales, 1, 3, QStringLiteral("reverseStock"));
    EXPECT_TRUE(posting.description.contains("refused"));
    EXPECT_EQ(posting.procedure, "updateStock");

    // With the table gone the lines cannot be read, so the run fails before any posting and the
    // failure carries the name the caller passed.
    sql("DROP TABLE SalesSub");
    const Failure named = stock::reverseStock(db, poster, stock::LineTable::Sales, 1, 3, QStringLiteral("reverseStock"));
    EXPECT_TRUE(named.failed());
    EXPECT_EQ(named.procedure, "reverseStock");
    const Failure plain = stock::reverseStock(db, poster, stock::LineTable::Sales, 1, 3, QString());
    EXPECT_TRUE(plain.failed());
    EXPECT_EQ(plain.procedure, "");
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace
