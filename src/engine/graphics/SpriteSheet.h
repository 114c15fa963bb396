// One picture cut into named sprites, in a stored order. The sheet "ui" is the resource "ui.sheet".
//
// It is drawn from pages, bands of its rows each a texture of its own, so that the renderer holds only the pages that
// something draws: a screen draws a few sprites of most of the sheets it uses. The packer chooses where they are cut.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/graphics/Sprite.h"

class SpriteSheet {
public:
    static constexpr std::string_view kExtension = ".sheet";
    // A page's rows, from the bytes [from, to) of the packed picture.
    using Unpack = std::function<void(size_t from, size_t to, Vec2i size, const Texture::BandSink& sink)>;

    // A built-in sheet, or null. Its index is read once and kept, and its picture read again whenever it is needed.
    static std::shared_ptr<const SpriteSheet> Find(std::string_view path);

    // From a sheet file's bytes; null when they are damaged. The pixels are unpacked only when they are needed.
    static std::shared_ptr<const SpriteSheet> Parse(ByteView file);
    // The file for sprites that are all cut from that picture, and drawn from pages that begin at those rows after
    // the first, where no sprite lies across.
    static Bytes Serialize(const Bitmap& picture, const std::vector<Sprite>& sprites,
                           const std::vector<int>& pageTops = {});

    const std::vector<Sprite>& Sprites() const { return sprites; }
    const std::vector<TexturePtr>& Pages() const { return pages; }
    Sprite Named(std::string_view name) const;  // no sprite when it is missing

private:
    static std::shared_ptr<const SpriteSheet> Parse(ByteView file, Unpack unpack);

    std::vector<TexturePtr> pages;
    std::vector<Sprite> sprites;
    std::unordered_map<std::string_view, Sprite> byName;
};
