// The printed report on generated journals: selecting and laying out the pages, writing them
// to a PDF, showing them in the print preview, and `cumulet-tool report` as a whole (time and
// peak memory of the child process).
#include "bench/BenchMain.h"
#include "bench/JournalGenerator.h"
#include "report/JournalReport.h"
#include "report/PrintF.h"
#include "report/ReportPainter.h"

#include <QApplication>
#include <QDir>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sys/resource.h>

using namespace cumulet;

namespace {

// The whole generated journal: it ends on 31 December 2025.
QDate firstDay(int years) {
    return QDate(2025, 12, 31).addDays(1 - bench::generatedDays(years));
}

void prepare(JournalReport& report, int years) {
    report.FormCreate();
    report.setRange(firstDay(years), QDate(2025, 12, 31));
    report.setUnitLabels(QStringLiteral("°C"));
}

// Opening the report's table, the selection and the page layout.
void BM_ReportPages(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    const JournalLocation location(bench::journalFolder(years));
    int pages = 0;
    for (auto _ : state) {
        JournalReport report(location);
        prepare(report, years);
        pages = report.run().pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReportPages)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The same, then every page painted into a PDF file.
void BM_ReportPdf(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    const JournalLocation location(bench::journalFolder(years));
    const QTemporaryDir out;
    for (auto _ : state) {
        JournalReport report(location);
        prepare(report, years);
        const ReportLayout layout = report.run();
        QPdfWriter writer(out.filePath(QStringLiteral("report.pdf")));
        ReportPainter::setUpPage(writer);
        if (!ReportPainter::paint(layout, writer))
            state.SkipWithError("cannot write the PDF");
    }
}
BENCHMARK(BM_ReportPdf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// From creating the report window until its preview is shown with every page made, as the
// print command does after the dialog.
void BM_PreviewShown(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    const JournalLocation location(bench::journalFolder(years));
    QWidget owner;
    owner.show();
    for (auto _ : state) {
        TPrintForm form(location, &owner);
        form.setRange(firstDay(years), QDate(2025, 12, 31));
        form.setUnitLabels(QStringLiteral("°C"));
        // Closes the preview as soon as it has shown: by then its pages are made.
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QPrintPreviewDialog* dialog = form.QuickRep1.previewDialog();
                dialog && dialog->isVisible()) {
                closer.stop();
                dialog->close();
            }
        });
        closer.start();
        form.Preview();
    }
}
BENCHMARK(BM_PreviewShown)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// `cumulet-tool report` over the whole journal, as a child process; peak_MB is the largest
// resident size of any child so far.
void BM_ToolReportPdf(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    const QString folder = bench::journalFolder(years);
    const QTemporaryDir out;
    for (auto _ : state) {
        QProcess tool;
        tool.setWorkingDirectory(folder);
        tool.start(QStringLiteral(CUMULET_TOOL),
                   {QStringLiteral("report"), QStringLiteral("--from"),
                    firstDay(years).toString(Qt::ISODate), QStringLiteral("--to"),
                    QStringLiteral("2025-12-31"), QStringLiteral("--pdf"),
                    out.filePath(QStringLiteral("report.pdf"))});
        if (!tool.waitForFinished(600000) || tool.exitCode() != 0)
            state.SkipWithError("cumulet-tool report failed");
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ToolReportPdf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv);
}
