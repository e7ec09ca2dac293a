/*
 * Saves, loads and looks up showroom quotations. A save does not change a stored quotation in
 * place: it takes the shown version out of use and writes a new one under a new code, keeping the
 * quotation's number, all in one transaction. Header, lines and terms are tied together by that
 * code, and loading follows it back through the rows still in use. The column tables at the top
 * serve both reading and writing, which keeps names, values and result positions in step. Failures
 * are returned as values, and a search that finds nothing is an empty result, not a failure.
 */
#include "quotations/showroomstore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/quantitycheck.h"
#include "core/text.h"

namespace quotations {

namespace {

using C = ShowroomCol;

const QString kTable = QStringLiteral("QMain");

// A saving user is a number where it is one (9999 for none).
QVariant userValue(const QString& userCode)
{
    // The whole text must be a number to be stored as one: "12" is stored as the number 12, "12a"
    // as text.
    const QString user = savingUser(userCode);
    bool isNumber = false;
    const qint64 n = user.toLongLong(&isNumber);
    return isNumber ? QVariant(n) : QVariant(user);
}

// The header's columns but the version's own (Code, Name, UserCode, IsInUse and the
// working period); its Code and Name are read, and written from the slot taken.
constexpr BoundColumn<ShowroomHeader> kHeaderColumns[] = {
    bind::readOnly(bind::textAt<&ShowroomHeader::fields, size_t(SCodeField)>("Code")),
    bind::readOnly(bind::textAt<&ShowroomHeader::fields, size_t(SNumberField)>("Name")),
    bind::date<&ShowroomHeader::date>("\"Date\""),
    bind::textAt<&ShowroomHeader::fields, size_t(SPartyNameField)>("PartyName"),
    bind::textAt<&ShowroomHeader::fields, size_t(SFirstAddressField)>("PartyAdd1"),
    bind::textAt<&ShowroomHeader::fields, size_t(SFirstAddressField) + 1>("PartyAdd2"),
    bind::textAt<&ShowroomHeader::fields, size_t(SFirstAddressField) + 2>("PartyAdd3"),
    bind::textAt<&ShowroomHeader::fields, size_t(SPhoneField)>("Phone"),
    bind::textAt<&ShowroomHeader::fields, size_t(SMobileField)>("Mobile"),
    bind::textAt<&ShowroomHeader::fields, size_t(SRangeField)>("\"Range\""),
    bind::textAt<&ShowroomHeader::fields, size_t(SWhosBathroomField)>("WhosBathroom"),
    bind::textAt<&ShowroomHeader::fields, size_t(SEMailField)>("EMail"),
    // Read as stored; no executive is stored as -1.
    {"ExecutiveCode", [](ShowroomHeader& h, const QVariant& v) { h[SExecutiveCodeField] = readText(v); },
     [](const ShowroomHeader& h) {
         // A blank or all-space code is written as -1, so the column does not receive an empty
         // text.
         const QString executive = h[SExecutiveCodeField].trimmed();
         return QVariant(executive.isEmpty() ? qint64(-1) : wholeNumber(executive));
     }},
};

// The members are optional, so a NULL amount stays apart from a stored 0 when read. In
// loadShowroom's SELECT these columns follow the header's, and their reading starts at that
// offset.
constexpr BoundColumn<ShowroomAmounts> kAmountColumns[] = {
    bind::number<&ShowroomAmounts::total>("TotalAmount"),
    bind::number<&ShowroomAmounts::concessionPercent>("ConcessionPercent"),
    bind::number<&ShowroomAmounts::concessionAmount>("ConcessionAmount"),
    bind::number<&ShowroomAmounts::vatPercent>("VATPercent"),
    bind::number<&ShowroomAmounts::vatAmount>("VATAmount"),
    bind::number<&ShowroomAmounts::roundOff>("OtherExpenses"),
    bind::number<&ShowroomAmounts::netAmount>("NetAmount"),
};

// A line's columns but the version's own (Code, Name, IsInUse, the working period) and
// its serial; the area is read as stored and written as carried down (carriedAreas).
constexpr BoundColumn<ShowroomLine> kLineColumns[] = {
    bind::text<&ShowroomLine::modelNo>("ModelNo"),
    bind::number<&ShowroomLine::qty>("Qty"),
    bind::number<&ShowroomLine::freeQty>("FreeQty"),
    bind::number<&ShowroomLine::totalQty>("TotalQty"),
    bind::number<&ShowroomLine::rate>("Rate"),
    bind::number<&ShowroomLine::amount>("Amount"),
    bind::number<&ShowroomLine::discountPercent>("DiscountPercent"),
    bind::number<&ShowroomLine::discountAmount>("DiscountAmount"),
    bind::number<&ShowroomLine::netAmount>("NetTotal"),
    bind::number<&ShowroomLine::vatPercent>("VATPercent"),
    bind::number<&ShowroomLine::vatAmount>("VATAmount"),
    bind::number<&ShowroomLine::netTotal>("NetAmountAfterVAT"),
    bind::text<&ShowroomLine::serialNo>("ItemSerialNo"),
    bind::numberText<&ShowroomLine::brandCode>("BrandCode"),
    bind::numberText<&ShowroomLine::categoryCode>("CategoryCode"),
    bind::numberText<&ShowroomLine::itemKey>("ItemCode"),
    bind::text<&ShowroomLine::takenDescription>("TakeDescription"),
    bind::readOnly(bind::numberText<&ShowroomLine::areaCode>("AreaCode")),
};

// writeTerms lists its six values in exactly this order; change both together.
const char* const kTermColumns = "Code, Name, SlNo, TermsCode, Selected, IsInUse";

// Writes the one QMain row of a new version. An empty Failure means success, here and in the
// writers below.
Failure writeHeader(const QSqlDatabase& db, const ShowroomQuotation& q, qint64 code, qint64 number,
                    const ShowroomSaveContext& ctx)
{
    // Names and values are two separate lists that must run in the same order: the five fixed
    // columns, the header's, then the amounts. Code and Name come from the arguments and not from
    // `q.header`, which may still hold the version on show.
    const db::Result r = writeRow(
        db, kTable,
        QStringList{"Code", "Name", "UserCode", "IsInUse", "ExhibitionCode"} + columnNames(kHeaderColumns)
            + columnNames(kAmountColumns),
        QVariantList{code, number, userValue(ctx.userCode), 1, ctx.period} + columnValues(kHeaderColumns, q.header)
            + columnValues(kAmountColumns, q.amounts));
    return r ? Failure{} : sqlFailure(r.error, QStringLiteral("cmdSave_Click"));
}

// Writes the lines that have an item and gives each its area. Beware of the names in kLineColumns:
// the column "NetTotal" holds netAmount, "NetAmountAfterVAT" holds netTotal, and "ItemCode" holds
// the item's key, not the code typed in the grid.
Failure writeLines(const QSqlDatabase& db, const QVector<ShowroomLine>& lines, qint64 code, qint64 number,
                   qint64 period)
{
    // Only lines with an item are stored; the area runs down over the stored ones.
    QVector<ShowroomLine> stored;
    // Runs parallel to `stored` and keeps each line's place in the full list. With an empty row
    // second of three, the stored lines get SlNo 1 and 3, so serials can have gaps.
    QVector<int> serials;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].stored()) {
            stored << lines[i];
            serials << i + 1;
        }
    // A quotation without item lines is still a good save; no writer is prepared for it.
    if (stored.isEmpty()) return {};
    // Worked out over the stored lines alone, so an area typed on a row without an item is not
    // carried to the rows below. The result is read by the same index as `stored`.
    const QVector<qint64> areas = carriedAreas(stored);
    RowWriter writer(db, QStringLiteral("QSub"),
                     QStringList{"Code", "Name", "SlNo", "IsInUse", "ExhibitionCode", "AreaCode"}
                         + columnNames(kLineColumns));
    if (!writer.ready()) return sqlFailure(writer.error(), QStringLiteral("cmdSave_Click"));
    // The first six values match the six names given to the writer, then the bound columns follow.
    // AreaCode is supplied here because its binding is read-only. The first failed line ends the
    // loop, and the caller then leaves without committing.
    for (int i = 0; i < stored.size(); ++i)
        if (!writer.write(QVariantList{code, QString::number(number), serials[i], 1, period, areas[i]}
                          + columnValues(kLineColumns, stored[i])))
            return sqlFailure(writer.error(), QStringLiteral("cmdSave_Click"));
    return {};
}

