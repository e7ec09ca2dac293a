#include "loans/ui/loanratewindow.h"

#include "accounts/ui/voucherfields.h"  // voucherToday
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "loans/loandocumentstore.h"
#include "masters/ui/fieldfeel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace loans;

frmLoanChangeInterestRate::frmLoanChangeInterestRate(QWidget* parent)
    : LoanDocFrame(QStringLiteral("frmLoanChangeInterestRate"), parent)
{
    addBox(RateField)->setAlignment(Qt::AlignRight);
    attachPicker(txtPartyName, [this](int& key) { pickLoan(key); });
    QGridLayout* grid = fieldGrid();
    grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Loan No. :"), fraDetail), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Rate of Interest:"), fraDetail), 3, 0);
    grid->addWidget(txtFields[RateField], 3, 1);
    finishFields({dtpDate[DateField], txtPartyName, txtFields[RateField]});
}

void frmLoanChangeInterestRate::showDocument(const QString& code)
{
    QString error;
    const std::optional<LoanRateChange> r =
        code.trimmed().isEmpty() ? std::nullopt : loadLoanRateChange(g_cnnMain, code, &error);
    if (!error.isEmpty()) {
        msgBox(error);
        return;
    }
    if (!r) {
        for (QLineEdit* box : txtFields)
            if (box) box->clear();
        txtPartyName->clear();
        txtAddress->clear();
        dtpDate[DateField]->setDate(voucherToday());
        return;
    }
    txtFields[CodeField]->setText(r->code);
    txtFields[NameField]->setText(r->name);
    txtFields[LoanCodeField]->setText(r->loanCode);
    txtFields[RateField]->setText(r->rate);
    dtpDate[DateField]->setDate(r->dateFrom.isValid() ? r->dateFrom : voucherToday());
    showLoanHolder(false);
}

void frmLoanChangeInterestRate::clearForAdd()
{
    const LoanRateChange r = newLoanRateChange(voucherToday());
    txtFields[RateField]->setText(r.rate);
    dtpDate[DateField]->setDate(r.dateFrom);
}

void frmLoanChangeInterestRate::focusFirstField() { dtpDate[DateField]->setFocus(); }

SaveResult frmLoanChangeInterestRate::saveDocument(const QString& code)
{
    LoanRateChange r;
    r.code = code;
    r.name = txtFields[NameField]->text();
    r.loanCode = txtFields[LoanCodeField]->text();
    r.rate = txtFields[RateField]->text();
    r.dateFrom = dtpDate[DateField]->date();
    return saveLoanRateChange(g_cnnMain, r, {g_strExhibitionCode, g_strUserCode});
}

void frmLoanChangeInterestRate::pickLoan(int& key)
{
    showHelpList(key, QStringLiteral("MLoanAccount"), txtFields[LoanCodeField], txtPartyName,
                 QString(), QString(), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    showLoanHolder(false);
}
