/*
 * Shows a list of loan accounts beside a detail panel and lets the user browse, add, change,
 * delete and print them. A change of row runs msgName_RowColChange, which loads the account by its
 * code and fills the panel; a save reads the panel back and passes it to the store. The RecordMode
 * object in form holds the mode, and the lock given to it switches the list, boxes and buttons.
 * openList reloads the list with its signals blocked, so its callers show the row themselves.
 * Repayment, printing and deleting take their account from the panel's code box, not from the
 * list.
 */
#include "loans/ui/loanaccountwindow.h"
#include "loans/ui/loandocentries.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "loans/loanaccountstore.h"
#include "loans/loanreports.h"
#include "loans/recoverydues.h"
#include "loans/repaymentschedule.h"
#include "loans/ui/coborrowerpanel.h"
#include "loans/ui/loanaccountpanel.h"
#include "loans/ui/loandocframe.h"
#include "loans/ui/loanrepaymentwindow.h"
#include "loans/ui/loanaccountprintwindow.h"
#include "loans/ui/recoveryprintwindow.h"
#include "masters/ui/masterlist.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using namespace loans;

frmLoanAccount::frmLoanAccount(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLoanAccount"));
    setWindowTitle(QStringLiteral("Loan Account "));
    QWidget* list = buildList();
    fraDetail = new LoanAccountPanel(this);
    // Comes after the list and the panel, since the lock built there reaches into both. It also
    // creates form, which the button row below needs.
    buildButtons();

    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {cmdGetShareCapital, cmdDisbursement, cmdInsurance, cmdLoanRepayment, cmdChangeInterestRate,
                           cmdRepaymentSchedule, cmdLoanStatement})
        bottom->addWidget(b);
    bottom->addStretch(1);
    form->addTo(bottom);

    auto* top = new QHBoxLayout;
    top->addWidget(list);
    top->addWidget(fraDetail, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    connect(fraName, &MasterListPanel::rowChanged, this, &frmLoanAccount::msgName_RowColChange);
}

QWidget* frmLoanAccount::buildList()
{
    auto* column = new QWidget(this);
    txtLoanCategory = named(new QLineEdit(column), "txtLoanCategory");
    txtLoanCategory->installEventFilter(this);
    txtLoanCategoryCode = named(new QLineEdit(column), "txtLoanCategoryCode");
    // The hidden box holds the code that belongs to the category name on view. openList filters by
    // this code, not by the name.
    txtLoanCategoryCode->hide();

    fraName = new MasterListPanel(column);
    fraName->setMinimumWidth(twips(2600));
    fraName->setArrowsInFind(false);
    // Up and Down typed in the find box are handled by this window's eventFilter, as Previous and
    // Next.
    fraName->txtFind->installEventFilter(this);

    const auto move = [column](const char* name, const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, column);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        b->setMaximumWidth(twips(500));
        return b;
    };
    cmdFirst = move("cmdFirst", QStringLiteral("|<"), QStringLiteral("First"));
    cmdPrevious = move("cmdPrevious", QStringLiteral("<"), QStringLiteral("Previous"));
    cmdNext = move("cmdNext", QStringLiteral(">"), QStringLiteral("Next"));
    cmdLast = move("cmdLast", QStringLiteral(">|"), QStringLiteral("Last"));
    lblStatus = named(new QLabel(column), "lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    lblPartyCount = named(new QLabel(column), "lblPartyCount");
    connect(cmdFirst, &QPushButton::clicked, this, &frmLoanAccount::cmdFirst_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmLoanAccount::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmLoanAccount::cmdNext_Click);
    connect(cmdLast, &QPushButton::clicked, this, &frmLoanAccount::cmdLast_Click);

    auto* category = new QHBoxLayout;
    category->addWidget(new QLabel(QStringLiteral("Loan Category"), column));
    category->addWidget(txtLoanCategory, 1);
    auto* picStatBox = new QHBoxLayout;
    picStatBox->addWidget(cmdFirst);
    picStatBox->addWidget(cmdPrevious);
    picStatBox->addWidget(lblStatus, 1);
    picStatBox->addWidget(cmdNext);
    picStatBox->addWidget(cmdLast);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(category);
    layout->addWidget(fraName, 1);
    layout->addLayout(picStatBox);
    layout->addWidget(lblPartyCount);
    return column;
}