// Writes every term, selected or not, numbered from 1 in the order given. Code and Name go in as
// text here, while writeHeader passes them as numbers.
Failure writeTerms(const QSqlDatabase& db, const QVector<ShowroomTerm>& terms, qint64 code, qint64 number)
{
    if (terms.isEmpty()) return {};
    RowWriter writer(db, QStringLiteral("QuotationTerms"), columnsOf(kTermColumns));
    if (!writer.ready()) return sqlFailure(writer.error(), QStringLiteral("cmdSave_Click"));
    for (int i = 0; i < terms.size(); ++i)
        if (!writer.write({QString::number(code), QString::number(number), i + 1, wholeNumber(terms[i].code),
                           terms[i].selected ? 1 : 0, 1}))
            return sqlFailure(writer.error(), QStringLiteral("cmdSave_Click"));
    return {};
}

// The shown version's lines and terms go out of use with its header.
Failure retireLinesAndTerms(const QSqlDatabase& db, qint64 code)
{
    // The code is passed as a number for QSub and as text for QuotationTerms, as writeLines and
    // writeTerms store it. Keep each pair alike: SQLite can hold 5 and '5' to be different values,
    // and rows that do not match would stay in use.
    db::Result r = retireLines(db, QStringLiteral("QSub"), code);
    if (!r) return sqlFailure(r.error, QStringLiteral("cmdSave_Click"));
    r = retireLines(db, QStringLiteral("QuotationTerms"), QString::number(code));
    return r ? Failure{} : sqlFailure(r.error, QStringLiteral("cmdSave_Click"));
}

