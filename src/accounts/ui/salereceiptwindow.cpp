/*
 * Takes the receipt of a sale bill in a modal dialog, for two callers at the end of the file. Each
 * creates the dialog, sets its use, enters Add or Edit, copies the bill into the boxes and runs
 * it; that order matters, since loading or clearing afterwards would overwrite the bill's values.
 * The use decides whether Save writes the receipt or just checks it for the bill's save to write.
 * The hidden check box carries the outcome past the closing of the dialog, and m_ownEdit separates
 * a receipt changed through the dialog's own Modify from the bill's receipt.
 */
#include "accounts/ui/salereceiptwindow.h"

#include "accounts/ui/voucherfields.h"
#include "accounts/ui/voucherviewcommands.h"
#include "accounts/voucherstore.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/saveoutcome.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace accounts;

frmReciptsPaymentsFromSale::frmReciptsPaymentsFromSale(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReciptsPaymentsFromSale"));
    setWindowTitle(QStringLiteral("Receipts Direct From Sale"));
    setModal(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                     | Qt::WindowContextHelpButtonHint));
    fraDetail = new VoucherFields(VoucherFields::Use::FromSale, this);
    chkReceiptSaved = new QCheckBox(QStringLiteral("Receipt Saved"), this);
    chkReceiptSaved->setObjectName(QStringLiteral("chkReceiptSaved"));
    chkReceiptSaved->setVisible(false);

    form = new RecordMode(this, this, RecordMode::Look{.icons = false, .minWidthTwips = 1095});
    form->setStem([this] { return m_strFormCaption; });
    // Records are walked by Code here, and the table is fixed to Receipts, so the dialog does not
    // look up payments.
    commands = new VoucherViewCommands(this, fraDetail, WalkBy::Code, [] { return VoucherTable::Receipts; },
                                       [this](const QString& code) { showCode(code); });
    nameButtons(*commands);
    form->setSteps({.add = [this] { cmdAdd_Click(); },
                    .modify = [this] { onModify(); },
                    .save = [this] { onSave(); },
                    .cancel = [this] { onCancel(); },
                    .remove = [] {},
                    .close = [this] { onClose(); },
                    .lock = [this](FormMode, bool editing) {
                        commands->lock(editing);
                        fraDetail->setEnabled(editing);
                    }});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraDetail, 1);
    layout->addLayout(commands->column(form));
    resize(boxes::twips(6780) + boxes::twips(1800), boxes::twips(4530));
}

void frmReciptsPaymentsFromSale::showEvent(QShowEvent* event)
{
    m_loadOnce.ensure();
    QDialog::showEvent(event);
}

// Must be over before a caller fills the boxes, since it empties them, sets View and walks to the
// last receipt. That is why setForm, getDetail and cmdAdd_Click each call ensure first. The
// setForm call below re-enters ensure while this is still running, so LoadOnce has to let the
// nested call through.
void frmReciptsPaymentsFromSale::load()
{
    fraDetail->isPayment = m_blnIsPayment;
    fraDetail->showVoucher(std::nullopt);
    setForm(1, false);
    commands->walk(Walk::Last);
}

void frmReciptsPaymentsFromSale::setForm(int intMode, bool blnEnableVisible)
{
    m_loadOnce.ensure();
    form->setMode(voucherMode(intMode), blnEnableVisible);
}

void frmReciptsPaymentsFromSale::getDetail(QString& strRegistrationCode)
{
    m_loadOnce.ensure();
    // Changes the caller's own string, so a blank code comes back as "0"; showCode passes a copy
    // to keep its const argument intact.
    if (strRegistrationCode.trimmed().isEmpty()) strRegistrationCode = QStringLiteral("0");
    const Fetched<std::optional<Voucher>> doc = loadVoucher(g_cnnMain, VoucherTable::Receipts, strRegistrationCode);
    if (!doc.ok()) {
        showFailure(doc.failure);
        return;
    }
    fraDetail->showVoucher(doc.value());
    // Every receipt shown becomes the one to return to. After a failed read the old code stays,
    // matching the boxes, which are not touched either.
    m_rememberedCode = fraDetail->code();
}

