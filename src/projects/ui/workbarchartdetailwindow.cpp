/*
 * Shows one client's work bar charts and edits the schedule lines of the chart selected. Picking a
 * client refills the chart list and shows its first chart; a click on another line takes the same
 * path through showListedChart, which loads the header by Code and the schedule by number.
 * m_shownChart ties the schedule grid to a chart: it is set when lines are loaded, cleared when
 * the grids are laid out anew or the lines cannot be read, and save() stores nothing while it is
 * empty.
 */
#include "projects/ui/workbarchartdetailwindow.h"

#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"
#include "projects/projectstore.h"
#include "projects/workbarchartstore.h"
#include "projects/ui/projectdocframe.h"
#include "projects/ui/workbarchartprintwindow.h"
#include "projects/ui/workbarchartwindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

using namespace projects;
using F = WorkBarChartField;

namespace {

struct Column {
    const char* heading;
    int width;  // twips; 0 hides the column
};
// The two columns without a heading carry each chart's Code and number for showListedChart to read
// back.
constexpr Column kWorkList[kWorkListColumns] = {{"SN", 300}, {"ID", 300}, {"Date", 900},
                                                {"Work", 3000}, {"", 0}, {"", 0}};
constexpr Column kSchedule[kScheduleColumns] = {{"SN", 300}, {"Date", 1000}, {"Description", 4000},
                                                {"Remark", 2000}};
constexpr int kLineHeight = 800;  // twips

// The header frame's boxes below the number and date, with their captions.
constexpr struct {
    int field;
    const char* caption;
} kHeaderBoxes[] = {{F::NameOfProject, "Name of Project :"},
                    {F::NatureOfWorkCode, "Nature of Work :"},
                    {F::DateOfStartingOfProject, "Project Starting Dt. :"},
                    {F::CoveredArea, "Covered Area :"},
                    {F::PlotArea, "Plot Area :"},
                    {F::Structure, "Structure :"},
                    {F::NameOfContractor, "Name of Contractor :"},
                    {F::TelephoneNo, "Telephone No. :"}};

// N comes from the table itself, so column count and headings agree. Setting the rows to 1 drops
// the lines below the heading, which is how both grids are emptied before a refill.
template <int N>
void layOut(FlexGrid* grid, const Column (&columns)[N])
{
    grid->setFixedRows(1);
    grid->setRows(1);
    grid->setCols(N);
    grid->setFixedCols(1);
    for (int c = 0; c < N; ++c) {
        grid->setTextMatrix(0, c, QLatin1String(columns[c].heading));
        grid->setColWidth(c, boxes::twips(columns[c].width));
    }
}

}  // namespace

frmWorkBarChartDetail::frmWorkBarChartDetail(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmWorkBarChartDetail"));
    setWindowTitle(QStringLiteral("Work Bar Chart Detail"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    frmParty = named(new QGroupBox(this), "frmParty");
    txtPartyName = named(new QLineEdit(frmParty), "txtPartyName");
    // Made by hand because addBox would place it in fraDetail, while this box belongs to the
    // client's frame.
    txtFields[F::PartyCode] = new QLineEdit(frmParty);
    txtFields[F::PartyCode]->setObjectName(QStringLiteral("txtFields2"));
    txtFields[F::PartyCode]->hide();
    txtAddress = named(new QPlainTextEdit(frmParty), "txtAddress");
    txtAddress->setReadOnly(true);
    txtAddress->setEnabled(false);
    txtAddress->setFixedHeight(txtAddress->fontMetrics().lineSpacing() * 3 + 2 * txtAddress->frameWidth() + 8);
    attachPicker(txtPartyName, [this](int& key) { pickParty(key); });
    auto* partyGrid = new QGridLayout(frmParty);
    partyGrid->addWidget(new QLabel(QStringLiteral("Name of Client:"), frmParty), 0, 0);
    partyGrid->addWidget(txtPartyName, 0, 1);
    partyGrid->addWidget(new QLabel(QStringLiteral("Address"), frmParty), 1, 0, Qt::AlignTop);
    partyGrid->addWidget(txtAddress, 1, 1);

    vsfgWorkList = named(new FlexGrid(this), "vsfgWorkList");
    vsfgWorkList->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(vsfgWorkList, &QAbstractItemView::clicked, this, [this] { showListedChart(); });

    fraDetail = named(new QGroupBox(this), "fraDetail");
    auto* grid = new QGridLayout(fraDetail);
    addBox(F::Code)->hide();
    addBox(F::Name)->setEnabled(false);
    dtpDate[F::Date] = new DateBox(fraDetail);
    dtpDate[F::Date]->setObjectName(QStringLiteral("dtpDate3"));
    grid->addWidget(new QLabel(QStringLiteral("Sl No.:"), fraDetail), 0, 0);
    grid->addWidget(txtFields[F::Name], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2, Qt::AlignRight);
    grid->addWidget(dtpDate[F::Date], 0, 3);
    txtNatureOfWork = named(new QLineEdit(fraDetail), "txtNatureOfWork");
    attachPicker(txtNatureOfWork, [this](int& key) { pickNatureOfWork(key); });
    int row = 1;
    for (const auto& b : kHeaderBoxes) {
        // A row shows the box made for its field, except the nature of work: its code box is
        // hidden and the row shows txtNatureOfWork. The eight entries fill rows 1 to 8, below the
        // number and date.
        QWidget* box = txtNatureOfWork;
        if (b.field == F::NatureOfWorkCode)
            addBox(b.field)->hide();
        else
            box = addBox(b.field);
        grid->addWidget(new QLabel(QLatin1String(b.caption), fraDetail), row, 0);
        grid->addWidget(box, row++, 1, 1, 3);
    }
    boxes::selectWholeTextOnFocus(fraDetail);

    vsfgDetail = named(new FlexGrid(this), "vsfgDetail");
    vsfgDetail->setWordWrap(true);
    vsfgDetail->setEditable(true);
    // Refuses the edit for column 0, the serial number; date, description and remark, columns 1 to
    // 3, may be edited.
    connect(vsfgDetail, &FlexGrid::beforeEdit, this, [](int, int col, bool& cancel) { cancel = col < ScheduleDate; });

    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    for (QPushButton* b : {cmdSave, cmdClose, cmdPrint}) b->setAutoDefault(false);
    connect(cmdSave, &QPushButton::clicked, this, &frmWorkBarChartDetail::save);
    connect(cmdPrint, &QPushButton::clicked, this, &frmWorkBarChartDetail::print);
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });

    auto* left = new QVBoxLayout;
    left->addWidget(frmParty);
    left->addWidget(vsfgWorkList, 1);
    left->addWidget(fraDetail);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdSave, cmdClose, cmdPrint}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(vsfgDetail, 1);
    layout->addLayout(buttons);
    vsfgWorkList->setMinimumWidth(boxes::twips(4800));
    vsfgDetail->setMinimumWidth(boxes::twips(7600));
    setTabOrder(txtPartyName, vsfgWorkList);
    setGridLayout();
}

