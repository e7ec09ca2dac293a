/*
 * Writes bills, batches and stored returns as bare rows, builds the returns to be saved, and reads
 * the tables back as lines of text. The row writers do not adjust one another's tables, so a test
 * has to give a batch the sold figure that its bill's links imply. A test sets up its rows, saves
 * what line() and returnOf() build under a ctx(), and checks batches(), links() and stock().
 * Comparing everything() before and after shows that a refused save wrote nothing.
 */
#pragma once
// A data file with sold bills, their batch links and purchase batches, for the sale
// return tests: rows written directly, so each test shows exactly what a return meets.
#include "sales/salereturnstore.h"
#include "salestest.h"

#include <QSqlRecord>

class SaleReturnTest : public SaleTest {
protected:
    static constexpr qint64 kPeriod = 3;
    static constexpr qint64 kEarlier = 2;

    void SetUp() override
    {
        SaleTest::SetUp();
        // Bills, batches and returns in these tests use these two items; messages and grid cells
        // show item 7 as "ITEM 7".
        for (qint64 item : {7, 8}) makeItem(item);
    }

    // A purchase batch in use: `qty` bought, `sold` of it sold.
    void addBatch(qint64 name, qint64 slNo, qint64 item, double qty, double sold, qint64 period = kPeriod)
    {
        insertRow("PurchaseSub", {{"Code", name * 100 + slNo + period * 10000}, {"Name", name}, {"SlNo", slNo},
                                  {"ItemCode", item}, {"Qty", qty}, {"TotalQty", qty}, {"SoldQty", sold},
                                  {"BalanceQty", qty - sold}, {"IsInUse", 1}, {"ExhibitionCode", period}});
    }

    struct Sold {
        qint64 slNo, item;
        double qty;
        // Extra or replacing columns for the row; the default lets a test write just {1, 7, 5}.
        QVariantMap fields = {};
    };
    // Ties a bill line to the batch it was sold from. The quantities may add up to less than the
    // line's, for pieces sold without a batch.
    struct Link {
        qint64 slNo, item, purchaseName, purchaseSlNo;
        double qty;
    };
    // A sold bill in use: header, lines and batch links, Code = 100 + number.
    void addSale(qint64 number, const QVector<Sold>& lines, const QVector<Link>& links = {},
                 qint64 period = kPeriod, const QVariantMap& header = {})
    {
        // Bill 10 gets code 110, so code and number cannot be confused. The period is not part of
        // it: the same number in two periods would give one code twice.
        const qint64 code = 100 + number;
        QVariantMap h{{"Code", code},  {"Name", number},    {"PartyName", "RAVI"}, {"IsCash", 1},
                      {"IsInUse", 1},  {"ExhibitionCode", period}};
        // QMap's insert of a whole map replaces the keys already there, so the caller's values win
        // over the defaults above.
        h.insert(header);
        insertRow("SalesMain", h);
        for (const Sold& s : lines) {
            QVariantMap row{{"Code", code},     {"Name", number},  {"SlNo", s.slNo},        {"ItemCode", s.item},
                            {"Qty", s.qty},     {"TotalQty", s.qty}, {"Rate", 100},         {"Amount", 100 * s.qty},
                            {"IsInUse", 1},     {"ExhibitionCode", period}};
            row.insert(s.fields);
            insertRow("SalesSub", row);
        }
        for (const Link& l : links)
            insertRow("SalesSubPurchase", {{"Code", code}, {"Name", number}, {"SlNo", l.slNo}, {"ItemCode", l.item},
                                           {"PurchaseSubName", l.purchaseName}, {"PurchaseSubSlNo", l.purchaseSlNo},
                                           {"Qty", l.qty}, {"IsInUse", 1}});
    }

