#pragma once
// How an import reads one row of a file: the columns it knows, matched by their
// headers, and each cell read as text, number or truth value.
#include "core/sheets/workbook.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace items::importrow {

// The plain workbook import, the comma-separated import and the names import read the
// same columns with small differences.
enum class Kind { Workbook, Csv, Names };

enum class Field {
    Name, BrandCode, ItemCode, ModelNo, Specification, Capacity, MRP, CategoryCode, NLC, ItemPicture,
    PicturePath, SessionCode, CompanyCode, MeasurementCode, QuotationQtyCol, QuotationTotalCol, IsService, VAT,
    Brand, Category,
};

enum class Type { Text, Number, Truth, MasterName };

struct FieldRule {
    const char* header;
    Field field;
    Type type;
};

// The fields of one row; a column the sheet lacks, or an empty cell, leaves the default.
struct ImportRow {
    QString name, itemCode, modelNo, specification, capacity, itemPicture, picturePath, sessionCode, companyCode,
        quotationQtyCol, quotationTotalCol;
    double brandCode = 0, mrp = 0, categoryCode = 0, nlc = 0, measurementCode = 0, vat = 0;
    bool isService = false;
    QString brandName, categoryName;  // names import, as the cells hold them
    bool hasBrand = false, hasCategory = false;
};

ImportRow defaultRow(Kind kind);

// A column of the sheet and the field it fills.
struct Column {
    int index;
    const FieldRule* rule;
};

// The known columns of a header row, from the left. A workbook's columns end at the
// first without a header.
QList<Column> findColumns(const sheets::Row& header, Kind kind);

// The headings of a header row that are not among its columns `read` (findColumns): another
// name, a name the import fills itself such as "Code", or a workbook's column past the
// first without a header; as written, from the left; empty header cells are not named.
QStringList columnsLeftOut(const sheets::Row& header, const QList<Column>& read);

// The headings this import reads, in the order of the item table.
QStringList headingsRead(Kind kind);

// The headings a row needs that these columns lack, so that no row of the sheet can be
// read: "ItemCode", and but for the names import "Name" when there is neither Name nor
// ModelNo (a row's name is the two joined).
QStringList missingHeadings(const QList<Column>& columns, Kind kind);

// Sets the column's field from the cell; false when the cell does not fit its column.
bool readCell(const Value& v, const FieldRule& rule, ImportRow* row);

// Every run of blanks made one blank.
QString squeezeBlanks(const QString& text);

}  // namespace items::importrow
