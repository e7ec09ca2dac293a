#include "trades/agentbillstore.h"

#include "core/documentstore.h"
#include "core/db.h"
#include "core/quantitycheck.h"
#include "core/text.h"
#include "trades/agentbilltotals.h"

namespace trades {

namespace {

constexpr const char* kMainColumns =
    "Code, Name, Partycode, TotalAmount, ConcessionPercent, ConcessionAmount, NetAmount, Date, PartyName, Address1, "
    "Address2, Address3, CompanyNameForInterview, UserCode, IsInUse, ExhibitionCode, OtherExpenses, MemberCode";
constexpr const char* kSubColumns =
    "Code, Name, SlNo, CandidateName, PassportNo, TravelDate, VisaDate, Flight, Cetegory, ServiceCharge, "
    "TicketCancel, Total, Discount, Paid, Balance, Remark, IsInUse";

// The grid's columns in the order of the line table, after its Code and Name.
constexpr int kFirstLineColumn = 2;

bool amountColumn(AgentCol c) { return c >= AgentCol::ServiceCharge && c <= AgentCol::Balance; }


AgentBillHeader readHeader(const QSqlQuery& q)
{
    AgentBillHeader h;
    h.code = readNumberText(q.value(0));
    h.name = readNumberText(q.value(1));
    h.partyCode = readText(q.value(2));
    h.amounts.totalAmount = readNumberText(q.value(3));
    h.amounts.concessionPercent = readNumberText(q.value(4));
    h.amounts.concessionAmount = readNumberText(q.value(5));
    h.amounts.netAmount = readNumberText(q.value(6));
    h.date = storedIsoDate(readText(q.value(7)));
    h.partyName = readText(q.value(8));
    h.address1 = readText(q.value(9));
    h.address2 = readText(q.value(10));
    h.address3 = readText(q.value(11));
    h.companyName = readText(q.value(12));
    h.amounts.roundOff = readNumberText(q.value(16));
    h.memberCode = readText(q.value(17));
    return h;
}

AgentBillLine readLine(const QSqlQuery& q)
{
    AgentBillLine line;
    for (int c = 0; c < kAgentColumnCount; ++c) {
        const QVariant v = q.value(kFirstLineColumn + c);
        line.cells[size_t(c)] = amountColumn(AgentCol(c)) ? readNumberText(v) : readText(v);
    }
    return line;
}

QVariantList headerValues(const AgentBillHeader& h, const AgentBillContext& ctx, qint64 code, qint64 number)
{
    const AgentBillAmounts& a = h.amounts;
    return {code,
            number,
            typedText(h.partyCode),
            storedAmount(a.totalAmount),
            Val(a.concessionPercent),
            storedAmount(a.concessionAmount),
            storedAmount(a.netAmount),
            dateOrNull(h.date),
            typedText(h.partyName),
            typedText(h.address1),
            typedText(h.address2),
            typedText(h.address3),
            typedText(h.companyName),
            savingUser(ctx.userCode),
            true,
            qint64(Val(ctx.exhibitionCode)),
            storedAmount(a.roundOff),
            typedText(h.memberCode)};
}

QVariantList lineValues(const AgentBillLine& line, qint64 code, qint64 number)
{
    QVariantList values{code, number};
    for (int c = 0; c < kAgentColumnCount; ++c) {
        const QString& cell = line.cells[size_t(c)];
        values << (amountColumn(AgentCol(c)) ? QVariant(storedAmount(cell)) : typedText(cell));
    }
    values << true;
    return values;
}

SaveResult retireLines(const QSqlDatabase& db, const QString& code)
{
    const db::Result r = retireLines(db, QStringLiteral("AgentBillSub"), qint64(Val(code)));
    return r ? SaveResult{} : saveFailure(r.error.text());
}

SaveResult saveOnce(const QSqlDatabase& db, const AgentBill& bill, const AgentBillContext& ctx)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const AgentBillHeader& h = bill.header;
    const bool modifying = !h.code.trimmed().isEmpty();
    const VersionSlot slot = takeVersion(db, kAgentBillMain, h.code, h.name, std::nullopt,
                                                             PartyNameField, DocumentKind::Bill);
    if (!slot.ok) return slot.refusal;
    if (modifying) {
        const SaveResult retired = retireLines(db, h.code);
        if (stopped(retired)) return retired;
    }
    const db::Result written =
        writeRow(db, kAgentBillMain, columnsOf(kMainColumns), headerValues(h, ctx, slot.code, slot.number));
    if (!written) return saveFailure(written.error.text());
    RowWriter lines(db, kAgentBillSub, columnsOf(kSubColumns));
    if (!lines.ready()) return saveFailure(lines.error().text());
    for (const AgentBillLine& line : bill.lines) {
        if (!line.stored()) continue;
        if (!lines.write(lineValues(line, slot.code, slot.number))) return saveFailure(lines.error().text());
    }
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult saved;
    saved.ok = true;
    saved.code = QString::number(slot.code);
    saved.number = QString::number(slot.number);
    return saved;
}

}  // namespace

