// One picture cut into named sprites, in a stored order. The sheet "ui" is the resource "ui.sheet".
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

    // A built-in sheet, or null. Its index is read once and kept, and its picture read again whenever it is needed.
    static std::shared_ptr<const SpriteSheet> Find(std::string_view path);

    // From a sheet file's bytes; null when they are damaged. The pixels are unpacked only when they are needed.
    static std::shared_ptr<const SpriteSheet> Parse(ByteView file);
    // The file for sprites that are all cut from that picture.
    static Bytes Serialize(const Bitmap& picture, const std::vector<Sprite>& sprites);

    const std::vector<Sprite>& Sprites() const { return sprites; }
    Sprite Named(std::string_view name) const;  // no sprite when it is missing

private:
    using Unpack = std::function<void(Vec2i size, const Texture::BandSink& sink)>;
    static std::shared_ptr<const SpriteSheet> Parse(ByteView file, Unpack unpack);

    std::vector<Sprite> sprites;
    std::unordered_map<std::string_view, Sprite> byName;
};
