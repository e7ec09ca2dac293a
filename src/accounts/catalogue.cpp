#include "accounts/catalogue.h"

#include "core/db.h"
#include "core/money.h"
#include "core/sqlitestatement.h"
#include "core/text.h"
#include "masters/itempictures.h"

#include <QHash>
#include <cmath>
#include <memory>
#include <QSet>
#include <QSqlQuery>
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

// A stored amount as a number: a blank, null or non-numeric value counts as 0.
double amountOf(const QVariant& v)
{
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong) return v.toDouble();
    return Val(v.toString());
}

QString amountText(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong) return numberText(v.toDouble());
    return v.toString();
}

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

enum Column { ColCode, ColBrand, ColName, ColModelNo, ColSpecification, ColMRP, ColNLC, ColItemPicture };

class Search {
public:
    Search(const QSqlDatabase& db, const CatalogueFilter& filter) : m_db(db), m_filter(filter) {}

    CatalogueResult run(const QStringList& categories)
    {
        for (const CatalogueQuery& q : queriesFor(m_filter.brandCodes, categories)) fillData(q);
        return std::move(m_result);
    }

private:
    // The price the query itself cannot test (it is derived after reading), if any.
    bool testsDerived() const
    {
        return m_filter.onPrice && (m_filter.price == CataloguePrice::MOP || m_filter.price == CataloguePrice::OfferPrice);
    }

    // The statement for queries of this shape; the conditions are the program's own, every
    // value is bound.
    db::SqliteStatement* statementFor(bool byBrand, bool byCategory, QString* error)
    {
        const int shape = (byBrand ? 1 : 0) | (byCategory ? 2 : 0);
        auto& stmt = m_statements[shape];
        if (stmt) return stmt.get();
        QString sql = QStringLiteral(
            "SELECT i.Code, b.Name, i.Name, i.ModelNo, i.Specification, i.MRP, i.NLC, i.ItemPicture "
            "FROM MItemMaster i LEFT JOIN MBrand b ON b.Code = i.BrandCode "
            "WHERE i.ExcludeFromSearch = 0");
        if (byBrand) sql += QStringLiteral(" AND i.BrandCode = ?");
        if (byCategory) sql += QStringLiteral(" AND i.CategoryCode = ?");
        if (hasModel()) sql += QStringLiteral(" AND i.ModelNo LIKE ? ESCAPE '\\'");
        if (m_filter.onPrice && m_filter.price == CataloguePrice::MRP)
            sql += QStringLiteral(" AND i.MRP >= ? AND i.MRP <= ?");
        // An NLC left empty counts as 0 here as it does in the derived prices.
        if (m_filter.onPrice && m_filter.price == CataloguePrice::NLC)
            sql += QStringLiteral(" AND Val(i.NLC) >= ? AND Val(i.NLC) <= ?");
        auto made = std::make_unique<db::SqliteStatement>();
        if (!made->prepare(m_db, sql)) {
            *error = made->error().text();
            return nullptr;
        }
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
        static const QString kProc = QStringLiteral("FillData");
        QString error;
        db::SqliteStatement* stmt = statementFor(!q.brand.isEmpty(), !q.category.isEmpty(), &error);
        if (!stmt) {
            m_result.failures.append(numberedFailure(db::kErrCommand, error, kProc));
            return;
        }
        if (!stmt->run(bindsFor(q))) {
            m_result.failures.append(sqlFailure(stmt->error(), kProc));
            return;
        }
        int position = 0;
        for (bool row = stmt->hasRow(); row; row = stmt->next()) {
            ++position;
            appendRow(*stmt, position);
        }
        if (stmt->error().isValid()) m_result.failures.append(sqlFailure(stmt->error(), kProc));
        stmt->finish();
    }

    void appendRow(const db::SqliteStatement& stmt, int position)
    {
        const double nlc = amountOf(stmt.value(ColNLC));
        const double mop = derivedPrice(nlc, m_filter.mopPercent);
        const double offer = derivedPrice(nlc, m_filter.offerPercent);
        if (testsDerived() && !inRange(m_filter.price == CataloguePrice::MOP ? mop : offer)) return;
        const QVariant code = stmt.value(ColCode);
        const qint64 key = code.toLongLong();
        if (m_listed.contains(key)) return;
        m_listed.insert(key);
        CatalogueRow r;
        r.sn = position;
        r.code = code.toString();
        r.brand = stmt.value(ColBrand).toString();
        r.name = stmt.value(ColName).toString();
        r.modelNo = stmt.value(ColModelNo).toString();
        r.specification = stmt.value(ColSpecification).toString();
        r.mrp = amountText(stmt.value(ColMRP));
        r.mop = numberText(mop);
        r.offerPrice = numberText(offer);
        const QString picture = stmt.value(ColItemPicture).toString();
        // A blank picture path is no picture here (the item code's default is not looked
        // for); a stored one is shown only where it lies inside the program folder.
        if (!picture.trimmed().isEmpty()) r.imagePath = items::itemPictureFile(picture, r.code);
        m_result.rows.append(std::move(r));
    }

    const QSqlDatabase& m_db;
    const CatalogueFilter& m_filter;
    std::unique_ptr<db::SqliteStatement> m_statements[4];
    QSet<qint64> m_listed;
    CatalogueResult m_result;
};

}  // namespace

double derivedPrice(double nlc, double percent) { return roundHalfAway(nlc + nlc * percent / 100, 0); }

QStringList collectCategories(const QSqlDatabase& db, const QStringList& ticked, Failure* failure)
{
    QStringList collected;
    if (ticked.isEmpty()) return collected;
    // The links are read once; children keep the order the table returns them in.
    QHash<QString, QStringList> children;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT Code, GroupCode FROM MCategory"))) {
        keepFirstFailure(sqlFailure(q.lastError(), QStringLiteral("getSubCatCyclic")), failure);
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
            collected.append(code);
            const QStringList& below = children.value(code);
            for (auto it = below.crbegin(); it != below.crend(); ++it) stack.append(it->trimmed());
        }
    }
    return collected;
}

CatalogueResult searchCatalogue(const QSqlDatabase& db, const CatalogueFilter& filter)
{
    Failure walk;
    const QStringList categories = collectCategories(db, filter.categoryCodes, &walk);
    CatalogueResult result = Search(db, filter).run(categories);
    if (walk) result.failures.prepend(walk);
    return result;
}

}  // namespace accounts
