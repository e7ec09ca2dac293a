/*
 * Turns sheets of values into a workbook file through libxlsxwriter, and separately claims fresh
 * file names for exports. The plain writer only builds a look for each sheet and hands over to the
 * styled one, which sets up the columns, writes the cells, then row heights and pictures. Cell and
 * column formats come from one cache that lives as long as the workbook. Nothing is complete on
 * disk until the workbook is closed, so a failure closes it first and then removes the file.
 */
#include "core/sheets/xlsxwriter.h"

#include "core/clock.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/textlayout.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <xlsxwriter.h>

namespace sheets {

namespace {

// Closing writes the file and frees the workbook, also after a failed cell.
lxw_error closeWorkbook(lxw_workbook*& wb)
{
    const lxw_error e = workbook_close(wb);
    // The caller's own pointer is cleared, since the library has freed the workbook even when
    // closing failed.
    wb = nullptr;
    return e;
}

// The cell's text as a spreadsheet shows it, for widening a column to it.
QString shownText(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Empty: return {};
    case Value::Kind::Number: return numberText(v.toDouble());
    case Value::Kind::Bool: return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Value::Kind::Date: return dateText(v.toDate());
    case Value::Kind::Text: return v.toText();
    }
    return {};
}

// The workbook's cell formats: bold, centred across and down, or only down, in their
// combinations, each made once.
class Formats {
public:
    explicit Formats(lxw_workbook* wb) : m_wb(wb) {}
    // Null means the default format. The workbook owns the formats made here, so none may be used
    // after it is closed.
    lxw_format* of(bool bold, bool centred, bool middle = false)
    {
        if (centred) middle = false;  // centred already centres down
        if (!bold && !centred && !middle) return nullptr;
        // The three flags form the slot number: bold with middle is 1 + 4 = 5. Slots 6 and 7 stay
        // empty because centred clears middle above.
        lxw_format*& f = m_made[(bold ? 1 : 0) | (centred ? 2 : 0) | (middle ? 4 : 0)];
        if (f) return f;
        f = workbook_add_format(m_wb);
        if (bold) format_set_bold(f);
        if (centred) format_set_align(f, LXW_ALIGN_CENTER);
        if (centred || middle) format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        return f;
    }

private:
    lxw_workbook* m_wb;
    lxw_format* m_made[8] = {};
};

// Widths of the fitted columns (a character's width per character, and a little room,
// as a spreadsheet's own fitting gives) and the centring of whole columns.
void layOutColumns(lxw_worksheet* ws, const Sheet& sheet, const SheetLook& look, Formats& formats)
{
    QList<int> columns = look.fittedColumns;
    for (const QList<int>& more : {look.centredColumns, look.middleColumns})
        for (int c : more)
            if (!columns.contains(c)) columns.append(c);
    // Width and format are set by the same library call, so each column is visited once with both.
    // A column that is centred but not fitted keeps the default width.
    for (int c : columns) {
        double width = LXW_DEF_COL_WIDTH;
        if (look.fittedColumns.contains(c)) {
            qsizetype longest = 0;
            for (int r = 0; r < sheet.rows.size(); ++r) {
                const qsizetype n = shownText(cellAt(sheet.rows.at(r), c)).size();
                // Bold text is a little wider.
                longest = std::max(longest, r < look.boldRows ? n + n / 10 : n);
            }
            // 255 is the widest column Excel accepts. A bold text of 20 characters counts as 22
            // and gives 23.5; a column with no text gives 1.5.
            width = std::min(255.0, std::max(1.0, double(longest) + 1.5));
        }
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), width,
                             formats.of(false, look.centredColumns.contains(c), look.middleColumns.contains(c)));
    }
}

// An empty value writes no cell, so the column's format shows there. Dates go in as text, the same
// text that shownText measures for the width.
lxw_error writeCell(lxw_worksheet* ws, int row, int column, const Value& v, lxw_format* format)
{
    const auto r = lxw_row_t(row);
    const auto c = lxw_col_t(column);
    switch (v.kind()) {
    case Value::Kind::Empty: return LXW_NO_ERROR;
    case Value::Kind::Number: return worksheet_write_number(ws, r, c, v.toDouble(), format);
    case Value::Kind::Bool: return worksheet_write_boolean(ws, r, c, v.toBool() ? 1 : 0, format);
    case Value::Kind::Date: return worksheet_write_string(ws, r, c, dateText(v.toDate()).toUtf8().constData(), format);
    case Value::Kind::Text: return worksheet_write_string(ws, r, c, v.toText().toUtf8().constData(), format);
    }
    return LXW_NO_ERROR;
}

// Call this only after closeWorkbook, because closing writes the file and would put it back after
// the removal.
Failure failed(const QString& path, const QString& reason)
{
    QFile::remove(path);
    return fileFailure(reason);
}

}  // namespace

Failure writeXlsx(const QString& path, const QList<Sheet>& sheets)
{
    QList<StyledSheet> plain;
    plain.reserve(sheets.size());
    for (const Sheet& sheet : sheets) {
        // A list export fits its columns and centres them down (see Sheet::fitFirst).
        SheetLook look;
        // Both ends are included: 2 to 4 fits three columns. A last column below the first fits
        // none.
        for (int c = sheet.fitFirst; c <= sheet.fitLast; ++c) {
            look.fittedColumns.append(c);
            look.middleColumns.append(c);
        }
        plain.append({sheet, look});
    }
    return writeStyledXlsx(path, plain);
}

