/*
 * Draws a finished page model through a QPainter, and wraps that drawing for scaled devices,
 * images and PDF files. Item coordinates are twips, so paintPageAt scales the painter to its
 * device, while writePdf sets the writer to 1440 units per inch and needs no scaling. Paper size
 * and orientation come from pageLayout and must be set before the PDF page they describe is
 * started.
 */
#include "reports/engine/painter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QPdfWriter>

namespace reports {

namespace {

// Qt treats a pen of width 0 as cosmetic, one device pixel at any scale, so the width is kept to
// at least one twip. Flat caps end a rule exactly at its end points.
QPen penOf(const PageItem& it)
{
    QPen pen(QColor::fromRgba(it.color));
    pen.setWidthF(std::max(1, it.pen));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

}  // namespace

void paintPage(QPainter& painter, const PageModel& model, int page)
{
    if (page < 0 || page >= model.pages.size()) return;
    QVector<QFont> fonts;
    QVector<qreal> lineHeights;
    fonts.reserve(model.fonts.size());
    for (const TextFont& f : model.fonts) {
        fonts << qfont(f);
        lineHeights << QFontMetricsF(fonts.last()).height();
    }
    int currentFont = -1;
    quint32 currentColor = 0;
    // Lines and boxes set pens of their own and clear this flag, so the next text sets its colour
    // again even when currentColor still matches.
    bool textPen = false;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageItem& it : model.pages[page].items) {
        switch (it.kind) {
        case PageItem::Kind::Text: {
            if (it.text.isEmpty()) break;
            if (it.font != currentFont && it.font >= 0 && it.font < fonts.size()) {
                painter.setFont(fonts[it.font]);
                currentFont = it.font;
            }
            if (!textPen || currentColor != it.color) {
                painter.setPen(QColor::fromRgba(it.color));
                currentColor = it.color;
                textPen = true;
            }
            // A box a little lower than the font's line still shows the whole line.
            const QRectF r = it.font >= 0 && it.font < lineHeights.size() ? textDrawRect(it, lineHeights[it.font]) : it.rect;
            painter.drawText(r, textFlags(it), it.text);
            break;
        }
        case PageItem::Kind::Line:
            painter.setPen(penOf(it));
            textPen = false;
            painter.drawLine(it.rect.topLeft(), it.rect.bottomRight());
            break;
        case PageItem::Kind::Box:
            painter.setPen(it.pen > 0 ? penOf(it) : QPen(Qt::NoPen));
            textPen = false;
            // A fill of 0 means no background, not a black one.
            painter.setBrush(it.fill ? QBrush(QColor::fromRgba(it.fill)) : QBrush(Qt::NoBrush));
            painter.drawRect(it.rect);
            painter.setBrush(Qt::NoBrush);
            break;
        case PageItem::Kind::Picture:
            if (it.image) painter.drawImage(it.rect, *it.image);
            break;
        case PageItem::Kind::Bars:
            if (!it.bars) break;
            // Bars without antialiasing keep their edges crisp on the printer.
            painter.setRenderHint(QPainter::Antialiasing, false);
            // Bars are stored as fractions of the item's box: a left of 0.25 in a box 2000 wide
            // that starts at 300 is drawn from 300 + 500 = 800.
            for (const QRectF& bar : *it.bars)
                painter.fillRect(QRectF(it.rect.left() + bar.left() * it.rect.width(),
                                        it.rect.top() + bar.top() * it.rect.height(), bar.width() * it.rect.width(),
                                        bar.height() * it.rect.height()),
                                 QColor::fromRgba(it.color));
            painter.setRenderHint(QPainter::Antialiasing, true);
            break;
        }
    }
    painter.restore();
}

void paintPageAt(QPainter& painter, const PageModel& model, int page, qreal dpi)
{
    painter.save();
    // An inch is 1440 twips, so at 96 dpi the scale is 1/15 and 720 twips become 48 pixels.
    painter.scale(dpi / 1440.0, dpi / 1440.0);
    paintPage(painter, model, page);
    painter.restore();
}

QPageLayout pageLayout(const Page& page)
{
    // Twips -> points: 1 point = 20 twips. The size is given in the portrait sense.
    const bool landscape = page.orientation == Orientation::Landscape;
    // A landscape page of 16838 by 11906 twips gives 595.3 by 841.9 points here; the Landscape
    // flag below turns it back.
    const qreal w = (landscape ? page.height : page.width) / 20.0;
    const qreal h = (landscape ? page.width : page.height) / 20.0;
    const QPageSize size(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::FuzzyOrientationMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QImage pageImage(const PageModel& model, int page, qreal dpi)
{
    if (page < 0 || page >= model.pages.size()) return QImage();
    const Page& p = model.pages[page];
    QImage img(int(p.width * dpi / 1440.0), int(p.height * dpi / 1440.0), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPageAt(painter, model, page, dpi);
    painter.end();
    return img;
}

Failure writePdf(const PageModel& model, const QString& file)
{
    {
        // Opening the file first yields the system's own reason for a failure. The block closes it
        // again before the writer opens the same path; an existing file is emptied at this point.
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly)) return plainFailure(probe.errorString());
    }
    QPdfWriter writer(file);
    writer.setResolution(1440);  // one device unit per twip
    writer.setTitle(model.title);
    writer.setCreator(QStringLiteral("Vessaro"));
    // Painting begins on the first page at once, so its paper must be set before begin().
    if (!model.pages.isEmpty()) writer.setPageLayout(pageLayout(model.pages.first()));
    QPainter painter;
    if (!painter.begin(&writer)) return plainFailure(QStringLiteral("the PDF file cannot be written"));
    for (int p = 0; p < model.pages.size(); ++p) {
        if (p > 0) {
            // A new layout takes effect from the next page, so it is set before newPage().
            writer.setPageLayout(pageLayout(model.pages[p]));
            writer.newPage();
        }
        paintPage(painter, model, p);
    }
    painter.end();
    if (QFileInfo(file).size() == 0) return plainFailure(QStringLiteral("the PDF file is empty"));
    return {};
}

}  // namespace reports
