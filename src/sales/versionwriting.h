#pragma once
// What the sale bill and sale return saves share when they write a new version: its
// item lines, each posted to stock and handed on to its batches, the batch rows, and
// the outcome naming the version saved.
#include "core/columnbinding.h"
#include "core/documentstore.h"
#include "core/saveresult.h"
#include "stock/stockposting.h"

#include <QSqlQuery>
#include <QVariantList>
#include <QVector>

namespace sales {

// Every line with an item, numbered by its grid row (S.N., from 1): stored as
// `lead(slNo)` followed by its `columns`, posted to stock for `period` (`sold`: taken
// from it, else given back), then handed to `batches(line, slNo)`.
template <class Line, class Columns, class Lead, class Batches>
SaveResult writeStockLines(RowWriter& writer, stock::StockPoster& poster, const QVector<Line>& lines,
                           const Columns& columns, qint64 period, bool sold, Lead lead, Batches batches)
{
    for (int i = 0; i < lines.size(); ++i) {
        const Line& l = lines.at(i);
        if (l.itemKey <= 0) continue;
        const int slNo = i + 1;
        if (!writer.write(lead(slNo) + columnValues(columns, l))) return saveFailure(writer.error().text());
        const Failure posted = poster.post(period, l.itemKey, l.totalQty, sold);
        if (posted.failed()) return saveFailure(posted);
        if (SaveResult r = batches(l, slNo); stopped(r)) return r;
    }
    return {};
}

// The prepared batch insert run with `values` bound in their order.
bool insertValues(QSqlQuery& insert, const QVariantList& values);

// A save that wrote version `code` with the number `name`.
SaveResult savedVersion(qint64 code, qint64 name);

}  // namespace sales
