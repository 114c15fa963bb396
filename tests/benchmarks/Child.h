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
    std::vector<std::string> lines;  // all that it printed
    double peakMib = 0;              // as the child said at its end
    bool succeeded = false;

    std::optional<double> SecondsTo(const std::string& moment) const;
};

// Runs the program with the words after it, and waits for its end.
ChildRun RunChild(const std::vector<std::string>& words);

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
