#pragma once
// The grouped listing of crptFields rows: one design (crptGroupSubGroupListing) that
// each report number adapts through its row of the dispatch table (page, column layout,
// hidden bands, rules of the totals, order of the rows). The listing window only shows
// what this makes.
#include "reports/crptfieldsstore.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace reports {

constexpr const char* kListingDesign = "crptGroupSubGroupListing";

// Column numbers of a layout beyond the ten listing columns.
constexpr int kAmountColumn = 11;        // AmountHeading, AmountField (Col11) and its totals
constexpr int kSecondAmountColumn = 12;  // SecondAmountHeading, SecondAmountField (Col12) and its totals

// One shown column: heading and field share Left and Width.
struct ListingColumn {
    int column;           // 1 to 10, kAmountColumn or kSecondAmountColumn
    const char* heading;
    int left;
    int width;
    bool alignRight = false;  // heading and field right-aligned; else as designed
};

struct ListingLayout {
    const char* name;  // the layout's operation, for an error text
    QVector<ListingColumn> columns;
    bool totalsShown = true;  // the amount totals are shown (they are always placed)
};

// The rules above and below an object; -1 leaves a rule as designed.
struct ListingRule {
    const char* object;
    int above;
    int below;
};

struct ListingDispatch {
    int reportNo;
    Orientation page;
    const ListingLayout* layout;
    QStringList hidden;  // sections and objects hidden after the layout
    QStringList shown;   // sections and objects shown after the layout
    QVector<ListingRule> rules;
    CrptOrder order;     // empty: as written
};

// The row of a report number; nullptr for a number the listing does not know.
const ListingDispatch* listingDispatch(int reportNo);
// Every report number of the dispatch table, ascending.
QVector<int> listingReportNumbers();

// Width of the headings and right end of the rules on a landscape page.
constexpr int kLandscapeRightEdge = 15500;

// Adapts a freshly loaded design to the report number: orientation, landscape widening,
// layout, bands and rules. A number without a row changes nothing. The reason when the
// design lacks an object the row names.
Failure applyListingDispatch(Report* report, int reportNo);

// The listing of a report number: the design adapted to it, the user's rows in the
// number's order (none for a number without a row) and the two heading lines; the reason
// when the design or the rows cannot be read.
Fetched<Report> makeListingReport(const QSqlDatabase& db, int reportNo, const QString& userCode,
                                  const QString& heading, const QString& subHeading);

}  // namespace reports
