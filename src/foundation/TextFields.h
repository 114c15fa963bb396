#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

// The fields of a text between separators, as the servers send records: "30001,2/30003,0". Reading past the last field
// is no error. It only refers to the text, which must outlive it.
class TextFields {
public:
    // An empty text has one empty field.
    TextFields(std::string_view text, char separator) : fields(Split(text, separator)) {}

    size_t size() const { return fields.size(); }
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

    // Empty past the last field.
    std::string_view operator[](size_t index) const { return index < fields.size() ? fields[index] : ""; }

    // None unless the whole field is a decimal number that fits the type.
    template <class T = int>
    std::optional<T> Number(size_t index) const {
        return ParseNumber<T>((*this)[index]);
    }

    // Leaves `value` as it is, and answers false, when the field is not a number.
    template <class T>
    bool Read(size_t index, T& value) const {
        const auto number = Number<T>(index);
        if (number) value = *number;
        return number.has_value();
    }

private:
    std::vector<std::string_view> fields;
};

// Calls back with both numbers of every pair in a list such as "1,20/2,40". Anything else in the list is skipped;
// answers how many entries were skipped, empty ones aside.
template <class Value = int, class Callback>
int ForEachPair(std::string_view list, char betweenPairs, char withinPair, Callback callback) {
    int skipped = 0;
    for (const std::string_view entry : Split(list, betweenPairs)) {
        const TextFields pair(entry, withinPair);
        const auto key = pair.Number(0);
        const auto value = pair.Number<Value>(1);
        if (key && value) {
            callback(*key, *value);
        } else if (!Trim(entry).empty()) {
            ++skipped;
        }
    }
    return skipped;
}
