/*
 * Shows one GST register in the inherited list grid. Building the window and pressing Show both
 * take a register from the database, keep it in m_register and hand it to layOut, which rebuilds
 * the columns and headings; on Show the bills are then written below them. The column count
 * follows the register, because pairs of tax columns come after the fixed ones, so layOut has to
 * run before rows go in. Double-click and export read the grid's own cells, not m_register.
 */
#include "registers/ui/viewregisterwindow.h"

#include "registers/ui/viewdocumentopen.h"
#include "registers/ui/viewlists.h"
#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

using boxes::named;
using boxes::twips;

namespace {

// Widths in twips, in the order of the fixed columns; 0 hides a column. A fixed column added
// without a width here would vanish, since C++ fills missing entries with 0.
const int kFixedWidths[registers::kRegisterFixedColumns] = {400, 1000, 3500, 1200, 2000, 1200, 1200, 1200, 0, 1200};
constexpr int kHeadingRows = 2;

}  // namespace

frmViewRegister::frmViewRegister(QWidget* parent) : ViewListWindow(parent)
{
    setObjectName(QStringLiteral("frmViewRegister"));
    setWindowTitle(QStringLiteral("Register"));
    chkSales = named(new QCheckBox(QStringLiteral("Sales"), this), "chkSales");
    chkSales->setVisible(false);
    chkPurchase = named(new QCheckBox(QStringLiteral("Purchase"), this), "chkPurchase");
    chkPurchase->setVisible(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblPartyName, 0, 0);
    layout->addWidget(txtPartyName, 0, 1, 1, 3);
    layout->addWidget(lblDateFrom, 0, 4);
    layout->addWidget(dtpFrom, 0, 5);
    layout->addWidget(lblDateTo, 0, 6);
    layout->addWidget(dtpTo, 0, 7);
    layout->addWidget(cmdShow, 0, 8);
    layout->addWidget(cmdExcel, 0, 9);
    layout->addWidget(cmdClose, 0, 10);
    layout->addWidget(msgItem, 1, 0, 1, 11);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(1, 1);
    resize(twips(17100), twips(6480));

    setRegisterGrid();
    connectControls();
}

void frmViewRegister::layOut(const registers::GstRegister& heading)
{
    // The old rows go before the column count changes, and the fixed counts come back at the end,
    // once there are two heading rows for them to cover.
    msgItem->setFixedRows(0);
    msgItem->setFixedCols(0);
    msgItem->setRows(0);
    msgItem->setCols(int(heading.captionRow.size()));
    msgItem->setRows(kHeadingRows);
    const int pairWidth = twips(1000);
    for (int c = 0; c < msgItem->cols(); ++c) {
        msgItem->setTextMatrix(0, c, heading.kindRow.value(c));
        msgItem->setTextMatrix(1, c, heading.captionRow.value(c));
        msgItem->setColWidth(c, c < registers::kRegisterFixedColumns
                                    ? (kFixedWidths[c] ? twips(kFixedWidths[c]) : 0)
                                    : pairWidth);
        // Right-aligned are RegSN, the run from RegValue to RegGrossTotal and every tax column; a
        // column inserted into that run becomes a number column by its position alone.
        const bool number = c >= registers::kRegisterFixedColumns ||
                            (c >= registers::RegValue && c <= registers::RegGrossTotal) || c == registers::RegSN;
        msgItem->setColAlignment(c, (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    // A tax kind's label stands over the start of its pair.
    for (int c = registers::kRegisterFixedColumns; c < msgItem->cols(); c += 2)
        msgItem->setCellAlignment(0, c, Qt::AlignLeft | Qt::AlignVCenter);
    msgItem->setColHoldsDates(registers::RegDate);
    msgItem->setFixedRows(kHeadingRows);
    msgItem->setFixedCols(1);
}

void frmViewRegister::setRegisterGrid()
{
    m_register = registers::registerLayout(g_cnnMain);
    layOut(m_register);
    showFailure(m_register.failure);
}

void frmViewRegister::cmdShow_Click()
{
    if (!dtpFrom->commit() || !dtpTo->commit()) return;
    // Sale is the fallback: chkSales is not read, so with neither box ticked the sales are shown,
    // and with both the purchases.
    const registers::RegisterKind kind =
        chkPurchase->isChecked() ? registers::RegisterKind::Purchase : registers::RegisterKind::Sale;
    m_register = registers::buildGstRegister(g_cnnMain, {kind, txtPartyCode->text(), dtpFrom->date(), dtpTo->date()});
    layOut(m_register);
    showFailure(m_register.failure);
    registers::showListRows(msgItem, m_register.rows, m_register.hasTotal,
                            {int(registers::RegParticulars), int(registers::RegValue)});
}

void frmViewRegister::msgItem_DblClick()
{
    const int row = msgItem->row();
    if (msgItem->rows() < 2 || row < kHeadingRows) return;
    registers::openViewDocument(msgItem->textMatrix(row, registers::RegType), msgItem->textMatrix(row, registers::RegCode),
                               this, registers::ViewOrigin::GstRegister);
}

void frmViewRegister::exportToExcelFile()
{
    // registerHeading drops the title's first five characters: "View Sale Register" gives a
    // heading that names "Sale Register".
    registers::exportToExcelFile(
        registers::snapshotOf(msgItem), registers::ExportRule::Register,
        registers::registerHeading(txtPartyName->text(), windowTitle(), dtpFrom->date(), dtpTo->date()),
        windowTitle());
}
