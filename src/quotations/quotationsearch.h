#pragma once
// The quotation search: the in-use showroom quotations of every working period that
// contain the typed texts (and, when asked, are dated within a span), by number, then
// client. It only reads.
#include "core/failure.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>
#include <optional>

namespace quotations {

// The conditions; a text blank after trimming adds none, others are matched trimmed
// anywhere in their column, `%` and `_` as themselves. The address is found in any of the
// four address lines; the span counts both of its days.
struct QuotationSearch {
    QString name, address, telephoneNo, whosBathroom, mobile, range;
    std::optional<std::pair<QDate, QDate>> dates;
};

// The grid's columns: "SN", "Print" (the tick), "Q. No", "Q. Date", "Client Name",
// "Tel. No.", "Mobile No.", "Address", "Range" and the hidden Code.
inline constexpr int kQuotationSearchColumns = 10;
inline constexpr int kQuotationSearchTickColumn = 1;
inline constexpr int kQuotationSearchCodeColumn = 9;

// Rows numbered from 1, the tick column empty; or the failure.
Fetched<QVector<QStringList>> searchQuotations(const QSqlDatabase& db, const QuotationSearch& search);

}  // namespace quotations
