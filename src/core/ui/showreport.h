#pragma once
// The text report viewer: a child window of the main window that shows a text bill or
// report and prints it in a fixed-pitch font. Once a print has started, Print does
// nothing for 15 seconds, so a double press never sends the bill twice.
#include "core/reprintguard.h"

#include <QPrinter>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class frmShowReport : public QWidget {
    Q_OBJECT
public:
    explicit frmShowReport(QWidget* parent = nullptr);

    QPlainTextEdit* rtReport;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;

    // The caller loads the report's text here, as plain text.
    void setReportText(const QString& text);

    // The printer Print uses (the system's default until the caller changes it).
    QPrinter& printer() { return m_printer; }

    // True while Print would start a job.
    bool printFlag() const { return m_guard.ready(); }

    // The font a text report is printed in: "Courier New" 10 points, or a fixed-pitch
    // font the system has in its place.
    static QFont printFont();

public slots:
    void print();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPrinter m_printer;
    ReprintGuard m_guard;
};

// Prints text line by line on a printer in the given font; a form feed starts a new
// page. Returns false when the printer could not be opened.
bool printPlainText(QPrinter& printer, const QString& text, const QFont& font);
