#pragma once
// The tick-list choosers: every row of one master table with a tick, each tick stored
// at once in the row's Tag, so that the report (or label print) that follows, and the
// next chooser over the same table, find the rows the user ticked.
#include "core/ui/selformaster.h"
#include "reports/ui/reportchoosers.h"

class DateBox;
class FlexGrid;
class QLineEdit;
class QPushButton;

namespace reports::ui {

// The master tables a tick chooser may offer: each has Code, Name and Tag.
bool isTickListTable(const QString& table);

class frmRptList : public ReportChooser {
    Q_OBJECT
public:
    explicit frmRptList(QWidget* parent = nullptr);

    QString strListTableName;
    QString strFormCaption;  // kept for the caller; shown nowhere

    // Fills the grid with the table's rows by Name, ticked where Tag is set.
    void ShowForm();

    QLineEdit* txtSelection;
    FlexGrid* msgSelection;
    QPushButton* cmdSelectionAll;
    QPushButton* cmdSelectionNone;
    QPushButton* cmdSelectionSelect;
    QPushButton* cmdSelectionUnselect;

protected:
    // The date-range variant puts its dates above the list.
    QWidget* selectFrame();
    void changeEvent(QEvent* event) override;
    bool m_focusSearchOnActivation = true;

private:
    void tickAll(bool tick);
    void tickSelected(bool tick);
    void toggleCurrent();

    clsSelForMasterCon m_sel;
    QString m_table;  // the listed table, checked against the tick lists' tables
};

// The tick list with a date range above it; nothing opens it yet.
class frmRptDateList : public frmRptList {
    Q_OBJECT
public:
    explicit frmRptDateList(QWidget* parent = nullptr);

    void ShowForm();

    DateBox* dtpDateFrom;
    DateBox* dtpDateTo;
};

}  // namespace reports::ui

using reports::ui::frmRptDateList;
using reports::ui::frmRptList;
