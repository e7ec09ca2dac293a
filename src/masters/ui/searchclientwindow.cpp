#include "masters/ui/searchclientwindow.h"

#include "core/globals.h"
#include "core/ui/rights.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/documentwindows.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "masters/clientstore.h"
#include "masters/ui/clientwindows.h"
#include "masters/ui/fieldfeel.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using boxes::named;
using boxes::twips;
using namespace masters;

namespace {

enum Column {
    ColSerial, ColName, ColFathersName, ColCategory, ColPhone, ColMobile, ColAddress, ColArea, ColCity, ColState,
    ColPin, ColTenth, ColMedium, ColNote, ColFax, ColEmail, ColCode, ColConfirmed, ColumnCount
};

struct Heading {
    const char* text;
    int width;  // twips; 0 hides the column
};

const Heading kHeadings[ColumnCount] = {
    {"SN", 400},       {"Client Name", 1500}, {"Father's Name", 1500}, {"Category", 1000}, {"Phone", 1200},
    {"Mobile No.", 1200}, {"Address", 1500}, {"Area", 1000},          {"City", 1000},     {"State", 1000},
    {"Pin", 800},      {"10 %age", 400},      {"Medium", 300},         {"Note", 2000},     {"Fax", 700},
    {"Email", 700},    {"Code", 0},           {"Confirmed", 800},
};

constexpr int kFirstClientRow = 2;  // row 1 is the empty row that sorts

QStringList gridTexts(int serial, const ClientSearchRow& r)
{
    return {QString::number(serial), r.name,  r.fathersName, r.category, r.phone,  r.mobile,
            r.address,               r.area,  r.city,        r.state,    r.pin,    r.tenthPercent,
            r.medium,                r.note,  r.fax,         r.email,    r.code,
            r.confirmed ? QStringLiteral("Confirmed") : QString()};
}

bool isNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// Ascending: numbers by value before texts, texts alphabetically without regard to case.
bool sortsBefore(const QString& a, const QString& b)
{
    const bool na = isNumber(a), nb = isNumber(b);
    if (na && nb) return a.trimmed().toDouble() < b.trimmed().toDouble();
    if (na != nb) return na;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

QLineEdit* criterion(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumWidth(twips(2800));
    return box;
}

}  // namespace

frmSearchClient::frmSearchClient(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSearchClient"));
    setWindowTitle(QStringLiteral("Search Client"));
    txtName = criterion(this, "txtName");
    txtFatherName = criterion(this, "txtFatherName");
    txtAddress = criterion(this, "txtAddress");
    txtPhone = criterion(this, "txtPhone");
    txtMobile = criterion(this, "txtMobile");
    txtCategory = criterion(this, "txtCategory");
    txtCategoryCode = new QLineEdit(this);
    txtCategoryCode->hide();
    chkStudentConfirmed = named(new QCheckBox(QStringLiteral("Student Confirmed "), this), "chkStudentConfirmed");
    cmdShow = new QPushButton(QStringLiteral("&Search"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdConfirmStudent = new QPushButton(QStringLiteral("Confir&m Student"), this);
    cmdPrint = new QPushButton(QStringLiteral("&Print Student"), this);
    // The admission form window is registered by the program (masters cannot link it).
    cmdPrint->setEnabled(hasDocumentWindow(documentkind::kAdmissionForm));
    for (QPushButton* b : {cmdShow, cmdClose, cmdConfirmStudent, cmdPrint}) b->setMinimumWidth(twips(1400));
    cmdShow->setDefault(true);
    msgItem = named(new FlexGrid(this), "msgItem");

    auto* criteria = new QGridLayout;
    const auto add = [&](int row, int col, const QString& label, QWidget* box) {
        criteria->addWidget(new QLabel(label, this), row, col * 2);
        criteria->addWidget(box, row, col * 2 + 1);
    };
    add(0, 0, QStringLiteral("Name of Client:"), txtName);
    add(1, 0, QStringLiteral("Father's Name :"), txtFatherName);
    add(2, 0, QStringLiteral("Address :"), txtAddress);
    add(0, 1, QStringLiteral("Phone :"), txtPhone);
    add(1, 1, QStringLiteral("Mobile :"), txtMobile);
    add(2, 1, QStringLiteral("Category :"), txtCategory);
    criteria->addWidget(chkStudentConfirmed, 0, 4);
    criteria->setColumnMinimumWidth(4, twips(600));
    criteria->setColumnStretch(5, 1);
    auto* buttons = new QVBoxLayout;
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(cmdShow);
    firstRow->addWidget(cmdClose);
    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(cmdConfirmStudent);
    secondRow->addWidget(cmdPrint);
    buttons->addLayout(firstRow);
    buttons->addLayout(secondRow);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(criteria, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgItem, 1);

    QWidget* order[] = {txtName, txtFatherName, txtAddress, txtPhone, txtMobile, txtCategory,
                        chkStudentConfirmed, cmdShow, cmdClose, cmdConfirmStudent, cmdPrint};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    attachPicker(txtCategory, [this](int& key) { pickCategory(key); });
    connect(txtCategory, &QLineEdit::editingFinished, this, &frmSearchClient::tidyCategory);
    connect(cmdShow, &QPushButton::clicked, this, &frmSearchClient::cmdShow_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this]() { boxes::closeChildWindow(this); });
    connect(cmdConfirmStudent, &QPushButton::clicked, this, &frmSearchClient::cmdConfirmStudent_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSearchClient::cmdPrint_Click);
    connect(msgItem, &QTableWidget::cellClicked, this, [this](int row, int col) {
        msgItem_Click(row + msgItem->fixedRows(), col);
    });
    // A client's follow-ups: the diary registers its window.
    connect(msgItem, &QTableWidget::cellDoubleClicked, this, [this] {
        const QString code = selectedClientCode();
        if (!code.isEmpty()) openDocumentWindow(documentkind::kClientFollowup, code, this);
    });
    boxes::selectWholeTextOnFocus(this);
}

QSize frmSearchClient::sizeHint() const { return {twips(19290), twips(8880)}; }

void frmSearchClient::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_loadOnce.ensure();
}

void frmSearchClient::load()
{
    setGrid(true);
    boxes::centreInParent(this);
}

void frmSearchClient::setGrid(bool reset)
{
    if (reset) msgItem->setRows(msgItem->fixedRows());
    msgItem->setCols(ColumnCount);
    msgItem->setFixedRows(1);
    for (int c = 0; c < ColumnCount; ++c) {
        msgItem->setTextMatrix(0, c, QLatin1String(kHeadings[c].text));
        msgItem->setColWidth(c, kHeadings[c].width == 0 ? 0 : twips(kHeadings[c].width));
    }
}

void frmSearchClient::cmdShow_Click()
{
    for (QLineEdit* box : {txtName, txtAddress, txtPhone, txtFatherName, txtMobile, txtCategoryCode})
        box->setText(box->text().trimmed());
    ClientSearchCriteria criteria;
    criteria.name = txtName->text();
    criteria.fathersName = txtFatherName->text();
    criteria.address = txtAddress->text();
    criteria.phone = txtPhone->text();
    criteria.mobile = txtMobile->text();
    if (!txtCategory->text().trimmed().isEmpty()) criteria.categoryCode = txtCategoryCode->text();
    criteria.studentConfirmed = chkStudentConfirmed->isChecked();

    const Fetched<QVector<ClientSearchRow>> found = searchClients(g_cnnMain, criteria);
    const QVector<ClientSearchRow>& rows = found.value();
    setGrid(true);
    if (!found.ok()) {
        showFailure(found.failure);
        return;
    }
    // The row under the headings: a click there sorts by that column.
    const int sortRow = msgItem->addRow(QStringList(ColumnCount, QString()));
    for (int c = 0; c < ColumnCount; ++c)
        if (QTableWidgetItem* item = msgItem->item(sortRow - msgItem->fixedRows(), c))
            item->setToolTip(QStringLiteral("Click to sort by this column"));
    int serial = 0;
    for (const ClientSearchRow& r : rows) msgItem->addRow(gridTexts(++serial, r));
    // No client is chosen until the user picks one.
    msgItem->setCurrentCell(-1, -1);
}

void frmSearchClient::msgItem_Click(int row, int col)
{
    if (row != 1 || msgItem->rows() <= kFirstClientRow) return;
    QVector<QStringList> rows;
    for (int r = kFirstClientRow; r < msgItem->rows(); ++r) {
        QStringList texts;
        for (int c = 0; c < ColumnCount; ++c) texts << msgItem->textMatrix(r, c);
        rows << texts;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [col](const QStringList& a, const QStringList& b) { return sortsBefore(a[col], b[col]); });
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < ColumnCount; ++c) msgItem->setTextMatrix(kFirstClientRow + i, c, rows[i][c]);
}

