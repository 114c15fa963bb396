#include "engine/graphics/gpu/SoftwareThreads.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <sched.h>
#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): setenv is POSIX's

namespace {

constexpr const char* kSetting = "LP_NUM_THREADS";
// Its ways of drawing that it leaves out. By default it draws a picture that a shader only samples and tints with code
// of its own, in whole bytes, which the game's frames of a few changed areas draw more slowly than with the shader's
// own code: without it, the still title drew its changes at 4K in three quarters of the time.
constexpr const char* kPathsSetting = "LP_PERF";
constexpr const char* kPathsLeftOut = "no_linear";

// The cores that this process may run on, which taskset or a container may hold to fewer than the machine has.
int CoresAllowed() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return 1;
    return std::max(1, CPU_COUNT(&allowed));
}

// Mesa's software renderer names each of its threads "llvmpipe-" and its number.
std::vector<int> RendererThreads() {
    std::vector<int> threads;
    std::error_code failed;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.starts_with("llvmpipe-")) {
            threads.push_back(std::stoi(task.path().filename().string()));
        }
    }
    return threads;
}

// Of a thread, or none where it has ended.
cpu_set_t CoresOf(int thread) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(thread, sizeof(cores), &cores) != 0) CPU_ZERO(&cores);
    return cores;
}

// The calling thread (0) first, then the renderer's.
template <class Each>
void ForEachThread(const std::vector<int>& threads, const Each& each) {
    each(0);
    for (const int thread : threads) each(thread);
}

// Whether a thread was found on other cores than the game gave it, which are then the ones chosen.
bool Moved(int thread, const cpu_set_t& given, cpu_set_t& chosen) {
    const cpu_set_t found = CoresOf(thread);
    if (CPU_COUNT(&found) == 0 || CPU_EQUAL(&found, &given)) return false;
    chosen = found;
    return true;
}

}  // namespace

int SoftwareThreads::ChosenFor(int cores) {
    return std::clamp(cores, 1, kChosen);
}

void SoftwareThreads::Choose() {
    setenv(kSetting, std::to_string(ChosenFor(CoresAllowed())).c_str(), 0);
    setenv(kPathsSetting, kPathsLeftOut, 0);
}

// The renderer's threads run where the game's own does. The player may move them all to other cores at any time, as
// taskset does, one thread after another: a thread found on other cores than the game last gave it, as it is kept to
// one or once the frame is shown, has been moved so, and that choice is the one that every thread takes when they are
// let go. They are read again after that, and let go again while any shows a choice that they have not all taken, so
// that a choice that lands between the reading of a thread and the setting of it still stands, from the threads that
// it reaches after.
void SoftwareThreads::Team::OnOneCore(const std::function<void()>& show) {
    if (!std::exchange(listed, true)) threads = RendererThreads();
    cpu_set_t chosen;
    const int core = sched_getcpu();
    if (threads.empty() || core < 0 || sched_getaffinity(0, sizeof(chosen), &chosen) != 0) return show();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    sched_setaffinity(0, sizeof(one), &one);
    for (const int thread : threads) {
        if (given) Moved(thread, *given, chosen);
        sched_setaffinity(thread, sizeof(one), &one);
    }
    // Even where show throws.
    struct LetGo {
        Team& team;
        const cpu_set_t& one;
        const cpu_set_t& chosen;
        ~LetGo() { team.LetGo(one, chosen); }
    } const letGo{*this, one, chosen};
    show();
}

void SoftwareThreads::Team::LetGo(const cpu_set_t& one, cpu_set_t chosen) {
    constexpr int kMostRounds = 4;
    ForEachThread(threads, [&](int thread) { Moved(thread, one, chosen); });
    for (int round = 0; round < kMostRounds; ++round) {
        ForEachThread(threads, [&](int thread) { sched_setaffinity(thread, sizeof(chosen), &chosen); });
        bool settled = true;
        ForEachThread(threads, [&](int thread) { settled &= !Moved(thread, chosen, chosen); });
        if (settled) break;
    }
    given = chosen;
}
