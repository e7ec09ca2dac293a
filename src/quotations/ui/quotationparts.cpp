/*
 * Lays out the terms grid, reads it back and gives buttons their least width. The grid itself
 * holds the state: ticks in column 1, names in column 2 and codes in column 3, which has no width.
 * layOutTermsGrid, showTerms, toggleTermTick and shownTerms share these positions, so they must
 * change together.
 */
#include "quotations/ui/quotationparts.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"

#include <QPushButton>

namespace quotations {

QPushButton* quotationButton(QWidget* parent, const char* name, const QString& text)
{
    QPushButton* b = boxes::windowButton(parent, name, text);
    widenToRow(b);
    return b;
}

void widenToRow(QPushButton* button) { button->setMinimumWidth(boxes::twips(kQuotationButtonTwips)); }

void layOutTermsGrid(FlexGrid* grid, int textWidthTwips)
{
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setCols(4);
    grid->setRows(1);
    const QStringList captions = {QStringLiteral("SN."), QStringLiteral("Sel."), QStringLiteral("Terms And Conditions"),
                                  QString()};
    const int widths[] = {400, 800, textWidthTwips, 0};
    for (int c = 0; c < 4; ++c) {
        grid->setTextMatrix(0, c, captions[c]);
        grid->setColWidth(c, boxes::twips(widths[c]));
    }
}

void toggleTermTick(FlexGrid* grid, int row)
{
    if (row < 1 || row >= grid->rows()) return;
    grid->setCellChecked(row, 1, !grid->cellChecked(row, 1));
}

QVector<ShownTerm> shownTerms(const FlexGrid* grid)
{
    QVector<ShownTerm> terms;
    // The braces fill ShownTerm by position, so the tick comes last although it stands in column
    // 1.
    for (int r = 1; r < grid->rows(); ++r)
        terms.append({grid->textMatrix(r, 0), grid->textMatrix(r, 2), grid->textMatrix(r, 3), grid->cellChecked(r, 1)});
    return terms;
}

}  // namespace quotations
