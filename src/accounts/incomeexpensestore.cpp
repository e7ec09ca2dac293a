/*
 * Loads, finds, checks, saves and searches income and expense vouchers, with the kind choosing the
 * pair of tables each query runs on. The column bindings at the top drive both directions, so a
 * loaded voucher and a saved one use the same column list. A save validates first, then retires
 * the old version and writes the new header and lines in one transaction, which is rerun as a
 * whole while the database is busy. The search runs one query per kind for lines and again for
 * vouchers, and foundGridRows turns the result into numbered grid rows.
 */
#include "accounts/incomeexpensestore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/text.h"

namespace accounts {

namespace {

// What a voucher's header reads and writes; the version's Code and number, the total of
// its lines, the user, IsInUse and the working period are the save's own.
constexpr BoundColumn<IncomeExpenseVoucher> kHeader[] = {
    bind::readOnly(bind::numberText<&IncomeExpenseVoucher::code>("Code")),
    bind::readOnly(bind::numberText<&IncomeExpenseVoucher::name>("Name")),
    bind::textOrNull<&IncomeExpenseVoucher::partyCode>("Partycode"),
    bind::textOrNull<&IncomeExpenseVoucher::partyName>("PartyName"),
    bind::textOrNull<&IncomeExpenseVoucher::address1>("Address1"),
    bind::textOrNull<&IncomeExpenseVoucher::address2>("Address2"),
    bind::textOrNull<&IncomeExpenseVoucher::address3>("Address3"),
    bind::typedDate<&IncomeExpenseVoucher::date>("Date"),
    bind::textOrNull<&IncomeExpenseVoucher::accountCode>("AccountCode"),
    bind::textOrNull<&IncomeExpenseVoucher::chequeNo>("ChequeNo"),
    bind::typedDate<&IncomeExpenseVoucher::chequeDate>("ChequeDate"),
    bind::textOrNull<&IncomeExpenseVoucher::chequeBank>("ChequeBank"),
    bind::textOrNull<&IncomeExpenseVoucher::chequeCity>("ChequeCity"),
};

// A line's amount: an empty cell is stored as 0, and a stored NULL reads as 0.
constexpr BoundColumn<IncomeExpenseLine> lineAmount(const char* name)
{
    // A cell left empty at the save therefore comes back holding 0, no longer empty.
    return {name, [](IncomeExpenseLine& l, const QVariant& v) { l.amount = v.toDouble(); },
            [](const IncomeExpenseLine& l) { return QVariant(l.amount.value_or(0)); }};
}

// What a line reads and writes after its version's Code, number and serial; the head's
// name is read from the heads.
constexpr BoundColumn<IncomeExpenseLine> kLine[] = {
    bind::number<&IncomeExpenseLine::headCode>("IncomeExpenseCode"),
    bind::textOrNull<&IncomeExpenseLine::description>("Description"),
    lineAmount("Amount"),
};

Failure readLines(const QSqlDatabase& db, const QString& table, const QString& code, QVector<IncomeExpenseLine>* lines)
{
    // The head's name is a subquery, not a join, so a line whose head is not in MIncomeExpense is
    // still read, with a NULL name. The rowid settles the order of lines that share a serial.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT (SELECT h.Name FROM MIncomeExpense h WHERE h.Code = s.IncomeExpenseCode), "
                                           "%2 FROM %1 s WHERE s.Code = ? ORDER BY s.SlNo, s.rowid")
                                .arg(table, selectList(kLine)),
                            {qint64(Val(code))});
    if (!r) return sqlFailure(r.error, QString());
    while (r.query.next()) {
        IncomeExpenseLine line;
        line.headName = readText(r.query.value(0));
        // The bound columns start at index 1 because the head's name takes index 0.
        readColumns(kLine, r.query, line, 1);
        lines->append(line);
    }
    return {};
}

// Validation and the save share this test, so a line that is left out of the tables can't have
// carried an amount into the total.
bool hasHead(const IncomeExpenseLine& line) { return line.headCode > 0; }

}  // namespace

Fetched<std::optional<IncomeExpenseVoucher>> loadIncomeExpense(const QSqlDatabase& db, IncomeExpenseKind kind,
                                                               const QString& code)
{
    const IncomeExpenseTables t = incomeExpenseTables(kind);
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT %1 FROM %2 WHERE Code = ? AND IsInUse <> 0")
                                .arg(selectList(kHeader), t.header),
                            {qint64(Val(code))});
    using Found = std::optional<IncomeExpenseVoucher>;
    if (!r) return fetchFailed<Found>(sqlFailure(r.error, QString()));
    // No row is a success without a voucher; a failed query has already returned above.
    if (!r.query.next()) return Found();
    IncomeExpenseVoucher v;
    readColumns(kHeader, r.query, v);
    // If the lines can't be read, the whole load fails, so a header is never handed out as if it
    // had no lines.
    if (Failure f = readLines(db, t.lines, v.code, &v.lines)) return fetchFailed<Found>(f);
    return Found(std::move(v));
}

