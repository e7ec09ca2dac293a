/*
 * Loads, finds and saves agent bills kept as versions: the header and amounts are one row of
 * AgentBillMain, the candidates are rows of AgentBillSub, and Code ties them together. The binding
 * tables supply the column lists for reading and for writing, so a field added to a table joins
 * both. A save from the window runs through saveShownAgentBill, which checks the texts and turns
 * them into numbers, then saveAgentBill, then saveOnce, which does the writing in one transaction.
 * Loading and walking read only, and give an empty result when nothing is found, apart from a
 * failure.
 */
#include "trades/agentbillstore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/quantitycheck.h"
#include "core/text.h"
#include "trades/agentbilltotals.h"

namespace trades {

namespace {

// The header's columns; its Code and Name are read, and written from the slot taken.
constexpr BoundColumn<AgentBillHeader> kHeaderColumns[] = {
    bind::readOnly(bind::numberText<&AgentBillHeader::code>("Code")),
    bind::readOnly(bind::numberText<&AgentBillHeader::name>("Name")),
    bind::text<&AgentBillHeader::partyCode>("Partycode"),
    bind::date<&AgentBillHeader::date>("Date"),
    bind::text<&AgentBillHeader::partyName>("PartyName"),
    bind::text<&AgentBillHeader::address1>("Address1"),
    bind::text<&AgentBillHeader::address2>("Address2"),
    bind::text<&AgentBillHeader::address3>("Address3"),
    bind::text<&AgentBillHeader::companyName>("CompanyNameForInterview"),
    bind::text<&AgentBillHeader::memberCode>("MemberCode"),
};

// The round-off is kept in the column OtherExpenses. These columns are selected and written right
// after the header's, so loadAgentBill has to read them from an offset.
constexpr BoundColumn<AgentBillAmounts> kAmountColumns[] = {
    bind::number<&AgentBillAmounts::totalAmount>("TotalAmount"),
    bind::number<&AgentBillAmounts::concessionPercent>("ConcessionPercent"),
    bind::number<&AgentBillAmounts::concessionAmount>("ConcessionAmount"),
    bind::number<&AgentBillAmounts::netAmount>("NetAmount"),
    bind::number<&AgentBillAmounts::roundOff>("OtherExpenses"),
};

// A line's columns; its Code, Name and IsInUse are the version's.
constexpr BoundColumn<AgentBillLine> kLineColumns[] = {
    bind::text<&AgentBillLine::slNo>("SlNo"),
    bind::text<&AgentBillLine::candidateName>("CandidateName"),
    bind::text<&AgentBillLine::passportNo>("PassportNo"),
    bind::text<&AgentBillLine::travelDate>("TravelDate"),
    bind::text<&AgentBillLine::visaDate>("VisaDate"),
    bind::text<&AgentBillLine::flight>("Flight"),
    bind::text<&AgentBillLine::category>("Cetegory"),
    bind::number<&AgentBillLine::serviceCharge>("ServiceCharge"),
    bind::number<&AgentBillLine::ticketCancel>("TicketCancel"),
    bind::number<&AgentBillLine::total>("Total"),
    bind::number<&AgentBillLine::discount>("Discount"),
    bind::number<&AgentBillLine::paid>("Paid"),
    bind::number<&AgentBillLine::balance>("Balance"),
    bind::text<&AgentBillLine::remark>("Remark"),
};

// Takes the lines of the replaced version out of use. An empty SaveResult means the save may go
// on; a database failure becomes the result that ends it.
SaveResult retireLines(const QSqlDatabase& db, const QString& code)
{
    const db::Result r = retireLines(db, QStringLiteral("AgentBillSub"), qint64(Val(code)));
    return r ? SaveResult{} : saveFailure(r.error.text());
}

// One attempt at the save. The order matters: the slot is taken first because it may refuse, the
// old lines are retired, the new header and lines are written, and the commit comes last, so a
// return on the way commits nothing.
SaveResult saveOnce(const QSqlDatabase& db, const AgentBill& bill, const AgentBillContext& ctx)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const AgentBillHeader& h = bill.header;
    // The Name column holds the bill's number, so a modification hands its number over to be kept.
    // The slot's Code and number, not the header's own, go into everything written below.
    const VersionSlot slot = takeVersion(db, VersionToSave{.table = kAgentBillMain,
                                                           .shownCode = h.code,
                                                           .keptNumber = h.name,
                                                           .reasonField = PartyNameField});
    if (!slot.ok) return slot.refusal;
    // A blank Code is a new bill, with no earlier lines to retire. For a modification the lines
    // are found by the old Code in the header, since slot.code already belongs to the new version.
    if (!h.code.trimmed().isEmpty())
        if (SaveResult r = retireLines(db, h.code); stopped(r)) return r;
    const VersionStamp stamp{qint64(Val(ctx.exhibitionCode)), ctx.userCode};
    // Names and values are paired by position, so both lists must be joined in the same order,
    // header first and then amounts.
    if (SaveResult r = writeVersionHeader(db, kAgentBillMain, slot, stamp,
                                          columnNames(kHeaderColumns) + columnNames(kAmountColumns),
                                          columnValues(kHeaderColumns, h) + columnValues(kAmountColumns, bill.amounts));
        stopped(r))
        return r;
    // A line holds its version's Code and number; a blank grid row is not stored.
    const auto lead = [&](const AgentBillLine& line, qsizetype) {
        // The three values answer to Code, Name and IsInUse in the call below, in that order. The
        // true puts the new lines in use, without which loadAgentBill would not find them.
        return line.stored() ? std::optional<QVariantList>({slot.code, slot.number, true}) : std::nullopt;
    };
    if (SaveResult r = writeVersionLines(db, kAgentBillSub, {"Code", "Name", "IsInUse"}, kLineColumns, bill.lines, lead);
        stopped(r))
        return r;
    return commitVersion(tx, slot);
}

}  // namespace

