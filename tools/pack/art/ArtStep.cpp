// Makes a sheet of every folder of content/art. A sheet is drawn again only when a file that it was made from changes.
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/storage/Files.h"
#include "tools/pack/PackStep.h"
#include "tools/pack/art/SheetFile.h"
#include "tools/pack/art/SpriteList.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr int kDrawingVersion = 5;  // raise it when the same files are to give other sheets
constexpr const char* kPaletteFile = "../ui/parts/Palette.xml";
// In a sheet's folder: a paragraph for each screen, naming the sprites that it draws together (docs/look.md).
constexpr const char* kPagesFile = "pages.txt";

// The files of each sheet, below content/art. Those whose names begin with "_" only serve others.
std::map<std::string, std::vector<fs::path>> FindSheets(const fs::path& art) {
    std::map<std::string, std::vector<fs::path>> sheets;
    for (const char* extension : {".svg", ".sprites"}) {
        for (const fs::path& file : FilesBelow(art, extension)) {
            const fs::path path = file.lexically_relative(art);
            if (!path.filename().string().starts_with('_')) sheets[path.parent_path()].push_back(path);
        }
    }
    return sheets;
}

std::string ReadText(const fs::path& file) {
    return Files::ReadText(file).value_or("");
}

// A line with a hash of all the files, then a line with each one's path.
std::string Stamp(const fs::path& art, const std::set<std::string>& files) {
    std::string contents;
    std::string paths;
    for (const std::string& file : files) {
        contents += ReadText(art / file);
        paths += file + '\n';
    }
    return fmt::format("{} {}\n{}", kDrawingVersion, std::hash<std::string>()(contents), paths);
}

bool IsCurrent(const std::string& stamp, const fs::path& art, const std::string& sheet,
               const std::vector<fs::path>& sources) {
    std::set<std::string> files(sources.begin(), sources.end());
    const std::vector<std::string_view> lines = Split(Trim(stamp), '\n');
    for (size_t i = 1; i < lines.size(); ++i) files.emplace(lines[i]);
    // A pages file written since the sheet was, which its stamp cannot name.
    if (const fs::path pages = fs::path(sheet) / kPagesFile; fs::exists(art / pages)) files.emplace(pages);
    return stamp == Stamp(art, files);
}

std::vector<Picture> DrawSheet(Artist& artist, const std::vector<fs::path>& sources) {
    std::vector<Picture> pictures;
    for (const fs::path& source : sources) {
        const std::string path = source.parent_path() / source.stem();
        if (source.extension() == ".svg") {
            pictures.push_back(artist.DrawSvgFile(path));
            pictures.back().name = source.stem();
        } else {
            std::ranges::move(DrawSpriteList(artist, path), std::back_inserter(pictures));
        }
    }
    std::ranges::sort(pictures, [](const Picture& a, const Picture& b) {
        return strverscmp(a.name.c_str(), b.name.c_str()) < 0;  // "ic_2" before "ic_10"
    });
    return pictures;
}

// Gives the sprites named in each paragraph of the pages file the paragraph's group, from 1; "*" names every sprite.
void GroupByScreens(const fs::path& art, const std::string& sheet, std::vector<Picture>& pictures,
                    std::set<std::string>& filesRead) {
    const fs::path file = fs::path(sheet) / kPagesFile;
    const std::optional<std::string> text = Files::ReadText(art / file);
    if (!text) return;
    filesRead.insert(file);
    std::map<std::string, int, std::less<>> groups;
    int group = 1;
    bool inParagraph = false;
    for (const std::string_view line : Split(*text, '\n')) {
        if (Trim(line).starts_with('#')) continue;
        if (Trim(line).empty()) {
            group += inParagraph;
            inParagraph = false;
            continue;
        }
        for (const std::string_view name : Split(Trim(line), ' ')) {
            if (name == "*") {
                for (const Picture& picture : pictures) groups.emplace(picture.name, group);
            } else if (!name.empty()) {
                groups.emplace(name, group);
            }
        }
        inParagraph = true;
    }
    for (Picture& picture : pictures) {
        const auto found = groups.find(picture.name);
        if (found == groups.end()) continue;
        picture.group = found->second;
        groups.erase(found);
    }
    if (!groups.empty()) {
        throw std::runtime_error(fmt::format("{} names no sprite \"{}\"", kPagesFile, groups.begin()->first));
    }
}

void PackArt(const Folders& folders) {
    const fs::path art = folders.content / "art";
    const fs::path stamps = folders.scratch / "sheets";
    const auto sheets = FindSheets(art);
    for (const fs::path& stamp : FilesBelow(stamps, ".stamp")) {
        const std::string sheet = stamp.lexically_relative(stamps).replace_extension();
        if (sheets.contains(sheet)) continue;
        fs::remove(SheetFile(folders.resources, sheet));
        fs::remove(stamp);
    }

    Artist artist(folders.content);
    for (const auto& [sheet, sources] : sheets) {
        const fs::path stamp = stamps / (sheet + ".stamp");
        if (fs::exists(SheetFile(folders.resources, sheet)) && IsCurrent(ReadText(stamp), art, sheet, sources))
            continue;
        artist.filesRead = {kPaletteFile};
        try {
            std::vector<Picture> pictures = DrawSheet(artist, sources);
            GroupByScreens(art, sheet, pictures, artist.filesRead);
            WriteSheet(folders.resources, sheet, pictures);
        } catch (const std::exception& error) {
            throw ContentError(art / sheet, error.what());
        }
        Files::WriteText(stamp, Stamp(art, artist.filesRead));
    }
}

const PackStep step("art", PackArt);

}  // namespace
}  // namespace pack
