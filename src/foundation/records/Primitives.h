// Gets from a primitive's description back to its C++ type, for the readers and writers.
#pragma once

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "foundation/records/RecordType.h"

// Calls `function` with a zero of the type that the kind stands for. An enum counts as its number.
template <class Function>
auto WithPrimitive(RecordType::Kind kind, Function function) {
    using enum RecordType::Kind;
    switch (kind) {
        case Bool: return function(bool{});
        case Byte: return function(uint8_t{});
        case SByte: return function(int8_t{});
        case Int16: return function(int16_t{});
        case Int32:
        case Enum: return function(int32_t{});
        case UInt32: return function(uint32_t{});
        case Int64: return function(int64_t{});
        case Float: return function(float{});
        case Double: return function(double{});
        default: throw std::logic_error("not a primitive");
    }
}

// Stores a bool, an int64_t or a double in a primitive. Throws FormatError when it is of another sort or does not fit.
template <class Source>
void StorePrimitive(RecordType::Kind kind, void* target, Source source) {
    WithPrimitive(kind, [&]<class T>(T value) {
        bool fits = false;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<Source, bool>) {
            fits = std::is_same_v<T, Source>;
        } else if constexpr (std::is_floating_point_v<T>) {
            fits = !std::isfinite(source) || std::abs(static_cast<double>(source)) <= std::numeric_limits<T>::max();
        } else if constexpr (std::is_integral_v<Source>) {
            fits = std::in_range<T>(source);
        }
        if (!fits) throw FormatError(fmt::format("{} does not fit here", source));
        value = static_cast<T>(source);
        std::memcpy(target, &value, sizeof value);
    });
}

template <class T>
T LoadPrimitive(const void* source) {
    T value;
    std::memcpy(&value, source, sizeof value);
    return value;
}