Fetched<QString> walkIncomeExpense(const QSqlDatabase& db, IncomeExpenseKind kind, const QString& period, Walk move,
                                   const QString& shownNumber)
{
    return walkDocuments(db, incomeExpenseTables(kind).header, period, move, shownNumber, WalkBy::Number,
                         BlankShown::ReadsAsZero);
}

Fetched<QString> incomeExpenseCodeByNumber(const QSqlDatabase& db, IncomeExpenseKind kind, const QString& period,
                                           const QString& typed)
{
    return versionOfNumber(db, incomeExpenseTables(kind).header, qint64(Val(period)), typed, NumberMatch::LeadingNumber);
}

Reasons validateIncomeExpense(const IncomeExpenseVoucher& doc)
{
    Reasons reasons;
    if (doc.partyName.isEmpty()) reasons.append({IEPartyName, QStringLiteral("Name cannot be blank")});
    for (int i = 0; i < doc.lines.size(); ++i) {
        const IncomeExpenseLine& line = doc.lines.at(i);
        // An empty amount and an amount of 0 both pass without a head, since leaving such a line
        // out doesn't change the total. With 100 under a head, a blank row and 50 without a head,
        // the third row is refused with line index 2.
        if (!hasHead(line) && line.amount.value_or(0) != 0) {
            reasons.append({IEPartyName, QStringLiteral("Head cannot be blank"), i, int(IECol::Head)});
            // One reason is enough: the first offending line is reported and later ones are not
            // looked at.
            break;
        }
    }
    return reasons;
}

namespace {

SaveResult saveIncomeExpenseOnce(const QSqlDatabase& db, const IncomeExpenseVoucher& doc, const IncomeExpenseContext& ctx)
{
    SaveResult result;
    // The check comes before the transaction, so a refused voucher touches no table.
    result.reasons = validateIncomeExpense(doc);
    if (!result.reasons.isEmpty()) return result;

    // Nothing is committed until commitVersion at the end; each earlier return leaves the
    // transaction uncommitted.
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const IncomeExpenseTables t = incomeExpenseTables(ctx.kind);
    // A blank Code means a new voucher, which has no earlier lines to retire. The old lines are
    // found by doc.code, as the new version gets a Code of its own. They are retired before
    // takeVersion can refuse the save, so both steps must stay in the same transaction.
    if (!doc.code.trimmed().isEmpty()) {
        const db::Result lines = retireLines(db, t.lines, qint64(Val(doc.code)));
        if (!lines) return saveFailure(lines.error.text());
    }
    // The slot carries the new Code and the voucher number that header and lines must share.
    // Passing the working period makes a new number run within that period.
    const VersionSlot slot = takeVersion(db, t.header, doc.code, doc.name, ctx.exhibitionCode, IEPartyName);
    if (!slot.ok) return slot.refusal;
    const VersionStamp stamp{Val(ctx.exhibitionCode), ctx.userCode};
    // TotalAmount is put in front of both the names and the values; the two lists are matched by
    // position, so a change to one needs the same change to the other.
    if (SaveResult r = writeVersionHeader(db, t.header, slot, stamp, QStringList{"TotalAmount"} + columnNames(kHeader),
                                          QVariantList{linesTotal(doc.lines)} + columnValues(kHeader, doc));
        stopped(r))
        return r;
    // The lines that have a head, each with its grid serial.
    const auto lead = [&](const IncomeExpenseLine& line, qsizetype i) {
        // These values follow the order of the names Code, Name, SlNo, IsInUse below. The serial
        // is the grid position, not a running count: if rows 1 and 3 have heads and row 2 is
        // blank, serials 1 and 3 are stored.
        return hasHead(line) ? std::optional<QVariantList>({slot.code, slot.number, int(i + 1), 1}) : std::nullopt;
    };
    if (SaveResult r = writeVersionLines(db, t.lines, {"Code", "Name", "SlNo", "IsInUse"}, kLine, doc.lines, lead);
        stopped(r))
        return r;
    return commitVersion(tx, slot);
}

}  // namespace

SaveResult saveIncomeExpense(const QSqlDatabase& db, const IncomeExpenseVoucher& doc, const IncomeExpenseContext& ctx)
{
    // Each run repeats the validation and opens a new transaction; doc is not changed by a run, so
    // the next one starts from the same voucher.
    return rerunWhileBusy([&] { return saveIncomeExpenseOnce(db, doc, ctx); });
}

