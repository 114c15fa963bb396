// The key/value pairs that tables, constants and text files share.
#pragma once

#include <string>

#include "foundation/Record.h"

template <class K, class V>
struct KeyToValue {
    K key{};
    V value{};
};

// Mostly an item id with an amount.
struct KeyToIntegerValue {
    int key = 0;
    int value = 0;
    RECORD("KeyToIntegerValue", key, value)
};

struct KeyToStringValue {
    std::string key;
    std::string value;
    RECORD("KeyToStringValue", key, value)
};

struct KeyToTranslate {
    std::string key;
    RecordArray<std::string> translate;  // by language index
    RECORD("KeyToTranslate", key, translate)
};
