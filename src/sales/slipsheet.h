#pragma once
// The slip entry sheet of frmSaleShortcutMethod without its window: one row per item
// line, each carrying the number of the slip it belongs to, and the save that turns
// every run of rows with one slip number into a plain sale bill of its own.
#include "core/columnspec.h"
#include "core/failure.h"
#include "core/linemodel.h"
#include "sales/plainsalebill.h"

#include <QDateTime>
#include <QStringList>
#include <array>

namespace sales {

// The sheet's columns, by the grid's column numbers. Column 13 is kept by the grid but
// never read or written.
enum class SlipCol {
    SN = 0,
    SlipNo = 1,
    Description = 2,
    Qty = 3,
    Brand = 4,
    Category = 5,
    Unit = 6,
    ModelNo = 7,
    SerialNo = 8,
    Rate = 9,
    Amount = 10,
    FreeQty = 11,
    TotalQty = 12,
    Unused = 13,
    NetAmount = 14,
    BrandKey = 15,
    CategoryKey = 16,
    ItemKey = 17,
    VATPercent = 18,
    VATAmount = 19,
    NetTotal = 20,
};
inline constexpr int kSlipColumnCount = 21;

// Caption, width in twips (0 hides the column) and whether the cell takes typing.
using SlipColumn = ColumnSpec<SlipCol>;
const SlipColumn& slipColumn(SlipCol col);

// One row of the sheet: its cells as texts; "S.N." is the row's place, never stored.
using SlipRow = std::array<QString, kSlipColumnCount>;

// The sheet's rows as its grid shows them: the texts as the sheet holds them, the
// captions above.
struct SlipGrid : GridOf<SlipRow, SlipCol, 1> {

    int columnCount() const { return kSlipColumnCount; }
    QString caption(SlipCol col) const { return QString::fromLatin1(slipColumn(col).caption); }
    bool editable(SlipCol col, const SlipRow&) const { return slipColumn(col).editable(); }
    QString text(const SlipRow& row, SlipCol col, int gridRow) const
    {
        return col == SlipCol::SN ? QString::number(gridRow) : row[size_t(col)];
    }
};

// The sheet announces every change it makes through its model.
class SlipSheetModel : public LineModel<SlipGrid> {
public:
    using LineModel::LineModel;

private:
    friend class SlipSheet;
};

// What one save of the sheet made.
struct SlipSaveRun {
    QStringList savedCodes;      // the Code of each bill made, in sheet order
    QStringList refusals;        // "Slip <no>: <why>" for each slip that was not saved
};

class SlipSheet {
public:
    explicit SlipSheet(PlainSaleSettings settings);

    const PlainSaleSettings& settings() const { return m_settings; }

    QDateTime dtpDate;
    QString partyName;  // txtFields(8)
    QString address1;   // txtFields(9)
    QString partyCode;  // txtFields(2): always empty
    QString txtSlipNoStart;
    bool saveShown = true;  // hidden for good once the sheet is saved

    // A fresh sheet: the date, "Cash", the place of that day, 50 empty rows. A failed
    // place look-up is handed back; the sheet is ready all the same.
    Failure clearForm(const QDateTime& now);

    int rowCount() const { return m_model.lineCount(); }
    // What the grid shows.
    SlipSheetModel& model() { return m_model; }
    QString cell(int row, SlipCol col) const;
    void setCell(int row, SlipCol col, const QString& text);
    bool isItemRow(int row) const;

    // After an edit of `edited` in `row`: Qty formatted, Amount and T. Qty from Qty
    // and Free Qty, then Net Amt., VAT Amt and Net Tot. Amt.
    void calculateRow(int row, SlipCol edited);
    // The item list's choice for `row` (empty key: item and description emptied); the
    // row's brand and category are filled when empty, then model, unit, rate and VAT%.
    Failure pickItem(int row, const QString& key, const QString& name);
    // The model list's choice: as an item pick, the model number as chosen.
    Failure pickModelNo(int row, const QString& key, const QString& modelNo);
    // A brand or category list's choice into the name and its hidden code.
    void pickBrand(int row, const QString& key, const QString& name);
    void pickCategory(int row, const QString& key, const QString& name);
    // The Delete key while the sheet is not saved: the cell, and with a name its code.
    void deleteKey(int row, SlipCol col);

    // Slip numbers from the start (a whole number, halves to even) down every row, and
    // every Qty "1.00"; amounts stay as they were.
    void fillSlipNo();
    // "Add Item": five blank rows at the end.
    void addItemRows() { m_model.addItemRows(); }
    void insertBlankRow(int row) { m_model.insertBlankRow(row); }
    void removeGridRow(int row) { m_model.removeGridRow(row); }

    // Saves one plain sale bill per run of rows with equal slip numbers that starts at
    // an item row. Each is a cash bill of the sheet's name, address and date with the
    // slip number as its reference; a refused or failed slip is listed and the run goes
    // on. Save is hidden afterwards.
    SlipSaveRun save(const QDateTime& now = QDateTime::currentDateTime());

private:
    using Row = SlipRow;
    Failure fillFromItem(int row, const QString& key);
    SaleLine lineOf(int row) const;

    PlainSaleSettings m_settings;
    SlipSheetModel m_model;
};

}  // namespace sales
