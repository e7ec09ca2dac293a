#include "diary/ui/newtaskwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "diary/taskform.h"
#include "diary/taskstore.h"
#include "diary/ui/diaryparts.h"
#include "diary/ui/optionaldate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using namespace diary;

namespace {

QTimeEdit* timeBox(QWidget* parent, const char* name)
{
    auto* box = new QTimeEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return box;
}

// The clock's time of day to the second, as a time picker holds it.
QTime clockTime()
{
    const QTime t = Clock::now().time();
    return QTime(t.hour(), t.minute(), t.second());
}

}  // namespace

frmNewTask::frmNewTask(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmNewTask"));
    buildShownFields();
    buildHiddenFields();

    RecordMode::Steps steps = RecordMode::childWindowSteps(this, [this](FormMode, bool editing) {
        fraDetail->setEnabled(editing);
        txtTarget->setEnabled(getWhetherTarget());
        txtTargetAchieved->setEnabled(getWhetherTarget());
    });
    // There is no list of tasks to walk or pick one from for Modify, and tasks are
    // never deleted.
    steps.modifyShown = [] { return false; };
    form = RecordMode::make(this, this, RecordMode::Look{.withDelete = false}, steps, QStringLiteral("Task "));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDetail);
    layout->addLayout(form->row());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    boxes::readableWhenLocked(fraDetail);
    form->setMode(FormMode::View, false);
}

void frmNewTask::buildShownFields()
{
    fraDetail = named(new QGroupBox(this), "fraDetail");
    dtpDate = named(new DateBox(fraDetail), "dtpDate");
    dtpDate->setFixedWidth(twips(1800));
    txtParty = lineBox(fraDetail, "txtParty", 50);
    txtParty->setMinimumWidth(twips(5400));
    txtAddress = linesBox(fraDetail, "txtAddress", 3);
    txtAddress->setReadOnly(true);
    txtAddress->setFocusPolicy(Qt::NoFocus);
    txtTask = lineBox(fraDetail, "txtTask", 50);
    txtContactedPerson = lineBox(fraDetail, "txtContactedPerson", 12);
    txtAssociation = lineBox(fraDetail, "txtAssociation", 12);
    for (QLineEdit* b : {txtContactedPerson, txtAssociation}) b->setFixedWidth(twips(2400));
    txtRemark = linesBox(fraDetail, "txtRemark", 4);
    dtpNextDate = named(new OptionalDateBox(fraDetail), "dtpNextDate");
    dtpNextDate->setFixedWidth(twips(2200));
    txtUser = lineBox(fraDetail, "txtUser", 50);

    auto* rows = new QFormLayout(fraDetail);
    rows->addRow(QStringLiteral("Date:"), dtpDate);
    rows->addRow(QStringLiteral("Party:"), txtParty);
    rows->addRow(QStringLiteral("Address:"), txtAddress);
    rows->addRow(QStringLiteral("Task:"), txtTask);
    rows->addRow(QStringLiteral("Contacted Person:"), txtContactedPerson);
    rows->addRow(QStringLiteral("Association:"), txtAssociation);
    rows->addRow(QStringLiteral("Note:"), txtRemark);
    rows->addRow(QStringLiteral("Next Date:"), dtpNextDate);
    rows->addRow(QStringLiteral("Assigned To:"), txtUser);

    QWidget* order[] = {dtpDate, txtParty, txtTask, txtContactedPerson, txtAssociation, txtRemark, dtpNextDate, txtUser};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    for (QLineEdit* b : {txtParty, txtTask, txtUser}) {
        selectWholeTextOnFocus(b);
        b->installEventFilter(this);
    }
    txtRemark->installEventFilter(this);
    connect(dtpNextDate, &OptionalDateBox::changed, this, &frmNewTask::applyNextDateRule);
}

