#pragma once
// The showroom quotation's item lines: the truth its item grid shows. Every cell is a text,
// as the quotation keeps them: a stored amount shows as it was stored ("250") until the
// line is worked out again, and a typed quantity ("3 Nos") stands until its edit ends.
// Rows are grid rows 1..n (model row r is grid row r + 1); "S.N." is the row's own number,
// so the numbers run 1 to n whatever the row operations do.
#include "core/columnspec.h"
#include "core/linemodel.h"

#include <QString>
#include <QVector>
#include <array>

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

struct ShowroomLine {
    std::array<QString, kShowroomColumns> cells;  // cells[0] unused: "S.N." is the row

    QString& operator[](ShowroomCol c) { return cells[size_t(c)]; }
    const QString& operator[](ShowroomCol c) const { return cells[size_t(c)]; }
    bool operator==(const ShowroomLine&) const = default;
};

using ShowroomColumn = ColumnSpec<ShowroomCol>;
const ShowroomColumn& showroomColumn(ShowroomCol col);
// The width in twips under the four show settings and "Simple" billing; 0 hides it.
int showroomColumnWidth(ShowroomCol col, const GridSettings& settings);
// Whether a cell takes typing: never the computed cells, the unit or the hidden codes;
// the rate only with g_blnSalePriceEditable.
bool showroomColumnEditable(ShowroomCol col, const GridSettings& settings);

// The item grid: every cell is the line's text; "S.N." is the row's own number.
struct ShowroomGrid {
    using Line = ShowroomLine;
    using Col = ShowroomCol;
    static constexpr int kFirstRow = 1;
    static constexpr bool kLockedOutsideEditing = true;
    // Insert Row below the first row opens at row 1, past the last appends.
    static constexpr BlankRowAt kBlankRowAt = BlankRowAt::Clamped;

    GridSettings settings;

    int columnCount() const { return kShowroomColumns; }
    QString caption(ShowroomCol col) const { return QString::fromLatin1(showroomColumn(col).caption); }
    bool rightAligned(ShowroomCol col) const { return showroomColumn(col).rightAligned; }
    bool editable(ShowroomCol col, const ShowroomLine&) const { return showroomColumnEditable(col, settings); }
    QString text(const ShowroomLine& line, ShowroomCol col, int gridRow) const
    {
        return col == ShowroomCol::SN ? QString::number(gridRow) : line[col];
    }
    bool setText(ShowroomLine& line, ShowroomCol col, const QString& text) const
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
