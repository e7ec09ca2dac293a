#include "sales/salereturnlines.h"

#include "core/globals.h"
#include "core/money.h"
#include "core/text.h"

#include <array>

namespace sales {

namespace {

enum class Shown { Always, Brand, Category, ModelNo, SerialNo };

struct Column {
    const char* caption;
    int width;  // twips
    Shown shown = Shown::Always;
    bool editable = true;
    bool rightAligned = false;
};

using C = SaleReturnCol;

const std::array<Column, kSaleReturnColumnCount> kColumns = {{
    {"S.N.", 400, Shown::Always, false, true},
    {"Item Code", 1500},
    {"Brand", 1000, Shown::Brand},
    {"Category", 1000, Shown::Category},
    {"Item Description", 3500},
    {"Sale Qty", 800},
    {"Sale Ret. Qty", 800},
    {"Unit", 500, Shown::Always, false},
    {"Model No", 1000, Shown::ModelNo},
    {"Srl No.", 1200, Shown::SerialNo},
    {"Rate", 800, Shown::Always, false},
    {"Amount", 800, Shown::Always, false},
    {"Free Qty", 0},
    {"T. Qty", 0},
    {"Disc. %", 600},
    {"Disc. Amt", 800},
    {"Net Amt.", 800},
    {"", 0, Shown::Always, false},
    {"", 0, Shown::Always, false},
    {"", 0, Shown::Always, false},
    {"TAX%", 800, Shown::Always, false},
    {"TAX Amt", 800, Shown::Always, false},
    {"Net Tot. Amt", 800},
    {"CGST %", 450},
    {"CGST Amt", 800},
    {"SGST %", 450},
    {"SGST Amt", 800},
    {"IGST %", 450},
    {"IGST Amt", 800},
    {"Cess %", 450},
    {"Cess Amt", 800},
}};

const Column& column(SaleReturnCol col) { return kColumns[size_t(col)]; }

// The number cells of a line, by column.
double* numberCell(SaleReturnLine& l, SaleReturnCol col)
{
    switch (col) {
    case C::ReturnQty: return &l.qty;
    case C::Rate: return &l.rate;
    case C::Amount: return &l.amount;
    case C::FreeQty: return &l.freeQty;
    case C::TotalQty: return &l.totalQty;
    case C::DiscountPercent: return &l.discountPercent;
    case C::DiscountAmount: return &l.discountAmount;
    case C::NetAmount: return &l.netAmount;
    case C::TaxPercent: return &l.taxPercent;
    case C::TaxAmount: return &l.taxAmount;
    case C::NetTotal: return &l.netTotal;
    case C::CGSTPercent: return &l.cgstPercent;
    case C::CGSTAmount: return &l.cgstAmount;
    case C::SGSTPercent: return &l.sgstPercent;
    case C::SGSTAmount: return &l.sgstAmount;
    case C::IGSTPercent: return &l.igstPercent;
    case C::IGSTAmount: return &l.igstAmount;
    case C::CessPercent: return &l.cessPercent;
    case C::CessAmount: return &l.cessAmount;
    default: return nullptr;
    }
}

QString* textCell(SaleReturnLine& l, SaleReturnCol col)
{
    switch (col) {
    case C::ItemCode: return &l.itemCode;
    case C::Brand: return &l.brand;
    case C::Category: return &l.category;
    case C::Description: return &l.description;
    case C::Unit: return &l.unit;
    case C::ModelNo: return &l.modelNo;
    case C::SerialNo: return &l.serialNo;
    default: return nullptr;
    }
}

qint64* keyCell(SaleReturnLine& l, SaleReturnCol col)
{
    switch (col) {
    case C::BrandKey: return &l.brandKey;
    case C::CategoryKey: return &l.categoryKey;
    case C::ItemKey: return &l.itemKey;
    default: return nullptr;
    }
}

QString keyText(qint64 key) { return key == 0 ? QString() : QString::number(key); }

// Unit, rate at the return's date and tax percent of an item entered into a line.
void priceItem(SaleReturnLine& line, const items::DocumentItem& item, const SaleReturnEntryContext& ctx,
               Failure* failure)
{
    const QString key = QString::number(item.code);
    line.unit = item.unitName;
    const Fetched<QString> price = stock::getSellingPrice(ctx.db, ctx.period, ctx.prices, key, ctx.returnDate, false);
    const Fetched<QString> vat = stock::getVAT(ctx.db, ctx.prices, key, false);
    for (const Failure& f : {price.failure, vat.failure})
        if (f.failed() && failure && !failure->failed()) *failure = f;
    line.rate = roundHalfAway(Val(price.value), 2);
    line.taxPercent = roundHalfAway(Val(vat.value), 2);
}

}  // namespace

SaleReturnGridSettings SaleReturnGridSettings::fromGlobals()
{
    return {g_blnShowBrandNameInSalePurchase, g_blnShowCategoryInSalePurchase, g_blnShowModelNoInSalePurchase,
            g_blnShowSerialNoInSalePurchase};
}

QString saleReturnCaption(SaleReturnCol col) { return QString::fromLatin1(column(col).caption); }

QString saleReturnCaption(SaleReturnCol col, bool gst)
{
    if (!gst && col == C::TaxPercent) return QStringLiteral("VAT%");
    if (!gst && col == C::TaxAmount) return QStringLiteral("VAT Amt");
    return saleReturnCaption(col);
}

int saleReturnColumnCount(bool gst) { return gst ? kSaleReturnColumnCount : kPlainSaleReturnColumnCount; }

int saleReturnWidth(SaleReturnCol col, const SaleReturnGridSettings& s)
{
    const Column& c = column(col);
    switch (c.shown) {
    case Shown::Brand: return s.showBrand ? c.width : 0;
    case Shown::Category: return s.showCategory ? c.width : 0;
    case Shown::ModelNo: return s.showModelNo ? c.width : 0;
    case Shown::SerialNo: return s.showSerialNo ? c.width : 0;
    case Shown::Always: break;
    }
    return c.width;
}

bool saleReturnRightAligned(SaleReturnCol col) { return column(col).rightAligned; }

bool saleReturnEditable(SaleReturnCol col, const SaleReturnLine& line)
{
    if (col == C::SaleQty) return !line.fromBill;
    return column(col).editable;
}

QString saleReturnCellText(const SaleReturnLine& line, SaleReturnCol col, int gridRow)
{
    if (col == C::SN) return QString::number(gridRow);
    if (line.isBlank()) return QString();
    auto& l = const_cast<SaleReturnLine&>(line);
    if (col == C::TotalQty) return numberText(l.totalQty);
    if (col == C::SaleQty) return l.saleQty ? numberText(*l.saleQty) : QString();
    if (const double* n = numberCell(l, col)) return l.asStored ? numberText(*n) : money(*n);
    if (const QString* t = textCell(l, col)) return *t;
    if (const qint64* k = keyCell(l, col)) return keyText(*k);
    return QString();
}

void setSaleReturnCellText(SaleReturnLine& line, SaleReturnCol col, const QString& text)
{
    if (col == C::SaleQty) line.saleQty = text.trimmed().isEmpty() ? std::nullopt : std::optional(Val(text));
    else if (double* n = numberCell(line, col)) *n = Val(text);
    else if (QString* t = textCell(line, col)) *t = text;
    else if (qint64* k = keyCell(line, col)) *k = qint64(Val(text));
}

// ---- the model --------------------------------------------------------------------

SaleReturnLineModel::SaleReturnLineModel(QObject* parent) : QAbstractTableModel(parent) {}

int SaleReturnLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lineCount(); }

int SaleReturnLineModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSaleReturnColumnCount;
}

QVariant SaleReturnLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !valid(index.row() + 1)) return {};
    const auto col = SaleReturnCol(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text(index.row() + 1, col);
    if (role == Qt::TextAlignmentRole && saleReturnRightAligned(col))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool SaleReturnLineModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !valid(index.row() + 1)) return false;
    const auto col = SaleReturnCol(index.column());
    if (col == C::SN) return false;
    setSaleReturnCellText(m_lines[index.row()], col, value.toString());
    emit dataChanged(index, index);
    return true;
}

QVariant SaleReturnLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kSaleReturnColumnCount) return {};
    if (role == Qt::DisplayRole) return saleReturnCaption(SaleReturnCol(section));
    return {};
}

Qt::ItemFlags SaleReturnLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !valid(index.row() + 1)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editing && saleReturnEditable(SaleReturnCol(index.column()), m_lines[index.row()])) f |= Qt::ItemIsEditable;
    return f;
}

const SaleReturnLine& SaleReturnLineModel::line(int gridRow) const
{
    static const SaleReturnLine blank;
    return valid(gridRow) ? m_lines[gridRow - 1] : blank;
}

void SaleReturnLineModel::setLine(int gridRow, const SaleReturnLine& line)
{
    if (!valid(gridRow)) return;
    m_lines[gridRow - 1] = line;
    emit dataChanged(index(gridRow - 1, 0), index(gridRow - 1, kSaleReturnColumnCount - 1));
}

