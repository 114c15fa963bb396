// Draws the forms of art that docs/look.md describes: SVG with parameters, parts and emoji; glyphs; knitted glyphs.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "tools/pack/art/Options.h"
#include "tools/pack/art/Palette.h"
#include "tools/pack/art/Picture.h"

namespace pugi {
class xml_node;
}

namespace pack {

class Artist {
public:
    explicit Artist(const std::filesystem::path& content);

    Picture DrawSvg(const std::string& text, Options options = {});
    Picture DrawSvgFile(const std::string& path, const Options& options = {});  // below content/art, without ".svg"
    Picture DrawEmoji(const std::string& glyph, const Options& options = {});
    Picture DrawKnitted(const std::string& glyph, const Options& options = {});

    // A stitch of that many pixels for each pixel of the grid that is not clear.
    Bitmap Knit(const Bitmap& grid, int stitchPixels);

    // A file below content/art. Every file read is remembered, for those who want to know what a picture depends on.
    std::string Read(const std::string& path);
    std::set<std::string> filesRead;

private:
    std::string Substitute(const std::string& text, const Options& options) const;
    std::string ValueOf(const std::string& reference, const Options& options) const;
    void EmbedPictures(pugi::xml_node element, float pixelsPerUnit);

    std::filesystem::path folder;
    Palette palette;
    int depth = 0;
};

}  // namespace pack
