/*
 * Works out what a loan owes on a day, lets the user change the figures and stores them as a
 * receipt. pickLoan, Refresh and addFor all end in duesStep, which fills the interest grid, the
 * due boxes and the total, while showDocument fills the same widgets from a stored receipt.
 * saveDocument reads them back, so what is on screen is what goes to the store. The due boxes are
 * reached by DueHead number throughout. openLoanRepaymentFor opens the window for a given loan
 * after checking the user's rights.
 */
#include "loans/ui/loanrepaymentwindow.h"

#include "core/ui/documentwalk.h"  // voucherToday
#include "core/globals.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/rights.h"
#include "core/ui/saveoutcome.h"
#include "loans/loandocumentstore.h"
#include "loans/loandues.h"
#include "loans/loaninterest.h"
#include "loans/repaymentstore.h"
#include "loans/ui/interestgrid.h"
#include "loans/ui/loandocentries.h"
#include "loans/ui/loanreceiptprintwindow.h"
#include "loans/ui/textgrid.h"
#include "masters/ui/fieldfeel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace loans;
using boxes::named;
using boxes::twips;

namespace {

// The box belongs to its Qt parent, which deletes it, so callers only keep the pointer.
QLineEdit* dueLineEdit(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(twips(1300));
    return box;
}

}  // namespace

frmLoanRepayment::frmLoanRepayment(QWidget* parent)
    : LoanDocFrame(QStringLiteral("frmLoanRepayment"), parent, Modify::WhileLoanOpen)
{
    txtCashBank = addVoucherFields();
    boxes::numberOnly(txtFields[DocField::Amount]);
    cmdRefresh = named(new QPushButton(QStringLiteral("&Refresh"), fraDetail), "cmdRefresh");
    cmdRefresh->setAutoDefault(false);
    lblTotal = named(new QLabel(fraDetail), "lblTotal");
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblTotal->font();
    bold.setBold(true);
    lblTotal->setFont(bold);
    // The total stays hidden until there is a loan or a receipt to total; pickLoan, duesStep and
    // showDocument bring it up.
    lblTotal->hide();
    attachPicker(txtPartyName, [this](int& key) { pickLoan(key); });
    attachPicker(txtCashBank, [this](int& key) { pickCashBank(key); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { duesStep(); });

    QGridLayout* grid = fieldGrid();
    grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2, Qt::AlignRight);
    grid->addWidget(cmdRefresh, 3, 2);
    grid->addWidget(lblTotal, 3, 3);
    finishFields({dtpDate[DocField::Date], txtPartyName, txtFields[DocField::Amount], cmdRefresh, txtCashBank,
                  txtFields[DocField::ChequeNo], dtpDate[DocField::ChequeDate], txtFields[DocField::Remark]});

    // buildDues has to run first, because layOutWindow places the dues frame, the grid, the
    // category box and the Print button that it creates.
    buildDues();
    layOutWindow();
}

void frmLoanRepayment::buildDues()
{
    fraDues = named(new QGroupBox(this), "fraDues");
    txtTotalPrincipal = dueLineEdit(fraDues, "txtTotalPrincipal");
    txtPenialInterest = dueLineEdit(fraDues, "txtPenialInterest");
    txtDemandInterest = dueLineEdit(fraDues, "txtDemandInterest");
    txtDemandPrincipal = dueLineEdit(fraDues, "txtDemandPrincipal");
    txtRecoveryCharges = dueLineEdit(fraDues, "txtRecoveryCharges");
    txtCurrentInterest = dueLineEdit(fraDues, "txtCurrentInterest");
    txtCurrentDemandPrincipal = dueLineEdit(fraDues, "txtCurrentDemandPrincipal");
    lblShareCapital = named(new QLabel(QStringLiteral("Share Capital:"), fraDues), "lblShareCapital");
    // Leaving these two redoes the total: a waived penalty or charge shows at once.
    for (QLineEdit* box : {txtPenialInterest, txtRecoveryCharges})
        connect(box, &QLineEdit::editingFinished, this, [this] { showTotal(); });

    auto* grid = new QGridLayout(fraDues);
    // Each pair of caption and box takes two grid columns: c = 0 uses columns 0 and 1, c = 1 uses
    // 2 and 3. The share capital label spans columns 2 and 3 of row 0, where a second pair would
    // stand.
    const auto row = [&](int r, int c, const char* caption, QWidget* box) {
        grid->addWidget(new QLabel(QLatin1String(caption), fraDues), r, c * 2);
        grid->addWidget(box, r, c * 2 + 1);
    };
    row(0, 0, "Principal :", txtTotalPrincipal);
    grid->addWidget(lblShareCapital, 0, 2, 1, 2);
    row(1, 0, "Over Due Principal :", txtDemandPrincipal);
    row(1, 1, "Current Principal :", txtCurrentDemandPrincipal);
    row(2, 0, "Over Due Interest :", txtDemandInterest);
    row(2, 1, "Current Interest :", txtCurrentInterest);
    row(3, 0, "Penial Intt. :", txtPenialInterest);
    row(3, 1, "R. C. :", txtRecoveryCharges);
    // The empty row 4 takes the spare height, which keeps the rows above it together when the
    // window grows.
    grid->setRowStretch(4, 1);

    msgInterest = named(new FlexGrid(this), "msgInterest");
    msgInterest->setMinimumHeight(msgInterest->verticalHeader()->defaultSectionSize() * 7);
    showRows({});

    txtLoanCategory = named(new QLineEdit(this), "txtLoanCategory");
    txtLoanCategoryCode = named(new QLineEdit(this), "txtLoanCategoryCode");
    // The hidden box holds the code of the chosen category, which pickLoan uses to narrow its
    // list.
    txtLoanCategoryCode->hide();
    attachPicker(txtLoanCategory, [this](int& key) { pickCategory(key); });
    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    cmdPrint->setAutoDefault(false);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
}

