/*
 * Imports items from a workbook, a CSV file or a workbook that gives brands and categories by
 * name. Each attempt is a new ImportRun, which reads the sheets row by row inside one transaction
 * and passes each row to the plain or the named import, where it is added, written over a stored
 * item or noted as skipped. A hard error goes through failed(), which replaces the whole result,
 * and nothing is committed. The functions after the class turn the result into the closing message
 * and work out item codes, the log's path and picture paths.
 */
#include "masters/itemimport.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/paths.h"
#include "core/sheets/workbook.h"
#include "core/text.h"
#include "masters/itemimportrow.h"
#include "masters/itemstore.h"
#include "masters/lookupstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace items {

using namespace importrow;

namespace {

// The error number shown for a cell whose text is not what its column holds.
constexpr qint32 kErrTypeMismatch = 13;

// A category cell that mentions shower panels files the item under this one category.
const QString kShowerPanelMark = QStringLiteral("Shower Panel");
const QString kShowerPanelCategory = QStringLiteral("Shower Panels-GLASS");

// Texts longer than the item window takes are refused rather than cut.
QString tooLong(const ImportedItem& item)
{
    // The first text over its limit is the one reported, and a text of exactly the limit passes.
    // The entries hold references into `item`, so the table is good only within this call. The
    // specification may take twice its constant.
    const struct {
        const char* what;
        const QString& text;
        int limit;
    } checks[] = {
        {"Name", item.name, kNameLength},
        {"ItemCode", item.itemCode, kItemCodeLength},
        {"ModelNo", item.modelNo, kModelNoLength},
        {"Specification", item.specification, 2 * kSpecificationLength},
        {"QuotationQtycol", item.quotationQtyCol, kQuotationColLength},
        {"QuotationTotalCol", item.quotationTotalCol, kQuotationColLength},
    };
    for (const auto& c : checks)
        if (c.text.size() > c.limit)
            return QStringLiteral("%1 is longer than %2 characters").arg(QLatin1String(c.what)).arg(c.limit);
    return QString();
}

// One run over the rows of a file inside one transaction.
class ImportRun {
public:
    // An object serves one run only: the counters, the log lines and the result are never set
    // back, so a second attempt needs a new object.
    ImportRun(const QSqlDatabase& db, Kind kind, const ImportContext& context, const ImportProgress& progress)
        : m_db(db), m_kind(kind), m_context(context), m_progress(progress), m_store(db)
    {
    }

