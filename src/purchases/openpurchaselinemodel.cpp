#include "purchases/openpurchaselinemodel.h"

namespace purchases {

namespace {

using L = purchasereturns::OpenPurchaseLine;
using Column = OpenPurchaseLineModel::Column;

constexpr Column text(const char* caption, int width, QString L::*member)
{
    return {.caption = caption, .widthTwips = width, .text = member};
}

}  // namespace

const QVector<Column>& OpenPurchaseLineModel::columns()
{
    static const QVector<Column> columns{
        {.caption = "S.N.", .widthTwips = 400, .rightAligned = true},
        text("P. Code", 1000, &L::code),
        text("P. Name", 2000, &L::name),
        text("P. Sl", 500, &L::slNo),
        text("Item Code", 800, &L::itemCode),
        text("B. Qty", 800, &L::balanceQty),
        text("Curr. Sell", 1000, &L::rate),
        text("SP", 800, &L::sellingPrice),
    };
    return columns;
}

OpenPurchaseLineModel::OpenPurchaseLineModel(QObject* parent) : QAbstractTableModel(parent) {}

int OpenPurchaseLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int OpenPurchaseLineModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns().size());
}

QVariant OpenPurchaseLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const Column& c = columns().at(index.column());
    if (!c.text) return QString::number(index.row() + 1);
    return m_lines.at(index.row()).*(c.text);
}

QVariant OpenPurchaseLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const Column& c = columns().at(section);
    if (role == Qt::DisplayRole) return c.captionFor();
    if (role == Qt::TextAlignmentRole && c.rightAligned)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

void OpenPurchaseLineModel::setLines(const QVector<purchasereturns::OpenPurchaseLine>& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

const purchasereturns::OpenPurchaseLine* OpenPurchaseLineModel::line(int row) const
{
    return row >= 0 && row < m_lines.size() ? &m_lines.at(row) : nullptr;
}

}  // namespace purchases
