/*
 * Moves a recovery document between the boxes on screen and the document store, with one set of
 * code for its three kinds. Loading and saving both ask table(), which turns
 * m_intLoanNoticeOrderWarrant into a table, so the kind has to be set before the first document is
 * loaded or saved. A newly picked loan goes from pickLoan to fillLoanDues, which writes the
 * amounts and the day they were worked out for. Print takes its figures from those boxes and not
 * from the store, then hands them to printOpener() or to a print window.
 */
#include "loans/ui/loannoticewindow.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/documentwalk.h"  // voucherToday
#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "loans/loandocumentstore.h"
#include "loans/ui/recoveryprintwindow.h"
#include "masters/ui/fieldfeel.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using boxes::named;

using namespace loans;

frmLoanNotice::frmLoanNotice(QWidget* parent) : LoanDocFrame(QStringLiteral("frmLoanNotice"), parent)
{
    // Both loops walk RecoveryField by number, so Principal to RC must stay next to each other and
    // Remark must come after them. A field added between Principal and Remark gets a box here, and
    // one added before RC also becomes read-only.
    for (int i = RecoveryField::Principal; i <= RecoveryField::Remark; ++i) addBox(i);
    for (int i = RecoveryField::Principal; i <= RecoveryField::RC; ++i) {
        txtFields[size_t(i)]->setAlignment(Qt::AlignRight);
        txtFields[size_t(i)]->setReadOnly(true);
    }
    txtFields[RecoveryField::Remark]->setMaxLength(kLoanRemarkLength);
    // The calculation date has no place on the grid, but its hidden box keeps the day the amounts
    // belong to. Saving, printing and the message about nothing being due read it from there.
    addDate(RecoveryField::CalDate)->hide();
    attachPicker(txtPartyName, [this](int& key) { pickLoan(key); });

    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    addButtonOnTop(cmdPrint);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLoanNotice::cmdPrint_Click);

    QGridLayout* grid = fieldGrid();
    grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Loan No. :"), fraDetail), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Principal :"), fraDetail), 3, 0);
    grid->addWidget(txtFields[RecoveryField::Principal], 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Interest :"), fraDetail), 3, 2, Qt::AlignRight);
    grid->addWidget(txtFields[RecoveryField::Interest], 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Penalty :"), fraDetail), 4, 0);
    grid->addWidget(txtFields[RecoveryField::Penalty], 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("RC :"), fraDetail), 4, 2, Qt::AlignRight);
    grid->addWidget(txtFields[RecoveryField::RC], 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("Remark:"), fraDetail), 5, 0);
    grid->addWidget(txtFields[RecoveryField::Remark], 5, 1, 1, 3);
    finishFields({dtpDate[RecoveryField::Date], txtPartyName, txtFields[RecoveryField::Remark]});
}

LoanDocTable frmLoanNotice::table() const
{
    // A kind that recoveryKindInfo does not know falls back to the notice table, so loading and
    // saving still have a table to work on.
    const std::optional<RecoveryKindInfo> info = recoveryKindInfo(m_intLoanNoticeOrderWarrant);
    return info ? info->table : LoanDocTable::Notice;
}

void frmLoanNotice::getDetail(const QString& strRegistrationCode)
{
    // showDocument answers a blank code without asking the database, so a blank registration code
    // is passed on as "0" to make it look the document up.
    showDocument(strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode);
}

void frmLoanNotice::showDocument(const QString& code)
{
    // For a blank code the default Fetched carries neither a failure nor a document, so the window
    // takes the clearing branch below. A failed load returns earlier and leaves the boxes as they
    // were.
    const Fetched<std::optional<RecoveryDocument>> loaded =
        code.trimmed().isEmpty() ? Fetched<std::optional<RecoveryDocument>>() : loadRecoveryDocument(g_cnnMain, table(), code);
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    const std::optional<RecoveryDocument>& d = loaded.value();
    if (!d) {
        for (QLineEdit* box : txtFields)
            if (box) box->clear();
        txtPartyName->clear();
        txtAddress->clear();
        dtpDate[RecoveryField::Date]->setDate(voucherToday());
        dtpDate[RecoveryField::CalDate]->setDate(voucherToday());
        return;
    }
    txtFields[RecoveryField::Code]->setText(d->code);
    txtFields[RecoveryField::Name]->setText(d->name);
    txtFields[RecoveryField::LoanCode]->setText(d->loanCode);
    txtFields[RecoveryField::Principal]->setText(d->principal);
    txtFields[RecoveryField::Interest]->setText(d->interest);
    txtFields[RecoveryField::Penalty]->setText(d->penalty);
    txtFields[RecoveryField::RC]->setText(d->rc);
    txtFields[RecoveryField::Remark]->setText(d->remark);
    // An invalid stored date is shown as voucherToday(). saveDocument reads the date boxes, so a
    // later save stores the day shown here.
    dtpDate[RecoveryField::Date]->setDate(d->date.isValid() ? d->date : voucherToday());
    dtpDate[RecoveryField::CalDate]->setDate(d->calDate.isValid() ? d->calDate : voucherToday());
    // showLoanHolder is given no code, so the loan code box has to be filled before this call.
    showLoanHolder(true);
}

