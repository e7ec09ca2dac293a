#include "accounts/incomeexpenselines.h"

#include "core/money.h"
#include "core/text.h"

namespace accounts {

IncomeExpenseLineModel::IncomeExpenseLineModel(const QString& headCaption, QObject* parent)
    : QAbstractTableModel(parent), m_headCaption(headCaption)
{
}

int IncomeExpenseLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int IncomeExpenseLineModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kIEColumns; }

QString IncomeExpenseLineModel::text(int row, IECol c) const
{
    const IncomeExpenseLine& line = m_lines.at(row);
    switch (c) {
    case IECol::SN: return QString::number(row + 1);
    case IECol::Head: return line.headName;
    case IECol::Description: return line.description;
    case IECol::Amount: return line.amount ? money(*line.amount) : QString();
    case IECol::HeadCode: return line.headCode > 0 ? QString::number(line.headCode) : QString();
    }
    return {};
}

QVariant IncomeExpenseLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kIEColumns) return {};
    const auto c = static_cast<IECol>(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text(index.row(), c);
    if (role == Qt::TextAlignmentRole && (c == IECol::SN || c == IECol::Amount))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant IncomeExpenseLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kIEColumns) return {};
    const auto c = static_cast<IECol>(section);
    if (role == Qt::DisplayRole) {
        switch (c) {
        case IECol::SN: return QStringLiteral("S.N.");
        case IECol::Head: return m_headCaption;
        case IECol::Description: return QStringLiteral("Description");
        case IECol::Amount: return QStringLiteral("Amount");
        case IECol::HeadCode: return QString();
        }
    }
    if (role == Qt::TextAlignmentRole && (c == IECol::SN || c == IECol::Amount))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags IncomeExpenseLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const auto c = static_cast<IECol>(index.column());
    if (c == IECol::Head || c == IECol::Description || c == IECol::Amount) f |= Qt::ItemIsEditable;
    return f;
}

void IncomeExpenseLineModel::setHeadCaption(const QString& caption)
{
    beginResetModel();
    m_headCaption = caption;
    m_lines.clear();
    endResetModel();
}

void IncomeExpenseLineModel::setLines(const QVector<IncomeExpenseLine>& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

void IncomeExpenseLineModel::appendBlankRows(int count)
{
    if (count <= 0) return;
    beginInsertRows({}, rowCount(), rowCount() + count - 1);
    m_lines.resize(m_lines.size() + count);
    endInsertRows();
}

void IncomeExpenseLineModel::removeGridRow(int row)
{
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
    if (row < rowCount()) emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
}

void IncomeExpenseLineModel::insertBlankRow(int row)
{
    if (row < 0 || row > rowCount()) return;
    beginInsertRows({}, row, row);
    m_lines.insert(row, IncomeExpenseLine{});
    endInsertRows();
    emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
}

void IncomeExpenseLineModel::changed(int row) { emit dataChanged(index(row, 0), index(row, kIEColumns - 1)); }

void IncomeExpenseLineModel::commitEdit(int row, IECol c, const QString& text)
{
    if (row < 0 || row >= rowCount()) return;
    IncomeExpenseLine& line = m_lines[row];
    if (c == IECol::Description) line.description = text;
    else if (c == IECol::Amount) line.amount = Val(text);
    changed(row);
}

void IncomeExpenseLineModel::setHead(int row, const QString& code, const QString& name)
{
    if (row < 0 || row >= rowCount()) return;
    IncomeExpenseLine& line = m_lines[row];
    line.headCode = qint64(Val(code));
    line.headName = line.headCode > 0 ? name : QString();
    changed(row);
}

void IncomeExpenseLineModel::emptyCell(int row, IECol c)
{
    if (row < 0 || row >= rowCount()) return;
    IncomeExpenseLine& line = m_lines[row];
    switch (c) {
    case IECol::Head:
    case IECol::HeadCode:
        line.headCode = 0;
        line.headName.clear();
        break;
    case IECol::Description: line.description.clear(); break;
    case IECol::Amount: line.amount.reset(); break;
    case IECol::SN: break;
    }
    changed(row);
}

}  // namespace accounts
