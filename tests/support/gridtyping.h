#pragma once
// Typing into a FlexGrid as a user does: the cell made current, the first key opening
// its editor, the rest typed there and Enter committing it.
#include "core/ui/flexgrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

inline void goToCell(FlexGrid* grid, int row, int col)
{
    grid->setRow(row);
    grid->setCol(col);
    grid->setFocus();
}

// The cell editor that is open, or none.
inline QLineEdit* openCellEditor(const FlexGrid* grid)
{
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// Types `text` into the cell and commits it; what the editor held ("" when none opened).
inline QString typeIntoCell(FlexGrid* grid, int row, int col, const QString& text)
{
    goToCell(grid, row, col);
    QTest::keyClicks(grid, text.left(1));
    QLineEdit* editor = openCellEditor(grid);
    if (!editor) return QString();
    QTest::keyClicks(editor, text.mid(1));
    const QString typed = editor->text();
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    return typed;
}
