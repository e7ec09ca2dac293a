#include "registers/transactionlist.h"

#include "admin/studentstore.h"
#include "core/db.h"
#include "core/keptrows.h"
#include "core/money.h"
#include "core/text.h"
#include "registers/documenttables.h"
#include "registers/rowtexts.h"
#include "masters/billparty.h"

#include <QHash>
#include <QStringBuilder>
#include <utility>

namespace registers {

namespace {

const QString kProc = QStringLiteral("fillTransactionList");

// How a kind writes its Particulars.
enum class Particulars {
    NumberAndName,  // prefix + Name + " : " + PartyName
    PartyAndRemark,  // prefix + the MParty name of Partycode (a member's: SalePartyName) + " " + Remark
    NameOnly,        // prefix + PartyName
};

struct KindRow {
    ListKind kind;
    QString header;
    const char* partyField;
    const char* amountField;
    Particulars particulars;
    const char* prefix;
    const char* typeWord;
    QString lineTable;  // empty: no item lines
};

using registers::Document;
using registers::documentTables;

const KindRow kKinds[] = {
    {ListKind::Sale, documentTables(Document::Sale).header, "Partycode", "NetAmount", Particulars::NumberAndName,
     "Sale - ", "Sale", documentTables(Document::Sale).lines},
    {ListKind::Purchase, documentTables(Document::Purchase).header, "Partycode", "NetAmount",
     Particulars::NumberAndName, "Purchase - ", "Purchase", {}},
    {ListKind::Receipt, QStringLiteral("Receipts"), "Partycode", "Amount", Particulars::PartyAndRemark,
     "Receipt from ", "Receipts", {}},
    {ListKind::Payment, QStringLiteral("Payments"), "Partycode", "Amount", Particulars::PartyAndRemark, "Payment to ",
     "Payment", {}},
    {ListKind::Expense, QStringLiteral("ExpenseMain"), "AccountCode", "TotalAmount", Particulars::NameOnly,
     "Expense : ", "Expense", {}},
    {ListKind::Income, QStringLiteral("IncomeMain"), "AccountCode", "TotalAmount", Particulars::NameOnly, "Income : ",
     "Income", {}},
    {ListKind::SaleReturn, documentTables(Document::SaleReturn).header, "Partycode", "TotalAmount",
     Particulars::NumberAndName, "Sale Return - ", "SaleReturn", documentTables(Document::SaleReturn).lines},
    {ListKind::PurchaseReturn, documentTables(Document::PurchaseReturn).header, "Partycode", "NetAmount",
     Particulars::NumberAndName, "Purchase Return - ", "PurchaseReturn", documentTables(Document::PurchaseReturn).lines},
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
        // The party fields are NOCASE text: a BINARY comparison lets the index on their
        // numeric value serve.
        w.sql += QStringLiteral(" AND CAST(h.%1 AS REAL) COLLATE BINARY = ? AND %2")
                     .arg(QString::fromLatin1(k.partyField),
                          masters::namesPartySql(k.header, QStringLiteral("h")));
        w.binds << Val(f.partyCode);
    }
    return w;
}

// The columns of a kind's statement; the line columns only when lines are shown.
enum Column {
    ColDocument,  // the header's rowid: a new one starts the next document
    ColCode,
    ColDate,
    ColAmount,
    ColFirst,   // the number, or the party's master name
    ColSecond,  // the party name, or the remark
    ColHasLine,
    ColItem,  // the item's rowid, NULL when the master has no such item
    ColItemCode,
    ColItemName,
    ColQty,
    ColNet,
};

QString particularsOf(const KindRow& k, const db::SqliteStatement& q)
{
    const QLatin1String prefix(k.prefix);
    switch (k.particulars) {
    case Particulars::NumberAndName:
        return prefix % q.value(ColFirst).toString() % QLatin1String(" : ") % q.value(ColSecond).toString();
    case Particulars::PartyAndRemark:
        return prefix % q.value(ColFirst).toString() % QLatin1Char(' ') % q.value(ColSecond).toString();
    case Particulars::NameOnly: return prefix % q.value(ColSecond).toString();
    }
    return prefix;
}

// The texts of item lines, made once: a year's lines repeat a few thousand items at a
// few quantities.
class LineTexts {
public:
    explicit LineTexts(RowTexts& texts) : m_texts(texts) {}

    // "' 1", "' 2", ...
    const QString& serial(int number)
    {
        while (m_serials.size() < number) m_serials.push_back(QStringLiteral("' ") + QString::number(m_serials.size() + 1));
        return m_serials[number - 1];
    }

