/*
 * Turns the server's texts into entries and puts them in ranking order. A text that cannot be read
 * is dropped whole, so there may be fewer entries than texts.
 */
#include "stageflow/popups/StageFriendData.h"

#include "foundation/TextFields.h"

namespace {

constexpr size_t kFieldCount = 4;

std::optional<StageFriendData> Parse(std::string_view text) {
    const TextFields fields(text, ',');
    StageFriendData entry{.uuid = std::string(fields[0])};
    if (fields.size() < kFieldCount || !fields.Read(1, entry.score) || !fields.Read(2, entry.clearDate)) return {};

    for (const std::string_view field : TextFields(fields[3], '/')) {
        const auto stage = ParseNumber<int>(field);
        if (!stage) return {};
        // "12/-1/30" gives 12 and 30: a negative number is left out, while a field that is no
        // number rejects the entry.
        if (*stage >= 0) entry.topStages.push_back(*stage);
    }
    return entry;
}

}  // namespace

std::vector<StageFriendData> StageFriendData::ParseAll(std::span<const std::string> texts) {
    std::vector<StageFriendData> entries;
    for (const std::string& text : texts) {
        if (auto entry = Parse(text)) entries.push_back(std::move(*entry));
    }
    return entries;
}

void StageFriendData::Sort(std::vector<StageFriendData>& entries, bool lowestWins) {
    std::ranges::stable_sort(entries, [lowestWins](const StageFriendData& a, const StageFriendData& b) {
        if (a.score == b.score) return a.clearDate < b.clearDate;
        // For 300 against 500, 300 leads if the lowest wins, otherwise 500. Equal scores must be
        // settled above, or each would come before the other.
        return (a.score < b.score) == lowestWins;
    });
}
