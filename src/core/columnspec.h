#pragma once
// One column of a document's grid as data: its caption (and the VAT document's, where that
// differs), its width and the setting that shows it, its alignment, whether its cell takes
// typing and which keys its editor lets through, and the member of the document's line the
// cell carries. Every document lists its columns as a table of these; its grid is laid out
// from the table and its line model reads and writes cells through it.
#include <QString>
#include <QtGlobal>

// The display settings that widen, caption and unlock the optional columns.
struct GridSettings {
    bool showBrand = false;          // g_blnShowBrandNameInSalePurchase
    bool showCategory = false;       // g_blnShowCategoryInSalePurchase
    bool showModelNo = false;        // g_blnShowModelNoInSalePurchase
    bool showSerialNo = false;       // g_blnShowSerialNoInSalePurchase
    bool simpleBilling = false;      // g_strSaleBillingType == "Simple"
    bool petrolPump = false;         // g_blnUseAsPetrolPump
    bool salePriceEditable = false;  // g_blnSalePriceEditable
    bool hideGST = true;             // the sale bill's "Hide GST", ticked when the window opens
    bool vatBill = false;            // a plain (VAT) document: its tax columns say "VAT"

    // The program-wide settings, with "Hide GST" as given.
    static GridSettings fromGlobals(bool hideGST = true);
};

// What decides a column's width; 0 hides the column.
enum class ColumnShown {
    Always,         // its width as given
    Brand,          // while brand names are shown
    Category,       // while categories are shown
    ModelNo,        // while model numbers are shown
    SerialNo,       // while serial numbers are shown
    BrandOrNozzle,  // "Nozzle", 1500 wide, in petrol-pump mode; else as Brand
    Description,    // petrol pump 1500; "Simple" billing 7950, or 5950 with the petrol pump
    NotSimple,      // hidden in "Simple" billing
    GSTSplit,       // hidden while "Hide GST" is ticked
};

enum class ColumnEdit {
    Never,
    Always,
    WhenPriceEditable,  // the sale rate, only with g_blnSalePriceEditable
};

constexpr ColumnEdit editableIf(bool editable) { return editable ? ColumnEdit::Always : ColumnEdit::Never; }

// What a typed key does in a column's editor.
enum class ColumnKeys {
    AsTyped,   // the key reaches the cell
    Number,    // "-0123456789." and backspace only
    PickList,  // any key opens the column's pick list
};

int gridColumnWidth(int widthTwips, ColumnShown shown, const GridSettings& settings);
bool gridColumnEditable(ColumnEdit edit, const GridSettings& settings);
QString gridColumnCaption(const char* caption, const char* vatCaption, ColumnShown shown, const GridSettings& settings);

// A grid whose cells carry no line members (a list shown as it was read).
struct NoLine {};

template <class Col, class Line = NoLine, class Number = double>
struct ColumnSpec {
    Col col{};
    const char* caption = "";
    int widthTwips = 0;
    ColumnShown shown = ColumnShown::Always;
    ColumnEdit edit = ColumnEdit::Never;
    ColumnKeys keys = ColumnKeys::AsTyped;
    bool rightAligned = false;
    const char* vatCaption = nullptr;  // the plain (VAT) document's caption where it differs
    bool gstOnly = false;              // part of the GST split: the plain document has no such column
    QString Line::*text = nullptr;     // a text cell, or
    Number Line::*number = nullptr;    // a number cell, or
    qint64 Line::*key = nullptr;       // a hidden key; none of them for "S.N."

    int width(const GridSettings& settings = {}) const { return gridColumnWidth(widthTwips, shown, settings); }
    bool editable(const GridSettings& settings = {}) const { return gridColumnEditable(edit, settings); }
    QString captionFor(const GridSettings& settings = {}) const
    {
        return gridColumnCaption(caption, vatCaption, shown, settings);
    }
};
