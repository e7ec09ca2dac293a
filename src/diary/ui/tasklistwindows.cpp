/*
 * Leads from a chosen date to a list of tasks and on to the window of one task or party. A chooser
 * commits its dates, builds a filter and opens the list or the counts; a count row narrows that
 * filter to one task type and opens the list. The grid windows keep their filter in m_filter, and
 * Back on the list builds the previous window anew from it instead of keeping that window hidden.
 * Where one window replaces another, the new one is shown before the present one closes.
 */
#include "diary/ui/tasklistwindows.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/rights.h"
#include "core/ui/saveoutcome.h"
#include "diary/taskform.h"
#include "diary/ui/diaryparts.h"
#include "diary/ui/followupwindow.h"
#include "diary/ui/newtaskwindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using namespace diary;

namespace {

DateBox* dateBox(QWidget* parent, const char* name)
{
    auto* box = new DateBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDate(Clock::today());
    box->setFixedWidth(twips(1800));
    return box;
}

// Session and company are taken from the globals when the filter is built, not when a query uses
// it. The task code is not set here, so the filter covers every task type until a count row fills
// it in.
TaskFilter filterOf(TaskListType type, const QDate& from, const QDate& to)
{
    TaskFilter f;
    f.type = type;
    f.from = from;
    f.to = to;
    f.sessionCode = g_strSessionCode;
    f.companyCode = g_strCompanyCode;
    return f;
}

// The count window of a filter, filled and captioned, shown as a child of the main window.
frmTaskListCount* showCounts(const TaskFilter& filter, const QString& caption, QWidget* near)
{
    auto* counts = new frmTaskListCount;
    counts->ShowData(filter);
    // ShowData does not touch the title, so it is set here. The caption then travels with the
    // drill-down: the list copies it from the counts, and Back on the list hands it to the new
    // counts.
    counts->setWindowTitle(caption);
    // Back on the counts only closes them, as Close does, so the day's counts do without it and
    // Esc presses Close.
    if (filter.type == TaskListType::DueOnDay) counts->cmdBack->setVisible(false);
    showChildWindow(counts, near);
    return counts;
}

bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

}  // namespace

// ---- grid windows -------------------------------------------------------------------

TaskGridWindow::TaskGridWindow(QWidget* parent, const char* objectName, int widthTwips, int heightTwips)
    : QWidget(parent)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QStringLiteral("Task  List"));
    msgStatus = named(new FlexGrid(this), "msgStatus");
    msgStatus->setFixedSize(twips(widthTwips), twips(heightTwips));
    cmdOk = boxes::windowButton(this, "cmdOk", QStringLiteral("&Ok"));
    cmdBack = boxes::windowButton(this, "cmdBack", QStringLiteral("&Back"));
    cmdClose = boxes::windowButton(this, "cmdClose", QStringLiteral("&Close"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {cmdOk, cmdBack, cmdClose}) row->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgStatus);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // cmdOk_Click is pure virtual here. The lambda calls it at click time, when the derived window
    // is complete. Back is left unconnected because each derived window gives it its own action.
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
    connect(msgStatus, &QTableWidget::cellDoubleClicked, this, [this] { cmdOk_Click(); });
}

