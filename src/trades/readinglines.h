#pragma once
// The lines of the reading sheet on screen: the one working copy the grid shows, entry
// edits and the save reads. Row i of the model is row i + 1 of the grid (row 0 holds
// the headings).
#include "trades/nozzlereading.h"

#include <QAbstractTableModel>

namespace trades {

class ReadingLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReadingLineModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QVector<ReadingLine>& lines() const { return m_lines; }
    void setLines(const QVector<ReadingLine>& lines);

    // A committed cell edit: a reading as the number it starts with ("12a" is "12", an
    // emptied cell "0"), the rate as typed. Other cells are not typed into.
    void commitEdit(int row, ReadingCol c, const QString& text);
    // The operator chosen for one line; an empty code takes the operator off.
    void setOperator(int row, const QString& code, const QString& name);

private:
    QVector<ReadingLine> m_lines;
};

}  // namespace trades