// Makes one complete attempt at a save. Every early return leaves before commitSaved, so nothing
// of a failed attempt is committed.
SaveResult saveOnce(const QSqlDatabase& db, const ShowroomQuotation& q, const ShowroomSaveContext& ctx)
{
    // Opened before the number and code are chosen, so that choosing them and writing the rows
    // under them belong to one transaction.
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    // When changing a quotation this number is kept; when adding it is replaced by the next one of
    // the working period.
    qint64 number = wholeNumber(q.header[SNumberField]);
    if (ctx.adding) {
        const Fetched<qint64> next = nextDocumentNumber(db, kTable, ctx.period, QStringLiteral("getNextQuotationNo"));
        if (!next.ok()) return saveFailure(next.failure);
        number = next.value();
    } else {
        const qint64 shown = wholeNumber(q.header[SCodeField]);
        // The version on show is named by its code, not its number, since several versions can
        // share a number. If retiring its header stops the save, that result goes back to the
        // caller as it is, before any line or term is touched.
        const SaveResult retired = retireStoredHeader(db, kTable, shown, DocumentKind::Quotation);
        if (stopped(retired)) return retired;
        if (const Failure f = retireLinesAndTerms(db, shown)) return saveFailure(f);
    }
    // Taken for a changed quotation too. Changing the version with code 40 and number 7 retires 40
    // and writes, say, code 41, again with number 7.
    const Fetched<qint64> code = nextCode(db, kTable, QStringLiteral("getNextCode"));
    if (!code.ok()) return saveFailure(code.failure);
    // Each step runs only if the one before it succeeded, so the first failure is the one
    // reported.
    Failure f = writeHeader(db, q, code.value(), number, ctx);
    if (!f) f = writeLines(db, q.lines, code.value(), number, ctx.period);
    if (!f) f = writeTerms(db, q.terms, code.value(), number);
    if (f) return saveFailure(f);
    // Hands back the new code and number, as the caller's header still has the old code after a
    // change, or no number taken yet after an add.
    return commitSaved(tx, QString::number(code.value()), QString::number(number));
}

}  // namespace

// An empty list means the save may go on. The reason carries its field, so the message can be tied
// to the customer name box.
Reasons validateShowroom(const ShowroomHeader& header)
{
    Reasons reasons;
    if (header[SPartyNameField].isEmpty()) reasons.append({SPartyNameField, QStringLiteral("Customer Name cannot be blank")});
    return reasons;
}

