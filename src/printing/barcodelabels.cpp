/*
 * Expands a label list into one stored row per label. writeLabelRows fetches the company's
 * captions, lets labelRows check and expand the list, and replaces the user's stored rows only if
 * no line was refused. The choice of label stock is separate and has no effect on the rows.
 */
#include "printing/barcodelabels.h"

#include "core/companyoptions.h"
#include "core/money.h"

namespace printing {

namespace {
constexpr int kMostLabels = 32767;
}  // namespace

LabelDesign labelDesign(const QString& companyCode)
{
    // The four-by-14 option is tested first and wins when both are set; with neither, labels go on
    // the roll.
    if (companyOption(CompanyOption::LabelSheetFourBy14, companyCode)) return LabelDesign::FourBy14;
    if (companyOption(CompanyOption::LabelSheetThreeBy14, companyCode)) return LabelDesign::ThreeBy14;
    return LabelDesign::Roll;
}

QString labelDesignName(LabelDesign design)
{
    switch (design) {
    case LabelDesign::FourBy14: return QStringLiteral("crptBarCode4x14");
    case LabelDesign::ThreeBy14: return QStringLiteral("crptBarCode3x14");
    case LabelDesign::Roll: break;
    }
    return QStringLiteral("crptBarCode2xRoll");
}

LabelCaptions labelCaptions(const QString& companyCode)
{
    if (companyOption(CompanyOption::StorePriceLabelCaptions, companyCode))
        return {QStringLiteral("MRP: "), QStringLiteral("Quembo Store Price : ")};
    return {QStringLiteral("M.R.P. (Rs.) : "), QStringLiteral("Quembo Rs: ")};
}

LabelRows labelRows(const QVector<LabelLine>& lines, const LabelCaptions& captions)
{
    LabelRows out;
    // Every quantity is checked before any row is made, so a slip never costs a sheet.
    QVector<int> counts;
    counts.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString qty = lines[i].qty.trimmed();
        double value = 0;
        bool ok = true;
        if (!qty.isEmpty()) value = qty.toDouble(&ok);
        // Blank, zero and negative quantities give no labels and are not refused. Rounding comes
        // before the limit test: "2.5" gives 2, "3.5" gives 4, and "32767.5" becomes 32768 and is
        // refused.
        const double n = ok && value > 0 ? roundHalfEven(value, 0) : 0;
        if (!ok || n > kMostLabels) {
            out.badRow = i + 1;
            return out;
        }
        counts.append(int(n));
    }
    for (int i = 0; i < lines.size(); ++i) {
        const LabelLine& l = lines[i];
        const bool blank = l.itemName.trimmed().isEmpty();
        // Group is the list position from 1, so all labels of one line share it. A blank line with
        // quantity 3 still yields three rows, only without captions and prices, which leaves three
        // positions empty.
        reports::CrptRow row{{QStringLiteral("Group"), QString::number(i + 1)},
                             {QStringLiteral("SubGroup"), QString()},
                             {QStringLiteral("Col1"), l.itemName},
                             {QStringLiteral("Col2"), l.barCode},
                             {QStringLiteral("Col3"), blank ? QString() : captions.mrp + l.mrp},
                             {QStringLiteral("Col4"), blank ? QStringLiteral("    ") : captions.sp + l.sp}};
        for (int k = 0; k < counts[i]; ++k) out.rows.append(row);
    }
    return out;
}

LabelPreview writeLabelRows(const QSqlDatabase& db, const QString& userCode, const QString& companyCode,
                            const QVector<LabelLine>& lines)
{
    LabelPreview result;
    const LabelRows labels = labelRows(lines, labelCaptions(companyCode));
    // Positions count from 1, so 0 means that no line was refused.
    if (labels.badRow) {
        result.failure = {0, QStringLiteral("Cannot preview - \rInvalid Qty. in row %1\r").arg(labels.badRow), QString()};
        return result;
    }
    // A list whose quantities are all zero still gets here, with no rows; written is then 0
    // without a failure, unless the call itself fails.
    if (const Failure f = reports::replaceCrptFields(db, reports::kReportBarCodeLabels, userCode, labels.rows)) {
        result.failure = inProcedure(f, QStringLiteral("cmdPreview_Click"));
        return result;
    }
    result.written = int(labels.rows.size());
    return result;
}

}  // namespace printing
