#include "diary/ui/followupwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/lookup.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/rights.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "diary/taskform.h"
#include "diary/taskstore.h"
#include "diary/ui/diaryparts.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using namespace diary;

namespace {

QDateTimeEdit* dateTimeBox(QWidget* parent, const char* name)
{
    auto* box = new QDateTimeEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    box->setCalendarPopup(true);
    return box;
}

QDateTime clockNow()
{
    const QDateTime now = Clock::now();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

}  // namespace

frmFollowup::frmFollowup(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFollowup"));
    setWindowTitle(QStringLiteral("Follow up"));
    txtStudentCode = lineBox(this, "txtStudentCode", 40);
    txtStaffCode = lineBox(this, "txtStaffCode", 40);
    txtTaskMainCode = lineBox(this, "txtTaskMainCode", 40);
    txtTaskMainName = lineBox(this, "txtTaskMainName", 40);
    txtTaskCode = lineBox(this, "txtTaskCode", 40);
    for (QWidget* w : {txtStudentCode, txtStaffCode, txtTaskMainCode, txtTaskMainName, txtTaskCode}) w->setVisible(false);

    QWidget* party = buildParty();
    QWidget* entryBox = buildEntry();
    msgFollowup = named(new FlexGrid(this), "msgFollowup");
    msgFollowup->setMinimumHeight(twips(2600));
    cmdSave = boxes::windowButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = boxes::windowButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdClose = boxes::windowButton(this, "cmdClose", QStringLiteral("&Close"));
    connect(cmdSave, &QPushButton::clicked, this, &frmFollowup::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFollowup::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmFollowup::cmdClose_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(party, 1);
    top->addWidget(entryBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgFollowup);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    msgFollowup->setFixedWidth(twips(13500));

    setDatesToNow();
    setGrid();
    if (g_blnUseAsClientManagement) {
        lblStudentName->setText(QStringLiteral("Client :"));
        lblClass->setText(QStringLiteral("Category :"));
    }
    connect(msgTask, &FlexGrid::rowColChanged, this, &frmFollowup::chooseTask);
    connect(msgTask, &QTableWidget::cellClicked, this, &frmFollowup::chooseTask);
}

QWidget* frmFollowup::buildParty()
{
    auto* frame = new QGroupBox(this);
    txtStudentName = lineBox(frame, "txtStudentName", 100);
    txtAddress = linesBox(frame, "txtAddress", 3);
    txtClass = lineBox(frame, "txtClass", 50);
    txtMobile = lineBox(frame, "txtMobile", 50);
    msgTask = named(new FlexGrid(frame), "msgTask");
    msgTask->setMinimumHeight(twips(1800));
    lblStudentName = new QLabel(QStringLiteral("Student Name :"), frame);
    lblClass = new QLabel(QStringLiteral("Class :"), frame);
    auto* rows = new QFormLayout;
    rows->addRow(lblStudentName, txtStudentName);
    rows->addRow(QStringLiteral("Address :"), txtAddress);
    rows->addRow(lblClass, txtClass);
    rows->addRow(QStringLiteral("Mobile:"), txtMobile);
    auto* column = new QVBoxLayout(frame);
    column->addLayout(rows);
    column->addWidget(msgTask, 1);
    txtStudentName->installEventFilter(this);
    selectWholeTextOnFocus(txtStudentName);
    return frame;
}

QWidget* frmFollowup::buildEntry()
{
    auto* frame = new QGroupBox(this);
    dtpDate = dateTimeBox(frame, "dtpDate");
    chkNextDate = named(new QCheckBox(frame), "chkNextDate");
    dtpNextDate = dateTimeBox(frame, "dtpNextDate");
    connect(chkNextDate, &QCheckBox::toggled, dtpNextDate, &QWidget::setEnabled);
    txtContactedPerson = lineBox(frame, "txtContactedPerson", 12);
    txtAssociation = lineBox(frame, "txtAssociation", 12);
    txtDescription = linesBox(frame, "txtDescription", 4);
    // The note holds at most 254 characters, typed or pasted.
    connect(txtDescription, &QPlainTextEdit::textChanged, this, [this] {
        if (txtDescription->toPlainText().size() <= 254) return;
        txtDescription->setPlainText(txtDescription->toPlainText().left(254));
        txtDescription->moveCursor(QTextCursor::End);
    });
    txtStaff = lineBox(frame, "txtStaff", 50);
    txtStaff->installEventFilter(this);
    selectWholeTextOnFocus(txtStaff);
    chkTaskCompleted = named(new QCheckBox(frame), "chkTaskCompleted");
    chkSuccessful = named(new QCheckBox(frame), "chkSuccessful");

    auto* next = new QHBoxLayout;
    next->addWidget(chkNextDate);
    next->addWidget(dtpNextDate, 1);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(chkTaskCompleted);
    ticks->addSpacing(twips(300));
    ticks->addWidget(new QLabel(QStringLiteral("Successful:"), frame));
    ticks->addWidget(chkSuccessful);
    ticks->addStretch();
    auto* rows = new QFormLayout(frame);
    rows->addRow(QStringLiteral("Date :"), dtpDate);
    rows->addRow(QStringLiteral("Next Date :"), next);
    rows->addRow(QStringLiteral("Contacted To:"), txtContactedPerson);
    rows->addRow(QStringLiteral("Association:"), txtAssociation);
    rows->addRow(QStringLiteral("Description :"), txtDescription);
    rows->addRow(QStringLiteral("Staff :"), txtStaff);
    rows->addRow(QStringLiteral("Close Task:"), ticks);
    return frame;
}

void frmFollowup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    // Without the add right the window shows what is stored and records nothing.
    if (!m_blnAdd) cmdSave->setVisible(false);
    fixChildFrame(this);
}

void frmFollowup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmFollowup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtStudentName) return pickOnKey(event, [this](int& key) { pickParty(key); });
    if (watched == txtStaff) return pickOnKey(event, [this](int& key) { pickStaff(key); });
    return QWidget::eventFilter(watched, event);
}

