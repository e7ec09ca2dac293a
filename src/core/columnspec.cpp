/*
 * Turns a column's rules and the display settings into its width, caption and whether it takes
 * typing. fromGlobals() takes a snapshot of the globals, and the other functions read only the
 * settings passed to them. vatBill is not filled from a global and stays false until a caller sets
 * it.
 */
#include "core/columnspec.h"

#include "core/globals.h"

GridSettings GridSettings::fromGlobals(bool hideGST)
{
    GridSettings s;
    s.showBrand = g_blnShowBrandNameInSalePurchase;
    s.showCategory = g_blnShowCategoryInSalePurchase;
    s.showModelNo = g_blnShowModelNoInSalePurchase;
    s.showSerialNo = g_blnShowSerialNoInSalePurchase;
    s.simpleBilling = g_strSaleBillingType == QLatin1String("Simple");
    s.petrolPump = g_blnUseAsPetrolPump;
    s.salePriceEditable = g_blnSalePriceEditable;
    s.hideGST = hideGST;
    return s;
}

int gridColumnWidth(int widthTwips, ColumnShown shown, const GridSettings& s)
{
    switch (shown) {
    case ColumnShown::Always: return widthTwips;
    case ColumnShown::Brand: return s.showBrand ? widthTwips : 0;
    case ColumnShown::Category: return s.showCategory ? widthTwips : 0;
    case ColumnShown::ModelNo: return s.showModelNo ? widthTwips : 0;
    case ColumnShown::SerialNo: return s.showSerialNo ? widthTwips : 0;
    // Petrol-pump mode wins: the column is 1500 wide even with brand names off.
    case ColumnShown::BrandOrNozzle: return s.petrolPump ? 1500 : s.showBrand ? widthTwips : 0;
    case ColumnShown::Description:
        // Simple billing is tested first, so with the petrol pump as well the width is 5950, not
        // 1500.
        if (s.simpleBilling) return s.petrolPump ? 5950 : 7950;
        return s.petrolPump ? 1500 : widthTwips;
    case ColumnShown::NotSimple: return s.simpleBilling ? 0 : widthTwips;
    case ColumnShown::GSTSplit: return s.hideGST ? 0 : widthTwips;
    }
    return widthTwips;
}

bool gridColumnEditable(ColumnEdit edit, const GridSettings& s)
{
    switch (edit) {
    case ColumnEdit::Never: return false;
    case ColumnEdit::Always: return true;
    case ColumnEdit::WhenPriceEditable: return s.salePriceEditable;
    }
    return false;
}

QString gridColumnCaption(const char* caption, const char* vatCaption, ColumnShown shown, const GridSettings& s)
{
    // Comes before the VAT caption, so a petrol pump's column reads "Nozzle" on a VAT document
    // too.
    if (shown == ColumnShown::BrandOrNozzle && s.petrolPump) return QStringLiteral("Nozzle");
    if (s.vatBill && vatCaption) return QString::fromLatin1(vatCaption);
    return QString::fromLatin1(caption);
}