QString SaleReturnLineModel::text(int gridRow, SaleReturnCol col) const
{
    return valid(gridRow) ? saleReturnCellText(m_lines[gridRow - 1], col, gridRow) : QString();
}

void SaleReturnLineModel::setLines(const QVector<SaleReturnLine>& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

void SaleReturnLineModel::appendBlankRows(int count)
{
    if (count <= 0) return;
    beginInsertRows({}, lineCount(), lineCount() + count - 1);
    m_lines.insert(m_lines.size(), count, SaleReturnLine{});
    endInsertRows();
}

void SaleReturnLineModel::removeGridRow(int gridRow)
{
    if (!valid(gridRow)) return;
    // The lines below move up; S.N. is the row's own number, so the numbering stays 1 to n - 1.
    beginResetModel();
    m_lines.removeAt(gridRow - 1);
    endResetModel();
}

void SaleReturnLineModel::insertBlankRow(int gridRow)
{
    if (!valid(gridRow)) return;
    beginResetModel();
    m_lines.insert(gridRow - 1, SaleReturnLine{});
    endResetModel();
}

// ---- line entry -------------------------------------------------------------------

SaleReturnEditOutcome afterReturnEdit(SaleReturnLineModel& lines, int row, SaleReturnCol col,
                                      const SaleReturnEntryContext& ctx)
{
    SaleReturnEditOutcome out;
    SaleReturnLine line = lines.line(row);
    if (col == C::ItemCode) {
        const items::DocumentItem item = takeValue(items::readDocumentItemByItemCode(ctx.db, line.itemCode), &out.failure);
        if (item.exists) {
            line.itemKey = item.code;
            line.description = item.name;
            priceItem(line, item, ctx, &out.failure);
            line.brandKey = item.brandCode.toLongLong();
            line.brand = item.brandName;
            line.categoryKey = item.categoryCode.toLongLong();
            line.category = item.categoryName;
            line.modelNo = item.modelNo;
            line.qty = 1;
            out.nextRow = row + 1;
        } else {
            line.itemCode.clear();
        }
    }
    capReturnQty(line);
    calculateLine(line);
    line.asStored = false;
    lines.setLine(row, line);
    if (out.nextRow > lines.lineCount()) lines.cmdAddItem_Click();
    return out;
}

Failure applyReturnItemPick(SaleReturnLine& line, const QString& key, const QString& shown, bool fromModelList,
                            const SaleReturnEntryContext& ctx)
{
    if (key.trimmed().isEmpty()) return {};
    Failure failure;
    const items::DocumentItem item = takeValue(items::readDocumentItem(ctx.db, qint64(Val(key))), &failure);
    line.itemKey = qint64(Val(key));
    line.itemCode = item.itemCode;
    if (line.brandKey == 0) {
        line.brandKey = item.brandCode.toLongLong();
        line.brand = item.brandName;
    }
    if (line.categoryKey == 0) {
        line.categoryKey = item.categoryCode.toLongLong();
        line.category = item.categoryName;
    }
    line.modelNo = fromModelList ? shown : item.modelNo;
    line.description = fromModelList ? item.name : shown;
    priceItem(line, item, ctx, &failure);
    return failure;
}

items::ItemListCondition returnItemListCondition(const SaleReturnLine& line)
{
    return items::itemListCondition(line.brandKey != 0 ? QVariant(line.brandKey) : QVariant(),
                                    line.categoryKey != 0 ? QVariant(line.categoryKey) : QVariant());
}

void deleteReturnCell(SaleReturnLine& line, SaleReturnCol col)
{
    switch (col) {
    case C::SN: return;
    case C::Brand: line.brandKey = 0; break;
    case C::Category: line.categoryKey = 0; break;
    case C::Description: line.itemKey = 0; break;
    case C::SaleQty:
        if (line.fromBill) return;  // what the bill allows is not the user's to change
        break;
    default: break;
    }
    setSaleReturnCellText(line, col, QString());
}

}  // namespace sales
