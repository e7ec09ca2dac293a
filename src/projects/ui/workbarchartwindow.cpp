/*
 * Edits the header of a work bar chart and carries it between the window's boxes and the stored
 * record. Loading goes from the database through showChartFields into the boxes, and saving goes
 * back through typedChart; both walk the one table kTexts, so the two directions cannot drift
 * apart. The client stands outside that table: its code sits in a hidden box, from which the name
 * and address are looked up.
 */
#include "projects/ui/workbarchartwindow.h"

#include "core/ui/documentwalk.h"  // voucherToday
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"
#include "projects/projectstore.h"
#include "projects/ui/workbarchartprintwindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace projects;
using F = WorkBarChartField;

namespace {
// The typed boxes under the nature of work, in entry order, with their captions.
constexpr struct {
    int field;
    const char* caption;
} kTypedBoxes[] = {{F::DateOfStartingOfProject, "Date of Starting of Project :"},
                   {F::CoveredArea, "Covered Area :"},
                   {F::PlotArea, "Plot Area :"},
                   {F::Structure, "Structure :"},
                   {F::NameOfContractor, "Name of Contractor :"},
                   {F::TelephoneNo, "Telephone No. :"}};
// The typed text boxes and their columns.
struct TextBox {
    int field;
    QString WorkBarChart::*text;
};
// A text listed here is both shown and saved. Each field number must have a box before
// showChartFields or typedChart runs, because both use the box pointer without testing it.
constexpr TextBox kTexts[] = {{F::NameOfProject, &WorkBarChart::nameOfProject},
                              {F::DateOfStartingOfProject, &WorkBarChart::dateOfStartingOfProject},
                              {F::CoveredArea, &WorkBarChart::coveredArea},
                              {F::PlotArea, &WorkBarChart::plotArea},
                              {F::Structure, &WorkBarChart::structure},
                              {F::NameOfContractor, &WorkBarChart::nameOfContractor},
                              {F::TelephoneNo, &WorkBarChart::telephoneNo},
                              {F::NatureOfWorkCode, &WorkBarChart::natureOfWorkCode},
                              {F::Code, &WorkBarChart::code},
                              {F::Name, &WorkBarChart::name}};
}  // namespace

void showChartFields(const WorkBarChart& chart, const ChartBoxes& boxes)
{
    for (const TextBox& t : kTexts) boxes.txtFields[size_t(t.field)]->setText(chart.*t.text);
    // A chart stored without a valid date takes voucherToday() in the picker, and a later save
    // then stores the date the picker holds.
    boxes.date->setDate(chart.date.isValid() ? chart.date : voucherToday());
}

// The chart comes back with partyCode still empty, so a caller that saves it must fill the code in
// first, as saveDocument does.
WorkBarChart typedChart(const ChartBoxes& boxes)
{
    WorkBarChart chart;
    for (const TextBox& t : kTexts) chart.*t.text = boxes.txtFields[size_t(t.field)]->text();
    chart.date = boxes.date->date();
    return chart;
}

frmWorkBarChart::frmWorkBarChart(QWidget* parent)
    : ProjectDocFrame(QStringLiteral("frmWorkBarChart"), F::NatureOfWorkCode, parent)
{
    setWindowTitle(QStringLiteral("Work Bar Chart"));
    // The client's code needs a box because loading, picking and saving all pass it through there,
    // but the user sees the name instead.
    addBox(F::PartyCode)->hide();
    addBox(F::NameOfProject);
    // The boxes must exist before the rows below place them. The captions wait in the same table,
    // so the second loop lays the boxes out in the order this one adds them.
    for (const auto& b : kTypedBoxes) addBox(b.field);
    // The address follows from the chosen client, so it takes neither typing nor focus, and
    // saveDocument does not read it.
    txtAddress->setReadOnly(true);
    txtAddress->setFocusPolicy(Qt::NoFocus);
    attachPicker(txtPartyName, [this](int& key) { pickParty(key); });

    addFieldRow("Name of Client:", txtPartyName);
    addFieldRow("Address", txtAddress);
    addFieldRow("Name of Project :", txtFields[F::NameOfProject]);
    addFieldRow("Nature of Work :", txtNatureOfWork);
    for (const auto& b : kTypedBoxes) addFieldRow(b.caption, txtFields[size_t(b.field)]);
    finishFields({dtpDate[F::Date], txtPartyName, txtFields[F::NameOfProject], txtNatureOfWork,
                  txtFields[F::DateOfStartingOfProject], txtFields[F::CoveredArea], txtFields[F::PlotArea],
                  txtFields[F::Structure], txtFields[F::NameOfContractor], txtFields[F::TelephoneNo]});
}

void frmWorkBarChart::showEvent(QShowEvent* event)
{
    m_blnIsPayment = true;
    ProjectDocFrame::showEvent(event);
}

void frmWorkBarChart::showDocument(const QString& code)
{
    const auto loaded = loadWorkBarChart(g_cnnMain, code);
    const WorkBarChart* c = versionToShow(loaded);
    // With no version to show, the boxes keep what they held before.
    if (!c) return;
    showChartFields(*c, {txtFields, dtpDate[F::Date]});
    // The code goes into its box first, since showProjectClient is handed the box and not the
    // code.
    txtFields[F::PartyCode]->setText(c->partyCode);
    showProjectClient(txtFields[F::PartyCode], txtPartyName, txtAddress);
}

SaveResult frmWorkBarChart::saveDocument(const QString& code)
{
    WorkBarChart c = typedChart({txtFields, dtpDate[F::Date]});
    // typedChart has already read a code from its box; the one the caller passes replaces it.
    c.code = code;
    c.partyCode = txtFields[F::PartyCode]->text();
    return saveWorkBarChart(g_cnnMain, c, {g_strExhibitionCode, g_strUserCode});
}

// Printing goes by the chart's number, not its Code, and reads the chart from the database, so
// edits that are not yet saved do not appear on paper.
void frmWorkBarChart::printDocument() { printWorkBarChart(txtFields[F::Name]->text(), this); }

void frmWorkBarChart::pickParty(int& key)
{
    pickProjectClient(key, txtFields[F::PartyCode], txtPartyName, txtAddress);
}