    ImportResult run(const QString& path)
    {
        // The log is created, and an earlier one emptied, before the workbook is opened. A folder
        // that cannot be written to thus stops the import before the database is touched. Only the
        // import by names keeps a log.
        if (m_kind == Kind::Names && !createLog(path)) return m_result;
        const std::unique_ptr<sheets::WorkbookReader> reader = openFile(path);
        if (!reader) return m_result;
        const QStringList sheetNames = reader->sheetNames();

        // Rows are read as they are imported; the total is what the files say of
        // themselves, corrected at the end.
        int total = 0;
        // One row of each sheet is its heading, and a sheet that reports no rows must not lower
        // the total: hints of 101 and 0 give 100.
        for (int i = 0; i < sheetNames.size(); ++i) total += std::max(0, reader->rowCountHint(i) - 1);
        int done = 0;
        if (m_progress) m_progress(0, total);

        db::Transaction tx(m_db);
        if (!tx.isActive()) return failed(db::kErrGeneral, tx.lastError().text());
        if (!m_store.prepare()) {
            databaseFailed(QString());
            return m_result;
        }
        for (int i = 0; i < sheetNames.size(); ++i) {
            m_sheet = sheetNames[i];
            QList<Column> columns;
            QStringList missing;
            // Rows finished in earlier sheets. The reader numbers rows from 1 in each sheet with
            // the heading as row 1, so after a first sheet of 40 data rows, row 3 of the second
            // gives 40 + 3 - 1 = 42.
            const int before = done;
            const bool read = reader->forEachRow(i, [&](int number, const sheets::Row& cells) {
                // Headings are matched anew for each sheet, so the sheets may order their columns
                // differently. A heading left out in several sheets is listed once.
                if (number == 1) {
                    columns = findColumns(cells, m_kind);
                    missing = missingHeadings(columns, m_kind);
                    for (const QString& heading : columnsLeftOut(cells, columns))
                        if (!m_result.columnsLeftOut.contains(heading)) m_result.columnsLeftOut << heading;
                    return true;
                }
                // skipped() and where() rely on the row number, the sheet and the empty mark, so
                // these are set before the row is imported.
                m_row = number;
                m_emptyRow = sheets::isEmptyRow(cells);
                // A sheet's missing headings count only once a row with content stands under them,
                // so an empty sheet or one with headings alone raises no complaint.
                if (!missing.isEmpty() && !sheets::isEmptyRow(cells))
                    for (const QString& heading : std::as_const(missing))
                        if (!m_missing.contains(heading)) m_missing << heading;
                // False ends the reading of the file. The row's own failure is in the result by
                // then.
                if (!importRow(cells, columns)) return false;
                done = before + number - 1;
                m_rowsRead = done;
                // The hints may be too low; the larger number keeps the progress from passing its
                // total.
                if (m_progress) m_progress(done, std::max(done, total));
                return true;
            });
            if (!read) {
                // An empty reader error means that a row stopped the reading, and its failure must
                // not be overwritten here.
                if (!reader->error().isEmpty()) failed(db::kErrGeneral, reader->error());
                m_lines.clear();
                return m_result;
            }
        }
        if (m_progress && done != total) m_progress(done, done);
        // Headings missing from one sheet are reported only when no sheet gave an item; one
        // written item is enough for the import to go on and be committed.
        if (m_result.added + m_result.updated == 0 && !m_missing.isEmpty()) {
            // Nothing could be read: what the rows named on the way is not kept either.
            tx.rollback();
            // The run counts as ok although nothing was written: the caller learns what was wrong
            // from the missing headings, not from a failure.
            m_result.ok = true;
            m_result.missingHeadings = m_missing;
            m_result.headingsRead = headingsRead(m_kind);
            return m_result;
        }
        // The log is written before the commit, so a log that cannot be written still stops the
        // import. In the reverse case, a refused commit, the log is emptied so that it does not
        // list items that were never stored.
        if (m_kind == Kind::Names && !writeLog()) return m_result;
        if (!tx.commit()) {
            if (m_log.isOpen()) m_log.resize(0);
            return failed(db::errorNumber(tx.lastError()), tx.lastError().text() + QStringLiteral(". Nothing was imported."));
        }
        m_result.ok = true;
        return m_result;
    }