void frmLoanNotice::clearForAdd()
{
    // The starting amounts and dates come from newRecoveryDocument, so a change to those defaults
    // belongs there. The loan boxes are not touched here.
    const RecoveryDocument d = newRecoveryDocument(voucherToday());
    txtFields[RecoveryField::Principal]->setText(d.principal);
    txtFields[RecoveryField::Interest]->setText(d.interest);
    txtFields[RecoveryField::Penalty]->setText(d.penalty);
    txtFields[RecoveryField::RC]->setText(d.rc);
    txtFields[RecoveryField::Remark]->clear();
    dtpDate[RecoveryField::Date]->setDate(d.date);
    dtpDate[RecoveryField::CalDate]->setDate(d.calDate);
}

SaveResult frmLoanNotice::saveDocument(const QString& code)
{
    // The code comes from the caller, not from the Code box, and the amounts travel as the text
    // shown, without conversion. The store's result goes back unchanged, so reporting a refusal is
    // left to the caller.
    RecoveryDocument d;
    d.code = code;
    d.name = txtFields[RecoveryField::Name]->text();
    d.loanCode = txtFields[RecoveryField::LoanCode]->text();
    d.principal = txtFields[RecoveryField::Principal]->text();
    d.interest = txtFields[RecoveryField::Interest]->text();
    d.penalty = txtFields[RecoveryField::Penalty]->text();
    d.rc = txtFields[RecoveryField::RC]->text();
    d.date = dtpDate[RecoveryField::Date]->date();
    d.calDate = dtpDate[RecoveryField::CalDate]->date();
    d.remark = txtFields[RecoveryField::Remark]->text();
    return saveRecoveryDocument(g_cnnMain, table(), d, {g_strExhibitionCode, g_strUserCode});
}

void frmLoanNotice::pickLoan(int& key)
{
    // The dues are worked out once per chosen loan, not again for every key typed while
    // the same loan stays chosen.
    const QString before = txtFields[RecoveryField::LoanCode]->text();
    // The help list writes the choice straight into the two boxes, which is why the earlier loan
    // code has to be read before this call.
    showHelpList(key, QStringLiteral("MLoanAccount"), txtFields[RecoveryField::LoanCode], txtPartyName, QString(),
                 QString(), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    const QString loan = txtFields[RecoveryField::LoanCode]->text();
    showLoanHolder(true);
    // With loan 12 in the box, a key that leaves 12 chosen stops here, while one that changes it
    // to 15 goes on to the dues.
    if (loan.trimmed().isEmpty() || loan == before) return;
    fillLoanDues(loan, recoveryDuesDate(Clock::today()));
}

void frmLoanNotice::fillLoanDues(const QString& loanCode, const QDate& duesDate)
{
    // On a failure the old amounts and the old calculation date both stay. On success they are
    // written together, so the hidden date keeps matching the amounts shown.
    const Fetched<RecoveryAmounts> a = recoveryAmountsAt(g_cnnMain, g_strExhibitionCode, loanCode, duesDate);
    if (!a.ok()) {
        showFailure(a.failure);
        return;
    }
    txtFields[RecoveryField::Principal]->setText(numberText(a.value().principal));
    txtFields[RecoveryField::Interest]->setText(numberText(a.value().interest));
    txtFields[RecoveryField::Penalty]->setText(numberText(a.value().penalty));
    txtFields[RecoveryField::RC]->setText(numberText(a.value().rc));
    dtpDate[RecoveryField::CalDate]->setDate(duesDate);
    if (a.value().nothingDue()) msgBox(nothingDueText(duesDate));
}

std::optional<RecoveryPrint> frmLoanNotice::printFigures() const
{
    if (shownCode().trimmed().isEmpty()) return std::nullopt;
    RecoveryAmounts a;
    a.principal = Val(txtFields[RecoveryField::Principal]->text());
    a.interest = Val(txtFields[RecoveryField::Interest]->text());
    a.penalty = Val(txtFields[RecoveryField::Penalty]->text());
    a.rc = Val(txtFields[RecoveryField::RC]->text());
    return recoveryPrint(m_intLoanNoticeOrderWarrant, Val(txtFields[RecoveryField::LoanCode]->text()),
                         g_strCompanyName, a, a.total(), dtpDate[RecoveryField::CalDate]->date());
}

std::function<void(const RecoveryPrint&, QWidget*)>& frmLoanNotice::printOpener()
{
    // One opener is shared by all windows of this class. It is empty until a caller assigns to the
    // returned reference, and it then stays set until it is replaced.
    static std::function<void(const RecoveryPrint&, QWidget*)> opener;
    return opener;
}

void frmLoanNotice::cmdPrint_Click()
{
    const std::optional<RecoveryPrint> p = printFigures();
    if (!p) return;
    // This test comes before the choice of output, so neither the opener nor a print window
    // receives a document with nothing due.
    if (p->amounts().nothingDue()) {
        msgBox(nothingDueText(dtpDate[RecoveryField::CalDate]->date()));
        return;
    }
    if (printOpener())
        printOpener()(*p, this);
    else
        openRecoveryPrint(*p, this);
}