// Checks the texts as typed, before they are turned into numbers. That has to come first, because
// Val reads letters as 0 and a mistyped quantity would then look like a real 0.
Reasons showroomNumberReasons(const ShownShowroom& quotation)
{
    // Only a row with an item is stored; amounts, T. Qty and the line totals are worked out.
    QVector<TypedColumn> columns;
    // The column's number does double duty: it finds the cell in the row below and goes with the
    // caption into the check.
    for (C c : {C::Qty, C::Rate, C::FreeQty, C::DiscountPercent, C::DiscountAmount})
        columns.append({int(c), QString::fromLatin1(showroomColumn(c).caption)});
    // The last function leaves out rows without an item, so stray text on such a row does not
    // block a save.
    QVector<TypedNumber> typed = typedCells(
        quotation.rows, columns, [](const ShowroomRow& r, int c) { return r.cells[size_t(c)]; },
        [](const ShowroomRow& r) { return r.stored(); });
    const ShowroomAmountTexts& a = quotation.amounts;
    // The amount boxes belong to no grid cell, so they carry -1 twice and name their header field
    // instead. Total, VAT Amount and Net Amount are not in this check.
    typed.append({-1, -1, int(SConcessionPercentField), QStringLiteral("Concession %"), a.concessionPercent});
    typed.append({-1, -1, int(SConcessionAmountField), QStringLiteral("Concession Amount"), a.concessionAmount});
    typed.append({-1, -1, int(SVATPercentField), QStringLiteral("VAT %"), a.vatPercent});
    typed.append({-1, -1, int(SRoundOffField), QStringLiteral("Round Off"), a.roundOff, true});
    return typedNumberReasons(typed);
}

// The whole of saveOnce is repeated while the database is busy, not just the statement that
// failed. Each attempt opens its own transaction and chooses number and code afresh, so a number
// taken by another user in the meantime is not reused from an earlier try.
SaveResult saveShowroom(const QSqlDatabase& db, const ShowroomQuotation& quotation, const ShowroomSaveContext& ctx)
{
    return refusedOr(validateShowroom(quotation.header),
                     [&] { return rerunWhileBusy([&] { return saveOnce(db, quotation, ctx); }); });
}

// The way in for a quotation still held as texts: checks them, turns them into numbers and passes
// the result to saveShowroom. Nothing is written when there is any reason to refuse.
SaveResult saveShownShowroom(const QSqlDatabase& db, const ShownShowroom& shown, const ShowroomSaveContext& ctx)
{
    return refusedOr(validateShowroom(shown.header) + showroomNumberReasons(shown), [&] {
        ShowroomQuotation q{shown.header, savedShowroomAmounts(shown.amounts), {}, shown.terms};
        q.lines.reserve(shown.rows.size());
        // Rows without an item are converted too, although they are not stored, because writeLines
        // takes the serial from the place in this list. Dropping them here would close the gaps in
        // SlNo.
        for (const ShowroomRow& row : shown.rows) q.lines.append(savedShowroomLine(row));
        // The customer name is checked a second time inside, with the same answer, as saveShowroom
        // can also be called directly.
        return saveShowroom(db, q, ctx);
    });
}

namespace {

// Starts from the master list and not from the stored terms, so each term of the master is
// returned in its SlNo order. A term added to the master after the save appears unselected, and
// one removed from it no longer appears, even if it was stored as selected.
Fetched<QVector<ShowroomTerm>> readTerms(const QSqlDatabase& db, const QString& key)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT t.Code, t.Name, (SELECT q.Selected FROM QuotationTerms q "
                                           "WHERE q.Code = ? AND q.TermsCode = t.Code AND q.IsInUse <> 0 "
                                           "ORDER BY q.rowid LIMIT 1) FROM MTermCondition t ORDER BY t.SlNo, t.rowid"),
                            {key});
    if (!r) return fetchFailed<QVector<ShowroomTerm>>(sqlFailure(r.error, QStringLiteral("getDetail")));
    QVector<ShowroomTerm> terms;
    // A term without a stored row in use gives NULL for Selected, which reads as 0 and so as not
    // selected.
    while (r.query.next())
        terms.append({readText(r.query.value(0)), readText(r.query.value(1)), r.query.value(2).toDouble() != 0});
    return fetched(terms);
}

