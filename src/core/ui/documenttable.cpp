/*
 * Gives the tables of text documents their grid lines in two ways: as a format for the whole
 * table, and cell by cell on a table that already has its rows and columns.
 */
#include "core/ui/documenttable.h"

#include <QTextTable>

QTextTableFormat gridTableFormat()
{
    QTextTableFormat f;
    f.setBorder(0.5);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(Qt::black);
    f.setBorderCollapse(true);
    f.setCellSpacing(0);
    f.setCellPadding(2);
    f.setHeaderRowCount(1);
    return f;
}

void drawCellBorders(QTextTable* table)
{
    QTextTableCellFormat f;
    f.setBorder(0.5);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(Qt::black);
    f.setPadding(2);
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c) table->cellAt(r, c).setFormat(f);
}
