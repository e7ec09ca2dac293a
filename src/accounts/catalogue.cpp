#include "accounts/catalogue.h"

#include "core/db.h"
#include "core/money.h"
#include "core/sqlitestatement.h"
#include "core/text.h"
#include "masters/itempictures.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace accounts {

namespace {

// A code bound as the number it is, so that it meets the integer key columns and their
// index ("05" is brand 5).
QVariant codeValue(const QString& code)
{
    const double v = Val(code);
    if (v == std::trunc(v) && std::fabs(v) < 9e15) return QVariant(qint64(v));
    return QVariant(v);
}

using Type = db::SqliteStatement::Type;

// A column's text as the list shows it: text as stored, a number as Qt writes it, null
// as nothing.
QString cellText(const db::SqliteStatement& stmt, int column)
{
    switch (stmt.type(column)) {
    case Type::Text: return stmt.text(column);
    case Type::Null: return QString();
    default: return stmt.value(column).toString();
    }
}

// The same text, put straight into the rows' buffer.
CatalogueRows::Text cellText(CatalogueRows& rows, const db::SqliteStatement& stmt, int column)
{
    switch (stmt.type(column)) {
    case Type::Text: return rows.utf8Text(stmt.utf8(column));
    case Type::Null: return {};
    default: return rows.text(stmt.value(column).toString());
    }
}

// A stored amount as a number: a blank, null or non-numeric value counts as 0.
double amountOf(const db::SqliteStatement& stmt, int column)
{
    switch (stmt.type(column)) {
    case Type::Integer:
    case Type::Real: return stmt.real(column);
    case Type::Null: return 0;
    case Type::Text: return Val(stmt.text(column));
    default: return Val(stmt.value(column).toString());
    }
}

// The texts of the amounts of one search. Prices repeat from item to item, so each
// number's text is made once and shared by the rows that show it; a search over prices
// too varied to keep stops keeping new ones and writes the rest as they come.
class AmountTexts {
public:
    using Text = CatalogueRows::Text;

    explicit AmountTexts(CatalogueRows& rows) : m_rows(rows) {}

    Text of(double v)
    {
        // The derived prices are whole numbers: those are kept by their value.
        if (v >= 0 && v < kWholes && v == std::trunc(v)) {
            const auto at = qsizetype(v);
            if (at >= m_wholes.size()) m_wholes.resize(at + 1);
            Text& text = m_wholes[at];
            if (text.isNull()) text = m_rows.sharedText(numberText(v));
            return text;
        }
        const auto found = m_texts.constFind(v);
        if (found != m_texts.cend()) return *found;
        if (m_texts.size() >= kKept) return m_rows.text(numberText(v));
        const Text text = m_rows.sharedText(numberText(v));
        m_texts.insert(v, text);
        return text;
    }

    // A stored amount's text: a number as numberText writes it, a text as stored.
    Text of(const db::SqliteStatement& stmt, int column)
    {
        switch (stmt.type(column)) {
        case Type::Integer:
        case Type::Real: return of(stmt.real(column));
        case Type::Null: return {};
        default: return m_rows.text(stmt.value(column).toString());
        }
    }

private:
    static constexpr qsizetype kWholes = 1 << 16;
    static constexpr qsizetype kKept = 1 << 16;
    CatalogueRows& m_rows;
    QList<Text> m_wholes;  // a null text: not made yet
    QHash<double, Text> m_texts;
};

// One query of the search: the brand and category it is for, when it has them.
struct CatalogueQuery {
    QString brand;
    QString category;
};

// The queries in the order their rows follow one another.
QList<CatalogueQuery> queriesFor(const QStringList& brands, const QStringList& categories)
{
    QList<CatalogueQuery> queries;
    if (!brands.isEmpty()) {
        for (const QString& b : brands) {
            if (categories.isEmpty()) queries.append(CatalogueQuery{b, {}});
            for (const QString& c : categories) queries.append(CatalogueQuery{b, c});
        }
    } else if (!categories.isEmpty()) {
        for (const QString& c : categories) queries.append(CatalogueQuery{{}, c});
    } else {
        queries.append(CatalogueQuery{});
    }
    return queries;
}

enum Column { ColCode, ColBrandCode, ColName, ColModelNo, ColSpecification, ColMRP, ColNLC, ColItemPicture };

const QString kFillData = QStringLiteral("FillData");

class Search {
public:
    Search(const QSqlDatabase& db, const CatalogueFilter& filter) : m_db(db), m_filter(filter), m_amounts(m_result.rows)
    {
    }

