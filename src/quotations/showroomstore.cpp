#include "quotations/showroomstore.h"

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
    const QString user = savingUser(userCode);
    bool isNumber = false;
    const qint64 n = user.toLongLong(&isNumber);
    return isNumber ? QVariant(n) : QVariant(user);
}

const char* const kHeaderColumns =
    "Code, Name, TotalAmount, ConcessionPercent, ConcessionAmount, VATPercent, VATAmount, NetAmount, \"Date\", "
    "PartyName, PartyAdd1, PartyAdd2, PartyAdd3, UserCode, IsInUse, ExhibitionCode, OtherExpenses, Phone, Mobile, "
    "\"Range\", WhosBathroom, EMail, ExecutiveCode";
const char* const kLineColumns =
    "Code, Name, SlNo, ModelNo, Qty, FreeQty, TotalQty, Rate, Amount, DiscountPercent, DiscountAmount, NetTotal, "
    "VATPercent, VATAmount, NetAmountAfterVAT, ItemSerialNo, BrandCode, CategoryCode, ItemCode, IsInUse, "
    "ExhibitionCode, TakeDescription, AreaCode";
const char* const kTermColumns = "Code, Name, SlNo, TermsCode, Selected, IsInUse";

Failure writeHeader(const QSqlDatabase& db, const ShowroomHeader& h, qint64 code, qint64 number,
                    const ShowroomSaveContext& ctx)
{
    const auto amount = [&h](ShowroomField f) { return QVariant(Val(h[f])); };
    const QString executive = h[SExecutiveCodeField].trimmed();
    const QVariantList values = {
        code,
        number,
        amount(STotalField),
        amount(SConcessionPercentField),
        amount(SConcessionAmountField),
        amount(SVATPercentField),
        amount(SVATAmountField),
        amount(SNetAmountField),
        h.date.isValid() ? QVariant(isoDate(h.date)) : QVariant(QMetaType(QMetaType::QString)),
        typedText(h[SPartyNameField]),
        typedText(h[ShowroomField(SFirstAddressField)]),
        typedText(h[ShowroomField(SFirstAddressField + 1)]),
        typedText(h[ShowroomField(SFirstAddressField + 2)]),
        userValue(ctx.userCode),
        1,
        ctx.period,
        amount(SRoundOffField),
        typedText(h[SPhoneField]),
        typedText(h[SMobileField]),
        typedText(h[SRangeField]),
        typedText(h[SWhosBathroomField]),
        typedText(h[SEMailField]),
        executive.isEmpty() ? qint64(-1) : wholeNumber(executive),
    };
    const db::Result r = writeRow(db, kTable, columnsOf(kHeaderColumns), values);
    return r ? Failure{} : sqlFailure(r.error, QStringLiteral("cmdSave_Click"));
}

Failure writeLines(const QSqlDatabase& db, const QVector<ShowroomLine>& lines, qint64 code, qint64 number,
                   qint64 period)
{
    // Only lines with an item are stored; the area runs down over the stored ones.
    QVector<ShowroomLine> stored;
    QVector<int> serials;
    for (int i = 0; i < lines.size(); ++i)
        if (Val(lines[i][C::ItemKey]) > 0) {
            stored << lines[i];
            serials << i + 1;
        }
    if (stored.isEmpty()) return {};
    const QVector<qint64> areas = carriedAreas(stored);
    RowWriter writer(db, QStringLiteral("QSub"), columnsOf(kLineColumns));
    if (!writer.ready()) return sqlFailure(writer.error(), QStringLiteral("cmdSave_Click"));
    for (int i = 0; i < stored.size(); ++i) {
        const ShowroomLine& l = stored[i];
        const auto n = [&l](C c) { return QVariant(Val(l[c])); };
        const QVariantList values = {code,
                                     QString::number(number),
                                     serials[i],
                                     typedText(l[C::ModelNo]),
                                     n(C::Qty),
                                     n(C::FreeQty),
                                     n(C::TotalQty),
                                     n(C::Rate),
                                     n(C::Amount),
                                     n(C::DiscountPercent),
                                     n(C::DiscountAmount),
                                     n(C::NetAmount),
                                     n(C::VATPercent),
                                     n(C::VATAmount),
                                     n(C::NetTotal),
                                     typedText(l[C::SerialNo]),
                                     wholeNumber(l[C::BrandCode]),
                                     wholeNumber(l[C::CategoryCode]),
                                     wholeNumber(l[C::ItemKey]),
                                     1,
                                     period,
                                     typedText(l[C::TakenDescription]),
                                     areas[i]};
        if (!writer.write(values)) return sqlFailure(writer.error(), QStringLiteral("cmdSave_Click"));
    }
    return {};
}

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
    db::Result r = retireLines(db, QStringLiteral("QSub"), code);
    if (!r) return sqlFailure(r.error, QStringLiteral("cmdSave_Click"));
    r = retireLines(db, QStringLiteral("QuotationTerms"), QString::number(code));
    return r ? Failure{} : sqlFailure(r.error, QStringLiteral("cmdSave_Click"));
}

