#pragma once
// Rows of a loan grid held as their cell texts under fixed headings: the schedule and
// the interest grid show what their builders wrote, and nothing edits them.
#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

namespace loans {

class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Alignments of the columns that have one (the grid keeps its own for the rest).
    TextGridModel(QStringList headings, QHash<int, Qt::Alignment> alignments, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setRows(QVector<QStringList> rows);
    const QVector<QStringList>& rows() const { return m_rows; }

private:
    const QStringList m_headings;
    const QHash<int, Qt::Alignment> m_alignments;
    QVector<QStringList> m_rows;
};

}  // namespace loans