void frmNewTask::buildHiddenFields()
{
    txtCode = lineBox(this, "txtCode", 10);
    txtName = lineBox(this, "txtName", 10);
    txtPartyCode = lineBox(this, "txtPartyCode", 40);
    txtTaskCode = lineBox(this, "txtTaskCode", 40);
    txtUserCode = lineBox(this, "txtUserCode", 40);
    dtpTime = timeBox(this, "dtpTime");
    dtpTimeStart = timeBox(this, "dtpTimeStart");
    dtpTimeEnd = timeBox(this, "dtpTimeEnd");
    cmdStartTime = named(new QPushButton(QStringLiteral("&T"), this), "cmdStartTime");
    cmdEndTime = named(new QPushButton(QStringLiteral("&E"), this), "cmdEndTime");
    cboNextTime = named(new QComboBox(this), "cboNextTime");
    for (int hour = 1; hour <= 24; ++hour) cboNextTime->addItem(QString::number(hour));
    cboNextTime->setCurrentIndex(-1);
    dtpNextTime = timeBox(this, "dtpNextTime");
    txtTarget = lineBox(this, "txtTarget", 12);
    txtTargetAchieved = lineBox(this, "txtTargetAchieved", 12);
    txtMethod = lineBox(this, "txtMethod", 50);
    txtRemarkCategory = lineBox(this, "txtRemarkCategory", 50);
    txtRemarkText = lineBox(this, "txtRemarkText", 50);
    chkTaskCompleted = named(new QCheckBox(QStringLiteral("Close Task:"), this), "chkTaskCompleted");
    chkSuccessful = named(new QCheckBox(QStringLiteral("Successful:"), this), "chkSuccessful");
    lblCompletedDate = named(new QLabel(QStringLiteral("Comp. Dt."), this), "lblCompletedDate");
    dtpCloseDate = named(new OptionalDateBox(this), "dtpCloseDate");
    lblCompletedRemark = named(new QLabel(QStringLiteral("Comp. Remark:"), this), "lblCompletedRemark");
    txtCloseRemark = linesBox(this, "txtCloseRemark", 3);
    chkSave = named(new QCheckBox(QStringLiteral("Save"), this), "chkSave");

    // Kept with the task, never in view.
    const QList<QWidget*> hidden = {txtCode, txtName, txtPartyCode, txtTaskCode, txtUserCode, dtpTime, dtpTimeStart,
                                    dtpTimeEnd, cmdStartTime, cmdEndTime, cboNextTime, dtpNextTime, txtTarget,
                                    txtTargetAchieved, txtMethod, txtRemarkCategory, txtRemarkText, chkTaskCompleted,
                                    chkSuccessful, lblCompletedDate, dtpCloseDate, lblCompletedRemark, txtCloseRemark,
                                    chkSave};
    for (QWidget* w : hidden) w->setVisible(false);
    for (QLineEdit* b : {txtName, txtMethod, txtTarget, txtTargetAchieved}) selectWholeTextOnFocus(b);

    connect(cmdStartTime, &QPushButton::clicked, this, [this] { dtpTimeStart->setTime(clockTime()); });
    connect(cmdEndTime, &QPushButton::clicked, this, [this] { dtpTimeEnd->setTime(clockTime()); });
    chkSuccessful->installEventFilter(this);
    connect(dtpCloseDate, &OptionalDateBox::changed, this,
            [this] { chkTaskCompleted->setChecked(dtpCloseDate->date().isValid()); });
}

void frmNewTask::showEvent(QShowEvent* event)
{
    m_loadOnce.ensure();
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    fixChildFrame(this);
    if (form->editing()) txtParty->setFocus();
}

void frmNewTask::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    QWidget::keyPressEvent(event);
}

