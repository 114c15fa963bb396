// One line of content/yarns/looks.txt.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pack {

struct YarnLook {
    static constexpr const char* kToppingSheet = "yarn_topping";

    std::string id;
    std::string color;
    std::string eyes;
    std::string mouth;
    std::string glyph;

    static std::vector<YarnLook> ReadAll(const std::filesystem::path& content);

    // Of its template, its topping and its icons.
    std::string Name() const { return "yarn_" + id; }

    // The parameters of the template part YarnRig.
    std::map<std::string, std::string> RigParameters() const;
};

}  // namespace pack
