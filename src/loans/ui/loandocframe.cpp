#include "loans/ui/loandocframe.h"

#include "accounts/ui/voucherfields.h"  // voucherMode, voucherToday, walkButtons, walkByArrow, goToCode
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/saveoutcome.h"
#include "loans/loandocumentstore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace loans;

loans::LoanDocTable loanTableOf(const QString& name, loans::LoanDocTable fallback)
{
    return loanDocTableFromName(name).value_or(fallback);
}

LoanDocFrame::LoanDocFrame(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    m_grid = new QGridLayout(fraDetail);
    for (int i : {int(DocField::Code), int(DocField::Name), int(DocField::LoanCode)}) addBox(i)->hide();
    txtFields[DocField::Name]->show();
    txtFields[DocField::Name]->setReadOnly(true);
    txtFields[DocField::Name]->setFocusPolicy(Qt::NoFocus);
    addDate(DocField::Date);
    txtPartyName = new QLineEdit(fraDetail);
    txtPartyName->setObjectName(QStringLiteral("txtPartyName"));
    txtAddress = new QPlainTextEdit(fraDetail);
    txtAddress->setObjectName(QStringLiteral("txtAddress"));
    txtAddress->setReadOnly(true);
    txtAddress->setFocusPolicy(Qt::NoFocus);
    txtAddress->setFixedHeight(txtAddress->fontMetrics().lineSpacing() * 5 + 2 * txtAddress->frameWidth() + 8);

    form = new RecordMode(this, this, RecordMode::Look{.icons = false, .minWidthTwips = 1095});
    form->setStem([this] { return m_strFormCaption; });
    cmdGoTo = new QPushButton(QStringLiteral("&Go to"), this);
    cmdGoTo->setObjectName(QStringLiteral("cmdGoTo"));
    cmdGoTo->setAutoDefault(false);
    const WalkButtons walking = walkButtons(this, [this](Navigate move) { walk(move); });
    cmdFirst = walking.first;
    cmdPrevious = walking.previous;
    cmdNext = walking.next;
    cmdLast = walking.last;
    connect(cmdGoTo, &QPushButton::clicked, this, &LoanDocFrame::onGoTo);

    form->setSteps({.add = [this] { onAdd(); },
                    .modify = [this] { onModify(); },
                    .save = [this] { onSave(); },
                    .cancel = [this] { onCancel(); },
                    // Loan documents are never deleted here: the button follows the
                    // right and does nothing.
                    .remove = [] {},
                    .lock = [this, walking](FormMode, bool editing) {
                        cmdGoTo->setVisible(!editing);
                        walking.setVisible(!editing);
                        fraDetail->setEnabled(editing);
                    }});

    auto* column = m_buttons = new QVBoxLayout;
    for (QPushButton* b : {form->cmdAdd, form->cmdModify, form->cmdSave, form->cmdDelete, cmdGoTo, form->cmdClose,
                           form->cmdCancel})
        column->addWidget(b);
    column->addStretch();
    auto* walkRow = new QHBoxLayout;
    walkRow->setSpacing(2);
    for (QToolButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) walkRow->addWidget(b);
    walkRow->addStretch();
    auto* body = new QVBoxLayout;
    body->addWidget(fraDetail);
    body->addLayout(walkRow);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(column);

    m_grid->addWidget(new QLabel(QStringLiteral("Sl No.:"), fraDetail), 0, 0);
    m_grid->addWidget(txtFields[DocField::Name], 0, 1);
    m_grid->addWidget(dtpDate[DocField::Date], 0, 3);
    m_grid->addWidget(txtPartyName, 1, 1, 1, 3);
    m_grid->addWidget(new QLabel(QStringLiteral("Address"), fraDetail), 2, 0, Qt::AlignTop);
    m_grid->addWidget(txtAddress, 2, 1, 1, 3);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(3, 1);
    m_grid->setColumnMinimumWidth(1, boxes::twips(1800));
}

QLineEdit* LoanDocFrame::addBox(int index)
{
    auto* box = new QLineEdit(fraDetail);
    box->setObjectName(QStringLiteral("txtFields%1").arg(index));
    txtFields[size_t(index)] = box;
    return box;
}

DateBox* LoanDocFrame::addDate(int index)
{
    auto* d = new DateBox(fraDetail);
    d->setObjectName(QStringLiteral("dtpDate%1").arg(index));
    dtpDate[size_t(index)] = d;
    return d;
}

