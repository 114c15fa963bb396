// Declares the members of a record once, for its binary form (Nrbf.h) and its JSON form (Json.h) alike:
//
//     struct RenewInfo {
//         int64_t renewTick = 0;
//         std::vector<int> days;
//         RECORD("UserInfo+RenewInfo", renewTick, days)
//     };
//
// A member is a bool, an integer, a float, a double, an enum class, a std::string, a Color, a Vec2, a message, another
// record, or one of these containers of them: std::vector (a list; of uint8_t, a byte array), RecordArray,
// RecordMatrix, std::map and std::unordered_map. A std::shared_ptr may also hold the record's `RecordSubclass`. The
// class name may end in ", Library" where a format prescribes the library.
#pragma once

#include <tuple>
#include <utility>
#include <vector>

// The function is a template so that only the files which serialize a record pay for it.
#define RECORD(className, ...)                                  \
    static constexpr const char* kRecordName = className;       \
    static constexpr const char* kRecordMembers = #__VA_ARGS__; \
    template <class = void>                                     \
    auto RecordMembers() {                                      \
        return std::tie(__VA_ARGS__);                           \
    }

// A vector that is stored as a plain array rather than as a list.
template <class T>
struct RecordArray : std::vector<T> {
    using std::vector<T>::vector;
    RecordArray(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

// Rows of equal length, stored as one rectangular array.
template <class T>
struct RecordMatrix : std::vector<std::vector<T>> {
    using std::vector<std::vector<T>>::vector;
};
