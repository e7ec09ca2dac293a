#pragma once
// One item of MItemMaster as the item window edits it, and the column table that ties
// each of its values to its column and to the window's box.
//
// The column table is the one place where the item's columns are spelled out. The store
// generates from it the column list of the load, the insert and the update, and binds
// the values in the table's order; the window reads its boxes into the record and shows
// a record in its boxes by the same rows. A new column is one new row here (and its
// member in ItemRecord); nothing else lists columns.
//
// Each row names:
//   - the column of MItemMaster;
//   - how the value is written (ItemColumnKind: the key, a text as held, an amount,
//     a master code with the "none" rule, the saving user, a flag, or a mark that is
//     loaded and never written);
//   - the member of ItemRecord that holds it: a QString, a double or a bool;
//   - the box of the window that shows it: an ItemBox (a text box, numbered as the
//     window's txtFields) or, for a flag, an ItemCheck (numbered as its chkFields).
// Amounts are numbers in the record: the window parses a typed text once when it reads
// its boxes (the number the text starts with, 0 when none) and shows a stored number as
// plain text ("120.5", "40").
//
// Documents (bills, returns) follow the same shape for their header and line columns.
#include <QString>
#include <array>

namespace items {

// The item window's text boxes (txtFields), by their control numbers; steps and tests name them.
// Specification (6) is the window's many-line box; the hidden ones hold codes, the
// picture path and the user.
enum class ItemBox {
    Code = 0,  // hidden
    Name = 1,
    ItemCode = 2,
    ModelNo = 3,
    BrandCode = 4,     // hidden; txtBrand shows the name
    CategoryCode = 5,  // hidden; txtCategory shows the name
    Specification = 6,
    MRP = 7,
    NLC = 8,          // "CP (Rs.):"
    ItemPicture = 9,  // hidden
    UserCode = 10,    // hidden
    QuotationQtyCol = 11,
    QuotationTotalCol = 12,
    MeasurementCode = 13,  // hidden; txtMeasurement shows the name
    VAT = 14,
    Specification1 = 17,
    SP = 20,
    CGST = 21,
    SGST = 22,
    IGST = 23,
    HSNCode = 24,
    Cess = 25,
    PrintName = 26,
};

// The item window's check boxes (chkFields), by the window's numbers.
enum class ItemCheck {
    Tag = 0,  // hidden
    IsService = 1,
    IsVATFree = 15,
    TakeDescription = 16,
    TakeWidthHeight = 18,
    SPChangeable = 19,
};

// One item as the item window holds it: texts as typed, amounts as numbers, flags as
// ticked. Codes stay texts: a blank code means "none".
struct ItemRecord {
    QString code;
    QString name;
    QString itemCode;  // the typed or scanned code, not the row key
    QString printName;
    QString modelNo;
    QString brandCode;
    QString categoryCode;
    QString measurementCode;
    QString specification;
    QString specification1;
    double mrp = 0;
    double sp = 0;
    double nlc = 0;  // cost price
    double vat = 0;
    double cgst = 0;
    double sgst = 0;
    double igst = 0;
    double cess = 0;
    QString hsnCode;
    QString quotationQtyCol;
    QString quotationTotalCol;
    QString itemPicture;
    QString userCode;  // as stored; a save writes the saving user's code
    bool isService = false;
    bool isVATFree = false;
    bool takeDescription = false;
    bool takeWidthHeight = false;
    bool spChangeable = false;
    bool tag = false;  // loaded, never written by the window

    bool operator==(const ItemRecord&) const = default;
};

// How a column's value is written by a save.
enum class ItemColumnKind {
    Key,         // Code: given at save for a new item, the row's key for a change
    Text,        // as held
    Amount,      // as the number held
    MasterCode,  // brand, category, unit: a number; none is 0 on insert, NULL on update
    SavedBy,     // UserCode: the saving user's code, NULL on update when there is none
    Flag,        // true or false
    Mark,        // loaded, never written (Tag)
};

struct ItemColumn {
    const char* name;  // the column of MItemMaster
    ItemColumnKind kind;
    QString ItemRecord::*text = nullptr;   // Key, Text, MasterCode, SavedBy
    double ItemRecord::*amount = nullptr;  // Amount
    bool ItemRecord::*flag = nullptr;      // Flag, Mark
    ItemBox box = ItemBox::Code;           // where a text or an amount is shown
    ItemCheck check = ItemCheck::Tag;      // where a flag is shown