void frmReciptsPaymentsFromSale::showCode(const QString& code)
{
    QString shown = code;
    getDetail(shown);
}

void frmReciptsPaymentsFromSale::cmdAdd_Click()
{
    // Loading comes first so that the remembered code is that of the last receipt and a later
    // first show cannot undo the Add.
    m_loadOnce.ensure();
    m_rememberedCode = fraDetail->code();
    fraDetail->clearForAdd();
    chkReceiptSaved->setChecked(false);
    m_addPressed = true;
    // An Add belongs to the bill, so Save must take the bill's path even if an earlier Modify had
    // been started.
    m_ownEdit = false;
    setForm(3, true);
}

void frmReciptsPaymentsFromSale::onModify()
{
    if (!commands->mayModify()) return;
    m_rememberedCode = fraDetail->code();
    // Marks the edit as the user's own: Save then writes at once and returns to View instead of
    // closing the dialog.
    m_ownEdit = true;
    setForm(2, true);
    fraDetail->dtpDate[DateField]->setFocus();
}

// Needs `use` set beforehand, because the remark depends on it. The party goes both into the
// visible party boxes and into the separate sale fields stored with the receipt.
void frmReciptsPaymentsFromSale::fillFromSale(const SaleHandOff& bill, bool lockAmount)
{
    auto& boxes = fraDetail->txtFields;
    boxes[PartyCodeField]->setText(bill.partyCode);
    fraDetail->txtPartyName->setText(bill.partyName);
    // The three parts keep their places, so an empty second part leaves a blank middle line.
    fraDetail->txtAddress->setPlainText(bill.address1 + u'\n' + bill.address2 + u'\n' + bill.address3);
    boxes[SalePartyNameField]->setText(bill.partyName);
    boxes[SaleAddress1Field]->setText(bill.address1);
    boxes[SaleAddress2Field]->setText(bill.address2);
    boxes[SaleAddress3Field]->setText(bill.address3);
    boxes[SaleNameField]->setText(bill.saleName);
    boxes[AmountField]->setText(bill.netAmount);
    if (use == Use::BillSave) boxes[RemarkField]->setText(QStringLiteral("Bank Transfer"));
    fraDetail->txtPartyName->setEnabled(false);
    // Set in both directions, so a call with lockAmount false also reopens a box locked earlier.
    boxes[AmountField]->setEnabled(!lockAmount);
}

bool frmReciptsPaymentsFromSale::receiptSaved() const { return chkReceiptSaved->isChecked(); }

Voucher frmReciptsPaymentsFromSale::receipt() const
{
    Voucher v = fraDetail->voucher();
    // Still works after the dialog has closed, because accepting does not change the form's mode.
    // A new receipt is handed over without a code; one opened in Edit keeps its code, which tells
    // the bill's save which receipt it replaces.
    if (form->mode() == FormMode::Add) v.code.clear();
    return v;
}

void frmReciptsPaymentsFromSale::onSave()
{
    const VoucherContext ctx = saleReceiptContext(g_strExhibitionCode, g_strUserCode);
    const Voucher doc = receipt();
    SaveResult saved;
    // With BillSave and no own edit, nothing is written: the checks alone decide, and saved.code
    // stays empty. ReceiptCommand and any own edit go through saveVoucher.
    if (use == Use::BillSave && !m_ownEdit) {
        // The bill's save writes the receipt in its own transaction.
        saved.reasons = validateVoucher(doc, ctx);
        saved.ok = saved.reasons.isEmpty();
    } else {
        saved = saveVoucher(g_cnnMain, doc, ctx);
        if (saved.ok) {
            fraDetail->txtFields[CodeField]->setText(saved.code);
            fraDetail->txtFields[NameField]->setText(saved.number);
            m_savedCode = saved.code;
        }
    }
    // On refusal the dialog stays open in its mode with m_ownEdit unchanged, so a second Save
    // takes the same path.
    if (showWhyNotSaved(saved, [this](const Reasons& r) { fraDetail->focusReasons(r); })) return;
    // An own edit ends in View with the check box unticked, so the caller cannot mistake it for
    // the bill's receipt. saved.code is filled here because an own edit went through saveVoucher.
    if (m_ownEdit) {
        m_ownEdit = false;
        m_rememberedCode = saved.code;
        setForm(1, false);
        return;
    }
    chkReceiptSaved->setChecked(true);
    m_rememberedCode = fraDetail->code();
    hide();
    done(QDialog::Accepted);
}