    CatalogueResult run(const QStringList& categories)
    {
        const QList<CatalogueQuery> queries = queriesFor(m_filter.brandCodes, categories);
        // One query lists each item once by itself (the item code is unique); only rows
        // of several queries are checked against the items already listed.
        m_checkListed = queries.size() > 1;
        readBrands();
        for (const CatalogueQuery& q : queries) fillData(q);
        return std::move(m_result);
    }

private:
    // The brand names by code, read once: brands are few, and a name shared by all its
    // items' rows is one text instead of one per row.
    void readBrands()
    {
        db::SqliteStatement stmt;
        if (!stmt.prepare(m_db, QStringLiteral("SELECT Code, Name FROM MBrand")) || !stmt.run({})) {
            m_result.failures.append(sqlFailure(stmt.error(), kFillData));
            return;
        }
        for (bool row = stmt.hasRow(); row; row = stmt.next())
            if (stmt.type(0) == Type::Integer)
                m_brands.insert(stmt.integer(0), m_result.rows.sharedText(cellText(stmt, 1)));
        if (stmt.error().isValid()) m_result.failures.append(sqlFailure(stmt.error(), kFillData));
    }

    // The price the query itself cannot test (it is derived after reading), if any.
    bool testsDerived() const
    {
        return m_filter.onPrice && (m_filter.price == CataloguePrice::MOP || m_filter.price == CataloguePrice::OfferPrice);
    }

    // The statement for queries of this shape; the conditions are the program's own, every
    // value is bound.
    Fetched<db::SqliteStatement*> statementFor(bool byBrand, bool byCategory)
    {
        const int shape = (byBrand ? 1 : 0) | (byCategory ? 2 : 0);
        auto& stmt = m_statements[shape];
        if (stmt) return stmt.get();
        QString sql = QStringLiteral(
            "SELECT i.Code, i.BrandCode, i.Name, i.ModelNo, i.Specification, i.MRP, i.NLC, i.ItemPicture "
            "FROM MItemMaster i WHERE i.ExcludeFromSearch = 0");
        if (byBrand) sql += QStringLiteral(" AND i.BrandCode = ?");
        if (byCategory) sql += QStringLiteral(" AND i.CategoryCode = ?");
        if (hasModel()) sql += QStringLiteral(" AND i.ModelNo LIKE ? ESCAPE '\\'");
        if (m_filter.onPrice && m_filter.price == CataloguePrice::MRP)
            sql += QStringLiteral(" AND i.MRP >= ? AND i.MRP <= ?");
        // An NLC left empty counts as 0 here as it does in the derived prices.
        if (m_filter.onPrice && m_filter.price == CataloguePrice::NLC)
            sql += QStringLiteral(" AND Val(i.NLC) >= ? AND Val(i.NLC) <= ?");
        auto made = std::make_unique<db::SqliteStatement>();
        if (!made->prepare(m_db, sql))
            return fetchFailed<db::SqliteStatement*>(numberedFailure(db::kErrCommand, made->error().text(), kFillData));
        stmt = std::move(made);
        return stmt.get();
    }

    bool hasModel() const { return !m_filter.modelText.trimmed().isEmpty(); }

    QVariantList bindsFor(const CatalogueQuery& q) const
    {
        QVariantList binds;
        if (!q.brand.isEmpty()) binds << codeValue(q.brand);
        if (!q.category.isEmpty()) binds << codeValue(q.category);
        if (hasModel()) binds << QString(QStringLiteral("%") + likeEscape(m_filter.modelText) + QStringLiteral("%"));
        if (m_filter.onPrice && (m_filter.price == CataloguePrice::MRP || m_filter.price == CataloguePrice::NLC))
            binds << m_filter.priceFrom << m_filter.priceTo;
        return binds;
    }

    bool inRange(double price) const { return m_filter.priceFrom <= price && price <= m_filter.priceTo; }