// Keys arrive here only when the focused child has not taken them itself. Esc goes through
// click(), so it runs whatever the derived window connected to that button.
void TaskGridWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        (cmdBack->isVisible() ? cmdBack : cmdClose)->click();
        return;
    }
    if (isEnter(event)) {
        cmdOk_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- task list ----------------------------------------------------------------------

frmTaskPartyList::frmTaskPartyList(QWidget* parent) : TaskGridWindow(parent, "frmTaskPartyList", 9400, 4500)
{
    // The last three columns have width 0: they carry codes, of which cmdOk_Click reads ColCode
    // and ColPartyCode back from the chosen row. Titles, widths and the order of values in
    // ShowData's addRow must all follow enum Col.
    layOutGrid(msgStatus, {QStringLiteral("SN"), QStringLiteral("Task"), QStringLiteral("Party"), QStringLiteral("Date"), QString(),
                           QString(), QString()},
               {500, 3000, 4500, 1100, 0, 0, 0}, {ColSn, ColDate});
    connect(cmdBack, &QPushButton::clicked, this, &frmTaskPartyList::cmdBack_Click);
}

void frmTaskPartyList::ShowData(const TaskFilter& filter)
{
    m_filter = filter;
    const Fetched<QVector<TaskListRow>> rows = listTasks(g_cnnMain, filter, currentTaskContext().parties);
    // A failed read does not end the method: the grid is filled with whatever value() holds, and
    // the caller still shows the window.
    showFailure(rows.failure);
    int sn = 0;
    for (const TaskListRow& r : rows.value())
        msgStatus->addRow({QString::number(++sn), r.taskName, r.party, r.date, r.code, r.partyCode, r.taskCode});
    // Row 0 is the heading, so rows() is one more than the number of tasks: three tasks give 4,
    // and an empty list gives 1 and leaves the current row alone.
    if (msgStatus->rows() > 1) msgStatus->setRow(1);
    msgStatus->setCol(ColTask);
}

void frmTaskPartyList::cmdOk_Click()
{
    const int r = msgStatus->row();
    // The heading, an empty grid and a row without a code open nothing.
    if (r < 1 || msgStatus->rows() < 2 || msgStatus->textMatrix(r, ColCode).trimmed().isEmpty()) return;
    if (m_filter.type == TaskListType::DayTasks) {
        auto* task = new frmNewTask;
        setRights(task, QStringLiteral("mnuTransactionModifyTask"));
        task->blnAddThroughGroup = false;
        task->getDetailForModification(msgStatus->textMatrix(r, ColCode));
        showChildWindow(task, this);
        return;
    }
    // Lists other than a day's tasks lead to the party's follow-up and not to the task. The list
    // is not closed here in either case, so another row can be chosen afterwards.
    openFollowupFor(this, msgStatus->textMatrix(r, ColPartyCode), msgStatus->textMatrix(r, ColParty));
}

void frmTaskPartyList::cmdBack_Click()
{
    if (m_filter.type == TaskListType::DayTasks) {
        auto* chooser = new frmDate;
        // A day's filter has the same date at both ends, so its first date is enough to put the
        // chooser back on that day.
        chooser->dtpDateFrom->setDate(m_filter.from);
        showChildWindow(chooser, this);
    } else if (m_filter.type != TaskListType::DueOnDay) {
        // The list's filter holds the one task type picked in the counts. Without clearing it, the
        // new counts would show that type alone instead of all types of the range.
        TaskFilter every = m_filter;
        every.taskCode.clear();
        showCounts(every, windowTitle(), this);
    }
    boxes::closeChildWindow(this);
}

// ---- counts -------------------------------------------------------------------------

frmTaskListCount::frmTaskListCount(QWidget* parent) : TaskGridWindow(parent, "frmTaskListCount", 5300, 4000)
{
    connect(cmdBack, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
}

void frmTaskListCount::ShowData(const TaskFilter& filter)
{
    m_filter = filter;
    layOutGrid(msgStatus, {QStringLiteral("SN"), QStringLiteral("Task"), QStringLiteral("Count"), QString()},
               {500, 3500, 800, 0}, {ColSn, ColCount});
    const Fetched<QVector<TaskCount>> counts = countTasks(g_cnnMain, filter);
    showFailure(counts.failure);
    int sn = 0;
    for (const TaskCount& c : counts.value())
        msgStatus->addRow({QString::number(++sn), c.taskName, QString::number(c.count), c.taskCode});
    if (msgStatus->rows() > 1) msgStatus->setRow(1);
    msgStatus->setCol(ColTask);
}

void frmTaskListCount::cmdOk_Click()
{
    const int r = msgStatus->row();
    if (r < 1 || msgStatus->rows() < 2) return;
    auto* list = new frmTaskPartyList;
    list->setWindowTitle(windowTitle());
    // Narrowing a copy keeps m_filter covering all types. The day's counts stay open, so a second
    // row chosen there must start from the whole filter again.
    TaskFilter one = m_filter;
    one.taskCode = msgStatus->textMatrix(r, ColTaskCode);
    list->ShowData(one);
    // The day's list has no window to go back to; its counts stay open behind it.
    if (m_filter.type == TaskListType::DueOnDay) list->cmdBack->setVisible(false);
    showChildWindow(list, this);
    // Counts of a range close here because the list's Back makes them anew; left open, they would
    // then appear twice.
    if (m_filter.type != TaskListType::DueOnDay) boxes::closeChildWindow(this);
}

// ---- choosers -----------------------------------------------------------------------

DateChooser::DateChooser(QWidget* parent, const char* objectName, bool range) : QWidget(parent)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QStringLiteral("Date"));
    dtpDateFrom = dateBox(this, "dtpDateFrom");
    cmdShow = boxes::windowButton(this, "cmdShow", QStringLiteral("&Show"));
    cmdClose = boxes::windowButton(this, "cmdClose", QStringLiteral("&Close"));
    auto* rows = new QFormLayout;
    rows->addRow(range ? QStringLiteral("Date From:") : QStringLiteral("Date:"), dtpDateFrom);
    // dtpDateTo stays null in a chooser of a single day, so only a chooser made with range set may
    // use it.
    if (range) {
        dtpDateTo = dateBox(this, "dtpDateTo");
        rows->addRow(QStringLiteral("Date To:"), dtpDateTo);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
}

void DateChooser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdClose->click();
        return;
    }
    if (isEnter(event)) {
        cmdShow->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDate::cmdShow_Click()
{
    // The date is read only after commit() accepts it; when it does not, the chooser stays open
    // and no list is made.
    if (!dtpDateFrom->commit()) return;
    const QDate day = dtpDateFrom->date();
    auto* list = new frmTaskPartyList;
    list->setWindowTitle(QStringLiteral("Task List on Date : ") + dateText(day));
    list->ShowData(filterOf(TaskListType::DayTasks, day, day));
    showChildWindow(list, this);
    boxes::closeChildWindow(this);
}

frmDateFromTo::frmDateFromTo(QWidget* parent) : DateChooser(parent, "frmDateFromTo", true)
{
    // Qt::Window makes this a top-level window even when it has a parent. CustomizeWindowHint
    // drops the default title bar hints, so the title and the close button are asked for by name,
    // and no minimise or maximise button is. Qt hides a visible widget when its flags change, so
    // this belongs in the constructor, before the window is shown.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

void frmDateFromTo::cmdShow_Click()
{
    // The second date is not committed when the first one fails.
    if (!dtpDateFrom->commit() || !dtpDateTo->commit()) return;
    // The type is read when Show is pressed, so whoever opens the window can set intTaskType after
    // constructing it.
    const bool followed = intTaskType == int(TaskListType::Followed);
    const QDate from = dtpDateFrom->date();
    const QDate to = dtpDateTo->date();
    showCounts(filterOf(followed ? TaskListType::Followed : TaskListType::NotFollowed, from, to),
               (followed ? QStringLiteral("Task Followed (") : QStringLiteral("Task Not Followed (")) + dateText(from) +
                   QStringLiteral(" - ") + dateText(to) + u')',
               nullptr);
    // As a window of its own it gives showCounts no neighbour and ends with plain close(), unlike
    // the other choosers.
    close();
}

void frmFollowTaskDate::cmdShow_Click()
{
    if (!dtpDateFrom->commit()) return;
    const QDate day = dtpDateFrom->date();
    // DueOnDay makes showCounts hide Back and keeps these counts open behind each list opened from
    // them.
    showCounts(filterOf(TaskListType::DueOnDay, day, day), QStringLiteral("Task List:") + dateText(day), this);
    boxes::closeChildWindow(this);
}
