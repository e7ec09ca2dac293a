/*
 * Ties the grid's columns to the fields of a line and turns the model's lines into what a save
 * stores. One mapping from column to field serves both reading and writing, so a column with no
 * field behind it shows empty text and refuses edits. The row number is never held in a line; it
 * is worked out from the row's position both when shown and when saved.
 */
#include "quotations/letterlines.h"

namespace quotations {

namespace {

const char* const kCaptions[kCaptionedColumns] = {"SlNo.", "Brand", "Category", "Item", "Model", "Qty", "Rate", "Amount"};

// The line's text behind a column other than "SlNo." (const or not, as the line is).
template <class L>
auto cellOf(L& l, LetterColumn col) -> decltype(&l.brand)
{
    switch (col) {
    case ColBrand: return &l.brand;
    case ColCategory: return &l.category;
    case ColItem: return &l.item;
    case ColModel: return &l.model;
    case ColQty: return &l.qty;
    case ColRate: return &l.rate;
    case ColAmount: return &l.total;
    case ColItemCode: return &l.itemCode;
    case ColBrandCode: return &l.brandCode;
    case ColCategoryCode: return &l.categoryCode;
    default: return nullptr;
    }
}

}  // namespace

QString LetterGrid::caption(LetterColumn col) const
{
    return col < kCaptionedColumns ? QString::fromLatin1(kCaptions[col]) : QString();
}

QVariant LetterGrid::alignment(LetterColumn col) const
{
    const bool right = col == ColSlNo || col == ColQty || col == ColAmount;
    return QVariant::fromValue(Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
}

QString LetterGrid::text(const ShownLine& line, LetterColumn col, int gridRow) const
{
    if (col == ColSlNo) return QString::number(gridRow);
    const QString* cell = cellOf(line, col);
    return cell ? *cell : QString();
}

bool LetterGrid::setText(ShownLine& line, LetterColumn col, const QString& text) const
{
    QString* cell = cellOf(line, col);
    if (!cell) return false;
    *cell = text;
    return true;
}

QVector<LetterLine> LetterLineModel::savedLines() const
{
    QVector<LetterLine> saved;
    for (int row = 1; row <= lineCount(); ++row) {
        const ShownLine& l = line(row);
        // The serial is the row's present position, so after row 2 of 3 is removed the old third
        // line is saved as "2".
        saved.append({QString::number(row), l.itemCode, l.model, l.qty, l.rate, l.total});
    }
    return saved;
}

int LetterLineModel::firstEmptyRow() const
{
    for (int row = 1; row <= lineCount(); ++row) {
        bool empty = true;
        // Starts past "SlNo.", which always has text, and runs on through the hidden codes, so a
        // row holding only an item code is not empty.
        for (int c = ColBrand; c < kLetterColumns && empty; ++c) empty = text(row, LetterColumn(c)).trimmed().isEmpty();
        if (empty) return row;
    }
    return 0;
}

bool LetterLineModel::holdsItem(const QString& itemCode) const
{
    // Codes are compared as exact text, so "7" and " 7" differ, and an empty code matches a line
    // that has no item yet.
    for (const ShownLine& l : lines())
        if (l.itemCode == itemCode) return true;
    return false;
}

}  // namespace quotations
