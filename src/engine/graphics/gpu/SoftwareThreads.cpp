#include "engine/graphics/gpu/SoftwareThreads.h"

#include <algorithm>
#include <string>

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

}  // namespace

int SoftwareThreads::ChosenFor(int cores) {
    return std::clamp(cores, 1, kChosen);
}

void SoftwareThreads::Choose() {
    setenv(kSetting, std::to_string(ChosenFor(CoresAllowed())).c_str(), 0);
}