SaveResult saveOnce(const QSqlDatabase& db, const ShowroomQuotation& q, const ShowroomSaveContext& ctx)
{
    SaveResult refused;
    refused.reasons = validateShowroom(q.header) + showroomNumberReasons(q);
    if (!refused.reasons.isEmpty()) return refused;
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    qint64 number = wholeNumber(q.header[SNumberField]);
    if (ctx.adding) {
        const Fetched<qint64> next = nextDocumentNumber(db, kTable, ctx.period, QStringLiteral("getNextQuotationNo"));
        if (!next.ok()) return saveFailure(next.failure);
        number = next.value();
    } else {
        const qint64 shown = wholeNumber(q.header[SCodeField]);
        const SaveResult retired = retireStoredHeader(db, kTable, shown, "quotation");
        if (stopped(retired)) return retired;
        if (const Failure f = retireLinesAndTerms(db, shown)) return saveFailure(f);
    }
    const Fetched<qint64> code = nextCode(db, kTable, QStringLiteral("getNextCode"));
    if (!code.ok()) return saveFailure(code.failure);
    Failure f = writeHeader(db, q.header, code.value(), number, ctx);
    if (!f) f = writeLines(db, q.lines, code.value(), number, ctx.period);
    if (!f) f = writeTerms(db, q.terms, code.value(), number);
    if (f) return saveFailure(f);
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    SaveResult saved;
    saved.ok = true;
    saved.code = QString::number(code.value());
    saved.number = QString::number(number);
    return saved;
}

}  // namespace

Reasons validateShowroom(const ShowroomHeader& header)
{
    Reasons reasons;
    if (header[SPartyNameField].isEmpty()) reasons.append({SPartyNameField, QStringLiteral("Customer Name cannot be blank")});
    return reasons;
}

Reasons showroomNumberReasons(const ShowroomQuotation& quotation)
{
    QVector<TypedNumber> typed;
    // Only a line with an item is stored; amounts, T. Qty and the line totals are worked out.
    for (int i = 0; i < quotation.lines.size(); ++i) {
        const ShowroomLine& l = quotation.lines.at(i);
        if (Val(l[C::ItemKey]) <= 0) continue;
        for (C c : {C::Qty, C::Rate, C::FreeQty, C::DiscountPercent, C::DiscountAmount})
            typed.append({i, int(c), -1, QString::fromLatin1(showroomColumn(c).caption), l[c]});
    }
    const ShowroomHeader& h = quotation.header;
    const std::pair<ShowroomField, const char*> boxes[] = {{SConcessionPercentField, "Concession %"},
                                                           {SConcessionAmountField, "Concession Amount"},
                                                           {SVATPercentField, "VAT %"}};
    for (const auto& [field, caption] : boxes) typed.append({-1, -1, int(field), QString::fromLatin1(caption), h[field]});
    typed.append({-1, -1, int(SRoundOffField), QStringLiteral("Round Off"), h[SRoundOffField], true});
    return typedNumberReasons(typed);
}

