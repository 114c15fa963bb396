#include "tests/benchmarks/Child.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kBytesPerMib = 1024.0 * 1024;
constexpr std::string_view kLoggedError = "error: ";  // as the log prints an error

// Splits what a pipe gives into lines, as it comes.
class LineReader {
public:
    explicit LineReader(int end) : end(end) {}

    // Reads what there is, and returns false at the pipe's end.
    bool Read(const std::function<void(std::string)>& line) {
        char buffer[4096];
        const ssize_t count = read(end, buffer, sizeof buffer);
        if (count < 0) return errno == EINTR || errno == EAGAIN;
        if (count == 0) {
            if (!pending.empty()) line(std::exchange(pending, {}));
            return false;
        }
        pending.append(buffer, static_cast<size_t>(count));
        for (size_t newline; (newline = pending.find('\n')) != std::string::npos;) {
            line(pending.substr(0, newline));
            pending.erase(0, newline + 1);
        }
        return true;
    }

private:
    int end;
    std::string pending;
};

std::string DescribeEnd(int status) {
    if (WIFSIGNALED(status))
        return "it was ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "it ended with status " + std::to_string(WEXITSTATUS(status));
    return {};
}

}  // namespace

std::optional<double> ChildRun::SecondsTo(const std::string& moment) const {
    constexpr double kNsPerSecond = 1e9;
    std::optional<double> seconds;  // the last time that it was said
    for (const auto& [name, ns] : moments) {
        if (name == moment) seconds = static_cast<double>(ns - startNs) / kNsPerSecond;
    }
    return seconds;
}

std::string ChildRun::Why() const {
    return complaints.empty() ? failure : failure + " (its last complaint: " + complaints.back() + ")";
}

ChildRun RunChild(const std::vector<std::string>& words, double patienceSeconds,
                  const std::vector<std::string>& variables) {
    std::vector<std::string> copies = words;
    std::vector<char*> argv;
    for (std::string& word : copies) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = variables;
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int out[2];
    int err[2];
    // Closed on exec, so that a child started meanwhile on another thread holds no end of these.
    if (pipe2(out, O_CLOEXEC) != 0) return {.failure = "no pipe"};
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return {.failure = "no pipe"};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    for (const int end : {out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&actions, end);

    ChildRun run{.startNs = SteadyNs()};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);

    LineReader said(out[0]);
    LineReader complained(err[0]);  // a logged error, or the sound's complaints where there is no device
    const auto onLine = [&](std::string line) {
        std::istringstream lineWords(line);
        std::string name;
        int64_t ns = 0;
        if (lineWords >> name >> ns) run.moments.emplace_back(name, ns);
        run.lines.push_back(std::move(line));
    };
    const auto onComplaint = [&](std::string line) {
        if (line.starts_with(kLoggedError)) run.errors.push_back(line.substr(kLoggedError.size()));
        run.complaints.push_back(std::move(line));
    };
    const int64_t deadlineNs = run.startNs + static_cast<int64_t>(patienceSeconds * 1e9);
    bool timedOut = false;
    std::vector<pollfd> open{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    while (spawned == 0 && !open.empty()) {
        const int64_t leftMs = (deadlineNs - SteadyNs()) / 1'000'000;
        if (leftMs <= 0) {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        if (poll(open.data(), open.size(), static_cast<int>(std::min<int64_t>(leftMs, 1000))) < 0 && errno != EINTR)
            break;
        std::erase_if(open, [&](const pollfd& end) {
            if (end.revents == 0) return false;
            return !(end.fd == out[0] ? said.Read(onLine) : complained.Read(onComplaint));
        });
    }
    close(out[0]);
    close(err[0]);

    int status = -1;
    if (spawned != 0) {
        run.failure = std::string("it could not be started: ") + std::strerror(spawned);
    } else if (waitpid(child, &status, 0) != child) {
        run.failure = "it could not be waited for";
    } else if (timedOut) {
        run.failure = (std::ostringstream() << "it had not ended after " << patienceSeconds << " s").str();
    } else {
        run.failure = DescribeEnd(status);
    }
    constexpr double kKibPerMib = 1024;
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