void frmLoanAccount::buildButtons()
{
    const auto action = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        // The buttons made here start disabled. The four document entries are enabled by opens
        // below; the repayment and print buttons wait for showRepaymentButton and
        // enablePrintButtons, which look at the code box.
        b->setEnabled(false);
        return b;
    };
    cmdGetShareCapital = action("cmdGetShareCapital", QStringLiteral("&Get Share Capital"));
    cmdDisbursement = action("cmdDisbursement", QStringLiteral("&Loan Disbursement"));
    cmdInsurance = action("cmdInsurance", QStringLiteral("&Insurance"));
    cmdLoanRepayment = action("cmdLoanRepayment", QStringLiteral("&Loan Repayment"));
    cmdChangeInterestRate = action("cmdChangeInterestRate", QStringLiteral("&Change Int. Rate"));
    cmdRepaymentSchedule = action("cmdRepaymentSchedule", QStringLiteral("&Repayment Schedule"));
    cmdLoanStatement = action("cmdLoanStatement", QStringLiteral("S&tatement"));
    // The four document entries open as from the Loan menu, with its rights. What they
    // save shows in the account's grids at once, and again when they close (a delete).
    const auto opens = [this](QPushButton* b, const LoanDocEntry& entry) {
        b->setEnabled(true);
        connect(b, &QPushButton::clicked, this, [this, entry] {
            LoanDocFrame* w = openLoanDocEntry(entry, this);
            if (!w) return;
            // The entry buttons are not locked while an account is being typed, so this can run in
            // the middle of an edit and must leave the boxes alone.
            const auto refresh = [this] { fraDetail->showMovementGrids(); };
            connect(w, &LoanDocFrame::documentSaved, this, refresh);
            connect(w, &QObject::destroyed, this, refresh);
        });
    };
    opens(cmdDisbursement, kDisbursementEntry);
    opens(cmdGetShareCapital, kShareCapitalEntry);
    opens(cmdInsurance, kInsuranceEntry);
    opens(cmdChangeInterestRate, kChangeRateEntry);
    // The code is read at the click, not when the button is connected, so the receipt follows the
    // account then on view.
    connect(cmdLoanRepayment, &QPushButton::clicked, this,
            [this] { openLoanRepaymentFor(fraDetail->txtFields[CodeField]->text(), this); });
    buildPrintButtons();

    // While editing, the list and the four move buttons are off, so the row cannot change under
    // the account being typed. enablePrintButtons asks form->editing() instead of taking the
    // argument, so form must already hold the new mode when this runs.
    const auto lock = [this](FormMode mode, bool editing) {
        fraName->setEnabled(!editing);
        fraDetail->lock(mode, editing);
        for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) b->setEnabled(!editing);
        showRepaymentButton(mode);
        enablePrintButtons();
    };
    form = RecordMode::make(this, this, RecordMode::Look{.icons = false}, RecordMode::childWindowSteps(this, lock),
                            QStringLiteral("Loan Account "));
}

void frmLoanAccount::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_loadOnce.ensure();
}

void frmLoanAccount::Form_Load()
{
    // View mode has to come first, because msgName_RowColChange returns at once while form is
    // editing. The direct call to it is needed since openList keeps the list's signals quiet.
    form->setMode(FormMode::View, false);
    openList();
    msgName_RowColChange();
    boxes::centreInParent(this);
}

