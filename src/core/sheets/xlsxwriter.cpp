#include "core/sheets/xlsxwriter.h"

#include "core/text.h"
#include "core/textlayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <xlsxwriter.h>

namespace sheets {

namespace {

// Closing writes the file and frees the workbook, also after a failed cell.
lxw_error closeWorkbook(lxw_workbook*& wb)
{
    const lxw_error e = workbook_close(wb);
    wb = nullptr;
    return e;
}

QString shownText(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Empty: return QString();
    case Value::Kind::Number: return numberText(v.toDouble());
    case Value::Kind::Bool: return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Value::Kind::Date: return dateText(v.toDate());
    case Value::Kind::Text: return v.toText();
    }
    return QString();
}

lxw_error writeCell(lxw_worksheet* ws, int row, int column, const Value& v, lxw_format* format)
{
    const auto r = lxw_row_t(row);
    const auto c = lxw_col_t(column);
    switch (v.kind()) {
    case Value::Kind::Empty: return LXW_NO_ERROR;
    case Value::Kind::Number: return worksheet_write_number(ws, r, c, v.toDouble(), format);
    case Value::Kind::Bool: return worksheet_write_boolean(ws, r, c, v.toBool() ? 1 : 0, format);
    case Value::Kind::Date:
    case Value::Kind::Text: return worksheet_write_string(ws, r, c, shownText(v).toUtf8().constData(), format);
    }
    return LXW_NO_ERROR;
}

bool fitted(const Sheet& sheet, int column) { return column >= sheet.fitFirst && column <= sheet.fitLast; }

// Widths of the fitted columns from their longest text, in character widths.
void fitColumns(lxw_worksheet* ws, const Sheet& sheet, lxw_format* centred)
{
    for (int c = sheet.fitFirst; c <= sheet.fitLast; ++c) {
        int longest = 0;
        for (const Row& row : sheet.rows)
            if (c < row.size()) longest = std::max(longest, int(shownText(row.at(c)).size()));
        const double width = longest == 0 ? LXW_DEF_COL_WIDTH : longest * 1.1 + 1;
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), width, centred);
    }
}

bool failed(const QString& path, const QString& reason, QString* error)
{
    if (error) *error = reason;
    QFile::remove(path);
    return false;
}

}  // namespace

bool writeXlsx(const QString& path, const QList<Sheet>& sheets, QString* error)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) return failed(path, QStringLiteral("Cannot create the workbook %1.").arg(path), error);
    for (const Sheet& sheet : sheets) {
        const QByteArray name = sheet.name.toUtf8();
        const char* sheetName = sheet.name.isEmpty() ? nullptr : name.constData();
        if (sheetName && workbook_validate_sheet_name(wb, sheetName) != LXW_NO_ERROR) {
            closeWorkbook(wb);
            return failed(path, QStringLiteral("The sheet name \"%1\" cannot be used.").arg(sheet.name), error);
        }
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName);
        if (!ws) {
            closeWorkbook(wb);
            return failed(path, QStringLiteral("Cannot add the sheet \"%1\".").arg(sheet.name), error);
        }
        lxw_format* centred = nullptr;
        if (sheet.fitFirst <= sheet.fitLast) {
            centred = workbook_add_format(wb);
            format_set_align(centred, LXW_ALIGN_VERTICAL_CENTER);
            fitColumns(ws, sheet, centred);
        }
        for (int r = 0; r < sheet.rows.size(); ++r) {
            const Row& row = sheet.rows.at(r);
            for (int c = 0; c < row.size(); ++c) {
                const lxw_error e = writeCell(ws, r, c, row.at(c), fitted(sheet, c) ? centred : nullptr);
                if (e == LXW_NO_ERROR) continue;
                closeWorkbook(wb);
                return failed(path,
                              QStringLiteral("Cannot write cell %1%2: %3")
                                  .arg(getColumnLetters(c))
                                  .arg(r + 1)
                                  .arg(QString::fromUtf8(lxw_strerror(e))),
                              error);
            }
        }
    }
    const lxw_error closed = closeWorkbook(wb);
    if (closed != LXW_NO_ERROR)
        return failed(path, QStringLiteral("Cannot write %1: %2").arg(path, QString::fromUtf8(lxw_strerror(closed))),
                      error);
    return true;
}

QString newExportFile(const QString& stem, QString* error)
{
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(stem + QStringLiteral("-XXXXXX.xlsx")));
    file.setAutoRemove(false);
    if (!file.open()) {
        if (error) *error = file.errorString();
        return {};
    }
    return file.fileName();
}

}  // namespace sheets