namespace {

// Runs one of the search's queries; `like` is bound where the statement has its one "?".
Failure collect(const QSqlDatabase& db, const QString& statement, const QString& like, bool income, bool voucherRows,
                QVector<FoundVoucherRow>* rows)
{
    // A null `like` means the statement has no "?", so nothing may be bound. The test is for null,
    // not for empty.
    db::Result r = db::exec(db, statement, like.isNull() ? QVariantList{} : QVariantList{like});
    if (!r) return sqlFailure(r.error, QString());
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        FoundVoucherRow row;
        row.income = income;
        // Both kinds of query start with number and date. A line row goes on with description,
        // amount and Code at 2, 3 and 4; a voucher row has name and address at 2 to 5, the total
        // at 6 and the Code at 7. A change to either SELECT must be carried over here.
        row.number = readNumberText(q.value(0));
        row.date = dateText(parseDate(readText(q.value(1))));
        // All four texts are filled in by one arg call, so a "%1" inside a name or an address is
        // not replaced in turn. Empty address parts still leave their separating spaces.
        row.description = voucherRows ? QStringLiteral("%1 - %2 %3 %4")
                                            .arg(readText(q.value(2)), readText(q.value(3)), readText(q.value(4)), readText(q.value(5)))
                                      : readText(q.value(2));
        row.amount = readNumberText(q.value(voucherRows ? 6 : 3));
        row.code = readNumberText(q.value(voucherRows ? 7 : 4));
        rows->append(row);
    }
    return {};
}

}  // namespace

Fetched<IncomeExpenseFound> searchIncomeExpense(const QSqlDatabase& db, const QString& text)
{
    IncomeExpenseFound found;
    const QString trimmed = text.trimmed();
    // " tea " becomes "%tea%"; a text of blanks leaves the string null, which stands for a search
    // without a condition.
    const QString like = trimmed.isEmpty() ? QString() : u'%' + likeEscape(trimmed) + u'%';
    // Adds the "?" exactly when `like` is not null, which keeps the statement in step with what
    // collect binds.
    const auto condition = [&like](const char* column) {
        return like.isNull() ? QString() : QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(QLatin1String(column));
    };
    for (IncomeExpenseKind kind : {IncomeExpenseKind::Income, IncomeExpenseKind::Expense}) {
        const IncomeExpenseTables t = incomeExpenseTables(kind);
        // Line and header must both be in use, so lines of a retired version don't appear.
        const QString statement =
            QStringLiteral("SELECT m.Name, m.Date, s.Description, s.Amount, m.Code FROM %1 s JOIN %2 m ON m.Code = s.Code "
                           "WHERE s.IsInUse <> 0 AND m.IsInUse <> 0%3 ORDER BY m.ExhibitionCode DESC, m.Name DESC, s.SlNo")
                .arg(t.lines, t.header, condition("s.Description"));
        if (Failure f = collect(db, statement, like, kind == IncomeExpenseKind::Income, false, &found.lines))
            return fetchFailed(f, found);
    }
    // The vouchers are collected in a second pass into their own list, because the grid shows them
    // below the sub-heading, after the lines of both kinds.
    for (IncomeExpenseKind kind : {IncomeExpenseKind::Income, IncomeExpenseKind::Expense}) {
        const QString statement =
            QStringLiteral("SELECT Name, Date, PartyName, Address1, Address2, Address3, TotalAmount, Code FROM %1 "
                           "WHERE IsInUse <> 0%2 ORDER BY ExhibitionCode DESC, Name DESC")
                .arg(incomeExpenseTables(kind).header, condition("PartyName"));
        if (Failure f = collect(db, statement, like, kind == IncomeExpenseKind::Income, true, &found.vouchers))
            return fetchFailed(f, found);
    }
    return found;
}

QVector<QStringList> foundGridRows(const IncomeExpenseFound& found)
{
    QVector<QStringList> rows;
    const auto add = [&rows](const FoundVoucherRow& r) {
        // The serial comes from the rows already there, sub-heading included: after three lines
        // the sub-heading is the fourth row, and the first voucher shows 5.
        rows.append({QString::number(rows.size() + 1), r.income ? QStringLiteral("Income") : QStringLiteral("Expense"),
                     r.number, r.date, r.description, r.amount, r.code});
    };
    for (const FoundVoucherRow& r : found.lines) add(r);
    rows.append({QString(), QString(), QStringLiteral("Party Name"), QString(), QString(), QString(), QString()});
    for (const FoundVoucherRow& r : found.vouchers) add(r);
    return rows;
}

}  // namespace accounts
