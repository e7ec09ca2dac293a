/*
 * Takes up to six conditions, asks the store for matching enquiries and lists them in a grid. Show
 * first resets the grid to its heading row and then searches; the two steps belong together
 * because the results are put below the rows already there. The nature of work is searched by the
 * hidden code that its pick list fills, not by the visible name.
 */
#include "projects/ui/searchenquirywindow.h"

#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/searchparts.h"
#include "masters/ui/fieldfeel.h"
#include "projects/enquirysearch.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Captions and widths in twips.
const QVector<QPair<QString, int>> kHeadings = {
    {"SN", 600},       {"Enq. No", 800},         {"Client Name", 1500},    {"Tel. No.", 1500},
    {"Address", 3000}, {"Name Of Project", 2000}, {"Nature Of Work", 2000}, {"Description", 3000}};

}  // namespace

frmSearchEnquiry::frmSearchEnquiry(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSearchEnquiry"));
    setWindowTitle(QStringLiteral("Search"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const auto box = [this](const char* name) {
        QLineEdit* b = boxes::named(new QLineEdit(this), name);
        b->setMinimumWidth(boxes::twips(3500));
        return b;
    };
    txtName = box("txtName");
    txtTelephoneNo = box("txtTelephoneNo");
    txtAddress = box("txtAddress");
    txtNameOfProject = box("txtNameOfProject");
    txtNatureOfWork = box("txtNatureOfWork");
    txtNatureOfWorkCode = box("txtNatureOfWorkCode");
    txtNatureOfWorkCode->hide();
    txtDescription = box("txtDescription");
    attachPicker(txtNatureOfWork, [this](int& key) { pickNatureOfWork(key); });
    const SearchParts parts = searchParts(this);
    cmdShow = parts.show;
    cmdClose = parts.close;
    msgItem = parts.grid;
    connect(cmdShow, &QPushButton::clicked, this, [this] {
        setSearchGrid();
        searchEnquiry();
    });

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Name of Client:"), txtName);
    left->addRow(QStringLiteral("Telephone No.:"), txtTelephoneNo);
    left->addRow(QStringLiteral("Address :"), txtAddress);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Name of Project :"), txtNameOfProject);
    right->addRow(QStringLiteral("Nature of Work :"), txtNatureOfWork);
    right->addRow(QStringLiteral("Description :"), txtDescription);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdClose);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    top->addLayout(buttons);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgItem, 1);
    setSearchGrid();
    // 1440 twips make an inch, so the window opens just under 10 inches wide and a little over 5
    // high.
    resize(boxes::twips(14355), boxes::twips(7380));
}

void frmSearchEnquiry::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events can come more than once, so the centring goes through m_loadOnce instead of
    // running here directly.
    m_loadOnce.ensure();
}

void frmSearchEnquiry::setSearchGrid()
{
    // The heading row stays the grid's column headings, found rows or none.
    msgItem->setFixedCols(0);
    layOutColumns(msgItem, kHeadings);
}

void frmSearchEnquiry::searchEnquiry()
{
    // Boxes are trimmed in place, so " Hall 3 " becomes "Hall 3" on screen as well; one with
    // blanks only is left as typed. txtNatureOfWork is absent because its code takes part instead.
    for (QLineEdit* b : {txtName, txtAddress, txtTelephoneNo, txtNameOfProject, txtNatureOfWorkCode, txtDescription})
        if (!b->text().trimmed().isEmpty()) b->setText(b->text().trimmed());
    // The conditions go in by position: name, address, telephone, project, nature code,
    // description. All are strings, so two of them swapped would still compile.
    const projects::EnquirySearchResult found = projects::searchEnquiries(
        g_cnnMain, {txtName->text(), txtAddress->text(), txtTelephoneNo->text(), txtNameOfProject->text(),
                    txtNatureOfWorkCode->text(), txtDescription->text()});
    msgItem->setTextRows(msgItem->rows(), found.rows);
    // Fixes the SN column once the rows are in; setSearchGrid takes this back to 0 before the next
    // search.
    msgItem->setFixedCols(1);
    msgItem->setRow(0);
    msgItem->setCol(0);
    // Reported last, when the grid is already in its final state.
    showFailure(found.failure);
}

void frmSearchEnquiry::pickNatureOfWork(int& key)
{
    showHelpList(key, QStringLiteral("MNatureOfWork"), txtNatureOfWorkCode, txtNatureOfWork);
    // The name is looked up again from the code, so that what is shown agrees with what is
    // searched.
    txtNatureOfWork->setText(codeName(QStringLiteral("MNatureOfWork"), txtNatureOfWorkCode->text()));
}
