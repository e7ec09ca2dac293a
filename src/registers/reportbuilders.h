#pragma once
// The Report menu's builders. Each report number has one row in a table of report definitions (its
// header table and order, its line table and order, a row mapper, its title and the
// window that shows it); one runner walks the documents a chooser selected and replaces
// the user's rows of that number in crptFields, all of it or none of it. The window is
// opened by the caller from the result, so the logic never reaches a widget.
#include "core/failure.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace db {
class SqliteStatement;
}

namespace reportbuilders {

// Report numbers of the builders.
constexpr int kCurrentStockCategory = 1;
constexpr int kCurrentStockBrand = 2;
constexpr int kSaleSlipNo = 101;
constexpr int kSaleBrand = 102;
constexpr int kSaleCategory = 103;
constexpr int kSaleSummary = 104;
constexpr int kSaleSummaryDateWise = 110;
constexpr int kUserCollectionSummary = 301;
constexpr int kUserCollectionDetail = 302;
// Sale and purchase detail; the VAT-era sale reports.
constexpr int kSaleDetail = 106;
constexpr int kSaleVATFree = 108;
constexpr int kSaleCompositionScheme = 109;
constexpr int kSaleVATSummary = 112;
constexpr int kPurchaseDetail = 205;

// Purchases by supplier, brand and category; sale and purchase returns.
constexpr int kPurchaseParty = 201;
constexpr int kPurchaseBrand = 202;
constexpr int kPurchaseCategory = 203;
constexpr int kPurchaseSummary = 204;
constexpr int kSaleReturnDetail = 261;
constexpr int kSaleReturnSummary = 262;
constexpr int kPurchaseReturnDetail = 281;
constexpr int kPurchaseReturnSummary = 282;

// The income and expense books.
constexpr int kIncomeSummary = 401;
constexpr int kIncomeDetail = 402;
constexpr int kIncomeHeadWise = 403;
constexpr int kExpenseSummary = 404;
constexpr int kExpenseDetail = 405;
constexpr int kExpenseHeadWise = 406;

struct DateRange {
    QDate from;
    QDate to;
};

// What a chooser hands the runner: the date-range chooser gives the two days; the tick
// choosers give none (their rows are the ones ticked in the master's Tag).
struct Selection {
    QString userCode;  // whose partition is replaced
    QString period;    // the working period the documents and stock belong to
    std::optional<DateRange> dates;
};

// The window a report opens in.
enum class Target { Listing, Detail };

// Master names and stock quantities looked up while rows are mapped, each code read once
// per run. A blank code, or one that no row has, gives "" without a failure; a failing
// statement is kept in `failure`, and the runner stops at it.
class Lookups {
public:
    Lookups(const QSqlDatabase& db, const QString& period);
    ~Lookups();
    Lookups(const Lookups&) = delete;
    Lookups& operator=(const Lookups&) = delete;

    QString brand(const QVariant& code);
    QString category(const QVariant& code);
    QString item(const QVariant& code);
    // The unit of an item: its MeasurementCode's name in MMeasurement.
    QString unitOfItem(const QVariant& itemCode);
    // The item's VAT rate as stored; null without a row.
    QVariant itemVat(const QVariant& itemCode);
    QString measurement(const QVariant& code);
    QString party(const QVariant& code);
    // The item's quantity in hand in the period, as plain number text; "0" without a row.
    QString qtyInHand(const QVariant& itemCode);

    Failure failure;

private:
    struct Cache;
    QString name(int table, const QVariant& code);
    std::unique_ptr<Cache> m_cache;
};

// One walked row: the header's columns and, for a line report, the line's, by their
// positions in the definition's column lists.
class SourceRow {
public:
    SourceRow(const db::SqliteStatement& query, int headerColumns) : m_q(query), m_headerColumns(headerColumns) {}
    QVariant h(int column) const;
    QVariant l(int column) const;

private:
    const db::SqliteStatement& m_q;
    int m_headerColumns;
};

// One crptFields row: Group, SubGroup, Col1..Col10 as text (a null text stays empty)
// and the amount Col11 where the report has one.
struct OutRow {
    QString group;
    QString subGroup;
    std::array<QString, 10> col;
    std::optional<double> col11;
    // Columns past Col11, in the order of the definition's extraColumns; a missing value is
    // written as null.
    QVariantList extra;

    QString& operator[](int colNo) { return col[size_t(colNo - 1)]; }
    const QString& operator[](int colNo) const { return col[size_t(colNo - 1)]; }
};

using RowMapper = std::function<OutRow(const SourceRow&, Lookups&)>;

// Which documents a report walks. Table names, columns, filters and orders are code
// constants; the header alias is h and the line alias l. The document condition (in
// use, the period, the calendar day of Date within the range) applies to the alias
// datesOn names; a report without dates walks every header its filter lets through.
struct Source {
    enum class DatesOn { None, Header, Line };
    QString headerTable;
    QStringList headerColumns;  // expressions over h, in the mapper's order
    QString headerFilter;       // ANDed to the condition; "" for none
    QString headerOrder;        // "" keeps the order of storage
    QString lineTable;          // "" for a report of headers alone
    QStringList lineColumns;    // expressions over l
    QString lineLink;           // how a line belongs to its header
    QString lineFilter;
    QString lineOrder;          // "" keeps the order of storage
    DatesOn datesOn = DatesOn::Header;
};

struct ReportDefinition {
    int number = 0;
    QString builder;  // the procedure an error box names
    QString title;    // the sub-heading before the date range
    Source source;
    RowMapper mapper;
    Target target = Target::Listing;
    QStringList extraColumns;  // crptFields columns the mapper fills past Col11
};

// Every report definition, by number.
const QVector<ReportDefinition>& reportDefinitions();
const ReportDefinition* findReport(int number);

// The listing's second heading: the title, with " (dd/MM/yyyy - dd/MM/yyyy)" when the
// selection has dates.
QString subHeading(const ReportDefinition& def, const Selection& selection);

struct RunResult {
    bool ok = false;
    Failure failure;  // under the builder's name
    int reportNo = 0;
    QString subHeading;
    Target target = Target::Listing;
    int rows = 0;
};

// Replaces the user's rows of the report with the rows of the selection, in one
// transaction: on a failure the partition keeps the rows it had.
RunResult runReport(const QSqlDatabase& db, const ReportDefinition& def, const Selection& selection);
RunResult runReport(const QSqlDatabase& db, int reportNo, const Selection& selection);

// The texts every mapper writes the same way.
QString quantityText(double qty, double freeQty, double totalQty);  // "10+2", "12"
QString dateColumn(const QVariant& storedDate);                     // dd/MM/yyyy

}  // namespace reportbuilders
