/*
 * Stores letter quotations and reads them back, over a header table, a line table and a terms
 * table tied together by the letter's code as text. A save runs its checks, takes numbers if the
 * letter is new, then writes header, lines and terms in one transaction, stopping at the first
 * failure. Loading goes the same way round: the header first, then the lines and terms found under
 * its code. Two shared conditions, one for headers and one for lines and terms, keep these queries
 * to letters, while numbering looks at every quotation. A failed query is reported apart from an
 * empty result, so callers can tell "none" from "could not read".
 */
#include "quotations/letterstore.h"

#include "core/columnbinding.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/text.h"

namespace quotations {

namespace {

const QString kMainTable = QStringLiteral("QMain");
// A letter header's columns. Its Code and number are read as stored and written from the
// ones the save takes.
using H = LetterHeader;
constexpr BoundColumn<LetterHeader> kHeaderColumns[] = {
    bind::readOnly(bind::text<&H::code>("Code")),
    bind::readOnly(bind::text<&H::number>("Name")),
    bind::text<&H::refNo>("RefNo"),
    bind::text<&H::partyName>("PartyName"),
    bind::textAt<&H::address, 0>("PartyAdd1"),
    bind::textAt<&H::address, 1>("PartyAdd2"),
    bind::textAt<&H::address, 2>("PartyAdd3"),
    bind::textAt<&H::address, 3>("PartyAdd4"),
    bind::text<&H::subject>("Subject"),
    bind::date<&H::date>("\"Date\""),
};

// A line's free texts, stored as typed; its Code, Name, SlNo and item are the store's.
constexpr BoundColumn<LetterLine> kLineColumns[] = {
    bind::text<&LetterLine::modelNo>("ModelNo"),
    bind::text<&LetterLine::qty>("Qty"),
    bind::text<&LetterLine::rate>("Rate"),
    bind::text<&LetterLine::total>("Total"),
};

// A letter header has no working period; every showroom header has one.
const QString kLetterHeader = QStringLiteral("(ExhibitionCode IS NULL OR ExhibitionCode = 0)");
// A letter's own lines or terms: Name is its code and Code is that code, "_" and a serial.
// A showroom line keeps its header's Code as a number, which this never matches.
QString letterRows(const QString& alias = QString())
{
    // The two placeholders are filled in this order by letterRowBinds; a query that uses this text
    // has to pass those binds at the same place.
    return QStringLiteral("%1Name = ? AND %1Code LIKE ? ESCAPE '\\'").arg(alias);
}


// The code as the letter's rows carry it ("12"), whatever the box held (" 12").
QString keyText(const QString& code) { return QString::number(wholeNumber(code)); }

// For key "12" the pattern is "12_" followed by anything, so "12_1" matches and "123_1" does not.
// The underscore goes through likeEscape because LIKE reads a bare one as any single character.
QVariantList letterRowBinds(const QString& key) { return {key, likeEscape(key + u'_') + u'%'}; }

// Texts are stored as typed, an empty one as "" (never as no value).

Fetched<qint64> countOf(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const QString& procedure)
{
    // A count query gives one row, so no row is treated as a failure too and never passes for a
    // count of 0.
    db::Result r = db::exec(db, sql, binds);
    if (!r || !r.query.next()) return fetchFailed<qint64>(sqlFailure(r.error, procedure));
    return fetched(r.query.value(0).toLongLong());
}

// One statement of a save; the failure names the step.
Failure run(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const QString& procedure)
{
    db::Result r = db::exec(db, sql, binds);
    return r ? Failure{} : sqlFailure(r.error, procedure);
}

// Writes the header: a new row, or the stored letter's row in place (its IsInUse and
// ExhibitionCode stay as stored). A letter that is no longer stored (or a showroom
// header) is refused.
Failure writeHeader(const QSqlDatabase& db, const LetterHeader& h, bool adding, qint64 code, qint64 number)
{
    const QString procedure = QStringLiteral("cmdSave_Click");
    // Names and values are built in parallel, Code and Name first and then the bound columns; a
    // column added to one list needs its value at the same position in the other.
    QStringList columns = QStringList{QStringLiteral("Code"), QStringLiteral("Name")} + columnNames(kHeaderColumns);
    QVariantList values = QVariantList{code, number} + columnValues(kHeaderColumns, h);
    if (adding) {
        // The null ExhibitionCode is what makes the new row a letter: kLetterHeader looks for it,
        // so loading, walking and later saves find the row through it.
        columns << QStringLiteral("IsInUse") << QStringLiteral("ExhibitionCode");
        values << 0 << QVariant(QMetaType(QMetaType::LongLong));
    }
    // kLetterHeader goes along as an extra condition on the row to change, and the message is what
    // the user gets when no such row is left.
    return writeInPlace(db, kMainTable, adding, columns, values,
                        QStringLiteral("This quotation is no longer stored; it was not changed."), kLetterHeader,
                        procedure);
}

Failure removeLetterRows(const QSqlDatabase& db, const QString& key)
{
    // Lines and terms share one naming scheme, so the same condition and binds clear both tables.
    for (const char* table : {"QSub", "QuotationTerms"}) {
        const db::Result r = clearLines(db, QLatin1String(table), letterRows(), letterRowBinds(key));
        if (!r) return sqlFailure(r.error, QStringLiteral("cmdSave_Click"));
    }
    return {};
}

Failure writeLines(const QSqlDatabase& db, const QString& key, const QVector<LetterLine>& lines)
{
    RowWriter writer(db, QStringLiteral("QSub"), QStringList{"Code", "Name", "SlNo", "ItemCode"} + columnNames(kLineColumns));
    if (!writer.ready()) return sqlFailure(writer.error(), QStringLiteral("saveSubMasterData"));
    for (const LetterLine& l : lines) {
        // A skipped line leaves a gap in the serials: with rows 1 to 3 and no item on row 2,
        // letter 12 stores "12_1" and "12_3". The gap closes when the letter is loaded and saved
        // again, as the rows are then numbered afresh.
        if (l.itemCode.trimmed().isEmpty()) continue;
        // The first four values follow the column names given to the writer, and the free texts
        // come after them in the order of kLineColumns.
        if (!writer.write(QVariantList{key + u'_' + l.slNo.trimmed(), key, wholeNumber(l.slNo), wholeNumber(l.itemCode)} +
                          columnValues(kLineColumns, l)))
            return sqlFailure(writer.error(), QStringLiteral("saveSubMasterData"));
    }
    return {};
}

Failure writeTerms(const QSqlDatabase& db, const QString& key, const QVector<LetterTerm>& terms)
{
    // Unticked terms are written as well, with Selected 0, so a letter has one row for each term
    // it was given.
    for (const LetterTerm& t : terms) {
        const Failure f = run(db,
                              QStringLiteral("INSERT INTO QuotationTerms (Code, Name, SlNo, TermsCode, Selected) "
                                             "VALUES (?, ?, ?, ?, ?)"),
                              {key + u'_' + t.slNo.trimmed(), key, wholeNumber(t.slNo), wholeNumber(t.termsCode),
                               t.selected ? 1 : 0},
                              QStringLiteral("saveSubMasterData"));
        if (f) return f;
    }
    return {};
}

SaveResult saveOnce(const QSqlDatabase& db, const LetterQuotation& q, bool adding)
{
    // Checks, number taking and writes all happen inside this transaction. commitSaved at the end
    // is the only commit, so each earlier return leaves the save uncommitted.
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const Fetched<Reasons> checked = validateLetter(db, q.header, adding);
    if (!checked.ok()) return saveFailure(checked.failure);
    // Reasons are not a failure: the result carries them with their fields, and nothing has been
    // written yet.
    if (!checked.value().isEmpty()) {
        SaveResult refused;
        refused.reasons = checked.value();
        return refused;
    }
    // These hold for a modified letter only; when adding, both are replaced below and the header's
    // own values are not stored.
    qint64 code = wholeNumber(q.header.code);
    qint64 number = wholeNumber(q.header.number);
    if (adding) {
        // Taken here, not when Add was pressed, so two windows never store one number.
        const Fetched<qint64> nextCode = getNextCode(db);
        if (!nextCode.ok()) return saveFailure(nextCode.failure);
        const Fetched<qint64> nextName = getNextName(db);
        if (!nextName.ok()) return saveFailure(nextName.failure);
        code = nextCode.value();
        number = nextName.value();
    }
    // Lines and terms are filed under this text, made from the code actually stored, so a new
    // letter's rows follow the code just taken and not the one the window showed.
    const QString key = QString::number(code);
    Failure f = writeHeader(db, q.header, adding, code, number);
    // The old rows have to go before the new ones are written, since the new ones reuse the same
    // Codes, such as "12_1". A new letter has none to remove.
    if (!f && !adding) f = removeLetterRows(db, key);
    if (!f) f = writeLines(db, key, q.lines);
    if (!f) f = writeTerms(db, key, q.terms);
    if (f) return saveFailure(f);
    // Hands back the stored code and number, which for a new letter may differ from those on
    // screen.
    return commitSaved(tx, key, QString::number(number));
}

}  // namespace

Fetched<qint64> getNextCode(const QSqlDatabase& db) { return nextCode(db, kMainTable, QStringLiteral("getNextCode")); }

Fetched<qint64> getNextName(const QSqlDatabase& db)
{
    return nextDocumentNumber(db, kMainTable, std::nullopt, QStringLiteral("getNextName"));
}

Fetched<bool> blnQuotationNoExists(const QSqlDatabase& db, const QString& name, const QString& code)
{
    const QString procedure = QStringLiteral("blnQuotationNoExists");
    // No letter condition here: a showroom quotation with this number makes it taken as well.
    const Fetched<qint64> withNumber =
        countOf(db, QStringLiteral("SELECT COUNT(*) FROM QMain WHERE Name = ?"), {Val(name)}, procedure);
    if (!withNumber.ok()) return fetchFailed<bool>(withNumber.failure);
    // With no row holding the number it is free, and the second query is not needed.
    if (withNumber.value() == 0) return fetched(false);
    // The quotation's own row does not make its number taken.
    const Fetched<qint64> own = countOf(db, QStringLiteral("SELECT COUNT(*) FROM QMain WHERE Name = ? AND Code = ?"),
                                        {Val(name), Val(code)}, procedure);
    if (!own.ok()) return fetchFailed<bool>(own.failure);
    return fetched(own.value() == 0);
}

Fetched<Reasons> validateLetter(const QSqlDatabase& db, const LetterHeader& header, bool adding)
{
    // Reasons pile up so that the user sees them together; only a failed query ends the checks
    // early.
    Reasons reasons;
    // This holds for a new letter too, although its code is replaced during the save, so the
    // window has to fill both boxes before saving.
    if (header.code.isEmpty()) reasons.append({CodeField, QStringLiteral("Code cannot be blank")});
    if (header.number.isEmpty()) {
        reasons.append({NumberField, QStringLiteral("Q. No. cannot be blank")});
    } else if (!adding) {
        // Asked only when a number is present and the letter is already stored; a blank number
        // already has its own reason.
        const Fetched<bool> taken = blnQuotationNoExists(db, header.number, header.code);
        if (!taken.ok()) return fetchFailed<Reasons>(taken.failure);
        if (taken.value()) reasons.append({NumberField, QStringLiteral("This Q. No. already exists")});
    }
    if (header.partyName.isEmpty()) reasons.append({PartyNameField, QStringLiteral("Customer Name cannot be blank")});
    return fetched(reasons);
}

SaveResult saveLetter(const QSqlDatabase& db, const LetterQuotation& quotation, bool adding)
{
    // Each rerun goes through saveOnce from the start, with a new transaction, new checks and
    // newly taken numbers, so nothing from an abandoned try is carried over. The quotation itself
    // is not changed by a try.
    return rerunWhileBusy([&] { return saveOnce(db, quotation, adding); });
}

namespace {

Fetched<QVector<TermRow>> readTerms(const QSqlDatabase& db, const QString& key)
{
    // With no key every term comes back unticked.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT t.Code, t.Name, t.Bold, "
                                           "(SELECT q.Selected FROM QuotationTerms q WHERE q.TermsCode = t.Code AND ") +
                                letterRows(QStringLiteral("q.")) + QStringLiteral(" ORDER BY q.rowid LIMIT 1) "
                                                             "FROM MTermCondition t ORDER BY t.SlNo, t.rowid"),
                            letterRowBinds(key));
    // The list is driven by the terms master, so a term added after the letter was saved still
    // appears. It has no stored row, its Selected comes back null, and null reads as 0, which is
    // unticked.
    if (!r) return fetchFailed<QVector<TermRow>>(sqlFailure(r.error, QStringLiteral("showQuotation")));
    QVector<TermRow> terms;
    while (r.query.next())
        terms.append({readText(r.query.value(0)), readText(r.query.value(1)), r.query.value(2).toDouble() != 0,
                      r.query.value(3).toDouble() != 0});
    return fetched(terms);
}

}  // namespace