bool frmNewTask::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtRemark) return key->text() == QLatin1String("'");
        if (watched == txtParty) return pickOnKey(event, [this](int& k) { pickParty(k); });
        if (watched == txtTask) return pickOnKey(event, [this](int& k) { pickTask(k); });
        if (watched == txtUser) return pickOnKey(event, [this](int& k) { pickUser(k); });
    } else if (event->type() == QEvent::FocusIn && watched == txtRemark) {
        txtRemark->selectAll();
    } else if (event->type() == QEvent::FocusOut && watched == chkSuccessful) {
        if (!chkTaskCompleted->isChecked()) chkSuccessful->setChecked(false);
    }
    return QWidget::eventFilter(watched, event);
}

void frmNewTask::applyNextDateRule() { dtpNextTime->setEnabled(dtpNextDate->date().isValid()); }

void frmNewTask::pickParty(int& key)
{
    const TaskContext context = currentTaskContext();
    const PartyPick pick = partyPick(context.parties);
    showHelpList(key, pick.table, txtPartyCode, txtParty, QString(), pick.condition, QString(), pick.fields);
    if (txtPartyCode->text().trimmed().isEmpty()) {
        txtParty->clear();
        txtAddress->clear();
        return;
    }
    txtAddress->setPlainText(shownValue(partyAddress(g_cnnMain, context.parties, txtPartyCode->text())));
}

void frmNewTask::pickTask(int& key)
{
    txtTaskCode->clear();
    txtTask->clear();
    showHelpList(key, QStringLiteral("MTask"), txtTaskCode, txtTask, QString(),
                 QStringLiteral("SessionCode = ? AND CompanyCode = ?"), QString(), QString(), 0, QString(), true, true, 0,
                 {g_strSessionCode, g_strCompanyCode});
    txtTarget->setEnabled(getWhetherTarget());
    txtTargetAchieved->setEnabled(getWhetherTarget());
}

void frmNewTask::pickUser(int& key)
{
    txtUserCode->clear();
    txtUser->clear();
    showHelpList(key, QStringLiteral("User"), txtUserCode, txtUser, QStringLiteral("User"), QString(), QString(),
                 QString(), 0, QString(), false, false);
}

TaskEntry frmNewTask::entry() const
{
    TaskEntry e;
    e.code = txtCode->text();
    e.name = txtName->text();
    e.party = txtParty->text();
    e.partyCode = txtPartyCode->text();
    e.address = txtAddress->toPlainText();
    e.task = txtTask->text();
    e.taskCode = txtTaskCode->text();
    e.date = dtpDate->date();
    e.time = dtpTime->time();
    e.timeStart = dtpTimeStart->time();
    e.timeEnd = dtpTimeEnd->time();
    e.nextDate = dtpNextDate->date();
    e.nextHour = cboNextTime->currentIndex() < 0 ? QString() : cboNextTime->currentText();
    e.nextTime = dtpNextTime->time();
    e.closeDate = dtpCloseDate->date();
    e.closed = chkTaskCompleted->isChecked();
    e.successful = chkSuccessful->isChecked();
    e.remark = txtRemark->toPlainText();
    e.closeRemark = txtCloseRemark->toPlainText();
    e.target = txtTarget->text();
    e.targetAchieved = txtTargetAchieved->text();
    e.user = txtUser->text();
    e.userCode = txtUserCode->text();
    e.method = txtMethod->text();
    e.methodCode = m_methodCode;
    e.remarkCategory = txtRemarkCategory->text();
    e.remarkCategoryCode = m_remarkCategoryCode;
    e.remarkText = txtRemarkText->text();
    e.remarkCode = m_remarkCode;
    e.contactedPerson = txtContactedPerson->text();
    e.association = txtAssociation->text();
    e.sessionCode = m_sessionCode;
    e.companyCode = m_companyCode;
    return e;
}

