#pragma once
// One report: its own copy of a layout, the rows bound to it and the callbacks of its
// computed fields. The code that fills a report sets texts by name, hides, shows,
// moves and widens objects and sections, binds rows and renders it into pages.
#include "core/failure.h"
#include "reports/engine/layout.h"
#include "reports/engine/pagemodel.h"
#include "reports/engine/reporttable.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QVariant>
#include <functional>

namespace reports {

// The row a computed field is evaluated on.
class RecordView {
public:
    RecordView(const ReportTable* table, int row) : m_table(table), m_row(row) {}
    bool isValid() const { return m_table && m_row >= 0 && m_row < m_table->rowCount(); }
    int row() const { return m_row; }
    QVariant value(const QString& column) const { return isValid() ? m_table->value(m_row, column) : QVariant(); }

private:
    const ReportTable* m_table;
    int m_row;
};

using Formula = std::function<QVariant(const RecordView&)>;

class Report {
public:
    Report() = default;
    explicit Report(Layout layout) : m_layout(std::move(layout)) {}

    // Loads the named layout; the reason it cannot (the report is then empty).
    Failure load(const QString& layoutName);

    Layout& layout() { return m_layout; }
    const Layout& layout() const { return m_layout; }

    // Setters by object name (letter case ignored); false when the layout has no such
    // object (or section), so callers and tests can tell a misspelt name.
    bool setText(const QString& object, const QString& text);
    QString text(const QString& object) const;
    // Objects and sections alike.
    bool setSuppressed(const QString& name, bool suppressed);
    bool isSuppressed(const QString& name) const;
    bool setLeft(const QString& object, int twips);
    bool setTop(const QString& object, int twips);
    bool setWidth(const QString& object, int twips);
    bool setHeight(const QString& object, int twips);
    int left(const QString& object) const;
    int top(const QString& object) const;
    int width(const QString& object) const;
    int height(const QString& object) const;
    bool setAlign(const QString& object, Align align);
    // The rules above and below an object (0 none; else the line width in twips).
    bool setBorderTop(const QString& object, int twips);
    bool setBorderBottom(const QString& object, int twips);
    // Moves the right end of a line (or box) and keeps its left end.
    bool setRightEnd(const QString& object, int twips);
    bool setFont(const QString& object, const TextFont& font);
    bool setPicture(const QString& object, const QImage& image);
    void setOrientation(Orientation o) { m_layout.page.orientation = o; }

    // Rows: the main table, and further named tables for subreports.
    void setData(ReportTable rows) { m_main = std::move(rows); m_hasMain = true; }
    void setTable(const QString& name, ReportTable rows) { m_tables.insert(name.toLower(), std::move(rows)); }
    const ReportTable* mainTable() const { return m_hasMain ? &m_main : nullptr; }
    const ReportTable* table(const QString& name) const;

    void setFormula(const QString& name, Formula f) { m_formulas.insert(name.toLower(), std::move(f)); }
    const Formula* formula(const QString& name) const;

    // Title of the document (PDF title, print job name).
    void setTitle(const QString& title) { m_title = title; }
    QString title() const { return m_title.isEmpty() ? m_layout.name : m_title; }

    // Lays the report out into pages. The reason when the layout does not fit the data (a
    // field the rows lack, a formula not set, a table not bound).
    Failure render(PageModel* out) const;

private:
    Layout m_layout;
    ReportTable m_main;
    bool m_hasMain = false;
    QHash<QString, ReportTable> m_tables;
    QHash<QString, Formula> m_formulas;
    QString m_title;
};

}  // namespace reports