// Reads the header first and the lines second, both by Code and both limited to rows in use, so a
// replaced version is not loaded even when its Code is given.
Fetched<std::optional<AgentBill>> loadAgentBill(const QSqlDatabase& db, const QString& code)
{
    using Result = std::optional<AgentBill>;
    // Val reads a blank text as 0, so without this test a blank code would search for a bill with
    // Code 0.
    if (code.trimmed().isEmpty()) return Result();
    const qint64 key = qint64(Val(code));
    db::Result head = db::exec(db,
                               "SELECT " + selectList(kHeaderColumns) + ", " + selectList(kAmountColumns)
                                   + " FROM AgentBillMain WHERE Code = ? AND IsInUse <> 0",
                               {key});
    if (!head) return fetchFailed<Result>(sqlFailure(head.error, QString()));
    if (!head.query.next()) return Result();
    AgentBill bill;
    readColumns(kHeaderColumns, head.query, bill.header);
    // The amounts follow the header's columns in the same row: with ten header columns they start
    // at position 10.
    readColumns(kAmountColumns, head.query, bill.amounts, selectedCount(kHeaderColumns));
    // SlNo is text, so it is ordered by its value: as text "10" would come before "9". Lines with
    // equal numbers fall back on rowid, which keeps their order steady.
    db::Result lines = db::exec(db,
                                "SELECT " + selectList(kLineColumns)
                                    + " FROM AgentBillSub WHERE Code = ? AND IsInUse <> 0 ORDER BY Val(SlNo), rowid",
                                {key});
    if (!lines) return fetchFailed<Result>(sqlFailure(lines.error, QString()));
    while (lines.query.next()) {
        AgentBillLine line;
        readColumns(kLineColumns, lines.query, line);
        bill.lines.append(line);
    }
    return Result(bill);
}

Fetched<QString> walkAgentBills(const QSqlDatabase& db, const QString& period, Walk move, const QString& shownNumber)
{
    return walkDocuments(db, kAgentBillMain, period, move, shownNumber, WalkBy::Number,
                                   BlankShown::ReadsAsZero);
}