void frmFollowup::setDatesToNow()
{
    dtpDate->setDateTime(clockNow());
    dtpNextDate->setDateTime(clockNow());
    chkNextDate->setChecked(true);
}

void frmFollowup::setGrid()
{
    layOutGrid(msgTask, {QStringLiteral("SN"), QStringLiteral("Date"), QStringLiteral("Description"), QString(), QString(), QString()},
               {500, 1400, 4000, 0, 0, 0});
    layOutGrid(msgFollowup,
               {QStringLiteral("SN"), QStringLiteral("Followup Date"), QStringLiteral("Description"), QStringLiteral("Next Date"),
                QStringLiteral("Contacted Person"), QStringLiteral("Association"), QStringLiteral("Staff")},
               {300, 2000, 4000, 2000, 1800, 1500, 1500});  // the contact's heading in full
}

void frmFollowup::pickParty(int& key)
{
    const PartyPick pick = partyPick(currentTaskContext().parties);
    showHelpList(key, pick.table, txtStudentCode, txtStudentName, QString(), pick.condition, QString(), pick.fields);
    txtAddress->clear();
    txtClass->clear();
    txtMobile->clear();
    if (!txtStudentCode->text().trimmed().isEmpty()) fillClientDetail(txtStudentCode->text().trimmed());
}

void frmFollowup::pickStaff(int& key)
{
    showHelpList(key, QStringLiteral("User"), txtStaffCode, txtStaff, QString(), QStringLiteral("Code > 0"));
    if (txtStaff->text().trimmed().isEmpty()) txtStaffCode->clear();
    if (!txtStaffCode->text().trimmed().isEmpty())
        txtStaff->setText(shownValue(searchInConnection(QStringLiteral("User"), g_cnnMain, QStringLiteral("Code"),
                                                        txtStaffCode->text().trimmed(), QStringLiteral("Name"), QString(), true))
                              .toText());
}

void frmFollowup::fillClientDetail(const QString& code)
{
    const FollowupParty party =
        shownValue(followupParty(g_cnnMain, currentTaskContext().parties, code, QStringLiteral("ClassID") + g_strYear));
    if (party.found) {
        txtAddress->setPlainText(party.address);
        txtMobile->setText(party.mobile);
        txtClass->setText(party.category);
    }
    setGrid();
    fillTaskList(txtStudentCode->text());
}

void frmFollowup::fillTaskList(const QString& partyCode)
{
    const Fetched<QVector<PartyTask>> tasks = partyTasks(g_cnnMain, partyCode);
    showFailure(tasks.failure);
    if (tasks.value().isEmpty()) return;
    QSignalBlocker quiet(msgTask);
    int sn = 0;
    for (const PartyTask& t : tasks.value())
        msgTask->addRow({QString::number(++sn), t.date, t.taskName, t.taskCode, t.code, t.name});
    msgTask->setRow(1);
    quiet.unblock();
    chooseTask();
}

