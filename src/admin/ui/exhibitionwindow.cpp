#include "admin/ui/exhibitionwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwalk.h"
#include "core/ui/saveoutcome.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

frmExhibition::frmExhibition(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExhibition"));
    setModal(true);
    fraDetail = new QGroupBox(this);
    txtFields[0] = new QLineEdit(fraDetail);
    txtFields[1] = new QLineEdit(fraDetail);
    txtFields[0]->setObjectName(QStringLiteral("txtFields0"));
    txtFields[1]->setObjectName(QStringLiteral("txtFields1"));
    txtFields[0]->setVisible(false);
    txtFields[1]->setMaxLength(50);
    // The serial number is a number; a letter here would make a period nobody can find.
    txtFields[1]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtFields[1]));
    dtpDateFrom = new DateBox(fraDetail);
    dtpDateTo = new DateBox(fraDetail);
    dtpDateFrom->setObjectName(QStringLiteral("dtpDateFrom"));
    dtpDateTo->setObjectName(QStringLiteral("dtpDateTo"));
    auto* rows = new QFormLayout(fraDetail);
    rows->addRow(QStringLiteral("Sl. No."), txtFields[1]);
    rows->addRow(QStringLiteral("Date From:"), dtpDateFrom);
    rows->addRow(QStringLiteral("Date To:"), dtpDateTo);

    lblStatus = new QLabel(this);
    lblStatus->setVisible(false);
    buildNavigation();
    buildButtons();

    auto* middle = new QHBoxLayout;
    middle->addWidget(picNavigation);
    middle->addStretch();
    middle->addWidget(cmdGoto);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {form->cmdAdd, form->cmdModify, form->cmdSave, form->cmdCancel, form->cmdDelete})
        bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(form->cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDetail);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    boxes::readableWhenLocked(fraDetail);
    setMinimumWidth(boxes::twips(7200));
    boxes::selectWholeTextOnFocus(this);
}

void frmExhibition::buildNavigation()
{
    picNavigation = new QWidget(this);
    const WalkButtons walking = walkButtons(picNavigation, [this](Walk move) { navigate(move); });
    cmdFirst = walking.first;
    cmdPrevious = walking.previous;
    cmdNext = walking.next;
    cmdLast = walking.last;
    // The buttons sit in a strip of their own, the style's spacing apart.
    auto* row = new QHBoxLayout(picNavigation);
    row->setContentsMargins(0, 0, 0, 0);
    for (QAbstractButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) row->addWidget(b);
}

void frmExhibition::buildButtons()
{
    form = new RecordMode(this, this, RecordMode::Look{.minWidthTwips = 1095});
    form->setSteps({.add = [this] { cmdAdd_Click(); },
                    .modify = [this] { cmdModify_Click(); },
                    .save = [this] { cmdSave_Click(); },
                    .cancel = [this] { cmdCancel_Click(); },
                    .close = [this] { reject(); },
                    // Periods are never deleted: transactions of every kind carry
                    // their code.
                    .deleteShown = [] { return false; },
                    .lock =
                        [this](FormMode, bool editing) {
                            cmdGoto->setVisible(!editing);
                            fraDetail->setEnabled(editing);
                            picNavigation->setEnabled(!editing);
                        }});
    cmdGoto = boxes::named(documentGoToButton(this, [this] { cmdGoto_Click(); }, QStringLiteral("Go To")), "cmdGoto");
}

void frmExhibition::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_loadOnce.ensure();
}

void frmExhibition::load()
{
    form->setStem(exhibitionCaptionStem(g_blnForStockOnly, g_strCompanyCode));
    dtpDateFrom->setDate(voucherToday());
    dtpDateTo->setDate(voucherToday());
    form->setMode(FormMode::View, false);
    navigate(Walk::Last);
    boxes::centreOnScreen(this);
    if (startInAdd) cmdAdd_Click();
}

void frmExhibition::clearPeriod()
{
    txtFields[0]->clear();
    txtFields[1]->clear();
    dtpDateFrom->setDate(Clock::today());
    dtpDateTo->setDate(Clock::today());
}

