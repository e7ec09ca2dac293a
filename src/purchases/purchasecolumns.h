#pragma once
// The line grid's column table: one row per column with its caption, width, alignment,
// whether a cell may be edited, the key filter of its editor, which window shows it and
// the member of PurchaseLine it carries. The grid is laid out from this table and every
// cell is read and written through it; nothing else lists the columns.
#include "purchases/purchase.h"

#include <array>

namespace purchases {

// What a typed key does in a column's editor.
enum class KeyRule {
    AsTyped,   // the key reaches the cell
    Number,    // "-0123456789." and backspace only
    PickList,  // any key opens the column's pick list
};

// A width that follows a display setting: the column is 0 wide while the setting is off.
enum class ShownBy { Always, BrandSetting, CategorySetting, ModelNoSetting, SerialNoSetting };

struct PurchaseColumn {
    PurchaseCol col;
    const char* caption;
    const char* plainCaption;  // the plain window's caption where it differs, else nullptr
    int widthTwips;            // 0 hides the column
    ShownBy shownBy;
    bool editable;  // "Unit", "Amount" and the total tax columns never open an editor
    KeyRule keys;
    bool gstOnly;                        // the tax split: the plain window has no such column
    QString PurchaseLine::*text;         // a text cell, or
    CellNumber PurchaseLine::*number;    // a number cell; both null for "S.N."
};

// The four display settings that widen the optional columns.
struct GridSettings {
    bool showBrand = false;     // g_blnShowBrandNameInSalePurchase
    bool showCategory = false;  // g_blnShowCategoryInSalePurchase
    bool showModelNo = false;   // g_blnShowModelNoInSalePurchase
    bool showSerialNo = false;  // g_blnShowSerialNoInSalePurchase
};

const std::array<PurchaseColumn, kGstColumns>& purchaseColumns();
const PurchaseColumn& purchaseColumn(PurchaseCol c);

QString columnCaption(PurchaseCol c, PurchaseKind kind);
// A width that follows a display setting, as the settings stand.
int widthBySetting(int widthTwips, ShownBy shownBy, const GridSettings& settings);
// The width in twips as the settings stand.
int columnWidthTwips(PurchaseCol c, const GridSettings& settings);
// "S.N." and the hidden serial are right-aligned; every other column keeps the default.
bool columnRightAligned(PurchaseCol c);

// A cell's text; "S.N." is the row's position and is not held by the line.
QString cellText(const PurchaseLine& line, PurchaseCol c);
// Writes a text into a cell as typed: a number cell takes the number the text starts with
// and keeps the text; "S.N." is never written.
void setCellText(PurchaseLine& line, PurchaseCol c, const QString& text);
// Empties a cell.
void clearCell(PurchaseLine& line, PurchaseCol c);

}  // namespace purchases
