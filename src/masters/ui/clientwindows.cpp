/*
 * Puts ClientForm into two windows: frmClient derives from it as a child window, and
 * frmClientModal is a dialog that holds one. Each sets the rights and checks before the form's
 * single Form_Load, and each answers closeRequested with its own way of closing. Both may be
 * prepared before they are shown, so their showEvent repeats the loading call, which then does
 * nothing.
 */
#include "masters/ui/clientwindows.h"

#include "core/companyoptions.h"
#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "masters/ui/fieldfeel.h"
#include "masters/ui/masterlist.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QVBoxLayout>

frmClient::frmClient(QWidget* parent) : ClientForm(parent)
{
    connect(this, &ClientForm::closeRequested, this, [this]() { boxes::closeChildWindow(this); });
}

void frmClient::showEvent(QShowEvent* event)
{
    // Must be read before load, which makes isLoaded true. Later shows then leave the window where
    // the user moved it.
    const bool first = !isLoaded();
    load();
    ClientForm::showEvent(event);
    if (first) boxes::centreInParent(this);
}

void frmClient::load()
{
    if (isLoaded()) return;
    // Clients are never deleted from this window.
    m_blnDelete = false;
    ClientFormSetup setup;
    setup.checks = masters::clientWindowChecks(g_strCompanyCode);
    setup.discountLocked = companyOption(CompanyOption::ClientNameAndAddressFree);
    Form_Load(setup);
}

// Loading comes first because it ends by showing the list's current row, which would replace the
// wanted client. Edit mode then keeps row changes from refilling the boxes.
void frmClient::showSingleClient(const QString& clientCode)
{
    load();
    showClient(clientCode);
    fraName->hide();
    cmdModify_Click();
    fraDetail->setFocus();
    // Inside the main window the surrounding sub-window must shrink as well, or it would keep the
    // width of the hidden list.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        adjustSize();
        sub->adjustSize();
    } else {
        adjustSize();
    }
}

frmClientModal::frmClientModal(QWidget* parent) : QDialog(parent), form(new ClientForm(this))
{
    setObjectName(QStringLiteral("frmClientModal"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    // The dialog follows the size its form asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(form, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    connect(form, &ClientForm::closeRequested, this, [this](bool saved) { done(saved ? Accepted : Rejected); });
}

void frmClientModal::Form_Load()
{
    if (form->isLoaded()) return;
    form->m_blnView = form->m_blnAdd = form->m_blnModify = true;
    form->m_blnDelete = false;
    ClientFormSetup setup;
    setup.checks = masters::quickRegistrationChecks();
    form->Form_Load(setup);
}

void frmClientModal::cmdAdd_Click()
{
    Form_Load();
    form->cmdAdd_Click();
}

void frmClientModal::showEvent(QShowEvent* event)
{
    Form_Load();
    // Copied at showing time, so the caller may set the flag at any point before that.
    form->m_blnDirectlyOpened = m_blnDirectlyOpened;
    QDialog::showEvent(event);
    boxes::centreOnScreen(this);
    if (form->form->editing()) form->cboSalutation->setFocus();
}

bool registerBuyerAsClient(QWidget* parent, const BillBuyer& buyer)
{
    frmClientModal window(parent);
    window.m_blnDirectlyOpened = true;
    window.Form_Load();
    // The new record must come before the buyer's values, since it refills every box. setText cuts
    // a text at the box's maximum length, here 50 characters.
    window.cmdAdd_Click();
    window.txtFields(14)->setText(buyer.mobile);
    window.txtFields(1)->setText(buyer.name);
    window.txtFields(2)->setText(buyer.add1);
    window.txtFields(3)->setText(buyer.add2);
    window.txtFields(4)->setText(buyer.add3);
    return window.exec() == QDialog::Accepted;
}
