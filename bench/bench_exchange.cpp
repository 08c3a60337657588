// The exchange file on journals of 10 and 100 years: exporting the journal, importing the
// file into an empty journal and over the full one, and, for comparison, the sqlite3 shell
// loading the same rows into the same table. Opening the Import/Export panel builds the
// export lines and shows them. Each run reports the process's peak memory so far.
//
// BM_Tool* and BM_Shell* run `cumulet-tool` and the `sqlite3` shell as programs on the same
// rows in the same run, each from its start to its exit, and report each child's own peak
// memory: run with --benchmark_repetitions=5 and compare the medians.
#include "backup/BackupPrompts.h"
#include "bench/BenchMain.h"
#include "bench/JournalGenerator.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/Schema.h"
#include "exchange/ExchangeFile.h"
#include "exchange/ImportPanel.h"
#include "tests/support/Named.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowServices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace cumulet;

namespace {

struct Fixture {
    QString journal;    // cu.mdb and setup.mdb as generated, shared with the other benchmarks
    QTemporaryDir made; // their export, and the same rows as CSV for the sqlite3 shell
    QString exportFile;
    QString csvFile;
};

// One generated journal and its export per size, made once for the whole run.
Fixture& fixture(int years) {
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& made = fixtures[years];
    if (!made) {
        made = std::make_unique<Fixture>();
        made->journal = bench::journalFolder(years);
        made->exportFile = made->made.filePath(QStringLiteral("WeatherData.txt"));
        made->csvFile = made->made.filePath(QStringLiteral("rows.csv"));
        {
            JournalStore store(JournalLocation(made->journal));
            store.open();
            ExchangeFile::exportFile(made->exportFile, store);
        }
        QProcess sqlite;
        sqlite.setStandardOutputFile(made->csvFile);
        sqlite.start(QStringLiteral("sqlite3"),
                     {QStringLiteral("-csv"),
                      QDir(made->journal).filePath(Schema::journalFileName()),
                      QStringLiteral("SELECT Datum, Typ, Temp1, Temp2, Temp3, Notering FROM CU")});
        sqlite.waitForFinished(-1);
    }
    return *made;
}

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A journal folder with the settings and either an empty or the generated journal.
class WorkingCopy {
public:
    WorkingCopy(const Fixture& source, bool withRecords) {
        const QDir from(source.journal);
        if (withRecords)
            QFile::copy(from.filePath(Schema::journalFileName()),
                        m_dir.filePath(Schema::journalFileName()));
        else
            Schema::createJournal(m_dir.filePath(Schema::journalFileName()));
        QFile::copy(from.filePath(Schema::settingsFileName()),
                    m_dir.filePath(Schema::settingsFileName()));
    }
    QString path() const { return m_dir.path(); }
    JournalLocation location() const { return JournalLocation(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

// The export of the panel: the lines are made and held (they are the preview), then saved.
void BM_Export(benchmark::State& state) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    WorkingCopy folder(source, true);
    JournalStore store(folder.location());
    store.open();
    const QString target = QDir(folder.path()).filePath(QStringLiteral("out.txt"));
    for (auto _ : state) {
        const QStringList lines = ExchangeFile::WriteExchangeLines(store);
        if (!ExchangeFile::saveLines(target, lines.size(),
                                     [&lines](qsizetype i) { return lines[i]; }))
            state.SkipWithError("export failed");
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_Export)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The export of cumulet-tool: the lines go to the file as they are made.
void BM_ExportFile(benchmark::State& state) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    WorkingCopy folder(source, true);
    JournalStore store(folder.location());
    store.open();
    const QString target = QDir(folder.path()).filePath(QStringLiteral("out.txt"));
    for (auto _ : state) {
        if (!ExchangeFile::exportFile(target, store))
            state.SkipWithError("export failed");
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_ExportFile)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void import(benchmark::State& state, bool withRecords) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<WorkingCopy>(source, withRecords);
        auto store = std::make_unique<JournalStore>(folder->location());
        store->open();
        state.ResumeTiming();

        const std::optional<ExchangeFile::ReadResult> result =
            ExchangeFile::importFile(source.exportFile, *store);
        if (!result || result->linesSkipped != 0)
            state.SkipWithError("lines were skipped");

        state.PauseTiming();
        store.reset();
        folder.reset();
        state.ResumeTiming();
    }
    reportPeakMemory(state);
}

void BM_ImportIntoEmpty(benchmark::State& state) {
    import(state, false);
}
BENCHMARK(BM_ImportIntoEmpty)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportOverwriting(benchmark::State& state) {
    import(state, true);
}
BENCHMARK(BM_ImportOverwriting)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the file into lines, the first step of every import.
void BM_LoadLines(benchmark::State& state) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::optional<QStringList> lines = ExchangeFile::loadLines(source.exportFile);
        benchmark::DoNotOptimize(lines->size());
    }
}
BENCHMARK(BM_LoadLines)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the sqlite3 shell's .import of the same rows into an empty CU table.
void BM_SqliteShellImport(benchmark::State& state) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) {
        state.SkipWithError("sqlite3 is not installed");
        return;
    }
    double childCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<WorkingCopy>(source, false);
        const QString journal = QDir(folder->path()).filePath(Schema::journalFileName());
        state.ResumeTiming();

        const double before = childCpuSeconds();
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {journal, QStringLiteral(".import --csv %1 CU").arg(source.csvFile)});
        if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0)
            state.SkipWithError("sqlite3 failed");
        childCpu += childCpuSeconds() - before;

        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    // The shell's own processor time, comparable with the CPU column of the imports above.
    state.counters["shell_cpu_ms"] =
        benchmark::Counter(childCpu * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SqliteShellImport)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

