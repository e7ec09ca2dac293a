// Report engine speed on a long listing: laying out the page model of over 1,000 pages,
// drawing one page as the viewer does (it draws the few pages around the one in view),
// and writing a PDF. And the listing window on a 100,000-row sale listing in a data file:
// its setForm and first page against the indexed read of the same rows and the layout
// of them measured alone.
#include "core/db.h"
#include "core/globals.h"
#include "reports/crptfieldsstore.h"
#include "reports/engine/painter.h"
#include "reports/engine/report.h"
#include "reports/engine/reporttable.h"
#include "reports/groupsubgrouplisting.h"
#include "reports/ui/groupsubgrouplistingwindow.h"
#include "reports/ui/reportviewer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace reports;

namespace {

constexpr int kRowsPerPage = 57;  // what the listing design holds on an A4 page

ReportTable listingRows(int rows)
{
    QStringList columns{"Group", "SubGroup"};
    for (int k = 1; k <= 12; ++k) columns << QStringLiteral("Col%1").arg(k);
    ReportTable t(columns);
    t.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        QVariantList v{QStringLiteral("Slip %1").arg(i / 400), QStringLiteral("%1/04/2024").arg(1 + (i / 40) % 28)};
        v << QStringLiteral("Brand %1").arg(i % 17)
          << (i % 50 == 0 ? QStringLiteral("Stainless steel pressure cooker with induction base and spare gasket")
                          : QStringLiteral("Item number %1").arg(i))
          << QStringLiteral("Category %1").arg(i % 9) << QStringLiteral("M-%1").arg(i % 300) << QString::number(1 + i % 5)
          << QStringLiteral("Nos") << QStringLiteral("%1.00").arg(100 + i % 900) << QStringLiteral("%1.00").arg(200 + i % 900)
          << QString() << QStringLiteral("%1.50").arg(i % 90) << 100.0 + (i % 900) + 0.5 << QVariant();
        t.addRow(v);
    }
    return t;
}

// The sale listing by slip number as the listing viewer lays it out (landscape, ten columns).
Report saleListing(int rows)
{
    Report r;
    if (r.load(QStringLiteral("crptGroupSubGroupListing"))) return r;
    r.setOrientation(Orientation::Landscape);
    r.setWidth("HeadingText", 15500);
    r.setWidth("SubHeadingText", 15500);
    const int widths[] = {2000, 2600, 1800, 1100, 500, 1000, 1000, 1000, 900, 900};
    int left = 600;
    for (int k = 1; k <= 10; ++k) {
        for (const QString& o : {QStringLiteral("ColumnHeading%1").arg(k), QStringLiteral("ColumnField%1").arg(k)}) {
            r.setLeft(o, left);
            r.setWidth(o, widths[k - 1]);
            r.setSuppressed(o, false);
        }
        r.setText(QStringLiteral("ColumnHeading%1").arg(k), QStringLiteral("Column %1").arg(k));
        left += widths[k - 1] + 100;
    }
    for (const char* o : {"AmountHeading", "AmountField", "AmountTotalField1", "AmountTotalField2", "GroupLevelField"}) {
        if (QString::fromLatin1(o) != u"GroupLevelField") {
            r.setLeft(o, left);
            r.setWidth(o, 1200);
        }
        r.setSuppressed(o, false);
    }
    r.setText("HeadingText", "Vessaro Traders");
    r.setText("SubHeadingText", "Sale Report - Slip No (01/04/2024 - 30/04/2024)");
    r.setData(listingRows(rows));
    return r;
}

void BM_ListingPageModel(benchmark::State& state)
{
    const Report report = saleListing(int(state.range(0)) * kRowsPerPage);
    int pages = 0;
    for (auto _ : state) {
        PageModel model;
        report.render(&model);
        pages = model.pageCount();
        benchmark::DoNotOptimize(model.pages.data());
    }
    state.counters["pages"] = pages;
    // Seconds per 100 pages laid out.
    state.counters["s_per_100_pages"] =
        benchmark::Counter(pages / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListingPageModel)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DrawOnePage(benchmark::State& state)
{
    PageModel model;
    saleListing(3 * kRowsPerPage).render(&model);
    QImage image(1200, 850, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        paintPageAt(p, model, 1, 96);
    }
}
BENCHMARK(BM_DrawOnePage)->Unit(benchmark::kMillisecond);

void BM_WritePdf(benchmark::State& state)
{
    PageModel model;
    saleListing(int(state.range(0)) * kRowsPerPage).render(&model);
    QTemporaryDir dir;
    for (auto _ : state) writePdf(model, dir.filePath("listing.pdf"));
    state.counters["pages"] = model.pageCount();
}
BENCHMARK(BM_WritePdf)->Arg(100)->Unit(benchmark::kMillisecond);

// A data file holding the user's 100,000 rows of the sale listing by slip number, among
// other users' rows of the same number.
class ListingFile {
public:
    static constexpr int kRows = 100'000;

    static ListingFile& instance()
    {
        static ListingFile file;
        return file;
    }
    const QSqlDatabase& db() const { return m_db; }

private:
    ListingFile()
    {
        if (const Failure opened = db::openDataFile(m_dir.filePath("Stock.db"), "benchlisting", &m_db)) qFatal("%s", qPrintable(opened.description));
        for (const char* user : {"1", "2"}) {
            const ReportTable rows = listingRows(kRows);
            QVector<CrptRow> write;
            write.reserve(rows.rowCount());
            for (int i = 0; i < rows.rowCount(); ++i) {
                CrptRow r;
                for (int c = 0; c < rows.columns().size(); ++c) r.insert(rows.columns()[c], rows.value(i, c));
                write.push_back(r);
            }
            if (const Failure e = replaceCrptFields(m_db, 101, user, write)) qFatal("%s", qPrintable(e.description));
        }
    }
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

// The listing window: setForm (read, layout, bind) and its first page drawn.
void BM_ListingWindowSetForm(benchmark::State& state)
{
    const ListingFile& file = ListingFile::instance();
    g_strUserCode = QStringLiteral("1");
    int pages = 0;
    for (auto _ : state) {
        ui::frmRptGroupSubGroupListing w;
        w.strHeading = QStringLiteral("Vessaro Traders");
        w.strSubHeading = QStringLiteral("Sale Report - Slip No (01/04/2024 - 30/04/2024)");
        if (!w.setForm(101, file.db())) state.SkipWithError("setForm failed");
        pages = w.viewer()->pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ListingWindowSetForm)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same rows read raw through the partition index, and laid out alone.
void BM_ListingRawReadAndRender(benchmark::State& state)
{
    const ListingFile& file = ListingFile::instance();
    Report report;
    report.load(QString::fromLatin1(kListingDesign));
    applyListingDispatch(&report, 101);
    int pages = 0;
    for (auto _ : state) {
        Fetched<ReportTable> rows =
            ReportTable::fromSql(file.db(), "SELECT * FROM crptFields WHERE ReportType = ? AND UserCode = ?", {101, 1});
        report.setData(std::move(rows.value()));
        PageModel model;
        report.render(&model);
        pages = model.pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ListingRawReadAndRender)->Unit(benchmark::kMillisecond)->Iterations(3);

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
