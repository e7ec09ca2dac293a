#pragma once
// "View Bar Code": the lines of one purchase bill with their quantities, rates and
// amounts, each line's item code kept in a hidden column.
#include "core/failure.h"
#include "core/globals.h"

#include <QWidget>

class FlexGrid;

namespace printing::ui {

class frmViewBarCode : public QWidget {
    Q_OBJECT
public:
    explicit frmViewBarCode(QWidget* parent = nullptr);
    // Lists the lines of the purchase bill whose Code is `code` (none when there is no
    // such bill).
    Failure getDetail(const QString& code, const QSqlDatabase& db = g_cnnMain);

    FlexGrid* msgItem;

private:
    void setGridLayout();
};

}  // namespace printing::ui
