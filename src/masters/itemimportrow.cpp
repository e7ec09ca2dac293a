#include "masters/itemimportrow.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace items::importrow {

namespace {

// The columns a file may have, under the item table's own names.
constexpr FieldRule kFields[] = {
    {"Name", Field::Name, Type::Text},
    {"BrandCode", Field::BrandCode, Type::Number},
    {"ItemCode", Field::ItemCode, Type::Text},
    {"ModelNo", Field::ModelNo, Type::Text},
    {"Specification", Field::Specification, Type::Text},
    {"Capacity", Field::Capacity, Type::Text},
    {"MRP", Field::MRP, Type::Number},
    {"CategoryCode", Field::CategoryCode, Type::Number},
    {"NLC", Field::NLC, Type::Number},
    {"ItemPicture", Field::ItemPicture, Type::Text},
    {"PicturePath", Field::PicturePath, Type::Text},
    {"SessionCode", Field::SessionCode, Type::Text},
    {"CompanyCode", Field::CompanyCode, Type::Text},
    {"MeasurementCode", Field::MeasurementCode, Type::Number},
    {"QuotationQtycol", Field::QuotationQtyCol, Type::Text},
    {"QuotationTotalCol", Field::QuotationTotalCol, Type::Text},
    {"IsService", Field::IsService, Type::Truth},
    {"VAT", Field::VAT, Type::Number},
    // The names import only: brand and category named in words.
    {"Brand", Field::Brand, Type::MasterName},
    {"Category", Field::Category, Type::MasterName},
};

bool readBy(Kind kind, Field f)
{
    const bool namesOnly = f == Field::Brand || f == Field::Category;
    if (kind != Kind::Names) return !namesOnly;
    // The names import takes the name from ItemCode and the codes from the names.
    return f != Field::Name && f != Field::BrandCode && f != Field::CategoryCode;
}

// A spreadsheet column whose header cell is empty has no name, and a heading of "F" and
// a number is such a column as a database driver names it. Workbook columns are read up
// to the first such.
bool isUnnamedColumn(const QString& header)
{
    static const QRegularExpression driverName(QStringLiteral("^F[0-9]+$"));
    return header.isEmpty() || driverName.match(header).hasMatch();
}

// Plain decimal text ("125", "-3.5") as a number, read without the locale machinery that
// a hundred thousand cells would otherwise spend most of their reading in; false for any
// other text, which then goes the general way.
bool readPlainDecimal(QStringView t, double* out)
{
    constexpr qsizetype kLongest = 32;
    if (t.isEmpty() || t.size() > kLongest) return false;
    char ascii[kLongest];
    bool digit = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') digit = true;
        else if (c != u'.' && !(c == u'-' && i == 0)) return false;
        ascii[i] = char(c);
    }
    if (!digit) return false;
    double d = 0;
    const auto [end, ec] = std::from_chars(ascii, ascii + t.size(), d);
    if (ec != std::errc() || end != ascii + t.size()) return false;
    *out = d;
    return true;
}

// A number cell, or text that reads wholly as a number (group commas allowed); an empty
// or blank cell leaves the default.
bool readNumber(const Value& v, double* out)
{
    switch (v.kind()) {
    case Value::Kind::Empty: return true;
    case Value::Kind::Number:
    case Value::Kind::Bool: *out = v.toDouble(); return true;
    default: break;
    }
    const QString text = v.toText();
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty()) return true;
    if (readPlainDecimal(trimmed, out)) return true;
    QString t = trimmed.toString();
    t.remove(u',');
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return false;
    *out = d;
    return true;
}

bool readTruth(const Value& v, bool* out)
{
    switch (v.kind()) {
    case Value::Kind::Empty: return true;
    case Value::Kind::Bool:
    case Value::Kind::Number: *out = v.toDouble() != 0; return true;
    default: break;
    }
    const QString t = v.toText().trimmed();
    if (t.isEmpty()) return true;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return *out = true, true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return *out = false, true;
    double d = 0;
    if (!readNumber(v, &d)) return false;
    *out = d != 0;
    return true;
}