// A picture the library refuses doesn't fail the workbook; its path is added to refusedPictures
// when the caller passes a list.
Failure writeStyledXlsx(const QString& path, const QList<StyledSheet>& sheets, QStringList* refusedPictures)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) return failed(path, QStringLiteral("Cannot create the workbook %1.").arg(path));
    Formats formats(wb);
    for (const auto& [sheet, look] : sheets) {
        const QByteArray name = sheet.name.toUtf8();
        // With a null name the library numbers the sheet itself. The pointer borrows from the
        // bytes above, which must outlive its use.
        const char* sheetName = sheet.name.isEmpty() ? nullptr : name.constData();
        // This also refuses a name that an earlier sheet of the workbook already has.
        if (sheetName && workbook_validate_sheet_name(wb, sheetName) != LXW_NO_ERROR) {
            closeWorkbook(wb);
            return failed(path, QStringLiteral("The sheet name \"%1\" cannot be used.").arg(sheet.name));
        }
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName);
        if (!ws) {
            closeWorkbook(wb);
            return failed(path, QStringLiteral("Cannot add the sheet \"%1\".").arg(sheet.name));
        }
        layOutColumns(ws, sheet, look, formats);
        for (int r = 0; r < sheet.rows.size(); ++r) {
            const Row& row = sheet.rows.at(r);
            for (int c = 0; c < row.size(); ++c) {
                // A cell's own format replaces its column's, so the centring is asked for again
                // here along with bold.
                const lxw_error e = writeCell(ws, r, c, row.at(c), formats.of(r < look.boldRows, look.centredColumns.contains(c), look.middleColumns.contains(c)));
                if (e == LXW_NO_ERROR) continue;
                closeWorkbook(wb);
                return failed(path,
                              QStringLiteral("Cannot write cell %1%2: %3")
                                  .arg(getColumnLetters(c))
                                  .arg(r + 1)
                                  .arg(QString::fromUtf8(lxw_strerror(e))));
            }
        }
        for (auto it = look.rowHeights.cbegin(); it != look.rowHeights.cend(); ++it)
            worksheet_set_row(ws, lxw_row_t(it.key()), it.value(), nullptr);
        for (const SheetLook::Picture& picture : look.pictures) {
            const QByteArray pictureFile = QFile::encodeName(picture.file);
            if (worksheet_insert_image(ws, lxw_row_t(picture.row), lxw_col_t(picture.column), pictureFile.constData())
                    != LXW_NO_ERROR
                && refusedPictures)
                refusedPictures->append(picture.file);
        }
    }
    // Disk errors mostly surface here, as this is where the file is put together.
    const lxw_error closed = closeWorkbook(wb);
    if (closed != LXW_NO_ERROR)
        return failed(path, QStringLiteral("Cannot write %1: %2").arg(path, QString::fromUtf8(lxw_strerror(closed))));
    return {};
}

namespace {

// The caption as the start of a file name: no separators, drive colons or characters a
// file system refuses, no leading dot, blanks run together.
QString exportStem(const QString& caption)
{
    QString stem;
    for (QChar c : caption) {
        const bool refused = c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c);
        stem += refused ? QChar(u'-') : c;
    }
    // Three dots become two in one pass of the replacement, hence the loop below. "/Q1: sales" is
    // "-Q1- sales" by now and ends as "Q1- sales".
    stem = stem.simplified();
    while (stem.contains(QLatin1String(".."))) stem.replace(QLatin1String(".."), QLatin1String("."));
    while (stem.startsWith(u'.') || stem.startsWith(u'-')) stem.remove(0, 1);
    // Trimming comes last because the cut, or a removed leading dash, can leave a blank at an end.
    stem = stem.left(100).trimmed();
    return stem.isEmpty() ? QStringLiteral("Export") : stem;
}

}  // namespace

// Returns the path of an empty file it has just created, which holds the name until the caller
// writes to it.
Fetched<QString> newExportFile(const QString& caption, const QString& suffix)
{
    const QString folder = exportsFolder();
    if (!QDir().mkpath(folder))
        return fileFailure(QStringLiteral("Cannot make the folder %1").arg(QDir::toNativeSeparators(folder)));
    const QString base =
        exportStem(caption) + u' ' + Clock::now().toString(QStringLiteral("dd-MM-yyyy HH.mm.ss"));
    QFile file;
    // The first try has no number, the second ends in " (2)", and the last is 999.
    for (int n = 1; n < 1000; ++n) {
        const QString name = base + (n == 1 ? QString() : QStringLiteral(" (%1)").arg(n)) + u'.' + suffix;
        file.setFileName(QDir(folder).filePath(name));
        // NewOnly never takes over a file already there, nor one a link points at.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file.fileName();
        // If no such file exists, the name wasn't the obstacle, so another number wouldn't help.
        if (!file.exists()) break;
    }
    return fileFailure(file.errorString());
}

}  // namespace sheets
