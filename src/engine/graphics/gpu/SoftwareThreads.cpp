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

void KeepTo(const std::vector<int>& threads, const cpu_set_t& cores) {
    sched_setaffinity(0, sizeof(cores), &cores);
    for (const int thread : threads) sched_setaffinity(thread, sizeof(cores), &cores);
}

}  // namespace

int SoftwareThreads::ChosenFor(int cores) {
    return std::clamp(cores, 1, kChosen);
}

void SoftwareThreads::Choose() {
    setenv(kSetting, std::to_string(ChosenFor(CoresAllowed())).c_str(), 0);
}

void SoftwareThreads::Team::OnOneCore(const std::function<void()>& show) {
    if (!std::exchange(listed, true)) threads = RendererThreads();
    cpu_set_t before;
    const int core = sched_getcpu();
    if (threads.empty() || core < 0 || sched_getaffinity(0, sizeof(before), &before) != 0) return show();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    KeepTo(threads, one);
    // Even where show throws.
    struct LetGo {
        const std::vector<int>& threads;
        const cpu_set_t& cores;
        ~LetGo() { KeepTo(threads, cores); }
    } const letGo{threads, before};
    show();
}
