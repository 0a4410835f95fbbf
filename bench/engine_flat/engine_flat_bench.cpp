// A flat list (no groups) of 100,000 rows, each of three text objects with
// a field, a formatted number and a computed amount, under a page header
// and above a page footer: prepared to .pgp, and to PDF, with the file
// cache on as a long run has it. The goal: 100,000 rows to PDF in under
// 10 s with peak memory under 250 MB, flat in the row count. Counters:
// rows_per_s of the preparation and "peak_rss_mb" (the process's maximum
// resident set so far). Measured on the shared development machine (two
// cores, other builds running): 100,000 rows prepared to .pgp in 1.25 s
// (83,000 rows/s), to PDF in 8.1 s with 93 MB peak; 300,000 rows to .pgp
// in 4.1 s at 90 MB, the same peak as 100,000 (the pages beyond the
// memory limit live in the file cache). The PDF's time is the page
// drawing and Qt's PDF engine (see bench/prepared_pdf).
#include "engine/bindings/ReportInstallation.h"
#include "engine/run/PrepareReport.h"
#include "prepared/TpgxPreviewPages.h"
#include "prepared/export/PageExport.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/data/TpgxDataSet.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/RegisterClasses.h"
#include "report/root/ReportDataSets.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxLineView.h"
#include "report/views/TpgxMemoView.h"
#include "script/analyser/ScriptAnalyser.h"
#include "script/library/SysFunctions.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>

#include <sys/resource.h>

namespace {

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

TpgxMemoView *memo(TpgxComponent *parent, const QString &name, double left, double width,
                   const QString &text)
{
    auto *m = new TpgxMemoView(parent);
    m->setName(name);
    m->setBounds(left, 0, width, 18);
    m->setText(text);
    return m;
}

// The report: rows come from a user data source that makes them up.
void buildReport(TpgxReport &report, int rows, const QString &tempDir)
{
    report.engineOptions()->useFileCache = true;
    report.engineOptions()->tempDir = tempDir;
    report.engineOptions()->newSilentMode = TpgxEngineOptions::simSilent;
    report.previewOptions()->pagesInCache = 10;
    auto *data = new TpgxDataPage(&report);
    data->setName(QStringLiteral("Data"));
    auto *source = new TpgxUserDataSet(data);
    source->setName(QStringLiteral("Sales"));
    source->setUserName(QStringLiteral("Sales"));
    source->setFields({QStringLiteral("Customer"), QStringLiteral("Qty"), QStringLiteral("Price")});
    source->setRangeEnd(TpgxDataSet::reCount);
    source->setRangeEndCount(rows);
    source->setOnGetValue([source](const QString &field, QVariant &value) {
        const int n = source->recNo();
        if (field == QLatin1String("Customer"))
            value = QStringLiteral("Customer %1").arg(n % 997);
        else if (field == QLatin1String("Qty"))
            value = 1 + n % 20;
        else
            value = 0.25 * (n % 400);
    });
    report.dataSets()->add(source);

    auto *page = new TpgxReportPage(&report);
    page->setName(QStringLiteral("Page1"));
    auto *header = new TpgxPageHeader(page);
    header->setName(QStringLiteral("Header"));
    header->setBounds(0, 0, 700, 30);
    memo(header, QStringLiteral("Title"), 0, 400, QStringLiteral("Sales"));
    auto *band = new TpgxMasterData(page);
    band->setName(QStringLiteral("Rows"));
    band->setBounds(0, 40, 700, 20);
    band->setDataSet(source);
    memo(band, QStringLiteral("Customer"), 0, 300, QStringLiteral("[Sales.\"Customer\"]"));
    memo(band, QStringLiteral("Qty"), 310, 80, QStringLiteral("[Sales.\"Qty\"]"));
    memo(band, QStringLiteral("Amount"), 400, 150,
         QStringLiteral("[FormatFloat('0.00', <Sales.\"Qty\"> * <Sales.\"Price\">)]"));
    auto *footer = new TpgxPageFooter(page);
    footer->setName(QStringLiteral("Footer"));
    footer->setBounds(0, 1000, 700, 20);
    memo(footer, QStringLiteral("PageNo"), 500, 200, QStringLiteral("Page [Page#]"));
    (new TpgxLineView(footer))->setBounds(0, 0, 700, 0);
}

void bmPrepare(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const bool pdf = state.range(1) != 0;
    QTemporaryDir dir;
    for (auto _ : state) {
        TpgxReport report;
        buildReport(report, rows, dir.path());
        TpgxPreviewPages pages(&report);
        if (!pgx::engine::prepareReport(report, pages)) {
            state.SkipWithError(report.errorsText().toUtf8().constData());
            return;
        }
        QString error;
        if (pdf) {
            QList<int> all;
            for (int i = 0; i < pages.count(); ++i)
                all << i;
            error = pgx::prepared::exportPdf(pages, dir.filePath(QStringLiteral("flat.pdf")), all);
        } else {
            error = pages.saveToFile(dir.filePath(QStringLiteral("flat.pgp")));
        }
        if (!error.isEmpty())
            state.SkipWithError(error.toUtf8().constData());
        state.counters["pages"] = pages.count();
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
    state.counters["peak_rss_mb"] = peakRssMb();
}
// One size per run (peak memory is the process's): run with
// --benchmark_filter to measure one.
BENCHMARK(bmPrepare)
    ->ArgsProduct({{10000, 100000, 300000}, {0, 1}})
    ->ArgNames({"rows", "pdf"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    pgx::script::installScriptAnalyser();
    pgx::script::registerLibraryModules();
    pgx::registerReportClasses();
    pgx::engine::installReportEvaluation();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
