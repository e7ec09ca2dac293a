#pragma once
// Whether a printed layout shows every text whole: the engine's own report of texts that
// do not fit their boxes, and the PDF read back by pdftotext (poppler-utils) in reading
// order. The PDF must embed the very fonts the texts were measured with, so a machine
// lacking them (scripts/setup installs them) fails here instead of measuring another font.
#include "reports/engine/pagemodel.h"
#include "reports/engine/painter.h"

#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace layoutfit {

// What a poppler tool prints for a file.
inline QString poppler(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " did not run: " << p.errorString().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs of blanks and line ends as one blank: a wrapped text reads as one line.
inline QString oneLine(const QString& text) { return text.simplified(); }

// The PDF's text inside a rectangle of a page (twips), read in its physical layout.
inline QString textInArea(const QString& pdf, int page, const QRectF& twips)
{
    const QRect pt = QRectF(twips.left() / 20, twips.top() / 20, twips.width() / 20, twips.height() / 20).toAlignedRect();
    const QString n = QString::number(page + 1);
    return poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-x"),
                    QString::number(pt.x()), QStringLiteral("-y"), QString::number(pt.y()), QStringLiteral("-W"),
                    QString::number(pt.width()), QStringLiteral("-H"), QString::number(pt.height()), pdf,
                    QStringLiteral("-")});
}

// No text of the report overflows its box. In the PDF written to `pdf`: each text of the
// `whole` objects reads back whole from its own box (pdftotext leaves out what the page
// clips), and the page reads `inOrder` in its physical layout, each after the one before
// (blanks and line breaks counting as one blank). The PDF embeds the fonts the report was
// laid out with.
inline void expectPrintedWhole(const reports::PageModel& pages, const QString& pdf, const QStringList& whole,
                               const QStringList& inOrder)
{
    EXPECT_TRUE(pages.overflows().isEmpty()) << "texts that do not fit:\n" << pages.overflowReport().toStdString();

    const Failure written = reports::writePdf(pages, pdf);
    ASSERT_FALSE(written.failed()) << written.description.toStdString();
    const QString fonts = poppler(QStringLiteral("pdffonts"), {pdf});
    for (const reports::TextFont& f : pages.fonts) {
        EXPECT_EQ(QFontInfo(reports::qfont(f)).family(), f.family) << "the font is not installed";
        const QString embedded = QString(f.family).remove(u' ');
        EXPECT_TRUE(fonts.contains(embedded)) << embedded.toStdString() << " not in the PDF:\n" << fonts.toStdString();
    }

    for (const QString& object : whole) {
        int printed = 0;
        for (int p = 0; p < pages.pageCount(); ++p) {
            for (const reports::PageItem* it : pages.itemsOf(object, p)) {
                if (it->kind != reports::PageItem::Kind::Text) continue;
                ++printed;
                // A little room around the box: a line taller than its box still shows whole.
                const QString shown = oneLine(textInArea(pdf, p, it->rect.adjusted(-40, -60, 40, 60)));
                EXPECT_TRUE(shown.contains(oneLine(it->text)))
                    << object.toStdString() << " on page " << p + 1 << " shows \"" << shown.toStdString()
                    << "\" of \"" << it->text.toStdString() << "\"";
            }
        }
        EXPECT_GT(printed, 0) << object.toStdString() << " is not printed";
    }

    const QString text = oneLine(poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    qsizetype at = 0;
    for (const QString& expected : inOrder) {
        const QString t = oneLine(expected);
        const qsizetype found = text.indexOf(t, at);
        ASSERT_GE(found, 0) << "\"" << t.toStdString() << "\" missing after " << at << " in:\n" << text.toStdString();
        at = found + t.size();
    }
}

}  // namespace layoutfit
