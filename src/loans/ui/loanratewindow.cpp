/*
 * Edits one change of a loan's interest rate by moving its fields between the boxes and the store.
 * The boxes hold the working copy: loading or adding fills them, picking a loan replaces the loan
 * part, and saving reads them back.
 */
#include "loans/ui/loanratewindow.h"

#include "core/ui/documentwalk.h"  // voucherToday
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "loans/loandocumentstore.h"
#include "masters/ui/fieldfeel.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace loans;

frmLoanChangeInterestRate::frmLoanChangeInterestRate(QWidget* parent)
    : LoanDocFrame(QStringLiteral("frmLoanChangeInterestRate"), parent)
{
    // addBox makes the Rate box, so it has to run before the box is placed on the grid and listed
    // in finishFields.
    addBox(DocField::Rate)->setAlignment(Qt::AlignRight);
    attachPicker(txtPartyName, [this](int& key) { pickLoan(key); });
    QGridLayout* grid = fieldGrid();
    grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Loan No. :"), fraDetail), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Rate of Interest:"), fraDetail), 3, 0);
    grid->addWidget(txtFields[DocField::Rate], 3, 1);
    finishFields({dtpDate[DocField::Date], txtPartyName, txtFields[DocField::Rate]});
}

void frmLoanChangeInterestRate::showDocument(const QString& code)
{
    // A blank code skips the database and ends in the clearing branch, like a code without a
    // record. A failed load is different: it shows the failure and leaves the boxes alone.
    const Fetched<std::optional<LoanRateChange>> loaded =
        code.trimmed().isEmpty() ? Fetched<std::optional<LoanRateChange>>() : loadLoanRateChange(g_cnnMain, code);
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    const std::optional<LoanRateChange>& r = loaded.value();
    if (!r) {
        for (QLineEdit* box : txtFields)
            if (box) box->clear();
        txtPartyName->clear();
        txtAddress->clear();
        dtpDate[DocField::Date]->setDate(voucherToday());
        return;
    }
    txtFields[DocField::Code]->setText(r->code);
    txtFields[DocField::Name]->setText(r->name);
    txtFields[DocField::LoanCode]->setText(r->loanCode);
    txtFields[DocField::Rate]->setText(r->rate);
    // An invalid start date is shown as voucherToday(), and a save from this window then stores
    // that day.
    dtpDate[DocField::Date]->setDate(r->dateFrom.isValid() ? r->dateFrom : voucherToday());
    showLoanHolder(false);
}

void frmLoanChangeInterestRate::clearForAdd()
{
    const LoanRateChange r = newLoanRateChange(voucherToday());
    txtFields[DocField::Rate]->setText(r.rate);
    dtpDate[DocField::Date]->setDate(r.dateFrom);
}

SaveResult frmLoanChangeInterestRate::saveDocument(const QString& code)
{
    // The rate is passed on as typed, so no check of its range or form happens here; the store's
    // answer goes back to the caller as it is.
    LoanRateChange r;
    r.code = code;
    r.name = txtFields[DocField::Name]->text();
    r.loanCode = txtFields[DocField::LoanCode]->text();
    r.rate = txtFields[DocField::Rate]->text();
    r.dateFrom = dtpDate[DocField::Date]->date();
    return saveLoanRateChange(g_cnnMain, r, {g_strExhibitionCode, g_strUserCode});
}

void frmLoanChangeInterestRate::pickLoan(int& key)
{
    // The holder is shown again after each key handled here, without comparing the loan with the
    // earlier one, because nothing else on this window is worked out from the loan.
    showHelpList(key, QStringLiteral("MLoanAccount"), txtFields[DocField::LoanCode], txtPartyName,
                 QString(), QString(), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    showLoanHolder(false);
}
