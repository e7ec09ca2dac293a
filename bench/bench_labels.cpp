// Label writers against raw SQLite doing the same writes in one transaction: Preview's
// 10,000 bar-code label rows (the user's report-3 partition replaced), and the City
// grouping rebuilt over 100,000 addresses. Each data file lives in a temporary folder.
#include "core/db.h"
#include "masters/addressstore.h"
#include "printing/barcodelabels.h"
#include "reports/crptfieldsstore.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLabels = 10'000;
constexpr int kAddresses = 100'000;
const QString kUser = QStringLiteral("1");
const QString kCompany = QStringLiteral("1");

// A data file of its own, kept for the whole run.
class BenchFile {
public:
    explicit BenchFile(const char* connection)
    {
        if (const Failure opened = db::openDataFile(m_dir.filePath("Stock.db"), connection, &m_db)) qFatal("%s", qPrintable(opened.description));
    }
    const QSqlDatabase& db() const { return m_db; }

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

void mustExec(QSqlQuery& q)
{
    if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
}

void mustExec(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

// 2,000 items of five labels each, with a blank line every 100th: 10,000 label rows.
QVector<printing::LabelLine> labelList()
{
    QVector<printing::LabelLine> lines;
    int labels = 0;
    for (int i = 0; labels < kLabels; ++i) {
        const bool blank = i % 100 == 99;
        const int qty = std::min(5, kLabels - labels);
        lines.push_back({blank ? QString() : QStringLiteral("Cotton shirt size %1").arg(i),
                         blank ? QString() : QStringLiteral("89012%1").arg(i, 6, 10, QLatin1Char('0')),
                         QString::number(qty), QStringLiteral("%1.00").arg(200 + i % 700),
                         QStringLiteral("%1.00").arg(180 + i % 650)});
        labels += qty;
    }
    return lines;
}

BenchFile& labelFile()
{
    static BenchFile file("benchlabels");
    return file;
}

// What Preview does: check the list, then replace the user's label rows.
void BM_LabelPreviewRows(benchmark::State& state)
{
    const QVector<printing::LabelLine> lines = labelList();
    int written = 0;
    for (auto _ : state) {
        const printing::LabelPreview p = printing::writeLabelRows(labelFile().db(), kUser, kCompany, lines);
        if (p.failure) state.SkipWithError(qPrintable(p.failure.description));
        written = p.written;
    }
    state.counters["rows"] = written;
}
BENCHMARK(BM_LabelPreviewRows)->Unit(benchmark::kMillisecond);

// The label rows made alone, without the write: the part of Preview that is not SQLite.
void BM_LabelRowsMake(benchmark::State& state)
{
    const QVector<printing::LabelLine> lines = labelList();
    const printing::LabelCaptions captions = printing::labelCaptions(kCompany);
    for (auto _ : state) benchmark::DoNotOptimize(printing::labelRows(lines, captions));
}
BENCHMARK(BM_LabelRowsMake)->Unit(benchmark::kMillisecond);

// The same rows, made beforehand, written by one prepared INSERT after the DELETE of the
// partition, in one transaction.
void BM_LabelRowsRaw(benchmark::State& state)
{
    const printing::LabelRows labels = printing::labelRows(labelList(), printing::labelCaptions(kCompany));
    const QSqlDatabase& db = labelFile().db();
    for (auto _ : state) {
        mustExec(db, QStringLiteral("BEGIN"));
        QSqlQuery del(db);
        del.prepare(QStringLiteral("DELETE FROM crptFields WHERE ReportType = ? AND UserCode = ?"));
        del.addBindValue(reports::kReportBarCodeLabels);
        del.addBindValue(1);
        mustExec(del);
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("INSERT INTO crptFields (ReportType, UserCode, \"Group\", SubGroup, Col1, Col2, "
                                   "Col3, Col4) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const reports::CrptRow& r : labels.rows) {
            ins.addBindValue(reports::kReportBarCodeLabels);
            ins.addBindValue(1);
            for (const char* c : {"Group", "SubGroup", "Col1", "Col2", "Col3", "Col4"})
                ins.addBindValue(r.value(QLatin1String(c)));
            mustExec(ins);
        }
        mustExec(db, QStringLiteral("COMMIT"));
    }
    state.counters["rows"] = labels.rows.size();
}
BENCHMARK(BM_LabelRowsRaw)->Unit(benchmark::kMillisecond);

// 100,000 addresses over 600 cities, one in fifty without a city.
BenchFile& addressFile()
{
    static BenchFile* file = [] {
        auto* f = new BenchFile("benchaddresses");
        mustExec(f->db(), QStringLiteral("BEGIN"));
        QSqlQuery ins(f->db());
        ins.prepare(QStringLiteral("INSERT INTO Address (Code, Name, Add3, City, State) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 1; i <= kAddresses; ++i) {
            ins.addBindValue(QString::number(i));
            ins.addBindValue(QStringLiteral("Customer %1").arg(i));
            ins.addBindValue(QStringLiteral("Ward %1").arg(i % 90));
            ins.addBindValue(i % 50 == 0 ? QVariant() : QVariant(QStringLiteral("City %1").arg((i * 7) % 600)));
            ins.addBindValue(QStringLiteral("State %1").arg(i % 28));
            mustExec(ins);
        }
        mustExec(f->db(), QStringLiteral("COMMIT"));
        return f;
    }();
    return *file;
}

void BM_CityRebuild(benchmark::State& state)
{
    const QSqlDatabase& db = addressFile().db();
    qint64 rows = 0;
    for (auto _ : state) {
        const masters::AddressGroupRebuild r = masters::rebuildAddressGroup(db, masters::AddressLabelKind::City);
        if (r.failure) state.SkipWithError(qPrintable(r.failure.description));
        rows = r.rows;
    }
    state.counters["cities"] = double(rows);
}
BENCHMARK(BM_CityRebuild)->Unit(benchmark::kMillisecond);

// Raw: DELETE, read the distinct cities, INSERT each numbered by a prepared statement.
void BM_CityRebuildRaw(benchmark::State& state)
{
    const QSqlDatabase& db = addressFile().db();
    qint64 rows = 0;
    for (auto _ : state) {
        mustExec(db, QStringLiteral("BEGIN"));
        mustExec(db, QStringLiteral("DELETE FROM MAddressBookCity"));
        QSqlQuery read(db);
        read.setForwardOnly(true);
        if (!read.exec(QStringLiteral("SELECT DISTINCT City FROM Address WHERE City IS NOT NULL")))
            qFatal("%s", qPrintable(read.lastError().text()));
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("INSERT INTO MAddressBookCity (Code, Name, Tag) VALUES (?, ?, 0)"));
        rows = 0;
        while (read.next()) {
            ins.addBindValue(++rows);
            ins.addBindValue(read.value(0));
            mustExec(ins);
        }
        mustExec(db, QStringLiteral("COMMIT"));
    }
    state.counters["cities"] = double(rows);
}
BENCHMARK(BM_CityRebuildRaw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
