// Makes the pictures and the template of every yarn character from its look.
#include "engine/storage/Files.h"
#include "tools/pack/PackStep.h"
#include "tools/pack/art/SheetFile.h"
#include "tools/pack/yarn/YarnPortraits.h"

namespace pack {
namespace {

// One YarnPortraits serves all looks, so the template is read once and plain drawings are reused.
// A look's three pictures have the same name, which is why they go to separate sheets.
void PackYarnArt(const Folders& folders) {
    YarnPortraits portraits(folders.content);
    std::vector<Picture> toppings;
    std::vector<Picture> icons;
    std::vector<Picture> roundIcons;
    for (const YarnLook& look : YarnLook::ReadAll(folders.content)) {
        toppings.push_back(portraits.Topping(look));
        icons.push_back(portraits.Icon(look));
        roundIcons.push_back(portraits.RoundIcon(look));
    }
    // RigParameters builds the topping's path from this same constant, so the sheet and the
    // templates agree.
    WriteSheet(folders.resources, YarnLook::kToppingSheet, toppings);
    WriteSheet(folders.resources, "img_icon/ic_yarn_0", icons);
    WriteSheet(folders.resources, "img_icon/ic_yarn_circle_0", roundIcons);
}

// Writes one small file for each look, such as yarn_7.xml for id 7, that wraps the shared rig and
// passes it the look's parameters.
void PackYarnTemplates(const Folders& folders) {
    for (const YarnLook& look : YarnLook::ReadAll(folders.content)) {
        std::string parameters;
        // The leading blank parts each attribute from what stands before it.
        for (const auto& [name, value] : look.RigParameters()) parameters += fmt::format(R"( {}="{}")", name, value);
        const std::string xml =
            fmt::format(R"(<YarnWithBubble><YarnRig name="skeleton"{}/></YarnWithBubble>)", parameters);
        const std::filesystem::path file = folders.resources / "ui/skeleton/yarn" / (look.Name() + ".xml");
        if (!Files::WriteText(file, xml)) throw ContentError(file, "can't be written");
    }
}

const PackStep artStep("yarn-art", PackYarnArt);
const PackStep templateStep("yarn-templates", PackYarnTemplates);

}  // namespace
}  // namespace pack
