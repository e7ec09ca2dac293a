#pragma once
// Rows of a loan grid held as their cell texts under fixed headings: the schedule and
// the interest grid show what their builders wrote, and nothing edits them.
#include "core/linemodel.h"

#include <QHash>
#include <QStringList>
#include <QVector>

namespace loans {

struct TextGrid : GridOf<QStringList, int, 0> {

    QStringList headings;
    QHash<int, Qt::Alignment> alignments;  // the columns that have one (the grid keeps its own for the rest)

    int columnCount() const { return int(headings.size()); }
    QString caption(int col) const { return headings[col]; }
    QString text(const QStringList& row, int col, int) const { return row.value(col); }
    QVariant alignment(int col) const
    {
        return alignments.contains(col) ? QVariant::fromValue(alignments.value(col)) : QVariant();
    }
};

class TextGridModel : public LineModel<TextGrid> {
public:
    TextGridModel(QStringList headings, QHash<int, Qt::Alignment> alignments, QObject* parent = nullptr)
        : LineModel({{}, std::move(headings), std::move(alignments)}, parent)
    {
    }

    void setRows(const QVector<QStringList>& rows) { setLines(rows); }
    const QVector<QStringList>& rows() const { return lines(); }
};

}  // namespace loans