    // Kept apart from the result because failed() clears that; importFile copies the number in
    // afterwards. The row that failed is not counted: a failure in row 5 of the first sheet leaves
    // 3, for rows 2 to 4.
    int rowsRead() const { return m_rowsRead; }

private:
    bool createLog(const QString& path)
    {
        m_log.setFileName(logFilePath(path));
        m_result.logFile = m_log.fileName();
        if (m_log.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
        failed(db::kErrGeneral, QStringLiteral("Cannot create the log %1: %2").arg(m_log.fileName(), m_log.errorString()));
        return false;
    }

    bool writeLog()
    {
        QByteArray text;
        for (const QString& line : m_lines) text += line.toUtf8() + "\r\n";
        // Writes may sit in the file's buffer, so the flush is part of the test: an error such as
        // a full disk has to show here, while the transaction can still be given up.
        if (m_log.write(text) == text.size() && m_log.flush()) return true;
        m_log.resize(0);
        failed(db::kErrGeneral, QStringLiteral("Cannot write the log %1: %2. Nothing was imported.")
                                    .arg(m_log.fileName(), m_log.errorString()));
        return false;
    }

    std::unique_ptr<sheets::WorkbookReader> openFile(const QString& path)
    {
        sheets::OpenedWorkbook opened;
        // A CSV file is refused where a workbook is expected. A path that does not exist goes on
        // to openWorkbook, so the user is not told that a missing file has the wrong format.
        if (m_kind == Kind::Csv)
            opened = sheets::openCsv(path);
        else if (QFile::exists(path) && sheets::formatOf(path) == sheets::Format::Csv)
            opened = sheets::fileFailure(QStringLiteral("Cannot open %1: it is not an Excel workbook").arg(path));
        else
            opened = sheets::openWorkbook(path);
        if (!opened.ok()) failed(opened.failure.number, opened.failure.description);
        return std::move(opened.value());
    }

    bool importRow(const sheets::Row& cells, const QList<Column>& columns)
    {
        // Each row starts from the defaults of its kind, so nothing carries over from the row
        // before. A cell that readCell rejects ends the whole import, whereas a row that only
        // lacks a needed value is skipped later.
        ImportRow row = defaultRow(m_kind);
        for (const Column& c : columns) {
            const Value v = sheets::cellAt(cells, c.index);
            if (!readCell(v, *c.rule, &row))
                return mismatch(QStringLiteral("Type mismatch: %1 \"%2\"").arg(QLatin1String(c.rule->header), v.toText()));
        }
        return m_kind == Kind::Names ? importNamedRow(row) : importPlainRow(row);
    }

    ImportedItem itemOf(const ImportRow& row, const QString& name) const
    {
        // Code and picture are not set here, because they depend on whether the item is new; each
        // caller fills them in before it writes. The user comes from the context and not from the
        // file.
        ImportedItem item;
        item.name = name;
        item.brandCode = row.brandCode;
        item.itemCode = row.itemCode;
        item.modelNo = row.modelNo;
        item.specification = row.specification;
        item.capacity = row.capacity;
        item.mrp = row.mrp;
        item.categoryCode = row.categoryCode;
        item.nlc = row.nlc;
        item.sessionCode = row.sessionCode;
        item.companyCode = row.companyCode;
        item.userCode = m_context.userCode;
        item.measurementCode = row.measurementCode;
        item.quotationQtyCol = row.quotationQtyCol;
        item.quotationTotalCol = row.quotationTotalCol;
        item.isService = row.isService;
        item.vat = row.vat;
        return item;
    }

    // A new item has no picture without a picture name; a rewrite keeps the path alone.
    static QString newItemPicture(const ImportRow& row)
    {
        // Folder and picture name are joined as they stand, so the folder has to bring its own
        // separator: "Lamps\" and "a.jpg" give "\Pictures\Lamps\a.jpg", but "Lamps" and "a.jpg"
        // give "\Pictures\Lampsa.jpg".
        return row.itemPicture.trimmed().isEmpty() ? QString() : importedPicture(row.picturePath + row.itemPicture);
    }
    // Without a picture name, a folder "Lamps\" is stored as "\Pictures\Lamps\".
    static QString rewritePicture(const ImportRow& row) { return importedPicture(row.picturePath + row.itemPicture); }

    bool importPlainRow(const ImportRow& row)
    {
        // The stored name includes the model number: "Mixer" and "M10" give "Mixer M10". The trim
        // lets either part stand alone, so a row counts as nameless only when both are blank. A
        // row that lacks its item code as well is listed under that reason alone.
        const QString name = (row.name + u' ' + row.modelNo).trimmed();
        if (row.itemCode.isEmpty()) return skipped(&m_result.withoutItemCode);
        if (name.isEmpty()) return skipped(&m_result.withoutName);
        ImportedItem item = itemOf(row, name);
        if (const QString reason = tooLong(item); !reason.isEmpty()) return refused(reason);

        // One look-up tells a new name from a stored one, and the only item of a name
        // from several.
        QList<FoundItem> named;
        // Two matches are enough to tell none, one and several apart, which is all that the steps
        // below ask.
        if (!m_store.findTwoByName(name, &named)) return databaseFailed(QString());
        if (named.isEmpty()) {
            item.picture = newItemPicture(row);
            item.code = m_store.takeCode();
            // Passing the item code lets databaseFailed recognise a clash with another item's
            // code; the look-ups pass an empty text instead.
            if (!m_store.addImportedItem(item)) return databaseFailed(item.itemCode);
            ++m_result.added;
            return true;
        }
        if (row.modelNo.isEmpty()) {
            // Without a model number the row can only mean the one item of its name that
            // has none either.
            if (named.size() != 1 || !named.first().modelNo.trimmed().isEmpty())
                return skipped(&m_result.withoutModelNo);
            return rewrite(&item, named.first().code, row);
        }
        std::optional<FoundItem> found;
        if (!m_store.findByNameAndModel(name, row.modelNo, &found)) return databaseFailed(QString());
        if (!found) {
            // The row has a model number that no stored item of this name carries. It is noted and
            // skipped, and the import goes on with the next row.
            m_result.notices << QStringLiteral("Item : ") + name + QStringLiteral(" already exists. Could not save.");
            return skipped(&m_result.withUnknownModelNo);
        }
        return rewrite(&item, found->code, row);
    }

    bool rewrite(ImportedItem* item, qint64 code, const ImportRow& row)
    {
        // The stored item keeps its Code while the row's values are written over the rest, so
        // records that refer to the item still find it.
        item->code = code;
        item->picture = rewritePicture(row);
        if (!m_store.updateImportedItem(*item)) return databaseFailed(item->itemCode);
        ++m_result.updated;
        return true;
    }

    bool importNamedRow(ImportRow row)
    {
        // Brand and category are looked up, or added, before itemOf copies their codes. They are
        // added within the import's transaction, so a failed import takes them back. This happens
        // before the test for a blank item code, so a row skipped there may already have added its
        // brand.
        if (row.hasBrand && !masterCode(row.brandName, QStringLiteral("MBrand"), &row.brandCode)) return false;
        if (row.hasCategory) {
            const QString category =
                row.categoryName.contains(kShowerPanelMark) ? kShowerPanelCategory : row.categoryName;
            if (!masterCode(category, QStringLiteral("MCategory"), &row.categoryCode)) return false;
        }
        // The full code, with its blanks squeezed, serves as the item's name, and only its cut
        // form as the item code: "BR-CAT-1234" keeps that name and gets the code "1234". Hence the
        // row is a copy that may be changed.
        const QString name = squeezeBlanks(row.itemCode);
        row.specification = squeezeBlanks(row.specification);
        row.itemCode = cutItemCode(name);
        if (name.isEmpty()) return skipped(&m_result.withoutItemCode);
        ImportedItem item = itemOf(row, name);
        if (const QString reason = tooLong(item); !reason.isEmpty()) return refused(reason);

        std::optional<FoundItem> found;
        if (!m_store.findByName(name, &found)) return databaseFailed(QString());
        if (found) {
            // The log line of a stored item holds its name, the old MRP and the new one, and must
            // be made before the write replaces the old price. A NULL price leaves the middle part
            // blank. A new item is logged by name alone.
            m_lines << name + QStringLiteral(", ") + (found->mrp.isNull() ? QString() : numberText(found->mrp.toDouble()))
                           + QStringLiteral(", ") + numberText(row.mrp);
            item.code = found->code;
            item.picture = rewritePicture(row);
            ++m_result.updated;
        } else {
            m_lines << name;
            item.code = m_store.takeCode();
            item.picture = newItemPicture(row);
            ++m_result.added;
        }
        // A stored item is written with addImportedItem too, under the Code that was found, and
        // not with updateImportedItem as in the plain import. The counts were raised before this
        // write, which does no harm because a failure clears them.
        return m_store.addImportedItem(item) || databaseFailed(item.itemCode);
    }

    bool masterCode(const QString& name, const QString& table, double* code)
    {
        // The table name has to be one that lookupTable knows, since its answer is dereferenced at
        // once. A failure ends the import; the `.ok` of the cleared result supplies the false that
        // is returned.
        const Fetched<qint64> c = masters::getOrAddMasterCode(m_db, *masters::lookupTable(table), name, m_context.owner);
        if (!c.ok())
            return failed(db::kErrGeneral,
                          c.failure.description + QStringLiteral(" (") + where() + QStringLiteral("). Nothing was imported."))
                .ok;
        *code = double(c.value());
        return true;
    }

    // A row that lacks what every row needs, or that the import cannot place, is left,
    // and named at the end; an empty row is no item, and goes unnamed.
    bool skipped(QList<ImportResult::SkippedRows>* rows) const
    {
        // Every path returns true: a skipped row never stops the import.
        if (m_emptyRow) return true;
        const QString sheet = m_kind == Kind::Csv ? QString() : m_sheet;
        // Neighbouring rows of one sheet are joined into a run: rows 7, 8 and 9 become 7 to 9, and
        // row 11 starts a new run. A CSV file has no sheet name to show, so its runs carry an
        // empty one.
        if (!rows->isEmpty() && rows->last().sheet == sheet && rows->last().last == m_row - 1)
            rows->last().last = m_row;
        else
            rows->append({sheet, m_row, m_row});
        return true;
    }

    // Where the row being read lies; written only when a failure names it.
    QString where() const
    {
        return m_kind == Kind::Csv ? QStringLiteral("row %1").arg(m_row)
                                   : QStringLiteral("row %1 of sheet \"%2\"").arg(m_row).arg(m_sheet);
    }

    bool mismatch(const QString& what)
    {
        failed(kErrTypeMismatch, what + QStringLiteral(" in ") + where() + QStringLiteral(". Nothing was imported."));
        return false;
    }

    bool refused(const QString& reason)
    {
        failed(db::kErrGeneral, reason + QStringLiteral(" in ") + where() + QStringLiteral(". Nothing was imported."));
        return false;
    }

    // A failed statement; a write that another item's code refused says so plainly.
    bool databaseFailed(const QString& itemCode)
    {
        const Failure& f = m_store.failure();
        // The clash is recognised by the table and column named in the database's message, so
        // renaming either means changing this text as well.
        if (!itemCode.isEmpty() && f.description.contains(QLatin1String("MItemMaster.ItemCode")))
            return refused(QStringLiteral("Item code %1 is already used by another item").arg(itemCode));
        failed(f.number, f.description + QStringLiteral(" (") + where() + QStringLiteral("). Nothing was imported."));
        return false;
    }

    const ImportResult& failed(qint32 number, const QString& text)
    {
        // Counts, notices and skipped rows go, because the rows they speak of are not committed.
        // The log's name is put back from the file object and is empty for imports without a log.
        m_result = ImportResult{};
        m_result.logFile = m_log.fileName();
        m_result.failure = numberedFailure(number, text, QStringLiteral("ExtractFile"));
        return m_result;
    }

    QSqlDatabase m_db;
    Kind m_kind;
    ImportContext m_context;
    ImportProgress m_progress;
    ItemImportStatements m_store;
    ImportResult m_result;
    int m_row = 0;  // the row being read, counted from 1, and its sheet
    QString m_sheet;
    int m_rowsRead = 0;
    bool m_emptyRow = false;
    QFile m_log;
    // Log lines wait here until every sheet is read, so an import that fails on the way leaves its
    // log empty.
    QStringList m_lines;
    QStringList m_missing;  // headings that kept rows from being read
};

// One import, run again whole while the data file is busy.
ImportResult importFile(const QSqlDatabase& db, Kind kind, const QString& path, const ImportContext& context,
                        const ImportProgress& progress)
{
    return rerunWhileBusy([&] {
        // Built inside the repeated call: every attempt opens the file again, empties the log
        // again and starts its progress and counts from zero.
        ImportRun run(db, kind, context, progress);
        ImportResult result = run.run(path);
        result.rowsRead = run.rowsRead();
        return result;
    });
}

}  // namespace

ImportResult ExtractFile(const QSqlDatabase& db, const QString& path, const ImportContext& context,
                         const ImportProgress& progress)
{
    return importFile(db, Kind::Workbook, path, context, progress);
}

ImportResult ExtractCsvFile(const QSqlDatabase& db, const QString& path, const ImportContext& context,
                            const ImportProgress& progress)
{
    return importFile(db, Kind::Csv, path, context, progress);
}

ImportResult ExtractFileWithNames(const QSqlDatabase& db, const QString& path, const ImportContext& context,
                                  const ImportProgress& progress)
{
    return importFile(db, Kind::Names, path, context, progress);
}

QString countsMessage(int added, int updated)
{
    return QStringLiteral("Item Updated successfully.\r\nAdded : %1\r\nUpdated : %2").arg(added).arg(updated);
}

namespace {

// The rows show as runs ("4, 7-9") sheet by sheet; a long list stops at this many runs.
constexpr int kRunsShown = 20;

// "N rows were <what>: <the rows>." after an empty line; nothing when there are none.
QString rowsText(const QList<ImportResult::SkippedRows>& runs, const QString& what)
{
    if (runs.isEmpty()) return QString();
    // Runs include both ends, so 7 to 9 counts as 3 rows.
    int count = 0;
    for (const ImportResult::SkippedRows& r : runs) count += r.last - r.first + 1;
    QStringList groups;
    QStringList numbers;
    QString sheet;
    int inGroup = 0;
    int named = 0;
    // Closes the rows gathered for one sheet. It reads `sheet`, so it has to run before that
    // changes, and once more after the loop for the last group. Row 4 and rows 7 to 9 of S1, then
    // row 2 of S2, give: rows 4, 7-9 of sheet "S1"; row 2 of sheet "S2".
    const auto endGroup = [&] {
        if (numbers.isEmpty()) return;
        groups << (inGroup == 1 ? QStringLiteral("row ") : QStringLiteral("rows ")) + numbers.join(QLatin1String(", "))
                      + (sheet.isEmpty() ? QString() : QStringLiteral(" of sheet \"%1\"").arg(sheet));
        numbers.clear();
        inGroup = 0;
    };
    for (int i = 0; i < runs.size() && i < kRunsShown; ++i) {
        const ImportResult::SkippedRows& r = runs[i];
        if (i == 0 || r.sheet != sheet) {
            endGroup();
            sheet = r.sheet;
        }
        numbers << (r.first == r.last ? QString::number(r.first) : QStringLiteral("%1-%2").arg(r.first).arg(r.last));
        inGroup += r.last - r.first + 1;
        named += r.last - r.first + 1;
    }
    endGroup();
    QString list = groups.join(QLatin1String("; "));
    // The limit is on runs, but the remainder is told in rows: of 25 single rows, 20 are named and
    // "and 5 more" follows.
    if (named < count) list += QStringLiteral(", and %1 more").arg(count - named);
    // The three texts go into one arg call, so a percent sign with a digit in a sheet name is not
    // taken for a placeholder.
    return QStringLiteral("\r\n\r\n%1 %2 %3: %4.")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("row was") : QStringLiteral("rows were"), what, list);
}

}  // namespace