    // The item code and "name : quantity" of the statement's current line.
    const std::pair<QString, QString>& item(const db::SqliteStatement& q)
    {
        const QVariant row = q.value(ColItem);
        const double qty = q.value(ColQty).toDouble();
        const Key key{!row.isNull(), row.toLongLong(), qty};
        auto found = m_items.constFind(key);
        if (found == m_items.constEnd()) {
            const QString code = q.value(ColItemCode).toString();
            found = m_items.insert(key, {code, q.value(ColItemName).toString() % QLatin1String(" : ") % m_texts.number(qty)});
        }
        return *found;
    }

private:
    struct Key {
        bool known;
        qint64 row;
        double qty;
        bool operator==(const Key& o) const { return known == o.known && row == o.row && qty == o.qty; }
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.known, k.row, k.qty); }

    RowTexts& m_texts;
    QVector<QString> m_serials;
    QHash<Key, std::pair<QString, QString>> m_items;
};

bool addKind(const QSqlDatabase& db, const KindRow& k, const ListFilter& f, int* number, double* total,
             RowTexts& texts, TransactionList* list)
{
    const bool lined = !k.lineTable.isEmpty() && f.showDetail;
    const Where w = headerWhere(k, f);
    QString columns;
    switch (k.particulars) {
    case Particulars::NumberAndName: columns = QStringLiteral("h.Name, h.PartyName"); break;
    case Particulars::PartyAndRemark: {
        // A receipt taken for a member's bill names the member as the bill did.
        const QString rule = masters::namesPartySql(k.header, QStringLiteral("h"));
        columns = QStringLiteral("CASE WHEN %1 THEN (SELECT p.Name FROM MParty p"
                                 " WHERE p.Code = CAST(h.Partycode AS REAL) LIMIT 1) ELSE h.SalePartyName END,"
                                 " h.Remark")
                      .arg(rule);
        break;
    }
    case Particulars::NameOnly: columns = QStringLiteral("NULL, h.PartyName"); break;
    }
    QString sql;
    QVariantList binds;
    if (lined) {
        // The documents with their shown lines in one pass: a document none of whose
        // lines is shown still comes once, with no line.
        QString on = QStringLiteral("s.Code = h.Code AND s.IsInUse <> 0");
        if (!f.brandCode.trimmed().isEmpty()) {
            on += QStringLiteral(" AND s.BrandCode = ?");
            binds << Val(f.brandCode);
        }
        sql = QStringLiteral("SELECT h.rowid, h.Code, h.Date, h.%1, %2, s.rowid IS NOT NULL, i.rowid, i.ItemCode,"
                             " i.Name, s.TotalQty, s.NetTotal FROM %3 h LEFT JOIN %4 s ON %5"
                             " LEFT JOIN MItemMaster i ON i.Code = s.ItemCode%6 ORDER BY h.Date, h.Code, s.SlNo")
                  .arg(QString::fromLatin1(k.amountField), columns, k.header,
                       k.lineTable, on, w.sql);
    } else {
        sql = QStringLiteral("SELECT h.rowid, h.Code, h.Date, h.%1, %2 FROM %3 h%4 ORDER BY h.Date")
                  .arg(QString::fromLatin1(k.amountField), columns, k.header, w.sql);
    }
    binds << w.binds;

    const QString type = QString::fromLatin1(k.typeWord);
    LineTexts lines(texts);
    qint64 previous = 0;
    int line = 0;
    bool first = true;
    const auto addRow = [&](const db::SqliteStatement& q) {
        const qint64 document = q.value(ColDocument).toLongLong();
        if (first || document != previous) {
            first = false;
            previous = document;
            line = 0;
            const double amount = q.value(ColAmount).toDouble();
            *total += amount;
            QStringList row;
            row.reserve(kListColumns);
            row << QString::number(++*number) << texts.day(q.value(ColDate).toString()) << particularsOf(k, q)
                << texts.money(amount) << q.value(ColCode).toString() << type;
            list->rows.push_back(std::move(row));
        }
        if (!lined || !q.value(ColHasLine).toBool()) return;
        const auto& [itemCode, particulars] = lines.item(q);
        QStringList row;
        row.reserve(kListColumns);
        row << lines.serial(++line) << itemCode << particulars << texts.money(q.value(ColNet).toDouble())
            << QString() << QString();
        list->rows.push_back(std::move(row));
    };
    if (const Failure read = db::forEachKeptRow(db, sql, binds, addRow)) {
        list->failure = inProcedure(read, kProc);
        return false;
    }
    return true;
}

const QString kWineType = QStringLiteral("WineEntry");

