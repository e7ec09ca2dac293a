#include "loans/cashbankbook.h"

#include "core/companyoptions.h"
#include "core/db.h"
#include "core/money.h"
#include "core/sqlitestatement.h"
#include "core/text.h"
#include "masters/billparty.h"
#include "registers/documenttables.h"
#include "reports/crptfieldsstore.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <numeric>



namespace loans {

namespace {

const QString kProcedure = QStringLiteral("crptLoanCashBankBook");

// Where a kind's records come from.
enum class Source { Loan, Voucher, CashSale, Income, Expense };

struct Kind {
    Source source;
    const char* table;  // cash sales: the sale bills' header, named by the registers
    const char* subGroup;
    const char* prefix;
    bool deposit;
    int cut;  // particulars cut to this many characters; 0 keeps them whole
};

// The nine kinds in the order the book writes them.
const Kind kKinds[] = {
    {Source::Loan, "LoanRepayment", "Loan Repayment", "Rpt. No. ", true, 0},
    {Source::Loan, "LoanShareCapital", "Share Capital", "SC ", true, 0},
    {Source::Loan, "LoanAmountGiven", "Loan Disbursement", "LD ", false, 0},
    {Source::Loan, "LoanInsurance", "Insurance / Expences ", "Exp. ", false, 0},
    {Source::Voucher, "Receipts", "Receipts ", "Rec. ", true, 0},
    {Source::CashSale, nullptr, "Receipts ", "Sale ", true, 0},
    {Source::Voucher, "Payments", "Payments ", "Pay. ", false, 0},
    {Source::Income, "IncomeMain", "Receipts ", "Inc. ", true, 255},
    {Source::Expense, "ExpenseMain", "Receipts ", "Exp. ", false, 250},
};

// What the book takes of the account and the company.
struct Scope {
    double account = 0;
    bool cashAccount = false;      // cash sale bills go into the cash account's book only
    bool withoutReceipts = false;  // the company leaves general receipts and cash sales out
    QString exhibitionCode;
};

QString tableOf(const Kind& k)
{
    if (k.source == Source::CashSale) return registers::documentTables(registers::Document::Sale).header;
    return QLatin1String(k.table);
}

bool listed(const Kind& k, const Scope& s)
{
    if (k.source == Source::CashSale) return s.cashAccount && !s.withoutReceipts;
    if (k.source == Source::Voucher && k.deposit) return !s.withoutReceipts;
    return true;
}

// The condition choosing a kind's records of the account; `dates` follows with its
// binds. Loan movements are the working period's own; the general books count every
// period.
QString recordCondition(const Kind& k, const Scope& s, QVariantList& binds)
{
    switch (k.source) {
    case Source::Loan:
        binds << Val(s.exhibitionCode) << s.account;
        return QStringLiteral("x.IsInUse <> 0 AND x.ExhibitionCode = ? AND x.ToPartyCode = ?");
    case Source::Voucher:
        binds << s.account;
        return QStringLiteral("x.IsInUse <> 0 AND x.AccountCode = ?");
    case Source::CashSale:
        return QStringLiteral("x.IsInUse <> 0 AND x.IsCash <> 0");
    case Source::Income:
    case Source::Expense:
        binds << s.account;
        return QStringLiteral("x.IsInUse <> 0 AND CAST(x.AccountCode AS REAL) = ?");
    }
    return {};
}

const char* amountColumn(const Kind& k)
{
    switch (k.source) {
    case Source::CashSale: return "NetAmount";
    case Source::Income:
    case Source::Expense: return "TotalAmount";
    default: return "Amount";
    }
}

// A kind's records in range, by date and number: date, number, the name columns and the
// amount. Loan movements read their account's name; the other kinds the party columns,
// named in the program.
QString movementSql(const Kind& k, const QString& condition)
{
    const QString amount = QLatin1String(amountColumn(k));
    if (k.source == Source::Loan)
        return QStringLiteral("SELECT x.Date, x.Name, COALESCE(a.Name, ''), x.%1 FROM %2 x LEFT JOIN MLoanAccount a "
                              "ON a.Code = x.LoanCode WHERE %3 AND x.Date >= ? AND x.Date < ? ORDER BY x.Date, x.Name")
            .arg(amount, tableOf(k), condition);
    const QLatin1String typed(k.source == Source::Voucher ? "SalePartyName" : "PartyName");
    // A member's bill and its receipt name the member typed with them, never a party.
    const QString table = tableOf(k);
    return QStringLiteral("SELECT x.Date, x.Name, %1, x.%2, x.%3, x.Code FROM %4 x WHERE %5 AND x.Date >= ? "
                          "AND x.Date < ? ORDER BY x.Date, x.Name")
        .arg(masters::partyCodeSql(table, QStringLiteral("x"), QStringLiteral("Partycode")), typed, amount, table,
             condition);
}

enum MovementColumn { ColDate, ColName, ColParty, ColTyped, ColAmount, ColCode };
constexpr int ColLoanName = 2, ColLoanAmount = 3;

// A stored text appended as it is: most are plain digits and letters.
void appendUtf8(QString& to, QByteArrayView utf8)
{
    for (const char c : utf8)
        if (uchar(c) >= 0x80) {
            to += QString::fromUtf8(utf8);
            return;
        }
    to += QLatin1StringView(utf8.data(), utf8.size());
}

QString fromUtf8(QByteArrayView utf8)
{
    QString t;
    appendUtf8(t, utf8);
    return t;
}

// The party named on a general record: the MParty row of its code (compared as a number,
// as the code is typed), else the name typed. Each code is looked up once per book.
class PartyNames {
public:
    explicit PartyNames(const QSqlDatabase& db) : m_db(db) {}