void frmLoanAccount::openList()
{
    const ListFilter f = loanAccountFilter(g_strSessionCode, g_strCompanyCode, txtLoanCategoryCode->text());
    // The window shows the row itself once the list stands.
    const QSignalBlocker quiet(fraName);
    // A failed open is shown and nothing more: the callers go on, and msgName_RowColChange does
    // nothing if the list has no rows.
    if (!fraName->open(g_cnnMain, kLoanAccountTable, f.condition, f.binds)) msgBox(fraName->lastError());
}

void frmLoanAccount::showRecordNumber()
{
    // Rows count from 0 and records from 1, so row 0 reads "Record: 1".
    lblStatus->setText(QStringLiteral("Record: ") + QString::number(fraName->row() + 1));
}

// Runs from the list's rowChanged signal and also by direct call after a reload. With an empty
// list it returns without touching the panel, which is why cmdDelete_Click empties the panel
// itself when the last account goes.
void frmLoanAccount::msgName_RowColChange()
{
    // While an account is typed, the list stays where it is and shows nothing over it.
    if (form->editing() || fraName->rows() == 0) return;
    showRecordNumber();
    showLoanAccount(fraName->currentCode());
    fraDetail->fraMulti->clearMultiFields();
}

void frmLoanAccount::showLoanAccount(const QString& strLoanCode)
{
    // The grids are reset before the code is tested, so a blank code leaves bare headings and no
    // movements of the account shown before. The boxes keep their contents in that case.
    fraDetail->setGrids();
    if (strLoanCode.trimmed().isEmpty()) return;
    const std::optional<LoanAccount> a = shownValue(loadLoanAccount(g_cnnMain, strLoanCode));
    // False when no account came back, so a flag from the account shown before does not linger and
    // block cmdModify_Click.
    blnLoanCleared = a && a->loanCleared;
    if (a)
        fraDetail->fillAccount(*a);
    else
        fraDetail->emptyAccount();
    // Works from the code box, so it must follow fillAccount or emptyAccount; called earlier it
    // would show the movements of the previous account. The two button updates below read the same
    // box and need the same order.
    fraDetail->showMovements();
    lblPartyCount->setText(loanCountText(g_cnnMain));
    showRepaymentButton(form->mode());
    enablePrintButtons();
}

void frmLoanAccount::showRepaymentButton(FormMode mode)
{
    // A receipt needs a saved account: none while one is being added or none is shown.
    cmdLoanRepayment->setEnabled(mode != FormMode::Add && !fraDetail->txtFields[CodeField]->text().trimmed().isEmpty());
}

void frmLoanAccount::cmdAdd_Click()
{
    // The code is given by the save.
    fraDetail->startAccount(g_strSessionCode, g_strCompanyCode);
    // The flag describes the account that was on view, and a new account must not inherit it.
    blnLoanCleared = false;
    lblStatus->setText(QStringLiteral("Add record"));
    // Remembers the account being left so that cmdCancel_Click can go back to it. A successful
    // save replaces it with the saved name.
    m_returnName = fraName->currentName();
    form->setMode(FormMode::Add, true);
    if (!g_blnAddThroughHelp) fraDetail->txtFields[NameField]->setFocus();
}

void frmLoanAccount::cmdModify_Click()
{
    if (fraName->rows() == 0) return;
    m_returnName = fraName->currentName();
    // This is the flag read when the account was shown; it is not read again from the database
    // here.
    if (blnLoanCleared) {
        msgBox(QStringLiteral("Loan Cleared. Cannot be modified."));
        return;
    }
    form->setMode(FormMode::Edit, true);
    if (isVisible()) fraDetail->txtFields[NameField]->setFocus();
}

