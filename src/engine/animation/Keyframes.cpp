/*
 * Parses comma-separated keys into a list with strictly rising times, and interpolates between
 * neighbours. At relies on that order for its binary search.
 */
#include "engine/animation/Keyframes.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

std::optional<Keyframes> Keyframes::Parse(std::string_view text, Ease usualEase, const ValueReader& readValue) {
    Keyframes parsed;
    for (std::string_view key : Split(text, ',')) {
        // A key without a colon is at time 0, so it can only come first.
        std::optional<float> time = 0.f;
        if (const size_t colon = key.find(':'); colon != std::string_view::npos) {
            time = ParseNumber<float>(key.substr(0, colon));
            key.remove_prefix(colon + 1);
        }
        // Equal times are refused too, so two neighbouring keys always have a span between them to
        // interpolate over.
        if (!time || (!parsed.keys.empty() && *time <= parsed.EndTime())) return std::nullopt;

        std::vector<std::string_view> words = Words(key);
        // A lone word is always the value, even if it spells an easing.
        const std::optional<Ease> ease = words.size() > 1 ? EaseNamed(words.back()) : std::nullopt;
        if (ease) words.pop_back();
        const std::optional<Value> value = words.empty() ? std::nullopt : readValue(words);
        if (!value) return std::nullopt;
        parsed.keys.push_back({*time, *value, ease.value_or(usualEase)});
    }
    return parsed;
}

// Needs at least one word, which Parse ensures. With one, front and back are the same word, so
// "0.5" gives x = y = 0.5.
std::optional<Keyframes::Value> Keyframes::ReadNumbers(std::span<const std::string_view> words) {
    const auto x = ParseNumber<float>(words.front());
    const auto y = ParseNumber<float>(words.back());
    if (!x || !y || words.size() > 2) return std::nullopt;
    return Value(*x, *y, 0, 0);
}

Keyframes::Value Keyframes::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The easing is that of the later key: "0: 0, 1: 10 in" gives 2.5 at 0.5.
    return glm::mix(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}
