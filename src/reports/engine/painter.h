#pragma once
// Drawing the page model: on any QPainter (screen, printer, image) and into PDF.
#include "core/failure.h"
#include "reports/engine/pagemodel.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QString>

namespace reports {

// Draws one page with the painter's coordinates in twips (the caller scales).
void paintPage(QPainter& painter, const PageModel& model, int page);

// Draws one page scaled to a device of `dpi` dots per inch, from its top left corner.
void paintPageAt(QPainter& painter, const PageModel& model, int page, qreal dpi);

// The page's paper for a printer or PDF writer.
QPageLayout pageLayout(const Page& page);

// The page as a picture of `dpi` dots per inch on white.
QImage pageImage(const PageModel& model, int page, qreal dpi = 96);

// Writes every page into a PDF file; the reason it cannot.
Failure writePdf(const PageModel& model, const QString& file);

}  // namespace reports
