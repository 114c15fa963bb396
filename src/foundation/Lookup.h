// Lookups in maps that leave the map as it is.
#pragma once

// The value under `key`, or null.
template <class Map, class Key>
auto* FindValue(Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

// A copy of the value under `key`, or the fallback.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, const typename Map::mapped_type& fallback = {}) {
    const auto* value = FindValue(map, key);
    return value ? *value : fallback;
}
