/*
 * Holds the sale bill's lines in one vector and serves them both to a Qt table view and to line
 * entry. Views arrive with zero-based model indexes, entry code with grid rows from 1, and both
 * read a cell through the same text function. Changes are announced as a reset, a row insertion or
 * removal, or a changed range, so that attached views follow. No amounts are worked out here;
 * setData stores the one typed cell and setLine replaces a whole line.
 */
#include "sales/salelines.h"

namespace sales {

SaleLineModel::SaleLineModel(QObject* parent) : QAbstractTableModel(parent) {}

int SaleLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lineCount(); }

int SaleLineModel::columnCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and a cell has no children.
    if (parent.isValid()) return 0;
    return m_settings.vatBill ? kPlainSaleColumnCount : kSaleColumnCount;
}

QVariant SaleLineModel::data(const QModelIndex& index, int role) const
{
    // valid() counts grid rows, so model row 0 is tested as row 1.
    if (!index.isValid() || !valid(index.row() + 1)) return {};
    const auto col = SaleCol(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text(index.row() + 1, col);
    if (role == Qt::TextAlignmentRole && saleColumn(col).rightAligned)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool SaleLineModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !valid(index.row() + 1)) return false;
    const auto col = SaleCol(index.column());
    // "S.N." is worked out from the row's position, so there is no stored value to write.
    if (col == SaleCol::SN) return false;
    setSaleCellText(m_lines[index.row()], col, value.toString());
    emit dataChanged(index, index);
    return true;
}

QVariant SaleLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return saleColumnCaption(SaleCol(section), m_settings);
    if (role == Qt::TextAlignmentRole && saleColumn(section).rightAligned)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags SaleLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editing && saleColumnEditable(SaleCol(index.column()), m_settings)) f |= Qt::ItemIsEditable;
    return f;
}

void SaleLineModel::setSettings(const SaleGridSettings& settings)
{
    // The column count depends on vatBill, so this switch needs a full reset with the settings
    // replaced between its begin and end. Other settings leave the column count alone, and
    // refreshing the captions and cells is enough.
    if (settings.vatBill != m_settings.vatBill) {
        // The plain bill's grid has fewer columns.
        beginResetModel();
        m_settings = settings;
        endResetModel();
        return;
    }
    m_settings = settings;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (lineCount() > 0) emit dataChanged(index(0, 0), index(lineCount() - 1, columnCount() - 1));
}

void SaleLineModel::setEditing(bool editing)
{
    if (editing == m_editing) return;
    m_editing = editing;
    // Which cells take typing follows the mode.
    if (lineCount() > 0) emit dataChanged(index(0, 0), index(lineCount() - 1, columnCount() - 1));
}

const SaleLine& SaleLineModel::line(int gridRow) const
{
    // A row outside the grid reads as this shared blank line, so callers need no range check.
    // Otherwise the reference points into m_lines: copy it before rows are added or removed.
    static const SaleLine blank;
    return valid(gridRow) ? m_lines[gridRow - 1] : blank;
}

void SaleLineModel::setLine(int gridRow, const SaleLine& line)
{
    if (!valid(gridRow)) return;
    m_lines[gridRow - 1] = line;
    emit dataChanged(index(gridRow - 1, 0), index(gridRow - 1, columnCount() - 1));
}

QString SaleLineModel::text(int gridRow, SaleCol col) const
{
    if (!valid(gridRow)) return QString();
    return saleCellText(m_lines[gridRow - 1], col, gridRow);
}

void SaleLineModel::clear() { setLines({}); }

void SaleLineModel::setLines(const QVector<SaleLine>& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

void SaleLineModel::appendBlankRows(int count)
{
    if (count <= 0) return;
    // The last row is inclusive: with 3 lines and a count of 5, model rows 3 to 7 are announced.
    beginInsertRows({}, lineCount(), lineCount() + count - 1);
    m_lines.insert(m_lines.size(), count, SaleLine{});
    endInsertRows();
}

void SaleLineModel::insertGridRow(int gridRow)
{
    if (!valid(gridRow)) return;
    // The rows keep their numbers; the lines move down under them, so the new last row
    // is the one added and every line below the opened row shifts by one.
    beginInsertRows({}, gridRow - 1, gridRow - 1);
    m_lines.insert(gridRow - 1, SaleLine{});
    endInsertRows();
}

void SaleLineModel::deleteGridRow(int gridRow)
{
    if (!valid(gridRow)) return;
    beginRemoveRows({}, gridRow - 1, gridRow - 1);
    m_lines.remove(gridRow - 1);
    endRemoveRows();
}

}  // namespace sales
