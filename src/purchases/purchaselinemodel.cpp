#include "purchases/purchaselinemodel.h"

#include "purchases/purchasecalc.h"
#include "purchases/purchasecolumns.h"

namespace purchases {

PurchaseLineModel::PurchaseLineModel(PurchaseKind kind, QObject* parent) : QAbstractTableModel(parent), m_kind(kind) {}

int PurchaseLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int PurchaseLineModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : purchases::columnCount(m_kind);
}

QString PurchaseLineModel::text(int row, PurchaseCol c) const
{
    if (c == PurchaseCol::SN) return QString::number(row + 1);
    return cellText(m_lines.at(row), c);
}

QVariant PurchaseLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto c = static_cast<PurchaseCol>(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text(index.row(), c);
    if (role == Qt::TextAlignmentRole && columnRightAligned(c))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant PurchaseLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const auto c = static_cast<PurchaseCol>(section);
    if (role == Qt::DisplayRole) return columnCaption(c, m_kind);
    if (role == Qt::TextAlignmentRole && columnRightAligned(c))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags PurchaseLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (purchaseColumn(static_cast<PurchaseCol>(index.column())).editable()) f |= Qt::ItemIsEditable;
    return f;
}

void PurchaseLineModel::setLines(const QVector<PurchaseLine>& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

void PurchaseLineModel::appendBlankRows(int count)
{
    if (count <= 0) return;
    beginInsertRows({}, rowCount(), rowCount() + count - 1);
    m_lines.resize(m_lines.size() + count);
    endInsertRows();
}

void PurchaseLineModel::removeGridRow(int row)
{
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
    // "S.N." stays with the position, so every row below shows a new number.
    if (row < rowCount()) emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
}

void PurchaseLineModel::insertBlankRow(int row)
{
    if (row < 0 || row > rowCount()) return;
    beginInsertRows({}, row, row);
    m_lines.insert(row, PurchaseLine{});
    endInsertRows();
    emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
}

EditOutcome PurchaseLineModel::commitEdit(int row, PurchaseCol c, const QString& text, const EntryContext& ctx)
{
    if (row < 0 || row >= rowCount()) return {};
    PurchaseLine& line = m_lines[row];
    setCellText(line, c, text);
    const EditOutcome out = afterEdit(line, c, ctx);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return out;
}

void PurchaseLineModel::updateLine(int row, const std::function<void(PurchaseLine&)>& change)
{
    if (row < 0 || row >= rowCount()) return;
    change(m_lines[row]);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void PurchaseLineModel::recomputeBillLines(bool fromOtherState)
{
    purchases::recomputeBillLines(m_lines, m_kind, fromOtherState);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

double PurchaseLineModel::total() const { return gridTotal(m_lines); }

}  // namespace purchases