QString frmSearchClient::selectedClientCode() const
{
    const int row = msgItem->row();
    if (msgItem->rows() < 2 || row < kFirstClientRow) return QString();
    return msgItem->textMatrix(row, ColCode).trimmed();
}

void frmSearchClient::cmdConfirmStudent_Click()
{
    const QString code = selectedClientCode();
    if (code.isEmpty()) return;
    auto* client = new frmClient;
    setRights(client, QStringLiteral("mnuMasterClient"));
    if (!client->m_blnModify) {
        refuseForRights();
        delete client;
        return;
    }
    client->m_blnDirectlyOpened = true;
    showChildWindow(client, this);
    client->showSingleClient(code);
}

void frmSearchClient::cmdPrint_Click()
{
    const QString code = selectedClientCode();
    if (!code.isEmpty()) openDocumentWindow(documentkind::kAdmissionForm, code, this);
}

void frmSearchClient::pickCategory(int& key)
{
    showHelpList(key, QStringLiteral("ClientCategory"), txtCategoryCode, txtCategory);
    if (txtCategoryCode->text().trimmed().isEmpty()) txtCategory->clear();
    tidyCategory();
}

void frmSearchClient::tidyCategory()
{
    if (txtCategory->text().trimmed().isEmpty()) {
        txtCategoryCode->clear();
        return;
    }
    txtCategory->setText(codeName(QStringLiteral("ClientCategory"), txtCategoryCode->text()));
}
