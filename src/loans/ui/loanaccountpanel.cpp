/*
 * Builds the entry panel of one loan account and moves a LoanAccount in and out of it. fillAccount
 * writes the record to the boxes and readAccount collects it again, with hidden boxes carrying the
 * key and the codes between the two. The movement grids and co-borrowers are loaded by the code in
 * CodeField, so the account must be filled before showMovements runs. lock stores the mode and
 * whether editing is on, which later clicks consult. Keys typed in the boxes pass through
 * eventFilter, which opens the pick lists.
 */
#include "loans/ui/loanaccountpanel.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "loans/loanaccountstore.h"
#include "loans/loanterms.h"
#include "loans/ui/coborrowerpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using namespace loans;

namespace {

// The boxes whose key filter lets only a number through.
constexpr int kNumberBoxes[] = {AmountSanctionedField, PeriodField, RateField, InstalmentField};

// Length limits of the record boxes (0: none).
int maxLengthOf(int i)
{
    switch (i) {
    case CodeField:
    case PinField:
    case SessionCodeField:
    case CompanyCodeField:
    case CategoryCodeField: return 10;
    case PeriodField:
    case RateField:
    case InstalmentField: return 20;
    case MethodCodeField:
    case LandMortgagedField: return 100;
    case RemarkField: return 200;
    default: return 50;
    }
}

// Gives the second text unless the first is blank. readAccount passes the purpose's shown name
// first and its hidden code second, so a blank name yields an empty code.
QString emptyIfBlank(const QString& code, const QString& text) { return code.trimmed().isEmpty() ? QString() : text; }

void layGrid(FlexGrid* grid, const QStringList& headings, const QList<int>& widths, bool rightNumbers)
{
    grid->setFixedRows(1);
    grid->setCols(int(headings.size()));
    // Back to the heading row alone, which drops the rows of the account shown before.
    grid->setRows(1);
    for (int c = 0; c < headings.size(); ++c) {
        grid->setTextMatrix(0, c, headings[c]);
        // Widths are read by heading number, so the list must be at least as long as the headings.
        grid->setColWidth(c, twips(widths[c]));
    }
    if (rightNumbers) grid->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
}

void fillGrid(FlexGrid* grid, const QVector<QStringList>& rows)
{
    // Appends, so the grid must have been through layGrid first or the old rows would stay above
    // the new ones.
    for (const QStringList& r : rows) grid->addRow(r);
    // Column 3 is the Detail text; the interest rate grid ends at column 2 and is passed over.
    if (grid->cols() > 3) grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

LoanAccountPanel::LoanAccountPanel(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("this"));
    for (int i = 0; i < int(txtFields.size()); ++i) {
        // Numbers 32 to 34 are dates, held in dtpDate under the same numbers, and 13 has no box.
        // These entries get no line edit, which is why the loops over txtFields test each pointer.
        if (i == 13 || (i >= 32 && i <= 34)) continue;
        auto* b = new QLineEdit(this);
        // The name matters: eventFilter knows the record boxes by the prefix "txtFields".
        b->setObjectName(QStringLiteral("txtFields%1").arg(i));
        b->setMaxLength(maxLengthOf(i));
        b->installEventFilter(this);
        txtFields[i] = b;
    }
    for (int i : kNumberBoxes) attachKeyFilter(txtFields[i], KeyFilterKind::Number);
    // Values without a place on screen: the key, session and company, the code boxes of
    // the pick lists, and columns kept for the record only.
    for (int i : {CodeField, SessionCodeField, CompanyCodeField, CasteCodeField, MethodCodeField, CategoryCodeField,
                  EMailField, FaxField, TarvelLoanNoField, SanctionOrderNoField, CaseNoField, DirectorValuationField,
                  DischargedVoucherFolioNoField})
        txtFields[i]->hide();
    // editingFinished comes when the user leaves the box or presses Enter, not when code sets the
    // text, so setInstalment can write the period back without calling itself.
    connect(txtFields[AmountSanctionedField], &QLineEdit::editingFinished, this, &LoanAccountPanel::setInstalment);
    connect(txtFields[PeriodField], &QLineEdit::editingFinished, this, &LoanAccountPanel::setInstalment);

    // 32 is the date of bond, 33 the disbursement, 34 the due date and 37 the sanctioned date.
    for (int i : {32, 33, 34, 37}) {
        auto* d = new DateBox(this);
        d->setObjectName(QStringLiteral("dtpDate%1").arg(i));
        dtpDate[i] = d;
    }
    chkSanctioned = named(new QCheckBox(this), "chkSanctioned");
    chkSanctioned->setToolTip(QStringLiteral("Sanctioned on the date beside"));
    // Filling a record ticks this box too; without the m_editing test that would open the date in
    // a locked panel.
    connect(chkSanctioned, &QCheckBox::toggled, this, [this](bool on) { dtpDate[37]->setEnabled(on && m_editing); });
    chkMinority = named(new QCheckBox(QStringLiteral("Minority"), this), "chkMinority");
    cboSex = named(new QComboBox(this), "cboSex");
    cboSex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    // A pick box shows only the name; the code that is stored sits in a hidden record box, and
    // pickCode keeps the two together.
    const auto pickBox = [this](const char* name) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QLatin1String(name));
        b->installEventFilter(this);
        return b;
    };
    txtCaste = pickBox("txtCaste");
    txtCategory = pickBox("txtCategory");
    txtMethodOfRepayment = pickBox("txtMethodOfRepayment");
    lblAccountClosed = named(new QLabel(this), "lblAccountClosed");
    lblAccountClosed->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    lblAccountClosed->hide();

    cmdMulti = named(new QPushButton(QStringLiteral("..."), this), "cmdMulti");
    cmdMulti->setToolTip(QStringLiteral("Co-borrowers"));
    cmdMulti->setAutoDefault(false);
    cmdMulti->setMaximumWidth(twips(450));
    connect(cmdMulti, &QPushButton::clicked, this, &LoanAccountPanel::cmdMulti_Click);

    // Has to exist before buildGrids runs, because that ends in setGrids, which resets this panel.
    fraMulti = new CoBorrowerPanel(this);
    fraMulti->holder = [this] { return holder(); };
    fraMulti->closed = [this] {
        showPanel(false);
        // The focus goes on to the box that follows the co-borrower button in the tab order.
        txtFields[FHNameField]->setFocus();
    };

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Loan No. :"), this), 0, 0);
    head->addWidget(txtFields[NameField], 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Name :"), this), 0, 2);
    auto* holderName = new QHBoxLayout;
    holderName->addWidget(txtFields[ContactPersonField], 1);
    holderName->addWidget(cmdMulti);
    head->addLayout(holderName, 0, 3);
    head->addWidget(lblAccountClosed, 0, 4);
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 2);

    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(buildTerms());
    bodyLayout->addWidget(buildGrids(), 1);
    // Only the part below the heading line changes pages, so the loan number, the name and the
    // "..." button stay in reach while the co-borrowers show.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(body);
    m_pages->addWidget(fraMulti);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(m_pages, 1);
    showPanel(false);
    boxes::selectWholeTextOnFocus(this);
    boxes::readableWhenLocked(this);

    // Tab would otherwise follow the order in which the boxes were created. Neighbours are linked
    // pair by pair, so a box added to the panel needs its place in this list.
    QWidget* order[] = {txtFields[NameField], txtFields[ContactPersonField], cmdMulti, txtFields[FHNameField], cboSex,
                        txtCaste, txtFields[Add1Field], txtFields[Add2Field], txtFields[Add3Field],
                        txtFields[CityField], txtFields[StateField], txtFields[PinField], txtFields[PhoneField],
                        txtFields[MobileField], txtFields[RemarkField], chkMinority, chkSanctioned, dtpDate[37],
                        dtpDate[32], txtFields[AmountSanctionedField], txtFields[RateField], dtpDate[33],
                        txtFields[PeriodField], txtMethodOfRepayment, txtFields[InstalmentField], txtCategory,
                        dtpDate[34], txtFields[ApplicationNoField], txtFields[LandMortgagedField],
                        txtFields[LVOValuationField], txtFields[FolioOfRegisterOfMortgageField]};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

