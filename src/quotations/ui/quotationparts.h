#pragma once
// What both quotation windows show alike: their named buttons and the terms grid with its
// ticks.
#include "core/ui/flexgrid.h"

#include <QString>
#include <QVector>

class QPushButton;
class QWidget;

namespace quotations {

// How wide the windows' buttons are at the least, the record buttons too.
constexpr int kQuotationButtonTwips = 1000;

// A named button at least kQuotationButtonTwips wide; Enter in the boxes and grids never
// presses it.
QPushButton* quotationButton(QWidget* parent, const char* name, const QString& text);
// A button made elsewhere (the kit's Go to) as wide as the row's own.
void widenToRow(QPushButton* button);

// The terms grid empty: its heading row ("SN.", "Sel.", the terms, the hidden code) with
// the terms' column `textWidthTwips` wide.
void layOutTermsGrid(FlexGrid* grid, int textWidthTwips);

// Ticks an unticked term or unticks a ticked one; the heading row and rows past the end
// are left alone.
void toggleTermTick(FlexGrid* grid, int row);

// The terms (each with a name, a code and whether it is ticked) under the terms grid's
// heading in place of its rows, numbered from 1.
template <class Term>
void showTerms(FlexGrid* grid, const QVector<Term>& terms)
{
    grid->setRows(1);
    for (int i = 0; i < terms.size(); ++i) {
        const int row = grid->addRow({QString::number(i + 1), QString(), terms[i].name, terms[i].code});
        grid->setCellChecked(row, 1, terms[i].selected);
    }
}

// A row of the terms grid as it stands: the serial it shows, the term's name and code, its tick.
struct ShownTerm {
    QString serial;
    QString name;
    QString code;
    bool ticked = false;
};
QVector<ShownTerm> shownTerms(const FlexGrid* grid);

}  // namespace quotations
