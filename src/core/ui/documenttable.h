#pragma once
// Tables of the text documents the program writes (ODF): thin black grid lines, which a
// word processor shows as drawn.
#include <QTextTableFormat>

class QTextTable;

// Half-point solid black borders, collapsed, no cell spacing, a padding of 2 and one
// heading row.
QTextTableFormat gridTableFormat();

// Every cell draws its own border, which is what a document writer keeps of a grid.
void drawCellBorders(QTextTable* table);