Fetched<QVector<TermRow>> listTerms(const QSqlDatabase& db) { return readTerms(db, QString()); }

Fetched<std::optional<ShownLetter>> loadLetter(const QSqlDatabase& db, const QString& code)
{
    using Result = std::optional<ShownLetter>;
    const QString procedure = QStringLiteral("showQuotation");
    // A blank code ends here as "no letter", before it could be turned into a number and looked
    // up.
    if (code.trimmed().isEmpty()) return fetched(Result());
    db::Result h = db::exec(db,
                            "SELECT " + selectList(kHeaderColumns) + " FROM QMain WHERE Code = ? AND " + kLetterHeader,
                            {Val(code)});
    if (!h) return fetchFailed<Result>(sqlFailure(h.error, procedure));
    // An unknown code and a showroom quotation's code both end here, as the condition lets only
    // letters through.
    if (!h.query.next()) return fetched(Result());
    ShownLetter shown;
    LetterHeader& header = shown.header;
    readColumns(kHeaderColumns, h.query, header);
    // The key is made from the stored Code, not from the text passed in, so it has the same form
    // the save gave the lines and terms.
    const QString key = keyText(header.code);

    // The names and the model come from the masters as they are now; a line whose item is
    // gone keeps its texts and shows no names.
    db::Result l = db::exec(db,
                            QStringLiteral("SELECT b.Name, c.Name, i.Name, i.ModelNo, s.Qty, s.Rate, s.Total, s.ItemCode, "
                                           "i.BrandCode, i.CategoryCode FROM QSub s "
                                           "LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
                                           "LEFT JOIN MBrand b ON b.Code = i.BrandCode "
                                           "LEFT JOIN MCategory c ON c.Code = i.CategoryCode WHERE ") +
                                letterRows(QStringLiteral("s.")) +
                                QStringLiteral(" ORDER BY Val(s.SlNo), s.rowid"),
                            letterRowBinds(key));
    if (!l) return fetchFailed<Result>(sqlFailure(l.error, procedure));
    while (l.query.next()) {
        ShownLine line;
        // The pointers stand in the order of the SELECT list, from brand name to category code. A
        // column added or moved there has to be matched here and in the loop's count of 10.
        QString* fields[] = {&line.brand, &line.category, &line.item,   &line.model,     &line.qty,
                             &line.rate,  &line.total,    &line.itemCode, &line.brandCode, &line.categoryCode};
        for (int i = 0; i < 10; ++i) *fields[i] = readText(l.query.value(i));
        shown.lines.append(line);
    }
    // Read last and under the same key; if the terms cannot be read the whole load fails, and no
    // letter without its terms is shown.
    const Fetched<QVector<TermRow>> terms = readTerms(db, key);
    if (!terms.ok()) return fetchFailed<Result>(terms.failure);
    shown.terms = terms.value();
    return fetched(Result(shown));
}

