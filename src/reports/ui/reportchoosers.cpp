/*
 * Asks the user whether a report goes to the screen or the printer, with or without a range to
 * fill in first. Screen and Printer both run through confirm, which lets the derived dialog check
 * its values, then records the device in g_intPrintDevice and accepts; closing or rejecting clears
 * the flag that makeReport returns. Each derived dialog lays out its own boxes and puts the shared
 * button row below them.
 */
#include "reports/ui/reportchoosers.h"

#include "core/ui/boxbehaviour.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/dialogparts.h"
#include "core/ui/inputfeel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using boxes::named;

namespace reports::ui {

ReportChooser::ReportChooser(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Never seen by the user: it carries the answer that makeReport gives once the dialog has
    // ended.
    chkMakeReport = named(new QCheckBox(this), "chkMakeReport");
    chkMakeReport->setChecked(true);
    chkMakeReport->setVisible(false);
    QStyle* s = style();
    cmdScreen = makeButton(this, "cmdScreen", QStringLiteral("&Screen"), s->standardIcon(QStyle::SP_ComputerIcon));
    cmdPrinter = makeButton(this, "cmdPrinter", QStringLiteral("&Printer"),
                            s->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdClose = makeButton(this, "cmdClose", QStringLiteral("&Close"), s->standardIcon(QStyle::SP_DialogCloseButton));
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter in an input box could
    // press one of them.
    for (QPushButton* b : {cmdScreen, cmdPrinter, cmdClose}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // A hidden Printer keeps its place, so Screen and Close stay where the user knows them.
    QSizePolicy keep = cmdPrinter->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    cmdPrinter->setSizePolicy(keep);
    // Device 1 is the screen, 2 the printer.
    connect(cmdScreen, &QPushButton::clicked, this, [this] { confirm(1); });
    connect(cmdPrinter, &QPushButton::clicked, this, [this] { confirm(2); });
    connect(cmdClose, &QPushButton::clicked, this, &ReportChooser::reject);
}

bool ReportChooser::makeReport() const { return chkMakeReport->isChecked(); }

// The layout moves the three buttons from the dialog into the new row, so a dialog should call
// this once; a second call would take them out of the first row.
QWidget* ReportChooser::buttonRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cmdScreen);
    layout->addWidget(cmdPrinter);
    layout->addWidget(cmdClose);
    return row;
}

void ReportChooser::confirm(int printDevice)
{
    // Refused values leave the dialog open, with the flag and the print device as they were.
    if (!acceptValues()) return;
    // Set again because an earlier decline of the same dialog object may have cleared it.
    chkMakeReport->setChecked(true);
    g_intPrintDevice = printDevice;
    done(QDialog::Accepted);
}

// Escape arrives here as well as the Close button. The flag is cleared before the base class ends
// the dialog, so whoever waits for it already finds the answer.
void ReportChooser::reject()
{
    chkMakeReport->setChecked(false);
    QDialog::reject();
}

void ReportChooser::closeEvent(QCloseEvent* event)
{
    // The title bar's close declines, as Close does.
    chkMakeReport->setChecked(false);
    QDialog::closeEvent(event);
}

// ---- date range

QWidget* dateRangeFrame(QWidget* parent, DateBox** from, DateBox** to)
{
    // The frame owns both boxes; the caller gets pointers to them and sets the dates itself.
    // Neither out-pointer may be null.
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(frame);
    *from = new DateBox(frame);
    (*from)->setObjectName(QStringLiteral("dtpDateFrom"));
    *to = new DateBox(frame);
    (*to)->setObjectName(QStringLiteral("dtpDateTo"));
    form->addRow(QStringLiteral("Date From:"), *from);
    form->addRow(QStringLiteral("Date To:"), *to);
    return frame;
}

frmRptDateFromTo::frmRptDateFromTo(QWidget* parent) : ReportChooser(parent)
{
    setObjectName(QStringLiteral("frmRptDateFromTo"));
    QWidget* frame = dateRangeFrame(this, &dtpDateFrom, &dtpDateTo);
    // Both ends start at g_dtToday, a range of one day.
    dtpDateFrom->setDate(g_dtToday);
    dtpDateTo->setDate(g_dtToday);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttonRow());
    // Ties the dialog to the size its contents need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Each call places its second widget right after its first, so the chain is built from front
    // to back.
    setTabOrder(dtpDateFrom, dtpDateTo);
    setTabOrder(dtpDateTo, cmdScreen);
    setTabOrder(cmdScreen, cmdPrinter);
    setTabOrder(cmdPrinter, cmdClose);
}

QDate frmRptDateFromTo::dateFrom() const { return dtpDateFrom->date(); }
QDate frmRptDateFromTo::dateTo() const { return dtpDateTo->date(); }

// The second date is committed only if the first was accepted, so at most one box refuses at a
// time. Confirming depends on this running before the dates are read.
bool frmRptDateFromTo::acceptValues()
{
    // A date still being typed counts; an impossible one is refused by its box.
    return dtpDateFrom->commit() && dtpDateTo->commit();
}

void frmRptDateFromTo::showEvent(QShowEvent* event)
{
    ReportChooser::showEvent(event);
    // Done at every showing, so a dialog that is used again also starts at the first date.
    dtpDateFrom->setFocus();
}

// ---- buttons alone

frmRptPrintReport::frmRptPrintReport(QWidget* parent) : ReportChooser(parent)
{
    setObjectName(QStringLiteral("frmRptPrintReport"));
    // Turns back on what the base constructor turned off: with no box to type in, Enter can go
    // straight to Screen.
    cmdScreen->setAutoDefault(true);
    cmdScreen->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buttonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(cmdScreen, cmdPrinter);
    setTabOrder(cmdPrinter, cmdClose);
}

void frmRptPrintReport::showEvent(QShowEvent* event)
{
    ReportChooser::showEvent(event);
    cmdScreen->setFocus();
}

// ---- serial-number range

frmRptSlNoFromTo::frmRptSlNoFromTo(QWidget* parent) : ReportChooser(parent)
{
    setObjectName(QStringLiteral("frmRptSlNoFromTo"));
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(frame);
    // Both boxes start at 1, which asks for the first number alone.
    txtSlNoFrom = named(new QLineEdit(QStringLiteral("1"), frame), "txtSlNoFrom");
    txtSlNoTo = named(new QLineEdit(QStringLiteral("1"), frame), "txtSlNoTo");
    for (QLineEdit* box : {txtSlNoFrom, txtSlNoTo}) {
        attachKeyFilter(box, KeyFilterKind::Number);
        // With the old number selected on entry, typing replaces it instead of adding digits to
        // it.
        selectWholeTextOnFocus(box);
    }
    form->addRow(QStringLiteral("Sl. No. From:"), txtSlNoFrom);
    form->addRow(QStringLiteral("Sl. No. To:"), txtSlNoTo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The focus starts on Screen; the boxes come last in the tab order.
    setTabOrder(cmdScreen, cmdPrinter);
    setTabOrder(cmdPrinter, cmdClose);
    setTabOrder(cmdClose, txtSlNoFrom);
    setTabOrder(txtSlNoFrom, txtSlNoTo);
    // The dialog is not visible yet; Qt remembers the choice and gives Screen the focus when the
    // window becomes active.
    cmdScreen->setFocus();
}

}  // namespace reports::ui
