#pragma once
// The agent bill's candidate lines: the truth its grid shows (FlexGrid::mirror). Model
// row r is grid row r + 1. "S.N." stays with the row's place: rows move their other
// cells, never the serial, and a new row takes the number after the largest serial in
// the grid, so rows appended after a reload never repeat a loaded serial.
#include "core/columnspec.h"
#include "trades/agentbill.h"

#include <QAbstractTableModel>

namespace trades {

// The grid's columns: caption, width in twips, alignment; cells other than "S.N." take
// any text while the bill is edited.
const ColumnSpec<AgentCol>& agentColumn(AgentCol col);

class AgentBillLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit AgentBillLineModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Whether the cells take typing (Add and Edit).
    void setEditing(bool editing);
    bool editing() const { return m_editing; }

    int lineCount() const { return int(m_lines.size()); }
    const QVector<AgentBillLine>& lines() const { return m_lines; }
    // The text of a cell by grid row (from 1); "" outside the lines.
    QString text(int gridRow, AgentCol col) const;
    void setText(int gridRow, AgentCol col, const QString& text);

    // setGridLayout: the captions alone.
    void clear() { setLines({}); }
    // The lines of a loaded bill, serials as stored.
    void setLines(const QVector<AgentBillLine>& lines);
    // Appends `count` blank rows, each numbered after the largest serial so far.
    void appendRows(int count);
    // "Add &Item": five numbered rows.
    void addItem() { appendRows(5); }
    // Opens an empty line at `gridRow`, moving it and the lines below one row down.
    void insertBlankRow(int gridRow);
    // Removes the line at `gridRow`, moving the lines below one row up; the last row goes.
    void removeGridRow(int gridRow);

    // calculateTotal over the lines: their totals and balances, and the header amounts.
    void calculateTotal(AgentBillAmounts& amounts, bool roundOff);

private:
    bool valid(int gridRow) const { return gridRow >= 1 && gridRow <= lineCount(); }
    QString nextSerial() const;
    void changedFrom(int gridRow);

    QVector<AgentBillLine> m_lines;
    bool m_editing = false;
};

}  // namespace trades