QWidget* LoanAccountPanel::buildTerms()
{
    auto* terms = new QWidget(this);
    auto* grid = new QGridLayout(terms);
    grid->setContentsMargins(0, 0, 0, 0);
    // The two halves count their rows separately: the left one uses columns 0 and 1, the right one
    // 3 and 4, and column 2 is the gap between them.
    int left = 0;
    int right = 0;
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    const auto onLeft = [&](const QString& text, QWidget* w) {
        grid->addWidget(label(text), left, 0);
        // The count goes up here, after the label has used it, so label and box share a row.
        grid->addWidget(w, left++, 1);
    };
    const auto onRight = [&](const QString& text, QWidget* w) {
        grid->addWidget(label(text), right, 3);
        grid->addWidget(w, right++, 4);
    };
    onLeft(QStringLiteral("F/H Name :"), txtFields[FHNameField]);
    auto* sexAndCaste = new QHBoxLayout;
    sexAndCaste->addWidget(cboSex);
    sexAndCaste->addWidget(label(QStringLiteral("Catg. :")));
    sexAndCaste->addWidget(txtCaste, 1);
    // Two boxes share this row in a layout of their own, which onLeft cannot take, so the row is
    // placed and counted by hand.
    grid->addWidget(label(QStringLiteral("Sex :")), left, 0);
    grid->addLayout(sexAndCaste, left++, 1);
    onLeft(QStringLiteral("Address"), txtFields[Add1Field]);
    onLeft(QStringLiteral("P. Samiti :"), txtFields[Add2Field]);
    onLeft(QStringLiteral("Tehsil :"), txtFields[Add3Field]);
    onLeft(QStringLiteral("Distt. :"), txtFields[CityField]);
    onLeft(QStringLiteral("State:"), txtFields[StateField]);
    onLeft(QStringLiteral("Pin:"), txtFields[PinField]);
    onLeft(QStringLiteral("Phone"), txtFields[PhoneField]);
    onLeft(QStringLiteral("Mobile:"), txtFields[MobileField]);
    onLeft(QStringLiteral("Remark:"), txtFields[RemarkField]);
    grid->addWidget(chkMinority, left++, 1);

    auto* sanctioned = new QHBoxLayout;
    sanctioned->addWidget(chkSanctioned);
    sanctioned->addWidget(dtpDate[37], 1);
    grid->addWidget(label(QStringLiteral("Sanctioned Date:")), right, 3);
    grid->addLayout(sanctioned, right++, 4);
    onRight(QStringLiteral("Date of Bond :"), dtpDate[32]);
    onRight(QStringLiteral("Amount Sanctioned:"), txtFields[AmountSanctionedField]);
    onRight(QStringLiteral("Rate of Int. :"), txtFields[RateField]);
    onRight(QStringLiteral("Date of Disbursement of Loan:"), dtpDate[33]);
    onRight(QStringLiteral("Period of repayment (in Yrs) :"), txtFields[PeriodField]);
    onRight(QStringLiteral("Method of Repayment :"), txtMethodOfRepayment);
    onRight(QStringLiteral("Amount of Instalment :"), txtFields[InstalmentField]);
    onRight(QStringLiteral("Purpose of Loan :"), txtCategory);
    onRight(QStringLiteral("Due date :"), dtpDate[34]);
    onRight(QStringLiteral("Loan Application No.:"), txtFields[ApplicationNoField]);
    onRight(QStringLiteral("Extent of Lands Mortgaged :"), txtFields[LandMortgagedField]);
    onRight(QStringLiteral("LVO's Valuation :"), txtFields[LVOValuationField]);
    onRight(QStringLiteral("Folio of Register of Mortgages :"), txtFields[FolioOfRegisterOfMortgageField]);
    grid->setColumnMinimumWidth(2, twips(300));
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    return terms;
}

