#pragma once
// The work bar chart print (frmRptWorkBarChart): one chart of the working period with its
// in-use schedule lines in the layout crptWorkBarChart, in a report viewer from which the
// user prints it. Every Print opens a window of its own; the print writes nothing.
#include "reports/ui/documentviewerwindow.h"

class frmRptWorkBarChart : public DocumentViewerWindow {
    Q_OBJECT
public:
    explicit frmRptWorkBarChart(const QString& chartNumber, QWidget* parent = nullptr);

protected:
    QString layoutName() const override;
    // The in-use chart of the number in the current working period, printed today; none
    // says "Nothing to print".
    Failure fill() override;
    QString shownCaption() const override { return QStringLiteral("Work Bar Chart"); }
    QString procedure() const override { return QStringLiteral("SetData"); }

private:
    QString m_chartNumber;
};

// Print of a work bar chart window: a new print window of the chart with that number, as
// a child of `near`'s work area. Nothing happens for a blank number, nor when it could not
// be filled (the reason shown); the window shown, or null.
frmRptWorkBarChart* printWorkBarChart(const QString& chartNumber, QWidget* near);
