#include "trades/readinglines.h"

namespace trades {

ReadingLineModel::ReadingLineModel(QObject* parent) : QAbstractTableModel(parent) {}

int ReadingLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int ReadingLineModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kReadingColumns; }

QVariant ReadingLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size()) return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
    return m_lines[index.row()].text(static_cast<ReadingCol>(index.column()));
}

QVariant ReadingLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kReadingColumns)
        return QVariant();
    return readingHeadings().at(section);
}

Qt::ItemFlags ReadingLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const auto c = static_cast<ReadingCol>(index.column());
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (c == ReadingCol::Rate || c == ReadingCol::Opening || c == ReadingCol::Closing) f |= Qt::ItemIsEditable;
    return f;
}

void ReadingLineModel::setLines(const QVector<ReadingLine>& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

void ReadingLineModel::commitEdit(int row, ReadingCol c, const QString& text)
{
    if (row < 0 || row >= m_lines.size()) return;
    ReadingLine& l = m_lines[row];
    if (c == ReadingCol::Rate)
        l.rate = text;
    else if (c == ReadingCol::Opening)
        l.opening = readingText(text);
    else if (c == ReadingCol::Closing)
        l.closing = readingText(text);
    else
        return;
    emit dataChanged(index(row, int(c)), index(row, int(c)));
}

void ReadingLineModel::setOperator(int row, const QString& code, const QString& name)
{
    if (row < 0 || row >= m_lines.size()) return;
    ReadingLine& l = m_lines[row];
    const bool none = code.trimmed().isEmpty();
    l.userCode = none ? QString() : code.trimmed();
    l.operatorName = none ? QString() : name;
    emit dataChanged(index(row, 0), index(row, kReadingColumns - 1));
}

}  // namespace trades