void frmLoanAccount::cmdSave_Click()
{
    const LoanAccount a = fraDetail->readAccount();
    const SaveResult saved =
        saveLoanAccount(g_cnnMain, a, fraDetail->fraMulti->pairs().pairs(), form->mode() == FormMode::Add);
    // The focus moves only when the first reason concerns the name. For any other first reason
    // this leaves it where it is.
    const auto focusFirst = [this](const Reasons& reasons) {
        if (!reasons.isEmpty() && reasons.first().field == NameField) fraDetail->txtFields[NameField]->setFocus();
    };
    // A refused save returns before the mode changes, so the typed account stays in the boxes,
    // still open for editing.
    if (showWhyNotSaved(saved, focusFirst)) return;
    // A new account has no code until the save gives it one, so the box takes it from the result.
    fraDetail->txtFields[CodeField]->setText(saved.code);
    m_returnName = a.name;
    // When the window was opened to add through a help list, it leaves the saved name in
    // g_strHelpSavedName and closes, without reloading its own list.
    if (m_blnAddThroughHelp) {
        g_strHelpSavedName = m_returnName;
        boxes::closeChildWindow(this);
        return;
    }
    // The order matters: view mode first, or the final msgName_RowColChange would do nothing; then
    // the reload, so the list can hold the new name; then the selection. If "A" was renamed "B",
    // m_returnName is already "B" and the renamed account is looked for.
    form->setMode(FormMode::View, false);
    openList();
    fraName->selectName(m_returnName);
    msgName_RowColChange();
    fraName->txtFind->setFocus();
}

void frmLoanAccount::cmdCancel_Click()
{
    if (m_blnAddThroughHelp) {
        boxes::closeChildWindow(this);
        return;
    }
    form->setMode(FormMode::View, false);
    {
        // The signal is blocked so that the account is loaded once, by the call below. That call
        // is needed even if the row never moved, because it puts the stored values back over what
        // was typed.
        const QSignalBlocker quiet(fraName);
        fraName->selectName(m_returnName);
    }
    msgName_RowColChange();
    fraName->txtFind->setFocus();
}

void frmLoanAccount::cmdDelete_Click()
{
    if (fraName->rows() == 0) return;
    if (!askDelete()) return;
    const SaveResult deleted = deleteLoanAccount(g_cnnMain, fraDetail->txtFields[CodeField]->text());
    if (showWhyNotSaved(deleted)) return;
    // Kept before the reload, which may move the current row.
    const int row = fraName->row();
    openList();
    if (fraName->rows() == 0) {
        // Nothing is left to show: the deleted account leaves the screen too.
        fraDetail->setGrids();
        fraDetail->emptyAccount();
        lblStatus->clear();
        lblPartyCount->setText(loanCountText(g_cnnMain));
        showRepaymentButton(form->mode());
        return;
    }
    {
        const QSignalBlocker quiet(fraName);
        // Keeps the same position, or the new last row if the end was deleted. With five accounts,
        // deleting row 4 leaves four and min(4, 3) gives row 3; deleting row 1 stays on row 1. The
        // empty list has already returned, so the result is never -1.
        fraName->setRow(std::min(row, fraName->rows() - 1));
    }
    msgName_RowColChange();
}

void frmLoanAccount::cmdFirst_Click()
{
    if (fraName->rows() == 0) return;
    fraName->setRow(0);
    // Written here as well, so the label is right whether or not setRow reports a change.
    showRecordNumber();
}

void frmLoanAccount::cmdLast_Click()
{
    if (fraName->rows() == 0) return;
    fraName->setRow(fraName->rows() - 1);
    showRecordNumber();
}

void frmLoanAccount::cmdNext_Click()
{
    fraName->step(+1, true);
}

void frmLoanAccount::cmdPrevious_Click()
{
    fraName->step(-1, true);
}

// Takes a typed character, which opens the help list, or 0 when the box loses the focus, which
// only tidies the two boxes and reloads the list.
void frmLoanAccount::txtLoanCategory_KeyPress(int keyAscii)
{
    if (keyAscii > 0) showHelpList(keyAscii, QStringLiteral("MLoanCategory"), txtLoanCategoryCode, txtLoanCategory);
    // Name and code must be both filled or both blank. A name with no code behind it is wiped; if
    // the user wipes the name while code 7 remains, the next line wipes the code too, and openList
    // filters with a blank category.
    if (txtLoanCategoryCode->text().trimmed().isEmpty()) txtLoanCategory->clear();
    if (txtLoanCategory->text().trimmed().isEmpty()) txtLoanCategoryCode->clear();
    openList();
    if (fraName->rows() > 0) msgName_RowColChange();
}