QWidget* LoanAccountPanel::buildGrids()
{
    auto* grids = new QWidget(this);
    auto* row = new QGridLayout(grids);
    row->setContentsMargins(0, 0, 0, 0);
    int at = 0;
    const auto titled = [&](const char* name, const QString& title, int stretch) {
        auto* box = new QGroupBox(title, grids);
        auto* grid = new FlexGrid(box);
        grid->setObjectName(QLatin1String(name));
        grid->setMinimumHeight(twips(1200));
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->horizontalHeader()->setStretchLastSection(true);
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(2, 2, 2, 2);
        l->addWidget(grid);
        // Fills two columns row by row: the third grid, with at = 2, goes to row 1, column 0.
        row->addWidget(box, at / 2, at % 2);
        row->setColumnStretch(at % 2, stretch);
        ++at;
        return grid;
    };
    msgInterestRate = titled("msgInterestRate", QStringLiteral("Rate of Interest"), 1);
    msgShareCapital = titled("msgShareCapital", QStringLiteral("Paid up Share Capital"), 1);
    msgLoanGiven = titled("msgLoanGiven", QStringLiteral("Particulars of Disbursement"), 1);
    msgInsurance = titled("msgInsurance", QStringLiteral("Insurance / Expenses"), 1);
    setGrids();
    return grids;
}