void LoanDocFrame::finishFields(std::initializer_list<QWidget*> order)
{
    const QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous) setTabOrder(const_cast<QWidget*>(previous), w);
        previous = w;
    }
    boxes::selectWholeTextOnFocus(fraDetail);
    boxes::readableWhenLocked(fraDetail);
}

void LoanDocFrame::addButtonOnTop(QPushButton* button) { m_buttons->insertWidget(0, button); }

QString LoanDocFrame::shownCode() const { return txtFields[DocField::Code]->text(); }

void LoanDocFrame::showLoanHolder(bool withFHName)
{
    const QString loan = txtFields[DocField::LoanCode]->text();
    if (loan.trimmed().isEmpty()) {
        txtPartyName->clear();
        txtAddress->clear();
        return;
    }
    QString error;
    const Holder h = loanHolder(g_cnnMain, loan, withFHName, &error);
    if (!error.isEmpty()) showError(0, error, QStringLiteral("searchInConnection"));
    txtPartyName->setText(h.name);
    txtAddress->setPlainText(h.address);
}

void LoanDocFrame::setForm(int intMode, bool blnEnableVisible) { form->setMode(voucherMode(intMode), blnEnableVisible); }

void LoanDocFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded) load();
}

void LoanDocFrame::load()
{
    m_loaded = true;
    showDocument(QString());
    setForm(1, false);
    walk(Navigate::Last);
    boxes::centreInParent(this);
}

void LoanDocFrame::getDetail(const QString& strRegistrationCode)
{
    if (strRegistrationCode.trimmed().isEmpty()) return;
    showDocument(strRegistrationCode);
}

void LoanDocFrame::walk(Navigate move)
{
    QString error;
    // The member fees walk Next and Previous by the Code shown, the others by number.
    const QString shown = table() == LoanDocTable::MemberFee ? shownCode() : txtFields[DocField::Name]->text();
    const QString code = walkLoanDocuments(g_cnnMain, table(), g_strExhibitionCode, move, shown, &error);
    if (!error.isEmpty()) {
        msgBox(error);
        return;
    }
    if (code.isEmpty() || Val(code) == Val(shownCode())) return;
    getDetail(code);
}

void LoanDocFrame::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    if (!m_addPressed && !form->editing() && walkByArrow(event, [this](Navigate move) { walk(move); })) return;
    QWidget::keyPressEvent(event);
}

void LoanDocFrame::onAdd()
{
    m_rememberedCode = shownCode();
    for (int i : {int(DocField::Code), int(DocField::Name), int(DocField::LoanCode)}) txtFields[size_t(i)]->clear();
    txtPartyName->clear();
    txtAddress->clear();
    clearForAdd();
    m_addPressed = true;
    setForm(3, true);
    focusFirstField();
}

void LoanDocFrame::onModify()
{
    if (shownCode().trimmed().isEmpty() || !mayModify()) return;
    m_rememberedCode = shownCode();
    setForm(2, true);
}

void LoanDocFrame::onSave()
{
    const SaveResult saved = saveDocument(form->mode() == FormMode::Add ? QString() : shownCode());
    if (showWhyNotSaved(saved, [this](const Reasons& r) { focusReasons(r); })) return;
    txtFields[DocField::Code]->setText(saved.code);
    txtFields[DocField::Name]->setText(saved.number);
    m_rememberedCode = saved.code;
    setForm(1, false);
}

void LoanDocFrame::onCancel()
{
    setForm(1, false);
    getDetail(m_rememberedCode);
}

void LoanDocFrame::onGoTo()
{
    const std::optional<QString> code = goToCode(this, [this](const QString& typed, QString* error) {
        return loanDocCodeByNumber(g_cnnMain, table(), g_strExhibitionCode, typed, error);
    });
    if (code) getDetail(*code);
}

void LoanDocFrame::focusReasons(const Reasons& reasons)
{
    if (reasons.isEmpty()) return;
    const int field = reasons.first().field;
    if (field == DocField::LoanCode) {
        txtPartyName->setFocus();
    } else if (field >= 0 && field < int(txtFields.size()) && txtFields[size_t(field)]) {
        txtFields[size_t(field)]->setFocus();
    }
}