Fetched<QVector<ShowroomLine>> readLines(const QSqlDatabase& db, qint64 code)
{
    db::Result r = db::exec(
        db,
        "SELECT " + selectList(kLineColumns, QStringLiteral("s"))
            + QStringLiteral(", a.Name, i.ItemCode, b.Name, c.Name, i.Name, i.Specification, m.Name FROM QSub s "
                             "LEFT JOIN MArea a ON a.Code = s.AreaCode "
                             "LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
                             "LEFT JOIN MBrand b ON b.Code = s.BrandCode "
                             "LEFT JOIN MCategory c ON c.Code = s.CategoryCode "
                             "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode "
                             "WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY Val(s.SlNo), s.rowid"),
        {code});
    if (!r) return fetchFailed<QVector<ShowroomLine>>(sqlFailure(r.error, QStringLiteral("getDetail")));
    QVector<ShowroomLine> lines;
    while (r.query.next()) {
        ShowroomLine l;
        readColumns(kLineColumns, r.query, l);
        // The joined names start right after the bound columns, and `i` then walks them in the
        // order of the SELECT: area, item code, brand, category, name, specification, unit. A name
        // added to the SELECT must be read at the same place here.
        int i = selectedCount(kLineColumns);
        for (QString* name : {&l.area, &l.itemCode, &l.brand, &l.category}) *name = readText(r.query.value(i++));
        const QString name = readText(r.query.value(i++));
        const QString specification = readText(r.query.value(i++));
        l.unit = readText(r.query.value(i++));
        // The description is not stored but built again from the item master, so a later change
        // there shows on old quotations. Name "Basin" and specification "White" give "Basin -
        // White", and with the extra description "Matt" it becomes "Basin - White : Matt". This
        // must follow readColumns, which fills takenDescription.
        l.description = name + QStringLiteral(" - ") + specification;
        if (!l.takenDescription.trimmed().isEmpty()) l.description += QStringLiteral(" : ") + l.takenDescription;
        lines << l;
    }
    return fetched(lines);
}

}  // namespace

// The null key matches no code that writeTerms stores, so the list comes back with nothing
// selected, ready for a new quotation.
Fetched<QVector<ShowroomTerm>> listShowroomTerms(const QSqlDatabase& db) { return readTerms(db, QString()); }

// Has three outcomes: a failure, no quotation, or a complete one. A failure in the lines or the
// terms gives up the whole load, so the caller does not get a header with parts left out.
Fetched<std::optional<ShowroomQuotation>> loadShowroom(const QSqlDatabase& db, const QString& code)
{
    using Result = std::optional<ShowroomQuotation>;
    // A blank code means no quotation and is answered without a query; otherwise Val would read it
    // as 0 and search for that.
    if (code.trimmed().isEmpty()) return fetched(Result());
    const QString header = QStringLiteral("q");  // QMain, joined to the executive's User row
    db::Result h = db::exec(db,
                            "SELECT " + selectList(kHeaderColumns, header) + ", " + selectList(kAmountColumns, header)
                                + QStringLiteral(", u.Name FROM QMain q LEFT JOIN \"User\" u ON u.Code = q.ExecutiveCode "
                                                 "WHERE q.Code = ? AND q.IsInUse <> 0 ORDER BY q.rowid LIMIT 1"),
                            {Val(code)});
    if (!h) return fetchFailed<Result>(sqlFailure(h.error, QStringLiteral("getDetail")));
    // Also reached for a code that exists but has been retired, since only a row in use is
    // selected.
    if (!h.query.next()) return fetched(Result());
    ShowroomQuotation q;
    readColumns(kHeaderColumns, h.query, q.header);
    // The offset skips the header's columns, which come first in the SELECT.
    readColumns(kAmountColumns, h.query, q.amounts, selectedCount(kHeaderColumns));
    // The executive's name is the last column, after both bound groups. It is read only if the
    // header has an executive code.
    if (!q.header[SExecutiveCodeField].trimmed().isEmpty())
        q.header.executiveName = readText(h.query.value(selectedCount(kHeaderColumns) + selectedCount(kAmountColumns)));
    // Taken from the row just read, not from the `code` passed in, so that lines and terms are
    // looked up by what is stored. The lines take it as a number and the terms as text, as they
    // are written.
    const qint64 key = wholeNumber(q.header[SCodeField]);
    const Fetched<QVector<ShowroomLine>> lines = readLines(db, key);
    if (!lines.ok()) return fetchFailed<Result>(lines.failure);
    q.lines = lines.value();
    const Fetched<QVector<ShowroomTerm>> terms = readTerms(db, QString::number(key));
    if (!terms.ok()) return fetchFailed<Result>(terms.failure);
    q.terms = terms.value();
    return fetched(Result(q));
}

// Finds the code of the version to show next and leaves loading it to the caller. An empty result
// means stay where you are, both when nothing is found and when the walk ends on the quotation
// already shown.
Fetched<QString> walkShowroom(const QSqlDatabase& db, qint64 period, Walk walk, const QString& shownNumber,
                              const QString& shownCode)
{
    Fetched<QString> found = walkVersions(db, kTable, period, walk, walkFrom(shownNumber, BlankShown::ReadsAsZero));
    if (!found.ok()) return found;
    // The quotation on show is not read again.
    const QString candidate = found.value();
    // Compared as numbers, so a difference in how the two codes are written does not cause a
    // needless reload.
    if (candidate.trimmed().isEmpty() || Val(candidate) == Val(shownCode)) return fetched(QString());
    return found;
}