void frmFollowup::chooseTask()
{
    if (msgTask->rows() <= 1 || msgTask->row() < 1) return;
    msgFollowup->setRows(1);
    const int r = msgTask->row();
    txtTaskMainCode->setText(msgTask->textMatrix(r, TaskCode));
    txtTaskMainName->setText(msgTask->textMatrix(r, TaskName));
    txtTaskCode->setText(msgTask->textMatrix(r, TaskTaskCode));
    if (!txtTaskMainCode->text().trimmed().isEmpty()) fillFollowupGrid(txtTaskMainCode->text());
    txtDescription->clear();
    setDatesToNow();
}

void frmFollowup::fillFollowupGrid(const QString& taskMainCode)
{
    const Fetched<QVector<FollowupRow>> history = followupHistory(g_cnnMain, taskMainCode);
    showFailure(history.failure);
    int sn = 0;
    for (const FollowupRow& f : history.value()) {
        const int r = msgFollowup->addRow({QString::number(++sn), f.date, f.description, f.nextDate, f.contactedPerson,
                                           f.association, f.staff});
        msgFollowup->setRowHeightOf(r, twips(750));
    }
    const bool closed = shownValue(isTaskClosed(g_cnnMain, taskMainCode));
    cmdSave->setVisible(!closed && m_blnAdd);
}

FollowupEntry frmFollowup::entry() const
{
    FollowupEntry e;
    e.partyCode = txtStudentCode->text();
    e.partyName = txtStudentName->text();
    e.taskMainCode = txtTaskMainCode->text();
    e.taskMainName = txtTaskMainName->text();
    e.taskCode = txtTaskCode->text();
    e.date = dtpDate->dateTime();
    if (chkNextDate->isChecked()) e.nextDate = dtpNextDate->dateTime();
    e.description = txtDescription->toPlainText();
    e.contactedPerson = txtContactedPerson->text();
    e.association = txtAssociation->text();
    e.staffCode = txtStaffCode->text();
    e.closeTask = chkTaskCompleted->isChecked();
    e.successful = chkSuccessful->isChecked();
    return e;
}

void frmFollowup::focusField(int field)
{
    QWidget* box = field == FollowupNameField ? static_cast<QWidget*>(txtStudentName)
                   : field == FollowupDescriptionField ? static_cast<QWidget*>(txtDescription)
                                                        : static_cast<QWidget*>(msgTask);
    if (box->isVisible() && box->isEnabled()) box->setFocus();
}

void frmFollowup::cmdSave_Click()
{
    // Every follow-up saved is a new row: the add right.
    if (!rightAllows(this, RecordAction::Save, FormMode::Add, true) || !cmdSave->isVisible()) return;
    const FollowupEntry e = entry();
    const Reasons reasons = chkToSave(e, msgTask->rows() > 1);
    if (!reasons.isEmpty()) {
        msgBox(followupReasonsText(reasons));
        focusField(reasons.first().field);
        return;
    }
    const SaveResult saved = saveFollowup(g_cnnMain, e, currentTaskContext());
    if (showWhyNotSaved(saved)) return;
    clearData();
}

void frmFollowup::clearData()
{
    for (QLineEdit* b : {txtStudentName, txtStudentCode, txtMobile, txtClass, txtStaff, txtStaffCode, txtTaskCode,
                         txtTaskMainCode, txtTaskMainName})
        b->clear();
    txtAddress->clear();
    txtDescription->clear();
    setDatesToNow();
    chkTaskCompleted->setChecked(false);
    chkSuccessful->setChecked(false);
    setGrid();
}

void frmFollowup::cmdCancel_Click() { clearData(); }

void frmFollowup::cmdClose_Click() { boxes::closeChildWindow(this); }

void openFollowupFor(QWidget* near, const QString& partyCode, const QString& partyName)
{
    auto* followup = new frmFollowup;
    setRights(followup, QStringLiteral("mnuTransactionFollowup"));
    if (!followup->m_blnView) {
        delete followup;
        refuseForRights();
        return;
    }
    followup->txtStudentCode->setText(partyCode);
    followup->txtStudentName->setText(partyName);
    followup->fillClientDetail(partyCode);
    showChildWindow(followup, near);
}