// Wine register entries of every working period: "Wine Entry - " number " : " outlet, with
// no amount, so they add nothing to the Total.
bool addWineEntries(const QSqlDatabase& db, const ListFilter& f, int* number, RowTexts& texts, TransactionList* list)
{
    QString sql = QStringLiteral(
        "SELECT w.Code, w.Date, w.Name, (SELECT p.Name FROM MParty p WHERE p.Code = CAST(w.Partycode AS REAL) "
        "LIMIT 1) FROM WineMain w WHERE w.Date >= ? AND w.Date < ?");
    QVariantList binds{isoDate(f.from), isoDate(f.to.addDays(1))};
    if (!f.partyCode.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CAST(w.Partycode AS REAL) = ?");
        binds << Val(f.partyCode);
    }
    sql += QStringLiteral(" ORDER BY w.Date, CAST(w.Name AS REAL)");
    const auto addRow = [&](const db::SqliteStatement& q) {
        QStringList row;
        row.reserve(kListColumns);
        row << QString::number(++*number) << texts.day(q.value(1).toString())
            << QLatin1String("Wine Entry - ") % q.value(2).toString() % QLatin1String(" : ") % q.value(3).toString()
            << QString() << q.value(0).toString() << kWineType;
        list->rows.push_back(std::move(row));
    };
    if (const Failure read = db::forEachKeptRow(db, sql, binds, addRow)) {
        list->failure = inProcedure(read, kProc);
        return false;
    }
    return true;
}

const QString kOutPassType = QStringLiteral("StudentOutPass");

// Out-passes: the pass, its student ("Name / FName - AdmNo") and the student's class of
// the year, the guardian and the time of leaving. No amount: they add nothing to the Total.
bool addOutPasses(const QSqlDatabase& db, const ListFilter& f, int* number, RowTexts& texts, TransactionList* list)
{
    const QString classColumn = studentClassColumn(db, f.classYear);
    QString sql = QStringLiteral(
        "SELECT o.Code, o.Date, o.Name, CASE WHEN s.rowid IS NULL THEN '' ELSE IFNULL(s.Name, '') || ' / ' || "
        "IFNULL(s.FName, '') || ' - ' || IFNULL(s.AdmNo, '') END, o.Remark, %1, o.Guardian, o.RelationWithStudent, "
        "o.OutGoingTime FROM StudentOutPass o LEFT JOIN StudentSchool s ON s.Code = o.PartyCode%2 "
        "WHERE o.IsInUse <> 0 AND o.Date >= ? AND o.Date < ?");
    sql = classColumn.isEmpty()
              ? sql.arg(QStringLiteral("NULL"), QString())
              : sql.arg(QStringLiteral("(SELECT c.Name FROM ClassSchool c WHERE c.Code = CAST(s.\"%1\" AS TEXT) "
                                       "LIMIT 1)")
                            .arg(classColumn),
                        QString());
    QVariantList binds{isoDate(f.from), isoDate(f.to.addDays(1))};
    if (!f.partyCode.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CAST(o.PartyCode AS REAL) = ?");
        binds << Val(f.partyCode);
    }
    sql += QStringLiteral(" ORDER BY o.Date");
    const auto text = [](const db::SqliteStatement& q, int c) {
        const QVariant v = q.value(c);
        return v.isNull() ? QString() : v.toString();
    };
    const auto addRow = [&](const db::SqliteStatement& q) {
        QStringList row;
        row.reserve(kOutPassListColumns);
        row << QString::number(++*number) << texts.day(text(q, 1)) << text(q, 2) << text(q, 3) << text(q, 4)
            << text(q, 5) << text(q, 6) << text(q, 7) << text(q, 8) << text(q, 0) << kOutPassType;
        list->rows.push_back(std::move(row));
    };
    if (const Failure read = db::forEachKeptRow(db, sql, binds, addRow)) {
        list->failure = inProcedure(read, kProc);
        return false;
    }
    return true;
}

}  // namespace

QString listTypeWord(ListKind kind)
{
    if (kind == ListKind::StudentOutPass) return kOutPassType;
    if (kind == ListKind::WineEntry) return kWineType;
    return QString::fromLatin1(rowOf(kind).typeWord);
}

TransactionList buildTransactionList(const QSqlDatabase& db, const ListFilter& filter)
{
    TransactionList list;
    int number = 0;
    double total = 0;
    RowTexts texts;
    for (const KindRow& k : kKinds) {
        if (!filter.kinds.contains(k.kind)) continue;
        if (!addKind(db, k, filter, &number, &total, texts, &list)) return list;
    }
    if (filter.kinds.contains(ListKind::WineEntry) && !addWineEntries(db, filter, &number, texts, &list)) return list;
    if (filter.kinds.contains(ListKind::StudentOutPass) && !addOutPasses(db, filter, &number, texts, &list))
        return list;
    // Rounded first, so that amounts adding up to nothing leave no Total row.
    if (roundHalfAway(total) > 0) {
        list.rows.push_back({QString(), QString(), QStringLiteral("Total"), money(total), QString(), QString()});
        list.hasTotal = true;
    }
    return list;
}

}  // namespace registers