    // A stored return written directly: header and lines of (item, qty).
    void addStoredReturn(qint64 code, qint64 name, qint64 period, const QString& bill,
                         const QVector<QPair<qint64, double>>& lines, bool inUse = true)
    {
        // Writes no batch links and changes no stock or sold figures, so such a return lowers only
        // what a bill still allows. inUse marks header and lines alike; false stands for a
        // replaced version.
        insertRow("SaleReturnMain", {{"Code", code}, {"Name", name}, {"SaleMainName", bill}, {"IsCash", 1},
                                     {"PartyName", "RAVI"}, {"IsInUse", inUse}, {"ExhibitionCode", period}});
        int slNo = 0;
        for (const auto& [item, qty] : lines)
            insertRow("SaleReturnSub", {{"Code", code}, {"Name", name}, {"SlNo", ++slNo}, {"ItemCode", item},
                                        {"Qty", qty}, {"TotalQty", qty}, {"IsInUse", inUse},
                                        {"ExhibitionCode", period}});
    }

    // Amounts and description stay unset: the save works the amounts out, and messages name the
    // item by its key.
    static sales::SaleReturnLine line(qint64 item, double qty, double rate = 100)
    {
        sales::SaleReturnLine l;
        l.itemKey = item;
        l.qty = qty;
        l.rate = rate;
        l.fromBill = true;
        return l;
    }
    static sales::SaleReturn returnOf(const QString& bill, const QVector<sales::SaleReturnLine>& lines)
    {
        sales::SaleReturn r;
        r.partyName = "RAVI";
        r.date = QDate(2024, 3, 5);
        r.saleMainName = bill;
        r.lines = lines;
        return r;
    }
    // Editing also needs the return's code to be set to the stored version it replaces.
    sales::SaleReturnSaveContext ctx(bool editing = false, qint64 period = kPeriod) const
    {
        sales::SaleReturnSaveContext c;
        c.editing = editing;
        c.period = period;
        c.userCode = "4";
        c.gst = true;
        return c;
    }

    // "Name SlNo SoldQty BalanceQty" of every batch of a period, in key order.
    QStringList batches(qint64 period = kPeriod)
    {
        return rows("SELECT Name, SlNo, SoldQty, BalanceQty FROM PurchaseSub WHERE ExhibitionCode = ? "
                    "AND IsInUse <> 0 ORDER BY Name, SlNo",
                    {period});
    }
    // "SlNo PurchaseSubName PurchaseSubSlNo Qty Period" of a version's links in use.
    QStringList links(const QString& code)
    {
        return rows("SELECT SlNo, PurchaseSubName, PurchaseSubSlNo, Qty, PurchaseSubExhibitionCode "
                    "FROM SaleReturnSubPurchase WHERE Code = ? AND IsInUse <> 0 "
                    "ORDER BY SlNo, PurchaseSubName, PurchaseSubSlNo",
                    {code});
    }
    // The row writers above leave stock alone, so this shows what the saved returns have brought
    // in.
    double stock(qint64 item, qint64 period = kPeriod)
    {
        return value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = ? AND ExhibitionCode = ?", {item, period})
            .toDouble();
    }
    QStringList rows(const QString& statement, const QVariantList& binds = {})
    {
        QStringList out;
        QSqlQuery q = sql(statement, binds);
        while (q.next()) {
            QStringList cells;
            // QVariant turns a real 2.0 into "2", which is why the expected rows show whole
            // quantities without decimals; a null gives an empty cell.
            for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
            out << cells.join(' ');
        }
        return out;
    }
    // Every row of every table a return save writes, as text.
    QStringList everything()
    {
        QStringList out;
        // Table names cannot be bound as parameters, so they are put into the statement. Ordering
        // by rowid keeps two snapshots comparable.
        for (const char* table : {"SaleReturnMain", "SaleReturnSub", "SaleReturnSubPurchase", "PurchaseSub",
                                  "MItemStock", "SalesSubPurchase"})
            for (const QString& row : rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table))))
                out << QLatin1String(table) + u'|' + row;
        return out;
    }
};
