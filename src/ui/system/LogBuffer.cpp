/*
 * Puts each new line in front of the text and trims the oldest from the end.
 */
#include "ui/system/LogBuffer.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/text/Unicode.h"
#include "engine/time/Time.h"

void LogBuffer::AddLine(std::string_view line) {
    const std::time_t now = Time::UnixMs() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    // The numbers are not padded: 09:05:03 appears as [9:5:3].
    Prepend(fmt::format("[{}:{}:{}]{}\r\n", local.tm_hour, local.tm_min, local.tm_sec, line));
}

void LogBuffer::Prepend(std::string_view newest) {
    text.insert(0, newest);
    // UTF-8 never has fewer bytes than UTF-16 units, so a text within the limit in bytes needs no
    // cut.
    if (text.size() > maxLogLength) text = Unicode::Utf16Prefix(text, maxLogLength);
}