SaveResult saveShowroom(const QSqlDatabase& db, const ShowroomQuotation& quotation, const ShowroomSaveContext& ctx)
{
    return rerunWhileBusy([&] { return saveOnce(db, quotation, ctx); });
}

namespace {

Fetched<QVector<ShowroomTerm>> readTerms(const QSqlDatabase& db, const QString& key)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT t.Code, t.Name, (SELECT q.Selected FROM QuotationTerms q "
                                           "WHERE q.Code = ? AND q.TermsCode = t.Code AND q.IsInUse <> 0 "
                                           "ORDER BY q.rowid LIMIT 1) FROM MTermCondition t ORDER BY t.SlNo, t.rowid"),
                            {key});
    if (!r) return fetchFailed<QVector<ShowroomTerm>>(sqlFailure(r.error, QStringLiteral("getDetail")));
    QVector<ShowroomTerm> terms;
    while (r.query.next())
        terms.append({readText(r.query.value(0)), readText(r.query.value(1)), r.query.value(2).toDouble() != 0});
    return fetched(terms);
}

// Where each stored column of a line goes, in the order the query reads them.
constexpr C kStoredCells[] = {C::Qty,         C::FreeQty,    C::TotalQty,  C::Rate,         C::Amount,
                              C::DiscountPercent, C::DiscountAmount, C::NetAmount, C::VATPercent, C::VATAmount,
                              C::NetTotal,    C::ModelNo,    C::SerialNo,  C::BrandCode,    C::CategoryCode,
                              C::ItemKey,     C::AreaCode,   C::TakenDescription};

Fetched<QVector<ShowroomLine>> readLines(const QSqlDatabase& db, qint64 code)
{
    db::Result r = db::exec(
        db,
        QStringLiteral("SELECT s.Qty, s.FreeQty, s.TotalQty, s.Rate, s.Amount, s.DiscountPercent, s.DiscountAmount, "
                       "s.NetTotal, s.VATPercent, s.VATAmount, s.NetAmountAfterVAT, s.ModelNo, s.ItemSerialNo, "
                       "s.BrandCode, s.CategoryCode, s.ItemCode, s.AreaCode, s.TakeDescription, "
                       "a.Name, i.ItemCode, b.Name, c.Name, i.Name, i.Specification, m.Name FROM QSub s "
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
        int i = 0;
        // A stored number that is empty shows as an empty cell.
        for (C c : kStoredCells) l[c] = readText(r.query.value(i++));
        l[C::Area] = readText(r.query.value(i++));
        l[C::ItemCode] = readText(r.query.value(i++));
        l[C::Brand] = readText(r.query.value(i++));
        l[C::Category] = readText(r.query.value(i++));
        const QString name = readText(r.query.value(i++));
        const QString specification = readText(r.query.value(i++));
        l[C::Unit] = readText(r.query.value(i++));
        l[C::Description] = name + QStringLiteral(" - ") + specification;
        if (!l[C::TakenDescription].trimmed().isEmpty()) l[C::Description] += QStringLiteral(" : ") + l[C::TakenDescription];
        lines << l;
    }
    return fetched(lines);
}

}  // namespace

Fetched<QVector<ShowroomTerm>> listShowroomTerms(const QSqlDatabase& db) { return readTerms(db, QString()); }