    // Reads one query and appends the items not listed yet; a failure keeps the rows
    // already listed and ends only this query.
    void fillData(const CatalogueQuery& q)
    {
        const Fetched<db::SqliteStatement*> prepared = statementFor(!q.brand.isEmpty(), !q.category.isEmpty());
        if (!prepared.ok()) {
            m_result.failures.append(prepared.failure);
            return;
        }
        db::SqliteStatement* stmt = prepared.value();
        if (!stmt->run(bindsFor(q))) {
            m_result.failures.append(sqlFailure(stmt->error(), kFillData));
            return;
        }
        int position = 0;
        for (bool row = stmt->hasRow(); row; row = stmt->next()) {
            ++position;
            appendRow(*stmt, position);
        }
        if (stmt->error().isValid()) m_result.failures.append(sqlFailure(stmt->error(), kFillData));
        stmt->finish();
    }

    // The item's brand name, as a join on the brand code would give it.
    CatalogueRows::Text brandOf(const db::SqliteStatement& stmt) const
    {
        return stmt.type(ColBrandCode) == Type::Integer ? m_brands.value(stmt.integer(ColBrandCode))
                                                        : CatalogueRows::Text();
    }

    void appendRow(const db::SqliteStatement& stmt, int position)
    {
        const double nlc = amountOf(stmt, ColNLC);
        const double mop = derivedPrice(nlc, m_filter.mopPercent);
        const double offer = derivedPrice(nlc, m_filter.offerPercent);
        if (testsDerived() && !inRange(m_filter.price == CataloguePrice::MOP ? mop : offer)) return;
        const bool whole = stmt.type(ColCode) == Type::Integer;
        const qint64 key = whole ? stmt.integer(ColCode) : stmt.value(ColCode).toLongLong();
        if (m_checkListed) {
            if (m_listed.contains(key)) return;
            m_listed.insert(key);
        }
        CatalogueRows& rows = m_result.rows;
        CatalogueRows::Packed r;
        r.sn = position;
        if (whole) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, key).ptr;
            r.code = rows.utf8Text(QByteArrayView(digits, end - digits));
        } else {
            r.code = cellText(rows, stmt, ColCode);
        }
        r.brand = brandOf(stmt);
        r.name = cellText(rows, stmt, ColName);
        r.modelNo = cellText(rows, stmt, ColModelNo);
        r.specification = cellText(rows, stmt, ColSpecification);
        r.mrp = m_amounts.of(stmt, ColMRP);
        r.mop = m_amounts.of(mop);
        r.offerPrice = m_amounts.of(offer);
        // A blank picture path is no picture here (the item code's default is not looked
        // for); a stored one is shown only where it lies inside the program folder.
        if (stmt.type(ColItemPicture) != Type::Null) {
            const QString picture = cellText(stmt, ColItemPicture);
            if (!picture.trimmed().isEmpty())
                r.imagePath = rows.text(items::itemPictureFile(picture, rows.view(r.code).toString()));
        }
        rows.append(r);
    }

    const QSqlDatabase& m_db;
    const CatalogueFilter& m_filter;
    std::unique_ptr<db::SqliteStatement> m_statements[4];
    QHash<qint64, CatalogueRows::Text> m_brands;
    bool m_checkListed = false;
    QSet<qint64> m_listed;
    CatalogueResult m_result;
    AmountTexts m_amounts;
};

}  // namespace

namespace {

// The buffer's positions are 32-bit: a text that would lie beyond them is kept whole
// among the shared texts instead.
bool fitsBuffer(qsizetype at, qsizetype size)
{
    return at + size <= qsizetype(std::numeric_limits<quint32>::max()) && size <= std::numeric_limits<qint32>::max();
}

}  // namespace

CatalogueRows::Text CatalogueRows::text(QStringView s)
{
    if (s.isNull()) return {};
    const qsizetype at = m_buffer.size();
    if (!fitsBuffer(at, s.size())) return sharedText(s.toString());
    m_buffer.append(s);
    return Text(quint32(at), qint32(s.size()));
}

CatalogueRows::Text CatalogueRows::utf8Text(QByteArrayView utf8)
{
    if (utf8.isNull()) return {};
    const char* const from = utf8.data();
    const qsizetype size = utf8.size();
    for (qsizetype i = 0; i < size; ++i)
        if (uchar(from[i]) >= 0x80) return text(QString::fromUtf8(utf8));
    // Plain ASCII, most of a catalogue's texts: each byte is its character.
    const qsizetype at = m_buffer.size();
    if (!fitsBuffer(at, size)) return sharedText(QString::fromLatin1(utf8));
    m_buffer.resize(at + size);
    char16_t* to = reinterpret_cast<char16_t*>(m_buffer.data()) + at;
    for (qsizetype i = 0; i < size; ++i) to[i] = uchar(from[i]);
    return Text(quint32(at), qint32(size));
}

