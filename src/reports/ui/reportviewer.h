#pragma once
// The report viewer: a window (shown as a child of the main window) with the pages of
// one report in a print preview, page navigation, zoom, Print through the printer
// dialog and Export PDF. Every report, bill and label window of the program shows its
// report here.
#include "reports/engine/pagemodel.h"
#include "reports/engine/report.h"

#include <QWidget>

class QComboBox;
class QGraphicsView;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;
class QToolButton;

namespace reports {

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Lays the report out and shows it; false with the reason when it cannot be laid out
    // (the viewer then stays empty and the caller reports the reason).
    bool showReport(const Report& report, QString* error = nullptr);
    void setPages(PageModel pages);
    const PageModel& pages() const { return m_pages; }

    int pageCount() const { return m_pages.pageCount(); }
    int currentPage() const;             // 1-based, 0 when there is no page
    void setCurrentPage(int page);       // 1-based
    void fitToWidth();
    void fitToPage();
    void setZoomPercent(int percent);
    qreal zoomFactor() const;

    // Pages (1-based, first and last) that the preview holds drawn: the ones around the
    // page in view; the others are blank until the user comes near them.
    QPair<int, int> drawnPages() const { return {m_drawnFirst + 1, m_drawnLast + 1}; }

    // Writes the pages into a PDF file; a failure is shown in a message box.
    bool exportPdf(const QString& file);
    // Prints the pages (all, or the range the printer holds) on a printer set up by the caller.
    bool printTo(QPrinter* printer);

public slots:
    void print();         // asks for the printer through the printer dialog
    void exportPdfAs();   // asks for the file name
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();

protected:
    // The preview fits the page again as it grows, around the view's middle: the top of
    // a report not yet moved is restored after it.
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void paintAll(QPrinter* printer);
    // Scrolls to the top left of the first page while the user has not moved.
    void keepAtStart();
    void updateControls();
    void drawAround(int page);  // 0-based
    bool isDrawnAround(int page) const;
    void applyZoomChoice(int index);

    PageModel m_pages;
    int m_drawnFirst = 0, m_drawnLast = -1;  // 0-based
    bool m_redrawQueued = false;
    // A report opens on the top of its first page, kept there until the user scrolls or
    // turns a page.
    bool m_atStart = true;
    QGraphicsView* m_view = nullptr;
    QPrinter* m_previewPrinter = nullptr;
    QPrintPreviewWidget* m_preview = nullptr;
    QToolButton* m_first = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QSpinBox* m_page = nullptr;
    QLabel* m_pageCount = nullptr;
    QComboBox* m_zoom = nullptr;
    QToolButton* m_print = nullptr;
    QToolButton* m_export = nullptr;
};

}  // namespace reports