QLineEdit* frmWorkBarChartDetail::addBox(int index)
{
    auto* box = new QLineEdit(fraDetail);
    box->setObjectName(QStringLiteral("txtFields%1").arg(index));
    txtFields[size_t(index)] = box;
    return box;
}

void frmWorkBarChartDetail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_loadOnce.ensure();
}

// Runs when the window shows, not in the constructor, because setForm reads the caption, which the
// opener sets after construction.
void frmWorkBarChartDetail::load()
{
    setForm(3, true);
    setGridLayout();
    boxes::centreInParent(this);
    txtPartyName->setFocus();
}

void frmWorkBarChartDetail::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through the button, so both ways of closing run the same code. With Close hidden
    // the key is passed on to QWidget.
    if (event->key() == Qt::Key_Escape && cmdClose->isVisible()) {
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmWorkBarChartDetail::setForm(int intMode, bool blnEnableVisible)
{
    // The schedule is written only by a user who may add or modify its lines.
    cmdSave->setVisible(blnEnableVisible && (m_blnAdd || m_blnModify));
    cmdClose->setVisible(blnEnableVisible);
    cmdPrint->setVisible(blnEnableVisible);
    fraDetail->setEnabled(blnEnableVisible);
    static const char* const kSuffix[] = {"", " -View", " -Edit", " -Add"};
    // Modes 1 to 3 have a suffix: the caption "Chart" in mode 3 becomes "Chart -Add". The range
    // test keeps any other number from reading outside the array.
    setWindowTitle(m_strFormCaption + QLatin1String(intMode >= 1 && intMode <= 3 ? kSuffix[intMode] : ""));
    m_intMode = intMode;
}

void frmWorkBarChartDetail::setGridLayout()
{
    layOut(vsfgDetail, kSchedule);
    layOut(vsfgWorkList, kWorkList);
    // With the grid emptied the number has to go too; otherwise Save would send no lines at all
    // under the chart shown before.
    m_shownChart.clear();
}

void frmWorkBarChartDetail::pickParty(int& key)
{
    pickProjectClient(key, txtFields[F::PartyCode], txtPartyName, txtAddress);
    // Runs whether or not the client changed, and shows the first listed chart again.
    fillChartList();
}

void frmWorkBarChartDetail::pickNatureOfWork(int& key)
{
    showHelpList(key, QStringLiteral("MNatureOfWork"), txtFields[F::NatureOfWorkCode], txtNatureOfWork);
    txtNatureOfWork->setText(codeName(QStringLiteral("MNatureOfWork"), txtFields[F::NatureOfWorkCode]->text()));
}

void frmWorkBarChartDetail::fillChartList()
{
    // Clears both grids and the shown chart before reading, so a failure or an empty result cannot
    // leave the former client's charts in place.
    setGridLayout();
    const Fetched<QVector<ListedChart>> charts =
        chartsOfClient(g_cnnMain, txtFields[F::PartyCode]->text(), g_strExhibitionCode);
    showFailure(charts.failure);
    if (charts.value().isEmpty()) {
        // No chart of this client: the header of another client's chart would mislead.
        emptyHeader();
        return;
    }
    int sn = 0;
    // The chart's number goes in twice, once to be seen in column 1 and once in hidden column 5,
    // where showListedChart reads it. A chart of 5 March 2024 shows as 05/03/24.
    for (const ListedChart& c : charts.value())
        vsfgWorkList->addRow({QString::number(++sn), c.name, c.date.toString(QStringLiteral("dd/MM/yy")),
                              c.nameOfProject, c.code, c.name});
    vsfgWorkList->setRow(1);
    // Called directly because the clicked signal comes from the mouse, not from setRow.
    showListedChart();
}

void frmWorkBarChartDetail::showListedChart()
{
    const int row = vsfgWorkList->row();
    // Row 0 is the heading, and rows() counts it: with three charts listed rows() is 4 and rows 1
    // to 3 are accepted.
    if (row < 1 || row >= vsfgWorkList->rows()) return;
    vsfgDetail->clearRows();
    getDetail(vsfgWorkList->textMatrix(row, WorkListCode));
    fillScheduleGrid(vsfgWorkList->textMatrix(row, WorkListName));
}

void frmWorkBarChartDetail::emptyHeader()
{
    // A default-built chart goes through the same function that shows real ones. The nature's
    // visible name is not among the boxes handed over, so it is cleared separately.
    showChartFields(WorkBarChart{}, {txtFields, dtpDate[F::Date]});
    txtNatureOfWork->clear();
}

void frmWorkBarChartDetail::getDetail(const QString& strRegistrationCode)
{
    const QString code = strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode;
    const Fetched<std::optional<WorkBarChart>> loaded = loadWorkBarChart(g_cnnMain, code);
    showFailure(loaded.failure);
    if (!loaded.value()) {
        emptyHeader();
        txtAddress->clear();
        return;
    }
    showChartFields(*loaded.value(), {txtFields, dtpDate[F::Date]});
    txtNatureOfWork->setText(codeName(QStringLiteral("MNatureOfWork"), txtFields[F::NatureOfWorkCode]->text()));
}

void frmWorkBarChartDetail::fillScheduleGrid(const QString& chartNumber)
{
    vsfgDetail->clearRows();
    // Set before the read, so that a chart with no stored lines yet can still have new ones saved
    // under it; the failure branch below takes it back.
    m_shownChart = chartNumber.trimmed();
    if (m_shownChart.isEmpty()) return;
    // Read by the listed number, which every version of the chart keeps, so a header
    // saved again since the list was filled still shows (and saves) its own lines.
    const Fetched<QVector<ScheduleLine>> stored = scheduleLines(g_cnnMain, m_shownChart);
    if (!stored.ok()) {
        showFailure(stored.failure);
        // Without a number Save does nothing, so stored lines that could not be read are not
        // replaced by an empty grid.
        m_shownChart.clear();
        return;
    }
    for (const ScheduleLine& line : scheduleGrid(stored.value())) {
        const int r = vsfgDetail->addRow({line.slNo, line.scheduleDate, line.description, line.remark});
        // 800 twips are 40 points, which gives a long description room to wrap.
        vsfgDetail->setRowHeightOf(r, boxes::twips(kLineHeight));
    }
}

void frmWorkBarChartDetail::save()
{
    // The schedule is written in place of the shown one: the add or the modify right.
    const bool allowed = rightAllows(this, RecordAction::Save, FormMode::Add, true)
                         || rightAllows(this, RecordAction::Save, FormMode::Edit, true);
    // The right is tested here as well as in setForm, which hides the button, and an empty number
    // means there is no chart to store the lines under.
    if (m_shownChart.isEmpty() || !allowed) return;
    // A cell still being edited has its text in the editor; it must be committed before the loop
    // reads the grid, or the last change would be lost.
    if (vsfgDetail->isEditing()) vsfgDetail->commitEdit();
    QVector<ScheduleLine> lines;
    // Starts below the heading and takes the lines as they stand, in grid order, the entry line on
    // top included.
    for (int r = 1; r < vsfgDetail->rows(); ++r)
        lines.append({vsfgDetail->textMatrix(r, ScheduleSN), vsfgDetail->textMatrix(r, ScheduleDate),
                      vsfgDetail->textMatrix(r, ScheduleDescription), vsfgDetail->textMatrix(r, ScheduleRemark)});
    const SaveResult saved =
        saveSchedule(g_cnnMain, m_shownChart, txtFields[F::PartyCode]->text(), lines, g_strUserCode);
    // Whatever the reason, the focus goes to the client box; the fields named in the reasons are
    // not looked at.
    showWhyNotSaved(saved, [this](const Reasons&) { txtPartyName->setFocus(); });
}

// The number goes over as it stands, empty when no chart is shown.
void frmWorkBarChartDetail::print() { printWorkBarChart(m_shownChart, this); }
