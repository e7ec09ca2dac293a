#include "quotations/showroomlines.h"

namespace quotations {

namespace {

using C = ShowroomCol;
using S = ColumnShown;
using E = ColumnEdit;
using K = ColumnKeys;

// Description's width under "Simple" billing; its table width otherwise.
constexpr int kSimpleDescriptionWidth = 7450;

const std::array<ShowroomColumn, kShowroomColumns> kColumns = {{
    {.col = C::SN, .caption = "S.N.", .widthTwips = 400, .rightAligned = true},
    {.col = C::Area, .caption = "Area", .widthTwips = 1500, .edit = E::Always, .keys = K::PickList},
    {.col = C::ItemCode, .caption = "Item Code", .widthTwips = 1500, .edit = E::Always, .keys = K::PickList},
    {.col = C::Brand, .caption = "Brand", .widthTwips = 1000, .shown = S::Brand, .edit = E::Always, .keys = K::PickList},
    {.col = C::Category, .caption = "Category", .widthTwips = 1000, .shown = S::Category, .edit = E::Always,
     .keys = K::PickList},
    {.col = C::Description, .caption = "Item Description", .widthTwips = 3500, .edit = E::Always, .keys = K::PickList},
    {.col = C::Qty, .caption = "Qty", .widthTwips = 800, .edit = E::Always, .keys = K::Number},
    {.col = C::Unit, .caption = "Unit", .widthTwips = 500},
    {.col = C::ModelNo, .caption = "Model No", .widthTwips = 1000, .shown = S::ModelNo, .edit = E::Always,
     .keys = K::PickList},
    {.col = C::SerialNo, .caption = "Srl No.", .widthTwips = 1200, .shown = S::SerialNo, .edit = E::Always},
    {.col = C::Rate, .caption = "Rate", .widthTwips = 800, .edit = E::WhenPriceEditable, .keys = K::Number},
    {.col = C::Amount, .caption = "Amount", .widthTwips = 800},
    {.col = C::FreeQty, .caption = "Free Qty", .widthTwips = 0, .edit = E::Always},
    {.col = C::TotalQty, .caption = "T. Qty", .widthTwips = 0, .edit = E::Always},
    {.col = C::DiscountPercent, .caption = "Disc. %", .widthTwips = 600, .shown = S::NotSimple, .edit = E::Always},
    {.col = C::DiscountAmount, .caption = "Disc. Amt", .widthTwips = 800, .shown = S::NotSimple, .edit = E::Always},
    {.col = C::NetAmount, .caption = "Net Amt.", .widthTwips = 800, .shown = S::NotSimple, .edit = E::Always},
    {.col = C::BrandCode, .caption = ""},
    {.col = C::CategoryCode, .caption = ""},
    {.col = C::ItemKey, .caption = ""},
    {.col = C::VATPercent, .caption = "VAT%", .widthTwips = 800, .shown = S::NotSimple},
    {.col = C::VATAmount, .caption = "VAT Amt", .widthTwips = 800, .shown = S::NotSimple},
    {.col = C::NetTotal, .caption = "Net Tot. Amt", .widthTwips = 800, .shown = S::NotSimple, .edit = E::Always},
    {.col = C::TakenDescription, .caption = ""},
    {.col = C::AreaCode, .caption = ""},
}};

}  // namespace

const ShowroomColumn& showroomColumn(ShowroomCol col) { return kColumns[size_t(col)]; }

int showroomColumnWidth(ShowroomCol col, const GridSettings& settings)
{
    if (col == C::Description && settings.simpleBilling) return kSimpleDescriptionWidth;
    return showroomColumn(col).width(settings);
}

bool showroomColumnEditable(ShowroomCol col, const GridSettings& settings)
{
    return showroomColumn(col).editable(settings);
}

ShowroomLineModel::ShowroomLineModel(QObject* parent) : QAbstractTableModel(parent) {}

int ShowroomLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lineCount(); }

int ShowroomLineModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kShowroomColumns; }

QVariant ShowroomLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !valid(index.row() + 1)) return {};
    const auto col = ShowroomCol(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text(index.row() + 1, col);
    if (role == Qt::TextAlignmentRole && showroomColumn(col).rightAligned)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool ShowroomLineModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !valid(index.row() + 1)) return false;
    const auto col = ShowroomCol(index.column());
    if (col == C::SN) return false;
    m_lines[index.row()][col] = value.toString();
    emit dataChanged(index, index);
    return true;
}

QVariant ShowroomLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kShowroomColumns) return {};
    const ShowroomColumn& c = showroomColumn(ShowroomCol(section));
    if (role == Qt::DisplayRole) return QString::fromLatin1(c.caption);
    if (role == Qt::TextAlignmentRole && c.rightAligned) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ShowroomLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editing && showroomColumnEditable(ShowroomCol(index.column()), m_settings)) f |= Qt::ItemIsEditable;
    return f;
}

void ShowroomLineModel::setSettings(const GridSettings& settings)
{
    m_settings = settings;
    if (lineCount() > 0) emit dataChanged(index(0, 0), index(lineCount() - 1, kShowroomColumns - 1));
}

void ShowroomLineModel::setEditing(bool editing)
{
    if (editing == m_editing) return;
    m_editing = editing;
    // Which cells take typing follows the mode.
    if (lineCount() > 0) emit dataChanged(index(0, 0), index(lineCount() - 1, kShowroomColumns - 1));
}

const ShowroomLine& ShowroomLineModel::line(int gridRow) const
{
    static const ShowroomLine blank;
    return valid(gridRow) ? m_lines[gridRow - 1] : blank;
}

void ShowroomLineModel::setLine(int gridRow, const ShowroomLine& line)
{
    if (!valid(gridRow)) return;
    m_lines[gridRow - 1] = line;
    emit dataChanged(index(gridRow - 1, 0), index(gridRow - 1, kShowroomColumns - 1));
}

QString ShowroomLineModel::text(int gridRow, ShowroomCol col) const
{
    if (!valid(gridRow)) return QString();
    return col == C::SN ? QString::number(gridRow) : m_lines[gridRow - 1][col];
}

void ShowroomLineModel::setLines(const QVector<ShowroomLine>& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

void ShowroomLineModel::appendBlankRows(int count)
{
    if (count <= 0) return;
    beginInsertRows({}, lineCount(), lineCount() + count - 1);
    m_lines.insert(m_lines.size(), count, ShowroomLine{});
    endInsertRows();
}

void ShowroomLineModel::insertBlankRow(int gridRow)
{
    // The numbers stay with the rows: the lines from the row on move one row down.
    const int at = std::clamp(gridRow, 1, lineCount() + 1);
    beginInsertRows({}, at - 1, at - 1);
    m_lines.insert(at - 1, ShowroomLine{});
    endInsertRows();
}

void ShowroomLineModel::removeItemRow(int gridRow)
{
    if (!valid(gridRow)) return;
    beginRemoveRows({}, gridRow - 1, gridRow - 1);
    m_lines.remove(gridRow - 1);
    endRemoveRows();
}

}  // namespace quotations