void LoanAccountPanel::setGrids()
{
    // Kept apart from the co-borrower reset so that showMovementGrids can empty these grids
    // without losing the co-borrowers.
    layMovementGrids();
    fraMulti->reset();
}

void LoanAccountPanel::layMovementGrids()
{
    const QStringList voucherHeadings = {QStringLiteral("S.N."), QStringLiteral("Date"), QStringLiteral("Amount"),
                                         QStringLiteral("Detail")};
    // Dates get the room "dd/MM/yyyy" needs in the window's font.
    layGrid(msgInterestRate, {QStringLiteral("S.N."), QStringLiteral("Date"), QStringLiteral("ROI")}, {400, 1300, 800},
            false);
    for (FlexGrid* g : {msgShareCapital, msgLoanGiven, msgInsurance}) layGrid(g, voucherHeadings, {400, 1300, 1000, 3800}, true);
}

void LoanAccountPanel::fillAccount(const LoanAccount& a)
{
    chkMinority->setChecked(a.minority);
    // An entry's position is the number of its box: amountSanctioned stands at position 31 and
    // goes to txtFields[31]. An entry put in out of place would send the later values to the wrong
    // boxes. The nulls mark the numbers without a line edit.
    const QString* texts[] = {&a.code, &a.name, &a.add1, &a.add2, &a.add3, &a.city, &a.pin, &a.phone, &a.fax,
                              &a.email, &a.mobile, &a.sessionCode, &a.companyCode, nullptr, &a.contactPerson,
                              &a.loanCategoryCode, &a.state, &a.periodOfRepayment, &a.remark, &a.rateOfInterest,
                              &a.methodOfRepayment, &a.amountOfInstalment, &a.loanApplicationNo, &a.tarvelLoanNo,
                              &a.loanSanctionOrderNo, &a.loanCaseNo, &a.landMortgaged, &a.lvoValuation,
                              &a.directorValuation, &a.dischargedVoucherFolioNo, &a.folioOfRegisterOfMortgage,
                              &a.amountSanctioned, nullptr, nullptr, nullptr, &a.fhName, &a.casteCode};
    // Setting the texts does not count as editing, so the stored instalment is shown as it is and
    // not worked out again.
    for (int i = 0; i < int(txtFields.size()); ++i)
        if (txtFields[i] && texts[i]) txtFields[i]->setText(*texts[i]);
    dtpDate[32]->setDate(a.dateOfBond);
    dtpDate[33]->setDate(a.dateOfDisbursement);
    dtpDate[34]->setDate(a.dueDate);
    // An invalid date means not sanctioned. The date box then shows today, which readAccount
    // ignores as long as the tick is off.
    chkSanctioned->setChecked(a.sanctionedDate.isValid());
    dtpDate[37]->setDate(a.sanctionedDate.isValid() ? a.sanctionedDate : Clock::today());
    // A record without a sex shows as Male, and readAccount will then return Male.
    cboSex->setCurrentText(a.sex.trimmed().isEmpty() ? QStringLiteral("Male") : a.sex);
    // The account holds codes only; the names for the pick boxes are looked up.
    txtCaste->setText(codeName(g_cnnMain, QStringLiteral("MCaste"), a.casteCode));
    txtCategory->setText(codeName(g_cnnMain, QStringLiteral("MLoanCategory"), a.loanCategoryCode));
    txtMethodOfRepayment->setText(codeName(g_cnnMain, QStringLiteral("MRepaymentMethod"), a.methodOfRepayment));
    lblAccountClosed->setText(clearedText(a));
    lblAccountClosed->setVisible(a.loanCleared);
}