Fetched<QString> walkLetter(const QSqlDatabase& db, Walk walk, const QString& shownCode)
{
    const Fetched<QString> found = walkByCode(db, kMainTable, kLetterHeader, walk, shownCode,
                                              QStringLiteral("cmdNavigate_Click"));
    // A failed walk is passed on as it is, so it is not mistaken for having nowhere to go.
    if (!found.ok()) return found;
    // Codes are compared as numbers, so " 12" and "12" are the same letter. An empty answer means
    // the window should stay where it is, either because nothing was found or because the walk
    // landed on the letter already shown.
    const QString& candidate = found.value();
    // The quotation already shown is not loaded again.
    if (candidate.trimmed().isEmpty() || (!shownCode.trimmed().isEmpty() && wholeNumber(candidate) == wholeNumber(shownCode)))
        return fetched(QString());
    return found;
}

Fetched<QString> findLetterByNumber(const QSqlDatabase& db, const QString& typed)
{
    bool isNumber = false;
    // The text has to be a number as a whole: "12" and " 12 " are looked up, while "12a" or a
    // blank gives an empty answer without a query.
    const double number = typed.trimmed().toDouble(&isNumber);
    if (!isNumber) return fetched(QString());
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code FROM QMain WHERE Name = ? AND ") + kLetterHeader +
                                QStringLiteral(" ORDER BY rowid LIMIT 1"),
                            {number});
    // Only a failed query is an error; a number that no letter has gives "". Where several letters
    // share it, the lowest rowid wins.
    if (!r) return fetchFailed<QString>(sqlFailure(r.error, QStringLiteral("searchInConnection")));
    return fetched(r.query.next() ? readText(r.query.value(0)) : QString());
}

