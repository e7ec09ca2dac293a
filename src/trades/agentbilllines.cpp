#include "trades/agentbilllines.h"

#include "core/text.h"
#include "trades/agentbilltotals.h"

#include <algorithm>
#include <cmath>

namespace trades {

namespace {

using Column = ColumnSpec<AgentCol>;

constexpr ColumnEdit kTyped = ColumnEdit::Always;

const Column kColumns[kAgentColumnCount] = {
    {.col = AgentCol::SlNo, .caption = "S.N.", .widthTwips = 400, .rightAligned = true},
    {.col = AgentCol::CandidateName, .caption = "Name", .widthTwips = 2000, .edit = kTyped},
    {.col = AgentCol::PassportNo, .caption = "Passport No", .widthTwips = 1500, .edit = kTyped},
    {.col = AgentCol::TravelDate, .caption = "Tr. Dt.", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::VisaDate, .caption = "Visa Dt.", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::Flight, .caption = "Flight", .widthTwips = 800, .edit = kTyped},
    {.col = AgentCol::Cetegory, .caption = "Category", .widthTwips = 1200, .edit = kTyped},
    {.col = AgentCol::ServiceCharge, .caption = "SC", .widthTwips = 800, .edit = kTyped},
    {.col = AgentCol::TicketCancel, .caption = "Ticket Cancel", .widthTwips = 800, .edit = kTyped},
    {.col = AgentCol::Total, .caption = "Total", .widthTwips = 1200, .edit = kTyped},
    {.col = AgentCol::Discount, .caption = "Disc.", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::Paid, .caption = "Paid", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::Balance, .caption = "Bal.", .widthTwips = 1000, .edit = kTyped},
    {.col = AgentCol::Remark, .caption = "Remark", .widthTwips = 4500, .edit = kTyped},
};

// The cells a row command moves: all but the serial.
void moveCells(AgentBillLine& to, const AgentBillLine& from)
{
    const QString serial = to[AgentCol::SlNo];
    to = from;
    to[AgentCol::SlNo] = serial;
}

void emptyCells(AgentBillLine& line)
{
    const QString serial = line[AgentCol::SlNo];
    line = AgentBillLine{};
    line[AgentCol::SlNo] = serial;
}

}  // namespace

const ColumnSpec<AgentCol>& agentColumn(AgentCol col) { return kColumns[int(col)]; }

AgentBillLineModel::AgentBillLineModel(QObject* parent) : QAbstractTableModel(parent) {}

int AgentBillLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lineCount(); }

int AgentBillLineModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kAgentColumnCount; }

QVariant AgentBillLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !valid(index.row() + 1)) return {};
    const auto col = AgentCol(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return m_lines[index.row()][col];
    if (role == Qt::TextAlignmentRole && agentColumn(col).rightAligned)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool AgentBillLineModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !valid(index.row() + 1)) return false;
    const auto col = AgentCol(index.column());
    if (!agentColumn(col).editable()) return false;
    m_lines[index.row()][col] = value.toString();
    emit dataChanged(index, index);
    return true;
}

QVariant AgentBillLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kAgentColumnCount) return {};
    if (role == Qt::DisplayRole) return QString::fromLatin1(kColumns[section].caption);
    if (role == Qt::TextAlignmentRole && kColumns[section].rightAligned)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags AgentBillLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editing && agentColumn(AgentCol(index.column())).editable()) f |= Qt::ItemIsEditable;
    return f;
}

void AgentBillLineModel::setEditing(bool editing)
{
    if (editing == m_editing) return;
    m_editing = editing;
    changedFrom(1);
}

QString AgentBillLineModel::text(int gridRow, AgentCol col) const
{
    return valid(gridRow) ? m_lines[gridRow - 1][col] : QString();
}

void AgentBillLineModel::setText(int gridRow, AgentCol col, const QString& text)
{
    if (!valid(gridRow)) return;
    m_lines[gridRow - 1][col] = text;
    const QModelIndex i = index(gridRow - 1, int(col));
    emit dataChanged(i, i);
}

void AgentBillLineModel::setLines(const QVector<AgentBillLine>& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

QString AgentBillLineModel::nextSerial() const
{
    double largest = lineCount();
    for (const AgentBillLine& line : m_lines) largest = std::max(largest, Val(line[AgentCol::SlNo]));
    return numberText(std::floor(largest) + 1);
}

void AgentBillLineModel::appendRows(int count)
{
    if (count <= 0) return;
    beginInsertRows({}, lineCount(), lineCount() + count - 1);
    for (int i = 0; i < count; ++i) {
        AgentBillLine line;
        line[AgentCol::SlNo] = nextSerial();
        m_lines.append(line);
    }
    endInsertRows();
}

void AgentBillLineModel::insertBlankRow(int gridRow)
{
    if (!valid(gridRow)) return;
    appendRows(1);
    for (int r = lineCount(); r > gridRow; --r) moveCells(m_lines[r - 1], m_lines[r - 2]);
    emptyCells(m_lines[gridRow - 1]);
    changedFrom(gridRow);
}

void AgentBillLineModel::removeGridRow(int gridRow)
{
    if (!valid(gridRow)) return;
    for (int r = gridRow; r < lineCount(); ++r) moveCells(m_lines[r - 1], m_lines[r]);
    beginRemoveRows({}, lineCount() - 1, lineCount() - 1);
    m_lines.removeLast();
    endRemoveRows();
    changedFrom(gridRow);
}

void AgentBillLineModel::calculateTotal(AgentBillAmounts& amounts, bool roundOff)
{
    trades::calculateTotal(m_lines, amounts, roundOff);
    changedFrom(1);
}

void AgentBillLineModel::changedFrom(int gridRow)
{
    if (!valid(gridRow)) return;
    emit dataChanged(index(gridRow - 1, 0), index(lineCount() - 1, kAgentColumnCount - 1));
}

}  // namespace trades
