#pragma once
// Shared by the report engine's tests: the sample layouts beside this file, loading a
// report by name, and pictures of pages for a look (VESSARO_REPORT_PNG=folder).
#include "reports/engine/layoutloader.h"
#include "reports/engine/painter.h"
#include "reports/engine/report.h"
#include "support/qtprint.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace reporttest {

inline QString layoutsFolder() { return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("layouts")); }

inline reports::Report loadReport(const QString& name)
{
    reports::addLayoutFolder(layoutsFolder());
    reports::Report r;
    const Failure loaded = r.load(name);
    EXPECT_FALSE(loaded.failed()) << loaded.description.toStdString();
    return r;
}

inline reports::PageModel render(const reports::Report& r)
{
    reports::PageModel pages;
    const Failure rendered = r.render(&pages);
    EXPECT_FALSE(rendered.failed()) << rendered.description.toStdString();
    return pages;
}

inline void savePng(const reports::PageModel& pages, int page, const QString& name)
{
    const QString folder = qEnvironmentVariable("VESSARO_REPORT_PNG");
    if (folder.isEmpty()) return;
    reports::pageImage(pages, page, 110).save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Text of a PDF as poppler's pdftotext reads it (pages end with a form feed).
inline QString pdfText(const QString& file, bool layout = false)
{
    QProcess p;
    QStringList args;
    if (layout) args << QStringLiteral("-layout");
    args << file << QStringLiteral("-");
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Items of one object, top to bottom across the pages.
inline QStringList textsOf(const reports::PageModel& pages, const QString& object)
{
    QStringList out;
    for (const reports::PageItem* it : pages.itemsOf(object))
        if (it->kind == reports::PageItem::Kind::Text) out << it->text;
    return out;
}

}  // namespace reporttest
