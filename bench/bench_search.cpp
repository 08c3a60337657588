// Find on journals of 10, 100 and 1,000 years: one keystroke in the search field to the
// updated result model (the last letter of each text typed, the text before it already
// searched), the search alone, and opening the Find and On This Day windows.
#include "app/MainF.h"
#include "bench/BenchMain.h"
#include "bench/JournalGenerator.h"
#include "bench/MainWindowBench.h"
#include "core/Table.h"
#include "search/FindF.h"
#include "search/FindResultsModel.h"
#include "search/JournalSearch.h"
#include "tests/support/Named.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace cumulet;

namespace {

// One main window per journal, kept for the whole run.
TMainForm& mainWindow(int years) {
    static std::map<int, TMainForm*> windows;
    TMainForm*& form = windows[years];
    if (!form)
        form = &bench::keptForRun(bench::startMainWindow(years));
    return *form;
}

TFindForm* openFind(int years) {
    test::named<QAction>(mainWindow(years), "Find1")->trigger();
    return mainWindow(years).findChild<TFindForm*>(QStringLiteral("FindForm"));
}

struct Typed {
    const char* label;
    const char* text;
    bool below; // with "below 0" chosen as well
};

// Words common and rare, a word with an accent, all-but-every-note, several words, a phrase,
// a filter alone (about a third of the days) and a word that is nowhere (a whole pass).
constexpr Typed cases[] = {
    {"common word", "frost", false},        {"rare pair", "gusts dimma", false},
    {"accent", "\u00fcber", false},         {"in most notes", "e", false},
    {"phrase", "\"from the west\"", false}, {"nowhere", "hail", false},
    {"below 0 and a word", "sun", true},
};

void BM_Keystroke(benchmark::State& state) {
    const Typed& typed = cases[state.range(0)];
    state.SetLabel(typed.label);
    TFindForm* find = openFind(static_cast<int>(state.range(1)));
    test::named<QComboBox>(*find, "TempCondition")->setCurrentIndex(typed.below ? 1 : 0);
    test::named<QLineEdit>(*find, "TempEdit")
        ->setText(typed.below ? QStringLiteral("0") : QString());
    const QString text = QString::fromUtf8(typed.text);
    const QString before = text.left(text.size() - 1);
    int found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::named<QLineEdit>(*find, "SearchEdit")->setText(before);
        state.ResumeTiming();
        test::named<QLineEdit>(*find, "SearchEdit")->setText(text);
        found = find->results().rowCount();
    }
    state.counters["days found"] = found;
    find->close();
    QApplication::processEvents();
}
BENCHMARK(BM_Keystroke)
    ->ArgNames({"case", "years"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(cases)) - 1, 1),
                   {10, 100, 1000}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The search over the journal table without the model, for comparison.
void BM_SearchOnly(benchmark::State& state) {
    const Typed& typed = cases[state.range(0)];
    state.SetLabel(typed.label);
    SearchCriteria criteria;
    criteria.text = QString::fromUtf8(typed.text);
    if (typed.below)
        criteria.condition = TemperatureCondition::Below;
    const Table& journal = mainWindow(static_cast<int>(state.range(1))).store().journal();
    std::size_t found = 0;
    for (auto _ : state)
        found = JournalSearch::search(journal, criteria).size();
    state.counters["days found"] = static_cast<double>(found);
}
BENCHMARK(BM_SearchOnly)
    ->ArgNames({"case", "years"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(cases)) - 1, 1),
                   {10, 100, 1000}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Ctrl+F to the window shown with its first state, and View > On This Day to its list.
void BM_OpenWindow(benchmark::State& state) {
    const bool onThisDay = state.range(0) == 1;
    state.SetLabel(onThisDay ? "On This Day" : "Find");
    const int years = static_cast<int>(state.range(1));
    TMainForm& form = mainWindow(years);
    for (auto _ : state) {
        (onThisDay ? test::named<QAction>(form, "OnThisDay1") : test::named<QAction>(form, "Find1"))
            ->trigger();
        TFindForm* find = form.findChild<TFindForm*>(QStringLiteral("FindForm"));
        QApplication::processEvents();
        state.PauseTiming();
        if (!find || !find->isVisible())
            state.SkipWithError("no window");
        else if (onThisDay && find->results().rowCount() != years)
            state.SkipWithError("not one day per year");
        delete find;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindow)
    ->ArgNames({"window", "years"})
    ->ArgsProduct({{0, 1}, {10, 100, 1000}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv, [] { Dialogs::setRecordOnly(true); });
}
