/*
 * Defines the columns in which the open purchase lines are listed for a return. Each column but
 * the first points at a text member of the line, which OpenPurchaseGrid::text reads by column
 * index, so the order here is the order shown.
 */
#include "purchases/openpurchaselinemodel.h"

namespace purchases {

namespace {

using L = purchasereturns::OpenPurchaseLine;
using Column = OpenPurchaseGrid::Column;

constexpr Column textColumn(const char* caption, int width, QString L::*member)
{
    return {.caption = caption, .widthTwips = width, .text = member};
}

}  // namespace

const QVector<Column>& OpenPurchaseGrid::columns()
{
    static const QVector<Column> columns{
        {.caption = "S.N.", .widthTwips = 400, .rightAligned = true},
        textColumn("P. Code", 1000, &L::code),
        textColumn("P. Name", 2000, &L::name),
        textColumn("P. Sl", 500, &L::slNo),
        textColumn("Item Code", 800, &L::itemCode),
        textColumn("B. Qty", 800, &L::balanceQty),
        textColumn("Curr. Sell", 1000, &L::rate),
        textColumn("SP", 800, &L::sellingPrice),
    };
    return columns;
}

}  // namespace purchases