class BenchMainWindow : public MainWindowServices {
public:
    explicit BenchMainWindow(const JournalLocation& location)
        : m_store(location) {}
    JournalStore& store() override { return m_store; }
    QWidget* mainWidget() override { return &m_window; }
    std::unique_ptr<ImportBackupPrompt> importBackup(const QString& importedFile) override {
        return std::make_unique<BackupPrompts::ImportBackup>(&m_window, m_store.location().folder(),
                                                             importedFile);
    }
    void setStatusText(const QString&) override {}
    QDate selectedDay() const override { return QDate(2025, 12, 31); }
    void setSelectedDay(QDate) override {}
    void selectDay() override { Lookups::locateDay(m_store.journal(), selectedDay()); }
    void previousDay() override {}
    void nextDay() override {}
    QDate currentRecordDate() const override { return QDate(2025, 12, 31); }
    void showSequence() override {}
    QString unitText() const override { return QStringLiteral("°C"); }

    QWidget m_window;
    JournalStore m_store;
};

// Opening the panel: the export lines are set up and the first screenful shown in the preview.
void BM_OpenPanel(benchmark::State& state) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    WorkingCopy folder(source, true);
    BenchMainWindow main(folder.location());
    main.m_window.resize(478, 295);
    main.store().open();
    ImportPanel panel(main, &main.m_window);
    main.m_window.show();
    for (auto _ : state) {
        panel.Importdata1Click();
        QApplication::processEvents();
        state.PauseTiming();
        panel.Button3Click();
        state.ResumeTiming();
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_OpenPanel)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// An import through the panel: the file is loaded into the preview, then merged.
void BM_PanelImport(benchmark::State& state) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    Dialogs::setRecordOnly(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<WorkingCopy>(source, false);
        auto main = std::make_unique<BenchMainWindow>(folder->location());
        main->store().open();
        auto* panel = new ImportPanel(*main, &main->m_window);
        panel->Importdata1Click();
        test::named<QRadioButton>(*panel, "rbImport")->setChecked(true);
        test::named<QLineEdit>(*panel, "Edit2")->setText(source.exportFile);
        Dialogs::setNextAnswer(true);
        state.ResumeTiming();

        panel->BitBtn4Click();
        QApplication::processEvents();

        state.PauseTiming();
        if (!Dialogs::takeShownTexts().filter(QStringLiteral("rror")).isEmpty())
            state.SkipWithError("the import failed");
        main.reset();
        folder.reset();
        state.ResumeTiming();
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_PanelImport)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// One run of a program in a folder, standard output to a file (or discarded): its wall time,
// its own peak memory and its exit status.
struct ChildRun {
    double seconds = 0;
    double peakMb = 0;
    int status = -1;
};

