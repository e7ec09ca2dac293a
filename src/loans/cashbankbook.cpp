#include "loans/cashbankbook.h"

#include "core/companyoptions.h"
#include "core/db.h"
#include "core/money.h"
#include "core/sqlitestatement.h"
#include "core/text.h"
#include "reports/crptfieldsstore.h"



namespace loans {

namespace {

const QString kProcedure = QStringLiteral("crptLoanCashBankBook");

// Where a kind's records come from.
enum class Source { Loan, Voucher, CashSale, Income, Expense };

struct Kind {
    Source source;
    const char* table;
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
    {Source::CashSale, "SalesMain", "Receipts ", "Sale ", true, 0},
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

bool listed(const Kind& k, const Scope& s)
{
    if (k.source == Source::CashSale) return s.cashAccount && !s.withoutReceipts;
    if (k.source == Source::Voucher && k.deposit) return !s.withoutReceipts;
    return true;
}

// The party named on a general record: the MParty row of its code, else the name typed.
QString partyColumn(const char* typedName)
{
    return QStringLiteral("CASE WHEN TRIM(COALESCE(x.Partycode, '')) <> '' THEN COALESCE(p.Name, '') "
                          "ELSE COALESCE(x.%1, '') END")
        .arg(QLatin1String(typedName));
}

const QString kPartyJoin = QStringLiteral(
    " LEFT JOIN MParty p ON TRIM(COALESCE(x.Partycode, '')) <> '' AND p.Code = CAST(x.Partycode AS REAL)");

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

// A kind's records in range: the name part of the particulars, and the statement's
// FROM, WHERE and ORDER BY.
struct Movement {
    QString name, rest;
};
Movement movementSql(const Kind& k, const QString& condition)
{
    QString name, join;
    switch (k.source) {
    case Source::Loan:
        name = QStringLiteral("COALESCE(a.Name, '')");
        join = QStringLiteral(" LEFT JOIN MLoanAccount a ON a.Code = x.LoanCode");
        break;
    case Source::Voucher: name = partyColumn("SalePartyName"), join = kPartyJoin; break;
    default: name = partyColumn("PartyName"), join = kPartyJoin; break;
    }
    return {name, QStringLiteral("FROM %1 x%2 WHERE %3 AND x.Date >= ? AND x.Date < ? ORDER BY x.Date, x.Name")
                      .arg(QLatin1String(k.table), join, condition)};
}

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
                           .arg(lines, QLatin1String(k.table), condition)) ||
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
// cut from the text (every row has one); both empty for a text that is no date.
struct BookDate {
    QString key, text;
};
BookDate bookDate(const QString& stored)
{
    if (stored.size() < 10 || stored[4] != u'-' || stored[7] != u'-') return {};
    return {stored.left(4) + stored.mid(5, 2) + stored.mid(8, 2),
            stored.mid(8, 2) + u'/' + stored.mid(5, 2) + u'/' + stored.mid(2, 2)};
}

// The columns of a book row, in the order bookRow gives them; the rest of the row's
// text columns are written empty.
const QStringList kBookColumns{"Group", "SubGroup", "Col1", "Col2", "Col11", "Col12"};
const QStringList kEmptyColumns = [] {
    QStringList c;
    for (int i = 3; i <= 10; ++i) c << QStringLiteral("Col%1").arg(i);
    for (int i = 21; i <= 30; ++i) c << QStringLiteral("Col%1").arg(i);
    return c;
}();

QVariantList bookRow(const QString& group, const QString& subGroup, const QString& date, const QString& particulars,
                     double withdrawal, double deposit)
{
    return {group, subGroup, date, particulars, withdrawal, deposit};
}

// The book columns of a kind's records worked out inside SQLite, as bookDate and the
// particulars' "<prefix><Name><between><name>" do (binds: kind, prefix, between): a
// year's movements are written without passing through the program row by row.
QString bookColumnsSql(const Kind& k, const QString& name)
{
    static const QString isDate =
        QStringLiteral("length(x.Date) >= 10 AND substr(x.Date, 5, 1) = '-' AND substr(x.Date, 8, 1) = '-'");
    const QString amount = QStringLiteral("CAST(COALESCE(x.%1, 0) AS REAL)").arg(QLatin1String(amountColumn(k)));
    return QStringLiteral("CASE WHEN %1 THEN substr(x.Date, 1, 4) || substr(x.Date, 6, 2) || substr(x.Date, 9, 2) "
                          "END, ?, CASE WHEN %1 THEN substr(x.Date, 9, 2) || '/' || substr(x.Date, 6, 2) || '/' || "
                          "substr(x.Date, 3, 2) END, ? || COALESCE(x.Name, '') || ? || %2, %3, %4")
        .arg(isDate, name, k.deposit ? QStringLiteral("0") : amount, k.deposit ? amount : QStringLiteral("0"));
}

// The rows of one kind, written after those before it.
Failure appendKind(const QSqlDatabase& db, const Kind& k, const CashBankBookInput& in, const Scope& s,
                   reports::CrptPartitionReplacement& out)
{
    QVariantList binds;
    const QString condition = recordCondition(k, s, binds);
    binds << isoDate(in.from) << isoDate(in.to.addDays(1));
    const QString subGroup = QLatin1String(k.subGroup), prefix = QLatin1String(k.prefix);
    const QString between = k.source == Source::Loan ? QStringLiteral(" LN ") : QStringLiteral(" ");
    QSqlError error;
    if (!k.cut) {
        const Movement m = movementSql(k, condition);
        if (!out.appendSelect(bookColumnsSql(k, m.name), m.rest, QVariantList{subGroup, prefix, between} + binds,
                              &error))
            return sqlFailure(error, kProcedure);
        return {};
    }
    // Voucher lines joined into the particulars and cut: worked out here.
    const auto lines = voucherLines(db, k, condition, binds);
    if (!lines.ok()) return lines.failure;
    const Movement m = movementSql(k, condition);
    db::SqliteStatement q;
    if (!q.prepare(db, QStringLiteral("SELECT x.Code, x.Date, x.Name, %1, x.%2 ").arg(m.name, QLatin1String(amountColumn(k))) + m.rest) ||
        !q.run(binds))
        return sqlFailure(q.error(), kProcedure);
    for (bool row = q.hasRow(); row; row = q.next()) {
        const BookDate date = bookDate(q.value(1).toString());
        QString particulars = prefix + q.value(2).toString() + between + q.value(3).toString();
        particulars = (particulars + u' ' + lines.value.value(q.value(0).toLongLong())).left(k.cut);
        const double amount = q.value(4).toDouble();
        if (!out.append(bookRow(date.key, subGroup, date.text, particulars, k.deposit ? 0 : amount,
                                k.deposit ? amount : 0),
                        &error))
            return sqlFailure(error, kProcedure);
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
                                            .arg(QLatin1String(amountColumn(k)), QLatin1String(k.table), condition),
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
    return openingBalance(db, in, s.value);
}

Fetched<int> crptLoanCashBankBook(const QSqlDatabase& db, const CashBankBookInput& in, int reportType)
{
    const Fetched<Scope> s = scopeOf(db, in);
    if (!s.ok()) return fetchFailed(s.failure, 0);
    reports::CrptPartitionReplacement out(db, reportType, in.userCode, kBookColumns, kEmptyColumns);
    QSqlError error;
    if (!out.begin(&error)) return fetchFailed(sqlFailure(error, kProcedure), 0);
    if (in.showOpeningBalance) {
        const Fetched<double> b = openingBalance(db, in, s.value);
        if (!b.ok()) return fetchFailed(b.failure, 0);
        if (!out.append(bookRow(dateKey(in.from.addDays(-1)), QStringLiteral("Opening Balance"),
                                in.from.toString(QStringLiteral("dd/MM/yy")), QStringLiteral("Opening Bal."),
                                b.value < 0 ? -b.value : 0, b.value < 0 ? 0 : b.value),
                        &error))
            return fetchFailed(sqlFailure(error, kProcedure), 0);
    }
    for (const Kind& k : kKinds) {
        if (!listed(k, s.value)) continue;
        if (const Failure f = appendKind(db, k, in, s.value, out)) return fetchFailed(f, 0);
    }
    if (!out.commit(&error)) return fetchFailed(sqlFailure(error, kProcedure), 0);
    return fetched(out.rowsWritten());
}

Fetched<QVector<CashBookRow>> readCashBankBook(const QSqlDatabase& db, const QString& userCode, int reportType)
{
    QVector<CashBookRow> written;
    QVector<int> order;
    QSqlError error;
    // The date key, kind and date text mostly repeat those of the row before: shared.
    QByteArray before[3];
    QString shared[3];
    const auto row = [&](const db::SqliteStatement& r) {
        QString texts[3];
        for (int c = 0; c < 3; ++c) {
            const QByteArrayView t = r.utf8(c);
            if (written.isEmpty() || t.isNull() != shared[c].isNull() || t != before[c]) {
                before[c] = t.toByteArray();
                shared[c] = t.isNull() ? QString() : QString::fromUtf8(t);
            }
            texts[c] = shared[c];
        }
        written.append({texts[0], texts[1], texts[2], r.text(3), r.real(4), r.real(5)});
    };
    if (!reports::readCrptFieldsRows(db, reportType, userCode, kBookColumns, {"Group", "SubGroup"}, row, &order,
                                     &error))
        return fetchFailed(sqlFailure(error, QStringLiteral("fillGrid")), QVector<CashBookRow>());
    QVector<CashBookRow> out;
    out.reserve(order.size());
    for (const int i : order) out.append(std::move(written[i]));
    return fetched(out);
}

namespace {

// Half the amounts of a book are the 0 of the other side.
QString amountText(double v)
{
    static const QString zero = money(0);
    return v == 0 ? zero : money(v);
}

}  // namespace

CashBookGrid cashBankBookGrid(const QVector<CashBookRow>& rows)
{
    CashBookGrid g;
    if (rows.isEmpty()) return g;
    g.rows.reserve(rows.size());
    double w = 0, d = 0, shownKey = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const CashBookRow& r = rows[i];
        w += r.withdrawal;
        d += r.deposit;
        QString date;
        if (Val(r.group) != shownKey) {
            date = r.date;
            shownKey = Val(r.group);
        }
        g.rows.append({QString::number(i + 1), date, r.particulars, amountText(r.withdrawal), amountText(r.deposit),
                       money(d - w), QString(), QString()});
    }
    g.total = {QString(), QString(), QStringLiteral("Total"), money(w), money(d), money(d - w), QString(), QString()};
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
    QSqlError error;
    if (!reports::keyCrptFieldsByGroup(db, reportType, userCode, &error))
        return sqlFailure(error, QStringLiteral("cmdPrint_Click"));
    return {};
}

QString cashBankBookSubHeading(const QString& accountName, const QDate& from, const QDate& to)
{
    return accountName + QStringLiteral(" Book (") + dateText(from) + QStringLiteral(" - ") + dateText(to) +
           QStringLiteral(")");
}

}  // namespace loans
