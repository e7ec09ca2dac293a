/*
 * Writes the catalogue rows as an ODF text document by building a QTextDocument in memory and
 * saving it in one go. The table is sized first, then the headings go into row 0 and the items
 * below, with texts in the first seven columns and the picture in the last. A picture that cannot
 * be read does not stop the export; only a failed write does.
 */
#include "accounts/ui/cataloguedocument.h"

#include "core/ui/documenttable.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>
#include <algorithm>

namespace accounts {

namespace {

constexpr int kColumns = 8;
// Fixed widths in points: the texts wrap inside them, the pictures keep their own size.
constexpr double kWidths[kColumns] = {70, 80, 60, 80, 40, 40, 45, 110};

QTextTableFormat tableFormat()
{
    QTextTableFormat f = gridTableFormat();
    QList<QTextLength> widths;
    for (double w : kWidths) widths.append(QTextLength(QTextLength::FixedLength, w));
    f.setColumnWidthConstraints(widths);
    return f;
}

void putText(QTextTable* table, int row, int column, const QString& text, bool bold)
{
    QTextCharFormat f;
    if (bold) f.setFontWeight(QFont::Bold);
    QTextCursor at = table->cellAt(row, column).firstCursorPosition();
    at.insertText(text, f);
}

// Puts the picture in the row's last cell at its own pixel size. An unreadable file returns false
// before the document is touched, so the cell stays empty.
bool putPicture(QTextDocument* doc, QTextTable* table, int row, const QString& file)
{
    const QImage image(file);
    if (image.isNull()) return false;
    // Held by the document, so the picture is embedded, not linked to the file.
    const QUrl name(QStringLiteral("catalogue-picture-%1").arg(row));
    // The resource name holds the row number, so each picture has its own. The image format has to
    // carry the same name, since that is how the document finds the picture.
    doc->addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat f;
    f.setName(name.toString());
    f.setWidth(image.width());
    f.setHeight(image.height());
    table->cellAt(row, kColumns - 1).firstCursorPosition().insertImage(f);
    return true;
}

}  // namespace

bool writeCatalogueDocument(const QString& path, const CatalogueRows& rows, QString* error,
                            QStringList* refusedPictures)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    // The document's first, empty paragraph stays before the table. With no item the
    // table keeps one empty row under its headings.
    const int tableRows = 1 + std::max<int>(1, int(rows.size()));
    QTextTable* table = cursor.insertTable(tableRows, kColumns, tableFormat());
    drawCellBorders(table);
    const char* headings[kColumns] = {"Brand", "Item Name", "Model No", "Specification / Capacity",
                                      "MRP",   "MOP",       "Offer Price", "Images"};
    for (int c = 0; c < kColumns; ++c) putText(table, 0, c, QString::fromLatin1(headings[c]), true);
    for (int i = 0; i < rows.size(); ++i) {
        const CatalogueRow& r = rows.at(i);
        const int row = i + 1;
        const QString* texts[] = {&r.brand, &r.name, &r.modelNo, &r.specification, &r.mrp, &r.mop, &r.offerPrice};
        for (int c = 0; c < kColumns - 1; ++c) putText(table, row, c, *texts[c], false);
        // An empty path, or one that is not an existing file, is passed over without being
        // reported; refusedPictures gets only files that exist but do not load as an image.
        if (r.imagePath.trimmed().isEmpty() || !QFileInfo(r.imagePath).isFile()) continue;
        if (!putPicture(&doc, table, row, r.imagePath) && refusedPictures) refusedPictures->append(r.imagePath);
    }
    QTextDocumentWriter writer(path, QByteArrayLiteral("odf"));
    if (!writer.write(&doc)) {
        // The writer may have no device to ask, in which case the message ends after the path.
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, writer.device() ? writer.device()->errorString() : QString());
        return false;
    }
    return true;
}

}  // namespace accounts
