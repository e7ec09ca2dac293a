#pragma once
// The item grid's 33 columns as data: caption, member of SaleLine, how the cell is
// written as text, width and the settings that show it, alignment and whether the user
// may type into it. The line model and the window's grid read this table; nothing else
// lists the columns.
#include "sales/salebill.h"

#include <QString>
#include <array>

namespace sales {

// What decides a column's width.
enum class SaleWidthRule {
    Fixed,        // `width` always
    Hidden,       // always 0
    BrandOrNozzle,  // 1500 in petrol-pump mode, else `width` when brand names are shown
    Category,     // `width` when categories are shown
    Description,  // `width`; petrol pump 1500; "Simple" 7950, or 5950 with the petrol pump
    ModelNo,      // `width` when model numbers are shown
    SerialNo,     // `width` when serial numbers are shown
    NotSimple,    // `width`, hidden in "Simple" billing
    GSTSplit,     // `width`, hidden while "Hide GST" is ticked
};

enum class SaleEditRule {
    Never,
    Always,
    WhenPriceEditable,  // the rate column, only with g_blnSalePriceEditable
};

// How the cell's text is made from the line.
enum class SaleCellKind {
    RowNumber,  // "S.N.": the grid row
    Text,       // the QString member as held
    Number,     // a double member, "0.00"
    Key,        // a qint64 member, empty when 0
};

struct SaleColumn {
    SaleCol col;
    const char* caption;
    SaleCellKind kind;
    QString SaleLine::*text = nullptr;
    double SaleLine::*number = nullptr;
    qint64 SaleLine::*key = nullptr;
    int width = 0;  // twips
    SaleWidthRule widthRule = SaleWidthRule::Fixed;
    SaleEditRule edit = SaleEditRule::Never;
    bool rightAligned = false;
};

// The settings the widths depend on.
struct SaleGridSettings {
    bool simpleBilling = false;  // g_strSaleBillingType == "Simple"
    bool petrolPump = false;
    bool showBrand = false;
    bool showCategory = false;
    bool showModelNo = false;
    bool showSerialNo = false;
    bool salePriceEditable = false;
    bool hideGST = true;  // chkHideGST, ticked when the window opens
    bool vatBill = false;  // the plain bill: one VAT rate, "VAT%" and "VAT Amt"

    // The program-wide settings, with "Hide GST" as given.
    static SaleGridSettings fromGlobals(bool hideGST);
};

const SaleColumn& saleColumn(SaleCol col);
const SaleColumn& saleColumn(int col);

// The caption of a column under these settings ("Nozzle" for column 2 in petrol-pump mode).
QString saleColumnCaption(SaleCol col, const SaleGridSettings& s);
// The width in twips; 0 hides the column.
int saleColumnWidth(SaleCol col, const SaleGridSettings& s);
bool saleColumnEditable(SaleCol col, const SaleGridSettings& s);

// The text a cell shows for a line in grid row `gridRow` (1 for the first line). Blank
// rows show only their row number. Numbers show "0.00", T. Qty its plain number ("3").
QString saleCellText(const SaleLine& line, SaleCol col, int gridRow);
// Writes a typed text into the line's member: texts as typed, numbers by their leading
// number, keys as whole numbers. "S.N." is not written.
void setSaleCellText(SaleLine& line, SaleCol col, const QString& text);

// The batch grid's columns (display only): caption and width in twips.
struct BatchColumn {
    const char* caption;
    int width;
    bool rightAligned;
};
inline constexpr std::array<BatchColumn, 8> kBatchColumns = {{
    {"S.N.", 400, true},
    {"P. Code", 1000, false},
    {"P. Name", 2000, false},
    {"P. Sl", 500, false},
    {"Item Code", 800, false},
    {"B. Qty", 800, false},
    {"SP", 800, false},
    {"Curr. Sell", 1000, false},
}};

}  // namespace sales
