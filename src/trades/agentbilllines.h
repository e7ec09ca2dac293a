#pragma once
// The agent bill's candidate lines: the truth its grid shows (FlexGrid::mirror). Model
// row r is grid row r + 1. "S.N." stays with the row's place: rows move their other
// cells, never the serial, and a new row takes the number after the largest serial in
// the grid, so rows appended after a reload never repeat a loaded serial.
#include "core/columnspec.h"
#include "core/linemodel.h"
#include "trades/agentbill.h"


namespace trades {

// The grid's columns: caption, width in twips, alignment; cells other than "S.N." take
// any text while the bill is edited.
const ColumnSpec<AgentCol>& agentColumn(AgentCol col);

struct AgentBillGrid {
    using Line = AgentBillRow;
    using Col = AgentCol;
    static constexpr int kFirstRow = 1;
    static constexpr bool kLockedOutsideEditing = true;

    int columnCount() const { return kAgentColumnCount; }
    QString caption(AgentCol col) const { return QString::fromLatin1(agentColumn(col).caption); }
    bool rightAligned(AgentCol col) const { return agentColumn(col).rightAligned; }
    bool editable(AgentCol col, const AgentBillRow&) const { return agentColumn(col).editable(); }
    QString text(const AgentBillRow& line, AgentCol col, int) const { return line[col]; }
    bool setText(AgentBillRow& line, AgentCol col, const QString& text) const
    {
        if (!agentColumn(col).editable()) return false;
        line[col] = text;
        return true;
    }
    // A new row is numbered after the largest serial in the grid.
    AgentBillRow blankLine(const QVector<AgentBillRow>& lines) const;
    // Rows move their other cells, never the serial.
    static QString& placeBound(AgentBillRow& line) { return line[AgentCol::SlNo]; }
};

// clear() is setGridLayout: the captions alone. setLines takes a loaded bill's lines,
// serials as stored. Removing a row moves the lines below up and the last row goes.
class AgentBillLineModel : public LineModel<AgentBillGrid> {
public:
    using LineModel::LineModel;

    void setText(int gridRow, AgentCol col, const QString& text)
    {
        changeLine(gridRow, [&](AgentBillRow& line) { line[col] = text; });
    }

    // calculateTotal over the lines: their totals and balances, and the header amounts.
    void calculateTotal(AgentBillAmountTexts& amounts, bool roundOff);
};

}  // namespace trades