void frmLoanRepayment::layOutWindow()
{
    QVBoxLayout* body = bodyLayout();
    // The detail frame already sits in the body, so it is taken out before it joins the dues frame
    // in a row of their own.
    body->removeWidget(fraDetail);
    auto* top = new QHBoxLayout;
    top->addWidget(fraDetail, 3);
    top->addWidget(fraDues, 2);
    body->insertLayout(0, top);
    body->insertWidget(1, msgInterest, 1);
    auto* category = new QHBoxLayout;
    category->addWidget(new QLabel(QStringLiteral("Loan Category"), this));
    category->addWidget(txtLoanCategory);
    category->addStretch(1);
    body->addLayout(category);
    // Print goes in just before the last item of the column: with five items it is inserted at
    // index 4 and the old last item moves to index 5.
    buttonColumn()->insertWidget(buttonColumn()->count() - 1, cmdPrint);
    resize(twips(16800), twips(9600));
}

QLineEdit* frmLoanRepayment::dueBox(DueHead head) const
{
    // kDueHeads is the number of heads and not a head, so it has no box and gives null. Callers
    // use the result without a test and must therefore pass a real head. A new head needs a case
    // here before the loops over kDueHeads can reach it.
    switch (head) {
    case DuePenalInterest: return txtPenialInterest;
    case DueRecoveryCharges: return txtRecoveryCharges;
    case DueDemandInterest: return txtDemandInterest;
    case DueCurrentInterest: return txtCurrentInterest;
    case DueTotalPrincipal: return txtTotalPrincipal;
    case DueDemandPrincipal: return txtDemandPrincipal;
    case DueCurrentDemandPrincipal: return txtCurrentDemandPrincipal;
    case kDueHeads: break;
    }
    return nullptr;
}

void frmLoanRepayment::showRows(QVector<QStringList> rows)
{
    showInterestRows(msgInterest, std::move(rows));
    // The narrow columns' widths would clip their headings on this wider grid.
    const QFontMetrics metrics(msgInterest->horizontalHeader()->font());
    for (int c = 0; c < msgInterest->cols(); ++c) {
        const int needed = metrics.horizontalAdvance(msgInterest->textMatrix(0, c)) + 16;
        // A heading that measures 84 needs 100 with the margin of 16, so a column of 60 grows to
        // 100 and one of 120 stays. A column of width 0 is left closed.
        if (msgInterest->colWidth(c) > 0 && msgInterest->colWidth(c) < needed) msgInterest->setColWidth(c, needed);
    }
}

LoanDocTable frmLoanRepayment::table() const { return LoanDocTable::Repayment; }

void frmLoanRepayment::clearDues()
{
    // This loop and its like count from 0, so the DueHead values have to run from 0 to kDueHeads -
    // 1 without a gap.
    for (int h = 0; h < kDueHeads; ++h) dueBox(DueHead(h))->clear();
}

void frmLoanRepayment::showTotal()
{
    double total = 0;
    // Total principal is the one head left out, since principal enters through its overdue and
    // current parts. Penalty 10, charges 5, overdue interest 100, current interest 50, overdue
    // principal 1000 and current principal 500 give 1665, whatever the total principal box says.
    for (DueHead h : {DuePenalInterest, DueRecoveryCharges, DueDemandInterest, DueCurrentInterest, DueDemandPrincipal,
                      DueCurrentDemandPrincipal})
        total += Val(dueBox(h)->text());
    lblTotal->setText(fixed(total, 0));
}

