// Figures that only a fresh process shows: its start and its peak memory. A child prints one line for each moment
// that it reaches, the moment's name and the steady clock in nanoseconds, which all processes share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ChildRun {
    int64_t startNs = 0;  // just before the child was started
    std::vector<std::pair<std::string, int64_t>> moments;
    std::vector<std::string> lines;       // all that it printed
    std::vector<std::string> errors;      // what it logged as errors
    std::vector<std::string> complaints;  // all that it wrote to standard error
    double peakMib = 0;                   // as the child said at its end
    std::string failure;                  // how it ended, when that was not with success

    bool Succeeded() const { return failure.empty(); }
    std::string Why() const;  // the failure, and the last complaint before it
    std::optional<double> SecondsTo(const std::string& moment) const;
};

// Runs the program with the words after it, with the variables ("NAME=VALUE") added to this process's environment,
// and waits for its end; one that has not ended within the seconds given is killed.
ChildRun RunChild(const std::vector<std::string>& words, double patienceSeconds,
                  const std::vector<std::string>& variables = {});

// For a child: says that the moment is reached.
void Announce(const std::string& moment);
int64_t PeakKib();  // this process's resident memory at most, since its start or ForgetPeak
void ForgetPeak();
void AnnouncePeak(int64_t kib = PeakKib());  // as "peak KIB"
int64_t SteadyNs();
double ResidentMib();  // this process's, now
double HeapMib();      // what is allocated, whatever the pages
double FreeHeapMib();  // what the allocator keeps of what was freed

// A program built beside this one.
std::filesystem::path ProgramBeside(const std::string& name);
