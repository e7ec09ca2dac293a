/*
 * Serves rows of cell texts under fixed headings to a Qt view as a read-only table; setRows
 * replaces all rows at once, and data and headerData answer from the stored lists.
 */
#include "loans/textgridmodel.h"

namespace loans {

TextGridModel::TextGridModel(QStringList headings, QHash<int, Qt::Alignment> alignments, QObject* parent)
    : QAbstractTableModel(parent), m_headings(std::move(headings)), m_alignments(std::move(alignments))
{}

int TextGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TextGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size()) return QVariant();
    // value() gives an empty text where a row has fewer cells than there are headings.
    return m_rows[index.row()].value(index.column());
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headings.size()) return QVariant();
    if (role == Qt::DisplayRole) return m_headings[section];
    if (role == Qt::TextAlignmentRole && m_alignments.contains(section))
        return QVariant::fromValue(m_alignments.value(section));
    return QVariant();
}

void TextGridModel::setRows(QVector<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

}  // namespace loans
