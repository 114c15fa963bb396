/*
 * Runs a script of steps against the game and exits with 0 if it passes, or 1 if it fails. The
 * command line becomes a Run, and Play feeds the script's lines one by one to a Session. A step
 * can break this off by throwing: Restart replaces the process with a fresh one that goes on at
 * the next line, Failure switches to the recovery steps if there are any, and other exceptions are
 * reported and fail the run.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "local_servers/LocalServers.h"
#include "local_servers/wire/Faults.h"
#include "tools/drive/Finder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {

namespace fs = std::filesystem;

// A restart has to carry this over: a field added here also needs an argument in ContinueAfresh
// and an option in main, or the next process starts with its default.
struct Run {
    drive::Session::Options session;
    std::string script;
    std::string title;  // the script's name in messages
    size_t linesDone = 0;
    bool ownsHome = false;
    fs::path recovery;  // steps that run once, when one of the script's fails; empty once they do
    fs::path kinds;     // where each process adds the kinds of message that the servers received
};

int64_t ParseTime(const std::string& text) {
    const std::optional<int64_t> ms = ParseUtcTime(text);
    if (!ms) throw CLI::ValidationError("--at", "expected a time such as 2026-03-14T12:00:00Z");
    return *ms;
}

std::vector<std::string> ReadLines(const std::string& script) {
    std::ifstream file(script);
    std::istream& in = script == "-" ? std::cin : file;
    if (!in) throw std::runtime_error("cannot read " + script);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

fs::path MakeTemporaryHome() {
    // mkdtemp replaces the six X's in place, so name holds the real path afterwards.
    std::string name = fs::temp_directory_path() / "tasselkin-drive-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

// Nothing of this process's state may reach the next start, so it makes way for a new one.
[[noreturn]] void ContinueAfresh(const Run& run, const std::vector<std::string>& lines, int64_t atMs) {
    // The lines are written out again because standard input cannot be read twice, and because
    // they may be the recovery steps by now. The new process reads this copy as its script.
    const fs::path copy = run.session.home / "script";
    std::ofstream out(copy);
    for (const std::string& line : lines) out << line << '\n';
    out.close();

    // linesDone already counts the step that asked for the restart: if that was the fifth line, 5
    // is passed on and the new process begins with lines[5], the sixth.
    std::vector<std::string> words{"tasselkin-drive",
                                   copy,
                                   "--home=" + run.session.home.string(),
                                   "--language=" + run.session.language,
                                   "--title=" + run.title,
                                   fmt::format("--seed={}", run.session.seed + 1),
                                   fmt::format("--at-ms={}", atMs),
                                   fmt::format("--lines-done={}", run.linesDone)};
    if (run.session.inWindow) words.emplace_back("--window");
    if (!run.session.shots.empty()) words.push_back("--shots=" + run.session.shots.string());
    if (run.ownsHome) words.emplace_back("--owns-home");
    if (!run.recovery.empty()) words.push_back("--recover=" + run.recovery.string());
    if (!run.kinds.empty()) words.push_back("--kinds=" + run.kinds.string());
    if (!run.session.deployment.empty()) words.push_back("--deployment=" + run.session.deployment.string());
    // execv wants pointers to writable text, with a null at the end. They point into words, which
    // must not grow or change from here on.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Text still in the stdio buffers would be lost when execv replaces the process.
    std::fflush(nullptr);
    // Marks the descriptors above standard error to be closed by a successful execv, so that the
    // new process inherits no open files or sockets.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execv(fs::read_symlink("/proc/self/exe").c_str(), argv.data());
    throw std::runtime_error("cannot start again");
}

void Report(const Run& run, const drive::Session& session, const std::string& line, const std::string& problem) {
    fs::path screenshot = fmt::format("tasselkin-failure-{}.png", getpid());
    Guarded([&] { screenshot = session.Screenshot(screenshot); });
    fmt::print(stderr, "{}\n{}:{}: {}\n{}\nscreenshot: {}\n", drive::DescribeTree(Scenes::Root()), run.title,
               run.linesDone, line, problem, screenshot.string());
}

void NoteKinds(const Run& run, drive::Session& session) {
    servers::LocalServers* localServers = session.GetGame().Servers();
    if (run.kinds.empty() || !localServers) return;
    // Appends, since each process of a restarted run adds its own counts; the same kind can
    // therefore stand in the file more than once.
    std::ofstream out(run.kinds, std::ios::app);
    for (const auto& [kind, count] : localServers->GetFaults().ReceivedKinds()) {
        out << OneMessage::Type_Name(kind) << ' ' << count << '\n';
    }
    for (const servers::Fault& fault : localServers->GetFaults().Unstruck()) {
        out << "unstruck " << OneMessage::Type_Name(fault.kind) << '\n';
    }
}

// A failed step is followed by the recovery steps, in the same game, and these decide the run.
void BeginRecovery(Run& run, drive::Session& session, std::vector<std::string>& lines, const std::string& problem) {
    // Play raises linesDone before it runs a step, so the failed line is the one at linesDone - 1.
    // This must be printed before the lines are replaced below.
    fmt::print(stderr, "{}:{}: {}\n{}\nrecovering with {}\n", run.title, run.linesDone, lines.at(run.linesDone - 1),
               problem, run.recovery.string());
    lines = ReadLines(run.recovery);
    run.title = run.recovery.string();
    run.linesDone = 0;
    // With this empty, a failure among the recovery steps is reported and ends the run, rather
    // than starting them over.
    run.recovery.clear();
    session.ForgetExpectedErrors();
}

bool Play(Run& run) {
    std::vector<std::string> lines = ReadLines(run.script);
    auto session = std::make_unique<drive::Session>(run.session);
    // Goes round again only after BeginRecovery, which has put new lines in place and set
    // linesDone to 0. The session stays, so the recovery steps meet the game as the failed step
    // left it.
    for (;;) {
        try {
            while (run.linesDone < lines.size()) drive::Step::Run(*session, lines[run.linesDone++]);
            session->Finish();
            break;
        } catch (const drive::Restart& restart) {
            const int64_t atMs = Time::UnixMs() + restart.laterMs;
            session->Finish();
            // Has to come before the session goes, as the servers' counts are reached through it.
            NoteKinds(run, *session);
            // A killed game gets no orderly end: its session is not destroyed here, and execv then
            // drops it without running destructors.
            if (!restart.killed) session.reset();
            ContinueAfresh(run, lines, atMs);
        } catch (const drive::Defect& defect) {
            Report(run, *session, lines.at(run.linesDone - 1), defect.what());
            return false;
        } catch (const drive::Failure& failure) {
            if (run.recovery.empty()) {
                Report(run, *session, lines.at(run.linesDone - 1), failure.what());
                return false;
            }
            BeginRecovery(run, *session, lines, failure.what());
        } catch (const std::exception& failure) {
            Report(run, *session, lines.at(run.linesDone - 1), failure.what());
            return false;
        }
    }
    NoteKinds(run, *session);
    // Set up before the session is destroyed and asked afterwards, so that errors logged during
    // the shutdown fail a run whose steps all passed.
    Log::Reader shutdown;
    session.reset();
    return shutdown.TakeErrors().empty();
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    CLI::App arguments("Plays Tasselkin from a script, without a window. docs/driver.md lists the steps.");
    arguments.add_option("script", run.script, "The script; - reads standard input")->required();
    arguments.add_option("--home", run.session.home, "Keep all data in this folder, instead of a temporary one");
    arguments.add_option("--seed", run.session.seed, "Seeds all randomness");
    arguments.add_option_function<std::string>(
        "--at", [&](const std::string& text) { run.session.startMs = ParseTime(text); },
        "The time at which the run starts, as 2026-03-14T12:00:00Z");
    arguments.add_option("--language", run.session.language, "The system's language")
        ->check(CLI::IsMember({"ko", "en", "zh", "ja", "vi"}));
    arguments.add_option("--deployment", run.session.deployment,
                         "Play in real time on the servers that this file names");
    arguments.add_flag("--window", run.session.inWindow, "Play in a real window, with the mouse and keys of X11");
    arguments.add_option("--shots", run.session.shots,
                         "Write screenshots of relative names here, instead of the system's temporary folder");
    arguments.add_option("--recover", run.recovery,
                         "When a step fails for want of what it expected, play these steps instead; they decide");
    arguments.add_option("--kinds", run.kinds, "Add the kinds of message that the servers received to this file");
    CLI::App* handOver = arguments.add_option_group("");  // hidden: how a restart passes the run on
    handOver->add_option("--at-ms", run.session.startMs);
    handOver->add_option("--lines-done", run.linesDone);
    handOver->add_option("--title", run.title);
    handOver->add_flag("--owns-home", run.ownsHome);
    // Returns from main on bad arguments or a request for help, before there is a temporary home
    // to remove.
    CLI11_PARSE(arguments, argc, argv);

    bool passed = false;
    Guarded([&] {
        if (run.title.empty()) run.title = run.script;
        // After a restart --home is given, so the run keeps the folder it had.
        if (run.session.home.empty()) {
            run.session.home = MakeTemporaryHome();
            run.ownsHome = true;
        }
        passed = Play(run);
    });
    // A successful restart does not come back here, so a temporary folder lasts until the run's
    // last process ends. A folder named by the user stays.
    if (run.ownsHome) fs::remove_all(run.session.home);
    return passed ? 0 : 1;
}