void frmLoanRepayment::showShareCapital()
{
    // Share capital is looked up when a receipt is shown, by the code in the loan box, and is not
    // taken from the stored receipt.
    const Fetched<double> share = getShareCapital(g_cnnMain, g_strExhibitionCode, txtFields[DocField::LoanCode]->text());
    showFailure(share.failure);
    lblShareCapital->setText(QStringLiteral("SC ") + numberText(share.value()));
}

void frmLoanRepayment::duesStep()
{
    lblTotal->show();
    lblTotal->clear();
    // The grid and the total are emptied before anything can return early, so the rows of the
    // previous loan do not stay beside a new one.
    showRows({});
    const QString loan = txtFields[DocField::LoanCode]->text();
    if (loan.trimmed().isEmpty()) {
        txtPartyName->clear();
        txtAddress->clear();
        for (QLineEdit* box : {txtDemandInterest, txtTotalPrincipal, txtDemandPrincipal}) box->clear();
        lblShareCapital->clear();
        return;
    }
    // The dues are for the day in the Date box, so that box has to be right before this step runs.
    const LoanDues dues = duesAt(g_cnnMain, g_strExhibitionCode, loan, dtpDate[DocField::Date]->date());
    txtAddress->setPlainText(dues.address);
    // The boxes are cleared ahead of the two tests below, so a refusal or a failure leaves them
    // empty instead of showing the figures of another loan.
    clearDues();
    if (!dues.refusal.isEmpty()) {
        msgBox(dues.refusal);
        return;
    }
    if (dues.failure) {
        showFailure(dues.failure);
        return;
    }
    // Invalid data only brings a message; the rows and figures are still shown.
    if (dues.invalidData) msgBox(kInvalidDataText);
    showRows(dues.rows);
    // The order must match DueHead number for number, because the loop pairs figures[h] with
    // dueBox(h). Two swapped entries would still compile and put amounts into the wrong boxes.
    const DueFigure* figures[kDueHeads] = {&dues.penalInterest,   &dues.recoveryCharges, &dues.demandInterest,
                                           &dues.currentInterest, &dues.totalPrincipal,  &dues.demandPrincipal,
                                           &dues.currentDemandPrincipal};
    for (int h = 0; h < kDueHeads; ++h) dueBox(DueHead(h))->setText(figures[h]->text());
    // The total is summed from the box texts, so it comes after they are set. setText does not
    // raise editingFinished, hence the direct call.
    showTotal();
    lblShareCapital->setText(dues.shareCapitalText);
}

void frmLoanRepayment::showDocument(const QString& code)
{
    // Emptying the grid before the load keeps the rows of another receipt from staying when the
    // load fails.
    showRows({});
    const Fetched<std::optional<LoanReceipt>> loaded =
        code.trimmed().isEmpty() ? Fetched<std::optional<LoanReceipt>>() : loadLoanReceipt(g_cnnMain, code);
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    const std::optional<LoanReceipt>& r = loaded.value();
    if (!code.trimmed().isEmpty()) {
        lblTotal->show();
        lblTotal->clear();
    }
    if (!r) {
        emptyFields();
        clearDues();
        // The window opening on no receipt keeps its "Share Capital:" caption.
        if (!code.trimmed().isEmpty()) lblShareCapital->clear();
        return;
    }
    showVoucher(*r);
    for (int h = 0; h < kDueHeads; ++h) dueBox(DueHead(h))->setText(r->dues[size_t(h)]);
    showTotal();
    // This reads the loan code box, so it has to follow showVoucher.
    showShareCapital();
    // The stored rows are found by the receipt's name, not by its code.
    const Fetched<QVector<QStringList>> rows = storedDuesRows(g_cnnMain, r->name);
    showFailure(rows.failure);
    showRows(rows.value());
}

void frmLoanRepayment::clearForAdd()
{
    clearVoucherForAdd();
    showRows({});
    clearDues();
    lblTotal->clear();
}

void frmLoanRepayment::focusFirstField()
{
    // A window driven unseen keeps the focus where it is.
    if (isVisible()) dtpDate[DocField::Date]->setFocus();
}

