#pragma once
// The rendered report: pages of positioned texts, lines, boxes, pictures and bar codes,
// in twips from the top left corner of the paper. The painter draws it on screen, on
// the printer and into PDF; tests read it directly.
#include "reports/engine/layout.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace reports {

struct PageItem {
    enum class Kind : quint8 { Text, Line, Box, Picture, Bars };
    Kind kind = Kind::Text;
    quint8 align = 0;      // Align
    quint8 valign = 0;     // VAlign
    bool wrap = false;
    quint8 pageField = 0;  // page number / page count filled in once all pages are known
    int font = 0;          // index into PageModel::fonts
    quint32 color = 0xff000000;
    quint32 fill = 0;      // Box: fill colour, 0 = none
    int pen = 15;          // Line, Box: width in twips
    QRectF rect;           // Line: from top-left to bottom-right corner
    QString text;
    QString object;        // the layout object it comes from ("" for rules of borders)
    // Picture: the image; Bars: the bars in a unit square (x and width as fractions).
    std::shared_ptr<const QImage> image;
    std::shared_ptr<const QVector<QRectF>> bars;
};

struct Page {
    int width = 0;   // twips
    int height = 0;
    Orientation orientation = Orientation::Portrait;
    int number = 1;  // page number as printed (runs within a group that resets it)
    int count = 1;   // page count as printed
    QVector<PageItem> items;
};

// A text that does not fit its box as it is drawn: the painter clips what lies outside
// the box (a second line, the end of a word), or the box runs off the paper.
struct TextOverflow {
    int page = 0;       // index into PageModel::pages
    QString object;     // the layout object the text comes from
    QString text;
    QRectF box;         // where it is drawn, in twips from the paper's top left corner
    QSizeF needed;      // what the text takes in the box's width, drawn as it is
};

struct PageModel {
    QString title;
    QVector<Page> pages;
    QVector<TextFont> fonts;

    int pageCount() const { return int(pages.size()); }

    // Texts of a page in reading order (top to bottom, then left to right).
    QStringList texts(int page) const;
    // Every text of the report in reading order, page after page.
    QStringList allTexts() const;
    // Items drawn for a layout object, on one page or (page -1) on every page.
    QVector<const PageItem*> itemsOf(const QString& object, int page = -1) const;
    // Index of the page whose texts include the text exactly, from a page on; -1 if none.
    int pageWithText(const QString& text, int fromPage = 0) const;
    // Every text that does not fit its box, in page order; none when all show whole.
    // Measured on asking (printing needs none of it), with the fonts, flags and boxes
    // the painter draws with.
    QVector<TextOverflow> overflows() const;
    // The overflows, one to a line: page, object, the room the text needs and has, the text.
    QString overflowReport() const;
};

// How the painter draws a text item: its alignment and wrapping flags, and its box made
// as tall as one line of its font where the box is lower (the whole line then shows).
int textFlags(const PageItem& item);
QRectF textDrawRect(const PageItem& item, qreal lineHeight);

// The QFont that draws a font of the model: its pixel size is in twips, so that a
// painter scaled to twips draws it at its point size on every device.
QFont qfont(const TextFont& font);

// Whether the machine has a font of that family (letter case ignored); never for "".
bool fontInstalled(const QString& family);

}  // namespace reports
