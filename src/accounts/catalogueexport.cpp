/*
 * Lays the rows of a catalogue search out as one styled sheet and writes it as a workbook. Each
 * item's seven shown texts pass through typedCell, while its picture is kept only as a position
 * and a path. The sheet is built whole before anything is written.
 */
#include "accounts/catalogueexport.h"

#include "core/text.h"

#include <QFileInfo>

namespace accounts {

namespace {

constexpr int kPictureColumn = 7;  // H
constexpr double kRowPoints = 130;

}  // namespace

Value typedCell(const QString& text)
{
    if (text.isEmpty()) return {};
    // Only a text that reads back exactly as the number it holds, so nothing typed is lost.
    const double v = Val(text);
    // "450" reads as 450 and prints back the same, so it becomes a number; "007" would come back
    // as "7" and stays text.
    if (numberText(v) == text) return Value::number(v);
    return Value::text(text);
}

sheets::StyledSheet catalogueSheet(const CatalogueRows& rows)
{
    sheets::StyledSheet out;
    out.sheet.name = QStringLiteral("Sheet1");
    sheets::Row headings;
    for (const char* h : {"Brand", "Item", "Model", "Specification/Capacity", "MRP", "MOP", "Offer Price"})
        headings.append(Value::text(QString::fromLatin1(h)));
    out.sheet.rows.append(headings);
    out.sheet.rows.reserve(rows.size() + 1);
    for (const CatalogueRow& r : rows) {
        // Taken before the append, so it is this item's own index: the headings hold 0, the first
        // item gets 1.
        const int sheetRow = int(out.sheet.rows.size());
        sheets::Row cells;
        for (const QString* t : {&r.brand, &r.name, &r.modelNo, &r.specification, &r.mrp, &r.mop, &r.offerPrice})
            cells.append(typedCell(*t));
        out.sheet.rows.append(cells);
        out.look.rowHeights.insert(sheetRow, kRowPoints);
        // A blank path, a missing file or a folder gives no picture; the row and its height stay.
        if (!r.imagePath.trimmed().isEmpty() && QFileInfo(r.imagePath).isFile())
            out.look.pictures.append({sheetRow, kPictureColumn, r.imagePath});
    }
    out.look.boldRows = 1;
    for (int c = 0; c < kPictureColumn; ++c) {
        out.look.centredColumns.append(c);
        out.look.fittedColumns.append(c);
    }
    return out;
}

Failure writeCatalogueWorkbook(const QString& path, const CatalogueRows& rows, QStringList* refusedPictures)
{
    if (const Failure failure = sheets::writeStyledXlsx(path, {catalogueSheet(rows)}, refusedPictures))
        return plainFailure(failure.description);
    return {};
}

}  // namespace accounts