ChildRun runChild(const QString& program, const QStringList& args, const QString& folder,
                  const QString& output = QStringLiteral("/dev/null")) {
    // The peak memory comes from GNU time when it is there: a child started from this process
    // counts this process's peak in its own (Linux keeps the larger mark across the exec),
    // while one started by the small `time` does not.
    static const QString gnuTime = QStandardPaths::findExecutable(QStringLiteral("time"));
    QTemporaryDir peakDir;
    const QString peakFile = peakDir.filePath(QStringLiteral("peak"));
    std::vector<QByteArray> words;
    if (!gnuTime.isEmpty()) {
        for (const QString& word :
             {gnuTime, QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), peakFile})
            words.push_back(QFile::encodeName(word));
    }
    words.push_back(QFile::encodeName(program));
    for (const QString& arg : args)
        words.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray where = QFile::encodeName(folder);
    const QByteArray out = QFile::encodeName(output);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addchdir_np(&actions, where.constData());
    QElapsedTimer timer;
    timer.start();
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    ChildRun run;
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        QFile peak(peakFile);
        run.peakMb = peak.open(QIODevice::ReadOnly) ? peak.readAll().trimmed().toDouble() / 1024.0
                                                    : -1; // unknown without GNU time
    }
    return run;
}

// Runs one child per iteration, timed by hand; prepare() makes its folder while the clock
// stands still and answers the program and arguments.
template <typename Prepare>
void childBenchmark(benchmark::State& state, Prepare&& prepare, int expectedStatus = 0) {
    double peak = 0;
    for (auto _ : state) {
        auto [folder, program, args, output] = prepare();
        const ChildRun run = runChild(program, args, folder->path(), output);
        if (run.status != expectedStatus)
            state.SkipWithError("the program failed");
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMb);
    }
    state.counters["child_peak_MB"] = peak;
}

struct ChildJob {
    std::shared_ptr<WorkingCopy> folder;
    QString program;
    QStringList args;
    QString output;
};

// An import of the same rows into a fresh working copy per run, empty or full: by the tool
// (the exchange file) or by the shell (the rows as CSV).
template <typename Arguments>
void importBenchmark(benchmark::State& state, const QString& program, Arguments&& arguments) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    const bool full = state.range(1) != 0;
    childBenchmark(state, [&] {
        return ChildJob{std::make_shared<WorkingCopy>(source, full), program, arguments(source),
                        QStringLiteral("/dev/null")};
    });
}

void BM_ToolImport(benchmark::State& state) {
    importBenchmark(state, QStringLiteral(CUMULET_TOOL), [](const Fixture& source) {
        return QStringList{QStringLiteral("import"), source.exportFile};
    });
}
BENCHMARK(BM_ToolImport)
    ->ArgsProduct({{10, 100}, {0, 1}})
    ->ArgNames({"years", "full"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void BM_ShellImport(benchmark::State& state) {
    importBenchmark(state, QStringLiteral("sqlite3"), [](const Fixture& source) {
        return QStringList{Schema::journalFileName(),
                           QStringLiteral(".import --csv %1 CU").arg(source.csvFile)};
    });
}
BENCHMARK(BM_ShellImport)
    ->ArgsProduct({{10, 100}, {0, 1}})
    ->ArgNames({"years", "full"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void BM_ToolExport(benchmark::State& state) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    auto folder = std::make_shared<WorkingCopy>(source, true);
    childBenchmark(state, [&] {
        return ChildJob{folder,
                        QStringLiteral(CUMULET_TOOL),
                        {QStringLiteral("export"), QStringLiteral("out.txt")},
                        QStringLiteral("/dev/null")};
    });
}
BENCHMARK(BM_ToolExport)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ShellExport(benchmark::State& state) {
    Fixture& source = fixture(static_cast<int>(state.range(0)));
    auto folder = std::make_shared<WorkingCopy>(source, true);
    childBenchmark(state, [&] {
        return ChildJob{folder,
                        QStringLiteral("sqlite3"),
                        {QStringLiteral("-cmd"), QStringLiteral(".mode csv"),
                         Schema::journalFileName(), QStringLiteral("SELECT * FROM CU")},
                        QDir(folder->path()).filePath(QStringLiteral("out.csv"))};
    });
}
BENCHMARK(BM_ShellExport)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv);
}
