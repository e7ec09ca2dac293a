#include "purchases/purchasereturnlinemodel.h"

#include "purchases/purchasereturncalc.h"
#include "purchases/purchasereturncolumns.h"

namespace purchases {

ReturnLineModel::ReturnLineModel(QObject* parent, const QVector<ReturnColumn>& columns)
    : QAbstractTableModel(parent), m_columns(columns)
{
}

int ReturnLineModel::columnOf(ReturnCol c) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).col == c) return i;
    return -1;
}

int ReturnLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int ReturnLineModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QString ReturnLineModel::text(int row, ReturnCol c) const
{
    if (c == ReturnCol::SN) return QString::number(row + 1);
    return returnCellText(m_lines.at(row), c);
}

QVariant ReturnLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const ReturnCol c = columnAt(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text(index.row(), c);
    if (role == Qt::TextAlignmentRole && c == ReturnCol::SN)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant ReturnLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const ReturnCol c = columnAt(section);
    if (role == Qt::DisplayRole) return QString::fromLatin1(m_columns.at(section).caption);
    if (role == Qt::TextAlignmentRole && c == ReturnCol::SN)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags ReturnLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_columns.at(index.column()).editable()) f |= Qt::ItemIsEditable;
    return f;
}

void ReturnLineModel::setLines(const QVector<ReturnLine>& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

void ReturnLineModel::appendBlankRows(int count)
{
    if (count <= 0) return;
    beginInsertRows({}, rowCount(), rowCount() + count - 1);
    m_lines.resize(m_lines.size() + count);
    endInsertRows();
}

void ReturnLineModel::removeGridRow(int row)
{
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
    if (row < rowCount()) emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
}

void ReturnLineModel::insertBlankRow(int row)
{
    if (row < 0 || row > rowCount()) return;
    beginInsertRows({}, row, row);
    m_lines.insert(row, ReturnLine{});
    endInsertRows();
    emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
}

void ReturnLineModel::rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

void ReturnLineModel::commitEdit(int row, ReturnCol c, const QString& text)
{
    if (row < 0 || row >= rowCount()) return;
    setReturnCellText(m_lines[row], c, text);
    afterReturnEdit(m_lines, row, c);
    rowChanged(row);
}

void ReturnLineModel::updateLine(int row, const std::function<void(ReturnLine&)>& change, ReturnCol recomputeAs)
{
    if (row < 0 || row >= rowCount()) return;
    change(m_lines[row]);
    if (recomputeAs != ReturnCol::SN) afterReturnEdit(m_lines, row, recomputeAs);
    rowChanged(row);
}

void ReturnLineModel::recomputeAll()
{
    recomputeReturnLines(m_lines);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

double ReturnLineModel::total() const { return returnGridTotal(m_lines); }

}  // namespace purchases
