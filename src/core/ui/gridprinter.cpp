#include "core/ui/gridprinter.h"

#include "core/ui/flexgrid.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableWidgetItem>

namespace gridprint {

namespace {

constexpr double kScreenDpi = 96.0;

struct Layout {
    QVector<int> columns;  // the columns printed, in order
    QVector<double> x;     // left edge of each grid column (device units), by column
    QVector<double> width; // width of each grid column (device units), 0 when left out
    double scale = 1;      // device units per screen pixel
    double fit = 1;        // the narrowing that makes the columns fit the page
};

Layout layOut(const FlexGrid& grid, double pageWidth, double deviceDpi)
{
    Layout l;
    double total = 0;
    for (int c = 0; c < grid.cols(); ++c)
        if (!grid.colHidden(c) && grid.colWidth(c) > 0) {
            l.columns.append(c);
            total += grid.colWidth(c);
        }
    l.scale = deviceDpi / kScreenDpi;
    if (total * l.scale > pageWidth && total > 0) l.fit = pageWidth / (total * l.scale);
    l.x = QVector<double>(grid.cols(), 0);
    l.width = QVector<double>(grid.cols(), 0);
    double x = 0;
    for (int c : l.columns) {
        l.x[c] = x;
        l.width[c] = grid.colWidth(c) * l.scale * l.fit;
        x += l.width[c];
    }
    return l;
}

// The width a cell covers: its merged run, without the columns left out.
double cellWidth(const FlexGrid& grid, const Layout& l, int row, int col)
{
    double w = 0;
    const int span = grid.mergedSpan(row, col);
    for (int k = col; k < col + span && k < grid.cols(); ++k) w += l.width[k];
    return w;
}

double rowHeight(const FlexGrid& grid, const Layout& l, int row)
{
    return std::max(grid.rowHeightOf(row), 1) * l.scale * l.fit;
}

void paintRow(QPainter& p, const FlexGrid& grid, const Layout& l, int row, double top)
{
    const double h = rowHeight(grid, l, row);
    int skipUntil = -1;
    for (int c : l.columns) {
        if (c < skipUntil) continue;
        const int span = grid.mergedSpan(row, c);
        skipUntil = c + span;
        const double w = cellWidth(grid, l, row, c);
        if (w <= 0) continue;
        const QRectF cell(l.x[c], top, w, h);
        p.setPen(QPen(Qt::gray, 0));
        p.drawRect(cell);
        const QString text = grid.textMatrix(row, c);
        if (text.isEmpty()) continue;
        QFont f = grid.cellFont(row, c);
        if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * l.fit);
        p.setFont(f);
        p.setPen(Qt::black);
        Qt::Alignment a = grid.cellAlignment(row, c);
        if (!(a & Qt::AlignHorizontal_Mask)) a |= Qt::AlignLeft;
        if (!(a & Qt::AlignVertical_Mask)) a |= Qt::AlignVCenter;
        const double pad = 2 * l.scale * l.fit;
        p.save();
        p.setClipRect(cell);
        p.drawText(cell.adjusted(pad, 0, -pad, 0), int(a), text);
        p.restore();
    }
}

}  // namespace

void printGrid(const FlexGrid& grid, QPrinter& printer, const Options& options)
{
    printer.setDocName(options.documentName);
    printer.setPageOrientation(options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const double mm = options.marginTwips / 1440.0 * 25.4;
    printer.setPageMargins(QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter);
    printer.setFullPage(false);

    QPainter p(&printer);
    if (!p.isActive()) return;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const Layout l = layOut(grid, page.width(), printer.resolution());
    const int fixedRows = std::min(grid.fixedRows(), grid.rows());
    double top = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        const double h = rowHeight(grid, l, r);
        if (top + h > page.height() && top > 0) {
            printer.newPage();
            top = 0;
            // The headings again on every further page.
            if (r >= fixedRows)
                for (int f = 0; f < fixedRows; ++f) {
                    paintRow(p, grid, l, f, top);
                    top += rowHeight(grid, l, f);
                }
        }
        paintRow(p, grid, l, r, top);
        top += h;
    }
    p.end();
}

Failure printGridOnDefaultPrinter(const FlexGrid& grid, const Options& options)
{
    if (QPrinterInfo::defaultPrinter().isNull()) return plainFailure(QStringLiteral("No printer is installed."));
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printGrid(grid, printer, options);
    if (printer.printerState() == QPrinter::Error) return plainFailure(QStringLiteral("The list could not be printed."));
    return {};
}

Failure printGridToPdf(const FlexGrid& grid, const QString& file, const Options& options)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printGrid(grid, printer, options);
    if (printer.printerState() == QPrinter::Error)
        return plainFailure(QStringLiteral("The list could not be written to ") + file);
    return {};
}

}  // namespace gridprint
