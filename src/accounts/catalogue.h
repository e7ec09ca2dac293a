#pragma once
// The item catalogue search: items of the ticked brands and categories (each category
// with all its sub-categories), with part of a model number and a price range, and two
// prices derived from the item's NLC by percentages. Read only.
#include "core/failure.h"

#include <QByteArrayView>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <iterator>

namespace accounts {

// The price a range applies to, in the order of the window's options.
enum class CataloguePrice { MRP, NLC, MOP, OfferPrice };

struct CatalogueFilter {
    QStringList brandCodes;     // ticked brands, in list order
    QStringList categoryCodes;  // ticked categories, in list order
    QString modelText;          // part of a model number, as typed
    bool onPrice = false;
    CataloguePrice price = CataloguePrice::MRP;
    double priceFrom = 0;
    double priceTo = 0;
    double mopPercent = 0;
    double offerPercent = 0;
};

// One listed item as the result list shows it.
struct CatalogueRow {
    int sn = 0;  // its position among the rows of its own query, from 1
    QString brand;
    QString name;
    QString modelNo;
    QString specification;
    QString mrp;
    QString mop;
    QString offerPrice;
    QString imagePath;
    QString code;
};

// The rows of a search, kept compactly: a long result holds hundreds of thousands of
// items, and a text of its own for each cell of each row would cost more to allocate than
// the search itself. Each row is a few numbers; its texts lie one after another in one
// buffer, and texts many rows show (brands, prices) are kept once and shared. A row is
// read as a CatalogueRow, made when asked for.
class CatalogueRows {
public:
    // Where one text of a row is: in the buffer, in the shared texts, or nowhere (null).
    class Text {
    public:
        Text() = default;
        bool isNull() const { return m_size == kNull; }

    private:
        friend class CatalogueRows;
        static constexpr qint32 kNull = -1;
        static constexpr qint32 kShared = -2;
        Text(quint32 at, qint32 size) : m_at(at), m_size(size) {}
        quint32 m_at = 0;        // its first character in the buffer, or its shared index
        qint32 m_size = kNull;   // its length in the buffer, or kNull, or kShared
    };

    // One row as kept.
    struct Packed {
        int sn = 0;
        Text brand, name, modelNo, specification, mrp, mop, offerPrice, imagePath, code;
    };

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    CatalogueRow at(qsizetype i) const;
    CatalogueRow operator[](qsizetype i) const { return at(i); }
    // A text of a row without a copy, valid while this list is neither changed nor gone.
    QStringView view(const Text& t) const;

    // Rows in index order, each read as at() reads it.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = CatalogueRow;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = CatalogueRow;
        const_iterator() = default;
        CatalogueRow operator*() const { return m_rows->at(m_i); }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator was = *this;
            ++m_i;
            return was;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        friend class CatalogueRows;
        const_iterator(const CatalogueRows* rows, qsizetype i) : m_rows(rows), m_i(i) {}
        const CatalogueRows* m_rows = nullptr;
        qsizetype m_i = 0;
    };
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Building: a text into the buffer (a null text stays null), UTF-8 read as
    // QString::fromUtf8 reads it, or a text kept once for the rows that share it.
    Text text(QStringView s);
    Text utf8Text(QByteArrayView utf8);
    Text sharedText(const QString& s);
    void append(const Packed& row) { m_rows.append(row); }
    // A row given whole, its texts copied in.
    void append(const CatalogueRow& row);
    void clear();

private:
    QString string(const Text& t) const;

    QList<Packed> m_rows;
    QString m_buffer;
    QList<QString> m_shared;
};

struct CatalogueResult {
    CatalogueRows rows;
    // Each failure under the procedure it happened in; the search goes on past them.
    QList<Failure> failures;
};

// NLC plus its percentage, rounded to a whole number with halves away from zero.
double derivedPrice(double nlc, double percent);

// The categories a search covers: each ticked code followed by its sub-categories at any
// depth, depth first, a parent before its children. A code collected once is not walked
// again, so a category ticked together with its parent, or a cycle of links, adds
// nothing twice and the walk ends.
Fetched<QStringList> collectCategories(const QSqlDatabase& db, const QStringList& ticked);

// Runs the search: one query per brand and collected category (or per brand, per
// category, or one for all), their rows one after another, each item listed once.
CatalogueResult searchCatalogue(const QSqlDatabase& db, const CatalogueFilter& filter);

}  // namespace accounts
