#pragma once
// The bill's lines: the truth the item grid shows. Rows are grid rows 1..n (model row
// r is grid row r + 1); "S.N." is the row's own number, so the numbers run 1 to n
// whatever the row operations do. Line entry and the totals (later steps) work on the
// SaleLine structs through line()/setLine(), never on the grid's texts.
#include "sales/salebill.h"
#include "sales/salecolumns.h"

#include <QAbstractTableModel>

namespace sales {

class SaleLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SaleLineModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Captions, widths and editability follow these settings.
    void setSettings(const SaleGridSettings& settings);
    const SaleGridSettings& settings() const { return m_settings; }
    // Whether the user may edit cells at all (Add and Edit).
    void setEditing(bool editing);
    bool editing() const { return m_editing; }

    // Grid rows, counting from 1.
    int lineCount() const { return int(m_lines.size()); }
    const SaleLine& line(int gridRow) const;
    void setLine(int gridRow, const SaleLine& line);
    const QVector<SaleLine>& lines() const { return m_lines; }
    // The text a cell shows, by grid row and column.
    QString text(int gridRow, SaleCol col) const;

    // Drops every row (the layout of an empty grid).
    void clear();
    // Replaces every row.
    void setLines(const QVector<SaleLine>& lines);
    // Appends `count` blank rows.
    void appendBlankRows(int count);
    // "Add &Item": five blank rows at the end.
    void cmdAddItem_Click() { appendBlankRows(5); }
    // Opens a blank row at `gridRow`, moving it and the rows below one place down.
    void insertGridRow(int gridRow);
    // Removes `gridRow`, moving the rows below one place up.
    void deleteGridRow(int gridRow);

private:
    bool valid(int gridRow) const { return gridRow >= 1 && gridRow <= lineCount(); }

    QVector<SaleLine> m_lines;
    SaleGridSettings m_settings;
    bool m_editing = false;
};

}  // namespace sales
