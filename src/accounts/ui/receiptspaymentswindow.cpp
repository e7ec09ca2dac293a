/*
 * Runs the window that shows, adds and changes one receipt or payment at a time. RecordMode owns
 * the buttons and the current mode and calls back into the on... methods; VoucherFields holds the
 * boxes, and VoucherViewCommands finds records and shows them through getDetail. The opener sets
 * the caption, table name and payment flag after construction, so the code that needs them runs at
 * load or later. The remembered code is what Cancel returns to, and a successful Save moves it to
 * the new version.
 */
#include "accounts/ui/receiptspaymentswindow.h"

#include "accounts/ui/voucherfields.h"
#include "accounts/ui/voucherviewcommands.h"
#include "accounts/voucherstore.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/saveoutcome.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace accounts;

frmReciptsPayments::frmReciptsPayments(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReciptsPayments"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    fraDetail = new VoucherFields(VoucherFields::Use::ReceiptsPayments, this);

    form = new RecordMode(this, this, RecordMode::Look{.icons = false, .minWidthTwips = 1095});
    form->setStem([this] { return m_strFormCaption; });
    // The table is passed as a function because m_strTableName is still empty in the constructor;
    // each call reads its current value.
    commands = new VoucherViewCommands(this, fraDetail, WalkBy::Number, [this] { return table(); },
                                       [this](const QString& code) { getDetail(code); });
    nameButtons(*commands);

    form->setSteps({.add = [this] { onAdd(); },
                    .modify = [this] { onModify(); },
                    .save = [this] { onSave(); },
                    .cancel = [this] { onCancel(); },
                    // Documents are never deleted from here: the button is offered to
                    // users with the right, and does nothing.
                    .remove = [] {},
                    .lock = [this](FormMode, bool editing) {
                        // Each mode change clears the amount due, so a figure shown for one
                        // document does not linger into the next step.
                        fraDetail->lblAmountDue->clear();
                        commands->lock(editing);
                        fraDetail->setEnabled(editing);
                    }});

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraDetail, 1);
    layout->addLayout(commands->column(form));
    setMinimumWidth(boxes::twips(8400));
}

VoucherTable frmReciptsPayments::table() const { return voucherTableFromName(m_strTableName); }

// The numbers used here are 1 for View, 2 for Edit and 3 for Add; voucherMode turns them into a
// FormMode.
void frmReciptsPayments::setForm(int intMode, bool blnEnableVisible) { form->setMode(voucherMode(intMode), blnEnableVisible); }

void frmReciptsPayments::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_loadOnce.ensure();
}

// Runs once, through m_loadOnce, from the first show or the first getDetail. Mode View is set
// before the walk to the last document. The walk's callback is getDetail, which calls ensure again
// while load is still running, so LoadOnce must let that nested call pass.
void frmReciptsPayments::load()
{
    fraDetail->isPayment = m_blnIsPayment;
    fraDetail->showVoucher(std::nullopt);
    setForm(1, false);
    commands->walk(Walk::Last);
    boxes::centreInParent(this);
}

void frmReciptsPayments::getDetail(const QString& strRegistrationCode)
{
    m_loadOnce.ensure();
    const QString code = strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode;
    const Fetched<std::optional<Voucher>> doc = loadVoucher(g_cnnMain, table(), code);
    if (!doc.ok()) {
        showFailure(doc.failure);
        return;
    }
    // An empty optional, meaning no row has that code, empties the boxes just as load does at the
    // start.
    fraDetail->showVoucher(doc.value());
}

void frmReciptsPayments::keyPressEvent(QKeyEvent* event)
{
    // Esc is offered to the form first, so it works in every mode; during an edit the arrow keys
    // must reach the boxes instead of moving to another document.
    if (form->escape(event)) return;
    if (m_addPressed || form->editing()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (commands->walkByKey(event)) return;
    QWidget::keyPressEvent(event);
}

void frmReciptsPayments::onAdd()
{
    // Taken before clearForAdd, which would otherwise wipe the code that Cancel needs.
    m_rememberedCode = fraDetail->code();
    fraDetail->clearForAdd();
    m_addPressed = true;
    setForm(3, true);
    fraDetail->txtPartyName->setFocus();
}

void frmReciptsPayments::onModify()
{
    if (!commands->mayModify()) return;
    m_rememberedCode = fraDetail->code();
    setForm(2, true);
    fraDetail->dtpDate[DateField]->setFocus();
}

void frmReciptsPayments::onSave()
{
    Voucher doc = fraDetail->voucher();
    // An Add is sent without a code whatever the box holds, while an Edit keeps the code of the
    // version being changed.
    if (form->mode() == FormMode::Add) doc.code.clear();
    VoucherContext ctx;
    ctx.table = table();
    ctx.exhibitionCode = g_strExhibitionCode;
    ctx.userCode = g_strUserCode;
    // True for receipts with the setting on, outside hostel use. A payment gives false whatever
    // the two settings say, and so does a receipt when both settings are on.
    ctx.typedParty = !m_blnIsPayment && g_blnReceiptWithoutPartyCode && !g_blnUseAsHostelSoftware;
    const SaveResult saved = saveVoucher(g_cnnMain, doc, ctx);
    // A refused save returns here still in Add or Edit, with the typed values and the remembered
    // code untouched, so the user can correct them or cancel.
    if (showWhyNotSaved(saved, [this](const Reasons& r) { fraDetail->focusReasons(r); })) return;
    // The code and number given by the save go back into the boxes, because the next Modify takes
    // its code from there.
    fraDetail->txtFields[CodeField]->setText(saved.code);
    fraDetail->txtFields[NameField]->setText(saved.number);
    m_rememberedCode = saved.code;
    setForm(1, false);
}

void frmReciptsPayments::onCancel()
{
    setForm(1, false);
    // Reading the stored version again is what discards the typed changes; a blank remembered code
    // is looked up as "0".
    getDetail(m_rememberedCode);
}
