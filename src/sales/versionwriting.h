#pragma once
// What the sale bill and sale return saves share when they write a new version: its
// Code and number, and its item lines, each posted to stock and handed on to its batches.
#include "core/columnbinding.h"
#include "core/documentstore.h"
#include "core/saveresult.h"
#include "stock/stockposting.h"

#include <QVector>

namespace sales {

// Inside the save's transaction: in Edit the stored version `code` of `table` retired,
// keeping its own number (never the box's); a new document numbered over the whole
// table, or within `numberPeriod`. A failed read names the windows' error boxes
// ("getNextCode", "getNextName").
VersionSlot takeSaleVersion(const QSqlDatabase& db, const QString& table, bool editing, qint64 code,
                            std::optional<qint64> numberPeriod, DocumentKind kind);

// What leads every stored line of a sale bill or return: the version's Code and number,
// the S.N., IsInUse and the working period.
inline const QStringList kStockLineLead{"Code", "Name", "SlNo", "IsInUse", "ExhibitionCode"};

// Every line with an item, numbered by its grid row (S.N., from 1), stored in `table`
// under the version `slot` of `period` with its bound `columns`, posted to stock for
// `period` (`sold`: taken from it, else given back), then handed to
// `batches(line, slNo)`.
template <class Line, class Columns, class Batches>
SaveResult writeStockLines(const QSqlDatabase& db, const QString& table, const Columns& columns,
                           const QVector<Line>& lines, const VersionSlot& slot, stock::StockPoster& poster,
                           qint64 period, bool sold, Batches batches)
{
    return writeVersionLines(
        db, table, kStockLineLead, columns, lines,
        [&](const Line& l, qsizetype i) -> std::optional<QVariantList> {
            if (l.itemKey <= 0) return std::nullopt;
            return QVariantList{slot.code, slot.number, int(i + 1), 1, period};
        },
        [&](const Line& l, qsizetype i) -> SaveResult {
            if (const Failure posted = poster.post(period, l.itemKey, l.totalQty, sold); posted.failed())
                return saveFailure(posted);
            return batches(l, int(i + 1));
        });
}

}  // namespace sales
