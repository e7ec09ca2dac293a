/*
 * Turns a user's choice of party, group or due list into one of four lists of ledger rows, stores
 * the rows under an owner and reads them back as a grid. buildPartyList picks the list with
 * listToBuild, runs the matching row builder and hands its rows to reports::replacePartyLedger.
 * showPartyLedger then reads what is stored for that owner, so a build has to come first. The
 * sides follow one rule throughout: a balance is credit less debit, with debits in withdrawal and
 * credits in deposit. A failed read ends the work at once and travels back in the result.
 */
#include "registers/partyledger.h"

#include "core/money.h"
#include "core/text.h"
#include "registers/partyreads.h"
#include "stock/partylookups.h"

namespace registers {

namespace {

using Rows = QVector<reports::PartyLedgerRow>;
using stock::PartyTotal;

// Type of rows that stand for a balance and not for a document: the opening row and the rows of
// both due lists.
const QString kBlankType = QStringLiteral(" ");

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

// A balance on its side: credit as it is, debit without its sign.
void putBalance(reports::PartyLedgerRow& row, double balance)
{
    // A balance of -250 becomes a withdrawal of 250; zero goes to deposit. Deposit less withdrawal
    // therefore gives the signed balance back, which is what the grid computes.
    if (balance < 0)
        row.withdrawal = -balance;
    else
        row.deposit = balance;
}

// Each kind of document in a party's ledger, in the order the ledger lists them.
struct LedgerKind {
    PartyTotal kind;
    bool debit;  // what the party owes the firm, or money paid to it
    // Stored with the row. ledgerRowDocumentKind later matches this text, ignoring case, and finds
    // a document window only for Sale and Purchase.
    QString type;
};

// The debit flags must agree with partyBalanceRows, which adds the false kinds into owed and the
// true kinds into owing. Changing one alone would make a party's ledger close on a different
// balance than the due list shows.
const LedgerKind kLedgerKinds[] = {
    {PartyTotal::CreditSales, true, QStringLiteral("Sale")},
    {PartyTotal::CreditPurchases, false, QStringLiteral("Purchase")},
    {PartyTotal::Receipts, false, QStringLiteral("Receipts")},
    {PartyTotal::Payments, true, QStringLiteral("Payment")},
    {PartyTotal::Expenses, false, QStringLiteral("Expense")},
    {PartyTotal::Incomes, true, QStringLiteral("Income")},
};

// What doc.text holds depends on the kind: a sale shows it in brackets, only with petrolPump and
// when it isn't blank, while purchases, receipts and payments always append it.
QString particularsOf(PartyTotal kind, const registers::PartyDocument& doc, bool petrolPump)
{
    switch (kind) {
    case PartyTotal::CreditSales: {
        QString text = QStringLiteral("Sale - ") + doc.name;
        if (petrolPump && !blank(doc.text)) text += QStringLiteral(" ( ") + doc.text + QStringLiteral(" )");
        return text;
    }
    case PartyTotal::CreditPurchases:
        return QStringLiteral("Purchase (") + doc.name + QStringLiteral(") : ") + doc.text + QStringLiteral(" dated ") +
               dateText(doc.billDate);
    case PartyTotal::Receipts: return QStringLiteral("Recipt ") + doc.text;
    case PartyTotal::Payments: return QStringLiteral("Payment ") + doc.text;
    case PartyTotal::Expenses: return QStringLiteral("Expense made ");
    case PartyTotal::Incomes: return QStringLiteral("Income made ");
    }
    return QString();
}

}  // namespace

// A group code wins over a party code, and either wins over dueListMode, which only decides when
// both codes are blank.
PartyList listToBuild(const PartyLedgerChoice& choice)
{
    if (!blank(choice.groupCode)) return PartyList::GroupDueList;
    if (!blank(choice.partyCode)) return PartyList::PartyLedger;
    return choice.dueListMode ? PartyList::DueList : PartyList::SaleTotals;
}

// Goes by the names, not the codes, and tests dueListMode before the party name, so a party name
// counts only with that mode off.
PartyList listToShow(const PartyLedgerChoice& choice)
{
    if (!blank(choice.groupName)) return PartyList::GroupDueList;
    if (choice.dueListMode) return PartyList::DueList;
    return blank(choice.partyName) ? PartyList::SaleTotals : PartyList::PartyLedger;
}

Fetched<double> getOpeningBalance(const QSqlDatabase& db, const QString& partyCode, const QDate& from)
{
    Fetched<double> b = stock::getPartyBalance(db, partyCode, from);
    // Puts this function's name on the failure, so partyLedgerRows can pass it on without wrapping
    // it again.
    if (!b.ok()) b.failure.procedure = QStringLiteral("getOpeningBalance");
    return b;
}

Fetched<Rows> partyLedgerRows(const QSqlDatabase& db, const QString& partyCode, const QDate& from, const QDate& to,
                              bool petrolPump)
{
    Fetched<double> opening = getOpeningBalance(db, partyCode, from);
    if (!opening.ok()) return Fetched<Rows>(opening.failure);
    Rows out;
    // The opening row is written even for a zero balance. Its date is the day before From (1 April
    // gives 31 March), which puts it ahead of the period's documents in date order.
    reports::PartyLedgerRow forward;
    forward.partyCode = partyCode;
    forward.date = from.addDays(-1);
    forward.particulars = QStringLiteral("Closing Bal.");
    forward.type = kBlankType;
    putBalance(forward, opening.value());
    out.push_back(forward);

    const double party = Val(partyCode);
    for (const LedgerKind& k : kLedgerKinds) {
        const Fetched<QVector<registers::PartyDocument>> docs = registers::partyDocuments(db, k.kind, party, from, to);
        // One kind failing discards the rows gathered so far, so a partial ledger is never
        // returned.
        if (!docs.ok()) return Fetched<Rows>(inProcedure(docs.failure, QStringLiteral("buildPartyLedger")));
        for (const registers::PartyDocument& doc : docs.value()) {
            reports::PartyLedgerRow row;
            row.partyCode = partyCode;
            row.date = doc.date;
            row.particulars = particularsOf(k.kind, doc, petrolPump);
            (k.debit ? row.withdrawal : row.deposit) = doc.amount;
            row.code = doc.code;
            row.type = k.type;
            out.push_back(row);
        }
    }
    return out;
}

Fetched<Rows> partyBalanceRows(const QSqlDatabase& db, const masters::PartyScope& scope, bool all, const QDate& today)
{
    const QString proc = QStringLiteral("addPartyBalanceRows");
    const Fetched<QVector<masters::OrdinaryParty>> read = masters::ordinaryParties(db, scope);
    if (!read.ok()) return Fetched<Rows>(inProcedure(read.failure, proc));
    const QVector<masters::OrdinaryParty>& parties = read.value();
    // Indexed by the number of the PartyTotal value, so the six kinds must be numbered 0 to 5.
    // Totals are read once per kind for the whole scope, not once per party.
    QHash<double, double> sums[6];
    for (int k = 0; k < 6; ++k) {
        Fetched<QHash<double, double>> totals = registers::partyTotals(db, PartyTotal(k), scope);
        if (!totals.ok()) return Fetched<Rows>(inProcedure(totals.failure, proc));
        sums[k] = std::move(totals.value());
    }
    // A party without an entry for a kind counts as zero.
    const auto sum = [&sums](PartyTotal k, double party) { return sums[int(k)].value(party, 0.0); };
    Rows out;
    for (const masters::OrdinaryParty& p : parties) {
        const double v = Val(p.code);
        // The same sums, in the same order, as stock::getPartyBalance gives one party.
        const double owed = sum(PartyTotal::CreditPurchases, v) + sum(PartyTotal::Receipts, v) +
                            sum(PartyTotal::Expenses, v);
        const double owing = sum(PartyTotal::CreditSales, v) + sum(PartyTotal::Payments, v) + sum(PartyTotal::Incomes, v);
        // With purchases 500, receipts 200 and sales 900, owed is 700 and owing 900, so the
        // balance is -200 and the row shows a withdrawal of 200.
        const double balance = owed - owing;
        // The test is for exact zero, so even a tiny rounding remainder keeps a party listed.
        if (!all && balance == 0) continue;
        reports::PartyLedgerRow row;
        row.partyCode = p.code;
        row.date = today;
        // Group "North" and party "Depot" read "North - Depot", which keeps a group's parties
        // together when the due list is ordered by particulars.
        row.particulars = blank(p.groupName) ? p.name : p.groupName + QStringLiteral(" - ") + p.name;
        row.type = kBlankType;
        row.partyGroup = p.groupName;
        putBalance(row, balance);
        out.push_back(row);
    }
    return out;
}

Fetched<Rows> partySaleTotalRows(const QSqlDatabase& db, const QDate& from, const QDate& to)
{
    const QString proc = QStringLiteral("addPartySaleTotals");
    const Fetched<QVector<masters::OrdinaryParty>> read = masters::ordinaryParties(db, {});
    if (!read.ok()) return Fetched<Rows>(inProcedure(read.failure, proc));
    const QVector<masters::OrdinaryParty>& parties = read.value();
    const Fetched<QHash<double, double>> sold = registers::partySaleTotals(db, from, to);
    if (!sold.ok()) return Fetched<Rows>(inProcedure(sold.failure, proc));
    const QHash<double, double>& totals = sold.value();
    Rows out;
    for (const masters::OrdinaryParty& p : parties) {
        reports::PartyLedgerRow row;
        row.partyCode = p.code;
        row.date = from;
        row.particulars = p.name;
        // Parties with no sales in the period still get a row, with 0.
        row.withdrawal = totals.value(Val(p.code), 0.0);
        // There is no document here, so the party's own code fills the column where other rows
        // carry a document code.
        row.code = qint64(Val(p.code));
        row.type = QStringLiteral("Party");
        out.push_back(row);
    }
    return out;
}

Failure buildPartyList(const QSqlDatabase& db, const QString& owner, const PartyLedgerChoice& choice, bool petrolPump,
                       const QDate& today)
{
    Fetched<Rows> rows;
    switch (listToBuild(choice)) {
    case PartyList::GroupDueList:
        // True keeps settled parties in a group's list; the general due list below passes false
        // and drops them.
        rows = partyBalanceRows(db, {masters::PartyScope::Kind::Group, choice.groupCode.trimmed()}, true, today);
        break;
    case PartyList::PartyLedger:
        rows = partyLedgerRows(db, choice.partyCode.trimmed(), choice.from, choice.to, petrolPump);
        break;
    case PartyList::SaleTotals: rows = partySaleTotalRows(db, choice.from, choice.to); break;
    case PartyList::DueList: rows = partyBalanceRows(db, {}, false, today); break;
    }
    // Returning before the replace leaves the owner's earlier rows untouched when a builder fails.
    if (!rows.ok()) return rows.failure;
    return inProcedure(reports::replacePartyLedger(db, owner, rows.value()), QStringLiteral("cmdShow_Click"));
}

// The list must be the one the stored rows were built for, since it alone decides their order and
// how the balance column reads.
registers::LedgerGrid showPartyLedger(const QSqlDatabase& db, const QString& owner, PartyList list)
{
    using reports::LedgerOrder;
    LedgerOrder order = LedgerOrder::ByDate;
    // Set for lists where each row is a separate party's balance: a running sum across parties is
    // replaced by the row's own balance, and the code column shows the party code.
    bool balances = false;
    switch (list) {
    case PartyList::GroupDueList:
        order = LedgerOrder::ByPartyThenDate;
        balances = true;
        break;
    case PartyList::PartyLedger: break;
    case PartyList::SaleTotals: order = LedgerOrder::ByDateSaleAmount; break;
    case PartyList::DueList:
        order = LedgerOrder::ByParticulars;
        balances = true;
        break;
    }
    const Fetched<Rows> rows = reports::readPartyLedger(db, owner, order);
    if (!rows.ok()) {
        registers::LedgerGrid failed;
        failed.failure = inProcedure(rows.failure, QStringLiteral("showPartyLedger"));
        return failed;
    }
    return registers::ledgerGridOf(rows.value(), balances ? registers::LedgerBalance::PerRow : registers::LedgerBalance::Running,
                               balances);
}

QString ledgerPrintSubHeading(const PartyLedgerChoice& choice)
{
    // Party "Depot" without a group gives "Depot (", both dates joined by " - ", then ")". The two
    // names are joined with nothing between them.
    return choice.partyName + choice.groupName + QStringLiteral(" (") + dateText(choice.from) + QStringLiteral(" - ") +
           dateText(choice.to) + QStringLiteral(")");
}

}  // namespace registers
