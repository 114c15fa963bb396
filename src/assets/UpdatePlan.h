// What must be fetched and deleted to bring the installed bundles in line with a patch list.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "assets/PatchList.h"

struct UpdatePlan {
    std::vector<BundleDownInfo> fetch;
    std::set<std::string> remove;

    // Of the language bundles, only those of the given language are fetched.
    static UpdatePlan Compare(const std::vector<BundleDownInfo>& listed, const std::vector<BundleDownInfo>& shipped,
                              int languageIndex);
};