Fetched<QString> showroomOfNumber(const QSqlDatabase& db, qint64 period, const QString& typed)
{
    return versionOfNumber(db, kTable, period, typed, NumberMatch::Value, QStringLiteral("searchInConnection"));
}

// Turns the item code a user types into the master's own Code, which showroomItem takes as its
// key. If several items share the typed code, the one stored first is taken; if none has it, the
// result is empty.
Fetched<QString> itemKeyOfCode(const QSqlDatabase& db, const QString& typedCode)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT Code FROM MItemMaster WHERE ItemCode = ? ORDER BY rowid LIMIT 1"),
                            {typedCode});
    if (!r) return fetchFailed<QString>(sqlFailure(r.error, QStringLiteral("searchInConnection")));
    return fetched(r.query.next() ? readText(r.query.value(0)) : QString());
}

// Reads one item with its brand, category and unit names. The price and VAT stay empty here, as
// they come from look-ups of their own.
Fetched<std::optional<ShowroomItem>> showroomItem(const QSqlDatabase& db, const QString& key)
{
    using Result = std::optional<ShowroomItem>;
    if (key.trimmed().isEmpty()) return fetched(Result());
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT i.Code, i.Name, i.Specification, i.ItemCode, i.ModelNo, i.BrandCode, "
                                           "b.Name, i.CategoryCode, c.Name, m.Name, i.TakeDescription "
                                           "FROM MItemMaster i LEFT JOIN MBrand b ON b.Code = i.BrandCode "
                                           "LEFT JOIN MCategory c ON c.Code = i.CategoryCode "
                                           "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode WHERE i.Code = ?"),
                            {Val(key)});
    if (!r) return fetchFailed<Result>(sqlFailure(r.error, QStringLiteral("searchInConnection")));
    if (!r.query.next()) return fetched(Result());
    ShowroomItem item;
    QString* fields[] = {&item.key,       &item.name,         &item.specification, &item.itemCode, &item.modelNo,
                         &item.brandCode, &item.brandName,    &item.categoryCode,  &item.categoryName, &item.unit};
    // `fields` follows the first ten columns of the SELECT one for one, and TakeDescription is
    // read at position 10 after them. A column added in between means changing the array, this
    // count and that position together.
    for (int i = 0; i < 10; ++i) *fields[i] = readText(r.query.value(i));
    // A missing brand or category reads as 0, as a number field does.
    for (QString* number : {&item.brandCode, &item.categoryCode})
        if (number->isEmpty()) *number = QStringLiteral("0");
    item.takeDescription = r.query.value(10).toDouble() != 0;
    return fetched(Result(item));
}

// Builds the filter for an item list, with values bound and not written into the text. Brand "3"
// and category "5" give BrandCode = ? AND CategoryCode = ? with 3 and 5 bound; two blank codes
// give an empty condition. A "0" is not blank, so it does filter, for items whose code is 0.
PickCondition brandCategoryCondition(const QString& brandCode, const QString& categoryCode)
{
    PickCondition c;
    if (!brandCode.trimmed().isEmpty()) {
        c.condition = QStringLiteral(" BrandCode = ?");
        c.binds << wholeNumber(brandCode);
    }
    if (!categoryCode.trimmed().isEmpty()) {
        // The joining AND is added only if the brand has already put a condition there, so a
        // category alone stands by itself. The binds are appended in the same order as their
        // question marks.
        if (!c.condition.trimmed().isEmpty()) c.condition += QStringLiteral(" AND ");
        c.condition += QStringLiteral(" CategoryCode = ?");
        c.binds << wholeNumber(categoryCode);
    }
    return c;
}

// A blank code and a code without a user both give an empty name; only a failed query is a
// failure.
Fetched<QString> executiveName(const QSqlDatabase& db, const QString& code)
{
    if (code.trimmed().isEmpty()) return fetched(QString());
    db::Result r = db::exec(db, QStringLiteral("SELECT Name FROM \"User\" WHERE Code = ? LIMIT 1"), {Val(code)});
    if (!r) return fetchFailed<QString>(sqlFailure(r.error, QStringLiteral("searchInConnection")));
    return fetched(r.query.next() ? readText(r.query.value(0)) : QString());
}

}  // namespace quotations