QString endMessage(const ImportResult& result, bool namesImport)
{
    // Only a run that wrote items says it succeeded.
    QString text = result.added + result.updated == 0 ? QStringLiteral("Nothing was imported.")
                   : namesImport                      ? kItemsImported
                                                      : countsMessage(result.added, result.updated);
    // With missing headings set, the lists of skipped rows are not shown: the headings explain why
    // no item came of those rows.
    if (!result.missingHeadings.isEmpty()) {
        // The kind of import is not known here; whether Name is among the headings it reads
        // decides which requirement is stated.
        const bool needsName = result.headingsRead.contains(QLatin1String("Name"));
        text += QStringLiteral("\r\n\r\nNo row could be read: the file has no column headed %1.\r\n")
                    .arg(result.missingHeadings.join(QLatin1String(", ")));
        text += needsName ? QStringLiteral("Every row needs ItemCode, and Name or ModelNo.\r\n")
                          : QStringLiteral("Every row needs ItemCode.\r\n");
        text += QStringLiteral("The import reads the columns headed (in the first row, in any order, as written "
                               "here): %1.")
                    .arg(result.headingsRead.join(QLatin1String(", ")));
    } else {
        text += rowsText(result.withoutItemCode, QStringLiteral("skipped for want of an ItemCode"));
        text += rowsText(result.withoutName, QStringLiteral("skipped for want of a Name or ModelNo"));
        text += rowsText(result.withoutModelNo,
                         QStringLiteral("left out for want of a ModelNo: an item of the same name is stored with a "
                                        "model number, or more than one is stored"));
        text += rowsText(result.withUnknownModelNo,
                         QStringLiteral("left out: an item of the same name is stored, but none with the row's model "
                                        "number"));
    }
    // Shown in both cases, so a misspelt heading turns up here next to the one reported as
    // missing.
    if (!result.columnsLeftOut.isEmpty())
        text += QStringLiteral("\r\n\r\nColumns left out (the import does not read them): \"%1\".")
                    .arg(result.columnsLeftOut.join(QLatin1String("\", \"")));
    if (result.added > 0)
        text += QStringLiteral("\r\n\r\nImported items carry no GST rates: set each item's CGST, SGST and IGST in "
                               "Master > Item.");
    return text;
}

