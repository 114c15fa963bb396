/*
 * Looks up ad units and turns millisecond times into text for the analytics events.
 */
#include "meta/ads/AdReports.h"

#include <fmt/chrono.h>

#include "engine/time/Time.h"
#include "foundation/Deployment.h"

namespace {
constexpr int64_t kMsPerSecond = 1000;
}

// A key without a unit gives an empty string.
std::string AdReports::UnitOf(const std::string& key) {
    const auto& units = Deployment::Current().adUnitIds;
    const auto unit = units.find(key);
    return unit == units.end() ? std::string() : unit->second;
}

std::string AdReports::LocalDateTime(int64_t unixMs) {
    return fmt::format("{:%x %X}", fmt::localtime(static_cast<std::time_t>(unixMs / kMsPerSecond)));
}

std::string AdReports::SecondsSince(int64_t unixMs) {
    // Integer division drops the rest: 3999 ms gives "3".
    return std::to_string((Time::UnixMs() - unixMs) / kMsPerSecond);
}