    Fetched<QString> of(const db::SqliteStatement& r)
    {
        const QByteArrayView code = r.utf8(ColParty);
        if (std::all_of(code.begin(), code.end(), [](char c) { return c == ' '; }))
            return fetched(fromUtf8(r.utf8(ColTyped)));
        // Looked up without copying the code: most records name a party seen before.
        if (const auto it = m_names.constFind(QByteArray::fromRawData(code.data(), code.size()));
            it != m_names.constEnd())
            return fetched(*it);
        if (!m_find.isPrepared() &&
            !m_find.prepare(m_db, QStringLiteral("SELECT COALESCE(Name, '') FROM MParty WHERE Code = CAST(? AS REAL)")))
            return fetchFailed(sqlFailure(m_find.error(), kProcedure), QString());
        if (!m_find.run({QString::fromUtf8(code)}))
            return fetchFailed(sqlFailure(m_find.error(), kProcedure), QString());
        const QString name = m_find.hasRow() ? fromUtf8(m_find.utf8(0)) : QStringLiteral("");
        m_find.finish();
        m_names.insert(code.toByteArray(), name);
        return fetched(name);
    }

private:
    const QSqlDatabase& m_db;
    db::SqliteStatement m_find;
    QHash<QByteArray, QString> m_names;
};

QString blanksTrimmed(const QString& t)
{
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == u' ') ++a;
    while (b > a && t[b - 1] == u' ') --b;
    return t.mid(a, b - a);
}

// The voucher lines of the vouchers in range as one text per voucher: head, description,
// "-" and amount, the lines after the first on a new line starting with a blank.
Fetched<QHash<qint64, QString>> voucherLines(const QSqlDatabase& db, const Kind& k, const QString& condition,
                                             const QVariantList& binds)
{
    const QString lines = k.source == Source::Income ? QStringLiteral("IncomeSub") : QStringLiteral("ExpenseSub");
    db::SqliteStatement q;
    QHash<qint64, QString> out;
    if (!q.prepare(db, QStringLiteral("SELECT s.Code, COALESCE(h.Name, ''), COALESCE(s.Description, ''), s.Amount "
                                      "FROM %1 s JOIN %2 x ON x.Code = s.Code LEFT JOIN MIncomeExpense h ON "
                                      "h.Code = s.IncomeExpenseCode WHERE s.IsInUse <> 0 AND %3 AND x.Date >= ? "
                                      "AND x.Date < ? ORDER BY s.Code, s.SlNo")
                           .arg(lines, tableOf(k), condition)) ||
        !q.run(binds))
        return fetchFailed(sqlFailure(q.error(), kProcedure), out);
    for (bool row = q.hasRow(); row; row = q.next()) {
        QString& t = out[q.value(0).toLongLong()];
        if (!blanksTrimmed(t).isEmpty()) t += QStringLiteral("\r\n");
        t = blanksTrimmed(t) + u' ' + q.value(1).toString();
        t = blanksTrimmed(t) + u' ' + q.value(2).toString();
        t = blanksTrimmed(t) + u'-' + numberText(q.value(3).toDouble());
    }
    if (q.error().isValid()) return fetchFailed(sqlFailure(q.error(), kProcedure), out);
    return fetched(out);
}

QString dateKey(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// A stored date "YYYY-MM-DD..." as the book's key "YYYYMMDD" and its text "DD/MM/YY",
// cut from the text; both null for a text that is no date. Records of one date follow
// each other, so the texts of the record before are kept for the next.
class BookDates {
public:
    void read(QByteArrayView stored)
    {
        if (stored.size() >= 10 && !m_stored.isNull() && stored.first(10) == QByteArrayView(m_stored)) return;
        m_stored = stored.first(std::min<qsizetype>(stored.size(), 10)).toByteArray();
        const bool ascii = std::all_of(m_stored.begin(), m_stored.end(), [](char c) { return uchar(c) < 0x80; });
        if (!ascii) {
            // Characters, not bytes, count here; the code bytes beyond ASCII make it so.
            const QString t = QString::fromUtf8(stored);
            m_stored.clear();
            set(t.size() >= 10 && t[4] == u'-' && t[7] == u'-', t);
            return;
        }
        set(m_stored.size() >= 10 && m_stored[4] == '-' && m_stored[7] == '-', QString::fromLatin1(m_stored));
    }
    const QString& key() const { return m_key; }
    const QString& text() const { return m_text; }

private:
    void set(bool isDate, const QString& t)
    {
        if (!isDate) {
            m_key = m_text = QString();
            return;
        }
        m_key = t.left(4) + t.mid(5, 2) + t.mid(8, 2);
        m_text = t.mid(8, 2) + u'/' + t.mid(5, 2) + u'/' + t.mid(2, 2);
    }
    QByteArray m_stored;
    QString m_key, m_text;
};

// The rows of one kind, after those before it.
Failure appendKind(const QSqlDatabase& db, const Kind& k, const CashBankBookInput& in, const Scope& s,
                   PartyNames& parties, QVector<CashBookRow>& out)
{
    QVariantList binds;
    const QString condition = recordCondition(k, s, binds);
    binds << isoDate(in.from) << isoDate(in.to.addDays(1));
    const QString subGroup = QLatin1String(k.subGroup), prefix = QLatin1String(k.prefix);
    const QString between = k.source == Source::Loan ? QStringLiteral(" LN ") : QStringLiteral(" ");
    // Voucher lines joined into the particulars, which are then cut.
    Fetched<QHash<qint64, QString>> lines;
    if (k.cut) {
        lines = voucherLines(db, k, condition, binds);
        if (!lines.ok()) return lines.failure;
    }
    db::SqliteStatement q;
    if (!q.prepare(db, movementSql(k, condition)) || !q.run(binds)) return sqlFailure(q.error(), kProcedure);
    const bool loan = k.source == Source::Loan;
    BookDates dates;
    for (bool row = q.hasRow(); row; row = q.next()) {
        dates.read(q.utf8(ColDate));
        const QByteArrayView number = q.utf8(ColName);
        Fetched<QString> party;
        if (!loan) {
            party = parties.of(q);
            if (!party.ok()) return party.failure;
        }
        const QByteArrayView loanName = loan ? q.utf8(ColLoanName) : QByteArrayView();
        // Made at its length at once: a book is tens of thousands of these.
        QString particulars;
        particulars.reserve(prefix.size() + number.size() + between.size() + party.value().size() + loanName.size());
        particulars += prefix;
        appendUtf8(particulars, number);
        particulars += between;
        if (loan) appendUtf8(particulars, loanName);
        else particulars += party.value();
        if (k.cut) particulars = (particulars + u' ' + lines.value().value(q.value(ColCode).toLongLong())).left(k.cut);
        const double amount = q.real(loan ? ColLoanAmount : ColAmount);
        out.append({dates.key(), subGroup, dates.text(), particulars, k.deposit ? 0 : amount, k.deposit ? amount : 0});
    }
    if (q.error().isValid()) return sqlFailure(q.error(), kProcedure);
    return {};
}

Fetched<Scope> scopeOf(const QSqlDatabase& db, const CashBankBookInput& in)
{
    Scope s;
    s.account = Val(in.accountCode);
    s.exhibitionCode = in.exhibitionCode;
    s.withoutReceipts = companyOption(CompanyOption::CashBankBookWithoutReceipts, in.companyCode);
    bool ok = false;
    const QVariant type = db::scalar(db, QStringLiteral("SELECT AccountTypeCode FROM MParty WHERE Code = ?"),
                                     {s.account}, &ok);
    if (!ok) return fetchFailed(numberedFailure(db::kErrCommand, QStringLiteral("The account could not be read"), kProcedure), s);
    s.cashAccount = type.isValid() && Val(type.toString()) == 1;
    return fetched(s);
}

Fetched<double> openingBalance(const QSqlDatabase& db, const CashBankBookInput& in, const Scope& s)
{
    double balance = 0;
    for (const Kind& k : kKinds) {
        if (!listed(k, s)) continue;
        QVariantList binds;
        const QString condition = recordCondition(k, s, binds);
        binds << isoDate(in.from);
        bool ok = false;
        const QVariant sum = db::scalar(db,
                                        QStringLiteral("SELECT TOTAL(x.%1) FROM %2 x WHERE %3 AND x.Date < ?")
                                            .arg(QLatin1String(amountColumn(k)), tableOf(k), condition),
                                        binds, &ok);
        if (!ok)
            return fetchFailed(numberedFailure(db::kErrCommand, QStringLiteral("The opening balance could not be read"),
                                               QStringLiteral("getCashBankOpeningBalance")),
                               0.0);
        const double twoDecimals = roundHalfAway(sum.toDouble());
        balance += k.deposit ? twoDecimals : -twoDecimals;
    }
    return fetched(balance);
}

}  // namespace

Fetched<double> getCashBankOpeningBalance(const QSqlDatabase& db, const CashBankBookInput& in)
{
    const Fetched<Scope> s = scopeOf(db, in);
    if (!s.ok()) return fetchFailed(s.failure, 0.0);
    return openingBalance(db, in, s.value());
}

Fetched<QVector<CashBookRow>> cashBankBookRows(const QSqlDatabase& db, const CashBankBookInput& in)
{
    QVector<CashBookRow> rows;
    const Fetched<Scope> s = scopeOf(db, in);
    if (!s.ok()) return fetchFailed(s.failure, rows);
    if (in.showOpeningBalance) {
        const Fetched<double> b = openingBalance(db, in, s.value());
        if (!b.ok()) return fetchFailed(b.failure, rows);
        rows.append({dateKey(in.from.addDays(-1)), QStringLiteral("Opening Balance"),
                     in.from.toString(QStringLiteral("dd/MM/yy")), QStringLiteral("Opening Bal."),
                     b.value() < 0 ? -b.value() : 0, b.value() < 0 ? 0 : b.value()});
    }
    PartyNames parties(db);
    for (const Kind& k : kKinds) {
        if (!listed(k, s.value())) continue;
        if (const Failure f = appendKind(db, k, in, s.value(), parties, rows))
            return fetchFailed(f, QVector<CashBookRow>());
    }
    return fetched(rows);
}

namespace {

// The columns a book row is written to; the rest of the row's text columns are written
// empty.
const QStringList kBookColumns{"Group", "SubGroup", "Col1", "Col2", "Col11", "Col12"};
const QStringList kEmptyColumns = [] {
    QStringList c;
    for (int i = 3; i <= 10; ++i) c << QStringLiteral("Col%1").arg(i);
    for (int i = 21; i <= 30; ++i) c << QStringLiteral("Col%1").arg(i);
    return c;
}();

}  // namespace

Fetched<int> writeCashBankBook(const QSqlDatabase& db, const QVector<CashBookRow>& rows, const QString& userCode,
                               int reportType)
{
    reports::CrptPartitionReplacement out(db, reportType, userCode, kBookColumns, kEmptyColumns);
    if (Failure f = out.begin()) return fetchFailed(inProcedure(f, kProcedure), 0);
    for (const CashBookRow& r : rows)
        if (Failure f = out.append({r.group, r.subGroup, r.date, r.particulars, r.withdrawal, r.deposit}))
            return fetchFailed(inProcedure(f, kProcedure), 0);
    if (Failure f = out.commit()) return fetchFailed(inProcedure(f, kProcedure), 0);
    return fetched(out.rowsWritten());
}

Fetched<int> crptLoanCashBankBook(const QSqlDatabase& db, const CashBankBookInput& in, int reportType)
{
    const Fetched<QVector<CashBookRow>> rows = cashBankBookRows(db, in);
    if (!rows.ok()) return fetchFailed(rows.failure, 0);
    return writeCashBankBook(db, rows.value(), in.userCode, reportType);
}

namespace {

// A key text as SQLite's NOCASE collation orders it: the UTF-8 bytes with only A-Z
// folded, then the shorter first; a missing (null) text before every text.
struct NoCaseKey {
    bool null = true;
    QByteArray utf8;
};

NoCaseKey noCaseKey(const QString& t) { return t.isNull() ? NoCaseKey{} : NoCaseKey{false, t.toUtf8()}; }

int compareNoCase(const NoCaseKey& a, const NoCaseKey& b)
{
    if (a.null || b.null) return int(b.null) - int(a.null);
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
    const qsizetype n = std::min(a.utf8.size(), b.utf8.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto x = uchar(fold(a.utf8[i])), y = uchar(fold(b.utf8[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.utf8.size() < b.utf8.size() ? -1 : a.utf8.size() > b.utf8.size() ? 1 : 0;
}

}  // namespace

QVector<int> bookOrder(const QVector<CashBookRow>& rows)
{
    // Rows share few distinct keys (a date and a kind), mostly the key of the row before:
    // each distinct key is ranked once, then the rows are counted into place.
    struct Key {
        QString group, subGroup;
        bool operator==(const Key& o) const
        {
            return group.isNull() == o.group.isNull() && subGroup.isNull() == o.subGroup.isNull() &&
                   group == o.group && subGroup == o.subGroup;
        }
    };
    QHash<QString, QVector<int>> byGroup;  // group text -> ids of its distinct keys
    QVector<Key> keys;
    QVector<int> idOfRow;
    idOfRow.reserve(rows.size());
    for (const CashBookRow& r : rows) {
        const Key k{r.group, r.subGroup};
        if (!idOfRow.isEmpty() && keys[idOfRow.last()] == k) {
            idOfRow.append(idOfRow.last());
            continue;
        }
        QVector<int>& ids = byGroup[r.group];
        int id = -1;
        for (const int candidate : ids)
            if (keys[candidate] == k) id = candidate;
        if (id < 0) {
            id = int(keys.size());
            keys.append(k);
            ids.append(id);
        }
        idOfRow.append(id);
    }
    QVector<std::array<NoCaseKey, 2>> sortKeys;
    sortKeys.reserve(keys.size());
    for (const Key& k : keys) sortKeys.append({noCaseKey(k.group), noCaseKey(k.subGroup)});
    const auto compare = [&](int a, int b) {
        if (const int c = compareNoCase(sortKeys[a][0], sortKeys[b][0])) return c;
        return compareNoCase(sortKeys[a][1], sortKeys[b][1]);
    };
    QVector<int> ids(keys.size());
    std::iota(ids.begin(), ids.end(), 0);
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return compare(a, b) < 0; });
    // Keys equal but for letter case share a rank, so their rows stay as written.
    QVector<int> rank(keys.size());
    int ranks = 0;
    for (int i = 0; i < ids.size(); ++i) {
        if (i > 0 && compare(ids[i - 1], ids[i]) != 0) ++ranks;
        rank[ids[i]] = ranks;
    }
    QVector<int> start(ranks + 2, 0);
    for (const int id : idOfRow) ++start[rank[id] + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    QVector<int> position(rows.size());
    for (int r = 0; r < idOfRow.size(); ++r) position[start[rank[idOfRow[r]]]++] = r;
    return position;
}

namespace {

// The texts of the amounts a book repeats (the 0 of the other side on every row, the
// usual fees and instalments), each made once.
class AmountTexts {
public:
    const QString& of(double v)
    {
        auto it = m_texts.find(v);
        if (it == m_texts.end()) {
            if (m_texts.size() >= kMost) m_texts.clear();
            it = m_texts.insert(v, money(v));
        }
        return *it;
    }

private:
    static constexpr qsizetype kMost = 4096;
    QHash<double, QString> m_texts;
};

}  // namespace

CashBookGrid cashBankBookGrid(const QVector<CashBookRow>& rows)
{
    // The two hidden columns get no text, so the grid makes no cells for them.
    constexpr int kShownColumns = 6;
    CashBookGrid g;
    if (rows.isEmpty()) return g;
    g.rows.reserve(rows.size());
    AmountTexts amounts;
    double w = 0, d = 0, shownKey = 0;
    QString keyText;  // the date key last read, and its value
    double key = 0;
    const QVector<int> order = bookOrder(rows);
    for (int i = 0; i < rows.size(); ++i) {
        const CashBookRow& r = rows[order[i]];
        w += r.withdrawal;
        d += r.deposit;
        if (i == 0 || r.group != keyText) key = Val(r.group), keyText = r.group;
        QString date;
        if (key != shownKey) {
            date = r.date;
            shownKey = key;
        }
        QStringList& row = g.rows.emplace_back();
        row.reserve(kShownColumns);
        row << QString::number(i + 1) << date << r.particulars << amounts.of(r.withdrawal) << amounts.of(r.deposit)
            << money(d - w);
    }
    g.total = {QString(), QString(), QStringLiteral("Total"), money(w), money(d), money(d - w)};
    return g;
}

QStringList cashBankBookTitles(const QString& companyName, const QString& accountName, const QDate& from,
                               const QDate& to)
{
    return {companyName, QStringLiteral("Cash / Bank Account : ") + accountName,
            QStringLiteral("From ") + dateText(from) + QStringLiteral(" To ") + dateText(to)};
}

QStringList cashBankBookHeadings()
{
    return {"SN", "Date", "Particulars", "Withdrawal", "Deposit", "Balance", QString(), QString()};
}

QVector<int> cashBankBookWidths() { return {600, 1200, 4000, 1500, 1500, 1500, 0, 0}; }

Failure prepareCashBankBookPrint(const QSqlDatabase& db, const QString& userCode, int reportType)
{
    return inProcedure(reports::keyCrptFieldsByGroup(db, reportType, userCode), QStringLiteral("cmdPrint_Click"));
}

QString cashBankBookSubHeading(const QString& accountName, const QDate& from, const QDate& to)
{
    return accountName + QStringLiteral(" Book (") + dateText(from) + QStringLiteral(" - ") + dateText(to) +
           QStringLiteral(")");
}

}  // namespace loans
