/*
 * Reads the yarn characters' looks from a text file, one per row, and turns a look into the
 * parameters that the rig's template expects.
 */
#include "tools/pack/yarn/YarnLook.h"

#include "engine/core/Color.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "tools/pack/PackStep.h"

namespace pack {

std::vector<YarnLook> YarnLook::ReadAll(const std::filesystem::path& content) {
    const std::filesystem::path file = content / "yarns/looks.txt";
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) throw ContentError(file, "can't be read");

    std::vector<YarnLook> looks;
    for (const std::string_view line : Split(*text, '\n')) {
        const std::vector<std::string_view> views = Words(line);
        // Only a "#" standing alone starts a comment, so a colour beginning with that sign is
        // kept.
        const std::vector<std::string> words(views.begin(), std::ranges::find(views, "#"));
        if (words.empty()) continue;
        // Checked here so that YarnPortraits can take the parsed colour without a test. The id has
        // to be a number but stays text.
        if (words.size() != 5 || !ParseNumber<int>(words[0]) || !Color::Parse(words[1]))
            throw ContentError(file, fmt::format("\"{}\" is not an id, a colour, eyes, a mouth and a topping", line));
        looks.push_back({words[0], words[1], words[2], words[3], words[4]});
    }
    return looks;
}

// The keys have to match the names in braces in the template. Id "7" gives the topping
// "yarn_topping/yarn_7".
std::map<std::string, std::string> YarnLook::RigParameters() const {
    return {
        {"color", color},
        {"eyes", "yarn/eyes_" + eyes},
        {"mouth", "yarn/mouth_" + mouth},
        {"topping", fmt::format("{}/{}", kToppingSheet, Name())},
    };
}

}  // namespace pack