QString cutItemCode(const QString& itemCode)
{
    QString code = itemCode;
    // Drops at most two parts that end in a hyphen and keeps later hyphens: "BR-CAT-12-A" gives
    // "12-A", "BR-12" gives "12", and "12" stays as it is.
    for (int i = 0; i < 2; ++i) {
        const qsizetype hyphen = code.indexOf(u'-');
        if (hyphen < 0) break;
        code = code.mid(hyphen + 1);
    }
    return code;
}

QString logFilePath(const QString& workbookPath)
{
    const QFileInfo info(workbookPath);
    const QString name = info.fileName();
    // Only the last dot starts the extension, so "items.2.xlsx" logs to "items.2.txt" in the same
    // folder; a name without a dot just gets ".txt" added.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    return info.dir().filePath(base + QStringLiteral(".txt"));
}

QString importedPicture(const QString& joinedPath)
{
    const QString path = joinedPath.trimmed();
    if (path.isEmpty()) return QString();
    // Noted before the split, which skips empty parts and so loses a trailing separator.
    const bool folderOnly = path.endsWith(u'\\') || path.endsWith(u'/');
    QStringList parts = QString(path).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    // A colon in any part, or a part that is "." or "..", marks a path that leads elsewhere:
    // "C:\img\a.jpg" is stored as "\Pictures\a.jpg".
    const bool leaves = std::any_of(parts.cbegin(), parts.cend(), [](const QString& p) {
        return p == QLatin1String("..") || p == QLatin1String(".") || p.contains(u':');
    });
    if (leaves) {
        // A path to elsewhere (a drive, a parent folder): only the picture's own name is
        // kept, inside Pictures/.
        if (folderOnly) return QStringLiteral("\\Pictures\\");
        // The list cannot be empty here, since a part was found that leads elsewhere. A last part
        // that isSafeFileName turns down leaves the item without a picture.
        if (!isSafeFileName(parts.last())) return QString();
        parts = QStringList{parts.last()};
    } else if (!parts.isEmpty() && parts.first().compare(QLatin1String("Pictures"), Qt::CaseInsensitive) == 0) {
        // A leading Pictures folder, in any case, is dropped because the prefix below adds it
        // again: "pictures/Lamps/a.jpg" becomes "\Pictures\Lamps\a.jpg".
        parts.removeFirst();
    }
    QString stored = QStringLiteral("\\Pictures\\") + parts.join(u'\\');
    // When no parts are left, as for "Pictures\", the prefix already ends in a separator and must
    // not get a second one.
    if (folderOnly && !parts.isEmpty()) stored += u'\\';
    return stored;
}

}  // namespace items