void frmExhibition::showPeriod(const QString& code)
{
    if (code.trimmed().isEmpty()) return;
    const Fetched<std::optional<Exhibition>> loaded = loadExhibition(g_cnnMain, code);
    if (!loaded.ok()) {
        msgBox(loaded.failure.description);
        return;
    }
    const std::optional<Exhibition>& period = loaded.value();
    if (!period) {
        clearPeriod();
        return;
    }
    txtFields[0]->setText(period->code);
    txtFields[1]->setText(period->name);
    dtpDateFrom->setDate(period->dateFrom.isValid() ? period->dateFrom : Clock::today());
    dtpDateTo->setDate(period->dateTo.isValid() ? period->dateTo : Clock::today());
}

void frmExhibition::navigate(Walk move)
{
    const QString shown = txtFields[0]->text();
    showWalked(navigateExhibition(g_cnnMain, move, shown), shown, [this](const QString& code) { showPeriod(code); });
}

void frmExhibition::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Up and Down are the window's even when they do not walk.
            if (!form->editing() && !m_addPressed && picNavigation->isEnabled() && cmdNext->isEnabled())
                walkByArrow(event, [this](Walk move) { navigate(move); });
            return;
        case Qt::Key_Home:
        case Qt::Key_End: return;
        default: QDialog::keyPressEvent(event);
    }
}

Exhibition frmExhibition::readBoxes() const
{
    return {txtFields[0]->text(), txtFields[1]->text(), dtpDateFrom->date(), dtpDateTo->date()};
}

void frmExhibition::cmdAdd_Click()
{
    if (!m_blnAdd) return;
    m_rememberedCode = txtFields[0]->text();
    const ExhibitionProposal proposal = shownValue(proposeExhibition(g_cnnMain));
    txtFields[0]->setText(QString::number(proposal.code));
    txtFields[1]->setText(QString::number(proposal.name));
    dtpDateFrom->setDate(Clock::today());
    dtpDateTo->setDate(Clock::today());
    lblStatus->setText(QStringLiteral("Add record"));
    m_addPressed = true;
    form->setMode(FormMode::Add, true);
    if (txtFields[1]->isEnabled())
        txtFields[1]->setFocus();
    else
        dtpDateFrom->setFocus();
}

void frmExhibition::cmdModify_Click()
{
    if (!m_blnModify || txtFields[0]->text().trimmed().isEmpty()) return;
    m_rememberedCode = txtFields[0]->text();
    form->setMode(FormMode::Edit, true);
    txtFields[1]->setFocus();
}

void frmExhibition::cmdSave_Click()
{
    const SaveResult saved = saveExhibition(g_cnnMain, readBoxes(), form->mode() == FormMode::Add);
    // The code box is never shown, so every reason is the name box's to fix.
    if (showWhyNotSaved(saved, [this](const Reasons&) { txtFields[1]->setFocus(); })) return;
    txtFields[0]->setText(saved.code);
    lblStatus->clear();
    form->setMode(FormMode::View, false);
}

void frmExhibition::cmdCancel_Click()
{
    lblStatus->clear();
    form->setMode(FormMode::View, false);
    // With nothing shown before, the proposal must not stay on screen as if stored.
    if (m_rememberedCode.trimmed().isEmpty())
        clearPeriod();
    else
        showPeriod(m_rememberedCode);
}

void frmExhibition::cmdGoto_Click()
{
    const std::optional<QString> code = goToCode(
        this, [](const QString& typed) { return exhibitionCodeByName(g_cnnMain, typed.trimmed()); },
        GoToFailure::AsFound, BlankGoTo::Ignored);
    if (!code) return;
    if (code->isEmpty())
        msgBox(QStringLiteral("This no. does not exist"));
    else
        showPeriod(*code);
}

void frmExhibition::showBill(const QString& code)
{
    m_loadOnce.ensure();
    showPeriod(code);
    m_blnView = true;
    m_blnModify = true;
    m_blnAdd = false;
    m_blnDelete = false;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdGoto})
        w->setEnabled(false);
    form->setMode(FormMode::View, false);
}