void frmNewTask::showEntry(const TaskEntry& e)
{
    txtCode->setText(e.code);
    txtName->setText(e.name);
    txtParty->setText(e.party);
    txtPartyCode->setText(e.partyCode);
    txtAddress->setPlainText(e.address);
    txtTask->setText(e.task);
    txtTaskCode->setText(e.taskCode);
    dtpDate->setDate(e.date);
    dtpTime->setTime(e.time);
    dtpTimeStart->setTime(e.timeStart);
    dtpTimeEnd->setTime(e.timeEnd);
    dtpNextDate->setDate(e.nextDate);
    cboNextTime->setCurrentIndex(cboNextTime->findText(e.nextHour));
    dtpNextTime->setTime(e.nextTime);
    dtpCloseDate->setDate(e.closeDate);
    chkTaskCompleted->setChecked(e.closed);
    chkSuccessful->setChecked(e.successful);
    txtRemark->setPlainText(e.remark);
    txtCloseRemark->setPlainText(e.closeRemark);
    txtTarget->setText(e.target);
    txtTargetAchieved->setText(e.targetAchieved);
    txtUser->setText(e.user);
    txtUserCode->setText(e.userCode);
    txtMethod->setText(e.method);
    m_methodCode = e.methodCode;
    txtRemarkCategory->setText(e.remarkCategory);
    m_remarkCategoryCode = e.remarkCategoryCode;
    txtRemarkText->setText(e.remarkText);
    m_remarkCode = e.remarkCode;
    txtContactedPerson->setText(e.contactedPerson);
    txtAssociation->setText(e.association);
    m_sessionCode = e.sessionCode;
    m_companyCode = e.companyCode;
    applyNextDateRule();
}

void frmNewTask::cmdAdd_Click()
{
    const TaskEntry fresh = shownValue(clearTaskDetail(g_cnnMain, currentTaskContext(), entry()));
    showEntry(fresh);
    // Without the add right the window only shows; it offers no Save. Add follows a save
    // too, so the right is asked whatever the window was doing.
    const bool adding = rightAllows(this, RecordAction::Add, FormMode::View, false);
    form->setMode(adding ? FormMode::Add : FormMode::View, adding);
    if (m_shown && isVisible() && form->editing()) txtParty->setFocus();
}

void frmNewTask::getDetailForModification(const QString& code)
{
    m_loadOnce.ensure();
    const std::optional<TaskEntry> stored = shownValue(diary::getDetailForModification(g_cnnMain, code, currentTaskContext()));
    if (!stored) return;
    showEntry(*stored);
    form->setMode(m_blnModify ? FormMode::Edit : FormMode::View, m_blnModify);
}

void frmNewTask::focusField(int field)
{
    QWidget* box = nullptr;
    switch (field) {
    case TaskPartyField: box = txtParty; break;
    case TaskTaskField: box = txtTask; break;
    case TaskNextDateField: box = dtpNextDate; break;
    default: break;  // the Code and job number are out of view: the focus stays
    }
    if (box && box->isVisible() && box->isEnabled()) box->setFocus();
}

void frmNewTask::cmdSave_Click()
{
    // Every way into a save holds its right.
    if (!form->allows(RecordAction::Save)) return;
    const bool adding = form->mode() == FormMode::Add;
    TaskEntry e = entry();
    prepareForSave(e);
    txtPartyCode->setText(e.partyCode);
    txtTaskCode->setText(e.taskCode);
    cboNextTime->setCurrentIndex(cboNextTime->findText(e.nextHour));
    dtpNextTime->setTime(e.nextTime);
    const SaveResult saved = saveTask(g_cnnMain, e, adding, currentTaskContext());
    if (showWhyNotSaved(saved, [this](const Reasons& reasons) { focusField(reasons.first().field); })) return;
    txtCode->setText(saved.code);
    txtName->setText(saved.number);
    if (blnAddThroughGroup) {
        chkSave->setChecked(true);
        boxes::closeChildWindow(this);
        return;
    }
    if (!adding) {
        boxes::closeChildWindow(this);
        return;
    }
    cmdAdd_Click();
}

void frmNewTask::cmdCancel_Click()
{
    form->setMode(FormMode::View, false);
    boxes::closeChildWindow(this);
}
