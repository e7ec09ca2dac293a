// Item import of 100,000 rows: a comma-separated file and an .xlsx workbook into an
// empty item table (every row a new item), and the same file again (every row an
// update of the item with its name and model number). Beside them, the raw baseline:
// the same rows written by one prepared INSERT in one transaction; and the peak memory
// of the .xlsx import, measured in a program of its own.
#include "core/db.h"
#include "core/sheets/workbook.h"
#include "masters/itemimport.h"
#include "support/workbookfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

namespace {

constexpr int kRows = 100'000;
// BM_ImportPeakMemory starts this program again with this argument and the workbook's path; main
// then runs the import instead of the benchmarks.
const char* const kPeakArgument = "--peak-import";

QSqlDatabase g_db;
QString g_csv;
QString g_xlsx;
const items::ImportContext kContext{QStringLiteral("1"), {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}};

const QList<Value> kHeader{T("Name"), T("ModelNo"), T("ItemCode"), T("MRP"), T("NLC"), T("Specification"),
                           T("CategoryCode"), T("BrandCode"), T("VAT")};

// Row i, counted from 1. Row 1 is Item 1, M-1, IC1, MRP 101, NLC 81, category 2, brand 2, VAT 18.
// Model numbers repeat after 997 rows, but the name differs in every row, so no two rows share
// name and model number. No text holds a comma or quote, which lets writeFiles join the cells
// without quoting.
QList<Value> row(int i)
{
    return {T(QStringLiteral("Item %1").arg(i)), T(QStringLiteral("M-%1").arg(i % 997)), T(QStringLiteral("IC%1").arg(i)),
            N(100 + i % 50), N(80 + i % 40), T(QStringLiteral("Specification of item %1 brass chrome plated").arg(i)),
            N(i % 30 + 1), N(i % 20 + 1), N(18)};
}

QByteArray escaped(const QString& s) { return s.toHtmlEscaped().toUtf8(); }

// The workbook as spreadsheet programs write it: texts in the shared string table, the
// sheet's range stated before its rows.
QMap<QString, QByteArray> workbookParts()
{
    // The helper supplies a workbook with just the header row; the sheet and the string table are
    // then put in place below, and the relationship added.
    QMap<QString, QByteArray> parts = xlsxParts({TestSheet{QStringLiteral("Items"), {kHeader}}});
    QHash<QString, int> index;
    QByteArray strings;
    int count = 0;
    // Gives a text's position in the shared table, adding it on first use. The nine headers take 0
    // to 8, so "Item 1" gets 9 and "M-1" gets 10; row 998 has M-1 again and reuses 10. The count
    // goes up on every use, new text or not.
    auto shared = [&](const QString& text) {
        ++count;
        auto it = index.find(text);
        if (it == index.end()) {
            it = index.insert(text, int(index.size()));
            strings += "<si><t>" + escaped(text) + "</t></si>";
        }
        return QByteArray::number(*it);
    };
    // The range covers the header as well, so it ends at row 100,001.
    QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                       "<dimension ref=\"A1:I" + QByteArray::number(kRows + 1) + "\"/><sheetData>";
    for (int r = 0; r <= kRows; ++r) {
        const QList<Value> cells = r == 0 ? kHeader : row(r);
        sheet += "<row r=\"" + QByteArray::number(r + 1) + "\">";
        for (int c = 0; c < cells.size(); ++c) {
            const QByteArray ref = QByteArray(1, char('A' + c)) + QByteArray::number(r + 1);
            // Seventeen significant digits are enough for a double to read back unchanged.
            if (cells[c].kind() == Value::Kind::Number)
                sheet += "<c r=\"" + ref + "\"><v>" + QByteArray::number(cells[c].toDouble(), 'g', 17) + "</v></c>";
            else
                sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + shared(cells[c].toText()) + "</v></c>";
        }
        sheet += "</row>";
    }
    parts[QStringLiteral("xl/worksheets/sheet1.xml")] = sheet + "</sheetData></worksheet>";
    // Written after the loop, when both totals are final: count is the uses, 9 + 4 × 100,000 =
    // 400,009, and uniqueCount the entries, 9 + 3 × 100,000 + 997 = 301,006.
    parts[QStringLiteral("xl/sharedStrings.xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\""
        + QByteArray::number(count) + "\" uniqueCount=\"" + QByteArray::number(index.size()) + "\">" + strings + "</sst>";
    // A reader that follows the workbook's relationships finds the string table through this
    // entry, so it is slipped in before the closing tag.
    QByteArray& rels = parts[QStringLiteral("xl/_rels/workbook.xml.rels")];
    rels.replace("</Relationships>",
                 "<Relationship Id=\"rIdStrings\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>");
    return parts;
}

void writeFiles(const QString& folder)
{
    QByteArray csv;
    for (int r = 0; r <= kRows; ++r) {
        QStringList cells;
        for (const Value& v : r == 0 ? kHeader : row(r)) cells << v.toText();
        csv += cells.join(u',').toUtf8() + "\r\n";
    }
    g_csv = QDir(folder).filePath(QStringLiteral("items.csv"));
    QFile f(g_csv);
    g_xlsx = QDir(folder).filePath(QStringLiteral("items.xlsx"));
    // Ends the program on failure, since the benchmarks would otherwise read a short or absent
    // file.
    if (!f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size() || !writeZip(g_xlsx, workbookParts())) {
        std::fprintf(stderr, "cannot write the import files\n");
        std::exit(1);
    }
}

// Makes the next import add its rows: items left in the table would be matched by name and model
// number and counted as updates.
void emptyItems(benchmark::State& state)
{
    if (!db::exec(g_db, QStringLiteral("DELETE FROM MItemMaster"))) state.SkipWithError("cannot empty the items");
}

// Demands the exact counts, so an import that drops rows or takes updates for new items shows as
// an error and not as a good time.
void check(benchmark::State& state, const items::ImportResult& r, int added, int updated)
{
    if (!r.ok || r.added != added || r.updated != updated) {
        std::fprintf(stderr, "%s\n", qPrintable(r.failure.description));
        state.SkipWithError(qPrintable(QStringLiteral("import: %1 added %2 updated %3")
                                           .arg(r.failure.description)
                                           .arg(r.added)
                                           .arg(r.updated)));
    }
}

// 0: comma-separated, 1: .xlsx
items::ImportResult importFile(int format)
{
    return format == 0 ? items::ExtractCsvFile(g_db, g_csv, kContext) : items::ExtractFile(g_db, g_xlsx, kContext);
}

using BenchClock = std::chrono::steady_clock;
// Mean milliseconds of the raw inserts, set by BM_RawInserts and read by
// BM_ImportUpdatesEveryItem; it stays 0 when the former has not run, and the ratio is then left
// out.
double g_rawMs = 0;

double msPerRun(BenchClock::time_point start, benchmark::State& state)
{
    const double ms = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
    return state.iterations() ? ms / double(state.iterations()) : 0;
}

// Runs `write` once per iteration into an emptied item table; the milliseconds of one
// run, the emptying not counted.
template <typename Write>
double msPerRunIntoEmptyItems(benchmark::State& state, Write write)
{
    // A clock of its own beside the library's timer, because the mean is needed here as a value
    // for g_rawMs. Pausing keeps the emptying out of the reported time as well.
    BenchClock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        emptyItems(state);
        state.ResumeTiming();
        const auto start = BenchClock::now();
        write();
        spent += BenchClock::now() - start;
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    return std::chrono::duration<double, std::milli>(spent).count()
           / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The rows as the import writes them for new items, bound to one prepared INSERT in one
// transaction: what the data file itself takes to store them.
class RawInserts {
public:
    // Needs g_db open. The rows are made and converted to UTF-8 here, so that write() spends its
    // time on binding and on SQLite alone.
    RawInserts()
    {
        m_items.reserve(kRows);
        for (int i = 1; i <= kRows; ++i) {
            const QList<Value> r = row(i);
            // The values follow the order of Item's fields, not that of the row: category (6)
            // comes before brand (7). The stored name is the name and model number joined, "Item 1
            // M-1" for row 1.
            m_items.push_back({(r[0].toText() + u' ' + r[1].toText()).toUtf8(), r[2].toText().toUtf8(),
                               r[1].toText().toUtf8(), r[5].toText().toUtf8(), r[3].toDouble(), r[4].toDouble(),
                               r[6].toDouble(), r[7].toDouble(), r[8].toDouble()});
        }
        m_handle = *static_cast<sqlite3* const*>(g_db.driver()->handle().data());
        sqlite3_prepare_v2(m_handle,
                           "INSERT INTO MItemMaster (Code, Name, BrandCode, ItemCode, ModelNo, Specification, "
                           "Specification1, Capacity, MRP, NLC, SP, CategoryCode, ItemPicture, Tag, SessionCode, "
                           "CompanyCode, UserCode, MeasurementCode, QuotationQtyCol, QuotationTotalCol, IsService, VAT) "
                           "VALUES (?, ?, ?, ?, ?, ?, '', '', ?, ?, ?, ?, '', 0, '1', '1', '1', 0, '', '', 0, ?)",
                           -1, &m_stmt, nullptr);
    }
    ~RawInserts() { sqlite3_finalize(m_stmt); }

    // Writes every row into the (empty) item table; false when a statement failed.
    bool write()
    {
        // A failure does not stop the loop; it is remembered in ok and returned at the end.
        bool ok = sqlite3_exec(m_handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (size_t i = 0; i < m_items.size(); ++i) {
            const Item& it = m_items[i];
            // The parameters count the question marks, not the columns: the constants between them
            // take no number, so MRP, the ninth column, is parameter 7.
            sqlite3_bind_int64(m_stmt, 1, qint64(i + 1));
            text(2, it.name);
            sqlite3_bind_double(m_stmt, 3, it.brand);
            text(4, it.itemCode);
            text(5, it.modelNo);
            text(6, it.specification);
            sqlite3_bind_double(m_stmt, 7, it.mrp);
            sqlite3_bind_double(m_stmt, 8, it.nlc);
            // SP is given the MRP.
            sqlite3_bind_double(m_stmt, 9, it.mrp);
            sqlite3_bind_double(m_stmt, 10, it.category);
            sqlite3_bind_double(m_stmt, 11, it.vat);
            // The step stands before ok in the condition so that it still runs after an earlier
            // failure.
            ok = sqlite3_step(m_stmt) == SQLITE_DONE && ok;
            // SQLite refuses new bindings on a stepped statement until it is reset.
            sqlite3_reset(m_stmt);
        }
        // COMMIT also comes first in its condition, so it is tried even when a row failed and the
        // transaction is not left open for the next call.
        return sqlite3_exec(m_handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    struct Item {
        QByteArray name, itemCode, modelNo, specification;
        double mrp, nlc, category, brand, vat;
    };
    // SQLITE_STATIC makes SQLite use the bytes in place without copying them. They belong to
    // m_items, which must therefore not change once the constructor has filled it.
    void text(int at, const QByteArray& t) { sqlite3_bind_text(m_stmt, at, t.constData(), int(t.size()), SQLITE_STATIC); }

    std::vector<Item> m_items;
    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

// Points at the object in main's inner block and is set just while the benchmarks run.
RawInserts* g_raw = nullptr;

void BM_RawInserts(benchmark::State& state)
{
    g_rawMs = msPerRunIntoEmptyItems(state, [&] {
        if (!g_raw->write()) state.SkipWithError("raw inserts failed");
    });
}
BENCHMARK(BM_RawInserts)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading the rows alone, without writing them.
void BM_ReadRows(benchmark::State& state)
{
    for (auto _ : state) {
        const sheets::OpenedWorkbook opened = state.range(0) == 0 ? sheets::openCsv(g_csv) : sheets::openWorkbook(g_xlsx);
        const auto& reader = opened.value();
        int rows = 0;
        // The header is counted too, hence kRows + 1.
        if (!reader || !reader->forEachRow(0, [&](int, const sheets::Row&) { return ++rows, true; }) || rows != kRows + 1)
            state.SkipWithError("cannot read the rows");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each import runs right after the raw inserts of the same rows, so that the ratio
// compares runs made under the same load of the machine.
void BM_ImportNewItems(benchmark::State& state)
{
    // Sums over the same iterations, so x_raw is total import time over total raw time. The raw
    // inserts run while the library's timer is paused and do not show in the benchmark's own time.
    BenchClock::duration raw{};
    BenchClock::duration imported{};
    for (auto _ : state) {
        state.PauseTiming();
        emptyItems(state);
        auto start = BenchClock::now();
        if (!g_raw->write()) state.SkipWithError("raw inserts failed");
        raw += BenchClock::now() - start;
        // The raw rows have to go again before the import, or its rows would no longer be new.
        emptyItems(state);
        state.ResumeTiming();
        start = BenchClock::now();
        check(state, importFile(int(state.range(0))), kRows, 0);
        imported += BenchClock::now() - start;
    }
    state.counters["x_raw"] = double(imported.count()) / double(std::max<BenchClock::rep>(raw.count(), 1));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ImportNewItems)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportUpdatesEveryItem(benchmark::State& state)
{
    // Fills the table before the loop, outside the measured time, so that every timed import finds
    // all its items there.
    emptyItems(state);
    check(state, importFile(int(state.range(0))), kRows, 0);
    const auto start = BenchClock::now();
    for (auto _ : state) check(state, importFile(int(state.range(0))), 0, kRows);
    // The base is the raw insert of new rows, not a raw update.
    if (g_rawMs > 0) state.counters["x_raw"] = msPerRun(start, state) / g_rawMs;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ImportUpdatesEveryItem)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peak resident memory of one .xlsx import into a new data file, in a program of its
// own so that nothing this one holds counts.
void BM_ImportPeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPeakArgument), g_xlsx});
        // Waits up to ten minutes. The child's error text becomes the benchmark's message when it
        // exits with a code other than 0.
        if (!child.waitForFinished(600'000) || child.exitCode() != 0) {
            state.SkipWithError(qPrintable(QString::fromUtf8(child.readAllStandardError())));
            return;
        }
        // The child prints kB; 204,800 becomes 200 MB.
        state.counters["peak_MB"] = QString::fromUtf8(child.readAllStandardOutput()).trimmed().toDouble() / 1024;
    }
}
BENCHMARK(BM_ImportPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The process's peak resident set in kB (VmHWM), 0 when it cannot be read.
long peakKb()
{
    // Linux's own account of the process. A line such as "VmHWM: 204800 kB" loses its
    // six-character label, is trimmed, and its first word is the number.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The child's part: imports the workbook into a new data file and prints its peak.
int importAndReportPeak(const QString& workbook)
{
    QTemporaryDir dir;
    QSqlDatabase db;
    Failure opened;
    // The folder is tested first, so no data file is opened in a folder that could not be made.
    if (!dir.isValid()
        || (opened = db::openDataFile(QDir(dir.path()).filePath(QStringLiteral("Stock.db")), QStringLiteral("peak"), &db)).failed()) {
        std::fprintf(stderr, "cannot open the data file: %s\n", qPrintable(opened.description));
        return 1;
    }
    const items::ImportResult r = items::ExtractFile(db, workbook, kContext);
    if (!r.ok || r.added != kRows) {
        std::fprintf(stderr, "import failed: %s\n", qPrintable(r.failure.description));
        return 1;
    }
    // The parent reads the whole standard output as one number, so nothing else may be printed
    // there; errors go to standard error.
    std::printf("%ld\n", peakKb());
    // Lets go of the handle first: Qt expects no QSqlDatabase to refer to a connection when it is
    // removed.
    db = QSqlDatabase();
    db::closeConnection(QStringLiteral("peak"));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Comes before the library sees the arguments, as it would report this one as unrecognized.
    if (argc == 3 && std::strcmp(argv[1], kPeakArgument) == 0) return importAndReportPeak(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir dir;
    Failure opened;
    if (!dir.isValid() || (opened = db::openDataFile(QDir(dir.path()).filePath(QStringLiteral("Stock.db")),
                                                                 QStringLiteral("bench"), &g_db)).failed()) {
        std::fprintf(stderr, "cannot open the data file: %s\n", qPrintable(opened.description));
        return 1;
    }
    // The files must exist before the benchmarks run; they lie in the temporary folder beside the
    // data file and go with it.
    writeFiles(dir.path());
    {
        RawInserts raw;  // its statement goes before the connection closes
        g_raw = &raw;
        benchmark::RunSpecifiedBenchmarks();
        g_raw = nullptr;
    }
    benchmark::Shutdown();
    // g_db is global and would outlive main, so it is cleared by hand before its connection is
    // closed.
    g_db = QSqlDatabase();
    db::closeConnection(QStringLiteral("bench"));
    return 0;
}