Fetched<std::optional<ShowroomQuotation>> loadShowroom(const QSqlDatabase& db, const QString& code)
{
    using Result = std::optional<ShowroomQuotation>;
    if (code.trimmed().isEmpty()) return fetched(Result());
    db::Result h = db::exec(db,
                            QStringLiteral("SELECT q.Code, q.Name, q.WhosBathroom, q.TotalAmount, q.ConcessionPercent, "
                                           "q.ConcessionAmount, q.NetAmount, q.Mobile, q.PartyName, q.PartyAdd1, "
                                           "q.PartyAdd2, q.PartyAdd3, q.\"Date\", q.OtherExpenses, q.\"Range\", q.Phone, "
                                           "q.ExecutiveCode, q.EMail, q.VATPercent, q.VATAmount, u.Name FROM QMain q "
                                           "LEFT JOIN \"User\" u ON u.Code = q.ExecutiveCode "
                                           "WHERE q.Code = ? AND q.IsInUse <> 0 ORDER BY q.rowid LIMIT 1"),
                            {Val(code)});
    if (!h) return fetchFailed<Result>(sqlFailure(h.error, QStringLiteral("getDetail")));
    if (!h.query.next()) return fetched(Result());
    ShowroomQuotation q;
    for (int f = 0; f < kShowroomFields; ++f)
        if (f != SDateField) q.header.fields[size_t(f)] = readText(h.query.value(f));
    q.header.date = storedIsoDate(readText(h.query.value(SDateField)));
    if (!q.header[SExecutiveCodeField].trimmed().isEmpty()) q.header.executiveName = readText(h.query.value(kShowroomFields));
    const qint64 key = wholeNumber(q.header[SCodeField]);
    const Fetched<QVector<ShowroomLine>> lines = readLines(db, key);
    if (!lines.ok()) return fetchFailed<Result>(lines.failure);
    q.lines = lines.value();
    const Fetched<QVector<ShowroomTerm>> terms = readTerms(db, QString::number(key));
    if (!terms.ok()) return fetchFailed<Result>(terms.failure);
    q.terms = terms.value();
    return fetched(Result(q));
}

Fetched<QString> walkShowroom(const QSqlDatabase& db, qint64 period, Walk walk, const QString& shownNumber,
                              const QString& shownCode)
{
    Fetched<QString> found = walkVersions(db, kTable, period, walk, walkFrom(shownNumber, BlankShown::ReadsAsZero));
    if (!found.ok()) return found;
    // The quotation on show is not read again.
    const QString candidate = found.value();
    if (candidate.trimmed().isEmpty() || Val(candidate) == Val(shownCode)) return fetched(QString());
    return found;
}

Fetched<QString> showroomOfNumber(const QSqlDatabase& db, qint64 period, const QString& typed)
{
    return versionOfNumber(db, kTable, period, typed, NumberMatch::Value, QStringLiteral("searchInConnection"));
}

Fetched<QString> itemKeyOfCode(const QSqlDatabase& db, const QString& typedCode)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT Code FROM MItemMaster WHERE ItemCode = ? ORDER BY rowid LIMIT 1"),
                            {typedCode});
    if (!r) return fetchFailed<QString>(sqlFailure(r.error, QStringLiteral("searchInConnection")));
    return fetched(r.query.next() ? readText(r.query.value(0)) : QString());
}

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
    for (int i = 0; i < 10; ++i) *fields[i] = readText(r.query.value(i));
    // A missing brand or category reads as 0, as a number field does.
    for (QString* number : {&item.brandCode, &item.categoryCode})
        if (number->isEmpty()) *number = QStringLiteral("0");
    item.takeDescription = r.query.value(10).toDouble() != 0;
    return fetched(Result(item));
}

PickCondition brandCategoryCondition(const QString& brandCode, const QString& categoryCode)
{
    PickCondition c;
    if (!brandCode.trimmed().isEmpty()) {
        c.condition = QStringLiteral(" BrandCode = ?");
        c.binds << wholeNumber(brandCode);
    }
    if (!categoryCode.trimmed().isEmpty()) {
        if (!c.condition.trimmed().isEmpty()) c.condition += QStringLiteral(" AND ");
        c.condition += QStringLiteral(" CategoryCode = ?");
        c.binds << wholeNumber(categoryCode);
    }
    return c;
}

Fetched<QString> executiveName(const QSqlDatabase& db, const QString& code)
{
    if (code.trimmed().isEmpty()) return fetched(QString());
    db::Result r = db::exec(db, QStringLiteral("SELECT Name FROM \"User\" WHERE Code = ? LIMIT 1"), {Val(code)});
    if (!r) return fetchFailed<QString>(sqlFailure(r.error, QStringLiteral("searchInConnection")));
    return fetched(r.query.next() ? readText(r.query.value(0)) : QString());
}

}  // namespace quotations
