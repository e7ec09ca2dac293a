#pragma once
// The lines of the purchase bill on screen: the one working copy that entry edits, the
// grid shows and the save and the export read. Row i of the model is line row i + 1 of
// the grid (row 0 there holds the captions); "S.N." is always the row's position.
#include "purchases/purchase.h"
#include "purchases/purchaseentry.h"

#include <QAbstractTableModel>
#include <functional>

namespace purchases {

class PurchaseLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PurchaseLineModel(PurchaseKind kind, QObject* parent = nullptr);

    PurchaseKind kind() const { return m_kind; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QVector<PurchaseLine>& lines() const { return m_lines; }
    const PurchaseLine& line(int row) const { return m_lines.at(row); }
    QString text(int row, PurchaseCol c) const;

    // The rows as a stored bill gives them, or none.
    void setLines(const QVector<PurchaseLine>& lines);
    void clear() { setLines({}); }
    // Appends `count` blank rows (a new bill's 50, Add Item's 5).
    void appendBlankRows(int count);
    // Takes a row out; the rows below move up with every column but "S.N.".
    void removeGridRow(int row);
    // Puts a blank row at `row`; the rows from there move down.
    void insertBlankRow(int row);
    // A line that sales have drawn on cannot be removed.
    bool isSold(int row) const { return m_lines.at(row).soldQty.value != 0; }

    // A committed edit: the typed text goes into the cell and line entry follows.
    EditOutcome commitEdit(int row, PurchaseCol c, const QString& text, const EntryContext& ctx);
    // Any other change of one line (a pick, the Delete key).
    void updateLine(int row, const std::function<void(PurchaseLine&)>& change);

    // Every bill line computed again from its cells, before a save.
    void recomputeBillLines(bool fromOtherState);

    // The sum of the bill lines' "Net Tot. Amt".
    double total() const;

private:
    PurchaseKind m_kind;
    QVector<PurchaseLine> m_lines;
};

}  // namespace purchases
