/*
 * Answers questions about finished pages and settles how a text item is drawn. The query methods
 * read the pages without changing them, and overflows feeds overflowReport. textFlags,
 * textDrawRect and qfont are the shared rules for drawing: overflows measures through all three,
 * so a change to one of them also changes what counts as a text that fits.
 */
#include "reports/engine/pagemodel.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace reports {

QStringList PageModel::texts(int page) const
{
    QStringList out;
    if (page < 0 || page >= pages.size()) return out;
    // Sorts pointers, so the page's items stay in the order they were placed.
    QVector<const PageItem*> items;
    for (const PageItem& it : pages[page].items)
        if (it.kind == PageItem::Kind::Text && !it.text.isEmpty()) items << &it;
    std::stable_sort(items.begin(), items.end(), [](const PageItem* a, const PageItem* b) {
        // Tops up to half a twip apart count as one line: 100 and 100.4 go by left edge, 100 and
        // 101 by top.
        if (std::fabs(a->rect.top() - b->rect.top()) > 0.5) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    for (const PageItem* it : items) out << it->text;
    return out;
}

QStringList PageModel::allTexts() const
{
    QStringList out;
    for (int p = 0; p < pages.size(); ++p) out << texts(p);
    return out;
}

QVector<const PageItem*> PageModel::itemsOf(const QString& object, int page) const
{
    // The pointers lead into the pages' own item vectors and hold only while those stay unchanged.
    QVector<const PageItem*> out;
    for (int p = 0; p < pages.size(); ++p) {
        if (page >= 0 && p != page) continue;
        for (const PageItem& it : pages[p].items)
            if (it.object.compare(object, Qt::CaseInsensitive) == 0) out << &it;
    }
    return out;
}

int PageModel::pageWithText(const QString& text, int fromPage) const
{
    // A negative start means the first page; a start past the end finds nothing and gives -1.
    for (int p = qMax(0, fromPage); p < pages.size(); ++p)
        for (const PageItem& it : pages[p].items)
            if (it.kind == PageItem::Kind::Text && it.text == text) return p;
    return -1;
}

QVector<TextOverflow> PageModel::overflows() const
{
    QVector<TextOverflow> out;
    // Built once per font, in the order of fonts, so an item's font index also finds its metrics.
    std::vector<std::unique_ptr<QFontMetricsF>> metrics;
    for (const TextFont& f : fonts) metrics.push_back(std::make_unique<QFontMetricsF>(qfont(f)));
    for (int p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        // Half a twip of slack keeps rounding at the paper's edge from being reported.
        const QRectF paper = QRectF(0, 0, page.width, page.height).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const PageItem& it : page.items) {
            if (it.kind != PageItem::Kind::Text || it.text.isEmpty() || it.font < 0 || it.font >= int(metrics.size()))
                continue;
            const QFontMetricsF& fm = *metrics[it.font];
            // The box as drawn, which may be taller than the item's own rect.
            const QRectF box = textDrawRect(it, fm.height());
            QSizeF needed;
            if (!it.wrap && !it.text.contains(u'\n')) {
                // One line, drawn without its trailing blanks.
                qsizetype end = it.text.size();
                while (end > 0 && it.text.at(end - 1).isSpace()) --end;
                needed = QSizeF(fm.horizontalAdvance(it.text.left(end)), fm.height());
            } else {
                // The box sets the wrapping width, while the result may be taller than the box:
                // three lines of 240 twips need about 720, even in a box of 480.
                needed = fm.boundingRect(QRectF(0, 0, box.width(), box.height()), textFlags(it), it.text).size();
            }
            if (paper.contains(box) && needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5)
                continue;
            out.push_back({p, it.object, it.text, box, needed});
        }
    }
    return out;
}

QString PageModel::overflowReport() const
{
    QStringList lines;
    // Needs round up and room rounds down, so 1000.6 against 1000.0 reads 1001 and 1000, not two
    // equal numbers. The text is filled in last, so a "%1" inside it stays as it is.
    for (const TextOverflow& o : overflows())
        lines << QStringLiteral("page %1, %2: needs %3 x %4 twips, has %5 x %6 at (%7, %8): \"%9\"")
                     .arg(o.page + 1)
                     .arg(o.object.isEmpty() ? QStringLiteral("a text") : o.object)
                     .arg(std::ceil(o.needed.width()))
                     .arg(std::ceil(o.needed.height()))
                     .arg(std::floor(o.box.width()))
                     .arg(std::floor(o.box.height()))
                     .arg(std::lround(o.box.left()))
                     .arg(std::lround(o.box.top()))
                     .arg(o.text);
    return lines.join(u'\n');
}

int textFlags(const PageItem& it)
{
    int f = 0;
    // A value that matches no case falls back to left here, and to top below.
    switch (Align(it.align)) {
    case Align::Center: f |= Qt::AlignHCenter; break;
    case Align::Right: f |= Qt::AlignRight; break;
    default: f |= Qt::AlignLeft; break;
    }
    switch (VAlign(it.valign)) {
    case VAlign::Middle: f |= Qt::AlignVCenter; break;
    case VAlign::Bottom: f |= Qt::AlignBottom; break;
    default: f |= Qt::AlignTop; break;
    }
    if (it.wrap) f |= Qt::TextWordWrap;
    return f;
}

QRectF textDrawRect(const PageItem& it, qreal lineHeight)
{
    QRectF r = it.rect;
    if (r.height() < lineHeight) {
        // A 200 twip box for a 240 twip line lacks 40: middle grows 20 up and 20 down, bottom
        // grows 40 upwards, top 40 downwards. The aligned edge or centre thus stays put.
        const qreal extra = lineHeight - r.height();
        if (VAlign(it.valign) == VAlign::Middle) r.adjust(0, -extra / 2, 0, extra / 2);
        else if (VAlign(it.valign) == VAlign::Bottom) r.setTop(r.top() - extra);
        else r.setHeight(lineHeight);
    }
    return r;
}

QFont qfont(const TextFont& font)
{
    QFont f(font.family);
    // A point is 20 twips, so 10 points give 200 pixels. Qt wants a pixel size above zero, hence
    // the minimum of 1.
    f.setPixelSize(qMax(1, int(std::lround(font.size * 20))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // Measured and drawn alike on screen, printer and PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

bool fontInstalled(const QString& family)
{
    return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}  // namespace reports
