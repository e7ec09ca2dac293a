/*
 * Offers the organisations of the main data file in a grid and leaves the code of the chosen one
 * in g_strOrganisationCode. The constructor builds the widgets and fills the grid at once, so the
 * list is ready before the window shows. Open, by button or double click, stores the code and
 * accepts; Cancel and Escape set a flag before rejecting, which tells them apart from the close
 * box.
 */
#include "admin/ui/changeorganisationwindow.h"

#include "core/ui/boxbehaviour.h"
#include "admin/companystore.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/dialogparts.h"
#include "core/ui/flexgrid.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

frmChangeOrganisation::frmChangeOrganisation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChangeOrganisation"));
    setWindowTitle(QStringLiteral("Open"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    msgCompany = named(new FlexGrid(this), "msgCompany");
    msgCompany->setCols(2);
    // The zero width hides the organisation code from the user, while cmdOpen_Click still reads it
    // from column 1.
    msgCompany->setColWidth(1, 0);
    msgCompany->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    msgCompany->setMinimumSize(320, 160);
    // The signal counts rows below the fixed ones and setRow counts those too: with one fixed row,
    // a double click on row 0 selects row 1.
    connect(msgCompany, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        msgCompany->setRow(row + msgCompany->fixedRows());
        cmdOpen_Click();
    });
    connect(msgCompany, &FlexGrid::rowColChanged, this, [this]() {
        if (msgCompany->row() >= 0) msgCompany->scrollToItem(msgCompany->currentItem());
    });

    auto* frame = new QGroupBox(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(msgCompany);

    cmdOpen = makeButton(this, "cmdOpen", QStringLiteral("&Open"));
    cmdCancel = makeButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    QDialogButtonBox* buttons = buttonRow(this, cmdOpen, cmdCancel);
    connect(cmdOpen, &QPushButton::clicked, this, &frmChangeOrganisation::cmdOpen_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChangeOrganisation::cmdCancel_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);

    loadList();
    msgCompany->setFocus();
}

// Needs cmdOpen to exist already, as it switches the button. A failed read or an empty list leaves
// Open disabled.
void frmChangeOrganisation::loadList()
{
    const Fetched<QVector<admin::Organisation>> listed = admin::listOrganisations(g_cnnMain);
    const QVector<admin::Organisation>& rows = listed.value();
    if (!listed.ok()) {
        showError(listed.failure.number, listed.failure.description, QStringLiteral("Form_Load"));
        cmdOpen->setEnabled(false);
        return;
    }
    cmdOpen->setEnabled(!rows.isEmpty());
    msgCompany->clearRows();
    for (const admin::Organisation& o : rows) msgCompany->addRow({o.name, o.code});
    if (!rows.isEmpty()) msgCompany->setRow(0);
}

void frmChangeOrganisation::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    centreOnScreen(this);
    msgCompany->setFocus();
}

void frmChangeOrganisation::cmdOpen_Click()
{
    // A double click calls this directly, past the disabled button, so the button's state is
    // tested here too.
    if (!cmdOpen->isEnabled() || msgCompany->row() < 0) return;
    g_strOrganisationCode = msgCompany->textMatrix(msgCompany->row(), 1);
    accept();
}

void frmChangeOrganisation::cmdCancel_Click()
{
    m_cancelled = true;
    reject();
}

void frmChangeOrganisation::keyPressEvent(QKeyEvent* e)
{
    // Caught before QDialog sees it: its own Escape handling would reject without setting
    // m_cancelled.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}
