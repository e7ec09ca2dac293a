/*
 * Shows a PageModel in a Qt print preview and sends the same pages to a printer or a PDF file. A
 * new model enters through setPages, which resets the range of drawn pages and has the preview
 * call paintAll. Buttons, keys and the page box end in setCurrentPage, which draws around the
 * target before turning to it. Scrolling inside the preview comes back through updateControls,
 * which queues the drawing instead. The drawn range counts pages from 0, while the preview and the
 * page box count from 1.
 */
#include "reports/ui/reportviewer.h"

#include "core/messages.h"
#include "core/ui/savefilechooser.h"
#include "reports/engine/painter.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace reports {

namespace {

// Pages drawn before and after the one in view.
constexpr int kDrawnReach = 3;

// The values are the indexes of the zoom box's items and of kZoomPercents, so all three must keep
// the same order and length.
enum ZoomChoice { ZoomWidth, ZoomPage, Zoom50, Zoom75, Zoom100, Zoom150, Zoom200 };
// The two zeros hold the places of the fitted choices, which have no fixed percentage; index 4,
// Zoom100, gives 100.
const int kZoomPercents[] = {0, 0, 50, 75, 100, 150, 200};

QToolButton* toolButton(const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// A file name made from the report's title, without characters file systems refuse.
QString suggestedFileName(const QString& title)
{
    // A title "Sales 1/2" gives "Sales 1_2.pdf"; a title of blanks only gives "Report.pdf".
    QString name = title.trimmed();
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32) c = u'_';
    if (name.isEmpty()) name = QStringLiteral("Report");
    return name + QStringLiteral(".pdf");
}

}  // namespace

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent)
{
    // The preview only borrows this printer, so the viewer owns it and must keep it alive as long
    // as the preview.
    m_previewPrinter = new QPrinter(QPrinter::HighResolution);
    m_previewPrinter->setFullPage(true);
    m_preview = new QPrintPreviewWidget(m_previewPrinter, this);
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);

    m_first = toolButton(tr("First"), tr("First page (Home)"), this);
    m_previous = toolButton(tr("Previous"), tr("Previous page (Page Up)"), this);
    m_next = toolButton(tr("Next"), tr("Next page (Page Down)"), this);
    m_last = toolButton(tr("Last"), tr("Last page (End)"), this);
    m_page = new QSpinBox(this);
    m_page->setMinimum(1);
    // Without this, typing 12 would turn to page 1 before page 12.
    m_page->setKeyboardTracking(false);
    m_page->setAccessibleName(tr("Page"));
    m_page->setMinimumWidth(70);
    m_pageCount = new QLabel(this);
    m_zoom = new QComboBox(this);
    m_zoom->addItems({tr("Page Width"), tr("Whole Page"), QStringLiteral("50%"), QStringLiteral("75%"),
                      QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%")});
    m_zoom->setToolTip(tr("Zoom"));
    m_print = toolButton(tr("&Print..."), tr("Print on a printer (Ctrl+P)"), this);
    m_export = toolButton(tr("&Export PDF..."), tr("Save the report as a PDF file"), this);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    bar->setSpacing(4);
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(new QLabel(tr("Page"), this));
    bar->addWidget(m_page);
    bar->addWidget(m_pageCount);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(tr("Zoom"), this));
    bar->addWidget(m_zoom);
    bar->addStretch(1);
    bar->addWidget(m_print);
    bar->addWidget(m_export);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_preview, 1);

    // The preview's own view, whose scroll bars tell a user's move.
    m_view = m_preview->findChild<QGraphicsView*>();
    if (m_view) {
        // actionTriggered comes from the user's moves of the bar and not from setValue, so
        // keepAtStart can scroll without ending the state it serves.
        for (QScrollBar* bar : {m_view->verticalScrollBar(), m_view->horizontalScrollBar()})
            connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_atStart = false; });
    }

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportViewer::paintAll);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportViewer::updateControls);
    connect(m_first, &QToolButton::clicked, this, &ReportViewer::firstPage);
    connect(m_previous, &QToolButton::clicked, this, &ReportViewer::previousPage);
    connect(m_next, &QToolButton::clicked, this, &ReportViewer::nextPage);
    connect(m_last, &QToolButton::clicked, this, &ReportViewer::lastPage);
    connect(m_page, &QSpinBox::valueChanged, this, [this](int p) { setCurrentPage(p); });
    // activated is sent for the user's choice only, so the setCurrentIndex calls in the zoom
    // methods do not come back here.
    connect(m_zoom, &QComboBox::activated, this, &ReportViewer::applyZoomChoice);
    connect(m_print, &QToolButton::clicked, this, &ReportViewer::print);
    connect(m_export, &QToolButton::clicked, this, &ReportViewer::exportPdfAs);
    auto shortcut = [this](const QKeySequence& k, void (ReportViewer::*slot)()) {
        auto* s = new QShortcut(k, this);
        // The keys act only while the focus is within this viewer, so several open viewers do not
        // compete for them.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Print, &ReportViewer::print);
    shortcut(QKeySequence(Qt::Key_PageDown), &ReportViewer::nextPage);
    shortcut(QKeySequence(Qt::Key_PageUp), &ReportViewer::previousPage);
    shortcut(QKeySequence(Qt::Key_Home), &ReportViewer::firstPage);
    shortcut(QKeySequence(Qt::Key_End), &ReportViewer::lastPage);

    resize(900, 700);
    updateControls();
}

