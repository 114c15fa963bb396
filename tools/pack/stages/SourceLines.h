// Reading the line-based sources of the stages.
#pragma once

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "tools/pack/PackStep.h"

namespace pack {

// Runs `work`, and blames that line of the file for whatever it throws.
template <class Work>
auto AtLine(const std::filesystem::path& file, int lineNumber, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}:{}", file.string(), lineNumber), error.what());
    }
}

// Calls read(line, lineNumber) for each line that is neither empty nor a comment.
template <class Read>
void ForEachLine(const std::filesystem::path& file, const Read& read) {
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) throw ContentError(file, "is missing");
    int lineNumber = 0;
    for (const std::string_view untrimmed : Split(*text, '\n')) {
        ++lineNumber;
        const std::string_view line = Trim(untrimmed);
        if (!line.empty() && !line.starts_with('#')) AtLine(file, lineNumber, [&] { read(line, lineNumber); });
    }
}

inline void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

inline int NumberWithin(std::string_view word, int least, int most) {
    const std::optional<int> number = ParseNumber<int>(word);
    Require(number && *number >= least && *number <= most,
            fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
    return *number;
}

}  // namespace pack
