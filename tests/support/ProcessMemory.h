// What the process holds, as the kernel counts it.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HEAP_IS_SANITIZED  // its allocator and shadow memory take their own share of what is resident
#endif
#endif

// A field of /proc/self/status in MiB: "VmRSS:" is what is resident, "VmHWM:" its peak since the last reset.
inline double ProcessMib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}