Fetched<QString> agentBillOfNumber(const QSqlDatabase& db, const QString& period, const QString& typed)
{
    return versionOfNumber(db, kAgentBillMain, qint64(Val(period)), typed, NumberMatch::Value);
}

namespace {

// The amounts the user types: a stored row's charges, discount and payment, and the
// header's concession and round-off (which may lower the net). Total and balance are
// worked out, so a balance below 0 (paid above the total) stays.
QVector<TypedNumber> typedAmounts(const ShownAgentBill& bill)
{
    const AgentBillAmountTexts& a = bill.amounts;
    // Rows that will not be stored are left out of the check, so a stray text in a row without a
    // candidate does not block the save.
    QVector<TypedNumber> typed = typedCells(
        bill.rows,
        {{int(AgentCol::ServiceCharge), QStringLiteral("SC")},
         {int(AgentCol::TicketCancel), QStringLiteral("Ticket Cancel")},
         {int(AgentCol::Discount), QStringLiteral("Disc.")},
         {int(AgentCol::Paid), QStringLiteral("Paid")}},
        [](const AgentBillRow& r, int c) { return r.cells[size_t(c)]; },
        [](const AgentBillRow& r) { return r.stored(); });
    // The two -1 stand for no row and no column: these amounts are in header boxes, and the field
    // number tells which box gets the focus.
    typed.append({-1, -1, ConcessionPercentField, QStringLiteral("Concession %"), a.concessionPercent});
    typed.append({-1, -1, ConcessionAmountField, QStringLiteral("Concession Amount"), a.concessionAmount});
    // The last value lets this amount be negative, as a round-off of -0.40 must be.
    typed.append({-1, -1, RoundOffField, QStringLiteral("Round Off"), a.roundOff, true});
    return typed;
}

}  // namespace

QStringList agentLineColumns() { return columnNames(kLineColumns); }

QVariantList agentLineValues(const AgentBillLine& line) { return columnValues(kLineColumns, line); }

// The test is on the agent's code, while the message points to the name box, which the user sees.
// A name without a code behind it is therefore refused too.
Reasons validateAgentBill(const AgentBillHeader& header)
{
    Reasons reasons;
    if (header.partyCode.trimmed().isEmpty())
        reasons.append({PartyNameField, QStringLiteral("Agent Name cannot be blank")});
    return reasons;
}

Reasons typedAgentBillReasons(const ShownAgentBill& bill) { return typedNumberReasons(typedAmounts(bill)); }

// The agent is checked once, outside the rerun, because a busy database cannot change that answer.
// Each rerun calls saveOnce afresh, so it opens its own transaction and takes a new slot.
SaveResult saveAgentBill(const QSqlDatabase& db, const AgentBill& bill, const AgentBillContext& ctx)
{
    return refusedOr(validateAgentBill(bill.header), [&] { return rerunWhileBusy([&] { return saveOnce(db, bill, ctx); }); });
}

// The texts are turned into numbers only after both checks pass. Val would read "abc" as 0, so
// converting first would hide a wrong entry.
SaveResult saveShownAgentBill(const QSqlDatabase& db, const ShownAgentBill& shown, const AgentBillContext& ctx)
{
    return refusedOr(validateAgentBill(shown.header) + typedAgentBillReasons(shown), [&] {
        // Total, balance and net amount are taken from the texts as shown and not worked out
        // again, so calculateTotal must have run after the last change to the bill.
        AgentBill bill{shown.header, savedAgentAmounts(shown.amounts), {}};
        bill.lines.reserve(shown.rows.size());
        // Every row is converted, blank ones too; saveOnce leaves those out when it writes.
        for (const AgentBillRow& row : shown.rows) bill.lines.append(savedAgentLine(row));
        return saveAgentBill(db, bill, ctx);
    });
}

}  // namespace trades
