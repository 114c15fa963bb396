#include "tests/benchmarks/Child.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kBytesPerMib = 1024.0 * 1024;

}  // namespace

std::optional<double> ChildRun::SecondsTo(const std::string& moment) const {
    constexpr double kNsPerSecond = 1e9;
    std::optional<double> seconds;  // the last time that it was said
    for (const auto& [name, ns] : moments) {
        if (name == moment) seconds = static_cast<double>(ns - startNs) / kNsPerSecond;
    }
    return seconds;
}

ChildRun RunChild(const std::vector<std::string>& words) {
    std::vector<std::string> copies = words;
    std::vector<char*> argv;
    for (std::string& word : copies) argv.push_back(word.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);  // the sound's complaints

    ChildRun run{.startNs = SteadyNs()};
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    FILE* out = fdopen(ends[0], "r");
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, out) > 0) {
        run.lines.emplace_back(line, std::strlen(line) - 1);
        std::istringstream words(line);
        std::string name;
        int64_t ns = 0;
        if (words >> name >> ns) run.moments.emplace_back(name, ns);
    }
    free(line);
    fclose(out);

    constexpr double kKibPerMib = 1024;
    int status = -1;
    if (started && waitpid(child, &status, 0) == child) run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    for (const auto& [name, kib] : run.moments) {
        if (name == "peak") run.peakMib = static_cast<double>(kib) / kKibPerMib;
    }
    return run;
}

void Announce(const std::string& moment) {
    std::printf("%s %lld\n", moment.c_str(), static_cast<long long>(SteadyNs()));
    std::fflush(stdout);
}

// The kernel's own peak of a process, which after a spawn would still be its parent's, starts again at exec.
int64_t PeakKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(std::strlen("VmHWM:")));
    }
    return 0;
}

void ForgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void AnnouncePeak(int64_t kib) {
    std::printf("peak %lld\n", static_cast<long long>(kib));
    std::fflush(stdout);
}

double ResidentMib() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMib;
}

double HeapMib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMib;
}

double FreeHeapMib() {
    return static_cast<double>(mallinfo2().fordblks) / kBytesPerMib;
}

int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::filesystem::path ProgramBeside(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}