void frmReciptsPaymentsFromSale::onCancel()
{
    // Cancelling an own edit goes back to the stored receipt and leaves the dialog open;
    // cancelling the bill's receipt closes it as rejected.
    if (m_ownEdit) {
        m_ownEdit = false;
        setForm(1, false);
        showCode(m_rememberedCode);
        return;
    }
    chkReceiptSaved->setChecked(false);
    hide();
    done(QDialog::Rejected);
}

void frmReciptsPaymentsFromSale::onClose()
{
    chkReceiptSaved->setChecked(false);
    done(QDialog::Rejected);
}

void frmReciptsPaymentsFromSale::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    // The arrow keys walk in View alone, and no longer once an Add has been pressed; otherwise
    // they go on to the dialog.
    if (!m_addPressed && !form->editing() && commands->walkByKey(event)) return;
    QDialog::keyPressEvent(event);
}

void frmReciptsPaymentsFromSale::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar does not pass through onClose, so the flag is cleared here as well.
    chkReceiptSaved->setChecked(false);
    QDialog::closeEvent(event);
}

namespace accounts {

namespace {

void prepare(frmReciptsPaymentsFromSale& w)
{
    w.m_strFormCaption = QStringLiteral("Receipts ");
    w.m_strTableName = QStringLiteral("Receipts");
    w.m_blnIsPayment = false;
}

}  // namespace

std::optional<Voucher> askBankTransferReceipt(const SaleHandOff& bill, QWidget* parent)
{
    const Fetched<QStringList> found = receiptsOfSale(g_cnnMain, bill.saleName);
    if (!found.ok()) {
        showFailure(found.failure);
        // The same empty answer as a cancel, so a failed lookup also stops the bill's save.
        return std::nullopt;
    }
    QStringList codes = found.value();
    // No code found leads to Add and one code to Edit; with two, the message appears, the list is
    // emptied and a new receipt is begun.
    if (codes.size() > 1) {
        msgBox(QStringLiteral("Error : Only one record should be found"));
        codes.clear();
    }
    frmReciptsPaymentsFromSale w(parent);
    prepare(w);
    w.use = frmReciptsPaymentsFromSale::Use::BillSave;
    if (codes.size() == 1) {
        w.m_blnModify = true;
        QString code = codes.first();
        // Loaded before Edit is entered and before the bill is filled in: the stored code and the
        // fields the bill does not supply survive, while party, amount and remark take the bill's
        // present values.
        w.getDetail(code);
        w.setForm(2, true);
    } else {
        w.cmdAdd_Click();
    }
    w.fillFromSale(bill, true);
    w.exec();
    if (!w.receiptSaved()) return std::nullopt;
    // Read while the dialog still exists, since its boxes are the sole holder of the values.
    return w.receipt();
}

// Does not look for earlier receipts, so each accepted run adds one more to the bill. Nothing is
// returned because Save has already written it.
void takeReceiptForBill(const SaleHandOff& bill, QWidget* parent)
{
    frmReciptsPaymentsFromSale w(parent);
    prepare(w);
    w.use = frmReciptsPaymentsFromSale::Use::ReceiptCommand;
    w.cmdAdd_Click();
    w.fillFromSale(bill, false);
    w.exec();
}

}  // namespace accounts