QString* textField(ImportRow& r, Field f)
{
    switch (f) {
    case Field::Name: return &r.name;
    case Field::ItemCode: return &r.itemCode;
    case Field::ModelNo: return &r.modelNo;
    case Field::Specification: return &r.specification;
    case Field::Capacity: return &r.capacity;
    case Field::ItemPicture: return &r.itemPicture;
    case Field::PicturePath: return &r.picturePath;
    case Field::SessionCode: return &r.sessionCode;
    case Field::CompanyCode: return &r.companyCode;
    case Field::QuotationQtyCol: return &r.quotationQtyCol;
    case Field::QuotationTotalCol: return &r.quotationTotalCol;
    default: return nullptr;
    }
}

double* numberField(ImportRow& r, Field f)
{
    switch (f) {
    case Field::BrandCode: return &r.brandCode;
    case Field::MRP: return &r.mrp;
    case Field::CategoryCode: return &r.categoryCode;
    case Field::NLC: return &r.nlc;
    case Field::MeasurementCode: return &r.measurementCode;
    case Field::VAT: return &r.vat;
    default: return nullptr;
    }
}

}  // namespace

ImportRow defaultRow(Kind kind)
{
    ImportRow r;
    if (kind == Kind::Names) {
        r.sessionCode = QStringLiteral("1");
        r.companyCode = QStringLiteral("1");
        r.isService = true;
    }
    return r;
}

QList<Column> findColumns(const sheets::Row& header, Kind kind)
{
    QList<Column> columns;
    for (int c = 0; c < header.size(); ++c) {
        const QString h = header[c].toText();
        if (kind != Kind::Csv && isUnnamedColumn(h)) break;
        for (const FieldRule& rule : kFields) {
            // Matched as written, letter case aside: a blank around a header hides it.
            if (readBy(kind, rule.field) && h.compare(QLatin1String(rule.header), Qt::CaseInsensitive) == 0) {
                columns << Column{c, &rule};
                break;
            }
        }
    }
    return columns;
}

QStringList columnsLeftOut(const sheets::Row& header, const QList<Column>& read)
{
    QStringList left;
    for (int c = 0; c < header.size(); ++c) {
        const QString h = header[c].toText();
        const bool isRead = std::any_of(read.cbegin(), read.cend(), [c](const Column& col) { return col.index == c; });
        if (!isRead && !h.trimmed().isEmpty()) left << h;
    }
    return left;
}

QStringList headingsRead(Kind kind)
{
    QStringList headings;
    for (const FieldRule& rule : kFields)
        if (readBy(kind, rule.field)) headings << QLatin1String(rule.header);
    return headings;
}

QStringList missingHeadings(const QList<Column>& columns, Kind kind)
{
    const auto has = [&columns](Field f) {
        return std::any_of(columns.cbegin(), columns.cend(), [f](const Column& c) { return c.rule->field == f; });
    };
    QStringList missing;
    if (!has(Field::ItemCode)) missing << QStringLiteral("ItemCode");
    if (kind != Kind::Names && !has(Field::Name) && !has(Field::ModelNo)) missing << QStringLiteral("Name");
    return missing;
}

bool readCell(const Value& v, const FieldRule& rule, ImportRow* row)
{
    switch (rule.type) {
    case Type::Text:
        if (!v.isEmpty()) *textField(*row, rule.field) = v.toText().trimmed();
        return true;
    case Type::Number: return readNumber(v, numberField(*row, rule.field));
    case Type::Truth: return readTruth(v, &row->isService);
    case Type::MasterName:
        if (v.isEmpty()) return true;
        // Names are looked up as the cell holds them, blanks and all.
        if (rule.field == Field::Brand) {
            row->brandName = v.toText();
            row->hasBrand = true;
        } else {
            row->categoryName = v.toText();
            row->hasCategory = true;
        }
        return true;
    }
    return true;
}

QString squeezeBlanks(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return QString(text).replace(blanks, QStringLiteral(" "));
}

}  // namespace items::importrow
