#include "accounts/ui/receiptspaymentswindow.h"

#include "accounts/ui/receiptprintwindow.h"
#include "accounts/ui/voucherfields.h"
#include "accounts/voucherstore.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/smalldialogs.h"

#include <QCheckBox>
#include "core/ui/datebox.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace accounts;

namespace {

QPushButton* plainButton(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setMinimumWidth(boxes::twips(1095));
    return b;
}

}  // namespace

frmReciptsPayments::frmReciptsPayments(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReciptsPayments"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    fraDetail = new VoucherFields(VoucherFields::Use::ReceiptsPayments, this);

    form = new RecordMode(this, this, RecordMode::Look{.icons = false, .minWidthTwips = 1095});
    form->setStem([this] { return m_strFormCaption; });
    cmdGoTo = plainButton(QStringLiteral("&Go to"), "cmdGoTo", this);
    cmdPrint = plainButton(QStringLiteral("&Print"), "cmdPrint", this);
    const WalkButtons walking = walkButtons(this, [this](Walk move) { walk(move); });
    cmdFirst = walking.first;
    cmdPrevious = walking.previous;
    cmdNext = walking.next;
    cmdLast = walking.last;
    connect(cmdGoTo, &QPushButton::clicked, this, &frmReciptsPayments::onGoTo);
    connect(cmdPrint, &QPushButton::clicked, this, &frmReciptsPayments::onPrint);

    form->setSteps({.add = [this] { onAdd(); },
                    .modify = [this] { onModify(); },
                    .save = [this] { onSave(); },
                    .cancel = [this] { onCancel(); },
                    // Documents are never deleted from here: the button is offered to
                    // users with the right, and does nothing.
                    .remove = [] {},
                    .lock = [this, walking](FormMode, bool editing) {
                        fraDetail->lblAmountDue->clear();
                        cmdGoTo->setVisible(!editing);
                        cmdPrint->setVisible(!editing && !m_blnIsPayment);
                        walking.setVisible(!editing);
                        fraDetail->setEnabled(editing);
                    }});

    // One column right of the fields: Add; Modify or Save; Delete or Go to; Close or
    // Cancel; Print; the walking buttons under it.
    auto* column = new QVBoxLayout;
    column->addWidget(form->cmdAdd);
    column->addWidget(form->cmdModify);
    column->addWidget(form->cmdSave);
    column->addWidget(form->cmdDelete);
    column->addWidget(cmdGoTo);
    column->addWidget(form->cmdClose);
    column->addWidget(form->cmdCancel);
    column->addWidget(cmdPrint);
    column->addStretch();
    auto* walkRow = new QHBoxLayout;
    walkRow->setSpacing(2);
    for (QToolButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) walkRow->addWidget(b);
    column->addLayout(walkRow);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraDetail, 1);
    layout->addLayout(column);
    setMinimumWidth(boxes::twips(8400));
}

VoucherTable frmReciptsPayments::table() const { return voucherTableFromName(m_strTableName); }

void frmReciptsPayments::setForm(int intMode, bool blnEnableVisible) { form->setMode(voucherMode(intMode), blnEnableVisible); }

void frmReciptsPayments::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded) load();
}

void frmReciptsPayments::load()
{
    m_loaded = true;
    fraDetail->isPayment = m_blnIsPayment;
    fraDetail->showVoucher(std::nullopt);
    setForm(1, false);
    walk(Walk::Last);
    boxes::centreInParent(this);
}

void frmReciptsPayments::getDetail(const QString& strRegistrationCode)
{
    if (!m_loaded) load();
    const QString code = strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode;
    QString error;
    const std::optional<Voucher> doc = loadVoucher(g_cnnMain, table(), code, &error);
    if (!error.isEmpty()) {
        msgBox(error);
        return;
    }
    fraDetail->showVoucher(doc);
}

void frmReciptsPayments::walk(Walk move)
{
    QString error;
    const QString code =
        walkVouchers(g_cnnMain, table(), g_strExhibitionCode, move, fraDetail->txtFields[NameField]->text(),
                     WalkBy::Number, &error);
    if (!error.isEmpty()) {
        msgBox(error);
        return;
    }
    if (code.isEmpty() || Val(code) == Val(fraDetail->code())) return;
    getDetail(code);
}

void frmReciptsPayments::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    if (m_addPressed || form->editing()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (walkByArrow(event, [this](Walk move) { walk(move); })) return;
    QWidget::keyPressEvent(event);
}

void frmReciptsPayments::onAdd()
{
    m_rememberedCode = fraDetail->code();
    fraDetail->clearForAdd();
    m_addPressed = true;
    setForm(3, true);
    fraDetail->txtPartyName->setFocus();
}

void frmReciptsPayments::onModify()
{
    if (fraDetail->code().trimmed().isEmpty()) return;
    // A receipt taken from a sale bill changes only through that bill.
    if (!fraDetail->txtFields[SaleNameField]->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("Cannot modify this Record"));
        return;
    }
    m_rememberedCode = fraDetail->code();
    setForm(2, true);
    fraDetail->dtpDate[DateField]->setFocus();
}

void frmReciptsPayments::onSave()
{
    Voucher doc = fraDetail->voucher();
    if (form->mode() == FormMode::Add) doc.code.clear();
    VoucherContext ctx;
    ctx.table = table();
    ctx.exhibitionCode = g_strExhibitionCode;
    ctx.userCode = g_strUserCode;
    ctx.typedParty = !m_blnIsPayment && g_blnReceiptWithoutPartyCode && !g_blnUseAsHostelSoftware;
    const SaveResult saved = saveVoucher(g_cnnMain, doc, ctx);
    if (showWhyNotSaved(saved, [this](const Reasons& r) { fraDetail->focusReasons(r); })) return;
    fraDetail->txtFields[CodeField]->setText(saved.code);
    fraDetail->txtFields[NameField]->setText(saved.number);
    m_rememberedCode = saved.code;
    setForm(1, false);
}

void frmReciptsPayments::onCancel()
{
    setForm(1, false);
    getDetail(m_rememberedCode);
}

void frmReciptsPayments::onGoTo()
{
    const std::optional<QString> code = goToCode(this, [this](const QString& typed, QString* error) {
        return voucherCodeByNumber(g_cnnMain, table(), g_strExhibitionCode, typed, error);
    });
    if (code) getDetail(*code);
}

void frmReciptsPayments::onPrint()
{
    if (m_blnIsPayment) return;
    printReceipt(fraDetail->code(), this);
}
