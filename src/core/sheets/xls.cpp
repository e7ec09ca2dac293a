// Legacy .xls workbooks (BIFF5 and BIFF8) through freexl, which converts the
// workbook's text to UTF-8 whatever its code page.
#include "core/sheets/workbook.h"

#include <QFile>
#include <freexl.h>

namespace sheets {

namespace {

QString freexlReason(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND: return QStringLiteral("the file does not exist or cannot be read");
    case FREEXL_INSUFFICIENT_MEMORY: return QStringLiteral("not enough memory");
    case FREEXL_INVALID_CHARACTER:
    case FREEXL_UNSUPPORTED_CHARSET: return QStringLiteral("its text is in an unknown character set");
    case FREEXL_CRAFTED_FILE: return QStringLiteral("the file is damaged");
    default: return QStringLiteral("it is not a readable Excel workbook (code %1)").arg(code);
    }
}

class XlsReader : public WorkbookReader {
public:
    XlsReader(const void* handle, QStringList names) : m_handle(handle), m_names(std::move(names)) {}
    ~XlsReader() override { freexl_close(m_handle); }
    XlsReader(const XlsReader&) = delete;
    XlsReader& operator=(const XlsReader&) = delete;

    QStringList sheetNames() const override { return m_names; }

    bool readSheet(int index, QList<Row>* rows) override
    {
        rows->clear();
        if (index < 0 || index >= m_names.size())
            return fail(QStringLiteral("There is no sheet %1.").arg(index + 1));
        int rc = freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index));
        unsigned int rowCount = 0;
        unsigned short columnCount = 0;
        if (rc == FREEXL_OK) rc = freexl_worksheet_dimensions(m_handle, &rowCount, &columnCount);
        if (rc != FREEXL_OK) return sheetFailed(index, rc);
        rows->reserve(int(rowCount));
        for (unsigned int r = 0; r < rowCount; ++r) {
            Row row;
            for (unsigned short c = 0; c < columnCount; ++c) {
                FreeXL_CellValue cell;
                rc = freexl_get_cell_value(m_handle, r, c, &cell);
                if (rc != FREEXL_OK) return sheetFailed(index, rc);
                const Value v = valueOf(cell);
                if (v.isEmpty()) continue;
                while (row.size() < c) row << Value();
                row << v;
            }
            *rows << row;
        }
        trimRows(rows);
        return true;
    }

private:
    static Value valueOf(const FreeXL_CellValue& cell)
    {
        switch (cell.type) {
        case FREEXL_CELL_INT: return Value::number(cell.value.int_value);
        case FREEXL_CELL_DOUBLE: return Value::number(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: {
            const QString text = QString::fromUtf8(cell.value.text_value);
            return text.isEmpty() ? Value() : Value::text(text);
        }
        default: return Value();
        }
    }

    bool sheetFailed(int index, int code)
    {
        return fail(QStringLiteral("Cannot read sheet %1: %2").arg(m_names.value(index), freexlReason(code)));
    }

    const void* m_handle;
    QStringList m_names;
};

}  // namespace

std::unique_ptr<WorkbookReader> openXls(const QString& path, QString* error)
{
    auto failed = [&](const QString& reason) -> std::unique_ptr<WorkbookReader> {
        if (error) *error = QStringLiteral("Cannot open %1: %2").arg(path, reason);
        return nullptr;
    };
    const void* handle = nullptr;
    int rc = freexl_open(QFile::encodeName(path).constData(), &handle);
    if (rc != FREEXL_OK) {
        if (handle) freexl_close(handle);
        return failed(freexlReason(rc));
    }
    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(handle);
        return failed(QStringLiteral("the workbook is protected by a password"));
    }
    unsigned int count = 0;
    rc = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
    QStringList names;
    for (unsigned int i = 0; rc == FREEXL_OK && i < count; ++i) {
        const char* name = nullptr;
        rc = freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name);
        names << QString::fromUtf8(name);
    }
    if (rc != FREEXL_OK) {
        freexl_close(handle);
        return failed(freexlReason(rc));
    }
    return std::make_unique<XlsReader>(handle, names);
}

}  // namespace sheets