CatalogueRows::Text CatalogueRows::sharedText(const QString& s)
{
    m_shared.append(s);
    return Text(quint32(m_shared.size() - 1), Text::kShared);
}

QStringView CatalogueRows::view(const Text& t) const
{
    switch (t.m_size) {
    case Text::kNull: return {};
    case Text::kShared: return m_shared.at(t.m_at);
    default: return QStringView(m_buffer.constData() + t.m_at, t.m_size);
    }
}

QString CatalogueRows::string(const Text& t) const
{
    switch (t.m_size) {
    case Text::kNull: return QString();
    case Text::kShared: return m_shared.at(t.m_at);
    case 0: return QStringLiteral("");  // empty, as stored, and not null
    default: return view(t).toString();
    }
}

namespace {

// Each text of a row as it is read and as it is kept.
using RowText = QString CatalogueRow::*;
using KeptText = CatalogueRows::Text CatalogueRows::Packed::*;
constexpr std::pair<RowText, KeptText> kRowTexts[] = {
    {&CatalogueRow::brand, &CatalogueRows::Packed::brand},
    {&CatalogueRow::name, &CatalogueRows::Packed::name},
    {&CatalogueRow::modelNo, &CatalogueRows::Packed::modelNo},
    {&CatalogueRow::specification, &CatalogueRows::Packed::specification},
    {&CatalogueRow::mrp, &CatalogueRows::Packed::mrp},
    {&CatalogueRow::mop, &CatalogueRows::Packed::mop},
    {&CatalogueRow::offerPrice, &CatalogueRows::Packed::offerPrice},
    {&CatalogueRow::imagePath, &CatalogueRows::Packed::imagePath},
    {&CatalogueRow::code, &CatalogueRows::Packed::code},
};

}  // namespace

CatalogueRow CatalogueRows::at(qsizetype i) const
{
    const Packed& p = m_rows.at(i);
    CatalogueRow r;
    r.sn = p.sn;
    for (const auto& [read, kept] : kRowTexts) r.*read = string(p.*kept);
    return r;
}

void CatalogueRows::append(const CatalogueRow& row)
{
    Packed p;
    p.sn = row.sn;
    for (const auto& [read, kept] : kRowTexts) p.*kept = text(row.*read);
    m_rows.append(p);
}

void CatalogueRows::clear()
{
    m_rows.clear();
    m_buffer.clear();
    m_shared.clear();
}

double derivedPrice(double nlc, double percent)
{
    const double price = nlc + nlc * percent / 100;
    // A price exactly on a half (112.5) has that half in its decimal text as well, so it
    // goes away from zero without reading the text; common with percentages like 12.5.
    const double whole = std::trunc(price);
    if (std::fabs(price - whole) == 0.5 && std::fabs(price) < 1e9) return price > 0 ? whole + 1 : whole - 1;
    return roundHalfAway(price, 0);
}

Fetched<QStringList> collectCategories(const QSqlDatabase& db, const QStringList& ticked)
{
    Fetched<QStringList> collected;
    if (ticked.isEmpty()) return collected;
    // The links are read once; children keep the order the table returns them in.
    QHash<QString, QStringList> children;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT Code, GroupCode FROM MCategory"))) {
        // The walk still collects the ticked categories themselves, with the failure.
        collected.failure = sqlFailure(q.lastError(), QStringLiteral("getSubCatCyclic"));
    } else {
        while (q.next()) children[q.value(1).toString()].append(q.value(0).toString());
    }
    QSet<QString> seen;
    for (const QString& top : ticked) {
        // Depth first without recursion, so a long chain of links cannot exhaust the stack.
        QStringList stack{top.trimmed()};
        while (!stack.isEmpty()) {
            const QString code = stack.takeLast();
            if (code.isEmpty() || seen.contains(code)) continue;
            seen.insert(code);
            collected.value().append(code);
            const QStringList& below = children.value(code);
            for (auto it = below.crbegin(); it != below.crend(); ++it) stack.append(it->trimmed());
        }
    }
    return collected;
}

CatalogueResult searchCatalogue(const QSqlDatabase& db, const CatalogueFilter& filter)
{
    const Fetched<QStringList> categories = collectCategories(db, filter.categoryCodes);
    CatalogueResult result = Search(db, filter).run(categories.value());
    if (!categories.ok()) result.failures.prepend(categories.failure);
    return result;
}

}  // namespace accounts