    bool written() const { return kind != ItemColumnKind::Mark; }
};

constexpr ItemColumn textColumn(const char* name, QString ItemRecord::*member, ItemBox box,
                                ItemColumnKind kind = ItemColumnKind::Text)
{
    return {name, kind, member, nullptr, nullptr, box, ItemCheck::Tag};
}
constexpr ItemColumn amountColumn(const char* name, double ItemRecord::*member, ItemBox box)
{
    return {name, ItemColumnKind::Amount, nullptr, member, nullptr, box, ItemCheck::Tag};
}
constexpr ItemColumn flagColumn(const char* name, bool ItemRecord::*member, ItemCheck check,
                                ItemColumnKind kind = ItemColumnKind::Flag)
{
    return {name, kind, nullptr, nullptr, member, ItemBox::Code, check};
}

// The columns of MItemMaster the item window loads and writes; every one but Tag is
// written (28 columns). Capacity, ExcludeFromSearch, SessionCode and CompanyCode belong
// to other writers and are kept by a change.
inline constexpr std::array kItemColumns = {
    textColumn("Code", &ItemRecord::code, ItemBox::Code, ItemColumnKind::Key),
    textColumn("Name", &ItemRecord::name, ItemBox::Name),
    textColumn("ItemCode", &ItemRecord::itemCode, ItemBox::ItemCode),
    textColumn("ItemPrintName", &ItemRecord::printName, ItemBox::PrintName),
    textColumn("ModelNo", &ItemRecord::modelNo, ItemBox::ModelNo),
    textColumn("BrandCode", &ItemRecord::brandCode, ItemBox::BrandCode, ItemColumnKind::MasterCode),
    textColumn("CategoryCode", &ItemRecord::categoryCode, ItemBox::CategoryCode, ItemColumnKind::MasterCode),
    textColumn("MeasurementCode", &ItemRecord::measurementCode, ItemBox::MeasurementCode,
               ItemColumnKind::MasterCode),
    textColumn("Specification", &ItemRecord::specification, ItemBox::Specification),
    textColumn("Specification1", &ItemRecord::specification1, ItemBox::Specification1),
    amountColumn("MRP", &ItemRecord::mrp, ItemBox::MRP),
    amountColumn("SP", &ItemRecord::sp, ItemBox::SP),
    amountColumn("NLC", &ItemRecord::nlc, ItemBox::NLC),
    amountColumn("VAT", &ItemRecord::vat, ItemBox::VAT),
    amountColumn("CGST", &ItemRecord::cgst, ItemBox::CGST),
    amountColumn("SGST", &ItemRecord::sgst, ItemBox::SGST),
    amountColumn("IGST", &ItemRecord::igst, ItemBox::IGST),
    amountColumn("CessTax", &ItemRecord::cess, ItemBox::Cess),
    textColumn("HSNCode", &ItemRecord::hsnCode, ItemBox::HSNCode),
    textColumn("QuotationQtyCol", &ItemRecord::quotationQtyCol, ItemBox::QuotationQtyCol),
    textColumn("QuotationTotalCol", &ItemRecord::quotationTotalCol, ItemBox::QuotationTotalCol),
    textColumn("ItemPicture", &ItemRecord::itemPicture, ItemBox::ItemPicture),
    textColumn("UserCode", &ItemRecord::userCode, ItemBox::UserCode, ItemColumnKind::SavedBy),
    flagColumn("IsService", &ItemRecord::isService, ItemCheck::IsService),
    flagColumn("IsVATFree", &ItemRecord::isVATFree, ItemCheck::IsVATFree),
    flagColumn("TakeDescription", &ItemRecord::takeDescription, ItemCheck::TakeDescription),
    flagColumn("TakeWidthHeight", &ItemRecord::takeWidthHeight, ItemCheck::TakeWidthHeight),
    flagColumn("SPChangeable", &ItemRecord::spChangeable, ItemCheck::SPChangeable),
    flagColumn("Tag", &ItemRecord::tag, ItemCheck::Tag, ItemColumnKind::Mark),
};

}  // namespace items
