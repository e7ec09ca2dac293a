#include "accounts/transactionlist.h"

#include "core/db.h"
#include "core/money.h"
#include "core/text.h"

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
    w.sql = QStringLiteral(" WHERE h.IsInUse <> 0 AND h.Date >= ? AND h.Date < ?");
    w.binds << isoDate(f.from) << isoDate(f.to.addDays(1));
    if (!f.partyCode.trimmed().isEmpty()) {
        w.sql += QStringLiteral(" AND CAST(h.%1 AS REAL) = ?").arg(QString::fromLatin1(k.partyField));
        w.binds << Val(f.partyCode);
    }
    return w;
}

QString dayText(const QString& stored) { return dateText(QDate::fromString(stored.left(10), Qt::ISODate)); }

struct Line {
    QString itemCode;
    QString particulars;
    QString amount;
};

// Every shown line of the kind's chosen documents at once, by document Code.
bool readLines(const QSqlDatabase& db, const KindRow& k, const ListFilter& f, QHash<QString, QVector<Line>>* lines,
               Failure* failure)
{
    const Where w = headerWhere(k, f);
    QString sql = QStringLiteral("SELECT s.Code, i.ItemCode, i.Name, s.TotalQty, s.NetTotal FROM %1 s"
                                 " LEFT JOIN MItemMaster i ON i.Code = s.ItemCode"
                                 " WHERE s.IsInUse <> 0 AND s.Code IN (SELECT h.Code FROM %2 h%3)")
                      .arg(QString::fromLatin1(k.lineTable), QString::fromLatin1(k.header), w.sql);
    QVariantList binds = w.binds;
    if (!f.brandCode.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND s.BrandCode = ?");
        binds << Val(f.brandCode);
    }
    sql += QStringLiteral(" ORDER BY s.Code, s.SlNo");
    db::Result r = db::exec(db, sql, binds);
    if (!r) {
        *failure = sqlFailure(r.error, kProc);
        return false;
    }
    QSqlQuery& q = r.query;
    while (q.next()) {
        (*lines)[q.value(0).toString()].push_back(
            {q.value(1).toString(), q.value(2).toString() + QStringLiteral(" : ") + numberText(q.value(3).toDouble()),
             money(q.value(4).toDouble())});
    }
    return true;
}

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

bool addKind(const QSqlDatabase& db, const KindRow& k, const ListFilter& f, int* number, double* total,
             TransactionList* list)
{
    const bool lined = k.lineTable && f.showDetail;
    QHash<QString, QVector<Line>> lines;
    if (lined && !readLines(db, k, f, &lines, &list->failure)) return false;

    const Where w = headerWhere(k, f);
    QString columns;
    switch (k.particulars) {
    case Particulars::NumberAndName: columns = QStringLiteral("h.Name, h.PartyName"); break;
    case Particulars::PartyAndRemark:
        columns = QStringLiteral("(SELECT p.Name FROM MParty p WHERE p.Code = CAST(h.Partycode AS REAL) LIMIT 1),"
                                 " h.Remark");
        break;
    case Particulars::NameOnly: columns = QStringLiteral("NULL, h.PartyName"); break;
    }
    const QString sql = QStringLiteral("SELECT h.Code, h.Date, h.%1, %2 FROM %3 h%4 ORDER BY h.Date")
                            .arg(QString::fromLatin1(k.amountField), columns, QString::fromLatin1(k.header), w.sql);
    db::Result r = db::exec(db, sql, w.binds);
    if (!r) {
        list->failure = sqlFailure(r.error, kProc);
        return false;
    }
    QSqlQuery& q = r.query;
    const QString type = QString::fromLatin1(k.typeWord);
    while (q.next()) {
        const QString code = q.value(0).toString();
        const double amount = q.value(2).toDouble();
        *total += amount;
        list->rows.push_back({QString::number(++*number), dayText(q.value(1).toString()), particularsOf(k, q),
                              money(amount), code, type});
        if (!lined) continue;
        int line = 0;
        for (const Line& l : lines.value(code))
            list->rows.push_back({QStringLiteral("' ") + QString::number(++line), l.itemCode, l.particulars, l.amount,
                                  QString(), QString()});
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
    for (const KindRow& k : kKinds) {
        if (!filter.kinds.contains(k.kind)) continue;
        if (!addKind(db, k, filter, &number, &total, &list)) return list;
    }
    // Rounded first, so that amounts adding up to nothing leave no Total row.
    if (roundHalfAway(total) > 0) {
        list.rows.push_back({QString(), QString(), QStringLiteral("Total"), money(total), QString(), QString()});
        list.hasTotal = true;
    }
    return list;
}

}  // namespace accounts
