#include "core/ui/multipleselect.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/subitemlist.h"
#include "core/ui/flexgrid.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmMultipleSelect::frmMultipleSelect(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Select "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    msgName = new FlexGrid(this);
    msgName->setCols(3);
    msgName->setColWidth(0, twipsToPixels(300));
    msgName->setColWidth(1, twipsToPixels(4300));
    msgName->setColWidth(2, 0);
    chkOKCancel = new QCheckBox(this);
    chkOKCancel->hide();
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdOK, cmdCancel}) {
        b->setMinimumSize(twipsToPixels(975), twipsToPixels(500));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgName, 1);
    layout->addLayout(buttons);
    resize(twipsToPixels(5280), twipsToPixels(6450));

    connect(msgName, &QTableWidget::cellClicked, this, [this](int row, int) { toggleTick(row + msgName->fixedRows()); });
    connect(cmdOK, &QPushButton::clicked, this, [this]() {
        chkOKCancel->setChecked(true);
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this]() {
        chkOKCancel->setChecked(false);
        reject();
    });
}

void frmMultipleSelect::fillSelection(const QString& mainItemCode)
{
    const Fetched<QVector<SubItemRow>> rows = readSubItems(g_cnnMain, mainItemCode);
    msgName->clearRows();
    for (const SubItemRow& r : rows.value()) {
        const int row = msgName->addRow({QString(), r.name, r.itemCode});
        msgName->setCellChecked(row, 0, false);
    }
    showFailure(inProcedure(rows.failure, QStringLiteral("fillSelection")));
}

bool frmMultipleSelect::isTicked(int row) const { return msgName->cellChecked(row, 0); }

QStringList frmMultipleSelect::tickedCodes() const
{
    QStringList codes;
    for (int r = 0; r < msgName->rows(); ++r)
        if (isTicked(r)) codes << msgName->textMatrix(r, 2);
    return codes;
}

void frmMultipleSelect::toggleTick(int row)
{
    msgName->setCol(0);
    msgName->setCellChecked(row, 0, !isTicked(row));
}