ReportViewer::~ReportViewer()
{
    // As a child, the preview would otherwise be deleted after this body, when the printer it
    // points to is already gone.
    delete m_preview;
    delete m_previewPrinter;
}

bool ReportViewer::showReport(const Report& report, QString* error)
{
    PageModel pages;
    if (const Failure f = report.render(&pages)) {
        if (error) *error = f.description;
        // A failed report also clears the pages shown before it, so the former report cannot be
        // taken for the new one.
        setPages(PageModel());
        return false;
    }
    setPages(std::move(pages));
    return true;
}

void ReportViewer::setPages(PageModel pages)
{
    m_pages = std::move(pages);
    // The paper of the first page serves for the whole preview, and must be set before
    // updatePreview paints on it.
    if (!m_pages.pages.isEmpty()) m_previewPrinter->setPageLayout(pageLayout(m_pages.pages.first()));
    m_previewPrinter->setDocName(m_pages.title);
    // The range has to be right before updatePreview, because paintAll reads it. With 10 pages it
    // becomes 0 to 3, with 2 pages 0 to 1, and with none 0 to -1, which draws nothing.
    m_drawnFirst = 0;
    m_drawnLast = std::min(m_pages.pageCount(), kDrawnReach + 1) - 1;
    m_preview->updatePreview();
    m_zoom->setCurrentIndex(ZoomWidth);
    m_preview->fitToWidth();
    m_preview->setCurrentPage(1);
    m_atStart = true;
    keepAtStart();
    updateControls();
}

// The layout has resized the preview, and the preview refitted its page, by the time
// the viewer itself hears of its new size or its showing.
void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    keepAtStart();
}

void ReportViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    keepAtStart();
}

void ReportViewer::keepAtStart()
{
    // m_view is null if no graphics view was found inside the preview; the report then opens
    // wherever the preview puts it.
    if (!m_atStart || !m_view || m_pages.pages.isEmpty()) return;
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->minimum());
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->minimum());
}

void ReportViewer::paintAll(QPrinter* printer)
{
    // The preview keeps what is drawn here for every page; a long report would cost its
    // whole drawing up front, so only the pages around the one in view are drawn.
    QPainter painter(printer);
    const qreal dpi = printer->resolution();
    for (int p = 0; p < m_pages.pageCount(); ++p) {
        // A page outside the drawn range still gets its newPage, so the preview has the full
        // number of pages and each keeps its place.
        if (p > 0) printer->newPage();
        if (p >= m_drawnFirst && p <= m_drawnLast) paintPageAt(painter, m_pages, p, dpi);
    }
}

bool ReportViewer::isDrawnAround(int page) const
{
    // The page and its neighbours, which a two-page view or a scroll shows with it.
    const int from = std::max(0, page - 1), to = std::min(m_pages.pageCount() - 1, page + 1);
    // With pages 0 to 3 of 10 drawn, page 2 needs 1 to 3 and passes, while page 3 needs 2 to 4 and
    // fails; drawAround(3) then moves the range to 0 to 6. Clamping keeps the first and last page
    // from asking for neighbours that do not exist.
    return from >= m_drawnFirst && to <= m_drawnLast;
}

void ReportViewer::drawAround(int page)
{
    // Cleared ahead of the early returns; left set, it would stop updateControls from queuing
    // another redraw.
    m_redrawQueued = false;
    const int count = m_pages.pageCount();
    if (count == 0) return;
    // A queued call may run after the pages were replaced, so the page is brought into the present
    // model's range.
    page = qBound(0, page, count - 1);
    if (isDrawnAround(page)) return;
    m_drawnFirst = std::max(0, page - kDrawnReach);
    m_drawnLast = std::min(count - 1, page + kDrawnReach);
    m_preview->updatePreview();
    // The redraw rebuilds the preview's pages, so the wanted page is set once more after it.
    m_preview->setCurrentPage(page + 1);
}

bool ReportViewer::printTo(QPrinter* printer)
{
    if (m_pages.pages.isEmpty()) return false;
    printer->setFullPage(true);
    printer->setPageLayout(pageLayout(m_pages.pages.first()));
    printer->setDocName(m_pages.title);
    // Zero means that no range was chosen. With 10 pages, from 3 and to 0 become 3 and 10, and the
    // loop runs p from 2 to 9.
    int from = printer->fromPage(), to = printer->toPage();
    if (from <= 0) from = 1;
    if (to <= 0 || to > m_pages.pageCount()) to = m_pages.pageCount();
    QPainter painter;
    // The page and document settings above come first because begin starts the print job.
    if (!painter.begin(printer)) return false;
    for (int p = from - 1; p < to; ++p) {
        // begin has already opened the first sheet, so newPage is called only between pages.
        if (p > from - 1) printer->newPage();
        paintPageAt(painter, m_pages, p, printer->resolution());
    }
    return painter.end();
}

