#include <pugixml.hpp>

#include "tools/pack/PackStep.h"

namespace pack {
namespace {

void PackTemplates(const Folders& folders) {
    for (const auto& file : FilesBelow(folders.content / "ui", ".xml")) {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_file(file.c_str());
        if (!parsed)
            throw ContentError(file, std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));
    }
    MirrorFolder(folders.content / "ui", folders.resources / "ui");
}

const PackStep step("templates", PackTemplates);

}  // namespace
}  // namespace pack
