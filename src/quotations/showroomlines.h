#pragma once
// The showroom quotation's item lines: as stored, their quantities and amounts numbers; and
// as the item grid shows them and is typed into, every cell a text. A stored amount shows
// as it was stored ("250") until the line is worked out again, and a typed quantity
// ("3 Nos") stands until its edit ends. Rows are grid rows 1..n (model row r is grid row
// r + 1); "S.N." is the row's own number, so the numbers run 1 to n whatever the row
// operations do.
#include "core/columnspec.h"
#include "core/linemodel.h"

#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace quotations {

// The item grid's 25 columns, by their numbers; 17 to 19, 23 and 24 are hidden.
enum class ShowroomCol {
    SN = 0,
    Area = 1,
    ItemCode = 2,
    Brand = 3,
    Category = 4,
    Description = 5,
    Qty = 6,
    Unit = 7,
    ModelNo = 8,
    SerialNo = 9,
    Rate = 10,
    Amount = 11,
    FreeQty = 12,
    TotalQty = 13,
    DiscountPercent = 14,
    DiscountAmount = 15,
    NetAmount = 16,
    BrandCode = 17,
    CategoryCode = 18,
    ItemKey = 19,
    VATPercent = 20,
    VATAmount = 21,
    NetTotal = 22,
    TakenDescription = 23,
    AreaCode = 24,
};
inline constexpr int kShowroomColumns = 25;

// One line as stored and read back: the names its codes are looked up to, the texts typed,
// the codes as the grid holds them, and the quantities and amounts as numbers. A stored
// number that is empty (NULL) is none, and shows as an empty cell, apart from a stored 0.
struct ShowroomLine {
    QString area, itemCode, brand, category, description, unit;  // looked up, not stored
    QString modelNo, serialNo, takenDescription;
    QString brandCode, categoryCode, itemKey, areaCode;
    std::optional<double> qty, rate, amount, freeQty, totalQty, discountPercent, discountAmount, netAmount,
        vatPercent, vatAmount, netTotal;

    // Only a line with an item is stored.
    bool stored() const;
};

// A line as the grid shows it and is typed into: the text of every cell.
struct ShowroomRow {
    std::array<QString, kShowroomColumns> cells;  // cells[0] unused: "S.N." is the row

    QString& operator[](ShowroomCol c) { return cells[size_t(c)]; }
    const QString& operator[](ShowroomCol c) const { return cells[size_t(c)]; }
    bool operator==(const ShowroomRow&) const = default;
    // Only a row with an item is stored.
    bool stored() const;
};

// A stored number as a cell or box shows it: the text of the value stored ("250",
// "12.5"); none as "".
QString storedShowroomNumber(const std::optional<double>& v);

// A stored line as the grid shows it: every number as it was stored ("250", "12.5"), none
// as an empty cell.
ShowroomRow shownShowroomRow(const ShowroomLine& line);
// The line a row's texts spell, as a save stores it and the arithmetic starts from it: each
// number the one its text starts with (Val), as it stands, an empty cell 0.
ShowroomLine savedShowroomLine(const ShowroomRow& row);

using ShowroomColumn = ColumnSpec<ShowroomCol>;
const ShowroomColumn& showroomColumn(ShowroomCol col);
// The width in twips under the four show settings and "Simple" billing; 0 hides it.
int showroomColumnWidth(ShowroomCol col, const GridSettings& settings);
// Whether a cell takes typing: never the computed cells, the unit or the hidden codes;
// the rate only with g_blnSalePriceEditable.
bool showroomColumnEditable(ShowroomCol col, const GridSettings& settings);

// The item grid: every cell is the row's text; "S.N." is the row's own number.
struct ShowroomGrid : GridOf<ShowroomRow, ShowroomCol, 1> {
    static constexpr bool kLockedOutsideEditing = true;
    // Insert Row below the first row opens at row 1, past the last appends.
    static constexpr BlankRowAt kBlankRowAt = BlankRowAt::Clamped;

    GridSettings settings;

    int columnCount() const { return kShowroomColumns; }
    QString caption(ShowroomCol col) const { return QString::fromLatin1(showroomColumn(col).caption); }
    bool rightAligned(ShowroomCol col) const { return showroomColumn(col).rightAligned; }
    bool editable(ShowroomCol col, const ShowroomRow&) const { return showroomColumnEditable(col, settings); }
    QString text(const ShowroomRow& line, ShowroomCol col, int gridRow) const
    {
        return col == ShowroomCol::SN ? QString::number(gridRow) : line[col];
    }
    bool setText(ShowroomRow& line, ShowroomCol col, const QString& text) const
    {
        if (col == ShowroomCol::SN) return false;
        line[col] = text;
        return true;
    }
};

class ShowroomLineModel : public LineModel<ShowroomGrid> {
public:
    using LineModel::LineModel;

    void setSettings(const GridSettings& settings)
    {
        changeGrid([&](ShowroomGrid& g) { g.settings = settings; });
    }
    const GridSettings& settings() const { return grid().settings; }
};

}  // namespace quotations