Fetched<std::optional<ItemForLine>> itemForLine(const QSqlDatabase& db, const QString& itemCode)
{
    using Result = std::optional<ItemForLine>;
    // A blank code and an unknown one both give an empty result, not a failure.
    if (itemCode.trimmed().isEmpty()) return fetched(Result());
    // The left joins keep an item whose brand or category is missing from its master; its names
    // are then empty, but the item can still be picked.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT i.Code, i.Name, i.ModelNo, i.BrandCode, b.Name, i.CategoryCode, "
                                           "c.Name, i.QuotationQtyCol, i.QuotationTotalCol FROM MItemMaster i "
                                           "LEFT JOIN MBrand b ON b.Code = i.BrandCode "
                                           "LEFT JOIN MCategory c ON c.Code = i.CategoryCode WHERE i.Code = ?"),
                            {Val(itemCode)});
    if (!r) return fetchFailed<Result>(sqlFailure(r.error, QStringLiteral("addSubItem")));
    if (!r.query.next()) return fetched(Result());
    ItemForLine item;
    // Same order as the SELECT list, which puts each code before its name for the item, brand and
    // category; the loop's 9 is the number of columns.
    QString* fields[] = {&item.code,         &item.name,         &item.modelNo, &item.brandCode,
                         &item.brandName,    &item.categoryCode, &item.categoryName,
                         &item.qtyText,      &item.totalText};
    for (int i = 0; i < 9; ++i) *fields[i] = readText(r.query.value(i));
    return fetched(Result(item));
}

