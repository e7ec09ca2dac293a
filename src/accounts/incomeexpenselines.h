#pragma once
// The lines of the income or expense voucher on screen: the one working copy that
// entry edits, the grid shows and the save reads. Row i of the model is line row i + 1
// of the grid (row 0 there holds the captions); "S.N." is always the row's position,
// so removing or inserting rows never leaves a gap in the serials.
#include "accounts/incomeexpense.h"

#include <QAbstractTableModel>

namespace accounts {

class IncomeExpenseLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    IncomeExpenseLineModel(const QString& headCaption, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QVector<IncomeExpenseLine>& lines() const { return m_lines; }
    QString text(int row, IECol c) const;

    // The head column's caption ("Income" or "Expense"); the rows are emptied.
    void setHeadCaption(const QString& caption);
    void setLines(const QVector<IncomeExpenseLine>& lines);
    void clear() { setLines({}); }
    // Appends `count` blank rows (Add's five, Add Item's five).
    void appendBlankRows(int count);
    // Takes a row out; the rows below move up with every column but "S.N.".
    void removeGridRow(int row);
    // Puts a blank row at `row`; the rows from there move down.
    void insertBlankRow(int row);

    // A committed cell edit: the description as typed, the amount as the number the
    // text starts with ("12abc" is 12, letters alone 0). The head is set by its pick
    // list only.
    void commitEdit(int row, IECol c, const QString& text);
    // The head chosen in the pick list; an empty code empties the head.
    void setHead(int row, const QString& code, const QString& name);
    // The Delete key: empties the cell; emptying the head empties its code too.
    void emptyCell(int row, IECol c);

    double total() const { return linesTotal(m_lines); }

private:
    void changed(int row);

    QString m_headCaption;
    QVector<IncomeExpenseLine> m_lines;
};

}  // namespace accounts
