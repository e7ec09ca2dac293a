#pragma once
// The bill's lines: the truth the item grid shows. Rows are grid rows 1..n (model row
// r is grid row r + 1); "S.N." is the row's own number, so the numbers run 1 to n
// whatever the row operations do. Line entry and the totals work on the SaleLine
// structs through line()/setLine(), never on the grid's texts.
#include "core/linemodel.h"
#include "sales/salebill.h"
#include "sales/salecolumns.h"

namespace sales {

// The bill's item grid: captions, widths and editability follow its settings.
struct SaleGrid : GridOf<SaleLine, SaleCol, 1> {
    static constexpr bool kLockedOutsideEditing = true;

    SaleGridSettings settings;

    // The plain bill's grid has fewer columns.
    int columnCount() const { return settings.vatBill ? kPlainSaleColumnCount : kSaleColumnCount; }
    QString caption(SaleCol col) const { return saleColumnCaption(col, settings); }
    bool rightAligned(SaleCol col) const { return saleColumn(col).rightAligned; }
    bool editable(SaleCol col, const SaleLine&) const { return saleColumnEditable(col, settings); }
    QString text(const SaleLine& line, SaleCol col, int gridRow) const { return saleCellText(line, col, gridRow); }
    bool setText(SaleLine& line, SaleCol col, const QString& text) const
    {
        if (col == SaleCol::SN) return false;
        setSaleCellText(line, col, text);
        return true;
    }
};

class SaleLineModel : public LineModel<SaleGrid> {
public:
    using LineModel::LineModel;

    void setSettings(const SaleGridSettings& settings)
    {
        changeGrid([&](SaleGrid& g) { g.settings = settings; });
    }
    const SaleGridSettings& settings() const { return grid().settings; }
};

}  // namespace sales