Fetched<bool> getWhetherSubItemExist(const QSqlDatabase& db, const QString& itemCode)
{
    // One row is enough to answer the question, so the search stops at the first sub-item.
    db::Result r = db::exec(db, QStringLiteral("SELECT 1 FROM MSubItem WHERE MainItemCode = ? LIMIT 1"), {Val(itemCode)});
    if (!r) return fetchFailed<bool>(sqlFailure(r.error, QStringLiteral("getWhetherSubItemExist")));
    return fetched(r.query.next());
}

PickCondition itemPickCondition(const QString& categoryCode, const QString& brandCode)
{
    // Both parts are optional and independent. With category 3 and brand 7 the condition tests
    // CategoryCode and then BrandCode, and the binds are 3 and 7.
    PickCondition c;
    if (!categoryCode.trimmed().isEmpty()) {
        c.condition = QStringLiteral(" CategoryCode = ?");
        c.binds << wholeNumber(categoryCode);
    }
    if (!brandCode.trimmed().isEmpty()) {
        // The joining AND is added only when the category part is there, so a brand alone gives a
        // condition that stands by itself.
        if (!c.condition.trimmed().isEmpty()) c.condition += QStringLiteral(" AND ");
        c.condition += QStringLiteral(" BrandCode = ?");
        // Each value is added together with its placeholder, which keeps the binds in the order of
        // the question marks.
        c.binds << wholeNumber(brandCode);
    }
    return c;
}

}  // namespace quotations
