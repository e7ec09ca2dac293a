#pragma once
// The work bar chart print (frmRptWorkBarChart): one chart of the working period with its
// in-use schedule lines in the layout crptWorkBarChart, in a report viewer from which the
// user prints it. Every Print opens a window of its own; the print writes nothing.
#include "reports/ui/documentviewerwindow.h"

class frmRptWorkBarChart : public DocumentViewerWindow {
    Q_OBJECT
public:
    explicit frmRptWorkBarChart(QWidget* parent = nullptr);

    // Fills the report with the in-use chart of that number in the current working
    // period, printed today, and shows it in the viewer. None says "Nothing to print" and
    // answers false, as does a failure (shown); the caller then discards the window unshown.
    bool SetData(const QString& strWorkBarChartName);

protected:
    QString layoutName() const override;
    Failure fill() override;
    QString shownCaption() const override { return QStringLiteral("Work Bar Chart"); }
    QString procedure() const override { return QStringLiteral("SetData"); }

private:
    QString m_chartNumber;
};

// Print of a work bar chart window: a new print window of the chart with that number, as
// a child of `near`'s work area. Nothing happens for a blank number; the window shown, or
// null.
frmRptWorkBarChart* printWorkBarChart(const QString& chartNumber, QWidget* near);