void LoanAccountPanel::emptyAccount()
{
    chkMinority->setChecked(false);
    lblAccountClosed->clear();
    lblAccountClosed->hide();
    // The caste code stays, and so does its name, as txtCaste is not touched here; startAccount
    // clears both. The grids and co-borrowers are not emptied here either.
    for (int i = 0; i < int(txtFields.size()); ++i)
        if (txtFields[i] && i != CasteCodeField) txtFields[i]->clear();
    txtMethodOfRepayment->clear();
    txtCategory->clear();
    for (int i : {32, 33, 37, 34}) dtpDate[i]->setDate(Clock::today());
    chkSanctioned->setChecked(true);
}

LoanAccount LoanAccountPanel::readAccount() const
{
    // The cleared state has no input box and is not set here, so it cannot be taken from the
    // result.
    LoanAccount a;
    const auto t = [this](int i) { return txtFields[i]->text(); };
    a.code = t(CodeField);
    a.name = t(NameField);
    a.add1 = t(Add1Field);
    a.add2 = t(Add2Field);
    a.add3 = t(Add3Field);
    a.city = t(CityField);
    a.state = t(StateField);
    a.pin = t(PinField);
    a.phone = t(PhoneField);
    a.fax = t(FaxField);
    a.email = t(EMailField);
    a.mobile = t(MobileField);
    a.sessionCode = t(SessionCodeField);
    a.companyCode = t(CompanyCodeField);
    a.contactPerson = t(ContactPersonField);
    a.fhName = t(FHNameField);
    a.amountSanctioned = t(AmountSanctionedField);
    a.periodOfRepayment = t(PeriodField);
    a.rateOfInterest = t(RateField);
    a.methodOfRepayment = t(MethodCodeField);
    a.amountOfInstalment = t(InstalmentField);
    // A purpose emptied by the user takes its hidden code with it.
    a.loanCategoryCode = emptyIfBlank(txtCategory->text(), t(CategoryCodeField));
    a.casteCode = t(CasteCodeField);
    a.loanApplicationNo = t(ApplicationNoField);
    a.tarvelLoanNo = t(TarvelLoanNoField);
    a.loanSanctionOrderNo = t(SanctionOrderNoField);
    a.loanCaseNo = t(CaseNoField);
    a.landMortgaged = t(LandMortgagedField);
    a.lvoValuation = t(LVOValuationField);
    a.directorValuation = t(DirectorValuationField);
    a.dischargedVoucherFolioNo = t(DischargedVoucherFolioNoField);
    a.folioOfRegisterOfMortgage = t(FolioOfRegisterOfMortgageField);
    a.remark = t(RemarkField);
    a.sex = cboSex->currentText();
    a.minority = chkMinority->isChecked();
    a.dateOfBond = dtpDate[32]->date();
    a.dateOfDisbursement = dtpDate[33]->date();
    a.dueDate = dtpDate[34]->date();
    // Without the tick the date stays unset, which fillAccount shows as an unticked box again.
    if (chkSanctioned->isChecked()) a.sanctionedDate = dtpDate[37]->date();
    return a;
}

