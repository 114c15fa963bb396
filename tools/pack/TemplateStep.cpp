/*
 * Parses each XML template below content/ui and copies the folder to the resources only when all
 * of them are well formed.
 */
#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/storage/Files.h"
#include "tools/pack/PackStep.h"

namespace pack {
namespace {

void PackTemplates(const Folders& folders) {
    for (const auto& file : FilesBelow(folders.content / "ui", ".xml")) {
        const std::string text = Files::ReadText(file).value_or("");
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        if (!parsed) {
            const auto line = 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n');
            throw ContentError(fmt::format("{}:{}", file.string(), line), parsed.description());
        }
    }
    MirrorFolder(folders.content / "ui", folders.resources / "ui");
}

const PackStep step("templates", PackTemplates);

}  // namespace
}  // namespace pack
