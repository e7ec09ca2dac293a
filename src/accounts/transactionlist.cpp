/*
 * Builds the list of transactions for the chosen kinds and days, optionally with item lines under
 * the documents, and closes it with a Total row. Each kind is a row of kKinds naming its tables,
 * columns and wording, so one routine, addKind, reads them all. buildTransactionList calls it for
 * the chosen kinds in table order and passes along the running number, the sum and the text cache,
 * so numbering and total run on across kinds. The first failing query ends the build.
 */
#include "accounts/transactionlist.h"

#include "core/db.h"
#include "core/money.h"
#include "core/text.h"
#include "accounts/rowtexts.h"

#include <QHash>
#include <QSqlQuery>

namespace accounts {

namespace {

const QString kProc = QStringLiteral("fillTransactionList");

// How a kind writes its Particulars.
enum class Particulars {
    NumberAndName,  // prefix + Name + " : " + PartyName
    PartyAndRemark,  // prefix + the MParty name of Partycode + " " + Remark
    NameOnly,        // prefix + PartyName
};

// What sets one kind apart from another. The table and field names are put into the SQL as they
// stand, so they must be real names in the database.
struct KindRow {
    ListKind kind;
    const char* header;
    const char* partyField;
    const char* amountField;
    Particulars particulars;
    const char* prefix;
    const char* typeWord;
    const char* lineTable;  // nullptr: no item lines
};

// The order here is the order of the kinds in the list, whatever the order in filter.kinds.
const KindRow kKinds[] = {
    {ListKind::Sale, "SalesMain", "Partycode", "NetAmount", Particulars::NumberAndName, "Sale - ", "Sale", "SalesSub"},
    {ListKind::Purchase, "PurchaseMain", "Partycode", "NetAmount", Particulars::NumberAndName, "Purchase - ", "Purchase",
     nullptr},
    {ListKind::Receipt, "Receipts", "Partycode", "Amount", Particulars::PartyAndRemark, "Receipt from ", "Receipts",
     nullptr},
    {ListKind::Payment, "Payments", "Partycode", "Amount", Particulars::PartyAndRemark, "Payment to ", "Payment",
     nullptr},
    {ListKind::Expense, "ExpenseMain", "AccountCode", "TotalAmount", Particulars::NameOnly, "Expense : ", "Expense",
     nullptr},
    {ListKind::Income, "IncomeMain", "AccountCode", "TotalAmount", Particulars::NameOnly, "Income : ", "Income", nullptr},
    {ListKind::SaleReturn, "SaleReturnMain", "Partycode", "TotalAmount", Particulars::NumberAndName, "Sale Return - ",
     "SaleReturn", "SaleReturnSub"},
    {ListKind::PurchaseReturn, "PurchaseReturnMain", "Partycode", "NetAmount", Particulars::NumberAndName,
     "Purchase Return - ", "PurchaseReturn", "PurchaseReturnSub"},
};

const KindRow& rowOf(ListKind kind)
{
    for (const KindRow& k : kKinds)
        if (k.kind == kind) return k;
    // A kind without a row falls back to the first one, Sale.
    return kKinds[0];
}

// The chosen headers of a kind: in use, within the days, of the party when one is
// given. A stored date may carry a time, so the To day runs up to the next day's start.
struct Where {
    QString sql;
    QVariantList binds;
};

Where headerWhere(const KindRow& k, const ListFilter& f)
{
    Where w;
    // The text bounds are compared with the stored text. For 1 to 30 April 2024 they are
    // 2024-04-01 and 2024-05-01, so a document stored as "2024-04-30 18:20" is still included.
    w.sql = QStringLiteral(" WHERE h.IsInUse <> 0 AND h.Date >= ? AND h.Date < ?");
    w.binds << isoDate(f.from) << isoDate(f.to.addDays(1));
    if (!f.partyCode.trimmed().isEmpty()) {
        // Both sides are compared as numbers, so a code stored as text "12" matches a filter of
        // 12. The field differs by kind: expenses and incomes are compared on AccountCode.
        w.sql += QStringLiteral(" AND CAST(h.%1 AS REAL) = ?").arg(QString::fromLatin1(k.partyField));
        w.binds << Val(f.partyCode);
    }
    return w;
}

// Reads result columns 3 and 4, which addKind selects to suit each style. A sale named 101 to
// party ABC reads "Sale - 101 : ABC".
QString particularsOf(const KindRow& k, const QSqlQuery& q)
{
    QString text = QString::fromLatin1(k.prefix);
    switch (k.particulars) {
    case Particulars::NumberAndName:
        return text + q.value(3).toString() + QStringLiteral(" : ") + q.value(4).toString();
    case Particulars::PartyAndRemark:
        return text + q.value(3).toString() + QStringLiteral(" ") + q.value(4).toString();
    case Particulars::NameOnly: return text + q.value(4).toString();
    }
    return text;
}

// Appends the documents of one kind, moving *number and *total on. Returns false with
// list->failure set when the query fails.
bool addKind(const QSqlDatabase& db, const KindRow& k, const ListFilter& f, int* number, double* total,
             RowTexts& texts, TransactionList* list)
{
    // Lines are read only for a kind that has a line table, and only when detail is asked for.
    const bool lined = k.lineTable && f.showDetail;
    const Where w = headerWhere(k, f);
    QString columns;
    switch (k.particulars) {
    case Particulars::NumberAndName: columns = QStringLiteral("h.Name, h.PartyName"); break;
    case Particulars::PartyAndRemark:
        // A subquery rather than a join, so a document stays one row whatever MParty holds for its
        // code.
        columns = QStringLiteral("(SELECT p.Name FROM MParty p WHERE p.Code = CAST(h.Partycode AS REAL) LIMIT 1),"
                                 " h.Remark");
        break;
    // The NULL keeps the party name in column 4, as in the other styles.
    case Particulars::NameOnly: columns = QStringLiteral("NULL, h.PartyName"); break;
    }
    QString sql;
    QVariantList binds;
    if (lined) {
        // The documents with their shown lines in one pass: a document none of whose
        // lines is shown still comes once, with no line.
        QString on = QStringLiteral("s.Code = h.Code AND s.IsInUse <> 0");
        if (!f.brandCode.trimmed().isEmpty()) {
            // The brand test belongs in the join condition. In the WHERE clause it would drop each
            // document that has no line of that brand, and its amount with it.
            on += QStringLiteral(" AND s.BrandCode = ?");
            binds << Val(f.brandCode);
        }
        // Sorting by Code within the date keeps the lines of a document next to each other, which
        // the loop below relies on to write its header once. Column 5 tells whether a line was
        // joined at all.
        sql = QStringLiteral("SELECT h.Code, h.Date, h.%1, %2, s.rowid IS NOT NULL, i.ItemCode, i.Name, s.TotalQty,"
                             " s.NetTotal FROM %3 h LEFT JOIN %4 s ON %5 LEFT JOIN MItemMaster i ON i.Code = s.ItemCode"
                             "%6 ORDER BY h.Date, h.Code, s.SlNo")
                  .arg(QString::fromLatin1(k.amountField), columns, QString::fromLatin1(k.header),
                       QString::fromLatin1(k.lineTable), on, w.sql);
    } else {
        sql = QStringLiteral("SELECT h.Code, h.Date, h.%1, %2 FROM %3 h%4 ORDER BY h.Date")
                  .arg(QString::fromLatin1(k.amountField), columns, QString::fromLatin1(k.header), w.sql);
    }
    // The brand value, if any, is already in binds, since its placeholder stands in the join,
    // ahead of those in the WHERE clause.
    binds << w.binds;
    db::Result r = db::exec(db, sql, binds);
    if (!r) {
        list->failure = sqlFailure(r.error, kProc);
        return false;
    }
    QSqlQuery& q = r.query;
    const QString type = QString::fromLatin1(k.typeWord);
    QString previous;
    int line = 0;
    // Needed for a first document whose code is empty, which would otherwise equal the empty
    // starting value of previous and get no header row.
    bool first = true;
    while (q.next()) {
        const QString code = q.value(0).toString();
        // The joined rows repeat the header values, so the amount is added only when the code
        // changes: a sale of 500 with three lines adds 500, not 1500.
        if (first || code != previous) {
            first = false;
            previous = code;
            line = 0;
            const double amount = q.value(2).toDouble();
            *total += amount;
            list->rows.push_back({QString::number(++*number), texts.day(q.value(1).toString()), particularsOf(k, q),
                                  texts.money(amount), code, type});
        }
        // A document with no shown line has its header row already and gets nothing more.
        if (!lined || !q.value(5).toBool()) continue;
        // Line rows count from 1 again under each document and leave the code and type empty,
        // which sets them apart from document rows.
        list->rows.push_back({QStringLiteral("' ") + QString::number(++line), q.value(6).toString(),
                              q.value(7).toString() + QStringLiteral(" : ") + texts.number(q.value(8).toDouble()),
                              texts.money(q.value(9).toDouble()), QString(), QString()});
    }
    return true;
}

}  // namespace

QString listTypeWord(ListKind kind) { return QString::fromLatin1(rowOf(kind).typeWord); }

TransactionList buildTransactionList(const QSqlDatabase& db, const ListFilter& filter)
{
    TransactionList list;
    int number = 0;
    double total = 0;
    RowTexts texts;
    for (const KindRow& k : kKinds) {
        if (!filter.kinds.contains(k.kind)) continue;
        // What earlier kinds added stays in the list, but no Total row follows a failure.
        if (!addKind(db, k, filter, &number, &total, texts, &list)) return list;
    }
    // Rounded first, so that amounts adding up to nothing leave no Total row.
    if (roundHalfAway(total) > 0) {
        list.rows.push_back({QString(), QString(), QStringLiteral("Total"), money(total), QString(), QString()});
        list.hasTotal = true;
    }
    return list;
}

}  // namespace accounts
