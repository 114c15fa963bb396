#include "engine/core/Strings.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <string>

namespace {
constexpr std::string_view kSpace = " \t\r\n";
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kSpace); start != text.npos;) {
        const size_t end = text.find_first_of(kSpace, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSpace, end);
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<int64_t> ParseUtcTime(std::string_view text) {
    constexpr const char* kForm = "%Y-%m-%dT%H:%M:%SZ";
    std::istringstream in{std::string(text)};
    std::tm time{};
    if (!(in >> std::get_time(&time, kForm))) return std::nullopt;
    const time_t seconds = timegm(&time);
    // Written back, the time must be the text: that refuses what the reading lets by, as a text that ends early, more
    // after it, or a day that the month does not have.
    std::ostringstream out;
    out << std::put_time(gmtime_r(&seconds, &time), kForm);
    if (out.view() != text) return std::nullopt;
    return static_cast<int64_t>(seconds) * 1000;
}