CoBorrower LoanAccountPanel::holder() const
{
    CoBorrower p;
    p.name = txtFields[ContactPersonField]->text();
    p.fhName = txtFields[FHNameField]->text();
    // The co-borrower has three address lines labelled Address, Tehsil and Dist., so the holder's
    // first two are joined: "Ward 4" and "Rampur" become "Ward 4 Rampur". Tehsil and district then
    // fall into their own lines. With both parts blank the line is a single space.
    p.add1 = txtFields[Add1Field]->text() + u' ' + txtFields[Add2Field]->text();
    p.add2 = txtFields[Add3Field]->text();
    p.add3 = txtFields[CityField]->text();
    p.sex = cboSex->currentText();
    return p;
}

void LoanAccountPanel::lock(FormMode mode, bool editing)
{
    // Stored first: cmdMulti_Click asks for the mode, and the Sanctioned tick for the editing
    // state, long after this call.
    m_mode = mode;
    m_editing = editing;
    // The boxes take input only in Add and Edit; the grids scroll and the co-borrowers
    // can be looked at in every mode.
    for (QWidget* w : findChildren<QWidget*>()) {
        // The co-borrower panel locks its own widgets in setEditable below, which leaves its Close
        // button usable.
        if (fraMulti->isAncestorOf(w)) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            w->setEnabled(editing);
    }
    // This date has a second condition, its tick, so it is set by itself.
    dtpDate[37]->setEnabled(editing && chkSanctioned->isChecked());
    // The loop has just locked this button along with the others when not editing, and without it
    // nobody could look at the co-borrowers.
    cmdMulti->setEnabled(true);
    fraMulti->setEditable(editing);
}

void LoanAccountPanel::showPanel(bool shown)
{
    fraMulti->setVisible(shown);
    // Page 0 is the body and page 1 the co-borrowers, in the order the constructor added them.
    m_pages->setCurrentIndex(shown ? 1 : 0);
}

void LoanAccountPanel::cmdMulti_Click()
{
    // A second press closes the panel again.
    if (fraMulti->isVisible()) {
        showPanel(false);
        return;
    }
    showPanel(true);
    fraMulti->open();
    if (m_mode == FormMode::Add) {
        // A new account offers its holder as the first entry, each time the panel is opened. The
        // sex is not set, so fill leaves that box alone.
        CoBorrower p;
        p.name = txtFields[ContactPersonField]->text();
        p.fhName = txtFields[FHNameField]->text();
        p.add1 = txtFields[Add1Field]->text();
        p.add2 = txtFields[Add2Field]->text();
        p.add3 = txtFields[Add3Field]->text();
        fraMulti->fill(p);
        fraMulti->txtMultiName->setFocus();
    }
}

void LoanAccountPanel::pickCode(QLineEdit* nameBox, int keyAscii)
{
    // Ties a name box to its hidden code box and the table it is picked from; a new pick box needs
    // a row in this list and a place in the test in eventFilter.
    struct Pick {
        QLineEdit* name;
        QLineEdit* code;
        const char* table;
    };
    const Pick picks[] = {{txtCaste, txtFields[CasteCodeField], "MCaste"},
                          {txtCategory, txtFields[CategoryCodeField], "MLoanCategory"},
                          {txtMethodOfRepayment, txtFields[MethodCodeField], "MRepaymentMethod"}};
    for (const Pick& p : picks) {
        if (p.name != nameBox) continue;
        // With a key of 0 or less no list opens and only the tidying below is done.
        if (keyAscii > 0) showHelpList(keyAscii, QLatin1String(p.table), p.code, p.name);
        // A name without a code is not kept, so a list left without a choice empties the box.
        if (p.code->text().trimmed().isEmpty()) p.name->clear();
        // The first due date depends on the method, so it is worked out again after each pick.
        if (p.name == txtMethodOfRepayment) setDueDate();
        return;
    }
}

void LoanAccountPanel::setDueDate()
{
    // When no due date follows from the method and the disbursement date, the date on screen
    // stays.
    if (const std::optional<QDate> due = firstDueDate(txtFields[MethodCodeField]->text(), dtpDate[33]->date()))
        dtpDate[34]->setDate(*due);
}

