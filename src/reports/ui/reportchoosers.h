#pragma once
// The report choosers: small modal dialogs that ask for a report's parameters and for
// the go-ahead. Screen and Printer confirm (both only confirm: every report opens in a
// window, from which it is printed); Close, Esc and the title bar's close decline. The
// hidden chkMakeReport holds the answer, which makeReport() reads.
#include <QDialog>

class DateBox;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace reports::ui {

class ReportChooser : public QDialog {
    Q_OBJECT
public:
    explicit ReportChooser(QWidget* parent = nullptr);

    // True after Screen or Printer; false after Close, Esc or the title bar's close.
    bool makeReport() const;

    // Rights of the opening menu entry, when the opener asks for them; never read here.
    bool m_blnView = false;
    bool m_blnAdd = false;
    bool m_blnModify = false;
    bool m_blnDelete = false;

    QCheckBox* chkMakeReport;
    QPushButton* cmdScreen;
    QPushButton* cmdPrinter;
    QPushButton* cmdClose;

protected:
    // The row of Screen, Printer, Close; the caller lays it under its fields.
    QWidget* buttonRow();
    // A step that reads typed values before the dialog ends; false keeps it open.
    virtual bool acceptValues() { return true; }
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void confirm(int printDevice);
};

// The framed "Date From:" and "Date To:" pickers of the date choosers.
QWidget* dateRangeFrame(QWidget* parent, DateBox** from, DateBox** to);

class frmRptDateFromTo : public ReportChooser {
    Q_OBJECT
public:
    explicit frmRptDateFromTo(QWidget* parent = nullptr);

    QDate dateFrom() const;
    QDate dateTo() const;

    DateBox* dtpDateFrom;
    DateBox* dtpDateTo;

protected:
    bool acceptValues() override;
    void showEvent(QShowEvent* event) override;
};

class frmRptPrintReport : public ReportChooser {
    Q_OBJECT
public:
    explicit frmRptPrintReport(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

class frmRptSlNoFromTo : public ReportChooser {
    Q_OBJECT
public:
    explicit frmRptSlNoFromTo(QWidget* parent = nullptr);

    QLineEdit* txtSlNoFrom;
    QLineEdit* txtSlNoTo;
};

}  // namespace reports::ui

using reports::ui::frmRptDateFromTo;
using reports::ui::frmRptPrintReport;
using reports::ui::frmRptSlNoFromTo;
