// The relation file: which bundle holds which assets, and which bundles each needs.
#pragma once

#include <string>
#include <vector>

#include "foundation/Record.h"

struct StringToStrings {
    std::string key;  // a bundle's name
    RecordArray<std::string> values;
    RECORD("AssetManager+StringToStrings", key, values)
};

struct RelationData {
    std::vector<StringToStrings> dependencies;
    std::vector<StringToStrings> bundleInAssets;
    RECORD("RelationData", dependencies, bundleInAssets)
};
