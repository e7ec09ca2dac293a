#pragma once
// Bar-code labels: the label list's rows turned into one report-3 row per label for the
// current user, which the label viewer lays out on the company's label stock.
#include "core/failure.h"
#include "reports/crptfieldsstore.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace printing {

// One row of the label list, its cells as typed or filled.
struct LabelLine {
    QString itemName;
    QString barCode;
    QString qty;
    QString mrp;
    QString sp;
};

// The label stock a company prints on.
enum class LabelDesign { FourBy14, ThreeBy14, Roll };
LabelDesign labelDesign(const QString& companyCode);
QString labelDesignName(LabelDesign design);  // crptBarCode4x14, crptBarCode3x14, crptBarCode2xRoll

// The captions before the MRP and the selling price on a company's labels.
struct LabelCaptions {
    QString mrp;
    QString sp;
};
LabelCaptions labelCaptions(const QString& companyCode);

// The label rows of a list: `qty` of each line rounded half to even, a blank line (no
// item name) giving empty label positions. A Qty. that is not a plain number, or asks
// for more than 32767 labels, is refused with its list position in `badRow` (1 = first).
struct LabelRows {
    QVector<reports::CrptRow> rows;
    int badRow = 0;
};
LabelRows labelRows(const QVector<LabelLine>& lines, const LabelCaptions& captions);

// Checks the list, then replaces the user's label rows in one transaction; a refused
// Qty. ("Cannot preview - \rInvalid Qty. in row N\r") or a failed write keeps the rows
// the user had. Returns the rows written.
struct LabelPreview {
    int written = 0;
    Failure failure;
};
LabelPreview writeLabelRows(const QSqlDatabase& db, const QString& userCode, const QString& companyCode,
                            const QVector<LabelLine>& lines);

}  // namespace printing
