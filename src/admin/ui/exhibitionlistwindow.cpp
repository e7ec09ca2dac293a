/*
 * Lets the user pick the working period, or add one, and applies the pick to the program. fillList
 * rebuilds the list and decides between the list and the text for an empty data file; Ok applies
 * the highlighted period, and Add opens the period window and then refills. blnContinueApplication
 * tells a start-up choice from a later one, so it must be set before the window runs: both Ok and
 * leaving without a choice depend on it. chooseWorkingPeriod does this in the right order.
 */
#include "admin/ui/exhibitionlistwindow.h"

#include "admin/exhibitionstore.h"
#include "admin/periodchoice.h"
#include "admin/ui/exhibitionwindow.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/rights.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

frmExhibitionList::frmExhibitionList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExhibitionList"));
    setModal(true);
    setWindowTitle(QStringLiteral("Exhibition List"));
    dtLstContract = named(new QListWidget(this), "dtLstContract");
    dtLstContract->setSelectionMode(QAbstractItemView::SingleSelection);
    dtLstContract->setMinimumSize(boxes::twips(3500), boxes::twips(3000));
    // The filter sees the arrow keys before the list moves its current row.
    dtLstContract->installEventFilter(this);

    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    boxes::noAutoDefault({cmdAdd, cmdCancel});
    cmdOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    lblFirstPeriod = named(new QLabel(QStringLiteral("No working period is stored yet.\nPress Add to add the first period."), this), "lblFirstPeriod");
    lblFirstPeriod->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFirstPeriod);
    layout->addWidget(dtLstContract, 1);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, &frmExhibitionList::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExhibitionList::reject);
    connect(cmdAdd, &QPushButton::clicked, this, &frmExhibitionList::cmdAdd_Click);

    fillList();
    // The constructor cannot know yet whether this is start-up, so it passes false for a later
    // change; chooseWorkingPeriod sets the caption again.
    setWindowTitle(periodChoiceCaption(g_blnForStockOnly, g_blnForQuotation, false));
    adjustSize();
    boxes::centreOnScreen(this);
}

// Clearing destroys the items, so a highlight is carried over by period code and not by row, which
// may shift when a period is added. With an empty keepCode no row is highlighted.
void frmExhibitionList::fillList(const QString& keepCode)
{
    const Fetched<QVector<ExhibitionListRow>> listed = listExhibitionsNewestFirst(g_cnnMain);
    if (!listed.ok()) msgBox(listed.failure.description);
    const QVector<ExhibitionListRow>& rows = listed.value();
    dtLstContract->clear();
    for (const ExhibitionListRow& row : rows) {
        auto* item = new QListWidgetItem(row.name, dtLstContract);
        item->setData(Qt::UserRole, row.code);
        if (!keepCode.isEmpty() && row.code == keepCode) item->setSelected(true);
    }
    // Without a period there is nothing to choose: the window says so, and Enter adds.
    const bool none = rows.isEmpty() && listed.ok();
    lblFirstPeriod->setVisible(none);
    dtLstContract->setVisible(!none);
    cmdOk->setEnabled(!none);
    cmdAdd->setDefault(none);
    cmdOk->setDefault(!none);
}

// Goes by the selected item, not the current row: the list can have a current row with nothing
// highlighted, and that counts as no choice.
QString frmExhibitionList::highlightedCode() const
{
    const QList<QListWidgetItem*> items = dtLstContract->selectedItems();
    return items.isEmpty() ? QString() : items.first()->data(Qt::UserRole).toString();
}

bool frmExhibitionList::eventFilter(QObject* watched, QEvent* event)
{
    // The first arrow key highlights the row the list stands on, rather than the next one.
    if (watched == dtLstContract && event->type() == QEvent::KeyPress && dtLstContract->count() > 0
        && dtLstContract->selectedItems().isEmpty()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            // currentRow is -1 when there is no current item, so the first Down then highlights
            // row 0. Returning true keeps the list from handling the same key and moving on to row
            // 1.
            dtLstContract->setCurrentRow(std::max(0, dtLstContract->currentRow()));
            dtLstContract->currentItem()->setSelected(true);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmExhibitionList::cmdOk_Click()
{
    const QString code = highlightedCode().trimmed();
    if (code.isEmpty()) return;
    // The second argument is true at start-up only, when the year is set along with the period.
    applyWorkingPeriod(shownValue(readWorkingPeriod(g_cnnMain, code)), !blnContinueApplication);
    m_chosen = true;
    QDialog::accept();
}

void frmExhibitionList::cmdAdd_Click()
{
    frmExhibition periods(this);
    // A new data file has no period yet: whoever may add periods adds the first one here,
    // and the period window opens ready for it.
    const bool first = noPeriodStored(g_cnnMain);
    if (first) {
        setRights(&periods, QStringLiteral("mnuMasterExhibition"));
        periods.startInAdd = true;
    }
    periods.exec();
    // The highlighted code is taken as a copy before fillList clears the list it comes from.
    fillList(highlightedCode());
    // The first period just added is the one to work in: highlighted, so Enter (Ok) takes
    // it instead of doing nothing over a list with no row chosen.
    if (first && dtLstContract->count() > 0 && highlightedCode().isEmpty()) {
        dtLstContract->setCurrentRow(0);
        dtLstContract->item(0)->setSelected(true);
        dtLstContract->setFocus();
    }
}

// Close, Escape and the close box all end up here, while Ok goes through accept. So leaving by any
// of these at start-up marks the program to end.
void frmExhibitionList::reject()
{
    if (!blnContinueApplication) m_endsProgram = true;
    QDialog::reject();
}

bool chooseWorkingPeriod(bool atStartUp, QWidget* parent)
{
    frmExhibitionList window(parent);
    window.blnContinueApplication = !atStartUp;
    window.setWindowTitle(periodChoiceCaption(g_blnForStockOnly, g_blnForQuotation, !atStartUp));
    window.exec();
    return window.chosen();
}
