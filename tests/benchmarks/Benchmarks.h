// The rows of tasselkin-bench, and what it does when it is started as a child of itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

// How much of each row runs: all of it, or each row briefly, once through its work, to see that every row still works.
struct Form {
    bool brief = false;

    int Times(int full) const { return brief ? 1 : full; }
};

// Adds a row that, should it throw or should an error be logged while it runs, reports itself as failed with why and
// lets the rows after it run.
benchmark::internal::Benchmark* AddRow(const std::string& name, std::function<void(benchmark::State&)> row);
void FailRow(benchmark::State& state, const std::string& why);
int FailedRows();  // so far

// Shows the rows as the console does, and at the end every row's figures again, as a table in Markdown under the load
// average, to be pasted into docs/benchmarks.md.
class FigureTable : public benchmark::ConsoleReporter {
public:
    FigureTable();  // in colour on a terminal

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::string loadAtStart;
    std::vector<std::string> rows;
};

void AddFrameRows(const Form& form);
void AddStartRows(const Form& form);
void AddGrowthRow();
void AddSignUpRows(const Form& form);
void AddTourRow(const Form& form);

// --tour [PART OF A JOURNEY'S PATH], each frame shown; --brief-tour, every journey with a frame in 30 shown;
// --tour-part K/N, every N-th journey from the K-th on, each frame shown.
int TourJourneys(std::string_view only, bool brief = false, int part = 0, int parts = 1);
