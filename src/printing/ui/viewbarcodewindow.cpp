/*
 * Shows the lines of one purchase bill in a grid whose columns all come from the kHeadings table.
 * getDetail resets the grid to its heading row and then adds the lines read from the stock code,
 * so it can be called again for another bill.
 */
#include "printing/ui/viewbarcodewindow.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "stock/documentreads.h"

#include <QVBoxLayout>

using boxes::named;

namespace printing::ui {

namespace {

struct Heading {
    const char* caption;
    int width;  // twips; 0 hides
    Qt::Alignment align;
};

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
// The order has to match the order of the strings in each line read, since addRow takes a line as
// it is. The last column has width 0 and stays hidden.
const Heading kHeadings[] = {{"SlNo.", 500, kRight}, {"Item", 3500, kLeft},    {"Qty", 800, kRight},
                             {"Rate", 1100, kRight}, {"Amount", 1500, kRight}, {"", 0, kLeft}};

}  // namespace

frmViewBarCode::frmViewBarCode(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmViewBarCode"));
    setWindowTitle(QStringLiteral("View Bar Code"));
    msgItem = named(new FlexGrid(this), "msgItem");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(boxes::twips(120), boxes::twips(120), boxes::twips(120), boxes::twips(120));
    layout->addWidget(msgItem);
    resize(boxes::twips(7950), boxes::twips(4980));
    setGridLayout();
}

void frmViewBarCode::setGridLayout()
{
    msgItem->setFixedCols(0);
    msgItem->setFixedRows(1);
    msgItem->setRows(1);
    msgItem->setCols(int(std::size(kHeadings)));
    for (int c = 0; c < msgItem->cols(); ++c) {
        msgItem->setTextMatrix(0, c, QLatin1String(kHeadings[c].caption));
        msgItem->setCellAlignment(0, c, kHeadings[c].align);
        msgItem->setColAlignment(c, kHeadings[c].align);
        msgItem->setColWidth(c, boxes::twips(kHeadings[c].width));
    }
}

Failure frmViewBarCode::getDetail(const QString& code, const QSqlDatabase& db)
{
    // Resetting before the read means that a failed read leaves only the headings, not the lines
    // of the bill listed before.
    setGridLayout();
    const Fetched<QVector<QStringList>> read = stock::purchaseBarCodeLines(db, code);
    if (!read.ok()) return inProcedure(read.failure, QStringLiteral("getDetail"));
    const QVector<QStringList>& lines = read.value();
    for (const QStringList& line : lines) msgItem->addRow(line);
    // The serial number column is fixed only once there are lines; setGridLayout sets it back to
    // none.
    if (!lines.isEmpty()) msgItem->setFixedCols(1);
    return {};
}

}  // namespace printing::ui
