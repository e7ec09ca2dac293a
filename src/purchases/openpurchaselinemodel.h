#pragma once
// The purchase lines a return may be made against, as the return window's picker lists
// them: the picker shows this model and a double-click takes the line by its row here.
#include "core/columnspec.h"
#include "purchases/purchasereturnstore.h"

#include <QAbstractTableModel>

namespace purchases {

class OpenPurchaseLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Column = ColumnSpec<int, purchasereturns::OpenPurchaseLine>;
    static const QVector<Column>& columns();

    explicit OpenPurchaseLineModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setLines(const QVector<purchasereturns::OpenPurchaseLine>& lines);
    const purchasereturns::OpenPurchaseLine* line(int row) const;

private:
    QVector<purchasereturns::OpenPurchaseLine> m_lines;
};

}  // namespace purchases