void LoanAccountPanel::setInstalment()
{
    const Instalment i = instalmentOf(txtFields[AmountSanctionedField]->text(), txtFields[PeriodField]->text());
    // The period is written back in the form instalmentOf gives it, even when no instalment comes
    // out.
    txtFields[PeriodField]->setText(i.period);
    // Without a result the instalment on screen stays; with one it replaces what the user typed.
    if (i.instalment) txtFields[InstalmentField]->setText(*i.instalment);
}

void LoanAccountPanel::startAccount(const QString& sessionCode, const QString& companyCode)
{
    setGrids();
    chkMinority->setChecked(false);
    // This empties the hidden key as well, so showMovements and showMovementGrids find no code and
    // load nothing for a new account.
    for (QLineEdit* b : txtFields)
        if (b) b->clear();
    for (QLineEdit* b : {txtCategory, txtMethodOfRepayment, txtCaste}) b->clear();
    // The defaults come after the clearing, which would wipe them.
    const AddressDefaults d = addressDefaults(g_cnnMain, companyCode);
    txtFields[Add2Field]->setText(d.add2);
    txtFields[Add3Field]->setText(d.add3);
    txtFields[CityField]->setText(d.city);
    txtFields[StateField]->setText(d.state);
    txtFields[SessionCodeField]->setText(sessionCode);
    txtFields[CompanyCodeField]->setText(companyCode);
    txtFields[LandMortgagedField]->setText(QStringLiteral("KHS.NO. "));
    for (int i : {32, 33, 34, 37}) dtpDate[i]->setDate(Clock::today());
    chkSanctioned->setChecked(true);
    cboSex->setCurrentText(QStringLiteral("Male"));
    lblAccountClosed->hide();
    // The reset in setGrids empties the co-borrower list but not the entry boxes, which would
    // still hold the last person typed.
    fraMulti->clearMultiFields();
}

void LoanAccountPanel::showMovements()
{
    const QString code = txtFields[CodeField]->text();
    // An account without a code has nothing to load; the grids stay as they are.
    if (code.trimmed().isEmpty()) return;
    showMovementGrids();
    showPanel(false);
    // Replaces the list and ends any correction, so co-borrowers entered but not saved are lost
    // here.
    fraMulti->reset(shownValue(loadCoBorrowers(g_cnnMain, code)));
}

// Refreshes the four movement grids alone and leaves the co-borrower list, with anything not yet
// saved in it, untouched.
void LoanAccountPanel::showMovementGrids()
{
    const QString code = txtFields[CodeField]->text();
    if (code.trimmed().isEmpty()) return;
    // Empties the grids first, because fillGrid only appends.
    layMovementGrids();
    const struct {
        FlexGrid* grid;
        Movement movement;
    } grids[] = {{msgShareCapital, Movement::ShareCapital},
                 {msgLoanGiven, Movement::Disbursement},
                 {msgInterestRate, Movement::InterestRate},
                 {msgInsurance, Movement::Insurance}};
    for (const auto& g : grids) fillGrid(g.grid, shownValue(movementRows(g_cnnMain, g.movement, code)));
}

bool LoanAccountPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The loan number box stays visible above the open co-borrower page; focus that lands on it is
    // sent on to the co-borrower's name.
    if (event->type() == QEvent::FocusIn && watched == txtFields[NameField] && fraMulti->isVisible()) {
        fraMulti->txtMultiName->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
    const int ascii = keyAsciiOf(static_cast<QKeyEvent*>(event));
    if (watched == txtCaste || watched == txtCategory || watched == txtMethodOfRepayment) {
        // Tab, Enter, Escape and keys without a character keep their usual effect; the rest go to
        // the pick list.
        if (ascii <= 0 || ascii == 9 || ascii == 13 || ascii == 27) return false;
        pickCode(static_cast<QLineEdit*>(watched), ascii);
        // Swallowed, so the typed character does not end up in the name the list has just set.
        return true;
    }
    // Apostrophes are dropped in every record box.
    if (ascii == '\'' && watched->objectName().startsWith(QLatin1String("txtFields"))) return true;
    return QGroupBox::eventFilter(watched, event);
}
