// Reads one of the data sets that ship as JSON (see tables/DataAssets.h).
#pragma once

#include "data/AssetReader.h"
#include "foundation/Json.h"

// None when it is missing or unreadable.
template <class T>
std::optional<T> ReadDataAsset(const AssetReader& read, const std::string& path) {
    const std::optional<Bytes> file = read(path);
    return file ? Json::TryParse<T>(AsText(*file)) : std::nullopt;
}
