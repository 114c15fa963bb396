// What the kinds of ads share: their units on the first service, and the forms of time in their analytics events.
#pragma once

#include <cstdint>
#include <string>

class AdReports {
public:
    static std::string UnitOf(const std::string& key);

    static std::string LocalDateTime(int64_t unixMs);
    static std::string SecondsSince(int64_t unixMs);
};