bool frmLoanAccount::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == txtLoanCategory) {
        txtLoanCategory_KeyPress(0);
        // The event is only observed: returning false lets the box finish its own focus handling.
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == fraName->txtFind) {
        // Up and Down page through the accounts as Previous and Next do, beep included.
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && key->modifiers() != Qt::ControlModifier
            && !form->editing()) {
            key->key() == Qt::Key_Up ? cmdPrevious_Click() : cmdNext_Click();
            // Returning true keeps the key from the find box. With Ctrl held, or while editing,
            // the arrows pass through to it.
            return true;
        }
        return false;
    }
    if (watched == txtLoanCategory) {
        const int ascii = keyAsciiOf(key);
        // Tab (9), Enter (13) and Escape (27) go on to their usual handling, as do keys that give
        // no character. Other characters go to the help list and are kept from the box.
        if (ascii <= 0 || ascii == 9 || ascii == 13 || ascii == 27) return false;
        txtLoanCategory_KeyPress(ascii);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmLoanAccount::keyPressEvent(QKeyEvent* event)
{
    // form gets the key first, and the base class sees it only if form did not use it.
    if (form->escape(event)) return;
    QWidget::keyPressEvent(event);
}

void frmLoanAccount::buildPrintButtons()
{
    connect(cmdRepaymentSchedule, &QPushButton::clicked, this, [this] {
        // Read once, so the schedule that is built and the one that is printed are for the same
        // loan.
        const double code = shownLoanCode();
        const ScheduleOutcome built = buildRepaymentSchedule(g_cnnMain, g_strExhibitionCode, numberText(code));
        if (built.failure) {
            showFailure(built.failure);
            return;
        }
        // A refused schedule is said, and the schedule stored before prints.
        if (!built.refusal.isEmpty()) msgBox(built.refusal);
        printRepaymentSchedule(code, kReportRepaymentSchedule, this);
    });
    connect(cmdLoanStatement, &QPushButton::clicked, this,
            [this] { printLoanStatement(shownLoanCode(), kReportLoanStatement, this); });
    const auto document = [this](const char* name, const QString& text, RecoveryKind kind) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->hide();
        // kind is copied because the parameters of document are gone by the time of a click. The
        // dues date is worked out at the click, so a window left open overnight uses the new day.
        connect(b, &QPushButton::clicked, this, [this, kind] {
            printRecoveryDocument(numberText(shownLoanCode()), kind, recoveryDuesDate(Clock::today()), this);
        });
        return b;
    };
    cmdNotice = document("cmdNotice", QStringLiteral("&Notice"), kLoanNotice);
    cmdOrder = document("cmdOrder", QStringLiteral("&Order"), kLoanOrder);
    cmdWarrant = document("cmdWarrant", QStringLiteral("&Warrant"), kLoanWarrant);
}

// Reads the code box at the time of the call, so a print is of the account on view even if the
// list stands elsewhere.
double frmLoanAccount::shownLoanCode() const { return Val(fraDetail->txtFields[CodeField]->text()); }

// The prints need a saved account on view, and none while one is typed.
void frmLoanAccount::enablePrintButtons()
{
    // Stricter than showRepaymentButton, which refuses only Add: changing a saved account turns
    // the prints off too, since the boxes may then differ from what is stored.
    const bool saved = !form->editing() && !fraDetail->txtFields[CodeField]->text().trimmed().isEmpty();
    for (QPushButton* b : {cmdRepaymentSchedule, cmdLoanStatement, cmdNotice, cmdOrder, cmdWarrant}) b->setEnabled(saved);
}