Fetched<std::optional<AgentBill>> loadAgentBill(const QSqlDatabase& db, const QString& code)
{
    using Result = std::optional<AgentBill>;
    if (code.trimmed().isEmpty()) return Result();
    const qint64 key = qint64(Val(code));
    db::Result head = db::exec(
        db, QStringLiteral("SELECT %1 FROM AgentBillMain WHERE Code = ? AND IsInUse <> 0").arg(QLatin1String(kMainColumns)),
        {key});
    if (!head) return fetchFailed<Result>(sqlFailure(head.error, QString()));
    if (!head.query.next()) return Result();
    AgentBill bill;
    bill.header = readHeader(head.query);
    db::Result lines = db::exec(db,
                                QStringLiteral("SELECT %1 FROM AgentBillSub WHERE Code = ? AND IsInUse <> 0 "
                                               "ORDER BY Val(SlNo), rowid")
                                    .arg(QLatin1String(kSubColumns)),
                                {key});
    if (!lines) return fetchFailed<Result>(sqlFailure(lines.error, QString()));
    while (lines.query.next()) bill.lines.append(readLine(lines.query));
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

// The amounts the user types: a stored line's charges, discount and payment, and the
// header's concession and round-off (which may lower the net). Total and balance are
// worked out, so a balance below 0 (paid above the total) stays.
QVector<TypedNumber> typedAmounts(const AgentBill& bill)
{
    const AgentBillAmounts& a = bill.header.amounts;
    QVector<TypedNumber> typed;
    for (int i = 0; i < bill.lines.size(); ++i) {
        const AgentBillLine& line = bill.lines.at(i);
        if (!line.stored()) continue;
        const std::pair<AgentCol, const char*> cells[] = {{AgentCol::ServiceCharge, "SC"},
                                                          {AgentCol::TicketCancel, "Ticket Cancel"},
                                                          {AgentCol::Discount, "Disc."},
                                                          {AgentCol::Paid, "Paid"}};
        for (const auto& [col, caption] : cells)
            typed.append({i, int(col), -1, QString::fromLatin1(caption), line[col]});
    }
    typed.append({-1, -1, ConcessionPercentField, QStringLiteral("Concession %"), a.concessionPercent});
    typed.append({-1, -1, ConcessionAmountField, QStringLiteral("Concession Amount"), a.concessionAmount});
    typed.append({-1, -1, RoundOffField, QStringLiteral("Round Off"), a.roundOff, true});
    return typed;
}

}  // namespace

Reasons validateAgentBill(const AgentBill& bill)
{
    Reasons reasons;
    if (bill.header.partyCode.trimmed().isEmpty())
        reasons.append({PartyNameField, QStringLiteral("Agent Name cannot be blank")});
    reasons << typedNumberReasons(typedAmounts(bill));
    return reasons;
}

SaveResult saveAgentBill(const QSqlDatabase& db, const AgentBill& bill, const AgentBillContext& ctx)
{
    SaveResult refused;
    refused.reasons = validateAgentBill(bill);
    if (!refused.reasons.isEmpty()) return refused;
    return rerunWhileBusy([&] { return saveOnce(db, bill, ctx); });
}

}  // namespace trades