SaveResult frmLoanRepayment::saveDocument(const QString& code)
{
    LoanReceipt r;
    // The cast assigns only the voucher part of the receipt; the dues are added by the loop that
    // follows.
    static_cast<LoanVoucher&>(r) = readVoucher(code);
    for (int h = 0; h < kDueHeads; ++h) r.dues[size_t(h)] = dueBox(DueHead(h))->text();
    // The rows come from the grid's own model, so the receipt is stored with the rows last shown
    // there.
    const QVector<ReceiptDuesRow> rows = receiptDuesRows(ownedTextModel<InterestGridModel>(msgInterest)->rows());
    const ReceiptSaveResult saved = saveLoanReceipt(g_cnnMain, r, rows, {g_strExhibitionCode, g_strUserCode});
    // The warning is given only once the receipt is stored. It has to happen here, because the
    // caller receives a plain SaveResult without invalidData.
    if (saved.ok && saved.invalidData) msgBox(kInvalidDataText);
    return saved;
}

void frmLoanRepayment::removeDocument()
{
    // The receipt to delete is known by the text in the Name box. When that is blank there is
    // nothing to delete, and the user is not asked.
    const QString number = txtFields[DocField::Name]->text();
    if (number.trimmed().isEmpty()) return;
    if (!askDelete()) return;
    const SaveResult removed = deleteLoanReceipt(g_cnnMain, number);
    // Reasons are refusals and are listed one to a line. They are tested before the failure, so
    // when both are present the user sees the reasons.
    if (!removed.reasons.isEmpty()) {
        QString text = QStringLiteral("Cannot delete - \r");
        for (const Reason& r : removed.reasons) text += r.text + u'\r';
        msgBox(text);
        return;
    }
    if (removed.failure) {
        showFailure(removed.failure);
        return;
    }
    cmdPrevious->click();
    msgBox(QStringLiteral("Record deleted"));
}

void frmLoanRepayment::addFor(const QString& loanCode)
{
    ensureLoaded();
    // Add clears the form, so the date and the loan code are set after it. Refresh comes last
    // because duesStep reads both of them.
    form->cmdAdd->click();
    dtpDate[DocField::Date]->setDate(voucherToday());
    txtFields[DocField::LoanCode]->setText(loanCode);
    showLoanHolder(true);
    cmdRefresh->click();
}

void frmLoanRepayment::pickLoan(int& key)
{
    lblTotal->show();
    lblTotal->clear();
    const QString category = txtLoanCategoryCode->text().trimmed();
    // The condition and its value have to appear together: category 3 gives "LoanCategoryCode = ?"
    // with 3 bound to it, and no category leaves both empty so that loans of all categories are
    // listed.
    showHelpList(key, QStringLiteral("MLoanAccount"), txtFields[DocField::LoanCode], txtPartyName, QString(),
                 category.isEmpty() ? QString() : QStringLiteral("LoanCategoryCode = ?"), QStringLiteral("Name"),
                 QStringLiteral("Name, Code"), 0, QString(), true, true, 0,
                 category.isEmpty() ? QVariantList{} : QVariantList{Val(category)});
    duesStep();
}

void frmLoanRepayment::pickCashBank(int& key)
{
    pickCashBankAccount(key);
    showLoanHolder(true);
}

void frmLoanRepayment::pickCategory(int& key)
{
    showHelpList(key, QStringLiteral("MLoanCategory"), txtLoanCategoryCode, txtLoanCategory, QString(), QString(),
                 QStringLiteral("Name"), QStringLiteral("Name, Code"));
    // If either box is empty the other is emptied too, so a leftover code cannot narrow the loan
    // list while no category is visible.
    if (txtLoanCategoryCode->text().trimmed().isEmpty()) txtLoanCategory->clear();
    if (txtLoanCategory->text().trimmed().isEmpty()) txtLoanCategoryCode->clear();
}

void frmLoanRepayment::print()
{
    if (!(Val(shownCode()) > 0)) return;
    auto* w = new frmRptLoanReceipt;
    // The codes have to be set before setForm, which reads them and does its work once per window.
    w->dblLoanCode = Val(txtFields[DocField::LoanCode]->text());
    w->dblReceiptCode = Val(shownCode());
    w->strHeading = g_strCompanyName;
    w->strSubHeading = QStringLiteral("Loan Receipt");
    w->setForm();
    showChildWindow(w, this);
}

frmLoanRepayment* openLoanRepaymentFor(const QString& loanCode, QWidget* near)
{
    if (loanCode.trimmed().isEmpty()) return nullptr;
    auto* w = new frmLoanRepayment;
    setLoanDocMembers(w, kRepaymentEntry);
    setRights(w, QLatin1String(kRepaymentEntry.menuName));
    // setRights has to come before this test, which needs both flags. A refused window has not
    // been shown yet, so it is deleted here and the caller gets null.
    if (!w->m_blnView || !w->m_blnAdd) {
        refuseForRights();
        delete w;
        return nullptr;
    }
    w->addFor(loanCode);
    showChildWindow(w, near);
    return w;
}