void ReportViewer::print()
{
    if (m_pages.pages.isEmpty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    // Set before the dialog so that it starts from the report's paper; printTo sets the same
    // layout again after the dialog.
    printer.setPageLayout(pageLayout(m_pages.pages.first()));
    printer.setDocName(m_pages.title);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, m_pages.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printTo(&printer))
        msgBox(tr("The report could not be printed."), MsgButtons::Ok, MsgIcon::Critical);
}

bool ReportViewer::exportPdf(const QString& file)
{
    // A Failure tests true when something went wrong, so a successful write leaves this one false.
    const Failure written = writePdf(m_pages, file);
    if (!written) return true;
    msgBox(tr("The PDF file could not be written: %1").arg(written.description), MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

void ReportViewer::exportPdfAs()
{
    if (m_pages.pages.isEmpty()) return;
    const QString file =
        chooseSaveFile(this, tr("Export PDF"), suggestedFileName(m_pages.title), tr("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    // The ending is compared without regard to case: "Bill.PDF" stays as it is, "Bill" becomes
    // "Bill.pdf".
    exportPdf(file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? file : file + QStringLiteral(".pdf"));
}

// Answers 0 for an empty model whatever the preview itself reports; updateControls relies on this
// to switch the page buttons off.
int ReportViewer::currentPage() const { return m_pages.pages.isEmpty() ? 0 : m_preview->currentPage(); }

void ReportViewer::setCurrentPage(int page)
{
    if (m_pages.pages.isEmpty()) return;
    // The page keys work even where the buttons are disabled: Page Up on page 1 asks for page 0
    // and is held at 1.
    page = qBound(1, page, m_pages.pageCount());
    m_atStart = false;
    // Drawing comes before the turn, so that the user does not land on a blank page.
    drawAround(page - 1);
    m_preview->setCurrentPage(page);
    updateControls();
}

void ReportViewer::firstPage() { setCurrentPage(1); }
void ReportViewer::previousPage() { setCurrentPage(currentPage() - 1); }
void ReportViewer::nextPage() { setCurrentPage(currentPage() + 1); }
void ReportViewer::lastPage() { setCurrentPage(pageCount()); }

void ReportViewer::fitToWidth()
{
    m_zoom->setCurrentIndex(ZoomWidth);
    m_preview->fitToWidth();
}

void ReportViewer::fitToPage()
{
    m_zoom->setCurrentIndex(ZoomPage);
    m_preview->fitInView();
}

void ReportViewer::setZoomPercent(int percent)
{
    // Leaves the fitted modes, in which the preview chooses the factor itself. A percentage
    // missing from the list, such as 120, is applied but leaves the zoom box unchanged.
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    // The preview's factor 1 shows the paper at its printed size on this screen.
    m_preview->setZoomFactor(percent / 100.0);
    for (int i = 0; i < m_zoom->count(); ++i)
        if (kZoomPercents[i] == percent) m_zoom->setCurrentIndex(i);
}

qreal ReportViewer::zoomFactor() const { return m_preview->zoomFactor(); }

void ReportViewer::applyZoomChoice(int index)
{
    if (index == ZoomWidth) fitToWidth();
    else if (index == ZoomPage) fitToPage();
    else if (index > 0 && index < int(std::size(kZoomPercents))) setZoomPercent(kZoomPercents[index]);
}

void ReportViewer::updateControls()
{
    const int count = m_pages.pageCount();
    const int current = currentPage();
    // Without the blocker, setMaximum and setValue could call setCurrentPage, which clears
    // m_atStart and comes back here.
    const QSignalBlocker block(m_page);
    m_page->setMaximum(std::max(1, count));
    m_page->setValue(std::max(1, current));
    m_page->setEnabled(count > 1);
    m_pageCount->setText(tr("of %1").arg(count));
    m_first->setEnabled(current > 1);
    m_previous->setEnabled(current > 1);
    m_next->setEnabled(current < count);
    m_last->setEnabled(current < count);
    m_print->setEnabled(count > 0);
    m_export->setEnabled(count > 0);
    // Scrolled near pages not drawn yet: draw them once the scrolling event is done.
    if (count > 0 && !m_redrawQueued && !isDrawnAround(current - 1)) {
        m_redrawQueued = true;
        // The flag lets a run of scroll events queue one redraw, and the page is read when the
        // call runs, so it draws where the scrolling ended. With this as context, the call is
        // dropped if the viewer is destroyed first.
        QMetaObject::invokeMethod(this, [this]() { drawAround(currentPage() - 1); }, Qt::QueuedConnection);
    }
}

}  // namespace reports
