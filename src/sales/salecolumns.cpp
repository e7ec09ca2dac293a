#include "sales/salecolumns.h"

#include "core/globals.h"
#include "core/money.h"
#include "core/text.h"
#include "sales/salecalc.h"

#include <algorithm>

namespace sales {
namespace {

using K = SaleCellKind;
using W = SaleWidthRule;
using E = SaleEditRule;

constexpr SaleColumn text(SaleCol c, const char* caption, QString SaleLine::*m, int width, W rule, E edit)
{
    return {c, caption, K::Text, m, nullptr, nullptr, width, rule, edit, false};
}
constexpr SaleColumn number(SaleCol c, const char* caption, double SaleLine::*m, int width, W rule, E edit)
{
    return {c, caption, K::Number, nullptr, m, nullptr, width, rule, edit, false};
}
constexpr SaleColumn key(SaleCol c, qint64 SaleLine::*m)
{
    return {c, "", K::Key, nullptr, nullptr, m, 0, W::Hidden, E::Never, false};
}

using L = SaleLine;
const std::array<SaleColumn, kSaleColumnCount> kColumns = {{
    {SaleCol::SN, "S.N.", K::RowNumber, nullptr, nullptr, nullptr, 400, W::Fixed, E::Never, true},
    text(SaleCol::ItemCode, "Item Code", &L::itemCode, 1500, W::Fixed, E::Always),
    text(SaleCol::Brand, "Brand", &L::brand, 1000, W::BrandOrNozzle, E::Always),
    text(SaleCol::Category, "Category", &L::category, 1000, W::Category, E::Always),
    text(SaleCol::Description, "Item Description", &L::description, 3500, W::Description, E::Always),
    number(SaleCol::Qty, "Qty", &L::qty, 800, W::Fixed, E::Always),
    text(SaleCol::Unit, "Unit", &L::unit, 500, W::Fixed, E::Never),
    text(SaleCol::ModelNo, "Model No", &L::modelNo, 1000, W::ModelNo, E::Always),
    text(SaleCol::SerialNo, "Srl No.", &L::serialNo, 1200, W::SerialNo, E::Always),
    number(SaleCol::Rate, "Rate", &L::rate, 800, W::Fixed, E::WhenPriceEditable),
    number(SaleCol::Amount, "Amount", &L::amount, 800, W::Fixed, E::Never),
    number(SaleCol::FreeQty, "Free Qty", &L::freeQty, 0, W::Hidden, E::Never),
    number(SaleCol::TotalQty, "T. Qty", &L::totalQty, 0, W::Hidden, E::Never),
    number(SaleCol::DiscountPercent, "Disc. %", &L::discountPercent, 600, W::NotSimple, E::Always),
    number(SaleCol::DiscountAmount, "Disc. Amt", &L::discountAmount, 800, W::NotSimple, E::Always),
    number(SaleCol::NetAmount, "Net Amt.", &L::netAmount, 800, W::NotSimple, E::Always),
    key(SaleCol::BrandKey, &L::brandKey),
    key(SaleCol::CategoryKey, &L::categoryKey),
    key(SaleCol::ItemKey, &L::itemKey),
    number(SaleCol::TaxPercent, "TAX %", &L::taxPercent, 800, W::NotSimple, E::Never),
    number(SaleCol::TaxAmount, "TAX Amt", &L::taxAmount, 800, W::NotSimple, E::Never),
    number(SaleCol::NetTotal, "Net Tot. Amt", &L::netTotal, 800, W::NotSimple, E::Always),
    {SaleCol::TakenDescription, "", K::Text, &L::takenDescription, nullptr, nullptr, 0, W::Hidden, E::Never, false},
    {SaleCol::TakenWidth, "", K::Text, &L::takenWidth, nullptr, nullptr, 0, W::Hidden, E::Never, false},
    {SaleCol::TakenHeight, "", K::Text, &L::takenHeight, nullptr, nullptr, 0, W::Hidden, E::Never, false},
    number(SaleCol::CGSTPercent, "CGST %", &L::cgstPercent, 450, W::GSTSplit, E::Always),
    number(SaleCol::CGSTAmount, "CGST Amt", &L::cgstAmount, 800, W::GSTSplit, E::Always),
    number(SaleCol::SGSTPercent, "SGST %", &L::sgstPercent, 450, W::GSTSplit, E::Always),
    number(SaleCol::SGSTAmount, "SGST Amt", &L::sgstAmount, 800, W::GSTSplit, E::Always),
    number(SaleCol::IGSTPercent, "IGST %", &L::igstPercent, 450, W::GSTSplit, E::Always),
    number(SaleCol::IGSTAmount, "IGST Amt", &L::igstAmount, 800, W::GSTSplit, E::Always),
    number(SaleCol::CessPercent, "Cess %", &L::cessPercent, 450, W::GSTSplit, E::Always),
    number(SaleCol::CessAmount, "Cess Amt", &L::cessAmount, 800, W::GSTSplit, E::Always),
}};

}  // namespace

SaleGridSettings SaleGridSettings::fromGlobals(bool hideGST)
{
    SaleGridSettings s;
    s.simpleBilling = g_strSaleBillingType == QLatin1String("Simple");
    s.petrolPump = g_blnUseAsPetrolPump;
    s.showBrand = g_blnShowBrandNameInSalePurchase;
    s.showCategory = g_blnShowCategoryInSalePurchase;
    s.showModelNo = g_blnShowModelNoInSalePurchase;
    s.showSerialNo = g_blnShowSerialNoInSalePurchase;
    s.salePriceEditable = g_blnSalePriceEditable;
    s.hideGST = hideGST;
    return s;
}

const SaleColumn& saleColumn(SaleCol col) { return kColumns[size_t(col)]; }
const SaleColumn& saleColumn(int col) { return kColumns[size_t(std::clamp(col, 0, kSaleColumnCount - 1))]; }

QString saleColumnCaption(SaleCol col, const SaleGridSettings& s)
{
    if (col == SaleCol::Brand && s.petrolPump) return QStringLiteral("Nozzle");
    if (s.vatBill && col == SaleCol::TaxPercent) return QStringLiteral("VAT%");
    if (s.vatBill && col == SaleCol::TaxAmount) return QStringLiteral("VAT Amt");
    return QString::fromLatin1(saleColumn(col).caption);
}

int saleColumnWidth(SaleCol col, const SaleGridSettings& s)
{
    const SaleColumn& c = saleColumn(col);
    switch (c.widthRule) {
    case W::Fixed: return c.width;
    case W::Hidden: return 0;
    case W::BrandOrNozzle: return s.petrolPump ? 1500 : s.showBrand ? c.width : 0;
    case W::Category: return s.showCategory ? c.width : 0;
    case W::Description:
        if (s.simpleBilling) return s.petrolPump ? 5950 : 7950;
        return s.petrolPump ? 1500 : c.width;
    case W::ModelNo: return s.showModelNo ? c.width : 0;
    case W::SerialNo: return s.showSerialNo ? c.width : 0;
    case W::NotSimple: return s.simpleBilling ? 0 : c.width;
    case W::GSTSplit: return s.hideGST ? 0 : c.width;
    }
    return c.width;
}

bool saleColumnEditable(SaleCol col, const SaleGridSettings& s)
{
    switch (saleColumn(col).edit) {
    case E::Never: return false;
    case E::Always: return true;
    case E::WhenPriceEditable: return s.salePriceEditable;
    }
    return false;
}

QString saleCellText(const SaleLine& line, SaleCol col, int gridRow)
{
    const SaleColumn& c = saleColumn(col);
    if (c.kind == K::RowNumber) return QString::number(gridRow);
    if (c.kind == K::Text) return line.*(c.text);
    if (line.isBlank()) return QString();
    if (c.kind == K::Key) return line.*(c.key) == 0 ? QString() : QString::number(line.*(c.key));
    // T. Qty is written as a plain number; so is an amount sold by area (the product of
    // rate, quantity, width and height).
    if (col == SaleCol::TotalQty) return numberText(line.totalQty);
    if (col == SaleCol::Amount && soldByArea(line)) return numberText(line.amount);
    return money(line.*(c.number));
}

void setSaleCellText(SaleLine& line, SaleCol col, const QString& text)
{
    const SaleColumn& c = saleColumn(col);
    switch (c.kind) {
    case K::RowNumber: return;
    case K::Text: line.*(c.text) = text; return;
    case K::Number: line.*(c.number) = Val(text); return;
    case K::Key: line.*(c.key) = qint64(Val(text)); return;
    }
}

QString describeLine(const QString& itemName, const QString& takenDescription, const QString& takenWidth,
                     const QString& takenHeight)
{
    QString d = itemName;
    if (!takenDescription.trimmed().isEmpty()) d += QStringLiteral(" : ") + takenDescription;
    if (!takenWidth.trimmed().isEmpty())
        d += QStringLiteral(" ( ") + takenWidth + QStringLiteral(" * ") + takenHeight + QStringLiteral(" )");
    return d;
}

}  // namespace sales
