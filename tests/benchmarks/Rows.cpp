/*
 * Registers benchmark rows so that a thrown exception or a logged error fails them, and reports
 * their figures as a Markdown table. AddRow wraps the row's function and sends both kinds of
 * failure through FailRow, which keeps the count that FailedRows returns. FigureTable leaves the
 * console report as it is, gathers a table line for each run, and prints them in Finalize between
 * the load averages and the end of the output.
 */
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "tests/benchmarks/Benchmarks.h"

namespace {

std::atomic<int> failedRows = 0;

// Three figures, or the whole number from 100 on.
std::string Figure(double value) {
    constexpr double kWhole = 100;
    // So 123.4 gives 123, and 0.012345 gives 0.0123.
    return std::abs(value) >= kWhole ? fmt::format("{:.0f}", value) : fmt::format("{:.3g}", value);
}

// Over the last one, five and fifteen minutes.
std::string LoadAverage() {
    std::array<double, 3> load{};
    if (getloadavg(load.data(), load.size()) != static_cast<int>(load.size())) return "unknown";
    return fmt::format("{:.1f}, {:.1f}, {:.1f}", load[0], load[1], load[2]);
}

}  // namespace

benchmark::internal::Benchmark* AddRow(const std::string& name, std::function<void(benchmark::State&)> row) {
    return benchmark::RegisterBenchmark(name.c_str(), [row = std::move(row)](benchmark::State& state) {
        Log::Reader log;
        try {
            row(state);
        } catch (const std::exception& failure) {
            FailRow(state, failure.what());
            return;
        }
        const std::vector<std::string> errors = log.TakeErrors();
        if (!errors.empty()) FailRow(state, "an error was logged: " + errors.front());
    });
}

void FailRow(benchmark::State& state, const std::string& why) {
    // A state that has already failed is not counted again, as when a row fails itself and has
    // also logged an error.
    if (!state.error_occurred()) ++failedRows;
    state.SkipWithError(why.c_str());
}

int FailedRows() {
    return failedRows;
}

// Colour codes go only to a terminal, so redirected output stays plain text.
FigureTable::FigureTable() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

bool FigureTable::ReportContext(const Context& context) {
    loadAtStart = LoadAverage();
    return ConsoleReporter::ReportContext(context);
}

void FigureTable::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        std::string figures;
        if (run.error_occurred) {
            figures = "failed: " + run.error_message;
            // A bare bar would end the table cell. Inserting the backslash moves the bar to bar +
            // 1, so the search resumes at bar + 2; from bar + 1 it would find the same one for
            // ever.
            for (size_t bar = figures.find('|'); bar != std::string::npos; bar = figures.find('|', bar + 2))
                figures.insert(bar, "\\");
        } else {
            figures = Figure(run.GetAdjustedRealTime()) + " " + benchmark::GetTimeUnitString(run.time_unit);
            for (const auto& [name, counter] : run.counters) figures += ", " + name + " " + Figure(counter.value);
        }
        rows.push_back(fmt::format("| `{}` | {} |", run.run_name.function_name, figures));
    }
}

void FigureTable::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << fmt::format("\nLoad average {} at the start and {} at the end\n\n", loadAtStart, LoadAverage());
    out << "| row | figures |\n|---|---|\n";
    for (const std::string& row : rows) out << row << '\n';
    out.flush();
}
